// The office record: look-ups, derived texts, commission defaults, and how
// passwords and service secrets are kept out of the record and its XML.

#include "core/base/Scramble.h"
#include "core/model/ModelXml.h"
#include "core/platform/SecretStore.h"
#include "model/ModelKantoor.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Every secret of these tests goes to a store in a temporary folder.
class KantoorGeheimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        fStore = std::make_unique<SecretStoreT>(fDir.path());
        KantoorGeheimFieldT::setSecretStore(fStore.get());
    }
    void TearDown() override { KantoorGeheimFieldT::setSecretStore(nullptr); }

    QTemporaryDir fDir;
    std::unique_ptr<SecretStoreT> fStore;
};

GebruikerDataT &voegGebruikerToe(KantoorDataT &aKantoor, const char *anInlognaam)
{
    GebruikerDataT &gebruiker = aKantoor.Gebruikers.addNew();
    gebruiker.Inlognaam.setValue(anInlognaam);
    return gebruiker;
}

} // namespace

TEST(KantoorDataTest, GetGebruikerIgnoresCaseAndGivesTheFirstMatch)
{
    KantoorDataT kantoor;
    voegGebruikerToe(kantoor, "Jan");
    GebruikerDataT &admin = voegGebruikerToe(kantoor, "Admin");
    voegGebruikerToe(kantoor, "admin");

    EXPECT_EQ(kantoor.getGebruiker("ADMIN"), &admin);
    EXPECT_EQ(kantoor.getGebruiker("Piet"), nullptr);
}

TEST(KantoorDataTest, GetTussenpersoonIgnoresCase)
{
    KantoorDataT kantoor;
    HKTPTussenpersoonDataT &tp = kantoor.HKTPTPS.addNew();
    tp.HKTPNummer.setValue("ab12");
    EXPECT_EQ(kantoor.getTussenpersoon("AB12"), &tp);
    EXPECT_EQ(kantoor.getTussenpersoon("AB13"), nullptr);
}

TEST(KantoorDataTest, TpidLookupsAreCaseSensitiveOnTheLenderId)
{
    KantoorDataT kantoor;
    TPIDDataT &abn = kantoor.TPIDs.addNew();
    abn.mijdid.setValue("ABN");
    abn.tpnummer.setValue("123");
    abn.tpnummerverzekeraar.setValue("V9");
    abn.arrangementnaam.setValue("Basis");

    EXPECT_EQ(kantoor.TPIDs.getTPNummer("ABN"), "123");
    EXPECT_EQ(kantoor.TPIDs.getTPNummerVerzekeraar("ABN"), "V9");
    EXPECT_EQ(kantoor.TPIDs.getArrangementnaam("ABN"), "Basis");
    EXPECT_EQ(kantoor.TPIDs.getTPNummer("abn"), "");
    EXPECT_EQ(kantoor.TPIDs.getArrangementnaam("XYZ"), "");
}

TEST(KantoorDataTest, HeadOfficeLookupsGiveTheLastMatch)
{
    KantoorDataT kantoor;
    HKTPHoofdkantoorDataT &eerste = kantoor.Hoofdkantoren.addNew();
    eerste.displayNaam.setValue("Centraal");
    eerste.id.setValue("hk1");
    HKTPHoofdkantoorDataT &tweede = kantoor.Hoofdkantoren.addNew();
    tweede.displayNaam.setValue("CENTRAAL");
    tweede.id.setValue("HK1");
    kantoor.Hoofdkantoren.addNew().displayNaam.setValue("Noord");

    EXPECT_EQ(kantoor.Hoofdkantoren.findByDisplayNaam("centraal"), &tweede);
    EXPECT_EQ(kantoor.Hoofdkantoren.findById("Hk1"), &tweede);
    EXPECT_EQ(kantoor.Hoofdkantoren.findById("hk2"), nullptr);
    EXPECT_EQ(kantoor.Hoofdkantoren.getDisplayNamen(), (QStringList{"Centraal", "CENTRAAL", "Noord"}));
}

TEST(KantoorDataTest, AdresregelPutsBlanksOnlyBetweenFilledParts)
{
    struct CaseT
    {
        const char *straat;
        const char *nummer;
        const char *toevoeging;
        const char *verwacht;
    };
    const CaseT cases[] = {
        {"Markt", " 12 ", "a", "Markt 12 a"},
        {"Markt", "12", nullptr, "Markt 12"},
        {"Markt", nullptr, "a", "Markta"},
        {nullptr, "12", "bis", "12 bis"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const CaseT &c : cases) {
        KantoorDataT kantoor;
        if (c.straat)
            kantoor.straatnaam.setValue(c.straat);
        if (c.nummer)
            kantoor.huisnummer.setValue(c.nummer);
        if (c.toevoeging)
            kantoor.huisnummertoevoeging.setValue(c.toevoeging);
        EXPECT_EQ(kantoor.getAdresregel(), QString::fromUtf8(c.verwacht)) << c.verwacht;
    }
}

TEST(KantoorDataTest, VolledigeNaam)
{
    GebruikerDataT alleenAchternaam;
    alleenAchternaam.Achternaam.setValue("Vries");
    EXPECT_EQ(alleenAchternaam.getVolledigeNaam(), " Vries");

    GebruikerDataT volledig;
    volledig.Voorletters.setValue("j.p.");
    volledig.Voorvoegsel.setValue("de");
    volledig.Achternaam.setValue("Vries");
    EXPECT_EQ(volledig.getVolledigeNaam(), "J.p. de Vries");

    GebruikerDataT zonderVoorvoegsel;
    zonderVoorvoegsel.Voorletters.setValue("A.");
    zonderVoorvoegsel.Achternaam.setValue("Bos");
    EXPECT_EQ(zonderVoorvoegsel.getVolledigeNaam(), "A. Bos");
}

TEST(KantoorDataTest, NewRecordHasNationaleHypotheekBondSwitchedOn)
{
    KantoorDataT kantoor;
    EXPECT_TRUE(kantoor.NatHypoBondAAN.getValue());
    EXPECT_TRUE(kantoor.EDRaan.isNull());
}

struct ProvisieCaseT
{
    const char *code;
    const char *basis;
    const char *doorlopend;
    const char *uitruil;
    const char *keten;
};

class AddProvisieTest : public ::testing::TestWithParam<ProvisieCaseT>
{
};

TEST_P(AddProvisieTest, SetsTheDefaultsOfTheCode)
{
    const ProvisieCaseT &c = GetParam();
    KantoorDataT kantoor;
    ProvisieDataT &provisie = kantoor.addProvisie(c.code);

    ASSERT_EQ(kantoor.ProvisieInfoList.getCount(), 1);
    EXPECT_EQ(&kantoor.ProvisieInfoList.getItems(0), &provisie);
    EXPECT_EQ(provisie.GUID.getValue(), QString::fromUtf8(c.code));
    EXPECT_EQ(provisie.Basis.getValue(), QString::fromUtf8(c.basis));
    EXPECT_EQ(provisie.Doorlopend.getValue(), QString::fromUtf8(c.doorlopend));
    EXPECT_EQ(provisie.Uitruil.getValue(), QString::fromUtf8(c.uitruil));
    EXPECT_EQ(provisie.Keten.getValue(), QString::fromUtf8(c.keten));
    EXPECT_TRUE(provisie.Optie.isNull());
    EXPECT_TRUE(provisie.KetenPerc.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AddProvisieTest,
    ::testing::Values(
        // NNFH matches two rows: the second overwrites Basis and Doorlopend, Uitruil stays.
        ProvisieCaseT{"nnfh", "2", "0", "0", ""}, ProvisieCaseT{"NNFH", "2", "0", "0", ""},
        ProvisieCaseT{"DL", "Basis 0%,    Continuatie    0%, Koopsom 8%", "0%", "0%", ""},
        ProvisieCaseT{"OL", "0", "", "", "Geen Keten"}, ProvisieCaseT{"ZLBELEG", "100", "", "0", ""},
        ProvisieCaseT{"aegvbwghyp", "0.0", "0", "", ""}, ProvisieCaseT{"HTST", "NPWL10", "NPWL10", "NPWL10", ""},
        ProvisieCaseT{"REAALRIS", "ja", "", "", ""}, ProvisieCaseT{"ONBEKEND", "", "", "", ""},
        ProvisieCaseT{"NN", "0", "0", "0", ""}));

TEST(KantoorDataTest, AddProvisieAppendsEveryCall)
{
    KantoorDataT kantoor;
    kantoor.addProvisie("DGI");
    kantoor.addProvisie("DELA");
    ASSERT_EQ(kantoor.ProvisieInfoList.getCount(), 2);
    EXPECT_EQ(kantoor.ProvisieInfoList.getItems(1).GUID.getValue(), "DELA");
    EXPECT_EQ(kantoor.ProvisieInfoList.getItems(1).Basis.getValue(), "100");
}

// ---- login passwords ----------------------------------------------------------------------

TEST(GebruikerWachtwoordTest, KeepsASaltedHashAndNeverThePassword)
{
    GebruikerDataT jan;
    GebruikerDataT piet;
    jan.setWachtwoord("geheim123");
    piet.setWachtwoord("geheim123");

    const QString hash = jan.Wachtwoord.getValue();
    EXPECT_TRUE(hash.startsWith("pbkdf2-sha256$600000$")) << hash.toStdString();
    EXPECT_EQ(hash.split('$').size(), 4);
    EXPECT_FALSE(hash.contains("geheim123"));
    // A salt of its own per user: equal passwords give different texts.
    EXPECT_NE(hash, piet.Wachtwoord.getValue());

    EXPECT_TRUE(jan.checkWachtwoord("geheim123"));
    EXPECT_FALSE(jan.checkWachtwoord("Geheim123"));
    EXPECT_FALSE(jan.checkWachtwoord(""));
    EXPECT_TRUE(jan.heeftWachtwoord());
    EXPECT_FALSE(jan.isWachtwoordOnversleuteld());
}

TEST(GebruikerWachtwoordTest, AnOldClearValueIsRecognisedAndCanBeConverted)
{
    GebruikerDataT gebruiker;
    gebruiker.Wachtwoord.setValue("oud");
    EXPECT_TRUE(gebruiker.isWachtwoordOnversleuteld());
    EXPECT_TRUE(gebruiker.checkWachtwoord("oud"));
    EXPECT_FALSE(gebruiker.checkWachtwoord("ou"));

    gebruiker.setWachtwoord("oud");
    EXPECT_FALSE(gebruiker.isWachtwoordOnversleuteld());
    EXPECT_TRUE(gebruiker.checkWachtwoord("oud"));
}

TEST(GebruikerWachtwoordTest, WithoutAPasswordNothingMatches)
{
    GebruikerDataT gebruiker;
    EXPECT_FALSE(gebruiker.heeftWachtwoord());
    EXPECT_FALSE(gebruiker.checkWachtwoord(""));
    EXPECT_FALSE(gebruiker.checkWachtwoord("Admin"));

    gebruiker.setWachtwoord("x1");
    gebruiker.setWachtwoord("");
    EXPECT_FALSE(gebruiker.heeftWachtwoord());
    EXPECT_FALSE(gebruiker.checkWachtwoord("x1"));
}

TEST(GebruikerWachtwoordTest, DamagedHashesMatchNothing)
{
    GebruikerDataT gebruiker;
    gebruiker.setWachtwoord("abc");
    const QStringList parts = gebruiker.Wachtwoord.getValue().split('$');
    const QString beschadigd[] = {
        "pbkdf2-sha256$",
        "pbkdf2-sha256$600000$" + parts[2],
        "pbkdf2-sha256$10$" + parts[2] + "$" + parts[3], // too few iterations to be ours
        "pbkdf2-sha256$600000$" + parts[2] + "$" + parts[3].left(10),
        "pbkdf2-sha256$x$" + parts[2] + "$" + parts[3],
    };
    for (const QString &tekst : beschadigd) {
        gebruiker.Wachtwoord.setValue(tekst);
        EXPECT_FALSE(gebruiker.checkWachtwoord("abc")) << tekst.toStdString();
        EXPECT_FALSE(gebruiker.checkWachtwoord(tekst)) << tekst.toStdString();
    }
}

// ---- service secrets ----------------------------------------------------------------------

TEST_F(KantoorGeheimTest, ServiceSecretsLiveInTheSecretStore)
{
    KantoorDataT kantoor;
    kantoor.VierlanderPassWord.setGeheim("vier-lander!");
    kantoor.NatHypoBondPass.setGeheim("bond-pass");

    const QString reference = kantoor.VierlanderPassWord.getValue();
    EXPECT_TRUE(reference.startsWith("secretstore:")) << reference.toStdString();
    EXPECT_FALSE(reference.contains("vier-lander"));
    EXPECT_EQ(fStore->get(reference.mid(12)), "vier-lander!");

    EXPECT_EQ(kantoor.VierlanderPassWord.getGeheim(), "vier-lander!");
    EXPECT_EQ(kantoor.getNatHypoBondPass(), "bond-pass");
    EXPECT_FALSE(kantoor.bewaarGeheimenVeilig());

    kantoor.VierlanderPassWord.setGeheim("");
    EXPECT_TRUE(kantoor.VierlanderPassWord.isNull());
    EXPECT_EQ(kantoor.VierlanderPassWord.getGeheim(), "");
}

TEST_F(KantoorGeheimTest, OldClearAndScrambledValuesAreReadAndMovedToTheStore)
{
    KantoorDataT kantoor;
    kantoor.NNEKPassWord.setValue("nnek-klaar");
    kantoor.EDRwachtwoord.setValue(ScrambleToHexText("edr-geheim"));
    kantoor.NatHypoBondPass.setValue(ScrambleToHexText("nhb"));

    EXPECT_EQ(kantoor.NNEKPassWord.getGeheim(), "nnek-klaar");
    EXPECT_EQ(kantoor.getEDRwachtwoord(), "edr-geheim");
    EXPECT_EQ(kantoor.getNatHypoBondPass(), "nhb");

    const int before = kantoor.getChangeCount();
    EXPECT_TRUE(kantoor.bewaarGeheimenVeilig());
    EXPECT_GT(kantoor.getChangeCount(), before);
    for (KantoorGeheimFieldT *field : {&kantoor.NNEKPassWord, &kantoor.EDRwachtwoord, &kantoor.NatHypoBondPass}) {
        EXPECT_TRUE(field->getValue().startsWith("secretstore:")) << field->getName().toStdString();
        EXPECT_FALSE(field->isOudeWaarde());
    }
    EXPECT_EQ(kantoor.NNEKPassWord.getGeheim(), "nnek-klaar");
    EXPECT_EQ(kantoor.getEDRwachtwoord(), "edr-geheim");
    EXPECT_EQ(kantoor.getNatHypoBondPass(), "nhb");
}

TEST_F(KantoorGeheimTest, ACopyKeepsItsSecretWhenTheOriginalChangesIt)
{
    KantoorDataT origineel;
    origineel.SYDPass.setGeheim("eerste");
    KantoorDataT kopie;
    kopie.assign(origineel);
    origineel.SYDPass.setGeheim("tweede");
    EXPECT_EQ(kopie.SYDPass.getGeheim(), "eerste");
    EXPECT_EQ(origineel.SYDPass.getGeheim(), "tweede");
}

TEST_F(KantoorGeheimTest, ModelXmlCarriesNoPasswordOrSecret)
{
    KantoorDataT kantoor;
    kantoor.bedrijfsnaam.setValue("Advies BV");
    GebruikerDataT &gebruiker = kantoor.Gebruikers.addNew();
    gebruiker.Inlognaam.setValue("jan");
    gebruiker.setWachtwoord("wachtwoord-jan");
    GebruikerDataT &oud = kantoor.Gebruikers.addNew();
    oud.Wachtwoord.setValue("klaar-oud");
    kantoor.VierlanderPassWord.setGeheim("vier-geheim");
    kantoor.SYDPass.setValue("syd-klaar-oud");
    kantoor.EDRwachtwoord.setValue(ScrambleToHexText("edr"));

    const QString xml = QString::fromUtf8(ModelXml::toDocument(kantoor, "Kantoor"));
    EXPECT_TRUE(xml.contains("Advies BV"));
    EXPECT_TRUE(xml.contains("<Inlognaam>jan</Inlognaam>"));
    for (const char *verboden : {"Wachtwoord", "wachtwoord-jan", "klaar-oud", "pbkdf2", "VierlanderPassWord",
                                 "vier-geheim", "secretstore", "SYDPass", "syd-klaar-oud", "EDRwachtwoord",
                                 "NatHypoBondPass", "NNEKPassWord"})
        EXPECT_FALSE(xml.contains(QString::fromUtf8(verboden))) << verboden;

    const QString xsd = QString::fromUtf8(ModelXml::toSchema(kantoor, "Kantoor"));
    EXPECT_TRUE(xsd.contains("Inlognaam"));
    EXPECT_FALSE(xsd.contains("Wachtwoord"));
    EXPECT_FALSE(xsd.contains("PassWord"));
}

TEST_F(KantoorGeheimTest, ModelXmlCannotSetAPasswordOrSecret)
{
    KantoorDataT kantoor;
    GebruikerDataT &gebruiker = kantoor.Gebruikers.addNew();
    gebruiker.setWachtwoord("echt");
    kantoor.SYDPass.setGeheim("syd-echt");
    const QString sydReferentie = kantoor.SYDPass.getValue();

    // The document as an older export or a crafted file could hold it.
    auto document = ModelXml::toElement(kantoor, "Kantoor");
    ModelXmlElementT *kantoorRoot = &document->child(0);
    ModelXmlElementT *gebruikerRoot = nullptr;
    std::function<void(ModelXmlElementT &)> zoek = [&](ModelXmlElementT &anElement) {
        for (int i = 0; i < anElement.childCount(); ++i) {
            if (anElement.child(i).name() == "Inlognaam")
                gebruikerRoot = &anElement;
            zoek(anElement.child(i));
        }
    };
    zoek(*document);
    ASSERT_NE(gebruikerRoot, nullptr);
    gebruikerRoot->appendChild("Wachtwoord").setText("ingeschoven");
    kantoorRoot->appendChild("SYDPass").setText("ingeschoven");
    const QByteArray xml = document->toDocument();
    ASSERT_TRUE(xml.contains("ingeschoven"));
    ModelXml::readDocument(kantoor, xml);

    // List items are read as new objects: a user read from XML has no
    // password at all, never the one the document offers.
    const GebruikerDataT &gelezen = kantoor.Gebruikers.getGebruiker(0);
    EXPECT_FALSE(gelezen.heeftWachtwoord());
    EXPECT_FALSE(gelezen.checkWachtwoord("ingeschoven"));
    EXPECT_EQ(kantoor.SYDPass.getValue(), sydReferentie);
    EXPECT_EQ(kantoor.SYDPass.getGeheim(), "syd-echt");
}

// ---- report chapters ----------------------------------------------------------------------

TEST(KantoorPFATest, SortedListOrdersByZeroPaddedParentAndChild)
{
    KantoorDataT kantoor;
    auto add = [&](int aParent, int aChild, int anId) {
        PFAChapterDataT &chapter = kantoor.PFAChapter.addNew();
        chapter.Parent.setValue(aParent);
        chapter.Childnr.setValue(aChild);
        chapter.Id.setValue(anId);
    };
    add(1, 10, 110);
    add(2, 1, 201);
    add(1, 2, 102);

    const auto sorted = kantoor.PFAChapter.getSortedList();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].key, "001002");
    EXPECT_EQ(sorted[0].chapter->Id.getValue(), 102);
    EXPECT_EQ(sorted[1].key, "001010");
    EXPECT_EQ(sorted[2].key, "002001");
    EXPECT_EQ(kantoor.PFAChapter.findById(201), sorted[2].chapter);
    EXPECT_EQ(kantoor.PFAChapter.findById(999), nullptr);
}

TEST(KantoorPFATest, ConfigurationLookups)
{
    KantoorDataT kantoor;
    PFAConfigDataT &config = kantoor.PFAConfig.addNew();
    config.Omschrijving.setValue("Standaard");
    config.Hoofdstukken.addNew().Id.setValue(7);
    PFAChapterSelectDataT &acht = config.Hoofdstukken.addNew();
    acht.Id.setValue(8);

    EXPECT_EQ(kantoor.PFAConfig.findByOmschrijving("Standaard"), &config);
    EXPECT_EQ(kantoor.PFAConfig.findByOmschrijving("standaard"), nullptr);
    EXPECT_EQ(config.findChapterSelect(8), &acht);
    EXPECT_EQ(config.findChapterSelect(9), nullptr);
}
