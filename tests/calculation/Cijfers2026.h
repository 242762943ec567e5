#pragma once

#include "calculation/engine/Instellingen.h"

// The built-in figures of 2026 (no figures file), as the tax tests read them.
inline const InstellingenObjectT &cijfers2026()
{
    static const InstellingenObjectT cijfers{QString()};
    return cijfers;
}
