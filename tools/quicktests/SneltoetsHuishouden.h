#pragma once

// The quick maximum opened beside a dossier starts from that dossier: its
// household, as the planners read it (whether there is a partner, each
// person's gross yearly income and whether he has reached his state-pension
// date), and the home of its current calculation (the purchase price, the
// market value, NHG and whether it is a new build). What the dossier leaves
// unknown (no income, no birth date, no price) keeps the value the adviser
// typed last; the term and the rates are hers alone.

#include "tools/quicktests/SneltoetsInvoer.h"

#include <optional>

class NewDossierDataT;
struct PlannerHuishoudenT;

SneltoetsWaardenT SneltoetsMetHuishouden(SneltoetsWaardenT aWaarden, const PlannerHuishoudenT &aHuishouden);

// The home of a calculation as the quick maximum asks it; an amount the
// calculation has not (yet) is none.
struct SneltoetsWoningT
{
    std::optional<double> koopsom;
    std::optional<double> marktwaarde;
    bool nhg = false;
    bool nieuwbouw = false;
};

// The home of the dossier's current calculation; none without one, or for
// a kind of calculation without a financing of a home.
std::optional<SneltoetsWoningT> SneltoetsWoningVan(const NewDossierDataT &aDossier);
SneltoetsWaardenT SneltoetsMetWoning(SneltoetsWaardenT aWaarden, const SneltoetsWoningT &aWoning);

// Both: what the quick maximum opened beside aDossier starts from.
SneltoetsWaardenT SneltoetsMetDossier(SneltoetsWaardenT aWaarden, const NewDossierDataT &aDossier);
