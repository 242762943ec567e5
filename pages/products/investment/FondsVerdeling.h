#pragma once

// The arithmetic and the checks of the fund-choice pages (the funds of a
// mixed insurance and of an investment account), apart from their widgets:
// the running totals with the weighted average return and cost, the
// policy's expected return from its funds, the checks of a chosen
// distribution and the texts of percentages. Every rounding here takes
// halves to the even number.

#include <QString>

#include <vector>

// One row of a fund grid as the totals and checks read it.
struct FondsRegelT
{
    QString naam;
    QString code;
    bool spaarfonds = false;
    // The return shown for the fund without its costs, and its costs, in
    // percent (a savings fund: the loan part's interest plus discount as
    // return, no costs).
    double rendement = 0;
    double kosten = 0;
    int minimum = 0;
    int maximum = 100;
    // The value of the percentage edit as typed.
    double percentage = 0;
};

// The footer of the grid.
struct FondsTotalenT
{
    int totaal = 0;                 // the sum of the truncated percentages
    double gemiddeldRendement = 0;  // percent
    double gemiddeldeKosten = 0;    // percent
};

// A percentage as an edit holds it: truncated to a whole number.
int FondsPercentage(double aWaarde);

// The totals of the mixed-insurance fund page. A savings fund counts in the
// averages only at 100 %; its return then sets the average. Other funds
// count with their return and costs in ten-thousandths.
FondsTotalenT GemVerzFondsTotalen(const std::vector<FondsRegelT> &someRegels);
// The totals of the investment-fund pages: returns and costs in
// hundredths, a savings fund weighs in with every percentage, and the sums
// are rounded to whole numbers before the averages are taken.
FondsTotalenT BeleggingFondsTotalen(const std::vector<FondsRegelT> &someRegels);

// The policy's expected return from its fund choice: per fund with a
// distribution of 1 or more, the fund's return including costs (a savings
// fund: interest plus discount) times the distribution.
struct GemVerzRendementInvoerT
{
    QString product;
    bool rendementNietStandaard = false;
    double huidigRendement = 0;
    // Per chosen fund: return including costs and distribution.
    std::vector<std::pair<double, int>> fondsen;
};
// The new expected return; the current one when no fund counted.
double GemVerzFondsRendement(const GemVerzRendementInvoerT &anInvoer);

// What the checks of the mixed-insurance fund page read besides the rows.
struct GemVerzFondsControleT
{
    QString product;
    int beleggingProfiel = 0;
    // The lender of the loan part's loan product; 0 when it is not known.
    int geldgever = 0;
};

// The first problem of the percentages themselves (below 0, total, minimum
// and maximum per fund); empty when there is none. The investment pages
// write the total's message without a blank before the percent sign.
QString FondsPercentagesFout(const std::vector<FondsRegelT> &someRegels, bool aSpatieVoorProcent);
// The first problem of the product's rules on the chosen funds; empty when
// there is none.
QString GemVerzFondsRegelFout(const std::vector<FondsRegelT> &someRegels, const GemVerzFondsControleT &aControle);
QString BeleggingFondsRegelFout(const std::vector<FondsRegelT> &someRegels, const QString &aProduct);

// A percentage in the grid's format: thousands points, a decimal comma, at
// least aMinDecimalen and at most aMaxDecimalen decimals, then " %".
QString FondsProcentTekst(double aWaarde, int aMinDecimalen = 2, int aMaxDecimalen = 2);

// The texts of the checks.
namespace fonds_melding {
inline const QString kNegatief = QStringLiteral("Geen van de percentages mag kleiner dan 0% zijn.");
inline const QString kTotaalGemVerz = QStringLiteral("Het totaal van de percentages moet precies 100 % zijn.");
inline const QString kTotaalBelegging = QStringLiteral("Het totaal van de percentages moet precies 100% zijn.");
inline const QString kBovenHonderd = QStringLiteral("Percentage mag maximaal 100% zijn.");
inline const QString kTienFondsen =
    QStringLiteral("Meer dan 10 fondsen tegelijk wordt door dit programma niet ondersteund.");
} // namespace fonds_melding
