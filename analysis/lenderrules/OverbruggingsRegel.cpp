#include "analysis/lenderrules/OverbruggingsRegel.h"

#include "analysis/lenderrules/HypotheekValidatie.h"

double OverbruggingsRegelVanValidatieT::getMaximaleOverbrugging(bool aDefinitief, double &aWaarde1, double &aWaarde2,
                                                                double aBedrag, TDateTime aPeildatum,
                                                                double aHypotheek, double aMarktwaarde) const
{
    return fValidatie.getMaximaleOverbrugging(aDefinitief, aWaarde1, aWaarde2, aBedrag, aPeildatum, aHypotheek,
                                              aMarktwaarde);
}

OverbruggingsRegelT::BronT OverbruggingsBron(std::function<BlackboxMaatschappijP(int)> aZoek)
{
    return [zoek = std::move(aZoek)](int aMaatschappijId) -> std::shared_ptr<const OverbruggingsRegelT> {
        BlackboxMaatschappijP maatschappij = zoek(aMaatschappijId);
        if (!maatschappij)
            return nullptr;
        BlackboxHypotheekValidatieT *validatie = BlackboxHypotheekValidatieT::getValidatieVan(*maatschappij);
        if (!validatie)
            return nullptr;
        return std::make_shared<const OverbruggingsRegelVanValidatieT>(std::move(maatschappij), *validatie);
    };
}
