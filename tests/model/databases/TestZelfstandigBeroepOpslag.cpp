// The occupation of a person's business in the dossier database, on SQLite
// and PostgreSQL: the HDN value of client and partner comes back from a
// saved dossier, and a database of the program before it was stored opens,
// gains its two columns once and shows its dossiers without an occupation
// (unknown) until one is chosen.

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/DatabaseSession.h"
#include "tests/model/databases/TestHypotheekSupport.h"

namespace zelfstandig_beroep_opslag_test {

using hypotheek_test::EngineT;

const QString kTabel = QStringLiteral("HuidigAnalyseZelfstandigInkomen");
const QStringList kKolommen = {QStringLiteral("BeroepCl"), QStringLiteral("BeroepPa")};

class ZelfstandigBeroepOpslagTest : public hypotheek_test::DossierDatabaseFixtureT
{
protected:
    ZelfstandigBeroepOpslagTest() : DossierDatabaseFixtureT(QStringLiteral("ZelfstandigBeroep")) {}

    static AnalyseZelfstandigInkomenDataT &zaak(NewDossierDataT &aDossier)
    {
        return aDossier.HuidigeSituatie.getHuidigeSituatie()
            .InkomenGegevens.getAnalyseInkomen()
            .ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen();
    }

    // A carpenter with last year's profit of € 70.000; the partner's
    // business names no occupation.
    QString bewaarTimmerman()
    {
        auto storage = db().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Jansen"));
        zaak(dossier).ClientGegevens.Bedrag3.setValue(70000.0);
        zaak(dossier).ClientGegevens.Beroep.setValue(QStringLiteral("Timmerman"));
        zaak(dossier).PartnerGegevens.Bedrag3.setValue(30000.0);
        storage->save();
        return dossier.HypotheekId.getValue();
    }
};

TEST_P(ZelfstandigBeroepOpslagTest, TheOccupationOfClientAndPartnerComesBack)
{
    const QString id = bewaarTimmerman();
    auto terug = opnieuw().openDossier(id);
    ASSERT_TRUE(terug);
    auto &dossier = static_cast<NewDossierDataT &>(*terug->getObject());
    EXPECT_EQ(zaak(dossier).ClientGegevens.Beroep.getValue(), QStringLiteral("Timmerman"));
    EXPECT_EQ(zaak(dossier).ClientGegevens.getBeroepOmschrijving(), QStringLiteral("Timmerman"));
    EXPECT_DOUBLE_EQ(zaak(dossier).ClientGegevens.Bedrag3.getValue(), 70000.0);
    EXPECT_TRUE(zaak(dossier).PartnerGegevens.Beroep.isNull());
    EXPECT_DOUBLE_EQ(zaak(dossier).PartnerGegevens.Bedrag3.getValue(), 30000.0);

    // Changed and saved again, it comes back changed.
    zaak(dossier).ClientGegevens.Beroep.setValue(QStringLiteral("B039 Tegelzetter"));
    zaak(dossier).PartnerGegevens.Beroep.setValue(QStringLiteral("ICT-consultant"));
    terug->save();
    terug.reset();
    auto weer = opnieuw().openDossier(id);
    ASSERT_TRUE(weer);
    auto &d = static_cast<NewDossierDataT &>(*weer->getObject());
    EXPECT_EQ(zaak(d).ClientGegevens.Beroep.getValue(), QStringLiteral("B039 Tegelzetter"));
    EXPECT_EQ(zaak(d).PartnerGegevens.Beroep.getValue(), QStringLiteral("ICT-consultant"));
}

TEST_P(ZelfstandigBeroepOpslagTest, AnOlderDatabaseGainsTheColumnsAndKeepsItsDossiers)
{
    const QString id = bewaarTimmerman();
    // Back to the previous program's database: its rows without the columns.
    {
        DatabaseSessionT &sessie = db().store().session();
        for (const QString &kolom : kKolommen)
            sessie.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(kTabel, kolom));
        EXPECT_FALSE(sessie.columnExists(kTabel, QStringLiteral("BeroepCl")));
    }
    EXPECT_EQ(opnieuw().schemaKolommenToegevoegd(), kKolommen.size());
    for (const QString &kolom : kKolommen)
        EXPECT_TRUE(db().store().session().columnExists(kTabel, kolom)) << qPrintable(kolom);
    EXPECT_EQ(opnieuw().schemaKolommenToegevoegd(), 0) << "once";

    auto storage = db().openDossier(id);
    ASSERT_TRUE(storage);
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    EXPECT_DOUBLE_EQ(zaak(dossier).ClientGegevens.Bedrag3.getValue(), 70000.0);
    EXPECT_TRUE(zaak(dossier).ClientGegevens.Beroep.isNull()) << "its value went with the column: unknown";
    EXPECT_TRUE(zaak(dossier).ClientGegevens.getBeroepOmschrijving().isEmpty());

    // The dossier now stores one.
    zaak(dossier).ClientGegevens.Beroep.setValue(QStringLiteral("Timmerman"));
    storage->save();
    storage.reset();
    auto weer = opnieuw().openDossier(id);
    ASSERT_TRUE(weer);
    auto &d = static_cast<NewDossierDataT &>(*weer->getObject());
    EXPECT_EQ(zaak(d).ClientGegevens.Beroep.getValue(), QStringLiteral("Timmerman"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ZelfstandigBeroepOpslagTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         hypotheek_test::engineName);

} // namespace zelfstandig_beroep_opslag_test
