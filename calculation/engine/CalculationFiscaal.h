#pragma once

#include "calculation/engine/Instellingen.h"

// Income tax and own-home figures of box 1 from the yearly figures of
// InstellingenObjectT, as the quick estimates of the orientation pages and
// the property objects use them.

// Box 1 tax (including national-insurance contributions) on a yearly taxable
// income; without the state-pension contribution when aAOW is set. An income
// of 0 or less pays nothing.
double BerekenBox1Belasting(const InstellingenObjectT &aCijfers, double anInkomen, bool aAOW);

// General tax credit: the maximum less the phase-out percentage of the
// income above the phase-out limit, never below 0; 0 for an income of 0 or
// less. Past the state-pension age its own maximum and percentage.
double BerekenAlgemeneHeffingskorting(const InstellingenObjectT &aCijfers, double anInkomen, bool aAOW);
// Labour credit over a labour income: built up over three brackets up to the
// maximum, then phased out; past the state-pension age by its own table.
double BerekenArbeidskorting(const InstellingenObjectT &aCijfers, double anArbeidsinkomen, bool aAOW);

// Indicative yearly net income: the gross less the box 1 tax, plus the
// general and labour tax credits; the credits never make the tax negative.
double BerekenIndicatiefNettoJaarinkomen(bool aAOW, double aBrutoJaarinkomen);
double BerekenIndicatiefNettoJaarinkomen(const InstellingenObjectT &aCijfers, bool aAOW,
                                         double aBrutoJaarinkomen);

// The yearly box-1 tax a deduction saves two partners: the deduction is
// taken off their incomes, split in steps of 10 % for the largest saving
// (all the client's when the partner has no income), with no bracket rate
// above the maximum deduction rate of the own home. 0 for a deduction of 0
// or less.
double BerekenAftrekVoordeel(const InstellingenObjectT &aCijfers, bool aClientAOW, double aClientInkomen,
                             bool aPartnerAOW, double aPartnerInkomen, double anAftrek);

struct MaandlastenT
{
    double bruto = 0.0;
    double netto = 0.0;
};

// Gross and net monthly cost of a mortgage. Gross: the interest on both debts
// plus the extra monthly amount. Net: gross less the yearly tax benefit / 12;
// the benefit is the box 1 interest less the imputed rent of the home
// (Eigenwoningforfait over 0.8 × the market value), taken off the two incomes
// at their own rates (never above the maximum deduction rate), split between
// the partners in steps of 10 % for the largest benefit (all the client's
// when the partner has no income). When the imputed
// rent exceeds the interest, only the part not covered by the deduction for
// a small own-home debt is taxed.
MaandlastenT BerekenMaandlasten(bool aClientAOW, bool aPartnerAOW, double aMarktwaarde, double aRentePercentage,
                                double anExtraPerMaand, double aSchuldBox3, double aSchuldBox1,
                                double aPartnerInkomen, double aClientInkomen);
MaandlastenT BerekenMaandlasten(const InstellingenObjectT &aCijfers, bool aClientAOW, bool aPartnerAOW,
                                double aMarktwaarde, double aRentePercentage, double anExtraPerMaand,
                                double aSchuldBox3, double aSchuldBox1, double aPartnerInkomen,
                                double aClientInkomen);
