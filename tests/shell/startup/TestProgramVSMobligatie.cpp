// The program's road to page VSM.1: a calculation whose loan part 1 carries
// a bond account ("VSMOBL"), opened from the browse window; on the tab
// "Constructie" the page follows C.2 of loan part 1 without a questionnaire,
// "Bereken" fills the year table and leaving stores the end capital. The
// page as it looks in the wizard window.

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/VSMobligatie.h"

#include <QTabWidget>

#include <typeinfo>
#include <QTableWidget>

#include "tests/shell/startup/RekeningProgramTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramVSMobligatie : public RekeningProgramTest
{
protected:
    void SetUp() override { start(QStringLiteral("VSMOBL"), QStringLiteral("VSM obligaties"), 6); }
};

TEST_F(ProgramVSMobligatie, ABondAccountReachesVSM1AndCalculates)
{
    constructie_walk::voorbijLeningdeel1(*this);
    auto *vsm = page<VSMobligatiePageControllerT>();
    ASSERT_NE(vsm, nullptr) << meldingen() << " op " << typeid(*wizard->CurrentPage()).name();
    VSMobligatieViewPlaneT &p = vsm->Plane();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("VSM.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Vastgoed Solide Maatschappij B.V."));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().strgdWaardeoverzicht))
        << "the page stands on its tab";

    p.edtVariabelWinstdeling->SetValue(3);
    p.edtVariabelWinstdeling->DoChange();
    p.edtLooptijd->SetValue(15);
    p.edtPeriodiekeInleg->SetValue(250);
    p.edtPeriodiekeInleg->DoChange();
    p.chkbxHerbeleggenRenteWinst->SetValue(true);
    p.btnBereken->Click();
    EXPECT_TRUE(vsm->Berekend()) << meldingen();
    QTableWidget &tabel = *p.getForm().strgdWaardeoverzicht;
    ASSERT_EQ(tabel.rowCount(), 17);
    EXPECT_EQ(tabel.item(16, 0)->text(), QStringLiteral("15"));
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-vsm1.png"));

    // Leaving stores the page into the account.
    forward();
    EXPECT_GT(rekening().Einddoel.getValue(), 15 * 12 * 250.0) << meldingen();
    EXPECT_EQ(rekening().Looptijd.getValue(), 15);
}

} // namespace
