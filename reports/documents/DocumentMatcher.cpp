#include "reports/documents/DocumentMatcher.h"

#include "core/platform/Log.h"

#include <QRegularExpression>

bool isVeiligeSjabloonNaam(const QString &aNaam)
{
    const QString naam = aNaam.trimmed();
    if (naam.isEmpty() || naam.startsWith(QLatin1Char('/')) || naam.startsWith(QLatin1Char('\\')))
        return false;
    // A drive ("C:", "C:foo") or any other colon: a stream or device name
    // is no template either.
    if (naam.contains(QLatin1Char(':')))
        return false;
    static const QRegularExpression scheiding(QStringLiteral("[/\\\\]"));
    const QStringList delen = naam.split(scheiding);
    for (const QString &deel : delen)
        if (deel.trimmed() == QLatin1String(".."))
            return false;
    return true;
}

void meldOnveiligeSjabloonNaam(const QString &aTabel, int aRecord, const QString &aNaam)
{
    TDebug::Log(
        QStringLiteral(
            "Documentcatalogus: record %1 van tabel \"%2\" overgeslagen, de bestandsnaam \"%3\" "
            "valt buiten de sjablonenmap")
            .arg(aRecord)
            .arg(aTabel, aNaam),
        QStringLiteral("DocumentMatcher"));
}
