#include "modules/nonlife/premiums/GoudseSchade.h"

#include "core/base/Clock.h"
#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/SchadeGoudseConstants.h"
#include "modules/nonlife/premiums/SchadeTabel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

bool isBekendeSoort(int aSoortDekking)
{
    return aSoortDekking >= 0 && aSoortDekking < goudse::kAantalSoortenDekking;
}

// "Uitgebreid-Plus (incl. glas)" and "Uitgebreid-Maxi-Plus (incl. glas)".
bool isInclusiefGlas(int aSoortDekking)
{
    return aSoortDekking == 1 || aSoortDekking == 3;
}

bool isMaxiPlus(int aSoortDekking)
{
    return aSoortDekking == 2 || aSoortDekking == 3;
}

// The part of a sum above a threshold, per mille.
double bovenDrempel(double aSom, double aDrempel, double aPromille)
{
    return std::max(0.0, aSom - aDrempel) / 1000 * aPromille;
}

} // namespace

// ---- the common tail ---------------------------------------------------------------------------

TGoudseSchade::TGoudseSchade(const SchadeDataT *aSchade, SchadeMeldingT aMelding)
    : TSchadeverzekering(aSchade), fMelding(std::move(aMelding))
{
}

double TGoudseSchade::getPakketKorting() const
{
    if (!getSchade())
        return 0;
    return waardeOf0(goudse::kPakketKorting, getAantalGoudseDekkingen());
}

double TGoudseSchade::getMaandenNaEersteIngang() const
{
    const SchadeDataT *schade = getSchade();
    if (!schade || fIngangsdatum <= 0)
        return 0;
    // The earliest start date set on any of the three covers, chosen or not.
    const TDateTime datums[] = {schade->GhsAvp.getGhsAvp().VerzIngangsDatum.getValue(),
                                schade->GhsInb.getGhsInb().VerzIngangsDatum.getValue(),
                                schade->GhsWhs.getGhsWhs().VerzIngangsDatum.getValue()};
    TDateTime eerste = 0;
    for (const TDateTime datum : datums)
        if (datum > 0 && (eerste <= 0 || datum < eerste))
            eerste = datum;
    if (eerste <= 0)
        eerste = Today();
    if (eerste <= 0)
        return 0;
    return std::abs(fIngangsdatum - eerste) / goudse::kDagenPerMaand;
}

double TGoudseSchade::getTermijnToeslag() const
{
    const SchadeDataT *schade = getSchade();
    if (!schade || isKoopsom() || getAantalGoudseDekkingen() != 1)
        return 1;
    const double toeslag = waardeOf0(goudse::kTermijnToeslag, schade->VerzTermijn.getValue());
    return toeslag > 0 ? toeslag : 1;
}

double TGoudseSchade::getTermijnPremie(double aJaarPremie) const
{
    const SchadeDataT *schade = getSchade();
    if (!schade || isKoopsom())
        return aJaarPremie;
    // "Jaar" and any term the table lacks leave the yearly amount.
    const double deler = waardeOf0(goudse::kTermijnDeler, schade->VerzTermijn.getValue());
    if (deler <= 1)
        return aJaarPremie;
    return aJaarPremie / deler * getTermijnToeslag();
}

double TGoudseSchade::berekenPremie()
{
    fJaarPremie = berekenJaarPremie();
    const double korting = 1 - getPakketKorting() / 100;
    if (!isKoopsom())
        return getTermijnPremie(fJaarPremie) * (1 + getDuurToeslag() / 100) * korting;
    // Paid once for the months up to five years after the first cover's
    // start, and nothing when fewer than two years remain.
    const double maanden = goudse::kKoopsomMaanden - getMaandenNaEersteIngang();
    if (maanden < goudse::kKoopsomMinimumMaanden)
        return 0;
    return korting * fJaarPremie * maanden / 12;
}

int TGoudseSchade::getZone(int aPostcodeNummer) const
{
    const int zone = GoudsePostcodeZone(aPostcodeNummer);
    if (zone == goudse::kGeenZone && fMelding)
        fMelding(QStringLiteral("De postcode is onjuist. Postcode: ") +
                 QString::number(aPostcodeNummer));
    return zone;
}

// ---- liability
// -----------------------------------------------------------------------------------

double TAVPGoudse::berekenJaarPremie()
{
    const int bedrag = invoer.verzekerdBedrag;
    if (invoer.gezinssamenstelling < 0 ||
        invoer.gezinssamenstelling >= goudse::kAantalGezinsKlassen || bedrag < 0 ||
        bedrag >= goudse::kAantalVerzBedragen || invoer.eigenRisico < 0 ||
        invoer.eigenRisico >= goudse::kAantalEigenRisicos)
        return 0;
    const double basis =
        goudse::kAansprakelijkheid[invoer.gezinssamenstelling][bedrag][invoer.eigenRisico];
    // A combination that is not offered.
    if (basis == 0)
        return 0;
    double premie = basis;
    if (invoer.verhaalBijstand)
        premie += goudse::kVerhaalBijstand;
    if (invoer.jachtRisico)
        premie += invoer.aantalJachtPersonen * goudse::kJachtPerPersoon[bedrag];
    if (invoer.woonhuizenEx)
        premie += invoer.aantalWoonhuizenEx * goudse::kExtraWoonhuis[bedrag];
    return premie;
}

// ---- contents
// ------------------------------------------------------------------------------------

bool TINBGoudse::isAcceptabel() const
{
    return invoer.somInboedel + invoer.somAudio + invoer.somSieraden <=
           goudse::kInboedelMaximaleSom;
}

double TINBGoudse::getGlasPremie(double aSom) const
{
    if (!isInclusiefGlas(invoer.soortDekking))
        return 0;
    return std::max(goudse::kInboedelGlasMinimum, aSom / 1000 * goudse::kInboedelGlasPromille);
}

double TINBGoudse::berekenJaarPremie()
{
    const double som = invoer.somInboedel + invoer.somAudio + invoer.somSieraden;
    if (som < 1 || !isAcceptabel() || !isBekendeSoort(invoer.soortDekking))
        return 0;
    const int zone = getZone(invoer.postcodeNummer);
    if (zone == goudse::kGeenZone)
        return 0;
    const double promille = isMaxiPlus(invoer.soortDekking) ? goudse::kInboedelMaxiPlus[zone]
                                                            : goudse::kInboedelPlus[zone];
    double premie = std::max(goudse::kInboedelMinimum, som / 1000 * promille);
    premie += getGlasPremie(som);
    // Only the part above the threshold adds: a smaller sum lowers nothing.
    const double drempel = goudse::kExtraDrempel[zone];
    const double extra = goudse::kExtraPromille[zone];
    if (invoer.somSieraden > 0)
        premie += bovenDrempel(invoer.somSieraden, drempel, extra);
    const bool groteStad = IsGroteStadPostcode(invoer.postcodeNummer);
    if (invoer.somAudio > 0 && groteStad && !invoer.groteStadAfkopen)
        premie += bovenDrempel(invoer.somAudio, drempel, extra);
    if (invoer.groteStadAfkopen && groteStad)
        premie += som / 1000 * goudse::kGroteStadAfkoopPromille;
    if (invoer.beveiliging)
        premie *= goudse::kBeveiligingFactor;
    return premie;
}

// ---- home
// ----------------------------------------------------------------------------------------

bool TWHSGoudse::isAcceptabel() const
{
    return invoer.herbouwwaarde >= 1 && invoer.herbouwwaarde <= goudse::kWoonhuisMaximaleWaarde;
}

double TWHSGoudse::berekenJaarPremie()
{
    if (!isAcceptabel() || !isBekendeSoort(invoer.soortDekking))
        return 0;
    const int zone = getZone(invoer.postcodeNummer);
    if (zone == goudse::kGeenZone)
        return 0;
    const double promille = goudse::kWoonhuis[invoer.soortDekking][invoer.nieuwbouw ? 1 : 0][zone];
    // A combination that is not offered has no rate, and no minimum premium either.
    if (promille <= 0)
        return 0;
    const double waarde = invoer.herbouwwaarde / 1000;
    const double vloer = invoer.betonnenVloeren ? 0 : goudse::kNietBetonToeslag;
    double premie;
    double glas = 0;
    if (invoer.soortDekking == 0) {
        premie = std::max(goudse::kWoonhuisMinimum, (promille + vloer) * waarde);
    } else {
        // The glass part carries a minimum of its own.
        premie = std::max(goudse::kWoonhuisMinimum,
                          (promille - goudse::kWoonhuisGlasPromille + vloer) * waarde) +
                 std::max(goudse::kWoonhuisGlasMinimum, waarde * goudse::kWoonhuisGlasPromille);
        if (isInclusiefGlas(invoer.soortDekking))
            glas = goudse::kWoonhuisGlasPromille;
    }
    if (invoer.aanvullendeDekking)
        premie += (promille + vloer - glas) * waarde * goudse::kAanvullendeDekking;
    if (isAppartementMetVVE())
        premie *= goudse::kVVEFactor;
    return premie;
}
