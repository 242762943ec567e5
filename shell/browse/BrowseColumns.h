#pragma once

#include "core/enum/Enumeration.h"
#include "core/base/Types.h"

#include <QList>
#include <QString>

// The 36 columns a browse list can show, the three views that choose among
// them, and the state of one shown column (ColumnItemT). Everything here is
// data: the column handler (BrowseColumnHandler.h) keeps it per user.

inline constexpr int kBrowseColumnCount = 36;

// How a column can be filtered. Kind 2 is not used.
enum class FilterKindT : quint8 {
    Enumeration = 1, // one or more values of the column's enumeration
    Text = 3,        // text with a match kind
    Date = 4,        // date range
    Office = 5,      // one intermediary office
    Groups = 6,      // one or more intermediary groups
};

struct BrowseColumnDefT
{
    int number;
    const char *key;     // the browse field of the query
    const char *caption; // "%HK" / "%SUB" stand for the head-office names
    FilterKindT kind;
    bool icon;           // drawn as an icon, width 30, no filter button
    bool sortable;
    bool headerImage;    // shows an image in its header section
};

const BrowseColumnDefT &BrowseColumnDef(int aNumber);
// The caption with the head-office names filled in.
QString BrowseColumnCaption(int aNumber, const QString &aHK = QStringLiteral("HK"),
                            const QString &aSUB = QStringLiteral("HK"));
// The enumeration of a kind-1 column; nullptr for other kinds.
const EnumerationT *BrowseColumnEnumeration(int aNumber);
int BrowseColumnDefaultWidth(int aNumber);

// The three views.
enum BrowseViewT : int { kViewAlgemeen = 0, kViewHoofdkantoor = 1, kViewTussenpersoon = 2 };
QString BrowseViewRegistryName(int aView); // "ALG", "HK", "TP"
QString BrowseViewCaption(int aView);      // "Algemeen", "Hoofdkantoor", "Tussenpersoon"
QString BrowseViewStatusText(int aView);   // the status line's "Weergave hoofdkantoor" and the like
QList<int> BrowseAvailableColumns(int aView);
QList<int> BrowseDefaultColumns(int aView);
// The fixed order in which stored visible columns enter the list.
const QList<int> &BrowseColumnListOrder();
// Columns followed by a separator in the header's popup menu.
QList<int> BrowsePopupSeparatorsAfter(int aView);

// One shown column: its place, width, sort and filter.
struct ColumnItemT
{
    int sortPriority = -1;   // 0 = first; -1 = not sorted on
    int displayPosition = 0;
    int number = 0;
    int width = 120;
    bool descending = false; // not stored
    FilterKindT kind = FilterKindT::Text;
    ValueSetT selected;      // kinds 1 and 6
    int textMatch = 0;       // bit k set = text-match kind k (0 exact, 1 contains, 2 starts, 3 ends)
    QString text;            // kinds 3 and 5
    TDateTime lower = 0;     // kind 4; 0 = open
    TDateTime upper = 0;

    bool hasFilter() const;
    void clearFilter();
};
