// The calamity income tables: which runs they ask for, the scenario years
// and the rows they write, with a source that answers from a formula.

#include "reports/charts/CalamiteitenInkomstenTabellen.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/NettoMaandinkomen.h"

#include <set>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TDateTime kCalVandaag = 46188; // 15-06-2026

QString calEuro(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

// The NBI a fake run gives: distinct per kind, person, percentages and year.
double calNbi(const CalamiteitVerzoekT &aVerzoek, int aJaar)
{
    return 1000.0 * aVerzoek.soort + 10.0 * (aJaar - 2026) + aVerzoek.aoPercentage + 0.5 * aVerzoek.benutteRestCapaciteit +
           (aVerzoek.persoon == 1 ? 7 : 0);
}

class CalamiteitenTabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        algemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
        algemeen().ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        algemeen().PartnerAanwezig.setValue(true);
        algemeen().PartnerGegevens.Voornaam.setValue(QStringLiteral("Piet"));
    }
    AnalyseAlgemeenDataT &algemeen() { return dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject(); }
    RisicoEnLifeCycleScenarioDataT &instellingen() { return dossier.RisicoEnLifeCycleScenario.getObject(); }
    void jaren(int anOverlijden, int aWerkloosheid, int anAO)
    {
        instellingen().InstScenarioOverlijden.getObject().ScenarioJaar.setValue(anOverlijden);
        instellingen().InstScenarioWerkloosheid.getObject().ScenarioJaar.setValue(aWerkloosheid);
        instellingen().InstScenarioArbeidsongeschiktheid.getObject().ScenarioJaar.setValue(anAO);
    }
    // Runs of 2026 to 2040 (the last rows missing from aLaatsteJaar on).
    CalamiteitBronT bron(int aLaatsteJaar = 2041)
    {
        return [this, aLaatsteJaar](const CalamiteitVerzoekT &aVerzoek) {
            verzoeken.push_back(aVerzoek);
            CalamiteitReeksT reeks;
            reeks.eersteJaar = 2026;
            for (int j = 2026; j < aLaatsteJaar; ++j)
                reeks.nbiPerJaar[j] = calNbi(aVerzoek, j);
            return reeks;
        };
    }

    ScopedClockOverrideT klok{kCalVandaag};
    NewDossierDataT dossier;
    std::vector<CalamiteitVerzoekT> verzoeken;
};

} // namespace

TEST_F(CalamiteitenTabel, RowsYearsAndValuesOfTheSixCalamities)
{
    jaren(2030, 2029, 2032);
    auto &eigen = *instellingen().InstScenarioArbeidsongeschiktheid.getObject().client.getScenarioInstellingenPersoon();
    eigen.AOPercentage.setValue(40);
    eigen.BenutteRestCapaciteit.setValue(20);
    const CalamiteitenWaardenT waarden = VerzamelCalamiteitenWaarden(dossier, false, true, bron());
    const auto tabel = CreateInkomenCalamiteitenTabel(waarden);
    ASSERT_EQ(tabel->getRowCount(), 9);
    ASSERT_EQ(tabel->getColumnCount(), 5);
    // Under the rows, the NBI without a calamity in each other year of a
    // row: the figure the death in 2030 and the disability in 2032 fall from.
    EXPECT_EQ(tabel->getCellTexts(0, 7), "Gezamenlijk netto besteedbaar inkomen zonder calamiteit in 2030: " +
                                             calEuro(8000.0 + 10.0 * (2030 - 2026)) + " per maand");
    EXPECT_EQ(tabel->getCellTexts(0, 8), "Gezamenlijk netto besteedbaar inkomen zonder calamiteit in 2032: " +
                                             calEuro(8000.0 + 10.0 * (2032 - 2026)) + " per maand");
    // The heading states the normal run's NBI in the earliest calamity's
    // year (unemployment in 2029) and, the rows lying in other years too,
    // names that year.
    EXPECT_EQ(waarden.lijnJaar, 2029);
    EXPECT_EQ(tabel->getCellTexts(0, 0),
              waarden.naam + ", gezamenlijk netto besteedbaar inkomen " + calEuro(8000.0 + 10.0 * (2029 - 2026)) +
                  " per maand in 2029");
    EXPECT_TRUE(waarden.naam.contains("Anna"));
    EXPECT_EQ(tabel->getCellTexts(4, 0), "NBI 5 jaar na calamiteit");
    struct VerwachtT
    {
        QString tekst;
        int soort, ao, rvc, jaar;
    };
    const std::vector<VerwachtT> verwacht{
        {"Overlijden", 0, 0, 0, 2030},
        {"Werkloosheid", 5, 0, 0, 2029},
        {"50% Arbeidsongeschiktheid", 3, 50, 0, 2032},
        {"50% Arbeidsongeschiktheid + 50% benutte restverdiencapaciteit", 2, 50, 50, 2032},
        {"Arbeidsongeschiktheid (volledig)", 1, 100, 0, 2032},
        {"40% Arbeidsongeschiktheid + 20% benutte restverdiencapaciteit", 4, 40, 20, 2032}};
    ASSERT_EQ(verzoeken.size(), 7u);
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        const VerwachtT &v = verwacht[i];
        const CalamiteitVerzoekT &vz = verzoeken[i + 1];
        EXPECT_EQ(vz.soort, v.soort);
        EXPECT_EQ(vz.aoPercentage, v.ao);
        EXPECT_EQ(vz.benutteRestCapaciteit, v.rvc);
        EXPECT_FALSE(vz.metAdvies);
        const int r = int(i) + 1;
        EXPECT_EQ(tabel->getCellTexts(0, r), v.tekst);
        EXPECT_EQ(tabel->getCellTexts(1, r), QString::number(v.jaar));
        EXPECT_EQ(tabel->getCellTexts(2, r), calEuro(calNbi(vz, v.jaar)));
        EXPECT_EQ(tabel->getCellTexts(3, r), calEuro(calNbi(vz, v.jaar + 2)));
        EXPECT_EQ(tabel->getCellTexts(4, r), calEuro(calNbi(vz, v.jaar + 5)));
    }
    EXPECT_EQ(tabel->getCellAlignments(1, 1), catLeftJustify);
    EXPECT_EQ(tabel->getCellAlignments(2, 1), catRightJustify);
}

TEST_F(CalamiteitenTabel, AYearInThePastOrZeroCountsAsNextYear)
{
    jaren(2020, 0, 2026);
    const auto tabel = CreateInkomenCalamiteitenTabel(VerzamelCalamiteitenWaarden(dossier, false, true, bron()));
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(tabel->getCellTexts(1, r), "2027") << r;
        EXPECT_EQ(tabel->getCellTexts(2, r), calEuro(calNbi(verzoeken[std::size_t(r)], 2027))) << r;
    }
}

TEST_F(CalamiteitenTabel, ThePartnerAfterAdviceAndYearsWithoutARowShowADash)
{
    jaren(2034, 2031, 2037);
    auto &eigen = *instellingen().InstScenarioArbeidsongeschiktheid.getObject().partner.getScenarioInstellingenPersoon();
    eigen.AOPercentage.setValue(80);
    const CalamiteitenWaardenT waarden = VerzamelCalamiteitenWaarden(dossier, true, false, bron(2040));
    const auto tabel = CreateInkomenCalamiteitenTabel(waarden);
    EXPECT_TRUE(waarden.naam.contains("Piet"));
    for (const CalamiteitVerzoekT &vz : verzoeken) {
        EXPECT_EQ(vz.persoon, 1);
        EXPECT_TRUE(vz.metAdvies);
    }
    EXPECT_EQ(tabel->getCellTexts(0, 6), "80% Arbeidsongeschiktheid + 0% benutte restverdiencapaciteit");
    // Death in 2034: 2039 is the last row; disability in 2037: only 2037 and 2039.
    EXPECT_EQ(tabel->getCellTexts(4, 1), calEuro(calNbi(verzoeken[1], 2039)));
    EXPECT_EQ(tabel->getCellTexts(3, 5), calEuro(calNbi(verzoeken[5], 2039)));
    EXPECT_EQ(tabel->getCellTexts(4, 5), "-");
    EXPECT_EQ(tabel->getCellTexts(2, 2), calEuro(calNbi(verzoeken[2], 2031)));
}

// The heading is the normal run's NBI, the base the rows fall from, and
// not the employment income net of the tax table's tax that the death
// tables start from (€ 58.320 a year: € 4.500 a month with 8 % holiday pay):
// that figure is before housing costs.
TEST_F(CalamiteitenTabel, TheJointMonthlyIncomeIsTheNormalRunsNbiNotTheNetIncome)
{
    algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
    algemeen().PartnerAanwezig.setValue(false);
    AnalyseInkomenDataT &ink = dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
    loon.Inkomen.setValue(4500.0);
    loon.InkomenTermijn.setValue(1);
    loon.Vakantiegeld.setValue(8.0);
    ink.SpecInkomenClient.InkomenLoon.setValue(true);

    const double netto = NettoMaandinkomen(dossier.HuidigeSituatie, true);
    EXPECT_GT(netto, 2500.0);
    EXPECT_LT(netto, 58320.0 / 12);

    const CalamiteitenWaardenT waarden = VerzamelCalamiteitenWaarden(dossier, false, true, bron());
    ASSERT_TRUE(waarden.maandinkomen.has_value());
    const auto tabel = CreateInkomenCalamiteitenTabel(waarden);
    // A client alone: her income, no joint one.
    const QString jaar = QStringLiteral(" per maand in %1").arg(waarden.lijnJaar);
    EXPECT_EQ(tabel->getCellTexts(0, 0),
              waarden.naam + ", netto besteedbaar inkomen " + calEuro(*waarden.maandinkomen) + jaar);
    EXPECT_NE(tabel->getCellTexts(0, 0), waarden.naam + ", netto besteedbaar inkomen " + calEuro(netto) + jaar);
}

// A row above the household's NBI without a calamity says why: the
// scenario's lower expenses, or a payout of the advised provisions when the
// same calamity without them stays under the line. Nothing else explains
// it: such a row keeps an empty reason, the fault a test of real runs finds.
TEST_F(CalamiteitenTabel, ARowAboveTheLineSaysWhyOrStaysUnexplained)
{
    jaren(2030, 2029, 2032);
    auto &ao = instellingen().InstScenarioArbeidsongeschiktheid.getObject();
    // Full disability after the advice rises 500 above the normal run;
    // without the advice's provisions (kind 10) it falls 500 under it.
    const auto bron = [](const CalamiteitVerzoekT &aVerzoek) {
        CalamiteitReeksT reeks;
        reeks.eersteJaar = 2026;
        for (int j = 2026; j < 2041; ++j)
            reeks.nbiPerJaar[j] = aVerzoek.soort == 8 ? 3000.0
                                  : aVerzoek.soort == 1 ? 3500.0
                                  : aVerzoek.soort == 10 ? 2500.0
                                                          : 2000.0;
        return reeks;
    };
    const struct
    {
        bool naAdvies;
        int uitgaven; // the scenario's share of the expenses; -1 not entered
        QString toelichting;
    } gevallen[] = {
        {true, -1, CalamiteitToelichtingUitkering()},
        {true, 80, CalamiteitToelichtingUitgaven(80)},
        {false, 90, CalamiteitToelichtingUitgaven(90)},
        {false, -1, QString()}, // no advice, no lower expenses: unexplained
    };
    for (const auto &g : gevallen) {
        if (g.uitgaven < 0)
            ao.client.getObject().PercentageUitgaveTabel.setNull();
        else
            ao.client.getObject().PercentageUitgaveTabel.setValue(g.uitgaven);
        const CalamiteitenWaardenT w = VerzamelCalamiteitenWaarden(dossier, false, !g.naAdvies, bron);
        const CalamiteitRegelT &volledig = w.regels.at(4);
        EXPECT_TRUE(volledig.bovenLijn());
        EXPECT_EQ(volledig.toelichting, g.toelichting) << g.naAdvies << " " << g.uitgaven;
        for (std::size_t r = 0; r < w.regels.size(); ++r)
            if (r != 4) {
                EXPECT_FALSE(w.regels[r].bovenLijn()) << r;
                EXPECT_TRUE(w.regels[r].toelichting.isEmpty()) << r;
            }
        const auto tabel = CreateInkomenCalamiteitenTabel(w);
        std::set<int> andereJaren;
        for (const CalamiteitRegelT &r : w.regels)
            if (r.jaar != w.lijnJaar)
                andereJaren.insert(r.jaar);
        ASSERT_EQ(tabel->getRowCount(), (g.toelichting.isEmpty() ? 7 : 8) + int(andereJaren.size()));
        if (!g.toelichting.isEmpty()) {
            EXPECT_EQ(tabel->getCellTexts(0, 7),
                      "Toelichting bij \"Arbeidsongeschiktheid (volledig)\": " + g.toelichting);
        }
    }
}

// The heading is the household's NBI without a calamity in the calamity's
// own year. A normal run that falls from the first year to the next (a
// loan that starts in March costs ten months in its first year and twelve
// after) put the heading at the second year's NBI: a disability in the
// first year then stood above it with nothing to explain it, though the
// same year without the calamity was higher still.
TEST_F(CalamiteitenTabel, TheHeadingIsTheNormalNbiInTheCalamitysYear)
{
    jaren(0, 0, 0); // all next year: 2027
    const auto bron = [](const CalamiteitVerzoekT &aVerzoek) {
        CalamiteitReeksT reeks;
        reeks.eersteJaar = 2026;
        for (int j = 2026; j < 2041; ++j)
            reeks.nbiPerJaar[j] = aVerzoek.soort == 8 ? (j <= 2027 ? 2410.0 : 2234.0) : (j <= 2027 ? 2398.0 : 2000.0);
        return reeks;
    };
    for (const bool naAdvies : {false, true}) {
        const CalamiteitenWaardenT w = VerzamelCalamiteitenWaarden(dossier, false, !naAdvies, bron);
        EXPECT_EQ(w.lijnJaar, 2027);
        ASSERT_TRUE(w.maandinkomen.has_value());
        EXPECT_DOUBLE_EQ(*w.maandinkomen, 2410.0) << naAdvies;
        for (std::size_t r = 0; r < w.regels.size(); ++r) {
            const CalamiteitRegelT &regel = w.regels[r];
            ASSERT_TRUE(regel.nbi[0].has_value());
            EXPECT_LE(*regel.nbi[0], *w.maandinkomen) << regel.omschrijving.toStdString();
            EXPECT_FALSE(regel.bovenLijn()) << r;
            // The chart's line at each calamity is the heading's figure.
            EXPECT_EQ(w.lijn(r), w.maandinkomen) << r;
        }
        // One year for every row: the heading still names it, as the
        // current situation's NBI table names its own.
        EXPECT_EQ(CreateInkomenCalamiteitenTabel(w)->getCellTexts(0, 0),
                  w.naam + ", gezamenlijk netto besteedbaar inkomen " + calEuro(2410.0) +
                      QStringLiteral(" per maand in %1").arg(w.lijnJaar));
    }
}

// An own choice never made is the scenario tab's: 80 % disabled, as its
// list shows until another is chosen. Read as 0 %, the row lost the whole
// salary and fell below the 50 % disability.
TEST_F(CalamiteitenTabel, AnOwnChoiceNeverMadeIsTheTabsEightyPercent)
{
    jaren(2030, 2029, 2032);
    for (const bool partner : {false, true}) {
        verzoeken.clear();
        const auto tabel =
            CreateInkomenCalamiteitenTabel(VerzamelCalamiteitenWaarden(dossier, partner, false, bron()));
        ASSERT_EQ(verzoeken.size(), 7u);
        EXPECT_EQ(verzoeken[6].soort, 4);
        EXPECT_EQ(verzoeken[6].aoPercentage, 80) << partner;
        EXPECT_EQ(verzoeken[6].benutteRestCapaciteit, 0);
        EXPECT_EQ(tabel->getCellTexts(0, 6), "80% Arbeidsongeschiktheid + 0% benutte restverdiencapaciteit");
    }
    // A 0 the tab never offers counts the same; a chosen 35 stays.
    auto &eigen = *instellingen().InstScenarioArbeidsongeschiktheid.getObject().client.getScenarioInstellingenPersoon();
    eigen.AOPercentage.setValue(0);
    EXPECT_EQ(eigen.eigenAOPercentage(), 80);
    eigen.AOPercentage.setValue(35);
    verzoeken.clear();
    VerzamelCalamiteitenWaarden(dossier, false, false, bron());
    EXPECT_EQ(verzoeken.at(6).aoPercentage, 35);
}

// The advice report's death table reads the same runs as the calamity rows:
// the death in the death scenario's year (a year not after this one counts
// as next year), the normal run's NBI then and the survivor's, the person
// who dies the scenario's person; a client alone leaves no household.
TEST_F(CalamiteitenTabel, TheDeathTableReadsTheCalamityRowsRuns)
{
    struct GevalT
    {
        const char *naam;
        int scenarioJaar;
        bool partner;
        bool huidig;
        bool alleen;
        int jaar;
    };
    const GevalT gevallen[] = {
        {"de cliënt in 2030, huidige situatie", 2030, false, true, false, 2030},
        {"de partner in 2032, na advies", 2032, true, false, false, 2032},
        {"een jaar dat voorbij is", 2020, false, true, false, 2027},
        {"een cliënt alleen", 2030, false, true, true, 2030},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        verzoeken.clear();
        algemeen().PartnerAanwezig.setValue(!g.alleen);
        jaren(g.scenarioJaar, 2028, 2029);
        const OverlijdenNBIWaardenT w = VerzamelOverlijdenNBI(dossier, g.partner, g.huidig, bron());
        EXPECT_EQ(w.jaar, g.jaar);
        const int persoon = g.partner ? 1 : 0;
        ASSERT_TRUE(w.zonder && w.na);
        EXPECT_EQ(*w.zonder, calNbi({ScenarioSoort::Geen, persoon, 0, 0, !g.huidig}, g.jaar));
        EXPECT_EQ(*w.na, g.alleen ? 0.0 : calNbi({ScenarioSoort::Overlijden, persoon, 0, 0, !g.huidig}, g.jaar));
        ASSERT_EQ(verzoeken.size(), 2u);
        for (const CalamiteitVerzoekT &v : verzoeken) {
            EXPECT_EQ(v.persoon, persoon);
            EXPECT_EQ(v.metAdvies, !g.huidig);
        }
        // The calamity table's death row gives the same figures.
        const CalamiteitenWaardenT rijen = VerzamelCalamiteitenWaarden(dossier, g.partner, g.huidig, bron());
        ASSERT_FALSE(rijen.regels.empty());
        EXPECT_EQ(rijen.regels[0].jaar, w.jaar);
        EXPECT_EQ(rijen.regels[0].nbi[0], w.na);
        EXPECT_EQ(rijen.regels[0].zonderCalamiteit[0], w.zonder);
    }
}
