#include "model/databases/HypotheekSchema.h"

#include "core/platform/Log.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/DatabaseSession.h"

#include <map>
#include <memory>

namespace {

struct OntbrekendeKolomT
{
    QString tabel;
    QString kolom;
    SQLColumnCategoryT soort;
};

// The columns of the database, read once per table (names in lower case).
class BestaandeKolommenT
{
public:
    explicit BestaandeKolommenT(DatabaseSessionT &aSession) : fSession(aSession) {}

    // True when the column is there or already counted as missing; otherwise
    // counts it as missing.
    bool bekendOfNieuw(const QString &aTabel, const QString &aKolom)
    {
        auto gevonden = fKolommen.find(aTabel.toLower());
        if (gevonden == fKolommen.end())
            gevonden = fKolommen.emplace(aTabel.toLower(), fSession.columnNames(aTabel)).first;
        if (gevonden->second.contains(aKolom.toLower()))
            return true;
        gevonden->second << aKolom.toLower();
        return false;
    }

private:
    DatabaseSessionT &fSession;
    std::map<QString, QStringList> fKolommen;
};

std::vector<OntbrekendeKolomT> ontbrekend(DatabaseSessionT &aSession, const BDEObjectStoreConfigurationT &aMapping)
{
    BestaandeKolommenT bestaand(aSession);
    std::vector<OntbrekendeKolomT> result;
    for (const HypotheekSchemaKolomT &kolom : HypotheekSchemaT::toegevoegdeKolommen()) {
        const QString tabel = QString::fromLatin1(kolom.tabel);
        const QString naam = QString::fromLatin1(kolom.kolom);
        if (!bestaand.bekendOfNieuw(tabel, naam))
            result.push_back({tabel, naam, kolom.soort});
    }
    for (int i = 0; i < aMapping.storageDescriptionCount(); ++i) {
        const BDEDataClassStorageDescriptionT &klasse = aMapping.getDataClassStorageDescriptions(i);
        if (!HypotheekSchemaT::aangevuldeTabellen().contains(klasse.tableName(), Qt::CaseInsensitive))
            continue;
        const std::unique_ptr<DataObjectT> voorbeeld = klasse.dataClass().create();
        const StringDictionaryT &velden = klasse.fieldMapping();
        for (int v = 0; v < velden.getCount(); ++v) {
            const QString naam = velden.getValues(v);
            if (!naam.isEmpty() && !bestaand.bekendOfNieuw(klasse.tableName(), naam))
                result.push_back({klasse.tableName(), naam, columnCategoryOfPath(*voorbeeld, velden.getKeys(v))});
        }
    }
    return result;
}

} // namespace

const std::vector<HypotheekSchemaKolomT> &HypotheekSchemaT::toegevoegdeKolommen()
{
    static const std::vector<HypotheekSchemaKolomT> kolommen = {
        {"Hypotheek", "LockToken", SQLColumnCategoryT::Text},
        // The person dossier's client profiles and the questionnaire's switch.
        {"Dossier", "KlantprofielID", SQLColumnCategoryT::Integer},
        {"Dossier", "KlantprofielNewID", SQLColumnCategoryT::Integer},
        {"KLProfKlant", "KlantProfielOn", SQLColumnCategoryT::Integer},
        // The questionnaire's sections the calculation summary reports on.
        {"KLProfKlant", "Doelstellingen", SQLColumnCategoryT::Integer},
        {"KLProfKlant", "Inkomensvoorzieningen", SQLColumnCategoryT::Integer},
        {"KLProfKlant", "Risicobereidheid", SQLColumnCategoryT::Integer},
    };
    return kolommen;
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
    const auto nodig = ontbrekend(aSession, aMapping);
    if (nodig.empty())
        return 0;
    aSession.beginTransaction();
    try {
        for (const OntbrekendeKolomT &kolom : nodig)
            aSession.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                 .arg(kolom.tabel, kolom.kolom, aDialect.columnType(kolom.soort)));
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
        // second finds the columns the first has just added.
        if (ontbrekend(aSession, aMapping).empty())
            return 0;
        TDebug::Log(QStringLiteral("Dossierdatabase niet bij te werken: ") + error.message(),
                    QStringLiteral("HypotheekSchemaT.bijwerken"));
        throw;
    }
    for (const OntbrekendeKolomT &kolom : nodig)
        TDebug::Log(QStringLiteral("Dossierdatabase bijgewerkt: kolom %1 toegevoegd aan tabel %2")
                        .arg(kolom.kolom, kolom.tabel),
                    QStringLiteral("HypotheekSchemaT.bijwerken"));
    return static_cast<int>(nodig.size());
}
