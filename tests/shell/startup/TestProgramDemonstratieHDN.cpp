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

// The demonstration installation in the user's data folder is set aside
// before the start (the start under test finds none) and put back after it:
// the walks after it in the same program send through the installation the
// program's first start made. When no start came before in this program,
// the first start's step runs first, so this start is not taken for the one
// that made the office and the walks after it find the office pointed there.
class DemonstratieMapOpzijT
{
public:
    explicit DemonstratieMapOpzijT(const QString &aMap) : fMap(aMap), fOpzij(aMap + QStringLiteral(".opzij"))
    {
        ZorgVoorDemonstratieHDN();
        KantoorDatabaseT::releaseInstance();
        QDir(fOpzij).removeRecursively();
        fHad = QFileInfo::exists(fMap);
        if (fHad) {
            EXPECT_TRUE(QDir().rename(fMap, fOpzij)) << fMap.toStdString();
        }
    }
    ~DemonstratieMapOpzijT()
    {
        QDir(fMap).removeRecursively();
        if (fHad) {
            EXPECT_TRUE(QDir().rename(fOpzij, fMap)) << fMap.toStdString();
        }
    }
    DemonstratieMapOpzijT(const DemonstratieMapOpzijT &) = delete;
    DemonstratieMapOpzijT &operator=(const DemonstratieMapOpzijT &) = delete;

private:
    QString fMap;
    QString fOpzij;
    bool fHad = false;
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
    const DemonstratieMapOpzijT opzij(demonstratie);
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
    const DemonstratieMapOpzijT opzij(demonstratie);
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
    const DemonstratieMapOpzijT opzij(demonstratie);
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
