#pragma once

// The client-profile questionnaire: the choice page K.0 and the 33 question
// pages, walked in their fixed order (pages 31 and 32 after 25). Which pages
// are walked follows from the profile's flags as K.0 and page 0 set them
// (KlantProfielOvergeslagen); each page is loaded when entered and stored
// when left, and in the advice wizard the dossier is then saved. The same
// process runs in the advice wizard on the current situation (its step on
// the tab "Klantprofiel") and in the wizards of a dossier on the dossier's
// own profiles, without situation or calculation.

#include "pages/clientprofile/KlantProfielRegels.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardProcessController.h"

#include <array>

class CustomKlantProfielPageControllerT;
class HuidigeSituatieDataT;
class HuidigeSituatieProcessControllerT;
class HypotheekBerekeningItemDataT;
class KlantProfielDataT;
class KlantProfielKeuzePageControllerT;
class KlantProfielNewDataT;

class KlantProfielProcessControllerT : public SerialProcessControllerT
{
public:
    // The choice page, then the pages in their order.
    KlantProfielProcessControllerT();
    ~KlantProfielProcessControllerT() override;

    // The profiles the pages work on; the situation and the calculation only
    // in the advice wizard. Nothing is walked without profiles.
    void SetProfiel(KlantProfielDataT *anOud, KlantProfielNewDataT *aProfiel, HuidigeSituatieDataT *aSituatie,
                    HypotheekBerekeningItemDataT *aBerekening);

    KlantProfielKeuzePageControllerT &Keuze() const { return *fKeuze; }
    // Question page n (0 to 32).
    CustomKlantProfielPageControllerT &Pagina(int aNummer) const;
    // The page number of a child (kKeuzePagina for K.0); -2 for another.
    int PaginaVan(const WizardChildT &aChild) const;
    // The flags the skip rule reads now.
    KlantProfielVlaggenT Vlaggen() const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    KlantProfielKeuzePageControllerT *fKeuze = nullptr;
    std::array<CustomKlantProfielPageControllerT *, 33> fPaginas{};
    KlantProfielDataT *fOud = nullptr;
    KlantProfielNewDataT *fProfiel = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
};

// The questionnaire as the advice wizard's step: the profiles of the current
// situation's general data and the wizard's calculation.
class KlantProfielStapT : public KlantProfielProcessControllerT, public HuidigeSituatieStapT
{
public:
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;
};

// Places the step on the wizard's tab "Klantprofiel".
void AddKlantProfielStap(HuidigeSituatieProcessControllerT &aSituatie);
