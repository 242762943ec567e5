#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The insurers' own SOAP services that the demonstration service answers
// beside the universal calculation service, each at its own path:
//
//   "/opbouw/ORVPremium.svc"  Brand New Day's IORVPremium.Calculate
//       (document/literal): the monthly or yearly premium of the term life
//       (the core's loaded risk premium of the insured sum over the maturity,
//       level, linear or annuity-shaped at the percentage sent) in
//       CalculateResult/Premium; an application id or password other than
//       the ones issued, or an insured person under 18, answer HasError with
//       a Message. Served over TLS when the service is started with a
//       certificate (see main.cpp).
//   "/soap/ILCDSoapserver"    Legal and General's ILCDSoapserver (RPC/
//       encoded): getLCDActualVersion answers "Demonstratie LCD 1.0";
//       Calculate_Print_LegalCD_With_XLGO reads the "lg" document and answers
//       result 0 with an "lg" document holding the version and
//       offerte/IndividueleOfferte/Resultaat/Premie (the premium per term of
//       PremieFrequentie), or lg/Error for an insured person under 18.
//   "/FMWebService3.asmx"     NN's fund-mosaic service (FondsenMozaiekDienst.h).
//   "/goweb/services/UitvaartKostenVerzekering3"  Klaverblad's funeral
//       premium service (SOAP 1.2, UitvaartDiensten.h).
namespace si::uws {

// The answer envelope and whether it is a fault (HTTP 500).
struct DienstAntwoordT
{
    QString envelop;
    bool fout = false;
};

// Nothing (an empty envelope) when the path is none of these services.
DienstAntwoordT verzekeraarDienst(const QString &aPad, const QString &aBody, ScenarioT aScenario);

// The login Brand New Day's service takes: SI_BND_APPLICATIE and
// SI_BND_WACHTWOORD (the demonstration office's own, made in the user's
// secret store by --aanmelding-uit-kluis), else the stand-in's own for the
// tests ("demonstratie-bnd", "Demonstratie-2026").
QString bndApplicatie();
QString bndWachtwoord();

} // namespace si::uws
