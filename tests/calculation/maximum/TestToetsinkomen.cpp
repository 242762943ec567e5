#include "calculation/maximum/Inkomen.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <gmock/gmock.h>

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Not;

namespace {

// A text that holds the given part.
MATCHER_P(Bevat, aDeel, "")
{
    return arg.contains(QString(aDeel));
}

constexpr TDateTime kPeildatum = 46204; // 01-07-2026

// An income with employments of (salary, hours); the income kinds count
// (InLoondienst) and no thirteenth month is paid.
InkomenT loondienst(std::initializer_list<std::pair<double, int>> aDienstverbanden)
{
    InkomenT inkomen;
    inkomen.InLoondienst = true;
    inkomen.Leeftijd = 40;
    for (const auto &[salaris, uren] : aDienstverbanden) {
        InkomenPartT &deel = inkomen.GetInkomenUitVerband(inkomen.AantalDienstverbanden++);
        deel.Salaris = salaris;
        deel.UrenPerWeek = uren;
        deel.DertiendeMaand = false;
        deel.Meetellen = true;
    }
    return inkomen;
}

// The test income before the state-pension age, with its table.
double toets(InkomenT &anInkomen, RegelTabelT &aRegels, QStringList *aTabel = nullptr,
             int aMij = -2)
{
    return anInkomen.BerekenToetsinkomen(&aRegels, aMij == -2 ? aRegels.MaatschappijId() : aMij, 40,
                                         aTabel, kPeildatum, true, 0, false, false);
}

double toetsNaAOW(InkomenT &anInkomen, RegelTabelT &aRegels, QStringList *aTabel,
                  bool aSamenwonend = true, int aKortingsjaren = 0, int aLeeftijd = 70)
{
    return anInkomen.BerekenToetsinkomen(&aRegels, aRegels.MaatschappijId(), aLeeftijd, aTabel,
                                         kPeildatum, aSamenwonend, aKortingsjaren, false, true);
}

QString rij(const QString &aNaam, const QString &aBedrag, const QString &aPercentage,
            const QString &aGeteld)
{
    return QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td>"
                          "<td align=\"right\">%4</td></tr>")
        .arg(aNaam, aBedrag, aPercentage, aGeteld);
}

QString kop(int aNummer)
{
    return QStringLiteral("<tr><td><b><u>Dienstverband %1</u></b></td></tr>").arg(aNummer);
}

} // namespace

// ---- The worked examples -------------------------------------------------------------------

TEST(Toetsinkomen, FortyFiveHoursCountTheSalaryUpToFortyAndTheRestAtRule43)
{
    InkomenT inkomen = loondienst({{45000, 45}});
    RegelTabelT regels(86);
    regels.integer(43, 50);
    QStringList tabel;

    EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), 45000.0 * 40 / 45 + 5000 * 0.5);
    EXPECT_DOUBLE_EQ(inkomen.Dienstverbanden[0].InkomenBoven40Uur, 5000);
    EXPECT_EQ(tabel,
              (QStringList{rij("Vaste inkomen( tot 40 uur)", "45.000", "89%", "40.000"),
                           rij("Inkomsten meer dan 40 uur pw (som)", "5.000", "50%", "2.500")}));
}

TEST(Toetsinkomen, ThirtyAndTwentyHoursCountTheSecondEmploymentForHalf)
{
    InkomenT inkomen = loondienst({{30000, 30}, {20000, 20}});
    RegelTabelT regels(86);
    QStringList tabel;

    EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), 40000);
    EXPECT_DOUBLE_EQ(inkomen.Dienstverbanden[0].InkomenBoven40Uur, 0);
    EXPECT_DOUBLE_EQ(inkomen.Dienstverbanden[1].InkomenBoven40Uur, 10000);
    EXPECT_EQ(tabel, (QStringList{kop(1), rij("Vaste inkomen", "30.000", "100%", "30.000"), kop(2),
                                  rij("Vaste inkomen( tot 40 uur)", "20.000", "50%", "10.000")}));
}

TEST(Toetsinkomen, OvertimeAtTheLendersThatRefuseItIsShownAtZeroAndNotCounted)
{
    struct Geval
    {
        int mij;
        double overwerk;
        int leeftijd;
        double telt;
    };
    const Geval gevallen[] = {
        {91, 2400, 40, 0},    {132, 3000, 51, 0},   {136, 2499.99, 30, 0},
        {91, 2500, 40, 2500}, {86, 2400, 40, 2400}, {86, 2400, 60, 2400},
    };
    for (const Geval &g : gevallen) {
        InkomenT inkomen = loondienst({{30000, 40}});
        inkomen.Leeftijd = g.leeftijd;
        inkomen.Dienstverbanden[0].Overwerk = g.overwerk;
        RegelTabelT regels(g.mij);
        regels.integer(40, 100);
        QStringList tabel;
        EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), 30000 + g.telt)
            << g.mij << " " << g.overwerk;
    }
    // At lender 91 the row of 2,400 is there, counting nothing.
    InkomenT inkomen = loondienst({{30000, 40}});
    inkomen.Dienstverbanden[0].Overwerk = 2400;
    RegelTabelT regels(91);
    regels.integer(40, 100);
    QStringList tabel;
    toets(inkomen, regels, &tabel);
    EXPECT_THAT(tabel, Contains(rij("Overwerk", "2.400", "0%", "0")));
}

TEST(Toetsinkomen, AlimonyWithLessThanTenYearsLeftDoesNotCountAtLender128)
{
    struct Geval
    {
        int mij;
        int maanden;
        double telt;
    };
    for (const Geval &g :
         {Geval{128, 100, 0}, Geval{128, 119, 0}, Geval{128, 120, 6000}, Geval{86, 100, 6000}}) {
        InkomenT inkomen;
        inkomen.AlimentatieOntvangen = 6000;
        inkomen.AlimentatieDuurMaanden = g.maanden;
        RegelTabelT regels(g.mij);
        regels.integer(48, 100);
        QStringList tabel;
        EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), g.telt) << g.mij << " " << g.maanden;
        EXPECT_EQ(tabel.size(), g.telt > 0 ? 1 : 0);
    }
}

TEST(Toetsinkomen, ABusinessCountsAtLender317AfterTwoYearsWithItsTwoYearFigure)
{
    const ScopedClockOverrideT klok(kPeildatum);
    struct Geval
    {
        int mij;
        double maandenGeleden;
        double telt;
    };
    // Figures of the last three full years: 50,000, 30,000 and 10,000.
    const Geval gevallen[] = {
        {317, 12, 0},    {317, 30, 40000}, {317, 40, 30000},
        {86, 12, 30000}, {320, 40, 0},     {321, 40, 0},
    };
    for (const Geval &g : gevallen) {
        InkomenT inkomen;
        inkomen.Ondernemer.StartdatumOnderneming = kPeildatum - g.maandenGeleden * 30.4375 - 5;
        inkomen.Ondernemer.Jaarcijfers = {0, 50000, 30000, 10000};
        RegelTabelT regels(g.mij);
        QStringList tabel;
        EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), g.telt)
            << g.mij << " " << g.maandenGeleden;
        if (g.telt > 0) {
            EXPECT_THAT(tabel, Contains(Bevat("<td>Inkomen als zelfstandige</td>")));
        }
    }
}

TEST(Toetsinkomen, TheIncomeScriptCapsVariableIncomeAtItsShareOfTheFixedIncome)
{
    struct Geval
    {
        const char *script;
        const char *vast;
        double telt;
        bool afgetopt;
    };
    const Geval gevallen[] = {
        {"N=25", "", 125, true},     // 30 capped at 25 % of 100
        {"n=25", "", 125, true},     // letters in any case
        {"N=12,5", "", 112.5, true}, // one decimal
        {"N=12.5", "", 112.5, true},
        {"N=40", "", 130, false},  // the cap lies above the variable income
        {"N=25", "N", 130, false}, // with N in the fixed income the cap is 32.5
        {"", "", 130, false},      // no script
    };
    for (const Geval &g : gevallen) {
        InkomenT inkomen = loondienst({{100, 0}});
        inkomen.Dienstverbanden[0].VariabelInkomen = 30;
        RegelTabelT regels(86);
        regels.integer(50, 100)
            .tekst(84, QString::fromLatin1(g.script))
            .tekst(83, QString::fromLatin1(g.vast));
        QStringList tabel;
        EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), g.telt) << g.script << " " << g.vast;
        const QString getal = QString::fromLatin1(g.script).mid(2);
        const QString regel =
            QStringLiteral("Een of meer inkomens worden afgetopt omdat het maximaal ") + getal +
            QStringLiteral("% van het vaste inkomen mag zijn.");
        if (g.afgetopt) {
            EXPECT_THAT(tabel, Contains(regel)) << g.script;
        } else {
            EXPECT_THAT(tabel, Not(Contains(Bevat("afgetopt")))) << g.script;
        }
    }
}

TEST(Toetsinkomen, AMalformedIncomeScriptIsReportedOncePerLenderAndCapsNothing)
{
    MeldingVangerT vanger;
    for (const char *script : {"N25", "N=2,55", "=25", "N=vijf"}) {
        InkomenT inkomen = loondienst({{100, 0}});
        inkomen.Dienstverbanden[0].VariabelInkomen = 30;
        RegelTabelT regels(501);
        regels.integer(50, 100).tekst(84, QString::fromLatin1(script));
        EXPECT_DOUBLE_EQ(toets(inkomen, regels), 130) << script;
    }
    RegelTabelT ander(502);
    ander.tekst(84, QStringLiteral("X"));
    InkomenT inkomen = loondienst({{100, 0}});
    toets(inkomen, ander);

    EXPECT_EQ(vanger.meldingen,
              (QStringList{QStringLiteral("Invalid inkomenScript \"N25\" !\rMaatschappijId 501"),
                           QStringLiteral("Invalid inkomenScript \"X\" !\rMaatschappijId 502")}));
}

TEST(Toetsinkomen, PastTheStatePensionAgeAClientWithoutEmploymentGetsTheStatePension)
{
    struct Geval
    {
        bool samenwonend;
        int kortingsjaren;
    };
    for (const Geval &g : {Geval{true, 0}, Geval{false, 0}, Geval{true, 10}}) {
        InkomenT inkomen;
        RegelTabelT regels(86);
        QStringList tabel;
        const double aow =
            12 * AOWCalculationObjectT::getAOWPerMaand(g.kortingsjaren, g.samenwonend);
        ASSERT_GT(aow, 10000);
        EXPECT_DOUBLE_EQ(toetsNaAOW(inkomen, regels, &tabel, g.samenwonend, g.kortingsjaren), aow);
        ASSERT_EQ(tabel.size(), 1);
        EXPECT_THAT(tabel[0], AllOf(Bevat("<td>Pensioen incl AOW</td>"), Bevat("100%")));
    }
}

// ---- State pension and pensions ---------------------------------------------------------------

TEST(Toetsinkomen, TheStatePensionCountsOncePerApplicantWhateverTheNumberOfEmployments)
{
    InkomenT inkomen = loondienst({{10000, 20}, {5000, 10}});
    inkomen.InLoondienst = false;
    RegelTabelT regels(86);
    const double aow = 12 * AOWCalculationObjectT::getAOWPerMaand(0, true);
    EXPECT_DOUBLE_EQ(toetsNaAOW(inkomen, regels, nullptr), aow);
}

TEST(Toetsinkomen, APensionThatHoldsTheStatePensionCountsAsItIs)
{
    InkomenT inkomen;
    inkomen.AantalDienstverbanden = 1;
    inkomen.PensioenIsInclAOW = true;
    inkomen.Dienstverbanden[0].Pensioen = 24000;
    RegelTabelT regels(86);
    QStringList tabel;
    EXPECT_DOUBLE_EQ(toetsNaAOW(inkomen, regels, &tabel), 24000);
    EXPECT_EQ(tabel, QStringList{rij("Pensioen incl AOW", "24.000", "100%", "24.000")});
}

TEST(Toetsinkomen, PastTheStatePensionAgeOnlyTheKindsThatLastCount)
{
    InkomenT inkomen = loondienst({{10000, 40}});
    InkomenPartT &deel = inkomen.Dienstverbanden[0];
    deel.Overwerk = 2000;        // D: ends with the work
    deel.VariabelInkomen = 1000; // N: goes on
    deel.Pensioen = 20000;       // F
    deel.PensioenVoorAOW = 3000; // F while the age that is passed is at most 64
    RegelTabelT regels(86);
    regels.integer(40, 100).integer(50, 100).integer(42, 100);

    EXPECT_DOUBLE_EQ(toetsNaAOW(inkomen, regels, nullptr, true, 0, 70), 1000 + 20000);
    EXPECT_DOUBLE_EQ(toetsNaAOW(inkomen, regels, nullptr, true, 0, 64), 1000 + 23000);
    // Before that age the pension gives nothing and the salary and overtime count.
    EXPECT_DOUBLE_EQ(toets(inkomen, regels), 10000 + 2000 + 1000);
}

// ---- The employments -------------------------------------------------------------------------

TEST(Toetsinkomen, AnEmploymentWithoutHoursCountsInFullBeyondFortyHours)
{
    InkomenT inkomen = loondienst({{45000, 45}, {10000, 0}});
    RegelTabelT regels(86);
    const double toetsinkomen = toets(inkomen, regels);
    EXPECT_TRUE(std::isfinite(toetsinkomen));
    EXPECT_DOUBLE_EQ(toetsinkomen, 40000 + 10000);
    EXPECT_DOUBLE_EQ(inkomen.Dienstverbanden[1].InkomenBoven40Uur, 0);
}

TEST(Toetsinkomen, TheSalaryFollowsTheKindOfEmploymentTheLenderAndItsDuration)
{
    struct Geval
    {
        const char *wat;
        int regelsMij;
        int mij;
        int soort;
        const char *groep;
        double maandenInDienst; // 0: start unknown
        double telt;
        const char *naam;
    };
    const Geval gevallen[] = {
        {"zonder intentie op regel 130", 86, 86, 13, "", 0, 8000,
         "Vaste inkomen(zonder intentieverklaring)"},
        {"vast bij 186", 186, 186, 1, "", 0, 0, nullptr},
        {"zonder intentie bij 350", 350, 350, 14, "", 0, 0, nullptr},
        {"vast bij 7", 86, 7, 1, "", 0, 9000, "Vaste inkomen"},
        {"vast bij 256 met algemene regels", 0, 256, 1, "", 0, 10000, "Vaste inkomen"},
        {"vast bij 18", 86, 18, 1, "", 0, 0, nullptr},
        {"andere soort bij 18", 86, 18, 2, "", 0, 10000, "Vaste inkomen"},
        {"vast in de BOS-groep, 4 maanden", 86, 86, 3, "BOS", 4, 0, nullptr},
        {"vast in de BOS-groep, 6 maanden", 86, 86, 3, "BOS", 6, 10000, "Vaste inkomen"},
        {"UCB-groep, 2 maanden", 86, 86, 2, "UCB", 2, 0, nullptr},
        {"UCB-groep, 4 maanden", 86, 86, 2, "UCB", 4, 10000, "Vaste inkomen"},
        {"DGA", 86, 86, 12, "", 0, 10000, "DGA-inkomen"},
    };
    for (const Geval &g : gevallen) {
        InkomenT inkomen = loondienst({{10000, 40}});
        inkomen.InLoondienst = false;
        InkomenPartT &deel = inkomen.Dienstverbanden[0];
        deel.SoortDienstverband = std::uint8_t(g.soort);
        if (g.maandenInDienst > 0)
            deel.InDienstSinds = kPeildatum - g.maandenInDienst * 30.4375 - 1;
        RegelTabelT regels(g.regelsMij);
        regels.integer(130, 80);
        if (*g.groep)
            regels.groep(QString::fromLatin1(g.groep));
        QStringList tabel;
        EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel, g.mij), g.telt) << g.wat;
        if (g.naam) {
            EXPECT_THAT(tabel, Contains(Bevat(
                                   QStringLiteral("<td>%1</td>").arg(QString::fromLatin1(g.naam)))))
                << g.wat;
        } else {
            EXPECT_TRUE(tabel.isEmpty()) << g.wat;
        }
    }
}

TEST(Toetsinkomen, WithoutRule130AnEmploymentWithoutStatementOfIntentCountsNothing)
{
    InkomenT inkomen = loondienst({{10000, 40}});
    inkomen.Dienstverbanden[0].SoortDienstverband = 13;
    RegelTabelT regels(86);
    EXPECT_DOUBLE_EQ(toets(inkomen, regels), 0);
}

TEST(Toetsinkomen, CommissionOfApplicantsOverFiftyDoesNotCountAtSomeLenders)
{
    struct Geval
    {
        int mij;
        int leeftijd;
        double telt;
    };
    for (const Geval &g : {Geval{271, 51, 10000}, Geval{271, 50, 12000}, Geval{293, 60, 10000},
                           Geval{86, 60, 12000}}) {
        InkomenT inkomen = loondienst({{10000, 40}});
        inkomen.Leeftijd = g.leeftijd;
        inkomen.Dienstverbanden[0].Provisie = 2000;
        RegelTabelT regels(g.mij);
        regels.integer(46, 100);
        EXPECT_DOUBLE_EQ(toets(inkomen, regels), g.telt) << g.mij << " " << g.leeftijd;
    }
}

TEST(Toetsinkomen, TheKindsOfAnEmploymentCountAtTheLendersPercentages)
{
    InkomenT inkomen = loondienst({{36000, 40}});
    InkomenPartT &deel = inkomen.Dienstverbanden[0];
    deel.VakantiegeldPercentage = 8; // A: 2,880
    deel.DertiendeMaand = true;      // B: 3,000
    deel.Bonus = 1000;               // H
    deel.Lijfrente = 500;            // in full
    deel.Prepensioen = 700;          // in full
    RegelTabelT regels(86);
    regels.integer(37, 100).integer(38, 50).integer(44, 25);
    QStringList tabel;

    EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), 36000 + 700 + 2880 + 1500 + 250 + 500);
    EXPECT_THAT(tabel, Contains(rij("13de maand", "3.000", "50%", "1.500")));
    EXPECT_THAT(tabel, Contains(rij("Prepensioen/VUT", "700", "100%", "700")));
    EXPECT_THAT(tabel, Contains(rij("Lijfrente uitkering", "500", "100%", "500")));
}

TEST(Toetsinkomen, WithRule146ASecondJobIsShownButNotCounted)
{
    InkomenT inkomen = loondienst({{10000, 20}, {5000, 10}});
    RegelTabelT regels(86);
    regels.ja(146, true);
    QStringList tabel;
    EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), 10000);
    EXPECT_EQ(tabel, (QStringList{kop(1), rij("Vaste inkomen", "10.000", "100%", "10.000"), kop(2),
                                  rij("Meerdere banen (totale inkomen)", "5.000", "0%", "0")}));
}

// ---- The applicant's other income ---------------------------------------------------------------

TEST(Toetsinkomen, TheDeductionAndTheIncomesOfTheApplicantFollowTheEmployments)
{
    InkomenT inkomen = loondienst({{30000, 40}});
    inkomen.InkomenAftrek = 2000;
    inkomen.InkomenUitVermogen = 1000; // I, in full
    inkomen.Huurinkomsten = 1500;      // P, in full
    inkomen.BuitenlandsInkomen = 2500; // S, in full
    RegelTabelT regels(86);
    QStringList tabel;
    EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), 30000 - 2000 + 1000 + 1500 + 2500);
    EXPECT_THAT(tabel, Contains(rij("Huurinkomsten (ongevalideerd)", "1.500", "100%", "1.500")));
}

TEST(Toetsinkomen, Lender170TakesTheBusinessFigureItsNHGChoiceAsks)
{
    InkomenT inkomen = loondienst({{10000, 40}});
    inkomen.Ondernemer.Jaarcijfers = {0, 50000, 30000, 10000};
    RegelTabelT regels(170);

    inkomen.DrieJaarcijfers = true;
    EXPECT_DOUBLE_EQ(toets(inkomen, regels), 10000 + 30000);
    inkomen.DrieJaarcijfers = false;
    EXPECT_DOUBLE_EQ(toets(inkomen, regels), 10000 + 40000);
    // Self-employed only: the two-year figure alone.
    EXPECT_DOUBLE_EQ(
        inkomen.BerekenToetsinkomen(&regels, 170, 40, nullptr, kPeildatum, true, 0, true, false),
        40000);
    // Elsewhere the flag changes nothing.
    RegelTabelT ander(86);
    EXPECT_DOUBLE_EQ(
        inkomen.BerekenToetsinkomen(&ander, 86, 40, nullptr, kPeildatum, true, 0, true, false),
        10000 + 30000);
}

TEST(Toetsinkomen, GrossTestingTakesTheIncomeWithoutPercentages)
{
    InkomenT inkomen = loondienst({{36000, 40}});
    inkomen.BrutoToetsen = true;
    inkomen.Dienstverbanden[0].VakantiegeldPercentage = 8;
    inkomen.Dienstverbanden[0].DertiendeMaand = true;
    inkomen.Dienstverbanden[0].Overwerk = 1000;
    inkomen.Huurinkomsten = 500;
    RegelTabelT regels(86);
    regels.integer(40, 50);
    EXPECT_DOUBLE_EQ(toets(inkomen, regels), 36000 * 1.08 + 3000 + 1000 + 500);
}

TEST(Toetsinkomen, OtherIncomesOfANonConformingClientCountWhileTheyRun)
{
    InkomenT inkomen = loondienst({{30000, 40}});
    inkomen.NonConformingOverig[0] = {5000, 0};
    inkomen.NonConformingOverig[1] = {3000, kPeildatum - 1};
    inkomen.NonConformingOverig[2] = {1000, kPeildatum + 365};
    RegelTabelT regels(86);
    EXPECT_DOUBLE_EQ(toets(inkomen, regels), 30000);
    inkomen.HeeftNonConformingOverig = true;
    QStringList tabel;
    EXPECT_DOUBLE_EQ(toets(inkomen, regels, &tabel), 36000);
    EXPECT_THAT(tabel, Contains(rij("Overig inkomen 1", "5.000", "100%", "5.000")));
}

TEST(Toetsinkomen, WithoutRuleTablesTheTestIncomeIsZero)
{
    InkomenT inkomen = loondienst({{30000, 40}});
    QStringList tabel;
    EXPECT_EQ(
        inkomen.BerekenToetsinkomen(nullptr, 86, 40, &tabel, kPeildatum, true, 0, false, false), 0);
    EXPECT_TRUE(tabel.isEmpty());
}

TEST(Toetsinkomen, TheLenderValidationFormLeavesOutTheTable)
{
    InkomenT inkomen = loondienst({{45000, 45}});
    RegelTabelT regels(86);
    regels.integer(43, 50);
    InkomenT zelfde = inkomen;
    EXPECT_DOUBLE_EQ(inkomen.getToetsinkomen(&regels, 86, 40, kPeildatum, false, true),
                     toets(zelfde, regels));
}

// ---- Fixed income and the cap -------------------------------------------------------------------

TEST(VastInkomen, TheSalariesWithTheKindsOfRule83)
{
    InkomenT inkomen = loondienst({{12000, 40}});
    InkomenPartT &deel = inkomen.Dienstverbanden[0];
    deel.VakantiegeldPercentage = 8;
    deel.DertiendeMaand = true;
    RegelTabelT regels(86);
    regels.integer(37, 100).integer(38, 100).tekst(83, QStringLiteral("AB")).integer(130, 50);

    EXPECT_DOUBLE_EQ(inkomen.getVastInkomen(nullptr, false), 12000);
    EXPECT_DOUBLE_EQ(inkomen.getVastInkomen(&regels, false), 12000 + 960 + 1000);
    deel.SoortDienstverband = 13; // without a statement of intent: at rule 130
    EXPECT_DOUBLE_EQ(inkomen.getVastInkomen(&regels, false), 6000 + 480 + 500);
    deel.Meetellen = false;
    EXPECT_DOUBLE_EQ(inkomen.getVastInkomen(&regels, false), 6000);
}

TEST(VastInkomen, AnIncomeOfTheApplicantCountsOnceWhateverTheNumberOfEmployments)
{
    InkomenT inkomen = loondienst({{10000, 20}, {10000, 20}});
    inkomen.AlimentatieOntvangen = 1000;
    RegelTabelT regels(86);
    regels.integer(48, 100).tekst(83, QStringLiteral("M"));
    EXPECT_DOUBLE_EQ(inkomen.getVastInkomen(&regels, false), 21000);

    // The cap of 5 % of 20,000 is exactly the alimony: nothing is capped.
    RegelTabelT script(86);
    script.integer(48, 100).tekst(84, QStringLiteral("M=5"));
    EXPECT_DOUBLE_EQ(toets(inkomen, script), 21000);
}

// ---- The income kinds
// ------------------------------------------------------------------------------

TEST(InkomenSoort, NamesAndPercentagesComeFromTheTableAndTheLendersRules)
{
    InkomenT inkomen = loondienst({{20000, 40}});
    InkomenPartT &deel = inkomen.Dienstverbanden[0];
    deel.VeertiendeMaand = 1000;
    deel.WWUitkering = 4000;
    deel.Nabestaandenpensioen = 3000;
    RegelTabelT regels(86);
    regels.integer(39, 80).integer(131, 70);

    struct Geval
    {
        QChar code;
        const char *naam;
        double percentage;
        double telt;
    };
    const Geval gevallen[] = {
        {u'C', "14de maand / vaste eindejaarsuitkering ", 80, 800},
        {u'c', "14de maand / vaste eindejaarsuitkering ", 80, 800},
        {u'U', "WW inkomen", 70, 2800},
        {u'V', "Nabestaandenpensioen (ongevalideerd)", 100, 3000},
        {u'T', "", 0, 0},
        {u'Z', "", 0, 0},
    };
    for (const Geval &g : gevallen) {
        QString naam;
        double percentage = -1;
        double bedrag = -1;
        const double telt =
            inkomen.BerekenInkomenSoort(g.code, &regels, 40, naam, percentage, bedrag, 0, false);
        EXPECT_EQ(naam, QString::fromLatin1(g.naam)) << QString(g.code).toStdString();
        EXPECT_DOUBLE_EQ(percentage, g.percentage) << QString(g.code).toStdString();
        EXPECT_DOUBLE_EQ(telt, g.telt) << QString(g.code).toStdString();
        EXPECT_DOUBLE_EQ(bedrag, g.telt) << QString(g.code).toStdString();
        EXPECT_DOUBLE_EQ(inkomen.BerekenInkomenSoortBedrag(g.code, &regels, 0, false), g.telt);
    }
    // Past the state-pension age unemployment benefit ends; the survivor's pension goes on.
    EXPECT_DOUBLE_EQ(inkomen.BerekenInkomenSoortBedrag(u'U', &regels, 0, true), 0);
    EXPECT_DOUBLE_EQ(inkomen.BerekenInkomenSoortBedrag(u'V', &regels, 0, true), 3000);
}

TEST(InkomenSoort, OvertimeRefusedByTheLenderIsReportedWithItsAmount)
{
    InkomenT inkomen = loondienst({{20000, 40}});
    inkomen.Dienstverbanden[0].Overwerk = 2400;
    RegelTabelT regels(91);
    regels.integer(40, 100);
    QString naam;
    double percentage = -1;
    double bedrag = -1;
    EXPECT_EQ(inkomen.BerekenInkomenSoort(u'D', &regels, 40, naam, percentage, bedrag, 0, false),
              0);
    EXPECT_EQ(percentage, 0);
    EXPECT_EQ(bedrag, 2400);
}
