#include "reports/pfa/PFAToetsinkomen.h"

#include "calculation/engine/FormatBedrag.h"
#include "reports/framework/Report.h"

#include <QVariant>

void ZetPFAToetsinkomen(ReportT &aReport, int aJaar, double aToetsinkomen, double aNorm,
                        const std::optional<ToetsinkomenTekortT> &aTekort)
{
    const auto bedrag = [](double anEuros) { return FormatBedragKaal(anEuros, true); };
    const ToetsinkomenTekortT tekort = aTekort.value_or(ToetsinkomenTekortT{});
    const bool getoetst = aTekort.has_value();
    const std::pair<const char *, QVariant> waarden[] = {
        {"PFAToetsJaar", QString::number(aJaar)},
        {"PFAToetsinkomen", bedrag(aToetsinkomen)},
        {"PFAToetsNorm", bedrag(aNorm)},
        {"PFAToetsTekortJaar", bedrag(tekort.perJaar)},
        {"PFAToetsVerschil", bedrag(tekort.perMaand())},
        {"PFAToetsBinnenNorm", getoetst && tekort.voldoende()},
        {"PFAToetsOnderNorm", getoetst && tekort.tekort && tekort.berekenbaar},
        {"PFAToetsNietBerekend", getoetst && tekort.tekort && !tekort.berekenbaar},
    };
    for (const auto &[naam, waarde] : waarden)
        aReport.SetVariable(QString::fromLatin1(naam), waarde);
}
