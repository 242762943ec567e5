#include "exchange/headoffice/OntvangenDocumenten.h"

#include "core/base/Exceptions.h"
#include "exchange/headoffice/HKTPHistorie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kOntvangenVoorHK = QStringLiteral("VOORHK");
}

OntvangenDocumentenT::OntvangenDocumentenT(QString aUitwisselMap) : fUitwisselMap(std::move(aUitwisselMap)) {}

QString OntvangenDocumentenT::voorHKMap() const { return QDir(fUitwisselMap).filePath(kOntvangenVoorHK); }

QString OntvangenDocumentenT::pad(int aRij) const
{
    if (aRij < 0 || aRij >= fDocumenten.size())
        return QString();
    return QDir(voorHKMap()).filePath(fDocumenten.at(aRij).naam);
}

void OntvangenDocumentenT::vul()
{
    fDocumenten.clear();
    const QString map = HKTPHandlerT::MaakDirectory(voorHKMap());
    // A link placed in the folder is no document of the intermediary.
    for (const QFileInfo &info : QDir(map).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name))
        fDocumenten.append({info.fileName(), info.lastModified(), info.size()});
}

bool OntvangenDocumentenT::isDocument(const QString &aNaam)
{
    static const QStringList kSoorten = {QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"),
                                         QStringLiteral("odt"), QStringLiteral("jpg"), QStringLiteral("png")};
    return kSoorten.contains(QFileInfo(aNaam).suffix().toLower());
}

bool OntvangenDocumentenT::verplaats(const QList<int> &aRijen)
{
    if (aRijen.size() != 1)
        return false;
    const QString bron = pad(aRijen.first());
    if (bron.isEmpty())
        return false;
    const QString doel = QDir(fUitwisselMap).filePath(QFileInfo(bron).fileName());
    // Copied aside first: a copy that fails leaves the earlier file there.
    const QString kopie = doel + QStringLiteral(".ontvangen");
    QFile::remove(kopie);
    if (!QFile::copy(bron, kopie))
        throw ETarvoError(QStringLiteral("Het bestand ") + bron + QStringLiteral(" kan niet naar de uitvoermap worden gekopieerd."));
    if ((QFileInfo::exists(doel) && !QFile::remove(doel)) || !QFile::rename(kopie, doel)) {
        QFile::remove(kopie);
        throw ETarvoError(QStringLiteral("Het bestand ") + doel + QStringLiteral(" kan niet worden vervangen."));
    }
    if (!QFile::remove(bron))
        throw ETarvoError(QStringLiteral("Het bestand ") + bron + QStringLiteral(" kan niet worden verwijderd."));
    vul();
    return true;
}
