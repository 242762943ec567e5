#include "pages/provisions/BestaandeLijfrenteUitkeringPage.h"

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "pages/provisions/PolisKeuzes.h"
#include "ui/controls/TarvoShowMessage.h"

#include <initializer_list>

namespace {
constexpr int kOudedag = 1;
constexpr int kOverbrugging = 0;
constexpr int kTijdelijkeOudedag = 2;
constexpr int kJaarlijks = 3;
constexpr int kLeeftijdsgrens = 70;
constexpr int kMinimumJaren = 5;

// The regime by the origin of the purchase sum; the later one for a payout
// starting after the boundary year.
constexpr HerkomstRegelingT kUitkeringRegelingen[] = {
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
    : BestaandeLijfrenteBasePageT(BestaandePolisSoortT::UitgesteldeLijfrente, anIndex)
{
}

std::unique_ptr<WizardPageViewT> BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::CreateView()
{
    auto plane = std::make_unique<BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT>();
    VulMaatschappijen(*plane->maatschappij);
    VulComponenten(*plane->product);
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
    NeemLijfrente(aHuidigeSituatie, aVoorzieningen, aHeeftPartner, LijfrenteSoortT::Uitgesteld);
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    p.overgangClient->SetEnabled(false);
    p.overgangPartner->SetEnabled(false);
    BeperkEigenaar(*p.verzekerden, aHeeftPartner, ValueSetT{polis_keuze::kClient, polis_keuze::kPartner, polis_keuze::kBeiden}, false);
    p.herkomst->setAllowedValues(ValueSetT{5, 6, 7, 8, 9, 10});
    p.soort->setAllowedValues(ValueSetT{kOverbrugging, kOudedag, kTijdelijkeOudedag});
    Laad();
}

BestaandePolisBasePageT::VeldKoppelingenT BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::velden()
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
    ZetVelden(velden(), aLaden);
    if (aLaden)
        return;

    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    LijfrenteDataT &l = *fLijfrente;
    l.isUitkering.setValue(true);
    l.isOpbouw.setValue(false);
    l.UitkeringUitkeringsTermijn.setValue(kJaarlijks);
    if (const auto regeling = Regeling(kUitkeringRegelingen, *p.herkomst, *p.ingangUitkering))
        l.UitkeringFiscaleRegelingUitkering.setValue(*regeling);
}

// --- activation ---------------------------------------------------------------------------

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::Activate()
{
    BestaandePolisBasePageT::Activate();
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    Verplicht({p.maatschappij, p.productnaam, p.polisnummer, p.verzekerden, p.koopsom, p.herkomst,
               p.ingangVerzekering, p.ingangUitkering, p.stijging, p.overgangClient,
               p.overgangPartner, p.bedrag, p.soort});
    Regels(p.product);
    if (VrijeInvoer()) {
        Regels(p.verzekerden);
        Regels(p.soort);
    }
    Regels(p.ingangUitkering);
    SetModified(false);
}

// --- change rules ---------------------------------------------------------------------------

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::Regels(ControlAdapterT *anAdapter)
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    if (anAdapter == p.product)
        component();
    else if (anAdapter == p.verzekerden)
        eigenaar();
    else if (anAdapter == p.soort)
        soort();
    if (anAdapter == p.verzekerden || anAdapter == p.ingangUitkering)
        ToonLeeftijd(*p.leeftijd, *p.verzekerden, *p.ingangUitkering);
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
        const bool beiden = Keuze(*p.verzekerden) == polis_keuze::kBeiden;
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
    const bool beiden = Keuze(*p.verzekerden) == polis_keuze::kBeiden;
    for (FloatControlAdapterT *overgang : {p.overgangClient, p.overgangPartner}) {
        overgang->SetEnabled(beiden);
        Verplicht(overgang);
    }
}

void BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::soort()
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    switch (Keuze(*p.soort)) {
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

// --- validation -----------------------------------------------------------------------------

bool BestaandeUitgesteldeLijfrenteuitkeringPageControllerT::Validate()
{
    BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT &p = Plane();
    bool geldig = CheckComponent(BestaandePolisBasePageT::Validate(), kKiesComponent);
    if (geldig)
        geldig = CheckVerplichteVelden();
    const bool ingang = Gevuld(*p.ingangUitkering);
    if (geldig && VrijeInvoer() && ingang && Gevuld(*p.eindeUitkering) &&
        p.ingangUitkering->GetValue() > p.eindeUitkering->GetValue()) {
        ShowError(kEindeVoorIngang, p.eindeUitkering);
        geldig = false;
    }
    if (geldig && ingang && Gevuld(*p.ingangVerzekering) &&
        p.ingangVerzekering->GetValue() > p.ingangUitkering->GetValue()) {
        ShowError(kIngangVoorVerzekering, p.ingangUitkering);
        geldig = false;
    }
    if (!geldig)
        return false;
    if (zonderLeeftijdsgrens(Keuze(*p.herkomst)) || !ingang)
        return true;

    // The partner's age when the partner is insured, else the client's;
    // without a date of birth there is no age to check.
    const TDateTime start = p.ingangUitkering->GetValue();
    const auto leeftijd =
        LeeftijdOp(fData.huidigeSituatie, Keuze(*p.verzekerden) == polis_keuze::kPartner ? polis_keuze::kPartner : polis_keuze::kClient, start);
    if (leeftijd && *leeftijd > kLeeftijdsgrens) {
        ShowError(kMaximumLeeftijd, p.ingangUitkering);
        geldig = false;
    }
    if (geldig && Keuze(*p.soort) == kTijdelijkeOudedag && Gevuld(*p.eindeUitkering) &&
        WholeYearsBetween(p.eindeUitkering->GetValue(), start) < kMinimumJaren) {
        ShowError(kMinimumDuur, p.ingangUitkering);
        return false;
    }
    return geldig;
}
