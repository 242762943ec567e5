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

// A field's other rules name it alike: aRule is one of the fixed rule texts
// with "[%s]" for the field, as "Het veld [%s] dient groter of gelijk aan nul
// te zijn."; the field reads "[Inkomen per termijn] van de partner". A
// field left empty is not "below nought": give it VerplichtVeldMelding.
QString VeldRegelMelding(const QString &aRule, const QString &aLabel, const QString &aVan = QString());
