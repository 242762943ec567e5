// A calculation of a person dossier copied on the main list ("Berekening
// kopiëren" on its toolbar): the copy belongs to the same household, so the
// dossier window lists it beside the original without "Koppelen", and it is
// "Kopie <naam>" everywhere the adviser reads its name: the main list, the
// dossier window, the advice window's title and its tree, also after the
// copy was worked on and saved (each save names a dossier after its
// calculations).

#include "analysis/scenarios/ScenariosGenerator.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "shell/advice/NewDossierMain.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/dossier/DossierVenster.h"

#include "tests/shell/startup/ProgramWizardTest.h"

#include <QApplication>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kNaam = QStringLiteral("Aankoop Kerkstraat 22");
const QString kKopie = QStringLiteral("Kopie Aankoop Kerkstraat 22");

class ProgramKopieInDossier : public ProgramWizardTest
{
protected:
    ProgramKopieInDossier() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(true);
        // The calculation as the wizard saves it: named after its one
        // calculation, no description of the current situation of its own.
        startMetDossier(kNaam, QStringLiteral("Jansen"), [this](NewDossierDataT &aDossier) {
            auto &item = vulDossierJansen(aDossier, 2, kNaam);
            item.SoortScenario.setValue(ssAankoopBestaandeBouw);
            item.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
            fOrigineel = aDossier.HypotheekId.getValue();
        });
        DossierDatabaseT personen(HypotheekDatabaseT::getInstance());
        auto storage = personen.newDossier();
        auto &d = static_cast<DossierDataT &>(*storage->getObject());
        d.KantoorID.setValue(EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
        d.DossierNaam.setValue(QStringLiteral("Dossier Jansen"));
        d.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Jansen"));
        d.HypArrayID.addNew().HypID.setValue(fOrigineel);
        d.updateSummary();
        DossierDataT::saveOpened(*storage);
    }

    int rijVan(const QString &anId) const
    {
        for (int r = 0; r < browse->model().rowCount(); ++r)
            if (browse->model().keyAt(r) == anId)
                return r;
        return -1;
    }
    void kiesRij(int aRij)
    {
        TbrowseForm &form = *browse->form();
        form.pageController()->setCurrentIndex(form.listTabIndex());
        form.selectRow(aRij);
        browse->form()->grid()->setCurrentIndex(browse->model().index(aRij, 0));
    }
    QStringList rijTeksten(int aRij) const
    {
        QStringList teksten;
        for (int k = 0; k < browse->model().columnCount(); ++k)
            teksten << browse->model().index(aRij, k).data().toString();
        return teksten;
    }

    // "Berekening kopiëren" on the main list's toolbar, the original's row
    // selected; the copy's key.
    QString kopieer()
    {
        kiesRij(rijVan(fOrigineel));
        TbrowseForm &form = *browse->form();
        QAction *kopieer = form.action(kToolbar, QStringLiteral("Berekening kopiëren"));
        auto *knop = kopieer ? qobject_cast<QToolButton *>(form.toolBar()->widgetForAction(kopieer)) : nullptr;
        EXPECT_TRUE(knop && knop->isVisible() && knop->isEnabled());
        if (!knop)
            return {};
        QTest::mouseClick(knop, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(browse->model().rowCount(), 2) << "the list shows the copy";
        for (int r = 0; r < browse->model().rowCount(); ++r)
            if (browse->model().keyAt(r) != fOrigineel)
                return browse->model().keyAt(r);
        return {};
    }

    // The dossier window opened from the original's row ("Open dossier").
    TfrmDossier *dossierVenster()
    {
        kiesRij(rijVan(fOrigineel));
        browse->form()->action(kPopup, QStringLiteral("Open dossier"))->trigger();
        QApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<TfrmDossier *>(w); v && v->isVisible())
                return v;
        return nullptr;
    }

    static QStringList lijst(const TfrmDossier &aVenster)
    {
        QStringList regels;
        for (int i = 0; i < aVenster.lstvwHyp->topLevelItemCount(); ++i)
            regels << aVenster.lstvwHyp->topLevelItem(i)->text(0);
        return regels;
    }

    // The list name of the calculation as the dossier database holds it.
    static QString opgeslagenNaam(const QString &anId)
    {
        HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
        auto identifier = db.store().findStorageIdentifier(anId);
        auto storage = identifier ? db.openStorage(identifier.get(), true) : nullptr;
        auto *dossier = storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
        return dossier ? dossier->BrowseOnlyOmschrijving.getValue() : QStringLiteral("<geen>");
    }

    // The copy opened from the main list, on its main page.
    void openKopie(const QString &aKopie)
    {
        kiesRij(rijVan(aKopie));
        browse->openSelected();
        wizard = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController());
        ASSERT_TRUE(wizard);
        run();
        ASSERT_NE(page<NewDossierMainPageControllerT>(), nullptr);
        dialogs.clear();
    }

    QString fOrigineel;
};

TEST_F(ProgramKopieInDossier, ACopyOnTheMainListIsInTheDossierOfItsOriginal)
{
    const QString kopie = kopieer();
    ASSERT_FALSE(kopie.isEmpty());
    EXPECT_TRUE(rijTeksten(rijVan(kopie)).contains(kKopie)) << rijTeksten(rijVan(kopie)).join(QLatin1Char('|')).toStdString();

    const auto dossiers = DossierDatabaseT(HypotheekDatabaseT::getInstance()).getDossiersForHypotheek(kopie);
    ASSERT_EQ(dossiers.size(), 1u) << "stored in the original's person dossier";
    TfrmDossier *venster = dossierVenster();
    ASSERT_NE(venster, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const QStringList regels = lijst(*venster);
    ASSERT_EQ(regels.size(), 2) << regels.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(regels.filter(kKopie).size() == 1) << regels.join(QLatin1Char('|')).toStdString();
    venster->close();

    // Copied once more: the copy is not linked twice, the second copy is.
    const int rijen = browse->model().rowCount();
    kiesRij(rijVan(fOrigineel));
    browse->form()->action(kToolbar, QStringLiteral("Berekening kopiëren"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(browse->model().rowCount(), rijen + 1);
    EXPECT_EQ(DossierDatabaseT(HypotheekDatabaseT::getInstance()).getDossiersForHypotheek(kopie).size(), 1u);
}

TEST_F(ProgramKopieInDossier, ACopyKeepsItsOwnNameInItsWindowItsTreeAndAfterSaving)
{
    const QString kopie = kopieer();
    ASSERT_FALSE(kopie.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openKopie(kopie));
    auto *hoofd = page<NewDossierMainPageControllerT>();
    EXPECT_TRUE(wizard->View()->windowTitle().contains(kKopie)) << wizard->View()->windowTitle().toStdString();
    QTreeWidgetItem *knoop = hoofd->FindNode(DossierNode::kAdviesItem);
    ASSERT_NE(knoop, nullptr);
    EXPECT_TRUE(knoop->text(0).startsWith(kKopie + QLatin1Char(' '))) << "the copy's calculation in its tree: " << knoop->text(0).toStdString();

    // Worked on: the step saves the copy, which names it after its calculation.
    ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kAdviesItem));
    EXPECT_TRUE(wizard->View()->windowTitle().contains(kKopie)) << wizard->View()->windowTitle().toStdString();
    dialogs.clear();
    closeAnalysis();
    EXPECT_EQ(opgeslagenNaam(kopie), kKopie);
    EXPECT_EQ(opgeslagenNaam(fOrigineel), kNaam) << "the original keeps its own";
    HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
    auto identifier = db.store().findStorageIdentifier(fOrigineel);
    auto storage = identifier ? db.openStorage(identifier.get(), true) : nullptr;
    auto *origineel = storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
    ASSERT_NE(origineel, nullptr);
    ASSERT_EQ(origineel->Scenarios.getCount(), 1);
    EXPECT_EQ(origineel->Scenarios.getHypotheekBerekening(0).Omschrijving.getValue(), kNaam);
}

// The copy turned into a new build on its dashboard: what the documents
// read of its scenarios was run on the existing-home purchase and is asked
// anew, not served from the program's cache of scenario runs.
TEST_F(ProgramKopieInDossier, ACopyTurnedIntoANewBuildRunsItsScenariosAnew)
{
    const QString kopie = kopieer();
    ASSERT_FALSE(kopie.isEmpty());
    ASSERT_NO_FATAL_FAILURE(openKopie(kopie));
    NewDossierDataT &dossier = *wizard->GetDossierData();
    const HypotheekBerekeningItemDataT *item = &dossier.Scenarios.getHypotheekBerekening(0);
    ScenariosGeneratorT::ClearCache();
    {
        const ScenariosGeneratorT eerst(dossier, item, ScenarioSoort::Geen, 0);
        EXPECT_FALSE(eerst.kwamUitCache());
        const ScenariosGeneratorT weer(dossier, item, ScenarioSoort::Geen, 0);
        EXPECT_TRUE(weer.kwamUitCache()) << "the same calculation is served from the cache";
    }

    ASSERT_NO_FATAL_FAILURE(pickAndGoForward(DossierNode::kAdviesItem));
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dashboard->GekozenKnop(), QStringLiteral("btnBestaandeBouw"));
    dashboard->KiesAdvies(QStringLiteral("btnNieuwbouw"));
    forward();
    ASSERT_NE(page<InventarisatiePageControllerT>(), dashboard) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(int(item->SoortScenario.getValue()), int(ssAankoopNieuwbouw));
    const ScenariosGeneratorT na(dossier, item, ScenarioSoort::Geen, 0);
    EXPECT_FALSE(na.kwamUitCache()) << "run on the new build's financing";
    ScenariosGeneratorT::ClearCache();
}

} // namespace
