// The office logo of the documents: the office's own file wins, the
// program's file stands in, none gives nothing; only the template's logo
// bookmarks get it unless forced.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "reports/generator/BaseReportGenerator.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace generator_test;

void maakLogo(const QString &aPad, Qt::GlobalColor aKleur, int aBreedte)
{
    QImage plaatje(aBreedte, 10, QImage::Format_RGB32);
    plaatje.fill(aKleur);
    ASSERT_TRUE(plaatje.save(aPad, "BMP"));
}

TEST(RapportLogo, TheOfficesLogoWinsAndTheProgramsStandsInAndNeitherGivesNothing)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString user = map.filePath(QStringLiteral("logo_uitvoer_user.bmp"));
    const QString programma = map.filePath(QStringLiteral("logo_uitvoer.bmp"));
    EXPECT_TRUE(BaseReportGeneratorT::KantoorLogoBestand(map.path()).isEmpty());
    EXPECT_TRUE(BaseReportGeneratorT::KantoorLogo(map.path()).isNull());

    maakLogo(programma, Qt::blue, 40);
    EXPECT_EQ(BaseReportGeneratorT::KantoorLogoBestand(map.path()), programma);
    EXPECT_EQ(BaseReportGeneratorT::KantoorLogo(map.path()).width(), 40);

    maakLogo(user, Qt::green, 60);
    EXPECT_EQ(BaseReportGeneratorT::KantoorLogoBestand(map.path() + QLatin1Char('/')), user);
    EXPECT_EQ(BaseReportGeneratorT::KantoorLogo(map.path()).width(), 60);

    // A folder named like the office's logo is no logo.
    QFile::remove(user);
    QDir().mkpath(user);
    EXPECT_EQ(BaseReportGeneratorT::KantoorLogoBestand(map.path()), programma);
}

class RapportLogoGenerator : public GeneratorTest
{
};

TEST_F(RapportLogoGenerator, ATemplateWithoutLogoBookmarksGetsItOnlyWhenForced)
{
    GeneratorOpnameT opname({QStringLiteral("Inhoud")});
    const auto g = opname.generator(QStringLiteral("Brief.dotx"), *dossier, &advies());
    g->InsertLogo(false);
    EXPECT_TRUE(opname.calls().isEmpty()) << opname.calls().join('|').toStdString();
    g->InsertLogo(true);
    EXPECT_EQ(opname.calls(), (QStringList{QStringLiteral("InsertMetafile(LogoMain,30x20)"),
                                           QStringLiteral("InsertMetafile(LogoMainHeader,30x20)")}));
}

TEST_F(RapportLogoGenerator, OnlyTheTemplatesOwnLogoBookmarkGetsItAndNoLogoPlacesNoPicture)
{
    GeneratorOpnameT opname({QStringLiteral("LogoMainHeader")});
    const auto g = opname.generator(QStringLiteral("Brief.dotx"), *dossier, &advies());
    g->InsertLogo(false);
    EXPECT_EQ(opname.calls(), QStringList{QStringLiteral("InsertMetafile(LogoMainHeader,30x20)")});

    GeneratorOpnameT zonder({QStringLiteral("LogoMain"), QStringLiteral("LogoMainHeader")});
    zonder.diensten.Logo = [] { return QImage(); };
    const auto z = zonder.generator(QStringLiteral("Brief.dotx"), *dossier, &advies());
    z->InsertLogo(false);
    z->InsertLogo(true);
    EXPECT_TRUE(zonder.callsBeginningWith(QStringLiteral("InsertMetafile")).isEmpty());
}

} // namespace
