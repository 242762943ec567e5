#include "pages/provisions/BestaandeLevenPolisPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "pages/provisions/PolisKeuzes.h"
#include "pages/provisions/PolisProductBron.h"
#include "persistence/BDEObjectStorage.h"
#include "products/controller/BlackboxController.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/VerplichtVeld.h"

#include <cmath>

namespace {
constexpr int kMaand = 1;
constexpr int kKwartaal = 3;
constexpr int kHalfjaar = 4;
constexpr int kJaar = 5;
// The average length of a month in days.
constexpr double kMaandLengte = 30.4375;

const QString kVrijeGemengdeVerzekering = QStringLiteral("VIAV");

// Whole periods of an average month between two dates.
int maandPerioden(TDateTime aVan, TDateTime aTot)
{
    return int(std::floor(std::fabs(aTot - aVan) / kMaandLengte));
}

BestaandePolisPageControllerT::HerstelAdviesWizardT &herstelWizard()
{
    static BestaandePolisPageControllerT::HerstelAdviesWizardT theWizard;
    return theWizard;
}

} // namespace

const QString BestaandePolisPageControllerT::kTitel =
    QStringLiteral("Voer hier de bestaande kapitaalverzekering in");
const QString BestaandePolisPageControllerT::kInfoJaarPremie = QStringLiteral(
    "Dit veld is (alleen) van belang bij fiscaal oversluiten van deze polis\rDe officiële HDN benoeming "
    "is \"Alle bedragen aan premies die sinds de laatste polisverjaardag tot ingangsdatum nieuw contract "
    "werden betaald\"");
const QString BestaandePolisPageControllerT::kInfoCumulatief = QStringLiteral(
    "Dit veld is (alleen) van belang bij fiscaal oversluiten van deze polis\rDe officiële HDN benoeming "
    "is \"Cumulatieve betaalde premie totale looptijd op beëindigingdatum huidige polis.\"");
const QString BestaandePolisPageControllerT::kHerstelNietBeschikbaar =
    QStringLiteral("Het hersteladvies kan niet worden geopend: de hersteladviesassistent is in deze installatie niet aanwezig.");

BestaandePolisPageControllerT::BestaandePolisPageControllerT(int anIndex)
    : BestaandePolisPageControllerT(BestaandePolisSoortT::Leven, anIndex)
{
}

BestaandePolisPageControllerT::BestaandePolisPageControllerT(BestaandePolisSoortT aSoort, int anIndex)
    : BestaandePolisBasePageT(aSoort, anIndex)
{
}

BestaandePolisPageControllerT::~BestaandePolisPageControllerT() = default;

std::unique_ptr<WizardPageViewT> BestaandePolisPageControllerT::CreateView()
{
    auto plane = std::make_unique<BestaandeLevenPolisViewPlaneT>();
    VulMaatschappijen(*plane->maatschappij);

    // The covers of the free-input mixed insurance, with their kinds.
    fDekkingen.Vul(kVrijeGemengdeVerzekering, {plane->dekkingClient, plane->dekkingPartner});
    plane->termijn->setAllowedValues(PremieTermijnen());
    plane->fiscaal->setAllowedValues(ValueSetT{polis_keuze::kBox1, polis_keuze::kBox3});

    plane->infoJaarPremie->OnClick = [this](ControlAdapterT *) { ShowErrorText(kInfoJaarPremie); };
    plane->infoCumulatief->OnClick = [this](ControlAdapterT *) { ShowErrorText(kInfoCumulatief); };
    plane->herstelAdvies->SetVisible(false);
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

GemengdeVerzekeringDataT &
BestaandePolisPageControllerT::PolisUit(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen)
{
    return aVoorzieningen.BestaandeLevenPolissen.getItems(Index());
}

void BestaandePolisPageControllerT::SetProcesData(const BestaandePolisDataT &aData)
{
    SetData(aData.huidigeSituatie, aData.voorzieningen, aData.heeftPartner,
            aData.tweedeHypotheekOfVerhogen);
}

void BestaandePolisPageControllerT::SetData(HuidigeSituatieDataT *aHuidigeSituatie,
                                            AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
                                            bool aHeeftPartner, bool aTweedeHypotheekOfVerhogen)
{
    fData = {aHuidigeSituatie, aVoorzieningen, aHeeftPartner, aTweedeHypotheekOfVerhogen};
    fPolis = aVoorzieningen ? &PolisUit(aVoorzieningen->getAnalyseBestaandeVoorzieningen()) : nullptr;
    BestaandeLevenPolisViewPlaneT &plane = Plane();
    if (aHuidigeSituatie)
        fVerpand.Vul(*plane.verpand, *aHuidigeSituatie);
    fProductCode.clear();
    TransferData(true);
    BeperkEigenaar(*plane.verzekerden, aHeeftPartner, ValueSetT{polis_keuze::kClient, polis_keuze::kPartner, polis_keuze::kBeiden}, true);
    plane.fondsen->SetVisible(true);
    plane.risicoDeel->SetVisible(false);
    fProducten.Vul(*plane.product, ProductSoort(), fProductCode);
    plane.herstelAdvies->SetVisible(false);
}

BestaandePolisBasePageT::VeldKoppelingenT BestaandePolisPageControllerT::velden()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    GemengdeVerzekeringDataT &g = *fPolis;
    return {
        {p.verzekerden, &g.Verzekerden},
        {p.doelkapitaal, &g.KapitaalBijLeven},
        {p.polisnummer, &g.BestaandePolisNummer},
        {p.productnaam, &g.VrijeProduktnaam},
        {p.maatschappij, &g.VrijeMaatschappijNaam},
        {p.afkoopwaarde, &g.BestaandePolisWaarde},
        {p.fiscaal, &g.FiscaleBehandeling},
        {p.dekkingClient, &g.DekkingsmethodeClient},
        {p.dekkingPartner, &g.DekkingsmethodePartner},
        {p.premie, &g.Premie},
        {p.bedragClient, &g.BedragClient},
        {p.percentageClient, &g.PercentageClient},
        {p.daaltNaarClient, &g.BedragClientDaaltNaar},
        {p.bedragPartner, &g.BedragPartner},
        {p.daaltNaarPartner, &g.BedragPartnerDaaltNaar},
        {p.percentagePartner, &g.PercentagePartner},
        {p.termijn, &g.Termijn},
        {p.ingangsdatum, &g.BestaandePolisDatum},
        {p.geschatDoelvermogen, &g.BestaandePolisGeschatDoelvermogen},
        {p.looptijd, &g.Looptijd},
        {p.looptijdPremie, &g.LooptijdPremie},
        {p.looptijdMnd, &g.LooptijdInMnd},
        {p.looptijdPremieMnd, &g.LooptijdPremieInMnd},
        {p.premievrijClient, &g.PremievrijstellingAOClient},
        {p.premievrijPartner, &g.PremievrijstellingAOPartner},
        {p.laagste, &g.BestaandePolisMinIngelegdeJaarpremie},
        {p.hoogste, &g.BestaandePolisMaxIngelegdeJaarpremie},
        {p.jaaroverzicht, &g.BestaandePolisOvergenomenvanJaaroverzicht},
        {p.fondsNaam[0], &g.BestaandePolisFondsNaam1},
        {p.fondsNaam[1], &g.BestaandePolisFondsNaam2},
        {p.fondsNaam[2], &g.BestaandePolisFondsNaam3},
        {p.fondsNaam[3], &g.BestaandePolisFondsNaam4},
        {p.fondsPerc[0], &g.BestaandePolisFondsPerc1},
        {p.fondsPerc[1], &g.BestaandePolisFondsPerc2},
        {p.fondsPerc[2], &g.BestaandePolisFondsPerc3},
        {p.fondsPerc[3], &g.BestaandePolisFondsPerc4},
        {p.bankspaar, &g.IsBankspaar},
        {p.bruto, &g.BestaandBrutoRendement},
        {p.netto, &g.BestaandNettoRendement},
        {p.garantie, &g.Garantiekapitaalgedeelte},
        {p.risicoDeel, &g.RisicoDeelSpaarPremie},
        {p.cumulatievePremie, &g.BestaandeCumulatievePremie},
        {p.cumulatieveJaarPremie, &g.BestaandeBedragBetaaldLopendJaar},
    };
}

void BestaandePolisPageControllerT::TransferData(bool aLaden)
{
    if (!fPolis)
        return;
    BestaandeLevenPolisViewPlaneT &plane = Plane();
    GemengdeVerzekeringDataT &polis = *fPolis;
    ZetProductEnVerpand(polis, *plane.verpand, aLaden);
    ZetVelden(velden(), aLaden);
    if (!aLaden) {
        polis.Verzekeringnemers.assign(polis.Verzekerden);
        polis.BestaandeProduktnaam.assign(polis.VrijeProduktnaam);
        polis.BestaandeMaatschappijNaam.assign(polis.VrijeMaatschappijNaam);
    }
    polis.BestaandOrigineleLooptijd.assign(polis.Looptijd);
}

void BestaandePolisPageControllerT::LeegProductLijst()
{
    fProducten.Leeg(HasView() ? Plane().product : nullptr);
}

// --- activation -----------------------------------------------------------------------

void BestaandePolisPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    BestaandeLevenPolisViewPlaneT &p = Plane();
    p.geschatDoelvermogen->SetVisible(true);
    p.bankspaar->SetVisible(false);
    p.naastVeldCaption->SetCaption(QStringLiteral("Doelkapitaal obv 4% rendement"));
    Verplicht({p.verzekerden, p.doelkapitaal, p.maatschappij, p.productnaam, p.polisnummer,
               p.afkoopwaarde, p.fiscaal, p.dekkingClient, p.dekkingPartner, p.premie, p.bedragClient,
               p.percentageClient, p.daaltNaarClient, p.bedragPartner, p.daaltNaarPartner,
               p.percentagePartner, p.termijn, p.ingangsdatum, p.geschatDoelvermogen, p.looptijd,
               p.looptijdPremie});
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(QString());
    fondsRijen().Open();
    eigenaar();
    product();
    termijn();
    fiscaal();
    SetModified(false);
}

// --- change rules -----------------------------------------------------------------------

DekkingVeldenT BestaandePolisPageControllerT::clientVelden()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    return {p.dekkingClient, p.bedragClient, p.daaltNaarClient, p.percentageClient, p.premievrijClient};
}

DekkingVeldenT BestaandePolisPageControllerT::partnerVelden()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    return {p.dekkingPartner, p.bedragPartner, p.daaltNaarPartner, p.percentagePartner, p.premievrijPartner};
}

PolisFondsRijenT BestaandePolisPageControllerT::fondsRijen()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    return {p.fondsNaam, p.fondsPerc};
}

void BestaandePolisPageControllerT::dekkingClient()
{
    fDekkingen.Open(*Plane().verzekerden, polis_keuze::kClient, clientVelden());
}

void BestaandePolisPageControllerT::dekkingPartner()
{
    fDekkingen.Open(*Plane().verzekerden, polis_keuze::kPartner, partnerVelden());
}

void BestaandePolisPageControllerT::eigenaar()
{
    clientVelden().Sluit();
    partnerVelden().Sluit();
    dekkingPartner();
    dekkingClient();
}

void BestaandePolisPageControllerT::termijn()
{
    PasPremieAanTermijn(*Plane().termijn, *Plane().premie);
}

void BestaandePolisPageControllerT::fiscaal()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    const bool box1 = Keuze(*p.fiscaal) == polis_keuze::kBox1;
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.laagste, p.hoogste, p.cumulatievePremie, p.cumulatieveJaarPremie})
        Verplicht(veld, box1);
}

void BestaandePolisPageControllerT::fondsNaam(int aRij)
{
    fondsRijen().NaamGewijzigd(aRij);
}

void BestaandePolisPageControllerT::fondsPercentage(int aRij)
{
    fondsRijen().PercentageGewijzigd(aRij);
}

void BestaandePolisPageControllerT::product()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    KiesProduct(*p.product, *p.maatschappij, *p.productnaam);
}

void BestaandePolisPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    BestaandeLevenPolisViewPlaneT &p = Plane();
    if (anAdapter == p.dekkingClient)
        dekkingClient();
    else if (anAdapter == p.termijn)
        termijn();
    else if (anAdapter == p.dekkingPartner)
        dekkingPartner();
    else if (anAdapter == p.verzekerden)
        eigenaar();
    else if (anAdapter == p.fiscaal)
        fiscaal();
    else if (anAdapter == p.product)
        product();
    for (int k = 0; k < 4; ++k) {
        if (anAdapter == p.fondsNaam[size_t(k)])
            fondsNaam(k);
        else if (anAdapter == p.fondsPerc[size_t(k)])
            fondsPercentage(k);
    }
}

// --- leaving a field ----------------------------------------------------------------------

double BestaandePolisPageControllerT::jaarPremie()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    const double premie = Waarde(*p.premie);
    switch (Keuze(*p.termijn)) {
    case kMaand:
        return premie * 12;
    case kKwartaal:
        return premie * 4;
    case kHalfjaar:
        return premie * 2;
    case kJaar:
        return premie;
    default:
        return 0;
    }
}

void BestaandePolisPageControllerT::vulPremies()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    if (!Gevuld(*p.premie) || !Gevuld(*p.termijn) || Keuze(*p.fiscaal) != polis_keuze::kBox1)
        return;
    const double jaar = jaarPremie();
    const int term = Keuze(*p.termijn);
    const int maandenPerTermijn = term == kKwartaal ? 3 : term == kHalfjaar ? 6 : term == kJaar ? 12 : 1;
    const double premie = p.premie->GetValue();
    if (!Gevuld(*p.laagste))
        p.laagste->SetValue(jaar);
    if (!Gevuld(*p.hoogste))
        p.hoogste->SetValue(jaar);
    if (!Gevuld(*p.ingangsdatum))
        return;
    const TDateTime ingang = p.ingangsdatum->GetValue();
    const TDateTime vandaag = Today();
    if (!Gevuld(*p.cumulatievePremie))
        p.cumulatievePremie->SetValue(premie * maandPerioden(ingang, FirstDayOfMonth(vandaag) + 1) /
                                      maandenPerTermijn);
    if (!Gevuld(*p.cumulatieveJaarPremie)) {
        const TDateTime volgendeMaand = NextMonthStart(vandaag);
        const TDateTime verjaardag = NextAnniversary(ingang, volgendeMaand);
        const TDateTime vorige = AddMonths(-12, verjaardag);
        p.cumulatieveJaarPremie->SetValue(premie * maandPerioden(vorige, volgendeMaand) /
                                          maandenPerTermijn);
    }
}

void BestaandePolisPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    BestaandeLevenPolisViewPlaneT &p = Plane();
    if (anAdapter == p.looptijd) {
        if (!Gevuld(*p.looptijdPremie) && Gevuld(*p.looptijd))
            p.looptijdPremie->SetValue(p.looptijd->GetValue());
    } else if (anAdapter == p.premie || anAdapter == p.termijn) {
        vulPremies();
    } else if (anAdapter == p.product) {
        const bool vrij = p.product->GetItemIndex() == 0;
        p.productnaam->SetEnabled(vrij);
        if (!vrij)
            p.productnaam->SetText(p.product->GetText());
    }
}

// --- validation ---------------------------------------------------------------------------

bool BestaandePolisPageControllerT::Validate()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    bool geldig = WizardPageControllerT::Validate();
    if (geldig)
        geldig = CheckIngangEnEinde(*p.ingangsdatum, Waarde(*p.looptijd), Waarde(*p.looptijdMnd));
    if (geldig)
        geldig = CheckVerplichteVelden();
    if (!geldig)
        return false;

    auto stop = [this](const QString &aTekst, SimpleDataControlAdapterT *aVeld) {
        ShowError(aTekst, aVeld);
        return false;
    };
    if (Keuze(*p.verzekerden) == polis_keuze::kBeiden && p.dekkingPartner->GetText() != p.dekkingClient->GetText())
        return stop(QStringLiteral("Dit programma is niet geschikt voor het invoeren van verschillende "
                                   "dekkingsmethodes van cliënt en partner."),
                    p.dekkingPartner);

    if (Keuze(*p.fiscaal) == polis_keuze::kBox1) {
        const int jaren = Waarde(*p.looptijd);
        const int maanden = Waarde(*p.looptijdMnd);
        if (!Gevuld(*p.termijn))
            return stop(QStringLiteral("Een box1-verzekering kan niet bestaan zonder periodieke premie."),
                        p.termijn);
        if (jaren * 12 + maanden != Waarde(*p.looptijdPremie) * 12 + Waarde(*p.looptijdPremieMnd))
            return stop(QStringLiteral("Bij een box1-verzekering moet de duur van de premie gelijk zijn aan "
                                       "de duur van de verzekering."),
                        p.looptijd);
        const double jaar = jaarPremie();
        if (Waarde(*p.laagste) > jaar)
            return stop(QStringLiteral("De opgegeven periodieke premie, omgerekend naar jaarpremie, is lager "
                                       "dan de opgegeven laagste jaarpremie"),
                        p.laagste);
        if (Waarde(*p.cumulatievePremie) < 1)
            return stop(QStringLiteral("De cumulatieve premie over de gehele periode moet groter zijn dan nul."),
                        p.cumulatievePremie);
        if (Waarde(*p.cumulatieveJaarPremie) < 1)
            return stop(QStringLiteral("De cumulatieve premie over het lopende jaar moet groter zijn dan nul."),
                        p.cumulatieveJaarPremie);
        if (Waarde(*p.hoogste) < jaar)
            return stop(QStringLiteral("De opgegeven periodieke premie, omgerekend naar jaarpremie, is hoger "
                                       "dan de opgegeven hoogste jaarpremie"),
                        p.hoogste);
        if (Waarde(*p.laagste) < Waarde(*p.hoogste) / 10)
            return stop(QStringLiteral("De hoogste jaarpremie, is meer dan 10 maal zo groot als de opgegeven "
                                       "laagste jaarpremie.\rDit is fiscaal onmogelijk bij een KEW/SEW."),
                        p.hoogste);
        if (jaren < 15)
            return stop(QStringLiteral("Een box1-verzekering kan niet korter duren dan 15 jaar."), p.looptijd);
        if (jaren > 30 || (jaren == 30 && maanden >= 1))
            return stop(QStringLiteral("Een box1-verzekering kan niet langer duren dan 30 jaar."), p.looptijd);
    }

    geldig = CheckLooptijden(*p.looptijd, *p.looptijdMnd, *p.looptijdPremie, *p.looptijdPremieMnd);
    if (geldig && p.garantie->GetVisible() && Gevuld(*p.garantie) &&
        p.garantie->GetValue() > Waarde(*p.doelkapitaal))
        return stop(QStringLiteral("Het garandeerde deel kan niet groter zijn dan het doelkapitaal volgens offerte"),
                    p.garantie);
    if (!geldig)
        return false;
    if (!p.fondsen->GetVisible())
        return true;
    const auto naamMelding = [](int aRij) {
        return VerplichtVeldMelding(QStringLiteral("Fondsnaam %1").arg(aRij));
    };
    return CheckFondsen(fondsRijen(), naamMelding,
                        QStringLiteral("De som van de fondspercentages is ongelijk aan 100."));
}

// --- restoration advice -----------------------------------------------------------------

void BestaandePolisPageControllerT::SetHerstelAdviesWizard(HerstelAdviesWizardT aWizard)
{
    herstelWizard() = std::move(aWizard);
}

void BestaandePolisPageControllerT::StartHerstelAdvies(GemengdeVerzekeringDataT &aPolis,
                                                       BDEObjectTreeStorageT *aStorage)
{
    if (aPolis.HerstelAdvies.getCount() == 0) {
        GemengdeVerzekeringItemFieldT tmp(QStringLiteral("tmp"));
        tmp.getGemengdeVerzekering().assign(aPolis);
        HerstelAdviesItemDataT &item = aPolis.HerstelAdvies.addNew();
        item.AagepastHuidigeGemengdeVerzekering.getGemengdeVerzekering().assign(tmp.getGemengdeVerzekering());
        if (aStorage)
            aStorage->save();
    }
    if (herstelWizard())
        herstelWizard()(aPolis, aStorage);
    else
        ShowMessageEx(kHerstelNietBeschikbaar);
}

// --- the savings page -------------------------------------------------------------------

const QString BestaandeSpaarPolisPageControllerT::kTitel =
    QStringLiteral("Voer hier de bestaande spaarverzekering en/of bankspaarrekening in");
const QString BestaandeSpaarPolisPageControllerT::kBanksparenVoor2008 = QStringLiteral(
    "De Wetswijziging die banksparen mogelijk maakt, is op 1 januari 2008 ingegaan.\rEen "
    "bankspaarrekening kan dus niet vóór 1 januari 2008 zijn ingegaan.");
const QString BestaandeSpaarPolisPageControllerT::kRisicodeelTeGroot =
    QStringLiteral("Het risicodeel van de spaarpremie kan nooit groter zijn dan de totale premie");

BestaandeSpaarPolisPageControllerT::BestaandeSpaarPolisPageControllerT(int anIndex)
    : BestaandePolisPageControllerT(BestaandePolisSoortT::Spaar, anIndex)
{
}

GemengdeVerzekeringDataT &
BestaandeSpaarPolisPageControllerT::PolisUit(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen)
{
    return aVoorzieningen.BestaandeSpaarPolissen.getItems(Index());
}

int BestaandeSpaarPolisPageControllerT::ProductSoort()
{
    const BooleanControlAdapterT &bankspaar = *Plane().bankspaar;
    return !bankspaar.IsEmpty() && bankspaar.GetValue() ? 8 : 2;
}

void BestaandeSpaarPolisPageControllerT::Activate()
{
    BestaandePolisPageControllerT::Activate();
    BestaandeLevenPolisViewPlaneT &p = Plane();
    p.geschatDoelvermogen->SetVisible(false);
    p.fondsen->SetVisible(false);
    p.garantie->SetVisible(false);
    p.netto->SetVisible(false);
    if (p.bruto->CaptionAdapter())
        p.bruto->CaptionAdapter()->SetCaption(QString());
    Verplicht(p.bruto);
    p.risicoDeel->SetVisible(true);
    bankspaar();
    p.bankspaar->SetVisible(true);
    p.rendementCaption->SetCaption(QStringLiteral("Huidige spaarrente"));
    p.naastVeldCaption->SetCaption(QStringLiteral("Bankspaarrekening?"));
    p.TitleCaption->SetCaption(kTitel);
    SetModified(false);
}

void BestaandeSpaarPolisPageControllerT::bankspaar()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    const bool bank = ProductSoort() == 8;
    if (bank)
        p.fiscaal->SetValue(polis_keuze::kBox1);
    p.fiscaal->SetEnabled(!bank);
    p.ShowClientCover(!bank);
    p.ShowPartnerCover(!bank);
    p.risicoDeel->SetVisible(!bank);
    if (bank)
        fiscaal();
    fProducten.Vul(*p.product, ProductSoort(), fProductCode);
    product();
}

void BestaandeSpaarPolisPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    BestaandePolisPageControllerT::Changed(anAdapter);
    if (anAdapter == Plane().bankspaar)
        bankspaar();
}

bool BestaandeSpaarPolisPageControllerT::Validate()
{
    BestaandeLevenPolisViewPlaneT &p = Plane();
    bool geldig = BestaandePolisPageControllerT::Validate();
    const bool bank = ProductSoort() == 8;
    if (geldig && bank && Gevuld(*p.ingangsdatum) && p.ingangsdatum->GetValue() < MakeDate(1, 1, 2008)) {
        ShowError(kBanksparenVoor2008, p.ingangsdatum);
        geldig = false;
    }
    if (!bank && Waarde(*p.premie) < Waarde(*p.risicoDeel)) {
        ShowError(kRisicodeelTeGroot, p.risicoDeel);
        geldig = false;
    }
    return geldig;
}
