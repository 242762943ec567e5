#pragma once

#include <QString>
#include <QStringList>

// Puts the product database in place. The program ships it as a readable SQL
// text (resource ":/productdb/productdb.sql"); on first use the shell asks for
// the file in the data folder and it is built there.
class ProductDbInstallerT
{
public:
    // The path of the product database in the data folder, building it from
    // the shipped SQL text when it is not there yet or was built from other
    // product data (an earlier program version). A file built from the
    // shipped text is kept as it is (its version is checked when it is
    // opened). Throws ProductDbError when the folder or the file cannot be
    // made.
    static QString install(const QString &aDataFolder);

    // The fingerprint a database built from aSqlText carries.
    static QString fingerprint(const QString &aSqlText);

    // The fingerprint the database at aPath was built from; empty when it
    // carries none or cannot be read.
    static QString builtFrom(const QString &aPath);

    // The shipped SQL text, with its readable documents packed and the
    // housing-cost ratio tables of the year added (ProductDbBronT).
    static QString shippedSql();

    // Builds a database file at aPath from an SQL text. The file is written
    // under a temporary name and renamed when complete, so a failure never
    // leaves a half-built product database; it ends up read-only. Throws
    // ProductDbError naming the statement that failed.
    static void build(const QString &aPath, const QString &aSqlText);

    // The statements of an SQL text: split at ";" outside quotes, with
    // "--" comments removed and blank statements left out.
    static QStringList splitStatements(const QString &aSqlText);
};
