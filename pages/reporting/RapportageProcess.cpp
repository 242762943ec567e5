#include "pages/reporting/RapportageProcess.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "ui/advice/HypotheekWizardController.h"

RapportageProcessControllerT::RapportageProcessControllerT(
    std::function<std::unique_ptr<ResultaatRapportGeneratiePageControllerT>()> aGeneratie,
    std::function<std::unique_ptr<ResultaatRapportenPageControllerT>()> anOverzicht,
    std::function<QString()> anUitvoerRoot)
    : fUitvoerRoot(std::move(anUitvoerRoot))
{
    auto generatie = aGeneratie ? aGeneratie() : std::make_unique<ResultaatRapportGeneratiePageControllerT>();
    auto overzicht = anOverzicht ? anOverzicht() : std::make_unique<ResultaatRapportenPageControllerT>();
    fGeneratie = generatie.get();
    fOverzicht = overzicht.get();
    if (!fUitvoerRoot)
        fUitvoerRoot = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    AddChild(std::unique_ptr<WizardPageControllerT>(std::move(generatie)));
    AddChild(std::unique_ptr<WizardPageControllerT>(std::move(overzicht)));
}

RapportageProcessControllerT::~RapportageProcessControllerT() = default;

void RapportageProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    fData = aData;
    // Reached from the dossier's node "Documenten" no calculation is
    // selected: the documents are those of the dossier's first advice.
    if (!fData.berekening && fData.scenarios && fData.scenarios->getCount() > 0)
        fData.berekening = &fData.scenarios->getHypotheekBerekening(0);
}

void RapportageProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    fData = {};
}

void RapportageProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fGeneratie) {
        fGeneratie->SetWizard(dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()));
        fGeneratie->ZetGegevens(fData.dossier, fData.huidigeSituatieField, 0, 0, fData.berekening);
    } else if (aChild.page() == fOverzicht) {
        fOverzicht->ZetDossier(fUitvoerRoot(), fData.dossier ? fData.dossier->HypotheekId.getValue() : QString());
        fOverzicht->ToonRapportBestanden();
    }
}

void RapportageProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() == fGeneratie && !aBackward)
        fGeneratie->MaakDocumenten();
}

void AddRapportageStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabRapportage, std::make_unique<RapportageProcessControllerT>());
}
