// The bank-guarantee page (NWBG.1): the products of a new or an existing
// build, the proposed amount and the switch to "VBG 2.0", the costs with the
// advice fee, the selling parties, the checks in their order, storing
// into the guarantee and the property, and the sellers' addresses typed key
// by key with the postcode lookup that asks nothing.

#include "pages/housing/BankgarantiePage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include "core/base/Clock.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/databases/PostcodeDatabase.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "ui/controls/MaskerCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace page_test;
using namespace NatWaarborgProduct;
using P = NatWaarborgBankgarantiePageControllerT;

using housing_test::MeldingenT;

class BankgarantiePage : public ::testing::Test
{
public:
    BankgarantiePage() { page.SetHost(&host); }
    OnderpandItemDataT &onderpand()
    {
        return t.hs().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
    }
    BankgarantieDataT &garantie() { return onderpand().BankgarantieID.getBankgarantie(); }
    NatWaarborgBGViewPlaneT &open(double aMarktwaarde, bool aNieuwbouw = false)
    {
        onderpand().VVW.setValue(aMarktwaarde);
        page.LoadBankgarantie(aNieuwbouw, t.hs(), onderpand());
        page.Activate();
        return page.Plane();
    }
    NatWaarborgBGViewPlaneT &p() { return page.Plane(); }
    void kies(int aProduct)
    {
        p().Product->SetValue(aProduct);
        p().Product->DoChange();
    }
    void bedrag(double aBedrag)
    {
        PageWizardT::type(*p().Garantiebedrag, aBedrag);
        p().Garantiebedrag->DoExit();
    }
    void adviesvergoeding(const QString &aPercentage)
    {
        PageWizardT::choose(*p().Adviesvergoeding, aPercentage);
    }
    // What the adviser fills in for one seller.
    void vulVerkoper()
    {
        p().Ingangsdatum->SetValue(Today() + 30);
        const NatWaarborgBGViewPlaneT::PartijT &een = p().Partij(0);
        een.achternaam->SetText(QStringLiteral("Bakker"));
        een.postcode->SetText(QStringLiteral("1071XX "));
        een.huisnummer->SetValue(12);
        een.straat->SetText(QStringLiteral("Dorpsstraat"));
        een.woonplaats->SetText(QStringLiteral("Amsterdam"));
    }
    QString kosten() { return p().Kosten->GetCaption(); }

    PageWizardT t;
    MeldingenT host;
    P page;
};

TEST_F(BankgarantiePage, TheProposalFollowsTheMarketValueAndChoosesVBGAboveTheLimit)
{
    open(300000);
    EXPECT_EQ(page.Plane().Form().lblFrmNummer()->text(), QStringLiteral("NWBG.1"));
    EXPECT_EQ(p().Garantiebedrag->GetValue(), 30000);
    EXPECT_TRUE(p().Product->IsEmpty()) << "10 % does not exceed 32250";
    EXPECT_EQ(kosten(), QStringLiteral("€ -,--"));
    EXPECT_EQ(p().Product->GetAllowedValues(), (ValueSetT{kBasis, kVBG, kStarter}));
    EXPECT_EQ(p().AantalVerkopers->GetText(), QStringLiteral("1"));
    EXPECT_EQ(p().Adviesvergoeding->GetText(), QStringLiteral("0"));

    P tweede;
    tweede.SetHost(&host);
    onderpand().VVW.setValue(400000);
    tweede.LoadBankgarantie(false, t.hs(), onderpand());
    tweede.Activate();
    EXPECT_EQ(tweede.Plane().Garantiebedrag->GetValue(), 40000);
    EXPECT_EQ(tweede.Plane().Product->GetValue(), kVBG);
    EXPECT_EQ(tweede.Plane().Kosten->GetCaption(), QStringLiteral("€ 360,00"));
    EXPECT_TRUE(tweede.Plane().LetOp->GetVisible());
}

TEST_F(BankgarantiePage, ANewBuildOffersOnlyItsProductAndAFifth)
{
    open(300000, true);
    EXPECT_EQ(p().Product->GetAllowedValues(), ValueSetT{kNieuwbouw});
    EXPECT_EQ(p().Product->GetValue(), kNieuwbouw);
    EXPECT_EQ(p().Garantiebedrag->GetValue(), 15000);
    EXPECT_EQ(p().Partij(0).persoonType->GetValue(), 1) << "a legal person sells a new build";
    EXPECT_EQ(p().AchternaamLabel1->GetCaption(), QStringLiteral("Bedrijfsnaam"));
    EXPECT_FALSE(p().Partij(0).voorletters->GetVisible());
    EXPECT_EQ(kosten(), QStringLiteral("€ 250,00")) << "15000 × 0.9 % = 135 is below the base";
}

TEST(NatWaarborgKosten, ByProductAmountAndFee)
{
    struct GevalT
    {
        int product;
        double bedrag;
        double fee;
        double kosten;
    };
    const GevalT gevallen[] = {
        {kVBG, 40000, 0, 360},      {kVBG, 40000, 0.2, 440},    {kVBG, 20000, 0, 290},
        {kBasis, 20000, 0, 225},    {kBasis, 30000, 0.1, 300},  {kNieuwbouw, 20000, 0, 250},
        {kNieuwbouw, 30000, 0, 270}, {kStarter, 100000, 0, 200}, {kStarter, 100000, 0.1, 300},
        {kVBG, 33333, 0, 300},
    };
    for (const GevalT &g : gevallen)
        EXPECT_DOUBLE_EQ(BerekenNatWaarborgKosten(g.product, g.bedrag, g.fee).kosten, g.kosten)
            << g.product << " " << g.bedrag << " " << g.fee;
}

TEST_F(BankgarantiePage, TheCostsFollowProductAmountAndFee)
{
    open(300000);
    kies(kVBG);
    bedrag(40000);
    EXPECT_EQ(kosten(), QStringLiteral("€ 360,00"));
    EXPECT_TRUE(p().LetOp->GetVisible());
    adviesvergoeding(QStringLiteral("0,2"));
    EXPECT_EQ(kosten(), QStringLiteral("€ 440,00"));
    kies(kStarter);
    EXPECT_TRUE(p().Starterslening->GetVisible());
    bedrag(100000);
    EXPECT_EQ(kosten(), QStringLiteral("€ 400,00")) << "200 and the fee of 0,2 %";
    EXPECT_FALSE(p().LetOp->GetVisible());
    kies(kBasis);
    EXPECT_FALSE(p().Starterslening->GetVisible());
}

TEST_F(BankgarantiePage, TheChecksInTheirOrder)
{
    open(300000);
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.teksten, QStringList{P::kGeenProduct});

    kies(kBasis);
    bedrag(1000);
    host.teksten.clear();
    EXPECT_FALSE(page.Validate()) << "exactly 1000 is refused";
    EXPECT_EQ(host.teksten, QStringList{P::kMinimaalBedrag});

    bedrag(25000);
    host.teksten.clear();
    EXPECT_FALSE(page.Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Het veld [Ingangsdatum garantie] dient ingevuld te worden.")});

    vulVerkoper();
    p().Ingangsdatum->SetValue(Today());
    host.teksten.clear();
    EXPECT_FALSE(page.Validate()) << "today is refused";
    EXPECT_EQ(host.teksten, QStringList{P::kIngangsdatum});

    p().Ingangsdatum->SetValue(Today() + 1);
    host.teksten.clear();
    EXPECT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
    EXPECT_EQ(p().Partij(0).postcode->GetText(), QStringLiteral("1071 XX")) << "written as every postcode, no padding";
}

TEST_F(BankgarantiePage, BasisAboveTheLimitBecomesVBGAndThePageMayBeLeft)
{
    open(300000);
    kies(kBasis);
    bedrag(32250);
    vulVerkoper();
    EXPECT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
    EXPECT_EQ(host.teksten, QStringList{P::kNaarVBG});
    EXPECT_EQ(p().Product->GetValue(), kVBG);
}

TEST_F(BankgarantiePage, ASecondSellerAndTheSameAddress)
{
    open(300000);
    EXPECT_FALSE(p().Partij2Groep->GetVisible());
    PageWizardT::choose(*p().AantalVerkopers, QStringLiteral("2"));
    EXPECT_TRUE(p().Partij2Groep->GetVisible());
    EXPECT_TRUE(p().Partij(1).achternaam->IsHighlighted());
    p().AdresGelijk->SetValue(true);
    p().AdresGelijk->DoChange();
    EXPECT_FALSE(p().Partij(1).straat->GetVisible());
    p().Partij(1).persoonType->SetValue(1);
    p().Partij(1).persoonType->DoChange();
    EXPECT_FALSE(p().Partij(1).voorletters->GetVisible());
    EXPECT_EQ(p().AchternaamLabel1->GetCaption(), QStringLiteral("Achternaam")) << "only party 1's caption changes";

    kies(kVBG);
    bedrag(40000);
    vulVerkoper();
    p().Partij(1).achternaam->SetText(QStringLiteral("Bouw BV"));
    p().Partij(0).voorletters->SetText(QStringLiteral("j p . k"));
    p().Partij(0).voorletters->DoExit();
    EXPECT_EQ(p().Partij(0).voorletters->GetText(), QStringLiteral("J.P.K."));
    ASSERT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
    page.StoreBankgarantie();
    EXPECT_EQ(garantie().AantalVerkopers.getValue(), 2);
    EXPECT_EQ(garantie().Achternaam2.getValue(), QStringLiteral("Bouw BV"));
    EXPECT_EQ(garantie().Straatnaam2.getValue(), QStringLiteral("Dorpsstraat"));
    EXPECT_EQ(garantie().Huisnummer2.getValue(), 12);
    EXPECT_EQ(garantie().PersoonType2.getValue(), 1);
}

TEST_F(BankgarantiePage, StoringOverwritesThePropertysGuaranteeAndMarksIt)
{
    onderpand().Bankgarantiebedrag.setValue(30000);
    onderpand().Bankgarantiekosten.setValue(300);
    open(300000);
    kies(kVBG);
    bedrag(40000);
    adviesvergoeding(QStringLiteral("0,1"));
    vulVerkoper();
    ASSERT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
    page.StoreBankgarantie();
    EXPECT_EQ(onderpand().Bankgarantiebedrag.getValue(), 40000);
    EXPECT_TRUE(onderpand().BankgarantieNotDefault.getValue());
    EXPECT_DOUBLE_EQ(onderpand().Bankgarantiekosten.getValue(), 400);
    EXPECT_TRUE(onderpand().BankgarantiekostenNotDefault.getValue());
    EXPECT_EQ(garantie().ProductID.getValue(), kVBG);
    EXPECT_TRUE(garantie().GarantieBedragND.getValue()) << "40000 replaced the proposal of 30000";
    EXPECT_DOUBLE_EQ(garantie().Adviesvergoeding.getValue(), 0.1);
    EXPECT_EQ(garantie().Postcode1.getValue(), QStringLiteral("1071 XX"));

    // Read back: the adviser's amount stays, a postcode of an older dossier
    // (without its blank) is shown with it.
    garantie().Postcode1.setValue(QStringLiteral("1071xx"));
    P weer;
    weer.SetHost(&host);
    weer.LoadBankgarantie(false, t.hs(), onderpand());
    weer.Activate();
    EXPECT_EQ(weer.Plane().Garantiebedrag->GetValue(), 40000);
    EXPECT_EQ(weer.Plane().Partij(0).postcode->GetText(), QStringLiteral("1071 XX"));
    EXPECT_EQ(weer.Plane().Adviesvergoeding->GetText(), QStringLiteral("0,1"));
    EXPECT_EQ(weer.Kosten(), 400);
}

// Both sellers' postcodes are postcode fields: masked, typed key by key in
// small letters and without the blank they read and are stored "1071 XX";
// a foreign postcode cannot be typed into the mask, a half-typed one stays
// as typed without padding.
TEST_F(BankgarantiePage, TheSellersPostcodesAreMaskedAndStoredAsEveryPostcode)
{
    open(300000);
    PageWizardT::choose(*p().AantalVerkopers, QStringLiteral("2"));
    const PageFormControlsT &c = p().Form().Controls();
    struct GevalT
    {
        int partij;
        const char *getypt;
        const char *verwacht;
    };
    for (const GevalT &geval : {GevalT{0, "1071xx", "1071 XX"}, GevalT{1, "3511 lw", "3511 LW"}, GevalT{1, "35", "35"}}) {
        SCOPED_TRACE(geval.getypt);
        const NatWaarborgBGViewPlaneT::PartijT &partij = p().Partij(geval.partij);
        auto *edit = c.get<QLineEdit>(PageFormControlsT::rowName(QStringLiteral("edtPostcode%1"), geval.partij + 1));
        EXPECT_EQ(edit->inputMask(), kPostcodeMasker);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(geval.getypt));
        partij.postcode->DoExit();
        EXPECT_EQ(partij.postcode->GetText().trimmed(), QString::fromLatin1(geval.verwacht));
    }
    vulVerkoper();
    p().Partij(1).postcode->SetText(QStringLiteral("3511lw"));
    page.StoreBankgarantie();
    EXPECT_EQ(garantie().Postcode1.getValue(), QStringLiteral("1071 XX"));
    EXPECT_EQ(garantie().Postcode2.getValue(), QStringLiteral("3511 LW"));
}

// The amount typed and the page left at once, without leaving the field:
// the property gets the costs of that amount.
TEST_F(BankgarantiePage, TheStoredCostsAreThoseOfTheAmountAsItStands)
{
    open(300000);
    kies(kVBG);
    vulVerkoper();
    PageWizardT::type(*p().Garantiebedrag, 40000);
    ASSERT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
    page.StoreBankgarantie();
    EXPECT_EQ(onderpand().Bankgarantiebedrag.getValue(), 40000);
    EXPECT_DOUBLE_EQ(onderpand().Bankgarantiekosten.getValue(), 360);
}


// The seller's address typed key by key as the adviser goes down the page:
// the lookup asks nothing, so no question takes the keys typed after the
// postcode. A known postcode fills an empty street and town; what the
// lookup has to say stands under that seller's postcode once postcode and
// house number are both typed.
struct VerkoperAdresT
{
    int partij;
    const char *postcode;
    const char *melding;
    const char *straatNa; // "" when the adviser types "Bouwkavel", Almere
    const char *plaatsNa;
};

class BankgarantieMetPostcodes : public BankgarantiePage
{
public:
    // The shipped postcodes in a folder of the test's own.
    QTemporaryDir fPostcodeMap;
    ScopedPostcodeDatabaseT fPostcodes{PostcodeDatabaseT::install(fPostcodeMap.path())};
};

class VerkoperAdresGetypt : public BankgarantieMetPostcodes, public ::testing::WithParamInterface<VerkoperAdresT>
{
};

TEST_P(VerkoperAdresGetypt, NothingIsAskedAndEveryKeyStays)
{
    const VerkoperAdresT &geval = GetParam();
    open(300000);
    PageWizardT::choose(*p().AantalVerkopers, QStringLiteral("2"));
    const PageFormControlsT &c = p().Form().Controls();
    const NatWaarborgBGViewPlaneT::PartijT &partij = p().Partij(geval.partij);
    const QLabel &regel = p().PostcodeMelding(geval.partij).Regel();
    const auto naam = [&geval](const char *aPatroon) {
        return PageFormControlsT::rowName(QLatin1String(aPatroon), geval.partij + 1);
    };
    host.teksten.clear();
    t.dialogs.clear();
    const auto typ = [&c](const QString &aNaam, SimpleDataControlAdapterT &anAdapter, const QString &aTekst) {
        auto *edit = c.get<QLineEdit>(aNaam);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, aTekst);
        anAdapter.DoExit();
    };
    typ(naam("edtPostcode%1"), *partij.postcode, QString::fromUtf8(geval.postcode));
    EXPECT_TRUE(regel.isHidden()) << "nothing is said before the house number";
    typ(naam("edtHuisnummer%1"), *partij.huisnummer, QStringLiteral("12"));
    const QString melding = QString::fromUtf8(geval.melding);
    EXPECT_EQ(regel.isHidden(), melding.isEmpty());
    EXPECT_EQ(regel.text(), melding);
    EXPECT_TRUE(p().PostcodeMelding(1 - geval.partij).Regel().isHidden()) << "the other seller's line says nothing";
    typ(naam("edtToevoeging%1"), *partij.toevoeging, QStringLiteral("bis"));
    const bool zelfTypen = !*geval.straatNa;
    if (zelfTypen) {
        typ(naam("edtStraatnaam%1"), *partij.straat, QStringLiteral("Bouwkavel"));
        typ(naam("edtWoonplaats%1"), *partij.woonplaats, QStringLiteral("Almere"));
    }

    // The page as the adviser sees it, beside TARVO_PAGES_SCREENSHOT when set.
    if (const QString bestand = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !bestand.isEmpty()) {
        p().Form().resize(1100, 900);
        p().Form().grab().save(QString(bestand).replace(QStringLiteral(".png"), QStringLiteral("-nwbg-%1.png").arg(GetParam().postcode)));
    }
    EXPECT_EQ(host.teksten, QStringList{});
    EXPECT_EQ(t.dialogs.texts(), QStringList{});
    EXPECT_EQ(partij.postcode->GetText().remove(QLatin1Char(' ')), QString::fromUtf8(geval.postcode));
    EXPECT_EQ(c.get<QLineEdit>(naam("edtHuisnummer%1"))->text(), QStringLiteral("12"));
    EXPECT_EQ(partij.toevoeging->GetText(), QStringLiteral("bis"));
    EXPECT_EQ(partij.straat->GetText(), zelfTypen ? QStringLiteral("Bouwkavel") : QString::fromUtf8(geval.straatNa));
    EXPECT_EQ(partij.woonplaats->GetText(), zelfTypen ? QStringLiteral("Almere") : QString::fromUtf8(geval.plaatsNa));
}

std::string verkoperAdresNaam(const ::testing::TestParamInfo<VerkoperAdresT> &anInfo)
{
    const char *namen[] = {"OnbekendEen", "GevondenEen", "TweeAdressenTwee", "GevondenTwee"};
    return namen[anInfo.index];
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VerkoperAdresGetypt,
    ::testing::Values(
        VerkoperAdresT{0, "9999ZZ",
                       "De postcode 9999 ZZ komt niet voor in de postcodegegevens: vul straat en plaats zelf in.",
                       "", ""},
        VerkoperAdresT{0, "1071XX", "", "Museumstraat", "Amsterdam"},
        VerkoperAdresT{1, "1016GV",
                       "Bij de postcode 1016 GV horen twee adressen: Prinsengracht, Amsterdam; Westermarkt, "
                       "Amsterdam. Vul straat en plaats zelf in.",
                       "", ""},
        VerkoperAdresT{1, "1071XX", "", "Museumstraat", "Amsterdam"}),
    verkoperAdresNaam);

// The second seller's line says nothing over an address that is the first
// seller's: ticking "Adres is hetzelfde als van verkopende partij 1" hides
// the block and its line with it; shown again and left, it is looked up anew.
TEST_F(BankgarantieMetPostcodes, TheLineGoesWithTheSameAddressAsTheFirstSeller)
{
    open(300000);
    PageWizardT::choose(*p().AantalVerkopers, QStringLiteral("2"));
    const PageFormControlsT &c = p().Form().Controls();
    const NatWaarborgBGViewPlaneT::PartijT &twee = p().Partij(1);
    const QLabel &regel = p().PostcodeMelding(1).Regel();
    const auto typ = [&c](const QString &aNaam, SimpleDataControlAdapterT &anAdapter, const QString &aTekst) {
        auto *edit = c.get<QLineEdit>(aNaam);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, aTekst);
        anAdapter.DoExit();
    };
    typ(QStringLiteral("edtPostcode2"), *twee.postcode, QStringLiteral("9999ZZ"));
    typ(QStringLiteral("edtHuisnummer2"), *twee.huisnummer, QStringLiteral("12"));
    ASSERT_FALSE(regel.isHidden());
    PageWizardT::tick(*p().AdresGelijk, true);
    EXPECT_FALSE(twee.postcode->GetVisible());
    EXPECT_TRUE(regel.isHidden());
    PageWizardT::tick(*p().AdresGelijk, false);
    EXPECT_TRUE(regel.isHidden()) << "nothing is said before the address is left again";
    twee.huisnummer->DoExit();
    EXPECT_FALSE(regel.isHidden());
    EXPECT_EQ(regel.text(),
              QStringLiteral("De postcode 9999 ZZ komt niet voor in de postcodegegevens: vul straat en plaats zelf in."));
}

} // namespace
