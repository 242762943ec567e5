// The non-life wizard: the skip table over the calculation's flags, the
// browse name, and the wizard itself on a calculation in SQLite and
// PostgreSQL: it opens on the client's person page, saves the browse name
// after a page, reports its premium in whole euros when it closes, and a
// failing save is shown and keeps the wizard open.

#include "model/databases/SchadeDatabase.h"
#include "modules/nonlife/wizard/SchadePaginaVolgorde.h"
#include "modules/nonlife/wizard/SchadeWizardController.h"
#include "pages/persons/PersoonForm.h"
#include "ui/adapters/AdapterWidgets.h"
#include "pages/persons/PersoonPage.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace hypotheek_test;

namespace {

using S = SchadeSlotT;

// The places a calculation walks, in order.
std::vector<S> doorlopen(const SchadeDataT &aSchade)
{
    std::vector<S> result;
    for (S slot : SchadeSlots())
        if (!SlaSchadeSlotOver(slot, aSchade))
            result.push_back(slot);
    return result;
}

struct SkipGevalT
{
    const char *naam;
    std::function<void(SchadeDataT &)> vul;
    std::vector<S> verwacht;
};

// Runs anAction from the event loop once aVoorwaarde holds (the wizard's
// commands are queued; this waits for them, not for a time).
void wanneer(std::function<bool()> aVoorwaarde, std::function<void()> anAction, int aRonden = 1000)
{
    QTimer::singleShot(0, [=] {
        if (aVoorwaarde() || aRonden <= 0)
            anAction();
        else
            wanneer(aVoorwaarde, anAction, aRonden - 1);
    });
}

} // namespace

TEST(SchadePaginaVolgorde, SkipTableFollowsTheChosenCovers)
{
    const std::vector<SkipGevalT> gevallen = {
        {"geen dekkingen", [](SchadeDataT &) {}, {S::Client, S::Onderpand, S::Dekkingen, S::Documenten}},
        {"met partner",
         [](SchadeDataT &s) { s.Algemeen.getAnalyseAlgemeen().PartnerAanwezig.setValue(true); },
         {S::Client, S::Partner, S::Onderpand, S::Dekkingen, S::Documenten}},
        {"alleen Unigarant woonhuis met meter",
         [](SchadeDataT &s) {
             s.WhsVerzUnigarant.setValue(true);
             s.WhsUnigarantHwMeter.setValue(true);
         },
         {S::Client, S::Onderpand, S::Dekkingen, S::WhsWaardeMeter, S::WhsWaardeMeterEx, S::Unigarant,
          S::UnigarantEx, S::Documenten}},
        {"Goudse inboedel zonder meter, premie",
         [](SchadeDataT &s) {
             s.InboedelVerzGoudse.setValue(true);
             s.VerzTypeBetaling.setValue(0);
         },
         {S::Client, S::Onderpand, S::Dekkingen, S::InboedelGoudse, S::Elders, S::SamenvattingGoudse,
          S::Documenten}},
        {"Goudse inboedel met meter, koopsom",
         [](SchadeDataT &s) {
             s.InboedelVerzGoudse.setValue(true);
             s.InboedelWaardeMeterGoudse.setValue(true);
             s.VerzTypeBetaling.setValue(1);
         },
         {S::Client, S::Onderpand, S::Dekkingen, S::InbWaardeMeter, S::InboedelGoudse, S::SamenvattingGoudse,
          S::Documenten}},
        {"Goudse woonhuis met meter en aansprakelijkheid",
         [](SchadeDataT &s) {
             s.WoonhuisVerzGoudse.setValue(true);
             s.WoonhuisWaardeMeterGoudse.setValue(true);
             s.AansprakelijkheidsVerzGoudse.setValue(true);
         },
         {S::Client, S::Onderpand, S::Dekkingen, S::WhsWaardeMeter, S::WhsWaardeMeterEx, S::WoonhuisGoudse,
          S::AvpGoudse, S::Elders, S::SamenvattingGoudse, S::Documenten}},
        {"Goudse woonhuis zonder meter",
         [](SchadeDataT &s) { s.WoonhuisVerzGoudse.setValue(true); },
         {S::Client, S::Onderpand, S::Dekkingen, S::WoonhuisGoudse, S::Elders, S::SamenvattingGoudse,
          S::Documenten}},
    };
    for (const SkipGevalT &geval : gevallen) {
        SchadeDataT schade;
        geval.vul(schade);
        EXPECT_EQ(doorlopen(schade), geval.verwacht) << geval.naam;
    }
}

TEST(SchadePaginaVolgorde, TwoPlacesShareTheCodeOfTheMeterAndThePackage)
{
    EXPECT_STREQ(SchadeSlotCode(S::InbWaardeMeter), "SC.5");
    EXPECT_STREQ(SchadeSlotCode(S::Unigarant), "SC.5");
    EXPECT_STREQ(SchadeSlotCode(S::Onderpand), "SC.10");
    EXPECT_STREQ(SchadeSlotCode(S::Client), "");
}

TEST(SchadeWizard, BrowseNameOfSurnameFirstNameAndPrefix)
{
    EXPECT_EQ(SchadeWizardControllerT::BrowseNaam(QStringLiteral(" Jansen "), QStringLiteral("Piet"), QStringLiteral("de")),
              QStringLiteral("Jansen, Piet de"));
    EXPECT_EQ(SchadeWizardControllerT::BrowseNaam(QStringLiteral("Jansen"), QString(), QStringLiteral("de")),
              QStringLiteral("Jansen de"));
    EXPECT_EQ(SchadeWizardControllerT::BrowseNaam(QStringLiteral("Jansen"), QStringLiteral("Piet"), QString()),
              QStringLiteral("Jansen, Piet"));
}

TEST(SchadeWizard, PremiumIsReportedInWholeEurosCutNotRounded)
{
    EXPECT_EQ(SchadeWizardControllerT::PremieInEuros(1234.99), 1234);
    EXPECT_EQ(SchadeWizardControllerT::PremieInEuros(0.5), 0);
}

class SchadeWizardOpslagTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        SchadeDatabaseT::registerClasses();
        fDb = std::make_unique<SchadeDatabaseT>(profiel(QStringLiteral("SchadeDatabase")),
                                                mappingTekst(QStringLiteral("schadedb")));
        fDb->store().queryCache().setReportFolder(QString());
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    std::unique_ptr<BDEObjectTreeStorageT> nieuweBerekening(const QString &anId)
    {
        auto storage = fDb->newStorage();
        auto &schade = static_cast<SchadeDataT &>(*storage->getObject());
        schade.HypotheekId.setValue(anId);
        PersoonsGegevensFieldT &client = schade.Algemeen.getAnalyseAlgemeen().ClientGegevens;
        client.Achternaam.setValue(QStringLiteral("Jansen"));
        client.Voornaam.setValue(QStringLiteral("Piet"));
        client.Voorvoegsel.setValue(QStringLiteral("de"));
        client.GeboorteDatum.setValue(29221); // 1 januari 1980
        schade.Algemeen.getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
        schade.LockedBy.setValue(QStringLiteral("adviseur"));
        schade.LockedSince.setValue(46000.5);
        storage->save();
        return storage;
    }

    std::unique_ptr<SchadeDatabaseT> fDb;
};

TEST_P(SchadeWizardOpslagTest, OpensOnTheClientPageSavesTheBrowseNameAndReportsThePremium)
{
    auto storage = nieuweBerekening(QStringLiteral("S1"));
    ScriptedDialogServiceT dialogen;
    dialogen.addAnswer(IDYES); // the close question
    SchadeWizardControllerT wizard(*storage);
    int gemeld = -1, meldingen = 0;
    wizard.SetTerugmelding([&](int aPremie) {
        gemeld = aPremie;
        ++meldingen;
    });
    WizardPageControllerT *eerste = nullptr;
    QString titel;
    bool woningKeuze = true;
    wanneer([&] { return wizard.CurrentPage() != nullptr && wizard.PendingCommands() == 0; }, [&] {
        eerste = wizard.CurrentPage();
        titel = wizard.View()->windowTitle();
        if (auto *persoon = dynamic_cast<PersoonPageControllerT *>(eerste))
            woningKeuze = !persoon->Plane().Form().pnlWoningSituatie->isHidden();
        // Forward: the client page is left and the calculation saved.
        wizard.Proces().Forward();
        wanneer([&] { return wizard.CurrentPage() != eerste && wizard.PendingCommands() == 0; },
                [&] { wizard.Quit(); });
    });
    wizard.CreateView();

    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste, wizard.Proces().Pagina(SchadeSlotT::Client));
    EXPECT_NE(dynamic_cast<PersoonPageControllerT *>(eerste), nullptr);
    EXPECT_TRUE(titel.endsWith(QStringLiteral(" (Schade) - Piet de Jansen"))) << titel.toStdString();
    EXPECT_FALSE(woningKeuze) << "the calculation keeps no housing of the person: no choice that would be lost";
    EXPECT_EQ(meldingen, 1);
    EXPECT_GE(gemeld, 0);
    EXPECT_TRUE(dialogen.texts().join(QLatin1Char('|')).contains(SchadeWizardTeksten::kSluiten.trimmed()));

    auto gelezen = fDb->openSchade(QStringLiteral("S1"));
    ASSERT_TRUE(gelezen);
    const auto &schade = static_cast<const SchadeDataT &>(*gelezen->getObject());
    // The browse name of the client as the page stored it.
    const PersoonsGegevensFieldT &client = schade.Algemeen.getClientGegevens();
    EXPECT_EQ(schade.BrowseOnlyNaamClient.getValue(),
              SchadeWizardControllerT::BrowseNaam(client.Achternaam.getValue(), client.Voornaam.getValue(),
                                                  client.Voorvoegsel.getValue()));
    EXPECT_TRUE(schade.BrowseOnlyNaamClient.getValue().startsWith(QStringLiteral("Jansen, ")));
    // Closing without a lock of its own clears the fields it found.
    EXPECT_TRUE(schade.LockedBy.isNull());
    EXPECT_FALSE(schade.WijzigingsDatum.isNull());
    EXPECT_EQ(schade.BrowseOnlyGeboorteDatumClient.getValue(), 29221);
}

TEST_P(SchadeWizardOpslagTest, AFailingSaveIsShownAndTheWizardStaysOpen)
{
    auto storage = nieuweBerekening(QStringLiteral("S2"));
    ScriptedDialogServiceT dialogen;
    SchadeWizardControllerT wizard(*storage);
    // A save condition that refuses: the save fails.
    struct WeigerT : BDESaveConditionT
    {
        void check(BDEObjectStoreT &) override { throw ESaveRefusedError(QStringLiteral("geweigerd")); }
        void refused(BDEObjectTreeStorageT &, const ESaveRefusedError &aFout) override { throw aFout; }
    };
    storage->setSaveCondition(std::make_shared<WeigerT>());
    // Without a view the save is tried directly, as the process does.
    EXPECT_FALSE(wizard.Opslaan());
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_EQ(dialogen.texts().front(), SchadeWizardTeksten::kOpslaanMislukt + QStringLiteral("geweigerd"));
    EXPECT_FALSE(wizard.Terminated());
    storage->setSaveCondition(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, SchadeWizardOpslagTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);
