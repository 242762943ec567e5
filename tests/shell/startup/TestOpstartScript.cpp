// The start-up script named after "/i": its forms on the command line, its
// elements, and delete-after-use.

#include "shell/startup/OpstartScript.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Base64 of the zlib stream of the text (qCompress puts a length of 4 bytes
// before the stream).
QString pakIn(const QByteArray &aText)
{
    return QString::fromLatin1(qCompress(aText).mid(4).toBase64());
}

class OpstartScriptTest : public ::testing::Test
{
protected:
    QString schrijf(const QString &aName, const QString &aText)
    {
        const QString path = QDir(dir.path()).filePath(aName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aText.toUtf8());
        return path;
    }
    QString standaard()
    {
        return schrijf(QStringLiteral("start script.xml"),
                       QStringLiteral("<opstart><opdracht> 4 </opdracht><parameter1>  77 </parameter1>"
                                      "<login><pass>%1</pass><naam>jan</naam></login></opstart>")
                           .arg(pakIn("Geheim12")));
    }

    QTemporaryDir dir;
    ScriptedDialogServiceT dialogs;
};

} // namespace

TEST_F(OpstartScriptTest, GluedSeparateAndBackslashFormsNameTheSameScript)
{
    const QString file = standaard(); // a name with a space
    const QList<QStringList> forms{
        {QStringLiteral("/i") + file},
        {QStringLiteral("/DELAYED"), QStringLiteral("/i"), file},
        {QStringLiteral("\\I") + file},
        {QStringLiteral("/I"), file},
    };
    for (const QStringList &arguments : forms) {
        OpstartScriptReaderT reader(arguments);
        ASSERT_TRUE(reader.found()) << arguments.join(' ').toStdString();
        EXPECT_EQ(reader.scriptFile(), file);
        EXPECT_EQ(reader.loginName(), QStringLiteral("jan"));
        EXPECT_EQ(reader.password(), QStringLiteral("Geheim12"));
        EXPECT_EQ(reader.command(), 4); // " 4 "
        EXPECT_EQ(reader.parameter(), QStringLiteral("77"));
        EXPECT_FALSE(reader.deleteAfterReading());
    }
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(OpstartScriptTest, ASwitchAsLastArgumentNamesNoFile)
{
    OpstartScriptReaderT reader({QStringLiteral("/DELAYED"), QStringLiteral("/i")});
    EXPECT_FALSE(reader.found());
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(OpstartScriptTest, AMissingFileIsReportedAndALaterOneIsStillUsed)
{
    const QString file = standaard();
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("weg.xml"));
    OpstartScriptReaderT reader({QStringLiteral("/i") + missing, QStringLiteral("/i"), file});
    EXPECT_TRUE(reader.found());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests()[0].text,
              QStringLiteral("Het opgegeven opstartbestand \"%1\" is niet aangetroffen.\rDit programma zal op een "
                             "standaard manier opstarten.")
                  .arg(missing));
}

TEST_F(OpstartScriptTest, DeleteMeRemovesTheFileAndKeepsItsValues)
{
    const QString file = schrijf(QStringLiteral("eenmalig.xml"),
                                 QStringLiteral("<x><deleteme/><opdracht>3</opdracht><login><naam>piet</naam></login></x>"));
    OpstartScriptReaderT reader({QStringLiteral("/i") + file});
    EXPECT_TRUE(reader.found());
    EXPECT_TRUE(reader.deleteAfterReading());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(reader.loginName(), QStringLiteral("piet"));
    EXPECT_TRUE(reader.password().isEmpty());
    EXPECT_EQ(reader.command(), 3);
}

TEST_F(OpstartScriptTest, ElementNamesAreCaseSensitive)
{
    const QString file = schrijf(QStringLiteral("hoofd.xml"),
                                 QStringLiteral("<x><Login><naam>jan</naam></Login><Opdracht>4</Opdracht></x>"));
    OpstartScriptReaderT reader({QStringLiteral("/i") + file});
    EXPECT_TRUE(reader.found());
    EXPECT_TRUE(reader.loginName().isEmpty());
    EXPECT_EQ(reader.command(), 0);
}

TEST_F(OpstartScriptTest, AScriptThatCannotBeReadIsTreatedAsAbsentWithAMessage)
{
    const QStringList bad{
        QStringLiteral("<x><login>"),                                        // not well-formed
        QStringLiteral("<x/>"),                                              // no children
        QStringLiteral("<x><opdracht>vier</opdracht></x>"),                  // no whole number
        QStringLiteral("<x><login><naam>a</naam><pass>@@@</pass></login></x>"), // no Base64
        QStringLiteral("<x><login><naam>a</naam><pass>aGFsbG8=</pass></login></x>"), // no zlib data
    };
    for (const QString &text : bad) {
        dialogs.clear();
        const QString file = schrijf(QStringLiteral("fout.xml"), text);
        OpstartScriptReaderT reader({QStringLiteral("/i") + file});
        EXPECT_FALSE(reader.found()) << text.toStdString();
        EXPECT_TRUE(reader.loginName().isEmpty());
        EXPECT_EQ(reader.command(), 0);
        ASSERT_EQ(dialogs.count(), 1) << text.toStdString();
        EXPECT_TRUE(dialogs.requests()[0].text.contains(QStringLiteral("kan niet worden gelezen")));
    }
}
