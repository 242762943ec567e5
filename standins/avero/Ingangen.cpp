// The entry of the demonstration "Raadll.dll" (insurers/avero/
// Raadll.h): it reads the request file, writes what it received to
// SI_CAPTURE_DIR, follows SI_SCENARIO and writes the answer file.

#include "core/base/Windows1252.h"
#include "insurers/avero/Raadll.h"
#include "standins/avero/AveroStandin.h"
#include "standins/core/SiTekst.h"

#include <QFile>

TARVO_COMPONENT_INGANG int raaReken(const char *anInvoerPad, const char *anUitvoerPad)
{
    QFile invoer(si::leesAnsi(anInvoerPad));
    if (!invoer.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray verzoek = invoer.readAll();
    si::vang(QLatin1String(si::avero::kComponent), QStringLiteral(AVERO_INGANG_RAAREKEN), verzoek);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const std::optional<QString> antwoord = si::avero::bereken(Windows1252T::decode(verzoek), scenario);
    if (!antwoord)
        return 1;
    QFile uitvoer(si::leesAnsi(anUitvoerPad));
    if (!uitvoer.open(QIODevice::WriteOnly))
        return 1;
    uitvoer.write(Windows1252T::encode(*antwoord));
    return 0;
}
