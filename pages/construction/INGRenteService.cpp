#include "pages/construction/INGRenteService.h"

#include "calculation/maximum/INGRenteService.h"
#include "pages/construction/LeningdeelProducten.h"
#include "ui/controls/TarvoShowMessage.h"

namespace {

INGrenteWS::FabriekT &fabriek()
{
    static INGrenteWS::FabriekT theFabriek;
    return theFabriek;
}

} // namespace

const QString INGrenteWS::kVraagOpnieuwBegin =
    QStringLiteral("TARVO kan geen verbinding leggen naar de rente-server van ");
const QString INGrenteWS::kInstellingenPlek =
    QStringLiteral("Instellingen \u2192 Kantoor, tabblad \"Oranjebank Rentetool\"");

QString INGrenteWS::VraagOpnieuw(const QString &aLener)
{
    const QString lener = aLener.isEmpty() ? lenerNaam() : aLener;
    return kVraagOpnieuwBegin + lener
           + QStringLiteral(".  Is er een internetverbinding?\r"
                            "Wilt u blijven proberen om verbinding te leggen naar de website van %1? \r"
                            "(Het adres van de rente-server staat onder %2, veld \"Server\".)\r\r"
                            "(Als u voor \" nee\"  kiest, dan geldt deze keuze totdat u dit programma opnieuw "
                            "opstart)")
                 .arg(lener, kInstellingenPlek);
}

QString INGrenteWS::lenerNaam()
{
    // The tool serves the lender's labels; the demonstration office and most
    // product databases hold one of them.
    static constexpr int kLeners[] = {272, 274, 275, 276};
    try {
        for (int id : kLeners)
            if (const QString naam = LeningdeelProductenT::programma().maatschappijNaam(id); !naam.isEmpty())
                return naam;
    } catch (...) {
        // Without a product database the message names no lender.
    }
    return QStringLiteral("de geldverstrekker");
}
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

bool INGrenteWS::verbindingMislukt(const QString &aLener)
{
    if (MessageDlgEx(VraagOpnieuw(aLener), TMsgDlgType::mtError, mbYes | mbNo) == IDYES)
        return true;
    zetInGebruik(false);
    return false;
}
