#include "pages/support/ShownListItems.h"

#include "core/model/ModelFields.h"

void ShownListItemsT::Store(DataArrayFieldT &aList, int aRows,
                            const std::function<void(DataObjectT &, int)> &aWrite)
{
    // An item that left the list since it was shown is not written again.
    QList<DataObjectT *> shown;
    for (DataObjectT *item : fShown)
        if (aList.indexOf(item) >= 0)
            shown.append(item);
    QList<DataObjectT *> written;
    for (int row = 0; row < aRows; ++row) {
        DataObjectT &item = row < shown.size() ? *shown.at(row) : aList.addNew();
        aWrite(item, row);
        written.append(&item);
    }
    for (int i = aRows; i < shown.size(); ++i)
        aList.remove(shown.at(i));
    fShown = written;
}
