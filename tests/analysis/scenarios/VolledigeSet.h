#pragma once

// The whole set of runs the result pages make for one dossier, on the
// reference dossier extended with a savings part whose policy comes from a
// fixed capital module and an investment account, and with a benefit
// handler for its income-protection cover: the advice and the current
// situation without a scenario, and the advice under death, disability,
// unemployment and stopping early as the reference's settings give them,
// each through the scenario calculator. Shared by the benchmark of the
// engine and the test that keeps its year rows unchanged.

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/factory/FactoryExtensions.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "core/base/Clock.h"
#include "model/ModelDossier.h"

#include <QString>

#include <memory>

class CalculationArrayT;
class CalculationResultsT;

namespace volledige_set {

// One scenario of the set: kind, person, year and disability degree.
struct ScenarioT
{
    int soort;
    int persoon;
    int jaar;
    int aoPercentage;
};

// The advice without a scenario first, then the four scenarios; the
// current situation runs the first one on the current situation.
extern const ScenarioT kSet[5];

class OmgevingT
{
public:
    OmgevingT();

    // Savings balances that bring the advice run to the number of objects
    // asked (0: none).
    void zetExtraObjecten(int anAantal);

    // The advice run as the factory builds it.
    std::unique_ptr<CalculationArrayT> bouw(CalculationArrayFromModelFactoryT &aFabriek);

    // One run of the set through the scenario calculator; answers the
    // number of years and, when asked, appends the results' year rows as
    // text (see jaarrijen). Raises std::runtime_error with the calculator's
    // error.
    int draai(const ScenarioT &aScenario, bool aHuidigeSituatie, QString *aJaarrijen = nullptr);

    NewDossierDataT &dossier() { return *fDossier; }

private:
    void breidUit();

    ScopedClockOverrideT fKlok;
    VerzekeringBlackboxCacheT fCache;
    FactoryExtensions fExtensies;
    std::unique_ptr<NewDossierDataT> fDossier;
    HypotheekBerekeningItemDataT *fAdvies;
};

// Every year's items, tax items and category sums of a run, one a line,
// amounts to the cent.
QString jaarrijen(const CalculationResultsT &aResultaten);

} // namespace volledige_set
