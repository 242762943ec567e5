#pragma once

// The AEGON tables and application paragraphs that go straight to their
// bookmarks: the value development of the household's wealth
// ("DocVarAegonVOkolom1" ...), paragraph 7 of the mortgage application
// ("DocVarAEGONAanvraagPar7", "...7a", "...7b") and the cover and
// premium-waiver blocks of a life-policy application
// ("DocVarAegonLLWdekking", "DocVarAegonLLWdekkingAO").
//
// The tables run with the insurer tables of the advice calculation, before
// the advice-variable pass has chosen the policies; what they need of that
// choice (which policies are capital or savings policies, which loan part
// holds them) they read from the generator when the pass has recorded it,
// and otherwise from the construction itself.

#include "core/base/Dates.h"

class CalculationResultsT;
class GemengdeVerzekeringDataT;
class ReportGeneratorT;

// The insurer-table step of the generation: the value-development table
// ("DocVarAegonVOkolom1"), the investment account's deposit table
// ("AEAVRtabel2kolom1") and paragraph 7 ("DocVarAegonAanvraag"), each when
// the template holds its name.
void FillAegonTabellen(ReportGeneratorT &aGenerator);

// The value-development table over the advice's scenario results, with
// the gross-return sentence of the AEGON investment account.
void FillAegonVOTable(ReportGeneratorT &aGenerator, const CalculationResultsT &someResultaten, TDateTime aStart);

// Paragraph 7 of the AEGON mortgage application for the loan part of the
// capital or savings policy; "n.v.t." in its three bookmarks without one.
void FillAegonAanvraagPar7(ReportGeneratorT &aGenerator);

// The cover and premium-waiver blocks of a life-policy application and the
// policy's commission code, after the capital-policy module of the output
// cache was calculated for the policy.
void FillAegonLLWDekking(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis);
