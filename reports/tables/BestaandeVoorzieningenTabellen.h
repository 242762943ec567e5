#pragma once

// What the household already has (advice report): its children.

#include "reports/tables/TabelBouwers.h"

// The children two by two: per block the rows "Naam", "Geslacht" and
// "Geboortedatum", an empty row between blocks; an odd last child leaves
// "   " in column 2. No children: a table of no rows.
ReportT::TablePtr CreateTabelKinderen(const HuidigeSituatieFieldT &aSituatie);
