// The scenario runs of the reference dossier.

#include "analysis/scenarios/ScenarioLijfrentes.h"
#include "calculation/scenario/ANWCalculationObjects.h"
#include "calculation/scenario/LijfrenteUitkeringCalculationObjects.h"
#include "model/EigenInbrengDekking.h"
#include "tests/analysis/scenarios/ScenarioTestSupport.h"

#include "core/platform/Log.h"

#include <QFile>

namespace scenarios_test {
namespace {

namespace C = Categorie;

double lijfrenteRente()
{
    return HypInstellingenT::getInstance().LijfRekenRente * 100.0;
}

TEST_F(ReferentieTest, ThirtyYearsCollectThirtyOneCalendarYears)
{
    const auto r = draai(referentieDossier(), ScenarioSoort::Geen, 0, 2026);
    ASSERT_EQ(r->getYearCount(), kScenarioDuur + 1);
    EXPECT_EQ(r->startYear(), 2026);
    EXPECT_EQ(r->getYears(0).getJaar(), 2026);
    EXPECT_EQ(r->getYears(kScenarioDuur).getJaar(), 2056);
    EXPECT_EQ(r->getClientLeeftijd(), 40);
    EXPECT_EQ(r->getPartnerLeeftijd(), 38);
}

TEST_F(ReferentieTest, DeathOfTheClientPaysTheSurvivorsBenefitUntilTheYoungestIs18)
{
    const auto r = draai(referentieDossier(), ScenarioSoort::Overlijden, 0, kOverlijdenJaar);
    const QString anw = QStringLiteral("ANW uitkering client");
    EXPECT_EQ(item(jaar(*r, 2029), C::ANWPartner, anw), -1.0);
    const double perJaar = item(jaar(*r, 2030), C::ANWPartner, anw);
    ASSERT_GT(perJaar, 0.0);
    // The survivor, the partner, receives it.
    EXPECT_NEAR(partner(jaar(*r, 2030), C::ANWPartner), perJaar, 0.01);
    EXPECT_EQ(client(jaar(*r, 2030), C::ANWPartner), 0.0);
    EXPECT_NEAR(item(jaar(*r, 2038), C::ANWPartner, anw), perJaar, 0.01);
    // The youngest turns 18 on 1 March 2039: January and February are paid.
    EXPECT_NEAR(item(jaar(*r, 2039), C::ANWPartner, anw), perJaar * 2 / 12, 0.01);
    EXPECT_EQ(item(jaar(*r, 2040), C::ANWPartner, anw), -1.0);
    // The client's labour income ends with the death.
    EXPECT_EQ(client(jaar(*r, 2030), C::Arbeidsinkomen), 0.0);
    EXPECT_NEAR(client(jaar(*r, 2029), C::Arbeidsinkomen), 60000.0, 0.01);
}

// The existing annuity on the client's life pays its capital at death to
// the partner for 10 years, priced on the partner's life (38 at the start).
TEST_F(ReferentieTest, SurvivorsAnnuityStandsUnder73From2030)
{
    const auto r = draai(referentieDossier(), ScenarioSoort::Overlijden, 0, kOverlijdenJaar);
    const double verwacht =
        LijfrenteUitkeringBedrag::getNabestaandenJaarbedrag(80000.0, 38, 10, lijfrenteRente());
    ASSERT_GT(verwacht, 8000.0);
    EXPECT_NE(verwacht, LijfrenteUitkeringBedrag::getNabestaandenJaarbedrag(80000.0, 40, 10,
                                                                            lijfrenteRente()));
    EXPECT_EQ(beide(jaar(*r, 2029), C::LijfrenteUitkeringOpbouw), 0.0);
    for (int j = 2030; j < 2040; ++j) {
        EXPECT_NEAR(partner(jaar(*r, j), C::LijfrenteUitkeringOpbouw), verwacht, 0.01) << j;
        EXPECT_EQ(client(jaar(*r, j), C::LijfrenteUitkeringOpbouw), 0.0) << j;
    }
    EXPECT_NEAR(item(jaar(*r, 2030), C::LijfrenteUitkeringOpbouw,
                     QStringLiteral("Inkomen uit nabestaandenlijfrente 'Lijfrente Referentie'")),
                verwacht, 0.01);
    EXPECT_EQ(beide(jaar(*r, 2040), C::LijfrenteUitkeringOpbouw), 0.0);
}

TEST_F(ReferentieTest, SurvivorsAnnuitiesWaitForTheEndOfTheSurvivorsBenefitWhenAsked)
{
    auto dossier = kopieReferentieDossier();
    referentieAdvies(*dossier).getScenariosVervolg().StartLijfrenteAankoop.setValue(1);
    const auto r = draai(*dossier, ScenarioSoort::Overlijden, 0, kOverlijdenJaar);
    // The benefit ends on 1 March 2039; the annuity starts a month later.
    EXPECT_EQ(beide(jaar(*r, 2038), C::LijfrenteUitkeringOpbouw), 0.0);
    EXPECT_GT(partner(jaar(*r, 2039), C::LijfrenteUitkeringOpbouw), 8000.0);
}

// The ANW gap insurance pays the survivor the full survivors' benefit for
// as long as the benefit runs; it does not end with the deceased.
TEST_F(ReferentieTest, ANWGapInsurancePaysTheSurvivor)
{
    ScenarioParametersT p;
    p.anwHiaat = true;
    const auto r = draai(referentieDossier(), ScenarioSoort::Overlijden, 0, kOverlijdenJaar, p);
    const QString hiaat = QStringLiteral("ANWHiaat uitkering client");
    const double perJaar = item(jaar(*r, 2030), C::ANWHiaatUitkering, hiaat);
    EXPECT_NEAR(perJaar, ANWCijfersT::uitInstellingen().getVolledigJaarbedrag(), 0.01);
    EXPECT_NEAR(partner(jaar(*r, 2030), C::ANWHiaatUitkering), perJaar, 0.01);
    EXPECT_EQ(client(jaar(*r, 2030), C::ANWHiaatUitkering), 0.0);
    EXPECT_NEAR(item(jaar(*r, 2039), C::ANWHiaatUitkering, hiaat), perJaar * 2 / 12, 0.01);
    EXPECT_EQ(item(jaar(*r, 2040), C::ANWHiaatUitkering, hiaat), -1.0);
}

// Without a partner no one survives: the benefits are told the client was
// alone and pay nothing, and no survivors' annuity is bought.
TEST_F(ReferentieTest, DeathOfAClientWithoutPartnerPaysNoSurvivorsBenefits)
{
    auto dossier = kopieReferentieDossier();
    AnalyseAlgemeenDataT &alg =
        dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setNull();
    alg.PartnerAanwezig.setValue(false);
    const auto r = draai(*dossier, ScenarioSoort::Overlijden, 0, kOverlijdenJaar);
    EXPECT_EQ(r->getPartnerLeeftijd(), 0);
    for (int j = 2030; j < 2040; ++j) {
        EXPECT_EQ(beide(jaar(*r, j), C::ANWPartner), 0.0) << j;
        EXPECT_EQ(beide(jaar(*r, j), C::LijfrenteUitkeringOpbouw), 0.0) << j;
    }
}

// With the solution the household saves in the solution's account for its
// first period; after the death "Periode na overlijden" draws the desired
// net income from that account.
TEST_F(ReferentieTest, PeriodAfterDeathDrawsTheDesiredIncomeFromTheSavingsAccount)
{
    auto dossier = kopieReferentieDossier();
    ScenarioInstellingenDataT &dood =
        *dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
             .InstScenarioOverlijden.getScenarioInstellingen();
    dood.Inkomensvorming.Aan.setValue(true);
    ScenarioInkomensVormingPeriodeDataT &periode = dood.Inkomensvorming.Periodes.addNew();
    periode.Aan.setValue(true);
    periode.Omschrijving.setValue(QStringLiteral("Buffer"));
    periode.BeginJaar.setValue(2030);
    periode.EindJaar.setValue(2030);
    periode.SpaarBron.setValue(1);
    periode.RendementSpaarBron.setValue(2.0);
    periode.InlegSpaarBron.setValue(12000.0);

    const auto zonder = draai(*dossier, ScenarioSoort::Overlijden, 0, kOverlijdenJaar);
    const auto met = draai(*dossier, ScenarioSoort::Overlijden, 0, kOverlijdenJaar, {}, true);
    const QString storting = QStringLiteral("Sparen voor gewenst inkomen (Buffer)");
    const QString naDood = QStringLiteral("Periode na overlijden");
    // Saved 2026 up to 2029, a year before the period starts.
    EXPECT_EQ(item(jaar(*zonder, 2027), C::SparenVoorGewenstInkomen, storting), -1.0);
    EXPECT_NEAR(item(jaar(*met, 2027), C::SparenVoorGewenstInkomen, storting), 12000.0, 0.01);
    EXPECT_NEAR(item(jaar(*met, 2029), C::SparenVoorGewenstInkomen, storting), 12000.0, 0.01);
    EXPECT_EQ(item(jaar(*met, 2030), C::SparenVoorGewenstInkomen, storting), -1.0);
    const double saldo2029 = beide(jaar(*met, 2029), C::VermogenSparenOntsparen);
    EXPECT_GT(saldo2029, 4 * 12000.0);
    // Short of 36,000 a year after the death: drawn from the account.
    double opgenomen = 0.0;
    for (int j = 2031; j <= 2035; ++j)
        opgenomen += std::max(0.0, item(jaar(*met, j), C::Opname, naDood));
    EXPECT_GT(opgenomen, 0.0);
    // Drawn for the survivor.
    EXPECT_EQ(client(jaar(*met, 2031), C::Opname) + client(jaar(*met, 2032), C::Opname), 0.0);
    EXPECT_LT(beide(jaar(*met, 2035), C::VermogenSparenOntsparen), saldo2029);
    // Without the solution the account stays empty and nothing is drawn.
    for (int j = 2030; j <= 2035; ++j)
        EXPECT_LE(item(jaar(*zonder, j), C::Opname, naDood), 0.0) << j;
}

// 80 % disabled from 1 January 2028, lasting: the salary continued for two
// years, then the benefit of the fully and lastingly disabled (IVA), which
// a degree of 50 % does not reach.
TEST_F(ReferentieTest, DisabilityRunCarriesThe80PercentBenefitsFrom2028)
{
    ScenarioParametersT p;
    p.aoPercentage = kAOPercentage;
    const auto r = draai(referentieDossier(), ScenarioSoort::AO, 0, kAOJaar, p);
    EXPECT_NEAR(client(jaar(*r, 2027), C::Arbeidsinkomen), 60000.0, 0.01);
    EXPECT_EQ(client(jaar(*r, 2027), C::LoonEersteZiektejaar), 0.0);
    EXPECT_NEAR(client(jaar(*r, 2028), C::LoonEersteZiektejaar), 60000.0, 0.01);
    EXPECT_EQ(client(jaar(*r, 2028), C::Arbeidsinkomen), 0.0);
    EXPECT_NEAR(client(jaar(*r, 2029), C::LoonTweedeZiektejaar), 0.7 * 60000.0, 0.01);
    EXPECT_GT(client(jaar(*r, 2030), C::IVA), 0.0);
    // The partner goes on working.
    EXPECT_NEAR(partner(jaar(*r, 2030), C::Arbeidsinkomen), 30000.0, 0.01);

    p.aoPercentage = 50;
    const auto half = draai(referentieDossier(), ScenarioSoort::AO, 0, kAOJaar, p);
    EXPECT_EQ(client(jaar(*half, 2030), C::IVA), 0.0);
    EXPECT_GT(client(jaar(*half, 2030), C::Inkomen), 0.0);
}

TEST_F(ReferentieTest, DisabilityGapInsurancePaysTheDisabledPerson)
{
    ScenarioParametersT p;
    p.aoPercentage = kAOPercentage;
    p.aoHiaatBedrag = 500.0;
    p.aoHiaatDuur = 5;
    const auto client2028 = draai(referentieDossier(), ScenarioSoort::AO, 0, kAOJaar, p);
    const auto partner2028 = draai(referentieDossier(), ScenarioSoort::AO, 1, kAOJaar, p);
    // From the month the disability benefits begin, two years on.
    EXPECT_EQ(beide(jaar(*client2028, 2029), C::AOHiaatUitkering), 0.0);
    EXPECT_NEAR(client(jaar(*client2028, 2030), C::AOHiaatUitkering), 6000.0, 0.01);
    EXPECT_NEAR(partner(jaar(*partner2028, 2030), C::AOHiaatUitkering), 6000.0, 0.01);
    EXPECT_EQ(client(jaar(*partner2028, 2030), C::AOHiaatUitkering), 0.0);
}

TEST_F(ReferentieTest, UnemploymentRunStopsTheClientsLabourIncomeIn2027)
{
    const auto r = draai(referentieDossier(), ScenarioSoort::WW, 0, kWWJaar);
    EXPECT_NEAR(client(jaar(*r, 2026), C::Arbeidsinkomen), 60000.0, 0.01);
    EXPECT_EQ(client(jaar(*r, 2027), C::Arbeidsinkomen), 0.0);
    EXPECT_GT(client(jaar(*r, 2027), C::WW75) + client(jaar(*r, 2027), C::WW70), 0.0);
    EXPECT_NEAR(partner(jaar(*r, 2027), C::Arbeidsinkomen), 30000.0, 0.01);
}

struct MinderWerkenGevalT
{
    const char *naam;
    int minderWerken;
    double loonPartner2035;
};

class MinderWerken : public ReferentieTest, public ::testing::WithParamInterface<MinderWerkenGevalT>
{
};

// The partner works less from 2035; 0 is a full stop.
TEST_P(MinderWerken, ThePartnersLabourIncomeFrom2035)
{
    ScenarioParametersT p;
    p.minderWerken = GetParam().minderWerken;
    const auto r = draai(referentieDossier(), ScenarioSoort::EerderStoppen, kEerderStoppenPersoon,
                         kEerderStoppenJaar, p);
    EXPECT_NEAR(partner(jaar(*r, 2034), C::Arbeidsinkomen), 30000.0, 0.01);
    EXPECT_NEAR(partner(jaar(*r, 2035), C::Arbeidsinkomen), GetParam().loonPartner2035, 0.01);
    EXPECT_NEAR(client(jaar(*r, 2035), C::Arbeidsinkomen), 60000.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Tabel, MinderWerken,
                         ::testing::Values(MinderWerkenGevalT{"stopt", 0, 0.0},
                                           MinderWerkenGevalT{"helft", 50, 15000.0},
                                           MinderWerkenGevalT{"helemaal", 100, 0.0}),
                         [](const ::testing::TestParamInfo<MinderWerkenGevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

// The salary change falls on the one who goes on working, except when the
// scenario person stops early: then on that person.
TEST_F(ReferentieTest, SalaryChangeFallsOnTheRightPerson)
{
    ScenarioParametersT p;
    p.mutatieLoon = 6000;
    const auto ww = draai(referentieDossier(), ScenarioSoort::WW, 0, kWWJaar, p);
    EXPECT_NEAR(partner(jaar(*ww, 2026), C::Arbeidsinkomen), 30000.0, 0.01);
    EXPECT_NEAR(partner(jaar(*ww, 2027), C::Arbeidsinkomen), 36000.0, 0.01);

    p.minderWerken = 100;
    const auto stop = draai(referentieDossier(), ScenarioSoort::EerderStoppen, 0, 2030, p);
    EXPECT_NEAR(partner(jaar(*stop, 2030), C::Arbeidsinkomen), 30000.0, 0.01);
    EXPECT_EQ(client(jaar(*stop, 2030), C::Arbeidsinkomen), 0.0);
}

// An annuity the follow-up sets to pay out: from the end of its build-up,
// the client's, over its duration.
TEST_F(ReferentieTest, FollowUpAnnuityPaysFromTheEndOfItsBuildUp)
{
    auto dossier = kopieReferentieDossier();
    LijfrenteDataT &lijfrente =
        dossier->HuidigeSituatie.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
            .BestaandeLijfrentesNew.getItems(0);
    ScenarioInstellingenLijfrenteDataT &instelling =
        referentieAdvies(*dossier).getScenariosVervolg().Lijfrentes.addNew();
    instelling.Valid.setValue(true);
    instelling.LinkedObject.setLijfrente(&lijfrente);
    instelling.OvergangLijfrente.setValue(2);
    instelling.DuurLijfrenteUitkering.setValue(10);

    const auto r = draai(*dossier, ScenarioSoort::Geen, 0, 2026);
    const double verwacht = lijfrenteJaarbedrag(
        instelling, lijfrente,
        dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen());
    EXPECT_GT(verwacht, 0.0);
    const QString naam = QStringLiteral("Inkomen uit lijfrente Lijfrente Referentie");
    EXPECT_EQ(item(jaar(*r, 2052), C::LijfrenteUitkeringOpbouw, naam), -1.0);
    EXPECT_NEAR(item(jaar(*r, 2053), C::LijfrenteUitkeringOpbouw, naam), verwacht, 0.01);
    EXPECT_NEAR(client(jaar(*r, 2053), C::LijfrenteUitkeringOpbouw), verwacht, 0.01);

    // An entry that is not valid pays nothing.
    instelling.Valid.setValue(false);
    const auto ongeldig = draai(*dossier, ScenarioSoort::Geen, 0, 2026);
    EXPECT_EQ(beide(jaar(*ongeldig, 2053), C::LijfrenteUitkeringOpbouw), 0.0);
}

// The solution draws on the free equity: in an advice what it finances
// extra, less the source's floor, from the source's activation year.
TEST_F(ReferentieTest, SolutionDrawsOnTheFreeEquityFromItsActivationYear)
{
    auto dossier = kopieReferentieDossier();
    HuidigeSituatieDataT &huidig = dossier->HuidigeSituatie.getHuidigeSituatie();
    referentieAdvies(*dossier).AankoopBestaandeBouw.getObject().ExtraBedrag.setValue(20000.0);
    ScenarioInstellingenDataT &geen =
        *dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
             .InstGeenScenario.getScenarioInstellingen();
    geen.Inkomensvorming.Aan.setValue(true);
    SparenOntsparenItemDataT &bron = geen.Inkomensvorming.SpaarOntspaarBronnen.addNew();
    bron.Bron.setBron(&huidig.AlgemeneGegevens.getObject());
    bron.OntspaarInfo.Actief.setValue(true);
    bron.OntspaarInfo.PlafondOfBodem.setValue(5000.0);
    bron.ActivationYear.setValue(2028);
    bron.Rendement.setValue(3.0);
    bron.Hypotheekrente.setValue(3.0);

    const QString naam = QStringLiteral("Overwaarde woning (ontsparen)");
    const auto zonder = draai(*dossier, ScenarioSoort::Geen, 0, 2026);
    EXPECT_EQ(item(jaar(*zonder, 2028), C::Bezit, naam), -1.0);
    const auto met = draai(*dossier, ScenarioSoort::Geen, 0, 2026, {}, true);
    EXPECT_EQ(item(jaar(*met, 2027), C::Bezit, naam), -1.0);
    EXPECT_NEAR(item(jaar(*met, 2028), C::Bezit, naam), 15000.0, 0.01);
}

// The own money the advice puts into the home leaves the savings it comes
// from: after the advice the balance is what is left, while the current
// situation keeps the whole balance.
TEST_F(ReferentieTest, TheOwnMoneyPutIntoTheHomeLeavesTheSavingsAfterTheAdvice)
{
    // The reference advice's purchase, with the own money that makes the
    // mortgage equal to its loan parts.
    auto dossier = kopieReferentieAdviesDossier();
    AnalyseBestaandeVoorzieningenDataT &bv = dossier->HuidigeSituatie.getHuidigeSituatie()
                                                 .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    AnalyseHuidigVermogenDataT &tegoed = bv.BestaandeSpaartegoeden.getItems(0);
    bv.AantalBestaandeSpaartegoeden.setValue(1);
    tegoed.Omschrijving.setValue(QStringLiteral("Spaarrekening"));
    tegoed.HuidigeWaarde.setValue(40367.0);
    tegoed.Rendement.setValue(0.0);
    const double eigenGeld = GebruiktEigenGeld(referentieAdvies(*dossier));
    ASSERT_GT(eigenGeld, 0.0);
    ASSERT_LT(eigenGeld, 40367.0);
    const QString naam = QStringLiteral("Spaarrekening");
    const auto advies = draai(*dossier, ScenarioSoort::Geen, 0, 2026);
    EXPECT_NEAR(item(jaar(*advies, 2026), C::Bezit, naam), 40367.0 - eigenGeld, 0.01);

    auto huidig = calculator(*dossier, false, true);
    ASSERT_TRUE(huidig->BerekenScenario(ScenarioSoort::Geen, 0, 0.0, 2, 0));
    EXPECT_NEAR(item(jaar(huidig->getResults(), 2026), C::Bezit, naam), 40367.0, 0.01);
}

// Each switched-on period of the solution draws its shortfall below the
// lower bound from the dissaving sources and deposits its surplus above the
// upper bound in the savings account, in the calendar years it covers.
class InkomensvormingTest : public ReferentieTest
{
protected:
    InkomensvormingTest() : fDossier(kopieReferentieDossier())
    {
        fGeen = fDossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                    .InstGeenScenario.getScenarioInstellingen();
        fGeen->Inkomensvorming.Aan.setValue(true);
    }

    ScenarioInkomensVormingPeriodeDataT &periode(const char *aNaam, int aBegin, int anEinde,
                                                 double anOnder, double aBoven)
    {
        ScenarioInkomensVormingPeriodeDataT &p = fGeen->Inkomensvorming.Periodes.addNew();
        p.Aan.setValue(true);
        p.Omschrijving.setValue(QString::fromLatin1(aNaam));
        p.BeginJaar.setValue(aBegin);
        p.EindJaar.setValue(anEinde);
        p.GewenstOnderInkomen.setValue(anOnder);
        p.GewenstBovenInkomen.setValue(aBoven);
        return p;
    }

    double som(const CalculationResultsT &aResultaten, int aVan, int aTot, int aCategorie,
               const QString &aTekst)
    {
        double totaal = 0.0;
        for (int j = aVan; j <= aTot; ++j)
            totaal += std::max(0.0, item(jaar(aResultaten, j), aCategorie, aTekst));
        return totaal;
    }

    std::unique_ptr<NewDossierDataT> fDossier;
    ScenarioInstellingenDataT *fGeen = nullptr;
};

TEST_F(InkomensvormingTest, PeriodsDrawTheirShortfallAndDepositTheirSurplus)
{
    ScenarioInkomensVormingPeriodeDataT &tekort = periode("Tekort", 2029, 2030, 10000.0, 0.0);
    tekort.SpaarBron.setValue(1);
    tekort.InlegSpaarBron.setValue(6000.0);
    periode("Overschot", 2032, 2033, 0.0, 100.0);
    const auto r = draai(*fDossier, ScenarioSoort::Geen, 0, 2026, {}, true);

    const QString tekortNaam = QStringLiteral("Periode \"Tekort\"");
    const QString overschotNaam = QStringLiteral("Periode \"Overschot\"");
    // Saved 2026 to 2028 for the first period, drawn in 2029 and 2030.
    EXPECT_NEAR(som(*r, 2026, 2028, C::SparenVoorGewenstInkomen,
                    QStringLiteral("Sparen voor gewenst inkomen (Tekort)")),
                3 * 6000.0, 0.01);
    EXPECT_EQ(som(*r, 2026, 2028, C::Opname, tekortNaam), 0.0);
    // Everything saved, the account bearing no return.
    EXPECT_NEAR(som(*r, 2029, 2030, C::Opname, tekortNaam), 3 * 6000.0, 0.01);
    EXPECT_EQ(som(*r, 2031, 2056, C::Opname, tekortNaam), 0.0);
    EXPECT_NEAR(beide(jaar(*r, 2030), C::VermogenSparenOntsparen), 0.0, 0.01);
    // The surplus of 2032 and 2033 goes into the account.
    EXPECT_EQ(som(*r, 2026, 2031, C::Inleg, overschotNaam), 0.0);
    EXPECT_GT(som(*r, 2032, 2032, C::Inleg, overschotNaam), 0.0);
    EXPECT_GT(som(*r, 2033, 2033, C::Inleg, overschotNaam), 0.0);
    EXPECT_EQ(som(*r, 2034, 2056, C::Inleg, overschotNaam), 0.0);
    EXPECT_GT(beide(jaar(*r, 2033), C::VermogenSparenOntsparen), 0.0);
}

// A savings balance of the current situation as the only source: drawn
// down to its floor.
TEST_F(InkomensvormingTest, ASourceIsDrawnDownToItsFloor)
{
    AnalyseBestaandeVoorzieningenDataT &bv =
        fDossier->HuidigeSituatie.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    AnalyseHuidigVermogenDataT &tegoed = bv.BestaandeSpaartegoeden.getItems(0);
    bv.AantalBestaandeSpaartegoeden.setValue(1);
    tegoed.Omschrijving.setValue(QStringLiteral("Buffer"));
    tegoed.HuidigeWaarde.setValue(20000.0);
    SparenOntsparenItemDataT &bron = fGeen->Inkomensvorming.SpaarOntspaarBronnen.addNew();
    bron.Bron.setBron(&tegoed);
    bron.OntspaarInfo.Actief.setValue(true);
    bron.OntspaarInfo.Prioriteit.setValue(1);
    bron.OntspaarInfo.PlafondOfBodem.setValue(15000.0);
    periode("Tekort", 2029, 2030, 10000.0, 0.0);
    const auto r = draai(*fDossier, ScenarioSoort::Geen, 0, 2026, {}, true);

    EXPECT_NEAR(som(*r, 2029, 2030, C::Opname, QStringLiteral("Periode \"Tekort\"")), 5000.0, 0.01);
    EXPECT_NEAR(item(jaar(*r, 2030), C::Bezit, QStringLiteral("Buffer")), 15000.0, 0.01);
}

// A run of the current situation leaves the advice out: the rent goes on
// and no loan part of the advice is built.
TEST_F(ReferentieTest, CurrentSituationRunBuildsWithoutTheAdvice)
{
    auto c = calculator(referentieDossier(), false, true);
    ASSERT_TRUE(c->BerekenScenario(ScenarioSoort::Geen, 0, 0.0, 2, 0));
    const CalculationYearResultsT &y = c->getResults().getYears(1);
    EXPECT_NEAR(beide(y, C::Huur), 12 * 900.0, 0.01);
    EXPECT_EQ(beide(y, C::Hypotheekrente), 0.0);
}

QString logTekst()
{
    GetLog().flush();
    QFile file(GetLog().getFileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(ReferentieTest, RunThatRaisesGivesNoResultsALogLineAndTheReason)
{
    auto c = calculator(referentieDossier());
    ASSERT_TRUE(c->BerekenScenario(ScenarioSoort::Geen, 0, 0.0, 5, 0));
    EXPECT_EQ(c->getResults().getYearCount(), 6);
    EXPECT_TRUE(c->getFout().isEmpty());

    // A disability cover the labour incomes cannot hold.
    c->parameters().aoDekking = 9;
    EXPECT_FALSE(c->BerekenScenario(ScenarioSoort::AO, 0, datum(1, 1, 2028), 5, 0));
    EXPECT_EQ(c->getResults().getYearCount(), 0);
    EXPECT_EQ(c->getResults().startYear(), 0);
    EXPECT_TRUE(c->getFout().contains(QStringLiteral("arbeidsongeschiktheidsverzekering: 9")))
        << c->getFout().toStdString();
    EXPECT_TRUE(logTekst().contains(c->getFout()));

    c->parameters().aoDekking = 0;
    EXPECT_TRUE(c->Bereken(ScenarioSoort::AO, 5, 0));
    EXPECT_TRUE(c->getFout().isEmpty());
    EXPECT_EQ(c->getResults().getYearCount(), 6);
}

TEST_F(ReferentieTest, ExpectedAnnuityCapitalOfTheExistingBuildUpAnnuities)
{
    auto dossier = kopieReferentieDossier();
    HuidigeSituatieDataT &huidig = dossier->HuidigeSituatie.getHuidigeSituatie();
    EXPECT_NEAR(verwachtLijfrenteKapitaal(huidig, datum(1, 1, 2030)), 80000.0, 0.01);
    LijfrenteDataT &lijfrente =
        huidig.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
            .BestaandeLijfrentesNew.getItems(0);
    lijfrente.OpbouwDekkingBijOverlijden.setValue(0);
    EXPECT_EQ(verwachtLijfrenteKapitaal(huidig, datum(1, 1, 2030)), 0.0);
    // Without capital at death the death scenario buys no survivors' annuity.
    const auto r = draai(*dossier, ScenarioSoort::Overlijden, 0, kOverlijdenJaar);
    EXPECT_EQ(beide(jaar(*r, 2030), C::LijfrenteUitkeringOpbouw), 0.0);
}

// The existing annuity without a payout phase pays once: as the advice's
// follow-up says when it has an entry for it, else as the build-up buys it
// from its end capital (80,000) on 1 June 2053; before that its capital
// stands among the assets.
TEST_F(ReferentieTest, BuildUpAnnuityPaysOnceByTheFollowUpOrByItsOwnCapital)
{
    auto dossier = kopieReferentieDossier();
    const QString naam = QStringLiteral("Uitkering Lijfrente Referentie");
    const auto eigen = draai(*dossier, ScenarioSoort::Geen, 0, 2026);
    EXPECT_GT(item(jaar(*eigen, 2030), C::Bezit, QStringLiteral("Lijfrente Referentie")), 0.0);
    EXPECT_EQ(beide(jaar(*eigen, 2052), C::LijfrenteUitkering), 0.0);
    // June to December of 2053: seven months of the yearly amount.
    const double perJaar = item(jaar(*eigen, 2054), C::LijfrenteUitkering, naam);
    EXPECT_GT(perJaar, 8000.0);
    EXPECT_NEAR(client(jaar(*eigen, 2053), C::LijfrenteUitkering), perJaar * 7 / 12, 0.01);
    EXPECT_EQ(beide(jaar(*eigen, 2054), C::LijfrenteUitkeringOpbouw), 0.0);

    ScenarioInstellingenLijfrenteDataT &instelling =
        referentieAdvies(*dossier).getScenariosVervolg().Lijfrentes.addNew();
    instelling.Valid.setValue(true);
    instelling.LinkedObject.setLijfrente(
        &dossier->HuidigeSituatie.getHuidigeSituatie()
             .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
             .BestaandeLijfrentesNew.getItems(0));
    instelling.DuurLijfrenteUitkering.setValue(10);
    const auto vervolg = draai(*dossier, ScenarioSoort::Geen, 0, 2026);
    EXPECT_GT(beide(jaar(*vervolg, 2054), C::LijfrenteUitkeringOpbouw), 0.0);
    EXPECT_EQ(beide(jaar(*vervolg, 2054), C::LijfrenteUitkering), 0.0);
}

// A self-employed client without salary, disabled in the reference's
// disability year: the profit falls by the degree; with the enterprise's own
// disability insurance its benefit comes on top after the waiting period.
TEST_F(ReferentieTest, DisabilityLowersTheProfitAndTheEnterprisesCoverPays)
{
    auto dossier = kopieReferentieDossier();
    HuidigeSituatieDataT &huidig = dossier->HuidigeSituatie.getHuidigeSituatie();
    AnalyseInkomenDataT &inkomen = huidig.InkomenGegevens.getAnalyseInkomen();
    inkomen.SpecInkomenClient.InkomenLoon.setValue(false);
    inkomen.SpecInkomenClient.Inkomen.setValue(0.0);
    inkomen.SpecInkomenClient.InkomenZelfstandige.setValue(true);
    ZelfstandigInkomenGegevensFieldT &z =
        inkomen.ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen().ClientGegevens;
    z.Bedrag1.setValue(50000.0);
    z.Bedrag2.setValue(50000.0);
    z.Bedrag3.setValue(50000.0);

    ScenarioParametersT p;
    p.aoPercentage = 100;
    const auto zonder = draai(*dossier, ScenarioSoort::AO, 0, kAOJaar, p);
    EXPECT_NEAR(client(jaar(*zonder, kAOJaar - 1), C::Arbeidsinkomen), 50000.0, 0.01);
    EXPECT_EQ(client(jaar(*zonder, kAOJaar), C::Arbeidsinkomen), 0.0);

    AnalyseBestaandeVoorzieningenDataT &bv =
        huidig.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    AOVDataT &aov = bv.BestaandeAOVPolissen.addNew();
    bv.AantalBestaandeAOVPolissen.setValue(bv.BestaandeAOVPolissen.getCount());
    aov.PolisZelfstandige.setValue(true);
    aov.Verzekerden.setValue(0);
    aov.Dekking.setValue(0);
    aov.BestaandVerzekerdBedragClient.setValue(2500.0);
    aov.EigenRisicoDuur.setValue(3);
    aov.AOaftrekken.setValue(false);
    const auto met = draai(*dossier, ScenarioSoort::AO, 0, kAOJaar, p);
    EXPECT_EQ(client(jaar(*met, kAOJaar), C::Arbeidsinkomen), 0.0);
    // April to December after three months' waiting, untaxed (premium not
    // deducted).
    EXPECT_NEAR(client(jaar(*met, kAOJaar), C::PeriodiekeOnbelasteUitkering), 9 * 2500.0, 0.01);
    EXPECT_NEAR(client(jaar(*met, kAOJaar + 1), C::PeriodiekeOnbelasteUitkering), 12 * 2500.0,
                0.01);
}

} // namespace
} // namespace scenarios_test
