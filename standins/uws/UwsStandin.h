#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QString>

// The demonstration universal calculation service: the operation
// UWSInterface.ExecuteReq(CommandStr, XmlInput) at "/UWS.svc", answering each
// service function the program's modules call with the elements they read,
// priced by the stand-in core's method:
//
//   AANVRAAG_AEGON_ORV / _SPAAR / _VERZEKERENBELEGGENWONEN   calculateUVL:
//       the premium ("C"), and the deposit ("A") or high premium ("B") sent
//   AANVRAAG_DELTA_LLOYD_BEREKEN_ORV    the term-life premium per term
//   AANVRAAG_DELTA_LLOYD_BEREKEN_HSV    the savings premium for the target
//       capital, or the capital of the premium, and the yearly values
//   AANVRAAG_DELA_DLP                   the premiums of the five terms
//   AANVRAAG_DELA_DUP                   Dela's funeral premiums per cover
//       and insured (UitvaartDiensten.h)
//   AANVRAAG_REAAL_COMBI                the term-life premium per term
//       ("PREMIE_LAAG") and the premium's end date
//   AANVRAAG_REAAL_BEREKEN_LUR / _ULR / _DIL / _LOR   the monthly payment
//       of the single deposit over the term at 3 % (DIL: of 100,000 over 20
//       years), or the build-up capital at the standard return (LOR), in
//       "MaandbedragMetActueleRente"
//   AANVRAAG_AEGON_GKI                  the yearly payment of the purchase
//       sum, or the purchase sum of the payment (a level annuity certain at
//       3 % with the core's costs)
//   AANVRAAG_AEGON_GKS                  the end capital of the purchase sum
//       at the standard return
//   VERSIE_ALLIANZ, AANVRAAG_ALLIANZ    Allianz's engine version and the
//       deposit and value course of "berekenScenarios" (standins/allianz)
//   AANVRAAG_NN_NORMEN, AANVRAAG_NN_BEREKEN_BS, AANVRAAG_NN_BEREKEN_ORV
//       NN's bank-savings limits and calculations and its term life (UwsNN.h)
//   AANVRAAG_NORTHWEST                  NorthWest's funeral application:
//       the login checked against SI_UWS_GEBRUIKER and SI_UWS_WACHTWOORD
//       (by default "demonstratie", "Demonstratie-2026"), an application id
//       "DEMO-nnnnnn" (ontbrekend: none), or ErrorCount 1 with its Bericht
//
// Any other function answers with one error "Onbekende servicefunctie". The
// answer text is the service's envelope: <UWSAntwoord> with <UWSResult>
// (the result document) and <Errors> (<ErrorCount>, <Error>...).
namespace si::uws {

constexpr const char *kComponent = "uws";

// The ExecuteReqResult text of one call under a scenario (weigering: one
// error; leeg: an empty text; ontbrekend: a result without the priced
// elements; te-lang: a very long text).
QString voerUit(const QString &aCommand, const QString &anXmlInput, ScenarioT aScenario = ScenarioT::Normaal);

// The whole HTTP answer to a received HTTP request (status line, headers and
// body): a SOAP answer, a SOAP fault (scenario soap-fout, or a message that
// is no call of the operation) or 404 for another path.
QByteArray httpAntwoord(const QByteArray &aMethode, const QByteArray &aPad, const QByteArray &aBody,
                        ScenarioT aScenario);

} // namespace si::uws
