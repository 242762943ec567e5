// The comparer's investment-account, savings and bank-savings tabs in the
// window: their start values and rate options, a run into the grid with
// its overview, and a product database that fails: the run ends with its
// message and the window is usable again.

#include "tests/tools/productcomparer/SpaarTestSupport.h"

#include "products/constants/Constanten.h"
#include "ui/controls/BaseForm.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

using namespace spaar_test;

class SpaarVenster : public SpaarTest
{
protected:
    VerzekeringVergelijkerT &open(VergelijkerServicesT aServices)
    {
        vergelijker = std::make_unique<VerzekeringVergelijkerT>(std::move(aServices));
        vergelijker->Bind(nullptr);
        return *vergelijker;
    }
    TfrmVergelijken &f() { return vergelijker->Form(); }
    QString html(const QString &aPad)
    {
        QFile bestand(aPad);
        return bestand.open(QIODevice::ReadOnly) ? QString::fromUtf8(bestand.readAll()) : QString();
    }
    std::unique_ptr<VerzekeringVergelijkerT> vergelijker;
};

TEST_F(SpaarVenster, TheTabsStartWithTheGeneralBenefitAndTheEnteredRate)
{
    VerzekeringVergelijkerT &v = open(spaarServices());
    EXPECT_EQ(v.edtDoelvermogenBelRek->GetValue(), 200000);
    EXPECT_EQ(v.cmbxProfielKeuzeBelRek->GetValue(), 4);
    EXPECT_EQ(f().lblBelRekVergRendement->text(), QStringLiteral("Bruto vergelijkingsrendement is 3,50%"));
    EXPECT_EQ(v.edtUitkeringBijLevenSpaar->GetValue(), 200000);
    EXPECT_EQ(v.edtHypotheekBedragBanksparen->GetValue(), 200000);
    EXPECT_EQ(v.edtHypotheekRenteSpaar->GetValue(), 5);
    EXPECT_EQ(v.edtHypotheekRenteBankSpaar->GetValue(), 5);
    EXPECT_TRUE(f().rbVasteRenteSpaarV->isChecked());
    EXPECT_TRUE(f().rbVasteRenteBankSpaar->isChecked());
    EXPECT_FALSE(f().cbSpaarVerzEW->isEnabled());
    EXPECT_FALSE(f().cbSpaarVerzRVP->isEnabled());
    EXPECT_EQ(f().cbSpaarVerzRVP->currentText(), QStringLiteral("10 jaar vast"));
    EXPECT_EQ(f().cboSchaal->itemText(0), QStringLiteral("0"));
    for (QPushButton *print : {f().btnPrintRekening, f().btnPrintSpaar, f().btnPrintBankspaar})
        EXPECT_TRUE(print->isHidden());

    // The lender's rate: the band (back to "NHG") and period open, the rate closes.
    f().cbPercEW->setCurrentIndex(3);
    f().rbWerkelijkeRenteBankSpaar->click();
    EXPECT_TRUE(f().cbPercEW->isEnabled());
    EXPECT_TRUE(f().cbRVP->isEnabled());
    EXPECT_EQ(f().cbPercEW->currentText(), QStringLiteral("NHG"));
    EXPECT_FALSE(v.edtHypotheekRenteBankSpaar->GetControl()->isEnabled());
    f().rbVasteRenteBankSpaar->click();
    EXPECT_FALSE(f().cbPercEW->isEnabled());
    EXPECT_TRUE(v.edtHypotheekRenteBankSpaar->GetControl()->isEnabled());

    // A changed general survival benefit becomes the tabs' target.
    v.edtUitkeringBijLevenDefault->SetValue(150000);
    v.edtUitkeringBijLevenDefault->DoChange();
    EXPECT_EQ(v.edtDoelvermogenBelRek->GetValue(), 150000);
    EXPECT_EQ(v.edtHypotheekBedragBanksparen->GetValue(), 150000);
}

TEST_F(SpaarVenster, TheBankSavingsRunFillsItsGridLockedAndPrints)
{
    VergelijkerServicesT s = spaarServices();
    QList<bool> vergrendeld;
    s.verwerkBerichten = [&] {
        vergrendeld << (!f().BtnBerekenBankSpaar->isEnabled() && !f().btnBerekenSpaar->isEnabled()
                        && !f().pgcVergelijken->tabBar()->isEnabled() && f().lblBankSpaarWachtFF->isVisibleTo(&f()));
        vergelijker->BerekenBankspaar();
    };
    VerzekeringVergelijkerT &v = open(s);
    f().pgcVergelijken->setCurrentIndex(5);
    v.edtAanvangsStortingBanksparen->SetValue(1000.0);
    f().BtnBerekenBankSpaar->click();
    QTableWidget *grid = f().cxBankSpaarGrid;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, bsStorting)->text(), QStringLiteral("€ 300,00"));
    EXPECT_EQ(grid->item(1, bsOpmerking)->text(), QStringLiteral("Incl. administratiekosten 8 euro per maand"));
    EXPECT_EQ(modules()[QStringLiteral("TBSR1")].situaties.front(), 8);
    EXPECT_EQ(vergrendeld, (QList<bool>{true, true}));
    EXPECT_TRUE(f().BtnBerekenBankSpaar->isEnabled());
    EXPECT_FALSE(f().btnPrintBankspaar->isHidden());
    EXPECT_FALSE(f().lblBankSpaarWachtFF->isVisibleTo(&f()));

    f().btnPrintBankspaar->click();
    ASSERT_EQ(geopend.size(), 1);
    const QString pagina = html(geopend.front());
    EXPECT_TRUE(pagina.contains(QStringLiteral("<h1>Vergelijking bankspaarrekeningen</h1>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>UITGANGSPUNTEN berekeningen</b>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td>Aangenomen inkomstenbelasting</td><td>0% </td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td>Opgegeven rente</td><td>5%</td>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Houd u hiermee rekening")));
}

TEST_F(SpaarVenster, TheSavingsAndInvestmentRunsFillTheirGrids)
{
    open(spaarServices());
    f().rbWerkelijkeRenteSpaarV->click();
    f().cbSpaarVerzEW->setCurrentIndex(1);
    f().btnBerekenSpaar->click();
    ASSERT_EQ(f().cxSpaarVerzGrid->rowCount(), 2);
    EXPECT_EQ(f().cxSpaarVerzGrid->item(0, spRente)->text(), QStringLiteral("4,30%"));
    f().btnPrintSpaar->click();
    ASSERT_EQ(geopend.size(), 1);
    const QString spaar = html(geopend.front());
    EXPECT_TRUE(spaar.contains(
        QStringLiteral("<td>Werkelijke rente bij bevoorschottingspercentage van </td><td>&lt;60% EW</td>")));
    EXPECT_TRUE(spaar.contains(QStringLiteral("<td>Rentevastperiode</td><td>10 jaar vast</td>")));

    f().btnBerekenBelegging->click();
    QTreeWidget *grid = f().cxBelRekGrid;
    ASSERT_GT(grid->topLevelItemCount(), 0);
    QStringList namen;
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        namen << grid->topLevelItem(i)->text(belRekening);
    EXPECT_TRUE(namen.contains(QStringLiteral("Neutrale mix")));
    EXPECT_FALSE(namen.contains(QStringLiteral("Algemene rekening")));
    QTreeWidgetItem *mix = grid->topLevelItem(int(namen.indexOf(QStringLiteral("Neutrale mix"))));
    ASSERT_EQ(mix->childCount(), 3);
    EXPECT_EQ(mix->child(0)->text(3), QStringLiteral("50,0")) << "the marker is shown as shading";
    f().btnPrintRekening->click();
    ASSERT_EQ(geopend.size(), 2);
    const QString belegging = html(geopend.back());
    EXPECT_TRUE(belegging.contains(QStringLiteral("<h1>Vergelijking beleggingsrekening</h1>")));
    EXPECT_TRUE(belegging.contains(QStringLiteral("<td>Ingangsdatum beleggingsrekening</td><td>01-07-2026</td>")));
    EXPECT_TRUE(belegging.contains(QStringLiteral("<td>5,0%</td>")));
}

TEST_F(SpaarVenster, AFailingProductDatabaseEndsTheRunWithItsMessage)
{
    // The rates table is gone: the lender's rate cannot be read.
    static TestProductDbT kapot(QString::fromUtf8(kSpaarSql) + QStringLiteral("\nDROP TABLE Rentes;"));
    static const std::unique_ptr<BlackboxControllerT> controller = maakSpaarController(kapot.db());
    VergelijkerServicesT s = spaarServices();
    s.producten = []() -> BlackboxControllerT & { return *controller; };
    open(s);
    f().pgcVergelijken->setCurrentIndex(5);
    f().rbWerkelijkeRenteBankSpaar->click();
    f().BtnBerekenBankSpaar->click();
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.front().startsWith(QStringLiteral("Deze sql-query kan niet worden uitgevoerd")))
        << meldingen.front().toStdString();
    EXPECT_TRUE(f().BtnBerekenBankSpaar->isEnabled());
    EXPECT_TRUE(f().pgcVergelijken->tabBar()->isEnabled());
    EXPECT_TRUE(f().btnOK->isEnabled());
    EXPECT_FALSE(f().progresBar->isVisibleTo(&f()));
    EXPECT_FALSE(f().lblBankSpaarWachtFF->isVisibleTo(&f()));
}

} // namespace
