#pragma once

// The texts of the situation pages' help buttons and messages that are the
// same on every page that shows them.

#include "calculation/engine/FormatBedrag.h"

#include <QString>

namespace situatietekst {

// The help of the rounding buttons (the purchase page words it its own way).
inline const QString kAfrondHelp = QStringLiteral(
    "Als u klikt op de pijl omhoog, wordt het bedrag naar boven afgerond.\r"
    "Als u klikt op de pijl omlaag, wordt het bedrag naar beneden afgerond.\r\r"
    "Op het hoofdscherm, in het menu \"Instellingen\", submenu \"Functionaliteit\", kunt u kiezen hoe u wilt "
    "afronden. Keuze uit 100, 250, 500 of 1000 euro.");
// Why the own money is greyed on the financing pages: it is put together on
// the specification beside it, from the balances of the current situation.
// Shown below the field and as its tooltip.
inline const QString kEigenGeldUitleg =
    QStringLiteral("Het eigen geld typt u niet in dit veld: u stelt het samen met de knop naast het veld, uit de "
                   "tegoeden die op tabblad \"Vermogen\" van de huidige situatie staan.");
// The tooltip of the button beside the own money, which opens the
// specification S.10.
inline const QString kSpecEigenInbrengKnop =
    QStringLiteral("Opent de \"Specificatie Eigen Inbreng\" (S.10): kies per tegoed van tabblad \"Vermogen\" "
                   "hoeveel u ervan gebruikt als eigen geld.");
// The help beside the buy-out of a former partner or co-owner.
inline const QString kAfkoopExPartnerInfo = QStringLiteral(
    "In drie situaties kan een afkoopbedrag worden opgevoerd:\r- Echtscheiding\r- Beëindiging van een "
    "geregistreerd partnerschap of duurzaam samenlevensverband\r- Verwerving uit onverdeelde boedel op grond van "
    "erfopvolging.\rIn al deze situatie is sprake van vergroting van eigendom en het bedrag valt dus in Box 1.\r\r"
    "LET OP: in sommige gevallen is overdrachtsbelasting verschuldigd!");
// The help beside the transfer tax on the part bought.
inline const QString kOverdrachtsbelastingInfo = QStringLiteral(
    "In het geval van uitkopen van een ex-partner c.q. mede-eigenaar is in deze gevallen overdrachtsbelasting "
    "verschuldigd: \r - de kopende partij is voor minder dan 40% eigenaar van de woning óf \r - de kopende partij is "
    "voor méér dan 60% eigenaar van de woning.\r\rIn geval dat de eigendomsverhouding van het onderpand wijzigt, "
    "bijvoorbeeld als de één een deel van het huis koopt van de ander, is overdrachtsbelasting verschuldigd over "
    "het gedeelte dat gekocht wordt.");
// The non-life button when the program's non-life module was not installed
// at start-up (the program always installs it; a page on its own has none).
inline const QString kSchadeNietBeschikbaar = QStringLiteral(
    "Het berekenen van schadeverzekeringen kan niet worden gestart: de schademodule van het programma is niet gestart.");

// Beside the own money, when the inventory's savings and shares do not
// cover aBedrag of it.
inline QString EigenGeldNietGedektTekst(double aBedrag)
{
    return QStringLiteral("Niet gedekt door tegoeden in de inventarisatie: ") + FormatBedragKaal(aBedrag, true) +
           QStringLiteral(" (van de rekening-courant)");
}

// Why "Kosten inlossen verplichtingen" holds what it holds, as its tooltip:
// the field is greyed while no credit is chosen to be paid off from the
// mortgage, and the adviser must know where that choice is made.
inline QString InlossenVerplichtingenUitleg(bool aHeeftInTeLossen, double aBedrag)
{
    const QString waar = QStringLiteral(
        "Welke kredieten de hypotheek aflost, kiest u met \"Oversluiten in hypotheek\" bij het krediet op de "
        "pagina \"Hypotheekberekening\" (H.1), of bij \"Krediet aflossen\" op de pagina \"Verplichtingen "
        "(leningen e.d.)\" van de huidige situatie.");
    if (!aHeeftInTeLossen)
        return QStringLiteral("Er zijn geen kredieten gekozen om met de hypotheek af te lossen. ") + waar;
    return QStringLiteral("Het saldo van de kredieten die de hypotheek aflost: ") + FormatBedragKaal(aBedrag, true) +
           QStringLiteral(". ") + waar;
}

} // namespace situatietekst
