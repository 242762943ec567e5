#include "products/constants/ProductInfo.h"

#include "ProductDbTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The shipped rows plus one whose key holds a quote.
TestProductDbT &productInfoDb()
{
    static TestProductDbT theDb(
        QStringLiteral("INSERT INTO ProductInfo VALUES ('VB''X', 'Veldhoven.bmp', "
                       "'https://veldhoven.example.nl/x');"));
    return theDb;
}

TEST(ProductInfoLookup, PictureAndPageOfAProductKey)
{
    ProductDb &db = productInfoDb().db();
    EXPECT_EQ(GetProductInfoBitmap(db, QStringLiteral("KLANN")), QStringLiteral("Kustlicht.bmp"));
    EXPECT_EQ(GetProductInfoURL(db, QStringLiteral("KLANN")),
              QStringLiteral("https://kustlicht.example.nl/annuiteit"));
    EXPECT_EQ(GetProductInfoBitmap(db, QStringLiteral("oban")), QStringLiteral("Oranjebank.bmp"))
        << "any case";
    EXPECT_TRUE(GetProductInfoBitmap(db, QStringLiteral("ONBEKEND")).isEmpty());
    EXPECT_TRUE(GetProductInfoURL(db, QString()).isEmpty());
}

TEST(ProductInfoLookup, AQuoteInTheKeyIsOnlyCompared)
{
    ProductDb &db = productInfoDb().db();
    EXPECT_EQ(GetProductInfoBitmap(db, QStringLiteral("VB'X")), QStringLiteral("Veldhoven.bmp"));
    for (const char *key :
         {"KLANN' OR '1'='1", "' OR 1=1 --", "x'; DROP TABLE ProductInfo; --", "'"}) {
        EXPECT_TRUE(GetProductInfoBitmap(db, QString::fromLatin1(key)).isEmpty()) << key;
        EXPECT_TRUE(GetProductInfoURL(db, QString::fromLatin1(key)).isEmpty()) << key;
    }
    // Nothing was run: the table still answers.
    EXPECT_EQ(GetProductInfoBitmap(db, QStringLiteral("KLANN")), QStringLiteral("Kustlicht.bmp"));
}

TEST(ProductInfoLookup, NoDatabaseGivesNoPicture)
{
    QTemporaryDir dir;
    ProductDb missing(QDir(dir.path()).filePath(QStringLiteral("ontbreekt.db")));
    EXPECT_TRUE(GetProductInfoBitmap(missing, QStringLiteral("KLANN")).isEmpty());
    EXPECT_TRUE(GetProductInfoURL(missing, QStringLiteral("KLANN")).isEmpty());

    // A product database without the table.
    TestProductDbT zonderTabel(QStringLiteral("DROP TABLE ProductInfo;"));
    EXPECT_TRUE(GetProductInfoBitmap(zonderTabel.db(), QStringLiteral("KLANN")).isEmpty());
}

} // namespace
