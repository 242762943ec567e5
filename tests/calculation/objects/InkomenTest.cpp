#include "calculation/objects/InkomenCalculationObjects.h"

#include "calculation/objects/AOWCalculationObject.h"
#include "calculation/objects/InflatieCalculationObject.h"
#include "tests/calculation/RekenRunTestSupport.h"
#include "tests/calculation/objects/ObjectenTestSupport.h"

#include <gtest/gtest.h>

using namespace objecten_test;
namespace C = Categorie;

namespace {

LoonInkomenT loonInkomen(double aBedrag, int aPersoon = 0)
{
    LoonInkomenT l;
    l.naam = QStringLiteral("Werkgever BV");
    l.persoon = aPersoon;
    l.brutoJaarinkomen = aBedrag;
    l.inDienst = MakeDate(1, 3, 2015);
    return l;
}

// A pre-processor that sends one event on a date.
std::unique_ptr<rekenrun_test::DatumLijstT> inkomenGebeurtenis(TDateTime aDatum, CalcEvent anEvent)
{
    return std::make_unique<rekenrun_test::DatumLijstT>(
        QStringLiteral("Scenario"), std::vector<TDateTime>{aDatum},
        [anEvent](rekenrun_test::DatumLijstT &z, TDateTime) { z.stuur(anEvent); });
}

InflatieCalculationObjectT::BronT vast(double aPercentage)
{
    return [aPercentage](TDateTime) {
        IndexatiePercentagesT p;
        p.alles = aPercentage;
        return std::optional<IndexatiePercentagesT>(p);
    };
}

} // namespace

TEST(LoonInkomen, SchrijftArbeidsinkomenEnDeBelastingpost)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loonInkomen(60000.0)));
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loonInkomen(24000.0, 1)));
    const JarenT jaren = draai(run, 2026, 1);
    const CalculationYearResultsT &jaar = *jaren[0];
    EXPECT_NEAR(jaar.getAmount(C::Arbeidsinkomen, ResultaatPersoonT::Client), 60000.0, 1e-6);
    EXPECT_NEAR(jaar.getAmount(C::Arbeidsinkomen, ResultaatPersoonT::Partner), 24000.0, 1e-6);
    EXPECT_NEAR(som(jaar, C::Inkomen), 84000.0, 1e-6);
    EXPECT_NEAR(som(jaar, C::BelastInkomen), 84000.0, 1e-6);
    EXPECT_EQ(aantalItems(jaar, C::OnbelastInkomen), 0);
    ASSERT_EQ(jaar.getIBelastingItemCount(), 2);
    const IBelastingResultItemT &post = jaar.getIBelastingItems(0);
    EXPECT_EQ(post.getSoort(), BelastingSoort::PersoonlijkInkomen);
    EXPECT_EQ(post.getKenmerk(), BelastingKenmerkT::Arbeidsinkomen);
    EXPECT_NEAR(post.getBedrag(), 60000.0, 1e-6);
    EXPECT_EQ(post.getEigenaarAandeel(), 100.0);
    EXPECT_EQ(jaar.getIBelastingItems(1).getEigenaarAandeel(), 0.0);
}

TEST(LoonInkomen, IndexatieVerhoogtHetTweedeJaar)
{
    CalculationArrayT run;
    run.addPreProcessor(std::make_unique<InflatieCalculationObjectT>(true, vast(3.0)));
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loonInkomen(60000.0)));
    const JarenT jaren = draai(run, 2026, 3);
    EXPECT_NEAR(som(*jaren[0], C::Arbeidsinkomen), 60000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::Arbeidsinkomen), 61800.0, 1e-6);
    EXPECT_NEAR(som(*jaren[2], C::Arbeidsinkomen), 63654.0, 1e-6);

    // With the run's indexation off nothing moves.
    CalculationArrayT uit;
    uit.addPreProcessor(std::make_unique<InflatieCalculationObjectT>(false, vast(3.0)));
    uit.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loonInkomen(60000.0)));
    EXPECT_NEAR(som(*draai(uit, 2026, 2)[1], C::Arbeidsinkomen), 60000.0, 1e-6);
}

TEST(LoonInkomen, IndexatiePerOnderdeel)
{
    CalculationArrayT run;
    run.addPreProcessor(std::make_unique<InflatieCalculationObjectT>(true, [](TDateTime) {
        IndexatiePercentagesT p;
        p.alles = 9.0;
        p.perOnderdeel = true;
        p.zet(IndexatieOnderdeelT::Inkomen, 2.0);
        p.zet(IndexatieOnderdeelT::Uitgaven, 4.0);
        return std::optional<IndexatiePercentagesT>(p);
    }));
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loonInkomen(50000.0)));
    PeriodiekBedragT kosten = PeriodiekeBedragen::kostenLevensonderhoud(
        QStringLiteral("Kosten levensonderhoud"), 30000.0, 100.0);
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(kosten));
    PeriodiekBedragT krediet =
        PeriodiekeBedragen::kredietlast(QStringLiteral("Persoonlijke lening"));
    krediet.jaarbedrag = 2400.0;
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(krediet));
    const JarenT jaren = draai(run, 2026, 2);
    EXPECT_NEAR(som(*jaren[1], C::Arbeidsinkomen), 51000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::KostenLevensonderhoud), 31200.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::VerplichtingenKredieten), 2400.0, 1e-6); // not indexed
}

TEST(LoonInkomen, EindigtOpDeAOWDatum)
{
    LoonInkomenT l = loonInkomen(60000.0);
    l.aowDatum = MakeDate(1, 6, 2026);
    CalculationArrayT run;
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(l));
    const JarenT jaren = draai(run, 2026, 2);
    EXPECT_NEAR(som(*jaren[0], C::Arbeidsinkomen), 25000.0, 1e-6); // January to May
    EXPECT_EQ(jaren[1]->getResultItemCount(), 0);

    // An employment from 15 March pays from March.
    l = loonInkomen(60000.0);
    l.inDienst = MakeDate(15, 3, 2026);
    CalculationArrayT later;
    later.addObject(std::make_unique<LoonInkomenCalculationObjectT>(l));
    EXPECT_NEAR(som(*draai(later, 2026, 1)[0], C::Arbeidsinkomen), 50000.0, 1e-6);
}

struct LoonGebeurtenis
{
    const char *naam;
    CalcEvent event;
    double verwacht2026; // income of 60,000 with the event on 1 July 2026
    double verwacht2027;
};

class LoonGebeurtenissen : public ::testing::TestWithParam<LoonGebeurtenis>
{
};

TEST_P(LoonGebeurtenissen, VanafDeDatum)
{
    CalculationArrayT run;
    run.addPreProcessor(inkomenGebeurtenis(MakeDate(1, 7, 2026), GetParam().event));
    auto *inkomen = run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loonInkomen(60000.0)));
    const JarenT jaren = draai(run, 2026, 2);
    EXPECT_NEAR(som(*jaren[0], C::Arbeidsinkomen), GetParam().verwacht2026, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::Arbeidsinkomen), GetParam().verwacht2027, 1e-6);
    if (GetParam().event.soort == CalcEventSoortT::Arbeidsongeschiktheid) {
        EXPECT_TRUE(inkomen->isArbeidsongeschikt());
        EXPECT_EQ(inkomen->getAOPercentage(), 80.0);
        EXPECT_NEAR(inkomen->getLaatsteJaarloon(), 60000.0, 1e-6);
    }
    EXPECT_EQ(inkomen->isWerkloos(), GetParam().event.soort == CalcEventSoortT::Werkloosheid);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, LoonGebeurtenissen,
    ::testing::Values(
        LoonGebeurtenis{"MutatieLoon", CalcEvent::mutatieLoon(0, 6000.0), 63000.0, 66000.0},
        LoonGebeurtenis{"Minderwerken", CalcEvent::stoppenMetWerken(0, 50.0), 45000.0, 30000.0},
        LoonGebeurtenis{"Stoppen", CalcEvent::stoppenMetWerken(0, 100.0), 30000.0, 0.0},
        LoonGebeurtenis{"Overlijden", CalcEvent::overlijden(0), 30000.0, 0.0},
        LoonGebeurtenis{"AO", CalcEvent::arbeidsongeschiktheid(0, 80.0, false), 30000.0, 0.0},
        LoonGebeurtenis{"WW", CalcEvent::werkloosheid(0), 30000.0, 0.0},
        LoonGebeurtenis{"AnderePersoon", CalcEvent::overlijden(1), 60000.0, 60000.0}),
    [](const auto &info) { return std::string(info.param.naam); });

// The shipped yearly state pension of 2026: twelve times the gross monthly
// amounts of 1 January 2026 (1.122,12 and 76,10 holiday allowance per person
// of a couple; 1.637,57 and 106,55 single).
constexpr double kAOWPaar = 13465.44;
constexpr double kVakantiegeldPaar = 913.20;
constexpr double kAOWAlleen = 19650.84;
constexpr double kVakantiegeldAlleen = 1278.60;

TEST(AOWRunObject, VanafDeAOWDatumMetVakantiegeld)
{
    // Born 15 March 1959: AOW at 67 from March 2026, ten months that year.
    CalculationArrayT run;
    auto *aow = run.addObject(
        std::make_unique<AOWCalculationObjectT>(0, MakeDate(15, 3, 1959), true, 0, &cijfers2026()));
    const JarenT jaren = draai(run, 2026, 2);
    EXPECT_EQ(aow->getStartDatum(), MakeDate(1, 3, 2026));
    EXPECT_NEAR(som(*jaren[0], C::AOW), kAOWPaar * 10 / 12, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::AOWVakantiegeld), kVakantiegeldPaar * 10 / 12, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::AOW) + som(*jaren[1], C::AOWVakantiegeld),
                12 * AOWCalculationObjectT::getAOWPerMaand(cijfers2026(), 0, true), 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::BelastInkomen), kAOWPaar + kVakantiegeldPaar, 1e-6);
    EXPECT_NEAR(belasting(*jaren[1], BelastingSoort::PersoonlijkInkomen), kAOWPaar + kVakantiegeldPaar, 1e-6);
    EXPECT_EQ(jaren[1]->getIBelastingItems(0).getKenmerk(), BelastingKenmerkT::Geen);
}

TEST(AOWRunObject, OntbrekendeJarenEnOverlijdenVanDePartner)
{
    CalculationArrayT run;
    run.addPreProcessor(inkomenGebeurtenis(MakeDate(1, 7, 2027), CalcEvent::overlijden(1)));
    run.addObject(std::make_unique<AOWCalculationObjectT>(0, MakeDate(15, 3, 1958), true, 10,
                                                          &cijfers2026()));
    const JarenT jaren = draai(run, 2026, 3);
    EXPECT_NEAR(som(*jaren[0], C::AOW), 0.8 * kAOWPaar, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::AOWVakantiegeld), kVakantiegeldPaar, 1e-6);
    // Half a year as a couple, half single.
    EXPECT_NEAR(som(*jaren[1], C::AOW), 0.8 * (kAOWPaar + kAOWAlleen) / 2, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::AOWVakantiegeld), (kVakantiegeldPaar + kVakantiegeldAlleen) / 2, 1e-6);
    EXPECT_NEAR(som(*jaren[2], C::AOW), 0.8 * kAOWAlleen, 1e-6);

    // The own death ends it.
    CalculationArrayT eigen;
    eigen.addPreProcessor(inkomenGebeurtenis(MakeDate(1, 7, 2026), CalcEvent::overlijden(0)));
    eigen.addObject(std::make_unique<AOWCalculationObjectT>(0, MakeDate(15, 3, 1958), false, 0,
                                                            &cijfers2026()));
    const JarenT eigenJaren = draai(eigen, 2026, 2);
    EXPECT_NEAR(som(*eigenJaren[0], C::AOW), kAOWAlleen / 2, 1e-6);
    EXPECT_EQ(eigenJaren[1]->getResultItemCount(), 0);
}

TEST(Pensioen, OpgaveWordtOuderdomsVroegPartnerEnAOPensioen)
{
    PensioenOpgaveT opgave;
    opgave.naam = QStringLiteral("ABP");
    opgave.persoon = 0;
    opgave.geboorteDatum = MakeDate(1, 1, 1960);
    opgave.ouderdomspensioen = 24000.0;
    opgave.pensioenLeeftijdMaanden = 68 * 12; // from 1 January 2028
    opgave.vroegPensioen = 6000.0;
    opgave.vroegPensioenVanafMaanden = 66 * 12; // 2026 and 2027
    opgave.vroegPensioenTotMaanden = 68 * 12;
    opgave.nabestaandenVoorPensioendatum = 12000.0;
    opgave.nabestaandenNaPensioendatum = 9000.0;
    opgave.arbeidsongeschiktheidspensioen = 10000.0;
    auto objecten = maakPensioenObjecten(opgave);
    ASSERT_EQ(objecten.size(), 4u);

    CalculationArrayT run;
    run.addPreProcessor(inkomenGebeurtenis(MakeDate(1, 1, 2029), CalcEvent::overlijden(0)));
    for (auto &object : objecten)
        run.addObject(std::move(object));
    const JarenT jaren = draai(run, 2026, 4);
    EXPECT_NEAR(som(*jaren[0], C::Ouderdomspensioen), 6000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[2], C::Ouderdomspensioen), 24000.0, 1e-6);
    EXPECT_EQ(aantalItems(*jaren[2], C::Nabestaandenpensioen), 0);
    // From the death the old-age pension stops and the partner's pension
    // after the pension date goes to the partner.
    EXPECT_EQ(aantalItems(*jaren[3], C::Ouderdomspensioen), 0);
    EXPECT_NEAR(jaren[3]->getAmount(C::Nabestaandenpensioen, ResultaatPersoonT::Partner), 9000.0,
                1e-6);
    EXPECT_NEAR(som(*jaren[3], C::BelastInkomen), 9000.0, 1e-6);

    // A death before the pension date gives the amount before it; a
    // disability pays the disability pension by its degree.
    CalculationArrayT vroeg;
    vroeg.addPreProcessor(inkomenGebeurtenis(MakeDate(1, 1, 2027), CalcEvent::overlijden(0)));
    vroeg.addPreProcessor(
        inkomenGebeurtenis(MakeDate(1, 1, 2026), CalcEvent::arbeidsongeschiktheid(0, 60.0, false)));
    for (auto &object : maakPensioenObjecten(opgave))
        vroeg.addObject(std::move(object));
    const JarenT vroegJaren = draai(vroeg, 2026, 2);
    EXPECT_NEAR(som(*vroegJaren[0], C::Arbeidsongeschiktheidspensioen), 6000.0, 1e-6);
    EXPECT_NEAR(som(*vroegJaren[1], C::Nabestaandenpensioen), 12000.0, 1e-6);
    EXPECT_EQ(aantalItems(*vroegJaren[1], C::Arbeidsongeschiktheidspensioen), 0);
}

struct Rij
{
    const char *naam;
    PeriodiekBedragT (*maak)(const QString &);
    int categorie;
    bool inUitgaven;
    int belastingSoort; // -1 none
    bool inkomen;
};

class PeriodiekeBedragenRijen : public ::testing::TestWithParam<Rij>
{
};

TEST_P(PeriodiekeBedragenRijen, SchrijvenOnderHunCategorie)
{
    const Rij &rij = GetParam();
    PeriodiekBedragT b = rij.maak(QString::fromLatin1(rij.naam));
    b.jaarbedrag = 1200.0;
    CalculationArrayT run;
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(b));
    const CalculationYearResultsT &jaar = *draai(run, 2026, 1)[0];
    EXPECT_NEAR(som(jaar, rij.categorie), 1200.0, 1e-6);
    EXPECT_NEAR(som(jaar, C::Uitgaven),
                rij.categorie == C::Uitgaven || rij.inUitgaven ? 1200.0 : 0.0, 1e-6);
    EXPECT_NEAR(som(jaar, C::Inkomen), rij.inkomen ? 1200.0 : 0.0, 1e-6);
    if (rij.belastingSoort >= 0) {
        EXPECT_NEAR(belasting(jaar, rij.belastingSoort), 1200.0, 1e-6);
    } else {
        EXPECT_EQ(jaar.getIBelastingItemCount(), 0);
    }
}

PeriodiekBedragT levensonderhoud80(const QString &aNaam)
{
    // 1500 at 80 % of the table.
    return PeriodiekeBedragen::kostenLevensonderhoud(aNaam, 1500.0, 80.0);
}
PeriodiekBedragT overig(const QString &aNaam)
{
    return PeriodiekeBedragen::overigInkomen(aNaam);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, PeriodiekeBedragenRijen,
    ::testing::Values(Rij{"Overig", overig, C::Inkomen, false, BelastingSoort::PersoonlijkInkomen,
                          true},
                      Rij{"AlimentatieOntvangen", PeriodiekeBedragen::alimentatieOntvangen,
                          C::Inkomen, false, BelastingSoort::PersoonlijkInkomen, true},
                      Rij{"AlimentatieBetaald", PeriodiekeBedragen::alimentatieBetaald,
                          C::Alimentatie, true, BelastingSoort::PersoonlijkeAftrek, false},
                      Rij{"Krediet", PeriodiekeBedragen::kredietlast, C::VerplichtingenKredieten,
                          true, -1, false},
                      Rij{"Toets", PeriodiekeBedragen::toetsverplichting, C::Toetsverplichtingen,
                          false, -1, false},
                      Rij{"Huur", PeriodiekeBedragen::huur, C::Huur, true, -1, false}),
    [](const auto &info) { return std::string(info.param.naam); });

TEST(PeriodiekBedrag, KostenLevensonderhoudNaarHetTabelpercentage)
{
    // Living expenses take a yearly amount: 1500 at 80 %.
    PeriodiekBedragT b = levensonderhoud80(QStringLiteral("Kosten levensonderhoud"));
    EXPECT_NEAR(b.jaarbedrag, 1200.0, 1e-9);
    CalculationArrayT run;
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(b));
    const CalculationYearResultsT &jaar = *draai(run, 2026, 1)[0];
    EXPECT_NEAR(som(jaar, C::KostenLevensonderhoud), 1200.0, 1e-6);
    EXPECT_NEAR(som(jaar, C::Uitgaven), 1200.0, 1e-6);
    // Household expenses do not end with a death.
    EXPECT_FALSE(b.stoptBijOverlijden);
}

// The rent with the rise the household typed (3 %): € 1.000 a month the
// first year, 3 % more from each 1 January after it, whatever the run's
// rent indexation (9 % here).
TEST(PeriodiekBedrag, TheRentRisesByTheTypedRiseEveryFirstOfJanuary)
{
    CalculationArrayT run;
    run.addPreProcessor(std::make_unique<InflatieCalculationObjectT>(true, [](TDateTime) {
        IndexatiePercentagesT p;
        p.perOnderdeel = true;
        p.zet(IndexatieOnderdeelT::Huur, 9.0);
        return std::optional<IndexatiePercentagesT>(p);
    }));
    PeriodiekBedragT huur = PeriodiekeBedragen::huur(QStringLiteral("Huur"));
    huur.jaarbedrag = 12000.0;
    huur.eigenStijging = 3.0;
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(huur));
    // Without a rise of its own the run's rent indexation applies.
    PeriodiekBedragT geindexeerd = PeriodiekeBedragen::huur(QStringLiteral("Garage"));
    geindexeerd.jaarbedrag = 1200.0;
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(geindexeerd));
    const JarenT jaren = draai(run, 2026, 3);
    const auto huurIn = [&](int aJaar, const char *aNaam) {
        for (int i = 0; i < jaren[std::size_t(aJaar)]->getResultItemCount(); ++i) {
            const CalculationResultItemT &p = jaren[std::size_t(aJaar)]->getResultItems(i);
            if (p.getCategorie() == C::Huur && p.getTekst() == QString::fromUtf8(aNaam))
                return p.getBedrag();
        }
        return -1.0;
    };
    EXPECT_NEAR(huurIn(0, "Huur"), 12000.0, 1e-6);
    EXPECT_NEAR(huurIn(1, "Huur"), 12360.0, 1e-6);
    EXPECT_NEAR(huurIn(2, "Huur"), 12730.8, 1e-6);
    EXPECT_NEAR(huurIn(1, "Garage"), 1308.0, 1e-6);
}
