#include "standins/core/SiGedrag.h"

#include <QFile>

#include <optional>

namespace si {

namespace {

struct GedragNaamT
{
    const char *naam;
    GedragT gedrag;
};
constexpr GedragNaamT kGedragingen[] = {
    {"rommel", GedragT::Rommel},
    {"verbreek", GedragT::Verbreek},
    {"traag", GedragT::Traag},
};

QString waardeNa(const QStringList &someArgumenten, const QString &aSchakelaar)
{
    const qsizetype i = someArgumenten.indexOf(aSchakelaar);
    return i > 0 && i + 1 < someArgumenten.size() ? someArgumenten.at(i + 1) : QString();
}

} // namespace

std::optional<GedragT> gedragVan(const QString &aNaam)
{
    const QString naam = aNaam.trimmed().toLower();
    if (naam.isEmpty() || naam == QLatin1String("normaal"))
        return GedragT::Normaal;
    for (const GedragNaamT &g : kGedragingen)
        if (naam == QLatin1String(g.naam))
            return g.gedrag;
    return std::nullopt;
}

GedragT gedrag()
{
    return gedragVan(qEnvironmentVariable("SI_GEDRAG")).value_or(GedragT::Normaal);
}

bool neemGedragOver(const QStringList &someArgumenten)
{
    const QString naam = waardeNa(someArgumenten, QStringLiteral("--gedrag"));
    if (someArgumenten.contains(QStringLiteral("--gedrag")) && (naam.isEmpty() || !gedragVan(naam)))
        return false;
    if (!naam.isEmpty())
        qputenv("SI_GEDRAG", naam.toUtf8());
    const QString telling = waardeNa(someArgumenten, QStringLiteral("--telling"));
    if (!telling.isEmpty())
        qputenv("SI_TELLING", telling.toUtf8());
    return true;
}

void telVerzoek(const QByteArray &aVerzoekRegel)
{
    const QString pad = qEnvironmentVariable("SI_TELLING");
    if (pad.isEmpty())
        return;
    QFile f(pad);
    // One write per line: two connections served one after the other never
    // mix their lines.
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(aVerzoekRegel.trimmed() + '\n');
}

QByteArray rommelAntwoord()
{
    const QByteArray body = QByteArrayLiteral(
        "<html><head><title>Onderhoud</title></head><body><p>Demonstratie: deze dienst is tijdelijk niet "
        "beschikbaar.</p>\x01\x02\xff\xfe</body>");
    return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: ")
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace si
