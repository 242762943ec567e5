#pragma once

// The term-life set of the advice report ("Ris"): one advised term-life
// policy, priced by its product module and written with its insured, term,
// dates, premium, covers, commission, the client's existing term-life
// policies and earlier refusals, and the few texts some insurers' templates
// ask for (AEGON cover and premium sentences and surrender table, TAF fee
// and smoker boxes, DELA policy costs, Reaal and Klaverblad commission).
// The set is written into the document through its marker afterwards.
//
// The rules the set is written by are free functions, so that each can be
// checked on its own.

#include "analysis/factory/PolisVuller.h"

#include <QString>
#include <QStringList>

#include <vector>

class BlackBoxJaarResultaatT;
class LeningdeelDataT;
class ReportGeneratorT;
class RisicoVerzekeringDataT;

// Fills the set for a template with "DocVarRisico"; aLeningdeel (may be
// none) gives the rate of an annuity cover. Without a module for the
// product nothing happens; a module that cannot price the policy shows its
// text under "Mededeling" and the set is not prepared. The commission entry
// is read through aProvisie; the office is not changed.
void FillRisicoVerzekeringVariables(ReportGeneratorT &aGenerator, RisicoVerzekeringDataT &aPolis,
                                    LeningdeelDataT *aLeningdeel, const PolisProvisieZoekerT &aProvisie);

// The lines of the AEGON surrender table for a term of aMaanden months:
// the years n-1 down to 1 (n whole years), each "year\t€\tcapital\t€\t
// premium-free capital". Year results the module did not give are skipped.
QStringList RisicoAfkoopRegels(const std::vector<BlackBoxJaarResultaatT> &someJaren, int aMaanden);

// The yearly decrease of a cover from aBedrag to aDaaltNaar over aJaren
// years and aMaanden months; 0 for a term of nothing.
double RisicoDalingPerJaar(double aBedrag, double aDaaltNaar, int aJaren, int aMaanden);

// A commission text as the set writes it: "€ " + the text, "€ 0,-" when
// empty.
QString RisicoProvisieTekst(const QString &aTekst);

// The digits of the commission entry's base and running parts, in order.
QString RisicoAegonProductcode(const QString &aBasis, const QString &aDoorlopend);

// DELA's policy costs per premium term.
double RisicoDelaPolisKosten(int aTermijn);
