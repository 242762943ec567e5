#pragma once

// What the inventory dashboard asks of the advice wizard it stands in: the
// tabs it shows or hides, the HDN validation switched on or off, the
// required-field check, the caption, and a yes/no question. The program
// gives the dashboard an implementation over its advice wizard
// (InventarisatieWizardVan); tests give a recording one.

#include <QString>

#include <memory>

class HypotheekWizardControllerT;

class InventarisatieWizardT
{
public:
    virtual ~InventarisatieWizardT() = default;
    // A tab the wizard has no step for stays hidden.
    virtual void ToonTab(int aTab, bool anAan) = 0;
    virtual void ZetTabCaption(int aTab, const QString &aCaption) = 0;
    // On: status panel "HDN Validatie aan", the HDN menu entry shown; off,
    // where the validation was on: the entry hidden and the panel naming the
    // tile that brings it back. Off again over off changes nothing.
    virtual void ZetHDN(bool anAan) = 0;
    virtual void ZetVerplichtCheck(bool anAan) = 0;
    virtual void ZetCaption(const QString &aCaption) = 0;
    // The wizard's own captions of its "Constructie" and "Hypotheek" tabs.
    virtual void VernieuwTabCaptions() = 0;
    virtual bool Bevestig(const QString &aVraag) = 0;
};

// The program's implementation over an advice wizard.
std::unique_ptr<InventarisatieWizardT> InventarisatieWizardVan(HypotheekWizardControllerT &aWizard);
