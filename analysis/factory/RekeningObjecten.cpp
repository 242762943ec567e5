#include "analysis/factory/RekeningObjecten.h"

#include "model/ModelBeleggingsrekening.h"

#include "core/base/Dates.h"

#include <algorithm>

namespace {

std::unique_ptr<BeleggenSparenCalculationObjectT>
basisMetNaam(const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters,
             const QString &aNaam)
{
    aParameters.naam = aNaam;
    return FactoryExtensions::maakBasisRekening(aRekening, std::move(aParameters));
}

int maandenPerTermijn(int aTermijn)
{
    switch (aTermijn) {
    case 3:
        return 3;
    case 4:
        return 6;
    case 5:
        return 12;
    default:
        return 1;
    }
}

} // namespace

// ---------------------------------------------------------------------------

BeleggenBBCalculationObjectT::BeleggenBBCalculationObjectT(BeleggenSparenParametersT aParameters,
                                                           const PortefeuilleTabelT &aTabel,
                                                           std::vector<RekeningMutatieT> aMutaties)
    : BeleggenSparenCalculationObjectT(aParameters), fTabel(aTabel),
      fRekeningMutaties(std::move(aMutaties)), fStart(aParameters.startDatum)
{
    std::sort(
        fRekeningMutaties.begin(), fRekeningMutaties.end(),
        [](const RekeningMutatieT &a, const RekeningMutatieT &b) { return a.datum < b.datum; });
}

void BeleggenBBCalculationObjectT::start(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::start(aDatum);
    setWaarde(getStartwaarde());
}

TDateTime BeleggenBBCalculationObjectT::nextDate(TDateTime aNa) const
{
    TDateTime volgende = BeleggenSparenCalculationObjectT::nextDate(aNa);
    for (const RekeningMutatieT &m : fRekeningMutaties)
        if (m.datum > aNa) {
            volgende = std::min(volgende, m.datum);
            break;
        }
    return volgende;
}

void BeleggenBBCalculationObjectT::doTerm(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::doTerm(aDatum);
    const int jaren = MonthsBetween(aDatum, fStart) / 12;
    for (int j = std::min<int>(jaren, int(fTabel.size())); j >= 1; --j)
        if (fTabel[j - 1] != 0.0) {
            setWaarde(fTabel[j - 1]);
            break;
        }
    for (const RekeningMutatieT &m : fRekeningMutaties)
        if (m.datum == aDatum) {
            if (m.bedrag >= 0.0)
                stort(aDatum, getNaam(), m.bedrag);
            else
                onttrek(aDatum, getNaam(), -m.bedrag);
        }
}

// ---------------------------------------------------------------------------

std::vector<RekeningMutatieT> rekeningMutaties(const BeleggingsrekeningDataT &aRekening)
{
    std::vector<RekeningMutatieT> mutaties;
    const ExtraStortingenFieldT &lijst = aRekening.ExtraStortingen;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const ExtraStortingDataT &e = lijst.getExtraStortingen(i);
        if (e.Bedrag.getValue() == 0.0 || e.BeginDatum.getValue() < 1.0)
            continue;
        // Withdrawals are negative; a deposit or a surrender value paid in
        // is positive.
        const double bedrag =
            e.OpnameStorting.getValue() == 1 ? -e.Bedrag.getValue() : e.Bedrag.getValue();
        const int termijn = e.Termijn.getValue();
        const TDateTime eind =
            e.EindDatum.getValue() >= 1.0 ? e.EindDatum.getValue() : e.BeginDatum.getValue();
        if (termijn == 0 || termijn == 6) {
            mutaties.push_back({e.BeginDatum.getValue(), bedrag});
            continue;
        }
        // Four weeks: every 28 days; the others by calendar months.
        for (int n = 0;; ++n) {
            const TDateTime datum =
                termijn == 2 ? e.BeginDatum.getValue() + 28.0 * n
                             : AddMonths(n * maandenPerTermijn(termijn), e.BeginDatum.getValue());
            if (datum > eind || n > 1200)
                break;
            mutaties.push_back({datum, bedrag});
        }
    }
    return mutaties;
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakVSMObligatieRekening(const BeleggingsrekeningDataT &aRekening,
                         BeleggenSparenParametersT aParameters)
{
    return basisMetNaam(aRekening, std::move(aParameters), QStringLiteral("VSM obligaties"));
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakLMBFRekening(const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters)
{
    return basisMetNaam(aRekening, std::move(aParameters), QStringLiteral("LMBF"));
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakPortefeuilleRekening(const BeleggingsrekeningDataT &aRekening,
                         BeleggenSparenParametersT aParameters,
                         const FactoryExtensions::PortefeuilleLezerT &aLezer)
{
    PortefeuilleTabelT tabel;
    tabel.fill(0.0);
    if (aLezer)
        aLezer(aRekening, tabel);
    return std::make_unique<BeleggenBBCalculationObjectT>(std::move(aParameters), tabel,
                                                          rekeningMutaties(aRekening));
}
