// The refinancing quick test: its checks, the household's refund by the
// engine's box-1 rule, the figures of a household worked by hand, the page's
// tables, and the dialog's own money, result window and failures.

#include "calculation/engine/Instellingen.h"
#include "tools/quicktests/OversluitenTool.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

const InstellingenObjectT &oversluitCijfers()
{
    static const InstellingenObjectT c{QString()};
    return c;
}

// A household that passes every check: 300.000 at 5 % to 3 % over ten
// years, WOZ 400.000 (imputed rent 0,35 %: 1.400), incomes 60.000 and
// 20.000, costs 2.000 and penalty 3.000 all paid from own money.
OversluitenInvoerT oversluitReferentie()
{
    OversluitenInvoerT in;
    in.hypotheeksom = 300000;
    in.huidigeRente = 5;
    in.woz = 400000;
    in.inkomenClient = 60000;
    in.inkomenPartner = 20000;
    in.nieuweRVP = 120;
    in.nieuweRente = 3;
    in.oversluitkosten = 2000;
    in.boeterente = 3000;
    in.spaarrente = 1;
    in.eigenGeld = 5000;
    return in;
}

struct CheckGevalT
{
    const char *naam;
    std::function<void(OversluitenInvoerT &)> zet;
    const char *melding; // "" : passes
};

TEST(OversluitenChecks, EachCheckNamesItsFieldAndTheBoundsAreExact)
{
    const CheckGevalT gevallen[] = {
        {"valid", [](OversluitenInvoerT &) {}, ""},
        {"no mortgage", [](OversluitenInvoerT &i) { i.hypotheeksom = 0; },
         "Hypotheeksom is niet ingevoerd of kleiner dan 1 euro"},
        {"current rate exactly 1", [](OversluitenInvoerT &i) { i.huidigeRente = 1.0; },
         "Huidige rente is niet ingevoerd of kleiner dan 1 %"},
        {"current rate 1.01", [](OversluitenInvoerT &i) { i.huidigeRente = 1.01; }, ""},
        {"new rate exactly 1", [](OversluitenInvoerT &i) { i.nieuweRente = 1.0; }, ""},
        {"new rate 0.99", [](OversluitenInvoerT &i) { i.nieuweRente = 0.99; },
         "De nieuwe rente is niet ingevoerd of kleiner dan 1 %"},
        {"client income empty", [](OversluitenInvoerT &i) { i.inkomenClient.reset(); },
         "Inkomen cliënt is niet ingevoerd"},
        {"client income 0", [](OversluitenInvoerT &i) { i.inkomenClient = 0; }, ""},
        {"negative partner income", [](OversluitenInvoerT &i) { i.inkomenPartner = -1; },
         "Inkomen partner is kleiner dan nul."},
        {"bank savings 11 months",
         [](OversluitenInvoerT &i) {
             i.bankspaar = true;
             i.bankspaarKapitaal = 50000;
             i.bankspaarInleg = 200;
             i.bankspaarDuur = 11;
         },
         "Resterende duur van de bankspaarhypotheek moet groter zijn dan 11 maanden."},
        {"bank savings 12 months",
         [](OversluitenInvoerT &i) {
             i.bankspaar = true;
             i.bankspaarKapitaal = 50000;
             i.bankspaarInleg = 200;
             i.bankspaarDuur = 12;
         },
         ""},
        {"no new period", [](OversluitenInvoerT &i) { i.nieuweRVP = 0; },
         "De nieuwe rentevastperiode is korter dan 1 maand."},
        {"penalty not entered", [](OversluitenInvoerT &i) { i.boeterente.reset(); },
         "Het bedrag aan boeterente moet zijn ingevuld (groter gelijk aan nul)."},
        {"computed penalty without remaining period",
         [](OversluitenInvoerT &i) {
             i.boeteOpgegeven = false;
             i.boeterenteRente = 4;
         },
         "De resterende rentevastperiode moet minimaal 1 maand zijn."},
        {"computed penalty with a rate below 1",
         [](OversluitenInvoerT &i) {
             i.boeteOpgegeven = false;
             i.resterendeRVP = 24;
             i.boeterenteRente = 0.5;
         },
         "Het rentetarief m.b.t. de boeterente moet groter zijn dan 1%"},
    };
    for (const CheckGevalT &g : gevallen) {
        OversluitenInvoerT in = oversluitReferentie();
        g.zet(in);
        EXPECT_EQ(ValideerOversluiten(in), QString::fromUtf8(g.melding)) << g.naam;
    }
}

TEST(OversluitenRefund, UsesTheEngineRuleCappedAtTheMaximumDeductionRate)
{
    // 13.600 inside bracket 2 of the higher income: 37,56 %.
    EXPECT_NEAR(CalculateBelastingTeruggave(oversluitCijfers(), false, false, 20000, 60000, 13600), 13600 * 0.3756, 0.005);
    // A top earner deducts at 37,56 %, not at the top rate of 49,50 %.
    EXPECT_NEAR(CalculateBelastingTeruggave(oversluitCijfers(), false, false, 0, 200000, 10000), 10000 * 0.3756, 0.005);
    EXPECT_EQ(CalculateBelastingTeruggave(oversluitCijfers(), false, false, 0, 60000, -100), 0.0);
}

TEST(OversluitenRefund, AHouseholdPastStatePensionAgeUsesTheAOWBracketRates)
{
    // Past the state-pension age, partner without income: bracket 1 at
    // 17,85 % only; under it the same deduction saves 35,75 %.
    EXPECT_NEAR(CalculateBelastingTeruggave(oversluitCijfers(), true, false, 0, 30000, 5000), 5000 * 0.1785, 0.005);
    EXPECT_NEAR(CalculateBelastingTeruggave(oversluitCijfers(), false, false, 0, 30000, 5000), 5000 * 0.3575, 0.005);
}

TEST(OversluitenCalculateIt, AReferenceHouseholdWorkedByHand)
{
    const OversluitenUitkomstT u = CalculateIt(oversluitCijfers(), oversluitReferentie());
    EXPECT_DOUBLE_EQ(u.L, 300000);
    EXPECT_DOUBLE_EQ(u.X, 0);
    EXPECT_DOUBLE_EQ(u.F, 1400);
    EXPECT_DOUBLE_EQ(u.Gnow, 15000);
    EXPECT_DOUBLE_EQ(u.Gnew, 9000);
    // Net: gross less 37,56 % of (interest − 1.400), all on the higher income.
    EXPECT_NEAR(u.Nnow, 15000 - 13600 * 0.3756, 0.005); // 9.891,84
    EXPECT_NEAR(u.Nnew, 9000 - 7600 * 0.3756, 0.005);   // 6.145,44
    EXPECT_NEAR(u.R, 5000 * 0.3756, 0.005);             // 1.878,00
    EXPECT_NEAR(u.M, 0.01 * 5000 * 10, 1e-9);           // 500
    EXPECT_NEAR(u.I, 0.01 * 1878 * 10, 0.005);          // 187,80
    EXPECT_NEAR(u.S, 10 * 9891.84 + 187.80, 0.05);      // 99.106,20
    EXPECT_NEAR(u.C, 10 * 6145.44 - 1878 + 5000 + 500, 0.05); // 65.076,40
    EXPECT_NEAR(u.nettoBesparing(), 34029.80, 0.1);
    const QString pagina = SchrijfOversluitenPagina(oversluitReferentie(), u).join('\n');
    EXPECT_TRUE(pagina.contains(QStringLiteral("<TD class=\"r\"><FONT COLOR=\"#00EE00\"><b>€ 34.030</b></FONT></TD><TD></TD></TR>")))
        << pagina.toStdString();
}

TEST(OversluitenCalculateIt, AllCostsFromOwnMeansKeepTheMortgageAndShowNoChange)
{
    const OversluitenInvoerT in = oversluitReferentie();
    const OversluitenUitkomstT u = CalculateIt(oversluitCijfers(), in);
    EXPECT_EQ(u.L, in.hypotheeksom);
    const QStringList p = SchrijfOversluitenPagina(in, u);
    const int rij = int(p.indexOf(QStringLiteral("<TR><TD>Verandering hypotheek</TD>")));
    ASSERT_GE(rij, 0);
    EXPECT_EQ(p.at(rij + 2), QStringLiteral("<TD class=\"r_t\">€ 0</TD>"));
    EXPECT_EQ(p.at(rij + 4), QStringLiteral("<TD class=\"r\">&nbsp;</TD></TR>"));
}

TEST(OversluitenCalculateIt, NoCostsLeaveOutTheCostTableAndTheRefund)
{
    OversluitenInvoerT in = oversluitReferentie();
    in.oversluitkosten = 0;
    in.boeterente = 0;
    in.eigenGeld = 0;
    const OversluitenUitkomstT u = CalculateIt(oversluitCijfers(), in);
    EXPECT_EQ(u.R, 0.0);
    const QStringList p = SchrijfOversluitenPagina(in, u);
    EXPECT_FALSE(p.contains(QStringLiteral("<TR><TD width=\"280\">Kosten</TD>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<TD class=\"r\">Géén</TD>")));
}

TEST(OversluitenPagina, FirstLinesAndTableHeadsAsWritten)
{
    const QStringList p = SchrijfOversluitenPagina(oversluitReferentie(), CalculateIt(oversluitCijfers(), oversluitReferentie()));
    const QStringList begin{QStringLiteral("<HTML><HEAD>"), QStringLiteral("<STYLE TYPE=\"text/css\">"),
                            QStringLiteral(".r {text-align: right} ")};
    EXPECT_EQ(p.mid(0, 3), begin);
    EXPECT_EQ(p.at(8), QStringLiteral("<TITLE>Resultaten van de oversluiten sneltoets</TITLE>"));
    EXPECT_EQ(p.at(10), QStringLiteral("<h2><u>Resultaten van de oversluiten sneltoets</u></h2><p>"));
    EXPECT_EQ(p.at(11), QStringLiteral("<TABLE  class=\"l\" \"border=\"0\" cellspacing=\"0\">"));
    QStringList koppen;
    for (const QString &r : p)
        if (r.startsWith(QStringLiteral("<TR><TD width=\"280\">")))
            koppen << r.mid(20).chopped(5);
    EXPECT_EQ(koppen, (QStringList{"Invoergegevens", "Rente", "Kosten", "Hypotheek", "Totalen over 120 maanden",
                                   "Besparing over 120 maanden"}));
    EXPECT_EQ(p.last(), QStringLiteral("</BODY></HTML>"));
}

// --- the dialog ---------------------------------------------------------------------------------

class OversluitenVenster : public ::testing::Test
{
protected:
    ScriptedDialogServiceT meldingen;

    static void vul(TfrmOversluitenTool &v)
    {
        v.edtHypotheeksom->SetFloatValue(300000);
        v.edtWOZ->SetFloatValue(400000);
        v.edtInkomen1->SetFloatValue(60000);
        v.edtInkomen2->SetFloatValue(20000);
        v.edtOversluitkosten->SetFloatValue(2000);
        v.edtBoeterente->SetFloatValue(3000);
        v.CalculateTotaleKosten();
    }
};

TEST_F(OversluitenVenster, OwnMoneyFollowsTheChoiceAndTheTotalCosts)
{
    TfrmOversluitenTool v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Snelle test of oversluiten rendabel is"));
    EXPECT_EQ(v.edtHuidigeRente->Value(), 5.0);
    EXPECT_EQ(v.edtNieuweRente->Value(), 3.0);
    EXPECT_EQ(v.edtRVP->Value(), 120.0);
    EXPECT_EQ(v.edtEigenGeld->Value(), 0.0);
    EXPECT_TRUE(v.pnlBankspaar->isHidden());
    vul(v);
    EXPECT_EQ(v.TotaleKosten(), 5000.0);
    EXPECT_EQ(v.edtEigenGeld->Value(), 5000.0);
    EXPECT_TRUE(v.edtEigenGeld->isReadOnly());
    v.rbDeelEigenMiddelen->setChecked(true);
    EXPECT_FALSE(v.edtEigenGeld->isReadOnly());
    v.rbGeenEigenMiddelen->setChecked(true);
    EXPECT_TRUE(v.edtEigenGeld->isHidden());
    EXPECT_EQ(v.Invoer().eigenGeld, 0.0);
    // The computed penalty fills the penalty edit and the totals.
    v.rbBoeterenteberekenen->setChecked(true);
    v.edtResterendeRVP->setValue(24);
    v.edtBoeterenteRente->setValue(3);
    v.CalculateBoeterente();
    const double boete = CalculateBoeterente(24, 3, 5, 0, 300000);
    EXPECT_GT(boete, 0);
    EXPECT_NEAR(v.edtBoeterente->Value(), boete, 1.0); // the edit holds whole euros
    EXPECT_EQ(v.TotaleKosten(), 2000 + v.edtBoeterente->Value());
}

TEST_F(OversluitenVenster, BerekenenShowsThePageAndRemovesItsFileAfterwards)
{
    TfrmOversluitenTool v;
    vul(v);
    QString html;
    QString bron;
    ScopedFormRunnerT runner([&](QDialog &d) {
        auto &r = dynamic_cast<TfrmOversluitenResultaat &>(d);
        html = r.browser->toPlainText();
        bron = r.bestand;
        EXPECT_TRUE(QFileInfo::exists(bron));
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(v.btnBerekenClick()) << meldingen.texts().join('|').toStdString();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmOversluitenResultaat")});
    EXPECT_TRUE(html.contains(QStringLiteral("Resultaten van de oversluiten sneltoets")));
    EXPECT_TRUE(html.contains(QStringLiteral("Inkomen cliënt"))) << "the page is read in its own code page";
    EXPECT_TRUE(bron.endsWith(QStringLiteral(".html")));
    EXPECT_FALSE(QFileInfo::exists(bron)) << "the page file is removed once the window has closed";
}

TEST_F(OversluitenVenster, AFailedCheckShowsItsMessageAndNoWindow)
{
    TfrmOversluitenTool v;
    vul(v);
    v.edtHuidigeRente->setValue(1.0);
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Accepted); });
    EXPECT_FALSE(v.btnBerekenClick());
    EXPECT_TRUE(runner.shown().isEmpty());
    ASSERT_EQ(meldingen.count(), 1);
    EXPECT_EQ(meldingen.texts().first(), QStringLiteral("Niet alle benodigde gegevens zijn ingevoerd.\r"
                                                        "Huidige rente is niet ingevoerd of kleiner dan 1 %"));
}

} // namespace
