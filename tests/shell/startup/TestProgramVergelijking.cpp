// The comparison document in the running program: on the new-dossier main
// page the adviser ticks two of the reference household's three
// calculations and compares them; in the dossier window that holds two
// calculations "Vergelijken" does the same for them. Either way the
// document is made from the shipped template in the dossier's folder and
// handed to the desktop's "open".

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierLijst.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "shell/advice/NewDossierMain.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/dossier/DossierVenster.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "tests/ui/advice/DossierWizardTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramVergelijking : public ProgramWizardTest
{
protected:
    ProgramVergelijking() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    // The reference household, renting, with three calculations.
    static void vulReferentie(NewDossierDataT &aDossier, const QString &anOmschrijving)
    {
        const QString id = aDossier.HypotheekId.getValue();
        const QString kantoor = aDossier.TPKantoorId.getValue();
        aDossier.assign(referentie::referentieDossier());
        aDossier.HypotheekId.setValue(id);
        aDossier.TPKantoorId.setValue(kantoor);
        aDossier.BrowseOnlyOmschrijving.setValue(anOmschrijving);
        aDossier.HuidigeSituatie.getHuidigeSituatie()
            .OnderpandGegevens.getSpecificatiegegevens()
            .HuidigeWoonSituatieClient.setValue(2);
        for (const char *naam : {"Tweede advies", "Derde advies"}) {
            HypotheekBerekeningItemDataT &kopie = aDossier.Scenarios.addNew();
            kopie.assign(aDossier.Scenarios.getHypotheekBerekening(0));
            kopie.Omschrijving.setValue(QString::fromUtf8(naam));
        }
    }

    void SetUp() override
    {
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(metDossierTab);
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [this](NewDossierDataT &aDossier) {
            vulReferentie(aDossier, QStringLiteral("Referentie"));
            fId = aDossier.HypotheekId.getValue();
        });
    }

    // The document handed to the desktop, read back: in the dossier's
    // folder, named by the clock, its title in its text.
    void controleerDocument(const DesktopOpenRecorderT &aBureaublad, const QString &aMap)
    {
        ASSERT_EQ(aBureaublad.geopend.size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        const QFileInfo document(aBureaublad.geopend.first().toLocalFile());
        EXPECT_TRUE(document.isFile());
        EXPECT_TRUE(document.fileName().endsWith(QStringLiteral("    Hypotheek VergelijkingsDocument.docx")))
            << document.fileName().toStdString();
        EXPECT_EQ(document.absolutePath(), QDir::cleanPath(aMap));
        const QByteArray xml = docx_test::deel(document.filePath(), QStringLiteral("word/document.xml"));
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
        EXPECT_TRUE(docx_test::tekst(xml).contains(QStringLiteral("Vergelijking hypotheekadviezen")));
    }

    QString fId;
    // The browse window with the dossier manager on its "Dossier" tab.
    bool metDossierTab = false;
};

class ProgramVergelijkingDossier : public ProgramVergelijking
{
protected:
    ProgramVergelijkingDossier() { metDossierTab = true; }
};

TEST_F(ProgramVergelijking, TwoTickedCalculationsOfTheMainPageAreCompared)
{
    openFromBrowse();
    auto *main = page<NewDossierMainPageControllerT>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->FindNode(DossierNode::kAdviesItem + 2), nullptr);
    main->SelectNodes({DossierNode::kAdviesItem, DossierNode::kAdviesItem + 2});
    main->ApplySelection();
    run();
    QAction *vergelijk = main->Plane().Form().tlbtnDiff;
    ASSERT_TRUE(vergelijk->isEnabled());
    schermafdruk(QStringLiteral("-vergelijken"));

    DesktopOpenRecorderT bureaublad;
    vergelijk->trigger();
    run();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    controleerDocument(bureaublad,
                       QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).filePath(fId));
    closeAnalysis();
}

TEST_F(ProgramVergelijkingDossier, TheDossierWindowComparesItsTwoCalculations)
{
    // A second calculation of the household, and a person dossier holding both.
    QString tweede;
    {
        auto storage = HypotheekDatabaseT::getInstance().newDossier();
        auto &b = static_cast<NewDossierDataT &>(*storage->getObject());
        b.initialiseNew(false, EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
        vulReferentie(b, QStringLiteral("Referentie verbouwing"));
        b.BrowseOnlyNaamClient.setValue(QStringLiteral("Referentie"));
        storage->save();
        tweede = b.HypotheekId.getValue();
    }
    DossierDatabaseT personen(HypotheekDatabaseT::getInstance());
    {
        auto storage = personen.newDossier();
        auto &d = static_cast<DossierDataT &>(*storage->getObject());
        d.DossierNaam.setValue(QStringLiteral("Dossier Referentie"));
        d.HypArrayID.addNew().HypID.setValue(fId);
        d.HypArrayID.addNew().HypID.setValue(tweede);
        d.DossierMotivatie.setValue(QStringLiteral("Verbouwen of niet"));
        d.KantoorID.setValue(EnvironmentInstellingenObjectT::getInstance().getKantoornaam());
        d.updateSummary();
        DossierDataT::saveOpened(*storage);
    }

    TbrowseForm &form = *browse->form();
    form.pageController()->setCurrentIndex(form.listTabIndex());
    form.selectRow(0);
    form.action(kPopup, QStringLiteral("Open dossier"))->trigger();
    QApplication::processEvents();
    TfrmDossier *venster = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<TfrmDossier *>(w); v && v->isVisible())
            venster = v;
    ASSERT_NE(venster, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(venster->lstvwHyp->topLevelItemCount(), 2);
    dialogs.clear();
    for (int r = 0; r < 2; ++r)
        venster->lstvwHyp->topLevelItem(r)->setCheckState(0, Qt::Checked);
    QAction *vergelijken = venster->actie(QStringLiteral("tlbrHyp|Vergelijken"));
    ASSERT_NE(vergelijken, nullptr);
    ASSERT_TRUE(vergelijken->isEnabled());

    DesktopOpenRecorderT bureaublad;
    vergelijken->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // Made in the dossier's documents folder, which the window now shows.
    ASSERT_EQ(bureaublad.geopend.size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    const QFileInfo document(bureaublad.geopend.first().toLocalFile());
    controleerDocument(bureaublad, document.absolutePath());
    EXPECT_EQ(venster->pgcntrlMain->currentWidget(), venster->tbshtDoc);
    QStringList bestanden;
    for (int i = 0; i < venster->lstvwBestanden->topLevelItemCount(); ++i)
        bestanden << venster->lstvwBestanden->topLevelItem(i)->text(0);
    EXPECT_TRUE(bestanden.contains(document.fileName())) << bestanden.join(QLatin1Char('|')).toStdString();

    const QString pad = qEnvironmentVariable("TARVO_BROWSE_SCREENSHOT");
    QTemporaryDir fotoMap;
    EXPECT_TRUE(venster->grab().save(pad.isEmpty() ? fotoMap.filePath(QStringLiteral("dossier-vergelijken.png"))
                                                   : QString(pad).replace(QStringLiteral(".png"),
                                                                          QStringLiteral("-dossier-vergelijken.png"))));
    venster->close();
}

} // namespace
