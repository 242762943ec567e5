#pragma once

// What the processes that close a scenario's shortfall with new insurances
// share: a choice page, the page process of each of the two policies the
// adviser may add, and the scenario again with them in the run. The
// processes differ in the kind of policy only; each says which of its
// policies has a product and binds and stores its own children.

#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QString>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class KlantProfielNewDataT;
class NewDossierDataT;
class RisicoEnLifeCycleScenarioFieldT;
class TbaseForm;

// The form of a choice page: one group with two lists labelled "Nieuw"
// (lblC1, lblC2) between the page's two lines of explanation.
PageFormSpecT GatenKeuzeFormulier(const QString &aGroep, const QString &aKop, const QString &aLijst1,
                                  const QString &aLijst2);
// Names the labels of the lists and writes the explanation; aUitleg is the
// second line, which differs per kind of policy.
void ZetGatenKeuzeTeksten(const PageFormControlsT &aControls, const QString &aLijst1, const QString &aLijst2,
                          const QString &aUitleg);

// The scenario again after the shortfalls were closed: the title says so,
// the inputs stay as they were chosen and the profile tabs are not shown.
class ResultaatScenarioGatenPageControllerT : public ResultaatScenarioBasePageControllerT
{
public:
    static inline const QString kNaTekorten = QStringLiteral(" (na oplossen tekorten)");

    ResultaatScenarioGatenPageControllerT();
    void Activate() override;
    bool hidesProfileTabs() const override { return true; }
};

class ScenarioLosGatenProcessControllerT : public AdviceProcessControllerT
{
public:
    ~ScenarioLosGatenProcessControllerT() override;

    // Called by the owning process before the process is entered. aPersoon:
    // 0 the client, 1 the partner.
    void Initialiseer(NewDossierDataT &aDossier, HuidigeSituatieFieldT *aHuidigeSituatieField,
                      HypotheekBerekeningItemDataT *anAdviesItem, int aPersoon, int anOpties,
                      KlantProfielNewDataT *aKlantProfiel, RisicoEnLifeCycleScenarioFieldT *aScenarioField);

protected:
    // aTitel: the title part of the result page.
    explicit ScenarioLosGatenProcessControllerT(QString aTitel);

    // The children, added in this order by the subclass's constructor.
    enum KindT
    {
        kindKeuze = 0,
        kindPolis1 = 1,
        kindPolis2 = 2,
        kindResultaat = 3
    };
    template <class T>
    T *voegKindToe(std::unique_ptr<T> aKind)
    {
        return static_cast<T *>(AddChild(std::move(aKind)));
    }

    // Whether policy 1 or 2 holds a product.
    virtual bool heeftPolis(int aNummer) const = 0;
    virtual void vulKeuze() = 0;
    virtual void bewaarKeuze() = 0;
    virtual void bindPolis(int aNummer) = 0;
    virtual void verlaatPolis(int aNummer) = 0;

    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

    HypotheekBerekeningItemDataT *adviesItem() const { return fAdviesItem; }
    HuidigeSituatieFieldT *huidigeSituatieField() const { return fHuidigeSituatieField; }

private:
    QString fTitel;
    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatieField = nullptr;
    HypotheekBerekeningItemDataT *fAdviesItem = nullptr;
    KlantProfielNewDataT *fKlantProfiel = nullptr;
    RisicoEnLifeCycleScenarioFieldT *fScenarioField = nullptr;
    int fPersoon = 0;
    int fOpties = 0;
};
