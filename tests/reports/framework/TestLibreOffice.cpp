// LibreOffice as converter: the argument list it gets (a file name with
// spaces, quotes and ";" passes unchanged), a missing installation, a run
// that hangs and is stopped at the time-out. Stand-in "soffice" scripts play
// LibreOffice here; the real one converts a generated document in the
// document engine's tests.

#include "core/base/Exceptions.h"
#include "reports/framework/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString schrijfScript(const QString &aPad, const QByteArray &aInhoud)
{
    QFile f(aPad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + aInhoud);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return aPad;
}

class LibreOffice : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(map.isValid()); }
    QString document(const QString &aNaam)
    {
        const QString pad = map.filePath(aNaam);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("inhoud");
        return pad;
    }
    QTemporaryDir map;
};

TEST_F(LibreOffice, PassesEveryArgumentUnchangedWithAPrivateProfile)
{
    // The stand-in writes its arguments one a line and makes the PDF in the
    // folder after "--outdir", named after the last argument.
    const QString log = map.filePath(QStringLiteral("argumenten.txt"));
    const QString script = schrijfScript(map.filePath(QStringLiteral("soffice")),
                                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + log.toUtf8()
                                             + "\"\n"
                                               "out=\"$7\"; f=$(basename \"$8\"); printf pdf > \"$out/${f%.*}.pdf\"\n");
    const QString bron = document(QStringLiteral("Advies \"De Vries\"; rapport 'x'.docx"));
    const QString uitMap = map.filePath(QStringLiteral("pdf uit"));
    const QString pdf = LibreOfficeT(script, 20000).ConvertToPdf(bron, uitMap);
    EXPECT_EQ(pdf, QDir(uitMap).filePath(QStringLiteral("Advies \"De Vries\"; rapport 'x'.pdf")));
    EXPECT_TRUE(QFileInfo(pdf).isFile());

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList argumenten = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(argumenten.size(), 8);
    EXPECT_TRUE(argumenten[0].startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    EXPECT_EQ(argumenten.mid(1, 6), QStringList({QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                                 QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                                 QStringLiteral("--outdir"), QDir(uitMap).absolutePath()}));
    EXPECT_EQ(argumenten[7], QFileInfo(bron).absoluteFilePath());
    // The private profile is gone after the run.
    const QString profiel = QUrl(argumenten[0].mid(argumenten[0].indexOf(QLatin1Char('=')) + 1)).toLocalFile();
    EXPECT_FALSE(QFileInfo::exists(profiel));
}

TEST_F(LibreOffice, WithoutLibreOfficeTheConversionSaysSo)
{
    const LibreOfficeT geen{QString()};
    EXPECT_FALSE(geen.Installed());
    EXPECT_FALSE(geen.Print(document(QStringLiteral("a.docx"))));
    try {
        geen.ConvertToPdf(document(QStringLiteral("a.docx")), map.path());
        FAIL() << "geen fout";
    } catch (const ETarvoError &fout) {
        EXPECT_EQ(fout.message(), LibreOfficeT::kNietGeinstalleerd);
    }
}

TEST_F(LibreOffice, AHangingConversionIsStoppedAtTheTimeOutAndTheNextRunGoesAhead)
{
    const QString traag = schrijfScript(map.filePath(QStringLiteral("traag")), "exec sleep 30\n");
    const QString bron = document(QStringLiteral("b.docx"));
    try {
        LibreOfficeT(traag, 200).ConvertToPdf(bron, map.path());
        FAIL() << "geen fout";
    } catch (const ETarvoError &fout) {
        EXPECT_EQ(fout.message(), LibreOfficeT::kReageertNiet);
    }
    // A run that makes no PDF is a failure, not a success.
    const QString niets = schrijfScript(map.filePath(QStringLiteral("niets")), "exit 0\n");
    try {
        LibreOfficeT(niets, 20000).ConvertToPdf(bron, map.path());
        FAIL() << "geen fout";
    } catch (const ETarvoError &fout) {
        EXPECT_EQ(fout.message(), LibreOfficeT::kOmzettenMislukt.arg(QDir::toNativeSeparators(bron)));
    }
}

} // namespace
