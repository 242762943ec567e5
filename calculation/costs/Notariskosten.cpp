#include "calculation/costs/Notariskosten.h"

#include "calculation/engine/HypInstellingen.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <iterator>

namespace {

// The notaries' published fee bands, amounts including the 19 % VAT they
// were set with (as are the registry costs of the settings); an amount
// belongs to the first band whose limit is above it. The fees are taken
// back to their amount without VAT, and the totals add the VAT of the
// settings (21 % in 2026).
struct NotarisBandT
{
    double tot;
    double hoog;
    double laag;
};
constexpr NotarisBandT kNotarisBanden[] = {
    {45378, 1166.20, 359.38},  {113445, 1259.02, 359.38}, {158823, 1259.02, 359.38},
    {226890, 1413.72, 403.41}, {-1, 2263.38, 696.15},
};
constexpr double kBandBTW = 1.19; // the VAT the bands were published with

const NotarisBandT &notarisBand(double aBedrag)
{
    for (const NotarisBandT &band : kNotarisBanden)
        if (band.tot < 0 || aBedrag < band.tot)
            return band;
    return kNotarisBanden[std::size(kNotarisBanden) - 1];
}

const HypInstellingenT &notarisInstellingen(const HypInstellingenT *aInstellingen)
{
    return aInstellingen ? *aInstellingen : HypInstellingenT::getInstance();
}

} // namespace

NotariskostenT::NotariskostenT(int anAkte, double aBedrag, const HypInstellingenT *aInstellingen)
    : fAkte(anAkte), fBedrag(std::max(aBedrag, 0.0)), fInstellingen(&notarisInstellingen(aInstellingen))
{
    fInstKadastraleKosten = fInstellingen->NotariskostenKadastraleKosten;
    fInstTransportRecht = fInstellingen->NotariskostenTransportKadastraalRecht;
    fInstTransportRechtGedeeld = fInstellingen->NotariskostenTransportKadastraalRechtGedeeldPerceel;
    bereken();
}

void NotariskostenT::setVerlaagd(bool aVerlaagd)
{
    if (aVerlaagd == fVerlaagd)
        return;
    fVerlaagd = aVerlaagd;
    bereken();
}

void NotariskostenT::setGedeeldPerceel(bool aGedeeld)
{
    if (aGedeeld == fGedeeldPerceel)
        return;
    fGedeeldPerceel = aGedeeld;
    bereken();
}

void NotariskostenT::setBedrag(double aBedrag)
{
    aBedrag = std::max(aBedrag, 0.0);
    if (aBedrag == fBedrag)
        return;
    fBedrag = aBedrag;
    bereken();
}

void NotariskostenT::bereken()
{
    const NotarisBandT &band = notarisBand(fBedrag);
    fHonorariumHoog = band.hoog / kBandBTW;
    fHonorariumLaag = band.laag / kBandBTW;
    fKadastraleKosten = fInstKadastraleKosten / kBandBTW;
    if (fAkte == Hypotheekakte) {
        // A mortgage deed takes two thirds of the band, a quarter less again
        // when it passes on the day of the transfer.
        const double factor = (2.0 / 3.0) * (fVerlaagd ? 0.75 : 1.0);
        fHonorariumHoog *= factor;
        fHonorariumLaag *= factor;
        fKadastraalRecht = fInstellingen->NotariskostenHypotheekKadastraalRecht.ZoekWaarde(fBedrag);
    } else {
        fKadastraalRecht = fGedeeldPerceel ? fInstTransportRechtGedeeld : fInstTransportRecht;
    }
    const double btw = 1 + fInstellingen->getBTW();
    fTotaalHoog = (fHonorariumHoog + fKadastraleKosten) * btw + fKadastraalRecht;
    fTotaalLaag = (fHonorariumLaag + fKadastraleKosten) * btw + fKadastraalRecht;
}

namespace {
NotariskostenT maakNotariskosten(int anAkte, bool aGedeeldPerceel, bool aAktesOpEenDag, double aBedrag,
                                 const HypInstellingenT *aInstellingen)
{
    NotariskostenT kosten(anAkte, aBedrag, aInstellingen);
    kosten.setGedeeldPerceel(aGedeeldPerceel);
    kosten.setVerlaagd(aAktesOpEenDag);
    return kosten;
}
} // namespace

double BerekenNotariskosten(int anAkte, bool aGedeeldPerceel, bool aAktesOpEenDag, double aBedrag,
                            const HypInstellingenT *aInstellingen)
{
    return RoundHalfEven(
        maakNotariskosten(anAkte, aGedeeldPerceel, aAktesOpEenDag, aBedrag, aInstellingen).getTotaalHoog());
}

double BerekenNotariskostenGemiddeld(int anAkte, bool aGedeeldPerceel, bool aAktesOpEenDag, double aBedrag,
                                     const HypInstellingenT *aInstellingen)
{
    const NotariskostenT k = maakNotariskosten(anAkte, aGedeeldPerceel, aAktesOpEenDag, aBedrag, aInstellingen);
    return RoundHalfEven((k.getTotaalHoog() + k.getTotaalLaag()) / 2.0);
}
