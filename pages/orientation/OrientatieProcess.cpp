#include "pages/orientation/OrientatieProcess.h"

#include "model/ModelDossier.h"
#include "pages/orientation/OrientatieBestandenPage.h"
#include "pages/orientation/OrientatieFinancieringPage.h"
#include "pages/orientation/OrientatieGegevensPage.h"
#include "pages/orientation/OrientatieResultset.h"
#include "ui/advice/HypotheekWizardController.h"

OrientatieProcessControllerT::OrientatieProcessControllerT(PaginasT aPaginas)
{
    AddChild(aPaginas.gegevens ? aPaginas.gegevens()
                               : std::make_unique<OrientatieGegevensPageControllerT>());
    AddChild(aPaginas.financiering
                 ? aPaginas.financiering()
                 : std::make_unique<OrientatieFinancieringGegevensPageControllerT>());
    AddChild(aPaginas.rapport ? aPaginas.rapport() : std::make_unique<OrientatieBestandenPageControllerT>());
}

OrientatieProcessControllerT::~OrientatieProcessControllerT() = default;

WizardPageControllerT *OrientatieProcessControllerT::Pagina(int anIndex) const
{
    return anIndex >= 0 && anIndex < ChildCount() ? getPages(anIndex).page() : nullptr;
}

void OrientatieProcessControllerT::SetData(NewDossierDataT *aDossier,
                                           HuidigeSituatieDataT *aHuidigeSituatie)
{
    fDossier = aDossier;
    fHuidigeSituatie = aHuidigeSituatie;
}

void OrientatieProcessControllerT::ClearData()
{
    fDossier = nullptr;
}

void OrientatieProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.dossier, aData.huidigeSituatie);
}

void OrientatieProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    ClearData();
}

bool OrientatieProcessControllerT::PaginaOvergeslagen(int anIndex, bool aSpringtNaarTab,
                                                      bool aFramework)
{
    return aFramework || (aSpringtNaarTab && anIndex != 0);
}

bool OrientatieProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    const bool framework = SerialProcessControllerT::SkipChild(aChild);
    WizardControllerT *wizard = FindWizardController();
    return PaginaOvergeslagen(IndexOfChild(aChild), wizard && wizard->TabJumpMode(), framework);
}

void OrientatieProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (!fResultaat)
        fResultaat = std::make_unique<OrientatieResultset>();
    if (auto *pagina = dynamic_cast<OrientatiePaginaT *>(aChild.page()); pagina && fDossier)
        pagina->SetData(fDossier, fHuidigeSituatie, fResultaat.get());
}

void OrientatieProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (auto *pagina = dynamic_cast<OrientatiePaginaT *>(aChild.page()); pagina && fDossier)
        pagina->StoreData();
}

void AddOrientatieStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabOrientatie, std::make_unique<OrientatieProcessControllerT>());
}
