#include "calculation/engine/OpnameStortingProxy.h"

OpnameStortingDoelT::~OpnameStortingDoelT() = default;

void OpnameStortingProxyT::ontkoppel(const OpnameStortingDoelT *aDoel)
{
    if (fDoel == aDoel)
        fDoel = nullptr;
}

double OpnameStortingProxyT::storting(TDateTime aDatum, const QString &aTekst, double aBedrag)
{
    return fDoel != nullptr && aBedrag > 0.0 ? fDoel->stort(aDatum, aTekst, aBedrag) : 0.0;
}

double OpnameStortingProxyT::opname(TDateTime aDatum, const QString &aTekst, double aBedrag)
{
    return fDoel != nullptr && aBedrag > 0.0 ? fDoel->onttrek(aDatum, aTekst, aBedrag) : 0.0;
}

double OpnameStortingProxyT::getSaldo() const
{
    return fDoel != nullptr ? fDoel->getSaldo() : 0.0;
}
