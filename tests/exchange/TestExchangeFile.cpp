// The exchange file of one calculation: the frame ("Dravelin", "Versie",
// "_Root"), the encrypted file on disk, the header check, cancelled
// questions, the job titles cut to 50 characters, and no plain text left in
// the temporary folder.

#include "exchange/ExchangeFile.h"

#include "core/base/Exceptions.h"
#include "core/model/ModelXml.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/SecretStore.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "tests/support/KlareTekstVal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ExchangeFileTeksten;

const QString kSleutel = QStringLiteral("test-uitwisseling");
const QString kKantoorZin = QStringLiteral("kantoor-uitwisseling");

// The temporary folder of the process points into a folder of the test's own.
class ExchangeFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDossierModelClasses();
        ASSERT_TRUE(fDir.isValid());
        QDir().mkpath(temp());
        fOldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp().toUtf8());
        // The user's private runtime folder, of the test's own too.
        fOldRuntime = qgetenv("XDG_RUNTIME_DIR");
        QDir().mkpath(path(QStringLiteral("run/tarvo")));
        qputenv("XDG_RUNTIME_DIR", path(QStringLiteral("run")).toUtf8());
        ASSERT_EQ(QDir::cleanPath(QDir::tempPath()), QDir::cleanPath(temp()));
        // The office's exchange pass phrase, in a secret store of the test's own.
        PlatformPathsT::setUserConfigFolder(path(QStringLiteral("config")));
        ASSERT_TRUE(SecretStoreT::instance().put(QString::fromLatin1(kUitwisselGeheim), kKantoorZin));
    }
    void TearDown() override
    {
        PlatformPathsT::resetOverrides();
        qputenv("TMPDIR", fOldTemp);
        if (fOldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", fOldRuntime);
    }
    // Every folder a temporary file could go to.
    QStringList tempFolders() const { return {temp(), path(QStringLiteral("run/tarvo"))}; }

    QString temp() const { return fDir.path() + QStringLiteral("/tmp"); }
    QString path(const QString &aName) const { return fDir.path() + QLatin1Char('/') + aName; }
    QStringList tempFiles() const { return QDir(temp()).entryList(QDir::Files | QDir::Hidden); }

    void writeFile(const QString &aPath, const QByteArray &aText)
    {
        QFile f(aPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aText);
    }
    QByteArray readFile(const QString &aPath)
    {
        QFile f(aPath);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // A plain document encrypted into aPath.
    void encrypt(const QByteArray &aPlain, const QString &aPath)
    {
        const QString plain = path(QStringLiteral("plain.xml"));
        writeFile(plain, aPlain);
        QString error;
        ASSERT_TRUE(EncryptExchangeFile(plain, aPath, &error, kVastUitwisselWachtwoord)) << error.toStdString();
        QFile::remove(plain);
    }

    QTemporaryDir fDir;
    QByteArray fOldTemp;
    QByteArray fOldRuntime;
    QStringList messages;
    MyXMLT::MessageT say = [this](const QString &aText) { messages << aText; };
};

TEST_F(ExchangeFileTest, AnExportIsEncryptedAndReadsBackWithItsFrameAndTree)
{
    NewDossierDataT dossier;
    dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("de Vries"));
    dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving.setValue(
        QStringLiteral("Aankoop"));
    const QString target = path(QStringLiteral("export"));
    ExchangeFileQuestionsT questions;
    QStringList asked;
    questions.askSaveFile = [&](const QString &aCaption, const QString &aFilter) {
        asked << aCaption << aFilter;
        return target;
    };
    MyXMLT out(say, questions);
    out.WriteHeader(QStringLiteral("9.1.0"));
    out.appendObject(dossier);
    ASSERT_TRUE(out.ExportFile());
    EXPECT_EQ(asked, (QStringList{kSaveCaption, kFilter}));
    EXPECT_EQ(messages, QStringList{kLocatie + target + QStringLiteral(".xml")}) << "the extension is added";
    EXPECT_FALSE(readFile(target + QStringLiteral(".xml")).contains("Dravelin")) << "never plain on disk";
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(',').toStdString();

    MyXMLT in;
    int status = -1;
    QString message;
    in.ImportFile(status, target + QStringLiteral(".xml"), 0, message);
    EXPECT_EQ(status, MyXMLT::kOk);
    EXPECT_TRUE(message.isEmpty());
    in.CheckHeader(status, message);
    EXPECT_TRUE(message.isEmpty());
    ASSERT_NE(in.document(), nullptr);
    EXPECT_EQ(in.document()->name(), kDocumentElement);
    EXPECT_EQ(in.document()->child(0).name(), kVersie);
    EXPECT_EQ(in.document()->child(0).text(), QStringLiteral("9.1.0"));
    ASSERT_NE(in.FindRoot(), nullptr);
    NewDossierDataT gelezen;
    ModelXml::readElement(gelezen, *in.document(), *in.FindRoot());
    EXPECT_EQ(gelezen.BrowseOnlyNaamClient.getValue(), QStringLiteral("de Vries"));
    EXPECT_EQ(gelezen.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving.getValue(),
              QStringLiteral("Aankoop"));
    EXPECT_TRUE(tempFiles().isEmpty()) << "the decrypted text is removed";
}

TEST_F(ExchangeFileTest, CancelledQuestionsSaveAndLoadNothing)
{
    MyXMLT out(say, ExchangeFileQuestionsT{});
    out.WriteHeader(QStringLiteral("1"));
    EXPECT_FALSE(out.ExportFile());
    EXPECT_EQ(messages, QStringList{kOpslaanGeannuleerd});
    EXPECT_EQ(out.document(), nullptr);

    ExchangeFileQuestionsT questions;
    QString folder;
    questions.askOpenFile = [&](const QString &, const QString &aFolder, const QString &) {
        folder = aFolder;
        return QString();
    };
    MyXMLT in(say, questions);
    int status = -1;
    QString message;
    in.ImportFile(status, QStringLiteral("   "), 0, message);
    EXPECT_EQ(status, MyXMLT::kGeannuleerd);
    EXPECT_EQ(message, kOphalenGeannuleerd);
    EXPECT_EQ(in.document(), nullptr);
    EXPECT_EQ(QDir::cleanPath(folder), QDir::cleanPath(temp())) << "a blank name asks, starting in the temporary folder";
}

TEST_F(ExchangeFileTest, ADocumentOfAnotherMakerFailsTheHeaderCheck)
{
    const QString file = path(QStringLiteral("ander.xml"));
    encrypt("<?xml version=\"1.0\"?><Anders><Versie>1</Versie><_Root/></Anders>", file);
    MyXMLT in;
    int status = 0;
    QString message;
    in.ImportFile(status, file, 0, message);
    ASSERT_TRUE(message.isEmpty());
    in.CheckHeader(status, message);
    EXPECT_EQ(status, MyXMLT::kNietDravelin);
    EXPECT_EQ(message, ExchangeFileTeksten::kNietDravelin);
}

TEST_F(ExchangeFileTest, PickedFilesOfOtherSourcesAreReadPlainAndNamedFilesAlwaysDecrypted)
{
    const QString plain = path(QStringLiteral("klantprofiel.xml"));
    writeFile(plain, "<?xml version=\"1.0\"?><Dravelin><Versie>1</Versie><KlantProfielOnline/><_Root/></Dravelin>");
    ExchangeFileQuestionsT questions;
    questions.askOpenFile = [&](const QString &, const QString &, const QString &) { return plain; };
    for (int kind : {1, 2}) {
        MyXMLT in(say, questions);
        int status = -1;
        QString message;
        in.ImportFile(status, QString(), kind, message);
        ASSERT_NE(in.document(), nullptr) << kind;
        EXPECT_EQ(in.document()->child(1).name(), QStringLiteral("KlantProfielOnline"));
    }
    // Named, the same plain file is decrypted, and that fails loudly.
    MyXMLT in;
    int status = -1;
    QString message;
    EXPECT_THROW(in.ImportFile(status, plain, 1, message), ETarvoError);
    EXPECT_EQ(in.document(), nullptr);
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(',').toStdString();
}

TEST_F(ExchangeFileTest, JobTitlesOfWageIncomesAreCutToFifty)
{
    NewDossierDataT dossier;
    AnalyseInkomenDataT &inkomen = dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    const QString lang = QString(60, QLatin1Char('b'));
    inkomen.LoonInkomensClient.addNew().Beroep.setValue(lang);
    inkomen.LoonInkomensPartner.addNew().Beroep.setValue(QStringLiteral("kort"));
    inkomen.LoonInkomensPartner.addNew().Beroep.setValue(lang + lang);
    MyXMLT out;
    out.WriteHeader(QStringLiteral("1"));
    out.appendObject(dossier);
    const QString file = path(QStringLiteral("beroep.xml"));
    encrypt(out.document()->toDocument(), file);

    MyXMLT in;
    int status = -1;
    QString message;
    in.ImportFile(status, file, 0, message);
    NewDossierDataT gelezen;
    ModelXml::readElement(gelezen, *in.document(), *in.FindRoot());
    const AnalyseInkomenDataT &terug = gelezen.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    EXPECT_EQ(terug.LoonInkomensClient.getItems(0).Beroep.getValue(), QString(50, QLatin1Char('b')));
    EXPECT_EQ(terug.LoonInkomensPartner.getItems(0).Beroep.getValue(), QStringLiteral("kort"));
    EXPECT_EQ(terug.LoonInkomensPartner.getItems(1).Beroep.getValue(), QString(50, QLatin1Char('b')));

    // The cut itself: only longer texts, never below zero.
    ModelXmlElementT node(QStringLiteral("Beroep"));
    node.setText(QStringLiteral("abc"));
    MyXMLT::TruncateNodeText(&node, -1);
    EXPECT_EQ(node.text(), QStringLiteral("abc"));
    MyXMLT::TruncateNodeText(&node, 2);
    EXPECT_EQ(node.text(), QStringLiteral("ab"));
    MyXMLT::TruncateNodeText(nullptr, 2);
}

TEST_F(ExchangeFileTest, TheLastRootCounts)
{
    const QString file = path(QStringLiteral("twee.xml"));
    encrypt("<?xml version=\"1.0\"?><Dravelin><Versie>1</Versie><_Root><A>1</A></_Root><_Root><A>2</A></_Root></Dravelin>",
            file);
    MyXMLT in;
    int status = -1;
    QString message;
    in.ImportFile(status, file, 0, message);
    ASSERT_NE(in.FindRoot(), nullptr);
    EXPECT_EQ(in.FindRoot()->child(0).text(), QStringLiteral("2"));
}

} // namespace

// ---- a crash at any point leaves no client text in the clear ----

namespace {

const QByteArray kKlant = "Klaartekst-Jansen";

// A calculation whose client's name the fault point looks for.
void vulDossier(NewDossierDataT &aDossier)
{
    aDossier.BrowseOnlyNaamClient.setValue(QString::fromLatin1(kKlant));
}

} // namespace

// The child dies (SIGKILL) the moment a temporary folder holds the client's
// name in the clear; sealed in memory, it never does and nothing is made
// there at all.
TEST_F(ExchangeFileTest, AnExportDyingHalfwayLeavesNoClientTextInATemporaryFolder)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    NewDossierDataT dossier;
    vulDossier(dossier);
    const QString target = path(QStringLiteral("export.xml"));
    const QStringList mappen = tempFolders();
    EXPECT_EXIT(
        {
            tarvo::test::KlareTekstValT val(mappen, kKlant);
            MyXMLT out;
            out.WriteHeader();
            out.appendObject(dossier);
            QString error;
            if (!out.saveEncrypted(target, &error, kVastUitwisselWachtwoord))
                ::_exit(4);
            ::_exit(val.aangemaakt().isEmpty() ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(tarvo::test::BestandenMetTekst(mappen, kKlant).join(QLatin1Char(',')).toStdString(), std::string());
    EXPECT_FALSE(readFile(target).contains(kKlant)) << "sealed";
}

TEST_F(ExchangeFileTest, AnImportDyingHalfwayLeavesNoClientTextInATemporaryFolder)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    NewDossierDataT dossier;
    vulDossier(dossier);
    const QString source = path(QStringLiteral("import.xml"));
    {
        MyXMLT out;
        out.WriteHeader();
        out.appendObject(dossier);
        QString error;
        ASSERT_TRUE(out.saveEncrypted(source, &error, kVastUitwisselWachtwoord)) << error.toStdString();
    }
    const QStringList mappen = tempFolders();
    EXPECT_EXIT(
        {
            tarvo::test::KlareTekstValT val(mappen, kKlant);
            MyXMLT in;
            int status = -1;
            QString message;
            in.ImportFile(status, source, MyXMLT::kVersleuteld, message);
            NewDossierDataT gelezen;
            if (!in.FindRoot())
                ::_exit(4);
            ModelXml::readElement(gelezen, *in.document(), *in.FindRoot());
            if (gelezen.BrowseOnlyNaamClient.getValue() != QString::fromLatin1(kKlant))
                ::_exit(5);
            ::_exit(val.aangemaakt().isEmpty() ? 0 : 6);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(tarvo::test::BestandenMetTekst(mappen, kKlant).join(QLatin1Char(',')).toStdString(), std::string());
}
