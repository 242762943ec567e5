// The separate-products step: only in mode 12, and then only the process of
// the chosen product's kind; its tab is selected while that process runs
// and the inventory's afterwards.

#include "pages/separateproducts/LosseProductenProcess.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"
#include "ui/advice/AdviceDossier.h"
#include "ui/wizard/WizardView.h"

namespace {

using namespace page_test;

struct SkipGevalT
{
    const char *naam;
    int modus, soort;
    std::vector<int> getoond;
};

class LosProductSkip : public ::testing::TestWithParam<SkipGevalT>
{
};

TEST_P(LosProductSkip, ShowsOnlyTheSlotOfTheKind)
{
    const SkipGevalT &g = GetParam();
    std::vector<int> getoond;
    for (int slot = slotLosLeeg; slot <= kLosProductSlots; ++slot)
        if (!LosProductSlotOvergeslagen(slot, g.modus, g.soort, false))
            getoond.push_back(slot);
    EXPECT_EQ(getoond, g.getoond);
}

const SkipGevalT kSkips[] = {
    {"AnotherModeShowsNothing", dmHypotheekberekening, 2, {}},
    {"ModeZeroShowsNothing", 0, 1, {}},
    {"KindZeroShowsNothing", dmLosProduct, 0, {}},
    {"TermLife", dmLosProduct, 1, {slotLosRisico}},
    {"Funeral", dmLosProduct, 2, {slotLosUitvaart}},
    {"IncomeProtection", dmLosProduct, 3, {slotLosAOV}},
    {"Annuity", dmLosProduct, 4, {slotLosLijfrente}},
    {"MixedInsurance", dmLosProduct, 5, {slotLosGemVerz}},
    {"UnknownKind", dmLosProduct, 9, {}},
};

INSTANTIATE_TEST_SUITE_P(LosseProducten, LosProductSkip, ::testing::ValuesIn(kSkips),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(LosProductSkip, ASlotOutsideTheTableKeepsTheFrameworksAnswer)
{
    EXPECT_TRUE(LosProductSlotOvergeslagen(7, dmLosProduct, 2, true));
    EXPECT_FALSE(LosProductSlotOvergeslagen(7, dmLosProduct, 2, false));
}

// A product process stand-in: one page, recording what it was given.
class NepProductT : public SerialProcessControllerT, public LosProductKindT
{
public:
    class PaginaT : public WizardPageControllerT
    {
    protected:
        std::unique_ptr<WizardPageViewT> CreateView() override
        {
            return std::make_unique<WizardPageViewT>(
                std::make_unique<ViewPlaneT>(new TbaseForm, true, "LP.1"));
        }
    };
    explicit NepProductT(int aSlot) : slot(aSlot) { AddChild(std::make_unique<PaginaT>()); }
    void BindLosProduct(const LosProductDataT &aData) override
    {
        product = aData.product;
        ++gebonden;
    }
    void VerlaatLosProduct() override
    {
        ++verlaten;
        if (WizardControllerT *w = FindWizardController())
            tabBijVerlaten = w->View()->GetSelectedTab();
    }
    int slot;
    int tabBijVerlaten = -1;
    DataObjectT *product = nullptr;
    int gebonden = 0;
    int verlaten = 0;
};

class LosseProductenStap : public ::testing::Test
{
protected:
    LosseProductenStap()
    {
        for (int slot = slotLosAOV; slot <= kLosProductSlots; ++slot)
            kinderen.zet(LosProductSlotT(slot), [this, slot] {
                auto p = std::make_unique<NepProductT>(slot);
                producten.push_back(p.get());
                return p;
            });
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            producten.clear();
            auto p = std::make_unique<LosseProductenProcessControllerT>(kinderen);
            proces = p.get();
            aSituatie.AddTab(tabLosseProducten, std::move(p));
        };
    }
    NepProductT *getoond() const
    {
        if (!t.page<NepProductT::PaginaT>())
            return nullptr;
        for (NepProductT *p : producten)
            if (p->CurrentPage() == t.wizard->CurrentPage())
                return p;
        return nullptr;
    }

    PageWizardT t;
    LosseProductenKinderenT kinderen;
    std::vector<NepProductT *> producten;
    LosseProductenProcessControllerT *proces = nullptr;
};

TEST_F(LosseProductenStap, ModeTwelveWithAFuneralShowsOnlyTheFuneralProcess)
{
    UitvaartVerzekeringDataT &uitvaart =
        t.dossier().LosseProducten.getObject().getUitvaartVerzekering();
    t.dossier().setLosProduct(2, &uitvaart);
    t.openAndEnter(dmLosProduct);
    NepProductT *p = getoond();
    ASSERT_NE(p, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(p->slot, slotLosUitvaart);
    EXPECT_EQ(p->product, &uitvaart);
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabLosseProducten);
    t.forward();
    EXPECT_EQ(p->verlaten, 1);
    EXPECT_EQ(p->tabBijVerlaten, tabInventarisatie);
    for (NepProductT *ander : producten)
        if (ander != p) {
            EXPECT_EQ(ander->gebonden, 0) << ander->slot;
        }
}

TEST_F(LosseProductenStap, KindZeroAndOtherModesShowNothing)
{
    t.dossier().setLosProduct(0, nullptr);
    t.openAndEnter(dmLosProduct);
    EXPECT_EQ(getoond(), nullptr);
    t.dossier().setLosProduct(2, &t.dossier().LosseProducten.getObject().getUitvaartVerzekering());
    t.openAndEnter(dmHypotheekberekening);
    EXPECT_EQ(getoond(), nullptr);
    for (NepProductT *p : producten)
        EXPECT_EQ(p->gebonden, 0);
}

TEST(LosseProductenProgramma, TheProgramsStepHasItsEmptyFirstSlot)
{
    LosseProductenProcessControllerT proces;
    EXPECT_TRUE(proces.Slot(slotLosLeeg));
    EXPECT_EQ(
        proces.ChildCount(), 1 + [] {
            int n = 0;
            for (int slot = slotLosAOV; slot <= kLosProductSlots; ++slot)
                n += LosseProductenKinderenT::programma().heeft(slot) ? 1 : 0;
            return n;
        }());
}

} // namespace
