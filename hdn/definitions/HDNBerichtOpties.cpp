#include "hdn/definitions/HDNBerichtOpties.h"

#include "hdn/definitions/HDNDefinitieNodes.h"

#include <QStringList>

namespace {

// The lenders by what their mortgage applications carry.
const QStringList kInhoudBorgsteller = {
    QStringLiteral("AU"), QStringLiteral("BL"), QStringLiteral("DL"), QStringLiteral("MT"), QStringLiteral("NN"),
    QStringLiteral("NI"), QStringLiteral("SN"), QStringLiteral("RG"), QStringLiteral("WF"), QStringLiteral("BN")};
const QStringList kInhoudMakelaar = {
    QStringLiteral("AR"), QStringLiteral("AA"), QStringLiteral("FH"), QStringLiteral("AU"), QStringLiteral("BL"),
    QStringLiteral("DL"), QStringLiteral("HT"), QStringLiteral("IN"), QStringLiteral("MT"), QStringLiteral("NI"),
    QStringLiteral("OV"), QStringLiteral("SN"), QStringLiteral("RG"), QStringLiteral("WF")};
const QStringList kInhoudWoonVerzekeringen = {QStringLiteral("AR"), QStringLiteral("AU"), QStringLiteral("DL"),
                                              QStringLiteral("HT"), QStringLiteral("MT"), QStringLiteral("NI"),
                                              QStringLiteral("SY"), QStringLiteral("TL")};

} // namespace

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

HDNBerichtInhoudT HDNBerichtInhoudT::vanGeldverstrekker(const QString &anHDNCode)
{
    HDNBerichtInhoudT inhoud;
    if (anHDNCode.isEmpty())
        return inhoud;
    inhoud.borgsteller = kInhoudBorgsteller.contains(anHDNCode);
    inhoud.makelaar = kInhoudMakelaar.contains(anHDNCode);
    inhoud.woonVerzekeringen = kInhoudWoonVerzekeringen.contains(anHDNCode);
    inhoud.vasteAfzender = anHDNCode == QLatin1String("MT");
    return inhoud;
}
