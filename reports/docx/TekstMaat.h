#pragma once

// The width of a text in the report's font (Arial, which LibreOffice sets in
// the metric-compatible Liberation Sans), from the font's own advance
// widths: the document engine sizes table columns with it, without a
// window system and the same on every machine.

#include <QString>

#include <vector>

namespace tekstmaat {

// Twentieths of a point that aTekst takes on one line at aPunten points.
double Twips(const QString &aTekst, double aPunten, bool aVet);

// The widths, in twentieths of a point, of the columns of a fixed-layout
// table: someGegeven as the table's layout gives them; someMinimaal the
// least each column needs (its longest word plus the cell margins, so no
// word breaks), someGewenst what keeps its labels and amounts on one line.
// A column below its wish takes room from the columns with room to spare,
// in proportion to that room; the total stays the same. When the wishes
// together exceed the total, every column first gets its least and the
// rest is shared in proportion to what each still wishes; when even the
// least needs exceed it, the total is shared in proportion to them.
std::vector<int> VerdeelKolommen(const std::vector<int> &someGegeven, const std::vector<int> &someMinimaal,
                                 const std::vector<int> &someGewenst);

} // namespace tekstmaat
