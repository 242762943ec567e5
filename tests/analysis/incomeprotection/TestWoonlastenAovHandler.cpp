// The Waerdevol and Callas housing-cost insurances: the engines' arguments
// through recording engines that live in the test, the engine codes and the
// commission notices, the acceptance checks, a missing engine, the
// commission codes, the benefit, the set-up for a run and the stand-ins the
// build writes.

#include "analysis/incomeprotection/AOVKoopsomController.h"
#include "analysis/incomeprotection/CallasWoonRekenkern.h"
#include "analysis/incomeprotection/WaerdevolRekenkern.h"
#include "analysis/incomeprotection/WoonlastenAovHandler.h"
#include "model/ModelAOV.h"
#include "model/ModelDossier.h"
#include "tests/analysis/incomeprotection/AOVTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using aov_test::datum;

// The recording engines: the arguments received (in their order, as
// numbers), and what they answer.
struct WoonlastenNepT
{
    static inline std::vector<double> ontvangen;
    static inline int aanroepen = 0;
    static inline int code = 0;
    static inline double maxAfsluit = 0.0;
    static inline double maxDoorlopend = 0.0;

    static void waerdevol(double a1, double a2, int32_t a3, int32_t a4, int32_t a5, double a6, int32_t a7,
                          int32_t a8, int32_t a9, int32_t a10, int32_t a11, int32_t a12, int32_t a13, double *,
                          double *, double *aPremieAO, double *aKoopsomAO, double *aPremieWW,
                          double *aKoopsomWW, int32_t *aCode)
    {
        ++aanroepen;
        ontvangen = {a1, a2, double(a3), double(a4), double(a5), a6, double(a7),
                     double(a8), double(a9), double(a10), double(a11), double(a12), double(a13)};
        *aPremieAO = 21.5;
        *aKoopsomAO = 2500.5;
        *aPremieWW = 8.25;
        *aKoopsomWW = 901.49;
        *aCode = code;
    }

    static void callas(double a1, double a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7,
                       int32_t a8, int32_t a9, int32_t a10, double *aDoorlopend, double *anAfsluit,
                       double *aKoopsomAO, double *aPremieAO, double *aKoopsomWW, double *aPremieWW,
                       int32_t *aCode)
    {
        ++aanroepen;
        ontvangen = {a1, a2, double(a3), double(a4), double(a5), double(a6), double(a7),
                     double(a8), double(a9), double(a10)};
        aDoorlopend[1] = maxDoorlopend;
        anAfsluit[1] = maxAfsluit;
        *aKoopsomAO = 3100.5;
        *aPremieAO = 19.75;
        *aKoopsomWW = 700.2;
        *aPremieWW = 6.5;
        *aCode = code;
    }

    static int32_t versie(int32_t *aVersie)
    {
        *aVersie = 7;
        return 0;
    }
};

// An accepted case: born 15 March 1980, from 1 February 2025, 20 years,
// 1,000 a month AO, disability only.
void vulWoonlasten(WoonlastenAOVHandlerT &h)
{
    h.SetGeboortedatum(datum(15, 3, 1980));
    h.Ingangsdatum = datum(1, 2, 2025);
    h.ContractduurIndex = 19;
    h.VerzekerdBedragAO = 12000.0;
    h.VerzekerdBedragWW = 0.0;
    h.Dekking = 0;
    h.EigenRisicoDuur = 12;
    h.Korting = 11;
    h.Claimbeoordeling = 0;
}

class WoonlastenAovHandlerTest : public aov_test::AOVTest
{
protected:
    WoonlastenAovHandlerTest() : fOpener(fNep)
    {
        WoonlastenNepT::ontvangen.clear();
        WoonlastenNepT::aanroepen = 0;
        WoonlastenNepT::code = 0;
        WoonlastenNepT::maxAfsluit = 0.0;
        WoonlastenNepT::maxDoorlopend = 0.0;
    }

    void installeerEngines()
    {
        fMap.leegBestand(QStringLiteral("Waerdevol/SCHAFB01.dll"));
        fMap.leegBestand(QStringLiteral("callas/schwnl02.DLL"));
        fNep.voegToe(QStringLiteral("SCHAFB01.dll"),
                     {{WAERDEVOL_INGANG, reinterpret_cast<void *>(&WoonlastenNepT::waerdevol)},
                      {WAERDEVOL_VERSIE_INGANG, reinterpret_cast<void *>(&WoonlastenNepT::versie)}});
        fNep.voegToe(QStringLiteral("schwnl02.DLL"),
                     {{CALLAS_WOON_INGANG, reinterpret_cast<void *>(&WoonlastenNepT::callas)},
                      {CALLAS_WOON_VERSIE_INGANG, reinterpret_cast<void *>(&WoonlastenNepT::versie)}});
    }

    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fNep;
    ScopedBibliotheekOpenerT fOpener;
};

TEST_F(WoonlastenAovHandlerTest, ArgumentsReachTheEnginesInTheirOrder)
{
    installeerEngines();
    struct GevalT
    {
        const char *naam;
        bool callas;
        std::function<void(WoonlastenAOVHandlerT &)> zet;
        int argument; // 1-based
        double verwacht;
    };
    const GevalT gevallen[] = {
        {"WW 0 sends the AO amount (Waerdevol)", false, [](auto &) {}, 2, 1000.0},
        {"WW 0 sends the AO amount (Callas)", true, [](auto &) {}, 2, 1000.0},
        {"a WW amount is sent per month", true, [](auto &h) { h.VerzekerdBedragWW = 6000.0; }, 2, 500.0},
        {"waiting period 24 (Waerdevol)", false, [](auto &h) { h.EigenRisicoDuur = 24; }, 8, 3.0},
        {"waiting period 24 (Callas)", true, [](auto &h) { h.EigenRisicoDuur = 24; }, 7, 2.0},
        {"waiting period 3 (Waerdevol)", false, [](auto &h) { h.EigenRisicoDuur = 3; }, 8, 1.0},
        {"waiting period 12 (Callas)", true, [](auto &) {}, 7, 1.0},
        {"discount 11 (\" 0%\") sends 30", false, [](auto &) {}, 6, 30.0},
        {"discount 17 (\" 30%\") sends 0", false, [](auto &h) { h.Korting = 17; }, 6, 0.0},
        {"age in months on the start date", false, [](auto &) {}, 3, 539.0},
        {"age in months (Callas)", true, [](auto &) {}, 3, 539.0},
        {"contract in months", true, [](auto &) {}, 4, 240.0},
        {"cover with WW", false, [](auto &h) { h.Dekking = 1; h.VerzekerdBedragWW = 6000.0; }, 7, 1.0},
        {"cover AO only (Callas)", true, [](auto &) {}, 6, 2.0},
        {"full benefit", true, [](auto &h) { h.VolledigeUitkering = true; }, 8, 2.0},
        {"15-35 % cover", false, [](auto &h) { h.AOdekking15_35 = true; }, 10, 1.0},
        {"own occupation (Waerdevol)", false, [](auto &h) { h.Claimbeoordeling = 2; }, 11, 2.0},
        {"usual work (Waerdevol)", false, [](auto &h) { h.Claimbeoordeling = 1; }, 11, 1.0},
        {"usual work (Callas)", true, [](auto &h) { h.Claimbeoordeling = 1; }, 9, 3.0},
        {"own occupation (Callas)", true, [](auto &h) { h.Claimbeoordeling = 2; }, 9, 2.0},
        {"self-employed", false, [](auto &h) { h.Beroepen[0] = QStringLiteral("Zelfstandige"); }, 12, 1.0},
        {"employee", false, [](auto &) {}, 12, 2.0},
        {"periodic mode", true, [](auto &) {}, 10, 1.0},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::unique_ptr<WoonlastenAOVHandlerT> h;
        if (g.callas)
            h = std::make_unique<CallasAOVHandlerT>();
        else
            h = std::make_unique<WAERDEVOLAOVHandlerT>();
        vulWoonlasten(*h);
        g.zet(*h);
        const aov_test::KoopsomT p = aov_test::premie(*h);
        EXPECT_TRUE(p.fout.isEmpty()) << p.fout.toStdString();
        ASSERT_GE(int(WoonlastenNepT::ontvangen.size()), g.argument);
        EXPECT_DOUBLE_EQ(WoonlastenNepT::ontvangen[size_t(g.argument - 1)], g.verwacht);
    }
}

TEST_F(WoonlastenAovHandlerTest, ModesAndTheirResults)
{
    installeerEngines();
    WAERDEVOLAOVHandlerT w;
    vulWoonlasten(w);
    w.CombinatieKoopsomDuur = 5;

    const aov_test::KoopsomT p = aov_test::premie(w);
    EXPECT_EQ(WoonlastenNepT::ontvangen[12], 1.0);
    EXPECT_EQ(WoonlastenNepT::ontvangen[4], 0.0);
    EXPECT_DOUBLE_EQ(p.ao, 21.5);
    EXPECT_DOUBLE_EQ(p.ww, 8.25);
    EXPECT_EQ(p.derde, 0.0);

    const aov_test::KoopsomT k = aov_test::koopsom(w);
    EXPECT_EQ(WoonlastenNepT::ontvangen[12], 2.0);
    EXPECT_EQ(k.ao, 2500.0); // half to even
    EXPECT_EQ(k.ww, 901.0);

    double b[6] = {-1, -1, -1, -1, -1, -1};
    QString fout;
    w.BerekenKoopsomEnPremie(b[0], b[1], b[2], b[3], b[4], b[5], fout);
    EXPECT_EQ(WoonlastenNepT::ontvangen[12], 3.0);
    EXPECT_EQ(WoonlastenNepT::ontvangen[4], 5.0);
    EXPECT_EQ(b[0], 2500.0);
    EXPECT_EQ(b[1], 901.0);
    EXPECT_EQ(b[2], 0.0);
    EXPECT_DOUBLE_EQ(b[3], 21.5);
    EXPECT_DOUBLE_EQ(b[4], 8.25);
    EXPECT_EQ(b[5], 0.0);

    CallasAOVHandlerT c;
    vulWoonlasten(c);
    const aov_test::KoopsomT ck = aov_test::koopsom(c);
    EXPECT_EQ(ck.ao, 3100.0);
    EXPECT_EQ(ck.ww, 700.0);
    const aov_test::KoopsomT cp = aov_test::premie(c);
    EXPECT_DOUBLE_EQ(cp.ao, 19.75);
    EXPECT_DOUBLE_EQ(cp.ww, 6.5);
}

TEST_F(WoonlastenAovHandlerTest, EngineCodesGiveTheirTextsAndNoResults)
{
    installeerEngines();
    struct GevalT
    {
        bool callas;
        int code;
        int modus;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {false, 24, 1, "Onbekende fout (24) opgetreden."},
        {false, 19, 1, "dekking 15%-35% en/of WW niet mogelijk bij Zelfstandige."},
        {true, 19, 1, "WW niet mogelijk."},
        {true, 24, 1, "Ingevoerde afsluitcommisie te hoog"},
        {false, 23, 2, "Ingevoerde provisie te hoog"},
        {true, 23, 2, "Ingevoerde doorlopende commisie te hoog"},
        {false, 9, 2, "Verzekerde te jong."},
        {true, 21, 1, "verzekerde bedrag WW mag niet groter zijn dan AO"},
        {true, 40, 2, "Onbekende fout (40) opgetreden."},
        {true, 25, 2, "LET OP:  vergoeding aangepast naar maximaal mogelijke waarde. Afsluitcommisie maximaal 12,50"},
        {true, 26, 1, "LET OP:  vergoeding aangepast naar maximaal mogelijke waarde. Doorlopende commisie maximaal 0,35"},
        {true, 27, 3, "LET OP:  vergoeding aangepast naar maximaal mogelijke waarde. Afsluitcommisie maximaal 12,50"},
    };
    WoonlastenNepT::maxAfsluit = 12.5;
    WoonlastenNepT::maxDoorlopend = 0.35;
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.tekst);
        std::unique_ptr<WoonlastenAOVHandlerT> h;
        if (g.callas)
            h = std::make_unique<CallasAOVHandlerT>();
        else
            h = std::make_unique<WAERDEVOLAOVHandlerT>();
        vulWoonlasten(*h);
        WoonlastenNepT::code = g.code;
        double b[6] = {-1, -1, -1, -1, -1, -1};
        QString fout;
        if (g.modus == 1)
            h->BerekenPremie(b[0], b[1], b[2], fout);
        else if (g.modus == 2)
            h->BerekenKoopsom(b[0], b[1], b[2], fout);
        else
            h->BerekenKoopsomEnPremie(b[0], b[1], b[2], b[3], b[4], b[5], fout);
        EXPECT_EQ(fout.toStdString(), g.tekst);
        for (int i = 0; i < (g.modus == 3 ? 6 : 3); ++i)
            EXPECT_EQ(b[i], 0.0) << i;
    }
    // Without a highest commission the single-premium notice ends after
    // its first sentence.
    WoonlastenNepT::maxAfsluit = 0.0;
    WoonlastenNepT::code = 25;
    CallasAOVHandlerT c;
    vulWoonlasten(c);
    EXPECT_EQ(aov_test::koopsom(c).fout.toStdString(),
              "LET OP:  vergoeding aangepast naar maximaal mogelijke waarde. ");
}

TEST_F(WoonlastenAovHandlerTest, AcceptanceChecksStopBeforeTheEngine)
{
    installeerEngines();
    struct GevalT
    {
        bool callas;
        std::function<void(WoonlastenAOVHandlerT &)> zet;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {false, [](auto &h) { h.SetGeboortedatum(datum(2, 2, 2007)); },
         "De persoon moet op ingangsdatum minimaal 18 jaar zijn."},
        {false, [](auto &h) { h.SetGeboortedatum(datum(1, 2, 1965)); },
         "De persoon mag op ingangsdatum maximaal 59 jaar zijn.\r"
         "De maximale einddatum van de verzekering is de dag dat de verzekerde 65 wordt."},
        {true, [](auto &h) { h.ContractduurIndex = 30; },
         "De maximale einddatum van de verzekering is de dag dat de verzekerde 65 wordt.\r"
         "De looptijd van de verzekering is maximaal 30 jaar."},
        {false, [](auto &h) { h.VerzekerdBedragAO = 1775.0; },
         "Het verzekerd bedrag mag niet kleiner zijn dan € 150,- per maand (€ 1.800,- per jaar)"},
        {true, [](auto &h) { h.VerzekerdBedragAO = 1475.0; },
         "Het verzekerd bedrag mag niet kleiner zijn dan € 125,- per maand (€ 1.500,- per jaar)"},
        {true, [](auto &h) { h.VerzekerdBedragAO = 30025.0; },
         "Het verzekerd bedrag mag niet groter zijn dan € 2.500,- per maand. (€ 30.000,- per jaar)"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.tekst);
        std::unique_ptr<WoonlastenAOVHandlerT> h;
        if (g.callas)
            h = std::make_unique<CallasAOVHandlerT>();
        else
            h = std::make_unique<WAERDEVOLAOVHandlerT>();
        vulWoonlasten(*h);
        g.zet(*h);
        const aov_test::KoopsomT k = aov_test::koopsom(*h);
        EXPECT_EQ(k.fout.toStdString(), g.tekst);
        EXPECT_EQ(k.ao, 0.0);
    }
    // Callas' lower minimum: 1,500 a year is accepted there.
    CallasAOVHandlerT c;
    vulWoonlasten(c);
    c.VerzekerdBedragAO = 1500.0;
    EXPECT_TRUE(c.Controleer().isEmpty());
    EXPECT_EQ(WoonlastenNepT::aanroepen, 0);
}

// A missing engine never stops silently: every operation of both handlers
// answers the text, with zero amounts, and nothing is shown.
TEST_F(WoonlastenAovHandlerTest, MissingEngineAnswersTheTextInEveryOperation)
{
    for (bool callas : {false, true}) {
        SCOPED_TRACE(callas ? "Callas" : "Waerdevol");
        std::unique_ptr<WoonlastenAOVHandlerT> h;
        if (callas)
            h = std::make_unique<CallasAOVHandlerT>();
        else
            h = std::make_unique<WAERDEVOLAOVHandlerT>();
        vulWoonlasten(*h);
        double b[6] = {-1, -1, -1, -1, -1, -1};
        QString teksten[3];
        h->BerekenPremie(b[0], b[1], b[2], teksten[0]);
        h->BerekenKoopsom(b[0], b[1], b[2], teksten[1]);
        h->BerekenKoopsomEnPremie(b[0], b[1], b[2], b[3], b[4], b[5], teksten[2]);
        for (const QString &tekst : teksten) {
            EXPECT_TRUE(tekst.endsWith(WoonlastenAOVHandlerT::OnbruikbaarTekst())) << tekst.toStdString();
            EXPECT_EQ(tekst.startsWith(QStringLiteral("Callas rekenkern kan niet worden gevonden. \r")), callas);
            if (callas) {
                EXPECT_TRUE(tekst.contains(QStringLiteral("Callas/SCHWNL02.dll")));
            }
        }
        for (double bedrag : b)
            EXPECT_EQ(bedrag, 0.0);
        EXPECT_FALSE(h->EngineGeladen);
    }
    // A library without the entries is unusable too.
    fMap.leegBestand(QStringLiteral("Waerdevol/SCHAFB01.dll"));
    fNep.voegToe(QStringLiteral("SCHAFB01.dll"),
                 {{WAERDEVOL_INGANG, reinterpret_cast<void *>(&WoonlastenNepT::waerdevol)}});
    WAERDEVOLAOVHandlerT w;
    vulWoonlasten(w);
    EXPECT_EQ(aov_test::premie(w).fout, WoonlastenAOVHandlerT::OnbruikbaarTekst());
    EXPECT_EQ(WoonlastenNepT::aanroepen, 0);
}

TEST_F(WoonlastenAovHandlerTest, EngineIsLoadedOnceFromTheProgramFolderOnly)
{
    installeerEngines();
    WAERDEVOLAOVHandlerT w;
    vulWoonlasten(w);
    aov_test::premie(w);
    aov_test::koopsom(w);
    ASSERT_EQ(fNep.geopend.size(), 1);
    EXPECT_TRUE(fNep.geopend.first().startsWith(fMap.map() + QStringLiteral("Waerdevol/")))
        << fNep.geopend.first().toStdString();
    EXPECT_EQ(WoonlastenNepT::aanroepen, 2);
}

TEST(WoonlastenProvisieCode, ClosingAndContinuingCommissionThereAndBack)
{
    EXPECT_EQ(CallasAOVHandlerT::ProvisieNaarCode(12.5, 0.35).toStdString(), "callas A1250D35");
    EXPECT_EQ(CallasAOVHandlerT::ProvisieNaarCode(2.3, 0.0).toStdString(), "callas A230D0");
    struct GevalT
    {
        const char *code;
        double afsluit;
        double doorlopend;
    };
    const GevalT gevallen[] = {
        {"callas A1250D35", 12.5, 0.35},
        {"callas ", 0.0, 0.0},
        {"callas Axx", 0.0, 0.0},
        {"callas AxxDyy", 0.0, 0.0},
        {"cardif A1250D35", 0.0, 0.0},
        {"Callas A1250D35", 0.0, 0.0},
        {"", 0.0, 0.0},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.code);
        double afsluit = -1.0, doorlopend = -1.0;
        CallasAOVHandlerT::ProvisieUitCode(QString::fromLatin1(g.code), afsluit, doorlopend);
        EXPECT_DOUBLE_EQ(afsluit, g.afsluit);
        EXPECT_DOUBLE_EQ(doorlopend, g.doorlopend);
    }
}

class WoonlastenUitkeringTest : public aov_test::AOVTest
{
};

TEST_F(WoonlastenUitkeringTest, ShareByDegreeAndTheFifteenToThirtyFiveCover)
{
    WAERDEVOLAOVHandlerT w;
    CallasAOVHandlerT c;
    for (WoonlastenAOVHandlerT *h : {static_cast<WoonlastenAOVHandlerT *>(&w), static_cast<WoonlastenAOVHandlerT *>(&c)}) {
        vulWoonlasten(*h);
        h->VerzekerdBedragAO = 12000.0;
        h->UitkeringsduurAO = 240;
        h->AOdekking15_35 = true;
    }
    const TDateTime start = datum(1, 3, 2030);
    const TDateTime gevraagd = datum(1, 2, 2031);
    // 30 % with the 15-35 % cover: Waerdevol half the amount for 12 months,
    // Callas nothing.
    EXPECT_DOUBLE_EQ(w.GetUitkeringAO(0, 30.0, gevraagd, start), 500.0);
    EXPECT_EQ(w.GetUitkeringAO(0, 30.0, datum(1, 3, 2031), start), 0.0);
    EXPECT_EQ(c.GetUitkeringAO(0, 30.0, gevraagd, start), 0.0);
    EXPECT_EQ(w.GetUitkeringAO(0, 10.0, gevraagd, start), 0.0);
    w.AOdekking15_35 = false;
    EXPECT_EQ(w.GetUitkeringAO(0, 30.0, gevraagd, start), 0.0);
    // The shares by degree, and the full benefit.
    const std::pair<double, double> aandelen[] = {{80.0, 1000.0}, {70.0, 750.0}, {60.0, 600.0},
                                                  {50.0, 500.0},  {40.0, 400.0}, {35.0, 400.0}};
    for (const auto &[graad, bedrag] : aandelen)
        EXPECT_DOUBLE_EQ(c.GetUitkeringAO(0, graad, gevraagd, start), bedrag) << graad;
    c.VolledigeUitkering = true;
    EXPECT_DOUBLE_EQ(c.GetUitkeringAO(0, 40.0, gevraagd, start), 1000.0);
    // Not for the partner who is not insured; not past the contract.
    EXPECT_EQ(c.GetUitkeringAO(1, 90.0, gevraagd, start), 0.0);
    EXPECT_DOUBLE_EQ(c.GetUitkeringAO(0, 90.0, datum(31, 1, 2045), start), 1000.0);
    EXPECT_EQ(c.GetUitkeringAO(0, 90.0, datum(1, 2, 2045), start), 0.0);
}

// The 65th birthday ends the benefit of the person asked: with both insured,
// the partner's own.
TEST_F(WoonlastenUitkeringTest, SixtyFifthBirthdayOfThePersonAsked)
{
    CallasAOVHandlerT c;
    vulWoonlasten(c);
    c.SetGeboortedatum(datum(15, 3, 1980));
    c.SetGeboortedatumPartner(datum(10, 6, 1976));
    c.Ingangsdatum = datum(1, 2, 2025);
    c.ContractduurIndex = 29;
    c.UitkeringsduurAO = 360;
    c.Verzekerden = 2;
    const TDateTime start = datum(1, 1, 2040);
    EXPECT_DOUBLE_EQ(c.GetUitkeringAO(1, 90.0, datum(9, 6, 2041), start), 1000.0);
    EXPECT_EQ(c.GetUitkeringAO(1, 90.0, datum(10, 6, 2041), start), 0.0);
    EXPECT_DOUBLE_EQ(c.GetUitkeringAO(0, 90.0, datum(10, 6, 2041), start), 1000.0);
    EXPECT_EQ(c.GetUitkeringAO(0, 90.0, datum(15, 3, 2045), start), 0.0);
}

class WoonlastenSetupTest : public aov_test::AOVTest
{
};

TEST_F(WoonlastenSetupTest, ProductsOfTheRunGetTheirHandler)
{
    AOVKoopsomControllerT controller;
    for (int product : {16, 17, 23}) {
        auto h = controller.maakHandler(product);
        ASSERT_TRUE(dynamic_cast<CallasAOVHandlerT *>(h.get())) << product;
        EXPECT_EQ(h->getProduct(), product);
        EXPECT_EQ(h->GetProductNaam().toStdString(), "Callas woonlastenverzekering");
    }
    auto w = controller.maakHandler(12);
    ASSERT_TRUE(dynamic_cast<WAERDEVOLAOVHandlerT *>(w.get()));
    EXPECT_EQ(w->GetProductNaam().toStdString(), "Waerdevol Woonlastenverzekering");

    AOVDataT polis;
    polis.Product.setValue(12);
    polis.Beroep.setValue(QStringLiteral("ZELFSTANDIGE"));
    polis.CombinatieKoopsomDuur.setValue(30);
    NewDossierDataT dossier;
    HuidigeSituatieDataT &huidig = dossier.HuidigeSituatie.getHuidigeSituatie();
    controller.initBerekenVanModel(polis, huidig, datum(1, 1, 2026));
    auto h = controller.Gethdlr();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Beroepen.first().toStdString(), "Zelfstandige");
    EXPECT_EQ(h->CombinatieKoopsomDuur, 2);
    polis.Beroep.setValue(QStringLiteral("kapper"));
    controller.initBerekenVanModel(polis, huidig, datum(1, 1, 2026));
    EXPECT_EQ(controller.Gethdlr()->Beroepen.first().toStdString(), "Loondienst");
}

// The stand-ins the build writes into the program folder, through the
// handlers.
class WoonlastenStandinRunTest : public aov_test::AOVTest
{
protected:
    bridgetest::StandinProgrammaMapT fMap;
};

TEST_F(WoonlastenStandinRunTest, BothEnginesPriceAndRefuse)
{
    WAERDEVOLAOVHandlerT w;
    CallasAOVHandlerT c;
    for (WoonlastenAOVHandlerT *h : {static_cast<WoonlastenAOVHandlerT *>(&w), static_cast<WoonlastenAOVHandlerT *>(&c)}) {
        SCOPED_TRACE(h->GetProductNaam().toStdString());
        vulWoonlasten(*h);
        h->Dekking = 1;
        h->VerzekerdBedragWW = 6000.0;
        const aov_test::KoopsomT p = aov_test::premie(*h);
        EXPECT_TRUE(p.fout.isEmpty()) << p.fout.toStdString();
        EXPECT_GT(p.ao, 0.0);
        EXPECT_GT(p.ww, 0.0);
        const aov_test::KoopsomT k = aov_test::koopsom(*h);
        EXPECT_TRUE(k.fout.isEmpty()) << k.fout.toStdString();
        EXPECT_GT(k.ao, 12.0 * p.ao);
        EXPECT_EQ(k.ao, std::round(k.ao));
        EXPECT_TRUE(h->EngineGeladen);
        // The marker amount answers the engine's code.
        h->VerzekerdBedragAO = 12.0 * 1999.19;
        EXPECT_EQ(aov_test::premie(*h).fout, h->FoutTekst(19));
    }
    // The stand-in's own check: a self-employed person with WW cover.
    w.VerzekerdBedragAO = 12000.0;
    w.Beroepen[0] = QStringLiteral("Zelfstandige");
    EXPECT_EQ(aov_test::premie(w).fout.toStdString(), "dekking 15%-35% en/of WW niet mogelijk bij Zelfstandige.");
    c.VerzekerdBedragAO = 12.0 * 1999.25;
    EXPECT_EQ(aov_test::koopsom(c).fout.toStdString(),
              "LET OP:  vergoeding aangepast naar maximaal mogelijke waarde. Afsluitcommisie maximaal 12,50");
}

} // namespace
