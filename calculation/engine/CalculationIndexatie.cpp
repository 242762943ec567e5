#include "calculation/engine/CalculationIndexatie.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"

IndexatieInstellingenObjectT *IndexatieInstellingenVoorDatum(TDateTime aDatum)
{
    return IndexatieInstellingenVoorDatum(EnvironmentInstellingenObjectT::getInstance(), aDatum);
}

IndexatieInstellingenObjectT *IndexatieInstellingenVoorDatum(EnvironmentInstellingenObjectT &anInstellingen,
                                                             TDateTime aDatum)
{
    TDateTime start = Today();
    for (int nummer = 1; nummer <= 3; ++nummer) {
        IndexatieInstellingenObjectT &periode = anInstellingen.getIndexatie(nummer);
        const TDateTime einde = IndexatieInstellingenObjectT::getPeriodeEinde(periode.getDuur(), start);
        if (einde <= start)
            return nullptr; // a period without duration ends the chain
        if (aDatum < einde)
            return &periode;
        start = einde;
    }
    return nullptr;
}
