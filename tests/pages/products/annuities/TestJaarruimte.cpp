// The annual and reservation room: the calculation on a table of the test's
// own, the program's year table and current-year figures, dialog S.8 and
// the room panel of the build-up page.

#include "pages/products/annuities/JaarruimteCalculator.h"
#include "pages/products/annuities/JaarruimteDialoog.h"
#include "pages/products/annuities/JaarruimtePaneel.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Current year: franchise 10,000 and income up to 110,000 (a premium basis
// of at most 100,000); caps 8,000 and 13,800. Row 0's own franchise and
// maximum differ, so the current year's room shows which it used.
JaarruimteCijfersT jaarruimteTestCijfers()
{
    JaarruimteCijfersT c;
    c.jaar = 2026;
    c.franchise = 10000;
    c.maxInkomen = 110000;
    c.maxReservering = 8000;
    c.maxReservering55 = 13800;
    c.jaren = {
        {2026, 12000, 112000, 13.8, 6.5, "test"},
        {2025, 11000, 61000, 15.5, 7.2, "test"},
        {2024, 9000, 209000, 17.0, 7.5, "test"},
    };
    return c;
}

class Jaarruimte : public ::testing::Test
{
protected:
    JaarruimteCalculatorT calculator{jaarruimteTestCijfers()};
    QString melding = QStringLiteral("vorige melding");
};

TEST_F(Jaarruimte, AnIncomeBelowTheFranchiseHasNoRoom)
{
    EXPECT_EQ(calculator.berekenJaarruimte(2026, melding, 0, 9000, 0), -1);
    EXPECT_TRUE(melding.isEmpty());
}

TEST_F(Jaarruimte, AnIncomeAtFranchisePlusTheMaximumIsCapped)
{
    EXPECT_DOUBLE_EQ(calculator.berekenJaarruimte(2026, melding, 0, 110000, 0), 13800);
    EXPECT_EQ(melding, QStringLiteral("(gemaximeerd obv maximale premiegrondslag)"));
    EXPECT_DOUBLE_EQ(calculator.berekenJaarruimte(2026, melding, 0, 250000, 0), 13800);
    EXPECT_EQ(melding, JaarruimteCalculatorT::kMaxPremiegrondslag);
    EXPECT_DOUBLE_EQ(calculator.berekenJaarruimte(2026, melding, 0, 109999, 0), 99999 * 0.138);
    EXPECT_TRUE(melding.isEmpty());
}

TEST_F(Jaarruimte, TheCurrentYearTakesFactorAAndTheOtherReservations)
{
    // (60,000 - 10,000) x 13.8% - 500 x 6.5 - 500.
    EXPECT_DOUBLE_EQ(calculator.berekenJaarruimte(2026, melding, 500, 60000, 500), 6900 - 3250 - 500);
    EXPECT_EQ(calculator.berekenJaarruimte(2026, melding, 1000, 60000, 500), -1);
    // An earlier year on its own row: (49,000 - 0) capped at 50,000.
    EXPECT_DOUBLE_EQ(calculator.berekenJaarruimte(2025, melding, 100, 60000, 0), 49000 * 0.155 - 720);
    EXPECT_EQ(calculator.berekenJaarruimte(2023, melding, 0, 60000, 0), -1) << "outside the table";
    EXPECT_EQ(calculator.berekenJaarruimte(2027, melding, 0, 60000, 0), -1) << "no figures of 2027 yet";
}

struct ReserveringGevalT
{
    const char *naam;
    int jaar;
    double inkomen;
    bool is55Plus;
    double benut;
    double ruimte;
    const char *melding;
};

class Reserveringsruimte : public Jaarruimte, public ::testing::WithParamInterface<ReserveringGevalT>
{
};

TEST_P(Reserveringsruimte, NeverAboveThisYearsRoomNorTheAgesCap)
{
    const ReserveringGevalT &g = GetParam();
    EXPECT_DOUBLE_EQ(calculator.berekenReserveringsruimte(g.jaar, 2026, melding, g.inkomen, 0, g.is55Plus, g.benut),
                     g.ruimte);
    EXPECT_EQ(melding, QString::fromUtf8(g.melding));
    QString m;
    const double nu = calculator.berekenJaarruimte(2026, m, 0, g.inkomen, 0);
    EXPECT_LE(calculator.berekenReserveringsruimte(g.jaar, 2026, melding, g.inkomen, 0, g.is55Plus, 0), nu);
}

const ReserveringGevalT kReserveringen[] = {
    // 2025: 49,000 x 15.5% = 7,595 against 6,900 this year.
    {"ThisYearsRoomLimits", 2025, 60000, false, 0, 6900, "(gemaximeerd obv jaarruimte desbetreffende jaar)"},
    {"TheRoomUsedIsSubtracted", 2025, 60000, false, 900, 6000, "(gemaximeerd obv jaarruimte desbetreffende jaar)"},
    {"MoreUsedThanThereWasGivesNone", 2025, 60000, false, 7000, -1, "(gemaximeerd obv jaarruimte desbetreffende jaar)"},
    // 2025: the maximum 50,000 x 15.5% = 7,750 against 13,800 this year.
    {"TheYearsOwnRoom", 2025, 110000, false, 0, 7750, ""},
    // 13,800 this year, 17,170 in 2024: the caps.
    {"TheCapBelow55", 2024, 110000, false, 0, 8000, "(gemaximeerd obv maximale reserveringsruimte 55-)"},
    {"TheCapFrom55", 2024, 110000, true, 0, 13800, "(gemaximeerd obv maximale reserveringsruimte 55+)"},
    {"BelowTheFranchiseNothing", 2025, 5000, false, 0, -1, ""},
};

INSTANTIATE_TEST_SUITE_P(Jaarruimte, Reserveringsruimte, ::testing::ValuesIn(kReserveringen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(JaarruimteVanJaar, EachCalendarYearHasItsOwnFiguresAndANewYearTheLawsLastRow)
{
    JaarruimteCijfersT c = jaarruimteTestCijfers();
    // 2026: the yearly figures with row 2026's percentage and multiplier.
    const auto jaar2026 = c.vanJaar(2026);
    ASSERT_TRUE(jaar2026);
    EXPECT_EQ(jaar2026->franchise, 10000);
    EXPECT_EQ(jaar2026->percentage, 13.8);
    const auto jaar2025 = c.vanJaar(2025);
    ASSERT_TRUE(jaar2025);
    EXPECT_EQ(jaar2025->franchise, 11000);
    EXPECT_EQ(jaar2025->percentage, 15.5);
    EXPECT_FALSE(c.vanJaar(2027));
    EXPECT_FALSE(c.vanJaar(2023));
    // The yearly figures of 2027 before the table has a row of 2027.
    c.jaar = 2027;
    c.franchise = 10500;
    const auto jaar2027 = c.vanJaar(2027);
    ASSERT_TRUE(jaar2027);
    EXPECT_EQ(jaar2027->jaar, 2027);
    EXPECT_EQ(jaar2027->franchise, 10500);
    EXPECT_EQ(jaar2027->percentage, 13.8) << "the newest row's law";
    const auto rij2026 = c.vanJaar(2026);
    ASSERT_TRUE(rij2026);
    EXPECT_EQ(rij2026->franchise, 12000) << "2026 is now an earlier year: its own row";
}

// The dialog in 2026 and in 2027: every year in the list is computed on that
// year's own figures, whatever its place in the list.
TEST(JaarruimteDialoogPerJaar, In2026And2027EachYearIsLabelledAndValuedByItself)
{
    for (int nu : {2026, 2027}) {
        SCOPED_TRACE(nu);
        ScopedClockOverrideT klok{MakeDate(3, 2, nu) + 0.4};
        JaarruimteCijfersT c = jaarruimteTestCijfers();
        c.jaar = nu;
        const JaarruimteCalculatorT calculator{c};
        TFormJaarRuimte dialoog{calculator};
        ASSERT_EQ(dialoog.cmbxJaar->itemText(0), QString::number(nu));
        dialoog.edtInkomenUitTegenwoordigeArbeid->setEditValue(60000);
        // This year: 50,000 x 13.8% on the yearly figures.
        EXPECT_DOUBLE_EQ(dialoog.edtJaarruimte->EditValue().value_or(-99), 6900);
        // 2026 as an earlier year (2027's list) is 2026's row, 2025 (2026's
        // list) 2025's: 48,000 x 13.8% = 6,624 and 49,000 x 15.5% = 7,595,
        // both within this year's 6,900 only for 2026.
        const int vorig = nu - 1;
        dialoog.cmbxJaar->setCurrentIndex(1);
        EXPECT_EQ(dialoog.cmbxJaar->currentText(), QString::number(vorig));
        const double verwacht = vorig == 2026 ? 6624 : 6900;
        EXPECT_DOUBLE_EQ(dialoog.edtJaarruimte->EditValue().value_or(-99), verwacht) << vorig;
    }
}

// --- the program's figures ------------------------------------------------------------

TEST(JaarruimteCijfers, ThirteenYearsBackFromTheFiguresYearEachNamingItsYear)
{
    const std::vector<JaarruimteJaarcijferT> &jaren = JaarruimteJaarcijfers();
    ASSERT_EQ(jaren.size(), 13u);
    const InstellingenObjectT cijfers{QString()};
    const int jaar = cijfers.getBelastingjaar();
    for (size_t k = 0; k < jaren.size(); ++k) {
        EXPECT_EQ(jaren[k].jaar, jaar - int(k)) << k;
        EXPECT_GT(jaren[k].maxPremiegrondslag(), 0) << k;
        EXPECT_STRNE(jaren[k].bron, "") << k;
    }
    // The law's percentages: 30 and 6.27 from 2023, 13.3 from 2018.
    EXPECT_EQ(jaren[0].percentage, 30.0);
    EXPECT_EQ(jaren[0].aFactorVermenigvuldiger, 6.27);
    EXPECT_EQ(jaren[8].percentage, 13.3);
    // Row 0 and the current year's figures are the same year's.
    const JaarruimteCijfersT c = JaarruimteCijfersT::uit(cijfers);
    EXPECT_EQ(c.jaar, jaar);
    EXPECT_EQ(c.franchise, jaren[0].franchise);
    EXPECT_EQ(c.maxInkomen, jaren[0].maxInkomen);
    // One cap for every age.
    EXPECT_EQ(c.maxReservering55, c.maxReservering);
}

TEST(JaarruimteCijfers, ThePublishedMaximumRoomsFollowFromTheTable)
{
    // The published maxima (whole euros, rounded either way): 2026 35,589;
    // 2025 35,798; 2023 34,549; 2018 12,362; 2017 12,598.
    const std::vector<JaarruimteJaarcijferT> &jaren = JaarruimteJaarcijfers();
    const std::pair<size_t, double> gepubliceerd[] = {{0, 35589}, {1, 35798}, {3, 34549}, {8, 12362}, {9, 12598}};
    for (const auto &[k, maximum] : gepubliceerd)
        EXPECT_NEAR(jaren[k].maxPremiegrondslag() * jaren[k].percentage / 100, maximum, 1.0) << jaren[k].jaar;
}

// --- dialog S.8 ----------------------------------------------------------------------

class JaarruimteDialoog : public ::testing::Test
{
protected:
    double resultaat() const { return dialoog.edtJaarruimte->EditValue().value_or(-99); }

    ScopedClockOverrideT klok{MakeDate(3, 2, 2026) + 0.4};
    JaarruimteCalculatorT calculator{jaarruimteTestCijfers()};
    TFormJaarRuimte dialoog{calculator};
};

TEST_F(JaarruimteDialoog, OffersThirteenYearsAndComputesOnlyAfterAChange)
{
    EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Jaarruimte"));
    EXPECT_EQ(dialoog.grpJaarruimte->title(), QStringLiteral("S.8"));
    ASSERT_EQ(dialoog.cmbxJaar->count(), 13);
    EXPECT_EQ(dialoog.cmbxJaar->itemText(0), QStringLiteral("2026"));
    EXPECT_EQ(dialoog.cmbxJaar->itemText(12), QStringLiteral("2014"));
    EXPECT_EQ(dialoog.cmbxJaar->currentIndex(), 0);
    EXPECT_FALSE(dialoog.edtJaarruimte->EditValue());
    EXPECT_TRUE(dialoog.chkbx55->isHidden());
    dialoog.edtInkomenUitTegenwoordigeArbeid->setEditValue(40000);
    dialoog.editWinstUitOnderneming->setEditValue(20000);
    dialoog.edtFOR->setEditValue(300);
    dialoog.edtBetaaldePensioenPremiesUitSpaarloon->setEditValue(200);
    EXPECT_DOUBLE_EQ(resultaat(), 6900 - 500);
}

TEST_F(JaarruimteDialoog, NoRoomShowsZero)
{
    dialoog.edtInkomenUitTegenwoordigeArbeid->setEditValue(9000);
    EXPECT_EQ(resultaat(), 0);
}

TEST_F(JaarruimteDialoog, SwitchingBetweenAnEarlierYearAndThisYearEmptiesTheThirdField)
{
    dialoog.edtInkomenUitTegenwoordigeArbeid->setEditValue(60000);
    dialoog.edtAFactor->setEditValue(500);
    EXPECT_DOUBLE_EQ(resultaat(), 6900 - 3250);

    dialoog.cmbxJaar->setCurrentIndex(1);
    EXPECT_EQ(dialoog.edtAFactor->EditValue(), 0.0);
    EXPECT_EQ(dialoog.lblAFactor->text(), QStringLiteral("Benutte jaarruimte"));
    EXPECT_EQ(dialoog.lblJaarruimte->text(), QStringLiteral("Reserveringsruimte"));
    EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Reserveringsruimte"));
    EXPECT_EQ(dialoog.edtAFactor->displayFormat(), QStringLiteral("€ ,0.00;€ -,0.00"));
    EXPECT_FALSE(dialoog.chkbx55->isHidden());
    EXPECT_DOUBLE_EQ(resultaat(), 6900);
    EXPECT_EQ(dialoog.lblJaarRuimteInfo->text(), JaarruimteCalculatorT::kJaarruimteJaar);
    dialoog.edtAFactor->setEditValue(900.5);
    EXPECT_DOUBLE_EQ(resultaat(), 5999.5) << "the room already used";

    dialoog.cmbxJaar->setCurrentIndex(0);
    EXPECT_EQ(dialoog.edtAFactor->EditValue(), 0.0);
    EXPECT_EQ(dialoog.lblAFactor->text(), QStringLiteral("A Factor"));
    EXPECT_EQ(dialoog.lblJaarruimte->text(), QStringLiteral("Jaarruimte"));
    EXPECT_TRUE(dialoog.chkbx55->isHidden());
    EXPECT_DOUBLE_EQ(resultaat(), 6900) << "computed with factor A 0";
}

TEST_F(JaarruimteDialoog, TheAgeBoxChoosesTheCap)
{
    dialoog.cmbxJaar->setCurrentIndex(2);
    dialoog.edtInkomenUitTegenwoordigeArbeid->setEditValue(110000);
    EXPECT_EQ(resultaat(), 8000);
    dialoog.chkbx55->click();
    EXPECT_EQ(resultaat(), 13800);
    EXPECT_EQ(dialoog.lblJaarRuimteInfo->text(), JaarruimteCalculatorT::kMaxReservering55Plus);
}

TEST(JaarruimteToonDialoog, ShowsTheDialogModally)
{
    QStringList getoond;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        getoond << aDialoog.windowTitle();
        return int(QDialog::Accepted);
    });
    JaarruimteCalculatorT(jaarruimteTestCijfers()).toonDialoog();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("FormJaarRuimte")});
    EXPECT_EQ(getoond, QStringList{QStringLiteral("Jaarruimte")});
}

// --- the room panel ------------------------------------------------------------------

class JaarruimtePaneel : public ::testing::Test
{
protected:
    JaarruimtePaneel()
    {
        AnalyseAlgemeenDataT &a = hs.getAlgemeneGegevens().getAnalyseAlgemeen();
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 5, 1980));
        a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 5, 1960));
        paneel.toonMelding = [this](const QString &aTekst) { meldingen << aTekst; };
        paneel.NieuweGegevens(&hs.getHuidigeSituatie(), 0);
        // The dossier's income stands in the year's edit; the test types it.
        paneel.edtJaarinkomen->setEditValue(60000);
    }
    void kiesJaar(int aIndex) { paneel.cmbxJaar->setCurrentIndex(aIndex); }

    ScopedClockOverrideT klok{MakeDate(3, 2, 2026) + 0.4};
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    JaarruimtePaneelT paneel{JaarruimteCalculatorT(jaarruimteTestCijfers()), nullptr};
    QStringList meldingen;
};

TEST_F(JaarruimtePaneel, ThePromptNamesTheCurrentYear)
{
    const QString prompt = QStringLiteral("Bereken jaarruimte 2026");
    EXPECT_EQ(paneel.prompt(), prompt);
    for (QLabel *l :
         {paneel.lblJaarRuimteNuBedrag, paneel.lblMaxResRuimteNubedrag, paneel.lblMaxAftrekbaarPremiesBedrag})
        EXPECT_EQ(l->text(), prompt);
    ASSERT_EQ(paneel.cmbxJaar->count(), 8);
    EXPECT_EQ(paneel.cmbxJaar->itemText(7), QStringLiteral("2019"));
    EXPECT_EQ(paneel.lblJaarMin[0]->text(), QStringLiteral("Reserveringsruimte in 2025"));
    EXPECT_EQ(paneel.lblJaarMin[6]->text(), QStringLiteral("Reserveringsruimte in 2019"));
    EXPECT_EQ(paneel.getoondeRuimte(), -1);
}

TEST_F(JaarruimtePaneel, ThisYearsIncomeIsTheDossiersAndAnEarlierYearsTyped)
{
    EXPECT_FALSE(paneel.edtJaarinkomen->isEnabled());
    EXPECT_TRUE(paneel.edtJaarinkomen->isReadOnly());
    EXPECT_FALSE(paneel.edtZelfstandig->isEnabled());
    EXPECT_TRUE(paneel.edtAFactor->isEnabled());
    kiesJaar(3);
    EXPECT_TRUE(paneel.edtJaarinkomen->isEnabled());
    EXPECT_FALSE(paneel.edtJaarinkomen->isReadOnly());
    EXPECT_EQ(paneel.lblJaarruimte->text(), QStringLiteral("Reserveringsruimte"));
    kiesJaar(0);
    EXPECT_EQ(paneel.edtJaarinkomen->EditValue(), 0.0) << "the dossier has no income";
    EXPECT_EQ(paneel.lblJaarruimte->text(), QStringLiteral("Jaarruimte"));
}

TEST_F(JaarruimtePaneel, AnEarlierYearBeforeThisYearLeavesThePrompts)
{
    kiesJaar(1);
    paneel.edtJaarinkomen->setEditValue(60000);
    paneel.BerekenRuimte();
    EXPECT_EQ(paneel.lblJaarruimteBedrag->text(), QStringLiteral("€ 6.900"));
    EXPECT_FALSE(paneel.btnKopieerRuimte->isHidden());
    for (QLabel *l :
         {paneel.lblJaarRuimteNuBedrag, paneel.lblMaxResRuimteNubedrag, paneel.lblMaxAftrekbaarPremiesBedrag})
        EXPECT_EQ(l->text(), paneel.prompt());
}

TEST_F(JaarruimtePaneel, TheSevenEarlierYearsAreCappedAtThisYearsMaximum)
{
    paneel.edtAFactor->setEditValue(200);
    paneel.BerekenRuimte();
    // 50,000 x 13.8% - 200 x 6.5; this year's reservation cap on row 0's
    // own franchise: 48,000 x 13.8%, under the cap of 8,000.
    EXPECT_DOUBLE_EQ(paneel.jaarruimteDitJaar(), 5600);
    EXPECT_DOUBLE_EQ(paneel.maxReserveringDitJaar(), 6624);
    EXPECT_EQ(paneel.lblJaarRuimteNuBedrag->text(), QStringLiteral("€ 5.600"));
    EXPECT_TRUE(paneel.btnKopieerRuimte->isHidden());
    for (TQDWCustomNumEdit *veld : paneel.edtJaarMin)
        veld->setEditValue(1500);
    EXPECT_DOUBLE_EQ(paneel.benutteReservering(), 6624);
    EXPECT_EQ(paneel.lblMaxResRuimteNubedrag->text(), QStringLiteral("€ 6.624"));
    EXPECT_EQ(paneel.lblMaxAftrekbaarPremiesBedrag->text(), QStringLiteral("€ 12.224  (€ 1.018 per maand)"));
}

TEST_F(JaarruimtePaneel, AnEarlierYearsRoomIsCopiedDown)
{
    paneel.BerekenRuimte();
    kiesJaar(1);
    paneel.edtJaarinkomen->setEditValue(60000);
    paneel.edtAFactor->setEditValue(400);
    paneel.BerekenRuimte();
    EXPECT_DOUBLE_EQ(paneel.getoondeRuimte(), 6500) << "the room already used is subtracted";
    paneel.btnKopieerRuimte->click();
    EXPECT_EQ(paneel.edtJaarMin[0]->EditValue(), 6500.0);
    EXPECT_DOUBLE_EQ(paneel.benutteReservering(), 6500);
    EXPECT_EQ(paneel.lblMaxAftrekbaarPremiesBedrag->text(), QStringLiteral("€ 13.400  (€ 1.116 per maand)"));
}

TEST_F(JaarruimtePaneel, AnotherInsuredForgetsTheAmounts)
{
    paneel.BerekenRuimte();
    EXPECT_GT(paneel.jaarruimteDitJaar(), 0);
    paneel.KiesVerzekerde(1);
    EXPECT_EQ(paneel.jaarruimteDitJaar(), -1);
    EXPECT_EQ(paneel.lblJaarRuimteNuBedrag->text(), paneel.prompt());
}

TEST_F(JaarruimtePaneel, ThePartnerFrom55GetsTheHigherCap)
{
    paneel.KiesVerzekerde(1);
    kiesJaar(0);
    paneel.edtJaarinkomen->setEditValue(110000);
    paneel.BerekenRuimte();
    // 98,000 x 13.8% under the cap of 13,800.
    EXPECT_DOUBLE_EQ(paneel.maxReserveringDitJaar(), 13524);
    paneel.KiesVerzekerde(0);
    paneel.edtJaarinkomen->setEditValue(110000);
    paneel.BerekenRuimte();
    EXPECT_DOUBLE_EQ(paneel.maxReserveringDitJaar(), 8000);
}

TEST_F(JaarruimtePaneel, TheHelpButtonsShowTheirTexts)
{
    paneel.btnInkomenOverig->click();
    paneel.btnPensioenPremie->click();
    EXPECT_EQ(meldingen, (QStringList{"Vul hier alle overige belastbare inkomens, -uitkeringen en -resultaten in.",
                                      "Vul hier ook alle oudedagsreserves in."}));
}

} // namespace
