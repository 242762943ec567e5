#pragma once

// The pension statements declared for client and partner (advice report):
// the old-age and survivor's pensions, and the orphans' pensions.

#include "reports/tables/TabelBouwers.h"

// Header; then per person with statements: an empty row, a row per
// statement, an empty row and the person's "Totaal". Eight columns when
// the dossier has a partner or the partner has statements, else six. No
// statements at all: no table.
ReportT::TablePtr CreateTabelSamenvattingOpgegevenUPO(const HuidigeSituatieFieldT &aSituatie);

// The same layout with the orphans' pensions up to 18 and up to 21; six
// columns.
ReportT::TablePtr CreateTabelSamenvattingOpgegevenWP(const HuidigeSituatieFieldT &aSituatie);
