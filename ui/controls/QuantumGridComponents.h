#pragma once

// The parts a results form puts down for a banded grid: the layout control
// that holds it, the grid (one tab per level), the style repository and the
// component printer with its report link. QuantumGridControlAdapterT builds
// the grid's views on them.

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QPageSize>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <vector>

class QuantumLayoutT : public QWidget
{
public:
    using QWidget::QWidget;
};

// The grid: its levels are its tabs.
class QuantumGridT : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;
    // The level tabs.
    QTabBar *Tabs() const { return tabBar(); }
};

// One named style: background, text colour and (optionally) a font.
struct QuantumStyleT
{
    QString name;
    QColor background;
    QColor text;       // invalid: the view's own
    bool hasFont = false;
    QFont font;
};

class QuantumStyleRepositoryT : public QObject
{
public:
    using QObject::QObject;
    void Add(const QuantumStyleT &aStyle) { fStyles.push_back(aStyle); }
    // None when no style has that name.
    const QuantumStyleT *Find(const QString &aName) const;
    int Count() const { return int(fStyles.size()); }

private:
    std::vector<QuantumStyleT> fStyles;
};

// What the print of a grid looks like.
struct QuantumReportLinkT
{
    QString caption;
    QString printTitle;
    bool autoDateTime = false;
    QDateTime creationDate;
    // Page: A4, fit to the page, centred both ways.
    QPageSize::PageSizeId paper = QPageSize::A4;
    bool fitToPage = false;
    bool centreHorizontally = false;
    bool centreVertically = false;
    QFont headerFooterFont;
    QColor headerFooterColour;
    QFont titleFont;
    QFont bodyFont;
    QColor cardShadow;
    bool expandGroupRows = false;
    bool expandMasterRows = false;
};

class QuantumPrinterT : public QObject
{
public:
    using QObject::QObject;
    QuantumReportLinkT &FirstLink() { return fLink; }
    QuantumReportLinkT *CurrentLink() const { return fCurrent; }
    void SetCurrentLink(QuantumReportLinkT *aLink) { fCurrent = aLink; }

private:
    QuantumReportLinkT fLink;
    QuantumReportLinkT *fCurrent = nullptr;
};
