#pragma once

// The values of the choice lists that several existing-policy pages share.
// Qualified (polis_keuze::kClient) so that they sit beside the file-local
// constants of other pages.
namespace polis_keuze {

// Who is insured, or owns the policy ("Verzekerden", "Eigenaar").
inline constexpr int kClient = 0;
inline constexpr int kPartner = 1;
inline constexpr int kBeiden = 2;

// The tax regime ("Fiscaal").
inline constexpr int kBox1 = 2;
inline constexpr int kBox3 = 5;

// The premium term of a paid-up policy.
inline constexpr int kPremievrij = 6;

} // namespace polis_keuze
