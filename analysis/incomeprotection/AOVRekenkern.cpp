#include "analysis/incomeprotection/AOVRekenkern.h"

#include "core/platform/Log.h"
#include "products/bridge/ComponentMap.h"
#include "products/contract/VerzekeringBlackbox.h"

QString AOVRekenkernOnbruikbaarTekst()
{
    return QStringLiteral("Rekenkern niet gevonden of onbruikbaar.");
}

bool LaadAOVRekenkern(RekenBibliotheekT &aBibliotheek, const QString &aSubmap, const QString &aBestand,
                      std::initializer_list<const char *> anIngangen, const QString &aLogBron, QString *aGezocht)
{
    const QString naam = aSubmap + QLatin1Char('/') + aBestand;
    const QString map = VerzekeringBlackboxT::GetModuleMap();
    if (aGezocht)
        *aGezocht = map + naam;
    const QString pad = ZoekInMap(map, naam);
    if (pad.isEmpty()) {
        TDebug::Log(AOVRekenkernOnbruikbaarTekst() + QStringLiteral(" Niet gevonden: ") + map + naam, aLogBron);
        return false;
    }
    if (!aBibliotheek.laad(pad, anIngangen)) {
        TDebug::Log(AOVRekenkernOnbruikbaarTekst() + QLatin1Char(' ') + pad + QStringLiteral(": ") +
                        aBibliotheek.reden(),
                    aLogBron);
        return false;
    }
    return true;
}
