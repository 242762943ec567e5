// The demonstration office's HDN installation at the program's start: an
// office without an HDN folder of its own gets the installation in the
// user's data folder (parameter file, schemas, out and in folders) and
// points at it; an office with a folder of its own keeps it, and nothing is
// made for it.

#include "core/platform/PlatformPaths.h"
#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/startup/DefaultStartupServices.h"
#include "tests/shell/startup/KantoorProgrammaTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The office's HDN folder before the start; the record is put back after
// it, so the tests after it in the same program see the office as it was.
class HDNMapVanKantoorT
{
public:
    explicit HDNMapVanKantoorT(const QString &aMap)
    {
        KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
        fVorige = kantoor->HDNLiteMap.getValue();
        fVorigeIndir = kantoor->HDNIndirMap.getValue();
        kantoor->HDNLiteMap.setValue(aMap);
        kantoor->HDNIndirMap.setValue(aMap);
        KantoorDatabaseT::getInstance()->saveKantoor();
    }
    ~HDNMapVanKantoorT()
    {
        sluitKantoorProgramma();
        KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.setValue(fVorige);
        KantoorDatabaseT::getInstance()->getKantoorData()->HDNIndirMap.setValue(fVorigeIndir);
        KantoorDatabaseT::getInstance()->saveKantoor();
        KantoorDatabaseT::releaseInstance();
    }
    static QString huidig() { return KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue(); }

private:
    QString fVorige;
    QString fVorigeIndir;
};

QString lees(const QString &aPad)
{
    QFile file(aPad);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(ProgramDemonstratieHDN, AnOfficeWithoutAnHDNFolderGetsTheDemonstrationInstallation)
{
    const QString demonstratie = HDNDemonstratieMap(PlatformPathsT::userDataFolder());
    QDir(demonstratie).removeRecursively();
    const HDNMapVanKantoorT kantoor{QString()};
    DefaultStartupServicesT services;
    ASSERT_NE(openKantoorProgramma(services, QStringLiteral("Jan"), false), nullptr);

    EXPECT_EQ(HDNMapVanKantoorT::huidig(), demonstratie);
    EXPECT_EQ(KantoorDatabaseT::getInstance()->getKantoorData()->HDNIndirMap.getValue(), demonstratie);
    const QDir map(demonstratie);
    // The validator reads the installation folder from the parameter file.
    EXPECT_EQ(lees(map.filePath(QStringLiteral("etc/hdn.prm"))),
              QStringLiteral("InstallDir=") + QDir::toNativeSeparators(map.absolutePath() + QLatin1Char('/')) +
                  QStringLiteral("\r\n"));
    EXPECT_TRUE(QFileInfo(map.filePath(QStringLiteral("outdir"))).isDir());
    EXPECT_TRUE(QFileInfo(map.filePath(QStringLiteral("indir"))).isDir());
    // One schema per definition the program writes, each a schema.
    const QStringList schemas =
        QDir(map.filePath(QStringLiteral("schemas"))).entryList({QStringLiteral("*.xsd")}, QDir::Files);
    EXPECT_EQ(schemas.size(), qsizetype(HDNDefinitieDoelen().size())) << schemas.join(' ').toStdString();
    for (const QString &schema : schemas)
        EXPECT_TRUE(lees(map.filePath(QStringLiteral("schemas/") + schema)).contains(QStringLiteral("xs:schema")))
            << schema.toStdString();
}

TEST(ProgramDemonstratieHDN, AnOfficeWithItsOwnHDNFolderKeepsIt)
{
    const QString demonstratie = HDNDemonstratieMap(PlatformPathsT::userDataFolder());
    QDir(demonstratie).removeRecursively();
    QTemporaryDir eigen;
    ASSERT_TRUE(eigen.isValid());
    const HDNMapVanKantoorT kantoor{eigen.path()};
    DefaultStartupServicesT services;
    ASSERT_NE(openKantoorProgramma(services, QStringLiteral("Jan"), false), nullptr);

    EXPECT_EQ(HDNMapVanKantoorT::huidig(), eigen.path());
    EXPECT_FALSE(QFileInfo::exists(demonstratie));
    // Its own folder is not filled either: the office's installation is its own.
    EXPECT_TRUE(QDir(eigen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
