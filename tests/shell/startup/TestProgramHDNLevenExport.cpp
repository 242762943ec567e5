// The send page's life application and Elements export in the running
// program: a new-build dossier whose construction holds a term-life
// insurance of the shipped product database marked for an HDN risk
// application. On page HDN.4 "Aanmaken HDN Leven/Risico bericht" places the
// LX in the HDN client's out folder and marks the insurance "Risico
// aanvraag klaargezet" (83); "Exporteer" for Elements then shows its result
// dialog.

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

#include "tests/shell/startup/HDNPaginasWalk.h"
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
        risico.Product.setValue(QString::fromLatin1(kRisicoProduct));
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

    QString schermafdruk(const char *aAchtervoegsel) const
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        return file.isEmpty() ? QString()
                              : QString(file).replace(QStringLiteral(".png"), QString::fromLatin1(aAchtervoegsel));
    }
};

TEST_F(ProgramHDNLevenExport, RisicoBerichtInDeOutMapEnDeElementsExport)
{
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    QTemporaryDir hdnMap;
    ASSERT_TRUE(hdnMap.isValid());
    QDir().mkpath(QDir(hdnMap.path()).filePath(QStringLiteral("outdir")));
    QDir().mkpath(QDir(hdnMap.path()).filePath(QStringLiteral("indir")));
    // The HDN client's installation, which the validation reads.
    QDir().mkpath(QDir(hdnMap.path()).filePath(QStringLiteral("etc")));
    {
        QFile prm(QDir(hdnMap.path()).filePath(QStringLiteral("etc/hdn.prm")));
        ASSERT_TRUE(prm.open(QIODevice::WriteOnly));
        prm.write("Versie=3\r\nInstallDir=" + hdnMap.path().toUtf8() + "/\r\n");
    }
    const QString vorigeMap = kantoor->HDNLiteMap.getValue();
    const QString vorigeIndir = kantoor->HDNIndirMap.getValue();
    const QString vorigNummer = kantoor->HDNnummer.getValue();
    kantoor->HDNnummer.setValue(QStringLiteral("123456"));
    kantoor->HDNLiteMap.setValue(hdnMap.path());
    kantoor->HDNIndirMap.setValue(hdnMap.path());
    kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
    kantoor->AFMNummer.setValue(QStringLiteral("12000345"));
    kantoor->postcode.setValue(QStringLiteral("1315 AB"));
    kantoor->huisnummer.setValue(QStringLiteral("12"));
    kantoor->plaatsnaam.setValue(QStringLiteral("Almere"));
    // The office's numbers: at the lender, and its life number at the insurer.
    const std::optional<HDNVerzekeringModuleT> module =
        HDNLevenDienstenT{}.metStandaarden().module(QString::fromLatin1(kRisicoProduct));
    ASSERT_TRUE(module.has_value()) << "the shipped product database has the term-life module";
    const std::optional<HDNArrangementT> arrangement =
        HDNVerzendDienstenT{}.metStandaarden().arrangement(QStringLiteral("KL"));
    ASSERT_TRUE(arrangement.has_value());
    TPIDDataT &tp = kantoor->TPIDs.addNew();
    tp.mijdid.setValue(arrangement->geldverstrekkerNaam);
    tp.tpnummer.setValue(QStringLiteral("TP-4711"));
    TPIDDataT &levenTP = kantoor->TPIDs.addNew();
    levenTP.mijdid.setValue(HDNLevenTPNaam(module->maatschappijNaam));
    levenTP.tpnummerverzekeraar.setValue(QStringLiteral("LV-815"));
    const auto herstel = qScopeGuard([&] {
        kantoor->HDNLiteMap.setValue(vorigeMap);
        kantoor->HDNIndirMap.setValue(vorigeIndir);
        kantoor->HDNnummer.setValue(vorigNummer);
        kantoor->TPIDs.remove(&levenTP);
        kantoor->TPIDs.remove(&tp);
    });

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
    const QStringList uit = QDir(HDNClientOutMap(hdnMap.path())).entryList({QStringLiteral("LX*")}, QDir::Files);
    EXPECT_EQ(uit.size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(risico.HDNStatusRisicoVerz.getValue(), 83) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(risico.HDNLXORVaanvraagVersieNr.getValue(), 1);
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

} // namespace program_hdn_leven_export
