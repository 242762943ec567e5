#include "calculation/maximaal/VerantwoordeHypotheek.h"

#include "calculation/maximaal/Woonquote.h"

#include <algorithm>
#include <cmath>

namespace {

// The monthly charge of a credit limit, as a yearly share of the limit.
constexpr double kKredietlastPerJaar = 0.24;

} // namespace

double ContanteWaardeAnnuiteit(double aMaandbedrag, double aRentePercentage, int aMaanden)
{
    if (aMaanden <= 0)
        return 0;
    const double r = aRentePercentage / 100.0 / 12.0;
    if (r <= 0)
        return aMaandbedrag * aMaanden;
    return aMaandbedrag * (1.0 - std::pow(1.0 + r, -aMaanden)) / r;
}

VerantwoordT BerekenVerantwoordeHypotheek(const VerantwoordInvoerT &anInvoer,
                                          MaximaalProductDbT *aDb)
{
    const int jaren = anInvoer.looptijdJaren == 0 ? 30 : anInvoer.looptijdJaren;
    const double toetsinkomen = anInvoer.inkomenEerste + anInvoer.inkomenTweede;
    const bool eersteHoogst = anInvoer.inkomenEerste >= anInvoer.inkomenTweede;

    WoonquoteVraagT vraag;
    vraag.naAOW = eersteHoogst ? anInvoer.aowEerste : anInvoer.aowTweede;
    vraag.metVerhoging = true;
    vraag.eenInkomenUitgesloten = anInvoer.gezamenlijk;
    vraag.hoofdinkomen = std::max(anInvoer.inkomenEerste, anInvoer.inkomenTweede);
    vraag.toetsrente = anInvoer.rentePercentage;
    vraag.toetsinkomen = toetsinkomen;
    const double quote = BepaalWoonquote(vraag, aDb) / 100.0;

    const double ruimte = toetsinkomen * quote - kKredietlastPerJaar * anInvoer.kredietlimieten -
                          anInvoer.box3deel * anInvoer.rentePercentage / 100.0;
    const double maandlast = ruimte / 12.0;
    const double hypotheek =
        anInvoer.box3deel +
        ContanteWaardeAnnuiteit(std::max(maandlast, 0.0), anInvoer.rentePercentage, jaren * 12);

    VerantwoordT uit;
    uit.maandlast = std::max(0.0, std::trunc(maandlast));
    uit.hypotheek = maandlast < 0 ? 0.0 : std::max(0.0, std::trunc(hypotheek));
    return uit;
}
