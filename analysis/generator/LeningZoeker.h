#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class BlackboxControllerT;

namespace productdb {
class TControllerDB;
}

// The search for the cheapest loan product that a lender's maximum-mortgage
// test accepts.

// One candidate row of the loan-product query.
struct Tdata
{
    QString lennaam;      // display name, with the term for terms under a year
    int maatid = 0;       // lender id
    double Rente = 0.0;   // percent
    QString lenGUID;      // loan-product key
    int looptijd = 0;     // months of the fixed-rate period
};

// The loan-product query with its values as bound parameters.
struct LeningQueryT
{
    QString sql;
    QVariantList params;
};

// The rows of the loan products: NHG rates, or the rates of the
// loan-to-value band around aLtv; the fixed-rate period of aJaren years
// (shorter periods when that is under a year); the mortgage form of
// aVormIndex (0..6, another value filters nothing). Ordered by lender, form
// descending, rate ascending: the first of equal rates wins.
LeningQueryT BouwLeningQuery(bool aNHG, int aVormIndex, int aLtv, int aJaren);

// Runs the query on the product database.
std::vector<Tdata> LeesLeningRijen(productdb::TControllerDB &aDb, const LeningQueryT &aQuery, int aJaren);

// The lender lists of the product database: lenders not to be used, and
// lenders whose rates follow the market value.
struct MaatschappijLijstenT
{
    QSet<int> inactief;
    QSet<int> renteObvMarktwaarde;
};
MaatschappijLijstenT LeesMaatschappijLijsten(productdb::TControllerDB &aDb);

// The outcome of one lender's maximum-mortgage test.
struct MaximaleToetsT
{
    double maxLeenbedrag = 0.0;      // "Max.#leenbedrag"
    double ghfNormOnderpand = 0.0;   // "GHF norm#onderpand"
    double verplichteDekking = 0.0;  // "Verpl.ris.#dekking"
};

struct ArrangementVerwijzingT
{
    QString id;
    int maatschappijId = 0;
};

// Every arrangement of the product list under the id of its lending
// company, the first of each company kept; arrangements whose lending
// company is outdated are left out.
QHash<int, ArrangementVerwijzingT> GeefArrangementenPerMaatschappij(BlackboxControllerT &aController);

struct LeningZoekContextT
{
    MaatschappijLijstenT lijsten;
    // The first arrangement of each lending company.
    QHash<int, ArrangementVerwijzingT> arrangementPerMaatschappij;
    // The maximum-mortgage test of a lender's arrangement; none when the
    // lender does not apply.
    std::function<std::optional<MaximaleToetsT>(int aMaatschappijId, const QString &anArrangementId)> toets;
};

struct GekozenLeningT
{
    QString naam;
    QString arrangementId;
    QString lenGUID;
    double rente = 0.0;
    double dekkingsbedrag = 0.0;
};

// Walks the rows in order and keeps the cheapest one whose lender passes:
// lenders 0 and 900, inactive lenders, lenders without market-value rates or
// without an arrangement are skipped; 167 never passes; 135 passes whenever
// the test gives a result; others when both maximum amounts reach the needed
// amount. A lender that failed is not tested again.
std::optional<GekozenLeningT> KiesGoedkoopsteLening(const std::vector<Tdata> &aRijen,
                                                    const LeningZoekContextT &aContext, double aNodigBedrag);
