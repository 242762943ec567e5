#include "standins/mgm/MgmStandin.h"

#include "standins/core/SiKern.h"

#include <algorithm>
#include <cmath>

namespace si::mgm {

namespace {

int mgmStap(const QString &aFrequentie)
{
    if (aFrequentie == QLatin1String("Q"))
        return 3;
    if (aFrequentie == QLatin1String("H"))
        return 6;
    return 12;
}

} // namespace

int PlanT::bereken(ScenarioT aScenario)
{
    fMaanden.clear();
    if (aScenario == ScenarioT::Weigering)
        return kFout;
    if (storting <= 0 || looptijd <= 0)
        return kOngeldig;
    if (aScenario == ScenarioT::Leeg || aScenario == ScenarioT::Ontbrekend)
        return 0;
    const double netto = storting * (1 - kKosten);
    double gegarandeerd = netto, waarde = netto, onttrokken = 0;
    const double groeiGegarandeerd = si::groei(kGegarandeerdeGroei * 100, 1);
    const double groeiMaand = si::groei(groei * 100, 1);
    for (int maand = 1; maand <= looptijd + 12; ++maand) {
        if (modus == 1) {
            for (const OnttrekkingT &o : onttrekkingen) {
                if (maand < o.vanMaand || maand > o.totMaand || (maand - o.vanMaand) % mgmStap(o.frequentie) != 0)
                    continue;
                const double bedrag = std::min(std::abs(o.bedrag), waarde);
                waarde -= bedrag;
                gegarandeerd = std::max(0.0, gegarandeerd - bedrag);
                onttrokken += bedrag;
            }
        }
        gegarandeerd *= groeiGegarandeerd;
        waarde *= groeiMaand;
        fMaanden.push_back({gegarandeerd, waarde, storting, onttrokken});
    }
    return 0;
}

int PlanT::projectie(int aMaand, std::array<double, 4> &aWaarden) const
{
    if (aMaand < 1 || aMaand > aantalMaanden())
        return kOngeldig;
    aWaarden = fMaanden[std::size_t(aMaand - 1)];
    return 0;
}

QString PlanT::verzoek() const
{
    QString t = QStringLiteral("storting=%1\nlooptijd=%2\ngroei=%3\nmodus=%4\n")
                    .arg(bedrag(storting))
                    .arg(looptijd)
                    .arg(groei)
                    .arg(modus);
    for (const OnttrekkingT &o : onttrekkingen)
        t += QStringLiteral("onttrekking=%1;%2;%3;%4;%5\n")
                 .arg(bedrag(o.bedrag))
                 .arg(o.vanMaand)
                 .arg(o.totMaand)
                 .arg(o.frequentie)
                 .arg(o.teller);
    return t;
}

} // namespace si::mgm
