#include "calculation/maximaal/VerantwoordeHypotheek.h"

#include "calculation/maximaal/KostenHulp.h"
#include "calculation/maximaal/MaximaalProductDb.h"
#include "calculation/maximaal/NormWaarden.h"
#include "calculation/maximaal/Woonquote.h"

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

OrientatieMaximumT BepaalOrientatieMaximum(const OrientatieVraagT &v, MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    OrientatieMaximumT uit;
    // 1.
    const int maanden = (v.looptijdJaren == 0 ? kStandaardLooptijdJaren : v.looptijdJaren) * 12;
    if (v.toetsrente <= 0) {
        uit.nietBerekenbaar = QStringLiteral("Zonder toetsrente kan de maximale hypotheek niet worden berekend.");
        return uit;
    }

    // 2.
    const double deel = NormWaarde::Lees(db, NormWaarde::DeelLaagsteInkomen);
    double toetsinkomen = v.inkomenPartner;
    bool naAOW = v.naAOWPartner;
    double hoofdinkomen = v.inkomenPartner;
    if (v.inkomenClient > 0) {
        hoofdinkomen = std::max(v.inkomenClient, v.inkomenPartner);
        if (v.inkomenClient > v.inkomenPartner) {
            toetsinkomen = v.inkomenClient + v.inkomenPartner * deel;
            naAOW = v.naAOWClient;
        } else {
            toetsinkomen = v.inkomenPartner + v.inkomenClient * deel;
        }
    }

    // 3. and 4.
    WoonquoteVraagT vraag;
    vraag.naAOW = naAOW;
    vraag.toetsrente = v.toetsrente;
    vraag.hoofdinkomen = kPlafondInkomen;
    vraag.toetsinkomen = kPlafondInkomen;
    const double plafond = BepaalWoonquote(vraag, &db) / 100;
    vraag.eenInkomenUitgesloten = v.eenInkomenUitgesloten;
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
    const double budget = q * v.inkomenClient + q * v.inkomenPartner - kKredietlastPerJaar * v.kredietlimieten;
    const double annuiteit = ContanteWaardeAnnuiteit(1.0, v.toetsrente, maanden);
    double box3last = 0;
    if (v.box3deel != 0) {
        const std::optional<double> factor = Box3Kostenfactor(100 * q, v.toetsrente, &db);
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
    return uit;
}

bool BepaalOrientatieMaximum(bool aNaAOWClient, bool aNaAOWPartner, int aLooptijdJaren, double &aMaandruimte,
                             double &aMaximum, bool anEenInkomenUitgesloten, double aBox3deel, double aToetsrente,
                             double anInkomenPartner, double anInkomenClient, double aKredietlimieten,
                             MaximaalProductDbT *aDb)
{
    OrientatieVraagT v;
    v.naAOWClient = aNaAOWClient;
    v.naAOWPartner = aNaAOWPartner;
    v.looptijdJaren = aLooptijdJaren;
    v.eenInkomenUitgesloten = anEenInkomenUitgesloten;
    v.box3deel = aBox3deel;
    v.toetsrente = aToetsrente;
    v.inkomenPartner = anInkomenPartner;
    v.inkomenClient = anInkomenClient;
    v.kredietlimieten = aKredietlimieten;
    const OrientatieMaximumT uit = BepaalOrientatieMaximum(v, aDb);
    aMaandruimte = uit.maandruimte;
    aMaximum = uit.maximum;
    return uit.isBerekenbaar();
}

VerantwoordT BerekenVerantwoordeHypotheek(const VerantwoordInvoerT &anInvoer, MaximaalProductDbT *aDb)
{
    OrientatieVraagT v;
    v.naAOWClient = anInvoer.aowEerste;
    v.naAOWPartner = anInvoer.aowTweede;
    v.looptijdJaren = anInvoer.looptijdJaren;
    v.eenInkomenUitgesloten = anInvoer.gezamenlijk;
    v.box3deel = anInvoer.box3deel;
    v.toetsrente = anInvoer.rentePercentage;
    v.inkomenClient = anInvoer.inkomenEerste;
    v.inkomenPartner = anInvoer.inkomenTweede;
    v.kredietlimieten = anInvoer.kredietlimieten;
    const OrientatieMaximumT uit = BepaalOrientatieMaximum(v, aDb);
    return {uit.maandruimte, uit.maximum, uit.nietBerekenbaar};
}

double BerekenMaximaleHypotheekOpInkomen(double anInkomenClient, double anInkomenPartner, double aToetsrente,
                                         int aLooptijdJaren, bool aNaAOW, bool aMetPartner, MaximaalProductDbT *aDb)
{
    OrientatieVraagT v;
    v.naAOWClient = aNaAOW;
    v.naAOWPartner = aNaAOW;
    v.looptijdJaren = aLooptijdJaren;
    v.eenInkomenUitgesloten = aMetPartner;
    v.toetsrente = aToetsrente;
    v.inkomenClient = anInkomenClient;
    v.inkomenPartner = anInkomenPartner;
    return BepaalOrientatieMaximum(v, aDb).maximum;
}
