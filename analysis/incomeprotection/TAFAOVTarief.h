#pragma once

// The tariff of the TAF and DLH housing income-protection products, read
// once from the shipped tariff file "taf-aov.tarief" (resources/tarieven,
// made by scripts/tarieftabellen.cpp). Per combination of the two options
// (the extended benefit duration, extra suitable work) the file holds a
// disability factor and a combined factor (disability and unemployment),
// each two rows (row 0: a waiting period of 12 months, row 1: any other)
// by contract years 5 to 30; the insurer's own table in the same form
// replaces the file without a change of the program.

#include "insurers/TariefTabel.h"

#include <QString>

#include <optional>

class TAFAOVTariefT
{
public:
    // The file's name and the section of a factor.
    static QString bestandsnaam();
    static QString sectie(bool aTotaal, bool aVerlengdeUitkering, bool anExtraPassendeArbeid);

    // The shipped tariff, read on first use.
    static const TAFAOVTariefT &programma();
    static TAFAOVTariefT lees(const QString &aTekst);

    // The disability factor, or the combined one, as the tariff holds it (in
    // single precision); none when the tariff lacks the cell.
    std::optional<double> factor(bool aTotaal, bool aVerlengdeUitkering, bool anExtraPassendeArbeid,
                                 bool anEigenRisico12, int aJaren) const;
    // What was wrong with the file; empty when it was read whole.
    const QString &fouten() const { return fBestand.fouten(); }

private:
    explicit TAFAOVTariefT(TariefBestandT aBestand) : fBestand(std::move(aBestand)) {}

    TariefBestandT fBestand;
};
