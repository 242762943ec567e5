#pragma once

// The financing specification of the inventory (the paragraph at
// "InventarisatieKosten"): a column of cost lines with their amounts,
// subtotals under rule lines, the financing need, the own funds brought in,
// the desired mortgage amount and its split into box 1 and box 3. Its shape
// depends on the kind of calculation: a new build, an existing home, a second
// (or first) mortgage, an increase or a refinancing.
//
// Each kind's lines are a constant table (FinancieringsSpecificatieRegels.h)
// written by one interpreter; the subtotals of the kinds are the small
// functions below. Amounts are euros and never carry the currency sign. The
// rounding remainder of a financing object (the cents its mortgage amount
// drops, getAfronding) is added to the own money and taken off the extra
// amount, so the specification adds up to the cent.

#include "reports/framework/AbstractDocumentController.h"

#include <QString>
#include <QStringList>

class AdviesVergoedingArrayFieldT;
class BestaandeBouwDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NieuwbouwDataT;
class OversluitenDataT;
class TweedeHypotheekDataT;
class VerhogenDataT;

namespace financieringsspecificatie {

// The paragraph for the calculation: empty without one and for the kinds
// that have no financing object (5, 6, 8, 10 and unknown values).
LineListT BuildInventarisatieKosten(const HuidigeSituatieFieldT &aSituatie,
                                    const HypotheekBerekeningItemDataT *anItem);

// ---- Advice fees

// The fees' total over a base amount, to the cent (not to whole euros).
double AdviesTotaal(const AdviesVergoedingArrayFieldT &someFees, double aBasis);

// The mortgage amount of a financing object before the arrangement fee:
// its costs less the own funds, not truncated. The base of the fee lines.
template <class F> double HypotheekbedragExclProvisie(const F &aFinanciering)
{
    return aFinanciering.getBenodigdBedrag();
}

// The fee lines over that base: nothing when the total is not above 0;
// otherwise per fee in list order the arrangement fee (the part of the total
// the base adds, shown also at 0), the fixed fee and its box-3 part, or the
// hours at their rate.
void AddAdviesvergoedingLines(LineListT &aLijst, const AdviesVergoedingArrayFieldT &someFees,
                              double aBasis);

// ---- Subtotals shared by the kinds

// The advice fee EDR Works pays, both boxes, as the financing object took it
// off its mortgage amount.
template <class F> double GefinancierdViaEDR(const F &f)
{
    return f.EDRgefinancieerdBox1.getValue() + f.EDRgefinancieerdBox3.getValue();
}

// The extra amount above whole euros less the rounding remainder; 0 when
// there is no extra amount. Purchases: "Extra bedrag consumptief".
double ExtraBedragConsumptief(const NieuwbouwDataT &f);
double ExtraBedragConsumptief(const BestaandeBouwDataT &f);
// The extra box-3 amount less the rounding remainder; 0 when there is none.
double ExtraLeenbedragBox3(const TweedeHypotheekDataT &f);
double ExtraLeenbedragBox3(const VerhogenDataT &f);
double ExtraLeenbedragBox3(const OversluitenDataT &f);
// The own money plus the rounding remainder; 0 when there is no own money.
double InbrengEigenGeld(const NieuwbouwDataT &f);
double InbrengEigenGeld(const BestaandeBouwDataT &f);
double InbrengEigenGeld(const TweedeHypotheekDataT &f);
double InbrengEigenGeld(const VerhogenDataT &f);
double InbrengEigenGeld(const OversluitenDataT &f);

// ---- Purchases

// Purchase costs: the price with the buyer's costs when they are the
// buyer's, the extra work or renovation and the debts paid off.
double Aankoopkosten(const NieuwbouwDataT &f);
double Aankoopkosten(const BestaandeBouwDataT &f);
// Financing costs with the advice fees' total; a new build counts the NHG
// fee in whole euros, an existing home to the cent.
double Financieringskosten(const NieuwbouwDataT &f, double anAdviesTotaal);
double Financieringskosten(const BestaandeBouwDataT &f, double anAdviesTotaal);
// Other costs: the single premiums, the extra amount and the financed NHG
// deposit; whether the block is written at all.
double OverigeKosten(const NieuwbouwDataT &f);
double OverigeKosten(const BestaandeBouwDataT &f);
bool HeeftOverigeKosten(const NieuwbouwDataT &f);
bool HeeftOverigeKosten(const BestaandeBouwDataT &f);
// The loan parts of the current home that move to the new one.
double MeeverhuisdeLeningdelen(const HuidigeSituatieFieldT &aSituatie);
// Own funds brought in: own money, moved loan parts (new build, when they
// move), the own-home reserves and the advice fee EDR Works pays. The fee is
// in the financing costs but not in the mortgage amount: counted here, the
// need less the own funds is the mortgage amount, as in the financing
// overview table, which counts it among the funds brought in too.
double IngebrachtVermogen(const NieuwbouwDataT &f, double aMeeverhuisd);
double IngebrachtVermogen(const BestaandeBouwDataT &f);

// ---- Second mortgage, increase and refinancing

// The base costs: a second mortgage and an increase take the own money off;
// a refinancing counts the old debt and leaves the renovation out.
double Basiskosten(const TweedeHypotheekDataT &f);
double Basiskosten(const VerhogenDataT &f);
double Basiskosten(const OversluitenDataT &f);
double Financieringskosten(const TweedeHypotheekDataT &f, double anAdviesTotaal);
double Financieringskosten(const VerhogenDataT &f, double anAdviesTotaal);
double Financieringskosten(const OversluitenDataT &f, double anAdviesTotaal);
double OverigeKosten(const TweedeHypotheekDataT &f);
double OverigeKosten(const VerhogenDataT &f);
double OverigeKosten(const OversluitenDataT &f);
bool HeeftOverigeKosten(const TweedeHypotheekDataT &f);
bool HeeftOverigeKosten(const VerhogenDataT &f);
bool HeeftOverigeKosten(const OversluitenDataT &f);
// Second mortgage and increase: the own-home reserves only; refinancing:
// own money and reserves; all three with the fee EDR Works pays.
double IngebrachtVermogen(const TweedeHypotheekDataT &f);
double IngebrachtVermogen(const VerhogenDataT &f);
double IngebrachtVermogen(const OversluitenDataT &f);

// ---- For the catalogue check

// Every text key the specification's lines use.
QStringList GebruikteTekstSleutels();

} // namespace financieringsspecificatie
