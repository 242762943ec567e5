// The HBS import in the running program: an application file in the
// office's HBS folder is taken in by the window's timed HBS job, becomes a
// calculation in the list with the client's name, and the file is deleted;
// its copy stays in the dossier's "HBS" folder. With TARVO_PAGES_SCREENSHOT
// set the browse window is pictured beside that file.

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/browse/BrowseJobs.h"
#include "shell/browse/DossierBrowseController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kHBSBestand = R"(<?xml version="1.0" encoding="UTF-8"?>
<HBSBestand>
  <Header><AanvraagVolgNr/><AanvraagVersie>2</AanvraagVersie></Header>
  <TussenPersoon><TussenpersoonNr>4711</TussenpersoonNr></TussenPersoon>
  <Hypotheekgever>
    <RefPartijNAWData IDREF="ref1"/>
    <GeboorteDt><Dag>14</Dag><Maand>5</Maand><Jaar>1984</Jaar></GeboorteDt>
    <Inkomsten><DienstBetrekking>
      <SoortDienstBetrekking>01 loondienst fulltime vast</SoortDienstBetrekking>
      <BrutoJaarSalaris>52000</BrutoJaarSalaris><Werkgever>Demonstratie BV</Werkgever>
    </DienstBetrekking></Inkomsten>
  </Hypotheekgever>
  <PartijNAWData ID="ref1">
    <AchterNaam>Hendriks</AchterNaam><VoorLetters>M.</VoorLetters><Geslacht>V Vrouw</Geslacht>
    <StraatNaam>Domplein</StraatNaam><HuisNr>29</HuisNr><Postcode>3512JE</Postcode><Plaatsnaam>Utrecht</Plaatsnaam>
  </PartijNAWData>
  <Object><CodeObject>03</CodeObject><StraatNaam>Oudegracht</StraatNaam><HuisNr>100</HuisNr>
    <Postcode>3511AX</Postcode><PlaatsNaam>Utrecht</PlaatsNaam><Koopsom>325000</Koopsom></Object>
  <Lening><PasseerDt><Dag>1</Dag><Maand>3</Maand><Jaar>2027</Jaar></PasseerDt></Lening>
</HBSBestand>
)";

class ProgramHBSImport : public ProgramWizardTest
{
protected:
    ProgramHBSImport() : ProgramWizardTest(MakeDate(17, 12, 2026) + 0.4) {}

    QTemporaryDir fMap;
};

TEST_F(ProgramHBSImport, TheTimedJobImportsAnHbsFileAsACalculation)
{
    ASSERT_TRUE(fMap.isValid());
    startMetDossier(QStringLiteral("Aankoop Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &) {});
    auto *venster = dynamic_cast<DossierBrowseControllerT *>(browse);
    ASSERT_NE(venster, nullptr);
    QTimer *hbs = venster->jobs().hbsTimer();
    ASSERT_NE(hbs, nullptr);
    EXPECT_TRUE(hbs->isActive());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "an office without an HBS folder hears nothing";

    // The office administration names the folder; the file arrives there.
    KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
    std::unique_ptr<BDEObjectTreeStorageT> nieuwKantoor;
    if (!kantoren->getKantoor())
        nieuwKantoor = kantoren->newKantoor(kantoren->getKantoorId());
    KantoorDataT *kantoor = kantoren->getKantoor();
    ASSERT_NE(kantoor, nullptr);
    // The office record outlives this test: the folder is taken back after.
    const QString vorigeMap = kantoor->HBSImportMap.getValue();
    struct TerugT
    {
        KantoorDatabaseT *kantoren;
        QString map;
        ~TerugT()
        {
            if (KantoorDataT *k = kantoren->getKantoor()) {
                k->HBSImportMap.setValue(map);
                kantoren->saveKantoor();
            }
        }
    } terug{kantoren, vorigeMap};
    kantoor->HBSImportMap.setValue(fMap.path());
    kantoren->saveKantoor();
    const QString bestand = QDir(fMap.path()).filePath(QStringLiteral("hendriks.xml"));
    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kHBSBestand);
    }

    // The job's next tick, brought forward.
    hbs->setInterval(20);
    hbs->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(bestand); }, 10000)) << "the file is deleted";
    hbs->stop();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Er is 1 nieuwe HBS bestand ontvangen.")});
    EXPECT_TRUE(QDir(QDir(fMap.path()).filePath(QStringLiteral("Error"))).isEmpty());

    ASSERT_EQ(browse->model().rowCount(), 2) << "the calculation appears in the list";
    int rij = -1;
    for (int r = 0; r < browse->model().rowCount(); ++r)
        for (int c = 0; c < browse->model().columnCount(); ++c)
            if (browse->model().index(r, c).data().toString() == QLatin1String("Import HBSBestand voor 4711"))
                rij = r;
    ASSERT_GE(rij, 0);
    // The adviser looks on the list's tab.
    browse->form()->pageController()->setCurrentIndex(browse->form()->listTabIndex());
    browse->form()->grid()->setCurrentIndex(browse->model().index(rij, 0));
    QApplication::processEvents();
    const QString scherm = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!scherm.isEmpty()) {
        EXPECT_TRUE(browse->form()->grab().save(QString(scherm).replace(QStringLiteral(".png"), QStringLiteral("-hbsimport.png"))));
    }

    auto storage = HypotheekDatabaseT::getInstance().openDossier(browse->getSelectedKey());
    ASSERT_NE(storage, nullptr);
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    EXPECT_EQ(dossier.BrowseOnlyNaamClient.getValue(), QStringLiteral("Hendriks"));
    EXPECT_EQ(dossier.BrowseOnlySoortAanvraag.getValue(), 1);
    ASSERT_EQ(dossier.Scenarios.getCount(), 1);
    const HypotheekBerekeningItemDataT &berekening = dossier.Scenarios.getHypotheekBerekening(0);
    EXPECT_EQ(berekening.SoortScenario.getValue(), 1);
    EXPECT_DOUBLE_EQ(berekening.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.getValue(), 325000);
    EXPECT_DOUBLE_EQ(berekening.Ingangsdatum.getValue(), MakeDate(1, 3, 2027));
    const AnalyseInkomenDataT &inkomen =
        dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    EXPECT_DOUBLE_EQ(inkomen.LoonInkomensClient.getObjects(0).Inkomen.getValue(), 52000);
    const QString kopie = EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolderDelimited() +
                          dossier.HypotheekId.getValue() + QStringLiteral("/HBS/hendriks.xml");
    EXPECT_TRUE(QFile::exists(kopie)) << kopie.toStdString();
}

} // namespace
