#include "ui/pages/voorzieningen/BestaandeRisicoPolisPage.h"

#include "core/base/Clock.h"
#include "model/ModelDossier.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/controller/BlackboxController.h"
#include "ui/framework/adapters/AdapterValueTransfer.h"
#include "ui/pages/voorzieningen/PolisProductBron.h"

namespace {

constexpr int kClient = 0;
constexpr int kPartner = 1;
constexpr int kBeiden = 2;
// The product kind of term life.
constexpr int kRisicoVerzekering = 4;

const QString kVrijeRisicoVerzekering = QStringLiteral("VIRV");

int keuze(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? -1 : anAdapter.GetValue();
}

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
    "Dit programma is niet geschikt voor het invoeren van verschillende dekkingsmethodes van client en "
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

    fDekkingen.clear();
    if (auto module = PolisBlackboxController().CreateVerzekeringBlackbox(kVrijeRisicoVerzekering))
        for (const QString &naam : module->info().infoRisicoDekkingen) {
            const auto beschrijving = module->GetRisicoDekking(naam);
            fDekkingen.push_back({naam, beschrijving ? beschrijving->dekkinginvoertype : 0,
                                  beschrijving ? beschrijving->dekkingtype : -1});
        }
    for (StringControlAdapterT *lijst : {plane->dekkingClient, plane->dekkingPartner}) {
        lijst->ClearItems();
        for (const DekkingT &dekking : fDekkingen)
            lijst->AddItem(dekking.naam);
        lijst->ItemsChanged();
    }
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
    BeperkEigenaar(*plane.verzekerden, aHeeftPartner, ValueSetT{kClient, kPartner, kBeiden}, true);
    fProducten.Vul(*plane.product, kRisicoVerzekering, fProductCode);
}

void BestaandeRisicoPolisPageControllerT::TransferData(bool aLaden)
{
    if (!fPolis)
        return;
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    RisicoVerzekeringDataT &polis = *fPolis;
    Verplicht(p.verzekerden);
    if (aLaden) {
        fProductCode = polis.Product.getValue();
        fVerpand.Laad(*p.verpand, polis.BestaandePolisVerpandAanLeningdeel.getValue());
    } else {
        polis.Product.setValue(fProductCode);
        fVerpand.Bewaar(*p.verpand, polis.BestaandePolisNietVerpand,
                        polis.BestaandePolisVerpandAanLeningdeel);
    }

    // The amounts of the person who is not insured are stored as 0; on
    // loading the policy's values come over them.
    const int eigenaar = keuze(*p.verzekerden);
    if (eigenaar == kClient) {
        p.bedragPartner->SetValue(0);
        p.daaltNaarPartner->SetValue(0);
    } else if (eigenaar == kPartner) {
        p.bedragClient->SetValue(0);
        p.daaltNaarClient->SetValue(0);
    }

    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    auto zet = [richting](SimpleDataControlAdapterT *anAdapter, DataSimpleFieldT &aVeld) {
        TransferAdapterValue(*anAdapter, aVeld, richting);
    };
    zet(p.verzekerden, polis.Verzekerden);
    zet(p.maatschappij, polis.BestaandMaatschappij);
    zet(p.productnaam, polis.VrijeProduktnaam);
    zet(p.polisnummer, polis.BestaandPolisNr);
    zet(p.dekkingClient, polis.DekkingClient);
    zet(p.dekkingPartner, polis.DekkingPartner);
    zet(p.premie, polis.Premie);
    zet(p.bedragClient, polis.BedragClient);
    zet(p.percentageClient, polis.AnnPercClient);
    zet(p.daaltNaarClient, polis.BedragDaaltNaarClient);
    zet(p.bedragPartner, polis.BedragPartner);
    zet(p.daaltNaarPartner, polis.BedragDaaltNaarPartner);
    zet(p.percentagePartner, polis.AnnPercPartner);
    zet(p.termijn, polis.Termijn);
    zet(p.ingangsdatum, polis.BestaandBeginDatum);
    zet(p.looptijd, polis.Looptijd);
    polis.BestaandOrigineleLooptijd.assign(polis.Looptijd);
    zet(p.looptijdPremie, polis.LooptijdPremie);
    zet(p.vrijAOClient, polis.VrijAOClient);
    zet(p.vrijAOPartner, polis.VrijAOPartner);
    zet(p.looptijdMnd, polis.LooptijdInMnd);
    zet(p.looptijdPremieMnd, polis.LooptijdPremieInMnd);
    if (!aLaden) {
        polis.PercentageClient.assign(polis.AnnPercClient);
        polis.PercentagePartner.assign(polis.AnnPercPartner);
        bewaarDekkingtypes();
    }
}

void BestaandeRisicoPolisPageControllerT::bewaarDekkingtypes()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    for (const DekkingT &dekking : fDekkingen) {
        const int methode = DekkingtypeVoor(dekking.type);
        if (methode < 0)
            continue;
        if (p.dekkingClient->GetText() == dekking.naam)
            fPolis->DekkingtypeClient.setValue(methode);
        if (p.dekkingPartner->GetText() == dekking.naam)
            fPolis->DekkingtypePartner.setValue(methode);
    }
}

void BestaandeRisicoPolisPageControllerT::StoreData()
{
    TransferData(false);
    SetModified(false);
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
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.verzekerden, p.maatschappij, p.productnaam, p.polisnummer, p.dekkingClient,
             p.dekkingPartner, p.premie, p.bedragClient, p.percentageClient, p.daaltNaarClient,
             p.bedragPartner, p.daaltNaarPartner, p.percentagePartner, p.termijn, p.ingangsdatum,
             p.looptijd, p.looptijdPremie})
        Verplicht(veld);
    p.looptijdMnd->SetVisible(true);
    p.looptijdPremieMnd->SetVisible(true);
    p.TitleCaption->SetCaption(kTitel);
    eigenaar();
    product();
    termijn();
    SetModified(false);
}

int BestaandeRisicoPolisPageControllerT::dekkingSoort(const StringControlAdapterT &aDekking) const
{
    if (fDekkingen.empty())
        return 0;
    const QString tekst = aDekking.GetText();
    for (const DekkingT &dekking : fDekkingen)
        if (dekking.naam == tekst)
            return dekking.soort;
    return fDekkingen.front().soort;
}

void BestaandeRisicoPolisPageControllerT::dekkingClient()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    const int eigenaar = keuze(*p.verzekerden);
    if (eigenaar != kClient && eigenaar != kBeiden)
        return;
    const int soort = dekkingSoort(*p.dekkingClient);
    p.vrijAOClient->SetEnabled(true);
    p.dekkingClient->SetEnabled(true);
    p.bedragClient->SetEnabled(soort >= 2 && soort <= 5);
    p.daaltNaarClient->SetEnabled(soort == 3 || soort == 5);
    p.percentageClient->SetEnabled(soort == 4 || soort == 5);
}

void BestaandeRisicoPolisPageControllerT::dekkingPartner()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    const int eigenaar = keuze(*p.verzekerden);
    if (eigenaar != kPartner && eigenaar != kBeiden)
        return;
    const int soort = dekkingSoort(*p.dekkingPartner);
    p.vrijAOPartner->SetEnabled(true);
    p.dekkingPartner->SetEnabled(true);
    p.bedragPartner->SetEnabled(soort >= 2 && soort <= 5);
    p.daaltNaarPartner->SetEnabled(soort == 3 || soort == 5);
    p.percentagePartner->SetEnabled(soort == 4 || soort == 5);
    Verplicht(p.dekkingPartner);
    Verplicht(p.bedragPartner);
}

void BestaandeRisicoPolisPageControllerT::eigenaar()
{
    BestaandeRisicoPolisViewPlaneT &p = Plane();
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.bedragClient, p.dekkingClient, p.daaltNaarClient, p.percentageClient, p.vrijAOClient,
             p.bedragPartner, p.dekkingPartner, p.daaltNaarPartner, p.percentagePartner,
             p.vrijAOPartner})
        veld->SetEnabled(false);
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
    if (keuze(*p.verzekerden) == kBeiden && p.dekkingPartner->GetText() != p.dekkingClient->GetText()) {
        ShowError(kVerschillendeDekkingen, p.dekkingPartner);
        return false;
    }
    if (!p.ingangsdatum->IsEmpty() && p.ingangsdatum->GetValue() > Today()) {
        ShowError(kIngangInToekomst, p.ingangsdatum);
        geldig = false;
    }
    if (geldig)
        geldig = CheckIngangEnEinde(*p.ingangsdatum, Waarde(*p.looptijd), Waarde(*p.looptijdMnd));
    if (geldig && !CheckVerplichteVelden())
        return false;
    if (geldig && Waarde(*p.looptijdPremie) * 12 + Waarde(*p.looptijdPremieMnd) >
                      Waarde(*p.looptijd) * 12 + Waarde(*p.looptijdMnd)) {
        ShowError(kLooptijdPremieTeLang, p.looptijdPremie);
        geldig = false;
    }
    if (geldig && Waarde(*p.looptijdMnd) > 11) {
        ShowError(kLooptijdMaanden, p.looptijdMnd);
        geldig = false;
    }
    if (!geldig)
        return false;
    if (Waarde(*p.looptijdPremieMnd) >= 12) {
        ShowError(kLooptijdPremieMaanden, p.looptijdPremieMnd);
        return false;
    }
    return true;
}
