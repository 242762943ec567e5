// The file lists of Delta Lloyd's calculation component.

#include "insurers/deltalloyd/DeltaLloydComponentBestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DeltaLloydComponentBestanden, SevenListsAndInstalledOnlyWithEveryFile)
{
    const auto mappen = deltalloyd::componentBestanden();
    ASSERT_EQ(mappen.size(), 7u);
    std::size_t totaal = 0;
    for (const auto &m : mappen)
        totaal += m.bestanden.size();
    EXPECT_EQ(totaal, 6u + 1 + 1 + 2 + 4 + 20 + 4);
    EXPECT_STREQ(mappen[0].map, "DeltaLloyd/win32/");
    EXPECT_STREQ(mappen[0].bestanden.back(), "rekenbox.dll");
    EXPECT_STREQ(mappen[6].bestanden.front(), "saxon-6.5.3-thin.jar");

    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    EXPECT_EQ(deltalloyd::ontbrekendeComponentBestanden(map.path()).size(), int(totaal));
    for (const auto &m : mappen)
        for (const char *b : m.bestanden) {
            const QString pad = QDir(map.path()).filePath(QLatin1String(m.map) + QLatin1String(b));
            QDir().mkpath(QFileInfo(pad).absolutePath());
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    EXPECT_TRUE(deltalloyd::componentGeinstalleerd(map.path()));
    QFile::remove(QDir(map.path()).filePath(QStringLiteral("DeltaLloyd/WEB-INF/config/doc2/config.xml")));
    EXPECT_EQ(deltalloyd::ontbrekendeComponentBestanden(map.path()),
              QStringList{QDir(map.path()).filePath(QStringLiteral("DeltaLloyd/WEB-INF/config/doc2/config.xml"))});
}

} // namespace
