#pragma once

#include <QString>

// The names under which the demonstration lenders were shipped before they
// carried their own names (lender 86 as "Argenta", 272 as "ING", 290 as "NHP",
// 167 as "Zuiderbank", 320 as "Polder Leven"; and first 86, 272 and 290 as
// "Kustlicht Hypotheken", "Oranjebank Hypotheken", "Delta Noval Hypotheken"). Dossiers
// and office records written since keep those names where they name a lender
// (the current lender of a home, the lender of a valuation, the lender of an
// intermediary number), so a record is read through this table: an old name
// becomes the product database's name of the same lender, and every lookup
// by name finds its lender again. The lenders' codes (HDN "KL", "OB", "DN",
// "ZB", "PL") never changed.

// The product database's name for a name a lender had before; any other
// name (an unknown, a typed or a current one) as it is. Compared without
// surrounding blanks and case, as the HDN name lookups compare.
QString HuidigeLenerNaam(const QString &aNaam);

// Whether the name is a former lender name that the table converts.
bool IsOudeLenerNaam(const QString &aNaam);
