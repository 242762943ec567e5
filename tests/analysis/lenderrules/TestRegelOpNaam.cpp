// A lender rule by its name: the value of the lender's document, whatever
// number the database gives the name; nothing for a lender whose document
// leaves it out or empty, nor for a name the database does not know.

#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/RegelOpNaam.h"
#include "tests/analysis/lenderrules/ValidatieTestSupport.h"

#include <memory>

namespace regel_op_naam_test {

constexpr int kMetRegel = 501;
constexpr int kZonderRegel = 502;
constexpr int kLeeg = 503;

std::unique_ptr<TBlackboxHypotheekValidatieDB> regelLezer(ProductDb &aDb, int aMij)
{
    auto lezer = std::make_unique<TBlackboxHypotheekValidatieDB>(aDb);
    lezer->setMaatschappijID(aMij);
    lezer->setValidatieAanwezig(true);
    return lezer;
}

TEST_F(ValidatieTest, ALenderRuleIsFoundByItsName)
{
    const QString naam = QStringLiteral("PensioenInkomenLeeftijd");
    ValidatieProductDbT db(sqlRegelnaam(171, naam) + sqlMaatschappij(kMetRegel, true) +
                           sqlMaatschappij(kZonderRegel, true) + sqlMaatschappij(kLeeg, true) +
                           sqlDocument(kMetRegel, RegelDocumentSchrijverT().integer(naam, 60)) +
                           sqlDocument(kZonderRegel, RegelDocumentSchrijverT().integer(QStringLiteral("MinLooptijd"), 12)) +
                           sqlDocument(kLeeg, RegelDocumentSchrijverT().leeg(naam, 3)));
    EXPECT_EQ(RegelGeheelOpNaam(*regelLezer(db.db(), kMetRegel), naam), 60);
    EXPECT_EQ(RegelGeheelOpNaam(*regelLezer(db.db(), kMetRegel), QStringLiteral("PENSIOENINKOMENLEEFTIJD")), 60);
    EXPECT_EQ(RegelGeheelOpNaam(*regelLezer(db.db(), kZonderRegel), naam), std::nullopt);
    EXPECT_EQ(RegelGeheelOpNaam(*regelLezer(db.db(), kLeeg), naam), std::nullopt);
    EXPECT_EQ(RegelGeheelOpNaam(*regelLezer(db.db(), kMetRegel), QStringLiteral("OnbekendeRegel")), std::nullopt);
    EXPECT_EQ(RegelGeheelOpNaam(*regelLezer(db.db(), kMetRegel), QStringLiteral("MinLooptijd")), std::nullopt)
        << "a known name the lender's document leaves out";
}

} // namespace regel_op_naam_test
