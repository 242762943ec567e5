// The income-protection set: its rules one by one (discounts, TAF
// commission, covers, start date, the Callas summary) and the set filled
// from a policy for the cases the templates and forms rely on. The policy
// itself is never changed by a document.

#include "GeneratorTestSupport.h"

#include "analysis/incomeprotection/CardifAovHandler.h"
#include "analysis/incomeprotection/WoonlastenAovHandler.h"
#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "reports/generator/advice/AOVVerzekeringVariabelen.h"
#include "reports/generator/advice/GerapporteerdePolissen.h"
#include "reports/generator/advice/PolisStappen.h"

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

constexpr auto kSamenvatting = "DocVarWoonAOVuitvoerstring";

TEST(AOVRegels, DiscountPercentagesOfBothScales)
{
    const std::pair<int, double> kortingen[] = {{0, 0},   {1, 2.5}, {4, 10},  {10, 25},
                                                {11, 0},  {12, 5},  {13, 10}, {17, 30},
                                                {19, 40}, {20, 0},  {-1, 0}};
    for (const auto &[waarde, percentage] : kortingen)
        EXPECT_DOUBLE_EQ(AOVKortingPercentage(waarde), percentage) << waarde;
}

TEST(AOVRegels, TafCommissionAfterThePartnerDiscount)
{
    EXPECT_DOUBLE_EQ(AOVTafProvisie(100.0, 4), 5.56); // (15 - 10) x 100 / 90
    EXPECT_DOUBLE_EQ(AOVTafProvisie(100.0, 0), 15.00);
    EXPECT_DOUBLE_EQ(AOVTafProvisie(0.0, 4), 0.0);
}

TEST(AOVRegels, CoversComeFromTheCoverTable)
{
    struct GevalT
    {
        int dekking;
        bool ao, ww, ea, nb;
    };
    const GevalT gevallen[] = {
        {0, true, false, false, false},   {1, true, true, false, false},
        {2, true, false, true, false},    {3, true, true, true, false},
        {4, false, false, true, false},   {5, false, true, false, false},
        {6, true, false, false, true},    {7, true, true, false, true},
        {8, false, true, true, false},    {9, false, false, false, false},
        {-1, false, false, false, false},
    };
    for (const GevalT &g : gevallen) {
        const AOVDekkingT d = AOVDekkingVan(g.dekking);
        EXPECT_EQ(d.ao, g.ao) << g.dekking;
        EXPECT_EQ(d.ww, g.ww) << g.dekking;
        EXPECT_EQ(d.ea, g.ea) << g.dekking;
        EXPECT_EQ(d.nb, g.nb) << g.dekking;
    }
}

TEST(AOVRegels, TheStartDateIsAFirstOfTheMonth)
{
    EXPECT_EQ(AOVBegindatum(MakeDate(1, 3, 2026)), MakeDate(1, 3, 2026));
    EXPECT_EQ(AOVBegindatum(MakeDate(15, 3, 2026)), MakeDate(1, 4, 2026));
    EXPECT_EQ(AOVBegindatum(MakeDate(31, 12, 2026)), MakeDate(1, 1, 2027));
}

TEST(AOVRegels, ProductFamilies)
{
    EXPECT_EQ(AOVFamilie(24), AOVFamilieT::Cardif);
    EXPECT_EQ(AOVFamilie(14), AOVFamilieT::TafMaandlast);
    EXPECT_EQ(AOVFamilie(6), AOVFamilieT::TafHypotheek);
    EXPECT_EQ(AOVFamilie(9), AOVFamilieT::LloydsStijl);
    EXPECT_EQ(AOVFamilie(17), AOVFamilieT::CallasStijl);
    EXPECT_EQ(AOVFamilie(20), AOVFamilieT::Jubilee);
    EXPECT_EQ(AOVFamilie(8), AOVFamilieT::Overig);
    EXPECT_EQ(AOVFamilie(99), AOVFamilieT::Overig);
}

TEST(AOVRegels, TheCallasSummaryEndsWithTheLastCaseThatHolds)
{
    registerDossierModelClasses();
    AOVDataT p;
    p.Dekking.setValue(1);
    p.Premie.setValue(20.0);
    p.PremieWW.setValue(5.5);
    AOVSamenvattingT s = AOVCallasSamenvatting(p);
    EXPECT_EQ(s.type, 1);
    EXPECT_EQ(s.tekst, QStringLiteral("Premie dekking arbeidsongeschiktheid\t€ 20,00 per maand\r"
                                      "Premie dekking werkloosheid\t€ 5,50 per maand\r"
                                      "Totaal\t€ 25,50 per maand"));

    p.Koopsom.setValue(1000.0);
    p.Dekking.setValue(0);
    s = AOVCallasSamenvatting(p);
    EXPECT_EQ(s.type, 2);
    EXPECT_EQ(s.tekst, QStringLiteral(
                           "Premie dekking arbeidsongeschiktheid\t€ 1.000,00\rTotaal\t€ 1.000,00"));

    p.CombinatieBetaling.setValue(true);
    p.CombinatieKoopsomDuur.setValue(24);
    s = AOVCallasSamenvatting(p);
    EXPECT_EQ(s.type, 3);
    EXPECT_EQ(
        s.tekst,
        QStringLiteral(
            "Premie dekking arbeidsongeschiktheid\t€ 1.000,00\t + Na 24 maanden € 20,00 p mnd\r"
            "Totaal\t€ 1.000,00\t + Na 24 maanden € 25,50 p mnd"));

    EXPECT_EQ(AOVCallasSamenvatting(AOVDataT()).type, 0);
    EXPECT_TRUE(AOVCallasSamenvatting(AOVDataT()).tekst.isEmpty());
}

class AOVVerzTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        polis.Product.setValue(14);
        polis.Verzekerden.setValue(0);
        polis.Dekking.setValue(0);
        polis.PremieTermijn.setValue(termijnMaand);
        polis.Premie.setValue(100.0);
        polis.VerzekerdBedrag.setValue(1500.0);
        polis.Contractduur.setValue(10);
        polis.EigenRisicoDuur.setValue(3);
    }
    DocVarAOVVerzekeringT &vul(QStringList someBladwijzers = {QStringLiteral("DocVarGoudseAOV")})
    {
        fGenerator.reset();
        fOpname.reset();
        fCache = std::make_unique<UitvoerCacheT>();
        fOpname = std::make_unique<GeneratorOpnameT>(std::move(someBladwijzers));
        fGenerator = fOpname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(),
                                        fCache.get());
        FillAOVVerzekeringVariables(*fGenerator, polis, bron);
        auto *s = fCache->DocVar().SubSetAs<DocVarAOVVerzekeringT>(DocVarT::kSlotAOVVerzekering);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    DocVarT &hoofd() { return fCache->DocVar(); }
    AnalyseInkomenDataT &inkomen()
    {
        return dossier->HuidigeSituatie.getInkomenGegevens().getAnalyseInkomen();
    }

    AOVDataT polis;
    AOVBronT bron;
    std::unique_ptr<GeneratorOpnameT> fOpname;
    std::unique_ptr<UitvoerCacheT> fCache;
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST_F(AOVVerzTest, ATafPremiumPolicyWithItsCommissionAfterDiscount)
{
    polis.PartnerKorting.setValue(4);
    DocVarAOVVerzekeringT &s = vul();
    EXPECT_EQ(s.AOVprovisie, QStringLiteral("5,56"));
    EXPECT_EQ(s.AOVVerzekeraar, QStringLiteral("TAF Credit Life"));
    EXPECT_EQ(s.AOVkorting, QStringLiteral(" 10%"));
    EXPECT_TRUE(s.AOVHeeftPremie);
    EXPECT_FALSE(s.AOVHeeftKoopsom);
    EXPECT_EQ(s.c_AOVClientBedragTOT, 100.0);
    EXPECT_EQ(s.c_AOVpremie, 100.0);
    EXPECT_EQ(s.c_AOVClientBedragTOTtaf, 100.5);
    EXPECT_EQ(s.AOVClientverzekerdmaandbedragAO, 1500.0);
    EXPECT_EQ(s.AOVClientverzekerdmaandbedragWW, 0.0);
    EXPECT_TRUE(hoofd().HeeftPremieAOV);
    EXPECT_FALSE(hoofd().AOVkoopsom);
    EXPECT_EQ(s.d_AOVBegindatum, MakeDate(1, 1, 2026));
    EXPECT_EQ(s.d_AOVEinddatum, MakeDate(1, 1, 2036));
    EXPECT_EQ(s.AOVtermijn, QStringLiteral("per maand"));
    EXPECT_EQ(s.AOVcontactduur, QStringLiteral("10 jaar"));
    EXPECT_EQ(s.AOVcontractduurJaar, 10);
    EXPECT_EQ(s.AOVLooptijd,
              QStringLiteral("Zolang ik de maandpremie betaal doch minimaal 1 jaar"));
    EXPECT_EQ(s.AOVEigenRisicoTermijn, QStringLiteral("3"));
    EXPECT_EQ(s.AOVEenmaligeBemFeeJaNee, QStringLiteral("Nee"));

    polis.PartnerKorting.setValue(0);
    EXPECT_EQ(vul().AOVprovisie, QStringLiteral("15,00"));
}

TEST_F(AOVVerzTest, ASinglePurchaseGoesThroughItsOwnBranchEvenWithPremiums)
{
    polis.PremieTermijn.setValue(termijnEenmalig);
    polis.Koopsom.setValue(4000.0);
    polis.KoopsomWW.setValue(1000.0);
    DocVarAOVVerzekeringT &s = vul();
    EXPECT_TRUE(s.AOVHeeftKoopsom);
    EXPECT_FALSE(s.AOVHeeftPremie);
    EXPECT_EQ(s.c_AOVBedragTOT, 5000.0);
    EXPECT_EQ(s.c_AOVClientBedragTOTtaf, 5018.0);
    EXPECT_EQ(s.c_AOVTotalePremie, 100.0);
    EXPECT_EQ(s.AOVClientBedragAO, 4000.0);
    EXPECT_EQ(s.AOVprovisie, QStringLiteral("0,00"));
    EXPECT_EQ(s.AOVtermijn, QStringLiteral("eenmalig"));
    EXPECT_TRUE(hoofd().AOVkoopsom);
    EXPECT_FALSE(hoofd().HeeftPremieAOV);
    EXPECT_EQ(hoofd().b_AOVkoopsombedrag, 5000.0);
    EXPECT_EQ(hoofd().AOVkoopsomVerzekeraar, QStringLiteral("TAF"));
    EXPECT_EQ(hoofd().AOVkoopsomNaam, QStringLiteral("TAF maandlastbeschermer"));
    EXPECT_EQ(hoofd().AOVpremieNaam, hoofd().AOVkoopsomNaam);
    EXPECT_TRUE(s.AOVVClientNaam.contains(QStringLiteral("Kees")));

    // Combined with a premium: the purchase flag of the main set is off.
    polis.CombinatieBetaling.setValue(true);
    vul();
    EXPECT_FALSE(hoofd().AOVkoopsom);
}

TEST_F(AOVVerzTest, JubileeAddsTwelveAndAHalfInBothBranchesOthersHalfOrEighteen)
{
    struct GevalT
    {
        int product;
        TermijnT termijn;
        double taf;
    };
    polis.Koopsom.setValue(2000.0);
    const GevalT gevallen[] = {{20, termijnMaand, 112.5},
                               {20, termijnEenmalig, 2012.5},
                               {9, termijnMaand, 100.5},
                               {9, termijnEenmalig, 2018.0}};
    for (const GevalT &g : gevallen) {
        polis.Product.setValue(g.product);
        polis.PremieTermijn.setValue(g.termijn);
        EXPECT_DOUBLE_EQ(vul().c_AOVClientBedragTOTtaf, g.taf) << g.product << "/" << g.termijn;
    }
}

TEST_F(AOVVerzTest, CoversTwoAndSixSetTheFlagsOfTheirTable)
{
    polis.Dekking.setValue(2);
    polis.VerzekerdKapitaalEA.setValue(25000.0);
    polis.ContractduurEA.setValue(5);
    polis.AOaftrekken.setValue(true);
    DocVarAOVVerzekeringT &s = vul();
    EXPECT_TRUE(s.AOVheeftAO);
    EXPECT_FALSE(s.AOVheeftWW);
    EXPECT_TRUE(s.AOVheeftEA);
    EXPECT_EQ(s.b_AOVverzekerdkapitaalEA, 25000.0);
    EXPECT_EQ(s.AOVLooptijdEA, QStringLiteral("60"));
    EXPECT_TRUE(s.AOVAftrekkenAO);

    polis.Dekking.setValue(3);
    EXPECT_TRUE(vul().AOVheeftWW);

    polis.Dekking.setValue(6);
    DocVarAOVVerzekeringT &n = vul();
    EXPECT_TRUE(n.AOVheeftAO);
    EXPECT_FALSE(n.AOVheeftEA);
    EXPECT_EQ(n.b_AOVverzekerdkapitaalEA, 0.0);
    EXPECT_EQ(n.AOVLooptijdEA, QStringLiteral("0"));
}

TEST_F(AOVVerzTest, TheMotorcycleIsAsDeclaredWhateverTheAge)
{
    // The reference client is well over 23 at the start date.
    polis.Motorrijden.setValue(false);
    EXPECT_FALSE(vul().AOVMotor);
    polis.Motorrijden.setValue(true);
    EXPECT_TRUE(vul().AOVMotor);
}

TEST_F(AOVVerzTest, EmploymentFlagsOfTheInsured)
{
    SpecificatieInkomenFieldT &spec = inkomen().SpecInkomenClient;
    spec.InkomenLoon.setValue(true);
    spec.InkomenLoon1.setValue(true);
    InkomenItemDataT &bepaald = inkomen().LoonInkomensClient.addNew();
    bepaald.SoortDienstverband.setValue(1);
    InkomenItemDataT &tijdelijk = inkomen().LoonInkomensClient.addNew();
    tijdelijk.SoortDienstverband.setValue(13);
    DocVarAOVVerzekeringT &s = vul();
    EXPECT_TRUE(s.AOVArbeidsOvereenkomstBepaaldeTijdClient);
    EXPECT_TRUE(s.AOVArbeidsOvereenkomstBepaaldeTijdEindDatumClient.isEmpty());
    EXPECT_FALSE(s.AOVArbeidsOvereenkomstOnbepaaldeTijdClient);

    bepaald.ContractEindDatum.setValue(MakeDate(31, 12, 2027));
    tijdelijk.SoortDienstverband.setValue(2);
    DocVarAOVVerzekeringT &t = vul();
    EXPECT_EQ(t.AOVArbeidsOvereenkomstBepaaldeTijdEindDatumClient, QStringLiteral("31-12-2027"));
    EXPECT_TRUE(t.AOVArbeidsOvereenkomstOnbepaaldeTijdClient);

    // Without employment nothing is set and nothing fails.
    spec.InkomenLoon.setValue(false);
    spec.InkomenLoon1.setValue(false);
    DocVarAOVVerzekeringT &u = vul();
    EXPECT_FALSE(u.AOVArbeidsOvereenkomstBepaaldeTijdClient);
    EXPECT_FALSE(u.AOVArbeidsOvereenkomstOnbepaaldeTijdClient);
    EXPECT_TRUE(u.AOVArbeidsOvereenkomstBepaaldeTijdEindDatumClient.isEmpty());
}

TEST_F(AOVVerzTest, ACallasCombinationPlacesItsSummaryAndLeavesThePolicyAlone)
{
    polis.Product.setValue(23);
    polis.Dekking.setValue(1);
    polis.PremieWW.setValue(10.0);
    polis.Koopsom.setValue(3000.0);
    polis.KoopsomWW.setValue(500.0);
    polis.CombinatieBetaling.setValue(true);
    polis.CombinatieKoopsomDuur.setValue(36);
    polis.Provisie.setValue(CallasAOVHandlerT::ProvisieNaarCode(120.0, 7.5));
    polis.UitvoerString.setValue(QStringLiteral("uit het dossier"));
    DocVarAOVVerzekeringT &s =
        vul({QStringLiteral("DocVarGoudseAOV"), QString::fromLatin1(kSamenvatting)});
    EXPECT_EQ(s.AOVcombinatieType, 3);
    EXPECT_DOUBLE_EQ(s.c_AOVEenmaligeBemFee, 120.0);
    EXPECT_DOUBLE_EQ(s.c_AOVDoorlopendeBemFee, 7.5);
    EXPECT_EQ(s.AOVLooptijd, QStringLiteral("120"));
    EXPECT_EQ(s.AOVUitkeringvariant, QStringLiteral("Naar rato"));
    EXPECT_EQ(s.AOVEigenRisicoTermijn, QStringLiteral("91")); // 3 / 12 x 365
    EXPECT_EQ(
        fOpname->log->text(QString::fromLatin1(kSamenvatting)),
        QStringLiteral(
            "Premie dekking arbeidsongeschiktheid\t€ 3.000,00\t + Na 36 maanden € 100,00 p mnd\r"
            "Premie dekking werkloosheid\t€ 500,00\t + Na 36 maanden € 10,00 p mnd\r"
            "Totaal\t€ 3.500,00\t + Na 36 maanden € 110,00 p mnd"));
    EXPECT_EQ(polis.UitvoerString.getValue(), QStringLiteral("uit het dossier"))
        << "a document changes no dossier";

    // A template without the bookmark gets no text.
    vul();
    EXPECT_TRUE(fOpname->callsBeginningWith(QStringLiteral("SetBookmarkText(")).isEmpty());
}

TEST_F(AOVVerzTest, CardifCommissionCoverAndPledge)
{
    polis.Product.setValue(24);
    polis.PremieTermijn.setValue(termijnEenmalig);
    polis.Koopsom.setValue(4000.0);
    polis.Dekking.setValue(3);
    polis.EigenRisicoDuur.setValue(12);
    polis.Contractduur.setValue(5);
    polis.ContractduurWW.setValue(2);
    polis.ContractduurEA.setValue(7);
    polis.Verpand.setValue(true);
    polis.Provisie.setValue(CardifAovHandlerT::CodeUitProvisie(300.0, 12.5));
    advies().ArrangementId.setValue(QStringLiteral("ARR1"));
    bron.GeldverstrekkerNaam = [](const QString &anId) -> std::optional<QString> {
        return anId == QLatin1String("ARR1") ? std::optional<QString>(QStringLiteral("Testbank"))
                                             : std::nullopt;
    };
    DocVarAOVVerzekeringT &s = vul();
    EXPECT_EQ(s.AOVcardifafprov, QStringLiteral("€ 300,-"));
    EXPECT_EQ(s.AOVcardifafprovCO, QStringLiteral("€ 450,-"));
    EXPECT_EQ(s.AOVcardifdlprov, QStringLiteral("€ 12,50"));
    EXPECT_EQ(s.AOVCardifMaxLooptijdMaanden, QStringLiteral("84"));
    EXPECT_EQ(s.AOVLooptijdAO, QStringLiteral("60"));
    EXPECT_EQ(s.AOVLooptijdWW, QStringLiteral("0"));
    EXPECT_EQ(s.AOVDekking,
              QStringLiteral(
                  "Arbeidsongeschiktheid, Onvrijwillige werkloosheid en Ernstige aandoeningen"));
    EXPECT_EQ(s.AOVEigenRisicoTermijn, QStringLiteral("365"));
    EXPECT_EQ(s.AOVPartnerEigenRisicoTermijn, QStringLiteral("- "));
    EXPECT_TRUE(s.AOVIsVerpand);
    EXPECT_EQ(s.AOVVerpandAan, QStringLiteral("Testbank"));
    EXPECT_EQ(s.AOVcontactduur, QStringLiteral("60"));
    EXPECT_EQ(hoofd().AOVkoopsomNaam, QStringLiteral("Cardif Hypotheek Opvang Polis WoonZeker"));
}

TEST_F(AOVVerzTest, ACoverFormTheProgramDoesNotKnowLeavesTheCoverEmpty)
{
    polis.Product.setValue(2);
    polis.Dekking.setValue(42);
    DocVarAOVVerzekeringT &s = vul();
    EXPECT_TRUE(s.AOVDekking.isEmpty());
    EXPECT_FALSE(s.AOVheeftAO);
    EXPECT_FALSE(s.AOVheeftWW);
    EXPECT_FALSE(s.AOVheeftEA);
    EXPECT_FALSE(s.AOVAftrekkenAO);
}

TEST_F(AOVVerzTest, LloydsDurationsAndJubileeTexts)
{
    polis.Product.setValue(10);
    polis.PremieTermijn.setValue(termijnEenmalig);
    polis.Koopsom.setValue(2000.0);
    polis.Dekking.setValue(1);
    polis.Contractduur.setValue(15);
    polis.EigenRisicoDuur.setValue(12);
    polis.Verzekerden.setValue(2);
    polis.VerdeelSleutel.setValue(1);
    DocVarAOVVerzekeringT &s = vul();
    EXPECT_EQ(s.AOVLooptijd, QStringLiteral("180 maanden"));
    EXPECT_EQ(s.AOVUitkeringsduur, QStringLiteral("Maximaal 60 maanden voor Arbeidsongeschiktheid "
                                                  "en 24 maanden voor Onvrijwillige Werkloosheid"));
    EXPECT_TRUE(s.AOVVerdeelSleutel70_30);
    EXPECT_FALSE(s.AOVVerdeelSleutel100_0);
    EXPECT_EQ(s.AOVDekking, QStringLiteral("Arbeidsongeschiktheid en Onvrijwillige werkloosheid"));
    EXPECT_EQ(s.AOVEigenRisicoTermijn,
              QStringLiteral("Eigenrisicotermijn 365 dagen voor arbeidsongeschiktheid."));

    // A duration without a row leaves the term as it was.
    polis.Contractduur.setValue(7);
    EXPECT_TRUE(vul().AOVLooptijd.isEmpty());

    polis.Product.setValue(20);
    polis.Contractduur.setValue(5);
    DocVarAOVVerzekeringT &j = vul();
    EXPECT_EQ(j.AOVLooptijd, QStringLiteral("60 maanden"));
    EXPECT_EQ(
        j.AOVUitkeringsduur,
        QStringLiteral(
            "48 maanden voor Arbeidsongeschiktheid en 18 maanden voor Onvrijwillige Werkloosheid"));
    EXPECT_TRUE(j.AOVMetPartner);
    EXPECT_EQ(hoofd().WoonAOV1Tekst, QStringLiteral("Cliënt 70% en Partner 30%"));
}

TEST_F(AOVVerzTest, WaerdevolBoxesKeepTheirBlanks)
{
    polis.Product.setValue(12);
    polis.VolledigeUitkering.setValue(true);
    DocVarAOVVerzekeringT &s = vul();
    EXPECT_EQ(s.AOVuitkeringsgrens, QStringLiteral("(  ) pro rata                   ( X ) 100%"));
    EXPECT_EQ(s.AOVdekking15_35, QStringLiteral("(  ) Ja  ( X ) Nee"));
    EXPECT_EQ(s.AOVEenmaligeBemFeeJaNee, QStringLiteral("(X) Nee (  ) Ja"));
}

TEST_F(AOVVerzTest, TheProgramInstallsTheSetInTheReportedPoliciesBlock)
{
    const PolisStappenT stappen = ProgrammaPolisStappen();
    ASSERT_TRUE(bool(stappen.AOVVerzekering));
    HypConstructieItemDataT &constructie = advies().HypotheekConstructie.getHypConstructie();
    AOVDataT &woonAOV = constructie.WoonAOV.getAOV();
    woonAOV.Product.setValue(13);
    woonAOV.PremieTermijn.setValue(termijnMaand);
    woonAOV.Premie.setValue(50.0);
    fCache = std::make_unique<UitvoerCacheT>();
    fOpname = std::make_unique<GeneratorOpnameT>(QStringList{QStringLiteral("DocVarGoudseAOV")});
    fGenerator =
        fOpname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), fCache.get());
    fGenerator->PFAMode = true; // the only candidate is taken without asking
    FillGerapporteerdePolissen(*fGenerator, stappen);
    const auto *s = fCache->DocVar().SubSetAs<DocVarAOVVerzekeringT>(DocVarT::kSlotAOVVerzekering);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->AOVVerzekeraar, QStringLiteral("TAF Quantum Leben"));
    EXPECT_EQ(s->c_AOVpremie, 50.0);
}

} // namespace
