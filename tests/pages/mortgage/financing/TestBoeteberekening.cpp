// Dialog S.12: the penalty on the present-value method, the penalty after
// tax, the tax percentages from the yearly figures, printing, and the
// refinancing page's opener that keeps one dialog.

#include "pages/mortgage/financing/refinancing/Boeteberekening.h"

#include "calculation/engine/BelastingRegels.h"
#include "calculation/engine/Instellingen.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const InstellingenObjectT &boeteCijfers()
{
    static const InstellingenObjectT cijfers{QString()};
    return cijfers;
}

struct BoeteInvoerT
{
    double restschuld;
    double maanden;
    double boetevrij;
    double contract; // percent
    double markt;    // percent
};

void vulIn(TfrmBoeteberekening &f, const BoeteInvoerT &aInvoer)
{
    const std::pair<TQDWCustomNumEdit *, double> velden[] = {
        {f.edtRestschuld, aInvoer.restschuld}, {f.edtResterendeRVP, aInvoer.maanden},
        {f.edtBoetevrijeBedrag, aInvoer.boetevrij}, {f.edtContractRente, aInvoer.contract},
        {f.edtMarktrente, aInvoer.markt}};
    for (const auto &[edit, waarde] : velden) {
        edit->setEditValue(waarde);
        f.Change(edit);
    }
}

// d × (1 − d^(n/12)) / (1 − d) × (c − m) × (R − F), d = 1 / (1 + m).
double verwachteBoete(const BoeteInvoerT &i)
{
    const double c = i.contract / 100, m = i.markt / 100, d = 1 / (1 + m);
    return d * (1 - std::pow(d, i.maanden / 12)) / (1 - d) * (c - m) * (i.restschuld - i.boetevrij);
}

TEST(Boeteberekening, TheWorkedExampleAndTheCasesWithoutPenalty)
{
    const BoeteInvoerT voorbeeld{200000, 60, 20000, 5.00, 3.00};
    struct GevalT
    {
        const char *naam;
        BoeteInvoerT invoer;
        double boete;
    } gevallen[] = {
        {"worked example", voorbeeld, 16486.95},
        {"penalty-free equal to the debt", {200000, 60, 200000, 5, 3}, 0},
        {"penalty-free above the debt", {200000, 60, 250000, 5, 3}, 0},
        {"empty contract rate", {200000, 60, 20000, 0, 3}, 0},
        {"empty market rate", {200000, 60, 20000, 5, 0}, 0},
        {"market rate above the contract rate", {200000, 60, 20000, 3, 5}, 0},
        {"part of a year", {100000, 30, 0, 4.5, 3.2}, verwachteBoete({100000, 30, 0, 4.5, 3.2})},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        TfrmBoeteberekening f(boeteCijfers());
        vulIn(f, g.invoer);
        EXPECT_NEAR(f.Boete(), g.boete, 0.01);
        ASSERT_TRUE(f.edtBoete->EditValue().has_value());
        EXPECT_GE(*f.edtBoete->EditValue(), 0.0);
    }
    EXPECT_NEAR(verwachteBoete(voorbeeld), 16486.95, 0.01);
}

TEST(Boeteberekening, NegativeInputsAreShownBackAsZero)
{
    TfrmBoeteberekening f(boeteCijfers());
    vulIn(f, {200000, -12, -5000, 5, 3});
    EXPECT_EQ(f.edtResterendeRVP->EditValue(), 0.0);
    EXPECT_EQ(f.edtBoetevrijeBedrag->EditValue(), 0.0);
    EXPECT_EQ(f.Boete(), 0.0);
    // A broken period counts in whole months.
    f.edtResterendeRVP->setEditValue(60.9);
    f.Change(f.edtResterendeRVP);
    EXPECT_EQ(f.berekening().getMaanden(), 60);
}

// The penalty is a cost of the home's loan: it saves tax at a deduction's
// rates, the same list the solar tool offers, and never at the top rate.
TEST(Boeteberekening, TheTaxPercentagesAreTheDeductionRatesOfTheYearlyFigures)
{
    const InstellingenObjectT &c = boeteCijfers();
    const BelastingCijfersT &b = c.getBelastingCijfers();
    const auto getal = [](double v) { return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(v, 'g', 15); };
    QStringList verwacht;
    for (double tarief : BelastingRegels::aftrekTarieven(b))
        verwacht << getal(tarief);
    EXPECT_EQ(BoeteBelastingSchalen(c), verwacht);
    // The figures of 2026: past the state-pension age 17,85, below it
    // 35,75, and 37,56 the highest deductible rate; 49,5 is none of them.
    EXPECT_EQ(BoeteBelastingSchalen(c), (QStringList{"0", "17,85", "35,75", "37,56"}));

    TfrmBoeteberekening f(boeteCijfers());
    ASSERT_EQ(f.cboSchaal->count(), verwacht.size());
    // Without a household the first bracket's rate below the state-pension
    // age is preselected; it reads back as a number.
    EXPECT_EQ(f.cboSchaal->currentText(), QStringLiteral("35,75"));
    EXPECT_DOUBLE_EQ(BoeteSchaalPercentage(f.cboSchaal->currentText()),
                     b.tarief1AOW + b.aowPremie1);
    EXPECT_EQ(BoeteSchaalPercentage(QStringLiteral("geen getal")), 0.0);
}

TEST(Boeteberekening, TheIncomePicksItsBracketsRateAtMostTheHighestDeductibleRate)
{
    const InstellingenObjectT &c = boeteCijfers();
    const BelastingCijfersT &b = c.getBelastingCijfers();
    const auto getal = [](double v) { return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(v, 'g', 15); };
    const QString schijf1 = getal(b.tarief1AOW + b.aowPremie1);
    const QString hoogsteAftrek = getal(b.maxAftrekPercentage);
    struct GevalT
    {
        const char *naam;
        double inkomen;
        QString verwacht;
    } gevallen[] = {
        {"no income", 0, schijf1},
        {"below the first limit", b.schijfGrens1 - 1, schijf1},
        // At the limit the next bracket applies.
        {"at the first limit", b.schijfGrens1, getal(std::min(b.tarief2AOW + b.aowPremie2, b.maxAftrekPercentage))},
        {"in the second bracket", (b.schijfGrens1 + b.schijfGrens2) / 2, hoogsteAftrek},
        // The top rate of 49,5 % saves no more than the deduction's highest rate.
        {"above every limit", std::max(b.schijfGrens2, b.schijfGrens3) + 1, hoogsteAftrek},
        {"a top income", 250000, hoogsteAftrek},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(BoeteBelastingSchaalBijInkomen(c, g.inkomen), g.verwacht) << g.naam;
    EXPECT_EQ(hoogsteAftrek, QStringLiteral("37,56"));

    TfrmBoeteberekening f(boeteCijfers());
    f.KiesSchaalBijInkomen(120000);
    EXPECT_EQ(f.cboSchaal->currentText(), hoogsteAftrek);
    f.KiesSchaalBijInkomen(b.schijfGrens1 - 1);
    EXPECT_EQ(f.cboSchaal->currentText(), schijf1);
}

TEST(Boeteberekening, ThePenaltyAfterTaxFollowsTheChosenPercentage)
{
    TfrmBoeteberekening f(boeteCijfers());
    vulIn(f, {200000, 60, 20000, 5, 3});
    f.cboSchaal->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(f.BoeteNaAftrek(), f.Boete());
    EXPECT_EQ(f.edtBoeteNaAftrek->EditValue(), f.edtBoete->EditValue());

    f.cboSchaal->setCurrentIndex(f.cboSchaal->count() - 1);
    const double p = BoeteSchaalPercentage(f.cboSchaal->currentText());
    ASSERT_GT(p, 0);
    EXPECT_NEAR(f.BoeteNaAftrek(), f.Boete() * (1 - p / 100), 1e-9);
    EXPECT_NEAR(*f.edtBoeteNaAftrek->EditValue(), f.Boete() * (1 - p / 100), 0.005);
}

TEST(Boeteberekening, PrintingWithoutAPenaltyShowsTheMessageAndPrintsNothing)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("boete.pdf"));
    ScriptedDialogServiceT dialogen;
    {
        TfrmBoeteberekening f(boeteCijfers());
        QPdfWriter pdf(pad);
        f.SetPrinter(&pdf);
        f.Activeer();
        f.btnPrintClick();
        EXPECT_EQ(dialogen.texts(), QStringList{kBoeteEerstBepalen});
    }
    EXPECT_FALSE(QFileInfo(pad).exists() && QFileInfo(pad).size() > 0);
}

TEST(Boeteberekening, APrintoutHoldsTheInputsAndResults)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("boete.pdf"));
    ScriptedDialogServiceT dialogen;
    TfrmBoeteberekening f(boeteCijfers());
    vulIn(f, {200000, 60, 20000, 5, 3});
    {
        QPdfWriter pdf(pad);
        pdf.setResolution(1200);
        f.SetPrinter(&pdf);
        f.btnPrintClick();
    }
    EXPECT_EQ(dialogen.count(), 0);
    EXPECT_GT(QFileInfo(pad).size(), 0);

    const std::vector<BoeteAfdrukRegelT> regels = f.AfdrukRegels();
    ASSERT_EQ(regels.size(), 12u);
    EXPECT_EQ(regels.front().tekst, QStringLiteral("Boeterente berekening"));
    EXPECT_TRUE(regels.front().vet && regels.front().onderstreept);
    EXPECT_EQ(regels.front().puntgrootte, 12);
    EXPECT_EQ(regels[1].waarde, QStringLiteral("€ 200.000"));
    EXPECT_EQ(regels[2].waarde, f.edtResterendeRVP->text() + QStringLiteral(" maanden"));
    EXPECT_EQ(regels[3].waarde, QStringLiteral("€ 20.000"));
    EXPECT_EQ(regels[8].y, 1675);
    EXPECT_EQ(regels[8].waarde, QStringLiteral("€ 16.487"));
    EXPECT_EQ(regels.back().y, 2300);
}

TEST(Boeteberekening, ThePickerKeepsItsDialogAndReturnsThePenaltyOnOk)
{
    BoeterenteKiezerT kiezer(boeteCijfers());
    // The adviser types the loan's terms and cancels.
    int getoond = 0;
    {
        ScopedFormRunnerT runner([&](QDialog &d) {
            ++getoond;
            auto &f = static_cast<TfrmBoeteberekening &>(d);
            EXPECT_EQ(f.btnClose->text(), QStringLiteral("Annuleren"));
            EXPECT_FALSE(f.btnOk->isHidden());
            EXPECT_EQ(f.edtRestschuld->EditValue(), 200000.0);
            vulIn(f, {200000, 60, 20000, 5, 3});
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(kiezer.toonBoeterente(200000, 50000), 0.0);
    }
    // Opened again, the previous inputs are there; OK hands back the penalty.
    {
        ScopedFormRunnerT runner([&](QDialog &d) {
            ++getoond;
            auto &f = static_cast<TfrmBoeteberekening &>(d);
            EXPECT_EQ(f.edtBoetevrijeBedrag->EditValue(), 20000.0);
            EXPECT_EQ(f.edtContractRente->EditValue(), 5.0);
            EXPECT_EQ(f.edtResterendeRVP->EditValue(), 60.0);
            return int(QDialog::Accepted);
        });
        EXPECT_NEAR(kiezer.toonBoeterente(200000, 50000), 16486.95, 0.01);
    }
    EXPECT_EQ(getoond, 2);
    ASSERT_NE(kiezer.dialoog(), nullptr);
}

TEST(Boeteberekening, ThePickerStartsFromTheLoansTermsAndKeepsWhatTheAdviserTyped)
{
    BoeterenteKiezerT kiezer(boeteCijfers());
    BoeteVraagT vraag;
    vraag.restschuld = 250000;
    vraag.brutoJaarinkomen = 46000;
    vraag.rente = 4.8;
    vraag.resterendeRVP = 27;
    {
        ScopedFormRunnerT runner([&](QDialog &d) {
            auto &f = static_cast<TfrmBoeteberekening &>(d);
            EXPECT_EQ(f.edtRestschuld->EditValue(), 250000.0);
            EXPECT_EQ(f.edtContractRente->EditValue(), 4.8);
            EXPECT_EQ(f.edtResterendeRVP->EditValue(), 27.0);
            vulIn(f, {250000, 24, 25000, 4.5, 3.95});
            return int(QDialog::Accepted);
        });
        const BoeteAntwoordT a = kiezer.toonBoeterente(vraag);
        EXPECT_GT(a.boete, 0);
        EXPECT_DOUBLE_EQ(a.rente, 4.5);
        EXPECT_EQ(a.resterendeRVP, 24);
    }
    // Opened again, the adviser's own terms stand over the dossier's.
    {
        ScopedFormRunnerT runner([&](QDialog &d) {
            auto &f = static_cast<TfrmBoeteberekening &>(d);
            EXPECT_EQ(f.edtContractRente->EditValue(), 4.5);
            EXPECT_EQ(f.edtResterendeRVP->EditValue(), 24.0);
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(kiezer.toonBoeterente(vraag).boete, 0.0) << "cancelled";
    }
}

TEST(Boeteberekening, AsAPlainCalculatorTheDialogOffersOnlyClose)
{
    TfrmBoeteberekening f(boeteCijfers());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Boeteberekening"));
    EXPECT_EQ(f.btnClose->text(), QStringLiteral("Sluiten"));
    EXPECT_TRUE(f.btnOk->isHidden());
}

} // namespace
