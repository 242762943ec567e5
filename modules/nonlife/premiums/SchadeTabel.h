#pragma once

// Reading a tariff table by a class or level the calculation was given: a
// stored value the table does not have reads as 0, never past its end.

#include <cstddef>

template <typename T, std::size_t N> constexpr T waardeOf0(const T (&aTabel)[N], int anIndex)
{
    if (anIndex < 0 || anIndex >= int(N))
        return T{};
    return aTabel[anIndex];
}
