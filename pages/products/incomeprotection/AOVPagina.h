#pragma once

// What the income-protection process hands a product page of one insurance
// and asks back. Every product page of the process (the insurer choice and
// one page per insurer product) implements AOVPaginaT: the process loads it
// with the insurance before it is shown and has it store its controls into
// the insurance when it is left.

#include "core/base/Types.h"

class AOVDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

struct AOVPaginaDataT
{
    AOVDataT *polis = nullptr;
    // The household (client and partner) through which pages reach the
    // persons.
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    // The calculation the insurance belongs to; none for a separate product
    // without one.
    HypotheekBerekeningItemDataT *berekening = nullptr;
    // The date premiums are calculated from; never 0 (the process puts in
    // the current date and time for 0).
    TDateTime peildatum = 0;
    // The Cardif pages' variant: 1 for product 18, else 0.
    int variant = 0;
};

class AOVPaginaT
{
public:
    virtual ~AOVPaginaT() = default;
    // Before the page is shown: the controls from the insurance.
    virtual void LaadAOV(const AOVPaginaDataT &aData) = 0;
    // After it was left: the controls into the insurance.
    virtual void BewaarAOV() = 0;
};
