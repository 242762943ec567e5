#pragma once

#include "calculation/engine/BeleggenSparenCalculationObject.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class AOVDataT;
class AOVUitkeringHandlerT;
class BeleggingsrekeningDataT;
class GemengdeVerzekeringDataT;
class HuidigeSituatieDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class VerzekeringBlackboxT;

// The expected capital per year of an account whose projection comes from
// the outside portfolio calculation: year 1 .. 99 after the start.
using PortefeuilleTabelT = std::array<double, 99>;

// What a run tells the handler source of one housing income-protection
// policy: the policy, the household it insures, the policy's first day in
// the run and the run's messages (getMeldingen), where the source puts what
// the adviser should read about the policy.
struct AOVHandlerVraagT
{
    const AOVDataT &polis;
    const HuidigeSituatieDataT &huidigeSituatie;
    TDateTime ingangsDatum;
    QStringList &meldingen;
};

// What the calculation factory needs from the product pages, the reports and
// the insurer modules, which live above it: each is installed by start-up or
// a test, and each has a default that works without them.
//
//   account builders  by the account's product code (case ignored): "VSMOBL",
//                     "BRLMBF" and "BR4LAND" have their own; any other code
//                     gets the standard builder (start-up installs the basic
//                     account calculator's; the default grows the account at
//                     its own return);
//   portfolio reader  fills the expected-capital table of a "BR4LAND"
//                     account; the builder zeroes the table before it asks,
//                     so a reader that finds nothing leaves zeros;
//   benefit handlers  the insurer's handler of a housing income-protection
//                     policy, asked once per policy and build and shared by
//                     the policy's benefit objects; none: no benefit object;
//   mixed-policy filler  copies a mixed policy into its product module before
//                     the module calculates: the current situation, the
//                     calculation (none for the current situation alone), the
//                     policy, its start date and the run's messages; the
//                     default is the generator's own filler, so the run and
//                     the documents give a module the same inputs.
class FactoryExtensions
{
public:
    using RekeningBouwerT = std::function<std::unique_ptr<BeleggenSparenCalculationObjectT>(
        const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters)>;
    using PortefeuilleLezerT =
        std::function<void(const BeleggingsrekeningDataT &aRekening, PortefeuilleTabelT &aTabel)>;
    using AOVHandlerBronT =
        std::function<std::shared_ptr<const AOVUitkeringHandlerT>(const AOVHandlerVraagT &aVraag)>;
    using GemengdeVullerT =
        std::function<void(VerzekeringBlackboxT &aModule, const HuidigeSituatieFieldT &aSituatie,
                           const HypotheekBerekeningItemDataT *aItem,
                           const GemengdeVerzekeringDataT &aPolis, TDateTime aIngangsDatum,
                           QStringList *aMeldingen)>;

    FactoryExtensions();

    // The builder of a product code; the basic account's for an unknown one.
    RekeningBouwerT getRekeningBouwer(const QString &aCode) const;
    void setRekeningBouwer(const QString &aCode, RekeningBouwerT aBouwer);
    bool heeftEigenBouwer(const QString &aCode) const;
    // The builder of every code without one of its own; an empty builder
    // puts the default back.
    void setStandaardRekeningBouwer(RekeningBouwerT aBouwer);

    PortefeuilleLezerT getPortefeuilleLezer() const;
    void setPortefeuilleLezer(PortefeuilleLezerT aLezer);

    AOVHandlerBronT getAOVHandlerBron() const;
    void setAOVHandlerBron(AOVHandlerBronT aBron);

    GemengdeVullerT getGemengdeVuller() const;
    // An empty filler puts the default back.
    void setGemengdeVuller(GemengdeVullerT aVuller);

    // The program's extensions, with every default in place.
    static FactoryExtensions &instance();

    // The defaults. The basic account grows at the account's own return
    // (price gain, dividend and interest less yearly costs), or at the
    // return given; an own-home investment right (BEW) is no box-3 asset.
    static std::unique_ptr<BeleggenSparenCalculationObjectT>
    maakBasisRekening(const BeleggingsrekeningDataT &aRekening,
                      BeleggenSparenParametersT aParameters);
    static std::unique_ptr<BeleggenSparenCalculationObjectT>
    maakBasisRekeningMetRendement(const BeleggingsrekeningDataT &aRekening,
                                  BeleggenSparenParametersT aParameters,
                                  double aRendementPercentage);

private:
    mutable std::mutex fSlot;
    std::map<QString, RekeningBouwerT> fBouwers; // by upper-case code
    RekeningBouwerT fStandaardBouwer;
    PortefeuilleLezerT fPortefeuilleLezer;
    AOVHandlerBronT fAOVHandlerBron;
    GemengdeVullerT fGemengdeVuller;
};
