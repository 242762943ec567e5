// The filter editor of the browse window as the adviser uses it: Beeld ›
// Filteren on the real window over the dossier database (SQLite, and
// PostgreSQL when TARVO_TEST_PGSQL is set). The dialog is on screen; a click
// on a column button shows that column's editor beside the buttons, and
// "Filter toepassen" narrows the list.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierLijst.h"
#include "model/ModelFinanciering.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelProductRegistratie.h"
#include "model/ModelScenarioRegistratie.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "shell/login/FormRunner.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace hypotheek_test;

namespace {

struct RijT
{
    QString omschrijving;
    QString naam;
    int soort;
    TDateTime aanmaak;
    int groep;
    QString tussenpersoon;
};

class BrowseFilterEditorTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        // Every class the dossier mapping names, whichever test ran before.
        registerDossierModelClasses();
        registerBerekeningItemClasses();
        registerDossierLijstClasses();
        registerFinancieringClasses();
        registerKlantProfielClasses();
        registerProductModelClasses();
        registerScenarioModelClasses();
        HypotheekDatabaseT::registerClasses();
        fDb = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("HypDatabase")), mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        for (const RijT &rij : {RijT{QStringLiteral("Aankoop woning"), QStringLiteral("de Vries"), 1,
                                     MakeDate(14, 3, 2024), 1, QStringLiteral("TP100")},
                                RijT{QStringLiteral("Oversluiten"), QStringLiteral("Jansen"), 4, MakeDate(1, 6, 2025),
                                     2, QStringLiteral("TP200")},
                                RijT{QStringLiteral("Verbouwing"), QStringLiteral("Janssens"), 3,
                                     MakeDate(2, 6, 2025), 2, QStringLiteral("TP100")}})
            bewaar(rij);
    }
    void TearDown() override
    {
        controller.reset();
        store.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    void bewaar(const RijT &aRij)
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("12"));
        dossier.BrowseOnlyOmschrijving.setValue(aRij.omschrijving);
        dossier.BrowseOnlyNaamClient.setValue(aRij.naam);
        dossier.BrowseOnlySoortAanvraag.setValue(aRij.soort);
        dossier.AanmaakDatum.setValue(aRij.aanmaak);
        dossier.BrowseOnlyTPGroep.setValue(aRij.groep);
        dossier.HKTPTPNR.setValue(aRij.tussenpersoon);
        storage->save();
    }

    void open(int aView)
    {
        store = std::make_unique<HypotheekBrowseStoreT>(*fDb, [](const QString &) {});
        BrowseServicesT s;
        s.store = store.get();
        s.settings = &settings;
        s.userName = QStringLiteral("adviseur");
        s.office.groups = {QStringLiteral("Starters"), QStringLiteral("Doorstromers")};
        s.office.intermediaries = {{QStringLiteral("TP100"), QStringLiteral("Hypotheekhuis Noord")},
                                   {QStringLiteral("TP200"), QStringLiteral("Adviespunt Zuid")}};
        controller = std::make_unique<BaseBrowseControllerT>(s);
        controller->show();
        controller->refresh();
        if (aView != kViewAlgemeen)
            controller->columns().setView(aView);
        ASSERT_EQ(omschrijvingen().size(), 3);
    }

    QStringList omschrijvingen() const
    {
        QStringList texts;
        for (int row = 0; row < controller->model().rowCount(); ++row)
            if (const BrowseRowT *record = controller->model().rowAt(row))
                texts << record->text(bfOmschrijving);
        texts.sort();
        return texts;
    }

    // Beeld › Filteren with the dialog on screen; aWerk runs while it is open.
    void filteren(const std::function<void(TfrmBrowserFilter &)> &aWerk)
    {
        QAction *action = controller->form()->action(QStringLiteral("B&eeld"), QStringLiteral("&Filteren"));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        bool getoond = false;
        ScopedFormRunnerT runner([&](QDialog &aDialog) {
            auto &dialog = dynamic_cast<TfrmBrowserFilter &>(aDialog);
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            getoond = true;
            aWerk(dialog);
            dialog.hide();
            return int(QDialog::Accepted);
        });
        action->trigger();
        EXPECT_TRUE(getoond);
    }

    // Clicks the column's button as the adviser does.
    static void kies(TfrmBrowserFilter &aDialog, int aColumn)
    {
        QPushButton *button = aDialog.columnButton(aColumn);
        ASSERT_NE(button, nullptr) << aColumn;
        ASSERT_TRUE(button->isVisible()) << aColumn;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(aDialog.pressedColumn(), aColumn);
    }
    static void toepassen(TfrmBrowserFilter &aDialog) { knop(aDialog, QStringLiteral("Filter toepassen"))->click(); }
    static QPushButton *knop(TfrmBrowserFilter &aDialog, const QString &aCaption)
    {
        for (QPushButton *button : aDialog.findChildren<QPushButton *>())
            if (button->text() == aCaption)
                return button;
        ADD_FAILURE() << aCaption.toStdString();
        return nullptr;
    }
    // A check box of the editor by its caption; it must be on screen.
    static QCheckBox *vakje(TfrmBrowserFilter &aDialog, const QString &aCaption)
    {
        for (QCheckBox *box : aDialog.checkBoxes())
            if (box->text() == aCaption) {
                EXPECT_TRUE(box->isVisible()) << aCaption.toStdString();
                return box;
            }
        ADD_FAILURE() << aCaption.toStdString();
        return nullptr;
    }

    std::unique_ptr<HypotheekDatabaseT> fDb;
    BrowseSettingsT settings{fDir.path() + QStringLiteral("/browse.ini")};
    ScriptedDialogServiceT dialogs;
    std::unique_ptr<HypotheekBrowseStoreT> store;
    std::unique_ptr<BaseBrowseControllerT> controller;
};

} // namespace

TEST_P(BrowseFilterEditorTest, TextColumnShowsTheMatchKindsAndTheEditAndFilters)
{
    open(kViewAlgemeen);
    filteren([&](TfrmBrowserFilter &dialog) {
        kies(dialog, 1); // "Cliënt"
        ASSERT_EQ(dialog.radioButtons().size(), 4);
        for (QRadioButton *radio : dialog.radioButtons())
            EXPECT_TRUE(radio->isVisible()) << radio->text().toStdString();
        EXPECT_TRUE(dialog.radioButtons().at(1)->isChecked()) << "a new text filter starts on \"Bevat:\"";
        ASSERT_NE(dialog.textEdit(), nullptr);
        ASSERT_TRUE(dialog.textEdit()->isVisible());
        QTest::mouseClick(dialog.radioButtons().at(2), Qt::LeftButton, {}, QPoint(6, 10)); // "Begint met:"
        QTest::keyClicks(dialog.textEdit(), QStringLiteral("Jans"));
        toepassen(dialog);
        EXPECT_EQ(omschrijvingen(), QStringList({QStringLiteral("Oversluiten"), QStringLiteral("Verbouwing")}));

        QTest::mouseClick(dialog.radioButtons().at(0), Qt::LeftButton, {}, QPoint(6, 10)); // exact
        QTest::keyClicks(dialog.textEdit(), QStringLiteral("en"));
        toepassen(dialog);
        EXPECT_EQ(omschrijvingen(), QStringList{QStringLiteral("Oversluiten")});
        EXPECT_FALSE(dialog.columnButton(1)->styleSheet().isEmpty()) << "the filtered column's button is coloured";
    });
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_P(BrowseFilterEditorTest, DateColumnShowsTheRangeAndIncludesTheUpperDay)
{
    open(kViewAlgemeen);
    filteren([&](TfrmBrowserFilter &dialog) {
        kies(dialog, 6); // "Aanmaakdatum"
        ASSERT_NE(dialog.date1(), nullptr);
        ASSERT_NE(dialog.date2(), nullptr);
        EXPECT_TRUE(dialog.date1()->isVisible());
        EXPECT_TRUE(dialog.date2()->isVisible());
        QTest::keyClicks(dialog.date2()->editBox(), QStringLiteral("01-06-2025"));
        dialog.date2()->FinishDatum();
        toepassen(dialog);
        EXPECT_EQ(omschrijvingen(), (QStringList{QStringLiteral("Aankoop woning"), QStringLiteral("Oversluiten")}))
            << "up to and including the upper day";

        QTest::keyClicks(dialog.date1()->editBox(), QStringLiteral("01-01-2025"));
        dialog.date1()->FinishDatum();
        toepassen(dialog);
        EXPECT_EQ(omschrijvingen(), QStringList{QStringLiteral("Oversluiten")});

        knop(dialog, QStringLiteral("Filter verwijderen"))->click();
        EXPECT_EQ(omschrijvingen().size(), 3);
    });
}

TEST_P(BrowseFilterEditorTest, EnumerationColumnShowsOneBoxPerEntryAndFiltersOnTheTicked)
{
    open(kViewAlgemeen);
    filteren([&](TfrmBrowserFilter &dialog) {
        kies(dialog, 5); // "Soort aanvraag"
        EXPECT_EQ(dialog.checkBoxes().size(), SoortScenarioEnumerationT::getInstance().count());
        vakje(dialog, QStringLiteral("Aankoop bestaande bouw"))->click();
        vakje(dialog, QStringLiteral("Verhogen"))->click();
        toepassen(dialog);
        EXPECT_EQ(omschrijvingen(), (QStringList{QStringLiteral("Aankoop woning"), QStringLiteral("Verbouwing")}));

        // Another column's editor replaces this one; coming back shows the ticks.
        kies(dialog, 3);
        EXPECT_TRUE(dialog.checkBoxes().isEmpty());
        kies(dialog, 5);
        EXPECT_TRUE(vakje(dialog, QStringLiteral("Verhogen"))->isChecked());
        EXPECT_FALSE(vakje(dialog, QStringLiteral("Oversluiten"))->isChecked());
    });
    EXPECT_EQ(omschrijvingen(), (QStringList{QStringLiteral("Aankoop woning"), QStringLiteral("Verbouwing")}))
        << "the filter stays after the dialog closes";
    controller->clearAllFilters();
    EXPECT_EQ(omschrijvingen().size(), 3);
}

TEST_P(BrowseFilterEditorTest, GroupAndOfficeColumnsOfTheHeadOfficeViewFilter)
{
    open(kViewHoofdkantoor);
    filteren([&](TfrmBrowserFilter &dialog) {
        kies(dialog, 14); // the group column
        ASSERT_EQ(dialog.checkBoxes().size(), 2);
        vakje(dialog, QStringLiteral("Doorstromers"))->click();
        toepassen(dialog);
        EXPECT_EQ(omschrijvingen(), (QStringList{QStringLiteral("Oversluiten"), QStringLiteral("Verbouwing")}));

        kies(dialog, 18); // "TP Kantoor"
        QComboBox *kantoren = dialog.officeList();
        ASSERT_NE(kantoren, nullptr);
        EXPECT_TRUE(kantoren->isVisible());
        EXPECT_EQ(kantoren->currentIndex(), -1) << "no office chosen yet";
        kantoren->setCurrentIndex(kantoren->findText(QStringLiteral("Hypotheekhuis Noord")));
        toepassen(dialog);
        EXPECT_EQ(omschrijvingen(), QStringList{QStringLiteral("Verbouwing")}) << "group and office together";
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, BrowseFilterEditorTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);
