#pragma once

// What the calculation summary reads of one stored calculation: one
// single-row query per topic, straight on the analysis tables of the dossier
// database (no dossier model is loaded and no lock is taken). The queries are
// written once for SQLite and PostgreSQL against the tables and columns of
// the dossier mapping; the calculation's key is always a bound value.

#include "core/base/Exceptions.h"
#include "core/base/Types.h"

#include <QString>
#include <QVariantMap>

#include <optional>

struct KlantProfielStandT;

class TControllerDB;

enum class SamenvattingOnderwerpT {
    Uitgaven,        // net disposable income
    Personen,        // client and partner
    Inkomen,
    Klantprofiel,
    Profielvragen,   // the questionnaire's themes and answers
    Vermogen,
    Woning,          // the current home
    Voorzieningen,   // the existing provisions counted
    Scenario,        // the calculation's kind, amounts and passing date
    Nieuwbouw,
    BestaandeBouw,
    TweedeHypotheek,
    Verhogen,
    Oversluiten,
};

// A column the record does not hold.
class ESamenvatting : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// The first row of a topic's query. A Null reads as empty text, 0 or false;
// booleans are true for any value other than 0 (the object store writes -1).
class SamenvattingRecordT
{
public:
    // Keys are column names in any case.
    explicit SamenvattingRecordT(const QVariantMap &aValues);
    // The values of a query that found no row: every column empty.
    static SamenvattingRecordT Leeg();

    QString tekst(const char *aColumn) const;
    double getal(const char *aColumn) const;
    bool waar(const char *aColumn) const;
    TDateTime datum(const char *aColumn) const;

private:
    SamenvattingRecordT() = default;
    QVariant waarde(const char *aColumn) const;
    QVariantMap fValues; // lower-case names
    bool fLeeg = false;
};

// Where the summary reads its topics.
class SamenvattingBronT
{
public:
    virtual ~SamenvattingBronT() = default;
    // The topic's first row; none when the query finds no row. A failing
    // query raises.
    virtual std::optional<SamenvattingRecordT> lees(SamenvattingOnderwerpT anOnderwerp) = 0;
};

// The calculation's client profile by the one rule (KlantProfielStand) over
// the rows of the choice and the questionnaire; none entered where neither
// row is found.
KlantProfielStandT LeesKlantProfielStand(SamenvattingBronT &aBron);

// The query of a topic, with one "?" for the calculation's key.
QString SamenvattingQuery(SamenvattingOnderwerpT anOnderwerp);

// Reads the topics of one calculation through a connection of the dossier
// database (not owned).
class SqlSamenvattingBronT : public SamenvattingBronT
{
public:
    SqlSamenvattingBronT(TControllerDB &aVerbinding, QString aHypotheekId);
    std::optional<SamenvattingRecordT> lees(SamenvattingOnderwerpT anOnderwerp) override;

private:
    TControllerDB &fVerbinding;
    QString fHypotheekId;
};
