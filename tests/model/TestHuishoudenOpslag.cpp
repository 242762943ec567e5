// A whole household (client, partner, two children, three incomes, two
// obligations, a bought home with an existing mortgage of two loan parts and
// an existing policy): every field mapped, written to model XML and to a
// SQLite dossier database, and read back equal.

#include "core/model/ModelXml.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelProductRegistratie.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/DatabaseSession.h"
#include "persistence/QueryCache.h"
#include "tests/model/ProductModelTestSupport.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace product_model_test;
using namespace hypotheek_test;

namespace {

std::vector<const DataClassT *> huishoudenKlassen()
{
    return {&HuidigeSituatieDataT::staticDataClass(),
            &AnalyseAlgemeenDataT::staticDataClass(),
            &KindDataT::staticDataClass(),
            &AnalyseInkomenDataT::staticDataClass(),
            &InkomenItemDataT::staticDataClass(),
            &BijAfVerItemDataT::staticDataClass(),
            &VerplichtingBKRDataT::staticDataClass(),
            &AnalyseZelfstandigInkomenDataT::staticDataClass(),
            &AnalyseNonConformingInkomenOverigDataT::staticDataClass(),
            &UPODataT::staticDataClass(),
            &AnalyseVermogenDataT::staticDataClass(),
            &VermogenItemDataT::staticDataClass(),
            &AnalyseBestaandeVoorzieningenDataT::staticDataClass(),
            &AnalyseHuidigVermogenDataT::staticDataClass(),
            &AnalyseOnderpandDataT::staticDataClass(),
            &OnderpandItemDataT::staticDataClass(),
            &AnalyseHypotheekverledenDataT::staticDataClass(),
            &HypotheekAftrekVerledenDataT::staticDataClass(),
            &ZachteCriteriaDataT::staticDataClass(),
            &KlantProfielDataT::staticDataClass(),
            &KlantProfielMemoDataT::staticDataClass(),
            &KlantProfielNewDataT::staticDataClass()};
}

void bouwHuishouden(HuidigeSituatieDataT &hs)
{
    AnalyseAlgemeenDataT &alg = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(0);
    alg.ClientGegevens.Voornaam.setValue("Pieter");
    alg.ClientGegevens.Achternaam.setValue("de Vries");
    alg.ClientGegevens.Geslacht.setValue(0);
    alg.ClientGegevens.GeboorteDatum.setValue(29000.0);
    alg.PartnerGegevens.Voornaam.setValue("Sanne");
    alg.PartnerGegevens.Achternaam.setValue("Bakker");
    alg.PartnerGegevens.Geslacht.setValue(1);
    alg.KlantProfiel.getKlantProfiel().KlantProfielMemo.getKlantProfielMemo().KHBConstructie.setValue(
        QStringLiteral("Aflossen vóór pensioen."));
    alg.KlantProfielNew.getKlantProfielNew().KFDMotivatie.setValue(true);
    for (const char *naam : {"Tim", "Eva"}) {
        KindDataT &kind = alg.KinderenGegevens.addNew();
        kind.Roepnaam.setValue(naam);
        kind.KindVan.setValue(10);
    }

    AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    ink.LoonInkomensClient.getItems(0).Inkomen.setValue(4000.0);
    ink.LoonInkomensClient.getItems(0).InkomenTermijn.setValue(1);
    ink.LoonInkomensClient.getItems(1).Inkomen.setValue(800.0);
    ink.LoonInkomensClient.getItems(1).InkomenTermijn.setValue(2);
    ink.SpecInkomenClient.InkomenLoon1.setValue(true);
    ink.LoonInkomensPartner.getItems(0).Inkomen.setValue(2500.0);
    ink.LoonInkomensPartner.getItems(0).InkomenTermijn.setValue(1);
    for (int i = 0; i < 2; ++i) {
        VerplichtingBKRDataT &v = ink.Verplichtingen.addNew();
        v.Soort.setValue(1);
        v.Contractant.setValue(i);
        v.UitstaandSaldo.setValue(5000.0 * (i + 1));
        v.Maandtermijn.setValue(150.0);
    }

    hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.VVW.setValue(350000.0);
    koop.Deel1.BedragBox1->setValue(150000.0);
    koop.Deel1.SoortHypotheek->setValue(SoortHypotheekT(0));
    koop.Deel1.Rente->setValue(3.5);
    koop.Deel2.BedragBox1->setValue(80000.0);
    koop.Deel2.SoortHypotheek->setValue(SoortHypotheekT(1));
    koop.Deel2.Rente->setValue(4.0);

    AnalyseBestaandeVoorzieningenDataT &bv = hs.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    GemengdeVerzekeringDataT &polis = bv.BestaandeLevenPolissen.getItems(0);
    polis.KapitaalBijLeven.setValue(40000.0);
    polis.Verzekerden.setValue(0);
    bv.AantalBestaandeLevenPolissen.setValue(1);
}

int echteVerschillen(const DataDiffListT &aList)
{
    return static_cast<int>(std::count_if(aList.begin(), aList.end(), [](const DataDiffT &anEntry) {
        return anEntry.kind != DataDiffT::Level && anEntry.kind != DataDiffT::Heading;
    }));
}

} // namespace

TEST(HuishoudenOpslag, EveryFieldOfEveryClassIsMapped)
{
    const MappingT fragments = readHypdbFragments();
    const auto *tabellen = fragments.section(QStringLiteral("Table names"));
    ASSERT_NE(tabellen, nullptr);
    for (const DataClassT *klasse : huishoudenKlassen()) {
        SCOPED_TRACE(klasse->name().toStdString());
        EXPECT_FALSE(tabellen->value(klasse->name().toUpper()).isEmpty());
        const auto *sectie = fragments.section(klasse->name());
        ASSERT_NE(sectie, nullptr);
        const auto object = klasse->create();
        for (const QString &pad : mappedFieldPaths(*object))
            EXPECT_FALSE(sectie->value(pad.toUpper()).isEmpty()) << pad.toStdString();
    }
}

TEST(HuishoudenOpslag, RegisteredByName)
{
    RegisterHuishoudenClasses();
    for (const DataClassT *klasse : huishoudenKlassen())
        EXPECT_EQ(ClassRegistryT::getInstance().getClassForName(klasse->name().toLower()), klasse);
}

TEST(HuishoudenOpslag, HouseholdDerivedAmounts)
{
    HuidigeSituatieDataT hs;
    bouwHuishouden(hs);
    EXPECT_TRUE(hs.heeftPartner());
    EXPECT_EQ(hs.AlgemeneGegevens.getKinderenGegevens().getAantalVerzorgd(), 2);
    EXPECT_DOUBLE_EQ(hs.InkomenGegevens.getLoonClient(), 48000.0 + 3840.0 + 10400.0 + 832.0);
    EXPECT_DOUBLE_EQ(hs.getHypotheekBox1(true), 230000.0);
    // Interest-only part less the policy's capital and the annuity part.
    EXPECT_DOUBLE_EQ(hs.getAflossingsvrijDeel(true), 230000.0 - 40000.0 - 80000.0);
    EXPECT_DOUBLE_EQ(hs.getRenteHuidigeHypotheekClient(), 150000.0 * 0.035 + 80000.0 * 0.04);
    const int changes = hs.getChangeCount();
    hs.getAflossingsvrijDeel(true);
    hs.InkomenGegevens.getBrutoJaarinkomenClient();
    EXPECT_EQ(hs.getChangeCount(), changes);
}

TEST(HuishoudenOpslag, ModelXmlReadsBackEqual)
{
    HuidigeSituatieDataT hs;
    bouwHuishouden(hs);
    const QByteArray xml = ModelXml::toDocument(hs, QStringLiteral("HuidigeSituatie"));
    // Unassigned fields of a built tree read back as null, so the comparison
    // is between the tree read back and a second reading of its own XML.
    HuidigeSituatieDataT terug;
    ModelXml::readDocument(terug, xml);
    HuidigeSituatieDataT nogmaals;
    ModelXml::readDocument(nogmaals, ModelXml::toDocument(terug, QStringLiteral("HuidigeSituatie")));
    DataDiffListT verschillen;
    EXPECT_FALSE(nogmaals.differs(terug, &verschillen));
    EXPECT_EQ(echteVerschillen(verschillen), 0);
    EXPECT_EQ(ModelXml::toDocument(terug, QStringLiteral("HuidigeSituatie")), xml);
    EXPECT_EQ(terug.AlgemeneGegevens.getKinderenGegevens().getCount(), 2);
    EXPECT_EQ(terug.InkomenGegevens.getAnalyseInkomen().Verplichtingen.getCount(), 2);
    EXPECT_DOUBLE_EQ(terug.getAflossingsvrijDeel(true), hs.getAflossingsvrijDeel(true));
}

namespace {

// A dossier database of its own per test: a SQLite file, or a PostgreSQL
// schema with a unique name so parallel test processes never meet.
class HuishoudenDatabase : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TQueryCache::setDefaultReportFolder(path("reports"));
        registerProductModelClasses();
        RegisterHuishoudenClasses();
        fProfile = profiel(QStringLiteral("HuishoudenTest"));
    }

    void TearDown() override
    {
        DatabaseFixtureT::TearDown();
        TQueryCache::setDefaultReportFolder(QStringLiteral("."));
    }

    // Every class of the fragments that the program knows, so the tree's
    // product records are stored as well.
    static QString mapping()
    {
        const MappingT fragments = readHypdbFragments();
        QString text = QStringLiteral(
            "[DATABASE]\r\nSQLGrammar=JET\r\nDatabase=HuishoudenTest\r\nBaseClass=HuidigeSituatieDataT\r\n"
            "BrowseClass=AnalyseUitgavenDataT\r\nDossierClass=AnalyseUitgavenDataT\r\nPKTable=PKTable\r\nPKField=PK\r\n"
            "Version=750\r\nVersionTable=Version\r\nVersionField=versie\r\nVersionStringField=versiestring\r\n"
            "[Table names]\r\n");
        QStringList klassen;
        const auto *tabellen = fragments.section(QStringLiteral("Table names"));
        for (auto it = tabellen->begin(); it != tabellen->end(); ++it)
            if (const DataClassT *k = ClassRegistryT::getInstance().getClassForName(it.key())) {
                klassen << k->name();
                text += k->name() + QLatin1Char('=') + it.value() + QStringLiteral("\r\n");
            }
        for (const QString &naam : klassen) {
            text += QLatin1Char('[') + naam + QStringLiteral("]\r\n");
            // A class without fields of its own has a table name only.
            const auto *sectie = fragments.section(naam);
            if (!sectie)
                continue;
            for (auto line = sectie->begin(); line != sectie->end(); ++line)
                text += line.key() + QLatin1Char('=') + line.value() + QStringLiteral("\r\n");
        }
        return text;
    }

    std::unique_ptr<BDEObjectStoreT> newStore()
    {
        auto configuration = BDEObjectStoreConfigurationIniFileReaderT::fromText(mapping()).readConfiguration();
        auto store = std::make_unique<BDEObjectStoreT>(std::move(configuration), fProfile);
        store->queryCache().setReportFolder(QString());
        return store;
    }

    DatabaseProfileT fProfile;
};

} // namespace

// The comparison is with the tree that was saved, not with a model-XML copy
// of it: model XML writes a float or date field that was never assigned as
// 0, where the database keeps it Null, and both count as "no value" to the
// model's own comparison.
TEST_P(HuishoudenDatabase, SavedHouseholdReadsBackEqual)
{
    HuidigeSituatieDataT saved;
    bouwHuishouden(saved);
    qint32 key = -1;
    {
        auto store = newStore();
        auto storage = store->newStorageForClass(HuidigeSituatieDataT::staticDataClass());
        auto &root = static_cast<HuidigeSituatieDataT &>(*storage->getObject());
        bouwHuishouden(root);
        store->save(*storage);
        key = storage->getStorageForObject(&root)->key();
    }
    ASSERT_GT(key, 0);

    auto store = newStore();
    auto storage = store->openStorageOfClass(QStringLiteral("HuidigeSituatieDataT"), BDEObjectStorageIdentifierT(key));
    const auto &read = static_cast<const HuidigeSituatieDataT &>(*storage->getObject());
    DataDiffListT verschillen;
    EXPECT_FALSE(saved.differs(read, &verschillen));
    EXPECT_EQ(echteVerschillen(verschillen), 0);
    verschillen.clear();
    EXPECT_FALSE(read.differs(saved, &verschillen));
    EXPECT_EQ(echteVerschillen(verschillen), 0);

    const AnalyseAlgemeenDataT &alg = read.AlgemeneGegevens.getAnalyseAlgemeen();
    EXPECT_EQ(alg.ClientGegevens.Voornaam.getValue(), QStringLiteral("Pieter"));
    EXPECT_EQ(alg.PartnerGegevens.Geslacht.getValue(), 1);
    EXPECT_DOUBLE_EQ(alg.ClientGegevens.GeboorteDatum.getValue(), 29000.0);
    EXPECT_TRUE(alg.PartnerGegevens.GeboorteDatum.isNull());
    EXPECT_EQ(alg.KlantProfiel.getKlantProfiel().KlantProfielMemo.getKlantProfielMemo().KHBConstructie.getValue(),
              QStringLiteral("Aflossen vóór pensioen."));
    EXPECT_TRUE(alg.KlantProfielNew.getKlantProfielNew().KFDMotivatie.getValue());
    EXPECT_EQ(read.AlgemeneGegevens.getKinderenGegevens().getCount(), 2);
    EXPECT_EQ(read.InkomenGegevens.getAnalyseInkomen().Verplichtingen.getCount(), 2);
    EXPECT_TRUE(read.heeftPartner());
    EXPECT_DOUBLE_EQ(read.InkomenGegevens.getLoonClient(), saved.InkomenGegevens.getLoonClient());
    EXPECT_DOUBLE_EQ(read.getHypotheekBox1(true), 230000.0);
    EXPECT_DOUBLE_EQ(read.getAflossingsvrijDeel(true), 110000.0);

    // What was read is what model XML of the read tree says, and that text
    // is stable: a second reading writes it again byte for byte.
    const QByteArray xml = ModelXml::toDocument(read, QStringLiteral("HuidigeSituatie"));
    HuidigeSituatieDataT nogmaals;
    ModelXml::readDocument(nogmaals, xml);
    EXPECT_EQ(ModelXml::toDocument(nogmaals, QStringLiteral("HuidigeSituatie")), xml);
}

// A value changed after the first save reaches the database as an update.
TEST_P(HuishoudenDatabase, ChangedHouseholdSavesAgain)
{
    qint32 key = -1;
    {
        auto store = newStore();
        auto storage = store->newStorageForClass(HuidigeSituatieDataT::staticDataClass());
        auto &root = static_cast<HuidigeSituatieDataT &>(*storage->getObject());
        bouwHuishouden(root);
        store->save(*storage);
        key = storage->getStorageForObject(&root)->key();
        root.AlgemeneGegevens.getAnalyseAlgemeen().KinderenGegevens.addNew().Roepnaam.setValue("Noor");
        root.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop.Deel2.BedragBox1->setValue(70000.0);
        store->save(*storage);
    }
    auto store = newStore();
    auto storage = store->openStorageOfClass(QStringLiteral("HuidigeSituatieDataT"), BDEObjectStorageIdentifierT(key));
    const auto &read = static_cast<const HuidigeSituatieDataT &>(*storage->getObject());
    EXPECT_EQ(read.AlgemeneGegevens.getKinderenGegevens().getCount(), 3);
    EXPECT_DOUBLE_EQ(read.getHypotheekBox1(true), 220000.0);
}

// A divorced client is stored as "Gescheiden" (the table's last value, so
// older dossiers keep theirs) with the divorce and its date, and read back
// so: neither becomes single nor "Onveranderd" on the way.
TEST_P(HuishoudenDatabase, ADivorcedClientReadsBackDivorcedWithTheDate)
{
    const double scheiding = 44927.0; // 1 January 2023
    qint32 key = -1;
    {
        auto store = newStore();
        auto storage = store->newStorageForClass(HuidigeSituatieDataT::staticDataClass());
        auto &root = static_cast<HuidigeSituatieDataT &>(*storage->getObject());
        bouwHuishouden(root);
        AnalyseAlgemeenDataT &alg = root.AlgemeneGegevens.getAnalyseAlgemeen();
        alg.BurgerlijkeStaat.setValue(8);
        alg.PartnerAanwezig.setValue(false);
        alg.ClientGegevens.HOHuwelijkOntbondenscheiding.setValue(true);
        alg.ClientGegevens.HOHuwelijkOntbondenDatum.setValue(scheiding);
        store->save(*storage);
        key = storage->getStorageForObject(&root)->key();
    }
    auto store = newStore();
    auto storage = store->openStorageOfClass(QStringLiteral("HuidigeSituatieDataT"), BDEObjectStorageIdentifierT(key));
    const auto &read = static_cast<const HuidigeSituatieDataT &>(*storage->getObject());
    const AnalyseAlgemeenDataT &alg = read.AlgemeneGegevens.getAnalyseAlgemeen();
    EXPECT_EQ(alg.BurgerlijkeStaat.getValue(), 8);
    EXPECT_EQ(alg.BurgerlijkeStaat.getDisplayName(), QStringLiteral("Gescheiden"));
    EXPECT_TRUE(alg.ClientGegevens.HOHuwelijkOntbondenscheiding.getValue());
    EXPECT_DOUBLE_EQ(alg.ClientGegevens.HOHuwelijkOntbondenDatum.getValue(), scheiding);
    EXPECT_FALSE(read.heeftPartner()) << "nobody lives with her";
}


namespace {

// The compiled-in hypdb mapping without the [Table names] lines of classes
// the program does not have yet (they are returned in aOnbekend); every other
// line is kept as it is.
QString hypdbZonderOnbekendeKlassen(QStringList &aOnbekend)
{
    const QString text = BDEObjectStoreConfigurationIniFileReaderT::resourceText(QStringLiteral("hypdb"));
    QString result;
    bool inTabellen = false;
    for (const QString &regel : text.split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
        const QString kaal = regel.trimmed();
        if (kaal.startsWith(QLatin1Char('[')) && kaal.endsWith(QLatin1Char(']')))
            inTabellen = kaal.mid(1, kaal.size() - 2).trimmed().compare(QLatin1String("Table names"), Qt::CaseInsensitive) == 0;
        else if (inTabellen && kaal.contains(QLatin1Char('=')) && !kaal.startsWith(QLatin1Char(';'))) {
            const QString klasse = kaal.section(QLatin1Char('='), 0, 0).trimmed();
            if (!ClassRegistryT::getInstance().getClassForName(klasse)) {
                aOnbekend << klasse;
                continue;
            }
        }
        result += regel + QStringLiteral("\r\n");
    }
    return result;
}

} // namespace

// The dossier database as the program creates it: the full compiled-in
// mapping (main text and every module's fragment) with every dossier class
// registered. A fragment naming a field path its class lacks makes table
// creation refuse the whole mapping.
TEST_P(HuishoudenDatabase, FullHypdbMappingCreatesFreshDatabase)
{
    registerDossierModelClasses();
    QStringList onbekend;
    const QString text = hypdbZonderOnbekendeKlassen(onbekend);
    // Classes of subsystems still to come; the rest of the mapping must hold.
    RecordProperty("ClassesLeftOut", onbekend.join(QLatin1Char(' ')).toStdString());
    std::unique_ptr<BDEObjectStoreT> store;
    try {
        auto configuration = BDEObjectStoreConfigurationIniFileReaderT::fromText(text).readConfiguration();
        store = std::make_unique<BDEObjectStoreT>(std::move(configuration), fProfile);
    } catch (const ETarvoError &e) {
        FAIL() << e.message().toStdString();
    }
    store->queryCache().setReportFolder(QString());
    EXPECT_FALSE(store->isEmptyDatabase());
    // The housing details' columns are among those created.
    const auto *beschrijving =
        store->configuration().getStorageDescriptionForDataClass(AnalyseOnderpandDataT::staticDataClass());
    ASSERT_NE(beschrijving, nullptr);
    EXPECT_EQ(beschrijving->fieldMapping().getValueForKey(QStringLiteral("Specificatiegegevens.HuidigeWoonSituatie")),
              QStringLiteral("HW"));
    EXPECT_NO_THROW(store->openQuery(QStringLiteral("SELECT HW, HuidigeWoonSituatieClient FROM HuidigAnalyseOnderpand")));
    for (const char *klasse : {"KlantProfielDataT", "KlantProfielMemoDataT", "KlantProfielNewDataT"})
        EXPECT_FALSE(onbekend.contains(QString::fromLatin1(klasse))) << klasse;
}

INSTANTIATE_TEST_SUITE_P(Engines, HuishoudenDatabase, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);
