// The NHG choice of the second-mortgage and refinancing pages and the HDN
// message's required marks: inside the advice wizard with HDN validation on,
// the choice goes to the wizard's HDN object under the busy cursor; with the
// check off, outside the wizard or without an HDN object nothing happens.

#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "pages/mortgage/financing/common/NHGVeldStatus.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"
#include "ui/advice/AdviceHDNObject.h"
#include "ui/controls/Hourglass.h"

#include "tests/pages/PageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace page_test;

// The wizard's HDN object as a record of the choices it was given, with the
// busy cursor's depth at each.
class OpnemendHDNObjectT : public AdviceHDNObjectT
{
public:
    explicit OpnemendHDNObjectT(std::vector<std::pair<bool, int>> &aKeuzes) : fKeuzes(aKeuzes) {}
    void SetVeldStatus(bool aVerplicht) override { fKeuzes.emplace_back(aVerplicht, HourglassDepth()); }

private:
    std::vector<std::pair<bool, int>> &fKeuzes;
};

class NHGVeldStatus : public ::testing::Test
{
protected:
    NHGVeldStatus()
    {
        HypInstellingenT::setProductWaardeLookup({});
        HypInstellingenT::vergeet();
        SetAdviceHDNObjectFabriek([this](const AdviceHDNObjectOmgevingT &) {
            ++gemaakt;
            return std::make_unique<OpnemendHDNObjectT>(keuzes);
        });
    }
    ~NHGVeldStatus() override { SetAdviceHDNObjectFabriek({}); }

    void openWizard(bool aHDNActief)
    {
        w.dossier().HDNActief.setValue(aHDNActief);
        w.open(dmHypotheekberekening);
    }

    template <class PaginaT, class DienstenT>
    std::unique_ptr<PaginaT> pagina(DienstenT aDiensten)
    {
        aDiensten.nhgReden = [](auto &&...) { return QStringLiteral("NHG is niet mogelijk."); };
        aDiensten.inschrijvingVerhogen = [] { return false; };
        aDiensten.inschrijvingOpslag = [] { return 0.0; };
        aDiensten.piep = [] {};
        auto p = std::make_unique<PaginaT>(aDiensten);
        p->SetHost(w.wizard.get());
        return p;
    }

    std::unique_ptr<TweedeHypotheekGegevensPageControllerT> tweedeHypotheek()
    {
        HypotheekBerekeningItemDataT &item = w.dossier().getTijdelijkAdvies();
        item.SoortScenario.setValue(2);
        auto p = pagina<TweedeHypotheekGegevensPageControllerT>(TweedeHypotheekDienstenT{});
        p->SetData(&item.TweedeHypotheek.getTweedeHypotheek(), &w.dossier().HuidigeSituatie, &item);
        p->Activate();
        return p;
    }

    std::unique_ptr<OversluitenGegevensPageControllerT> oversluiten()
    {
        HypotheekBerekeningItemDataT &item = w.dossier().getTijdelijkAdvies();
        item.SoortScenario.setValue(4);
        OversluitenDienstenT d;
        d.boeterente = [](const BoeteVraagT &) { return BoeteAntwoordT{}; };
        d.waarde = [](int) { return 0.0; };
        auto p = pagina<OversluitenGegevensPageControllerT>(d);
        p->SetData(&item.Oversluiten.getOversluiten(), &w.dossier().HuidigeSituatie, &item, {});
        p->Activate();
        return p;
    }

    template <class PaginaT>
    void kies(PaginaT &aPagina, bool aNHG)
    {
        keuzes.clear();
        PageWizardT::tick(*aPagina.Plane().chckbxNHG, aNHG);
    }

    PageWizardT w;
    std::vector<std::pair<bool, int>> keuzes;
    int gemaakt = 0;
};

TEST_F(NHGVeldStatus, TheSecondMortgagePagePassesTheChoiceUnderTheBusyCursor)
{
    openWizard(true);
    std::unique_ptr<TweedeHypotheekGegevensPageControllerT> p = tweedeHypotheek();
    for (bool nhg : {true, false}) {
        kies(*p, nhg);
        ASSERT_EQ(keuzes.size(), 1u) << nhg;
        EXPECT_EQ(keuzes[0].first, nhg);
        EXPECT_GE(keuzes[0].second, 1) << "under the busy cursor";
    }
    EXPECT_EQ(gemaakt, 1) << "one object for the wizard";
    EXPECT_EQ(HourglassDepth(), 0);
}

TEST_F(NHGVeldStatus, TheRefinancingPagePassesTheChoice)
{
    openWizard(true);
    std::unique_ptr<OversluitenGegevensPageControllerT> p = oversluiten();
    kies(*p, true);
    ASSERT_EQ(keuzes.size(), 1u);
    EXPECT_TRUE(keuzes[0].first);
}

TEST_F(NHGVeldStatus, WithTheRequiredFieldCheckOffNothingIsMarked)
{
    openWizard(false);
    std::unique_ptr<TweedeHypotheekGegevensPageControllerT> p = tweedeHypotheek();
    kies(*p, true);
    EXPECT_TRUE(keuzes.empty());
    EXPECT_EQ(gemaakt, 0);
}

TEST_F(NHGVeldStatus, OutsideTheAdviceWizardOrWithoutAnObjectNothingHappens)
{
    openWizard(true);
    SetAdviceHDNObjectFabriek({});
    EXPECT_EQ(w.wizard->GetHDNObject(), nullptr);
    ASSERT_NE(w.wizard->CurrentPage(), nullptr);
    VolgNHGInHDNVelden(*w.wizard->CurrentPage(), true);
    EXPECT_EQ(HourglassDepth(), 0);
    TweedeHypotheekDienstenT d;
    TweedeHypotheekGegevensPageControllerT losse(d);
    VolgNHGInHDNVelden(losse, true);
    EXPECT_TRUE(keuzes.empty());
}

} // namespace
