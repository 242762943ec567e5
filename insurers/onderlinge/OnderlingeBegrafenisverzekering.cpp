#include "insurers/onderlinge/OnderlingeBegrafenisverzekering.h"

#include "insurers/onderlinge/OnderlingeBase.h"
#include "insurers/onderlinge/OnderlingeLeden.h"

namespace {

using MotorInvoerT = VerzekeringBlackboxT::InvoerT;

// The engine's terms: single 0, monthly 1, yearly 5.
constexpr int kMotorKoopsom = 0;
constexpr int kMotorMaand = 1;
constexpr int kMotorJaar = 5;

// The engine position of a premium for a given capital.
constexpr int kPositiePremie = 7;

// Keeps the engine's message window quiet for one calculation: the funeral
// pages show the failure themselves.
class StilleMeldingenT
{
public:
    StilleMeldingenT()
        : fVorig(VerzekeringBlackboxT::setMeldingVenster(
              [](const QString &, const QString &, VerzekeringBlackboxT::MeldingSoortT) {}))
    {
    }
    ~StilleMeldingenT() { VerzekeringBlackboxT::setMeldingVenster(std::move(fVorig)); }
    StilleMeldingenT(const StilleMeldingenT &) = delete;
    StilleMeldingenT &operator=(const StilleMeldingenT &) = delete;

private:
    VerzekeringBlackboxT::MeldingVensterT fVorig;
};

} // namespace

OnderlingeBegrafenisverzekeringBBT::OnderlingeBegrafenisverzekeringBBT(ProductDb &aDb)
    : fEngine(std::make_unique<OnderlingeBaseBBT>(aDb, kOnderlingeUitvaartRij))
{
    fEngine->Create();
    fEngine->set(&MotorInvoerT::invoerClientVerzekerd, true);
    fEngine->set(&MotorInvoerT::invoerAanvangstDatum, Ingangsdatum);
}

OnderlingeBegrafenisverzekeringBBT::~OnderlingeBegrafenisverzekeringBBT() = default;

UitvaartBlackboxT &OnderlingeBegrafenisverzekeringBBT::setIngangsdatum(TDateTime aDatum)
{
    UitvaartBlackboxT::setIngangsdatum(aDatum);
    fEngine->set(&MotorInvoerT::invoerAanvangstDatum, aDatum);
    return *this;
}

UitvaartBlackboxT &OnderlingeBegrafenisverzekeringBBT::setKapitaal(double aKapitaal)
{
    UitvaartBlackboxT::setKapitaal(aKapitaal);
    fEngine->set(&MotorInvoerT::invoerClientBedrag, aKapitaal);
    return *this;
}

UitvaartBlackboxT &OnderlingeBegrafenisverzekeringBBT::setPremieTermijn(int aTermijn)
{
    UitvaartBlackboxT::setPremieTermijn(aTermijn);
    switch (aTermijn) {
    case 0:
        fEngine->set(&MotorInvoerT::invoerPremieTermijn, kMotorKoopsom);
        break;
    case 1:
        fEngine->set(&MotorInvoerT::invoerPremieTermijn, kMotorMaand);
        break;
    case 4:
        fEngine->set(&MotorInvoerT::invoerPremieTermijn, kMotorJaar);
        break;
    default:
        break;
    }
    return *this;
}

UitvaartBlackboxT &OnderlingeBegrafenisverzekeringBBT::setPremieduur(int aMaanden)
{
    UitvaartBlackboxT::setPremieduur(aMaanden);
    fEngine->set(&MotorInvoerT::invoerMaandenLooptijd, aMaanden);
    fEngine->set(&MotorInvoerT::invoerMaandenLooptijdPremieBetalen, aMaanden);
    return *this;
}

UitvaartBlackboxT &OnderlingeBegrafenisverzekeringBBT::setGeslacht(int aGeslacht)
{
    UitvaartBlackboxT::setGeslacht(aGeslacht);
    fEngine->set(&MotorInvoerT::invoerGeslachtClient, aGeslacht == 2 ? 1 : 0);
    return *this;
}

UitvaartBlackboxT &OnderlingeBegrafenisverzekeringBBT::setGeboortedatum(TDateTime aDatum)
{
    Geboortedatum = aDatum;
    fEngine->set(&MotorInvoerT::invoerGeboorteDatumClient, aDatum);
    return *this;
}

QString OnderlingeBegrafenisverzekeringBBT::termijnNietMogelijkTekst()
{
    return QStringLiteral("Deze premietermijn is bij deze verzekeraar niet mogelijk.");
}

int OnderlingeBegrafenisverzekeringBBT::berekenPremie()
{
    Foutmelding.clear();
    Premie = 0;
    // The engine knows no quarterly or half-yearly term; it would price the
    // term it had before.
    if (PremieTermijn == 2 || PremieTermijn == 3) {
        Foutmelding = termijnNietMogelijkTekst();
        return 1;
    }
    StilleMeldingenT stil;
    if (fEngine->bereken(kPositiePremie) != 0) {
        Foutmelding = fEngine->foutmelding;
        if (Foutmelding.isEmpty())
            Foutmelding = QStringLiteral("De premie kon niet worden berekend.");
        return 1;
    }
    Premie = fEngine->uitvoer().uitvoerPremie;
    return 0;
}
