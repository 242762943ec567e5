#pragma once

#include <QByteArray>
#include <QString>

// The demonstration bank-package comparison service ("Demonstratie"): the
// interface IKnabservice at "/scripts/knabwebservice.exe/soap/IKnabservice"
// (SOAP 1.1, RPC/encoded, namespace "urn:KnabserviceIntf-IKnabservice"),
// operations Calculate and CalculateZakelijk. DataIn is the request text
// "KnabCalculationRequest", DataOut the answer "KnabCalculationResults"
// with one "resultaat" per package; numbers are written with a decimal
// comma, as the service writes them.
//
// The fee rule, per package a row of the tables in KnabStandin.cpp; all
// amounts per month (private) or per year (business), interest as income
// written negative, so that TotaleKosten is the sum of the elements:
//  private (11 packages; the tenth is the reference "Demonstratie Knab
//  plusrekening"):
//    PakketKosten        the package's monthly fee
//    ExtraBetaalpas      fee per pass beyond one per account
//    ExtraBetaalRekening fee per account beyond the first
//    CreditCard          fee per credit card
//    RenteBetaalrekening -(credit balance × the package's rate ÷ 12)
//    DebetRente          debit balance × 12 % ÷ 12 × days overdrawn ÷ 30
//    RenteSpaarrekening  -(savings × the package's savings rate ÷ 12)
//    GemisteDebetRente, GemisteCreditrente, FinancieelPlan  0
//  business (4 packages; the fourth is the reference "Demonstratie Knab
//  zakelijke rekening"):
//    PakketKosten        12 × the monthly fee × accounts
//    Betaalpas           12 × fee per pass
//    InternetBankieren   12 × the online-banking fee
//    TransactieKosten    12 × transactions × the fee per transaction
//    CreditCardkosten    12 × fee per credit card
//    RenteBetaalrekening -(credit balance × the package's rate)
//    RenteSpaarrekening  -(savings × the savings rate)
//    Afromen             0
//    TotaleKostenJaar1   TotaleKosten less the starter's discount (the
//                        package fee of the first year); Jaar2 TotaleKosten
// Amounts rounded to cents. The third private package and the second
// business package carry the remark "Demonstratie: alleen met een vast
// inkomen#Vraag naar de voorwaarden#Tarieven 2026" (two "#").
//
// Scenarios (SI_SCENARIO): knab-onzin (DataOut is no XML), knab-weinig (3
// packages), knab-veel (12 private or 5 business packages: one more than the
// answer may hold, or than the page shows), soap-fout (a SOAP fault),
// verbroken (closed unanswered). Every call is recorded (SI_CAPTURE_DIR) as
// "knab-<operation>-<n>.txt".
namespace si::knab {

inline constexpr const char *kPad = "/scripts/knabwebservice.exe/soap/IKnabservice";
inline constexpr const char *kOpmerking =
    "Demonstratie: alleen met een vast inkomen#Vraag naar de voorwaarden#Tarieven 2026";

// The answer text of one request (without the envelope).
QString priveAntwoord(const QString &aVerzoek, const QString &aScenario);
QString zakelijkAntwoord(const QString &aVerzoek, const QString &aScenario);

// The whole HTTP answer to one request; empty: close without answering.
QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody);

} // namespace si::knab
