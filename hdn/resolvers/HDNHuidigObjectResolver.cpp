#include "hdn/resolvers/HDNHuidigObjectResolver.h"

#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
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

// Day, month or year of a date into a field of that name; an empty date
// gives nothing rather than a day of 1899.
void hoDatumDeel(HDNVeldT &aVeld, const DataDateFieldT &aDatum)
{
    if (aDatum.isNull() || aDatum.getValue() == 0.0)
        return;
    const TDateTime d = aDatum.getValue();
    if (aVeld.Naam == QLatin1String("Dag"))
        aVeld.Waarde = DayOfDate(d);
    else if (aVeld.Naam == QLatin1String("Maand"))
        aVeld.Waarde = MonthOfDate(d);
    else if (aVeld.Naam == QLatin1String("Jaar"))
        aVeld.Waarde = YearOfDate(d);
    else
        return;
    aVeld.Weglaten = false;
}

} // namespace

void ResolveHuidigObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const QString &pad = anAanroep.invoer.aPad;
    if (pad == QLatin1String("HuidigObject.VerkoopDt") || pad == QLatin1String("HuidigObject.OntbVwdnDt")) {
        hoDatumDeel(aVeld, hoKoop(anAanroep).EinddatumOntbVwd);
    } else if (pad == QLatin1String("HuidigObject.HuidigeFinanciering.OorspronkelijkeIngDt")) {
        hoDatumDeel(aVeld, *hoKoop(anAanroep).deel(1).IngangsDatum);
    } else if (pad == QLatin1String("HuidigObject.AanvragerBestaandeHyp")
               && aVeld.Naam == QLatin1String("RefPartijNAWData")) {
        aVeld.IsReferentie = true;
        aVeld.Weglaten = false;
        aVeld.Waarde = anAanroep.invoer.vanPartner ? QStringLiteral("ref3") : QStringLiteral("ref2");
    }
}
