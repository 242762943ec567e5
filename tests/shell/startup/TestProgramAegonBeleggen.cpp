// The program's road to page B.5: a calculation whose loan part 1 carries
// the Aegon investment account ("BRAEG"), opened from the browse window; on
// the tab "Constructie" the questionnaire "AEGBEL" follows C.2 of loan part
// 1 and leads to B.5, where the first risk class shows the interest
// discount its pledged deposit earns and "Bereken" fills the year table.
// The page as it looks in the wizard window.

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/aegon/AegonBeleggen.h"

#include <QTabWidget>
#include <QTableWidget>

#include <typeinfo>

#include "tests/shell/startup/RekeningProgramTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramAegonBeleggen : public RekeningProgramTest
{
protected:
    void SetUp() override
    {
        // A demonstration questionnaire on the shared questions whose every
        // score is "Neutraal"; a purchase without NHG that borrows above
        // the forced-sale value.
        start(QStringLiteral("BRAEG"), QStringLiteral("AEGON BeleggingshypotheekRekening"), 128,
              {QStringLiteral("INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, "
                              "ScoreBerekening, Titel, Logo, ProfielGUID, NeutraalNaam, NeutraalMin, NeutraalMax) "
                              "VALUES ('AEGBEL', 'Demonstratie AEGON', 999, 0, 'Beleggersprofiel AEGON "
                              "(demonstratie)', '', 'ABN-VRAGEN', 'Neutraal', 3, 9)"),
               // A ten-year rate for what is borrowed above the forced-sale
               // value (the shipped rates without NHG stop at 100 %).
               QStringLiteral("INSERT INTO Rentes VALUES ('KLANN-10', 4.3, 100, 200, 0, 46023)")},
              [](HypotheekBerekeningItemDataT &item) {
                  BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
                  aankoop.Koopsom.setValue(400000);
                  aankoop.NHG.setValue(false);
                  aankoop.EWWaardeNaVerbouwing.setValue(320000);
              });
    }
};

TEST_F(ProgramAegonBeleggen, AnAegonAccountRunsTheQuestionnaireThenReachesB5WithItsDiscount)
{
    constructie_walk::voorbijLeningdeel1(*this);
    auto *bpg = page<BeleggingProfielGeneriekPageControllerT>();
    ASSERT_NE(bpg, nullptr) << meldingen() << " op " << typeid(*wizard->CurrentPage()).name();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    for (int slot = 0; slot < 3; ++slot)
        bpg->Plane().getComboVoorBoxVraag(slot)->SetItemIndex(1);
    forward();
    EXPECT_EQ(rekening().BeleggingsProfielID.getValue(), QStringLiteral("AEGBEL"));
    EXPECT_EQ(rekening().BeleggingProfiel.getValue(), 4);

    auto *b5 = page<AegonBeleggenItemPageControllerT>();
    ASSERT_NE(b5, nullptr) << meldingen() << " op " << typeid(*wizard->CurrentPage()).name();
    AegonBeleggingViewPlaneT &p = b5->View();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("B.5"));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().strgdWaardeoverzicht))
        << "the page stands on its tab";
    EXPECT_EQ(p.cmbxProfielNaam->GetValue(), 41);
    ASSERT_GT(b5->Executiewaarde(), 0.0);

    // The first risk class: a pledged deposit and its discount.
    p.rgRisicoklasse->SetValue(1);
    p.rgRisicoklasse->DoChange();
    EXPECT_GT(p.edtVerpandRenteKorting->GetValue(), 0.0) << meldingen();
    EXPECT_GT(b5->Rentekorting(), 0.0);
    EXPECT_TRUE(dialogs.texts().join('|').contains(QStringLiteral("ontstaat een rentekorting op de totale hypotheek")))
        << meldingen();

    p.cmbUitgangssituatie->SetValue(17);
    p.cmbUitgangssituatie->DoChange();
    p.edtEenmaligeInleg->SetValue(25000);
    p.edtRendement->SetValue(5);
    p.btnBereken->Click();
    EXPECT_FALSE(b5->Mislukt()) << meldingen();
    QTableWidget &tabel = *p.getForm().strgdWaardeoverzicht;
    EXPECT_GT(tabel.rowCount(), 2);
    EXPECT_GT(p.edtEindkapitaal->GetValue(), 25000.0);
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-b5.png"));

    // Leaving stores the page with one discount entry.
    forward();
    int korting = 0;
    for (int i = 0; i < rekening().ExtraStortingen.getCount(); ++i)
        korting += rekening().ExtraStortingen.getExtraStortingen(i).Omschrijving.getValue()
                   == QStringLiteral("Storting voor Rentekorting");
    EXPECT_EQ(korting, 1) << meldingen();
    EXPECT_GT(rekening().Einddoel.getValue(), 25000.0) << meldingen();
}

} // namespace
