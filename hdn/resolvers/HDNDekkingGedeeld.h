#pragma once

// What the cover resolvers share: the company text of a company name the
// adviser typed, the companies that hold the covers of some arrangements,
// the tax box of an investment account, and the amounts and dates of a
// tax-neutral continuation of an earlier policy. Each resolver keeps its own order of
// steps; the data and the steps they have in common live here.

#include "core/base/Dates.h"

#include <QString>

#include <optional>

struct HDNProductGegevensT;
class DataDateFieldT;
class BeleggingsrekeningDataT;
class GemengdeVerzekeringDataT;

inline const QString kHDNMaatschappijAnders = QStringLiteral("ZZ Anders");
inline const QString kHDNMaatschappijOnbekend = QStringLiteral("XX maatschappij onbekend");

// How a company name becomes a company text.
struct HDNMaatschappijStappenT
{
    // The financial cover's own exceptions: the name "ASR" is "AU ASR", and
    // a company with code OV is sent only when the lenders accept it.
    bool asrEnOV = false;
    // A company without a record in the lender lists may take its HDN
    // company text, and code AU the name "ASR".
    bool metLijsten = false;
};

// The company text ("code name") of a company name: "ZZ Anders" when no
// company of the product database has the name; the record's code and name
// (the HDN lists' names for LG, EL and SN) when it has a record in the
// lender lists; else its code and name (DL, LG, EL, SN by the lists' names)
// when the lenders accept that text, otherwise "ZZ Anders". A company
// without a code is "ZZ Anders".
QString HDNMaatschappijTekstVanNaam(const HDNProductGegevensT &aProducten, const QString &aNaam,
                                    HDNMaatschappijStappenT aStappen = {});

// The covers whose arrangements name their provider.
enum class HDNAanbiederSoortT
{
    Verzekering,        // a mixed, savings or bank-savings insurance
    Bankspaarrekening,  // a bank-savings account as a bank cover
    Beleggingsrekening, // an investment account
};
// The provider of a loan part's arrangement for a kind of cover ("FHPVBS":
// "FH Florius"), or none when the arrangement names none.
std::optional<QString> HDNArrangementAanbieder(const QString &anArrangement, HDNAanbiederSoortT aSoort);

// An investment account is in box 1: its product is "SNSBEW", or it is
// marked as a bank investment account (isBEW).
bool HDNRekeningInBox1(const BeleggingsrekeningDataT &aRekening);

// A date field of the dossier as a date; 0 when never entered.
TDateTime HDNDatumWaarde(const DataDateFieldT &aDatum);

// The date of a date below a tax-neutral continuation (anOnder is the path
// below the continuation: "OorspronkelijkeAanvangsDtLopendeDekking",
// "AanvangsDtBox1" or "StortingDtNieuweDekking"): the continued policy's
// date for the first two, the calculation's start for the third; none for
// another path.
std::optional<TDateTime> HDNVoortzettingDatum(const QString &anOnder, TDateTime aPolisDatum, TDateTime anIngang);

// An amount of the earlier policy that a tax-neutral continuation carries
// over ("DekkingLopendBetalingLaag", "DekkingOverdrachtsWaarde", ...), by the
// continuation's field; none for a field that is no such amount.
std::optional<double> HDNVoortzettingBedrag(const QString &aVeld, const GemengdeVerzekeringDataT &aPolis);
