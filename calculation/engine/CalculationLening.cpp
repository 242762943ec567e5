#include "calculation/engine/CalculationLening.h"

#include <algorithm>
#include <cmath>

namespace {

int begrensLooptijd(int aMaanden)
{
    return std::clamp(aMaanden, 1, AflossingsSchemaT::kMaxLooptijd);
}

double begrensRente(double aRente)
{
    // Also catches NaN: a schedule without a usable rate runs at the minimum.
    return aRente >= AflossingsSchemaT::kMinRente ? aRente : AflossingsSchemaT::kMinRente;
}

// Stores a new setting; true when it changed, so the schedule must be recomputed.
template <class T>
bool wijzig(T &aVeld, T aWaarde)
{
    if (aWaarde == aVeld)
        return false;
    aVeld = aWaarde;
    return true;
}

} // namespace

AflossingsSchemaT::AflossingsSchemaT(int aMaanden, double aRente, double aBedrag)
    : fBedrag(aBedrag), fRente(begrensRente(aRente)), fLooptijd(begrensLooptijd(aMaanden))
{
}

void AflossingsSchemaT::herbereken()
{
    fRegels.clear();
    bereken();
}

void AflossingsSchemaT::setBedrag(double aBedrag)
{
    if (wijzig(fBedrag, aBedrag))
        herbereken();
}

void AflossingsSchemaT::setRente(double aRente)
{
    if (wijzig(fRente, begrensRente(aRente)))
        herbereken();
}

void AflossingsSchemaT::setLooptijd(int aMaanden)
{
    if (wijzig(fLooptijd, begrensLooptijd(aMaanden)))
        herbereken();
}

const AflossingsSchemaT::Regel *AflossingsSchemaT::regel(int aMaand) const
{
    if (aMaand < 1 || aMaand > static_cast<int>(fRegels.size()))
        return nullptr;
    return &fRegels[static_cast<std::size_t>(aMaand - 1)];
}

double AflossingsSchemaT::getRente(int aMaand) const
{
    const Regel *r = regel(aMaand);
    return r ? r->rente : 0.0;
}

double AflossingsSchemaT::getAflossing(int aMaand) const
{
    const Regel *r = regel(aMaand);
    return r ? r->aflossing : 0.0;
}

double AflossingsSchemaT::getRestschuld(int aMaand) const
{
    if (aMaand < 1 || fRegels.empty())
        return fBedrag;
    return regel(std::min(aMaand, static_cast<int>(fRegels.size())))->restschuld;
}

double AflossingsSchemaT::getAfgelost(int aMaand) const
{
    if (aMaand < 1 || fRegels.empty())
        return 0.0;
    return regel(std::min(aMaand, static_cast<int>(fRegels.size())))->afgelost;
}

double AflossingsSchemaT::getRentetotaal(int aMaand) const
{
    if (aMaand < 1 || fRegels.empty())
        return 0.0;
    return regel(std::min(aMaand, static_cast<int>(fRegels.size())))->rentetotaal;
}

double AflossingsSchemaT::getTotaalBetaald(int aMaand) const
{
    return getAfgelost(aMaand) + getRentetotaal(aMaand);
}

// ---------------------------------------------------------------------------

AnnuiteitCalculationT::AnnuiteitCalculationT(int aMaanden, double aMaandRente, double aBedrag)
    : AflossingsSchemaT(aMaanden, aMaandRente, aBedrag)
{
    herbereken();
}

double AnnuiteitCalculationT::berekenMaandlast(double aBedrag, double aMaandRente, int aMaanden)
{
    if (aMaanden < 1)
        return aBedrag;
    if (!(aMaandRente > 0.0))
        return aBedrag / aMaanden;
    const double groei = std::pow(1.0 + aMaandRente, aMaanden);
    return aBedrag * groei * aMaandRente / (groei - 1.0);
}

void AnnuiteitCalculationT::bereken()
{
    const int n = fLooptijd;
    const double r = fRente;
    const double groei = std::pow(1.0 + r, n);
    fMaandlast = berekenMaandlast(fBedrag, r, n);

    double aflossing = fBedrag * r / (groei - 1.0);
    double restschuld = fBedrag;
    double afgelost = 0.0;
    double rentetotaal = 0.0;
    fRegels.reserve(static_cast<std::size_t>(n));
    for (int maand = 1; maand <= n; ++maand) {
        if (maand > 1)
            aflossing *= 1.0 + r;
        Regel regel;
        regel.aflossing = aflossing;
        regel.rente = fMaandlast - aflossing;
        restschuld -= aflossing;
        regel.restschuld = restschuld;
        afgelost += aflossing;
        rentetotaal += regel.rente;
        regel.afgelost = afgelost;
        regel.rentetotaal = rentetotaal;
        fRegels.push_back(regel);
    }
}

// ---------------------------------------------------------------------------

LineairCalculationT::LineairCalculationT(int aMaanden, double aJaarRente, double aBedrag)
    : AflossingsSchemaT(aMaanden, aJaarRente, aBedrag)
{
    herbereken();
}

double LineairCalculationT::getAflossingPerMaand() const
{
    return fBedrag / fLooptijd;
}

double LineairCalculationT::getMaandlast(int aMaand) const
{
    return getAflossing(aMaand) + getRente(aMaand);
}

void LineairCalculationT::bereken()
{
    const int n = fLooptijd;
    const double aflossing = getAflossingPerMaand();
    double restschuld = fBedrag;
    double afgelost = 0.0;
    double rentetotaal = 0.0;
    fRegels.reserve(static_cast<std::size_t>(n));
    for (int maand = 1; maand <= n; ++maand) {
        Regel regel;
        regel.rente = restschuld * fRente / 12.0;
        regel.aflossing = aflossing;
        restschuld -= aflossing;
        regel.restschuld = restschuld;
        afgelost += aflossing;
        rentetotaal += regel.rente;
        regel.afgelost = afgelost;
        regel.rentetotaal = rentetotaal;
        fRegels.push_back(regel);
    }
}
