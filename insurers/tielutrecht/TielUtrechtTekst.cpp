#include "insurers/tielutrecht/TielUtrechtTekst.h"

namespace tielutrecht {

QString zoekGroep(const QString &aSleutel, const QString &aTekst)
{
    const qsizetype begin = aTekst.indexOf(aSleutel, 0, Qt::CaseInsensitive);
    if (aSleutel.isEmpty() || begin < 0)
        return QString();
    int diepte = 1;
    qsizetype eind = begin;
    for (; eind < aTekst.size(); ++eind) {
        const QChar c = aTekst.at(eind);
        if (c == u'(')
            ++diepte;
        else if (c == u')' && --diepte == 0)
            break;
    }
    return aTekst.mid(begin, eind - begin);
}

QStringList splitsWoorden(const QString &aTekst)
{
    return aTekst.trimmed().split(u' ', Qt::SkipEmptyParts);
}

std::optional<double> leesGetal(const QString &aWoord)
{
    return ProgramFormatT::leesGetal(aWoord);
}

double getalVanWoord(const QString &aWoord)
{
    const std::optional<double> getal = leesGetal(aWoord);
    if (!getal)
        throw OnleesbaarWoordT{aWoord};
    return *getal;
}

std::optional<double> woordVanGroep(const QString &aSleutel, const QString &aTekst, int aWoord)
{
    const QStringList woorden = splitsWoorden(zoekGroep(aSleutel, aTekst));
    if (aWoord >= woorden.size())
        return std::nullopt;
    return getalVanWoord(woorden.at(aWoord));
}

} // namespace tielutrecht
