#include "hdn/exchange/HDNXml.h"

#include <QXmlStreamReader>

#include <array>

namespace hdn_xml {

QString xmlBezwaar(const QByteArray &aInhoud, int aDiepste)
{
    QXmlStreamReader lezer(aInhoud);
    int diepte = 0;
    while (!lezer.atEnd()) {
        switch (lezer.readNext()) {
        case QXmlStreamReader::DTD:
            return QStringLiteral("het bericht bevat een DOCTYPE-declaratie");
        case QXmlStreamReader::StartElement:
            if (++diepte > aDiepste)
                return QStringLiteral("het bericht is dieper genest dan een HDN-bericht kan zijn (meer dan %1 "
                                      "niveaus, regel %2)")
                    .arg(aDiepste)
                    .arg(lezer.lineNumber());
            break;
        case QXmlStreamReader::EndElement:
            --diepte;
            break;
        default:
            break;
        }
    }
    if (lezer.hasError())
        return QStringLiteral("het bestand is geen geldige XML (regel %1: %2)")
            .arg(lezer.lineNumber())
            .arg(lezer.errorString());
    return QString();
}

QDomElement element(const QDomElement &anElement, const QString &aPad)
{
    QDomElement huidig = anElement;
    for (const QString &naam : aPad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (huidig.isNull())
            break;
        huidig = huidig.firstChildElement(naam);
    }
    return huidig;
}

QString tekst(const QDomElement &anElement, const QString &aPad)
{
    return element(anElement, aPad).text().trimmed();
}

QList<QDomElement> kinderen(const QDomElement &anElement, const QString &aNaam)
{
    QList<QDomElement> lijst;
    for (QDomElement kind = anElement.firstChildElement(aNaam); !kind.isNull();
         kind = kind.nextSiblingElement(aNaam))
        lijst << kind;
    return lijst;
}

std::optional<qint64> getal(const QString &aTekst)
{
    const QString tekst = aTekst.trimmed();
    if (tekst.isEmpty())
        return 0;
    bool ok = false;
    const qint64 waarde = tekst.toLongLong(&ok);
    return ok ? std::optional<qint64>(waarde) : std::nullopt;
}

namespace {

// The three whole numbers of a sub-entity; none when one is missing or is
// no number.
std::optional<std::array<int, 3>> drie(const QDomElement &anElement, const char *aEen,
                                       const char *aTwee, const char *aDrie)
{
    if (anElement.isNull())
        return std::nullopt;
    std::array<int, 3> waarden{};
    const char *namen[] = {aEen, aTwee, aDrie};
    for (int i = 0; i < 3; ++i) {
        const QString t = tekst(anElement, QString::fromLatin1(namen[i]));
        bool ok = false;
        waarden[i] = t.toInt(&ok);
        if (t.isEmpty() || !ok)
            return std::nullopt;
    }
    return waarden;
}

} // namespace

std::optional<QDate> datum(const QDomElement &aDatum)
{
    const auto delen = drie(aDatum, "Jaar", "Maand", "Dag");
    if (!delen)
        return std::nullopt;
    const QDate d((*delen)[0], (*delen)[1], (*delen)[2]);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QTime> tijd(const QDomElement &aTijd)
{
    const auto delen = drie(aTijd, "Uur", "Minuten", "Seconden");
    if (!delen)
        return std::nullopt;
    const QTime t((*delen)[0], (*delen)[1], (*delen)[2]);
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

QString datumTekst(const QDomElement &aDatum)
{
    if (aDatum.isNull())
        return QString();
    return tekst(aDatum, QStringLiteral("Dag")) + QLatin1Char('-') + tekst(aDatum, QStringLiteral("Maand")) +
           QLatin1Char('-') + tekst(aDatum, QStringLiteral("Jaar"));
}

} // namespace hdn_xml
