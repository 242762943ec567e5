#include "calculation/engine/CalculationFiscaal.h"

#include "calculation/engine/BelastingRegels.h"
#include "calculation/objects/OnroerendGoedCalculationObject.h"

#include <algorithm>
#include <limits>

using BelastingRegels::deelTussen;

namespace {

double cijfer(const InstellingenObjectT &aCijfers, const char *aSleutel)
{
    return aCijfers.getWaarde(QString::fromLatin1(aSleutel));
}

// Box 1 tax with every bracket rate limited to aMaxPercentage.
double box1(const InstellingenObjectT &c, double anInkomen, bool aAOW, double aMaxPercentage)
{
    if (anInkomen <= 0.0)
        return 0.0;
    const double b1 = cijfer(c, Cijfer::Schijf1BelastbareSom);
    const double b2 = cijfer(c, Cijfer::Schijf2BelastbareSom);
    const double b3 = cijfer(c, Cijfer::Schijf3BelastbareSom);
    const double r1 = cijfer(c, Cijfer::Schijf1AOWPercentage) + (aAOW ? 0.0 : cijfer(c, Cijfer::Schijf1BelastingPercentage));
    const double r2 = cijfer(c, Cijfer::Schijf2AOWPercentage) + (aAOW ? 0.0 : cijfer(c, Cijfer::Schijf2BelastingPercentage));
    const double r3 = cijfer(c, Cijfer::Schijf3BelastingPercentage);
    const double r4 = cijfer(c, Cijfer::Schijf4BelastingPercentage);
    const double oneindig = std::numeric_limits<double>::infinity();
    return (std::min(r1, aMaxPercentage) * deelTussen(anInkomen, 0.0, b1) +
            std::min(r2, aMaxPercentage) * deelTussen(anInkomen, b1, b2) +
            std::min(r3, aMaxPercentage) * deelTussen(anInkomen, b2, b3) +
            std::min(r4, aMaxPercentage) * deelTussen(anInkomen, b3, oneindig)) /
           100.0;
}

} // namespace

double BerekenBox1Belasting(const InstellingenObjectT &aCijfers, double anInkomen, bool aAOW)
{
    return BelastingRegels::box1Heffing(aCijfers.getBelastingCijfers(), anInkomen, aAOW ? 1.0 : 0.0,
                                        false);
}

double BerekenAlgemeneHeffingskorting(const InstellingenObjectT &aCijfers, double anInkomen, bool aAOW)
{
    if (anInkomen <= 0.0)
        return 0.0;
    return BelastingRegels::algemeneHeffingskorting(aCijfers.getBelastingCijfers(), anInkomen,
                                                    aAOW ? 1.0 : 0.0);
}

double BerekenArbeidskorting(const InstellingenObjectT &aCijfers, double anArbeidsinkomen, bool aAOW)
{
    return BelastingRegels::arbeidskorting(aCijfers.getBelastingCijfers(), anArbeidsinkomen,
                                           aAOW ? 1.0 : 0.0);
}

double BerekenIndicatiefNettoJaarinkomen(bool aAOW, double aBrutoJaarinkomen)
{
    return BerekenIndicatiefNettoJaarinkomen(InstellingenObjectT::getInstance(), aAOW, aBrutoJaarinkomen);
}

double BerekenIndicatiefNettoJaarinkomen(const InstellingenObjectT &aCijfers, bool aAOW, double aBrutoJaarinkomen)
{
    if (aBrutoJaarinkomen <= 0.0)
        return aBrutoJaarinkomen;
    const double belasting = BerekenBox1Belasting(aCijfers, aBrutoJaarinkomen, aAOW);
    const double kortingen = BerekenAlgemeneHeffingskorting(aCijfers, aBrutoJaarinkomen, aAOW) +
                             BerekenArbeidskorting(aCijfers, aBrutoJaarinkomen, aAOW);
    return aBrutoJaarinkomen - std::max(belasting - kortingen, 0.0);
}

double BerekenAftrekVoordeel(const InstellingenObjectT &aCijfers, bool aClientAOW, double aClientInkomen,
                             bool aPartnerAOW, double aPartnerInkomen, double anAftrek)
{
    if (anAftrek <= 0.0)
        return 0.0;
    const double maxPercentage = aCijfers.getWaarde(QString::fromLatin1(Cijfer::MaxAftrekPercentageEigenWoning),
                                                    std::numeric_limits<double>::infinity());
    // Without a partner's income everything is the client's: a deduction
    // must not land on a partner who is not there.
    double beste = -std::numeric_limits<double>::infinity();
    for (int aandeel = aPartnerInkomen > 0.0 ? 0 : 100; aandeel <= 100; aandeel += 10) {
        const double client = anAftrek * aandeel / 100.0;
        const double partner = anAftrek - client;
        beste = std::max(beste, box1(aCijfers, aClientInkomen, aClientAOW, maxPercentage) -
                                    box1(aCijfers, aClientInkomen - client, aClientAOW, maxPercentage) +
                                    box1(aCijfers, aPartnerInkomen, aPartnerAOW, maxPercentage) -
                                    box1(aCijfers, aPartnerInkomen - partner, aPartnerAOW, maxPercentage));
    }
    return beste;
}

MaandlastenT BerekenMaandlasten(bool aClientAOW, bool aPartnerAOW, double aMarktwaarde, double aRentePercentage,
                                double anExtraPerMaand, double aSchuldBox3, double aSchuldBox1,
                                double aPartnerInkomen, double aClientInkomen)
{
    return BerekenMaandlasten(InstellingenObjectT::getInstance(), aClientAOW, aPartnerAOW, aMarktwaarde,
                              aRentePercentage, anExtraPerMaand, aSchuldBox3, aSchuldBox1, aPartnerInkomen,
                              aClientInkomen);
}

MaandlastenT BerekenMaandlasten(const InstellingenObjectT &aCijfers, bool aClientAOW, bool aPartnerAOW,
                                double aMarktwaarde, double aRentePercentage, double anExtraPerMaand,
                                double aSchuldBox3, double aSchuldBox1, double aPartnerInkomen,
                                double aClientInkomen)
{
    MaandlastenT result;
    result.bruto = (aSchuldBox1 + aSchuldBox3) * aRentePercentage / 100.0 / 12.0 + anExtraPerMaand;

    const double rente = aSchuldBox1 * aRentePercentage / 100.0;
    const double forfait = OnroerendGoedCalculationObjectT::getEigenwoningforfait(aCijfers, false, 0.0, 0.8 * aMarktwaarde);
    const double aftrek = rente - forfait;
    const double hillen = aCijfers.getWaarde(QString::fromLatin1(Cijfer::AftrekGeringeEigenWoningSchuldPercentage), 0.0);

    double voordeel = 0.0;
    if (aftrek >= 0.0) {
        voordeel = BerekenAftrekVoordeel(aCijfers, aClientAOW, aClientInkomen, aPartnerAOW, aPartnerInkomen, aftrek);
    } else {
        // The imputed rent above the interest is added to the incomes, split
        // as the deduction is; the best split wins.
        const double bijtelling = -aftrek * (1.0 - hillen / 100.0);
        voordeel = -std::numeric_limits<double>::infinity();
        for (int aandeel = aPartnerInkomen > 0.0 ? 0 : 100; aandeel <= 100; aandeel += 10) {
            const double client = bijtelling * aandeel / 100.0;
            const double partner = bijtelling - client;
            voordeel = std::max(voordeel, BerekenBox1Belasting(aCijfers, aClientInkomen, aClientAOW) -
                                              BerekenBox1Belasting(aCijfers, aClientInkomen + client, aClientAOW) +
                                              BerekenBox1Belasting(aCijfers, aPartnerInkomen, aPartnerAOW) -
                                              BerekenBox1Belasting(aCijfers, aPartnerInkomen + partner, aPartnerAOW));
        }
    }
    const double besteVoordeel = voordeel;
    result.netto = result.bruto - besteVoordeel / 12.0;
    return result;
}
