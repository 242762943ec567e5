#include "calculation/objects/InflatieCalculationObject.h"

#include "calculation/engine/CalculationIndexatie.h"

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"

#include <cmath>

namespace {

std::optional<IndexatiePercentagesT> uitInstellingen(TDateTime aDatum)
{
    const IndexatieInstellingenObjectT *periode = IndexatieInstellingenVoorDatum(aDatum);
    if (periode == nullptr)
        return std::nullopt;
    return InflatieCalculationObjectT::percentagesUit(*periode);
}

} // namespace

InflatieCalculationObjectT::InflatieCalculationObjectT(bool anIndexatieAan, BronT aBron)
    : CalculationObjectT(QStringLiteral("Indexatie")), fAan(anIndexatieAan),
      fBron(aBron ? std::move(aBron) : BronT(uitInstellingen))
{
    // It sends indexations; it does not take part in them.
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
}

void InflatieCalculationObjectT::start(TDateTime aDatum)
{
    CalculationObjectT::start(aDatum);
    fEersteDag = aDatum + 1.0;
}

TDateTime InflatieCalculationObjectT::nextDate(TDateTime aNa) const
{
    if (!fAan || !std::isfinite(aNa))
        return kGeenDatum;
    int jaar = YearOfDate(aNa) + 1;
    if (FirstDayOfYearOf(jaar) <= fEersteDag)
        jaar = YearOfDate(fEersteDag) + 1;
    return FirstDayOfYearOf(jaar);
}

void InflatieCalculationObjectT::doTerm(TDateTime aDatum)
{
    CalculationObjectT::doTerm(aDatum);
    if (const std::optional<IndexatiePercentagesT> percentages = fBron(aDatum))
        verstuurEvent(CalcEvent::indexatie(*percentages));
}

IndexatieInstellingenObjectT *InflatieCalculationObjectT::getIndexatieInstellingen(TDateTime aDatum)
{
    return IndexatieInstellingenVoorDatum(aDatum);
}

IndexatiePercentagesT
InflatieCalculationObjectT::percentagesUit(const IndexatieInstellingenObjectT &aPeriode)
{
    IndexatiePercentagesT p;
    p.alles = aPeriode.getAlles();
    p.perOnderdeel = !aPeriode.getAllesIPVPerOnderdeel();
    using O = IndexatieOnderdeelT;
    p.zet(O::Inkomen, aPeriode.getInkomen());
    p.zet(O::Pensioen, aPeriode.getPensioen());
    p.zet(O::AOW, aPeriode.getAOW());
    p.zet(O::SocialeUitkeringen, aPeriode.getSocialeUitkeringen());
    p.zet(O::Alimentatie, aPeriode.getAllimentatie());
    p.zet(O::Uitgaven, aPeriode.getUitgaven());
    p.zet(O::Huur, aPeriode.getHuur());
    p.zet(O::OZB, aPeriode.getOZB());
    p.zet(O::Marktwaarde, aPeriode.getMartkwaarde());
    return p;
}
