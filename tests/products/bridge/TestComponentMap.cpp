#include "products/bridge/ComponentMap.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ComponentMapTest : public ::testing::Test
{
protected:
    QString maak(const QString &aRelatief)
    {
        const QString pad = fMap.filePath(aRelatief);
        QDir().mkpath(QFileInfo(pad).absolutePath());
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QFileInfo(pad).absoluteFilePath();
    }
    QTemporaryDir fMap;
};

} // namespace

TEST_F(ComponentMapTest, NamesMatchWithoutRegardToCaseInEveryPart)
{
    const QString dll = maak(QStringLiteral("Aegon.DLL"));
    const QString xml = maak(QStringLiteral("IP/Bin/IPSettings.xml"));
    const QString itm = maak(QStringLiteral("DeltaLloyd/win32/ITM.dll"));
    struct Row
    {
        const char *naam;
        QString verwacht;
    };
    const Row rows[] = {
        {"aegon.dll", dll},
        {"AEGON.DLL", dll},
        {"ip\\bin\\ipsettings.XML", xml},
        {"IP/Bin/IPSettings.xml", xml},
        {"deltalloyd\\WIN32\\itm.dll", itm},
        {"DeltaLloyd\\\\win32//ITM.dll", itm}, // doubled separators
        {"LvnCalc.exe", QString()},
        {"IP\\Bin", QString()},      // a folder is no file
        {"Aegon.DLL\\x", QString()}, // a file is no folder
        {"..\\Aegon.DLL", QString()},
        {"IP/../Aegon.DLL", QString()},
        {"./Aegon.DLL", QString()},
        {"/etc/passwd", QString()},
        {"", QString()},
    };
    for (const Row &r : rows)
        EXPECT_EQ(ZoekInMap(fMap.path(), QString::fromLatin1(r.naam)), r.verwacht) << r.naam;
    EXPECT_TRUE(ZoekInMap(QString(), QStringLiteral("aegon.dll")).isEmpty());
    EXPECT_TRUE(ZoekInMap(fMap.filePath(QStringLiteral("nergens")), QStringLiteral("aegon.dll")).isEmpty());
}

TEST_F(ComponentMapTest, TheExactSpellingFirstThenTheFoldersInTheirOrder)
{
    const QString exact = maak(QStringLiteral("a/ITM.dll"));
    maak(QStringLiteral("a/itm.dll"));
    EXPECT_EQ(ZoekInMap(fMap.filePath(QStringLiteral("a")), QStringLiteral("ITM.dll")), exact);

    const QString inB = maak(QStringLiteral("b/DBV/DBVRisico.DLL"));
    const QString inC = maak(QStringLiteral("c/DBV/dbvrisico.dll"));
    const QStringList mappen = {fMap.filePath(QStringLiteral("a")), fMap.filePath(QStringLiteral("b")),
                                fMap.filePath(QStringLiteral("c"))};
    EXPECT_EQ(ZoekComponent(mappen, QStringLiteral("DBV\\DBVRisico.DLL")), inB);
    EXPECT_EQ(ZoekComponent({mappen.at(2), mappen.at(1)}, QStringLiteral("DBV\\DBVRisico.DLL")), inC);
    EXPECT_TRUE(ZoekComponent(mappen, QStringLiteral("DBV\\Anders.dll")).isEmpty());
    EXPECT_EQ(MapVan(inB), QFileInfo(inB).absolutePath() + u'/');
}
