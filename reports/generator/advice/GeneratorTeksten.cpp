#include "reports/generator/advice/GeneratorTeksten.h"

#include <QDir>
#include <QFile>

namespace {

QString ontsnapGeneratorTekst(QStringView aRuw)
{
    QString uit;
    uit.reserve(aRuw.size());
    for (qsizetype i = 0; i < aRuw.size(); ++i) {
        const QChar c = aRuw[i];
        if (c != QLatin1Char('\\') || i + 1 == aRuw.size()) {
            uit += c;
            continue;
        }
        const QChar volgende = aRuw[++i];
        switch (volgende.unicode()) {
        case 'r':
            uit += QLatin1Char('\r');
            break;
        case 'n':
            uit += QLatin1Char('\n');
            break;
        case 't':
            uit += QLatin1Char('\t');
            break;
        default: // "\\" and anything else: the character itself
            uit += volgende;
            break;
        }
    }
    return uit;
}

} // namespace

void GeneratorTekstenT::lees(const QString &aInhoud)
{
    const QStringList regels = aInhoud.split(QLatin1Char('\n'));
    for (QString regel : regels) {
        // A file saved with CR LF keeps its line ends out of the texts.
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (is <= 0)
            continue;
        fTeksten.insert(regel.left(is).trimmed(), ontsnapGeneratorTekst(QStringView(regel).mid(is + 1)));
    }
}

GeneratorTekstenT GeneratorTekstenT::VanTekst(const QString &aInhoud)
{
    GeneratorTekstenT catalogus;
    catalogus.lees(aInhoud);
    return catalogus;
}

const GeneratorTekstenT &GeneratorTekstenT::Instance()
{
    static const GeneratorTekstenT catalogus = [] {
        GeneratorTekstenT c;
        const QDir map(QStringLiteral(":/rapport/teksten"));
        for (const QString &naam : map.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            QFile bestand(map.filePath(naam));
            if (bestand.open(QIODevice::ReadOnly))
                c.lees(QString::fromUtf8(bestand.readAll()));
        }
        return c;
    }();
    return catalogus;
}

QString GeneratorTekstenT::Tekst(const QString &aSleutel,
                                 std::initializer_list<std::pair<const char *, QString>> someWaarden) const
{
    const auto it = fTeksten.constFind(aSleutel);
    if (it == fTeksten.cend())
        return QLatin1Char('[') + aSleutel + QLatin1Char(']');
    QString tekst = *it;
    for (const auto &[naam, waarde] : someWaarden)
        tekst.replace(QLatin1Char('{') + QString::fromUtf8(naam) + QLatin1Char('}'), waarde);
    return tekst;
}

QString GeneratorTekst(const QString &aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden)
{
    return GeneratorTekstenT::Instance().Tekst(aSleutel, someWaarden);
}
