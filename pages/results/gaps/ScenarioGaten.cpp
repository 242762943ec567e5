#include "pages/results/gaps/ScenarioGaten.h"

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

#include <QLabel>

PageFormSpecT GatenKeuzeFormulier(const QString &aGroep, const QString &aKop, const QString &aLijst1,
                                  const QString &aLijst2)
{
    PageGroupSpecT groep;
    groep.name = aGroep;
    groep.caption = aKop;
    groep.rows = {
        {QString(), {PageControlKindT::Value, QStringLiteral("lblToevoegen")}},
        {QStringLiteral("Nieuw"), {PageControlKindT::List, aLijst1, 320}},
        {QStringLiteral("Nieuw"), {PageControlKindT::List, aLijst2, 320}},
        {QString(), {PageControlKindT::Value, QStringLiteral("lblUitleg")}},
    };
    return PageFormSpecT{groep};
}

void ZetGatenKeuzeTeksten(const PageFormControlsT &aControls, const QString &aLijst1, const QString &aLijst2,
                          const QString &aUitleg)
{
    if (QLabel *label = aControls.label(aLijst1))
        label->setObjectName(QStringLiteral("lblC1"));
    if (QLabel *label = aControls.label(aLijst2))
        label->setObjectName(QStringLiteral("lblC2"));
    const struct
    {
        const char *naam;
        QString tekst;
    } teksten[] = {
        {"lblToevoegen", QStringLiteral("Geef hier aan welke verzekeringen u wilt toevoegen. ")},
        {"lblUitleg", aUitleg},
    };
    for (const auto &t : teksten)
        if (auto *label = aControls.get<QLabel>(QLatin1String(t.naam))) {
            label->setWordWrap(true);
            label->setText(t.tekst);
        }
}

// --- the result page ------------------------------------------------------------------

ResultaatScenarioGatenPageControllerT::ResultaatScenarioGatenPageControllerT()
{
    fOplossing = true;
    fTitelAchtervoegsel = kNaTekorten;
}

void ResultaatScenarioGatenPageControllerT::Activate()
{
    ResultaatScenarioBasePageControllerT::Activate();
    schakelInvoerUit();
}

// --- the process ----------------------------------------------------------------------

ScenarioLosGatenProcessControllerT::ScenarioLosGatenProcessControllerT(QString aTitel) : fTitel(std::move(aTitel))
{
}

ScenarioLosGatenProcessControllerT::~ScenarioLosGatenProcessControllerT() = default;

void ScenarioLosGatenProcessControllerT::Initialiseer(NewDossierDataT &aDossier,
                                                      HuidigeSituatieFieldT *aHuidigeSituatieField,
                                                      HypotheekBerekeningItemDataT *anAdviesItem, int aPersoon,
                                                      int anOpties, KlantProfielNewDataT *aKlantProfiel,
                                                      RisicoEnLifeCycleScenarioFieldT *aScenarioField)
{
    fDossier = &aDossier;
    fHuidigeSituatieField = aHuidigeSituatieField;
    fAdviesItem = anAdviesItem;
    fPersoon = aPersoon;
    fOpties = anOpties;
    fKlantProfiel = aKlantProfiel;
    fScenarioField = aScenarioField;
}

bool ScenarioLosGatenProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    switch (IndexOfChild(aChild)) {
    case kindPolis1:
        return !heeftPolis(1);
    case kindPolis2:
        return !heeftPolis(2);
    case kindResultaat:
        return !heeftPolis(1) && !heeftPolis(2);
    default:
        return false;
    }
}

void ScenarioLosGatenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    switch (IndexOfChild(aChild)) {
    case kindKeuze:
        vulKeuze();
        break;
    case kindPolis1:
        bindPolis(1);
        break;
    case kindPolis2:
        bindPolis(2);
        break;
    case kindResultaat:
        if (auto *resultaat = dynamic_cast<ResultaatScenarioBasePageControllerT *>(aChild.page()); resultaat && fDossier) {
            resultaat->setWizard(FindWizardController());
            const bool vanafVandaag = fHuidigeSituatieField && fHuidigeSituatieField->isHuidigeSituatie();
            resultaat->initPage(fTitel, *fDossier, fKlantProfiel, fOpties, vanafVandaag, fAdviesItem,
                                fHuidigeSituatieField, fScenarioField);
            resultaat->zetPersoon(fPersoon);
        }
        break;
    default:
        break;
    }
}

void ScenarioLosGatenProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    switch (IndexOfChild(aChild)) {
    case kindKeuze:
        bewaarKeuze();
        break;
    case kindPolis1:
        verlaatPolis(1);
        break;
    case kindPolis2:
        verlaatPolis(2);
        break;
    default:
        break;
    }
}
