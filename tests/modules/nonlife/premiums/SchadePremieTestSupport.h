#pragma once

// What the premium tests share: the margin of an unrounded figure and the
// values of the payment and duration choices.

#include "core/base/Types.h"

namespace schade_test {

// Nothing is rounded: the figures agree up to the last bits of a double.
inline constexpr double kMarge = 1e-9;
// "Koopsom" of the payment kind.
inline constexpr int kKoopsom = 1;
// The payment terms.
inline constexpr int kMaand = 0;
inline constexpr int kKwartaal = 1;
inline constexpr int kHalfJaar = 2;
inline constexpr int kJaar = 3;
// The durations.
inline constexpr int kEenJaar = 0;
inline constexpr int kDrieJaar = 1;
inline constexpr int kVijfJaar = 2;
// 1 January 2026.
inline constexpr TDateTime kStart = 46023;

} // namespace schade_test
