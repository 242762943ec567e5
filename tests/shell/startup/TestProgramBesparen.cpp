// The program's road to the savings check: the dossier's node "Besparen"
// opens the wizard in the savings mode on the tab "Besparen" with page
// BESP.1. The adviser ticks "Besparen op vaste lasten" and "Auto" on the
// form itself; the car's premiums (as the car page keeps them in the
// savings report) give the current yearly cost, a typed saving the new
// total and the percentage, and leaving the page stores the choices.

#include "model/BespaarRapport.h"
#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/BesparenSpecificatie.h"
#include "shell/advice/NewDossierMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

class ProgramBesparen : public ProgramVoorzieningenTest
{
protected:
    void SetUp() override
    {
        start(QStringLiteral("Besparen De Vries"), QStringLiteral("De Vries"), [](NewDossierDataT &dossier) {
            // Two cars: 50 a month and 300 a year.
            BespaarRapportXML rapport;
            rapport.SetValue(37, 50.0);
            rapport.SetValue(146, 0);
            rapport.SetValue(56, 300.0);
            rapport.SetValue(147, 3);
            rapport.SetValue(278, QStringLiteral("02-11-2026"));
            dossier.Besparingen.addNew().BespaarRapportXML.setValue(rapport.ToXML());
        });
    }
};

TEST_F(ProgramBesparen, TheSavingsNodeOpensBesp1WithTheTotalsOfTheTickedCosts)
{
    openFromBrowse();
    wizard->View()->resize(1280, 900);
    pickAndGoForward(DossierNode::kBesparen);
    auto *besparen = page<BesparenPageControllerT>();
    ASSERT_NE(besparen, nullptr) << dialogs.texts().join('|').toStdString();
    BesparenSpecificatieViewPlaneT &p = besparen->Plane();
    TfrmBesparenSpecificatie &form = p.Form();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("BESP.1"));
    EXPECT_EQ(wizard->View()->GetSelectedTab(), tabBesparen);
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabBesparen)->isAncestorOf(form.chkbxKostenLasten));
    EXPECT_FALSE(form.grpRapport->isVisible());

    QTest::mouseClick(form.chkbxKostenLasten, Qt::LeftButton, {}, QPoint(6, form.chkbxKostenLasten->height() / 2));
    ASSERT_TRUE(form.chkbxKostenLasten->isChecked());
    EXPECT_TRUE(form.grpRapport->isVisible());
    QCheckBox *autoVink = form.Rijen[5].vink;
    EXPECT_EQ(autoVink->text(), QStringLiteral("Auto"));
    QTest::mouseClick(autoVink, Qt::LeftButton, {}, QPoint(6, autoVink->height() / 2));
    ASSERT_TRUE(autoVink->isChecked());

    auto &autoRij = p.Rijen[5];
    EXPECT_TRUE(autoRij.huidig->GetVisible());
    EXPECT_DOUBLE_EQ(autoRij.huidig->GetValue(), 900.0);
    EXPECT_EQ(autoRij.datum->GetCaption(), QStringLiteral("Eerste aanpassing op 02-11-2026"));
    bedrag(*autoRij.besparing, 90);
    EXPECT_DOUBLE_EQ(autoRij.nieuw->GetValue(), 810.0);
    EXPECT_DOUBLE_EQ(p.edtTotKostenLasten->GetValue(), 900.0);
    EXPECT_DOUBLE_EQ(p.edtBespKostenLasten->GetValue(), 90.0);
    EXPECT_DOUBLE_EQ(p.edtNieuwKostenLasten->GetValue(), 810.0);
    EXPECT_EQ(form.lblPercKostenLasten->text(), QStringLiteral("10%"));
    EXPECT_TRUE(form.lblPercKostenLasten->isVisible());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    schermafdruk(QStringLiteral("-besp1"));
    page_layout::expectTidy({form.grpGebruiken, form.grpRapport});

    // Back to the dossier's main page leaves the page: stored and saved.
    wizard->View()->BackButton()->click();
    run();
    EXPECT_EQ(page<BesparenPageControllerT>(), nullptr);
    auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
    EXPECT_TRUE(dossier.BesparenSpecificatie.getValue());
    ASSERT_EQ(dossier.Besparingen.getCount(), 1);
    BespaarRapportXML opgeslagen;
    opgeslagen.FromXML(dossier.Besparingen.getItems(0).BespaarRapportXML.getValue());
    EXPECT_EQ(opgeslagen.getThreeState(136), 1);
    EXPECT_DOUBLE_EQ(opgeslagen.getAmount(306), 90.0);
    EXPECT_DOUBLE_EQ(opgeslagen.getAmount(307), 810.0);
    EXPECT_DOUBLE_EQ(opgeslagen.getAmount(37), 50.0);
}

} // namespace
