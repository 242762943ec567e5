#include "reports/pfa/PFANamen.h"

QString PFANamenInZin(const QStringList &someVolledigeNamen)
{
    static const QString kHoofdletter = QStringLiteral("De heer ");
    QStringList namen;
    for (const QString &naam : someVolledigeNamen) {
        if (naam.trimmed().isEmpty())
            continue;
        namen << (naam.startsWith(kHoofdletter) ? QStringLiteral("de heer ") + naam.mid(kHoofdletter.size()) : naam);
    }
    return namen.join(QStringLiteral(" en "));
}
