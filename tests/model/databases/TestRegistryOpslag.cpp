// Over the whole class registry, so that every class any module adds is
// covered: each class the dossier or non-life mapping stores has a column
// for every field path (and no line for a path that does not exist, but for
// the few columns a table keeps from an earlier form of its class), and a
// generated instance of it is written and read back equal on SQLite and
// PostgreSQL.

#include "model/databases/HypotheekDatabase.h"
#include "model/databases/SchadeDatabase.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "tests/model/databases/TestHypotheekSupport.h"

using namespace hypotheek_test;

namespace {

void registreerAlles()
{
    HypotheekDatabaseT::registerClasses();
    SchadeDatabaseT::registerClasses();
}

QString browseKlasse(IniT &aMapping)
{
    if (IniT::SectieT *db = aMapping.sectie(QStringLiteral("DATABASE")))
        for (const auto &regel : db->regels)
            if (regel.first.compare(QStringLiteral("BrowseClass"), Qt::CaseInsensitive) == 0)
                return regel.second;
    return {};
}

// The classes of a mapping's table list that the registry knows, without
// the browse class (read through the browse mapping, never written).
std::vector<const DataClassT *> opgeslagenKlassen(IniT &aMapping)
{
    std::vector<const DataClassT *> klassen;
    const QString browse = browseKlasse(aMapping);
    if (IniT::SectieT *tabellen = aMapping.sectie(QStringLiteral("Table names")))
        for (const auto &regel : tabellen->regels)
            if (const DataClassT *k = ClassRegistryT::getInstance().getClassForName(regel.first))
                if (k->name().compare(browse, Qt::CaseInsensitive) != 0)
                    klassen.push_back(k);
    return klassen;
}

// The lines of the dossier mapping that name a column without a field: the
// client-profile questionnaire's table keeps the columns of its earlier form.
const QStringList kKolommenZonderVeld = {
    "KlantProfielNewDataT.DoelstellingVraag2", "KlantProfielNewDataT.Hypotheken2Vraag5",
    "KlantProfielNewDataT.Hypotheken2Vraag6",  "KlantProfielNewDataT.Hypotheken2Vraag7",
    "KlantProfielNewDataT.VermogenVraag2",     "KlantProfielNewDataT.NabestaandenVraag2",
    "KlantProfielNewDataT.Score"};

// The non-life root's table keeps six columns of the dossier root that a
// calculation has no field for; its copied client profile keeps the same
// columns as the dossier database's.
const QStringList kSchadeKolommenZonderVeld = QStringList{
    "SchadeDataT.heeftUitvaartKoopsom", "SchadeDataT.KnipPaginaGepasseerd", "SchadeDataT.HDNactie",
    "SchadeDataT.MidOfficeStatus",      "SchadeDataT.LastUserLog",          "SchadeDataT.ContactMeNowEvents"}
    + kKolommenZonderVeld;

class RegistryMappingTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(RegistryMappingTest, EveryStoredClassHasEveryFieldPathMapped)
{
    registreerAlles();
    const QString naam = QString::fromLatin1(GetParam());
    IniT mapping = leesMapping(naam);
    const auto klassen = opgeslagenKlassen(mapping);
    ASSERT_FALSE(klassen.empty());
    QStringList ontbrekend;
    QStringList onbekend;
    QStringList zonderTabel;
    for (const DataClassT *klasse : klassen) {
        // Every class a stored tree can hold needs a table of its own.
        ClassRegistryT bereikbaar;
        DataObjectTreeRegistratorT(bereikbaar).registerTree(*klasse);
        for (int i = 0; i < bereikbaar.classCount(); ++i) {
            const QString kind = bereikbaar.getClasses(i).name();
            bool heeftTabel = false;
            for (const auto &regel : mapping.sectie(QStringLiteral("Table names"))->regels)
                heeftTabel = heeftTabel || regel.first.compare(kind, Qt::CaseInsensitive) == 0;
            if (!heeftTabel && !zonderTabel.contains(kind))
                zonderTabel << kind;
        }
        const auto voorbeeld = klasse->create();
        IniT::SectieT *sectie = mapping.sectie(klasse->name());
        QStringList paden;
        veldPaden(voorbeeld->root(), paden);
        for (const QString &pad : paden) {
            bool gevonden = false;
            if (sectie)
                for (const auto &regel : sectie->regels)
                    gevonden = gevonden || regel.first.compare(pad, Qt::CaseInsensitive) == 0;
            if (!gevonden)
                ontbrekend << klasse->name() + QLatin1Char('.') + pad;
        }
        if (sectie)
            for (const auto &regel : sectie->regels)
                if (!voorbeeld->getFieldForPath(regel.first))
                    onbekend << klasse->name() + QLatin1Char('.') + regel.first;
    }
    EXPECT_TRUE(ontbrekend.isEmpty()) << "without a column: " << ontbrekend.join(QStringLiteral(", ")).toStdString();
    // Exactly the kept columns, no other line without a field.
    EXPECT_EQ(onbekend, naam == QLatin1String("hypdb") ? kKolommenZonderVeld : kSchadeKolommenZonderVeld)
        << "no such field: " << onbekend.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(zonderTabel.isEmpty()) << "stored without a table: " << zonderTabel.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Mappings, RegistryMappingTest, ::testing::Values("hypdb", "schadedb"));

class RegistryOpslagTest : public DatabaseFixtureT
{
};

TEST_P(RegistryOpslagTest, GeneratedInstanceOfEveryStoredClassRoundTrips)
{
    registreerAlles();
    for (const QString &naam : {QStringLiteral("hypdb"), QStringLiteral("schadedb")}) {
        IniT mapping = leesMapping(naam);
        const auto klassen = opgeslagenKlassen(mapping);
        auto configuration = BDEObjectStoreConfigurationIniFileReaderT::fromText(mappingTekst(naam)).readConfiguration();
        BDEObjectStoreT store(std::move(configuration), profiel(naam + QStringLiteral("Registry")));
        store.queryCache().setReportFolder(QString());
        for (const DataClassT *klasse : klassen) {
            SCOPED_TRACE(klasse->name().toStdString());
            qint32 sleutel = -1;
            std::unique_ptr<DataObjectT> origineel = klasse->create();
            try {
                auto storage = store.newStorageForClass(*klasse);
                VullerT().vul(*storage->getObject(), 1);
                origineel->assign(*storage->getObject());
                storage->save();
                sleutel = storage->getStorageForObject(storage->getObject())->key();
            } catch (const ETarvoError &error) {
                ADD_FAILURE() << "save: " << error.message().toStdString();
                continue;
            }
            store.queryCache().clear();
            try {
                auto gelezen = store.openStorageOfClass(klasse->name(), BDEObjectStorageIdentifierT(sleutel));
                EXPECT_FALSE(origineel->differs(*gelezen->getObject(), nullptr));
            } catch (const ETarvoError &error) {
                ADD_FAILURE() << "read: " << error.message().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RegistryOpslagTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
