#include "shell/browse/BrowseQuery.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// clang-format off
constexpr BrowseFieldDefT kFields[kBrowseFieldCount] = {
    {"Omschrijving", "BrowseOnlyOmschrijving"},
    {"AchternaamClient", "BrowseOnlyAchternaam"},
    {"GeboorteDatumClient", "BrowseOnlyGeboortedatum"},
    {"AanmaakDatum", "Aanmaakd"},
    {"WijzigingsDatum", "Wijzigd"},
    {"LockedBy", "LockedBy"},
    {"HDNStatus", "HDNStatus"},
    {"TPStatusTP", "TPStatusTP"},
    {"HKStatusTP", "HKStatusTP"},
    {"TPStatusHK", "TPStatusHK"},
    {"HKStatusHK", "HKStatusHK"},
    {"TPAcceptantTP", "TPAcceptantTP"},
    {"HKAcceptantTP", "HKAcceptantTP"},
    {"TPAcceptantHK", "TPAcceptantHK"},
    {"HKAcceptantHK", "HKAcceptantHK"},
    {"HKTPStatusDatumTP", "HKTPStatusDatumTP"},
    {"HKTPStatusDatumHK", "HKTPStatusDatumHK"},
    {"HKTPTPNR", "HKTPTPNR"},
    {"TPGroep", "BrowseOnlyTpGroep"},
    {"Maatschappij", "BrowseOnlyMij"},
    {"SoortAanvraag", "BrowseOnlySoortAanvraag"},
    {"HypotheekId", "HypotheekId"},
    {"LaatsteTPMelding", "BrowseOnlyLaatsteTPMelding"},
    {"LaatsteHKMelding", "BrowseOnlyLaatsteHKMelding"},
    {"LaatsteAanvraagDatum", "BrowseOnlyLaatsteAanvraagDatum"},
    {"HeeftSchadeKoopsom", "heeftSchadeKoopsom"},
    {"HeeftUitvaartKoopsom", "heeftUitvaartKoopsom"},
    {"TPKantoorId", "TPKantoorId"},
    {"TPGebruikerId", "TPGebruikerId"},
    {"ArchiveerDatum", "ArchiveerDatum"},
    {"HKId", "HKId"},
    {"HDNactie", "HDNactie"},
    {"MidOfficeStatus", "MidOfficeStatus"},
    {"LastUserLog", "LastUserLog"},
};
// clang-format on

const QString kObjectId = QStringLiteral("ObjectID");

} // namespace

const BrowseFieldDefT &BrowseFieldDef(int aField) { return kFields[qBound(0, aField, kBrowseFieldCount - 1)]; }

int BrowseFieldOfKey(const QString &aKey)
{
    for (int i = 0; i < kBrowseFieldCount; ++i)
        if (aKey.compare(QLatin1String(kFields[i].field), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

BrowseQueryBuilderT::BrowseQueryBuilderT(DatabaseEngineT anEngine, QString aTable)
    : fEngine(anEngine), fDialect(newAdaptingInfoForEngine(anEngine)), fTable(std::move(aTable))
{
    fColumns.resize(kBrowseFieldCount);
    for (int i = 0; i < kBrowseFieldCount; ++i)
        fColumns[i] = QString::fromLatin1(kFields[i].column);
}

void BrowseQueryBuilderT::setColumn(int aField, const QString &aColumn)
{
    if (aField >= 0 && aField < kBrowseFieldCount)
        fColumns[aField] = aColumn;
}

QString BrowseQueryBuilderT::column(const QString &aBrowseField) const
{
    const int field = BrowseFieldOfKey(aBrowseField);
    return field < 0 ? QString() : fColumns.at(field);
}

QString BrowseQueryBuilderT::quoted(const QString &aColumn) const { return fDialect->fieldNameText(aColumn, {}); }

QString BrowseQueryBuilderT::escapeLike(const QString &aText)
{
    QString escaped;
    escaped.reserve(aText.size() + 4);
    for (const QChar c : aText) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QString BrowseQueryBuilderT::whereText(const BrowseFilterT &aFilter, QVariantList &aValues) const
{
    QStringList parts;
    for (const BrowseConstraintT &c : aFilter.constraints()) {
        const QString name = column(c.field);
        if (name.isEmpty())
            continue; // a field the list does not carry restricts nothing
        const QString col = quoted(name);
        switch (c.kind) {
        case BrowseConstraintT::Exact:
            parts << QStringLiteral("(%1 = ?)").arg(col);
            aValues << c.text;
            break;
        case BrowseConstraintT::Like: {
            // Advisers expect case not to matter, as it never did; SQLite's
            // LIKE already ignores case, PostgreSQL needs ILIKE.
            const QString op = fEngine == DatabaseEngineT::PostgreSQL ? QStringLiteral("ILIKE") : QStringLiteral("LIKE");
            parts << QStringLiteral("(%1 %2 ? ESCAPE '\\')").arg(col, op);
            BrowseConstraintT escaped = c;
            escaped.text = escapeLike(c.text);
            aValues << escaped.pattern();
            break;
        }
        case BrowseConstraintT::Enumeration: {
            QStringList alternatives;
            QStringList marks;
            for (int v = 0; v < ValueSetT::kSize; ++v) {
                if (!c.values.contains(v))
                    continue;
                if (v == 0) {
                    alternatives << QStringLiteral("%1 IS NULL").arg(col);
                } else {
                    marks << QStringLiteral("?");
                    aValues << v;
                }
            }
            if (!marks.isEmpty())
                alternatives << QStringLiteral("%1 IN (%2)").arg(col, marks.join(QStringLiteral(", ")));
            parts << (alternatives.isEmpty() ? QStringLiteral("(1 = 0)")
                                             : QStringLiteral("(") + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
            break;
        }
        case BrowseConstraintT::DateRange:
            parts << QStringLiteral("(%1 >= ? AND %1 < ?)").arg(col);
            aValues << c.after << c.before;
            break;
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

QString BrowseQueryBuilderT::orderText(const BrowseOrderT &anOrder) const
{
    QStringList parts;
    for (const BrowseOrderFieldT &f : anOrder.fields()) {
        const QString name = column(f.field);
        if (name.isEmpty())
            continue;
        parts << quoted(name) + (f.descending ? QStringLiteral(" DESC") : QString());
    }
    // The row key last, so that equal values keep one order from page to page.
    parts << quoted(kObjectId) + (anOrder.keyDescending() ? QStringLiteral(" DESC") : QString());
    return parts.join(QStringLiteral(", "));
}

BrowseStatementT BrowseQueryBuilderT::selectPage(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder,
                                                 int anOffset, int aLimit) const
{
    BrowseStatementT statement;
    QStringList columns{quoted(kObjectId)};
    // A field the database keeps no column for (the non-life list has no HDN
    // status) reads as NULL.
    for (int i = 0; i < kBrowseFieldCount; ++i)
        columns << (fColumns.at(i).isEmpty() ? QStringLiteral("NULL") : quoted(fColumns.at(i)));
    statement.text = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                     fDialect->tableNameText(fTable);
    const QString where = whereText(aFilter, statement.values);
    if (!where.isEmpty())
        statement.text += QStringLiteral(" WHERE ") + where;
    statement.text += QStringLiteral(" ORDER BY ") + orderText(anOrder) + QStringLiteral(" LIMIT ? OFFSET ?");
    statement.values << aLimit << anOffset;
    return statement;
}

BrowseStatementT BrowseQueryBuilderT::count(const BrowseFilterT &aFilter) const
{
    BrowseStatementT statement;
    statement.text = QStringLiteral("SELECT COUNT(*) FROM ") + fDialect->tableNameText(fTable);
    const QString where = whereText(aFilter, statement.values);
    if (!where.isEmpty())
        statement.text += QStringLiteral(" WHERE ") + where;
    return statement;
}

BrowseStatementT BrowseQueryBuilderT::maxOf(int aField, const BrowseFilterT &aFilter) const
{
    BrowseStatementT statement;
    const QString name = fColumns.value(aField);
    // A field the database keeps no column for has no newest value.
    statement.text = QStringLiteral("SELECT MAX(%1) FROM ").arg(name.isEmpty() ? QStringLiteral("NULL") : quoted(name)) +
                     fDialect->tableNameText(fTable);
    const QString where = whereText(aFilter, statement.values);
    if (!where.isEmpty())
        statement.text += QStringLiteral(" WHERE ") + where;
    return statement;
}

BrowseStatementT BrowseQueryBuilderT::selectFields(const QList<int> &someFields, const BrowseFilterT &aFilter) const
{
    BrowseStatementT statement;
    QStringList columns;
    for (int field : someFields) {
        const QString name = fColumns.value(field);
        columns << (name.isEmpty() ? QStringLiteral("NULL") : quoted(name));
    }
    statement.text = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                     fDialect->tableNameText(fTable);
    const QString where = whereText(aFilter, statement.values);
    if (!where.isEmpty())
        statement.text += QStringLiteral(" WHERE ") + where;
    return statement;
}

BrowseRowT ReadBrowseRow(const QSqlQuery &aQuery)
{
    BrowseRowT row;
    row.objectId = aQuery.value(0).toInt();
    for (int i = 0; i < kBrowseFieldCount; ++i)
        row.values[i] = aQuery.value(i + 1);
    return row;
}
