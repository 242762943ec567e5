#pragma once

// A lender rule known by its name only (a name of table
// "MetaValidatienamen"): message builders ask for a lender's setting by the
// name its rule document gives it, whatever number the product database
// gives that name.

#include <QString>

#include <optional>

class TBlackboxHypotheekValidatieDB;

// The whole-number value of the rule named aNaam (any case) in the reader's
// lender rules; none when the database does not know the name, or the
// lender's document leaves the rule out or empty.
std::optional<int> RegelGeheelOpNaam(TBlackboxHypotheekValidatieDB &aLezer, const QString &aNaam);
