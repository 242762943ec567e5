#pragma once

// The resolvers of a person's incomes: the own fields of "Inkomsten", an
// employment ("DienstBetrekking"), the business ("Onderneming"), an other
// income ("Overige": alimony received or an other-income entry), an income
// from assets ("Vermogen") and lender EQ's other income of the applicant
// ("OverigeInkomsten"), a benefit ("Uitkering": an entry or the state
// pension) and a pension ("Pensioen": a pension-statement item, the state
// pension of the income specification, an entry or a lender's placeholder),
// each with its date sub-entities by path. The state pension's amounts read
// the engine's figures and the walk's one run of the current situation.
//
// The walkers hand what they chose through HDNInkomenInvoerT (the
// employment's index and entry, the life application and its insured
// persons, the other-income entry); the applicant index is the occurrence.
// The person is chosen by the person rule of HDNInkomenPersoonT: the
// "Inkomsten", employment, business and other-income resolvers store that
// person's data as the walk's current person (HuidigPersoon ...) before
// the field, so the resolvers after them read the same person; the asset
// and EQ resolvers read their entry alone.
//
// A lender is the calculation's arrangement with its lender record; an
// arrangement whose lender cannot be found counts as no lender, so the
// rules that ask a lender code or version leave their fields out.
//
// The rules per field are rows of tables by path; the code lists are data.

#include "hdn/definitions/HDNWandeling.h"

void ResolveInkomsten(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveDienstBetrekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveOnderneming(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveUitkering(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolvePensioen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveOverige(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveVermogen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);
void ResolveOverigeInkomsten(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);

// Registers the eight under the kinds the income and applicant walkers hand
// their fields to.
void ZetInkomenResolvers(HDNResolverTabelT &aTabel);
