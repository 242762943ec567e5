// The survivor-gap planner on the shipped figures of the year: the opening
// values, the benefit after the income test, entitlement by birth year,
// disability, children and the AOW date, the 13th month on the chart but
// not on the page, the surplus colour and the clamp of the children.

#include "tools/planners/ANWHiaatCalculator.h"
#include "tools/planners/ANWHiaatPlanner.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/FormRunner.h"
#include "tools/planners/PlannerHuishouden.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class ANWHiaatPlannerTest : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }

    static double uitkering(double aPartnerInkomen, int aKinderen, TDateTime aPartnerGeboren,
                            bool a45AO = false, bool a13e = false)
    {
        ANWhiaatCalculatorT calc(GeslachtT::Man, MakeDate(1, 1, 1990), 2500, false, aPartnerGeboren,
                                 GeslachtT::Vrouw, aPartnerInkomen, a13e, a45AO, aKinderen);
        EXPECT_TRUE(calc.Bereken());
        return calc.getPartnerUitkering();
    }

    const ScopedClockOverrideT fKlok{MakeDate(15, 6, 2026)};
    QStringList fGeopend;
    ANWHiaatPlannerControllerT fPlanner{[this](const QString &aBestand) {
        fGeopend << aBestand;
        return true;
    }};

    // Shown and closed at once, as the adviser's program would after use.
    void openen()
    {
        ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Rejected); });
        fPlanner.show();
    }
    const PlannerSerieT &serie(int aPositie) { return fPlanner.LaatsteGrafiek().series.at(aPositie); }
};

TEST_F(ANWHiaatPlannerTest, TheBenefitFollowsTheYearsFiguresAndIncomeTest)
{
    const TDateTime jong = MakeDate(1, 1, 1990);
    // Full benefit with holiday allowance: (18240 + 1098) / 12.
    EXPECT_NEAR(uitkering(0, 1, jong), 1611.50, 0.005);
    // Half the minimum wage stays free, a third of the rest too:
    // 19338 − (24000 − 30597 / 2) × 2/3 = 13537 a year.
    EXPECT_NEAR(uitkering(2000, 1, jong), 1128.08, 0.005);
    EXPECT_EQ(uitkering(10000, 1, jong), 0.0);
    // Young, no children, not disabled: nothing; disabled: entitled.
    EXPECT_EQ(uitkering(0, 0, jong), 0.0);
    EXPECT_NEAR(uitkering(0, 0, jong, true), 1611.50, 0.005);
    // The 13th month counts in the income test: 2400 is 2600.
    EXPECT_NEAR(uitkering(2400, 1, jong, false, true), uitkering(2600, 1, jong), 1e-9);
}

TEST_F(ANWHiaatPlannerTest, BornBefore1950EntitledWithoutChildrenUntilTheAOWDate)
{
    const TDateTime geboren1949 = MakeDate(1, 3, 1949);
    {
        const ScopedClockOverrideT klok(MakeDate(1, 6, 2012));
        EXPECT_NEAR(uitkering(0, 0, geboren1949), 1611.50, 0.005);
    }
    const ScopedClockOverrideT klok(MakeDate(1, 6, 2026));
    EXPECT_EQ(uitkering(0, 0, geboren1949), 0.0);
    EXPECT_EQ(uitkering(0, 2, geboren1949, true), 0.0);
}

TEST_F(ANWHiaatPlannerTest, TheHalfOrphanSupplementIsAFigureOfTheYearWorthNothing)
{
    ANWhiaatCalculatorT calc(GeslachtT::Man, MakeDate(1, 1, 1990), 2500, false, MakeDate(1, 1, 1990),
                             GeslachtT::Vrouw, 0, false, false, 3);
    calc.Bereken();
    EXPECT_TRUE(InstellingenObjectT::getInstance().heeftWaarde(QString::fromLatin1(Cijfer::ANWHalfwezenJaarbedrag)));
    EXPECT_EQ(calc.getWezenUitkering(), 0.0);
}

TEST_F(ANWHiaatPlannerTest, OpeningValuesShowTheWholeIncomeAsShortfallInRed)
{
    openen();
    const PlannerGrafiekT &g = fPlanner.LaatsteGrafiek();
    EXPECT_EQ(g.titel, QStringLiteral("ANW-hiaat - grafische weergave"));
    ASSERT_EQ(g.series.size(), 7u);
    EXPECT_EQ(serie(0).naam, QStringLiteral("Uw inkomen € 2.500,-"));
    EXPECT_EQ(serie(0).waarden, QStringLiteral("2500\t0"));
    EXPECT_EQ(serie(0).categorieen, QStringLiteral("Huidig inkomen\tInkomen na overlijden"));
    EXPECT_EQ(serie(2).waarden, QStringLiteral("0\t0"));
    EXPECT_EQ(serie(3).waarden, QStringLiteral("0\t0"));
    EXPECT_EQ(serie(6).naam, QStringLiteral("Inkomenstekort € 2.500,-"));
    EXPECT_EQ(serie(6).kleur, QColor(QStringLiteral("#FF0000")));
    EXPECT_EQ(serie(6).waarden, QStringLiteral("0\t2500"));
}

TEST_F(ANWHiaatPlannerTest, ChildrenPensionsAndASurplus)
{
    openen();
    TfrmANWHiaatCalculator &f = fPlanner.venster();
    f.edtKinderen->setValue(30);
    EXPECT_EQ(f.edtKinderen->value(), 25);
    f.edtKinderen->setValue(2);
    f.edtWezenPensioen->setValue(300);
    f.edtPartnerPensioen->setValue(1000);
    // 2500 − (1611.50 + 600 + 1000) < 0: a surplus of 711.50.
    EXPECT_EQ(serie(2).naam, QStringLiteral("Anw-partner uitkering € 1.612,-"));
    EXPECT_EQ(serie(5).naam, QStringLiteral("Wezenpensioen € 600,-"));
    EXPECT_EQ(serie(6).naam, QStringLiteral("Inkomensoverschot € 712,-"));
    EXPECT_EQ(serie(6).kleur, QColor(QStringLiteral("#30BA02")));
    // Opened again: back to the opening values.
    openen();
    EXPECT_EQ(f.edtKinderen->value(), 0);
    EXPECT_EQ(serie(6).naam, QStringLiteral("Inkomenstekort € 2.500,-"));
}

TEST_F(ANWHiaatPlannerTest, ThePageShowsTheIncomeAsEnteredWithTheEuroAsOneByte)
{
    openen();
    TfrmANWHiaatCalculator &f = fPlanner.venster();
    f.edtPartnerInkomen->setValue(2400);
    f.chk13MaandP->setChecked(true);
    EXPECT_EQ(serie(1).naam, QStringLiteral("Uw partners inkomen € 2.600,-"));
    ASSERT_TRUE(fPlanner.writeHtmlPage());
    ASSERT_EQ(fGeopend.size(), 1);
    QFile pagina(fGeopend.first());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QByteArray inhoud = pagina.readAll();
    EXPECT_TRUE(inhoud.contains("<td style=\"VERTICAL-ALIGN: top; width:60px;\">\x80 2.400</td>")) << inhoud.constData();
    EXPECT_FALSE(inhoud.contains("2.600"));
    EXPECT_TRUE(inhoud.contains("<td style=\"VERTICAL-ALIGN: top\">13e maand?</td>\r\n"
                                "         <td style=\"VERTICAL-ALIGN: top\">Nee</td>"));
    EXPECT_TRUE(inhoud.contains("<tr><td colspan=\"6\"><img border=\"0\" src=\""));
    EXPECT_TRUE(inhoud.endsWith("\"></td>\r\n    </tbody>\r\n  </table>\r\n</BODY></HTML>\r\n"));
}

// A single client leaves no partner: no partner's inputs, no chart, a line
// that says why, and a page without the partner's column. Ticking
// "Partner?" brings the couple's calculation back.
TEST_F(ANWHiaatPlannerTest, ASingleClientHasNoSurvivorsGap)
{
    PlannerHuishoudenT alleen;
    alleen.client = {MakeDate(31, 12, 2008), 2200.0, false};
    fPlanner.neemOver(alleen);
    openen();
    TfrmANWHiaatCalculator &f = fPlanner.venster();
    EXPECT_FALSE(f.chkPartner->isChecked());
    EXPECT_TRUE(f.grpPartner->isHidden()) << "no partner's inputs";
    EXPECT_FALSE(f.lblGeenPartner->isHidden());
    EXPECT_TRUE(f.lblGeenPartner->text().startsWith(
        QStringLiteral("Geen partner: bij overlijden laat u geen partner na, dus er is geen Anw-hiaat.")));
    EXPECT_TRUE(fPlanner.LaatsteGrafiek().series.empty()) << "no income of a partner, no shortfall";

    ASSERT_TRUE(fPlanner.writeHtmlPage());
    ASSERT_EQ(fGeopend.size(), 1);
    QFile pagina(fGeopend.first());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QByteArray inhoud = pagina.readAll();
    EXPECT_FALSE(inhoud.contains("Gegevens partner")) << inhoud.constData();
    EXPECT_FALSE(inhoud.contains("45% (of meer) arbeidsongeschikt"));
    EXPECT_TRUE(inhoud.contains("Geen partner: bij overlijden laat u geen partner na, dus er is geen Anw-hiaat."));
    EXPECT_TRUE(inhoud.contains("Aantal kinderen onder de 18"));

    f.chkPartner->setChecked(true);
    EXPECT_FALSE(f.grpPartner->isHidden());
    EXPECT_TRUE(f.lblGeenPartner->isHidden());
    ASSERT_EQ(fPlanner.LaatsteGrafiek().series.size(), 7u);
    EXPECT_EQ(serie(0).naam, QStringLiteral("Uw inkomen \u20AC 2.200,-"));
}

// Without a dossier the planner opens on a couple, as before.
TEST_F(ANWHiaatPlannerTest, WithoutADossierThePlannerOpensOnACouple)
{
    openen();
    TfrmANWHiaatCalculator &f = fPlanner.venster();
    EXPECT_TRUE(f.chkPartner->isChecked());
    EXPECT_FALSE(f.grpPartner->isHidden());
    EXPECT_TRUE(f.lblGeenPartner->isHidden());
}

} // namespace
