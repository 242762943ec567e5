#pragma once

// What the insured-person and policyholder resolvers read of one field's
// call: the applicant's context for the occurrence's person (income data at
// the employment index, lender tests, ways of giving a value), the product of
// the family and the walker's inputs, and the path below the entity.

#include "hdn/definitions/HDNBurgerlijkeStaat.h"
#include "hdn/resolvers/HDNAanvragerContext.h"
#include "hdn/resolvers/HDNVerzekerdeResolver.h"
#include "model/ModelBeleggingsrekening.h"

#include <initializer_list>
#include <span>

// The product family a resolver serves; it is also the column of the
// resolvers' tables.
enum class HDNDekkingSoortT
{
    Gemengd = 0,
    Risico = 1,
    Rekening = 2
};

struct HDNVerzekerdeContextT : HDNAanvragerContextT
{
    // The product is one of the three; the others are none.
    struct ProductT
    {
        HDNDekkingSoortT soort;
        GemengdeVerzekeringDataT *gemengd = nullptr;
        RisicoVerzekeringDataT *risico = nullptr;
        BeleggingsrekeningDataT *rekening = nullptr;
    };

    // someEntiteiten: the entity names the resolver serves ("Verzekerde
    // Debiteur"); aWie: whom a finding names.
    HDNVerzekerdeContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                          const HDNVerzekerdeInvoerT &anInvoer, const ProductT &aProduct,
                          const char *someEntiteiten, const QString &aWie);

    const HDNVerzekerdeInvoerT &verzekerde;
    ProductT dekking;
    // The call is for a field of the entity itself.
    bool hoofdEntiteit;
    // The path below the entity ("GeboorteDt", "Werksituatie.IngangsDtDienstVerband");
    // empty for the entity itself and for a path outside it.
    QString onder;

    // The product code of the product; empty for an account.
    QString product() const;
    bool isProduct(std::initializer_list<const char *> someCodes) const;

    // The reference to the person's party: the party list of the message
    // kind names it; untouched without a lender record.
    void referentie() const;
    // "J Ja" or "N Nee" of a flag, with Weglaten cleared.
    void jaNeeVlag(bool aJa) const
    {
        behoud();
        jaNee(aJa);
    }
    // Day, month or year of a date field; one never entered gives no date.
    void datumVeld(const DataDateFieldT &aDatum) const
    {
        datumDeel(aDatum.isNull() ? 0.0 : aDatum.getValue());
    }
};

// A row of the resolvers' tables: the field names (or the path below the
// entity) it serves and the rule of each family (mixed, term life, investment
// account); none where the family does not serve it.
using HDNVerzekerdeRegelT = void (*)(const HDNVerzekerdeContextT &);
struct HDNVerzekerdeRijT
{
    const char *namen;
    HDNVerzekerdeRegelT regels[3];
};

// Fills the field of a call: a field of the entity itself by its name in
// aVelden (Weglaten cleared first), a field of a sub-entity by its path in
// aPaden; a name or path no row serves leaves the field untouched.
void HDNVerzekerdeVul(const HDNVerzekerdeContextT &c, std::span<const HDNVerzekerdeRijT> aVelden,
                      std::span<const HDNVerzekerdeRijT> aPaden);

