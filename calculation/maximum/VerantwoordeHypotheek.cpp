#include "calculation/maximum/VerantwoordeHypotheek.h"

#include "calculation/maximum/Alleenstaandenbedrag.h"
#include "calculation/maximum/KostenHulp.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "calculation/maximum/Woonquote.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The yearly charge of a credit limit, as a share of the limit.
constexpr double kKredietlastPerJaar = 0.24;
constexpr double kOrientatieVerhoging = 0.03;
// The income whose ratio caps the raised one: a fixed amount, not value 401.
constexpr double kPlafondInkomen = 30000;
constexpr int kStandaardLooptijdJaren = 30;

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

OrientatieMaximumT BepaalOrientatieMaximum(const VerantwoordInvoerT &v, MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    OrientatieMaximumT uit;
    // 1.
    const int maanden = (v.looptijdJaren == 0 ? kStandaardLooptijdJaren : v.looptijdJaren) * 12;
    if (v.rentePercentage <= 0) {
        uit.nietBerekenbaar = QStringLiteral("Zonder toetsrente kan de maximale hypotheek niet worden berekend.");
        return uit;
    }

    // 2.
    const double deel = NormWaarde::Lees(db, NormWaarde::DeelLaagsteInkomen);
    double toetsinkomen = v.inkomenTweede;
    bool naAOW = v.aowTweede;
    double hoofdinkomen = v.inkomenTweede;
    if (v.inkomenEerste > 0) {
        hoofdinkomen = std::max(v.inkomenEerste, v.inkomenTweede);
        if (v.inkomenEerste > v.inkomenTweede) {
            toetsinkomen = v.inkomenEerste + v.inkomenTweede * deel;
            naAOW = v.aowEerste;
        } else {
            toetsinkomen = v.inkomenTweede + v.inkomenEerste * deel;
        }
    }

    // 3. and 4.
    WoonquoteVraagT vraag;
    vraag.naAOW = naAOW;
    vraag.toetsrente = v.rentePercentage;
    vraag.hoofdinkomen = kPlafondInkomen;
    vraag.toetsinkomen = kPlafondInkomen;
    const double plafond = BepaalWoonquote(vraag, &db) / 100;
    vraag.eenInkomenUitgesloten = v.gezamenlijk;
    vraag.hoofdinkomen = hoofdinkomen;
    vraag.toetsinkomen = toetsinkomen;
    double q = BepaalWoonquote(vraag, &db) / 100;
    if (NormWaarde::Lees(db, NormWaarde::WoonquoteBandOnder) < toetsinkomen &&
        toetsinkomen < NormWaarde::Lees(db, NormWaarde::WoonquoteBandBoven))
        q = std::min(q + kOrientatieVerhoging, plafond);
    if (q <= 0) {
        uit.nietBerekenbaar =
            QStringLiteral("Voor dit inkomen en deze toetsrente is geen woonquote bekend; de maximale hypotheek kan "
                           "niet worden berekend.");
        return uit;
    }

    // 5. and 6.
    const double budget = q * v.inkomenEerste + q * v.inkomenTweede - kKredietlastPerJaar * v.kredietlimieten;
    const double annuiteit = ContanteWaardeAnnuiteit(1.0, v.rentePercentage, maanden);
    double box3last = 0;
    if (v.box3deel != 0) {
        const std::optional<double> factor = Box3Kostenfactor(100 * q, v.rentePercentage, &db);
        if (!factor) {
            uit.nietBerekenbaar = QStringLiteral("De woonquote is te laag voor de lasten van het box 3-deel; de "
                                                 "maximale hypotheek kan niet worden berekend.");
            return uit;
        }
        box3last = 12 * (v.box3deel / annuiteit) * *factor;
    }

    // 7.
    const double w = (budget - box3last) / 12;
    uit.maandruimte = std::max(0.0, std::trunc(w));
    uit.maximum = std::max(0.0, std::trunc(w * annuiteit) + v.box3deel);
    // The single amount is a loan whose cost is left out; with no budget at
    // all it buys nothing.
    if (v.alleenstaand && w >= 0)
        uit.maximum += AlleenstaandenBedrag(toetsinkomen, naAOW);
    return uit;
}

bool BepaalOrientatieMaximum(bool aNaAOWClient, bool aNaAOWPartner, int aLooptijdJaren, double &aMaandruimte,
                             double &aMaximum, bool anEenInkomenUitgesloten, double aBox3deel, double aToetsrente,
                             double anInkomenPartner, double anInkomenClient, double aKredietlimieten,
                             MaximaalProductDbT *aDb)
{
    const OrientatieMaximumT uit = BepaalOrientatieMaximum({aNaAOWClient, aNaAOWPartner, aLooptijdJaren,
                                                            anEenInkomenUitgesloten, aBox3deel, aToetsrente,
                                                            anInkomenClient, anInkomenPartner, aKredietlimieten},
                                                           aDb);
    aMaandruimte = uit.maandruimte;
    aMaximum = uit.maximum;
    return uit.isBerekenbaar();
}

VerantwoordT BerekenVerantwoordeHypotheek(const VerantwoordInvoerT &anInvoer, MaximaalProductDbT *aDb)
{
    const OrientatieMaximumT uit = BepaalOrientatieMaximum(anInvoer, aDb);
    return {uit.maandruimte, uit.maximum, uit.nietBerekenbaar};
}

double BerekenMaximaleHypotheekOpInkomen(double anInkomenClient, double anInkomenPartner, double aToetsrente,
                                         int aLooptijdJaren, bool aNaAOW, bool aMetPartner, MaximaalProductDbT *aDb)
{
    VerantwoordInvoerT v;
    v.aowEerste = aNaAOW;
    v.aowTweede = aNaAOW;
    v.looptijdJaren = aLooptijdJaren;
    v.gezamenlijk = aMetPartner;
    v.rentePercentage = aToetsrente;
    v.inkomenEerste = anInkomenClient;
    v.inkomenTweede = anInkomenPartner;
    v.alleenstaand = !aMetPartner;
    return BepaalOrientatieMaximum(v, aDb).maximum;
}
