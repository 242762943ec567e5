// The program's road to the providers' account pages on the basic account
// form: a calculation whose loan part 1 carries an SNS return account
// reaches the investor-profile questionnaire "SNSREND" and then SNS.1,
// where "Bereken" fills the four-column year table; a loan part with ING's
// variant 2 under a calculation that borrows extra to invest passes the
// questionnaire by and opens ING.1 read-only with its results. The pages
// as they look in the wizard window.

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/ing/ING_VPH.h"
#include "pages/products/investment/sns/SNSBelegrekening.h"

#include <QTabWidget>
#include <QTableWidget>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

// The product of loan part 1's account and whether the calculation borrows
// extra to invest.
QString gAanbiederProduct;
bool gExtraLenen = false;

class ProgramBeleggingAanbieders : public ProgramVerscheeptTest
{
protected:
    ProgramBeleggingAanbieders() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void start(const QString &aProduct, bool anExtraLenen)
    {
        gAanbiederProduct = aProduct;
        gExtraLenen = anExtraLenen;
        // A loan product that allows an account, and a demonstration
        // questionnaire for SNS on the shared questions.
        wijzigProducten(
            {QStringLiteral("UPDATE Lening SET BeleggingNietToestaan = 0 WHERE GUID = 'KLANN'"),
             QStringLiteral("INSERT OR IGNORE INTO Beleggingrekening (code, Naam, MaatschappijID) VALUES "
                            "('SNSBR', 'SNS Rendement Beleggingsrekening', 6), ('INGVPH2', 'ING "
                            "Vermogensplanning Hypotheek 2', 6)"),
             QStringLiteral("INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, "
                            "ScoreBerekening, Titel, Logo, ProfielGUID, DefensiefNaam, DefensiefMin, "
                            "DefensiefMax, NeutraalNaam, NeutraalMin, NeutraalMax, OffensiefNaam, OffensiefMin, "
                            "OffensiefMax) VALUES ('SNSREND', 'Demonstratie SNS', 999, 1, 'Beleggersprofiel SNS "
                            "(demonstratie)', '', 'ABN-VRAGEN', 'Defensief', 1, 1, 'Neutraal', 2, 2, "
                            "'Offensief', 3, 3)"),
             // A ten-year rate for what is borrowed above the
             // forced-sale value (the shipped rates without NHG stop at
             // 100 %): the extra borrowing to invest goes above it.
             QStringLiteral("INSERT INTO Rentes VALUES ('KLANN-10', 4.3, 100, 200, 0, 46023)")});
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
        rekening.Product.setValue(gAanbiederProduct);
        rekening.BeleggingProfiel.setValue(4);
        if (gExtraLenen) {
            item.ExtraLenenVoorBeleggen.setValue(true);
            item.BeleggingProfiel.setValue(5);
            BestaandeBouwDataT &f = item.AankoopBestaandeBouw.getBestaandeBouw();
            f.ING_VPH2_LooptijdHypotheek.setValue(20);
            f.ING_VPH2_Rendement.setValue(6.0);
            f.ING_VPH2_Fondskeuze.setValue(2);
            f.ExtraGeleendVoorBeleggen.setValue(25000);
        }
    }

    BeleggingsrekeningDataT &rekening()
    {
        return wizard->GetBerekeningItem()
            ->HypotheekConstructie.getHypConstructie()
            .LeningDelen.getItems(0)
            .BelegingsRekening.getBeleggingsrekening();
    }
};

TEST_F(ProgramBeleggingAanbieders, AnSNSAccountRunsTheQuestionnaireThenSNS1)
{
    start(QStringLiteral("SNSBR"), false);
    // The lender's acceptance question on the way is answered yes.
    dialogs.addAnswer(IDYES);
    constructie_walk::voorbijLeningdeel1(*this);
    auto *bpg = page<BeleggingProfielGeneriekPageControllerT>();
    ASSERT_NE(bpg, nullptr) << waar();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    for (int slot = 0; slot < 3; ++slot)
        bpg->Plane().getComboVoorBoxVraag(slot)->SetItemIndex(2);
    forward();
    EXPECT_EQ(rekening().BeleggingsProfielID.getValue(), QStringLiteral("SNSREND"));

    auto *sns = page<SNSBelegrekeningPageControllerT>();
    ASSERT_NE(sns, nullptr) << waar();
    SNSBelegrekeningViewPlaneT &p = sns->View();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("SNS.1"));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().strgdWaardeoverzicht))
        << "the page stands on its tab";
    ASSERT_FALSE(p.cmbxProfielNaam->IsEmpty());
    EXPECT_GT(p.edtRendement->GetValue(), 0.0);
    EXPECT_GT(p.edtRendement->GetValue(), p.edtRendementNetto->GetValue());

    // One deposit of 25000 towards the calculated end capital.
    p.cmbUitgangssituatie->SetValue(17);
    p.cmbUitgangssituatie->DoChange();
    p.edtEenmaligeInleg->SetValue(25000);
    p.btnBereken->Click();
    EXPECT_FALSE(sns->Mislukt()) << waar();
    QTableWidget &tabel = *p.getForm().strgdWaardeoverzicht;
    EXPECT_EQ(tabel.columnCount(), 4);
    ASSERT_EQ(tabel.rowCount(), 32);
    EXPECT_EQ(tabel.item(0, 1)->text(), QStringLiteral("Kapitaal [€]"));
    EXPECT_EQ(tabel.item(31, 0)->text(), QStringLiteral("30"));
    EXPECT_GT(p.edtEindkapitaal->GetValue(), 25000.0);
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-sns1.png"));

    forward();
    EXPECT_GT(rekening().Einddoel.getValue(), 25000.0) << waar();
}

TEST_F(ProgramBeleggingAanbieders, ExtraBorrowingOpensINGVariantTwoReadOnlyWithItsResults)
{
    start(QStringLiteral("INGVPH2"), true);
    dialogs.addAnswer(IDYES);
    constructie_walk::voorbijLeningdeel1(*this);
    // The questionnaire is passed by: the profile is the calculation's.
    auto *ing = page<ING_VPHpageControllerT>();
    ASSERT_NE(ing, nullptr) << waar();
    ING_VPHViewPlaneT &p = ing->View();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("ING.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(),
              QStringLiteral("ING Vermogensplanning Hypotheek 2 (Extra lenen om te beleggen)"));
    EXPECT_EQ(rekening().BeleggingsProfielID.getValue(), QStringLiteral("ING"));
    EXPECT_EQ(rekening().BeleggingProfiel.getValue(), 5);
    EXPECT_FALSE(ing->Mislukt()) << waar();
    // The single deposit is what the financing need borrows to invest.
    const std::optional<ING_VPH2WaardenT> waarden = ING_VPH2Waarden(*wizard->GetBerekeningItem());
    ASSERT_TRUE(waarden.has_value());
    EXPECT_GT(waarden->eenmalig, 0.0);
    EXPECT_DOUBLE_EQ(p.edtEenmaligeInleg->GetValue(), waarden->eenmalig);
    EXPECT_EQ(p.edtLooptijd->GetValue(), 20);
    EXPECT_GT(p.edtEindkapitaal->GetValue(), waarden->eenmalig);
    EXPECT_EQ(p.getForm().strgdWaardeoverzicht->rowCount(), 22);
    EXPECT_TRUE(p.edtEenmaligeInleg->IsReadOnly());
    EXPECT_TRUE(p.edtEindkapitaal->IsReadOnly());
    EXPECT_FALSE(p.cmbFondsen->GetEnabled());
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-ing1.png"));
}

} // namespace
