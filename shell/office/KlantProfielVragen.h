#pragma once

// The office's own client-profile questions in the dossier database: the
// groups ("KlProfGroep"), the questions ("klprofvraag") and their answers
// ("klprofantw"), read and written with plain statements whose values are
// always bound, so a text is stored exactly as typed.
//
// A question names its group by the group's position (0-based) in the
// groups' "Volgorde" order, not by the group's key: stored rows rely on it,
// so reordering the groups moves questions to the group now at their place.
//
// Every operation asks its connection source for a connection and lets go
// of it when done; a source that gives none makes the operation do nothing
// (reads give nothing, writes give false).

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SQLResultSetT;
class TControllerDB;

struct KlProfVraagT
{
    int id = -1; // -1: a new question
    int groep = 0;
    QString vraag, omschrijving, memo1, memo2;
    bool pfa = false;
    int volgorde = 0;
    bool actief = false;
    bool basis = false;
    int score = 0;
    bool verplicht = false;
};

// A row of the question list: the question with its group's name (empty when
// no group stands at its position).
struct KlProfVraagRijT
{
    KlProfVraagT vraag;
    QString groep;
};

struct KlProfAntwoordT
{
    int id = -1;
    int vraagId = -1;
    QString antwoord;
    int volgorde = 0;
    int type = 0; // kAntwoordTypen
};

namespace KlantProfielVragenTeksten {
// The answer types by their number.
inline const QStringList kAntwoordTypen{QStringLiteral("Radiocheckbox"), QStringLiteral("Radiocheckbox + edit"),
                                        QStringLiteral("Memo 1"),        QStringLiteral("Memo 2"),
                                        QStringLiteral("Memo 3"),        QStringLiteral("Edit + label")};
} // namespace KlantProfielVragenTeksten

// Gives a connection to the dossier database, or none.
using KlProfVerbindingBronT = std::function<std::shared_ptr<TControllerDB>()>;

class KlantProfielVragenT
{
public:
    explicit KlantProfielVragenT(KlProfVerbindingBronT aBron);
    // The program's: the shared connection when the program's dossier
    // database is open, else one of its own on "HypDatabase" that is closed
    // when the operation lets go of it; none when it cannot be opened.
    static KlProfVerbindingBronT programmaVerbinding();

    // The group names in their "Volgorde" order.
    std::vector<QString> groepen() const;
    // Every question, by its group's position and then its own "Volgorde";
    // questions whose position has no group come last. None without a
    // connection.
    std::optional<std::vector<KlProfVraagRijT>> vragen() const;
    std::optional<KlProfVraagT> vraag(int anId) const;
    // Inserts a question with id -1, otherwise updates it.
    bool bewaar(const KlProfVraagT &aVraag) const;
    // The answers first, then the question.
    bool verwijderVraag(int anId) const;

    std::vector<KlProfAntwoordT> antwoorden(int aVraagId) const;
    std::optional<KlProfAntwoordT> antwoord(int anId) const;
    // Inserts an answer with id -1, otherwise updates it.
    bool bewaar(const KlProfAntwoordT &anAntwoord) const;
    bool verwijderAntwoord(int anId) const;

    // Why the last operation failed (empty after a success).
    const QString &fout() const { return fFout; }

private:
    std::shared_ptr<TControllerDB> verbinding() const;
    std::vector<QString> groepen(TControllerDB &aDb) const;
    bool voerUit(TControllerDB &aDb, const QString &aSql, const QVariantList &aWaarden) const;
    std::unique_ptr<SQLResultSetT> lees(TControllerDB &aDb, const QString &aSql, const QVariantList &aWaarden = {}) const;

    KlProfVerbindingBronT fBron;
    mutable QString fFout;
};
