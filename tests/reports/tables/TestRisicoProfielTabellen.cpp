// The risk-profile tables: knowledge and willingness per subject, the
// profile with its score, picture and legend.

#include "tests/reports/tables/TabelTestSupport.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/KlantProfielStand.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "model/RisicoProfiel.h"
#include "reports/tables/RisicoProfielTabellen.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using tabel_test::Kolom;
using tabel_test::Rij;

class RisicoProfielTabellen : public ::testing::Test
{
protected:
    // The adviser chose the standard profile; what it holds is each test's.
    RisicoProfielTabellen()
    {
        situatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfiel.getKlantProfiel()
            .KlantProfielOnNew.setValue(true);
    }
    const AnalyseAlgemeenDataT &algemeen() { return situatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen(); }
    KlantProfielNewDataT &profiel()
    {
        return situatie.getHuidigeSituatie()
            .AlgemeneGegevens.getAnalyseAlgemeen()
            .KlantProfielNew.getKlantProfielNew();
    }
    static QString plaatje(const char *aNaam)
    {
        return RisicoProfielPlaatjePad(QString::fromLatin1(aNaam));
    }
    // The picture names of columns 1 to n of a row, without the folder.
    static QStringList plaatjes(const ReportTableT &aTabel, int aRij, int anAantal)
    {
        QStringList namen;
        for (int kolom = 1; kolom <= anAantal; ++kolom)
            namen << QFileInfo(aTabel.getCellImageTexts(kolom, aRij)).fileName();
        return namen;
    }
    // W1 of 39: the highest-risk answers of the general questions.
    void w1Van39()
    {
        profiel().Risicobereidheid.setValue(true);
        profiel().RisicoVraag1.setValue(2);  // 15
        profiel().RisicoVraag2.setValue(3);  // 4
        profiel().RisicoVraag3.setValue(8);  // 15
        profiel().RisicoVraag4.setValue(13); // 5
    }
    // W2 of 28.
    void w2Van28()
    {
        profiel().Hypotheken2.setValue(true);
        profiel().Hypotheken2Vraag4.setValue(7);   // 5
        profiel().Hypotheken2Vraag8.setValue(29);  // 15
        profiel().Hypotheken2Vraag10.setValue(36); // 6
        profiel().Hypotheken2Vraag11.setValue(38); // 2
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
};

TEST_F(RisicoProfielTabellen, KnowingEnoughShowsTheEnoughPictureAndScoresSeven)
{
    profiel().Hypotheken2.setValue(true);
    profiel().Algemeen1Vraag2.setValue(9);
    ASSERT_EQ(profiel().Algemeen1Vraag2.getDisplayName(),
              QStringLiteral("Daar weet ik genoeg van."));
    const auto tabel = CreateRisicoProfielKennisTabel(situatie);
    ASSERT_EQ(tabel->getRowCount(), 4);
    // The subject, four answers and the score: no empty column after it,
    // which put the score under the willingness table's "Hoog".
    ASSERT_EQ(tabel->getColumnCount(), 6);
    EXPECT_EQ(Rij(*tabel, 0), QStringLiteral("Wat weet u van...|Niets|Weinig|Genoeg|Veel|Score"));
    EXPECT_TRUE(tabel->getCellTextsBold(3, 0));
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("Algemene Financiële productkennis"));
    EXPECT_EQ(tabel->getCellImageTexts(3, 1), plaatje("KPGenoeg.png"));
    EXPECT_EQ(plaatjes(*tabel, 1, 4),
              QStringList({"KPLeeg.png", "KPLeeg.png", "KPGenoeg.png", "KPLeeg.png"}));
    // The score right after "Veel", under its heading; no blank column between.
    EXPECT_EQ(tabel->getCellTexts(5, 1), QStringLiteral("7"));
    EXPECT_TRUE(tabel->getCellTextsItalic(5, 1));
    EXPECT_EQ(Rij(*tabel, 2), QStringLiteral("Totaal|0|0|7|0|7"));
    for (int kolom = 0; kolom < 6; ++kolom)
        EXPECT_TRUE(tabel->getCellTextsBold(kolom, 2)) << kolom;
    EXPECT_EQ(Rij(*tabel, 3), QStringLiteral("Berekende score-range|0 - 2|3 - 4|5 - 7|8 - 10|"));
    EXPECT_EQ(tabel->getCellTextsColor(2, 3), TColor(0xC0C0C0));
}

TEST_F(RisicoProfielTabellen, TheThemeDecidesTheRowsAnUnansweredQuestionScoresZero)
{
    // Mortgage products are asked with the goals theme; its question
    // unanswered; the general knowledge is not asked (its theme is off and
    // its question unanswered).
    profiel().Doelstellingen.setValue(true);
    const auto tabel = CreateRisicoProfielKennisTabel(situatie);
    ASSERT_EQ(tabel->getRowCount(), 4);
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("Hypotheekproducten"));
    EXPECT_EQ(plaatjes(*tabel, 1, 4), QStringList(4, QStringLiteral("KPLeeg.png")));
    EXPECT_EQ(tabel->getCellTexts(5, 1), QStringLiteral("0"));
}

TEST_F(RisicoProfielTabellen, AllSevenKnowledgeSubjectsGiveTheFullRanges)
{
    for (DataBooleanFieldT *thema :
         {&profiel().Hypotheken2, &profiel().Doelstellingen, &profiel().Vermogensopbouw,
          &profiel().Werkloosheid, &profiel().Arbeidsongeschiktheid, &profiel().Nabestaanden,
          &profiel().Pensioen})
        thema->setValue(true);
    profiel().Algemeen1Vraag4.setValue(3); // unemployment knows both value sets: 3 is "heel veel"
    profiel().PensioenVraag1.setValue(0);
    const auto tabel = CreateRisicoProfielKennisTabel(situatie);
    ASSERT_EQ(tabel->getRowCount(), 10);
    EXPECT_EQ(Kolom(*tabel, 0).mid(1, 7),
              QStringList({"Algemene Financiële productkennis", "Hypotheekproducten",
                           "Beleggingsproducten", "Inkomenssituatie bij Werkloosheid",
                           "Inkomenssituatie bij Arbeidsongeschiktheid",
                           "Inkomenssituatie bij Overlijden", "Inkomenssituatie bij Pensioen"}));
    EXPECT_EQ(tabel->getCellTexts(5, 4), QStringLiteral("10"));
    EXPECT_EQ(tabel->getCellTexts(5, 7), QStringLiteral("2"));
    EXPECT_EQ(Rij(*tabel, 8), QStringLiteral("Totaal|2|0|0|10|12"));
    EXPECT_EQ(Rij(*tabel, 9),
              QStringLiteral("Berekende score-range|0 - 14|15 - 28|29 - 49|50 - 70|"));
    for (int kolom = 0; kolom < tabel->getColumnCount(); ++kolom)
        EXPECT_EQ(tabel->getCellTextsColor(kolom, 9), TColor(12632256)) << kolom;
}

// The standard questionnaire asks the death and unemployment knowledge in
// its own questions (58 and 63, "Ik weet daar weinig van." is 1); the
// results page's questions, when answered, come first.
TEST_F(RisicoProfielTabellen, DeathAndUnemploymentKnowledgeFollowTheQuestionnairesOwnQuestions)
{
    profiel().Nabestaanden.setValue(true);
    profiel().Werkloosheid.setValue(true);
    profiel().NabestaandenVraag1.setValue(1);
    profiel().WerkloosheidVraag1.setValue(1);
    RisicoProfielT berekend = BerekenRisicoProfiel(profiel());
    EXPECT_EQ(berekend.Kennis[3], 4) << "unemployment: weinig";
    EXPECT_EQ(berekend.Kennis[5], 4) << "death: weinig";
    const auto tabel = CreateRisicoProfielKennisTabel(situatie);
    EXPECT_EQ(plaatjes(*tabel, 1, 4), QStringList({"KPLeeg.png", "KPWeinig.png", "KPLeeg.png", "KPLeeg.png"}));

    profiel().Algemeen1Vraag3.setValue(9); // "Daar weet ik genoeg van." on the results page
    profiel().Algemeen1Vraag4.setValue(10);
    berekend = BerekenRisicoProfiel(profiel());
    EXPECT_EQ(berekend.Kennis[3], 10);
    EXPECT_EQ(berekend.Kennis[5], 7);
}

// Every subject asked and each answered with its most cautious choice:
// no knowledge, no risk taken anywhere. The score is the least the answers
// can give, and the profile is defensive, never "Neutraal".
TEST_F(RisicoProfielTabellen, TheMostCautiousAnswersGiveTheLowestScoreAndADefensiveProfile)
{
    KlantProfielNewDataT &p = profiel();
    for (DataBooleanFieldT *thema : {&p.Hypotheken2, &p.Doelstellingen, &p.Vermogensopbouw, &p.Risicobereidheid,
                                     &p.Werkloosheid, &p.Arbeidsongeschiktheid, &p.Nabestaanden, &p.Pensioen})
        thema->setValue(true);
    const struct
    {
        DataEnumerationFieldT *veld;
        int antwoord;
    } antwoorden[] = {
        {&p.Algemeen1Vraag2, 7},              // niets
        {&p.Hypotheken2Vraag1, 0},            // niets
        {&p.VermogenVraag1, 0},               // niets
        {&p.WerkloosheidVraag1, 0},           // niets (questionnaire)
        {&p.ArbeidsongeschiktheidVraag1, 0},  // niets
        {&p.NabestaandenVraag1, 0},           // niets (questionnaire)
        {&p.PensioenVraag1, 0},               // niets
        {&p.RisicoVraag1, 0},                 // zoveel mogelijk zekerheid
        {&p.RisicoVraag2, 7},                 // nee, geheel niet
        {&p.RisicoVraag3, 11},                // hoe meer uitgesloten hoe beter
        {&p.RisicoVraag4, 12},                // zekerheid
        {&p.Hypotheken2Vraag4, 9},            // nee
        {&p.Hypotheken2Vraag8, 24},           // de gehele hypotheek
        {&p.Hypotheken2Vraag10, 34},          // sparen
        {&p.Hypotheken2Vraag11, 37},          // nee
        {&p.VermogenVraag3, 9},               // nooit
        {&p.VermogenVraag4, 12},              // ik vertrouw op mijn adviseur
        {&p.VermogenVraag6, 19},              // gegarandeerde uitkering
        {&p.VermogenVraag7, 22},              // zou mij zeer aangrijpen
        {&p.VermogenVraag9, 28},              // sparen boven beleggen
        {&p.WerkloosheidVraag4, 11},          // zo volledig mogelijk verzekeren
        {&p.WerkloosheidVraag6, 17},          // nee
        {&p.ArbeidsongeschiktheidVraag5, 12}, // nee
        {&p.ArbeidsongeschiktheidVraag6, 14}, // volledig verzekeren
        {&p.ArbeidsongeschiktheidVraag7, 19}, // nee
        {&p.NabestaandenVraag3, 12},          // nee
        {&p.NabestaandenVraag4, 13},          // levenslang
        {&p.PensioenVraag5, 11},              // gegarandeerde uitkering
        {&p.PensioenVraag6, 14},              // levenslang
        {&p.PensioenVraag7, 19},              // nee
    };
    for (const auto &a : antwoorden)
        a.veld->setValue(a.antwoord);
    const RisicoProfielT berekend = BerekenRisicoProfiel(p);
    EXPECT_EQ(berekend.Kennis, (std::array<int, 7>{2, 2, 2, 2, 2, 2, 2}));
    // W5 2 + 2, W6 2 + 0 + 2, W7 2 + 2, W8 2 + 2 + 2.
    EXPECT_EQ(berekend.Bereidheid, (std::array<int, 7>{0, 0, 0, 4, 4, 4, 6}));
    EXPECT_EQ(berekend.Totaal, 32);
    EXPECT_EQ(RisicoProfielNaam(berekend, berekend.Totaal), QStringLiteral("Defensief"));
    EXPECT_NE(RisicoProfielNaam(berekend, berekend.Totaal), QStringLiteral("Neutraal"));
    EXPECT_EQ(Kolom(*CreateRisicoProfielScore(situatie), 0),
              QStringList({QStringLiteral("Defensief"), QStringLiteral("Risico-score: 32")}));
}

TEST_F(RisicoProfielTabellen, TheTableClassSharesSixtyPercentAndCentresThePictures)
{
    RisicoProfielReportTableT tabel(2, 7);
    EXPECT_EQ(tabel.getColumnWidthInPercentage(0), 40);
    for (int kolom = 1; kolom <= 5; ++kolom)
        EXPECT_EQ(tabel.getColumnWidthInPercentage(kolom), 10) << kolom;
    EXPECT_EQ(tabel.getColumnWidthInPercentage(6), 0);
    RisicoProfielReportTableT vier(1, 4);
    EXPECT_EQ(vier.getColumnWidthInPercentage(1), 20);
    EXPECT_EQ(vier.getColumnWidthInPercentage(3), 0);
    EXPECT_EQ(tabel.getCellAlignments(0, 1), catLeftJustify);
    EXPECT_EQ(tabel.getCellAlignments(3, 1), catCenter);
    tabel.setCellFontSizeAdjustment(1, 0, 2);
    tabel.setCellFontSizeAdjustment(1, 1, 2);
    EXPECT_EQ(tabel.getCellFontSizeAdjustment(1, 0), 2);
    EXPECT_EQ(tabel.getCellFontSizeAdjustment(1, 1), 0);
}

TEST_F(RisicoProfielTabellen, WillingToTakeRiskOnTwoSubjectsRaisesTheDisabilityScore)
{
    w1Van39();
    w2Van28();
    profiel().Arbeidsongeschiktheid.setValue(true);
    profiel().ArbeidsongeschiktheidVraag5.setValue(11); // 7
    profiel().ArbeidsongeschiktheidVraag6.setValue(16); // 2
    profiel().ArbeidsongeschiktheidVraag7.setValue(17); // 7: 16 in all
    const RisicoProfielT berekend = BerekenRisicoProfiel(profiel());
    EXPECT_EQ(berekend.Bereidheid[0], 39);
    EXPECT_EQ(berekend.Bereidheid[1], 28);
    EXPECT_EQ(berekend.Bereidheid[4], 22);

    const auto tabel = CreateRisicoProfielBereidheidTabel(situatie);
    ASSERT_EQ(tabel->getRowCount(), 6);
    EXPECT_EQ(Rij(*tabel, 0),
              QStringLiteral("Wat is uw risicobereidheid|Zeer laag|Laag|Beperkt|Hoog|Zeer hoog|Score"));
    EXPECT_EQ(tabel->getCellTexts(0, 3), QStringLiteral("Arbeidsongeschiktheid"));
    EXPECT_EQ(tabel->getCellTexts(6, 3), QStringLiteral("22"));
    EXPECT_TRUE(tabel->getCellTextsItalic(6, 3));
    // 39 and 28 are "Zeer hoog", 22 too.
    EXPECT_EQ(plaatjes(*tabel, 1, 5), QStringList({"KPLeeg.png", "KPLeeg.png", "KPLeeg.png",
                                                   "KPLeeg.png", "KPZeerLaag.png"}));
    EXPECT_EQ(Rij(*tabel, 4), QStringLiteral("Totaal|0|0|0|0|89|89"));
    // W1, W2, W6: P 0, C 8, S 40, R 84, Q 90.
    EXPECT_EQ(Rij(*tabel, 5),
              QStringLiteral("Berekende score-range|0 - 0|1 - 8|9 - 40|41 - 84|85 - 90|"));
}

TEST_F(RisicoProfielTabellen, TheCorrectionNeedsTwoOfTheFirstThree)
{
    const struct
    {
        const char *Naam;
        std::array<int, 7> Voor;
        std::array<int, 7> Na;
    } gevallen[] = {
        {"W1 and W2 at their limits: W6 18 becomes 22",
         {39, 28, -1, -1, 18, -1, -1},
         {39, 28, -1, -1, 22, -1, -1}},
        {"W2 and W3: W7 11 to 15, W8 21 to 22",
         {0, 28, 35, 3, 16, 11, 21},
         {0, 28, 35, 3, 22, 15, 22}},
        {"only W1: nothing changes", {39, 27, 34, 0, 18, 12, 16}, {39, 27, 34, 0, 18, 12, 16}},
        {"outside the ranges: nothing changes",
         {40, 30, 0, 0, 15, 10, 22},
         {40, 30, 0, 0, 15, 10, 22}},
        {"W7 14 and W6 21 are the tops of their ranges",
         {39, 28, 0, 0, 21, 14, 15},
         {39, 28, 0, 0, 22, 15, 15}},
    };
    for (const auto &geval : gevallen) {
        std::array<int, 7> scores = geval.Voor;
        RisicoBereidheidCorrectie(scores);
        EXPECT_EQ(scores, geval.Na) << geval.Naam;
    }
}

TEST_F(RisicoProfielTabellen, AWillingnessOfZeroFallsInTheFirstBand)
{
    profiel().Risicobereidheid.setValue(true);
    profiel().RisicoVraag1.setValue(0);
    const auto tabel = CreateRisicoProfielBereidheidTabel(situatie);
    ASSERT_EQ(tabel->getRowCount(), 4);
    EXPECT_EQ(tabel->getCellTexts(6, 1), QStringLiteral("0"));
    EXPECT_EQ(tabel->getCellImageTexts(1, 1), plaatje("KPZeerHoog.png"));
    EXPECT_EQ(plaatjes(*tabel, 1, 5), QStringList({"KPZeerHoog.png", "KPLeeg.png", "KPLeeg.png",
                                                   "KPLeeg.png", "KPLeeg.png"}));
    // The band limits of each subject, at their tops and one above.
    const struct
    {
        int Onderwerp;
        int Score;
        int Band;
    } gevallen[] = {{0, 0, 0},  {0, 1, 1},  {0, 14, 2}, {0, 38, 3}, {0, 39, 4}, {2, 2, 0},
                    {2, 3, 1},  {2, 30, 3}, {2, 31, 4}, {3, 4, 1},  {3, 16, 4}, {5, 14, 3},
                    {6, 22, 4}, {6, 1, 0},  {6, 2, 1},  {4, 1, 0},  {4, 2, 1},  {5, 1, 0},
                    {5, 2, 1},  {1, 25, 3}, {1, 26, 4}};
    for (const auto &geval : gevallen)
        EXPECT_EQ(RisicoBereidheidBand(geval.Onderwerp, geval.Score), geval.Band)
            << geval.Onderwerp << " " << geval.Score;
}

TEST_F(RisicoProfielTabellen, NoThemeAskedGivesNoScoreTableAndAVeryDefensiveProfile)
{
    // Without a subject a table has no ranges to print ("0 - 0", "1 - 0"):
    // its one sentence stands instead.
    const auto kennis = CreateRisicoProfielKennisTabel(situatie);
    const auto bereidheid = CreateRisicoProfielBereidheidTabel(situatie);
    EXPECT_EQ(Kolom(*kennis, 0), QStringList({kKennisNietGevraagd}));
    EXPECT_EQ(Kolom(*bereidheid, 0), QStringList({kBereidheidNietGevraagd}));
    EXPECT_EQ(CreateRisicoProfielIndicatie(situatie)->getCellImageTexts(0, 0),
              plaatje("KPZeerDefensief.png"));
    // No profile was made: the score says so instead of "Risico-score: 0"
    // (and the report leaves the other tables out, DossierTabellen).
    EXPECT_FALSE(KlantProfielStand(algemeen()).ingevoerd());
    const auto score = CreateRisicoProfielScore(situatie);
    ASSERT_EQ(score->getRowCount(), 1);
    EXPECT_TRUE(score->basic);
    EXPECT_EQ(Kolom(*score, 0), QStringList({kGeenKlantProfiel}));
    EXPECT_EQ(kGeenKlantProfiel, QStringLiteral("Er is geen klantprofiel ingevoerd in deze berekening."));
}

// One kind of question asked, the other not: the table of the other is its
// one sentence (no range of no subject, "0 - 0", "1 - 0"), the table of the
// asked kind keeps its rows and ranges, and the score is told as that kind's
// alone, not as "0 voor uw risicobereidheid".
TEST_F(RisicoProfielTabellen, WithOneKindOfQuestionAskedTheOtherTableIsOneSentence)
{
    const struct
    {
        const char *wat;
        std::function<void(KlantProfielNewDataT &)> beantwoord;
        bool kennisGevraagd;
        bool bereidheidGevraagd;
        const char *totaal;
    } gevallen[] = {
        {"only the general knowledge, \"genoeg\"",
         [](KlantProfielNewDataT &p) {
             p.Algemeen.setValue(true);
             p.Algemeen1Vraag2.setValue(9); // 7
         },
         true, false,
         "Uw antwoorden op de vragen over uw kennis en ervaring geven een risico-score van 7. Daarmee is uw "
         "risicoprofiel neutraal."},
        {"only the general willingness",
         [](KlantProfielNewDataT &p) {
             p.Risicobereidheid.setValue(true);
             p.RisicoVraag1.setValue(1); // 7
         },
         false, true,
         "Uw antwoorden op de vragen over uw risicobereidheid geven een risico-score van 7. Daarmee is uw "
         "risicoprofiel "},
        {"both",
         [](KlantProfielNewDataT &p) {
             p.Algemeen1Vraag2.setValue(8); // 4
             p.Risicobereidheid.setValue(true);
             p.RisicoVraag1.setValue(1); // 7
         },
         true, true,
         "Samen geven uw antwoorden een risico-score van 11: 4 voor uw kennis en ervaring en 7 voor uw "
         "risicobereidheid. Daarmee is uw risicoprofiel "},
    };
    for (const auto &g : gevallen) {
        HuidigeSituatieFieldT eigen{QStringLiteral("HuidigeSituatie")};
        AnalyseAlgemeenDataT &a = eigen.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        a.KlantProfiel.getKlantProfiel().KlantProfielOnNew.setValue(true);
        g.beantwoord(a.KlantProfielNew.getKlantProfielNew());
        ASSERT_TRUE(KlantProfielStand(a).standaard()) << g.wat;
        const auto kennis = CreateRisicoProfielKennisTabel(eigen);
        const auto bereid = CreateRisicoProfielBereidheidTabel(eigen);
        const QStringList kennisCellen = Kolom(*kennis, 0);
        const QStringList bereidCellen = Kolom(*bereid, 0);
        EXPECT_EQ(kennisCellen.contains(kKennisNietGevraagd), !g.kennisGevraagd) << g.wat;
        EXPECT_EQ(kennisCellen.contains(QStringLiteral("Berekende score-range")), g.kennisGevraagd) << g.wat;
        EXPECT_EQ(bereidCellen.contains(kBereidheidNietGevraagd), !g.bereidheidGevraagd) << g.wat;
        EXPECT_EQ(bereidCellen.contains(QStringLiteral("Berekende score-range")), g.bereidheidGevraagd) << g.wat;
        // An asked table's ranges run upward from 0, each above the last.
        for (const ReportTableT *t : {kennis.get(), bereid.get()}) {
            if (t->getRowCount() < 2)
                continue;
            const int rij = t->getRowCount() - 1;
            int vorige = -1;
            for (int k = 1; k < t->getColumnCount() - 1; ++k) {
                const QStringList grenzen = t->getCellTexts(k, rij).split(QStringLiteral(" - "));
                ASSERT_EQ(grenzen.size(), 2) << g.wat << " " << t->getCellTexts(k, rij).toStdString();
                EXPECT_EQ(grenzen[0].toInt(), vorige + 1) << g.wat << " column " << k;
                EXPECT_GE(grenzen[1].toInt(), grenzen[0].toInt()) << g.wat << " column " << k;
                vorige = grenzen[1].toInt();
            }
        }
        EXPECT_TRUE(CreateRisicoProfielTotaal(eigen)->getCellTexts(0, 0).startsWith(QString::fromUtf8(g.totaal)))
            << g.wat << ": " << CreateRisicoProfielTotaal(eigen)->getCellTexts(0, 0).toStdString();
    }
}

// The general page is asked whatever themes page 0 ticks: a profile
// answered there, with no theme ticked, is a profile made, and the answers
// given are its rows. A subject neither ticked nor answered stays out.
TEST_F(RisicoProfielTabellen, AnAnswerGivenWithoutItsThemeTickedIsAskedAndMakesTheProfile)
{
    profiel().Algemeen.setValue(true);
    profiel().Algemeen1Vraag1.setValue(0);
    profiel().Algemeen1Vraag2.setValue(8); // knows little: 4
    ASSERT_FALSE(profiel().Hypotheken2.getValue());
    const RisicoProfielT gemaakt = BerekenRisicoProfiel(profiel());
    EXPECT_TRUE(KlantProfielStand(algemeen()).standaard());
    EXPECT_EQ(gemaakt.Kennis[0], 4);
    for (std::size_t i = 1; i < gemaakt.Kennis.size(); ++i)
        EXPECT_EQ(gemaakt.Kennis[i], kRisicoNietGevraagd) << i;
    const auto kennis = CreateRisicoProfielKennisTabel(situatie);
    ASSERT_EQ(kennis->getRowCount(), 4);
    EXPECT_EQ(kennis->getCellTexts(0, 1), QStringLiteral("Algemene Financiële productkennis"));
    EXPECT_EQ(plaatjes(*kennis, 1, 4), QStringList({"KPLeeg.png", "KPWeinig.png", "KPLeeg.png", "KPLeeg.png"}));
    // One subject of 2 to 10 points: 4 lies above its first band (B1 = 2).
    EXPECT_EQ(Kolom(*CreateRisicoProfielScore(situatie), 0), QStringList({"Defensief", "Risico-score: 4"}));

    // A willingness question answered without its theme: its subject too.
    profiel().RisicoVraag1.setValue(1); // 7
    const RisicoProfielT bereid = BerekenRisicoProfiel(profiel());
    EXPECT_EQ(bereid.Bereidheid[0], 7);
    for (std::size_t i = 1; i < bereid.Bereidheid.size(); ++i)
        EXPECT_EQ(bereid.Bereidheid[i], kRisicoNietGevraagd) << i;
    EXPECT_EQ(CreateRisicoProfielBereidheidTabel(situatie)->getRowCount(), 4);
}

TEST_F(RisicoProfielTabellen, AScoreAtTheTopOfTheFirstBandIsVeryDefensiveOneMoreDefensive)
{
    // Only the mortgage theme: the general knowledge and W2 are asked.
    // B1 = 0 + 2, B2 = 1 + 4, B3 = 11 + 7, B4 = 25 + 10.
    profiel().Hypotheken2.setValue(true);
    profiel().Algemeen1Vraag2.setValue(7); // knows nothing: 2
    EXPECT_EQ(Kolom(*CreateRisicoProfielScore(situatie), 0),
              QStringList({"Zeer defensief", "Risico-score: 2"}));
    profiel().Hypotheken2Vraag8.setValue(25); // 1 more
    EXPECT_EQ(Kolom(*CreateRisicoProfielScore(situatie), 0),
              QStringList({"Defensief", "Risico-score: 3"}));
    EXPECT_EQ(CreateRisicoProfielIndicatie(situatie)->getCellImageTexts(0, 0),
              plaatje("KPDefensief.png"));

    const auto legenda = CreateRisicoProfielLegenda(situatie);
    ASSERT_EQ(legenda->getRowCount(), 5);
    ASSERT_EQ(legenda->getColumnCount(), 2);
    EXPECT_TRUE(legenda->basic);
    EXPECT_EQ(Rij(*legenda, 0), QStringLiteral("< 3|Zeer defensief"));
    EXPECT_EQ(Rij(*legenda, 1), QStringLiteral("3 - 5|Defensief"));
    EXPECT_EQ(Rij(*legenda, 2), QStringLiteral("6 - 18|Neutraal"));
    EXPECT_EQ(Rij(*legenda, 3), QStringLiteral("19 - 35|Offensief"));
    EXPECT_EQ(Rij(*legenda, 4), QStringLiteral("> 35|Zeer offensief"));
}

TEST_F(RisicoProfielTabellen, ProfileNamesAndPicturesByBand)
{
    RisicoProfielT profiel;
    profiel.Banden = {16, 55, 142, 234};
    const struct
    {
        int Score;
        const char *Naam;
        const char *Plaatje;
    } gevallen[] = {
        {0, "Zeer defensief", "KPZeerDefensief.png"},
        {16, "Zeer defensief", "KPZeerDefensief.png"},
        {17, "Defensief", "KPDefensief.png"},
        {55, "Defensief", "KPDefensief.png"},
        {56, "Neutraal", "KPNeutraal.png"},
        {142, "Neutraal", "KPNeutraal.png"},
        {143, "Offensief", "KPOffensief.png"},
        {234, "Offensief", "KPOffensief.png"},
        {235, "Zeer offensief", "KPZeerOffensief.png"},
        {-3, "ongeldige waarde (-3)", "KPLeeg.png"},
    };
    for (const auto &geval : gevallen) {
        EXPECT_EQ(RisicoProfielNaam(profiel, geval.Score), QString::fromUtf8(geval.Naam))
            << geval.Score;
        EXPECT_EQ(RisicoProfielPlaatje(profiel, geval.Score), QString::fromLatin1(geval.Plaatje))
            << geval.Score;
    }
}

TEST_F(RisicoProfielTabellen, PicturesLiveInTheGeneralLayoutFolder)
{
    const QString map = EnvironmentInstellingenObjectT::getInstance().getLayoutAlgemeenFolder();
    EXPECT_TRUE(map.endsWith(QLatin1Char('/')) || map.endsWith(QLatin1Char('\\')));
    EXPECT_EQ(plaatje("KPLeeg.png"), map + QStringLiteral("KPLeeg.png"));
}

} // namespace

namespace {

// Each of the seven willingness subjects asked alone: its row carries the
// name its theme has in the questionnaire, never a knowledge subject's.
TEST_F(RisicoProfielTabellen, EachWillingnessRowCarriesItsOwnThemesName)
{
    using ThemaT = DataBooleanFieldT &(*)(KlantProfielNewDataT &);
    const struct
    {
        ThemaT thema;
        const char *label;
    } gevallen[] = {
        {[](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Risicobereidheid; }, "Algemene risicobereidheid"},
        {[](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Hypotheken2; }, "Hypotheken"},
        {[](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Vermogensopbouw; }, "Vermogensopbouw"},
        {[](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Werkloosheid; }, "Werkloosheid"},
        {[](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Arbeidsongeschiktheid; },
         "Arbeidsongeschiktheid"},
        {[](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Nabestaanden; }, "Nabestaanden"},
        {[](KlantProfielNewDataT &p) -> DataBooleanFieldT & { return p.Pensioen; }, "Pensioen"},
    };
    const auto &kennis = RisicoKennisOnderwerpen();
    for (const auto &geval : gevallen) {
        HuidigeSituatieFieldT eigen{QStringLiteral("HuidigeSituatie")};
        KlantProfielNewDataT &p =
            eigen.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfielNew.getKlantProfielNew();
        geval.thema(p).setValue(true);
        const auto tabel = CreateRisicoProfielBereidheidTabel(eigen);
        ASSERT_EQ(tabel->getRowCount(), 4) << geval.label;
        EXPECT_EQ(tabel->getCellTexts(0, 1), QString::fromUtf8(geval.label));
        EXPECT_EQ(std::find(kennis.begin(), kennis.end(), tabel->getCellTexts(0, 1).toStdString()), kennis.end())
            << geval.label << " is a knowledge subject's label";
    }
}

// The two tables' totals are the sums of their rows' scores, each score in
// the score column and its picture in the column of its band; the sentence
// under them adds both totals to the profile's score: the knowledge 4 + 4,
// the willingness 9 + 9 (answers of the general and the pension questions),
// together 26 as "Risico-score: 26" says.
TEST_F(RisicoProfielTabellen, TheTotalsAddUpToTheProfilesScore)
{
    profiel().Risicobereidheid.setValue(true);
    profiel().Pensioen.setValue(true);
    profiel().Algemeen1Vraag2.setValue(8); // knows little: 4
    profiel().PensioenVraag1.setValue(1);  // knows little: 4
    profiel().RisicoVraag1.setValue(1);    // 7
    profiel().RisicoVraag2.setValue(5);    // 2
    profiel().RisicoVraag3.setValue(9);    // 0
    profiel().RisicoVraag4.setValue(12);   // 0: W1 = 9
    profiel().PensioenVraag5.setValue(11); // 2
    profiel().PensioenVraag6.setValue(14); // 2
    profiel().PensioenVraag7.setValue(18); // 5: W8 = 9

    const auto kennis = CreateRisicoProfielKennisTabel(situatie);
    const auto bereid = CreateRisicoProfielBereidheidTabel(situatie);
    const auto controleer = [](const ReportTableT &aTabel, int aBanden, int aTotaal) {
        const int totaalRij = aTabel.getRowCount() - 2;
        const int scoreKolom = aBanden + 1;
        EXPECT_EQ(aTabel.getCellTexts(scoreKolom, 0), QStringLiteral("Score"));
        int som = 0;
        std::vector<int> perBand(std::size_t(aBanden) + 1, 0);
        for (int rij = 1; rij < totaalRij; ++rij) {
            const int score = aTabel.getCellTexts(scoreKolom, rij).toInt();
            som += score;
            int gemarkeerd = 0;
            for (int kolom = 1; kolom <= aBanden; ++kolom) {
                if (QFileInfo(aTabel.getCellImageTexts(kolom, rij)).fileName() != QStringLiteral("KPLeeg.png")) {
                    ++gemarkeerd;
                    perBand[std::size_t(kolom)] += score;
                }
            }
            EXPECT_EQ(gemarkeerd, 1) << "row " << rij << ": one answer marked";
        }
        for (int kolom = 1; kolom <= aBanden; ++kolom)
            EXPECT_EQ(aTabel.getCellTexts(kolom, totaalRij).toInt(), perBand[std::size_t(kolom)]) << "band " << kolom;
        EXPECT_EQ(som, aTotaal);
        EXPECT_EQ(aTabel.getCellTexts(scoreKolom, totaalRij), QString::number(aTotaal));
    };
    controleer(*kennis, 4, 8);
    controleer(*bereid, 5, 18);
    EXPECT_EQ(Kolom(*bereid, 0).mid(1, 2), QStringList({"Algemene risicobereidheid", "Pensioen"}));

    const RisicoProfielT berekend = BerekenRisicoProfiel(profiel());
    ASSERT_EQ(berekend.Totaal, 26);
    EXPECT_EQ(Kolom(*CreateRisicoProfielScore(situatie), 0).value(1), QStringLiteral("Risico-score: 26"));
    EXPECT_EQ(CreateRisicoProfielTotaal(situatie)->getCellTexts(0, 0),
              QStringLiteral("Samen geven uw antwoorden een risico-score van 26: 8 voor uw kennis en ervaring en 18 "
                             "voor uw risicobereidheid. Daarmee is uw risicoprofiel ") +
                  RisicoProfielNaam(berekend, 26).toLower() + QLatin1Char('.'));

    // Nothing asked: no sums, the text that says so.
    HuidigeSituatieFieldT leeg{QStringLiteral("HuidigeSituatie")};
    EXPECT_EQ(CreateRisicoProfielTotaal(leeg)->getCellTexts(0, 0), kGeenKlantProfiel);
}

} // namespace
