// The figures of the non-life documents that need no document: policy and
// renewal costs of the separately priced package, the rebuild-value meter's
// percentages beside the value the meter computed, the package insurer's
// yearly premiums and their twelfths.

#include "modules/nonlife/documents/SchadeDocumentRegels.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "modules/nonlife/premiums/UnigarantSchade.h"
#include "reports/variables/DocVarBasis.h"
#include "tests/modules/nonlife/documents/SchadeDocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using schade_doc_test::dag;

TEST(SchadeDocumentRegels, PolicyCostsByPaymentAndNumberOfCovers)
{
    struct
    {
        bool koopsom;
        bool woonhuis, inboedel, avp;
        double kosten;
    } gevallen[] = {
        {false, false, true, false, 3.75}, // only contents, periodic
        {false, true, true, false, 6.00},
        {false, true, true, true, 6.00},
        {true, false, false, false, 6.00}, // single premium without a cover
        {true, true, false, false, 6.00},
        {false, false, false, false, DocVarBasisT::kEmpty},
    };
    for (const auto &g : gevallen) {
        SchadeDataT s;
        s.VerzTypeBetaling.setValue(g.koopsom ? 1 : 0);
        s.WoonhuisVerzGoudse.setValue(g.woonhuis);
        s.InboedelVerzGoudse.setValue(g.inboedel);
        s.AansprakelijkheidsVerzGoudse.setValue(g.avp);
        EXPECT_DOUBLE_EQ(GoudsePoliskosten(s), g.kosten) << g.koopsom << g.woonhuis << g.inboedel << g.avp;
    }
}

TEST(SchadeDocumentRegels, RenewalCostsCarryTheInsuranceTaxOf2026)
{
    // A single premium without covers: (0 + 6.00) × 0.21 + 6.00 = 1.26 + 6.00.
    EXPECT_NEAR(GoudseProlongatieKosten(0, true), 7.26, 1e-9);
    // A periodic package of 200.00: (200 + 0.57) × 0.21 + 0.57 = 42.1197 +
    // 0.57, so the package total is (200 + 0.57) × 1.21, the summary's.
    EXPECT_NEAR(GoudseProlongatieKosten(200, false), 42.6897, 1e-9);
    EXPECT_NEAR(200 + GoudseProlongatieKosten(200, false), 242.6897, 1e-9);
    EXPECT_NEAR(200 + GoudseProlongatieKosten(200, false), (200 + 0.57) * 1.21, 1e-9);
}

TEST(SchadeDocumentRegels, OtherStartDatesCompareHomeAndContentsWithLiability)
{
    SchadeDataT s;
    const double d = dag(2026, 3, 1);
    s.GhsAvp.getGhsAvp().VerzIngangsDatum.setValue(d);
    s.GhsWhs.getGhsWhs().VerzIngangsDatum.setValue(d);
    s.GhsInb.getGhsInb().VerzIngangsDatum.setValue(d);
    EXPECT_FALSE(HeeftAndereVerzDatums(s));
    s.GhsInb.getGhsInb().VerzIngangsDatum.setValue(dag(2026, 4, 1));
    EXPECT_TRUE(HeeftAndereVerzDatums(s)) << "also when the cover is not chosen";
    s.GhsInb.getGhsInb().VerzIngangsDatum.setValue(d);
    s.GhsWhs.getGhsWhs().VerzIngangsDatum.setValue(dag(2026, 2, 1));
    EXPECT_TRUE(HeeftAndereVerzDatums(s));
}

// The meter's answers as the extended meter page hands them to its rule.
HerbouwAfwerkingT afwerkingVan(const SchadeAllHerbouwwaardemeterDataT &m)
{
    HerbouwAfwerkingT a;
    a.keuken = m.AfwerkingKeuken.getValue();
    a.badkamer = m.AfwerkingBadKamer.getValue();
    a.woonkamer = m.AfwerkingWoonKamer.getValue();
    a.locatie = m.OpslagExLocatie.getValue();
    a.logistiek = m.OpslagExLogiStiek.getValue();
    return a;
}

TEST(SchadeDocumentRegels, MeterPercentagesAddUpToTheSurchargeOfTheValueShown)
{
    struct
    {
        int inhoud;
        int type;
        int keuken, badkamer, woonkamer;
        bool dakkapel, platdak, serre, pui, hoek, fundering, locatie, logistiek;
        int kleineInhoud;
        int totaal;
    } gevallen[] = {
        {249, 0, 0, 0, 0, false, false, false, false, false, false, false, false, 10, 10},
        {250, 0, 0, 0, 0, false, false, false, false, false, false, false, false, 0, 0},
        {480, 1, 1, 2, 2, true, true, true, true, true, false, false, true, 0, 3 + 9 + 8 + 2 + 9 + 8 + 11 + 15 + 15},
        // Type D counts "Luxe" as "Hoogwaardig"; foundation and province lower it.
        {600, 3, 2, 2, 2, false, false, false, false, false, true, true, false, 0, 8 + 4 + 5 - 9 - 10},
    };
    for (const auto &g : gevallen) {
        SchadeAllHerbouwwaardemeterDataT m;
        m.InhoudTot.setValue(g.inhoud);
        m.TypeWoning.setValue(g.type);
        m.AfwerkingKeuken.setValue(g.keuken);
        m.AfwerkingBadKamer.setValue(g.badkamer);
        m.AfwerkingWoonKamer.setValue(g.woonkamer);
        m.OpslagDakkapel.setValue(g.dakkapel);
        m.OpslagPlatdak.setValue(g.platdak);
        m.OpslagSerre.setValue(g.serre);
        m.OpslagSchijfpui.setValue(g.pui);
        m.OpslagHoekwoning.setValue(g.hoek);
        m.OpslagFundering.setValue(g.fundering);
        m.OpslagExLocatie.setValue(g.locatie);
        m.OpslagExLogiStiek.setValue(g.logistiek);
        const HerbouwMeterCijfersT c = BerekenHerbouwMeterCijfers(m);
        EXPECT_EQ(c.kleineInhoud, g.kleineInhoud) << g.inhoud;
        EXPECT_EQ(c.totaal(), g.totaal) << g.inhoud;
        // The document's total is the surcharge of the value the meter computed.
        EXPECT_EQ(c.totaal(), HerbouwOpslagProcent(m, afwerkingVan(m))) << g.inhoud;
    }
    SchadeAllHerbouwwaardemeterDataT m;
    const double prijzen[] = {420, 425, 526.50, 585};
    for (int type = 0; type < 4; ++type) {
        m.TypeWoning.setValue(type);
        EXPECT_DOUBLE_EQ(BerekenHerbouwMeterCijfers(m).prijsPerM3, prijzen[type]);
    }
}

TEST(SchadeDocumentRegels, PostcodeNumberNeedsTheBlankBetweenDigitsAndLetters)
{
    SchadeDataT s;
    s.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue(QStringLiteral("3511 AB"));
    EXPECT_EQ(PostcodeCijfers(s), 3511);
    s.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue(QStringLiteral("3511AB"));
    EXPECT_EQ(PostcodeCijfers(s), 0);
}

TEST(SchadeDocumentRegels, ExtraContentsIsAnyAmountAboveStandard)
{
    SchadeDataT s;
    EXPECT_FALSE(HeeftExtraInboedel(s));
    s.Unigarant.getUnigarant().ExtraInbC.setValue(2);
    EXPECT_TRUE(HeeftExtraInboedel(s));
}

TEST(SchadeDocumentRegels, PackagePremiumsArePricedPerYearWhateverTheTerm)
{
    SchadeDataT s;
    schade_doc_test::vulClient(s);
    s.VerzTypeBetaling.setValue(0);
    s.UniVerzDuur.setValue(0);
    s.UniVerzTermijn.setValue(0); // "Maand"
    s.WhsVerzUnigarant.setValue(true);
    s.InbVerzUnigarant.setValue(true);
    s.AvpVerzUnigarant.setValue(true);
    s.Unigarant.getUnigarant().Herbouwwaarde.setValue(5);
    s.Unigarant.getUnigarant().Inboedelwaarde.setValue(3);

    const UnigarantPremiesT p = BerekenUnigarantPremies(s);
    TUnigarantSchade jaar(&s, SchadeMeldingT());
    jaar.vulUitSchade();
    jaar.invoer.termijn = 3;
    jaar.bereken();
    EXPECT_GT(p.woonhuis, 0);
    EXPECT_DOUBLE_EQ(p.woonhuis, jaar.getUitkomst().woonhuis);
    EXPECT_DOUBLE_EQ(p.inboedel, jaar.getUitkomst().inboedel);
    EXPECT_DOUBLE_EQ(p.som, p.woonhuis + p.inboedel + p.aansprakelijkheid + p.rechtsbijstand + p.ongevallen);
    EXPECT_DOUBLE_EQ(p.totaal, jaar.getUitkomst().getTotaalMetBelasting());

    TUnigarantSchade maand(&s, SchadeMeldingT());
    maand.vulUitSchade();
    maand.bereken();
    EXPECT_NE(maand.getUitkomst().woonhuis, p.woonhuis) << "the calculation's own term is monthly";
}

TEST(SchadeDocumentRegels, MonthlyAmountsAreATwelfth)
{
    UnigarantPremiesT p;
    p.totaal = 300.00;
    p.woonhuis = 120;
    EXPECT_DOUBLE_EQ(p.perMaand().totaal, 25.00);
    EXPECT_DOUBLE_EQ(p.perMaand().woonhuis, 10.00);
}

} // namespace
