#include "hdn/resolvers/HDNHuidigObjectResolver.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"

namespace {

const HSKoopFieldT &hoKoop(const HDNResolveAanroepT &anAanroep)
{
    HuidigeSituatieFieldT &situatie = anAanroep.wandeling.HuidigeSituatie();
    AnalyseOnderpandFieldT &woning = anAanroep.invoer.vanPartner ? situatie.getHuidigeWoonsituatiePartner()
                                                                 : situatie.getHuidigeWoonsituatieClient();
    return woning.getHuidigeWoonsituatie().Koop;
}

} // namespace

void ResolveHuidigObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNHeaderContextT c(aVeld, anAanroep);
    const QString wie = QStringLiteral("de huidige woning");
    const QString &pad = anAanroep.invoer.aPad;
    if (pad == QLatin1String("HuidigObject.VerkoopDt") || pad == QLatin1String("HuidigObject.OntbVwdnDt")) {
        HDNDatumDeel(c, hoKoop(anAanroep).EinddatumOntbVwd.getValue(), wie);
    } else if (pad == QLatin1String("HuidigObject.HuidigeFinanciering.OorspronkelijkeIngDt")) {
        HDNDatumDeel(c, hoKoop(anAanroep).deel(1).IngangsDatum->getValue(), wie);
    } else if (pad == QLatin1String("HuidigObject.AanvragerBestaandeHyp")
               && aVeld.Naam == QLatin1String("RefPartijNAWData")) {
        aVeld.IsReferentie = true;
        aVeld.Weglaten = false;
        aVeld.Waarde = anAanroep.invoer.vanPartner ? QStringLiteral("ref3") : QStringLiteral("ref2");
    }
}
