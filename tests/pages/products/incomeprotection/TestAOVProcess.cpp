// The income-protection process: the skip rule over products and the
// insurer choice, the program's pages in their slots, the Cardif variants,
// the single premiums rounded to whole euros, and the walk of a separate
// income-protection product in the advice wizard (AOs.1, then the product's
// page).

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"

#include "pages/products/incomeprotection/AOVCardifPage.h"
#include "pages/products/incomeprotection/AOVAegonPage.h"
#include "pages/products/incomeprotection/AOVFloriusEHBTPage.h"
#include "pages/products/incomeprotection/AOVGemaPage.h"
#include "pages/products/incomeprotection/AOVGoudsePage.h"
#include "pages/products/incomeprotection/AOVKoopsomOverigPage.h"
#include "pages/products/incomeprotection/AOVWaerdevolPage.h"
#include "pages/products/incomeprotection/AOVtafPage.h"
#include "pages/products/incomeprotection/AOVerzekeraarPage.h"

#include <vector>

namespace {

using namespace aov_test;

struct AOVSkipGevalT
{
    int product;
    bool losProduct;
    // The slots shown, in order.
    std::vector<int> getoond;
};

class AOVSkipRegel : public ::testing::TestWithParam<AOVSkipGevalT>
{
};

TEST_P(AOVSkipRegel, ShowsAtMostTheInsurerChoiceAndTheProductsPage)
{
    const AOVSkipGevalT &g = GetParam();
    std::vector<int> getoond;
    for (int slot = 1; slot <= kAOVSlots; ++slot)
        if (!AOVSlotOvergeslagen(slot, g.product, g.losProduct))
            getoond.push_back(slot);
    EXPECT_EQ(getoond, g.getoond);
}

INSTANTIATE_TEST_SUITE_P(AOVProcess, AOVSkipRegel,
                         ::testing::Values(AOVSkipGevalT{0, true, {slotAOVVerzekeraar}},
                                           AOVSkipGevalT{19, true, {slotAOVVerzekeraar, slotAOVING}},
                                           AOVSkipGevalT{19, false, {slotAOVING}},
                                           AOVSkipGevalT{11, false, {slotAOVAegon}},
                                           AOVSkipGevalT{2, false, {slotAOVCardif}},
                                           AOVSkipGevalT{18, false, {slotAOVCardif}},
                                           AOVSkipGevalT{24, false, {slotAOVCardifSNS}},
                                           AOVSkipGevalT{21, false, {slotAOVFlorius}},
                                           AOVSkipGevalT{22, false, {slotAOVFlorius}},
                                           AOVSkipGevalT{20, false, {slotAOVJHP}},
                                           AOVSkipGevalT{8, false, {slotAOVVrijeInvoer}},
                                           AOVSkipGevalT{13, false, {slotAOVTAFQuantum}},
                                           AOVSkipGevalT{6, false, {}},
                                           AOVSkipGevalT{15, false, {}},
                                           AOVSkipGevalT{0, false, {}}));

// The program's list: the insurer choice, the eight tariff products, the
// Cardif page and its SNS form, the free entry, the Woon AOV page of
// Waerdevol, IFN, HH and Callas, the TAF pages and the Florius page; the
// other insurers' slots are empty until their pages come.
TEST(AOVProcess, TheProgramsListFillsTheSlotsOfThePagesThatExist)
{
    AOVProcessControllerT proces(1, 0);
    EXPECT_NE(dynamic_cast<AOVerzekeraarPageControllerT *>(proces.Slot(slotAOVVerzekeraar)->page()), nullptr);
    const std::pair<int, int> gema[] = {{slotAOVNia, 3}, {slotAOVDHP, 4}, {slotAOVNAFD, 5}, {slotAOVJHP, 20},
                                        {slotAOVDeLimburg, 7}, {slotAOVSNS, 9}, {slotAOVREAAL, 10}, {slotAOVING, 19}};
    for (const auto &[slot, product] : gema) {
        auto *pagina = dynamic_cast<AOVGemaPageControllerT *>(proces.Slot(slot)->page());
        ASSERT_NE(pagina, nullptr) << slot;
        EXPECT_EQ(pagina->Product(), product);
        EXPECT_EQ(AOVSlotVoorProduct(product), slot);
    }
    EXPECT_NE(dynamic_cast<AOVKoopsomOverigPageControllerT *>(proces.Slot(slotAOVVrijeInvoer)->page()), nullptr);
    auto *cardif = proces.Slot(slotAOVCardif)->page();
    EXPECT_NE(dynamic_cast<AOVCardifPageControllerT *>(cardif), nullptr);
    EXPECT_EQ(dynamic_cast<AOVCardif4SNSPageControllerT *>(cardif), nullptr);
    EXPECT_NE(dynamic_cast<AOVCardif4SNSPageControllerT *>(proces.Slot(slotAOVCardifSNS)->page()), nullptr);
    const std::pair<int, int> woon[] = {{slotAOVWaerdevol, 12}, {slotAOVIFN, 16}, {slotAOVHH, 17}, {slotAOVCallas, 23}};
    for (const auto &[slot, product] : woon) {
        auto *pagina = dynamic_cast<AOVWaerdevolPageControllerT *>(proces.Slot(slot)->page());
        ASSERT_NE(pagina, nullptr) << slot;
        EXPECT_EQ(pagina->Product(), product);
        EXPECT_EQ(AOVSlotVoorProduct(product), slot);
    }
    for (const auto &[slot, product] : {std::pair{slotAOVTAFQuantum, 13}, std::pair{slotAOVTAFCreditLife, 14}}) {
        auto *pagina = dynamic_cast<AOVtafPageControllerT *>(proces.Slot(slot)->page());
        ASSERT_NE(pagina, nullptr) << slot;
        EXPECT_EQ(pagina->Product(), product);
    }
    EXPECT_NE(dynamic_cast<AOVFloriusEHBTPageControllerT *>(proces.Slot(slotAOVFlorius)->page()), nullptr);
    EXPECT_NE(dynamic_cast<AOVGoudsePageControllerT *>(proces.Slot(slotAOVGoudse)->page()), nullptr);
    EXPECT_NE(dynamic_cast<AOV_AEGONPageControllerT *>(proces.Slot(slotAOVAegon)->page()), nullptr);
    EXPECT_EQ(proces.ChildCount(), 21);
}

TEST(AOVProcess, RondBedragenAfRoundsTheSinglePremiumsHalfToEven)
{
    AOVDataT polis;
    polis.Koopsom.setValue(1234.5);
    polis.KoopsomWW.setValue(1235.5);
    polis.KoopsomEA.setValue(99.49);
    polis.KoopsomNB.setValue(10.5);
    AOVProcessControllerT proces(0, 1);
    proces.SetData(&polis, nullptr, nullptr, 0);
    proces.RondBedragenAf();
    EXPECT_EQ(polis.Koopsom.getValue(), 1234.0);
    EXPECT_EQ(polis.KoopsomWW.getValue(), 1236.0);
    EXPECT_EQ(polis.KoopsomEA.getValue(), 99.0);
    EXPECT_EQ(polis.KoopsomNB.getValue(), 10.5) << "the survivors' premium is left alone";
}

// --- the walk in the wizard --------------------------------------------------------------

// A page that records what the process loads it with.
class OpnamePaginaT : public WizardPageControllerT, public AOVPaginaT
{
public:
    OpnamePaginaT(int aSlot, std::vector<std::pair<int, AOVPaginaDataT>> &aLog) : fSlot(aSlot), fLog(aLog) {}
    void LaadAOV(const AOVPaginaDataT &aData) override { fLog.emplace_back(fSlot, aData); }
    void BewaarAOV() override { ++bewaard; }
    int bewaard = 0;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(
            std::make_unique<ViewPlaneT>(new TbaseForm, true, QStringLiteral("T%1").arg(fSlot)));
    }

private:
    int fSlot;
    std::vector<std::pair<int, AOVPaginaDataT>> &fLog;
};

// The process with recording pages in every product slot and no insurer
// choice, as the separate product's slot.
class OpnameProcesT : public AOVProcessControllerT, public LosProductKindT
{
public:
    explicit OpnameProcesT(const AOVKinderenT &aKinderen) : AOVProcessControllerT(1, 0, aKinderen) {}
    void BindLosProduct(const LosProductDataT &aData) override
    {
        SetData(dynamic_cast<AOVDataT *>(aData.product), aData.huidigeSituatie, aData.berekening, aData.nu);
    }
};

class AOVProcesWandeling : public ::testing::Test
{
protected:
    AOVProcesWandeling()
    {
        for (int slot = slotAOVGoudse; slot <= kAOVSlots; ++slot)
            kinderen.zet(AOVSlotT(slot), [this, slot](int) { return std::make_unique<OpnamePaginaT>(slot, log); });
        losKinderen.zet(slotLosAOV, [this] { return std::make_unique<OpnameProcesT>(kinderen); });
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            AddLosseProductenStap(aSituatie, losKinderen);
        };
    }
    AOVDataT &polis() { return t.dossier().LosseProducten.getObject().AOs.getItems(0); }
    void open(int aProduct)
    {
        polis().Product.setValue(aProduct);
        polis().Koopsom.setValue(1500.0);
        t.dossier().setLosProduct(kLosProductSoortAOV, &polis());
        t.openAndEnter(dmLosProduct);
    }

    AOVKinderenT kinderen;
    LosseProductenKinderenT losKinderen;
    std::vector<std::pair<int, AOVPaginaDataT>> log;
    PageWizardT t;
};

TEST_F(AOVProcesWandeling, TheCardifPagesGetTheirVariantAndTheReferenceDate)
{
    for (const auto &[product, slot, variant] :
         {std::tuple{2, slotAOVCardif, 0}, std::tuple{18, slotAOVCardif, 1}, std::tuple{24, slotAOVCardifSNS, 0}}) {
        log.clear();
        open(product);
        ASSERT_EQ(log.size(), 1u) << product;
        EXPECT_EQ(log[0].first, slot);
        EXPECT_EQ(log[0].second.variant, variant) << product;
        EXPECT_EQ(log[0].second.polis, &polis());
        EXPECT_EQ(log[0].second.peildatum, Now()) << "a separate product is priced from now";
        t.close();
    }
}

TEST_F(AOVProcesWandeling, AProductWithoutAPageIsPassedOverAndKeepsItsValues)
{
    open(6);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(t.page<OpnamePaginaT>(), nullptr);
    EXPECT_EQ(polis().Product.getValue(), 6);
    EXPECT_EQ(polis().Koopsom.getValue(), 1500.0);
}

TEST_F(AOVProcesWandeling, LeavingAPageStoresItAndSavesTheDossier)
{
    open(9);
    auto *pagina = t.page<OpnamePaginaT>();
    ASSERT_NE(pagina, nullptr) << t.dialogs.texts().join('|').toStdString();
    t.forward();
    EXPECT_EQ(pagina->bewaard, 1);
    EXPECT_GE(t.saves, 1);
}

// A dossier made as a separate income-protection product without a
// product: only the insurer choice, which cannot be left without a choice;
// choosing ING leads to the tariff page of ING.
TEST(AOVLosProduct, TheInsurerChoiceLeadsToTheChosenProductsPage)
{
    LosseAOVWizardT w;
    w.open();
    auto *keuze = w.t.page<AOVerzekeraarPageControllerT>();
    ASSERT_NE(keuze, nullptr) << w.meldingen().toStdString();
    AOVerzekeraarViewPlaneT &p = keuze->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("AOs.1"));
    EXPECT_EQ(p.Form().titleLabel()->text(), QStringLiteral("AOverzekeringen"));
    EXPECT_EQ(w.t.wizard->View()->GetSelectedTab(), tabLosseProducten);
    QStringList verwacht;
    for (int product : {1, 2, 3, 4, 5, 7, 10, 12, 13, 14, 18, 19, 22, 23, 24})
        verwacht << AOVProductEnumerationT::getInstance().displayNameForValue(product);
    EXPECT_EQ(p.Form().rdgrpAOVerzekeraar->items(), verwacht);

    w.t.dialogs.clear();
    w.t.forward();
    EXPECT_EQ(w.t.page<AOVerzekeraarPageControllerT>(), keuze);
    EXPECT_TRUE(w.t.dialogs.texts().contains(AOVerzekeraarPageControllerT::kKiesVerzekeraar)) << w.meldingen().toStdString();

    p.rdgrpAOVerzekeraar->setValue(19);
    p.rdgrpAOVerzekeraar->DoChange();
    w.t.forward();
    EXPECT_EQ(w.polis().Product.getValue(), 19);
    auto *ing = w.t.page<AOVGemaPageControllerT>();
    ASSERT_NE(ing, nullptr) << w.meldingen().toStdString();
    EXPECT_EQ(ing->Product(), 19);
    EXPECT_EQ(ing->Plane().getPageCode(), QStringLiteral("AO.2"));
    EXPECT_EQ(ing->Plane().Form().titleLabel()->text(), QStringLiteral("ING Woonlastenverzekering"));
}

} // namespace
