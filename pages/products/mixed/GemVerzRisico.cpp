#include "pages/products/mixed/GemVerzRisico.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/mixed/GemVerzSpaarfondsen.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/constants/Constanten.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/TarvoShowMessage.h"

#include <algorithm>

namespace {

constexpr int kRisicoNietRoker = 5;
constexpr double kRisicoStandaardPercentage = 8;

// The cover lists of the ABN AMRO products by marital status.
const QString kRisicoG = QStringLiteral("Gelijkblijvend, of 110% poliswaarde");
const QString kRisicoS = QStringLiteral("Polissplitsing, Gelijkblijvend, of 110% poliswaarde");
const QString kRisicoP = QStringLiteral("Percentage opgebouwd waarde");
const QString kRisicoW = QStringLiteral("110% poliswaarde");

struct RisicoAbnLijstenT
{
    const char *product;
    QStringList volledigClient, volledigPartner;
    QStringList alleenClient, alleenPartner;
    QStringList gemeenschapClient, gemeenschapPartner;
};

const std::vector<RisicoAbnLijstenT> &risicoAbnLijsten()
{
    static const std::vector<RisicoAbnLijstenT> lijsten{
        {"AASG", {kRisicoG, kRisicoS, kRisicoW}, {kRisicoG, kRisicoW, kRisicoS}, {kRisicoG, kRisicoW}, {kRisicoG, kRisicoW},
         {kRisicoG, kRisicoW}, {kRisicoG, kRisicoW}},
        {"AAMG", {kRisicoG, kRisicoS}, {kRisicoG, kRisicoS}, {kRisicoP, kRisicoG}, {kRisicoP, kRisicoG}, {kRisicoP, kRisicoG},
         {kRisicoG}},
        {"AASZ", {kRisicoG, kRisicoS}, {kRisicoG, kRisicoS}, {kRisicoG}, {kRisicoG}, {kRisicoG}, {kRisicoG}},
    };
    return lijsten;
}

// Where the box split takes the amounts from: the loan part's figure for
// the client and for the partner, by who is insured.
enum class RisicoBoxBronT { Geen, OVRClient1, OVRClient3, OVRpartner1, OVRpartner3 };

struct RisicoBoxSplitT
{
    const char *subproduct;
    enum class VastT { Bedragen, Leven, LevenEnOverlijden } vast;
    RisicoBoxBronT clientAlleen, partnerAlleen, beidenClient, beidenPartner;
};

constexpr RisicoBoxSplitT kRisicoBoxSplits[] = {
    {"ovr3", RisicoBoxSplitT::VastT::Bedragen, RisicoBoxBronT::OVRClient1, RisicoBoxBronT::OVRpartner1,
     RisicoBoxBronT::OVRClient1, RisicoBoxBronT::OVRpartner1},
    {"lev1", RisicoBoxSplitT::VastT::Leven, RisicoBoxBronT::Geen, RisicoBoxBronT::Geen, RisicoBoxBronT::Geen,
     RisicoBoxBronT::Geen},
    {"levovr1", RisicoBoxSplitT::VastT::LevenEnOverlijden, RisicoBoxBronT::OVRClient1, RisicoBoxBronT::OVRpartner1,
     RisicoBoxBronT::OVRClient1, RisicoBoxBronT::OVRpartner1},
    {"levovr3", RisicoBoxSplitT::VastT::LevenEnOverlijden, RisicoBoxBronT::OVRClient1, RisicoBoxBronT::OVRpartner1,
     RisicoBoxBronT::OVRClient1, RisicoBoxBronT::OVRpartner1},
    {"ovr3cl", RisicoBoxSplitT::VastT::Bedragen, RisicoBoxBronT::OVRClient1, RisicoBoxBronT::Geen,
     RisicoBoxBronT::OVRClient1, RisicoBoxBronT::OVRpartner1},
    {"ovr3pa", RisicoBoxSplitT::VastT::Bedragen, RisicoBoxBronT::Geen, RisicoBoxBronT::OVRpartner3,
     RisicoBoxBronT::OVRClient3, RisicoBoxBronT::OVRpartner3},
    {"lev1cl", RisicoBoxSplitT::VastT::Leven, RisicoBoxBronT::Geen, RisicoBoxBronT::Geen, RisicoBoxBronT::Geen,
     RisicoBoxBronT::Geen},
    {"lev1pa", RisicoBoxSplitT::VastT::Leven, RisicoBoxBronT::Geen, RisicoBoxBronT::Geen, RisicoBoxBronT::Geen,
     RisicoBoxBronT::Geen},
};

double risicoBoxBedrag(const LeningdeelDataT &aDeel, RisicoBoxBronT aBron)
{
    const BoxenSplitsingInfoFieldT &b = aDeel.BoxenSplitsingInfo;
    switch (aBron) {
    case RisicoBoxBronT::OVRClient1:
        return b.OVRClient1.getValue();
    case RisicoBoxBronT::OVRClient3:
        return b.OVRClient3.getValue();
    case RisicoBoxBronT::OVRpartner1:
        return b.OVRpartner1.getValue();
    case RisicoBoxBronT::OVRpartner3:
        return b.OVRpartner3.getValue();
    case RisicoBoxBronT::Geen:
        break;
    }
    return 0;
}

// A method combo that shows "-" and cannot be changed.
void risicoStreep(StringControlAdapterT &aLijst)
{
    aLijst.ClearItems();
    aLijst.AddItem(QStringLiteral("-"));
    aLijst.ItemsChanged();
    aLijst.SetItemIndex(0);
    aLijst.SetEnabled(false);
}

GemVerzRisicoServicesT risicoStandaard(GemVerzRisicoServicesT aServices)
{
    if (!aServices.module)
        aServices.module = [](const QString &aCode) { return PolisBlackboxController().CreateVerzekeringBlackbox(aCode); };
    if (!aServices.moduleFout)
        aServices.moduleFout = [] { return PolisBlackboxController().lastError(); };
    if (!aServices.productNaam)
        aServices.productNaam = [](const QString &aCode) { return PolisBlackboxController().GetProductNaam(aCode); };
    return aServices;
}

} // namespace

const QString GemVerzRisicoPageControllerT::kSpaarToekomstHulp = QStringLiteral(
    "Bij Hypotrust SpaarToekomst is het mogelijk/verplicht om een deel van de risicodekking te betrekken op het "
    "spaargedeelte.\r"
    "Dit deel moet minimaal 50%, en maximaal 100% zijn van het doelkapitaal op de spaarrekening.\r"
    "In geval van twee verzekerden moet het gedeelte per persoon gelijk zijn.\r"
    "Als er een dalende risicodekking wordt opgegeven, dan zal het spaarrisicodeel toch gewoon gelijkblijvend zijn. "
    "Dit zal niet goed zichtbaar worden in verdere berekeningen.");

const QString GemVerzRisicoPageControllerT::kPolissplitsing = QStringLiteral(
    "U heeft gekozen voor polissplitsing. Vul alleen het doelvermogen van de cliënt in.\r"
    "Het overlijdensrisicobedrag van cliënt en partner worden automatisch berekend.\r"
    "De totale premie voor Cliënt en partner zal worden weergegeven.");

GemVerzRisicoPageControllerT::GemVerzRisicoPageControllerT(GemVerzRisicoServicesT aServices)
    : PlanePageControllerT(QString(), QString()), fServices(risicoStandaard(std::move(aServices)))
{
}

GemVerzRisicoPageControllerT::~GemVerzRisicoPageControllerT() = default;

std::unique_ptr<WizardPageViewT> GemVerzRisicoPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<GemVerzRisicoViewT>());
}

void GemVerzRisicoPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    GemVerzRisicoViewT &p = Plane();
    for (DekkingT *d : {&p.Client, &p.Partner})
        d->btnSpaarToekomstHelp->OnClick = [this](ControlAdapterT *) { ToonSpaarToekomstHulp(); };
}

void GemVerzRisicoPageControllerT::ToonSpaarToekomstHulp()
{
    ShowMessageEx(kSpaarToekomstHulp);
}

// ---- what the rules read ---------------------------------------------------------------

QString GemVerzRisicoPageControllerT::code() const
{
    return fPolis ? fPolis->Product.getValue() : QString();
}

bool GemVerzRisicoPageControllerT::isCode(std::initializer_list<const char *> someCodes) const
{
    const QString c = code();
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *s) { return c == QLatin1String(s); });
}

bool GemVerzRisicoPageControllerT::heeftPartner() const
{
    return fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
}

int GemVerzRisicoPageControllerT::verzekerden() const
{
    const int v = fPolis ? fPolis->Verzekerden.getValue() : 0;
    // Client and partner apart are both insured on this page.
    return v == 4 ? 2 : v;
}

bool GemVerzRisicoPageControllerT::clientVerzekerd() const
{
    return verzekerden() == 0 || verzekerden() == 2;
}

bool GemVerzRisicoPageControllerT::partnerVerzekerd() const
{
    return verzekerden() == 1 || verzekerden() == 2;
}

double GemVerzRisicoPageControllerT::leningdeelBedrag() const
{
    return fLeningdeel ? fLeningdeel->getBedrag() : 0;
}

QString GemVerzRisicoPageControllerT::arrangement() const
{
    return fLeningdeel ? fLeningdeel->Arrangement.getValue() : QString();
}

PersoonsGegevensFieldT *GemVerzRisicoPageControllerT::persoon(bool aPartner) const
{
    if (!fHuidigeSituatie)
        return nullptr;
    AnalyseAlgemeenDataT &a = fHuidigeSituatie->getAlgemeneGegevens().getAnalyseAlgemeen();
    return aPartner ? &a.PartnerGegevens : &a.ClientGegevens;
}

std::unique_ptr<BlackBoxRisicoDekkingT> GemVerzRisicoPageControllerT::dekking(const DekkingT &aDekking) const
{
    const QString methode = aDekking.cmbxDekkingsmethode->GetText();
    return fModule && !methode.isEmpty() ? fModule->GetRisicoDekking(methode) : nullptr;
}

int GemVerzRisicoPageControllerT::dekkingType(const DekkingT &aDekking) const
{
    const auto d = dekking(aDekking);
    return d ? d->dekkingtype : -1;
}

GemVerzRisicoPageControllerT::DekkingT &GemVerzRisicoPageControllerT::ander(const DekkingT &aDekking)
{
    return isPartner(aDekking) ? Plane().Client : Plane().Partner;
}

bool GemVerzRisicoPageControllerT::isPartner(const DekkingT &aDekking) const
{
    return &aDekking == &const_cast<GemVerzRisicoPageControllerT *>(this)->Plane().Partner;
}

double GemVerzRisicoPageControllerT::getSpaarfondsPercentage() const
{
    if (!fPolis || !fModule)
        return 0;
    const std::vector<BlackBoxFondsT> &fondsen = fModule->GetFondsController().fondsen();
    for (int i = 0; i < fPolis->Fondskeuze.getCount(); ++i) {
        const FondsDataT &keuze = fPolis->Fondskeuze.getItems(i);
        if (keuze.Verdeling.getValue() <= 0)
            continue;
        const auto fonds = std::find_if(fondsen.begin(), fondsen.end(), [&](const BlackBoxFondsT &f) {
            return f.GUID == keuze.FondsId.getValue();
        });
        if (fonds != fondsen.end() && fonds->IsSpaarFonds)
            return keuze.Verdeling.getValue();
    }
    return 0;
}

// ---- binding -------------------------------------------------------------------------

void GemVerzRisicoPageControllerT::SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                                           HuidigeSituatieFieldT *aHuidigeSituatie,
                                           HypotheekBerekeningItemDataT *aBerekening)
{
    GemVerzRisicoViewT &p = Plane();
    // 1.
    fPolis = aPolis;
    fLeningdeel = aLeningdeel;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    fModule = fPolis && !code().isEmpty() ? fServices.module(code()) : nullptr;
    if (!fModule) {
        for (DekkingT *d : {&p.Client, &p.Partner}) {
            d->cmbxDekkingsmethode->ClearItems();
            d->cmbxDekkingsmethode->ItemsChanged();
        }
        const QString fout = fServices.moduleFout();
        ShowErrorText(fout.isEmpty() ? QStringLiteral("Verzekering niet gevonden") : fout);
        return;
    }
    // 2. to 4.
    vulDekkingen();
    // 5.
    ValueSetT klassen;
    for (int i = 0; i < fModule->getAantalBeroepsKlassen(); ++i) {
        bool ok = false;
        const int klasse = fModule->getInfoBeroepsKlasse(i).toInt(&ok);
        if (ok && klasse >= 0)
            klassen.include(klasse);
    }
    for (DekkingT *d : {&p.Client, &p.Partner})
        d->cmbxBeroepsklasse->SetAllowedValues(klassen);
    // 6.
    TransferData(*fPolis, true);
    for (DekkingT *d : {&p.Client, &p.Partner})
        if (d->cmbxDekkingsmethode->IsEmpty() && d->cmbxDekkingsmethode->GetItemCount() > 0)
            d->cmbxDekkingsmethode->SetItemIndex(0);
    // 7.
    verzekerdenInschakelen();
    // 8.
    gelijkeBedragenBijLaden();
}

void GemVerzRisicoPageControllerT::zetLijst(StringControlAdapterT &aLijst, const QStringList &someItems)
{
    aLijst.ClearItems();
    for (const QString &item : someItems)
        aLijst.AddItem(item);
    aLijst.ItemsChanged();
    aLijst.SetItemIndex(-1);
}

void GemVerzRisicoPageControllerT::verwijderItem(StringControlAdapterT &aLijst, int anIndex)
{
    QStringList items = aLijst.GetItems();
    if (anIndex < 0 || anIndex >= items.size())
        return;
    const QString gekozen = aLijst.GetText();
    items.removeAt(anIndex);
    zetLijst(aLijst, items);
    if (items.contains(gekozen))
        aLijst.SetText(gekozen);
}

void GemVerzRisicoPageControllerT::vulDekkingen()
{
    GemVerzRisicoViewT &p = Plane();
    const bool abn = isCode({"AAMG", "AASG", "AASZ"});
    if (abn) {
        FillAbnDekkingen(fHuidigeSituatie
                             ? fHuidigeSituatie->getAlgemeneGegevens().getAnalyseAlgemeen().BurgerlijkeStaat.getValue()
                             : -1);
    } else {
        QStringList namen;
        for (int i = 0; i < fModule->getAantalRisicoDekkingen(); ++i)
            namen << fModule->getInfoRisicoDekking(i);
        for (DekkingT *d : {&p.Client, &p.Partner})
            zetLijst(*d->cmbxDekkingsmethode, namen);
    }
    // 3.
    if (isCode({"INGMWH"}) && beidenVerzekerd())
        for (DekkingT *d : {&p.Client, &p.Partner})
            while (d->cmbxDekkingsmethode->GetItemCount() > 1)
                verwijderItem(*d->cmbxDekkingsmethode, 0);
    if (isCode({"AEGLLW"}))
        verwijderItem(*p.Partner.cmbxDekkingsmethode, 1);
    // 4.
    if (abn) {
        const int situatie = fPolis->UitgangsSituatie.getValue();
        const bool doelvermogen = situatie == 7 || situatie == 8 || situatie == 12;
        if ((!beidenVerzekerd() || !doelvermogen) && p.Client.cmbxDekkingsmethode->GetItemCount() > 2)
            verwijderItem(*p.Client.cmbxDekkingsmethode, 2);
        verwijderItem(*p.Partner.cmbxDekkingsmethode, 2);
    }
}

void GemVerzRisicoPageControllerT::FillAbnDekkingen(int aBurgerlijkeStaat)
{
    GemVerzRisicoViewT &p = Plane();
    const QString c = code();
    const auto lijsten = std::find_if(risicoAbnLijsten().begin(), risicoAbnLijsten().end(),
                                      [&](const RisicoAbnLijstenT &l) { return c == QLatin1String(l.product); });
    QStringList client, partner;
    if (lijsten != risicoAbnLijsten().end()) {
        const int s = aBurgerlijkeStaat;
        const bool zonderPartner = BurgerlijkeStaatZonderPartner(s);
        if (s == 1 || s == 3 || s == 4 || s == 6 || (zonderPartner && heeftPartner())) {
            client = lijsten->volledigClient;
            partner = lijsten->volledigPartner;
        } else if (zonderPartner) {
            client = lijsten->alleenClient;
            partner = lijsten->alleenPartner;
        } else if (s == 0 || s == 5) {
            client = lijsten->gemeenschapClient;
            partner = lijsten->gemeenschapPartner;
        }
    }
    p.Client.cmbxDekkingsmethode->Clear();
    zetLijst(*p.Client.cmbxDekkingsmethode, client);
    zetLijst(*p.Partner.cmbxDekkingsmethode, partner);
}

void GemVerzRisicoPageControllerT::verzekerdenInschakelen()
{
    GemVerzRisicoViewT &p = Plane();
    const bool client = verzekerden() != 1;
    const bool partner = verzekerden() != 0;
    p.Client.grpDekking->SetVisible(true);
    p.Partner.grpDekking->SetVisible(partner);
    for (auto [d, aan] : {std::pair{&p.Client, client}, std::pair{&p.Partner, partner}})
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 d->cmbxDekkingsmethode, d->edtBedrag, d->edtDaaltNaar, d->edtPercentage, d->chckbxPremievrijstellingAO,
                 d->cmbxBeroepsklasse, d->chckbxJaarSubstitutie, d->chckbxPolisLooptdoorNaOverlijden})
            a->SetEnabled(aan);
}

void GemVerzRisicoPageControllerT::gelijkeBedragenBijLaden()
{
    GemVerzRisicoViewT &p = Plane();
    if (!beidenVerzekerd() || !fModule->VerzekerdeBedragenGelijk(p.Client.cmbxDekkingsmethode->GetText()))
        return;
    FloatControlAdapterT &client = *p.Client.edtBedrag;
    FloatControlAdapterT &partner = *p.Partner.edtBedrag;
    if (!client.IsEmpty() && !partner.IsEmpty()) {
        if (client.GetValue() >= 0)
            partner.SetValue(client.GetValue());
        else if (partner.GetValue() >= 0)
            client.SetValue(partner.GetValue());
        return;
    }
    // An empty amount takes the loan part, not the other person's amount.
    for (FloatControlAdapterT *bedrag : {&client, &partner})
        if (bedrag->IsEmpty() && fLeningdeel)
            bedrag->SetValue(leningdeelBedrag());
}

// ---- loading and storing -----------------------------------------------------------------

void GemVerzRisicoPageControllerT::TransferData(GemengdeVerzekeringDataT &aPolis, bool aLaden)
{
    GemVerzRisicoViewT &p = Plane();
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    // 1.
    transferPersonen(aLaden);
    // 2. A waiver that cannot be chosen is not stored as chosen.
    const std::pair<BooleanControlAdapterT *, DataBooleanFieldT *> vrijstellingen[] = {
        {p.Client.chckbxPremievrijstellingAO, &aPolis.PremievrijstellingAOClient},
        {p.Partner.chckbxPremievrijstellingAO, &aPolis.PremievrijstellingAOPartner}};
    for (const auto &[vink, veld] : vrijstellingen) {
        if (aLaden || (vink->GetEnabled() && vink->GetVisible()))
            TransferAdapterValue(*vink, *veld, richting);
        else
            veld->setValue(false);
    }
    // 3. With the year substitution, which the product module is given.
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.Client.chckbxPolisLooptdoorNaOverlijden, &aPolis.PolisLooptdoorNaOverlijdenClient},
        {p.Partner.chckbxPolisLooptdoorNaOverlijden, &aPolis.PolisLooptdoorNaOverlijdenPartner},
        {p.Client.cmbxDekkingsmethode, &aPolis.DekkingsmethodeClient},
        {p.Partner.cmbxDekkingsmethode, &aPolis.DekkingsmethodePartner},
        {p.Client.cmbxBeroepsklasse, &aPolis.BeroepsklasseClient},
        {p.Partner.cmbxBeroepsklasse, &aPolis.BeroepsklassePartner},
        {p.Client.chckbxJaarSubstitutie, &aPolis.jaarSubstitutieClient},
        {p.Partner.chckbxJaarSubstitutie, &aPolis.jaarSubstitutiePartner},
    };
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, richting);
    // 4.
    transferDekking(p.Client, aLaden);
    transferDekking(p.Partner, aLaden);
    // 5.
    if (aLaden) {
        const double spaar = aPolis.SpaarRisicoBedrag.getValue();
        if (spaar > 0) {
            if (clientVerzekerd())
                p.Client.edtSpaarRisicoBedrag->SetValue(spaar);
            if (partnerVerzekerd())
                p.Partner.edtSpaarRisicoBedrag->SetValue(spaar);
        }
        return;
    }
    double spaar = 0;
    if (getSpaarfondsPercentage() == 100)
        spaar = partnerVerzekerd() ? aPolis.BedragPartner.getValue() : aPolis.BedragClient.getValue();
    for (DekkingT *d : {&p.Client, &p.Partner})
        if (d->edtSpaarRisicoBedrag->GetVisible())
            spaar = d->edtSpaarRisicoBedrag->GetValue();
    aPolis.SpaarRisicoBedrag.setValue(spaar);
}

void GemVerzRisicoPageControllerT::transferPersonen(bool aLaden)
{
    GemVerzRisicoViewT &p = Plane();
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        PersoonsGegevensFieldT *gegevens = persoon(isPartner(*d));
        if (!gegevens)
            continue;
        const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
            {d->edtLengte, &gegevens->Lengte},         {d->edtGewicht, &gegevens->Gewicht},
            {d->cmbxRookGedrag, &gegevens->RookGedrag}, {d->clndrRookStop, &gegevens->RookStop},
            {d->edtRookAantal, &gegevens->RookAantal}};
        for (const auto &[adapter, veld] : velden)
            TransferAdapterValue(*adapter, *veld, richting);
    }
}

void GemVerzRisicoPageControllerT::transferDekking(DekkingT &aDekking, bool aLaden)
{
    GemengdeVerzekeringDataT &polis = *fPolis;
    const bool partner = isPartner(aDekking);
    DataFloatFieldT &bedrag = partner ? polis.BedragPartner : polis.BedragClient;
    DataFloatFieldT &daaltNaar = partner ? polis.BedragPartnerDaaltNaar : polis.BedragClientDaaltNaar;
    DataFloatFieldT &percentage = partner ? polis.PercentagePartner : polis.PercentageClient;
    const auto d = dekking(aDekking);
    if (aLaden) {
        TransferAdapterValue(*aDekking.edtBedrag, bedrag, TransferDirectionT::FieldToControl);
        if (d && d->bedragdaaltnaar)
            TransferAdapterValue(*aDekking.edtDaaltNaar, daaltNaar, TransferDirectionT::FieldToControl);
        if (d && d->percentage)
            TransferAdapterValue(*aDekking.edtPercentage, percentage, TransferDirectionT::FieldToControl);
        return;
    }
    // A cover on the policy's value or a premium refund insures no amount.
    if (d && (d->dekkingtype == 3 || d->dekkingtype == 4 || d->dekkingtype == 6)) {
        aDekking.edtBedrag->SetValue(0);
        aDekking.edtDaaltNaar->SetValue(0);
        bedrag.setValue(0);
        daaltNaar.setValue(0);
    }
    if (d && d->bedrag)
        TransferAdapterValue(*aDekking.edtBedrag, bedrag, TransferDirectionT::ControlToField);
    if (d && d->bedragdaaltnaar)
        TransferAdapterValue(*aDekking.edtDaaltNaar, daaltNaar, TransferDirectionT::ControlToField);
    else
        daaltNaar.setValue(0);
    if (d && d->percentage)
        TransferAdapterValue(*aDekking.edtPercentage, percentage, TransferDirectionT::ControlToField);
    else
        percentage.setValue(0);
}

void GemVerzRisicoPageControllerT::StoreData(GemengdeVerzekeringDataT *aPolis)
{
    // A page that loaded nothing holds nothing of the policy.
    if (!aPolis || !fModule || !HasView())
        return;
    TransferData(*aPolis, false);
    SetModified(false);
}

// ---- showing -------------------------------------------------------------------------------

void GemVerzRisicoPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    GemVerzRisicoViewT &p = Plane();
    fBedragenVast = false;
    // 1.
    ShowProductImage(code());
    p.TitleCaption->SetCaption(QStringLiteral("Gemengde verzekering ") + fServices.productNaam(code()));
    if (!fModule || !fPolis)
        return;
    fLaden = true;
    for (DekkingT *d : {&p.Client, &p.Partner})
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{d->cmbxDekkingsmethode, d->edtLengte,
                                                                            d->edtGewicht, d->cmbxRookGedrag,
                                                                            d->edtRookAantal})
            a->SetRequired(true);
    // 2.
    if (p.Client.cmbxRookGedrag->IsEmpty())
        p.Client.cmbxRookGedrag->SetValue(kRisicoNietRoker);
    if (heeftPartner() && p.Partner.cmbxRookGedrag->IsEmpty())
        p.Partner.cmbxRookGedrag->SetValue(kRisicoNietRoker);
    if (!heeftPartner()) {
        p.Partner.clndrRookStop->SetVisible(false);
        p.Partner.edtRookAantal->SetVisible(false);
    }
    p.setClientDifferentiatieVisible(false);
    p.setPartnerDifferentiatieVisible(false);
    Changed(p.Client.cmbxRookGedrag);
    Changed(p.Partner.cmbxRookGedrag);
    // 3.
    p.setSpaarRisicoVisible(false, false);
    const QString groot = code().toUpper();
    const double spaarfonds = getSpaarfondsPercentage();
    if ((groot == QLatin1String("HTST") || groot == QLatin1String("GVST")) && spaarfonds > 0 && spaarfonds < 100)
        p.setSpaarRisicoVisible(clientVerzekerd(), partnerVerzekerd());
    // 4.
    fIsGoudseFlexx = code() == ConstantenT::CodeGoudseFlexx;
    fIsGoudseSpaarSlim = code() == ConstantenT::CodeGoudseSpaarSlim;
    p.Client.chckbxPolisLooptdoorNaOverlijden->SetVisible(fModule->info().PolisLooptDoorClientMogelijk);
    p.Partner.chckbxPolisLooptdoorNaOverlijden->SetVisible(fModule->info().PolisLooptDoorPartnerMogelijk);
    // 5.
    const bool jaarSubstitutie = isCode({"WTACTG", "WTOPTG", "WTOPT", "WTACT"});
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        if (d->cmbxDekkingsmethode->IsEmpty() && d->cmbxDekkingsmethode->GetItemCount() > 0)
            d->cmbxDekkingsmethode->SetItemIndex(0);
        d->edtBedrag->SetReadOnly(false);
        d->chckbxJaarSubstitutie->SetVisible(jaarSubstitutie);
        if (ConstantenT::IsFalconProduct(code()))
            d->chckbxPremievrijstellingAO->SetEnabled(false);
    }
    // 6. and 7.
    titel();
    omschrijving();
    // 8.
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        if (isPartner(*d) && !partnerVerzekerd())
            continue;
        if (d->edtBedrag->IsEmpty() && fLeningdeel)
            d->edtBedrag->SetValue(leningdeelBedrag());
        if (d->edtPercentage->IsEmpty())
            d->edtPercentage->SetValue(kRisicoStandaardPercentage);
    }
    Changed(p.Client.cmbxDekkingsmethode);
    SetModified(false);
    if (partnerVerzekerd()) {
        Changed(p.Partner.cmbxDekkingsmethode);
        SetModified(false);
    }
    // 9.
    if (isCode({"AASZ", "AASG"}) && dekkingType(p.Client) == 5)
        for (DekkingT *d : {&p.Client, &p.Partner})
            d->edtBedrag->SetValue(leningdeelBedrag());
    // 10.
    polisLooptDoorRegels();
    // 11.
    if (isCode({"WUHSPX", "WUHSP"}))
        for (DekkingT *d : {&p.Client, &p.Partner}) {
            d->edtBedrag->SetValue(leningdeelBedrag());
            d->edtBedrag->SetReadOnly(true);
        }
    // 12.
    if (isCode({"DLHSV"}) && beidenVerzekerd()) {
        for (DekkingT *d : {&p.Client, &p.Partner})
            while (d->cmbxDekkingsmethode->GetItemCount() > 1)
                verwijderItem(*d->cmbxDekkingsmethode, d->cmbxDekkingsmethode->GetItemCount() - 1);
        dlhsvRegel();
    }
    // 13.
    ApplyBoxSplit();
    fLaden = false;
    SetModified(false);
}

void GemVerzRisicoPageControllerT::titel()
{
    QString tekst;
    if (isCode({"VIAV"}))
        tekst = QStringLiteral("Gemengde verzekering ") + fPolis->VrijeProduktnaam.getValue() + QStringLiteral(" van ")
            + fPolis->VrijeMaatschappijNaam.getValue().trimmed();
    else if (fModule->VerzekeringsVorm() == 8)
        tekst = QStringLiteral("Geblokkeerde spaarrekening (SEW) ") + fServices.productNaam(code());
    else
        tekst = QStringLiteral("Gemengde verzekering ") + fServices.productNaam(code());
    Plane().TitleCaption->SetCaption(tekst);
}

void GemVerzRisicoPageControllerT::omschrijving()
{
    const auto tarief = [this](bool aPartner) {
        const PersoonsGegevensFieldT *gegevens = persoon(aPartner);
        const bool roker = gegevens && gegevens->Roker.getValue();
        const QString wie = aPartner ? QStringLiteral("partner") : QStringLiteral("cliënt");
        return (roker ? QStringLiteral("rokerstarief voor ") : QStringLiteral("niet-rokerstarief voor ")) + wie;
    };
    QString tekst = QStringLiteral("Gerekend wordt (indien van toepassing) met ") + tarief(false);
    if (partnerVerzekerd())
        tekst += QStringLiteral(" en ") + tarief(true);
    Plane().DescriptionCaption->SetCaption(tekst);
}

void GemVerzRisicoPageControllerT::polisLooptDoorRegels()
{
    GemVerzRisicoViewT &p = Plane();
    BooleanControlAdapterT &client = *p.Client.chckbxPolisLooptdoorNaOverlijden;
    BooleanControlAdapterT &partner = *p.Partner.chckbxPolisLooptdoorNaOverlijden;
    const bool box1 = fPolis->FiscaleBehandeling.getValue() == 2;
    if (isCode({"AASZ"})) {
        client.SetVisible(false);
        partner.SetVisible(false);
    } else if (isCode({"AASG"})) {
        client.SetVisible(!box1);
        partner.SetVisible(!box1);
    } else if (isCode({"AAMG"})) {
        client.SetVisible(false);
        if (box1)
            partner.SetVisible(false);
    }
}

void GemVerzRisicoPageControllerT::ApplyBoxSplit()
{
    fBedragenVast = false;
    if (!fPolis)
        return;
    GemVerzRisicoViewT &p = Plane();
    const QString subproduct = fPolis->getSubproductNaam();
    const auto split = std::find_if(std::begin(kRisicoBoxSplits), std::end(kRisicoBoxSplits),
                                    [&](const RisicoBoxSplitT &s) { return subproduct == QLatin1String(s.subproduct); });
    if (split == std::end(kRisicoBoxSplits))
        return;
    fBedragenVast = true;
    p.TitleCaption->SetCaption(p.TitleCaption->GetCaption() + GemVerzSubproductTitel(subproduct));
    using VastT = RisicoBoxSplitT::VastT;
    switch (split->vast) {
    case VastT::Bedragen:
        for (DekkingT *d : {&p.Client, &p.Partner}) {
            d->edtBedrag->SetRequired(false);
            d->edtBedrag->SetReadOnly(true);
        }
        break;
    case VastT::Leven:
        for (DekkingT *d : {&p.Client, &p.Partner}) {
            risicoStreep(*d->cmbxDekkingsmethode);
            d->edtBedrag->SetEnabled(false);
            d->edtBedrag->SetValue(0);
        }
        break;
    case VastT::LevenEnOverlijden:
        risicoStreep(*p.Partner.cmbxDekkingsmethode);
        for (DekkingT *d : {&p.Client, &p.Partner})
            d->edtBedrag->SetEnabled(false);
        break;
    }
    if (!fLeningdeel)
        return;
    const auto zet = [this](DekkingT &aDekking, RisicoBoxBronT aBron) {
        if (aBron != RisicoBoxBronT::Geen)
            aDekking.edtBedrag->SetValue(risicoBoxBedrag(*fLeningdeel, aBron));
    };
    if (beidenVerzekerd()) {
        zet(p.Client, split->beidenClient);
        zet(p.Partner, split->beidenPartner);
    } else if (partnerVerzekerd()) {
        zet(p.Partner, split->partnerAlleen);
    } else {
        zet(p.Client, split->clientAlleen);
    }
}
