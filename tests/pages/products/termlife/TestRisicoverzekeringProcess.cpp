// The term-life page process in the advice wizard: its four slots in order,
// which are passed over, what each page is given and stores, the notice on
// an Erasmus policy once per run, the save after every page; and the
// separate products' slot that runs it for a free-standing policy.

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/products/termlife/RisicoTestSupport.h"

#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"
#include "pages/products/termlife/RisVergelijkGegevensPage.h"
#include "pages/products/termlife/RisicoverzekeringDifferentatiePage.h"
#include "pages/products/termlife/RisicoverzekeringHDNPage.h"
#include "pages/products/termlife/RisicoverzekeringProcess.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "ui/advice/AdviceDossier.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardView.h"

namespace {

using namespace risico_test;
using page_test::PageWizardT;

TEST(RisicoSlotOvergeslagen, HdnOnlyAfterJaComparisonOnlyForASeparateProductWithoutProduct)
{
    RisicoVerzekeringDataT polis;
    EXPECT_TRUE(RisicoSlotOvergeslagen(slotRisicoHDN, polis, 12));
    polis.HDNRisicoaanvraag.setValue(2);
    EXPECT_TRUE(RisicoSlotOvergeslagen(slotRisicoHDN, polis, 12));
    polis.HDNRisicoaanvraag.setValue(1);
    EXPECT_FALSE(RisicoSlotOvergeslagen(slotRisicoHDN, polis, 12));
    EXPECT_FALSE(RisicoSlotOvergeslagen(slotRisicoVergelijking, polis, 12));
    EXPECT_TRUE(RisicoSlotOvergeslagen(slotRisicoVergelijking, polis, 6));
    polis.Product.setValue(QStringLiteral("TSTRV"));
    EXPECT_TRUE(RisicoSlotOvergeslagen(slotRisicoVergelijking, polis, 12));
    for (int slot : {int(slotRisicoDifferentiatie), int(slotRisicoPolis)})
        EXPECT_FALSE(RisicoSlotOvergeslagen(slot, polis, 6));
}

// A page of slot 1, 2 or 4 as the later pages will be: it records what it
// was given; the comparison chooses a product when it is left.
class NepPaginaT : public WizardPageControllerT, public RisicoKindT
{
public:
    NepPaginaT(int aSlot, QString aCode) : slot(aSlot), code(std::move(aCode)) {}
    void BindRisico(const RisicoKindDataT &aData) override
    {
        ++gebonden;
        data = aData;
    }
    void BewaarRisico(const RisicoKindDataT &aData) override
    {
        ++bewaard;
        if (slot == slotRisicoVergelijking && aData.polis)
            aData.polis->Product.setValue(QStringLiteral("TSTRV"));
    }
    int slot;
    QString code;
    int gebonden = 0;
    int bewaard = 0;
    RisicoKindDataT data;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(std::make_unique<ViewPlaneT>(new TbaseForm, true, code));
    }
};

// The step of a tab that runs the process on the policy the test chooses.
class ProefStapT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    ProefStapT(const RisicoverzekeringKinderenT &aKinderen, std::function<RisicoVerzekeringDataT *()> aPolis,
               std::function<LeningdeelDataT *()> aDeel)
        : fPolis(std::move(aPolis)), fDeel(std::move(aDeel))
    {
        proces = static_cast<RisicoverzekeringProcessControllerT *>(
            AddChild(std::make_unique<RisicoverzekeringProcessControllerT>(aKinderen)));
    }
    void SetStapData(const HuidigeSituatieStapDataT &aData) override
    {
        berekening = aData.berekening;
        situatie = aData.huidigeSituatieField;
    }
    RisicoverzekeringProcessControllerT *proces;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *situatie = nullptr;

protected:
    void EnterChild(const WizardChildT &) override { proces->SetData(fPolis(), fDeel(), berekening, situatie); }
    void LeaveChild(const WizardChildT &, bool) override { proces->ClearData(); }

private:
    std::function<RisicoVerzekeringDataT *()> fPolis;
    std::function<LeningdeelDataT *()> fDeel;
};

class RisicoverzekeringProcess : public ::testing::Test
{
protected:
    RisicoverzekeringProcess()
    {
        producten().clear();
        for (const QString &code : testCodes())
            producten()[code] = ProductT{};
        RisicoverzekeringProcessControllerT::VergeetErasmusMelding();
        for (int slot : {1, 2, 4})
            kinderen.zet(RisicoSlotT(slot), [this, slot] {
                auto p = std::make_unique<NepPaginaT>(slot, slot == 2 ? QStringLiteral("RV.0")
                                                            : slot == 4 ? QStringLiteral("RV.2")
                                                                        : QStringLiteral("RV.1"));
                nep[slot] = p.get();
                return p;
            });
    }

    // A free-standing policy on the tab "Losse Producten", the dossier
    // opened on it.
    RisicoVerzekeringDataT &losseRisico(PageWizardT &t)
    {
        RisicoVerzekeringDataT &r = t.dossier().LosseProducten.getObject().Risicos.getItems(0);
        r.BedragClient.setValue(100000.0);
        t.extraStappen = [this, &r](HuidigeSituatieProcessControllerT &aSituatie) {
            auto stap = std::make_unique<ProefStapT>(kinderen, [&r] { return &r; }, [] { return nullptr; });
            stap_ = stap.get();
            aSituatie.AddTab(tabLosseProducten, std::move(stap));
        };
        t.dossier().setLosProduct(1, &r);
        return r;
    }
    // The policy of loan part 1 (200,000 over 30 years) of the dossier's calculation, on
    // the tab "Constructie".
    RisicoVerzekeringDataT &leningdeelRisico(PageWizardT &t)
    {
        LeningdeelDataT &deel =
            t.dossier().getTijdelijkAdvies().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
        deel.BedragBox1.setValue(200000.0);
        deel.Looptijd.setValue(30);
        RisicoVerzekeringDataT &r = deel.RisicoVerzekering.getRisicoVerzekering();
        t.extraStappen = [this, &deel, &r](HuidigeSituatieProcessControllerT &aSituatie) {
            aSituatie.AddTab(tabConstructie,
                             std::make_unique<ProefStapT>(kinderen, [&r] { return &r; }, [&deel] { return &deel; }));
        };
        return r;
    }
    void openConstructie(PageWizardT &t)
    {
        t.open(dmHypotheekberekening);
        t.wizard->SetRequiredCheck(true);
        t.wizard->SelectTabPage(tabConstructie);
        t.run();
    }
    void openLos(PageWizardT &t)
    {
        t.open(dmLosProduct);
        t.wizard->SetRequiredCheck(true);
        t.forward();
    }
    RisicoverzekeringPageControllerT *polisPagina(PageWizardT &t) const { return t.page<RisicoverzekeringPageControllerT>(); }
    std::string meldingen(const PageWizardT &t) const { return t.dialogs.texts().join('|').toStdString(); }

    PolisControllerOverrideT productLaag{risicoController()};
    RisicoverzekeringKinderenT kinderen;
    std::map<int, NepPaginaT *> nep;
    ProefStapT *stap_ = nullptr;
};

TEST_F(RisicoverzekeringProcess, AFreeStandingPolicyWithoutProductStartsOnTheComparison)
{
    PageWizardT t;
    RisicoVerzekeringDataT &r = losseRisico(t);
    openLos(t);
    ASSERT_EQ(t.page<NepPaginaT>(), nep[1]) << meldingen(t);
    EXPECT_EQ(nep[1]->data.polis, &r);
    EXPECT_EQ(nep[1]->data.leningdeel, nullptr);
    EXPECT_EQ(nep[1]->data.dossier, &t.dossier());
    t.forward();
    EXPECT_EQ(r.Product.getValue(), QStringLiteral("TSTRV")) << "chosen on the comparison";
    ASSERT_EQ(t.page<NepPaginaT>(), nep[2]);
    t.forward();
    auto *rv1 = polisPagina(t);
    ASSERT_NE(rv1, nullptr) << meldingen(t);
    EXPECT_EQ(rv1->Module()->GetCode(), QStringLiteral("TSTRV"));
    // Back past the health discount: the comparison is passed over now.
    t.back();
    ASSERT_EQ(t.page<NepPaginaT>(), nep[2]);
    t.back();
    EXPECT_EQ(nep[1]->gebonden, 1);
}

TEST_F(RisicoverzekeringProcess, ALoanPartsPolicyWithoutProductStartsOnTheHealthDiscount)
{
    PageWizardT t;
    leningdeelRisico(t);
    openConstructie(t);
    ASSERT_EQ(t.page<NepPaginaT>(), nep[2]) << meldingen(t);
    EXPECT_NE(nep[2]->data.leningdeel, nullptr);
    EXPECT_EQ(nep[1]->gebonden, 0);
}

TEST_F(RisicoverzekeringProcess, TheHdnScreenFollowsThePolicyPageOnlyAfterJa)
{
    PageWizardT t;
    RisicoVerzekeringDataT &r = leningdeelRisico(t);
    r.Product.setValue(QStringLiteral("TSTRV"));
    openConstructie(t);
    ASSERT_EQ(t.page<NepPaginaT>(), nep[2]) << meldingen(t);
    t.forward();
    auto *rv1 = polisPagina(t);
    ASSERT_NE(rv1, nullptr) << meldingen(t);
    ASSERT_TRUE(rv1->Plane().grpHDN->GetVisible());
    EXPECT_DOUBLE_EQ(rv1->Plane().Client.edtBedrag->GetValue(), 200000);
    kies(*rv1->Plane().cmbHDNRisicoAanvraag, 1);
    const int savesVoor = t.saves;
    t.forward();
    ASSERT_EQ(t.page<NepPaginaT>(), nep[4]) << meldingen(t);
    EXPECT_EQ(r.HDNRisicoaanvraag.getValue(), 1);
    EXPECT_GT(r.Premie.getValue(), 0) << "the policy page was stored";
    EXPECT_GT(t.saves, savesVoor) << "saved after the page";
    t.back();
    rv1 = polisPagina(t);
    ASSERT_NE(rv1, nullptr);
    kies(*rv1->Plane().cmbHDNRisicoAanvraag, 2);
    t.forward();
    EXPECT_TRUE(t.leftTheStepOn(tabConstructie)) << meldingen(t);
    EXPECT_EQ(nep[4]->gebonden, 1);
    EXPECT_EQ(nep[4]->bewaard, 1);
}

TEST_F(RisicoverzekeringProcess, TheErasmusNoticeIsShownOnceAcrossDossiers)
{
    const QString melding =
        RisicoverzekeringProcessControllerT::ErasmusMelding(RisicoPortaalHost(RisicoPortaalT::ErasmusDigitaal));
    EXPECT_TRUE(melding.startsWith(QStringLiteral(
        "Het Erasmus Risico Plan kan niet rechtstreeks uit Tarvo worden aangevraagd, maar via het digitale portaal op ")));
    EXPECT_TRUE(melding.endsWith(QStringLiteral(" van Erasmus.\r(Deze melding verschijnt maar 1 keer)")));
    for (int dossier = 0; dossier < 2; ++dossier) {
        PageWizardT t;
        losseRisico(t).Product.setValue(QStringLiteral("ERMORV"));
        openLos(t);
        t.forward();
        auto *rv1 = polisPagina(t);
        ASSERT_NE(rv1, nullptr) << meldingen(t);
        kies(*rv1->Plane().cmbHDNRisicoAanvraag, 2);
        t.dialogs.clear();
        t.forward();
        EXPECT_EQ(t.dialogs.texts().count(melding), dossier == 0 ? 1 : 0) << meldingen(t);
        EXPECT_TRUE(RisicoverzekeringProcessControllerT::ErasmusMeldingGetoond());
    }
}

TEST(LosseRisicoverzekering, TheSeparateProductsSlotRunsThePolicyPage)
{
    producten().clear();
    producten()[QStringLiteral("TSTRV")] = ProductT{};
    PolisControllerOverrideT productLaag{risicoController()};
    LosseProductenKinderenT kinderen;
    kinderen.zet(slotLosRisico, &MaakLosseRisicoverzekering);
    PageWizardT t;
    RisicoVerzekeringDataT &r = t.dossier().LosseProducten.getObject().Risicos.getItems(0);
    r.Product.setValue(QStringLiteral("TSTRV"));
    t.dossier().setLosProduct(1, &r);
    t.extraStappen = [&kinderen](HuidigeSituatieProcessControllerT &aSituatie) {
        AddLosseProductenStap(aSituatie, kinderen);
    };
    t.openAndEnter(dmLosProduct);
    // The health discount comes first.
    ASSERT_NE(t.page<RisicoverzekeringDifferentatiePageControllerT>(), nullptr) << t.dialogs.texts().join('|').toStdString();
    t.forward();
    auto *rv1 = t.page<RisicoverzekeringPageControllerT>();
    ASSERT_NE(rv1, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabLosseProducten);
    EXPECT_EQ(rv1->Plane().edtLooptijdInJaren->GetValue(), 30) << "free-standing: 30 years";
}

TEST(LosseRisicoverzekering, TheProgramsListFillsTheThreeSlots)
{
    RisicoverzekeringProcessControllerT proces;
    EXPECT_NE(dynamic_cast<RisVergelijkGegevensPageControllerT *>(proces.Slot(slotRisicoVergelijking)->page()), nullptr);
    EXPECT_NE(dynamic_cast<RisicoverzekeringDifferentatiePageControllerT *>(proces.Slot(slotRisicoDifferentiatie)->page()),
              nullptr);
    EXPECT_EQ(proces.Slot(slotRisicoPolis)->page(), &proces.PolisPagina());
    EXPECT_NE(dynamic_cast<RisicoverzekeringHDNPageControllerT *>(proces.Slot(slotRisicoHDN)->page()), nullptr);
}

// The separate products' slot with the program's pages: a policy without a
// product starts on the comparison; the row chosen there is the product of
// the health discount, the policy page and the HDN screen after "Ja".
TEST(LosseRisicoverzekering, TheSeparateProductsSlotRunsTheProgramsPages)
{
    producten().clear();
    for (const QString &code : testCodes())
        producten()[code] = ProductT{};
    PolisControllerOverrideT productLaag{risicoController()};
    LosseProductenKinderenT kinderen;
    kinderen.zet(slotLosRisico, &MaakLosseRisicoverzekering);
    PageWizardT t;
    RisicoVerzekeringDataT &r = t.dossier().LosseProducten.getObject().Risicos.getItems(0);
    r.BedragClient.setValue(150000.0);
    r.Looptijd.setValue(20);
    t.dossier().setLosProduct(1, &r);
    t.extraStappen = [&kinderen](HuidigeSituatieProcessControllerT &aSituatie) {
        AddLosseProductenStap(aSituatie, kinderen);
    };
    t.open(dmLosProduct);
    t.wizard->SetRequiredCheck(true);
    t.forward();
    auto *keuze = t.page<RisVergelijkGegevensPageControllerT>();
    ASSERT_NE(keuze, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabLosseProducten);
    int rij = 0;
    for (int i = 1; i <= keuze->Rijen(); ++i)
        if (keuze->getcells(TfrmRisVergelijk::kolCode, i) == QStringLiteral("TSTRV"))
            rij = i;
    ASSERT_TRUE(keuze->KiesRij(rij));
    t.forward();
    EXPECT_EQ(r.Product.getValue(), QStringLiteral("TSTRV"));
    auto *rv0 = t.page<RisicoverzekeringDifferentatiePageControllerT>();
    ASSERT_NE(rv0, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(rv0->Plane().getPageCode(), QStringLiteral("RV.0"));
    t.forward();
    auto *rv1 = t.page<RisicoverzekeringPageControllerT>();
    ASSERT_NE(rv1, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(rv1->Plane().edtLooptijdInJaren->GetValue(), 20);
    kies(*rv1->Plane().cmbHDNRisicoAanvraag, 1);
    t.forward();
    auto *rv2 = t.page<RisicoverzekeringHDNPageControllerT>();
    ASSERT_NE(rv2, nullptr) << t.dialogs.texts().join('|').toStdString();
    kies(*rv2->Plane().cmbxHDNSoortAanvraag, 1);
    t.forward();
    EXPECT_EQ(r.HDNSoortAanvraag.getValue(), 1) << "stored when left";
    // Entered again the product stands: the comparison is passed over.
    t.open(dmLosProduct);
    t.forward();
    EXPECT_NE(t.page<RisicoverzekeringDifferentatiePageControllerT>(), nullptr);
}

} // namespace
