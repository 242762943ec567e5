#pragma once

// The existing-policies process: one page for every policy and account the
// adviser counted beforehand, up to four of each kind, in a fixed order
// (capital, savings, term life, investment account, income protection,
// bank annuity, annuity insurance, deferred annuity payout). Entering a page
// hands it the process's data; every leave, forward or back, stores the
// page, empties its product list and, in the advice wizard, saves the
// dossier.
//
// The pages of each kind come from one row of a table of page factories;
// a kind whose pages are not built has no pages, and the process passes it
// over as if nothing were counted of it.

#include "pages/provisions/BestaandePolisPagina.h"
#include "ui/wizard/WizardProcessController.h"

#include <array>

class AnalyseBestaandeVoorzieningenDataT;

// How many policies of a kind were counted; an empty count is 0.
int AantalBestaandePolissen(const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                            BestaandePolisSoortT aSoort);

// Saves the dossier when the process runs in the advice wizard; elsewhere
// nothing (the dossier wizards save through their own process).
void BewaarDossierNaVerlaten(const WizardProcessControllerT &aProcess);

class BestaandePolisProcessControllerT : public SerialProcessControllerT
{
public:
    BestaandePolisProcessControllerT();

    // Kept until the next call; the parent calls it each time it enters
    // this process.
    void SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                 AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen, bool aHeeftPartner,
                 bool aTweedeHypotheekOfVerhogen);
    // Each page has stored itself already.
    void StoreData() {}
    const BestaandePolisDataT &Data() const { return fData; }

    // The page of a kind and index; none when that kind has no pages.
    WizardPageControllerT *Pagina(BestaandePolisSoortT aSoort, int anIndex) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BestaandePolisDataT fData;
    std::array<std::array<WizardPageControllerT *, kBestaandePolissenPerSoort>,
               kBestaandePolisSoorten>
        fPaginas{};
};
