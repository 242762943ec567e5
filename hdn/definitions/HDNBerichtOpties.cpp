#include "hdn/definitions/HDNBerichtOpties.h"

#include "hdn/definitions/HDNDefinitieNodes.h"

HDNBerichtSoortT HDNBerichtOptiesT::Soort() const
{
    if (aLevenAanvraag)
        return HDNBerichtSoortT::LX;
    if (aTaxatieAanvraag)
        return HDNBerichtSoortT::TX;
    return HDNBerichtSoortT::AX;
}

HDNBerichtOptiesT HDNBerichtOptiesT::Gereset() const
{
    HDNBerichtOptiesT gereset;
    gereset.aDossier = aDossier;
    gereset.aHDNHeader = aHDNHeader;
    gereset.anAanvraagVolgNr = anAanvraagVolgNr;
    return gereset;
}

void HDNResultaatVlaggenT::WisDekkingVlaggen()
{
    for (std::size_t i = 1; i <= 5; ++i)
        lening[i] = false;
}

HDNWandelInvoerT HDNWandelInvoerT::Sub(HDNEntiteitT &anOuder, const QString &aNaam) const
{
    HDNWandelInvoerT sub = *this;
    sub.aParent = &anOuder;
    sub.aPad = aPad + QLatin1Char('.') + aNaam;
    sub.aVolgnummer = 1;
    return sub;
}
