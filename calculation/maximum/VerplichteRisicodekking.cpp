#include "calculation/maximum/VerplichteRisicodekking.h"

#include "calculation/maximum/RegelTabellen.h"
#include "products/constants/BlackboxValidatie.h"

#include <algorithm>

namespace {

constexpr int kRegelPercentage = 2;
constexpr int kRegelMinimaleDekking = 3;
constexpr int kRegelLeeftijd = 4;
constexpr int kRegelPercentage2 = 128;

constexpr int kMijDekkingOpWaarde = 311;
constexpr int kMijHalveHypotheek = 132;
constexpr double kDrempel = 5000;

bool isLeeg(const BlackboxValidatieT *aRegel)
{
    return !aRegel || aRegel->isLeeg();
}

double bedrag(const BlackboxValidatieT *aRegel)
{
    return aRegel ? aRegel->waardeFloat : 0.0;
}

} // namespace

double BerekenVerplichteRisicodekking(RegelTabellenT &aRegels, const VerplichteDekkingInvoerT &anInvoer)
{
    const VerplichteDekkingInvoerT &i = anInvoer;
    const BlackboxValidatieT *percentage = aRegels.getRegel(kRegelPercentage);
    const BlackboxValidatieT *percentage2 = aRegels.getRegel(kRegelPercentage2);

    double client = 0; // Q
    double partner = 0; // P
    if (i.NHG || i.MaatschappijID == kMijDekkingOpWaarde) {
        if (isLeeg(percentage))
            return i.NHG ? -i.NHGStortingen : 0.0;
        double waarde = i.MarktwaardeHuidig + i.Meerwerk + i.Verbouwing;
        if (i.Nieuwbouw)
            waarde += i.AfkoopErfpacht;
        const double x = i.Hypotheek - bedrag(percentage) * waarde / 100;
        client = x;
        if (i.TweeAanvragers)
            partner = x;
    } else if (!isLeeg(percentage) || !isLeeg(percentage2)) {
        double x = 0;
        if (!isLeeg(percentage))
            x = i.Hypotheek - bedrag(percentage) * i.Marktwaarde / 100;
        if (x == 0 && !isLeeg(percentage2))
            x = i.Hypotheek - bedrag(percentage2) * i.Marktwaarde / 100;
        if (i.MaatschappijID == kMijHalveHypotheek)
            x = 0.5 * i.Hypotheek;
        if (x > 0) {
            const BlackboxValidatieT *leeftijd = aRegels.getRegel(kRegelLeeftijd);
            if (isLeeg(leeftijd) || leeftijd->waardeInteger == 0) {
                client = x;
                partner = x;
            } else {
                client = leeftijd->waardeInteger < i.Leeftijd ? x : 0;
                partner = !i.TweeAanvragers || leeftijd->waardeInteger < i.LeeftijdAnder ? x : 0;
            }
        }
        const BlackboxValidatieT *minimum = aRegels.getRegel(kRegelMinimaleDekking);
        if (!isLeeg(minimum) && minimum->waardeFloat > 0) {
            if (client > 0 && client < minimum->waardeFloat)
                client = minimum->waardeFloat;
            if (i.TweeAanvragers && partner > 0 && partner < minimum->waardeFloat)
                partner = minimum->waardeFloat;
        }
    }

    double uitkomst = i.TweeAanvragers ? std::max(client, partner) : client;
    if ((i.MaatschappijID == 342 || i.MaatschappijID == 343 || i.MaatschappijID == 400) && uitkomst < kDrempel)
        uitkomst = 0;
    if (i.NHG)
        uitkomst -= i.NHGStortingen;
    return uitkomst;
}
