#pragma once

// The AEGON set of the advice report ("DocVarAegon"): who holds the
// mortgage-linked life or savings policy, which arrangement it serves and
// what it pays on survival and on death. The cover text is built from
// catalogue texts (resources/rapport/teksten/aegon.txt) chosen by rows of a
// table, so that each rule can be read and checked on its own.

#include "core/base/Dates.h"

#include <QString>

class GemengdeVerzekeringDataT;
class LeningdeelDataT;
class ReportGeneratorT;

// Everything the cover text depends on, already read from the policy, its
// loan part and the dossier.
struct AegonDekkingInvoerT
{
    int verzekerden = 0;       // 0 client, 1 partner, 2 both
    int verzekeringnemers = 0; // idem
    QString subproduct;        // "levovr1", "lev1", "ovr3", ...
    bool leven = false;        // Leven arrangement ("AEGLEV", "AEGLEVoff")
    bool spaar = false;        // Spaar arrangement ("AEGSP", "AEGSPoff")
    bool llh = false;          // product "AEGLLH"
    bool box1 = false;         // fiscal treatment "Box 1 (eigen woning)"
    double ovrClient1 = 0, ovrClient3 = 0, ovrPartner1 = 0, ovrPartner3 = 0;
    double bedragClient = 0, bedragPartner = 0;
    double kapitaalBijLeven = 0;
    QString client, partner;
    QString einddatum;      // end date of the death covers
    QString halveTermijn;   // date before which the 110%/90% rules apply
    QString spaarEinddatum; // end date of the savings policy
};

// The cover text: the survival line and death clauses (Leven arrangement
// or LLH product), then the savings lines (Spaar arrangement); lines are
// separated by single carriage returns.
QString AegonDekkingstekst(const AegonDekkingInvoerT &anInvoer);

// The date up to which the higher and lower death benefits hold: the start
// plus 6 months per year of term and one month.
TDateTime AegonHalveTermijn(TDateTime aStart, int aLooptijdJaren);

// The arrangement flags of a loan part's arrangement code.
bool AegonLevenArrangement(const QString &anArrangement);
bool AegonSpaarArrangement(const QString &anArrangement);

// Fills the parties, the arrangement flags and the cover text of the AEGON
// set for a capital or savings policy and its loan part (may be none; the
// texts that need the loan part's figures are then left out). The end date
// is the capital policy's set's, for a Spaar arrangement the savings set's.
// Then the guarantee, premium-basis, deposit and commission fields, and,
// from the policy's own calculated module, the premium, cost and fund texts
// with their tables (AegonBerekening.h).
void FillAegonVariables(ReportGeneratorT &aGenerator, const GemengdeVerzekeringDataT &aPolis,
                        LeningdeelDataT *aLeningdeel);
