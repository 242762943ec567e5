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
    // When the count cannot be read the failure is passed on and the list
    // stays as it was, its pages included.
    void requery();
    // A page could not be read since the last requery: its rows show empty
    // and no further page is asked for until the next requery.
    bool readFailed() const { return fReadFailed; }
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
    // The HDN software helpdesk's number its reports in the status column name.
    void setHDNHelpdeskTelefoon(const QString &aTelefoon) { fHDNHelpdeskTelefoon = aTelefoon; }

signals:
    // A page could not be read (the first time since the last requery);
    // the reason, for the log. Queued: it may arise while the grid paints.
    void pageReadFailed(const QString &aReason);

private:
    const QList<BrowseRowT> &page(int aPage) const;
    QList<BrowseRowT> readPage(int aPage) const;
    QString officeName(const QString &aNumber) const;

    BrowseRowSourceT &fSource;
    BaseColumnHandlerT &fColumns;
    BrowseFilterT fFilter;
    BrowseOrderT fOrder;
    int fCount = 0;
    mutable QHash<int, QList<BrowseRowT>> fPages;
    mutable QList<int> fRecent; // least recently used first
    mutable int fPagesRead = 0;
    mutable bool fReadFailed = false;
    mutable QHash<QString, QString> fOfficeNames;
    QHash<QPair<int, int>, QString> fOverrides;
    QHash<int, QIcon> fIcons;
    QString fHDNHelpdeskTelefoon;
};
