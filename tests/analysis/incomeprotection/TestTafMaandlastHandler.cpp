// TAF's MaandLastBeschermer (Quantum Leben and Credit Life): the engines'
// arguments through recording engines that live in the test, the engine
// codes, a missing engine, the single premium they do not have, the set-up
// for a run and the stand-ins the build writes.

#include "analysis/incomeprotection/AOVKoopsomController.h"
#include "analysis/incomeprotection/TafMaandlastHandler.h"
#include "analysis/incomeprotection/TafMaandlastRekenkern.h"
#include "tests/analysis/incomeprotection/AOVTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using aov_test::datum;

struct TafNepT
{
    static inline std::vector<double> ontvangen;
    static inline int code = 0;

    static int32_t ql(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8,
                      int32_t a9, int32_t a10, int32_t a11, int32_t a12, double a13, int32_t a14, int32_t a15,
                      int32_t a16, double *aPremieAO)
    {
        ontvangen = {double(a1), double(a2),  double(a3),  double(a4),  double(a5), double(a6),
                     double(a7), double(a8),  double(a9),  double(a10), double(a11), double(a12),
                     a13,        double(a14), double(a15), double(a16)};
        *aPremieAO = 12.345;
        return code;
    }
    static int32_t cl(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8,
                      int32_t a9, int32_t a10, int32_t a11, double a12, int32_t a13, int32_t a14, int32_t a15,
                      int32_t a16, int32_t a17, double *aPremieAO, double *aPremieWW)
    {
        ontvangen = {double(a1), double(a2),  double(a3),  double(a4),  double(a5),  double(a6),
                     double(a7), double(a8),  double(a9),  double(a10), double(a11), a12,
                     double(a13), double(a14), double(a15), double(a16), double(a17)};
        *aPremieAO = 20.5;
        *aPremieWW = 5.5;
        return code;
    }
};

// Born 10 June 1985, from 1 April 2025, 10 years, 1,000 a month.
void vulTaf(TAFMaandlastHandlerT &h)
{
    h.SetGeboortedatum(datum(10, 6, 1985));
    h.Ingangsdatum = datum(1, 4, 2025);
    h.ContractduurIndex = 9;
    h.EigenRisicoDuur = 1;
    h.VerzekerdBedragAO = 12000.0;
}

class TafMaandlastHandlerTest : public aov_test::AOVTest
{
protected:
    TafMaandlastHandlerTest() : fOpener(fNep)
    {
        TafNepT::ontvangen.clear();
        TafNepT::code = 0;
    }
    void installeerEngines()
    {
        fMap.leegBestand(QStringLiteral("t@f/TAFMaandlastQL2014.dll"));
        fMap.leegBestand(QStringLiteral("t@f/TAFMaandlastCL2014.dll"));
        fNep.voegToe(QStringLiteral("TAFMaandlastQL2014.dll"),
                     {{TAF_ML_QL_INGANG, reinterpret_cast<void *>(&TafNepT::ql)}});
        fNep.voegToe(QStringLiteral("TAFMaandlastCL2014.dll"),
                     {{TAF_ML_CL_INGANG, reinterpret_cast<void *>(&TafNepT::cl)}});
    }

    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fNep;
    ScopedBibliotheekOpenerT fOpener;
};

TEST_F(TafMaandlastHandlerTest, ArgumentsReachTheEnginesInTheirOrder)
{
    installeerEngines();
    struct GevalT
    {
        const char *naam;
        bool creditLife;
        std::function<void(TAFMaandlastHandlerT &)> zet;
        std::vector<std::pair<int, double>> verwacht; // argument (1-based), value
    };
    const GevalT gevallen[] = {
        {"the first of a month is sent unchanged", false, [](auto &h) { h.Ingangsdatum = datum(1, 3, 2025); },
         {{4, 1}, {5, 3}, {6, 2025}, {14, 1}, {15, 3}, {16, 2035}}},
        {"the second of a month becomes the first of the next", false,
         [](auto &h) { h.Ingangsdatum = datum(2, 3, 2025); }, {{4, 1}, {5, 4}, {6, 2025}}},
        {"ten years from 1 April 2025 end in 2035 (Credit Life)", true, [](auto &) {},
         {{4, 1}, {5, 4}, {6, 2025}, {13, 1}, {14, 4}, {15, 2035}}},
        {"birth date", false, [](auto &) {}, {{1, 10}, {2, 6}, {3, 1985}, {7, 1}}},
        {"waiting period 1", false, [](auto &) {}, {{8, 1}}},
        {"waiting period 12", false, [](auto &h) { h.EigenRisicoDuur = 12; }, {{8, 2}}},
        {"waiting period 24", true, [](auto &h) { h.EigenRisicoDuur = 24; }, {{8, 3}}},
        {"benefit for the whole term", false, [](auto &h) { h.VerlengdeUitkering = true; }, {{9, 2}}},
        {"claim assessment", true, [](auto &h) { h.Claimbeoordeling = 2; }, {{10, 3}}},
        {"threshold, level and amount (Quantum Leben)", false, [](auto &h) { h.Uitkeringshoogte = 1; },
         {{11, 2}, {12, 1}, {13, 1000.0}}},
        {"level and amount (Credit Life)", true, [](auto &) {}, {{11, 2}, {12, 1000.0}}},
        {"Credit Life without WW", true, [](auto &) {}, {{16, 0}, {17, 0}}},
        {"Credit Life with WW of 12 months", true,
         [](auto &h) { h.Dekking = 1; h.UitkeringsduurWW = 12; }, {{16, 1}, {17, 1}}},
        {"Credit Life with WW of 24 months", true,
         [](auto &h) { h.Dekking = 1; h.UitkeringsduurWW = 24; }, {{16, 1}, {17, 2}}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::unique_ptr<TAFMaandlastHandlerT> h;
        if (g.creditLife)
            h = std::make_unique<TAFmlCLHandlerT>();
        else
            h = std::make_unique<TAFmlQLHandlerT>();
        vulTaf(*h);
        g.zet(*h);
        const aov_test::KoopsomT p = aov_test::premie(*h);
        EXPECT_TRUE(p.fout.isEmpty()) << p.fout.toStdString();
        ASSERT_EQ(TafNepT::ontvangen.size(), g.creditLife ? 17u : 16u);
        EXPECT_EQ(TafNepT::ontvangen, h->Argumenten());
        for (const auto &[argument, waarde] : g.verwacht)
            EXPECT_DOUBLE_EQ(TafNepT::ontvangen[size_t(argument - 1)], waarde) << argument;
    }
}

TEST_F(TafMaandlastHandlerTest, PremiumsAndTheUnemploymentPremiumOnlyWithItsCover)
{
    installeerEngines();
    TAFmlQLHandlerT ql;
    vulTaf(ql);
    aov_test::KoopsomT p = aov_test::premie(ql);
    EXPECT_DOUBLE_EQ(p.ao, 12.345);
    EXPECT_EQ(p.ww, 0.0);
    EXPECT_EQ(p.derde, 0.0);

    TAFmlCLHandlerT cl;
    vulTaf(cl);
    p = aov_test::premie(cl);
    EXPECT_DOUBLE_EQ(p.ao, 20.5);
    EXPECT_EQ(p.ww, 0.0) << "no WW cover, no WW premium";
    cl.Dekking = 1;
    p = aov_test::premie(cl);
    EXPECT_DOUBLE_EQ(p.ww, 5.5);
}

TEST_F(TafMaandlastHandlerTest, EngineCodesGiveTheirTexts)
{
    installeerEngines();
    struct GevalT
    {
        bool creditLife;
        int code;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {false, -5, "Onbekende foutcode -5"},
        {true, -5, "Onbekende foutcode -5"},
        {false, -2, "leeftijd bij ingangsdatum minimaal 18, maximaal 60"},
        {true, -7, "Onbekende foutcode -7"},
        {false, -7, "bij een looptijd van 5 jaar kan er niet voor uitkeringsduur einde looptijd worden gekozen"},
        {false, -11, "wachtijd moet minimaal 1, maximaal 3 zijn"},
        {true, -11, "wachttijd moet 1, 2 of 3 zijn"},
        {true, -14, "bij ww dekking = 1, moet ww duur 1 of 2 zijn"},
        // Codes are read as a signed byte: 255 is -1.
        {false, 255, "betaling, uitkeringsgrens of duur onjuist"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.tekst);
        std::unique_ptr<TAFMaandlastHandlerT> h;
        if (g.creditLife)
            h = std::make_unique<TAFmlCLHandlerT>();
        else
            h = std::make_unique<TAFmlQLHandlerT>();
        vulTaf(*h);
        TafNepT::code = g.code;
        const aov_test::KoopsomT p = aov_test::premie(*h);
        EXPECT_EQ(p.fout.toStdString(), g.tekst);
        EXPECT_EQ(p.ao, 0.0);
        EXPECT_EQ(p.ww, 0.0);
    }
    TAFmlQLHandlerT ql;
    EXPECT_EQ(ql.FoutTekst(0).toStdString(), "berekening gelukt");
}

// A missing engine is said, with zero premiums; the single premium these
// products lack is said too.
TEST_F(TafMaandlastHandlerTest, AMissingEngineAndTheSinglePremiumAreSaid)
{
    TAFmlCLHandlerT cl;
    vulTaf(cl);
    const aov_test::KoopsomT p = aov_test::premie(cl);
    EXPECT_EQ(p.fout.toStdString(), "Rekenkern niet gevonden of onbruikbaar.");
    EXPECT_EQ(p.ao, 0.0);
    EXPECT_FALSE(cl.EngineGeladen);

    const aov_test::KoopsomT k = aov_test::koopsom(cl);
    EXPECT_EQ(k.fout, TAFMaandlastHandlerT::AlleenMaandpremieTekst());
    EXPECT_EQ(k.ao, 0.0);
    EXPECT_EQ(k.ww, 0.0);
    EXPECT_EQ(k.derde, 0.0);
}

TEST_F(TafMaandlastHandlerTest, OffersAndTheRunsSetUp)
{
    TAFmlQLHandlerT ql;
    TAFmlCLHandlerT cl;
    EXPECT_EQ(ql.DekkingOpties, 0b1);
    EXPECT_EQ(cl.DekkingOpties, 0b11);
    EXPECT_EQ(ql.PremieTermijnOpties, 0b10);
    EXPECT_EQ(ql.MinVerzekerdBedrag, 150.0);
    EXPECT_EQ(cl.MinVerzekerdBedrag, 100.0);
    EXPECT_TRUE(cl.UitkeringNaContracteinde);
    EXPECT_EQ(ql.GetProductNaam().toStdString(), "TAF MaandLastBeschermer (Quantum Leben)");
    EXPECT_EQ(cl.GetProductNaam().toStdString(), "TAF MaandLastBeschermer (Credit Life)");
    AOVKoopsomControllerT controller;
    EXPECT_TRUE(dynamic_cast<TAFmlQLHandlerT *>(controller.maakHandler(13).get()));
    EXPECT_TRUE(dynamic_cast<TAFmlCLHandlerT *>(controller.maakHandler(14).get()));
}

class TafMaandlastStandinRunTest : public aov_test::AOVTest
{
protected:
    bridgetest::StandinProgrammaMapT fMap;
};

TEST_F(TafMaandlastStandinRunTest, BothEnginesPriceAndRefuse)
{
    TAFmlQLHandlerT ql;
    vulTaf(ql);
    aov_test::KoopsomT p = aov_test::premie(ql);
    EXPECT_TRUE(p.fout.isEmpty()) << p.fout.toStdString();
    EXPECT_GT(p.ao, 0.0);

    TAFmlCLHandlerT cl;
    vulTaf(cl);
    cl.Dekking = 1;
    cl.UitkeringsduurWW = 12;
    p = aov_test::premie(cl);
    EXPECT_TRUE(p.fout.isEmpty()) << p.fout.toStdString();
    EXPECT_GT(p.ao, 0.0);
    EXPECT_GT(p.ww, 0.0);

    cl.SetGeboortedatum(datum(1, 1, 1960));
    EXPECT_EQ(aov_test::premie(cl).fout.toStdString(), "leeftijd bij ingangsdatum minimaal 18, maximaal 60");
    vulTaf(ql);
    ql.VerzekerdBedragAO = 12.0 * 2999.05;
    EXPECT_EQ(aov_test::premie(ql).fout.toStdString(), "Onbekende foutcode -5");
}

} // namespace
