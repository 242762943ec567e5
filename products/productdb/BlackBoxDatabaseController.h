#pragma once

#include "products/productdb/ProductDbError.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

class ProductDb;

// The rows of one SELECT on the product database, read forward only and
// positioned on the first row. Use it on the thread that opened it.
class RecordsetT
{
public:
    explicit RecordsetT(QSqlQuery aQuery);

    bool Eof() const { return fEof; }
    void Next();

    bool hasField(const QString &aName) const;
    // The field of the current row; throws ProductDbError with "Fieldnaam X
    // niet gevonden in de query." for a name the query lacks.
    QVariant value(const QString &aName) const;

    // Typed reads of the current row; NULL gives 0, "" or false.
    int intValue(const QString &aName) const;
    double doubleValue(const QString &aName) const;
    QString textValue(const QString &aName) const;
    bool boolValue(const QString &aName) const;

private:
    int indexOf(const QString &aName) const;

    QSqlQuery fQuery;
    bool fEof = true;
};

// The product reader lives in its own namespace: the dossier-database
// connection class carries the same name.
namespace productdb {

// The product-database reader (unit BlackBoxDatabaseController; not the
// dossier-database connection class of the same name). Read-only: it runs
// SELECT statements only, with bound parameters ("?" placeholders) for every
// value that comes from outside.
class TControllerDB
{
public:
    // Kind of value GetFieldValue delivers.
    enum class VeldSoort { Integer, Float, Datum, Tekst, Boolean, Variant };

    // Opens (or shares) the connection of this thread to the product
    // database. The name "HYPDATABASE" (any case) is refused: the dossier
    // database has its own connection. Throws ProductDbError.
    explicit TControllerDB(const QString &aNaam, bool aShared = true);
    TControllerDB(const QString &aNaam, bool aShared, ProductDb &aDb);

    bool Connected() const;
    const QString &naam() const { return fNaam; }
    bool shared() const { return fShared; }

    // Runs a SELECT and gives its rows; throws ProductDbError "Deze sql-query
    // kan niet worden uitgevoerd: ..." when it fails or is no SELECT.
    std::unique_ptr<RecordsetT> OpenQuery(const QString &aSQL, const QVariantList &aParams = {});
    void OpenQuery(const QString &aSQL, std::unique_ptr<RecordsetT> &aRecordset,
                   const QVariantList &aParams = {});

    // Reads a field of the current row as the asked kind into aWaarde. With
    // aLeeg already set nothing is read (false). A NULL gives the kind's empty
    // value (0, "" or false); with aLeegAlsNul it also sets aLeeg. A name the
    // query lacks throws "Fieldnaam X niet gevonden in de query.".
    bool GetFieldValue(VeldSoort aSoort, RecordsetT &aRecordset, const QString &aVeld, QVariant &aWaarde,
                       bool &aLeeg, bool aLeegAlsNul);

    void CloseQuery(std::unique_ptr<RecordsetT> &aRecordset);

    // The failure text of a statement, as the reader reports it.
    static QString queryFailureText(const QString &aSQL, const QString &aSystemMessage);
    // The refusal of the dossier database's name.
    static QString hypDatabaseRefusal();

private:
    ProductDb &fDb;
    QString fNaam;
    bool fShared;
};

} // namespace productdb

