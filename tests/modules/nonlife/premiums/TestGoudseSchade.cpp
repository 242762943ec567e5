// The separately priced insurer's calculators: liability, contents and home
// with their worked figures and limits, the postcode message, and the common
// tail (term, duration surcharge, package discount, single premium by the
// months after the first cover's start, "today" from the clock).

#include "core/base/Clock.h"
#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/GoudseSchade.h"
#include "tests/modules/nonlife/premiums/SchadePremieTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace schade_test;

// ---- liability ---------------------------------------------------------------------------------

struct AansprakelijkheidGevalT
{
    const char *naam;
    TAVPGoudse::InvoerT invoer;
    double jaarPremie;
};

// A failing case names itself.
void PrintTo(const AansprakelijkheidGevalT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

const AansprakelijkheidGevalT kAansprakelijkheid[] = {
    {"AlleenstaandKinderenEigenRisicoNietAangeboden", {0, 0, 2}, 0},
    {"AlleenstaandGeenEigenRisico", {0, 0, 0}, 25.50},
    {"AlleenstaandNegentigEuro2Miljoen", {3, 0, 1}, 37.89},
    {"GezinKinderenEigenRisico", {1, 1, 2}, 41.25},
    {"GezinMetVerhaalJachtEnExtraWoonhuis",
     {2, 1, 0, true, true, true, 2, 1},
     68.07 + 7 + 2 * 51.28 + 16.68},
    {"ZonderVlaggenTellenDeAantallenNiet", {3, 1, 1, false, false, false, 2, 2}, 53.77},
    {"EenNietAangebodenCombinatieKrijgtOokGeenToeslagen", {0, 0, 2, true, true, true, 1, 1}, 0},
    {"OnbekendVerzekerdBedrag", {4, 1, 0}, 0},
};

class GoudseAansprakelijkheid : public testing::TestWithParam<AansprakelijkheidGevalT>
{
};

TEST_P(GoudseAansprakelijkheid, AnnualPremium)
{
    TAVPGoudse avp(nullptr, {});
    avp.invoer = GetParam().invoer;
    avp.setVerzDuur(kVijfJaar); // no duration surcharge
    const double premie = avp.berekenPremie();
    EXPECT_NEAR(avp.getJaarPremie(), GetParam().jaarPremie, kMarge);
    EXPECT_NEAR(premie, GetParam().jaarPremie, kMarge)
        << "without a calculation: no term, no discount";
}

INSTANTIATE_TEST_SUITE_P(Gevallen, GoudseAansprakelijkheid, testing::ValuesIn(kAansprakelijkheid),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

// ---- contents ----------------------------------------------------------------------------------

// Postcode numbers by zone: 4300 is zone 1, 1110 zone 3, 1000 zone 9 and a big city.
struct InboedelGevalT
{
    const char *naam;
    TINBGoudse::InvoerT invoer;
    double jaarPremie;
};

// A failing case names itself.
void PrintTo(const InboedelGevalT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

const InboedelGevalT kInboedel[] = {
    {"HonderdDuizendInTotaalIsAcceptabel", {4300, false, 0, 100000, 0, 0}, 160},
    {"BovenHonderdDuizendGeeftNul", {4300, false, 0, 100000.01, 0, 0}, 0},
    {"DeDrieSommenSamenBovenHonderdDuizend", {4300, false, 10000, 80000, 10000.01, 0}, 0},
    {"OnderEenEuroGeeftNul", {4300, false, 0, 0.5, 0, 0}, 0},
    {"VijfduizendInZone1IsHetMinimum", {4300, false, 0, 5000, 0, 0}, 25},
    // A jewellery sum under the threshold lowers nothing.
    {"SieradenOnderDeDrempelVoegenNietsToe", {4300, false, 0, 4000, 1000, 0}, 25},
    {"SieradenBovenDeDrempel", {4300, false, 0, 20000, 4270, 0}, 24.27 * 1.60 + 30},
    {"MaxiPlusMetGlas", {1110, false, 0, 50000, 0, 3}, 50 * 2.40 + 30},
    {"GlasHeeftZijnMinimum", {1110, false, 0, 20000, 0, 1}, 20 * 2.20 + 20},
    {"AudioInDeGroteStadBovenDeDrempel", {1000, false, 5270, 30000, 0, 0}, 35.27 * 3.40 + 45},
    // An audio-visual sum under the threshold in a big city lowers nothing either.
    {"AudioInDeGroteStadOnderDeDrempel", {1000, false, 1000, 30000, 0, 0}, 31 * 3.40},
    {"AudioBuitenDeGroteStadTeltNiet", {1110, false, 5270, 30000, 0, 0}, 35.27 * 2.20},
    {"GroteStadAfgekocht", {1000, false, 5270, 30000, 0, 0, true}, 35.27 * 3.40 + 35.27 * 0.5},
    {"AfkopenBuitenDeGroteStadKostNiets", {1110, false, 0, 30000, 0, 0, true}, 30 * 2.20},
    {"BeveiligingGeeftVijftienProcent", {1110, true, 0, 30000, 0, 1}, (30 * 2.20 + 20) * 0.85},
    {"OnbekendeSoortDekking", {1110, false, 0, 30000, 0, 4}, 0},
};

class GoudseInboedel : public testing::TestWithParam<InboedelGevalT>
{
};

TEST_P(GoudseInboedel, AnnualPremium)
{
    QStringList meldingen;
    TINBGoudse inb(nullptr, [&](const QString &aTekst) { meldingen << aTekst; });
    inb.invoer = GetParam().invoer;
    inb.berekenPremie();
    EXPECT_NEAR(inb.getJaarPremie(), GetParam().jaarPremie, kMarge);
    EXPECT_TRUE(meldingen.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Gevallen, GoudseInboedel, testing::ValuesIn(kInboedel),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(GoudseInboedel, AcceptsUpToAHundredThousandInTotal)
{
    TINBGoudse inb(nullptr, {});
    inb.invoer = {4300, false, 30000, 40000, 30000, 0};
    EXPECT_TRUE(inb.isAcceptabel());
    inb.invoer.somSieraden += 0.01;
    EXPECT_FALSE(inb.isAcceptabel());
}

TEST(GoudseInboedel, GlassOnlyWithTheKindsThatIncludeIt)
{
    TINBGoudse inb(nullptr, {});
    for (const int soort : {0, 2}) {
        inb.invoer.soortDekking = soort;
        EXPECT_EQ(inb.getGlasPremie(100000), 0);
    }
    for (const int soort : {1, 3}) {
        inb.invoer.soortDekking = soort;
        EXPECT_DOUBLE_EQ(inb.getGlasPremie(100000), 60);
        EXPECT_DOUBLE_EQ(inb.getGlasPremie(1000), 20);
    }
}

// ---- home --------------------------------------------------------------------------------------

// Postcode numbers: 2517 is zone 0, 4300 zone 1.
struct WoonhuisGevalT
{
    const char *naam;
    TWHSGoudse::InvoerT invoer;
    double jaarPremie;
};

// A failing case names itself.
void PrintTo(const WoonhuisGevalT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

const WoonhuisGevalT kWoonhuis[] = {
    {"PlusMetGlasZone0BestaandZonderBeton", {2517, 1, 200000}, 170 + 50},
    {"MetAanvullendeDekking", {2517, 1, 200000, true}, 220 + 17},
    {"MetBetonnenVloeren", {2517, 1, 200000, false, true}, 150 + 50},
    {"HetGlasdeelHeeftZijnMinimum", {2517, 1, 40000}, 35 + 20},
    {"ExclusiefGlasMinimum", {2517, 0, 40000, false, true}, 35},
    {"ExclusiefGlasMetAanvullendeDekking", {4300, 0, 300000, true}, 0.6 * 300 + 0.6 * 300 * 0.1},
    {"MaxiPlusNieuwbouw", {4300, 3, 300000, false, false, true}, 0.65 * 300 + 75},
    {"HetMaximumIsAcceptabel", {2517, 1, 450000}, 0.85 * 450 + 0.25 * 450},
    {"BovenHetMaximumGeeftNul", {2517, 1, 450000.01}, 0},
    {"ZonderWaardeGeeftNul", {2517, 1, 0}, 0},
    // Not offered: no rate, and no minimum premium made of nothing.
    {"ExclusiefGlasNieuwbouwWordtNietAangeboden", {2517, 0, 200000, false, false, true}, 0},
    {"MaxiPlusExclusiefGlasWordtNietAangeboden", {2517, 2, 200000}, 0},
    {"OnbekendeSoortDekking", {2517, 9, 200000}, 0},
};

class GoudseWoonhuis : public testing::TestWithParam<WoonhuisGevalT>
{
};

TEST_P(GoudseWoonhuis, AnnualPremium)
{
    TWHSGoudse whs(nullptr, {});
    whs.invoer = GetParam().invoer;
    whs.berekenPremie();
    EXPECT_NEAR(whs.getJaarPremie(), GetParam().jaarPremie, kMarge);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, GoudseWoonhuis, testing::ValuesIn(kWoonhuis),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(GoudseWoonhuis, AnApartmentInAnOwnersAssociationPaysAQuarterMore)
{
    SchadeDataT schade;
    SchadeAllBasisDataT &basis = schade.SchadeAllBasis.getSchadeAllBasis();
    for (const int soortWoning : {3, 4}) {
        basis.SoortWoning.setValue(soortWoning);
        basis.GeenVVE.setValue(false);
        TWHSGoudse whs(&schade, {});
        whs.invoer = {2517, 1, 200000};
        EXPECT_TRUE(whs.isAppartementMetVVE());
        whs.berekenPremie();
        EXPECT_NEAR(whs.getJaarPremie(), 220 * 1.25, kMarge);
    }
    basis.GeenVVE.setValue(true);
    EXPECT_FALSE(TWHSGoudse(&schade, {}).isAppartementMetVVE());
    basis.GeenVVE.setValue(false);
    basis.SoortWoning.setValue(1);
    EXPECT_FALSE(TWHSGoudse(&schade, {}).isAppartementMetVVE());
    EXPECT_FALSE(TWHSGoudse(nullptr, {}).isAppartementMetVVE());
}

// ---- the postcode message ----------------------------------------------------------------------

TEST(GoudsePostcode, HomeAndContentsWarnWithTheNumberAndGiveNothing)
{
    for (const int nummer : {999, 10000, 0}) {
        QStringList meldingen;
        const auto sink = [&](const QString &aTekst) { meldingen << aTekst; };
        TWHSGoudse whs(nullptr, sink);
        whs.invoer = {nummer, 1, 200000};
        EXPECT_EQ(whs.berekenPremie(), 0);
        TINBGoudse inb(nullptr, sink);
        inb.invoer = {nummer, false, 0, 30000, 0, 0};
        EXPECT_EQ(inb.berekenPremie(), 0);
        const QString tekst = QStringLiteral("De postcode is onjuist. Postcode: %1").arg(nummer);
        EXPECT_EQ(meldingen, QStringList({tekst, tekst}));
    }
}

TEST(GoudsePostcode, LiabilityDoesNotAskForIt)
{
    int meldingen = 0;
    TAVPGoudse avp(nullptr, [&](const QString &) { ++meldingen; });
    avp.invoer = {0, 0, 0};
    EXPECT_GT(avp.berekenPremie(), 0);
    EXPECT_EQ(meldingen, 0);
}

// ---- term, duration and package discount -------------------------------------------------------

// A calculation with the chosen covers, paid per term.
void kiesDekkingen(SchadeDataT &aSchade, int anAantal, int aTermijn)
{
    aSchade.VerzTypeBetaling.setValue(0);
    aSchade.VerzTermijn.setValue(aTermijn);
    aSchade.WoonhuisVerzGoudse.setValue(anAantal >= 1);
    aSchade.InboedelVerzGoudse.setValue(anAantal >= 2);
    aSchade.AansprakelijkheidsVerzGoudse.setValue(anAantal >= 3);
}

struct TermijnGevalT
{
    const char *naam;
    int dekkingen;
    int termijn;
    int duur;
    double factor; // of the annual premium
};

// A failing case names itself.
void PrintTo(const TermijnGevalT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

const TermijnGevalT kTermijnen[] = {
    {"EenDekkingMaandEenJaar", 1, kMaand, kEenJaar, 1.0 / 12 * 1.06 * 1.05},
    {"TweeDekkingenMaandEenJaar", 2, kMaand, kEenJaar, 1.0 / 12 * 1.05 * 0.97},
    {"DrieDekkingenMaandEenJaar", 3, kMaand, kEenJaar, 1.0 / 12 * 1.05 * 0.95},
    {"EenDekkingKwartaalDrieJaar", 1, kKwartaal, kDrieJaar, 1.0 / 4 * 1.05 * 1.03},
    {"EenDekkingHalfJaarVijfJaar", 1, kHalfJaar, kVijfJaar, 1.0 / 2 * 1.03},
    {"EenDekkingJaar", 1, kJaar, kEenJaar, 1.05},
    {"TweeDekkingenKwartaalVijfJaar", 2, kKwartaal, kVijfJaar, 1.0 / 4 * 0.97},
    {"DrieDekkingenJaarDrieJaar", 3, kJaar, kDrieJaar, 1.03 * 0.95},
    {"OnbekendeTermijnIsEenJaarbedrag", 1, 7, kVijfJaar, 1},
};

class GoudseTermijn : public testing::TestWithParam<TermijnGevalT>
{
};

TEST_P(GoudseTermijn, FromAnnualPremiumToTheAmountShown)
{
    SchadeDataT schade;
    kiesDekkingen(schade, GetParam().dekkingen, GetParam().termijn);
    TWHSGoudse whs(&schade, {});
    whs.invoer = {2517, 1, 200000};
    whs.setVerzDuur(GetParam().duur);
    EXPECT_NEAR(whs.berekenPremie(), 220 * GetParam().factor, kMarge);
    EXPECT_NEAR(whs.getJaarPremie(), 220, kMarge);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, GoudseTermijn, testing::ValuesIn(kTermijnen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(GoudseTermijn, DiscountBySurchargeAndNumberOfCovers)
{
    SchadeDataT schade;
    const double kortingen[] = {0, 0, 3, 5};
    for (int aantal = 0; aantal <= 3; ++aantal) {
        kiesDekkingen(schade, aantal, kMaand);
        TAVPGoudse avp(&schade, {});
        EXPECT_EQ(avp.getAantalGoudseDekkingen(), aantal);
        EXPECT_EQ(avp.getPakketKorting(), kortingen[aantal]);
        EXPECT_EQ(avp.getTermijnToeslag(), aantal == 1 ? 1.06 : 1);
    }
    EXPECT_EQ(TAVPGoudse(nullptr, {}).getPakketKorting(), 0);
    EXPECT_EQ(TAVPGoudse(nullptr, {}).getTermijnToeslag(), 1);
    EXPECT_EQ(TAVPGoudse(nullptr, {}).getTermijnPremie(120), 120);
    TAVPGoudse avp(nullptr, {});
    const double toeslagen[] = {5, 3, 0, 0};
    for (int duur = 0; duur <= 3; ++duur) {
        avp.setVerzDuur(duur);
        EXPECT_EQ(avp.getDuurToeslag(), toeslagen[duur]);
    }
}

// ---- single premium ----------------------------------------------------------------------------

// A cover starting some days after the first; 36 months are 1095.75 days.
struct KoopsomGevalT
{
    const char *naam;
    int dagenNaEerste;
    double jaren;
};

// A failing case names itself.
void PrintTo(const KoopsomGevalT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

const KoopsomGevalT kKoopsommen[] = {
    {"StartMetDeEerste", 0, 5},
    {"VierentwintigMaandenLater", 731, (60 - 731 / 30.4375) / 12},
    {"ZesendertigMaandenLaterNogTweeJaar", 1095, (60 - 1095 / 30.4375) / 12},
    {"VoorbijDeZesendertigMaandenNiets", 1096, 0},
    {"ZevenendertigMaandenLaterNiets", 1127, 0},
    // The distance counts, not its direction.
    {"EenDagVoorDeEerste", -1, (60 - 1 / 30.4375) / 12},
};

class GoudseKoopsom : public testing::TestWithParam<KoopsomGevalT>
{
};

TEST_P(GoudseKoopsom, PaysTheYearsUpToFiveAfterTheFirstStart)
{
    SchadeDataT schade;
    kiesDekkingen(schade, 1, kMaand);
    schade.VerzTypeBetaling.setValue(kKoopsom);
    schade.GhsInb.getGhsInb().VerzIngangsDatum.setValue(kStart + 400);
    schade.GhsAvp.getGhsAvp().VerzIngangsDatum.setValue(kStart);
    TWHSGoudse whs(&schade, {});
    whs.setKoopsom(true);
    whs.setVerzDuur(kEenJaar); // neither the duration nor the term surcharge applies
    whs.invoer = {2517, 1, 200000};
    whs.setIngangsdatum(kStart + GetParam().dagenNaEerste);
    EXPECT_NEAR(whs.getMaandenNaEersteIngang(), std::abs(GetParam().dagenNaEerste) / 30.4375,
                kMarge);
    EXPECT_NEAR(whs.berekenPremie(), 220 * GetParam().jaren, kMarge);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, GoudseKoopsom, testing::ValuesIn(kKoopsommen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(GoudseKoopsom, ThreeYearsAtTheWorkedMonthsAndTheDiscount)
{
    SchadeDataT schade;
    kiesDekkingen(schade, 3, kMaand);
    schade.GhsWhs.getGhsWhs().VerzIngangsDatum.setValue(kStart);
    TWHSGoudse whs(&schade, {});
    whs.setKoopsom(true);
    whs.invoer = {2517, 1, 200000};
    whs.setIngangsdatum(kStart + 730.5);
    EXPECT_NEAR(whs.berekenPremie(), 0.95 * 220 * 3, kMarge);
}

TEST(GoudseKoopsom, TodayIsTheReferenceWithoutStartDates)
{
    const ScopedClockOverrideT klok(kStart);
    SchadeDataT schade;
    kiesDekkingen(schade, 1, kJaar);
    TWHSGoudse whs(&schade, {});
    whs.setKoopsom(true);
    whs.invoer = {2517, 1, 200000};
    whs.setIngangsdatum(kStart + 1461); // 48 months after today
    EXPECT_NEAR(whs.getMaandenNaEersteIngang(), 48, kMarge);
    EXPECT_EQ(whs.berekenPremie(), 0);
    whs.setIngangsdatum(kStart);
    EXPECT_NEAR(whs.berekenPremie(), 220 * 5, kMarge);
}

TEST(GoudseKoopsom, NoMonthsWithoutACalculationOrAStartDate)
{
    TWHSGoudse zonder(nullptr, {});
    zonder.setIngangsdatum(kStart + 800);
    EXPECT_EQ(zonder.getMaandenNaEersteIngang(), 0);
    SchadeDataT schade;
    schade.GhsAvp.getGhsAvp().VerzIngangsDatum.setValue(kStart);
    TWHSGoudse zonderDatum(&schade, {});
    EXPECT_EQ(zonderDatum.getMaandenNaEersteIngang(), 0);
}

} // namespace
