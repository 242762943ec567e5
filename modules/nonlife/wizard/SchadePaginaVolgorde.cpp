#include "modules/nonlife/wizard/SchadePaginaVolgorde.h"

#include "model/ModelDossierSchade.h"

namespace {

constexpr int kKoopsom = 1;

struct SlotRijT
{
    SchadeSlotT slot;
    const char *code;
};

constexpr SlotRijT kSlots[kAantalSchadeSlots] = {
    {SchadeSlotT::Client, ""},
    {SchadeSlotT::Partner, ""},
    {SchadeSlotT::Onderpand, "SC.10"},
    {SchadeSlotT::Dekkingen, "SC.12"},
    {SchadeSlotT::WhsWaardeMeter, "SC.3"},
    {SchadeSlotT::WhsWaardeMeterEx, "SC.2"},
    {SchadeSlotT::WoonhuisGoudse, "SC.1"},
    {SchadeSlotT::InbWaardeMeter, "SC.5"},
    {SchadeSlotT::InboedelGoudse, "SC.6"},
    {SchadeSlotT::AvpGoudse, "SC.11"},
    {SchadeSlotT::Elders, "SC.7"},
    {SchadeSlotT::SamenvattingGoudse, "SC.8"},
    {SchadeSlotT::Unigarant, "SC.5"},
    {SchadeSlotT::UnigarantEx, "SC.4"},
    {SchadeSlotT::Documenten, ""},
};

bool eenGoudse(const SchadeDataT &s)
{
    return s.WoonhuisVerzGoudse.getValue() || s.InboedelVerzGoudse.getValue() ||
           s.AansprakelijkheidsVerzGoudse.getValue();
}

bool eenUnigarant(const SchadeDataT &s)
{
    return s.WhsVerzUnigarant.getValue() || s.InbVerzUnigarant.getValue() || s.AvpVerzUnigarant.getValue() ||
           s.RechtVerzUnigarant.getValue() || s.OngVerzUnigarant.getValue();
}

} // namespace

const std::array<SchadeSlotT, kAantalSchadeSlots> &SchadeSlots()
{
    static const std::array<SchadeSlotT, kAantalSchadeSlots> volgorde = [] {
        std::array<SchadeSlotT, kAantalSchadeSlots> a{};
        for (int i = 0; i < kAantalSchadeSlots; ++i)
            a[size_t(i)] = kSlots[i].slot;
        return a;
    }();
    return volgorde;
}

const char *SchadeSlotCode(SchadeSlotT aSlot)
{
    return kSlots[int(aSlot)].code;
}

bool SlaSchadeSlotOver(SchadeSlotT aSlot, const SchadeDataT &s)
{
    switch (aSlot) {
    case SchadeSlotT::Partner:
        return !s.Algemeen.heeftPartner();
    case SchadeSlotT::WhsWaardeMeter:
    case SchadeSlotT::WhsWaardeMeterEx:
        return !(s.WoonhuisVerzGoudse.getValue() && s.WoonhuisWaardeMeterGoudse.getValue()) &&
               !s.WhsUnigarantHwMeter.getValue();
    case SchadeSlotT::WoonhuisGoudse:
        return !s.WoonhuisVerzGoudse.getValue();
    case SchadeSlotT::InbWaardeMeter:
        return !s.InboedelVerzGoudse.getValue() || !s.InboedelWaardeMeterGoudse.getValue();
    case SchadeSlotT::InboedelGoudse:
        return !s.InboedelVerzGoudse.getValue();
    case SchadeSlotT::AvpGoudse:
        return !s.AansprakelijkheidsVerzGoudse.getValue();
    case SchadeSlotT::Elders:
        return (!s.VerzTypeBetaling.isNull() && s.VerzTypeBetaling.getValue() == kKoopsom) || !eenGoudse(s);
    case SchadeSlotT::SamenvattingGoudse:
        return !eenGoudse(s);
    case SchadeSlotT::Unigarant:
    case SchadeSlotT::UnigarantEx:
        return !eenUnigarant(s);
    case SchadeSlotT::Client:
    case SchadeSlotT::Onderpand:
    case SchadeSlotT::Dekkingen:
    case SchadeSlotT::Documenten:
        return false;
    }
    return false;
}
