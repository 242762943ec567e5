#include "model/ModelHypConstructie.h"

TARVO_DATA_CLASS_DEFINITION(HypConstructieItemDataT, DataObjectT)

namespace {

template <class Bedrag>
double somGemengd(const GemengdeVerzekeringArrayFieldT &aPolissen, Bedrag aBedrag)
{
    double result = 0.0;
    for (int i = 0; i < aPolissen.getCount(); ++i) {
        const GemengdeVerzekeringDataT &polis = aPolissen.getObjects(i);
        if (!polis.isLeeg())
            result += aBedrag(polis);
    }
    return result;
}

double aanvangsstorting(const GemengdeVerzekeringDataT &aPolis)
{
    return aPolis.Aanvangsstorting.getValue();
}

double depotbedrag(const GemengdeVerzekeringDataT &aPolis)
{
    return aPolis.Depotbedrag.getValue();
}

template <class Polis, class Leningdeel>
double somConstructie(const HypConstructieItemDataT &aConstructie, Polis aPolisBedrag,
                      Leningdeel aLeningdeelBedrag)
{
    const GemengdeVerzekeringDataT &eigenPolis = aConstructie.GemengdeVerzekering.getObject();
    double result = eigenPolis.isLeeg() ? 0.0 : aPolisBedrag(eigenPolis);
    for (int i = 0; i < aConstructie.LeningDelen.getCount(); ++i) {
        const LeningdeelDataT &leningdeel = aConstructie.LeningDelen.getItems(i);
        if (!leningdeel.isLeeg())
            result += aLeningdeelBedrag(leningdeel);
    }
    return result;
}

} // namespace

void checkLeningDeelIndex(int anIndex, const QString &aContext)
{
    if (anIndex >= 0 && anIndex <= 4)
        return;
    QString message = QStringLiteral("Foutieve waarde voor LeningDeelIndex (%1)").arg(anIndex);
    if (!aContext.isEmpty())
        message += QStringLiteral(" in ") + aContext;
    throw ELeningDeelIndexException(message);
}

// ---------------------------------------------------------------------------
// LeningdeelDataT

TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(LeningdeelDataT, DataObjectT)
LeningdeelDataT::LeningdeelDataT()
{
    // -1: no lender-specific rate entered.
    ASRrente.setValue(-1.0);
}

double LeningdeelDataT::getTotaalAanvangsstorting() const
{
    return somGemengd(GemengdeVerzekeringen, aanvangsstorting);
}

double LeningdeelDataT::getTotaalDepotbedrag() const
{
    return somGemengd(GemengdeVerzekeringen, depotbedrag);
}

bool LeningdeelDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *other = dynamic_cast<const LeningdeelDataT *>(&anOther);
    if (!other)
        throw EInvalidCastError();
    return DiffersWhenFilled(*this, isLeeg(), *other, other->isLeeg(), aList);
}

// ---------------------------------------------------------------------------
// HypConstructieItemDataT

void HypConstructieItemDataT::getLangsteLooptijd(int &aJaren, int &aMaanden) const
{
    aJaren = -1;
    aMaanden = -1;
    for (int i = 0; i < LeningDelen.getCount(); ++i) {
        const LeningdeelDataT &leningdeel = LeningDelen.getItems(i);
        const int jaren = leningdeel.Looptijd.getValue();
        const int maanden = leningdeel.LooptijdInMnd.getValue();
        if (jaren * 12 + maanden > aJaren * 12 + aMaanden) {
            aJaren = jaren;
            aMaanden = maanden;
        }
    }
}

double HypConstructieItemDataT::getTotaalAanvangsstorting() const
{
    return somConstructie(*this, aanvangsstorting, [](const LeningdeelDataT &aDeel) {
        return aDeel.getTotaalAanvangsstorting();
    });
}

double HypConstructieItemDataT::getTotaalDepotbedrag() const
{
    return somConstructie(*this, depotbedrag, [](const LeningdeelDataT &aDeel) {
        return aDeel.getTotaalDepotbedrag();
    });
}
