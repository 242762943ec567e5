#pragma once

// The tab "HDN" of the advice wizard: the HDN process with its five pages in
// order, the header (HDN.2), the collateral (HDN.3), the applicant (HDN.1),
// the employer (HDN.5) and the send page (HDN.4). The data pages are shown
// only while HDN pages are active (their flag and the wizard's
// required-field check); the employer page only for a household with
// salaried income; a tab jump lands on the header page. Entering a data page
// going back switches the calculation's HDN validation off; every page is
// stored when left, and the wizard then saves the dossier.

#include "pages/hdn/HDNAanvragerPage.h"
#include "pages/hdn/HDNHeaderPage.h"
#include "pages/hdn/HDNOnderpandPage.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "pages/hdn/HDNWerkgeverPage.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/advice/HypotheekWizardController.h"

class DataFieldT;
class HDNHeaderItemFieldT;

class HDNProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    HDNProcessControllerT(bool anHDNPaginas, bool aVerzenden, HDNVerzendDienstenT aDiensten = {},
                          HDNPaginaDienstenT aPaginaDiensten = {});

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    // The header field of the dossier's HDN block, the dossier and the extra
    // page data handed to the pages.
    void SetModel(HDNHeaderItemFieldT *aHeader, NewDossierDataT *aDossier, DataFieldT *aData1 = nullptr,
                  DataFieldT *aData2 = nullptr, DataFieldT *aData3 = nullptr);
    // The HDN-pages flag with the wizard's required-field check.
    bool HDNPagesActive() const;

    HDNHeaderPageControllerT &Header() const { return *fHeader; }
    HDNOnderpandPageControllerT &Onderpand() const { return *fOnderpand; }
    HDNAanvragerPageControllerT &Aanvrager() const { return *fAanvrager; }
    HDNWerkgeverPageControllerT &Werkgever() const { return *fWerkgever; }
    HDNVerzendenPageControllerT &Verzenden() const { return *fVerzenden; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    bool heeftLoonInkomen() const;

    HDNHeaderPageControllerT *fHeader;
    HDNOnderpandPageControllerT *fOnderpand;
    HDNAanvragerPageControllerT *fAanvrager;
    HDNWerkgeverPageControllerT *fWerkgever;
    HDNVerzendenPageControllerT *fVerzenden;
    NewDossierDataT *fDossier = nullptr;
    HDNHeaderItemFieldT *fHeaderVeld = nullptr;
    DataFieldT *fData1 = nullptr;
    DataFieldT *fData2 = nullptr;
    DataFieldT *fData3 = nullptr;
    bool fHDNPaginas;
    bool fVerzendenAan;
};

// Places the process on the wizard's tab "HDN", with its data pages and its
// send page.
void AddHDNStap(HuidigeSituatieProcessControllerT &aSituatie);
