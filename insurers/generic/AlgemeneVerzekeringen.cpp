#include "insurers/generic/AlgemeneVerzekeringen.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "insurers/generic/AlgemeenRisicoPremie.h"
#include "insurers/generic/Termijnen.h"
#include "insurers/ModuleRij.h"
#include "products/productdb/BlackboxSettings.h"

#include <algorithm>

namespace {

using InvoerT = VerzekeringBlackboxT::InvoerT;

constexpr int kRookgedragRoker = 4;    // RookGedragT rgRoker
constexpr int kRookgedragNietRoker = 5; // RookGedragT rgNietRoker

// The covers of the general modules: bedrag, bedragdaaltnaar, percentage,
// dekkinginvoertype, dekkingtype, volgorde.
constexpr DekkingRijT kAlgemeneDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Verzekerd gelijkblijvend Kapitaal", true, false, false, 2, 0, 1},
    {"Liniear dalend naar 0", true, false, false, 2, 1, 2},
    {"Lineair dalend", true, true, false, 3, 1, 2},
    {"Annuitair dalend", true, true, true, 5, 2, 3},
    {"Premierestitutie", false, false, false, 0, 4, 4},
    {"Geen risicodekking", false, false, false, 0, 6, 5},
};

// The cover names of a module's list only; exact comparison.
std::unique_ptr<BlackBoxRisicoDekkingT> dekkingUitLijst(const VerzekeringBlackboxT &aModule, const QString &aNaam)
{
    if (!aModule.info().infoRisicoDekkingen.contains(aNaam))
        return nullptr;
    return algemeneRisicoDekking(aNaam);
}

int tariefLeeftijd(const InvoerT &anInvoer, TDateTime aGeboorteDatum)
{
    const TDateTime peildatum = anInvoer.invoerAanvangstDatum > 0 ? anInvoer.invoerAanvangstDatum : Today();
    return YearsBetweenYears(peildatum, aGeboorteDatum);
}

// Waiver kind 1 for occupation class 0, 2 for class 1; 0 without waiver or
// for another class.
int vrijstellingsSoort(bool aVrijstelling, const QString &aBeroepsklasse)
{
    if (!aVrijstelling)
        return 0;
    const QString klasse = aBeroepsklasse.trimmed();
    if (klasse == QLatin1String("0"))
        return 1;
    if (klasse == QLatin1String("1"))
        return 2;
    return 0;
}

// The tariff premium of one insured; the tariff keeps a refusal's message.
double verzekerdePremie(AlgemeenRisicoPremieBBT &aTarief, const InvoerT &anInvoer, bool aPartner,
                        const QString &aGelijkblijvend, const QString &aLineair)
{
    const QString methode = aPartner ? anInvoer.invoerPartnerDekkingMethode : anInvoer.invoerClientDekkingMethode;
    const bool lineair = methode == aLineair;
    if (!lineair && methode != aGelijkblijvend)
        return 0;
    const TDateTime geboorte = aPartner ? anInvoer.invoerGeboorteDatumPartner : anInvoer.invoerGeboorteDatumClient;
    const int geslacht = aPartner ? anInvoer.invoerGeslachtPartner : anInvoer.invoerGeslachtClient;
    const bool roker = (aPartner ? anInvoer.invoerRookgedragPartner : anInvoer.invoerRookgedragClient) == kRookgedragRoker;
    const int vrijstelling =
        aPartner ? vrijstellingsSoort(anInvoer.invoerPremievrijstellingAOPartner, anInvoer.invoerBeroepsklassePartner)
                 : vrijstellingsSoort(anInvoer.invoerPremievrijstellingAOClient, anInvoer.invoerBeroepsklasseClient);
    const double bedrag = aPartner ? anInvoer.invoerPartnerBedrag : anInvoer.invoerClientBedrag;
    return aTarief.berekenRisicoPremie(tariefLeeftijd(anInvoer, geboorte), anInvoer.invoerMaandenLooptijd / 12,
                                       AlgemeenRisicoPremieBBT::tabel(lineair, geslacht), bedrag, roker,
                                       vrijstelling, geslacht);
}

// The yearly risk premium of the insured persons. With aFout the first
// refusal ends the sum and its message is returned there; without, a refused
// insured adds 0.
double jaarRisicoPremie(const InvoerT &anInvoer, const QString &aGelijkblijvend, const QString &aLineair,
                        QString *aFout)
{
    AlgemeenRisicoPremieBBT tarief;
    double jaar = 0;
    for (const bool partner : {false, true}) {
        if (!(partner ? anInvoer.invoerPartnerVerzekerd : anInvoer.invoerClientVerzekerd))
            continue;
        jaar += verzekerdePremie(tarief, anInvoer, partner, aGelijkblijvend, aLineair);
        if (aFout && !tarief.GetFoutmelding().isEmpty()) {
            *aFout = tarief.GetFoutmelding();
            return 0;
        }
    }
    return jaar;
}

// The yearly premium Y per premium term: single premium over the whole
// duration, else divided by the payments a year; the four-weekly and the
// premium-free term (and unknown codes) give 0.
double premiePerTermijn(double aJaarPremie, int aTermijn, int aDuur)
{
    if (aTermijn == 0)
        return aDuur * aJaarPremie;
    const int perJaar = betalingenPerJaar(aTermijn);
    return perJaar > 0 ? aJaarPremie / perJaar : 0;
}

void zetAlgemeneCapaciteiten(VerzekeringBlackboxT::InfoT &anInfo)
{
    anInfo.infoBeroepsKlassen = {QStringLiteral("0"), QStringLiteral("1")};
    anInfo.infoRookGedrag = {kRookgedragRoker, kRookgedragNietRoker};
    anInfo.infoTermijnen = {1, 3, 4, 5};
}

} // namespace

int berekenDepotBedrag(VerzekeringBlackboxT &aModule, int aJaren)
{
    aModule.foutmelding.clear();
    aModule.ClearUitvoer();
    aModule.uitvoerDirect().uitvoerDepotBedrag = 0;
    const InvoerT &in = aModule.invoer();
    const double premie = in.invoerPremie;
    if (premie == 0) {
        aModule.foutmelding =
            QStringLiteral("Er is geen premie opgegeven die betaald moet worden. Er is dus geen depot nodig.");
        return 1;
    }
    const double c = in.invoerPremieDepotRente / 100;
    const auto opgebouwd = [&](int aKeer) {
        double a = 0;
        for (int i = 0; i < aKeer; ++i)
            a = premie + (1 + c / aKeer) * a;
        return a;
    };
    double jaar = 0;
    switch (in.invoerPremieTermijn) {
    case 0:
        aModule.foutmelding = QStringLiteral("Er is geen periodieke premie opgegeven. Er is dus geen depot nodig.");
        return 1;
    case 1:
        jaar = opgebouwd(12);
        break;
    case 3:
        jaar = opgebouwd(4);
        break;
    case 4:
        jaar = opgebouwd(2);
        break;
    case 5:
        jaar = premie;
        break;
    default:
        jaar = 0;
    }
    double som = 0;
    for (int n = 0; n < aJaren; ++n)
        som = jaar + som / (1 + c);
    aModule.uitvoerDirect().uitvoerDepotBedrag = som;
    return 0;
}

std::unique_ptr<BlackBoxRisicoDekkingT> algemeneRisicoDekking(const QString &aNaam)
{
    auto dekking = risicoDekking(kAlgemeneDekkingen, aNaam);
    if (dekking)
        dekking->naam.clear(); // the general modules hand their cover out unnamed
    return dekking;
}

// ---- AlgemeenRisicoVerzBBT ----------------------------------------------------------------

VerzekeringModuleInfoT AlgemeenRisicoVerzBBT::klasseInfo()
{
    VerzekeringModuleInfoT i;
    i.code = QStringLiteral("ARIS");
    i.naam = QStringLiteral("Algemene Risico Verzekering");
    i.maatschappijNaam = QStringLiteral("Algemene Verzekering mij");
    i.vorm = 4;
    return i;
}

void AlgemeenRisicoVerzBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    zetAlgemeneCapaciteiten(i);
    i.RendementInfoTekst = QStringLiteral("Rendementen zijn niet van toepassing voor een risicoverzekering.");
    i.infoPremieDepotMogelijk = false;
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend"), QStringLiteral("Liniear dalend naar 0")};
}

std::unique_ptr<BlackBoxRisicoDekkingT> AlgemeenRisicoVerzBBT::GetRisicoDekking(const QString &aNaam) const
{
    return dekkingUitLijst(*this, aNaam);
}

int AlgemeenRisicoVerzBBT::berekenKapitaal()
{
    return 0;
}

int AlgemeenRisicoVerzBBT::berekenPremie()
{
    foutmelding.clear();
    UitvoerT &uit = uitvoerDirect();
    const InvoerT &in = invoer();
    if (in.invoerPremieSoort == 1) {
        uit.uitvoerPremie = 0;
        return 1;
    }
    QString fout;
    const double jaar = jaarRisicoPremie(in, QStringLiteral("Gelijkblijvend"), QStringLiteral("Liniear dalend naar 0"),
                                         &fout);
    if (!fout.isEmpty()) {
        uit.uitvoerPremie = 0;
        return weiger(fout);
    }
    uit.uitvoerPremie = premiePerTermijn(jaar, in.invoerPremieTermijn, in.invoerMaandenLooptijd / 12);
    maakDepotJaren();
    return 0;
}

void AlgemeenRisicoVerzBBT::maakDepotJaren()
{
    std::vector<BlackBoxJaarResultaatT> &jaren = uitvoerJaarResultaten();
    jaren.clear();
    const InvoerT &in = invoer();
    if (!in.invoerPremieDepot || in.invoerPremieTermijn == 0)
        return;
    int maanden = in.invoerMaandenLooptijdPremieBetalen;
    if (in.invoerPremieDepotLooptijdMaanden != 0 && in.invoerPremieDepotLooptijdMaanden < maanden)
        maanden = in.invoerPremieDepotLooptijdMaanden;
    const double premie = uitvoer().uitvoerPremie != 0 ? uitvoer().uitvoerPremie : in.invoerPremie;
    // Terms without periodic payments count once a year.
    const int perJaar = std::max(1, betalingenPerJaar(in.invoerPremieTermijn));
    const double jaarPremie = premie * perJaar;
    double saldo = in.invoerPremieDepotBedrag - in.invoerAanvangsStortingZonderInbreng;
    for (int j = 1; j <= maanden / 12; ++j) {
        BlackBoxJaarResultaatT rij;
        rij.Jaar = j;
        if (saldo > 0)
            rij.DepotOnttrekking = jaarPremie;
        saldo = std::max(0.0, (saldo - jaarPremie) * (1 + in.invoerPremieDepotRente / 100));
        rij.RestantDepot = saldo;
        jaren.push_back(rij);
    }
}

int AlgemeenRisicoVerzBBT::berekenPremieDepot()
{
    const InvoerT &in = invoer();
    const int jaren =
        in.invoerPremieDepotLooptijdMaanden > 0 ? in.invoerPremieDepotLooptijdMaanden / 12 : in.invoerMaandenLooptijd / 12;
    return berekenDepotBedrag(*this, jaren);
}

// ---- AlgemeenGemengdeVerzBBT ----------------------------------------------------------------

namespace {

// Payments a year of the savings part: once a year for the terms without
// periodic payments.
int spaarTermijnenPerJaar(int aTermijn)
{
    return std::max(1, betalingenPerJaar(aTermijn));
}

} // namespace

VerzekeringModuleInfoT AlgemeenGemengdeVerzBBT::klasseInfo()
{
    VerzekeringModuleInfoT i;
    i.code = QStringLiteral("AMENG");
    i.naam = QStringLiteral("Algemene gemengde verzekering");
    i.vorm = 1;
    return i;
}

void AlgemeenGemengdeVerzBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    zetAlgemeneCapaciteiten(i);
    i.RendementInfoTekst = QStringLiteral("Keuzerendement");
    i.infoPremieDepotMogelijk = true;
    i.infoRisicoDekkingen = {QStringLiteral("Verzekerd gelijkblijvend Kapitaal"), QStringLiteral("Lineair dalend"),
                             QStringLiteral("Annuitair dalend"), QStringLiteral("Premierestitutie"),
                             QStringLiteral("Geen risicodekking")};
}

void AlgemeenGemengdeVerzBBT::InitUitgangsPositie()
{
    UitgangsPositie() = BlackboxUitgangsPositieT::alleen({0, 7, 21});
}

std::unique_ptr<BlackBoxRisicoDekkingT> AlgemeenGemengdeVerzBBT::GetRisicoDekking(const QString &aNaam) const
{
    return dekkingUitLijst(*this, aNaam);
}

double AlgemeenGemengdeVerzBBT::jaarRisicoPremie() const
{
    return ::jaarRisicoPremie(invoer(), QStringLiteral("Verzekerd gelijkblijvend Kapitaal"),
                              QStringLiteral("Lineair dalend"), nullptr);
}

void AlgemeenGemengdeVerzBBT::schrijfInvoer() const
{
    if (BlackboxLogging())
        BlackboxLog(invoerTekst());
}

int AlgemeenGemengdeVerzBBT::berekenKapitaal()
{
    foutmelding.clear();
    ClearUitvoer();
    if (CheckPremieOfKoopsom() != 0)
        return 1;
    schrijfInvoer();
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const int k = spaarTermijnenPerJaar(in.invoerPremieTermijn);
    const double spaarPremie = in.invoerPremie - jaarRisicoPremie() / k;
    uit.uitvoerPremie = in.invoerPremie;
    if (spaarPremie < 0) {
        uit.uitvoerKapitaal = 0;
        return weiger(QStringLiteral("De opgegeven premie is te laag om een kapitaal op te bouwen. Verhoog de premie "
                                     "of verlaag de risicodekking."));
    }
    const int jaren = int(RoundHalfEven(in.invoerMaandenLooptijd / 12.0));
    const int premievrij = int(RoundHalfEven((in.invoerMaandenLooptijd - in.invoerMaandenLooptijdPremieBetalen) / 12.0));
    uit.uitvoerKapitaal = CalculationUtilsT::getKapitaalUitPremie(k * jaren, k * premievrij, 0, k,
                                                                  in.invoerHypotheekRente, spaarPremie);
    return 0;
}

int AlgemeenGemengdeVerzBBT::berekenPremie()
{
    foutmelding.clear();
    ClearUitvoer();
    schrijfInvoer();
    if (CheckBerekenPremie() != 0)
        return 1;
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const int k = spaarTermijnenPerJaar(in.invoerPremieTermijn);
    const double spaarPremie = CalculationUtilsT::getPremieVoorKapitaal(
        k * in.invoerMaandenLooptijd / 12, k * (in.invoerMaandenLooptijd - in.invoerMaandenLooptijdPremieBetalen) / 12,
        0, k, in.invoerHypotheekRente, in.invoerKapitaal);
    uit.uitvoerPremie = jaarRisicoPremie() / k + spaarPremie;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    return 0;
}

int AlgemeenGemengdeVerzBBT::berekenPremieDepot()
{
    const int jaren = invoer().invoerMaandenLooptijd / 12;
    const int antwoord = berekenDepotBedrag(*this, jaren);
    // The dump follows the clearing of the outputs, as in the other
    // calculations of this module.
    schrijfInvoer();
    return antwoord;
}
