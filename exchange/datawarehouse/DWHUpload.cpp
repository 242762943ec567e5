#include "exchange/datawarehouse/DWHAanvraag.h"

#include "core/platform/ExchangeCrypt.h"
#include "core/platform/Log.h"
#include "exchange/central/TarvoWebservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

const QString kUploadBron = QStringLiteral("UploadDWH");

// A new temporary file name (the file is made and left empty).
QString tijdelijkBestand()
{
    QTemporaryFile f(QDir::tempPath() + QStringLiteral("/fdwh-XXXXXX.tmp"));
    f.setAutoRemove(false);
    return f.open() ? f.fileName() : QString();
}

} // namespace

void UploadDWH(const TDWHAanvraag &aRecord)
{
    QString plat;
    QString versleuteld;
    try {
        plat = tijdelijkBestand();
        versleuteld = tijdelijkBestand();
        if (plat.isEmpty() || versleuteld.isEmpty()) {
            TDebug::Log(QStringLiteral("Geen tijdelijk bestand voor het datawarehouse-record."), kUploadBron);
        } else {
            QFile f(plat);
            // The record as one line in the system's 8-bit code page.
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                f.write(aRecord.GetXML().toLocal8Bit() + "\r\n") >= 0 && f.flush()) {
                f.close();
                QString fout;
                if (EncryptExchangeFile(plat, versleuteld, &fout))
                    SendFDWHFile(versleuteld);
                else
                    TDebug::Log(QStringLiteral("Versleutelen mislukt: ") + fout, kUploadBron);
            } else {
                TDebug::Log(QStringLiteral("Het datawarehouse-record kan niet worden geschreven."), kUploadBron);
            }
        }
    } catch (const std::exception &e) {
        TDebug::Log(QString::fromUtf8(e.what()), kUploadBron);
    } catch (...) {
        TDebug::Log(QStringLiteral("Onbekende fout"), kUploadBron);
    }
    if (!plat.isEmpty())
        QFile::remove(plat);
    if (!versleuteld.isEmpty())
        QFile::remove(versleuteld);
}
