#pragma once

// The few designed-control classes that Qt lacks and the adapter factories
// tell apart by class: a plain panel, a radio group with items, an image.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A plain panel that holds other controls (radio buttons, check boxes, any
// edits). Only this class counts as a panel for the factories.
class TPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *aParent = nullptr);
};

// A framed group of radio buttons built from a list of item texts, one
// column, with the index of the checked item (-1 for none).
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *aParent = nullptr);

    QStringList items() const { return fItems; }
    void setItems(const QStringList &someItems);
    int itemIndex() const;
    // -1 (or an index outside the items) unchecks all.
    void setItemIndex(int anIndex);
    QRadioButton *button(int anIndex) const;

signals:
    // A user's click on an item.
    void itemClicked(int anIndex);

private:
    QStringList fItems;
    QButtonGroup *fGroup;
};

// A picture, in practice a lender's or insurer's logo.
class TImage : public QLabel
{
    Q_OBJECT
public:
    explicit TImage(QWidget *aParent = nullptr);
};
