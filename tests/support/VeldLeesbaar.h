#pragma once

// Whether a one-line field shows its whole text: the room Qt's line edit
// draws its text in (the style's contents rectangle less the text margins
// and the edit's own margin of two pixels each side) against the width of
// the text as shown. A text wider than that is drawn scrolled, its start or
// end cut off ("aarrekening Triodos gezamenlijk", "2.500" for "€ 32.500").

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace veld_leesbaar {

inline int tekstRuimte(const QLineEdit &anEdit)
{
    QStyleOptionFrame optie;
    optie.initFrom(&anEdit);
    optie.rect = anEdit.rect();
    optie.lineWidth = anEdit.hasFrame() ? anEdit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &optie, &anEdit) : 0;
    const QRect binnen = anEdit.style()->subElementRect(QStyle::SE_LineEditContents, &optie, &anEdit);
    const QMargins marges = anEdit.textMargins();
    constexpr int kEigenMarge = 2;
    return binnen.width() - marges.left() - marges.right() - 2 * kEigenMarge;
}

inline bool toontHeleTekst(const QLineEdit &anEdit)
{
    return anEdit.fontMetrics().horizontalAdvance(anEdit.displayText()) <= tekstRuimte(anEdit);
}

} // namespace veld_leesbaar
