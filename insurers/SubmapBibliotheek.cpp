#include "insurers/SubmapBibliotheek.h"

#include "core/platform/PlatformPaths.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"

bool laadUitSubmap(RekenBibliotheekT &aBibliotheek, const QStringList &aMappen, const QString &aSubmap,
                   const QString &aBestand, std::initializer_list<const char *> anIngangen, const QString &aVoor,
                   QString &aFout)
{
    if (aBibliotheek.geladen())
        return true;
    // The sub-folder is part of the name, so that its letter case does not
    // matter either.
    const QString naam = aSubmap.isEmpty() ? aBestand : aSubmap + QLatin1Char('/') + aBestand;
    QStringList mappen;
    for (const QString &m : aMappen)
        mappen << PlatformPathsT::withDelimiter(m);
    const QString pad = ZoekComponent(mappen, naam);
    if (aBibliotheek.laad(pad, anIngangen))
        return true;
    aFout = NietBenaderdTekst(pad.isEmpty() ? mappen.value(0) + naam : pad, aVoor);
    MeldLaadFout(aFout, aBibliotheek.reden());
    return false;
}
