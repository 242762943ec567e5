// The make-up of a household's income in the state-pension year: where the
// income comes from, what box 1 takes after the credits, the rest of the
// expenses and the net disposable income, lines that add up.

#include "reports/charts/SamenstellingInkomenTabel.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A couple in 2059, the client's first year of state pension: his AOW (with
// its allowance) and pension, her wages, their income tax (box 1 less the
// credits, a little box 3), the property tax and the mortgage's net costs.
class SamenstellingInkomenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        run.setStartYear(2026);
        for (int i = 0; i <= 33; ++i)
            run.append(std::make_unique<CalculationYearResultsT>(2026 + i));
        CalculationYearResultsT &j = run.getYears(33);
        j.addResultItem(Categorie::AOW, QStringLiteral("AOW cliënt"), 100, 14000);
        j.addResultItem(Categorie::AOWVakantiegeld, QStringLiteral("AOW cliënt"), 100, 900);
        j.addInkomenItem(Categorie::Inkomen, QStringLiteral("AOW cliënt"), 100, 14900, true);
        j.addInkomenItem(Categorie::Ouderdomspensioen, QStringLiteral("Pensioen cliënt"), 100, 12000, true);
        j.addInkomenItem(Categorie::Arbeidsinkomen, QStringLiteral("Loon partner"), 0, 44064, true);
        InkomstenBelastingenResultT &b = j.getInkomstenBelastingen();
        b.client.belastingBox1 = 5000;
        b.client.algemeneHeffingskorting = 1200;
        b.client.ouderenkorting = 800;
        b.client.belastingBox3 = 150;
        b.client.totaal = 5000 + 150 - 2000;
        b.partner.belastingBox1 = 15847;
        b.partner.algemeneHeffingskorting = 2198;
        b.partner.arbeidskorting = 5655;
        b.partner.totaal = 15847 - 2198 - 5655;
        j.addResultItem(Categorie::Uitgaven, QStringLiteral("Inkomstenbelasting cliënt"), 100, b.client.totaal);
        j.addResultItem(Categorie::Uitgaven, QStringLiteral("Inkomstenbelasting partner"), 0, b.partner.totaal);
        j.addResultItem(Categorie::Uitgaven, QStringLiteral("Onroerendezaakbelasting"), 50, 410);
        j.addResultItem(Categorie::Uitgaven, QStringLiteral("Hypotheek netto"), 50, 9000);
    }
    std::map<QString, double> regels(int anIndex) const
    {
        std::map<QString, double> uit;
        for (const SamenstellingRegelT &r : SamenstellingInkomen(run, anIndex))
            uit[r.naam] = r.bedrag;
        return uit;
    }

    CalculationResultsT run;
};

} // namespace

TEST_F(SamenstellingInkomenTest, TheIncomeOfTheYearItsBoxOneTaxAfterTheCreditsAndTheNetIncome)
{
    const std::vector<SamenstellingRegelT> lijst = SamenstellingInkomen(run, 33);
    std::vector<QString> namen;
    for (const SamenstellingRegelT &r : lijst)
        namen.push_back(r.naam);
    // Her wages are their own line; no other income, so no line of it.
    EXPECT_EQ(namen, (std::vector<QString>{"AOW", "Pensioen", "Inkomen uit arbeid", "Bruto-inkomen", "Belasting box 1",
                                           "AF: Heffingskortingen", "Subtotaal belasting box 1",
                                           "Belasting box 2 en 3", "Overige uitgaven",
                                           "Netto besteedbaar inkomen"}));
    const auto r = regels(33);
    EXPECT_DOUBLE_EQ(r.at("AOW"), 14900);
    EXPECT_DOUBLE_EQ(r.at("Pensioen"), 12000);
    EXPECT_DOUBLE_EQ(r.at("Inkomen uit arbeid"), 44064);
    EXPECT_EQ(r.count("Overig inkomen"), 0u);
    EXPECT_DOUBLE_EQ(r.at("Bruto-inkomen"), 70964);
    EXPECT_DOUBLE_EQ(r.at("Belasting box 1"), 20847);
    EXPECT_DOUBLE_EQ(r.at("AF: Heffingskortingen"), 9853);
    EXPECT_DOUBLE_EQ(r.at("Subtotaal belasting box 1"), 10994);
    EXPECT_DOUBLE_EQ(r.at("Belasting box 2 en 3"), 150);
    EXPECT_DOUBLE_EQ(r.at("Overige uitgaven"), 9410);
    // The lines add up to the year's income less its expenses.
    EXPECT_DOUBLE_EQ(r.at("Netto besteedbaar inkomen"), 70964 - 11144 - 9410);
    EXPECT_DOUBLE_EQ(r.at("Bruto-inkomen") - r.at("Subtotaal belasting box 1") - r.at("Belasting box 2 en 3") -
                         r.at("Overige uitgaven"),
                     r.at("Netto besteedbaar inkomen"));
    for (const SamenstellingRegelT &regel : lijst)
        EXPECT_EQ(regel.totaal, regel.naam == "Bruto-inkomen" || regel.naam == "Subtotaal belasting box 1" ||
                                    regel.naam == "Netto besteedbaar inkomen")
            << regel.naam.toStdString();
}

TEST_F(SamenstellingInkomenTest, TheTableGivesEachLinePerYearAndPerMonthUnderTheYear)
{
    const auto tabel = CreateSamenstellingInkomenTabel(run, 33);
    ASSERT_TRUE(tabel);
    ASSERT_EQ(tabel->getColumnCount(), 3);
    ASSERT_EQ(tabel->getRowCount(), 11);
    EXPECT_EQ(tabel->getCellTexts(0, 0), QStringLiteral("Samenstelling inkomen 2059"));
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("Per jaar"));
    EXPECT_EQ(tabel->getCellTexts(2, 0), QStringLiteral("Per maand"));
    EXPECT_EQ(tabel->getCellTexts(0, 7), QStringLiteral("Subtotaal belasting box 1"));
    EXPECT_EQ(tabel->getCellTexts(1, 7), QStringLiteral("€ 10.994"));
    EXPECT_EQ(tabel->getCellTexts(2, 7), QStringLiteral("€ 916"));
    EXPECT_TRUE(tabel->getCellTextsBold(1, 7));
    EXPECT_FALSE(tabel->getCellTextsBold(1, 5));
    EXPECT_EQ(tabel->getCellTexts(0, 10), QStringLiteral("Netto besteedbaar inkomen"));
    EXPECT_EQ(tabel->getCellTexts(1, 10), QStringLiteral("€ 50.410"));
    EXPECT_EQ(tabel->getCellAlignments(0, 3), catLeftJustify);
    EXPECT_EQ(tabel->getCellAlignments(1, 3), catRightJustify);
}

// A year without other taxes has no line of them; a year the run does not
// reach, or one without income, has no make-up: the chapter has no figures.
TEST_F(SamenstellingInkomenTest, NoLineOfNothingAndNoTableWithoutTheYearOrItsIncome)
{
    run.getYears(33).getInkomstenBelastingen().client.belastingBox3 = 0;
    EXPECT_EQ(regels(33).count(QStringLiteral("Belasting box 2 en 3")), 0u);
    EXPECT_TRUE(SamenstellingInkomen(run, 34).empty());
    EXPECT_TRUE(SamenstellingInkomen(run, -1).empty());
    EXPECT_TRUE(SamenstellingInkomen(run, 32).empty()) << "a year without income";
    EXPECT_EQ(CreateSamenstellingInkomenTabel(run, 34), nullptr);
}

// Income that is neither wages, AOW nor pension (a rent received, say)
// keeps its own line beside the wages: the lines still add up to the gross
// income.
TEST_F(SamenstellingInkomenTest, OtherIncomeBesideTheWagesHasItsOwnLine)
{
    run.getYears(33).addInkomenItem(Categorie::Inkomen, QStringLiteral("Huurinkomsten"), 100, 3600, true);
    const auto r = regels(33);
    EXPECT_DOUBLE_EQ(r.at("Inkomen uit arbeid"), 44064);
    EXPECT_DOUBLE_EQ(r.at("Overig inkomen"), 3600);
    EXPECT_DOUBLE_EQ(r.at("AOW") + r.at("Pensioen") + r.at("Inkomen uit arbeid") + r.at("Overig inkomen"),
                     r.at("Bruto-inkomen"));
}
