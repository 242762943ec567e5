#pragma once

// The goal-saving tables of the personal financial advice: the product the
// calculation's goal is saved with, and the goal itself.

#include "reports/tables/TabelBouwers.h"

#include <functional>
#include <optional>

class DoelsparenDataT;

// The example capitals a goal-saving product module reports.
struct DoelsparenVoorbeeldKapitalenT
{
    double bij4Procent = 0;  // at a 4 percent gross return
    double historisch = 0;   // at the historical return
};

// What the goal-saving tables ask of the product layer. The program's
// default asks the product database's controller for the name and runs the
// product module of the item for the example capitals (none when the
// product layer has no module for the code or the module refuses).
struct DoelsparenProductDienstT
{
    std::function<QString(const QString &aProductId)> productNaam;
    std::function<std::optional<DoelsparenVoorbeeldKapitalenT>(const DoelsparenDataT &,
                                                               const HuidigeSituatieFieldT &)>
        voorbeeldKapitalen;
};

const DoelsparenProductDienstT &DoelsparenProductDienst();
// Replaces the service (tests); an empty member keeps the default's.
void SetDoelsparenProductDienst(DoelsparenProductDienstT aDienst);

// The mutual goal-saving and study-insurance products ("OLDS", "OLSV").
bool IsOnderlingeDoelsparen(const QString &aProductId);

// "Product", "Premietermijn", then for the mutual products the premium with
// cents, guaranteed capital, insured amount, the example capitals when the
// module reports them, an empty row and the payout sentence; for any other
// product the deposit, an empty row and the return note. Width 80.
ReportT::TablePtr CreateTabelProductDoelsparen(const NewDossierDataT &aDossier,
                                               const HypotheekBerekeningItemDataT &anItem);

// Goal, amount, start and end date (empty when not filled), and for the
// mutual products the insured person. Width 80.
ReportT::TablePtr CreateTabelDoelDoelsparen(const NewDossierDataT &aDossier,
                                            const HypotheekBerekeningItemDataT &anItem);
