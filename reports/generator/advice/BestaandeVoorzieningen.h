#pragma once

// The existing provisions of the household in the advice documents: the
// presence flags of the main set (how many existing policies, accounts,
// annuities, balances, holdings and properties of each kind there are),
// then one set per provision, numbered in list order, filled and
// transferred at once: up to four capital, savings and term-life policies,
// investment accounts, annuities of each group, savings balances, share
// holdings and properties, and up to two income-protection policies.
// Balances, holdings and properties also make up the capital amounts of the
// person sets (an item owned by both counts half for each).
//
// Only reads the dossier.

#include <QString>

class AnalyseBestaandeVoorzieningenDataT;
class DocVarT;
class ReportGeneratorT;

// The block of the advice-variable pass.
void FillBestaandeVoorzieningen(ReportGeneratorT &aGenerator);
// The sets of the existing capital, savings and term-life policies and
// investment accounts (part of the block).
void FillBestaandePolissen(DocVarT &v, const AnalyseBestaandeVoorzieningenDataT &b);

// "Client", "Partner" or "Beiden" for an owner value 0, 1 or 2.
QString EigenaarTekst(int anEigenaar);
// The processing choice of an existing policy continues it unchanged
// (choices 1 to 6 and 22 to 25).
bool IsOngewijzigdVoortgezet(int aVerwerking);
