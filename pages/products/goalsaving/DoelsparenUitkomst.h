#pragma once

// What a goal-saving calculation yields, apart from the module that made it:
// the page shows it in its result fields, its value table and its chart,
// and the personal-financial-advice document draws the same chart from it.

#include <QString>

#include <vector>

class QChart;
class VerzekeringBlackboxT;

// One year of the module's results.
struct DoelsparenJaarT
{
    int jaar = 0;
    double kapitaal = 0;
    // The capital at the historical return.
    double kapitaalHistorisch = 0;
    double cumulatiefBetaald = 0;
};

struct DoelsparenUitkomstT
{
    double premie = 0;
    double verzekerdBedrag = 0;
    double kapitaal4Procent = 0;
    double kapitaalHistorisch = 0;
    double gegarandeerdKapitaal = 0;
    int maatschappijId = 0;
    std::vector<DoelsparenJaarT> jaren;
};

// The results of a module that has calculated.
DoelsparenUitkomstT DoelsparenUitkomstVan(const VerzekeringBlackboxT &aModule);

// One row of the value table.
struct DoelsparenRijT
{
    int jaar = 0;
    double kapitaal = 0;
    // The growth since the row before (whole euros).
    double opbouw = 0;
    double cumulatiefBetaald = 0;
};

// The rows of the value table: a year is written when its capital, rounded
// to whole euros, differs from that of the last written row, and its year
// and capital are above 0 (years a module did not report carry no capital).
std::vector<DoelsparenRijT> DoelsparenRijen(const std::vector<DoelsparenJaarT> &someJaren);

// The insurer whose modules report the capital at the historical return.
inline constexpr int kDoelsparenMaatschappijHistorisch = 121;

// Draws the results into the chart (replacing what it held): the capital
// titled aTitel, for insurer 121 the capital at the historical return, and
// the cumulative amount paid, each only for the years the capital grows.
void TekenDoelsparenGrafiek(const DoelsparenUitkomstT &aUitkomst, QChart &aGrafiek, const QString &aTitel);
