#include "insurers/sns/SNS.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Dates.h"
#include "insurers/ModuleRij.h"
#include "insurers/TariefTabel.h"
#include "insurers/generic/SpaarHypotheek.h"
#include "insurers/sns/PremiedepotCalculation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char *kSNSNaam = "SNS Bank";
constexpr int kSNSId = 167;

const TariefBestandT &snsTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("sns.tarief"));
    return theBestand;
}

bool heeftRecord(int aLeeftijd, int aDuur)
{
    using D = BBSNSspaar2DataT;
    return aLeeftijd >= D::kEersteLeeftijd && aLeeftijd <= D::kLaatsteLeeftijd && aDuur >= D::kEersteDuur
           && aDuur <= D::kLaatsteDuur && aLeeftijd + aDuur <= D::kMaximumEinde;
}

double tarief(const char *aLevens, int aLeeftijd, int aDuur, bool aRoker)
{
    if (!heeftRecord(aLeeftijd, aDuur))
        return -1;
    const QString naam = QString::fromLatin1(aLevens) + (aRoker ? QLatin1String("-roker") : QLatin1String("-nietroker"));
    const double w = snsTarieven().tabel(naam).enkel(aLeeftijd, aDuur);
    // A file that lacks the record's rate has no record.
    return w > 0 ? w : -1;
}

// Smoking for the SNS tariff: behaviour 4 (smoker) only.
bool isSnsRoker(int aRookgedrag)
{
    return aRookgedrag == 4;
}

// Terms a year and premium terms: yearly for code 5, else monthly.
int perJaar(int aTermijn)
{
    return aTermijn == 5 ? 1 : 12;
}

} // namespace

double BBSNSspaar2DataT::tariefEenLeven(int aLeeftijd, int aDuur, bool aRoker)
{
    return tarief("eenleven", aLeeftijd, aDuur, aRoker);
}

double BBSNSspaar2DataT::tariefTweeLevens(int aLeeftijd, int aDuur, bool aRoker)
{
    return tarief("tweelevens", aLeeftijd, aDuur, aRoker);
}

int BBSNSspaar2DataT::aantalRecords()
{
    int n = 0;
    for (int l = kEersteLeeftijd; l <= kLaatsteLeeftijd; ++l)
        for (int d = kEersteDuur; d <= kLaatsteDuur; ++d)
            if (tariefEenLeven(l, d, false) > 0)
                ++n;
    return n;
}

VerzekeringModuleInfoT SNSspaarPlusBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"SNSSPP", "SNS spaarhypotheek", kSNSNaam, kSNSId, 2});
}

void SNSspaarPlusBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
    i.infoTermijnen = {1, 5};
    i.infoPremieDepotMogelijk = false;
}

void SNSspaarPlusBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> SNSspaarPlusBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == QLatin1String("Gelijkblijvend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, aNaam);
    return nullptr;
}

int SNSspaarPlusBBT::berekenPremie()
{
    ClearUitvoer();
    InvoerT &in = invoerDirect();
    const double rente = in.invoerHypotheekRente;
    const int maanden = in.invoerMaandenLooptijd;
    const int jaren = maanden / 12;
    if (const QString fout = spaarhypotheek::controleerDoel(*this); !fout.isEmpty())
        return weiger(fout);

    const int leeftijdClient = WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumClient);
    const int leeftijdPartner = WholeYearsBetween(in.invoerAanvangstDatum, in.invoerGeboorteDatumPartner);
    if (in.invoerClientVerzekerd) {
        const int eind = leeftijdClient + jaren;
        if (in.invoerGeslachtClient == 1 && eind > kMaximumEindLeeftijdVrouw)
            return weiger(QStringLiteral(
                "De eindleeftijd van de cliënt is hoger dan 81. 81 is bij vrouwen de maximale eindleeftijd."));
        if (in.invoerGeslachtClient == 0 && eind > kMaximumEindLeeftijdMan)
            return weiger(QStringLiteral(
                "De eindleeftijd van de cliënt is hoger dan 75. 75 is bij mannen de maximale eindleeftijd."));
    }
    if (in.invoerPartnerVerzekerd) {
        const int eind = leeftijdPartner + jaren;
        if (in.invoerGeslachtPartner == 1 && eind > kMaximumEindLeeftijdVrouw)
            return weiger(QStringLiteral(
                "De eindleeftijd van de pertner is hoger dan 81. 81 is bij vrouwen de maximale eindleeftijd."));
        if (in.invoerGeslachtPartner == 0 && eind > kMaximumEindLeeftijdMan)
            return weiger(QStringLiteral(
                "De eindleeftijd van de partner is hoger dan 75. 75 is bij mannen de maximale eindleeftijd."));
    }

    if (in.invoerLeningBedrag > 0 && in.invoerLeningBedrag != in.invoerKapitaal)
        in.invoerKapitaal = in.invoerLeningBedrag;
    UitvoerT &uit = uitvoerDirect();
    if (in.invoerClientVerzekerd && in.invoerClientBedrag != in.invoerKapitaal) {
        in.invoerClientBedrag = in.invoerKapitaal;
        uit.uitvoerGarantieKapitaalClient = in.invoerKapitaal;
    }
    if (in.invoerPartnerVerzekerd && in.invoerPartnerBedrag != in.invoerKapitaal) {
        in.invoerPartnerBedrag = in.invoerKapitaal;
        uit.uitvoerGarantieKapitaalPartner = in.invoerKapitaal;
    }

    const int g = perJaar(in.invoerPremieTermijn);
    const int n = g == 1 ? jaren : maanden;
    const double effectief = (std::pow(1 + rente / 1200, 12) - 1) * 100;
    const double storting = GetAanvangsStortingTotaal();
    double spaar = CalculationUtilsT::getPremieVoorKapitaal(
        g * jaren, g * ((maanden - in.invoerMaandenLooptijdPremieBetalen) / 12), 0, g, effectief,
        in.invoerKapitaal - std::pow(1 + effectief / 100, jaren) * storting);
    if (spaar < 0) {
        // A warning: the deposit alone reaches the target, so no savings
        // part is needed (never a premium below the risk part).
        ClearUitvoer();
        foutmelding = spaarhypotheek::eersteStortingWaarschuwing() + foutmelding;
        spaar = 0;
    }

    // The tariff has no gender: a woman is looked up six years younger.
    const int tariefClient = leeftijdClient - (in.invoerGeslachtClient == 1 ? 6 : 0);
    const int tariefPartner = leeftijdPartner - (in.invoerGeslachtPartner == 1 ? 6 : 0);
    const bool clientRookt = isSnsRoker(in.invoerRookgedragClient);
    const bool partnerRookt = isSnsRoker(in.invoerRookgedragPartner);
    double v = 0;
    double w = 0;
    bool gevonden = true;
    if (!in.invoerClientVerzekerd && in.invoerPartnerVerzekerd) {
        v = BBSNSspaar2DataT::tariefEenLeven(tariefPartner, jaren, partnerRookt);
        w = 2.27;
        gevonden = v >= 0;
    } else if (in.invoerClientVerzekerd && !in.invoerPartnerVerzekerd) {
        v = BBSNSspaar2DataT::tariefEenLeven(tariefClient, jaren, clientRookt);
        w = 2.27;
        gevonden = v >= 0;
    } else {
        const bool s = clientRookt || partnerRookt;
        const double vc = BBSNSspaar2DataT::tariefTweeLevens(tariefClient, jaren, s);
        const double vp = BBSNSspaar2DataT::tariefTweeLevens(tariefPartner, jaren, s);
        v = vc + vp;
        w = 3.4;
        gevonden = vc >= 0 && vp >= 0;
    }
    if (!gevonden) {
        ClearUitvoer();
        foutmelding = QStringLiteral("Fout in het berekenen van de risicopremie voor de SNS spaarhypotheek. \r\n")
                      + foutmelding;
        return 1;
    }
    const double risicoDeel =
        g == 1 ? w + v * in.invoerLeningBedrag / 10000
               : w + v * 0.088
                         * (in.invoerLeningBedrag - in.invoerAanvangsStortingZonderInbreng
                            - in.invoerIngebrachteAfkoopwaarde)
                         / 10000;
    const double risico = Personeel ? risicoDeel * kPersoneelsFactor : risicoDeel;

    uit.uitvoerPremie = spaar + risico;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();

    // Each term earns the rate of its own length from the effective yearly
    // rate (a month: rate / 1200; a year: the effective yearly rate).
    const double periodeRente = std::pow(1 + effectief / 100, 1.0 / g) - 1;
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    const double betaaldStart = GetAanvangsStorting(false);
    double saldo = storting;
    for (int i = 1; i <= n; ++i) {
        saldo = spaar + saldo * (1 + periodeRente);
        if (i % g != 0)
            continue;
        BlackBoxJaarResultaatT rij;
        rij.Jaar = i / g;
        rij.EindkapitaalPremievrij = saldo;
        rij.KapitaalKeuze = saldo;
        rij.SomBetaaldePremies = betaaldStart + rij.Jaar * g * uit.uitvoerPremie;
        rijen.push_back(rij);
    }
    return 0;
}

VerzekeringModuleInfoT SNSspaarPVBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"SNSSPPV", "SNS spaarhypotheek (personeel)", kSNSNaam, kSNSId, 2});
}

int SNSspaarPVBBT::berekenPremie()
{
    Personeel = true;
    invoerDirect().invoerHypotheekRente = invoer().invoerRendement;
    return SNSspaarPlusBBT::berekenPremie();
}

VerzekeringModuleInfoT SNSdepotBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"SNSSPD", "SNS Spaarhypotheek met PremieDepot", kSNSNaam, kSNSId, 2});
}

void SNSdepotBBT::Create()
{
    SNSspaarPlusBBT::Create();
    InfoT &i = info();
    i.infoPremieDepotMogelijk = true;
    i.infoDepotTypen = quint16(1u << 9);
}

void SNSdepotBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

int SNSdepotBBT::berekenPremie()
{
    const int uitkomst = SNSspaarPlusBBT::berekenPremie();
    if (uitkomst != 0)
        return uitkomst;
    const InvoerT &in = invoer();
    UitvoerT &uit = uitvoerDirect();
    const int b = perJaar(in.invoerPremieTermijn);
    const int n = b == 1 ? in.invoerMaandenLooptijd / 12 : in.invoerMaandenLooptijd;
    const double d = (std::pow(1 + in.invoerPremieDepotRente / 1200, 12) - 1) / b;

    PremiedepotCalculationT depot;
    depot.SetAantalTermijnen(n);
    depot.BetalingAanEinde = false;
    depot.Premie = uit.uitvoerPremie;
    depot.RentePerTermijn = d;
    uit.uitvoerDepotBedrag = depot.BerekenDepot();

    // The deposit pays each premium at the start of its term and earns the
    // term's interest on what is left; the year's interest is what was
    // credited, so that each row's rest is the last rest less the
    // withdrawals plus the interest.
    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    double saldo = uit.uitvoerDepotBedrag;
    double renteInJaar = 0;
    for (int i = 1; i <= n; ++i) {
        const double naOnttrekking = saldo - uit.uitvoerPremie;
        saldo = naOnttrekking * (1 + d);
        renteInJaar += naOnttrekking * d;
        if (i % b != 0)
            continue;
        const std::size_t k = std::size_t(i / b);
        if (k >= 1 && k <= rijen.size()) {
            BlackBoxJaarResultaatT &rij = rijen[k - 1];
            rij.DepotOnttrekking = b * uit.uitvoerPremie;
            rij.DepotRente = renteInJaar;
            rij.RestantDepot = saldo;
        }
        renteInJaar = 0;
    }
    return 0;
}

void registreerSNSFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<SNSspaarPlusBBT>();
    aRegistry.registreer<SNSdepotBBT>();
    aRegistry.registreer<SNSspaarPVBBT>();
}
