// The program's road to page LMBF.1: a calculation whose loan part 1 carries
// an account in the leveraged mortgage bond fund ("BRLMBF"), opened from the
// browse window; on the tab "Constructie" the questionnaire "LMBF" follows
// C.2 of loan part 1 and its most offensive answers lead to LMBF.1, where
// "Bereken" fills the year table and leaving stores the end capital. The
// page as it looks in the wizard window.

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/LMBFrekening.h"

#include <QTabWidget>
#include <QTableWidget>

#include <typeinfo>

#include "tests/shell/startup/RekeningProgramTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramLMBF : public RekeningProgramTest
{
protected:
    void SetUp() override
    {
        // A demonstration questionnaire on the shared questions whose
        // highest scores are the most offensive profile.
        start(QStringLiteral("BRLMBF"), QStringLiteral("Leveraged Mortgage Bond Fund"), 6,
              {QStringLiteral("INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, "
                              "ScoreBerekening, Titel, Logo, ProfielGUID, OffensiefNaam, OffensiefMin, OffensiefMax, "
                              "ZeerOffensiefNaam, ZeerOffensiefMin, ZeerOffensiefMax) VALUES ('LMBF', 'Demonstratie "
                              "LMBF', 999, 0, 'Beleggersprofiel LMBF (demonstratie)', '', 'ABN-VRAGEN', 'Offensief', "
                              "3, 5, 'Zeer offensief', 6, 9)")});
    }
};

TEST_F(ProgramLMBF, AFundAccountRunsTheQuestionnaireThenReachesLMBF1AndCalculates)
{
    constructie_walk::voorbijLeningdeel1(*this);
    auto *bpg = page<BeleggingProfielGeneriekPageControllerT>();
    ASSERT_NE(bpg, nullptr) << meldingen() << " op " << typeid(*wizard->CurrentPage()).name();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    for (int slot = 0; slot < 3; ++slot)
        bpg->Plane().getComboVoorBoxVraag(slot)->SetItemIndex(2);
    forward();
    EXPECT_EQ(rekening().BeleggingsProfielID.getValue(), QStringLiteral("LMBF"));
    EXPECT_EQ(rekening().BeleggingProfiel.getValue(), 7);

    auto *lmbf = page<LMBFrekeningPageControllerT>();
    ASSERT_NE(lmbf, nullptr) << meldingen() << " op " << typeid(*wizard->CurrentPage()).name();
    LMBFRekeningViewPlaneT &p = lmbf->Plane();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("LMBF.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Leveraged Mortgage Bond Fund"));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().strgdWaardeoverzicht))
        << "the page stands on its tab";
    EXPECT_EQ(p.cmbxBeleggingProfiel->GetValue(), LMBFrekeningPageControllerT::kNiveauE);

    p.edtEenmaligeInleg->SetValue(20000);
    p.edtEenmaligeInleg->DoChange();
    p.edtRendement->SetValue(6);
    p.edtRendement->DoChange();
    p.edtLooptijd->SetValue(15);
    p.btnBereken->Click();
    EXPECT_TRUE(lmbf->Berekend()) << meldingen();
    QTableWidget &tabel = *p.getForm().strgdWaardeoverzicht;
    ASSERT_EQ(tabel.rowCount(), 17);
    EXPECT_EQ(tabel.item(16, 0)->text(), QStringLiteral("15"));
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-lmbf1.png"));

    // Leaving stores the page into the account.
    forward();
    EXPECT_GT(rekening().Einddoel.getValue(), 20000.0) << meldingen();
    EXPECT_EQ(rekening().Looptijd.getValue(), 15);
    EXPECT_EQ(rekening().BeleggingProfiel.getValue(), 7);
}

} // namespace
