// The dossier's name on the main page's toolbar ("Wijzig de naam van het
// dossier"): a name the adviser types herself stays the dossier's name
// through later saves, closing and reopening, in the browse list as in the
// stored dossier; a dossier she never named follows its calculations.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/advice/NewDossierDialogs.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/controls/FormRunner.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const QString kBerekening = QStringLiteral("Aankoop Dorpsstraat 21");
const QString kEigenNaam = QStringLiteral("Verhuizing naar Utrecht");

class ProgramDossierNaam : public ProgramWizardTest
{
protected:
    ProgramDossierNaam() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override { startMetDossier(QStringLiteral("Nieuw dossier"), QStringLiteral("Jansen"), vulDossier); }

    // A client and one calculation with its own description, which the
    // automatic name of the dossier follows.
    static void vulDossier(NewDossierDataT &aDossier)
    {
        AnalyseAlgemeenDataT &h =
            aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        h.ClientGegevens.Voornaam.setValue(QStringLiteral("Eva"));
        h.ClientGegevens.Geslacht.setValue(1);
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.addNew());
        aDossier.initAdvies(item);
        item.Omschrijving.setValue(kBerekening);
        item.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
    }

    // The adviser clicks the tool button and types aNaam in its dialog.
    void wijzigNaam(const QString &aNaam)
    {
        auto *main = page<NewDossierMainPageControllerT>();
        ASSERT_NE(main, nullptr);
        TfrmNewDossierMain &form = main->Plane().Form();
        auto *knop = qobject_cast<QToolButton *>(form.DossierToolBar()->widgetForAction(form.tlbtnDossierNaam));
        ASSERT_NE(knop, nullptr);
        ASSERT_TRUE(knop->isVisible() && knop->isEnabled());
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto *dialoog = dynamic_cast<TfrmDossierNaamChange *>(&aForm);
            if (!dialoog)
                return int(QDialog::Rejected);
            dialoog->edtNaam()->setText(aNaam);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(knop, Qt::LeftButton);
        run();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmDossierNaamChange")});
        if (!aNaam.trimmed().isEmpty()) {
            EXPECT_EQ(form.titleLabel()->text(), aNaam.trimmed()) << "the page's title";
        }
    }

    // The texts of the browse list's row, as the adviser reads them after
    // "Beeld vernieuwen" on its toolbar (the list is not re-read by itself
    // when the analysis closes).
    QStringList rij()
    {
        TbrowseForm &form = *browse->form();
        if (form.pageController()->currentIndex() != form.listTabIndex()) {
            QTabBar *tabs = form.pageController()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(form.listTabIndex()).center());
        }
        QAction *vernieuwen = browse->form()->action(kToolbar, QStringLiteral("Beeld vernieuwen"));
        auto *knop = vernieuwen ? qobject_cast<QToolButton *>(browse->form()->toolBar()->widgetForAction(vernieuwen))
                                : nullptr;
        EXPECT_TRUE(knop && knop->isVisible() && knop->isEnabled());
        if (knop)
            QTest::mouseClick(knop, Qt::LeftButton);
        QStringList teksten;
        for (int k = 0; k < browse->model().columnCount(); ++k)
            teksten << browse->model().index(0, k).data().toString();
        return teksten;
    }

    struct OpgeslagenT
    {
        QString omschrijving;
        bool getypt = false;
    };
    // The dossier as the dossier database holds it.
    OpgeslagenT opgeslagen() const
    {
        HypotheekDatabaseT &db = HypotheekDatabaseT::getInstance();
        auto identifier = db.store().findStorageIdentifier(browse->model().keyAt(0));
        if (!identifier)
            return {};
        auto storage = db.openStorage(identifier.get(), true);
        auto *dossier = storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
        if (!dossier)
            return {};
        return {dossier->BrowseOnlyOmschrijving.getValue(), dossier->DossierNaamGetypt.getValue()};
    }
};

TEST_F(ProgramDossierNaam, ANameTheAdviserTypedSurvivesSavingClosingAndReopening)
{
    openFromBrowse();
    // The calculation is the current one: the save of the new name, and
    // every later one, would otherwise name the dossier after it.
    pick(DossierNode::kAdviesItem);
    wijzigNaam(kEigenNaam);
    schermafdruk(QStringLiteral("-eigen-naam"));
    EXPECT_EQ(opgeslagen().omschrijving, kEigenNaam) << "saved at once";
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    closeAnalysis();

    const QStringList lijst = rij();
    if (const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !file.isEmpty()) {
        EXPECT_TRUE(browse->form()->grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-lijst.png"))));
    }
    EXPECT_TRUE(lijst.contains(kEigenNaam)) << lijst.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(lijst.contains(kBerekening)) << lijst.join(QLatin1Char('|')).toStdString();
    const OpgeslagenT eerst = opgeslagen();
    EXPECT_EQ(eerst.omschrijving, kEigenNaam);
    EXPECT_TRUE(eerst.getypt);

    // Reopened and saved again through the calculation: still her name.
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    closeAnalysis();
    const QStringList weer = rij();
    EXPECT_TRUE(weer.contains(kEigenNaam)) << weer.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(opgeslagen().omschrijving, kEigenNaam);
}

TEST_F(ProgramDossierNaam, ADossierTheAdviserNeverNamedFollowsItsCalculation)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    closeAnalysis();

    const QStringList lijst = rij();
    EXPECT_TRUE(lijst.contains(kBerekening)) << lijst.join(QLatin1Char('|')).toStdString();
    const OpgeslagenT opslag = opgeslagen();
    EXPECT_EQ(opslag.omschrijving, kBerekening);
    EXPECT_FALSE(opslag.getypt);
}

// An empty name changes nothing: the dossier keeps following its calculation.
TEST_F(ProgramDossierNaam, AnEmptyNameIsNotTaken)
{
    openFromBrowse();
    pick(DossierNode::kAdviesItem);
    wijzigNaam(QStringLiteral("   "));
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    closeAnalysis();
    const OpgeslagenT opslag = opgeslagen();
    EXPECT_EQ(opslag.omschrijving, kBerekening);
    EXPECT_FALSE(opslag.getypt);
}

} // namespace
