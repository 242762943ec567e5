#include "ui/pages/voorzieningen/BestaandeLijfrenteUitkeringPage.h"

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "ui/framework/adapters/AdapterValueTransfer.h"
#include "ui/framework/controls/TarvoShowMessage.h"

#include <initializer_list>

namespace {

constexpr int kClient = 0;
constexpr int kPartner = 1;
constexpr int kBeiden = 2;
constexpr int kOudedag = 1;
constexpr int kOverbrugging = 0;
constexpr int kTijdelijkeOudedag = 2;
constexpr int kJaarlijks = 3;
constexpr int kLeeftijdsgrens = 70;
constexpr int kMinimumJaren = 5;

// The regime by the origin of the purchase sum; the later one for a payout
// starting after the boundary year.
constexpr HerkomstRegelingT kRegelingen[] = {
    {5, 3, 3, 0},    // policy before the broad revaluation
    {6, 4, 4, 0},    // policy after the broad revaluation
    {7, 8, 9, 1991}, // FOR
    {8, 8, 9, 1991}, // business profit on stopping
    {9, 6, 7, 1994}, // golden handshake
    {10, 1, 1, 0},   // an expired box-3 policy
};

// Origins to which the age checks do not apply.
bool zonderLeeftijdsgrens(int aHerkomst)
{
    return aHerkomst == 7 || aHerkomst == 8 || aHerkomst == 9 || aHerkomst == 11;
}

int keuze(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? -1 : anAdapter.GetValue();
}

bool gevuld(const SimpleDataControlAdapterT &anAdapter)
{
    return !anAdapter.IsEmpty();
}

} // namespace

const QString BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::kTitel =
    QStringLiteral("Voer hier de bestaande uitgestelde lijfrente uitkering in");
const QString BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::kInfoSoort = QStringLiteral(
    "Let op:\reen overbruggingslijfrente is alleen mogelijk indien\rer na 1 januari 2006 geen premie "
    "meer is betaald.");
const QString BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::kKiesComponent =
    QStringLiteral("Kies een uitkeringscomponent.");
const QString BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::kEindeVoorIngang =
    QStringLiteral("De einddatum uitkering moet na de ingangsdatum uitkering liggen.");
const QString BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::kIngangVoorVerzekering =
    QStringLiteral("De ingangsdatum uitkering moet na de ingangsdatum verzekering liggen.");
const QString BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::kMaximumLeeftijd =
    QStringLiteral("De maximum leeftijd waarop de uitkering moet ingaan is 70 jaar.");
const QString BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::kMinimumDuur =
    QStringLiteral("De minimum uitkeringsduur is 5 jaar.");

BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::
    BestaandeUitgesteldeLijfrenteuitkeringPageControllerT(int anIndex)
    : BestaandePolisBasePageT(BestaandePolisSoortT::UitgesteldeLijfrente, anIndex)
{
}

BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::
    ~BestaandeUitgesteldeLijfrenteuitkeringPageControllerT()
{
    LaatLijfrenteLos(this);
}

std::unique_ptr<WizardPageViewT> BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::CreateView()
{
    auto plane = std::make_unique<BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT>();
    VulMaatschappijen(*plane->maatschappij);
    plane->product->ClearItems();
    plane->product->AddItem(kGeenSelectie);
    plane->product->AddItem(ProductLijstT::kVrijeInvoer);
    plane->product->ItemsChanged();
    plane->infoSoort->OnClick = [](ControlAdapterT *) { ShowMessageEx(kInfoSoort); };
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::SetProcesData(const BestaandePolisDataT &aData)
{
    SetData(aData.huidigeSituatie, aData.voorzieningen, aData.heeftPartner);
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::SetData(
    HuidigeSituatieDataT *aHuidigeSituatie, AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
    bool aHeeftPartner)
{
    fLijfrente = aVoorzieningen ? &KiesLijfrente(aVoorzieningen->getAnalyseBestaandeVoorzieningen(),
                                                 LijfrenteSoortT::Uitgesteld, Index(), this)
                                : nullptr;
    fData = {aHuidigeSituatie, aVoorzieningen, aHeeftPartner, false};
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    p.overgangClient->SetEnabled(false);
    p.overgangPartner->SetEnabled(false);
    BeperkEigenaar(*p.verzekerden, aHeeftPartner, ValueSetT{kClient, kPartner, kBeiden}, false);
    p.herkomst->setAllowedValues(ValueSetT{5, 6, 7, 8, 9, 10});
    p.soort->setAllowedValues(ValueSetT{kOverbrugging, kOudedag, kTijdelijkeOudedag});
    TransferData(true);
    if (p.product->IsEmpty())
        p.product->SetItemIndex(0);
}

std::vector<std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *>>
BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::velden()
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    LijfrenteDataT &l = *fLijfrente;
    return {
        {p.product, &l.UitkeringProduct},
        {p.verzekerden, &l.UitkeringVerzekerden},
        {p.koopsom, &l.UitkeringKoopsom},
        {p.herkomst, &l.UitkeringHerkomstKoopsom},
        {p.ingangUitkering, &l.UitkeringIngangsDatum},
        {p.ingangVerzekering, &l.UitkeringVerzekeringIngangsDatum},
        {p.eindeUitkering, &l.UitkeringEindeDatum},
        {p.stijging, &l.UitkeringStijging},
        {p.overgangClient, &l.UitkeringOvergangOpClient},
        {p.overgangPartner, &l.UitkeringOvergangOpPartner},
        {p.bedrag, &l.UitkeringBedrag},
        {p.productnaam, &l.UitkeringProductNaam},
        {p.maatschappij, &l.UitkeringMaatschappij},
        {p.polisnummer, &l.UitkeringPolisnummer},
        {p.soort, &l.UitkeringSoortLijfrente},
    };
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::TransferData(bool aLaden)
{
    if (!fLijfrente)
        return;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    for (const auto &[adapter, veld] : velden())
        TransferAdapterValue(*adapter, *veld, richting);
    if (aLaden)
        return;

    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    LijfrenteDataT &l = *fLijfrente;
    l.isUitkering.setValue(true);
    l.isOpbouw.setValue(false);
    l.UitkeringUitkeringsTermijn.setValue(kJaarlijks);
    const int herkomst = keuze(*p.herkomst);
    const int jaar = gevuld(*p.ingangUitkering) ? YearOfDate(p.ingangUitkering->GetValue()) : 0;
    if (const auto regeling = FiscaleRegelingVoor(
            kRegelingen, herkomst < 0 ? std::nullopt : std::optional<int>(herkomst), jaar))
        l.UitkeringFiscaleRegelingUitkering.setValue(*regeling);
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::StoreData()
{
    TransferData(false);
    SetModified(false);
    // The flags now say whose the annuity is.
    LaatLijfrenteLos(this);
}

// --- activation ---------------------------------------------------------------------------

bool BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::vrijeInvoer()
{
    return Plane().product->GetItemIndex() > 0;
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::Activate()
{
    BestaandePolisBasePageT::Activate();
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.maatschappij, p.productnaam, p.polisnummer, p.verzekerden, p.koopsom, p.herkomst,
             p.ingangVerzekering, p.ingangUitkering, p.stijging, p.overgangClient,
             p.overgangPartner, p.bedrag, p.soort})
        Verplicht(veld);
    regels(p.product);
    if (vrijeInvoer()) {
        regels(p.verzekerden);
        regels(p.soort);
    }
    regels(p.ingangUitkering);
    SetModified(false);
}

// --- change rules ---------------------------------------------------------------------------

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    BestaandePolisBasePageT::Changed(anAdapter);
    regels(anAdapter);
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::regels(ControlAdapterT *anAdapter)
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    if (anAdapter == p.product)
        component();
    else if (anAdapter == p.verzekerden)
        eigenaar();
    else if (anAdapter == p.soort)
        soort();
    if (anAdapter == p.verzekerden || anAdapter == p.ingangUitkering)
        leeftijd();
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::component()
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    const std::initializer_list<SimpleDataControlAdapterT *> velden{
        p.productnaam, p.maatschappij, p.polisnummer, p.verzekerden, p.koopsom,
        p.herkomst, p.ingangVerzekering, p.ingangUitkering, p.eindeUitkering, p.stijging};
    const std::initializer_list<SimpleDataControlAdapterT *> uitkering{
        p.overgangClient, p.overgangPartner, p.bedrag, p.soort};
    switch (p.product->GetItemIndex()) {
    case 0:
        for (auto lijst : {velden, uitkering})
            for (SimpleDataControlAdapterT *veld : lijst) {
                veld->SetEnabled(false);
                veld->Clear();
            }
        break;
    case 1: {
        for (SimpleDataControlAdapterT *veld : velden)
            veld->SetEnabled(true);
        const bool beiden = keuze(*p.verzekerden) == kBeiden;
        p.overgangClient->SetEnabled(beiden);
        p.overgangPartner->SetEnabled(beiden);
        p.bedrag->SetEnabled(true);
        p.soort->SetEnabled(true);
        break;
    }
    default:
        break;
    }
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::eigenaar()
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    const bool beiden = keuze(*p.verzekerden) == kBeiden;
    for (FloatControlAdapterT *overgang : {p.overgangClient, p.overgangPartner}) {
        overgang->SetEnabled(beiden);
        Verplicht(overgang);
    }
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::soort()
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    switch (keuze(*p.soort)) {
    case kOudedag:
        p.eindeUitkering->SetEnabled(false);
        p.eindeUitkering->Clear();
        break;
    case kOverbrugging:
    case kTijdelijkeOudedag:
        p.eindeUitkering->SetEnabled(true);
        Verplicht(p.eindeUitkering);
        break;
    default:
        p.eindeUitkering->SetEnabled(true);
        Verplicht(p.eindeUitkering, false);
        break;
    }
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::leeftijd()
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    if (!gevuld(*p.ingangUitkering)) {
        p.leeftijd->SetCaption(QString());
        return;
    }
    const int eigenaar = keuze(*p.verzekerden);
    if (eigenaar != kClient && eigenaar != kPartner)
        return;
    const auto jaren = LeeftijdOp(fData.huidigeSituatie, eigenaar, p.ingangUitkering->GetValue());
    p.leeftijd->SetCaption(
        jaren ? BestaandeLijfrenteverzekeringPageControllerT::kLeeftijdTekst + QString::number(*jaren)
              : QString());
}

// --- validation -----------------------------------------------------------------------------

bool BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::Validate()
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    bool geldig = BestaandePolisBasePageT::Validate();
    if (geldig && p.product->GetItemIndex() == 0) {
        ShowError(kKiesComponent, p.product);
        geldig = false;
    }
    if (geldig)
        geldig = CheckVerplichteVelden();
    const bool ingang = gevuld(*p.ingangUitkering);
    if (geldig && vrijeInvoer() && ingang && gevuld(*p.eindeUitkering) &&
        p.ingangUitkering->GetValue() > p.eindeUitkering->GetValue()) {
        ShowError(kEindeVoorIngang, p.eindeUitkering);
        geldig = false;
    }
    if (geldig && ingang && gevuld(*p.ingangVerzekering) &&
        p.ingangVerzekering->GetValue() > p.ingangUitkering->GetValue()) {
        ShowError(kIngangVoorVerzekering, p.ingangUitkering);
        geldig = false;
    }
    if (!geldig)
        return false;
    if (zonderLeeftijdsgrens(keuze(*p.herkomst)) || !ingang)
        return true;

    // The partner's age when the partner is insured, else the client's;
    // without a date of birth there is no age to check.
    const TDateTime start = p.ingangUitkering->GetValue();
    const auto leeftijd =
        LeeftijdOp(fData.huidigeSituatie, keuze(*p.verzekerden) == kPartner ? kPartner : kClient, start);
    if (leeftijd && *leeftijd > kLeeftijdsgrens) {
        ShowError(kMaximumLeeftijd, p.ingangUitkering);
        geldig = false;
    }
    if (geldig && keuze(*p.soort) == kTijdelijkeOudedag && gevuld(*p.eindeUitkering) &&
        WholeYearsBetween(p.eindeUitkering->GetValue(), start) < kMinimumJaren) {
        ShowError(kMinimumDuur, p.ingangUitkering);
        return false;
    }
    return geldig;
}
