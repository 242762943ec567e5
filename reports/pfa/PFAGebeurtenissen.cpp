#include "reports/pfa/PFAGebeurtenissen.h"

#include <QDate>

QString PFAGebeurtenissenTekst(const QStringList &someEvents)
{
    static const QString kScheiding = QStringLiteral(" - ");
    QStringList regels;
    for (const QString &event : someEvents) {
        QString annotatie = event.section(QLatin1Char('%'), 1);
        annotatie.truncate(annotatie.lastIndexOf(QLatin1Char(';')));
        const qsizetype scheiding = annotatie.indexOf(kScheiding);
        const QDate datum = QDate::fromString(annotatie.left(scheiding), QStringLiteral("d/M/yyyy"));
        // An annotation of another form is shown as the picture shows it.
        regels << (scheiding > 0 && datum.isValid()
                       ? datum.toString(QStringLiteral("dd-MM-yyyy")) + annotatie.mid(scheiding)
                       : annotatie);
    }
    if (regels.isEmpty())
        return {};
    return QStringLiteral("De gebeurtenissen op een rij:\r") + regels.join(QLatin1Char('\r'));
}
