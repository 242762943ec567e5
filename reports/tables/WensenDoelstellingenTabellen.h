#pragma once

// The client's wishes and goals (personal financial advice): a bullet list
// and the adviser's remarks on it.

#include "reports/tables/TabelBouwers.h"

// One bullet for the kind of the dossier's current calculation, then one
// per scenario, repayment, bridging, provision and goal-saving wish set.
ReportT::TablePtr CreateTabelWensenDoelstellingen(const NewDossierDataT &aDossier);

// Two rows: the bold heading and the remarks as entered.
ReportT::TablePtr CreateTabelWensenDoelstellingenToelichting(const HuidigeSituatieFieldT &aSituatie,
                                                             const HypotheekBerekeningItemDataT &anItem);
