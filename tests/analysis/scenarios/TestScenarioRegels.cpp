// The rules the scenario calculator applies to the household, as a table
// of the cases that matter: who survives, how long the survivors' benefit
// runs, the work history of the benefits, the annuities' transition costs
// and the shortest fixed-rate period.

#include "analysis/scenarios/Rentevastperiode.h"
#include "analysis/scenarios/ScenarioLijfrentes.h"
#include "analysis/scenarios/ScenarioRegels.h"
#include "tests/analysis/scenarios/ScenarioTestSupport.h"

#include <optional>
#include <vector>

namespace scenarios_test {
namespace {

using namespace ScenarioRegels;

struct KindT
{
    TDateTime geboren;
    int kindVan;
};

struct OverlijdenGevalT
{
    const char *naam;
    bool metPartner;
    TDateTime partnerGeboren;
    std::vector<KindT> kinderen;
    int kinderAantal; // the client's "HOKinderAantal"
    int overledene;
    TDateTime scenarioDatum;
    // Expected.
    bool alleen;
    bool recht;
    // The end of the survivors' benefit: a date, or the survivor's AOW date.
    std::optional<TDateTime> eindDatum;
};

class OverlijdenRegels : public ReferentieTest,
                         public ::testing::WithParamInterface<OverlijdenGevalT>
{
};

TEST_P(OverlijdenRegels, SurvivorAndSurvivorsBenefit)
{
    const OverlijdenGevalT &g = GetParam();
    auto dossier = kopieReferentieDossier();
    AnalyseAlgemeenDataT &alg =
        dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    if (g.metPartner) {
        alg.PartnerGegevens.GeboorteDatum.setValue(g.partnerGeboren);
    } else {
        alg.BurgerlijkeStaat.setNull();
        alg.PartnerAanwezig.setValue(false);
    }
    alg.KinderenGegevens.clear();
    for (const KindT &k : g.kinderen) {
        KindDataT &kind = alg.KinderenGegevens.addNew();
        kind.GeboorteDatum.setValue(k.geboren);
        kind.KindVan.setValue(k.kindVan);
    }
    alg.ClientGegevens.HOKinderAantal.setValue(g.kinderAantal);

    const HuidigeSituatieDataT &huidig = dossier->HuidigeSituatie.getHuidigeSituatie();
    const NabestaandeT n = nabestaande(huidig, g.overledene);
    const ANWToekenningT anw =
        anwToekenning(n, achttiendeVerjaardagJongsteKind(alg), g.scenarioDatum);

    EXPECT_EQ(n.alleen, g.alleen);
    EXPECT_EQ(anw.recht, g.recht);
    // The client's own data stand in when no partner survives.
    const bool clientBlijft = g.overledene == 1 || !g.metPartner;
    const TDateTime geboren =
        (clientBlijft ? alg.ClientGegevens : alg.PartnerGegevens).GeboorteDatum.getValue();
    EXPECT_EQ(n.geboorteDatum, geboren);
    EXPECT_EQ(n.aowDatum, InstellingenObjectT::getInstance().getAOWDatum(geboren));
    EXPECT_EQ(n.naamOverledene,
              g.overledene == 0 ? QStringLiteral("client") : QStringLiteral("partner"));
    EXPECT_EQ(n.eigenaarAandeel, g.overledene == 0 ? 0.0 : 100.0);
    if (g.recht) {
        EXPECT_EQ(anw.eindDatum, g.eindDatum.value_or(n.aowDatum));
    }
}

const TDateTime kDood = MakeDate(1, 1, 2030);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tabel, OverlijdenRegels,
    ::testing::Values(
        // The reference: the youngest child's 18th birthday ends it.
        OverlijdenGevalT{"referentie", true, MakeDate(1, 3, 1988),
                         {{MakeDate(1, 5, 2018), 10}, {MakeDate(1, 3, 2021), 10}}, 2, 0, kDood,
                         false, true, MakeDate(1, 3, 2039)},
        // The partner dies: the client survives.
        OverlijdenGevalT{"partner_overlijdt", true, MakeDate(1, 3, 1988),
                         {{MakeDate(1, 3, 2021), 10}}, 1, 1, kDood, false, true, MakeDate(1, 3, 2039)},
        // No partner: alone, on the client's own dates.
        OverlijdenGevalT{"zonder_partner", false, 0.0, {{MakeDate(1, 3, 2021), 10}}, 1, 0, kDood,
                         true, true, MakeDate(1, 3, 2039)},
        // Born before 1950: up to the AOW date, whatever the children.
        OverlijdenGevalT{"geboren_31_12_1949", true, MakeDate(31, 12, 1949), {}, 0, 0, kDood,
                         false, true, std::nullopt},
        // Born on 1 January 1950: only while a child is under 18, up to the
        // AOW date when that comes first ...
        OverlijdenGevalT{"geboren_1_1_1950_met_kind", true, MakeDate(1, 1, 1950),
                         {{MakeDate(1, 3, 2021), 10}}, 1, 0, kDood, false, true, std::nullopt},
        // ... and not when the youngest is already 18.
        OverlijdenGevalT{"geboren_1_1_1950_kind_18", true, MakeDate(1, 1, 1950),
                         {{MakeDate(1, 1, 2012), 10}}, 1, 0, kDood, false, false, std::nullopt},
        OverlijdenGevalT{"geen_kinderen", true, MakeDate(1, 3, 1988), {}, 0, 0, kDood,
                         false, false, std::nullopt},
        // A ward born later does not extend it.
        OverlijdenGevalT{"voogd", true, MakeDate(1, 3, 1988),
                         {{MakeDate(1, 5, 2018), 10}, {MakeDate(1, 3, 2023), 11}}, 2, 0, kDood,
                         false, true, MakeDate(1, 5, 2036)},
        // Only as many children as the client's count says.
        OverlijdenGevalT{"kinderaantal", true, MakeDate(1, 3, 1988),
                         {{MakeDate(1, 5, 2018), 10}, {MakeDate(1, 3, 2021), 10}}, 1, 0, kDood,
                         false, true, MakeDate(1, 5, 2036)}),
    [](const ::testing::TestParamInfo<OverlijdenGevalT> &anInfo) {
        return std::string(anInfo.param.naam);
    });
// clang-format on

struct WachtjarenGevalT
{
    const char *naam;
    bool jareneis;
    int scenarioJaar;
    int drempel;
    int verwacht;
};

class Wachtjaren : public ::testing::TestWithParam<WachtjarenGevalT>
{
};

TEST_P(Wachtjaren, WorkHistoryOfTheBenefit)
{
    const WachtjarenGevalT &g = GetParam();
    // 10 years of work history, a run from 2026.
    EXPECT_EQ(jarenArbeidsverleden(10, g.jareneis, 2026, g.scenarioJaar, g.drempel), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(Tabel, Wachtjaren,
                         ::testing::Values(
                             // Unemployment one to three years after the start: 3 years, plus the
                             // years to the event; four years after: the own work history.
                             WachtjarenGevalT{"ww_zelfde_jaar", false, 2026, kDrempelWW, 3},
                             WachtjarenGevalT{"ww_1_jaar", false, 2027, kDrempelWW, 3 + 1},
                             WachtjarenGevalT{"ww_3_jaar", false, 2029, kDrempelWW, 3 + 3},
                             WachtjarenGevalT{"ww_4_jaar", false, 2030, kDrempelWW, 10 + 4},
                             WachtjarenGevalT{"ww_jareneis", true, 2027, kDrempelWW, 10 + 1},
                             // Disability: the same with a threshold of 2.
                             WachtjarenGevalT{"ao_1_jaar", false, 2027, kDrempelAO, 3 + 1},
                             WachtjarenGevalT{"ao_2_jaar", false, 2028, kDrempelAO, 10 + 2},
                             WachtjarenGevalT{"ao_jareneis", true, 2027, kDrempelAO, 10 + 1}),
                         [](const ::testing::TestParamInfo<WachtjarenGevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

struct OvergangGevalT
{
    const char *naam;
    int overgang;
    double kostenfactor;
};

class LijfrenteOvergang : public ReferentieTest,
                          public ::testing::WithParamInterface<OvergangGevalT>
{
};

// The payout over 10 years divided by 1 + the transition's cost factor.
TEST_P(LijfrenteOvergang, CostFactorOverTenYears)
{
    const OvergangGevalT &g = GetParam();
    const NewDossierDataT &dossier = referentieDossier();
    const AnalyseAlgemeenDataT &alg =
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    const LijfrenteDataT &lijfrente =
        dossier.HuidigeSituatie.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
            .BestaandeLijfrentesNew.getObjects(0);
    ScenarioInstellingenLijfrenteDataT zonder;
    zonder.DuurLijfrenteUitkering.setValue(10);
    ScenarioInstellingenLijfrenteDataT met;
    met.DuurLijfrenteUitkering.setValue(10);
    met.OvergangLijfrente.setValue(g.overgang);
    const double basis = lijfrenteJaarbedrag(zonder, lijfrente, alg);
    ASSERT_GT(basis, 80000.0 / 10 * 0.9);
    EXPECT_NEAR(basis / lijfrenteJaarbedrag(met, lijfrente, alg) - 1.0, g.kostenfactor, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Tabel, LijfrenteOvergang,
                         ::testing::Values(OvergangGevalT{"geen", 0, 0.0},
                                           OvergangGevalT{"honderd_honderd", 1, 0.08},
                                           OvergangGevalT{"honderd_zeventig", 2, 0.06},
                                           OvergangGevalT{"zeventig_zeventig", 3, 0.052}),
                         [](const ::testing::TestParamInfo<OvergangGevalT> &anInfo) {
                             return std::string(anInfo.param.naam);
                         });

struct RVPGevalT
{
    const char *naam;
    // Per loan part: its fixed-rate months and whether it is in use.
    std::vector<std::pair<int, bool>> delen;
    int verwacht;
};

class KortsteRVP : public ReferentieTest, public ::testing::WithParamInterface<RVPGevalT>
{
};

TEST_P(KortsteRVP, TwelveMonthsAndMoreOfThePartsInUse)
{
    const RVPGevalT &g = GetParam();
    HypotheekBerekeningItemDataT advies;
    for (const auto &[maanden, inGebruik] : g.delen) {
        LeningdeelDataT &deel =
            advies.HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
        deel.DuurRVPMaanden.setValue(maanden);
        if (inGebruik)
            deel.Arrangement.setValue(QStringLiteral("REF"));
    }
    EXPECT_EQ(getKortsteRVPMaanden(advies), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, KortsteRVP,
    ::testing::Values(
        RVPGevalT{"referentie", {{120, true}, {120, true}}, 120},
        RVPGevalT{"kortste", {{120, true}, {60, true}}, 60},
        RVPGevalT{"twaalf_telt", {{120, true}, {12, true}}, 12},
        RVPGevalT{"onder_twaalf_telt_niet", {{6, true}, {120, true}}, 120},
        RVPGevalT{"achttien", {{18, true}}, 18},
        RVPGevalT{"niet_in_gebruik", {{24, false}, {120, true}}, 120},
        RVPGevalT{"zesde_deel",
                  {{120, true}, {120, true}, {120, true}, {120, true}, {120, true}, {24, true}},
                  120},
        RVPGevalT{"geen", {}, 12}),
    [](const ::testing::TestParamInfo<RVPGevalT> &anInfo) {
        return std::string(anInfo.param.naam);
    });

} // namespace
} // namespace scenarios_test
