#pragma once

// The figures of a dossier that the credit-check request and its
// fingerprint carry: the financed amounts, the incomes with their estimated
// tax rate, the housing costs and the yearly ground rent. Pure reading: the
// dossier is never changed.

#include "core/base/Types.h"

#include <QString>

#include <vector>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekBerekeningVervolgItemDataT;
class InkomenItemDataT;
class InstellingenObjectT;
class NewDossierDataT;

// An amount in whole euros, truncated toward zero (as the request writes
// amounts); 0 for a value that is no amount (NaN, infinite, above 10^15).
qint64 EDRAfgekapt(double aBedrag);
// Whether a value can be an amount in euros (finite, below 10^15).
bool EDRIsBedrag(double aWaarde);

// What a document is built from: the dossier and the calculation it is about.
struct EDRBronT
{
    const NewDossierDataT &dossier;
    const HypotheekBerekeningItemDataT &berekening;

    const HuidigeSituatieFieldT &huidig() const;
    const HypotheekBerekeningVervolgItemDataT &vervolg() const;
};

// The dossier's current calculation, or its stand-in calculation when none
// is chosen.
EDRBronT EDRBronVan(NewDossierDataT &aDossier);

// The financed fee F (box 1 and box 3), the separate advice invoice A and
// the separate mediation invoice M.
struct EDRBedragenT
{
    double gefinancierd = 0.0;
    double adviesFactuur = 0.0;
    double bemiddelingsFactuur = 0.0;

    // F − A: the credit the firm is asked for.
    double krediet() const { return gefinancierd - adviesFactuur; }
};
EDRBedragenT EDRBedragenVan(const EDRBronT &aBron);

// ---- incomes ---------------------------------------------------------------

// The monthly gross of an employment: the periods' pay, the thirteenth and
// fourteenth month each only when its flag is set, the fixed year-end
// payment, the irregularity allowance and the VEB allowance, over 12.
double EDRBrutoMaandInkomen(const InkomenItemDataT &anInkomen);

enum class EDRInkomenSoortT
{
    Loon,
    Zelfstandig,
    Overig,
};

// One income that the request writes, in writing order.
struct EDRInkomenT
{
    EDRInkomenSoortT soort = EDRInkomenSoortT::Loon;
    // The employment item (Loon only).
    const InkomenItemDataT *loon = nullptr;
    double brutoMaand = 0.0;
    // What it adds to the year's gross of the tax-rate estimate.
    double jaar = 0.0;
};

// The incomes of the client or the partner whose flags are set: employment
// items 0 to 2, the self-employed income, the three other incomes whose kind
// is filled.
std::vector<EDRInkomenT> EDRInkomensVan(const HuidigeSituatieFieldT &aHuidig, bool isClient);

// The tax rate (a fraction) of a yearly gross over the brackets of the
// yearly figures; P1 / 100 for a gross of 0 or less.
double EDRBelastingTarief(double aJaarBruto, const InstellingenObjectT &aCijfers);

// ---- housing ---------------------------------------------------------------

// The housing costs of the request, whole euros (truncated).
struct EDRWoonlastenT
{
    qint64 huur = 0;
    qint64 brutoHypotheek = 0;
    qint64 gasWaterLicht = 0;
    qint64 vve = 0;
    qint64 restantHypotheekSchuld = 0;
    qint64 waardeOnroerendGoed = 0;
};
// A pre-check leaves out the mortgage costs and the remaining debt of the
// calculation (not those of a current situation).
EDRWoonlastenT EDRWoonlastenVan(const EDRBronT &aBron, bool aPreCheck);

// The yearly gross mortgage cost of the calculation: its yearly interest,
// the first month's repayment × 12 of each annuity and linear loan part in
// use, and the yearly premium of each loan part's first mixed insurance.
double EDRBrutoHypotheekPerJaar(const EDRBronT &aBron);

// The yearly ground rent, rounded: a canon bought off until a date counts
// only while that date lies less than 30 days ahead of aNu.
qint64 EDRErfpachtcanon(const EDRBronT &aBron, TDateTime aNu);
