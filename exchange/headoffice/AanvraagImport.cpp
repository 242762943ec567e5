#include "exchange/headoffice/AanvraagImport.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/model/ModelXml.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateTempFiles.h"
#include "exchange/ExchangeFile.h"
#include "exchange/headoffice/HKTPHistorie.h"
#include "model/ModelDossier.h"
#include "persistence/BDEObjectStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ait = AanvraagImportTeksten;

namespace {

const QString kAanvraagExport = QStringLiteral("Export.xml");

class AanvraagImportT
{
public:
    AanvraagImportT(const QString &aFolder, const AanvraagImportDienstenT &aDiensten)
        : fMap(aFolder), fDiensten(aDiensten)
    {
    }

    AanvraagImportResultaatT run();

private:
    void log(const QString &aRegel) const
    {
        if (fDiensten.log)
            fDiensten.log(aRegel);
        else
            TDebug::Log(aRegel, QStringLiteral("ImportAanvraagBestanden"));
    }
    QString sub(const QString &aNaam) const { return fMap.filePath(aNaam); }
    // The companion and the message of an application file.
    static QString stam(const QString &aNaam) { return aNaam.left(aNaam.size() - kAanvraagExport.size()); }
    QString metgezel(const QString &aNaam) const { return sub(stam(aNaam) + QStringLiteral("xml")); }
    QString bericht(const QString &aNaam) const { return sub(QStringLiteral("SX_") + stam(aNaam) + QStringLiteral("xml")); }

    // Returns the key of the new dossier; empty when the file is no dossier.
    QString importeer(const QString &aNaam);
    void naarFout(const QString &aNaam) const;
    static void verplaats(const QString &aBron, const QString &aMap);
    // The file's own key when it is a plain name no other dossier has.
    QString sleutel(NewDossierDataT &aDossier) const;

    QDir fMap;
    const AanvraagImportDienstenT &fDiensten;
    QString fLaatsteOmschrijving;
};

void AanvraagImportT::verplaats(const QString &aBron, const QString &aMap)
{
    const QString doel = QDir(HKTPHandlerT::MaakDirectory(aMap)).filePath(QFileInfo(aBron).fileName());
    if (QFileInfo::exists(doel))
        QFile::remove(doel);
    if (!QFile::rename(aBron, doel))
        throw ETarvoError(QStringLiteral("Het bestand ") + aBron + QStringLiteral(" kan niet worden verplaatst naar ") + aMap);
}

void AanvraagImportT::naarFout(const QString &aNaam) const
{
    for (const QString &pad : {sub(aNaam), metgezel(aNaam)}) {
        if (!QFileInfo::exists(pad))
            continue;
        try {
            verplaats(pad, sub(ait::kFout));
        } catch (...) {
            log(ExceptionText(std::current_exception()));
        }
    }
}

QString AanvraagImportT::sleutel(NewDossierDataT &aDossier) const
{
    const QString id = aDossier.HypotheekId.getValue().trimmed();
    // The key names folders and finds the dossier's row: one that is no
    // plain name, or that is another dossier's, is not taken over.
    const bool bruikbaar = PlatformPathsT::isPlainFileName(id) && !id.startsWith(QLatin1Char('.')) &&
                           !(fDiensten.bestaat && fDiensten.bestaat(id));
    return bruikbaar ? id : NewDossierDataT::newHypotheekId();
}

QString AanvraagImportT::importeer(const QString &aNaam)
{
    const QString pad = sub(aNaam);
    log(QStringLiteral("- Opening XML \"") + QDir::toNativeSeparators(pad) + QLatin1Char('"'));
    MyXMLT xml;
    xml.LoadEncrypted(pad, fDiensten.wachtwoord ? fDiensten.wachtwoord() : QString());
    const ModelXmlElementT *root = FindRootNode(*xml.document());
    if (!root) {
        naarFout(aNaam);
        log(QStringLiteral(" - Error: \"") + fLaatsteOmschrijving + QLatin1Char('"'));
        return QString();
    }

    std::unique_ptr<BDEObjectTreeStorageT> storage = fDiensten.nieuwDossier();
    auto *dossier = storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
    if (!dossier)
        throw ETarvoError(QStringLiteral("Er kan geen nieuwe berekening worden aangemaakt."));
    ModelXml::readElement(*dossier, *xml.document(), *root);
    dossier->HypotheekId.setValue(sleutel(*dossier));
    // Whoever held the dossier where it came from does not hold it here.
    dossier->LockedBy.setNull();
    dossier->LockedSince.setNull();
    dossier->AanmaakDatum.setValue(Now());
    storage->save();
    const QString id = dossier->HypotheekId.getValue();
    fLaatsteOmschrijving = dossier->BrowseOnlyOmschrijving.getValue();
    log(QStringLiteral(" - Description: \"") + fLaatsteOmschrijving + QLatin1Char('"'));

    const QString verwerkt = QDir(sub(ait::kVerwerkt)).filePath(id);
    verplaats(pad, verwerkt);
    if (QFileInfo::exists(metgezel(aNaam)))
        verplaats(metgezel(aNaam), verwerkt);
    const QString sx = bericht(aNaam);
    if (QFileInfo::exists(sx)) {
        const QString basis = fDiensten.uitwisselMap ? fDiensten.uitwisselMap() : PrivateTempFiles::runFolder();
        verplaats(sx, QDir(HKTPHandlerT::UitwisselMapVan(basis, id)).filePath(QStringLiteral("HDN")));
        HDNStatusHistoryArrayFieldT &historie =
            dossier->Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory;
        if (historie.getCount() == 0)
            historie.addNew();
        historie.getStatusHistory(0).Document.setValue(QFileInfo(sx).fileName());
    }
    storage->save();
    return id;
}

AanvraagImportResultaatT AanvraagImportT::run()
{
    AanvraagImportResultaatT resultaat;
    HKTPHandlerT::MaakDirectory(sub(ait::kVerwerkt));
    HKTPHandlerT::MaakDirectory(sub(ait::kFout));
    const QStringList bestanden =
        fMap.entryList({QStringLiteral("*") + kAanvraagExport}, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    if (bestanden.isEmpty())
        return resultaat;
    log(ait::kImporteren);
    for (const QString &naam : bestanden) {
        try {
            const QString id = importeer(naam);
            if (id.isEmpty()) {
                resultaat.mislukt << naam;
                continue;
            }
            resultaat.dossiers << id;
            ++resultaat.geimporteerd;
        } catch (...) {
            // This file goes aside with its reason; the others still come in.
            log(ait::kFoutOpgetreden + ExceptionText(std::current_exception()));
            naarFout(naam);
            resultaat.mislukt << naam;
        }
    }
    log(QStringLiteral("%1 records imported").arg(resultaat.geimporteerd));
    if (!resultaat.mislukt.isEmpty() && fDiensten.meld)
        fDiensten.meld(ait::kMislukt + QStringLiteral("\r\n") + resultaat.mislukt.join(QStringLiteral("\r\n")));
    return resultaat;
}

} // namespace

AanvraagImportResultaatT ImportAanvraagBestanden(const QString &aFolder, const AanvraagImportDienstenT &aDiensten)
{
    return AanvraagImportT(aFolder, aDiensten).run();
}

const ModelXmlElementT *FindRootNode(const ModelXmlElementT &aDocument)
{
    const ModelXmlElementT *found = nullptr;
    for (int i = 0; i < aDocument.childCount(); ++i)
        if (aDocument.child(i).name() == QLatin1String("_Root"))
            found = &aDocument.child(i);
    return found;
}
