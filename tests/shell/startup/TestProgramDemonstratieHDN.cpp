// The demonstration office's HDN installation at the program's start: the
// office made at the first start gets the installation in the user's data
// folder (parameter file, schemas, out and in folders) and points at it; an
// office that points at it keeps it and has it completed; an office with a
// folder of its own keeps it, and an office whose folder was cleared stays
// without one; nothing is made for either.

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/DemonstratieHDN.h"
#include "tests/shell/startup/KantoorProgrammaTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The office's HDN folder before the start; the record is put back after
// it, and the demonstration installation the test removed is made again
// when the record points there, so the tests after it in the same program
// see the office, and its folders, as they were.
class HDNMapVanKantoorT
{
public:
    explicit HDNMapVanKantoorT(const QString &aMap)
    {
        KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
        // A record made by this first use gets what the start that makes it
        // gives it; else taking the mark below would keep the demonstration
        // installation from every later start in this program.
        if (KantoorDatabaseT::neemEersteKantoorGemaakt()) {
            RichtDemonstratieHDNIn(*kantoor, true, HDNDemonstratieMap(PlatformPathsT::userDataFolder()),
                                   EnvironmentInstellingenObjectT::getInstance().getHDNBusinessRulesFolder());
            KantoorDatabaseT::getInstance()->saveKantoor();
        }
        // Each start below begins without the installation.
        QDir(HDNDemonstratieMap(PlatformPathsT::userDataFolder())).removeRecursively();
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
        KantoorDataT terug;
        terug.HDNLiteMap.setValue(fVorige);
        terug.HDNIndirMap.setValue(fVorigeIndir);
        RichtDemonstratieHDNIn(terug, false, HDNDemonstratieMap(PlatformPathsT::userDataFolder()),
                               EnvironmentInstellingenObjectT::getInstance().getHDNBusinessRulesFolder());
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

// Each kind of office record the start meets, as the one check sees it.
TEST(ProgramDemonstratieHDN, OnlyTheNewOfficeOrOneAlreadyPointingThereIsPointedAtTheInstallation)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString demonstratie = QDir(map.path()).filePath(QStringLiteral("HDN"));
    const QString eigen = QDir(map.path()).filePath(QStringLiteral("eigen"));
    const QString definities = EnvironmentInstellingenObjectT::getInstance().getHDNBusinessRulesFolder();
    const struct
    {
        const char *geval;
        bool nieuw;
        QString lite;
        QString indir;
        // The record after the check, and whether the installation is made.
        QString liteNa;
        QString indirNa;
        bool gewijzigd;
        bool gemaakt;
    } gevallen[] = {
        {"the office made at this first start", true, {}, {}, demonstratie, demonstratie, true, true},
        {"an office whose adviser cleared its folder", false, {}, {}, {}, {}, false, false},
        {"a cleared office that still names an in folder", false, {}, eigen, {}, eigen, false, false},
        {"an office pointing at the installation", false, demonstratie, demonstratie, demonstratie, demonstratie,
         false, true},
        {"one pointing there without an in folder", false, demonstratie + QLatin1Char('/'), {},
         demonstratie + QLatin1Char('/'), demonstratie, true, true},
        {"an office with a folder of its own", false, eigen, {}, eigen, {}, false, false},
        {"a new office given a folder of its own", true, eigen, {}, eigen, {}, false, false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.geval);
        QDir(demonstratie).removeRecursively();
        KantoorDataT kantoor;
        kantoor.HDNLiteMap.setValue(g.lite);
        kantoor.HDNIndirMap.setValue(g.indir);
        const DemonstratieHDNUitkomstT uit = RichtDemonstratieHDNIn(kantoor, g.nieuw, demonstratie, definities);
        EXPECT_EQ(kantoor.HDNLiteMap.getValue(), g.liteNa);
        EXPECT_EQ(kantoor.HDNIndirMap.getValue(), g.indirNa);
        EXPECT_EQ(uit.gewijzigd, g.gewijzigd);
        EXPECT_EQ(uit.map, g.gemaakt ? demonstratie : g.liteNa);
        EXPECT_EQ(QFileInfo(QDir(demonstratie).filePath(QStringLiteral("etc/hdn.prm"))).isFile(), g.gemaakt);
        EXPECT_FALSE(QFileInfo::exists(eigen));
    }
}

TEST(ProgramDemonstratieHDN, AnOfficeWhoseFolderWasClearedStaysWithoutOne)
{
    const QString demonstratie = HDNDemonstratieMap(PlatformPathsT::userDataFolder());
    const HDNMapVanKantoorT kantoor{QString()};
    // Not the start that made the record.
    KantoorDatabaseT::neemEersteKantoorGemaakt();
    DefaultStartupServicesT services;
    ASSERT_NE(openKantoorProgramma(services, QStringLiteral("Jan"), false), nullptr);

    EXPECT_EQ(HDNMapVanKantoorT::huidig(), QString());
    EXPECT_EQ(KantoorDatabaseT::getInstance()->getKantoorData()->HDNIndirMap.getValue(), QString());
    EXPECT_FALSE(QFileInfo::exists(demonstratie));
}

TEST(ProgramDemonstratieHDN, TheDemonstrationOfficeKeepsItsInstallationAndHasItCompleted)
{
    const QString demonstratie = HDNDemonstratieMap(PlatformPathsT::userDataFolder());
    const HDNMapVanKantoorT kantoor{demonstratie};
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
