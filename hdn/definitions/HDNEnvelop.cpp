#include "hdn/definitions/HDNEnvelop.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>

bool SchrijfEnvelopRegels(const QString &anOutMap, const QString &anEnvelop, const QString &aBerichtBestand,
                          const QString &aBestemming)
{
    if (anOutMap.trimmed().isEmpty() || !PlatformPathsT::isPlainFileName(anEnvelop) ||
        !PlatformPathsT::isPlainFileName(aBerichtBestand))
        return false;
    const QDir outMap(anOutMap);
    QString regels = QStringLiteral("NAME=") + QDir::toNativeSeparators(outMap.filePath(aBerichtBestand)) +
                     QStringLiteral("\r\n");
    if (!aBestemming.isEmpty())
        regels += QStringLiteral("DEST=") + aBestemming + QStringLiteral("\r\n");
    const QByteArray bytes = regels.toUtf8();
    QFile envelop(outMap.filePath(anEnvelop));
    if (!envelop.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    if (envelop.write(bytes) != bytes.size() || !envelop.flush())
        return false;
    envelop.close();
    return envelop.error() == QFileDevice::NoError;
}
