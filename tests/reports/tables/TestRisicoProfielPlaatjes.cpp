// The risk-profile pictures installed into the general layout folder.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/tables/RisicoProfielPlaatjes.h"
#include "reports/tables/RisicoProfielTabellen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The share of pixels that are not fully transparent.
double gevuld(const QImage &aBeeld)
{
    int gevuldeBeeldpunten = 0;
    for (int y = 0; y < aBeeld.height(); ++y)
        for (int x = 0; x < aBeeld.width(); ++x)
            if (qAlpha(aBeeld.pixel(x, y)) > 0)
                ++gevuldeBeeldpunten;
    return double(gevuldeBeeldpunten) / (aBeeld.width() * aBeeld.height());
}

TEST(RisicoProfielPlaatjes, EveryPictureIsWrittenAsADrawnPng)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QStringList namen = RisicoProfielPlaatjes();
    ASSERT_EQ(namen.size(), 15);
    QSet<QByteArray> inhoud;
    for (const QString &naam : namen) {
        SCOPED_TRACE(naam.toStdString());
        const QString pad =
            InstalleerRisicoProfielPlaatje(map.path() + QStringLiteral("/layout/algemeen"), naam);
        EXPECT_EQ(pad, map.path() + QStringLiteral("/layout/algemeen/") + naam);
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        const QByteArray bytes = bestand.readAll();
        EXPECT_TRUE(bytes.startsWith("\x89PNG"));
        inhoud.insert(bytes);
        const QImage beeld(pad);
        ASSERT_FALSE(beeld.isNull());
        EXPECT_GE(beeld.width(), 32);
        EXPECT_GT(gevuld(beeld), 0.05); // something is drawn
    }
    EXPECT_EQ(inhoud.size(), 15); // fifteen different drawings
    EXPECT_FALSE(QFileInfo::exists(map.path() + QStringLiteral("/layout/algemeen/KPLeeg.png.tmp")));
}

TEST(RisicoProfielPlaatjes, AnOfficesOwnPictureStaysAndAnUnknownNameWritesNothing)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString eigen = map.path() + QStringLiteral("/KPNeutraal.png");
    {
        QFile bestand(eigen);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("eigen plaatje");
    }
    EXPECT_EQ(InstalleerRisicoProfielPlaatje(map.path(), QStringLiteral("KPNeutraal.png")), eigen);
    QFile bestand(eigen);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), QByteArray("eigen plaatje"));

    InstalleerRisicoProfielPlaatje(map.path(), QStringLiteral("../Elders.png"));
    InstalleerRisicoProfielPlaatje(map.path(), QStringLiteral("KPOnbekend.png"));
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("KPNeutraal.png")});
}

TEST(RisicoProfielPlaatjes, TheIndicationTableInstallsItsPictureInTheLayoutFolder)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    EnvironmentInstellingenObjectT::setDataMapProvider(
        [pad = map.path()] { return pad + QStringLiteral("/data/database/"); });
    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
    const auto tabel = CreateRisicoProfielIndicatie(situatie);
    EnvironmentInstellingenObjectT::setDataMapProvider({});
    const QString verwacht = QDir(map.path()).canonicalPath() +
                             QStringLiteral("/data/layout/algemeen/KPZeerDefensief.png");
    EXPECT_EQ(QFileInfo(tabel->getCellImageTexts(0, 0)).canonicalFilePath(), verwacht);
    EXPECT_TRUE(QFileInfo::exists(verwacht));
}

} // namespace
