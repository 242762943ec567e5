// The annuity process and its two choice pages: LSs.1 for a dossier opened
// on a separate annuity, LRS.1 in a scenario (once for insurances, once
// for bank annuities), the lists each offers, their checks, what they
// store, and the build-up and payout pages passed over without a product.

#include "tests/pages/products/annuities/LijfrenteTestSupport.h"

#include "pages/products/annuities/LijfrenteOpbouwPage.h"
#include "ui/adapters/AdapterWidgets.h"

namespace {

using namespace lijfrente_test;
using page_test::entries;

// --- the skip rules ----------------------------------------------------------------------

struct SlotGevalT
{
    const char *naam;
    bool losseLijfrente;
    const char *opbouw;
    const char *uitkering;
    std::vector<int> getoond;
};

class LijfrenteSlots : public ::testing::TestWithParam<SlotGevalT>
{
};

TEST_P(LijfrenteSlots, ShowTheChoiceOfTheOwnerAndThePhasesWithAProduct)
{
    const SlotGevalT &g = GetParam();
    LijfrenteDataT l;
    l.OpbouwProductID.setValue(QLatin1String(g.opbouw));
    l.UitkeringProductID.setValue(QLatin1String(g.uitkering));
    std::vector<int> getoond;
    for (int slot = slotLijfrenteSoort; slot <= kLijfrenteSlots; ++slot)
        if (!LijfrenteSlotOvergeslagen(slot, l, g.losseLijfrente))
            getoond.push_back(slot);
    EXPECT_EQ(getoond, g.getoond);
}

const SlotGevalT kSlots[] = {
    {"SeparateWithoutProducts", true, "", "", {slotLijfrenteSoort}},
    {"SeparateBuildUp", true, "TSTLV", "", {slotLijfrenteSoort, slotLijfrenteOpbouw}},
    {"ScenarioPayoutOnly", false, "", "TSTLU", {slotLijfrenteSelectie, slotLijfrenteUitkering}},
    {"ScenarioBoth", false, "VIBL", "VIBLU", {slotLijfrenteSelectie, slotLijfrenteOpbouw, slotLijfrenteUitkering}},
};

INSTANTIATE_TEST_SUITE_P(Lijfrente, LijfrenteSlots, ::testing::ValuesIn(kSlots),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(LosseLijfrenteDossier, OnlyModeTwelveWithAnAnnuity)
{
    NewDossierDataT dossier;
    LijfrenteDataT l;
    dossier.setLosProduct(4, &l);
    dossier.setDossierMode(dmLosProduct);
    EXPECT_TRUE(IsLosseLijfrenteDossier(&dossier));
    dossier.setDossierMode(dmHypotheekberekening);
    EXPECT_FALSE(IsLosseLijfrenteDossier(&dossier));
    dossier.setDossierMode(dmLosProduct);
    dossier.setLosProduct(1, &l);
    EXPECT_FALSE(IsLosseLijfrenteDossier(&dossier));
    EXPECT_FALSE(IsLosseLijfrenteDossier(nullptr));
}

// --- LSs.1 -------------------------------------------------------------------------------

class LosseLijfrente : public ::testing::Test
{
protected:
    LijfrentesSoortSelectiePageControllerT *pagina() const { return t.page<LijfrentesSoortSelectiePageControllerT>(); }
    LijfrenteSoortSelectieViewPlaneT &p() const { return pagina()->Plane(); }

    LijfrenteWizardT t;
};

TEST_F(LosseLijfrente, OpensOnTheKindPageWithTheProductsOfEachKind)
{
    LijfrenteDataT &l = t.openLosseLijfrente();
    ASSERT_NE(pagina(), nullptr) << t.meldingen();
    EXPECT_EQ(pagina()->Lijfrente(), &l);
    EXPECT_EQ(p().getPageCode(), QStringLiteral("LSs.1"));
    EXPECT_EQ(p().Form().titleLabel()->text(), QStringLiteral("Lijfrentes"));
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabLosseProducten);
    EXPECT_EQ(p().Form().rdgrpLijfrenteSoorten->items(),
              (QStringList{"Lijfrenteverzekering - Opbouw", "Lijfrenteverzekering - Uitkering",
                           "Bancaire lijfrente - Opbouw", "Bancaire lijfrente - Uitkering"}));
    // By name after "(Geen selectie)"; a record without a module and one
    // whose module is of another kind are not offered.
    EXPECT_EQ(entries(*p().opbouwVerzekering),
              (QStringList{"(Geen selectie)", "Polder Lijfrente Opbouw", "Vrije invoer lijfrenteverzekering"}));
    EXPECT_EQ(entries(*p().opbouwBancair),
              (QStringList{"(Geen selectie)", "SNS Bank Lijfrentesparen", "Vrije invoer bancaire lijfrente"}));
    EXPECT_EQ(entries(*p().uitkeringVerzekering),
              (QStringList{"(Geen selectie)", "Polder Lijfrente Uitkering", "Vrije invoer lijfrenteuitkering"}));
    EXPECT_EQ(
        entries(*p().uitkeringBancair),
        (QStringList{"(Geen selectie)", "SNS Bank Lijfrente Uitkeren", "Vrije invoer bancaire lijfrenteuitkering"}));
    for (int soort : {lkVerzekeringOpbouw, lkVerzekeringUitkering, lkBancairOpbouw, lkBancairUitkering})
        EXPECT_FALSE(p().Lijst(soort).GetVisible()) << "no kind chosen yet: " << soort;
}

TEST_F(LosseLijfrente, AKindShowsItsOwnListAndResetsTheOthers)
{
    t.openLosseLijfrente();
    ASSERT_NE(pagina(), nullptr);
    kiesSoort(p(), lkVerzekeringOpbouw);
    page_test::PageWizardT::choose(*p().opbouwVerzekering, QStringLiteral("Polder Lijfrente Opbouw"));
    kiesSoort(p(), lkBancairUitkering);
    EXPECT_TRUE(p().uitkeringBancair->GetVisible());
    for (int soort : {lkVerzekeringOpbouw, lkVerzekeringUitkering, lkBancairOpbouw}) {
        EXPECT_FALSE(p().Lijst(soort).GetVisible()) << soort;
        EXPECT_EQ(p().Lijst(soort).GetItemIndex(), 0) << soort;
    }
}

TEST_F(LosseLijfrente, WithoutAChoiceItAsksForAKindAndThenForAProduct)
{
    t.openLosseLijfrente();
    ASSERT_NE(pagina(), nullptr);
    t.forward();
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Kies een soort lijfrente."});
    ASSERT_NE(pagina(), nullptr) << "the page stays";
    t.dialogs.clear();
    kiesSoort(p(), lkBancairOpbouw);
    t.forward();
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Kies een lijfrenteproduct."});
    EXPECT_NE(pagina(), nullptr);
}

TEST_F(LosseLijfrente, BankBuildUpStoresItsFlagsAndClearsThePayout)
{
    LijfrenteDataT &l = t.openLosseLijfrente();
    ASSERT_NE(pagina(), nullptr);
    l.UitkeringProductID.setValue(QStringLiteral("TSTLU"));
    l.isUitkering.setValue(true);
    kiesSoort(p(), lkBancairOpbouw);
    page_test::PageWizardT::choose(*p().opbouwBancair, QStringLiteral("SNS Bank Lijfrentesparen"));
    t.forward();
    EXPECT_NE(t.page<LijfrentesOpbouwPageControllerT>(), nullptr) << "the build-up page follows; " << t.meldingen();
    EXPECT_EQ(t.page<LijfrentesSelectiePageControllerT>(), nullptr) << "no scenario choice (LRS.1) follows";
    EXPECT_TRUE(l.isBancair.getValue());
    EXPECT_TRUE(l.isOpbouw.getValue());
    EXPECT_FALSE(l.isUitkering.getValue());
    EXPECT_EQ(l.OpbouwProductID.getValue(), QStringLiteral("TSTBL"));
    EXPECT_TRUE(l.UitkeringProductID.getValue().isEmpty());
    EXPECT_EQ(l.OpbouwProductNaam.getValue(), QStringLiteral("SNS Bank Lijfrentesparen"));
    EXPECT_EQ(l.OpbouwMaatschappij.getValue(), QStringLiteral("SNS Bank"));
}

TEST_F(LosseLijfrente, TheFreeInputCodeKeepsTheTypedNameAndInsurer)
{
    LijfrenteDataT &l = t.openLosseLijfrente();
    ASSERT_NE(pagina(), nullptr);
    l.OpbouwProductNaam.setValue(QStringLiteral("Eigen lijfrente"));
    l.OpbouwMaatschappij.setValue(QStringLiteral("Eigen maatschappij"));
    kiesSoort(p(), lkVerzekeringOpbouw);
    page_test::PageWizardT::choose(*p().opbouwVerzekering, QStringLiteral("Vrije invoer lijfrenteverzekering"));
    pagina()->StoreData();
    EXPECT_EQ(l.OpbouwProductID.getValue(), QStringLiteral("VILV"));
    EXPECT_EQ(l.OpbouwProductNaam.getValue(), QStringLiteral("Eigen lijfrente"));
    EXPECT_EQ(l.OpbouwMaatschappij.getValue(), QStringLiteral("Eigen maatschappij"));
    EXPECT_FALSE(l.isBancair.getValue());
}

TEST_F(LosseLijfrente, AStoredPayoutIsShownOnItsKindAndList)
{
    LijfrenteDataT &l = t.dossier().LosseProducten.getObject().Lijfrentes.addNew();
    l.isBancair.setValue(true);
    l.isUitkering.setValue(true);
    l.UitkeringProductID.setValue(QStringLiteral("TSTBU"));
    t.dossier().setLosProduct(4, &l);
    t.openAndEnter(dmLosProduct);
    ASSERT_NE(pagina(), nullptr) << t.meldingen();
    EXPECT_EQ(p().soort->GetValue(), lkBancairUitkering);
    EXPECT_TRUE(p().uitkeringBancair->GetVisible());
    EXPECT_EQ(p().uitkeringBancair->GetText(), QStringLiteral("SNS Bank Lijfrente Uitkeren"));
    EXPECT_FALSE(p().opbouwBancair->GetVisible());
}

TEST_F(LosseLijfrente, KeptOverReopening)
{
    t.openLosseLijfrente();
    ASSERT_NE(pagina(), nullptr);
    kiesSoort(p(), lkVerzekeringUitkering);
    page_test::PageWizardT::choose(*p().uitkeringVerzekering, QStringLiteral("Polder Lijfrente Uitkering"));
    t.forward();
    ASSERT_TRUE(t.wizard->Save());
    t.reread();
    const LijfrenteDataT &terug = t.dossier().LosseProducten.getObject().Lijfrentes.getItems(0);
    EXPECT_EQ(terug.UitkeringProductID.getValue(), QStringLiteral("TSTLU"));
    EXPECT_EQ(terug.UitkeringMaatschappij.getValue(), QStringLiteral("Polder Leven"));
    EXPECT_TRUE(terug.isUitkering.getValue());
    EXPECT_FALSE(terug.isOpbouw.getValue());
}

// --- LRS.1 -------------------------------------------------------------------------------

// A stand-in of the build-up or payout page: records what it was given.
class NepFasePaginaT : public WizardPageControllerT, public LijfrenteKindT
{
public:
    explicit NepFasePaginaT(QString aCode) : fCode(std::move(aCode)) {}
    void BindLijfrente(const LijfrenteKindDataT &aData) override
    {
        gebonden = aData;
        ++binden;
    }
    void BewaarLijfrente(const LijfrenteKindDataT &) override { ++bewaard; }
    const QString &code() const { return fCode; }
    LijfrenteKindDataT gebonden;
    int binden = 0;
    int bewaard = 0;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(std::make_unique<ViewPlaneT>(new TbaseForm, true, fCode));
    }

private:
    QString fCode;
};

class ScenarioLijfrente : public ::testing::Test
{
protected:
    ScenarioLijfrente()
    {
        t.scenarioKinderen.zet(slotLijfrenteOpbouw, [] { return std::make_unique<NepFasePaginaT>("LRV.1"); });
        t.scenarioKinderen.zet(slotLijfrenteUitkering, [] { return std::make_unique<NepFasePaginaT>("LRU.1"); });
    }
    void open() { t.openOnTab(dmHypotheekberekening, tabConstructie); }
    LijfrentesSelectiePageControllerT *pagina() const { return t.page<LijfrentesSelectiePageControllerT>(); }
    LijfrenteSelectieViewPlaneT &p() const { return pagina()->Plane(); }
    NepFasePaginaT *fase() const { return t.page<NepFasePaginaT>(); }

    LijfrenteWizardT t;
};

TEST_F(ScenarioLijfrente, ShowsTheProductChoiceOfEachSideAndNeverTheKindPage)
{
    open();
    ASSERT_NE(pagina(), nullptr) << t.meldingen();
    EXPECT_EQ(t.page<LijfrentesSoortSelectiePageControllerT>(), nullptr);
    EXPECT_EQ(p().getPageCode(), QStringLiteral("LRS.1"));
    EXPECT_FALSE(pagina()->Bancair());
    EXPECT_EQ(p().Form().titleLabel()->text(), QStringLiteral("Lijfrente verzekering"));
    EXPECT_EQ(entries(*p().opbouw),
              (QStringList{"(Geen selectie)", "Polder Lijfrente Opbouw", "Vrije invoer lijfrenteverzekering"}));
    EXPECT_EQ(entries(*p().uitkering),
              (QStringList{"(Geen selectie)", "Polder Lijfrente Uitkering", "Vrije invoer lijfrenteuitkering"}));
    page_test::PageWizardT::choose(*p().opbouw, QStringLiteral("Polder Lijfrente Opbouw"));
    t.forward();
    ASSERT_NE(fase(), nullptr) << t.meldingen();
    EXPECT_EQ(fase()->code(), QStringLiteral("LRV.1"));
    t.forward();

    ASSERT_NE(pagina(), nullptr) << t.meldingen();
    EXPECT_EQ(t.page<LijfrentesSoortSelectiePageControllerT>(), nullptr);
    EXPECT_TRUE(pagina()->Bancair());
    EXPECT_EQ(p().Form().titleLabel()->text(), QStringLiteral("Bancaire lijfrente"));
    EXPECT_EQ(entries(*p().opbouw),
              (QStringList{"(Geen selectie)", "SNS Bank Lijfrentesparen", "Vrije invoer bancaire lijfrente"}));
    EXPECT_EQ(entries(*p().uitkering), (QStringList{"(Geen selectie)", "SNS Bank Lijfrente Uitkeren",
                                                    "Vrije invoer bancaire lijfrenteuitkering"}));
    EXPECT_EQ(p().opbouw->GetItemIndex(), 0) << "the insurance product is not on the bank side";
}

TEST_F(ScenarioLijfrente, WithoutAProductThePageStays)
{
    open();
    ASSERT_NE(pagina(), nullptr) << t.meldingen();
    t.forward();
    EXPECT_EQ(t.dialogs.texts(), QStringList{"Er moet een lijfrente opbouw en/of uitkering gekozen zijn. "});
    EXPECT_NE(pagina(), nullptr);
}

TEST_F(ScenarioLijfrente, NoBuildUpProductPassesTheBuildUpPageOver)
{
    open();
    ASSERT_NE(pagina(), nullptr) << t.meldingen();
    page_test::PageWizardT::choose(*p().uitkering, QStringLiteral("Polder Lijfrente Uitkering"));
    t.forward();
    ASSERT_NE(fase(), nullptr) << t.meldingen();
    EXPECT_EQ(fase()->code(), QStringLiteral("LRU.1"));
    LijfrenteDataT &l = t.scenarioLijfrente();
    EXPECT_EQ(fase()->gebonden.lijfrente, &l);
    EXPECT_EQ(fase()->gebonden.berekening, &t.dossier().getTijdelijkAdvies());
    EXPECT_NE(fase()->gebonden.huidigeSituatie, nullptr);
    EXPECT_TRUE(l.OpbouwProductID.getValue().isEmpty());
    EXPECT_EQ(l.UitkeringProductID.getValue(), QStringLiteral("TSTLU"));
    EXPECT_EQ(l.UitkeringProductNaam.getValue(), QStringLiteral("Polder Lijfrente Uitkering"));
    EXPECT_FALSE(l.isBancair.getValue());
    NepFasePaginaT *uitkering = fase();
    t.forward();
    EXPECT_EQ(uitkering->bewaard, 1);
}

TEST_F(ScenarioLijfrente, TheBankSideStoresItsFlagAndKeepsTheFreeInputNames)
{
    LijfrenteDataT &l = t.scenarioLijfrente();
    l.OpbouwProductID.setValue(QStringLiteral("VIBL"));
    l.OpbouwProductNaam.setValue(QStringLiteral("Eigen rekening"));
    l.OpbouwMaatschappij.setValue(QStringLiteral("Eigen bank"));
    l.isOpbouw.setValue(true);
    open();
    ASSERT_NE(pagina(), nullptr);
    EXPECT_EQ(p().opbouw->GetItemIndex(), 0) << "a bank product is not on the insurance side";
    page_test::PageWizardT::choose(*p().opbouw, QStringLiteral("Vrije invoer lijfrenteverzekering"));
    page_test::PageWizardT::choose(*p().opbouw, QStringLiteral("(Geen selectie)"));
    page_test::PageWizardT::choose(*p().uitkering, QStringLiteral("Polder Lijfrente Uitkering"));
    pagina()->StoreData();
    // Back to the bank product for the bank side.
    l.OpbouwProductID.setValue(QStringLiteral("VIBL"));
    LijfrentesSelectiePageControllerT bank(true);
    bank.SetData(&l);
    EXPECT_EQ(bank.Plane().opbouw->GetText(), QStringLiteral("Vrije invoer bancaire lijfrente"));
    EXPECT_EQ(bank.Plane().uitkering->GetItemIndex(), 0);
    bank.StoreData();
    EXPECT_TRUE(l.isBancair.getValue());
    EXPECT_TRUE(l.isOpbouw.getValue()) << "LRS.1 leaves the phase flags";
    EXPECT_EQ(l.OpbouwProductID.getValue(), QStringLiteral("VIBL"));
    EXPECT_EQ(l.OpbouwProductNaam.getValue(), QStringLiteral("Eigen rekening"));
    EXPECT_EQ(l.OpbouwMaatschappij.getValue(), QStringLiteral("Eigen bank"));
    EXPECT_TRUE(l.UitkeringProductID.getValue().isEmpty());
}

} // namespace
