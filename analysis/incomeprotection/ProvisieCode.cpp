#include "analysis/incomeprotection/ProvisieCode.h"

#include "core/base/Numbers.h"

#include <cmath>

namespace ProvisieCode {

QString maak(const QString &aVoorvoegsel, double anAfsluit, double aDoorlopend)
{
    // The tolerance keeps 2.3 (229.99999... hundredths) at 230.
    const auto afsluit = static_cast<long long>(std::trunc(anAfsluit * 100.0 + 1e-6));
    const auto doorlopend = static_cast<long long>(RoundHalfEven(aDoorlopend * 100.0));
    return aVoorvoegsel + QStringLiteral("A%1D%2").arg(afsluit).arg(doorlopend);
}

void lees(const QString &aVoorvoegsel, const QString &aCode, double &anAfsluit, double &aDoorlopend)
{
    anAfsluit = 0.0;
    aDoorlopend = 0.0;
    if (!aCode.startsWith(aVoorvoegsel, Qt::CaseSensitive))
        return;
    // After the prefix: one letter, the closing commission up to the first
    // "D", the continuing commission after it.
    const QString rest = aCode.mid(aVoorvoegsel.size());
    const qsizetype p = rest.indexOf(QLatin1Char('D'));
    bool ok = false;
    if (p > 1) {
        const int afsluit = rest.mid(1, p - 1).toInt(&ok);
        if (ok)
            anAfsluit = afsluit / 100.0;
    }
    const int doorlopend = rest.mid(p + 1).toInt(&ok);
    if (ok)
        aDoorlopend = doorlopend / 100.0;
}

} // namespace ProvisieCode
