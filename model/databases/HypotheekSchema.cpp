#include "model/databases/HypotheekSchema.h"

#include "model/databases/KlantProfielVragenVulling.h"

#include "core/platform/Log.h"
#include "persistence/DatabaseSession.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/SQLCommands.h"
#include "persistence/SQLResultSet.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

// The object store's key counter (the mapping's PKTable and PKField).
const QString kSleutelTabel = QStringLiteral("PKTable");
const QString kSleutelVeld = QStringLiteral("PK");

QString tekst(const char *aNaam) { return QString::fromLatin1(aNaam); }

// A column to add: one of the listed ones or a mapped one of a table that
// grew with the mapping.
struct OntbrekendeKolomT
{
    QString tabel;
    QString kolom;
    SQLColumnCategoryT soort;
    bool sleutel = false;
};

struct OntbrekendT
{
    std::vector<const char *> tabellen;
    std::vector<const HypotheekSchemaTabelT *> rijTabellen;
    std::vector<OntbrekendeKolomT> kolommen;

    bool leeg() const { return tabellen.empty() && rijTabellen.empty() && kolommen.empty(); }
    int aantal() const { return static_cast<int>(tabellen.size() + rijTabellen.size() + kolommen.size()); }
};

// The columns of every table of the database (names in lower case), read
// in one query when the check starts: one round trip instead of one per
// table, which a server database feels on every opening. A table that is
// not there has no columns.
class BestaandeKolommenT
{
public:
    explicit BestaandeKolommenT(DatabaseSessionT &aSession)
    {
        const QString sql = aSession.engine() == DatabaseEngineT::PostgreSQL
            // The catalogue itself: information_schema.columns checks rights
            // row by row and takes tens of milliseconds.
            ? QStringLiteral("SELECT lower(c.relname), lower(a.attname) FROM pg_catalog.pg_attribute AS a "
                             "JOIN pg_catalog.pg_class AS c ON c.oid = a.attrelid "
                             "JOIN pg_catalog.pg_namespace AS n ON n.oid = c.relnamespace "
                             "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p') "
                             "AND a.attnum > 0 AND NOT a.attisdropped")
            : QStringLiteral("SELECT lower(m.name), lower(p.name) FROM sqlite_master AS m, "
                             "pragma_table_info(m.name) AS p WHERE m.type = 'table'");
        if (const SQLRowSetPtr rijen = aSession.select(sql))
            for (const QVariantList &rij : rijen->rows)
                fKolommen[rij.value(0).toString()] << rij.value(1).toString();
    }

    bool heeftTabel(const QString &aTabel) const { return fKolommen.count(aTabel.toLower()) > 0; }

    // True when the column is there or already counted as missing; otherwise
    // counts it as missing.
    bool bekendOfNieuw(const QString &aTabel, const QString &aKolom)
    {
        QStringList &kolommen = fKolommen[aTabel.toLower()];
        if (kolommen.contains(aKolom.toLower()))
            return true;
        kolommen << aKolom.toLower();
        return false;
    }

private:
    std::map<QString, QStringList> fKolommen;
};

OntbrekendT ontbrekend(DatabaseSessionT &aSession, const BDEObjectStoreConfigurationT &aMapping)
{
    OntbrekendT result;
    BestaandeKolommenT bestaand(aSession);
    for (const char *tabel : HypotheekSchemaT::toegevoegdeTabellen())
        if (!bestaand.heeftTabel(tekst(tabel)))
            result.tabellen.push_back(tabel);
    for (const HypotheekSchemaTabelT &tabel : HypotheekSchemaT::rijTabellen())
        if (!bestaand.heeftTabel(tekst(tabel.tabel)))
            result.rijTabellen.push_back(&tabel);
    for (const HypotheekSchemaKolomT &kolom : HypotheekSchemaT::toegevoegdeKolommen())
        if (!bestaand.bekendOfNieuw(tekst(kolom.tabel), tekst(kolom.kolom)))
            result.kolommen.push_back({tekst(kolom.tabel), tekst(kolom.kolom), kolom.soort, kolom.sleutel});
    for (int i = 0; i < aMapping.storageDescriptionCount(); ++i) {
        const BDEDataClassStorageDescriptionT &klasse = aMapping.getDataClassStorageDescriptions(i);
        if (!HypotheekSchemaT::aangevuldeTabellen().contains(klasse.tableName(), Qt::CaseInsensitive))
            continue;
        const std::unique_ptr<DataObjectT> voorbeeld = klasse.dataClass().create();
        const StringDictionaryT &velden = klasse.fieldMapping();
        for (int v = 0; v < velden.getCount(); ++v) {
            const QString naam = velden.getValues(v);
            if (!naam.isEmpty() && !bestaand.bekendOfNieuw(klasse.tableName(), naam))
                result.kolommen.push_back(
                    {klasse.tableName(), naam, columnCategoryOfPath(*voorbeeld, velden.getKeys(v))});
        }
    }
    return result;
}

bool isToegevoegd(const OntbrekendT &anOntbrekend, const char *aTabel, const char *aKolom)
{
    return std::any_of(anOntbrekend.kolommen.begin(), anOntbrekend.kolommen.end(), [&](const OntbrekendeKolomT &k) {
        return k.tabel.compare(tekst(aTabel), Qt::CaseInsensitive) == 0 &&
               k.kolom.compare(tekst(aKolom), Qt::CaseInsensitive) == 0;
    });
}

void maakTabel(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect, const QString &aTabel)
{
    const SQLCommandBuilderT builder(aDialect);
    auto create = builder.newCreateTable(aTabel);
    for (const char *kolom : {"ObjectID", "ObjectRef", "FieldRef"})
        create->addColumn(tekst(kolom), SQLColumnCategoryT::Integer);
    aSession.execute(create->getText());
    const std::pair<const char *, const char *> indexen[] = {
        {"OIDIndx", "ObjectID"}, {"ORfIndx", "ObjectRef"}, {"FRfIndx", "FieldRef"}};
    for (const auto &[index, kolom] : indexen)
        aSession.execute(
            builder.newCreateIndex(aDialect.indexName(tekst(index), aTabel), aTabel, tekst(kolom))->getText());
}

// A table of plain rows: SQLite numbers an "INTEGER PRIMARY KEY" itself,
// PostgreSQL needs an identity column.
void maakRijTabel(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect, const HypotheekSchemaTabelT &aTabel)
{
    QStringList kolommen{aSession.engine() == DatabaseEngineT::PostgreSQL
                             ? QStringLiteral("ID INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                             : QStringLiteral("ID INTEGER PRIMARY KEY")};
    for (const auto &[kolom, soort] : aTabel.kolommen)
        kolommen << tekst(kolom) + QLatin1Char(' ') + aDialect.columnType(soort);
    aSession.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(tekst(aTabel.tabel), kolommen.join(QStringLiteral(", "))));
    if (aTabel.vulling)
        aTabel.vulling(aSession);
}

// aAantal keys of the store's counter, reserved as the store reserves them:
// a conditional update, so a workstation reserving at the same moment gets
// other keys. Gives the first.
qint64 reserveerSleutels(DatabaseSessionT &aSession, int aAantal)
{
    for (int poging = 0; poging < 21; ++poging) {
        const SQLRowSetPtr rijen =
            aSession.select(QStringLiteral("SELECT %1 FROM %2").arg(kSleutelVeld, kSleutelTabel));
        if (!rijen || rijen->rows.size() != 1)
            throw ETarvoDBError(QStringLiteral("Error in PK table"));
        const QVariant waarde = rijen->rows.front().value(0);
        const qint64 huidig = waarde.isNull() ? 0 : waarde.toLongLong();
        if (aSession.execute(QStringLiteral("UPDATE %1 SET %2=? WHERE %2=?").arg(kSleutelTabel, kSleutelVeld),
                             {huidig + aAantal, huidig}) == 1)
            return huidig + 1;
    }
    throw ETarvoDBError(QStringLiteral("Unable to generate a new PK"));
}

void geefSleutels(DatabaseSessionT &aSession, const OntbrekendeKolomT &aKolom)
{
    const QString &tabel = aKolom.tabel;
    const QString &kolom = aKolom.kolom;
    const SQLRowSetPtr rijen =
        aSession.select(QStringLiteral("SELECT ObjectID FROM %1 WHERE %2 IS NULL ORDER BY ObjectID").arg(tabel, kolom));
    if (!rijen || rijen->rows.empty())
        return;
    qint64 sleutel = reserveerSleutels(aSession, static_cast<int>(rijen->rows.size()));
    for (const QVariantList &rij : rijen->rows)
        aSession.execute(QStringLiteral("UPDATE %1 SET %2=? WHERE ObjectID=?").arg(tabel, kolom),
                         {sleutel++, rij.value(0)});
}

void voerUit(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect, const OntbrekendT &aNodig)
{
    for (const char *tabel : aNodig.tabellen)
        maakTabel(aSession, aDialect, tekst(tabel));
    for (const HypotheekSchemaTabelT *tabel : aNodig.rijTabellen)
        maakRijTabel(aSession, aDialect, *tabel);
    for (const OntbrekendeKolomT &kolom : aNodig.kolommen)
        aSession.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                             .arg(kolom.tabel, kolom.kolom, aDialect.columnType(kolom.soort)));
    for (const HypotheekSchemaOvernameT &overname : HypotheekSchemaT::overnames())
        if (isToegevoegd(aNodig, overname.tabel, overname.naar) &&
            aSession.columnExists(tekst(overname.tabel), tekst(overname.van)))
            aSession.execute(QStringLiteral("UPDATE %1 SET %2=%3").arg(tekst(overname.tabel), tekst(overname.naar),
                                                                       tekst(overname.van)));
    for (const OntbrekendeKolomT &kolom : aNodig.kolommen)
        if (kolom.sleutel)
            geefSleutels(aSession, kolom);
}

} // namespace

const std::vector<const char *> &HypotheekSchemaT::toegevoegdeTabellen()
{
    static const std::vector<const char *> tabellen = {
        // The extra header texts of outgoing HDN messages and of the MX channel.
        "HDN",
        "HDNMX",
    };
    return tabellen;
}

const std::vector<HypotheekSchemaKolomT> &HypotheekSchemaT::toegevoegdeKolommen()
{
    using C = SQLColumnCategoryT;
    static const std::vector<HypotheekSchemaKolomT> kolommen = {
        {"Hypotheek", "LockToken", SQLColumnCategoryT::Text},
        // The adviser's own name of the dossier survives the next save.
        {"Hypotheek", "DossierNaamGetypt", C::Integer},
        // The person dossier's client profiles and the questionnaire's switch.
        {"Dossier", "KlantprofielID", SQLColumnCategoryT::Integer},
        {"Dossier", "KlantprofielNewID", SQLColumnCategoryT::Integer},
        {"KLProfKlant", "KlantProfielOn", SQLColumnCategoryT::Integer},
        // The questionnaire's sections the calculation summary reports on.
        {"KLProfKlant", "Doelstellingen", SQLColumnCategoryT::Integer},
        {"KLProfKlant", "Inkomensvoorzieningen", SQLColumnCategoryT::Integer},
        {"KLProfKlant", "Risicobereidheid", SQLColumnCategoryT::Integer},
        // The starter exemption of the transfer tax per buyer of a purchase.
        {"ScenariosBestaandeBouwGegevens", "StartersvrijstellingCl", C::Integer},
        {"ScenariosBestaandeBouwGegevens", "StartersvrijstellingPnr", C::Integer},
        {"ScenariosBestaandeBouwGegevens", "StartersvrijstellingND", C::Integer},
        // The energy label of the current home.
        {"HuidigAnalyseOnderpand", "EnergieLabel", C::Integer},
        // The renovation the HDN application's deposit was proposed from.
        {"HuidigOnderpandNieuw", "VerbouwDepotVoorstel", C::Double},
        {"HuidigAnalyseOnderpand", "VerbouwDepotVoorstel", C::Double},
        // A person's bankruptcy.
        {"HuidigAnalyseAlgemeen", "FaillissementCl", C::Integer},
        {"HuidigAnalyseAlgemeen", "FaillissementRechtsvormCl", C::Integer},
        {"HuidigAnalyseAlgemeen", "FaillissementLopendCl", C::Integer},
        {"HuidigAnalyseAlgemeen", "FaillissementUitspraakDatumCl", C::Date},
        {"HuidigAnalyseAlgemeen", "FaillissementPnr", C::Integer},
        {"HuidigAnalyseAlgemeen", "FaillissementRechtsvormPnr", C::Integer},
        {"HuidigAnalyseAlgemeen", "FaillissementLopendPnr", C::Integer},
        {"HuidigAnalyseAlgemeen", "FaillissementUitspraakDatumPnr", C::Date},
        // The occupation of a person's own business, from the HDN list.
        {"HuidigAnalyseZelfstandigInkomen", "BeroepCl", C::Text},
        {"HuidigAnalyseZelfstandigInkomen", "BeroepPa", C::Text},
        // The order numbers of the valuation requests taken.
        {"Taxatieaanvraag", "FitrexOrdernummer", C::Text},
        {"Taxatieaanvraag", "vijfpunt20Ordernummer", C::Text},

        // ---- the HDN block of a dossier: its headers, its history with every
        // field of an event, and the documents of a document request.
        {"StatusHDN", "HDN", C::Integer, true},
        {"StatusHDN", "HDNMX", C::Integer, true},
        {"HDN", "Tekstregel1", C::Text},
        {"HDN", "Tekstregel2", C::Text},
        {"HDN", "Tekstregel3", C::Text},
        {"HDN", "Tekstregel4", C::Text},
        {"HDN", "Tekstregel5", C::Text},
        {"HDN", "HDNNrOntvangerKPG", C::Text},
        {"HDN", "OntvangernaamKPG", C::Text},
        {"HDN", "HDNNrOntvangerRKPG", C::Text},
        {"HDN", "OntvangernaamRKPG", C::Text},
        {"HDN", "AlgVoorwaarden", C::Integer},
        {"HDNMX", "HeaderTekstregel1", C::Text},
        {"HDNMX", "HeaderTekstregel2", C::Text},
        {"HDNMX", "HeaderTekstregel3", C::Text},
        {"HDNMX", "HeaderTekstregel4", C::Text},
        {"HDNMX", "HeaderTekstregel5", C::Text},
        {"HDNMX", "VrijeTekstregel1", C::Text},
        {"HDNMX", "VrijeTekstregel2", C::Text},
        {"HDNMX", "VrijeTekstregel3", C::Text},
        {"HDNMX", "VrijeTekstregel4", C::Text},
        {"HDNMX", "VrijeTekstregel5", C::Text},
        {"HDNMX", "VrijeTekstregel6", C::Text},
        {"HDNMX", "VrijeTekstregel7", C::Text},
        {"HDNMX", "VrijeTekstregel8", C::Text},
        {"HDNMX", "VrijeTekstregel9", C::Text},
        {"HDNMX", "VrijeTekstregel10", C::Text},
        {"HDNMX", "VerzenddatumHDNMX", C::Date},
        {"HDNStatusHistory", "Persoon", C::Text},
        {"HDNStatusHistory", "BerichtSoort", C::Text},
        {"HDNStatusHistory", "Document", C::Text},
        {"HDNStatusHistory", "Status", C::Integer},
        {"HDNStatusHistory", "SpecifiekeStatus", C::Integer},
        {"HDNStatusHistory", "OfferteData", C::Text},
        {"HDNStatusHistory", "Verzendernaam", C::Text},
        {"HDNStatusHistory", "Acceptatiedatum", C::Text},
        {"HDNStatusHistory", "Geldigheidsdatum", C::Text},
        {"HDNStatusHistory", "Financier", C::Text},
        {"HDNStatusHistory", "PlaatsNaam", C::Text},
        {"HDNStatusHistory", "KvKNummer", C::Integer},
        {"HDNStatusHistory", "Kenmerk", C::Text},
        {"HDNStatusHistory", "ResponsOpBerichtSoort", C::Text},
        {"HDNStatusHistory", "DocumentOmschr", C::Text},
        {"HDNStatusHistory", "Hypotheekgever", C::Text},
        {"HDNStatusHistory", "RedenAanlevering", C::Text},
        {"HDNStatusHistory", "BerichtHash", C::Text},
        {"HDNDAstatus", "DocumentVolgNr", C::Integer},
        {"HDNDAstatus", "StatusStamp", C::Date},
        {"HDNDAstatus", "Status", C::Integer},
        {"HDNDAstatus", "StatusToelichting", C::Text},
        {"HDNDAstatus", "DocumentenOntvangen", C::Integer},
        {"HDNDAstatus", "DocumentPad", C::Text},
    };
    return kolommen;
}

const std::vector<HypotheekSchemaOvernameT> &HypotheekSchemaT::overnames()
{
    static const std::vector<HypotheekSchemaOvernameT> overnames = {
        // The status of an HDN event, kept in HDNStatus while the history
        // held only the moment and the status.
        {"HDNStatusHistory", "HDNStatus", "Status"},
    };
    return overnames;
}

const std::vector<HypotheekSchemaTabelT> &HypotheekSchemaT::rijTabellen()
{
    using C = SQLColumnCategoryT;
    static const std::vector<HypotheekSchemaTabelT> tabellen = {
        // The office's own client-profile questions: the groups (with the
        // questionnaire's themes as demonstration groups), the questions with
        // a few demonstration questions, and their answers. The flags are
        // integers 0 and 1 on both engines.
        {"KlProfGroep", {{"ProfielOms", C::Text}, {"Volgorde", C::Integer}}, &KlantProfielVragenVulling::groepen},
        {"klprofvraag",
         {{"ProfGroepID", C::Integer},
          {"V1", C::Text},
          {"V2", C::Text},
          {"M1", C::Text},
          {"M2", C::Text},
          {"PFA", C::Integer},
          {"Volgorde", C::Integer},
          {"Actief", C::Integer},
          {"Basis", C::Integer},
          {"Score", C::Integer},
          {"Verplicht", C::Integer}},
         &KlantProfielVragenVulling::vragen},
        {"klprofantw",
         {{"ProfVraagID", C::Integer}, {"V1", C::Text}, {"Volgorde", C::Integer}, {"VraagType", C::Integer}},
         &KlantProfielVragenVulling::antwoorden},
    };
    return tabellen;
}

const QStringList &HypotheekSchemaT::aangevuldeTabellen()
{
    static const QStringList tabellen = {QStringLiteral("KLProfKlant"), QStringLiteral("KlantProfiel"),
                                         QStringLiteral("KlantProfielMemo"), QStringLiteral("Profiel")};
    return tabellen;
}

int HypotheekSchemaT::bijwerken(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect,
                                const BDEObjectStoreConfigurationT &aMapping)
{
    const OntbrekendT nodig = ontbrekend(aSession, aMapping);
    if (nodig.leeg())
        return 0;
    aSession.beginTransaction();
    try {
        voerUit(aSession, aDialect, nodig);
        aSession.commit();
    } catch (const ETarvoError &error) {
        if (aSession.inTransaction()) {
            try {
                aSession.rollback();
            } catch (const ETarvoError &) {
                // The first failure is the one reported.
            }
        }
        // Two workstations opening an older database at the same moment: the
        // second finds the tables and columns the first has just added.
        if (ontbrekend(aSession, aMapping).leeg())
            return 0;
        TDebug::Log(QStringLiteral("Dossierdatabase niet bij te werken: ") + error.message(),
                    QStringLiteral("HypotheekSchemaT.bijwerken"));
        throw;
    }
    for (const char *tabel : nodig.tabellen)
        TDebug::Log(QStringLiteral("Dossierdatabase bijgewerkt: tabel %1 toegevoegd").arg(tekst(tabel)),
                    QStringLiteral("HypotheekSchemaT.bijwerken"));
    for (const HypotheekSchemaTabelT *tabel : nodig.rijTabellen)
        TDebug::Log(QStringLiteral("Dossierdatabase bijgewerkt: tabel %1 toegevoegd").arg(tekst(tabel->tabel)),
                    QStringLiteral("HypotheekSchemaT.bijwerken"));
    for (const OntbrekendeKolomT &kolom : nodig.kolommen)
        TDebug::Log(QStringLiteral("Dossierdatabase bijgewerkt: kolom %1 toegevoegd aan tabel %2")
                        .arg(kolom.kolom, kolom.tabel),
                    QStringLiteral("HypotheekSchemaT.bijwerken"));
    return nodig.aantal();
}
