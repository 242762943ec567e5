#include "exchange/ExchangeFile.h"

#include "core/base/Exceptions.h"
#include "core/model/ModelObject.h"
#include "core/model/ModelXml.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/PrivateTempFiles.h"
#include "core/platform/Utility.h"
#include "persistence/TarvoVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace ExchangeFileTeksten;

namespace {

const QString kRoot = QStringLiteral("_Root");

ModelXmlElementT *childNamed(ModelXmlElementT &anElement, const QString &aName)
{
    for (int i = 0; i < anElement.childCount(); ++i)
        if (anElement.child(i).name() == aName)
            return &anElement.child(i);
    return nullptr;
}

} // namespace

MyXMLT::MyXMLT(MessageT aMessage, ExchangeFileQuestionsT aQuestions)
    : fMessage(std::move(aMessage)), fQuestions(std::move(aQuestions))
{
}

MyXMLT::~MyXMLT() = default;

void MyXMLT::say(const QString &aText) const
{
    if (fMessage)
        fMessage(aText);
}

QString MyXMLT::makeTempFile(const QString &aSuffix)
{
    return PrivateTempFiles::create(aSuffix);
}

void MyXMLT::WriteHeader(const QString &aVersion)
{
    fDocument = std::make_unique<ModelXmlElementT>(kDocumentElement);
    fDocument->appendChild(kVersie).setText(aVersion.isEmpty() ? TarvoVersionT::getInstance().versieText() : aVersion);
}

void MyXMLT::appendObject(const DataObjectT &anObject)
{
    if (!fDocument)
        WriteHeader();
    fDocument->setAttribute(QString::fromLatin1(ModelXml::kClassAttribute), anObject.className());
    anObject.writeXML(*fDocument);
}

bool MyXMLT::saveEncrypted(const QString &aPath, QString *anError, const QString &aPassPhrase)
{
    if (!fDocument) {
        if (anError)
            *anError = QStringLiteral("er is geen document om op te slaan");
        return false;
    }
    // Sealed in memory: the clear document never touches a disk.
    return EncryptBytesToExchangeFile(fDocument->toDocument(), aPath, anError, aPassPhrase);
}

bool MyXMLT::ExportFile()
{
    const QString target =
        fQuestions.askSaveFile ? fQuestions.askSaveFile(kSaveCaption, kFilter) : QString();
    if (target.trimmed().isEmpty()) {
        say(kOpslaanGeannuleerd);
        fDocument.reset();
        return false;
    }
    QString path = target;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xml");
    QString error;
    // Read by any installation: the fixed phrase they all know.
    const bool saved = saveEncrypted(path, &error, kVastUitwisselWachtwoord);
    fDocument.reset();
    say(saved ? kLocatie + path : kOpslaanMislukt + error);
    return saved;
}

void MyXMLT::load(const QByteArray &aPlain)
{
    std::unique_ptr<ModelXmlElementT> document = ModelXmlElementT::parseDocument(aPlain);
    TruncateBeroepen(*document);
    fDocument = std::move(document);
}

void MyXMLT::ImportFile(int &aStatus, const QString &aFileName, int aKind, QString &aMessage)
{
    aStatus = kOk;
    aMessage.clear();
    fDocument.reset();
    QString source = aFileName;
    bool encrypted = true;
    if (aFileName.trimmed().isEmpty()) {
        source = fQuestions.askOpenFile ? fQuestions.askOpenFile(kOpenCaption, GetTempFolder(), kFilter) : QString();
        if (source.isEmpty()) {
            aStatus = kGeannuleerd;
            aMessage = kOphalenGeannuleerd;
            return;
        }
        encrypted = aKind == kVersleuteld;
    }
    // Opened in memory: the clear document is never written anywhere.
    if (encrypted) {
        LoadEncrypted(source, kVastUitwisselWachtwoord);
        return;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het importbestand kan niet worden gelezen: ") + source);
    const QByteArray plain = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw ETarvoError(QStringLiteral("Het importbestand kan niet worden gelezen: ") + source);
    load(plain);
}

void MyXMLT::LoadEncrypted(const QString &aFileName, const QString &aPassPhrase)
{
    fDocument.reset();
    QString error;
    const std::optional<QByteArray> plain = DecryptExchangeFileInMemory(aFileName, &error, aPassPhrase);
    if (!plain)
        throw ETarvoError(error);
    load(*plain);
}

void MyXMLT::CheckHeader(int &aStatus, QString &aMessage) const
{
    if (!fDocument || fDocument->name() != kDocumentElement) {
        aStatus = kNietDravelin;
        aMessage = ExchangeFileTeksten::kNietDravelin;
    }
}

const ModelXmlElementT *MyXMLT::FindRoot() const
{
    if (!fDocument)
        return nullptr;
    const ModelXmlElementT *found = nullptr;
    for (int i = 0; i < fDocument->childCount(); ++i)
        if (fDocument->child(i).name() == kRoot)
            found = &fDocument->child(i);
    return found;
}

void MyXMLT::TruncateNodeText(ModelXmlElementT *aNode, int aMaximum)
{
    if (aNode && aMaximum >= 0 && aNode->text().size() > aMaximum)
        aNode->setText(aNode->text().left(aMaximum));
}

void MyXMLT::TruncateBeroepen(ModelXmlElementT &aDocument)
{
    ModelXmlElementT *node = &aDocument;
    for (const char *step : {"_Root", "HuidigeSituatie", "_Root", "InkomenGegevens", "_Root"}) {
        node = childNamed(*node, QString::fromLatin1(step));
        if (!node)
            return;
    }
    for (const char *list : {"LoonInkomensClient", "LoonInkomensPartner"}) {
        ModelXmlElementT *incomes = childNamed(*node, QString::fromLatin1(list));
        if (!incomes)
            continue;
        // Every item of the list; the job title is a field of the item.
        for (int i = 0; i < incomes->childCount(); ++i)
            TruncateNodeText(childNamed(incomes->child(i), QStringLiteral("Beroep")), 50);
    }
}
