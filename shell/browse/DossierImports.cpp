// The imports of the dossier browse window: how each kind of source becomes a
// stored calculation, and the periodic imports of the import folder, the
// advice portal's leads and the HBS folder.

#include "shell/browse/DossierBrowseController.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/model/ModelXml.h"
#include "core/platform/Log.h"
#include "hdn/exchange/messages/AdviesPortaal.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/browse/CrmMapping.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "shell/browse/ImportDialogs.h"
#include "shell/controls/FormProgress.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <cmath>

using namespace DossierImportTeksten;

namespace {

// Sets a guard for one run and clears it on every way out.
class GuardT
{
public:
    explicit GuardT(bool &aFlag) : fFlag(aFlag) { fFlag = true; }
    ~GuardT() { fFlag = false; }
    GuardT(const GuardT &) = delete;
    GuardT &operator=(const GuardT &) = delete;

private:
    bool &fFlag;
};

HypotheekBerekeningItemDataT *huidigeBerekening(NewDossierDataT &aDossier)
{
    if (aDossier.Scenarios.getCount() == 0)
        return nullptr;
    return &static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.getObjects(0));
}

// The last "_Root" of a document element.
const ModelXmlElementT *lastRoot(const ModelXmlElementT &aDocument)
{
    const ModelXmlElementT *found = nullptr;
    for (int i = 0; i < aDocument.childCount(); ++i)
        if (aDocument.child(i).name() == QLatin1String("_Root"))
            found = &aDocument.child(i);
    return found;
}

void readInto(NewDossierDataT &aDossier, const ModelXmlElementT &aDocument, const ModelXmlElementT *aRoot)
{
    if (!aRoot)
        throw ETarvoError(QStringLiteral("Het importbestand bevat geen berekening."));
    ModelXml::readElement(aDossier, aDocument, *aRoot);
}

// What identifies a stored calculation and its row: an import over it never
// takes these from the file (a client-profile file carries the client's
// name, postcode and house number in the list fields, and a key of its own).
class IdentiteitT
{
public:
    explicit IdentiteitT(NewDossierDataT &aDossier)
    {
        for (DataSimpleFieldT *field : fields(aDossier))
            fValues << field->value();
        // The exchange state with the head office and the lenders belongs
        // to this dossier, not to the file read over it.
        fUitwisseling.assign(aDossier);
    }
    void restore(NewDossierDataT &aDossier) const
    {
        const QList<DataSimpleFieldT *> all = fields(aDossier);
        for (int i = 0; i < all.size() && i < fValues.size(); ++i)
            all.at(i)->setValue(fValues.at(i));
        auto &bron = const_cast<NewDossierDataT &>(fUitwisseling);
        for (DataFieldT &(*veld)(NewDossierDataT &) : kUitwisselVelden) {
            DataCopyStatusT status;
            veld(aDossier).copyFrom(veld(bron), status);
        }
    }

private:
    static QList<DataSimpleFieldT *> fields(NewDossierDataT &aDossier)
    {
        QList<DataSimpleFieldT *> result{&aDossier.HypotheekId,          &aDossier.TPKantoorId,
                                         &aDossier.LockedBy,             &aDossier.LockedSince,
                                         &aDossier.AanmaakDatum,         &aDossier.BrowseOnlyNaamClient,
                                         &aDossier.BrowseOnlyOmschrijving, &aDossier.BrowseOnlyMij,
                                         &aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens
                                              .getAnalyseAlgemeen().Omschrijving};
        if (HypotheekBerekeningItemDataT *berekening = huidigeBerekening(aDossier))
            result << &berekening->Omschrijving;
        return result;
    }
    using VeldT = DataFieldT &(*)(NewDossierDataT &);
    static constexpr VeldT kUitwisselVelden[] = {
        [](NewDossierDataT &d) -> DataFieldT & { return d.HKId; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HKStatusHK; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.TPStatusHK; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HKAcceptantHK; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.TPAcceptantHK; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HKTPStatusDatumHK; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HKStatusTP; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.TPStatusTP; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HKAcceptantTP; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.TPAcceptantTP; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HKTPStatusDatumTP; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HKTPTPNR; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.BrowseOnlyLaatsteTPMelding; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.BrowseOnlyLaatsteHKMelding; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HDNStatus; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HDNactie; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HDNStatusHistory; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HistoryHK; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.HistoryTP; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.MidOfficeStatus; },
        [](NewDossierDataT &d) -> DataFieldT & { return d.Status; },
    };
    QList<DataValueT> fValues;
    NewDossierDataT fUitwisseling;
};

// A file into the error folder; a file of that name already there stays.
bool moveToFolder(const QString &aFile, const QString &aFolder)
{
    const QFileInfo info(aFile);
    QString target = QDir(aFolder).filePath(info.fileName());
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = QDir(aFolder).filePath(info.completeBaseName() + QStringLiteral("_%1.").arg(n) + info.suffix());
    return QFile::rename(aFile, target);
}

// A lead whose dossier is in use, kept in the waiting folder until the next
// run; a name already there gets a number.
void bewaarWachtendeLead(const QString &aMap, const QString &aNaam, const QByteArray &aText)
{
    if (aMap.isEmpty() || !QDir().mkpath(aMap))
        throw ETarvoError(QStringLiteral("Kan de wachtende lead ") + aNaam + QStringLiteral(" niet bewaren"));
    const QFileInfo info(aNaam);
    QString target = QDir(aMap).filePath(aNaam);
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = QDir(aMap).filePath(info.completeBaseName() + QStringLiteral("_%1.").arg(n) + info.suffix());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(aText) != aText.size())
        throw ETarvoError(QStringLiteral("Kan de wachtende lead ") + target + QStringLiteral(" niet bewaren"));
}

// The leads that waited for their dossier, oldest name first: imported ones
// are removed, failed ones go to its "Error" folder, the others wait on.
// Gives how many were imported; aPaneel receives the wait.
int importWachtendeLeads(const DossierImportServicesT &anImports, const QString &aMap,
                         const DossierImportServicesT::ImportFoutT &anOnFout, QString &aPaneel)
{
    if (aMap.isEmpty() || !QFileInfo(aMap).isDir())
        return 0;
    int ontvangen = 0;
    const QFileInfoList files =
        QDir(aMap).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files) {
        QFile in(file.filePath());
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray tekst = in.readAll();
        in.close();
        switch (anImports.importToDoBestand(tekst, file.fileName(), 1, anOnFout)) {
        case ImportToDoUitkomstT::Geimporteerd:
            QFile::remove(file.filePath());
            ++ontvangen;
            break;
        case ImportToDoUitkomstT::Wacht:
            aPaneel = DossierImportTeksten::kImportWacht + file.fileName();
            break;
        case ImportToDoUitkomstT::Mislukt: {
            const QString errorFolder = QDir(aMap).filePath(QStringLiteral("Error"));
            QDir().mkpath(errorFolder);
            moveToFolder(file.filePath(), errorFolder);
            break;
        }
        }
    }
    return ontvangen;
}

} // namespace

// ---- helpers ---------------------------------------------------------------------------------

bool DossierBrowseControllerT::isXmlText(const QString &aText)
{
    return IsXMLText(aText);
}

bool DossierBrowseControllerT::documentNamesContain(const ModelXmlElementT &aDocument, const QString &aMarker)
{
    if (aDocument.name().contains(aMarker))
        return true;
    for (int i = 0; i < aDocument.childCount(); ++i)
        if (documentNamesContain(aDocument.child(i), aMarker))
            return true;
    return false;
}

bool DossierBrowseControllerT::isLosScenario(const NewDossierDataT &aDossier)
{
    return !aDossier.HuidigeSituatie.getHuidigeSituatie().getSpecificatie().ToekomstigeSituatie.getValue();
}

QString DossierBrowseControllerT::hbsSortKey(const QDateTime &aFileTime, const QString &aFileName)
{
    static const QDateTime kEind(QDate(3000, 1, 1), QTime(0, 0));
    const long double ms = static_cast<long double>(aFileTime.msecsTo(kEind));
    // Years to go, to eight decimals, shown with five: the digits only.
    const qint64 n = static_cast<qint64>(std::floor(ms / 31556926080.0L * 100000000.0L));
    QString decimals = QStringLiteral("%1").arg(n % 100000, 5, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return QString::number(n / 100000) + decimals + QLatin1Char('@') + aFileName;
}

void DossierBrowseControllerT::processEvents()
{
    if (fServices.processEvents)
        fServices.processEvents();
    else
        QCoreApplication::processEvents();
}

void DossierBrowseControllerT::showImportProgress(const QString &aText)
{
    setStatusText(aText);
    processEvents();
}

// ---- the user's imports ----------------------------------------------------------------------

QString DossierBrowseControllerT::importedClientName(BDEObjectTreeStorageT &aStorage)
{
    auto *dossier = dynamic_cast<NewDossierDataT *>(aStorage.getObject());
    if (!dossier)
        return QString();
    const PersoonsGegevensFieldT &client =
        dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    QStringList delen;
    for (const QString &deel : {client.vnmVoluit.getValue(), client.Voorvoegsel.getValue(), client.Achternaam.getValue()})
        if (!deel.isEmpty())
            delen << deel;
    return delen.join(QLatin1Char(' '));
}

void DossierBrowseControllerT::openImported(std::unique_ptr<BDEObjectTreeStorageT> aStorage)
{
    HypotheekBrowseCalculationT calculation(std::move(aStorage));
    openPrepared(calculation);
}

std::unique_ptr<BDEObjectTreeStorageT> DossierBrowseControllerT::importCalculation(MyXMLT *aXml, QString &aKey, int aKind)
{
    aKey.clear();
    if (aKind < 0 || aKind > 5) {
        ShowMessageEx(QStringLiteral("Ongeldige waarde voor variable import in DossierBrowseControllerT.dodoimport (") +
                      QString::number(aKind) + QStringLiteral("). Sluit import af"));
        return nullptr;
    }
    // 1. The source must be of the kind.
    if (aKind <= 2) {
        const ModelXmlElementT *document = aXml ? aXml->document() : nullptr;
        const struct
        {
            const QString &marker;
            bool mustHave;
            const QString &refusal;
        } checks[] = {{kSchadeMarker, false, kOngeldigExport},
                      {kKlantprofielMarker, true, kOngeldigKlantprofiel},
                      {kUitgavenMarker, true, kOngeldigUitgaven}};
        const auto &check = checks[aKind];
        if (!document || documentNamesContain(*document, check.marker) != check.mustHave) {
            ShowMessageEx(check.refusal);
            return nullptr;
        }
    }
    // 2. Where it goes.
    TfrmImportTarget::KeuzeT keuze = TfrmImportTarget::NieuwStandaard;
    if (aKind >= 1) {
        TfrmImportTarget target(form());
        if (RunBrowseDialog(target) != QDialog::Accepted)
            return nullptr;
        keuze = target.keuze();
    }
    const bool nieuw = TfrmImportTarget::isNieuw(keuze);
    const bool los = TfrmImportTarget::isLos(keuze);
    // 3. The storage.
    std::unique_ptr<BDEObjectTreeStorageT> storage =
        nieuw ? fServices.database->newDossier() : (isRowSelected() ? loadStorage(selectedObjectId(), 0) : nullptr);
    if (!storage)
        return nullptr;
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    // 4. Over the selected calculation only when it is of the chosen sort.
    if (!nieuw) {
        const bool isLos = isLosScenario(dossier);
        if (los && !isLos) {
            ShowMessageEx(kGeenLosScenario);
            return nullptr;
        }
        if (!los && isLos) {
            ShowMessageEx(kWelLosScenario);
            return nullptr;
        }
    }
    // 5. The data.
    const IdentiteitT identiteit(dossier);
    if (aKind <= 2) {
        readInto(dossier, *aXml->document(), aXml->FindRoot());
    } else if (aKind <= 4) {
        const QByteArray tekst =
            fServices.imports.webDataEntry ? fServices.imports.webDataEntry(aKind, form()) : QByteArray();
        if (tekst.isEmpty())
            return nullptr;
        const std::unique_ptr<ModelXmlElementT> document = ModelXmlElementT::parseDocument(tekst);
        readInto(dossier, *document, lastRoot(*document));
    }
    if (!nieuw)
        identiteit.restore(dossier);
    // 6. What each kind sets.
    if (aKind == 0) {
        const QString import_ = QStringLiteral("Import ");
        if (HypotheekBerekeningItemDataT *berekening = huidigeBerekening(dossier)) {
            berekening->Omschrijving.setValue(import_ + berekening->Omschrijving.getValue());
            dossier.BrowseOnlyOmschrijving.setValue(berekening->Omschrijving.getValue());
        } else {
            dossier.BrowseOnlyOmschrijving.setValue(import_ + dossier.BrowseOnlyOmschrijving.getValue());
        }
        DataStringFieldT &algemeen =
            dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving;
        algemeen.setValue(import_ + algemeen.getValue());
        dossier.HypotheekId.setValue(newIdentifier());
        dossier.TPKantoorId.setValue(fServices.officeKey);
    } else if (aKind <= 4) {
        if (nieuw) {
            const QString naam = dossier.BrowseOnlyNaamClient.getValue();
            const QString postcode = dossier.BrowseOnlyOmschrijving.getValue();
            const QString huisnummer = dossier.BrowseOnlyMij.getValue();
            dossier.initialiseNew(los, fServices.officeKey);
            AnalyseAlgemeenDataT &algemeen = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            algemeen.ClientGegevens.Achternaam.setValue(naam);
            algemeen.ClientGegevens.Postcode.setValue(postcode);
            algemeen.ClientGegevens.Huisnummer.setValue(huisnummer);
            const QString omschrijving = (aKind == 1 || aKind == 3) ? kImportKlantprofiel : kImportUitgaven;
            algemeen.Omschrijving.setValue(omschrijving);
            if (HypotheekBerekeningItemDataT *berekening = huidigeBerekening(dossier))
                berekening->Omschrijving.setValue(omschrijving);
            dossier.BrowseOnlyOmschrijving.setValue(omschrijving);
            dossier.HypotheekId.setValue(newIdentifier());
            dossier.TPKantoorId.setValue(fServices.officeKey);
            dossier.BrowseOnlyMij.clear();
        }
    } else {
        CrmKoppelingT *crm = fServices.imports.crm;
        if (!crm)
            return nullptr;
        const std::optional<CrmRelatieT> relatie = crm->kiesRelatie(form());
        if (!relatie)
            return nullptr;
        CrmDoelT doel;
        doel.nieuw = nieuw;
        doel.los = los;
        doel.kantoor = fServices.officeKey;
        doel.nu = Now();
        doel.nieuwId = newIdentifier();
        ApplyCrmRelatie(dossier, *relatie, *crm, doel);
    }
    // 7. Stored; the key of its row.
    storage->save();
    aKey = dossier.BrowseOnlyNaamClient.getValue() + dossier.BrowseOnlyOmschrijving.getValue();
    return storage;
}

// ---- the periodic imports --------------------------------------------------------------------

void DossierBrowseControllerT::importFromImportDir()
{
    const DossierImportServicesT &imports = fServices.imports;
    if (fImportBezig || !imports.importAanvraagBestanden)
        return;
    const GuardT guard(fImportBezig);
    {
        HourglassGuardT busy;
        const QString folder = imports.importFolder ? imports.importFolder() : QString();
        showImportProgress(kBezigImportMap + folder);
        try {
            imports.importAanvraagBestanden(folder);
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierBrowseControllerT.importFromImportDir"));
        }
        setStatusText(QString());
    }
    refresh();
}

void DossierBrowseControllerT::importLeads()
{
    const DossierImportServicesT &imports = fServices.imports;
    if (fLeadsBezig || !imports.fetchLead || !imports.importToDoBestand)
        return;
    const GuardT guard(fLeadsBezig);
    int ontvangen = 0;
    // What the panel keeps after the run: the last failure or wait.
    QString paneel;
    const DossierImportServicesT::ImportFoutT onFout = [&paneel](const QString &aTekst) { paneel = aTekst; };
    const QString wachtMap = imports.wachtendeLeadsMap ? imports.wachtendeLeadsMap() : QString();
    {
        HourglassGuardT busy;
        showImportProgress(kBezigLeads);
        try {
            ontvangen += importWachtendeLeads(imports, wachtMap, onFout, paneel);
            for (int i = 0; i < kMaxLeads; ++i) {
                const QString antwoord = imports.fetchLead();
                processEvents();
                if (!isXmlText(antwoord))
                    break;
                const QString naam =
                    QDateTimeFromDate(Now()).toString(QStringLiteral("ddMMyyhhmmss")) + QStringLiteral(".xml");
                // Only leads that were imported count as received; the
                // portal hands a lead out once, so a waiting one is kept.
                const QByteArray tekst = antwoord.toUtf8();
                switch (imports.importToDoBestand(tekst, naam, 1, onFout)) {
                case ImportToDoUitkomstT::Geimporteerd:
                    ++ontvangen;
                    break;
                case ImportToDoUitkomstT::Wacht:
                    bewaarWachtendeLead(wachtMap, naam, tekst);
                    paneel = kImportWacht + naam;
                    break;
                case ImportToDoUitkomstT::Mislukt:
                    break;
                }
            }
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierBrowseControllerT.importLeads"));
        }
        setStatusText(paneel);
    }
    if (ontvangen == 1)
        ShowMessageEx(QStringLiteral("Er is 1 nieuwe lead ontvangen."));
    else if (ontvangen > 1)
        ShowMessageEx(QStringLiteral("Er zijn ") + QString::number(ontvangen) + QStringLiteral(" nieuwe leads ontvangen."));
    refresh();
}

void DossierBrowseControllerT::importHBS()
{
    const DossierImportServicesT &imports = fServices.imports;
    if (fHBSBezig || !imports.importToDoBestand)
        return;
    // Cleared on every way out, also when the folder is missing: the next
    // run tries again (the adviser may have set the folder meanwhile).
    const GuardT guard(fHBSBezig);
    const QString folder = imports.hbsImportMap ? imports.hbsImportMap().trimmed() : QString();
    // An office without an HBS folder does not use the import: nothing to say.
    if (folder.isEmpty())
        return;
    if (!QFileInfo(folder).isDir()) {
        ShowMessageEx(kHBSMapBestaatNiet);
        return;
    }
    const QString errorFolder = QDir(folder).filePath(QStringLiteral("Error")) + QLatin1Char('/');
    if (!QFileInfo(errorFolder).isDir() && !QDir().mkpath(errorFolder))
        throw ETarvoError(QStringLiteral("Kan de directory ") + errorFolder + QStringLiteral(" niet aanmaken"));

    int ontvangen = 0;
    int mislukt = 0;
    QString paneel;
    const DossierImportServicesT::ImportFoutT onFout = [&paneel](const QString &aTekst) { paneel = aTekst; };
    {
        HourglassGuardT busy;
        showImportProgress(kBezigHBS);
        // Plain files only: a link in the folder is not followed.
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden);
        QList<QPair<QString, QFileInfo>> ordered;
        for (const QFileInfo &file : files)
            ordered.append({hbsSortKey(file.lastModified(), file.fileName()), file});
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        std::unique_ptr<TfrmProgress> progress;
        if (!ordered.isEmpty()) {
            progress = std::make_unique<TfrmProgress>(form(), false, false, int(ordered.size()) + 1);
            progress->setWindowTitle(QStringLiteral("Voortgang..."));
            progress->show();
            progress->StepMain();
        }
        for (const auto &[key, file] : ordered) {
            try {
                QFile in(file.filePath());
                if (!in.open(QIODevice::ReadOnly))
                    throw ETarvoError(in.errorString());
                const QByteArray tekst = in.readAll();
                in.close();
                if (isXmlText(QString::fromUtf8(tekst.left(16)))) {
                    switch (imports.importToDoBestand(tekst, file.fileName(), 0, onFout)) {
                    case ImportToDoUitkomstT::Geimporteerd:
                        QFile::remove(file.filePath());
                        ++ontvangen;
                        break;
                    case ImportToDoUitkomstT::Wacht:
                        // Stays in the folder: the next run tries again.
                        paneel = kImportWacht + file.fileName();
                        break;
                    case ImportToDoUitkomstT::Mislukt:
                        moveToFolder(file.filePath(), errorFolder);
                        ++mislukt;
                        break;
                    }
                }
            } catch (...) {
                TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierBrowseControllerT.importHBS"));
                ShowMessageEx(kHBSFout + file.fileName());
            }
            processEvents();
            if (progress)
                progress->StepMain();
        }
        if (ontvangen == 1)
            ShowMessageEx(QStringLiteral("Er is 1 nieuwe HBS bestand ontvangen."));
        else if (ontvangen > 1)
            ShowMessageEx(QStringLiteral("Er zijn ") + QString::number(ontvangen) +
                          QStringLiteral(" nieuwe HBS bestanden ontvangen."));
        if (mislukt > 0)
            ShowMessageEx(QStringLiteral("Er zijn ") + QString::number(mislukt) +
                          QStringLiteral(" nieuwe HBS bestande(en) mislukt en in de error map (") + errorFolder +
                          QStringLiteral(" gezet."));
    }
    setStatusText(paneel);
    refresh();
}
