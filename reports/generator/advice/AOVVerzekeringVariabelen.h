#pragma once

// The income-protection set of the advice report: the one reported
// woonlastenverzekering written with its fees, start date, premiums or
// single purchase, commission, covers, terms and the insureds' employment,
// in the wording of its insurer's product. What differs per product is a
// row (the product's family below) and its texts in the catalogue
// (resources/rapport/teksten/aov.txt), never a branch of its own.
//
// The Callas-style premium summary is made here and placed at its bookmark;
// the policy itself is only read, so making a document never changes the
// dossier.

#include "core/base/Types.h"

#include <QString>

#include <functional>
#include <optional>

class AOVDataT;
class ReportGeneratorT;

// The families of income-protection products whose documents share their
// wording.
enum class AOVFamilieT
{
    Overig,
    Cardif,       // 2, 18, 24
    TafMaandlast, // TAF MaandLastBeschermer: 13, 14
    TafHypotheek, // TAF Hypotheekbescherming: 6
    LloydsStijl,  // 3, 4, 9, 10
    CallasStijl,  // 23, 16, 17
    Jubilee,      // 20
    Waerdevol,    // 12
};
AOVFamilieT AOVFamilie(int aProduct);

// What the set reads outside the dossier: the name of the lender behind an
// arrangement (none when the product layer does not have it).
struct AOVBronT
{
    std::function<std::optional<QString>(const QString &anArrangementId)> GeldverstrekkerNaam;
};
AOVBronT ProgrammaAOVBron();

// Fills the set (made when absent) and the few income-protection
// variables of the main set from the policy; the policy is not changed.
void FillAOVVerzekeringVariables(ReportGeneratorT &aGenerator, const AOVDataT &aPolis,
                                 const AOVBronT &aBron);

// ---- The rules the set is written by, each to be checked on its own.

// The discount percentage of a discount choice (AOVKortingFieldT); 0 for a
// value without one.
double AOVKortingPercentage(int aKorting);

// The TAF MaandLastBeschermer commission on a premium total with the
// partner discount: (15 - k) x premium / (100 - k), rounded to cents.
double AOVTafProvisie(double aPremieTotaal, int aPartnerKorting);

// What a cover form (Dekking) covers; all false for a form the program does
// not know.
struct AOVDekkingT
{
    bool ao = false; // disability
    bool ww = false; // unemployment
    bool ea = false; // serious illness
    bool nb = false; // survivors
};
AOVDekkingT AOVDekkingVan(int aDekking);

// The start date of the policy: the advice's start date when it is the
// first of its month, else the first of the next month.
TDateTime AOVBegindatum(TDateTime anIngangsdatum);

// The premium summary of a Callas-style policy (TAB between label and
// amounts, CR between lines) and the combination type it ends with: 1
// premiums, 2 single purchase, 3 a purchase combined with a premium; type 0
// and an empty text when the policy has none of these.
struct AOVSamenvattingT
{
    int type = 0;
    QString tekst;
};
AOVSamenvattingT AOVCallasSamenvatting(const AOVDataT &aPolis);
