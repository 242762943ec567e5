#pragma once

// Where the household lives now (client and partner, rented or owned) and
// the home it will own after the advice.

#include "reports/tables/TabelBouwers.h"

// Address and housing kind per person ("Cliënt en partner" in one column
// when they live together), then the rental rows when someone rents and the
// owner rows when someone owns (three ground-lease rows when an owner has a
// ground lease); a person's column is filled only in the rows of its own
// kind.
ReportT::TablePtr CreateTabelWoonsituatie(const HuidigeSituatieFieldT &aSituatie);

// The home after the advice: the client's current home when the calculation
// keeps the existing home, else the property to be financed.
ReportT::TablePtr CreateTabelWoonsituatieToekomst(const HuidigeSituatieFieldT &aSituatie,
                                                  const HypotheekBerekeningItemDataT &anItem);
