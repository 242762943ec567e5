// The handlers with a built-in tariff: their offers, checks, premiums and
// the SNS benefit.

#include "tests/analysis/incomeprotection/AOVTestSupport.h"

#include "analysis/incomeprotection/AOVTariefHandlers.h"
#include "analysis/incomeprotection/TAFAOVTarief.h"

#include <cmath>
#include <functional>
#include <memory>

using namespace aov_test;

namespace {

// A client of the age on today's date (15 March 2026).
TDateTime geborenOpLeeftijd(int aLeeftijd)
{
    return datum(1, 1, 2026 - aLeeftijd);
}

// The input of a calculation: a monthly amount, a contract of so many years,
// a waiting period and a cover form (1: disability and unemployment).
void zet(AOVHandlerT &aHandler, double aMaandbedrag, int aJaren, int anEigenRisico = 12,
         int aDekking = 1, int aLeeftijd = 40)
{
    aHandler.VerzekerdBedragAO = aMaandbedrag * 12.0;
    aHandler.ContractduurIndex = std::uint8_t(aJaren - 1);
    aHandler.EigenRisicoDuur = anEigenRisico;
    aHandler.Dekking = std::uint8_t(aDekking);
    aHandler.SetGeboortedatum(geborenOpLeeftijd(aLeeftijd));
}

// ---- Offers ----------------------------------------------------------------

struct AanbodGevalT
{
    const char *naam;
    std::function<std::unique_ptr<AOVHandlerT>()> maak;
    int product;
    int eigenRisicoDuren; // -1: no list
    int premieTermijnen;
    int eersteJaar, laatsteJaar; // contracts offered (years); 0: none
    bool beroepen;
    int minLeeftijd, maxLeeftijd;
    double minBedrag, maxBedrag;
    bool naContracteinde;
};

template <class H> std::function<std::unique_ptr<AOVHandlerT>()> maker()
{
    return [] { return std::make_unique<H>(); };
}

class AOVAanbodTest : public AOVTest, public ::testing::WithParamInterface<AanbodGevalT>
{
};

TEST_P(AOVAanbodTest, TheInsurersOffer)
{
    const AanbodGevalT &g = GetParam();
    const auto h = g.maak();
    EXPECT_EQ(h->getProduct(), g.product);
    if (g.eigenRisicoDuren < 0) {
        EXPECT_FALSE(h->EigenRisicoDuren.has_value());
    } else {
        EXPECT_EQ(h->EigenRisicoDuren.value_or(QStringList()).size(), g.eigenRisicoDuren);
    }
    EXPECT_EQ(h->PremieTermijnOpties, g.premieTermijnen);
    // 5 to 10 stands for the two contracts 5 and 10 years.
    std::uint32_t contracten = 0;
    if (g.eersteJaar == 5 && g.laatsteJaar == 10)
        contracten = (1u << 4) | (1u << 9);
    else
        for (int j = g.eersteJaar; g.eersteJaar > 0 && j <= g.laatsteJaar; ++j)
            contracten |= 1u << (j - 1);
    EXPECT_EQ(h->ContractduurOpties, contracten);
    EXPECT_EQ(h->DekkingOpties, g.eersteJaar > 0 ? 0b11 : 0);
    EXPECT_EQ(h->Beroepen, g.beroepen ? QStringList({QStringLiteral("Loondienst"),
                                                     QStringLiteral("Zelfstandige")})
                                      : QStringList());
    EXPECT_EQ(h->EindLeeftijden.has_value(), g.eersteJaar > 0);
    EXPECT_EQ(h->MinLeeftijd, g.minLeeftijd);
    EXPECT_EQ(h->MaxLeeftijd, g.maxLeeftijd);
    EXPECT_EQ(h->MinVerzekerdBedrag, g.minBedrag);
    EXPECT_EQ(h->MaxVerzekerdBedrag, g.maxBedrag);
    EXPECT_EQ(h->UitkeringNaContracteinde, g.naContracteinde);
}

INSTANTIATE_TEST_SUITE_P(
    Producten, AOVAanbodTest,
    ::testing::Values(
        AanbodGevalT{"ING", maker<INGAOVHandlerT>(), 19, 2, 0b10, 10, 10, true, 18, 59, 225, 2000, false},
        AanbodGevalT{"Nia", maker<NiaAOVHandlerT>(), 3, 2, 0b11, 5, 10, true, 17, 49, 25, 2000, false},
        AanbodGevalT{"DHP", maker<DHPAOVHandlerT>(), 4, 2, 0b11, 5, 10, true, 17, 49, 25, 2000, false},
        AanbodGevalT{"NAFD", maker<NAFDAOVHandlerT>(), 5, 2, 0b11, 5, 10, true, 17, 49, 25, 2000, false},
        AanbodGevalT{"TAF", maker<TAFAOVHandlerT>(), 6, 2, 0b11, 5, 30, true, 17, 49, 25, 2000, false},
        AanbodGevalT{"DLH", maker<DLHAOVHandlerT>(), 7, 2, 0b11, 5, 30, true, 17, 49, 25, 2000, false},
        AanbodGevalT{"SNS", maker<SNSAOVHandlerT>(), 9, 1, 0b11, 5, 10, true, 18, 54, 25, 2000, true},
        AanbodGevalT{"REAAL", maker<REAALAOVHandlerT>(), 10, 1, 0b11, 5, 10, true, 18, 54, 25, 2000, true},
        AanbodGevalT{"JHP", maker<JHPAOVHandlerT>(), 20, 2, 0b11, 5, 10, false, 17, 65, 1, 2250, false},
        AanbodGevalT{"VrijeInvoer", maker<KoopsomOverigAOVHandlerT>(), 8, -1, 0b11, 0, 0, false, 0, 0, 0, 0, false}),
    [](const ::testing::TestParamInfo<AanbodGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(AOVTest, PositionsOfYearsAndOccupations)
{
    NiaAOVHandlerT nia;
    TAFAOVHandlerT taf;
    REAALAOVHandlerT reaal;
    for (const AOVHandlerT *h : std::initializer_list<const AOVHandlerT *>{&nia, &taf, &reaal}) {
        EXPECT_EQ(h->GetKeuzePositie(10), 1);
        EXPECT_EQ(h->GetKeuzePositie(15), 2);
        EXPECT_EQ(h->GetKeuzePositie(20), 3);
        EXPECT_EQ(h->GetKeuzePositie(5), 0);
        EXPECT_EQ(h->GetBeroepIndex(QStringLiteral("Zelfstandige")), 1);
        EXPECT_EQ(h->GetBeroepIndex(QStringLiteral("Loondienst")), 0);
        EXPECT_EQ(h->GetBeroepIndex(QStringLiteral("Piloot")), 0);
    }
    KoopsomOverigAOVHandlerT vrij;
    EXPECT_EQ(vrij.GetKeuzePositie(10), 0);
    EXPECT_EQ(vrij.GetBeroepIndex(QStringLiteral("Zelfstandige")), 0);
}

// ---- Checks ----------------------------------------------------------------

TEST_F(AOVTest, NiaAgeAtTheContractReplacesTheAmountText)
{
    NiaAOVHandlerT nia;
    zet(nia, 2001.0, 10, 12, 1, 56);
    KoopsomT k = koopsom(nia);
    EXPECT_EQ(k.fout, AOVMelding::maximaleLeeftijdBijLooptijd(10, 55));
    // The amounts are left as they were.
    EXPECT_EQ(k.ao, -1.0);

    zet(nia, 2001.0, 10, 12, 1, 55);
    EXPECT_EQ(koopsom(nia).fout, AOVMelding::maximaalBedrag(2000.0));
    zet(nia, 1000.0, 5, 12, 1, 60);
    EXPECT_EQ(koopsom(nia).fout, AOVMelding::maximaleLeeftijdBijLooptijd(5, 59));
    zet(nia, 1000.0, 5, 12, 1, 59);
    EXPECT_EQ(koopsom(nia).fout, QString());
}

TEST_F(AOVTest, NiaMonthlyPremiumAsksWholeMultiplesOf25AYear)
{
    NiaAOVHandlerT nia;
    zet(nia, 510.0, 10);
    EXPECT_EQ(premie(nia).fout,
              QStringLiteral("Hypotheek-AOV: Verzekerd bedrag moet afgerond worden per € 25,-."));
    zet(nia, 500.0, 10);
    const KoopsomT p = premie(nia);
    EXPECT_EQ(p.fout, QString());
    EXPECT_DOUBLE_EQ(p.ao, 500.0 * 0.055);
    EXPECT_DOUBLE_EQ(p.ww, 500.0 * 0.0638);
    EXPECT_EQ(p.derde, 0.0);
    zet(nia, 2025.0, 10);
    EXPECT_EQ(premie(nia).fout, AOVMelding::maximaalBedrag(2000.0));
}

TEST_F(AOVTest, SNSAndJHPAgeLimits)
{
    SNSAOVHandlerT sns;
    zet(sns, 1000.0, 10, 12, 1, 55);
    EXPECT_EQ(koopsom(sns).fout, AOVMelding::maximaleLeeftijdBijLooptijd(10, 54));
    zet(sns, 1000.0, 10, 12, 1, 54);
    EXPECT_EQ(koopsom(sns).fout, QString());
    zet(sns, 510.0, 10);
    EXPECT_EQ(premie(sns).fout, AOVMelding::afrondenPer25());

    JHPAOVHandlerT jhp;
    zet(jhp, 1000.0, 10, 12, 1, 55);
    EXPECT_EQ(koopsom(jhp).fout, AOVMelding::maximaleLeeftijdBijLooptijd(10, 54));
    EXPECT_EQ(premie(jhp).fout, AOVMelding::maximaleLeeftijdBijLooptijd(10, 54));
    zet(jhp, 1000.0, 5, 12, 1, 60);
    EXPECT_EQ(koopsom(jhp).fout, AOVMelding::maximaleLeeftijdBijLooptijd(5, 59));
    zet(jhp, 2300.0, 5);
    EXPECT_EQ(koopsom(jhp).fout, AOVMelding::maximaalBedrag(2250.0));
    zet(jhp, 510.0, 5, 12, 1, 60); // the 25 rule comes first
    EXPECT_EQ(koopsom(jhp).fout, AOVMelding::afrondenPer25());
}

// ---- Single and monthly premiums -------------------------------------------

struct FactorGevalT
{
    const char *naam;
    std::function<std::unique_ptr<AOVHandlerT>()> maak;
    int jaren;
    int eigenRisico;
    bool extraKorting;
    double ao, ww; // single premiums of 1,000 a month
    double pao, pww; // monthly premiums of 1,000 a month
};

class AOVFactorTest : public AOVTest, public ::testing::WithParamInterface<FactorGevalT>
{
};

TEST_P(AOVFactorTest, PremiumsOfAThousandAMonth)
{
    const FactorGevalT &g = GetParam();
    const auto h = g.maak();
    zet(*h, 1000.0, g.jaren, g.eigenRisico);
    h->ExtraKorting = g.extraKorting;
    const KoopsomT k = koopsom(*h);
    EXPECT_EQ(k.fout, QString());
    EXPECT_EQ(k.ao, g.ao);
    EXPECT_EQ(k.ww, g.ww);
    EXPECT_EQ(k.derde, 0.0);
    const KoopsomT p = premie(*h);
    EXPECT_EQ(p.fout, QString());
    EXPECT_NEAR(p.ao, g.pao, 1e-9);
    EXPECT_NEAR(p.ww, g.pww, 1e-9);
    EXPECT_EQ(p.derde, 0.0);

    // Disability alone: no unemployment part.
    h->Dekking = 0;
    EXPECT_EQ(koopsom(*h).ww, 0.0);
    EXPECT_EQ(premie(*h).ww, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Tarieven, AOVFactorTest,
    ::testing::Values(
        FactorGevalT{"NiaT10Er12", maker<NiaAOVHandlerT>(), 10, 12, false, 3960, 2770, 55, 63.8},
        FactorGevalT{"NiaT10Er1", maker<NiaAOVHandlerT>(), 10, 1, false, 4890, 3290, 68.2, 64.9},
        FactorGevalT{"NiaT5Er12", maker<NiaAOVHandlerT>(), 5, 12, false, 2180, 1390, 55, 63.8},
        FactorGevalT{"NiaT5Er1", maker<NiaAOVHandlerT>(), 5, 1, false, 2710, 1780, 68.2, 64.9},
        FactorGevalT{"NiaKortingT10Er12", maker<NiaAOVHandlerT>(), 10, 12, true, 2700, 1890, 39.8, 41.2},
        FactorGevalT{"NiaKortingT5Er1", maker<NiaAOVHandlerT>(), 5, 1, true, 1850, 1210, 46.5, 51.5},
        FactorGevalT{"DHPT10Er12", maker<DHPAOVHandlerT>(), 10, 12, false, 4080, 2760, 39.8, 41.2},
        FactorGevalT{"NAFDT5Er1", maker<NAFDAOVHandlerT>(), 5, 1, false, 2700, 1560, 46.5, 51.5},
        FactorGevalT{"DHPKortingGeldtNiet", maker<DHPAOVHandlerT>(), 10, 1, true, 5040, 2880, 46.5, 51.5},
        FactorGevalT{"JHPT10Er12", maker<JHPAOVHandlerT>(), 10, 12, false, 2040, 2341, 18.1, 21.4},
        FactorGevalT{"JHPT5Er1", maker<JHPAOVHandlerT>(), 5, 1, false, 1140, 900, 23.1, 21.4},
        // 10 + 1,893.33; 1,000 x (2.96242 - 1.89333); 0.5 + 22.42; 1,000 x 0.01455.
        FactorGevalT{"SNST10", maker<SNSAOVHandlerT>(), 10, 12, false, 1903, 1069, 22.92, 14.55},
        FactorGevalT{"REAALT5", maker<REAALAOVHandlerT>(), 5, 12, false, 1026, 588, 22.92, 14.55},
        // TAF: 5 years, waiting period 12, no options: M x 2.27 and M x (4.14 - 2.27).
        FactorGevalT{"TAFT5Er12", maker<TAFAOVHandlerT>(), 5, 12, false, 2270, 1870, 39.1, 32.3},
        FactorGevalT{"DLHT10Er1", maker<DLHAOVHandlerT>(), 10, 1, false, 6110, 3430, 52.4, 29.5}),
    [](const ::testing::TestParamInfo<FactorGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(AOVTest, SNSTariffBeforeTheSixteenthOfNovember2009)
{
    SNSAOVHandlerT sns;
    zet(sns, 1000.0, 10, 12, 1, 40);
    {
        ScopedClockOverrideT klok(datum(15, 11, 2009));
        const KoopsomT k = koopsom(sns);
        EXPECT_EQ(k.ao, 10.0 + 3124.0);
        EXPECT_EQ(k.ww, 1764.0);
        const KoopsomT p = premie(sns);
        EXPECT_NEAR(p.ao, 0.5 + 37.0, 1e-9);
        EXPECT_NEAR(p.ww, 24.0, 1e-9);
    }
    ScopedClockOverrideT klok(datum(16, 11, 2009));
    EXPECT_EQ(koopsom(sns).ao, 1903.0);
}

TEST_F(AOVTest, INGOnTheYearlyAmount)
{
    INGAOVHandlerT ing;
    zet(ing, 1000.0, 10, 12, 1);
    const KoopsomT k = koopsom(ing);
    EXPECT_EQ(k.fout, QString());
    EXPECT_NEAR(k.ao, 1449.0, 1e-9); // 12,000 x 10 x 0.0102 + 225
    EXPECT_NEAR(k.ww, 1296.0, 1e-9);
    EXPECT_EQ(k.derde, 0.0);
    const KoopsomT p = premie(ing);
    EXPECT_EQ(p.fout, QString());
    EXPECT_NEAR(p.ao, 12.075, 1e-9);
    EXPECT_NEAR(p.ww, 10.8, 1e-9);
    ing.EigenRisicoDuur = 1;
    EXPECT_NEAR(koopsom(ing).ao, 4941.0, 1e-9); // 12,000 x 10 x 0.0393 + 225
}

TEST_F(AOVTest, INGChecksInOrderAndItsMonthlyPremiumPassesTheTextOn)
{
    INGAOVHandlerT ing;
    const struct
    {
        double maand;
        int leeftijd;
        QString fout;
    } gevallen[] = {
        {200.0, 40, AOVMelding::minimaalBedrag(225.0)},
        {2100.0, 10, AOVMelding::maximaalBedrag(2000.0)},
        {1000.0, 17, AOVMelding::minimaleLeeftijd(18)},
        {1000.0, 60, AOVMelding::maximaleLeeftijd(59)},
        {1000.0, 59, QString()},
    };
    for (const auto &g : gevallen) {
        zet(ing, g.maand, 10, 12, 1, g.leeftijd);
        EXPECT_EQ(koopsom(ing).fout, g.fout) << g.maand << " " << g.leeftijd;
        const KoopsomT p = premie(ing);
        EXPECT_EQ(p.fout, g.fout);
        if (!g.fout.isEmpty()) {
            EXPECT_EQ(p.ao + p.ww + p.derde, 0.0);
        }
    }
}

TEST_F(AOVTest, FreeEntryRoundsWhatTheAdviserTyped)
{
    KoopsomOverigAOVHandlerT vrij;
    double ao = 1234.5, ww = 1235.5, derde = 99.49;
    QString fout = QStringLiteral("oud");
    vrij.BerekenKoopsom(ao, ww, derde, fout);
    EXPECT_EQ(ao, 1234.0);
    EXPECT_EQ(ww, 1236.0);
    EXPECT_EQ(derde, 99.0);
    EXPECT_EQ(fout, QString());
}

// ---- TAF -------------------------------------------------------------------

TEST(TAFAOVTarief, TheShippedFileHoldsEveryTableWithItsKnownValues)
{
    const TAFAOVTariefT &t = TAFAOVTariefT::programma();
    EXPECT_EQ(t.fouten(), QString());
    struct
    {
        bool totaal, verlengd, passend, er12;
        int jaren;
        double waarde;
    } const bekend[] = {
        {false, false, false, true, 5, 2.27},   {false, false, false, true, 10, 4.38},
        {false, false, false, true, 30, 11.52}, {true, false, false, true, 5, 4.14},
        {true, false, false, true, 10, 8},      {true, false, false, true, 30, 20.88},
        {false, true, false, true, 10, 8.29},   {false, true, false, true, 30, 28.22},
        {false, false, true, true, 5, 3.03},    {false, false, true, true, 30, 15.37},
        {false, true, true, true, 10, 11.06},   {false, true, true, true, 30, 37.69},
        {false, false, false, false, 5, 3.1},   {false, false, false, false, 30, 16.74},
        {true, false, false, false, 10, 9.54},  {true, false, false, false, 30, 25.92},
    };
    for (const auto &b : bekend)
        EXPECT_EQ(t.factor(b.totaal, b.verlengd, b.passend, b.er12, b.jaren), double(float(b.waarde)))
            << TAFAOVTariefT::sectie(b.totaal, b.verlengd, b.passend).toStdString() << " " << b.jaren;
    // Every table: two rows of 26 contract years.
    for (const bool totaal : {false, true})
        for (const bool verlengd : {false, true})
            for (const bool passend : {false, true})
                for (const bool er12 : {false, true}) {
                    EXPECT_TRUE(t.factor(totaal, verlengd, passend, er12, 5));
                    EXPECT_TRUE(t.factor(totaal, verlengd, passend, er12, 30));
                    EXPECT_FALSE(t.factor(totaal, verlengd, passend, er12, 4));
                    EXPECT_FALSE(t.factor(totaal, verlengd, passend, er12, 31));
                }
}

TEST(TAFAOVTarief, AnIncompleteTableIsNamedAndHasNoFactors)
{
    const TAFAOVTariefT t =
        TAFAOVTariefT::lees(QStringLiteral("[ao-zonder]\nleeftijden=0-1\nlooptijden=5-6\n0=1 2\n"));
    EXPECT_TRUE(t.fouten().contains(QStringLiteral("ao-zonder")));
    EXPECT_FALSE(t.factor(false, false, false, true, 5));
}

TEST_F(AOVTest, TAFWithOptionsAndAContractTheTariffLacks)
{
    TAFAOVHandlerT taf;
    zet(taf, 1000.0, 10, 12, 1);
    taf.VerlengdeUitkering = true;
    taf.ExtraPassendeArbeid = true;
    KoopsomT k = koopsom(taf);
    EXPECT_EQ(k.ao, std::round(1000.0 * double(11.06f)));
    // The survivors' cover has no unemployment part.
    taf.Dekking = 6;
    EXPECT_EQ(koopsom(taf).ww, 0.0);
    EXPECT_EQ(premie(taf).ww, 0.0);
    taf.Dekking = 1;
    // Extended duration, waiting period 12, extra suitable work: 0.0986 and 0.132.
    const KoopsomT p = premie(taf);
    EXPECT_NEAR(p.ao, 98.6, 1e-9);
    EXPECT_NEAR(p.ww, 1000.0 * (0.132 - 0.0986), 1e-9);

    zet(taf, 1000.0, 4, 12, 1);
    k = koopsom(taf);
    EXPECT_EQ(k.fout, QStringLiteral("Hypotheek-AOV: Het tarief kent geen looptijd van 4 jaar."));
    EXPECT_EQ(k.ao, -1.0);
}

// ---- The SNS benefit -------------------------------------------------------

TEST_F(AOVTest, SNSBenefitByTheDegreeOfDisability)
{
    SNSAOVHandlerT sns;
    sns.VerzekerdBedragAO = 12000.0;
    sns.SetGeboortedatum(datum(1, 6, 1986));
    sns.Ingangsdatum = datum(1, 1, 2026);
    sns.ContractduurIndex = 4; // not capped by the contract
    const TDateTime start = datum(1, 3, 2028);
    const struct
    {
        double ao;
        int maand; // months after the start
        double verwacht;
    } gevallen[] = {
        {30.0, 0, 0.0},    {40.0, 0, 500.0},   {40.0, 11, 500.0},  {40.0, 12, 0.0},
        {45.0, 12, 1000.0}, {50.0, 59, 1000.0}, {50.0, 60, 0.0},    {100.0, 36, 1000.0},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(sns.GetUitkeringAO(0, g.ao, AddMonths(g.maand, start), start), g.verwacht)
            << g.ao << "% maand " << g.maand;
    EXPECT_EQ(sns.GetUitkeringAO(1, 100.0, start, start), 0.0);

    // Both insured: 70/30 by distribution key 1, else half each.
    sns.Verzekerden = 2;
    sns.SetGeboortedatumPartner(datum(1, 3, 1988));
    sns.VerdeelSleutel = 1;
    EXPECT_DOUBLE_EQ(sns.GetUitkeringAO(0, 100.0, start, start), 700.0);
    EXPECT_DOUBLE_EQ(sns.GetUitkeringAO(1, 100.0, start, start), 300.0);
    sns.VerdeelSleutel = 2;
    EXPECT_DOUBLE_EQ(sns.GetUitkeringAO(1, 40.0, start, start), 250.0);
}

TEST_F(AOVTest, SNSBenefitEndsAtTheStatePensionDateOfThePersonAsked)
{
    SNSAOVHandlerT sns;
    sns.VerzekerdBedragAO = 12000.0;
    sns.Verzekerden = 2;
    sns.SetGeboortedatum(datum(1, 6, 1986));
    sns.SetGeboortedatumPartner(datum(1, 3, 1988));
    const TDateTime aowClient = aowDatum(datum(1, 6, 1986));
    const TDateTime start = AddMonths(-12, aowClient);
    EXPECT_EQ(sns.GetUitkeringAO(0, 100.0, aowClient, start), 0.0);
    EXPECT_DOUBLE_EQ(sns.GetUitkeringAO(1, 100.0, aowClient, start), 500.0);
}

} // namespace
