// The party resolver: the intermediary from the office and its user, the
// client and partner from their personal data, the estate agent and notary
// from the office's lists, by role.

#include "tests/hdn/resolvers/HDNPartijTestSupport.h"

#include <functional>

namespace {

// Occurrences of the reference dossier in a mortgage application.
constexpr int kPartijT = 0;
constexpr int kPartijC = 1;
constexpr int kPartijP = 2;
constexpr int kPartijN = 3;

class HDNPartijResolverTest : public HDNPartijFixtureT
{
public:
    QString w(const QString &aVeld, int anIndex, const QString &aPad = QStringLiteral("PartijNAWData"))
    {
        return HDNPartijWaarde(partij(aVeld, anIndex, aPad));
    }
    GebruikerDataT &jan() { return kantoor().Gebruikers.getItems(0); }
};

} // namespace

TEST_F(HDNPartijResolverTest, TussenpersoonUitKantoorEnGebruiker)
{
    EXPECT_EQ(w(QStringLiteral("AchterNaam"), kPartijT), QStringLiteral("Adviseur"));
    EXPECT_EQ(w(QStringLiteral("VoorLetters"), kPartijT), QStringLiteral("J"));
    EXPECT_EQ(w(QStringLiteral("SoortPartij"), kPartijT), QStringLiteral("02 rechtspersoon"));
    EXPECT_EQ(w(QStringLiteral("BedrijfsNaam"), kPartijT), QStringLiteral("Demonstratie Advies"));
    EXPECT_EQ(w(QStringLiteral("Land"), kPartijT), QStringLiteral("NL Nederland"));
    EXPECT_EQ(w(QStringLiteral("TelefoonNrPrive"), kPartijT), QStringLiteral("<weg>"));
    EXPECT_EQ(w(QStringLiteral("FaxNr"), kPartijT), QStringLiteral("<weg>"));
    EXPECT_EQ(w(QStringLiteral("TussenVoegsels"), kPartijT), QStringLiteral("<weg>"));

    jan().Voorletters.setValue(QStringLiteral("  "));
    EXPECT_EQ(w(QStringLiteral("VoorLetters"), kPartijT), QStringLiteral("XXX"));

    // A user not among the office's users: the first user; the login name
    // is compared ignoring case.
    inlognaam = QStringLiteral("piet");
    EXPECT_EQ(w(QStringLiteral("AchterNaam"), kPartijT), QStringLiteral("Adviseur"));
    inlognaam = QStringLiteral("ELS");
    EXPECT_EQ(w(QStringLiteral("AchterNaam"), kPartijT), QStringLiteral("Assistent"));
}

TEST_F(HDNPartijResolverTest, TussenpersoonVoornaamEnAdres)
{
    EXPECT_EQ(w(QStringLiteral("VoorNaam"), kPartijT), QStringLiteral("<weg>"));
    code = QStringLiteral("IN");
    EXPECT_EQ(w(QStringLiteral("VoorNaam"), kPartijT), QStringLiteral("Onbekend"));

    kantoor().postcode.setValue(QStringLiteral("1234 AB"));
    const HDNVeldUitkomstT postcode = partij(QStringLiteral("Postcode"), kPartijT);
    EXPECT_EQ(HDNPartijWaarde(postcode), QStringLiteral("1234AB"));
    kantoor().straatnaam.setValue(QString(30, QLatin1Char('s')));
    versie = 46;
    EXPECT_EQ(w(QStringLiteral("StraatNaam"), kPartijT).size(), 24);
    // Without a lender record the address fields that depend on it stay as
    // they were.
    code.clear();
    EXPECT_EQ(w(QStringLiteral("Postcode"), kPartijT), QStringLiteral("<ongemoeid>"));
    opties.aTaxatieAanvraag = true;
    EXPECT_EQ(w(QStringLiteral("StraatNaam"), kPartijT).size(), 30);
}

struct HDNPartijGeslachtT
{
    const char *rol;
    std::function<void(HDNPartijResolverTest &t, int aGeslacht)> zet;
    int index;
    bool taxatie;
};

// Mended: one mapping for every role, the intermediary's user included.
TEST_F(HDNPartijResolverTest, GeslachtVoorElkeRol)
{
    const HDNPartijGeslachtT kRollen[] = {
        {"tussenpersoon", [](HDNPartijResolverTest &t, int g) { t.jan().Geslacht.setValue(g); }, kPartijT, false},
        {"client", [](HDNPartijResolverTest &t, int g) { t.client().Geslacht.setValue(g); }, kPartijC, false},
        {"partner", [](HDNPartijResolverTest &t, int g) { t.partner().Geslacht.setValue(g); }, kPartijP, false},
        {"notaris", [](HDNPartijResolverTest &t, int g) { t.berekening().NotarisID.getNotaris().Geslacht.setValue(g); },
         kPartijN, false},
        {"makelaar",
         [](HDNPartijResolverTest &t, int g) { t.kantoor().getMakelaars().getMakelaar(0).MakGeslacht.setValue(g); }, 2,
         true},
    };
    const std::pair<int, const char *> kGeslachten[] = {{0, "M mannelijk"}, {1, "V vrouwelijk"}};
    for (const HDNPartijGeslachtT &rol : kRollen) {
        opties.aTaxatieAanvraag = false;
        if (rol.taxatie)
            taxatieAanvraag(1, true, false);
        for (const auto &[waarde, tekst] : kGeslachten) {
            rol.zet(*this, waarde);
            EXPECT_EQ(w(QStringLiteral("Geslacht"), rol.index), QString::fromUtf8(tekst)) << rol.rol << " " << waarde;
        }
    }
}

// The adviser's gender comes from her user record; a record that holds none
// (the first send asks only her name) leaves the optional element out, for
// her alone: not "M mannelijk" whatever she is.
TEST_F(HDNPartijResolverTest, GeslachtVanDeAdviseurZonderGeslachtWeg)
{
    jan().Geslacht.setValue(1);
    EXPECT_EQ(w(QStringLiteral("Geslacht"), kPartijT), QStringLiteral("V vrouwelijk"));
    jan().Geslacht.setNull();
    EXPECT_EQ(w(QStringLiteral("Geslacht"), kPartijT), QStringLiteral("<weg>"));
    // Walked, the intermediary's party keeps its name but no gender.
    const std::unique_ptr<HDNEntiteitT> tp = walk(HDNSlotT::PartijNAWData, &WalkPartijNAWData, kPartijT);
    ASSERT_TRUE(tp);
    const HDNVeldT *geslacht = tp->Velden.Zoek(QStringLiteral("Geslacht"));
    EXPECT_TRUE(!geslacht || geslacht->Weglaten);
    const HDNVeldT *achternaam = tp->Velden.Zoek(QStringLiteral("AchterNaam"));
    ASSERT_NE(achternaam, nullptr);
    EXPECT_FALSE(achternaam->Weglaten);
    EXPECT_EQ(achternaam->Waarde.tekst(), QStringLiteral("Adviseur"));
}

// The office's address as its record holds it; an office without (part of)
// one leaves those optional elements out instead of sending them empty.
TEST_F(HDNPartijResolverTest, AdresVanHetKantoorLeegIsWeg)
{
    EXPECT_EQ(w(QStringLiteral("StraatNaam"), kPartijT), QStringLiteral("Stationsplein"));
    EXPECT_EQ(w(QStringLiteral("HuisNr"), kPartijT), QStringLiteral("1"));
    EXPECT_EQ(w(QStringLiteral("Postcode"), kPartijT), QStringLiteral("1315AA"));
    EXPECT_EQ(w(QStringLiteral("PlaatsNaam"), kPartijT), QStringLiteral("Almere"));
    const std::pair<const char *, DataStringFieldT *> kVelden[] = {{"StraatNaam", &kantoor().straatnaam},
                                                                   {"HuisNr", &kantoor().huisnummer},
                                                                   {"Postcode", &kantoor().postcode},
                                                                   {"PlaatsNaam", &kantoor().plaatsnaam}};
    for (const auto &[veld, bron] : kVelden) {
        for (const QString &leeg : {QString(), QStringLiteral("  ")}) {
            const QString was = bron->getValue();
            bron->setValue(leeg);
            EXPECT_EQ(w(QString::fromLatin1(veld), kPartijT), QStringLiteral("<weg>")) << veld;
            bron->setValue(was);
        }
    }
}

TEST_F(HDNPartijResolverTest, StraatKortOfLangNaarVersie)
{
    client().Straat.setValue(QStringLiteral("Burgemeester van Reenensingel1"));
    ASSERT_EQ(client().Straat.getValue().size(), 30);
    versie = 46;
    EXPECT_EQ(w(QStringLiteral("StraatNaam"), kPartijC), QStringLiteral("Burgemeester van Reenens"));
    versie = 47;
    EXPECT_EQ(w(QStringLiteral("StraatNaam"), kPartijC), client().Straat.getValue());
    client().Huisnummertoevoeging.setValue(QStringLiteral("bis-achter"));
    versie = 46;
    EXPECT_EQ(w(QStringLiteral("HuisNrToevoeging"), kPartijC), QStringLiteral("bis-"));
    versie = 47;
    EXPECT_EQ(w(QStringLiteral("HuisNrToevoeging"), kPartijC), QStringLiteral("bis-achter"));
}

TEST_F(HDNPartijResolverTest, PartnerOpHetAdresVanDeClient)
{
    client().Straat.setValue(QStringLiteral("Lindelaan"));
    client().Huisnummer.setValue(QStringLiteral("12"));
    client().Huisnummertoevoeging.setValue(QStringLiteral("A"));
    client().Postcode.setValue(QStringLiteral("1315 AB"));
    client().Plaats.setValue(QStringLiteral("Almere"));
    partner().Straat.setValue(QStringLiteral("Elders"));
    partner().Huisnummer.setValue(QStringLiteral("99"));
    partner().Plaats.setValue(QStringLiteral("Lelystad"));
    algemeen().PartnerHeeftAdresClient.setValue(true);

    const std::pair<const char *, const char *> kVelden[] = {{"StraatNaam", "Lindelaan"},
                                                             {"HuisNr", "12"},
                                                             {"HuisNrToevoeging", "A"},
                                                             {"Postcode", "1315AB"},
                                                             {"PlaatsNaam", "Almere"}};
    for (const auto &[veld, verwacht] : kVelden)
        EXPECT_EQ(w(QString::fromLatin1(veld), kPartijP), QString::fromLatin1(verwacht)) << veld;

    // Only the addition marks the client's field.
    const HDNVeldUitkomstT straat = partij(QStringLiteral("StraatNaam"), kPartijP);
    for (const auto &[pad, staat] : straat.markeringen)
        EXPECT_FALSE(pad.contains(QLatin1String("Straat"))) << pad.toStdString();
    const HDNVeldUitkomstT toevoeging = partij(QStringLiteral("HuisNrToevoeging"), kPartijP);
    bool gemarkeerd = false;
    for (const auto &[pad, staat] : toevoeging.markeringen)
        gemarkeerd = gemarkeerd || pad.contains(QLatin1String("ClientGegevens.Huisnummertoevoeging"));
    EXPECT_TRUE(gemarkeerd);

    algemeen().PartnerHeeftAdresClient.setValue(false);
    EXPECT_EQ(w(QStringLiteral("StraatNaam"), kPartijP), QStringLiteral("Elders"));
}

TEST_F(HDNPartijResolverTest, NationaliteitAnders)
{
    client().HONationaliteit.setValue(35);
    client().HONationaliteitOmschr.setValue(QString(80, QLatin1Char('x')));
    client().LegitimatieType.setValue(1);
    EXPECT_EQ(w(QStringLiteral("Nationaliteit"), kPartijC), QStringLiteral("ZZ anders"));
    EXPECT_EQ(w(QStringLiteral("NationaliteitOmschr"), kPartijC).size(), 69);
    const QString id = QStringLiteral("PartijNAWData.Identificatie");
    EXPECT_EQ(w(QStringLiteral("NationaliteitOmschr"), kPartijC, id).size(), 80);
    client().HONationaliteitOmschr.setValue(QString(120, QLatin1Char('x')));
    EXPECT_EQ(w(QStringLiteral("NationaliteitsOmschr"), kPartijC, id).size(), 100);

    // The description is required whatever the nationality.
    client().HONationaliteit.setValue(26);
    const HDNVeldUitkomstT omschr = partij(QStringLiteral("NationaliteitOmschr"), kPartijC);
    EXPECT_TRUE(omschr.weglaten);
    bool verplicht = false;
    for (const auto &[pad, staat] : omschr.markeringen)
        verplicht = verplicht || (pad.endsWith(QLatin1String("HONationaliteitOmschr")) && staat == hdnVerplicht);
    EXPECT_TRUE(verplicht);
    EXPECT_EQ(w(QStringLiteral("Nationaliteit"), kPartijC), QStringLiteral("NL Nederland"));

    // Mended: a nationality never entered gives no country (not the first
    // of the list).
    client().HONationaliteit.setNull();
    EXPECT_EQ(w(QStringLiteral("Nationaliteit"), kPartijC), QStringLiteral("<weg>"));
}

TEST_F(HDNPartijResolverTest, TelefoonBurgerlijkeStaatEnBSN)
{
    client().HOTelefoonNrPrive.setValue(QStringLiteral("12345"));
    EXPECT_EQ(w(QStringLiteral("TelefoonNrPrive"), kPartijC), QStringLiteral("<weg>"));
    client().HOTelefoonNrPrive.setValue(QStringLiteral("123456"));
    EXPECT_EQ(w(QStringLiteral("TelefoonNrPrive"), kPartijC), QStringLiteral("123456"));

    algemeen().BurgerlijkeStaat.setValue(0);
    const QString naam = algemeen().BurgerlijkeStaat.getDisplayName();
    ASSERT_FALSE(naam.isEmpty());
    EXPECT_EQ(w(QStringLiteral("BurgerlijkeStaat"), kPartijC), QStringLiteral("01 ") + naam);
    algemeen().BurgerlijkeStaat.setValue(3);
    EXPECT_EQ(w(QStringLiteral("BurgerlijkeStaat"), kPartijP),
              QStringLiteral("04 ") + algemeen().BurgerlijkeStaat.getDisplayName());

    // A marital status never entered sends no code "01 ".
    algemeen().BurgerlijkeStaat.setNull();
    EXPECT_EQ(w(QStringLiteral("BurgerlijkeStaat"), kPartijC), QStringLiteral("<weg>"));

    const QString id = QStringLiteral("PartijNAWData.Identificatie");
    EXPECT_EQ(w(QStringLiteral("BSN"), kPartijC), QStringLiteral("<weg>"));
    EXPECT_EQ(w(QStringLiteral("BSN"), kPartijC, id), QStringLiteral("Onbekend"));
    client().Sofinummer.setValue(QStringLiteral("123.456 782"));
    EXPECT_EQ(w(QStringLiteral("BSN"), kPartijC), QStringLiteral("123456782"));
    EXPECT_EQ(w(QStringLiteral("BSN"), kPartijC, id), QStringLiteral("123456782"));
}

TEST_F(HDNPartijResolverTest, VerblijfsvergunningCodes)
{
    const QString id = QStringLiteral("PartijNAWData.Identificatie");
    EXPECT_EQ(w(QStringLiteral("VerblijfsVergunning"), kPartijC, id), QStringLiteral("<weg>"));
    const std::pair<int, const char *> kCodes[] = {
        {0, "01 onbekend"},
        {2, "03 verblijfsvergunning bepaalde tijd"},
        {3, "04 verblijfsvergunning voor bepaalde tijd asiel (Document III)"},
        {4, "05 verblijfsvergunning voor onbepaalde tijd asiel (Document IV)"}};
    for (const auto &[waarde, tekst] : kCodes) {
        client().HOVerblijfsVergunning.setValue(waarde);
        EXPECT_EQ(w(QStringLiteral("VerblijfsVergunning"), kPartijC, id), QString::fromUtf8(tekst)) << waarde;
    }
}

TEST_F(HDNPartijResolverTest, PersoonNaamVelden)
{
    EXPECT_EQ(w(QStringLiteral("AchterNaam"), kPartijC), QStringLiteral("Vries"));
    EXPECT_EQ(w(QStringLiteral("TussenVoegsels"), kPartijP), QStringLiteral("de"));
    EXPECT_EQ(w(QStringLiteral("VoorLetters"), kPartijC), QStringLiteral("Jan"));
    EXPECT_EQ(w(QStringLiteral("GeboorteNaamJN"), kPartijC), QStringLiteral("N Nee"));
    EXPECT_EQ(w(QStringLiteral("SoortPartij"), kPartijC), QStringLiteral("01 natuurlijk persoon"));
    EXPECT_EQ(w(QStringLiteral("VoorNaam"), kPartijC), QStringLiteral("<weg>"));
    code = QStringLiteral("DA");
    EXPECT_EQ(w(QStringLiteral("VoorNaam"), kPartijC), QStringLiteral("Onbekend"));
    client().Geboortenaam.setValue(QStringLiteral("Smit"));
    EXPECT_EQ(w(QStringLiteral("GeboorteNaamJN"), kPartijC), QStringLiteral("J Ja"));
    EXPECT_EQ(w(QStringLiteral("GebAchterNaam"), kPartijC), QStringLiteral("Smit"));
}

TEST_F(HDNPartijResolverTest, MakelaarEnNotarisAlsPartij)
{
    taxatieAanvraag(1, true, true);
    // Client, estate agent, notary at occurrences 1, 2 and 3.
    EXPECT_EQ(w(QStringLiteral("BedrijfsNaam"), 2), QStringLiteral("Demonstratie Makelaardij"));
    EXPECT_EQ(w(QStringLiteral("AchterNaam"), 2), QStringLiteral("Bakker"));
    EXPECT_EQ(w(QStringLiteral("VoorLetters"), 2), QStringLiteral("P"));
    EXPECT_EQ(w(QStringLiteral("PlaatsNaam"), 3), QStringLiteral("Almere"));
    EXPECT_EQ(w(QStringLiteral("BedrijfsNaam"), 3), QStringLiteral("Notariskantoor Passerend"));
    EXPECT_EQ(w(QStringLiteral("Nationaliteit"), 3), QStringLiteral("<weg>"));
    EXPECT_EQ(w(QStringLiteral("LandRekening"), 3), QStringLiteral("<weg>"));
    EXPECT_EQ(w(QStringLiteral("LandRekening"), 2), QStringLiteral("<ongemoeid>"));

    // An estate agent not in the office's list leaves every field out.
    taxatie().TaxMakelaar.setValue(QStringLiteral("Onbekende Makelaar"));
    EXPECT_EQ(w(QStringLiteral("Land"), 2), QStringLiteral("<weg>"));
    EXPECT_EQ(w(QStringLiteral("AchterNaam"), 2), QStringLiteral("<weg>"));

    // The notary's long place name: 24 characters in a mortgage application.
    opties.aTaxatieAanvraag = false;
    berekening().NotarisID.getNotaris().Plaatsnaam.setValue(QString(30, QLatin1Char('p')));
    EXPECT_EQ(w(QStringLiteral("PlaatsNaam"), kPartijN).size(), 24);
    EXPECT_EQ(w(QStringLiteral("BedrijfsNaam"), kPartijN), QStringLiteral("<weg>"));
}

TEST_F(HDNPartijResolverTest, RekeningVanDeTussenpersoonLeegMaarNietWeg)
{
    const QString pad = QStringLiteral("PartijNAWData.RekeningNummer");
    const HDNVeldUitkomstT nummer = partij(QStringLiteral("RekeningNr"), kPartijT, pad);
    EXPECT_TRUE(nummer.gezet);
    EXPECT_FALSE(nummer.weglaten);
    EXPECT_EQ(nummer.waarde, QString());
    EXPECT_EQ(w(QStringLiteral("BIC"), kPartijC, pad), QStringLiteral("<weg>"));
}
