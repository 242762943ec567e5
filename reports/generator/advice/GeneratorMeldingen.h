#pragma once

// Everything a fill shows the adviser goes through this one interface: the
// warnings on the wizard window, the boxes with a caption ("Mededeling" for
// a product module that refused a policy, "Melding" for a reminder). The
// program's form shows them over the advice wizard and the program's
// message box; tests put a scripted one in its place and read what it got.

#include <QString>

#include <memory>

class HypotheekWizardControllerT;

class GeneratorMeldingenT
{
public:
    virtual ~GeneratorMeldingenT() = default;

    // A warning on the wizard window.
    virtual void Waarschuwing(const QString &aTekst) = 0;
    // A message box with its caption and an OK button.
    virtual void Melding(const QString &aTekst, const QString &aTitel) = 0;
};

// The program's form: warnings on the wizard's window, or, without a wizard
// (the comparison document), in a warning box, so that none is lost.
std::shared_ptr<GeneratorMeldingenT> ProgrammaMeldingen(HypotheekWizardControllerT *aWizard);
