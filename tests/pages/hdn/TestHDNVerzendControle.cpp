// The send gate of the HDN send page on small dossiers with scripted
// dialogs: the order of the groups, the report forms, the groups that hold
// for every lender and those on the current lender and mortgage. Also the
// send page's own lender checks that sit next to the gate, and its judgement
// of the HDN writer.

#include "pages/hdn/HDNVerzendControle.h"
#include "pages/hdn/HDNVerzendenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "hdn/exchange/HDNBerichtXML.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "products/constants/HDNLookups.h"
#include "tests/products/ProductDbTestSupport.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

class PoortHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

// A lender whose own code and HDN code are one (as Kustlicht's "KL").
HDNArrangementT poortGeldverstrekker(int anId, const char *aCode)
{
    HDNArrangementT a;
    a.geldverstrekkerId = anId;
    a.geldverstrekkerNaam = QStringLiteral("Geldgever %1").arg(anId);
    a.eigenNaam = a.geldverstrekkerNaam;
    a.heeftMaatschappij = true;
    a.maatspCode = QString::fromLatin1(aCode);
    a.hdnCode = a.maatspCode;
    a.maatschappijNaam = a.geldverstrekkerNaam;
    return a;
}

const QString kKantoorNaam = QStringLiteral(
    "Voordat u de aanvraag kan versturen dient u minimaal in de kantoorinstellingen uw bedrijfsgegevens in te vullen, "
    "(Bedrijfsnaam, NAW).\rVul uw bedrijfsgegevens in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten.");
const QString kAFM = QStringLiteral(
    "Voordat u de aanvraag kunt versturen dient u in de kantoorinstellingen, tabblad kantoor,\ruw AFM "
    "registratienummer in te vullen.\rVul uw AFM registratienummer in, u hoeft deze hypotheekberekening hiervoor niet "
    "af te sluiten.");
const QString kNAWClient = QStringLiteral(
    "De NAW-gegevens van de cliënt zijn niet of onvolledig ingevuld.\rU kunt dit doen op het tabblad persoon van de "
    "cliënt.\rWilt u de NAW-gegevens nu invullen? Druk Ja\r  - U komt in het eerste scherm van het proces: "
    "Persoon\rWilt u de NAW-gegevens niet nu invullen? Druk Nee");
const QString kNAWToekomst = QStringLiteral(
    "De NAW-gegevens van het toekomstig woonsituatie zijn niet of onvolledig ingevuld.\rU kunt de NAW-gegevens op "
    "het scherm \"toekomstige woonsituatie\" aanpassen.\rWilt u de NAW-gegevens nu aanpassen? Druk Ja\r  - U komt in "
    "het eerste scherm van het proces: Onderpand\r  - Met de knop volgende komt u op het scherm \"toekomstige "
    "woonsituatie scherm\".\rWilt u NAW-gegevens nu niet aanpassen? Druk Nee");
const QString kMeeverhuizenClient = QStringLiteral(
    "Aanvragen met HDN niet mogelijk.\rMeeverhuizen is alleen mogelijk bij de geldverstrekker van de huidige "
    "hypotheek.\rVul, bij de cliënt, de huidige geldverstrekker in als dit nog niet gebeurd is, of kies een andere "
    "geldverstrekker.\r\rWilt u de huidige geldverstrekker bij de cliënt specificeren? Druk Ja.\r  - U komt in het "
    "eerste scherm van het proces: Onderpand\rWilt u de nieuwe geldverstrekker specificeren? Druk Nee\r  - U komt in "
    "het eerste scherm van het proces: Hypotheekberekening\r  - Met de knop volgende komt u op het scherm \"Maximale "
    "Hypotheek Overzicht\".\rWilt u de geldverstrekker niet nu specificeren? Druk Annuleren");
const QString kVerhogenClient = QString(kMeeverhuizenClient).replace(QStringLiteral("\rMeeverhuizen is"),
                                                                     QStringLiteral("\rVerhogen is"));
const QString kHypotheeknummerClient = QStringLiteral(
    "U dient voor een correcte HDN-aanvraag, bij de huidige woonsituatie van de cliënt, het hypotheeknummer bij de "
    "huidige geldgever op te geven.\rU kunt het hypotheeknummer op het scherm \"huidige koopwoning- en "
    "hypotheekgegevens van cliënt\" aanpassen.\rWilt u het hypotheeknummer nu aanpassen? Druk Ja\r  - U komt in het "
    "eerste scherm van het proces: Onderpand\rWilt u het hypotheeknummer nu niet aanpassen? Druk Nee (De HDN aanvraag "
    "zal fout gaan)");
const QString kFlorius = QStringLiteral(
    "Per 19 april 2010 is het niet meer mogelijk om het commercieel product, Florius-Twee en Florius-Vier, aan te "
    "vragen");
const QString kNNIntern1 = QStringLiteral(
    "Aanvragen met HDN niet mogelijk.\rNationale Nederlanden ondersteunt interne oversluiting niet via HDN, alleen per "
    "fax.");
const QString kNNIntern2 = QStringLiteral(
    "Nationale Nederlanden ondersteunt de gekozen regeling, interne oversluiting, niet via HDN. Stuur aanvraag in via "
    "papier/fax.");

// A dossier that meets every rule: a purchase of an existing home with its
// full address and year, a client with a full address and no partner, no
// employments in use, a complete office and a known lender "XX".
class HDNPoort : public ::testing::Test
{
protected:
    HDNPoort()
        : klok(MakeDate(16, 12, 2026) + 0.5), geregistreerd((registerDossierModelClasses(), true)), pagina(diensten())
    {
        pagina.SetHost(&host);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        dossier.initAdvies(item);
        dossier.setHuidigeBerekening(&item);
        arrangement = poortGeldverstrekker(50, "XX");
        kantoor.bedrijfsnaam = QStringLiteral("Adviesbureau De Toekomst");
        kantoor.postcode = QStringLiteral("1234 AB");
        kantoor.huisnummer = QStringLiteral("12");
        kantoor.plaatsnaam = QStringLiteral("Utrecht");
        kantoor.afmNummer = QStringLiteral("12000345");
        kantoor.heeftGebruiker = true;
        kantoor.gebruikerAchternaam = QStringLiteral("Visser");
        kantoor.gebruikerVoorletters = QStringLiteral("A.");
        kantoor.tpNummer = [](const QString &) { return QStringLiteral("TP-1"); };
        codes = {{QStringLiteral("Geldgever 50"), QStringLiteral("XX")},
                 {QStringLiteral("Delta Lloyd Bank"), QStringLiteral("DL")},
                 {QStringLiteral("Nationale-Nederlanden Bank"), QStringLiteral("NN")},
                 {QStringLiteral("Florius"), QStringLiteral("FH")},
                 {QStringLiteral("Aegon"), QStringLiteral("AE")}};

        berekening().SoortScenario.setValue(ssAankoopBestaandeBouw);
        berekening().ArrangementId.setValue(QStringLiteral("XXARR"));
        OnderpandItemDataT &w = toekomst();
        w.Straat.setValue(QStringLiteral("Dorpsstraat"));
        w.Huisnummer.setValue(QStringLiteral("7"));
        w.Postcode.setValue(QStringLiteral("3511 AA"));
        w.Plaats.setValue(QStringLiteral("Utrecht"));
        w.Bouwjaar.setValue(1985);
        auto &a = hs().AlgemeneGegevens.getAnalyseAlgemeen();
        a.BurgerlijkeStaat.setValue(2);
        a.PartnerAanwezig.setValue(false);
        vulAdres(a.ClientGegevens);
        a.ClientGegevens.Sofinummer.setValue(QStringLiteral("123456782"));
        a.ClientGegevens.HOEMailAdres.setValue(QStringLiteral("klant@voorbeeld.nl"));
        a.ClientGegevens.HOTelefoonNrPrive.setValue(QStringLiteral("0612345678"));
        auto &inkomen = hs().InkomenGegevens.getAnalyseInkomen();
        inkomen.maakStandaardLoonInkomens();
        for (int i = 0; i < 3; ++i) {
            inkomen.SpecInkomenClient.getInkLoon(i).setValue(false);
            inkomen.SpecInkomenPartner.getInkLoon(i).setValue(false);
        }
    }

    HDNVerzendDienstenT diensten()
    {
        HDNVerzendDienstenT d;
        d.kantoor = [this] { return kantoor; };
        d.arrangement = [this](const QString &) { return arrangement; };
        d.viaFunder = [](int) { return true; };
        d.viaFTP = [](int) { return false; };
        d.checkSettings = [](bool) { return true; };
        d.tpBereik = [] { return std::pair<int, int>{0, 0}; };
        d.isWelkeFD = [](int) { return false; };
        d.isDAK = [](int) { return false; };
        d.huidigeMaatschappijCode = [this](const QString &aNaam) {
            if (codeOpNaam)
                return codeOpNaam(aNaam);
            const auto i = codes.find(aNaam);
            return i == codes.end() ? QStringLiteral("ZZ") : i->second;
        };
        d.prepareMessage = [](const HDNBerichtOptiesT &, QStringList &) { return true; };
        d.schrijfBericht = [this](const HDNSchrijfOpdrachtT &o) { return schrijfBericht(o); };
        d.opslaan = [] { return true; };
        d.hoofdkantoren = [] { return QList<HDNHoofdkantoorKeuzeT>{}; };
        d.naarTab = [this](int aTab) { tabs << aTab; };
        d.verzekeringsCode = [this](const QString &aProduct) -> std::optional<QString> {
            const auto i = verzekeringsCodes.find(aProduct);
            if (i == verzekeringsCodes.end())
                return std::nullopt;
            return i->second;
        };
        return d;
    }

    static void vulAdres(PersoonsGegevensFieldT &p)
    {
        p.Straat.setValue(QStringLiteral("Kerkstraat"));
        p.Huisnummer.setValue(QStringLiteral("3"));
        p.Postcode.setValue(QStringLiteral("1000 AA"));
        p.Plaats.setValue(QStringLiteral("Amsterdam"));
    }
    void metPartner()
    {
        hs().AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(1);
        hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerGegevens.Sofinummer.setValue(QStringLiteral("111222333"));
        ASSERT_TRUE(hs().heeftPartner());
    }

    HypotheekBerekeningItemDataT &berekening() { return *dossier.getHypotheekBerekening(); }
    HuidigeSituatieDataT &hs() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    OnderpandItemDataT &toekomst() { return hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem(); }
    SpecificatieOnderpandFieldT &spec() { return hs().OnderpandGegevens.getSpecificatiegegevens(); }
    HSKoopFieldT &huidig(bool aClient)
    {
        return (aClient ? hs().HuidigeWoonsituatieClient : hs().HuidigeWoonsituatiePartner)
            .getHuidigeWoonsituatie()
            .Koop;
    }
    // The person's current home is owner-occupied, financed by aNaam.
    void koopwoning(bool aClient, const QString &aNaam, const QString &aNummer = QStringLiteral("H-1"))
    {
        (aClient ? spec().HuidigeWoonSituatieClient : spec().HuidigeWoonSituatiePartner).setValue(1);
        huidig(aClient).Geldverstrekker.setValue(aNaam);
        huidig(aClient).HypotheekNummer.setValue(aNummer);
        huidig(aClient).Bouwjaar.setValue(1970);
    }
    HypotheekBerekeningVervolgItemDataT &vervolg() { return berekening().getScenariosVervolg(); }
    StatusHDNDataT &hdn() { return dossier.Status.getObject().statusHDN.getObject(); }

    // Runs the gate on the page as the send action would.
    bool poort()
    {
        pagina.Enter(&hdn().HDN, &dossier, true, &hdn().HDNMX, nullptr, nullptr);
        pagina.Activate();
        host.meldingen.clear();
        tabs.clear();
        return pagina.CheckVerzending();
    }

    std::function<QString(const HDNSchrijfOpdrachtT &)> schrijfBericht = [](const HDNSchrijfOpdrachtT &o) {
        WijzigHDNStatus(*o.dossier, HDNSchrijfStatus::kKlaargezet);
        return QString();
    };

    ScopedClockOverrideT klok;
    ScriptedDialogServiceT dialogs;
    bool geregistreerd;
    NewDossierDataT dossier;
    std::optional<HDNArrangementT> arrangement;
    HDNKantoorGegevensT kantoor;
    std::map<QString, QString> codes;
    // When set, the HDN code of a current lender's name instead of codes.
    std::function<QString(const QString &)> codeOpNaam;
    // The module code of a term-life product; no module for the others.
    std::map<QString, QString> verzekeringsCodes;
    QList<int> tabs;
    PoortHostT host;
    HDNVerzendenPageControllerT pagina;
};

bool driewegs(const DialogRequestT &r)
{
    const DialogButtonsT b = DialogButtonsForFlags(r.flags);
    return b.yes && b.no && b.cancel;
}

// --- the table and the report forms ---------------------------------------------------

class VolgordeGroepT : public HDNControleGroepT
{
public:
    VolgordeGroepT(int aNummer, QList<int> &aLog, bool aFaalt, bool aAlleenZolangAkkoord)
        : fNummer(aNummer), fLog(aLog), fFaalt(aFaalt), fAlleen(aAlleenZolangAkkoord)
    {
    }
    void Controleer(HDNControleT &c) const override
    {
        fLog << fNummer;
        if (fFaalt)
            c.Melding(QString::number(fNummer));
    }
    bool AlleenZolangAkkoord() const override { return fAlleen; }

private:
    int fNummer;
    QList<int> &fLog;
    bool fFaalt;
    bool fAlleen;
};

class StilleMelderT : public HDNControleMelderT
{
public:
    void Melding(const QString &aTekst) override { meldingen << aTekst; }
    void NaarTab(int aTab) override { tabs << aTab; }
    void StorePage() override { ++opgeslagen; }
    QStringList meldingen;
    QList<int> tabs;
    int opgeslagen = 0;
};

TEST(HDNControleTabel, GroepenLopenOpNummerEnDrieAlleenZolangAkkoord)
{
    NewDossierDataT dossier;
    HDNControleGegevensT g;
    g.dossier = &dossier;
    StilleMelderT melder;
    for (bool faaltEerder : {false, true}) {
        QList<int> log;
        HDNControleTabelT tabel;
        // Added out of order; they run by number.
        tabel.Voeg(44, std::make_unique<VolgordeGroepT>(44, log, false, false));
        tabel.Voeg(3, std::make_unique<VolgordeGroepT>(3, log, false, true));
        tabel.Voeg(2, std::make_unique<VolgordeGroepT>(2, log, faaltEerder, false));
        tabel.Voeg(2, std::make_unique<VolgordeGroepT>(20, log, false, false));
        tabel.Voeg(1, std::make_unique<VolgordeGroepT>(1, log, false, false));
        HDNControleT controle(g, melder);
        EXPECT_EQ(tabel.Voer(controle), !faaltEerder);
        EXPECT_EQ(log, faaltEerder ? (QList<int>{1, 2, 20, 44}) : (QList<int>{1, 2, 20, 3, 44}));
        EXPECT_EQ(tabel.Bezet(), (QList<int>{1, 2, 3, 44}));
    }
    HDNControleTabelT tabel;
    QList<int> log;
    EXPECT_THROW(tabel.Voeg(0, std::make_unique<VolgordeGroepT>(0, log, false, false)), ETarvoError);
    EXPECT_THROW(tabel.Voeg(45, std::make_unique<VolgordeGroepT>(45, log, false, false)), ETarvoError);
}

TEST(HDNControleTabel, DeGebouwdeGroepen)
{
    // Every group but 12, which only fixes the lender groups of the run
    // (HDNVerblijfsvergunningGroep, HDNIdentiteitskaartGroep).
    QList<int> alle;
    for (int n = 1; n <= HDNControleTabelT::kAantalGroepen; ++n)
        if (n != 12)
            alle << n;
    EXPECT_EQ(HDNVerzendControles().Bezet(), alle);
}

TEST(HDNControleVormen, InvoervraagSchrijftAlleenBijBevestigen)
{
    NewDossierDataT dossier;
    HDNControleGegevensT g;
    g.dossier = &dossier;
    DataStringFieldT &veld = dossier.HuidigeSituatie.getHuidigeSituatie()
                                 .AlgemeneGegevens.getAnalyseAlgemeen()
                                 .ClientGegevens.HOTelefoonNrPrive;
    const struct
    {
        const char *naam;
        QList<int> antwoorden; // IDOK stands for a confirmed box with "0612345678"
        QString waarde;
        int opgeslagen;
        int dialogen;
    } gevallen[] = {
        {"Ja en ingevuld", {IDYES, IDOK}, QStringLiteral("0612345678"), 1, 2},
        {"Ja en geannuleerd", {IDYES, IDCANCEL}, QString(), 0, 2},
        {"Nee", {IDNO}, QString(), 0, 1},
    };
    for (const auto &c : gevallen) {
        veld.setValue(QString());
        ScriptedDialogServiceT dialogs;
        for (int a : c.antwoorden)
            a == IDOK ? dialogs.addInput(QStringLiteral("0612345678")) : dialogs.addAnswer(a);
        StilleMelderT melder;
        HDNControleT controle(g, melder);
        controle.InvoerVraag(QStringLiteral("Telefoon ontbreekt"), QStringLiteral("Telefoon"),
                             QStringLiteral("Telefoonnummer:"), veld, true);
        EXPECT_FALSE(controle.Akkoord()) << c.naam;
        EXPECT_EQ(veld.getValue(), c.waarde) << c.naam;
        EXPECT_EQ(melder.opgeslagen, c.opgeslagen) << c.naam;
        ASSERT_EQ(dialogs.count(), c.dialogen) << c.naam;
        if (c.dialogen == 2) {
            EXPECT_EQ(dialogs.requests().at(1).kind, DialogKindT::InputBox) << c.naam;
            EXPECT_EQ(dialogs.requests().at(1).caption, QStringLiteral("Telefoon")) << c.naam;
            EXPECT_EQ(dialogs.requests().at(1).text, QStringLiteral("Telefoonnummer:")) << c.naam;
        }
    }
}

TEST(HDNControleVormen, DriewegvraagStuurtNaarOnderpandOfHypotheek)
{
    NewDossierDataT dossier;
    HDNControleGegevensT g;
    g.dossier = &dossier;
    const struct
    {
        int antwoord;
        QList<int> tabs;
    } gevallen[] = {{IDYES, {tabOnderpand}}, {IDNO, {tabHypotheek}}, {IDCANCEL, {}}};
    for (const auto &c : gevallen) {
        ScriptedDialogServiceT dialogs;
        dialogs.addAnswer(c.antwoord);
        StilleMelderT melder;
        HDNControleT controle(g, melder);
        controle.DriewegVraag(QStringLiteral("Vraag"));
        EXPECT_FALSE(controle.Akkoord());
        EXPECT_EQ(melder.tabs, c.tabs) << c.antwoord;
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_TRUE(driewegs(dialogs.requests().at(0)));
    }
}

// --- the groups for every lender --------------------------------------------------------

TEST_F(HDNPoort, AllesInOrdeZonderDialoog)
{
    EXPECT_TRUE(poort());
    EXPECT_EQ(dialogs.count(), 0) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join('|').toStdString();
    EXPECT_TRUE(tabs.isEmpty());
}

TEST_F(HDNPoort, KantoorZonderNaamStoptVoorAlleAndere)
{
    kantoor.bedrijfsnaam.clear();
    kantoor.postcode.clear();
    kantoor.afmNummer.clear();
    toekomst().Huisnummer.setValue(QStringLiteral("0"));
    hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Plaats.setValue(QString());
    try {
        poort();
        ADD_FAILURE() << "no stop";
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), kKantoorNaam);
    }
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_TRUE(host.meldingen.isEmpty());
}

TEST_F(HDNPoort, KantoorVeldenInVolgorde)
{
    const struct
    {
        QString HDNKantoorGegevensT::*veld;
        const char *naam;
    } gevallen[] = {{&HDNKantoorGegevensT::postcode, "postcode"},
                    {&HDNKantoorGegevensT::huisnummer, "huisnummer"},
                    {&HDNKantoorGegevensT::plaatsnaam, "plaatsnaam"}};
    for (const auto &c : gevallen) {
        const HDNKantoorGegevensT vorig = kantoor;
        kantoor.*c.veld = QString();
        const QString naam = QString::fromLatin1(c.naam);
        try {
            poort();
            ADD_FAILURE() << c.naam;
        } catch (const ETarvoError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Voordat u de aanvraag kan versturen dient u minimaal in de kantoorinstellingen "
                                     "uw ") +
                          naam + QStringLiteral(" in te vullen, (Bedrijfsnaam, NAW).\rVul uw ") + naam +
                          QStringLiteral(" in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten."));
        }
        kantoor = vorig;
    }
}

TEST_F(HDNPoort, ZonderAFMNummerMeldingEnDeRestLoopt)
{
    kantoor.afmNummer.clear();
    hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Huisnummer.setValue(QStringLiteral("0"));
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(poort());
    EXPECT_EQ(host.meldingen, QStringList{kAFM});
    EXPECT_EQ(dialogs.texts(), QStringList{kNAWClient});
    EXPECT_TRUE(tabs.isEmpty());
}

// The contact person is the office user: without a typed name, where no
// question can be asked, the send stops and names the tab where the name
// is kept, rather than sending "Administrator, XXX".
TEST_F(HDNPoort, ContactpersoonZonderNaamMeldtHetTabbladGebruikers)
{
    const QString melding = QStringLiteral(
        "Voordat u de aanvraag kunt versturen dient u in de kantoorinstellingen, tabblad Gebruikers,\ruw achternaam en "
        "voorletters in te vullen: de geldverstrekker kent u als contactpersoon.\rVul uw naam in, u hoeft deze "
        "hypotheekberekening hiervoor niet af te sluiten.");
    const struct
    {
        const char *achternaam;
        const char *voorletters;
        bool akkoord;
    } gevallen[] = {
        {"Visser", "A.", true},
        {"Administrator", "", false},
        {"", "A.", false},
        {"", "", false},
    };
    for (const auto &g : gevallen) {
        host.meldingen.clear();
        kantoor.gebruikerAchternaam = QString::fromLatin1(g.achternaam);
        kantoor.gebruikerVoorletters = QString::fromLatin1(g.voorletters);
        EXPECT_EQ(poort(), g.akkoord) << g.achternaam << "|" << g.voorletters;
        EXPECT_EQ(host.meldingen, g.akkoord ? QStringList{} : QStringList{melding}) << g.achternaam;
    }
    // An office without users has no contact person to ask for.
    host.meldingen.clear();
    kantoor.heeftGebruiker = false;
    EXPECT_TRUE(poort());
    EXPECT_TRUE(host.meldingen.isEmpty());
}

// With a question that can be asked the send asks the adviser once for
// the name, offered the record's, stores it trimmed and goes on; the next
// run finds the name and asks nothing.
class HDNPoortContactvraag : public HDNPoort
{
protected:
    HDNPoortContactvraag() : metVraag(dienstenMetVraag())
    {
        metVraag.SetHost(&host);
        kantoor.gebruikerAchternaam = QStringLiteral("Administrator");
        kantoor.gebruikerVoorletters.clear();
    }
    HDNVerzendDienstenT dienstenMetVraag()
    {
        HDNVerzendDienstenT d = diensten();
        d.vraagContactpersoon = [this](const HDNContactpersoonT &aHuidig) {
            aangeboden << aHuidig;
            return antwoord;
        };
        // The office record as the program keeps it: what is stored is read
        // at the next run.
        d.bewaarContactpersoon = [this](const HDNContactpersoonT &aNaam) {
            bewaard << aNaam;
            kantoor.gebruikerAchternaam = aNaam.achternaam;
            kantoor.gebruikerTussenvoegsel = aNaam.tussenvoegsel;
            kantoor.gebruikerVoorletters = aNaam.voorletters;
        };
        return d;
    }
    // The run; a stop's text, when it stopped, in stop.
    bool poortMetVraag()
    {
        metVraag.Enter(&hdn().HDN, &dossier, true, &hdn().HDNMX, nullptr, nullptr);
        metVraag.Activate();
        host.meldingen.clear();
        stop.clear();
        try {
            return metVraag.CheckVerzending();
        } catch (const ETarvoError &e) {
            stop = e.message();
            return false;
        }
    }

    std::optional<HDNContactpersoonT> antwoord;
    QList<HDNContactpersoonT> aangeboden;
    QList<HDNContactpersoonT> bewaard;
    QString stop;
    HDNVerzendenPageControllerT metVraag;
};

TEST_F(HDNPoortContactvraag, DeNaamWordtEenmaalGevraagdBewaardEnDeAanvraagGaatDoor)
{
    antwoord = HDNContactpersoonT{QStringLiteral(" Visser "), QString(), QStringLiteral("A. ")};
    EXPECT_TRUE(poortMetVraag()) << host.meldingen.join('|').toStdString() << stop.toStdString();
    ASSERT_EQ(aangeboden.size(), 1);
    EXPECT_EQ(aangeboden[0].achternaam, QStringLiteral("Administrator"));
    EXPECT_TRUE(aangeboden[0].voorletters.isEmpty());
    ASSERT_EQ(bewaard.size(), 1);
    EXPECT_EQ(bewaard[0].achternaam, QStringLiteral("Visser"));
    EXPECT_EQ(bewaard[0].voorletters, QStringLiteral("A."));
    EXPECT_TRUE(host.meldingen.isEmpty());
    EXPECT_TRUE(stop.isEmpty());
    // The next send finds the name.
    EXPECT_TRUE(poortMetVraag());
    EXPECT_EQ(aangeboden.size(), 1);
    EXPECT_EQ(bewaard.size(), 1);
}

TEST_F(HDNPoortContactvraag, AnnulerenOfEenOngeldigAntwoordStoptZonderIetsTeBewaren)
{
    const QString geannuleerd = QStringLiteral(
        "De aanvraag is niet verstuurd: zonder uw achternaam en voorletters kent de geldverstrekker geen "
        "contactpersoon.\rU kunt ze bij het volgende versturen invullen, of in de kantoorinstellingen, tabblad "
        "Gebruikers.");
    antwoord.reset();
    EXPECT_FALSE(poortMetVraag());
    EXPECT_EQ(stop, geannuleerd);
    EXPECT_EQ(aangeboden.size(), 1);
    // An answer the dialog's checks refuse is not stored either.
    antwoord = HDNContactpersoonT{QStringLiteral("Visser"), QString(), QStringLiteral("..")};
    EXPECT_FALSE(poortMetVraag());
    EXPECT_EQ(stop, QStringLiteral("De aanvraag is niet verstuurd: Voorletters bestaan uit letters met punten, "
                                   "bijvoorbeeld \"A.J.\"."));
    EXPECT_TRUE(bewaard.isEmpty());
    EXPECT_EQ(kantoor.gebruikerAchternaam, QStringLiteral("Administrator"));
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 0);
}

TEST_F(HDNPoortContactvraag, EenVolledigeNaamWordtNietGevraagd)
{
    kantoor.gebruikerAchternaam = QStringLiteral("Visser");
    kantoor.gebruikerVoorletters = QStringLiteral("A.");
    EXPECT_TRUE(poortMetVraag());
    EXPECT_TRUE(aangeboden.isEmpty());
    // Nor in an office without users.
    kantoor.heeftGebruiker = false;
    kantoor.gebruikerAchternaam.clear();
    EXPECT_TRUE(poortMetVraag());
    EXPECT_TRUE(aangeboden.isEmpty());
}

TEST_F(HDNPoort, ZonderGeldverstrekkerAlleenDeAlgemeneRegels)
{
    for (bool metArrangement : {false, true}) {
        arrangement = poortGeldverstrekker(50, "NN");
        if (metArrangement)
            arrangement->heeftMaatschappij = false;
        else
            arrangement.reset();
        kantoor.afmNummer.clear();
        berekening().SoortScenario.setValue(ssOmzetten);
        EXPECT_TRUE(poort()) << metArrangement;
        EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join('|').toStdString();
        // A rule for every lender still runs.
        kantoor.bedrijfsnaam.clear();
        EXPECT_THROW(poort(), ETarvoError);
        kantoor.bedrijfsnaam = QStringLiteral("Adviesbureau De Toekomst");
    }
}

TEST_F(HDNPoort, JaOpEenVraagGeeftTochNeeEnGaatNaarHetTabblad)
{
    toekomst().Huisnummer.setValue(QStringLiteral("0"));
    dialogs.addAnswer(IDYES);
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{kNAWToekomst});
    EXPECT_EQ(tabs, QList<int>{tabOnderpand});
    // The tab that opens says enough.
    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join('|').toStdString();
}

TEST_F(HDNPoort, NeeOpDeVraagZegtDatDeAanvraagNietIsAangemaakt)
{
    // Nee on the question of the situation number: the adviser stays on the
    // page and reads that nothing was made, once.
    berekening().SoortScenario.setValue(ssAankoopNieuwbouw);
    toekomst().Plaats.setValue(QStringLiteral("Almere"));
    toekomst().BouwPlanNr.setValue(QStringLiteral("42"));
    toekomst().Opleverdatum.setValue(MakeDate(1, 2, 2027));
    toekomst().SituatieNr.setValue(QString());
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(poort());
    ASSERT_EQ(dialogs.count(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        QStringLiteral("Bij nieuwbouw is voor HDN het Situatienummer een verplicht veld.")));
    EXPECT_TRUE(tabs.isEmpty());
    // Said with why, and where it is mended.
    EXPECT_EQ(host.meldingen, QStringList{HDNVerzendTeksten::NietAangemaakt({HDNVraagReden(dialogs.texts().first())})});
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_TRUE(host.meldingen.first().startsWith(
        QStringLiteral("De aanvraag is niet aangemaakt, omdat:\r- Bij nieuwbouw is voor HDN het Situatienummer een "
                       "verplicht veld. U kunt ")))
        << host.meldingen.first().toStdString();
    EXPECT_FALSE(host.meldingen.first().contains(QStringLiteral("Wilt u")));
}

// An increase whose new part is at another lender than the current
// mortgage's: "Annuleren" on the three-way question leaves the adviser on
// the page with the reason and what to do, not a bare "not created".
TEST_F(HDNPoort, AnnulerenOpVerhogenElderszegtWaarom)
{
    berekening().SoortScenario.setValue(ssVerhogen);
    koopwoning(true, QStringLiteral("Aegon"));
    dialogs.addAnswer(IDCANCEL);
    EXPECT_FALSE(poort());
    ASSERT_EQ(dialogs.texts(), QStringList{kVerhogenClient});
    EXPECT_TRUE(tabs.isEmpty());
    EXPECT_EQ(host.meldingen,
              QStringList{QStringLiteral(
                  "De aanvraag is niet aangemaakt, omdat:\r- Verhogen is alleen mogelijk bij de geldverstrekker van de "
                  "huidige hypotheek. Vul, bij de cliënt, de huidige geldverstrekker in als dit nog niet gebeurd is, "
                  "of kies een andere geldverstrekker.\rPas dit aan en maak de aanvraag daarna opnieuw aan.")});
}

TEST_F(HDNPoort, NieuwbouwVierVragenInEenRun)
{
    berekening().SoortScenario.setValue(ssAankoopNieuwbouw);
    toekomst().Plaats.setValue(QString());
    EXPECT_FALSE(poort());
    const QStringList t = dialogs.texts();
    ASSERT_EQ(t.size(), 4) << t.join('|').toStdString();
    EXPECT_EQ(t.at(0), QStringLiteral(
                           "Bij nieuwbouw is voor HDN de plaatsnaam een verplicht veld.\rU kunt de plaatsnaam op het "
                           "scherm \"toekomstige woonsituatie\" aanpassen.\rWilt u de plaatsnaam nu aanpassen? Druk "
                           "Ja\r  - U komt in het eerste scherm van het proces: Onderpand\r  - Met de knop volgende "
                           "komt u op het scherm \"toekomstige woonsituatie scherm\".\rWilt u plaatsnaam nu niet "
                           "aanpassen? Druk Nee"));
    EXPECT_TRUE(t.at(1).startsWith(QStringLiteral("Bij nieuwbouw is voor HDN het bouwnummer een verplicht veld.\rU kunt "
                                                  "het bouwnummer op")));
    EXPECT_TRUE(t.at(2).startsWith(QStringLiteral("Bij nieuwbouw is voor HDN het Situatienummer een verplicht veld.")));
    EXPECT_EQ(t.at(3), QStringLiteral(
                           "Bij nieuwbouw is voor HDN de opleveringsdatum een verplicht veld.\rU kunt de "
                           "opleveringsdatum op het scherm \"toekomstige woonsituatie\" aanpassen.\rWilt u de "
                           "opleveringsdatum nu aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: "
                           "Onderpand\r  - Met de knop volgende komt u op het scherm \"toekomstige woonsituatie "
                           "scherm\".\rWilt u de opleveringsdatum nu niet aanpassen? Druk Nee"));
}

TEST_F(HDNPoort, BestaandeBouwHuisnummerNulEnBouwjaar)
{
    toekomst().Huisnummer.setValue(QStringLiteral("0"));
    toekomst().Bouwjaar.setNull();
    EXPECT_FALSE(poort());
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.texts().at(0), kNAWToekomst);
    EXPECT_TRUE(dialogs.texts().at(1).startsWith(QStringLiteral("Voor HDN het bouwjaar een verplicht veld.")));
}

TEST_F(HDNPoort, EinddatumsVanDienstverbanden)
{
    const TDateTime vandaag = MakeDate(16, 12, 2026);
    const struct
    {
        const char *naam;
        int slot;
        bool inGebruik;
        TDateTime eind;
        TDateTime contractEind;
        QStringList vragen;
    } gevallen[] = {
        {"vandaag is verleden", 1, true, vandaag, 0,
         {QStringLiteral("Bij werksituatie 2 van de cliënt staat de einddatum van \"inkomen meerekenen tot\" in het "
                         "verleden.\rU kunt dit doen op het tabblad persoon.\rWilt u de einddatum nu aanpassen? Druk "
                         "Ja\r  - U komt in het eerste scherm van het proces: Persoon\rWilt u de einddatum niet nu "
                         "aanpassen? Druk Nee")}},
        {"morgen niet", 0, true, vandaag + 1, vandaag + 1, {}},
        {"contract voorbij", 2, true, 0, vandaag - 30,
         {QStringLiteral("Bij werksituatie 3 van de cliënt staat de einddatum van het contract in het verleden.\rU "
                         "kunt dit doen op het tabblad persoon.\rWilt u de einddatum nu aanpassen? Druk Ja\r  - U komt "
                         "in het eerste scherm van het proces: Persoon\rWilt u de einddatum niet nu aanpassen? Druk "
                         "Nee")}},
        {"slot niet in gebruik", 0, false, vandaag - 400, vandaag - 400, {}},
    };
    auto &inkomen = hs().InkomenGegevens.getAnalyseInkomen();
    for (const auto &c : gevallen) {
        for (int i = 0; i < 3; ++i) {
            inkomen.SpecInkomenClient.getInkLoon(i).setValue(false);
            inkomen.LoonInkomensClient.getItems(i).EindDatum.setNull();
            inkomen.LoonInkomensClient.getItems(i).ContractEindDatum.setNull();
        }
        inkomen.SpecInkomenClient.getInkLoon(c.slot).setValue(c.inGebruik);
        InkomenItemDataT &loon = inkomen.LoonInkomensClient.getItems(c.slot);
        if (c.eind != 0)
            loon.EindDatum.setValue(c.eind);
        if (c.contractEind != 0)
            loon.ContractEindDatum.setValue(c.contractEind);
        dialogs.clear();
        EXPECT_EQ(poort(), c.vragen.isEmpty()) << c.naam;
        EXPECT_EQ(dialogs.texts(), c.vragen) << c.naam;
    }
}

TEST_F(HDNPoort, PartnerAdresAlleenZonderAdresVanClient)
{
    metPartner();
    // The partner has no address of their own.
    for (bool eigenAdres : {false, true}) {
        hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerHeeftAdresClient.setValue(!eigenAdres);
        dialogs.clear();
        EXPECT_EQ(poort(), !eigenAdres);
        if (eigenAdres) {
            ASSERT_EQ(dialogs.count(), 1);
            EXPECT_TRUE(dialogs.texts().at(0).startsWith(
                QStringLiteral("De NAW-gegevens van de partner zijn niet of onvolledig ingevuld.")));
            EXPECT_TRUE(dialogs.texts().at(0).contains(
                QStringLiteral("  - Met de knop volgende komt u op het scherm van de partner.\r")));
        } else {
            EXPECT_EQ(dialogs.count(), 0);
        }
    }
}

TEST_F(HDNPoort, NotarisZonderVoorletters)
{
    NotarisDataT &n = berekening().NotarisID.getNotaris();
    n.NotarisRol.setValue(1);
    n.NotarisGUID.setValue(QStringLiteral("{notaris-1}"));
    n.BedrijfsNaam.setValue(QStringLiteral("Notariaat Zuid"));
    EXPECT_FALSE(poort());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral(
                                  "Bij de gekozen Notaris zijn de voorletters niet ingevuld.\rU kunt in het hoofdmenu "
                                  "bij instellingen Notaris, bij de gekozen Notaris, de voorletters invullen.")});
    n.Voorletters.setValue(QStringLiteral("J."));
    EXPECT_TRUE(poort());
}

// An office without notaries: the role is picked on H.1, no notary is. There
// are no initials to fill anywhere, and the message goes without a notary.
TEST_F(HDNPoort, RolZonderGekozenNotarisWeigertNiets)
{
    for (int rol : {1, 4}) {
        NotarisDataT &n = berekening().NotarisID.getNotaris();
        n.clear();
        n.NotarisRol.setValue(rol);
        host.meldingen.clear();
        EXPECT_TRUE(poort()) << rol;
        EXPECT_EQ(host.meldingen, QStringList{}) << rol;
    }
}

TEST_F(HDNPoort, PaginaKeuzesZonderWaarde)
{
    pagina.Enter(&hdn().HDN, &dossier, true, &hdn().HDNMX, nullptr, nullptr);
    pagina.Activate();
    // No purchasing combinations in the office: the list is empty.
    pagina.Plane().InkComHDNAanvraag->SetValue(true);
    pagina.Plane().OverruleTPnummer->SetValue(true);
    pagina.Plane().OverruleTPnummerEdit->SetText(QString());
    host.meldingen.clear();
    EXPECT_FALSE(pagina.CheckVerzending());
    EXPECT_EQ(host.meldingen,
              (QStringList{QStringLiteral("U heeft geen inkoopcombinatie geselecteerd.\rU kunt de lijst "
                                          "inkoopcombinaties via het hoofdmenu Instellingen/Inkoopcombinaties "
                                          "opvoeren."),
                           QStringLiteral("U heeft het te gebruiken Tussenpersoonnummer niet ingevuld.")}));
}

// --- the groups on the current lender ---------------------------------------------------

TEST_F(HDNPoort, MeeverhuizenBijDeltaLloydTweeKnoppen)
{
    vervolg().HypotheekMeeverhuizen.setValue(true);
    koopwoning(false, QStringLiteral("Delta Lloyd Bank"));
    for (const char *nieuw : {"XX", "DL"}) {
        arrangement = poortGeldverstrekker(50, nieuw);
        dialogs.clear();
        EXPECT_FALSE(poort());
        ASSERT_EQ(dialogs.count(), 1) << nieuw;
        EXPECT_FALSE(driewegs(dialogs.requests().at(0)));
        EXPECT_TRUE(dialogs.texts().at(0).startsWith(QStringLiteral(
            "Bij deze huidige geldverstrekker zijn HDN aanvragen met meeverhuizen niet mogelijk.\rU kunt de keuze "
            "huidige geldverstrekker op het scherm \"huidige koopwoning- en hypotheekgegevens van partner\"")));
    }
}

TEST_F(HDNPoort, MeeverhuizenZonderHuidigeGeldverstrekkerDrieweg)
{
    vervolg().HypotheekMeeverhuizen.setValue(true);
    // The client's home moves: its first part is marked to move.
    koopwoning(true, QString());
    huidig(true).Deel1.BedragBox1->setValue(100000.0);
    huidig(true).Deel1.Meeverhuizen->setValue(true);
    ASSERT_TRUE(hs().heeftMeeverhuizendeHypotheek());
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(poort());
    ASSERT_EQ(dialogs.count(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.texts().at(0), kMeeverhuizenClient);
    EXPECT_TRUE(driewegs(dialogs.requests().at(0)));
    EXPECT_EQ(tabs, QList<int>{tabHypotheek});
}

TEST_F(HDNPoort, NaEenFoutInGroepEenOfTweeGeenGroepDrie)
{
    // Group 2: a conversion at Nationale-Nederlanden, the client elsewhere.
    arrangement = poortGeldverstrekker(50, "NN");
    berekening().SoortScenario.setValue(ssOmzetten);
    koopwoning(true, QStringLiteral("Aegon"));
    EXPECT_FALSE(poort());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Aanvragen met HDN niet mogelijk.\rNationale Nederlanden "
                                                         "ondersteunt omzetting niet via HDN, alleen per fax.")});
    EXPECT_EQ(dialogs.count(), 0) << dialogs.texts().join('|').toStdString();

    // Group 1: the moving mortgage's lender differs; an increase elsewhere
    // asks nothing more.
    arrangement = poortGeldverstrekker(50, "XX");
    berekening().SoortScenario.setValue(ssVerhogen);
    vervolg().HypotheekMeeverhuizen.setValue(true);
    dialogs.clear();
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(),
              QStringList{QString(kMeeverhuizenClient)
                              .replace(QStringLiteral("bij de cliënt"), QStringLiteral("bij de partner"))
                              .replace(QStringLiteral("Onderpand\rWilt u de nieuwe"),
                                       QStringLiteral("Onderpand\r  - Met de knop volgende komt u op het scherm "
                                                      "huidige leningdelen van de partner.\rWilt u de nieuwe"))});
}

TEST_F(HDNPoort, VerhogenElderseTweeDriewegvragen)
{
    berekening().SoortScenario.setValue(ssVerhogen);
    vervolg().HypotheekMeeverhuizen.setValue(true);
    koopwoning(true, QStringLiteral("Aegon"));
    // No part of the client's home moves, so the partner's (here the new
    // lender's) current lender is the moving one: group 1 passes.
    huidig(false).Geldverstrekker.setValue(QStringLiteral("Geldgever 50"));
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), (QStringList{kVerhogenClient, kMeeverhuizenClient}));
    EXPECT_TRUE(driewegs(dialogs.requests().at(0)));
    EXPECT_TRUE(driewegs(dialogs.requests().at(1)));
}

TEST_F(HDNPoort, VerhogenZonderHypotheeknummerTweemaalGevraagd)
{
    berekening().SoortScenario.setValue(ssVerhogen);
    arrangement = poortGeldverstrekker(50, "AE");
    koopwoning(true, QStringLiteral("Aegon"), QString());
    huidig(true).Deel1.BedragBox1->setValue(150000.0);
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), (QStringList{kHypotheeknummerClient, kHypotheeknummerClient}));
    // Without data in the first loan part only the increase asks.
    huidig(true).Deel1.BedragBox1->setValue(0.0);
    dialogs.clear();
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{kHypotheeknummerClient});
}

TEST_F(HDNPoort, FloriusTweeEnVier)
{
    arrangement = poortGeldverstrekker(50, "FH");
    const struct
    {
        const char *naam;
        const char *arrangementId;
        int soort;
        QString huidigeGeldverstrekker;
        bool melding;
    } gevallen[] = {
        {"aankoop", "FHPTWE", ssAankoopBestaandeBouw, QStringLiteral("Florius"), true},
        {"nieuwbouw Vier", "FHPV", ssAankoopNieuwbouw, QStringLiteral("Florius"), true},
        {"oversluiten bij Florius", "FHPTWE", ssOversluiten, QStringLiteral("Florius"), false},
        {"oversluiten elders", "FHPTWE", ssOversluiten, QStringLiteral("Aegon"), true},
        {"ander product", "FHPDRIE", ssAankoopBestaandeBouw, QStringLiteral("Aegon"), false},
    };
    for (const auto &c : gevallen) {
        berekening().ArrangementId.setValue(QString::fromLatin1(c.arrangementId));
        berekening().SoortScenario.setValue(c.soort);
        toekomst().Opleverdatum.setValue(MakeDate(1, 6, 2027));
        toekomst().BouwPlanNr.setValue(QStringLiteral("12"));
        toekomst().SituatieNr.setValue(QStringLiteral("3"));
        koopwoning(true, c.huidigeGeldverstrekker);
        poort();
        EXPECT_EQ(host.meldingen.contains(kFlorius), c.melding) << c.naam;
    }
}

TEST_F(HDNPoort, NNInterneOversluitingTweeMeldingen)
{
    arrangement = poortGeldverstrekker(50, "NN");
    berekening().SoortScenario.setValue(ssOversluiten);
    koopwoning(true, QStringLiteral("Nationale-Nederlanden Bank"));
    EXPECT_FALSE(poort());
    EXPECT_EQ(host.meldingen, (QStringList{kNNIntern1, kNNIntern2}));
    // With a partner only a home that becomes joint counts.
    metPartner();
    vulAdres(hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerGegevens);
    EXPECT_TRUE(poort()) << host.meldingen.join('|').toStdString();
    spec().WoningClientWordtGezamelijk.setValue(true);
    EXPECT_FALSE(poort());
    EXPECT_EQ(host.meldingen, (QStringList{kNNIntern1, kNNIntern2}));
}

TEST_F(HDNPoort, WoonfondsOversluitenMetNHGElders)
{
    arrangement = poortGeldverstrekker(50, "WF");
    berekening().SoortScenario.setValue(ssOversluiten);
    koopwoning(true, QStringLiteral("Aegon"));
    huidig(true).NHGgarantie.setValue(true);
    EXPECT_FALSE(poort());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Oversluiten andere geldgever is niet toegestaan bij Achmea "
                                                         "Hypotheek Bank in geval van huidige financiering met NHG "
                                                         "is .")});
    huidig(true).NHGgarantie.setValue(false);
    EXPECT_TRUE(poort());
}

// --- the send page around the gate ------------------------------------------------------

TEST_F(HDNPoort, AanmakenMetDePoortVanDePagina)
{
    pagina.Enter(&hdn().HDN, &dossier, true, &hdn().HDNMX, nullptr, nullptr);
    pagina.Activate();
    EXPECT_TRUE(pagina.Plane().HDNAanmaken->GetEnabled());
    // The gate refuses: nothing prepared, nothing written.
    kantoor.afmNummer.clear();
    pagina.SendHDNAanvraag();
    EXPECT_EQ(host.meldingen, QStringList{kAFM});
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 0);
    EXPECT_EQ(hdn().HDNStatusHistory.getCount(), 0);
    // A stop of the gate reaches the page's warnings.
    kantoor.bedrijfsnaam.clear();
    host.meldingen.clear();
    pagina.SendHDNAanvraag();
    EXPECT_EQ(host.meldingen, QStringList{kKantoorNaam});
    // The gate passes: created.
    kantoor.afmNummer = QStringLiteral("12000345");
    kantoor.bedrijfsnaam = QStringLiteral("Adviesbureau De Toekomst");
    host.meldingen.clear();
    pagina.SendHDNAanvraag();
    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join('|').toStdString();
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 1);
}

TEST_F(HDNPoort, NNInterneOversluitingOokOpDePagina)
{
    // The send page checks it too, for a gate that let it through.
    HDNVerzendDienstenT d = diensten();
    d.checkVerzending = [] { return true; };
    HDNVerzendenPageControllerT eigen(d);
    eigen.SetHost(&host);
    arrangement = poortGeldverstrekker(50, "NN");
    berekening().SoortScenario.setValue(ssOversluiten);
    koopwoning(true, QStringLiteral("Nationale-Nederlanden Bank"));
    eigen.Enter(&hdn().HDN, &dossier, true, &hdn().HDNMX, nullptr, nullptr);
    eigen.Activate();
    eigen.SendHDNAanvraag();
    EXPECT_EQ(host.meldingen, QStringList{kNNIntern2});
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 0);
}

// A lender's own code and its HDN code may differ: the page's check on
// internal refinancing compares the current lender's HDN code with the new
// lender's HDN code, never with its own code.
TEST_F(HDNPoort, NNInterneOversluitingOpDePaginaOpDeHDNCode)
{
    HDNVerzendDienstenT d = diensten();
    d.checkVerzending = [] { return true; };
    HDNVerzendenPageControllerT eigen(d);
    eigen.SetHost(&host);
    arrangement = poortGeldverstrekker(50, "NN");
    arrangement->hdnCode = QStringLiteral("NX");
    codes[QStringLiteral("Nationale-Nederlanden Bank")] = QStringLiteral("NX");
    codes[QStringLiteral("Bank met de code NN")] = QStringLiteral("NN");
    berekening().SoortScenario.setValue(ssOversluiten);
    koopwoning(true, QStringLiteral("Nationale-Nederlanden Bank"));
    eigen.Enter(&hdn().HDN, &dossier, true, &hdn().HDNMX, nullptr, nullptr);
    eigen.Activate();
    eigen.SendHDNAanvraag();
    EXPECT_EQ(host.meldingen, QStringList{kNNIntern2});

    // A current lender whose HDN code is the new lender's own code is
    // another lender.
    koopwoning(true, QStringLiteral("Bank met de code NN"));
    host.meldingen.clear();
    eigen.SendHDNAanvraag();
    EXPECT_FALSE(host.meldingen.contains(kNNIntern2)) << host.meldingen.join('|').toStdString();
}

TEST_F(HDNPoort, NNVerbouwingskostenPerSoort)
{
    HDNVerzendDienstenT d = diensten();
    d.checkVerzending = [] { return true; };
    HDNVerzendenPageControllerT eigen(d);
    eigen.SetHost(&host);
    arrangement = poortGeldverstrekker(50, "NN");
    const struct
    {
        int soort;
        const char *scherm; // none: no question
        std::function<void(double)> kosten;
    } gevallen[] = {
        {ssAankoopBestaandeBouw, "kosten aankoop woning",
         [this](double k) { berekening().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(k); }},
        {ssAankoopNieuwbouw, nullptr, [](double) {}},
        {ssTweedeHypotheek, "kosten woning",
         [this](double k) { berekening().TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.setValue(k); }},
        {ssEersteHypotheekOnbelast, "kosten woning",
         [this](double k) { berekening().TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.setValue(k); }},
        {ssVerhogen, "kosten woning",
         [this](double k) { berekening().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(k); }},
        {ssOversluiten, "kosten woning",
         [this](double k) { berekening().Oversluiten.getOversluiten().Verbouwingsbedrag.setValue(k); }},
        {ssUitponden, nullptr, [](double) {}},
    };
    // A purchase reads the new home's mutation, the other kinds the current home's.
    toekomst().HOCodeSoortMutatie.setValue(27);
    huidig(true).HOCodeSoortMutatie.setValue(27);
    for (const auto &c : gevallen) {
        berekening().SoortScenario.setValue(c.soort);
        for (double kosten : {0.0, 5000.0}) {
            c.kosten(kosten);
            vervolg().AXHDNStatus.setValue(0);
            eigen.Enter(&hdn().HDN, &dossier, true, &hdn().HDNMX, nullptr, nullptr);
            eigen.Activate();
            dialogs.clear();
            dialogs.addAnswer(IDYES);
            host.meldingen.clear();
            tabs.clear();
            eigen.SendHDNAanvraag();
            const bool vraag = c.scherm && kosten == 0.0;
            ASSERT_EQ(dialogs.count(), vraag ? 1 : 0) << c.soort << " " << kosten;
            if (vraag) {
                EXPECT_TRUE(dialogs.texts().at(0).contains(QStringLiteral("Met de knop volgende komt u op het "
                                                                          "scherm \"") +
                                                           QString::fromLatin1(c.scherm) + QStringLiteral("\".")))
                    << c.soort;
                EXPECT_EQ(tabs, QList<int>{tabHypotheek});
                EXPECT_EQ(host.meldingen, QStringList{HDNVerzendTeksten::kNietAangemaakt});
            }
            EXPECT_EQ(vervolg().AXHDNStatus.getValue(), vraag ? 0 : 1) << c.soort << " " << kosten;
        }
    }
}

// --- the program's judgement of the writer ----------------------------------------------

TEST_F(HDNPoort, SchrijverZonderPlaatsingHerstelt)
{
    const struct
    {
        const char *naam;
        std::function<QString(const HDNSchrijfOpdrachtT &)> schrijver;
        QString fout;
    } gevallen[] = {
        {"niets vastgelegd", [](const HDNSchrijfOpdrachtT &) { return QStringLiteral("map niet gevonden"); },
         QStringLiteral("map niet gevonden")},
        {"validatie mislukt",
         [](const HDNSchrijfOpdrachtT &o) {
             WijzigHDNStatus(*o.dossier, HDNSchrijfStatus::kValidatieMislukt);
             return QStringLiteral("ongeldig bericht");
         },
         QStringLiteral("ongeldig bericht")},
        {"schrijver faalt",
         [](const HDNSchrijfOpdrachtT &) -> QString { throw ETarvoError(QStringLiteral("schijf vol")); },
         QStringLiteral("schijf vol")},
    };
    for (const auto &c : gevallen) {
        vervolg().AXHDNStatus.setValue(0);
        vervolg().HDNAXAanvraagVersieNr.setValue(2);
        berekening().HOVerzendDatum.setValue(MakeDate(1, 10, 2026));
        schrijfBericht = c.schrijver;
        poort();
        host.meldingen.clear();
        pagina.SendHDNAanvraag();
        EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 0) << c.naam;
        EXPECT_EQ(vervolg().HDNAXAanvraagVersieNr.getValue(), 2) << c.naam;
        EXPECT_DOUBLE_EQ(berekening().HOVerzendDatum.getValue(), MakeDate(1, 10, 2026)) << c.naam;
        EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("De aanvraag is niet verstuurd: ") + c.fout}) << c.naam;
    }
    // The next press with a writer that places it: created.
    schrijfBericht = [](const HDNSchrijfOpdrachtT &o) {
        WijzigHDNStatus(*o.dossier, HDNSchrijfStatus::kKlaargezet);
        return QString();
    };
    host.meldingen.clear();
    pagina.SendHDNAanvraag();
    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join('|').toStdString();
    EXPECT_EQ(vervolg().AXHDNStatus.getValue(), 1);
    EXPECT_EQ(vervolg().HDNAXAanvraagVersieNr.getValue(), 3);
}

} // namespace

// --- the groups on persons, income and contact data -------------------------------------

namespace {

PersoonsGegevensFieldT &persoon(HuidigeSituatieDataT &hs, bool aClient)
{
    auto &a = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    return aClient ? a.ClientGegevens : a.PartnerGegevens;
}

void dienstverband(HuidigeSituatieDataT &hs, bool aClient, int aSlot, int aSoort)
{
    auto &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
    (aClient ? inkomen.SpecInkomenClient : inkomen.SpecInkomenPartner).getInkLoon(aSlot).setValue(true);
    (aClient ? inkomen.LoonInkomensClient : inkomen.LoonInkomensPartner).getItems(aSlot).SoortDienstverband.setValue(
        aSoort);
}

const QString kINGVoornaamClient = QStringLiteral(
    "Geldgever 50 schrijft voor dat bij de gekozen nationaliteit ook de volledige eerste voornaam van de cliënt ingevuld dient "
    "te worden. \rU kunt dit doen op het tabblad persoon van de cliënt.\rWilt u de volledige eerste voornaam van de "
    "cliënt nu invullen? Druk Ja\r  - U komt in het eerste scherm van het proces: Persoon\rWilt u de volledige eerste "
    "voornaam van de cliënt niet nu invullen? Druk Nee");
const QString kINGOpleidingClient = QStringLiteral(
    "Geldgever 50 schrijft bij tijdelijke dienstverbanden voor dat, bij de cliënt, het verplichte veld Opleiding(Niveau) nog "
    "moet worden ingevuld. \rU kunt dit doen op het tabblad persoon.\rWilt u het veld Opleiding(Niveau) nu invullen? "
    "Druk Ja\r  - U komt in het eerste scherm van het proces: Persoon\rWilt u het veld Opleiding(Niveau) niet nu "
    "invullen? Druk Nee");
const QString kDLTelefoonClient = QStringLiteral(
    "Bij een Delta Lloyd aanvraag dient het privé telefoonnummer van de cliënt ingevuld te zijn.\rVul hier, indien "
    "mogelijk, uw mobiele telefoonnummer in.\rWilt u het privé telefoonnummer nu specificeren? Druk Ja\r - U krijgt "
    "een optie om het privé telefoonnummer van de cliënt in te vullen.\rWilt u het privé telefoonnummer niet nu "
    "specificeren? Druk Nee (De HDN aanvraag zal fout gaan)");
const QString kVerblijfClient = QStringLiteral(
    "Bij de cliënt is gekozen voor een verblijfsvergunning welke niet door deze geldverstrekker wordt ondersteund.\rKies "
    "een andere verblijfsvergunningstype.\rU kunt dit doen op het tabblad persoon.\rWilt u het veld "
    "verblijfsvergunning nu invullen? Druk Ja\r  - U komt in het eerste scherm van het proces: Persoon\rWilt u het veld "
    "verblijfsvergunning niet nu invullen? Druk Nee");
const QString kBLGPartner = QStringLiteral(
    "Bij BLG wordt de door u gekozen keuze \"geen inkomens bescheiden aanwezig\" niet geaccepteerd.\rVoordat u de "
    "aanvraag naar deze geldverstrekker kunt versturen dient u bij de partner het inkomen te specificeren\r\rWilt u het "
    "inkomen nu specificeren? Druk Ja\r  - U komt in het eerste scherm van het proces: Inkomen\r  - Met de knop "
    "volgende komt u op het inkomensscherm van partner\".\rWilt u het inkomen niet nu specificeren? Druk Nee (De HDN "
    "aanvraag zal fout gaan)");

} // namespace

TEST_F(HDNPoort, INGVoornaamPerNationaliteitEnOpleidingPerTijdelijkDienstverband)
{
    arrangement = poortGeldverstrekker(50, "IN");
    const struct
    {
        const char *naam;
        int nationaliteit;
        QList<int> soorten; // the client's employments in use, slot by slot
        QStringList vragen;
    } gevallen[] = {
        {"Myanmarees zonder voornaam", 70, {}, {}},
        {"Noors zonder voornaam", 27, {}, {kINGVoornaamClient}},
        {"Nederlander", 26, {}, {}},
        {"twee tijdelijke zonder opleiding", 26, {1, 13}, {kINGOpleidingClient, kINGOpleidingClient}},
        {"vast zonder opleiding", 26, {0}, {}},
    };
    for (const auto &c : gevallen) {
        persoon(hs(), true).HONationaliteit.setValue(c.nationaliteit);
        auto &inkomen = hs().InkomenGegevens.getAnalyseInkomen();
        for (int i = 0; i < 3; ++i)
            inkomen.SpecInkomenClient.getInkLoon(i).setValue(false);
        for (int i = 0; i < c.soorten.size(); ++i)
            dienstverband(hs(), true, i, c.soorten.at(i));
        dialogs.clear();
        EXPECT_EQ(poort(), c.vragen.isEmpty()) << c.naam;
        EXPECT_EQ(dialogs.texts(), c.vragen) << c.naam;
    }
}

TEST_F(HDNPoort, DeltaLloydTelefoonVanClientTienTekensVanPartnerGevuld)
{
    arrangement = poortGeldverstrekker(50, "DL");
    metPartner();
    vulAdres(persoon(hs(), false));
    for (bool client : {true, false})
        persoon(hs(), client).HOEMailAdres.setValue(QStringLiteral("a@b.nl"));
    persoon(hs(), false).HOTelefoonNrPrive.setValue(QStringLiteral("061234567"));
    persoon(hs(), true).HOTelefoonNrPrive.setValue(QStringLiteral("061234567"));
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{kDLTelefoonClient});
    persoon(hs(), true).HOTelefoonNrPrive.setValue(QStringLiteral("0612345678"));
    dialogs.clear();
    EXPECT_TRUE(poort());
    EXPECT_EQ(dialogs.count(), 0);
}

// Lender 86's question names the lender as the product database does.
TEST_F(HDNPoort, DeTelefoonvraagVanGeldverstrekker86NoemtDeGeldverstrekkerBijZijnNaam)
{
    arrangement = poortGeldverstrekker(86, "KL");
    persoon(hs(), true).HOEMailAdres.setValue(QStringLiteral("a@b.nl"));
    persoon(hs(), true).HOTelefoonNrPrive.setValue(QStringLiteral("061234567"));
    dialogs.addAnswer(IDNO);
    poort();
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_TRUE(dialogs.texts().front().startsWith(
        QStringLiteral("Bij een Geldgever 86 aanvraag dient het privé telefoonnummer van de cliënt ingevuld te zijn.")))
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(dialogs.texts().join(QString()).contains(QStringLiteral("{geldverstrekker}")));
}

TEST_F(HDNPoort, InvoervraagBewaartGetyptAdresEnBlijftNee)
{
    arrangement = poortGeldverstrekker(50, "MT");
    persoon(hs(), true).HOTelefoonNrPrive.setValue(QStringLiteral("0612345678"));
    DataStringFieldT &mail = persoon(hs(), true).HOEMailAdres;
    mail.setValue(QString());
    dialogs.addAnswer(IDYES);
    dialogs.addInput(QStringLiteral("klant@voorbeeld.nl"));
    EXPECT_FALSE(poort());
    EXPECT_EQ(mail.getValue(), QStringLiteral("klant@voorbeeld.nl"));
    // The second press finds it.
    dialogs.clear();
    EXPECT_TRUE(poort());

    mail.setValue(QString());
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(mail.getValue().isEmpty());
}

TEST_F(HDNPoort, NIBCBankrekeningGaatInHetGironummer)
{
    arrangement = poortGeldverstrekker(50, "NI");
    persoon(hs(), true).HOEMailAdres.setValue(QStringLiteral("a@b.nl"));
    dialogs.addAnswer(IDYES);
    dialogs.addInput(QStringLiteral("1234567"));
    EXPECT_FALSE(poort());
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(persoon(hs(), true).BankgiroNummer.getValue(), QStringLiteral("1234567"));
    EXPECT_TRUE(persoon(hs(), true).IBAN.getValue().isEmpty());
}

TEST_F(HDNPoort, AsielvergunningZonderGeldverstrekker)
{
    for (int soort : {3, 4, 1}) {
        arrangement.reset();
        persoon(hs(), true).HOVerblijfsVergunning.setValue(soort);
        dialogs.clear();
        const bool akkoord = poort();
        EXPECT_EQ(dialogs.texts(), soort == 1 ? QStringList{} : QStringList{kVerblijfClient}) << soort;
        if (soort != 1) {
            EXPECT_FALSE(akkoord);
        }
    }
    // A lender in the residence-permit group takes it.
    arrangement = poortGeldverstrekker(50, "NN");
    persoon(hs(), true).HOVerblijfsVergunning.setValue(3);
    dialogs.clear();
    EXPECT_TRUE(poort());
}

TEST_F(HDNPoort, BLGPartnerZonderInkomensbescheidenEenmaal)
{
    arrangement = poortGeldverstrekker(50, "BL");
    metPartner();
    vulAdres(persoon(hs(), false));
    hs().InkomenGegevens.getAnalyseInkomen().SpecInkomenPartner.GeenInkomensbescheiden.setValue(true);
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{kBLGPartner});
}

TEST_F(HDNPoort, EuropeseIdentiteitskaartBuitenBeideGroepenOpentDeLegitimatie)
{
    QStringList getoond;
    ScopedFormRunnerT runner([&](QDialog &aDlg) {
        getoond << aDlg.windowTitle();
        return int(QDialog::Rejected);
    });
    persoon(hs(), true).LegitimatieType.setValue(6);
    const QString vraag = QStringLiteral(
        "Bij de cliënt is gekozen voor een legitimatie welke niet door deze geldverstrekker wordt ondersteund.\rMogelijk "
        "opties zijn: Paspoort, Rijbewijs, Visum\r\rWilt u een nieuw legitimatie type opgeven bij de cliënt? Druk "
        "Ja\rWilt u het Legitimatie type niet opnieuw specificeren? Druk Nee");
    dialogs.addAnswer(IDYES);
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{vraag});
    EXPECT_EQ(getoond, QStringList{QStringLiteral("Geef de gegevens van de legitimatie van de cliënt")});

    // In the identity-card group, and "(Geen selectie)" anywhere, pass.
    arrangement = poortGeldverstrekker(50, "AE");
    dialogs.clear();
    EXPECT_TRUE(poort());
    arrangement = poortGeldverstrekker(50, "XX");
    persoon(hs(), true).LegitimatieType.setValue(0);
    dialogs.clear();
    EXPECT_TRUE(poort());
    EXPECT_EQ(getoond.size(), 1);
}

// --- the groups on homes and products --------------------------------------------------

TEST_F(HDNPoort, BLGEnergieBesparendTotDeGrensMetNHG)
{
    arrangement = poortGeldverstrekker(50, "BL");
    berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    ASSERT_TRUE(berekening().getNHG());
    const QString vraag = QStringLiteral(
        "Bij BLG mag het EnergieBesparendeVoorzieningBedrag i.c.m NHG niet groter dan € 8.000,- zijn.\rU kunt het "
        "EnergieBesparendeVoorzieningBedrag op het scherm \"Kosten overzicht Hypotheekberekening\" aanpassen.\rWilt u "
        "het EnergieBesparendeVoorzieningBedrag nu aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: "
        "Hypotheekberekening\r  - Met de knop volgende komt u op het scherm \"Kosten overzicht "
        "Hypotheekberekening\".\rWilt u het EnergieBesparendeVoorzieningBedrag nu niet aanpassen? Druk Nee");
    for (double bedrag : {8000.0, 8000.01}) {
        berekening().AankoopBestaandeBouw.getBestaandeBouw().EnergieBesparendeVoorzieningen.setValue(bedrag);
        ASSERT_EQ(berekening().getEnergieBesparendeVoorzieningen(), bedrag);
        dialogs.clear();
        EXPECT_EQ(poort(), bedrag <= 8000.0) << bedrag;
        EXPECT_EQ(dialogs.texts(), bedrag <= 8000.0 ? QStringList{} : QStringList{vraag}) << bedrag;
    }
}

TEST_F(HDNPoort, WatervillaNieuwbouwFlatVraagtWoonschip)
{
    arrangement = poortGeldverstrekker(275, "IN");
    berekening().SoortScenario.setValue(ssAankoopNieuwbouw);
    toekomst().SoortWoning.setValue(3);
    const int flat = toekomst().SoortWoning.getValue();
    ASSERT_EQ(toekomst().SoortWoning.getDisplayName(), QStringLiteral("Flat/Appartement"));
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(poort());
    EXPECT_TRUE(dialogs.texts().join(QString()).contains(QStringLiteral(
        "U dient bij het arrangement ING Watervilla bij de toekomstige woonsituatie het woningtype woonschip te kiezen.")))
        << flat;
    toekomst().SoortWoning.setValue(16);
    dialogs.clear();
    poort();
    EXPECT_FALSE(dialogs.texts().join(QString()).contains(QStringLiteral("ING Watervilla")));
}

TEST_F(HDNPoort, ObvionVerhogenErfpachtZonderPositieveCanon)
{
    arrangement = poortGeldverstrekker(50, "OV");
    berekening().SoortScenario.setValue(ssVerhogen);
    codes[QStringLiteral("Obvion")] = QStringLiteral("OV");
    koopwoning(true, QStringLiteral("Obvion"));
    huidig(true).Erfpacht.setValue(true);
    const QString vraag = QStringLiteral(
        "Bij deze geldverstrekker moet bij erfpacht het erfpachtcanon bedrag groter dan nul zijn.\rU kunt het erfpacht "
        "bedrag op het scherm \"huidige koopwoning- en hypotheekgegevens van cliënt\" aanpassen.\rWilt u het erfpacht "
        "bedrag nu aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: Onderpand\rWilt u het erfpacht "
        "bedrag nu niet aanpassen? Druk Nee (De HDN aanvraag zal fout gaan)");
    for (double canon : {0.0, -10.0, 250.0}) {
        huidig(true).Erfpachtcanon.setValue(canon);
        dialogs.clear();
        EXPECT_EQ(poort(), canon > 0) << canon;
        EXPECT_EQ(dialogs.texts(), canon > 0 ? QStringList{} : QStringList{vraag}) << canon;
    }
}

// --- sale under conditions, starters, products and features ------------------------------

namespace {

const QString kINGKoopgarantToekomst = QStringLiteral(
    "Bij Geldgever 50 wordt bij NHG alleen de optie Koopgarant bij Verkoop onder voorwaarden toegestaan.\rU kunt de keuze van "
    "Verkoop onder voorwaarden op het scherm \"toekomstige woonsituatie\" aanpassen.\rWilt u de keuze van Verkoop "
    "onder voorwaarden nu aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: Onderpand\r  - Met de "
    "knop volgende komt u op het scherm \"toekomstige woonsituatie scherm\".\rWilt u keuze van Verkoop onder "
    "voorwaarden nu niet aanpassen? Druk Nee");
const QString kINGMGEToekomst = QStringLiteral(
    "Bij Geldgever 50 zijn MGE/MVE constructie niet langer mogelijk.\rU kunt de keuze van Verkoop onder voorwaarden op het "
    "scherm \"toekomstige woonsituatie\" aanpassen.\rWilt u de keuze van Verkoop onder voorwaarden nu aanpassen? Druk "
    "Ja\r  - U komt in het eerste scherm van het proces: Onderpand\r  - Met de knop volgende komt u op het scherm "
    "\"toekomstige woonsituatie scherm\".\rWilt u keuze van Verkoop onder voorwaarden nu niet aanpassen? Druk Nee");
const QString kAegonStarters = QStringLiteral(
    "Bij Aegon is een verhoogde inschrijving niet mogelijk bij de Starterslening en bij KoopGarant.\rWilt u de "
    "verhoogde inschrijving nu aanpassen? Druk Ja\r  - U komt in het eerste scherm van het proces: Hypotheek\r  - Met "
    "de knop volgende komt u op het kostenscherm.\rWilt u keuze van verhoogde inschrijving nu niet aanpassen? Druk "
    "Nee");

QString nnORV(const QString &aWaar, bool aVrij)
{
    return QStringLiteral("U heeft ") + aWaar + QStringLiteral(" gekozen voor een losse ORV. De gekozen ") +
           (aVrij ? QStringLiteral("vrije ") : QString()) +
           QStringLiteral("maatschappij wordt echter niet door NN ondersteund.\rVoordat u de aanvraag naar deze "
                          "geldverstrekker kunt versturen dient een andere ORV te specificeren\r\rWilt u nu een andere "
                          "ORV specificeren? Druk Ja\r  - U komt in het eerste scherm van het proces: constructie\rWilt "
                          "u niet nu een andere ORV specificeren? Druk Nee (De HDN aanvraag zal fout gaan)");
}

} // namespace

TEST_F(HDNPoort, INGAankoopMetMGEVraagtKoopgarantEnMGE)
{
    arrangement = poortGeldverstrekker(50, "IN");
    toekomst().VerkoopOnderVoorwaardenAanwezig.setValue(true);
    const struct
    {
        int type;
        QStringList vragen;
    } gevallen[] = {
        {1, {kINGKoopgarantToekomst, kINGMGEToekomst}},
        {2, {kINGKoopgarantToekomst, kINGMGEToekomst}},
        {3, {}},
    };
    for (const auto &g : gevallen) {
        toekomst().VerkoopOnderVoorwaardeType.setValue(g.type);
        dialogs.clear();
        EXPECT_EQ(poort(), g.vragen.isEmpty()) << g.type;
        EXPECT_EQ(dialogs.texts(), g.vragen) << g.type;
    }
    EXPECT_TRUE(tabs.isEmpty());
}

TEST_F(HDNPoort, AegonStartersleningTotDeInschrijving)
{
    arrangement = poortGeldverstrekker(50, "AE");
    HypotheekBerekeningItemDataT &b = berekening();
    b.AankoopBestaandeBouw.getBestaandeBouw().HypothecaireInschrijving.setValue(300000.0);
    vervolg().Starterslening.setValue(true);
    const double inschrijving = b.getHypothecaireInschrijving(hs());
    const double nodig = b.getHypotheekbedrag();
    ASSERT_GT(inschrijving, 0.0);
    for (double starters : {inschrijving - nodig, inschrijving - nodig - 1.0}) {
        vervolg().StartersleningBedrag.setValue(starters);
        dialogs.clear();
        const bool gelijk = starters + nodig >= inschrijving;
        EXPECT_EQ(poort(), gelijk) << starters;
        EXPECT_EQ(dialogs.texts(), gelijk ? QStringList{} : QStringList{kAegonStarters}) << starters;
    }
}

TEST_F(HDNPoort, NNLosseORVPerVerzekeraarEnLeningdeel)
{
    arrangement = poortGeldverstrekker(7, "NN");
    berekening().ArrangementId.setValue(QStringLiteral("NNARR"));
    HypConstructieItemDataT &constructie = berekening().HypotheekConstructie.getHypConstructie();
    RisicoVerzekeringDataT &eigen = constructie.RisicoVerzekering.getRisicoVerzekering();
    verzekeringsCodes = {{QStringLiteral("VRIJORV"), QStringLiteral("VIRV")},
                         {QStringLiteral("ARGORV"), QStringLiteral("ARIS")},
                         {QStringLiteral("NNORV"), QStringLiteral("NNORV")}};
    // A free-input insurance with the free product code "TAFOVR" is QL's, which NN takes.
    eigen.Product.setValue(QStringLiteral("VRIJORV"));
    eigen.VrijeProduktcode.setValue(QStringLiteral("TAFOVR"));
    EXPECT_TRUE(poort());
    // Any other free insurer by its name.
    eigen.VrijeProduktcode.setValue(QString());
    eigen.BestaandMaatschappij.setValue(QStringLiteral("Verzekeraar die niemand kent"));
    dialogs.clear();
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{nnORV(QStringLiteral("in de constructie"), true)});
    // A product no module knows.
    eigen.Product.setValue(QStringLiteral("ONBEKEND"));
    dialogs.clear();
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{nnORV(QStringLiteral("in de constructie"), false)});
    eigen.Product.setValue(QString());

    // Mended: a part beyond the fifth asks the question with its own number
    // instead of turning the answer to no without a word.
    while (constructie.LeningDelen.getCount() < 7)
        constructie.LeningDelen.addNew();
    for (int i = 0; i < 7; ++i) {
        LeningdeelDataT &deel = constructie.LeningDelen.getItems(i);
        deel.Arrangement.setValue(QStringLiteral("NNAFLOS"));
        deel.RisicoVerzekering.getRisicoVerzekering().Product.setValue(
            i == 6 ? QStringLiteral("ARGORV") : QStringLiteral("NNORV"));
    }
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{nnORV(QStringLiteral("bij leningdeel 7"), false)});
    EXPECT_EQ(tabs, QList<int>{});
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    EXPECT_FALSE(poort());
    EXPECT_EQ(tabs, QList<int>{tabConstructie});
}

TEST_F(HDNPoort, LNIKantoorNoemtHetAgentschapsnummer)
{
    const QString melding = QStringLiteral(
        "Bij LNI dient u bij aanvragen naar ABN AMRO Bank, Florius en ING het \ragentschapsnummer van de tussenpersoon "
        "in te vullen.");
    const struct
    {
        const char *organisatie;
        const char *code;
        bool melding;
    } gevallen[] = {
        {"LNI-Noord", "IN", true}, {"lni", "FH", true}, {"Lnix", "AA", true},
        {"LN", "IN", false},       {"LNI-Noord", "XX", false},
    };
    for (const auto &g : gevallen) {
        kantoor.organisatieCode = QString::fromLatin1(g.organisatie);
        arrangement = poortGeldverstrekker(50, g.code);
        dialogs.clear();
        poort();
        EXPECT_EQ(host.meldingen.contains(melding), g.melding) << g.organisatie << g.code;
    }
}

TEST_F(HDNPoort, WajongAlleenBijEenGeldverstrekkerZonderUitgefaseerdeWerksituaties)
{
    dienstverband(hs(), true, 1, 26);
    const QString melding = QStringLiteral(
        "Bij werksituatie 2 van de cliënt is gekozen voor Wajong. Dit wordt pas per 1 December bij deze "
        "geldverstrekker ondersteund.");
    EXPECT_FALSE(poort());
    EXPECT_TRUE(host.meldingen.contains(melding));
    arrangement->werksituatieUitgefaseerd = true;
    EXPECT_TRUE(poort());
}

TEST_F(HDNPoort, NNStartersZonderOpleiding)
{
    arrangement = poortGeldverstrekker(7, "NN");
    berekening().ArrangementId.setValue(QStringLiteral("NN"));
    const QString vraag = QStringLiteral(
        "Bij de startershypotheek van Nationale Nederlanden moet bij de cliënt het verplichte veld Opleiding(Niveau) "
        "nog moet worden ingevuld.\rU kunt dit doen op het tabblad persoon.\rWilt u het veld Opleiding(Niveau) nu "
        "invullen? Druk Ja\r  - U komt in het eerste scherm van het proces: Persoon\rWilt u het veld Opleiding(Niveau) "
        "niet nu invullen? Druk Nee (De HDN aanvraag zal fout gaan)");
    EXPECT_TRUE(poort());
    berekening().HypotheekConstructie.getHypConstructie().LeningDelen.addNew().Arrangement.setValue(
        QStringLiteral("NNSTART"));
    dialogs.clear();
    EXPECT_FALSE(poort());
    EXPECT_EQ(dialogs.texts(), QStringList{vraag});
}

TEST_F(HDNPoort, ProductkenmerkenEnFiscaleVoortzetting)
{
    // SNS: the commission variant of the maximum-mortgage screen.
    arrangement = poortGeldverstrekker(50, "SN");
    EXPECT_FALSE(poort());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts().at(0).startsWith(QStringLiteral("Voor SNS is het vullen van de provisievariant")));
    berekening().setProductKenmerk(64, 1);
    dialogs.clear();
    EXPECT_TRUE(poort());

    // ABN AMRO continues a policy only into its own bank savings.
    arrangement = poortGeldverstrekker(169, "AA");
    LeningdeelDataT &deel = berekening().HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
    deel.Arrangement.setValue(QStringLiteral("AAARR"));
    GemengdeVerzekeringDataT &polis = deel.GemengdeVerzekeringen.getItems(0);
    polis.Product.setValue(QStringLiteral("AASP"));
    polis.AfkoopwaardeDoorVoortzetting.setValue(true);
    dialogs.clear();
    EXPECT_FALSE(poort());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts().at(0).startsWith(
        QStringLiteral("U heeft in de constructie aangegeven dat er sprake is van een fiscaal (geruisloze) voortzetting.")));
    polis.Product.setValue(QStringLiteral("AABSP"));
    dialogs.clear();
    EXPECT_TRUE(poort());

    // Tellius finances no custom cases.
    arrangement = poortGeldverstrekker(50, "TL");
    EXPECT_FALSE(poort());
    EXPECT_TRUE(host.meldingen.contains(QStringLiteral(
        "Tellius Hypotheken verstrekt geen financieringen op basis van Maatwerk. Hierdoor kan deze aanvraag niet met "
        "HDN worden verstuurd.")));
    berekening().CHFoke.setValue(true);
    EXPECT_TRUE(poort());
}

// --- the current lender as the wizard stores it, on the shipped products ----------------

namespace {

// The program's product database is the shipped one, so that the send page's
// own lookups (the arrangement's lender, the HDN code of a current lender's
// name) run as on an adviser's machine; the previous one comes back after.
class HDNPoortVerscheept : public HDNPoort
{
protected:
    void SetUp() override
    {
        programma = HDNVerzendDienstenT{}.metStandaarden();
        arrangement.reset();
        codeOpNaam = programma.huidigeMaatschappijCode;
    }

    TestProductDbT fDb;
    const ScopedProductDbPadT fPad{fDb.path()};
    HDNVerzendDienstenT programma;
};

} // namespace

// The current-home page offers the HDN company list and stores the chosen
// name; a dossier written before keeps a former name. Either must be taken
// for the lender of the new loan part when the arrangement is that lender's,
// also where the lender's own code is not its HDN code (Oranjebank "IN" and
// "OB", SNS Bank "SN" and "ZB"), and for another lender otherwise.
TEST_F(HDNPoortVerscheept, MeeverhuizenEnVerhogenBijDeHuidigeGeldverstrekkerUitDeKeuzelijst)
{
    const struct
    {
        const char *naam;        // as the current loan's lender is stored
        const char *arrangement; // the shipped mortgage of the same lender; none without one
        bool inKeuzelijst;       // offered by the current-home page now
    } huidige[] = {
        {"Kustlicht", "KL", true},
        {"Oranjebank", "OB", true},
        {"SNS Bank", "ZB", true},
        {"Noorderlicht Hypotheken", "NR", true},
        {"ASR Woongerust", nullptr, true}, // no mortgage of its own
        {"Argenta", "KL", false},
        {"Kustlicht Hypotheken", "KL", false},
        {"ING", "OB", false},
        {"Oranjebank Hypotheken", "OB", false},
        {"Zuiderbank", "ZB", false},
    };
    // Every shipped mortgage arrangement: Veluwe and Delta Noval have no
    // row in the HDN company list, so no current lender is theirs.
    const char *const nieuwe[] = {"KL", "OB", "ZB", "VH", "DN", "NR"};

    // The table covers what the current-home page offers, and every name
    // offered has an HDN code of its own.
    QStringList keuzes;
    for (const auto &h : huidige)
        if (h.inKeuzelijst)
            keuzes << QString::fromUtf8(h.naam);
    ASSERT_EQ(GetHDNMaatschappijen(), keuzes);
    for (const QString &naam : std::as_const(keuzes))
        EXPECT_FALSE(IsHDNPlaatshouder(programma.huidigeMaatschappijCode(naam))) << naam.toStdString();

    int zelfdeGeldverstrekker = 0;
    for (const char *id : nieuwe) {
        const std::optional<HDNArrangementT> nieuw = programma.arrangement(QString::fromLatin1(id));
        ASSERT_TRUE(nieuw && nieuw->heeftMaatschappij) << id;
        for (const auto &h : huidige) {
            const bool zelfde = h.arrangement && qstrcmp(h.arrangement, id) == 0;
            zelfdeGeldverstrekker += zelfde;
            const std::string geval = std::string(h.naam) + " / " + id;
            arrangement = nieuw;
            berekening().ArrangementId.setValue(QString::fromLatin1(id));

            // The client's part of 120.000 moves along to the new home.
            berekening().SoortScenario.setValue(ssAankoopBestaandeBouw);
            vervolg().HypotheekMeeverhuizen.setValue(true);
            koopwoning(true, QString::fromUtf8(h.naam));
            huidig(true).Deel1.BedragBox1->setValue(120000.0);
            huidig(true).Deel1.Meeverhuizen->setValue(true);
            ASSERT_TRUE(hs().heeftMeeverhuizendeHypotheek());
            dialogs.clear();
            poort();
            EXPECT_EQ(dialogs.texts().contains(kMeeverhuizenClient), !zelfde)
                << "meeverhuizen " << geval << ": " << dialogs.texts().join('|').toStdString();

            // An increase of the same mortgage.
            berekening().SoortScenario.setValue(ssVerhogen);
            vervolg().HypotheekMeeverhuizen.setValue(false);
            huidig(true).Deel1.Meeverhuizen->setValue(false);
            dialogs.clear();
            poort();
            EXPECT_EQ(dialogs.texts().contains(kVerhogenClient), !zelfde)
                << "verhogen " << geval << ": " << dialogs.texts().join('|').toStdString();
        }
    }
    EXPECT_EQ(zelfdeGeldverstrekker, 9);
}
