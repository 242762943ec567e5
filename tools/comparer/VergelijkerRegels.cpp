#include "tools/comparer/VergelijkerRegels.h"

#include "calculation/engine/Instellingen.h"

#include <algorithm>
#include <cmath>

std::vector<BelastingKeuzeT> VergelijkerBelastingKeuzes(const InstellingenObjectT &aCijfers)
{
    const auto cijfer = [&aCijfers](const char *aSleutel) { return aCijfers.getWaarde(QString::fromLatin1(aSleutel), 0.0); };
    const double percentages[] = {
        0.0,
        cijfer(Cijfer::Schijf1AOWPercentage),
        cijfer(Cijfer::Schijf2AOWPercentage),
        cijfer(Cijfer::Schijf1BelastingPercentage) + cijfer(Cijfer::Schijf1AOWPercentage),
        cijfer(Cijfer::Schijf2BelastingPercentage) + cijfer(Cijfer::Schijf2AOWPercentage),
        cijfer(Cijfer::Schijf3BelastingPercentage),
        cijfer(Cijfer::Schijf4BelastingPercentage),
    };
    std::vector<BelastingKeuzeT> keuzes;
    for (double p : percentages)
        keuzes.push_back({QString::number(p).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %"), p});
    return keuzes;
}

int VergelijkerStandaardBelasting(const std::vector<BelastingKeuzeT> &someKeuzes, double aMaxAftrek)
{
    // A hair of binary rounding between the figures' texts is no difference.
    constexpr double kMarge = 1e-9;
    int gekozen = 0;
    for (int i = 0; i < int(someKeuzes.size()); ++i) {
        const double p = someKeuzes[std::size_t(i)].percentage;
        if (p <= aMaxAftrek + kMarge && p >= someKeuzes[std::size_t(gekozen)].percentage - kMarge)
            gekozen = i;
    }
    return gekozen;
}

double VergelijkerAnnuiteitBedrag(double aHoofdsom, int aPercentage)
{
    if (aPercentage > 99)
        return aHoofdsom;
    return std::trunc(aHoofdsom * aPercentage / 10000.0) * 100.0;
}

int VergelijkerAnnuiteitPercentage(const QString &aTekst)
{
    // Only the whole part counts: the digits before a separator ("5,5" is 5,
    // not the 100 that reading "5 5" as one number would give).
    int waarde = 0;
    int cijfers = 0;
    for (const QChar c : aTekst.trimmed()) {
        if (!c.isDigit() || cijfers == 3)
            break;
        waarde = waarde * 10 + c.digitValue();
        ++cijfers;
    }
    return std::clamp(waarde, 0, 100);
}

VergelijkingControleT ControleerVergelijking(VergelijkingInvoerT &anInvoer)
{
    VergelijkingControleT controle;
    if (!(anInvoer.hoofdsom > 0) || anInvoer.looptijd < 12 || anInvoer.looptijd > 360 || !anInvoer.belasting) {
        controle.melding = kVergelijkerHoofdgegevensOntbreken;
        return controle;
    }
    int onvolledig = 0;
    for (int n = 0; n < kVergelijkerConstructies; ++n) {
        ConstructieInvoerT &c = anInvoer.constructies[std::size_t(n)];
        if (c.renteNa == 0)
            c.renteNa = c.rente;
        const bool aandeelGoed = c.zoektMix || (c.annuiteitPercentage >= 0 && c.annuiteitPercentage <= 100);
        const bool renteGoed = c.rente >= 1 && c.rente <= 10;
        const bool periodeGoed = c.rentevastePeriode > 0 && c.rentevastePeriode <= anInvoer.looptijd;
        controle.compleet[std::size_t(n)] = aandeelGoed && renteGoed && periodeGoed;
        if (!controle.compleet[std::size_t(n)])
            ++onvolledig;
    }
    if (onvolledig == kVergelijkerConstructies)
        controle.melding = kVergelijkerNietsCompleet;
    else if (onvolledig == 2)
        controle.melding = kVergelijkerTweeOnvolledig;
    return controle;
}

MaandlastenInvoerT VergelijkerSchemaInvoer(const VergelijkingInvoerT &anInvoer, int n)
{
    const ConstructieInvoerT &c = anInvoer.constructies.at(std::size_t(n));
    MaandlastenInvoerT invoer;
    invoer.perioden = anInvoer.looptijd;
    invoer.wijzigPeriode = c.rentevastePeriode;
    invoer.belastingPercentage = anInvoer.belasting.value_or(0.0);
    invoer.maxAftrekPercentage = anInvoer.maxAftrekPercentage;
    invoer.annuiteitRente = invoer.lineairRente = c.rente;
    invoer.annuiteitRenteNa = invoer.lineairRenteNa = c.renteNa == 0 ? c.rente : c.renteNa;
    return invoer;
}

ConstructieUitkomstT BerekenVergelijkerConstructie(const VergelijkingInvoerT &anInvoer, int n)
{
    const ConstructieInvoerT &c = anInvoer.constructies.at(std::size_t(n));
    MaandlastenInvoerT invoer = VergelijkerSchemaInvoer(anInvoer, n);
    ConstructieUitkomstT uitkomst;
    uitkomst.berekend = true;
    if (c.zoektMix) {
        OptimaleMixT mix = BepaalOptimaleMix(invoer, anInvoer.hoofdsom);
        uitkomst.percentage = mix.aandeel;
        uitkomst.annuiteit = mix.annuiteit;
        uitkomst.reeks = std::move(mix.reeks);
        return uitkomst;
    }
    uitkomst.percentage = std::clamp(c.annuiteitPercentage, 0, 100);
    uitkomst.annuiteit = VergelijkerAnnuiteitBedrag(anInvoer.hoofdsom, uitkomst.percentage);
    invoer.annuiteitBedrag = uitkomst.annuiteit;
    invoer.lineairBedrag = anInvoer.hoofdsom - uitkomst.annuiteit;
    uitkomst.reeks = BerekenMaandlastenReeks(invoer);
    return uitkomst;
}

std::vector<int> VergelijkerMaanden(ToonModusT aModus, int aLooptijd)
{
    static const int samenvatting[] = {1, 2, 3, 4, 5, 12, 24, 36, 48, 60, 120, 180, 240, 300, 360};
    std::vector<int> maanden;
    switch (aModus) {
    case toonEnkeleJaren:
        for (int m : samenvatting)
            if (m <= aLooptijd)
                maanden.push_back(m);
        break;
    case toonAlleJaren:
        for (int m = 12; m <= aLooptijd; m += 12)
            maanden.push_back(m);
        break;
    case toonAlleMaanden:
        for (int m = 1; m <= aLooptijd; ++m)
            maanden.push_back(m);
        break;
    }
    return maanden;
}
