#include "pages/construction/ConstructieProcess.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieSpecifiekPage.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelProcess.h"
#include "pages/construction/OverbruggingPage.h"

ConstructieProcessControllerT::ConstructieProcessControllerT(LeningdeelProcessServicesT aServices,
                                                             const LeningdeelKinderenT &aKinderen)
    : ConstructieProcessControllerT(std::move(aServices), aKinderen, ConstructieSpecifiekServicesT{})
{
}

ConstructieProcessControllerT::ConstructieProcessControllerT(LeningdeelProcessServicesT aServices,
                                                             const LeningdeelKinderenT &aKinderen,
                                                             const ConstructieSpecifiekServicesT &aSpecifiek)
    : ConstructieProcessControllerT(std::move(aServices), aKinderen, aSpecifiek, ConstructieValidatieServicesT{})
{
}

ConstructieProcessControllerT::ConstructieProcessControllerT(LeningdeelProcessServicesT aServices,
                                                             const LeningdeelKinderenT &aKinderen,
                                                             const ConstructieSpecifiekServicesT &aSpecifiek,
                                                             const ConstructieValidatieServicesT &aValidatie)
{
    fOverzicht = static_cast<ConstructieLeningDeelPageControllerT *>(
        AddChild(std::make_unique<ConstructieLeningDeelPageControllerT>(aServices.producten)));
    fSpecifiek = static_cast<ConstructieSpecifiekPageControllerT *>(
        AddChild(std::make_unique<ConstructieSpecifiekPageControllerT>(aSpecifiek)));
    for (int n = 1; n <= 5; ++n)
        fLeningdelen[size_t(n - 1)] = static_cast<LeningdeelProcessControllerT *>(
            AddChild(std::make_unique<LeningdeelProcessControllerT>(n, aKinderen, aServices)));
    OverbruggingServicesT overbrugging;
    overbrugging.producten = aServices.producten;
    fOverbrugging = static_cast<OverbruggingProcessControllerT *>(
        AddChild(std::make_unique<OverbruggingProcessControllerT>(overbrugging)));
    fValidatie = static_cast<ConstructieValidatiePageControllerT *>(
        AddChild(std::make_unique<ConstructieValidatiePageControllerT>(aValidatie)));
}

ConstructieProcessControllerT::~ConstructieProcessControllerT() = default;

void ConstructieProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    fBerekening = aData.berekening;
    fHuidigeSituatie = aData.huidigeSituatieField;
    fExecutiewaarde = aData.constructie.executiewaardeNaVerbouw;
    fMarktwaarde = aData.constructie.marktwaarde;
    if (fBerekening) {
        LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
    }
}

void ConstructieProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    fBerekening = nullptr;
    fHuidigeSituatie = nullptr;
}

LeningdeelDataT *ConstructieProcessControllerT::leningdeel(int aNummer) const
{
    if (!fBerekening)
        return nullptr;
    LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
    return aNummer >= 1 && aNummer <= delen.getCount() ? &delen.getItems(aNummer - 1) : nullptr;
}

int ConstructieProcessControllerT::nummerVan(const WizardChildT &aChild) const
{
    for (int n = 1; n <= 5; ++n)
        if (aChild.process() == fLeningdelen[size_t(n - 1)])
            return n;
    return 0;
}

bool ConstructieProcessControllerT::isLaatsteLeningdeel(const LeningdeelDataT &aLeningdeel) const
{
    return fBerekening && fBerekening->isLaatsteLeningdeel(aLeningdeel);
}

double ConstructieProcessControllerT::getHypotheekTotaal() const
{
    if (!fBerekening)
        return 0;
    if (fBerekening->SoortScenario.getValue() == 7 && fHuidigeSituatie)
        return fBerekening->getHypotheekbedragInclOmzettingFT(*fHuidigeSituatie);
    return fBerekening->getHypotheekbedrag();
}

double ConstructieProcessControllerT::getBox3Totaal() const
{
    if (!fBerekening || !fHuidigeSituatie)
        return 0;
    if (fBerekening->SoortScenario.getValue() == 7)
        return fBerekening->getBedragBox3InclOmzetting(*fHuidigeSituatie, false);
    return fBerekening->getBedragBox3(*fHuidigeSituatie, false);
}

double ConstructieProcessControllerT::getBedragBox3() const
{
    if (!fBerekening || !fHuidigeSituatie)
        return 0;
    return fBerekening->getBedragBox3(*fHuidigeSituatie, false);
}

double ConstructieProcessControllerT::getSomBox1() const
{
    double som = 0;
    for (int n = 1; n <= 5; ++n)
        if (const LeningdeelDataT *deel = leningdeel(n); deel && !deel->isLeeg())
            som += deel->BedragBox1.getValue();
    return som;
}

double ConstructieProcessControllerT::getSomBox3() const
{
    double som = 0;
    for (int n = 1; n <= 5; ++n)
        if (const LeningdeelDataT *deel = leningdeel(n); deel && !deel->isLeeg())
            som += deel->BedragBox3.getValue();
    return som;
}

double ConstructieProcessControllerT::PercentageEW() const
{
    return fExecutiewaarde > 0 ? getHypotheekTotaal() / fExecutiewaarde * 100 : 0;
}

double ConstructieProcessControllerT::PercentageMW() const
{
    return fMarktwaarde > 0 ? getHypotheekTotaal() / fMarktwaarde * 100 : 0;
}

bool ConstructieProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    if (aChild.page() == fOverzicht)
        return false;
    // While the wizard jumps to a tab only the first page is shown.
    if (WizardControllerT *wizard = FindWizardController(); wizard && wizard->TabJumpMode())
        return true;
    if (aChild.page() == fSpecifiek)
        return !fBerekening
               || ConstructieSpecifiekPageControllerT::SkipPagina(fBerekening->ArrangementId.getValue(),
                                                                  *fBerekening);
    // The bridging loan only when the overview asks for it.
    if (aChild.process() == fOverbrugging)
        return !fBerekening || !fBerekening->HypotheekConstructie.getHypConstructie().Overbrugging.getValue();
    // The validation only when the construction does not fit the lender.
    if (aChild.page() == fValidatie)
        return !fBerekening || !fHuidigeSituatie || fValidatie->isConstructieGeldig(fBerekening, fHuidigeSituatie);
    const LeningdeelDataT *deel = leningdeel(nummerVan(aChild));
    return !deel || deel->isLeeg();
}

void ConstructieProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fOverzicht) {
        fOverzicht->SetData(fBerekening, fHuidigeSituatie);
        return;
    }
    if (aChild.page() == fSpecifiek) {
        fSpecifiek->SetData(fBerekening ? fBerekening->ArrangementId.getValue() : QString(), fBerekening,
                            fHuidigeSituatie, fExecutiewaarde);
        return;
    }
    if (aChild.process() == fOverbrugging) {
        fOverbrugging->SetData(fBerekening, fHuidigeSituatie);
        return;
    }
    if (aChild.page() == fValidatie) {
        fValidatie->bindValidatie(fBerekening, fHuidigeSituatie);
        return;
    }
    if (const int n = nummerVan(aChild))
        fLeningdelen[size_t(n - 1)]->SetData(leningdeel(n), fHuidigeSituatie, PercentageEW(), PercentageMW(),
                                             fBerekening);
}

void ConstructieProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() == fOverzicht)
        fOverzicht->GetData();
    else if (aChild.page() == fSpecifiek && fBerekening)
        fSpecifiek->GetData(fBerekening->HypotheekConstructie.getHypConstructie());
    else if (aChild.process() == fOverbrugging)
        fOverbrugging->ClearData();
    else if (const int n = nummerVan(aChild))
        fLeningdelen[size_t(n - 1)]->ClearData();
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

void AddConstructieStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabConstructie, std::make_unique<ConstructieProcessControllerT>());
}
