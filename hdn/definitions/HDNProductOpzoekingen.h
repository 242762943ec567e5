#pragma once

// The small product-database lookups of the HDN resolvers: a lender's code
// and HDN name, the HDN type code and id of a lender's loan product of a
// loan form, the HDN code of a tailor-made-solution motivation, and the
// lender arrangements of the calculation's loan parts.
//
// Every lookup reads the database afresh and answers the empty text when no
// row matches or the database cannot be read; the values are bound, never
// put into the query text.

#include <QString>

class HypotheekBerekeningItemDataT;
class ProductDb;

// "maatspcode" and "HDNMaatschappijNaam" of the lender with that id.
QString LookupMaatschappijCode(ProductDb &aDb, int aMaatschappijId);
QString LookupHDNMaatschappijNaam(ProductDb &aDb, int aMaatschappijId);
// "HDNCodeDeelMijType" and "GUID" of the lender's first loan product of the
// loan form.
QString GetCodeDeelMijType(ProductDb &aDb, int aMaatschappijId, int aHypotheekvorm);
QString GetLeningGUID(ProductDb &aDb, int aMaatschappijId, int aHypotheekvorm);
// The HDN code of a motivation; aCode keeps the caller's value when the
// motivation has no row.
void LookupMaatwerkOplCode(ProductDb &aDb, int aMotivatie, QString &aCode);

// Whether the loan part at the index of the calculation's construction, or
// any of its loan parts, has that lender arrangement.
bool LeningdeelHeeftArrangement(HypotheekBerekeningItemDataT &aBerekening, int anIndex, const QString &anArrangement);
bool ConstructieHeeftArrangement(HypotheekBerekeningItemDataT &aBerekening, const QString &anArrangement);
