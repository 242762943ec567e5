#include "model/databases/DatabaseHulp.h"

#include "core/base/Exceptions.h"

#include <QVariant>

namespace database_hulp {

bool isLeeg(const QVariant &aValue)
{
    return !aValue.isValid() || aValue.isNull();
}

QString zoekTekst(const QString &aTekst)
{
    return QString(aTekst).remove(QChar(0));
}

QString bevatPatroon(const QString &aTekst)
{
    const QString tekst = zoekTekst(aTekst);
    QString escaped;
    escaped.reserve(tekst.size() + 2);
    for (const QChar c : tekst) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString foutTekst(const std::exception &anError)
{
    if (const auto *error = dynamic_cast<const ETarvoError *>(&anError))
        return error->message();
    return QString::fromUtf8(anError.what());
}

} // namespace database_hulp
