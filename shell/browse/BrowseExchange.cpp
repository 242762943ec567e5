// Export, import and the helpdesk send of the browse window: the order of the
// steps, their texts and what follows an import. How an import becomes a
// stored calculation is the specialised window's (importCalculation).

#include "shell/browse/BaseBrowseController.h"

#include "core/base/Exceptions.h"
#include "core/model/ModelObject.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/Log.h"
#include "model/ModelDossier.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/browse/ImportDialogs.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFile>

using namespace BrowseExchangeTeksten;

namespace {

// Removes the file when it goes out of scope, on every path.
class RemoveOnExitT
{
public:
    explicit RemoveOnExitT(QString aPath) : fPath(std::move(aPath)) {}
    ~RemoveOnExitT()
    {
        if (!fPath.isEmpty())
            QFile::remove(fPath);
    }
    RemoveOnExitT(const RemoveOnExitT &) = delete;
    RemoveOnExitT &operator=(const RemoveOnExitT &) = delete;

private:
    QString fPath;
};

// An export never carries a lock: cleared in the copy that is written only.
void clearLock(BDEObjectTreeStorageT &aStorage)
{
    if (auto *root = dynamic_cast<HKTPDataT *>(aStorage.getObject())) {
        root->LockedSince.clear();
        root->LockedBy.clear();
    }
}

} // namespace

QString BaseBrowseControllerT::failureText(std::exception_ptr aFailure, const QString &aPlace)
{
    TDebug::Log(ExceptionText(aFailure), aPlace);
    return SafetyNet::AdviserText(aFailure, aPlace);
}

std::unique_ptr<BDEObjectTreeStorageT> BaseBrowseControllerT::loadForExport(int) { return nullptr; }

std::unique_ptr<BDEObjectTreeStorageT> BaseBrowseControllerT::importCalculation(MyXMLT *, QString &aKey, int)
{
    aKey.clear();
    return nullptr;
}

QString BaseBrowseControllerT::importedClientName(BDEObjectTreeStorageT &) { return QString(); }

void BaseBrowseControllerT::openImported(std::unique_ptr<BDEObjectTreeStorageT>) {}

void BaseBrowseControllerT::exportSelected()
{
    HourglassGuardT busy;
    if (!isRowSelected())
        return;
    MyXMLT xml([this](const QString &aText) { showMessage(aText); }, fServices.exchangeQuestions);
    xml.WriteHeader();
    try {
        std::unique_ptr<BDEObjectTreeStorageT> storage = loadForExport(fModel->objectIdAt(fForm->currentRow()));
        if (!storage)
            throw ETarvoError(QStringLiteral("De berekening kan niet worden gelezen."));
        clearLock(*storage);
        xml.appendObject(*storage->getObject());
    } catch (...) {
        // A half-written document is never saved: the adviser would keep a
        // file that imports as an empty calculation.
        showMessage(kExportMislukt + failureText(std::current_exception(), QStringLiteral("BaseBrowseControllerT.exportSelected")));
        return;
    }
    xml.ExportFile();
}

void BaseBrowseControllerT::importFile(int aKind, const QString &aFileName)
{
    MyXMLT xml([this](const QString &aText) { showMessage(aText); }, fServices.exchangeQuestions);
    int status = MyXMLT::kOk;
    QString message;
    try {
        xml.ImportFile(status, aFileName, aKind, message);
    } catch (...) {
        showMessage(kImportMislukt + failureText(std::current_exception(), QStringLiteral("BaseBrowseControllerT.importFile")));
        return;
    }
    if (!message.isEmpty()) {
        showMessage(message);
        return;
    }
    xml.CheckHeader(status, message);
    if (!message.isEmpty()) {
        showMessage(message);
        return;
    }
    finishImport(&xml, aKind);
}

void BaseBrowseControllerT::importOnline(int aKind) { finishImport(nullptr, aKind); }

void BaseBrowseControllerT::finishImport(MyXMLT *aXml, int aKind)
{
    QString key;
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    try {
        storage = importCalculation(aXml, key, aKind);
    } catch (...) {
        MessageBoxEx(kImportMislukt + failureText(std::current_exception(), QStringLiteral("BaseBrowseControllerT.importCalculation")),
                     QStringLiteral("Tarvo"), MB_OK | MB_ICONERROR);
        storage.reset();
    }
    refresh();
    selectRowByKey(key);
    if (!storage)
        return;
    const QString vraag = kGeimporteerdVoor + importedClientName(*storage) + kGeimporteerdNa;
    if (MessageBoxEx(vraag, QStringLiteral("Bevestiging"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        openImported(std::move(storage));
}

void BaseBrowseControllerT::handleDroppedFiles(const QStringList &aFiles)
{
    if (aFiles.isEmpty())
        return;
    if (aFiles.size() >= 2) {
        showMessage(kEenTegelijk);
        return;
    }
    // A longer name is refused, not cut: a cut name would name another file.
    const QString name = aFiles.first();
    if (name.size() > kMaxDropNaam) {
        showMessage(kOngeldigImportbestand);
        return;
    }
    try {
        importFile(0, name);
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("BaseBrowseControllerT.handleDroppedFiles"));
        showMessage(kOngeldigImportbestand);
    }
}

QString BaseBrowseControllerT::helpdeskBody(const QString &aDescription)
{
    return QStringLiteral("Korte probleembeschrijving \"") + aDescription + QStringLiteral("\"\r\r") +
           QStringLiteral("Dit is export verstuurd vanuit \"TARVO\"\r\r") +
           QStringLiteral("Als hierom niet expliciet is gevraagd dan deze mail negeren en direct verwijderen !!");
}

void BaseBrowseControllerT::sendToHelpdesk()
{
    if (!requireSelectedRow())
        return;
    if (MessageBoxEx(kHelpdeskVraag, QStringLiteral("Tarvo"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    QString email;
    {
        TfrmVraag vraag(kVersturenCaption, kEmailVraag, fServices.userEmail ? fServices.userEmail() : QString(), fForm);
        if (RunBrowseDialog(vraag) != QDialog::Accepted)
            return;
        email = vraag.answer().trimmed();
    }
    if (email.isEmpty()) {
        showMessage(kEmailVerplicht);
        return;
    }
    QString omschrijving;
    {
        TfrmVraag vraag(kVersturenCaption, kOmschrijvingVraag, QString(), fForm);
        if (RunBrowseDialog(vraag) == QDialog::Accepted)
            omschrijving = vraag.answer();
    }

    HourglassGuardT busy;
    MyXMLT xml([this](const QString &aText) { showMessage(aText); }, fServices.exchangeQuestions);
    xml.WriteHeader();
    {
        std::unique_ptr<BDEObjectTreeStorageT> storage = loadForExport(fModel->objectIdAt(fForm->currentRow()));
        if (!storage)
            throw ETarvoError(QStringLiteral("De berekening kan niet worden gelezen."));
        clearLock(*storage);
        xml.appendObject(*storage->getObject());
    }
    // The encrypted attachment; its plain source is removed by the exchange
    // file itself, the attachment here after the send, whatever happens.
    const QString attachment = MyXMLT::makeTempFile(QStringLiteral(".xml"));
    const RemoveOnExitT removeAttachment(attachment);
    QString error;
    // The help desk opens an export with the maker's fixed phrase only.
    if (attachment.isEmpty() || !xml.saveEncrypted(attachment, &error, kVastUitwisselWachtwoord))
        throw ETarvoError(QStringLiteral("De berekening kan niet worden versleuteld: ") + error);
    fServices.sendExport(email, helpdeskBody(omschrijving), attachment);
    showMessage(HelpdeskVerstuurd(email));
}
