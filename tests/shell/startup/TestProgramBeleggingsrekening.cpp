// The program's road to the investment-account pages: a calculation whose
// loan part 1 carries a general investment account ("BRALG"), opened from
// the browse window; on the tab "Constructie" the loan product is chosen for
// loan part 1, and after its C.2 come the account's deposits (AB.2) and its
// costs and returns (AB.1). Both pages as they look in the wizard window.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "ui/adapters/AdapterWidgets.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/products/investment/BeleggenItemPage.h"
#include "pages/products/investment/ExtraStortingenPage.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QListWidget>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramBeleggingsrekening : public ProgramVerscheeptTest
{
protected:
    ProgramBeleggingsrekening() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        // The overview offers the general account beside a loan product
        // that allows an account.
        wijzigProducten(
            {QStringLiteral("UPDATE Lening SET BeleggingNietToestaan = 0 WHERE GUID = 'KLANN'"),
             QStringLiteral("INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, IsAlgemeen) "
                            "VALUES ('BRALG', 'Algemene beleggingsrekening', 6, 1)")});
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), vulDossier);
    }

    static void vulDossier(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        // Loan part 1 repays from a general investment account.
        LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
        BeleggingsrekeningDataT &rekening = delen.getItems(0).BelegingsRekening.getBeleggingsrekening();
        rekening.Product.setValue(QStringLiteral("BRALG"));
        rekening.Looptijd.setValue(20);
        rekening.Aanvangststorting.setValue(25000.0);
        rekening.Koerswinst.setValue(4.0);
        // The program's account calculator works from the deposits the
        // adviser enters on AB.2 towards the end capital it calculates.
        rekening.UitgangsSituatie.setValue(18);
    }

    // From the browse window to C.2 of loan part 1, and on.
    void naarRekening() { constructie_walk::voorbijLeningdeel1(*this); }

    // The page on the tab: no control overlaps another or is cut off (and a
    // picture when asked for).
    void netjes(QWidget *aReferentiePanel, const QString &aNaam)
    {
        constructie_walk::expectNetjes(*this, aReferentiePanel, aNaam);
    }

    BeleggingsrekeningDataT &rekening()
    {
        return wizard->GetBerekeningItem()
            ->HypotheekConstructie.getHypConstructie()
            .LeningDelen.getItems(0)
            .BelegingsRekening.getBeleggingsrekening();
    }
};

TEST_F(ProgramBeleggingsrekening, TheAccountOfALoanPartFollowsItsC2WithDepositsThenCostsAndReturns)
{
    naarRekening();
    auto *stortingen = page<ExtraStortingenPageControllerT>();
    ASSERT_NE(stortingen, nullptr) << waar();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    ExtraStortingViewPlaneT &s = stortingen->Plane();
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(s.getForm().lstbxSelecteren()))
        << "the page stands on its tab";
    EXPECT_EQ(s.getForm().lblFrmNummer()->text(), QStringLiteral("AB.2"));
    EXPECT_EQ(s.TitleCaption->GetCaption(), ExtraStortingenPageControllerT::kTitel);

    // Without a deposit the adviser cannot go on.
    forward();
    EXPECT_NE(page<ExtraStortingenPageControllerT>(), nullptr);
    EXPECT_TRUE(dialogs.texts().contains(ExtraStortingenPageControllerT::kMinstensEenStorting)) << waar();

    s.btnNieuw->Click();
    ExtraStortingDetailViewPlaneT &d = stortingen->Detail();
    d.edtOmschrijving->SetText(QStringLiteral("Maandelijkse inleg"));
    d.edtOmschrijving->DoChange();
    d.edtBedrag->SetValue(150);
    d.edtBedrag->DoChange();
    netjes(s.getForm().referentiePanel(), QStringLiteral("-ab2.png"));
    forward();
    auto *kosten = page<BeleggenItemPageControllerT>();
    ASSERT_NE(kosten, nullptr) << waar();
    ASSERT_EQ(rekening().ExtraStortingen.getCount(), 1);
    EXPECT_EQ(rekening().ExtraStortingen.getExtraStortingen(0).Omschrijving.getValue(),
              QStringLiteral("Maandelijkse inleg"));

    BeleggenViewPlaneT &r = kosten->Plane();
    EXPECT_EQ(r.getForm().lblFrmNummer()->text(), QStringLiteral("AB.1"));
    EXPECT_EQ(r.TitleCaption->GetCaption(), QStringLiteral("Beleggingsrekening (Kosten en Opbrengst)"));
    // No partner: the client owns the account.
    EXPECT_EQ(r.cmbxEigenaar->GetValue(), 0);
    EXPECT_FALSE(r.cmbxEigenaar->GetEnabled());
    r.cmbxBeleggingProfiel->SetValue(4);
    r.cmbxBeleggingProfiel->DoChange();
    r.btnBereken->Click();
    ASSERT_FALSE(r.edtBeleggingsresultaat->IsEmpty()) << waar();
    EXPECT_GT(r.edtBeleggingsresultaat->GetValue(), 25000.0);
    EXPECT_EQ(r.getForm().chrtVermogen()->chart()->series().size(), 2);
    EXPECT_EQ(r.getForm().chrtInkomenUitgaven()->chart()->series().size(), 2);
    netjes(r.getForm().referentiePanel(), QStringLiteral("-ab1.png"));

    // The construction is the calculation's last step so far: going on
    // leaves the account page (its result stored) and asks to close.
    forward();
    EXPECT_TRUE(page<BeleggenItemPageControllerT>() == nullptr
                || dialogs.texts().contains(QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?")))
        << waar();
    EXPECT_GT(rekening().Einddoel.getValue(), 25000.0);
    EXPECT_EQ(rekening().BeleggingProfiel.getValue(), 4);
}

} // namespace
