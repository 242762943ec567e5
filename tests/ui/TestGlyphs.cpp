#include "UiTestSupport.h"

#include "core/base/Exceptions.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

struct ListRowT
{
    const char *name;
    int size;
    int count;
};

const ListRowT kLists[] = {
    {"ilBrowseImageList16", 16, 64}, {"ilBrowseImageList24", 24, 64}, {"ilBrowseImageList32", 32, 64},
    {"ilEditImageList16", 16, 2}, {"ilEditImageList24", 24, 2},
    {"ilNavButtonIconList16", 16, 8}, {"ilNavButtonIconList24", 24, 8}, {"ilNavButtonIconList32", 32, 8},
    {"ilWizardImageList16", 16, 10}, {"ilWizardImageList24", 24, 10}, {"ilWizardImageList32", 32, 10},
    {"ilTekens16", 16, 14}, {"ilTekens24", 24, 14}, {"ilTekens32", 32, 14},
    {"ilDossierToolbar16", 16, 16}, {"ilDossierToolbar24", 24, 16}, {"ilDossierToolbar32", 32, 16},
    {"ilDossierIcons32", 32, 5},
    {"ilButtonIcons16", 16, 30}, {"ilButtonIcons24", 24, 30}, {"ilButtonIcons32", 32, 30},
    {"ilGridIcons16", 16, 2}, {"ilGridIcons24", 24, 2}, {"ilGridIcons32", 32, 2},
    {"ilGezin16", 16, 4}, {"ilGezin24", 24, 4}, {"ilGezin32", 32, 4},
    {"ilMaximaalStatus16", 16, 5}, {"ilMaximaalStatus24", 24, 5}, {"ilMaximaalStatus32", 32, 5},
    {"ilSmallButton12", 12, 11}, {"ilSmallButton16", 16, 11}, {"ilSmallButton24", 24, 11},
    {"ilIndicators16", 16, 2}, {"ilIndicators24", 24, 2},
    {"ilFamily32", 32, 4}, {"ilFamily48", 48, 4},
};

using GetterT = const TImageListT &(TdmGlyphsEnIconen::*)() const;
struct GetterRowT
{
    GetterT getter;
    const char *scaled;
    const char *unscaled;
};

const GetterRowT kGetters[] = {
    {&TdmGlyphsEnIconen::GetLargeBrowseImages, "ilBrowseImageList32", "ilBrowseImageList24"},
    {&TdmGlyphsEnIconen::GetBrowseImages, "ilBrowseImageList24", "ilBrowseImageList16"},
    {&TdmGlyphsEnIconen::GetButtonIcons, "ilButtonIcons24", "ilButtonIcons16"},
    {&TdmGlyphsEnIconen::GetLargeButtonIcons, "ilButtonIcons32", "ilButtonIcons24"},
    {&TdmGlyphsEnIconen::GetDossierToolbarImages, "ilDossierToolbar24", "ilDossierToolbar16"},
    {&TdmGlyphsEnIconen::GetLargeDossierToolbarImages, "ilDossierToolbar32", "ilDossierToolbar24"},
    {&TdmGlyphsEnIconen::GetEditImages, "ilEditImageList24", "ilEditImageList16"},
    {&TdmGlyphsEnIconen::GetGridIcons, "ilGridIcons24", "ilGridIcons16"},
    {&TdmGlyphsEnIconen::GetIndicatorImages, "ilIndicators24", "ilIndicators16"},
    {&TdmGlyphsEnIconen::GetMaximaalStatusImages, "ilMaximaalStatus24", "ilMaximaalStatus16"},
    {&TdmGlyphsEnIconen::GetNavButtonIcons, "ilNavButtonIconList32", "ilNavButtonIconList24"},
    {&TdmGlyphsEnIconen::GetSmallButtonImages, "ilSmallButton16", "ilSmallButton12"},
    {&TdmGlyphsEnIconen::GetMediumButtonImages, "ilSmallButton24", "ilSmallButton16"},
    {&TdmGlyphsEnIconen::GetLargeSignImages, "ilTekens32", "ilTekens24"},
    {&TdmGlyphsEnIconen::GetSignImages, "ilTekens24", "ilTekens16"},
    {&TdmGlyphsEnIconen::GetWizardImages, "ilWizardImageList24", "ilWizardImageList16"},
};

} // namespace

TEST(GlyphsTest, EveryListHasItsSizeAndCount)
{
    const TdmGlyphsEnIconen &module = dmGlyphsEnIconen();
    EXPECT_EQ(module.listNames().size(), int(std::size(kLists)));
    for (const ListRowT &row : kLists) {
        SCOPED_TRACE(row.name);
        const TImageListT &list = module.imageList(QString::fromLatin1(row.name));
        EXPECT_EQ(list.imageSize(), row.size);
        EXPECT_EQ(list.count(), row.count);
    }
}

TEST(GlyphsTest, EveryImageIsDrawn)
{
    const TdmGlyphsEnIconen &module = dmGlyphsEnIconen();
    for (const QString &name : module.listNames()) {
        const TImageListT &list = module.imageList(name);
        for (int i = 0; i < list.count(); ++i) {
            SCOPED_TRACE(list.glyphName(i).toStdString());
            ASSERT_TRUE(GlyphExists(list.glyphName(i)));
        }
    }
    // A drawn picture has pixels, and its size is the list's.
    const QImage image = module.imageList(QStringLiteral("ilTekens32")).pixmap(2).toImage();
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(32, 32));
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    EXPECT_GT(painted, 100);
}

TEST(GlyphsTest, GettersChooseBySizeOfScaling)
{
    const TdmGlyphsEnIconen &module = dmGlyphsEnIconen();
    for (int dpi : {96, 120, 144}) {
        ScopedScreenT screen(dpi);
        for (const GetterRowT &row : kGetters) {
            const char *expected = dpi == 96 ? row.unscaled : row.scaled;
            EXPECT_EQ((module.*row.getter)().name(), QString::fromLatin1(expected)) << dpi;
        }
    }
}

TEST(GlyphsTest, MarkerFileKeepsTheSmallLists)
{
    ScopedScreenT screen(120);
    QFile marker(screen.folder() + QStringLiteral("/DefaultDPI.ini"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    const TdmGlyphsEnIconen &module = dmGlyphsEnIconen();
    for (const GetterRowT &row : kGetters)
        EXPECT_EQ((module.*row.getter)().name(), QString::fromLatin1(row.unscaled));
}

TEST(GlyphsTest, GettersHandOutTheSameListEveryTime)
{
    ScopedScreenT screen(96);
    const TdmGlyphsEnIconen &module = dmGlyphsEnIconen();
    EXPECT_EQ(&module, &TdmGlyphsEnIconen::getInstance());
    EXPECT_EQ(&module.GetBrowseImages(), &module.GetBrowseImages());
    EXPECT_EQ(&module.GetBrowseImages(), &module.imageList(QStringLiteral("ilBrowseImageList16")));
}

TEST(GlyphsTest, WrongPositionsAndNamesAreRefused)
{
    const TdmGlyphsEnIconen &module = dmGlyphsEnIconen();
    const TImageListT &list = module.imageList(QStringLiteral("ilGridIcons16"));
    EXPECT_THROW(list.glyphName(2), EListError);
    EXPECT_THROW(list.icon(-1), EListError);
    EXPECT_THROW(module.imageList(QStringLiteral("ilBestaatNiet")), EConvertError);
}
