#pragma once

// Fixed lists of calendar years: an empty entry, then the years in
// ascending order; the entry text is the year.

#include <optional>

class StringControlAdapterT;

// Empties the list and fills it with the empty entry and the years from
// aVan to aTot inclusive (only the empty entry when aTot < aVan); the empty
// entry is chosen.
void VulJaarLijst(StringControlAdapterT &aLijst, int aVan, int aTot);

// Chooses the year. A year the list does not offer (a stored year outside
// the years the page offers now) is added in its place among the years, so
// what is stored is shown and kept. A year of 0 or less chooses the empty
// entry.
void KiesJaar(StringControlAdapterT &aLijst, int aJaar);

// The chosen year; none on the empty entry.
std::optional<int> GekozenJaar(const StringControlAdapterT &aLijst);
