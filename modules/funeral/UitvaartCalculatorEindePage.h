#pragma once

// UV.96, the end of a cost-calculator run: the total cost of the funeral,
// which the cover page takes over when the window closes.

#include "modules/funeral/UitvaartPagina.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class QLabel;

class TfrmUitvaartCalculatorEinde : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUitvaartCalculatorEinde(QWidget *aParent = nullptr);
    QLabel *Label7;
};

class UitvaartCalculatorEindeViewPlaneT : public ViewPlaneT
{
public:
    UitvaartCalculatorEindeViewPlaneT();
    TfrmUitvaartCalculatorEinde &Form() const { return *fForm; }

private:
    TfrmUitvaartCalculatorEinde *fForm;
};

class UitvaartCalculatorEindePageControllerT : public UitvaartPaginaT
{
public:
    UitvaartCalculatorEindeViewPlaneT &Plane()
    {
        return static_cast<UitvaartCalculatorEindeViewPlaneT &>(GetView().Plane());
    }
    // Shows the calculation's total cost.
    void SetData(UitvaartVerzekeringDataT &aPolis);
    void Activate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
};
