// The comparer's windows: the input window's opening state, its messages,
// the copying of rates, the typed annuity percentage, the automatic split
// in edtAnn2; the results window's rows per mode, an uncomputed
// construction, the grid painter's colours and the two printouts with their
// chart bitmap in Windows-1252.

#include "calculation/engine/Instellingen.h"
#include "tools/comparer/MaandlastenVergelijker.h"
#include "tools/comparer/MaandlastenVergelijkerResultaten.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MaandlastenVergelijker : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }

    ScriptedDialogServiceT meldingen;
    QStringList geopend;
    TfrmMaandlastenVergelijker::OpenerT opener = [this](const QString &aPad) {
        geopend << aPad;
        return true;
    };

    // What a "Berekenen" showed in its results window.
    struct ResultaatT
    {
        bool getoond = false;
        std::array<QStringList, 3> kolom1;  // the net-cost column of each construction grid
        QStringList vs13;
        QStringList lblAnn3;
        QList<int> punten;
        int rijen = 0;
    };
    ResultaatT bereken(TfrmMaandlastenVergelijker &v)
    {
        ResultaatT r;
        ScopedFormRunnerT runner([&r](QDialog &d) {
            auto *res = qobject_cast<TfrmMaandlastenVergelijkerResultaten *>(&d);
            if (!res)
                return int(QDialog::Rejected);
            r.getoond = true;
            r.rijen = res->gridConstructie1->rowCount();
            for (int n = 0; n < 3; ++n)
                for (int rij = 1; rij < res->grid(n)->rowCount(); ++rij)
                    r.kolom1[std::size_t(n)] << res->grid(n)->item(rij, 2)->text();
            for (int rij = 2; rij < res->gridNetto->rowCount(); ++rij)
                r.vs13 << res->gridNetto->item(rij, 5)->text() + res->gridNetto->item(rij, 6)->text();
            r.lblAnn3 << res->lblAnnuiteit[2]->text() << res->lblAnnPercentage[2]->text();
            for (QAbstractSeries *s : res->GrafiekNetto->chart()->series())
                r.punten << int(static_cast<QLineSeries *>(s)->count());
            return int(QDialog::Accepted);
        });
        v.cxButton1->click();
        return r;
    }
};

// The opened window shows its principal as an amount ("€ 120.000"), not as
// the bare digits an edit with the focus shows to be typed over.
TEST_F(MaandlastenVergelijker, TheOpenedWindowShowsThePrincipalInDutch)
{
    TfrmMaandlastenVergelijker v(opener);
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    QApplication::processEvents();
    EXPECT_EQ(v.edtHoofdsom->text(), QStringLiteral("\u20ac 120.000"));
    EXPECT_FALSE(v.edtHoofdsom->hasFocus());
    EXPECT_TRUE(v.cxButton1->hasFocus()) << "Enter calculates at once";
    // Once the adviser goes into it, it is typed over as before.
    v.edtHoofdsom->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(v.edtHoofdsom->text(), QStringLiteral("120000"));
}

TEST_F(MaandlastenVergelijker, OpeningState)
{
    TfrmMaandlastenVergelijker v(opener);
    EXPECT_EQ(v.lblPaginaNummer->text(), QStringLiteral("S.14"));
    EXPECT_EQ(v.edtHoofdsom->GetFloatValue(), 120000.0);
    EXPECT_EQ(v.edtLooptijd->Value(), 360.0);
    ASSERT_EQ(v.cmbSchaal->count(), 7);
    // The interest is deducted at 37,56 % at most in the shipped figures'
    // year: the comparer opens there, not at the top bracket's 49,5 %.
    EXPECT_EQ(v.cmbSchaal->currentIndex(), 4);
    EXPECT_EQ(v.cmbSchaal->currentText(), QStringLiteral("37,56 %"));
    EXPECT_TRUE(v.cmbSchaal->toolTip().contains(QStringLiteral("ten hoogste 37,56 %")))
        << v.cmbSchaal->toolTip().toStdString();
    EXPECT_TRUE(v.chkRentesGelijk->isChecked());
    EXPECT_TRUE(v.chkAuto->isChecked());
    EXPECT_FALSE(v.edtAnn2->isEnabled());
    for (TNumericEdit *e : {v.edtRen2, v.edtRen3, v.edtRenNa2, v.edtRenNa3})
        EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(v.edtRen2->Value(), 5.0);
    EXPECT_EQ(v.edtRenNa2->Value(), 0.0);
    EXPECT_EQ(v.edtLin1->Value(), 0.0);
    EXPECT_EQ(v.edtLin2->Value(), 100.0);
    EXPECT_EQ(v.edtLin3->Value(), 100.0);
    EXPECT_TRUE(v.edtHoofdsom->ShowCurrency());
    v.Button1->click();
    EXPECT_TRUE(meldingen.texts().value(0).startsWith(QStringLiteral("Er wordt automatisch berekend")));
}

TEST_F(MaandlastenVergelijker, HoofdgegevensOntbrekenGeeftGeenResultaten)
{
    TfrmMaandlastenVergelijker v(opener);
    v.edtLooptijd->setValue(361);
    EXPECT_FALSE(bereken(v).getoond);
    v.edtLooptijd->setValue(360);
    v.cmbSchaal->setCurrentIndex(-1);
    EXPECT_FALSE(bereken(v).getoond);
    EXPECT_EQ(meldingen.texts(), QStringList(2, kVergelijkerHoofdgegevensOntbreken));
    EXPECT_EQ(v.edtRenNa1->Value(), 0.0) << "the after-rates stay until the main data pass";
}

TEST_F(MaandlastenVergelijker, TweeOnvolledigeConstructiesStoppen)
{
    TfrmMaandlastenVergelijker v(opener);
    v.chkRentesGelijk->click();
    v.edtRen2->setValue(0.99);
    v.edtRen3->setValue(10.01);
    EXPECT_FALSE(bereken(v).getoond);
    EXPECT_EQ(meldingen.texts(), QStringList{kVergelijkerTweeOnvolledig});
    EXPECT_EQ(v.edtRenNa1->Value(), 5.0) << "an after-rate of 0 took the rate";
}

TEST_F(MaandlastenVergelijker, AlleenConstructieDrieOnvolledigLaatDieLeeg)
{
    TfrmMaandlastenVergelijker v(opener);
    v.chkRentesGelijk->click();
    v.edtRen3->setValue(12.0);
    const ResultaatT r = bereken(v);
    ASSERT_TRUE(r.getoond);
    EXPECT_TRUE(meldingen.texts().isEmpty());
    EXPECT_EQ(r.rijen, 1 + 30) << "Alle jaren";
    EXPECT_FALSE(r.kolom1[0].front().isEmpty());
    EXPECT_FALSE(r.kolom1[1].front().isEmpty());
    for (const QString &cel : r.kolom1[2])
        EXPECT_TRUE(cel.isEmpty());
    for (const QString &cel : r.vs13)
        EXPECT_TRUE(cel.isEmpty()) << "1 vs 3 and 2 vs 3";
    EXPECT_EQ(r.lblAnn3, (QStringList{QStringLiteral("€ 0"), QStringLiteral("(0% )")}));
    EXPECT_EQ(r.punten, (QList<int>{360, 360, 0}));
}

TEST_F(MaandlastenVergelijker, OptimaleVerdelingStaatNaHetBerekenenInEdtAnn2)
{
    TfrmMaandlastenVergelijker v(opener);
    ASSERT_TRUE(bereken(v).getoond);
    MaandlastenInvoerT basis;
    basis.perioden = 360;
    basis.wijzigPeriode = 120;
    basis.belastingPercentage = 49.5;
    basis.maxAftrekPercentage = 37.56;
    basis.annuiteitRente = basis.annuiteitRenteNa = basis.lineairRente = basis.lineairRenteNa = 5.0;
    const OptimaleMixT mix = BepaalOptimaleMix(basis, 120000);
    EXPECT_GT(mix.aandeel, 0);
    EXPECT_EQ(v.edtAnn2->Value(), double(mix.aandeel));
    EXPECT_EQ(v.edtLin2->Value(), double(100 - mix.aandeel));
    EXPECT_DOUBLE_EQ(v.AnnuiteitBedrag(2), mix.annuiteit);
    EXPECT_DOUBLE_EQ(v.AnnuiteitBedrag(1), 120000.0);
}

TEST_F(MaandlastenVergelijker, GetyptPercentageEnVolgendeRente)
{
    TfrmMaandlastenVergelijker v(opener);
    v.show();
    v.edtAnn1->clear();
    QTest::keyClicks(v.edtAnn1, QStringLiteral("5,5"));
    EXPECT_EQ(v.edtLin1->Value(), 95.0) << "the whole part of 5,5";
    v.chkRentesGelijk->click();
    EXPECT_TRUE(v.edtRen2->isEnabled());
    v.edtRenNa2->setValue(0);
    // Typing reads back only in the edit that has the focus.
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.edtRen2->setFocus();
    v.edtRen2->clear();
    QTest::keyClicks(v.edtRen2, QStringLiteral("4,5"));
    EXPECT_EQ(v.edtRenNa2->Value(), 4.5) << "the after-rate follows the rate typed";
    v.edtRenNa2->setValue(6.0);
    v.edtRen2->setValue(3.0);
    EXPECT_EQ(v.edtRenNa2->Value(), 6.0) << "an after-rate of its own stays";
    v.hide();
}

TEST_F(MaandlastenVergelijker, KlasseRoutineRekentInBreukenEnMetHetMaximum)
{
    MaandlastenReeksT rijen;
    TfrmMaandlastenVergelijker::BerekenMaandlasten(360, 120, 49.5, 60000, 0.05 / 12, 0.06 / 12, 60000, 0.05, 0.06,
                                                   rijen);
    MaandlastenInvoerT invoer;
    invoer.perioden = 360;
    invoer.wijzigPeriode = 120;
    invoer.belastingPercentage = 37.56;
    invoer.annuiteitBedrag = invoer.lineairBedrag = 60000;
    invoer.annuiteitRente = invoer.lineairRente = 5.0;
    invoer.annuiteitRenteNa = invoer.lineairRenteNa = 6.0;
    const MaandlastenReeksT verwacht = BerekenMaandlastenReeks(invoer);
    ASSERT_EQ(rijen.size(), 360u);
    for (std::size_t k : {0u, 119u, 120u, 359u}) {
        EXPECT_NEAR(rijen[k].Rente, verwacht[k].Rente, 1e-9);
        EXPECT_NEAR(rijen[k].NettoRente, verwacht[k].NettoRente, 1e-9);
    }
}

// ---- the results window ------------------------------------------------------------------------

class VergelijkerResultaten : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }

    QStringList geopend;
    TfrmMaandlastenVergelijkerResultaten venster{[this](const QString &aPad) {
        geopend << aPad;
        return true;
    }};

    // Constructions 1 (all annuity) and 2 (all linear) over aLooptijd
    // months; 1 changes its rate after 120 months when aRenteNa differs.
    void vul(int aLooptijd, double aRenteNa = 5.0)
    {
        venster.SetInvoer(aLooptijd, 120, 37.56, 120, 120, 120000, 5.0, 5.0, 5.0, aRenteNa, 5.0, 5.0);
        MaandlastenInvoerT invoer;
        invoer.perioden = aLooptijd;
        invoer.wijzigPeriode = 120;
        invoer.belastingPercentage = 37.56;
        invoer.annuiteitRente = invoer.lineairRente = 5.0;
        invoer.annuiteitRenteNa = invoer.lineairRenteNa = aRenteNa;
        invoer.annuiteitBedrag = 120000;
        venster.SetConstructie(BerekenMaandlastenReeks(invoer), 1, 100, 120000);
        invoer.annuiteitBedrag = 0;
        invoer.lineairBedrag = 120000;
        invoer.annuiteitRenteNa = invoer.lineairRenteNa = 5.0;
        venster.SetConstructie(BerekenMaandlastenReeks(invoer), 2, 0, 0);
        venster.SetConstructie(BerekenMaandlastenReeks(invoer), 7, 0, 0); // ignored
        venster.Toon();
    }

    static QString lees(const QString &aPad)
    {
        QFile f(aPad);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        auto decoder = QStringDecoder("Windows-1252");
        return decoder(f.readAll());
    }
};

TEST_F(VergelijkerResultaten, RijenPerWeergave)
{
    vul(360);
    EXPECT_EQ(venster.Modus(), toonAlleJaren);
    EXPECT_EQ(venster.gridConstructie1->rowCount(), 1 + 30);
    venster.EnkeleJaren1->trigger();
    EXPECT_EQ(venster.gridConstructie1->rowCount(), 1 + 15);
    EXPECT_EQ(venster.gridNetto->rowCount(), 2 + 15);
    vul(100);
    venster.EnkeleJaren1->trigger();
    QStringList maanden;
    for (int r = 1; r < venster.gridConstructie2->rowCount(); ++r)
        maanden << venster.gridConstructie2->item(r, 0)->text();
    EXPECT_EQ(maanden.join(QLatin1Char(' ')), QStringLiteral("1 2 3 4 5 12 24 36 48 60"));
    for (int looptijd : {300, 306}) {
        vul(looptijd);
        EXPECT_EQ(venster.gridConstructie1->rowCount(), 1 + 25) << looptijd;
        EXPECT_EQ(venster.gridBruto->item(26, 0)->text(), QStringLiteral("300"));
    }
    vul(360);
    venster.Allemaanden1->trigger();
    EXPECT_EQ(venster.gridConstructie3->rowCount(), 1 + 360);
    // Month 360: the totals and the debt of the annuity construction.
    EXPECT_EQ(venster.gridConstructie1->item(360, 8)->text(), QStringLiteral("€ 0,00"));
    EXPECT_EQ(venster.gridConstructie1->item(360, 9)->text(), QStringLiteral("€ 120.000,00"));
}

TEST_F(VergelijkerResultaten, KleurenVanDeRijenEnRodeVerschillen)
{
    const QColor na(231, 229, 255), voor(227, 241, 255);
    EXPECT_EQ(VergelijkerCelTekenaarT::Achtergrond(120, 121), na);
    EXPECT_EQ(VergelijkerCelTekenaarT::Achtergrond(120, 120), voor);
    EXPECT_EQ(VergelijkerCelTekenaarT::Achtergrond(120, -1), voor);
    EXPECT_EQ(VergelijkerCelTekenaarT::Achtergrond(std::nullopt, 300), voor);
    EXPECT_TRUE(VergelijkerCelTekenaarT::IsNegatief(QStringLiteral("€ -12,34")));
    EXPECT_FALSE(VergelijkerCelTekenaarT::IsNegatief(QStringLiteral("€ 12,34")));
    EXPECT_FALSE(VergelijkerCelTekenaarT::IsNegatief(QStringLiteral("-12")));

    // The painter is the grids': a row past the fixed period as drawn.
    vul(360);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    QTableWidget *g = venster.gridConstructie1;
    const QImage beeld = g->viewport()->grab().toImage();
    const auto kleurVan = [&](int aRij) {
        const QRect cel = g->visualItemRect(g->item(aRij, 9));
        return QColor(beeld.pixel(cel.right() - 3, cel.center().y()));
    };
    EXPECT_EQ(kleurVan(10), voor) << "month 120";
    EXPECT_EQ(kleurVan(11), na) << "month 132";
    venster.hide();
}

TEST_F(VergelijkerResultaten, AfdrukVanEenConstructie)
{
    vul(360);
    ASSERT_TRUE(venster.PrintConstructie(1));
    ASSERT_EQ(geopend.size(), 1);
    QFile bestand(geopend.front());
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray bytes = bestand.readAll();
    EXPECT_TRUE(bytes.contains("<td WIDTH=\"300\">Hoofdsom</td><td>\x80 120.000</td></tr>\r\n")) << "Windows-1252";
    const QString pagina = lees(geopend.front());
    EXPECT_TRUE(pagina.contains(QStringLiteral("<h1>Maandlast van een annuitair leningdeel</h1>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<tr><td WIDTH=\"300\">Rente</td><td>5,00 % per jaar</td></tr>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("Rentevastperiode"))) << "rate equal to after-rate";
    EXPECT_TRUE(pagina.contains(QStringLiteral("COLSPAN=\"10\" ><b>Maandlasten- en aflossingsschema</b>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<Td ALIGN=\"right\">&nbspMaand&nbsp<font></td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<Td ALIGN=\"right\">&nbsp120.000,00&nbsp<font></td>")));
    EXPECT_EQ(pagina.count(QStringLiteral("<Tr>")), 1 + 30);

    vul(360, 6.0);
    ASSERT_TRUE(venster.PrintConstructie(1));
    const QString anders = lees(geopend.back());
    EXPECT_TRUE(anders.contains(QStringLiteral("<tr><td WIDTH=\"300\">Rentevastperiode</td><td>120 maanden</td></tr>")));
    EXPECT_TRUE(
        anders.contains(QStringLiteral("<tr><td WIDTH=\"300\">Rente na rentevastperiode</td><td>6,00 % per jaar</td></tr>")));
    ASSERT_TRUE(venster.PrintConstructie(2));
    EXPECT_TRUE(lees(geopend.back()).contains(QStringLiteral("<h1>Maandlast van een lineaire leningdeel</h1>")));
    EXPECT_FALSE(lees(geopend.back()).contains(QStringLiteral("Renteaftrek"))) << "the rate chosen is deducted";

    // 49,5 % chosen, deducted at the law's 37,56 %: the page says both.
    venster.SetInvoer(360, 120, 49.5, 120, 120, 120000, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0);
    venster.SetAftrek(37.56);
    venster.Toon();
    ASSERT_TRUE(venster.PrintConstructie(3));
    const QString beperkt = lees(geopend.back());
    EXPECT_TRUE(beperkt.contains(QStringLiteral("<tr><td WIDTH=\"300\">Inkomstenbelasting</td><td>49,50 %</td></tr>")));
    EXPECT_TRUE(beperkt.contains(QStringLiteral("<tr><td WIDTH=\"300\">Renteaftrek tegen maximaal</td><td>37,56 %</td></tr>")));
}

TEST_F(VergelijkerResultaten, AfdrukVanDeVergelijkingMetGrafiek)
{
    vul(360);
    venster.NettoLastenvergelijking1->trigger();
    ASSERT_EQ(geopend.size(), 1);
    const QString pagina = lees(geopend.front());
    const QFileInfo info(geopend.front());
    const QString bmp = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bmp");
    EXPECT_EQ(venster.LaatsteAfbeelding(), bmp);
    EXPECT_TRUE(QFileInfo::exists(bmp));
    EXPECT_GT(QImage(bmp).width(), 100);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<p><IMG SRC=\"file:///") + bmp.mid(1) + QStringLiteral("\"><p>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("vergelijking tussen de netto maandlast")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td ALIGN=\"right\">100</td><td>% Annuïteit: </td><td>€ 120.000</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td ALIGN=\"right\">0 </td><td>% Annuïteit: </td><td>€ 0</td>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("( na"))) << "rates equal to the after-rates";
    // Construction 1 (annuity) costs less than the linear 2 at the start:
    // a negative "1 vs 2" in red, without its euro sign.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<Td ALIGN=\"right\">&nbsp<FONT color=red> -")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Netto overzicht en vergelijking maandlasten")));
    EXPECT_EQ(pagina.count(QStringLiteral("<Tr>")), 2 + 30);

    vul(360, 6.0);
    ASSERT_TRUE(venster.PrintLastenvergelijking(false));
    const QString bruto = lees(geopend.back());
    EXPECT_TRUE(bruto.contains(QStringLiteral("<td>5,00% rente</td><td>( na 120 maanden, 6,00%)</td>")));
    EXPECT_TRUE(bruto.contains(QStringLiteral("Bruto overzicht en vergelijking maandlasten")));
}

} // namespace
