// The time-line control and its form: the design settings a new control
// starts from, sections and indicators drawn at the x of their dates with
// their fills, the division labels, and the report's drawer drawing on the
// same control.

#include "reports/charts/TimeLine.h"

#include "core/base/Dates.h"
#include "reports/charts/MyTimeLine.h"

#include <QImage>
#include <QPushButton>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Within a few steps per channel: gradients are sampled between their stops.
bool tijdlijnKleurBij(const QColor &aKleur, const QColor &aVan, const QColor &aTot)
{
    const auto binnen = [](int w, int a, int b) { return w >= std::min(a, b) - 3 && w <= std::max(a, b) + 3; };
    return binnen(aKleur.red(), aVan.red(), aTot.red()) && binnen(aKleur.green(), aVan.green(), aTot.green()) &&
           binnen(aKleur.blue(), aVan.blue(), aTot.blue());
}

} // namespace

TEST(TimeLineControl, TheFormCarriesTheControlWithItsDesignSettings)
{
    TfrmTimeLine form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("frmTimeLine"));
    EXPECT_EQ(form.size(), QSize(695, 406));
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->text(), QStringLiteral("Button1"));

    const TimeLineT &t = form.TimeLine;
    EXPECT_EQ(t.MinimumRange, MakeDate(1, 1, 1990));
    EXPECT_EQ(t.RangeFrom, MakeDate(1, 1, 1990));
    EXPECT_EQ(t.MaximumRange, MakeDate(31, 12, 2099));
    EXPECT_EQ(t.RangeTo, MakeDate(31, 12, 2099));
    EXPECT_FALSE(t.zoomen || t.scrollen || t.deelsZoomen || t.autoScrollen);
    EXPECT_EQ(t.Divisions, 10);
    EXPECT_EQ(t.SubDivisions, 0);
    EXPECT_EQ(t.DivisionFormat, QStringLiteral("yyyy"));
    EXPECT_EQ(t.SubDivisionFormat, QStringLiteral("hh:nn:ss"));
    for (const QFont *font : {&t.divisieFont, &t.subDivisieFont, &t.annotatieFont, &t.sectieFont}) {
        EXPECT_EQ(font->family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(font->pixelSize(), 11);
    }
    const struct
    {
        const TimeLineFillT &fill;
        QColor van, tot, rand;
    } fills[] = {
        {t.sectie, QColor(0xFF, 0xD9, 0xAA), QColor(0xFF, 0xBB, 0x6E), QColor(0xFE, 0xAE, 0x42)},
        {t.achtergrond, QColor(0xDA, 0xE5, 0xF3), QColor(0xD0, 0xDE, 0xF0), QColor(Qt::lightGray)},
        {t.balk, QColor(0xE3, 0xEF, 0xFF), QColor(0xAF, 0xD2, 0xFF), QColor(0xAF, 0xD2, 0xFF)},
    };
    for (const auto &f : fills) {
        EXPECT_EQ(f.fill.kleur, f.van);
        EXPECT_EQ(f.fill.kleurTot, f.tot);
        EXPECT_EQ(f.fill.rand, f.rand);
    }
    EXPECT_EQ(t.sectie.spiegel, QColor(0xFE, 0xAE, 0x42));
    EXPECT_EQ(t.sectie.spiegelTot, QColor(0xFE, 0xE1, 0x7A));
    EXPECT_EQ(t.indicator.opaciteit, 200);
    EXPECT_EQ(t.indicator.opaciteitTot, 150);
    EXPECT_EQ(t.annotatieKleur, QColor(0xFF, 0xBB, 0x6E));
    EXPECT_TRUE(t.sections.empty());
    EXPECT_TRUE(t.indicators.empty());
}

TEST(TimeLineControl, ASectionAndAnIndicatorAreDrawnAtTheXOfTheirYears)
{
    TimeLineT t;
    t.RangeFrom = MakeDate(1, 1, 2020);
    t.RangeTo = MakeDate(1, 1, 2060);
    t.sections.push_back({MakeDate(1, 1, 2026), MakeDate(1, 1, 2056), QStringLiteral("Looptijd")});
    t.indicators.push_back({QStringLiteral("2039"), 0, MakeDate(1, 1, 2039), QColor(0, 128, 255), true});
    const QImage plaatje = t.Render();
    ASSERT_EQ(plaatje.size(), QSize(695, 406));

    const int boven = t.BalkBoven();
    const int midden = boven + t.balkHoogte / 2;
    // Inside the section: its gradient above the middle, its mirror below.
    for (int jaar : {2027, 2040, 2055}) {
        const int x = t.XVan(MakeDate(1, 1, jaar));
        EXPECT_TRUE(tijdlijnKleurBij(plaatje.pixelColor(x, boven + 2), t.sectie.kleur, t.sectie.kleurTot)) << jaar;
        EXPECT_TRUE(tijdlijnKleurBij(plaatje.pixelColor(x, midden + 2), t.sectie.spiegel, t.sectie.spiegelTot))
            << jaar;
    }
    // Outside it, the bar's own fill.
    for (int jaar : {2022, 2058}) {
        const int x = t.XVan(MakeDate(1, 1, jaar));
        EXPECT_TRUE(tijdlijnKleurBij(plaatje.pixelColor(x, boven + 2), t.balk.kleur, t.balk.kleurTot)) << jaar;
    }
    // The section starts at the x of 2026, with its border.
    const int begin = t.XVan(MakeDate(1, 1, 2026));
    EXPECT_EQ(plaatje.pixelColor(begin, boven + 2).rgb(), t.sectie.rand.rgb());
    EXPECT_TRUE(tijdlijnKleurBij(plaatje.pixelColor(begin + 2, boven + 2), t.sectie.kleur, t.sectie.kleurTot));
    EXPECT_FALSE(tijdlijnKleurBij(plaatje.pixelColor(begin - 2, boven + 2), t.sectie.kleur, t.sectie.kleurTot));
    // The indicator's triangle points at the bar at the x of 2039.
    const int x2039 = t.XVan(MakeDate(1, 1, 2039));
    EXPECT_EQ(plaatje.pixelColor(x2039, boven - 3).rgb(), QColor(0, 128, 255).rgb());
    EXPECT_NE(plaatje.pixelColor(x2039 + 30, boven - 3).rgb(), QColor(0, 128, 255).rgb());
    // Ten divisions over forty years: a label every four years.
    for (int k = 0; k <= t.Divisions; ++k)
        EXPECT_EQ(t.DivisieTekst(t.RangeFrom + k * (t.RangeTo - t.RangeFrom) / t.Divisions),
                  QString::number(2020 + 4 * k));
    EXPECT_EQ(t.XVan(t.RangeFrom), TimeLineT::kRand);
    EXPECT_EQ(t.XVan(t.RangeTo), 695 - TimeLineT::kRand);
}

TEST(TimeLineControl, TheReportsDrawerDrawsOnTheFormsControl)
{
    TfrmTimeLine form;
    TimeLineFRT tekenaar(form.TimeLine);
    tekenaar.CreateTimeLine(10);
    tekenaar.CreateTimeLineIndicator(QStringLiteral("1/1/2039 - Start Hypotheek"), 1, MakeDate(1, 1, 2039));
    tekenaar.SetRangeTimeLine(2024, 2060);
    // The drawer set the control up and put its marks on it.
    EXPECT_EQ(form.TimeLine.breedte, TimeLineFRT::kBreedte);
    EXPECT_EQ(form.TimeLine.hoogte, TimeLineFRT::kHoogte);
    EXPECT_EQ(form.TimeLine.VerticalMargin, 440 / 2 + 10 - 10);
    EXPECT_EQ(form.TimeLine.MinimumRange, MakeDate(1, 1, 2000));
    EXPECT_EQ(form.TimeLine.MaximumRange, MakeDate(1, 1, 2099));
    EXPECT_EQ(form.TimeLine.RangeFrom, MakeDate(1, 1, 2024));
    ASSERT_EQ(form.TimeLine.indicators.size(), 1u);
    EXPECT_EQ(form.TimeLine.indicators.front().kleur, QColor(255, 0, 0));
    EXPECT_FALSE(form.TimeLine.indicators.front().boven);
    // A section on the control shows in the drawer's picture: one drawing.
    form.TimeLine.sections.push_back({MakeDate(1, 1, 2026), MakeDate(1, 1, 2056), QString()});
    const QImage plaatje = tekenaar.Teken();
    EXPECT_EQ(plaatje, form.TimeLine.Render());
    const int x = tekenaar.XVan(MakeDate(1, 1, 2040));
    EXPECT_TRUE(tijdlijnKleurBij(plaatje.pixelColor(x, tekenaar.BalkBoven() + 2), form.TimeLine.sectie.kleur,
                                 form.TimeLine.sectie.kleurTot));
    EXPECT_EQ(plaatje.pixelColor(tekenaar.XVan(MakeDate(1, 1, 2039)), tekenaar.BalkBoven() + TimeLineFRT::kBalkHoogte + 3)
                  .rgb(),
              QColor(255, 0, 0).rgb());
}
