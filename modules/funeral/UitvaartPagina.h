#pragma once

// What the funeral pages share: the policy they were loaded with and its
// insurer code (the key of the page picture), the header by insurer, and
// the small rules of the pages that tests pin down on their own.

#include "core/base/Types.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>

class UitvaartVerzekeringDataT;

// The answers of the health questions (JaNeeEnumerationT).
namespace uitvaart_pagina {
inline constexpr int kJa = 1;
inline constexpr int kNee = 2;
} // namespace uitvaart_pagina

// The page title of an insurer (the policy's Maatschappij); an insurer
// outside the list gets its display name.
QString UitvaartPaginaTitel(int aVerzekeraar);

// The premium as UV.91 shows it: "€ " and the amount in the Dutch number
// format, whatever the machine's own, cut two digits after the comma and a
// single decimal padded with "0" (7.2 gives "€ 7,20", 12 gives "€ 12").
QString UitvaartPremieTekst(double aPremie);

// The start date of a new policy: the first of next month when today is at
// most the 20th, else the first of the month after (20 June gives 1 July,
// 21 June 1 August).
TDateTime UitvaartIngangsDatum(TDateTime aVandaag);

class UitvaartPaginaT : public WizardPageControllerT
{
public:
    UitvaartVerzekeringDataT *Polis() const { return fPolis; }
    // The insurer code the page was loaded with.
    const QString &Product() const { return fProduct; }

protected:
    // Keeps the policy and its code.
    void bindPolis(UitvaartVerzekeringDataT &aPolis);
    // The product picture of the kept code, the title by the policy's
    // insurer and, unless kept, an empty description.
    void toonKop(bool aWisOmschrijving = true);

    UitvaartVerzekeringDataT *fPolis = nullptr;
    QString fProduct;
};
