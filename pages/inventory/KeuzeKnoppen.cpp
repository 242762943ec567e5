#include "pages/inventory/KeuzeKnoppen.h"

#include "core/enum/Enumeration.h"

#include <QRadioButton>

KeuzeKnoppenAdapterT::KeuzeKnoppenAdapterT(const EnumerationT &anEnumeration, QWidget *aPanel,
                                           QList<KnopT> someKnoppen,
                                           std::unique_ptr<CaptionControlAdapterT> aCaption)
    : EnumerationControlAdapterT(std::move(aCaption)), fPanel(aPanel), fKnoppen(std::move(someKnoppen))
{
    fEnumeration = &anEnumeration;
    for (const KnopT &knop : fKnoppen) {
        fAllowed.include(knop.first);
        QObject::connect(knop.second, &QRadioButton::clicked, this, [this] { controlChanged(); });
    }
    watchFocus(aPanel);
    Name = aPanel->objectName();
}

QRadioButton *KeuzeKnoppenAdapterT::Knop(int aValue) const
{
    for (const KnopT &knop : fKnoppen)
        if (knop.first == aValue)
            return knop.second;
    return nullptr;
}

QRadioButton *KeuzeKnoppenAdapterT::gekozen() const
{
    for (const KnopT &knop : fKnoppen)
        if (knop.second->isChecked() && fAllowed.contains(knop.first))
            return knop.second;
    return nullptr;
}

int KeuzeKnoppenAdapterT::GetValue() const
{
    for (const KnopT &knop : fKnoppen)
        if (knop.second->isChecked() && fAllowed.contains(knop.first))
            return knop.first;
    return 0;
}

void KeuzeKnoppenAdapterT::SetValue(int aValue)
{
    SuppressT suppress(*this);
    QRadioButton *knop = Knop(aValue);
    if (!knop || !fAllowed.contains(aValue)) {
        Clear();
        return;
    }
    knop->setChecked(true);
}

void KeuzeKnoppenAdapterT::ApplyAllowedValues(const ValueSetT &aSet)
{
    SuppressT suppress(*this);
    fAllowed = aSet;
    for (const KnopT &knop : fKnoppen) {
        const bool aan = aSet.contains(knop.first);
        knop.second->setVisible(aan && fVisible);
        if (!aan && knop.second->isChecked()) {
            knop.second->setAutoExclusive(false);
            knop.second->setChecked(false);
            knop.second->setAutoExclusive(true);
        }
    }
}

bool KeuzeKnoppenAdapterT::IsEmpty() const { return gekozen() == nullptr; }

void KeuzeKnoppenAdapterT::Clear()
{
    SuppressT suppress(*this);
    for (const KnopT &knop : fKnoppen) {
        knop.second->setAutoExclusive(false);
        knop.second->setChecked(false);
        knop.second->setAutoExclusive(true);
    }
}

void KeuzeKnoppenAdapterT::SetFocus()
{
    if (QRadioButton *knop = gekozen())
        knop->setFocus();
    else if (!fKnoppen.isEmpty())
        fKnoppen.first().second->setFocus();
}

void KeuzeKnoppenAdapterT::SetEnabled(bool aValue)
{
    EnumerationControlAdapterT::SetEnabled(aValue);
    for (const KnopT &knop : fKnoppen)
        knop.second->setEnabled(aValue);
}

void KeuzeKnoppenAdapterT::SetVisible(bool aValue)
{
    EnumerationControlAdapterT::SetVisible(aValue);
    if (fPanel)
        fPanel->setVisible(aValue);
    for (const KnopT &knop : fKnoppen)
        knop.second->setVisible(aValue && fAllowed.contains(knop.first));
}
