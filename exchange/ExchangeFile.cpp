#include "exchange/ExchangeFile.h"

#include "core/base/Exceptions.h"
#include "core/model/ModelObject.h"
#include "core/model/ModelXml.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/Utility.h"
#include "persistence/TarvoVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace ExchangeFileTeksten;

namespace {

const QString kRoot = QStringLiteral("_Root");

// Removes a temporary file when it goes out of scope, on every path.
class TempFileT
{
public:
    explicit TempFileT(QString aPath) : fPath(std::move(aPath)) {}
    ~TempFileT()
    {
        if (!fPath.isEmpty())
            QFile::remove(fPath);
    }
    TempFileT(const TempFileT &) = delete;
    TempFileT &operator=(const TempFileT &) = delete;
    const QString &path() const { return fPath; }

private:
    QString fPath;
};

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
    QTemporaryFile file(QDir(GetTempFolder()).filePath(QStringLiteral("tarvoXXXXXX") + aSuffix));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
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
    const TempFileT plain(makeTempFile());
    if (plain.path().isEmpty()) {
        if (anError)
            *anError = QStringLiteral("er kan geen tijdelijk bestand worden aangemaakt");
        return false;
    }
    QFile out(plain.path());
    const QByteArray text = fDocument->toDocument();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size()) {
        if (anError)
            *anError = out.errorString();
        return false;
    }
    out.close();
    return EncryptExchangeFile(plain.path(), aPath, anError, aPassPhrase);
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

void MyXMLT::load(const QString &aPlainFile)
{
    QFile in(aPlainFile);
    if (!in.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het importbestand kan niet worden gelezen: ") + in.errorString());
    std::unique_ptr<ModelXmlElementT> document = ModelXmlElementT::parseDocument(in.readAll());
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
    const TempFileT plain(makeTempFile());
    if (plain.path().isEmpty())
        throw ETarvoError(QStringLiteral("Er kan geen tijdelijk bestand worden aangemaakt."));
    if (encrypted) {
        QString error;
        if (!DecryptExchangeFile(source, plain.path(), &error, kVastUitwisselWachtwoord))
            throw ETarvoError(error);
    } else {
        QFile::remove(plain.path());
        if (!QFile::copy(source, plain.path()))
            throw ETarvoError(QStringLiteral("Het importbestand kan niet worden gelezen: ") + source);
    }
    load(plain.path());
}

void MyXMLT::LoadEncrypted(const QString &aFileName, const QString &aPassPhrase)
{
    fDocument.reset();
    const TempFileT plain(makeTempFile());
    if (plain.path().isEmpty())
        throw ETarvoError(QStringLiteral("Er kan geen tijdelijk bestand worden aangemaakt."));
    QString error;
    if (!DecryptExchangeFile(aFileName, plain.path(), &error, aPassPhrase))
        throw ETarvoError(error);
    load(plain.path());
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
