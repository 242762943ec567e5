#include "exchange/datawarehouse/DWHAanvraag.h"

#include "core/platform/ExchangeCrypt.h"
#include "core/platform/Log.h"
#include "core/platform/PrivateTempFiles.h"
#include "exchange/central/TarvoWebservice.h"

#include <QFile>

namespace {

const QString kUploadBron = QStringLiteral("UploadDWH");

} // namespace

void UploadDWH(const TDWHAanvraag &aRecord)
{
    // The record holds birth years, incomes and postcode digits: it is
    // encrypted in memory, so only the sealed file ever reaches the disk and
    // a crash at any point leaves nothing readable behind.
    try {
        QString fout;
        // One line in the system's 8-bit code page, as the peer reads it.
        const QByteArray versleuteld = EncryptExchangeBytes(aRecord.GetXML().toLocal8Bit() + "\r\n", &fout);
        if (versleuteld.isEmpty()) {
            TDebug::Log(QStringLiteral("Versleutelen mislukt: ") + fout, kUploadBron);
            return;
        }
        // Sealed as it is, it goes where every temporary file of the
        // program goes, removed when the send is done.
        const PrivateTempFileT tijdelijk(QStringLiteral(".tmp"));
        QFile bestand(tijdelijk.path());
        if (tijdelijk.path().isEmpty() || !bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            bestand.write(versleuteld) != versleuteld.size() || !bestand.flush()) {
            TDebug::Log(QStringLiteral("Het datawarehouse-record kan niet worden geschreven."), kUploadBron);
            return;
        }
        bestand.close();
        SendFDWHFile(tijdelijk.path());
    } catch (const std::exception &e) {
        TDebug::Log(QString::fromUtf8(e.what()), kUploadBron);
    } catch (...) {
        TDebug::Log(QStringLiteral("Onbekende fout"), kUploadBron);
    }
}
