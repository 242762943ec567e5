#include "calculation/maximum/InkomenVerloop.h"

#include <cmath>
#include <tuple>

namespace {

auto bedragen(const TInkomenMaandData &m)
{
    return std::tie(
        m.Salaris, m.VeertiendeMaand, m.VariabelInkomen, m.Overwerk, m.Onregelmatigheidstoeslag,
        m.Provisie, m.WAONa1993, m.WAOVoor1993, m.VEBToeslag, m.Freelance, m.FreelanceOverig,
        m.VariabelInkomenOverig, m.AlimentatieOntvangen, m.InkomenAftrek, m.AflopendKredietLast,
        m.DoorlopendKredietLimiet, m.Pensioen, m.OndernemerInkomen, m.WWUitkering,
        m.Nabestaandenpensioen, m.IVAUitkering, m.WGAUitkering, m.Lijfrente, m.Huurinkomsten,
        m.InkomenUitVermogen, m.NonConformingOverigInkomen, m.Prepensioen);
}

} // namespace

bool TInkomenMaandData::Verschilt(const TInkomenMaandData &anAnder) const
{
    return bedragen(*this) != bedragen(anAnder);
}

bool InkomenVerloopLijstT::operator==(const InkomenVerloopLijstT &anAnder) const
{
    if (Maanden.size() != anAnder.Maanden.size())
        return false;
    for (std::size_t i = 0; i < Maanden.size(); ++i) {
        const TInkomenMaandData &a = Maanden[i];
        const TInkomenMaandData &b = anAnder.Maanden[i];
        if (a.VanafMaand != b.VanafMaand ||
            std::trunc(a.Ingangsdatum) != std::trunc(b.Ingangsdatum) || a.Verschilt(b))
            return false;
    }
    return true;
}
