// Page NV.2 bound to a policy of a loan part, outside a wizard, with product
// modules of its own whose covers and capabilities each test sets.

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/mixed/GemVerzRisico.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "tests/products/ProductDbTestSupport.h"
#include "ui/adapters/ControlAdapters.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// What a test module offers.
struct Nv2GedragT
{
    VerzekeringBlackboxT::InfoT info;
    std::vector<BlackBoxRisicoDekkingT> dekkingen;
    std::vector<BlackBoxFondsT> fondsen;
    bool bedragenGelijk = false;
    bool methodenGelijk = false;
    bool percentagesGelijk = false;
};

std::map<QString, Nv2GedragT> &nv2Gedrag()
{
    static std::map<QString, Nv2GedragT> theGedrag;
    return theGedrag;
}

template <int N> class Nv2ProefBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    static VerzekeringModuleInfoT klasseInfo()
    {
        static const struct
        {
            const char *code;
            int vorm;
        } kProducten[] = {{"RSKGV", 1}, {"AASZ", 1},  {"TUUL", 1}, {"DLHSV", 1},
                          {"HTST", 2},  {"WTACT", 1}, {"AASG", 1}, {"FALP", 1}};
        VerzekeringModuleInfoT info;
        info.code = QLatin1String(kProducten[N].code);
        info.naam = QStringLiteral("Proefproduct ") + info.code;
        info.maatschappijId = 320;
        info.vorm = kProducten[N].vorm;
        return info;
    }
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    void Create() override
    {
        VerzekeringBlackboxT::Create();
        const Nv2GedragT &g = gedrag();
        info() = g.info;
        info().infoRisicoDekkingen.clear();
        for (const BlackBoxRisicoDekkingT &d : g.dekkingen)
            info().infoRisicoDekkingen << d.naam;
        for (const BlackBoxFondsT &f : g.fondsen)
            GetFondsController().voegToe(f);
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        for (const BlackBoxRisicoDekkingT &d : gedrag().dekkingen)
            if (d.naam == aNaam)
                return std::make_unique<BlackBoxRisicoDekkingT>(d);
        return nullptr;
    }
    bool DekkingsMethodenGelijk(const QString &) const override { return gedrag().methodenGelijk; }
    bool VerzekerdeBedragenGelijk(const QString &) const override { return gedrag().bedragenGelijk; }
    bool PercentagesGelijk(const QString &) const override { return gedrag().percentagesGelijk; }

private:
    static Nv2GedragT &gedrag() { return nv2Gedrag()[klasseInfo().code]; }
};

BlackboxControllerT &nv2Controller()
{
    static TestProductDbT theDb;
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreer<Nv2ProefBBT<0>>();
        registry.registreer<Nv2ProefBBT<1>>();
        registry.registreer<Nv2ProefBBT<2>>();
        registry.registreer<Nv2ProefBBT<3>>();
        registry.registreer<Nv2ProefBBT<4>>();
        registry.registreer<Nv2ProefBBT<5>>();
        registry.registreer<Nv2ProefBBT<6>>();
        registry.registreer<Nv2ProefBBT<7>>();
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

class Nv2MeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

// Covers: level (an amount), percentage of the fund value (a percentage),
// linear decreasing (an amount and the amount it falls to).
const BlackBoxRisicoDekkingT kNv2Gelijk{true, false, false, 0, 0, 1, QStringLiteral("Gelijkblijvend")};
const BlackBoxRisicoDekkingT kNv2Fondswaarde{false, false, true, 0, 3, 2, QStringLiteral("Percentage fondswaarde")};
const BlackBoxRisicoDekkingT kNv2Lineair{true, true, false, 0, 1, 3, QStringLiteral("Lineair dalend")};
// A premium refund (cover type 4).
const BlackBoxRisicoDekkingT kNv2Restitutie{false, false, false, 0, 4, 4, QStringLiteral("Premierestitutie")};

class GemVerzRisicoPagina : public ::testing::Test
{
protected:
    GemVerzRisicoPagina()
    {
        nv2Gedrag().clear();
        deel.BedragBox1.setValue(150000);
        deel.BedragBox3.setValue(50000);
        algemeen().BurgerlijkeStaat.setValue(1);
        polis.Verzekerden.setValue(2);
    }
    AnalyseAlgemeenDataT &algemeen() { return hs.getAlgemeneGegevens().getAnalyseAlgemeen(); }
    Nv2GedragT &gedrag(const char *aCode, std::vector<BlackBoxRisicoDekkingT> someDekkingen = {kNv2Gelijk})
    {
        Nv2GedragT &g = nv2Gedrag()[QLatin1String(aCode)];
        g.dekkingen = std::move(someDekkingen);
        return g;
    }
    GemVerzRisicoPageControllerT &open(const char *aCode)
    {
        if (!nv2Gedrag().count(QLatin1String(aCode)))
            gedrag(aCode);
        polis.Product.setValue(QLatin1String(aCode));
        page = std::make_unique<GemVerzRisicoPageControllerT>();
        page->SetHost(&host);
        page->SetData(&polis, &deel, &hs, &berekening);
        page->Activate();
        return *page;
    }
    GemVerzRisicoViewT &p() { return page->Plane(); }
    bool valideer()
    {
        host.meldingen.clear();
        return page->Validate();
    }

    PolisControllerOverrideT producten{nv2Controller()};
    Nv2MeldingenT host;
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    LeningdeelDataT deel;
    GemengdeVerzekeringDataT polis;
    std::unique_ptr<GemVerzRisicoPageControllerT> page;
};

// ---- loading --------------------------------------------------------------------------

TEST_F(GemVerzRisicoPagina, AnEmptyAmountTakesTheLoanPartNotTheOtherPersonsWhenAmountsMustBeEqual)
{
    gedrag("RSKGV").bedragenGelijk = true;
    polis.BedragPartner.setValue(50000);
    polis.Product.setValue(QStringLiteral("RSKGV"));
    page = std::make_unique<GemVerzRisicoPageControllerT>();
    page->SetHost(&host);
    page->SetData(&polis, &deel, &hs, &berekening);
    EXPECT_DOUBLE_EQ(p().Client.edtBedrag->GetValue(), 200000);
    EXPECT_DOUBLE_EQ(p().Partner.edtBedrag->GetValue(), 50000) << "only the empty amount takes the loan part";

    // Both filled: the client's amount is copied to the partner.
    polis.BedragClient.setValue(80000);
    page->SetData(&polis, &deel, &hs, &berekening);
    EXPECT_DOUBLE_EQ(p().Client.edtBedrag->GetValue(), 80000);
    EXPECT_DOUBLE_EQ(p().Partner.edtBedrag->GetValue(), 80000);
}

TEST_F(GemVerzRisicoPagina, TheAbnAmroCoverListsFollowTheMaritalStatus)
{
    const QString g = QStringLiteral("Gelijkblijvend, of 110% poliswaarde");
    const QString s = QStringLiteral("Polissplitsing, Gelijkblijvend, of 110% poliswaarde");
    const QString w = QStringLiteral("110% poliswaarde");
    const struct
    {
        const char *product;
        int staat;
        int verzekerden;
        int situatie;
        QStringList client, partner;
    } gevallen[] = {
        {"AASZ", 7, 2, 7, {}, {}},             // "Onveranderd": nothing to choose
        {"AASZ", 1, 2, 7, {g, s}, {g, s}},     // full lists
        {"AASZ", 2, 0, 7, {g}, {g}},           // alone without a partner
        {"AASZ", 0, 2, 7, {g}, {g}},           // community of property
        {"AASG", 1, 2, 7, {g, s, w}, {g, w}},  // both on a target capital: the partner's third goes
        {"AASG", 1, 0, 7, {g, s}, {g, w}},     // one insured: the client's third goes too
        {"AASG", 4, 2, 0, {g, s}, {g, w}},     // a premium: the same
        {"AASG", 2, 0, 7, {g, w}, {g, w}},
    };
    for (const auto &geval : gevallen) {
        algemeen().BurgerlijkeStaat.setValue(geval.staat);
        polis.Verzekerden.setValue(geval.verzekerden);
        polis.UitgangsSituatie.setValue(geval.situatie);
        open(geval.product);
        EXPECT_EQ(p().Client.cmbxDekkingsmethode->GetItems(), geval.client) << geval.product << geval.staat;
        EXPECT_EQ(p().Partner.cmbxDekkingsmethode->GetItems(), geval.partner) << geval.product << geval.staat;
    }
}

TEST_F(GemVerzRisicoPagina, ALifeInBoxOneSubproductFixesBothMethodsAndClearsTheAmounts)
{
    polis.Subproduct.setValue(QStringLiteral("GV_lev1"));
    polis.BedragClient.setValue(100000);
    polis.BedragPartner.setValue(100000);
    open("RSKGV");
    EXPECT_TRUE(page->BedragenVast());
    for (auto *d : {&p().Client, &p().Partner}) {
        EXPECT_EQ(d->cmbxDekkingsmethode->GetText(), QStringLiteral("-"));
        EXPECT_FALSE(d->cmbxDekkingsmethode->GetEnabled());
        EXPECT_DOUBLE_EQ(d->edtBedrag->GetValue(), 0);
        EXPECT_FALSE(d->edtBedrag->GetEnabled());
    }
    EXPECT_TRUE(p().TitleCaption->GetCaption().endsWith(QStringLiteral(" (Leven in box1)")));
}

TEST_F(GemVerzRisicoPagina, ADeathInBoxThreeSubproductTakesTheAmountsOfTheBoxSplit)
{
    polis.Subproduct.setValue(QStringLiteral("GV_ovr3pa"));
    deel.BoxenSplitsingInfo.OVRClient3.setValue(70000);
    deel.BoxenSplitsingInfo.OVRpartner3.setValue(60000);
    open("RSKGV");
    EXPECT_DOUBLE_EQ(p().Client.edtBedrag->GetValue(), 70000);
    EXPECT_DOUBLE_EQ(p().Partner.edtBedrag->GetValue(), 60000);
    EXPECT_TRUE(p().Client.edtBedrag->IsReadOnly());
    EXPECT_FALSE(p().Client.edtBedrag->IsRequired());
}

// ---- the change rules -----------------------------------------------------------------

TEST_F(GemVerzRisicoPagina, AnEmptySmokingBehaviourIsStoredAsNonSmoker)
{
    open("RSKGV");
    for (auto *d : {&p().Client, &p().Partner})
        EXPECT_EQ(d->cmbxRookGedrag->GetValue(), 5);
    EXPECT_FALSE(p().Client.gbBMI->GetVisible()) << "the differentiation groups are not shown";
    page->StoreData(&polis);
    EXPECT_EQ(algemeen().ClientGegevens.RookGedrag.getValue(), 5);
    EXPECT_EQ(algemeen().PartnerGegevens.RookGedrag.getValue(), 5);
}

TEST_F(GemVerzRisicoPagina, ThePremiumWaiverForOneInsuredUnticksTheOther)
{
    gedrag("RSKGV").info.PremievrijstellingKeuze = 1;
    gedrag("RSKGV").info.infoBeroepsKlassen = {QStringLiteral("1"), QStringLiteral("2")};
    open("RSKGV");
    p().Client.chckbxPremievrijstellingAO->SetValue(true);
    page->Changed(p().Client.chckbxPremievrijstellingAO);
    EXPECT_TRUE(p().Client.cmbxBeroepsklasse->GetEnabled());
    p().Partner.chckbxPremievrijstellingAO->SetValue(true);
    page->Changed(p().Partner.chckbxPremievrijstellingAO);
    EXPECT_FALSE(p().Client.chckbxPremievrijstellingAO->GetValue());
    EXPECT_TRUE(p().Partner.chckbxPremievrijstellingAO->GetValue());
    EXPECT_FALSE(p().Client.cmbxBeroepsklasse->GetEnabled());
    EXPECT_TRUE(p().Partner.cmbxBeroepsklasse->GetEnabled());
    // A ticked waiver needs its occupation class.
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Het veld [Beroepsklasse partner] dient ingevuld te worden.")});

    gedrag("RSKGV").info.PremievrijstellingKeuze = 0;
    polis.PremievrijstellingAOPartner.setValue(true);
    open("RSKGV");
    EXPECT_TRUE(p().Partner.chckbxPremievrijstellingAO->GetValue());
    for (auto *d : {&p().Client, &p().Partner}) {
        EXPECT_FALSE(d->chckbxPremievrijstellingAO->GetEnabled());
        EXPECT_FALSE(d->cmbxBeroepsklasse->GetEnabled());
    }
    page->StoreData(&polis);
    EXPECT_FALSE(polis.PremievrijstellingAOPartner.getValue()) << "a waiver that cannot be chosen is not stored";
}

// The Falcon rules of NV.2 fire for a Falcon product ("FALP") and for no
// other ("RSKGV"): the premium waiver cannot be chosen, and with both
// insured a premium refund of the client is the partner's too.
TEST_F(GemVerzRisicoPagina, TheFalconRulesFireForAFalconProductOnly)
{
    const struct
    {
        const char *code;
        bool falcon;
    } gevallen[] = {{"FALP", true}, {"RSKGV", false}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.code);
        gedrag(g.code, {kNv2Gelijk, kNv2Restitutie}).info.PremievrijstellingKeuze = 1;
        polis.Verzekerden.setValue(2);
        open(g.code);
        EXPECT_EQ(p().Client.chckbxPremievrijstellingAO->GetEnabled(), !g.falcon);
        EXPECT_EQ(p().Partner.chckbxPremievrijstellingAO->GetEnabled(), !g.falcon);
        p().Client.cmbxDekkingsmethode->SetText(kNv2Restitutie.naam);
        page->Changed(p().Client.cmbxDekkingsmethode);
        EXPECT_EQ(p().Partner.cmbxDekkingsmethode->GetText() == kNv2Restitutie.naam, g.falcon);
        EXPECT_EQ(p().Partner.cmbxDekkingsmethode->GetEnabled(), !g.falcon);
    }
}

TEST_F(GemVerzRisicoPagina, TheInputsFollowTheChosenCover)
{
    gedrag("RSKGV", {kNv2Gelijk, kNv2Fondswaarde, kNv2Lineair});
    polis.Verzekerden.setValue(0);
    open("RSKGV");
    auto &c = p().Client;
    EXPECT_TRUE(c.edtBedrag->GetEnabled());
    EXPECT_FALSE(c.edtDaaltNaar->GetEnabled());
    EXPECT_FALSE(c.edtPercentage->GetEnabled());
    EXPECT_FALSE(p().Partner.grpDekking->GetVisible()) << "the client alone is insured";
    c.cmbxDekkingsmethode->SetText(kNv2Lineair.naam);
    page->Changed(c.cmbxDekkingsmethode);
    EXPECT_TRUE(c.edtDaaltNaar->GetEnabled());
    EXPECT_TRUE(c.edtDaaltNaar->IsRequired());
    c.edtDaaltNaar->SetValue(50000);
    c.cmbxDekkingsmethode->SetText(kNv2Fondswaarde.naam);
    page->Changed(c.cmbxDekkingsmethode);
    EXPECT_DOUBLE_EQ(c.edtBedrag->GetValue(), 0);
    EXPECT_DOUBLE_EQ(c.edtDaaltNaar->GetValue(), 0);
    EXPECT_TRUE(c.edtPercentage->GetEnabled());
    // A percentage of the fund value stores no amount.
    c.edtPercentage->SetValue(90);
    page->StoreData(&polis);
    EXPECT_EQ(polis.DekkingsmethodeClient.getValue(), kNv2Fondswaarde.naam);
    EXPECT_DOUBLE_EQ(polis.BedragClient.getValue(), 0);
    EXPECT_DOUBLE_EQ(polis.PercentageClient.getValue(), 90);
}

TEST_F(GemVerzRisicoPagina, EqualAmountsAndPercentagesFollowTheOtherPerson)
{
    Nv2GedragT &g = gedrag("RSKGV", {kNv2Gelijk, kNv2Fondswaarde});
    g.bedragenGelijk = true;
    g.percentagesGelijk = true;
    open("RSKGV");
    p().Client.edtBedrag->SetValue(123000);
    page->Changed(p().Client.edtBedrag);
    EXPECT_DOUBLE_EQ(p().Partner.edtBedrag->GetValue(), 123000);
    p().Partner.edtPercentage->SetValue(40);
    page->Changed(p().Partner.edtPercentage);
    EXPECT_DOUBLE_EQ(p().Client.edtPercentage->GetValue(), 40);
    p().Client.edtBedrag->Clear();
    page->Changed(p().Client.edtBedrag);
    EXPECT_TRUE(p().Partner.edtBedrag->IsEmpty());
}

// ---- the checks --------------------------------------------------------------------------

TEST_F(GemVerzRisicoPagina, FlexxPercentagesAreWholeTensUpToEighty)
{
    polis.Verzekerden.setValue(0);
    gedrag("TUUL", {kNv2Fondswaarde});
    const struct
    {
        double percentage;
        bool goed;
    } gevallen[] = {{35, false}, {40, true}, {40.5, false}, {80, true}, {90, false}};
    for (const auto &g : gevallen) {
        open("TUUL");
        p().Client.edtPercentage->SetValue(g.percentage);
        EXPECT_EQ(valideer(), g.goed) << g.percentage;
        if (!g.goed) {
            EXPECT_TRUE(host.meldingen.value(0).startsWith(
                QStringLiteral("Het percentage bij de cliënt moet één van de volgende waardes bevatten: "
                               "10,20,30,40,50,60,70 of 80.\r90% en 110% kunnen ook")))
                << g.percentage;
        }
    }
}

TEST_F(GemVerzRisicoPagina, TheDlhsvRangesOfOneInsured)
{
    const BlackBoxRisicoDekkingT laag{false, false, true, 0, 3, 1, QStringLiteral("0% t/m 90%")};
    const BlackBoxRisicoDekkingT hoog{false, false, true, 0, 3, 2, QStringLiteral("110% t/m 200%")};
    gedrag("DLHSV", {laag, hoog});
    const struct
    {
        int verzekerden;
        const BlackBoxRisicoDekkingT *methode;
        double percentage;
        const char *melding; // none: passes
    } gevallen[] = {
        {1, &hoog, 105, "Het percentage bij de partner moet tussen 110% t/m 200% liggen"},
        {1, &hoog, 150, nullptr},
        {1, &laag, 90.9, nullptr},
        {0, &laag, 91, "Het percentage bij de cliënt moet tussen 0% t/m 90% liggen"},
        {0, &hoog, 201, "Het percentage bij de cliënt moet tussen 110% t/m 200% liggen"},
    };
    for (const auto &g : gevallen) {
        polis.Verzekerden.setValue(g.verzekerden);
        open("DLHSV");
        auto &d = g.verzekerden == 1 ? p().Partner : p().Client;
        d.cmbxDekkingsmethode->SetText(g.methode->naam);
        page->Changed(d.cmbxDekkingsmethode);
        d.edtPercentage->SetValue(g.percentage);
        EXPECT_EQ(valideer(), g.melding == nullptr) << g.percentage;
        EXPECT_EQ(host.meldingen.value(0), g.melding ? QString::fromUtf8(g.melding) : QString()) << g.percentage;
    }
}

TEST_F(GemVerzRisicoPagina, TheSavingsPartOfTheCoverOfAHypotrustSavingsProduct)
{
    BlackBoxFondsT spaar;
    spaar.GUID = QStringLiteral("S1");
    spaar.IsSpaarFonds = true;
    BlackBoxFondsT aandelen;
    aandelen.GUID = QStringLiteral("A1");
    gedrag("HTST").fondsen = {aandelen, spaar};
    polis.Fondskeuze.addNew();
    polis.Fondskeuze.addNew();
    FondsDataT &keuze1 = polis.Fondskeuze.getItems(0);
    keuze1.FondsId.setValue(QStringLiteral("A1"));
    keuze1.Verdeling.setValue(40);
    FondsDataT &keuze2 = polis.Fondskeuze.getItems(1);
    keuze2.FondsId.setValue(QStringLiteral("S1"));
    keuze2.Verdeling.setValue(60);
    open("HTST");
    EXPECT_DOUBLE_EQ(page->getSpaarfondsPercentage(), 60);
    ASSERT_TRUE(p().Client.edtSpaarRisicoBedrag->GetVisible());
    ASSERT_TRUE(p().Partner.edtSpaarRisicoBedrag->GetVisible());
    EXPECT_TRUE(p().Client.btnSpaarToekomstHelp->GetVisible());
    const QString leeg = QStringLiteral("Het risicodeel dat betrekking heeft op het spaardeel moet ingevuld zijn "
                                        "(gezamenlijk minimaal 50% van het spaardoelkapitaal).");
    const QString teGroot = QStringLiteral("Het risicodeel dat betrekking heeft op het spaardeel kan niet groter zijn "
                                           "dan het totaal aan risicodekking.");
    const struct
    {
        double client, partner;
        QStringList meldingen;
    } gevallen[] = {
        {0, 0, {leeg, leeg}},
        {250000, 250000, {teGroot, teGroot}},
        {100000, 100000, {}},
        {100000, 90000,
         {QStringLiteral("De risicodelen die betrekking heeft op het spaardeel moeten voor beiden exact gelijk zijn.")}},
    };
    for (const auto &g : gevallen) {
        p().Client.edtSpaarRisicoBedrag->SetValue(g.client);
        p().Partner.edtSpaarRisicoBedrag->SetValue(g.partner);
        EXPECT_EQ(valideer(), g.meldingen.isEmpty()) << g.client;
        EXPECT_EQ(host.meldingen, g.meldingen) << g.client;
    }
    page->StoreData(&polis);
    EXPECT_DOUBLE_EQ(polis.SpaarRisicoBedrag.getValue(), 90000);

    // Without a savings share the fields stay hidden.
    keuze2.Verdeling.setValue(0);
    open("HTST");
    EXPECT_FALSE(p().Client.edtSpaarRisicoBedrag->GetVisible());
}

TEST_F(GemVerzRisicoPagina, SeveralFailingRulesShowEachMessage)
{
    deel.Arrangement.setValue(QStringLiteral("ABNBMG"));
    gedrag("RSKGV", {kNv2Fondswaarde});
    open("RSKGV");
    p().Client.edtPercentage->SetValue(95);
    p().Partner.edtPercentage->SetValue(100);
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.meldingen,
              (QStringList{QStringLiteral("Het percentage bij de cliënt moet liggen tussen 0 en 90 procent of moet 110% zijn."),
                           QStringLiteral("Het percentage bij de partner moet liggen tussen 0 en 90 procent of moet 110% "
                                          "zijn.")}));
    p().Client.edtPercentage->SetValue(110);
    p().Partner.edtPercentage->SetValue(90);
    EXPECT_TRUE(valideer());
}

TEST_F(GemVerzRisicoPagina, AnEnabledAmountMustBeFilled)
{
    polis.Verzekerden.setValue(0);
    open("RSKGV");
    p().Client.edtBedrag->Clear();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Het veld [Bedrag cliënt] dient ingevuld te worden.")});
}

// ---- year substitution (stored; the product module is given it) ----------------------------

TEST_F(GemVerzRisicoPagina, TheYearSubstitutionIsLoadedAndStored)
{
    open("WTACT");
    ASSERT_TRUE(p().Client.chckbxJaarSubstitutie->GetVisible());
    ASSERT_TRUE(p().Partner.chckbxJaarSubstitutie->GetEnabled());
    p().Client.chckbxJaarSubstitutie->SetValue(true);
    page->StoreData(&polis);
    EXPECT_TRUE(polis.jaarSubstitutieClient.getValue());
    EXPECT_FALSE(polis.jaarSubstitutiePartner.getValue());

    polis.jaarSubstitutieClient.setValue(false);
    polis.jaarSubstitutiePartner.setValue(true);
    open("WTACT");
    EXPECT_FALSE(p().Client.chckbxJaarSubstitutie->GetValue());
    EXPECT_TRUE(p().Partner.chckbxJaarSubstitutie->GetValue());

    open("RSKGV");
    EXPECT_FALSE(p().Client.chckbxJaarSubstitutie->GetVisible()) << "only the products that know it show it";
}

TEST_F(GemVerzRisicoPagina, WithoutAModuleTheReasonIsShownAndNothingIsStored)
{
    polis.BedragClient.setValue(1234);
    polis.Product.setValue(QStringLiteral("ONBEKEND"));
    page = std::make_unique<GemVerzRisicoPageControllerT>();
    page->SetHost(&host);
    page->SetData(&polis, &deel, &hs, &berekening);
    page->Activate();
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_FALSE(host.meldingen.value(0).isEmpty());
    EXPECT_EQ(p().Client.cmbxDekkingsmethode->GetItemCount(), 0);
    page->StoreData(&polis);
    EXPECT_DOUBLE_EQ(polis.BedragClient.getValue(), 1234);
}

} // namespace
