#include "pages/provisions/PolisProductBron.h"

#include "products/controller/MijDB.h"

namespace {

BlackboxControllerT *&vervanger()
{
    static BlackboxControllerT *theController = nullptr;
    return theController;
}

} // namespace

BlackboxControllerT &PolisBlackboxController()
{
    if (BlackboxControllerT *controller = vervanger())
        return *controller;
    return TMijDB::Instance().Controller();
}

PolisControllerOverrideT::PolisControllerOverrideT(BlackboxControllerT &aController)
    : fVorige(vervanger())
{
    vervanger() = &aController;
}

PolisControllerOverrideT::~PolisControllerOverrideT()
{
    vervanger() = fVorige;
}
