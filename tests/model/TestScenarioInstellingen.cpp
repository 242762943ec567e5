// Scenario settings: the desired income per calendar year, the settings by
// scenario code and the typed access of the settings and annuity fields.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelScenarioInstellingen.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// Any day of 2026 will do: entry 0 of the desired income is 2026.
TDateTime dagIn2026()
{
    return MakeDate(15, 6, 2026);
}

ScenarioInkomensVormingPeriodeDataT &voegPeriodeToe(ScenarioInstellingenDataT &anInstellingen, bool isAan, int aBegin,
                                                    int anEind, double aBedrag)
{
    auto &periode = anInstellingen.Inkomensvorming.Periodes.addNew();
    periode.Aan.setValue(isAan);
    periode.BeginJaar.setValue(aBegin);
    periode.EindJaar.setValue(anEind);
    periode.GewenstOnderInkomen.setValue(aBedrag);
    return periode;
}

class GewenstInkomen : public ::testing::Test
{
protected:
    GewenstInkomen()
    {
        fInstellingen.client.getObject().GewenstNettoinkomen.setValue(30000.5);  // rounds to even: 30000
        fInstellingen.partner.getObject().GewenstNettoinkomen.setValue(24001.5); // rounds to even: 24002
    }

    GewenstInkomenPerJaarT bereken(bool isPartner = false)
    {
        GewenstInkomenPerJaarT result;
        result.fill(-1);
        fInstellingen.getGewenstInkomenPerJaar(isPartner, result);
        return result;
    }

    ScopedClockOverrideT fKlok{dagIn2026()};
    ScenarioInstellingenDataT fInstellingen;
};

} // namespace

TEST_F(GewenstInkomen, WithoutQualifyingPeriodEveryYearHasThePersonsDesiredNetIncome)
{
    for (int geval = 0; geval < 4; ++geval) {
        ScenarioInstellingenDataT &s = fInstellingen;
        s.Inkomensvorming.Periodes.clear();
        if (geval == 1)
            voegPeriodeToe(s, false, 2027, 2030, 50000); // switched off
        if (geval == 2)
            voegPeriodeToe(s, true, 0, 2030, 50000); // no begin year
        if (geval == 3)
            voegPeriodeToe(s, true, 2030, 2027, 50000); // ends before it begins
        const GewenstInkomenPerJaarT client = bereken(false);
        const GewenstInkomenPerJaarT partner = bereken(true);
        for (std::size_t i = 0; i < client.size(); ++i) {
            ASSERT_EQ(client[i], 30000) << "case " << geval << " entry " << i;
            ASSERT_EQ(partner[i], 24002) << "case " << geval << " entry " << i;
        }
    }
}

TEST_F(GewenstInkomen, APeriodFillsOnlyItsYearsAndTheFallbackDoesNotApply)
{
    voegPeriodeToe(fInstellingen, true, 2027, 2030, 42000.5); // halves to even: 42000
    for (bool partner : {false, true}) {
        const GewenstInkomenPerJaarT result = bereken(partner);
        for (std::size_t i = 0; i < result.size(); ++i)
            EXPECT_EQ(result[i], (i >= 1 && i <= 4) ? 42000 : 0) << "entry " << i;
    }
}

TEST_F(GewenstInkomen, ALaterPeriodOverwritesAnEarlierOneForTheSameYears)
{
    voegPeriodeToe(fInstellingen, true, 2026, 2030, 40000);
    voegPeriodeToe(fInstellingen, true, 2029, 2032, 35000);
    const GewenstInkomenPerJaarT result = bereken();
    EXPECT_EQ(result[0], 40000);
    EXPECT_EQ(result[2], 40000);
    EXPECT_EQ(result[3], 35000);
    EXPECT_EQ(result[6], 35000);
    EXPECT_EQ(result[7], 0);
}

TEST_F(GewenstInkomen, YearsOutsideTheHundredEntriesAreSkippedWithoutWritingOutsideTheList)
{
    // Starts before this year, ends after the last entry (2125): the overlap
    // is filled, nothing else.
    voegPeriodeToe(fInstellingen, true, 1990, 2200, 1000);
    GewenstInkomenPerJaarT result = bereken();
    for (int value : result)
        ASSERT_EQ(value, 1000);

    // Entirely outside: it still qualifies, so there is no fallback either.
    fInstellingen.Inkomensvorming.Periodes.clear();
    voegPeriodeToe(fInstellingen, true, 2126, 2130, 1000);
    voegPeriodeToe(fInstellingen, true, -2147483647, -5, 1000);
    voegPeriodeToe(fInstellingen, true, 2147483000, 2147483647, 1000);
    result = bereken();
    for (int value : result)
        ASSERT_EQ(value, 0);

    // The last entry itself is written.
    voegPeriodeToe(fInstellingen, true, 2125, 2125, 7);
    EXPECT_EQ(bereken()[99], 7);
}

// The list has the years asked: a period beyond the hundredth year is
// kept when the list reaches it, and the fallback fills every entry.
TEST_F(GewenstInkomen, TheListHasTheYearsAsked)
{
    std::vector<int> lijst{1, 2, 3};
    fInstellingen.getNbiList(true, lijst, 150);
    ASSERT_EQ(lijst.size(), 150u);
    for (int value : lijst)
        ASSERT_EQ(value, 24002);

    voegPeriodeToe(fInstellingen, true, 2120, 2140, 1500);
    fInstellingen.getNbiList(false, lijst, 120);
    ASSERT_EQ(lijst.size(), 120u);
    for (std::size_t i = 0; i < lijst.size(); ++i)
        ASSERT_EQ(lijst[i], i >= 94 && i <= 114 ? 1500 : 0) << "entry " << i;

    fInstellingen.getNbiList(false, lijst);
    EXPECT_EQ(lijst.size(), 100u);
    EXPECT_EQ(lijst[99], 1500);
    for (int aantal : {0, -5}) {
        fInstellingen.getNbiList(false, lijst, aantal);
        EXPECT_TRUE(lijst.empty()) << aantal;
    }
}

TEST(ScenarioInstellingen, ScenarioCodesChooseTheirSettings)
{
    RisicoEnLifeCycleScenarioDataT scenario;
    const struct
    {
        quint8 code;
        ScenarioInstellingenFieldT *field;
    } cases[] = {
        {0, &scenario.InstScenarioOverlijden},   {1, &scenario.InstScenarioArbeidsongeschiktheid},
        {5, &scenario.InstScenarioWerkloosheid}, {6, &scenario.InstScenarioEerderStoppen},
        {7, &scenario.InstScenarioLangLeven},    {2, &scenario.InstGeenScenario},
        {3, &scenario.InstGeenScenario},         {4, &scenario.InstGeenScenario},
        {8, &scenario.InstGeenScenario},         {255, &scenario.InstGeenScenario},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(&scenario.getInstScenario(c.code), c.field) << int(c.code);
        const RisicoEnLifeCycleScenarioDataT &constScenario = scenario;
        EXPECT_EQ(&constScenario.getInstScenario(c.code), c.field) << int(c.code);
    }
    // The six settings are distinct objects.
    EXPECT_NE(scenario.getInstScenario(0).getScenarioInstellingen(),
              scenario.getInstScenario(1).getScenarioInstellingen());
}

TEST(ScenarioInstellingen, SettingsFieldsGiveTheirObjectsAndScenarioJaarIsTheFieldItself)
{
    ScenarioInstellingenDataT instellingen;
    ASSERT_NE(instellingen.client.getScenarioInstellingenPersoon(), nullptr);
    EXPECT_EQ(instellingen.client.getScenarioInstellingenPersoon(), &instellingen.client.getObject());
    EXPECT_NE(instellingen.client.getScenarioInstellingenPersoon(), instellingen.partner.getScenarioInstellingenPersoon());
    instellingen.getScenarioJaar().setValue(2031);
    EXPECT_EQ(instellingen.ScenarioJaar.getValue(), 2031);
    EXPECT_EQ(&instellingen.getScenarioJaar(), &instellingen.ScenarioJaar);
}

TEST(ScenarioInstellingen, AnnuityLinkReadsTheAnnuityClearsWithItAndRefusesAnotherClass)
{
    ScenarioInstellingenLijfrenteDataArrayFieldT lijst(QStringLiteral("Lijfrentes"));
    EXPECT_EQ(lijst.getCount(), 0);
    ScenarioInstellingenLijfrenteDataT &item = lijst.addNew();
    EXPECT_EQ(lijst.getCount(), 1);
    EXPECT_EQ(&lijst.getLijfrentes(0), &item);
    EXPECT_EQ(item.LinkedObject.getLijfrente(), nullptr);
    {
        LijfrenteDataT lijfrente;
        item.LinkedObject.setLijfrente(&lijfrente);
        EXPECT_EQ(item.LinkedObject.getLijfrente(), &lijfrente);
    }
    EXPECT_EQ(item.LinkedObject.getLijfrente(), nullptr); // the annuity is gone

    ScenarioZAODataT anderObject;
    item.LinkedObject.setLinkedObject(&anderObject);
    EXPECT_THROW(item.LinkedObject.getLijfrente(), EInvalidCastError);
    item.LinkedObject.setLijfrente(nullptr);
}

TEST(ScenarioInstellingen, GapScenarioObjectsHoldTheirPolicies)
{
    ScenarioOverlijdenDataT overlijden;
    ScenarioZAODataT zao;
    EXPECT_NE(&overlijden.specGaten.ORVConstructieLening1.getObject(),
              &overlijden.specGaten.ORVConstructieLening2.getObject());
    EXPECT_NE(&zao.specGaten.AOVConstructieLos1.getObject(), &zao.specGaten.AOVConstructieLos2.getObject());
    EXPECT_NE(overlijden.getFieldForPath(QStringLiteral("specGaten.ORVConstructieLening2")), nullptr);
    EXPECT_NE(zao.getFieldForPath(QStringLiteral("specGaten.AOVConstructieLos1")), nullptr);
}
