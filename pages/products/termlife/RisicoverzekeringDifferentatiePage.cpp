#include "pages/products/termlife/RisicoverzekeringDifferentatiePage.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/constants/Constanten.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString kDifferentatieVrijeInvoer = QStringLiteral("VIRV");
constexpr int kDifferentatieClient = 0;
constexpr int kDifferentatiePartner = 1;
constexpr int kDifferentatieBeiden = 2;
constexpr int kDifferentatieRoker = 4;
constexpr int kDifferentatieNietRoker = 5;
constexpr int kDifferentatieGestopt = 6;
constexpr int kDifferentatieRisicoverzekering = 4;

// Shown or hidden, and enabled only when shown.
void differentatieZet(ControlAdapterT *anAdapter, bool aGetoond, bool anActief)
{
    anAdapter->SetVisible(aGetoond);
    anAdapter->SetEnabled(aGetoond && anActief);
}

PageRowSpecT differentatieRij(const QString &aCaption, PageControlKindT aKind, const QString &aNaam, int aDigits = 0)
{
    PageControlSpecT c{aKind, aNaam};
    if (aDigits > 0)
        c.digits = aDigits;
    return {aCaption, c};
}

PageGroupSpecT differentatieGroep(bool aPartner)
{
    using K = PageControlKindT;
    const QString wie = aPartner ? QStringLiteral("Partner") : QStringLiteral("Client");
    PageGroupSpecT g;
    g.name = QStringLiteral("grpRisicodifferentiatie") + wie;
    g.caption = QStringLiteral(" Risicodifferentiatie ") + wie + QLatin1Char(' ');
    PageRowSpecT levensstijl{QString(),
                             {.kind = K::Check,
                              .name = QStringLiteral("chkbxGezondeLevensstijl") + wie,
                              .text = QStringLiteral("Goede gezondheid en levensstijl")}};
    levensstijl.info = QStringLiteral("btnGezondhulp") + wie;
    g.rows = {differentatieRij(QStringLiteral("Lengte in cm"), K::Number, QStringLiteral("edtLengte") + wie, 3),
              differentatieRij(QStringLiteral("Gewicht in kg"), K::Number, QStringLiteral("edtGewicht") + wie, 3),
              differentatieRij(QStringLiteral("Rookgedrag"), K::List, QStringLiteral("cmbRookGedrag") + wie),
              differentatieRij(QStringLiteral("Gestopt met roken op"), K::Date, QStringLiteral("clndrRookStop") + wie),
              differentatieRij(QStringLiteral("Aantal per dag"), K::Number, QStringLiteral("edtRookAantal") + wie, 2),
              levensstijl};
    return g;
}

} // namespace

// --- form ---------------------------------------------------------------------------

const QString TfrmRisicoVerzekeringDifferentatie::kAllianzTekst = QStringLiteral(
    "Allianz biedt voor deze overlijdensrisicoverzekering extra lage premies aan niet-rokers en aan wie een "
    "diploma van het hoger onderwijs heeft. Na inloggen op het serviceportaal van Allianz kunt u gebruik maken van "
    "de digitale gezondheidsverklaring en de snelle aanvraag. De kandidaat ontvangt de inloggegevens per e-mail en "
    "vult de gezondheidsverklaring digitaal in en verstuurt deze.");

const PageFormSpecT &TfrmRisicoVerzekeringDifferentatie::Spec()
{
    static const PageFormSpecT spec = [] {
        using K = PageControlKindT;
        PageGroupSpecT verzekerden;
        verzekerden.name = QStringLiteral("grpVerzekerden");
        verzekerden.caption = QStringLiteral(" Verzekerde(n) ");
        verzekerden.rows = {differentatieRij(QStringLiteral("Verzekerden:"), K::List, QStringLiteral("cmbxVerzekerden"))};
        PageGroupSpecT opleiding;
        opleiding.name = QStringLiteral("grpOpleiding");
        opleiding.caption = QStringLiteral(" Hoogste opleidingsnivo (diploma gehaald) ");
        opleiding.rows = {differentatieRij(QStringLiteral("Opleidingsnivo cliënt"), K::List,
                                           QStringLiteral("cmbbxOpleidingsnivoClient")),
                          differentatieRij(QStringLiteral("Opleidingsnivo partner"), K::List,
                                           QStringLiteral("cmbbxOpleidingsnivoPartner"))};
        PageGroupSpecT product;
        product.name = QStringLiteral("grpProduct");
        product.caption = QStringLiteral("Naam product en maatschappij");
        product.rows = {differentatieRij(QStringLiteral("Product"), K::List, QStringLiteral("cmbbxTarvoProduct")),
                        differentatieRij(QStringLiteral("Productnaam"), K::Text, QStringLiteral("edtProductnaam")),
                        differentatieRij(QStringLiteral("Verzekeringsmaatschappij"), K::EditableList,
                                         QStringLiteral("cmbxMaatschappij"))};
        PageGroupSpecT allianz;
        allianz.name = QStringLiteral("grpBxAllianz");
        allianz.caption = QStringLiteral(" Allianz informatie");
        allianz.rows = {differentatieRij(QString(), K::Value, QStringLiteral("lblAllianz"))};
        return PageFormSpecT{verzekerden, differentatieGroep(false), differentatieGroep(true), opleiding, product, allianz};
    }();
    return spec;
}

TfrmRisicoVerzekeringDifferentatie::TfrmRisicoVerzekeringDifferentatie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmRisicoVerzekeringDifferentatie"));
    setWindowTitle(QStringLiteral("Risicodifferentiatie"));
    auto *allianz = fControls.get<QLabel>(QStringLiteral("lblAllianz"));
    allianz->setText(kAllianzTekst);
    allianz->setWordWrap(true);
    // The help buttons show the small question glyph.
    const TImageListT &klein = dmGlyphsEnIconen().GetSmallButtonImages();
    for (const char *naam : {"btnGezondhulpClient", "btnGezondhulpPartner"})
        if (auto *help = fControls.get<QPushButton>(QString::fromLatin1(naam)))
            help->setIcon(klein.icon(0));
}

// --- view ---------------------------------------------------------------------------

RisicoVerzekeringDifferentatieViewPlaneT::RisicoVerzekeringDifferentatieViewPlaneT()
    : ViewPlaneT(new TfrmRisicoVerzekeringDifferentatie, true, QStringLiteral("RV.0"))
{
    fForm = static_cast<TfrmRisicoVerzekeringDifferentatie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto keuze = [&]<class A>(const QString &aNaam) {
        return AddControl(EnumerationControlAdapterDecoratorT::make<A>(c.find(aNaam), c.label(aNaam), nullptr));
    };
    const auto tekst = [&](const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        return AddString(c.find(naam), c.label(naam));
    };
    grpVerzekerden = AddContainer(c.group(QStringLiteral("grpVerzekerden")));
    cmbxVerzekerden = keuze.operator()<EigenaarControlAdapterT>(QStringLiteral("cmbxVerzekerden"));
    for (PersoonT *p : {&Client, &Partner}) {
        const QString wie = p == &Partner ? QStringLiteral("Partner") : QStringLiteral("Client");
        const auto naam = [&](const char *aStam) { return QString::fromLatin1(aStam) + wie; };
        p->grp = AddContainer(c.group(naam("grpRisicodifferentiatie")));
        p->edtLengte = AddInteger(c.find(naam("edtLengte")), c.label(naam("edtLengte")));
        p->edtGewicht = AddInteger(c.find(naam("edtGewicht")), c.label(naam("edtGewicht")));
        p->cmbRookGedrag = keuze.operator()<RookGedragControlAdapterT>(naam("cmbRookGedrag"));
        p->clndrRookStop = AddDate(c.find(naam("clndrRookStop")), c.label(naam("clndrRookStop")));
        p->edtRookAantal = AddInteger(c.find(naam("edtRookAantal")), c.label(naam("edtRookAantal")));
        p->chkbxGezondeLevensstijl = AddBoolean(c.find(naam("chkbxGezondeLevensstijl")));
        p->btnGezondhulp = AddAction(c.find(naam("btnGezondhulp")));
        p->cmbbxOpleidingsnivo = keuze.operator()<OpleidingsNiveauControlAdapterT>(naam("cmbbxOpleidingsnivo"));
    }
    grpOpleiding = AddContainer(c.group(QStringLiteral("grpOpleiding")));
    grpProduct = AddContainer(c.group(QStringLiteral("grpProduct")));
    cmbbxTarvoProduct = tekst("cmbbxTarvoProduct");
    edtProductnaam = tekst("edtProductnaam");
    cmbxMaatschappij = tekst("cmbxMaatschappij");
    grpBxAllianz = AddContainer(c.group(QStringLiteral("grpBxAllianz")));
}

// --- page ---------------------------------------------------------------------------

const QString RisicoverzekeringDifferentatiePageControllerT::kHelpLegalGeneral = QStringLiteral(
    "Om in aanmerking te kunnen komen voor \"korting bij goede gezondheid en levensstijl\" moet voldaan zijn de "
    "volgende eisen:\r- minimaal 25 en maximaal 50 jaar oud;\r- BMI-index tussen de 18,5 en 25;\r- niet roker;\r- "
    "overlijdensrisicokapitaal minimaal 181.198,- euro;\r- uitstekende gezondheid bepaald door medische keuring.\r\r"
    "LET OP: Er zal altijd een medische keuring (moeten) worden gedaan!");
const QString RisicoverzekeringDifferentatiePageControllerT::kHelpLevensstijl = QStringLiteral(
    "Verzekerde verklaart hierbij zich goed te voelen, geen ziekte, kwalen, gebreken of klachten te hebben en goed "
    "bestand te zijn tegen de eisen, die zijn levensomstandigheden aan hem/haar stellen.");
const QString RisicoverzekeringDifferentatiePageControllerT::kRookStopDatum =
    QStringLiteral("Vul de datum in waarop is gestopt met roken.");

RisicoverzekeringDifferentatiePageControllerT::RisicoverzekeringDifferentatiePageControllerT()
    : PlanePageControllerT(QString(), QString())
{
}

RisicoverzekeringDifferentatiePageControllerT::~RisicoverzekeringDifferentatiePageControllerT() = default;

std::unique_ptr<WizardPageViewT> RisicoverzekeringDifferentatiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<RisicoVerzekeringDifferentatieViewPlaneT>());
}

void RisicoverzekeringDifferentatiePageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    for (PersoonT *persoon : {&p.Client, &p.Partner})
        persoon->btnGezondhulp->OnClick = [this](ControlAdapterT *) { ToonLevensstijlHulp(); };
}

void RisicoverzekeringDifferentatiePageControllerT::BindRisico(const RisicoKindDataT &aData)
{
    SetData(aData.polis, aData.leningdeel, aData.berekening, aData.huidigeSituatie);
}

void RisicoverzekeringDifferentatiePageControllerT::BewaarRisico(const RisicoKindDataT &)
{
    Store();
}

QString RisicoverzekeringDifferentatiePageControllerT::product() const
{
    return fPolis ? fPolis->Product.getValue() : QString();
}

QString RisicoverzekeringDifferentatiePageControllerT::moduleCode() const
{
    return fModule ? fModule->GetCode() : QString();
}

bool RisicoverzekeringDifferentatiePageControllerT::heeftPartner() const
{
    return fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
}

bool RisicoverzekeringDifferentatiePageControllerT::isCode(std::initializer_list<const char *> someCodes) const
{
    const QString code = moduleCode();
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return code == QLatin1String(c); });
}

void RisicoverzekeringDifferentatiePageControllerT::SetData(RisicoVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                                                            HypotheekBerekeningItemDataT *aBerekening,
                                                            HuidigeSituatieFieldT *aHuidigeSituatie)
{
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    fLeningdeel = aLeningdeel;
    fPolis = aPolis;
    fGekozenCode.clear();
    for (PersoonT *persoon : {&p.Client, &p.Partner})
        persoon->cmbRookGedrag->SetAllowedValues(
            ValueSetT{kDifferentatieRoker, kDifferentatieNietRoker, kDifferentatieGestopt});
    BlackboxControllerT &producten = PolisBlackboxController();
    fModule = fPolis ? producten.CreateVerzekeringBlackbox(product()) : nullptr;
    fIsReaal = ConstantenT::IsReaalRisicoProduct(product());
    if (!fModule) {
        ShowErrorText(producten.lastError());
        return;
    }
    transfer(true);
    // The insurers to choose from for a free product; any name may be typed.
    const QString maatschappij = p.cmbxMaatschappij->GetText();
    p.cmbxMaatschappij->ClearItems();
    if (auto *box = qobject_cast<QComboBox *>(p.getForm().Controls().find(QStringLiteral("cmbxMaatschappij")))) {
        const QSignalBlocker stil(box);
        for (const MaatschappijLijstItemT &m : producten.GetLijst(7))
            box->addItem(m.naam);
    }
    p.cmbxMaatschappij->ItemsChanged();
    p.cmbxMaatschappij->SetText(maatschappij);
    fProducten.Vul(*p.cmbbxTarvoProduct, kDifferentatieRisicoverzekering, fPolis->VrijeProduktcode.getValue());
}

void RisicoverzekeringDifferentatiePageControllerT::transfer(bool aLaden)
{
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    RisicoVerzekeringDataT &r = *fPolis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    std::vector<std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *>> velden{
        {p.cmbxVerzekerden, &r.Verzekerden},
        {p.edtProductnaam, &r.VrijeProduktnaam},
        {p.cmbxMaatschappij, &r.BestaandMaatschappij},
    };
    if (fHuidigeSituatie) {
        AnalyseAlgemeenDataT &a = fHuidigeSituatie->getAlgemeneGegevens().getAnalyseAlgemeen();
        for (auto [persoon, gegevens] : {std::pair{&p.Client, &a.ClientGegevens}, std::pair{&p.Partner, &a.PartnerGegevens}})
            velden.insert(velden.end(), {{persoon->edtLengte, &gegevens->Lengte},
                                         {persoon->edtGewicht, &gegevens->Gewicht},
                                         {persoon->cmbRookGedrag, &gegevens->RookGedrag},
                                         {persoon->clndrRookStop, &gegevens->RookStop},
                                         {persoon->edtRookAantal, &gegevens->RookAantal},
                                         {persoon->chkbxGezondeLevensstijl, &gegevens->Levensstijl},
                                         {persoon->cmbbxOpleidingsnivo, &gegevens->HOOpleiding}});
    }
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, richting);
    if (!aLaden)
        r.VrijeProduktcode.setValue(fGekozenCode);
}

void RisicoverzekeringDifferentatiePageControllerT::Store()
{
    // Controls that were never loaded hold nothing of the dossier.
    if (!fPolis || !fModule || !HasView())
        return;
    transfer(false);
}

bool RisicoverzekeringDifferentatiePageControllerT::verzekerd(const PersoonT &aPersoon) const
{
    const EigenaarControlAdapterT &lijst = *const_cast<RisicoverzekeringDifferentatiePageControllerT *>(this)
                                                ->Plane()
                                                .cmbxVerzekerden;
    if (lijst.IsEmpty())
        return false;
    const int v = lijst.GetValue();
    const bool partner = &aPersoon == &const_cast<RisicoverzekeringDifferentatiePageControllerT *>(this)->Plane().Partner;
    return v == kDifferentatieBeiden || v == (partner ? kDifferentatiePartner : kDifferentatieClient);
}

bool RisicoverzekeringDifferentatiePageControllerT::groepGetoond(const PersoonT &aPersoon) const
{
    const bool partner = &aPersoon == &const_cast<RisicoverzekeringDifferentatiePageControllerT *>(this)->Plane().Partner;
    return isCode({"NNRIS", "NNRISWS", "REALRIS", "REALHYPRIS", "BLGRIS"})
        || (isCode({"LGORV"}) && (!partner || heeftPartner()));
}

bool RisicoverzekeringDifferentatiePageControllerT::rookGetoond(const PersoonT &aPersoon) const
{
    const bool partner = &aPersoon == &const_cast<RisicoverzekeringDifferentatiePageControllerT *>(this)->Plane().Partner;
    return groepGetoond(aPersoon) && (isCode({"NNRIS", "NNRISWS"}) || fIsReaal) && (!partner || heeftPartner());
}

bool RisicoverzekeringDifferentatiePageControllerT::levensstijlGetoond(const PersoonT &aPersoon) const
{
    const bool partner = &aPersoon == &const_cast<RisicoverzekeringDifferentatiePageControllerT *>(this)->Plane().Partner;
    return isCode({"LGORV"}) && (!partner || heeftPartner());
}

void RisicoverzekeringDifferentatiePageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    BlackboxControllerT &producten = PolisBlackboxController();
    // 1.
    ShowProductImage(product());
    p.TitleCaption->SetCaption(QStringLiteral("Risicoverzekering ") + (fPolis ? producten.GetProductNaam(product()) : QString()));
    p.DescriptionCaption->SetCaption(QString());
    if (!fModule)
        return;
    const bool partner = heeftPartner();
    // 2.
    const bool vrij = product() == kDifferentatieVrijeInvoer;
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p.grpProduct, p.cmbbxTarvoProduct,
                                                                        p.edtProductnaam, p.cmbxMaatschappij})
        a->SetVisible(vrij);
    if (vrij) {
        p.cmbbxTarvoProduct->Highlight();
    } else {
        p.cmbxMaatschappij->SetText(fModule->MaatschappijNaam());
        p.edtProductnaam->SetText(producten.GetProductNaam(product()));
    }
    // 3.
    const AnalyseAlgemeenDataT &a = fHuidigeSituatie->getAlgemeneGegevens().getAnalyseAlgemeen();
    const auto tarief = [](const PersoonsGegevensFieldT &aPersoon, const QString &aWie) {
        return (aPersoon.Roker.getValue() ? QStringLiteral("rokerstarief voor ") : QStringLiteral("niet-rokerstarief voor "))
            + aWie;
    };
    QString omschrijving = QStringLiteral("Gerekend wordt (indien van toepassing) met ")
        + tarief(a.ClientGegevens, QStringLiteral("cliënt"));
    if (partner)
        omschrijving += QStringLiteral(" en ") + tarief(a.PartnerGegevens, QStringLiteral("partner"));
    p.DescriptionCaption->SetCaption(omschrijving);
    // 4.
    p.cmbxVerzekerden->Highlight();
    for (PersoonT *persoon : {&p.Client, &p.Partner}) {
        for (ControlAdapterT *c : std::initializer_list<ControlAdapterT *>{persoon->cmbRookGedrag, persoon->edtRookAantal,
                                                                            persoon->cmbbxOpleidingsnivo})
            c->Highlight();
        for (ControlAdapterT *c : std::initializer_list<ControlAdapterT *>{persoon->edtLengte, persoon->edtGewicht})
            isCode({"LGORV"}) ? c->Highlight() : c->Unhighlight();
    }
    // 5.
    p.cmbxVerzekerden->SetEnabled(partner);
    if (p.cmbxVerzekerden->IsEmpty())
        p.cmbxVerzekerden->SetValue(partner ? kDifferentatieBeiden : kDifferentatieClient);
    else if (!partner && p.cmbxVerzekerden->GetValue() != kDifferentatieClient)
        p.cmbxVerzekerden->SetValue(kDifferentatieClient);
    // 6.
    if (p.Client.cmbRookGedrag->IsEmpty())
        p.Client.cmbRookGedrag->SetValue(kDifferentatieNietRoker);
    if (partner && p.Partner.cmbRookGedrag->IsEmpty())
        p.Partner.cmbRookGedrag->SetValue(kDifferentatieNietRoker);
    // 7.
    verzekerdenKeuzes();
    // 8. The groups, then the change rules.
    p.grpBxAllianz->SetVisible(isCode({"ALIRNL"}));
    p.grpOpleiding->SetVisible(isCode({"ALIRNL"}));
    productRegel();
    verzekerdenRegel();
    p.cmbxVerzekerden->SetFocus();
    SetModified(false);
}

void RisicoverzekeringDifferentatiePageControllerT::verzekerdenKeuzes()
{
    EigenaarControlAdapterT &lijst = *Plane().cmbxVerzekerden;
    const bool partner = heeftPartner();
    const VerzekeringBlackboxT::InfoT &info = fModule->info();
    ValueSetT keuzes{kDifferentatieClient};
    if (info.AantalMogelijkeVerzekerden != 1)
        keuzes.include(kDifferentatieBeiden);
    if (info.infoPartnerAlleenMogelijk && (partner || info.AantalMogelijkeVerzekerden != 1))
        keuzes.include(kDifferentatiePartner);
    if (isCode({"FLRR2L"})) {
        // Two lives: both are insured, always.
        lijst.SetAllowedValues(ValueSetT{kDifferentatieBeiden});
        lijst.SetValue(kDifferentatieBeiden);
        lijst.SetEnabled(false);
        return;
    }
    lijst.SetAllowedValues(keuzes);
}

void RisicoverzekeringDifferentatiePageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    if (anAdapter == p.cmbxVerzekerden)
        verzekerdenRegel();
    else if (anAdapter == p.Client.cmbRookGedrag || anAdapter == p.Partner.cmbRookGedrag) {
        rookRegel(anAdapter == p.Client.cmbRookGedrag ? p.Client : p.Partner);
        nnRisWsRegel();
    } else if (anAdapter == p.cmbbxTarvoProduct)
        productRegel();
}

void RisicoverzekeringDifferentatiePageControllerT::verzekerdenRegel()
{
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    for (PersoonT *persoon : {&p.Client, &p.Partner}) {
        const bool getoond = groepGetoond(*persoon);
        const bool aan = getoond && verzekerd(*persoon);
        differentatieZet(persoon->grp, getoond, aan);
        // REAAL prices on smoking only: length and weight stay closed.
        differentatieZet(persoon->edtLengte, true, aan && !fIsReaal);
        differentatieZet(persoon->edtGewicht, true, aan && !fIsReaal);
        differentatieZet(persoon->cmbRookGedrag, rookGetoond(*persoon), aan);
        const bool levensstijl = levensstijlGetoond(*persoon);
        differentatieZet(persoon->chkbxGezondeLevensstijl, levensstijl, verzekerd(*persoon));
        differentatieZet(persoon->btnGezondhulp, levensstijl, true);
        if (!persoon->chkbxGezondeLevensstijl->GetEnabled())
            persoon->chkbxGezondeLevensstijl->SetValue(false);
        differentatieZet(persoon->cmbbxOpleidingsnivo, isCode({"ALIRNL"}) && verzekerd(*persoon), true);
        // The stop date and the cigarettes follow the smoking list.
        rookRegel(*persoon);
    }
    nnRisWsRegel();
}

void RisicoverzekeringDifferentatiePageControllerT::rookRegel(PersoonT &aPersoon)
{
    const bool lijst = aPersoon.cmbRookGedrag->GetEnabled() && aPersoon.cmbRookGedrag->GetVisible();
    const int gedrag = aPersoon.cmbRookGedrag->IsEmpty() ? 0 : aPersoon.cmbRookGedrag->GetValue();
    if (gedrag == kDifferentatieRoker) {
        differentatieZet(aPersoon.clndrRookStop, false, false);
        differentatieZet(aPersoon.edtRookAantal, lijst, true);
        return;
    }
    if (gedrag == kDifferentatieGestopt) {
        differentatieZet(aPersoon.clndrRookStop, lijst, true);
    } else {
        differentatieZet(aPersoon.clndrRookStop, false, false);
        aPersoon.clndrRookStop->Clear();
    }
    differentatieZet(aPersoon.edtRookAantal, false, false);
    aPersoon.edtRookAantal->Clear();
}

void RisicoverzekeringDifferentatiePageControllerT::nnRisWsRegel()
{
    if (!isCode({"NNRISWS"}))
        return;
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    p.Client.edtRookAantal->SetVisible(false);
    p.Partner.edtRookAantal->SetVisible(false);
}

void RisicoverzekeringDifferentatiePageControllerT::productRegel()
{
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    const int index = p.cmbbxTarvoProduct->GetItemIndex();
    if (index == 0) {
        // "-- vrije invoer --": the adviser types both names.
        for (StringControlAdapterT *a : {p.edtProductnaam, p.cmbxMaatschappij}) {
            a->SetEnabled(true);
            a->Highlight();
        }
        return;
    }
    for (StringControlAdapterT *a : {p.edtProductnaam, p.cmbxMaatschappij}) {
        a->Unhighlight();
        a->SetEnabled(false);
    }
    if (const TProductInfo *gekozen = fProducten.Gekozen(*p.cmbbxTarvoProduct)) {
        p.cmbxMaatschappij->SetText(PolisBlackboxController().GetMaatschappijNaam(gekozen->maatschappijId));
        fGekozenCode = gekozen->code;
        p.edtProductnaam->SetText(p.cmbbxTarvoProduct->GetText());
    } else {
        p.cmbxMaatschappij->SetText(QString());
        fGekozenCode.clear();
        p.edtProductnaam->SetText(QString());
    }
}

void RisicoverzekeringDifferentatiePageControllerT::ToonLevensstijlHulp()
{
    ShowMessageEx(product() == QLatin1String("LGORV") ? kHelpLegalGeneral : kHelpLevensstijl);
}

bool RisicoverzekeringDifferentatiePageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate() || !fModule)
        return false;
    RisicoVerzekeringDifferentatieViewPlaneT &p = Plane();
    using namespace WizardRules;
    // 1. and 2.
    if (!CheckChoice(*p.cmbxVerzekerden, QStringLiteral("Verzekerden"), kVeldIngevuld)
        || !CheckText(*p.cmbbxTarvoProduct, QStringLiteral("Product"), kVeldIngevuld))
        return false;
    // The product name has the message without the field's name.
    if (p.edtProductnaam->GetEnabled() && p.edtProductnaam->GetVisible() && !p.edtProductnaam->IsReadOnly()
        && p.edtProductnaam->GetText().trimmed().isEmpty()) {
        ShowError(kDitVeldIngevuld, p.edtProductnaam);
        return false;
    }
    if (!CheckText(*p.cmbxMaatschappij, QStringLiteral("Verzekeringsmaatschappij"), kVeldIngevuld))
        return false;
    // 3. and 4.
    return persoonControles(p.Client, QStringLiteral("cliënt"), QStringLiteral("Opleidingsnivo cliënt"))
        && persoonControles(p.Partner, QStringLiteral("partner"), QStringLiteral("Opleidingsnivo Partner"));
}

bool RisicoverzekeringDifferentatiePageControllerT::persoonControles(PersoonT &aPersoon, const QString &aWie,
                                                                     const QString &aOpleiding)
{
    using namespace WizardRules;
    if (!verzekerd(aPersoon))
        return true;
    if (isCode({"LGORV"})
        && (!CheckInteger(*aPersoon.edtGewicht, QStringLiteral("Gewicht ") + aWie, 0, kGroterDanNul)
            || !CheckInteger(*aPersoon.edtLengte, QStringLiteral("Lengte ") + aWie, 0, kGroterDanNul)))
        return false;
    if (!CheckChoice(*aPersoon.cmbRookGedrag, QStringLiteral("Rookgedrag ") + aWie, kVeldIngevuld)
        || !CheckInteger(*aPersoon.edtRookAantal, QStringLiteral("Aantal per dag ") + aWie, 0, kGroterOfGelijkNul)
        || !CheckChoice(*aPersoon.cmbbxOpleidingsnivo, aOpleiding, kVeldIngevuld))
        return false;
    if (aPersoon.clndrRookStop->GetEnabled() && aPersoon.clndrRookStop->GetVisible() && aPersoon.clndrRookStop->IsEmpty()) {
        ShowError(kRookStopDatum, aPersoon.clndrRookStop);
        return false;
    }
    return true;
}
