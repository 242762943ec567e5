// The purchase of a new build in the running program: a dossier whose
// property is a new build, opened from the browse window; its advice item
// on the tab "Hypotheek" leads past the collateral choice, page H.1 and the
// advice fee to page H.3, whose "Tonen" shows the forced-sale value of every
// lender. Left forward, the page is stored and the dossier saved.

#include "core/base/Dates.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/FormRunner.h"

#include <QGroupBox>
#include <QTableWidget>
#include <QTabWidget>

#include "tests/shell/startup/NieuwbouwWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"

#include <gtest/gtest.h>

namespace {

class ProgramNieuwbouw : public ProgramNieuwbouwTest
{
protected:
    ProgramNieuwbouw() : ProgramNieuwbouwTest(MakeDate(14, 6, 2024) + 0.4, MakeDate(1, 9, 2024)) {}
};

TEST_F(ProgramNieuwbouw, TheNewBuildPageShowsTheForcedSaleValuesAndIsSavedWhenLeft)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Kosten aankoop nieuwbouw"));
    EXPECT_EQ(p.edtAanneemsom->GetValue(), 380000) << "the price starts at the property's value";
    EXPECT_EQ(p.rdgrpKoopvoorwaarde->GetValue(), 1) << "V.O.N.";
    EXPECT_EQ(p.chckbxNiaNotarisService->GetCaption(), QStringLiteral("Notarisservice."))
        << "the box carries the service's name";
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    p.edtAanneemsom->SetValue(350000);
    p.edtAanneemsom->DoExit();
    p.chckbxNHG->SetValue(false);
    p.chckbxNHG->DoChange();
    int rijen = -1;
    {
        ScopedFormRunnerT runner([&rijen](QDialog &aDialoog) {
            if (auto *grid = aDialoog.findChild<QTableWidget *>(QStringLiteral("Gridmain")))
                rijen = grid->rowCount();
            return int(QDialog::Accepted);
        });
        p.btnToonEW->Click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmTonenNieuwbouwEW")});
    }
    EXPECT_GT(rijen, 0) << "one row per arrangement of the product database";

    const QString behoefte = p.lblTotaalBedrag->GetCaption();
    forward();
    EXPECT_EQ(page<AankoopNieuwbouwGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    dialogs.clear();
    naarSituatiepagina();
    h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(h3->Plane().edtAanneemsom->GetValue(), 350000);
    EXPECT_FALSE(h3->Plane().chckbxNHG->GetValue());
    EXPECT_EQ(h3->Plane().lblTotaalBedrag->GetCaption(), behoefte);
}

} // namespace
