// A CRM relation written into a dossier, field by field, and the small rules
// of the imports: an XML text, the markers of a source, the HBS sort key.

#include "shell/browse/CrmMapping.h"

#include "core/model/ModelXml.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "shell/browse/DossierBrowseController.h"
#include "tests/shell/browse/FakeCrm.h"

#include <gtest/gtest.h>

namespace {

using browsetest::FakeCrmT;

CrmRelatieT relatie()
{
    CrmRelatieT r;
    r.personen << QHash<QString, QString>{{"VolledigeNaam", "Karel Smit"},
                                          {"Geslacht", "MAN"},
                                          {"Voorletters", "K."},
                                          {"Voornaam", "Karel"},
                                          {"Achternaam", "Smit"},
                                          {"Nationaliteit", "Nederlandse"},
                                          {"EmailAdres1", "karel@smit.nl"},
                                          {"TelefoonPrive", "0201234567"},
                                          {"TelefoonZakelijk", "0207654321"},
                                          {"Geboortedatum", "1980-05-17T00:00:00"},
                                          {"BurgerlijkeStaat", "Gehuwd"},
                                          {"BurgerServiceNummer", "123456782"},
                                          {"Bankrekening", "NL91ABNA0417164300"},
                                          {"Giro", "NL20INGB0001234567"},
                                          {"Identiteitsbewijs", "Paspoort"},
                                          {"HoogstAfgerondeOpleiding", "HBO"},
                                          {"Beroep", "Timmerman"}};
    r.personen << QHash<QString, QString>{{"Geslacht", "Vrouw"},
                                          {"Voornaam", "Els"},
                                          {"Achternaam", "Smit-de Boer"},
                                          {"Geboortedatum", "1982-11-02"},
                                          {"BurgerlijkeStaat", "Samenwonend"},
                                          {"Bankrekening", "NL02RABO0123456789"},
                                          {"Giro", ""},
                                          {"Beroep", "Docent"}};
    r.adressen << QHash<QString, QString>{{"Straat", "Dorpsstraat"}, {"Huisnummer", "1"}, {"Toevoeging", "a"},
                                          {"Postcode", "1234AB"}, {"Woonplaats", "Ons Dorp"}, {"Bouwjaar", "1960"}};
    r.adressen << QHash<QString, QString>{{"Straat", "Kerkweg"}, {"Huisnummer", "20"}, {"Toevoeging", ""},
                                          {"Postcode", "5678CD"}, {"Woonplaats", "Elders"}, {"Bouwjaar", "1975"}};
    return r;
}

class CrmMappingTest : public ::testing::Test
{
protected:
    void SetUp() override { registerDossierModelClasses(); }
    CrmDoelT nieuwDoel()
    {
        CrmDoelT doel;
        doel.nieuw = true;
        doel.kantoor = QStringLiteral("KANTOOR1");
        doel.nu = 46100.5;
        doel.nieuwId = QStringLiteral("ABCDEF0123456789ABCDEF0123456789");
        return doel;
    }
    FakeCrmT crm;
};

TEST_F(CrmMappingTest, ARelationFillsClientPartnerAndProperty)
{
    NewDossierDataT dossier;
    ApplyCrmRelatie(dossier, relatie(), crm, nieuwDoel());
    HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    const AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    const PersoonsGegevensFieldT &client = algemeen.ClientGegevens;
    const PersoonsGegevensFieldT &partner = algemeen.PartnerGegevens;
    const struct
    {
        const char *naam;
        QString waarde;
        const char *verwacht;
    } teksten[] = {
        {"client vnmVoluit", client.vnmVoluit.getValue(), "Karel"},
        {"client Voornaam", client.Voornaam.getValue(), "K."},
        {"client Achternaam", client.Achternaam.getValue(), "Smit"},
        {"client Straat", client.Straat.getValue(), "Dorpsstraat"},
        {"client Huisnummer", client.Huisnummer.getValue(), "1"},
        {"client Huisnummertoevoeging", client.Huisnummertoevoeging.getValue(), "a"},
        {"client Postcode", client.Postcode.getValue(), "1234AB"},
        {"client Plaats", client.Plaats.getValue(), "Ons Dorp"},
        {"client HONationaliteitOmschr", client.HONationaliteitOmschr.getValue(), "Nederlandse"},
        {"client HOEMailAdres", client.HOEMailAdres.getValue(), "karel@smit.nl"},
        {"client HOTelefoonNrPrive", client.HOTelefoonNrPrive.getValue(), "0201234567"},
        {"client HOTelefoonNrWerk", client.HOTelefoonNrWerk.getValue(), "0207654321"},
        {"client Sofinummer", client.Sofinummer.getValue(), "123456782"},
        // "Giro" before "Bankrekening".
        {"client rekening", client.getRekeningnummer().getValue(), "NL20INGB0001234567"},
        {"partner Achternaam", partner.Achternaam.getValue(), "Smit-de Boer"},
        {"partner Straat (the first address)", partner.Straat.getValue(), "Dorpsstraat"},
        // An empty "Giro" leaves "Bankrekening".
        {"partner rekening", partner.getRekeningnummer().getValue(), "NL02RABO0123456789"},
        {"client Beroep", hs.InkomenGegevens.getAnalyseInkomen().LoonInkomensClient.getItems(0).Beroep.getValue(), "Timmerman"},
        {"partner Beroep", hs.InkomenGegevens.getAnalyseInkomen().LoonInkomensPartner.getItems(0).Beroep.getValue(), "Docent"},
        {"onderpand Straat", hs.OnderpandGegevens.getObject().Onderpand.getObject().Straat.getValue(), "Kerkweg"},
        {"onderpand Postcode", hs.OnderpandGegevens.getObject().Onderpand.getObject().Postcode.getValue(), "5678CD"},
        {"onderpand Plaats", hs.OnderpandGegevens.getObject().Onderpand.getObject().Plaats.getValue(), "Elders"},
        {"BrowseOnlyNaamClient", dossier.BrowseOnlyNaamClient.getValue(), "Smit, K."},
        {"BrowseOnlyOmschrijving", dossier.BrowseOnlyOmschrijving.getValue(), "Import CRM - Karel Smit"},
        {"HypotheekId", dossier.HypotheekId.getValue(), "ABCDEF0123456789ABCDEF0123456789"},
        {"TPKantoorId", dossier.TPKantoorId.getValue(), "KANTOOR1"},
    };
    for (const auto &t : teksten)
        EXPECT_EQ(t.waarde, QString::fromUtf8(t.verwacht)) << t.naam;
    const struct
    {
        const char *naam;
        int waarde;
        int verwacht;
    } getallen[] = {
        {"client Geslacht (MAN)", int(client.Geslacht.getValue()), 0},
        {"partner Geslacht", int(partner.Geslacht.getValue()), 1},
        {"client LegitimatieType", int(client.LegitimatieType.getValue()), 1},
        {"partner LegitimatieType", int(partner.LegitimatieType.getValue()), 2},
        {"client HOOpleiding", int(client.HOOpleiding.getValue()), 5},
        // Written for the client, then for the partner: the partner's stays.
        {"BurgerlijkeStaat", int(algemeen.BurgerlijkeStaat.getValue()), 6},
        {"onderpand Bouwjaar", hs.OnderpandGegevens.getObject().Onderpand.getObject().Bouwjaar.getValue(), 1975},
        {"loan parts of the calculation",
         static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.getObjects(0))
             .HypotheekConstructie.getHypConstructie().LeningDelen.getCount(),
         5},
    };
    for (const auto &g : getallen)
        EXPECT_EQ(g.waarde, g.verwacht) << g.naam;
    EXPECT_EQ(client.GeboorteDatum.getValue(), double(QDate(1899, 12, 30).daysTo(QDate(1980, 5, 17))));
    EXPECT_EQ(dossier.BrowseOnlyGeboorteDatumClient.getValue(), client.GeboorteDatum.getValue());
    EXPECT_EQ(dossier.AanmaakDatum.getValue(), 46100.5);
    EXPECT_EQ(dossier.WijzigingsDatum.getValue(), 46100.5);
    EXPECT_TRUE(algemeen.PartnerHeeftAdresClient.getValue());
    EXPECT_TRUE(dossier.BrowseOnlyMij.isNull());
}

TEST_F(CrmMappingTest, CaseOfManAndABuildYearThatIsNoNumber)
{
    const struct
    {
        QString geslacht;
        QString bouwjaar;
        int verwachtGeslacht;
        int verwachtBouwjaar;
    } cases[] = {
        {"man", "1975", 0, 1975},
        {"Man", " 2001 ", 0, 2001},
        {"MANNELIJK", "onbekend", 1, 1930},
        {"", "", 1, 1930},
    };
    for (const auto &c : cases) {
        NewDossierDataT dossier;
        OnderpandItemDataT &onderpand =
            dossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getObject().Onderpand.getObject();
        onderpand.Bouwjaar.setValue(1930);
        CrmRelatieT r = relatie();
        r.personen[0][QStringLiteral("Geslacht")] = c.geslacht;
        r.adressen[1][QStringLiteral("Bouwjaar")] = c.bouwjaar;
        CrmDoelT doel = nieuwDoel();
        doel.nieuw = false;
        ApplyCrmRelatie(dossier, r, crm, doel);
        EXPECT_EQ(int(dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen()
                          .ClientGegevens.Geslacht.getValue()),
                  c.verwachtGeslacht)
            << c.geslacht.toStdString();
        EXPECT_EQ(onderpand.Bouwjaar.getValue(), c.verwachtBouwjaar) << c.bouwjaar.toStdString();
    }
}

TEST_F(CrmMappingTest, ASelectedCalculationKeepsItsKeyAndCreationDate)
{
    NewDossierDataT dossier;
    dossier.HypotheekId.setValue(QStringLiteral("BESTAAND"));
    dossier.AanmaakDatum.setValue(45000.0);
    CrmDoelT doel = nieuwDoel();
    doel.nieuw = false;
    ApplyCrmRelatie(dossier, relatie(), crm, doel);
    EXPECT_EQ(dossier.HypotheekId.getValue(), QStringLiteral("BESTAAND"));
    EXPECT_EQ(dossier.AanmaakDatum.getValue(), 45000.0);
    EXPECT_EQ(dossier.WijzigingsDatum.getValue(), 46100.5);
    EXPECT_EQ(dossier.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Import CRM - Karel Smit"));
}

TEST(DossierImportRules, AnXmlTextBeginsWithItsDeclarationInAnyCase)
{
    const struct
    {
        QString tekst;
        bool xml;
    } cases[] = {{"<?xml version=\"1.0\"?>", true}, {"<?XML ", true}, {"<?Xml x", true}, {"<?xml", false},
                 {" <?xml version", false},         {"", false},        {"<?xmlversion", false}};
    for (const auto &c : cases)
        EXPECT_EQ(DossierBrowseControllerT::isXmlText(c.tekst), c.xml) << c.tekst.toStdString();
}

TEST(DossierImportRules, TheHbsSortKeyIsTheTimeLeftToTheYear3000)
{
    // 30,736,454,400,000 ms from 1 January 2026 to 1 January 3000: 974.00026612... years.
    EXPECT_EQ(DossierBrowseControllerT::hbsSortKey(QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QStringLiteral("a.xml")),
              QStringLiteral("97400026612@a.xml"));
    EXPECT_EQ(DossierBrowseControllerT::hbsSortKey(QDateTime(QDate(2026, 1, 1), QTime(12, 0)), QStringLiteral("b.xml")),
              QStringLiteral("97399889717@b.xml"));
}

TEST(DossierImportRules, TheMarkerOfASourceIsLookedForInTheNamesOfTheDocument)
{
    auto document = ModelXmlElementT::parseDocument(
        "<?xml version=\"1.0\"?><Dravelin><Versie>SchadeAllBasis</Versie><_Root><Bron><KlantProfielOnlineV2/></Bron></_Root></Dravelin>");
    EXPECT_TRUE(DossierBrowseControllerT::documentNamesContain(*document, QStringLiteral("KlantProfielOnline")));
    EXPECT_TRUE(DossierBrowseControllerT::documentNamesContain(*document, QStringLiteral("Dravelin")));
    EXPECT_FALSE(DossierBrowseControllerT::documentNamesContain(*document, QStringLiteral("SchadeAllBasis")))
        << "a text is no name";
    EXPECT_FALSE(DossierBrowseControllerT::documentNamesContain(*document, QStringLiteral("klantprofielonline")))
        << "case as written";
}

} // namespace
