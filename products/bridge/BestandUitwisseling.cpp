#include "products/bridge/BestandUitwisseling.h"

#include "products/bridge/ComponentMelding.h"
#include "products/bridge/Werkmap.h"

QString BestandUitwisselingT::werkmapFoutTekst()
{
    return QStringLiteral("De werkmap voor de berekening kan niet worden aangemaakt. De berekening is niet gemaakt.");
}

BestandUitwisselingT::UitkomstT BestandUitwisselingT::voerUit(WerkmapT &aWerkmap, const RekenProgrammaT &aProgramma,
                                                              const std::vector<VerzoekT> &aVerzoeken,
                                                              const QString &anAntwoordNaam,
                                                              const QString &aComponent)
{
    UitkomstT uitkomst;
    if (!aWerkmap.geldig()) {
        uitkomst.melding = werkmapFoutTekst();
        return uitkomst;
    }
    for (const VerzoekT &verzoek : aVerzoeken)
        if (!aWerkmap.schrijf(verzoek.naam, verzoek.inhoud)) {
            uitkomst.melding = QStringLiteral("Het invoerbestand %1 voor %2 kan niet worden geschreven. "
                                              "De berekening is niet gemaakt.")
                                   .arg(verzoek.naam, aComponent);
            return uitkomst;
        }
    if (!aWerkmap.wis(anAntwoordNaam)) {
        uitkomst.melding = QStringLiteral("Het oude antwoordbestand %1 van %2 kan niet worden verwijderd. "
                                          "De berekening is niet gemaakt.")
                               .arg(anAntwoordNaam, aComponent);
        return uitkomst;
    }

    uitkomst.run = aProgramma.voerUit();
    for (const VerzoekT &verzoek : aVerzoeken)
        aWerkmap.wis(verzoek.naam);
    std::optional<QByteArray> antwoord = aWerkmap.leesEnWis(anAntwoordNaam);
    if (!uitkomst.run.klaar()) {
        uitkomst.melding = uitkomst.run.melding;
        return uitkomst;
    }
    if (!antwoord) {
        uitkomst.melding = GeenAntwoordTekst(aComponent);
        return uitkomst;
    }
    uitkomst.gelukt = true;
    uitkomst.antwoord = std::move(*antwoord);
    return uitkomst;
}
