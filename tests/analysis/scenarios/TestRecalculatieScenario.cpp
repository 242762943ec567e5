// The scenario result page's recalculation on the reference dossier: the
// parameters its engine gets by kind, the engine it keeps, and the linking
// of the household's build-up annuities into the advice's annuity settings.

#include "analysis/scenarios/RecalculatieScenario.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

namespace {

using namespace scenarios_test;
namespace S = ScenarioSoort;
namespace K = ResultaatKolom;

class RecalculatieTest : public ResultaatTest
{
protected:
    RecalculatieTest() : fDossier(kopieReferentieDossier()) {}

    HypotheekBerekeningItemDataT &advies() { return referentieAdvies(*fDossier); }
    ScenarioInstellingenLijfrenteDataArrayFieldT &lijst() { return advies().getScenariosVervolg().Lijfrentes; }
    AnalyseBestaandeVoorzieningenDataT &voorzieningen()
    {
        return fDossier->HuidigeSituatie.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    // The reference's build-up annuity, or one at another place (the list
    // grows to it).
    LijfrenteDataT &bestaande(int anIndex = 0) { return voorzieningen().BestaandeLijfrentesNew.getItems(anIndex); }

    // A recalculation of the kind as the result page sets it up, with every
    // parameter filled.
    std::unique_ptr<RecalculatieScenarioT> recalculatie(int aSoort, bool metAdvies = true)
    {
        auto r = std::make_unique<RecalculatieScenarioT>(
            *fDossier, metAdvies ? &advies() : nullptr, fDossier->HuidigeSituatie,
            fDossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario());
        const ResultaatScenarioInstellingenT s = generatorInstellingen(*fDossier, aSoort, 0);
        r->Soort = aSoort;
        r->ScenarioDatum = s.scenarioDatum;
        r->ResterendeUitgave = 90;
        r->Looptijd = 31;
        r->MutatieLoon = 250;
        r->PercentageMinderWerken = 20;
        r->KolomSoorten = ResultaatKolomSetT{6, 150};
        r->Instellingen = fDossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                              .getInstScenario(quint8(aSoort))
                              .getScenarioInstellingen();
        r->Lijfrentes = &lijst();
        r->RVPercentage = 40;
        r->AOPercentage = 60;
        r->Salaris1eJaar = 95;
        r->Salaris2eJaar = 75;
        r->VerzekeringSoort = 4;
        r->HiaatBedrag = 300.0;
        r->HiaatDuur = 3;
        r->NietDuurzaam = true;
        r->ANWHiaat = true;
        r->Omgeving = omgeving();
        return r;
    }

    std::unique_ptr<NewDossierDataT> fDossier;
};

// Every parameter reaches the engine; the disability ones only in kind 1,
// the ANW gap flag only in kind 0.
TEST_F(RecalculatieTest, TheDisabilityFiguresOnlyForKindOneAndTheANWGapOnlyForKindZero)
{
    const ScenarioParametersT standaard;
    for (int soort : {S::AO, S::Overlijden, S::WW}) {
        SCOPED_TRACE(soort);
        auto r = recalculatie(soort);
        ASSERT_NE(r->Bereken(), nullptr) << r->getEngine()->getFout().toStdString();
        const ResultaatScenarioBaseEngineT &e = *r->getEngine();
        const ResultaatScenarioInstellingenT &s = e.getInstellingen();
        EXPECT_EQ(e.getSoort(), soort);
        EXPECT_EQ(e.getRowCount(), 31);
        EXPECT_EQ(s.percentageUitgaveTabel, 90);
        EXPECT_EQ(s.parameters.mutatieLoon, 250);
        EXPECT_EQ(s.parameters.minderWerken, 20);
        EXPECT_EQ(int(s.gewensteNettoInkomens.size()), 31) << "one desired income a year asked";
        const ScenarioParametersT &p = s.parameters;
        const bool ao = soort == S::AO;
        EXPECT_EQ(p.aoPercentage, ao ? 60 : standaard.aoPercentage);
        EXPECT_EQ(p.benutteRestcapaciteit, ao ? 40 : 0);
        EXPECT_EQ(p.salarisPercentageJaar1, ao ? 95.0 : standaard.salarisPercentageJaar1);
        EXPECT_EQ(p.salarisPercentageJaar2, ao ? 75.0 : standaard.salarisPercentageJaar2);
        EXPECT_EQ(p.aoDekking, ao ? 4 : 0);
        EXPECT_EQ(p.aoHiaatBedrag, ao ? 300.0 : 0.0);
        EXPECT_EQ(p.aoHiaatDuur, ao ? 3 : 0);
        EXPECT_EQ(p.nietDuurzaam, ao);
        EXPECT_EQ(p.anwHiaat, soort == S::Overlijden);
    }
}

// Each run makes a fresh engine from the current parameters; the last one
// stays with the object.
TEST_F(RecalculatieTest, EachRunReplacesTheEngine)
{
    auto r = recalculatie(S::Geen);
    EXPECT_EQ(r->getEngine(), nullptr);
    const CalculationResultsT *eerste = r->Bereken();
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste, r->getEngine()->getResultatenMetAdvies());
    EXPECT_EQ(r->getEngine()->getRowItems(0).getCelWaarde(K::GrafiekGewenstNBI), QStringLiteral("3000"));
    r->Persoon = 1;
    r->Looptijd = 40;
    ASSERT_NE(r->Bereken(), nullptr);
    EXPECT_TRUE(r->getEngine()->isPersoon(1));
    EXPECT_EQ(r->getEngine()->getRowCount(), 40);
}

// Two settings items with the annuity's GUID are both linked and valid; an
// item of no annuity stays, invalid; an annuity without an item gets one.
TEST_F(RecalculatieTest, AnnuitiesLinkEveryItemWithTheirGuid)
{
    bestaande().OpbouwGUID.setValue(QStringLiteral("{A}"));
    for (const char *guid : {"{A}", "{OUD}", "{A}"}) {
        ScenarioInstellingenLijfrenteDataT &item = lijst().addNew();
        item.LinkedGUID.setValue(QString::fromLatin1(guid));
        item.Valid.setValue(true);
    }
    // A second build-up annuity and a payout-only one.
    voorzieningen().AantalBestaandeLijfrentesNew.setValue(3);
    bestaande(1).isOpbouw.setValue(true);
    bestaande(1).OpbouwGUID.setValue(QStringLiteral("{B}"));
    bestaande(2).isOpbouw.setValue(false);
    bestaande(2).OpbouwGUID.setValue(QStringLiteral("{C}"));

    auto r = recalculatie(S::Overlijden);
    r->KoppelLijfrentes();
    ASSERT_EQ(lijst().getCount(), 4);
    for (int i : {0, 2}) {
        EXPECT_TRUE(lijst().getLijfrentes(i).Valid.getValue()) << i;
        EXPECT_EQ(lijst().getLijfrentes(i).LinkedObject.getLijfrente(), &bestaande()) << i;
    }
    EXPECT_FALSE(lijst().getLijfrentes(1).Valid.getValue());
    const ScenarioInstellingenLijfrenteDataT &nieuw = lijst().getLijfrentes(3);
    EXPECT_EQ(nieuw.LinkedGUID.getValue(), QStringLiteral("{B}"));
    EXPECT_EQ(nieuw.LinkedObject.getLijfrente(), &bestaande(1));
    EXPECT_TRUE(nieuw.Valid.getValue());

    // Linked again: nothing is added.
    r->KoppelLijfrentes();
    EXPECT_EQ(lijst().getCount(), 4);

    // The follow-up's own annuity counts only with annuity gaps.
    HypotheekBerekeningVervolgItemDataT &vervolg = advies().getScenariosVervolg();
    LijfrenteDataT &eigen = vervolg.Lijfrente.getObject();
    eigen.isOpbouw.setValue(true);
    eigen.OpbouwGUID.setValue(QStringLiteral("{EIGEN}"));
    r->KoppelLijfrentes();
    EXPECT_EQ(lijst().getCount(), 4);
    vervolg.Heeftlijfrentegaten.setValue(true);
    r->KoppelLijfrentes();
    ASSERT_EQ(lijst().getCount(), 5);
    EXPECT_EQ(lijst().getLijfrentes(4).LinkedObject.getLijfrente(), &eigen);
}

// Annuities without a GUID keep items of their own: otherwise the last one
// would take every item without a GUID and the others would drop out of
// the scenarios.
TEST_F(RecalculatieTest, AnnuitiesWithoutAGuidKeepTheirOwnItems)
{
    voorzieningen().AantalBestaandeLijfrentesNew.setValue(2);
    bestaande(1).isOpbouw.setValue(true);
    ASSERT_TRUE(bestaande(0).OpbouwGUID.getValue().isEmpty());
    auto r = recalculatie(S::Overlijden);
    for (int keer = 0; keer < 2; ++keer) {
        r->KoppelLijfrentes();
        ASSERT_EQ(lijst().getCount(), 2) << keer;
        for (int i : {0, 1}) {
            EXPECT_EQ(lijst().getLijfrentes(i).LinkedObject.getLijfrente(), &bestaande(i)) << keer;
            EXPECT_TRUE(lijst().getLijfrentes(i).Valid.getValue()) << keer;
        }
    }
}

// A run on the current situation (no advice) leaves the annuity settings
// as they were; with the advice they are linked before the run.
TEST_F(RecalculatieTest, ARunWithoutAdviceLeavesTheAnnuitySettingsAlone)
{
    ScenarioInstellingenLijfrenteDataT &item = lijst().addNew();
    item.LinkedGUID.setValue(QStringLiteral("{OUD}"));
    item.Valid.setValue(true);

    auto zonder = recalculatie(S::Geen, false);
    zonder->VanafVandaag = true;
    ASSERT_NE(zonder->Bereken(), nullptr) << zonder->getEngine()->getFout().toStdString();
    EXPECT_EQ(lijst().getCount(), 1);
    EXPECT_TRUE(item.Valid.getValue());

    auto met = recalculatie(S::Geen);
    ASSERT_NE(met->Bereken(), nullptr);
    EXPECT_FALSE(item.Valid.getValue());
    ASSERT_EQ(lijst().getCount(), 2);
    EXPECT_EQ(lijst().getLijfrentes(1).LinkedObject.getLijfrente(), &bestaande());
}

} // namespace
