// The send page's exports: the file name, the four administration programs
// with their folders and result dialog, a copy that fails, the lender
// numbers, the back-office tool, and CRM ToDo against the demonstration
// advice portal.

#include "pages/hdn/HDNVerzendenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/hdn/DialogElements.h"
#include "tests/hdn/exchange/AdviesPortaalStandin.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hdn_export_test {

class ExportHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override { ++wacht; }
    void EndWait() override { --wacht; }
    QStringList meldingen;
    int wacht = 0;
};

HDNArrangementT exportGeldverstrekker(const char *aCode, bool aStater)
{
    HDNArrangementT a;
    a.geldverstrekkerId = 60;
    a.geldverstrekkerNaam = QStringLiteral("Geldgever 60");
    a.heeftMaatschappij = true;
    a.maatspCode = QString::fromLatin1(aCode);
    a.maatschappijNaam = a.geldverstrekkerNaam;
    a.isStater = aStater;
    return a;
}

class HDNVerzendenExport : public ::testing::Test
{
protected:
    HDNVerzendenExport()
        : klok(MakeDate(16, 12, 2026) + 0.5), geregistreerd((registerDossierModelClasses(), true)), pagina(diensten())
    {
        pagina.SetHost(&host);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        dossier.initAdvies(item);
        dossier.setHuidigeBerekening(&item);
        dossier.HypotheekId.setValue(QStringLiteral("H-77"));
        item.ArrangementId.setValue(QStringLiteral("ARR"));
        client().Achternaam.setValue(QStringLiteral("de Vries/Jansen"));
        kantoor.tpNummer = [](const QString &) { return QStringLiteral("TP-1"); };
        kantoor.shsNummer = QStringLiteral("SHS-1");
        kantoor.afmNummer = QStringLiteral("12345678");
        pagina.SetExportDiensten(exportDiensten());
        pagina.Enter(&hdn().HDN, &dossier, true, &hdn().HDNMX, nullptr, nullptr);
        pagina.Activate();
    }

    HDNVerzendDienstenT diensten()
    {
        HDNVerzendDienstenT d;
        d.kantoor = [this] { return kantoor; };
        d.arrangement = [this](const QString &) { return arrangement; };
        d.checkVerzending = [] { return true; };
        d.viaFTP = [](int) { return false; };
        d.checkSettings = [](bool) { return true; };
        d.hoofdkantoren = [] { return QList<HDNHoofdkantoorKeuzeT>{}; };
        d.prepareMessage = [this](const HDNBerichtOptiesT &o, QStringList &) {
            opties << o;
            return true;
        };
        d.opslaan = [] { return true; };
        return d;
    }

    HDNExportDienstenT exportDiensten()
    {
        HDNExportDienstenT d;
        d.rapportUitvoerMap = [this] { return pad(QStringLiteral("uitvoer")); };
        // The setting: empty until the default is stored.
        d.toolMap = [this](HDNToolMapT aMap, const QString &aStandaard) {
            QString &waarde = instellingen[int(aMap)];
            if (waarde.isEmpty())
                waarde = aStandaard;
            return waarde;
        };
        d.schrijf = [this](const HDNExportOpdrachtT &o, QString &) {
            opdrachten << o;
            if (!schrijftBestand || o.route == HDNExportRouteT::BackOffice)
                return;
            QFile f(o.doelBestand);
            if (f.open(QIODevice::WriteOnly))
                f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AX/>\n");
        };
        d.toonResultaat = [this](const HDNExportResultaatT &r) { resultaten << r; };
        return d;
    }

    QString pad(const QString &aRelatief) const { return QDir(map.path()).filePath(aRelatief); }
    PersoonsGegevensFieldT &client()
    {
        return dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject().ClientGegevens;
    }
    HypotheekBerekeningItemDataT &berekening() { return *dossier.getHypotheekBerekening(); }
    StatusHDNDataT &hdn() { return dossier.Status.getObject().statusHDN.getObject(); }
    HDNverzendenViewPlaneT &p() { return pagina.Plane(); }
    void druk(ActionControlAdapterT *aKnop)
    {
        host.meldingen.clear();
        aKnop->OnClick(aKnop);
    }

    ScopedClockOverrideT klok;
    ScriptedDialogServiceT dialogs;
    bool geregistreerd;
    QTemporaryDir map;
    NewDossierDataT dossier;
    HDNKantoorGegevensT kantoor;
    std::optional<HDNArrangementT> arrangement = exportGeldverstrekker("DL", false);
    QHash<int, QString> instellingen;
    bool schrijftBestand = true;
    QList<HDNBerichtOptiesT> opties;
    QList<HDNExportOpdrachtT> opdrachten;
    QList<HDNExportResultaatT> resultaten;
    ExportHostT host;
    HDNVerzendenPageControllerT pagina;
};

TEST(HDNExportBestandsnaam, ZonderTekensDieEenBestandsnaamNietDraagt)
{
    const double moment = MakeDate(16, 12, 2026) + 0.5 + 7.0 / 86400.0;
    const struct
    {
        const char *achternaam;
        const char *naam;
    } gevallen[] = {
        {"de Vries/Jansen", "de VriesJansen_2026-12-16 12-00-07.xml"},
        {"a\\b:c*d?e\"f<g>h|i", "abcdefghi_2026-12-16 12-00-07.xml"},
        {"Özdemir", "Özdemir_2026-12-16 12-00-07.xml"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(HDNExportBestandsnaam(QString::fromUtf8(g.achternaam), moment), QString::fromUtf8(g.naam));
}

TEST(HDNCRMAntwoord, AlleenEenXMLBerichtMetOKBevestigt)
{
    const struct
    {
        const char *antwoord;
        bool bevestigd;
    } gevallen[] = {
        {"<?xml version=\"1.0\"?><Antwoord><message>OK</message></Antwoord>", true},
        // Taken for XML, but no document can be read from it.
        {"<?XML version=\"1.0\"?><Antwoord><message>OK</message></Antwoord>", false},
        {"<?xml version=\"1.0\"?><Antwoord><message>Geen xml</message></Antwoord>", false},
        {"<?xml version=\"1.0\"?><Antwoord><fout>OK</fout></Antwoord>", false},
        {"Ontvangen", false},
        {"", false},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(HDNCRMAntwoordBevestigd(QString::fromUtf8(g.antwoord)), g.bevestigd) << g.antwoord;
}

// An Elements folder the settings do not name yet: the default is stored
// and the file is copied there; the dialog names the file.
TEST_F(HDNVerzendenExport, ElementsNaarDeStandaardMap)
{
    ASSERT_TRUE(bool(p().Kanaal(HDNKanaalT::Elements).knop->OnClick));
    EXPECT_TRUE(p().Kanaal(HDNKanaalT::Elements).knop->GetEnabled());
    druk(p().Kanaal(HDNKanaalT::Elements).knop);
    const QString naam = QStringLiteral("de VriesJansen_2026-12-16 12-00-00.xml");
    const QString standaard = pad(QStringLiteral("uitvoer/Elements"));
    EXPECT_EQ(instellingen.value(int(HDNToolMapT::Elements)), standaard);
    EXPECT_TRUE(QFile::exists(QDir(standaard).filePath(naam)));
    ASSERT_EQ(opdrachten.size(), 1);
    EXPECT_EQ(opdrachten[0].route, HDNExportRouteT::Bestand);
    EXPECT_EQ(opdrachten[0].doelBestand, pad(QStringLiteral("uitvoer/H-77/")) + naam);
    ASSERT_EQ(opties.size(), 1);
    EXPECT_TRUE(opties[0].aToolExport);
    EXPECT_EQ(opties[0].BerichtSoort(), QStringLiteral("AX"));
    ASSERT_EQ(resultaten.size(), 1);
    EXPECT_TRUE(resultaten[0].gelukt);
    EXPECT_EQ(resultaten[0].caption, QStringLiteral("Export van het AX-bericht succesvol"));
    // The dialog as the adviser reads it.
    TfrmDialogElements dialoog;
    dialoog.Vul(resultaten[0]);
    EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Export van het AX-bericht succesvol"));
    EXPECT_EQ(dialoog.lblBestandsnaam()->text(), QStringLiteral("De naam van het bestand is: ") + naam);
    EXPECT_EQ(berekening().getScenariosVervolg().HDNAXAanvraagVersieNr.getValue(), 1);
    EXPECT_DOUBLE_EQ(berekening().HOVerzendDatum.getValue(), MakeDate(16, 12, 2026) + 0.5);
    EXPECT_FALSE(p().Kanaal(HDNKanaalT::Elements).knop->GetEnabled());
    EXPECT_TRUE(p().Doorgaan->GetValue());
    EXPECT_EQ(host.wacht, 0);
    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join(QLatin1Char('|')).toStdString();
    // Shown again, the button can be pressed again.
    pagina.Activate();
    EXPECT_TRUE(p().Kanaal(HDNKanaalT::Elements).knop->GetEnabled());
}

// A folder the settings name gets the copy; the default folder is made too.
TEST_F(HDNVerzendenExport, OnlineProNaarDeIngesteldeMap)
{
    instellingen[int(HDNToolMapT::ExportXML)] = pad(QStringLiteral("eigen/OnlinePro"));
    druk(p().Kanaal(HDNKanaalT::OnlinePro).knop);
    EXPECT_TRUE(QDir(pad(QStringLiteral("uitvoer/OnlinePro"))).exists());
    EXPECT_EQ(QDir(pad(QStringLiteral("eigen/OnlinePro"))).entryList(QDir::Files).size(), 1);
    ASSERT_EQ(resultaten.size(), 1);
    EXPECT_TRUE(resultaten[0].gelukt);
}

// Mended: a copy that cannot be placed is told with the folder, and no
// success dialog follows.
TEST_F(HDNVerzendenExport, KopieDieMisluktGeeftGeenSuccesDialoog)
{
    const QString toolMap = pad(QStringLiteral("uitvoer/Assistent"));
    const QString naam = QStringLiteral("de VriesJansen_2026-12-16 12-00-00.xml");
    // A folder stands where the file should go.
    ASSERT_TRUE(QDir().mkpath(QDir(toolMap).filePath(naam)));
    druk(p().Kanaal(HDNKanaalT::Assistent).knop);
    EXPECT_TRUE(resultaten.isEmpty());
    EXPECT_EQ(host.meldingen, QStringList{HDNExportTeksten::KopieMislukt(naam, toolMap)});
    EXPECT_TRUE(p().Doorgaan->GetValue());
}

// Mended: an earlier file of the same name in the tool's folder was removed
// before the copy, so a copy that then failed left neither. The copy now
// takes the name only once whole, and an earlier file goes only on a yes.
TEST(HDNKopieNaarToolMap, EenEerderBestandGaatAlleenWegNaEenJaEnEenVolledigeKopie)
{
    const struct
    {
        const char *geval;
        bool eerder;      // the tool's folder holds an earlier file of the name
        bool bron;        // the export's file can be read
        bool ja;          // the adviser's answer when asked
        HDNKopieT uitkomst;
        const char *inhoud; // the folder's file afterwards (none: no file)
    } gevallen[] = {
        {"a new name", false, true, false, HDNKopieT::Gekopieerd, "nieuw"},
        {"an earlier file, yes", true, true, true, HDNKopieT::Gekopieerd, "nieuw"},
        {"an earlier file, no", true, true, false, HDNKopieT::Bewaard, "eerder"},
        {"an earlier file, yes, the copy fails", true, false, true, HDNKopieT::Mislukt, "eerder"},
        {"a new name, the copy fails", false, false, true, HDNKopieT::Mislukt, nullptr},
    };
    const QString naam = QStringLiteral("Jansen_2026-12-16 12-00-00.xml");
    for (const auto &g : gevallen) {
        QTemporaryDir werk;
        const QString tool = QDir(werk.path()).filePath(QStringLiteral("Elements"));
        const QString bestand = QDir(werk.path()).filePath(naam);
        ASSERT_TRUE(QDir().mkpath(tool));
        const auto schrijf = [](const QString &aPad, const char *anInhoud) {
            QFile f(aPad);
            return f.open(QIODevice::WriteOnly) && f.write(anInhoud) == qint64(qstrlen(anInhoud));
        };
        if (g.bron) {
            ASSERT_TRUE(schrijf(bestand, "nieuw"));
        }
        if (g.eerder) {
            ASSERT_TRUE(schrijf(QDir(tool).filePath(naam), "eerder"));
        }
        QStringList vragen;
        HDNExportDienstenT d;
        d.vraag = [&](const QString &aVraag) {
            vragen << aVraag;
            return g.ja;
        };
        d = d.metStandaarden();

        EXPECT_EQ(d.kopieer(bestand, tool), g.uitkomst) << g.geval;
        EXPECT_EQ(vragen, g.eerder ? QStringList{HDNExportTeksten::VervangVraag(naam, tool)} : QStringList{})
            << g.geval;
        // Nothing half-written is left beside it.
        const QStringList inMap = QDir(tool).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(inMap, g.inhoud ? QStringList{naam} : QStringList{}) << g.geval << inMap.join(u'|').toStdString();
        if (g.inhoud) {
            QFile f(QDir(tool).filePath(naam));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << g.geval;
            EXPECT_EQ(f.readAll(), QByteArray(g.inhoud)) << g.geval;
        }
    }
    EXPECT_EQ(HDNExportTeksten::VervangVraag(naam, QStringLiteral("/x/Elements")),
              QStringLiteral("In de map /x/Elements staat al een bestand Jansen_2026-12-16 12-00-00.xml, van een "
                             "eerdere export.\rWilt u dat bestand vervangen door deze export?"));
}

// The send page with an earlier file of the name in the tool's folder: kept
// on a no (said so, no success dialog), replaced on a yes.
TEST_F(HDNVerzendenExport, EenEerderBestandInDeToolMapWordtAlleenNaEenJaVervangen)
{
    const QString toolMap = pad(QStringLiteral("uitvoer/Elements"));
    const QString naam = QStringLiteral("de VriesJansen_2026-12-16 12-00-00.xml");
    const QString doel = QDir(toolMap).filePath(naam);
    ASSERT_TRUE(QDir().mkpath(toolMap));
    {
        QFile eerder(doel);
        ASSERT_TRUE(eerder.open(QIODevice::WriteOnly));
        eerder.write("<eerder/>");
    }
    const auto inhoud = [&] {
        QFile f(doel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    dialogs.addAnswer(IDNO);
    druk(p().Kanaal(HDNKanaalT::Elements).knop);
    EXPECT_EQ(dialogs.texts(), QStringList{HDNExportTeksten::VervangVraag(naam, toolMap)});
    EXPECT_EQ(host.meldingen, QStringList{HDNExportTeksten::NietVervangen(naam, toolMap)});
    EXPECT_TRUE(resultaten.isEmpty());
    EXPECT_EQ(inhoud(), QByteArray("<eerder/>"));

    pagina.Activate();
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    druk(p().Kanaal(HDNKanaalT::Elements).knop);
    EXPECT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(resultaten.size(), 1);
    EXPECT_TRUE(resultaten[0].gelukt);
    EXPECT_TRUE(inhoud().contains("<AX/>")) << inhoud().toStdString();
    EXPECT_EQ(QDir(toolMap).entryList(QDir::Files | QDir::Hidden), QStringList{naam});
}

// No file written: each tool's own failure caption, without a file name.
TEST_F(HDNVerzendenExport, ZonderBestandDeMislukteExportVanElkeTool)
{
    schrijftBestand = false;
    const std::pair<HDNKanaalT, const char *> tools[] = {
        {HDNKanaalT::Elements, "Export naar Elements NIET succesvol"},
        {HDNKanaalT::Assistent, "Export naar Assistent NIET succesvol"},
        {HDNKanaalT::OnlinePro, "Export naar OnlinePro NIET succesvol"},
        {HDNKanaalT::AssuPro, "Export naar AssuPro NIET succesvol"},
    };
    for (const auto &[kanaal, caption] : tools) {
        resultaten.clear();
        druk(p().Kanaal(kanaal).knop);
        ASSERT_EQ(resultaten.size(), 1) << caption;
        EXPECT_FALSE(resultaten[0].gelukt);
        EXPECT_EQ(resultaten[0].caption, QString::fromLatin1(caption));
        EXPECT_EQ(resultaten[0].regel1, QStringLiteral("Het validatiebestand van deze aanvraag is aangemaakt en in de "
                                                       "HDN map gezet behorende bij deze aanvraag"));
        TfrmDialogElements dialoog;
        dialoog.Vul(resultaten[0]);
        EXPECT_TRUE(dialoog.lblBestandsnaam()->isHidden());
    }
    EXPECT_TRUE(instellingen.isEmpty()) << "no folder is looked up without a file";
}

TEST_F(HDNVerzendenExport, DeNummersVanDeGeldverstrekker)
{
    // The refusal says what the number is and where it is typed.
    const QString shs = QStringLiteral("In kantoorinstellingen is bij deze geldverstrekker, Geldgever 60 ,geen "
                                       "SHS-nummer ingevuld.\rHet SHS-nummer is het nummer waaronder Stater uw kantoor "
                                       "kent. Vul het in onder Instellingen → Kantoor, tabblad \"Communicatie\", groep "
                                       "\"Stater\", veld \"SHS nummer\".\rDe aanvraag kan hierdoor niet worden "
                                       "aangemaakt.\rVul het SHS-nummer in, u hoeft deze hypotheekberekening hiervoor "
                                       "niet af te sluiten.");
    kantoor.shsNummer.clear();
    // Stater's own "FH" needs no SHS number.
    arrangement = exportGeldverstrekker("FH", true);
    druk(p().Kanaal(HDNKanaalT::Elements).knop);
    EXPECT_FALSE(host.meldingen.contains(shs));
    EXPECT_EQ(opdrachten.size(), 1);
    // Another Stater lender does.
    arrangement = exportGeldverstrekker("SN", true);
    pagina.Activate();
    druk(p().Kanaal(HDNKanaalT::Elements).knop);
    EXPECT_EQ(host.meldingen, QStringList{shs});
    EXPECT_EQ(opdrachten.size(), 1) << "nothing written";
    // A lender outside Stater needs the intermediary number.
    arrangement = exportGeldverstrekker("DL", false);
    kantoor.tpNummer = [](const QString &) { return QString(); };
    druk(p().Backoffice);
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_TRUE(host.meldingen[0].contains(QStringLiteral("Geldgever 60 ,geen TP-nummer ingevuld.")));
    EXPECT_TRUE(host.meldingen[0].contains(QStringLiteral("groep \"TP-nummer\": maatschappij \"Geldgever 60\", veld "
                                                          "\"TP nummer Hypotheken\".")))
        << host.meldingen[0].toStdString();
    EXPECT_EQ(opdrachten.size(), 1);
    EXPECT_TRUE(p().Doorgaan->GetValue());
}

// The back-office tool: the mid-office status goes from 0 to 1 and the
// application's version stays.
TEST_F(HDNVerzendenExport, NaarDeBackOfficeTool)
{
    EXPECT_EQ(p().Backoffice->GetCaption(), QStringLiteral("naar Ostrik"));
    dossier.MidOfficeStatus.setValue(1);
    berekening().getScenariosVervolg().HDNAXAanvraagVersieNr.setValue(3);
    int statusBijSchrijven = -1;
    HDNExportDienstenT d = exportDiensten();
    d.schrijf = [this, &statusBijSchrijven](const HDNExportOpdrachtT &o, QString &) {
        opdrachten << o;
        statusBijSchrijven = dossier.MidOfficeStatus.getValue();
    };
    pagina.SetExportDiensten(d);
    druk(p().Backoffice);
    ASSERT_EQ(opdrachten.size(), 1);
    EXPECT_EQ(opdrachten[0].route, HDNExportRouteT::BackOffice);
    EXPECT_EQ(statusBijSchrijven, 0);
    EXPECT_EQ(dossier.MidOfficeStatus.getValue(), 1);
    EXPECT_EQ(berekening().getScenariosVervolg().HDNAXAanvraagVersieNr.getValue(), 3);
    EXPECT_TRUE(opties.value(0).aToolExport);
}

class HDNVerzendenCRM : public HDNVerzendenExport
{
protected:
    void metPortaal(const adviesportaaltest::PortaalStandinT &aPortaal)
    {
        HDNExportDienstenT d = exportDiensten();
        d.crmUpload = [&aPortaal](const QString &aXml, QString &anAntwoord) {
            return CallAdviesPortaalHDN(false, aXml, anAntwoord, aPortaal.instellingen());
        };
        pagina.SetExportDiensten(d);
        berekening().HDNgevalideerd.setValue(true);
    }
};

TEST_F(HDNVerzendenCRM, BevestigdDoorHetPortaal)
{
    adviesportaaltest::PortaalStandinT portaal;
    metPortaal(portaal);
    druk(p().Kanaal(HDNKanaalT::ToDo).knop);
    EXPECT_EQ(host.meldingen, QStringList{HDNExportTeksten::kCRMGelukt});
    ASSERT_EQ(opdrachten.size(), 1);
    EXPECT_EQ(opdrachten[0].route, HDNExportRouteT::CRMToDo);
    EXPECT_EQ(QFileInfo(opdrachten[0].doelBestand).dir().path(), pad(QStringLiteral("uitvoer/H-77/CRMToDo")));
    EXPECT_TRUE(opties.value(0).aCRMToDo);
    ASSERT_EQ(portaal.verzoeken().size(), 1);
    EXPECT_TRUE(portaal.verzoeken()[0].contains("action=import"));
}

// Mended: a reply that is no XML is no confirmation.
TEST_F(HDNVerzendenCRM, EenAntwoordInGewoneTekstIsMislukt)
{
    adviesportaaltest::PortaalStandinT portaal(QStringLiteral("tekst"));
    metPortaal(portaal);
    druk(p().Kanaal(HDNKanaalT::ToDo).knop);
    EXPECT_EQ(host.meldingen, QStringList{HDNExportTeksten::kCRMMislukt});
    EXPECT_EQ(portaal.verzoeken().size(), 1);
}

TEST_F(HDNVerzendenCRM, ZonderAFMNummerGaatErNietsUit)
{
    adviesportaaltest::PortaalStandinT portaal;
    metPortaal(portaal);
    kantoor.afmNummer.clear();
    druk(p().Kanaal(HDNKanaalT::ToDo).knop);
    EXPECT_EQ(host.meldingen, QStringList{HDNExportTeksten::kGeenAFM});
    EXPECT_TRUE(opdrachten.isEmpty());
    EXPECT_TRUE(portaal.verzoeken().isEmpty());
    // Not run through with HDN validation: told to, nothing sent.
    kantoor.afmNummer = QStringLiteral("12345678");
    berekening().HDNgevalideerd.setValue(false);
    druk(p().Kanaal(HDNKanaalT::ToDo).knop);
    EXPECT_EQ(host.meldingen, QStringList{HDNExportTeksten::kCRMNietGevalideerd});
    EXPECT_TRUE(portaal.verzoeken().isEmpty());
    EXPECT_TRUE(p().Doorgaan->GetValue());
}

} // namespace hdn_export_test
