#include "pages/hdn/HDNProces.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "ui/wizard/WizardController.h"

HDNProcessControllerT::HDNProcessControllerT(bool anHDNPaginas, bool aVerzenden, HDNVerzendDienstenT aDiensten,
                                             HDNPaginaDienstenT aPaginaDiensten)
    : fHDNPaginas(anHDNPaginas), fVerzendenAan(aVerzenden)
{
    fHeader = static_cast<HDNHeaderPageControllerT *>(
        AddChild(std::make_unique<HDNHeaderPageControllerT>(aPaginaDiensten)));
    fOnderpand = static_cast<HDNOnderpandPageControllerT *>(
        AddChild(std::make_unique<HDNOnderpandPageControllerT>(aPaginaDiensten)));
    fAanvrager = static_cast<HDNAanvragerPageControllerT *>(
        AddChild(std::make_unique<HDNAanvragerPageControllerT>(aPaginaDiensten)));
    fWerkgever = static_cast<HDNWerkgeverPageControllerT *>(AddChild(std::make_unique<HDNWerkgeverPageControllerT>()));
    fVerzenden = static_cast<HDNVerzendenPageControllerT *>(
        AddChild(std::make_unique<HDNVerzendenPageControllerT>(std::move(aDiensten))));
}

void HDNProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    NewDossierDataT *dossier = aData.dossier;
    SetModel(dossier ? &dossier->Status.getObject().statusHDN.getObject().HDN : nullptr, dossier);
}

void HDNProcessControllerT::SetModel(HDNHeaderItemFieldT *aHeader, NewDossierDataT *aDossier, DataFieldT *aData1,
                                     DataFieldT *aData2, DataFieldT *aData3)
{
    fHeaderVeld = aHeader;
    fDossier = aDossier;
    fData1 = aData1;
    fData2 = aData2;
    fData3 = aData3;
}

bool HDNProcessControllerT::HDNPagesActive() const
{
    const WizardControllerT *wizard = FindWizardController();
    return fHDNPaginas && wizard && wizard->GetRequiredCheck();
}

bool HDNProcessControllerT::heeftLoonInkomen() const
{
    if (!fDossier)
        return false;
    const HuidigeSituatieDataT &hs = fDossier->HuidigeSituatie.getHuidigeSituatie();
    const AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
    return inkomen.SpecInkomenClient.InkomenLoon.getValue() ||
           (hs.heeftPartner() && inkomen.SpecInkomenPartner.InkomenLoon.getValue());
}

bool HDNProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    const WizardPageControllerT *page = aChild.page();
    const WizardControllerT *wizard = FindWizardController();
    // A tab jump lands on the header page. Without the HDN pages (their
    // validation is off) it lands on the send page, which says how to switch
    // them on: the tab is never an empty step.
    if (wizard && wizard->TabJumpMode()) {
        if (HDNPagesActive())
            return page != fHeader;
        return page != fVerzenden || !fVerzendenAan;
    }
    if (page == fHeader || page == fOnderpand || page == fAanvrager)
        return !HDNPagesActive();
    if (page == fWerkgever)
        return !(heeftLoonInkomen() && HDNPagesActive());
    if (page == fVerzenden)
        return !fVerzendenAan;
    return AdviceProcessControllerT::SkipChild(aChild);
}

void HDNProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    WizardPageControllerT *page = aChild.page();
    if (!page || !fDossier)
        return;
    // Going back into the data pages takes the application's validation away:
    // the applicant page gives it again when the adviser goes forward.
    if (page != fVerzenden && !page->EnteredForward())
        if (HypotheekBerekeningItemDataT *b = fDossier->getHypotheekBerekening())
            b->HDNgevalideerd.setValue(false);
    if (page == fHeader) {
        fHeader->LoadFromModel(fHeaderVeld, fDossier);
    } else if (page == fOnderpand) {
        fOnderpand->Enter(fDossier);
    } else if (page == fAanvrager) {
        fAanvrager->Enter(fDossier);
    } else if (page == fWerkgever) {
        fWerkgever->Enter(fDossier);
    } else if (page == fVerzenden) {
        StatusHDNDataT &hdn = fDossier->Status.getObject().statusHDN.getObject();
        fVerzenden->Enter(fHeaderVeld, fDossier, fDossier->HDNActief.getValue(), &hdn.HDNMX, fData1, fData2);
    }
}

void HDNProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    Q_UNUSED(aBackward);
    WizardPageControllerT *page = aChild.page();
    if (!page || !fDossier)
        return;
    if (page == fHeader)
        fHeader->StoreToModel(fHeaderVeld, fDossier);
    else if (page == fOnderpand)
        fOnderpand->Leave();
    else if (page == fAanvrager)
        fAanvrager->Leave();
    else if (page == fWerkgever)
        fWerkgever->Leave();
    else if (page == fVerzenden)
        fVerzenden->StorePage();
}

void AddHDNStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabHDN, std::make_unique<HDNProcessControllerT>(true, true));
}
