// One need, one set of funds and one loan per household: the financing
// specification, the financing set-up and the scenario section of the
// documents print the figures of the calculation's financing summary, on
// every road, with the terms only some roads have.

#include "tests/reports/generator/FinancieringsHuishoudens.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/FinancieringsOverzicht.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "reports/framework/ReportTable.h"
#include "reports/generator/advice/FinancieringsSpecificatie.h"
#include "reports/generator/advice/InventarisatieSecties.h"
#include "reports/tables/FinancieringsopzetTabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace generator_test;

// An amount as the documents write it ("€ 1.234,56", "1.234\t,-") as a
// number; nullopt when the text holds none.
std::optional<double> fodBedrag(QString aTekst)
{
    aTekst.remove(QStringLiteral("€")).remove(QLatin1Char('\t')).remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    aTekst.replace(QStringLiteral(",-"), QString()).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double waarde = aTekst.toDouble(&ok);
    return ok ? std::optional<double>(waarde) : std::nullopt;
}

// The amount of the first visible line whose label starts with aLabel.
std::optional<double> fodRegel(const LineListT &aLijst, const QString &aLabel)
{
    for (const auto &r : aLijst)
        if (!r->Hidden && r->Part1.startsWith(aLabel))
            return fodBedrag(r->Part2);
    return std::nullopt;
}

// The total (column 2) of the set-up's row with that label.
std::optional<double> fodOpzet(const ReportTableT &aTabel, const QString &aLabel)
{
    for (int rij = 0; rij < aTabel.getRowCount(); ++rij)
        if (aTabel.getCellTexts(0, rij) == aLabel)
            return fodBedrag(aTabel.getCellTexts(2, rij));
    return std::nullopt;
}

class FinancieringsOverzichtDocumentenTest : public GeneratorTest
{
protected:
    HypotheekBerekeningItemDataT &item() { return advies(); }
    LineListT specificatie() { return financieringsspecificatie::BuildInventarisatieKosten(dossier->HuidigeSituatie, &item()); }
    LineListT scenario()
    {
        const InventarisatieSectiesT s({dossier->HuidigeSituatie, &item(), [] { return true; },
                                        [](const QString &a) { return a; }, [](const QString &c) { return c; }});
        return s.BuildInventarisatieScenario();
    }
};

TEST_F(FinancieringsOverzichtDocumentenTest, TheDocumentsPrintTheSummarysNeedFundsAndLoanOnEveryRoad)
{
    using financiering_huishoudens::FinancieringsHuishoudens;
    for (const financiering_huishoudens::FinancieringsHuishoudenT &h : FinancieringsHuishoudens()) {
        SCOPED_TRACE(h.naam);
        SetUp();
        item().SoortScenario.setValue(h.soort);
        h.vul(item());
        const FinancieringsOverzichtT o = item().getFinancieringsOverzicht();
        ASSERT_GT(o.hypotheek, 0.0);
        ASSERT_NEAR(o.behoefte() - o.inbreng(), o.hypotheek, 0.005) << "the summary's own invariant";

        const LineListT spec = specificatie();
        EXPECT_NEAR(o.behoefte(), fodRegel(spec, QStringLiteral("Financieringsbehoefte")).value_or(-1), 0.005);
        // The funds the household brings in, without the loan parts carried
        // over from the current home; those stand beside the new loan.
        EXPECT_NEAR(o.ingebrachtVermogen(), fodRegel(spec, QStringLiteral("Totaal ingebracht vermogen")).value_or(-1),
                    0.005);
        EXPECT_NEAR(o.meeverhuisd, fodRegel(spec, QStringLiteral("Meeverhuisde leningdelen")).value_or(0), 0.005);
        EXPECT_NEAR(o.hypotheek, fodRegel(spec, QStringLiteral("Gewenst hypotheekbedrag")).value_or(-1), 0.005);

        // The set-up and the scenario section write whole euros: the
        // printed figure is the summary's rounded.
        const auto opzet = CreateTabelFinancieringsopzet(dossier->HuidigeSituatie, item());
        ASSERT_TRUE(opzet);
        EXPECT_NEAR(o.behoefte(), fodOpzet(*opzet, QStringLiteral("Financieringsbehoefte")).value_or(-1), 0.5);
        EXPECT_NEAR(o.ingebrachtVermogen(), fodOpzet(*opzet, QStringLiteral("Totaal ingebracht vermogen")).value_or(-1),
                    0.5);
        if (o.meeverhuisd != 0) {
            EXPECT_NEAR(o.hypotheek + o.meeverhuisd,
                        fodOpzet(*opzet, QStringLiteral("Totale hypotheek na advies")).value_or(-1), 0.5);
        } else {
            EXPECT_FALSE(fodOpzet(*opzet, QStringLiteral("Totale hypotheek na advies")).has_value());
        }
        EXPECT_NEAR(o.hypotheek, fodOpzet(*opzet, QStringLiteral("Gewenst hypotheekbedrag")).value_or(-1), 0.005);

        const LineListT sc = scenario();
        EXPECT_NEAR(o.behoefte(), fodRegel(sc, QStringLiteral("Totaal:")).value_or(-1), 0.5);
        // Hidden when there is none.
        EXPECT_NEAR(o.eigenMiddelen(), fodRegel(sc, QStringLiteral("Eigen geld:")).value_or(0), 0.5);
        EXPECT_NEAR(o.hypotheek, fodRegel(sc, QStringLiteral("Hypotheekbedrag:")).value_or(-1), 0.005);
    }
}

} // namespace
