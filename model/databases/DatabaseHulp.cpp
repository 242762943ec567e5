#include "model/databases/DatabaseHulp.h"

#include "core/base/Exceptions.h"

#include <QVariant>

namespace database_hulp {

bool isLeeg(const QVariant &aValue)
{
    return !aValue.isValid() || aValue.isNull();
}

QString bevatPatroon(const QString &aTekst)
{
    QString escaped;
    escaped.reserve(aTekst.size() + 2);
    for (const QChar c : aTekst) {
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
