#include "shell/office/KlantProfielVragen.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/databases/DatabaseHulp.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/DatabaseSession.h"
#include "persistence/SQLResultSet.h"

#include <algorithm>

namespace kpvragen_opslag {

int geheel(const SQLResultSetT &aRij, const char *aKolom)
{
    const QVariant waarde = aRij.getValueForFieldName(QString::fromLatin1(aKolom));
    return waarde.isNull() || !waarde.isValid() ? 0 : waarde.toInt();
}

QString tekst(const SQLResultSetT &aRij, const char *aKolom)
{
    const QVariant waarde = aRij.getValueForFieldName(QString::fromLatin1(aKolom));
    return waarde.isNull() || !waarde.isValid() ? QString() : waarde.toString();
}

// A flag is set when it holds 1 (a boolean true reads as 1 too).
bool vlag(const SQLResultSetT &aRij, const char *aKolom) { return geheel(aRij, aKolom) == 1; }

KlProfVraagT leesVraag(const SQLResultSetT &aRij)
{
    KlProfVraagT v;
    v.id = geheel(aRij, "ID");
    v.groep = geheel(aRij, "ProfGroepID");
    v.vraag = tekst(aRij, "V1");
    v.omschrijving = tekst(aRij, "V2");
    v.memo1 = tekst(aRij, "M1");
    v.memo2 = tekst(aRij, "M2");
    v.pfa = vlag(aRij, "PFA");
    v.volgorde = geheel(aRij, "Volgorde");
    v.actief = vlag(aRij, "Actief");
    v.basis = vlag(aRij, "Basis");
    v.score = geheel(aRij, "Score");
    v.verplicht = vlag(aRij, "Verplicht");
    return v;
}

KlProfAntwoordT leesAntwoord(const SQLResultSetT &aRij)
{
    KlProfAntwoordT a;
    a.id = geheel(aRij, "ID");
    a.vraagId = geheel(aRij, "ProfVraagID");
    a.antwoord = tekst(aRij, "V1");
    a.volgorde = geheel(aRij, "Volgorde");
    a.type = geheel(aRij, "VraagType");
    return a;
}

void meldFout(const QString &aTekst) { TDebug::Log(aTekst, QStringLiteral("KlantProfielVragenT")); }

} // namespace kpvragen_opslag

using namespace kpvragen_opslag;

KlantProfielVragenT::KlantProfielVragenT(KlProfVerbindingBronT aBron) : fBron(std::move(aBron)) {}

KlProfVerbindingBronT KlantProfielVragenT::programmaVerbinding()
{
    return []() -> std::shared_ptr<TControllerDB> {
        try {
            // The program's dossier database holds the shared connection.
            bool open = false;
            {
                std::lock_guard<std::recursive_mutex> slot(database_hulp::InstantieT<HypotheekDatabaseT>::slot());
                open = database_hulp::InstantieT<HypotheekDatabaseT>::houder() != nullptr;
            }
            if (open)
                return TControllerDB::HypDatabaseShare();
            // One of its own, closed when the operation lets go of it.
            return std::make_shared<TControllerDB>(HypotheekDatabaseT::kDatabaseNaam);
        } catch (const ETarvoError &fout) {
            meldFout(fout.message());
            return nullptr;
        }
    };
}

std::shared_ptr<TControllerDB> KlantProfielVragenT::verbinding() const
{
    fFout.clear();
    std::shared_ptr<TControllerDB> db = fBron ? fBron() : nullptr;
    if (db && db->isConnected())
        return db;
    fFout = QStringLiteral("Geen verbinding met de dossierdatabase.");
    return nullptr;
}

bool KlantProfielVragenT::voerUit(TControllerDB &aDb, const QString &aSql, const QVariantList &aWaarden) const
{
    try {
        aDb.executeCommand(aSql, aWaarden);
        return true;
    } catch (const ETarvoError &fout) {
        fFout = fout.message();
        meldFout(fFout);
        return false;
    }
}

std::unique_ptr<SQLResultSetT> KlantProfielVragenT::lees(TControllerDB &aDb, const QString &aSql,
                                                         const QVariantList &aWaarden) const
{
    try {
        return aDb.selectSQL(aSql, aWaarden);
    } catch (const ETarvoError &fout) {
        fFout = fout.message();
        meldFout(fFout);
        return nullptr;
    }
}

std::vector<QString> KlantProfielVragenT::groepen() const
{
    const auto db = verbinding();
    return db ? groepen(*db) : std::vector<QString>();
}

std::vector<QString> KlantProfielVragenT::groepen(TControllerDB &aDb) const
{
    std::vector<QString> result;
    TControllerDB *db = &aDb;
    // The key keeps groups of one "Volgorde" in a fixed order.
    if (auto rijen = lees(*db, QStringLiteral("SELECT * FROM KlProfGroep ORDER BY Volgorde, ID")))
        for (; !rijen->isEof(); rijen->next())
            result.push_back(tekst(*rijen, "ProfielOms"));
    return result;
}

std::optional<std::vector<KlProfVraagRijT>> KlantProfielVragenT::vragen() const
{
    const auto db = verbinding();
    if (!db)
        return std::nullopt;
    const std::vector<QString> namen = groepen(*db);
    auto rijen = lees(*db, QStringLiteral("SELECT * FROM klprofvraag ORDER BY Volgorde, ID"));
    if (!rijen)
        return std::nullopt;
    std::vector<KlProfVraagRijT> result;
    for (; !rijen->isEof(); rijen->next()) {
        KlProfVraagRijT rij{leesVraag(*rijen), QString()};
        if (rij.vraag.groep >= 0 && rij.vraag.groep < int(namen.size()))
            rij.groep = namen[size_t(rij.vraag.groep)];
        result.push_back(std::move(rij));
    }
    const int zonder = int(namen.size());
    const auto plaats = [zonder](const KlProfVraagRijT &r) {
        return r.vraag.groep >= 0 && r.vraag.groep < zonder ? r.vraag.groep : zonder;
    };
    std::stable_sort(result.begin(), result.end(),
                     [&](const KlProfVraagRijT &a, const KlProfVraagRijT &b) { return plaats(a) < plaats(b); });
    return result;
}

std::optional<KlProfVraagT> KlantProfielVragenT::vraag(int anId) const
{
    const auto db = verbinding();
    if (!db)
        return std::nullopt;
    auto rijen = lees(*db, QStringLiteral("SELECT * FROM klprofvraag WHERE ID = ?"), {anId});
    if (!rijen || rijen->isEof())
        return std::nullopt;
    return leesVraag(*rijen);
}

bool KlantProfielVragenT::bewaar(const KlProfVraagT &v) const
{
    const auto db = verbinding();
    if (!db)
        return false;
    QVariantList waarden{v.groep,        v.vraag,       v.omschrijving, v.memo1,       v.memo2,
                         int(v.pfa),     v.volgorde,    int(v.actief),  int(v.basis), v.score,
                         int(v.verplicht)};
    if (v.id == -1)
        return voerUit(*db,
                       QStringLiteral("INSERT INTO klprofvraag (ProfGroepID, V1, V2, M1, M2, PFA, Volgorde, Actief, "
                                      "Basis, Score, Verplicht) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       waarden);
    waarden << v.id;
    return voerUit(*db,
                   QStringLiteral("UPDATE klprofvraag SET ProfGroepID = ?, V1 = ?, V2 = ?, M1 = ?, M2 = ?, PFA = ?, "
                                  "Volgorde = ?, Actief = ?, Basis = ?, Score = ?, Verplicht = ? WHERE ID = ?"),
                   waarden);
}

bool KlantProfielVragenT::verwijderVraag(int anId) const
{
    const auto db = verbinding();
    if (!db)
        return false;
    // The answers and their question go together or not at all: a question
    // left without its answers, or answers without their question, would be
    // a half-removed question in every later questionnaire.
    DatabaseSessionT &sessie = db->session();
    try {
        sessie.beginTransaction();
        db->executeCommand(QStringLiteral("DELETE FROM klprofantw WHERE ProfVraagID = ?"), {anId});
        db->executeCommand(QStringLiteral("DELETE FROM klprofvraag WHERE ID = ?"), {anId});
        sessie.commit();
        return true;
    } catch (const ETarvoError &fout) {
        if (sessie.inTransaction())
            sessie.rollback();
        fFout = fout.message();
        meldFout(fFout);
        return false;
    }
}

std::vector<KlProfAntwoordT> KlantProfielVragenT::antwoorden(int aVraagId) const
{
    std::vector<KlProfAntwoordT> result;
    const auto db = verbinding();
    if (!db)
        return result;
    if (auto rijen = lees(*db, QStringLiteral("SELECT * FROM klprofantw WHERE ProfVraagID = ? ORDER BY Volgorde, ID"),
                          {aVraagId}))
        for (; !rijen->isEof(); rijen->next())
            result.push_back(leesAntwoord(*rijen));
    return result;
}

std::optional<KlProfAntwoordT> KlantProfielVragenT::antwoord(int anId) const
{
    const auto db = verbinding();
    if (!db)
        return std::nullopt;
    auto rijen = lees(*db, QStringLiteral("SELECT * FROM klprofantw WHERE ID = ?"), {anId});
    if (!rijen || rijen->isEof())
        return std::nullopt;
    return leesAntwoord(*rijen);
}

bool KlantProfielVragenT::bewaar(const KlProfAntwoordT &a) const
{
    const auto db = verbinding();
    if (!db)
        return false;
    if (a.id == -1)
        return voerUit(*db,
                       QStringLiteral("INSERT INTO klprofantw (ProfVraagID, V1, Volgorde, VraagType) VALUES (?, ?, ?, ?)"),
                       {a.vraagId, a.antwoord, a.volgorde, a.type});
    return voerUit(*db, QStringLiteral("UPDATE klprofantw SET V1 = ?, Volgorde = ?, VraagType = ? WHERE ID = ?"),
                   {a.antwoord, a.volgorde, a.type, a.id});
}

bool KlantProfielVragenT::verwijderAntwoord(int anId) const
{
    const auto db = verbinding();
    if (!db)
        return false;
    return voerUit(*db, QStringLiteral("DELETE FROM klprofantw WHERE ID = ?"), {anId});
}
