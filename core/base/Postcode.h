#pragma once

// One way to write a Dutch postcode: four digits, one blank, two capitals
// ("8011 LW"). Every postcode field stores it so, and every message that
// names a postcode writes it as the field shows it; a dossier written before
// holds "8011LW" or "8011 lw", and whatever compares two postcodes compares
// them in this form, so an address typed on one page matches the same
// address typed on another.

#include <QString>

// aTekst as "1234 AB" when it is a Dutch postcode however written (blanks
// anywhere, small letters); otherwise aTekst without its outer blanks (a
// foreign postcode, a half-typed one) as it stands.
QString NormaalPostcode(const QString &aTekst);

// Whether two texts are the same postcode, however each is written.
bool ZelfdePostcode(const QString &aEen, const QString &aAnder);
