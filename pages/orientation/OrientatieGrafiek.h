#pragma once

// The scenario charts of the orientation: per scenario (total, 80 %
// disability, 50 % with residual capacity, 50 % without, unemployment,
// death) one bar in its own colour, and optionally narrow red bars with the
// responsible burden under each scenario.

#include <QStringList>

#include <array>

class QChart;

namespace orientatie {

inline const QStringList kScenarioLabels = {
    QStringLiteral("Totaal"), QStringLiteral("80% AO"),   QStringLiteral("50%AO+RVC"),
    QStringLiteral("50% AO"), QStringLiteral("Werkloos"), QStringLiteral("Overlijden")};

// Removes all series and draws the chart. aMarks shows the values on the
// bars (aArrows adds the pointers); with aHuidigeLast above 0 the burdens
// form a second series of narrow red bars. The left axis goes to the total
// x 1.45 with marks, else x 1.05.
void TekenScenarioGrafiek(QChart &aChart, bool aMarks, bool anArrows,
                          const std::array<double, 6> &aLasten,
                          const std::array<double, 6> &aInkomens, double aHuidigeLast);

// Shows or hides the values on all bars of the chart.
void ZetMarks(QChart &aChart, bool aZichtbaar);
// The highest value of the chart's bars; 0 without.
double HoogsteWaarde(const QChart &aChart);
// Sets the left axis maximum.
void ZetMaximum(QChart &aChart, double aMaximum);
// The left axis maximum.
double Maximum(const QChart &aChart);

} // namespace orientatie
