#include "pages/mortgage/financing/common/SituatieNormen.h"

#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace situatie {

namespace {

constexpr int kLabelEnergieNeutraal = 12;

} // namespace

// The shared defaults of the maximum's norms: the shipped product data's
// figures of the year (328 and 329: no warning and a budget left), so a
// page never tests against a limit of an earlier year.
double Standaard(int anId)
{
    return NormWaarde::Standaard(anId);
}

double Waarde(int anId, MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    return NormWaarde::Lees(db, anId);
}

double WaardeMetStandaard(int anId, double aStandaard, MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    return db.waarde(anId, aStandaard);
}

bool IsEnergieNeutraal(int anEnergieLabel)
{
    return anEnergieLabel >= kLabelEnergieNeutraal;
}

double EnergiebesparingGrens(int anEnergieLabel, MaximaalProductDbT *aDb)
{
    return Waarde(IsEnergieNeutraal(anEnergieLabel) ? MaxEnergiebesparingNeutraal : MaxEnergiebesparing, aDb);
}

BeleggingsExtraT BerekenBeleggingsExtra(const BeleggingsExtraInvoerT &in)
{
    double x = 0;
    double w = 0;
    for (int pas = 0; pas < 10; ++pas) {
        x = in.totaal + x + w + in.financiering + in.koopsommen - in.aflossingsvrij;
        if (in.rendement > 0)
            x /= std::pow(1 + in.rendement / 100, in.looptijd);
        x = std::max(x, 0.0);
        w = GrossUpAmount(true, 0, in.afsluitprovisie, x);
    }
    BeleggingsExtraT uit;
    uit.provisie = w;
    // One euro above the amount so the grown amount surely covers the loan;
    // nothing to borrow stays nothing.
    uit.bedrag = x > 0 ? std::trunc(x) + 1 : 0;
    return uit;
}

} // namespace situatie
