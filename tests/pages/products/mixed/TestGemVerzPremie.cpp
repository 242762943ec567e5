// Page NV.3 bound to a policy of a loan part, outside a wizard, with
// product modules of its own whose results each test sets.

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "insurers/deltalloyd/DeltaLloydItm.h"
#include "insurers/falcon/FalconBase.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"
#include "pages/products/mixed/GemVerzPremie.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "tests/products/ProductDbTestSupport.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// What a test module offers and answers.
struct PremieGedragT
{
    VerzekeringBlackboxT::InfoT info;
    std::vector<BlackBoxFondsT> fondsen;
    int fout = 0;
    QString foutTekst;
    double premie = 0;
    double kapitaal = 0;
    // The premium deposit the module answers, with its high part.
    VerzekeringBlackboxT::UitvoerT depot;
    int berekend = 0;
    int depotBerekend = 0;
    // The inputs of the last calculation.
    VerzekeringBlackboxT::InvoerT invoer;
};

std::map<QString, PremieGedragT> &premieGedrag()
{
    static std::map<QString, PremieGedragT> theGedrag;
    return theGedrag;
}

template <int N> class PremieBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    static VerzekeringModuleInfoT klasseInfo()
    {
        static const struct
        {
            const char *code;
            int vorm;
        } kProducten[] = {{"PRMGV", 1},  {"AEGLLH", 1}, {"MGMWPP", 1}, {"INGSEWV2X2", 8},
                          {"PRMBS", 8},  {"AEGLLW", 1}, {"TUUL", 1},   {"NNLH", 1},
                          {"SRBBSP", 8}, {"CTLBS", 8},  {"INGMWH", 1}, {"REALSPH", 2}};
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
        const PremieGedragT &g = premieGedrag()[klasseInfo().code];
        info() = g.info;
        for (const BlackBoxFondsT &f : g.fondsen)
            GetFondsController().voegToe(f);
    }
    int bereken(int) override
    {
        PremieGedragT &g = premieGedrag()[klasseInfo().code];
        ++g.berekend;
        g.invoer = invoer();
        if (g.fout)
            return weiger(g.foutTekst);
        uitvoerDirect().uitvoerPremie = g.premie;
        uitvoerDirect().uitvoerKapitaal = g.kapitaal;
        geefDepot(g);
        return 0;
    }
    int berekenPremieDepot() override
    {
        PremieGedragT &g = premieGedrag()[klasseInfo().code];
        ++g.depotBerekend;
        geefDepot(g);
        return 0;
    }

private:
    void geefDepot(const PremieGedragT &g)
    {
        uitvoerDirect().uitvoerDepotBedrag = g.depot.uitvoerDepotBedrag;
        uitvoerDirect().uitvoerDepotPremie = g.depot.uitvoerDepotPremie;
        uitvoerDirect().uitvoerDepotDuurMaanden = g.depot.uitvoerDepotDuurMaanden;
        uitvoerDirect().uitvoerDepotPremieHoog = g.depot.uitvoerDepotPremieHoog;
        uitvoerDirect().uitvoerDepotDuurHoogMaanden = g.depot.uitvoerDepotDuurHoogMaanden;
    }
};

BlackboxControllerT &premieController()
{
    static TestProductDbT theDb;
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerFalconFamilie, &registreerDeltaLloydItmFamilie});
        registry.registreer<PremieBBT<0>>();
        registry.registreer<PremieBBT<1>>();
        registry.registreer<PremieBBT<2>>();
        registry.registreer<PremieBBT<3>>();
        registry.registreer<PremieBBT<4>>();
        registry.registreer<PremieBBT<5>>();
        registry.registreer<PremieBBT<6>>();
        registry.registreer<PremieBBT<7>>();
        registry.registreer<PremieBBT<8>>();
        registry.registreer<PremieBBT<9>>();
        registry.registreer<PremieBBT<10>>();
        registry.registreer<PremieBBT<11>>();
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

class PremieMeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class PremiePagina : public ::testing::Test
{
protected:
    PremiePagina()
    {
        premieGedrag().clear();
        berekening.Ingangsdatum.setValue(MakeDate(1, 1, 2026));
        deel.Looptijd.setValue(30);
        deel.LooptijdInMnd.setValue(0);
        deel.Rente.setValue(4.0);
        deel.BedragBox1.setValue(200000);
        polis.Termijn.setValue(termijnMaand);
        polis.TermijnHoog.setValue(termijnMaand);
    }
    PremieGedragT &gedrag(const char *aCode)
    {
        PremieGedragT &g = premieGedrag()[QLatin1String(aCode)];
        if (g.info.infoTermijnen.empty())
            g.info.infoTermijnen = {0, 1, 3, 4, 5};
        return g;
    }
    GemVerzPremieDoelvermogenPageControllerT &open(const char *aCode, double anOvergenomen = 0)
    {
        gedrag(aCode);
        polis.Product.setValue(QLatin1String(aCode));
        GemVerzPremieServicesT s;
        s.premieverhoudingVraag = [this](const QString &aTekst, const QString &aNaam) {
            vragen << aNaam;
            vraagTekst = aTekst;
            return antwoord;
        };
        s.specificeerEigenInbreng = [this](const HypotheekBerekeningItemDataT &, double) {
            return inbreng;
        };
        s.rvpMaanden = [this](const QString &, const QString &, int aStandaard) {
            return rvpMaanden >= 0 ? rvpMaanden : aStandaard;
        };
        s.rente = [](const QString &, const QString &, bool, double, double) { return 0.0; };
        s.lijstTarief = [](int, bool, double, double aRente) { return aRente; };
        s.waarde = [](int, double aStandaard) { return aStandaard; };
        s.provisie = [](const QString &) { return std::pair<QString, QString>{}; };
        s.ogConnectHost = [] { return QStringLiteral("https://og.example/"); };
        s.hypotheekId = [] { return QStringLiteral("H2026-0417"); };
        page = std::make_unique<GemVerzPremieDoelvermogenPageControllerT>(1, s);
        page->SetHost(&host);
        page->SetData(&polis, &deel, &hs, &berekening, anOvergenomen);
        page->Activate();
        return *page;
    }
    GemVerzPremieDoelvermogenViewT &p() { return page->Plane(); }
    static void zet(FloatControlAdapterT &aVeld, double aWaarde) { aVeld.SetValue(aWaarde); }
    AnalyseBestaandeVoorzieningenDataT &voorzieningen()
    {
        return hs.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    void brengWaardeIn(double aWaarde)
    {
        voorzieningen().AantalBestaandeLevenPolissen.setValue(1);
        GemengdeVerzekeringDataT &oud = voorzieningen().BestaandeLevenPolissen.getItems(0);
        oud.BestaandePolisVerwerking.setValue(12); // surrender value into loan part 1
        oud.BestaandePolisWaarde.setValue(aWaarde);
    }
    void vrijeInvoer(double aVerhouding)
    {
        polis.UitgangsSituatie.setValue(21);
        polis.Premie.setValue(100);
        polis.Aanvangsstorting.setValue(6000);
        polis.HoogLaagVerhouding.setValue(aVerhouding);
        open("PRMGV");
    }

    PolisControllerOverrideT producten{premieController()};
    PremieMeldingenT host;
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    LeningdeelDataT deel;
    GemengdeVerzekeringDataT polis;
    std::unique_ptr<GemVerzPremieDoelvermogenPageControllerT> page;
    QStringList vragen;
    QString vraagTekst;
    int antwoord = 0;
    double inbreng = 0;
    // The fixed-rate months of the loan product; -1: the caller's default.
    int rvpMaanden = -1;
};

// ---- free input and the premium ratio --------------------------------------------------

TEST_F(PremiePagina, FreeInputWithAnAgreeingRatioChangesNothing)
{
    vrijeInvoer(6);
    page->ControlExit(p().edtPremie);
    EXPECT_TRUE(vragen.isEmpty());
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 100);
    EXPECT_DOUBLE_EQ(p().edtAanvangsstorting->GetValue(), 6000);
    EXPECT_DOUBLE_EQ(p().edtHoogLaagVerhouding->GetValue(), 6);
}

TEST_F(PremiePagina, FreeInputWithAnotherRatioAsksWhichAmountToAdjust)
{
    const struct
    {
        int antwoord;
        double premie, storting, verhouding;
    } gevallen[] = {{2, 125, 6000, 5}, {1, 100, 4800, 5}, {3, 100, 6000, 6}, {0, 100, 6000, 5}};
    for (const auto &g : gevallen) {
        antwoord = g.antwoord;
        vrijeInvoer(6);
        vragen.clear();
        p().edtHoogLaagVerhouding->SetValue(5);
        page->ControlExit(p().edtPremie);
        EXPECT_EQ(vragen, QStringList{QStringLiteral("aanvangsstorting")}) << g.antwoord;
        EXPECT_TRUE(vraagTekst.startsWith(
            QStringLiteral("De verhouding tussen de aanvangsstorting en de premie")));
        EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), g.premie) << g.antwoord;
        EXPECT_DOUBLE_EQ(p().edtAanvangsstorting->GetValue(), g.storting) << g.antwoord;
        EXPECT_DOUBLE_EQ(p().edtHoogLaagVerhouding->GetValue(), g.verhouding) << g.antwoord;
    }
}

TEST_F(PremiePagina, FreeInputHidesTheCalculationAndFixesTheDepositType)
{
    polis.Premiedepot.setValue(true);
    vrijeInvoer(6);
    EXPECT_FALSE(p().gbBereken->GetVisible());
    EXPECT_FALSE(p().btnBereken->GetVisible());
    EXPECT_EQ(p().cmbxDepottype->GetValue(), 11);
    EXPECT_FALSE(p().cmbxDepottype->GetEnabled());
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             p().edtDepotpremie, p().edtDepotrente, p().edtDepotduur, p().edtdepotpremiehoog})
        EXPECT_FALSE(a->IsReadOnly()) << a->Name.toStdString();
    EXPECT_TRUE(p().edtDepotduur->GetEnabled());
    EXPECT_TRUE(p().edtDepotDuurhoog->GetEnabled());
}

TEST_F(PremiePagina, ThePremiumRatioDialogAnswersWithItsThreeButtons)
{
    for (int knop = 1; knop <= 3; ++knop) {
        QString titel;
        QSize maat;
        QStringList knoppen;
        ScopedFormRunnerT runner([&](QDialog &aVenster) {
            titel = aVenster.windowTitle();
            maat = aVenster.size();
            knoppen.clear();
            for (int i = 1; i <= 3; ++i)
                knoppen << aVenster.findChild<QPushButton *>(QStringLiteral("btnKeuze%1").arg(i))
                               ->text();
            aVenster.findChild<QPushButton *>(QStringLiteral("btnKeuze%1").arg(knop))->click();
            return aVenster.result();
        });
        EXPECT_EQ(
            GemVerzPremieverhoudingDialoog(QStringLiteral("vraag"), QStringLiteral("hoge premie")),
            knop);
        EXPECT_EQ(titel, QStringLiteral("Premieverhouding passend maken"));
        EXPECT_EQ(maat, QSize(500, 200));
        EXPECT_EQ(knoppen, (QStringList{QStringLiteral("hoge premie"), QStringLiteral("Premie"),
                                        QStringLiteral("Premieverhouding")}));
    }
    ScopedFormRunnerT gesloten([](QDialog &) { return int(QDialog::Rejected); });
    EXPECT_EQ(
        GemVerzPremieverhoudingDialoog(QStringLiteral("vraag"), QStringLiteral("hoge premie")), 0);
}

// ---- starting situation, terms and deposit ----------------------------------------------------

TEST_F(PremiePagina, APurchaseSumOffersOnlyTheOneOffTermAndItsSpecifyButton)
{
    polis.UitgangsSituatie.setValue(14);
    open("PRMGV");
    ValueSetT eenmalig;
    eenmalig.include(0);
    EXPECT_EQ(p().cmbxPremieTermijn->GetAllowedValues(), eenmalig);
    EXPECT_EQ(p().cmbxPremieTermijn->GetValue(), 0);
    EXPECT_TRUE(p().cmbxPremieTermijn->IsReadOnly());
    EXPECT_TRUE(p().btnSpecAanvangsStorting->GetVisible());
    inbreng = 15000;
    page->SpecificeerAanvangsstorting();
    EXPECT_DOUBLE_EQ(polis.Aanvangsstorting.getValue(), 15000);

    polis.UitgangsSituatie.setValue(7);
    open("PRMGV");
    EXPECT_FALSE(p().btnSpecAanvangsStorting->GetVisible());
}

TEST_F(PremiePagina, AModuleWithoutHighTermsOffersThePremiumTermsForTheHighPremium)
{
    gedrag("PRMGV").info.infoTermijnen = {1, 5};
    open("PRMGV");
    ValueSetT premie;
    premie.include(1);
    premie.include(5);
    EXPECT_EQ(p().cmbxPremieHoogTermijn->GetAllowedValues(), premie);
    gedrag("PRMGV").info.infoHoogTermijnen = {3};
    open("PRMGV");
    ValueSetT hoog;
    hoog.include(3);
    EXPECT_EQ(p().cmbxPremieHoogTermijn->GetAllowedValues(), hoog);
}

TEST_F(PremiePagina, ADepositOverTheWholeTermTakesThePolicysYears)
{
    gedrag("PRMGV").info.infoDepotTypen = (1u << 1) | (1u << 9);
    polis.Premiedepot.setValue(true);
    polis.DepotType.setValue(9);
    polis.Looptijd.setValue(25);
    polis.LooptijdPremie.setValue(25);
    open("PRMGV");
    EXPECT_TRUE(p().grpbxDepot->GetVisible());
    EXPECT_EQ(p().cmbxDepottype->GetValue(), 9);
    EXPECT_FALSE(p().edtDepotduur->GetEnabled());
    EXPECT_EQ(p().edtDepotduur->GetValue(), 25);
}

TEST_F(PremiePagina, AegonFixesTheDepositRateFromTheLoanRate)
{
    const struct
    {
        double leningRente, depotRente;
    } gevallen[] = {{4.0, 3.0}, {5.0, 3.5}};
    for (const auto &g : gevallen) {
        gedrag("AEGLLH").info.infoDepotTypen = 1u << 1;
        polis.Premiedepot.setValue(true);
        polis.DepotType.setValue(1);
        deel.Rente.setValue(g.leningRente);
        open("AEGLLH");
        EXPECT_NEAR(p().edtDepotrente->GetValue(), g.depotRente, 1e-9) << g.leningRente;
        EXPECT_FALSE(p().edtDepotrente->GetEnabled());
    }
}

// ---- bank savings -------------------------------------------------------------------------

TEST_F(PremiePagina, BankSavingsWithoutARateChangeOffersNoIndicativePremium)
{
    deel.RenteNa1rvp.setValue(4.0);
    open("PRMBS");
    EXPECT_TRUE(p().chkbxGebruik1stervp->GetVisible());
    EXPECT_FALSE(p().chkbxGebruik1stervp->GetEnabled());
    EXPECT_FALSE(p().chkbxGebruik1stervp->GetValue());
    p().edtPremie->SetValue(150);
    page->StoreData(polis);
    EXPECT_DOUBLE_EQ(polis.SpaarPremieNa1rvp.getValue(), 150);

    deel.RenteNa1rvp.setValue(5.0);
    open("PRMBS");
    EXPECT_TRUE(p().chkbxGebruik1stervp->GetEnabled());
}

TEST_F(PremiePagina, ThePartnerPageOfATwoPolicyProductIsCalculatedAtOnce)
{
    PremieGedragT &g = gedrag("INGSEWV2X2");
    g.premie = 210;
    g.kapitaal = 120000;
    polis.Verzekerden.setValue(4);
    open("INGSEWV2X2", 80000);
    EXPECT_TRUE(p().TitleCaption->GetCaption().endsWith(QStringLiteral(" t.b.v. Partner")));
    EXPECT_FALSE(p().edtKapitaalBijLeven->GetEnabled());
    EXPECT_EQ(gedrag("INGSEWV2X2").berekend, 1);
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 210);
    EXPECT_DOUBLE_EQ(gedrag("INGSEWV2X2").invoer.invoerKapitaalAftrek, 80000);

    open("INGSEWV2X2", 0);
    EXPECT_TRUE(p().TitleCaption->GetCaption().endsWith(QStringLiteral(" t.b.v. Cliënt")));
    EXPECT_EQ(gedrag("INGSEWV2X2").berekend, 1) << "the client page waits for the adviser";
}

TEST_F(PremiePagina, TheClientPolicyOfATwoPolicyProductCarriesHalfTheSurrenderValue)
{
    brengWaardeIn(20000);
    polis.Verzekerden.setValue(4);
    open("INGSEWV2X2");
    EXPECT_TRUE(p().edtAfkoopwaarde->GetVisible());
    EXPECT_TRUE(p().edtAfkoopwaarde->IsReadOnly());
    EXPECT_DOUBLE_EQ(p().edtAfkoopwaarde->GetValue(), 10000);
}

TEST_F(PremiePagina, AnInitialDepositNearTheCarriedValueExplainsItIsCountedAlready)
{
    brengWaardeIn(10000);
    open("PRMGV");
    EXPECT_DOUBLE_EQ(p().edtAfkoopwaarde->GetValue(), 10000);
    for (const auto &[storting, getoond] : {std::pair{8000.0, true}, std::pair{7999.0, false}}) {
        p().edtAanvangsstorting->SetValue(storting);
        page->ControlExit(p().edtAanvangsstorting);
        EXPECT_EQ(p().grpbxAfkoopwaardeLetOp->GetVisible(), getoond) << storting;
    }
    EXPECT_EQ(p().getForm().Controls().group(QStringLiteral("grpbxAfkoopwaardeLetOp"))->title(),
              QStringLiteral(" Ter verduidelijking   "));
}

// ---- returns and box split
// ------------------------------------------------------------------------

TEST_F(PremiePagina, TheChosenFundsGiveTheDefaultReturn)
{
    PremieGedragT &g = gedrag("PRMGV");
    for (const char *naam : {"Aandelen", "Obligaties", "Spaar"}) {
        BlackBoxFondsT f;
        f.Naam = QLatin1String(naam);
        f.GUID = QLatin1String(naam);
        f.historischRendementOverride = 5.0;
        f.beheerskostenOverride = 1.0;
        g.fondsen.push_back(f);
    }
    for (const char *naam : {"Aandelen", "Obligaties"}) {
        FondsDataT &keuze = polis.Fondskeuze.addNew();
        keuze.FondsId.setValue(QLatin1String(naam));
        keuze.Verdeling.setValue(25);
    }
    open("PRMGV");
    // 25% of 5.00 + 1.00 twice is 300 over half the shares: 6.00 on a whole
    // basis.
    EXPECT_DOUBLE_EQ(p().edtRendement->DefaultValue(), 6.00);
    EXPECT_DOUBLE_EQ(p().edtRendement->GetValue(), 6.00);
    EXPECT_EQ(polis.Fondskeuze.getCount(), 3) << "one line per fund of the product";
}

TEST_F(PremiePagina, ABoxSplitFixesTheCapitalAndNamesItInTheTitle)
{
    BoxenSplitsingInfoFieldT &box = deel.BoxenSplitsingInfo;
    box.TotaalDoelvermogen.setValue(100000);
    box.VermRechtVerdeling.setValue(60);
    box.DoelkapitaalBox3Polis1.setValue(10000);
    polis.Subproduct.setValue(QStringLiteral("BSPlev1cl"));
    open("PRMGV");
    EXPECT_DOUBLE_EQ(p().edtKapitaalBijLeven->GetValue(), 50000);
    EXPECT_TRUE(p().edtKapitaalBijLeven->IsReadOnly());
    EXPECT_TRUE(p().TitleCaption->GetCaption().endsWith(QStringLiteral(" (Cliënt Leven in box1)")));
}

// ---- the calculation
// -------------------------------------------------------------------------------

TEST_F(PremiePagina, CalculateFillsThePremiumFromTheModule)
{
    PremieGedragT &g = gedrag("PRMGV");
    g.premie = 87.5;
    g.kapitaal = 150000;
    polis.UitgangsSituatie.setValue(7);
    polis.KapitaalBijLeven.setValue(150000);
    polis.Rendement.setValue(4.5);
    open("PRMGV");
    EXPECT_TRUE(page->BerekeningNodig());
    page->BerekenKnop();
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 87.5);
    EXPECT_FALSE(page->BerekeningNodig());
    EXPECT_EQ(g.invoer.invoerMaandenLooptijd, 360);
    EXPECT_DOUBLE_EQ(g.invoer.invoerKapitaal, 150000);
    EXPECT_DOUBLE_EQ(g.invoer.invoerRendement, 4.5);
    EXPECT_DOUBLE_EQ(g.invoer.invoerLeningBedrag, 200000);
    EXPECT_EQ(g.invoer.invoerAanvangstDatum, MakeDate(1, 1, 2026));
    page->StoreData(polis);
    EXPECT_DOUBLE_EQ(polis.Premie.getValue(), 87.5);
    EXPECT_DOUBLE_EQ(polis.HypotheekBedragBox1.getValue(), 200000);
    EXPECT_DOUBLE_EQ(polis.HypotheekRente.getValue(), 4.0);
}

TEST_F(PremiePagina, AFailingModuleLeavesTheAmountsAndKeepsTheCalculationPending)
{
    PremieGedragT &g = gedrag("PRMGV");
    g.fout = 1;
    g.foutTekst = QStringLiteral("De looptijd is te kort.");
    polis.UitgangsSituatie.setValue(7);
    polis.Premie.setValue(123);
    polis.KapitaalBijLeven.setValue(150000);
    // Inputs that pass the page's own checks, so leaving reaches the calculation.
    polis.Rendement.setValue(4.0);
    polis.Looptijd.setValue(30);
    polis.LooptijdPremie.setValue(30);
    open("PRMGV");
    EXPECT_FALSE(page->Bereken());
    EXPECT_TRUE(host.meldingen.contains(QStringLiteral("De looptijd is te kort.")));
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 123);
    EXPECT_DOUBLE_EQ(p().edtKapitaalBijLeven->GetValue(), 150000);
    EXPECT_TRUE(page->BerekeningNodig());
    EXPECT_DOUBLE_EQ(polis.Premie.getValue(), 123) << "the policy keeps its premium too";
    page->BerekenKnop();
    EXPECT_TRUE(page->BerekeningNodig()) << "the button leaves a failed calculation pending";
    host.meldingen.clear();
    EXPECT_FALSE(page->Validate());
    EXPECT_TRUE(host.meldingen.contains(QStringLiteral(
        "De berekening moet correct verlopen alvorens door te gaan.\r\rDe looptijd is te kort.")))
        << host.meldingen.join(QLatin1Char('|')).toStdString();
}

TEST_F(PremiePagina, WithoutAModuleNothingIsCalculated)
{
    polis.Product.setValue(QStringLiteral("ONBEKEND"));
    open("ONBEKEND");
    host.meldingen.clear();
    EXPECT_FALSE(page->Bereken());
    EXPECT_TRUE(host.meldingen.contains(QStringLiteral(
        "De Black box is onbekend, wellicht moet er nog een product gekozen worden.")));
}

TEST_F(PremiePagina, ExtraDepositsAreCheckedBeforeTheCalculation)
{
    polis.UitgangsSituatie.setValue(8);
    polis.Aanvangsstorting.setValue(10000);
    auto &opname = static_cast<ExtraStortingDataT &>(polis.ExtraStortingen.addNew());
    opname.OpnameStorting.setValue(1);
    opname.Bedrag.setValue(600);
    opname.Termijn.setValue(termijnJaar);
    opname.BeginDatum.setValue(MakeDate(1, 1, 2028));
    opname.EindDatum.setValue(MakeDate(1, 1, 2035));
    open("MGMWPP");
    host.meldingen.clear();
    EXPECT_TRUE(page->Bereken());
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_TRUE(host.meldingen[0].startsWith(
        QStringLiteral("Let op: u onttrekt meer dat 5% van de aanvangsstorting")));

    opname.BeginDatum.setValue(MakeDate(1, 12, 2025));
    open("MGMWPP");
    host.meldingen.clear();
    const int eerder = gedrag("MGMWPP").berekend;
    EXPECT_FALSE(page->Bereken());
    EXPECT_TRUE(host.meldingen.contains(
        QStringLiteral("Een of meer van de tussentijdse mutaties heeft een begindatum "
                       "die ligt vóór de ingangsdatum van de hypotheek (en dus "
                       "verzekering).")));
    EXPECT_EQ(gedrag("MGMWPP").berekend, eerder) << "the module is not asked";
}

TEST_F(PremiePagina, WithoutALoanPartTheLoanCountsAsAbsent)
{
    polis.Product.setValue(QStringLiteral("PRMBS"));
    gedrag("PRMBS");
    GemVerzPremieServicesT s;
    s.ogConnectHost = [] { return QString(); };
    s.waarde = [](int, double aStandaard) { return aStandaard; };
    page = std::make_unique<GemVerzPremieDoelvermogenPageControllerT>(0, s);
    page->SetHost(&host);
    page->SetData(&polis, nullptr, &hs, &berekening, 0);
    page->Activate();
    EXPECT_EQ(p().edtLooptijdInJaren->GetValue(), 30);
    EXPECT_EQ(p().edtLooptijdInMnd->GetValue(), 0);
    EXPECT_FALSE(p().chkbxGebruik1stervp->GetEnabled());
    EXPECT_TRUE(page->Bereken());
    page->StoreData(polis);
    EXPECT_DOUBLE_EQ(polis.HypotheekBedragBox1.getValue(), 0);
    EXPECT_DOUBLE_EQ(polis.HypotheekRente.getValue(), 0);
}

// ---- the checks before the page is left ------------------------------------------------

constexpr double kControleLening = 200000; // the fixture's loan part

// A policy that passes every general check: a capital of the loan part over
// the loan's thirty years at a monthly premium, one insured.
class PremieControle : public PremiePagina
{
protected:
    PremieControle()
    {
        polis.UitgangsSituatie.setValue(7);
        polis.Rendement.setValue(4.0);
        polis.Looptijd.setValue(30);
        polis.LooptijdPremie.setValue(30);
        polis.KapitaalBijLeven.setValue(kControleLening);
        polis.Premie.setValue(250);
        polis.Verzekerden.setValue(0);
        rvpMaanden = 0;
        hs.getAlgemeneGegevens().getClientGegevens().GeboorteDatum.setValue(MakeDate(1, 1, 1980));
    }
    GemVerzPremieDoelvermogenPageControllerT &openGeldig(const char *aCode)
    {
        // The calculation on leaving answers what the policy holds.
        PremieGedragT &g = gedrag(aCode);
        g.info.infoTermijnen = {0, 1, 2, 3, 4, 5};
        g.premie = polis.Premie.getValue();
        g.kapitaal = polis.KapitaalBijLeven.getValue();
        open(aCode);
        host.meldingen.clear();
        return *page;
    }
    QString alle() const { return host.meldingen.join(QLatin1Char('|')); }
    void voortgezetSinds(TDateTime aPolisDatum)
    {
        polis.AfkoopwaardeDoorVoortzetting.setValue(true);
        AnalyseBestaandeVoorzieningenDataT &v = voorzieningen();
        v.AantalBestaandeLevenPolissen.setValue(1);
        GemengdeVerzekeringDataT &oud = v.BestaandeLevenPolissen.getItems(0);
        oud.BestaandePolisVerwerking.setValue(7); // continued in loan part 1
        oud.BestaandePolisDatum.setValue(aPolisDatum);
    }

    ScopedClockOverrideT klok{MakeDate(16, 12, 2026)};
};

// ---- general rules ---------------------------------------------------------------------

TEST_F(PremieControle, AValidPolicyLeavesWithoutAMessage)
{
    openGeldig("PRMGV");
    EXPECT_TRUE(page->Validate()) << alle().toStdString();
    EXPECT_TRUE(host.meldingen.isEmpty()) << alle().toStdString();
}

TEST_F(PremieControle, ABoxOnePolicyAboveTheExemptionWarnsOnceAndPasses)
{
    const double figuur = InstellingenObjectT::getInstance().getWaarde(
        QLatin1String(Cijfer::VrijstellingKVEigenWoning15));
    polis.FiscaleBehandeling.setValue(2);
    polis.Looptijd.setValue(18);
    polis.LooptijdPremie.setValue(18);
    polis.KapitaalBijLeven.setValue(figuur + 1);
    openGeldig("PRMGV");
    EXPECT_TRUE(page->Validate()) << alle().toStdString();
    ASSERT_EQ(host.meldingen.size(), 1) << alle().toStdString();
    EXPECT_EQ(host.meldingen[0],
              QStringLiteral("Let op, i.g.v. KEW en/of SEW mag doelkapitaal maximaal ") +
                  FormatBedragKaal(figuur, true) +
                  QStringLiteral(
                      " zijn indien duur premiebetaling tussen 15 en 20 jaar (één verzekerde)."));

    // Two insured may have twice the figure.
    polis.Verzekerden.setValue(2);
    openGeldig("PRMGV");
    EXPECT_TRUE(page->Validate()) << alle().toStdString();
    EXPECT_TRUE(host.meldingen.isEmpty()) << alle().toStdString();
}

TEST_F(PremieControle, AContinuedPolicyShortensTheBoxOneMinimumByTheYearsItRan)
{
    polis.FiscaleBehandeling.setValue(2);
    voortgezetSinds(MakeDate(1, 1, 2024));
    const struct
    {
        int jaren;
        bool goed;
    } gevallen[] = {{13, true}, {12, false}};
    for (const auto &g : gevallen) {
        polis.Looptijd.setValue(g.jaren);
        polis.LooptijdPremie.setValue(g.jaren);
        openGeldig("PRMGV");
        EXPECT_EQ(page->Validate(), g.goed) << g.jaren << " " << alle().toStdString();
        EXPECT_EQ(host.meldingen.contains(
                      QStringLiteral("Het veld [Looptijd in jaren] moet tenminste 13 zijn.")),
                  !g.goed)
            << alle().toStdString();
    }
}

TEST_F(PremieControle, TheCapitalOfALoanPartModuleMayDifferByHalfAPercent)
{
    gedrag("PRMGV").info.infoDoelkapitaalIsLeningdeel = true;
    const struct
    {
        double deel;
        bool goed;
    } gevallen[] = {{0.996, true}, {1.004, true}, {0.994, false}, {1.006, false}};
    const QString tekst =
        QStringLiteral("Het doelkapitaal moet gelijk zijn aan het gekoppelde leningdeel.");
    for (const auto &g : gevallen) {
        polis.KapitaalBijLeven.setValue(kControleLening * g.deel);
        openGeldig("PRMGV");
        EXPECT_EQ(page->Validate(), g.goed) << g.deel << " " << alle().toStdString();
        EXPECT_EQ(host.meldingen.contains(tekst), !g.goed) << g.deel;
    }
}

TEST_F(PremieControle, SeveralRefusalsShowSeveralMessagesInOrder)
{
    deel.Arrangement.setValue(QStringLiteral("ABNSZ"));
    deel.Looptijd.setValue(20);
    polis.LooptijdPremie.setValue(25);
    openGeldig("PRMGV");
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(
        host.meldingen,
        (QStringList{
            QStringLiteral(
                "De looptijd van de verzekering moet gelijk zijn aan de looptijd van de lening."),
            QStringLiteral("De looptijd van de verzekering mag niet langer zijn dan de looptijd "
                           "van de lening.")}));
}

TEST_F(PremieControle, AFailingPendingCalculationRefusesWithTheModulesText)
{
    PremieGedragT &g = gedrag("PRMGV");
    g.fout = 1;
    g.foutTekst = QStringLiteral("Geen tarief.");
    openGeldig("PRMGV");
    ASSERT_TRUE(page->BerekeningNodig());
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.meldingen.value(host.meldingen.size() - 1),
              QStringLiteral(
                  "De berekening moet correct verlopen alvorens door te gaan.\r\rGeen tarief."));
    EXPECT_TRUE(page->BerekeningNodig());
}

// ---- the premium ratio ------------------------------------------------------------------

TEST_F(PremieControle, AnNNLifePolicyNeedsACapital)
{
    polis.KapitaalBijLeven.setValue(0);
    openGeldig("NNLH");
    EXPECT_FALSE(page->CheckPremieVerhouding());
    EXPECT_EQ(host.meldingen,
              QStringList{QStringLiteral("Kapitaal bij leven moet groter zijn dan nul.")});
    // Other products take a capital of 0 here.
    openGeldig("PRMGV");
    EXPECT_TRUE(page->CheckPremieVerhouding()) << alle().toStdString();
}

TEST_F(PremieControle, TheNNLifeMortgageCallsItsCapitalTheProfitAmount)
{
    openGeldig("NNLH");
    EXPECT_EQ(page->Plane().lblKapitaalBijLeven->GetCaption(), QStringLiteral("Winstbedrag"));
    openGeldig("PRMGV");
    EXPECT_EQ(page->Plane().lblKapitaalBijLeven->GetCaption(), QStringLiteral("Doelvermogen"));
}

TEST_F(PremieControle, BoxOneBankSavingsWithinTheFixedPeriodOnlyKeepsTheOneInTen)
{
    polis.FiscaleBehandeling.setValue(2);
    rvpMaanden = 360;
    polis.HoogLaagVerhouding.setValue(8);
    openGeldig("CTLBS");
    p().edtHoogLaagVerhouding->SetValue(8);
    EXPECT_TRUE(page->CheckPremieVerhouding());
    EXPECT_TRUE(host.meldingen.isEmpty()) << alle().toStdString();
    p().edtHoogLaagVerhouding->SetValue(11);
    EXPECT_FALSE(page->CheckPremieVerhouding());
    EXPECT_EQ(
        host.meldingen.value(0),
        QStringLiteral("De premieverhouding mag bij een SEW niet groter zijn dan 1:10.\rVerlaag "
                       "de eerste storting en/of hoge storting.\r(tenzij de rentevastperiode "
                       "gelijk is aan de looptijd van de lening)"));
}

TEST_F(PremieControle, BankSavingsBeyondTheFixedPeriodFollowTheLendersRatio)
{
    polis.FiscaleBehandeling.setValue(2);
    rvpMaanden = 120;
    openGeldig("SRBBSP");
    p().edtHoogLaagVerhouding->SetValue(6.5);
    EXPECT_FALSE(page->CheckPremieVerhouding());
    EXPECT_TRUE(host.meldingen.value(0).startsWith(QStringLiteral(
        "Bij SNSRegiobank mag de premieverhouding bij een SEW niet groter zijn dan 1:6.")))
        << alle().toStdString();
    host.meldingen.clear();
    p().edtHoogLaagVerhouding->SetValue(6);
    EXPECT_TRUE(page->CheckPremieVerhouding()) << alle().toStdString();
    // Without a lender rule a ratio between 1:7 and 1:10 only warns.
    openGeldig("CTLBS");
    p().edtHoogLaagVerhouding->SetValue(8);
    EXPECT_TRUE(page->CheckPremieVerhouding());
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_TRUE(host.meldingen[0].startsWith(
        QStringLiteral("Waarschuwing: bij een premieverhouding van 1:7 of meer")));
}

// ---- the Flexx savings plan ---------------------------------------------------------------

TEST_F(PremieControle, TheFlexxPlanKeepsThePremiumWithinItsTermsLimits)
{
    polis.UitgangsSituatie.setValue(0);
    const QString premie = QStringLiteral("Premie");
    const struct
    {
        int termijn;
        double premie;
        QString melding;
    } gevallen[] = {
        {1, 29, WizardRules::Format(WizardRules::kBedragTenminste, premie, 30)},
        {1, 30, QString()},
        {1, 25001, WizardRules::Format(WizardRules::kBedragMaximaal, premie, 25000)},
        {2, 1, WizardRules::Format(WizardRules::kBedragMaximaal, premie, 0)},
        {3, 74, WizardRules::Format(WizardRules::kBedragTenminste, premie, 75)},
        {5, 300, QString()},
    };
    for (const auto &g : gevallen) {
        polis.Termijn.setValue(TermijnT(g.termijn));
        polis.Premie.setValue(g.premie);
        openGeldig("TUUL");
        EXPECT_EQ(page->CheckProductLimieten(), g.melding.isEmpty())
            << g.termijn << " " << g.premie;
        EXPECT_EQ(alle(), g.melding) << g.termijn << " " << g.premie;
    }
}

TEST_F(PremieControle, AFlexxChildUnderSixteenIsCappedAtTheChildsMaximum)
{
    hs.getAlgemeneGegevens().getClientGegevens().GeboorteDatum.setValue(MakeDate(1, 6, 2011));
    polis.Verzekerden.setValue(1);
    polis.BedragClient.setValue(30000);
    openGeldig("TUUL");
    EXPECT_FALSE(page->CheckProductLimieten());
    EXPECT_EQ(host.meldingen.value(0),
              QStringLiteral("De cliënt is jonger dan 16. Verzekerd kapitaal is maximaal ") +
                  FormatBedragKaal(25000.0, true) + QStringLiteral("\r\nDit is aangepast."));
    EXPECT_DOUBLE_EQ(polis.BedragClient.getValue(), 25000)
        << "the message says the amount was adjusted";
}

TEST_F(PremieControle, TheFlexxPlanRefusesAnInsuredOlderThanEightyAtTheEnd)
{
    hs.getAlgemeneGegevens().getClientGegevens().GeboorteDatum.setValue(MakeDate(1, 1, 1960));
    openGeldig("TUUL");
    EXPECT_FALSE(page->CheckProductLimieten());
    EXPECT_EQ(host.meldingen.value(0),
              QStringLiteral("De cliënt is op de einddatum ouder dan 80, dit is niet toegestaan."));
}

TEST_F(PremieControle, TheCalculationStopsOnTheFlexxLimits)
{
    polis.UitgangsSituatie.setValue(0);
    polis.Premie.setValue(29);
    openGeldig("TUUL");
    EXPECT_FALSE(page->Bereken());
    EXPECT_EQ(alle(),
              WizardRules::Format(WizardRules::kBedragTenminste, QStringLiteral("Premie"), 30));
    EXPECT_TRUE(page->BerekeningNodig());
    EXPECT_DOUBLE_EQ(p().edtPremie->GetValue(), 29) << "the amounts stay as they were";
}

TEST_F(PremieControle, AContinuedOldPolicyWarnsAboutAHigherPremium)
{
    voortgezetSinds(MakeDate(1, 1, 1998));
    hs.getHuidigeSituatie()
        .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
        .BestaandeLevenPolissen.getItems(0)
        .Premie.setValue(200);
    openGeldig("PRMGV");
    EXPECT_EQ(page->ControleerIngebrachtePolis(),
              QStringLiteral("De premie mag niet meer bedragen dan die van de ingebrachte polis") +
                  FormatBedragCenten(200.0, true) +
                  QStringLiteral(", de vrijstelling in box 3 vervalt"));
    // A policy of the new rules (from 14 September 1999) gives no warning.
    voortgezetSinds(MakeDate(14, 9, 1999));
    openGeldig("PRMGV");
    EXPECT_EQ(page->ControleerIngebrachtePolis(), QString());
}

// ---- module capabilities: the return, the terms and the high deposit ----------------------

TEST_F(PremiePagina, AReturnThatFollowsTheLoanRateIsNeitherShownNorAsked)
{
    const struct
    {
        const char *code;
        bool vlag, nhg;
        int spaarAandeel; // share of the product's savings fund (second place)
        bool volgt;
    } gevallen[] = {{"PRMGV", true, false, 0, true},   {"PRMGV", false, false, 0, false},
                    {"INGMWH", false, true, 0, true},  {"INGMWH", false, false, 100, true},
                    {"INGMWH", false, false, 60, false}};
    for (const auto &g : gevallen) {
        PremieGedragT &gedr = gedrag(g.code);
        gedr.info.infoRendementIsLeningRente = g.vlag;
        gedr.fondsen.clear();
        for (bool spaar : {false, true}) {
            BlackBoxFondsT f;
            f.Naam = f.GUID = spaar ? QStringLiteral("Spaar") : QStringLiteral("Mix");
            f.IsSpaarFonds = spaar;
            gedr.fondsen.push_back(f);
        }
        polis.Fondskeuze.clear();
        polis.Fondskeuze.addNew();
        FondsDataT &spaar = polis.Fondskeuze.addNew();
        spaar.FondsId.setValue(QStringLiteral("Spaar"));
        spaar.Verdeling.setValue(g.spaarAandeel);
        berekening.SoortScenario.setValue(1); // a purchase, with or without NHG
        berekening.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(g.nhg);
        polis.UitgangsSituatie.setValue(7);
        polis.Rendement.setValue(6.5);
        polis.RendementNotDefault.setValue(true);
        open(g.code);
        const std::string geval = std::string(g.code) + " " + std::to_string(g.spaarAandeel);
        EXPECT_EQ(p().edtRendement->GetVisible(), !g.volgt) << geval;
        EXPECT_EQ(p().lblProcent->GetVisible(), !g.volgt) << geval;
        EXPECT_FALSE(p().cmbxRendement->GetVisible()) << geval;
        page->BerekenKnop();
        EXPECT_DOUBLE_EQ(gedr.invoer.invoerRendement, g.volgt ? 4.0 : 6.5) << geval;
        if (g.volgt) {
            EXPECT_FALSE(p().edtRendement->GetEnabled()) << geval;
            page->StoreData(polis);
            EXPECT_DOUBLE_EQ(polis.Rendement.getValue(), 4.0) << geval;
        }
    }
}

TEST_F(PremiePagina, AModuleWithOneTermForBothPremiumsKeepsTheTermsEqual)
{
    for (bool vlag : {true, false}) {
        gedrag("PRMGV").info.infoTermijnen = {1, 3, 5};
        gedrag("PRMGV").info.infoZelfdeTermijnHoog = vlag;
        polis.UitgangsSituatie.setValue(2);
        polis.Termijn.setValue(termijnMaand);
        polis.TermijnHoog.setValue(termijnJaar);
        open("PRMGV");
        EXPECT_EQ(p().cmbxPremieHoogTermijn->GetValue(), vlag ? termijnMaand : 5)
            << "showing the page evens the terms out";
        p().cmbxPremieTermijn->SetValue(3);
        page->Changed(p().cmbxPremieTermijn);
        EXPECT_EQ(p().cmbxPremieHoogTermijn->GetValue(), vlag ? 3 : 5) << vlag;
        p().cmbxPremieHoogTermijn->SetValue(5);
        page->Changed(p().cmbxPremieHoogTermijn);
        EXPECT_EQ(p().cmbxPremieTermijn->GetValue(), vlag ? 5 : 3) << vlag;
    }
}

TEST_F(PremiePagina, TheHighDepositComesFromTheModule)
{
    // The Aegon family delivers the deposit with its premium calculation
    // (whole years dropped); another module calculates it apart (rounded).
    const struct
    {
        const char *code;
        int fout;
        int apartBerekend;
        double premieHoog;
        int duurHoog;
    } gevallen[] = {{"AEGLLH", 0, 0, 55.5, 5}, {"PRMGV", 0, 1, 55.5, 6}, {"PRMGV", 1, 0, 12, 3}};
    for (const auto &g : gevallen) {
        PremieGedragT &gedr = gedrag(g.code);
        gedr.info.infoDepotTypen = 1u << 2;
        gedr.info.infoPremieDepotMogelijk = true;
        gedr.fout = g.fout;
        gedr.foutTekst = QStringLiteral("Geen depot.");
        gedr.depotBerekend = 0;
        gedr.depot.uitvoerDepotBedrag = 20000;
        gedr.depot.uitvoerDepotPremie = 110;
        gedr.depot.uitvoerDepotPremieHoog = 55.5;
        gedr.depot.uitvoerDepotDuurHoogMaanden = 67;
        polis.UitgangsSituatie.setValue(2);
        polis.Premiedepot.setValue(true);
        polis.DepotType.setValue(2);
        polis.DepotPremieHoog.setValue(12);
        polis.DepotDuurHoog.setValue(3);
        polis.Depotrente.setValue(3);
        open(g.code);
        EXPECT_EQ(page->Bereken(), g.fout == 0) << g.code;
        EXPECT_EQ(gedr.depotBerekend, g.apartBerekend) << g.code;
        EXPECT_DOUBLE_EQ(p().edtdepotpremiehoog->GetValue(), g.premieHoog) << g.code << " " << g.fout;
        EXPECT_EQ(p().edtDepotDuurhoog->GetValue(), g.duurHoog) << g.code << " " << g.fout;
        page->StoreData(polis);
        EXPECT_DOUBLE_EQ(polis.DepotPremieHoog.getValue(), g.premieHoog) << g.code << " " << g.fout;
        EXPECT_EQ(polis.DepotDuurHoog.getValue(), g.duurHoog) << g.code << " " << g.fout;
    }
}

// ---- what some families need of the dossier and the advice ------------------------------------

TEST_F(PremiePagina, SomeProductsArePricedWithoutCommissionWhenTheAdviceHasNoClosingFee)
{
    const struct
    {
        const char *code;
        double afsluitPercentage;
        bool zonder;
    } gevallen[] = {{"REALSPH", 0, true}, {"REALSPH", 1.0, false}, {"PRMGV", 0, false}};
    for (const auto &g : gevallen) {
        berekening.Adviesvergoedingen.clear();
        berekening.Adviesvergoedingen.addNew().AfsluitPercentage.setValue(g.afsluitPercentage);
        polis.UitgangsSituatie.setValue(7);
        polis.KapitaalBijLeven.setValue(150000);
        open(g.code);
        page->BerekenKnop();
        EXPECT_EQ(gedrag(g.code).invoer.invoerPremieZonderProvisie, g.zonder) << g.code << " " << g.afsluitPercentage;
        EXPECT_EQ(p().lblProvisieloos->GetVisible(), g.zonder) << g.code << " " << g.afsluitPercentage;
    }
}

// The notice of NV.3 for the Falcon products shows for them only.
TEST_F(PremiePagina, TheFalconNoticeShowsForAFalconProductOnly)
{
    const struct
    {
        const char *code;
        bool falcon;
    } gevallen[] = {{"FALP", true}, {"FALP+", true}, {"FABP", true}, {"PRMGV", false}, {"AEGLLH", false}};
    for (const auto &g : gevallen) {
        polis.UitgangsSituatie.setValue(7);
        open(g.code);
        EXPECT_EQ(p().lblFalconMelding->GetVisible(), g.falcon) << g.code;
    }
}

TEST_F(PremiePagina, FalconAndDeltaLloydModulesAreGivenTheDossier)
{
    hs.getAlgemeneGegevens().getClientGegevens().Achternaam.setValue(QStringLiteral("Visser"));
    hs.getAlgemeneGegevens().getPartnerGegevens().Achternaam.setValue(QStringLiteral("de Boer"));
    polis.UitgangsSituatie.setValue(7);
    polis.KapitaalBijLeven.setValue(150000);
    open("FALP");
    ASSERT_NE(dynamic_cast<const FalconbaseBBT *>(page->Module()), nullptr);
    page->Bereken();
    EXPECT_EQ(page->Module()->invoer().invoerDossierMap, QStringLiteral("H2026-0417"));
    EXPECT_NE(page->Module()->huidigeSituatie(), nullptr);

    open("DLFVP");
    const auto *dl = dynamic_cast<const DeltaLloydBaseBBT *>(page->Module());
    ASSERT_NE(dl, nullptr);
    page->Bereken();
    EXPECT_EQ(dl->OfferteId, QStringLiteral("H2026-0417"));
    EXPECT_EQ(dl->invoer().invoerAchternaamClient, QStringLiteral("Visser"));
    EXPECT_EQ(dl->invoer().invoerAchternaamPartner, QStringLiteral("de Boer"));
    EXPECT_FALSE(dl->DocumentenGewenst) << "no offer documents are asked from this page";
}

// ---- the strict capital rule -------------------------------------------------------------

TEST_F(PremieControle, TheStrictCapitalRuleRefusesOnlyACapitalBelowTheLoanPart)
{
    gedrag("PRMGV").info.infoDoelkapitaalMinimaalLeningdeel = true;
    const struct
    {
        double deel;
        bool goed;
    } gevallen[] = {{0.996, true}, {1.0, true}, {1.006, true}, {1.5, true}, {0.994, false}};
    const QString streng =
        QStringLiteral("Het doelkapitaal moet hoger of gelijk zijn aan het gekoppelde leningdeel.");
    const QString gelijk =
        QStringLiteral("Het doelkapitaal moet gelijk zijn aan het gekoppelde leningdeel.");
    for (const auto &g : gevallen) {
        polis.KapitaalBijLeven.setValue(kControleLening * g.deel);
        openGeldig("PRMGV");
        EXPECT_EQ(page->Validate(), g.goed) << g.deel << " " << alle().toStdString();
        EXPECT_EQ(host.meldingen.contains(streng), !g.goed) << g.deel;
        EXPECT_FALSE(host.meldingen.contains(gelijk)) << g.deel;
    }
}

TEST_F(PremieControle, TheStrictCapitalRuleCountsTheCapitalCarriedOver)
{
    // The partner policy of a two-policy bank-savings product: the client
    // policy covers 120000 of the loan part already.
    gedrag("INGSEWV2X2").info.infoDoelkapitaalMinimaalLeningdeel = true;
    polis.Verzekerden.setValue(4);
    const struct
    {
        double kapitaal;
        bool goed;
    } gevallen[] = {{80000, true}, {78000, false}};
    for (const auto &g : gevallen) {
        polis.KapitaalBijLeven.setValue(g.kapitaal);
        gedrag("INGSEWV2X2").kapitaal = g.kapitaal;
        open("INGSEWV2X2", 120000);
        host.meldingen.clear();
        page->Validate();
        EXPECT_EQ(host.meldingen.contains(QStringLiteral(
                      "Het doelkapitaal moet hoger of gelijk zijn aan het gekoppelde leningdeel.")),
                  !g.goed)
            << g.kapitaal << " " << alle().toStdString();
    }
}

} // namespace
