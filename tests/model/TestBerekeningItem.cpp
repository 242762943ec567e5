// A mortgage calculation: the kind dispatch, the derived amounts with their
// worked examples, the transient state, the difference report and the
// purity of every derived getter.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/model/ModelXml.h"
#include "model/ModelBerekeningItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The product database is not asked in these tests: every numbered value is
// its default unless a test sets one.
class BerekeningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FinancieringWaardenT::setLookup([](int, double aDefault) { return aDefault; });
    }
    void TearDown() override { FinancieringWaardenT::setLookup({}); }
};

// Gives each financing object its own recognisable values, so a getter shows
// which object it read: object n (1 Nieuwbouw .. 5 Oversluiten) holds n in
// its thousands.
void vulFinancieringen(HypotheekBerekeningItemDataT &b)
{
    const auto vul = [](auto &f, double n) {
        f.SchadeKoopsom.setValue(n * 1000.0 + 1.0);
        f.UitvaartKoopsom.setValue(n * 1000.0 + 2.0);
        f.Afsluitprovisie.setValue(n);
        f.NHG.setValue(true);
        f.HypothecaireInschrijving.setValue(n * 1000.0 + 3.0);
        f.EigenGeld.setValue(n * 1000.0 + 4.0);
    };
    vul(b.AankoopNieuwbouw.getNieuwbouw(), 1);
    vul(b.AankoopBestaandeBouw.getBestaandeBouw(), 2);
    b.TweedeHypotheek.getTweedeHypotheek().SchadeKoopsom.setValue(3001.0);
    b.TweedeHypotheek.getTweedeHypotheek().UitvaartKoopsom.setValue(3002.0);
    b.TweedeHypotheek.getTweedeHypotheek().Afsluitprovisie.setValue(3.0);
    b.TweedeHypotheek.getTweedeHypotheek().NHG.setValue(true);
    b.TweedeHypotheek.getTweedeHypotheek().HypothecaireInschrijving.setValue(3003.0);
    b.TweedeHypotheek.getTweedeHypotheek().EigenGeld.setValue(3004.0);
    VerhogenDataT &v = b.Verhogen.getVerhogen();
    v.SchadeKoopsom.setValue(4001.0);
    v.UitvaartKoopsom.setValue(4002.0);
    v.Afsluitprovisie.setValue(4.0);
    v.NHG.setValue(true);
    v.EigenGeld.setValue(4004.0);
    vul(b.Oversluiten.getOversluiten(), 5);
}

struct SoortVerwachtingT
{
    int soort;
    FinancieringSoortT financiering;
    double schadeKoopsom; // 0 when no financing object is read
    bool bestaandeWoning;
};

const SoortVerwachtingT kSoorten[] = {
    {0, FinancieringSoortT::Nieuwbouw, 1001.0, false},
    {1, FinancieringSoortT::BestaandeBouw, 2001.0, false},
    {2, FinancieringSoortT::TweedeHypotheek, 3001.0, true},
    {3, FinancieringSoortT::Verhogen, 4001.0, true},
    {4, FinancieringSoortT::Oversluiten, 5001.0, true},
    {5, FinancieringSoortT::Geen, 0.0, true},
    {6, FinancieringSoortT::Geen, 0.0, false},
    {7, FinancieringSoortT::Verhogen, 4001.0, true},
    {8, FinancieringSoortT::Geen, 0.0, false},
    {9, FinancieringSoortT::TweedeHypotheek, 3001.0, false},
    {10, FinancieringSoortT::Geen, 0.0, false},
};

// A household with a bought home of four loan parts: part n holds n x 10000
// in box 1 and n x 1000 in box 3 at n percent; parts 1 and 3 are converted,
// parts 2 and 4 move along.
void bouwHuidigeWoning(HuidigeSituatieDataT &hs)
{
    hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.VVW.setValue(400000.0);
    koop.HypothecaireInschrijving.setValue(20000.0);
    koop.SoortWoning.setValue(3);
    const KoopLeningdeelVeldenT *delen[] = {&koop.Deel1, &koop.Deel2, &koop.Deel3, &koop.Deel4};
    DataBooleanFieldT *omzetten[] = {&koop.Deel1Omzetten, &koop.Deel2Omzetten, &koop.Deel3Omzetten,
                                     &koop.Deel4Omzetten};
    for (int n = 1; n <= 4; ++n) {
        delen[n - 1]->BedragBox1->setValue(n * 10000.0);
        delen[n - 1]->BedragBox3->setValue(n * 1000.0);
        delen[n - 1]->Rente->setValue(n);
        delen[n - 1]->Meeverhuizen->setValue(n % 2 == 0);
        omzetten[n - 1]->setValue(n % 2 == 1);
    }
    OnderpandItemDataT &onderpand = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    onderpand.VVW.setValue(300000.0);
    onderpand.SoortWoning.setValue(2);
    hs.OnderpandGegevens.getAnalyseOnderpand().HuidigeWoonsituatie.Koop.VVW.setValue(275000.0);
}

void maakLeningdelen(HypotheekBerekeningItemDataT &b, std::initializer_list<const char *> anArrangementen)
{
    LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (const char *arrangement : anArrangementen)
        delen.addNew().Arrangement.setValue(QString::fromUtf8(arrangement));
}

// The own money of the financing of the calculation's current kind.
void bijFinancieringZet(HypotheekBerekeningItemDataT &aBerekening, double anEigenGeld)
{
    switch (aBerekening.getFinancieringSoort()) {
    case FinancieringSoortT::Nieuwbouw:
        aBerekening.AankoopNieuwbouw.getNieuwbouw().EigenGeld.setValue(anEigenGeld);
        break;
    case FinancieringSoortT::BestaandeBouw:
        aBerekening.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(anEigenGeld);
        break;
    case FinancieringSoortT::TweedeHypotheek:
        aBerekening.TweedeHypotheek.getTweedeHypotheek().EigenGeld.setValue(anEigenGeld);
        break;
    case FinancieringSoortT::Verhogen:
        aBerekening.Verhogen.getVerhogen().EigenGeld.setValue(anEigenGeld);
        break;
    case FinancieringSoortT::Oversluiten:
        aBerekening.Oversluiten.getOversluiten().EigenGeld.setValue(anEigenGeld);
        break;
    case FinancieringSoortT::Geen:
        break;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Kind dispatch

TEST_F(BerekeningTest, EveryKindReadsItsOwnFinancingObject)
{
    HypotheekBerekeningItemDataT b;
    vulFinancieringen(b);
    for (const SoortVerwachtingT &v : kSoorten) {
        SCOPED_TRACE(v.soort);
        b.SoortScenario.setValue(v.soort);
        EXPECT_EQ(FinancieringVoorSoort(v.soort), v.financiering);
        EXPECT_EQ(b.getFinancieringSoort(), v.financiering);
        EXPECT_DOUBLE_EQ(b.getSchadeKoopsom(), v.schadeKoopsom);
        EXPECT_DOUBLE_EQ(b.getUitvaartKoopsom(), v.schadeKoopsom == 0.0 ? 0.0 : v.schadeKoopsom + 1.0);
        EXPECT_EQ(b.isBestaandeWoning(), v.bestaandeWoning);
        const bool heeftObject = v.financiering != FinancieringSoortT::Geen;
        EXPECT_EQ(b.getNHG(), heeftObject);
        EXPECT_EQ(b.isNHG(), heeftObject);
        // The percentage and the extra borrowing read -1 without an object.
        if (!heeftObject) {
            EXPECT_DOUBLE_EQ(b.getAfsluitprovisie(), -1.0);
            EXPECT_DOUBLE_EQ(b.getExtraGeleendVoorBeleggen(), -1.0);
            EXPECT_DOUBLE_EQ(b.getHypotheekbedrag(), 0.0);
            EXPECT_DOUBLE_EQ(b.getEigenMiddelen(), 0.0);
        } else {
            // Object n holds percentage n, in the order of FinancieringSoortT.
            EXPECT_DOUBLE_EQ(b.getAfsluitprovisie(), static_cast<double>(static_cast<int>(v.financiering)));
            EXPECT_DOUBLE_EQ(b.getEigenMiddelen(), v.schadeKoopsom + 3.0);
        }
    }
}

// A change of kind takes the own money of the former kind's financing to the
// current one's, only when the current one holds none, and never into or out
// of a kind without a financing.
TEST(BerekeningSoort, ChangingTheKindTakesTheOwnMoneyAlongWhereTheNewKindHasNone)
{
    struct GevalT
    {
        int van;
        int naar;
        double vorigEigenGeld;
        double huidigEigenGeld; // the current kind's before the change
        double verwacht;
    };
    const GevalT gevallen[] = {
        {ssAankoopBestaandeBouw, ssAankoopNieuwbouw, 10000.0, 0.0, 10000.0},
        {ssAankoopNieuwbouw, ssAankoopBestaandeBouw, 7500.0, 0.0, 7500.0},
        {ssAankoopBestaandeBouw, ssOversluiten, 4000.0, 0.0, 4000.0},
        {ssAankoopBestaandeBouw, ssAankoopNieuwbouw, 10000.0, 2500.0, 2500.0}, // its own stays
        {ssAankoopBestaandeBouw, ssAankoopNieuwbouw, 0.0, 0.0, 0.0},
        {ssVerhogen, ssOmzetten, 3000.0, 3000.0, 3000.0}, // one financing: nothing moves
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.van << " -> " << g.naar);
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(g.van);
        bijFinancieringZet(b, g.vorigEigenGeld);
        b.SoortScenario.setValue(g.naar);
        if (b.getFinancieringSoort() != FinancieringVoorSoort(g.van))
            bijFinancieringZet(b, g.huidigEigenGeld);
        b.neemEigenGeldMee(g.van);
        EXPECT_DOUBLE_EQ(b.getEigenGeld(), g.verwacht);
        b.SoortScenario.setValue(g.van);
        EXPECT_DOUBLE_EQ(b.getEigenGeld(), g.vorigEigenGeld) << "the former kind keeps its own";
    }
    HypotheekBerekeningItemDataT zonder;
    zonder.SoortScenario.setValue(ssLosScenario);
    zonder.neemEigenGeldMee(ssAankoopBestaandeBouw);
    EXPECT_DOUBLE_EQ(zonder.getEigenGeld(), 0.0);
}

TEST(BerekeningSoort, UnknownKindHasNoFinancingObject)
{
    EXPECT_EQ(FinancieringVoorSoort(11), FinancieringSoortT::Geen);
    EXPECT_EQ(FinancieringVoorSoort(-1), FinancieringSoortT::Geen);
}

TEST_F(BerekeningTest, KindsWithoutFinancingObjectUseTheCurrentHome)
{
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    bouwHuidigeWoning(huidig.getHuidigeSituatie());
    HypotheekBerekeningItemDataT b;
    for (int soort : {5, 6, 8, 10}) {
        SCOPED_TRACE(soort);
        b.SoortScenario.setValue(soort);
        EXPECT_DOUBLE_EQ(b.getVOVWaardeNaVerbouwing(huidig), 400000.0);
        EXPECT_EQ(b.getSoortWoning(huidig), 1);
        EXPECT_DOUBLE_EQ(b.getMarktwaarde(huidig), 0.0);
        EXPECT_DOUBLE_EQ(b.getING_VPH2_LooptijdHypotheek(), -1);
    }
}

TEST_F(BerekeningTest, SecondMortgageOnUnencumberedHomeReadsTheSecondMortgageObject)
{
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    bouwHuidigeWoning(huidig.getHuidigeSituatie());
    HypotheekBerekeningItemDataT b;
    vulFinancieringen(b);
    b.SoortScenario.setValue(ssEersteHypotheekOnbelast);
    b.TweedeHypotheek.getTweedeHypotheek().VOVWaardeNaVerbouwing.setValue(410000.0);
    b.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.setValue(15000.0);
    EXPECT_FALSE(b.isBestaandeWoning());
    EXPECT_DOUBLE_EQ(b.getSchadeKoopsom(), 3001.0);
    EXPECT_DOUBLE_EQ(b.getVOVWaardeNaVerbouwing(huidig), 410000.0);
    EXPECT_DOUBLE_EQ(b.getMarktwaardeNaVerbouwing(huidig), 415000.0);
    EXPECT_EQ(b.getSoortWoning(huidig), 3);
    // The registration amount comes from the current home for this kind:
    // its four parts (100000 + 10000) plus its own registration.
    EXPECT_DOUBLE_EQ(b.getHypothecaireInschrijvingFT(huidig), 110000.0 + 20000.0);
    b.SoortScenario.setValue(ssTweedeHypotheek);
    EXPECT_DOUBLE_EQ(b.getHypothecaireInschrijvingFT(huidig), 3003.0);
}

TEST_F(BerekeningTest, ConversionSplitsTheCurrentMortgage)
{
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    HuidigeSituatieDataT &hs = huidig.getHuidigeSituatie();
    bouwHuidigeWoning(hs);
    HypotheekBerekeningItemDataT b;
    b.SoortScenario.setValue(ssOmzetten);
    const double eigen = b.getHypotheekbedrag();
    // Parts 1 and 3 are converted: 40000 + 4000; 2 and 4 are not: 60000 + 6000.
    EXPECT_DOUBLE_EQ(b.getHypotheekbedragInclOmzetting(hs), eigen + 44000.0);
    EXPECT_DOUBLE_EQ(b.getNietOmgezetBedrag(hs), 66000.0);
    EXPECT_DOUBLE_EQ(b.getHypotheekbedragInclBestaand(hs), eigen + 110000.0);
    EXPECT_DOUBLE_EQ(b.getHypotheekbedragInclOmzetting(hs) + b.getNietOmgezetBedrag(hs),
                     b.getHypotheekbedragInclBestaand(hs));
    EXPECT_DOUBLE_EQ(b.getBedragBox3InclOmzetting(huidig, false), b.OverruledBox3.getValue() + 4000.0);
    EXPECT_DOUBLE_EQ(b.getTotaalHypotheekbedrag(huidig, false), b.getHypotheekbedragInclOmzettingFT(huidig));
    // Another kind takes none of the current parts in.
    b.SoortScenario.setValue(ssVerhogen);
    EXPECT_DOUBLE_EQ(b.getNietOmgezetBedrag(hs), 0.0);
    EXPECT_DOUBLE_EQ(b.getHypotheekbedragInclBestaand(hs), b.getHypotheekbedrag());
    EXPECT_DOUBLE_EQ(b.getTotaalHypotheekbedrag(huidig, true), b.getHypotheekbedrag() + 110000.0);
}

TEST_F(BerekeningTest, MovingAlongCountsOnlyWhenTheFollowUpSaysSo)
{
    HuidigeSituatieDataT hs;
    bouwHuidigeWoning(hs);
    HypotheekBerekeningItemDataT b;
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    EXPECT_DOUBLE_EQ(b.getMeeverhuisBedrag(hs, true), 0.0);
    EXPECT_DOUBLE_EQ(b.getTotaleHypotheek(hs), b.getHypotheekbedrag());
    b.getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    // Parts 2 and 4 move along.
    EXPECT_DOUBLE_EQ(b.getMeeverhuisBedrag(hs, true), 60000.0);
    EXPECT_DOUBLE_EQ(b.getMeeverhuisBedrag(hs, false), 6000.0);
    EXPECT_DOUBLE_EQ(b.getTotaleHypotheek(hs), b.getHypotheekbedrag() + 66000.0);
}

// ---------------------------------------------------------------------------
// Box 3 and the tax override

TEST_F(BerekeningTest, NewCalculationReturnsTheOverruledBox3UnlessIgnored)
{
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    bouwHuidigeWoning(huidig.getHuidigeSituatie());
    HypotheekBerekeningItemDataT b;
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    BestaandeBouwDataT &bb = b.AankoopBestaandeBouw.getBestaandeBouw();
    bb.Koopsom.setValue(350000.0);
    bb.ExtraBedrag.setValue(20000.0);
    EXPECT_TRUE(b.BijzondereFiscaleSituatie.getValue());
    EXPECT_DOUBLE_EQ(b.getBedragBox3(huidig, false), 0.0);
    b.OverruledBox3.setValue(12345.0);
    EXPECT_DOUBLE_EQ(b.getBedragBox3(huidig, false), 12345.0);
    EXPECT_DOUBLE_EQ(b.getBedragBox3(huidig, true), bb.getBedragBox3(huidig));
    b.BijzondereFiscaleSituatie.setValue(false);
    EXPECT_DOUBLE_EQ(b.getBedragBox3(huidig, false), bb.getBedragBox3(huidig));
    b.SoortScenario.setValue(ssLosScenario);
    EXPECT_DOUBLE_EQ(b.getBedragBox3(huidig, false), 0.0);
}

// ---------------------------------------------------------------------------
// Start date

TEST(BerekeningIngangsdatum, EmptyDateIsTheFirstOfNextMonth)
{
    struct GevalT
    {
        QDate vandaag;
        QDate verwacht;
    };
    const GevalT gevallen[] = {
        {QDate(2025, 3, 15), QDate(2025, 4, 1)},
        {QDate(2025, 12, 20), QDate(2026, 1, 1)},
        {QDate(2024, 1, 31), QDate(2024, 2, 1)},
    };
    HypotheekBerekeningItemDataT b;
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.vandaag.toString(Qt::ISODate).toStdString());
        ScopedClockOverrideT klok(DateFromQDate(g.vandaag) + 0.5);
        EXPECT_EQ(QDateFromDate(b.getIngangsdatum()), g.verwacht);
    }
    b.Ingangsdatum.setValue(DateFromQDate(QDate(2025, 7, 14)));
    ScopedClockOverrideT klok(DateFromQDate(QDate(2025, 3, 15)));
    EXPECT_EQ(QDateFromDate(b.getIngangsdatum()), QDate(2025, 7, 14));
}

// ---------------------------------------------------------------------------
// Advice fee financing

TEST_F(BerekeningTest, AdviceFeeFinancingSplitsOverTheBoxes)
{
    struct GevalT
    {
        bool heleBedrag;
        double edrBedrag;
        double box1;
        double box3;
    };
    // Fixed fee 1500, advice-fee total 2500.
    const GevalT gevallen[] = {
        {false, 2000.0, 1500.0, 500.0},
        {false, 1200.0, 1200.0, 0.0},
        {false, 4000.0, 1500.0, 1000.0},
        {false, 1500.0, 1500.0, 0.0},
        {true, 0.0, 1500.0, 1000.0},
    };
    HypotheekBerekeningItemDataT b;
    AdviesVergoedingDataT &regel = b.Adviesvergoedingen.addNew();
    regel.VastBedragBox3.setValue(1500.0);
    regel.AantalUur.setValue(5.0);
    regel.Uurtarief.setValue(200.0);
    HypotheekBerekeningVervolgItemDataT &vervolg = b.getScenariosVervolg();
    vervolg.EDRBedrag.setValue(2000.0);
    EXPECT_DOUBLE_EQ(b.getEDRBedragBox1(), 0.0);
    EXPECT_DOUBLE_EQ(b.getEDRBedragBox3(), 0.0);
    vervolg.EDRfinanciering.setValue(true);
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.edrBedrag);
        vervolg.EDRHeleBedrag.setValue(g.heleBedrag);
        vervolg.EDRBedrag.setValue(g.edrBedrag);
        EXPECT_DOUBLE_EQ(b.getEDRBedragBox1(), g.box1);
        EXPECT_DOUBLE_EQ(b.getEDRBedragBox3(), g.box3);
    }
    // Without a financing object the box-3 EDR amount is the fee total.
    b.SoortScenario.setValue(ssLosProduct);
    EXPECT_DOUBLE_EQ(b.getEDRgefinancieerdBox3(), 2500.0);
}

// ---------------------------------------------------------------------------
// Lump sums and the starter loan

TEST_F(BerekeningTest, IncomeProtectionLumpSumsRoundHalfToEven)
{
    HypotheekBerekeningItemDataT b;
    AOVDataT &polis1 = b.WoonAOVKoopsomPolis1.getAOV();
    AOVDataT &polis2 = b.WoonAOVKoopsomPolis2.getAOV();
    polis1.Product.setValue(1);
    polis1.Koopsom.setValue(1000.25);
    polis2.Product.setValue(1);
    polis2.Koopsom.setValue(2000.0);
    polis2.KoopsomWW.setValue(0.25);
    EXPECT_DOUBLE_EQ(b.getAOVKoopsom(), 0.0);
    b.AOVKoopsomMeeFinancieren.setValue(true);
    EXPECT_DOUBLE_EQ(b.getAOVKoopsom(), 3000.0);
    // An empty product selection does not count, whatever its amounts.
    polis1.Product.setValue(0);
    EXPECT_DOUBLE_EQ(b.getAOVKoopsom(), 2000.0);
    polis2.KoopsomWW.setValue(0.5);
    EXPECT_DOUBLE_EQ(b.getAOVKoopsom(), 2000.0);
}

TEST_F(BerekeningTest, StarterLoanOnlyForPurchasesWithNHG)
{
    HypotheekBerekeningItemDataT b;
    HypotheekBerekeningVervolgItemDataT &vervolg = b.getScenariosVervolg();
    vervolg.StartersleningBedrag.setValue(30000.0);
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    b.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    EXPECT_DOUBLE_EQ(b.getStartersleningBedrag(), 0.0);
    vervolg.Starterslening.setValue(true);
    EXPECT_DOUBLE_EQ(b.getStartersleningBedrag(), 30000.0);
    b.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
    EXPECT_DOUBLE_EQ(b.getStartersleningBedrag(), 0.0);
    b.SoortScenario.setValue(ssTweedeHypotheek);
    b.TweedeHypotheek.getTweedeHypotheek().NHG.setValue(true);
    EXPECT_DOUBLE_EQ(b.getStartersleningBedrag(), 0.0);
}

TEST_F(BerekeningTest, StarterLoanCorrectionUsesTheProductValues)
{
    HypotheekBerekeningVervolgItemDataT vervolg;
    vervolg.StartersleningBedrag.setValue(30000.0);
    // Without product values: the NHG fee of 2026 (0.004) and 1.5 give
    // 30000 x (1 - 0.004 - 0.015) = 29430, never a negative correction.
    FinancieringWaardenT::setLookup([](int, double aDefault) { return aDefault; });
    EXPECT_DOUBLE_EQ(vervolg.getStartersleningCorrectie(), 29430.0);
    FinancieringWaardenT::setLookup([](int anId, double aDefault) {
        return anId == 196 ? 0.0 : anId == 395 ? 2.0 : aDefault;
    });
    EXPECT_DOUBLE_EQ(vervolg.getStartersleningCorrectie(), 29400.0);
    // 10125 x 0.98 = 9922.5: halves go to the even neighbour.
    vervolg.StartersleningBedrag.setValue(10125.0);
    EXPECT_DOUBLE_EQ(vervolg.getStartersleningCorrectie(), 9922.0);
}

// ---------------------------------------------------------------------------
// Values of the home

// The one market value and forced-sale value of the collateral every page,
// check, document and application reads, road by road.
TEST_F(BerekeningTest, OneValueOfTheCollateralOnEveryRoad)
{
    // A stand-in for the lender's rule that shows what it was given: the
    // property's price, the extra work (A) and the volume extra work (D).
    const ExecutiewaardeRegelT vorige = setStandaardExecutiewaardeRegel(
        [](bool, int, bool, double aMarktwaarde, double aBedragA, double, double, double, double, double aBedragD) {
            return aMarktwaarde + aBedragA + aBedragD;
        });
    struct RijT
    {
        const char *naam;
        int soort;
        std::function<void(HuidigeSituatieDataT &, HypotheekBerekeningItemDataT &)> vul;
        double marktwaarde;
        double executiewaarde;
    };
    const auto onderpandVan = [](HuidigeSituatieDataT &hs) -> OnderpandItemDataT & {
        return hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    };
    const RijT rijen[] = {
        {"existing purchase: the property's value, not the renovation", ssAankoopBestaandeBouw,
         [&](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             onderpandVan(hs).Executiewaarde.setValue(270000.0);
             b.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(25000.0);
         },
         300000.0, 270000.0},
        {"new build: price plus extra work", ssAankoopNieuwbouw,
         [&](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             onderpandVan(hs).VVW.setValue(340000.0);
             b.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(340000.0);
             b.AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(12000.0);
         },
         352000.0, 352000.0},
        {"new build with volume extra work", ssAankoopNieuwbouw,
         [&](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             onderpandVan(hs).VVW.setValue(340000.0);
             b.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(340000.0);
             b.AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(12000.0);
             b.AankoopNieuwbouw.getNieuwbouw().VolumeMeerwerk.setValue(8000.0);
         },
         360000.0, 360000.0},
        {"new build valued: the report's forced-sale value", ssAankoopNieuwbouw,
         [&](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             onderpandVan(hs).VVW.setValue(340000.0);
             onderpandVan(hs).TaxatieRapportAanwezig.setValue(true);
             onderpandVan(hs).ExecutiewaardeTaxatie.setValue(330000.0);
             b.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(340000.0);
             b.AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(12000.0);
         },
         352000.0, 330000.0},
        {"refinancing: the home lived in", ssOversluiten,
         [](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &) {
             hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop.Executiewaarde.setValue(360000.0);
         },
         400000.0, 360000.0},
        {"increase: the home lived in", ssVerhogen,
         [](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &) {
             hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop.Executiewaarde.setValue(360000.0);
         },
         400000.0, 360000.0},
        {"existing purchase renovated: the value after it", ssAankoopBestaandeBouw,
         [&](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             onderpandVan(hs).Executiewaarde.setValue(270000.0);
             b.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(25000.0);
             b.AankoopBestaandeBouw.getBestaandeBouw().VOVWaardeNaVerbouwing.setValue(330000.0);
         },
         330000.0, 270000.0},
        {"increase for a renovation: the value after it", ssVerhogen,
         [](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop.Executiewaarde.setValue(360000.0);
             b.Verhogen.getVerhogen().Verbouwingsbedrag.setValue(40000.0);
             b.Verhogen.getVerhogen().VOVWaardeNaVerbouwing.setValue(440000.0);
         },
         440000.0, 360000.0},
        {"refinancing with a renovation: the value after it", ssOversluiten,
         [](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop.Executiewaarde.setValue(360000.0);
             b.Oversluiten.getOversluiten().Verbouwingsbedrag.setValue(30000.0);
             b.Oversluiten.getOversluiten().VOVWaardeNaVerbouwing.setValue(425000.0);
         },
         425000.0, 360000.0},
        {"second mortgage with a renovation: the value after it", ssTweedeHypotheek,
         [](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop.Executiewaarde.setValue(360000.0);
             b.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.setValue(20000.0);
             b.TweedeHypotheek.getTweedeHypotheek().VOVWaardeNaVerbouwing.setValue(415000.0);
         },
         415000.0, 360000.0},
        {"increase, renovation undone: the page's old value after it is stale", ssVerhogen,
         [](HuidigeSituatieDataT &hs, HypotheekBerekeningItemDataT &b) {
             hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop.Executiewaarde.setValue(360000.0);
             b.Verhogen.getVerhogen().VOVWaardeNaVerbouwing.setValue(440000.0);
         },
         400000.0, 360000.0},
        {"no financing object", ssLosScenario, [](HuidigeSituatieDataT &, HypotheekBerekeningItemDataT &) {}, 0.0,
         0.0},
    };
    for (const RijT &rij : rijen) {
        SCOPED_TRACE(rij.naam);
        HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
        bouwHuidigeWoning(huidig.getHuidigeSituatie());
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(rij.soort);
        rij.vul(huidig.getHuidigeSituatie(), b);
        EXPECT_DOUBLE_EQ(b.getMarktwaarde(huidig), rij.marktwaarde);
        EXPECT_DOUBLE_EQ(b.getExecutiewaardeOnderpand(huidig, 0), rij.executiewaarde);
    }
    setStandaardExecutiewaardeRegel(vorige);
}

TEST_F(BerekeningTest, ValuesOfTheHomePerKind)
{
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    HuidigeSituatieDataT &hs = huidig.getHuidigeSituatie();
    bouwHuidigeWoning(hs);
    HypotheekBerekeningItemDataT b;
    NieuwbouwDataT &nb = b.AankoopNieuwbouw.getNieuwbouw();
    nb.Aanneemsom.setValue(320000.0);
    nb.Meerwerk.setValue(10000.0);
    nb.VolumeMeerwerk.setValue(5000.0);
    nb.BedragAfkoopErfpacht.setValue(7000.0);
    BestaandeBouwDataT &bb = b.AankoopBestaandeBouw.getBestaandeBouw();
    bb.Verbouwingskosten.setValue(25000.0);
    bb.VOVWaardeNaVerbouwing.setValue(330000.0);
    bb.EWWaardeNaVerbouwing.setValue(290000.0);

    b.SoortScenario.setValue(ssAankoopNieuwbouw);
    // The price with both kinds of extra work; a ground-lease buy-off is no
    // part of the market value.
    EXPECT_DOUBLE_EQ(b.getMarktwaarde(huidig), 335000.0);
    // Ground lease counts only when the property is on ground lease.
    EXPECT_DOUBLE_EQ(b.getMarktwaardeNaVerbouwing(huidig), 335000.0);
    hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().Erfpacht.setValue(true);
    EXPECT_DOUBLE_EQ(b.getMarktwaardeNaVerbouwing(huidig), 342000.0);
    EXPECT_DOUBLE_EQ(b.getVOVWaardeNaVerbouwing(huidig), 320000.0);
    EXPECT_DOUBLE_EQ(b.getMeerwerkOfVerbouwing(), 15000.0);
    EXPECT_EQ(b.getSoortWoning(huidig), 2);
    EXPECT_DOUBLE_EQ(b.getWaardeWoning(hs), 300000.0);

    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    EXPECT_DOUBLE_EQ(b.getMarktwaarde(huidig), 330000.0); // after the renovation
    EXPECT_DOUBLE_EQ(b.getMarktwaardeNaVerbouwing(huidig), 325000.0);
    EXPECT_DOUBLE_EQ(b.getVOVWaardeNaVerbouwing(huidig), 330000.0);
    EXPECT_DOUBLE_EQ(b.ExecutiewaardeNaVerbouw(nullptr, 0), 290000.0);

    // The home of the property analysis, not the client's home.
    b.SoortScenario.setValue(ssVerhogen);
    EXPECT_DOUBLE_EQ(b.getWaardeWoning(hs), 275000.0);
    EXPECT_DOUBLE_EQ(b.getMarktwaarde(huidig), 400000.0);
    EXPECT_DOUBLE_EQ(b.ExecutiewaardeNaVerbouw(nullptr, 0), 0.0);
    b.SoortScenario.setValue(ssLosScenario);
    EXPECT_DOUBLE_EQ(b.ExecutiewaardeNaVerbouw(nullptr, 0), 0.0);
}

TEST_F(BerekeningTest, NewBuildForcedSaleValueNeedsTheCurrentSituation)
{
    HypotheekBerekeningItemDataT b;
    b.SoortScenario.setValue(ssAankoopNieuwbouw);
    const QByteArray voor = ModelXml::toDocument(b, QStringLiteral("Scenario"));
    try {
        b.ExecutiewaardeNaVerbouw(nullptr, 3);
        FAIL() << "no exception";
    } catch (const EBerekeningError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("De function ScenarioItemDataT.ExecutiewaardeNaVerbouw heeft bij "
                                              "nieuwbouw de huidige situatie nodig."));
    }
    EXPECT_EQ(ModelXml::toDocument(b, QStringLiteral("Scenario")), voor);

    // With the current situation the lender's rule computes it; the rule
    // receives the amounts of the new build.
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    NieuwbouwDataT &nb = b.AankoopNieuwbouw.getNieuwbouw();
    nb.Meerwerk.setValue(10000.0);
    nb.Renteverlies.setValue(3000.0);
    nb.VolumeMeerwerk.setValue(2000.0);
    int maatschappij = -1;
    double bedragA = -1, bedragB = -1, verbouwing = -1, bedragD = -1;
    const ExecutiewaardeRegelT regel = [&](bool, int aMaatschappij, bool, double, double a, double bb, double v,
                                          double, double, double d) {
        maatschappij = aMaatschappij;
        bedragA = a;
        bedragB = bb;
        verbouwing = v;
        bedragD = d;
        return 123456.0;
    };
    EXPECT_DOUBLE_EQ(b.ExecutiewaardeNaVerbouw(&huidig, 7, regel), 123456.0);
    EXPECT_EQ(maatschappij, 7);
    EXPECT_DOUBLE_EQ(bedragA + bedragB + verbouwing + bedragD, 15000.0);

    // Without a rule of its own the installed one counts; without either the
    // stored value.
    huidig.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem()
        .Executiewaarde.setValue(111.0);
    EXPECT_DOUBLE_EQ(b.ExecutiewaardeNaVerbouw(&huidig, 8), 111.0);
    ExecutiewaardeRegelT vorige = setStandaardExecutiewaardeRegel(regel);
    EXPECT_DOUBLE_EQ(b.ExecutiewaardeNaVerbouw(&huidig, 8), 123456.0);
    EXPECT_EQ(maatschappij, 8);
    setStandaardExecutiewaardeRegel(std::move(vorige));
    EXPECT_DOUBLE_EQ(b.ExecutiewaardeNaVerbouw(&huidig, 9), 111.0);

    // The collateral's forced-sale value a document reads takes the rule its
    // caller passes, so a document made without the program's rules still
    // values the new build instead of showing the hidden stored field.
    EXPECT_DOUBLE_EQ(b.getExecutiewaardeOnderpand(huidig, 10), 111.0);
    EXPECT_DOUBLE_EQ(b.getExecutiewaardeOnderpand(huidig, 10, regel), 123456.0);
    EXPECT_EQ(maatschappij, 10);
}

// ---------------------------------------------------------------------------
// Interest per year

TEST_F(BerekeningTest, YearlyInterestAddsMovingPartsAndTheNewLoanParts)
{
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    bouwHuidigeWoning(huidig.getHuidigeSituatie());
    HypotheekBerekeningItemDataT b;
    maakLeningdelen(b, {"A1", "", "B2", "", ""});
    LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
    delen.getItems(0).BedragBox1.setValue(100000.0);
    delen.getItems(0).Rente.setValue(4.0);
    delen.getItems(1).BedragBox1.setValue(999999.0); // empty slot: no arrangement
    delen.getItems(1).Rente.setValue(5.0);
    delen.getItems(2).BedragBox3.setValue(20000.0);
    delen.getItems(2).Rente.setValue(5.0);
    // Moving parts 2 and 4: 22000 x 2 % + 44000 x 4 %.
    const double meeverhuizend = 440.0 + 1760.0;
    const double nieuw = 4000.0 + 1000.0;
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    EXPECT_DOUBLE_EQ(b.getRentelastenPerJaar(huidig), meeverhuizend + nieuw);
    b.SoortScenario.setValue(ssVerhogen);
    EXPECT_DOUBLE_EQ(b.getRentelastenPerJaar(huidig),
                     huidig.getRenteHuidigeHypotheekClient() + meeverhuizend + nieuw);
    huidig.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop.HypothecairOnbelast.setValue(
        true);
    EXPECT_DOUBLE_EQ(b.getRentelastenPerJaar(huidig), huidig.getRenteHuidigeHypotheekClient() + nieuw);
}

// ---------------------------------------------------------------------------
// Loan-part position

TEST_F(BerekeningTest, LoanPartPositionCountsFilledSlotsOnly)
{
    HypotheekBerekeningItemDataT b;
    maakLeningdelen(b, {"A", "", "C", "", ""});
    LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
    EXPECT_EQ(b.getLeningdeelIndex(delen.getItems(0)), 0);
    EXPECT_EQ(b.getLeningdeelIndex(delen.getItems(1)), -1);
    EXPECT_EQ(b.getLeningdeelIndex(delen.getItems(2)), 2);
    EXPECT_FALSE(b.isLaatsteLeningdeel(delen.getItems(0)));
    EXPECT_TRUE(b.isLaatsteLeningdeel(delen.getItems(2)));
    EXPECT_FALSE(b.isLaatsteLeningdeel(delen.getItems(4)));
    LeningdeelDataT vreemd;
    vreemd.Arrangement.setValue("A");
    EXPECT_EQ(b.getLeningdeelIndex(vreemd), -1);

    // Residual debt goes to the last filled slot of a purchase.
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    EXPECT_FALSE(b.isRestschuldLeningdeel(delen.getItems(2)));
    b.AankoopBestaandeBouw.getBestaandeBouw().Restschuld.setValue(20000.0);
    b.AankoopBestaandeBouw.getBestaandeBouw().RestSchuldUitEigenVermogen.setValue(5000.0);
    EXPECT_TRUE(b.heeftRestschuld());
    EXPECT_DOUBLE_EQ(b.getTeFinancierenRestschuld(), 15000.0);
    EXPECT_TRUE(b.isRestschuldLeningdeel(delen.getItems(2)));
    EXPECT_FALSE(b.isRestschuldLeningdeel(delen.getItems(0)));
    b.AankoopBestaandeBouw.getBestaandeBouw().RestSchuldUitEigenVermogen.setValue(20000.0);
    EXPECT_FALSE(b.heeftRestschuld());
}

TEST_F(BerekeningTest, WithoutFilledSlotsSlotZeroIsTheLast)
{
    HypotheekBerekeningItemDataT b;
    maakLeningdelen(b, {"", "", "", "", ""});
    const LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
    EXPECT_TRUE(b.isLaatsteLeningdeel(delen.getItems(0)));
    EXPECT_EQ(b.getLeningdeelIndex(delen.getItems(0)), -1);
}

// ---------------------------------------------------------------------------
// Transient state

TEST(BerekeningKenmerken, FeaturesKeepTheirOrderAndTheText)
{
    HypotheekBerekeningItemDataT b;
    b.ProductKenmerken.setValue(QStringLiteral("38=1#41=1#"));
    EXPECT_EQ(b.getProductKenmerk(41), 1);
    EXPECT_EQ(b.getProductKenmerk(40), 0);
    EXPECT_TRUE(b.heeftProductKenmerk(38));
    EXPECT_FALSE(b.heeftProductKenmerk(40));
    b.setProductKenmerk(40, true);
    EXPECT_EQ(b.ProductKenmerken.getValue(), QStringLiteral("38=1#41=1#40=1#"));
    b.setProductKenmerk(38, 0);
    EXPECT_EQ(b.ProductKenmerken.getValue(), QStringLiteral("38=0#41=1#40=1#"));
    EXPECT_FALSE(b.heeftProductKenmerk(38));
}

TEST(BerekeningNieuw, DefaultsAndTransientState)
{
    HypotheekBerekeningItemDataT b;
    for (const DataBooleanFieldT *veld :
         {&b.SNSBoeteVrij, &b.SNSSpaarrekening, &b.SNSWoonlastenVerzekering, &b.SNSRegioBudgetGeenBoete,
          &b.SNSRegioBudgetPriverekening, &b.SNSRegioBudgetWoonlastenVerz, &b.BijzondereFiscaleSituatie})
        EXPECT_TRUE(veld->getValue());
    EXPECT_TRUE(b.Overbrugging.isNull());
    EXPECT_FALSE(b.getValidatieUitkomst());
    b.setValidatieUitkomst(true);
    EXPECT_TRUE(b.getValidatieUitkomst());
    EXPECT_FALSE(b.getResultaatRegel1Positief());
    EXPECT_FALSE(b.getResultaatRegel2Positief());

    // A copy carries the stored fields, not the validation outcome.
    HypotheekBerekeningItemDataT kopie;
    ModelXml::readDocument(kopie, ModelXml::toDocument(b, QStringLiteral("Scenario")));
    EXPECT_FALSE(kopie.getValidatieUitkomst());
}

// ---------------------------------------------------------------------------
// Difference report

TEST_F(BerekeningTest, OnlyTheListedFieldsMakeCalculationsDiffer)
{
    HypotheekBerekeningItemDataT a;
    HypotheekBerekeningItemDataT b;
    for (HypotheekBerekeningItemDataT *x : {&a, &b}) {
        x->SoortScenario.setValue(ssVerhogen);
        x->Verhogen.getVerhogen().Nettobedrag.setValue(50000.0);
    }
    EXPECT_FALSE(a.differs(b, nullptr));
    // Not compared: another kind's financing object, the follow-up object,
    // fields outside the list, bridging amounts while there is no bridging.
    b.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(1.0);
    b.getScenariosVervolg().EDRBedrag.setValue(5.0);
    b.RenteOpslag.setValue(0.5);
    b.OverbruggingBedrag.setValue(1000.0);
    EXPECT_FALSE(a.differs(b, nullptr));
    DataDiffListT lijst;
    EXPECT_FALSE(a.differs(b, &lijst));
    // Without a difference: no caption, only level entries and the headings
    // of the compared objects.
    ASSERT_FALSE(lijst.empty());
    EXPECT_EQ(lijst.front().kind, DataDiffT::Level);
    EXPECT_EQ(std::count_if(lijst.begin(), lijst.end(),
                            [](const DataDiffT &d) {
                                return d.kind != DataDiffT::Level && d.kind != DataDiffT::Heading;
                            }),
              0);
    EXPECT_TRUE(std::none_of(lijst.begin(), lijst.end(), [](const DataDiffT &d) {
        return d.caption == QStringLiteral("Hypotheek situatie");
    }));

    b.Verhogen.getVerhogen().Nettobedrag.setValue(60000.0);
    EXPECT_TRUE(a.differs(b, nullptr));
    lijst.clear();
    EXPECT_TRUE(a.differs(b, &lijst));
    ASSERT_GE(lijst.size(), 3u);
    EXPECT_EQ(lijst.front().caption, QStringLiteral("Hypotheek situatie"));
    EXPECT_EQ(lijst[1].kind, DataDiffT::Level);
    EXPECT_EQ(lijst.back().kind, DataDiffT::Level);

    // Bridging amounts count once both have bridging.
    b.Verhogen.getVerhogen().Nettobedrag.setValue(50000.0);
    a.Overbrugging.setValue(true);
    b.Overbrugging.setValue(true);
    EXPECT_TRUE(a.differs(b, nullptr));
    a.OverbruggingBedrag.setValue(1000.0);
    EXPECT_FALSE(a.differs(b, nullptr));
}

// ---------------------------------------------------------------------------
// Purity

TEST_F(BerekeningTest, DerivedGettersChangeNothing)
{
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    HuidigeSituatieDataT &hs = huidig.getHuidigeSituatie();
    bouwHuidigeWoning(hs);
    HypotheekBerekeningItemDataT b;
    vulFinancieringen(b);
    maakLeningdelen(b, {"A", "B", "", "", ""});
    b.getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    b.getScenariosVervolg().EDRfinanciering.setValue(true);
    b.getScenariosVervolg().EDRBedrag.setValue(900.0);
    b.Adviesvergoedingen.addNew().VastBedragBox3.setValue(750.0);
    b.AOVKoopsomMeeFinancieren.setValue(true);
    const QByteArray huidigVoor = ModelXml::toDocument(hs, QStringLiteral("HuidigeSituatie"));

    const auto leesAlles = [&] {
        std::vector<double> w;
        w.push_back(b.getHypotheekbedrag());
        w.push_back(b.getBedragBox3(huidig, false));
        w.push_back(b.getBedragBox3(huidig, true));
        w.push_back(b.getBedragBox3InclOmzetting(huidig, true));
        w.push_back(b.getHypothecaireInschrijving(hs));
        w.push_back(b.getAOVKoopsom());
        w.push_back(b.getStartersleningBedrag());
        w.push_back(b.getWaardeWoning(hs));
        w.push_back(b.getMarktwaarde(huidig));
        w.push_back(b.getMarktwaardeNaVerbouwing(huidig));
        w.push_back(b.getVOVWaardeNaVerbouwing(huidig));
        w.push_back(b.getSoortWoning(huidig));
        w.push_back(b.getNietOmgezetBedrag(hs));
        w.push_back(b.getMeeverhuisBedrag(hs, true));
        w.push_back(b.getTotaleHypotheek(hs));
        w.push_back(b.getHypotheekbedragInclOmzetting(hs));
        w.push_back(b.getHypotheekbedragInclBestaand(hs));
        w.push_back(b.getTotaalHypotheekbedrag(huidig, true));
        w.push_back(b.getRentelastenPerJaar(huidig));
        w.push_back(b.getEDRBedragBox1());
        w.push_back(b.getEDRBedragBox3());
        w.push_back(b.getEigenMiddelen());
        w.push_back(b.getEigenWoningReserve());
        w.push_back(b.getExtraBedrag());
        w.push_back(b.getTaxatiekosten());
        w.push_back(b.getNotariskostenLevering());
        w.push_back(b.getMeerwerkOfVerbouwing());
        w.push_back(b.getTeFinancierenRestschuld());
        w.push_back(b.getExtraGeleendVoorBeleggen());
        w.push_back(b.getEDRgefinancieerdBox3());
        w.push_back(b.getNHG());
        w.push_back(b.heeftKoopsubsidie());
        w.push_back(b.isKostenKoper());
        return w;
    };
    for (int soort = 0; soort <= 10; ++soort) {
        SCOPED_TRACE(soort);
        b.SoortScenario.setValue(soort);
        const int naSoort = b.getChangeCount();
        const QByteArray xml = ModelXml::toDocument(b, QStringLiteral("Scenario"));
        const auto eerste = leesAlles();
        EXPECT_EQ(leesAlles(), eerste);
        EXPECT_EQ(b.getChangeCount(), naSoort);
        EXPECT_EQ(ModelXml::toDocument(b, QStringLiteral("Scenario")), xml);
    }
    EXPECT_EQ(ModelXml::toDocument(hs, QStringLiteral("HuidigeSituatie")), huidigVoor);
}

// ---------------------------------------------------------------------------
// The construction's amounts

// A construction of one part lends the whole need through it, split over
// the boxes as the financing gives them, whatever its product; one without
// parts, or a calculation without a need, keeps the amounts as they are.
TEST_F(BerekeningTest, ASingleLoanPartFollowsTheNeedOtherConstructionsKeepTheirAmounts)
{
    const struct
    {
        const char *geval;
        int soort;
        std::initializer_list<const char *> delen;
        bool volgt;
    } gevallen[] = {
        {"one part", ssOmzetten, {"A", "", "", "", ""}, true},
        {"one guarantee part", ssOmzetten, {"GDSSSSP", "", "", "", ""}, true},
        {"one ING VPH2 part", ssOmzetten, {"INGVPH2BEL", "", "", "", ""}, true},
        {"no part chosen", ssOmzetten, {"", "", "", "", ""}, false},
        {"no need", ssLosScenario, {"A", "", "", "", ""}, false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.geval);
        HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
        bouwHuidigeWoning(huidig.getHuidigeSituatie());
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(g.soort);
        b.OverruledBox3.setValue(1500.0);
        maakLeningdelen(b, g.delen);
        LeningdeelDataT &eerste = b.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
        eerste.BedragBox1.setValue(1.0);
        eerste.BedragBox3.setValue(2.0);
        EXPECT_EQ(b.volgHypotheekbedragInLeningdeel(huidig), g.volgt);
        if (g.volgt) {
            // The converted parts 1 and 3 (44000, 4000 of it box 3) on top
            // of the calculation's own amount; box 3 the overruled 1500 and
            // the converted parts' 4000.
            EXPECT_DOUBLE_EQ(eerste.BedragBox3.getValue(), 5500.0);
            EXPECT_DOUBLE_EQ(eerste.getBedrag(), b.getHypotheekbedrag() + 44000.0);
            // Nothing changed since: nothing is written again.
            EXPECT_FALSE(b.volgHypotheekbedragInLeningdeel(huidig));
        } else {
            EXPECT_DOUBLE_EQ(eerste.BedragBox1.getValue(), 1.0);
            EXPECT_DOUBLE_EQ(eerste.BedragBox3.getValue(), 2.0);
        }
    }
}

// With more parts the last one takes what the others leave of the need, per
// box; the parts before it keep what the adviser gave them. A last part
// whose amount is its own (the ING VPH2 part), or others that hold more than
// the need in either box, leave every amount as it is: the construction's
// checks then say what to mend.
TEST_F(BerekeningTest, TheLastOfSeveralLoanPartsTakesWhatTheOthersLeaveOfTheNeed)
{
    // The need: the converted parts' 44000 on top of the calculation's own
    // amount, 5500 of it in box 3 (see the test above).
    const struct
    {
        const char *geval;
        int soort;
        std::initializer_list<const char *> delen;
        // box 1 and box 3 of the parts before the last
        std::vector<std::pair<double, double>> anderen;
        bool volgt;
    } gevallen[] = {
        {"two parts", ssOmzetten, {"A", "B", "", "", ""}, {{20000.0, 1000.0}}, true},
        {"three parts", ssOmzetten, {"A", "B", "C", "", ""}, {{10000.0, 0.0}, {5000.5, 500.0}}, true},
        {"a guarantee part first", ssOmzetten, {"GDSSSSP", "B", "", "", ""}, {{15000.0, 5500.0}}, true},
        {"the others take all of it", ssOmzetten, {"A", "B", "", "", ""}, {{0.0, 0.0}}, true},
        {"an ING VPH2 part last", ssOmzetten, {"A", "INGVPH2BEL", "", "", ""}, {{20000.0, 1000.0}}, false},
        {"box 1 of the others above the need", ssOmzetten, {"A", "B", "", "", ""}, {{1e7, 0.0}}, false},
        {"box 3 of the others above the need", ssOmzetten, {"A", "B", "", "", ""}, {{0.0, 6000.0}}, false},
        {"no need", ssLosScenario, {"A", "B", "", "", ""}, {{20000.0, 1000.0}}, false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.geval);
        HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
        bouwHuidigeWoning(huidig.getHuidigeSituatie());
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(g.soort);
        b.OverruledBox3.setValue(1500.0);
        maakLeningdelen(b, g.delen);
        LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
        double som1 = 0;
        double som3 = 0;
        for (size_t i = 0; i < g.anderen.size(); ++i) {
            delen.getItems(int(i)).BedragBox1.setValue(g.anderen[i].first);
            delen.getItems(int(i)).BedragBox3.setValue(g.anderen[i].second);
            som1 += g.anderen[i].first;
            som3 += g.anderen[i].second;
        }
        LeningdeelDataT &laatste = delen.getItems(int(g.anderen.size()));
        ASSERT_TRUE(b.isLaatsteLeningdeel(laatste));
        laatste.BedragBox1.setValue(7.0);
        laatste.BedragBox3.setValue(8.0);
        EXPECT_EQ(b.volgHypotheekbedragInLeningdeel(huidig), g.volgt);
        if (g.volgt) {
            const double box1 = b.getHypotheekbedrag() + 44000.0 - 5500.0 - som1;
            EXPECT_DOUBLE_EQ(laatste.BedragBox1.getValue(), RoundHalfEven(box1));
            EXPECT_DOUBLE_EQ(laatste.BedragBox3.getValue(), 5500.0 - som3);
            EXPECT_FALSE(b.volgHypotheekbedragInLeningdeel(huidig)) << "nothing changed since";
        } else {
            EXPECT_DOUBLE_EQ(laatste.BedragBox1.getValue(), 7.0);
            EXPECT_DOUBLE_EQ(laatste.BedragBox3.getValue(), 8.0);
        }
        for (size_t i = 0; i < g.anderen.size(); ++i) {
            EXPECT_DOUBLE_EQ(delen.getItems(int(i)).BedragBox1.getValue(), g.anderen[i].first) << "part " << i + 1;
            EXPECT_DOUBLE_EQ(delen.getItems(int(i)).BedragBox3.getValue(), g.anderen[i].second) << "part " << i + 1;
        }
    }
}

// The remainder the construction's last page offers a part is the same sum:
// the need less every other filled part, whatever the part's place; an
// empty slot counts for nothing.
TEST_F(BerekeningTest, ALoanPartsRemainderIsTheNeedLessTheOtherFilledParts)
{
    HuidigeSituatieFieldT huidig(QStringLiteral("HuidigeSituatie"));
    bouwHuidigeWoning(huidig.getHuidigeSituatie());
    HypotheekBerekeningItemDataT b;
    b.SoortScenario.setValue(ssOmzetten);
    b.OverruledBox3.setValue(1500.0);
    maakLeningdelen(b, {"A", "", "C", "", ""});
    LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
    delen.getItems(0).BedragBox1.setValue(30000.0);
    delen.getItems(0).BedragBox3.setValue(500.0);
    delen.getItems(1).BedragBox1.setValue(999999.0);
    delen.getItems(2).BedragBox1.setValue(12000.0);
    delen.getItems(2).BedragBox3.setValue(7000.0);
    const double box1 = b.getHypotheekbedrag() + 44000.0 - 5500.0;
    const LeningdeelRestantT eerste = b.getLeningdeelRestant(huidig, delen.getItems(0));
    EXPECT_DOUBLE_EQ(eerste.box1, RoundHalfEven(box1 - 12000.0));
    EXPECT_DOUBLE_EQ(eerste.box3, 5500.0 - 7000.0) << "negative when the others hold more";
    const LeningdeelRestantT derde = b.getLeningdeelRestant(huidig, delen.getItems(2));
    EXPECT_DOUBLE_EQ(derde.box1, RoundHalfEven(box1 - 30000.0));
    EXPECT_DOUBLE_EQ(derde.box3, 5000.0);
    EXPECT_TRUE(b.isRestantLeningdeel(delen.getItems(2)));
    EXPECT_FALSE(b.isRestantLeningdeel(delen.getItems(0)));
    delen.getItems(2).Arrangement.setValue(QStringLiteral("INGVPH2BEL"));
    EXPECT_FALSE(b.isRestantLeningdeel(delen.getItems(2))) << "the ING VPH2 part has its own amount";
}
