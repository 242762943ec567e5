#pragma once

// The one Dutch form of numbers in grids and lists, whatever the machine's
// locale: a cell that holds a plain number ("209571", "-1234,5") is shown
// with thousands points ("209.571", "-1.234,5"), while the cell's own text
// (read back, sorted, compared) stays as the grid wrote it. Also the
// documents lists' columns: the name takes the room, the date and the size
// ("1.308 kB") fit their contents.

#include <QStyledItemDelegate>
#include <QString>

class QTreeWidget;

// The text with thousands points when it is a plain number of at least four
// whole digits (spaces around it, a leading "-" or "€ " and a decimal comma
// allowed); any other text unchanged.
QString MetDuizendtallen(const QString &aCelTekst);

// A delegate that shows every plain number of its grid with thousands
// points (MetDuizendtallen); editing and the model's data are left alone.
class TDuizendtallenDelegateT : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &aWaarde, const QLocale &aLocale) const override;
};

// A file size for a documents list: whole kilobytes with thousands points
// and the unit, "1.308 kB"; a file of a few bytes "1 kB".
QString BestandsGrootteTekst(qint64 aBytes);

// The columns of a documents list (name, date, size): the name stretches,
// the others fit their contents, the size right-aligned.
void RichtDocumentenLijstIn(QTreeWidget &aLijst);
