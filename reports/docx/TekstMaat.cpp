#include "reports/docx/TekstMaat.h"

#include <algorithm>
#include <numeric>

namespace {

// Advance widths of Arial (regular and bold) per 1000 units of the em, for
// the printable ASCII characters from the space (32) to the tilde (126).
constexpr short kRegulier[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // space .. /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                               // 0 .. 9
    278, 278, 584, 584, 584, 556, 1015,                                             // : .. @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                // A .. M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                // N .. Z
    278, 278, 278, 469, 556, 333,                                                   // [ .. `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                // a .. m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                // n .. z
    334, 260, 334, 584};                                                            // { .. ~
constexpr short kVet[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,
    333, 333, 584, 584, 584, 611, 975,
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,
    333, 278, 333, 584, 556, 333,
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,
    389, 280, 389, 584};

int breedte(QChar aTeken, bool aVet)
{
    const char16_t c = aTeken.unicode();
    if (c >= 32 && c <= 126)
        return (aVet ? kVet : kRegulier)[c - 32];
    switch (c) {
    case u'\u20AC': // euro
        return 556;
    case u'\u2212': // minus
        return 584;
    case u'\u00A0':
        return 278;
    default:
        break;
    }
    // Accented letters take the width of their base letter.
    const QString basis = QString(aTeken).normalized(QString::NormalizationForm_D);
    if (!basis.isEmpty() && basis.at(0) != aTeken && basis.at(0).unicode() < 127)
        return breedte(basis.at(0), aVet);
    return aVet ? 611 : 556;
}

} // namespace

namespace tekstmaat {

double Twips(const QString &aTekst, double aPunten, bool aVet)
{
    double eenheden = 0;
    for (const QChar teken : aTekst)
        eenheden += breedte(teken, aVet);
    return eenheden * aPunten * 20.0 / 1000.0;
}

std::vector<int> VerdeelKolommen(const std::vector<int> &someGegeven, const std::vector<int> &someMinimaal,
                                 const std::vector<int> &someGewenst)
{
    const size_t n = someGegeven.size();
    std::vector<int> uit = someGegeven;
    if (someMinimaal.size() != n || someGewenst.size() != n || n == 0)
        return uit;
    std::vector<int> gewenst(n);
    for (size_t c = 0; c < n; ++c)
        gewenst[c] = std::max(someGewenst[c], someMinimaal[c]);
    const long totaal = std::accumulate(someGegeven.begin(), someGegeven.end(), 0L);
    const long minimaal = std::accumulate(someMinimaal.begin(), someMinimaal.end(), 0L);
    const long wens = std::accumulate(gewenst.begin(), gewenst.end(), 0L);
    if (wens <= 0 || totaal <= 0)
        return uit;
    if (wens <= totaal) {
        long tekort = 0;
        long ruimte = 0;
        for (size_t c = 0; c < n; ++c) {
            if (someGegeven[c] < gewenst[c])
                tekort += gewenst[c] - someGegeven[c];
            else
                ruimte += someGegeven[c] - gewenst[c];
        }
        if (tekort == 0)
            return uit;
        for (size_t c = 0; c < n; ++c)
            uit[c] = someGegeven[c] < gewenst[c]
                         ? gewenst[c]
                         : someGegeven[c] - int(double(someGegeven[c] - gewenst[c]) * tekort / ruimte);
    } else if (minimaal <= totaal) {
        const long extra = wens - minimaal;
        for (size_t c = 0; c < n; ++c)
            uit[c] = someMinimaal[c]
                     + (extra > 0 ? int(double(totaal - minimaal) * (gewenst[c] - someMinimaal[c]) / extra) : 0);
    } else {
        for (size_t c = 0; c < n; ++c)
            uit[c] = int(double(totaal) * someMinimaal[c] / minimaal);
    }
    // Rounding leaves the last column the rest, so the table keeps its width.
    const long som = std::accumulate(uit.begin(), uit.end(), 0L);
    uit[n - 1] += int(totaal - som);
    return uit;
}

} // namespace tekstmaat
