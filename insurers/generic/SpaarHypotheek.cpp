#include "insurers/generic/SpaarHypotheek.h"

#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cmath>

namespace spaarhypotheek {

namespace {

// Payments a year of a savings premium: 12, 4, 2 for month, quarter and
// half-year, otherwise 1.
int spaarBetalingenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case 1:
        return 12;
    case 3:
        return 4;
    case 4:
        return 2;
    default:
        return 1;
    }
}

int perioden(int aTermijn, int aMaanden)
{
    switch (aTermijn) {
    case 1:
        return aMaanden;
    case 3:
        return aMaanden / 3;
    case 4:
        return aMaanden / 6;
    case 5:
        return aMaanden / 12;
    default:
        return 0;
    }
}

} // namespace

SpaarDeelT spaarDeel(const VerzekeringBlackboxT &aModule, double aDoel, GroeiT aGroei)
{
    const VerzekeringBlackboxT::InvoerT &in = aModule.invoer();
    SpaarDeelT d;
    const int maanden = in.invoerMaandenLooptijd;
    d.k = spaarBetalingenPerJaar(in.invoerPremieTermijn);
    d.n = perioden(in.invoerPremieTermijn, maanden);
    d.effectief = (std::pow(1 + in.invoerHypotheekRente / 1200, 12) - 1) * 100;
    d.periodeRente = std::pow(1 + d.effectief / 100, 1.0 / d.k) - 1;
    d.groei = aGroei == GroeiT::HeleJaren ? std::pow(1 + d.effectief / 100, maanden / 12)
                                          : std::pow(1 + d.periodeRente, d.n);
    d.aanvangsStorting = aModule.GetAanvangsStortingTotaal();
    const int jaren = maanden / 12;
    const int premievrijeJaren = (maanden - in.invoerMaandenLooptijdPremieBetalen) / 12;
    const double premie = KapitaalVerzekeringCalculationObjectT::getPremieVoorKapitaal(
        d.k * jaren, d.k * premievrijeJaren, 0, d.k, d.effectief, aDoel - d.groei * d.aanvangsStorting);
    d.negatief = premie < 0;
    d.premie = d.negatief ? 0 : premie;
    return d;
}

QString controleerDoel(const VerzekeringBlackboxT &aModule)
{
    const VerzekeringBlackboxT::InvoerT &in = aModule.invoer();
    if (in.invoerHypotheekRente == 0)
        return QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend.");
    if (in.invoerClientVerzekerd && in.invoerClientBedrag != in.invoerKapitaal)
        return QStringLiteral("Risicodekking cliënt moet gelijk zijn aan het doelkapitaal.");
    if (!in.invoerClientVerzekerd && in.invoerPartnerVerzekerd && in.invoerPartnerBedrag != in.invoerKapitaal)
        return QStringLiteral("Risicodekking Partner moet gelijk zijn aan het doelkapitaal.");
    return QString();
}

QString eersteStortingWaarschuwing()
{
    return QStringLiteral("De eerste storting is al genoeg om het doelkapitaal te halen.\r"
                          "Verlaag de eerste storting zodat premiebetaling mogelijk wordt.\r\n");
}

double kapitaalUitPremie(const VerzekeringBlackboxT &aModule, double aRisicoDeel)
{
    const VerzekeringBlackboxT::InvoerT &in = aModule.invoer();
    const int k = spaarBetalingenPerJaar(in.invoerPremieTermijn);
    const double spaar = std::max(0.0, in.invoerPremie - aRisicoDeel);
    const int jaren = int(std::nearbyint(in.invoerMaandenLooptijd / 12.0));
    const int premievrij = int(std::nearbyint((in.invoerMaandenLooptijd - in.invoerMaandenLooptijdPremieBetalen) / 12.0));
    return KapitaalVerzekeringCalculationObjectT::getKapitaalUitPremie(k * jaren, k * premievrij, 0, k,
                                                                       in.invoerRendement, spaar);
}

void schrijfJaren(VerzekeringBlackboxT &aModule, const SpaarDeelT &aDeel)
{
    std::vector<BlackBoxJaarResultaatT> &jaren = aModule.uitvoerJaarResultaten();
    jaren.clear();
    double saldo = aDeel.aanvangsStorting;
    double betaald = aModule.GetAanvangsStorting(true);
    const double premie = aModule.uitvoer().uitvoerPremie;
    for (int i = 1; i <= aDeel.n; ++i) {
        saldo = saldo * (1 + aDeel.periodeRente) + aDeel.premie;
        betaald += premie;
        if (i % aDeel.k != 0)
            continue;
        BlackBoxJaarResultaatT rij;
        rij.Jaar = i / aDeel.k;
        rij.EindkapitaalPremievrij = saldo;
        rij.KapitaalKeuze = saldo;
        rij.SomBetaaldePremies = betaald;
        jaren.push_back(rij);
    }
}

} // namespace spaarhypotheek
