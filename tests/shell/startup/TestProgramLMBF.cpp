// The program's road to page LMBF.1: a calculation whose loan part 1 carries
// an account in the leveraged mortgage bond fund ("BRLMBF"), opened from the
// browse window; on the tab "Constructie" the questionnaire "LMBF" follows
// C.2 of loan part 1 and its most offensive answers lead to LMBF.1, where
// "Bereken" fills the year table and leaving stores the end capital. The
// page as it looks in the wizard window.

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/LMBFrekening.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <typeinfo>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramLMBF : public ProgramWizardTest
{
protected:
    ProgramLMBF() : ProgramWizardTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        ASSERT_TRUE(fData.isValid());
        fVorigePad = ProductDb::instance().path();
        const QString pad = ProductDbInstallerT::install(fData.path() + QStringLiteral("/"));
        // The fund's account and a demonstration questionnaire on the shared
        // questions whose highest score is the most offensive profile.
        constructie_walk::wijzigProductDb(
            pad,
            {QStringLiteral("UPDATE Lening SET BeleggingNietToestaan = 0 WHERE GUID = 'KLANN'"),
             QStringLiteral("DELETE FROM Beleggingrekening WHERE code = 'BRLMBF'"),
             QStringLiteral("INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, isStandaardRekening, "
                            "heeftfondsen) VALUES ('BRLMBF', 'Leveraged Mortgage Bond Fund', 6, 0, 0)"),
             QStringLiteral("INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, "
                            "ScoreBerekening, Titel, Logo, ProfielGUID, OffensiefNaam, OffensiefMin, OffensiefMax, "
                            "ZeerOffensiefNaam, ZeerOffensiefMin, ZeerOffensiefMax) VALUES ('LMBF', 'Demonstratie "
                            "LMBF', 999, 0, 'Beleggersprofiel LMBF (demonstratie)', '', 'ABN-VRAGEN', 'Offensief', "
                            "3, 5, 'Zeer offensief', 6, 9)")});
        ProductDb::instance().setPath(pad);
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), vulDossier);
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        ProductDb::instance().setPath(fVorigePad);
    }

    static void vulDossier(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
        BeleggingsrekeningDataT &rekening = delen.getItems(0).BelegingsRekening.getBeleggingsrekening();
        rekening.Product.setValue(QStringLiteral("BRLMBF"));
    }

    std::string meldingen() const { return dialogs.texts().join('|').toStdString(); }

    BeleggingsrekeningDataT &rekening()
    {
        return wizard->GetBerekeningItem()
            ->HypotheekConstructie.getHypConstructie()
            .LeningDelen.getItems(0)
            .BelegingsRekening.getBeleggingsrekening();
    }

    QTemporaryDir fData;
    QString fVorigePad;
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
