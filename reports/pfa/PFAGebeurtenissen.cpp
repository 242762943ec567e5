#include "reports/pfa/PFAGebeurtenissen.h"

QString PFAGebeurtenissenTekst(const QStringList &someEvents)
{
    // The picture's annotations are dated as the documents date already.
    QStringList regels;
    for (const QString &event : someEvents) {
        QString annotatie = event.section(QLatin1Char('%'), 1);
        annotatie.truncate(annotatie.lastIndexOf(QLatin1Char(';')));
        regels << annotatie;
    }
    if (regels.isEmpty())
        return {};
    return QStringLiteral("De gebeurtenissen op een rij:\r") + regels.join(QLatin1Char('\r'));
}
