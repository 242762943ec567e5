#include "reports/generator/advice/ClausuleTabel.h"

#include <algorithm>
#include <vector>

namespace {

struct ClausuleRijSleutelT
{
    int Rang = 0;
    QString Voorwaarde;
    QString Sleutel;
};

// The rows of a table, lowest rank first; a key whose rank is no whole
// number is no row.
std::vector<ClausuleRijSleutelT> clausuleRijenVan(const QStringList &someSleutels, const QString &aTabel)
{
    std::vector<ClausuleRijSleutelT> rijen;
    const QString voorvoegsel = aTabel + QLatin1Char('#');
    for (const QString &sleutel : someSleutels) {
        if (!sleutel.startsWith(voorvoegsel))
            continue;
        const QString rest = sleutel.mid(voorvoegsel.size());
        const qsizetype hekje = rest.indexOf(QLatin1Char('#'));
        if (hekje <= 0)
            continue;
        bool goed = false;
        const int rang = rest.left(hekje).toInt(&goed);
        if (goed)
            rijen.push_back({rang, rest.mid(hekje + 1), sleutel});
    }
    std::sort(rijen.begin(), rijen.end(), [](const ClausuleRijSleutelT &a, const ClausuleRijSleutelT &b) {
        return a.Rang != b.Rang ? a.Rang < b.Rang : a.Sleutel < b.Sleutel;
    });
    return rijen;
}

} // namespace

bool ClausuleTabelT::Geldt(const QString &aVoorwaarde, const ClausuleKenmerkenT &someKenmerken)
{
    if (aVoorwaarde == QLatin1String("*"))
        return true;
    for (const QString &deel : aVoorwaarde.split(QLatin1Char('&'))) {
        const qsizetype dubbelepunt = deel.indexOf(QLatin1Char(':'));
        if (dubbelepunt <= 0)
            return false;
        const auto kenmerk = someKenmerken.constFind(deel.left(dubbelepunt));
        if (kenmerk == someKenmerken.constEnd())
            return false;
        if (!deel.mid(dubbelepunt + 1).split(QLatin1Char(',')).contains(*kenmerk))
            return false;
    }
    return true;
}

std::optional<QString> ClausuleTabelT::Rij(const QString &aTabel, const ClausuleKenmerkenT &someKenmerken) const
{
    for (const ClausuleRijSleutelT &rij : clausuleRijenVan(fCatalogus.Sleutels(), aTabel))
        if (Geldt(rij.Voorwaarde, someKenmerken))
            return rij.Sleutel;
    return std::nullopt;
}

QString ClausuleTabelT::Kies(const QString &aTabel, const ClausuleKenmerkenT &someKenmerken,
                             std::initializer_list<std::pair<const char *, QString>> someWaarden) const
{
    const std::optional<QString> sleutel = Rij(aTabel, someKenmerken);
    return sleutel ? fCatalogus.Tekst(*sleutel, someWaarden) : QString();
}

QStringList ClausuleTabelT::Rijen(const QString &aTabel) const
{
    QStringList sleutels;
    for (const ClausuleRijSleutelT &rij : clausuleRijenVan(fCatalogus.Sleutels(), aTabel))
        sleutels << rij.Sleutel;
    return sleutels;
}
