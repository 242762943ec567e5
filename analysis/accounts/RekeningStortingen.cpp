#include "analysis/accounts/RekeningStortingen.h"

#include "model/ModelBeleggingsrekening.h"

namespace {

// Terms of TermijnEnumerationT.
constexpr int kStortingenEenmalig = 0;
constexpr int kStortingenMaand = 1;
constexpr int kStortingenKwartaal = 3;
constexpr int kStortingenHalfjaar = 4;
constexpr int kStortingenJaar = 5;

} // namespace

RekeningStortingenT RekeningStortingenT::lees(const BeleggingsrekeningDataT &aRekening)
{
    RekeningStortingenT s;
    s.stortingTermijn = aRekening.StortingTermijn.getValue();
    const ExtraStortingenFieldT &lijst = aRekening.ExtraStortingen;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const ExtraStortingDataT &e = lijst.getExtraStortingen(i);
        const int termijn = e.Termijn.getValue();
        if (e.OpnameStorting.getValue() == 0) {
            if (termijn == kStortingenEenmalig) {
                s.eersteStorting = e.Bedrag.getValue();
            } else {
                s.periodiekeStorting = e.Bedrag.getValue();
                s.stortingTermijn = termijn;
            }
        } else if (termijn != kStortingenEenmalig) {
            s.onttrekking = e.Bedrag.getValue();
            s.onttrekkingTermijn = termijn;
        }
    }
    return s;
}

void RekeningStortingenT::schrijfTerug(BeleggingsrekeningDataT &aRekening) const
{
    ExtraStortingenFieldT &lijst = aRekening.ExtraStortingen;
    for (int i = 0; i < lijst.getCount(); ++i) {
        ExtraStortingDataT &e = lijst.getExtraStortingen(i);
        const int termijn = e.Termijn.getValue();
        if (e.OpnameStorting.getValue() == 0)
            e.Bedrag.setValue(termijn == kStortingenEenmalig ? eersteStorting : periodiekeStorting);
        else if (termijn != kStortingenEenmalig)
            e.Bedrag.setValue(onttrekking);
    }
}

bool isTermijnMaand(int aTermijn, int aMaand)
{
    switch (aTermijn) {
    case kStortingenMaand:
        return true;
    case kStortingenKwartaal:
        return aMaand % 3 == 1;
    case kStortingenHalfjaar:
        return aMaand == 1 || aMaand == 7;
    case kStortingenJaar:
        return aMaand == 1;
    default:
        return false;
    }
}
