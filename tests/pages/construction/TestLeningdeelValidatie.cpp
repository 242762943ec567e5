// Page C.2 when the adviser goes on: a warning lets the page go, a blocking
// rule keeps it with the focus on its field, and the ING VPH2 rule corrects
// box 1 once.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "core/base/Numbers.h"
#include "model/ModelFinanciering.h"
#include "ui/adapters/ControlAdapters.h"

namespace {

using namespace page_test;
using namespace constructie_test;

class LeningdeelValidatie : public LeningdeelPaginaTestT
{
protected:
    // Loan part 1 of aProduct with aBox1, and a second part of 100000 after
    // it, of a 300000 mortgage.
    void openMet(const QString &aProduct, double aBox1)
    {
        deel(1).Arrangement.setValue(aProduct);
        deel(1).BedragBox1.setValue(aBox1);
        deel(1).Looptijd.setValue(30);
        deel(2).Arrangement.setValue(QStringLiteral("KLANN"));
        deel(2).BedragBox1.setValue(100000.0);
        open();
        constructie->somBox1 = aBox1 + 100000;
    }
};

TEST_F(LeningdeelValidatie, APeriodLongerThanTheLoanWarnsAndLetsThePageGo)
{
    openMet(QStringLiteral("KLANN"), 200000);
    ASSERT_NE(pagina(), nullptr) << meldingen();
    plane().edtLooptijdInJaren->SetValue(8);
    ASSERT_EQ(pagina()->RVPMaanden(), 120);
    t.dialogs.clear();
    t.forward();
    EXPECT_EQ(t.dialogs.texts(),
              QStringList{QStringLiteral(
                  "WAARSCHUWING: De gekozen rentevastperiode is langer dan de looptijd van de lening.")});
    ASSERT_NE(pagina(), nullptr);
    EXPECT_EQ(pagina()->Nummer(), 2) << "the warning does not keep the page";
}

TEST_F(LeningdeelValidatie, ABlockingRuleKeepsThePageAndFocusesItsField)
{
    openMet(QStringLiteral("KLANN"), 200000);
    ASSERT_NE(pagina(), nullptr) << meldingen();
    plane().edtRenteNa1rvp->SetEnabled(true);
    plane().edtRenteNa1rvp->SetValue(-0.5);
    t.dialogs.clear();
    t.forward();
    ASSERT_NE(pagina(), nullptr);
    EXPECT_EQ(pagina()->Nummer(), 1);
    EXPECT_EQ(t.dialogs.texts(),
              QStringList{QStringLiteral(
                  "Het veld [Rente na eerste rvp:] dient leeg dan wel groter of gelijk aan nul te zijn.")});
}

TEST_F(LeningdeelValidatie, TheVph2PartTakesTheMortgageLessTheInterestFreePartOnce)
{
    berekening().AankoopBestaandeBouw.getBestaandeBouw().ING_VPH2_Aflosvrij.setValue(100000.0);
    berekening().AankoopBestaandeBouw.getBestaandeBouw().ExtraBedrag.setValue(300000.0);
    openMet(QStringLiteral("INGVPH2BEL"), 200000);
    ASSERT_NE(pagina(), nullptr) << meldingen();
    // The adviser makes the part the whole mortgage; the rate comes from the
    // ING tool, which is not in use here.
    plane().edtBedragBox1->SetValue(300000);
    PageWizardT::type(*plane().edtRente, 4.0);
    t.dialogs.clear();
    t.forward();
    ASSERT_NE(pagina(), nullptr);
    ASSERT_EQ(pagina()->Nummer(), 1) << meldingen();
    EXPECT_EQ(plane().edtBedragBox1->GetValue(), 200000);
    EXPECT_EQ(plane().edtBedragBox3->GetValue(), 0);
    ASSERT_EQ(t.dialogs.count(), 1) << meldingen();
    EXPECT_TRUE(t.dialogs.texts().value(0).endsWith(QStringLiteral("Het bedrag Box 1 wordt aangepast.")));

    t.dialogs.clear();
    t.forward();
    ASSERT_NE(pagina(), nullptr);
    EXPECT_EQ(pagina()->Nummer(), 2) << meldingen();
}

} // namespace

// A rate typed below the rate the page gives the period is kept (an agreed
// discount) but said: the warning names both rates and which one the advice
// uses. The page's own rate, or one above it, goes on without a word.
TEST_F(LeningdeelValidatie, ARateBelowThePagesOwnWarnsAndIsKept)
{
    struct GevalT
    {
        double verschil; // typed minus the page's rate
        bool waarschuwt;
    };
    for (const GevalT g : {GevalT{-0.2, true}, GevalT{-0.01, true}, GevalT{0, false}, GevalT{0.3, false}}) {
        openMet(QStringLiteral("KLANN"), 200000);
        ASSERT_NE(pagina(), nullptr) << meldingen();
        ASSERT_TRUE(plane().edtRente->HasDefault());
        const double tabel = plane().edtRente->DefaultValue();
        ASSERT_GT(tabel, 0.5);
        const double getypt = tabel + g.verschil;
        PageWizardT::type(*plane().edtRente, getypt);
        t.dialogs.clear();
        t.forward();
        ASSERT_NE(pagina(), nullptr);
        EXPECT_EQ(pagina()->Nummer(), 2) << "a rate is never refused: " << g.verschil << ' ' << meldingen();
        EXPECT_DOUBLE_EQ(deel(1).Rente.getValue(), getypt) << "the typed rate is the advice's";
        if (!g.waarschuwt) {
            EXPECT_EQ(t.dialogs.count(), 0) << g.verschil << ' ' << meldingen();
            continue;
        }
        ASSERT_EQ(t.dialogs.count(), 1) << g.verschil << ' ' << meldingen();
        const QString tekst = t.dialogs.texts().value(0);
        const QString getyptTekst = FixedText(getypt, 2) + QStringLiteral(" %");
        EXPECT_TRUE(tekst.contains(QStringLiteral("De rente van leningdeel 1 (") + getyptTekst + QStringLiteral(") is lager")))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(FixedText(tabel, 2) + QStringLiteral(" %"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("Het advies rekent met de ingevulde ") + getyptTekst))
            << tekst.toStdString();
    }
}
