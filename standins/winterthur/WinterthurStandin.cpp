#include "standins/winterthur/WinterthurStandin.h"

#include "insurers/winterthur/WinterthurBibliotheek.h"
#include "standins/core/SiKern.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace si::winterthur {

namespace {

QDate datum(double aDagen)
{
    return QDate(1899, 12, 30).addDays(qint64(std::floor(aDagen)));
}

int perJaar(int aFrequentie)
{
    switch (aFrequentie) {
    case 2: return 4;
    case 1: return 2;
    case 0: return 1;
    default: return 12;
    }
}

} // namespace

QList<int> valideer(const QByteArray &r, ScenarioT aScenario)
{
    QList<int> codes;
    if (aScenario == ScenarioT::Ontbrekend)
        return codes;
    const int looptijd = wt::leesInt(r, wt::kLooptijd);
    if (looptijd < 60)
        codes << 3;
    if (looptijd > 600)
        codes << 4;
    if (wt::leesInt(r, wt::kMetGarantie) == 1 && looptijd < 180)
        codes << 2;
    const QDate start = datum(wt::leesDouble(r, wt::kIngang));
    const QDate geboorte = datum(wt::leesDouble(r, wt::kGeboorte1));
    if (wt::leesInt(r, wt::kPersoon1) == 1 && geboorte.addYears(61) <= start)
        codes << 9;
    double totaal = 0;
    for (int f = 0; f < wt::kMaxFondsen; ++f)
        totaal += wt::leesDouble(r, wt::kFondsen + f * wt::kFondsGrootte + wt::kFondsPercentage);
    if (totaal > 0 && std::abs(totaal - 100) > 0.001)
        codes << 84;
    return codes;
}

QByteArray reken(const QByteArray &r, ScenarioT aScenario)
{
    QByteArray u(WT_UITVOER_GROOTTE, '\0');
    if (aScenario == ScenarioT::Weigering) {
        wt::zetInt(u, wt::kStatus, 3);
        return u;
    }
    const int looptijd = std::max(12, wt::leesInt(r, wt::kLooptijd));
    const int premieMaanden = std::clamp(wt::leesInt(r, wt::kPremieMaanden), 1, looptijd);
    const int termijnen = perJaar(wt::leesInt(r, wt::kFrequentie));
    const QDate start = datum(wt::leesDouble(r, wt::kIngang));

    PersoonT p;
    const QDate geboorte = datum(wt::leesDouble(r, wt::kGeboorte1));
    p.leeftijd = geboorte.isValid() && start.isValid() ? geboorte.daysTo(start) / 365.25 : 40;
    p.vrouw = wt::leesInt(r, wt::kGeslacht1) == 1;
    DekkingT d;
    d.maanden = looptijd;
    d.bedrag = wt::leesDouble(r, wt::kDekkingsBlok + wt::kBlokBedrag);
    d.eindbedrag = wt::leesDouble(r, wt::kDekkingsBlok + wt::kBlokDaaltNaar);
    d.rente = 5;
    const int code = wt::leesInt(r, wt::kDekkingsBlok + wt::kBlokCode);
    d.verloop = code == 8 ? VerloopT::Lineair : code == 9 ? VerloopT::Annuitair : VerloopT::Gelijkblijvend;
    const bool risico = code >= 7 && code <= 9 && d.bedrag > 0;
    const double risicoTermijn = risico ? risicoJaarpremie(p, d, premieMaanden) / termijnen : 0;

    const double keuze = wt::leesDouble(r, wt::kRendement);
    const double storting = wt::leesDouble(r, wt::kAanvangsStorting);
    std::vector<BetalingT> een;
    for (int m : betaalMaanden(termijnen, premieMaanden))
        een.push_back({m, 1.0});
    const double perEuro = waarde(een, keuze, looptijd);
    const int soort = wt::leesInt(r, wt::kBerekeningSoort);
    const double bedrag = wt::leesDouble(r, wt::kBedrag);
    double premie = 0;
    if (soort == 0) {
        premie = bedrag;
    } else {
        const double uitStorting = waarde({{0, storting}}, keuze, looptijd);
        premie = risicoTermijn + (perEuro > 0 ? std::max(0.0, bedrag - uitStorting) / perEuro : 0);
    }
    premie = std::round(premie * 100) / 100;
    const double spaar = std::max(0.0, premie - risicoTermijn);
    std::vector<BetalingT> betalingen;
    if (storting > 0)
        betalingen.push_back({0, storting});
    for (int m : betaalMaanden(termijnen, premieMaanden))
        betalingen.push_back({m, spaar});

    const double rendementen[4] = {kRendementHistorisch, kRendementStandaard, kRendementPessimistisch, keuze};
    const int jaarVeld[4] = {wt::kJaarHistorisch, wt::kJaarStandaard, wt::kJaarPessimistisch, wt::kJaarKeuze};
    const int eindVeld[4] = {wt::kEindHistorisch, wt::kEindStandaard, wt::kEindPessimistisch, wt::kEindKeuze};
    const int rendementVeld[4] = {wt::kRendementHistorisch, wt::kRendementStandaard, wt::kRendementPessimistisch,
                                  wt::kRendementKeuze};
    const int jaren = std::min((looptijd + 11) / 12, wt::kMaxJaren);
    for (int s = 0; s < 4; ++s) {
        for (int j = 0; j < jaren; ++j)
            wt::zetDouble(u, wt::kJaren + j * wt::kJaarGrootte + jaarVeld[s],
                          std::round(waarde(betalingen, rendementen[s], std::min((j + 1) * 12, looptijd)) * 100) / 100);
        wt::zetDouble(u, eindVeld[s], std::round(waarde(betalingen, rendementen[s], looptijd) * 100) / 100);
        wt::zetDouble(u, rendementVeld[s], std::max(0.0, rendementen[s] - 0.5));
    }
    wt::zetDouble(u, wt::kPremie, premie);
    wt::zetDouble(u, wt::kGewijzigdePremie, premie);
    wt::zetDouble(u, wt::kPremiePerJaar, premie * termijnen);
    wt::zetDouble(u, wt::kHoogLaagUit, 1.0);
    if (wt::leesInt(r, wt::kMetGarantie) == 1)
        wt::zetDouble(u, wt::kGarantie, std::round(spaar * betaalMaanden(termijnen, premieMaanden).size() * 80) / 100);
    return u;
}

} // namespace si::winterthur
