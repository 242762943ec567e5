#include "pages/support/StortingMutaties.h"

#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "ui/adapters/ControlAdapters.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

// OpnameStorting values.
constexpr int kStorting = 0;
constexpr int kOpname = 1;
constexpr int kInlegAfkoopwaarde = 2;

enum class SoortT
{
    Aanvangsstorting,
    PeriodiekeStorting,
    PeriodiekeOnttrekking,
    StortingAfkoopwaarde,
    Overig, // the interest-discount deposit of an insurer's calculation
};

SoortT soortVan(const ExtraStortingDataT &anItem)
{
    const int soort = anItem.OpnameStorting.getValue();
    const bool eenmalig = anItem.Termijn.getValue() == termijnEenmalig;
    if (soort == kStorting && !eenmalig)
        return SoortT::PeriodiekeStorting;
    if (soort == kOpname && !eenmalig)
        return SoortT::PeriodiekeOnttrekking;
    if (soort == kInlegAfkoopwaarde)
        return SoortT::StortingAfkoopwaarde;
    if (soort == kStorting &&
        anItem.Omschrijving.getValue() != BeleggingsrekeningDataT::rentekortingOmschrijving())
        return SoortT::Aanvangsstorting;
    return SoortT::Overig;
}

// An empty control adds no item (but still replaces its kind's items).
std::optional<double> bedrag(const FloatControlAdapterT *anAdapter)
{
    if (!anAdapter || anAdapter->IsEmpty())
        return std::nullopt;
    return anAdapter->GetValue();
}

std::optional<int> termijn(const EnumerationControlAdapterT *anAdapter)
{
    if (!anAdapter || anAdapter->IsEmpty())
        return std::nullopt;
    return anAdapter->GetValue();
}

void toon(FloatControlAdapterT *anAdapter, const std::optional<double> &aBedrag)
{
    if (anAdapter && aBedrag)
        anAdapter->SetValue(*aBedrag);
}

void toon(EnumerationControlAdapterT *anAdapter, const std::optional<int> &aTermijn)
{
    if (anAdapter && aTermijn)
        anAdapter->SetValue(*aTermijn);
}

void laad(BeleggingsrekeningDataT &aRekening, const StortingControlsT &c)
{
    StortingInvoerT invoer;
    aRekening.verwerkMutaties(true, invoer);
    toon(c.aanvangsstorting, invoer.Aanvangsstorting);
    toon(c.periodiekeStorting, invoer.PeriodiekeStorting);
    toon(c.periodiekeOnttrekking, invoer.PeriodiekeOnttrekking);
    toon(c.stortingAfkoopwaarde, invoer.StortingAfkoopwaarde);
    toon(c.stortingTermijn, invoer.StortingTermijn);
    toon(c.onttrekkingTermijn, invoer.OnttrekkingTermijn);
}

void bewaar(BeleggingsrekeningDataT &aRekening, const StortingControlsT &c)
{
    StortingInvoerT invoer;
    invoer.Aanvangsstorting = bedrag(c.aanvangsstorting);
    invoer.PeriodiekeStorting = bedrag(c.periodiekeStorting);
    invoer.PeriodiekeOnttrekking = bedrag(c.periodiekeOnttrekking);
    invoer.StortingAfkoopwaarde = bedrag(c.stortingAfkoopwaarde);
    if (c.periodiekeStorting)
        invoer.StortingTermijn = termijn(c.stortingTermijn);
    if (c.periodiekeOnttrekking)
        invoer.OnttrekkingTermijn = termijn(c.onttrekkingTermijn);

    auto aangeboden = [&c](SoortT aSoort) {
        switch (aSoort) {
        case SoortT::Aanvangsstorting:
            return c.aanvangsstorting != nullptr;
        case SoortT::PeriodiekeStorting:
            return c.periodiekeStorting != nullptr;
        case SoortT::PeriodiekeOnttrekking:
            return c.periodiekeOnttrekking != nullptr;
        case SoortT::StortingAfkoopwaarde:
            return c.stortingAfkoopwaarde != nullptr;
        case SoortT::Overig:
            return false;
        }
        return false;
    };

    // The items and plain amounts of the kinds the page does not offer are
    // kept aside; the account then takes the offered amounts (which empties
    // its list and its plain amounts) and gets the kept ones back.
    std::vector<std::unique_ptr<DataObjectT>> items = aRekening.ExtraStortingen.takeItemsFrom(0);
    std::vector<std::unique_ptr<DataObjectT>> behouden;
    for (std::unique_ptr<DataObjectT> &item : items)
        if (!aangeboden(soortVan(static_cast<const ExtraStortingDataT &>(*item))))
            behouden.push_back(std::move(item));
    const double aanvang = aRekening.Aanvangststorting.getValue();
    const double storting = aRekening.StortingPerTermijn.getValue();
    const double onttrekking = aRekening.OnttrekkingPerTermijn.getValue();
    const bool onttrekkingTermijnLeeg = aRekening.OnttrekkingTermijn.isNull();
    const int onttrekkingTermijn = aRekening.OnttrekkingTermijn.getValue();

    aRekening.verwerkMutaties(false, invoer);

    std::vector<std::unique_ptr<DataObjectT>> nieuw = aRekening.ExtraStortingen.takeItemsFrom(0);
    aRekening.ExtraStortingen.appendTaken(std::move(behouden));
    aRekening.ExtraStortingen.appendTaken(std::move(nieuw));
    if (!aangeboden(SoortT::Aanvangsstorting))
        aRekening.Aanvangststorting.setValue(aanvang);
    if (!aangeboden(SoortT::PeriodiekeStorting))
        aRekening.StortingPerTermijn.setValue(storting);
    if (!aangeboden(SoortT::PeriodiekeOnttrekking)) {
        aRekening.OnttrekkingPerTermijn.setValue(onttrekking);
        if (!onttrekkingTermijnLeeg)
            aRekening.OnttrekkingTermijn.setValue(static_cast<TermijnT>(onttrekkingTermijn));
    }
}

} // namespace

void checkMutaties(BeleggingsrekeningDataT &aRekening, bool aLaden, const StortingControlsT &aControls)
{
    if (aLaden)
        laad(aRekening, aControls);
    else
        bewaar(aRekening, aControls);
}
