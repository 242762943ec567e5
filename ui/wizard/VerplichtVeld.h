#pragma once

// The one message of a required field left empty, whichever check finds it
// (the wizard's required-field check, a page's own rules, the pages that
// mark their main input): "Het veld [Beroep] van de partner dient ingevuld
// te worden.". The adviser reads the field's label as the page shows it and,
// on a page with a column per person, whose field it is; the focus goes to
// the field itself.

#include <QString>

// aLabel: the field's label, without the colon that ends it on some pages
// (taken off here). aVan: whose field it is ("de cliënt", "de partner"),
// empty where the label names the field alone. A field without a label
// text is pointed at where the cursor is.
QString VerplichtVeldMelding(const QString &aLabel, const QString &aVan = QString());
