// The orientation step in the advice wizard: OR.1 and OR.2 as the adviser
// uses them, the result record and the process's navigation.

#include "tests/pages/orientation/OrientatieTestSupport.h"

#include "ui/adapters/ControlAdapters.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QTest>

namespace {

using namespace orientatie_test;

class OrientatiePages : public ::testing::Test
{
protected:
    void open(bool aPartner)
    {
        vulHuishouden(t, aPartner);
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &s) { opzet.plaats(s); };
        t.openAndEnter(dmOrientatie);
        ASSERT_NE(or1(), nullptr) << "the step starts on OR.1; now on "
                                  << (t.wizard->CurrentPage()
                                          ? typeid(*t.wizard->CurrentPage()).name()
                                          : "none")
                                  << " tab " << t.wizard->View()->GetSelectedTab() << " "
                                  << t.dialogs.texts().join(QStringLiteral("|")).toStdString();
        t.dialogs.clear();
    }
    OrientatieGegevensPageControllerT *or1() { return t.page<OrientatieGegevensPageControllerT>(); }
    OrientatieFinancieringGegevensPageControllerT *or2()
    {
        return t.page<OrientatieFinancieringGegevensPageControllerT>();
    }
    OrientatieViewPlaneT &p1() { return or1()->Plane(); }
    OrientatieFinancieringViewPlaneT &p2() { return or2()->Plane(); }
    OrientatieFaseDataT &fase() { return t.dossier().OrientatieFase.getOrientatieFase(); }
    static void verlaat(SimpleDataControlAdapterT &anAdapter) { anAdapter.DoExit(); }

    PageWizardT t;
    OrientatieOpzetT opzet;
};

TEST_F(OrientatiePages, TermIsKeptWithinTenAndThirtyYears)
{
    open(false);
    const struct
    {
        int invoer, verwacht;
    } gevallen[] = {{8, 10}, {35, 30}, {20, 20}};
    for (const auto &g : gevallen) {
        p1().edtLooptijd->SetValue(g.invoer);
        verlaat(*p1().edtLooptijd);
        EXPECT_EQ(p1().edtLooptijd->GetValue(), g.verwacht) << g.invoer;
    }
    p1().edtLooptijd->Clear();
    verlaat(*p1().edtLooptijd);
    EXPECT_TRUE(p1().edtLooptijd->IsEmpty()) << "an empty term stays empty on leaving";
    // ... and becomes 30 when the page is entered.
    t.close();
    fase().Looptijd.clear();
    t.openAndEnter(dmOrientatie);
    ASSERT_NE(or1(), nullptr);
    EXPECT_EQ(p1().edtLooptijd->GetValue(), 30);
}

TEST_F(OrientatiePages, AgeText)
{
    open(false);
    const struct
    {
        TDateTime geboren;
        const char *tekst;
    } gevallen[] = {{MakeDate(14, 6, 1924), "(ouder dan 100)"},
                    {MakeDate(15, 6, 1924), "99 jaar"},
                    {MakeDate(14, 6, 2008), "16 jaar"},
                    {MakeDate(15, 6, 2008), "(jonger dan 16)"}};
    for (const auto &g : gevallen) {
        p1().client.geboortedatum->SetValue(g.geboren);
        verlaat(*p1().client.geboortedatum);
        EXPECT_EQ(p1().client.leeftijd->GetCaption(), QString::fromUtf8(g.tekst));
    }
    p1().client.geboortedatum->Clear();
    verlaat(*p1().client.geboortedatum);
    EXPECT_TRUE(p1().client.leeftijd->GetCaption().isEmpty());
}

TEST_F(OrientatiePages, ReasonsAreExclusiveAndStoredByNumber)
{
    open(false);
    EXPECT_TRUE(p1().chkAankoopBestaand->GetValue()) << "loaded from Aanleiding 1";
    PageWizardT::tick(*p1().chkOversluiten, true);
    EXPECT_FALSE(p1().chkAankoopBestaand->GetValue());
    PageWizardT::tick(*p1().chkAankoopNieuw, true);
    EXPECT_FALSE(p1().chkOversluiten->GetValue());
    or1()->StoreData();
    EXPECT_EQ(fase().Aanleiding.getValue(), 2);
    EXPECT_TRUE(fase().PFAAankoopWoning.getValue());
    EXPECT_FALSE(fase().PFAOversluiten.getValue());
}

TEST_F(OrientatiePages, WithoutPartnerThePartnerAndJointResultsAreHiddenAndNotChecked)
{
    open(false);
    EXPECT_FALSE(p1().PartnerGetoond());
    for (int k : {OrientatieViewPlaneT::kPartner, OrientatieViewPlaneT::kSamen})
        for (int r = 0; r < 4; ++r) {
            EXPECT_FALSE(p1().maandlast[k][r]->IsVisibleField());
            EXPECT_FALSE(p1().hypotheek[k][r]->IsVisibleField());
        }
    EXPECT_FALSE(p1().partner.bruto->IsVisibleField());
    // The client's column is computed, the others show "-".
    EXPECT_EQ(p1().maandlast[0][1]->GetCaption(), QStringLiteral("484"));
    EXPECT_EQ(p1().maandlast[1][1]->GetCaption(), QStringLiteral("-"));
    EXPECT_TRUE(or1()->Validate()) << t.dialogs.texts().join(QStringLiteral(" | ")).toStdString();
    t.forward();
    EXPECT_NE(or2(), nullptr);
}

TEST_F(OrientatiePages, ResponsibleBurdenAtFourRatesForThreeColumns)
{
    open(true);
    ASSERT_TRUE(p1().PartnerGetoond());
    opzet.vragen.clear();
    PageWizardT::type(*p1().edtToetsRente, 3.5);
    verlaat(*p1().edtToetsRente);
    ASSERT_EQ(opzet.vragen.size(), 12u) << "three columns at four rates";
    const double rentes[4] = {3.5, 4, 5, 6};
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 4; ++r) {
            const VerantwoordInvoerT &v = opzet.vragen[size_t(k * 4 + r)];
            EXPECT_EQ(v.rentePercentage, rentes[r]);
            EXPECT_EQ(v.gezamenlijk, k == 2);
            EXPECT_EQ(v.inkomenEerste, k == 1 ? 24000 : 48000);
            EXPECT_EQ(v.inkomenTweede, k == 2 ? 24000 : 0);
        }
    // Figures in whole euros, written into the result record.
    OrientatieResultset *r = opzet.process->Resultaat();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->verantwoord[2][0][0], std::trunc(72000 / 100 + 3.5));
    EXPECT_EQ(r->verantwoord[2][1][3], 100 * 726);
    EXPECT_EQ(p1().hypotheek[2][3]->GetCaption(), QStringLiteral("72.600"));
    EXPECT_EQ(p1().lblrekenrente->GetCaption(), QStringLiteral("3,50 %"));
    // An empty test rate clears its row and records 0; the rest stays.
    p1().edtToetsRente->Clear();
    verlaat(*p1().edtToetsRente);
    EXPECT_TRUE(p1().maandlast[0][0]->GetCaption().isEmpty());
    EXPECT_EQ(r->verantwoord[0][0][0], 0);
    EXPECT_EQ(p1().maandlast[0][1]->GetCaption(), QStringLiteral("484"));
    // Stored at the entered rate.
    PageWizardT::type(*p1().edtToetsRente, 5);
    verlaat(*p1().edtToetsRente);
    or1()->StoreData();
    EXPECT_EQ(fase().GezamelijkeMaand.getValue(), 725);
    EXPECT_EQ(fase().VerantwoordeHypotheekLastPartner.getValue(), 100 * 245);
}

TEST_F(OrientatiePages, HolidayPayAndThirteenthMonthCountInTheYearlyIncome)
{
    open(false);
    opzet.vragen.clear();
    PageWizardT::tick(*p1().client.vakantiegeld, true);
    ASSERT_FALSE(opzet.vragen.empty());
    EXPECT_NEAR(opzet.vragen.back().inkomenEerste, 12.96 * 4000, 1e-6);
    PageWizardT::tick(*p1().client.dertiendeMaand, true);
    EXPECT_NEAR(or1()->Jaarinkomen(false), 13.96 * 4000, 1e-6);
    EXPECT_TRUE(p1().client.brutoJaar->IsVisibleField());
}

TEST_F(OrientatiePages, NetEntryShowsTheGross)
{
    open(false);
    p1().client.btnNetto->Click();
    EXPECT_FALSE(or1()->BrutoIngevoerd(false));
    EXPECT_TRUE(p1().client.bruto->IsReadOnly());
    PageWizardT::type(*p1().client.netto, 2000);
    verlaat(*p1().client.netto);
    const double g = orientatie::BrutoJaarUitNetto(24000, orientatie::IndicatiefNetto(false));
    EXPECT_EQ(p1().client.bruto->GetValue(), std::nearbyint(g / 12));
    EXPECT_EQ(or1()->NettoPerMaand(false), 2000);
    EXPECT_EQ(opzet.process->Resultaat()->nettoInkomenClient, 2000);
    or1()->StoreData();
    EXPECT_FALSE(fase().BrutoInkomenIngevoerdClient.getValue());
    EXPECT_EQ(fase().NettoInkomenClient.getValue(), 2000);
}

TEST_F(OrientatiePages, ChecksInTheirOrder)
{
    open(true);
    for (BooleanControlAdapterT *b : p1().Aanleidingen())
        b->SetValue(false);
    EXPECT_FALSE(or1()->Validate());
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Kies een aanleiding voor de oriëntatie"));
    t.dialogs.clear();
    p1().chkAankoopBestaand->SetValue(true);
    p1().partner.bruto->Clear();
    EXPECT_FALSE(or1()->Validate());
    EXPECT_EQ(t.dialogs.texts().value(0),
              QStringLiteral("De inkomen (tweede aanvrager) is verplicht"));
    t.dialogs.clear();
    p1().edtToetsRente->SetValue(12.5);
    EXPECT_FALSE(or1()->Validate());
    EXPECT_EQ(t.dialogs.texts().value(0),
              QStringLiteral("De toetsrente moet zijn ingevuld en liggen tussen de 1% en 12%"));
}

// ---- OR.2 ---------------------------------------------------------------------------------

TEST_F(OrientatiePages, FinancingCostsDefaultByReason)
{
    for (int aanleiding : {1, 2}) {
        open(false);
        fase().Aanleiding.setValue(aanleiding);
        fase().Koopsom.setValue(300000);
        // OR.1 stores its reason box on leaving; set it the adviser's way.
        PageWizardT::tick(*p1().Aanleidingen()[size_t(aanleiding - 1)], true);
        t.forward();
        ASSERT_NE(or2(), nullptr);
        EXPECT_EQ(p2().edtFinKosten->DefaultValue(), aanleiding == 1 ? 18000 : 12000);
        EXPECT_EQ(p2().edtFinKosten->GetValue(), aanleiding == 1 ? 18000 : 12000);
        t.close();
    }
}

TEST_F(OrientatiePages, WarningPlaysOnceWhenTheNeedPassesTheResponsibleMortgage)
{
    open(false);
    t.forward();
    ASSERT_NE(or2(), nullptr);
    const double verantwoord = or2()->VerantwoordeHypotheek();
    ASSERT_GT(verantwoord, 0);
    // No purchase, so no financing costs: the need is the extra amount.
    PageWizardT::type(*p2().edtExtraLeenbedrag, verantwoord);
    verlaat(*p2().edtExtraLeenbedrag);
    EXPECT_EQ(or2()->Benodigd(), verantwoord);
    EXPECT_EQ(or2()->GespeeldInkomen(), 0);
    EXPECT_FALSE(p2().lblUitroepteken->IsVisibleField());
    PageWizardT::type(*p2().edtExtraLeenbedrag, verantwoord + 1);
    verlaat(*p2().edtExtraLeenbedrag);
    EXPECT_EQ(or2()->GespeeldInkomen(), 1);
    EXPECT_TRUE(p2().lblUitroepteken->IsVisibleField());
    // The picture shakes on the event loop and ends where it started.
    QWidget *plaatje = p2().Form().Widget(QStringLiteral("Image1"));
    ASSERT_NE(plaatje, nullptr);
    auto *animatie = plaatje->findChild<QPropertyAnimation *>();
    ASSERT_NE(animatie, nullptr) << "no sleeping on the page's thread";
    const QPoint eind = animatie->endValue().toPoint();
    EXPECT_EQ(animatie->startValue().toPoint(), eind + QPoint(50, 0));
    // A loaded machine runs the 315 ms late: wait for the end, not a time.
    QTest::qWait(450);
    for (int i = 0; i < 100 && plaatje->findChild<QPropertyAnimation *>(); ++i)
        QTest::qWait(50);
    EXPECT_EQ(plaatje->pos(), eind);
    EXPECT_EQ(plaatje->findChild<QPropertyAnimation *>(), nullptr) << "freed when done";
    verlaat(*p2().edtVerbouwing);
    EXPECT_EQ(or2()->GespeeldInkomen(), 1) << "plays once and stays";
    EXPECT_TRUE(p2().lblUitroepteken->IsVisibleField());
    // Back under the limit it clears, and plays again when passed again.
    PageWizardT::type(*p2().edtExtraLeenbedrag, verantwoord);
    verlaat(*p2().edtExtraLeenbedrag);
    EXPECT_FALSE(p2().lblUitroepteken->IsVisibleField());
    PageWizardT::type(*p2().edtExtraLeenbedrag, verantwoord + 1);
    verlaat(*p2().edtExtraLeenbedrag);
    EXPECT_EQ(or2()->GespeeldInkomen(), 2);
}

TEST_F(OrientatiePages, MarketValueLimitAndPremiumError)
{
    open(false);
    t.forward();
    ASSERT_NE(or2(), nullptr);
    PageWizardT::type(*p2().edtMarktwaarde, 300000);
    verlaat(*p2().edtMarktwaarde);
    EXPECT_EQ(p2().lblVerantwoordeHypMarktwaarde->GetCaption(), QStringLiteral("€ 300.000"));
    PageWizardT::type(*p2().edtKoopsom, 350000);
    verlaat(*p2().edtKoopsom);
    EXPECT_EQ(or2()->GespeeldMarktwaarde(), 1);
    // No table and no module: the premium is unknown, the page works on.
    EXPECT_EQ(or2()->OrvPremie(), -1);
    EXPECT_GT(opzet.modulesGevraagd, 0);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(p2().cel[orientatie::kOrvPremie][r]->GetCaption(), QStringLiteral("<fout>"));
    OrientatieResultset *res = opzet.process->Resultaat();
    EXPECT_EQ(res->voorbeelden[0][orientatie::kOrvPremie], -1);
    EXPECT_GT(res->voorbeelden[0][orientatie::kBrutoLast], 0);
    // The scenarios of the client: the total row holds the household's
    // income and the responsible figures.
    EXPECT_EQ(res->scenariosClient[0][0], 48000);
    EXPECT_EQ(res->scenariosClient[orientatie::scOverlijden][0], 0);
    EXPECT_EQ(res->scenariosPartner[0][0], 0) << "no partner";
}

// ---- the process --------------------------------------------------------------------------

namespace {

// A third page standing in for the report page: it only records visits.
class ProefRapportT : public WizardPageControllerT, public OrientatiePaginaT
{
public:
    void SetData(NewDossierDataT *, HuidigeSituatieDataT *,
                 OrientatieResultset *aResultaat) override
    {
        resultaat = aResultaat;
    }
    OrientatieResultset *resultaat = nullptr;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(
            std::make_unique<ViewPlaneT>(new TbaseForm, true, "OR.3"));
    }
};

} // namespace

TEST_F(OrientatiePages, BackFromTheReportRecomputesWithoutClearing)
{
    opzet.rapport = [] { return std::make_unique<ProefRapportT>(); };
    open(false);
    t.forward();
    t.forward();
    auto *rapport = t.page<ProefRapportT>();
    ASSERT_NE(rapport, nullptr);
    OrientatieResultset *r = rapport->resultaat;
    ASSERT_EQ(r, opzet.process->Resultaat());
    const double or1Figuur = r->verantwoord[0][0][1];
    const double or2Figuur = r->voorbeelden[0][orientatie::kBrutoLast];
    r->verantwoord[0][0][1] = -7;
    r->voorbeelden[0][orientatie::kBrutoLast] = -7;
    r->scenariosPartner[0][0] = -7;
    t.back();
    t.back();
    ASSERT_NE(or1(), nullptr);
    t.forward();
    t.forward();
    ASSERT_NE(t.page<ProefRapportT>(), nullptr);
    EXPECT_EQ(r->verantwoord[0][0][1], or1Figuur) << "OR.1 recomputed";
    EXPECT_EQ(r->voorbeelden[0][orientatie::kBrutoLast], or2Figuur) << "OR.2 recomputed";
    EXPECT_EQ(r->scenariosPartner[0][0], -7) << "a figure no page recomputed keeps its value";
}

TEST(OrientatieProcess, TabJumpSkipsAllButTheFirstPage)
{
    const struct
    {
        int index;
        bool springt, framework, overgeslagen;
    } gevallen[] = {{0, true, false, false},  {1, true, false, true},   {2, true, false, true},
                    {0, false, false, false}, {1, false, false, false}, {2, false, false, false},
                    {1, false, true, true}};
    for (const auto &g : gevallen)
        EXPECT_EQ(OrientatieProcessControllerT::PaginaOvergeslagen(g.index, g.springt, g.framework),
                  g.overgeslagen)
            << g.index << g.springt << g.framework;
}

TEST_F(OrientatiePages, JumpingToTheTabLandsOnOR1)
{
    vulHuishouden(t, false);
    t.extraStappen = [this](HuidigeSituatieProcessControllerT &s) { opzet.plaats(s); };
    t.openOnTab(dmOrientatie, tabOrientatie);
    EXPECT_NE(or1(), nullptr);
    ASSERT_NE(opzet.process, nullptr);
    EXPECT_NE(opzet.process->Resultaat(), nullptr) << "created when the first page is entered";
}

} // namespace
