#pragma once

// "Grondslagen": the default cost figures a mortgage calculation starts
// with (commission, VAT, execution-value and WOZ percentages, indexation,
// brokerage and valuation tiers, notary and land-registry costs, the annuity
// market rate). It edits the mortgage cost settings and writes the user's
// file only when something changed; it holds no data of its own and loads
// the settings again on every activation.

#include "ui/controls/UnsizableForm.h"

class HypInstellingenT;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmHypInstellingen : public TUnsizableForm
{
    Q_OBJECT
public:
    // Edits those settings (none: the program's single instance).
    explicit TfrmHypInstellingen(QWidget *aParent = nullptr, HypInstellingenT *anInstellingen = nullptr);

    // Shows the dialog modally (through the program's form runner).
    static void Toon(QWidget *aParent = nullptr);

    // Every edit from the settings.
    void laad();
    // True when a shown value differs from the settings.
    bool isGewijzigd() const;

    void okClick();
    void herstellenClick();

    // The edit of that object name.
    QLineEdit *edit(const QString &aNaam) const;

    QTabWidget *pageControl = nullptr;
    QCheckBox *cbTaxatieKeuzePercentage = nullptr;
    QCheckBox *cbTaxatieKeuzeBedrag = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;
    QPushButton *ButtonRestore = nullptr;

protected:
    void changeEvent(QEvent *anEvent) override;
    void showEvent(QShowEvent *anEvent) override;

private:
    HypInstellingenT &instellingen() const;
    void bewaar();

    HypInstellingenT *fInstellingen;
};
