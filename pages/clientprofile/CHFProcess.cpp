#include "pages/clientprofile/CHFProcess.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/NormtoetsUitkomst.h"
#include "model/ModelBerekeningItem.h"
#include "pages/clientprofile/CHFNorm.h"

std::unique_ptr<MaximaalCalculationResultT> ProgrammaCHFMaximum(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                HypotheekBerekeningItemDataT &aBerekening,
                                                                const QString &anArrangementId)
{
    return NormtoetsUitkomst(aHuidigeSituatie, aBerekening, anArrangementId);
}

CHFprocessControllerT::CHFprocessControllerT(CHFDienstenT aDiensten) : fDiensten(std::move(aDiensten))
{
    fUitleg = static_cast<CHFPageControllerT *>(
        AddChild(std::make_unique<CHFPageControllerT>(fDiensten.toonInformatie)));
    fMotivatie = static_cast<MotivatieCHFPageControllerT *>(
        AddChild(std::make_unique<MotivatieCHFPageControllerT>(fDiensten.redenen, fDiensten.toonInformatie)));
}

CHFprocessControllerT::~CHFprocessControllerT() = default;

void CHFprocessControllerT::SetData(const QString &anArrangementId, HypotheekBerekeningItemDataT *aBerekening,
                                    HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fArrangementId = anArrangementId;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fUitkomst.reset();
    if (fBerekening && fHuidigeSituatie && fDiensten.maximum)
        fUitkomst = fDiensten.maximum(*fHuidigeSituatie, *fBerekening, fArrangementId);
}

void CHFprocessControllerT::ClearData()
{
    if (fBerekening)
        CHFBewaarUitkomst(*fBerekening, CHFBedragenT::Van(*fBerekening, fHuidigeSituatie), fUitkomst.get());
    fUitkomst.reset();
    fBerekening = nullptr;
    fHuidigeSituatie = nullptr;
}

bool CHFprocessControllerT::Voldoet() const
{
    return fBerekening && CHFVoldoetVoorPagina(CHFBedragenT::Van(*fBerekening, fHuidigeSituatie), fUitkomst.get());
}

CHFPaginaDataT CHFprocessControllerT::paginaData() const
{
    return {fArrangementId, fBerekening, fHuidigeSituatie, fUitkomst.get()};
}

bool CHFprocessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    if (aChild.page() == fUitleg)
        return !Voldoet();
    if (aChild.page() == fMotivatie)
        return Voldoet();
    return false;
}

void CHFprocessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fUitleg)
        fUitleg->SetData(paginaData());
    else if (aChild.page() == fMotivatie)
        fMotivatie->LoadData(paginaData());
}

void CHFprocessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() == fMotivatie)
        fMotivatie->StoreData();
}
