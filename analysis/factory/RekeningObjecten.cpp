#include "analysis/factory/RekeningObjecten.h"

#include "model/ModelBeleggingsrekening.h"

#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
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
      fRekeningMutaties(std::move(aMutaties)), fStartJaar(YearOfDate(aParameters.startDatum))
{
    std::stable_sort(
        fRekeningMutaties.begin(), fRekeningMutaties.end(),
        [](const RekeningMutatieT &a, const RekeningMutatieT &b) { return a.datum < b.datum; });
}

TDateTime BeleggenBBCalculationObjectT::nextDate(TDateTime aNa) const
{
    TDateTime volgende = BeleggenSparenCalculationObjectT::nextDate(aNa);
    for (std::size_t i = fVolgendeMutatie; i < fRekeningMutaties.size(); ++i)
        if (fRekeningMutaties[i].datum > aNa) {
            volgende = std::min(volgende, fRekeningMutaties[i].datum);
            break;
        }
    return volgende;
}

void BeleggenBBCalculationObjectT::beforeStep(TDateTime aDatum)
{
    BeleggenSparenCalculationObjectT::beforeStep(aDatum);
    // The extra deposits and withdrawals due by this date, through the
    // account's proxy (which books nothing while the account is not open).
    while (fVolgendeMutatie < fRekeningMutaties.size() &&
           fRekeningMutaties[fVolgendeMutatie].datum <= aDatum) {
        const RekeningMutatieT &m = fRekeningMutaties[fVolgendeMutatie++];
        if (m.bedrag >= 0.0)
            getProxy()->storting(m.datum, getNaam(), m.bedrag);
        else
            getProxy()->opname(m.datum, getNaam(), -m.bedrag);
    }
}

void BeleggenBBCalculationObjectT::doTerm(TDateTime aDatum)
{
    // Only the year index: the table, not the terms, gives the value.
    fJaarIndex = YearOfDate(aDatum) - fStartJaar;
}

void BeleggenBBCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    fWaardeBeginJaar = fWaardeHuidigJaar;
    fWaardeHuidigJaar = 0.0;
    fGerapporteerd = 0.0;
    fTweedeTabelWaarde = 0.0;
    if (fJaarIndex <= 0) {
        fGerapporteerd = fTabel[0];
        fTweedeTabelWaarde = fTweedeTabel[0];
    } else if (fJaarIndex <= kLaatsteJaarIndex) {
        fWaardeHuidigJaar = fTabel[std::size_t(fJaarIndex)];
        fGerapporteerd = fWaardeHuidigJaar;
        fTweedeTabelWaarde = fTweedeTabel[std::size_t(fJaarIndex)];
    }
    // Items only in the years the account exists (the inherited rule).
    if (!isBegonnen() || (isGesloten() && getOpnamesDitJaar() == 0.0 && getMutaties().isEmpty()))
        return;
    aJaar.addIBelastingItem(BelastingSoort::BezitBox3, getNaam(), getEigenaarAandeel(),
                            fWaardeBeginJaar);
    // The inherited items (assets, their specification and, for a marked
    // account, 13, 23 and 80) report the value after the latest mutation:
    // make that the table's value.
    setWaarde(fGerapporteerd - getExterneMutaties());
    BeleggenSparenCalculationObjectT::collectYear(aJaar);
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

QString rekeningNaamVanCode(const QString &aCode)
{
    static const struct
    {
        const char *code;
        const char *naam;
    } kNamen[] = {
        {"VSMOBL", "VSM obligaties"},
        {"BRLMBF", "LMBF"},
        {"MAXNAV", "88% Max Nav Fund"},
    };
    const QString code = aCode.trimmed();
    for (const auto &rij : kNamen)
        if (code.compare(QLatin1String(rij.code), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(rij.naam);
    return QString();
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakVSMObligatieRekening(const BeleggingsrekeningDataT &aRekening,
                         BeleggenSparenParametersT aParameters)
{
    return basisMetNaam(aRekening, std::move(aParameters), rekeningNaamVanCode(QStringLiteral("VSMOBL")));
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakLMBFRekening(const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters)
{
    return basisMetNaam(aRekening, std::move(aParameters), rekeningNaamVanCode(QStringLiteral("BRLMBF")));
}

std::unique_ptr<BeleggenSparenCalculationObjectT>
maakMaxNavRekening(const BeleggingsrekeningDataT &aRekening, BeleggenSparenParametersT aParameters,
                   const FactoryExtensions::RekeningBouwerT &aBasis)
{
    aParameters.naam = rekeningNaamVanCode(QStringLiteral("MAXNAV"));
    return aBasis ? aBasis(aRekening, std::move(aParameters))
                  : FactoryExtensions::maakBasisRekening(aRekening, std::move(aParameters));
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
