#pragma once

// The financing set-up of a calculation: how the need is built up from the
// purchase or base costs, the financing costs and other costs, how own funds
// reduce it, which mortgage amount results and how that splits over box 1
// and box 3. One variant per kind of calculation; the dispatcher picks it
// and sets the table's width.

#include "reports/tables/TabelBouwers.h"

// By SoortScenario: 0 new build; 1 and 5 existing home; 2 and 9 second
// (or first) mortgage; 3 and 7 increase or conversion; 4 refinancing. Every
// other kind has no set-up: no table. Width 70.
ReportT::TablePtr CreateTabelFinancieringsopzet(const HuidigeSituatieFieldT &aSituatie,
                                                const HypotheekBerekeningItemDataT &anItem);

// The variants; each returns a new table with `basic` set (the width is the
// dispatcher's).
ReportT::TablePtr CreateFinancieringsopzetNieuwbouw(const HypotheekBerekeningItemDataT &anItem,
                                                    const HuidigeSituatieFieldT &aSituatie);
ReportT::TablePtr CreateFinancieringsopzetBestaandeBouw(const HypotheekBerekeningItemDataT &anItem,
                                                        const HuidigeSituatieFieldT &aSituatie);
ReportT::TablePtr CreateFinancieringsopzetTweedeHypotheek(const HypotheekBerekeningItemDataT &anItem,
                                                          const HuidigeSituatieFieldT &aSituatie);
ReportT::TablePtr CreateFinancieringsopzetVerhogen(const HypotheekBerekeningItemDataT &anItem,
                                                   const HuidigeSituatieFieldT &aSituatie);
ReportT::TablePtr CreateFinancieringsopzetOversluiten(const HypotheekBerekeningItemDataT &anItem,
                                                      const HuidigeSituatieFieldT &aSituatie);

// Hours as the set-up writes them: up to two decimals, at least one, no
// leading zero and a decimal comma (0.5 "," "5", 2 "2,0", 1.25 "1,25").
QString FinancieringsopzetUren(double anUren);
