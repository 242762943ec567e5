// The NN fund-mosaic projection page: what it offers when shown, the
// return capped by NHG or portfolio, the input checks and the product's
// limits after "Bereken", and the year table.

#include "tests/products/ProductDbTestSupport.h"

#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/NNEKReken.h"
#include "products/contract/BeleggingBlackbox.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>
#include <QTableWidget>

#include "tests/pages/housing/MeldingenHost.h"

#include <gtest/gtest.h>

namespace {

class NNEKRekenPagina : public ::testing::Test
{
protected:
    NNEKRekenPagina()
    {
        deel.BedragBox1.setValue(150000);
        deel.Looptijd.setValue(30);
        deel.Rente.setValue(4.0);
        rekening.Product.setValue(QStringLiteral("BRNNEK"));
        // The questionnaire's outcome: "Voorzichtig".
        rekening.BeleggingProfiel.setValue(2);
        berekening.SoortScenario.setValue(1);
        berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
    }

    BeleggingRekeningBasicServicesT services()
    {
        BeleggingRekeningBasicServicesT s;
        s.module = [](const QString &aCode) -> std::unique_ptr<BeleggingBlackboxT> {
            auto m = std::make_unique<BeleggingBlackboxT>(sharedTestProductDb());
            m->Code = aCode;
            m->Naam = QStringLiteral("Fondsenmozaïek");
            m->AankoopKostenPerc = 2;
            m->VerkoopKostenPerc = 0.5;
            m->BeheerKostenPerc = 0.75;
            return m;
        };
        // The portfolios' highest returns: 28 -> 4 % ... 32 -> 8 %.
        s.waarde = [](int anId, double aDefault) { return anId >= 168 && anId <= 172 ? anId - 164.0 : aDefault; };
        return s;
    }

    NNEKRekenViewPlaneT &open()
    {
        page = std::make_unique<NNEKRekenPageControllerT>(1, services());
        page->SetHost(&host);
        page->SetData(&berekening, nullptr, &rekening, &deel);
        page->Activate();
        return page->Plane();
    }
    void kies(EnumerationControlAdapterT *anAdapter, int aWaarde)
    {
        anAdapter->SetValue(aWaarde);
        anAdapter->DoChange();
    }
    void vul(FloatControlAdapterT *anAdapter, double aWaarde)
    {
        anAdapter->SetValue(aWaarde);
        anAdapter->DoChange();
    }
    std::string meldingen() const { return host.teksten.join(QLatin1Char('|')).toStdString(); }

    LeningdeelDataT deel;
    HypotheekBerekeningItemDataT berekening;
    BeleggingsrekeningDataT rekening;
    housing_test::MeldingenT host;
    std::unique_ptr<NNEKRekenPageControllerT> page;
};

TEST_F(NNEKRekenPagina, ShownTheChoicesFollowTheOutcomeAndTheReturnThePortfolio)
{
    auto &p = open();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("NNK.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Fondsenmozaïek"));
    EXPECT_EQ(p.DescriptionCaption->GetCaption(),
              QStringLiteral("Hieronder kunt u prognoseberekeningen maken voor het Fondsenmozaïek"));
    EXPECT_EQ(p.cmbxUitkomstProfiel->GetValue(), 34);
    EXPECT_FALSE(p.cmbxUitkomstProfiel->GetEnabled());
    EXPECT_EQ(p.cmbxKeuzeBelegProfiel->GetValue(), 29);
    EXPECT_EQ(p.cmbxEigenBeleggingProfiel->GetValue(), 34);
    EXPECT_EQ(p.cmbUitgangssituatie->GetValue(), 20);
    EXPECT_EQ(p.cmbUitgangssituatie->GetAllowedValues().count(), 7);
    EXPECT_EQ(p.cmbxTermijn->GetAllowedValues().count(), 4);
    EXPECT_DOUBLE_EQ(p.edtEindkapitaal->GetValue(), 150000);
    EXPECT_EQ(p.edtLooptijd->GetValue(), 30);
    // "Waakzaamheid" allows 5 %.
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 5);
    EXPECT_DOUBLE_EQ(p.edtAankoopKosten->GetValue(), 2);
    EXPECT_FALSE(p.edtVerkoopKosten->GetVisible());
    EXPECT_FALSE(p.GroupBoxRisico->GetVisible());
    EXPECT_EQ(p.Waardeoverzicht().columnCount(), 4);

    // A new portfolio takes its own highest return.
    kies(p.cmbxKeuzeBelegProfiel, 30);
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 6);
    // Leaving stores the stored values of the choices.
    page->StoreData();
    EXPECT_EQ(rekening.BeleggingProfielGekozen.getValue(), 4);
    EXPECT_EQ(rekening.EigenBeleggingProfiel.getValue(), 2);
    EXPECT_EQ(rekening.BeleggingProfiel.getValue(), 2);
}

TEST_F(NNEKRekenPagina, AReturnAboveTheCapIsLoweredWithItsMessage)
{
    struct GevalT
    {
        bool nhg;
        double rendement;
        double verwacht;
        const char *melding;
    } gevallen[] = {
        {true, 9, 8, "Het maximale rendement dat mogelijk is, is 8%. Een hoger rendement is bij NHG niet toegestaan."},
        {false, 9, 5, "Het maximale rendement dat hoort bij uw beleggersprofiel is 5%. Een hoger rendement is niet "
                      "toegestaan."},
        {false, 4.5, 4.5, ""},
    };
    for (const GevalT &g : gevallen) {
        berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(g.nhg);
        host.teksten.clear();
        auto &p = open();
        p.edtRendement->SetValue(g.rendement);
        page->ControlExit(p.edtRendement);
        EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), g.verwacht) << g.nhg;
        EXPECT_EQ(host.teksten.value(0).toStdString(), std::string(g.melding));
    }
}

TEST_F(NNEKRekenPagina, AHigherPortfolioThanOneLevelAboveTheOutcomeStopsTheCalculation)
{
    auto &p = open();
    kies(p.cmbxKeuzeBelegProfiel, 31); // "Welvaart" over "Voorzichtig"
    EXPECT_FALSE(page->Bereken());
    EXPECT_EQ(host.teksten.value(0), QStringLiteral("De gekozen beleggersportefeuille mag maar 1 niveau hoger zijn dan "
                                                    "de uitkomst van het berekende beleggersprofiel."));
    EXPECT_EQ(p.Waardeoverzicht().rowCount(), 1);
}

TEST_F(NNEKRekenPagina, TooLittlePeriodicWithASmallSingleDepositFailsTheLimitAfterCalculating)
{
    auto &p = open();
    kies(p.cmbUitgangssituatie, 18);
    vul(p.edtEenmaligeInleg, 3000);
    vul(p.edtPeriodiekeInleg, 120);
    kies(p.cmbxTermijn, termijnKwartaal);
    p.edtLooptijd->SetValue(20);
    EXPECT_FALSE(page->Bereken());
    ASSERT_EQ(host.teksten.size(), 1) << meldingen();
    EXPECT_TRUE(host.teksten[0].startsWith(QStringLiteral("De minimale periodieke storting, in combinatie met een "
                                                          "eenmalige storting, moet € 150 per termijn zijn.")))
        << meldingen();
    // The calculation itself ran: the year table and the account are filled.
    EXPECT_EQ(p.Waardeoverzicht().rowCount(), 22);
    EXPECT_EQ(p.Waardeoverzicht().item(21, 0)->text(), QStringLiteral("20"));
    EXPECT_GT(rekening.Einddoel.getValue(), 3000 + 80 * 120.0);
    EXPECT_TRUE(page->NNEKMislukt());
    // The page check names the failed calculation.
    host.teksten.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_TRUE(host.teksten.contains(QStringLiteral("De berekening moet succesvol verlopen om verder te kunnen gaan.")))
        << meldingen();

    // 150 a quarter passes.
    host.teksten.clear();
    vul(p.edtPeriodiekeInleg, 150);
    EXPECT_TRUE(page->Bereken()) << meldingen();
    EXPECT_TRUE(host.teksten.isEmpty()) << meldingen();
}

TEST_F(NNEKRekenPagina, ADurationBeyondTheLoanPartNamesItsMonths)
{
    auto &p = open();
    kies(p.cmbUitgangssituatie, 17);
    vul(p.edtEenmaligeInleg, 10000);
    p.edtLooptijd->SetValue(31);
    EXPECT_FALSE(page->Bereken());
    EXPECT_DOUBLE_EQ(p.edtEenmaligeInleg->GetValue(), 10000) << "the single deposit is kept";
    EXPECT_EQ(host.teksten.value(0), QStringLiteral("De maximale looptijd kan niet langer zijn dan de looptijd van de "
                                                    "verpande lening (360 maanden)."))
        << meldingen();
}

} // namespace
