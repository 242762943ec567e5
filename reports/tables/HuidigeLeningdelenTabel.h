#pragma once

// The loan parts of the mortgage on the current owner-occupied home of the
// client or the partner: two parts side by side, a second block for parts 3
// and 4.

#include "reports/tables/TabelBouwers.h"

enum class LeningdelenPersoonT
{
    Client,
    Partner,
};

// The parts that hold an amount (box 1 plus box 3 above 0), in their own
// numbers ("Leningdeel 1:", "Leningdeel 3:" when part 2 is empty); part 1
// when none does. 9 rows for up to two parts, else 19. The amounts are what
// each part still owes on aStart, the advice's start (the debt the year
// tables and the inventory name, KoopLeningdeelVeldenT::aandeelOp); 0 gives
// them as entered.
ReportT::TablePtr CreateTabelHuidigeLeningdelen(const HuidigeSituatieFieldT &aSituatie,
                                                LeningdelenPersoonT aPersoon, TDateTime aStart);
ReportT::TablePtr CreateTabelHuidigeLeningdelenClient(const HuidigeSituatieFieldT &aSituatie, TDateTime aStart);
ReportT::TablePtr CreateTabelHuidigeLeningdelenPartner(const HuidigeSituatieFieldT &aSituatie, TDateTime aStart);
