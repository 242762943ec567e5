// The rules of the maximum grid's cells and of its sort.

#include "pages/mortgage/maximum/MaximaalGrid.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "tests/pages/mortgage/maximum/MaximaalPageTestSupport.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

#include <gtest/gtest.h>

using maximaal_test::resultaat;

TEST(MaximaalGridCellen, TheOutcomeCodesOfTheLenderTest)
{
    // Requested 250,000; the maximum is 247,000 (a near miss) or 200,000.
    const struct
    {
        int status;
        double maximum;
        const char *explain;
        const char *advies;
    } gevallen[] = {
        {0, 200000, "1", "1"},   {20, 200000, "1", "1"},  {23, 200000, "5", "1"},  {1, 247000, "2", "2"},
        {10, 247000, "2", "2"},  {13, 247000, "2", "2"},  {21, 200000, "2", "2"},  {1, 200000, "3", "3"},
        {12, 200000, "3", "3"},  {14, 247000, "3", "3"},  {16, 200000, "2", "2"},  {19, 200000, "2", "2"},
        {15, 247000, "4", "4"},  {8, 247000, "3", "3"},   {2, 247000, "3", "3"},   {9, 200000, "3", "3"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.status);
        EXPECT_EQ(MaximaalExplainCode(g.status, 250000, g.maximum), QLatin1String(g.explain));
        EXPECT_EQ(MaximaalAdviesCode(g.status, 250000, g.maximum), QLatin1String(g.advies));
    }
}

TEST(MaximaalGridCellen, TheOutcomeCodesOfTheCodeOfConduct)
{
    const struct
    {
        int status;
        double maximum;
        const char *code;
    } gevallen[] = {
        {0, 100000, "1"},  {20, 100000, "1"}, {23, 249000, "3"}, {1, 249000, "2"}, {1, 200000, "3"},
        {10, 249000, "3"}, {16, 100000, "2"}, {19, 100000, "2"}, {21, 100000, "2"}, {15, 249000, "4"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(MaximaalGHFCode(g.status, 250000, g.maximum), QLatin1String(g.code)) << g.status;
}

TEST(MaximaalGridCellen, StatusesWithoutATestLeaveTheAmountsEmpty)
{
    for (int status : {8, 9, 15, 0, 1}) {
        SCOPED_TRACE(status);
        const auto r = resultaat(QStringLiteral("KL"), status, 240000, 4.2);
        r->RenteEffect = 0.1;
        const MaximaalCellenT c = MaximaalCellen(*r, MaximaalCelInvoerT{250000, 250000, false, 0});
        const bool leeg = MaximaalZonderBedragen(status);
        for (int k : {mkMaxLening, mkWoonlast, mkAnnRente, mkRenteEffect, mkToetsrente})
            EXPECT_EQ(c[size_t(k)].isEmpty(), leeg) << k;
        EXPECT_FALSE(c[mkGHFNormInkomen].isEmpty());
        EXPECT_FALSE(c[mkToetsGHF].isEmpty());
    }
}

TEST(MaximaalGridCellen, TheLoanToValue)
{
    EXPECT_EQ(MaximaalMarktwaardeTekst(250000, 300000), QStringLiteral("    83,3%"));
    EXPECT_EQ(MaximaalMarktwaardeTekst(360000, 300000), QStringLiteral("   120,0%"));
    EXPECT_EQ(MaximaalMarktwaardeTekst(361000, 300000), QStringLiteral("> 120%"));
    EXPECT_EQ(MaximaalMarktwaardeTekst(-5000, 300000), QStringLiteral("     0,0%"));
    EXPECT_EQ(MaximaalMarktwaardeTekst(250000, 0), QStringLiteral("n.v.t."));
    EXPECT_EQ(MaximaalMarktwaardeTekst(250000, -1), QStringLiteral("n.v.t."));
}

// A lender stopped or warned by the validation points in its information
// cell at the button that gives the reasons; another text of those statuses and another status keep their own
// text, whatever explanation they have (the norm's heading).
TEST(MaximaalGridCellen, AValidationStopSaysWhy)
{
    const struct
    {
        int status;
        const char *tekst;
        QStringList uitleg;
        const char *cel;
    } gevallen[] = {
        {15, "Validatiestop", {QStringLiteral("De looptijd is langer dan 30 jaar.<br>Kort de looptijd in.")},
         "Validatiestop: zie Advies"},
        {16, "Waarschuwing", {QStringLiteral("<b>Geen</b> taxatierapport.")}, "Waarschuwing: zie Advies"},
        {15, "Validatiestop", {}, "Validatiestop"},
        {15, "NHG niet mogelijk", {QStringLiteral("MAXIMAALTOETS VOOR SNS Bank Hypotheek")}, "NHG niet mogelijk"},
        {0, "", {QStringLiteral("Maximaal op basis van inkomen.")}, ""},
    };
    for (const auto &g : gevallen) {
        auto r = resultaat(QStringLiteral("KL"), g.status, 240000, 4.2);
        r->StatusTekst = QString::fromUtf8(g.tekst);
        r->Uitleg = g.uitleg;
        EXPECT_EQ(MaximaalCellen(*r, MaximaalCelInvoerT{250000, 250000, false, 0})[mkInformatie],
                  QString::fromUtf8(g.cel))
            << g.status;
    }
}

TEST(MaximaalGridCellen, TheCellsOfAResult)
{
    auto r = resultaat(QStringLiteral("ABN"), 0, 312345.6, 4.125);
    r->AantalCriteria = 8;
    r->AantalCriteriaOvereen = 5; // 62.5 % rounds to even
    r->Rente2 = 0;
    r->RenteEffect = -0.1;
    r->VerplichteRisicodekking = -1;
    r->StatusTekst = QStringLiteral("Verplichte aflossing nodig !");
    r->HeeftRenteOpslagTeksten = true;
    const MaximaalCellenT c = MaximaalCellen(*r, MaximaalCelInvoerT{250000, 250000, true, 3});
    EXPECT_EQ(c[mkIcoon], QStringLiteral("3"));
    EXPECT_EQ(c[mkProduct], QStringLiteral("Arrangement ABN (*) "));
    EXPECT_EQ(c[mkWFD], QString());
    EXPECT_EQ(c[mkMaxLening], QStringLiteral(" 312.346"));
    EXPECT_EQ(c[mkSelectie], QStringLiteral(" 62"));
    EXPECT_EQ(c[mkAnnRente], QStringLiteral("4,13"));
    EXPECT_EQ(c[mkVerplRisico], QStringLiteral("       0"));
    EXPECT_EQ(c[mkMarktwaarde], QStringLiteral("    83,3%"));
    EXPECT_EQ(c[mkGHFNormOnderpand], QStringLiteral(" 330.000"));
    EXPECT_EQ(c[mkWoonlast], QStringLiteral("  12.000"));
    EXPECT_EQ(c[mkToetsrente], QStringLiteral("5,00"));
    EXPECT_EQ(c[mkRenteEffect], QStringLiteral("-0,10"));
    EXPECT_EQ(c[mkInformatie], QStringLiteral("Verplichte aflossing nodig !"));
    EXPECT_EQ(c[mkExtraInfo], QStringLiteral("1"));
    EXPECT_EQ(c[mkNieuweRente], QStringLiteral("0,00"));
    EXPECT_EQ(c[mkID], QStringLiteral("ABN"));

    r->AantalCriteria = 0;
    r->Rente = 0;
    r->RenteEffect = 0;
    const MaximaalCellenT zonder = MaximaalCellen(*r, MaximaalCelInvoerT{250000, 250000, false, 0});
    EXPECT_EQ(zonder[mkSelectie], QString());
    EXPECT_EQ(zonder[mkAnnRente], QStringLiteral("-"));
    EXPECT_EQ(zonder[mkRenteEffect], QStringLiteral("-"));
    EXPECT_EQ(zonder[mkProduct], QStringLiteral("Arrangement ABN"));
}

namespace {

// Rows of three shown columns: the maximum, the annuity rate and Explain.
MaximaalRijT rij(const QString &aMax, const QString &aRente, const QString &anExplain, const QString &anId)
{
    return MaximaalRijT{{aMax, aRente, anExplain, anId}, {QVariant(anId), {}, {}, {}}};
}

QStringList volgorde(const std::vector<MaximaalRijT> &aRijen)
{
    QStringList ids;
    for (const MaximaalRijT &r : aRijen)
        ids << r.cellen.value(3);
    return ids;
}

MaximaalSorteringT op(int aGridKolom, int aLogisch, bool anAflopend)
{
    return MaximaalSorteringT{aGridKolom, aLogisch, anAflopend, 1, 2};
}

} // namespace

TEST(MaximaalGridSortering, EqualMaximaSortedDescendingPutTheLowerRateFirst)
{
    std::vector<MaximaalRijT> rijen = {
        rij(QStringLiteral("  300000"), QStringLiteral("4,80"), QStringLiteral("1"), QStringLiteral("A")),
        rij(QStringLiteral("  350000"), QStringLiteral("4,90"), QStringLiteral("1"), QStringLiteral("B")),
        rij(QStringLiteral("  350000"), QStringLiteral("4,10"), QStringLiteral("1"), QStringLiteral("C")),
        rij(QStringLiteral("  350000"), QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("D")),
    };
    SorteerMaximaalRijen(rijen, op(0, mkMaxLening, true));
    // Without a rate the row counts as rate 0: the lowest.
    EXPECT_EQ(volgorde(rijen), (QStringList{"D", "C", "B", "A"}));
    SorteerMaximaalRijen(rijen, op(0, mkMaxLening, false));
    EXPECT_EQ(volgorde(rijen), (QStringList{"A", "B", "C", "D"}));
    // The objects travel with their rows.
    EXPECT_EQ(rijen[0].objecten.value(0).toString(), QStringLiteral("A"));
}

TEST(MaximaalGridSortering, RatesAndTextsSortWithoutTieBreak)
{
    std::vector<MaximaalRijT> rijen = {
        rij(QStringLiteral("b"), QStringLiteral("4,80"), QStringLiteral("1"), QStringLiteral("A")),
        rij(QStringLiteral("C"), QStringLiteral("4,10"), QStringLiteral("1"), QStringLiteral("B")),
        rij(QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("C")),
    };
    SorteerMaximaalRijen(rijen, op(1, mkAnnRente, false));
    // "-" cannot be read and goes last ascending.
    EXPECT_EQ(volgorde(rijen), (QStringList{"B", "A", "C"}));
    SorteerMaximaalRijen(rijen, op(0, mkProduct, false));
    EXPECT_EQ(volgorde(rijen), (QStringList{"C", "A", "B"}));
}

TEST(MaximaalGridSortering, TheLoanToValueSortsByItsValue)
{
    std::vector<MaximaalRijT> rijen = {
        rij(QStringLiteral("   95,0%"), QStringLiteral("4,80"), QStringLiteral("1"), QStringLiteral("A")),
        rij(QStringLiteral("  105,5%"), QStringLiteral("4,10"), QStringLiteral("1"), QStringLiteral("B")),
        rij(QStringLiteral("   95,0%"), QStringLiteral("4,10"), QStringLiteral("1"), QStringLiteral("C")),
        rij(QStringLiteral("    9,5%"), QStringLiteral("4,10"), QStringLiteral("1"), QStringLiteral("D")),
    };
    SorteerMaximaalRijen(rijen, op(0, mkMarktwaarde, true));
    EXPECT_EQ(volgorde(rijen), (QStringList{"B", "C", "A", "D"}));
}

// The amounts carry thousands points: a million sorts above a few hundred
// thousand and a negative monthly room below nothing, by value, not by text.
TEST(MaximaalGridSortering, AmountsWithThousandsPointsSortByValue)
{
    std::vector<MaximaalRijT> rijen = {
        rij(MaximaalGetal(365324, 8, 0), QStringLiteral("4,80"), QStringLiteral("1"), QStringLiteral("A")),
        rij(MaximaalGetal(1200000, 8, 0), QStringLiteral("4,10"), QStringLiteral("1"), QStringLiteral("B")),
        rij(MaximaalGetal(-4916, 8, 0), QStringLiteral("4,10"), QStringLiteral("1"), QStringLiteral("C")),
        rij(MaximaalGetal(0, 8, 0), QStringLiteral("4,10"), QStringLiteral("1"), QStringLiteral("D")),
    };
    EXPECT_EQ(rijen[1].cellen.value(0), QStringLiteral("1.200.000"));
    EXPECT_EQ(rijen[2].cellen.value(0), QStringLiteral("  -4.916"));
    SorteerMaximaalRijen(rijen, op(0, mkWoonlast, true));
    EXPECT_EQ(volgorde(rijen), (QStringList{"B", "A", "D", "C"}));
}

TEST(MaximaalGridSortering, AfterSortingThePossibleRowsStayOnTop)
{
    std::vector<MaximaalRijT> rijen = {
        rij(QStringLiteral("  400000"), QStringLiteral("4,00"), QStringLiteral("3"), QStringLiteral("Onmogelijk")),
        rij(QStringLiteral("  390000"), QStringLiteral("4,00"), QStringLiteral("2"), QStringLiteral("Bijna")),
        rij(QStringLiteral("  380000"), QStringLiteral("4,00"), QStringLiteral("5"), QStringLiteral("Opmerking")),
        rij(QStringLiteral("  300000"), QStringLiteral("4,00"), QStringLiteral("1"), QStringLiteral("Laag")),
        rij(QStringLiteral("  370000"), QStringLiteral("4,00"), QStringLiteral("4"), QStringLiteral("Stop")),
        rij(QStringLiteral("  350000"), QStringLiteral("4,00"), QStringLiteral("1"), QStringLiteral("Hoog")),
    };
    for (bool aflopend : {true, false}) {
        SorteerMaximaalRijen(rijen, op(0, mkMaxLening, aflopend));
        GroepeerMaximaalRijen(rijen, 2);
        if (aflopend)
            EXPECT_EQ(volgorde(rijen), (QStringList{"Hoog", "Laag", "Opmerking", "Bijna", "Onmogelijk", "Stop"}));
        else
            EXPECT_EQ(volgorde(rijen), (QStringList{"Laag", "Hoog", "Opmerking", "Bijna", "Stop", "Onmogelijk"}));
    }
}

// A long caption over short figures is drawn over its words (at most three
// lines, none wider than its widest word), so that the column is as narrow
// as that word; the grid still answers the caption as given, and the
// header's tooltip names it whole and says what the column shows.
TEST(MaximaalGridKoppen, LongCaptionsWrapOverTheirWordsAndKeepTheirText)
{
    QTableWidget tabel;
    MaximaalGridT grid(&tabel);
    grid.ZetKolommen({mkIcoon, mkProduct, mkSelectie, mkMaxObvExplain, mkWoonlast, mkAnnRente}, false);
    grid.ZetKopBreedtes();
    const QFontMetrics maat(tabel.horizontalHeader()->font());
    const struct
    {
        int kolom;
        const char *getoond;
        const char *tooltip;
    } gevallen[] = {
        {mkIcoon, "", "Pictogram"},
        {mkProduct, "Product", "Product"},
        {mkSelectie, "Selectie-\ncriteria", "Selectiecriteria"},
        {mkMaxObvExplain, "Leenbedrag\nop basis\nvan norm", "Leenbedrag op basis van norm"},
        {mkWoonlast, "Beschik.\nwoonlast\nper jaar", "Beschik. woonlast per jaar"},
        {mkAnnRente, "Ann.\nrente", "Ann. rente"},
    };
    int breedste = 0;
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.tooltip);
        const int k = grid.GridKolom(g.kolom);
        ASSERT_GE(k, 0);
        const QTableWidgetItem *kop = tabel.horizontalHeaderItem(k);
        ASSERT_NE(kop, nullptr);
        EXPECT_EQ(kop->text(), QString::fromUtf8(g.getoond));
        // The tooltip: the caption whole, then what the column shows.
        EXPECT_EQ(kop->toolTip(), QString::fromUtf8(g.tooltip) + QStringLiteral(": ") +
                                      MaximaalKolomUitleg(g.kolom, false));
        EXPECT_EQ(grid.cells(k, 0), MaximaalKolomKop(g.kolom, false));
        int regel = 0;
        for (const QString &r : kop->text().split(u'\n'))
            regel = std::max(regel, maat.horizontalAdvance(r));
        // The column holds its widest line whole, and no more than a few
        // pixels beside it.
        EXPECT_GE(grid.KopBreedte(k), regel);
        EXPECT_LE(grid.KopBreedte(k), regel + 20);
        breedste = std::max(breedste, int(kop->text().count(u'\n')) + 1);
    }
    EXPECT_EQ(breedste, 3);
    EXPECT_GE(tabel.horizontalHeader()->minimumHeight(), 3 * maat.lineSpacing()) << "every line of a caption shows";
}
