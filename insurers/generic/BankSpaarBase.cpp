#include "insurers/generic/BankSpaarBase.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Dates.h"
#include "insurers/generic/Termijnen.h"

#include <algorithm>
#include <cmath>

namespace {

const BankSpaarRijT kLegeBasisRij{};

// Whether a term code pays in month i of the walk.
bool betaalt(int aTermijn, int i)
{
    switch (aTermijn) {
    case 1:
        return true;
    case 3:
        return i % 3 == 0;
    case 4:
        return i % 6 == 0;
    case 5:
        return i % 12 == 0;
    default:
        return false;
    }
}

// The number of premium periods in a term of months.
int premiePerioden(int aTermijn, int aMaanden)
{
    switch (aTermijn) {
    case 1:
        return aMaanden;
    case 3:
        return aMaanden / 3;
    case 4:
        return aMaanden / 6;
    default:
        return aMaanden / 12;
    }
}

} // namespace

// The deposits and rates of one month walk.
struct BankSpaarBaseBBT::WandelingT
{
    double maandRente = 0;
    double laag = 0;
    double hoog = 0;
    // From the month after this one (-1: never) the follow-up rate and the
    // low deposit after the change apply.
    int wisselMaand = -1;
    double vervolgMaandRente = 0;
    double laagNaWissel = 0;
};

BankSpaarBaseBBT::BankSpaarBaseBBT(ProductDb &aDb)
    : BankSpaarBaseBBT(aDb, kLegeBasisRij)
{
}

BankSpaarBaseBBT::BankSpaarBaseBBT(ProductDb &aDb, const BankSpaarRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij)
{
}

std::unique_ptr<BankSpaarBaseBBT> BankSpaarBaseBBT::voorRekenhulp(ProductDb &aDb)
{
    auto module = std::make_unique<BankSpaarBaseBBT>(aDb);
    module->Create();
    module->LooptijdControle = false;
    return module;
}

void BankSpaarBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    LooptijdControle = fRij.looptijdControle;
    RenteOverEindsaldo = fRij.renteOverEindsaldo;
    RenteIsEffectief = fRij.renteIsEffectief;
    ExtraMaandbedrag = 0;
    PremieNaRentewijziging = 0;
    InvoerGewenstKapitaal = 0;
    InfoT &i = info();
    i.infoTermijnen = fRij.alleenMaandPremie ? std::vector<int>{1} : std::vector<int>{1, 5};
    i.infoRisicoDekkingen.clear();
    i.infoDoelkapitaalIsLeningdeel = fRij.doelIsLeningdeel;
    i.infoPerPersoon = fRij.perPersoon;
    i.infoPremieDepotMogelijk = fRij.premiedepotMogelijk;
    i.infoDepotTypen = quint16(fRij.depotSoorten);
    i.DoelkapitaalVast = fRij.doelkapitaalVast;
    i.AantalMogelijkeVerzekerden = fRij.aantalMogelijkeVerzekerden;
}

void BankSpaarBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(fRij.posities);
}

double BankSpaarBaseBBT::nominaleRente(double anEffectieveRente)
{
    return (std::pow(1 + anEffectieveRente / 100, 1.0 / 12) - 1) * 1200;
}

// The rates are converted on a copy: the inputs keep what the adviser typed,
// so that a calculation run twice gives the same answer.
double BankSpaarBaseBBT::hypotheekRente() const
{
    const double r = invoer().invoerHypotheekRente;
    return RenteIsEffectief ? nominaleRente(r) : r;
}

double BankSpaarBaseBBT::depotRente() const
{
    const double r = invoer().invoerPremieDepotRente;
    return RenteIsEffectief ? nominaleRente(r) : r;
}

// Months of the walk: whole premium periods of the term.
int BankSpaarBaseBBT::premieMaanden() const
{
    const InvoerT &in = invoer();
    const int p = std::max(1, betalingenPerJaar(in.invoerPremieTermijn));
    return (12 / p) * premiePerioden(in.invoerPremieTermijn, in.invoerMaandenLooptijd);
}

namespace {

int hoogMaanden(const VerzekeringBlackboxT::InvoerT &anInvoer)
{
    return betalingenPerJaar(anInvoer.invoerTermijnWissel) > 0
               ? anInvoer.invoerAantalWisselStortingen * 12
               : 0;
}

} // namespace

double BankSpaarBaseBBT::maandWandeling(const WandelingT &aWandeling)
{
    const InvoerT &in = invoer();
    std::vector<BlackBoxJaarResultaatT> &jaren = uitvoerJaarResultaten();
    jaren.clear();
    const int n = premieMaanden();
    const int h = hoogMaanden(in);
    const int eersteMaand = in.invoerAanvangstDatum > 0 ? MonthOfDate(in.invoerAanvangstDatum) : 1;
    double saldo = in.invoerIngebrachteAfkoopwaarde;
    double stortingen = 0;
    double renteInJaar = 0;
    const auto rij = [&](int aJaar) {
        BlackBoxJaarResultaatT r;
        r.Jaar = aJaar;
        r.EindkapitaalPremievrij = saldo;
        r.KapitaalKeuze = saldo;
        r.RenteInJaar = renteInJaar;
        r.SomBetaaldePremies = stortingen;
        jaren.push_back(r);
        renteInJaar = 0;
    };
    const auto bijschrijven = [&](double aMaandRente) {
        const double rente = aMaandRente * saldo;
        saldo += rente;
        renteInJaar += rente;
    };
    for (int i = 0; i < n; ++i) {
        const bool gewisseld = aWandeling.wisselMaand >= 0 && i > aWandeling.wisselMaand;
        const double maandRente = gewisseld ? aWandeling.vervolgMaandRente : aWandeling.maandRente;
        if ((eersteMaand - 1 + i) % 12 == 0) // January
            rij(i / 12);
        if (i == 0) {
            saldo += in.invoerAanvangsStortingZonderInbreng;
            stortingen += in.invoerAanvangsStortingZonderInbreng;
        } else if (!RenteOverEindsaldo) {
            bijschrijven(maandRente);
        }
        double storting = 0;
        if (i < h) {
            if (betaalt(in.invoerTermijnWissel, i))
                storting = aWandeling.hoog;
        } else if (betaalt(in.invoerPremieTermijn, i)) {
            storting = gewisseld ? aWandeling.laagNaWissel : aWandeling.laag;
        }
        saldo += storting;
        stortingen += storting;
        if (i > 0 && RenteOverEindsaldo)
            bijschrijven(maandRente);
    }
    rij(n / 12);
    return saldo;
}

double BankSpaarBaseBBT::simuleer(double aLaag, double aHoog, double aMaandRente) const
{
    const InvoerT &in = invoer();
    const int n = premieMaanden();
    const int h = hoogMaanden(in);
    const int inbrengMaand = RenteIsEffectief ? 1 : 0;
    double saldo = 0;
    for (int i = 0; i < n; ++i) {
        if (!RenteOverEindsaldo)
            saldo *= 1 + aMaandRente;
        if (i == inbrengMaand)
            saldo += in.invoerAanvangsStortingZonderInbreng + in.invoerIngebrachteAfkoopwaarde;
        if (i < h) {
            if (betaalt(in.invoerTermijnWissel, i))
                saldo += aHoog;
        } else if (betaalt(in.invoerPremieTermijn, i)) {
            saldo += aLaag;
        }
        if (RenteOverEindsaldo)
            saldo *= 1 + aMaandRente;
    }
    return saldo;
}

QString BankSpaarBaseBBT::looptijdFout() const
{
    const InvoerT &in = invoer();
    if (in.invoerIngebrachteAfkoopwaarde == 0 && in.invoerMaandenLooptijd < 180)
        return QStringLiteral("De looptijd van een bankspaarrekening kan nooit korter zjn dan 15 jaar.");
    if (in.invoerMaandenLooptijd > 360)
        return QStringLiteral("De looptijd van een bankspaarrekening kan nooit langer zijn dan 30 jaar.");
    return QString();
}

void BankSpaarBaseBBT::bepaalDoel()
{
    InvoerT &in = invoerDirect();
    if (InvoerGewenstKapitaal > 0) {
        in.invoerKapitaal = InvoerGewenstKapitaal;
        return;
    }
    if (in.invoerLeningBedrag <= 0)
        return;
    if (in.invoerKapitaalAftrek > 0)
        in.invoerKapitaal = std::max(in.invoerLeningBedrag - in.invoerKapitaalAftrek, 0.0);
    else if (!info().DoelkapitaalVast)
        in.invoerKapitaal = in.invoerLeningBedrag;
}

int BankSpaarBaseBBT::berekenKapitaal()
{
    const InvoerT &in = invoer();
    if (LooptijdControle && in.invoerHypotheekRente == 0 && in.invoerPremie == 0)
        return weiger(QStringLiteral("De invoer van de bankspaarrekening is onjuist en wordt daarom niet als "
                                     "resultaat getoond. Ga naar tabblad <Constructie> en corrigeer deze."));
    WandelingT w;
    w.maandRente = hypotheekRente() / 1200;
    w.laag = in.invoerPremie;
    w.hoog = in.invoerPremieWissel;
    if (in.invoerVervolgRente > 0 && in.invoerRentevastMaanden > 0) {
        w.wisselMaand = in.invoerRentevastMaanden;
        w.vervolgMaandRente = in.invoerVervolgRente / 1200;
        w.laagNaWissel = PremieNaRentewijziging;
    }
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerKapitaal = maandWandeling(w);
    uit.uitvoerPremie = in.invoerPremie;
    uit.uitvoerPremieNaRentewijziging = PremieNaRentewijziging;
    return 0;
}

int BankSpaarBaseBBT::rondAf(double aMaandRente)
{
    WandelingT w;
    w.maandRente = aMaandRente;
    w.laag = uitvoer().uitvoerPremie;
    w.hoog = uitvoer().uitvoerPremieWissel;
    maandWandeling(w);
    if (invoer().invoerPremieDepot)
        return berekenPremieDepot();
    uitvoerDirect().uitvoerDepotBedrag = 0;
    uitvoerDirect().uitvoerDepotPremie = 0;
    return 0;
}

int BankSpaarBaseBBT::berekenPremie()
{
    ClearUitvoer();
    foutmelding.clear();
    if (LooptijdControle) {
        const QString fout = looptijdFout();
        if (!fout.isEmpty())
            return weiger(fout);
    }
    bepaalDoel();
    const InvoerT &in = invoer();
    const double rente = hypotheekRente();
    const double r = rente / 1200;
    const double jaarRendement = (std::pow(1 + r, 12) - 1) * 100;
    const int p = std::max(1, betalingenPerJaar(in.invoerPremieTermijn));
    const int lagePerioden =
        premiePerioden(in.invoerPremieTermijn, in.invoerMaandenLooptijd) - in.invoerAantalWisselStortingen * p;

    // Each round adds the deposit that, over the low periods at the yearly
    // yield of the rate, makes up the shortfall of the last simulation.
    double premie = 0;
    double delta = 0;
    int ronde = 0;
    do {
        const double saldo = simuleer(premie, in.invoerPremieWissel, r);
        delta = CalculationUtilsT::getPremieVoorKapitaal(lagePerioden, 0, 0, p, jaarRendement,
                                                         in.invoerKapitaal - saldo);
        premie += delta;
    } while (std::abs(delta) > 0.02 && ++ronde < kMaxPremieRondes);
    if (std::abs(delta) > 0.02 || !std::isfinite(premie))
        return weiger(QStringLiteral("De storting voor het doelkapitaal kan niet worden berekend: met deze looptijd, "
                                     "termijn en rente wordt het doelkapitaal niet bereikt."));

    premie += ExtraMaandbedrag;
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerNettoMaandlast =
        (rente / 100) * in.invoerKapitaal * (1 - in.invoerBelastingPercentage / 100) / 12 + premie;
    uit.uitvoerPremie = premie;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    uit.uitvoerPremieWissel = in.invoerPremieWissel;
    uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    return rondAf(r);
}

int BankSpaarBaseBBT::berekenPremieenpremieWissel()
{
    ClearUitvoer();
    foutmelding.clear();
    const InvoerT &in = invoer();
    if (LooptijdControle) {
        const QString fout = looptijdFout();
        if (!fout.isEmpty())
            return weiger(fout);
        if (in.invoerHoogLaagVerhouding <= 1)
            return weiger(QStringLiteral("De hooglaagverhouding moet groter zijn dan 1."));
        if (in.invoerHoogLaagVerhouding > 10)
            return weiger(QStringLiteral("De hooglaagverhouding kan niet hoger dan 10 zijn."));
        if (in.invoerAantalWisselStortingen < 1)
            return weiger(QStringLiteral("De duur van de hoge stortingen moet groter zijn dan 1."));
    }
    bepaalDoel();
    const double r = hypotheekRente() / 1200;
    const double p = std::max(1, betalingenPerJaar(in.invoerPremieTermijn));
    const double pw = std::max(1, betalingenPerJaar(in.invoerTermijnWissel));
    const double doel = in.invoerKapitaal;
    const auto hoogBij = [&](double aLaag) { return p * aLaag * in.invoerHoogLaagVerhouding / pw; };

    // Steps of 50 up to the first deposit that passes the target, then back
    // to the last one below with a tenth of the step, until the balance lies
    // within a euro of the target.
    double laag = 50;
    double stap = 50;
    double laatsteGoed = 0;
    double gevonden = -1;
    for (int ronde = 0; ronde < kMaxHoogLaagRondes; ++ronde) {
        const double hoog = hoogBij(laag);
        const double saldo = simuleer(laag, hoog, r);
        if (saldo <= doel + 1 && saldo >= doel - 1 && hoog != 0) {
            gevonden = laag;
            break;
        }
        if (doel - saldo <= 0) {
            stap /= 10;
            laag = laatsteGoed + stap;
        } else {
            laatsteGoed = laag;
            laag += stap;
        }
    }
    if (gevonden < 0)
        return weiger(QStringLiteral("De hoge en lage storting kunnen niet worden berekend: met deze looptijd, "
                                     "rente en hooglaagverhouding wordt het doelkapitaal niet bereikt."));

    const double hoog = hoogBij(gevonden);
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerHoogLaagVerhouding = pw * hoog / (p * gevonden);
    uit.uitvoerPremie = gevonden;
    uit.uitvoerPremieWissel = hoog;
    uit.uitvoerKapitaal = doel;
    return rondAf(r);
}

int BankSpaarBaseBBT::berekenRenteScenario()
{
    // A refused deposit calculation has no deposit to change.
    const int resultaat = berekenPremie();
    const InvoerT &in = invoer();
    if (resultaat != 0
        || !(in.invoerVervolgRente > 0 && in.invoerRentevastMaanden > 0
             && in.invoerVervolgRente != in.invoerHypotheekRente))
        return resultaat;

    const double premie = uitvoer().uitvoerPremie;
    invoerDirect().invoerPremie = premie;
    const double doel = in.invoerKapitaal;
    // A higher rate needs a lower deposit.
    double stap = in.invoerVervolgRente >= in.invoerHypotheekRente ? -0.1 * premie : 0.1 * premie;
    double laatste = premie;
    double proef = premie + stap;
    bool klaar = false;
    for (int ronde = 0; ronde < kMaxRenteRondes && !klaar; ++ronde) {
        PremieNaRentewijziging = proef;
        berekenKapitaal();
        const double kapitaal = uitvoer().uitvoerKapitaal;
        if (std::abs(kapitaal - doel) < 5) {
            klaar = true;
        } else if (stap > 0 ? kapitaal > doel : kapitaal < doel) {
            // Passed the target: back to the last value short of it.
            stap /= 10;
            proef = laatste + stap;
        } else {
            laatste = proef;
            proef += stap;
        }
    }
    if (!klaar) {
        PremieNaRentewijziging = 0;
        return weiger(QStringLiteral("De storting na de renteherziening kan niet worden berekend: met de nieuwe "
                                     "rente wordt het doelkapitaal niet bereikt."));
    }
    // The year rows with the final deposits.
    berekenKapitaal();
    return resultaat;
}

double BankSpaarBaseBBT::depotSaldo(int n, double d, int v, int h, double y, int t, double x, double R)
{
    for (int j = 0; j < n + h; ++j) {
        R *= 1 + d;
        if (j < h) {
            if (y > 0 && v > 0 && j % (12 / v) == 0)
                R -= y;
        } else if (t > 0 && j % (12 / t) == 0) {
            R -= x;
        }
    }
    return R;
}
