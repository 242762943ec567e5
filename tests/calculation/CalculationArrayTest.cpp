#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationResults.h"

#include "tests/calculation/RekenRunTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace rekenrun_test;

template <class T, class... Args> std::unique_ptr<T> maak(Args &&...args)
{
    return std::make_unique<T>(std::forward<Args>(args)...);
}

std::vector<RegelT> regelsVan(const LogboekT &aLog, const QString &aWat)
{
    std::vector<RegelT> regels;
    std::copy_if(aLog.begin(), aLog.end(), std::back_inserter(regels),
                 [&](const RegelT &r) { return r.wat == aWat; });
    return regels;
}

TEST(CalculationArray, StapsgewijsInDatumvolgorde)
{
    LogboekT log;
    CalculationArrayT run;
    run.addObject(maak<TermijnLoggerT>(log, "Maand", datum(1, 1, 2026), TermijnSoortT::Maand));
    run.addObject(
        maak<TermijnLoggerT>(log, "Kwartaal", datum(15, 1, 2026), TermijnSoortT::Kwartaal));
    run.addObject(maak<TermijnLoggerT>(log, "Jaar", datum(1, 3, 2025), TermijnSoortT::Jaar));
    run.start(datum(1, 1, 2026));
    const auto jaar = run.nextYear();

    const std::vector<RegelT> termen = regelsVan(log, "term");
    ASSERT_FALSE(termen.empty());
    EXPECT_TRUE(std::is_sorted(termen.begin(), termen.end(),
                               [](const RegelT &a, const RegelT &b) { return a.datum < b.datum; }));
    EXPECT_EQ(termen.front().datum, datum(1, 1, 2026));
    std::map<QString, std::vector<TDateTime>> perObject;
    for (const RegelT &r : termen)
        perObject[r.wie].push_back(r.datum);
    EXPECT_EQ(perObject["Maand"].size(), 12U);
    EXPECT_EQ(perObject["Kwartaal"],
              (std::vector<TDateTime>{datum(15, 1, 2026), datum(15, 4, 2026), datum(15, 7, 2026),
                                      datum(15, 10, 2026)}));
    EXPECT_EQ(perObject["Jaar"], (std::vector<TDateTime>{datum(1, 3, 2026)}));

    // Every participant collects once, after the last step (31 December).
    for (const RegelT &r : regelsVan(log, "collect"))
        EXPECT_EQ(r.datum, datum(31, 12, 2026));
    EXPECT_EQ(regelsVan(log, "collect").size(), 3U);
    EXPECT_EQ(jaar->getJaar(), 2026);
    // 12 + 4 + 1 terms on 16 distinct dates, plus the step to the year end.
    EXPECT_EQ(run.getStappenLaatsteJaar(), 17);
    EXPECT_DOUBLE_EQ(jaar->getAmount(Categorie::Inkomen, ResultaatPersoonT::Client), 17.0);
}

TEST(CalculationArray, OpEenDatumEerstVoorbewerkingenDanObjectenDanNabewerkingen)
{
    LogboekT log;
    CalculationArrayT run;
    // Added in the reverse of their role order.
    run.addPostProcessor(
        maak<TermijnLoggerT>(log, "Na", datum(1, 6, 2026), TermijnSoortT::Eenmalig));
    run.addObject(
        maak<TermijnLoggerT>(log, "Object 1", datum(1, 6, 2026), TermijnSoortT::Eenmalig));
    run.addObject(
        maak<TermijnLoggerT>(log, "Object 2", datum(1, 6, 2026), TermijnSoortT::Eenmalig));
    run.addPreProcessor(
        maak<TermijnLoggerT>(log, "Voor", datum(1, 6, 2026), TermijnSoortT::Eenmalig));
    run.start(datum(1, 1, 2026));
    run.nextYear();

    std::vector<QString> volgorde;
    for (const RegelT &r : regelsVan(log, "term"))
        volgorde.push_back(r.wie);
    EXPECT_EQ(volgorde, (std::vector<QString>{"Voor", "Object 1", "Object 2", "Na"}));
    volgorde.clear();
    for (const RegelT &r : regelsVan(log, "collect"))
        volgorde.push_back(r.wie);
    EXPECT_EQ(volgorde, (std::vector<QString>{"Voor", "Object 1", "Object 2", "Na"}));
}

TEST(CalculationArray, GebeurtenisBereiktIedereenOpZijnDatumEnNietEerder)
{
    LogboekT log;
    CalculationArrayT run;
    auto *zender = run.addPreProcessor(
        maak<DatumLijstT>("Arbeidsongeschiktheid", std::vector<TDateTime>{datum(15, 5, 2026)},
                          [](DatumLijstT &z, TDateTime) {
                              z.stuur(CalcEvent::arbeidsongeschiktheid(1, 80.0, true));
                          }));
    auto *maand =
        run.addObject(maak<TermijnLoggerT>(log, "Maand", datum(1, 1, 2026), TermijnSoortT::Maand));
    // An object with a term on the event's own date hears of it first.
    auto *opDeDag =
        run.addObject(maak<TermijnLoggerT>(log, "15 mei", datum(15, 5, 2025), TermijnSoortT::Jaar));
    auto *kwartaal = run.addObject(
        maak<TermijnLoggerT>(log, "Kwartaal", datum(1, 1, 2026), TermijnSoortT::Kwartaal));
    auto *na = run.addPostProcessor(
        maak<TermijnLoggerT>(log, "Na", datum(1, 1, 2026), TermijnSoortT::Halfjaar));
    run.start(datum(1, 1, 2026));
    run.nextYear();

    EXPECT_EQ(zender->termen, 1);
    for (const TermijnLoggerT *o : {maand, opDeDag, kwartaal, na}) {
        ASSERT_EQ(o->events.size(), 1U) << o->getNaam().toStdString();
        const CalcEvent &e = o->events.front();
        EXPECT_EQ(e.soort, CalcEventSoortT::Arbeidsongeschiktheid);
        EXPECT_EQ(e.datum, datum(15, 5, 2026));
        EXPECT_EQ(e.persoon, 1);
        EXPECT_EQ(e.percentage, 80.0);
        EXPECT_TRUE(e.nietDuurzaam);
        EXPECT_EQ(e.afzender, zender);
    }
    // Nothing heard of it before 15 May; the object with a term that day
    // heard it before its term.
    const auto eersteEvent =
        std::find_if(log.begin(), log.end(), [](const RegelT &r) { return r.wat == "event"; });
    ASSERT_NE(eersteEvent, log.end());
    for (auto it = log.begin(); it != eersteEvent; ++it)
        EXPECT_LT(it->datum, datum(15, 5, 2026)) << it->wie.toStdString();
    for (const RegelT &r : regelsVan(log, "event"))
        EXPECT_EQ(r.datum, datum(15, 5, 2026));
    const auto eventOpDeDag = std::find_if(log.begin(), log.end(), [](const RegelT &r) {
        return r.wie == "15 mei" && r.wat == "event";
    });
    const auto termOpDeDag = std::find_if(log.begin(), log.end(), [](const RegelT &r) {
        return r.wie == "15 mei" && r.wat == "term" && r.datum == datum(15, 5, 2026);
    });
    ASSERT_NE(termOpDeDag, log.end());
    EXPECT_LT(eventOpDeDag, termOpDeDag);
}

TEST(CalculationArray, StartOpEenJanuariVerzameltDatJaarEerst)
{
    LogboekT log;
    CalculationArrayT run;
    run.addObject(maak<TermijnLoggerT>(log, "Maand", datum(1, 1, 2026), TermijnSoortT::Maand));
    EXPECT_THROW(run.nextYear(), ECalculationError);
    run.start(datum(1, 1, 2026));
    EXPECT_EQ(run.getDatum(), datum(31, 12, 2025));
    CalculationResultsT resultaten;
    resultaten.setStartYear(2026);
    for (int i = 0; i < 3; ++i)
        resultaten.append(run.nextYear());
    EXPECT_EQ(resultaten.getYears(0).getJaar(), 2026);
    EXPECT_EQ(resultaten.getYears(2).getJaar(), 2028);
    EXPECT_EQ(run.getDatum(), datum(31, 12, 2028));
    // The term on 1 January 2026 belongs to 2026.
    EXPECT_DOUBLE_EQ(resultaten.getYears(0).getAmount(Categorie::Inkomen, ResultaatPersoonT::Beide),
                     12.0);
}

TEST(CalculationArray, MaandobjectTwaalfTermijnenPerJaarEnDe360steInDecember2055)
{
    LogboekT log;
    CalculationArrayT run;
    run.addObject(maak<TermijnLoggerT>(log, "Lening", datum(1, 1, 2026), TermijnSoortT::Maand,
                                       AddMonths(360, datum(1, 1, 2026))));
    run.start(datum(1, 1, 2026));
    CalculationResultsT resultaten;
    for (int i = 0; i <= 30; ++i)
        resultaten.append(run.nextYear());

    ASSERT_EQ(resultaten.getYearCount(), 31);
    for (int i = 0; i < 30; ++i)
        EXPECT_DOUBLE_EQ(
            resultaten.getYears(i).getAmount(Categorie::Inkomen, ResultaatPersoonT::Client), 12.0)
            << i;
    EXPECT_DOUBLE_EQ(
        resultaten.getYears(30).getAmount(Categorie::Inkomen, ResultaatPersoonT::Client), 0.0);
    const std::vector<RegelT> termen = regelsVan(log, "term");
    ASSERT_EQ(termen.size(), 360U);
    EXPECT_EQ(termen.back().nummer, 360);
    EXPECT_EQ(termen.back().datum, datum(1, 12, 2055));
    EXPECT_EQ(termen[11].datum, datum(1, 12, 2026));
}

TEST(CalculationArray, MeerDan1001StappenInEenJaarBreekt)
{
    // n action dates a quarter of a day apart from 1 January, plus the step to
    // the year end: n + 1 steps.
    const auto runMet = [](int n) {
        std::vector<TDateTime> datums;
        for (int i = 0; i < n; ++i)
            datums.push_back(datum(1, 1, 2026) + 0.25 * i);
        auto run = std::make_unique<CalculationArrayT>();
        run->addObject(maak<DatumLijstT>("Druk", datums));
        run->start(datum(1, 1, 2026));
        return run;
    };
    const auto toegestaan = runMet(1000);
    EXPECT_NO_THROW(toegestaan->nextYear());
    EXPECT_EQ(toegestaan->getStappenLaatsteJaar(), 1001);

    const auto teVeel = runMet(1001);
    try {
        teVeel->nextYear();
        FAIL() << "1002 steps must raise";
    } catch (const ECalculationError &e) {
        EXPECT_EQ(e.message(),
                  "De berekening is afgebroken: het jaar 2026 vraagt meer dan 1001 rekenstappen.");
    }
}

TEST(CalculationArray, DatumsDieNietVerderGaanTellenNiet)
{
    // An object that keeps answering the run's own date (or no number) does
    // not hold the run.
    class Vast : public CalculationObjectT
    {
    public:
        TDateTime nextDate(TDateTime aNa) const override
        {
            return teller++ % 2 ? aNa : std::nan("");
        }
        mutable int teller = 0;
    };
    CalculationArrayT run;
    run.addObject(std::make_unique<Vast>());
    run.start(datum(1, 1, 2026));
    EXPECT_NO_THROW(run.nextYear());
    EXPECT_EQ(run.getStappenLaatsteJaar(), 1);
    EXPECT_THROW(run.start(std::nan("")), ECalculationError);
}

TEST(CalculationArray, TermijnenVoorDeStartTellenMee)
{
    LogboekT log;
    CalculationArrayT run;
    auto *lopend = run.addObject(
        maak<TermijnLoggerT>(log, "Sinds 2020", datum(1, 1, 2020), TermijnSoortT::Maand));
    auto *afgelopen = run.addObject(maak<TermijnLoggerT>(log, "2010-2015", datum(1, 1, 2010),
                                                         TermijnSoortT::Maand, datum(1, 1, 2015)));
    auto *later = run.addObject(
        maak<TermijnLoggerT>(log, "Vanaf 2030", datum(1, 1, 2030), TermijnSoortT::Kwartaal));
    run.start(datum(1, 1, 2026));
    EXPECT_EQ(lopend->getTermijnNummer(), 72);
    EXPECT_EQ(afgelopen->getTermijnNummer(), 60);
    EXPECT_EQ(later->getTermijnNummer(), 0);
    run.nextYear();
    EXPECT_EQ(lopend->getTermijnNummer(), 84);
    EXPECT_EQ(regelsVan(log, "term").front().nummer, 73);
    EXPECT_EQ(afgelopen->getTermijnNummer(), 60);

    // Added to a run under way, an object starts on the run's date.
    auto *laat = run.addObject(
        maak<TermijnLoggerT>(log, "Laat", datum(1, 1, 2026), TermijnSoortT::Halfjaar));
    EXPECT_EQ(laat->getTermijnNummer(), 2);
    run.nextYear();
    EXPECT_EQ(laat->getTermijnNummer(), 4);
    EXPECT_EQ(laat->getTermijnenDitJaar(), 0); // reset after collecting
}

TEST(TermijnCalculationObject, TermijnDatums)
{
    struct Geval
    {
        TermijnSoortT soort;
        TDateTime start;
        int nummer;
        TDateTime verwacht;
    };
    const TDateTime eind = datum(1, 1, 2030);
    const Geval gevallen[] = {
        {TermijnSoortT::Maand, datum(31, 1, 2026), 1, datum(31, 1, 2026)},
        {TermijnSoortT::Maand, datum(31, 1, 2026), 2, datum(28, 2, 2026)},
        {TermijnSoortT::Maand, datum(31, 1, 2026), 3, datum(31, 3, 2026)},
        {TermijnSoortT::Maand, datum(31, 1, 2026), 4, datum(30, 4, 2026)},
        {TermijnSoortT::VierWeken, datum(1, 1, 2026), 2, datum(29, 1, 2026)},
        {TermijnSoortT::VierWeken, datum(1, 1, 2026), 14, datum(31, 12, 2026)},
        {TermijnSoortT::Kwartaal, datum(30, 11, 2026), 2, datum(28, 2, 2027)},
        {TermijnSoortT::Halfjaar, datum(31, 8, 2026), 2, datum(28, 2, 2027)},
        {TermijnSoortT::Jaar, datum(29, 2, 2028), 2, datum(28, 2, 2029)},
        {TermijnSoortT::Jaar, datum(29, 2, 2028), 3, kGeenDatum}, // 2030 lies past the end
        {TermijnSoortT::Jaar, datum(1, 1, 2026), 4, datum(1, 1, 2029)},
        {TermijnSoortT::Jaar, datum(1, 1, 2026), 5, kGeenDatum}, // the end date is no term
        {TermijnSoortT::Eenmalig, datum(1, 5, 2026), 1, datum(1, 5, 2026)},
        {TermijnSoortT::Eenmalig, datum(1, 5, 2026), 2, kGeenDatum},
        {TermijnSoortT::Premievrij, datum(1, 5, 2026), 1, kGeenDatum},
        {TermijnSoortT::Maand, datum(1, 5, 2026), 0, kGeenDatum},
    };
    for (const Geval &g : gevallen) {
        const TermijnCalculationObjectT object("T", g.start, eind, g.soort);
        EXPECT_EQ(object.getTermijnDatum(g.nummer), g.verwacht) << int(g.soort) << " " << g.nummer;
        if (std::isfinite(g.verwacht)) {
            EXPECT_TRUE(object.isTermijnDatum(g.verwacht));
            EXPECT_FALSE(object.isTermijnDatum(g.verwacht + 1.0));
            EXPECT_EQ(object.nextDate(g.verwacht - 1.0), g.verwacht);
        }
    }
    EXPECT_EQ(TermijnCalculationObjectT::getTermijnenPerJaar(TermijnSoortT::Maand), 12);
    EXPECT_EQ(TermijnCalculationObjectT::getTermijnenPerJaar(TermijnSoortT::VierWeken), 13);
    EXPECT_EQ(TermijnCalculationObjectT::getTermijnenPerJaar(TermijnSoortT::Kwartaal), 4);
    EXPECT_EQ(TermijnCalculationObjectT::getTermijnenPerJaar(TermijnSoortT::Halfjaar), 2);
    EXPECT_EQ(TermijnCalculationObjectT::getTermijnenPerJaar(TermijnSoortT::Jaar), 1);
    EXPECT_EQ(TermijnCalculationObjectT::getTermijnenPerJaar(TermijnSoortT::Eenmalig), 0);
}

TEST(CalculationArray, IndexatieGaatNaarOnIndexatie)
{
    class Geindexeerd : public CalculationObjectT
    {
    public:
        void onIndexatie(double aPercentage) override { percentages.push_back(aPercentage); }
        std::vector<double> percentages;
    };
    CalculationArrayT run;
    auto *object = run.addObject(std::make_unique<Geindexeerd>());
    run.addPreProcessor(
        maak<DatumLijstT>("Inflatie", std::vector<TDateTime>{datum(1, 1, 2026), datum(1, 1, 2027)},
                          [](DatumLijstT &z, TDateTime) { z.stuur(CalcEvent::indexatie(2.5)); }));
    run.start(datum(1, 1, 2026));
    run.nextYear();
    run.nextYear();
    EXPECT_EQ(object->percentages, (std::vector<double>{2.5, 2.5}));
}

TEST(CalculationArray, GebeurtenissenDieElkaarBlijvenOproepenBreken)
{
    class Kaatser : public CalculationObjectT
    {
    public:
        void onEvent(const CalcEvent &anEvent) override { verstuurEvent(anEvent); }
    };
    CalculationArrayT run;
    run.addObject(std::make_unique<Kaatser>());
    run.addObject(std::make_unique<Kaatser>());
    run.addPreProcessor(
        maak<DatumLijstT>("Start", std::vector<TDateTime>{datum(1, 3, 2026)},
                          [](DatumLijstT &z, TDateTime) { z.stuur(CalcEvent::overlijden(0)); }));
    run.start(datum(1, 1, 2026));
    EXPECT_THROW(run.nextYear(), ECalculationError);

    // Outside a run an object cannot send.
    DatumLijstT los("Los", {});
    EXPECT_THROW(los.stuur(CalcEvent::overlijden(0)), ECalculationError);
}

} // namespace
