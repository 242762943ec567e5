#include "reports/pfa/PFABreakEven.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "calculation/engine/FormatBedrag.h"
#include "reports/framework/Report.h"

#include <QVariant>

void ZetPFABreakEven(ReportT &aReport, const ResultaatOversluitenT &aBreakEven)
{
    if (!aBreakEven.actief)
        return;
    const auto bedrag = [](double anEuros) { return FormatBedragKaal(anEuros, true); };
    const bool voordeel = aBreakEven.voordeel > 0;
    const std::pair<const char *, QVariant> waarden[] = {
        {"PFABEPMaanden", QString::number(aBreakEven.maanden)},
        {"PFABEPBesparing", bedrag(aBreakEven.besparingEindeRVP)},
        {"PFABEPKosten", bedrag(aBreakEven.kosten)},
        {"PFABEPVoordeel", bedrag(voordeel ? aBreakEven.voordeel : 0.0)},
        {"PFABEPPerMaand", bedrag(voordeel ? aBreakEven.voordeelPerMaand : 0.0)},
        {"PFABEPTerugverdientijd", aBreakEven.terugverdienTekst},
        {"PFABEPRenteHuidig", aBreakEven.huidigeRenteTekst},
        {"PFAMetBEPVoordeel", voordeel},
        {"PFAGeenBEPVoordeel", !voordeel},
    };
    for (const auto &[naam, waarde] : waarden)
        aReport.SetVariable(QString::fromLatin1(naam), waarde);
}
