#include "pages/construction/INGRenteService.h"

#include "calculation/maximum/INGRenteService.h"
#include "ui/controls/TarvoShowMessage.h"

namespace {

INGrenteWS::FabriekT &fabriek()
{
    static INGrenteWS::FabriekT theFabriek;
    return theFabriek;
}

} // namespace

const QString INGrenteWS::kVraagOpnieuw = QStringLiteral(
    "TARVO kan geen verbinding leggen naar de rente-server van ING.  Is er een internetverbinding?\r"
    "Wilt u blijven proberen om verbinding te leggen naar de ING-website? \r\r"
    "(Als u voor \" nee\"  kiest, dan geldt deze keuze totdat u dit programma opnieuw opstart)");
const QString INGrenteWS::kGeenVerbinding = QStringLiteral("Geen internet verbinding naar webservice");

void INGrenteWS::installeer(FabriekT aFabriek)
{
    fabriek() = std::move(aFabriek);
}

std::unique_ptr<INGrenteWS> INGrenteWS::Create(const INGRenteAanvraagT &anAanvraag)
{
    return fabriek() ? fabriek()(anAanvraag) : nullptr;
}

bool INGrenteWS::inGebruik()
{
    return INGRenteToolActief() && bool(fabriek());
}

void INGrenteWS::zetInGebruik(bool aAan)
{
    ZetINGRenteToolActief(aAan);
}

bool INGrenteWS::verbindingMislukt()
{
    if (MessageDlgEx(kVraagOpnieuw, TMsgDlgType::mtError, mbYes | mbNo) == IDYES)
        return true;
    zetInGebruik(false);
    return false;
}
