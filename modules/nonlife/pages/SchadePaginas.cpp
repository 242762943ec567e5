#include "modules/nonlife/pages/SchadePaginas.h"

#include "modules/nonlife/pages/SchadeAansprakelijkheidsVerzPage.h"
#include "modules/nonlife/pages/SchadeAlgemeenPage.h"
#include "modules/nonlife/pages/SchadeEndPage.h"
#include "modules/nonlife/pages/SchadeExtraPage.h"
#include "modules/nonlife/pages/SchadeInbWaardeMeterPage.h"
#include "modules/nonlife/pages/SchadeInboedelVerzPage.h"
#include "modules/nonlife/pages/SchadePage.h"
#include "modules/nonlife/pages/SchadeUnigarantPage.h"
#include "modules/nonlife/pages/SchadeWhsWaardeMeterExPage.h"
#include "modules/nonlife/pages/SchadeWhsWaardeMeterPage.h"
#include "modules/nonlife/pages/SchadeWoonhuisVerzPage.h"

namespace {

template <class P> SchadePaginaMakerT maker()
{
    return [] { return std::make_unique<P>(); };
}

} // namespace

void RegistreerSchadePaginas()
{
    SchadePaginaMakersT::registreer(SchadeSlotT::Onderpand, maker<SchadeAlgemeenPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::Dekkingen, maker<SchadePageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::WhsWaardeMeter, maker<SchadeWhsWaardeMeterPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::WhsWaardeMeterEx, maker<SchadeWhsWaardeMeterExPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::WoonhuisGoudse, maker<SchadeWoonhuisVerzPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::InbWaardeMeter, maker<SchadeInbWaardeMeterPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::InboedelGoudse, maker<SchadeInboedelVerzPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::AvpGoudse, maker<SchadeAansprakelijkheidsVerzPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::Elders, maker<SchadeExtraPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::SamenvattingGoudse, maker<SchadeEndPageControllerT>());
    SchadePaginaMakersT::registreer(SchadeSlotT::Unigarant, maker<SchadeUnigarantPageControllerT>());
}
