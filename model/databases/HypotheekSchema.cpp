#include "model/databases/HypotheekSchema.h"

#include "core/platform/Log.h"
#include "persistence/DatabaseSession.h"

namespace {

std::vector<const HypotheekSchemaKolomT *> ontbrekend(DatabaseSessionT &aSession)
{
    std::vector<const HypotheekSchemaKolomT *> result;
    for (const HypotheekSchemaKolomT &kolom : HypotheekSchemaT::toegevoegdeKolommen())
        if (!aSession.columnExists(QString::fromLatin1(kolom.tabel), QString::fromLatin1(kolom.kolom)))
            result.push_back(&kolom);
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

int HypotheekSchemaT::bijwerken(DatabaseSessionT &aSession, const SQLAdaptingInfoT &aDialect)
{
    const auto nodig = ontbrekend(aSession);
    if (nodig.empty())
        return 0;
    aSession.beginTransaction();
    try {
        for (const HypotheekSchemaKolomT *kolom : nodig)
            aSession.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                 .arg(QString::fromLatin1(kolom->tabel), QString::fromLatin1(kolom->kolom),
                                      aDialect.columnType(kolom->soort)));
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
        if (ontbrekend(aSession).empty())
            return 0;
        TDebug::Log(QStringLiteral("Dossierdatabase niet bij te werken: ") + error.message(),
                    QStringLiteral("HypotheekSchemaT.bijwerken"));
        throw;
    }
    for (const HypotheekSchemaKolomT *kolom : nodig)
        TDebug::Log(QStringLiteral("Dossierdatabase bijgewerkt: kolom %1 toegevoegd aan tabel %2")
                        .arg(QString::fromLatin1(kolom->kolom), QString::fromLatin1(kolom->tabel)),
                    QStringLiteral("HypotheekSchemaT.bijwerken"));
    return static_cast<int>(nodig.size());
}
