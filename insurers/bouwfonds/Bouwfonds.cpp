#include "insurers/bouwfonds/Bouwfonds.h"

#include "insurers/ModuleRij.h"
#include "insurers/Rookgedrag.h"
#include "insurers/TariefTabel.h"
#include "insurers/generic/SpaarHypotheek.h"
#include "products/productdb/BlackboxSettings.h"

namespace {

constexpr const char *kNaam = "Bouwfonds Hypotheken bv";
constexpr int kId = 17;

const TariefBestandT &bouwfondsTarieven()
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("bouwfonds-risico.tarief"));
    return theBestand;
}

} // namespace

double BouwfondsrisicodataT::tarief(bool aAnnuitair, bool aMan, bool aRoker, double aBedrag, int aDuur,
                                    int aLeeftijd)
{
    const QString naam = QStringLiteral("%1-%2-%3")
                             .arg(aAnnuitair ? QStringLiteral("annuitair") : QStringLiteral("gelijkblijvend"),
                                  aMan ? QStringLiteral("man") : QStringLiteral("vrouw"),
                                  aRoker ? QStringLiteral("roker") : QStringLiteral("nietroker"));
    const TariefTabelT &r = bouwfondsTarieven().tabel(naam + QStringLiteral("-tarief"));
    const TariefTabelT &k = bouwfondsTarieven().tabel(naam + QStringLiteral("-opslag"));
    if (!r.bevat(aLeeftijd, aDuur) || !k.bevat(aLeeftijd, aDuur))
        return -1;
    return r.enkel(aLeeftijd, aDuur) * aBedrag / 10000.0 + k.enkel(aLeeftijd, aDuur);
}

// ---- BouwfondsBBT ---------------------------------------------------------------------------

VerzekeringModuleInfoT BouwfondsBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"", "Bouwfonds basis class", kNaam, kId, 0});
}

void BouwfondsBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    i.infoPremieDepotMogelijk = false;
    i.infoRookGedrag = {4, 5};
}

void BouwfondsBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> BouwfondsBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam == QLatin1String("Gelijkblijvend"))
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, aNaam);
    if (aNaam == annuitairNaam())
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 2, 2, aNaam);
    return nullptr;
}

double BouwfondsBBT::berekenBouwfondsPremie(bool aAnnuitair, double aPartnerBedrag, double aClientBedrag, bool &aOk)
{
    aOk = true;
    const InvoerT &in = invoer();
    const int duur = in.invoerMaandenLooptijd / 12;
    double client = 0;
    double partner = 0;
    if (in.invoerClientVerzekerd)
        client = BouwfondsrisicodataT::tarief(aAnnuitair, in.invoerGeslachtClient == 0,
                                              rookgedrag::rookt(in.invoerRookgedragClient), aClientBedrag, duur,
                                              in.invoerLeeftijdClient);
    if (in.invoerPartnerVerzekerd)
        partner = BouwfondsrisicodataT::tarief(aAnnuitair, in.invoerGeslachtPartner == 0,
                                               rookgedrag::rookt(in.invoerRookgedragPartner), aPartnerBedrag, duur,
                                               in.invoerLeeftijdPartner);
    if (client == -1 || partner == -1 || in.invoerPremieSoort == 1) {
        foutmelding = QStringLiteral("Berekening van de risicopremie is niet succesvol.");
        aOk = false;
        return 0;
    }
    const double jaar = client + partner;
    switch (in.invoerPremieTermijn) {
    case 1:
        return jaar / 12;
    case 3:
        return jaar / 4;
    case 4:
        return jaar / 2;
    default:
        return jaar;
    }
}

// ---- BouwfondsRisicoBBT ---------------------------------------------------------------------

VerzekeringModuleInfoT BouwfondsRisicoBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"BFR", "Bouwfonds risico", kNaam, kId, 4});
}

void BouwfondsRisicoBBT::Create()
{
    BouwfondsBBT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend"), annuitairNaam()};
    i.RendementInfoTekst = QStringLiteral("Risicoverzekeringen hebben geen rendement");
    BlackboxLog(QStringLiteral("Bouwfonds risico created"));
}

bool BouwfondsRisicoBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

int BouwfondsRisicoBBT::berekenPremie()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    if ((client && in.invoerLeeftijdClient < 20) || (partner && in.invoerLeeftijdPartner < 20))
        foutmelding = QStringLiteral("De minimale leeftijd is 20 jaar.");
    if ((client && in.invoerLeeftijdClient > 50) || (partner && in.invoerLeeftijdPartner > 50))
        foutmelding = QStringLiteral("De maximale leeftijd is 50 jaar.");
    if (in.invoerMaandenLooptijd < 120)
        foutmelding = QStringLiteral("De minimale looptjd is 10 jaar.");
    if (in.invoerMaandenLooptijd > 360)
        foutmelding = QStringLiteral("De maximale looptjd is 30 jaar.");
    const bool annuitair = (client && in.invoerClientDekkingMethode == annuitairNaam())
                           || (partner && in.invoerPartnerDekkingMethode == annuitairNaam());
    if (annuitair && in.invoerMaandenLooptijd != in.invoerMaandenLooptijdPremieBetalen + 60)
        foutmelding = QStringLiteral("Bij annuitair-dalende risicodekking moet de duur van premiebetaling 5 jaar "
                                     "korter zijn dan de duur van de verzekering.");
    if (!annuitair && in.invoerMaandenLooptijd != in.invoerMaandenLooptijdPremieBetalen)
        foutmelding = QStringLiteral("Bij de gelijkblijvende risicodekking moet de duur van premiebetaling gelijk "
                                     "zijn aan de duur van de verzekering.");

    bool ok = false;
    double premie = 0;
    if (foutmelding.isEmpty())
        premie = berekenBouwfondsPremie(annuitair, in.invoerPartnerBedrag, in.invoerClientBedrag, ok);
    uitvoerDirect().uitvoerPremie = ok ? premie : 0;
    return ok ? 0 : 1;
}

// ---- BouwfondsSpaarBBT ----------------------------------------------------------------------

VerzekeringModuleInfoT BouwfondsSpaarBBT::klasseInfo()
{
    return ::moduleInfo(ModuleRijT{"BFSP", "Bouwfonds spaarverzekering", kNaam, kId, 2});
}

void BouwfondsSpaarBBT::Create()
{
    BouwfondsBBT::Create();
    info().infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
}

void BouwfondsSpaarBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

double BouwfondsSpaarBBT::risicoDeel(bool &aOk)
{
    return berekenBouwfondsPremie(false, invoer().invoerPartnerBedrag, invoer().invoerClientBedrag, aOk);
}

int BouwfondsSpaarBBT::risicoMislukt()
{
    ClearUitvoer();
    foutmelding = QStringLiteral("Fout in het berekenen van de risicopremie voor de Bouwfonds spaarhypotheek. \r\n")
                  + foutmelding;
    return 1;
}

int BouwfondsSpaarBBT::berekenKapitaal()
{
    foutmelding.clear();
    bool ok = false;
    const double risico = risicoDeel(ok);
    if (!ok)
        return risicoMislukt();
    uitvoerDirect().uitvoerKapitaal = spaarhypotheek::kapitaalUitPremie(*this, risico);
    uitvoerDirect().uitvoerPremie = invoer().invoerPremie;
    return 0;
}

int BouwfondsSpaarBBT::berekenPremie()
{
    ClearUitvoer();
    foutmelding.clear();
    InvoerT &in = invoerDirect();
    if (in.invoerLeningBedrag > 0 && in.invoerLeningBedrag != in.invoerKapitaal)
        in.invoerKapitaal = in.invoerLeningBedrag;
    const SpaarDeelT spaar =
        spaarhypotheek::spaarDeel(*this, in.invoerKapitaal, spaarhypotheek::GroeiT::Perioden);
    bool ok = false;
    const double risico = risicoDeel(ok);
    if (!ok)
        return risicoMislukt();

    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerPremie = spaar.premie + risico;
    uit.uitvoerKapitaal = in.invoerKapitaal;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    spaarhypotheek::schrijfJaren(*this, spaar);
    return 0;
}
