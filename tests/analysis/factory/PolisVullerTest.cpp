// The inputs a product module receives from a mixed or a term-life policy,
// and the run's use of the same filler.

#include "FactoryTestSupport.h"

#include "analysis/factory/FactoryExtensions.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/PolisVuller.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/bridge/KantoorBron.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <gtest/gtest.h>

using namespace factory_test;

namespace {

using PvInvoerT = VerzekeringBlackboxT::InvoerT;

// A module of a given product code with the funds a test gives it; it
// records the inputs it was asked to calculate with.
class PvModuleT : public VerzekeringBlackboxT
{
public:
    explicit PvModuleT(QString aCode, int aFondsen = 0) : fCode(std::move(aCode))
    {
        BlackBoxFondsControllerT &fondsen = GetFondsController();
        fondsen.fondsen().clear();
        for (int i = 1; i <= aFondsen; ++i) {
            BlackBoxFondsT fonds;
            fonds.GUID = QStringLiteral("F%1").arg(i);
            fonds.Naam = QStringLiteral("Fonds %1").arg(i);
            fondsen.voegToe(fonds);
        }
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = fCode;
        return info;
    }
    int bereken(int aUitgangsPositie) override
    {
        gezien = invoerTekst();
        positie = aUitgangsPositie;
        return 0;
    }
    std::vector<int> verdeling()
    {
        std::vector<int> r;
        for (const BlackBoxFondsT &f : GetFondsController().fondsen())
            r.push_back(int(f.Deelname));
        return r;
    }

    QString fCode;
    QString gezien;
    int positie = -1;
};

// Commission entries by code for the tests; every code without one gets
// the defaults.
class PvProvisieT
{
public:
    explicit PvProvisieT(std::map<QString, PolisProvisieT> anEntries)
    {
        SetPolisProvisieZoeker([entries = std::move(anEntries)](const QString &aCode) {
            const auto it = entries.find(aCode);
            return it != entries.end() ? it->second : StandaardPolisProvisie(aCode);
        });
    }
    ~PvProvisieT() { SetPolisProvisieZoeker({}); }
};

class PolisVullerTest : public FactoryTest
{
protected:
    PolisVullerTest()
    {
        maakReferentieHuishouden(fDossier);
        maakPartner(fDossier, datum(3, 9, 1988), 40000.0);
        AnalyseAlgemeenDataT &a = algemeen(fDossier);
        a.ClientGegevens.Geslacht.setValue(0);
        a.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        a.ClientGegevens.Roker.setValue(false);
        a.PartnerGegevens.Geslacht.setValue(1);
        a.PartnerGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        a.PartnerGegevens.Roker.setValue(true);
        a.PartnerGegevens.RookGedrag.setValue(3);
        fItem = &maakReferentieAdvies(fDossier);
        fPolis = &fItem->HypotheekConstructie.getHypConstructie()
                      .LeningDelen.getItems(0)
                      .GemengdeVerzekeringen.getItems(0);
        GemengdeVerzekeringDataT &p = *fPolis;
        p.Product.setValue(QStringLiteral("TESTKAP"));
        p.BedragClient.setValue(100000.0);
        p.BedragPartner.setValue(80000.0);
        p.DekkingsmethodeClient.setValue(QStringLiteral("Gelijkblijvend"));
        p.DekkingsmethodePartner.setValue(QStringLiteral("Annuitair"));
        p.PercentageClient.setValue(1.5);
        p.PercentagePartner.setValue(2.5);
        p.PremievrijstellingAOPartner.setValue(true);
        p.VermogensdeelClient.setValue(40);
        p.Looptijd.setValue(30);
        p.Premie.setValue(250.0);
        p.KapitaalBijLeven.setValue(150000.0);
    }

    void vul(VerzekeringBlackboxT &aModule, TDateTime aStart = datum(1, 1, 2026),
             QStringList *aMeldingen = nullptr)
    {
        FillBlackboxFromGemengdeVerzekering(aModule, fDossier.HuidigeSituatie, fItem, *fPolis,
                                            aStart, aMeldingen);
    }

    NewDossierDataT fDossier;
    HypotheekBerekeningItemDataT *fItem = nullptr;
    GemengdeVerzekeringDataT *fPolis = nullptr;
};

TEST_F(PolisVullerTest, MissingStartDateBecomesTheFirstDayOfNextMonth)
{
    struct Geval
    {
        TDateTime vandaag;
        TDateTime start;
        TDateTime verwacht;
    };
    const Geval gevallen[] = {
        {datum(15, 3, 2026), 0.0, datum(1, 4, 2026)},
        {datum(20, 12, 2026), 0.0, datum(1, 1, 2027)},
        {datum(20, 12, 2026), datum(1, 7, 2026), datum(1, 7, 2026)},
    };
    for (const Geval &g : gevallen) {
        ScopedClockOverrideT klok(g.vandaag);
        PvModuleT module(QStringLiteral("TESTKAP"));
        vul(module, g.start);
        EXPECT_EQ(module.invoer().invoerAanvangstDatum, g.verwacht) << g.vandaag;
    }
}

TEST_F(PolisVullerTest, InsuredFillTheFirstAndSecondGroupByTheirRole)
{
    struct Geval
    {
        int verzekerden;
        bool partnerVerzekerd;
        TDateTime geboortenEerste;
        int geslachtEerste;
        double bedragEerste;
        QString dekkingEerste;
        bool vrijstellingEerste;
        int rookgedragEerste;
        double vermogenPerc;
        QString achternaamEerste;
        TDateTime geboortenTweede;
        double bedragTweede;
        int rookgedragTweede;
    };
    const TDateTime client = datum(1, 6, 1986);
    const TDateTime partner = datum(3, 9, 1988);
    const Geval gevallen[] = {
        // The client alone.
        {0, false, client, 0, 100000.0, "Gelijkblijvend", false, 1, 40.0, "Jansen", 0.0, 0.0, 0},
        // The partner alone stands in the first group with the partner's side.
        {1, false, partner, 1, 80000.0, "Annuitair", true, 4, 0.0, "Bakker", 0.0, 0.0, 0},
        // Both: the partner in the second group.
        {2, true, client, 0, 100000.0, "Gelijkblijvend", false, 1, 40.0, "Jansen", partner, 80000.0, 4},
        // Nobody: no person input at all.
        {3, false, 0.0, 0, 0.0, "", false, 0, 0.0, "", 0.0, 0.0, 0},
        // Each apart: only the birth dates.
        {4, true, client, 0, 0.0, "", false, 0, 0.0, "", partner, 0.0, 0},
    };
    for (const Geval &g : gevallen) {
        fPolis->Verzekerden.setValue(g.verzekerden);
        PvModuleT module(QStringLiteral("TESTKAP"));
        vul(module);
        const PvInvoerT &in = module.invoer();
        SCOPED_TRACE(g.verzekerden);
        EXPECT_TRUE(in.invoerClientVerzekerd);
        EXPECT_EQ(in.invoerPartnerVerzekerd, g.partnerVerzekerd);
        EXPECT_EQ(in.invoerGeboorteDatumClient, g.geboortenEerste);
        EXPECT_EQ(in.invoerGeslachtClient, g.geslachtEerste);
        EXPECT_EQ(in.invoerClientBedrag, g.bedragEerste);
        EXPECT_EQ(in.invoerClientDekkingMethode, g.dekkingEerste);
        EXPECT_EQ(in.invoerPremievrijstellingAOClient, g.vrijstellingEerste);
        EXPECT_EQ(in.invoerRookgedragClient, g.rookgedragEerste);
        EXPECT_EQ(in.invoerVermogenPercClient, g.vermogenPerc);
        EXPECT_EQ(in.invoerAchternaamClient, g.achternaamEerste);
        EXPECT_EQ(in.invoerGeboorteDatumPartner, g.geboortenTweede);
        EXPECT_EQ(in.invoerPartnerBedrag, g.bedragTweede);
        EXPECT_EQ(in.invoerRookgedragPartner, g.rookgedragTweede);
    }
    // The partner's income follows the partner into the first group.
    fPolis->Verzekerden.setValue(1);
    PvModuleT module(QStringLiteral("TESTKAP"));
    vul(module);
    EXPECT_EQ(module.invoer().invoerInkomenClient,
              fDossier.HuidigeSituatie.getHuidigeSituatie()
                  .InkomenGegevens.getBrutoJaarinkomenPartner());
    EXPECT_GT(module.invoer().invoerInkomenClient, 0.0);
}

TEST_F(PolisVullerTest, TermsAndMortgageLinkComeFromThePolicy)
{
    fPolis->Looptijd.setValue(40);
    fPolis->LooptijdInMnd.setValue(6);
    fPolis->LooptijdPremie.setValue(20);
    fPolis->LooptijdPremieInMnd.setValue(3);
    fPolis->HypotheekBedragBox1.setValue(120000.0);
    fPolis->HypotheekBedragBox3.setValue(30000.0);
    fPolis->HypotheekRente.setValue(4.2);
    fPolis->FiscaleBehandeling.setValue(2);
    fPolis->Premiedepot.setValue(true);
    fPolis->Depotduur.setValue(5);
    fPolis->Depotbedrag.setValue(10000.0);
    PvModuleT module(QStringLiteral("TESTKAP"));
    vul(module);
    const PvInvoerT &in = module.invoer();
    EXPECT_EQ(in.invoerMaandenLooptijd, 486);
    EXPECT_EQ(in.invoerLeningLooptijdMaanden, 360);
    EXPECT_EQ(in.invoerMaandenLooptijdPremieBetalen, 243);
    EXPECT_EQ(in.invoerLeningBedrag, 150000.0);
    EXPECT_EQ(in.invoerHypotheekRente, 4.2);
    EXPECT_TRUE(in.invoerHypotheekAanwezig);
    EXPECT_TRUE(in.invoerKEW);
    EXPECT_EQ(in.invoerKapitaal, 150000.0);
    EXPECT_EQ(in.invoerPremieDepotLooptijdMaanden, 60);
    EXPECT_EQ(in.invoerPremieDepotBedrag, 10000.0);
}

TEST_F(PolisVullerTest, CommissionComesFromTheOfficeLookupWithoutAddingAnEntry)
{
    struct Geval
    {
        QString code;
        QString verwachteCode;
        int verwachtPercentage;
    };
    PvProvisieT kantoor({{QStringLiteral("TUUL"), {QString(), QString(), QStringLiteral("UL40")}},
                         {QStringLiteral("TESTKAP"),
                          {QStringLiteral("1.5"), QStringLiteral("0.25"), QStringLiteral("UL40")}},
                         {QStringLiteral("TESTLEEG"), {QString(), QStringLiteral("1"), QString()}}});
    const Geval gevallen[] = {
        {"TUUL", "UL40", 100},
        {"TESTKAP", "1.5;0.25", 0},
        {"TESTLEEG", "", 0},
        // No entry of the office: the code's defaults.
        {"AEGLLH", "0.0;0", 0},
    };
    for (const Geval &g : gevallen) {
        PvModuleT module(g.code);
        vul(module);
        EXPECT_EQ(module.invoer().invoerProvisieCode, g.verwachteCode) << g.code.toStdString();
        EXPECT_EQ(module.invoer().invoerProvisiePercentage, g.verwachtPercentage) << g.code.toStdString();
    }
}

// An office with one commission entry that counts what is asked of it.
class PvKantoorBronT : public KantoorBronT
{
public:
    std::optional<KantoorGegevensT> kantoor() override { return KantoorGegevensT{}; }
    std::optional<ProvisieGegevensT> provisie(const QString &aCode) override
    {
        if (aCode.compare(QStringLiteral("TESTKAP"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        ProvisieGegevensT p;
        p.productCode = aCode;
        p.Basis = QStringLiteral("2");
        p.Doorlopend = QStringLiteral("0.5");
        return p;
    }
    ProvisieGegevensT provisieAanmaken(const QString &aCode) override
    {
        ++aangemaakt;
        return {aCode, {}, {}, {}, {}, 0};
    }
    int aangemaakt = 0;
};

TEST_F(PolisVullerTest, WithoutAnInstalledLookupTheOfficeEntryIsReadAndNothingIsAdded)
{
    const auto kantoor = std::make_shared<PvKantoorBronT>();
    SetKantoorBron(kantoor);
    const std::pair<const char *, const char *> gevallen[] = {
        {"TESTKAP", "2;0.5"},
        // No entry of the office: the code's defaults.
        {"AEGLLH", "0.0;0"},
        {"ONBEKEND", ""},
    };
    for (const auto &[code, verwacht] : gevallen) {
        PvModuleT module(QString::fromLatin1(code));
        vul(module);
        EXPECT_EQ(module.invoer().invoerProvisieCode, QString::fromLatin1(verwacht)) << code;
    }
    EXPECT_EQ(kantoor->aangemaakt, 0);
    SetKantoorBron(nullptr);
}

TEST_F(PolisVullerTest, NetPricingOnlyForItsProductsWithoutClosingCommission)
{
    struct Geval
    {
        QString code;
        double afsluitPercentage;
        bool netpricing;
    };
    const Geval gevallen[] = {
        {"REALKVB", 0.0, true},
        {"REALSPH", 0.0, true},
        {"REALOHV", 1.0, false},
        {"TESTKAP", 0.0, false},
    };
    for (const Geval &g : gevallen) {
        fItem->Adviesvergoedingen.clear();
        if (g.afsluitPercentage > 0)
            fItem->Adviesvergoedingen.addNew().AfsluitPercentage.setValue(g.afsluitPercentage);
        PvModuleT module(g.code);
        vul(module);
        EXPECT_EQ(module.invoer().invoerNetpricing, g.netpricing) << g.code.toStdString();
    }
}

TEST_F(PolisVullerTest, FundsGetTheMatchingDistributionAndThePolicyKeepsItsChoices)
{
    const std::pair<const char *, int> keuzes[] = {{"F2", 30}, {"ONBEKEND", 20}, {"F5", 50}};
    for (const auto &[id, verdeling] : keuzes) {
        FondsDataT &keuze = fPolis->Fondskeuze.addNew();
        keuze.FondsId.setValue(QString::fromLatin1(id));
        keuze.Verdeling.setValue(verdeling);
    }
    PvModuleT module(QStringLiteral("TESTKAP"), 5);
    module.GetFondsController().fondsen()[0].Deelname = 70; // of an earlier policy
    QStringList meldingen;
    vul(module, datum(1, 1, 2026), &meldingen);
    EXPECT_EQ(module.verdeling(), (std::vector<int>{0, 30, 0, 0, 50}));
    EXPECT_EQ(fPolis->Fondskeuze.getCount(), 3);
    EXPECT_TRUE(meldingen.isEmpty());

    // A module without funds leaves the choices alone and says so.
    PvModuleT zonder(QStringLiteral("TESTKAP"));
    vul(zonder, datum(1, 1, 2026), &meldingen);
    EXPECT_EQ(fPolis->Fondskeuze.getCount(), 3);
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.front().contains(QStringLiteral("geen fondsen")));
}

TEST_F(PolisVullerTest, NothingOfAnEarlierPolicyStaysInAReusedModule)
{
    PvModuleT module(QStringLiteral("TESTKAP"));
    fPolis->BestaandePolisAfkoopwaarde.setValue(25000.0);
    fPolis->AfkoopwaardeDoorVoortzetting.setValue(true);
    const std::tuple<int, double, int> regels[] = {{0, 1000.0, 5}, {1, 500.0, 0}, {2, 7000.0, 0}};
    for (const auto &[soort, bedrag, termijn] : regels) {
        ExtraStortingDataT &r = fPolis->ExtraStortingen.addNew();
        r.OpnameStorting.setValue(soort);
        r.Bedrag.setValue(bedrag);
        r.Termijn.setValue(static_cast<TermijnT>(termijn));
        r.BeginDatum.setValue(datum(1, 1, 2030));
    }
    vul(module);
    EXPECT_EQ(module.invoer().invoerIngebrachteAfkoopwaarde, 25000.0);
    EXPECT_TRUE(module.invoer().invoerFiscaalIngebracht);
    ASSERT_EQ(module.invoerStortingenOnttrekkingen().size(), 3u);
    EXPECT_TRUE(module.invoerStortingenOnttrekkingen()[0].GeenOnttrekking);
    EXPECT_FALSE(module.invoerStortingenOnttrekkingen()[1].GeenOnttrekking);
    EXPECT_TRUE(module.invoerStortingenOnttrekkingen()[2].GeenOnttrekking);
    EXPECT_EQ(module.invoerStortingenOnttrekkingen()[1].Bedrag, 500.0);

    // The next policy has neither: the module starts from reset inputs.
    fPolis->BestaandePolisAfkoopwaarde.setValue(0.0);
    fPolis->ExtraStortingen.clear();
    vul(module);
    EXPECT_EQ(module.invoer().invoerIngebrachteAfkoopwaarde, 0.0);
    EXPECT_FALSE(module.invoer().invoerFiscaalIngebracht);
    EXPECT_TRUE(module.invoerStortingenOnttrekkingen().empty());
}

TEST_F(PolisVullerTest, TheRunFillsTheModuleExactlyAsTheDocumentsDo)
{
    fPolis->Fondskeuze.addNew().FondsId.setValue(QStringLiteral("F1"));
    fPolis->Fondskeuze.getItems(0).Verdeling.setValue(100);
    fPolis->UitgangsSituatie.setValue(3);
    LeningdeelDataT &deel = fItem->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    deel.Soort.setValue(shSpaarHypotheek);
    PvModuleT *inDeRun = nullptr;
    VerzekeringBlackboxCacheT cache([&](const QString &aCode) -> std::unique_ptr<VerzekeringBlackboxT> {
        auto module = std::make_unique<PvModuleT>(aCode, 2);
        inDeRun = module.get();
        return module;
    });
    HypotheekCalculatorT calculator(fDossier.HuidigeSituatie, &fDossier, fItem);
    calculator.setBlackboxCache(&cache);
    calculator.Bereken(30, {}, false);
    ASSERT_NE(inDeRun, nullptr);
    EXPECT_EQ(inDeRun->positie, 3);

    PvModuleT document(QStringLiteral("TESTKAP"), 2);
    vul(document, fItem->getIngangsdatum());
    // The run's own switch after the fill: it makes no offer document.
    document.invoerDirect().invoerMaakOfferte = false;
    EXPECT_EQ(inDeRun->gezien, document.invoerTekst());
    EXPECT_EQ(inDeRun->verdeling(), document.verdeling());
    EXPECT_EQ(document.verdeling(), (std::vector<int>{100, 0}));
}

// ---- Term-life policies ------------------------------------------------------

class RisicoVullerTest : public PolisVullerTest
{
protected:
    RisicoVullerTest()
    {
        RisicoVerzekeringDataT &r = fRisico;
        r.BedragClient.setValue(200000.0);
        r.BedragPartner.setValue(150000.0);
        r.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
        r.DekkingPartner.setValue(QStringLiteral("Lineair"));
        r.PVIdekkingClient.setValue(1);
        r.PVIdekkingPartner.setValue(2);
        r.Looptijd.setValue(20);
        r.LooptijdInMnd.setValue(6);
        r.Afsluitprovisie.setValue(QStringLiteral("2%"));
    }
    void vulRisico(VerzekeringBlackboxT &aModule, TDateTime aStart = datum(1, 1, 2026))
    {
        FillBlackboxFromRisicoVerzekering(aModule, fDossier.HuidigeSituatie, fItem, aStart, fRisico);
    }
    RisicoVerzekeringDataT fRisico;
};

TEST_F(RisicoVullerTest, SmokingInputByTheProductsRule)
{
    struct Geval
    {
        QString code;
        bool roker;
        int rookGedrag;
        int verwacht;
    };
    const Geval gevallen[] = {
        {"NNRIS", true, 3, 3},   {"NNRISWS", false, 2, 2}, {"REALRIS", true, 5, 5},
        {"REALHYPRIS", true, 3, 3}, {"BLGRIS", false, 1, 1}, {"TESTRIS", true, 3, 4},
        {"TESTRIS", false, 3, 1},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(RisicoRookgedrag(g.code, g.roker, g.rookGedrag), g.verwacht) << g.code.toStdString();

    // The partner (a smoker stopped less than two years ago, 3) alone.
    fRisico.Verzekerden.setValue(1);
    PvModuleT nn(QStringLiteral("NNRIS"));
    vulRisico(nn);
    EXPECT_EQ(nn.invoer().invoerRookgedragClient, 3);
    PvModuleT ander(QStringLiteral("TESTRIS"));
    vulRisico(ander);
    EXPECT_EQ(ander.invoer().invoerRookgedragClient, 4);
}

TEST_F(RisicoVullerTest, FirstInsuredTakesThePartnersSideWhenThePartnerIsInsuredAlone)
{
    fRisico.Verzekerden.setValue(1);
    PvModuleT module(QStringLiteral("TESTRIS"));
    vulRisico(module, 0.0);
    const PvInvoerT &in = module.invoer();
    EXPECT_FALSE(in.invoerPartnerVerzekerd);
    EXPECT_EQ(in.invoerGeboorteDatumClient, datum(3, 9, 1988));
    EXPECT_EQ(in.invoerClientBedrag, 150000.0);
    EXPECT_EQ(in.invoerClientDekkingMethode, QStringLiteral("Lineair"));
    EXPECT_EQ(in.invoerPVIClient, 2);
    EXPECT_EQ(in.invoerMaandenLooptijd, 246);
    EXPECT_EQ(in.invoerAfsluitprovisie, QStringLiteral("2%"));
    // A term-life policy's start date passes unchanged.
    EXPECT_EQ(in.invoerAanvangstDatum, 0.0);

    // Both: the income kind and the PVI cover are the client's only.
    fRisico.Verzekerden.setValue(2);
    vulRisico(module);
    EXPECT_TRUE(module.invoer().invoerPartnerVerzekerd);
    EXPECT_EQ(module.invoer().invoerPVIClient, 1);
    EXPECT_EQ(module.invoer().invoerPVIPartner, 0);
    EXPECT_EQ(module.invoer().invoerPartnerBedrag, 150000.0);
}

TEST_F(RisicoVullerTest, NetPricingForANetMortgageOnItsProducts)
{
    struct Geval
    {
        QString code;
        bool netto;
        bool verwacht;
    };
    const Geval gevallen[] = {
        {"REALRIS", true, true}, {"SNSRIS", true, true}, {"CRDLC", true, true},
        {"NNRIS", true, false},  {"REALRIS", false, false},
    };
    for (const Geval &g : gevallen) {
        fItem->getScenariosVervolg().IsNettoHypotheek.setValue(g.netto);
        PvModuleT module(g.code);
        vulRisico(module);
        EXPECT_EQ(module.invoer().invoerNetpricing, g.verwacht) << g.code.toStdString() << g.netto;
    }
}

} // namespace
