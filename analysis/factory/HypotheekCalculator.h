#pragma once

#include "calculation/objects/InflatieCalculationObject.h"

#include <QStringList>

#include <functional>
#include <memory>

class BeleggingsrekeningDataT;
class CalculationResultsT;
class FactoryExtensions;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class NewDossierDataT;
class VerzekeringBlackboxCacheT;

// Called after every year of a run with the number of years done.
using RekenVoortgangT = std::function<void(int aJarenKlaar)>;

// One calculation run of a dossier: the current situation alone (no advice)
// or with the advice laid over it, built by CalculationArrayFromModelFactoryT
// and run year by year from 1 January of the current year.
//
// The results are empty until Bereken; each Bereken replaces them. A run
// that cannot be made or completed raises ECalculationError (whatever the
// model or the engine raised underneath, in that class, with its text) and
// leaves the results empty.
class HypotheekCalculatorT
{
public:
    // The current situation, the dossier it belongs to (none: no separate
    // products) and the advice (none: the current situation's run). All
    // must outlive the calculator.
    HypotheekCalculatorT(const HuidigeSituatieFieldT &aHuidigeSituatie,
                         const NewDossierDataT *anEigenaar,
                         const HypotheekBerekeningItemDataT *anAdvies);
    ~HypotheekCalculatorT();
    HypotheekCalculatorT(const HypotheekCalculatorT &) = delete;
    HypotheekCalculatorT &operator=(const HypotheekCalculatorT &) = delete;

    // Without them: the program's extensions and module cache.
    void setExtensies(const FactoryExtensions *anExtensies) { fExtensies = anExtensies; }
    void setBlackboxCache(VerzekeringBlackboxCacheT *aCache) { fCache = aCache; }
    // The indexation percentages; without a source the user's settings.
    void setIndexatieBron(InflatieCalculationObjectT::BronT aBron)
    {
        fIndexatieBron = std::move(aBron);
    }

    // The current situation's run beside an advice starting on aDatum: the
    // current loan holds its balance entered until then (see the factory).
    void setHuidigeSchuldTot(TDateTime aDatum) { fHuidigeSchuldTot = aDatum; }

    // Runs aJaren + 1 calendar years from the current year, with or without
    // indexation; aVoortgang (may be empty) hears of every year done.
    void Bereken(int aJaren, const RekenVoortgangT &aVoortgang, bool anIndexatie);

    const CalculationResultsT &getResults() const { return *fResultaten; }
    std::unique_ptr<CalculationResultsT> copyResults() const;
    // The texts of product modules that refused a policy in the last run.
    const QStringList &getMeldingen() const { return fMeldingen; }

private:
    const HuidigeSituatieFieldT &fHuidig;
    const NewDossierDataT *fEigenaar;
    const HypotheekBerekeningItemDataT *fAdvies;
    const FactoryExtensions *fExtensies = nullptr;
    VerzekeringBlackboxCacheT *fCache = nullptr;
    InflatieCalculationObjectT::BronT fIndexatieBron;
    TDateTime fHuidigeSchuldTot = 0.0;
    std::unique_ptr<CalculationResultsT> fResultaten;
    QStringList fMeldingen;
};

// The day until which a run of the current situation alone, set beside the
// advice, holds the current loan at the balance entered (the balance the
// adviser types is what it owes when the advice starts): the advice's start;
// 0 without an advice. Every run of the current situation beside an advice
// (the documents', the scenario engine's) takes it from here.
TDateTime HuidigeSchuldTot(const HypotheekBerekeningItemDataT *anAdvies);

// The run of one part of an advice: a loan part with its products, or one
// account; its results show the part per year (values, premiums, interest).
// Set the part, then Bereken; the rules of HypotheekCalculatorT apply.
class OnderdeelCalculatorT
{
public:
    OnderdeelCalculatorT(const HuidigeSituatieFieldT &aHuidigeSituatie,
                         const NewDossierDataT *anEigenaar,
                         const HypotheekBerekeningItemDataT &anAdvies);
    ~OnderdeelCalculatorT();
    OnderdeelCalculatorT(const OnderdeelCalculatorT &) = delete;
    OnderdeelCalculatorT &operator=(const OnderdeelCalculatorT &) = delete;

    void setExtensies(const FactoryExtensions *anExtensies) { fExtensies = anExtensies; }
    void setBlackboxCache(VerzekeringBlackboxCacheT *aCache) { fCache = aCache; }

    // The part to run: an account, or else a loan part (setting one clears
    // the other).
    void setRekening(const BeleggingsrekeningDataT *aRekening);
    void setLeningdeel(const LeningdeelDataT *aLeningdeel);

    void Bereken(int aJaren);
    const CalculationResultsT &getResults() const { return *fResultaten; }

private:
    const HuidigeSituatieFieldT &fHuidig;
    const NewDossierDataT *fEigenaar;
    const HypotheekBerekeningItemDataT &fAdvies;
    const FactoryExtensions *fExtensies = nullptr;
    VerzekeringBlackboxCacheT *fCache = nullptr;
    const BeleggingsrekeningDataT *fRekening = nullptr;
    const LeningdeelDataT *fLeningdeel = nullptr;
    std::unique_ptr<CalculationResultsT> fResultaten;
};

// Installs the source of AOWCalculationObjectT::getMaandbedragInAOWJaar:
// the person's monthly gross income (category 2) in the year after the
// first of the couple reaches the AOW age, from a run of the current
// situation. Start-up calls it once.
void installeerMaandbedragInAOWJaar();
// The amount itself (see above); 0 for the first of the couple, for a
// person without a birth date, and when the year lies beyond the run.
double berekenMaandbedragInAOWJaar(int aPersoon, const HuidigeSituatieFieldT &aHuidigeSituatie);
