#pragma once

// Aegon's calculation of its investment account ("BRAEG"), as the account
// page asks it by code:
//   68: the end capital of the initial and periodic deposits;
//   69: the initial deposit that with the periodic deposit reaches the
//       target (Einddoel);
//   80: the periodic deposit that, with or without an initial deposit,
//       reaches the target.
//
// Aegon's own module is not part of this program. This is a demonstration
// method ("Demonstratie") that honours the same contract: the basic
// calculator's monthly projection at the profile's net return, with no
// further costs, on a copy of the account. The pledged deposit that earns
// the interest discount (the entry described "Storting voor Rentekorting")
// is invested with the initial deposit; a solved initial deposit is the
// client's part beside it. The account itself is not changed.

#include <QString>

#include <array>
#include <functional>
#include <optional>

class BeleggingsrekeningDataT;

class AegonVermogensRekeningCalculatorT
{
public:
    static constexpr int kCodeEindkapitaal = 68;
    static constexpr int kCodeEersteStorting = 69;
    static constexpr int kCodePeriodiekeStorting = 80;
    static const QString kVersie;

    // Years 0 (the start) to 99.
    using JaarTabelT = std::array<double, 100>;
    using MeldingT = std::function<void(const QString &)>;

    // The description of the interest-discount deposit in ExtraStortingen.
    static QString Omschrijving();

    // aMelding hears every failure.
    AegonVermogensRekeningCalculatorT(const BeleggingsrekeningDataT &aRekening, MeldingT aMelding);

    // The profile name (a value 40..44) and its net return (%).
    void setProfiel(int aProfielNaam, double aNettoRendement);

    // The result of a code: the end capital, the initial or the periodic
    // deposit; none after a failure (reported) or for another code.
    std::optional<double> bereken(int aCode);

    const JaarTabelT &getKapitaal() const { return fKapitaal; }
    // What is paid in per year (the deposits).
    const JaarTabelT &getTeBetalen() const { return fTeBetalen; }
    double getRentekortingStorting() const { return fRentekorting; }

private:
    const BeleggingsrekeningDataT &fRekening;
    MeldingT fMelding;
    int fProfielNaam = 0;
    double fNettoRendement = 0;
    double fRentekorting = 0;
    JaarTabelT fKapitaal{};
    JaarTabelT fTeBetalen{};
};
