#pragma once

// The paragraph of the advice report on paying the advice costs in
// instalments through EDR Works, and the chosen number of instalments. The
// advice-variable pass runs it for templates that ask for the financing of
// the advice costs.

#include <QString>

class DocVarT;
class HypotheekBerekeningItemDataT;

// What the paragraph is made of: the customer's choice of spread payment
// and its amounts, as the follow-up data of the calculation keep them.
struct EDRKeuzeT
{
    bool Gespreid = false;       // the customer chose spread payment
    int Termijnen = 0;           // monthly instalments
    double Termijnbedrag = 0.0;  // the instalment
    bool HeleBedrag = false;     // spread the whole arrangement fee
    double Bedrag = 0.0;         // the amount to spread otherwise
    double LosseFactuur = 0.0;   // advice costs invoiced separately
    double BemiddelingsFactuur = 0.0; // brokerage costs invoiced separately
    double Afsluitprovisie = 0.0;     // the calculation's arrangement fee
};

// The choice of a calculation.
EDRKeuzeT EDRKeuzeVan(const HypotheekBerekeningItemDataT &anItem);

// The amount spread: the whole fee or the chosen amount, less what is
// invoiced separately.
double EDRGespreidBedrag(const EDRKeuzeT &aKeuze);

// The paragraph for a choice of spread payment (carriage returns between
// its lines).
QString EDRFinancieringTekst(const EDRKeuzeT &aKeuze);

// Writes EDRfinancieringTekst and EDRfinancieringBetalingsTermijn and
// transfers the whole main set to the document again; without spread
// payment nothing is written. False when nothing was written.
bool FillEDRFinancieringTekst(const HypotheekBerekeningItemDataT &anItem, DocVarT &aDocVar);
