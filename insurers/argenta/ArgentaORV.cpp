#include "insurers/argenta/ArgentaORV.h"

#include "core/base/Dates.h"
#include "core/base/Windows1252.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "insurers/ModuleRij.h"
#include "insurers/Rookgedrag.h"
#include "insurers/SubmapBibliotheek.h"
#include "insurers/argenta/ArgentaORVAbi.h"
#include "products/bridge/ComponentTekst.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDate>

namespace {

constexpr ModuleRijT kArgentaBaseRij = {"", "Argenta Life base class", "Argenta Life", 382, 0};
constexpr ModuleRijT kArgentaOrvRij = {"ARLORV", "Argenta Life OverlijdensRisicoVerzekering", "Argenta Life", 382, 4};

constexpr DekkingRijT kArgentaOrvDekkingen[] = {
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

QString argentaDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("dd-MM-yyyy"));
}

char argentaTermijn(int aPremieTermijn)
{
    switch (aPremieTermijn) {
    case 3:
        return 'K';
    case 4:
        return 'H';
    case 5:
        return 'J';
    default:
        return 'M';
    }
}

} // namespace

VerzekeringModuleInfoT ArgentaBaseBBT::klasseInfo()
{
    return ::moduleInfo(kArgentaBaseRij);
}

VerzekeringModuleInfoT ArgentaBaseBBT::moduleInfo() const
{
    return klasseInfo();
}

VerzekeringModuleInfoT ArgentaORVBBT::klasseInfo()
{
    return ::moduleInfo(kArgentaOrvRij);
}

VerzekeringModuleInfoT ArgentaORVBBT::moduleInfo() const
{
    return klasseInfo();
}

void ArgentaORVBBT::Create()
{
    ArgentaBaseBBT::Create();
    info().infoRisicoDekkingen = dekkingNamen(kArgentaOrvDekkingen);
    info().infoTermijnen = {1, 3, 4, 5};
    info().infoBeroepsKlassen.clear();
    info().infoPremieDepotMogelijk = false;
    info().infoPartnerAlleenMogelijk = true;
}

void ArgentaORVBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> ArgentaORVBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kArgentaOrvDekkingen, aNaam);
}

bool ArgentaORVBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

bool ArgentaORVBBT::BedragenGelijkHouden(const QString &) const
{
    return true;
}

ArgentaORVBBT::ArgumentenT ArgentaORVBBT::argumenten() const
{
    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    ArgumentenT a;
    a.geboortedatum1 = argentaDatum(client ? in.invoerGeboorteDatumClient : in.invoerGeboorteDatumPartner);
    a.rookt1 = rookgedrag::rookt(client ? in.invoerRookgedragClient : in.invoerRookgedragPartner) ? 1 : 0;
    if (client && partner) {
        a.tweedeVerzekerde = 1;
        a.geboortedatum2 = argentaDatum(in.invoerGeboorteDatumPartner);
        a.rookt2 = rookgedrag::rookt(in.invoerRookgedragPartner) ? 1 : 0;
    }
    a.ingangsdatum = argentaDatum(in.invoerAanvangstDatum);
    a.einddatum = argentaDatum(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum));
    a.termijn = argentaTermijn(in.invoerPremieTermijn);
    a.bedrag = client ? in.invoerClientBedrag : in.invoerPartnerBedrag;
    a.annuiteitPercentage = partner ? in.invoerPartnerPercentage : in.invoerClientPercentage;
    return a;
}

int ArgentaORVBBT::berekenPremie()
{
    foutmelding.clear();
    uitvoerDirect().uitvoerPremie = 0;
    const InvoerT &in = invoer();
    if ((in.invoerClientVerzekerd && in.invoerClientBedrag < 25000)
        || (in.invoerPartnerVerzekerd && in.invoerPartnerBedrag < 25000))
        return weiger(QStringLiteral("Het minimaal verzekerde kapitaal mag niet kleiner zijn dan € 25.000,-"));
    if (!laadUitSubmap(fBibliotheek, {TUtility::GetApplicationFolder(), PlatformPathsT::programFolder()},
                       QStringLiteral("Argenta"), QLatin1String(kBestand), {ARGENTA_BRK_ORV},
                       QStringLiteral("Argenta Life"), foutmelding))
        return 1;
    set(&InvoerT::invoerAanvangstDatum, NextMonthStart(in.invoerAanvangstDatum));
    const ArgumentenT a = argumenten();
    const QByteArray geboorte1 = NaarAnsi(a.geboortedatum1);
    const QByteArray geboorte2 = NaarAnsi(a.geboortedatum2);
    const QByteArray start = NaarAnsi(a.ingangsdatum);
    const QByteArray eind = NaarAnsi(a.einddatum);
    int32_t premieduur = 0;
    double premie = 0;
    char melding[ARGENTA_MELDING_CAPACITEIT] = {};
    int32_t lengte = 0;
    const int32_t r = fBibliotheek.functie<ArgentaBrkOrvT>(ARGENTA_BRK_ORV)(
        geboorte1.constData(), a.rookt1, a.tweedeVerzekerde, a.tweedeVerzekerde ? geboorte2.constData() : nullptr,
        a.rookt2, start.constData(), eind.constData(), &premieduur, int32_t(a.termijn), a.bedrag, a.vast,
        a.annuiteitPercentage, &premie, melding, ARGENTA_MELDING_CAPACITEIT, &lengte);
    if (r != 0) {
        // A message that did not fit is not written; say so rather than
        // fail without a text.
        const bool past = lengte >= 0 && lengte < ARGENTA_MELDING_CAPACITEIT;
        const QString tekst = past ? Windows1252T::decode(QByteArray(melding, lengte)) : QString();
        return weiger(tekst.isEmpty() ? QStringLiteral("De rekenmodule van Argenta Life weigert de berekening (code %1).").arg(r)
                                      : tekst);
    }
    set(&InvoerT::invoerMaandenLooptijdPremieBetalen, int(premieduur));
    uitvoerDirect().uitvoerPremie = premie;
    return 0;
}

void registreerArgentaORVFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<ArgentaORVBBT>();
}
