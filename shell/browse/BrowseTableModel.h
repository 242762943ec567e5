#pragma once

#include "shell/browse/BrowseColumnHandler.h"
#include "shell/browse/BrowseStore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QIcon>

// The calculation list as a table model that reads its rows a page at a
// time: the count comes first, a page only when a row of it is painted, so a
// list of 100,000 calculations opens and scrolls without loading them all.
class BrowseTableModelT : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 100;
    static constexpr int kPagesKept = 40;

    BrowseTableModelT(BrowseRowSourceT &aSource, BaseColumnHandlerT &aColumns, QObject *aParent = nullptr);

    // Reads the count anew and drops every page (filter or order changed).
    void requery();
    // The shown columns changed: same rows, other columns.
    void columnsChanged();

    int rowCount(const QModelIndex &aParent = {}) const override;
    int columnCount(const QModelIndex &aParent = {}) const override;
    QVariant data(const QModelIndex &anIndex, int aRole) const override;
    QVariant headerData(int aSection, Qt::Orientation anOrientation, int aRole) const override;

    // The row's record (its page is read when needed); nullptr outside the list.
    const BrowseRowT *rowAt(int aRow) const;
    QString keyAt(int aRow) const;
    int objectIdAt(int aRow) const;
    // The row of an object among the pages read so far; -1 when not there.
    int rowOfObject(int anObjectId) const;
    // The text of one cell, by column number (as the grid and the search see it).
    QString cellText(int aColumnNumber, const BrowseRowT &aRow) const;
    int columnNumberAt(int aSection) const;
    void setCellOverride(int aRow, int aColumnNumber, const QString &aText);
    int pagesRead() const { return fPagesRead; }

    // Icons of the icon columns (kept by the form's image list).
    void setIcons(const QHash<int, QIcon> &anIcons) { fIcons = anIcons; }

private:
    const QList<BrowseRowT> &page(int aPage) const;
    QString officeName(const QString &aNumber) const;

    BrowseRowSourceT &fSource;
    BaseColumnHandlerT &fColumns;
    BrowseFilterT fFilter;
    BrowseOrderT fOrder;
    int fCount = 0;
    mutable QHash<int, QList<BrowseRowT>> fPages;
    mutable QList<int> fRecent; // least recently used first
    mutable int fPagesRead = 0;
    mutable QHash<QString, QString> fOfficeNames;
    QHash<QPair<int, int>, QString> fOverrides;
    QHash<int, QIcon> fIcons;
};
