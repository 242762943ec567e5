#include "analysis/accounts/BeleggingRekeningBasicObject.h"
#include "analysis/accounts/LMBFCalculator.h"
#include "analysis/accounts/LMBFObject.h"

#include "analysis/factory/FactoryExtensions.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct LmbfInvoerT
{
    int looptijd = 10;
    double eenmalig = 20000;
    double periodiek = 0;
    double onttrekking = 0;
    double maximum = 6;
    double rendement = 0;
};

std::unique_ptr<BeleggingsrekeningDataT> lmbfRekening(const LmbfInvoerT &i)
{
    auto r = std::make_unique<BeleggingsrekeningDataT>();
    r->Product.setValue(QStringLiteral("BRLMBF"));
    r->IngangsDatum.setValue(MakeDate(1, 1, 2026));
    r->Looptijd.setValue(i.looptijd);
    r->Aankoopkosten.setValue(i.maximum);
    r->Koerswinst.setValue(i.rendement);
    const auto voegToe = [&](int aSoort, int aTermijn, double aBedrag) {
        ExtraStortingDataT &e = r->ExtraStortingen.addNew();
        e.OpnameStorting.setValue(aSoort);
        e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        e.Bedrag.setValue(aBedrag);
    };
    voegToe(0, 0, i.eenmalig);
    voegToe(0, 5, i.periodiek);
    voegToe(1, 5, i.onttrekking);
    return r;
}

std::optional<double> lmbfPost(const CalculationYearResultsT &aJaar, int aCategorie, const QString &aTekst)
{
    std::optional<double> som;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &item = aJaar.getResultItems(i);
        if (item.getCategorie() == aCategorie && item.getTekst() == aTekst)
            som = som.value_or(0) + item.getBedrag();
    }
    return som;
}

} // namespace

TEST(LMBFCalculator, TheEntryCostFollowsTheCumulativeAmountAndItsMaximum)
{
    struct Geval
    {
        double cumulatief;
        double maximum;
        double percentage;
    };
    for (const Geval g : {Geval{7499, 6, 6}, Geval{7500, 6, 5}, Geval{26000, 6, 4}, Geval{75000, 6, 3},
                          Geval{250000, 6, 2}, Geval{5000, 3, 3}, Geval{30000, 3, 3}, Geval{300000, 3, 2}})
        EXPECT_DOUBLE_EQ(LMBFCalculatorT::instapPercentage(g.cumulatief, g.maximum), g.percentage) << g.cumulatief;
}

TEST(LMBFCalculator, ADepositIsChargedAtTheTierOfTheNewCumulativeAmount)
{
    // From 20000 to 26000 by a yearly deposit of 6000 in January: 4 %, not 5 %.
    LmbfInvoerT i;
    i.periodiek = 6000;
    auto r = lmbfRekening(i);
    LMBFCalculatorT c(*r);
    c.bereken();
    EXPECT_NEAR(c.getKapitaal()[0], 20000 / 1.05 + 6000 / 1.04, 1e-6);
    EXPECT_DOUBLE_EQ(c.getStortingen()[0], 26000);
    // With a maximum of 3 every tier is capped.
    i.maximum = 3;
    auto laag = lmbfRekening(i);
    LMBFCalculatorT l(*laag);
    l.bereken();
    EXPECT_NEAR(l.getKapitaal()[0], 20000 / 1.03 + 6000 / 1.03, 1e-6);
}

TEST(LMBFCalculator, WithdrawalsLowerTheCumulativeAmountSoALaterDepositCanCostMore)
{
    // 26000 in, then each January 2000 out (received less 0,25 %) before
    // 1000 in: the cumulative amount falls to 25000 and then below it.
    LmbfInvoerT i;
    i.eenmalig = 26000;
    i.periodiek = 1000;
    i.onttrekking = 2000;
    auto r = lmbfRekening(i);
    LMBFCalculatorT c(*r);
    c.bereken();
    EXPECT_NEAR(c.getKapitaal()[0], 26000 / 1.04 - 2000 + 1000 / 1.04, 1e-6); // 25000: 4 %
    EXPECT_NEAR(c.getKapitaal()[1] - c.getKapitaal()[0], -2000 + 1000 / 1.05, 1e-6); // 24000: 5 %
    EXPECT_DOUBLE_EQ(c.getOnttrekkingen()[1], 2000 * (1 - 0.25 / 100));
}

TEST(LMBFCalculator, TheTablesRunToTheTermSoFiftyYearsCalculate)
{
    LmbfInvoerT i;
    i.looptijd = 50;
    i.rendement = 4;
    auto r = lmbfRekening(i);
    r->LooptijdInMnd.setValue(6);
    LMBFCalculatorT c(*r);
    c.bereken();
    ASSERT_EQ(c.getKapitaal().size(), 52u);
    EXPECT_GT(c.getKapitaal()[51], c.getKapitaal()[50]);
    EXPECT_DOUBLE_EQ(r->ExtraStortingen.getExtraStortingen(0).Bedrag.getValue(), 20000);
}

TEST(LMBFObject, TheRunBooksTheDepositsAndFollowsTheProjectionPastItsLastYear)
{
    installeerBasisBeleggingsrekening();
    LmbfInvoerT i;
    i.periodiek = 1200;
    i.onttrekking = 400;
    i.rendement = 3;
    auto r = lmbfRekening(i);
    BeleggenSparenParametersT p;
    p.startDatum = MakeDate(1, 1, 2026);
    p.eindDatum = MakeDate(1, 1, 2046);
    auto basis = FactoryExtensions::instance().getRekeningBouwer(QStringLiteral("BRLMBF"))(*r, p);
    auto *object = dynamic_cast<LMBFCalculationObjectT *>(basis.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getNaam(), QStringLiteral("LMBF"));
    const RekeningProjectieT &t = object->getProjectie();
    object->start(p.startDatum);
    object->beforeStep(p.startDatum);
    object->doTerm(MakeDate(1, 5, 2028));
    EXPECT_DOUBLE_EQ(object->getWaarde(), t.kapitaal[2]);
    CalculationYearResultsT jaar(2028);
    object->collectYear(jaar);
    EXPECT_EQ(lmbfPost(jaar, Categorie::Uitgaven, QStringLiteral("Storting in LMBF")), 1200);
    EXPECT_EQ(lmbfPost(jaar, Categorie::Inkomen, QStringLiteral("Onttrekking uit LMBF")), 400 * (1 - 0.25 / 100));
    EXPECT_EQ(lmbfPost(jaar, Categorie::Inleg, QStringLiteral("Inleg LMBF")), 1200);
    // A term past the last projected year keeps the last year's value.
    object->doTerm(MakeDate(1, 5, 2040));
    EXPECT_DOUBLE_EQ(object->getWaarde(), t.kapitaal.back());
}
