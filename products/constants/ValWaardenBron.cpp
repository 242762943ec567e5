#include "products/constants/ValWaardenBron.h"

#include "products/productdb/ValWaarden.h"

#include <memory>

ValWaardenBronT::ValWaardenBronT(const ValWaardenT &aWaarden)
    : fWaarden(aWaarden)
{
}

double ValWaardenBronT::waarde(int anId, double aDefault) const
{
    return fWaarden.GetWaarde(anId, aDefault);
}

void ValWaardenBronT::installeer()
{
    ProductValuesSourceT::setCurrent(std::make_shared<ValWaardenBronT>(ValWaardenT::Instance()));
}
