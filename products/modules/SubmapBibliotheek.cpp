#include "products/modules/SubmapBibliotheek.h"

#include "core/platform/PlatformPaths.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"

bool laadUitSubmap(RekenBibliotheekT &aBibliotheek, const QStringList &aMappen, const QString &aSubmap,
                   const QString &aBestand, std::initializer_list<const char *> anIngangen, const QString &aVoor,
                   QString &aFout)
{
    if (aBibliotheek.geladen())
        return true;
    QStringList mappen;
    for (const QString &m : aMappen)
        mappen << PlatformPathsT::withDelimiter(m) + (aSubmap.isEmpty() ? QString() : aSubmap + QLatin1Char('/'));
    const QString pad = ZoekComponent(mappen, aBestand);
    if (aBibliotheek.laad(pad, anIngangen))
        return true;
    const QString map = pad.isEmpty() ? mappen.value(0) : MapVan(pad);
    aFout = NietBenaderdTekst(map + aBestand, aVoor);
    MeldLaadFout(aFout, aBibliotheek.reden());
    return false;
}
