// The premium deposit of the bank-savings base: a deposit that pays (part of)
// the deposits into the account, in its kinds.

#include "insurers/generic/BankSpaarBase.h"

#include "core/base/Numbers.h"
#include "insurers/generic/Termijnen.h"

#include <cmath>
#include <functional>
#include <optional>

// What every deposit kind starts from: the deposits just found (low P, high
// W, initial A), the months of the high deposits (h) and of the deposit (l),
// the monthly deposit rate and the payments a year of the two terms.
struct BankSpaarBaseBBT::DepotT
{
    double d = 0;
    int h = 0;
    int l = 0;
    int t = 0; // payments a year of invoerPremieTermijn
    int v = 0; // payments a year of invoerTermijnWissel
    double P = 0;
    double W = 0;
    double A = 0;
};

namespace {

QString nietVoldoendeTekst()
{
    return QStringLiteral("Het premiedepot is niet voldoende om de aanvangsstorting uit te betalen, laat staan (een "
                          "deel van) de periodieke premie.");
}

QString duurtLangerTekst()
{
    return QStringLiteral("Het gewenste premiedepot duurt langer dan de looptijd van de premiebetaling. Dit kan niet.");
}

QString zoekFoutTekst()
{
    return QStringLiteral("Het premiedepot kan niet worden berekend: er is geen storting gevonden die het depot "
                          "precies opmaakt.");
}

bool opTermijn(int aPerJaar, int aMaand)
{
    return aPerJaar > 0 && aMaand % (12 / aPerJaar) == 0;
}

// The amount whose deposit ends within 2 of nothing: from 10 in steps of 10;
// a balance left over keeps the amount and goes on, a shortage goes back to
// the last kept amount with a tenth of the step. None when no amount is found
// within the rounds.
std::optional<double> zoekBedrag(const std::function<double(double)> &anEindSaldo)
{
    double bedrag = 10;
    double stap = 10;
    double bewaard = 0;
    for (int ronde = 0; ronde < BankSpaarBaseBBT::kMaxZoekRondes; ++ronde) {
        const double saldo = anEindSaldo(bedrag);
        if (std::abs(saldo) < 2)
            return bedrag;
        if (saldo > 0) {
            bewaard = bedrag;
            bedrag += stap;
        } else {
            stap /= 10;
            bedrag = bewaard + stap;
        }
    }
    return std::nullopt;
}

} // namespace

int BankSpaarBaseBBT::berekenPremieDepot()
{
    const InvoerT &in = invoer();
    const int soort = in.invoerDepotSoort;
    const bool bekend = soort == 1 || soort == 2 || soort == 3 || soort == 4 || soort == 7 || soort == 8 || soort == 9
                        || soort == 10;
    if (!bekend)
        return 0;
    DepotT depot;
    depot.h = in.invoerAantalWisselStortingen * 12;
    depot.l = soort == 8 ? in.invoerPremieDepotLooptijdMaanden : in.invoerMaandenLooptijd - depot.h;
    if (depot.l < 12)
        return weiger(QStringLiteral("Duur premiedepot is te klein"));
    depot.d = depotRente() / 100 / 12;
    depot.t = betalingenPerJaar(in.invoerPremieTermijn);
    depot.v = betalingenPerJaar(in.invoerTermijnWissel);
    depot.P = uitvoer().uitvoerPremie;
    depot.W = uitvoer().uitvoerPremieWissel;
    depot.A = uitvoer().uitvoerAanvangsStorting;
    switch (soort) {
    case 10:
        return depotBedragGegeven(depot);
    case 1:
        return depotBedragEnDuurGegeven(depot);
    case 4:
        return depotOpgebruikt(depot);
    default:
        return depotContanteWaarde(depot);
    }
}

// Kind 10: the deposit amount is given; the monthly withdrawal that uses it
// up over the deposit's months.
int BankSpaarBaseBBT::depotBedragGegeven(const DepotT &aDepot)
{
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const double start = in.invoerPremieDepotBedrag - aDepot.A;
    if (start < 0)
        return weiger(nietVoldoendeTekst());
    const double extra = aDepot.W - aDepot.P;
    const DepotT &o = aDepot;
    if (extra <= 0 || depotSaldo(0, o.d, o.v, o.h, extra, o.t, 0, start) > 0) {
        // The deposit outlasts the high deposits: it pays x a term throughout.
        const auto x = zoekBedrag([&](double aX) { return depotSaldo(o.l, o.d, o.v, o.h, extra + aX, o.t, aX, start); });
        if (!x)
            return weiger(zoekFoutTekst());
        uit.uitvoerDepotPremie = RoundHalfEven(*x, 2);
        uit.uitvoerDepotOnttrekkingStart = RoundHalfEven(*x + extra, 2);
    } else {
        // The deposit runs out within the high deposits.
        const auto y = zoekBedrag([&](double aY) { return depotSaldo(o.l, o.d, o.v, o.h, aY, o.t, 0, start); });
        if (!y)
            return weiger(zoekFoutTekst());
        uit.uitvoerDepotPremie = 0;
        uit.uitvoerDepotOnttrekkingStart = RoundHalfEven(*y, 2);
    }
    uit.uitvoerDepotBedrag = RoundHalfEven(in.invoerPremieDepotBedrag);
    uit.uitvoerDepotOnttrekkingStartMaanden = aDepot.h;
    uit.uitvoerDepotDuurMaanden = aDepot.l;
    return 0;
}

// Kind 1: amount and duration given; the withdrawal x on top of the high
// deposits' extra, or a lower high withdrawal y when the deposit does not
// even pay that extra.
int BankSpaarBaseBBT::depotBedragEnDuurGegeven(const DepotT &aDepot)
{
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const double bedrag = in.invoerPremieDepotBedrag;
    if (aDepot.A > bedrag)
        return weiger(nietVoldoendeTekst());
    const int duur = in.invoerPremieDepotLooptijdMaanden;
    const int jaren = duur < aDepot.h ? duur / 12 : in.invoerAantalWisselStortingen;
    if (in.invoerMaandenLooptijdPremieBetalen < aDepot.h + duur)
        return weiger(duurtLangerTekst());

    const DepotT &o = aDepot;
    // The deposit needed: the initial deposit plus every payment, discounted
    // by (1 - d) a month.
    const auto nodig = [&](double x, double y) {
        double som = 0;
        for (int k = o.h + o.l - 1; k >= 0; --k) {
            double betaling = 0;
            if (k <= o.h) {
                if (o.W > 0 && opTermijn(o.v, k))
                    betaling = y - o.P + x;
            } else if (opTermijn(o.t, k)) {
                betaling = x;
            }
            som = som * (1 - o.d) + betaling;
        }
        return o.A + som;
    };

    double x = 0;
    double y = o.W;
    bool verlaagd = false;
    int ronde = 0;
    if (nodig(0, o.W) >= bedrag && o.W > 0) {
        // Lower the high withdrawal from W until the deposit pays it: first
        // in steps of 1,000, back to the last value above with a tenth of the
        // step whenever the deposit would suffice.
        verlaagd = true;
        double stap = 100 * 10.0;
        double boven = o.W;
        double past = 0; // pays: the initial deposit alone always fits
        y = o.W;
        while (stap >= 0.1) {
            if (++ronde > kMaxZoekRondes)
                return weiger(zoekFoutTekst());
            if (nodig(0, y) > bedrag) {
                boven = y;
                y -= stap;
            } else {
                past = y;
                stap /= 10;
                y = boven - stap;
            }
        }
        y = past;
    } else {
        // Raise x until the deposit is used.
        double stap = 10;
        double onder = 0;
        while (stap >= 0.01) {
            if (++ronde > kMaxZoekRondes)
                return weiger(zoekFoutTekst());
            if (nodig(x, o.W) < bedrag) {
                onder = x;
                x += stap;
            } else {
                stap /= 10;
                x = onder + stap;
            }
        }
        x = onder;
    }

    uit.uitvoerDepotBedrag = RoundHalfEven(verlaagd ? nodig(0, y) : nodig(x, o.W));
    if (verlaagd) {
        uit.uitvoerDepotOnttrekkingStart = y;
        uit.uitvoerDepotOnttrekkingStartMaanden = o.h;
        uit.uitvoerDepotPremie = 0;
        uit.uitvoerDepotDuurMaanden = 0;
    } else {
        uit.uitvoerDepotOnttrekkingStart = o.A + o.W - o.P + x;
        uit.uitvoerDepotOnttrekkingStartMaanden = o.A > 0 ? 1 : jaren * 12;
        uit.uitvoerDepotPremie = x;
        uit.uitvoerDepotDuurMaanden = duur;
    }

    // The deposit run forward: x at the low payments after the high months,
    // the high deposit once a year in the first years; a row per full year.
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    double saldo = uit.uitvoerDepotBedrag;
    double onttrokken = 0;
    for (int j = 0; j < uit.uitvoerDepotDuurMaanden; ++j) {
        saldo *= 1 + o.d;
        if (j / 12 < jaren && j % 12 == 0) {
            saldo -= o.W;
            onttrokken += o.W;
        }
        if (j >= o.h && opTermijn(o.t, j)) {
            saldo -= x;
            onttrokken += x;
        }
        if (j % 12 == 11) {
            const std::size_t index = std::size_t(j / 12 + 1);
            if (index < rijen.size()) {
                rijen[index].DepotOnttrekking = onttrokken;
                rijen[index].RestantDepot = saldo;
            }
            onttrokken = 0;
        }
    }
    return 0;
}

// Kind 4: the deposit pays the deposits until it is used up.
int BankSpaarBaseBBT::depotOpgebruikt(const DepotT &aDepot)
{
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const DepotT &o = aDepot;
    double saldo = in.invoerPremieDepotBedrag - o.A;
    bool opgebruikt = false;
    for (int j = 0; j < o.h + o.l && !opgebruikt; ++j) {
        saldo *= 1 + o.d;
        if (j < o.h) {
            if (o.W > 0 && opTermijn(o.v, j))
                saldo -= o.W;
        } else if (opTermijn(o.t, j)) {
            saldo -= o.P;
        }
        if (saldo <= 0) {
            opgebruikt = true;
            uit.uitvoerDepotDuurMaanden = j + 1;
        }
    }
    if (opgebruikt) {
        uit.uitvoerDepotBedrag = in.invoerPremieDepotBedrag;
    } else {
        // Only what the payments used.
        uit.uitvoerDepotDuurMaanden = o.h + o.l;
        uit.uitvoerDepotBedrag = in.invoerPremieDepotBedrag - saldo;
    }
    uit.uitvoerDepotPremie = o.P;
    uit.uitvoerDepotOnttrekkingStart = o.W + o.A;
    uit.uitvoerDepotOnttrekkingStartMaanden = o.A > 0 ? 1 : in.invoerAantalWisselStortingen * 12;
    uit.uitvoerDepotDuurMaanden -= uit.uitvoerDepotOnttrekkingStartMaanden;
    return 0;
}

// Kinds 2, 3, 7, 8 and 9: the present value of the withdrawals.
int BankSpaarBaseBBT::depotContanteWaarde(const DepotT &aDepot)
{
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const DepotT &o = aDepot;
    double x = o.P;
    double y = o.W;
    switch (in.invoerDepotSoort) {
    case 3:
        x = std::min(o.P, in.invoerDepotPremie);
        y = o.W - o.P + x;
        break;
    case 7:
        x = 0;
        y = o.W - o.P;
        break;
    default:
        break;
    }
    if (in.invoerMaandenLooptijdPremieBetalen < o.h + o.l)
        return weiger(duurtLangerTekst());

    // Backwards from the last month; at every year's end the year's
    // withdrawals and the value so far go into the rows, counted back from
    // the last row.
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    long rij = long(rijen.size()) - 1;
    double waarde = 0;
    double inJaar = 0;
    for (int i = o.h + o.l; i >= 1; --i) {
        if (i % 12 == 0) {
            if (rij >= 0) {
                rijen[std::size_t(rij)].DepotOnttrekking = inJaar;
                rijen[std::size_t(rij)].RestantDepot = waarde;
            }
            --rij;
            inJaar = 0;
        }
        if (i <= o.h) {
            if (o.W > 0 && opTermijn(o.v, i)) {
                waarde += y;
                inJaar += y;
            }
        } else if (opTermijn(o.t, i)) {
            waarde += x;
            inJaar += x;
        }
        waarde /= 1 + o.d;
    }
    uit.uitvoerDepotBedrag = waarde + o.A;
    uit.uitvoerDepotPremie = x;
    uit.uitvoerDepotOnttrekkingStart = o.A + y;
    uit.uitvoerDepotOnttrekkingStartMaanden = o.A > 0 ? 1 : in.invoerAantalWisselStortingen * 12;
    uit.uitvoerDepotDuurMaanden = o.l;
    return 0;
}
