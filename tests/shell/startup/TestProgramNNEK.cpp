// The program's road to the NN fund-mosaic account: a calculation whose
// loan part 1 carries "BRNNEK", opened from the browse window; on the tab
// "Constructie" after C.2 of loan part 1 come the questionnaire "NNEK",
// page NNK.1 where "Bereken" fills the year table, and page NNK.2 where
// "Openingsformulier opvragen" fetches the opening form from the
// demonstration service over TLS into the dossier's folder.

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKantoor.h"
#include "model/ModelKantoorGeheimen.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/NNEKAanvraag.h"
#include "pages/products/investment/NNEKReken.h"
#include "products/calculationservice/FondsenMozaiek.h"

#include <QDir>
#include <QDirIterator>
#include <QTabWidget>
#include <QTableWidget>

#include "tests/insurers/SoapTestSupport.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramNNEK : public ProgramVerscheeptTest
{
protected:
    ProgramNNEK() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        // The shipped product database holds the fund-mosaic account "BRNNEK"
        // and its questionnaire "NNEK"; only the walk's lender must allow an
        // investment account.
        const QStringList sql{QStringLiteral("UPDATE Lening SET BeleggingNietToestaan = 0 WHERE GUID = 'KLANN'")};
        wijzigProducten(sql);
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), vulDossier);
    }
    void TearDown() override
    {
        ProgramVerscheeptTest::TearDown();
        FondsenMozaiekInstellingenT{}.bewaar();
    }

    static void vulDossier(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
        BeleggingsrekeningDataT &rekening = delen.getItems(0).BelegingsRekening.getBeleggingsrekening();
        rekening.Product.setValue(QStringLiteral("BRNNEK"));
        PersoonsGegevensFieldT &client =
            dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
    }
};

TEST_F(ProgramNNEK, AFundMosaicAccountRunsTheQuestionnaireNNK1AndNNK2)
{
    constructie_walk::voorbijLeningdeel1(*this);
    auto *vragen = page<BeleggingProfielGeneriekPageControllerT>();
    ASSERT_NE(vragen, nullptr) << waar();
    for (int slot = 0; slot < 3; ++slot)
        vragen->Plane().getComboVoorBoxVraag(slot)->SetItemIndex(2);
    forward();

    auto *nnk1 = page<NNEKRekenPageControllerT>();
    ASSERT_NE(nnk1, nullptr) << waar();
    NNEKRekenViewPlaneT &p = nnk1->Plane();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("NNK.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Fondsenmozaïek"));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.getForm().strgdWaardeoverzicht));
    EXPECT_FALSE(p.cmbxUitkomstProfiel->IsEmpty()) << "the questionnaire's outcome";
    p.cmbUitgangssituatie->SetValue(18);
    p.cmbUitgangssituatie->DoChange();
    p.edtEenmaligeInleg->SetValue(6000);
    p.edtEenmaligeInleg->DoChange();
    p.edtPeriodiekeInleg->SetValue(150);
    p.edtPeriodiekeInleg->DoChange();
    p.edtLooptijd->SetValue(20);
    dialogs.clear();
    p.btnBereken->Click();
    EXPECT_FALSE(nnk1->NNEKMislukt()) << waar();
    QTableWidget &tabel = p.Waardeoverzicht();
    ASSERT_EQ(tabel.rowCount(), 22);
    EXPECT_EQ(tabel.item(21, 0)->text(), QStringLiteral("20"));
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-nnk1.png"));
    forward();

    auto *nnk2 = page<NNEKAanvraagPageControllerT>();
    ASSERT_NE(nnk2, nullptr) << waar();
    NNEKaanvraagViewPlaneT &a = nnk2->Plane();
    EXPECT_EQ(a.getForm().lblFrmNummer()->text(), QStringLiteral("NNK.2"));
    EXPECT_EQ(a.edtBankgironummer->GetText(), QStringLiteral("NL91ABNA0417164300"));

    // The demonstration service over TLS with its demonstration key and
    // login, its address and key in the settings, the login in the office
    // record.
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    soaptest::TlsDienstT dienst(ca);
    soaptest::TestCaT::VertrouwT vertrouw(ca);
    FondsenMozaiekInstellingenT instellingen{QStringLiteral("http://fondsenmozaiek.test.invalid/FMWebService3"),
                                             QString(), dienst.https("/FMWebService3.asmx"),
                                             QStringLiteral("Demo26")};
    ASSERT_TRUE(instellingen.bewaar());
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    ASSERT_EQ(KantoorDatabaseT::getInstance()->getKantoor(), kantoor);
    kantoor->NNEKUsername.setValue(QStringLiteral("demonstratie"));
    kantoor->NNEKPassWord.setGeheim(QStringLiteral("Mozaiek-Demonstratie"));
    kantoor->ISO.setValue(QStringLiteral("Hypotheekshop"));

    dialogs.clear();
    a.btnAanvragenNNEK->Click();
    EXPECT_TRUE(a.cbDoorgaan->GetValue()) << waar();
    EXPECT_TRUE(dialogs.texts().contains(nnek::kOpenenGelukt)) << waar();
    const QString id = wizard->GetDossierData()->HypotheekId.getValue();
    const QString map = QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).filePath(id);
    ASSERT_FALSE(nnk2->LaatstePdf().isEmpty());
    EXPECT_EQ(QFileInfo(nnk2->LaatstePdf()).absolutePath(), QDir(map).absolutePath());
    EXPECT_TRUE(nnk2->LaatstePdf().endsWith(QStringLiteral(" Openingsformulier Fondsenmozaïek.pdf")));
    QFile pdf(nnk2->LaatstePdf());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().contains("Demonstratie"));
    constructie_walk::expectNetjes(*this, a.getForm().referentiePanel(), QStringLiteral("-nnk2.png"));
    QDir(map).removeRecursively();
}

} // namespace
