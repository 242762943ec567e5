// The handler contract: defaults, the base benefits, the contract in
// months and the shared acceptance texts. The free-entry handler keeps the
// base benefits, so it stands for the base here.

#include "tests/analysis/incomeprotection/AOVTestSupport.h"

#include "analysis/incomeprotection/AOVTariefHandlers.h"

using namespace aov_test;

namespace {

const TDateTime kClientGeboren = datum(1, 6, 1986);
const TDateTime kPartnerGeboren = datum(1, 3, 1988);

// 1,000 a month (disability) and 500 (unemployment), a 10-year contract
// from 1 January 2026 and a benefit of 12 months.
class AOVHandlerTest : public AOVTest
{
protected:
    AOVHandlerTest()
    {
        h.VerzekerdBedragAO = 12000.0;
        h.VerzekerdBedragWW = 6000.0;
        h.VerzekerdKapitaalDerde = 25000.0;
        h.Ingangsdatum = datum(1, 1, 2026);
        h.ContractduurIndex = 9;
        h.ContractduurIndexWW = 9;
        h.ContractduurIndexDerde = 9;
        h.UitkeringsduurAO = 12;
        h.UitkeringsduurWW = 12;
        h.SetGeboortedatum(kClientGeboren);
        h.SetGeboortedatumPartner(kPartnerGeboren);
    }

    KoopsomOverigAOVHandlerT h;
};

TEST_F(AOVHandlerTest, DefaultsOfTheContract)
{
    const KoopsomOverigAOVHandlerT nieuw;
    EXPECT_TRUE(nieuw.Beroepen.isEmpty());
    EXPECT_EQ(nieuw.PremieTermijnOpties, 0b11); // single and monthly
    EXPECT_FALSE(nieuw.VolledigeUitkering);
    EXPECT_FALSE(nieuw.AOdekking15_35);
    EXPECT_FALSE(nieuw.EngineGeladen);
    EXPECT_FALSE(nieuw.UitkeringNaContracteinde);
    EXPECT_EQ(nieuw.Geboortedatum, 0.0);
    EXPECT_EQ(nieuw.VerzekerdBedragAO, 0.0);
    EXPECT_EQ(nieuw.GetKeuzePositie(10), 0);
    EXPECT_EQ(nieuw.GetProductNaam(), QStringLiteral("Vrije invoer AOV verzekering"));

    // The base periodic premium: three zeros, the text as it was.
    KoopsomOverigAOVHandlerT handler;
    const KoopsomT p = premie(handler);
    EXPECT_EQ(p.ao, 0.0);
    EXPECT_EQ(p.ww, 0.0);
    EXPECT_EQ(p.derde, 0.0);
    EXPECT_EQ(p.fout, QStringLiteral("ongewijzigd"));
    double a = 1.0, b = 1.0, c = 1.0;
    QString fout = QStringLiteral("x");
    handler.BerekenPremieAanvullend(a, b, c, fout);
    EXPECT_EQ(a + b + c, 0.0);
    EXPECT_EQ(fout, QStringLiteral("x"));
}

struct UitkeringGevalT
{
    const char *naam;
    int verzekerden;
    int persoon;
    TDateTime datum;
    double verwacht; // per month
};

class AOVUitkeringTest : public AOVHandlerTest,
                         public ::testing::WithParamInterface<UitkeringGevalT>
{
};

// Benefit start 1 March 2028, 12 months.
TEST_P(AOVUitkeringTest, DisabilityBenefitOfTheBase)
{
    const UitkeringGevalT &g = GetParam();
    h.Verzekerden = std::uint8_t(g.verzekerden);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(g.persoon, 80.0, g.datum, datum(1, 3, 2028)), g.verwacht);
    // Unemployment follows the same rules with its own amount.
    EXPECT_DOUBLE_EQ(h.GetUitkeringWW(g.persoon, 0.0, g.datum, datum(1, 3, 2028)),
                     g.verwacht / 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, AOVUitkeringTest,
    ::testing::Values(UitkeringGevalT{"ClientVerzekerdPartnerGevraagd", 0, 1, datum(1, 6, 2028), 0.0},
                      UitkeringGevalT{"ClientVerzekerdClientGevraagd", 0, 0, datum(1, 6, 2028), 1000.0},
                      UitkeringGevalT{"PartnerVerzekerdClientGevraagd", 1, 0, datum(1, 6, 2028), 0.0},
                      UitkeringGevalT{"BeidenClient", 2, 0, datum(1, 6, 2028), 1000.0},
                      UitkeringGevalT{"BeidenPartner", 2, 1, datum(1, 6, 2028), 1000.0},
                      UitkeringGevalT{"LaatsteDagVanDeUitkering", 0, 0, datum(28, 2, 2029), 1000.0},
                      UitkeringGevalT{"NaDeUitkeringsduur", 0, 0, datum(1, 3, 2029), 0.0}),
    [](const ::testing::TestParamInfo<UitkeringGevalT> &anInfo) {
        return std::string(anInfo.param.naam);
    });

TEST_F(AOVHandlerTest, AnEarlierContractEndWinsUnlessTheBenefitMayOutlastIt)
{
    // Five years from 1 January 2024: the contract ends 1 January 2029,
    // before the benefit's 1 March 2029.
    h.Ingangsdatum = datum(1, 1, 2024);
    h.ContractduurIndex = 4;
    const TDateTime start = datum(1, 3, 2028);
    EXPECT_EQ(h.GetUitkeringAO(0, 100.0, datum(31, 12, 2028), start), 1000.0);
    EXPECT_EQ(h.GetUitkeringAO(0, 100.0, datum(1, 1, 2029), start), 0.0);
    h.UitkeringNaContracteinde = true;
    EXPECT_EQ(h.GetUitkeringAO(0, 100.0, datum(1, 1, 2029), start), 1000.0);
    EXPECT_EQ(h.GetUitkeringAO(0, 100.0, datum(1, 3, 2029), start), 0.0);
}

TEST_F(AOVHandlerTest, EachInsuredPersonUntilTheirOwnStatePensionDate)
{
    h.UitkeringsduurAO = 600;
    h.ContractduurIndex = 29;
    h.Ingangsdatum = datum(1, 1, 2030);
    h.Verzekerden = 2;
    const TDateTime start = datum(1, 1, 2030);
    const TDateTime aowClient = aowDatum(kClientGeboren);
    const TDateTime aowPartner = aowDatum(kPartnerGeboren);
    ASSERT_LT(aowClient, aowPartner);
    EXPECT_EQ(h.GetUitkeringAO(0, 100.0, aowClient - 1.0, start), 1000.0);
    EXPECT_EQ(h.GetUitkeringAO(0, 100.0, aowClient, start), 0.0);
    // The partner is younger: paid past the client's date, up to her own.
    EXPECT_EQ(h.GetUitkeringAO(1, 100.0, aowClient, start), 1000.0);
    EXPECT_EQ(h.GetUitkeringAO(1, 100.0, aowPartner - 1.0, start), 1000.0);
    EXPECT_EQ(h.GetUitkeringAO(1, 100.0, aowPartner, start), 0.0);

    // Only the partner insured: she is the first person, her date counts.
    h.Verzekerden = 1;
    h.SetGeboortedatum(kPartnerGeboren);
    h.SetGeboortedatumPartner(0.0);
    EXPECT_EQ(h.GetUitkeringAO(1, 100.0, aowClient, start), 1000.0);
    EXPECT_EQ(h.GetUitkeringAO(1, 100.0, aowPartner, start), 0.0);
}

TEST_F(AOVHandlerTest, TheThirdCoverPaysTheOtherPersonItsCapital)
{
    const TDateTime start = datum(1, 3, 2028);
    h.Verzekerden = 0;
    EXPECT_EQ(h.GetUitkeringDerdeDekking(1, 0.0, datum(1, 6, 2028), start), 25000.0);
    EXPECT_EQ(h.GetUitkeringDerdeDekking(0, 0.0, datum(1, 6, 2028), start), 0.0);
    EXPECT_EQ(h.GetUitkeringDerdeDekking(1, 0.0, datum(1, 3, 2029), start), 0.0);
    h.Verzekerden = 2;
    EXPECT_EQ(h.GetUitkeringDerdeDekking(0, 0.0, datum(1, 6, 2028), start), 25000.0);
    EXPECT_EQ(h.GetUitkeringDerdeDekking(1, 0.0, datum(1, 6, 2028), start), 25000.0);
    // Its own contract: two years from 1 January 2026.
    h.ContractduurIndexDerde = 1;
    EXPECT_EQ(h.GetUitkeringDerdeDekking(1, 0.0, datum(1, 1, 2028), start), 0.0);
}

TEST_F(AOVHandlerTest, ContractInMonthsFromFiveToThirtyYears)
{
    const std::pair<int, int> gevallen[] = {{0, 0}, {3, 0}, {4, 60}, {9, 120}, {29, 360}, {30, 0}};
    for (const auto &[index, maanden] : gevallen) {
        h.ContractduurIndex = std::uint8_t(index);
        EXPECT_EQ(h.ContractduurInMaanden(), maanden) << index;
    }
}

TEST(AOVMelding, SharedTextsStartWithTheProductWordAndWriteWholeEuros)
{
    EXPECT_EQ(AOVMelding::minimaalBedrag(225.0),
              QStringLiteral("Hypotheek-AOV: Verzekerd bedrag moet minimaal € 225 per maand bedragen"));
    EXPECT_EQ(AOVMelding::maximaalBedrag(2000.0),
              QStringLiteral("Hypotheek-AOV: Verzekerd bedrag mag maximaal € 2.000 per maand bedragen"));
    EXPECT_EQ(AOVMelding::afrondenPer25(),
              QStringLiteral("Hypotheek-AOV: Verzekerd bedrag moet afgerond worden per € 25,-."));
    EXPECT_EQ(AOVMelding::minimaleLeeftijd(18),
              QStringLiteral("Hypotheek-AOV: Leeftijd cliënt moet minimaal 18 jaar zijn"));
    EXPECT_EQ(AOVMelding::maximaleLeeftijd(59),
              QStringLiteral("Hypotheek-AOV: Leeftijd cliënt mag maximaal 59 jaar zijn"));
    EXPECT_EQ(AOVMelding::maximaleLeeftijdBijLooptijd(10, 55),
              QStringLiteral("Hypotheek-AOV: Bij afsluiten verzekering met een looptijd van 10 jaar "
                             "mag de verzekerde (cliënt) maximaal 55 jaar zijn"));
}

TEST_F(AOVHandlerTest, BothPremiumsAtOnceGiveTheFirstErrorText)
{
    NiaAOVHandlerT nia;
    nia.VerzekerdBedragAO = 510.0 * 12.0; // not a multiple of 25 a year
    nia.ContractduurIndex = 9;
    nia.EigenRisicoDuur = 12;
    nia.SetGeboortedatum(kClientGeboren);
    double k[3] = {}, p[3] = {};
    QString fout;
    nia.BerekenKoopsomEnPremie(k[0], k[1], k[2], p[0], p[1], p[2], fout);
    EXPECT_EQ(fout, AOVMelding::afrondenPer25());
    // The single premium itself was accepted.
    EXPECT_EQ(k[0], std::round(510.0 * 3.96));
}

} // namespace
