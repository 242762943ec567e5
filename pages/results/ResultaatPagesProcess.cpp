#include "pages/results/ResultaatPagesProcess.h"

#include "core/catalogue/DossierEnums.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "model/LeningdeelOnvolledig.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/results/ResultaatPaginaVlaggen.h"
#include "pages/results/gaps/ScenarioGatenORV.h"
#include "pages/results/gaps/ScenarioGatenZAO.h"
#include "pages/results/incomeplanning/SpaarOntspaarPage.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardController.h"

ResultaatPagesProcessControllerT::ResultaatPagesProcessControllerT(
    std::function<std::vector<ORVGatenProductT>()> aORVProducten)
{
    fResultaat = static_cast<ResultaatScenarioBasePageControllerT *>(
        AddChild(std::make_unique<ResultaatScenarioBasePageControllerT>()));
    fSpaarOntspaar =
        static_cast<SpaarOntspaarProcessControllerT *>(AddChild(std::make_unique<SpaarOntspaarProcessControllerT>()));
    fNaSparen = static_cast<ResultaatScenarioBaseSpaarOntspaarPageControllerT *>(
        AddChild(std::make_unique<ResultaatScenarioBaseSpaarOntspaarPageControllerT>()));
    fGatenZAO = static_cast<ScenarioLosGatenZAOProcessControllerT *>(
        AddChild(std::make_unique<ScenarioLosGatenZAOProcessControllerT>()));
    fGatenORV = static_cast<ScenarioLosGatenORVProcessControllerT *>(
        AddChild(std::make_unique<ScenarioLosGatenORVProcessControllerT>(
            aORVProducten ? std::move(aORVProducten) : ProgrammaORVGatenProducten)));
}

void ResultaatPagesProcessControllerT::ZetGegevens(NewDossierDataT &aDossier,
                                                   RisicoEnLifeCycleScenarioFieldT &aScenarioSchakelaars,
                                                   int aReserve, HypotheekBerekeningItemDataT *anAdviesItem,
                                                   HuidigeSituatieFieldT &aHuidigeSituatieField)
{
    fDossier = &aDossier;
    fSchakelaars = &aScenarioSchakelaars;
    fReserve = aReserve;
    fAdviesItem = anAdviesItem;
    fHuidigeSituatieField = &aHuidigeSituatieField;
    fIsHuidigeSituatie = aHuidigeSituatieField.isHuidigeSituatie();
    fDossierMode = aDossier.getDossierMode();
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        fDossierMode = wizard->Dossier().DossierMode();
    fPaginaVlaggen = ResultaatPaginaVlaggen::bereken(aScenarioSchakelaars.getRisicoEnLifeCycleScenario(), fDossierMode);
    fKlantProfiel = &aHuidigeSituatieField.getHuidigeSituatie()
                         .AlgemeneGegevens.getAnalyseAlgemeen()
                         .KlantProfielNew.getKlantProfielNew();
}

void ResultaatPagesProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    if (!aData.dossier || !aData.huidigeSituatieField)
        return;
    ZetGegevens(*aData.dossier, aData.dossier->RisicoEnLifeCycleScenario, 0, aData.berekening,
                *aData.huidigeSituatieField);
}

QString ResultaatPagesProcessControllerT::PaginaTitel() const
{
    if (!fAdviesItem)
        return {};
    for (const EnumerationTableItemT &item : enumeration_tables::kDossierModeTable)
        if (item.value == fDossierMode)
            return QString::fromUtf8(item.name);
    return {};
}

bool ResultaatPagesProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    // Right after a jump to the tab only the result page is offered.
    const WizardControllerT *wizard = FindWizardController();
    if (wizard && wizard->TabJumpMode() && aChild.page() != fResultaat)
        return true;
    if (aChild.page() == fResultaat)
        return fPaginaVlaggen == 0;
    if (aChild.process() == fSpaarOntspaar || aChild.page() == fNaSparen) {
        const ScenarioInstellingenDataT *instellingen = fResultaat->getScenarioInstellingen();
        return fPaginaVlaggen == 0 || !fResultaat->Resultaten() || !instellingen ||
               !instellingen->Inkomensvorming.Aan.getValue();
    }
    if (aChild.process() == fGatenZAO) {
        const int soort = fResultaat->rememberedKind();
        return fPaginaVlaggen == 0 || (soort != ScenarioSoort::AO && soort != ScenarioSoort::WW) || !fAdviesItem ||
               !fAdviesItem->ScenarioZAO.getScenarioZAO().specGatenEnabled.getValue();
    }
    if (aChild.process() == fGatenORV)
        return fPaginaVlaggen == 0 || fResultaat->rememberedKind() != ScenarioSoort::Overlijden || !fAdviesItem ||
               !fAdviesItem->ScenarioOverlijden.getScenarioOverlijden().specGatenEnabled.getValue();
    return false;
}

void ResultaatPagesProcessControllerT::geefPaginaData(ResultaatScenarioBasePageControllerT &aPagina, int aVlaggen)
{
    aPagina.setWizard(FindWizardController());
    aPagina.initPage(PaginaTitel(), *fDossier, fKlantProfiel, aVlaggen, fIsHuidigeSituatie, fAdviesItem,
                     fHuidigeSituatieField, fSchakelaars);
}

void ResultaatPagesProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (!fDossier)
        return;
    if (aChild.page() == fResultaat) {
        geefPaginaData(*fResultaat, fPaginaVlaggen);
        // The figures of a loan part without its rate or term are not the
        // advice's: the adviser is told which part to complete and where.
        if (fAdviesItem)
            if (const QString onvolledig = LeningdeelOnvolledig(*fAdviesItem); !onvolledig.isEmpty())
                ShowMessageEx(onvolledig);
    } else if (aChild.process() == fSpaarOntspaar) {
        ScenarioInstellingenDataT *instellingen = fResultaat->getScenarioInstellingen();
        fSpaarOntspaar->SetData(fHuidigeSituatieField, fAdviesItem, 0, fResultaat->VanafVandaag() ? 1 : 0,
                                fResultaat->rememberedKind(), fResultaat->Resultaten(),
                                instellingen ? &instellingen->Inkomensvorming : nullptr, false);
    } else if (aChild.page() == fNaSparen) {
        geefPaginaData(*fNaSparen, fPaginaVlaggen);
    } else if (aChild.process() == fGatenZAO) {
        fGatenZAO->Initialiseer(*fDossier, fHuidigeSituatieField, fAdviesItem, fResultaat->Persoon(), fPaginaVlaggen,
                                fKlantProfiel, fSchakelaars);
    } else if (aChild.process() == fGatenORV) {
        fGatenORV->Initialiseer(*fDossier, fHuidigeSituatieField, fAdviesItem, fResultaat->Persoon(), fPaginaVlaggen,
                                fKlantProfiel, fSchakelaars);
    }
}

void ResultaatPagesProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (aChild.page() == fResultaat)
        fResultaat->transferScenarioSettings(TransferDirectionT::ControlToField);
    else if (aChild.page() == fNaSparen)
        fNaSparen->transferScenarioSettings(TransferDirectionT::ControlToField);
}

void AddResultaatStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabResultaten, std::make_unique<ResultaatPagesProcessControllerT>());
}
