#pragma once

// What the loan resolver reads of one field's call: the calculation being
// sent, the dossier's current situation, the lender arrangement and record
// of the message, the office, and the forms in which a value is stored, left
// out or marked. The field rules of the loan are rows of tables of such
// rules, by the field's name; this header is shared by the files that hold
// them.

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandeling.h"

#include <QString>

#include <initializer_list>
#include <span>
#include <vector>

class DataFieldT;
class HSKoopFieldT;
class HypotheekBerekeningVervolgItemDataT;
class KantoorDataT;
class LeningdeelDataT;
class OnderpandItemDataT;

class HDNLeningContextT
{
public:
    HDNLeningContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);

    HDNVeldT &veld;
    const HDNResolveAanroepT &aanroep;
    HDNWandelingT &wandeling;
    HypotheekBerekeningItemDataT &berekening;
    HuidigeSituatieFieldT &huidig;
    // The office of the field (its own id, else the current office); none
    // when unknown.
    KantoorDataT *kantoor = nullptr;
    // The calculation's kind (SoortScenario) and arrangement id.
    int soort = 0;
    QString arrangementId;

    // ---- value forms ---------------------------------------------------------
    void zet(const HDNWaardeT &aWaarde) const { veld.Waarde = aWaarde; }
    // No value: the empty text, left out by the writer.
    void laatWeg() const;
    // An amount with two decimals and a point.
    void bedrag(double aBedrag) const;
    // A percentage with three decimals and a point.
    void percentage(double aPercentage) const;
    // "J Ja" or "N Nee".
    void jaNee(bool aJa) const;
    // The dossier field takes the HDN field's requirement.
    void markeer(DataFieldT &aBron) const;

    // ---- the lender of the message -----------------------------------------------
    const ArrangementBlackboxP &arrangement() const { return wandeling.HuidigArrangement; }
    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    // The lender code (MaatspCode); empty without lender.
    QString code() const;
    bool isCode(std::initializer_list<const char *> aCodes) const;
    bool isArrangement(std::initializer_list<const char *> anIds) const
    {
        return isArrangementIn(std::span<const char *const>(anIds.begin(), anIds.size()));
    }
    // The same for a table's list; empty entries never match.
    bool isArrangementIn(std::span<const char *const> anIds) const;
    // The company id of the current arrangement (0 without one).
    int maatschappijId() const;

    // ---- the calculation ------------------------------------------------------------
    bool nhg() const;
    // The first positive closing percentage of the advice fees, else 0.
    double afsluitPercentage() const;
    bool kenmerk(int aNummer) const;
    int kenmerkWaarde(int aNummer) const;
    HypotheekBerekeningVervolgItemDataT &vervolg() const;
    // The loan parts whose arrangement is not empty, in list order.
    std::vector<LeningdeelDataT *> delenMetArrangement() const;
    // Some loan part has one of the arrangements.
    bool deelHeeft(std::initializer_list<const char *> anArrangementen) const;
    // The loan part at position aPositie (first is 1) has the arrangement;
    // false for a position the calculation does not have.
    bool deelOpHeeft(int aPositie, std::initializer_list<const char *> anArrangementen) const;

    // ---- the current situation -------------------------------------------------------
    // The purchase part of the current home (the partner's when it becomes
    // the joint home, else the client's).
    HSKoopFieldT &koop() const;
    // The HDN lender code of the current mortgage's lender.
    QString huidigeMijCode() const;
    // The dossier's collateral.
    OnderpandItemDataT &onderpand() const;
};

using HDNLeningRegelT = void (*)(const HDNLeningContextT &c);

// A field's rule by its name.
struct HDNLeningVeldRegelT
{
    const char *veld;
    HDNLeningRegelT regel;
};

// Runs the rule of the row named like the field; false when no row names it.
bool HDNLeningPasToe(std::span<const HDNLeningVeldRegelT> aRegels, const HDNLeningContextT &c);

// The Lening entity's own fields: amounts, kind of loan, costs, offer and
// yes/no fields; and the lender, product and loan codes.
std::span<const HDNLeningVeldRegelT> HDNLeningBedragRegels();
std::span<const HDNLeningVeldRegelT> HDNLeningCodeRegels();
// The commission choice and its specification.
std::span<const HDNLeningVeldRegelT> HDNProvisieKeuzeRegels();
std::span<const HDNLeningVeldRegelT> HDNProvisieKeuzeSpecRegels();

// Whether one of the loan products of the calculation is complex: each loan
// part with an arrangement in turn becomes the walk's current loan product;
// the first complex one gives "J Ja", a plain one "N Nee" and the search
// goes on; no product found leaves the field untouched.
void HDNComplexProductRegel(const HDNLeningContextT &c);
