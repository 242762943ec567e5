#include "insurers/universalleven/UniversalLevenProjectie.h"

#include "core/base/Dates.h"
#include "insurers/TariefTabel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The product's tables, read once from the shipped file.
const TariefBestandT &ulTabellen()
{
    static const TariefBestandT theTabellen = TariefBestandT::uitResource(QStringLiteral("universalleven.tarief"));
    return theTabellen;
}

// Looked up by name once: the projection asks for them every month.
const TariefTabelT &ulSterfteTabel(bool aMan, bool aRoker)
{
    static const std::array<const TariefTabelT *, 4> theTabellen = {
        &ulTabellen().tabel(QStringLiteral("vrouw")), &ulTabellen().tabel(QStringLiteral("vrouw-roker")),
        &ulTabellen().tabel(QStringLiteral("man")), &ulTabellen().tabel(QStringLiteral("man-roker"))};
    return *theTabellen[(aMan ? 2 : 0) + (aRoker ? 1 : 0)];
}

const TariefTabelT &ulPremievrijstellingTabel()
{
    static const TariefTabelT &theTabel = ulTabellen().tabel(QStringLiteral("premievrijstelling"));
    return theTabel;
}

double ulAfrondHalfEven(double aWaarde)
{
    // nearbyint rounds in the current mode, which the program leaves at
    // nearest-even.
    return std::nearbyint(aWaarde);
}

} // namespace

int AllianzBBMaandenPerPremie(int aPremieTermijn)
{
    switch (aPremieTermijn) {
    case 3: return 3;
    case 4: return 6;
    case 5: return 12;
    default: return 1;
    }
}

int TAllianzBB::maandenOudBijStart(const PersoonT &aPersoon) const
{
    if (aPersoon.geboorte == 0)
        return 0;
    return (YearOfDate(start) - YearOfDate(aPersoon.geboorte)) * 12 + MonthOfDate(start) - MonthOfDate(aPersoon.geboorte);
}

int TAllianzBB::leeftijdNa(const PersoonT &aPersoon, int aMaandenOudBijStart, int aMaand)
{
    if (aPersoon.geboorte == 0)
        return 0;
    // Whole months, so that no rounding of twelfths moves an age; division
    // truncates toward zero as the yearly form does.
    return (aMaandenOudBijStart + (aMaand - 1)) / 12;
}

int TAllianzBB::leeftijd(const PersoonT &aPersoon, int aMaand) const
{
    return leeftijdNa(aPersoon, maandenOudBijStart(aPersoon), aMaand);
}

double TAllianzBB::maandSterfte(int aLeeftijd, bool aMan, bool aRoker)
{
    const double t = ulSterfteTabel(aMan, aRoker).waarde(aLeeftijd, 0, 0);
    double q = std::pow(1 + t / 100000, 12) - 1;
    if (!std::isfinite(q))
        q = 1;
    const double x = ulAfrondHalfEven(q * (1 - q) * 10000000) / 10000000;
    return 1 - std::pow(1 - x, 1.0 / 12);
}

double TAllianzBB::premievrijstellingTarief(int aLeeftijd)
{
    return ulPremievrijstellingTabel().waarde(aLeeftijd, 0, 0);
}

double TAllianzBB::dekking(const PersoonT &p, double aVorige) const
{
    switch (p.dekking) {
    case Lineair:
        if (maand <= 1)
            return p.bedrag;
        return std::max(0.0, aVorige + (p.eindBedrag - p.bedrag) / looptijd);
    case Annuitair: {
        const double f = std::pow(1 + p.annuiteitsRente, 1.0 / 12);
        // At a rate of 0 the annuity balance falls in a straight line (the
        // formula's limit).
        const double deel = p.annuiteitsRente == 0
            ? double(looptijd - (maand - 1)) / looptijd
            : (1 - std::pow(f, (maand - 1) - looptijd)) / (1 - std::pow(f, -looptijd));
        return std::max(0.0, p.eindBedrag + (p.bedrag - p.eindBedrag) * deel);
    }
    default:
        return p.bedrag;
    }
}

double TAllianzBB::EindWaarde()
{
    waardeBegin = waardeEind = 0;
    dekkingClient = dekkingPartner = 0;
    maand = 0;
    const bool premievrijstelling = client.premievrijstelling || partner.premievrijstelling;
    const double maandRendement = std::pow(1 + rendement, 1.0 / 12) - 1;
    const int maandenOudClient = maandenOudBijStart(client);
    const int maandenOudPartner = maandenOudBijStart(partner);
    for (int m = 1; m <= looptijd; ++m) {
        maand = m;
        waardeBegin = waardeEind;
        clientVerouderd = partnerVerouderd = true;

        const double p = (m - 1) % maandenPerPremie == 0 && m <= premieMaanden ? premie * 0.955 : 0;
        const double v0 = waardeBegin;
        const double c1 = -maandKosten - (m <= 12 ? eersteJaarKosten / 12 : 0);
        const double c2 = m <= acquisitieMaanden
            ? -(acquisitieFactor * premie / maandenPerPremie * premieMaanden / acquisitieMaanden)
            : 0;
        const int leeftijdClient = leeftijdNa(client, maandenOudClient, m);
        const int leeftijdPartner = leeftijdNa(partner, maandenOudPartner, m);
        double w = 0;
        if (premievrijstelling)
            w = -((client.premievrijstelling ? premievrijstellingTarief(leeftijdClient) : 0)
                  + (partner.premievrijstelling ? premievrijstellingTarief(leeftijdPartner) : 0))
                * (premie / maandenPerPremie * 12 / 1000);
        const double f = (p + v0 + c1 + c2 + w) * fondsVergoeding / 12;

        const double b = p + v0 + c1 + c2 + w + f;
        const double minimum = std::max(0.0, 0.1 * b);
        const double pc = maandSterfte(leeftijdClient, client.man, client.roker);
        const double pp = maandSterfte(leeftijdPartner, partner.man, partner.roker);
        const double d = (1 - pc) * (1 - pp);
        if (clientVerouderd) {
            dekkingClient = dekking(client, dekkingClient);
            clientVerouderd = false;
        }
        if (partnerVerouderd) {
            dekkingPartner = dekking(partner, dekkingPartner);
            partnerVerouderd = false;
        }
        const double sc = std::max(minimum, dekkingClient - b);
        const double sp = std::max(minimum, dekkingPartner - b);
        const double r1 = -sc * pc / d + minimum * pc * pp / d;
        const double r2 = -sp * pp / d;
        const double i = maandRendement * (b + r1 + r2);
        waardeEind = b + r1 + r2 + i;
    }
    return waardeEind;
}

double TAllianzBB::BepaalPremie()
{
    premie = 1;
    double verschilLaag = EindWaarde() - doel;
    premie = 10000;
    const double verschilHoog = EindWaarde() - doel;
    if (verschilLaag * verschilHoog >= 0)
        return 0;
    double laag = 1;
    double hoog = 10000;
    for (int stap = 0; stap < 41; ++stap) {
        premie = (laag + hoog) / 2;
        const double verschil = EindWaarde() - doel;
        if (ulAfrondHalfEven(verschil * 100) == 0)
            break;
        if (verschil * verschilLaag >= 0) {
            verschilLaag = verschil;
            laag = premie;
        } else {
            hoog = premie;
        }
    }
    return (laag + hoog) / 2;
}

bool AllianzBBLeeftijdBinnenTabel(const TAllianzBB &aRecord, const TAllianzBB::PersoonT &aPersoon)
{
    const int eerste = aRecord.leeftijd(aPersoon, 1);
    const int laatste = aRecord.leeftijd(aPersoon, std::max(1, aRecord.looptijd));
    return eerste >= 0 && laatste <= 80;
}
