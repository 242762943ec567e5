#include "model/NettoMaandinkomen.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"

#include <cmath>

double NettoMaandinkomen(const HuidigeSituatieFieldT &aSituatie, bool aClient)
{
    if (!aClient && !aSituatie.heeftPartner())
        return 0;
    const HuidigeSituatieDataT &data = aSituatie.getHuidigeSituatie();
    const AnalyseInkomenFieldT &inkomen = data.InkomenGegevens;
    const AnalyseAlgemeenFieldT &algemeen = data.AlgemeneGegevens;
    const double loon = aClient ? inkomen.getLoonClient() : inkomen.getLoonPartner();
    const TDateTime geboren =
        (aClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens()).GeboorteDatum.getValue();
    const TDateTime vandaag = Today();
    const double belasting = InstellingenObjectT::getInstance().getInkomstenbelastingUitTabel(
        YearOfDate(vandaag), WholeYearsBetween(vandaag, geboren), TabelOptieT::Geen, std::nearbyint(loon));
    return std::nearbyint(loon - belasting) / 12.0;
}

double GezamenlijkNettoMaandinkomen(const HuidigeSituatieFieldT &aSituatie)
{
    return NettoMaandinkomen(aSituatie, true) + NettoMaandinkomen(aSituatie, false);
}
