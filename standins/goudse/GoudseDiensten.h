#pragma once

#include <QString>
#include <optional>

// The further services of the demonstration "bbgoudse.dll" and "rekGoudse.dll"
// behind the dispatcher (GoudseStandin.h), each found by the end of the
// address's path, letter case ignored:
//
//   ".../soap/FlexxVermogensplan"  bereken(InvoerData): the monthly savings
//       premium that brings the deposit ("koopsom") and the premiums at the
//       user's return (the share-weighted "userRend" of the funds; 4 % without
//       funds) to "eindKapitaal" (constructie "KOOPSOM": the deposit that does
//       it alone, premium 0; with "premie" sent and no target, that premium),
//       plus each insured person's loaded risk premium of a "KAPITAAL" cover;
//       per policy year the surrender values at the five returns (STD 4 %, AVG
//       6 %, PES 2 %, USR, GAR 0 %) less 2 %, the premiums paid and the risk
//       and cost sums; the four prognoses with the funds' shares of the end
//       value; fifteen cost figures. No target, premium or deposit:
//       foutMelding.
//   ".../soap/IDepotCalIntf"       Bereken(TDepotCalData): the deposit that
//       pays the yearly premium "LPremie" for "Duur" years at "Depotrente"
//       (each payment discounted to the start), "Duur" unchanged.
//   ".../soap/TraditionalLife"     bereken(InvoerData): the premium per term
//       of "TermijnCode" that saves "VerzekerdKapitaal" (and "2") at a
//       guaranteed 3 % until "EindDatumPremie", plus the insured persons' risk
//       premiums; "ErrMsg" when the capital is 0 or less.
//   ".../soap/BeleggingsRekening"  maakProjectie(ProjectieInvoer): the account
//       with "eersteInleg" and "periodiekeInleg" each month until
//       "einddatumPeriodiekeInleg", the extra deposits and withdrawals, at the
//       four returns in the order historical 6 %, pessimistic 2 %, standard
//       4 % and the chosen return, less the core's costs; one
//       "verloopOverzicht" line per year at the chosen return.
//
// Nothing when the address is none of these.
namespace si::goudse {

std::optional<QString> dienstAntwoord(const QString &aPad, const QString &aVerzoek);

} // namespace si::goudse
