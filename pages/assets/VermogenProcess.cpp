#include "pages/assets/VermogenProcess.h"

#include "model/ModelVermogen.h"
#include "pages/assets/BestaandVermogenAantallen.h"
#include "pages/assets/BestaandVermogenPage.h"

namespace {

int vermogenAantal(const DataIntegerFieldT &aVeld)
{
    return aVeld.isNull() ? 0 : aVeld.getValue();
}

bool tabSprong(const WizardProcessControllerT &aProcess)
{
    const WizardControllerT *wizard = aProcess.FindWizardController();
    return wizard && wizard->TabJumpMode();
}

} // namespace

// --- the group pages ------------------------------------------------------------------

BestaandVermogenProcessControllerT::BestaandVermogenProcessControllerT()
{
    for (int groep = 1; groep <= kGroepen; ++groep)
        fPaginas[size_t(groep - 1)] = static_cast<BestaandVermogenPageControllerT *>(
            AddChild(std::make_unique<BestaandVermogenPageControllerT>(groep)));
}

void BestaandVermogenProcessControllerT::SetData(AnalyseBestaandeVoorzieningenFieldT *aField,
                                                 HuidigeSituatieDataT *aSituatie, bool aHeeftPartner,
                                                 bool aTweedeHypotheekOfVerhogen)
{
    fField = aField;
    fSituatie = aSituatie;
    fHeeftPartner = aHeeftPartner;
    fTweedeHypotheekOfVerhogen = aTweedeHypotheekOfVerhogen;
}

bool BestaandVermogenProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    auto *pagina = dynamic_cast<BestaandVermogenPageControllerT *>(aChild.page());
    if (!pagina || !fField)
        return true;
    const AnalyseBestaandeVoorzieningenDataT &v = fField->getAnalyseBestaandeVoorzieningen();
    const int groep = pagina->Groep();
    return vermogenAantal(groep == 1   ? v.AantalBestaandeSpaartegoeden
                  : groep == 2 ? v.AantalBestaandeAandelentegoeden
                               : v.AantalBestaandeOnroerendgoed) <= 0;
}

void BestaandVermogenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (auto *pagina = dynamic_cast<BestaandVermogenPageControllerT *>(aChild.page()))
        pagina->SetData(fField, fHeeftPartner);
}

void BestaandVermogenProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    Q_UNUSED(aBackward);
    if (auto *pagina = dynamic_cast<BestaandVermogenPageControllerT *>(aChild.page()))
        pagina->Store();
}

// --- the step ---------------------------------------------------------------------------

VermogenProcessControllerT::VermogenProcessControllerT()
{
    fAantallen = static_cast<HSBestaandVermogenGegevensPageControllerT *>(
        AddChild(std::make_unique<HSBestaandVermogenGegevensPageControllerT>()));
    fGroepen = static_cast<BestaandVermogenProcessControllerT *>(
        AddChild(std::make_unique<BestaandVermogenProcessControllerT>()));
}

void VermogenProcessControllerT::SetData(HuidigeSituatieDataT *aSituatie,
                                         AnalyseBestaandeVoorzieningenFieldT *aField, bool aHeeftPartner,
                                         bool aTweedeHypotheekOfVerhogen)
{
    fSituatie = aSituatie;
    fField = aField;
    fHeeftPartner = aHeeftPartner;
    fTweedeHypotheekOfVerhogen = aTweedeHypotheekOfVerhogen;
}

void VermogenProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.huidigeSituatie, aData.bestaandeVoorzieningenGegevens, aData.heeftPartner,
            aData.tweedeHypotheekOfVerhogen);
}

bool VermogenProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (aChild.page() == fAantallen)
        return AdviceProcessControllerT::SkipChild(aChild);
    if (tabSprong(*this) || !fField)
        return true;
    const AnalyseBestaandeVoorzieningenDataT &v = fField->getAnalyseBestaandeVoorzieningen();
    return vermogenAantal(v.AantalBestaandeSpaartegoeden) == 0 && vermogenAantal(v.AantalBestaandeAandelentegoeden) == 0 &&
           vermogenAantal(v.AantalBestaandeOnroerendgoed) == 0;
}

void VermogenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fAantallen && fField)
        fAantallen->Load(*fField);
    else if (aChild.process() == fGroepen)
        fGroepen->SetData(fField, fSituatie, fHeeftPartner, fTweedeHypotheekOfVerhogen);
}

void VermogenProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    Q_UNUSED(aBackward);
    if (aChild.page() == fAantallen)
        fAantallen->Store();
}

void VermogenProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    // Pages are saved by the advice process; the group process is saved here.
    AdviceProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process() != fGroepen)
        return;
    fGroepen->AfterLeave();
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}
