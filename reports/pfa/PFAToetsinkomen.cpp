#include "reports/pfa/PFAToetsinkomen.h"

#include "calculation/engine/FormatBedrag.h"
#include "reports/framework/Report.h"

#include <QVariant>

#include <cmath>

void ZetPFAToetsinkomen(ReportT &aReport, int aJaar, double aToetsinkomen, double aNorm)
{
    const auto bedrag = [](double anEuros) { return FormatBedragKaal(anEuros, true); };
    // Whole euros, as the amounts are printed: an income that reads as the
    // norm is enough.
    const bool binnen = std::round(aToetsinkomen) >= std::round(aNorm);
    const std::pair<const char *, QVariant> waarden[] = {
        {"PFAToetsJaar", QString::number(aJaar)},
        {"PFAToetsinkomen", bedrag(aToetsinkomen)},
        {"PFAToetsNorm", bedrag(aNorm)},
        {"PFAToetsVerschil", bedrag(binnen ? 0.0 : aNorm - aToetsinkomen)},
        {"PFAToetsBinnenNorm", binnen},
        {"PFAToetsOnderNorm", !binnen},
    };
    for (const auto &[naam, waarde] : waarden)
        aReport.SetVariable(QString::fromLatin1(naam), waarde);
}
