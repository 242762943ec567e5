#include "shell/dossier/KlantProfielProcesAdapter.h"

#include "pages/clientprofile/KlantProfielProces.h"

KlantProfielProcesAdapterT::KlantProfielProcesAdapterT()
{
    auto proces = std::make_unique<KlantProfielProcessControllerT>();
    fProces = proces.get();
    AddChild(std::move(proces));
}

void KlantProfielProcesAdapterT::SetData(KlantProfielDataT &aProfiel, KlantProfielNewDataT &aProfielNieuw)
{
    fProces->SetProfiel(&aProfiel, &aProfielNieuw, nullptr, nullptr);
}

void InstalleerKlantProfielProces()
{
    SetKlantProfielProcesMaker([] { return std::make_unique<KlantProfielProcesAdapterT>(); });
}
