// Dialog S.2: the yearly payout a purchase sum buys, its terms in owner
// mode, the surcharge on two lives and the presets of the pages.

#include "pages/products/annuities/LijfrenteUitkeringCalculator.h"

#include "calculation/engine/Lijfrente.h"
#include "ui/controls/FormRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRente = 0.03;

LijfrenteUitkeringCalculatorT::RenteT uitkeringRente()
{
    return [] { return kRente; };
}

QStringList lijstItems(const QComboBox &aLijst)
{
    QStringList r;
    for (int i = 0; i < aLijst.count(); ++i)
        r << aLijst.itemText(i);
    return r;
}

TEST(LijfrenteUitkering, LifelongIsEstimatedAsTwentyFiveYears)
{
    LijfrenteUitkeringCalculatorT c(false, 100000, uitkeringRente());
    TfrmLijfrenteUitkering &f = c.form();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Lijfrente uitkering"));
    EXPECT_EQ(f.lblPaginaNummer->text(), QStringLiteral("S.2"));
    ASSERT_EQ(lijstItems(*f.cbxLooptijd), LijfrenteLooptijden());
    ASSERT_EQ(LijfrenteLooptijden().size(), 22);
    EXPECT_EQ(LijfrenteLooptijden().at(1), QStringLiteral("25 Jaar"));
    EXPECT_EQ(LijfrenteLooptijden().at(21), QStringLiteral("5 Jaar"));
    f.cbxLooptijd->setCurrentIndex(0);
    c.herbereken();
    const int levenslang = c.uitkering();
    f.cbxLooptijd->setCurrentIndex(1);
    EXPECT_EQ(c.uitkering(), levenslang);
    EXPECT_EQ(levenslang, int(std::trunc(100000 / TijdelijkeLijfrenteFactor(65, 25, kRente))));
    EXPECT_EQ(f.edtUitkering->text(), QString::number(levenslang));
    f.cbxLooptijd->setCurrentIndex(21);
    EXPECT_EQ(c.uitkering(), int(std::trunc(100000 / TijdelijkeLijfrenteFactor(65, 5, kRente))));
    EXPECT_GT(c.uitkering(), levenslang);
}

struct EigenaarGevalT
{
    int leeftijd;
    const char *eerste;
};

class LijfrenteEigenaar : public ::testing::TestWithParam<EigenaarGevalT>
{
};

TEST_P(LijfrenteEigenaar, TheTermsEndWhereABankAnnuitysPayoutMayEnd)
{
    LijfrenteUitkeringCalculatorT c(true, 50000, uitkeringRente());
    TfrmLijfrenteUitkering &f = c.form();
    EXPECT_EQ(f.lblLeeftijd->text(), QStringLiteral("Leeftijd eigenaar"));
    EXPECT_TRUE(f.cb2Levens->isHidden());
    f.edtLeeftijd->setValue(GetParam().leeftijd);
    const QStringList termijnen = lijstItems(*f.cbxLooptijd);
    EXPECT_EQ(termijnen.value(0), QString::fromLatin1(GetParam().eerste));
    EXPECT_EQ(termijnen.last(), QStringLiteral("5 Jaar"));
    EXPECT_FALSE(termijnen.contains(QStringLiteral("Levenslang")));
    // The first term offered is the one computed.
    const int jaren = termijnen.value(0).section(QLatin1Char(' '), 0, 0).toInt();
    EXPECT_EQ(c.uitkering(), int(std::trunc(50000 / TijdelijkeLijfrenteFactor(GetParam().leeftijd, jaren, kRente))));
}

const EigenaarGevalT kEigenaars[] = {
    {65, "20 Jaar"}, {70, "20 Jaar"}, {60, "25 Jaar"}, {63, "22 Jaar"}, {18, "25 Jaar"}};

INSTANTIATE_TEST_SUITE_P(LijfrenteUitkering, LijfrenteEigenaar, ::testing::ValuesIn(kEigenaars),
                         [](const auto &anInfo) { return "Leeftijd" + std::to_string(anInfo.param.leeftijd); });

TEST(LijfrenteUitkering, AnOwnersTermStaysChosenWhileTheListStillHasIt)
{
    LijfrenteUitkeringCalculatorT c(true, 50000, uitkeringRente());
    TfrmLijfrenteUitkering &f = c.form();
    f.edtLeeftijd->setValue(60);
    f.cbxLooptijd->setCurrentIndex(3);
    EXPECT_EQ(f.cbxLooptijd->currentText(), QStringLiteral("22 Jaar"));
    f.edtLeeftijd->setValue(61);
    EXPECT_EQ(f.cbxLooptijd->currentText(), QStringLiteral("21 Jaar")) << "the same place in the new list";
    f.edtLeeftijd->setValue(70);
    f.cbxLooptijd->setCurrentIndex(15);
    f.edtLeeftijd->setValue(66);
    EXPECT_EQ(f.cbxLooptijd->currentIndex(), 15);
    EXPECT_EQ(c.looptijdOffset(), 6);
}

TEST(LijfrenteUitkering, TheSurchargeOnTwoLivesDoublesEveryFiveYears)
{
    EXPECT_DOUBLE_EQ(LijfrenteTweeLevensOpslag(0, 5), 0.02);
    EXPECT_DOUBLE_EQ(LijfrenteTweeLevensOpslag(0, 10), 0.04);
    EXPECT_DOUBLE_EQ(LijfrenteTweeLevensOpslag(1, 5), 0.015);
    EXPECT_DOUBLE_EQ(LijfrenteTweeLevensOpslag(2, 15), 0.052);

    LijfrenteUitkeringCalculatorT c(false, 100000, uitkeringRente());
    TfrmLijfrenteUitkering &f = c.form();
    EXPECT_TRUE(f.cbxOvergang->isHidden());
    f.cbxLooptijd->setCurrentIndex(21);
    const int eenLeven = c.uitkering();
    f.cb2Levens->setChecked(true);
    EXPECT_FALSE(f.cbxOvergang->isHidden());
    EXPECT_FALSE(f.Label1->isHidden());
    EXPECT_EQ(f.cbxOvergang->currentText(), QStringLiteral("100/100"));
    EXPECT_EQ(c.uitkering(), int(std::trunc(eenLeven / 1.02)));
    f.cbxLooptijd->setCurrentIndex(16);
    const int tienJaar = int(std::trunc(100000 / TijdelijkeLijfrenteFactor(65, 10, kRente)));
    EXPECT_EQ(c.uitkering(), int(std::trunc(tienJaar / 1.04)));
    f.cb2Levens->setChecked(false);
    EXPECT_EQ(c.uitkering(), tienJaar);
    EXPECT_TRUE(f.Label3->isHidden());
}

TEST(LijfrenteUitkering, NoPurchaseSumBuysNothing)
{
    LijfrenteUitkeringCalculatorT c(false, 0, uitkeringRente());
    c.herbereken();
    EXPECT_EQ(c.uitkering(), 0);
    EXPECT_EQ(c.form().edtUitkering->text(), QStringLiteral("0"));
}

TEST(LijfrenteUitkering, APresetAgeFixesAgeAndLives)
{
    LijfrenteUitkeringCalculatorT c(false, 80000, uitkeringRente());
    c.setLeeftijd(62);
    c.setLevens(2);
    bool leeftijdVrij = true;
    bool levensVrij = true;
    int getoond = 0;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        auto &f = static_cast<TfrmLijfrenteUitkering &>(aDialoog);
        leeftijdVrij = f.edtLeeftijd->isEnabled();
        levensVrij = f.cb2Levens->isEnabled();
        getoond = f.edtUitkering->text().toInt();
        return int(QDialog::Accepted);
    });
    c.Execute();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmLijfrenteUitkering")});
    EXPECT_FALSE(leeftijdVrij);
    EXPECT_FALSE(levensVrij);
    EXPECT_EQ(c.form().edtLeeftijd->value(), 62);
    EXPECT_TRUE(c.form().cb2Levens->isChecked());
    const int eenLeven = int(std::trunc(80000 / TijdelijkeLijfrenteFactor(62, 25, kRente)));
    EXPECT_EQ(c.uitkering(), int(std::trunc(eenLeven / (1 + LijfrenteTweeLevensOpslag(0, 25)))));
    EXPECT_EQ(getoond, c.uitkering());
}

TEST(LijfrenteUitkering, WithoutPresetsAgeAndLivesStayOpen)
{
    LijfrenteUitkeringCalculatorT c(false, 80000, uitkeringRente());
    bool vrij = false;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        auto &f = static_cast<TfrmLijfrenteUitkering &>(aDialoog);
        vrij = f.edtLeeftijd->isEnabled() && f.cb2Levens->isEnabled();
        return int(QDialog::Accepted);
    });
    c.Execute();
    EXPECT_TRUE(vrij);
    EXPECT_EQ(c.form().edtLeeftijd->value(), 65);
}

TEST(LijfrenteUitkering, TheQuickToolsOpenItWithoutData)
{
    int uitkering = -1;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        uitkering = static_cast<TfrmLijfrenteUitkering &>(aDialoog).edtUitkering->text().toInt();
        return int(QDialog::Accepted);
    });
    ToonLijfrenteUitkering();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmLijfrenteUitkering")});
    EXPECT_EQ(uitkering, 0);
}

} // namespace
