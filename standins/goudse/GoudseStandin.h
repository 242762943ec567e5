#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QString>

// The demonstration dispatcher "GoudseServer.dll" of De Goudse
// (insurers/goudse/GoudseServerAbi.h). It serves one service, the
// savings mortgage "spaarhypotheek" of "bbgoudse.dll" (any address whose
// path ends in "/soap/spaarhypotheek", letter case ignored), through execute
// and through its own web server on loopback.
//
// bereken prices by the stand-in core's method: the monthly savings premium
// P that, with the deposit D (each less the core's costs), grows at the
// return sent to the target capital over the months from ingangsdatum to
// einddatum, plus the loaded risk premium of each insured person's amount
// (level cover) per month. With a high/low factor R sent, D = (R - 1) x 12 P.
// The waiver premium of the first insured person is 4 % (TARIEFA) or 6 %
// (TARIEFB) of the premium. Each policy year (the last part-year included)
// gets the sum of premiums and the savings value less 2 % surrender costs.
// A target capital of 0 or less gets foutMelding.
namespace si::goudse {

constexpr const char *kComponent = "goudse";

// The answer envelope to a request envelope sent to an address: a SOAP
// fault for another service, a request that cannot be read or the scenario
// soap-fout; weigering answers foutMelding; leeg an empty text.
QString voerUit(const QString &anAdres, const QString &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

// The dispatcher's web server on 127.0.0.1 (one at a time).
bool startWebServer(int aPoort);
void stopWebServer();

} // namespace si::goudse
