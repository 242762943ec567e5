#include "analysis/accounts/AegonVermogensRekeningCalculator.h"

#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"

#include <algorithm>

namespace {

constexpr int kAegonSituatieEindkapitaal = 18;
constexpr int kAegonSituatieEersteStorting = 19;
constexpr int kAegonSituatiePeriodiekeStorting = 20;

bool aegonIsRentekorting(const ExtraStortingDataT &e)
{
    return e.OpnameStorting.getValue() == 0 && e.Termijn.getValue() == 0
           && e.Omschrijving.getValue() == AegonVermogensRekeningCalculatorT::Omschrijving();
}

} // namespace

const QString AegonVermogensRekeningCalculatorT::kVersie = QStringLiteral("Demonstratie");

QString AegonVermogensRekeningCalculatorT::Omschrijving()
{
    return BeleggingsrekeningDataT::rentekortingOmschrijving();
}

AegonVermogensRekeningCalculatorT::AegonVermogensRekeningCalculatorT(const BeleggingsrekeningDataT &aRekening,
                                                                     MeldingT aMelding)
    : fRekening(aRekening), fMelding(std::move(aMelding))
{
}

void AegonVermogensRekeningCalculatorT::setProfiel(int aProfielNaam, double aNettoRendement)
{
    fProfielNaam = aProfielNaam;
    fNettoRendement = aNettoRendement;
}

std::optional<double> AegonVermogensRekeningCalculatorT::bereken(int aCode)
{
    const auto meld = [this](const QString &aTekst) {
        if (fMelding)
            fMelding(aTekst);
        return std::nullopt;
    };
    fKapitaal.fill(0);
    fTeBetalen.fill(0);
    int situatie = 0;
    switch (aCode) {
    case kCodeEindkapitaal:
        situatie = kAegonSituatieEindkapitaal;
        break;
    case kCodeEersteStorting:
        situatie = kAegonSituatieEersteStorting;
        break;
    case kCodePeriodiekeStorting:
        situatie = kAegonSituatiePeriodiekeStorting;
        break;
    default:
        return meld(QStringLiteral("Onbekende berekening %1.").arg(aCode));
    }
    if (fProfielNaam < 40 || fProfielNaam > 44)
        return meld(QStringLiteral("Er is geen beleggingsprofiel gekozen."));

    // The copy the projection runs on: the discount deposit joins the
    // initial deposit, the return is the net one and no cost is charged.
    BeleggingsrekeningDataT kopie;
    kopie.assign(fRekening);
    fRentekorting = 0;
    ExtraStortingenFieldT &lijst = kopie.ExtraStortingen;
    for (int i = lijst.getCount() - 1; i >= 0; --i)
        if (aegonIsRentekorting(lijst.getExtraStortingen(i))) {
            fRentekorting += lijst.getExtraStortingen(i).Bedrag.getValue();
            lijst.removeAt(i);
        }
    ExtraStortingDataT *eerste = nullptr;
    for (int i = 0; i < lijst.getCount(); ++i) {
        ExtraStortingDataT &e = lijst.getExtraStortingen(i);
        if (e.OpnameStorting.getValue() == 0 && e.Termijn.getValue() == 0)
            eerste = &e;
    }
    if (!eerste) {
        eerste = &lijst.addNew();
        eerste->OpnameStorting.setValue(0);
        eerste->Termijn.setValue(termijnEenmalig);
        eerste->Bedrag.setValue(0.0);
    }
    eerste->Bedrag.setValue(eerste->Bedrag.getValue() + fRentekorting);
    kopie.Koerswinst.setValue(fNettoRendement);
    for (DataPercentageFieldT *veld :
         {&kopie.Dividend, &kopie.Rente, &kopie.StockDividend, &kopie.Aankoopkosten, &kopie.Verkoopkosten,
          &kopie.JaarlijkseKosten})
        veld->setValue(0.0);
    kopie.UitgangsSituatie.setValue(situatie);

    BeleggingRekeningBasicCalculatorT basis(kopie);
    basis.bereken(situatie);
    if (!basis.getMessage().isEmpty())
        return meld(basis.getMessage());
    fKapitaal = basis.getKapitaal();
    fTeBetalen = basis.getStortingen();
    switch (aCode) {
    case kCodeEersteStorting:
        return std::max(0.0, basis.getEersteStorting() - fRentekorting);
    case kCodePeriodiekeStorting:
        return basis.getPeriodiekeStorting();
    default:
        return basis.getEndCapital();
    }
}
