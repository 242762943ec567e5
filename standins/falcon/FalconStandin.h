#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QString>
#include <map>

// The demonstration calculation program of the Falcon family, "LvnCalc.exe"
// (beside it "LvnCalc.ini" and the "IP" tree, which the build writes). It is
// started with the full path of the calculation record "falcon.dat" (6,000
// lines, Windows-1252, CR LF; line N is field N), rewrites that record in
// place with field 258 (the yearly premium, point, two decimals) and field 91
// (the capital) filled, and leaves beside it:
//   - "WaardeOverzicht.dat": a title line, a header ("Maand,Inleg,TotaalHR,
//     TotaalSTD,TotaalPR,TotaalEVR") and one line a month of the term with
//     the value at 6 %, 4 %, 2 % and the return of field 111;
//   - "kosten4.dat", when field 44 is "J": three title lines, a header with
//     "Polispremie op jaarbasis" and one line a policy year (the yearly
//     premium plus 30 euro policy costs);
//   - its reports "abort", "error.txt" or "warning.uit" (one line each).
//
// The method (standins/README.md): a capital insurance (field 94 "P") saves
// the capital of field 91 over the term of field 39 at the return of field
// 111 (payments at the start of each term of field 42, less 3 % costs), plus
// the risk premium of the client's cover of field 63 when field 88 is "J"; a
// PlusGarantie (field 4062 "J") costs 2 % more. A term-life insurance (field
// 94 "M") prices the covers of fields 63 and 74 (fields 65/66 and 76/77 for a
// decreasing cover). Ages from the birth dates of fields 15 and 20 at the
// start of field 36; women (field 16/21 "V") and smokers (field 17/550 "J")
// as the stand-in core has them.
//
// Besides SI_SCENARIO and SI_CAPTURE_DIR, SI_FALCON_RAPPORT asks for a
// report: "abort" (fatal, no result), "fout" ("error.txt", no result) or
// "waarschuwing" ("warning.uit" about the KEW band, with a result).
namespace si::falcon {

constexpr const char *kComponent = "LvnCalc.exe";

struct UitkomstT
{
    // The rewritten record; empty when the record is left alone.
    QByteArray record;
    // The files written beside it, by name.
    std::map<QString, QByteArray> bestanden;
};

UitkomstT reken(const QByteArray &aRecord, const QString &aRapport, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::falcon
