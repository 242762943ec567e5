#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The demonstration relay of ING's price tool, IINGpricetoolProxy (SOAP 1.1,
// RPC/encoded, namespace "urn:INGpricetoolIntf-IINGpricetoolProxy") at
// "/ingwebserviceproxy.exe/soap/IINGpricetoolProxy". Each call carries the
// XML text of one price-tool question ("getInterestRateRequest") in
// aAanroep; the relay reads the mortgage and its first loan part from it.
//
// The rule ("Demonstratie", no lender's tariff), in percent:
//   - base rate of a fixed-rate period: 12 months 3.60, 60 3.70, 120 3.85,
//     240 4.10, 360 4.30 (the longest period not above the one asked, else
//     the first); variable (interestAgreement "VARIABLE") 4.40;
//   - Basistarief: the base rate, plus 0.25 for a fixed rate (the rate
//     without an active payment account);
//   - LTVtarief by totalPrincipalAmount / value: with NHG 0, up to 60 % 0,
//     up to 80 % 0.15, up to 90 % 0.30, above 0.45;
//   - Betaalklantfactor: -0.25 for a fixed rate with the discount "ABK";
//   - Dagrentefactor: +0.25 for a fixed rate without the discount "DRO";
//   - Loyaliteitsfactor: -0.10 when the first loan part carries an "LBSR"
//     discount with an amount above 0 (in a list: and HeeftLoyaliteit);
//   - Variabelefactor: 0;
//   - Rente: the sum of the above. A current loan part ("LEGACY_AVERAGED"):
//     Basistarief is its averagedInterestRate (as percent), Rente that plus
//     the loyalty factor, the other factors 0;
//   - Overbrug (bridge loan): the variable base rate plus 1.00, 5.40.
// GetRenteInfo answers the eight values and an empty error. GetRentelijst
// answers "priceinfo" with one "rente" child per period (variable: one of 1
// month "Variabel"; fixed: "1 jaar vast", "5 jaar vast", "10 jaar vast",
// "20 jaar vast", "30 jaar vast"), its ten children in the client's order,
// the rates times 1000 as whole numbers.
// A question without a loan part or a property value gets the error
// kOnvolledig; the scenario "rente-fout" answers kRenteFout to every question.
// With SI_ING_APIKEY set (the demonstration office's relay) a question whose
// apiKey differs gets kSleutelFout, as the price tool refuses a key it did
// not issue.
namespace si::centraal {

inline constexpr const char *kINGRelayPad = "/ingwebserviceproxy.exe/soap/IINGpricetoolProxy";
inline constexpr const char *kINGRelayNs = "urn:INGpricetoolIntf-IINGpricetoolProxy";
inline constexpr const char *kOnvolledig = "Demonstratie: de vraag aan de rentetool is onvolledig.";
inline constexpr const char *kRenteFout = "Demonstratie: de rentetool kent deze hypotheek niet.";
inline constexpr const char *kSleutelFout = "Demonstratie: de API-sleutel van de rentetool is onbekend.";

// What the relay reads of a question.
struct PrijsVraagT
{
    QString apiKey;
    bool heeftLeningdeel = false;
    bool variabel = false;
    long long maanden = 0;
    bool bestaand = false;
    double middelrente = 0; // fraction, as sent
    bool loyaliteit = false;
    QStringList kortingen;
    bool nhg = false;
    double hoofdsom = 0;
    double waarde = 0;
    double overbrugging = 0;
};
// Nothing when the text is no price-tool question.
std::optional<PrijsVraagT> leesPrijsVraag(const QString &aXml);

struct RenteWaardenT
{
    double rente = 0;
    double basistarief = 0;
    double ltv = 0;
    double loyaliteit = 0;
    double betaalklant = 0;
    double dagrente = 0;
    double variabel = 0;
    double overbrug = 0;
};
RenteWaardenT renteVoor(const PrijsVraagT &aVraag, bool aVariabel, long long aMaanden, bool aLoyaliteit);

// The whole answer envelope of an operation (GetRenteInfo, GetRentelijst)
// to the request envelope; empty for an operation the relay does not have.
QByteArray ingRelayAntwoord(const QString &anOperatie, const QByteArray &anEnvelop, bool aRenteFout);

} // namespace si::centraal
