// The mark that the adviser named a dossier herself, in the dossier database
// on SQLite and PostgreSQL: it comes back with the dossier, and a database of
// the program before it was stored gains its column once and reads its
// dossiers as never named by hand (their names follow their calculations).

#include "core/base/Clock.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/DatabaseSession.h"
#include "model/ModelDossier.h"
#include "tests/model/databases/TestHypotheekSupport.h"

namespace dossiernaam_opslag_test {

using hypotheek_test::DatabaseFixtureT;
using hypotheek_test::EngineT;

const QString kTabel = QStringLiteral("Hypotheek");
const QString kKolom = QStringLiteral("DossierNaamGetypt");

class DossierNaamOpslagTest : public hypotheek_test::DossierDatabaseFixtureT
{
protected:
    DossierNaamOpslagTest() : DossierDatabaseFixtureT(QStringLiteral("DossierNaam")) {}

    QString bewaar(const QString &aNaam, bool aGetypt)
    {
        auto storage = db().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        dossier.BrowseOnlyOmschrijving.setValue(aNaam);
        if (aGetypt)
            dossier.DossierNaamGetypt.setValue(true);
        storage->save();
        return dossier.HypotheekId.getValue();
    }
    static NewDossierDataT &dossierVan(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<NewDossierDataT &>(*aStorage.getObject());
    }
};

TEST_P(DossierNaamOpslagTest, TheAdvisersOwnNameComesBackMarkedAndAnUntypedOneUnmarked)
{
    const QString eigen = bewaar(QStringLiteral("Verhuizing naar Utrecht"), true);
    const QString automatisch = bewaar(QStringLiteral("Aankoop Dorpsstraat 21"), false);
    auto terug = opnieuw().openDossier(eigen);
    ASSERT_TRUE(terug);
    EXPECT_EQ(dossierVan(*terug).BrowseOnlyOmschrijving.getValue(), QStringLiteral("Verhuizing naar Utrecht"));
    EXPECT_TRUE(dossierVan(*terug).DossierNaamGetypt.getValue());
    auto ander = db().openDossier(automatisch);
    ASSERT_TRUE(ander);
    EXPECT_FALSE(dossierVan(*ander).DossierNaamGetypt.getValue());
}

TEST_P(DossierNaamOpslagTest, AnOlderDatabaseGainsTheColumnAndItsDossiersFollowTheirCalculations)
{
    const QString id = bewaar(QStringLiteral("Aankoop Dorpsstraat 21"), true);
    {
        DatabaseSessionT &sessie = db().store().session();
        sessie.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(kTabel, kKolom));
        EXPECT_FALSE(sessie.columnExists(kTabel, kKolom));
    }
    EXPECT_EQ(opnieuw().schemaKolommenToegevoegd(), 1);
    EXPECT_TRUE(db().store().session().columnExists(kTabel, kKolom));
    EXPECT_EQ(opnieuw().schemaKolommenToegevoegd(), 0) << "once";

    auto storage = db().openDossier(id);
    ASSERT_TRUE(storage);
    EXPECT_EQ(dossierVan(*storage).BrowseOnlyOmschrijving.getValue(), QStringLiteral("Aankoop Dorpsstraat 21"));
    EXPECT_FALSE(dossierVan(*storage).DossierNaamGetypt.getValue()) << "as before: not named by hand";

    dossierVan(*storage).DossierNaamGetypt.setValue(true);
    storage->save();
    storage.reset();
    auto weer = opnieuw().openDossier(id);
    ASSERT_TRUE(weer);
    EXPECT_TRUE(dossierVan(*weer).DossierNaamGetypt.getValue());
}

INSTANTIATE_TEST_SUITE_P(Engines, DossierNaamOpslagTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         hypotheek_test::engineName);

} // namespace dossiernaam_opslag_test
