#pragma once

#include "core/base/Types.h"

#include <QString>
#include <optional>

class BlackboxControllerT;
class VerzekeringBlackboxT;

// The search for the cheapest term-life policy with a linearly decreasing
// cover, over every term-life module of the product list.

// The best quote.
struct RisInfoT
{
    double premie = 0.0;  // per month
    QString productNaam;  // the module's product name
    QString dekkingNaam;  // the chosen linearly decreasing cover
    QString code;         // the product code
};

// One insured person as the modules ask for it.
struct RisicoPersoonT
{
    int geslacht = 0; // 0 man, otherwise woman
    TDateTime geboorteDatum = 0;
    bool roker = false;
};

struct RisicoZoekInvoerT
{
    int looptijdJaren = 30;
    double dekking = 0.0;    // the cover of each insured
    TDateTime aanvang = 0;   // the policies' start date
    bool heeftPartner = false;
    RisicoPersoonT client;
    RisicoPersoonT partner;
};

// The first cover of the module, in its own order, that decreases linearly;
// empty when it has none.
QString KiesLineairDalendeDekking(VerzekeringBlackboxT &aModule);

// Gives the module the inputs of the quote: the household, the cover and the
// term (the premium term shortened for the modules that end premium payment
// early).
void ZetRisicoInvoer(VerzekeringBlackboxT &aModule, const QString &aDekking, const RisicoZoekInvoerT &anInvoer);

// The lowest monthly premium of the term-life modules that fit the household
// and are marked for premium comparison; the first of equal premiums stays.
// A module that fails or throws is passed over. None when no module quoted.
std::optional<RisInfoT> ZoekGoedkoopsteRisicoverzekering(BlackboxControllerT &aController,
                                                         const RisicoZoekInvoerT &anInvoer);
