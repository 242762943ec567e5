#include "pages/mortgage/financing/refinancing/LopendeLening.h"

#include "model/ModelHuidigeWoonsituatie.h"

#include <algorithm>
#include <cmath>

LopendeLeningT LeesLopendeLening(const HSKoopFieldT &aKoop)
{
    LopendeLeningT l;
    double rente = 0;
    double maanden = 0;
    for (int n = 1; n <= 4; ++n) {
        const KoopLeningdeelVeldenT &d = aKoop.deel(n);
        const double bedrag = d.getBedrag();
        l.box1 += d.BedragBox1->getValue();
        l.box3 += d.BedragBox3->getValue();
        if (bedrag <= 0)
            continue;
        rente += bedrag * d.Rente->getValue();
        maanden += bedrag * std::max(0, d.RVP->getValue());
    }
    const double totaal = l.bedrag();
    if (totaal > 0) {
        // Rates are typed to two decimals; the weighted one is shown so.
        l.rente = std::round(rente / totaal * 100) / 100;
        l.resterendeRVP = int(std::lround(maanden / totaal));
    }
    return l;
}

bool SchuldrestInTeVullen(const HSKoopFieldT &aKoop)
{
    for (int n = 2; n <= 4; ++n)
        if (aKoop.deel(n).getBedrag() > 0)
            return false;
    return true;
}

void ZetSchuldrest(const HSKoopFieldT &aKoop, double aBox1, double aBox3)
{
    if (!SchuldrestInTeVullen(aKoop))
        return;
    const KoopLeningdeelVeldenT &d = aKoop.deel(1);
    d.BedragBox1->setValue(std::max(0.0, aBox1));
    d.BedragBox3->setValue(std::max(0.0, aBox3));
}

void VulLeningVoorwaarden(const HSKoopFieldT &aKoop, double aRente, int aResterendeRVP)
{
    if (!SchuldrestInTeVullen(aKoop))
        return;
    const KoopLeningdeelVeldenT &d = aKoop.deel(1);
    if (d.getBedrag() <= 0)
        return;
    if (d.Rente->getValue() == 0 && aRente > 0)
        d.Rente->setValue(aRente);
    if (d.RVP->getValue() == 0 && aResterendeRVP > 0)
        d.RVP->setValue(aResterendeRVP);
}
