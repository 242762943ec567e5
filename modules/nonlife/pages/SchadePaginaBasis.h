#pragma once

// What the non-life pages share: the pairs of control and model field a page
// transfers when it is entered and left, and the base of their controllers
// (the typed plane, the header texts, the loading flag and the page pair the
// page process calls).

#include "modules/nonlife/wizard/SchadeWizardController.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"

#include <vector>

class DataSimpleFieldT;
class SimpleDataControlAdapterT;

// One control bound to one field of the calculation.
struct SchadeKoppelingT
{
    SimpleDataControlAdapterT *control;
    DataSimpleFieldT *veld;
};
using SchadeKoppelingenT = std::vector<SchadeKoppelingT>;

// The controls the non-life forms are built of: a tick box with its text,
// and an amount edit (startsAtZero: the edit shows 0 rather than empty).
PageControlSpecT SchadeVink(const QString &aNaam, const QString &aTekst);
PageControlSpecT SchadeBedrag(const QString &aNaam, int aDecimalen, bool aVanafNul = false);

void SchadeNaarControls(const SchadeKoppelingenT &someKoppelingen);
void SchadeNaarVelden(const SchadeKoppelingenT &someKoppelingen);

template <class P> class SchadePaginaBasisT : public PlanePageControllerT<P>, public SchadePaginaT
{
public:
    using PlanePageControllerT<P>::PlanePageControllerT;

    void enterPage(SchadeDataT &aSchade) override
    {
        fSchade = &aSchade;
        this->GetView();
        fLaden = true;
        voorLaden(aSchade);
        SchadeNaarControls(koppelingen(aSchade));
        naLaden(aSchade);
    }
    void leavePage(SchadeDataT &aSchade) override
    {
        SchadeNaarVelden(koppelingen(aSchade));
        fLaden = false;
        naBewaren(aSchade);
    }
    bool Laden() const { return fLaden; }
    SchadeDataT *Schade() const { return fSchade; }

protected:
    // The page's pairs in the order of its adapters.
    virtual SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) = 0;
    virtual void voorLaden(SchadeDataT &) {}
    virtual void naLaden(SchadeDataT &) {}
    virtual void naBewaren(SchadeDataT &) {}
    // Shows the refusal on the wizard, the focus to the control; false.
    bool weiger(const QString &aTekst, SimpleDataControlAdapterT &aControl)
    {
        this->ShowError(aTekst, &aControl);
        return false;
    }
    // The end of Activate: values are the adviser's from here on.
    void klaarMetLaden() { fLaden = false; }

    SchadeDataT *fSchade = nullptr;
    bool fLaden = false;
};
