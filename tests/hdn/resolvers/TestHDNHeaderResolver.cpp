// The Header and intermediary resolvers: kind and version of the message,
// sender and receiver, the adviser's text lines, and the office as contact.

#include "hdn/resolvers/HDNHeaderResolver.h"

#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/ProductInfo.h"
#include "tests/hdn/HDNTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct UitkomstT
{
    QString waarde;
    bool gezet = false;
    bool weglaten = false;
    bool isReferentie = false;
    QString regelnummer;
};

// The lender of the calculation's arrangement ("ARR", or one of the ABN
// arrangements), per test.
struct GeldgeverT
{
    int id = 911;
    QString code = QStringLiteral("XX");
    int versie = 150;
    bool echteHDN = true;
};

class HDNHeaderResolverTest : public ::testing::Test
{
protected:
    HDNHeaderResolverTest()
    {
        opties.aDossier = dossier.get();
        opties.aHDNHeader = &header;
        berekening().ArrangementId.setValue(QStringLiteral("ARR"));
    }

    HypotheekBerekeningItemDataT &berekening() { return *dossier->getHypotheekBerekening(); }
    KantoorDataT &kantoor() { return fKantoor.kantoor(); }
    // A row of the office settings' intermediary numbers, for the company
    // as their list names it.
    TPIDDataT &tpid(const QString &aMaatschappij)
    {
        TPIDDataT &rij = kantoor().TPIDs.addNew();
        rij.mijdid.setValue(aMaatschappij);
        return rij;
    }

    HDNProductGegevensT producten()
    {
        HDNProductGegevensT p;
        const GeldgeverT g = geldgever;
        p.arrangement = [g](const QString &anId) -> ArrangementBlackboxP {
            if (anId != QLatin1String("ARR") && !anId.startsWith(QLatin1String("ABN")))
                return nullptr;
            auto arrangement = std::make_shared<ArrangementBlackboxT>();
            arrangement->GUID = anId;
            arrangement->Naam = QStringLiteral("Demonstratie hypotheek");
            arrangement->MaatschappijGUID = g.id;
            arrangement->LeningMaatschappijID = g.id;
            return arrangement;
        };
        p.maatschappij = [g](int anId) -> BlackboxMaatschappijP {
            // Insurer 232 is listed in the office settings by another name
            // than its own.
            if (anId == 231 || anId == 232) {
                auto verzekeraar = std::make_shared<BlackboxMaatschappijT>();
                verzekeraar->GUID = anId;
                verzekeraar->Naam = anId == 231 ? QStringLiteral("Demonstratie Leven")
                                                 : QStringLiteral("Kustlicht Bankspaarrekening");
                verzekeraar->DisplayNaam = anId == 231 ? QString() : QStringLiteral("Kustlicht");
                return verzekeraar;
            }
            if (anId != g.id)
                return nullptr;
            auto m = std::make_shared<BlackboxMaatschappijT>();
            m->GUID = g.id;
            m->Naam = QStringLiteral("Geldgever ") + g.code;
            m->DisplayNaam = QStringLiteral("Gever ") + g.code;
            m->MaatspCode = g.code;
            m->HDNcode = g.code + QStringLiteral("HDN");
            m->FictiefHDNcode = g.code + QStringLiteral("FICT");
            m->HDNversie = g.versie;
            m->EchteHDN = g.echteHDN;
            return m;
        };
        // Term-life products "ORV" of insurer 231 and "KLORV" of insurer 232.
        p.verzekeringInfo = [](const QString &aProduct) -> std::unique_ptr<VerzekeringInfoBBT> {
            if (aProduct != QLatin1String("ORV") && aProduct != QLatin1String("KLORV"))
                return nullptr;
            auto info = std::make_unique<VerzekeringInfoBBT>();
            info->code = aProduct;
            info->MaatschappijID = aProduct == QLatin1String("ORV") ? 231 : 232;
            info->HDNLXNummer = QStringLiteral("LX231");
            info->HDNLXVersie = 110;
            info->HDNOntvangercode = QStringLiteral("DLV01");
            return info;
        };
        return p;
    }

    // Resolves field aVeld at place aNummer of an entity aEntiteit at aPad.
    UitkomstT los(const QString &aEntiteit, const QString &aPad, const QString &aVeld, int aNummer = 1)
    {
        HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
        omgeving.diensten = fKlok.diensten();
        omgeving.diensten.kantoor = [this](const QString &) { return &kantoor(); };
        omgeving.diensten.gebruikersnaam = [] { return QStringLiteral("JAN"); };
        omgeving.diensten.iniMap = [this] { return iniMap.path(); };
        const HDNProductGegevensT gegevens = producten();

        HDNEntiteitT entiteit;
        entiteit.Naam = aEntiteit;
        HDNVeldT *veld = nullptr;
        for (int i = 1; i <= aNummer; ++i) {
            HDNVeldT &v = entiteit.Velden.Voegtoe(aVeld, std::make_unique<HDNVeldT>());
            v.Naam = aVeld;
            veld = &v;
        }
        HDNWandelingT wandeling(*dossier, berekening(), dossier->HuidigeSituatie, omgeving, gegevens);
        HDNWandelInvoerT invoer;
        invoer.aPad = aPad;
        invoer.opties = opties;
        ResolveHeader(*veld, HDNResolveAanroepT{entiteit, wandeling, invoer, aNummer});
        return {veld->Waarde.tekst(), veld->Waarde.isGezet(), veld->Weglaten, veld->IsReferentie, veld->Regelnummer};
    }
    UitkomstT header_(const QString &aVeld) { return los(QStringLiteral("Header"), QStringLiteral("Header"), aVeld); }
    UitkomstT tussenpersoon(const QString &aVeld)
    {
        return los(QStringLiteral("TussenPersoon"), QStringLiteral("TussenPersoon"), aVeld);
    }

    HDNKantoorT fKantoor;
    HDNVasteKlokT fKlok{MakeDate(5, 3, 2024) + 0.5};
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    GeldgeverT geldgever;
    HDNHeaderGegevensT header;
    HDNBerichtOptiesT opties;
    QTemporaryDir iniMap;
};

} // namespace

TEST(HDNBerichtVersie, PuntVoorHetLaatsteCijfer)
{
    const std::pair<int, const char *> kGevallen[] = {{32, "3.2"},   {70, "7.0"},   {90, "9.0"},
                                                      {91, "9.1"},   {100, "10.0"}, {110, "11.0"},
                                                      {150, "15.0"}};
    for (const auto &[versie, tekst] : kGevallen)
        EXPECT_EQ(HDNBerichtVersieTekst(versie), QString::fromLatin1(tekst)) << versie;
}

TEST_F(HDNHeaderResolverTest, BerichtSoortEnVersieVolgenDeGeldverstrekker)
{
    geldgever.versie = 32;
    EXPECT_EQ(header_(QStringLiteral("BerichtSoort")).waarde, QStringLiteral("OfferteAanvraag"));
    EXPECT_EQ(los(QStringLiteral("RetourPostbus"), QStringLiteral("Header.RetourPostbus"), QStringLiteral("BerichtSoort"))
                  .waarde,
              QStringLiteral("OfferteAanvraag"));
    geldgever.versie = 110;
    EXPECT_EQ(header_(QStringLiteral("BerichtSoort")).waarde, QStringLiteral("AX OfferteAanvraag"));
    EXPECT_EQ(los(QStringLiteral("RetourPostbus"), QStringLiteral("Header.RetourPostbus"), QStringLiteral("BerichtSoort"))
                  .waarde,
              QStringLiteral("AX OfferteAanvraag"));
    EXPECT_EQ(header_(QStringLiteral("BerichtVersie")).waarde, QStringLiteral("11.0"));
    EXPECT_EQ(header_(QStringLiteral("Valuta")).waarde, QStringLiteral("002 EUR"));
    EXPECT_TRUE(header_(QStringLiteral("BuRuleNaam")).weglaten);
}

TEST_F(HDNHeaderResolverTest, HeaderTekstRegelsOpHunPlaats)
{
    header.Tekstregel1 = QStringLiteral("Eerste regel");
    header.Tekstregel3 = QStringLiteral("Derde regel");
    for (int plaats = 1; plaats <= 5; ++plaats) {
        SCOPED_TRACE(plaats);
        const UitkomstT u =
            los(QStringLiteral("HeaderTekst"), QStringLiteral("Header.HeaderTekst"), QStringLiteral("TekstRegel"), plaats);
        if (plaats == 1 || plaats == 3) {
            EXPECT_EQ(u.waarde, plaats == 1 ? header.Tekstregel1 : header.Tekstregel3);
            EXPECT_EQ(u.regelnummer, QString::number(plaats));
            EXPECT_TRUE(u.isReferentie);
            EXPECT_FALSE(u.weglaten);
        } else {
            EXPECT_TRUE(u.weglaten);
        }
    }
}

TEST_F(HDNHeaderResolverTest, ViaInkoopcombinatie)
{
    kantoor().WelkeFDagentschapnummer.setValue(QStringLiteral("WFD-778"));
    opties.aViaInkoopcombinatie = true;
    EXPECT_EQ(header_(QStringLiteral("VerzenderNrHDN")).waarde, QStringLiteral("900011"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("WFD-778"));
}

TEST_F(HDNHeaderResolverTest, TaxatieaanvraagZonderTussenpersoonNr)
{
    opties.aTaxatieAanvraag = true;
    opties.aTaxateurNummer = QStringLiteral("4455");
    opties.aTaxateurNaam = QStringLiteral("Taxatiebureau Demonstratie");
    opties.aTaxateurOntvangerCode = QStringLiteral("TB");
    EXPECT_TRUE(tussenpersoon(QStringLiteral("TussenpersoonNr")).weglaten);
    EXPECT_EQ(header_(QStringLiteral("OntvangerCode")).waarde, QStringLiteral("TB Taxatiebureau Demonstratie"));
    EXPECT_EQ(header_(QStringLiteral("OntvangerNrHDN")).waarde, QStringLiteral("4455"));
    EXPECT_EQ(header_(QStringLiteral("BerichtSoort")).waarde, QStringLiteral("TX TaxatieAanvraag"));
}

TEST_F(HDNHeaderResolverTest, OntvangerNaarGeldverstrekker)
{
    const struct
    {
        int id;
        const char *code;
        bool echt;
        const char *nummer;
        const char *naam;
    } kGevallen[] = {
        {905, "MT", true, "319668", "Stater"},
        {293, "WF", true, "200602", "Welke Financiele Diensten"},
        {386, "DK", true, "304268", "DAK Hypotheken"},
        {909, "IN", true, "INHDN", "IN Oranjebank"},
        {920, "GM", true, "GMHDN", "NEDFINGMAC"},
        {911, "XX", true, "XXHDN", "Demonstratie hypotheek"},
        {912, "YY", false, "YYFICT", "Demonstratie hypotheek"},
    };
    for (const auto &geval : kGevallen) {
        SCOPED_TRACE(geval.code);
        geldgever = {geval.id, QString::fromLatin1(geval.code), 150, geval.echt};
        EXPECT_EQ(header_(QStringLiteral("OntvangerNrHDN")).waarde, QString::fromLatin1(geval.nummer));
        EXPECT_EQ(header_(QStringLiteral("OntvangerNaam")).waarde, QString::fromLatin1(geval.naam));
    }
}

TEST_F(HDNHeaderResolverTest, ABNLeestHetNummerUitDeIni)
{
    berekening().ArrangementId.setValue(QStringLiteral("ABN"));
    // Without the file: the office's HDN number.
    EXPECT_EQ(header_(QStringLiteral("VerzenderNrHDN")).waarde, QStringLiteral("123456"));
    QFile ini(QDir(iniMap.path()).filePath(QStringLiteral("ftpabnamro.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[maatschappijen]\ntpnummer=ABN-9988\n");
    ini.close();
    EXPECT_EQ(header_(QStringLiteral("VerzenderNrHDN")).waarde, QStringLiteral("ABN-9988"));
    // Another arrangement keeps the office's number.
    berekening().ArrangementId.setValue(QStringLiteral("ARR"));
    EXPECT_EQ(header_(QStringLiteral("VerzenderNrHDN")).waarde, QStringLiteral("123456"));
}

TEST_F(HDNHeaderResolverTest, LangeKantoornaamVoorVersie46)
{
    const QString naam = QStringLiteral("Demonstratie Hypotheekadvies en Verzekeringen B.V.").left(50);
    ASSERT_EQ(naam.size(), 50);
    kantoor().bedrijfsnaam.setValue(naam);
    geldgever.versie = 46;
    EXPECT_EQ(tussenpersoon(QStringLiteral("BedrijfsNaam")).waarde, naam.left(35));
    EXPECT_EQ(tussenpersoon(QStringLiteral("BedrijfsNaam2")).waarde, naam.mid(35));
    geldgever.versie = 150;
    EXPECT_EQ(tussenpersoon(QStringLiteral("BedrijfsNaam")).waarde, naam.left(35));
    EXPECT_TRUE(tussenpersoon(QStringLiteral("BedrijfsNaam2")).weglaten);
}

TEST_F(HDNHeaderResolverTest, TelefoonVoorkeurEnDocumenten)
{
    kantoor().telefoon.setValue(QString());
    EXPECT_EQ(tussenpersoon(QStringLiteral("TelefoonNrWerk")).waarde, QStringLiteral("1"));

    for (const char *voorkeur : {"Per post", "Per fax", "Per email"}) {
        SCOPED_TRACE(voorkeur);
        kantoor().HDNVoorkeursRetournering.setValue(QString::fromLatin1(voorkeur));
        for (const char *code : {"AU", "FH"}) {
            geldgever.code = QString::fromLatin1(code);
            EXPECT_EQ(tussenpersoon(QStringLiteral("VoorkeurRetour")).waarde, QStringLiteral("03 per HDN"));
        }
        geldgever.code = QStringLiteral("XX");
        const UitkomstT documenten = tussenpersoon(QStringLiteral("DocumentenAantal"));
        if (QLatin1String(voorkeur) == QLatin1String("Per post")) {
            EXPECT_EQ(documenten.waarde, QStringLiteral("1"));
            EXPECT_EQ(tussenpersoon(QStringLiteral("VoorkeurRetour")).waarde, QStringLiteral("01 per post"));
        } else {
            EXPECT_TRUE(documenten.weglaten);
        }
    }
}

TEST_F(HDNHeaderResolverTest, TussenpersoonNummerBijDeGeldverstrekker)
{
    geldgever = {905, QStringLiteral("MT"), 150, true};
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("TP905"));
    geldgever = {999, QStringLiteral("ZZ"), 150, true};
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("0"));
    berekening().OverruleTPnummervinkje.setValue(true);
    berekening().OverruleTPnummer.setValue(QStringLiteral("EIGEN-1"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("EIGEN-1"));
}

// The office settings store the intermediary number under the lender's name
// as their list shows it: that number reaches the application; one under
// the lender's id goes first.
TEST_F(HDNHeaderResolverTest, TussenpersoonNummerOnderDeNaamUitDeKantoorinstellingen)
{
    geldgever = {999, QStringLiteral("ZZ"), 150, true};
    tpid(QStringLiteral("Geldgever ZZ")).tpnummer.setValue(QStringLiteral("TP-4711"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("TP-4711"));
    tpid(QStringLiteral("999")).tpnummer.setValue(QStringLiteral("TP999"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("TP999"));
}

// The office settings list a lender by its short name where it has one
// ("Noorderlicht" for "Noorderlicht Hypotheken"): a number typed there
// reaches the application too; one under the full name goes first.
TEST_F(HDNHeaderResolverTest, TussenpersoonNummerOnderDeKorteNaamVanDeGeldverstrekker)
{
    geldgever = {999, QStringLiteral("ZZ"), 150, true};
    TPIDDataT &opKorteNaam = kantoor().TPIDs.addNew();
    opKorteNaam.mijdid.setValue(QStringLiteral("Gever ZZ"));
    opKorteNaam.tpnummer.setValue(QStringLiteral("TP-KORT"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("TP-KORT"));
    TPIDDataT &opNaam = kantoor().TPIDs.addNew();
    opNaam.mijdid.setValue(QStringLiteral("Geldgever ZZ"));
    opNaam.tpnummer.setValue(QStringLiteral("TP-VOL"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("TP-VOL"));
}

TEST_F(HDNHeaderResolverTest, AanvraagVersieVanDeVerzondenBerekening)
{
    berekening().getScenariosVervolg().HDNAXAanvraagVersieNr.setValue(4);
    EXPECT_EQ(header_(QStringLiteral("AanvraagVersie")).waarde, QStringLiteral("4"));
    EXPECT_EQ(header_(QStringLiteral("PakketNaam")).waarde, QStringLiteral("Tarvo"));
}

TEST_F(HDNHeaderResolverTest, VerzendmomentInDatumEnTijd)
{
    berekening().HOVerzendDatum.setValue(MakeDate(5, 3, 2024) + (14 * 3600 + 7 * 60 + 9) / 86400.0);
    const std::pair<const char *, const char *> kDelen[] = {{"Dag", "5"}, {"Maand", "3"}, {"Jaar", "2024"}};
    for (const auto &[veld, waarde] : kDelen)
        EXPECT_EQ(los(QStringLiteral("VerzendDt"), QStringLiteral("Header.VerzendDt"), QString::fromLatin1(veld)).waarde,
                  QString::fromLatin1(waarde));
    const std::pair<const char *, const char *> kTijd[] = {{"Uur", "14"}, {"Minuten", "7"}, {"Seconden", "9"}};
    for (const auto &[veld, waarde] : kTijd)
        EXPECT_EQ(
            los(QStringLiteral("VerzendTijd"), QStringLiteral("Header.VerzendTijd"), QString::fromLatin1(veld)).waarde,
            QString::fromLatin1(waarde));
}

TEST_F(HDNHeaderResolverTest, AanvullendeVerzendwijzeVanafVersie110)
{
    kantoor().HDNVoorkeursRetournering.setValue(QStringLiteral("Per fax"));
    geldgever.versie = 100;
    EXPECT_TRUE(tussenpersoon(QStringLiteral("AanvullendeVerzendwijze")).weglaten);
    geldgever.versie = 150;
    EXPECT_EQ(tussenpersoon(QStringLiteral("AanvullendeVerzendwijze")).waarde, QStringLiteral("02 Fax"));
    geldgever.code = QStringLiteral("IN");
    EXPECT_EQ(tussenpersoon(QStringLiteral("AanvullendeVerzendwijze")).waarde, QStringLiteral("01 Post"));
    geldgever.code = QStringLiteral("BL");
    EXPECT_EQ(tussenpersoon(QStringLiteral("AanvullendeVerzendwijze")).waarde, QStringLiteral("03 Email"));
    kantoor().HDNVoorkeursRetournering.setValue(QString());
    EXPECT_TRUE(tussenpersoon(QStringLiteral("AanvullendeVerzendwijze")).weglaten);
}

TEST_F(HDNHeaderResolverTest, EmailVanDeGebruikerEnDeDistributieAdressen)
{
    kantoor().Gebruikers.getItems(0).Email.setValue(QStringLiteral("jan@demonstratie.example"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("E-mailadres")).waarde, QStringLiteral("jan@demonstratie.example"));
    geldgever.code = QStringLiteral("BN");
    EXPECT_EQ(tussenpersoon(QStringLiteral("E-mailadres")).waarde, HDNDistributieAdressenT::tweede);
    geldgever.code = QStringLiteral("GM");
    EXPECT_EQ(tussenpersoon(QStringLiteral("E-mailadres")).waarde, HDNDistributieAdressenT::derde);
    // A user without an address leaves the field out.
    geldgever.code = QStringLiteral("XX");
    kantoor().Gebruikers.getItems(0).Email.setValue(QString());
    EXPECT_TRUE(tussenpersoon(QStringLiteral("E-mailadres")).weglaten);
}

TEST_F(HDNHeaderResolverTest, VasteTekstenEnRegistratienummers)
{
    EXPECT_EQ(tussenpersoon(QStringLiteral("PrinterType")).waarde, QStringLiteral("02 HP laserjet (compatible)"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("OntvBevestJN")).waarde, QStringLiteral("J Ja"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("AlgVoorwaardenJN")).waarde, QStringLiteral("N Nee"));
    header.AlgVoorwaarden = true;
    EXPECT_EQ(tussenpersoon(QStringLiteral("AlgVoorwaardenJN")).waarde, QStringLiteral("J Ja"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("AFMRegistratieNr")).waarde, QStringLiteral("12000001"));
    EXPECT_TRUE(tussenpersoon(QStringLiteral("SERRegistratieNr")).weglaten);
    const UitkomstT ref = tussenpersoon(QStringLiteral("RefContactPersoonData"));
    EXPECT_TRUE(ref.isReferentie);
    EXPECT_EQ(ref.waarde, QStringLiteral("ref1"));
    EXPECT_TRUE(tussenpersoon(QStringLiteral("TelefoonNrMobiel")).weglaten);
}

TEST_F(HDNHeaderResolverTest, ExportDraagtDeTussenpersoonVanHetVerzondenDossier)
{
    HKTPTussenpersoonDataT &tussenpersoon = kantoor().HKTPTPS.addNew();
    tussenpersoon.HKTPNummer.setValue(QStringLiteral("TP-77"));
    tussenpersoon.bedrijfsnaam.setValue(QStringLiteral("Aangesloten Adviseurs Demonstratie"));
    opties.aToolExport = true;
    // The dossier being sent names its intermediary; nothing open on the
    // screen takes part.
    EXPECT_TRUE(header_(QStringLiteral("VerzenderNaam")).waarde.isEmpty());
    dossier->HKTPTPNR.setValue(QStringLiteral("TP-77"));
    EXPECT_EQ(header_(QStringLiteral("VerzenderNaam")).waarde, QStringLiteral("Aangesloten Adviseurs Demonstratie"));
    EXPECT_EQ(this->tussenpersoon(QStringLiteral("BedrijfsNaam")).waarde,
              QStringLiteral("Aangesloten Adviseurs Demonstratie"));
    // An office id that is no whole number sends as 9999.
    EXPECT_EQ(header_(QStringLiteral("VerzenderNrHDN")).waarde, QStringLiteral("9999"));
    berekening().getScenariosVervolg().TussenpersoonLicentieNr.setValue(QStringLiteral("abcdtp123-x"));
    EXPECT_EQ(this->tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("123"));
    EXPECT_EQ(header_(QStringLiteral("PakketNaam")).waarde, QStringLiteral("Tarvo"));
}

// An export for a back-office tool carries the adviser's own numbers: with
// the office's AFM number his login as SER number and his staff number as
// AFM number; without one the office's SER number is written even when
// empty, and no AFM number.
TEST_F(HDNHeaderResolverTest, ExportDraagtDeNummersVanDeAdviseur)
{
    GebruikerDataT &jan = kantoor().Gebruikers.getItems(0);
    jan.Inlognaam.setValue(QStringLiteral("JAN"));
    jan.SNS_SASbediendenummer.setValue(QStringLiteral(" B-4711 "));
    // A lender outside the product database: no lender group to ask.
    berekening().ArrangementId.setValue(QStringLiteral("ONBEKEND"));
    opties.aToolExport = true;
    EXPECT_EQ(tussenpersoon(QStringLiteral("SERRegistratieNr")).waarde, QStringLiteral("JAN"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("AFMRegistratieNr")).waarde, QStringLiteral("B-4711"));
    kantoor().AFMNummer.setValue(QString());
    const UitkomstT ser = tussenpersoon(QStringLiteral("SERRegistratieNr"));
    EXPECT_FALSE(ser.weglaten);
    EXPECT_TRUE(ser.waarde.isEmpty());
    EXPECT_TRUE(tussenpersoon(QStringLiteral("AFMRegistratieNr")).weglaten);
    // Sent to a lender the office's numbers count.
    opties.aToolExport = false;
    kantoor().AFMNummer.setValue(QStringLiteral("12000001"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("AFMRegistratieNr")).waarde, QStringLiteral("12000001"));
}

TEST_F(HDNHeaderResolverTest, LevenaanvraagGaatNaarDeVerzekeraar)
{
    RisicoVerzekeringDataT polis;
    polis.Product.setValue(QStringLiteral("ORV"));
    polis.HDNSoortAanvraag.setValue(2);
    opties.aLevenAanvraag = true;
    opties.aRisicoAanvraag = true;
    opties.aRisicoVerzekering = &polis;
    // The office keeps its number at this insurer under the insurer's
    // arrangement name.
    TPIDDataT &tpid = kantoor().TPIDs.addNew();
    tpid.mijdid.setValue(QStringLiteral("AXA Woonvrij"));
    tpid.tpnummerverzekeraar.setValue(QStringLiteral("TPV-AXA"));

    EXPECT_EQ(header_(QStringLiteral("BerichtSoort")).waarde, QStringLiteral("LX LevenAanvraag"));
    EXPECT_EQ(header_(QStringLiteral("BerichtVersie")).waarde, QStringLiteral("11.0"));
    EXPECT_EQ(header_(QStringLiteral("OntvangerNrHDN")).waarde, QStringLiteral("LX231"));
    EXPECT_EQ(header_(QStringLiteral("OntvangerNaam")).waarde, QStringLiteral("Demonstratie Leven"));
    EXPECT_EQ(header_(QStringLiteral("OntvangerCode")).waarde, QStringLiteral("DLV01"));
    EXPECT_EQ(header_(QStringLiteral("SoortAanvraag")).waarde, QStringLiteral("03 Berekening"));
    EXPECT_EQ(header_(QStringLiteral("AanvraagVersie")).waarde, QStringLiteral("1"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("TPV-AXA"));
}

// The office's life number typed under the name the office settings list
// the insurer by reaches the message; one under the insurer's own name
// goes first.
TEST_F(HDNHeaderResolverTest, LevenTPNummerOnderDeNaamUitDeKantoorinstellingen)
{
    RisicoVerzekeringDataT polis;
    polis.Product.setValue(QStringLiteral("KLORV"));
    opties.aLevenAanvraag = true;
    opties.aRisicoAanvraag = true;
    opties.aRisicoVerzekering = &polis;
    EXPECT_TRUE(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde.isEmpty());
    tpid(QStringLiteral("Kustlicht")).tpnummerverzekeraar.setValue(QStringLiteral("TPV-K"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("TPV-K"));
    tpid(QStringLiteral("Kustlicht Bankspaarrekening")).tpnummerverzekeraar.setValue(QStringLiteral("TPV-KB"));
    EXPECT_EQ(tussenpersoon(QStringLiteral("TussenpersoonNr")).waarde, QStringLiteral("TPV-KB"));
}

TEST_F(HDNHeaderResolverTest, ZonderGeldverstrekkerBlijvenDeAfhankelijkeVeldenOnaangeroerd)
{
    berekening().ArrangementId.setValue(QStringLiteral("ONBEKEND"));
    EXPECT_FALSE(header_(QStringLiteral("BerichtVersie")).gezet);
    EXPECT_FALSE(header_(QStringLiteral("OntvangerNrHDN")).gezet);
    EXPECT_FALSE(header_(QStringLiteral("OntvangerNaam")).gezet);
    EXPECT_FALSE(tussenpersoon(QStringLiteral("TussenpersoonNr")).gezet);
    EXPECT_FALSE(tussenpersoon(QStringLiteral("RefContactPersoonData")).gezet);
    EXPECT_EQ(header_(QStringLiteral("VerzenderNrHDN")).waarde, QStringLiteral("123456"));
}
