// Page SNS.1 of the SNS return investment account: the profile names with
// their returns and costs, the own return against the profile's defaults,
// the return mortgage's first deposit and cover of the part above the
// threshold, and the page's checks.

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/sns/SNSBelegrekening.h"
#include "products/contract/BeleggingBlackbox.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>
#include <QTableWidget>

#include "products/productdb/ValWaarden.h"
#include "tests/pages/housing/MeldingenHost.h"
#include "tests/products/ProductDbTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kSNSProfielMelding = QStringLiteral("Een rendementhypotheek is niet mogelijk bij dit zeer defensieve profiel.");
const QString kSNSMaximumMelding = QStringLiteral(
    "Het gewenste rendement kan niet hoger zijn dan het maximale rendement van het profiel. Het gewenste rendement is "
    "aangepast.");

class SNSBelegrekeningPagina : public ::testing::Test
{
protected:
    SNSBelegrekeningPagina()
    {
        deel.BedragBox1.setValue(150000);
        deel.Looptijd.setValue(30);
        rekening.Product.setValue(QStringLiteral("SNSBR"));
    }

    SNSBelegrekeningServicesT services()
    {
        SNSBelegrekeningServicesT s;
        s.module = [this](const QString &aCode) {
            auto m = std::make_unique<BeleggingBlackboxT>(sharedTestProductDb());
            m->Code = aCode;
            m->DoelkapitaalIsLeningdeel = doelIsLening;
            return m;
        };
        s.waarde = [this](int anId, double aDefault) {
            return verscheept ? ValWaardenT(sharedTestProductDb()).GetWaarde(anId, aDefault) : aDefault;
        };
        s.executiewaarde = [this](const HypotheekBerekeningItemDataT &, HuidigeSituatieFieldT *, const QString &) {
            return executiewaarde;
        };
        return s;
    }

    SNSBelegrekeningViewPlaneT &open()
    {
        page = std::make_unique<SNSBelegrekeningPageControllerT>(services());
        page->SetHost(&host);
        page->SetData(&rekening, &berekening, nullptr, &deel);
        page->Activate();
        return page->View();
    }

    // A return mortgage of a bought home whose forced-sale value is half
    // the mortgage: the part above 75 % of it must be covered.
    void rendementHypotheek()
    {
        deel.Arrangement.setValue(QStringLiteral("SNSMAF"));
        berekening.SoortScenario.setValue(1);
        berekening.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(300000);
        executiewaarde = berekening.getHypotheekbedrag() / 2;
    }

    void kies(int aSituatie)
    {
        page->View().cmbUitgangssituatie->SetValue(aSituatie);
        page->View().cmbUitgangssituatie->DoChange();
    }
    std::string meldingen() const { return host.teksten.join(QLatin1Char('|')).toStdString(); }

    bool doelIsLening = false;
    // The figures of the shipped product database instead of the page's
    // own defaults.
    bool verscheept = false;
    double executiewaarde = 0;
    LeningdeelDataT deel;
    HypotheekBerekeningItemDataT berekening;
    BeleggingsrekeningDataT rekening;
    housing_test::MeldingenT host;
    std::unique_ptr<SNSBelegrekeningPageControllerT> page;
};

TEST(SNSProfielen, TheGenericProfilesMapToTheSNSNamesAndBack)
{
    const struct
    {
        int profiel, naam, terug;
    } gevallen[] = {{1, 6, 1}, {2, 7, 2}, {3, 8, 4}, {4, 8, 4}, {5, 9, 6}, {6, 9, 6}, {7, 39, 7}, {0, 0, 0}, {8, 0, 0}};
    for (const auto &g : gevallen) {
        EXPECT_EQ(SNSProfielNaam(g.profiel), g.naam) << g.profiel;
        if (g.naam) {
            EXPECT_EQ(SNSProfielVanNaam(g.naam), g.terug) << g.naam;
        }
    }
}

TEST(SNSProfielen, EachNameHasItsNetMaximumAndCostAndNHGLowersTheMostOffensive)
{
    const auto standaard = [](int, double aDefault) { return aDefault; };
    const struct
    {
        int naam;
        bool nhg;
        double netto, kosten;
    } gevallen[] = {{7, false, 3.43, 1.25}, {8, false, 5.37, 1.0}, {9, false, 5.78, 1.1},
                    {39, false, 7.05, 1.25}, {39, true, 6.75, 1.25}, {6, false, 0, 0}, {0, false, 0, 0}};
    for (const auto &g : gevallen) {
        const SNSRendementT r = SNSProfielRendement(g.naam, g.nhg, standaard);
        EXPECT_DOUBLE_EQ(r.netto, g.netto) << g.naam;
        EXPECT_DOUBLE_EQ(r.kosten, g.kosten) << g.naam;
    }
    // The product database's figure wins over the default.
    const SNSRendementT r = SNSProfielRendement(8, false, [](int anId, double aDefault) {
        return anId == 162 ? 4.5 : aDefault;
    });
    EXPECT_DOUBLE_EQ(r.netto, 4.5);
}

TEST(SNSProfielen, AReturnIsOwnUnlessItIsOneOfTheProfilesDefaultGrossReturns)
{
    const auto standaard = [](int, double aDefault) { return aDefault; };
    const struct
    {
        double bruto;
        bool eigen;
    } gevallen[] = {{4.68, false}, {6.37, false}, {6.88, false}, {8.30, false}, {8.00, false},
                    {6.379, false}, {5.0, true}, {6.36, true}, {0, true}};
    for (const auto &g : gevallen)
        EXPECT_EQ(SNSEigenRendement(g.bruto, standaard), g.eigen) << g.bruto;
}

TEST_F(SNSBelegrekeningPagina, SwitchingTheProfileMovesADefaultReturnButKeepsAnOwnOne)
{
    const struct
    {
        int profiel;
        double bruto;
        int nieuweNaam;
        double verwachtBruto, verwachtNetto;
    } gevallen[] = {
        // 6.37 = 5.37 + 1.0 is profile 8's default: it follows the profile.
        {4, 6.37, 9, 6.88, 5.78},
        // An own return stays, less the profile's cost.
        {6, 5.0, 9, 5.0, 3.9},
        // An own return above the new profile's maximum is brought down.
        {7, 7.5, 8, 6.37, 5.37},
    };
    for (const auto &g : gevallen) {
        rekening.BeleggingProfiel.setValue(g.profiel);
        rekening.Koerswinst.setValue(g.bruto);
        auto &p = open();
        p.cmbxProfielNaam->SetValue(g.nieuweNaam);
        page->ControlExit(p.cmbxProfielNaam);
        EXPECT_NEAR(p.edtRendement->GetValue(), g.verwachtBruto, 1e-9) << g.profiel << " " << g.bruto;
        EXPECT_NEAR(p.edtRendementNetto->GetValue(), g.verwachtNetto, 1e-9) << g.profiel << " " << g.bruto;
        EXPECT_FALSE(p.edtRendementNetto->GetEnabled());
    }
}

TEST_F(SNSBelegrekeningPagina, TheMostDefensiveProfileRefusesAReturnAndClearsReturnsAndCosts)
{
    rekening.BeleggingProfiel.setValue(1);
    rekening.Koerswinst.setValue(5.0);
    auto &p = open();
    EXPECT_EQ(p.cmbxProfielNaam->GetValue(), 6);
    host.teksten.clear();
    page->ControlExit(p.edtRendement);
    ASSERT_EQ(host.teksten.size(), 2) << meldingen();
    EXPECT_EQ(host.teksten[0], kSNSProfielMelding);
    EXPECT_EQ(host.teksten[1], kSNSMaximumMelding);
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 0);
    EXPECT_DOUBLE_EQ(p.edtRendementNetto->GetValue(), 0);
    EXPECT_DOUBLE_EQ(p.edtBeheersKosten->GetValue(), 0);
}

TEST_F(SNSBelegrekeningPagina, ANewAccountHasMonthlyTermsFixedCostsAndThirtyYears)
{
    rekening.BeleggingProfiel.setValue(4);
    auto &p = open();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("SNS.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("SNS Rendement Beleggingsrekening"));
    EXPECT_EQ(p.edtLooptijd->GetValue(), 30);
    EXPECT_EQ(p.cmbUitgangssituatie->GetValue(), 20);
    EXPECT_TRUE(p.cmbxTermijn->GetAllowedValues().contains(termijnMaand));
    EXPECT_FALSE(p.cmbxTermijn->GetAllowedValues().contains(termijnJaar));
    EXPECT_FALSE(p.lblSNSMaatwerkBovenGrens->GetVisible());
    EXPECT_FALSE(p.edtAankoopKosten->GetEnabled());
    // Stored: SNS's costs with the profile's yearly cost.
    page->StoreData();
    EXPECT_DOUBLE_EQ(rekening.Verkoopkosten.getValue(), 0.5);
    EXPECT_DOUBLE_EQ(rekening.Aankoopkosten.getValue(), 0);
    EXPECT_DOUBLE_EQ(rekening.JaarlijkseKosten.getValue(), 1.0);
    EXPECT_EQ(rekening.BeleggingProfiel.getValue(), 4);
}

TEST_F(SNSBelegrekeningPagina, BerekenFillsTheTargetAndTheYearTable)
{
    rekening.BeleggingProfiel.setValue(4);
    auto &p = open();
    kies(17);
    p.edtEenmaligeInleg->SetValue(20000);
    p.btnBereken->Click();
    EXPECT_GT(p.edtEindkapitaal->GetValue(), 20000) << meldingen();
    QTableWidget &t = *p.getForm().strgdWaardeoverzicht;
    EXPECT_EQ(t.columnCount(), 4);
    EXPECT_EQ(t.rowCount(), 32);
    EXPECT_EQ(t.item(0, 1)->text(), QStringLiteral("Kapitaal [€]"));
    EXPECT_EQ(t.item(31, 0)->text(), QStringLiteral("30"));
    EXPECT_FALSE(page->Mislukt());
}

TEST_F(SNSBelegrekeningPagina, AReturnMortgageCalculatesTheFirstDepositAndShowsThePartAboveTheThreshold)
{
    rekening.BeleggingProfiel.setValue(4);
    rendementHypotheek();
    auto &p = open();
    ASSERT_TRUE(page->IsRendementHypotheek());
    EXPECT_EQ(p.cmbUitgangssituatie->GetValue(), 28);
    EXPECT_TRUE(p.cmbUitgangssituatie->GetAllowedValues().contains(17));
    EXPECT_FALSE(p.cmbUitgangssituatie->GetAllowedValues().contains(20));
    EXPECT_FALSE(p.edtPeriodiekeInleg->GetEnabled());
    const double boven = berekening.getHypotheekbedrag() - 0.75 * executiewaarde;
    EXPECT_NEAR(page->BovenGrens(), boven, 0.005);
    EXPECT_TRUE(p.lblSNSMaatwerkBovenGrens->GetVisible());
    EXPECT_EQ(p.lblSNSMaatwerkBovenGrens->GetCaption(),
              QStringLiteral("Het gedeelte van de lening boven 75% executiewaarde is ") + FormatBedragKaal(boven, false));
}

TEST_F(SNSBelegrekeningPagina, OnTheShippedProductDatabaseEachProfileShowsAPlausibleReturnCostAndThreshold)
{
    verscheept = true;
    const auto verscheepteWaarde = [](int anId, double aDefault) {
        return ValWaardenT(sharedTestProductDb()).GetWaarde(anId, aDefault);
    };
    // Per generic profile the SNS name it loads as.
    const struct
    {
        int profiel, naam;
    } gevallen[] = {{2, 7}, {4, 8}, {6, 9}, {7, 39}};
    for (const auto &g : gevallen) {
        rekening.BeleggingProfiel.setValue(g.profiel);
        rekening.Koerswinst.setValue(20.0);
        auto &p = open();
        ASSERT_EQ(p.cmbxProfielNaam->GetValue(), g.naam);
        page->ControlExit(p.edtRendement);
        const double bruto = p.edtRendement->GetValue();
        const double netto = p.edtRendementNetto->GetValue();
        const double kosten = p.edtBeheersKosten->GetValue();
        EXPECT_GE(kosten, 0.25) << g.naam;
        EXPECT_LE(kosten, 2.5) << g.naam;
        EXPECT_GE(netto, 1.0) << g.naam;
        EXPECT_LE(netto, 9.0) << g.naam;
        EXPECT_NEAR(bruto, netto + kosten, 1e-9) << g.naam << ": the gross return is the net one plus the costs";
        for (bool nhg : {false, true}) {
            const SNSRendementT r = SNSProfielRendement(g.naam, nhg, verscheepteWaarde);
            EXPECT_GE(r.netto, 1.0) << g.naam << " " << nhg;
            EXPECT_LE(r.netto, 9.0) << g.naam << " " << nhg;
        }
    }
    // The return mortgage's threshold is a share of the forced-sale value.
    rekening.BeleggingProfiel.setValue(4);
    rendementHypotheek();
    auto &p = open();
    const double grens = verscheepteWaarde(160, 0);
    EXPECT_GE(grens, 50.0);
    EXPECT_LE(grens, 100.0);
    EXPECT_NEAR(page->BovenGrens(), berekening.getHypotheekbedrag() - grens / 100 * executiewaarde, 0.005);
    EXPECT_TRUE(p.lblSNSMaatwerkBovenGrens->GetCaption().startsWith(
        QStringLiteral("Het gedeelte van de lening boven %1% executiewaarde is ").arg(grens)))
        << p.lblSNSMaatwerkBovenGrens->GetCaption().toStdString();
}

TEST_F(SNSBelegrekeningPagina, ThePageChecksRefuseInTheirOrder)
{
    const struct
    {
        const char *naam;
        bool rendementHypotheek;
        int situatie;
        int looptijd;
        double eenmalig;
        double doel;
        QString begin;
    } gevallen[] = {
        {"hundred years", false, 17, 100, 20000, 0, QStringLiteral("De maximale looptijd is 99 jaar")},
        {"first deposit", true, 17, 30, 9999, 0, QStringLiteral("De eenmalige inleg is minimaal € 10.000,-")},
        // The first deposit is the result in 28: the calculation runs and
        // the target must cover the part above the threshold.
        {"cover", true, 28, 30, 0, 10000, QStringLiteral("Het beleggingsresultaat is niet hoog genoeg.")},
    };
    for (const auto &g : gevallen) {
        rekening.BeleggingProfiel.setValue(4);
        if (g.rendementHypotheek)
            rendementHypotheek();
        auto &p = open();
        kies(g.situatie);
        p.edtLooptijd->SetValue(g.looptijd);
        p.edtEenmaligeInleg->SetValue(g.eenmalig);
        if (g.doel > 0)
            p.edtEindkapitaal->SetValue(g.doel);
        host.teksten.clear();
        EXPECT_FALSE(page->Validate()) << g.naam;
        ASSERT_FALSE(host.teksten.isEmpty()) << g.naam;
        EXPECT_TRUE(host.teksten.last().startsWith(g.begin)) << g.naam << ": " << meldingen();
    }
}

TEST_F(SNSBelegrekeningPagina, SituationTwentyEightCoveringThePartAboveTheThresholdIsAccepted)
{
    rekening.BeleggingProfiel.setValue(4);
    rendementHypotheek();
    auto &p = open();
    p.edtEindkapitaal->SetValue(page->BovenGrens() + 1000);
    host.teksten.clear();
    EXPECT_TRUE(page->Validate()) << meldingen();
    // The calculation ran: the first deposit is its result.
    EXPECT_GT(p.edtEenmaligeInleg->GetValue(), 0);
    EXPECT_EQ(p.getForm().strgdWaardeoverzicht->rowCount(), 32);
}

} // namespace
