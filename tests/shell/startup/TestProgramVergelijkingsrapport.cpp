// In the running program: on the intermediary tab of the browse window,
// "Verschil met vorige momentopname tonen" compares the selected calculation
// with its last snapshot and shows the differences in the
// "Vergelijkingsrapport" window.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "reports/documents/DiffViewer.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

DataStringFieldT &vergelijkAchternaam(NewDossierDataT &aDossier)
{
    return aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam;
}

// A calculation whose client was renamed after its intermediary snapshot.
QString bewaarMetSnapshot()
{
    auto storage = HypotheekDatabaseT::getInstance().newDossier();
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    dossier.initialiseNew(false, QStringLiteral("12"));
    dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop woning"));
    dossier.Scenarios.addNew();
    vergelijkAchternaam(dossier).setValue(QStringLiteral("Jansen"));
    auto &snapshot = static_cast<NewDossierHistoryDataT &>(dossier.HistoryTP.addNew());
    snapshot.HuidigeSituatie.getObject().assign(dossier.HuidigeSituatie.getObject());
    snapshot.Scenarios.addNew().assign(dossier.Scenarios.getObjects(0));
    vergelijkAchternaam(dossier).setValue(QStringLiteral("Jansen-de Boer"));
    storage->save();
    return dossier.HypotheekId.getValue();
}

struct SluitVergelijkingT
{
    ~SluitVergelijkingT()
    {
        TopLevelControllerManagerT::getInstance().clear();
        QCoreApplication::processEvents();
        HypotheekDatabaseT::releaseInstance();
        KantoorDatabaseT::releaseInstance();
    }
};

} // namespace

TEST(ProgramVergelijkingsrapport, TheDifferenceWithTheLastSnapshotOpensTheComparisonWindow)
{
    ScriptedDialogServiceT dialogs;
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(QStringLiteral("Jan"));
    instellingen.setKantoornaam(QStringLiteral("12"));
    instellingen.setIntoNietMeerTonen(true);
    DefaultStartupServicesT services;
    SluitVergelijkingT sluit;
    services.openDossierDatabase();
    const QString id = bewaarMetSnapshot();
    services.openBrowse(std::nullopt);
    auto *controller = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
    ASSERT_NE(controller, nullptr);
    TbrowseForm *form = controller->form();
    form->pageController()->setCurrentIndex(form->tussenpersoonTabIndex());
    controller->refresh();
    int rij = -1;
    for (int row = 0; row < controller->model().rowCount(); ++row)
        if (controller->model().keyAt(row) == id)
            rij = row;
    ASSERT_GE(rij, 0);
    form->selectRow(rij);
    QCoreApplication::processEvents();

    QStringList kop;
    QStringList beschrijvingen;
    QString huidig;
    QString oorspronkelijk;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto &venster = static_cast<TDiffForm &>(aForm);
        EXPECT_EQ(venster.windowTitle(), QStringLiteral("Vergelijkingsrapport"));
        QTableWidget *grid = venster.DiffStringGrid();
        for (int kolom = 0; kolom < grid->columnCount(); ++kolom)
            kop << grid->item(0, kolom)->text();
        for (int r = 1; r < grid->rowCount(); ++r) {
            beschrijvingen << grid->item(r, 0)->text();
            if (grid->item(r, 0)->text().trimmed() == QStringLiteral("Achternaam")) {
                huidig = grid->item(r, 1)->text();
                oorspronkelijk = grid->item(r, 2)->text();
            }
        }
        venster.show();
        QCoreApplication::processEvents();
        const QString foto = qEnvironmentVariable("TARVO_DIFF_SCREENSHOT");
        if (!foto.isEmpty()) {
            EXPECT_TRUE(venster.grab().save(foto));
        }
        return int(QDialog::Accepted);
    });
    QAction *verschil = form->action(QStringLiteral("HKTP Tussenpersoon"), QStringLiteral("Verschil met vorige momentopname tonen"));
    ASSERT_NE(verschil, nullptr);
    ASSERT_TRUE(verschil->isEnabled());
    verschil->trigger();

    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TDiffForm")}) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(kop, (QStringList{QStringLiteral("Beschrijving"), QStringLiteral("Huidige waarde"),
                                QStringLiteral("Oorspronkelijke waarde")}));
    EXPECT_EQ(huidig, QStringLiteral("Jansen-de Boer")) << beschrijvingen.join(u'|').toStdString();
    EXPECT_EQ(oorspronkelijk, QStringLiteral("Jansen"));
    EXPECT_TRUE(beschrijvingen.contains(QStringLiteral("Hypotheekberekening")));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
}
