// The program's own logo and icon, installed in a layout folder where they
// are absent and never over a file that is there.

#include "ui/wizard/ProgrammaLogo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray inhoud(const QString &aPad)
{
    QFile bestand(aPad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

void schrijf(const QString &aPad, const QByteArray &aInhoud)
{
    QFile bestand(aPad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly)) << aPad.toStdString();
    bestand.write(aInhoud);
}

QByteArray plaatje(const char *aSoort)
{
    QImage beeld(30, 10, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, aSoort);
    return bytes;
}

} // namespace

TEST(ProgrammaLogo, AFreshFolderGetsALogoAndAnIconThatLoad)
{
    QTemporaryDir dir;
    const QString map = dir.filePath(QStringLiteral("layout/special"));
    const QStringList geschreven = InstalleerProgrammaLogo(map);
    const QString logo = QDir(map).filePath(QStringLiteral("logo.bmp"));
    const QString icoon = QDir(map).filePath(QStringLiteral("logo.ico"));
    EXPECT_EQ(geschreven, (QStringList{logo, icoon}));
    const QImage beeld(logo);
    ASSERT_FALSE(beeld.isNull());
    EXPECT_EQ(beeld.size(), QSize(160, 40));
    EXPECT_EQ(beeld.pixelColor(0, 0), QColor(Qt::white)) << "a bitmap on white";
    EXPECT_NE(beeld.pixelColor(20, 2), QColor(Qt::white)) << "the mark is drawn";
    EXPECT_EQ(inhoud(logo).left(2), QByteArray("BM"));
    EXPECT_FALSE(QIcon(icoon).isNull());
    EXPECT_FALSE(QImage(icoon).isNull());
    EXPECT_TRUE(InstalleerProgrammaLogo(map).isEmpty()) << "nothing twice";
}

// What is there stays byte for byte; only what is absent is installed.
TEST(ProgrammaLogo, AFileThatIsThereIsNeverReplaced)
{
    const QByteArray bmp = plaatje("BMP");
    const QByteArray png = plaatje("PNG");
    const QByteArray kapot("geen afbeelding");
    const struct
    {
        const char *naam;
        QList<QPair<QString, QByteArray>> aanwezig;
        QStringList geschreven;
    } gevallen[] = {
        {"the office's own bitmap", {{"logo.bmp", bmp}}, {"logo.ico"}},
        {"the office's own PNG, which the wizard prefers", {{"logo.png", png}}, {"logo.ico"}},
        {"a damaged logo and icon", {{"logo.bmp", kapot}, {"logo.ico", kapot}}, {}},
        {"the office's own icon", {{"logo.ico", bmp}}, {"logo.bmp"}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir dir;
        const QDir map(dir.path());
        for (const auto &[naam, bytes] : g.aanwezig)
            schrijf(map.filePath(naam), bytes);
        QStringList verwacht;
        for (const QString &naam : g.geschreven)
            verwacht << map.filePath(naam);
        EXPECT_EQ(InstalleerProgrammaLogo(dir.path()), verwacht);
        for (const auto &[naam, bytes] : g.aanwezig)
            EXPECT_EQ(inhoud(map.filePath(naam)), bytes) << naam.toStdString();
        for (const QString &pad : verwacht)
            EXPECT_FALSE(QImage(pad).isNull()) << pad.toStdString();
        EXPECT_EQ(map.entryList(QDir::Files).size(), g.aanwezig.size() + g.geschreven.size());
    }
}

TEST(ProgrammaLogo, AFolderThatCannotBeMadeGetsNothing)
{
    QTemporaryDir dir;
    schrijf(dir.filePath(QStringLiteral("bestand")), "tekst");
    EXPECT_TRUE(InstalleerProgrammaLogo(dir.filePath(QStringLiteral("bestand/special"))).isEmpty());
    EXPECT_TRUE(InstalleerProgrammaLogo(QStringLiteral("  ")).isEmpty());
}
