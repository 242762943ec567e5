#pragma once

// Small lookups of the advice-report generator that need no generator: the
// update stamp of the product database, the shortest fixed-rate period of
// an advice (the scenario results use it too), the share of the selection
// criteria an arrangement meets, and the switches and checklist answers of
// the personal financial advice.

#include "core/base/Types.h"

#include <QString>

#include <optional>
#include <variant>

class DocVarBasisT;
class DocVarT;
class HypotheekBerekeningItemDataT;
class MaximaalResultaatVeldenT;
class RapportageAdviesDataT;

namespace productdb {
class TControllerDB;
}

// The stamp of a product database updated at that moment, on a day: "RF"
// when the update is 500 days old or older (or unknown), else the moment as
// "yyyy-mm-dd-hhnn-" followed by the sum of its digits.
QString ReferentieCodeVoor(std::optional<TDateTime> anUpdateDatum, TDateTime aVandaag);
// The stamp of the product database behind the reader, read from the
// "UpdateDatum" of its "version" table, on the clock's today. Every failure
// (no table, no row, an empty date) gives "RF".
QString MakeReferenceCode(productdb::TControllerDB &aLezer);
// The same on the program's product database.
QString MakeReferenceCode();

// The shortest fixed-rate period in months of the advice's loan parts,
// skipping empty parts and periods of 11 months or less; 12 when none
// remains.
int GetKortsteRVP(const HypotheekBerekeningItemDataT &anItem);

// Matched over compared criteria of the arrangement's last summary, as a
// whole percentage (rounded half to even); 100 when none were compared.
int GetSelectiecriteriaScore(const MaximaalResultaatVeldenT &aModule);
int SelectiecriteriaScore(int anAantalVergeleken, int anAantalOvereen);

// The switches, the introduction and the checklist answers of the personal
// financial advice from the report choices of the calculation.
void SchrijfPFAVariabelen(const RapportageAdviesDataT &aKeuzes, DocVarT &aDocVar);

// A document variable of a set written by its name (case ignored): a text,
// flag, whole number or amount, in the order of the set's member kinds.
// False when the set has no member of that name and kind.
using DocVarWaardeT = std::variant<QString, bool, int, double>;
bool ZetDocVariabele(DocVarBasisT &aSet, const QString &aNaam, const DocVarWaardeT &aWaarde);

// The insurer's refusal and exclusion of the advice (none without an item)
// into a policy set that has both: the mixed-policy and the term-life set.
template <class SetT, class ItemT> void SchrijfWeigeringEnUitsluiting(SetT &s, const ItemT *anItem)
{
    if (anItem != nullptr) {
        s.NaamVerzekeraarGeweigerd = anItem->NaamVerzekeraarGeweigerd.getValue();
        s.VerzekeringGeweigerd = anItem->VerzekeringGeweigerd.getValue();
        s.d_WanneerGeweigerd = anItem->WanneerGeweigerd.getValue();
        s.RedenGeweigerd = anItem->RedenGeweigerd.getValue();
        s.NaamVerzekeraarUitsluiting = anItem->NaamVerzekeraarUitsluiting.getValue();
        s.VerzekeringMetUitsluiting = anItem->VerzekeringMetUitsluiting.getValue();
        s.d_WanneerUitsluiting = anItem->WanneerUitsluiting.getValue();
        s.RedenUitsluiting = anItem->RedenUitsluiting.getValue();
    }
    s.IsGeweigerd = s.VerzekeringGeweigerd == QLatin1String("Ja");
    s.HeeftUitsluiting = s.VerzekeringMetUitsluiting == QLatin1String("Ja");
}
