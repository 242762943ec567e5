// Page MXN.1 of the Max Nav fund account and its process: the fixed costs
// and profile, the commission, the minimum deposits that depend on the
// starting situation, and the two groups of checks.

#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/maxnav/MaxNav.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>
#include <QTableWidget>

#include "tests/pages/housing/MeldingenHost.h"

#include <gtest/gtest.h>

namespace {

class MaxNavProcesT : public MaxNavProcessControllerT
{
public:
    using MaxNavProcessControllerT::SkipChild;
};

class MaxNavPagina : public ::testing::Test
{
protected:
    MaxNavPagina() { rekening.Product.setValue(QStringLiteral("MAXNAV")); }

    MaxNavViewPlaneT &open()
    {
        page = std::make_unique<MaxNavPageControllerT>();
        page->SetHost(&host);
        page->SetData(&rekening, &berekening, nullptr);
        page->Activate();
        return page->View();
    }
    void kies(int aSituatie)
    {
        page->View().cmbUitgangssituatie->SetValue(aSituatie);
        page->View().cmbUitgangssituatie->DoChange();
    }
    std::string meldingen() const { return host.teksten.join(QLatin1Char('|')).toStdString(); }

    HypotheekBerekeningItemDataT berekening;
    BeleggingsrekeningDataT rekening;
    housing_test::MeldingenT host;
    std::unique_ptr<MaxNavPageControllerT> page;
};

TEST_F(MaxNavPagina, TheQuestionnaireRunsFirstAndNeitherChildIsPassedOver)
{
    MaxNavProcesT proces;
    proces.SetData(&rekening, &berekening, nullptr);
    ASSERT_EQ(proces.ChildCount(), 2);
    EXPECT_EQ(proces.getPages(0).process(), &proces.Vragenlijst());
    EXPECT_EQ(proces.getPages(1).page(), &proces.Pagina());
    EXPECT_FALSE(proces.SkipChild(proces.getPages(0)));
    EXPECT_FALSE(proces.SkipChild(proces.getPages(1)));
}

TEST_F(MaxNavPagina, ANewAccountHasTheFundsDefaultsFixedCostsAndProfile)
{
    auto &p = open();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("MXN.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("88% Max Nav Fund"));
    EXPECT_EQ(p.edtLooptijd->GetValue(), 30);
    EXPECT_DOUBLE_EQ(p.edtEenmaligeInleg->GetValue(), 2500);
    EXPECT_EQ(p.cmbUitgangssituatie->GetValue(), 20);
    for (int s : {16, 19, 27})
        EXPECT_FALSE(p.cmbUitgangssituatie->GetAllowedValues().contains(s)) << s;
    EXPECT_DOUBLE_EQ(p.edtAankoopKosten->GetValue(), 0.75);
    EXPECT_DOUBLE_EQ(p.edtVerkoopKosten->GetValue(), 0.75);
    EXPECT_TRUE(p.edtAankoopKosten->IsReadOnly());
    EXPECT_FALSE(p.edtBeheersKosten->GetEnabled());
    EXPECT_EQ(p.cmbxBeleggingProfiel->GetValue(), 4);
    EXPECT_FALSE(p.cmbxBeleggingProfiel->GetEnabled());
    EXPECT_TRUE(p.chbxProvisie->GetVisible());
}

TEST_F(MaxNavPagina, TheCommissionAndTheFixedCostsAreStoredInTheAccount)
{
    for (bool provisie : {true, false}) {
        auto &p = open();
        p.chbxProvisie->SetValue(provisie);
        page->StoreData();
        EXPECT_DOUBLE_EQ(rekening.ProvisieAanvangsstorting.getValue(), provisie ? 2.0 : 0.0);
        // The calculation reads the account's costs: they are the ones shown.
        EXPECT_DOUBLE_EQ(rekening.Aankoopkosten.getValue(), 0.75);
        EXPECT_DOUBLE_EQ(rekening.Verkoopkosten.getValue(), 0.75);
        EXPECT_DOUBLE_EQ(rekening.JaarlijkseKosten.getValue(), 0.0);
        page->SetData(&rekening, &berekening, nullptr);
        EXPECT_EQ(p.chbxProvisie->GetValue(), provisie);
    }
}

TEST_F(MaxNavPagina, TheMinimumDepositsDependOnTheSituation)
{
    const struct
    {
        const char *naam;
        int situatie;
        double eenmalig, periodiek;
        bool geldig;
        QString melding;
    } gevallen[] = {
        // 28 calculates the initial deposit: below 2500 is no input.
        {"28 solves the initial deposit", 28, 0, 0, true, QString()},
        {"17 with too little", 17, 2000, 0, false, QStringLiteral("De minimale eenmalige storting is € 2.500.")},
        // 20 makes the periodic deposit read-only (the result).
        {"20 with a result below 100", 20, 5000, 50, true, QString()},
        {"18 with a typed one below 100", 18, 5000, 50, false,
         QStringLiteral("De minimale periodiek storting is € 100.")},
    };
    for (const auto &g : gevallen) {
        auto &p = open();
        kies(g.situatie);
        p.cmbxTermijn->SetValue(termijnMaand);
        p.edtRendement->SetValue(6);
        p.edtEindkapitaal->SetValue(60000);
        p.edtEenmaligeInleg->SetValue(g.eenmalig);
        if (g.periodiek > 0)
            p.edtPeriodiekeInleg->SetValue(g.periodiek);
        host.teksten.clear();
        EXPECT_EQ(page->Validate(), g.geldig) << g.naam << ": " << meldingen();
        if (g.geldig) {
            EXPECT_FALSE(page->Mislukt()) << g.naam;
            EXPECT_EQ(p.getForm().strgdWaardeoverzicht->rowCount(), 32) << g.naam;
        } else {
            ASSERT_EQ(host.teksten.size(), 1) << g.naam << ": " << meldingen();
            EXPECT_EQ(host.teksten[0], g.melding) << g.naam;
        }
    }
}

TEST_F(MaxNavPagina, AFailingReturnCheckLetsTheSecondGroupRunButAnEarlyFailureEndsAll)
{
    const struct
    {
        const char *naam;
        double eenmalig;
        QStringList meldingen;
    } gevallen[] = {
        {"return and minimum", 1000,
         {QStringLiteral("Het maximale rendement is 8%."), QStringLiteral("De minimale eenmalige storting is € 2.500.")}},
        {"no initial deposit", 0, {QStringLiteral("Het veld [Eenmalige storting] moet groter dan nul zijn.")}},
    };
    for (const auto &g : gevallen) {
        auto &p = open();
        kies(17);
        p.edtRendement->SetValue(9);
        p.edtEenmaligeInleg->SetValue(g.eenmalig);
        host.teksten.clear();
        EXPECT_FALSE(page->Validate()) << g.naam;
        EXPECT_EQ(host.teksten, g.meldingen) << g.naam << ": " << meldingen();
        EXPECT_TRUE(page->Mislukt());
    }
}

} // namespace
