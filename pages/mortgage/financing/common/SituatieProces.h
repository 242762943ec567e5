#pragma once

// The one-page process of a situation page in the calculation's step: it
// keeps what the calculation's process hands it, binds the page when it is
// entered and stores it when it is left. The advice processes save the
// dossier in their own LeaveChild, so the page is stored before that runs;
// a plain serial process does nothing there, and the order is the same.

#include "pages/mortgage/financing/common/SituatieOmgeving.h"
#include "ui/wizard/WizardProcessController.h"

#include <memory>
#include <utility>

template <class PaginaT, class DataT, class DienstenT, class BasisT = SerialProcessControllerT>
class SituatieProcesT : public BasisT
{
public:
    explicit SituatieProcesT(DienstenT aDiensten = {})
    {
        fPagina =
            static_cast<PaginaT *>(this->AddChild(std::make_unique<PaginaT>(std::move(aDiensten))));
    }

    void SetData(DataT *aData, HuidigeSituatieFieldT *aHuidig,
                 HypotheekBerekeningItemDataT *aBerekening, const ScenarioTotalenT &aTotalen = {})
    {
        fBinding = {aData, aHuidig, aBerekening, aTotalen};
    }
    // Forgets the kind's object: the page is no longer stored.
    void ClearData() { fBinding.data = nullptr; }

    PaginaT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override
    {
        BasisT::EnterChild(aChild);
        if (aChild.page() == fPagina)
            fPagina->SetData(fBinding.data, fBinding.huidig, fBinding.berekening, fBinding.totalen);
    }
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override
    {
        if (aChild.page() == fPagina && fBinding.data)
            fPagina->StoreData();
        BasisT::LeaveChild(aChild, aBackward);
    }

private:
    PaginaT *fPagina;
    SituatieBindingT<DataT> fBinding;
};
