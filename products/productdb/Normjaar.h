#pragma once

// The year of the financing-cost norms (the housing-cost ratio tables) the
// shipped product data carry: the tables' own file is named by it, and the
// maximum test's explanation says which year's norms it applied.
inline constexpr int kFinancieringslastNormjaar = 2026;
