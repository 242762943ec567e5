#include "pages/mortgage/financing/common/SituatieOmgeving.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRapportKeuzes.h"

bool SituatieHeeftPartner(const HuidigeSituatieFieldT *aHuidig)
{
    return aHuidig && aHuidig->heeftPartner();
}

double SituatieAfsluitPercentage(const HypotheekBerekeningItemDataT *aBerekening)
{
    return aBerekening ? aBerekening->Adviesvergoedingen.getAfsluitPercentage() : 0.0;
}
