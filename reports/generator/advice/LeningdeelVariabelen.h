#pragma once

// The lender of the advice and the sets of its loan parts.
//
// FillGeldverstrekkerNaam names the lender ("NaamGeldverstrekker") by the
// first loan part that holds a product and keeps its number in DocVarT
// (GeldverstrekkerNummer) for the lender texts and the valuation request
// after it. FillLeningdeelVariables fills the set "lening" + n of one loan
// part once per output cache: product, amounts, term, rate, end date, the
// interest- and staff-discount texts, the SNS ceiling-rate sentence of the
// main set and the ABN AMRO buffer-rate flag with its own numbering of the
// loan form.

#include <QString>

class LeningdeelDataT;
class ReportGeneratorT;
struct GeldverstrekkerBronT;

// "n.v.t." and -1 when no loan part holds a product or the product layer
// does not know its product or lender.
void FillGeldverstrekkerNaam(ReportGeneratorT &aGenerator, const GeldverstrekkerBronT &aBron);

// Loan part aNummer (1 to 5); an empty part or a set already filled is left
// alone.
void FillLeningdeelVariables(ReportGeneratorT &aGenerator, const GeldverstrekkerBronT &aBron, int aNummer,
                             const LeningdeelDataT &aDeel);

// The name a lender is shown by: a fixed name for the lenders that trade
// under one, else the name of its record.
QString GeldverstrekkerWeergaveNaam(int aMaatschappij, const QString &aRecordNaam);

// The loan form the ABN AMRO documents number their own way; other forms
// keep their number.
int ABNAMROVormType(int aHypotheekvorm);
// Whether a lender writes the buffer-rate flag and renumbers the form.
bool IsABNAMROBufferMaatschappij(int aMaatschappij);
