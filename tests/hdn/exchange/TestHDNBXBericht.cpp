// The bank-guarantee request for Nationale Waarborg: two whole messages
// against their golden files (fixed clock and version), element by element,
// and the rules of the sections as a table of cases.
//
// To refresh the golden files after a deliberate change, run test_hdn from
// build/release with TARVO_GOLDEN_BIJWERKEN=<checkout>/tests/hdn/exchange/golden
// in the environment: the files are rewritten (each test says so and fails);
// then rebuild and run again.

#include "hdn/exchange/messages/HDNBXBericht.h"

#include "core/base/Dates.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace hdn_bx_test {

// "NL Nederland" in the HDN country list.
constexpr int kNederland = 26;

class BXBericht : public ::testing::Test
{
public:
    BXBericht() : geregistreerd((registerDossierModelClasses(), true))
    {
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        dossier.initAdvies(item);
        dossier.setHuidigeBerekening(&item);
        vulReferentie();
    }

    HypotheekBerekeningItemDataT &b() { return *dossier.getHypotheekBerekening(); }
    HuidigeSituatieDataT &hs() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    AnalyseAlgemeenDataT &algemeen() { return hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    PersoonsGegevensFieldT &client() { return algemeen().ClientGegevens; }
    PersoonsGegevensFieldT &partner() { return algemeen().PartnerGegevens; }
    OnderpandItemDataT &onderpand() { return hs().OnderpandGegevens.getObject().getOnderpand().getOnderpandItem(); }
    BankgarantieDataT &garantie() { return onderpand().BankgarantieID.getBankgarantie(); }
    NotarisDataT &notaris() { return b().NotarisID.getNotaris(); }

    // One borrower, one seller, a purchase of an existing home.
    void vulReferentie()
    {
        algemeen().BurgerlijkeStaat.setValue(2);
        client().Voornaam.setValue(QStringLiteral("Jan"));
        client().Achternaam.setValue(QStringLiteral("Jansen"));
        client().Geslacht.setValue(0);
        client().GeboorteDatum.setValue(MakeDate(4, 7, 1985));
        client().Straat.setValue(QStringLiteral("Stationsweg"));
        client().Huisnummer.setValue(QStringLiteral("8"));
        client().Postcode.setValue(QStringLiteral("3511 AB"));
        client().Plaats.setValue(QStringLiteral("Utrecht"));
        client().Sofinummer.setValue(QStringLiteral("123456782"));
        client().IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
        client().HONationaliteit.setValue(kNederland);
        b().SoortScenario.setValue(ssAankoopBestaandeBouw);
        b().Ingangsdatum.setValue(MakeDate(1, 3, 2027));
        onderpand().Straat.setValue(QStringLiteral("Kerkstraat"));
        onderpand().Huisnummer.setValue(QStringLiteral("12"));
        onderpand().Postcode.setValue(QStringLiteral("3512 CD"));
        onderpand().Plaats.setValue(QStringLiteral(" Utrecht "));
        onderpand().VVW.setValue(300000);
        onderpand().Executiewaarde.setValue(270000);
        onderpand().Bankgarantie.setValue(true);
        onderpand().BankgarantieWaarborg.setValue(true);
        onderpand().Bankgarantiebedrag.setValue(30000);
        onderpand().Bankgarantiekosten.setValue(150);
        onderpand().KadasterSectie.setValue(QStringLiteral("K"));
        onderpand().KadasterNummer.setValue(QStringLiteral("1234"));
        onderpand().KadasterOppervlakte.setValue(180);
        onderpand().KadasterGemeente.setValue(QStringLiteral("Utrecht"));
        garantie().ProductID.setValue(1);
        garantie().AantalVerkopers.setValue(1);
        garantie().Adviesvergoeding.setValue(1);
        garantie().Ingangsdatum.setValue(MakeDate(1, 2, 2027));
        garantie().Achternaam1.setValue(QStringLiteral("Pietersen"));
        garantie().Voorletters1.setValue(QStringLiteral("P."));
        garantie().Straatnaam1.setValue(QStringLiteral("Kerkstraat"));
        garantie().Huisnummer1.setValue(12);
        garantie().Postcode1.setValue(QStringLiteral("3512 CD"));
        garantie().Woonplaats1.setValue(QStringLiteral("Utrecht"));
        notaris().BedrijfsNaam.setValue(QStringLiteral("Notariaat Domplein"));
        notaris().AchterNaam.setValue(QStringLiteral("Dam"));
        notaris().VoorNaam.setValue(QStringLiteral("J."));
        notaris().TussenVoegsels.setValue(QStringLiteral("van"));
        notaris().Geslacht.setValue(1);
        notaris().Straatnaam.setValue(QStringLiteral("Domplein"));
        notaris().Huisnummer.setValue(QStringLiteral("3"));
        notaris().Postcode.setValue(QStringLiteral("3512 JC"));
        notaris().Plaatsnaam.setValue(QStringLiteral("Utrecht"));
        notaris().Rekeningnummer.setValue(QStringLiteral("NL20INGB0001234567"));
        notaris().TelefoonWerk.setValue(QStringLiteral("030-1234567"));
        notaris().Notarisnummer.setValue(4711);
        notaris().NotarisRol.setValue(1);
        kantoor.bedrijfsnaam.setValue(QStringLiteral("Demonstratie Advies B.V."));
        kantoor.straatnaam.setValue(QStringLiteral("Maliebaan"));
        kantoor.huisnummer.setValue(QStringLiteral("50"));
        kantoor.postcode.setValue(QStringLiteral("3581 CS"));
        kantoor.plaatsnaam.setValue(QStringLiteral("Utrecht"));
        kantoor.telefoon.setValue(QStringLiteral("030-7654321"));
        kantoor.AFMNummer.setValue(QStringLiteral("12345678"));
        gebruiker.Achternaam.setValue(QStringLiteral("Adviseur"));
        gebruiker.Voorletters.setValue(QStringLiteral("A."));
        gebruiker.Geslacht.setValue(1);
    }

    HDNBXOmgevingT omgeving()
    {
        HDNBXOmgevingT o;
        o.kantoor = &kantoor;
        o.gebruiker = metGebruiker ? &gebruiker : nullptr;
        o.financier = QStringLiteral("Demonstratie Bank");
        o.nu = MakeDate(16, 12, 2026) + (14 * 3600 + 5 * 60 + 9) / 86400.0;
        o.pakketNaam = QStringLiteral("TARVO");
        o.pakketVersie = QStringLiteral("4.2.1.77");
        o.maker = QStringLiteral("Dravelin");
        o.helpdeskEmail = QStringLiteral("helpdesk@dravelin.nl");
        o.helpdeskTelefoon = QStringLiteral("030-0000000");
        return o;
    }

    QDomDocument schrijf()
    {
        HDN_BX_xmlT w(omgeving());
        w.WriteBericht(b(), hs(), QStringLiteral("A-17"));
        QDomDocument d;
        EXPECT_TRUE(d.setContent(w.Tekst()));
        return d;
    }

    bool geregistreerd;
    NewDossierDataT dossier;
    KantoorDataT kantoor;
    GebruikerDataT gebruiker;
    bool metGebruiker = true;
};

QList<QDomElement> kinderen(const QDomElement &anOuder, const QString &aNaam = QString())
{
    QList<QDomElement> lijst;
    for (QDomElement e = anOuder.firstChildElement(aNaam); !e.isNull(); e = e.nextSiblingElement(aNaam))
        lijst << e;
    return lijst;
}

QString pad(const QDomElement &e)
{
    QStringList delen;
    for (QDomNode n = e; n.isElement(); n = n.parentNode())
        delen.prepend(n.toElement().tagName() + QLatin1Char('[') +
                      n.toElement().attribute(QStringLiteral("Volgnummer")) + QLatin1Char(']'));
    return delen.join(QLatin1Char('/'));
}

// Every element of the golden document in order: its name, attributes and
// text, and no element more or less.
void vergelijk(const QDomElement &aGoud, const QDomElement &aNieuw)
{
    ASSERT_EQ(aGoud.tagName(), aNieuw.tagName()) << pad(aNieuw).toStdString();
    const QDomNamedNodeMap ga = aGoud.attributes(), na = aNieuw.attributes();
    EXPECT_EQ(ga.count(), na.count()) << pad(aNieuw).toStdString();
    for (int i = 0; i < ga.count(); ++i)
        EXPECT_EQ(ga.item(i).nodeValue(), aNieuw.attribute(ga.item(i).nodeName())) << pad(aNieuw).toStdString();
    const QList<QDomElement> g = kinderen(aGoud), n = kinderen(aNieuw);
    if (g.isEmpty()) {
        EXPECT_EQ(aGoud.text(), aNieuw.text()) << pad(aNieuw).toStdString();
    }
    ASSERT_EQ(g.size(), n.size()) << pad(aNieuw).toStdString();
    for (int i = 0; i < g.size(); ++i)
        vergelijk(g[i], n[i]);
}

void vergelijkGoud(const QDomDocument &aNieuw, const char *aNaam)
{
    const QString bijwerken = qEnvironmentVariable("TARVO_GOLDEN_BIJWERKEN");
    if (!bijwerken.isEmpty()) {
        QFile uit(bijwerken + QLatin1Char('/') + QLatin1String(aNaam));
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly | QIODevice::Truncate)) << uit.fileName().toStdString();
        uit.write(aNieuw.toByteArray(2));
        ADD_FAILURE() << "golden file rewritten: " << uit.fileName().toStdString();
        return;
    }
    QFile f(QStringLiteral(":/hdn-gouden/") + QLatin1String(aNaam));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << aNaam;
    QDomDocument goud;
    ASSERT_TRUE(goud.setContent(f.readAll()));
    vergelijk(goud.documentElement(), aNieuw.documentElement());
}

QDomElement eerste(const QDomDocument &d, const QString &aPad)
{
    QDomElement e = d.documentElement();
    for (const QString &deel : aPad.split(QLatin1Char('/')))
        e = e.firstChildElement(deel);
    return e;
}

QStringList refs(const QDomDocument &d)
{
    QStringList lijst;
    for (const QDomElement &e : kinderen(d.documentElement(), QStringLiteral("PartijNAWData")))
        lijst << e.attribute(QStringLiteral("Volgnummer")) + QLatin1Char(':') + e.attribute(QStringLiteral("IDREF"));
    return lijst;
}

TEST_F(BXBericht, OneBorrowerAndOneSellerMatchTheGoldenFile)
{
    const QDomDocument d = schrijf();
    vergelijkGoud(d, "BXEenVerkoper.xml");
    EXPECT_EQ(kinderen(d.documentElement(), QStringLiteral("Hypotheekgever")).size(), 1);
    EXPECT_EQ(refs(d), (QStringList{QStringLiteral("1:ref1"), QStringLiteral("2:ref3"), QStringLiteral("3:ref5"),
                                    QStringLiteral("4:ref6")}));
    // The declaration and the leading comment before the root.
    HDN_BX_xmlT w(omgeving());
    w.WriteBericht(b(), hs(), QStringLiteral("A-17"));
    const QString tekst = QString::fromUtf8(w.Tekst());
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")));
    EXPECT_LT(tekst.indexOf(QStringLiteral("Dit bericht mag niet via het HDN netwerk worden verstuurd. Wij geven op "
                                           "verzoek van HDN-Beheer aan dat dit bericht niet door de HDN validater "
                                           "gevalideerd is.")),
              tekst.indexOf(QStringLiteral("<BankGarantieAanvraag")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("helpdesk@dravelin.nl")));
}

TEST_F(BXBericht, APartnerAndTwoSellersMatchTheGoldenFile)
{
    algemeen().BurgerlijkeStaat.setValue(7);
    algemeen().PartnerAanwezig.setValue(true);
    partner().Voornaam.setValue(QStringLiteral("Els"));
    partner().Achternaam.setValue(QStringLiteral("Jansen-Bos"));
    partner().Geslacht.setValue(1);
    partner().GeboorteDatum.setValue(MakeDate(21, 11, 1987));
    partner().Sofinummer.setValue(QStringLiteral("1234.56.782"));
    partner().Huisnummer.setValue(QStringLiteral("12a"));
    partner().HONationaliteit.setValue(kNederland);
    auto &inkomen = hs().InkomenGegevens.getAnalyseInkomen();
    inkomen.maakStandaardLoonInkomens();
    inkomen.SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen.LoonInkomensClient.getItems(0).Inkomen.setValue(4000);
    inkomen.LoonInkomensClient.getItems(0).InkomenTermijn.setValue(1);
    // An employment the specification does not tick counts nothing.
    inkomen.LoonInkomensClient.getItems(1).Inkomen.setValue(999);
    inkomen.LoonInkomensClient.getItems(1).InkomenTermijn.setValue(1);
    garantie().AantalVerkopers.setValue(2);
    garantie().PersoonType2.setValue(1);
    garantie().Achternaam2.setValue(QStringLiteral("Bouwbedrijf Zuid B.V."));
    garantie().Postcode2.setValue(QStringLiteral("3500 AA"));
    garantie().ProductID.setValue(4);
    notaris().NotarisRol.setValue(4);
    b().SoortScenario.setValue(ssAankoopNieuwbouw);
    onderpand().BouwPlanNr.setValue(QStringLiteral("17"));
    onderpand().SituatieNr.setValue(QStringLiteral("B-3"));
    onderpand().Bankgarantiebedrag.setValue(250000);
    kantoor.telefoon.setValue(QStringLiteral("030-1234567 toestel 12345678"));
    const QDomDocument d = schrijf();
    vergelijkGoud(d, "BXTweeVerkopers.xml");
    EXPECT_EQ(refs(d), (QStringList{QStringLiteral("1:ref1"), QStringLiteral("2:ref2"), QStringLiteral("3:ref3"),
                                    QStringLiteral("4:ref4"), QStringLiteral("5:ref5"), QStringLiteral("6:ref6")}));
}

// One change to the reference household, and what the message then holds.
struct GevalT
{
    const char *naam;
    std::function<void(BXBericht &)> zet;
    std::function<void(const QDomDocument &)> toets;
};

class BXBerichtGeval : public BXBericht, public ::testing::WithParamInterface<int>
{
};

QString tekstVan(const QDomDocument &d, const QString &aPad)
{
    return eerste(d, aPad).text();
}

bool heeft(const QDomDocument &d, const QString &aPad)
{
    return !eerste(d, aPad).isNull();
}

QDomElement partij(const QDomDocument &d, const QString &aRef)
{
    for (const QDomElement &e : kinderen(d.documentElement(), QStringLiteral("PartijNAWData")))
        if (e.attribute(QStringLiteral("IDREF")) == aRef)
            return e;
    return {};
}

const std::vector<GevalT> &gevallen()
{
    static const std::vector<GevalT> lijst = {
        {"sellers0", [](BXBericht &t) { t.garantie().AantalVerkopers.setValue(0); },
         [](const QDomDocument &d) {
             EXPECT_EQ(kinderen(d.documentElement(), QStringLiteral("VerkopendePartij")).size(), 1);
             EXPECT_EQ(refs(d).at(1), QStringLiteral("2:ref3"));
         }},
        {"sellers3", [](BXBericht &t) { t.garantie().AantalVerkopers.setValue(3); },
         [](const QDomDocument &d) {
             EXPECT_EQ(kinderen(d.documentElement(), QStringLiteral("VerkopendePartij")).size(), 1);
             EXPECT_EQ(refs(d).size(), 4);
         }},
        {"product0", [](BXBericht &t) { t.garantie().ProductID.setValue(0); },
         [](const QDomDocument &d) {
             EXPECT_TRUE(heeft(d, QStringLiteral("Header/TekstRegels")));
             EXPECT_FALSE(heeft(d, QStringLiteral("Header/TekstRegels/TekstRegel")));
         }},
        {"product4", [](BXBericht &t) { t.garantie().ProductID.setValue(4); },
         [](const QDomDocument &d) {
             EXPECT_EQ(tekstVan(d, QStringLiteral("Header/TekstRegels/TekstRegel")),
                       QStringLiteral("Productkeuze: Geen product gekozen"));
         }},
        {"notaryRole0", [](BXBericht &t) { t.notaris().NotarisRol.setValue(0); },
         [](const QDomDocument &d) { EXPECT_FALSE(heeft(d, QStringLiteral("Notaris/CodeNotaris"))); }},
        {"notaryRole4", [](BXBericht &t) { t.notaris().NotarisRol.setValue(4); },
         [](const QDomDocument &d) {
             EXPECT_EQ(tekstVan(d, QStringLiteral("Notaris/CodeNotaris")), QStringLiteral("1 Passerend"));
         }},
        {"legalSeller", [](BXBericht &t) {
             t.garantie().PersoonType1.setValue(1);
             t.garantie().Achternaam1.setValue(QStringLiteral("Vastgoed B.V."));
         },
         [](const QDomDocument &d) {
             EXPECT_EQ(tekstVan(d, QStringLiteral("VerkopendePartij/SoortPartij")), QStringLiteral("02 rechtspersoon"));
             EXPECT_EQ(tekstVan(d, QStringLiteral("VerkopendePartij/BedrijfsNaam")), QStringLiteral("Vastgoed B.V."));
             const QDomElement p = partij(d, QStringLiteral("ref3"));
             EXPECT_TRUE(p.firstChildElement(QStringLiteral("Geslacht")).isNull());
             EXPECT_TRUE(p.firstChildElement(QStringLiteral("RekeningNr")).isNull());
         }},
        {"houseNumber12a", [](BXBericht &t) {
             t.client().Huisnummer.setValue(QStringLiteral("12a"));
             t.onderpand().Huisnummer.setValue(QStringLiteral("12a"));
         },
         [](const QDomDocument &d) {
             EXPECT_EQ(partij(d, QStringLiteral("ref1")).firstChildElement(QStringLiteral("HuisNr")).text(),
                       QStringLiteral("0"));
             EXPECT_EQ(tekstVan(d, QStringLiteral("Object/HuisNr")), QStringLiteral("12a"));
         }},
        {"bsnWithDots", [](BXBericht &t) { t.client().Sofinummer.setValue(QStringLiteral("1234.56.782")); },
         [](const QDomDocument &d) { EXPECT_EQ(tekstVan(d, QStringLiteral("Hypotheekgever/BSN")), QStringLiteral("123456782")); }},
        {"blankSurname", [](BXBericht &t) { t.client().Achternaam.setValue(QStringLiteral("   ")); },
         [](const QDomDocument &d) {
             EXPECT_TRUE(partij(d, QStringLiteral("ref1")).firstChildElement(QStringLiteral("AchterNaam")).isNull());
         }},
        {"waarborgOff", [](BXBericht &t) { t.onderpand().BankgarantieWaarborg.setValue(false); },
         [](const QDomDocument &d) {
             EXPECT_EQ(tekstVan(d, QStringLiteral("Bankgarantie/ProvisieBedrag")), QStringLiteral("0.00"));
             EXPECT_FALSE(heeft(d, QStringLiteral("Bankgarantie/UitersteAfgifteDt")));
         }},
        {"waarborgOn", [](BXBericht &t) { t.onderpand().Bankgarantiebedrag.setValue(250000); },
         [](const QDomDocument &d) {
             EXPECT_EQ(tekstVan(d, QStringLiteral("Bankgarantie/ProvisieBedrag")), QStringLiteral("2500.00"));
             EXPECT_EQ(tekstVan(d, QStringLiteral("Bankgarantie/UitersteAfgifteDt/Maand")), QStringLiteral("2"));
         }},
        {"maritalStatus7", [](BXBericht &t) {
             t.algemeen().BurgerlijkeStaat.setValue(7);
             t.algemeen().PartnerAanwezig.setValue(true);
         },
         [](const QDomDocument &d) {
             const QList<QDomElement> gevers = kinderen(d.documentElement(), QStringLiteral("Hypotheekgever"));
             ASSERT_EQ(gevers.size(), 2);
             for (const QDomElement &g : gevers)
                 EXPECT_EQ(g.firstChildElement(QStringLiteral("BurgerlijkeStaat")).text(), QStringLiteral("08 Onveranderd"));
         }},
        {"phone30", [](BXBericht &t) { t.kantoor.telefoon.setValue(QStringLiteral("0123456789abcdefghijklmnopqrst")); },
         [](const QDomDocument &d) {
             EXPECT_EQ(tekstVan(d, QStringLiteral("TussenPersoon/TelefoonNrWerk")),
                       QStringLiteral("0123456789abcdefghijklmno"));
         }},
        {"noBirthDate", [](BXBericht &t) { t.client().GeboorteDatum.setNull(); },
         [](const QDomDocument &d) {
             EXPECT_EQ(tekstVan(d, QStringLiteral("Hypotheekgever/GeboorteDt/Dag")), QStringLiteral("30"));
             EXPECT_EQ(tekstVan(d, QStringLiteral("Hypotheekgever/GeboorteDt/Jaar")), QStringLiteral("1899"));
         }},
        {"noUser", [](BXBericht &t) { t.metGebruiker = false; },
         [](const QDomDocument &d) {
             const QDomElement p = partij(d, QStringLiteral("ref6"));
             EXPECT_TRUE(p.firstChildElement(QStringLiteral("AchterNaam")).isNull());
             EXPECT_TRUE(p.firstChildElement(QStringLiteral("Geslacht")).isNull());
             EXPECT_EQ(p.firstChildElement(QStringLiteral("StraatNaam")).text(), QStringLiteral("Maliebaan"));
         }},
        {"renovation", [](BXBericht &t) {
             t.b().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(5000);
         },
         [](const QDomDocument &d) {
             EXPECT_EQ(tekstVan(d, QStringLiteral("Object/Onderpand")), QStringLiteral("02 bestaand verbouw"));
             EXPECT_FALSE(heeft(d, QStringLiteral("Object/BouwPlanNr")));
         }},
    };
    return lijst;
}

TEST_P(BXBerichtGeval, WritesTheRule)
{
    const GevalT &g = gevallen().at(GetParam());
    SCOPED_TRACE(g.naam);
    g.zet(*this);
    g.toets(schrijf());
}

INSTANTIATE_TEST_SUITE_P(Gevallen, BXBerichtGeval, ::testing::Range(0, int(gevallen().size())),
                         [](const ::testing::TestParamInfo<int> &i) { return std::string(gevallen().at(i.param).naam); });

// The reference to the client reads the same whatever the machine's locale.
TEST_F(BXBericht, TheClientsKenmerkIgnoresTheLocale)
{
    const QLocale oud;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDomDocument d = schrijf();
    QLocale::setDefault(oud);
    EXPECT_EQ(tekstVan(d, QStringLiteral("Bankgarantie/Kenmerk")), QStringLiteral("Jansen_4-7-1985"));
}

TEST_F(BXBericht, AnIncompleteOrderNamesWhatIsMissing)
{
    EXPECT_TRUE(BankgarantieOntbreekt(b(), hs()).isEmpty());
    client().GeboorteDatum.setNull();
    onderpand().Huisnummer.setValue(QStringLiteral("0"));
    onderpand().Bankgarantiebedrag.setValue(0);
    notaris().NotarisRol.setValue(0);
    EXPECT_EQ(BankgarantieOntbreekt(b(), hs()),
              (QStringList{QStringLiteral("de geboortedatum van de klant"),
                           QStringLiteral("het huisnummer van het onderpand"),
                           QStringLiteral("het bedrag van de bankgarantie"), QStringLiteral("een notaris met een rol")}));
    onderpand().Straat.setValue(QStringLiteral(" "));
    onderpand().Postcode.setValue(QString());
    EXPECT_EQ(BankgarantieOntbreekt(b(), hs()).size(), 6);
}

} // namespace hdn_bx_test
