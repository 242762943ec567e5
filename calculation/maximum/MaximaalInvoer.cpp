#include "calculation/maximum/MaximaalInvoer.h"

#include <cmath>

bool MaximaalDatumsT::operator==(const MaximaalDatumsT &anAnder) const
{
    return std::trunc(Ingangsdatum) == std::trunc(anAnder.Ingangsdatum) &&
           std::trunc(Peildatum) == std::trunc(anAnder.Peildatum);
}
