#include "pages/mortgage/financing/common/BladKoppeling.h"

#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <optional>

void BladKoppelingT::koppel(const QString &aNaam, FloatControlAdapterT *anAdapter)
{
    fKoppels.push_back({aNaam, anAdapter});
}

FloatControlAdapterT *BladKoppelingT::adapter(const QString &aNaam) const
{
    for (const KoppelT &k : fKoppels)
        if (k.naam == aNaam)
            return k.adapter;
    return nullptr;
}

namespace {
std::optional<double> koppelWaarde(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? std::nullopt : std::optional<double>(anAdapter.GetValue());
}
} // namespace

bool BladKoppelingT::vanControl(FinancieringsBladT &aBlad, const ControlAdapterT *anAdapter) const
{
    for (const KoppelT &k : fKoppels)
        if (k.adapter == anAdapter) {
            aBlad.typ(k.naam, koppelWaarde(*k.adapter));
            return true;
        }
    return false;
}

void BladKoppelingT::vanControls(FinancieringsBladT &aBlad) const
{
    for (const KoppelT &k : fKoppels) {
        const std::optional<double> waarde = koppelWaarde(*k.adapter);
        if (waarde != aBlad.invoer(k.naam))
            aBlad.typ(k.naam, waarde);
    }
}

void BladKoppelingT::naarControls(const FinancieringsBladT &aBlad)
{
    const bool wasBezig = fBezig;
    fBezig = true;
    for (const KoppelT &k : fKoppels) {
        FloatControlAdapterT &a = *k.adapter;
        // The override first, so a new default does not replace the value.
        a.ControlAdapterT::SetDeviatesFromDefault(aBlad.nietStandaard(k.naam));
        if (const std::optional<double> standaard = aBlad.standaard(k.naam))
            a.SetDefaultValue(*standaard);
        const std::optional<double> waarde = aBlad.invoer(k.naam);
        if (!waarde)
            a.Clear();
        else if (a.IsEmpty() || a.GetValue() != *waarde)
            a.SetValue(*waarde);
        // The reset button shows exactly while the value is not the default.
        a.UpdateResetButton();
    }
    fBezig = wasBezig;
}
