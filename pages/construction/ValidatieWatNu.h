#pragma once

// What the adviser can change when a lender check of the construction's
// validation (page CV.1) finds something: per message code of the lender
// checks, the page and field where it is mended, as lines the page shows
// under the finding ("|" starts a line). Every finding ends with how a
// deliberate deviation is recorded.

#include <QString>

// The lines for the finding with that code (never empty).
QString ValidatieWatNu(int aCode);

// The line that closes every finding: ticking "Negeer deze validaties" and
// recording the reason.
extern const QString kValidatieBewustAfwijken;
