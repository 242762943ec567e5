#include "calculation/engine/InkomstenBelastingCalculationObject.h"

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationEvent.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include "core/base/Dates.h"

namespace {

int leeftijdIn(int aJaar, TDateTime aGeboorteDatum)
{
    return aGeboorteDatum >= 1.0 ? aJaar - YearOfDate(aGeboorteDatum) : 0;
}

} // namespace

InkomstenBelastingCalculationObjectT::InkomstenBelastingCalculationObjectT(
    BelastingHuishoudenT aHuishouden, const InstellingenObjectT *aCijfers)
    : CalculationObjectT(QStringLiteral("Inkomstenbelasting")), fHuishouden(std::move(aHuishouden)),
      fCijfers(aCijfers)
{
}

void InkomstenBelastingCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    CalculationObjectT::onEvent(anEvent);
    if (anEvent.soort == CalcEventSoortT::Overlijden &&
        (anEvent.persoon == 0 || anEvent.persoon == 1) && fOverlijdensjaar[anEvent.persoon] == 0)
        fOverlijdensjaar[anEvent.persoon] = YearOfDate(anEvent.datum);
}

void InkomstenBelastingCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    const InstellingenObjectT &cijfers =
        fCijfers != nullptr ? *fCijfers : InstellingenObjectT::getInstance();
    const int jaar = aJaar.getJaar() > 0 ? aJaar.getJaar() : YearOfDate(getRun()->getDatum());
    const KindFeitenT kinderen =
        fHuishouden.kindFeiten ? fHuishouden.kindFeiten(jaar) : KindFeitenT{};
    const TDateTime client = fHuishouden.geboorteDatumClient;
    const TDateTime partner = fHuishouden.geboorteDatumPartner;

    NieuwInkomstenBelastingCalculatorT calculator(
        aJaar, AOWAandeelInJaar(cijfers, jaar, client), fHuishouden.heeftPartner,
        AOWAandeelInJaar(cijfers, jaar, partner), true, fHuishouden.algemeen, 1.0, 1.0,
        kinderen.kindVanSoort8, kinderen.aantalOnder18, kinderen.kindOnder12,
        leeftijdIn(jaar, client), leeftijdIn(jaar, partner), &cijfers);
    for (int persoon : {0, 1})
        if (fOverlijdensjaar[persoon] != 0 && fOverlijdensjaar[persoon] < jaar)
            calculator.setOverleden(persoon);
    calculator.setKinderenThuis(fHuishouden.kinderenThuis);
    calculator.Bereken(MakeDate(31, 12, jaar));

    aJaar.getInkomstenBelastingen() = calculator.getResultaat();
    const auto schrijf = [&aJaar](int aCategorie, const QString &aTekst, double anAandeel,
                                  double aBedrag) {
        if (aBedrag != 0.0)
            aJaar.addResultItem(aCategorie, aTekst, anAandeel, aBedrag);
    };
    // Named per person, as the income items are: a couple's two lines of
    // the same name would not say whose tax each is.
    const QString box3 = QStringLiteral("Heffing box 3");
    schrijf(Categorie::Uitgaven, QStringLiteral("Inkomstenbelasting cliënt"), 100.0,
            calculator.getClientResultaat().totaal);
    schrijf(Categorie::Uitgaven, QStringLiteral("Inkomstenbelasting partner"), 0.0,
            calculator.getPartnerResultaat().totaal);
    schrijf(Categorie::HeffingBox3, box3, 100.0, calculator.getClientResultaat().belastingBox3);
    schrijf(Categorie::HeffingBox3, box3, 0.0, calculator.getPartnerResultaat().belastingBox3);
}
