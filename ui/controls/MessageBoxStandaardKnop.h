#pragma once

// A flag of MessageBoxEx beside those of TarvoShowMessage.h: "Nee" (or
// "Annuleren") is the default button, so Enter does not confirm. For
// questions whose "Ja" cannot be undone, such as removing a row.

constexpr int MB_DEFBUTTON2 = 256;
