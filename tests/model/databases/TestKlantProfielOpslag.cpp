// The client profiles and the investor-profile answers in the dossier
// database, on SQLite and PostgreSQL: every field of a filled profile comes
// back from a calculation and from a person dossier; a database of the
// program before the whole questionnaire was stored opens, gains the columns
// in one go and shows its dossiers with the new fields empty; a new database
// keeps the questionnaire's columns of its earlier form.

#include "core/base/Clock.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "model/databases/HypotheekSchema.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossierLijst.h"
#include "model/ModelKlantProfiel.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <QSet>

using namespace hypotheek_test;

namespace {

// The columns the questionnaire's table kept from its earlier form; the
// tests' mapping leaves out lines without a field, the program's has them.
const QStringList kBewaardeKolommen = {"DoelstellingVraag2", "Hypotheken2Vraag5", "Hypotheken2Vraag6",
                                       "Hypotheken2Vraag7",  "VermogenVraag2",    "NabestaandenVraag2",
                                       "Score"};

QString metBewaardeKolommen(QString aMapping)
{
    QString regels;
    for (const QString &kolom : kBewaardeKolommen)
        regels += kolom + QLatin1Char('=') + kolom + QStringLiteral("\r\n");
    aMapping.replace(QStringLiteral("[KlantProfielNewDataT]\r\n"), QStringLiteral("[KlantProfielNewDataT]\r\n") + regels);
    return aMapping;
}

// The columns the profile tables had before the whole questionnaire was
// stored (names in lower case).
const QMap<QString, QSet<QString>> kVorigeKolommen = {
    {QStringLiteral("KlantProfiel"),
     {"objectid", "objectref", "fieldref", "burgerlijkestaat", "klantprofielonnew", "klantprofielvrij",
      "klantprofielmemo"}},
    {QStringLiteral("KLProfKlant"),
     {"objectid", "objectref", "fieldref", "kfdmotivatie", "klantprofielon", "doelstellingen",
      "inkomensvoorzieningen", "risicobereidheid"}},
    {QStringLiteral("Profiel"), {"objectid", "objectref", "fieldref"}},
};

int velden(const DataObjectT &anObject) { return anObject.getFieldCount(); }

class KlantProfielOpslagTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fMapping = metBewaardeKolommen(mappingTekst(QStringLiteral("hypdb")));
        fProfiel = profiel(QStringLiteral("HypDatabase"));
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    HypotheekDatabaseT &db()
    {
        if (!fDb) {
            fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, fMapping);
            fDb->store().queryCache().setReportFolder(QString());
            fDb->directeVerbinding().queryCache().setReportFolder(QString());
        }
        return *fDb;
    }
    // A fresh connection, past every cache.
    HypotheekDatabaseT &opnieuw()
    {
        fDb.reset();
        return db();
    }

    static AnalyseAlgemeenDataT &algemeen(NewDossierDataT &aDossier)
    {
        return aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }

    QString fMapping;
    ScopedClockOverrideT fKlok{46000.5};
    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
};

TEST_P(KlantProfielOpslagTest, EveryFieldOfTheProfilesComesBackFromACalculation)
{
    KlantProfielNewDataT nieuw;
    KlantProfielDataT oud;
    ProfielDataT antwoorden;
    QString id;
    {
        auto storage = db().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        AnalyseAlgemeenDataT &alg = algemeen(dossier);
        VullerT().vul(alg.KlantProfielNew.getKlantProfielNew(), 0);
        VullerT().vul(alg.KlantProfiel.getKlantProfiel(), 0);
        HypotheekBerekeningItemDataT &berekening = dossier.Scenarios.addNew();
        VullerT().vul(berekening.Profiel.getProfiel(), 0);
        nieuw.assign(alg.KlantProfielNew.getKlantProfielNew());
        oud.assign(alg.KlantProfiel.getKlantProfiel());
        antwoorden.assign(berekening.Profiel.getProfiel());
        storage->save();
        id = dossier.HypotheekId.getValue();
    }
    EXPECT_FALSE(nieuw.DynVraag2PFA.getValue()) << "the filler switched a print flag off";

    auto terug = opnieuw().openDossier(id);
    ASSERT_TRUE(terug);
    auto &dossier = static_cast<NewDossierDataT &>(*terug->getObject());
    DataDiffListT verschillen;
    EXPECT_FALSE(algemeen(dossier).KlantProfielNew.getKlantProfielNew().differs(nieuw, &verschillen));
    EXPECT_FALSE(algemeen(dossier).KlantProfiel.getKlantProfiel().differs(oud, &verschillen));
    ASSERT_EQ(dossier.Scenarios.getCount(), 1);
    EXPECT_FALSE(dossier.Scenarios.getHypotheekBerekening(0).Profiel.getProfiel().differs(antwoorden, &verschillen));
    EXPECT_FALSE(algemeen(dossier).KlantProfielNew.getKlantProfielNew().DynVraag2PFA.getValue());
    EXPECT_FALSE(algemeen(dossier).KlantProfielNew.getKlantProfielNew().DynVraag2PFA.isNull());
}

TEST_P(KlantProfielOpslagTest, EveryFieldOfTheProfilesComesBackFromAPersonDossier)
{
    KlantProfielNewDataT nieuw;
    KlantProfielDataT oud;
    QString id;
    {
        DossierDatabaseT personen(db());
        auto storage = personen.newDossier();
        auto &dossier = static_cast<DossierDataT &>(*storage->getObject());
        VullerT().vul(dossier.KlantprofielNewID.getKlantProfielNew(), 0);
        VullerT().vul(dossier.KlantprofielID.getKlantProfiel(), 0);
        dossier.KlantprofielNewID.getKlantProfielNew().Algemeen1Vraag1.setValue(11);
        dossier.KlantprofielNewID.getKlantProfielNew().zetBurgerlijkeStaatUitAntwoord();
        nieuw.assign(dossier.KlantprofielNewID.getKlantProfielNew());
        oud.assign(dossier.KlantprofielID.getKlantProfiel());
        dossier.updateSummary();
        storage->save();
        id = dossier.DossierID.getValue();
    }
    DossierDatabaseT personen(opnieuw());
    auto terug = personen.openDossier(id);
    ASSERT_TRUE(terug);
    auto &dossier = static_cast<DossierDataT &>(*terug->getObject());
    DataDiffListT verschillen;
    EXPECT_FALSE(dossier.KlantprofielNewID.getKlantProfielNew().differs(nieuw, &verschillen));
    EXPECT_FALSE(dossier.KlantprofielID.getKlantProfiel().differs(oud, &verschillen));
    EXPECT_EQ(dossier.KlantprofielNewID.getKlantProfielNew().BurgerlijkeStaat.getValue(), -1);
    EXPECT_EQ(dossier.KlantprofielNewID.getKlantProfielNew().Algemeen1Vraag1.getDisplayName(),
              QStringLiteral("Thuiswonend/alleenstaand, gaan samenwonen."));
}

TEST_P(KlantProfielOpslagTest, ADatabaseOfThePreviousProgramOpensWithTheNewColumnsEmpty)
{
    QString id;
    {
        auto storage = db().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        KlantProfielNewDataT &nieuw = algemeen(dossier).KlantProfielNew.getKlantProfielNew();
        nieuw.KlantProfielOn.setValue(true);
        nieuw.Doelstellingen.setValue(true);
        nieuw.Algemeen1Vraag1.setValue(3);
        KlantProfielDataT &oud = algemeen(dossier).KlantProfiel.getKlantProfiel();
        oud.KlantProfielOnNew.setValue(true);
        oud.BurgerlijkeStaat.setValue(3);
        oud.KlantProfielMemo.getKlantProfielMemo().KHBConstructie.setValue(QStringLiteral("Annuïteit"));
        dossier.Scenarios.addNew().Profiel.getProfiel().PuntenAantal.setValue(5);
        storage->save();
        id = dossier.HypotheekId.getValue();
    }
    // Back to what the previous program's database held: its rows, without
    // the columns it did not have.
    int weg = 0;
    {
        DatabaseSessionT &sessie = db().store().session();
        // One transaction: SQLite would otherwise write every table copy to
        // disk on its own.
        sessie.beginTransaction();
        for (auto tabel = kVorigeKolommen.cbegin(); tabel != kVorigeKolommen.cend(); ++tabel)
            for (const QString &kolom : sessie.columnNames(tabel.key()))
                if (!tabel.value().contains(kolom)) {
                    sessie.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(tabel.key(), kolom));
                    ++weg;
                }
        sessie.commit();
        EXPECT_FALSE(sessie.columnExists(QStringLiteral("KLProfKlant"), QStringLiteral("Algemeen1Vraag1")));
    }

    const KlantProfielNewDataT nieuwVoorbeeld;
    const KlantProfielDataT oudVoorbeeld;
    const int verwacht = (velden(nieuwVoorbeeld) - 5 + kBewaardeKolommen.size()) + (velden(oudVoorbeeld) - 4)
        + velden(ProfielDataT());
    EXPECT_EQ(weg, verwacht);
    EXPECT_EQ(opnieuw().schemaKolommenToegevoegd(), verwacht);
    for (const QString &kolom : kBewaardeKolommen)
        EXPECT_TRUE(db().store().session().columnExists(QStringLiteral("KLProfKlant"), kolom)) << qPrintable(kolom);
    EXPECT_EQ(opnieuw().schemaKolommenToegevoegd(), 0) << "once";

    auto storage = db().openDossier(id);
    ASSERT_TRUE(storage);
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    KlantProfielNewDataT &nieuw = algemeen(dossier).KlantProfielNew.getKlantProfielNew();
    EXPECT_TRUE(nieuw.KlantProfielOn.getValue());
    EXPECT_TRUE(nieuw.Doelstellingen.getValue());
    EXPECT_TRUE(nieuw.DynVraag1PFA.isNull()) << "a column the old row never had reads empty";
    EXPECT_TRUE(nieuw.Algemeen1Vraag1.isNull()) << "its value went with the column";
    KlantProfielDataT &oud = algemeen(dossier).KlantProfiel.getKlantProfiel();
    EXPECT_TRUE(oud.KlantProfielOnNew.getValue());
    EXPECT_EQ(oud.BurgerlijkeStaat.getValue(), 3);
    EXPECT_EQ(oud.KlantProfielMemo.getKlantProfielMemo().KHBConstructie.getValue(), QStringLiteral("Annuïteit"));
    EXPECT_TRUE(oud.KlantProfielOn.isNull());
    EXPECT_TRUE(dossier.Scenarios.getHypotheekBerekening(0).Profiel.getProfiel().PuntenAantal.isNull());

    // The dossier now stores the whole questionnaire.
    nieuw.Hypotheken2Vraag1.setValue(39);
    nieuw.VrijVeld6.setValue(QStringLiteral("Conclusie: neutraal"));
    dossier.Scenarios.getHypotheekBerekening(0).Profiel.getProfiel().PuntenAantal.setValue(17);
    storage->save();
    storage.reset();
    auto weer = opnieuw().openDossier(id);
    ASSERT_TRUE(weer);
    auto &d = static_cast<NewDossierDataT &>(*weer->getObject());
    EXPECT_EQ(algemeen(d).KlantProfielNew.getKlantProfielNew().Hypotheken2Vraag1.getValue(), 39);
    EXPECT_EQ(algemeen(d).KlantProfielNew.getKlantProfielNew().VrijVeld6.getValue(), QStringLiteral("Conclusie: neutraal"));
    EXPECT_EQ(d.Scenarios.getHypotheekBerekening(0).Profiel.getProfiel().PuntenAantal.getValue(), 17);
}

TEST_P(KlantProfielOpslagTest, ANewDatabaseHasTheColumnsOfTheQuestionnairesEarlierForm)
{
    EXPECT_EQ(db().schemaKolommenToegevoegd(), 1 + int(HypotheekSchemaT::rijTabellen().size()))
        << "only the lock's token and the tables of plain rows, which are not mapped";
    const QStringList kolommen = db().store().session().columnNames(QStringLiteral("KLProfKlant"));
    for (const QString &kolom : kBewaardeKolommen)
        EXPECT_TRUE(kolommen.contains(kolom.toLower())) << qPrintable(kolom);
    EXPECT_TRUE(kolommen.contains(QStringLiteral("dynvraag9pfa")));
    EXPECT_EQ(db().store().session().columnNames(QStringLiteral("Profiel")).size(), 3 + velden(ProfielDataT()));
}

INSTANTIATE_TEST_SUITE_P(Engines, KlantProfielOpslagTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
