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
constexpr double kStudieschuldFactor = 0.09; // of a student loan's debt, per year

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

void BlackboxMaximaalT::getLastenVerplichtingen(double &aClient, double &aPartner, double aToetsrente)
{
    if (NHG) {
        aClient = LastenKredietenClient * 12;
        aPartner = LastenKredietenPartner * 12;
    } else {
        auto limieten = [](double aDoorlopend, double anAflopend) {
            double last = 0;
            if (aDoorlopend > 0)
                last += kKredietFactor * aDoorlopend;
            if (anAflopend > 0)
                last += kKredietFactor * anAflopend;
            return last;
        };
        aClient = limieten(DoorlopendKredietClient, AflopendKredietClient);
        aPartner = limieten(DoorlopendKredietPartner, AflopendKredietPartner);
    }

    const double toetsrente = aToetsrente >= 0 ? aToetsrente : (Toetsrente > 0 ? Toetsrente : Kapitaalrente);
    auto studieschuld = [this, toetsrente](double aMaandlast, double aSchuld) {
        if (aMaandlast > 0) {
            if (const std::optional<double> factor = productDb().studieschuldFactor(toetsrente))
                return 12 * aMaandlast * *factor;
            TDebug::Log(QStringLiteral("Geen factor voor de studieschuld bij toetsrente %1; de schuld telt.")
                            .arg(toetsrente),
                        QStringLiteral("BlackboxMaximaalT"));
        }
        return aSchuld > 0 ? kStudieschuldFactor * aSchuld : 0.0;
    };
    aClient += studieschuld(StudieschuldMaandlastClient, StudieschuldClient);
    aPartner += studieschuld(StudieschuldMaandlastPartner, StudieschuldPartner);
}
