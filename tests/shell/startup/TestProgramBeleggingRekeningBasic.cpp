// The program's road to page BR.1: a calculation whose loan part 1 carries
// a standard investment account with a profile code and funds, opened from
// the browse window; on the tab "Constructie" after C.2 of loan part 1 come
// the investor-profile questionnaire (BPG.1), the fund choice (F.1) and the
// account page, where "Bereken" fills the year table. The page as it looks
// in the wizard window.

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingFondsen.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/BeleggingRekeningBasic.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramBeleggingRekeningBasic : public ProgramVerscheeptTest
{
protected:
    ProgramBeleggingRekeningBasic() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        // A loan product that allows an account, and a standard account of
        // the test with the "ABN" questionnaire and one fund.
        wijzigProducten(
            {QStringLiteral("UPDATE Lening SET BeleggingNietToestaan = 0 WHERE GUID = 'KLANN'"),
             QStringLiteral("INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, VerkoopKostenPerc, "
                            "BeheerKostenPerc, isStandaardRekening, heeftfondsen, Beleggingsprofiel) "
                            "VALUES ('BRPROEF', 'Proef Beleggingsrekening', 6, 0.5, 0.5, 1, 1, 'ABN')"),
             QStringLiteral("INSERT INTO Fondsen (GUID, ProductCode, Naam, Code, Profiel, HistorischRendement, "
                            "BeheerKostenPerc, BeheerKostenPercmetNHG) VALUES "
                            "('BRP-MIX', 'BRPROEF', 'Proef Mixfonds', 'PMIX', 4, 5.0, 0.5, 0.5)")});
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), vulDossier);
    }

    static void vulDossier(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
        BeleggingsrekeningDataT &rekening = delen.getItems(0).BelegingsRekening.getBeleggingsrekening();
        rekening.Product.setValue(QStringLiteral("BRPROEF"));
        rekening.Looptijd.setValue(20);
        rekening.Koerswinst.setValue(5.0);
    }

    BeleggingsrekeningDataT &rekening()
    {
        return wizard->GetBerekeningItem()
            ->HypotheekConstructie.getHypConstructie()
            .LeningDelen.getItems(0)
            .BelegingsRekening.getBeleggingsrekening();
    }
};

TEST_F(ProgramBeleggingRekeningBasic, AStandardAccountRunsTheQuestionnaireTheFundsAndBR1)
{
    constructie_walk::voorbijLeningdeel1(*this);
    // The questionnaire of the product's profile code.
    auto *bpg = page<BeleggingProfielGeneriekPageControllerT>();
    ASSERT_NE(bpg, nullptr) << waar();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    for (int slot = 0; slot < 3; ++slot)
        bpg->Plane().getComboVoorBoxVraag(slot)->SetItemIndex(3);
    forward();
    EXPECT_EQ(rekening().BeleggingsProfielID.getValue(), QStringLiteral("ABN"));

    // The fund choice: all in the one fund.
    auto *fondsen = page<BeleggingFondsenPageControllerT>();
    ASSERT_NE(fondsen, nullptr) << waar();
    EXPECT_EQ(fondsen->Plane().getPageCode(), QStringLiteral("F.1"));
    QLineEdit *percentage = fondsen->Plane().getPercentageEdit(0);
    percentage->setText(QStringLiteral("100"));
    Q_EMIT percentage->textEdited(percentage->text());
    // BR.1 offers the funds' weighted return (5 % and 0,5 % costs) in place
    // of the 5 % typed before.
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    forward();

    auto *br1 = page<BeleggingRekeningBasicPageControllerT>();
    ASSERT_NE(br1, nullptr) << waar();
    BeleggingRekeningBasicViewPlaneT &p = br1->Plane();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("BR.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Proef Beleggingsrekening"));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().strgdWaardeoverzicht))
        << "the page stands on its tab";
    ASSERT_EQ(rekening().Fondsenkeuze.getCount(), 1);
    EXPECT_TRUE(dialogs.texts().value(0).startsWith(QStringLiteral("Het huidige gewenste rekenrendement (5,00%)")))
        << waar();
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 5.5);
    EXPECT_DOUBLE_EQ(p.edtBeheersKosten->GetValue(), 0.5);

    // A periodic deposit of 250 a month towards the calculated target.
    p.cmbUitgangssituatie->SetValue(16);
    p.cmbUitgangssituatie->DoChange();
    p.edtPeriodiekeInleg->SetValue(250);
    p.edtPeriodiekeInleg->DoChange();
    p.cmbxBeleggingProfiel->SetValue(6);
    p.btnBereken->Click();
    EXPECT_FALSE(br1->Mislukt()) << waar();
    QTableWidget &tabel = *p.getForm().strgdWaardeoverzicht;
    ASSERT_EQ(tabel.rowCount(), 22);
    EXPECT_EQ(tabel.item(21, 0)->text(), QStringLiteral("20"));
    EXPECT_FALSE(p.lblBerekendDoelvermogen->GetCaption().isEmpty());
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-br1.png"));

    // Leaving stores the page into the account.
    forward();
    EXPECT_GT(rekening().Einddoel.getValue(), 60000.0) << waar();
    EXPECT_EQ(rekening().UitgangsSituatie.getValue(), 16);
}

} // namespace
