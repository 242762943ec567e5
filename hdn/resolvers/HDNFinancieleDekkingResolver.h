#pragma once

// The resolver of a "FinancieleDekking" occurrence that describes a mixed,
// savings or bank-savings insurance or a free-input life product, and of its
// sub-entities (start date, premium deposit, start date in box 1, commission
// choice, tax-neutral continuation of an existing policy). The cover walker
// of a loan part and the separate-cover walker call it for every field; the
// path of the call (in the walk inputs) tells which sub-entity it is.
//
// Every call stores the existing-policy flags of the call in the walk, for
// the insured-amount resolvers of the same cover. The rules per field are
// rows of tables; the code lists are data.

#include "hdn/definitions/HDNWandeling.h"

#include <functional>
#include <optional>

class GemengdeVerzekeringDataT;
class LeningdeelDataT;

// What the cover walkers hand on besides the field.
struct HDNFinancieleDekkingInvoerT
{
    // The insurance.
    GemengdeVerzekeringDataT *aDekking = nullptr;
    // The insurance is an existing policy linked to the construction.
    bool aGekoppeldBestaand = false;
    // The loan part of the occurrence; none for separate covers and
    // carried-over loan parts.
    LeningdeelDataT *aLeningdeel = nullptr;
    // The occurrence number of a separate cover (not read here).
    int aPolisIndex = 0;
    // The occurrence reports an existing life or savings policy of the
    // dossier (separate cover).
    bool aBestaandeLevenPolis = false;
    bool aBestaandeSpaarPolis = false;
    bool aLevenAanvraag = false;
    // The loan part is an existing one carried over into the new mortgage.
    bool aBestaandLeningdeel = false;
};

// What the cover resolvers ask of the company and commission rules kept
// elsewhere among the resolvers: whether a lender (by its company code)
// accepts a company text for a policy (HDNMaatschappijCode), and the AEGON
// closing and ongoing commission percentages of an option code ("AE009";
// HDNProvisieResolver.h). The program's rules are those; tests may give
// their own for the time of a test.
struct HDNDekkingRegelsT
{
    std::function<bool(const QString &aCode, const QString &aTekst)> maatschappijAccepteert;
    std::function<std::optional<double>(const QString &aCode)> afsluitPercentage;
    std::function<std::optional<double>(const QString &aCode)> doorloopPercentage;

    bool Accepteert(const QString &aCode, const QString &aTekst) const
    {
        return !maatschappijAccepteert || maatschappijAccepteert(aCode, aTekst);
    }
    // The program's rules, and a fresh copy of them.
    static HDNDekkingRegelsT &programma();
    static HDNDekkingRegelsT vanProgramma();
};

void ResolveFinancieleDekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                              const HDNFinancieleDekkingInvoerT &anInvoer);

// The company of a running policy by its insurer's name, as the company
// record of that name gives it: "code name" (or the record's HDN company
// text with aHDNTekst) when the lenders accept the company's "code name" and
// both parts are filled, else "ZZ Anders". None when no company has that
// name.
std::optional<QString> HDNLopendePolisMaatschappij(const HDNProductGegevensT &aProducten, const QString &aNaam,
                                                   bool aHDNTekst);
