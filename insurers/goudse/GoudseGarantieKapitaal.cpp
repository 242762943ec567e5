#include "insurers/goudse/GoudseGarantieKapitaal.h"

#include "core/base/Dates.h"
#include "insurers/ModuleRij.h"
#include "insurers/goudse/GoudseFlexxVermogensplan.h"
#include "insurers/goudse/GoudseTypen.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/calculationservice/SoapKlant.h"

namespace {

constexpr ModuleRijT kGarantieRij = {"GDSGK", "Garantiekapitaalverzekering verzekering",
                                     "De Goudse Garantiekapitaalverzekering", 4, 1};

struct GaranPersoonT
{
    TDateTime geboorte;
    int geslacht;
    int rookgedrag;
    bool vrijstelling;
};

void garanVerzekerde(goudse::codec::RecordT &v, const GaranPersoonT &p, const QDate &anEinde)
{
    v.zet("IsVerzorger", false);
    v.zet("geboortedatum", QDateFromDate(p.geboorte));
    v.zet("sexe", p.geslacht != 0 ? "V" : "M");
    v.zet("IsRoker", p.rookgedrag == 3 || p.rookgedrag == 4);
    v.zet("EindDatumVerzorging", anEinde);
    v.zet("IsMetPremieVrijstellingBijAO", p.vrijstelling);
}

} // namespace

VerzekeringModuleInfoT GoudseGarantieKapitaalBBT::klasseInfo()
{
    return ::moduleInfo(kGarantieRij);
}

VerzekeringModuleInfoT GoudseGarantieKapitaalBBT::moduleInfo() const
{
    return klasseInfo();
}

void GoudseGarantieKapitaalBBT::Create()
{
    VerzekeringBlackboxT::Create();
    zetGoudseKapitaalInfo(info());
    info().infoPaginaBerekent = true;
    info().ProvisieTeksten = {QString()};
}

void GoudseGarantieKapitaalBBT::InitUitgangsPositie()
{
    VerzekeringBlackboxT::InitUitgangsPositie();
    for (int p = 0; p <= 15; ++p)
        UitgangsPositie().zet(p, p == 7);
}

QString GoudseGarantieKapitaalBBT::GetVersie() const
{
    return goudseBibliotheekVersie();
}

std::unique_ptr<BlackBoxRisicoDekkingT> GoudseGarantieKapitaalBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (auto d = goudseRisicoDekking(aNaam))
        return d;
    return VerzekeringBlackboxT::GetRisicoDekking(aNaam);
}

bool GoudseGarantieKapitaalBBT::DekkingsMethodenGelijk(const QString &aNaam) const
{
    if (aNaam == QLatin1String(kGoudseDekkingen[1]) || aNaam == QLatin1String(kGoudseDekkingen[3]))
        return true;
    return VerzekeringBlackboxT::DekkingsMethodenGelijk(aNaam);
}

int GoudseGarantieKapitaalBBT::berekenKapitaal()
{
    return berekenViaSoap();
}

int GoudseGarantieKapitaalBBT::berekenPremie()
{
    return berekenViaSoap();
}

int GoudseGarantieKapitaalBBT::berekenPremieenpremieEenmalig()
{
    return berekenViaSoap();
}

int GoudseGarantieKapitaalBBT::berekenPremieDepot()
{
    return berekenViaSoap();
}

goudse::codec::RecordT GoudseGarantieKapitaalBBT::vulInvoer() const
{
    const InvoerT &in = invoer();
    const bool beide = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const bool alleenPartner = !in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const GaranPersoonT client{in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerRookgedragClient,
                               in.invoerPremievrijstellingAOClient};
    const GaranPersoonT partner{in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
                                in.invoerPremievrijstellingAOPartner};
    const GaranPersoonT &eerste = alleenPartner ? partner : client;
    const QDate einde = QDateFromDate(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum));

    goudse::codec::RecordT r(goudse::traditional::kInvoerData);
    r.zet("ProductNaam", "TRGB");
    r.zet("Geslacht", eerste.geslacht != 0 ? "V" : "M");
    r.zet("Geboortedatum", QDateFromDate(eerste.geboorte));
    r.zet("IngangsDatum", QDateFromDate(in.invoerAanvangstDatum));
    r.zet("EindDatum", einde);
    r.zet("EindDatumPremie", QDateFromDate(AddMonths(in.invoerMaandenLooptijdPremieBetalen, in.invoerAanvangstDatum)));
    r.zet("Inruil", 0.0);
    r.zet("VerzekerdKapitaal", alleenPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag);
    r.zet("VerzekerdKapitaal2", beide ? in.invoerPartnerBedrag : 0.0);
    r.zet("IsMetSplitsing", beide);
    r.zet("TermijnCode", goudseTermijnCode(in.invoerPremieTermijn));
    r.zet("IsMetKinderDekking", false);
    r.zet("KinderDekking", 0.0);
    r.zet("DalingsPercentage", 0.0);
    r.zet("Premie", 0.0);
    garanVerzekerde(r.voegToe("AlleVerzekerden"), eerste, einde);
    if (beide)
        garanVerzekerde(r.voegToe("AlleVerzekerden"), partner, einde);
    r.zet("LevenInd", "L");
    r.zet("LevenInd2", "J");
    return r;
}

int GoudseGarantieKapitaalBBT::berekenViaSoap()
{
    ClearUitvoer();
    const QString familie = QStringLiteral("Goudse");
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familie);
    if (!slot)
        return weiger(BezigTekst(familie));
    try {
        const goudse::codec::RecordT a = goudse::roepAan(goudse::kTraditionalLifeDienst, vulInvoer());
        uitvoerDirect().uitvoerPremie = a.getal("Premie");
        foutmelding = a.tekst("ErrMsg");
    } catch (const soap::SoapFoutT &e) {
        return weiger(QStringLiteral("De berekening van De Goudse kon niet worden gemaakt.\r") + e.tekst());
    }
    return foutmelding.isEmpty() ? -1 : 1;
}
