#pragma once

// The financing block of the advice-variable pass: the general costs, the
// income totals the personal-data block kept in the output cache, the
// interest-surcharge texts, the amounts of the purchase or the change of the
// mortgage by kind of calculation, the ownership of the collateral, the
// current mortgage and its four loan parts, the benefit of a refinancing,
// the bridging loan, the company car and other additions to income, and the
// wealth available from the sale of the current home.

#include "core/base/Types.h"

#include <QString>

#include <functional>
#include <optional>

class ReportGeneratorT;

// What a refinancing gains, as the break-even calculation of the advice
// gives it: the saving over the shortest fixed-rate period and the day the
// saving first exceeds the refinancing costs (0: never).
struct OversluitVoordeelT
{
    double Besparing = 0.0;
    TDateTime BreakEvenDatum = 0.0;
};

// What the block computes outside the dossier.
struct FinancieringBronT
{
    // Runs the break-even calculation of the generator's advice for a
    // number of years; none when it failed.
    std::function<std::optional<OversluitVoordeelT>(ReportGeneratorT &, int aJaren)> Oversluitvoordeel;
};

// The program's break-even calculator.
FinancieringBronT ProgrammaFinancieringBron();

// The surcharge text of a loan as the documents show it: without line feeds.
QString RenteopslagTekst(const QString &aTekst);
// The extra text on the budget options of an SNS arrangement (any case);
// empty for other arrangements.
QString SNSBudgetTekst(const QString &anArrangementId);
// The company car's monthly addition: percentage of the catalogue value
// over twelve months.
double AutoVanDeZaakPerMaand(int aPercentage, double aCatalogusWaarde);

// The benefit texts of a refinancing.
struct OversluitTekstenT
{
    double Voordeel = 0.0;           // the saving less the costs
    QString FinancieringskostenExtra; // months to break even, or "Geen voordeel bij oversluiten"
    double BesparingPerMaand = 0.0;  // the benefit over the shortest period
    QString Tekst;                   // the benefit and the shortest period, or "n.v.t."
};
OversluitTekstenT OversluitTeksten(double aBesparing, double aKosten, int aKortsteRVP, TDateTime anIngangsdatum,
                                   TDateTime aBreakEvenDatum);

void FillFinancieringVariabelen(ReportGeneratorT &aGenerator, const FinancieringBronT &aBron);
