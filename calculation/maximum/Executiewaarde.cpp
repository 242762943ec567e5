// The forced-sale value of a new build by the lender's rules, and the valuation
// helpers of the pages.

#include "calculation/maximum/Executiewaarde.h"

#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalHulp.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/RegelTabellen.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRegelFactor = 26;
constexpr int kRegelMeerwerk = 27;
constexpr int kRegelRenteverlies = 125;
constexpr int kRegelMetKosten = 141;
constexpr int kRegelVolumeMeerwerk = 148;

constexpr std::uint8_t kNieuwbouw = 1;
constexpr double kNieuwbouwDeler = 1.2; // new-build amounts × 100 / 120

bool isING(int aId)
{
    return IsEenVan(aId, {272, 274, 275, 276});
}

// Lenders whose extra work counts up to a quarter of the market value.
bool isKwartGroep(RegelTabellenT &aRegels, int aId)
{
    return aRegels.inGroep(QStringLiteral("UCB")) || IsEenVan(aId, {186, 248, 285, 286, 320, 319, 350});
}

double nieuwbouwZonderRegels(double aMarktwaarde, double aRenteverlies, double aMeerwerk, double aVolumeMeerwerk)
{
    return (aMarktwaarde + aRenteverlies + aMeerwerk + aVolumeMeerwerk) / kNieuwbouwDeler;
}

double bestaandeBouw(double aMarktwaarde, double aVerbouwing, const KostenBronnenT &aBronnen)
{
    const InstellingenObjectT &cijfers =
        aBronnen.instellingen ? *aBronnen.instellingen : InstellingenObjectT::getInstance();
    const HypInstellingenT &hyp = aBronnen.hypInstellingen ? *aBronnen.hypInstellingen : HypInstellingenT::getInstance();
    const double deel = cijfers.getWaarde(QString::fromLatin1(Cijfer::MeetelVerbouwExecutiewaardePercentage));
    return (aMarktwaarde + aVerbouwing * deel / 100) * hyp.executiewaardePercentage;
}

} // namespace

double BlackboxMaximaalT::BerekenExecutiewaardeMaatschappij(std::int32_t aMaatschappijId, bool aGegeven)
{
    if (aGegeven) {
        ExecutiewaardeGebruikt = Executiewaarde;
        return ExecutiewaardeGebruikt;
    }
    if (MaatschappijId != aMaatschappijId) {
        MaatschappijId = aMaatschappijId;
        LaadRegels();
    }
    RegelTabellenT *regels = MaatschappijRegels.get();
    if (!regels || !regels->isGeladen()) {
        ExecutiewaardeGebruikt = SoortTransactie == kNieuwbouw
                                     ? nieuwbouwZonderRegels(Marktwaarde, Renteverlies, Meerwerk, VolumeMeerwerk)
                                     : (Verbouwingskosten * 0.5 + Marktwaarde) * 0.9;
        return ExecutiewaardeGebruikt;
    }
    if (SoortTransactie != kNieuwbouw || TaxatieRapportAanwezig) {
        ExecutiewaardeGebruikt = Executiewaarde;
        return ExecutiewaardeGebruikt;
    }

    const int id = aMaatschappijId;
    const double m = Marktwaarde;
    const double regel125 = regels->regelBedrag(kRegelRenteverlies);
    // A lender without a factor of its own values at the whole amount (an
    // absent rule 26 would make every forced-sale value 0).
    const double factor26 = regels->regelBedrag(kRegelFactor) > 0 ? regels->regelBedrag(kRegelFactor) : 1.0;
    const double regel27 = regels->regelBedrag(kRegelMeerwerk);

    // Step 4: the extra work that counts, and the costs beyond it.
    double x = regel27 * Meerwerk / 100 + regels->regelBedrag(kRegelVolumeMeerwerk) * VolumeMeerwerk / 100;
    const double k = Kosten - Meerwerk - AOVKoopsom - VolumeMeerwerk;
    if (IsEenVan(id, {18, 38}))
        x = std::min(x, 0.1 * m);
    else if (isKwartGroep(*regels, id))
        x = std::min(x, 0.25 * m);
    else if (IsEenVan(id, {294, 301})) {
        if (m > 300000)
            x = std::min(x, (m - 300000) * 0.15 + 75000);
        else if (0.25 * m < Meerwerk)
            x = std::min(x, 0.25 * m);
    }

    // Step 5: the value with the interest loss.
    const bool eigenRoute = IsEenVan(id, {43, 21, 99, 186, 248, 285, 286, 320, 294, 301, 319, 350}) || isING(id) ||
                            regels->inGroep(QStringLiteral("UCB"));
    double v = 0;
    if (!eigenRoute) {
        v = m + x;
        double e = 0;
        if (IsEenVan(id, {293, 18}))
            e = 0.05 * v;
        else if (regels->inGroep(QStringLiteral("NIB")) && !regels->inGroep(QStringLiteral("ZLBH")))
            e = 0.05 * v;
        else if (regel125 > 0) {
            e = std::min(Renteverlies, regel125 * v / 100);
            if (IsEenVan(id, {80, 363}))
                e = std::min(e, 0.04 * m);
        }
        v += e;
    } else {
        v = m;
        if (IsEenVan(id, {294, 301}))
            v += 0.7 * BedragAfkoopErfpacht;
        if (regel125 > 0) {
            double e = std::min(Renteverlies, regel125 * v / 100);
            if (isKwartGroep(*regels, id))
                e = std::min(e, 0.05 * m);
            v += e;
        }
        if (isING(id)) {
            if (x > 0)
                x = std::min(x, m / 10);
            v += BedragAfkoopErfpacht + x;
        } else {
            v += regel27 * x / 100;
        }
    }

    // Step 6: the lender's own adjustments.
    double r = v;
    if (IsEenVan(id, {86, 241, 292, 328, 329, 338, 352, 384, 386, 387, 406, 407}))
        r = RoundHalfEven(r * 1.08 / 1000) * 1000;
    if (regels->regelJa(kRegelMetKosten))
        r = IsEenVan(id, {200, 201}) ? v * 1.02 : r + k;
    r = factor26 * r;
    if (IsEenVan(id, {129, 224, 322, 323}))
        r = factor26 * m + x + BedragAfkoopErfpacht + regel125 * m / 100;
    if (regels->inGroep(QStringLiteral("BOS"))) {
        const double xb = std::min(0.2 * m, Meerwerk + VolumeMeerwerk);
        const double eb = std::min(0.05 * (m + xb), Renteverlies);
        r = (m + xb + eb + BedragAfkoopErfpacht) / kNieuwbouwDeler;
    }
    ExecutiewaardeGebruikt = r;
    return r;
}

double BlackboxMaximaalT::getExecutiewaarde(bool aGegeven, std::int32_t aMaatschappijId, bool aTaxatieRapport)
{
    SoortTransactie = kNieuwbouw;
    TaxatieRapportAanwezig = aTaxatieRapport;
    ExecutiewaardeBekend = false;
    if (aMaatschappijId == kGeenGeldverstrekker && !aGegeven)
        return RoundHalfEven(nieuwbouwZonderRegels(Marktwaarde, Renteverlies, Meerwerk, VolumeMeerwerk));
    return RoundHalfEven(BerekenExecutiewaardeMaatschappij(aMaatschappijId, aGegeven));
}

double BerekenExecutiewaarde(bool aMetMaatschappij, std::int32_t aMaatschappijId, bool aGegeven,
                             const ExecutiewaardeInvoerT &anInvoer, const KostenBronnenT &aBronnen)
{
    if (!aMetMaatschappij)
        return RoundHalfEven(bestaandeBouw(anInvoer.marktwaarde, anInvoer.verbouwing, aBronnen));
    if (aGegeven)
        return RoundHalfEven(anInvoer.opgegeven);
    if (aMaatschappijId == kGeenGeldverstrekker)
        return RoundHalfEven((anInvoer.marktwaarde + anInvoer.meerwerkNieuwbouw + anInvoer.renteverlies) /
                             kNieuwbouwDeler);
    BlackboxMaximaalT test(aBronnen.productDb);
    test.Marktwaarde = anInvoer.marktwaarde;
    test.Meerwerk = anInvoer.meerwerkNieuwbouw;
    test.Renteverlies = anInvoer.renteverlies;
    test.Verbouwingskosten = anInvoer.verbouwing;
    test.SoortTransactie = kNieuwbouw;
    test.ExecutiewaardeBekend = false;
    test.Kosten = anInvoer.kosten;
    test.VolumeMeerwerk = anInvoer.volumeMeerwerk;
    return RoundHalfEven(test.BerekenExecutiewaardeMaatschappij(aMaatschappijId, false));
}

double BerekenExecutiewaarde(bool aBereken, std::int32_t aMaatschappijId, bool aTaxatieRapport, double aMarktwaarde,
                             double aBedragA, double aBedragB, double aVerbouwing, double aBedragC,
                             double aTaxatieWaarde, double aBedragD)
{
    ExecutiewaardeInvoerT invoer;
    invoer.marktwaarde = aMarktwaarde;
    invoer.meerwerkNieuwbouw = aBedragA;
    invoer.renteverlies = aBedragB;
    invoer.verbouwing = aVerbouwing;
    invoer.kosten = aBedragC;
    invoer.opgegeven = aTaxatieWaarde;
    invoer.volumeMeerwerk = aBedragD;
    return BerekenExecutiewaarde(aBereken, aMaatschappijId, aTaxatieRapport, invoer);
}

double BerekenExecutiewaardeOnderpand(bool aNieuwbouw, bool aTaxatieRapport, double aMarktwaarde,
                                      double aTaxatieWaarde, double aVerbouwing, const KostenBronnenT &aBronnen)
{
    if (!aNieuwbouw)
        return RoundHalfEven(bestaandeBouw(aMarktwaarde, aVerbouwing, aBronnen));
    if (aTaxatieRapport)
        return RoundHalfEven(aTaxatieWaarde);
    return RoundHalfEven(aMarktwaarde / kNieuwbouwDeler);
}
