// The checks of page NV.3 before it is left, with product modules of their
// own: the general duration and capital rules, the lender and product rules,
// the Flexx savings plan's limits and the premium ratio.

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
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

#include <gtest/gtest.h>

#include <map>

namespace {

struct ControleGedragT
{
    VerzekeringBlackboxT::InfoT info;
    int fout = 0;
    QString foutTekst;
    double premie = 0;
    double kapitaal = 0;
};

std::map<QString, ControleGedragT> &controleGedrag()
{
    static std::map<QString, ControleGedragT> theGedrag;
    return theGedrag;
}

template <int N> class ControleBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    static VerzekeringModuleInfoT klasseInfo()
    {
        static const struct
        {
            const char *code;
            int vorm;
        } kProducten[] = {{"CTLGV", 1}, {"TUUL", 1}, {"NNLH", 1}, {"SRBBSP", 8}, {"CTLBS", 8}};
        VerzekeringModuleInfoT info;
        info.code = QLatin1String(kProducten[N].code);
        info.naam = QStringLiteral("Controleproduct ") + info.code;
        info.maatschappijId = 320;
        info.vorm = kProducten[N].vorm;
        return info;
    }
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    void Create() override
    {
        VerzekeringBlackboxT::Create();
        info() = controleGedrag()[klasseInfo().code].info;
    }
    int bereken(int) override
    {
        const ControleGedragT &g = controleGedrag()[klasseInfo().code];
        if (g.fout)
            return weiger(g.foutTekst);
        uitvoerDirect().uitvoerPremie = g.premie;
        uitvoerDirect().uitvoerKapitaal = g.kapitaal;
        return 0;
    }
};

BlackboxControllerT &controleController()
{
    static TestProductDbT theDb;
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreer<ControleBBT<0>>();
        registry.registreer<ControleBBT<1>>();
        registry.registreer<ControleBBT<2>>();
        registry.registreer<ControleBBT<3>>();
        registry.registreer<ControleBBT<4>>();
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

class ControleMeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

constexpr double kControleLening = 200000;

class PremieControle : public ::testing::Test
{
protected:
    PremieControle()
    {
        controleGedrag().clear();
        berekening.Ingangsdatum.setValue(MakeDate(1, 1, 2026));
        deel.Looptijd.setValue(30);
        deel.Rente.setValue(4.0);
        deel.BedragBox1.setValue(kControleLening);
        // A policy that passes every general check: a capital of the loan
        // part over the loan's thirty years at a monthly premium.
        polis.Termijn.setValue(TermijnT(1));
        polis.TermijnHoog.setValue(TermijnT(1));
        polis.UitgangsSituatie.setValue(7);
        polis.Rendement.setValue(4.0);
        polis.Looptijd.setValue(30);
        polis.LooptijdPremie.setValue(30);
        polis.KapitaalBijLeven.setValue(kControleLening);
        polis.Premie.setValue(250);
        polis.Verzekerden.setValue(0);
        hs.getAlgemeneGegevens().getClientGegevens().GeboorteDatum.setValue(MakeDate(1, 1, 1980));
    }
    ControleGedragT &gedrag(const char *aCode)
    {
        ControleGedragT &g = controleGedrag()[QLatin1String(aCode)];
        if (g.info.infoTermijnen.empty())
            g.info.infoTermijnen = {0, 1, 2, 3, 4, 5};
        return g;
    }
    GemVerzPremieDoelvermogenPageControllerT &open(const char *aCode)
    {
        ControleGedragT &g = gedrag(aCode);
        // The calculation on leaving answers what the policy holds.
        g.premie = polis.Premie.getValue();
        g.kapitaal = polis.KapitaalBijLeven.getValue();
        polis.Product.setValue(QLatin1String(aCode));
        GemVerzPremieServicesT s;
        s.premieverhoudingVraag = [](const QString &, const QString &) { return 0; };
        s.specificeerEigenInbreng = [](const HypotheekBerekeningItemDataT &, double aHuidig) {
            return aHuidig;
        };
        s.rvpMaanden = [this](const QString &, const QString &, int) { return rvpMaanden; };
        s.rente = [](const QString &, const QString &, bool, double, double) { return 0.0; };
        s.lijstTarief = [](int, bool, double, double aRente) { return aRente; };
        s.waarde = [](int, double aStandaard) { return aStandaard; };
        s.provisie = [](const QString &) { return std::pair<QString, QString>{}; };
        s.ogConnectHost = [] { return QString(); };
        page = std::make_unique<GemVerzPremieDoelvermogenPageControllerT>(1, s);
        page->SetHost(&host);
        page->SetData(&polis, &deel, &hs, &berekening, 0);
        page->Activate();
        host.meldingen.clear();
        return *page;
    }
    GemVerzPremieDoelvermogenViewT &p() { return page->Plane(); }
    QString alle() const { return host.meldingen.join(QLatin1Char('|')); }
    void voortgezetSinds(TDateTime aPolisDatum)
    {
        polis.AfkoopwaardeDoorVoortzetting.setValue(true);
        AnalyseBestaandeVoorzieningenDataT &v =
            hs.getHuidigeSituatie()
                .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        v.AantalBestaandeLevenPolissen.setValue(1);
        GemengdeVerzekeringDataT &oud = v.BestaandeLevenPolissen.getItems(0);
        oud.BestaandePolisVerwerking.setValue(7); // continued in loan part 1
        oud.BestaandePolisDatum.setValue(aPolisDatum);
    }

    ScopedClockOverrideT klok{MakeDate(16, 12, 2026)};
    PolisControllerOverrideT producten{controleController()};
    ControleMeldingenT host;
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    LeningdeelDataT deel;
    GemengdeVerzekeringDataT polis;
    std::unique_ptr<GemVerzPremieDoelvermogenPageControllerT> page;
    int rvpMaanden = 0;
};

// ---- general rules ---------------------------------------------------------------------

TEST_F(PremieControle, AValidPolicyLeavesWithoutAMessage)
{
    open("CTLGV");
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
    open("CTLGV");
    EXPECT_TRUE(page->Validate()) << alle().toStdString();
    ASSERT_EQ(host.meldingen.size(), 1) << alle().toStdString();
    EXPECT_EQ(host.meldingen[0],
              QStringLiteral("Let op, i.g.v. KEW en/of SEW mag doelkapitaal maximaal ") +
                  FormatBedragKaal(figuur, true) +
                  QStringLiteral(
                      " zijn indien duur premiebetaling tussen 15 en 20 jaar (één verzekerde)."));

    // Two insured may have twice the figure.
    polis.Verzekerden.setValue(2);
    open("CTLGV");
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
        open("CTLGV");
        EXPECT_EQ(page->Validate(), g.goed) << g.jaren << " " << alle().toStdString();
        EXPECT_EQ(host.meldingen.contains(
                      QStringLiteral("Het veld [Looptijd in jaren] moet tenminste 13 zijn.")),
                  !g.goed)
            << alle().toStdString();
    }
}

TEST_F(PremieControle, TheCapitalOfALoanPartModuleMayDifferByHalfAPercent)
{
    gedrag("CTLGV").info.infoDoelkapitaalIsLeningdeel = true;
    const struct
    {
        double deel;
        bool goed;
    } gevallen[] = {{0.996, true}, {1.004, true}, {0.994, false}, {1.006, false}};
    const QString tekst =
        QStringLiteral("Het doelkapitaal moet gelijk zijn aan het gekoppelde leningdeel.");
    for (const auto &g : gevallen) {
        polis.KapitaalBijLeven.setValue(kControleLening * g.deel);
        open("CTLGV");
        EXPECT_EQ(page->Validate(), g.goed) << g.deel << " " << alle().toStdString();
        EXPECT_EQ(host.meldingen.contains(tekst), !g.goed) << g.deel;
    }
}

TEST_F(PremieControle, SeveralRefusalsShowSeveralMessagesInOrder)
{
    deel.Arrangement.setValue(QStringLiteral("ABNSZ"));
    deel.Looptijd.setValue(20);
    polis.LooptijdPremie.setValue(25);
    open("CTLGV");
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
    ControleGedragT &g = gedrag("CTLGV");
    g.fout = 1;
    g.foutTekst = QStringLiteral("Geen tarief.");
    open("CTLGV");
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
    open("NNLH");
    EXPECT_FALSE(page->CheckPremieVerhouding());
    EXPECT_EQ(host.meldingen,
              QStringList{QStringLiteral("Kapitaal bij leven moet groter zijn dan nul.")});
    // Other products take a capital of 0 here.
    open("CTLGV");
    EXPECT_TRUE(page->CheckPremieVerhouding()) << alle().toStdString();
}

TEST_F(PremieControle, BoxOneBankSavingsWithinTheFixedPeriodOnlyKeepsTheOneInTen)
{
    polis.FiscaleBehandeling.setValue(2);
    rvpMaanden = 360;
    polis.HoogLaagVerhouding.setValue(8);
    open("CTLBS");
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
    open("SRBBSP");
    p().edtHoogLaagVerhouding->SetValue(6.5);
    EXPECT_FALSE(page->CheckPremieVerhouding());
    EXPECT_TRUE(host.meldingen.value(0).startsWith(QStringLiteral(
        "Bij SNSRegiobank mag de premieverhouding bij een SEW niet groter zijn dan 1:6.")))
        << alle().toStdString();
    host.meldingen.clear();
    p().edtHoogLaagVerhouding->SetValue(6);
    EXPECT_TRUE(page->CheckPremieVerhouding()) << alle().toStdString();
    // Without a lender rule a ratio between 1:7 and 1:10 only warns.
    open("CTLBS");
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
        open("TUUL");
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
    open("TUUL");
    EXPECT_FALSE(page->CheckProductLimieten());
    EXPECT_EQ(host.meldingen.value(0),
              QStringLiteral("De client is jonger dan 16. Verzekerd kapitaal is maximaal ") +
                  FormatBedragKaal(25000.0, true) + QStringLiteral("\r\nDit is aangepast."));
    EXPECT_DOUBLE_EQ(polis.BedragClient.getValue(), 25000)
        << "the message says the amount was adjusted";
}

TEST_F(PremieControle, TheFlexxPlanRefusesAnInsuredOlderThanEightyAtTheEnd)
{
    hs.getAlgemeneGegevens().getClientGegevens().GeboorteDatum.setValue(MakeDate(1, 1, 1960));
    open("TUUL");
    EXPECT_FALSE(page->CheckProductLimieten());
    EXPECT_EQ(host.meldingen.value(0),
              QStringLiteral("De client is op de einddatum ouder dan 80, dit is niet toegestaan."));
}

} // namespace
