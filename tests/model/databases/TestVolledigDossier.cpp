// A complete dossier end to end: a household with partner, child, incomes,
// an obligation and a bought home with an existing mortgage, plus two
// calculations of different kinds, each with a loan construction and
// products. Saved through the dossier database, read back and compared
// field by field with the tree that was saved, on SQLite and PostgreSQL.

#include "core/base/Clock.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/SchadeDatabase.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <set>

using namespace hypotheek_test;

namespace {

int echteVerschillen(const DataDiffListT &aList)
{
    return static_cast<int>(std::count_if(aList.begin(), aList.end(), [](const DataDiffT &anEntry) {
        return anEntry.kind != DataDiffT::Level && anEntry.kind != DataDiffT::Heading;
    }));
}

void vulHuishouden(HuidigeSituatieDataT &hs)
{
    AnalyseAlgemeenDataT &alg = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(0);
    alg.ClientGegevens.Voornaam.setValue(QStringLiteral("Pieter"));
    alg.ClientGegevens.Achternaam.setValue(QStringLiteral("de Vries"));
    alg.ClientGegevens.Geslacht.setValue(0);
    alg.ClientGegevens.GeboorteDatum.setValue(29000.0);
    alg.PartnerGegevens.Voornaam.setValue(QStringLiteral("Sanne"));
    alg.PartnerGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
    alg.PartnerGegevens.Geslacht.setValue(1);
    alg.PartnerGegevens.GeboorteDatum.setValue(30000.0);
    KindDataT &kind = alg.KinderenGegevens.addNew();
    kind.Roepnaam.setValue(QStringLiteral("Eva"));

    AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    ink.LoonInkomensClient.getItems(0).Inkomen.setValue(4000.0);
    ink.LoonInkomensClient.getItems(0).InkomenTermijn.setValue(1);
    ink.SpecInkomenClient.InkomenLoon1.setValue(true);
    ink.LoonInkomensPartner.getItems(0).Inkomen.setValue(2500.0);
    ink.LoonInkomensPartner.getItems(0).InkomenTermijn.setValue(1);
    VerplichtingBKRDataT &verplichting = ink.Verplichtingen.addNew();
    verplichting.Soort.setValue(1);
    verplichting.UitstaandSaldo.setValue(7500.0);
    verplichting.Maandtermijn.setValue(150.0);

    hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.VVW.setValue(350000.0);
    koop.Deel1.BedragBox1->setValue(150000.0);
    koop.Deel1.Rente->setValue(3.5);
}

// A calculation of the given kind with two loan parts, a mixed policy on the
// first and a term-life policy on the construction.
HypotheekBerekeningItemDataT &voegBerekeningToe(NewDossierDataT &aDossier, int aSoort, const QString &anOmschrijving)
{
    HypotheekBerekeningItemDataT &b = aDossier.Scenarios.addNew();
    NewDossierDataT::initialiseBerekening(b);
    b.Omschrijving.setValue(anOmschrijving);
    b.SoortScenario.setValue(aSoort);
    HypConstructieItemDataT &c = b.HypotheekConstructie.getHypConstructie();
    c.Omschrijving.setValue(anOmschrijving + QStringLiteral(" constructie"));
    for (int i = 0; i < 2; ++i) {
        LeningdeelDataT &deel = c.LeningDelen.getItems(i);
        deel.Arrangement.setValue(QStringLiteral("ARR%1").arg(i + 1));
        deel.BedragBox1.setValue(100000.0 + 25000.0 * i);
        deel.Looptijd.setValue(30);
        deel.Rente.setValue(3.9 + 0.1 * i);
    }
    c.LeningDelen.getItems(0).GemengdeVerzekeringen.addNew().KapitaalBijLeven.setValue(50000.0);
    c.RisicoVerzekering.getObject().Premie.setValue(21.5);
    return b;
}

class VolledigDossierTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
    }
    std::unique_ptr<HypotheekDatabaseT> open()
    {
        auto db = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        db->store().queryCache().setReportFolder(QString());
        db->directeVerbinding().queryCache().setReportFolder(QString());
        return db;
    }

    ScopedClockOverrideT fKlok{46000.5};
    DatabaseProfileT fProfiel;
};

} // namespace

TEST_P(VolledigDossierTest, CompleteDossierReadsBackEqual)
{
    auto schrijver = open();
    auto storage = schrijver->newDossier();
    auto &bewaard = static_cast<NewDossierDataT &>(*storage->getObject());
    {
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        vulHuishouden(dossier.HuidigeSituatie.getHuidigeSituatie());
        HypotheekBerekeningItemDataT &aankoop =
            voegBerekeningToe(dossier, ssAankoopBestaandeBouw, QStringLiteral("Aankoop"));
        aankoop.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(325000.0);
        aankoop.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(15000.0);
        HypotheekBerekeningItemDataT &oversluiten =
            voegBerekeningToe(dossier, ssOversluiten, QStringLiteral("Oversluiten"));
        oversluiten.Oversluiten.getOversluiten().EigenGeld.setValue(5000.0);
        storage->save();
    }
    const QString id = bewaard.HypotheekId.getValue();
    ASSERT_EQ(id.size(), 32);

    // A second database object reads it: nothing can come from the first's cache.
    auto lezer = open();
    const int voorOpenen = lezer->store().statementCount();
    auto gelezen = lezer->openDossier(id);
    ASSERT_NE(gelezen, nullptr);
    // The key, then the rows of each class once: the dossier's classes hold
    // no cycle, so no class is asked for again at another depth.
    std::set<const DataClassT *> klassen;
    for (int i = 0; i < gelezen->objectStorageCount(); ++i)
        klassen.insert(&gelezen->getObjectStorages(i).object()->getDataClass());
    const int gevraagd = lezer->store().statementCount() - voorOpenen;
    EXPECT_GE(gevraagd, 1 + static_cast<int>(klassen.size()));
    EXPECT_LE(gevraagd, 1 + lezer->store().configuration().storageDescriptionCount());
    const auto &dossier = static_cast<const NewDossierDataT &>(*gelezen->getObject());

    // Compared with the tree that was saved, both ways.
    DataDiffListT verschillen;
    EXPECT_FALSE(dossier.differs(bewaard, &verschillen));
    EXPECT_EQ(echteVerschillen(verschillen), 0);
    verschillen.clear();
    EXPECT_FALSE(bewaard.differs(dossier, &verschillen));
    EXPECT_EQ(echteVerschillen(verschillen), 0);

    ASSERT_EQ(dossier.Scenarios.getCount(), 2);
    const HypotheekBerekeningItemDataT &aankoop = dossier.Scenarios.getObjects(0);
    const HypotheekBerekeningItemDataT &oversluiten = dossier.Scenarios.getObjects(1);
    EXPECT_EQ(aankoop.SoortScenario.getValue(), ssAankoopBestaandeBouw);
    EXPECT_EQ(oversluiten.SoortScenario.getValue(), ssOversluiten);
    EXPECT_DOUBLE_EQ(aankoop.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.getValue(), 325000.0);
    EXPECT_DOUBLE_EQ(oversluiten.Oversluiten.getOversluiten().EigenGeld.getValue(), 5000.0);
    const HypConstructieItemDataT &c = oversluiten.HypotheekConstructie.getHypConstructie();
    EXPECT_DOUBLE_EQ(c.LeningDelen.getItems(1).BedragBox1.getValue(), 125000.0);
    EXPECT_EQ(c.LeningDelen.getItems(0).GemengdeVerzekeringen.getCount(), 1);
    EXPECT_DOUBLE_EQ(c.LeningDelen.getItems(0).GemengdeVerzekeringen.getObjects(0).KapitaalBijLeven.getValue(),
                     50000.0);
    EXPECT_DOUBLE_EQ(c.RisicoVerzekering.getObject().Premie.getValue(), 21.5);
    const HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    EXPECT_TRUE(hs.heeftPartner());
    EXPECT_EQ(hs.AlgemeneGegevens.getKinderenGegevens().getCount(), 1);
    EXPECT_DOUBLE_EQ(hs.getHypotheekBox1(true), 150000.0);

    // Reading changed nothing: a save of the unchanged tree sends no statement.
    const auto voor = lezer->store().statementCount();
    gelezen->save();
    EXPECT_EQ(lezer->store().statementCount(), voor);
}

INSTANTIATE_TEST_SUITE_P(Engines, VolledigDossierTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);
