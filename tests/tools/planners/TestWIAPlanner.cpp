// The disability-gap planner on the shipped figures: the opening months,
// the wage supplement, full disability durable and not, the work history's
// maximum following the year, the mended earnings on the page, the months
// ending at the AOW date, and inputs that listen only while shown.

#include "tools/planners/WIAPlanner.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/FormRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

enum Serie { Rest, Loon, Eerste2, Na2, Aanvulling, Vervolg, Iva };

class WIAPlannerTest : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }

    // Shows the planner; the inputs are set while it is shown.
    void openen(const std::function<void(TfrmWIACalculator &)> &aInvullen = {})
    {
        ScopedFormRunnerT runner([&](QDialog &) {
            if (aInvullen)
                aInvullen(fPlanner.venster());
            return int(QDialog::Rejected);
        });
        fPlanner.show();
    }
    std::vector<double> maanden(Serie aSerie)
    {
        const PlannerSerieT &s = fPlanner.LaatsteGrafiek().series.at(std::size_t(aSerie));
        EXPECT_EQ(s.waarden.count(QLatin1Char('\t')), 60);
        return PlannerWaardenUitTekst(s.waarden);
    }

    const ScopedClockOverrideT fKlok{MakeDate(15, 6, 2026)};
    QStringList fGeopend;
    WIAHiaatPlannerControllerT fPlanner{[this](const QString &aBestand) {
        fGeopend << aBestand;
        return true;
    }};
};

TEST_F(WIAPlannerTest, OpeningValuesContinueTheSalaryThenTheBenefitsByWorkHistory)
{
    // The designed person is 18 and cannot have worked since 1998; one born
    // in 1980 worked all 28 years the field allows.
    openen([](TfrmWIACalculator &f) {
        EXPECT_EQ(f.edtJarenGewerkt->value(), 0);
        f.edtGebDD->setDatum(MakeDate(15, 6, 1980));
    });
    EXPECT_EQ(fPlanner.venster().edtJarenGewerkt->value(), 28);
    EXPECT_EQ(fPlanner.venster().edtJarenGewerkt->maximum(), 28);
    const auto loon = maanden(Loon);
    const auto eerste2 = maanden(Eerste2);
    const auto na2 = maanden(Na2);
    const auto vervolg = maanden(Vervolg);
    for (int m = 0; m < 60; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(loon[m], m < 12 ? 2500 : m < 24 ? 1750 : 0);
        // 75 % and 70 % of the yearly wage of 30000 (below the cap).
        EXPECT_EQ(eerste2[m], m == 24 || m == 25 ? 1875 : 0);
        // As long as the WW would last: 1998-2015 a month each, 2016-2025
        // and the two sick years half a month each: 18 + 6 = 24 months (not
        // 2 + 28).
        EXPECT_EQ(na2[m], m >= 26 && m < 24 + 24 ? 1750 : 0);
        // 28 % of the lower of the monthly minimum wage and the wage.
        EXPECT_EQ(vervolg[m], m >= 48 ? 700 : 0);
    }
    EXPECT_EQ(maanden(Aanvulling), std::vector<double>(60, 0.0));
    EXPECT_EQ(fPlanner.LaatsteGrafiek().titel, QStringLiteral("WIA - grafische weergave"));
}

// The wage-related months by years worked since 1998 (sick from today, 15
// June 2026): the WW's duration with the two sick years, which lie from
// 2016 on like the most recent of the years worked.
TEST_F(WIAPlannerTest, TheWageRelatedMonthsAreTheWWDurationWithTheSickYears)
{
    const struct
    {
        TDateTime geboren;
        int jaren;
        int maanden;
    } gevallen[] = {
        {MakeDate(14, 3, 1990), 18, 15}, // 10 + 10 × 1/2, not 2 + 18
        {MakeDate(14, 3, 1990), 14, 13}, // 10 + 6 × 1/2
        {MakeDate(14, 3, 1990), 3, 5},
        {MakeDate(14, 3, 1990), 0, 3},   // the two sick years only: the minimum
        {MakeDate(1, 1, 1970), 0, 11},   // 1988-1997 a month each, the sick years half: 10 + 2 × 1/2
    };
    for (const auto &g : gevallen) {
        openen([&](TfrmWIACalculator &f) {
            f.edtGebDD->setDatum(g.geboren);
            f.edtJarenGewerkt->setValue(g.jaren);
        });
        const auto eerste2 = maanden(Eerste2);
        const auto na2 = maanden(Na2);
        int loongerelateerd = 0;
        for (int m = 0; m < 60; ++m)
            loongerelateerd += eerste2[m] > 0 || na2[m] > 0;
        EXPECT_EQ(loongerelateerd, g.maanden) << g.jaren;
        EXPECT_EQ(eerste2[24] + na2[24], 1875) << g.jaren << ": from the third year";
    }
}

TEST_F(WIAPlannerTest, ResidualCapacityAndFullDisability)
{
    openen([](TfrmWIACalculator &f) { f.tbRestCapaciteit->setValue(60); });
    // 70 % of the remaining capacity's loss: 0.7 × 30000 × 35 % / 12.
    EXPECT_EQ(maanden(Aanvulling)[54], 612);
    EXPECT_EQ(maanden(Vervolg)[54], 0);
    // The residual earnings 30000 × 65 % × 60 % / 12 from month 24; the
    // continued salary shows whole.
    EXPECT_EQ(maanden(Rest)[24], 975);
    EXPECT_EQ(maanden(Loon)[0], 2500);

    openen([](TfrmWIACalculator &f) {
        f.tbAO->setValue(80);
        f.chkBxNietDuurzaam->setChecked(true);
    });
    EXPECT_EQ(maanden(Aanvulling)[54], 1750); // 0.7 × 30000 / 12
    EXPECT_EQ(maanden(Iva)[30], 0);

    openen([](TfrmWIACalculator &f) { f.tbAO->setValue(80); });
    for (Serie s : {Eerste2, Na2, Aanvulling, Vervolg})
        EXPECT_EQ(maanden(s), std::vector<double>(60, 0.0)) << s;
    EXPECT_EQ(maanden(Iva)[24], 1875);
    EXPECT_EQ(maanden(Iva)[23], 0);
}

TEST_F(WIAPlannerTest, TheMonthsEndAtTheAOWDate)
{
    const TDateTime geboren = MakeDate(1, 3, 1963);
    openen([&](TfrmWIACalculator &f) { f.edtGebDD->setDatum(geboren); });
    const TDateTime aow = InstellingenObjectT::getInstance().getAOWDatum(geboren);
    const auto loon = maanden(Loon);
    const auto na2 = maanden(Na2);
    int laatste = -1;
    for (int m = 0; m < 60; ++m)
        if (AddMonths(m, Today()) < aow)
            laatste = m;
    ASSERT_GT(laatste, 24);
    ASSERT_LT(laatste, 59);
    EXPECT_GT(na2[laatste], 0);
    for (int m = laatste + 1; m < 60; ++m) {
        EXPECT_EQ(na2[m] + maanden(Vervolg)[m] + maanden(Eerste2)[m], 0) << m;
    }
    EXPECT_EQ(loon[0], 2500);
}

TEST_F(WIAPlannerTest, InputsRecalculateOnlyWhileShown)
{
    openen([](TfrmWIACalculator &f) { f.edtBrutoInkomen->setValue(3000); });
    EXPECT_EQ(maanden(Loon)[0], 3000);
    fPlanner.venster().edtBrutoInkomen->setValue(4000);
    EXPECT_EQ(maanden(Loon)[0], 3000);
    // Opened again: the opening values.
    openen();
    EXPECT_EQ(maanden(Loon)[0], 2500);
}

TEST_F(WIAPlannerTest, ThePageCountsTheRemainingCapacityAndTheWageAsEntered)
{
    EXPECT_EQ(WIAHiaatPlannerControllerT::inkomenUitArbeid(2500, 35, 60), 975);
    EXPECT_EQ(WIAHiaatPlannerControllerT::inkomenUitArbeid(2501, 35, 61), 991); // 991.6 truncated
    openen([](TfrmWIACalculator &f) {
        f.tbRestCapaciteit->setValue(60);
        f.chk13Maand->setChecked(true);
        f.cmbInkomenBijAO->setCurrentIndex(2);
    });
    ASSERT_TRUE(fPlanner.writeHtmlPage());
    QFile pagina(fGeopend.value(0));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QByteArray inhoud = pagina.readAll();
    EXPECT_TRUE(inhoud.contains("<td style=\"VERTICAL-ALIGN: top\">Inkomen uit arbeid</td>\r\n"
                                "    <td style=\"VERTICAL-ALIGN: top; width:60px;\">\x80 975</td>"))
        << inhoud.constData();
    EXPECT_TRUE(inhoud.contains("\x80 2.500</td>"));
    EXPECT_TRUE(inhoud.contains(">85% en85%</td>"));
    EXPECT_TRUE(inhoud.contains(">35%</td>"));
    EXPECT_TRUE(inhoud.endsWith("\"></td>\r\n</tbody>\r\n</table>\r\n</BODY></HTML>\r\n"));
}

// Below 35 % disability the WIA pays nothing: the salary is continued for
// the two sick years, then no benefit follows, and a line says so. From 35 %
// on the benefits come back and the line goes.
TEST_F(WIAPlannerTest, BelowThirtyFivePercentNoWIABenefitFollowsTheContinuedSalary)
{
    const struct
    {
        int ao;
        bool uitkering;
    } gevallen[] = {{0, false}, {34, false}, {35, true}, {60, true}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.ao);
        openen([&g](TfrmWIACalculator &f) {
            f.edtGebDD->setDatum(MakeDate(12, 5, 1988));
            f.edtBrutoInkomen->setValue(4590);
            f.tbAO->setValue(g.ao);
        });
        TfrmWIACalculator &f = fPlanner.venster();
        EXPECT_EQ(f.tbAO->value(), g.ao) << "any degree can be chosen";
        EXPECT_EQ(f.lblAO->text(), QString::number(g.ao) + QLatin1Char('%'));
        EXPECT_EQ(f.lblGeenWIA->isHidden(), g.uitkering);
        EXPECT_GT(maanden(Loon).at(0), 0.0) << "the employer continues the salary";
        double wia = 0;
        for (Serie s : {Eerste2, Na2, Aanvulling, Vervolg, Iva})
            for (double v : maanden(s))
                wia += v;
        EXPECT_EQ(wia > 0, g.uitkering) << wia;
    }
    EXPECT_TRUE(fPlanner.venster().lblGeenWIA->text().startsWith(
        QStringLiteral("Onder 35% arbeidsongeschiktheid is er geen recht op een WIA-uitkering")));
}

// The sliders say their value from the start, not only once moved.
TEST_F(WIAPlannerTest, TheSlidersShowTheirValueWhenOpened)
{
    openen();
    TfrmWIACalculator &f = fPlanner.venster();
    EXPECT_EQ(f.lblAO->text(), QString::number(f.tbAO->value()) + QLatin1Char('%'));
    EXPECT_EQ(f.lblRestCapaciteit->text(), QString::number(f.tbRestCapaciteit->value()) + QLatin1Char('%'));
    EXPECT_FALSE(f.lblAO->text().isEmpty());
}

} // namespace
