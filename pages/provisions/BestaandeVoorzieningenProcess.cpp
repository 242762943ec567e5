#include "pages/provisions/BestaandeVoorzieningenProcess.h"

#include "model/ModelVermogen.h"
#include "pages/provisions/AantallenPages.h"
#include "pages/provisions/BestaandePolisProcess.h"
#include "ui/advice/HypotheekWizardController.h"

#include <memory>

namespace {

int ingevuldAantal(const DataIntegerFieldT &aVeld)
{
    return aVeld.isNull() ? 0 : aVeld.getValue();
}

// Any of the six counts of "BV.1" above 0.
bool ietsGeteld(const AnalyseBestaandeVoorzieningenDataT &aV)
{
    for (const DataIntegerFieldT *veld :
         {&aV.AantalBestaandeLevenPolissen, &aV.AantalBestaandeSpaarPolissen,
          &aV.AantalBestaandeRisicoPolissen, &aV.AantalBestaandeBeleggingsRekeningen,
          &aV.AantalBestaandeAOVPolissen, &aV.AantalBestaandeLijfrentesNew})
        if (ingevuldAantal(*veld) > 0)
            return true;
    return false;
}

} // namespace

bool SprongInAdviesWizard(const WizardProcessControllerT &aProcess)
{
    auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(aProcess.FindWizardController());
    return wizard && wizard->TabJumpMode();
}

// --- the counting step ----------------------------------------------------------------

BestaandePolisInventarisatieProcessControllerT::BestaandePolisInventarisatieProcessControllerT()
{
    fAantallen = static_cast<BestaandeVoorzieningenGegevensPageControllerT *>(
        AddChild(std::make_unique<BestaandeVoorzieningenGegevensPageControllerT>()));
    fLijfrentes = static_cast<BestaandeLijfrenteInventarisatiePageControllerT *>(
        AddChild(std::make_unique<BestaandeLijfrenteInventarisatiePageControllerT>()));
    SetKeepsTabJumpMode(true);
}

void BestaandePolisInventarisatieProcessControllerT::Start()
{
    SerialProcessControllerT::Start();
    // Started while the wizard winds down the processes of a jump, this
    // process must leave the jump for the step it is on its way to.
    if (WizardControllerT *wizard = FindWizardController(); wizard && !wizard->Unwinding())
        wizard->SetTabJumpMode(false);
}

bool BestaandePolisInventarisatieProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (aChild.page() == fAantallen)
        return false;
    if (SprongInAdviesWizard(*this))
        return true;
    if (aChild.page() == fLijfrentes)
        return !fField ||
               ingevuldAantal(fField->getAnalyseBestaandeVoorzieningen().AantalBestaandeLijfrentesNew) == 0;
    return true;
}

void BestaandePolisInventarisatieProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (!fField)
        return;
    if (auto *pagina = dynamic_cast<AantallenPageControllerT *>(aChild.page()))
        pagina->LoadData(*fField);
}

void BestaandePolisInventarisatieProcessControllerT::LeaveChild(const WizardChildT &aChild,
                                                                bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (auto *pagina = dynamic_cast<AantallenPageControllerT *>(aChild.page())) {
        pagina->StoreData();
        BewaarDossierNaVerlaten(*this);
    }
}

// --- the step ---------------------------------------------------------------------------

BestaandeVoorzieningenProcessControllerT::BestaandeVoorzieningenProcessControllerT()
{
    fInventarisatie = static_cast<BestaandePolisInventarisatieProcessControllerT *>(
        AddChild(std::make_unique<BestaandePolisInventarisatieProcessControllerT>()));
    fPolissen = static_cast<BestaandePolisProcessControllerT *>(
        AddChild(std::make_unique<BestaandePolisProcessControllerT>()));
    // The counting step decides on a jump itself; it ends the jump.
    SetKeepsTabJumpMode(true);
}

void BestaandeVoorzieningenProcessControllerT::SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                                                       AnalyseBestaandeVoorzieningenFieldT *aField,
                                                       bool aHeeftPartner, bool aWoning)
{
    fHuidigeSituatie = aHuidigeSituatie;
    fField = aField;
    fHeeftPartner = aHeeftPartner;
    fWoning = aWoning;
}

void BestaandeVoorzieningenProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.huidigeSituatie, aData.bestaandeVoorzieningenGegevens, aData.heeftPartner,
            aData.tweedeHypotheekOfVerhogen);
}

bool BestaandeVoorzieningenProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (aChild.process() == fInventarisatie)
        return false;
    if (SprongInAdviesWizard(*this))
        return true;
    if (aChild.process() == fPolissen)
        return !fField || !ietsGeteld(fField->getAnalyseBestaandeVoorzieningen());
    return true;
}

void BestaandeVoorzieningenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fInventarisatie)
        fInventarisatie->SetData(fField);
    else if (aChild.process() == fPolissen)
        fPolissen->SetData(fHuidigeSituatie, fField, fHeeftPartner, fWoning);
}

void BestaandeVoorzieningenProcessControllerT::LeaveChild(const WizardChildT &aChild,
                                                          bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process() == fInventarisatie)
        fInventarisatie->StoreData();
    else if (aChild.process() == fPolissen)
        fPolissen->StoreData();
    else
        return;
    BewaarDossierNaVerlaten(*this);
}
