#pragma once

// The dossiers the factory tests run: built field by field with the model's
// own classes, on the built-in figures of 2026 and a clock in 2026.

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/scenario/ScenarioGebeurtenissen.h"
#include "model/ModelDossier.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <utility>
#include <vector>

namespace factory_test {

inline TDateTime datum(int aDag, int aMaand, int aJaar)
{
    return MakeDate(aDag, aMaand, aJaar);
}

// Built-in figures only, and today 15 March 2026.
class FactoryTest : public ::testing::Test
{
protected:
    FactoryTest() : fKlok(MakeDate(15, 3, 2026)) {}
    static void SetUpTestSuite()
    {
        registerDossierModelClasses();
        InstellingenObjectT::herlaad(QString());
        HypInstellingenT::setMappen(QString(), QString());
    }

private:
    ScopedClockOverrideT fKlok;
};

inline AnalyseAlgemeenDataT &algemeen(NewDossierDataT &aDossier)
{
    return aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
}

inline AnalyseInkomenDataT &inkomen(NewDossierDataT &aDossier)
{
    return aDossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
}

// A person's gross yearly labour income given as one amount, without
// employments.
inline void zetLoon(NewDossierDataT &aDossier, bool isClient, double aBedrag)
{
    SpecificatieInkomenFieldT &spec =
        isClient ? inkomen(aDossier).SpecInkomenClient : inkomen(aDossier).SpecInkomenPartner;
    spec.InkomenLoon.setValue(false);
    spec.Inkomen.setValue(aBedrag);
}

// A person's first employment: a monthly salary with holiday pay.
inline InkomenItemDataT &zetDienstverband(NewDossierDataT &aDossier, bool isClient,
                                          double aMaandloon, double aVakantiegeldPercentage)
{
    SpecificatieInkomenFieldT &spec =
        isClient ? inkomen(aDossier).SpecInkomenClient : inkomen(aDossier).SpecInkomenPartner;
    spec.InkomenLoon.setValue(true);
    InkomenArrayFieldT &lijst =
        isClient ? inkomen(aDossier).LoonInkomensClient : inkomen(aDossier).LoonInkomensPartner;
    InkomenItemDataT &r = lijst.getCount() > 0 ? lijst.getItems(0) : lijst.addNew();
    r.Inkomen.setValue(aMaandloon);
    r.InkomenTermijn.setValue(1);
    r.Vakantiegeld.setValue(aVakantiegeldPercentage);
    return r;
}

// The reference household: a single client born 1 June 1986 with a labour
// income of 60,000, renting for 900 a month.
inline void maakReferentieHuishouden(NewDossierDataT &aDossier)
{
    algemeen(aDossier).ClientGegevens.GeboorteDatum.setValue(datum(1, 6, 1986));
    zetLoon(aDossier, true, 60000.0);
    aDossier.HuidigeSituatie.getHuidigeSituatie()
        .HuidigeWoonsituatieClient.getHuidigeWoonsituatie()
        .Huur.Huur.setValue(900.0);
}

// The reference advice: the purchase of an existing home of 350,000 with one
// annuity part of 300,000 at 4 % over 360 months from 1 January 2026.
inline HypotheekBerekeningItemDataT &maakReferentieAdvies(NewDossierDataT &aDossier)
{
    aDossier.HuidigeSituatie.getHuidigeSituatie()
        .OnderpandGegevens.getAnalyseOnderpand()
        .Onderpand.getOnderpandItem()
        .VVW.setValue(350000.0);
    HypotheekBerekeningItemDataT &advies = aDossier.Scenarios.addNew();
    advies.SoortScenario.setValue(ssAankoopBestaandeBouw);
    advies.Ingangsdatum.setValue(datum(1, 1, 2026));
    LeningdeelDataT &deel = advies.HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
    deel.Arrangement.setValue(QStringLiteral("TEST"));
    deel.Soort.setValue(shAnnuiteitenHypotheek);
    deel.Looptijd.setValue(30);
    deel.LooptijdInMnd.setValue(0);
    deel.BedragBox1.setValue(300000.0);
    deel.Rente.setValue(4.0);
    return advies;
}

// A partner born on the date, with a labour income given as one amount.
inline void maakPartner(NewDossierDataT &aDossier, TDateTime aGeboren, double aLoon)
{
    algemeen(aDossier).BurgerlijkeStaat.setValue(0);
    algemeen(aDossier).PartnerAanwezig.setValue(true);
    algemeen(aDossier).PartnerGegevens.GeboorteDatum.setValue(aGeboren);
    zetLoon(aDossier, false, aLoon);
}

// One event of a household on its date, sent as the scenarios send it.
using GebeurtenisT = std::pair<TDateTime, CalcEvent>;

// The years of the current situation's run from the run's first year up to
// aTotJaar, with the events sent on their dates.
inline std::vector<std::unique_ptr<CalculationYearResultsT>>
draaiHuidigeSituatie(const NewDossierDataT &aDossier, int aTotJaar,
                     const std::vector<GebeurtenisT> &aGebeurtenissen = {})
{
    CalculationArrayFromModelFactoryT fabriek(&aDossier, 0);
    auto run = fabriek.build(aDossier.HuidigeSituatie, nullptr, 0, 100.0, 70.0, 100.0, 0.0, 8,
                             nullptr);
    for (const auto &[datum, event] : aGebeurtenissen)
        run->addPreProcessor(std::make_unique<GebeurtenisCalculationObjectT>(
            QStringLiteral("Gebeurtenis"), datum, event));
    const TDateTime start = CalculationArrayFromModelFactoryT::getStartDatum();
    run->start(start);
    std::vector<std::unique_ptr<CalculationYearResultsT>> jaren;
    for (int jaar = YearOfDate(start); jaar <= aTotJaar; ++jaar)
        jaren.push_back(run->nextYear());
    return jaren;
}

inline double som(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmount(aCategorie, ResultaatPersoonT::Beide);
}

} // namespace factory_test
