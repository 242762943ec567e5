// The HDN send page HDN.4 with scripted services: leaving the page, the
// panels in and out of validated mode, the head-office list, the REAAL
// extranet group, and the creation of the mortgage application with its
// checks, questions and a writer that fails.

#include "tests/support/StandinDienst.h"
#include "products/constants/Constanten.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "pages/hdn/HDNVerzendControle.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "exchange/investmentplatform/CommTotalGiro.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/databases/DemonstratieKantoor.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "tests/products/ProductDbTestSupport.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>

#include <QTimer>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace HDNVerzendTeksten;

class MeldingenHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override { ++wacht; }
    void EndWait() override { --wacht; }
    QStringList meldingen;
    int wacht = 0;
};

// What the scripted services were asked and answer.
struct ScriptT
{
    std::optional<HDNArrangementT> arrangement;
    HDNKantoorGegevensT kantoor;
    QList<HDNHoofdkantoorKeuzeT> hoofdkantoren;
    bool schrijftGoed = true;
    int voorbereid = 0;
    int geschreven = 0;
    int opgeslagen = 0;
    QList<int> tabs;
    QUrl vierlanderAdres;
    // The values the dossier held when the writer was called.
    int statusBijSchrijven = -1;
    // What the preparation finds: blocking findings and warnings.
    QStringList blokkerend;
    QStringList waarschuwingen;
    // The application number the AX was prepared with.
    const DataStringFieldT *aanvraagVolgNr = nullptr;
};

HDNArrangementT geldverstrekker(int anId, const char *aCode, bool aStater = false)
{
    HDNArrangementT a;
    a.geldverstrekkerId = anId;
    a.geldverstrekkerNaam = QStringLiteral("Geldgever %1").arg(anId);
    a.eigenNaam = QStringLiteral("Eigen %1").arg(anId);
    a.heeftMaatschappij = true;
    a.maatspCode = QString::fromLatin1(aCode);
    a.maatschappijNaam = a.geldverstrekkerNaam;
    a.isStater = aStater;
    return a;
}

class HDNVerzendenPagina : public ::testing::Test
{
protected:
    HDNVerzendenPagina()
        : klok(MakeDate(16, 12, 2026) + 0.5), geregistreerd((registerDossierModelClasses(), true)), pagina(diensten())
    {
        pagina.SetHost(&host);
        // The dossier's calculation (not the wizard's scratch advice).
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        dossier.initAdvies(item);
        dossier.setHuidigeBerekening(&item);
        script.arrangement = geldverstrekker(50, "DL");
        script.kantoor.shsNummer = QStringLiteral("12345");
        script.kantoor.tpNummer = [](const QString &aNaam) {
            return aNaam.startsWith(QLatin1String("Eigen")) ? QStringLiteral("1500") : QStringLiteral("TP-9");
        };
        script.kantoor.inkoopCombinaties = {{QStringLiteral("DAK Hypotheken"), true},
                                            {QStringLiteral("Leeg"), false},
                                            {QStringLiteral("Welke Financiele Diensten"), true}};
        berekening().ArrangementId.setValue(QStringLiteral("DLARR"));
    }

    HDNVerzendDienstenT diensten()
    {
        HDNVerzendDienstenT d;
        d.kantoor = [this] { return script.kantoor; };
        d.arrangement = [this](const QString &) { return script.arrangement; };
        d.viaFunder = [](int) { return true; };
        d.checkVerzending = [] { return true; };
        d.viaFTP = [](int) { return false; };
        d.checkSettings = [](bool) { return true; };
        d.tpBereik = [] { return std::pair<int, int>{1000, 2000}; };
        d.isWelkeFD = [](int anId) { return anId == 900; };
        d.isDAK = [](int anId) { return anId == 901; };
        d.prepareMessage = [this](const HDNBerichtOptiesT &o, QStringList &someBevindingen) {
            ++script.voorbereid;
            someBevindingen = script.blokkerend;
            script.aanvraagVolgNr = o.anAanvraagVolgNr;
            EXPECT_EQ(o.aDossier, &dossier);
            EXPECT_EQ(o.BerichtSoort(), QStringLiteral("AX"));
            EXPECT_EQ(o.aTaxateurNummer, QStringLiteral("0"));
            EXPECT_EQ(o.aTaxateurVersie, 70);
            return true;
        };
        d.schrijf = [this](const HDNSchrijfOpdrachtT &o, QString &aFout) {
            ++script.geschreven;
            script.statusBijSchrijven = vervolg().AXHDNStatus.getValue();
            EXPECT_EQ(o.dossier, &dossier);
            if (!script.schrijftGoed)
                aFout = QStringLiteral("schijf vol");
            return script.schrijftGoed;
        };
        d.waarschuwingen = [this] { return script.waarschuwingen; };
        d.opslaan = [this] {
            ++script.opgeslagen;
            return true;
        };
        d.hoofdkantoren = [this] { return script.hoofdkantoren; };
        d.naarTab = [this](int aTab) { script.tabs << aTab; };
        d.vierlanderAdres = [this] { return script.vierlanderAdres; };
        return d;
    }

    HypotheekBerekeningItemDataT &berekening() { return *dossier.getHypotheekBerekening(); }
    HypotheekBerekeningVervolgItemDataT &vervolg() { return berekening().getScenariosVervolg(); }
    StatusHDNDataT &hdn() { return dossier.Status.getObject().statusHDN.getObject(); }
    HuidigeSituatieDataT &hs() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    HDNverzendenViewPlaneT &p() { return pagina.Plane(); }

    void open(bool aGevalideerd = true)
    {
        pagina.Enter(&hdn().HDN, &dossier, aGevalideerd, &hdn().HDNMX, nullptr, nullptr);
        pagina.Activate();
        host.meldingen.clear();
        dialogs.clear();
    }
    void maak()
    {
        host.meldingen.clear();
        dialogs.clear();
        pagina.SendHDNAanvraag();
    }
    bool aangemaakt() const { return script.geschreven > 0; }

    ScopedClockOverrideT klok;
    ScriptedDialogServiceT dialogs;
    // The calculation's classes, for the dossier's list of calculations.
    bool geregistreerd;
    NewDossierDataT dossier;
    ScriptT script;
    MeldingenHostT host;
    HDNVerzendenPageControllerT pagina;
};

// --- leaving ------------------------------------------------------------------------

TEST_F(HDNVerzendenPagina, ZonderValidatieVrijWeg)
{
    open(false);
    EXPECT_TRUE(p().Verzenden->GetVisible());
    EXPECT_FALSE(p().HDNAanmaken->GetVisible());
    EXPECT_FALSE(p().HDNLevenAanmaken->GetVisible());
    EXPECT_FALSE(p().TotalGiro->GetVisible());
    EXPECT_FALSE(p().Backoffice->GetVisible());
    EXPECT_TRUE(p().NoSend->GetVisible());
    EXPECT_EQ(p().NoSend->GetCaption(), QStringLiteral("Verzenden is nu niet mogelijk."));
    EXPECT_FALSE(p().Doorgaan->GetVisible());
    EXPECT_FALSE(p().InkComGroep->GetVisible());
    EXPECT_FALSE(p().Kanaal(HDNKanaalT::DAK).paneel->GetVisible());
    EXPECT_FALSE(p().Kanaal(HDNKanaalT::VUN).paneel->GetVisible());
    EXPECT_TRUE(pagina.Validate());
    EXPECT_TRUE(host.meldingen.isEmpty());
}

TEST_F(HDNVerzendenPagina, GevalideerdEersteKeerGeweigerdEnAangevinkt)
{
    open(true);
    EXPECT_TRUE(p().Doorgaan->GetVisible());
    EXPECT_FALSE(p().Doorgaan->GetValue());
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_EQ(host.meldingen.at(0), kDoorgaan);
    EXPECT_TRUE(p().Doorgaan->GetValue());
    EXPECT_TRUE(pagina.Validate());
    EXPECT_EQ(host.meldingen.size(), 1);
}

// --- panels -------------------------------------------------------------------------

TEST_F(HDNVerzendenPagina, KanalenVanBovenNaarOnder)
{
    auto &onderpand = hs().OnderpandGegevens.getOnderpand().getOnderpandItem();
    onderpand.Bankgarantie.setValue(true);
    onderpand.BankgarantieWaarborg.setValue(true);
    open(true);
    EXPECT_EQ(p().Form().ZichtbarePanelen(),
              (QStringList{"pnlVerzendenVUN", "pnlVerzendenDAK", "pnlAssuPro", "pnlNaarOnlinePro", "pnlNaarAssistent",
                           "pnlNaarElements", "Panel8", "Panel11", "pnlVerzendenNaarHK", "pnlNaarToDo",
                           "pnlNationaleWaarborgBankgarantie"}));
    // The send group with its buttons, the channels with theirs.
    EXPECT_TRUE(p().HDNAanmaken->GetVisible());
    EXPECT_TRUE(p().HDNAanmaken->GetEnabled());
    EXPECT_FALSE(p().NoSend->GetVisible());
    // Every channel's action is bound and can be pressed.
    EXPECT_TRUE(p().TotalGiro->GetEnabled());
    for (HDNKanaalT k : {HDNKanaalT::DAK, HDNKanaalT::WelkeFD, HDNKanaalT::VUN, HDNKanaalT::Hoofdkantoor,
                         HDNKanaalT::NationaleWaarborg})
        EXPECT_TRUE(p().Kanaal(k).knop->GetEnabled()) << int(k);
    EXPECT_TRUE(p().Kanaal(HDNKanaalT::WelkeFD).knop->GetVisible());
    EXPECT_FALSE(p().Kanaal(HDNKanaalT::WelkeFD).onmogelijk->GetVisible());
    // Activating again keeps the order.
    pagina.Activate();
    EXPECT_EQ(p().Form().ZichtbarePanelen().first(), QStringLiteral("pnlVerzendenVUN"));
    EXPECT_EQ(p().Form().ZichtbarePanelen().last(), QStringLiteral("pnlNationaleWaarborgBankgarantie"));
}

TEST_F(HDNVerzendenPagina, ZonderBankgarantieGeenWaarborgPaneel)
{
    open(true);
    EXPECT_FALSE(p().Form().ZichtbarePanelen().contains(QStringLiteral("pnlNationaleWaarborgBankgarantie")));
}

TEST_F(HDNVerzendenPagina, AlVerzondenNaarWelkeFD)
{
    vervolg().VerzondenWelkeFD.setValue(true);
    vervolg().VerzendDatumWelkeFD.setValue(MakeDate(2, 12, 2026));
    open(true);
    const auto &k = p().Kanaal(HDNKanaalT::WelkeFD);
    EXPECT_FALSE(k.knop->GetVisible());
    EXPECT_TRUE(k.verzonden->GetVisible());
    EXPECT_TRUE(k.verzonden->GetCaption().startsWith(QStringLiteral("U heeft deze aanvraag op ")));
    EXPECT_TRUE(k.verzonden->GetCaption().contains(QStringLiteral(" verzonden naar Welke FD. U kunt deze")));
}

class HoofdkantoorPagina : public HDNVerzendenPagina
{
protected:
    QString logo()
    {
        const QString pad = map.filePath(QStringLiteral("hk.png"));
        QImage beeld(20, 10, QImage::Format_RGB32);
        beeld.fill(Qt::blue);
        beeld.save(pad);
        return pad;
    }
    QTemporaryDir map;
};

TEST_F(HoofdkantoorPagina, EenGekozenVoorgeselecteerdMetPlaatje)
{
    script.hoofdkantoren = {{3, QStringLiteral("Noord"), logo(), false}, {4, QStringLiteral("Zuid"), logo(), true}};
    open(true);
    EXPECT_EQ(p().Hoofdkantoren->GetItems(), (QStringList{QString(), QStringLiteral("Zuid")}));
    EXPECT_EQ(p().Hoofdkantoren->GetItemIndex(), 1);
    EXPECT_TRUE(p().HoofdkantoorLogoZichtbaar());
}

TEST_F(HoofdkantoorPagina, GeenGekozenAlleenLeeg)
{
    script.hoofdkantoren = {{3, QStringLiteral("Noord"), logo(), false}};
    open(true);
    EXPECT_EQ(p().Hoofdkantoren->GetItems(), QStringList{QString()});
    EXPECT_FALSE(p().HoofdkantoorLogoZichtbaar());
}

TEST_F(HoofdkantoorPagina, AlVerzondenTekstEnGeenLijst)
{
    script.hoofdkantoren = {{4, QStringLiteral("Zuid"), logo(), true}};
    vervolg().VerzondenNaarHKID.setValue(4);
    vervolg().VerzendDatumHK.setValue(MakeDate(1, 12, 2026));
    open(true);
    const auto &hk = p().Kanaal(HDNKanaalT::Hoofdkantoor);
    EXPECT_TRUE(hk.verzonden->GetCaption().startsWith(QStringLiteral("U heeft deze aanvraag al verstuurd op ")));
    EXPECT_TRUE(hk.verzonden->GetCaption().contains(QStringLiteral(" naar Zuid.\r")));
    EXPECT_FALSE(p().Hoofdkantoren->GetVisible());
    EXPECT_FALSE(hk.knop->GetVisible());
}

TEST_F(HoofdkantoorPagina, PlaatjeDatGeenPlaatjeIs)
{
    const QString pad = map.filePath(QStringLiteral("kapot.png"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("geen plaatje");
    f.close();
    EXPECT_FALSE(p().ShowHoofdkantoorLogo(pad));
    EXPECT_FALSE(p().HoofdkantoorLogoZichtbaar());
    EXPECT_TRUE(p().ShowHoofdkantoorLogo(QString()));
}

TEST_F(HDNVerzendenPagina, REAALExtranetPerGeldverstrekker)
{
    const struct
    {
        int id;
        bool zichtbaar;
    } gevallen[] = {{107, true}, {108, false}, {13, true}, {311, true}};
    for (const auto &g : gevallen) {
        script.arrangement = geldverstrekker(g.id, "XX");
        open(true);
        EXPECT_EQ(p().ExtranetMijnREAALGroep->GetVisible(), g.zichtbaar) << g.id;
        EXPECT_EQ(p().ExtranetMijnREAAL->GetVisible(), g.zichtbaar) << g.id;
    }
}

TEST_F(HDNVerzendenPagina, InkoopcombinatiesAlleenMetWaarde)
{
    berekening().GekozenInkoopCombinatie.setValue(QStringLiteral("Welke Financiele Diensten"));
    open(true);
    EXPECT_EQ(p().InkComBedrijfsNaam->GetItems(),
              (QStringList{QStringLiteral("DAK Hypotheken"), QStringLiteral("Welke Financiele Diensten")}));
    EXPECT_EQ(p().InkComBedrijfsNaam->GetText(), QStringLiteral("Welke Financiele Diensten"));
}

TEST_F(HDNVerzendenPagina, VijfWaardenHeenEnWeer)
{
    open(true);
    p().InkComHDNAanvraag->SetValue(true);
    p().InkComBedrijfsNaam->SetItemIndex(0);
    p().OverruleTPnummer->SetValue(true);
    p().OverruleTPnummerEdit->SetText(QStringLiteral("TP77"));
    p().ExtranetMijnREAAL->SetValue(true);
    pagina.StorePage();
    EXPECT_TRUE(berekening().VerzendenNaarInkoopCombinatievinkje.getValue());
    EXPECT_EQ(berekening().GekozenInkoopCombinatie.getValue(), QStringLiteral("DAK Hypotheken"));
    EXPECT_EQ(vervolg().TussenpersoonNr.getValue(), QStringLiteral("TP77"));
    EXPECT_TRUE(berekening().OverruleTPnummervinkje.getValue());
    EXPECT_TRUE(berekening().ExtranetMijnREAALvinkje.getValue());
    // Unticking the number's box empties and disables its edit.
    p().OverruleTPnummer->SetValue(false);
    p().OverruleTPnummer->DoChange();
    EXPECT_FALSE(p().OverruleTPnummerEdit->GetEnabled());
    EXPECT_TRUE(p().OverruleTPnummerEdit->GetText().isEmpty());
}

TEST(HDNVerzendenPredicaten, HDNMaatschappijCodes)
{
    for (const char *c : {"AE", "NN", "ZL", "FH", "LV"})
        EXPECT_TRUE(HDNVerzendenPageControllerT::IsHDNMaatschappijCode(QLatin1String(c))) << c;
    for (const char *c : {"nn", "XX", "", "N", "NNN", "ZZ"})
        EXPECT_FALSE(HDNVerzendenPageControllerT::IsHDNMaatschappijCode(QLatin1String(c))) << c;
}

// --- creating the application ---------------------------------------------------------

TEST_F(HDNVerzendenPagina, AangemaaktOokBijDossierstatus2)
{
    hdn().HDNStatus.setValue(2);
    vervolg().HDNAXAanvraagVersieNr.setValue(4);
    hdn().HDNMX.getObject().HOVerzenddatumHDNMX.setValue(MakeDate(1, 1, 2026));
    open(true);
    maak();
    EXPECT_TRUE(aangemaakt());
    EXPECT_EQ(script.statusBijSchrijven, 1);
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 1);
    EXPECT_EQ(vervolg().HDNAXAanvraagVersieNr.getValue(), 5);
    EXPECT_DOUBLE_EQ(berekening().HOVerzendDatum.getValue(), MakeDate(16, 12, 2026) + 0.5);
    EXPECT_TRUE(hdn().HDNMX.getObject().HOVerzenddatumHDNMX.isNull());
    EXPECT_GE(script.opgeslagen, 1);
    EXPECT_TRUE(p().Doorgaan->GetValue());
    EXPECT_EQ(host.wacht, 0);
}

// A blocking finding refuses the application with its text and writes
// nothing; a warning is shown and the application is written all the same.
// The AX carries the dossier's key as its application number.
TEST_F(HDNVerzendenPagina, AlleenBlokkerendeBevindingenHoudenDeAanvraagTegen)
{
    const QString teVeel = QStringLiteral("Er zijn 5 \"Hypotheekgever.Werksituatie\", het bericht heeft plaats voor 4.");
    const QString rente = QStringLiteral("De rentevastperiode \"Bouwdepot\" van leningdeel \"OBANN\" heeft geen "
                                         "renteafspraak die in een HDN-aanvraag kan worden verstuurd.");
    struct GevalT
    {
        const char *naam;
        QStringList blokkerend;
        QStringList waarschuwingen;
        bool geschreven;
    };
    const GevalT gevallen[] = {
        {"geen bevindingen", {}, {}, true},
        {"alleen een waarschuwing", {}, {rente}, true},
        {"een blokkerende bevinding", {teVeel}, {}, false},
        {"beide", {teVeel}, {rente}, false},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        vervolg().AXHDNStatus.setValue(0);
        hdn().HDNStatus.setValue(0);
        berekening().HOVerzendDatum.setNull();
        script.geschreven = 0;
        script.blokkerend = g.blokkerend;
        script.waarschuwingen = g.waarschuwingen;
        open(true);
        maak();
        EXPECT_EQ(aangemaakt(), g.geschreven) << host.meldingen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(vervolg().AXHDNStatus.getValue(), g.geschreven ? 1 : 0);
        EXPECT_EQ(script.aanvraagVolgNr, &dossier.HypotheekId);
        const QString getoond = host.meldingen.join(QLatin1Char('|'));
        for (const QString &b : g.blokkerend)
            EXPECT_TRUE(getoond.contains(b)) << getoond.toStdString();
        // A warning is shown when the message goes out; a refused one shows
        // what stops it.
        for (const QString &w : g.waarschuwingen)
            EXPECT_EQ(getoond.contains(w), g.geschreven) << getoond.toStdString();
    }
}

TEST_F(HDNVerzendenPagina, ReedsAangevraagd)
{
    const struct
    {
        int ax;
        int dossierStatus;
    } gevallen[] = {{1, 0}, {5, 2}, {5, 96}};
    for (const auto &g : gevallen) {
        vervolg().AXHDNStatus.setValue(g.ax);
        hdn().HDNStatus.setValue(g.dossierStatus);
        berekening().HOVerzendDatum.setValue(MakeDate(3, 11, 2026));
        open(true);
        maak();
        EXPECT_FALSE(aangemaakt()) << g.ax << " " << g.dossierStatus;
        ASSERT_EQ(dialogs.count(), 1);
        const QString tekst = dialogs.texts().at(0);
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Deze hypotheekberekening is reeds op ") +
                                     DateTimeToText(MakeDate(3, 11, 2026)) + QStringLiteral(" aangevraagd.\r")))
            << tekst.toStdString();
        // What to do: the menu item that readies a changed application, and
        // the button as the page shows it.
        auto *knop = qobject_cast<QAbstractButton *>(p().Form().control(QStringLiteral("btnHDNAanmaken")));
        ASSERT_NE(knop, nullptr);
        for (const QString &naam : {QStringLiteral("menu HDN \"Status naar opnieuw versturen\""),
                                    QLatin1Char('"') + knop->text() + QLatin1Char('"')})
            EXPECT_TRUE(tekst.contains(naam)) << naam.toStdString() << '\n' << tekst.toStdString();
        EXPECT_TRUE(p().Doorgaan->GetValue());
        EXPECT_EQ(host.wacht, 0);
    }
}

// One check of the creation: the lender, the dossier set up for it, and
// what the adviser sees (empty: created).
struct ControleGevalT
{
    const char *naam;
    std::function<void(HDNVerzendenPagina &)> zet;
    HDNArrangementT arrangement;
    QString melding; // a page warning; empty when none
    QString dialoog; // a message box; empty when none
};

class HDNControles : public HDNVerzendenPagina
{
public:
    void toets(const ControleGevalT &g)
    {
        script.arrangement = g.arrangement;
        if (g.zet)
            g.zet(*this);
        open(true);
        maak();
        const bool verwacht = g.melding.isEmpty() && g.dialoog.isEmpty();
        EXPECT_EQ(aangemaakt(), verwacht) << g.naam;
        if (!g.melding.isEmpty()) {
            EXPECT_EQ(host.meldingen, QStringList{g.melding}) << g.naam;
        }
        if (!g.dialoog.isEmpty()) {
            EXPECT_EQ(dialogs.texts(), QStringList{g.dialoog}) << g.naam;
        }
        if (verwacht) {
            EXPECT_TRUE(host.meldingen.isEmpty() && dialogs.count() == 0) << g.naam << host.meldingen.join('|').toStdString();
        }
        EXPECT_TRUE(p().Doorgaan->GetValue()) << g.naam;
        // The busy cursor ends as often as it began, also on an early stop.
        EXPECT_EQ(host.wacht, 0) << g.naam;
    }
    using HDNVerzendenPagina::script;
};

const QString kSHS = QStringLiteral(
    "In kantoorinstellingen is bij deze geldverstrekker, Geldgever 60 ,geen SHS-nummer ingevuld.\rHet SHS-nummer is "
    "het nummer waaronder Stater uw kantoor kent. Vul het in onder Instellingen → Kantoor, tabblad \"Communicatie\", "
    "groep \"Stater\", veld \"SHS nummer\".\rDe aanvraag kan hierdoor niet worden aangemaakt.\rVul het SHS-nummer "
    "in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten.");

QString bereik(int aId)
{
    return QStringLiteral("Voordat u de aanvraag kan versturen dient het TP-nummer (geldverstrekker) bij Eigen %1 in "
                          "range van 1000 t/m 2000 te vallen.\rDe aanvraag kan hierdoor niet worden aangemaakt.\rVul "
                          "het TP-nummer in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten.")
        .arg(aId);
}

std::function<void(HDNVerzendenPagina &)> tp(const char *aNummer)
{
    const QString nummer = QString::fromLatin1(aNummer);
    return [nummer](HDNVerzendenPagina &t) {
        static_cast<HDNControles &>(t).script.kantoor.tpNummer = [nummer](const QString &aNaam) {
            return aNaam.startsWith(QLatin1String("Eigen")) ? nummer : QStringLiteral("TP-9");
        };
    };
}

TEST_F(HDNControles, Geldverstrekkers)
{
    const ControleGevalT gevallen[] = {
        {"Stater FH zonder SHS",
         [](HDNVerzendenPagina &t) { static_cast<HDNControles &>(t).script.kantoor.shsNummer = QStringLiteral("0"); },
         geldverstrekker(60, "FH", true), {}, {}},
        {"Stater met SHS 0",
         [](HDNVerzendenPagina &t) { static_cast<HDNControles &>(t).script.kantoor.shsNummer = QStringLiteral("0"); },
         geldverstrekker(60, "SN", true), {}, kSHS},
        {"RG ondergrens", tp("1000"), geldverstrekker(70, "RG"), {}, {}},
        {"RG bovengrens", tp("2000"), geldverstrekker(70, "RG"), {}, {}},
        {"RG onder ondergrens", tp("999"), geldverstrekker(70, "RG"), bereik(70), {}},
        {"BL boven bovengrens", tp("2001"), geldverstrekker(71, "BL"), bereik(71), {}},
        {"geen TP-nummer",
         [](HDNVerzendenPagina &t) {
             static_cast<HDNControles &>(t).script.kantoor.tpNummer = [](const QString &) { return QString(); };
         },
         geldverstrekker(80, "DL"),
         // What the number is, who gives it and where it is typed.
         QStringLiteral("In kantoorinstellingen is bij deze geldverstrekker, Geldgever 80 ,geen TP-nummer "
                        "ingevuld.\rHet TP-nummer is het nummer waaronder Geldgever 80 uw kantoor als tussenpersoon "
                        "kent; Geldgever 80 geeft het uw kantoor bij de inschrijving als tussenpersoon. Vul het in onder "
                        "Instellingen → Kantoor, tabblad \"Communicatie\", groep \"TP-nummer\": maatschappij "
                        "\"Geldgever 80\", veld \"TP nummer Hypotheken\".\rDe aanvraag kan hierdoor niet worden "
                        "aangemaakt.\rVul het TP-nummer in, u hoeft deze hypotheekberekening hiervoor niet af te "
                        "sluiten."),
         {}},
    };
    for (const ControleGevalT &g : gevallen) {
        vervolg().AXHDNStatus.setValue(0);
        script.geschreven = 0;
        toets(g);
    }
}

// The office a new installation makes passes the lender checks at the
// lender of every shipped arrangement; an office with its name and address
// but without the numbers is stopped with the text that says what the
// number is and where it is typed, and nothing is created.
TEST_F(HDNControles, HetDemonstratiekantoorHeeftDeNummersVanElkeGeldverstrekker)
{
    TestProductDbT db;
    const ScopedProductDbPadT pad(db.path());
    KantoorDataT demonstratie;
    DemonstratieKantoor::Vul(demonstratie);
    KantoorDataT zonder;
    zonder.bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
    const HDNVerzendDienstenT programma = HDNVerzendDienstenT{}.metStandaarden();
    const QStringList ids = TMijDB::Instance().Controller().GetArrangementLijst();
    ASSERT_FALSE(ids.isEmpty());
    for (const QString &id : ids) {
        SCOPED_TRACE(id.toStdString());
        const std::optional<HDNArrangementT> a = programma.arrangement(id);
        ASSERT_TRUE(a.has_value());
        vervolg().AXHDNStatus.setValue(0);
        script.geschreven = 0;
        toets({"demonstratiekantoor", [&demonstratie](HDNVerzendenPagina &t) {
                   static_cast<HDNControles &>(t).script.kantoor = HDNKantoorGegevensVan(demonstratie);
               },
               *a, {}, {}});

        vervolg().AXHDNStatus.setValue(0);
        script.geschreven = 0;
        script.kantoor = HDNKantoorGegevensVan(zonder);
        open(true);
        maak();
        EXPECT_FALSE(aangemaakt());
        // A Stater lender asks its SHS number first, the others their TP number.
        const QString getoond = (host.meldingen + dialogs.texts()).join(QLatin1Char('|'));
        const QString verwacht = a->isStater ? QStringLiteral(" ,geen SHS-nummer ingevuld.\rHet SHS-nummer is het nummer "
                                                              "waaronder Stater uw kantoor kent.")
                                             : QStringLiteral(" ,geen TP-nummer ingevuld.\rHet TP-nummer is het nummer "
                                                              "waaronder ") + a->geldverstrekkerNaam;
        EXPECT_TRUE(getoond.contains(verwacht)) << getoond.toStdString();
        EXPECT_TRUE(getoond.contains(QStringLiteral("Instellingen → Kantoor, tabblad \"Communicatie\"")))
            << getoond.toStdString();
    }
}

TEST_F(HDNControles, NIBCAlleenViaDAK)
{
    berekening().VerzendenNaarInkoopCombinatievinkje.setValue(true);
    berekening().GekozenInkoopCombinatie.setValue(QStringLiteral("Welke Financiele Diensten"));
    toets({"NIBC", nullptr, geldverstrekker(372, "NI"),
           QStringLiteral("U heeft rechtsboven in het scherm versturen naar inkoopcombinatie aangevinkt.\rNIBC Direkt "
                          "Hypotheek kan dan alleen nog maar bij de inkoopcombinaties DAK aangevraagd worden.\rU dient "
                          "rechtsboven in het scherm bij versturen naar inkoopcombinatie de inkoopcombinaties DAK te "
                          "selecteren.\rU kunt de lijst inkoopcombinaties via het hoofdmenu "
                          "Instellingen/Inkoopcombinaties opvoeren.\rRechtstreeks versturen naar NIBC Direkt Hypotheek "
                          "is ook mogelijk hierdoor dient u het vinkje bij inkoopcombinatie te verwijderen."),
           {}});
}

TEST_F(HDNControles, NIBCViaDAKGaat)
{
    berekening().VerzendenNaarInkoopCombinatievinkje.setValue(true);
    berekening().GekozenInkoopCombinatie.setValue(QStringLiteral("DAK Hypotheken"));
    toets({"NIBC via DAK", nullptr, geldverstrekker(372, "NI"), {}, {}});
}

TEST_F(HDNControles, ELQZonderTelefoon)
{
    toets({"EQ", nullptr, geldverstrekker(90, "EQ"),
           QStringLiteral("Voordat u de aanvraag naar deze geldverstrekker (ELQ) kunt versturen dient u bij de cliënt "
                          "het het telefoonummer privé in te vullen"),
           {}});
}

TEST_F(HDNControles, VerouderdProduct)
{
    berekening().ArrangementId.setValue(QStringLiteral("ALK"));
    berekening().HypotheekConstructie.getObject().LeningDelen.getItems(1).Arrangement.setValue(
        QStringLiteral("ALKLEV"));
    toets({"ALK", nullptr, geldverstrekker(91, "AL"),
           QStringLiteral("Een der leningdelen is Alkmaar - Leven hypotheek.\rDit leningdeel is verouderd en kan niet "
                          "meer via HDN aangevraagd worden.\rU kunt nu kiezen uit een Alkmaar Opstap Hypotheek, Alkmaar "
                          "Opstap 2.0 Hypotheek, Alkmaar Doorgroei Hypotheek of de Keuze Vrije Hypotheek."),
           {}});
}

TEST_F(HDNControles, ZonderArrangement)
{
    script.arrangement.reset();
    berekening().ArrangementId.setValue(QStringLiteral("WEG"));
    open(true);
    maak();
    EXPECT_FALSE(aangemaakt());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Fout bij inlezen van Arrangement met ID WEG")});
    EXPECT_TRUE(p().Doorgaan->GetValue());
}

TEST_F(HDNControles, NNKwaliteitsverbeteringNee)
{
    berekening().SoortScenario.setValue(1);
    hs().OnderpandGegevens.getOnderpand().getOnderpandItem().HOCodeSoortMutatie.setValue(27);
    berekening().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(0.0);
    script.arrangement = geldverstrekker(92, "NN");
    open(true);
    dialogs.addAnswer(IDNO);
    pagina.SendHDNAanvraag();
    EXPECT_FALSE(aangemaakt());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts().at(0).contains(QStringLiteral("Met de knop volgende komt u op het scherm \"kosten "
                                                              "aankoop woning\".")));
    // The refusal repeats why.
    EXPECT_EQ(host.meldingen,
              QStringList{NietAangemaakt({QStringLiteral(
                  "Als gekozen is voor NHG mutatiereden Kwaliteitsverbetering dan moet bij Nationale Nederlanden de "
                  "verbouwingskosten groter dan nul zijn.")})});
    EXPECT_TRUE(script.tabs.isEmpty());
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 0);
    EXPECT_TRUE(p().Doorgaan->GetValue());
}

TEST_F(HDNControles, VerkortInkomenTweeVragen)
{
    hs().AlgemeneGegevens.getObject().BurgerlijkeStaat.setValue(1);
    auto &inkomen = hs().InkomenGegevens.getAnalyseInkomen();
    inkomen.SpecInkomenClient.Inkomen.setValue(40000.0);
    inkomen.SpecInkomenPartner.Inkomen.setValue(30000.0);
    ASSERT_TRUE(hs().heeftPartner());
    open(true);
    dialogs.addAnswer(IDYES);
    dialogs.addAnswer(IDNO);
    pagina.SendHDNAanvraag();
    EXPECT_FALSE(aangemaakt());
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_TRUE(dialogs.texts().at(0).contains(QStringLiteral("specificeren?  Druk Ja")));
    EXPECT_TRUE(dialogs.texts().at(0).contains(QStringLiteral("specificeren?  Druk Nee")));
    EXPECT_TRUE(dialogs.texts().at(1).contains(QStringLiteral("specificeren? Druk Ja")));
    EXPECT_TRUE(dialogs.texts().at(1).contains(QStringLiteral("specificeren? Druk Nee")));
    EXPECT_EQ(script.tabs, QList<int>{tabInkomen});
    EXPECT_EQ(host.meldingen, QStringList{NietAangemaakt({HDNVraagReden(dialogs.texts().at(1))})});
}

TEST_F(HDNVerzendenPagina, MislukteSchrijfactieHerstelt)
{
    vervolg().HDNAXAanvraagVersieNr.setValue(2);
    berekening().HOVerzendDatum.setValue(MakeDate(1, 10, 2026));
    script.schrijftGoed = false;
    open(true);
    maak();
    EXPECT_EQ(script.geschreven, 1);
    EXPECT_EQ(script.statusBijSchrijven, 1);
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 0);
    EXPECT_EQ(vervolg().HDNAXAanvraagVersieNr.getValue(), 2);
    EXPECT_DOUBLE_EQ(berekening().HOVerzendDatum.getValue(), MakeDate(1, 10, 2026));
    EXPECT_EQ(script.opgeslagen, 2);
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_TRUE(host.meldingen.at(0).contains(QStringLiteral("schijf vol")));
    // A second press is not refused as already applied for.
    script.schrijftGoed = true;
    maak();
    EXPECT_EQ(script.geschreven, 2);
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 1);
    EXPECT_EQ(vervolg().HDNAXAanvraagVersieNr.getValue(), 3);
    EXPECT_EQ(dialogs.count(), 0);
}

// Without an injected gate the page's own send checks serve the button.
TEST(HDNVerzendenEigenPoort, AanmakenIngeschakeld)
{
    HDNVerzendDienstenT d;
    d.arrangement = [](const QString &) { return std::optional<HDNArrangementT>{}; };
    d.hoofdkantoren = [] { return QList<HDNHoofdkantoorKeuzeT>{}; };
    d.kantoor = [] { return HDNKantoorGegevensT{}; };
    HDNVerzendenPageControllerT pagina(d);
    MeldingenHostT host;
    pagina.SetHost(&host);
    NewDossierDataT dossier;
    StatusHDNDataT &hdn = dossier.Status.getObject().statusHDN.getObject();
    pagina.Enter(&hdn.HDN, &dossier, true, &hdn.HDNMX, nullptr, nullptr);
    pagina.Activate();
    EXPECT_TRUE(pagina.Plane().HDNAanmaken->GetVisible());
    EXPECT_TRUE(pagina.Plane().HDNAanmaken->GetEnabled());
}

} // namespace

// --- the Vierlander (TotalGiro) account application ---------------------------------

TEST_F(HDNVerzendenPagina, VierlanderZonderRekeningNaarConstructie)
{
    open(true);
    dialogs.addAnswer(IDYES);
    p().TotalGiro->OnClick(p().TotalGiro);
    EXPECT_EQ(dialogs.texts(), QStringList{VierlanderTeksten::kGeenRekening});
    EXPECT_EQ(script.tabs, QList<int>{tabConstructie});
    EXPECT_TRUE(host.meldingen.isEmpty()) << "nothing sent";
}

// The platform never answering in time: the page waits off the window's
// thread (its loop turns, the button is off and a click then sends
// nothing), says why, and the account stays unsent; the platform saw the
// application once.
TEST_F(HDNVerzendenPagina, VierlanderTraagHoudtHetVensterBijEnVerstuurtEenmaal)
{
    soaptest::InstellingenT instellingen;
    PlatformPathsT::setUserDataFolder(instellingen.map() + QStringLiteral("/data/"));
    auto &delen = berekening().HypotheekConstructie.getObject().LeningDelen;
    while (delen.getCount() < 1)
        delen.addNew();
    BeleggingsrekeningDataT &rekening = delen.getObjects(0).BelegingsRekening.getObject();
    rekening.Product.setValue(ConstantenT::CodeBeleggingsRekeningVierlander);
    script.kantoor.vierlanderGebruiker = QStringLiteral("kantoor43");
    script.kantoor.vierlanderWachtwoord = QStringLiteral("geheim");
    standintest::voorElkGedrag(
        QStringLiteral("standins/si-vierlander"),
        {{"traag", QStringLiteral("De aanvraag kon niet worden verstuurd naar Vierlander: Vierlander gaf geen antwoord "
                                  "binnen de tijd.")}},
        {QStringLiteral("POST /tg/tgwebservice/wsinsertegaanvraag.aspx HTTP/1.1")},
        [&](standintest::StandinDienstT &aDienst, const standintest::GedragGevalT &g) {
            script.vierlanderAdres = QUrl(aDienst.host() + QString::fromLatin1(kVierlanderPad));
            open(true);
            bool knopUit = false;
            QTimer::singleShot(200, [this, &knopUit] {
                knopUit = !p().TotalGiro->GetEnabled();
                p().TotalGiro->OnClick(p().TotalGiro);
            });
            const standintest::VensterMetingT meting =
                standintest::meetVenster([this] { p().TotalGiro->OnClick(p().TotalGiro); }, false);
            EXPECT_TRUE(knopUit) << "the button is off while the send waits";
            EXPECT_EQ(host.meldingen.join(QLatin1Char('|')).toStdString(), g.tekst.toStdString());
            EXPECT_FALSE(rekening.GiroIsVerstuurd.getValue());
            EXPECT_TRUE(p().TotalGiro->GetEnabled());
            return meting;
        });
}

TEST_F(HDNVerzendenPagina, VierlanderVerstuurdEnNogmaalsGevraagd)
{
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    const soaptest::TestCaT::VertrouwT vertrouw(ca);
    soaptest::InstellingenT instellingen;
    PlatformPathsT::setUserDataFolder(instellingen.map() + QStringLiteral("/data/"));
    QTemporaryDir vang;
    centraaltest::CentraalDienstT platform(&ca, QString(), vang.path(), {}, QStringLiteral("standins/si-vierlander"));
    script.vierlanderAdres = QUrl(platform.host() + QString::fromLatin1(kVierlanderPad));
    script.kantoor.vierlanderGebruiker = QStringLiteral("kantoor43");
    script.kantoor.vierlanderWachtwoord = QStringLiteral("geheim");
    auto &delen = berekening().HypotheekConstructie.getObject().LeningDelen;
    while (delen.getCount() < 1)
        delen.addNew();
    BeleggingsrekeningDataT &rekening = delen.getObjects(0).BelegingsRekening.getObject();
    rekening.Product.setValue(ConstantenT::CodeBeleggingsRekeningVierlander);
    open(true);
    p().TotalGiro->OnClick(p().TotalGiro);
    EXPECT_EQ(host.meldingen, QStringList{VierlanderTeksten::kVerstuurd});
    EXPECT_TRUE(rekening.GiroIsVerstuurd.getValue());
    EXPECT_EQ(QDir(vang.path()).entryList({QStringLiteral("vierlander-aanvraag-*.txt")}).size(), 1);

    // Sent already: asked again, and "no" sends nothing.
    host.meldingen.clear();
    dialogs.addAnswer(IDNO);
    p().TotalGiro->OnClick(p().TotalGiro);
    EXPECT_EQ(dialogs.texts(), QStringList{VierlanderTeksten::kReedsVerstuurd});
    EXPECT_TRUE(host.meldingen.isEmpty());
    EXPECT_EQ(QDir(vang.path()).entryList({QStringLiteral("vierlander-aanvraag-*.txt")}).size(), 1);
}
