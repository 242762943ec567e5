// The small cost calculators S.6, S.4 and S.5: the worked figures of the
// premium deposit, brokerage and valuation, and notary costs with and
// without the notary service; the euro display of a tool window.

#include "tools/calculators/CourtageTaxatiekosten.h"
#include "tools/calculators/MarkeerEuroControls.h"
#include "tools/calculators/Notariskosten.h"
#include "tools/calculators/Premiedepot.h"
#include "core/base/Numbers.h"
#include "ui/controls/DravelinControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

void typ(TQDWCustomNumEdit *anEdit, double aWaarde)
{
    anEdit->setEditValue(aWaarde);
}

TEST(MarkeerEuroControls, OnlyCurrencyEditsAndTwiceIsOnce)
{
    QWidget venster;
    auto *euro = new EuroControlT(&venster);
    euro->setShowCurrency(false);
    auto *getal = new TNumericEdit(&venster);
    getal->setShowCurrency(false);
    MarkeerEuroControls(venster);
    EXPECT_TRUE(euro->ShowCurrency());
    EXPECT_FALSE(getal->ShowCurrency());
    MarkeerEuroControls(venster);
    EXPECT_TRUE(euro->ShowCurrency());
    EXPECT_FALSE(getal->ShowCurrency());

    QWidget zonder;
    auto *alleen = new TNumericEdit(&zonder);
    MarkeerEuroControls(zonder);
    EXPECT_FALSE(alleen->ShowCurrency());
}

TEST(Premiedepot, WorkedFigures)
{
    struct GevalT
    {
        double premie;
        double maanden;
        double rente;
        const char *betaling;
        double aantal;
        double depot;
    };
    const GevalT gevallen[] = {
        {100, 12, 0, "Begin", 12, 1200},
        {100, 12, 6, "Einde", 12, 1162}, // 1.161,89
        {100, 12, 6, "Begin", 12, 1168}, // 1.167,70
        {100, -5, 6, "Einde", 0, 0},
    };
    for (const GevalT &g : gevallen) {
        TfrmPremiedepot f;
        f.Activeer();
        typ(f.edtPremie, g.premie);
        f.Change(f.edtPremie);
        typ(f.edtAantalTermijnen, g.maanden);
        f.Change(f.edtAantalTermijnen);
        typ(f.edtRente, g.rente);
        f.Change(f.edtRente);
        f.cmbxBeginEinde->setCurrentText(QLatin1String(g.betaling));
        f.Change(f.cmbxBeginEinde);
        EXPECT_EQ(f.edtAantalTermijnen->Value(), g.aantal) << g.maanden;
        EXPECT_EQ(f.edtDepot->Value(), g.depot) << g.rente << g.betaling;
        EXPECT_EQ(f.edtRente->Value(), g.rente);
        EXPECT_EQ(f.cmbxBeginEinde->currentText(), QLatin1String(g.betaling));
        EXPECT_TRUE(f.edtDepot->ShowCurrency());
    }
}

TEST(CourtageTaxatiekosten, TheFourFiguresOfEachGroupAreEqual)
{
    TfrmCourtageTaxatiekosten f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Courtage en Taxatiekosten"));
    EXPECT_TRUE(f.btnOk->isHidden());
    for (double bedrag : {0.0, 150000.0, 312345.0, 900000.0}) {
        typ(f.edtKoopAanneemsom, bedrag);
        f.Change(f.edtKoopAanneemsom);
        typ(f.edtVVW, bedrag + 10000);
        f.Change(f.edtVVW);
        EXPECT_EQ(f.edtCourtage[TfrmCourtageTaxatiekosten::Zelf]->Value(),
                  CourtageCalculationT::BerekenCourtage(bedrag));
        EXPECT_EQ(f.edtTaxatiekosten[TfrmCourtageTaxatiekosten::Zelf]->Value(),
                  TaxatiekostenCalculationT::BerekenTaxatiekosten(bedrag + 10000));
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(f.edtCourtage[k]->Value(), f.CourtageZelf()) << bedrag << " " << k;
            EXPECT_EQ(f.edtTaxatiekosten[k]->Value(), f.TaxatiekostenZelf()) << bedrag << " " << k;
        }
    }
    // A negative amount is corrected to 0 and shown so.
    typ(f.edtKoopAanneemsom, -500);
    f.Change(f.edtKoopAanneemsom);
    EXPECT_EQ(f.edtKoopAanneemsom->Value(), 0.0);
}

TEST(Notariskosten, WithoutTheServiceTheBandsOfBothDeeds)
{
    TfrmNotariskosten f;
    EXPECT_FALSE(f.NotarisService());
    EXPECT_EQ(f.Tarief(), TfrmNotariskosten::HypotheekEnTransport);
    EXPECT_TRUE(f.rgNiaNotarisTarief->isHidden());
    typ(f.edtKoopsom, 200000);
    f.Change(f.edtKoopsom);
    typ(f.edtHypotheekbedrag, 200000);
    f.Change(f.edtHypotheekbedrag);
    EXPECT_DOUBLE_EQ(f.transport.honorariumMax->Value(), 1188);
    EXPECT_DOUBLE_EQ(f.transport.honorariumMin->Value(), 339);
    EXPECT_DOUBLE_EQ(f.hypotheek.honorariumMax->Value(), 792);
    EXPECT_DOUBLE_EQ(f.hypotheek.honorariumMin->Value(), 226);
    EXPECT_DOUBLE_EQ(f.hypotheek.totaalMax->Value(), RoundHalfEven(f.hypotheekakte().getTotaalHoog(), 2));
    f.chckbxAktesOpEenDag->click();
    EXPECT_DOUBLE_EQ(f.hypotheek.honorariumMax->Value(), 594);
    EXPECT_DOUBLE_EQ(f.hypotheek.honorariumMin->Value(), 169.50);
    // The VAT of the band adds up to its total.
    EXPECT_NEAR(f.hypotheek.honorariumMax->Value() + f.hypotheek.kadastraleKosten->Value() +
                    f.hypotheek.btwMax->Value() + f.hypotheek.kadastraalRecht->Value(),
                f.hypotheek.totaalMax->Value(), 0.02);
}

TEST(Notariskosten, TheServiceShowsItsTariffsAndUntickingRestoresTheBands)
{
    struct GevalT
    {
        int tarief;
        double koopsom;
        double hypotheek;
        double honorariumHypotheek;
        double honorariumTransport;
    };
    const GevalT gevallen[] = {
        {TfrmNotariskosten::HypotheekEnTransport, 350000, 300000, 375, 375},
        {TfrmNotariskosten::HypotheekEnTransport, 350001, 300000, 450, 450},
        {TfrmNotariskosten::AlleenHypotheek, 0, 50000, 375, 0},
        {TfrmNotariskosten::AlleenHypotheek, 0, 50001, 425, 0},
    };
    for (const GevalT &g : gevallen) {
        TfrmNotariskosten f;
        f.ZetTarief(g.tarief);
        typ(f.edtKoopsom, g.koopsom);
        f.Change(f.edtKoopsom);
        typ(f.edtHypotheekbedrag, g.hypotheek);
        f.Change(f.edtHypotheekbedrag);
        f.chckbxAktesOpEenDag->click();
        ASSERT_TRUE(f.chckbxAktesOpEenDag->isChecked());
        f.chckbxNiaNotaris->click();
        EXPECT_FALSE(f.chckbxAktesOpEenDag->isChecked());
        EXPECT_FALSE(f.chckbxAktesOpEenDag->isEnabled());
        EXPECT_FALSE(f.rgNiaNotarisTarief->isHidden());
        EXPECT_FALSE(f.rgNiaNotarisTarief->isEnabled());
        for (const TfrmNotariskosten::AkteT *a : {&f.transport, &f.hypotheek}) {
            EXPECT_TRUE(a->honorariumMax->isHidden());
            EXPECT_TRUE(a->btwMax->isHidden());
            EXPECT_TRUE(a->totaalMax->isHidden());
            EXPECT_EQ(a->lblHonorarium->text(), QStringLiteral("Honorarium:"));
            EXPECT_EQ(a->lblTotaal->text(), QStringLiteral("Totaal:"));
        }
        EXPECT_EQ(f.transport.lblBTW->text(), QStringLiteral("BTW:"));
        EXPECT_EQ(f.hypotheek.lblBTW->text(), QStringLiteral("BTW"));
        EXPECT_EQ(f.hypotheek.honorariumMin->Value(), g.honorariumHypotheek) << g.koopsom << " " << g.hypotheek;
        EXPECT_EQ(f.transport.honorariumMin->Value(), g.honorariumTransport) << g.koopsom;
        if (g.tarief == TfrmNotariskosten::AlleenHypotheek)
            EXPECT_EQ(f.transport.totaalMin->Value(), 0.0);
        else
            EXPECT_GT(f.transport.totaalMin->Value(), g.honorariumTransport);

        f.chckbxNiaNotaris->click();
        EXPECT_TRUE(f.chckbxAktesOpEenDag->isEnabled());
        EXPECT_TRUE(f.rgNiaNotarisTarief->isHidden());
        for (const TfrmNotariskosten::AkteT *a : {&f.transport, &f.hypotheek}) {
            EXPECT_FALSE(a->honorariumMax->isHidden());
            EXPECT_FALSE(a->totaalMax->isHidden());
            EXPECT_EQ(a->lblHonorarium->text(), QStringLiteral("Honorarium (mini-, maximaal):"));
            EXPECT_EQ(a->lblTotaal->text(), QStringLiteral("Totaal (mini-, maximaal):"));
            EXPECT_EQ(a->lblBTW->text(), QStringLiteral("BTW (mini-, maximaal):"));
        }
    }
}

} // namespace
