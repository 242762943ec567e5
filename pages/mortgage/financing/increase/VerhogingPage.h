#pragma once

// "Kosten verhoging" (H.4): the situation page of an increase of the
// mortgage on the current home (kind 3), and the second step of a
// conversion of existing loan parts (kind 7), where it records the increase
// that may go with it. It is the refinancing page's form and arithmetic
// with the increase's rows and differences (OversluitenVariantT::Verhoging,
// OversluitenRekenVariantT::Verhoging): no remaining debt, penalty or
// registration; the notary costs of a transfer deed; every totals pass
// rounds. On top of that the page has its own NHG rules (an NHG-backed
// current mortgage keeps NHG in a conversion, an increase of a mortgage
// without NHG cannot get it), the registration room of the current home,
// each person's own-home reserve and its own check list (ValideerVerhoging).

#include "pages/mortgage/financing/common/SituatieProces.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "ui/advice/HypotheekWizardController.h"

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class VerhogenDataT;

class VerhogingGegevensPageControllerT : public OversluitenGegevensPageControllerT
{
public:
    explicit VerhogingGegevensPageControllerT(OversluitenDienstenT aDiensten = {});

    // Binds the increase object; a conversion (the calculation's kind 7)
    // takes the NHG fee also on the parts it converts when the current
    // mortgage has no NHG.
    void SetData(VerhogenDataT *aData, HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening,
                 const ScenarioTotalenT &aTotalen = {});

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The mortgage deed's notary costs on the increase itself.
    void BerekenNotariskostenHypotheek();

    bool Omzetting() const { return fOmzetting; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void controleerNHG() override;

private:
    bool huidigeNHG() const;

    bool fOmzetting = false;
};

// The one-page process of H.4: for an increase in the calculation's step,
// and as the second step of a conversion. Leaving the page stores it and
// the wizard saves the dossier.
class VerhogingGegevensProcessControllerT
    : public SituatieProcesT<VerhogingGegevensPageControllerT, VerhogenDataT,
                             OversluitenDienstenT,
                             AdviceProcessControllerT>
{
public:
    using SituatieProcesT::SituatieProcesT;
};
