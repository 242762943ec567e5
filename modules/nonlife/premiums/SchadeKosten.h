#pragma once

// The costs a non-life premium carries on top of the covers: the insurance
// tax and the policy costs. The policy costs differ by where they are added
// (the calculation's total, the package summary, the package document); they
// are kept here side by side so that one decision changes them all.

namespace schade_kosten {

// The insurance tax on non-life premiums, as a fraction: the
// assurantiebelasting of 2026, 21 % (Wet op belastingen van rechtsverkeer,
// art. 24). The tariffs are premiums without it; every total adds it.
inline constexpr int kAssurantiebelastingJaar = 2026;
inline constexpr double kAssurantiebelasting2026 = 0.21;
inline constexpr double kAssurantiebelasting = kAssurantiebelasting2026;

// Policy costs in euros, by how the covers are paid and how many are chosen.
struct PolisKostenT
{
    double eenDekking;    // periodic premium, one cover chosen
    double meerDekkingen; // periodic premium, two or three covers chosen
    double koopsom;       // single premium, whatever was chosen
};

// What the total premium of a calculation adds to its separately priced covers.
inline constexpr PolisKostenT kTotalePremie{3.75, 5.00, 5.00};
// What the package summary adds before its tax.
inline constexpr PolisKostenT kSamenvatting{0.57, 0.57, 5.00};
// The policy costs the package document names.
inline constexpr PolisKostenT kDocumentPoliskosten{3.75, 6.00, 6.00};
// The renewal costs of the package document.
inline constexpr PolisKostenT kDocumentProlongatie{0.57, 0.57, 6.00};

// The policy costs of one place for a payment kind and a number of covers;
// 0 for a periodic premium without covers.
constexpr double getPolisKosten(const PolisKostenT &aKosten, bool aKoopsom, int anAantalDekkingen)
{
    if (aKoopsom)
        return aKosten.koopsom;
    if (anAantalDekkingen <= 0)
        return 0;
    return anAantalDekkingen == 1 ? aKosten.eenDekking : aKosten.meerDekkingen;
}

} // namespace schade_kosten
