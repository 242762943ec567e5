// The lender's own housing-cost table and the yearly charges of the credits.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/maximum/MaximaalHulp.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Numbers.h"
#include "core/platform/Log.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kRegelProgressief = 56;
constexpr int kRegelMaximum = 59;
constexpr int kRegelTabel = 255;
constexpr int kRegelTabel257 = 257;
constexpr int kRegelTabelNaAOW = 259;

constexpr double kKredietFactor = 0.24;    // of a credit limit, per year

// What a credit limit weighs a year outside NHG.
double limietLastPerJaar(double aLimiet)
{
    return aLimiet > 0 ? kKredietFactor * aLimiet : 0.0;
}

// The percentage of a lender's table for an income at a test rate.
double zoekInTabel(const std::vector<BlackboxValidatieArrayT> &aRijen, bool aProgressief, double anInkomen,
                   double aToetsrente)
{
    if (anInkomen == 0)
        return 0;
    std::vector<const BlackboxValidatieArrayT *> band;
    for (const BlackboxValidatieArrayT &rij : aRijen)
        if (rij.GrensMin < aToetsrente && aToetsrente <= rij.GrensMax)
            band.push_back(&rij);
    if (aProgressief) {
        double som = 0;
        for (const BlackboxValidatieArrayT *rij : band)
            if (rij->MinBedrag <= anInkomen)
                som += (std::min(rij->MaxBedrag, anInkomen) - rij->MinBedrag) * rij->Percentage / 100;
        return som / anInkomen * 100;
    }
    double percentage = 0;
    bool gevonden = false;
    const BlackboxValidatieArrayT *laagste = nullptr;
    const BlackboxValidatieArrayT *hoogste = nullptr;
    for (const BlackboxValidatieArrayT *rij : band) {
        if (rij->MinBedrag <= anInkomen && anInkomen < rij->MaxBedrag) {
            percentage = rij->Percentage; // the last such row wins
            gevonden = true;
        }
        if (!laagste || rij->MinBedrag < laagste->MinBedrag)
            laagste = rij;
        if (!hoogste || rij->MaxBedrag > hoogste->MaxBedrag)
            hoogste = rij;
    }
    if (gevonden)
        return percentage;
    if (laagste && anInkomen <= laagste->MinBedrag)
        return laagste->Percentage;
    if (hoogste && anInkomen >= hoogste->MaxBedrag)
        return hoogste->Percentage;
    return 0;
}

} // namespace

double BlackboxMaximaalT::getWoonquoteMaatschappij(bool aTabel257, double anInkomen, double aToetsrente,
                                                   double /*aNietGelezen1*/, double /*aNietGelezen2*/,
                                                   double anExtraInkomen)
{
    std::optional<BlackboxValidatieT> tabel;
    if (aTabel257)
        tabel = getRegel(kRegelTabel257);
    if (!tabel) {
        const TDateTime peildatum = Peildatum != 0 ? Peildatum : Ingangsdatum;
        if (AOWCalculationObjectT::isAOWGerechtigd(::Geboortedatum(GeboortedatumClient), ::Peildatum(peildatum)))
            tabel = getRegel(kRegelTabelNaAOW);
    }
    if (!tabel)
        tabel = getRegel(kRegelTabel);

    double inkomen = anInkomen;
    if (IsEenVan(MaatschappijId, {3, 43}))
        inkomen += anExtraInkomen;
    double percentage = tabel ? zoekInTabel(tabel->items, getRegelJa(kRegelProgressief), inkomen, aToetsrente) : 0;

    if (const std::optional<BlackboxValidatieT> maximum = getRegel(kRegelMaximum))
        if (maximum->waardeFloat > 0 && maximum->waardeFloat < percentage)
            percentage = maximum->waardeFloat;
    if (MaatschappijId == 128)
        percentage = RoundHalfEven(percentage, 1);
    return percentage;
}

double BlackboxMaximaalT::gewogenKredietMaandlast(double aMaandlast, double aLimiet) const
{
    return NHG ? aMaandlast : limietLastPerJaar(aLimiet) / 12;
}

void BlackboxMaximaalT::getLastenVerplichtingen(double &aClient, double &aPartner, double aDebetrente)
{
    if (NHG) {
        aClient = LastenKredietenClient * 12;
        aPartner = LastenKredietenPartner * 12;
    } else {
        auto limieten = [](double aDoorlopend, double anAflopend) {
            return limietLastPerJaar(aDoorlopend) + limietLastPerJaar(anAflopend);
        };
        aClient = limieten(DoorlopendKredietClient, AflopendKredietClient);
        aPartner = limieten(DoorlopendKredietPartner, AflopendKredietPartner);
    }

    // A student loan costs its DUO instalment, grossed up by the factor of
    // the mortgage's debit rate (the interest of the mortgage is deductible,
    // DUO's is not). The debt itself is never weighed: a loan without an
    // instalment has been given none because it has no debt.
    zetStudieschuldLasten(aDebetrente >= 0 ? aDebetrente : getDebetrenteHypotheek());
    aClient += StudieschuldLastClient;
    aPartner += StudieschuldLastPartner;
}

void BlackboxMaximaalT::zetStudieschuldLasten(double aDebetrente)
{
    const double factor = StudieschuldMaandlastClient > 0 || StudieschuldMaandlastPartner > 0
                              ? studieschuldFactor(aDebetrente)
                              : 1.0;
    StudieschuldFactorGebruikt = factor;
    StudieschuldLastClient = 12 * std::max(StudieschuldMaandlastClient, 0.0) * factor;
    StudieschuldLastPartner = 12 * std::max(StudieschuldMaandlastPartner, 0.0) * factor;
}

double BlackboxMaximaalT::studieschuldFactor(double aDebetrente)
{
    if (const std::optional<double> factor = productDb().studieschuldFactor(aDebetrente))
        return *factor;
    TDebug::Log(QStringLiteral("Geen factor voor de studieschuld bij debetrente %1; de termijn telt ongebruteerd.")
                    .arg(aDebetrente),
                QStringLiteral("BlackboxMaximaalT"));
    return 1.0;
}

double BlackboxMaximaalT::getDebetrenteHypotheek() const
{
    // The rate of the new loan parts, weighted by their amounts; without
    // parts with a rate the test rate of the run, else the capital rate.
    if (const double rente = GewogenDebetrente(Leningdelen); rente > 0)
        return rente;
    return Toetsrente > 0 ? Toetsrente : Kapitaalrente;
}
