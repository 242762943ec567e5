// Savings and dissaving sources: what they derive from the asset they point
// at, their overrides and their per-year deposits.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomensvorming.h"
#include "model/ModelUitgaven.h"
#include "model/ModelVermogen.h"

#include <gtest/gtest.h>

namespace {

struct BronBeschrijvingT
{
    QString soort;
    QString omschrijving;
    double waarde;
    double premie;
    int termijn;
};

BronBeschrijvingT beschrijf(const SparenOntsparenItemDataT &aBron)
{
    BronBeschrijvingT b;
    aBron.getSoortOmschrijving(b.soort);
    aBron.getOmschrijving(b.omschrijving);
    b.waarde = aBron.getHuidigeWaarde();
    b.premie = aBron.getPremie();
    b.termijn = aBron.getTermijn();
    return b;
}

} // namespace

TEST(SparenOntsparen, EachKindOfAssetGivesItsOwnDescriptionAndFigures)
{
    BeleggingsrekeningDataT rekening;
    rekening.Product.setValue(QStringLiteral("Groeifonds"));
    rekening.BestaandePolisWaarde.setValue(12000);

    GemengdeVerzekeringDataT bankspaar;
    bankspaar.IsBankspaar.setValue(true);
    bankspaar.BestaandePolisWaarde.setValue(8000);
    bankspaar.Premie.setValue(150);
    bankspaar.Termijn.setValue(TermijnT(1));

    GemengdeVerzekeringDataT leven;
    leven.BestaandePolisWaarde.setValue(5000);
    leven.Premie.setValue(300);
    leven.Termijn.setValue(TermijnT(5));

    AnalyseHuidigVermogenDataT vermogen;
    vermogen.VermogenSoort.setValue(0);
    vermogen.Omschrijving.setValue(QStringLiteral("Spaarrekening ING"));
    vermogen.HuidigeWaarde.setValue(2500);
    const QString vermogenSoort = vermogen.VermogenSoort.getDisplayName();
    ASSERT_FALSE(vermogenSoort.isEmpty());

    AnalyseUitgavenDataT anderObject; // no asset
    const struct
    {
        DataObjectT *bron;
        BronBeschrijvingT verwacht;
    } cases[] = {
        {&rekening, {QStringLiteral("Beleggingsrekening"), QStringLiteral("Groeifonds"), 12000, 0, 0}},
        {&bankspaar, {QStringLiteral("Bankspaarrekening"), QStringLiteral("Zie uitkeringsrekening"), 8000, 150, 1}},
        {&leven, {QStringLiteral("Levensverzekering"), QStringLiteral("Zie uitkeringsrekening"), 5000, 300, 5}},
        {&vermogen, {vermogenSoort, QStringLiteral("Spaarrekening ING"), 2500, 0, 0}},
        {&anderObject, {QString(), QString(), 0, 0, 0}},
        {nullptr, {QString(), QString(), 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SparenOntsparenItemDataT bron;
        bron.Bron.setBron(c.bron);
        const BronBeschrijvingT b = beschrijf(bron);
        const std::string wat = c.bron ? c.bron->className().toStdString() : std::string("none");
        EXPECT_EQ(b.soort, c.verwacht.soort) << wat;
        EXPECT_EQ(b.omschrijving, c.verwacht.omschrijving) << wat;
        EXPECT_DOUBLE_EQ(b.waarde, c.verwacht.waarde) << wat;
        EXPECT_DOUBLE_EQ(b.premie, c.verwacht.premie) << wat;
        EXPECT_EQ(b.termijn, c.verwacht.termijn) << wat;
    }
}

TEST(SparenOntsparen, OverridesWinOverTheAsset)
{
    AnalyseHuidigVermogenDataT vermogen;
    vermogen.Omschrijving.setValue(QStringLiteral("Spaarrekening"));
    vermogen.HuidigeWaarde.setValue(2500);
    SparenOntsparenItemDataT bron;
    bron.Bron.setBron(&vermogen);

    bron.setHuidigeWaardeOverride(999);
    bron.setSoortOmschrijvingOverride(QStringLiteral("Eigen soort"));
    bron.setOmschrijvingOverride(QStringLiteral("Eigen omschrijving"));
    const BronBeschrijvingT b = beschrijf(bron);
    EXPECT_DOUBLE_EQ(b.waarde, 999);
    EXPECT_EQ(b.soort, QStringLiteral("Eigen soort"));
    EXPECT_EQ(b.omschrijving, QStringLiteral("Eigen omschrijving"));

    // 0 means no override.
    bron.setHuidigeWaardeOverride(0);
    EXPECT_DOUBLE_EQ(bron.getHuidigeWaarde(), 2500);
}

TEST(SparenOntsparen, ReturnIsTakenOverFromACurrentAssetAndKeptWithoutSource)
{
    SparenOntsparenItemDataT bron;
    bron.Rendement.setValue(1.5);
    bron.neemRendementOver(); // no source: unchanged
    EXPECT_DOUBLE_EQ(bron.Rendement.getValue(), 1.5);

    AnalyseHuidigVermogenDataT vermogen;
    vermogen.Rendement.setValue(3.25);
    bron.Bron.setBron(&vermogen);
    bron.neemRendementOver();
    EXPECT_DOUBLE_EQ(bron.Rendement.getValue(), 3.25);
}

TEST(SparenOntsparen, StartingACalculationTakesThisYearAndTheCurrentValue)
{
    const ScopedClockOverrideT klok(MakeDate(1, 3, 2026));
    AnalyseHuidigVermogenDataT vermogen;
    vermogen.HuidigeWaarde.setValue(4000);
    SparenOntsparenItemDataT bron;
    bron.Bron.setBron(&vermogen);
    bron.startBerekening();
    EXPECT_EQ(bron.getReferentieJaar(), 2026);
    EXPECT_DOUBLE_EQ(bron.getSaldo(), 4000);
    EXPECT_EQ(bron.getSaldoJaar(), 2026);
}

TEST(SparenOntsparen, DepositsPerYearIndexStayWithinTheirHundredEntries)
{
    SparenOntsparenItemDataT bron;
    for (int i : {0, 50, 99})
        EXPECT_DOUBLE_EQ(bron.getInlegJaar(i), 0.0) << i;
    bron.setInlegJaar(0, 10);
    bron.setInlegJaar(99, 20);
    bron.setInlegJaar(-1, 30);  // ignored
    bron.setInlegJaar(100, 40); // ignored
    EXPECT_DOUBLE_EQ(bron.getInlegJaar(0), 10);
    EXPECT_DOUBLE_EQ(bron.getInlegJaar(99), 20);
    EXPECT_DOUBLE_EQ(bron.getInlegJaar(-1), 0);
    EXPECT_DOUBLE_EQ(bron.getInlegJaar(100), 0);
}

TEST(SparenOntsparen, BelongsToTheVeryGeneralDataOfACurrentSituation)
{
    HuidigeSituatieDataT situatie;
    HuidigeSituatieDataT andere;
    SparenOntsparenItemDataT bron;
    EXPECT_FALSE(bron.hoortBij(situatie));
    EXPECT_FALSE(bron.heeftBron(nullptr));
    bron.Bron.setBron(&situatie.AlgemeneGegevens.getObject());
    EXPECT_TRUE(bron.hoortBij(situatie));
    EXPECT_FALSE(bron.hoortBij(andere));
    EXPECT_TRUE(bron.heeftBron(&situatie.AlgemeneGegevens.getObject()));
    EXPECT_FALSE(bron.heeftBron(&andere.AlgemeneGegevens.getObject()));
}

TEST(SparenOntsparen, ASourceWhoseAssetIsDestroyedPointsAtNothing)
{
    SparenOntsparenItemDataT bron;
    {
        AnalyseHuidigVermogenDataT vermogen;
        vermogen.HuidigeWaarde.setValue(100);
        bron.Bron.setBron(&vermogen);
        EXPECT_DOUBLE_EQ(bron.getHuidigeWaarde(), 100);
    }
    EXPECT_EQ(bron.Bron.getBron(), nullptr);
    EXPECT_DOUBLE_EQ(bron.getHuidigeWaarde(), 0);
}

TEST(SparenOntsparen, IncomeFormingListsReadTheirItems)
{
    ScenarioInkomensVormingPeriodesFieldT periodes(QStringLiteral("Periodes"));
    SparenOntsparenArrayFieldT bronnen(QStringLiteral("SpaarOntspaarBronnen"));
    EXPECT_EQ(periodes.getCount(), 0);
    EXPECT_EQ(bronnen.getCount(), 0);
    auto &periode = periodes.addNew();
    auto &bron = bronnen.addNew();
    EXPECT_EQ(&periodes.getPeriodes(0), &periode);
    EXPECT_EQ(&bronnen.getItems(0), &bron);
    EXPECT_THROW(periodes.getPeriodes(1), EListError);
}
