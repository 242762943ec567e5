// The province of a postcode as the lender validation reads it.

#include "model/databases/PostcodeDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PostcodeProvincieTest : public ::testing::Test
{
protected:
    QTemporaryDir fMap;
    ScopedPostcodeDatabaseT fPostcodes{PostcodeDatabaseT::install(fMap.path())};
};

} // namespace

TEST_F(PostcodeProvincieTest, APostcodeGivesItsProvinceInTheLenderRulesNumbering)
{
    // Amsterdam, The Hague, Rotterdam and the city of Utrecht have codes of
    // their own; blanks and lower case do not matter.
    EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("1071XX")), 1);
    EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("2517 kj")), 2);
    EXPECT_EQ(getProvincieVanPostcode(QStringLiteral(" 3011 AD ")), 12);
    EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("3584CS")), 14);
    EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("9999ZZ")), 0);
    EXPECT_EQ(getProvincieVanPostcode(QString()), 0);
}

TEST_F(PostcodeProvincieTest, ThePostcodeReachesTheQueryOnlyAsAValue)
{
    // Text that would widen a query built by pasting finds nothing, and the
    // table is still there afterwards.
    EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("1071XX' OR '1'='1")), 0);
    EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("x'); DROP TABLE Tbl_Postcode; --")), 0);
    EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("1071XX")), 1);
}

TEST_F(PostcodeProvincieTest, AMissingOrDamagedDatabaseGivesNoProvinceInsteadOfStopping)
{
    {
        ScopedPostcodeDatabaseT ontbreekt(fMap.filePath(QStringLiteral("ontbreekt.db")));
        EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("1071XX")), 0);
    }
    const QString kapot = fMap.filePath(QStringLiteral("kapot.db"));
    QFile bestand(kapot);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("dit is geen database");
    bestand.close();
    ScopedPostcodeDatabaseT beschadigd(kapot);
    EXPECT_NO_THROW(EXPECT_EQ(getProvincieVanPostcode(QStringLiteral("1071XX")), 0));
}
