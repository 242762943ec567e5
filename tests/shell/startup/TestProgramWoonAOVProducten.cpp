// The program's road to the pages of the housing-cost insurances that price
// through their maker's engine or their own tables: a dossier made as a
// separate income-protection product opens on the insurer choice AOs.1 on
// the tab "Losse Producten"; choosing "Waerdevol Woonlastenverzekering" or
// "Callas woonlastenverzekering" there leads to AO.w, "TAF MaandLastBeschermer
// (Credit Life)" to AO.t (both priced by the demonstration engines the build
// writes beside the program when "Bereken" is pressed), and "Florius Eerste
// Hulp Bij Tegenslagen" to EHBT.1, priced from its rate tables.

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "pages/products/incomeprotection/AOVFloriusEHBTPage.h"
#include "pages/products/incomeprotection/AOVWaerdevolPage.h"
#include "pages/products/incomeprotection/AOVtafPage.h"
#include "pages/products/incomeprotection/AOVerzekeraarPage.h"
#include "ui/wizard/WizardView.h"

#include <QApplication>
#include <QPushButton>

#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramWoonAOVProduct : public ProgramWizardTest
{
protected:
    ProgramWoonAOVProduct() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    static void metLosseWoonAOV(NewDossierDataT &dossier)
    {
        AnalyseAlgemeenDataT &a = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        a.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
        a.BurgerlijkeStaat.setValue(2);
        dossier.LosseProducten.getObject().AOs.getItems(0).Product.setValue(0);
    }
    void bewaarSchermafdruk(const QString &anAchtervoegsel)
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (file.isEmpty())
            return;
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), anAchtervoegsel + QStringLiteral(".png"))));
    }
    // The separate product opened and its insurer chosen on AOs.1.
    void kiesVerzekeraar(int aProduct)
    {
        startMetDossier(QStringLiteral("Woonlastenverzekering Bakker"), QStringLiteral("Bakker"), metLosseWoonAOV);
        openFromBrowseWithoutMessages();
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kLosProduct);
        auto *keuze = page<AOVerzekeraarPageControllerT>();
        ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        keuze->Plane().rdgrpAOVerzekeraar->setValue(aProduct);
        keuze->Plane().rdgrpAOVerzekeraar->DoChange();
        forward();
    }
    void drukBereken()
    {
        QApplication::processEvents();
        auto *bereken = wizard->View()->findChild<QPushButton *>(QStringLiteral("btnBereken"));
        ASSERT_NE(bereken, nullptr);
        ASSERT_TRUE(bereken->isVisible());
        dialogs.clear();
        bereken->click();
        QApplication::processEvents();
    }
};

class ProgramWoonAOVWaerdevol : public ProgramWoonAOVProduct,
                                public ::testing::WithParamInterface<std::pair<int, const char *>>
{
};

TEST_P(ProgramWoonAOVWaerdevol, TheInsurerChoiceLeadsToAOwWhichPricesWithTheEngine)
{
    const auto [product, titel] = GetParam();
    kiesVerzekeraar(product);

    auto *woon = page<AOVWaerdevolPageControllerT>();
    ASSERT_NE(woon, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabLosseProducten);
    AOVWaerdevolViewPlaneT &p = woon->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("AO.w"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QString::fromUtf8(titel));
    p.client.cmbxDekking->SetValue(1);
    p.client.cmbxDekking->DoChange();
    p.client.edtVerzekerdBedrag->SetValue(1000.0);
    p.edtVerzekerdBedragWW->SetValue(600.0);
    p.client.cmbxContractDuur->SetText(QStringLiteral("10"));
    p.client.cmbxEigenRisicoDuur->SetText(QStringLiteral("12"));
    p.client.cmbxClaimbeoordeling->SetValue(0);
    if (product == 12)
        p.client.cmbxKorting->SetValue(11);
    drukBereken();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_GT(woon->BedragAO(), 0.0);
    EXPECT_GT(woon->BedragWW(), 0.0);
    EXPECT_EQ(p.client.lblBerekendeTOT->GetCaption(), FormatBedragCenten(woon->BedragAO() + woon->BedragWW(), true));
    EXPECT_EQ(p.client.grpPremie->GetCaption(), QStringLiteral(" Maandpremie "));
    page_layout::expectTidy({p.Form().Controls().group(QStringLiteral("grpbxClient")),
                             p.Form().Controls().group(QStringLiteral("grpbxAO")),
                             p.Form().Controls().group(QStringLiteral("grpPremie"))});
    bewaarSchermafdruk(QStringLiteral("-aow-%1").arg(product));
}

INSTANTIATE_TEST_SUITE_P(WoonAOV, ProgramWoonAOVWaerdevol,
                         ::testing::Values(std::pair<int, const char *>{12, "Waerdevol Woon AOV"},
                                           std::pair<int, const char *>{23, "Callas Woon AOV"}));

TEST_F(ProgramWoonAOVProduct, TAFCreditLifeFromTheInsurerChoiceIsPricedOnAOt)
{
    kiesVerzekeraar(14);
    auto *taf = page<AOVtafPageControllerT>();
    ASSERT_NE(taf, nullptr) << dialogs.texts().join('|').toStdString();
    AOVtafViewPlaneT &p = taf->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("AO.t"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("TAF MaandLastBeschermer (Credit Life)"));
    p.cmbxDekking->SetValue(1);
    p.cmbxDekking->DoChange();
    p.edtVerzekerdBedrag->SetValue(900.0);
    p.cmbxContractDuur->SetText(QStringLiteral("15"));
    p.cmbxEigenRisicoDuur->SetText(QStringLiteral("12"));
    p.cmbxClaimbeoordeling->SetValue(1);
    drukBereken();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_GT(taf->Bedrag(0), 0.0);
    EXPECT_GT(taf->Bedrag(2), 0.0);
    EXPECT_EQ(p.lblPremieWW->GetCaption(), FormatBedragCenten(taf->Bedrag(2), true));
    page_layout::expectTidy({p.Form().Controls().group(QStringLiteral("grpbxClient")),
                             p.Form().Controls().group(QStringLiteral("grpbxOpties")),
                             p.Form().Controls().group(QStringLiteral("grpPremie"))});
    bewaarSchermafdruk(QStringLiteral("-aot"));
}

TEST_F(ProgramWoonAOVProduct, FloriusFromTheInsurerChoiceIsPricedOnEHBT1)
{
    kiesVerzekeraar(22);
    auto *florius = page<AOVFloriusEHBTPageControllerT>();
    ASSERT_NE(florius, nullptr) << dialogs.texts().join('|').toStdString();
    AOVfloriusEHBTViewPlaneT &p = florius->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("EHBT.1"));
    p.cmbxDekking->SetValue(4);
    p.cmbxDekking->DoChange();
    p.edtuitkeringEA->SetValue(50000.0);
    p.cmbxContractduurEA->SetText(QStringLiteral("20"));
    drukBereken();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_GT(florius->PremieEA(), 0.0);
    EXPECT_EQ(p.lblPremieEA->GetCaption(), FormatBedragCenten(florius->PremieEA(), true));
    page_layout::expectTidy({p.Form().Controls().group(QStringLiteral("grpbxClient")),
                             p.Form().Controls().group(QStringLiteral("grpPremie"))});
    bewaarSchermafdruk(QStringLiteral("-ehbt1"));
}

} // namespace
