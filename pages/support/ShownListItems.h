#pragma once

// A page that shows the first few items of a model list in a fixed number of
// rows (five repayments, three sources) must not lose the items it does not
// show. It remembers which items it showed when it loaded, and on storing
// writes its rows back into exactly those items: row n rewrites the n-th
// shown item, a row beyond the shown items becomes a new item at the end,
// and a shown item whose row is now empty is removed. Every other item of
// the list stays as it was, in its place.

#include <QList>

#include <functional>

class DataArrayFieldT;
class DataObjectT;

class ShownListItemsT
{
public:
    void Clear() { fShown.clear(); }
    void Add(DataObjectT &anItem) { fShown.append(&anItem); }
    int Count() const { return int(fShown.size()); }
    const QList<DataObjectT *> &Items() const { return fShown; }

    // Writes aRows rows into the list: aWrite fills the item of each row
    // (0-based). Afterwards the rows are the shown items.
    void Store(DataArrayFieldT &aList, int aRows,
               const std::function<void(DataObjectT &, int)> &aWrite);

private:
    QList<DataObjectT *> fShown;
};
