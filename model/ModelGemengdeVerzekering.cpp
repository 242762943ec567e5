#include "model/ModelGemengdeVerzekering.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/enum/Enumerations.h"
#include "model/ModelHerstelAdvies.h"

namespace {

enum
{
    eigBeiden = 2
};

// Months between two payments of a term; every term without a fixed count
// (four weeks among them) counts as monthly.
int maandenPerBetaling(int aTermijn)
{
    switch (aTermijn) {
    case termijnKwartaal:
        return 3;
    case termijnHalfJaar:
        return 6;
    case termijnJaar:
        return 12;
    default:
        return 1;
    }
}

} // namespace

TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(GemengdeVerzekeringDataT, DataObjectT)
GemengdeVerzekeringDataT::GemengdeVerzekeringDataT()
{
    Verzekerden.setValue(eigBeiden);
}

double GemengdeVerzekeringDataT::getPremiePerJaar() const
{
    return Premie.getValue() * BetalingenPerJaar(Termijn.getValue());
}

double GemengdeVerzekeringDataT::getPremiePerMaand() const
{
    const double premie = Premie.getValue();
    switch (Termijn.getValue()) {
    case termijnMaand:
        return premie;
    case termijn4Week:
        return premie * 13.0 / 12.0;
    case termijnKwartaal:
        return premie / 3.0;
    case termijnHalfJaar:
        return premie / 6.0;
    case termijnJaar:
        return premie / 12.0;
    default:
        return 0.0;
    }
}

bool GemengdeVerzekeringDataT::isGekoppeldAanBestaandLeningdeel() const
{
    const int verwerking = BestaandePolisVerwerking.getValue();
    return verwerking >= 22 && verwerking <= 25;
}

QString GemengdeVerzekeringDataT::getSubproductNaam() const
{
    return Subproduct.getValue().mid(3, 20).trimmed();
}

double GemengdeVerzekeringDataT::getBenodigdRendement() const
{
    const int perJaar = 12 / maandenPerBetaling(Termijn.getValue());
    const int eindMaand = Looptijd.getValue() * 12 + LooptijdInMnd.getValue() + 12;
    const int premievrijeMaanden = (Looptijd.getValue() - LooptijdPremie.getValue()) * 12 +
                                   LooptijdInMnd.getValue() - LooptijdPremieInMnd.getValue();
    const double rendement = CalculationUtilsT::getRendementVoorKapitaal(
        eindMaand, premievrijeMaanden, Premie.getValue(), perJaar, KapitaalBijLeven.getValue(), 0.0,
        0.0);
    return rendement == CalculationUtilsT::kRendementNietGevonden ? 6.0 : rendement;
}

bool GemengdeVerzekeringDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *other = dynamic_cast<const GemengdeVerzekeringDataT *>(&anOther);
    if (!other)
        throw EInvalidCastError();
    return DiffersWhenFilled(*this, isLeeg(), *other, other->isLeeg(), aList);
}

GemengdeVerzekeringDataT *
getGekoppeldePolis(const DataLinkFieldOfT<GemengdeVerzekeringDataT> &aLink)
{
    return aLink.getLinked();
}

void setGekoppeldePolis(DataLinkFieldOfT<GemengdeVerzekeringDataT> &aLink,
                        GemengdeVerzekeringDataT *aPolis)
{
    aLink.setLinkedObject(aPolis);
}
