#include "modules/nonlife/premiums/SchadePremies.h"

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/SchadeKosten.h"
#include "modules/nonlife/premiums/UnigarantSchade.h"

bool heeftUnigarantDekking(const SchadeDataT &aSchade)
{
    return aSchade.WhsVerzUnigarant.getValue() || aSchade.InbVerzUnigarant.getValue() ||
           aSchade.AvpVerzUnigarant.getValue() || aSchade.RechtVerzUnigarant.getValue() ||
           aSchade.OngVerzUnigarant.getValue();
}

double getUnigarantPremie(const SchadeDataT &aSchade, const SchadeMeldingT &aMelding)
{
    TUnigarantSchade pakket(&aSchade, aMelding);
    pakket.vulUitSchade();
    pakket.bereken();
    return pakket.getUitkomst().getTotaalMetBelasting();
}

double getTotalePremie(const SchadeDataT &aSchade, const SchadeMeldingT &aMelding)
{
    double som = 0;
    int aantal = 0;
    const auto telMee = [&](bool aGekozen, double aBedrag) {
        if (!aGekozen)
            return;
        som += aBedrag;
        ++aantal;
    };
    telMee(aSchade.WoonhuisVerzGoudse.getValue(), aSchade.GhsWhs.getGhsWhs().Bedrag.getValue());
    telMee(aSchade.InboedelVerzGoudse.getValue(), aSchade.GhsInb.getGhsInb().Bedrag.getValue());
    telMee(aSchade.AansprakelijkheidsVerzGoudse.getValue(),
           aSchade.GhsAvp.getGhsAvp().Bedrag.getValue());
    if (som > 0) {
        const bool koopsom = aSchade.VerzTypeBetaling.getValue() == 1;
        som = (som + schade_kosten::getPolisKosten(schade_kosten::kTotalePremie, koopsom, aantal)) *
              (1 + schade_kosten::kAssurantiebelasting);
    }
    if (heeftUnigarantDekking(aSchade))
        som += getUnigarantPremie(aSchade, aMelding);
    return som;
}
