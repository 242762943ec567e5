#include "pages/provisions/BestaandeRisicoPolisPage.h"

#include "model/ModelDossier.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/provisions/PolisKeuzes.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"

namespace {
// The product kind of term life.
constexpr int kRisicoVerzekering = 4;

const QString kVrijeRisicoVerzekering = QStringLiteral("VIRV");

// The cover types of a cover description and the cover method stored for
// each.
struct DekkingtypeRijT
{
    int type;
    int methode;
};
constexpr DekkingtypeRijT kDekkingtypes[] = {
    {0, 1},  // "Gelijkblijvend"
    {1, 3},  // "Lineair dalend"
    {2, 5},  // "Annuitair dalend"
    {3, 10}, // "% waarde verzekering"
    {4, 8},  // "Premierestitutie"
    {6, 0},  // "Geen"
};

} // namespace

const QString BestaandeRisicoPolisPageControllerT::kTitel =
    QStringLiteral("Voer hier de bestaande risicoverzekering in");
const QString BestaandeRisicoPolisPageControllerT::kVerschillendeDekkingen = QStringLiteral(
    "Dit programma is niet geschikt voor het invoeren van verschillende dekkingsmethodes van cliënt en "
    "partner.");

BestaandeRisicoPolisPageControllerT::BestaandeRisicoPolisPageControllerT(int anIndex)
    : BestaandePolisBasePageT(BestaandePolisSoortT::Risico, anIndex)
{
}

BestaandeRisicoPolisPageControllerT::~BestaandeRisicoPolisPageControllerT() = default;

int BestaandeRisicoPolisPageControllerT::DekkingtypeVoor(int aType)
{
    for (const DekkingtypeRijT &rij : kDekkingtypes)
        if (rij.type == aType)
            return rij.methode;
    return -1;
}

std::unique_ptr<WizardPageViewT> BestaandeRisicoPolisPageControllerT::CreateView()
{
    auto plane = std::make_unique<BestaandeRisicoPolisViewPlaneT>();
    VulMaatschappijen(*plane->maatschappij);
    fDekkingen.Vul(kVrijeRisicoVerzekering, {plane->dekkingClient, plane->dekkingPartner});
    plane->termijn->setAllowedValues(PremieTermijnen());
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void BestaandeRisicoPolisPageControllerT::SetProcesData(const BestaandePolisDataT &aData)
{
    SetData(aData.huidigeSituatie, aData.voorzieningen, aData.heeftPartner,
            aData.tweedeHypotheekOfVerhogen);
}

void BestaandeRisicoPolisPageControllerT::SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                                                  AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
                                                  bool aHeeftPartner, bool aTweedeHypotheekOfVerhogen)
{
    fData = {aHuidigeSituatie, aVoorzieningen, aHeeftPartner, aTweedeHypotheekOfVerhogen};
    fPolis = aVoorzieningen
                 ? &aVoorzieningen->getAnalyseBestaandeVoorzieningen().BestaandeRisicoPolissen.getItems(Index())
                 : nullptr;
    BestaandeRisicoPolisViewPlaneT &plane = Plane();
    if (aHuidigeSituatie)
        fVerpand.Vul(*plane.verpand, *aHuidigeSituatie);
    fProductCode.clear();
    TransferData(true);
    BeperkEigenaar(*plane.verzekerden, aHeeftPartner, ValueSetT{polis_keuze::kClient, polis_keuze::kPartner, polis_keuze::kBeiden}, true);
    fProducten.Vul(*plane.product, kRisicoVerzekering, fProductCode);
}

void BestaandeRisicoPolisPageControllerT::TransferData(bool aLaden)
{
    if (!fPolis)
        return;
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    RisicoVerzekeringDataT &polis = *fPolis;
    Verplicht(p.verzekerden);
    ZetProductEnVerpand(polis, *p.verpand, aLaden);

    // The amounts of the person who is not insured are stored as 0; on
    // loading the policy's values come over them.
    const int eigenaar = Keuze(*p.verzekerden);
    if (eigenaar == polis_keuze::kClient) {
        p.bedragPartner->SetValue(0);
        p.daaltNaarPartner->SetValue(0);
    } else if (eigenaar == polis_keuze::kPartner) {
        p.bedragClient->SetValue(0);
        p.daaltNaarClient->SetValue(0);
    }

    ZetVelden({{p.verzekerden, &polis.Verzekerden},
               {p.maatschappij, &polis.BestaandMaatschappij},
               {p.productnaam, &polis.VrijeProduktnaam},
               {p.polisnummer, &polis.BestaandPolisNr},
               {p.dekkingClient, &polis.DekkingClient},
               {p.dekkingPartner, &polis.DekkingPartner},
               {p.premie, &polis.Premie},
               {p.bedragClient, &polis.BedragClient},
               {p.percentageClient, &polis.AnnPercClient},
               {p.daaltNaarClient, &polis.BedragDaaltNaarClient},
               {p.bedragPartner, &polis.BedragPartner},
               {p.daaltNaarPartner, &polis.BedragDaaltNaarPartner},
               {p.percentagePartner, &polis.AnnPercPartner},
               {p.termijn, &polis.Termijn},
               {p.ingangsdatum, &polis.BestaandBeginDatum},
               {p.looptijd, &polis.Looptijd},
               {p.looptijdPremie, &polis.LooptijdPremie},
               {p.vrijAOClient, &polis.VrijAOClient},
               {p.vrijAOPartner, &polis.VrijAOPartner},
               {p.looptijdMnd, &polis.LooptijdInMnd},
               {p.looptijdPremieMnd, &polis.LooptijdPremieInMnd}},
              aLaden);
    polis.BestaandOrigineleLooptijd.assign(polis.Looptijd);
    if (!aLaden) {
        polis.PercentageClient.assign(polis.AnnPercClient);
        polis.PercentagePartner.assign(polis.AnnPercPartner);
        bewaarDekkingtypes();
    }
}

void BestaandeRisicoPolisPageControllerT::bewaarDekkingtypes()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    for (const DekkingT &dekking : fDekkingen.Lijst()) {
        const int methode = DekkingtypeVoor(dekking.type);
        if (methode < 0)
            continue;
        if (p.dekkingClient->GetText() == dekking.naam)
            fPolis->DekkingtypeClient.setValue(methode);
        if (p.dekkingPartner->GetText() == dekking.naam)
            fPolis->DekkingtypePartner.setValue(methode);
    }
}

void BestaandeRisicoPolisPageControllerT::LeegProductLijst()
{
    fProducten.Leeg(HasView() ? Plane().product : nullptr);
}

// --- activation and changes --------------------------------------------------------------

void BestaandeRisicoPolisPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    Verplicht({p.verzekerden, p.maatschappij, p.productnaam, p.polisnummer, p.dekkingClient,
               p.dekkingPartner, p.premie, p.bedragClient, p.percentageClient, p.daaltNaarClient,
               p.bedragPartner, p.daaltNaarPartner, p.percentagePartner, p.termijn, p.ingangsdatum,
               p.looptijd, p.looptijdPremie});
    p.looptijdMnd->SetVisible(true);
    p.looptijdPremieMnd->SetVisible(true);
    p.TitleCaption->SetCaption(kTitel);
    eigenaar();
    product();
    termijn();
    SetModified(false);
}

DekkingVeldenT BestaandeRisicoPolisPageControllerT::clientVelden()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    return {p.dekkingClient, p.bedragClient, p.daaltNaarClient, p.percentageClient, p.vrijAOClient};
}

DekkingVeldenT BestaandeRisicoPolisPageControllerT::partnerVelden()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    return {p.dekkingPartner, p.bedragPartner, p.daaltNaarPartner, p.percentagePartner, p.vrijAOPartner};
}

void BestaandeRisicoPolisPageControllerT::dekkingClient()
{
    fDekkingen.Open(*Plane().verzekerden, polis_keuze::kClient, clientVelden());
}

void BestaandeRisicoPolisPageControllerT::dekkingPartner()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    if (fDekkingen.Open(*p.verzekerden, polis_keuze::kPartner, partnerVelden()))
        Verplicht({p.dekkingPartner, p.bedragPartner});
}

void BestaandeRisicoPolisPageControllerT::eigenaar()
{
    clientVelden().Sluit();
    partnerVelden().Sluit();
    dekkingPartner();
    dekkingClient();
}

void BestaandeRisicoPolisPageControllerT::termijn()
{
    PasPremieAanTermijn(*Plane().termijn, *Plane().premie);
}

void BestaandeRisicoPolisPageControllerT::product()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    if (p.product->GetItemIndex() < 0) {
        // Nothing chosen: no product and no company.
        p.productnaam->SetEnabled(false);
        p.maatschappij->SetEnabled(false);
        p.maatschappij->SetText(QString());
        fProductCode.clear();
        p.productnaam->SetText(p.product->GetText());
        return;
    }
    KiesProduct(*p.product, *p.maatschappij, *p.productnaam);
}

void BestaandeRisicoPolisPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    if (anAdapter == p.dekkingClient)
        dekkingClient();
    else if (anAdapter == p.termijn)
        termijn();
    else if (anAdapter == p.dekkingPartner)
        dekkingPartner();
    else if (anAdapter == p.verzekerden)
        eigenaar();
    else if (anAdapter == p.product)
        product();
}

// --- validation -----------------------------------------------------------------------------

bool BestaandeRisicoPolisPageControllerT::Validate()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    bool geldig = WizardPageControllerT::Validate();
    // The covers first: the policy cannot be entered with two methods.
    if (Keuze(*p.verzekerden) == polis_keuze::kBeiden && p.dekkingPartner->GetText() != p.dekkingClient->GetText()) {
        ShowError(kVerschillendeDekkingen, p.dekkingPartner);
        return false;
    }
    geldig = CheckIngang(geldig, *p.ingangsdatum, Waarde(*p.looptijd), Waarde(*p.looptijdMnd));
    if (geldig && !CheckVerplichteVelden())
        return false;
    geldig = CheckPremieLooptijd(geldig, *p.looptijd, *p.looptijdMnd, *p.looptijdPremie, *p.looptijdPremieMnd);
    return CheckMaanden(geldig, *p.looptijdMnd, *p.looptijdPremieMnd);
}
