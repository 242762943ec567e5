// The entry from the mortgage calculations on SQLite and PostgreSQL: the
// first start from a new-build purchase makes and fills the calculation, a
// second reopens it without copying; the periodic start over a single
// premium asks first and clears it under the dossier's lock; a stand-alone
// start always makes a new one; and the removal answers true only when
// nothing is left. The wizard itself is replaced by a look at the
// calculation it was given.

#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/RijSlot.h"
#include "model/databases/SchadeDatabase.h"
#include "modules/nonlife/wizard/SchadeRunner.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

using namespace hypotheek_test;

namespace {

constexpr double kIngangsdatum = 46204; // 1 juli 2026

// What the replaced wizard saw.
struct GezienT
{
    int keren = 0;
    QString id;
    QString connected;
    bool heeftBetaalwijze = false;
    int betaalwijze = -1;
    QString postcode, straat;
    double woz = 0;
    bool nieuwbouw = false;
    double whsDatum = 0, inbDatum = 0, avpDatum = 0;
    bool verhaalBijstand = false, huisEigenaar = false;
    QString achternaam;
};

} // namespace

class SchadeRunnerTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        SchadeDatabaseT::registerClasses();
        fHypProfiel = profiel(QStringLiteral("HypDatabase"));
        fHyp = std::make_unique<HypotheekDatabaseT>(fHypProfiel, mappingTekst(QStringLiteral("hypdb")));
        fHyp->store().queryCache().setReportFolder(QString());
        fHyp->directeVerbinding().queryCache().setReportFolder(QString());
        HypotheekDatabaseT::setMelder([this](const QString &aTekst, const QString &) { fMeldingen << aTekst; });
        fSchadeProfiel = profiel(QStringLiteral("SchadeDatabase"));
        fSchade = std::make_unique<SchadeDatabaseT>(fSchadeProfiel, mappingTekst(QStringLiteral("schadedb")));
        fSchade->store().queryCache().setReportFolder(QString());
        fRunner = std::make_unique<SchadeRunnerT>(*fHyp, *fSchade, QStringLiteral("adviseur"));
        fRunner->SetDraai([this](SchadeWizardControllerT &aWizard) { kijk(aWizard.getSchadeData()); });
    }
    void TearDown() override
    {
        HypotheekDatabaseT::setMelder({});
        fRunner.reset();
        fSchade.reset();
        fHyp.reset();
        DatabaseFixtureT::TearDown();
    }

    void kijk(SchadeDataT &s)
    {
        ++fGezien.keren;
        fGezien.id = s.HypotheekId.getValue();
        fGezien.connected = s.ConnectedHypotheekId.getValue();
        fGezien.heeftBetaalwijze = !s.VerzTypeBetaling.isNull();
        fGezien.betaalwijze = fGezien.heeftBetaalwijze ? int(s.VerzTypeBetaling.getValue()) : -1;
        const SchadeAllBasisDataT &b = s.SchadeAllBasis.getSchadeAllBasis();
        fGezien.postcode = b.OnderpandPostcode.getValue();
        fGezien.straat = b.Straat.getValue();
        fGezien.woz = b.OnderpandWOZ.getValue();
        fGezien.nieuwbouw = b.OnderpandNieuwbouw.getValue();
        fGezien.whsDatum = s.GhsWhs.getGhsWhs().VerzIngangsDatum.getValue();
        fGezien.inbDatum = s.GhsInb.getGhsInb().VerzIngangsDatum.getValue();
        fGezien.avpDatum = s.GhsAvp.getGhsAvp().VerzIngangsDatum.getValue();
        fGezien.verhaalBijstand = s.GhsAvp.getGhsAvp().VerhaalBijstand.getValue();
        fGezien.huisEigenaar = s.Unigarant.getUnigarant().HuisEigenaar.getValue();
        fGezien.achternaam = s.Algemeen.getClientGegevens().Achternaam.getValue();
    }

    // A stored dossier with one calculation of that kind on a collateral in
    // Utrecht; aKoopsom the non-life single premium it already holds.
    QString bewaarDossier(int aSoort, double aKoopsom = 0, int aWoonsituatie = 0)
    {
        auto storage = fHyp->newDossier();
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        d.initialiseNew(false, QStringLiteral("KANTOOR1"));
        HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
        hs.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        auto &onderpand = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getObject();
        onderpand.Postcode.setValue(QStringLiteral("3511 AB"));
        onderpand.Straat.setValue(QStringLiteral("Oudegracht"));
        onderpand.WOZwaarde.setValue(350000);
        if (aWoonsituatie != 0)
            hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(aWoonsituatie);
        auto &b = d.Scenarios.addNew();
        b.SoortScenario.setValue(aSoort);
        b.Ingangsdatum.setValue(kIngangsdatum);
        if (aKoopsom > 0) {
            b.AankoopBestaandeBouw.getObject().SchadeKoopsom.setValue(aKoopsom);
            b.Verhogen.getObject().SchadeKoopsom.setValue(aKoopsom);
            b.TweedeHypotheek.getObject().SchadeKoopsom.setValue(aKoopsom);
            d.heeftSchadeKoopsom.setValue(true);
        }
        storage->save();
        return d.HypotheekId.getValue();
    }

    std::unique_ptr<BDEObjectTreeStorageT> leesDossier(const QString &anId)
    {
        auto lezer = std::make_unique<HypotheekDatabaseT>(fHypProfiel, mappingTekst(QStringLiteral("hypdb")));
        auto identifier = lezer->store().findStorageIdentifier(anId);
        fLezer = std::move(lezer);
        return identifier ? fLezer->openStorage(identifier.get(), true) : nullptr;
    }

    DatabaseProfileT fHypProfiel, fSchadeProfiel;
    std::unique_ptr<HypotheekDatabaseT> fHyp, fLezer;
    std::unique_ptr<SchadeDatabaseT> fSchade;
    std::unique_ptr<SchadeRunnerT> fRunner;
    GezienT fGezien;
    QStringList fMeldingen;
};

TEST_P(SchadeRunnerTest, FirstStartFromANewBuildFillsTheCalculationASecondReopensIt)
{
    const QString id = bewaarDossier(0);
    ScriptedDialogServiceT dialogen;
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    ASSERT_EQ(fGezien.keren, 1);
    const QString schadeId = fGezien.id;
    EXPECT_EQ(schadeId.size(), 32);
    EXPECT_EQ(fGezien.connected, id);
    EXPECT_EQ(fGezien.betaalwijze, sbKoopsom);
    EXPECT_EQ(fGezien.postcode, QStringLiteral("3511 AB"));
    EXPECT_EQ(fGezien.straat, QStringLiteral("Oudegracht"));
    EXPECT_EQ(fGezien.woz, 350000);
    EXPECT_TRUE(fGezien.nieuwbouw);
    EXPECT_EQ(fGezien.whsDatum, kIngangsdatum);
    EXPECT_EQ(fGezien.inbDatum, kIngangsdatum);
    EXPECT_EQ(fGezien.avpDatum, kIngangsdatum);
    EXPECT_TRUE(fGezien.verhaalBijstand);
    EXPECT_TRUE(fGezien.huisEigenaar);
    EXPECT_EQ(fGezien.achternaam, QStringLiteral("Jansen"));
    EXPECT_EQ(fSchade->getConnectedSchadeId(id), schadeId);

    // The adviser changed the street in the calculation; a second start
    // opens the same one and copies nothing over it.
    {
        auto s = fSchade->openSchade(schadeId);
        static_cast<SchadeDataT &>(*s->getObject()).SchadeAllBasis.getSchadeAllBasis().Straat.setValue(
            QStringLiteral("Eigen straat"));
        static_cast<SchadeDataT &>(*s->getObject()).VerzTypeBetaling.setValue(0);
        s->save();
    }
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    EXPECT_EQ(fGezien.keren, 2);
    EXPECT_EQ(fGezien.id, schadeId);
    EXPECT_EQ(fGezien.straat, QStringLiteral("Eigen straat"));
    EXPECT_EQ(fGezien.betaalwijze, sbKoopsom);
    EXPECT_EQ(dialogen.count(), 0);
}

// "Bent u huiseigenaar?" starts from the home the calculation insures: the
// current one of a tenant is rented, a bought home is the buyer's.
TEST_P(SchadeRunnerTest, TheOwnerQuestionStartsFromTheDossiersHousing)
{
    const struct
    {
        int soort, woonsituatie;
        bool eigenaar;
    } gevallen[] = {{ssLosProduct, 2, false}, {ssOrientatie, 2, false}, {ssLosProduct, 1, true},
                    {ssVerhogen, 1, true}, {ssAankoopBestaandeBouw, 2, true}, {ssAankoopNieuwbouw, 2, true}};
    for (const auto &g : gevallen) {
        const QString id = bewaarDossier(g.soort, 0, g.woonsituatie);
        fRunner->StartSchadeWizard(id, QString(), sbPremie, {});
        EXPECT_EQ(fGezien.connected, id);
        EXPECT_EQ(fGezien.huisEigenaar, g.eigenaar) << "soort " << g.soort << ", woonsituatie " << g.woonsituatie;
    }
}

TEST_P(SchadeRunnerTest, PeriodicStartOverASinglePremiumAsksAndClearsItUnderTheLock)
{
    for (int soort : {1, 7, 9}) {
        SCOPED_TRACE(soort);
        const QString id = bewaarDossier(soort, 750);
        ScriptedDialogServiceT dialogen;
        dialogen.addAnswer(IDNO);
        const int voor = fGezien.keren;
        fRunner->StartSchadeWizard(id, QStringLiteral("Premie variant"), sbPremie, {});
        EXPECT_EQ(fGezien.keren, voor) << "No opens nothing";
        ASSERT_EQ(dialogen.count(), 1);
        EXPECT_EQ(dialogen.requests().front().caption, SchadeRunnerTeksten::kKoopsomAanwezigTitel);
        EXPECT_EQ(fSchade->getConnectedSchadeId(id), QString());

        dialogen.addAnswer(IDYES);
        fRunner->StartSchadeWizard(id, QStringLiteral("Premie variant"), sbPremie, {});
        EXPECT_EQ(fGezien.keren, voor + 1);
        EXPECT_EQ(fGezien.betaalwijze, sbPremie);
        auto gelezen = leesDossier(id);
        ASSERT_TRUE(gelezen);
        auto &d = static_cast<NewDossierDataT &>(*gelezen->getObject());
        EXPECT_EQ(d.Scenarios.getHypotheekBerekening(0).getSchadeKoopsom(), 0);
        EXPECT_FALSE(d.heeftSchadeKoopsom.getValue());
        EXPECT_TRUE(d.LockedBy.isNull() || d.LockedBy.getValue().isEmpty()) << "the lock was released";
    }
}

TEST_P(SchadeRunnerTest, ASinglePremiumOfADossierAnotherUserHoldsIsNotCleared)
{
    const QString id = bewaarDossier(1, 750);
    auto ander = fHyp->lock(id, QStringLiteral("collega"));
    ASSERT_TRUE(ander);
    ScriptedDialogServiceT dialogen;
    dialogen.addAnswer(IDYES);
    fRunner->StartSchadeWizard(id, QStringLiteral("Premie variant"), sbPremie, {});
    EXPECT_EQ(fGezien.keren, 0);
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen.front().contains(QStringLiteral("collega")));
    auto gelezen = leesDossier(id);
    EXPECT_EQ(static_cast<NewDossierDataT &>(*gelezen->getObject()).Scenarios.getHypotheekBerekening(0).getSchadeKoopsom(),
              750);
    fHyp->unlock(*ander);
}

TEST_P(SchadeRunnerTest, AStandAloneStartAlwaysMakesANewCalculation)
{
    fRunner->StartSchadeWizard(QString(), QStringLiteral("Schade ........."), sbGeen, {});
    const QString eerste = fGezien.id;
    fRunner->StartSchadeWizard(QString(), QStringLiteral("Schade ........."), sbGeen, {});
    EXPECT_EQ(fGezien.keren, 2);
    EXPECT_NE(fGezien.id, eerste);
    EXPECT_EQ(fGezien.connected, QString());
    EXPECT_FALSE(fGezien.heeftBetaalwijze);
    EXPECT_TRUE(fSchade->openSchade(eerste)) << "stored";
}

TEST_P(SchadeRunnerTest, RemovalAnswersTrueOnlyWhenNothingIsLeft)
{
    const QString id = bewaarDossier(0);
    ScriptedDialogServiceT dialogen;
    EXPECT_FALSE(fRunner->VerwijderSchadeVerzekeringen(QString()));
    EXPECT_EQ(dialogen.count(), 0);
    dialogen.addAnswer(IDYES);
    EXPECT_TRUE(fRunner->VerwijderSchadeVerzekeringen(id)) << "yes without a calculation";

    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    const QString schadeId = fGezien.id;
    dialogen.addAnswer(IDNO);
    EXPECT_FALSE(fRunner->VerwijderSchadeVerzekeringen(id));
    EXPECT_TRUE(fSchade->openSchade(schadeId));
    dialogen.addAnswer(IDYES);
    EXPECT_TRUE(fRunner->VerwijderSchadeVerzekeringen(id));
    EXPECT_FALSE(fSchade->openSchade(schadeId));
    EXPECT_EQ(fSchade->getConnectedSchadeId(id), QString());
}

TEST_P(SchadeRunnerTest, TheWizardHoldsTheLockAndClosingReleasesIt)
{
    const QString id = bewaarDossier(0);
    QString tijdens;
    fRunner->SetDraai([&](SchadeWizardControllerT &aWizard) {
        kijk(aWizard.getSchadeData());
        auto lezer = std::make_unique<SchadeDatabaseT>(fSchadeProfiel, mappingTekst(QStringLiteral("schadedb")));
        DossierSlotT houder;
        // A second workstation is refused while the wizard is open.
        EXPECT_FALSE(lezer->openVoorBewerking(aWizard.HypotheekId(), QStringLiteral("collega"), &houder));
        tijdens = houder.lockedBy;
    });
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    EXPECT_EQ(tijdens, QStringLiteral("adviseur"));
    auto lezer = std::make_unique<SchadeDatabaseT>(fSchadeProfiel, mappingTekst(QStringLiteral("schadedb")));
    DossierSlotT houder;
    auto bewerking = lezer->openVoorBewerking(fGezien.id, QStringLiteral("collega"), &houder);
    EXPECT_TRUE(bewerking) << "closing released the lock";
    if (bewerking)
        lezer->unlock(*bewerking.slot);
}

TEST_P(SchadeRunnerTest, AnOpeningOfACalculationAnotherUserHoldsIsRefused)
{
    const QString id = bewaarDossier(0);
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    ASSERT_EQ(fGezien.keren, 1);
    auto ander = std::make_unique<SchadeDatabaseT>(fSchadeProfiel, mappingTekst(QStringLiteral("schadedb")));
    auto bewerking = ander->openVoorBewerking(fGezien.id, QStringLiteral("collega"));
    ASSERT_TRUE(bewerking);
    ScriptedDialogServiceT dialogen;
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    EXPECT_EQ(fGezien.keren, 1) << "no wizard";
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_TRUE(dialogen.texts().front().startsWith(QStringLiteral("De berekening is al geopend door \" collega")));
    ander->unlock(*bewerking.slot);
}

// The adviser's own opening elsewhere (a second workstation or window) is
// not his to break: the refusal names him and the non-life window to close.
TEST_P(SchadeRunnerTest, AnOpeningOfACalculationTheAdviserHoldsHimselfNamesHimAndTheWindowToClose)
{
    const QString id = bewaarDossier(0);
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    ASSERT_EQ(fGezien.keren, 1);
    auto elders = std::make_unique<SchadeDatabaseT>(fSchadeProfiel, mappingTekst(QStringLiteral("schadedb")));
    auto bewerking = elders->openVoorBewerking(fGezien.id, QStringLiteral("Adviseur"));
    ASSERT_TRUE(bewerking);
    ScriptedDialogServiceT dialogen;
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    EXPECT_EQ(fGezien.keren, 1) << "no wizard";
    ASSERT_EQ(dialogen.count(), 1);
    const QString tekst = dialogen.texts().front();
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("U heeft deze schadeberekening zelf al geopend, als \"Adviseur\", vanaf ")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Sluit eerst het venster \"(Schade)\" waarin zij openstaat"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("slotje"))) << tekst.toStdString();
    elders->unlock(*bewerking.slot);
}

TEST_P(SchadeRunnerTest, ClosingAfterATakeOverSavesNothingAndLeavesTheOtherLock)
{
    const QString id = bewaarDossier(0);
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    const QString schadeId = fGezien.id;
    ScriptedDialogServiceT dialogen;
    std::unique_ptr<SchadeDatabaseT> ander;
    DossierBewerkingT overgenomen;
    fRunner->SetDraai([&](SchadeWizardControllerT &aWizard) {
        aWizard.getSchadeData().SchadeAllBasis.getSchadeAllBasis().Straat.setValue(QStringLiteral("Verloren"));
        // The lock turned stale and a colleague took it over.
        fSchade->store().session().execute(QStringLiteral("UPDATE Schade SET LockedSince=? WHERE (hypotheekId=?)"),
                                           {46000.0, schadeId});
        ander = std::make_unique<SchadeDatabaseT>(fSchadeProfiel, mappingTekst(QStringLiteral("schadedb")));
        overgenomen = ander->openVoorBewerking(schadeId, QStringLiteral("collega"));
    });
    fRunner->StartSchadeWizard(id, QString(), sbKoopsom, {});
    ASSERT_TRUE(overgenomen);
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_TRUE(dialogen.texts().front().startsWith(SchadeWizardTeksten::kOpslaanMislukt));
    EXPECT_TRUE(dialogen.texts().front().contains(QStringLiteral("collega")));
    EXPECT_TRUE(ander->unlock(*overgenomen.slot) && true);
    auto gelezen = fSchade->openSchade(schadeId);
    EXPECT_NE(static_cast<SchadeDataT &>(*gelezen->getObject()).SchadeAllBasis.getSchadeAllBasis().Straat.getValue(),
              QStringLiteral("Verloren"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SchadeRunnerTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);
