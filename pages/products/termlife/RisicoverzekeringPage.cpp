#include "pages/products/termlife/RisicoverzekeringPage.h"

#include "core/catalogue/InsuranceEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/persons/PersoonAdapters.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/constants/Constanten.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/ValWaarden.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/WebpaginaOpenen.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

using BeroepsklasseControlAdapterT = EnumerationControlAdapterOfT<BBBeroepsKlasseEnumerationT>;
using PVIControlAdapterT = EnumerationControlAdapterOfT<PVIdekkingEnumerationT>;

const QString kVrijeInvoer = QStringLiteral("VIRV");
constexpr int kRisicoTermijnMaand = 1;
// The product-database value that switches on the REAAL extranet option.
constexpr int kValExtranetREAAL = 310;

PageRowSpecT rvRij(const QString &aCaption, PageControlSpecT aControl, const QString &anEenheid = {},
                 const QString &anInfo = {})
{
    return {aCaption, aControl, {}, anEenheid, anInfo};
}

PageControlSpecT rvBedrag(const QString &aNaam)
{
    PageControlSpecT c{PageControlKindT::Amount, aNaam};
    c.digits = 10;
    c.decimals = 2;
    return c;
}

PageControlSpecT rvJaren(const QString &aNaam)
{
    return {.kind = PageControlKindT::Number, .name = aNaam, .digits = 2};
}

PageRowSpecT rvVink(const QString &aTekst, const QString &aNaam, const QString &anInfo = {})
{
    return rvRij(QString(), {.kind = PageControlKindT::Check, .name = aNaam, .text = aTekst}, {}, anInfo);
}

// The cover of one person; the partner's falls-to caption has no colon.
PageGroupSpecT dekkingGroep(bool aPartner)
{
    const QString wie = aPartner ? QStringLiteral("Partner") : QStringLiteral("Client");
    const QString pvi = aPartner ? QStringLiteral("cmbxPVIpartner") : QStringLiteral("cmbxPVIclient");
    PageGroupSpecT g;
    g.name = QStringLiteral("grpRisicodekking") + wie;
    g.caption = aPartner ? QStringLiteral("Risicodekking Partner") : QStringLiteral("Risicodekking Cliënt");
    g.rows = {rvRij(QStringLiteral("Dekkingsmethode:"), {PageControlKindT::List, QStringLiteral("cmbxDekkingsmethode") + wie}),
              rvRij(QStringLiteral("Bedrag:"), rvBedrag(QStringLiteral("edtBedrag") + wie)),
              rvRij(aPartner ? QStringLiteral("Bedrag daalt naar") : QStringLiteral("Bedrag daalt naar:"),
                  rvBedrag(QStringLiteral("edtBedragDaaltNaar") + wie)),
              rvRij(QStringLiteral("Annuïtair dalend:"),
                  {PageControlKindT::Percentage, QStringLiteral("edtAnnuitairPercentage") + wie}, QStringLiteral("%")),
              rvRij(QStringLiteral("Percentage:"), {PageControlKindT::Percentage, QStringLiteral("edtPercentage") + wie},
                  QStringLiteral("%")),
              rvRij(QStringLiteral("Premievrij bij AO:"),
                  {PageControlKindT::Check, QStringLiteral("chckbxPremievrijstellingAO") + wie}),
              rvRij(QStringLiteral("Premievrij bij AO:"), {PageControlKindT::List, pvi}),
              rvRij(QStringLiteral("Beroepsklasse:"), {PageControlKindT::List, QStringLiteral("cmbxBeroepsklasse") + wie})};
    return g;
}

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmRisicoverzekering::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT polis;
        polis.name = QStringLiteral("grpPolis");
        polis.caption = QStringLiteral("Polis");
        polis.rows = {
            rvRij(QStringLiteral("Looptijd:"), rvJaren(QStringLiteral("edtLooptijdInJaren")), QStringLiteral("jaar")),
            rvRij(QStringLiteral("en"), rvJaren(QStringLiteral("edtLooptijdInMnd")), QStringLiteral("maanden")),
            rvRij(QStringLiteral("Looptijd premie:"), rvJaren(QStringLiteral("edtLooptijdPremieInJaren")), QStringLiteral("jaar")),
            rvRij(QStringLiteral("en"), rvJaren(QStringLiteral("edtLooptijdPremieInMnd")), QStringLiteral("maanden")),
            rvRij(QStringLiteral("Termijn:"), {PageControlKindT::List, QStringLiteral("cmbxPremieTermijn")}),
            rvRij(QStringLiteral("Premie per termijn:"), rvBedrag(QStringLiteral("edtPremie"))),
            rvRij(QStringLiteral("Kosten per termijn:"), rvBedrag(QStringLiteral("edtKostenPerTermijn"))),
            rvRij(QStringLiteral("Kosten looptijd:"), rvBedrag(QStringLiteral("edtKostenLooptijd"))),
            rvVink(QStringLiteral("Variabele premie"), QStringLiteral("chkVariabelePremie"), QStringLiteral("btnHelpVarPremie")),
            rvVink(QStringLiteral("Niet Verpand"), QStringLiteral("chkbxNietVerpand")),
            rvVink(QStringLiteral("Reservewaarde"), QStringLiteral("chkReservewaarde")),
            rvRij(QStringLiteral("Wilt u de polis elektronisch ontvangen?"),
                {PageControlKindT::List, QStringLiteral("cmbDigitalePolisJN")}),
        };
        PageGroupSpecT hdn;
        hdn.name = QStringLiteral("grpHDN");
        hdn.caption = QStringLiteral("HDN Risicoverzekering aanvraag");
        hdn.rows = {rvRij(QStringLiteral("Risicoverzekering met HDN aanvragen?"),
                        {PageControlKindT::List, QStringLiteral("cmbHDNRisicoAanvraag")}),
                    rvVink(QStringLiteral("HDN aanvraag naar extranet MijnREAAL"),
                         QStringLiteral("chkbxHDNLXExtranetMijnREAAL"))};
        // The insurers' own portals, one line each, shown for their product.
        PageGroupSpecT aanvragen;
        aanvragen.name = QStringLiteral("grpAanvragen");
        aanvragen.caption = QStringLiteral("Aanvragen");
        const auto link = [](const char *aNaam) {
            return rvRij(QString(), {PageControlKindT::Value, QString::fromLatin1(aNaam)});
        };
        aanvragen.rows = {link("lblAllianzExtranet"), link("lblAllianzAanstelling"), link("lblASRcockpit"),
                          link("lblErasmusDigi"), link("lblOGConnect")};
        return PageFormSpecT{polis, dekkingGroep(false), dekkingGroep(true), hdn, aanvragen};
    }();
    return spec;
}

TfrmRisicoverzekering::TfrmRisicoverzekering(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmRisicoverzekering"));
    setWindowTitle(QStringLiteral("Risicoverzekering"));
    const auto tekst = [this](const char *aNaam, const QString &aTekst) {
        fControls.get<QLabel>(QString::fromLatin1(aNaam))->setText(aTekst);
    };
    tekst("lblAllianzExtranet", QStringLiteral("Klik hier om naar het extranet van Allianz te gaan"));
    tekst("lblAllianzAanstelling", QStringLiteral("(Alleen bedoeld voor tussenpersonen met een actieve aanstelling)"));
    tekst("lblASRcockpit", QStringLiteral("Deze verzekering is (alleen) aan te vragen via ASR cockpit. Klik hier."));
    tekst("lblErasmusDigi", QStringLiteral("Deze verzekering is alleen aan te vragen via het digitale portaal van "
                                           "Erasmus. Klik hier."));
    tekst("lblOGConnect", QStringLiteral("Ga direct naar OG connect"));
    // The help button shows the small question glyph.
    if (auto *help = fControls.get<QPushButton>(QStringLiteral("btnHelpVarPremie"))) {
        const TImageListT &klein = dmGlyphsEnIconen().GetSmallButtonImages();
        help->setIcon(klein.icon(0));
    }

    // The two actions below the policy group.
    auto *knoppen = new QWidget(referentiePanel());
    knoppen->setObjectName(QStringLiteral("pnlKnoppen"));
    auto *rijKnoppen = new QHBoxLayout(knoppen);
    rijKnoppen->setContentsMargins(0, 0, 0, 0);
    btnBereken = new QPushButton(QStringLiteral("Bereken"), knoppen);
    btnBereken->setObjectName(QStringLiteral("btnBereken"));
    btnBereken->setToolTip(QStringLiteral("Met deze knop berekent u de premie."));
    btnPremieVerloop = new QPushButton(QStringLiteral("Toon premieverloop"), knoppen);
    btnPremieVerloop->setObjectName(QStringLiteral("btnPremieVerloop"));
    rijKnoppen->addWidget(btnBereken);
    rijKnoppen->addWidget(btnPremieVerloop);
    rijKnoppen->addStretch(1);
    auto *stapel = qobject_cast<QBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        return;
    stapel->insertWidget(stapel->indexOf(fControls.group(QStringLiteral("grpPolis"))) + 1, knoppen);
    // The cover of the client and of the partner side by side.
    QGroupBox *client = fControls.group(QStringLiteral("grpRisicodekkingClient"));
    QGroupBox *partner = fControls.group(QStringLiteral("grpRisicodekkingPartner"));
    const int plaats = stapel->indexOf(client);
    auto *dekkingen = new QWidget(referentiePanel());
    dekkingen->setObjectName(QStringLiteral("pnlDekkingen"));
    auto *naast = new QHBoxLayout(dekkingen);
    naast->setContentsMargins(0, 0, 0, 0);
    stapel->removeWidget(client);
    stapel->removeWidget(partner);
    naast->addWidget(client, 1);
    naast->addWidget(partner, 1);
    stapel->insertWidget(plaats, dekkingen);
}

QLabel *TfrmRisicoverzekering::Eenheid(const QString &aNaam) const
{
    QWidget *control = fControls.find(aNaam);
    auto *grid = control && control->parentWidget() ? qobject_cast<QGridLayout *>(control->parentWidget()->layout())
                                                    : nullptr;
    const int index = grid ? grid->indexOf(control) : -1;
    if (index < 0)
        return nullptr;
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(index, &rij, &kolom, &rijen, &kolommen);
    QLayoutItem *eenheid = grid->itemAtPosition(rij, kolom + 1);
    return eenheid ? qobject_cast<QLabel *>(eenheid->widget()) : nullptr;
}

// --- view ---------------------------------------------------------------------------

RisicoverzekeringViewPlaneT::RisicoverzekeringViewPlaneT(std::function<QString(RisicoPortaalT)> aHost, OpenerT anOpener)
    : ViewPlaneT(new TfrmRisicoverzekering, true, QStringLiteral("RV.1"))
{
    fForm = static_cast<TfrmRisicoverzekering *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto geheel = [&](const QString &aNaam) { return AddInteger(c.find(aNaam), c.label(aNaam)); };
    const auto getal = [&](const QString &aNaam) {
        FloatControlAdapterT *a = AddFloat(c.find(aNaam), c.label(aNaam));
        a->SetShowDecimals(true);
        return a;
    };
    const auto vinkje = [&](const QString &aNaam) { return AddBoolean(c.find(aNaam), c.label(aNaam)); };
    const auto keuze = [&]<class A>(const QString &aNaam) {
        return AddControl(EnumerationControlAdapterDecoratorT::make<A>(c.find(aNaam), c.label(aNaam), nullptr));
    };
    const auto link = [&](const char *aNaam, RisicoPortaalT aPortaal) {
        const QString host = aHost(aPortaal);
        return AddControl(std::make_unique<WWWlinkControlAdapterT>(
            c.get<QLabel>(QString::fromLatin1(aNaam)), CaptionControlAdapterT::make(nullptr, nullptr),
            RisicoPortaalAdres(aPortaal, host), anOpener));
    };

    // The month fields go with their caption and unit, as they are hidden
    // for modules without months.
    const auto maanden = [&](const QString &aNaam) {
        return AddInteger(c.find(aNaam), c.label(aNaam), fForm->Eenheid(aNaam));
    };
    edtLooptijdInJaren = geheel(QStringLiteral("edtLooptijdInJaren"));
    edtLooptijdInMnd = maanden(QStringLiteral("edtLooptijdInMnd"));
    edtLooptijdPremieInJaren = geheel(QStringLiteral("edtLooptijdPremieInJaren"));
    edtLooptijdPremieInMnd = maanden(QStringLiteral("edtLooptijdPremieInMnd"));
    cmbxPremieTermijn = keuze.operator()<TermijnControlAdapterT>(QStringLiteral("cmbxPremieTermijn"));
    edtPremie = getal(QStringLiteral("edtPremie"));
    edtKostenPerTermijn = getal(QStringLiteral("edtKostenPerTermijn"));
    edtKostenLooptijd = getal(QStringLiteral("edtKostenLooptijd"));
    chkVariabelePremie = vinkje(QStringLiteral("chkVariabelePremie"));
    btnHelpVarPremie = AddAction(c.find(QStringLiteral("btnHelpVarPremie")));
    chkbxNietVerpand = vinkje(QStringLiteral("chkbxNietVerpand"));
    chkReservewaarde = vinkje(QStringLiteral("chkReservewaarde"));
    cmbDigitalePolisJN = keuze.operator()<JaNeeControlAdapterT>(QStringLiteral("cmbDigitalePolisJN"));
    btnBereken = AddAction(fForm->btnBereken);
    btnPremieVerloop = AddAction(fForm->btnPremieVerloop);
    for (DekkingT *d : {&Client, &Partner}) {
        const QString wie = d == &Partner ? QStringLiteral("Partner") : QStringLiteral("Client");
        d->grp = AddContainer(c.group(QStringLiteral("grpRisicodekking") + wie));
        d->cmbxDekkingsmethode =
            AddString(c.find(QStringLiteral("cmbxDekkingsmethode") + wie), c.label(QStringLiteral("cmbxDekkingsmethode") + wie));
        d->edtBedrag = getal(QStringLiteral("edtBedrag") + wie);
        d->edtBedragDaaltNaar = getal(QStringLiteral("edtBedragDaaltNaar") + wie);
        d->edtAnnuitairPercentage = getal(QStringLiteral("edtAnnuitairPercentage") + wie);
        d->edtPercentage = getal(QStringLiteral("edtPercentage") + wie);
        d->chckbxPremievrijstellingAO = vinkje(QStringLiteral("chckbxPremievrijstellingAO") + wie);
        d->cmbxPVI = keuze.operator()<PVIControlAdapterT>(d == &Partner ? QStringLiteral("cmbxPVIpartner")
                                                                          : QStringLiteral("cmbxPVIclient"));
        d->cmbxBeroepsklasse = keuze.operator()<BeroepsklasseControlAdapterT>(QStringLiteral("cmbxBeroepsklasse") + wie);
    }
    grpHDN = AddContainer(c.group(QStringLiteral("grpHDN")));
    cmbHDNRisicoAanvraag = keuze.operator()<JaNeeControlAdapterT>(QStringLiteral("cmbHDNRisicoAanvraag"));
    chkbxHDNLXExtranetMijnREAAL = vinkje(QStringLiteral("chkbxHDNLXExtranetMijnREAAL"));
    grpAanvragen = AddContainer(c.group(QStringLiteral("grpAanvragen")));
    lblAllianzExtranet = link("lblAllianzExtranet", RisicoPortaalT::AllianzExtranet);
    lblAllianzAanstelling = AddCaption(c.find(QStringLiteral("lblAllianzAanstelling")));
    lblASRcockpit = link("lblASRcockpit", RisicoPortaalT::AsrCockpit);
    lblErasmusDigi = link("lblErasmusDigi", RisicoPortaalT::ErasmusDigitaal);
    lblOGConnect = link("lblOGConnect", RisicoPortaalT::OGConnect);
}

void RisicoverzekeringViewPlaneT::ZetDecimalen(const DekkingT &aDekking, int aDecimals) const
{
    const QString naam = &aDekking == &Partner ? QStringLiteral("edtAnnuitairPercentagePartner")
                                               : QStringLiteral("edtAnnuitairPercentageClient");
    if (auto *edit = qobject_cast<TNumericEditEx *>(fForm->Controls().find(naam)))
        edit->setDecimals(aDecimals);
}

// --- page ---------------------------------------------------------------------------

const QString RisicoverzekeringPageControllerT::kHelpVariabelePremie = QStringLiteral(
    "Een variabele premie betekent dat de hoogte van de premie elk jaar stijgt.\rIn de eerste jaren zal de premie "
    "significant lager zijn dan gemiddeld, de laatste jaren zullen significant hoger zijn.");

RisicoverzekeringPageControllerT::RisicoverzekeringPageControllerT(RisicoverzekeringServicesT aServices)
    : PlanePageControllerT(QString(), QString()), fServices(std::move(aServices))
{
    if (!fServices.producten)
        fServices.producten = [] () -> BlackboxControllerT & { return PolisBlackboxController(); };
    if (!fServices.portaalHost)
        fServices.portaalHost = &RisicoPortaalHost;
    if (!fServices.openAdres)
        fServices.openAdres = [](const QString &anAdres) { return OpenWebpagina(anAdres); };
}

RisicoverzekeringPageControllerT::~RisicoverzekeringPageControllerT() = default;

std::unique_ptr<WizardPageViewT> RisicoverzekeringPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(
        std::make_unique<RisicoverzekeringViewPlaneT>(fServices.portaalHost, fServices.openAdres));
}

void RisicoverzekeringPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    RisicoverzekeringViewPlaneT &p = Plane();
    p.btnBereken->OnClick = [this](ControlAdapterT *) {
        BeginWait();
        BerekenPremie();
        EndWait();
        SetModified(false);
    };
    p.btnPremieVerloop->OnClick = [this](ControlAdapterT *) { ToonPremieverloop(); };
    p.btnHelpVarPremie->OnClick = [](ControlAdapterT *) { ShowMessageEx(kHelpVariabelePremie); };
}

QString RisicoverzekeringPageControllerT::product() const
{
    return fPolis ? fPolis->Product.getValue() : QString();
}

QString RisicoverzekeringPageControllerT::moduleCode() const
{
    return fModule ? fModule->GetCode() : QString();
}

bool RisicoverzekeringPageControllerT::heeftPartner() const
{
    return fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
}

bool RisicoverzekeringPageControllerT::metMaanden() const
{
    return fModule && fModule->info().infoLooptijdInMaanden;
}

bool RisicoverzekeringPageControllerT::eigenPremieduur() const
{
    const RisicoverzekeringViewPlaneT &p = const_cast<RisicoverzekeringPageControllerT *>(this)->Plane();
    return p.edtLooptijdPremieInJaren->GetEnabled() && !p.edtLooptijdPremieInJaren->IsReadOnly();
}

PremieduurT RisicoverzekeringPageControllerT::looptijd() const
{
    RisicoverzekeringViewPlaneT &p = const_cast<RisicoverzekeringPageControllerT *>(this)->Plane();
    return {p.edtLooptijdInJaren->GetValue(), p.edtLooptijdInMnd->GetValue()};
}

PremieduurT RisicoverzekeringPageControllerT::premieduur() const
{
    RisicoverzekeringViewPlaneT &p = const_cast<RisicoverzekeringPageControllerT *>(this)->Plane();
    return {p.edtLooptijdPremieInJaren->GetValue(), p.edtLooptijdPremieInMnd->GetValue()};
}

void RisicoverzekeringPageControllerT::zetPremieduur(PremieduurT aDuur)
{
    Plane().edtLooptijdPremieInJaren->SetValue(aDuur.jaren);
    Plane().edtLooptijdPremieInMnd->SetValue(aDuur.maanden);
}

int RisicoverzekeringPageControllerT::dekkingtype(const QString &aDekking) const
{
    return fDekkingtypes.value(aDekking, -1);
}

int RisicoverzekeringPageControllerT::invoerSoort(const QString &aDekking) const
{
    return fInvoerSoorten.value(aDekking, 0);
}

void RisicoverzekeringPageControllerT::SetData(RisicoVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                                               HypotheekBerekeningItemDataT *aBerekening,
                                               HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fPolis = aPolis;
    fLeningdeel = aLeningdeel;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fRekenModule.reset();
    fInvoerSoorten.clear();
    fDekkingtypes.clear();
    RisicoverzekeringViewPlaneT &p = Plane();
    fVerzekerden = fPolis ? fPolis->Verzekerden.getValue() : 0;
    fModule.reset();
    BlackboxControllerT &producten = fServices.producten();
    if (fPolis)
        fModule = producten.CreateVerzekeringBlackbox(product());
    if (!fModule) {
        // The page stays without lists; the premium cannot be calculated.
        for (DekkingT *d : {&p.Client, &p.Partner})
            d->cmbxDekkingsmethode->ClearItems();
        ShowErrorText(producten.lastError());
        return;
    }
    fHeeftReservewaarde = ConstantenT::HeeftReservewaarde(product());
    fIsReaal = ConstantenT::IsReaalRisicoProduct(product());
    fVrijeInvoer = product() == kVrijeInvoer;
    for (int i = 0; i < fModule->getAantalRisicoDekkingen(); ++i) {
        const QString naam = fModule->getInfoRisicoDekking(i);
        if (auto dekking = fModule->GetRisicoDekking(naam)) {
            fInvoerSoorten.insert(naam, dekking->dekkinginvoertype);
            fDekkingtypes.insert(naam, dekking->dekkingtype);
        }
    }
    vulDekkingen(false);
    beperkLijsten();
    transfer(true);
    gelijkBijLaden();
    if (p.Client.cmbxPVI->GetVisible() && p.Client.cmbxPVI->GetEnabled() && p.Client.cmbxPVI->IsEmpty())
        p.Client.cmbxPVI->SelectFirst();
}

void RisicoverzekeringPageControllerT::vulDekkingen(bool aAlleen3)
{
    RisicoverzekeringViewPlaneT &p = Plane();
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        const QString gekozen = d->cmbxDekkingsmethode->GetText();
        d->cmbxDekkingsmethode->ClearItems();
        const int aantal = fModule ? fModule->getAantalRisicoDekkingen() : 0;
        for (int i = 0; i < (aAlleen3 ? std::min(aantal, 3) : aantal); ++i)
            d->cmbxDekkingsmethode->AddItem(fModule->getInfoRisicoDekking(i));
        d->cmbxDekkingsmethode->ItemsChanged();
        d->cmbxDekkingsmethode->SetText(gekozen);
    }
}

void RisicoverzekeringPageControllerT::beperkLijsten()
{
    RisicoverzekeringViewPlaneT &p = Plane();
    ValueSetT termijnen;
    for (int i = 0; i < fModule->getAantalTermijnen(); ++i)
        termijnen.include(fModule->getInfoTermijnen(i));
    p.cmbxPremieTermijn->SetAllowedValues(termijnen);
    ValueSetT klassen;
    for (int i = 0; i < fModule->getAantalBeroepsKlassen(); ++i) {
        bool ok = false;
        const int klasse = fModule->getInfoBeroepsKlasse(i).toInt(&ok);
        if (ok && klasse >= 0 && klasse <= 11)
            klassen.include(klasse);
    }
    p.Client.cmbxBeroepsklasse->SetAllowedValues(klassen);
    p.Partner.cmbxBeroepsklasse->SetAllowedValues(klassen);
}

void RisicoverzekeringPageControllerT::transfer(bool aLaden)
{
    if (!fPolis)
        return;
    RisicoverzekeringViewPlaneT &p = Plane();
    RisicoVerzekeringDataT &r = *fPolis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.edtLooptijdInJaren, &r.Looptijd},
        {p.edtLooptijdInMnd, &r.LooptijdInMnd},
        {p.edtLooptijdPremieInJaren, &r.LooptijdPremie},
        {p.edtLooptijdPremieInMnd, &r.LooptijdPremieInMnd},
        {p.cmbxPremieTermijn, &r.Termijn},
        {p.edtPremie, &r.Premie},
        {p.edtKostenPerTermijn, &r.KostenPerTermijn},
        {p.edtKostenLooptijd, &r.KostenLooptijd},
        {p.Client.cmbxDekkingsmethode, &r.DekkingClient},
        {p.Client.edtBedrag, &r.BedragClient},
        {p.Client.edtBedragDaaltNaar, &r.BedragDaaltNaarClient},
        {p.Client.edtAnnuitairPercentage, &r.AnnPercClient},
        {p.Client.edtPercentage, &r.PercentageClient},
        {p.Client.chckbxPremievrijstellingAO, &r.VrijAOClient},
        {p.Client.cmbxBeroepsklasse, &r.BeroepklasClient},
        {p.Client.cmbxPVI, &r.PVIdekkingClient},
        {p.Partner.cmbxDekkingsmethode, &r.DekkingPartner},
        {p.Partner.edtBedrag, &r.BedragPartner},
        {p.Partner.edtBedragDaaltNaar, &r.BedragDaaltNaarPartner},
        {p.Partner.edtAnnuitairPercentage, &r.AnnPercPartner},
        {p.Partner.edtPercentage, &r.PercentagePartner},
        {p.Partner.chckbxPremievrijstellingAO, &r.VrijAOPartner},
        {p.Partner.cmbxBeroepsklasse, &r.BeroepklasPartner},
        {p.Partner.cmbxPVI, &r.PVIdekkingPartner},
        {p.chkVariabelePremie, &r.HeeftVariabelePremie},
        {p.chkbxNietVerpand, &r.BestaandePolisNietVerpand},
        {p.chkReservewaarde, &r.Reservewaarde},
        {p.cmbDigitalePolisJN, &r.DigitalePolisJN},
        {p.cmbHDNRisicoAanvraag, &r.HDNRisicoaanvraag},
        {p.chkbxHDNLXExtranetMijnREAAL, &r.HDNLXExtranetMijnREAAL},
    };
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, richting);
    // The one-off and running advice fees and the discount are not on this
    // page: their stored values stay as they are.
    if (aLaden)
        fJaarpremies = r.JaarpremiesVariabel.getValue();
    else
        r.JaarpremiesVariabel.setValue(fJaarpremies);
}

void RisicoverzekeringPageControllerT::gelijkBijLaden()
{
    if (fVerzekerden != 2)
        return;
    RisicoverzekeringViewPlaneT &p = Plane();
    const QString methode = p.Client.cmbxDekkingsmethode->GetText();
    const auto gelijk = [](FloatControlAdapterT &aClient, FloatControlAdapterT &aPartner) {
        if (aClient.GetValue() >= 0)
            aPartner.SetValue(aClient.GetValue());
        else
            aClient.SetValue(aPartner.GetValue());
    };
    if (fModule->AnnuitairePercentagesGelijk(methode))
        gelijk(*p.Client.edtAnnuitairPercentage, *p.Partner.edtAnnuitairPercentage);
    if (fModule->VerzekerdeBedragenGelijk(methode))
        gelijk(*p.Client.edtBedrag, *p.Partner.edtBedrag);
}

void RisicoverzekeringPageControllerT::Store()
{
    if (!fPolis || !HasView())
        return;
    BerekenPremie();
    transfer(false);
}

void RisicoverzekeringPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    RisicoverzekeringViewPlaneT &p = Plane();
    // 1.
    ShowProductImage(product());
    p.TitleCaption->SetCaption(QStringLiteral("Risicoverzekering ")
                               + (fPolis ? fServices.producten().GetProductNaam(product()) : QString()));
    p.DescriptionCaption->SetCaption(QString());
    if (!fModule) {
        for (ControlAdapterT *a : {static_cast<ControlAdapterT *>(p.btnBereken), static_cast<ControlAdapterT *>(p.btnPremieVerloop)})
            a->SetEnabled(false);
        return;
    }
    p.btnBereken->SetEnabled(true);
    // 2.
    for (IntegerControlAdapterT *maanden : {p.edtLooptijdInMnd, p.edtLooptijdPremieInMnd}) {
        if (!metMaanden())
            maanden->Clear();
        maanden->SetVisible(metMaanden());
    }
    // 3.
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             p.edtLooptijdInJaren, p.edtLooptijdPremieInJaren, p.cmbxPremieTermijn})
        a->Highlight();
    for (DekkingT *d : {&p.Client, &p.Partner})
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 d->cmbxDekkingsmethode, d->edtBedrag, d->edtBedragDaaltNaar, d->edtAnnuitairPercentage, d->edtPercentage,
                 d->chckbxPremievrijstellingAO, d->cmbxPVI, d->cmbxBeroepsklasse})
            a->Highlight();
    // 4.
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        const bool aan = d == &p.Client ? clientVerzekerd() : partnerVerzekerd();
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                 d->cmbxDekkingsmethode, d->edtBedrag, d->edtBedragDaaltNaar, d->edtAnnuitairPercentage, d->edtPercentage,
                 d->chckbxPremievrijstellingAO, d->cmbxPVI, d->cmbxBeroepsklasse})
            a->SetEnabled(aan);
    }
    // 5.
    p.edtPremie->SetEnabled(fVrijeInvoer);
    p.edtPremie->SetReadOnly(!fVrijeInvoer);
    if (fVrijeInvoer)
        p.edtPremie->Highlight();
    p.btnBereken->SetVisible(!fVrijeInvoer);
    p.edtKostenPerTermijn->SetVisible(false);
    p.edtKostenLooptijd->SetVisible(false);
    // 6. to 8.
    productControls();
    omschrijving();
    hdnGroep();
    // The amount fields follow the chosen covers before the defaults are
    // given (an empty cover gets its default first).
    for (DekkingT *d : {&p.Client, &p.Partner})
        if (!d->cmbxDekkingsmethode->IsEmpty())
            dekkingRegel(*d);
    // 9.
    standaarden();
    // 10.
    p.edtLooptijdPremieInJaren->SetEnabled(fModule->info().infoEigenPremieduur);
    p.edtLooptijdPremieInMnd->SetEnabled(fModule->info().infoEigenPremieduur);
    if (fModule->info().infoEigenPremieduur)
        p.edtLooptijdPremieInJaren->Highlight();
    else
        p.edtLooptijdPremieInJaren->Unhighlight();
    // 11.
    fVariabelePremieMogelijk = fModule->info().VariabelePremieMogelijk;
    p.chkVariabelePremie->SetVisible(fVariabelePremieMogelijk);
    const bool altijdVariabel = moduleCode() == QLatin1String("LDVRISSL") || moduleCode() == QLatin1String("WFORV");
    if (altijdVariabel)
        p.chkVariabelePremie->SetValue(true);
    p.chkVariabelePremie->SetEnabled(!altijdVariabel);
    p.btnHelpVarPremie->SetVisible(fVariabelePremieMogelijk);
    p.btnPremieVerloop->SetVisible(p.chkVariabelePremie->GetValue() && fVariabelePremieMogelijk);
    p.btnPremieVerloop->SetEnabled(!fJaarpremies.isEmpty());
    // 12.
    p.chkReservewaarde->SetVisible(fHeeftReservewaarde);
    // 13.
    ControlExit(p.edtLooptijdInJaren);
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             p.Client.cmbxDekkingsmethode, p.Partner.cmbxDekkingsmethode, p.Client.chckbxPremievrijstellingAO,
             p.Partner.chckbxPremievrijstellingAO, p.edtLooptijdInJaren})
        Changed(a);
    if (p.edtLooptijdInJaren->GetEnabled() && p.edtLooptijdInJaren->GetVisible())
        p.edtLooptijdInJaren->SetFocus();
    SetModified(false);
}

void RisicoverzekeringPageControllerT::productControls()
{
    RisicoverzekeringViewPlaneT &p = Plane();
    const QString code = product();
    // What the rules of another product changed on an earlier showing goes
    // back to the page's own state: the premium-waiver boxes shown and the
    // PVI choices hidden, the plain captions, the premium term writable.
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        d->chckbxPremievrijstellingAO->SetVisible(true);
        d->cmbxPVI->SetVisible(false);
        if (CaptionControlAdapterT *label = d->edtBedragDaaltNaar->CaptionAdapter())
            label->SetCaption(d == &p.Partner ? QStringLiteral("Bedrag daalt naar") : QStringLiteral("Bedrag daalt naar:"));
        if (CaptionControlAdapterT *label = d->edtAnnuitairPercentage->CaptionAdapter())
            label->SetCaption(QStringLiteral("Annuïtair dalend:"));
    }
    p.edtLooptijdPremieInJaren->SetReadOnly(false);
    p.edtLooptijdPremieInMnd->SetReadOnly(false);
    p.chkbxNietVerpand->SetVisible(true);
    p.chkbxNietVerpand->SetEnabled(true);
    const bool digitaal = code == QLatin1String("DLORVWS");
    if (!digitaal)
        p.cmbDigitalePolisJN->Clear();
    p.cmbDigitalePolisJN->SetVisible(digitaal);
    if (digitaal)
        p.cmbDigitalePolisJN->Highlight();
    else
        p.cmbDigitalePolisJN->Unhighlight();
    if (code == QLatin1String("ARLORV")) {
        p.chkbxNietVerpand->SetValue(false);
        p.chkbxNietVerpand->SetEnabled(false);
    }
    const bool allianz = code == QLatin1String("ALIRNL");
    p.lblAllianzExtranet->SetVisible(allianz);
    p.lblAllianzAanstelling->SetVisible(allianz);
    p.lblASRcockpit->SetVisible(code == QLatin1String("ASRVBO"));
    p.lblErasmusDigi->SetVisible(code == QLatin1String("ERMORVWS"));
    p.lblOGConnect->SetVisible(code == QLatin1String("OLORV"));
    p.lblOGConnect->SetEnabled(code == QLatin1String("OLORV"));
    p.grpAanvragen->SetVisible(allianz || code == QLatin1String("ASRVBO") || code == QLatin1String("ERMORVWS")
                               || code == QLatin1String("OLORV"));
}

void RisicoverzekeringPageControllerT::omschrijving()
{
    if (!fHuidigeSituatie)
        return;
    const AnalyseAlgemeenDataT &a = fHuidigeSituatie->getAlgemeneGegevens().getAnalyseAlgemeen();
    const bool allianz = product() == QLatin1String("ALIRNL");
    const auto roker = [](const PersoonsGegevensFieldT &aPersoon, const QString &aWie) {
        return (aPersoon.Roker.getValue() ? QStringLiteral("rokerstarief voor ") : QStringLiteral("niet-rokerstarief voor "))
            + aWie;
    };
    const auto opleiding = [](const PersoonsGegevensFieldT &aPersoon) {
        const int niveau = aPersoon.HOOpleiding.getValue();
        return niveau == 5 || niveau == 6 ? QStringLiteral("HBO-tarief") : QStringLiteral("niet HBO-tarief");
    };
    const QString client = roker(a.ClientGegevens, QStringLiteral("cliënt"));
    const QString partner = roker(a.PartnerGegevens, QStringLiteral("partner"));
    QString tekst = QStringLiteral("Gerekend wordt met ");
    if (fVerzekerden == 2)
        tekst += allianz ? opleiding(a.ClientGegevens) + QStringLiteral(" en ") + client + QStringLiteral(" en ")
                               + opleiding(a.PartnerGegevens) + QStringLiteral(" en ") + partner
                         : client + QStringLiteral(" en ") + partner;
    else {
        const PersoonsGegevensFieldT &persoon = fVerzekerden == 1 ? a.PartnerGegevens : a.ClientGegevens;
        const QString rook = fVerzekerden == 1 ? partner : client;
        tekst += allianz ? opleiding(persoon) + QStringLiteral(" en  ") + rook : rook;
    }
    Plane().DescriptionCaption->SetCaption(tekst);
}

void RisicoverzekeringPageControllerT::hdnGroep()
{
    RisicoverzekeringViewPlaneT &p = Plane();
    const auto info = VerzekeringenLijstBBT(fServices.producten().db()).GetVerzekeringInfo(product());
    const bool verplicht = Host() && Host()->GetRequiredCheck();
    const QString arrangement = fBerekening ? fBerekening->ArrangementId.getValue() : QString();
    const bool aegon = (arrangement == QLatin1String("AEG") || arrangement == QLatin1String("AEGCMB"))
        && ConstantenT::IsAegonProduct(product());
    const bool toon = info && info->MagHDNLevenaanvragen && verplicht && !aegon;
    if (!toon)
        p.cmbHDNRisicoAanvraag->Clear();
    p.grpHDN->SetVisible(toon);
    if (toon)
        p.cmbHDNRisicoAanvraag->Highlight();
    else
        p.cmbHDNRisicoAanvraag->Unhighlight();
    const bool extranet = fIsReaal && ValWaardenT(fServices.producten().db()).GetWaarde(kValExtranetREAAL, 0) == 1;
    p.chkbxHDNLXExtranetMijnREAAL->SetVisible(extranet);
    hdnRegel(p.cmbHDNRisicoAanvraag);
}

void RisicoverzekeringPageControllerT::standaarden()
{
    RisicoverzekeringViewPlaneT &p = Plane();
    const auto wijzig = [this](ControlAdapterT *anAdapter) { Changed(anAdapter); };
    if (p.Client.cmbxDekkingsmethode->IsEmpty() && p.Client.cmbxDekkingsmethode->GetItemCount() > 0) {
        p.Client.cmbxDekkingsmethode->SetItemIndex(0);
        wijzig(p.Client.cmbxDekkingsmethode);
    }
    if (heeftPartner() && p.Partner.cmbxDekkingsmethode->IsEmpty() && p.Partner.cmbxDekkingsmethode->GetItemCount() > 0) {
        p.Partner.cmbxDekkingsmethode->SetItemIndex(0);
        wijzig(p.Partner.cmbxDekkingsmethode);
    }
    if (p.cmbxPremieTermijn->IsEmpty()) {
        p.cmbxPremieTermijn->SetValue(kRisicoTermijnMaand);
        wijzig(p.cmbxPremieTermijn);
    }
    if (fLeningdeel && p.Client.edtBedrag->IsEmpty()) {
        p.Client.edtBedrag->SetValue(fLeningdeel->getBedrag());
        wijzig(p.Client.edtBedrag);
    }
    if (fLeningdeel && heeftPartner() && p.Partner.edtBedrag->IsEmpty()) {
        p.Partner.edtBedrag->SetValue(fLeningdeel->getBedrag());
        wijzig(p.Partner.edtBedrag);
    }
    if (p.edtLooptijdInJaren->IsEmpty()) {
        p.edtLooptijdInJaren->SetValue(fLeningdeel ? fLeningdeel->Looptijd.getValue() : 30);
        p.edtLooptijdInMnd->SetValue(fLeningdeel ? fLeningdeel->LooptijdInMnd.getValue() : 0);
        wijzig(p.edtLooptijdInJaren);
    }
    for (DekkingT *d : {&p.Client, &p.Partner})
        if (fLeningdeel && d->edtAnnuitairPercentage->GetEnabled() && d->edtAnnuitairPercentage->IsEmpty()) {
            d->edtAnnuitairPercentage->SetValue(fLeningdeel->Rente.getValue() + fLeningdeel->Korting.getValue());
            wijzig(d->edtAnnuitairPercentage);
        }
}
