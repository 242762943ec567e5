#pragma once

// What the forms of the income-protection pages build their rows from.

#include "pages/support/PageFormBuilder.h"

// A check box with its own caption, in a row without a label.
inline PageControlSpecT AOVVinkje(const QString &aNaam, const QString &aTekst)
{
    PageControlSpecT spec{PageControlKindT::Check, aNaam};
    spec.text = aTekst;
    return spec;
}
