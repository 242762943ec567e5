// The program's road to goal saving: the dossier's goal-saving node on the
// main page opens page Doel.1 on the tab "Doelsparen", bound to a first goal
// made on the way in; with the study insurance "Bereken" asks the product's
// module and fills the results, the value table and the chart, and the goal
// is stored when the page is left (backward here, so the report step
// stays out of this test).

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDoelsparen.h"
#include "model/ModelDossier.h"
#include "pages/products/goalsaving/DoelsparenPage.h"
#include "shell/advice/NewDossierMain.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QPushButton>
#include <QTableView>

#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

class ProgramDoelsparen : public ProgramVoorzieningenTest
{
protected:
    void SetUp() override
    {
        start(QStringLiteral("Studie Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &dossier) {
            PersoonsGegevensFieldT &client =
                dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
            client.GeboorteDatum.setValue(MakeDate(3, 3, 1985));
            client.Geslacht.setValue(0);
        });
    }
};

TEST_F(ProgramDoelsparen, TheGoalNodeOpensDoel1AndTheStudyInsuranceCalculates)
{
    // The demonstration rate of Onderlinge holds for 40 days from 1 December
    // 2026.
    ScopedClockOverrideT inDecember(MakeDate(15, 12, 2026) + 0.4);
    openFromBrowse();
    wizard->View()->resize(1280, 900);
    pickAndGoForward(DossierNode::kDoelsparen);
    auto *doel = page<DoelsparenPageControllerT>();
    ASSERT_NE(doel, nullptr) << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("Doel.1"));
    DoelSparenViewPlaneT &p = doel->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("Doel.1"));
    EXPECT_EQ(wizard->View()->GetSelectedTab(), tabDoelsparen);
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabDoelsparen)->isAncestorOf(p.Form().btnBereken));
    EXPECT_TRUE(p.cmbxProducten->GetItems().contains(QStringLiteral("Onderlinge Doelverzekeren (inclusief risicodekking)")));

    datum(*p.dtStartdatum, MakeDate(1, 1, 2027));
    datum(*p.dtEinddatum, MakeDate(1, 1, 2045));
    bedrag(*p.edtDoelbedrag, 20000);
    kiesTekst(*p.cmbxProducten, QStringLiteral("Onderlinge Studieverzekering (inclusief risicodekking)"));
    kies(*p.cmbxTermijn, termijnMaand);
    kies(*p.cmbxVerzekerde, kDoelsparenClient);
    p.edtDoelbedrag->DoExit();
    ASSERT_TRUE(p.Form().btnBereken->isEnabled());
    QTest::mouseClick(p.Form().btnBereken, Qt::LeftButton);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_GT(p.edtPremie->GetValue(), 0);
    EXPECT_GT(p.edtKapitaalGarantie->GetValue(), 0);
    EXPECT_FALSE(p.Form().Tabel->Rijen().empty());
    EXPECT_GE(p.Grafiek().series().size(), 2);
    EXPECT_TRUE(p.lblBrochure->GetVisible());
    schermafdruk(QStringLiteral("-doel1"));

    // Back to the dossier's main page leaves the page too: it is stored.
    const double premie = p.edtPremie->GetValue();
    wizard->View()->BackButton()->click();
    run();
    EXPECT_EQ(page<DoelsparenPageControllerT>(), nullptr);
    auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
    ASSERT_EQ(dossier.DoelsparenArrayID.getCount(), 1);
    const DoelsparenDataT &d = dossier.DoelsparenArrayID.getItems(0);
    EXPECT_EQ(d.ProductID.getValue(), QStringLiteral("OLSV"));
    EXPECT_DOUBLE_EQ(d.Premie.getValue(), premie);
    EXPECT_DOUBLE_EQ(d.Doelbedrag.getValue(), 20000);
}

} // namespace
