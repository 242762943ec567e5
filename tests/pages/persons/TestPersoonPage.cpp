// The person page in the advice wizard on a real dossier: the client's and
// the partner's page on the tab "Persoon", their defaults, rules and checks,
// the bank buttons, the postcode lookup, the nationality flag, and what the
// page stores (and what survives reading the dossier again).

#include "pages/persons/PersoonPage.h"

#include "tests/pages/PageTestSupport.h"

#include "core/catalogue/ClientProfileEnums.h"
#include "core/enum/Enumerations.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/controls/DateEdit.h"
#include "pages/inventory/KeuzeKnoppen.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "pages/persons/BurgerlijkeStaat.h"
#include "pages/persons/PersoonForm.h"
#include "ui/adapters/AdapterWidgets.h"
#include "model/databases/PostcodeDatabase.h"
#include "pages/persons/Vlaggen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>

namespace {

using namespace page_test;

const QString kBSNVeld = QStringLiteral("Het veld [Burgerservicenummer] van de cliënt dient ingevuld te worden.");

AnalyseAlgemeenDataT &huishouden(PageWizardT &t)
{
    return t.hs().AlgemeneGegevens.getAnalyseAlgemeen();
}

// A client whose page can be left: every check of the page passes.
void vulClient(PageWizardT &t)
{
    PersoonsGegevensFieldT &c = huishouden(t).ClientGegevens;
    c.Achternaam.setValue(QStringLiteral("Jansen"));
    c.Voornaam.setValue(QStringLiteral("J."));
    c.Geslacht.setValue(0);
    c.GeboorteDatum.setValue(MakeDate(1, 3, 1980));
    c.Plaats.setValue(QStringLiteral("Utrecht"));
    c.vnmVoluit.setValue(QStringLiteral("Jan"));
    c.Ooitgerookt.setValue(2);
    huishouden(t).BurgerlijkeStaat.setValue(2);
    huishouden(t).BurgerlijkeStaatToekomst.setValue(7);
    t.hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
}

// A partner whose page can be left, and a civil state with a partner.
void vulPartner(PageWizardT &t)
{
    PersoonsGegevensFieldT &p = huishouden(t).PartnerGegevens;
    p.Achternaam.setValue(QStringLiteral("De Vries"));
    p.Voornaam.setValue(QStringLiteral("A."));
    p.GeboorteDatum.setValue(MakeDate(2, 4, 1982));
    p.Plaats.setValue(QStringLiteral("Utrecht"));
    huishouden(t).BurgerlijkeStaat.setValue(0);
    t.hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatiePartner.setValue(1);
}

class PersoonPage : public ::testing::Test
{
protected:
    PersoonPageControllerT &openClient(int aMode = dmHuidigeSituatie)
    {
        t.openAndEnter(aMode);
        auto *page = t.page<PersoonPageControllerT>();
        if (!page || !page->IsClient())
            throw ETarvoError(QStringLiteral("de pagina van de cliënt is niet getoond"));
        t.dialogs.clear();
        return *page;
    }
    PersoonPageControllerT &naarPartner()
    {
        t.forward();
        auto *page = t.page<PersoonPageControllerT>();
        if (!page || page->IsClient())
            throw ETarvoError(QStringLiteral("de pagina van de partner is niet getoond"));
        t.dialogs.clear();
        return *page;
    }
    PersoonViewPlaneT &plane() { return t.page<PersoonPageControllerT>()->Plane(); }
    TfrmPersoon &form() { return plane().Form(); }
    // The first warning the page showed; empty when it showed none.
    QString melding() const { return t.dialogs.texts().value(0); }
    static void verlaat(SimpleDataControlAdapterT &anAdapter) { anAdapter.DoExit(); }

    // The pages write the shipped flags beside the layout folder of the data
    // folder: one of the test's own, as the build's belongs to the program.
    struct EigenDataMapT
    {
        QTemporaryDir map;
        EigenDataMapT()
        {
            EnvironmentInstellingenObjectT::setDataMapProvider(
                [pad = map.path()] { return pad + QStringLiteral("/data/database/"); });
        }
        ~EigenDataMapT() { EnvironmentInstellingenObjectT::setDataMapProvider({}); }
    } fDataMap;
    // The shipped postcodes in a folder of the test's own: the build's data
    // folder belongs to the program's start.
    QTemporaryDir fPostcodeMap;
    ScopedPostcodeDatabaseT fPostcodes{PostcodeDatabaseT::install(fPostcodeMap.path())};
    PageWizardT t;
};

TEST_F(PersoonPage, TheClientPageShowsItsRoleAndDefaults)
{
    PersoonPageControllerT &page = openClient();
    EXPECT_EQ(t.wizard->View()->Tabs()->currentIndex(), tabPersoon);
    EXPECT_EQ(form().titleLabel()->text(), QStringLiteral("Cliënt"));
    EXPECT_EQ(form().lblFrmNummer()->text(), QStringLiteral("P.1.C"));
    EXPECT_EQ(form().descriptionLabel()->text(),
              QStringLiteral("Hier kunt u de persoongegevens van de cliënt invullen."));
    EXPECT_EQ(form().GroupBox2->title(), QStringLiteral("NAW gegevens cliënt"));
    EXPECT_EQ(form().GroupBox1->title(), QStringLiteral("Aanvullende gegevens cliënt"));
    PersoonViewPlaneT &p = plane();
    EXPECT_EQ(p.Geslacht->GetValue(), 0) << "an empty sex is Man on the client page";
    EXPECT_EQ(p.Nationaliteit->GetValueName(), QStringLiteral("Nederlander, Nederlandse"));
    EXPECT_FALSE(p.Verblijfsvergunning->GetEnabled()) << "a Dutchman needs no permit";
    EXPECT_EQ(p.BurgerlijkeStaat->GetValueName(), QStringLiteral("Alleenstaand"));
    EXPECT_EQ(p.BurgerlijkeStaatToekomst->GetValueName(), QStringLiteral("Onveranderd"));
    EXPECT_TRUE(p.BurgerlijkeStaatToekomst->GetEnabled());
    EXPECT_TRUE(form().btnKopieer->isHidden());
    EXPECT_FALSE(form().ChkbxKinderen->isHidden());
    EXPECT_TRUE(form().gbxBKR->isHidden()) << "shown only with the flag set";
    EXPECT_TRUE(form().lblCheckBank->isHidden());
    EXPECT_EQ(form().chkbxRoker->text(), QStringLiteral("Roker of de afgelopen 24 maanden gerookt"));
    QStringList soorten;
    for (int i = 0; i < form().CmbxLegitimatieType->count(); ++i)
        soorten << form().CmbxLegitimatieType->itemText(i);
    EXPECT_EQ(soorten,
              (QStringList{"Paspoort", "Rijbewijs", "Visum", "Europese identiteitskaart"}));
    EXPECT_EQ(form().rbtnKoopwoning->text(), QStringLiteral("Dit is een koopwoning"));
    EXPECT_FALSE(form().pnlWoningSituatie->isHidden()) << "the advice wizard keeps the housing";
    EXPECT_TRUE(form().rbtnIdentiek->isHidden());
    EXPECT_FALSE(page.ChecksAan()) << "the current situation is entered without required checks";
}

TEST_F(PersoonPage, ThePartnersEmptySexIsProposedFromTheClients)
{
    // Through the step: a client without a sex leaves the client page as
    // "Man", so the partner is proposed "Vrouw".
    struct
    {
        int client; // -1: none
        int partner;
    } const gevallen[] = {{1, 0}, {-1, 1}, {0, 1}};
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.client);
        vulClient(t);
        vulPartner(t);
        if (geval.client < 0)
            huishouden(t).ClientGegevens.Geslacht.setNull();
        else
            huishouden(t).ClientGegevens.Geslacht.setValue(geval.client);
        huishouden(t).PartnerGegevens.Geslacht.setNull();
        openClient();
        PersoonPageControllerT &partner = naarPartner();
        EXPECT_EQ(partner.Plane().Geslacht->GetValue(), geval.partner);
        EXPECT_EQ(form().titleLabel()->text(), QStringLiteral("Partner"));
        EXPECT_EQ(form().lblFrmNummer()->text(), QStringLiteral("P.1.P"));
        EXPECT_EQ(form().GroupBox2->title(), QStringLiteral("NAW gegevens partner"));
        EXPECT_FALSE(form().btnKopieer->isHidden());
        EXPECT_TRUE(form().ChkbxKinderen->isHidden());
        EXPECT_TRUE(form().cmbxBurgerlijkeStaat->isHidden());
        EXPECT_FALSE(form().chkbxIsAdresClient->isHidden());
        t.close();
    }
}

TEST_F(PersoonPage, ThePartnerPageProposesTheOppositeOfTheClientsSex)
{
    // The page itself, loaded for the partner with the client's sex value.
    PersoonPageControllerT &page = openClient();
    struct
    {
        int client;
        int partner;
    } const gevallen[] = {{1, 0}, {0, 1}};
    for (const auto &geval : gevallen) {
        huishouden(t).PartnerGegevens.Geslacht.setNull();
        page.LoadPersoon(huishouden(t), &t.hs().OnderpandGegevens, geval.client, false, false);
        page.Activate();
        EXPECT_EQ(page.Plane().Geslacht->GetValue(), geval.partner) << geval.client;
    }
}

TEST_F(PersoonPage, PartnerPresenceFollowsTheCivilStatePair)
{
    PersoonPageControllerT &page = openClient();
    struct
    {
        int staat;
        int toekomst;
        bool aanwezig;
    } const gevallen[] = {{2, 7, false}, {2, 0, true}, {4, 7, true}, {0, 7, true}, {3, 6, true}};
    for (const auto &geval : gevallen) {
        page.Plane().BurgerlijkeStaat->setValue(geval.staat);
        page.Plane().BurgerlijkeStaatToekomst->setValue(geval.toekomst);
        page.StorePersoon();
        EXPECT_EQ(huishouden(t).PartnerAanwezig.getValue(), geval.aanwezig) << geval.staat << "/" << geval.toekomst;
        EXPECT_EQ(huishouden(t).BurgerlijkeStaat.getValue(), geval.staat);
    }
}

TEST_F(PersoonPage, TheChildrenBoxKeepsTheCountAndTheListInStep)
{
    PersoonPageControllerT &page = openClient();
    AnalyseAlgemeenDataT &h = huishouden(t);
    PersoonsGegevensFieldT &client = h.ClientGegevens;

    // Ticked with no children: one child.
    PageWizardT::tick(*page.Plane().Kinderen, true);
    page.StorePersoon();
    EXPECT_EQ(client.HOKinderAantal.getValue(), 1);
    EXPECT_EQ(h.KinderenGegevens.getCount(), 1);

    // More children in the list than counted: the list counts.
    h.KinderenGegevens.addNew();
    h.KinderenGegevens.addNew();
    page.StorePersoon();
    EXPECT_EQ(client.HOKinderAantal.getValue(), 3);

    // Counted more than listed: children are added.
    client.HOKinderAantal.setValue(5);
    page.StorePersoon();
    EXPECT_EQ(h.KinderenGegevens.getCount(), 5);

    // Unticked: no children at all.
    PageWizardT::tick(*page.Plane().Kinderen, false);
    page.StorePersoon();
    EXPECT_EQ(client.HOKinderAantal.getValue(), 0);
    EXPECT_EQ(h.KinderenGegevens.getCount(), 0);
}

TEST_F(PersoonPage, TheAgeLabelCongratulatesAndUnderSixteenCannotLeave)
{
    vulClient(t);
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    // The clock stands on 14 June 2024.
    p.Geboortedatum->SetValue(MakeDate(14, 6, 2009));
    verlaat(*p.Geboortedatum);
    EXPECT_EQ(form().lblLeeftijd->text(), QStringLiteral("(jonger dan 16)"));
    t.forward();
    EXPECT_EQ(t.page<PersoonPageControllerT>(), &page) << "a person under 16 cannot be left";
    EXPECT_EQ(melding(), QStringLiteral("De leeftijd moet minimaal 16 jaar zijn."));

    t.dialogs.clear();
    p.Geboortedatum->SetValue(MakeDate(14, 6, 2008));
    verlaat(*p.Geboortedatum);
    EXPECT_EQ(form().lblLeeftijd->text(), QStringLiteral("Leeftijd: 16"));
    EXPECT_FALSE(form().lblGefeli->isHidden());
    EXPECT_EQ(form().lblGefeli->text(), QStringLiteral("Gefeliciteerd !"));
    t.forward();
    EXPECT_TRUE(t.leftTheStepOn(tabPersoon)) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(huishouden(t).ClientGegevens.GeboorteDatum.getValue(), MakeDate(14, 6, 2008));
}

TEST_F(PersoonPage, TheChecksOfThePageWithoutRequiredChecks)
{
    vulClient(t);
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    struct
    {
        StringControlAdapterT *veld;
        const char *invoer;
        const char *melding; // empty: the page may be left
    } const gevallen[] = {
        {p.Sofinummer, "", ""}, // no BSN needed while the checks are off
        {p.Sofinummer, "123456789", "Het burgerservicenummer is niet geldig."},
        {p.Sofinummer, "111.222.333", ""},
        {p.EMail, "a@b", "Email adres is niet geldig."},
        {p.EMail, "a@b.c", ""},
        {p.IBAN, "NL91ABNA0417164", "Het IBAN moet minimaal 16 tekens bevatten.  18 tekens indien het om een "
                                    "Nederlands nummer gaat."},
        {p.IBAN, "BE68539007547034", ""},
        {p.IBAN, "NL91ABNA0417164300", ""},
        {p.Achternaam, "", "Het veld [Achternaam] van de cliënt dient ingevuld te worden."},
        {p.Voorletters, "", "Het veld [Voorletters] van de cliënt dient ingevuld te worden."},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.invoer);
        const QString voor = geval.veld->GetText();
        PageWizardT::type(*geval.veld, QString::fromUtf8(geval.invoer));
        t.dialogs.clear();
        EXPECT_EQ(page.Validate(), QString::fromUtf8(geval.melding).isEmpty());
        EXPECT_EQ(melding(), QString::fromUtf8(geval.melding));
        PageWizardT::type(*geval.veld, voor);
    }
    // Discount years above what the years to the AOW age allow.
    p.KortingsjarenAOW->SetValue(45);
    t.dialogs.clear();
    EXPECT_FALSE(page.Validate());
    EXPECT_TRUE(melding().startsWith(QStringLiteral("Kortingsjaren AOW kan maximaal "))) << melding().toStdString();
    p.KortingsjarenAOW->SetValue(0);

    // A failing IBAN check gives its reason on a line of its own.
    PageWizardT::type(*p.IBAN, QStringLiteral("NL91ABNA0417164301"));
    t.dialogs.clear();
    EXPECT_FALSE(page.Validate());
    EXPECT_TRUE(melding().startsWith(
        QStringLiteral("Het opgegeven IBAN rekeningnummer is geen geldig IBAN-nummer.\r")))
        << melding().toStdString();
    EXPECT_GT(melding().size(), 62);
}

// The page asks the same questions of the client and of the partner: a
// field left empty names the person it belongs to, whichever check finds it
// (the page's own or the wizard's required-field check).
TEST_F(PersoonPage, AnEmptyFieldNamesThePersonThePageShows)
{
    struct GevalT
    {
        const char *naam;
        bool partner;
        std::function<void(PersoonViewPlaneT &)> leeg;
        QString melding;
    };
    const GevalT gevallen[] = {
        {"client's surname", false, [](auto &p) { PageWizardT::type(*p.Achternaam, QString()); },
         QStringLiteral("Het veld [Achternaam] van de cliënt dient ingevuld te worden.")},
        {"partner's surname", true, [](auto &p) { PageWizardT::type(*p.Achternaam, QString()); },
         QStringLiteral("Het veld [Achternaam] van de partner dient ingevuld te worden.")},
        {"partner's initials", true, [](auto &p) { PageWizardT::type(*p.Voorletters, QString()); },
         QStringLiteral("Het veld [Voorletters] van de partner dient ingevuld te worden.")},
        {"partner's birth date", true, [](auto &p) { p.Geboortedatum->Clear(); },
         QStringLiteral("Het veld [Geboortedatum] van de partner dient ingevuld te worden.")},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        vulClient(t);
        vulPartner(t);
        PersoonPageControllerT &client = openClient();
        PersoonPageControllerT &page = geval.partner ? naarPartner() : client;
        ASSERT_EQ(page.IsClient(), !geval.partner) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        // The wizard's own check ("Heeft u ooit gerookt?" with the HDN checks
        // on) names the person the same way.
        EXPECT_EQ(page.VeldVan(*page.Plane().OoitGerookt),
                  geval.partner ? QStringLiteral("de partner") : QStringLiteral("de cliënt"));
        geval.leeg(page.Plane());
        t.dialogs.clear();
        EXPECT_FALSE(page.Validate());
        EXPECT_EQ(melding(), geval.melding);
    }
}

TEST_F(PersoonPage, WithRequiredChecksTheIdentificationIsAskedFor)
{
    vulClient(t);
    t.open(dmNvt);
    t.wizard->SetRequiredCheck(true);
    t.forward();
    auto *page = t.page<PersoonPageControllerT>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->ChecksAan());
    PersoonViewPlaneT &p = page->Plane();
    EXPECT_TRUE(p.Sofinummer->IsHighlighted());
    t.dialogs.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(melding(), kBSNVeld);

    PageWizardT::type(*p.Sofinummer, QStringLiteral("111222333"));
    p.LegitimatieType->setValue(1);
    PageWizardT::type(*p.LegitimatieNummer, QStringLiteral("NX12345"));
    PageWizardT::type(*p.LegitimatiePlaats, QStringLiteral("Utrecht"));
    p.LegitimatieDatum->SetValue(MakeDate(15, 6, 2024));
    t.dialogs.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(melding(), QStringLiteral("De datum van afgifte van de legitimatie mag niet in de toekomst liggen"));

    p.LegitimatieDatum->SetValue(MakeDate(1, 6, 2020));
    t.dialogs.clear();
    EXPECT_TRUE(page->Validate());
    // Without an e-mail address the adviser is told, and the page may go.
    EXPECT_EQ(melding(), QStringLiteral("Indien u een e-mailadres heeft dient u deze verplicht in te vullen."));
}

TEST_F(PersoonPage, TheNaarButtonDerivesTheIBANAndAsksToCheckTheBank)
{
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    EXPECT_TRUE(form().btnIBAN->isHidden()) << "no account number yet";
    PageWizardT::type(*p.Bankgironummer, QStringLiteral("0123456"));
    EXPECT_FALSE(form().btnIBAN->isHidden());
    p.NaarIBAN->Click();
    // Seven characters with a leading zero: six digits, a giro number.
    EXPECT_EQ(p.IBAN->GetText(), QStringLiteral("NL51INGB0000123456"));
    EXPECT_EQ(form().lblBIC->text(), QStringLiteral("INGBNL2A"));
    EXPECT_FALSE(form().lblCheckBank->isHidden());
    EXPECT_EQ(form().lblCheckBank->text(), QStringLiteral("Check de bank !"));
    EXPECT_FALSE(form().btnCheckBank->isHidden());
    EXPECT_TRUE(t.dialogs.texts().isEmpty());
    p.CheckBankKnop->Click();
    EXPECT_TRUE(melding().startsWith(QStringLiteral("Informeer altijd bij uw klant")));

    // An IBAN is overwritten only when the adviser agrees.
    t.dialogs.clear();
    PageWizardT::type(*p.Bankgironummer, QStringLiteral("123456789"));
    t.dialogs.addAnswer(IDNO);
    p.NaarIBAN->Click();
    EXPECT_EQ(melding(), QStringLiteral("Het nu ingevulde IBAN zal worden overschreven.\r\rWilt u doorgaan?"));
    EXPECT_EQ(p.IBAN->GetText(), QStringLiteral("NL51INGB0000123456"));

    struct
    {
        const char *nummer;
        const char *begin;
    } const gevallen[] = {
        {"123456788", "Het opgegeven bankgironummer voldoet niet aan de elf-proef"},
        {"1234567890", "Het opgegeven rekeningnummer is geen geldig Nederlands rekeningnummer."},
        {"12345678", "Het opgegeven rekeningnummer is geen geldig Nederlands rekeningnummer."},
        {"1234", "Met het opgegeven bankgironummer is niet automatisch een bank te selecteren."},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.nummer);
        p.IBAN->Clear();
        PageWizardT::type(*p.Bankgironummer, QString::fromUtf8(geval.nummer));
        t.dialogs.clear();
        p.NaarIBAN->Click();
        EXPECT_TRUE(melding().startsWith(QString::fromUtf8(geval.begin))) << melding().toStdString();
        EXPECT_TRUE(p.IBAN->GetText().isEmpty());
    }
}

TEST_F(PersoonPage, ThePartnerCopiesTheClientsBankData)
{
    vulClient(t);
    vulPartner(t);
    PersoonsGegevensFieldT &c = huishouden(t).ClientGegevens;
    c.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
    c.BankgiroNummer.setValue(QStringLiteral("417164300"));
    c.BankgiroNummerTnv.setValue(QStringLiteral("J. Jansen"));
    c.BankgiroNummerPlaats.setValue(QStringLiteral("Utrecht"));
    openClient();
    PersoonPageControllerT &partner = naarPartner();
    partner.Plane().Kopieer->Click();
    EXPECT_EQ(partner.Plane().IBAN->GetText(), QStringLiteral("NL91ABNA0417164300"));
    EXPECT_EQ(partner.Plane().Bankgironummer->GetText(), QStringLiteral("417164300"));
    EXPECT_EQ(partner.Plane().Tnv->GetText(), QStringLiteral("J. Jansen"));
    EXPECT_EQ(partner.Plane().BankPlaats->GetText(), QStringLiteral("Utrecht"));
    EXPECT_EQ(form().lblBIC->text(), QStringLiteral("ABNANL2A"));
    EXPECT_FALSE(form().btnIBAN->isHidden());
}

TEST_F(PersoonPage, ThePartnersSameAddressLeavesOnlyTheClientsHome)
{
    vulClient(t);
    vulPartner(t);
    openClient();
    PersoonPageControllerT &partner = naarPartner();
    PersoonViewPlaneT &p = partner.Plane();
    PageWizardT::tick(*p.IsAdresClient, true);
    EXPECT_FALSE(p.Straat->GetEnabled());
    EXPECT_FALSE(p.Postcode->GetEnabled());
    EXPECT_EQ(p.WoningSituatie->GetValue(), 3);
    EXPECT_FALSE(form().rbtnIdentiek->isHidden());
    EXPECT_TRUE(form().rbtnKoopwoning->isHidden());
    partner.StorePersoon();
    EXPECT_TRUE(huishouden(t).PartnerHeeftAdresClient.getValue());
    EXPECT_EQ(t.hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatiePartner.getValue(), 3);
    PageWizardT::tick(*p.IsAdresClient, false);
    EXPECT_TRUE(p.Straat->GetEnabled());
    EXPECT_TRUE(p.WoningSituatie->IsEmpty());
    EXPECT_FALSE(form().rbtnKoopwoning->isHidden());
}

// The lookup's line says nothing over the partner's greyed address: with
// "Adres is hetzelfde als van de cliënt" ticked the address is the client's,
// and what was said of the partner's own postcode goes; left again after
// the tick is undone, the postcode is looked up anew.
TEST_F(PersoonPage, ThePostcodeLineGoesWhenThePartnersAddressIsTheClients)
{
    vulClient(t);
    vulPartner(t);
    openClient();
    PersoonPageControllerT &partner = naarPartner();
    PersoonViewPlaneT &p = partner.Plane();
    TfrmPersoon &f = p.Form();
    const QLabel &regel = p.PostcodeMelding().Regel();
    // Her own address first.
    PageWizardT::tick(*p.IsAdresClient, false);
    p.Woonplaats->SetText(QString());
    for (auto [edit, adapter, tekst] : {std::tuple(f.edtPostcode, p.Postcode, QStringLiteral("9999ZZ")),
                                       std::tuple(f.edtHuisnummer, p.Huisnummer, QStringLiteral("27"))}) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, tekst);
        adapter->DoExit();
    }
    ASSERT_FALSE(regel.isHidden());
    PageWizardT::tick(*p.IsAdresClient, true);
    EXPECT_FALSE(f.edtPostcode->isEnabled());
    EXPECT_TRUE(regel.isHidden());
    PageWizardT::tick(*p.IsAdresClient, false);
    EXPECT_TRUE(regel.isHidden()) << "nothing is said before the address is left again";
    p.Huisnummer->DoExit();
    EXPECT_EQ(regel.text(),
              QStringLiteral("De postcode 9999 ZZ komt niet voor in de postcodegegevens: vul straat en plaats zelf in."));
    EXPECT_FALSE(regel.isHidden());
}

// The box swaps the housing choices under the adviser's pointer: neither
// the box nor what stands below the block may move (they jumped 44 px up).
TEST_F(PersoonPage, ThePartnersSameAddressBoxStaysUnderThePointer)
{
    vulClient(t);
    vulPartner(t);
    openClient();
    PersoonPageControllerT &partner = naarPartner();
    PersoonViewPlaneT &p = partner.Plane();
    TfrmPersoon &f = p.Form();
    f.window()->show();
    const auto opgemaakt = [&f] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        return std::pair(f.chkbxIsAdresClient->mapToGlobal(QPoint()).y(), f.gbxBKR->mapToGlobal(QPoint()).y());
    };
    const auto vooraf = opgemaakt();
    PageWizardT::tick(*p.IsAdresClient, true);
    ASSERT_TRUE(f.rbtnKoopwoning->isHidden());
    EXPECT_EQ(opgemaakt(), vooraf) << "ticked";
    PageWizardT::tick(*p.IsAdresClient, false);
    ASSERT_TRUE(f.rbtnIdentiek->isHidden());
    EXPECT_EQ(opgemaakt(), vooraf) << "unticked";
}

TEST_F(PersoonPage, APostcodeFillsTheAddressAndThePartnersEmptyOne)
{
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    PageWizardT::type(*p.Postcode, QStringLiteral("1071XX"));
    EXPECT_EQ(p.Straat->GetText(), QStringLiteral("Museumstraat"));
    EXPECT_EQ(p.Woonplaats->GetText(), QStringLiteral("Amsterdam"));
    EXPECT_EQ(p.TelPrive->GetText(), QStringLiteral("020-"));
    const PersoonsGegevensFieldT &partner = huishouden(t).PartnerGegevens;
    EXPECT_EQ(partner.Postcode.getValue(), QStringLiteral("1071 XX"));
    EXPECT_EQ(partner.Straat.getValue(), QStringLiteral("Museumstraat"));
    EXPECT_EQ(partner.Plaats.getValue(), QStringLiteral("Amsterdam"));
    EXPECT_TRUE(partner.HOTelefoonNrPrive.isNull()) << "an area code alone is no partner's number";
    EXPECT_TRUE(t.dialogs.texts().isEmpty());

    // A partner with a postcode of its own keeps it; a full number stays.
    PageWizardT::type(*p.TelPrive, QStringLiteral("030-1234567"));
    PageWizardT::type(*p.Straat, QString());
    PageWizardT::type(*p.Woonplaats, QString());
    PageWizardT::type(*p.Postcode, QStringLiteral("1101AX"));
    EXPECT_EQ(p.Straat->GetText(), QStringLiteral("Johan Cruijff Boulevard"));
    EXPECT_EQ(p.TelPrive->GetText(), QStringLiteral("030-1234567"));
    EXPECT_EQ(partner.Postcode.getValue(), QStringLiteral("1071 XX"));
}

// Typed key by key, the postcode keeps the blank between its digits and its
// letters; the address is looked up once it is whole, and the page stores
// what was typed.
TEST_F(PersoonPage, APostcodeTypedKeyByKeyKeepsItsBlank)
{
    vulClient(t);
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    PageWizardT::type(*p.Woonplaats, QString());
    QLineEdit *veld = p.Form().edtPostcode;
    veld->setFocus();
    QTest::keyClicks(veld, QStringLiteral("1071 XX"));
    EXPECT_EQ(veld->text(), QStringLiteral("1071 XX"));
    EXPECT_EQ(p.Straat->GetText(), QStringLiteral("Museumstraat"));
    EXPECT_EQ(p.Woonplaats->GetText(), QStringLiteral("Amsterdam"));
    EXPECT_TRUE(t.dialogs.texts().isEmpty()) << t.dialogs.texts().join('|').toStdString();
    t.forward();
    ASSERT_GE(t.saves, 1);
    t.reread();
    EXPECT_EQ(huishouden(t).ClientGegevens.Postcode.getValue(), QStringLiteral("1071 XX"));
}

// The NAW page's postcode is the masked field every postcode field is: a
// click in the middle of the empty field still types from its start, the
// letters become capitals and the blank comes from the mask, and the page
// stores "8011 LW" as the non-life page does (the documents compare the two).
TEST_F(PersoonPage, APostcodeTypedAfterAClickInTheMiddleIsStoredWithItsBlank)
{
    vulClient(t);
    huishouden(t).ClientGegevens.Postcode.setNull();
    PersoonPageControllerT &page = openClient();
    QLineEdit *veld = page.Plane().Form().edtPostcode;
    ASSERT_FALSE(veld->inputMask().isEmpty()) << "the NAW page's postcode is a plain text field";
    QTest::mouseClick(veld, Qt::LeftButton, {}, QPoint(veld->width() / 2, veld->height() / 2));
    QApplication::processEvents();
    QTest::keyClicks(veld, QStringLiteral("8011lw"));
    EXPECT_EQ(veld->text(), QStringLiteral("8011 LW"));
    page.Plane().Postcode->DoExit();
    t.dialogs.clear();
    t.forward();
    ASSERT_GE(t.saves, 1) << t.dialogs.texts().join('|').toStdString();
    t.reread();
    EXPECT_EQ(huishouden(t).ClientGegevens.Postcode.getValue(), QStringLiteral("8011 LW"));
}

// A dossier stored before holds the postcode without its blank: the page
// shows it with one, and stores it so once the adviser goes on.
TEST_F(PersoonPage, APostcodeStoredWithoutItsBlankIsShownAndStoredWithIt)
{
    vulClient(t);
    huishouden(t).ClientGegevens.Postcode.setValue(QStringLiteral("8011lw"));
    PersoonPageControllerT &page = openClient();
    EXPECT_EQ(page.Plane().Form().edtPostcode->displayText(), QStringLiteral("8011 LW"));
    t.dialogs.clear();
    t.forward();
    ASSERT_GE(t.saves, 1) << t.dialogs.texts().join('|').toStdString();
    t.reread();
    EXPECT_EQ(huishouden(t).ClientGegevens.Postcode.getValue(), QStringLiteral("8011 LW"));
}

// The lookup asks nothing while the adviser types: a question at the
// postcode's last character would take the keys typed after it. What it has
// to say stands under the postcode once she has left the address with both
// postcode and house number, and no more than once; every field keeps what
// she typed.
// What appears while the adviser types (the postcode lookup's line, the BIC
// after a sound IBAN) moves no field: her next click lands where she aimed.
TEST_F(PersoonPage, TheFieldsBelowTheAddressAndTheIBANStayWhereTheyAreWhileShesTyping)
{
    vulClient(t);
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    TfrmPersoon &f = p.Form();
    for (StringControlAdapterT *a : {p.Postcode, p.Huisnummer, p.Straat, p.Woonplaats, p.IBAN})
        a->SetText(QString());
    f.window()->show();
    const auto opgemaakt = [&f] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        return std::pair(f.cmbxNationaliteit->mapTo(f.GroupBox2, QPoint()).y(),
                         f.edtBankgironummerTnv->mapTo(f.GroupBox1, QPoint()).y());
    };
    const auto vooraf = opgemaakt();
    ASSERT_TRUE(f.lblPostcodeMelding->isHidden());
    ASSERT_TRUE(f.lblBicLabel->isHidden());

    PageWizardT::type(*p.Postcode, QStringLiteral("9999 ZZ"));
    p.Postcode->DoExit();
    PageWizardT::type(*p.Huisnummer, QStringLiteral("12"));
    p.Huisnummer->DoExit();
    ASSERT_FALSE(f.lblPostcodeMelding->isHidden());
    EXPECT_TRUE(f.lblPostcodeMelding->text().contains(QStringLiteral("komt niet voor in de postcodegegevens")));
    EXPECT_EQ(f.lblPostcodeMelding->toolTip(), f.lblPostcodeMelding->text()) << "the whole text where it is cut";
    EXPECT_TRUE(p.Straat->GetText().isEmpty());
    EXPECT_TRUE(p.Woonplaats->GetText().isEmpty());
    EXPECT_EQ(opgemaakt(), vooraf) << "the postcode's line moved the fields under it";

    PageWizardT::type(*p.IBAN, QStringLiteral("NL91ABNA0417164300"));
    p.IBAN->DoExit();
    ASSERT_FALSE(f.lblBicLabel->isHidden());
    EXPECT_EQ(f.lblBIC->text(), QStringLiteral("ABNANL2A"));
    EXPECT_EQ(opgemaakt(), vooraf) << "the BIC moved the fields under it";

    // The line is said once; the postcode of a known range fills its place.
    f.lblPostcodeMelding->hide();
    p.Huisnummer->DoExit();
    EXPECT_TRUE(f.lblPostcodeMelding->isHidden());
    PageWizardT::type(*p.Postcode, QStringLiteral("3521 AB"));
    p.Postcode->DoExit();
    EXPECT_EQ(p.Woonplaats->GetText(), QStringLiteral("Utrecht"));
    EXPECT_TRUE(p.Straat->GetText().isEmpty());
    EXPECT_EQ(opgemaakt(), vooraf);
    EXPECT_TRUE(t.dialogs.texts().isEmpty()) << t.dialogs.texts().join('|').toStdString();
}

struct PostcodeGevalT
{
    const char *postcode;
    const char *straat; // typed before the postcode, in Utrecht ("" for none)
    const char *melding;
    const char *straatNa; // "" when the adviser types "Dorpsstraat", Utrecht
    const char *plaatsNa;
};

class PostcodeZonderVragen : public PersoonPage, public ::testing::WithParamInterface<PostcodeGevalT>
{
};

TEST_P(PostcodeZonderVragen, AsksNothingAndSpeaksOnLeaving)
{
    const PostcodeGevalT &geval = GetParam();
    vulClient(t);
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    TfrmPersoon &f = p.Form();
    for (StringControlAdapterT *a : {p.Postcode, p.Huisnummer, p.Straat, p.Woonplaats, p.TelPrive, p.EMail})
        a->SetText(QString());
    const QString straatVooraf = QString::fromUtf8(geval.straat);
    p.Straat->SetText(straatVooraf);
    p.Woonplaats->SetText(straatVooraf.isEmpty() ? QString() : QStringLiteral("Utrecht"));
    t.dialogs.clear();
    // Key by key over what stood there, each field left as the adviser tabs on.
    auto typ = [](QLineEdit *anEdit, SimpleDataControlAdapterT &anAdapter, const QString &aTekst) {
        anEdit->setFocus();
        anEdit->selectAll();
        QTest::keyClicks(anEdit, aTekst);
        anAdapter.DoExit();
    };
    typ(f.edtPostcode, *p.Postcode, QString::fromUtf8(geval.postcode));
    EXPECT_TRUE(f.lblPostcodeMelding->isHidden()) << "nothing is said before the house number";
    typ(f.edtHuisnummer, *p.Huisnummer, QStringLiteral("12"));
    const QString melding = QString::fromUtf8(geval.melding);
    EXPECT_EQ(f.lblPostcodeMelding->isHidden(), melding.isEmpty());
    EXPECT_EQ(f.lblPostcodeMelding->text(), melding);
    const bool zelfTypen = !*geval.straatNa;
    if (zelfTypen) {
        typ(f.edtStraatnaam, *p.Straat, QStringLiteral("Dorpsstraat"));
        typ(f.edtWoonplaats, *p.Woonplaats, QStringLiteral("Utrecht"));
    }
    typ(f.edtTelNrPrive, *p.TelPrive, QStringLiteral("0612345678"));
    typ(f.edtEMail, *p.EMail, QStringLiteral("eva@voorbeeld.nl"));
    // Leaving the address again with the same postcode and number says
    // nothing again.
    f.lblPostcodeMelding->hide();
    p.Postcode->DoExit();
    p.Huisnummer->DoExit();
    EXPECT_TRUE(f.lblPostcodeMelding->isHidden());

    EXPECT_TRUE(t.dialogs.texts().isEmpty()) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(f.edtPostcode->text(), QString::fromUtf8(geval.postcode));
    EXPECT_EQ(f.edtHuisnummer->text(), QStringLiteral("12"));
    EXPECT_EQ(f.edtStraatnaam->text(), zelfTypen ? QStringLiteral("Dorpsstraat") : QString::fromUtf8(geval.straatNa));
    EXPECT_EQ(f.edtWoonplaats->text(), zelfTypen ? QStringLiteral("Utrecht") : QString::fromUtf8(geval.plaatsNa));
    EXPECT_EQ(f.edtTelNrPrive->text(), QStringLiteral("0612345678"));
    EXPECT_EQ(f.edtEMail->text(), QStringLiteral("eva@voorbeeld.nl"));
}

std::string postcodeGevalNaam(const ::testing::TestParamInfo<PostcodeGevalT> &anInfo)
{
    const char *namen[] = {"Onbekend", "AnderAdres", "TweeAdressen", "Gevonden", "AnderePlaatsBijDeCijfers"};
    return namen[anInfo.index];
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, PostcodeZonderVragen,
    ::testing::Values(
        PostcodeGevalT{"9999 ZZ", "",
                       "De postcode 9999 ZZ komt niet voor in de postcodegegevens: vul straat en plaats zelf in.",
                       "", ""},
        PostcodeGevalT{"1071 XX", "Kerkstraat",
                       "Bij de postcode 1071 XX hoort Museumstraat, Amsterdam; de ingevoerde straat en plaats zijn "
                       "niet aangepast.",
                       "Kerkstraat", "Utrecht"},
        PostcodeGevalT{"1016 GV", "",
                       "Bij de postcode 1016 GV horen twee adressen: Prinsengracht, Amsterdam; Westermarkt, "
                       "Amsterdam. Vul straat en plaats zelf in.",
                       "", ""},
        PostcodeGevalT{"1071 XX", "", "", "Museumstraat", "Amsterdam"},
        // Zwolle's digits with Utrecht typed: the adviser's place stays.
        PostcodeGevalT{"8021 XY", "Kerkstraat",
                       "De postcode 8021 XY komt niet voor in de postcodegegevens; de cijfers horen bij Zwolle (plaats "
                       "niet aangepast).",
                       "Kerkstraat", "Utrecht"}),
    postcodeGevalNaam);

// What the lookup writes is a proposal. The adviser who clicks into the
// place or the telephone number and types her own replaces it (no
// "UtrechtUtrecht", no "030-0301234567"); the line that asked her to fill in
// the street goes once she has; an area code she left alone is no number.
TEST_F(PersoonPage, TheLookupsFillIsReplacedByHerTypingAndItsLineGoesOnceTheStreetIsThere)
{
    vulClient(t);
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    TfrmPersoon &f = p.Form();
    for (StringControlAdapterT *a : {p.Postcode, p.Huisnummer, p.Straat, p.Woonplaats, p.TelPrive})
        a->SetText(QString());
    f.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    const auto typ = [](QLineEdit *anEdit, SimpleDataControlAdapterT &anAdapter, const QString &aTekst) {
        anEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(anEdit, aTekst);
        anAdapter.DoExit();
    };
    // A click lands right of the text, where the cursor would stand after it.
    const auto klikEnTyp = [](QLineEdit *anEdit, SimpleDataControlAdapterT &anAdapter, const QString &aTekst) {
        QTest::mouseClick(anEdit, Qt::LeftButton, {}, QPoint(anEdit->width() - 4, anEdit->height() / 2));
        QTest::keyClicks(anEdit, aTekst);
        anAdapter.DoExit();
    };
    typ(f.edtPostcode, *p.Postcode, QStringLiteral("3581AB"));
    typ(f.edtHuisnummer, *p.Huisnummer, QStringLiteral("27"));
    ASSERT_EQ(f.edtWoonplaats->text(), QStringLiteral("Utrecht"));
    ASSERT_EQ(f.edtTelNrPrive->text(), QStringLiteral("030-"));
    ASSERT_FALSE(f.lblPostcodeMelding->isHidden());
    EXPECT_TRUE(f.lblPostcodeMelding->text().endsWith(QStringLiteral("vul de straat zelf in.")))
        << f.lblPostcodeMelding->text().toStdString();

    klikEnTyp(f.edtWoonplaats, *p.Woonplaats, QStringLiteral("Utrecht"));
    EXPECT_EQ(f.edtWoonplaats->text(), QStringLiteral("Utrecht"));
    EXPECT_FALSE(f.lblPostcodeMelding->isHidden()) << "the street is still to come";
    klikEnTyp(f.edtStraatnaam, *p.Straat, QStringLiteral("Biltstraat"));
    EXPECT_EQ(f.edtStraatnaam->text(), QStringLiteral("Biltstraat"));
    EXPECT_TRUE(f.lblPostcodeMelding->isHidden()) << "the line stays after the street was filled in";

    // Her own text is hers: a click places the cursor as in any field.
    klikEnTyp(f.edtStraatnaam, *p.Straat, QStringLiteral(" 27"));
    EXPECT_EQ(f.edtStraatnaam->text(), QStringLiteral("Biltstraat 27"));

    // The proposed area code left alone is not stored; typed over, her number is.
    t.forward();
    ASSERT_GE(t.saves, 1);
    t.reread();
    EXPECT_TRUE(huishouden(t).ClientGegevens.HOTelefoonNrPrive.isNull())
        << huishouden(t).ClientGegevens.HOTelefoonNrPrive.getValue().toStdString();
    EXPECT_EQ(huishouden(t).ClientGegevens.Plaats.getValue(), QStringLiteral("Utrecht"));
}

// After the first click has selected the proposal, the field edits as any
// other: End keeps the area code to type after, a key in the middle goes in
// the middle, Backspace takes one character, a second click places the
// cursor; her own keys make the text hers even when they end on the proposal.
struct VoorstelBewerkingT
{
    const char *naam;
    bool telefoon; // the telephone number ("030-") or the place ("Utrecht")
    std::function<void(QLineEdit &, const std::function<void()> &)> na; // after the first click
    const char *verwacht;
};

void PrintTo(const VoorstelBewerkingT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

class VoorstelBewerken : public PersoonPage, public ::testing::WithParamInterface<VoorstelBewerkingT>
{
};

TEST_P(VoorstelBewerken, EditsAsAnyFieldOnceEntered)
{
    const VoorstelBewerkingT &geval = GetParam();
    vulClient(t);
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    TfrmPersoon &f = p.Form();
    for (StringControlAdapterT *a : {p.Postcode, p.Huisnummer, p.Straat, p.Woonplaats, p.TelPrive})
        a->SetText(QString());
    f.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    for (auto [edit, adapter, tekst] : {std::tuple(f.edtPostcode, p.Postcode, QStringLiteral("3581AB")),
                                       std::tuple(f.edtHuisnummer, p.Huisnummer, QStringLiteral("27"))}) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, tekst);
        adapter->DoExit();
    }
    QLineEdit &edit = geval.telefoon ? *f.edtTelNrPrive : *f.edtWoonplaats;
    ASSERT_EQ(edit.text(), geval.telefoon ? QStringLiteral("030-") : QStringLiteral("Utrecht"));
    // Right of the text, where a click would leave the cursor after it.
    const auto klik = [&edit] {
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
    };
    klik();
    ASSERT_EQ(edit.selectedText(), edit.text()) << "the first click selects the proposal";
    geval.na(edit, klik);
    EXPECT_EQ(edit.text(), QString::fromUtf8(geval.verwacht));
}

// She leaves the field and comes back to it.
void verlaatEnKomTerug(QLineEdit &anEdit)
{
    QFocusEvent uit(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&anEdit, &uit);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&anEdit, &in);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VoorstelBewerken,
    ::testing::Values(
        VoorstelBewerkingT{"TypingReplaces", false,
                           [](QLineEdit &e, const std::function<void()> &) { QTest::keyClicks(&e, "Amersfoort"); },
                           "Amersfoort"},
        VoorstelBewerkingT{"EndKeepsTheAreaCode", true,
                           [](QLineEdit &e, const std::function<void()> &) {
                               QTest::keyClick(&e, Qt::Key_End);
                               QTest::keyClicks(&e, "1234567");
                           },
                           "030-1234567"},
        VoorstelBewerkingT{"TypingInTheMiddle", false,
                           [](QLineEdit &e, const std::function<void()> &) {
                               QTest::keyClick(&e, Qt::Key_End);
                               for (int i = 0; i < 3; ++i)
                                   QTest::keyClick(&e, Qt::Key_Left);
                               QTest::keyClicks(&e, "X");
                           },
                           "UtreXcht"},
        VoorstelBewerkingT{"BackspaceTakesOneCharacter", false,
                           [](QLineEdit &e, const std::function<void()> &) {
                               QTest::keyClick(&e, Qt::Key_End);
                               QTest::keyClick(&e, Qt::Key_Backspace);
                               QTest::keyClick(&e, Qt::Key_Backspace);
                           },
                           "Utrec"},
        VoorstelBewerkingT{"BackspaceOnTheSelectedProposalEmptiesIt", true,
                           [](QLineEdit &e, const std::function<void()> &) {
                               QTest::keyClick(&e, Qt::Key_Backspace);
                           },
                           ""},
        VoorstelBewerkingT{"ASecondClickPlacesTheCursor", false,
                           [](QLineEdit &e, const std::function<void()> &klik) {
                               klik();
                               QTest::keyClicks(&e, " Oost");
                           },
                           "Utrecht Oost"},
        VoorstelBewerkingT{"HerTextIsHersEvenWhenItIsTheProposalAgain", false,
                           [](QLineEdit &e, const std::function<void()> &klik) {
                               QTest::keyClick(&e, Qt::Key_End);
                               QTest::keyClick(&e, Qt::Key_Backspace);
                               QTest::keyClicks(&e, "t");
                               verlaatEnKomTerug(e);
                               klik();
                               QTest::keyClicks(&e, " Oost");
                           },
                           "Utrecht Oost"},
        VoorstelBewerkingT{"TheProposalLeftAloneIsSelectedAgainOnComingBack", false,
                           [](QLineEdit &e, const std::function<void()> &klik) {
                               verlaatEnKomTerug(e);
                               klik();
                               QTest::keyClicks(&e, "Zeist");
                           },
                           "Zeist"}),
    [](const ::testing::TestParamInfo<VoorstelBewerkingT> &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(PersoonPage, TheFlagOfTheNationalityIsShownWhenThereIsOne)
{
    QTemporaryDir map;
    const QString layout = QDir(map.path()).filePath(QStringLiteral("layout/algemeen"));
    PersoonPageControllerT &page = openClient();
    page.SetLayoutAlgemeen(layout);
    page.ToonVlag();
    const QString nl = QDir(map.path()).filePath(QStringLiteral("layout/Vlaggen/Nederlander, Nederlandse.png"));
    EXPECT_TRUE(QFileInfo::exists(nl)) << "the shipped flag is written into the flags folder";
    EXPECT_FALSE(form().imgVlag->isHidden());
    EXPECT_FALSE(form().imgVlag->pixmap().isNull());

    // A nationality without a picture shows none, 20 ms after the change.
    page.Plane().Nationaliteit->setValue(41);
    page.Plane().Nationaliteit->DoChange();
    EXPECT_TRUE(page.Plane().VlagTimer().isActive());
    // Wait for the timer itself: on a loaded machine 20 ms can take long.
    for (int ms = 0; ms < 5000 && page.Plane().VlagTimer().isActive(); ms += 10)
        QTest::qWait(10);
    QTest::qWait(1);
    EXPECT_TRUE(form().imgVlag->isHidden());
    EXPECT_TRUE(page.Plane().Verblijfsvergunning->GetEnabled()) << "a Chinese national needs a permit";

    // A picture the office placed itself is used as it is.
    page.Plane().Nationaliteit->setValue(41);
    QDir().mkpath(VlaggenMap(layout));
    QPixmap(8, 6).save(QDir(VlaggenMap(layout)).filePath(QStringLiteral("Chinees.png")));
    page.ToonVlag();
    EXPECT_FALSE(form().imgVlag->isHidden());
    EXPECT_EQ(VlagBestand(layout, 8), QDir(VlaggenMap(layout)).filePath(QStringLiteral("Duits.png")));
    EXPECT_TRUE(VlagBestand(layout, 41 + 1000).isEmpty());
}

TEST_F(PersoonPage, SNSPersonnelFollowsTheOfficeSetting)
{
    PersoonPageControllerT &page = openClient();
    EXPECT_TRUE(form().chkxSNSpersoneelslid->isHidden()) << "the test office has the setting off";
    EXPECT_FALSE(form().chkbxASRpersoneel->isHidden());
    page.SetSNSInstelling([] { return true; });
    page.LoadPersoon(huishouden(t), &t.hs().OnderpandGegevens, 1, true, false);
    page.Activate();
    EXPECT_FALSE(form().chkxSNSpersoneelslid->isHidden());
    EXPECT_TRUE(page.Plane().SNSPersoneel->GetValue()) << "a new client of an SNS office";
}

TEST_F(PersoonPage, NamesAreNormalisedWhenLeft)
{
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    PageWizardT::type(*p.Achternaam, QStringLiteral("jansen"));
    verlaat(*p.Achternaam);
    PageWizardT::type(*p.Voorletters, QStringLiteral("a b.c d e f g"));
    verlaat(*p.Voorletters);
    PageWizardT::type(*p.LegitimatiePlaats, QStringLiteral("utrecht"));
    verlaat(*p.LegitimatiePlaats);
    EXPECT_EQ(p.Achternaam->GetText(), QStringLiteral("Jansen"));
    EXPECT_EQ(p.Voorletters->GetText(), QStringLiteral("A.B.C.D.E.F."));
    EXPECT_EQ(p.LegitimatiePlaats->GetText(), QStringLiteral("UTRECHT"));
}

// A birth name keeps a prefix typed small, as it is written after the
// hyphen of a combined name ("Jansen-de Wit"); one without a prefix gets
// its capital.
TEST_F(PersoonPage, ABirthNameKeepsItsPrefixAsTyped)
{
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    const struct
    {
        const char *getypt;
        const char *blijft;
    } gevallen[] = {{"de Wit", "de Wit"},       {"van der Berg", "van der Berg"}, {"'t Hart", "'t Hart"},
                    {"De Wit", "De Wit"},       {"bakker", "Bakker"},             {"devries", "Devries"},
                    {"van", "Van"}};
    for (const auto &g : gevallen) {
        PageWizardT::type(*p.Geboortenaam, QString::fromUtf8(g.getypt));
        verlaat(*p.Geboortenaam);
        EXPECT_EQ(p.Geboortenaam->GetText(), QString::fromUtf8(g.blijft)) << g.getypt;
    }
    PageWizardT::type(*p.Geboortenaam, QStringLiteral("de Wit"));
    verlaat(*p.Geboortenaam);
    page.StorePersoon();
    EXPECT_EQ(huishouden(t).ClientGegevens.Geboortenaam.getValue(), QStringLiteral("de Wit"));
}

TEST_F(PersoonPage, TheSmokingAndMarriageRules)
{
    PersoonPageControllerT &page = openClient();
    PersoonViewPlaneT &p = page.Plane();
    EXPECT_TRUE(p.OoitGerookt->GetEnabled());
    p.OoitGerookt->setValue(1);
    p.OoitGerookt->DoChange();
    EXPECT_TRUE(p.GerooktTot->GetEnabled());
    PageWizardT::tick(*p.Roker, true);
    EXPECT_FALSE(p.OoitGerookt->GetEnabled());
    EXPECT_TRUE(p.OoitGerookt->IsEmpty());
    EXPECT_FALSE(p.GerooktTot->GetEnabled());
    page.StorePersoon();
    EXPECT_EQ(huishouden(t).ClientGegevens.RookGedrag.getValue(), 4);

    EXPECT_FALSE(p.SoortOntbonden->GetEnabled());
    PageWizardT::tick(*p.HuwelijkOntbonden, true);
    EXPECT_TRUE(p.SoortOntbonden->GetEnabled());
    EXPECT_TRUE(p.SoortOntbonden->IsHighlighted());

    p.BurgerlijkeStaat->setValue(0);
    p.BurgerlijkeStaat->DoChange();
    EXPECT_FALSE(p.BurgerlijkeStaatToekomst->GetEnabled());
    EXPECT_EQ(p.BurgerlijkeStaatToekomst->GetValue(), 7);
}

TEST_F(PersoonPage, TheBankruptcyIsEnteredWithItsFlagAndSurvivesReadingTheDossierAgain)
{
    vulClient(t);
    openClient();
    PersoonViewPlaneT &p = plane();
    EXPECT_FALSE(form().gbxFaillissement->isHidden());
    EXPECT_EQ(form().gbxFaillissement->title(), QStringLiteral(" Faillissement "));
    QStringList vormen;
    for (int i = 0; i < form().cmbxFaillissementRechtsvorm->count(); ++i)
        vormen << form().cmbxFaillissementRechtsvorm->itemText(i);
    ASSERT_EQ(vormen.size(), 12);
    EXPECT_EQ(vormen.first(), QStringLiteral("Eenmanszaak"));
    EXPECT_EQ(vormen.at(4), QStringLiteral("Besloten vennootschap (BV)"));
    EXPECT_EQ(vormen.last(), QStringLiteral("Onderlinge waarborgmaatschappij"));
    const std::initializer_list<ControlAdapterT *> details = {p.FaillissementRechtsvorm, p.FaillissementLopend,
                                                              p.FaillissementUitspraakDatum};
    for (ControlAdapterT *detail : details)
        EXPECT_FALSE(detail->GetEnabled()) << "the details wait for the bankruptcy";

    PageWizardT::tick(*p.Faillissement, true);
    for (ControlAdapterT *detail : details)
        EXPECT_TRUE(detail->GetEnabled());
    p.FaillissementRechtsvorm->setValue(4);
    PageWizardT::tick(*p.FaillissementLopend, true);
    p.FaillissementUitspraakDatum->SetValue(MakeDate(14, 2, 2019));
    t.forward();
    ASSERT_GE(t.saves, 1);
    t.reread();
    const PersoonsGegevensFieldT &c = huishouden(t).ClientGegevens;
    EXPECT_TRUE(c.HOFaillissement.getValue());
    EXPECT_EQ(c.HOFaillissementRechtsvorm.getValue(), 4);
    EXPECT_TRUE(c.HOFaillissementLopend.getValue());
    EXPECT_DOUBLE_EQ(c.HOFaillissementUitspraakDatum.getValue(), MakeDate(14, 2, 2019));

    // Shown again; taking the bankruptcy away empties its details.
    openClient();
    PersoonViewPlaneT &weer = plane();
    EXPECT_TRUE(weer.Faillissement->GetValue());
    EXPECT_EQ(weer.FaillissementRechtsvorm->GetValue(), 4);
    EXPECT_TRUE(weer.FaillissementRechtsvorm->GetEnabled());
    PageWizardT::tick(*weer.Faillissement, false);
    EXPECT_TRUE(weer.FaillissementRechtsvorm->IsEmpty());
    EXPECT_FALSE(weer.FaillissementLopend->GetValue());
    EXPECT_FALSE(weer.FaillissementUitspraakDatum->GetEnabled());
    t.page<PersoonPageControllerT>()->StorePersoon();
    EXPECT_FALSE(huishouden(t).ClientGegevens.HOFaillissement.getValue());
    EXPECT_TRUE(huishouden(t).ClientGegevens.HOFaillissementRechtsvorm.isNull());
    EXPECT_FALSE(huishouden(t).ClientGegevens.HOFaillissementLopend.getValue());
}

TEST_F(PersoonPage, WhatIsEnteredSurvivesReadingTheDossierAgain)
{
    vulClient(t);
    openClient();
    PersoonViewPlaneT &p = plane();
    PageWizardT::type(*p.Sofinummer, QStringLiteral("111.222.333"));
    PageWizardT::type(*p.EMail, QStringLiteral("jan@voorbeeld.nl"));
    PageWizardT::type(*p.Postcode, QStringLiteral("3511 AB "));
    PageWizardT::type(*p.Huisnummer, QStringLiteral("12"));
    p.Opleiding->setValue(5);
    p.WoningSituatie->SetValue(2);
    t.forward();
    ASSERT_GE(t.saves, 1) << "the dossier is saved after the page";
    t.reread();
    const PersoonsGegevensFieldT &c = huishouden(t).ClientGegevens;
    EXPECT_EQ(c.Sofinummer.getValue(), QStringLiteral("111222333"));
    EXPECT_EQ(c.HOEMailAdres.getValue(), QStringLiteral("jan@voorbeeld.nl"));
    EXPECT_EQ(c.Postcode.getValue(), QStringLiteral("3511 AB"));
    EXPECT_EQ(c.HOOpleiding.getValue(), 5);
    EXPECT_EQ(c.HONationaliteit.getValue(), 26);
    EXPECT_EQ(c.RookGedrag.getValue(), 5);
    EXPECT_FALSE(huishouden(t).PartnerAanwezig.getValue());
    EXPECT_EQ(t.hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.getValue(), 2);

    openClient();
    EXPECT_EQ(plane().Sofinummer->GetText(), QStringLiteral("111222333"));
    EXPECT_EQ(plane().Opleiding->GetValue(), 5);
    EXPECT_EQ(plane().WoningSituatie->GetValue(), 2);
}

// Every answer of the client profile's first question against the civil
// status it names, by its texts: the knowledge answers name none.
TEST(BurgerlijkeStaatVolgensKlantProfiel, EachAnswerNamesItsStatus)
{
    const EnumerationT &antwoorden = TypeKlantProfielNewAlgemeenVraagSoortEnumerationT::getInstance();
    const EnumerationT &staten = BurgerlijkeStaatEnumerationT::getInstance();
    const std::pair<const char *, const char *> gevallen[] = {
        {"Alleenstaand.", "Alleenstaand"},
        {"Gehuwd (gemeenschap van goederen).", "Gehuwd (gemeenschap van goederen)"},
        {"Gehuwd met huwelijkse voorwaarden.", "Gehuwd met huwelijkse voorwaarden"},
        {"Samenwonend met samenlevingscontract.", "Samenwonend met samenlevingscontract"},
        {"Samenwonend zonder samenlevingscontract.", "Samenwonend zonder samenlevingscontract"},
        {"Partnerregistratie in gemeenschap van goederen.", "Partnerregistratie in gemeenschap van goederen"},
        {"Partnerregistratie onder registratievoorwaarden.", "Partnerregistratie onder registratievoorwaarden"},
        {"Daar weet ik niets van.", ""},
        {"Daar weet ik heel veel van.", ""},
        {"Thuiswonend/alleenstaand, gaan samenwonen.", "Alleenstaand"},
    };
    for (const auto &[antwoord, staat] : gevallen) {
        const int waarde = antwoorden.valueForDisplayName(QString::fromUtf8(antwoord));
        const int gevonden = burgerlijke_staat::VolgensKlantProfiel(waarde);
        if (*staat)
            EXPECT_EQ(staten.displayNameForValue(gevonden), QString::fromUtf8(staat)) << antwoord;
        else
            EXPECT_EQ(gevonden, -1) << antwoord;
    }
}

} // namespace
