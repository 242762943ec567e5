#pragma once

// Builds the controls of a page form from a description instead of by hand.
// A page describes its form as a list of framed groups; each group is a grid
// of one of three kinds:
//  - rows: a caption, a control, a unit ("per jaar", "%") and an optional
//    information button, one row under the other;
//  - two persons: the same rows with a client and a partner column under the
//    headers "Cliënt" and "Partner";
//  - numbered rows: a header line of column captions (each with an optional
//    information button), then the same line of controls repeated n times;
//    "%1" in a control's name stands for the row number (1, 2, ...).
// The groups are stacked on the form's content panel in the order given.
// Every control gets the object name the description gives it (the names of
// the program's own forms), so pages, tests and the adapters find it by
// name; the caption label of a row control is "lbl" + its name.
//
// The builder also knows how a control is named in a message: the row's
// caption, with "Cliënt - " or "Partner - " in front in a two-person group,
// and the column caption followed by the row number in a numbered group.

#include "pages/support/NamedWidgets.h"

#include <QList>
#include <QString>

#include <map>

class QGroupBox;
class QLabel;
class QWidget;
class TbaseForm;
struct QMetaObject;

enum class PageControlKindT
{
    Text,         // a line edit
    Memo,         // a multi-line text
    Amount,       // whole euros (or with decimals), right-aligned
    Number,       // a whole number
    Percentage,   // a number with two decimals
    Date,         // the program's date edit
    List,         // a fixed list: the adviser picks an entry
    EditableList, // a list in which any text may be typed
    Check,        // a check box
    RadioGroup,   // a framed column of radio buttons; the adapter sets the items
    Value,        // a read-only text
    InfoButton,   // a small button with the information glyph
};

struct PageControlSpecT
{
    PageControlKindT kind = PageControlKindT::Text;
    // The object name; in a numbered group "%1" is the row number. A control
    // without a name is not built.
    QString name = {};
    // The width in pixels; 0 takes the kind's own width.
    int width = 0;
    // Amounts: the number of digits, the decimals shown, "€ " and thousands
    // points in front, and whether the edit starts with "0" rather than
    // empty.
    int digits = 10;
    int decimals = 0;
    bool currency = false;
    bool startsAtZero = false;
    // A check box's own text.
    QString text = {};
};

// An amount of whole euros without "€ " that starts at "0", as most pages
// show their amounts.
inline PageControlSpecT AmountFromZero(const QString &aName)
{
    PageControlSpecT spec{PageControlKindT::Amount, aName};
    spec.startsAtZero = true;
    return spec;
}

// One caption/control/unit row.
struct PageRowSpecT
{
    QString caption = {};
    PageControlSpecT control = {}; // the client's control in a two-person group
    PageControlSpecT partner = {}; // only in a two-person group
    QString unit = {};
    // The name of an information button at the row's end; none when empty.
    QString info = {};
    // A second control on the same line, right after the first (a postcode
    // and its house number under one caption); only in a group of rows.
    PageControlSpecT beside = {};
};

// One column of a numbered group.
struct PageColumnSpecT
{
    QString header = {};
    PageControlSpecT control = {};
    // The name of an information button beside the header; none when empty.
    QString info = {};
};

struct PageGroupSpecT
{
    enum class LayoutT
    {
        Rows,
        TwoPersons,
        Numbered
    };
    QString name = {};
    QString caption = {};
    LayoutT layout = LayoutT::Rows;
    QList<PageRowSpecT> rows = {};       // rows and two-person groups
    QList<PageColumnSpecT> columns = {}; // numbered groups
    int count = 0;                       // numbered groups: the number of rows
};

using PageFormSpecT = QList<PageGroupSpecT>;

// The controls of a built form by name.
// find and get by name (a control, group, label or button) come from
// NamedWidgetsT.
class PageFormControlsT : public NamedWidgetsT
{
public:
    using NamedWidgetsT::find;
    using NamedWidgetsT::get;
    // The control of a numbered row: the name with "%1" filled in.
    QWidget *find(const QString &aPattern, int aRow) const;
    template <class W> W *get(const QString &aPattern, int aRow) const
    {
        return get<W>(rowName(aPattern, aRow));
    }

    // The caption label of a row control; none for controls without one
    // (numbered rows, whose column header is shared).
    QLabel *label(const QString &aName) const;
    // How messages name the control.
    QString caption(const QString &aName) const;
    QString caption(const QString &aPattern, int aRow) const
    {
        return caption(rowName(aPattern, aRow));
    }
    QGroupBox *group(const QString &aName) const;
    // The partner column of a two-person group: its header, controls and
    // units, so a one-person page can hide it at once.
    QList<QWidget *> partnerColumn(const QString &aGroupName) const;

    static QString rowName(const QString &aPattern, int aRow)
    {
        return QString(aPattern).replace(QStringLiteral("%1"), QString::number(aRow));
    }

private:
    friend class PageFormBuilderT;

    std::map<QString, QLabel *> fLabels;
    std::map<QString, QString> fCaptions;
    std::map<QString, QList<QWidget *>> fPartnerColumns;
};

class PageFormBuilderT
{
public:
    // Builds the groups on the form's content panel (referentiePanel) and
    // gives the index of what was built. Information buttons get the
    // information glyph of the program's shared image list.
    static PageFormControlsT Build(TbaseForm &aForm, const PageFormSpecT &aSpec);

    // One control of a kind, with the description's settings (also for
    // forms that place a control by hand).
    static QWidget *MakeControl(const PageControlSpecT &aSpec, QWidget *aParent);
};
