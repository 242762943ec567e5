#include "insurers/dbv/DBVRisico.h"

#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "insurers/ModuleRij.h"
#include "insurers/Rookgedrag.h"
#include "insurers/SubmapBibliotheek.h"
#include "insurers/dbv/DBVRisicoAbi.h"
#include "products/controller/BlackboxRegistry.h"

#include <cmath>
#include <vector>

namespace {

constexpr ModuleRijT kDbvRisicoRij = {"DBVRV", "DBV Overlijdensrisicoverzekering", "DBV", 246, 4};

constexpr DekkingRijT kDbvDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 3},
    {"Annuitair dalend", true, false, true, 4, 2, 2},
};

struct DbvStatusT
{
    int code;
    const char *tekst;
};

constexpr DbvStatusT kDbvStatussen[] = {
    {-10, "Geslacht 1e verz. alleen 0 (man) of 1 (vrouw)"},
    {-11, "Geslacht 2e verz. alleen 0 (man) of 1 (vrouw) of -1 (geen 2e verz.)"},
    {-12, "1e verz. rookt is 0 (nee) of 1 (ja)"},
    {-13, "2e verz. rookt is 0 (nee) of 1 (ja)"},
    {-14, "Risicokapitaal minimaal 25.000"},
    {-16, "Risicokapitaal maximaal 1.000.000"},
    {-17, "Type verzekering alleen 0 (gelijkblijvend) of 1 (dalend)"},
    {-18, "Daling tussen 3% en 11%"},
    {-19, "Aanvangsleeftijd 1e verzekerde tussen 18 en 60 jaar"},
    {-21, "Aanvangsleeftijd 2e verzekerde tussen 18 en 60 jaar"},
    {-22, "Leeftijdverschil groter dan 25 jaar"},
    {-23, "duur minimaal 5 jaar"},
    {-24, "duur minimaal 10 jaar"},
    {-26, "Eindleeftijd 1e verzekerde maximaal 80 jaar"},
    {-28, "Eindleeftijd 2e verzekerde maximaal 80 jaar"},
    {-29, "duur maximaal 40 jaar"},
    {-30, "provisie is 0 (geen), 1 (2*85) of 2 (doorlopend)"},
    {-31, "Doorlopende provisie is maximaal 17,5%"},
    {-32, "Termijn is 0 (jaar), 1 (halfjaar), 2 (kwartaal) of 3 (maand)"},
    {-33, "Premie te laag min 0."},
    {-34, "Premie te laag min 50."},
    {-35, "Premie te laag min 25."},
    {-36, "Premie te laag min 10."},
};

int dbvDekkingType(const QString &aMethode)
{
    for (const DekkingRijT &d : kDbvDekkingen)
        if (aMethode == QLatin1String(d.naam))
            return d.type;
    return 0;
}

int dbvTermijn(int aPremieTermijn)
{
    switch (aPremieTermijn) {
    case 3:
        return 2;
    case 4:
        return 1;
    case 5:
        return 0;
    default:
        return 3;
    }
}

} // namespace

VerzekeringModuleInfoT DBVRisicoBBT::klasseInfo()
{
    return ::moduleInfo(kDbvRisicoRij);
}

VerzekeringModuleInfoT DBVRisicoBBT::moduleInfo() const
{
    return klasseInfo();
}

void DBVRisicoBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoRisicoDekkingen = dekkingNamen(kDbvDekkingen);
    info().infoRookGedrag = {4, 5};
    info().infoTermijnen = {1, 3, 4, 5};
    info().infoBeroepsKlassen.clear();
    info().infoPremieDepotMogelijk = false;
    info().infoPartnerAlleenMogelijk = true;
}

void DBVRisicoBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> DBVRisicoBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kDbvDekkingen, aNaam);
}

bool DBVRisicoBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

bool DBVRisicoBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

bool DBVRisicoBBT::BedragenGelijkHouden(const QString &) const
{
    return true;
}

int DBVRisicoBBT::DBVPremieDuur(int aJaren, bool aDalend)
{
    if (!aDalend)
        return aJaren;
    return aJaren < 13 ? aJaren - 4 : aJaren - 5;
}

QString DBVRisicoBBT::statusTekst(int aStatus, const QString &aBibliotheekTekst)
{
    for (const DbvStatusT &s : kDbvStatussen)
        if (s.code == aStatus)
            return QString::fromUtf8(s.tekst);
    return QStringLiteral("Fout") + QString::number(aStatus) + QStringLiteral(" - ") + aBibliotheekTekst;
}

DBVRisicoBBT::ArgumentenT DBVRisicoBBT::argumenten() const
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    ArgumentenT a;
    // A partner insured alone is the first insured, with the partner's
    // cover; the library then has no second insured.
    const bool alleenPartner = !in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    if (alleenPartner) {
        a.leeftijd1 = WholeYearsBetween(start, in.invoerGeboorteDatumPartner);
        a.geslacht1 = in.invoerGeslachtPartner != 0 ? 1 : 0;
        a.rookt1 = rookgedrag::rookt(in.invoerRookgedragPartner) ? 1 : 0;
    } else {
        a.leeftijd1 = WholeYearsBetween(start, in.invoerGeboorteDatumClient);
        a.geslacht1 = in.invoerGeslachtClient != 0 ? 1 : 0;
        a.rookt1 = rookgedrag::rookt(in.invoerRookgedragClient) ? 1 : 0;
        if (in.invoerPartnerVerzekerd) {
            a.leeftijd2 = WholeYearsBetween(start, in.invoerGeboorteDatumPartner);
            a.geslacht2 = in.invoerGeslachtPartner != 0 ? 1 : 0;
        }
        a.rookt2 = rookgedrag::rookt(in.invoerRookgedragPartner) ? 1 : 0;
    }
    a.duurJaren = (in.invoerMaandenLooptijd + 11) / 12;
    const bool netto = in.invoerPremieSoort == 1;
    a.provisieSoort = netto ? 0 : 1;
    a.provisiePercentage = netto ? 0.0 : 17.5;
    a.bedrag = alleenPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    a.dekkingType = dbvDekkingType(alleenPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode);
    a.daling = alleenPartner ? in.invoerPartnerPercentage : in.invoerClientPercentage;
    a.termijn = dbvTermijn(in.invoerPremieTermijn);
    return a;
}

bool DBVRisicoBBT::laad()
{
    return laadUitSubmap(fBibliotheek, {GetModuleMap(), PlatformPathsT::programFolder()}, QStringLiteral("DBV"),
                         QLatin1String(kBestand), {DBV_BRK_RISICO}, QStringLiteral("DBV"), foutmelding);
}

int DBVRisicoBBT::berekenPremie()
{
    uitvoerDirect().uitvoerPremie = 0;
    if (!laad())
        return 1;
    const ArgumentenT a = argumenten();
    double nietGelezen[4] = {0, 0, 0, 0};
    double premie = 0;
    std::vector<TarvoUtf16> melding(DBV_MELDING_CAPACITEIT, 0);
    int32_t lengte = 0;
    const int32_t status = fBibliotheek.functie<DbvBrkRisicoT>(DBV_BRK_RISICO)(
        a.leeftijd1, a.geslacht1, a.rookt1, a.leeftijd2, a.geslacht2, a.rookt2, a.duurJaren, &nietGelezen[0],
        a.provisieSoort, a.provisiePercentage, a.bedrag, a.dekkingType, a.daling, a.termijn, &premie, &nietGelezen[1],
        &nietGelezen[2], &nietGelezen[3], melding.data(), DBV_MELDING_CAPACITEIT, &lengte);
    if (status != 0) {
        // A message that did not fit is not written: the code alone remains.
        const QString tekst = lengte >= 0 && lengte < DBV_MELDING_CAPACITEIT
            ? QString::fromUtf16(reinterpret_cast<const char16_t *>(melding.data()), lengte)
            : QString();
        return weiger(statusTekst(status, tekst));
    }
    const InvoerT &in = invoer();
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = premie;
    u.uitvoerKapitaal = in.invoerKapitaal;
    u.uitvoerPremieWissel = in.invoerPremieWissel;
    u.uitvoerHoogLaagVerhouding = in.invoerHoogLaagVerhouding;
    u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    return 0;
}

void registreerDBVFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<DBVRisicoBBT>();
}
