#include "insurers/argenta/Argenta.h"

#include "core/base/Dates.h"
#include "insurers/TariefTabel.h"

#include <cmath>

namespace {

const TariefBestandT &argentaTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("argenta.tarief"));
    return theBestand;
}

constexpr ArgentaRijT kArgentaRijen[] = {
    {{"ARGSP", "Kustlicht spaarverzekering", "Algemeen", 86, 2}},
    {{"HTARGSP", "Kustlicht - Spaar Ok Spaarverzekering", "Algemeen", 356, 2}},
    {{"WLZSP", "Kustlicht Spaarverzekering", "Algemeen", 292, 2}},
    {{"DAKSDSP", "Kustlicht Spaarverzekering", "Algemeen", 338, 2}},
};

// The fixed cost a month.
constexpr double kKosten = 5;

} // namespace

TArgenta::TArgenta(const VerzekeringBlackboxT &aModule)
{
    const VerzekeringBlackboxT::InvoerT &in = aModule.invoer();
    fGeboorteClient = in.invoerGeboorteDatumClient;
    fGeboortePartner = in.invoerGeboorteDatumPartner;
    fStart = in.invoerAanvangstDatum;
    fLeeftijdClient = WholeYearsBetween(fStart, fGeboorteClient);
    fLeeftijdPartner = WholeYearsBetween(fStart, fGeboortePartner);
    fJarenClient = (fStart - fGeboorteClient) / 365.0;
    fJarenPartner = (fStart - fGeboortePartner) / 365.0;
    fDoel = in.invoerKapitaal;
    fRendement = in.invoerRendement;
    fStorting = aModule.GetAanvangsStortingTotaal();
    fPartnerVerzekerd = in.invoerPartnerVerzekerd;
    fClientMan = in.invoerGeslachtClient == 0;
    fPartnerMan = in.invoerGeslachtPartner == 0;
    fLooptijd = in.invoerMaandenLooptijd / 12;
    fJaarWaarden.assign(std::size_t(std::max(fLooptijd, 0)), 0.0);
    fDekking = in.invoerClientBedrag;
    fTabel = &argentaTarieven().tabel(fPartnerVerzekerd ? QStringLiteral("b") : QStringLiteral("a"));
}

double TArgenta::jaarRendement() const
{
    return std::pow(1 + fRendement / 1200, 12) - 1;
}

double TArgenta::overlevenden(double aLeeftijd) const
{
    const TariefTabelT &tabel = *fTabel;
    const int k = int(std::trunc(aLeeftijd));
    const double lk = tabel.waarde(k, 0, 0);
    const double lk1 = tabel.waarde(k + 1, 0, 0);
    return lk + (lk1 - lk) * (aLeeftijd - k);
}

double TArgenta::risicoLast(double aLeeftijd, int aMaand, double aRisico) const
{
    const double l0 = overlevenden(aLeeftijd + (aMaand - 1) / 12.0);
    const double l1 = overlevenden(aLeeftijd + aMaand / 12.0);
    return l0 == 0 ? aRisico : aRisico * (l0 - l1) / l0;
}

double TArgenta::EindWaarde(double aPremie, bool aRegistreer)
{
    const double a = jaarRendement();
    const double maandGroei = std::pow(1 + a, 1.0 / 12);
    // The days from the start date to the end of its month, both included.
    const int dagenEersteMaand = DaysInMonth(YearOfDate(fStart), MonthOfDate(fStart)) - DayOfDate(fStart) + 1;
    double V = 0;
    for (int j = 1; j <= 12 * fLooptijd; ++j) {
        const bool eersteMetStorting = j == 1 && fStorting > 0;
        const double S = eersteMetStorting ? fDekking - fStorting + kKosten : fDekking - aPremie + kKosten - V;
        double R = 0;
        if (S > 0) {
            R = risicoLast(fJarenClient, j, S);
            if (fPartnerVerzekerd)
                R += risicoLast(fJarenPartner, j, S);
        }
        if (eersteMetStorting)
            V = (fStorting - R - kKosten) * std::pow(1 + a, dagenEersteMaand / 365.24);
        else
            V = (V + aPremie - R - kKosten) * maandGroei;
        if (aRegistreer && j % 12 == 0)
            fJaarWaarden[std::size_t(j / 12 - 1)] = V;
    }
    return V;
}

double TArgenta::BepaalPremie(bool &aGevonden)
{
    aGevonden = true;
    double x = 1;
    double V = EindWaarde(1);
    if (V > fDoel) {
        fEindWaarde = EindWaarde(1, true);
        return 1;
    }
    double lo = 1, vLo = V;
    // The upper premium: 1.2 times each step; without a premium-paying month
    // no premium reaches the target, so the steps are capped.
    double vHi = V;
    int ronden = 0;
    do {
        if (++ronden > kMaxGroeiRonden) {
            aGevonden = false;
            return 0;
        }
        x *= 1.2;
        vHi = EindWaarde(x);
    } while (!(vHi > fDoel));
    double hi = x;
    for (int i = 0; i < 101; ++i) {
        if (std::abs(lo - hi) <= 0.0045)
            break;
        const double helling = (vLo - vHi) / (lo - hi);
        const double midden = lo + (hi - lo) / 2;
        const double schatting = vLo + helling * (midden - lo);
        if (schatting < fDoel) {
            lo = midden;
            vLo = EindWaarde(midden);
        } else {
            hi = midden;
            vHi = EindWaarde(midden);
        }
        if (std::abs(schatting - fDoel) < 0.5)
            break;
    }
    const double premie = lo + (hi - lo) / 2;
    fEindWaarde = EindWaarde(premie, true);
    return premie;
}

QString TArgenta::Controleer() const
{
    QString tekst;
    if (fLooptijd > 30)
        tekst = QStringLiteral("Looptijd moet korter of gelijk zijn aan 30 jaar.");
    if (!(fRendement > 0))
        tekst = QStringLiteral("Met dit rendement is het onmogelijk om een berekening te maken.");
    if (!(fDoel > 0))
        tekst = QStringLiteral("Het doelkapitaal van de verzekering moet groter zijn dan nul.");
    if (fDoel > 999999)
        tekst = QStringLiteral("Het doelkapitaal van de verzekering moet kleiner zijn dan € 1.000.000,- ");
    if (fStorting < 0)
        tekst = QStringLiteral("De aanvangsstorting mag niet kleiner zijn dan nul.");
    if (fLeeftijdClient < 16)
        tekst = QStringLiteral("De cliënt moet 16 of ouder zijn.");
    if (fPartnerVerzekerd && fLeeftijdPartner < 16)
        tekst = QStringLiteral("De partner moet 16 of ouder zijn.");
    if (fLeeftijdClient + fLooptijd > 98)
        tekst = QStringLiteral("Eindleeftijd van cliënt maximaal 98 jaar.");
    if (fPartnerVerzekerd && fLeeftijdPartner + fLooptijd > 98)
        tekst = QStringLiteral("Eindleeftijd van partner maximaal 98 jaar.");
    return tekst;
}

void ArgentaspaarBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
    i.infoTermijnen = {1};
    i.infoBeroepsKlassen.clear();
}

void ArgentaspaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> ArgentaspaarBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == QLatin1String("Gelijkblijvend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, aNaam);
    return nullptr;
}

int ArgentaspaarBBT::berekenPremie()
{
    ClearUitvoer();
    const InvoerT &in = invoer();
    TArgenta argenta(*this);
    QString tekst = argenta.Controleer();
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    if (in.invoerClientBedrag > in.invoerKapitaal)
        tekst = QStringLiteral("Het risicodekkingsbedrag cliënt mag niet groter zijn dan het doelkapitaal.");
    if (in.invoerClientVerzekerd && WholeYearsBetween(einde, in.invoerGeboorteDatumClient) > 75)
        tekst = QStringLiteral("De eindleeftijd van de cliënt mag maximaal 75 jaar zijn.");
    if (in.invoerPartnerVerzekerd && WholeYearsBetween(einde, in.invoerGeboorteDatumPartner) > 75)
        tekst = QStringLiteral("De eindleeftijd van de partner mag maximaal 75 jaar zijn.");
    if (!tekst.isEmpty()) {
        ClearUitvoer();
        return weiger(tekst);
    }

    bool gevonden = false;
    const double premie = argenta.BepaalPremie(gevonden);
    if (!gevonden) {
        ClearUitvoer();
        return weiger(QStringLiteral("Er is geen premie gevonden waarmee het doelkapitaal wordt bereikt. Controleer de "
                                     "looptijd, het rendement en het doelkapitaal."));
    }
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerPremie = premie;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    uit.uitvoerGarantieKapitaalClient = in.invoerKapitaal;
    if (in.invoerPartnerVerzekerd)
        uit.uitvoerGarantieKapitaalPartner = in.invoerKapitaal;
    uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();

    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    const double storting = GetAanvangsStorting(false);
    const std::vector<double> &waarden = argenta.jaarWaarden();
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        BlackBoxJaarResultaatT rij;
        rij.Jaar = int(i);
        rij.EindkapitaalPremievrij = waarden[i];
        rij.KapitaalKeuze = waarden[i];
        rij.SomBetaaldePremies = storting + double(i + 1) * 12 * premie;
        rijen.push_back(rij);
    }
    return 0;
}

void registreerArgentaFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<ArgentaspaarBBT>(aRegistry, kArgentaRijen);
}
