// Page ING.1 of ING's asset-planning account: the three variants by
// product, the package return and its cap, variant 2 calculated from the
// financing need, the minimum deposits and durations, and the process
// that takes the profile from the calculation under extra borrowing.

#include "core/catalogue/ProductValuesSource.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/ing/ING_VPH.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>
#include <QTableWidget>

#include "tests/pages/housing/MeldingenHost.h"

#include <gtest/gtest.h>

namespace {

// Numbered values with one figure changed.
class INGWaardenBronT : public ProductValuesSourceT
{
public:
    INGWaardenBronT(int anId, double aWaarde) : fId(anId), fWaarde(aWaarde) {}
    double waarde(int anId, double aDefault) const override { return anId == fId ? fWaarde : aDefault; }

private:
    int fId;
    double fWaarde;
};

class INGProcesT : public ING_VPHProcessControllerT
{
public:
    using ING_VPHProcessControllerT::SkipChild;
};

class ING_VPHPagina : public ::testing::Test
{
protected:
    ING_VPHPagina()
    {
        deel.BedragBox1.setValue(150000);
        deel.Looptijd.setValue(30);
        rekening.Product.setValue(QStringLiteral("INGVPH1"));
        rekening.BeleggingProfiel.setValue(5);
    }
    ~ING_VPHPagina() override { ProductValuesSourceT::setCurrent(nullptr); }

    ING_VPHViewPlaneT &open()
    {
        page = std::make_unique<ING_VPHpageControllerT>();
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
    bool gemeld(const QString &aTekst) const
    {
        return std::any_of(host.teksten.begin(), host.teksten.end(),
                           [&](const QString &t) { return t.startsWith(aTekst); });
    }
    std::string meldingen() const { return host.teksten.join(QLatin1Char('|')).toStdString(); }

    LeningdeelDataT deel;
    HypotheekBerekeningItemDataT berekening;
    BeleggingsrekeningDataT rekening;
    housing_test::MeldingenT host;
    std::unique_ptr<ING_VPHpageControllerT> page;
};

TEST_F(ING_VPHPagina, TheProductChoosesTheVariantItsTitleAndItsPackages)
{
    const struct
    {
        const char *product;
        int variant;
        const char *titel;
        int eerste, laatste;
    } gevallen[] = {
        {"INGVPH1", 1, "ING Vermogensplanning Hypotheek 1 (beleggen)", 1, 4},
        {"INGVPH3", 3, "ING Vermogensplanning Hypotheek 3 (beleggen en sparen)", 5, 9},
        {"ANDERS", 1, "ING Vermogensplanning Hypotheek 1 (beleggen)", 1, 4},
    };
    for (const auto &g : gevallen) {
        rekening.Product.setValue(QLatin1String(g.product));
        auto &p = open();
        EXPECT_EQ(page->Variant(), g.variant) << g.product;
        EXPECT_EQ(p.TitleCaption->GetCaption(), QString::fromUtf8(g.titel)) << g.product;
        EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("ING.1"));
        const ValueSetT pakketten = p.cmbFondsen->GetAllowedValues();
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(pakketten.contains(k), k >= g.eerste && k <= g.laatste) << g.product << " package " << k;
        // A new account of variants 1 and 3 starts on the target.
        EXPECT_EQ(p.cmbUitgangssituatie->GetValue(), 27) << g.product;
        EXPECT_FALSE(p.grpKosten->GetVisible());
        EXPECT_FALSE(p.grpOnttrekking->GetVisible());
        EXPECT_EQ(p.edtUitkomstBeleggingsProfiel->GetText(), QStringLiteral("Rendement Groei"));
    }
}

TEST_F(ING_VPHPagina, ThePackageSetsTheGrossReturnAtMostSeven)
{
    // Package 2 for profile 5 reads value 116; 9.5 there is shown as 7.
    ProductValuesSourceT::setCurrent(std::make_shared<INGWaardenBronT>(116, 9.5));
    auto &p = open();
    kies(p.cmbFondsen, 2);
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 7.0);
    EXPECT_TRUE(p.edtRendement->IsReadOnly());
    kies(p.cmbFondsen, 1);
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), ING_VPHfondsenEnumerationT::getRendement(1, 1, 5));
    EXPECT_LT(p.edtRendement->GetValue(), 7.0);
}

TEST_F(ING_VPHPagina, VariantTwoCalculatesOnEnteringFromTheFinancingNeedAndIsReadOnly)
{
    rekening.Product.setValue(QStringLiteral("INGVPH2"));
    berekening.SoortScenario.setValue(1);
    BestaandeBouwDataT &f = berekening.AankoopBestaandeBouw.getBestaandeBouw();
    f.ExtraGeleendVoorBeleggen.setValue(20000);
    f.NHGStortingMeeFin.setValue(1000);
    f.ING_VPH2_LooptijdHypotheek.setValue(20);
    f.ING_VPH2_Rendement.setValue(6.0);
    f.ING_VPH2_Fondskeuze.setValue(2);
    auto &p = open();
    EXPECT_EQ(p.TitleCaption->GetCaption(),
              QStringLiteral("ING Vermogensplanning Hypotheek 2 (Extra lenen om te beleggen)"));
    EXPECT_EQ(p.cmbUitgangssituatie->GetValue(), 17);
    EXPECT_DOUBLE_EQ(p.edtEenmaligeInleg->GetValue(), 21000);
    EXPECT_EQ(p.edtLooptijd->GetValue(), 20);
    EXPECT_DOUBLE_EQ(p.edtRendement->GetValue(), 6.0);
    EXPECT_EQ(p.cmbFondsen->GetValue(), 2);
    // Calculated: the end capital and 20 years in the table.
    EXPECT_FALSE(page->Mislukt()) << meldingen();
    EXPECT_GT(p.edtEindkapitaal->GetValue(), 21000);
    EXPECT_DOUBLE_EQ(rekening.Einddoel.getValue(), p.edtEindkapitaal->GetValue());
    EXPECT_EQ(p.getForm().strgdWaardeoverzicht->rowCount(), 22);
    EXPECT_EQ(p.getForm().strgdWaardeoverzicht->columnCount(), 3);
    for (SimpleDataControlAdapterT *a : std::initializer_list<SimpleDataControlAdapterT *>{
             p.edtEenmaligeInleg, p.edtLooptijd, p.edtRendement, p.edtEindkapitaal})
        EXPECT_TRUE(a->IsReadOnly());
    for (SimpleDataControlAdapterT *a :
         std::initializer_list<SimpleDataControlAdapterT *>{p.cmbFondsen, p.edtPeriodiekeInleg, p.cmbxTermijn})
        EXPECT_FALSE(a->GetEnabled());
}

TEST_F(ING_VPHPagina, LeavingRefusesTooSmallDepositsAndTooLongDurations)
{
    const struct
    {
        const char *naam;
        int situatie;
        int looptijd;
        double eenmalig;
        double periodiek;
        QString melding;
    } gevallen[] = {
        {"single deposit", 17, 20, 999, 0, QStringLiteral("De minimale eenmalige storting is € 1.000.")},
        {"periodic deposit", 18, 20, 5000, 40, QStringLiteral("De minimale periodiek storting is € 50.")},
        {"hundred years", 17, 100, 5000, 0, QStringLiteral("De maximale looptijd is 99 jaar")},
        {"longer than the loan", 17, 31, 5000, 0,
         QStringLiteral("De looptijd van de beleggingsrekening is langer dan de lening.")},
    };
    for (const auto &g : gevallen) {
        auto &p = open();
        kies(p.cmbUitgangssituatie, g.situatie);
        kies(p.cmbFondsen, 1);
        kies(p.cmbxTermijn, termijnMaand);
        p.edtLooptijd->SetValue(g.looptijd);
        p.edtEenmaligeInleg->SetValue(g.eenmalig);
        if (g.periodiek > 0)
            p.edtPeriodiekeInleg->SetValue(g.periodiek);
        host.teksten.clear();
        EXPECT_FALSE(page->Validate()) << g.naam;
        EXPECT_TRUE(gemeld(g.melding)) << g.naam << ": " << meldingen();
        EXPECT_TRUE(gemeld(QStringLiteral("De berekening moet succesvol verlopen alvorens te gaan.")))
            << g.naam << ": " << meldingen();
        EXPECT_TRUE(page->Mislukt());
    }
}

TEST_F(ING_VPHPagina, EnoughDepositedOrATargetByPeriodicDepositsMayBeLeft)
{
    const struct
    {
        const char *naam;
        int situatie;
        double eenmalig;
    } gevallen[] = {
        {"the minimum single deposit", 17, 1000},
        // The initial deposit the target situation keeps at 0 is none.
        {"a target by periodic deposits", 27, 0},
    };
    for (const auto &g : gevallen) {
        auto &p = open();
        kies(p.cmbUitgangssituatie, 17);
        kies(p.cmbUitgangssituatie, g.situatie);
        kies(p.cmbFondsen, 1);
        kies(p.cmbxTermijn, termijnMaand);
        p.edtLooptijd->SetValue(20);
        p.edtEenmaligeInleg->SetValue(g.eenmalig);
        p.edtEindkapitaal->SetValue(60000);
        host.teksten.clear();
        EXPECT_TRUE(page->Validate()) << g.naam << ": " << meldingen();
        EXPECT_FALSE(page->Mislukt()) << g.naam;
        EXPECT_EQ(p.getForm().strgdWaardeoverzicht->rowCount(), 22) << g.naam;
    }
}

TEST_F(ING_VPHPagina, UnderExtraBorrowingTheFirstLoanPartsAccountTakesTheCalculationsProfile)
{
    berekening.BeleggingProfiel.setValue(6);
    berekening.AntwoordenRisicoProfiel.setValue(QStringLiteral("V1=2#V2=1#"));
    BeleggingsrekeningDataT &eerste =
        berekening.HypotheekConstructie.getHypConstructie().LeningDelen.addNew().BelegingsRekening.getBeleggingsrekening();
    for (bool extra : {false, true}) {
        berekening.ExtraLenenVoorBeleggen.setValue(extra);
        INGProcesT proces;
        proces.SetData(&rekening, &deel, nullptr, &berekening);
        ASSERT_EQ(proces.ChildCount(), 2);
        EXPECT_EQ(proces.getPages(0).process(), &proces.Vragenlijst());
        EXPECT_EQ(proces.SkipChild(proces.getPages(0)), extra) << "the questionnaire";
        EXPECT_FALSE(proces.SkipChild(proces.getPages(1))) << "ING.1 is always shown";
        EXPECT_EQ(eerste.BeleggingsProfielID.getValue(), extra ? QStringLiteral("ING") : QString());
        EXPECT_EQ(eerste.BeleggingProfiel.getValue(), extra ? 6 : 0);
        EXPECT_EQ(eerste.AntwoordenRisicoProfiel.getValue(), extra ? QStringLiteral("V1=2#V2=1#") : QString());
    }
}

} // namespace
