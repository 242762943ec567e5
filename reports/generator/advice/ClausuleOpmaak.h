#pragma once

// How the product clauses write their figures: amounts whole ("€ 12.500,-")
// or with cents ("€ 125,00"), a term as the lower-cased name of its field,
// percentages and the yes/no features of the clause tables.

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/model/ModelFields.h"

#include <QString>

#include <cmath>

namespace clausule_opmaak {

inline QString Heel(double aBedrag)
{
    return FormatBedrag(true, true, false, aBedrag);
}

inline QString Centen(double aBedrag)
{
    return FormatBedragCenten(true, true, false, aBedrag);
}

// The display name of a term field in lower case ("maand", "4 weeks").
inline QString Termijn(const DataEnumerationFieldT &aTermijn)
{
    return aTermijn.getDisplayName().toLower();
}

// Two decimals of the value rounded to three significant digits
// ("2,50", "12,30").
inline QString DrieCijfers(double aWaarde)
{
    if (aWaarde == 0.0 || !std::isfinite(aWaarde))
        return FixedText(0.0, 2);
    const double schaal = std::pow(10.0, 2 - static_cast<int>(std::floor(std::log10(std::fabs(aWaarde)))));
    return FixedText(std::round(aWaarde * schaal) / schaal, 2);
}

inline QString JaNee(bool aWaar)
{
    return aWaar ? QStringLiteral("ja") : QStringLiteral("nee");
}

// An amount cell of a column text: "€" and the amount without sign
// (with cents, or whole with ",-") right-aligned behind the given blanks
// within the cell's width. An amount wider than the cell widens it: it is
// never cut.
inline QString KolomBedrag(double aBedrag, int aBlanks, int aBreedte, bool aCenten)
{
    const QString bedrag = aCenten ? FormatBedragCenten(true, false, false, aBedrag)
                                   : FormatBedragKaal(true, false, aBedrag) + QStringLiteral(",-");
    if (bedrag.size() >= aBreedte)
        return QStringLiteral("€") + bedrag;
    return QStringLiteral("€") + (QString(aBlanks, QLatin1Char(' ')) + bedrag).right(aBreedte);
}

} // namespace clausule_opmaak
