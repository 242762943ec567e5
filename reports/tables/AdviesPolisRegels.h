#pragma once

// The rules the policy tables of the advice share: what column "Status na
// advies" reads for an existing product, the insured amount of a term-life
// policy, the tax box of a mixed insurance, the company of an income-
// protection product, and the plain number of the premium columns. The
// advised-policies table uses them, and so do the extended policy overview
// and the motivation texts that name an income-protection insurer.

#include "reports/framework/ReportTable.h"

#include <QString>

class AOVDataT;
class GemengdeVerzekeringDataT;
class RisicoVerzekeringDataT;

// Text colours of the policy tables ($00BBGGRR).
inline constexpr TColor kKleurDoorloop = 0x008000; // an existing product that continues
inline constexpr TColor kKleurNieuw = 0x0000FF;    // a product the advice adds

// What the advice does with an existing product, as column 8 shows it.
struct StatusNaAdviesT
{
    QString tekst;          // "doorloop", "gestopt", ... or empty
    TColor kleur = 0;       // 0: the table's default colour
    bool looptDoor = false; // the premium counts after the advice as well
};

// By the product's BestaandePolisVerwerking (BestaandeRekeningVerwerking of
// an investment account). Every "Ongewijzigd voortzetten" choice continues,
// the ones that link the product to an existing loan part (22 to 25)
// included; a value without a row reads empty and does not continue.
StatusNaAdviesT StatusNaAdvies(int aVerwerking);

// An existing income-protection policy: "gestopt" when stopped (26),
// "doorloop" for every other choice, no choice included.
StatusNaAdviesT StatusNaAdviesAOV(int aVerwerking);

// Term life by Verzekerden: the partner's amount for the partner, the
// client's for the client; for both, nobody or both apart the two amounts
// "client/partner" when they differ, else the client's once. Whole euros.
QString RisicoVerzekerdBedrag(const RisicoVerzekeringDataT &aPolis);

// "1" for a mixed insurance in box 1 (FiscaleBehandeling 2), else "3".
QString GemengdeVerzekeringBox(const GemengdeVerzekeringDataT &aPolis);

// The company of an income-protection product by its Product value;
// "Onbekend" for no choice, free entry and products without a known insurer.
QString AOVMaatschappij(int anAOVProduct);
// The same for a policy; with aVrijeInvoer the unknown ones read
// "Vrije invoer " followed by the policy's BestaandMaatschappij (the
// policies that close a disability shortfall).
QString AOVMaatschappij(const AOVDataT &aPolis, bool aVrijeInvoer = false);

// A plain number in the program's number format, decimals as far as the
// value has them ("5000", "12,5").
QString AdviesPolisGetal(double aWaarde);
