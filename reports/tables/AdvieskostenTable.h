#pragma once

// What the advice costs the client: every fixed or hourly fee recorded on
// the calculation, their total, and whether the costs are financed through
// EDR Works.

#include "reports/tables/TabelBouwers.h"

// Four columns: the label, the amount of one fee, the total and a marker
// column. Three empty rows first; the fee rows and "Totaal advieskosten"
// only when the rounded total is above 0; then a row with "+" in the marker
// column and, when the costs are financed via EDR Works, that row; with
// neither fees nor EDR Works one row of the text below. The dossier field
// is not read.
inline const QString kGeenAdvieskosten = QStringLiteral("Voor dit advies zijn geen advieskosten opgegeven.");
ReportT::TablePtr BuildAdvieskostenTable(const HuidigeSituatieFieldT &aSituatie,
                                         const HypotheekBerekeningItemDataT &anItem);

// The hours of an hourly fee: one or two decimals, no leading zero below one
// hour, the program's decimal separator ("12,5", "12,0", ",5").
QString AdviesUrenTekst(double anUren);
