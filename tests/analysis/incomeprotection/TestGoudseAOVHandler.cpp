// De Goudse's housing income-protection insurance: its shipped tables, the
// yearly and periodic premium with its checks, and the single premium.

#include "tests/analysis/incomeprotection/AOVTestSupport.h"

#include "analysis/incomeprotection/GoudseAOVHandler.h"

#include <cmath>
#include <functional>
#include <map>

using namespace aov_test;

namespace {

// Born on 1 January, so of that age on today's date (15 March 2026).
TDateTime goudseGeboren(int aLeeftijd)
{
    return datum(1, 1, 2026 - aLeeftijd);
}

class GoudseAOVTest : public AOVTest
{
protected:
    GoudseAOVTest()
    {
        h.Beroep = QStringLiteral("Accountant"); // class 1, group 0
        h.VerzekerdBedragAO = 12000.0;
        h.Looptijd = 60;
        h.Variatie = 0;
        h.ContractduurIndex = 4;
        h.SetGeboortedatum(goudseGeboren(30));
    }

    QString premie(double &aPremie, bool aAfronden = false)
    {
        QString fout = QStringLiteral("ongewijzigd");
        h.BerekenPremieGoudse(aPremie, aAfronden, fout);
        return fout;
    }

    GoudseAOVHandlerT h;
};

TEST_F(GoudseAOVTest, TheShippedTablesHoldTheKnownRowsAndCounts)
{
    const GoudseAOVTabellenT &t = GoudseAOVTabellenT::programma();
    ASSERT_TRUE(t.fouten().isEmpty()) << t.fouten().toStdString();
    ASSERT_EQ(t.beroepen().size(), 891u);
    std::map<QString, int> klassen, groepen;
    for (const GoudseAOVTabellenT::BeroepT &b : t.beroepen()) {
        ++klassen[b.klasse];
        ++groepen[b.groep];
    }
    EXPECT_EQ(klassen, (std::map<QString, int>{{"", 3}, {"0", 4}, {"1", 174}, {"2", 175}, {"3", 146},
                                               {"4", 286}, {"5", 103}}));
    EXPECT_EQ(groepen, (std::map<QString, int>{{"0", 636}, {"1", 2}, {"2", 12}, {"3", 208}, {"6", 8},
                                               {"7", 23}, {"8", 2}}));
    struct RijT
    {
        const char *naam, *groep, *klasse;
    };
    for (const RijT &r : {RijT{"Aannemer commercieel", "0", "2"}, RijT{"Aannemer grondwerken", "3", "5"},
                          RijT{"Aannemer meewerkend", "3", "4"}, RijT{"Accountant", "0", "1"},
                          RijT{"Duiker", "8", "0"}, RijT{"Edelsmid", "2", "2"},
                          RijT{"Helikoptervlieger", "2", "5"}, RijT{"Radio tv antenneplaatser", "1", "5"},
                          RijT{"Zinkwerker", "3", "4"}, RijT{"Handelaar auto&apos;s", "0", ""}}) {
        const int i = t.beroepIndex(QString::fromUtf8(r.naam));
        ASSERT_GE(i, 0) << r.naam;
        EXPECT_EQ(t.beroepen()[std::size_t(i)].groep, QString::fromUtf8(r.groep)) << r.naam;
        EXPECT_EQ(t.beroepen()[std::size_t(i)].klasse, QString::fromUtf8(r.klasse)) << r.naam;
    }
    EXPECT_EQ(t.beroepen().back().naam, QStringLiteral("Zwemleraar"));
    EXPECT_EQ(t.hoogsteEindleeftijd(QStringLiteral("Edelsmid")), 55);
    EXPECT_EQ(t.hoogsteEindleeftijd(QStringLiteral("Zinkwerker")), 60);
    EXPECT_EQ(t.hoogsteEindleeftijd(QStringLiteral("Overig")), 99);

    EXPECT_DOUBLE_EQ(*t.tarief(20, 0), 36.1219);
    EXPECT_DOUBLE_EQ(*t.tarief(30, 6), 134.8695);
    EXPECT_DOUBLE_EQ(*t.tarief(38, 0), 5.9276);
    EXPECT_DOUBLE_EQ(*t.tarief(39, 0), 0.0);
    EXPECT_DOUBLE_EQ(*t.tarief(49, 3), 36.3853);
    EXPECT_DOUBLE_EQ(*t.tarief(63, 6), 18.0543);
    EXPECT_FALSE(t.tarief(19, 0));
    EXPECT_DOUBLE_EQ(*t.levenden(0), 10000000.0);
    EXPECT_DOUBLE_EQ(*t.levenden(45), 9664531.0);
    EXPECT_DOUBLE_EQ(*t.levenden(70), 7154807.0);
}

TEST_F(GoudseAOVTest, TheOfferPricesEveryEndAgeItOffers)
{
    EXPECT_EQ(h.GetProductNaam(), QStringLiteral("Goudse Hypotheek AOV"));
    EXPECT_EQ(*h.EindLeeftijden, (QStringList{"40", "45", "55", "60", "62", "65"}));
    EXPECT_EQ(h.Beroepen.size(), 891);
    EXPECT_EQ(h.ContractduurOpties, 0b10101u);
    EXPECT_EQ(h.GetKeuzePositie(3), 1);
    EXPECT_EQ(h.GetKeuzePositie(5), 2);
    EXPECT_EQ(h.GetKeuzePositie(1), 0);
    EXPECT_EQ(h.GetBeroepIndex(QStringLiteral("Zwemleraar")), 890);
    EXPECT_EQ(h.GetBeroepIndex(QStringLiteral("zwemleraar")), -1) << "case counts";
    h.BeroepUitInkomen = QStringLiteral("Accountant");
    EXPECT_EQ(h.GetBeroepIndex(QString()), h.GetBeroepIndex(QStringLiteral("Accountant")));

    h.SetGeboortedatum(goudseGeboren(35));
    for (const QString &eind : *h.EindLeeftijden) {
        h.Looptijd = eind.toInt();
        double p = 0.0;
        EXPECT_EQ(premie(p), QString()) << eind.toStdString();
        EXPECT_GT(p, 68.0) << eind.toStdString();
    }
}

// Accountant (class 1), 30, end age 60, 1,000 a month from 55 %: from the
// tariff's 110.4127 the yearly premium 483.7982627 + 68 policy costs.
TEST_F(GoudseAOVTest, YearlyAndMonthlyPremium)
{
    double p = 0.0;
    EXPECT_EQ(premie(p), QString());
    EXPECT_NEAR(p, 551.7982627, 1e-6);
    // Monthly: x 1.06 / 12 = 48.742..., to one decimal 48.7; a 1-year
    // contract 10 % more, 3 years 5 %.
    h.PeriodiekeBetaling = true;
    h.PremieTermijn = 1;
    EXPECT_EQ(premie(p, true), QString());
    EXPECT_NEAR(p, 48.7, 1e-9);
    h.ContractduurIndex = 0;
    EXPECT_EQ(premie(p, true), QString());
    EXPECT_NEAR(p, 53.57, 1e-9);
    h.ContractduurIndex = 2;
    EXPECT_EQ(premie(p, true), QString());
    EXPECT_NEAR(p, 51.135, 1e-9);
    // From 80 %: 0.6 / 0.75 of the tariff from 55 %.
    h.ContractduurIndex = 4;
    h.PeriodiekeBetaling = false;
    h.Variatie = 1;
    EXPECT_EQ(premie(p), QString());
    EXPECT_NEAR(p, 483.7982627 * 0.6 / 0.75 + 68.0, 1e-6);
}

struct GoudseFoutGevalT
{
    const char *naam;
    std::function<void(GoudseAOVHandlerT &)> zet;
    QString fout;
};

class GoudseFoutTest : public GoudseAOVTest, public ::testing::WithParamInterface<GoudseFoutGevalT>
{
};

TEST_P(GoudseFoutTest, RefusedWithItsText)
{
    GetParam().zet(h);
    double p = -1.0;
    EXPECT_EQ(premie(p, true), GetParam().fout);
    EXPECT_EQ(p, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Fouten, GoudseFoutTest,
    ::testing::Values(
        GoudseFoutGevalT{"EindleeftijdZesenzestig", [](GoudseAOVHandlerT &a) { a.Looptijd = 66; },
                         QStringLiteral("Geen geldig eindleeftijd geselecteerd")},
        GoudseFoutGevalT{"EdelsmidTot60",
                         [](GoudseAOVHandlerT &a) { a.Beroep = QStringLiteral("Edelsmid"); },
                         QStringLiteral("Maximaal toegestane eindleeftijd bij dit beroep is 55 jaar.")},
        GoudseFoutGevalT{"Achttien", [](GoudseAOVHandlerT &a) { a.SetGeboortedatum(goudseGeboren(18)); },
                         QStringLiteral("Hypotheek-AOV: Leeftijd verzekerde moet minimaal 20 jaar zijn")},
        GoudseFoutGevalT{"Vijftig", [](GoudseAOVHandlerT &a) { a.SetGeboortedatum(goudseGeboren(50)); },
                         QStringLiteral("Hypotheek-AOV: Leeftijd verzekerde mag maximaal 49 jaar zijn")},
        GoudseFoutGevalT{"TeLaagBedrag", [](GoudseAOVHandlerT &a) { a.VerzekerdBedragAO = 1428.0; },
                         QStringLiteral("Hypotheek-AOV: Verzekerd bedrag moet minimaal € 120 per maand bedragen")},
        GoudseFoutGevalT{"ContractVierJaar", [](GoudseAOVHandlerT &a) { a.ContractduurIndex = 3; },
                         QStringLiteral("Hypotheek-AOV: Ongeldige contractduur ingevoerd")},
        GoudseFoutGevalT{"Overig", [](GoudseAOVHandlerT &a) { a.Beroep = QStringLiteral("Overig"); },
                         QStringLiteral("Geen geldig beroep geselecteerd")},
        GoudseFoutGevalT{"KlasseOnbekend",
                         [](GoudseAOVHandlerT &a) { a.Beroep = QStringLiteral("Handelaar auto&apos;s"); },
                         QStringLiteral("'' is geen geldige beroepsklasse (beroep Handelaar auto&apos;s)")},
        GoudseFoutGevalT{"NietVerkocht",
                         [](GoudseAOVHandlerT &a) {
                             a.SetGeboortedatum(goudseGeboren(39));
                             a.Looptijd = 40;
                         },
                         QStringLiteral("Hypotheek-AOV: Eindleeftijd 40 wordt bij leeftijd 39 niet aangeboden.")}),
    [](const ::testing::TestParamInfo<GoudseFoutGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(GoudseAOVTest, MotorcyclingIsFreeFromTwentyThree)
{
    for (const int leeftijd : {22, 23}) {
        h.SetGeboortedatum(goudseGeboren(leeftijd));
        h.GekozenExtras = 0;
        double zonder = 0.0, met = 0.0;
        ASSERT_EQ(premie(zonder), QString());
        h.GekozenExtras = 1;
        ASSERT_EQ(premie(met), QString());
        if (leeftijd == 22)
            EXPECT_NEAR(met - zonder, 0.25 * (zonder - 68.0), 1e-6);
        else
            EXPECT_DOUBLE_EQ(met, zonder);
    }
}

TEST_F(GoudseAOVTest, SinglePremiumOverTheYearsToTheEndAge)
{
    // 30 to 55: 25 years, surcharge 11 %, interest 5.439 %.
    h.Looptijd = 55;
    double jaar = 0.0;
    ASSERT_EQ(premie(jaar), QString());
    const GoudseAOVTabellenT &t = GoudseAOVTabellenT::programma();
    double som = 0.0;
    for (int k = 0; k < 25; ++k)
        som += std::pow(1.0 / 1.05439, k) * *t.levenden(30 + k) / *t.levenden(30);
    KoopsomT k = koopsom(h);
    EXPECT_EQ(k.fout, QString());
    EXPECT_EQ(k.ao, std::nearbyint(jaar * 1.11 * som));
    EXPECT_EQ(k.ww, 0.0);
    EXPECT_EQ(k.derde, 0.0);

    h.Looptijd = 60; // 30 years
    EXPECT_EQ(koopsom(h).fout, QStringLiteral("Hypotheek-AOV: Maximale looptijd is 25 jaar."));
    h.SetGeboortedatum(goudseGeboren(40));
    h.Looptijd = 45;
    EXPECT_EQ(koopsom(h).fout, QStringLiteral("Hypotheek-AOV: Minimale looptijd is 10 jaar."));
    // Class 4 at 40 to 62: the last year insured is 61.
    h.Beroep = QStringLiteral("Zwemleraar");
    h.Looptijd = 62;
    k = koopsom(h);
    EXPECT_EQ(k.fout, QStringLiteral("Hypotheek-AOV: Maximale eindleeftijd bij dit beroep is 60 jaar."));
    EXPECT_EQ(k.ao, 0.0);
    h.Looptijd = 60;
    EXPECT_EQ(koopsom(h).fout, QString());
}

} // namespace
