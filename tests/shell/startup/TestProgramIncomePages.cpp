// The program's own road to the income step: a calculation opened from the
// browse window, "Huidige situatie" picked on the main page's tree, forward
// to the specification page (I.1) on the tab "Inkomen", "Specificeren
// overig inkomen" ticked and forward to the other-income page (I.3), a
// pension-overview file imported, the analysis closed (saved) and the
// calculation opened again. And the pages as they look in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/ModelInkomen.h"
#include "model/databases/HypotheekDatabase.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/OverigInkomenPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/income/UpoPage.h"
#include "shell/advice/NewDossierMain.h"
#include "shell/browse/BaseBrowseController.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// The program as after login, with one calculation of a single client born
// in 1980 in the dossier database and the browse window open.
class ProgramIncomePages : public ProgramWizardTest
{
protected:
    ProgramIncomePages() : ProgramWizardTest(MakeDate(14, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Inkomen"), QStringLiteral("Visser"), vulDossier);
    }
    static void vulDossier(NewDossierDataT &dossier)
    {
        AnalyseAlgemeenDataT &algemeen =
            dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1980));
        algemeen.ClientGegevens.Achternaam.setValue(QStringLiteral("Visser"));
        algemeen.BurgerlijkeStaat.setValue(2);
    }
    // Leaves the page forward (the next step takes over) and closes the
    // analysis with its close button.
    void leaveAndClose()
    {
        forward();
        // The pension statements page follows when a statement was imported.
        if (page<UpoPageControllerT>())
            forward();
        ASSERT_NE(wizard->View()->Tabs()->currentIndex(), tabInkomen);
        closeAnalysis();
    }

    // From the browse window to the main page, then "Huidige situatie" and
    // the tab "Inkomen".
    void openCurrentSituation()
    {
        openFromBrowse();
        pick(DossierNode::kHuidigeSituatie);
        selectTab(tabInkomen);
    }

    QString voorbeeldbestand()
    {
        const QString pad = fMap.filePath(QStringLiteral("mijnpensioenoverzicht.xml"));
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<PensioenGegevens><Details><OuderdomsPensioen>"
            "<AOW herkenningsnummer=\"0\" tebereiken=\"17000\" opgebouwd=\"9000\" van=\"067\" "
            "tot=\"overlijden\"/>"
            "<Pensioen herkenningsnummer=\"A-1\" pensioenuitvoerder=\"Pensioenfonds Zorg\" "
            "tebereiken=\"14200\" opgebouwd=\"6100\" van=\"067\" tot=\"overlijden\"/>"
            "</OuderdomsPensioen><PartnerPensioen>"
            "<Pensioen herkenningsnummer=\"A-1\" bedrag=\"9800\" van=\"overlijdenpartner\" "
            "tot=\"overlijden\"/></PartnerPensioen></Details></PensioenGegevens>\n");
        return pad;
    }

    QTemporaryDir fMap;
};

TEST_F(ProgramIncomePages, TheIncomeStepIsEnteredImportedAndSurvivesReopening)
{
    openCurrentSituation();
    auto *spec = page<SpecBox1Box3PageControllerT>();
    ASSERT_NE(spec, nullptr) << "I.1 on its tab";
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabInkomen);
    EXPECT_EQ(view.TabCaption(tabInkomen), QStringLiteral("Inkomen"));
    TfrmBox1Box3Spec &form = spec->Plane().Form();
    EXPECT_TRUE(view.Tabs()->widget(tabInkomen)->isAncestorOf(form.btnImportPensioenClient));

    // The adviser's clicks and typing.
    form.Controls().get<QCheckBox>(QStringLiteral("chckbxClientLoonInkomsten0"))->click();
    form.Controls().get<QCheckBox>(QStringLiteral("chkbxClientOverigeInkomsten"))->click();
    IntegerControlAdapterT &verleden = *spec->Plane().Kolom(0).arbeidsverleden;
    verleden.SetValue(12);
    verleden.DoChange();

    const QString bestand = voorbeeldbestand();
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Rejected); },
                             [&](const OpenFileRequestT &) { return bestand; });
    dialogs.addAnswer(IDOK); // the summary
    form.btnImportPensioenClient->click();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts().at(0), QStringLiteral("Pensioenfonds Zorg\r"));
    EXPECT_EQ(spec->Plane().Kolom(0).aantalUPO->GetValue(), 1) << "the count is raised";
    dialogs.clear();

    forward();
    auto *overig = page<OverigInkomenPageControllerT>();
    ASSERT_NE(overig, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabInkomen);
    const OverigInkomenViewPlaneT::BlokT &blok = overig->Plane().Blok(0, 0);
    auto *soort = overig->Plane().Form().Controls().get<QComboBox>(
        QStringLiteral("cmbxClientOverigInkomen1Omschrijving"));
    soort->setCurrentIndex(soort->findText(QStringLiteral("Huur inkomsten")));
    blok.bedrag->SetValue(7200);
    blok.bedrag->DoChange();
    blok.duur->SetValue(24);
    blok.duur->DoChange();
    blok.duur->DoExit();
    EXPECT_EQ(blok.leeftijd->GetCaption(), QStringLiteral("Leeftijd: 48"));
    leaveAndClose();

    dialogs.clear();
    openCurrentSituation();
    spec = page<SpecBox1Box3PageControllerT>();
    ASSERT_NE(spec, nullptr);
    EXPECT_TRUE(spec->Plane().Kolom(0).overig->GetValue());
    EXPECT_EQ(spec->Plane().Kolom(0).arbeidsverleden->GetValue(), 12);
    EXPECT_EQ(spec->Plane().Kolom(0).aantalUPO->GetValue(), 1);
    forward();
    overig = page<OverigInkomenPageControllerT>();
    ASSERT_NE(overig, nullptr);
    EXPECT_EQ(overig->Plane().Blok(0, 0).soort->GetValue(), 15);
    EXPECT_EQ(overig->Plane().Blok(0, 0).bedrag->GetValue(), 7200);
    EXPECT_EQ(overig->Plane().Blok(0, 0).einddatum->GetValue(), MakeDate(14, 6, 2028));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
    const AnalyseInkomenDataT &inkomen =
        dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    ASSERT_EQ(inkomen.UPOCL.getCount(), 1);
    EXPECT_EQ(inkomen.UPOCL.getUPO(0).UpoOP.getValue(), 14200);
    EXPECT_EQ(inkomen.UPOCL.getUPO(0).UpoNPnaPD.getValue(), 9800);
}

TEST_F(ProgramIncomePages, ScreenshotLooksLikeTheApplication)
{
    openCurrentSituation();
    wizard->View()->resize(1280, 800);
    auto *spec = page<SpecBox1Box3PageControllerT>();
    ASSERT_NE(spec, nullptr);
    QApplication::processEvents();
    page_layout::expectTidy(*spec->Plane().Form().ScrllbxMain(), TfrmBox1Box3Spec::Groepen());
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-i1.png"))));
    }

    spec->Plane()
        .Form()
        .Controls()
        .get<QCheckBox>(QStringLiteral("chkbxClientOverigeInkomsten"))
        ->click();
    IntegerControlAdapterT &verleden = *spec->Plane().Kolom(0).arbeidsverleden;
    verleden.SetValue(3);
    verleden.DoChange();
    forward();
    // Past the first employment page ("1ste" is ticked in a new dossier).
    if (auto *dienstverband = page<InkomenGegevensPageControllerT>()) {
        dienstverband->Plane().Kolom(0).inkomen->SetValue(2000);
        dienstverband->Plane().Kolom(0).inkomen->DoChange();
        forward();
    }
    auto *overig = page<OverigInkomenPageControllerT>();
    ASSERT_NE(overig, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    QApplication::processEvents();
    page_layout::expectTidy(*overig->Plane().Form().ScrllbxMain(),
               {QStringLiteral("grpClient"), QStringLiteral("grpWaarschuwing")});
    if (!file.isEmpty()) {
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), QStringLiteral("-i3.png"))));
    }
}

} // namespace
