#pragma once

#include <QString>

// The readable parts of the shipped product data, made into the SQL the
// product database is built from:
//
// - Rule and table documents are written in the SQL text as VOZU('<plain
//   "<VOZU_MZW>" document>'), an SQL string literal inside VOZU( ); the
//   builder packs each one as the database keeps them (zlib, then Base64).
// - The housing-cost ratio tables come from a table text of their own (see
//   resources/productdb/financieringslast-2026.txt for the layout): one row
//   of the named table per lender, income row and rate band.
//
// A text that cannot be read raises ProductDbError naming the line or the
// place, so a broken shipped file never builds a half-filled database.
class ProductDbBronT
{
public:
    // The shipped SQL text with every VOZU('...') packed and the statements
    // of the housing-cost ratio tables added at the end.
    static QString bouwSql(const QString &aSql, const QString &aWoonquoteTabellen);

    // Every VOZU('...') of an SQL text replaced by the packed literal.
    static QString pakDocumenten(const QString &aSql);

    // The INSERT statements of a housing-cost ratio table text.
    static QString woonquoteSql(const QString &aTabellen);

    // A plain document packed as a column value: zlib, then Base64.
    static QString pak(const QString &aDocument);
};
