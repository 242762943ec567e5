// A person's bankruptcy in the dossier database, on SQLite and PostgreSQL:
// the four fields of client and partner come back from a calculation, and a
// database of the program before they were stored opens, gains their eight
// columns once and shows its dossiers with no bankruptcy.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/DatabaseSession.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "tests/model/databases/TestHypotheekSupport.h"

namespace faillissement_opslag_test {

using hypotheek_test::DatabaseFixtureT;
using hypotheek_test::EngineT;

// Table and columns of the bankruptcy fields.
const QString kFaillissementTabel = QStringLiteral("HuidigAnalyseAlgemeen");
const QStringList kFaillissementKolommen = {
    "FaillissementCl",  "FaillissementRechtsvormCl",  "FaillissementLopendCl",  "FaillissementUitspraakDatumCl",
    "FaillissementPnr", "FaillissementRechtsvormPnr", "FaillissementLopendPnr", "FaillissementUitspraakDatumPnr"};

class FaillissementOpslagTest : public hypotheek_test::DossierDatabaseFixtureT
{
protected:
    FaillissementOpslagTest() : DossierDatabaseFixtureT(QStringLiteral("Faillissement")) {}

    static AnalyseAlgemeenDataT &huishouden(NewDossierDataT &aDossier)
    {
        return aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }

    // A dossier whose client went bankrupt with a private company, ruled on
    // 14-2-2019 and still running; the partner has none.
    QString bewaarFaillissement()
    {
        auto storage = db().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        PersoonsGegevensFieldT &client = huishouden(dossier).ClientGegevens;
        client.Achternaam.setValue(QStringLiteral("Bakker"));
        client.HOFaillissement.setValue(true);
        client.HOFaillissementRechtsvorm.setValue(4);
        client.HOFaillissementLopend.setValue(true);
        client.HOFaillissementUitspraakDatum.setValue(MakeDate(14, 2, 2019));
        huishouden(dossier).PartnerGegevens.HOFaillissement.setValue(false);
        storage->save();
        return dossier.HypotheekId.getValue();
    }
};

TEST_P(FaillissementOpslagTest, TheBankruptcyOfClientAndPartnerComesBack)
{
    const QString id = bewaarFaillissement();
    auto terug = opnieuw().openDossier(id);
    ASSERT_TRUE(terug);
    auto &dossier = static_cast<NewDossierDataT &>(*terug->getObject());
    const PersoonsGegevensFieldT &client = huishouden(dossier).ClientGegevens;
    EXPECT_TRUE(client.HOFaillissement.getValue());
    EXPECT_EQ(client.HOFaillissementRechtsvorm.getValue(), 4);
    EXPECT_EQ(client.HOFaillissementRechtsvorm.getDisplayName(), QStringLiteral("Besloten vennootschap (BV)"));
    EXPECT_TRUE(client.HOFaillissementLopend.getValue());
    EXPECT_DOUBLE_EQ(client.HOFaillissementUitspraakDatum.getValue(), MakeDate(14, 2, 2019));
    const PersoonsGegevensFieldT &partner = huishouden(dossier).PartnerGegevens;
    EXPECT_FALSE(partner.HOFaillissement.isNull());
    EXPECT_FALSE(partner.HOFaillissement.getValue());
    EXPECT_TRUE(partner.HOFaillissementRechtsvorm.isNull());
    EXPECT_TRUE(partner.HOFaillissementUitspraakDatum.isNull());
}

TEST_P(FaillissementOpslagTest, AnOlderDatabaseGainsTheColumnsAndKeepsItsDossiers)
{
    const QString id = bewaarFaillissement();
    // Back to the previous program's database: its rows without the columns.
    {
        DatabaseSessionT &sessie = db().store().session();
        for (const QString &kolom : kFaillissementKolommen)
            sessie.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(kFaillissementTabel, kolom));
        EXPECT_FALSE(sessie.columnExists(kFaillissementTabel, QStringLiteral("FaillissementCl")));
    }
    EXPECT_EQ(opnieuw().schemaKolommenToegevoegd(), kFaillissementKolommen.size());
    for (const QString &kolom : kFaillissementKolommen)
        EXPECT_TRUE(db().store().session().columnExists(kFaillissementTabel, kolom)) << qPrintable(kolom);
    EXPECT_EQ(opnieuw().schemaKolommenToegevoegd(), 0) << "once";

    auto storage = db().openDossier(id);
    ASSERT_TRUE(storage);
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    PersoonsGegevensFieldT &client = huishouden(dossier).ClientGegevens;
    EXPECT_EQ(client.Achternaam.getValue(), QStringLiteral("Bakker"));
    EXPECT_FALSE(client.HOFaillissement.getValue()) << "its value went with the column";
    EXPECT_TRUE(client.HOFaillissementRechtsvorm.isNull());

    // The dossier now stores them.
    client.HOFaillissement.setValue(true);
    client.HOFaillissementRechtsvorm.setValue(11);
    storage->save();
    storage.reset();
    auto weer = opnieuw().openDossier(id);
    ASSERT_TRUE(weer);
    auto &d = static_cast<NewDossierDataT &>(*weer->getObject());
    EXPECT_TRUE(huishouden(d).ClientGegevens.HOFaillissement.getValue());
    EXPECT_EQ(huishouden(d).ClientGegevens.HOFaillissementRechtsvorm.getValue(), 11);
}

INSTANTIATE_TEST_SUITE_P(Engines, FaillissementOpslagTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         hypotheek_test::engineName);

} // namespace faillissement_opslag_test
