#include "reports/pfa/PFABreakEven.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "calculation/engine/FormatBedrag.h"
#include "reports/framework/Report.h"

#include <QVariant>

#include <cmath>

void ZetPFABreakEven(ReportT &aReport, const ResultaatOversluitenT &aBreakEven)
{
    if (!aBreakEven.actief)
        return;
    const auto bedrag = [](double anEuros) { return FormatBedragKaal(anEuros, true); };
    const bool voordeel = aBreakEven.voordeel > 0;
    // A new loan that costs more interest than the old one saves nothing: the
    // sentence names what it costs, never a saving below zero.
    const bool meerRente = std::round(aBreakEven.besparingEindeRVP) < 0;
    const QString periode = QStringLiteral("Tot het einde van de kortste rentevaste periode van %1 maanden ")
                                .arg(aBreakEven.maanden);
    const QString besparingZin =
        meerRente ? periode + QStringLiteral("kost de nieuwe hypotheek u %1 meer aan rente dan uw huidige hypotheek.")
                                  .arg(bedrag(-aBreakEven.besparingEindeRVP))
                  : periode + QStringLiteral("bespaart u %1 aan rente.").arg(bedrag(aBreakEven.besparingEindeRVP));
    const QString geenVoordeel =
        meerRente ? QStringLiteral("Omdat u met de nieuwe hypotheek meer rente betaalt, verdient u de kosten van het "
                                   "oversluiten niet terug; daarom is uw voordeel € 0.")
                  : QStringLiteral("De bespaarde rente haalt de kosten binnen die periode niet in; daarom is uw "
                                   "voordeel € 0.");
    const std::pair<const char *, QVariant> waarden[] = {
        {"PFABEPMaanden", QString::number(aBreakEven.maanden)},
        {"PFABEPBesparing", bedrag(aBreakEven.besparingEindeRVP)},
        {"PFABEPBesparingZin", besparingZin},
        {"PFABEPGeenVoordeelZin", geenVoordeel},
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
