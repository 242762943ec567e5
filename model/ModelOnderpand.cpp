#include "model/ModelOnderpand.h"

#include <QStringList>

#include "calculation/engine/FormatBedrag.h"

#include <cmath>
#include <utility>

TARVO_DATA_CLASS_DEFINITION(OnderpandItemDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(AnalyseOnderpandDataT, DataObjectT)

namespace {
QString joinFilled(const DataStringFieldT &aLinks, const DataStringFieldT &aRechts)
{
    return (!aLinks.isNull() && !aRechts.isNull()) ? QStringLiteral(" ") : QString();
}
} // namespace

QString OnderpandItemDataT::getAdresregel() const
{
    return Straat.getValue() + joinFilled(Straat, Huisnummer) + Huisnummer.getValue()
           + joinFilled(Huisnummer, HuisnummerToevoeging) + HuisnummerToevoeging.getValue();
}

QString OnderpandItemDataT::getOmschrijving(bool aMetSoort) const
{
    return getOmschrijving(aMetSoort, VVW.getValue());
}

QString OnderpandItemDataT::getOmschrijving(bool aMetSoort, double aMarktwaarde) const
{
    QString soort;
    if (aMetSoort) {
        if (Uitponden.getValue())
            soort = QStringLiteral("eigen huurwoning");
        else if (Nieuwbouw.getValue())
            soort = QStringLiteral("nieuwbouw");
        else
            soort = QStringLiteral("bestaande bouw");
        soort += QStringLiteral(", ");
    }
    // An address not yet entered reads as such, not as a bare comma.
    QStringList delen;
    for (const QString &deel : {Straat.getValue(), Huisnummer.getValue(), Plaats.getValue()})
        if (!deel.trimmed().isEmpty())
            delen << deel.trimmed();
    const QString adres = delen.isEmpty() ? QStringLiteral("(adres nog niet ingevuld)") : delen.join(QLatin1Char(' '));
    return adres + QStringLiteral(", ") + soort + QStringLiteral("marktwaarde: ")
           + FormatBedragKaal(true, true, aMarktwaarde);
}

double BerekenBankgarantiekosten(double aGarantiebedrag)
{
    const double kosten = std::trunc(aGarantiebedrag / 100.0);
    return kosten < 100.0 ? 100.0 : kosten;
}

OnderpandItemFieldT &AnalyseOnderpandDataT::getOnderpand(const OnderpandContextT *aContext)
{
    if (aContext)
        if (OnderpandItemFieldT *gekozen = aContext->getGekozenOnderpand())
            return *gekozen;
    return Onderpand;
}

const OnderpandItemFieldT &AnalyseOnderpandDataT::getOnderpand(const OnderpandContextT *aContext) const
{
    if (aContext)
        if (const OnderpandItemFieldT *gekozen = aContext->getGekozenOnderpand())
            return *gekozen;
    return Onderpand;
}

bool AnalyseOnderpandDataT::differsDetail(const AnalyseOnderpandDataT &anOther, DataDiffListT *aList) const
{
    const SpecificatieOnderpandFieldT &eigen = Specificatiegegevens;
    const SpecificatieOnderpandFieldT &ander = anOther.Specificatiegegevens;
    const auto deel = [](const AnalyseOnderpandDataT &a, int aSituatie) -> const DataCompositeFieldT & {
        if (aSituatie == 1)
            return a.HuidigeWoonsituatie.Koop;
        return a.HuidigeWoonsituatie.Huur;
    };
    // A housing value that differs is itself the difference; equal values
    // let the matching part of the home decide.
    bool verschil = eigen.HuidigeWoonSituatieClient.differs(ander.HuidigeWoonSituatieClient, aList);
    if (!verschil) {
        const int s = eigen.HuidigeWoonSituatieClient.getValue();
        verschil = deel(*this, s).differs(deel(anOther, s), aList);
    }
    bool partner = eigen.HuidigeWoonSituatiePartner.differs(ander.HuidigeWoonSituatiePartner, aList);
    if (!partner) {
        const int s = eigen.HuidigeWoonSituatiePartner.getValue();
        partner = deel(*this, s).differs(deel(anOther, s), aList);
    }
    // Either person's home differing makes the analyses differ.
    return verschil || partner;
}

bool AnalyseOnderpandDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *ander = dynamic_cast<const AnalyseOnderpandDataT *>(&anOther);
    if (!ander)
        return DataObjectT::differs(anOther, aList);
    if (!aList)
        return differsDetail(*ander, nullptr);
    const bool verschil = differsDetail(*ander, nullptr);
    if (verschil)
        aList->push_back(DataDiffT::captionOnly(QStringLiteral("Onderpand gegevens")));
    aList->push_back(DataDiffT::levelChange(1));
    differsDetail(*ander, aList);
    aList->push_back(DataDiffT::levelChange(-1));
    return verschil;
}

double AnalyseOnderpandFieldT::getVVW(bool aHuidigeWoning, const OnderpandContextT *aContext) const
{
    if (aHuidigeWoning)
        return getObject().HuidigeWoonsituatie.Koop.VVW.getValue();
    return getOnderpand(aContext).getOnderpandItem().VVW.getValue();
}

namespace {

ExecutiewaardeRegelT &standaardExecutiewaardeRegel()
{
    static ExecutiewaardeRegelT theRegel;
    return theRegel;
}

} // namespace

ExecutiewaardeRegelT setStandaardExecutiewaardeRegel(ExecutiewaardeRegelT aRegel)
{
    return std::exchange(standaardExecutiewaardeRegel(), std::move(aRegel));
}

double AnalyseOnderpandFieldT::getExecutiewaarde(bool aHuidigeWoning, bool aBereken, double /*aAanneemsom*/,
                                                 double aBedragA, double aBedragB, double aVerbouwing,
                                                 int aMaatschappij, double aBedragC, double aBedragD,
                                                 const ExecutiewaardeRegelT &aRegel,
                                                 const OnderpandContextT *aContext) const
{
    const OnderpandItemDataT &onderpand = getOnderpand(aContext).getOnderpandItem();
    const ExecutiewaardeRegelT &regel = aRegel ? aRegel : standaardExecutiewaardeRegel();
    if (!aBereken || !regel) {
        if (aHuidigeWoning)
            return getObject().HuidigeWoonsituatie.Koop.Executiewaarde.getValue();
        return onderpand.Executiewaarde.getValue();
    }
    return regel(true, aMaatschappij, onderpand.TaxatieRapportAanwezig.getValue(), getVVW(aHuidigeWoning, aContext),
                  aBedragA, aBedragB, aVerbouwing, aBedragC, onderpand.ExecutiewaardeTaxatie.getValue(), aBedragD);
}
