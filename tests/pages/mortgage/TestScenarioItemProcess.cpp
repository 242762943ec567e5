// The calculation's step "Hypotheek": the skip table over kinds and flags,
// the obligation totals the situation pages read, the caption and the
// marked lenders, and the walk in the advice wizard with stand-in pages in
// the slots other subsystems fill.

#include "pages/mortgage/ScenarioItemProcess.h"
#include "pages/mortgage/ScenarioSelectiePage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "ui/adapters/AdapterWidgets.h"

namespace {

using namespace page_test;

// --- the skip table ---------------------------------------------------------------

struct SkipGevalT
{
    const char *naam;
    ScenarioSkipInvoerT invoer;
    // The slots shown, in order.
    std::vector<int> getoond;
};

ScenarioSkipInvoerT soort(int aSoort)
{
    ScenarioSkipInvoerT i;
    i.soort = aSoort;
    return i;
}

template <class F> ScenarioSkipInvoerT met(int aSoort, F aZet)
{
    ScenarioSkipInvoerT i = soort(aSoort);
    aZet(i);
    return i;
}

const SkipGevalT kSkipGevallen[] = {
    {"BestaandeBouwZonderVlaggen", soort(1), {1, 2, 10, 12, 19}},
    {"Nieuwbouw", soort(0), {1, 2, 10, 11, 19}},
    {"TweedeHypotheek", soort(2), {1, 2, 10, 13, 19}},
    {"EersteHypotheekOnbelast", soort(9), {1, 2, 10, 13, 19}},
    {"Verhogen", soort(3), {1, 2, 10, 14, 19}},
    {"Oversluiten", soort(4), {1, 2, 10, 15, 19}},
    {"Omzetten", soort(7), {1, 2, 10, 16, 19}},
    {"Uitponden", soort(5), {1, 2, 10, 19}},
    {"LosScenario", soort(6), {1, 2, 10, 19}},
    {"Orientatie", soort(8), {1, 2, 10, 19}},
    {"LosProduct", soort(10), {1, 2, 10, 19}},
    {"VerbouwingToontDeVerbouwingspagina",
     met(1, [](auto &i) { i.verbouwing = true; }),
     {1, 2, 10, 12, 17, 19}},
    {"EigenGeldBijAankoop", met(0, [](auto &i) { i.eigenGeld = true; }), {1, 2, 10, 11, 17, 19}},
    {"EigenGeldTeltNietBijVerhogen",
     met(3, [](auto &i) { i.eigenGeld = true; }),
     {1, 2, 10, 14, 19}},
    {"BijzondereFiscaleSituatie",
     met(5, [](auto &i) { i.bijzondereFiscaleSituatie = true; }),
     {1, 2, 10, 17, 19}},
    {"ZachteCriteria",
     met(1, [](auto &i) { i.extraSelectieCriteria = true; }),
     {1, 2, 10, 12, 18, 19}},
    {"ZachteCriteriaNietBijNonConforming",
     met(1,
         [](auto &i) {
             i.extraSelectieCriteria = true;
             i.nonConforming = true;
         }),
     {1, 2, 10, 12, 19}},
    {"ZachteCriteriaNietBijOmzetten",
     met(7, [](auto &i) { i.extraSelectieCriteria = true; }),
     {1, 2, 10, 16, 19}},
    {"MeeverhuizenBijAankoop",
     met(1, [](auto &i) { i.meeverhuizen = true; }),
     {1, 2, 5, 10, 12, 19}},
    {"MeeverhuizenNietBijTweedeHypotheek",
     met(2, [](auto &i) { i.meeverhuizen = true; }),
     {1, 2, 10, 13, 19}},
    {"Starterslening", met(1, [](auto &i) { i.starterslening = true; }), {1, 2, 9, 10, 12, 19}},
    {"BeleggingsProfiel",
     met(1, [](auto &i) { i.extraLenenVoorBeleggen = true; }),
     {1, 2, 3, 10, 12, 19}},
    {"SnsExtraInkomen", met(1, [](auto &i) { i.snsExtraInkomen = true; }), {1, 2, 4, 10, 12, 19}},
    {"KoopsomPolisEen",
     met(1,
         [](auto &i) {
             i.aovKoopsom = true;
             i.aovPolis1 = true;
         }),
     {1, 2, 6, 7, 10, 12, 19}},
    {"KoopsomZonderVinkje",
     met(1,
         [](auto &i) {
             i.aovPolis1 = true;
             i.aovPolis2 = true;
         }),
     {1, 2, 10, 12, 19}},
    // Current-situation mode keeps the SNS page, the fee and the investor
    // profile, also with every other flag on.
    {"HuidigeSituatie",
     met(1,
         [](auto &i) {
             i.huidigeSituatieModus = true;
             i.snsExtraInkomen = true;
             i.extraLenenVoorBeleggen = true;
             i.aovKoopsom = true;
             i.aovPolis1 = true;
             i.aovPolis2 = true;
             i.starterslening = true;
             i.bijzondereFiscaleSituatie = true;
         }),
     {3, 4, 10}},
    {"HuidigeSituatieZonderVlaggen", met(1, [](auto &i) { i.huidigeSituatieModus = true; }), {10}},
    {"SpringtNaarTab",
     met(1,
         [](auto &i) {
             i.springtNaarTab = true;
             i.extraLenenVoorBeleggen = true;
             i.snsExtraInkomen = true;
         }),
     {1}},
};

class ScenarioSkipTabel : public ::testing::TestWithParam<SkipGevalT>
{
};

TEST_P(ScenarioSkipTabel, ShowsTheSlotsOfTheKindAndFlags)
{
    std::vector<int> getoond;
    for (int slot = 1; slot <= kScenarioSlots; ++slot)
        if (!ScenarioSlotOvergeslagen(slot, GetParam().invoer))
            getoond.push_back(slot);
    EXPECT_EQ(getoond, GetParam().getoond);
}

INSTANTIATE_TEST_SUITE_P(ScenarioItemProcess, ScenarioSkipTabel, ::testing::ValuesIn(kSkipGevallen),
                         [](const ::testing::TestParamInfo<SkipGevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

// --- stand-ins for the pages of other subsystems ------------------------------------

struct BezoekT
{
    int slot;
    bool situatieBetreden;
};

class NepKindT : public WizardPageControllerT, public ScenarioKindT
{
public:
    NepKindT(int aSlot, std::vector<BezoekT> &aLog) : fSlot(aSlot), fLog(aLog) {}
    void BindScenario(const ScenarioKindDataT &aData) override
    {
        fLog.push_back({fSlot, aData.situatieBetreden});
        ASSERT_TRUE(aData.berekening);
        ASSERT_TRUE(aData.proces);
    }
    void VerlaatScenario(const ScenarioKindDataT &aData) override
    {
        ++verlaten;
        laatstTerug = aData.terug;
    }
    int Slot() const { return fSlot; }
    int verlaten = 0;
    bool laatstTerug = false;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(
            std::make_unique<ViewPlaneT>(new TbaseForm, true, QStringLiteral("S%1").arg(fSlot)));
    }

private:
    int fSlot;
    std::vector<BezoekT> &fLog;
};

// A page on the tab after the step, so the step can be entered going back.
class VolgendeStapT : public WizardPageControllerT
{
protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        return std::make_unique<WizardPageViewT>(
            std::make_unique<ViewPlaneT>(new TbaseForm, true, "C.0"));
    }
};

class ScenarioItemProcess : public ::testing::Test
{
protected:
    ScenarioItemProcess()
    {
        OnderpandItemDataT &hoofd =
            t.hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Museumstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("1"));
        hoofd.Plaats.setValue(QStringLiteral("Amsterdam"));
        hoofd.VVW.setValue(450000);
        berekening().Omschrijving.setValue(QStringLiteral("Aankoop"));
        berekening().Ingangsdatum.setValue(Today() + 60);
        t.hs().HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
    }

    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    HuidigeSituatieFieldT &situatie() { return t.dossier().HuidigeSituatie; }
    AnalyseInkomenDataT &inkomen() { return situatie().getInkomenGegevens().getAnalyseInkomen(); }

    ScenarioKinderenT nepKinderen()
    {
        ScenarioKinderenT kinderen;
        for (int slot = slotBeleggingProfiel; slot <= kScenarioSlots; ++slot)
            kinderen.zetPagina(ScenarioSlotT(slot),
                               [this, slot] { return std::make_unique<NepKindT>(slot, log); });
        return kinderen;
    }
    void plaatsStap(bool aMetVolgende = false)
    {
        t.extraStappen = [this, aMetVolgende](HuidigeSituatieProcessControllerT &aSituatie) {
            auto proces = std::make_unique<ScenarioItemProcessControllerT>(nepKinderen());
            process = proces.get();
            aSituatie.AddTab(tabHypotheek, std::move(proces));
            if (aMetVolgende)
                aSituatie.AddTab(tabConstructie, std::make_unique<VolgendeStapT>());
        };
    }
    // The slot the wizard shows; 0 outside the step.
    int getoond()
    {
        if (t.page<OnderpandKeuzePageControllerT>())
            return slotOnderpandKeuze;
        if (t.page<ScenarioSelectiePageControllerT>())
            return slotScenarioSelectie;
        if (auto *kind = t.page<NepKindT>())
            return kind->Slot();
        return 0;
    }
    // The dossier's own property on the collateral choice: an existing home.
    void kiesOnderpand()
    {
        auto *keuze = t.page<OnderpandKeuzePageControllerT>();
        ASSERT_TRUE(keuze);
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Museumstraat"))) {
                keuze->KiesOnderpand(i);
                return;
            }
        FAIL() << items.join('|').toStdString();
    }
    std::vector<int> doorloop()
    {
        std::vector<int> weg{getoond()};
        for (int i = 0; i < 25; ++i) {
            WizardPageControllerT *voor = t.wizard->CurrentPage();
            t.forward();
            if (t.wizard->CurrentPage() == voor || getoond() == 0)
                break;
            weg.push_back(getoond());
        }
        return weg;
    }
    VerplichtingBKRDataT &bkr(int aContractant, double aSaldo, int aBox, double aTot = 0)
    {
        VerplichtingBKRDataT &v = inkomen().Verplichtingen.addNew();
        v.Contractant.setValue(aContractant);
        v.UitstaandSaldo.setValue(aSaldo);
        v.Aflossen.setValue(2);
        v.Box1Box3.setValue(aBox);
        v.AflossenTot.setValue(aTot);
        return v;
    }

    PageWizardT t;
    std::vector<BezoekT> log;
    ScenarioItemProcessControllerT *process = nullptr;
};

TEST_F(ScenarioItemProcess, TheSkipInputReadsTheKindsOwnAmounts)
{
    HypotheekBerekeningItemDataT &b = berekening();
    b.SoortScenario.setValue(2);
    b.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(5000.0);
    EXPECT_FALSE(ScenarioSkipInvoer(b, &situatie(), false).verbouwing) << "another kind's amount";
    b.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.setValue(5000.0);
    EXPECT_TRUE(ScenarioSkipInvoer(b, &situatie(), false).verbouwing);

    b.SoortScenario.setValue(1);
    b.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(-10.0);
    EXPECT_TRUE(ScenarioSkipInvoer(b, &situatie(), false).eigenGeld)
        << "not 0 counts, also below it";

    b.WoonAOVKoopsomPolis2.getObject().Product.setValue(3);
    const ScenarioSkipInvoerT i = ScenarioSkipInvoer(b, &situatie(), true);
    EXPECT_FALSE(i.aovPolis1);
    EXPECT_TRUE(i.aovPolis2);
    EXPECT_TRUE(i.springtNaarTab);
    EXPECT_FALSE(i.huidigeSituatieModus);
}

TEST_F(ScenarioItemProcess, BoxOneObligationsOfBothAreSplitHalfToEven)
{
    inkomen().SpecInkomenClient.VerplichtingenOverig.setValue(true);
    bkr(2, 1001, 2);
    bkr(0, 300, 2);
    bkr(1, 200, 2);
    bkr(0, 999, 1).Aflossen.setValue(1); // paid off before passing: not counted
    ScenarioItemProcessControllerT proces(nepKinderen());
    proces.SetData(&berekening(), &situatie());
    EXPECT_TRUE(proces.heeftBox1Verplichtingen());
    EXPECT_EQ(proces.Box1VerplichtingClient(), 800);  // 500 + 300
    EXPECT_EQ(proces.Box1VerplichtingPartner(), 701); // 501 + 200
    EXPECT_FALSE(proces.heeftInTeLossen());

    // The switch of the client's income specification decides.
    inkomen().SpecInkomenClient.VerplichtingenOverig.setValue(false);
    proces.SetData(&berekening(), &situatie());
    EXPECT_FALSE(proces.heeftBox1Verplichtingen());
    EXPECT_EQ(proces.Box1VerplichtingClient(), 0);
}

TEST_F(ScenarioItemProcess, ObligationsOutsideBoxOneCountWhatIsLeftAfterAflossenTot)
{
    inkomen().SpecInkomenClient.VerplichtingenOverig.setValue(true);
    const struct
    {
        double tot;
        double verwacht;
    } gevallen[] = {{3000, 2000}, {6000, 5000}, {0, 5000}, {5000, 5000}};
    for (const auto &g : gevallen) {
        inkomen().Verplichtingen.clear();
        bkr(0, 5000, 1, g.tot);
        ScenarioItemProcessControllerT proces(nepKinderen());
        proces.SetData(&berekening(), &situatie());
        EXPECT_TRUE(proces.heeftInTeLossen());
        EXPECT_EQ(proces.InTeLossenBedrag(), g.verwacht) << g.tot;
    }
}

TEST_F(ScenarioItemProcess, ConsumerCreditsRefinancedIntoTheMortgageAddUpWhatIsOwedOnThem)
{
    // Each credit with its monthly charge and what is owed on it: the
    // mortgage pays off the debt, never a month's charge.
    const struct
    {
        VerplichtingFieldT &krediet;
        DataBooleanFieldT &schakelaar;
        double maandbedrag;
        double schuld;
    } kredieten[] = {
        {inkomen().BijAfVersClient.getObject().ConsumptiefKrediet1, inkomen().SpecInkomenClient.VerplichtingDK, 80,
         4000},
        {inkomen().BijAfVersClient.getObject().ConsumptiefKrediet2, inkomen().SpecInkomenClient.VerplichtingPL, 310,
         14500},
        {inkomen().BijAfVersPartner.getObject().ConsumptiefKrediet2, inkomen().SpecInkomenPartner.VerplichtingPL, 45,
         1200},
    };
    for (const auto &k : kredieten) {
        k.krediet.Bedrag.setValue(k.maandbedrag);
        k.krediet.Opgenomen.setValue(k.schuld);
        k.schakelaar.setValue(true);
    }
    situatie().getAlgemeneGegevens().getAnalyseAlgemeen().PartnerAanwezig.setValue(true);
    berekening().AflVerplClient1.setValue(2);
    berekening().AflVerplClient2.setValue(1); // paid before passing
    berekening().AflVerplPartner2.setValue(2);
    ScenarioItemProcessControllerT proces(nepKinderen());
    proces.SetData(&berekening(), &situatie());
    ASSERT_TRUE(situatie().heeftPartner());
    EXPECT_TRUE(proces.heeftInTeLossen());
    EXPECT_EQ(proces.InTeLossenBedrag(), 5200);

    // The personal loan refinanced too; then the partner's switched off:
    // a choice left standing for a credit the household no longer has
    // pays nothing.
    berekening().AflVerplClient2.setValue(2);
    proces.SetData(&berekening(), &situatie());
    EXPECT_EQ(proces.InTeLossenBedrag(), 19700);
    inkomen().SpecInkomenPartner.VerplichtingPL.setValue(false);
    proces.SetData(&berekening(), &situatie());
    EXPECT_EQ(proces.InTeLossenBedrag(), 18500);
    // A copy of the calculation is kept.
    EXPECT_EQ(proces.BerekeningKopie().AflVerplPartner2.getValue(), 2);
    EXPECT_NE(&proces.BerekeningKopie(), &berekening());
}

TEST_F(ScenarioItemProcess, TheCaptionNamesTheCalculation)
{
    ScenarioItemProcessControllerT proces(nepKinderen());
    EXPECT_EQ(proces.GetCaption(), QString());
    berekening().Omschrijving.setNull();
    proces.SetData(&berekening(), &situatie());
    EXPECT_EQ(proces.GetCaption(), QStringLiteral("Nieuwe hypotheekberekening"));
    berekening().Omschrijving.setValue(QStringLiteral("Aankoop Delft"));
    EXPECT_EQ(proces.GetCaption(), QStringLiteral("Hypotheekberekening \"Aankoop Delft\""));
    proces.ClearData();
    EXPECT_EQ(proces.GetCaption(), QString());
}

// The window's title names the calculation once: the dossier's title that
// carries it in brackets loses them, another name in brackets stays.
TEST_F(ScenarioItemProcess, TheWindowTitleNamesTheCalculationOnce)
{
    ScenarioItemProcessControllerT proces(nepKinderen());
    berekening().Omschrijving.setValue(QStringLiteral("Aankoop Biltstraat"));
    proces.SetData(&berekening(), &situatie());
    const struct
    {
        const char *voor;
        const char *na;
    } kGevallen[] = {
        {"Tarvo - Dossier van R.A. Dijkhuis en S. Kok (Aankoop Biltstraat) [Financieel advies: hypotheekberekening]",
         "Tarvo - Dossier van R.A. Dijkhuis en S. Kok [Financieel advies: hypotheekberekening] - Hypotheekberekening "
         "\"Aankoop Biltstraat\""},
        {"Tarvo - Dossier van J. Jansen (Oversluiten 2025)",
         "Tarvo - Dossier van J. Jansen (Oversluiten 2025) - Hypotheekberekening \"Aankoop Biltstraat\""},
    };
    for (const auto &g : kGevallen) {
        QString titel = QString::fromUtf8(g.voor);
        proces.AppendCaption(titel);
        EXPECT_EQ(titel, QString::fromUtf8(g.na));
        EXPECT_EQ(titel.count(QStringLiteral("Aankoop Biltstraat")), 1);
        EXPECT_FALSE(titel.contains(QStringLiteral("  ")));
    }
}

TEST(ScenarioItemProcessLenders, MarkedLendersAreComparedExactly)
{
    EXPECT_TRUE(
        ScenarioItemProcessControllerT::isGemarkeerdeMaatschappij(QStringLiteral("ABN"), false));
    EXPECT_TRUE(ScenarioItemProcessControllerT::isGemarkeerdeMaatschappij(
        QStringLiteral("WLZARGORV"), false));
    EXPECT_FALSE(
        ScenarioItemProcessControllerT::isGemarkeerdeMaatschappij(QStringLiteral("abn"), false));
    EXPECT_FALSE(
        ScenarioItemProcessControllerT::isGemarkeerdeMaatschappij(QStringLiteral("ABN "), false));
    EXPECT_FALSE(ScenarioItemProcessControllerT::isGemarkeerdeMaatschappij(
        QStringLiteral("INGVPH2"), false));
    EXPECT_TRUE(
        ScenarioItemProcessControllerT::isGemarkeerdeMaatschappij(QStringLiteral("INGVPH2"), true));
}

// The arrangements whose product features the maximum page offers.
TEST(ScenarioItemProcessLenders, TheArrangementsWithProductFeatures)
{
    const char *const metKenmerken[] = {
        "ABN",  "ABNB",   "ABNWZ", "ABNBZ", "SNSB",   "SNSRB",  "PBV",    "UCB2",         "ZLRC", "ING",
        "LEEFM", "WOONFT", "WOONMT", "FOASRB", "MYE",   "ZLBV",   "WUH",    "WUBM",         "IN",   "INV",
        "INWV", "WOONMB", "MTV",   "SNSP",  "AEG",    "AEGCMB", "HW",     "WLS",          "FOASR", "DAKSDH",
        "DAKSDHARGORV", "FFSL", "FFSLARGORV", "ARSL", "ARSLORV", "WLZ", "WLZARGORV"};
    EXPECT_EQ(std::size(metKenmerken), 37u);
    for (const char *code : metKenmerken) {
        EXPECT_TRUE(ScenarioItemProcessControllerT::HeeftProductKenmerken(QLatin1String(code), false)) << code;
        EXPECT_TRUE(ScenarioItemProcessControllerT::HeeftProductKenmerken(QLatin1String(code), true)) << code;
    }
    EXPECT_FALSE(ScenarioItemProcessControllerT::HeeftProductKenmerken(QStringLiteral("INGVPH2"), false));
    EXPECT_TRUE(ScenarioItemProcessControllerT::HeeftProductKenmerken(QStringLiteral("INGVPH2"), true));
    for (const char *code : {"KL", "OB", "BLG", "abn", "ARSLORV ", ""})
        EXPECT_FALSE(ScenarioItemProcessControllerT::HeeftProductKenmerken(QLatin1String(code), true)) << code;
}

TEST_F(ScenarioItemProcess, AnEmptySlotIsPassedOver)
{
    ScenarioKinderenT alleenFee;
    alleenFee.zetPagina(slotAdviesVergoeding,
                        [this] { return std::make_unique<NepKindT>(10, log); });
    ScenarioItemProcessControllerT proces(alleenFee);
    EXPECT_EQ(proces.ChildCount(), 3);
    EXPECT_TRUE(proces.Slot(slotOnderpandKeuze));
    EXPECT_TRUE(proces.Slot(slotAdviesVergoeding));
    EXPECT_FALSE(proces.Slot(slotMaximaal));
    EXPECT_EQ(proces.SlotVan(*proces.Slot(slotAdviesVergoeding)), slotAdviesVergoeding);
}

// Kind 1 in the running wizard: collateral choice, H.1, advice fee, H.2
// and the maximum page, each bound when entered; the maximum page learns
// that a situation page was entered. H.1 always ticks the special tax
// situation and, unless the adviser's setting skips them, the extra
// selection criteria, so the renovation and soft-criteria pages follow H.2.
TEST_F(ScenarioItemProcess, AnExistingHomeWalksItsPagesInOrder)
{
    plaatsStap();
    t.openAndEnter(dmHypotheekberekening);
    ASSERT_EQ(t.wizard->View()->GetSelectedTab(), tabHypotheek);
    ASSERT_EQ(getoond(), slotOnderpandKeuze);
    kiesOnderpand();
    const std::vector<int> weg = doorloop();
    EXPECT_EQ(weg, (std::vector<int>{1, 2, 10, 12, 17, 18, 19})) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(berekening().SoortScenario.getValue(), 1) << "the collateral choice decided the kind";
    EXPECT_TRUE(berekening().BijzondereFiscaleSituatie.getValue());
    EXPECT_TRUE(berekening().ExtraSelectieCriteriaToepassen.getValue());
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log.back().slot, 19);
    EXPECT_TRUE(log.back().situatieBetreden);
    EXPECT_FALSE(process->situatieBetreden()) << "handed to the maximum page, then cleared";
    EXPECT_TRUE(t.wizard->MaximaalVerouderd());
    EXPECT_EQ(berekening().AankoopBestaandeBouw.getBestaandeBouw().WoonAOVKoopsom.getValue(), 0.0);
}

// A non-conforming household has no soft criteria; going back from the
// maximum page passes the same pages.
TEST_F(ScenarioItemProcess, GoingBackPassesTheSamePages)
{
    t.hs().AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.setValue(true);
    plaatsStap();
    t.openAndEnter(dmHypotheekberekening);
    kiesOnderpand();
    std::vector<int> heen{getoond()};
    for (int i = 0; i < 10 && getoond() != slotMaximaal; ++i) {
        t.forward();
        heen.push_back(getoond());
    }
    EXPECT_EQ(heen, (std::vector<int>{1, 2, 10, 12, 17, 19})) << t.dialogs.texts().join('|').toStdString();
    std::vector<int> terug{getoond()};
    for (int i = 0; i < 10 && getoond() != slotOnderpandKeuze; ++i) {
        t.back();
        terug.push_back(getoond());
    }
    EXPECT_EQ(terug, (std::vector<int>{19, 17, 12, 10, 2, 1}));
    // The maximum page learnt that it was left going back.
    const auto *maximaal = dynamic_cast<const NepKindT *>(process->Slot(slotMaximaal)->page());
    ASSERT_NE(maximaal, nullptr);
    EXPECT_EQ(maximaal->verlaten, 1);
    EXPECT_TRUE(maximaal->laatstTerug);
}

TEST_F(ScenarioItemProcess, AJumpToTheTabStopsAtTheCollateralChoice)
{
    plaatsStap(true);
    t.openAndEnter(dmHypotheekberekening);
    kiesOnderpand();
    doorloop();
    ASSERT_EQ(t.wizard->View()->GetSelectedTab(), tabConstructie);
    const auto *maximaal = dynamic_cast<const NepKindT *>(process->Slot(slotMaximaal)->page());
    ASSERT_NE(maximaal, nullptr);
    EXPECT_EQ(maximaal->verlaten, 1);
    EXPECT_FALSE(maximaal->laatstTerug) << "left going forward";
    ASSERT_TRUE(t.wizard->CanChangeTab());
    t.wizard->SelectTabPage(tabHypotheek);
    t.run();
    EXPECT_EQ(getoond(), slotOnderpandKeuze) << "entered going back, yet at the collateral choice";
}

TEST_F(ScenarioItemProcess, LeavingTheSelectionPageWorksTheTotalsOutAgain)
{
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    inkomen().BijAfVersClient.getObject().ConsumptiefKrediet1.Bedrag.setValue(60.0);
    inkomen().BijAfVersClient.getObject().ConsumptiefKrediet1.Opgenomen.setValue(3000.0);
    plaatsStap();
    t.openAndEnter(dmHypotheekberekening);
    kiesOnderpand();
    t.forward();
    auto *selectie = t.page<ScenarioSelectiePageControllerT>();
    ASSERT_TRUE(selectie);
    EXPECT_EQ(process->InTeLossenBedrag(), 0);
    selectie->Plane().clntCmbxVerpl1->SetValue(2);
    t.forward();
    EXPECT_EQ(getoond(), slotAdviesVergoeding) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(berekening().AflVerplClient1.getValue(), 2);
    EXPECT_EQ(process->InTeLossenBedrag(), 3000);
    EXPECT_TRUE(process->heeftInTeLossen());
}

} // namespace
