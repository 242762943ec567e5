#pragma once

// SQLAdaptingInfo.h uses QDateTime without including it.
#include <QDateTime>

#include "persistence/SQLAdaptingInfo.h"
#include "shell/browse/BrowseFilter.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

// The rows of the calculation list and the statements that read them a page
// at a time. Every value the adviser typed (search and filter text) is a
// bound parameter; LIKE wildcards in it are escaped so that "%" and "_"
// match themselves.

// The fields of one list row (the browse record of a calculation) and the
// table columns they come from.
enum BrowseFieldT : int {
    bfOmschrijving, bfAchternaamClient, bfGeboorteDatumClient, bfAanmaakDatum, bfWijzigingsDatum, bfLockedBy,
    bfHDNStatus, bfTPStatusTP, bfHKStatusTP, bfTPStatusHK, bfHKStatusHK, bfTPAcceptantTP, bfHKAcceptantTP,
    bfTPAcceptantHK, bfHKAcceptantHK, bfHKTPStatusDatumTP, bfHKTPStatusDatumHK, bfHKTPTPNR, bfTPGroep,
    bfMaatschappij, bfSoortAanvraag, bfHypotheekId, bfLaatsteTPMelding, bfLaatsteHKMelding,
    bfLaatsteAanvraagDatum, bfHeeftSchadeKoopsom, bfHeeftUitvaartKoopsom, bfTPKantoorId, bfTPGebruikerId,
    bfArchiveerDatum, bfHKId, bfHDNactie, bfMidOfficeStatus, bfLastUserLog,
    kBrowseFieldCount
};

struct BrowseFieldDefT
{
    const char *field;
    const char *column;
};
const BrowseFieldDefT &BrowseFieldDef(int aField);
// The field of a browse key (case-insensitive); -1 when the list has none.
int BrowseFieldOfKey(const QString &aKey);

struct BrowseRowT
{
    int objectId = 0;
    QVector<QVariant> values = QVector<QVariant>(kBrowseFieldCount);

    QVariant value(int aField) const { return values.value(aField); }
    QString text(int aField) const { return values.value(aField).toString(); }
    bool isNull(int aField) const
    {
        const QVariant v = values.value(aField);
        return v.isNull() || !v.isValid();
    }
};

// One statement and the values bound to its "?" placeholders in order.
struct BrowseStatementT
{
    QString text;
    QVariantList values;
};

class BrowseQueryBuilderT
{
public:
    // The table of the calculations and the column of each browse field
    // (by default the columns of the dossier database).
    explicit BrowseQueryBuilderT(DatabaseEngineT anEngine, QString aTable = QStringLiteral("Hypotheek"));

    // Replaces the column of a field (an installation whose mapping differs).
    void setColumn(int aField, const QString &aColumn);

    BrowseStatementT selectPage(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset,
                                int aLimit) const;
    BrowseStatementT count(const BrowseFilterT &aFilter) const;
    // The largest value of one field among the filtered rows (NULL when none).
    BrowseStatementT maxOf(int aField, const BrowseFilterT &aFilter) const;
    // A few fields of every filtered row, in the order given, nothing else.
    BrowseStatementT selectFields(const QList<int> &someFields, const BrowseFilterT &aFilter) const;
    // The position of a row (by object id) in the ordered, filtered list is
    // not asked of the database; the model finds it in its pages.

    // The condition alone ("" when none), for display and tests.
    QString whereText(const BrowseFilterT &aFilter, QVariantList &aValues) const;
    QString orderText(const BrowseOrderT &anOrder) const;

    // "a\%b" for "a%b": the typed text made literal for LIKE ... ESCAPE '\'.
    static QString escapeLike(const QString &aText);

private:
    QString column(const QString &aBrowseField) const;
    QString quoted(const QString &aColumn) const;

    DatabaseEngineT fEngine;
    std::unique_ptr<SQLAdaptingInfoT> fDialect;
    QString fTable;
    QVector<QString> fColumns;
};

// Reads the rows of one statement into browse rows.
class QSqlQuery;
BrowseRowT ReadBrowseRow(const QSqlQuery &aQuery);
