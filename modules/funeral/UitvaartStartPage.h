#pragma once

// UV.3, the Yarden health questions ("Yarden Persoonlijke Gezondheidsmeter"):
// under a specialist's treatment, and then for cancer or a heart attack in
// the last twelve months. The two follow-up questions are open only while
// the first is answered Ja; an empty answer counts as Nee.

#include "modules/funeral/UitvaartPagina.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class JaNeeControlAdapterT;
class TRadioGroup;

class TfrmStartUitvaart : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmStartUitvaart(QWidget *aParent = nullptr);
    TRadioGroup *rgSpecialist;
    TRadioGroup *rgKanker;
    TRadioGroup *rgHartaanval;
};

class UitvaartStartViewPlaneT : public ViewPlaneT
{
public:
    UitvaartStartViewPlaneT();
    TfrmStartUitvaart &Form() const { return *fForm; }
    JaNeeControlAdapterT *Specialist = nullptr;
    JaNeeControlAdapterT *Kanker = nullptr;
    JaNeeControlAdapterT *Hartaanval = nullptr;

private:
    TfrmStartUitvaart *fForm;
};

class UitvaartStartPageControllerT : public UitvaartPaginaT
{
public:
    UitvaartStartViewPlaneT &Plane() { return static_cast<UitvaartStartViewPlaneT &>(GetView().Plane()); }

    // Empty answers of the policy's calculation become Nee, then the three
    // groups show them.
    void SetData(UitvaartVerzekeringDataT &aPolis);
    // The three answers into the calculation.
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void volgSpecialist();
};
