// The report font's text widths and the column widths of a table built
// from them: a label column too narrow for its longest label takes room
// from the columns that have it to spare, and the table keeps its width.

#include "reports/docx/TekstMaat.h"

#include <numeric>

#include <gtest/gtest.h>

namespace {

TEST(TekstMaat, ArialWidthsOfKnownTexts)
{
    // "Overdrachtsbelasting" at 10 pt: Arial's advance widths of its 20
    // letters add up to 9,448 thousandths of the em: 94.48 pt.
    EXPECT_NEAR(tekstmaat::Twips(QStringLiteral("Overdrachtsbelasting"), 10, false), 1889.6, 0.01);
    // Bold is wider; an accented letter is as wide as its base letter.
    EXPECT_GT(tekstmaat::Twips(QStringLiteral("Notariskosten"), 10, true),
              tekstmaat::Twips(QStringLiteral("Notariskosten"), 10, false));
    EXPECT_DOUBLE_EQ(tekstmaat::Twips(QStringLiteral("cliënt"), 10, false),
                     tekstmaat::Twips(QStringLiteral("client"), 10, false));
    EXPECT_DOUBLE_EQ(tekstmaat::Twips(QStringLiteral("€ 1"), 20, false),
                     2 * tekstmaat::Twips(QStringLiteral("€ 1"), 10, false));
}

struct VerdelingT
{
    const char *naam;
    std::vector<int> gegeven;
    std::vector<int> minimaal;
    std::vector<int> gewenst;
    std::vector<int> verwacht;
};

TEST(TekstMaat, ColumnsBelowTheirNeedTakeRoomFromTheOthers)
{
    const VerdelingT gevallen[] = {
        {"every column has room", {3000, 3000, 3000}, {500, 500, 500}, {1000, 500, 500}, {3000, 3000, 3000}},
        {"the label column takes from both others in proportion to their room",
         {2000, 4000, 3000},
         {1000, 500, 500},
         {3000, 1000, 1000},
         {3000, 3400, 2600}},
        // A short column (a year) keeps its word whole although the wishes
        // of all do not fit: each gets its least, the rest goes by the wish.
        {"wishes beyond the table: every word still whole",
         {4000, 1000, 3000},
         {1000, 500, 1000},
         {5000, 500, 5000},
         {3750, 500, 3750}},
        {"even the words do not fit: shared in proportion", {1000, 1000}, {3000, 1000}, {3000, 1000}, {1500, 500}},
        {"no needs known", {1200, 800}, {0, 0}, {0, 0}, {1200, 800}},
    };
    for (const VerdelingT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::vector<int> uit = tekstmaat::VerdeelKolommen(g.gegeven, g.minimaal, g.gewenst);
        EXPECT_EQ(uit, g.verwacht);
        EXPECT_EQ(std::accumulate(uit.begin(), uit.end(), 0), std::accumulate(g.gegeven.begin(), g.gegeven.end(), 0));
    }
}

} // namespace
