#pragma once

// The new-dossier wizard's client-profile step: the questionnaire of the
// pages, on the dossier record's profiles, without situation or
// calculation. Start-up installs it through SetKlantProfielProcesMaker.

#include "shell/dossier/DossierWizards.h"

class KlantProfielProcessControllerT;

class KlantProfielProcesAdapterT : public KlantProfielProcesT
{
public:
    KlantProfielProcesAdapterT();
    void SetData(KlantProfielDataT &aProfiel, KlantProfielNewDataT &aProfielNieuw) override;
    KlantProfielProcessControllerT &Proces() const { return *fProces; }

private:
    KlantProfielProcessControllerT *fProces;
};

// Installs the adapter as the create wizard's profile process.
void InstalleerKlantProfielProces();
