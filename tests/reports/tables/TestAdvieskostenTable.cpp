// The advice-cost table: fixed and hourly fees, their rounded total, the
// marker row and the EDR Works row.

#include "tests/reports/tables/TabelTestSupport.h"

#include "core/base/ProgramFormat.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRapportKeuzes.h"
#include "reports/tables/AdvieskostenTable.h"

#include <gtest/gtest.h>

namespace {

using tabel_test::Rij;

class Advieskosten : public ::testing::Test
{
protected:
    AdviesVergoedingDataT &vergoeding(const char *aNaam, double aVast, double aVastBox3,
                                      double aUren, double aTarief)
    {
        AdviesVergoedingDataT &v = item.Adviesvergoedingen.addNew();
        v.Naam.setValue(QString::fromUtf8(aNaam));
        v.VastBedrag.setValue(aVast);
        v.VastBedragBox3.setValue(aVastBox3);
        v.AantalUur.setValue(aUren);
        v.Uurtarief.setValue(aTarief);
        return v;
    }
    void edr(bool aHeleBedrag, double aBedrag)
    {
        HypotheekBerekeningVervolgItemDataT &vervolg = item.getScenariosVervolg();
        vervolg.EDRfinanciering.setValue(true);
        vervolg.EDRHeleBedrag.setValue(aHeleBedrag);
        vervolg.EDRBedrag.setValue(aBedrag);
    }
    ReportT::TablePtr bouw() { return BuildAdvieskostenTable(situatie, item); }
    static QStringList rijen(const ReportTableT &aTabel)
    {
        QStringList r;
        for (int i = 0; i < aTabel.getRowCount(); ++i)
            r << Rij(aTabel, i);
        return r;
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT item;
};

// Without fees the table says so in one row: three empty rows alone would
// leave the chapter a bare heading.
TEST_F(Advieskosten, WithoutFeesThreeEmptyRowsThatThereAreNoneNoTotalAndNoLoneSign)
{
    for (double negatief : {0.0, -250.0}) {
        SCOPED_TRACE(negatief);
        item.Adviesvergoedingen.clear();
        if (negatief != 0)
            vergoeding("Advies", negatief, 0, 0, 0);
        const auto tabel = bouw();
        EXPECT_EQ(tabel->getColumnCount(), 4);
        EXPECT_EQ(rijen(*tabel), QStringList({"|||", "|||", "|||", kGeenAdvieskosten + QStringLiteral("|||")}));
        EXPECT_TRUE(tabel->basic);
        EXPECT_FALSE(tabel->frame);
        EXPECT_EQ(tabel->width, 70);
        EXPECT_TRUE(tabel->getCellTextsBold(0, 0));
        EXPECT_EQ(tabel->getCellFontSizeAdjustment(0, 0), 2);
        EXPECT_FALSE(tabel->hasColumnWidths());
    }
}

TEST_F(Advieskosten, LabelAndMarkerColumnsLeftAmountsRight)
{
    const auto tabel = bouw();
    const CellAlignmentT verwacht[] = {catLeftJustify, catRightJustify, catRightJustify,
                                       catLeftJustify};
    for (int rij = 0; rij < tabel->getRowCount(); ++rij)
        for (int kolom = 0; kolom < 4; ++kolom)
            EXPECT_EQ(tabel->getCellAlignments(kolom, rij), verwacht[kolom]) << kolom << "," << rij;
}

TEST_F(Advieskosten, EdrRowFollowsEvenWithoutFees)
{
    edr(true, 400);
    auto tabel = bouw();
    EXPECT_EQ(rijen(*tabel),
              QStringList({"|||", "|||", "|||", "Gefinancieerd via EDR Works|€ 0,-||"}));

    vergoeding("", 1250, 0, 0, 0);
    tabel = bouw();
    EXPECT_EQ(Rij(*tabel, tabel->getRowCount() - 1),
              QStringLiteral("Gefinancieerd via EDR Works|€ 1.250,-||"));
    // The total's sign only where a row follows that it is summed with: a
    // total alone ends without one ("€ 2.500,- +").
    EXPECT_EQ(Rij(*tabel, tabel->getRowCount() - 2), QStringLiteral("Totaal advieskosten||€ 1.250,-|+"));
    edr(false, 400);
    tabel = bouw();
    EXPECT_EQ(Rij(*tabel, tabel->getRowCount() - 1),
              QStringLiteral("Gefinancieerd via EDR Works|€ 400,-||"));
}

TEST_F(Advieskosten, UnnamedHourlyFeeTakesTwoRowsAndTheBoldTotal)
{
    vergoeding("", 0, 0, 12.5, 80);
    const auto tabel = bouw();
    EXPECT_EQ(rijen(*tabel).mid(3),
              QStringList({"Adviesvergoeding op uurbasis*|||", "- (12,5 uur á € 80,-)|€ 1.000,-||",
                           "Totaal advieskosten||€ 1.000,-|"}));
    EXPECT_TRUE(tabel->getCellTextsBold(0, 5));
    EXPECT_TRUE(tabel->getCellTextsBold(2, 5));
    EXPECT_FALSE(tabel->getCellTextsBold(0, 3));
}

TEST_F(Advieskosten, NamedFixedFeesAndTheUnnamedLabels)
{
    vergoeding("Hypotheekadvies", 1500, 300, 0, 0);
    vergoeding("", 200, 0, 0, 0);
    vergoeding("", 0, 100, 0, 0);
    vergoeding("", 0, 0, 0, 0); // nothing to show
    const auto tabel = bouw();
    EXPECT_EQ(rijen(*tabel).mid(3),
              QStringList({"Hypotheekadvies*|€ 1.500,-||", "Hypotheekadvies*|€ 300,-||",
                           "Vaste adviesvergoeding*|€ 200,-||",
                           "Vaste adviesvergoeding (box 3)|€ 100,-||",
                           "Totaal advieskosten||€ 2.100,-|"}));
}

TEST_F(Advieskosten, FixedFeeHidesItsHoursWhichStillCountInTheTotal)
{
    vergoeding("Bemiddeling", 500, 0, 2, 100);
    vergoeding("Uren", 0, 0, 1.25, 85);
    const auto tabel = bouw();
    // 500 + 200 + 106.25 = 806.25, rounded once.
    EXPECT_EQ(rijen(*tabel).mid(3),
              QStringList({"Bemiddeling*|€ 500,-||", "Uren*|||", "- (1,25 uur á € 85,-)|€ 106,-||",
                           "Totaal advieskosten||€ 806,-|"}));
}

TEST_F(Advieskosten, NegativeFixedFeeCountsAsFixed)
{
    vergoeding("Korting", -100, 0, 3, 100);
    vergoeding("", 900, 0, 0, 0);
    const auto tabel = bouw();
    EXPECT_EQ(rijen(*tabel).mid(3),
              QStringList({"Korting*|€ -100,-||", "Vaste adviesvergoeding*|€ 900,-||",
                           "Totaal advieskosten||€ 1.100,-|"}));
}

TEST(AdviesUren, OneOrTwoDecimalsWithoutLeadingZero)
{
    const struct
    {
        double uren;
        const char *komma;
        const char *punt;
    } gevallen[] = {{12.5, "12,5", "12.5"}, {12, "12,0", "12.0"}, {0.5, ",5", ".5"},
                    {1.25, "1,25", "1.25"}, {0.75, ",75", ".75"}, {100, "100,0", "100.0"},
                    {-0.5, "-,5", "-.5"}};
    for (const auto &geval : gevallen) {
        EXPECT_EQ(AdviesUrenTekst(geval.uren), QString::fromUtf8(geval.komma));
        ScopedProgramFormatSettingsT punt(ProgramFormatSettingsT::metPunt());
        EXPECT_EQ(AdviesUrenTekst(geval.uren), QString::fromUtf8(geval.punt));
    }
}

} // namespace
