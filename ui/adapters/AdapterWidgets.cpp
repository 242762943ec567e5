#include "ui/adapters/AdapterWidgets.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TPanel::TPanel(QWidget *aParent)
    : QFrame(aParent)
{
}

TRadioGroup::TRadioGroup(QWidget *aParent)
    : QGroupBox(aParent)
    , fGroup(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    fGroup->setExclusive(true);
    connect(fGroup, &QButtonGroup::idClicked, this, &TRadioGroup::itemClicked);
}

void TRadioGroup::setItems(const QStringList &someItems)
{
    for (QAbstractButton *button : fGroup->buttons()) {
        fGroup->removeButton(button);
        delete button;
    }
    fItems = someItems;
    for (int i = 0; i < fItems.size(); ++i) {
        auto *button = new QRadioButton(fItems.at(i), this);
        layout()->addWidget(button);
        fGroup->addButton(button, i);
    }
}

int TRadioGroup::itemIndex() const
{
    return fGroup->checkedId();
}

void TRadioGroup::setItemIndex(int anIndex)
{
    if (QAbstractButton *button = fGroup->button(anIndex)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group will not let its checked button go.
    fGroup->setExclusive(false);
    for (QAbstractButton *button : fGroup->buttons())
        button->setChecked(false);
    fGroup->setExclusive(true);
}

QRadioButton *TRadioGroup::button(int anIndex) const
{
    return qobject_cast<QRadioButton *>(fGroup->button(anIndex));
}

TImage::TImage(QWidget *aParent)
    : QLabel(aParent)
{
}
