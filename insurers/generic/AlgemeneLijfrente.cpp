#include "insurers/generic/AlgemeneLijfrente.h"

#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/Lijfrente.h"
#include "core/base/Dates.h"
#include "insurers/ModuleRij.h"
#include "insurers/generic/Termijnen.h"

#include <cmath>
#include <exception>

namespace {

using InvoerT = VerzekeringBlackboxT::InvoerT;

GeslachtT lijfrenteGeslacht(int aGeslacht)
{
    return geslachtUitWaarde(aGeslacht);
}

double groeiFactor(double aRendement, int aJaren)
{
    return std::pow(1 + aRendement / 100, aJaren);
}

} // namespace

// ---- AlgemeenLijfrenteVerzBBT -----------------------------------------------------------

VerzekeringModuleInfoT AlgemeenLijfrenteVerzBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"ALIJF", "Algemene Lijfrente verzekering", "Algemeen", 6, 6});
}

void AlgemeenLijfrenteVerzBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.PremievrijstellingKeuze = 2;
    i.infoBeroepsKlassen = {QStringLiteral("0"), QStringLiteral("1")};
    i.infoRookGedrag = {4, 5};
    i.infoTermijnen = {1, 3, 4, 5};
    invoerDirect().invoerLijfrente = true;
}

void AlgemeenLijfrenteVerzBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({0, 14, 15, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> AlgemeenLijfrenteVerzBBT::GetRisicoDekking(const QString &) const
{
    return std::make_unique<BlackBoxRisicoDekkingT>(false, false, false, 0, 0, 1, QString());
}

TDateTime AlgemeenLijfrenteVerzBBT::OpbouwStart() const
{
    const InvoerT &in = invoer();
    return in.invoerlijfrenteBegindatumOpbouw != 0 ? in.invoerlijfrenteBegindatumOpbouw : in.invoerAanvangstDatum;
}

TDateTime AlgemeenLijfrenteVerzBBT::UitkeringStart() const
{
    const InvoerT &in = invoer();
    if (in.invoerLijfrenteBeginDatumUitkering != 0)
        return in.invoerLijfrenteBeginDatumUitkering;
    return OpbouwStart() + (in.invoerMaandenLooptijd / 12) * 365;
}

int AlgemeenLijfrenteVerzBBT::OpbouwJaren() const
{
    return YearOfDate(UitkeringStart()) - YearOfDate(OpbouwStart());
}

double AlgemeenLijfrenteVerzBBT::opgebouwd(double aJaarPremie) const
{
    double som = 0;
    for (int j = 0; j < OpbouwJaren(); ++j)
        som = aJaarPremie + (1 + invoer().invoerRendement / 100) * som;
    return som;
}

double AlgemeenLijfrenteVerzBBT::benodigdKapitaal(int aLeeftijd) const
{
    const InvoerT &in = invoer();
    const GeslachtT geslacht = lijfrenteGeslacht(in.invoerGeslachtClient);
    const double uitkering = NaarGulden(in.invoerLijfrenteUitkering);
    const double gulden =
        in.invoerLijfrenteLevenslang
            ? KoopsomLevenslang(geslacht, uitkering, aLeeftijd, in.invoerLijfrenteRekenrente)
            : KoopsomTijdelijk(geslacht, in.invoerLijfrenteDuurInMaanden / 12, uitkering, aLeeftijd,
                               in.invoerLijfrenteRekenrente);
    return NaarEuro(gulden);
}

int AlgemeenLijfrenteVerzBBT::berekenLijfrenteKoopsom()
{
    ClearUitvoer();
    try {
        const InvoerT &in = invoer();
        const int n = OpbouwJaren();
        const double jaarPremie = in.invoerPremie * betalingenPerJaar(in.invoerPremieTermijn);
        const double kapitaal = groeiFactor(in.invoerRendement, n) * in.invoerAanvangsStortingZonderInbreng
                                + opgebouwd(jaarPremie);
        UitvoerT &u = uitvoerDirect();
        u.uitvoerKapitaal = kapitaal;

        const TDateTime start = UitkeringStart();
        const double k = NaarGulden(kapitaal);
        const double rente = in.invoerLijfrenteRekenrente;
        const GeslachtT gc = lijfrenteGeslacht(in.invoerGeslachtClient);
        const int lc = WholeYearsBetween(start, in.invoerGeboorteDatumClient);
        const int jaren = in.invoerLijfrenteDuurInMaanden / 12;
        double a = 0;
        if (in.invoerLijfrenteAantalVerz < 2) {
            a = in.invoerLijfrenteLevenslang ? UitkeringLevenslang(gc, k, lc, rente)
                                             : UitkeringTijdelijk(gc, jaren, k, lc, rente);
        } else {
            const GeslachtT gp = lijfrenteGeslacht(in.invoerGeslachtPartner);
            const int lp = WholeYearsBetween(start, in.invoerGeboorteDatumPartner);
            a = in.invoerLijfrenteLevenslang
                    ? UitkeringLangstlevende(gc, gp, k, lp, lc, rente)
                    : UitkeringTijdelijk(gc, jaren, k, lc, rente) + UitkeringTijdelijk(gp, jaren, k, lp, rente)
                          - UitkeringTweeLevens(gc, gp, k, lp, lc, rente);
        }
        u.uitvoerLijfrenteUitkering = NaarEuro(a);
        u.uitvoerPremie = in.invoerPremie;
        u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
        foutmelding.clear();
        return 0;
    } catch (const std::exception &) {
        ClearUitvoer();
        return weiger(QStringLiteral("Fout tijdens het berekenen van de lijfrenteuitkering"));
    }
}

int AlgemeenLijfrenteVerzBBT::berekenPremie()
{
    ClearUitvoer();
    const InvoerT &in = invoer();
    if (in.invoerLijfrenteUitkering == 0)
        return weiger(QStringLiteral("Lijfrente uitkering is niet opgegeven"));
    const int n = OpbouwJaren();
    if (n <= 0)
        return weiger(QStringLiteral("De uitkering moet in een later jaar beginnen dan de opbouw; "
                                     "de premie kan niet berekend worden."));
    const double g = groeiFactor(in.invoerRendement, n);
    const double nodig = benodigdKapitaal(WholeYearsBetween(UitkeringStart(), in.invoerGeboorteDatumClient))
                         - in.invoerAanvangsStortingZonderInbreng * g;
    uitvoerDirect().uitvoerKapitaal = nodig;
    if (nodig < 0)
        return weiger(QStringLiteral("De premie kon niet berekend worden omdat de uitkering te laag of de "
                                     "aanvangsstorting te hoog is.\r\nHet opgebouwde kapitaal wordt al bereikt met "
                                     "de aanvangsstorting (koopsom) alleen."));

    // Halve the gap between the premium and the one that closes it.
    double y = nodig / (g * n / 2);
    double verschil = nodig;
    bool gevonden = false;
    for (int stap = 0; stap < 500 && y >= 0; ++stap) {
        verschil = nodig - opgebouwd(y);
        if (std::abs(verschil) <= 1) {
            gevonden = true;
            break;
        }
        y = (y + y + verschil / (n * g)) / 2;
    }
    if (!gevonden)
        return weiger(QStringLiteral("De premie kon niet berekend worden omdat de iteratieve berekening langer "
                                     "duurde dan toegestaan.\r\nDe fout tot nu toe is: %1. De benaderde jaarpremie "
                                     "is %2.")
                          .arg(QString::number(verschil, 'f', 2), QString::number(y, 'f', 2)));
    const int perJaar = betalingenPerJaar(in.invoerPremieTermijn);
    uitvoerDirect().uitvoerPremie = perJaar > 0 ? y / perJaar : 0;
    return 0;
}

int AlgemeenLijfrenteVerzBBT::berekenPremieEenmalig()
{
    ClearUitvoer();
    const InvoerT &in = invoer();
    const TDateTime start = UitkeringStart();
    const int leeftijd = in.invoerLijfrenteLevenslang ? YearsBetweenYears(start, in.invoerGeboorteDatumClient)
                                                      : WholeYearsBetween(start, in.invoerGeboorteDatumClient);
    const double kapitaal = benodigdKapitaal(leeftijd);
    UitvoerT &u = uitvoerDirect();
    u.uitvoerKapitaal = kapitaal;
    u.uitvoerAanvangsStorting = kapitaal / groeiFactor(in.invoerRendement, OpbouwJaren());
    return 0;
}

int AlgemeenLijfrenteVerzBBT::berekenLijfrentePremie()
{
    const InvoerT &in = invoer();
    const int antwoord = in.invoerAanvangsStortingZonderInbreng != 0 || in.invoerPremie == 0
                             ? berekenPremie()
                             : berekenPremieEenmalig();
    uitvoerDirect().uitvoerLijfrenteUitkering = in.invoerLijfrenteUitkering;
    return antwoord;
}

int AlgemeenLijfrenteVerzBBT::berekenPremieDepot()
{
    return berekenDepotBedrag(*this, invoer().invoerMaandenLooptijd / 12);
}

// ---- AlgemeenSpaarVerzekeringBBT ---------------------------------------------------------

VerzekeringModuleInfoT AlgemeenSpaarVerzekeringBBT::klasseInfo()
{
    VerzekeringModuleInfoT i = AlgemeenRisicoVerzBBT::klasseInfo();
    i.code = QStringLiteral("ASP");
    i.naam = QStringLiteral("Algemene Spaarverzekering");
    i.vorm = 2;
    return i;
}

void AlgemeenSpaarVerzekeringBBT::Create()
{
    AlgemeenRisicoVerzBBT::Create();
    InfoT &i = info();
    i.infoPremieDepotMogelijk = false;
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend"), QStringLiteral("Liniear dalend naar 0")};
}

void AlgemeenSpaarVerzekeringBBT::InitUitgangsPositie()
{
    AlgemeenRisicoVerzBBT::InitUitgangsPositie();
    BlackboxUitgangsPositieT &posities = UitgangsPositie();
    for (int p = 0; p < 16; ++p)
        posities.zet(p, false);
    posities.zet(7);
}

int AlgemeenSpaarVerzekeringBBT::berekenKapitaal()
{
    return weiger(nietBeschikbaarTekst());
}

int AlgemeenSpaarVerzekeringBBT::berekenPremieDepot()
{
    return weiger(nietBeschikbaarTekst());
}

int AlgemeenSpaarVerzekeringBBT::berekenPremie()
{
    ClearUitvoer();
    const int risico = AlgemeenRisicoVerzBBT::berekenPremie();
    const double r = risico == 0 ? uitvoer().uitvoerPremie : 0;
    const QString risicoFout = foutmelding;
    ClearUitvoer();

    const InvoerT &in = invoer();
    const int p = std::max(1, betalingenPerJaar(in.invoerPremieTermijn));
    const int looptijd = in.invoerMaandenLooptijd;
    const int premieMaanden = in.invoerMaandenLooptijdPremieBetalen;
    const double rente = in.invoerHypotheekRente;
    const double e = CalculationUtilsT::getPremieVoorKapitaal(p * (looptijd / 12), p * ((looptijd - premieMaanden) / 12),
                                                             0, p, rente, in.invoerKapitaal);

    // The savings year by year at the mortgage rate; premiums paid so far as
    // a running sum.
    std::vector<BlackBoxJaarResultaatT> &jaren = uitvoerJaarResultaten();
    jaren.clear();
    double waarde = 0;
    double betaald = 0;
    for (int i = 1; i <= looptijd; ++i) {
        waarde *= 1 + rente / 1200;
        if (i < premieMaanden) {
            waarde += e;
            betaald += r + e;
        }
        if (i % 12 == 0) {
            BlackBoxJaarResultaatT jaar;
            jaar.Jaar = i / 12;
            jaar.EindkapitaalPremievrij = waarde;
            jaar.KapitaalKeuze = waarde;
            jaar.SomBetaaldePremies = betaald;
            jaren.push_back(jaar);
        }
    }
    if (risico != 0) {
        ClearUitvoer();
        return weiger(QStringLiteral("Fout in het berekenen van de risicopremie voor de Algemene spaarhypotheek. \r\n")
                      + risicoFout);
    }
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = r + e;
    u.uitvoerKapitaal = in.invoerKapitaal;
    foutmelding.clear();
    return 0;
}
