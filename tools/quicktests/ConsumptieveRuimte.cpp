#include "tools/quicktests/ConsumptieveRuimte.h"

#include "calculation/engine/CalculationLening.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "core/base/Numbers.h"
#include "products/productdb/ValWaarden.h"
#include "tools/quicktests/SneltoetsInvoer.h"

#include <cmath>

namespace {

// The share of the credits that counts as a yearly charge.
constexpr double kKredietFactor = 0.24;

// A test rate as typed; the capital rate for an empty text, one that is no
// number or one below 1.
double consumptieveToetsrente(const QString &aTekst, double aKapitaalrente)
{
    const std::optional<double> rente = LeesSneltoetsRente(aTekst);
    return rente && *rente >= 1 ? *rente : aKapitaalrente;
}

} // namespace

ConsumptieveUitkomstT BerekenConsumptieveRuimte(const ConsumptieveWaardenT &aWaarden,
                                                const ConsumptieveOmgevingT &anOmgeving)
{
    const double kapitaalrente =
        anOmgeving.kapitaalrente ? anOmgeving.kapitaalrente() : BlackboxMaximaalT::getKapitaalrente();
    const WoonquoteBronT woonquote =
        anOmgeving.woonquote ? anOmgeving.woonquote
                             : [](bool aNaAOW, bool aMetVerhoging, bool aMetPartner, double anInkomen, double aRente) {
                                   return BlackboxMaximaalT::getWoonquote(aNaAOW, aMetVerhoging, aMetPartner, false,
                                                                          false, anInkomen, aRente, anInkomen);
                               };
    const auto waarde = anOmgeving.waarde ? anOmgeving.waarde : [](int anId, double aDefault) {
        return ValWaardenT::Instance().GetWaarde(anId, aDefault);
    };

    ConsumptieveUitkomstT u;
    const double client = SneltoetsWaarde(aWaarden.inkomenClient);
    const double partner = SneltoetsWaarde(aWaarden.inkomenPartner);
    // 1. The higher income counts in full, the other for a third.
    if (aWaarden.heeftPartner && partner >= client) {
        u.toetsinkomen = partner + client / 3;
        u.aow = aWaarden.aowPartner;
    } else if (aWaarden.heeftPartner) {
        u.toetsinkomen = client + partner / 3;
        u.aow = aWaarden.aowClient;
    } else {
        u.toetsinkomen = client;
        u.aow = aWaarden.aowClient;
    }
    // 2. and 3. The test rate and the housing-cost percentage.
    u.toetsrente = consumptieveToetsrente(aWaarden.rente, kapitaalrente);
    const bool metVerhoging = !(aWaarden.heeftPartner && partner == 0);
    u.woonquote = woonquote(u.aow, metVerhoging, aWaarden.heeftPartner, u.toetsinkomen, u.toetsrente);
    // 4. The yearly room of each income after alimony.
    u.jaarruimte = (client - 12 * SneltoetsWaarde(aWaarden.alimentatieClient)) * u.woonquote / 100;
    if (aWaarden.heeftPartner)
        u.jaarruimte += (partner - 12 * SneltoetsWaarde(aWaarden.alimentatiePartner)) * u.woonquote / 100;
    const int jaren = SneltoetsLooptijd(aWaarden.looptijd);
    // 5. The payments of an existing box-1 mortgage.
    if (SneltoetsWaarde(aWaarden.box1) > 0) {
        u.box1Rente = consumptieveToetsrente(aWaarden.renteBox1, kapitaalrente);
        AnnuiteitCalculationT annuiteit(jaren * 12, u.box1Rente / 1200, SneltoetsWaarde(aWaarden.box1));
        u.jaarruimte -= 12 * annuiteit.getBrutoMaandlast();
    }
    // 6. The credits.
    const double kredieten = SneltoetsWaarde(aWaarden.doorlopend) + SneltoetsWaarde(aWaarden.aflopend);
    if (kredieten > 0)
        u.jaarruimte -= kredieten * kKredietFactor;
    // 7. The loan the room carries, scaled down by the cost percentages; a
    // ratio too small to carry them leaves nothing.
    if (u.jaarruimte > 0 && jaren > 0) {
        const double r = u.toetsrente / 1200;
        const double p = std::pow(1 + r, jaren * 12);
        const double m = (p - 1) / (r * p);
        if (m > 0 && u.woonquote > 0) {
            const double s = waarde(308, 1.5);
            const double t = waarde(38, 1.5);
            u.resultaat = std::trunc(u.jaarruimte * (u.woonquote - s * u.toetsrente - t) / (12 * u.woonquote / m));
        }
    }
    u.resultaat = std::max(0.0, u.resultaat);
    return u;
}

ConsumptieveControleT ControleerConsumptief(const ConsumptieveWaardenT &aWaarden)
{
    ConsumptieveControleT c;
    const int jaren = SneltoetsLooptijd(aWaarden.looptijd);
    // An empty or unreadable rate counts as the capital rate; one that reads
    // as 0 or less is refused.
    const std::optional<double> rente = LeesSneltoetsRente(aWaarden.rente);
    c.ok = SneltoetsWaarde(aWaarden.inkomenClient) >= 0 && jaren >= 1 && jaren <= 30 && !(rente && *rente <= 0);
    if (aWaarden.heeftPartner)
        c.ok = c.ok && SneltoetsWaarde(aWaarden.inkomenPartner) >= 0;
    double totaal = SneltoetsWaarde(aWaarden.inkomenClient);
    if (aWaarden.heeftPartner)
        totaal += SneltoetsWaarde(aWaarden.inkomenPartner);
    if (totaal <= 0) {
        c.meldingen << (aWaarden.heeftPartner ? SneltoetsMelding::kGezamenlijkInkomen : SneltoetsMelding::kInkomen);
        c.ok = false;
    }
    if (!c.ok) {
        if (jaren <= 30) {
            c.meldingen << SneltoetsMelding::kVerplicht;
        } else {
            c.meldingen << SneltoetsMelding::kLooptijd;
            c.looptijdNaar30 = true;
        }
    }
    return c;
}
