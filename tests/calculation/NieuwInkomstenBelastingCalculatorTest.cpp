#include "calculation/engine/NieuwInkomstenBelastingCalculator.h"

#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationFiscaal.h"
#include "calculation/objects/OnroerendGoedCalculationObject.h"
#include "calculation/engine/CalculationLening.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/ResultaatCategorieen.h"

#include "core/base/Dates.h"
#include "tests/calculation/Cijfers2026.h"

#include <gtest/gtest.h>

// The household calculator over the built-in figures of 2026. The worked
// case: a client aged 40 with a labour income of 60,000, and a home with an
// annuity of 300,000 at 4 % over 30 years (first-year interest 11,903.84)
// and a WOZ value of 350,000 (forfait 0.35 %: 1,225.00).

namespace {

constexpr double kRente = 11903.84;
constexpr double kForfait = 1225.00;
constexpr double kAftrek = kRente - kForfait; // 10,678.84

namespace S = BelastingSoort;

void boekLoon(CalculationYearResultsT &aJaar, double aBedrag, double anAandeel = 100.0)
{
    aJaar.addIBelastingItem(S::PersoonlijkInkomen, QStringLiteral("Loon"), anAandeel, aBedrag,
                            BelastingKenmerkT::Arbeidsinkomen);
}

void boekWoning(CalculationYearResultsT &aJaar, double anAandeel = 100.0)
{
    aJaar.addIBelastingItem(S::AftrekEigenWoning, QStringLiteral("Hypotheekrente"), anAandeel,
                            kRente);
    aJaar.addIBelastingItem(S::Eigenwoningforfait, QStringLiteral("Eigenwoningforfait"), anAandeel,
                            kForfait);
}

struct Invoer
{
    double aowClient = 0.0;
    bool partner = false;
    double aowPartner = 0.0;
    bool kortingen = true;
    BelastingAlgemeenT algemeen;
    int leeftijdClient = 40;
    int leeftijdPartner = 40;
};

NieuwInkomstenBelastingCalculatorT bereken(const CalculationYearResultsT &aJaar,
                                           const Invoer &i = {}, bool aBox3 = true)
{
    NieuwInkomstenBelastingCalculatorT calc(aJaar, i.aowClient, i.partner, i.aowPartner,
                                            i.kortingen, i.algemeen, 1.0, 1.0, false, 0, false,
                                            i.leeftijdClient, i.leeftijdPartner, &cijfers2026());
    calc.setBox3(aBox3);
    calc.Bereken(MakeDate(31, 12, 2026));
    return calc;
}

double belasting(double anInkomen, bool aMetWoning)
{
    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, anInkomen);
    if (aMetWoning)
        boekWoning(jaar);
    return bereken(jaar).getClientResultaat().totaal;
}

TEST(NieuwInkomstenBelastingCalculator, ZonderWoning)
{
    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, 60000.0);
    const auto calc = bereken(jaar);
    const auto &r = calc.getClientResultaat();
    EXPECT_NEAR(r.belastingBox1, 21832.22, 0.005);
    EXPECT_NEAR(r.algemeneHeffingskorting, 1178.71, 0.005);
    EXPECT_NEAR(r.arbeidskorting, 4747.04, 0.005);
    EXPECT_NEAR(r.totaal, 15906.47, 0.005);
    EXPECT_EQ(calc.getPartnerResultaat().totaal, 0.0);
    EXPECT_NEAR(calc.getTotaal(), r.totaal, 1e-9);
    // Without joint components nothing is divided.
    EXPECT_EQ(calc.getFiscaleVerdeling(), 100);
}

TEST(NieuwInkomstenBelastingCalculator, AftrekEigenWoning)
{
    const double zonder = belasting(60000.0, false);
    const double met = belasting(60000.0, true);
    EXPECT_NEAR(met, 11212.26, 0.005);
    // The benefit: 37.56 % of the deduction from the rate, the rest from the
    // general credit growing by 6.398 % of it.
    EXPECT_NEAR(zonder - met, 4694.20, 0.005);
    EXPECT_NEAR(zonder - met, 0.3756 * kAftrek + 0.06398 * kAftrek, 1e-6);
}

TEST(NieuwInkomstenBelastingCalculator, AftrekUitSchemaEnForfait)
{
    // The worked case's deduction from the engine's own schedule and forfait:
    // the interest of the first twelve months of the annuity and the forfait
    // of the WOZ value.
    const AnnuiteitCalculationT annuiteit(360, 0.04 / 12.0, 300000.0);
    const double rente = annuiteit.getRentetotaal(12);
    const double forfait =
        OnroerendGoedCalculationObjectT::getEigenwoningforfait(cijfers2026(), false, 0.0, 350000.0);
    EXPECT_NEAR(rente, kRente, 0.005);
    EXPECT_NEAR(forfait, kForfait, 1e-9);

    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, 60000.0);
    jaar.addIBelastingItem(S::AftrekEigenWoning, QStringLiteral("Hypotheekrente"), 100.0, rente);
    jaar.addIBelastingItem(S::Eigenwoningforfait, QStringLiteral("Eigenwoningforfait"), 100.0,
                           forfait);
    EXPECT_NEAR(bereken(jaar).getClientResultaat().totaal, 11212.26, 0.005);
}

TEST(NieuwInkomstenBelastingCalculator, AftrekInDeHoogsteSchijfTegen3756)
{
    // 49.50 % limited to 37.56 %; the general credit is 0 either way.
    EXPECT_NEAR(belasting(120000.0, false) - belasting(120000.0, true), 4010.97, 0.005);
    EXPECT_NEAR(belasting(120000.0, false) - belasting(120000.0, true), 0.3756 * kAftrek, 1e-6);
}

TEST(NieuwInkomstenBelastingCalculator, KortingenBovenDeBelasting)
{
    EXPECT_EQ(belasting(10000.0, false), 0.0);
    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, 10000.0);
    const auto calc = bereken(jaar);
    const auto &r = calc.getClientResultaat();
    EXPECT_NEAR(r.getHeffingskortingen(), r.belastingBox1, 1e-9);
}

TEST(NieuwInkomstenBelastingCalculator, AOWAandeelVerlaagtDeEersteSchijf)
{
    CalculationYearResultsT jaar(2026);
    jaar.addIBelastingItem(S::PersoonlijkInkomen, QStringLiteral("Pensioen"), 100.0, 30000.0);
    Invoer invoer;
    invoer.aowClient = 0.5;
    invoer.leeftijdClient = 67;
    const auto calc = bereken(jaar, invoer);
    // Half a year of AOW premium: bracket 1 at 35.75 − 8.95 = 26.80 %.
    EXPECT_NEAR(calc.getClientResultaat().belastingBox1, 30000.0 * 0.2680, 1e-9);
    // The elderly credit in the year the AOW starts.
    EXPECT_EQ(calc.getClientResultaat().ouderenkorting, 2067.0);
    // A pension is no labour income.
    EXPECT_EQ(calc.getClientResultaat().arbeidskorting, 0.0);
}

TEST(NieuwInkomstenBelastingCalculator, FiscalePartnersVerdelenZoGunstigMogelijk)
{
    // Client 60,000, partner 20,000; the home is theirs half each.
    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, 60000.0, 100.0);
    boekLoon(jaar, 20000.0, 0.0);
    boekWoning(jaar, 50.0);
    Invoer invoer;
    invoer.partner = true;
    const auto calc = bereken(jaar, invoer);
    EXPECT_EQ(calc.getFiscaleVerdeling(), 100);
    EXPECT_NEAR(calc.getClientResultaat().totaal, 11212.26, 0.005);
    EXPECT_NEAR(calc.getPartnerResultaat().totaal, 547.43, 0.005);
    EXPECT_NEAR(calc.getTotaal(), 11759.69, 0.005);
    EXPECT_EQ(calc.getResultaat().fiscaleVerdeling, 100);

    // The other way round the deduction goes to the partner.
    CalculationYearResultsT omgekeerd(2026);
    boekLoon(omgekeerd, 20000.0, 100.0);
    boekLoon(omgekeerd, 60000.0, 0.0);
    boekWoning(omgekeerd, 50.0);
    const auto calcOmgekeerd = bereken(omgekeerd, invoer);
    EXPECT_EQ(calcOmgekeerd.getFiscaleVerdeling(), 0);
    EXPECT_NEAR(calcOmgekeerd.getTotaal(), 11759.69, 0.005);

    // Two equal earners in bracket 3: any split costs the same; the client
    // keeps it all.
    CalculationYearResultsT gelijk(2026);
    boekLoon(gelijk, 120000.0, 100.0);
    boekLoon(gelijk, 120000.0, 0.0);
    boekWoning(gelijk, 50.0);
    EXPECT_EQ(bereken(gelijk, invoer).getFiscaleVerdeling(), 100);
}

TEST(NieuwInkomstenBelastingCalculator, VerdelingDoorDeAdviseurVastgelegd)
{
    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, 60000.0, 100.0);
    boekLoon(jaar, 20000.0, 0.0);
    boekWoning(jaar, 100.0);
    Invoer invoer;
    invoer.partner = true;
    invoer.algemeen.belastingAftrekClient = 40.0;
    const auto calc = bereken(jaar, invoer);
    EXPECT_EQ(calc.getFiscaleVerdeling(), 40);
    EXPECT_NEAR(calc.getClientResultaat().belastbaarInkomen, 60000.0 - 0.4 * kAftrek, 1e-6);
    EXPECT_NEAR(calc.getPartnerResultaat().belastbaarInkomen, 20000.0 - 0.6 * kAftrek, 1e-6);
    // The chosen split costs more than the best one.
    invoer.algemeen.belastingAftrekClient = 0.0;
    EXPECT_GT(calc.getTotaal(), bereken(jaar, invoer).getTotaal());
}

TEST(NieuwInkomstenBelastingCalculator, GeenFiscalePartnersHoudenHunAandeel)
{
    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, 60000.0, 100.0);
    boekLoon(jaar, 20000.0, 0.0);
    boekWoning(jaar, 30.0);
    Invoer invoer;
    invoer.partner = true;
    invoer.algemeen.fiscaalPartners = false;
    const auto calc = bereken(jaar, invoer);
    EXPECT_NEAR(calc.getClientResultaat().belastbaarInkomen, 60000.0 - 0.3 * kAftrek, 1e-6);
    EXPECT_NEAR(calc.getPartnerResultaat().belastbaarInkomen, 20000.0 - 0.7 * kAftrek, 1e-6);
    EXPECT_EQ(calc.getFiscaleVerdeling(), 30);
}

TEST(NieuwInkomstenBelastingCalculator, ZonderPartnerTeltAlleenDeClient)
{
    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, 60000.0, 100.0);
    boekLoon(jaar, 20000.0, 0.0);
    boekWoning(jaar, 50.0);
    const auto calc = bereken(jaar);
    // The client's own half of the home only; the partner is not taxed.
    EXPECT_NEAR(calc.getClientResultaat().belastbaarInkomen, 60000.0 - 0.5 * kAftrek, 1e-6);
    EXPECT_EQ(calc.getPartnerResultaat().totaal, 0.0);
    EXPECT_EQ(calc.getPartnerResultaat().belastbaarInkomen, 0.0);
}

TEST(NieuwInkomstenBelastingCalculator, Box3MetSpaarpotEnSchakelaar)
{
    CalculationYearResultsT jaar(2026);
    boekLoon(jaar, 60000.0);
    jaar.addIBelastingItem(S::BezitBox3, QStringLiteral("Spaarrekening"), 100.0, 59357.0,
                           BelastingKenmerkT::Banktegoed);
    // At exactly the exemption box 3 is 0.
    EXPECT_EQ(bereken(jaar).getClientResultaat().belastingBox3, 0.0);

    // The savings pot of the saving/dissaving solution counts as savings.
    {
        const TijdelijkResultItemT pot(jaar, Categorie::SpaarpotSparenOntsparen,
                                       QStringLiteral("Spaarpot"), 100.0, 40643.0);
        const auto calc = bereken(jaar);
        const double rendement = 40643.0 * 0.0128;
        const double box3 = rendement * 0.36;
        // The return also phases out the general credit.
        const double minderKorting = 0.06398 * rendement;
        EXPECT_NEAR(calc.getClientResultaat().belastingBox3, box3, 1e-9);
        EXPECT_NEAR(calc.getClientResultaat().totaal, 15906.469 + minderKorting + box3, 0.001);
        // total − components is the box-1 tax after the credits.
        EXPECT_NEAR(calc.getClientResultaat().totaal -
                        calc.getClientResultaat().getSomComponenten(),
                    15906.469 + minderKorting, 0.001);
        EXPECT_EQ(bereken(jaar, {}, false).getClientResultaat().belastingBox3, 0.0);
    }
    EXPECT_EQ(bereken(jaar).getClientResultaat().belastingBox3, 0.0);

    // Other assets have their own return.
    CalculationYearResultsT beleggen(2026);
    beleggen.addIBelastingItem(S::BezitBox3, QStringLiteral("Beleggingen"), 100.0, 100000.0);
    EXPECT_NEAR(bereken(beleggen).getClientResultaat().belastingBox3, 40643.0 * 0.06 * 0.36, 1e-9);
}

TEST(NieuwInkomstenBelastingCalculator, Box3VanFiscalePartnersSamen)
{
    // 118,714 of the client alone: two exemptions, nothing to pay.
    CalculationYearResultsT jaar(2026);
    jaar.addIBelastingItem(S::BezitBox3, QStringLiteral("Spaarrekening"), 100.0, 118714.0,
                           BelastingKenmerkT::Banktegoed);
    Invoer invoer;
    invoer.partner = true;
    EXPECT_EQ(bereken(jaar, invoer).getTotaal(), 0.0);
    // Without fiscal partnership the client has one exemption.
    invoer.algemeen.fiscaalPartners = false;
    EXPECT_NEAR(bereken(jaar, invoer).getClientResultaat().belastingBox3, 59357.0 * 0.0128 * 0.36,
                1e-9);
}

TEST(NieuwInkomstenBelastingCalculator, OverledenPartner)
{
    CalculationYearResultsT jaar(2027);
    jaar.addIBelastingItem(S::PersoonlijkInkomen, QStringLiteral("Pensioen"), 100.0, 30000.0);
    jaar.addIBelastingItem(S::PersoonlijkInkomen, QStringLiteral("Pensioen partner"), 0.0, 30000.0);
    NieuwInkomstenBelastingCalculatorT calc(jaar, 1.0, true, 1.0, true, {}, 1.0, 1.0, false, 0,
                                            false, 70, 70, &cijfers2026());
    calc.Bereken(MakeDate(31, 12, 2027));
    EXPECT_EQ(calc.getClientResultaat().alleenstaandeOuderenkorting1, 0.0);
    EXPECT_GT(calc.getPartnerResultaat().totaal, 0.0);

    NieuwInkomstenBelastingCalculatorT na(jaar, 1.0, true, 1.0, true, {}, 1.0, 1.0, false, 0, false,
                                          70, 70, &cijfers2026());
    na.setOverleden(1);
    na.Bereken(MakeDate(31, 12, 2027));
    EXPECT_EQ(na.getClientResultaat().alleenstaandeOuderenkorting1, 540.0);
    EXPECT_EQ(na.getPartnerResultaat().totaal, 0.0);
    EXPECT_NEAR(na.getClientResultaat().totaal, calc.getClientResultaat().totaal - 540.0, 1e-9);
}

// A couple owns the home half each. From the year after a death the survivor
// has inherited the other half: the whole interest and forfait are his, as
// for someone who owns the home alone; the deceased's own wage is gone.
TEST(NieuwInkomstenBelastingCalculator, DeLangstlevendeTrektDeHeleRenteAf)
{
    for (const int overledene : {0, 1}) {
        const int langstlevende = 1 - overledene;
        const double aandeelLangstlevende = langstlevende == 0 ? 100.0 : 0.0;
        CalculationYearResultsT paar(2028);
        boekLoon(paar, 40000.0, aandeelLangstlevende);
        boekLoon(paar, 55000.0, 100.0 - aandeelLangstlevende);
        boekWoning(paar, 50.0);
        NieuwInkomstenBelastingCalculatorT na(paar, 0.0, true, 0.0, true, {}, 1.0, 1.0, false, 0,
                                              false, 40, 40, &cijfers2026());
        na.setOverleden(overledene);
        na.Bereken(MakeDate(31, 12, 2028));

        CalculationYearResultsT alleen(2028);
        boekLoon(alleen, 40000.0);
        boekWoning(alleen);
        NieuwInkomstenBelastingCalculatorT eigen(alleen, 0.0, false, 0.0, true, {}, 1.0, 1.0, false,
                                                 0, false, 40, 40, &cijfers2026());
        eigen.Bereken(MakeDate(31, 12, 2028));

        const auto &survivor =
            langstlevende == 0 ? na.getClientResultaat() : na.getPartnerResultaat();
        const auto &deceased =
            langstlevende == 0 ? na.getPartnerResultaat() : na.getClientResultaat();
        EXPECT_NEAR(survivor.totaal, eigen.getClientResultaat().totaal, 1e-6) << overledene;
        EXPECT_EQ(deceased.totaal, 0.0) << overledene;
        // Half the deduction would leave 37.56 % of half the net deduction unpaid.
        EXPECT_LT(survivor.totaal, belasting(40000.0, false) - 0.3 * kAftrek) << overledene;
        // The year says who died, for the overviews that show box 3 per person.
        EXPECT_EQ(na.getResultaat().overledene, overledene);
        EXPECT_EQ(eigen.getResultaat().overledene, -1);
    }
}

TEST(NieuwInkomstenBelastingCalculator, Box2EnErfenis)
{
    CalculationYearResultsT jaar(2026);
    jaar.addIBelastingItem(S::DividendAanmerkelijkBelang, QStringLiteral("Dividend"), 100.0,
                           50000.0);
    jaar.addIBelastingItem(S::Erfenis, QStringLiteral("Erfenis"), 100.0, 950000.0);
    jaar.addIBelastingItem(S::AftrekErfenis, QStringLiteral("Schulden nalatenschap"), 100.0,
                           50000.0);
    const auto calc = bereken(jaar);
    EXPECT_NEAR(calc.getClientResultaat().belastingBox2, 12250.0, 1e-9);
    // The general credit is phased out on the box-2 income as well (there
    // is no box-1 income), and set off against the box-2 tax.
    const double korting = 3115.0 - 0.06398 * (50000.0 - 29736.0);
    EXPECT_NEAR(calc.getClientResultaat().algemeneHeffingskorting, korting, 1e-9);
    EXPECT_NEAR(calc.getClientResultaat().totaal, 12250.0 - korting, 1e-9);
    EXPECT_NEAR(calc.getClientResultaat().erfbelasting, 71965.0 * 0.10, 1e-9);
}

TEST(NieuwInkomstenBelastingCalculator, KenmerkAlleenBijZijnSoort)
{
    CalculationYearResultsT jaar(2026);
    EXPECT_THROW(jaar.addIBelastingItem(S::PersoonlijkeAftrek, QStringLiteral("Aftrek"), 100.0, 1.0,
                                        BelastingKenmerkT::Arbeidsinkomen),
                 ECalculationError);
    EXPECT_THROW(jaar.addIBelastingItem(S::PersoonlijkInkomen, QStringLiteral("Loon"), 100.0, 1.0,
                                        BelastingKenmerkT::Banktegoed),
                 ECalculationError);
    EXPECT_EQ(jaar.getIBelastingItemCount(), 0);
    // An income without the labour mark earns no labour credit.
    jaar.addIBelastingItem(S::PersoonlijkInkomen, QStringLiteral("Uitkering"), 100.0, 60000.0);
    EXPECT_NEAR(bereken(jaar).getClientResultaat().totaal, 15906.469 + 4747.039, 0.001);
}

} // namespace
