#pragma once

// A choice of an enumeration shown as radio buttons that keep the texts of
// the form ("M" and "V", "Dit is een koopwoning", ...): each button stands for
// one fixed value, whatever its position. Values that are not allowed hide
// their button; a hidden button is never the choice.

#include "ui/adapters/ControlAdapterFramework.h"

#include <QList>
#include <QPointer>

#include <utility>

class QRadioButton;

class KeuzeKnoppenAdapterT : public EnumerationControlAdapterT
{
public:
    using KnopT = std::pair<int, QRadioButton *>;
    // The buttons stand on aPanel; every value of the enumeration that has a
    // button is allowed at first.
    KeuzeKnoppenAdapterT(const EnumerationT &anEnumeration, QWidget *aPanel, QList<KnopT> someKnoppen,
                         std::unique_ptr<CaptionControlAdapterT> aCaption = nullptr);

    int GetValue() const override;
    void SetValue(int aValue) override;
    void ApplyAllowedValues(const ValueSetT &aSet) override;
    ValueSetT GetAllowedValues() const override { return fAllowed; }
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;

    QRadioButton *Knop(int aValue) const;

private:
    QRadioButton *gekozen() const;

    QPointer<QWidget> fPanel;
    QList<KnopT> fKnoppen;
    ValueSetT fAllowed;
};
