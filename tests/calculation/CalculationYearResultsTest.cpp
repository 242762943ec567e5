#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationResults.h"

#include "core/base/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using P = ResultaatPersoonT;

TEST(CalculationYearResults, AandeelDertigVerdeeltDertigZeventig)
{
    CalculationYearResultsT jaar(2026);
    const CalculationResultItemT &item =
        jaar.addResultItem(Categorie::Hypotheekrente, "Rente", 30.0, 1000.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(18, P::Client), 300.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(18, P::Partner), 700.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(18, P::Beide), 1000.0);
    EXPECT_EQ(item.getCategorie(), 18);
    EXPECT_EQ(item.getTekst(), "Rente");
    EXPECT_EQ(jaar.getJaar(), 2026);
}

// A small year: salary of the client, rent of both, a partner's pension and
// the interest split 60/40.
CalculationYearResultsT voorbeeldJaar()
{
    CalculationYearResultsT jaar;
    jaar.addResultItem(Categorie::Arbeidsinkomen, "Salaris", 100.0, 50000.0);
    jaar.addResultItem(Categorie::Ouderdomspensioen, "Pensioen", 0.0, 12000.0);
    jaar.addResultItem(Categorie::Huur, "Huur", 50.0, 9000.0);
    jaar.addResultItem(Categorie::Hypotheekrente, "Rente deel 1", 60.0, 5000.0);
    jaar.addResultItem(Categorie::Hypotheekrente, "Rente deel 2", 60.0, -1000.0);
    return jaar;
}

TEST(CalculationYearResults, SommenOverSetsEnPersonen)
{
    const CalculationYearResultsT jaar = voorbeeldJaar();
    struct Geval
    {
        CategorieSetT set;
        P persoon;
        double verwacht;
    };
    const Geval gevallen[] = {
        {{6}, P::Client, 50000.0},
        {{6}, P::Partner, 0.0},
        {{7}, P::Partner, 12000.0},
        {{6, 7}, P::Beide, 62000.0},
        {{6, 7}, P::Client, 50000.0},
        {{72, 18}, P::Client, 4500.0 + 2400.0},
        {{72, 18}, P::Partner, 4500.0 + 1600.0},
        {{72, 18}, P::Beide, 13000.0},
        {{}, P::Beide, 0.0},
        {{19, 21}, P::Beide, 0.0},
        {{6, 7, 18, 72}, P::Beide, 75000.0},
    };
    for (const Geval &g : gevallen)
        EXPECT_DOUBLE_EQ(jaar.getAmountForKinds(g.set, g.persoon), g.verwacht) << int(g.persoon);

    // The form with a flag per person.
    const CategorieSetT set{6, 7, 18};
    EXPECT_DOUBLE_EQ(jaar.getAmountForKinds(set, true, true),
                     jaar.getAmountForKinds(set, P::Beide));
    EXPECT_DOUBLE_EQ(jaar.getAmountForKinds(set, true, false),
                     jaar.getAmountForKinds(set, P::Client));
    EXPECT_DOUBLE_EQ(jaar.getAmountForKinds(set, false, true),
                     jaar.getAmountForKinds(set, P::Partner));
    EXPECT_DOUBLE_EQ(jaar.getAmountForKinds(set, false, false), 0.0);
}

TEST(CalculationYearResults, BelastingMasker)
{
    CalculationYearResultsT jaar;
    jaar.addIBelastingItem(BelastingSoort::PersoonlijkInkomen, "Loon", 100.0, 40000.0);
    jaar.addIBelastingItem(BelastingSoort::PersoonlijkInkomen, "Loon partner", 0.0, 20000.0);
    jaar.addIBelastingItem(BelastingSoort::AftrekEigenWoning, "Rente", 50.0, 8000.0);
    jaar.addIBelastingItem(BelastingSoort::Eigenwoningforfait, "Forfait", 50.0, 1400.0);
    jaar.addIBelastingItem(31, "Hoogste soort", 100.0, 7.0);

    EXPECT_DOUBLE_EQ(jaar.getBelastingAmountForKinds(1U << 0, P::Client), 40000.0);
    EXPECT_DOUBLE_EQ(jaar.getBelastingAmountForKinds(1U << 0, P::Partner), 20000.0);
    EXPECT_DOUBLE_EQ(jaar.getBelastingAmountForKinds(belastingMasker({4, 30}), P::Client), 4700.0);
    EXPECT_DOUBLE_EQ(jaar.getBelastingAmountForKinds(belastingMasker({4, 30}), P::Beide), 9400.0);
    EXPECT_DOUBLE_EQ(jaar.getBelastingAmountForKinds(1U << 31, P::Beide), 7.0);
    EXPECT_DOUBLE_EQ(jaar.getBelastingAmountForKinds(0xFFFFFFFFU, P::Beide), 69407.0);
    EXPECT_DOUBLE_EQ(jaar.getBelastingAmountForKinds(0, P::Beide), 0.0);
    // The tax items do not touch the result categories.
    EXPECT_DOUBLE_EQ(jaar.getAmount(0, P::Beide), 0.0);
    EXPECT_EQ(jaar.getIBelastingItemCount(), 5);
    EXPECT_EQ(jaar.getResultItemCount(), 0);
    EXPECT_EQ(jaar.getIBelastingItems(2).getSoort(), 4);
}

TEST(CalculationYearResults, BedragVoorEigenaarInVierCombinaties)
{
    const QStringList hints{"Hint"};
    CalculationYearResultsT jaar;
    const IBelastingResultItemT &item = jaar.addIBelastingItem(
        BelastingSoort::GezamenlijkInkomen, "Gezamenlijk", nullptr, &hints, 30.0, 1000.0);
    struct Geval
    {
        bool client;
        bool partner;
        double verwacht;
    };
    for (const Geval &g : {Geval{true, true, 1000.0}, Geval{true, false, 300.0},
                           Geval{false, true, 700.0}, Geval{false, false, 0.0}})
        EXPECT_DOUBLE_EQ(item.getAmountForOwner(g.client, g.partner), g.verwacht)
            << g.client << g.partner;
    EXPECT_EQ(item.getHints(), hints);
    EXPECT_DOUBLE_EQ(item.getBedragVoor(P::Partner), 700.0);
}

TEST(CalculationYearResults, ToevoegenEnWeerVerwijderenLaatHetJaarOngemoeid)
{
    CalculationYearResultsT jaar = voorbeeldJaar();
    // Amounts whose sum is not exact in binary, so a naive "add −P" would
    // leave a trace.
    jaar.addResultItem(Categorie::Hypotheekrente, "Derde deel", 33.3, 0.1);
    const CalculationYearResultsT voor = jaar;

    jaar.addResultItem(Categorie::Hypotheekrente, "Spaarpot", 100.0, 123456.789);
    EXPECT_NE(jaar, voor);
    EXPECT_DOUBLE_EQ(jaar.getAmount(18, P::Client), voor.getAmount(18, P::Client) + 123456.789);
    jaar.removeResultItem(jaar.getResultItemCount() - 1);
    EXPECT_EQ(jaar, voor);
    EXPECT_EQ(jaar.getAmount(18, P::Client), voor.getAmount(18, P::Client));
    EXPECT_EQ(jaar.getAmount(18, P::Partner), voor.getAmount(18, P::Partner));

    {
        const TijdelijkResultItemT pot(jaar, Categorie::SpaarpotSparenOntsparen, "Spaarpot", 100.0,
                                       5000.0);
        EXPECT_DOUBLE_EQ(jaar.getAmount(Categorie::SpaarpotSparenOntsparen, P::Client), 5000.0);
    }
    EXPECT_EQ(jaar, voor);

    jaar.addIBelastingItem(BelastingSoort::BezitBox3, "Spaarpot", 100.0, 5000.0);
    jaar.removeIBelastingItem(jaar.getIBelastingItemCount() - 1);
    EXPECT_EQ(jaar, voor);
}

TEST(CalculationYearResults, VerwijderenUitHetMiddenTeltDeRestOpnieuw)
{
    CalculationYearResultsT jaar = voorbeeldJaar();
    jaar.removeResultItem(3); // "Rente deel 1"
    EXPECT_EQ(jaar.getResultItemCount(), 4);
    EXPECT_DOUBLE_EQ(jaar.getAmount(18, P::Client), -600.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(18, P::Partner), -400.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(72, P::Beide), 9000.0);
    EXPECT_EQ(jaar.getResultItems(3).getTekst(), "Rente deel 2");
    EXPECT_THROW(jaar.removeResultItem(4), EListError);
    EXPECT_THROW(jaar.removeIBelastingItem(0), EListError);
}

TEST(CalculationYearResults, CategorieOfSoortBuitenBereikSchrijftNiets)
{
    CalculationYearResultsT jaar = voorbeeldJaar();
    const CalculationYearResultsT voor = jaar;
    EXPECT_THROW(jaar.addResultItem(108, "Te hoog", 100.0, 1.0), ECalculationError);
    EXPECT_THROW(jaar.addResultItem(-1, "Te laag", 100.0, 1.0), ECalculationError);
    EXPECT_THROW(jaar.addInkomenItem(200, "Te hoog", 100.0, 1.0, true), ECalculationError);
    EXPECT_THROW(jaar.addIBelastingItem(32, "Te hoog", 100.0, 1.0), ECalculationError);
    EXPECT_THROW(jaar.addIBelastingItem(-1, "Te laag", 100.0, 1.0), ECalculationError);
    EXPECT_THROW(jaar.getAmount(108, P::Beide), ECalculationError);
    EXPECT_EQ(jaar, voor);
}

TEST(CalculationYearResults, InkomenGaatNaarEigenCategorieInkomenEnBelastOfOnbelast)
{
    CalculationYearResultsT jaar;
    jaar.addInkomenItem(Categorie::Arbeidsinkomen, "Salaris", 100.0, 40000.0, true);
    jaar.addInkomenItem(Categorie::Kinderbijslag, "Kinderbijslag", 50.0, 1200.0, false);
    jaar.addInkomenItem(Categorie::Inkomen, "Overig", 100.0, 10.0, true);
    EXPECT_EQ(jaar.getResultItemCount(), 8);
    EXPECT_DOUBLE_EQ(jaar.getAmount(2, P::Beide), 41210.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(6, P::Client), 40000.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(74, P::Partner), 600.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(78, P::Beide), 40010.0);
    EXPECT_DOUBLE_EQ(jaar.getAmount(79, P::Beide), 1200.0);
}

TEST(CalculationYearResults, LijstenWordenGekopieerd)
{
    MutatieLijstT mutaties{{"Storting", 100.0, true}, {"Opname", 40.0, false}};
    QStringList teksten{"a", "b"};
    CalculationYearResultsT jaar;
    const CalculationResultItemT &item =
        jaar.addResultItem(Categorie::WaardeRekening, "Rekening", &mutaties, &teksten, 100.0, 60.0);
    mutaties.clear();
    teksten.clear();
    ASSERT_EQ(item.getMutaties().size(), 2);
    EXPECT_TRUE(item.heeftMutaties());
    EXPECT_EQ(item.getMutaties()[1], (MutationObjectT{"Opname", 40.0, false}));
    EXPECT_EQ(item.getTeksten(), (QStringList{"a", "b"}));
    EXPECT_FALSE(jaar.addResultItem(0, "Zonder", 100.0, 1.0).heeftMutaties());
    EXPECT_THROW(jaar.getResultItems(2), EListError);
    EXPECT_THROW(jaar.getIBelastingItems(0), EListError);
}

TEST(InkomstenBelastingResult, KortingenEnComponenten)
{
    InkomstenBelastingPersoonlijkResultT r;
    r.belastingBox1 = 20000.0;
    r.belastingBox2 = 1500.0;
    r.belastingBox3 = 800.0;
    r.algemeneHeffingskorting = 1000.0;
    r.arbeidskorting = 5000.0;
    r.alleenstaandeOuderenkorting1 = 300.0;
    r.alleenstaandeOuderenkorting2 = 200.0;
    r.kortingDurfkapitaal = 10.0;
    r.erfbelasting = 9999.0; // not income tax
    r.totaal = 15790.0;      // the three levies less the credits
    EXPECT_DOUBLE_EQ(r.getHeffingskortingen(), 6510.0);
    EXPECT_DOUBLE_EQ(r.getSomComponenten(), 2300.0);
    EXPECT_DOUBLE_EQ(r.getNettoBelasting(), 22300.0 - 6510.0);
    // What is left of the total after the other boxes is the box-1 tax less
    // the credits.
    EXPECT_DOUBLE_EQ(r.totaal - r.getSomComponenten(), r.belastingBox1 - r.getHeffingskortingen());

    CalculationYearResultsT jaar;
    EXPECT_EQ(jaar.getFiscaleVerdeling(), 100);
    jaar.setFiscaleVerdeling(65);
    jaar.getInkomstenBelastingen().partner = r;
    EXPECT_EQ(jaar.getInkomstenBelastingen().fiscaleVerdeling, 65);
    EXPECT_DOUBLE_EQ(jaar.getInkomstenBelastingen().partner.totaal, 15790.0);
}

TEST(CalculationResults, KopieIsDiep)
{
    CalculationResultsT resultaten;
    resultaten.setStartYear(2026);
    resultaten.setLeeftijden(40, 38);
    for (int j = 2026; j <= 2028; ++j) {
        auto jaar = std::make_unique<CalculationYearResultsT>(j);
        const MutatieLijstT mutaties{{"Inleg", 10.0 * j, true}};
        jaar->addResultItem(Categorie::WaardeRekening, "Rekening", &mutaties, nullptr, 100.0,
                            1000.0 * j);
        jaar->addIBelastingItem(BelastingSoort::BezitBox3, "Rekening", 100.0, 1000.0 * j);
        jaar->getInkomstenBelastingen().client.belastingBox3 = j;
        jaar->getInkomstenBelastingen().client.erfbelastingToelichting << QString::number(j);
        resultaten.append(std::move(jaar));
    }

    const std::unique_ptr<CalculationResultsT> kopie = resultaten.Copy();
    ASSERT_EQ(kopie->getYearCount(), 3);
    EXPECT_EQ(kopie->startYear(), 2026);
    EXPECT_EQ(kopie->getClientLeeftijd(), 40);
    EXPECT_EQ(kopie->getPartnerLeeftijd(), 38);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kopie->getYears(i), resultaten.getYears(i));
        EXPECT_NE(&kopie->getYears(i), &resultaten.getYears(i));
    }
    EXPECT_EQ(kopie->getYears(0).getJaar(), 2026); // index 0 is the first year

    // Changing or freeing the original leaves the copy as it was.
    resultaten.getYears(1).addResultItem(Categorie::WaardeRekening, "Later", 100.0, 5.0);
    resultaten.getYears(1).getInkomstenBelastingen().client.erfbelastingToelichting.clear();
    resultaten.setStartYear(1999);
    const CalculationYearResultsT jaar1 = kopie->getYears(1);
    resultaten.clear();
    EXPECT_EQ(resultaten.getYearCount(), 0);
    EXPECT_EQ(kopie->getYears(1), jaar1);
    EXPECT_EQ(jaar1.getResultItemCount(), 1);
    EXPECT_DOUBLE_EQ(jaar1.getAmount(13, ResultaatPersoonT::Client), 2027000.0);
    EXPECT_EQ(jaar1.getResultItems(0).getMutaties()[0].bedrag, 20270.0);
    EXPECT_EQ(jaar1.getInkomstenBelastingen().client.erfbelastingToelichting, QStringList{"2027"});
    EXPECT_EQ(kopie->startYear(), 2026);
}

TEST(CalculationResults, JarenOpIndex)
{
    CalculationResultsT resultaten;
    EXPECT_EQ(resultaten.getYearCount(), 0);
    EXPECT_THROW(resultaten.getYears(0), EListError);
    resultaten.append(std::make_unique<CalculationYearResultsT>(2026));
    resultaten.append(nullptr);
    EXPECT_EQ(resultaten.getYearCount(), 1);
    EXPECT_THROW(resultaten.getYears(1), EListError);
    EXPECT_THROW(resultaten.getYears(-1), EListError);
}

TEST(CalculationResultsInfo, BezitDeResultatenEnDeSets)
{
    auto resultaten = std::make_unique<CalculationResultsT>();
    resultaten->setStartYear(2026);
    const CalculationResultsT *adres = resultaten.get();
    const CalculationResultsInfoT info(std::move(resultaten), CategorieSetT{2},
                                       CategorieSetT{3, 93}, "Advies");
    EXPECT_EQ(&info.getResultaten(), adres);
    EXPECT_EQ(info.getResultaten().startYear(), 2026);
    EXPECT_EQ(info.getSet1(), CategorieSetT{2});
    EXPECT_EQ(info.getSet2(), (CategorieSetT{3, 93}));
    EXPECT_EQ(info.getTekst(), "Advies");

    const CalculationResultsInfoT leeg(nullptr, {}, {}, "Geen");
    EXPECT_EQ(leeg.getResultaten().getYearCount(), 0);
}

} // namespace
