// The term-life set "Ris": its rules one by one (surrender lines, yearly
// decrease, commission texts, DELA costs), and the set filled from a priced
// module for the cases the templates rely on.

#include "GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/generator/advice/RisicoVerzekeringVariabelen.h"

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

TEST(RisicoRegels, SurrenderLinesRunFromTheLastYearButOneDownToOne)
{
    std::vector<BlackBoxJaarResultaatT> jaren(21);
    for (int j = 0; j <= 20; ++j) {
        jaren[std::size_t(j)].Jaar = j;
        jaren[std::size_t(j)].KapitaalKeuze = 1000.0 * j;
        jaren[std::size_t(j)].EindkapitaalPremievrij = 500.0 * j;
    }
    const QStringList regels = RisicoAfkoopRegels(jaren, 240);
    ASSERT_EQ(regels.size(), 19);
    EXPECT_EQ(regels.front(), QStringLiteral("19\t€\t19.000,-\t€\t9.500,-"));
    EXPECT_EQ(regels.back(), QStringLiteral("1\t€\t1.000,-\t€\t500,-"));
    EXPECT_TRUE(RisicoAfkoopRegels(jaren, 12).isEmpty());
    EXPECT_TRUE(RisicoAfkoopRegels(jaren, 23).isEmpty());
    // Fewer year results than the term asks: only the years there are.
    EXPECT_EQ(RisicoAfkoopRegels(std::vector<BlackBoxJaarResultaatT>(5), 240).size(), 4);
}

TEST(RisicoRegels, YearlyDecreaseCommissionTextsAndProductCode)
{
    EXPECT_NEAR(RisicoDalingPerJaar(200000, 0, 20, 6), 9756.0976, 1e-3);
    // No term: no decrease instead of a division by nothing.
    EXPECT_EQ(RisicoDalingPerJaar(200000, 0, 0, 0), 0.0);
    EXPECT_EQ(RisicoProvisieTekst(QString()), QStringLiteral("€ 0,-"));
    EXPECT_EQ(RisicoProvisieTekst(QStringLiteral("250")), QStringLiteral("€ 250"));
    EXPECT_EQ(RisicoAegonProductcode(QStringLiteral("12A"), QStringLiteral("3.5")), QStringLiteral("1235"));
    EXPECT_EQ(RisicoAegonProductcode(QString(), QString()), QString());
    const std::pair<int, double> kosten[] = {{termijnMaand, 0.88}, {termijnKwartaal, 2.58}, {termijnHalfJaar, 5.10},
                                             {termijnJaar, 10.00}, {termijnEenmalig, 0.88}};
    for (const auto &[termijn, bedrag] : kosten)
        EXPECT_DOUBLE_EQ(RisicoDelaPolisKosten(termijn), bedrag) << termijn;
}

// A term-life module with a fixed premium, a result per year and three covers.
class RvModuleT : public VerzekeringBlackboxT
{
public:
    RvModuleT(double aPremie, bool aWeigert) : fPremie(aPremie), fWeigert(aWeigert) {}
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = QStringLiteral("TESTORV");
        info.naam = QStringLiteral("Testrisico");
        info.maatschappijNaam = QStringLiteral("Testverzekeraar");
        return info;
    }
    int bereken(int aPositie) override
    {
        positie = aPositie;
        if (fWeigert)
            return weiger(QStringLiteral("Premie niet berekenbaar"));
        uitvoerDirect().uitvoerPremie = fPremie;
        uitvoerDirect().uitvoerTariefcode = QStringLiteral("T7");
        uitvoerJaarResultaten().clear();
        for (int j = 0; j <= invoer().invoerMaandenLooptijd / 12; ++j) {
            BlackBoxJaarResultaatT r;
            r.Jaar = j;
            r.KapitaalKeuze = 100.0 * j;
            uitvoerJaarResultaten().push_back(r);
        }
        return 0;
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        const QString namen[] = {QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"),
                                 QStringLiteral("Annuitair dalend")};
        for (int type = 0; type < 3; ++type)
            if (aNaam == namen[type])
                return std::make_unique<BlackBoxRisicoDekkingT>(true, type == 1, type == 2, 0, type, 0, aNaam);
        return nullptr;
    }

    int positie = -1;
    double fPremie;
    bool fWeigert;
};

constexpr auto kRvAfkoop = "DocVarAEGONrisicoAfkooptabel";

class RisicoVerzTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        polis.Product.setValue(QStringLiteral("TESTORV"));
        polis.Verzekerden.setValue(0);
        polis.Termijn.setValue(termijnMaand);
        polis.Looptijd.setValue(20);
        polis.LooptijdPremie.setValue(20);
        polis.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
        polis.BedragClient.setValue(200000.0);
    }
    // The set after one fill on a template with the given bookmarks; none
    // when the routine prepared none.
    DocVarRisicoVerzekeringT *vul(QStringList someBladwijzers = {QStringLiteral("DocVarRisico")},
                                  LeningdeelDataT *aDeel = nullptr)
    {
        // Each fill starts anew; the old document goes before its medium.
        fGenerator.reset();
        fOpname.reset();
        fCache = std::make_unique<UitvoerCacheT>();
        fOpname = std::make_unique<GeneratorOpnameT>(std::move(someBladwijzers));
        fOpname->diensten.MaakVerzekeringModule = [this](const QString &) {
            ++gemaakt;
            auto m = std::make_unique<RvModuleT>(premie, weigert);
            module = m.get();
            return m;
        };
        fGenerator = fOpname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), fCache.get());
        FillRisicoVerzekeringVariables(*fGenerator, polis, aDeel, [this](const QString &aCode) {
            return aCode == polis.Product.getValue() ? provisie : PolisProvisieT{};
        });
        return static_cast<DocVarRisicoVerzekeringT *>(fCache->DocVar().SubSet(DocVarT::kSlotRisicoVerzekering));
    }
    AnalyseBestaandeVoorzieningenDataT &bestaand()
    {
        return dossier->HuidigeSituatie.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    }

    RisicoVerzekeringDataT polis;
    PolisProvisieT provisie;
    double premie = 45.678;
    bool weigert = false;
    int gemaakt = 0;
    RvModuleT *module = nullptr;
    std::unique_ptr<GeneratorOpnameT> fOpname;
    std::unique_ptr<UitvoerCacheT> fCache;
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST_F(RisicoVerzTest, WithoutTheMarkerNoModuleIsMadeAndNothingWritten)
{
    EXPECT_EQ(vul({QStringLiteral("DocVarBasis")}), nullptr);
    EXPECT_EQ(gemaakt, 0);
    EXPECT_TRUE(fOpname->meldingen->meldingen.isEmpty());
}

TEST_F(RisicoVerzTest, AModuleThatCannotPriceShowsItsTextAndPreparesNoSet)
{
    weigert = true;
    EXPECT_EQ(vul(), nullptr);
    ASSERT_EQ(fOpname->meldingen->meldingen.size(), 1);
    EXPECT_EQ(fOpname->meldingen->meldingen.front(), QStringLiteral("Mededeling|Premie niet berekenbaar"));
}

TEST_F(RisicoVerzTest, ALevelPolicyOnTheClient)
{
    const DocVarRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(module->positie, 22);
    EXPECT_EQ(s->ProductNaam, QStringLiteral("Testrisico"));
    EXPECT_EQ(s->ZLtariefcode, QStringLiteral("T7"));
    EXPECT_EQ(s->AantalVerzekerden, 1);
    EXPECT_EQ(s->Looptijd, 240);
    EXPECT_EQ(s->LooptijdJaar, 20);
    const TDateTime start = advies().getIngangsdatum();
    EXPECT_EQ(s->d_ingangsdatum, start);
    EXPECT_EQ(s->d_einddatum, AddMonths(240, start));
    EXPECT_EQ(s->ingangsdatumLong,
              QLocale(QLocale::Dutch, QLocale::Netherlands).toString(QDateFromDate(start), QStringLiteral("d MMMM yyyy")));
    EXPECT_EQ(s->c_Premie, 45.68);
    EXPECT_EQ(s->VerzekeringvormType1, 0);
    EXPECT_EQ(s->b_Bedrag1, 200000.0);
    EXPECT_EQ(s->Percentage1, QString());
    EXPECT_EQ(s->RisicoAegonOVRTekst, QStringLiteral("Gelijkblijvend kapitaal   € 200.000"));
    EXPECT_TRUE(s->AegonVerzKapTekst1.startsWith(QStringLiteral("\r€ 200.000 uit te keren terstond na overlijden van ")));
    EXPECT_TRUE(s->AEGONPremieTekst1.startsWith(QStringLiteral("\rDe premie bedraagt € 45,68 per maand van ")));
    EXPECT_EQ(s->Afsluitprovisie, QStringLiteral("€ 0,-"));
    EXPECT_TRUE(s->PremieSplitsing);
    EXPECT_TRUE(s->IsBox3);
    EXPECT_FALSE(fOpname->calls().join(QLatin1Char('\n')).contains(QLatin1String(kRvAfkoop)));
}

TEST_F(RisicoVerzTest, TheSurrenderTableHasALineForEveryYearButTheLast)
{
    vul({QStringLiteral("DocVarRisico"), QString::fromLatin1(kRvAfkoop)});
    const QStringList regels = fOpname->callsBeginningWith(QStringLiteral("SetBookmarkText(") + kRvAfkoop);
    ASSERT_EQ(regels.size(), 19);
    EXPECT_TRUE(regels.front().contains(QStringLiteral("=19\t€\t1.900,-")));
    EXPECT_TRUE(regels.back().contains(QStringLiteral("=1\t€\t100,-")));

    polis.Looptijd.setValue(1);
    vul({QStringLiteral("DocVarRisico"), QString::fromLatin1(kRvAfkoop)});
    EXPECT_TRUE(fOpname->callsBeginningWith(QStringLiteral("SetBookmarkText(") + kRvAfkoop).isEmpty());
}

TEST_F(RisicoVerzTest, PremiumByProduct)
{
    struct GevalT
    {
        const char *product;
        double premie;
        double fee;
        double cPremie;
        double delaKosten;
        double delaTotaal;
    };
    const GevalT gevallen[] = {
        {"TESTORV", 45.678, 0, 45.68, -999, -999},
        {"TAFOVR", 45.678, 5, 50.678, -999, -999},
        {"DELALDP", 20.00, 0, 19.12, 0.88, 20.00},
    };
    for (const GevalT &g : gevallen) {
        polis.Product.setValue(QString::fromLatin1(g.product));
        polis.DoorlopendeBemFee.setValue(g.fee);
        premie = g.premie;
        const DocVarRisicoVerzekeringT *s = vul();
        ASSERT_NE(s, nullptr) << g.product;
        EXPECT_NEAR(s->c_Premie, g.cPremie, 1e-9) << g.product;
        EXPECT_NEAR(s->c_DELAPolisKosten, g.delaKosten, 1e-9) << g.product;
        EXPECT_NEAR(s->c_DELATotalePolisKosten, g.delaTotaal, 1e-9) << g.product;
    }
}

TEST_F(RisicoVerzTest, TafProductsGetTheirNameFeeAndSmokerBoxes)
{
    polis.Product.setValue(QStringLiteral("TAFOVR"));
    polis.EenmaligeBemFee.setValue(250.0);
    polis.TermijnenEenmaligeBemFee.setValue(12);
    const DocVarRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ProductNaam, QStringLiteral("Quantum Leben"));
    EXPECT_EQ(s->AOVEenmaligeBemFeeJaNee, QStringLiteral("(  ) Nee (X) Ja"));
    EXPECT_EQ(s->AOVDoorlopendeBemFeeJaNee, QStringLiteral("(X) Nee (  ) Ja"));
    EXPECT_EQ(s->AOVTermijnenEenmaligeBemFee, 12);
    const bool roker = dossier->HuidigeSituatie.getAlgemeneGegevens().getClientGegevens().Roker.getValue();
    EXPECT_EQ(s->RokerTextClient, roker ? QStringLiteral("( ) Nee      (X) Ja") : QStringLiteral("(X) Nee      ( ) Ja"));
}

TEST_F(RisicoVerzTest, ExistingPoliciesFillTwoPlacesPerOwnerWithAnAmount)
{
    AnalyseBestaandeVoorzieningenDataT &b = bestaand();
    const std::pair<const char *, double> polissen[] = {{"Eerste", 100000}, {"Nul", 0}, {"Derde", 50000}, {"Vierde", 70000}};
    int i = 0;
    for (const auto &[naam, bedrag] : polissen) {
        RisicoVerzekeringDataT &p = b.BestaandeRisicoPolissen.getItems(i++);
        p.Verzekerden.setValue(0);
        p.BestaandMaatschappij.setValue(QString::fromLatin1(naam));
        p.BedragClient.setValue(bedrag);
    }
    b.AantalBestaandeRisicoPolissen.setValue(i);
    const DocVarRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->BestaandeORV1opClientMaatschappij, QStringLiteral("Eerste"));
    EXPECT_EQ(s->b_BestaandeORV1opClientBedrag, 100000.0);
    EXPECT_EQ(s->BestaandeORV2opClientMaatschappij, QStringLiteral("Derde"));
    EXPECT_EQ(s->b_BestaandeORV2opClientBedrag, 50000.0);
    EXPECT_EQ(s->BestaandeORV1opPartnerMaatschappij, QString());
    EXPECT_EQ(s->BestaandeORV1opBeidenMaatschappij, QString());
}

TEST_F(RisicoVerzTest, ALinearCoverPrintsItsYearlyDecrease)
{
    polis.DekkingClient.setValue(QStringLiteral("Lineair dalend"));
    polis.LooptijdInMnd.setValue(6);
    const DocVarRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->b_BedragDaaltMet1, 9756.10, 0.01);
    EXPECT_EQ(s->VerzekeringvormType1, 1);
    EXPECT_TRUE(s->AegonVerzKapTekst1.contains(QStringLiteral("€ 200.000 jaarlijks dalend met € 9.756 en uit te keren")));
}

TEST_F(RisicoVerzTest, APartnerAnnuityCoverWritesTheRateAsForTheClient)
{
    polis.Verzekerden.setValue(1);
    polis.DekkingPartner.setValue(QStringLiteral("Annuitair dalend"));
    LeningdeelDataT deel;
    deel.Rente.setValue(5.2);
    const DocVarRisicoVerzekeringT *s = vul({QStringLiteral("DocVarRisico")}, &deel);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->VerzekeringvormType1, 2);
    EXPECT_TRUE(s->AegonVerzKapTekst1.contains(QStringLiteral("restschuld van een annuïteitenlening op 5,20%.")));
    EXPECT_EQ(s->Clientnaam, QString());
    EXPECT_EQ(s->RisicoAegonOVRTekst, QString());
}

TEST_F(RisicoVerzTest, AnUnknownCoverLeavesTheCoverFieldsEmpty)
{
    polis.DekkingClient.setValue(QStringLiteral("Onbekend"));
    const DocVarRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->VerzekeringvormType1, -999);
    EXPECT_EQ(s->Percentage1, QString());
    EXPECT_EQ(s->RisicoAegonOVRTekst, QString());
}

TEST_F(RisicoVerzTest, AnInsuredWithoutEmploymentGetsNoDateInService)
{
    dossier->HuidigeSituatie.getInkomenGegevens().getAnalyseInkomen().LoonInkomensClient.clear();
    const DocVarRisicoVerzekeringT *s = vul();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->d_datumInDienstClient, -999);
}

TEST_F(RisicoVerzTest, CommissionEntriesByProduct)
{
    struct GevalT
    {
        const char *product;
        const char *basis;
        const char *doorlopend;
        const char *afsluit;
        const char *code;
    };
    const GevalT gevallen[] = {
        {"TESTORV", "12A", "3.5", "€ 250", "1235"},
        {"REALHYPRIS", "ja", "", "Nee, geen provisie", ""},
        {"REALHYPRIS", "nee", "", "Ja, volledige provisie", ""},
        {"KBORV", " afsluitprovisie ", "", "Afsluitprovisie", ""},
        {"KBORVXPV", "Doorloopprovisie", "0.5", "Doorloopprovisie: 0.5%", "05"},
        {"KBORV", "Doorloopprovisie", "geen", "Netto product, geen provisie", ""},
        {"KBORV", "Anders", "1", "€ 250", "1"},
    };
    polis.Afsluitprovisie.setValue(QStringLiteral("250"));
    for (const GevalT &g : gevallen) {
        polis.Product.setValue(QString::fromLatin1(g.product));
        provisie = {QString::fromUtf8(g.basis), QString::fromUtf8(g.doorlopend), QString()};
        const DocVarRisicoVerzekeringT *s = vul();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Afsluitprovisie, QString::fromUtf8(g.afsluit)) << g.product << g.basis;
        EXPECT_EQ(s->AEGONproductcode, QString::fromUtf8(g.code)) << g.product << g.basis;
    }
}

} // namespace
