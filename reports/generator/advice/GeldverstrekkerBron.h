#pragma once

// What the lender blocks of the advice-variable pass look up outside the
// dossier: the arrangement, loan products and their fixed-rate periods, the
// lender records and lender groups, the numbered values of the product
// database, the lenders' validation rules and the maximum-mortgage test.
// The program's lookups (ProgrammaGeldverstrekkerBron) go to the product
// layer and the maximum-mortgage test; tests give their own.

#include "products/records/BlackboxRecords.h"

#include <QString>

#include <functional>
#include <optional>

class HypotheekBerekeningItemDataT;
class ReportGeneratorT;

// The lender of an arrangement as the documents name it: its lending
// company, else the lending company's number the arrangement gives.
int ArrangementGeldverstrekker(const ArrangementBlackboxT &anArrangement);

// The short record of a loan product: its name, its form and its lender.
struct LeningProductT
{
    QString Naam;
    int Hypotheekvorm = 0;
    int Maatschappij = 0;
};

// A fixed-rate period of a loan product: its kind (5: with a rate cap) and
// the lower band of a buffer rate.
struct RentevastPeriodeT
{
    int Vorm = 0;
    double BandbreedteOnder = 0.0;
};

// A numbered validation rule of a lender as a whole number; Onbekend when
// the lender's rules leave it empty or do not name it (it then reads 0).
struct ValidatieRegelT
{
    int Waarde = 0;
    bool Onbekend = false;
};

// What the maximum-mortgage test of one lender and arrangement gives the
// document: the maximum under the code of conduct (GHF), the test interest
// rate and the extra yearly test income the requested mortgage needs (the
// shortfall of the norm-test page).
struct MaximaalGHFT
{
    double MaximaleHypotheek = 0.0;
    double ToetsRente = 0.0;
    double ExtraInkomen = 0.0;
};

// The client's selection criteria compared with an arrangement, and how
// many of them it meets.
struct SelectiecriteriaTellingT
{
    int Vergeleken = 0;
    int Overeen = 0;
};

struct GeldverstrekkerBronT
{
    // The arrangement of an id, or none.
    std::function<ArrangementBlackboxP(const QString &anId)> Arrangement;
    // The loan product of a key, or none when the product database does not
    // know it.
    std::function<std::optional<LeningProductT>(const QString &aSleutel)> LeningProduct;
    // The name of a lender record, or none for a number the product layer
    // does not know.
    std::function<std::optional<QString>(int aMaatschappij)> MaatschappijNaam;
    // A fixed-rate period of a loan product by its name, or none.
    std::function<std::optional<RentevastPeriodeT>(const QString &aSleutel, const QString &aNaam)> RentevastPeriode;
    // Membership of the ING group of the product database (lenders below 256).
    std::function<bool(int aMaatschappij)> InINGGroep;
    // The fixed ING lenders of the product layer.
    std::function<bool(int aMaatschappij)> IsINGMaatschappij;
    // A numbered value of the product database, or the default.
    std::function<int(int anId, int aStandaard)> Waarde;
    // A validation rule of a lender; none when the lender has no rules.
    std::function<std::optional<ValidatieRegelT>(int aMaatschappij, int aRegel)> ValidatieRegel;
    // The maximum-mortgage test of the generator's advice for one lender and
    // arrangement; none when the lender does not apply or the test failed.
    std::function<std::optional<MaximaalGHFT>(ReportGeneratorT &, int aMaatschappij, const QString &anArrangement)>
        MaximaalGHF;
    // The advice's selection criteria against an arrangement.
    std::function<SelectiecriteriaTellingT(const QString &anArrangement, const HypotheekBerekeningItemDataT &)>
        Selectiecriteria;
};

// The program's lookups: the product database, the lenders' rules and the
// maximum-mortgage test. Every failure of the product layer gives none.
GeldverstrekkerBronT ProgrammaGeldverstrekkerBron();
