#include "standins/zwitserleven/ZwitserlevenStandin.h"

#include "core/base/ProgramFormat.h"
#include "insurers/zwitserleven/ZLRecords.h"
#include "standins/core/SiKern.h"

#include <algorithm>

namespace si::zwitserleven {

namespace {

QString siTekst(const QByteArray &r, int anOffset, const QStringList &aTeksten)
{
    const int n = zleven::leesInt(r, anOffset);
    return n >= 1 && n <= aTeksten.size() ? aTeksten.at(n - 1) : QString();
}

// Age in years at the start from the record's four birth fields and the
// start's.
double siLeeftijd(const QByteArray &r, int aGeboorte, int aStart)
{
    const double geboren = zleven::leesInt(r, aGeboorte) * 100 + zleven::leesInt(r, aGeboorte + 4) + (zleven::leesInt(r, aGeboorte + 8) - 1) / 12.0;
    const double start = zleven::leesInt(r, aStart) * 100 + zleven::leesInt(r, aStart + 4) + (zleven::leesInt(r, aStart + 8) - 1) / 12.0;
    return start - geboren;
}

} // namespace

void risico(QByteArray &r, const QStringList &t, ScenarioT aScenario)
{
    using namespace zleven::risico;
    if (aScenario == ScenarioT::Weigering) {
        zleven::zetInt(r, kResultaat, 17);
        return;
    }
    const QString code = siTekst(r, kTariefCode, t);
    const double bedrag = zleven::leesSingle(r, kBedrag);
    const int jaren = std::max(1, zleven::leesInt(r, kLooptijd));
    const int premieJaren = std::max(1, zleven::leesInt(r, kPremieJaren));
    double premie = 0;
    if (code == QLatin1String("4470")) {
        premie = bedrag * 0.04 * jaren / premieJaren;
    } else {
        // Tariff code: the cover's base (3120 level, 3320 linear, 3322 to
        // 3329 annuity-shaped at 12, 5, 7 or 9 %), + 10 smokers, + 100 two
        // lives.
        int c = code.toInt();
        const bool beide = (c / 100) % 10 == 2 || (c / 100) % 10 == 4;
        c -= beide ? 100 : 0;
        const bool roker = (c / 10) % 10 == 3;
        c -= roker ? 10 : 0;
        DekkingT d;
        d.bedrag = bedrag;
        d.maanden = 12 * jaren;
        if (c == 3320) {
            d.verloop = VerloopT::Lineair;
        } else if (c > 3320) {
            d.verloop = VerloopT::Annuitair;
            d.rente = c % 10 == 2 ? 12 : c % 10;
        }
        const PersoonT een{siLeeftijd(r, kGeboorte1, kStart), siTekst(r, kGeslacht1, t) == QLatin1String("V"), roker};
        premie = risicoJaarpremie(een, d, 12 * premieJaren);
        if (beide) {
            const PersoonT twee{siLeeftijd(r, kGeboorte2, kStart), siTekst(r, kGeslacht2, t) == QLatin1String("V"), roker};
            premie += risicoJaarpremie(twee, d, 12 * premieJaren);
        }
    }
    zleven::zetSingle(r, kPremie, float(premie));
    zleven::zetInt(r, kResultaat, 0);
}

RecuAntwoordT recu(QByteArray &r, const QStringList &t, ScenarioT aScenario)
{
    using namespace zleven::recu;
    if (aScenario == ScenarioT::Weigering) {
        zleven::zetInt(r, kResultaat, 33);
        return {QStringLiteral("Demonstratie: het kostenpercentage is te hoog"), QString()};
    }
    const int looptijd = std::max(12, zleven::leesInt(r, kLooptijd));
    const int premieLooptijd = std::max(1, std::min(looptijd, zleven::leesInt(r, kPremieLooptijd)));
    const int maandenPerTermijn = std::max(1, zleven::leesInt(r, kMaandenPerTermijn));
    const int perJaar = std::max(1, 12 / maandenPerTermijn);
    const QString soort = siTekst(r, kSoort, t);

    // The funds' weighted return, else the record's.
    double rendement = zleven::leesDouble(r, kRendement);
    const QStringList delen = siTekst(r, kFondsDelen, t).split(u'|');
    const QStringList rendementen = siTekst(r, kFondsRendementen, t).split(u'|');
    double som = 0, gewogen = 0;
    for (int k = 0; k < 10; ++k) {
        const double deel = delen.value(k).toDouble();
        som += deel;
        gewogen += deel * ProgramFormatT::leesGetalOf0(rendementen.value(k));
    }
    if (som > 0)
        rendement = gewogen / som;

    // The risk premium of the covers per period (client and partner).
    double risicoPerTermijn = 0;
    const struct
    {
        int geslacht, leeftijd, bedrag;
    } thePersonen[] = {{kGeslachtClient, kLeeftijdClient, kBedragClient}, {kGeslachtPartner, kLeeftijdPartner, kBedragPartner}};
    for (const auto &p : thePersonen) {
        const double bedrag = zleven::leesDouble(r, p.bedrag);
        if (bedrag <= 0 || siTekst(r, p.geslacht, t).trimmed().isEmpty())
            continue;
        DekkingT d;
        d.bedrag = bedrag;
        d.maanden = looptijd;
        risicoPerTermijn += risicoJaarpremie({double(zleven::leesInt(r, p.leeftijd)), siTekst(r, p.geslacht, t) == QLatin1String("V"), false},
                                             d, premieLooptijd)
                            / perJaar;
    }

    const QStringList lijstB = siTekst(r, kStortingB, t).split(u'|');
    const bool metStorting = siTekst(r, kStortingC, t).startsWith(QLatin1String("1|"));
    double storting = metStorting ? ProgramFormatT::leesGetalOf0(lijstB.value(0)) : 0;
    const std::vector<int> maanden = betaalMaanden(perJaar, premieLooptijd);
    const auto waardeBij = [&](double aPremie, double aStorting, int aMaand) {
        std::vector<BetalingT> b{{0, aStorting}};
        for (int m : maanden)
            if (m < aMaand)
                b.push_back({m, aPremie - risicoPerTermijn});
        return std::max(0.0, waarde(b, rendement, aMaand));
    };

    double premie = zleven::leesDouble(r, kPremie);
    double extra = 0;
    const double kapitaal = zleven::leesDouble(r, kKapitaal);
    if (soort == QLatin1String("K") || soort == QLatin1String("H")) {
        // Linear in the premium: the value of one euro a period and of the
        // deposit.
        const double perEuro = waardeBij(1 + risicoPerTermijn, 0, looptijd);
        const double hoogLaag = zleven::leesDouble(r, kHoogLaag);
        const int wissel = zleven::leesInt(r, kWisselBetalingen);
        if (soort == QLatin1String("H") && wissel == 1 && hoogLaag > 1) {
            // The initial deposit is (ratio - 1) yearly premiums.
            const double k = perJaar * (hoogLaag - 1);
            const double perStorting = waarde({{0, 1.0}}, rendement, looptijd);
            premie = (kapitaal + risicoPerTermijn * perEuro) / (perEuro + k * perStorting);
            storting = extra = premie * k;
        } else {
            premie = (kapitaal - waardeBij(risicoPerTermijn, storting, looptijd)) / perEuro + risicoPerTermijn;
            if (soort == QLatin1String("H") && hoogLaag > 1)
                extra = premie * (hoogLaag - 1);
        }
        premie = std::max(0.0, premie);
    }
    zleven::zetDouble(r, kPremieUit, premie);
    zleven::zetDouble(r, kExtra, extra);
    zleven::zetInt(r, kResultaat, 0);
    if (aScenario == ScenarioT::Ontbrekend)
        return {};
    QString waarden;
    for (int m = 1; m <= looptijd; ++m)
        waarden += bedrag(waardeBij(premie, storting, m)) + u'|';
    return {QString(), waarden};
}

} // namespace si::zwitserleven
