#pragma once

// The solar-panel table of the advice report: what the panels the adviser
// specified cost, how they are paid for, what they yield and save per month
// and after 1 to 25 years, and when they have paid for themselves. Placed at
// "tabelZonnepanelen" when the dossier has solar panels specified.

#include "calculation/engine/ZonnePaneel.h"
#include "reports/tables/TabelBouwers.h"

#include <QString>

#include <utility>

class BesparingDataT;

// Three columns (the last stays empty) and 17 rows, frame on and the plain
// style off; column 1 right-aligned. Built from the dossier's first savings
// check; none when the dossier has no savings check (the solar flag set
// without panels entered).
ReportT::TablePtr BuildZonnepanelenTable(const NewDossierDataT &aDossier);

// The same for one savings check.
ReportT::TablePtr BuildZonnepanelenTableVoor(const BesparingDataT &aBesparing);

// The calculator's inputs for a savings check: the same rate and term for
// the three ways of financing, the costs for the mortgage and the credit;
// without financing of its own (kind 1) 2 % over 120 months without costs.
TZonnePaneelInvoerT ZonnepanelenInvoer(const BesparingDataT &aBesparing);

// The last row's two cells for a break-even month (-1 or less: never).
std::pair<QString, QString> ZonnepanelenTerugverdienTekst(int aMaand);
