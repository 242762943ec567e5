#include "hdn/exchange/import/ImportToDoElementen.h"

#include "core/base/Dates.h"

#include <QDate>
#include <QRegularExpression>

namespace importtodo {

QDomElement kind(const QDomElement &anOuder, const QString &aNaam)
{
    return anOuder.isNull() ? QDomElement() : anOuder.firstChildElement(aNaam);
}

QList<QDomElement> kinderen(const QDomElement &anOuder, const QString &aNaam)
{
    QList<QDomElement> result;
    for (QDomElement e = kind(anOuder, aNaam); !e.isNull(); e = e.nextSiblingElement(aNaam))
        result.append(e);
    return result;
}

bool heeftWaarde(const QDomElement &anElement) { return !anElement.isNull() && !anElement.text().isEmpty(); }

std::optional<QString> tekst(const QDomElement &anOuder, const QString &aNaam)
{
    const QDomElement e = kind(anOuder, aNaam);
    if (!heeftWaarde(e))
        return std::nullopt;
    return e.text();
}

double leesNummer(const QString &aTekst)
{
    // The document's own notation only: the local format would read
    // "1.234,50" as a thousand times another number.
    static const QRegularExpression kVorm(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const QString t = aTekst.trimmed();
    bool ok = kVorm.match(t).hasMatch();
    const double waarde = ok ? t.toDouble(&ok) : 0.0;
    if (!ok)
        throw EImportToDoFout(QStringLiteral("'") + aTekst + QStringLiteral("' is geen geldig getal"));
    return waarde;
}

std::optional<double> nummer(const QDomElement &anOuder, const QString &aNaam)
{
    const std::optional<QString> t = tekst(anOuder, aNaam);
    if (!t)
        return std::nullopt;
    return leesNummer(*t);
}

namespace {

int leesGeheel(const QString &aTekst)
{
    static const QRegularExpression kVorm(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString t = aTekst.trimmed();
    if (!kVorm.match(t).hasMatch())
        throw EImportToDoFout(QStringLiteral("'") + aTekst + QStringLiteral("' is geen geldig geheel getal"));
    return t.toInt();
}

} // namespace

std::optional<int> geheel(const QDomElement &anOuder, const QString &aNaam)
{
    const std::optional<QString> t = tekst(anOuder, aNaam);
    if (!t)
        return std::nullopt;
    return leesGeheel(*t);
}

std::optional<TDateTime> datum(const QDomElement &anOuder, const QString &aNaam)
{
    const QDomElement e = kind(anOuder, aNaam);
    if (kind(e, QStringLiteral("Dag")).isNull() || !heeftWaarde(kind(e, QStringLiteral("Jaar"))))
        return std::nullopt;
    const auto deel = [&](const char *aDeel) {
        const std::optional<QString> t = tekst(e, QLatin1String(aDeel));
        return t ? leesGeheel(*t) : 0;
    };
    const QDate d(deel("Jaar"), deel("Maand"), deel("Dag"));
    if (!d.isValid())
        throw EImportToDoFout(QStringLiteral("Ongeldige datum in ") + aNaam);
    return DateFromQDate(d);
}

bool isJa(const std::optional<QString> &aTekst) { return aTekst && *aTekst == QLatin1String("J Ja"); }

} // namespace importtodo
