// The NHG choice of the second-mortgage and refinancing pages and the HDN
// message's required marks: inside the advice wizard with HDN validation on,
// the choice goes to the wizard's HDN object under the busy cursor; with the
// check off, outside the wizard or without an HDN object nothing happens.

#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "pages/mortgage/financing/common/NHGVeldStatus.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"
#include "ui/advice/AdviceHDNObject.h"
#include "ui/controls/Hourglass.h"

#include "tests/pages/PageTestSupport.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <map>
#include <memory>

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

// Why NHG is not possible appears under the fee while the adviser types the
// amounts, on every page that has it: the longest reason (both limits raised
// by energy money, and what to change) stands whole in the lines kept for it
// from the start, and not one field below it moves.
TEST(NHGMeldingRegel, TheReasonHasItsLinesFromTheStartAndMovesNothing)
{
    const QString langste = QStringLiteral(
        "NHG is niet mogelijk: de lening van € 498.765 is € 22.765 hoger dan de kostengrens van NHG met € 6.000 aan "
        "energiebesparende voorzieningen (€ 476.000) en € 62.765 hoger dan de leengrens op de marktwaarde met "
        "€ 6.000 aan energiebesparende voorzieningen (€ 436.000). Verlaag de lening met ten minste "
        "€ 62.765 (meer \"Inbreng eigen vermogen\" of lagere kosten op deze pagina) of zet NHG uit.");
    std::unique_ptr<QWidget> formulieren[] = {std::make_unique<TfrmAankoopBestaandeBouw>(),
                                              std::make_unique<TfrmTweedeHypotheek>(),
                                              std::make_unique<TfrmOversluiten>()};
    for (const auto &form : formulieren) {
        const std::string naam = form->objectName().toStdString();
        form->resize(1000, 1400);
        form->show();
        QApplication::processEvents();
        auto *regel = form->findChild<QLabel *>(QStringLiteral("lblNHGMelding"));
        ASSERT_NE(regel, nullptr) << naam;
        auto plaatsen = [&form] {
            std::map<QWidget *, QPoint> uit;
            for (QWidget *w : form->findChildren<QWidget *>())
                if (w->isVisible() && !w->objectName().isEmpty())
                    uit[w] = w->mapTo(form.get(), QPoint());
            return uit;
        };
        const auto voor = plaatsen();
        regel->setText(langste);
        regel->show();
        QApplication::processEvents();
        EXPECT_GE(regel->height(), regel->heightForWidth(regel->width())) << naam << ": the reason is cut off";
        for (const auto &[w, plaats] : voor) {
            if (w != regel) {
                EXPECT_EQ(w->mapTo(form.get(), QPoint()), plaats)
                    << naam << ": " << w->objectName().toStdString() << " moved";
            }
        }
    }
}
