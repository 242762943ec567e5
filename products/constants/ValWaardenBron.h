#pragma once

#include "core/catalogue/ProductValuesSource.h"

class ValWaardenT;

// The numbered values of the product database as the catalogue's enumerations
// read them (they cannot reach the product layer themselves).
class ValWaardenBronT final : public ProductValuesSourceT
{
public:
    explicit ValWaardenBronT(const ValWaardenT &aWaarden);

    double waarde(int anId, double aDefault) const override;

    // Makes the process-wide numbered values the catalogue's source; the
    // shell calls this once the product database is in place.
    static void installeer();

private:
    const ValWaardenT &fWaarden;
};
