#pragma once

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

#include <memory>

class CalculationResultsT;
class FactoryExtensions;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class RekenObjectWoordenboekT;
class RisicoEnLifeCycleScenarioDataT;
class SpecificatieAOVGatenFieldT;
class SpecificatieORVGatenFieldT;
class VerzekeringBlackboxCacheT;

// What a scenario run takes besides the kind, the person and the date. The
// caller (the result engine) fills them from the scenario settings before
// the run; the defaults are those of a plain run.
struct ScenarioParametersT
{
    // Disability: the degree, the part of the rest capacity used and the
    // salary the employer continues in the first and second year (percent).
    int aoPercentage = 100;
    int benutteRestcapaciteit = 0;
    double salarisPercentageJaar1 = 100.0;
    double salarisPercentageJaar2 = 70.0;
    // The disability cover the labour incomes hold (the scenario person's
    // "VerzekeringAO", 0..6).
    int aoDekking = 0;
    // The disability is not lasting; passed unchanged to the disability.
    bool nietDuurzaam = false;
    // An extra disability gap insurance ("Verzekering"): the monthly amount
    // (0: none) and its duration in years.
    double aoHiaatBedrag = 0.0;
    int aoHiaatDuur = 0;
    // Death: the survivor has an ANW gap insurance.
    bool anwHiaat = false;
    // The change of the gross yearly salary from the scenario date (0: none);
    // in kind 6 of the scenario person, in every other kind of the other one.
    int mutatieLoon = 0;
    // Kind 6: the percentage the scenario person works less (0: stops).
    int minderWerken = 0;

    bool operator==(const ScenarioParametersT &) const = default;
};

// One calculation run of a dossier under one scenario (ScenarioSoort.h):
// the run of the current situation or of the advice, built by the model
// factory, with the scenario's own events, benefits, annuity payouts and
// the saving/dissaving solution added, stepped from the start date over the
// years asked plus one, and its results kept.
//
//   Death (0): the survivors' benefit (ANW) and the pension statements' ANW
//     compensations of the survivor, the ANW gap insurance, the survivors'
//     annuities of the deceased's build-up annuities, the gap term-life
//     insurances, the death event, the separate products' term-life
//     insurance and "Periode na overlijden" (the desired income after death,
//     drawn from the solution's savings account).
//   Disability (1): the disability with its gap insurances; unemployment
//     (5): the unemployment and the gap income-protection covers; stopping
//     early (6): the reduction of the labour income. Other kinds add nothing
//     of their own; the factory sees every kind.
//   Every kind with an advice: the payouts of the follow-up's annuities.
//   With the solution (kinds 0, 1, 5..8 of an advice whose scenario has its
//     income formation switched on): the dissaving of the home's free equity
//     and the returns per source, the savings account with its deposits and
//     the two income-formation objects per switched-on period.
//
// A calculator serves one dossier; each run replaces the results. A run that
// raises leaves the results empty, writes the reason to the log and keeps it
// in getFout(); the run answers false. Everything given must outlive the
// calculator.
class ScenariosCalculatorT
{
public:
    // anAdvies none: a run of the current situation. A current-situation run
    // with an advice builds the current situation alone and hands the advice
    // to the factory as the reference it is compared with. The gap
    // insurances (may be none) are the term-life pair of the advice's death
    // specification and the income-protection pair of its disability
    // specification.
    ScenariosCalculatorT(const NewDossierDataT &aDossier,
                         const RisicoEnLifeCycleScenarioDataT &anInstellingen,
                         const HuidigeSituatieFieldT &aHuidigeSituatie,
                         const HypotheekBerekeningItemDataT *anAdvies, TDateTime aStartDatum,
                         bool isHuidigeSituatieRun, const SpecificatieORVGatenFieldT *anORVGaten,
                         const SpecificatieAOVGatenFieldT *anAOVGaten, bool aMetOplossing);
    ~ScenariosCalculatorT();
    ScenariosCalculatorT(const ScenariosCalculatorT &) = delete;
    ScenariosCalculatorT &operator=(const ScenariosCalculatorT &) = delete;

    ScenarioParametersT &parameters() { return fParameters; }
    const ScenarioParametersT &parameters() const { return fParameters; }

    // Without them: the program's extensions and module cache.
    void setExtensies(const FactoryExtensions *anExtensies) { fExtensies = anExtensies; }
    void setBlackboxCache(VerzekeringBlackboxCacheT *aCache) { fCache = aCache; }
    // The engine's dictionary of model objects to calculation objects (not
    // owned; may be none), handed to the factory of every run.
    void setWoordenboek(RekenObjectWoordenboekT *aWoordenboek) { fWoordenboek = aWoordenboek; }
    // Indexation of the run (off unless set).
    void setIndexatie(bool anIndexatie) { fIndexatie = anIndexatie; }
    // A run of the current situation alone beside an advice starting on
    // aDatum: the current loan holds its balance entered until then (see the
    // factory). A run with the advice, or one handed it as its reference,
    // takes the advice's own start.
    void setHuidigeSchuldTot(TDateTime aDatum) { fHuidigeSchuldTot = aDatum; }

    // The scenario of aSoort for the person (0 client, 1 partner) on the
    // date (1 January of the scenario year), over aJaren + 1 calendar years;
    // aFactoryOptie goes unchanged to the model factory.
    bool BerekenScenario(int aSoort, int aPersoon, TDateTime aScenarioDatum, int aJaren,
                         int aFactoryOptie);
    // The same with the person and date of the last BerekenScenario (client,
    // no date at first).
    bool Bereken(int aSoort, int aJaren, int aFactoryOptie);

    const CalculationResultsT &getResults() const { return *fResultaten; }
    std::unique_ptr<CalculationResultsT> copyResults() const;
    // Why the last run failed; empty after a run that succeeded.
    const QString &getFout() const { return fFout; }
    // The texts of product modules that refused a policy in the last run.
    const QStringList &getMeldingen() const { return fMeldingen; }

    int getScenarioPersoon() const { return fPersoon; }
    TDateTime getScenarioDatum() const { return fScenarioDatum; }
    TDateTime getStartDatum() const { return fStartDatum; }

private:
    void draai(int aSoort, int aJaren, int aFactoryOptie);

    const NewDossierDataT &fDossier;
    const RisicoEnLifeCycleScenarioDataT &fInstellingen;
    const HuidigeSituatieFieldT &fHuidig;
    const HypotheekBerekeningItemDataT *fAdvies;
    TDateTime fStartDatum;
    bool fHuidigeSituatieRun;
    const SpecificatieORVGatenFieldT *fORVGaten;
    const SpecificatieAOVGatenFieldT *fAOVGaten;
    bool fMetOplossing;

    ScenarioParametersT fParameters;
    int fPersoon = 0;
    TDateTime fScenarioDatum = 0.0;
    const FactoryExtensions *fExtensies = nullptr;
    VerzekeringBlackboxCacheT *fCache = nullptr;
    RekenObjectWoordenboekT *fWoordenboek = nullptr;
    bool fIndexatie = false;
    TDateTime fHuidigeSchuldTot = 0.0;

    std::unique_ptr<CalculationResultsT> fResultaten;
    QString fFout;
    QStringList fMeldingen;
};
