#pragma once

// The set-up of an insurer's handler for a housing income-protection
// insurance of a calculation run: AOVKoopsomControllerT picks the handler
// class by the insurance's product (a table from product value to a maker),
// creates it and copies the insurance's choices and the insured persons
// into its input fields. The factory's handler source does this once per
// insurance and build (installeerAOVHandlerBron); the run's benefit objects
// then ask the handler for the monthly benefits.
//
// Nothing here shows a dialog: set-up runs inside calculation runs. What the
// adviser should know (a product without a handler) is logged and handed to
// the controller's reporter, which the handler source points at the run's
// messages (CalculationArrayFromModelFactoryT::getMeldingen).

#include "analysis/factory/FactoryExtensions.h"

#include "core/base/Types.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class AOVDataT;
class AOVHandlerT;
class HuidigeSituatieDataT;

class AOVKoopsomControllerT
{
public:
    // Where the controller's messages go besides the log; may be empty.
    using MelderT = std::function<void(const QString &aTekst)>;

    // How one product's handler is made and what the product sets beyond
    // the common steps.
    struct ProductRijT
    {
        std::function<std::shared_ptr<AOVHandlerT>()> maak;
        // The occupation is the insurance's own, not that of the income.
        bool eigenBeroep = false;
        // CombinatieKoopsomDuur is handed on in months, not whole years.
        bool combinatieDuurInMaanden = false;
        // The product's own step after the commission is cleared (its
        // occupation list, its commission from the code in Provisie).
        std::function<void(AOVHandlerT &aHandler, const AOVDataT &aPolis, const MelderT &aMelder)>
            productStap;
    };
    using ProductTabelT = std::map<int, ProductRijT>;

    // The program's products by value of AOVProductEnumerationT.
    static const ProductTabelT &programmaTabel();

    // aTabel outlives the controller.
    explicit AOVKoopsomControllerT(MelderT aMelder = {},
                                   const ProductTabelT &aTabel = programmaTabel());
    ~AOVKoopsomControllerT();
    AOVKoopsomControllerT(const AOVKoopsomControllerT &) = delete;
    AOVKoopsomControllerT &operator=(const AOVKoopsomControllerT &) = delete;

    // A new handler of the product's class; none, logged and reported
    // ("Onbekend Woon-AOV product !. Index = " and the value), for a value
    // without one.
    std::shared_ptr<AOVHandlerT> maakHandler(int aProduct) const;

    // Sets the handler up from the insurance, the household and the start
    // of the insurance in the run. An empty product ("(Geen selectie)")
    // leaves the handler empty without a message; a second call makes a new
    // handler and leaves the first to whoever holds it.
    void initBerekenVanModel(const AOVDataT &aPolis, const HuidigeSituatieDataT &aHuidigeSituatie,
                             TDateTime aStartDatum);

    // The handler; it outlives the controller. None, logged and reported,
    // before a product with a handler was set up.
    std::shared_ptr<AOVHandlerT> Gethdlr() const;
    bool heeftHandler() const { return fHandler != nullptr; }

    // The commission of the products that store it in tenths of a percent
    // (Provisie "25" is 2.5); a text that is not a whole number reads as 0,
    // logged and reported.
    static double provisieInTienden(const QString &aProvisie, const MelderT &aMelder);

private:
    void meld(const QString &aTekst) const;

    MelderT fMelder;
    const ProductTabelT *fTabel;
    std::shared_ptr<AOVHandlerT> fHandler;
};

// The factory's handler source: per insurance of a run a controller with the
// run's messages as its reporter (a text once), set up from the insurance
// with the insurance's start in the run; none for an empty product or one
// without a handler.
FactoryExtensions::AOVHandlerBronT AOVHandlerBron();

// Makes the program's factory take the housing income-protection benefits
// of every run from that source. Start-up calls it.
void installeerAOVHandlerBron();
