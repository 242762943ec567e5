#include "analysis/accounts/BeleggingRekeningBasicObject.h"
#include "analysis/accounts/VSMobligatieCalculator.h"
#include "analysis/accounts/VSMobligatieObject.h"

#include "analysis/factory/FactoryExtensions.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct VsmInvoerT
{
    TDateTime start = MakeDate(1, 1, 2026);
    int looptijd = 10;
    double eenmalig = 10000;
    double periodiek = 0;
    int termijn = 1;
    double onttrekking = 0;
    int onttrekkingTermijn = 3;
    double winstdeling = 0;
    double kosten = 0;
    bool herbeleggen = true;
};

std::unique_ptr<BeleggingsrekeningDataT> vsmRekening(const VsmInvoerT &i)
{
    auto r = std::make_unique<BeleggingsrekeningDataT>();
    r->Product.setValue(QStringLiteral("VSMOBL"));
    r->IngangsDatum.setValue(i.start);
    r->Looptijd.setValue(i.looptijd);
    r->Dividend.setValue(i.winstdeling);
    r->Aankoopkosten.setValue(i.kosten);
    r->DividendHerbeleggen.setValue(i.herbeleggen);
    const auto voegToe = [&](int aSoort, int aTermijn, double aBedrag) {
        ExtraStortingDataT &e = r->ExtraStortingen.addNew();
        e.OpnameStorting.setValue(aSoort);
        e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        e.Bedrag.setValue(aBedrag);
    };
    voegToe(0, 0, i.eenmalig);
    voegToe(0, i.termijn, i.periodiek);
    voegToe(1, i.onttrekkingTermijn, i.onttrekking);
    return r;
}

std::optional<double> vsmPost(const CalculationYearResultsT &aJaar, int aCategorie, const QString &aTekst)
{
    std::optional<double> som;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &item = aJaar.getResultItems(i);
        if (item.getCategorie() == aCategorie && item.getTekst() == aTekst)
            som = som.value_or(0) + item.getBedrag();
    }
    return som;
}

BeleggenSparenParametersT vsmParameters(TDateTime aStart, int aJaren)
{
    BeleggenSparenParametersT p;
    p.startDatum = aStart;
    p.eindDatum = AddMonths(12 * aJaren, aStart);
    p.eigenaarAandeel = 100;
    return p;
}

} // namespace

TEST(VSMobligatieCalculator, AStartOnTheFirstOfJanuaryHasNoBrokenPeriodAndTwelveMonths)
{
    VsmInvoerT i;
    i.periodiek = 100;
    auto r = vsmRekening(i);
    VSMobligatieCalculatorT c(*r);
    c.bereken();
    EXPECT_DOUBLE_EQ(c.getStortingen()[0], 12 * 100);
    // Without deposits the first year would be the four quarterly interest
    // payments reinvested on the initial capital alone.
    i.periodiek = 0;
    auto zonder = vsmRekening(i);
    VSMobligatieCalculatorT z(*zonder);
    z.bereken();
    EXPECT_NEAR(z.getKapitaal()[0], 10000 * std::pow(1 + 4.5 / 400, 4), 1e-6);
    EXPECT_DOUBLE_EQ(z.getUitbetalingen()[0], 0);
}

TEST(VSMobligatieCalculator, AStartInDecemberBeginsInJanuaryOfTheNextYear)
{
    VsmInvoerT i;
    i.start = MakeDate(15, 12, 2026);
    i.periodiek = 100;
    i.winstdeling = 2;
    auto r = vsmRekening(i);
    VSMobligatieCalculatorT c(*r);
    c.bereken();
    // Year 0 keeps the initial capital with the interest of the 16 days
    // reinvested, and no deposit.
    EXPECT_NEAR(c.getKapitaal()[0], 10000 * (1 + (2 + 4.5) * 16 / 360 / 100), 1e-9);
    EXPECT_DOUBLE_EQ(c.getStortingen()[0], 0);
    EXPECT_DOUBLE_EQ(c.getStortingen()[1], 1200);
}

TEST(VSMobligatieCalculator, WithoutReinvestmentTheCapitalMovesOnlyByDepositsAndWithdrawals)
{
    VsmInvoerT i;
    i.start = MakeDate(1, 3, 2026);
    i.periodiek = 100;
    i.onttrekking = 50;
    i.winstdeling = 2;
    i.herbeleggen = false;
    auto r = vsmRekening(i);
    VSMobligatieCalculatorT c(*r);
    c.bereken();
    double verwacht = 10000;
    for (int k = 0; k <= 10; ++k) {
        if (k > 0)
            verwacht += c.getStortingen()[k] - c.getOnttrekkingen()[k];
        else
            verwacht += 9 * 100 - 3 * 50; // April to December: 9 months, 3 quarters
        EXPECT_NEAR(c.getKapitaal()[k], verwacht, 1e-6) << k;
        EXPECT_GT(c.getUitbetalingen()[k], 0) << k;
    }
    // The broken period of 30 days is paid out.
    auto zonderStorting = [&] {
        VsmInvoerT j = i;
        j.periodiek = 0;
        j.onttrekking = 0;
        return vsmRekening(j);
    }();
    VSMobligatieCalculatorT z(*zonderStorting);
    z.bereken();
    const double breuk = (2 + 4.5) * 30 * 10000 / 360 / 100;
    // April to December: April's profit share and three quarters' interest.
    EXPECT_NEAR(z.getUitbetalingen()[0], breuk + 10000 * 2 / 100 + 3 * 10000 * 4.5 / 400, 1e-6);
    // A full year pays the fixed interest and the profit share once.
    EXPECT_NEAR(z.getUitbetalingen()[1], 10000 * (2 + 4.5) / 100, 1e-6);
}

TEST(VSMobligatieCalculator, DepositsAreBoughtNetOfIssueCostsAndWrittenBack)
{
    VsmInvoerT i;
    i.kosten = 2;
    i.eenmalig = 5100;
    i.periodiek = 102;
    i.herbeleggen = false;
    auto r = vsmRekening(i);
    VSMobligatieCalculatorT c(*r);
    c.bereken();
    EXPECT_NEAR(c.getKapitaal()[0], 5000 + 12 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(c.getStortingen()[0], 12 * 102);
    EXPECT_DOUBLE_EQ(r->ExtraStortingen.getExtraStortingen(0).Bedrag.getValue(), 5100);
    EXPECT_DOUBLE_EQ(r->ExtraStortingen.getExtraStortingen(1).Bedrag.getValue(), 102);
}

TEST(VSMobligatieCalculator, ALongTermStopsAtTheLastYearOfTheTables)
{
    VsmInvoerT i;
    i.looptijd = 150;
    auto r = vsmRekening(i);
    VSMobligatieCalculatorT c(*r);
    c.bereken();
    EXPECT_EQ(c.laatsteJaar(), 99);
    EXPECT_GT(c.getKapitaal()[99], c.getKapitaal()[98]);
}

TEST(VSMobligatieObject, TheRunBooksDepositsWithdrawalsAndPayOutsOfTheYear)
{
    VsmInvoerT i;
    i.periodiek = 100;
    i.onttrekking = 50;
    i.winstdeling = 3;
    i.herbeleggen = false;
    auto r = vsmRekening(i);
    auto basis = maakVSMobligatieObject(*r, vsmParameters(i.start, i.looptijd));
    auto *object = dynamic_cast<BeleggenVSMobligatieCalculationObjectT *>(basis.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getNaam(), QStringLiteral("VSM obligaties"));
    // The run's projection is the calculator's on the same account.
    auto kopie = vsmRekening(i);
    VSMobligatieCalculatorT c(*kopie);
    c.bereken();
    EXPECT_EQ(object->getProjectie().kapitaal.size(), 11u);
    object->setGemarkeerd(true);
    object->start(i.start);
    object->beforeStep(i.start);
    object->doTerm(MakeDate(1, 6, 2029));
    EXPECT_EQ(object->getJaarIndex(), 3);
    EXPECT_DOUBLE_EQ(object->getWaarde(), c.getKapitaal()[3]);
    CalculationYearResultsT jaar(2029);
    object->collectYear(jaar);
    EXPECT_EQ(vsmPost(jaar, Categorie::Inkomen, QStringLiteral("Opbrengst uit V.S.M. Obligaties")),
              c.getUitbetalingen()[3]);
    EXPECT_GT(c.getUitbetalingen()[3], 0);
    EXPECT_EQ(vsmPost(jaar, Categorie::Uitgaven, QStringLiteral("Storting in V.S.M. Obligaties")), 1200);
    EXPECT_EQ(vsmPost(jaar, Categorie::Inkomen, QStringLiteral("Onttrekking uit V.S.M. Obligaties")), 200);
    EXPECT_EQ(vsmPost(jaar, Categorie::Inleg, QStringLiteral("Inleg VSM obligaties")), 1200);
    EXPECT_EQ(vsmPost(jaar, Categorie::Opname, QStringLiteral("Opname VSM obligaties")), 200);
    // The dossier's account is left as entered; the run has the end capital.
    EXPECT_DOUBLE_EQ(r->Einddoel.getValue(), 0);
    EXPECT_DOUBLE_EQ(object->getEinddoel(), c.getKapitaal()[10]);
}

TEST(VSMobligatieObject, StartUpMakesItTheFactorysBondAccount)
{
    installeerBasisBeleggingsrekening();
    auto r = vsmRekening({});
    auto object = FactoryExtensions::instance().getRekeningBouwer(QStringLiteral("VSMOBL"))(
        *r, vsmParameters(MakeDate(1, 1, 2026), 10));
    EXPECT_NE(dynamic_cast<BeleggenVSMobligatieCalculationObjectT *>(object.get()), nullptr);
}
