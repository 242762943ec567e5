#include "insurers/direktbank/Direktbank.h"

#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"
#include "core/base/Dates.h"
#include "insurers/ModuleRij.h"
#include "insurers/Rookgedrag.h"
#include "insurers/TariefTabel.h"
#include "insurers/generic/SpaarHypotheek.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

const TariefBestandT &direktbankTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("direktbank.tarief"));
    return theBestand;
}

// Terms a year and premium terms over the term by term code; 0 and 0 for a
// code the product does not offer.
struct TermijnenT
{
    int perJaar = 0;
    int aantal = 0;
};

TermijnenT termijnen(int aTermijn, int aMaanden)
{
    switch (aTermijn) {
    case 1:
        return {12, aMaanden};
    case 3:
        return {4, aMaanden / 3};
    case 4:
        return {2, aMaanden / 6};
    case 5:
        return {1, aMaanden / 12};
    default:
        return {};
    }
}

} // namespace

namespace dibatarief {

double eenLeven(int aLeeftijd, int aDuur, bool aRoker)
{
    return direktbankTarieven().tabel(aRoker ? QStringLiteral("eenleven-roker") : QStringLiteral("eenleven")).enkel(aLeeftijd, aDuur);
}

double tweeLevens(int aLeeftijd, int aDuur, bool aRoker)
{
    return direktbankTarieven()
        .tabel(aRoker ? QStringLiteral("tweelevens-roker") : QStringLiteral("tweelevens"))
        .enkel(aLeeftijd, aDuur);
}

QString leesFout()
{
    return direktbankTarieven().fouten();
}

} // namespace dibatarief

VerzekeringModuleInfoT DBspaarBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"DBSPR", "Direktbank spaarverzekering", "Direktbank", 22, 2});
}

void DBspaarBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    i.infoPremieDepotMogelijk = false;
}

void DBspaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> DBspaarBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == QLatin1String("Gelijkblijvend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, aNaam);
    return nullptr;
}

int DBspaarBBT::tweeLevensLeeftijd(int aLeeftijd1, int aLeeftijd2)
{
    const int verschil = std::abs(aLeeftijd1 - aLeeftijd2);
    int verlaging = 4;
    if (verschil <= 1)
        verlaging = 0;
    else if (verschil <= 3)
        verlaging = 1;
    else if (verschil <= 5)
        verlaging = 2;
    else if (verschil <= 8)
        verlaging = 3;
    return std::max(aLeeftijd1, aLeeftijd2) - verlaging;
}

double DBspaarBBT::RisicoPremie(double aBedrag, bool &aOk)
{
    aOk = false;
    foutmelding.clear();
    try {
        const InvoerT &in = invoer();
        const bool tweeLevens = in.invoerPartnerVerzekerd;
        int a1 = WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumClient);
        int a2 = tweeLevens ? WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumPartner) : 30;
        const bool clientRookt = rookgedrag::rookt(in.invoerRookgedragClient);
        const bool partnerRookt = tweeLevens && rookgedrag::rookt(in.invoerRookgedragPartner);
        const int duur = in.invoerMaandenLooptijd / 12;
        if (duur < 15 || duur > 30) {
            foutmelding = QStringLiteral("De looptijd moet liggen tussen de 15 en 30 jaar.");
            return 0;
        }
        if (a1 > kMaximumLeeftijd || (tweeLevens && a2 > kMaximumLeeftijd)) {
            foutmelding = QStringLiteral("De maximum leeftijd voor het afsluiten van een Direktbank spaarhypotheek is "
                                         "%1.")
                              .arg(kMaximumLeeftijd);
            return 0;
        }
        if (tweeLevens && in.invoerClientBedrag != in.invoerPartnerBedrag) {
            foutmelding = QStringLiteral("De bedragen voor overlijdensrisico moeten gelijk zijn.");
            return 0;
        }
        // A woman counts five years younger; lowered to 11..14 she counts as
        // 15.
        const auto verlaag = [](int aLeeftijd) {
            const int lager = aLeeftijd - 5;
            return lager >= 11 && lager <= 14 ? 15 : lager;
        };
        if (in.invoerGeslachtClient == 1)
            a1 = verlaag(a1);
        if (tweeLevens && in.invoerGeslachtPartner == 1)
            a2 = verlaag(a2);
        if (a1 <= 14 || a2 <= 14) {
            foutmelding = QStringLiteral("De minimum leeftijd voor het afsluiten van een DIBA spaarhypotheek is %1.")
                              .arg(kMinimumLeeftijd);
            return 0;
        }
        const double tarief = tweeLevens
                                  ? dibatarief::tweeLevens(tweeLevensLeeftijd(a1, a2), duur, clientRookt || partnerRookt)
                                  : dibatarief::eenLeven(a1, duur, clientRookt);
        if (tarief <= 0) {
            foutmelding = QStringLiteral(
                "De risicopremie kan niet worden berekend. Waarschijnlijk omdat (een van de) aanvragers een te hoge "
                "leeftijd heeft op einddatum.\rVerlaag de looptijd van de verzekering.");
            if (!dibatarief::leesFout().isEmpty())
                foutmelding += QLatin1Char(' ') + dibatarief::leesFout();
            return 0;
        }
        double premie = aBedrag * tarief / 10000.0;
        switch (in.invoerPremieTermijn) {
        case 3:
            premie *= 3;
            break;
        case 4:
            premie *= 6;
            break;
        case 5:
            premie *= 12;
            break;
        default:
            break;
        }
        aOk = true;
        return premie;
    } catch (const std::exception &e) {
        foutmelding = QStringLiteral("Berekening van de risicopremie is onsuccesvol.") + QString::fromLocal8Bit(e.what());
        return 0;
    }
}

int DBspaarBBT::berekenPremie()
{
    ClearUitvoer();
    InvoerT &in = invoerDirect();
    if (const QString fout = spaarhypotheek::controleerDoel(*this); !fout.isEmpty())
        return weiger(fout);

    // End ages from the start date (not from today).
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    const QString eindLeeftijdTekst =
        QStringLiteral("Leeftijd op einddatum mag niet groter zijn dan %1").arg(kMaximumEindLeeftijd);
    if (in.invoerClientVerzekerd && WholeYearsBetween(einde, in.invoerGeboorteDatumClient) > kMaximumEindLeeftijd)
        return weiger(eindLeeftijdTekst);
    if (in.invoerPartnerVerzekerd && WholeYearsBetween(einde, in.invoerGeboorteDatumPartner) > kMaximumEindLeeftijd)
        return weiger(eindLeeftijdTekst);

    if (in.invoerLeningBedrag > 0 && in.invoerLeningBedrag != in.invoerKapitaal)
        in.invoerKapitaal = in.invoerLeningBedrag;
    const double doel = in.invoerKapitaal;
    UitvoerT &uit = uitvoerDirect();
    if (in.invoerClientVerzekerd && in.invoerClientBedrag != doel) {
        in.invoerClientBedrag = doel;
        uit.uitvoerGarantieKapitaalClient = doel;
    }
    if (in.invoerPartnerVerzekerd && in.invoerPartnerBedrag != doel) {
        in.invoerPartnerBedrag = doel;
        uit.uitvoerGarantieKapitaalPartner = doel;
    }

    const TermijnenT t = termijnen(in.invoerPremieTermijn, in.invoerMaandenLooptijd);
    if (t.perJaar == 0)
        return weiger(QStringLiteral("Deze premietermijn is niet mogelijk voor de Direktbank spaarhypotheek."));
    const int h = t.perJaar;
    const int jaren = in.invoerMaandenLooptijd / 12;
    const double i = in.invoerHypotheekRente / h / 100;
    const double m = (std::pow(1 + i, h) - 1) * 100;
    const double groei = std::pow(1 + m / 100, jaren);
    const double storting = GetAanvangsStortingTotaal();
    const double spaar = KapitaalVerzekeringCalculationObjectT::getPremieVoorKapitaal(
        h * jaren + 1, h * ((in.invoerMaandenLooptijd - in.invoerMaandenLooptijdPremieBetalen) / 12) + 1, 0, h, m,
        doel - storting * groei);
    if (spaar < 0) {
        ClearUitvoer();
        return weiger(spaarhypotheek::eersteStortingWaarschuwing());
    }

    bool ok = false;
    const double risico = RisicoPremie(
        in.invoerClientBedrag - in.invoerAanvangsStortingZonderInbreng - in.invoerIngebrachteAfkoopwaarde, ok);
    if (!ok) {
        ClearUitvoer();
        foutmelding = QStringLiteral("Fout in het berekenen van de risicopremie voor de Direktbank spaarhypotheek. \r\n")
                      + foutmelding;
        return 1;
    }

    uit.uitvoerPremie = spaar + risico;
    uit.uitvoerKapitaal = doel;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();

    // Each premium term earns the rate of that term (i, which the effective
    // yearly rate m gives back); a month earns the mortgage rate / 1200.
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    double betaald = GetAanvangsStorting(false);
    double saldo = 0;
    for (int n = 0; n <= t.aantal; ++n) {
        betaald += uit.uitvoerPremie;
        saldo = n == 1 ? storting : (1 + i) * saldo + spaar;
        if (n > 0 && n % h == 0) {
            BlackBoxJaarResultaatT rij;
            rij.Jaar = n / h;
            rij.SomBetaaldePremies = betaald;
            rij.EindkapitaalPremievrij = saldo;
            rij.KapitaalKeuze = saldo;
            rijen.push_back(rij);
        }
    }
    return 0;
}

void registreerDirektbankFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<DBspaarBBT>();
}
