#pragma once

// The rules of the AEGON investment-account set ("DocVarAegonAVR") and its
// deposit table: the investment profile by points, the gross return behind
// a net return, the payment, profile and interest-discount sentences, and
// the table's three columns. Each is a free function of plain figures so
// that it can be checked on its own.

#include "core/base/Dates.h"

#include <QString>

#include <functional>
#include <vector>

// 0 below 395 points, 1 from 395, 2 from 525.
int AegonBeleggingsProfiel(int aPunten);

// The gross yearly return (percent) behind a net yearly return: 0.11
// percentage point is added per month.
double AegonAVRBrutoRendement(double aRente);

// One periodic deposit of the account.
struct AegonAVRBetalingT
{
    double bedrag = 0;
    int termijn = 0; // 1 month, 3 quarter, 4 half year, 5 year
    TDateTime begin = 0;
    TDateTime eind = 0;
};

// A line per deposit (each after a carriage return): amount, term, from
// and to. A term without a text repeats the previous line's.
QString AegonAVRBetalingsTekst(const std::vector<AegonAVRBetalingT> &someBetalingen);

// The sentence that explains the net return by the investment profile;
// empty where the profile gives none.
QString AegonAVRProfielZin(int aPunten, bool aNHG, double aRente);

// The whole profile text: the target and net return, then the sentence.
QString AegonAVRProfielTekst(double anEinddoel, int aPunten, bool aNHG, double aRente);

// The interest-discount explanation for the deposit behind it (empty
// without one): the discount is reviewed below 65% of the deposit.
QString AegonAVRToelichting(double aRentekorting);

// The three columns of the deposit table: the year, the deposits so far
// and the account's value. One-off deposits start the sum, each year adds
// the periodic deposits; years 1 to 45 and the last year (the term) are
// shown, the last ending the table. Amounts are right-aligned in ten
// characters and never cut.
struct AegonAVRTabelT
{
    QString jaren, stortingen, waarden;
};
AegonAVRTabelT AegonAVRTabel(double anEenmalig, double aPerJaar, int aLaatsteJaar,
                             const std::vector<double> &someWaardenPerJaar);

class CalculationResultsT;
class GemengdeVerzekeringDataT;
class LeningdeelDataT;
class ReportGeneratorT;

// The name of the loan product of an arrangement code, for the set's
// Productnaam; by default the product layer's, which an empty source
// restores. Tests install their own.
void SetAegonLeningProductNaamBron(std::function<QString(const QString &anArrangement)> aBron);

// Fills the AEGON investment-account set for the loan part holding the
// account (may be none) and the capital policy (may be none); the position
// is not used. Runs only when the template asks for the set.
void FillAegonAVRVariables(ReportGeneratorT &aGenerator, int aPositie, LeningdeelDataT *aLeningdeel,
                           const GemengdeVerzekeringDataT *aPolis);

// The deposit table of the AEGON account ("AEAVRtabel2kolom1", 3 and 5)
// over the advice's scenario results: the last AEGON account of loan parts 1
// to 3, else the construction's own. Nothing without one.
void FillAegonAVRTable(ReportGeneratorT &aGenerator, const CalculationResultsT &someResultaten);
