// The send page's life application and Elements export in the running
// program: a new-build dossier whose construction holds a term-life
// insurance of the shipped product database marked for an HDN risk
// application. On page HDN.4 "Aanmaken HDN Leven/Risico bericht" places the
// LX in the HDN client's out folder and marks the insurance "Risico
// aanvraag klaargezet" (83); "Exporteer" for Elements then shows its result
// dialog. The same application for the shipped AEGON term-life insurance
// is placed and passes the message's schema, its receiver code included.

#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKantoor.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/hdn/DialogElements.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "ui/controls/FormRunner.h"

#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <array>

#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/HDNPaginasWalk.h"
#include "tests/shell/startup/HDNSchemaControle.h"
#include "tests/shell/startup/NieuwbouwWalk.h"

#include <gtest/gtest.h>

namespace program_hdn_leven_export {

constexpr const char *kRisicoProduct = "WFORV";

class ProgramHDNLevenExport : public ProgramNieuwbouwTest
{
protected:
    ProgramHDNLevenExport() : ProgramNieuwbouwTest(MakeDate(16, 12, 2026) + 0.4, MakeDate(1, 3, 2027)) {}

    void vulVerder(NewDossierDataT &d) override
    {
        d.HDNActief.setValue(true);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.getObjects(d.Scenarios.getCount() - 1));
        item.ArrangementId.setValue(QStringLiteral("KL"));
        // The construction's own term-life insurance, marked for an HDN
        // risk application (an offer).
        RisicoVerzekeringDataT &risico = item.HypotheekConstructie.getObject().RisicoVerzekering.getObject();
        risico.Product.setValue(QString::fromLatin1(fProduct));
        risico.HDNRisicoaanvraag.setValue(1);
        risico.HDNSoortAanvraag.setValue(1);
        risico.BedragClient.setValue(150000.0);
        HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
        OnderpandItemDataT &bouw = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        bouw.Postcode.setValue(QStringLiteral("1315 AB"));
        bouw.SoortWoning.setValue(1);
        bouw.BouwPlanNr.setValue(QStringLiteral("42"));
        bouw.SituatieNr.setValue(QStringLiteral("7"));
        bouw.Opleverdatum.setValue(MakeDate(1, 2, 2027));
        PersoonsGegevensFieldT &client = hs.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.Straat.setValue(QStringLiteral("Stationsplein"));
        client.Huisnummer.setValue(QStringLiteral("3"));
        client.Postcode.setValue(QStringLiteral("1315 AA"));
        client.Plaats.setValue(QStringLiteral("Almere"));
        client.Sofinummer.setValue(QStringLiteral("123456782"));
        client.HOEMailAdres.setValue(QStringLiteral("klant@voorbeeld.nl"));
        client.HOTelefoonNrPrive.setValue(QStringLiteral("0612345678"));
        client.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
        client.LegitimatieType.setValue(1);
    }

    // The office's HDN folder (with the HDN client's installation), its
    // numbers at the lender and its life number at the insurer; back as
    // they were afterwards.
    void richtKantoorIn()
    {
        KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
        ASSERT_NE(kantoor, nullptr);
        ASSERT_TRUE(fHDNMap.isValid());
        QDir().mkpath(QDir(fHDNMap.path()).filePath(QStringLiteral("outdir")));
        QDir().mkpath(QDir(fHDNMap.path()).filePath(QStringLiteral("indir")));
        // The HDN client's installation, which the validation reads.
        QDir().mkpath(QDir(fHDNMap.path()).filePath(QStringLiteral("etc")));
        {
            QFile prm(QDir(fHDNMap.path()).filePath(QStringLiteral("etc/hdn.prm")));
            ASSERT_TRUE(prm.open(QIODevice::WriteOnly));
            prm.write("Versie=3\r\nInstallDir=" + fHDNMap.path().toUtf8() + "/\r\n");
        }
        fVorig = {kantoor->HDNLiteMap.getValue(), kantoor->HDNIndirMap.getValue(), kantoor->HDNnummer.getValue()};
        kantoor->HDNnummer.setValue(QStringLiteral("123456"));
        kantoor->HDNLiteMap.setValue(fHDNMap.path());
        kantoor->HDNIndirMap.setValue(fHDNMap.path());
        kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
        fContactpersoon =
            hdn_walk::noemContactpersoon(*kantoor, EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
        kantoor->AFMNummer.setValue(QStringLiteral("12000345"));
        kantoor->postcode.setValue(QStringLiteral("1315 AB"));
        kantoor->huisnummer.setValue(QStringLiteral("12"));
        kantoor->plaatsnaam.setValue(QStringLiteral("Almere"));
        // The office's numbers: at the lender, and its life number at the insurer.
        const std::optional<HDNVerzekeringModuleT> module =
            HDNLevenDienstenT{}.metStandaarden().module(QString::fromLatin1(fProduct));
        ASSERT_TRUE(module.has_value()) << "the shipped product database has the term-life module";
        const std::optional<HDNArrangementT> arrangement =
            HDNVerzendDienstenT{}.metStandaarden().arrangement(QStringLiteral("KL"));
        ASSERT_TRUE(arrangement.has_value());
        fTP = &kantoor->TPIDs.addNew();
        TPIDDataT &tp = *fTP;
        tp.mijdid.setValue(arrangement->geldverstrekkerNaam);
        tp.tpnummer.setValue(QStringLiteral("TP-4711"));
        fLevenTP = &kantoor->TPIDs.addNew();
        TPIDDataT &levenTP = *fLevenTP;
        levenTP.mijdid.setValue(HDNLevenTPNaam(module->maatschappijNaam));
        levenTP.tpnummerverzekeraar.setValue(QStringLiteral("LV-815"));
    }
    void TearDown() override
    {
        if (KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance())
            if (KantoorDataT *kantoor = kantoren->getKantoorData(); kantoor && fTP) {
                kantoor->HDNLiteMap.setValue(fVorig[0]);
                kantoor->HDNIndirMap.setValue(fVorig[1]);
                kantoor->HDNnummer.setValue(fVorig[2]);
                if (fLevenTP)
                    kantoor->TPIDs.remove(fLevenTP);
                kantoor->TPIDs.remove(fTP);
            }
        // The office database gets its row back.
        fContactpersoon.reset();
        ProgramNieuwbouwTest::TearDown();
    }

    void naarVerzenden()
    {
        selectTab(tabHDN);
        for (int stap = 0; stap < 6 && !page<HDNVerzendenPageControllerT>(); ++stap) {
            ASSERT_TRUE(hdn_walk::vulHDNPagina(wizard->CurrentPage(), *wizard->GetDossierData()))
                << "stap " << stap << ": " << dialogs.texts().join(QLatin1Char('|')).toStdString();
            dialogs.clear();
            forward();
        }
        ASSERT_NE(page<HDNVerzendenPageControllerT>(), nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        dialogs.clear();
    }

    const char *fProduct = kRisicoProduct;
    QTemporaryDir fHDNMap;
    std::array<QString, 3> fVorig;
    TPIDDataT *fTP = nullptr;
    TPIDDataT *fLevenTP = nullptr;
    // The adviser's answer when a send asks her name as contact person.
    std::unique_ptr<hdn_walk::ContactpersoonAntwoordT> fContactpersoon;

    QString schermafdruk(const char *aAchtervoegsel) const
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        return file.isEmpty() ? QString()
                              : QString(file).replace(QStringLiteral(".png"), QString::fromLatin1(aAchtervoegsel));
    }
};

TEST_F(ProgramHDNLevenExport, RisicoBerichtInDeOutMapEnDeElementsExport)
{
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(
        EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder());
    ASSERT_NO_FATAL_FAILURE(richtKantoorIn());
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    HDNverzendenViewPlaneT &p = verzenden->Plane();
    EXPECT_TRUE(verzenden->HeeftLosseRisicoAanvraag());
    auto *leven = qobject_cast<QAbstractButton *>(p.Form().control(QStringLiteral("btnHDNLevenAanmaken")));
    ASSERT_NE(leven, nullptr);
    ASSERT_TRUE(leven->isVisible());
    ASSERT_TRUE(leven->isEnabled());
    EXPECT_EQ(leven->text(), QStringLiteral("Aanmaken HDN Leven/Risico bericht"));

    dialogs.clear();
    leven->click();
    NewDossierDataT &dossier = *wizard->GetDossierData();
    RisicoVerzekeringDataT &risico = dossier.getHypotheekBerekening()->HypotheekConstructie.getObject().RisicoVerzekering.getObject();
    const QStringList uit = QDir(HDNClientOutMap(fHDNMap.path())).entryList({QStringLiteral("LX*")}, QDir::Files);
    EXPECT_EQ(uit.size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(risico.HDNStatusRisicoVerz.getValue(), 83) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(risico.HDNLXORVaanvraagVersieNr.getValue(), 1);
    // The intermediary's party names the adviser, asked at this send when
    // the office had no name for her.
    EXPECT_LE(fContactpersoon->gevraagd(), 1);
    if (!uit.isEmpty()) {
        QFile lx(QDir(HDNClientOutMap(fHDNMap.path())).filePath(uit.first()));
        ASSERT_TRUE(lx.open(QIODevice::ReadOnly));
        const QByteArray bytes = lx.readAll();
        EXPECT_TRUE(bytes.contains("<AchterNaam>Visser</AchterNaam>")) << bytes.left(3000).toStdString();
        EXPECT_TRUE(bytes.contains("<VoorLetters>A</VoorLetters>"));
        EXPECT_FALSE(bytes.contains("XXX"));
    }
    if (const QString bestand = schermafdruk("-hdn4-leven.png"); !bestand.isEmpty()) {
        p.Form().ScrollBox1()->ensureWidgetVisible(p.Form().control(QStringLiteral("Panel11")));
        EXPECT_TRUE(view.grab().save(bestand));
        // The send group with the button, as it stands after the run.
        EXPECT_TRUE(p.Form().control(QStringLiteral("Panel11"))->grab().save(
            QString(bestand).replace(QStringLiteral(".png"), QStringLiteral("-groep.png"))));
    }

    // The Elements export: its result dialog, as the adviser sees it.
    QTemporaryDir uitvoer;
    ASSERT_TRUE(uitvoer.isValid());
    HDNExportDienstenT exportDiensten;
    exportDiensten.rapportUitvoerMap = [&uitvoer] { return uitvoer.path(); };
    exportDiensten.toolMap = [](HDNToolMapT, const QString &aStandaard) { return aStandaard; };
    verzenden->SetExportDiensten(exportDiensten);
    QString titel;
    const QString dialoogBestand = schermafdruk("-hdn4-elements.png");
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        titel = aForm.windowTitle();
        aForm.show();
        aForm.move(view.mapToGlobal(QPoint(360, 300)));
        QTest::qWait(200);
        if (!dialoogBestand.isEmpty()) {
            EXPECT_TRUE(aForm.grab().save(dialoogBestand));
            // Over the send page, with its caption, where a screen shows one.
            EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
                QString(dialoogBestand).replace(QStringLiteral(".png"), QStringLiteral("-scherm.png"))));
        }
        aForm.accept();
        return int(QDialog::Accepted);
    });
    auto *elements = qobject_cast<QAbstractButton *>(p.Form().control(QStringLiteral("btnNaarElements")));
    ASSERT_NE(elements, nullptr);
    ASSERT_TRUE(elements->isEnabled());
    dialogs.clear();
    elements->click();
    ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("frmDialogElements")})
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(titel == QStringLiteral("Export van het AX-bericht succesvol") ||
                titel == QStringLiteral("Export naar Elements NIET succesvol"))
        << titel.toStdString();
    EXPECT_FALSE(elements->isEnabled());
}

// The shipped AEGON term-life insurance: its LX is placed, and libxml2
// finds it valid against the schema of its definition.
class ProgramHDNLevenExportAegon : public ProgramHDNLevenExport
{
protected:
    ProgramHDNLevenExportAegon() { fProduct = "AEGOVR"; }
};

TEST_F(ProgramHDNLevenExportAegon, HetRisicoBerichtVoorAegonStaatInDeOutMapEnVoldoetAanHetSchema)
{
    // The copy the send keeps in the dossier's folder goes with the test: a
    // later walk's upload would take it for its own.
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(
        EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder());
    ASSERT_NO_FATAL_FAILURE(richtKantoorIn());
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    wizard->View()->resize(1280, 900);
    naarVerzenden();
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr);
    auto *leven = qobject_cast<QAbstractButton *>(verzenden->Plane().Form().control(QStringLiteral("btnHDNLevenAanmaken")));
    ASSERT_NE(leven, nullptr);
    ASSERT_TRUE(leven->isEnabled());
    dialogs.clear();
    leven->click();
    const QDir uitMap(HDNClientOutMap(fHDNMap.path()));
    const QStringList uit = uitMap.entryList({QStringLiteral("LX*")}, QDir::Files);
    ASSERT_EQ(uit.size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    RisicoVerzekeringDataT &risico =
        wizard->GetDossierData()->getHypotheekBerekening()->HypotheekConstructie.getObject().RisicoVerzekering.getObject();
    EXPECT_EQ(risico.HDNStatusRisicoVerz.getValue(), 83);
    QFile bericht(uitMap.filePath(uit.first()));
    ASSERT_TRUE(bericht.open(QIODevice::ReadOnly));
    const QByteArray bytes = bericht.readAll();
    EXPECT_TRUE(bytes.contains("<OntvangerCode>AEL01</OntvangerCode>")) << bytes.left(1500).toStdString();
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    const HDNSchemaT schema = HDNSchemaVoorBestand(hdn->DefinitieBestand());
    ASSERT_FALSE(schema.xsd.isEmpty()) << schema.fout.toStdString();
    const QStringList fouten = hdn_schema::fouten(schema.xsd, bytes);
    EXPECT_TRUE(fouten.isEmpty()) << fouten.join(QLatin1Char('\n')).toStdString();
}

} // namespace program_hdn_leven_export
