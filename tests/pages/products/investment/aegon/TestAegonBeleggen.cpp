// Page B.5 of the Aegon investment account: the interest discount a pledged
// deposit earns, the profile's cap on the gross return and the net return,
// the starting situation that decides what Aegon's calculation answers, and
// the one discount entry among the account's deposits.

#include "analysis/accounts/AegonVermogensRekeningCalculator.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/aegon/AegonBeleggen.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>
#include <QTableWidget>

#include "products/productdb/ValWaarden.h"
#include "tests/pages/housing/MeldingenHost.h"
#include "tests/products/ProductDbTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kAegonNeutraalNaam = 41;

class AegonPagina : public ::testing::Test
{
protected:
    AegonPagina()
    {
        deel.BedragBox1.setValue(150000);
        deel.Looptijd.setValue(30);
        rekening.Product.setValue(QStringLiteral("BRAEG"));
        rekening.BeleggingProfiel.setValue(4); // "Neutraal"
        berekening.SoortScenario.setValue(1);
        berekening.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(300000);
        berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
        // A loan-to-value of 120 %.
        executiewaarde = berekening.getHypotheekbedrag() / 1.2;
    }

    AegonBeleggenServicesT services()
    {
        AegonBeleggenServicesT s;
        s.waarde = [this](int anId, double aDefault) {
            return verscheept ? ValWaardenT(sharedTestProductDb()).GetWaarde(anId, aDefault) : aDefault;
        };
        s.executiewaarde = [this](const HypotheekBerekeningItemDataT &, HuidigeSituatieFieldT *) {
            return executiewaarde;
        };
        return s;
    }

    AegonBeleggingViewPlaneT &open()
    {
        host.teksten.clear();
        page = std::make_unique<AegonBeleggenItemPageControllerT>(services());
        page->SetHost(&host);
        page->SetData(&rekening, &berekening, nullptr, &deel);
        page->Activate();
        return page->View();
    }
    void kies(EnumerationControlAdapterT *anAdapter, int aWaarde)
    {
        anAdapter->SetValue(aWaarde);
        anAdapter->DoChange();
    }
    int kortingEntries() const
    {
        int n = 0;
        for (int i = 0; i < rekening.ExtraStortingen.getCount(); ++i)
            if (rekening.ExtraStortingen.getExtraStortingen(i).Omschrijving.getValue()
                == AegonVermogensRekeningCalculatorT::Omschrijving())
                ++n;
        return n;
    }
    std::string meldingen() const { return host.teksten.join(QLatin1Char('|')).toStdString(); }

    double executiewaarde = 0;
    // The figures of the shipped product database instead of the page's
    // own defaults.
    bool verscheept = false;
    LeningdeelDataT deel;
    HypotheekBerekeningItemDataT berekening;
    BeleggingsrekeningDataT rekening;
    housing_test::MeldingenT host;
    std::unique_ptr<AegonBeleggenItemPageControllerT> page;
};

} // namespace

TEST(AegonRentekorting, TheDepositAndDiscountFollowTheRiskClassAndTheLoanToValue)
{
    const struct
    {
        int klasse;
        double hypotheek, executiewaarde, storting, korting;
    } gevallen[] = {
        {1, 300000, 250000, 112500, 0.2}, // 120 %
        {3, 300000, 250000, 0, 0},        // 125 % lies above the loan: nothing to deposit
        {2, 300000, 200000, 120000, 0.2}, // 150 %
        {1, 200000, 250000, 12500, 0.1},  // 80 %
        {3, 300000, 200000, 50000, 0.1},  // 150 %
        {0, 300000, 250000, 0, 0},
        {1, 300000, 0, 300000, 0}, // no forced-sale value: no loan-to-value, no discount
    };
    for (const auto &g : gevallen) {
        const AegonRentekortingT r = AegonRentekorting(g.klasse, g.hypotheek, g.executiewaarde);
        EXPECT_DOUBLE_EQ(r.storting, g.storting) << g.klasse << " " << g.executiewaarde;
        EXPECT_DOUBLE_EQ(r.korting, g.korting) << g.klasse << " " << g.executiewaarde;
    }
}

TEST(AegonProfielen, TheNamesAreStoredAsGenericProfilesAndTheNetReturnDeductsTheMonthlyCosts)
{
    const int profielen[] = {2, 4, 5, 6, 7};
    for (int naam = 40; naam <= 44; ++naam) {
        EXPECT_EQ(AegonProfielVanNaam(naam), profielen[naam - 40]);
        EXPECT_EQ(AegonNaamVanProfiel(profielen[naam - 40]), naam);
    }
    EXPECT_EQ(AegonProfielVanNaam(39), 0);
    EXPECT_EQ(AegonNaamVanProfiel(3), 0);
    const double maand = std::pow(1.06, 1.0 / 12) - 1 - 1.2 / 1200;
    EXPECT_NEAR(AegonNettoRendement(6, 1.2), (std::pow(1 + maand, 12) - 1) * 100, 1e-12);
    EXPECT_NEAR(AegonNettoRendement(6, 0), 6, 1e-9);
}

TEST_F(AegonPagina, ClassOneAtHundredTwentyPercentShowsTheDepositAndItsDiscount)
{
    auto &p = open();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("B.5"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("AEGON BeleggingshypotheekRekening"));
    EXPECT_EQ(p.cmbxProfielNaam->GetValue(), kAegonNeutraalNaam);
    EXPECT_TRUE(p.grpRentekorting->GetVisible());
    host.teksten.clear();
    kies(p.rgRisicoklasse, 1);
    const double hypotheek = berekening.getHypotheekbedrag();
    const double storting = hypotheek - 0.75 * executiewaarde;
    EXPECT_NEAR(p.edtVerpandRenteKorting->GetValue(), storting, 0.5);
    EXPECT_DOUBLE_EQ(page->Rentekorting(), 0.2);
    ASSERT_FALSE(host.teksten.isEmpty());
    EXPECT_EQ(host.teksten.first(), QStringLiteral("Door de extra storting van ") + FormatBedragKaal(storting, false)
                                        + QStringLiteral(" ontstaat een rentekorting op de totale hypotheek van 0,2 %\n"
                                                         "Deze korting wordt NIET automatisch meegenomen in de "
                                                         "rentetarieven !"));

    // Class 3 lies above the loan: no deposit, no message.
    host.teksten.clear();
    kies(p.rgRisicoklasse, 3);
    EXPECT_DOUBLE_EQ(p.edtVerpandRenteKorting->GetValue(), 0);
    EXPECT_TRUE(host.teksten.isEmpty()) << meldingen();
}

TEST_F(AegonPagina, StoringTwiceKeepsOneDiscountEntryAndNoneWithoutADeposit)
{
    auto &p = open();
    kies(p.rgRisicoklasse, 1);
    page->StoreData();
    page->StoreData();
    EXPECT_EQ(kortingEntries(), 1);
    EXPECT_EQ(rekening.AegonRisicoKlasse.getValue(), 1);
    // Opened again, the deposit comes from that entry.
    auto &q = open();
    EXPECT_EQ(q.rgRisicoklasse->GetValue(), 1);
    EXPECT_GT(q.edtVerpandRenteKorting->GetValue(), 0);
    page->StoreData();
    EXPECT_EQ(kortingEntries(), 1);
    kies(q.rgRisicoklasse, 0);
    page->StoreData();
    EXPECT_EQ(kortingEntries(), 0);
}

TEST_F(AegonPagina, WithNHGTheDiscountGroupIsHiddenAndAStoredDepositReadsZero)
{
    auto &p = open();
    kies(p.rgRisicoklasse, 1);
    page->StoreData();
    ASSERT_EQ(kortingEntries(), 1);
    berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    ASSERT_TRUE(berekening.getNHG());
    auto &q = open();
    EXPECT_FALSE(q.grpRentekorting->GetVisible());
    EXPECT_DOUBLE_EQ(q.edtVerpandRenteKorting->GetValue(), 0);
    EXPECT_EQ(q.rgRisicoklasse->GetValue(), 0);
    page->StoreData();
    EXPECT_EQ(kortingEntries(), 0);
}

TEST_F(AegonPagina, AReturnAboveTheNeutralMaximumIsResetWithItsMessage)
{
    auto &p = open();
    host.teksten.clear();
    p.edtRendement->SetValue(9);
    page->ControlExit(p.edtRendement);
    ASSERT_FALSE(host.teksten.isEmpty());
    EXPECT_EQ(host.teksten.first(), QStringLiteral("Bij een beleggingsprofiel \"Neutraal\" mag het bruto rendement "
                                                   "maximaal 6,00 zijn. Het rendement is teruggeschroefd."));
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 6);
    EXPECT_NEAR(p.edtNettoRente->GetValue(), AegonNettoRendement(6, 1.2), 0.005);
}

TEST_F(AegonPagina, OnTheShippedProductDatabaseEachProfileCapsAtAPlausibleReturnWithAPositiveNetReturn)
{
    verscheept = true;
    double vorigMaximum = 0;
    for (int naam = 40; naam <= 44; ++naam) {
        rekening.BeleggingProfiel.setValue(AegonProfielVanNaam(naam));
        rekening.Koerswinst.setValue(20.0);
        auto &p = open();
        ASSERT_EQ(p.cmbxProfielNaam->GetValue(), naam);
        page->ControlExit(p.edtRendement);
        const double maximum = p.edtRendement->GetValue();
        const double netto = p.edtNettoRente->GetValue();
        EXPECT_GE(maximum, 2.0) << naam;
        EXPECT_LE(maximum, 10.0) << naam;
        EXPECT_GT(maximum, vorigMaximum) << naam << ": a bolder profile may expect more";
        EXPECT_GT(netto, 0.5) << naam;
        EXPECT_LT(netto, maximum) << naam << ": the costs come off";
        EXPECT_GT(netto, maximum - 2.5) << naam << ": costs of at most a few percent";
        vorigMaximum = maximum;
    }
}

TEST_F(AegonPagina, SituationNineteenPutsTheResultIntoTheSingleDeposit)
{
    auto &p = open();
    kies(p.cmbUitgangssituatie, 19);
    p.edtPeriodiekeInleg->SetValue(150);
    p.edtPeriodiekeInleg->DoChange();
    kies(p.cmbxTermijn, termijnMaand);
    p.edtEindkapitaal->SetValue(150000);
    p.edtRendement->SetValue(5);
    p.edtEenmaligeInleg->SetValue(0);
    host.teksten.clear();
    ASSERT_TRUE(page->Bereken()) << meldingen();
    EXPECT_GT(p.edtEenmaligeInleg->GetValue(), 0);
    EXPECT_DOUBLE_EQ(p.edtEindkapitaal->GetValue(), 150000);
    // The calculation ran at the net return it shows.
    EXPECT_NEAR(p.edtNettoRente->GetValue(), AegonNettoRendement(5, 1.2), 0.005);
    QTableWidget &t = *p.getForm().strgdWaardeoverzicht;
    ASSERT_EQ(t.rowCount(), 32);
    EXPECT_EQ(t.item(0, 2)->text(), QStringLiteral("Te betalen [€]"));
    EXPECT_EQ(t.item(31, 0)->text(), QStringLiteral("30"));

    // Situation 20 solves the periodic deposit, 17 the end capital.
    kies(p.cmbUitgangssituatie, 20);
    p.edtEenmaligeInleg->SetValue(10000);
    ASSERT_TRUE(page->Bereken()) << meldingen();
    EXPECT_GT(p.edtPeriodiekeInleg->GetValue(), 0);
    kies(p.cmbUitgangssituatie, 17);
    p.edtEenmaligeInleg->SetValue(10000);
    ASSERT_TRUE(page->Bereken()) << meldingen();
    EXPECT_GT(p.edtEindkapitaal->GetValue(), 10000);
}

TEST_F(AegonPagina, LeavingNeedsAReturnWithinTheNHGLimitAndACalculationThatSucceeds)
{
    berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    auto &p = open();
    kies(p.cmbUitgangssituatie, 17);
    p.edtEenmaligeInleg->SetValue(20000);
    p.edtRendement->SetValue(9);
    host.teksten.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten.value(0), QStringLiteral("Bij NHG mag maximaal met 8% bruto gerekend worden."));

    p.edtRendement->SetValue(5);
    p.edtEenmaligeInleg->SetValue(0);
    host.teksten.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten.value(0), QStringLiteral("Het veld [Eenmalige storting] moet groter dan nul zijn."));
    EXPECT_TRUE(page->Mislukt());

    p.edtEenmaligeInleg->SetValue(20000);
    EXPECT_TRUE(page->Validate()) << meldingen();
    EXPECT_GT(p.edtEindkapitaal->GetValue(), 20000);
}

TEST(AegonProces, BothStepsAreSkippedUnlessTheAccountIsAegons)
{
    QStringList gevraagd;
    class ProcesT : public AegonBeleggenItemProcessControllerT
    {
    public:
        using AegonBeleggenItemProcessControllerT::AegonBeleggenItemProcessControllerT;
        using AegonBeleggenItemProcessControllerT::EnterChild;
        using AegonBeleggenItemProcessControllerT::SkipChild;
    };
    ProcesT proces({}, [&gevraagd](const QString &aCode, BeleggingsProfielDataT &) {
        gevraagd << aCode;
        return false;
    });
    LeningdeelDataT deel;
    HypotheekBerekeningItemDataT berekening;
    BeleggingsrekeningDataT &rekening = deel.BelegingsRekening.getBeleggingsrekening();
    proces.SetData(&rekening, &berekening, nullptr, &deel);
    ASSERT_EQ(proces.ChildCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(proces.SkipChild(proces.getPages(i))) << i;
    rekening.Product.setValue(QStringLiteral("BRAEG"));
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(proces.SkipChild(proces.getPages(i))) << i;
    proces.EnterChild(proces.getPages(0));
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("AEGBEL")});
    QString caption;
    proces.AppendCaption(caption);
    EXPECT_EQ(caption, QStringLiteral(" - AEGON BeleggingshypotheekRekening"));
}
