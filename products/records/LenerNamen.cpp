#include "products/records/LenerNamen.h"

#include <iterator>

namespace {

struct NaamWisselT
{
    const char *oud;
    const char *nieuw;
};

// One row per former name: the lender's name and its HDN name (code and
// name, as the AX's lender and a valuation's lender carried it).
constexpr NaamWisselT kNaamWissels[] = {
    {"Argenta", "Kustlicht"},
    {"KL Argenta", "KL Kustlicht"},
    {"ING", "Oranjebank"},
    {"OB ING", "OB Oranjebank"},
    {"NHP", "Delta Noval"},
    {"DN NHP", "DN Delta Noval"},
    {"Zuiderbank", "SNS Bank"},
    {"ZB Zuiderbank", "ZB SNS Bank"},
    {"Polder Leven", "ASR Woongerust"},
    {"PL Polder Leven", "PL ASR Woongerust"},
    // The first shipped names, before the ones above; their HDN names were
    // the current ones but for lender 86's.
    {"Kustlicht Hypotheken", "Kustlicht"},
    {"KL Kustlicht Hypotheken", "KL Kustlicht"},
    {"Oranjebank Hypotheken", "Oranjebank"},
    {"Delta Noval Hypotheken", "Delta Noval"},
};

const NaamWisselT *wissel(const QString &aNaam)
{
    const QString naam = aNaam.trimmed();
    if (naam.isEmpty())
        return nullptr;
    for (const NaamWisselT &w : kNaamWissels)
        if (naam.compare(QLatin1String(w.oud), Qt::CaseInsensitive) == 0)
            return &w;
    return nullptr;
}

} // namespace

QString HuidigeLenerNaam(const QString &aNaam)
{
    const NaamWisselT *w = wissel(aNaam);
    return w ? QString::fromLatin1(w->nieuw) : aNaam;
}

bool IsOudeLenerNaam(const QString &aNaam)
{
    return wissel(aNaam) != nullptr;
}
