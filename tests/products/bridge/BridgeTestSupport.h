#pragma once

// Helpers of the tests of the bridge to outside components: an opener of
// in-process fake libraries, a temporary program folder, and the stand-ins
// that the build writes into the program folder.

#include "core/platform/PlatformPaths.h"
#include "tests/support/TestSupport.h"
#include "products/bridge/RekenBibliotheek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace bridgetest {

// The folder the build writes the program and the stand-ins into.
inline QString programmaMap()
{
    return tarvo::test::programmaMap();
}

// A stand-in the build made, by its path in the program folder.
inline QString standin(const QString &aRelatief)
{
    return QDir(programmaMap()).filePath(aRelatief);
}

// Libraries that live in the test: a file name (letter case ignored) with its
// entries. A path whose file has no fake opens as nothing.
class NepOpenerT : public BibliotheekOpenerT
{
public:
    void voegToe(const QString &aBestandsnaam, std::map<std::string, void *> anIngangen)
    {
        fBibliotheken[aBestandsnaam.toLower()] = std::move(anIngangen);
    }

    std::unique_ptr<GeopendeBibliotheekT> open(const QString &aPad, QString &aReden) override
    {
        geopend << aPad;
        const auto it = fBibliotheken.find(QFileInfo(aPad).fileName().toLower());
        if (it == fBibliotheken.end()) {
            aReden = QStringLiteral("geen nepbibliotheek");
            return nullptr;
        }
        return std::make_unique<GeopendT>(it->second);
    }

    QStringList geopend;

private:
    class GeopendT : public GeopendeBibliotheekT
    {
    public:
        explicit GeopendT(std::map<std::string, void *> anIngangen) : fIngangen(std::move(anIngangen)) {}
        void *ingang(const char *aNaam) override
        {
            const auto it = fIngangen.find(aNaam);
            return it == fIngangen.end() ? nullptr : it->second;
        }

    private:
        std::map<std::string, void *> fIngangen;
    };

    std::map<QString, std::map<std::string, void *>> fBibliotheken;
};

// A program folder of the test's own: the program file is taken to live in
// it (so the module folder is this folder) until the object goes.
class ProgrammaMapT
{
public:
    ProgrammaMapT()
    {
        EXPECT_TRUE(fMap.isValid());
        PlatformPathsT::setProgramFile(fMap.filePath(QStringLiteral("tarvo")));
    }
    ~ProgrammaMapT() { PlatformPathsT::setProgramFile(QString()); }
    ProgrammaMapT(const ProgrammaMapT &) = delete;
    ProgrammaMapT &operator=(const ProgrammaMapT &) = delete;

    // The folder with a trailing "/".
    QString map() const { return PlatformPathsT::withDelimiter(fMap.path()); }

    // An empty file under that name (sub-folders made).
    QString leegBestand(const QString &aNaam) const
    {
        const QString pad = fMap.filePath(aNaam);
        QDir().mkpath(QFileInfo(pad).absolutePath());
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << pad.toStdString();
        return pad;
    }

    // A copy of a file under that name.
    QString kopie(const QString &aBron, const QString &aNaam) const
    {
        const QString pad = fMap.filePath(aNaam);
        QDir().mkpath(QFileInfo(pad).absolutePath());
        QFile::remove(pad);
        EXPECT_TRUE(QFile::copy(aBron, pad)) << aBron.toStdString() << " -> " << pad.toStdString();
        return pad;
    }

private:
    QTemporaryDir fMap;
};

// The program folder the build writes the stand-ins into, as the program
// folder of the test until the object goes.
class StandinProgrammaMapT
{
public:
    StandinProgrammaMapT() { PlatformPathsT::setProgramFile(standin(QStringLiteral("tarvo"))); }
    ~StandinProgrammaMapT() { PlatformPathsT::setProgramFile(QString()); }
    StandinProgrammaMapT(const StandinProgrammaMapT &) = delete;
    StandinProgrammaMapT &operator=(const StandinProgrammaMapT &) = delete;
};

// Sets an environment variable for the lifetime of the guard.
class OmgevingT
{
public:
    OmgevingT(const char *aNaam, const QByteArray &aWaarde) : fNaam(aNaam), fVorige(qgetenv(aNaam)), fHad(qEnvironmentVariableIsSet(aNaam))
    {
        qputenv(aNaam, aWaarde);
    }
    ~OmgevingT()
    {
        if (fHad)
            qputenv(fNaam, fVorige);
        else
            qunsetenv(fNaam);
    }
    OmgevingT(const OmgevingT &) = delete;
    OmgevingT &operator=(const OmgevingT &) = delete;

private:
    const char *fNaam;
    QByteArray fVorige;
    bool fHad;
};

// The requests a stand-in wrote into its capture folder for one entry, in
// the order received.
inline QStringList gevangen(const QString &aMap, const QString &aComponent, const QString &anIngang)
{
    QStringList teksten;
    for (int n = 1;; ++n) {
        QFile file(QDir(aMap).filePath(QStringLiteral("%1-%2-%3.txt").arg(aComponent, anIngang).arg(n)));
        if (!file.open(QIODevice::ReadOnly))
            return teksten;
        teksten << QString::fromUtf8(file.readAll());
    }
}

} // namespace bridgetest
