#pragma once

// The household's declared living costs: every item by group with the
// group sums, and the sums in three lines per year and per month. Both read
// the expenditure of the current situation; the calculation item is not
// used. The groups and their sums are those of ModelUitgavenGroepen.h.

#include "reports/tables/TabelBouwers.h"

// 31 rows, 4 columns: two groups side by side (labels in columns 0 and 2,
// amounts in 1 and 3), a bold heading above each pair and the two group sums
// in bold below it; the obligations and telephone pair ends in a spacer row,
// the school costs have no sum row.
ReportT::TablePtr CreateTabelKostenLevensonderhoud(const HuidigeSituatieFieldT &aSituatie,
                                                   const HypotheekBerekeningItemDataT &anItem);

// "Vaste lasten", "Reserveringsuitgaven", "Huishoudelijke uitgaven" and
// "Totaal", each per year and per month (a twelfth).
ReportT::TablePtr CreateTabelTotKostenLevensonderhoud(const HuidigeSituatieFieldT &aSituatie,
                                                      const HypotheekBerekeningItemDataT &anItem);
