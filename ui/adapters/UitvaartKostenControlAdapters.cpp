#include "ui/adapters/UitvaartKostenControlAdapters.h"

int AantalPersonenControlAdapterT::getAantalPersonen() const
{
    if (!GetEnabled())
        return 0;
    switch (getValue())
    {
    case 1: return 25;
    case 2: return 50;
    case 3: return 100;
    default: return 0;
    }
}
