// The program's road to page VSM.1: a calculation whose loan part 1 carries
// a bond account ("VSMOBL"), opened from the browse window; on the tab
// "Constructie" the page follows C.2 of loan part 1 without a questionnaire,
// "Bereken" fills the year table and leaving stores the end capital. The
// page as it looks in the wizard window.

#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/VSMobligatie.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <QTabWidget>

#include <typeinfo>
#include <QTableWidget>
#include <QTemporaryDir>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramVSMobligatie : public ProgramWizardTest
{
protected:
    ProgramVSMobligatie() : ProgramWizardTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        ASSERT_TRUE(fData.isValid());
        fVorigePad = ProductDb::instance().path();
        const QString pad = ProductDbInstallerT::install(fData.path() + QStringLiteral("/"));
        constructie_walk::wijzigProductDb(
            pad, {QStringLiteral("UPDATE Lening SET BeleggingNietToestaan = 0 WHERE GUID = 'KLANN'"),
                  QStringLiteral("DELETE FROM Beleggingrekening WHERE code = 'VSMOBL'"),
                  QStringLiteral("INSERT INTO Beleggingrekening (code, Naam, MaatschappijID, isStandaardRekening, "
                                 "heeftfondsen) VALUES ('VSMOBL', 'VSM obligaties', 6, 0, 0)")});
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
        rekening.Product.setValue(QStringLiteral("VSMOBL"));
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
