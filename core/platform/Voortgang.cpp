#include "core/platform/Voortgang.h"

#include <utility>

namespace {

VoortgangDienstenT &voortgangDiensten()
{
    static VoortgangDienstenT theDiensten;
    return theDiensten;
}

} // namespace

VoortgangDienstenT InstalleerVoortgangDiensten(VoortgangDienstenT aDiensten)
{
    return std::exchange(voortgangDiensten(), std::move(aDiensten));
}

std::unique_ptr<VoortgangT> MaakVoortgangVenster()
{
    const VoortgangDienstenT &d = voortgangDiensten();
    return d.maakVenster ? d.maakVenster() : nullptr;
}

std::unique_ptr<VoortgangT> MaakAfbreekbaarVoortgangVenster()
{
    const VoortgangDienstenT &d = voortgangDiensten();
    return d.maakAfbreekbaarVenster ? d.maakAfbreekbaarVenster() : nullptr;
}

BezigT::BezigT()
{
    if (const auto &begin = voortgangDiensten().beginBezig)
        begin();
}

BezigT::~BezigT()
{
    if (const auto &einde = voortgangDiensten().eindeBezig)
        einde();
}
