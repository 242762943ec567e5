#pragma once

// The commission code of the insurers whose engines take commission: the
// policy's Provisie holds "<maker> A<closing x 100>D<continuing x 100>"
// ("cardif A250D75", "callas A1250D35"); the pages write it, the pages and
// the set-up of a run read it back.

#include <QString>

namespace ProvisieCode {

// aVoorvoegsel with its blank ("callas "). The closing commission is
// truncated to hundredths (with a small tolerance, so 2.3 stays 230), the
// continuing one rounded (halves to even).
QString maak(const QString &aVoorvoegsel, double anAfsluit, double aDoorlopend);

// Both percentages from a code; a code that does not begin with the prefix
// (exactly) reads as two zeros, and so does a part that is no whole number.
void lees(const QString &aVoorvoegsel, const QString &aCode, double &anAfsluit, double &aDoorlopend);

} // namespace ProvisieCode
