// LibreOffice as converter: the runs it gets (a file name with spaces,
// quotes and ";" reaches the macro unchanged through the environment), a missing installation, a run
// that hangs and is stopped at the time-out. Stand-in "soffice" scripts play
// LibreOffice here; the real one converts a generated document in the
// document engine's tests.

#include "core/base/Exceptions.h"
#include "reports/framework/DossierDocumenten.h"
#include "reports/framework/LibreOffice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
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

TEST_F(LibreOffice, ThePathsGoThroughTheEnvironmentWithAPrivateProfile)
{
    // The stand-in logs each run's arguments one a line, then the paths it
    // was given; the run with the macro makes the PDF where it was asked.
    const QString log = map.filePath(QStringLiteral("argumenten.txt"));
    const QString script = schrijfScript(
        map.filePath(QStringLiteral("soffice")),
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" + log.toUtf8()
            + "\"\n"
              "printf 'bron=%s\\ndoel=%s\\n' \"$TARVO_PDF_BRON\" \"$TARVO_PDF_DOEL\" >> \"" + log.toUtf8()
            + "\"\n"
              "case \"$4\" in macro:*) printf pdf > \"$TARVO_PDF_DOEL\";; esac\n");
    const QString bron = document(QStringLiteral("Advies \"De Vries\"; rapport 'x' (1).docx"));
    const QString uitMap = map.filePath(QStringLiteral("pdf uit"));
    const QString pdf = LibreOfficeT(script, 20000).ConvertToPdf(bron, uitMap);
    EXPECT_EQ(pdf, QDir(uitMap).filePath(QStringLiteral("Advies \"De Vries\"; rapport 'x' (1).pdf")));
    EXPECT_TRUE(QFileInfo(pdf).isFile());

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 12) << regels.join(QLatin1Char('|')).toStdString();
    // First the profile is made, then the conversion's macro runs in it.
    EXPECT_TRUE(regels[0].startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    EXPECT_EQ(regels.mid(1, 3), QStringList({QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                             QStringLiteral("--terminate_after_init")}));
    EXPECT_EQ(regels[6], regels[0]) << "both runs use the same private profile";
    EXPECT_EQ(regels.mid(7, 3), QStringList({QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                             QStringLiteral("macro:///TarvoPdf.Omzetten.NaarPdf")}));
    EXPECT_EQ(regels[10], QStringLiteral("bron=") + QFileInfo(bron).absoluteFilePath());
    EXPECT_EQ(regels[11], QStringLiteral("doel=") + QFileInfo(pdf).absoluteFilePath());
    // The private profile is gone after the run.
    const QString profiel = QUrl(regels[0].mid(regels[0].indexOf(QLatin1Char('=')) + 1)).toLocalFile();
    EXPECT_FALSE(QFileInfo::exists(profiel));
}

TEST_F(LibreOffice, PrintingRunsThePrintMacroOnTheAbsolutePathAndWaitsForItsMark)
{
    // A document whose name looks like an option, given as a relative path:
    // it reaches the macro through the environment as an absolute path.
    const QString log = map.filePath(QStringLiteral("print.txt"));
    const QString script = schrijfScript(map.filePath(QStringLiteral("soffice")),
                                         "case \"$4\" in macro:*) printf '%s\\n%s\\n' \"$4\" \"$TARVO_PDF_BRON\" > \""
                                             + log.toUtf8() + "\"; printf ok > \"$TARVO_PDF_DOEL\";; esac\n");
    document(QStringLiteral("-env:x.docx"));
    const QString vorige = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(map.path()));
    const bool afgedrukt = LibreOfficeT(script, 20000).Print(QStringLiteral("-env:x.docx"));
    QDir::setCurrent(vorige);
    EXPECT_TRUE(afgedrukt);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({QStringLiteral("macro:///TarvoPdf.Omzetten.Afdrukken"),
                           QDir(map.path()).filePath(QStringLiteral("-env:x.docx"))}));
}

TEST_F(LibreOffice, APrintRunThatLeavesNoMarkOrHangsIsAFailure)
{
    const QString bron = document(QStringLiteral("c.docx"));
    EXPECT_FALSE(LibreOfficeT(schrijfScript(map.filePath(QStringLiteral("niets")), "exit 0\n"), 20000).Print(bron));
    EXPECT_FALSE(LibreOfficeT(schrijfScript(map.filePath(QStringLiteral("traag")), "exec sleep 30\n"), 200).Print(bron));
    // A document that is not there is never handed over.
    EXPECT_FALSE(LibreOfficeT(schrijfScript(map.filePath(QStringLiteral("ja")), "printf ok > \"$TARVO_PDF_DOEL\"\n"), 20000)
                     .Print(map.filePath(QStringLiteral("weg.docx"))));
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

// A conversion that may be stopped takes seconds: while it waits the
// program's event loop turns (its windows paint, its timers fire), and a
// stop asked meanwhile ends
// LibreOffice at once and leaves no half PDF. The stand-in writes part of
// the PDF, then takes its time.
TEST_F(LibreOffice, AConversionLetsTheEventLoopTurnAndAStopEndsItWithoutAHalfPdf)
{
    const QByteArray traag = "case \"$4\" in macro:*) printf half > \"$TARVO_PDF_DOEL\"; sleep %1;"
                             " printf pdf > \"$TARVO_PDF_DOEL\";; esac\n";
    const QString bron = document(QStringLiteral("c.docx"));
    const QString pdf = map.filePath(QStringLiteral("c.pdf"));
    {
        // Runs to its end: a timer of the loop fires during the second.
        const QString script = schrijfScript(map.filePath(QStringLiteral("seconde")), QByteArray(traag).replace("%1", "1"));
        int tikken = 0;
        QTimer tik;
        QObject::connect(&tik, &QTimer::timeout, [&] { ++tikken; });
        tik.start(100);
        QElapsedTimer duur;
        duur.start();
        LibreOfficeT office(script, 20000);
        office.SetAfgebroken([] { return false; });
        EXPECT_EQ(office.ConvertToPdf(bron, map.path()), pdf);
        EXPECT_GE(duur.elapsed(), 1000);
        EXPECT_GE(tikken, 2) << "the event loop turned while LibreOffice worked";
        EXPECT_TRUE(QFileInfo(pdf).isFile());
    }
    {
        // Stopped half a second in: over well before LibreOffice would be.
        const QString script = schrijfScript(map.filePath(QStringLiteral("lang")), QByteArray(traag).replace("%1", "30"));
        QElapsedTimer duur;
        duur.start();
        LibreOfficeT office(script, 60000);
        office.SetAfgebroken([&duur] { return duur.elapsed() >= 500; });
        try {
            office.ConvertToPdf(bron, map.path());
            FAIL() << "geen fout";
        } catch (const ETarvoError &fout) {
            EXPECT_EQ(fout.message(), LibreOfficeT::kAfgebroken);
        }
        EXPECT_LT(duur.elapsed(), 15000) << "the stop ended LibreOffice, which would take half a minute";
        EXPECT_FALSE(QFileInfo::exists(pdf)) << "no half PDF";
    }
}

// An installation without a screen part (the "nogui" packages) starts and
// shows nothing: the document is then not handed to it at all, so the
// adviser is told instead of waiting for a window that never comes. A PDF
// needs the drawing module besides. The stand-in program is reached through
// a link, as the search path gives it.
TEST_F(LibreOffice, ADocumentIsOnlyHandedToAnInstallationThatCanShowIt)
{
    ASSERT_TRUE(QDir().mkpath(map.filePath(QStringLiteral("program"))));
    const QString gestart = map.filePath(QStringLiteral("gestart.txt"));
    const QString programma = schrijfScript(map.filePath(QStringLiteral("program/soffice")),
                                            "printf '%s\\n' \"$2\" >> \"" + gestart.toUtf8() + "\"\n");
    const QString link = map.filePath(QStringLiteral("soffice"));
    ASSERT_TRUE(QFile::link(programma, link));
    const QString docx = document(QStringLiteral("advies.docx"));
    const QString pdf = document(QStringLiteral("advies.pdf"));
    const auto maak = [&](const char *aNaam) {
        QFile f(map.filePath(QStringLiteral("program/") + QString::fromLatin1(aNaam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const auto gestarteDocumenten = [&] {
        QFile f(gestart);
        if (!f.open(QIODevice::ReadOnly))
            return QStringList{};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const LibreOfficeT office(link, 20000);

    EXPECT_FALSE(office.KanTonen(docx)) << "no screen plug-in: nogui";
    EXPECT_FALSE(office.Open(docx));
    maak("libvclplug_genlo.so");
    EXPECT_TRUE(office.KanTonen(docx));
    EXPECT_FALSE(office.KanTonen(pdf)) << "Writer alone shows no PDF";
    EXPECT_FALSE(office.Open(pdf));
    EXPECT_TRUE(office.Open(docx));
    maak("libsdlo.so");
    EXPECT_TRUE(office.Open(pdf));
    EXPECT_FALSE(LibreOfficeT(QString()).KanTonen(docx));
    for (int i = 0; i < 200 && gestarteDocumenten().size() < 2; ++i)
        QThread::msleep(10);
    EXPECT_EQ(gestarteDocumenten(), (QStringList{docx, pdf})) << "only what it can show was handed over";
}

// The desktop that has no program for a document and a LibreOffice that
// cannot show it: the opener says it failed, so the adviser can be told.
TEST_F(LibreOffice, TheOpenerFailsWhenNeitherTheDesktopNorLibreOfficeCanShowIt)
{
    ASSERT_TRUE(QDir().mkpath(map.filePath(QStringLiteral("nogui"))));
    const QString gestart = map.filePath(QStringLiteral("gestart.txt"));
    const QString programma =
        schrijfScript(map.filePath(QStringLiteral("nogui/soffice")), "touch \"" + gestart.toUtf8() + "\"\n");
    DocumentOpenerT opener{LibreOfficeT(programma, 20000)};
    EXPECT_FALSE(opener.open(document(QStringLiteral("advies.docx"))));
    QThread::msleep(100);
    EXPECT_FALSE(QFileInfo::exists(gestart));
}

} // namespace
