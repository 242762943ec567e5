// The product-database lookups of the HDN resolvers and the lender
// arrangements of the loan parts.

#include "hdn/definitions/HDNProductOpzoekingen.h"

#include "model/ModelBerekeningItem.h"
#include "products/controller/BlackboxController.h"
#include "tests/hdn/HDNTestSupport.h"

#include <gtest/gtest.h>

TEST(HDNProductOpzoekingen, MaatschappijCodeEnNaam)
{
    ProductDb &db = GedeeldeHDNProductDb().db();
    EXPECT_EQ(LookupMaatschappijCode(db, 905), QStringLiteral("MT"));
    EXPECT_EQ(LookupHDNMaatschappijNaam(db, 905), QStringLiteral("MT Demonstratie MT"));
    EXPECT_EQ(LookupMaatschappijCode(db, 86), QStringLiteral("KL"));
    EXPECT_EQ(LookupHDNMaatschappijNaam(db, 86), QStringLiteral("KL Kustlicht"));
    EXPECT_TRUE(LookupMaatschappijCode(db, 123456).isEmpty());
    EXPECT_TRUE(LookupHDNMaatschappijNaam(db, -1).isEmpty());
}

TEST(HDNProductOpzoekingen, LeningproductVanEenHypotheekvorm)
{
    ProductDb &db = GedeeldeHDNProductDb().db();
    EXPECT_EQ(GetCodeDeelMijType(db, 86, 2), QStringLiteral("KL"));
    EXPECT_EQ(GetLeningGUID(db, 86, 2), QStringLiteral("KLANN"));
    EXPECT_EQ(GetLeningGUID(db, 86, 1), QStringLiteral("KLAF"));
    EXPECT_TRUE(GetLeningGUID(db, 86, 12).isEmpty());
    EXPECT_TRUE(GetCodeDeelMijType(db, 123456, 2).isEmpty());
}

TEST(HDNProductOpzoekingen, MaatwerkOplossingLaatOnbekendeMotivatieStaan)
{
    ProductDb &db = GedeeldeHDNProductDb().db();
    QString code = QStringLiteral("vooraf");
    LookupMaatwerkOplCode(db, 51, code);
    EXPECT_EQ(code, QStringLiteral("02 Maatwerk binnen leennormen"));
    code = QStringLiteral("vooraf");
    LookupMaatwerkOplCode(db, 999, code);
    EXPECT_EQ(code, QStringLiteral("vooraf"));
}

TEST(HDNProductOpzoekingen, ArrangementenVanDeLeningdelen)
{
    HypotheekBerekeningItemDataT berekening;
    LeningdeelArrayFieldT &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < 3; ++i)
        delen.addNew();
    delen.getItems(0).Arrangement.setValue(QStringLiteral("ABN"));
    delen.getItems(2).Arrangement.setValue(QStringLiteral("HDN-MT"));
    EXPECT_TRUE(LeningdeelHeeftArrangement(berekening, 0, QStringLiteral("ABN")));
    EXPECT_FALSE(LeningdeelHeeftArrangement(berekening, 1, QStringLiteral("ABN")));
    EXPECT_TRUE(LeningdeelHeeftArrangement(berekening, 2, QStringLiteral("HDN-MT")));
    EXPECT_FALSE(LeningdeelHeeftArrangement(berekening, -1, QStringLiteral("ABN")));
    EXPECT_FALSE(LeningdeelHeeftArrangement(berekening, delen.getCount(), QString()));
    EXPECT_TRUE(ConstructieHeeftArrangement(berekening, QStringLiteral("HDN-MT")));
    EXPECT_FALSE(ConstructieHeeftArrangement(berekening, QStringLiteral("HDN-XX")));
}

TEST(HDNProductOpzoekingen, GeleverdeGeldverstrekkersSprekenDeHuidigeVersie)
{
    BlackboxControllerT &controller = GedeeldeHDNProductDb().controller();
    for (const int id : {86, 167, 272, 290, 355}) {
        SCOPED_TRACE(id);
        const BlackboxMaatschappijP mij = controller.GetMaatschappij(id);
        ASSERT_TRUE(mij);
        EXPECT_EQ(mij->HDNversie, 150);
        EXPECT_FALSE(mij->HDNcode.isEmpty());
        EXPECT_FALSE(mij->FictiefHDNcode.isEmpty());
    }
    EXPECT_FALSE(controller.GetMaatschappij(290)->EchteHDN);
    EXPECT_TRUE(controller.GetMaatschappij(86)->EchteHDN);
}

// A numbered value of the product database, rounded half to even; the
// caller's default when the database does not have it.
TEST(HDNProductOpzoekingen, GenummerdeWaardeUitDeProductdatabase)
{
    struct GevalT
    {
        const char *sql;
        int verwacht;
    };
    const GevalT gevallen[] = {
        {"INSERT OR REPLACE INTO WaardenAllerlei (ID, waarde) VALUES (165, 5.0);", 5},
        {"INSERT OR REPLACE INTO WaardenAllerlei (ID, waarde) VALUES (165, 2.5);", 2},
        {"DELETE FROM WaardenAllerlei WHERE ID = 165;", 3},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.sql);
        TestProductDbT db(QLatin1String(g.sql));
        BlackboxControllerT controller(db.db(), BlackboxRegistryT{});
        const HDNProductGegevensT gegevens = HDNProductGegevensT::van(controller);
        ASSERT_TRUE(gegevens.waardeInt);
        EXPECT_EQ(gegevens.waardeInt(165, 3), g.verwacht);
    }
}
