#pragma once

// The conversion of existing loan parts (kind 7) in the calculation's step:
// first the conversion page H.121, then the increase that may go with it
// (H.4 in its own process). The process keeps what the calculation's
// process hands it and passes it on to the increase. Leaving the conversion
// page writes the choices into the current home's loan parts; the wizard
// saves after each child.

#include "pages/mortgage/financing/common/SituatieOmgeving.h"
#include "ui/advice/HypotheekWizardController.h"

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekOmzettenPageControllerT;
class VerhogenDataT;
class VerhogingGegevensProcessControllerT;

class HypotheekOmzettenProcessControllerT : public AdviceProcessControllerT
{
public:
    HypotheekOmzettenProcessControllerT();

    void SetData(VerhogenDataT *aVerhoging, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});
    // Forgets the increase.
    void ClearData();

    HypotheekOmzettenPageControllerT &Pagina() const { return *fPagina; }
    VerhogingGegevensProcessControllerT &Verhoging() const { return *fVerhoging; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    HypotheekOmzettenPageControllerT *fPagina;
    VerhogingGegevensProcessControllerT *fVerhoging;
    // What the calculation's process handed over; the increase is its object.
    SituatieBindingT<VerhogenDataT> fBinding;
};
