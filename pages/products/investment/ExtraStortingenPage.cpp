#include "pages/products/investment/ExtraStortingenPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/provisions/PolisProductBron.h"
#include "pages/support/PageFormBuilder.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/DravelinControls.h"
#include "ui/wizard/Navigator.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace {

constexpr int kStorting = 0;
constexpr int kOpname = 1;
constexpr int kEenmalig = 0;
constexpr int kMaand = 1;

QString veldTekst(const QString &aRegel, const QString &aVeld)
{
    return QString(aRegel).replace(QStringLiteral("%s"), aVeld);
}

QString standaardProductNaam(const QString &aCode)
{
    if (auto module = PolisBlackboxController().CreateVerzekeringBlackbox(aCode, false))
        return module->VerzekeringsNaam();
    return {};
}

// The detail rows of the deposits form: caption, control.
struct StortingRijT
{
    const char *caption;
    PageControlSpecT control;
};

// A detail control as the form's layout asks it: deposit or withdrawal as
// two radio buttons on a panel, dates as year pickers.
QWidget *maakStortingControl(const PageControlSpecT &aSpec, const ExtraStortingVormT &aVorm, QWidget *aParent)
{
    if (aVorm.opnameAlsKeuzerondjes && aSpec.name == QLatin1String("cmbxOpnameStorting")) {
        auto *panel = new QFrame(aParent);
        auto *rij = new QHBoxLayout(panel);
        rij->setContentsMargins(0, 0, 0, 0);
        for (const auto &[naam, tekst] : {std::pair{"rdbtnOpname", "Opname"}, std::pair{"rdbtnStorting", "Storting"}}) {
            auto *knop = new QRadioButton(QString::fromLatin1(tekst), panel);
            knop->setObjectName(QString::fromLatin1(naam));
            rij->addWidget(knop);
        }
        return panel;
    }
    if (aVorm.alleenJaren && aSpec.kind == PageControlKindT::Date) {
        auto *jaar = new TQDWDateEdit(aParent);
        jaar->setDisplayFormat(QStringLiteral("yyyy"));
        return jaar;
    }
    return PageFormBuilderT::MakeControl(aSpec, aParent);
}

} // namespace

// --- form ---------------------------------------------------------------------------

TExtraSBStortingenForm::TExtraSBStortingenForm(QWidget *aParent, const ExtraStortingVormT &aVorm)
    : TBaseSelectForm(aParent), fVorm(aVorm)
{
    setObjectName(QStringLiteral("ExtraSBStortingenForm"));
    setWindowTitle(QStringLiteral("Extra stortingen"));
    PageControlSpecT bedrag{PageControlKindT::Amount, QStringLiteral("edtBedrag")};
    bedrag.currency = true;
    bedrag.decimals = 2;
    PageControlSpecT aanwenden{PageControlKindT::List, QStringLiteral("cmbxAanwendenVoor")};
    aanwenden.width = 320;
    const StortingRijT rijen[] = {
        {"Omschrijving:", {PageControlKindT::Text, QStringLiteral("edtOmschrijving"), 320}},
        {"Opname / Storting:", {PageControlKindT::List, QStringLiteral("cmbxOpnameStorting")}},
        {"Bedrag:", bedrag},
        {"Termijn:", {PageControlKindT::List, QStringLiteral("cmbxTermijn")}},
        {"Begindatum:", {PageControlKindT::Date, QStringLiteral("edtBeginDatum")}},
        {"Einddatum:", {PageControlKindT::Date, QStringLiteral("edtEindDatum")}},
        {"Aanwenden voor:", aanwenden},
    };
    QGridLayout *grid = GeselecteerdGrid();
    int rij = 0;
    for (const StortingRijT &r : rijen) {
        QWidget *control = maakStortingControl(r.control, aVorm, grpGeselecteerd());
        control->setObjectName(r.control.name);
        auto *label = new QLabel(QString::fromUtf8(r.caption), grpGeselecteerd());
        label->setObjectName(QStringLiteral("lbl") + r.control.name);
        label->setBuddy(control);
        grid->addWidget(label, rij, 0);
        grid->addWidget(control, rij, 1, Qt::AlignLeft);
        ++rij;
    }
    grid->setColumnStretch(2, 1);
}

// --- views --------------------------------------------------------------------------

ExtraStortingViewPlaneT::ExtraStortingViewPlaneT()
    : ExtraStortingViewPlaneT(new TExtraSBStortingenForm, QStringLiteral("AB.2"))
{
}

ExtraStortingViewPlaneT::ExtraStortingViewPlaneT(TExtraSBStortingenForm *aForm, const QString &aPaginaCode)
    : ViewPlaneT(aForm, true, aPaginaCode)
{
    fForm = static_cast<TExtraSBStortingenForm *>(ViewPlaneT::Form());
    lstbxSelecteren = AddList(fForm->lstbxSelecteren());
    btnNieuw = AddAction(fForm->btnNieuw());
    btnVerwijder = AddAction(fForm->btnVerwijder());
}

ExtraStortingDetailViewPlaneT::ExtraStortingDetailViewPlaneT(TExtraSBStortingenForm &aForm)
    : ViewPlaneT(&aForm, false, QStringLiteral("AB.2"))
{
    auto control = [&aForm](const char *aNaam) { return aForm.findChild<QWidget *>(QLatin1String(aNaam)); };
    auto label = [&aForm](const char *aNaam) {
        return aForm.findChild<QWidget *>(QStringLiteral("lbl") + QLatin1String(aNaam));
    };
    edtOmschrijving = AddString(control("edtOmschrijving"), label("edtOmschrijving"));
    // A list or a panel of radio buttons: the adapter follows the control.
    auto opname = EnumerationControlAdapterDecoratorT::make<OpnameStortingControlAdapterT>(
        control("cmbxOpnameStorting"), label("cmbxOpnameStorting"), nullptr);
    opname->setAllowedValues(ValueSetT{kStorting, kOpname});
    cmbxOpnameStorting = AddControl(std::move(opname));
    edtBedrag = AddFloat(control("edtBedrag"), label("edtBedrag"));
    edtBedrag->SetShowDecimals(true);
    auto termijn = EnumerationControlAdapterDecoratorT::make<TermijnControlAdapterT>(control("cmbxTermijn"),
                                                                                     label("cmbxTermijn"), nullptr);
    // Every term but four weeks (and the premium-free one, never offered).
    termijn->setAllowedValues(ValueSetT{kEenmalig, kMaand, 3, 4, 5});
    cmbxTermijn = AddControl(std::move(termijn));
    edtBeginDatum = AddDate(control("edtBeginDatum"), label("edtBeginDatum"));
    edtEindDatum = AddDate(control("edtEindDatum"), label("edtEindDatum"));
    cmbxAanwendenVoor = AddString(control("cmbxAanwendenVoor"), label("cmbxAanwendenVoor"));
}

// --- the list -----------------------------------------------------------------------

const QString ExtraStortingListControllerT::kGeenOmschrijving = QStringLiteral("<Geen omschrijving>");

ExtraStortingListControllerT::ExtraStortingListControllerT(ExtraStortingDetailViewPlaneT &aDetail,
                                                           ExtraStortingViewPlaneT &aLijst,
                                                           ExtraStortingServicesT aServices)
    : DetailListControllerT(aDetail, *aLijst.lstbxSelecteren, aLijst.btnNieuw, aLijst.btnVerwijder),
      fDetail(aDetail), fServices(std::move(aServices))
{
    if (!fServices.productNaam)
        fServices.productNaam = standaardProductNaam;
}

ExtraStortingListControllerT::~ExtraStortingListControllerT() = default;

ExtraStortingDataT *ExtraStortingListControllerT::huidig() const
{
    return static_cast<ExtraStortingDataT *>(CurrentItem());
}

void ExtraStortingListControllerT::SetData(ExtraStortingenFieldT *aLijst, HypotheekBerekeningItemDataT *aBerekening)
{
    fPolissen.clear();
    if (aBerekening) {
        LeningdeelArrayFieldT &delen = aBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
        for (int i = 0; i < delen.getCount(); ++i) {
            LeningdeelDataT &deel = delen.getItems(i);
            if (deel.Arrangement.getValue().isEmpty())
                continue;
            // Read without the typed getter, which would append an empty policy.
            if (deel.GemengdeVerzekeringen.getCount() > 0) {
                auto &polis = static_cast<GemengdeVerzekeringDataT &>(deel.GemengdeVerzekeringen.getObjects(0));
                if (!polis.Product.getValue().isEmpty()) {
                    const QString naam = fServices.productNaam(polis.Product.getValue());
                    fPolissen.push_back({QStringLiteral("Premie: ") + FormatBedragKaal(polis.Premie.getValue(), true)
                                             + (naam.isEmpty() ? QStringLiteral(", Gem. verz.")
                                                               : QStringLiteral(", Gem: ") + naam),
                                         &polis, true});
                }
            }
            RisicoVerzekeringDataT &risico = deel.RisicoVerzekering.getObject();
            if (!risico.Product.getValue().isEmpty()) {
                const QString naam = fServices.productNaam(risico.Product.getValue());
                fPolissen.push_back({QStringLiteral("Premie: ") + FormatBedragKaal(risico.Premie.getValue(), true)
                                         + (naam.isEmpty() ? QStringLiteral(", Ris. verz.")
                                                           : QStringLiteral(", Ris: ") + naam),
                                     &risico, false});
            }
        }
    }
    StringControlAdapterT &aanwenden = *fDetail.cmbxAanwendenVoor;
    aanwenden.ClearItems();
    // The empty entry lets the adviser take a choice back.
    aanwenden.AddItem(QString());
    for (const PolisKeuzeT &p : fPolissen)
        aanwenden.AddItem(p.tekst);
    SetList(aLijst);
}

QStringList ExtraStortingListControllerT::PolisTeksten() const
{
    QStringList teksten;
    for (const PolisKeuzeT &p : fPolissen)
        teksten.append(p.tekst);
    return teksten;
}

const ExtraStortingListControllerT::PolisKeuzeT *ExtraStortingListControllerT::gekozenPolis() const
{
    const QString tekst = fDetail.cmbxAanwendenVoor->GetText();
    for (const PolisKeuzeT &p : fPolissen)
        if (!tekst.isEmpty() && p.tekst == tekst)
            return &p;
    return nullptr;
}

QStringList ExtraStortingListControllerT::GetRowTexts(const DataObjectT &anObject)
{
    const auto &item = static_cast<const ExtraStortingDataT &>(anObject);
    // The record being edited shows its description as typed.
    const QString tekst = &anObject == CurrentItem() ? fDetail.edtOmschrijving->GetText() : item.Omschrijving.getValue();
    return {tekst.isEmpty() ? kGeenOmschrijving : tekst};
}

void ExtraStortingListControllerT::InitNewItem()
{
    ExtraStortingDataT *item = huidig();
    if (item->Termijn.isNull())
        item->Termijn.setValue(static_cast<TermijnT>(kMaand));
    if (item->OpnameStorting.isNull())
        item->OpnameStorting.setValue(kStorting);
}

void ExtraStortingListControllerT::LoadDetail()
{
    fBezig = true;
    DetailListControllerT::LoadDetail();
    ExtraStortingDetailViewPlaneT &d = fDetail;
    for (ControlAdapterT *verplicht : {static_cast<ControlAdapterT *>(d.edtOmschrijving),
                                       static_cast<ControlAdapterT *>(d.cmbxOpnameStorting),
                                       static_cast<ControlAdapterT *>(d.edtBedrag),
                                       static_cast<ControlAdapterT *>(d.cmbxTermijn)})
        verplicht->Highlight();
    ExtraStortingDataT &item = *huidig();
    const auto laden = std::uint8_t(TransferDirectionT::FieldToControl);
    TransferAdapterValue(*d.edtOmschrijving, item.Omschrijving, laden);
    TransferAdapterValue(*d.cmbxOpnameStorting, item.OpnameStorting, laden);
    TransferAdapterValue(*d.edtBedrag, item.Bedrag, laden);
    TransferAdapterValue(*d.cmbxTermijn, item.Termijn, laden);
    TransferAdapterValue(*d.edtBeginDatum, item.BeginDatum, laden);
    TransferAdapterValue(*d.edtEindDatum, item.EindDatum, laden);
    d.cmbxAanwendenVoor->SetItemIndex(-1);
    for (std::size_t i = 0; i < fPolissen.size(); ++i)
        if (fPolissen[i].polis && fPolissen[i].polis == item.OpnameStortingObject.getLinkedObject())
            d.cmbxAanwendenVoor->SetItemIndex(int(i) + 1);
    opnameRegel(false);
    termijnRegel();
    polisRegel(true);
    fBezig = false;
    if (OnGeladen)
        OnGeladen();
}

void ExtraStortingListControllerT::StoreDetail()
{
    ExtraStortingDetailViewPlaneT &d = fDetail;
    ExtraStortingDataT &item = *huidig();
    const auto bewaren = std::uint8_t(TransferDirectionT::ControlToField);
    TransferAdapterValue(*d.edtOmschrijving, item.Omschrijving, bewaren);
    TransferAdapterValue(*d.cmbxOpnameStorting, item.OpnameStorting, bewaren);
    TransferAdapterValue(*d.edtBedrag, item.Bedrag, bewaren);
    TransferAdapterValue(*d.cmbxTermijn, item.Termijn, bewaren);
    TransferAdapterValue(*d.edtBeginDatum, item.BeginDatum, bewaren);
    TransferAdapterValue(*d.edtEindDatum, item.EindDatum, bewaren);
    // An entry links its policy; no choice links nothing (a deposit must not
    // keep paying a premium). A text that is no entry leaves the link.
    const QString tekst = d.cmbxAanwendenVoor->GetText();
    if (tekst.isEmpty())
        item.OpnameStortingObject.setLinkedObject(nullptr);
    else if (const PolisKeuzeT *p = gekozenPolis())
        item.OpnameStortingObject.setLinkedObject(p->polis);
}

void ExtraStortingListControllerT::PasTermijnRegelToe()
{
    if (huidig() && !gekozenPolis())
        termijnRegel();
}

void ExtraStortingListControllerT::termijnRegel()
{
    ExtraStortingDetailViewPlaneT &d = fDetail;
    const bool eenmalig = !d.cmbxTermijn->IsEmpty() && d.cmbxTermijn->GetValue() == kEenmalig;
    if (eenmalig && !d.edtBeginDatum->IsEmpty())
        d.edtEindDatum->SetValue(d.edtBeginDatum->GetValue());
    d.edtEindDatum->SetEnabled(!eenmalig && d.edtBeginDatum->GetEnabled());
}

void ExtraStortingListControllerT::opnameRegel(bool aLeegBijStorting)
{
    ExtraStortingDetailViewPlaneT &d = fDetail;
    const bool opname = !d.cmbxOpnameStorting->IsEmpty() && d.cmbxOpnameStorting->GetValue() == kOpname;
    if (!opname && aLeegBijStorting)
        d.cmbxAanwendenVoor->SetItemIndex(-1);
    d.cmbxAanwendenVoor->SetEnabled(opname);
}

void ExtraStortingListControllerT::polisRegel(bool aVullen)
{
    ExtraStortingDetailViewPlaneT &d = fDetail;
    const PolisKeuzeT *p = gekozenPolis();
    if (p && aVullen) {
        const TDateTime vandaag = Today();
        if (p->gemengd) {
            auto &polis = *static_cast<GemengdeVerzekeringDataT *>(p->polis);
            d.edtOmschrijving->SetText(QStringLiteral("Premiebetaling gemengde verzekering"));
            d.edtBedrag->SetValue(polis.Premie.getValue());
            d.cmbxTermijn->SetValue(static_cast<int>(polis.Termijn.getValue()));
            d.edtEindDatum->SetValue(
                AddMonths(polis.LooptijdPremie.getValue() * 12 + polis.LooptijdPremieInMnd.getValue(), vandaag));
        } else {
            auto &polis = *static_cast<RisicoVerzekeringDataT *>(p->polis);
            d.edtOmschrijving->SetText(QStringLiteral("Premiebetaling risico verzekering"));
            d.edtBedrag->SetValue(polis.Premie.getValue());
            d.edtEindDatum->SetValue(
                AddMonths(polis.LooptijdPremie.getValue() * 12 + polis.LooptijdPremieInMnd.getValue(), vandaag));
        }
        d.edtBeginDatum->SetValue(vandaag);
    }
    const bool vrij = p == nullptr;
    for (ControlAdapterT *a : {static_cast<ControlAdapterT *>(d.edtOmschrijving),
                               static_cast<ControlAdapterT *>(d.edtBedrag),
                               static_cast<ControlAdapterT *>(d.cmbxTermijn),
                               static_cast<ControlAdapterT *>(d.edtBeginDatum),
                               static_cast<ControlAdapterT *>(d.edtEindDatum)})
        a->SetEnabled(vrij);
    // A one-off payment keeps its end date locked.
    if (vrij)
        termijnRegel();
}

void ExtraStortingListControllerT::ControlChanged(ControlAdapterT *anAdapter)
{
    if (fBezig || !huidig())
        return;
    fBezig = true;
    ExtraStortingDetailViewPlaneT &d = fDetail;
    if (anAdapter == d.cmbxTermijn || anAdapter == d.edtBeginDatum)
        termijnRegel();
    else if (anAdapter == d.cmbxOpnameStorting) {
        opnameRegel(true);
        polisRegel(false);
    } else if (anAdapter == d.cmbxAanwendenVoor)
        polisRegel(true);
    fBezig = false;
    if (OnGewijzigd)
        OnGewijzigd();
    DetailListControllerT::ControlChanged(anAdapter);
}

void ExtraStortingListControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    auto *simple = dynamic_cast<SimpleDataControlAdapterT *>(anAdapter);
    if (simple && !simple->IsWellFormed())
        ShowMessage(QStringLiteral("Het formaat is verkeerd."), simple);
}

bool ExtraStortingListControllerT::ValidateDetail()
{
    if (!huidig())
        return true;
    ExtraStortingDetailViewPlaneT &d = fDetail;
    const TDateTime vandaag = Today();
    for (DateTimeControlAdapterT *datum : {d.edtBeginDatum, d.edtEindDatum})
        if (!datum->IsEmpty() && datum->GetValue() < vandaag)
            datum->SetValue(vandaag);
    if (d.edtOmschrijving->GetText().trimmed().isEmpty()) {
        ShowMessage(veldTekst(WizardRules::kVeldIngevuld, QStringLiteral("Omschrijving")), d.edtOmschrijving);
        return false;
    }
    if (d.cmbxOpnameStorting->IsEmpty()) {
        ShowMessage(QStringLiteral("Er moet aangegeven worden of het een opname of een storting is."),
                    d.cmbxOpnameStorting);
        return false;
    }
    if (d.edtBedrag->IsEmpty()) {
        ShowMessage(veldTekst(WizardRules::kVeldIngevuld, QStringLiteral("Bedrag")), d.edtBedrag);
        return false;
    }
    if (d.edtBedrag->GetValue() <= 0) {
        ShowMessage(veldTekst(QStringLiteral("Het veld [%s] moet groter dan nul zijn."), QStringLiteral("Bedrag")),
                    d.edtBedrag);
        return false;
    }
    if (d.cmbxTermijn->IsEmpty()) {
        ShowMessage(veldTekst(WizardRules::kVeldIngevuld, QStringLiteral("Termijn")), d.cmbxTermijn);
        return false;
    }
    if (d.cmbxTermijn->GetValue() != kEenmalig && !d.edtEindDatum->IsEmpty() && !d.edtBeginDatum->IsEmpty()
        && d.edtBeginDatum->GetValue() > d.edtEindDatum->GetValue()) {
        ShowMessage(QStringLiteral("De einddatum kan niet voor de begindatum liggen."), d.edtEindDatum);
        return false;
    }
    return true;
}

// --- page ---------------------------------------------------------------------------

const QString ExtraStortingenPageControllerT::kTitel = QStringLiteral("Beleggingsrekening (Stortingen en opnames)");
const QString ExtraStortingenPageControllerT::kOmschrijving =
    QStringLiteral("Definieer hier de stortingen en de eventuele betalingen die u met deze rekening wilt doen");
const QString ExtraStortingenPageControllerT::kMinstensEenStorting =
    QStringLiteral("Er moet minstens 1 storting worden opgegeven.");

ExtraStortingenPageControllerT::ExtraStortingenPageControllerT(ExtraStortingServicesT aServices)
    : PlanePageControllerT(kTitel, kOmschrijving), fServices(std::move(aServices))
{
}

ExtraStortingenPageControllerT::~ExtraStortingenPageControllerT()
{
    // The list refers to both views: it goes first.
    fLijst.reset();
    fDetail.reset();
}

std::unique_ptr<WizardPageViewT> ExtraStortingenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ExtraStortingViewPlaneT>());
}

void ExtraStortingenPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    ExtraStortingViewPlaneT &p = Plane();
    fDetail = std::make_unique<ExtraStortingDetailViewPlaneT>(p.getForm());
    fLijst = std::make_unique<ExtraStortingListControllerT>(*fDetail, p, fServices);
    fLijst->OnMessage = [this](const QString &aText, SimpleDataControlAdapterT *anAdapter) {
        ShowError(aText, anAdapter);
    };
    fLijst->OnGewijzigd = [this] { SetModified(true); };
}

ExtraStortingListControllerT &ExtraStortingenPageControllerT::Lijst()
{
    GetView();
    return *fLijst;
}

ExtraStortingDetailViewPlaneT &ExtraStortingenPageControllerT::Detail()
{
    GetView();
    return *fDetail;
}

void ExtraStortingenPageControllerT::Load(ExtraStortingenFieldT *aLijst, HypotheekBerekeningItemDataT *aBerekening)
{
    GetView();
    fLijstVeld = aLijst;
    fLijst->SetData(aLijst, aBerekening);
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(aLijst, false);
}

void ExtraStortingenPageControllerT::Store()
{
    if (!HasView())
        return;
    fLijst->StoreCurrent();
    SetModified(false);
}

void ExtraStortingenPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    fDetail->SetRequiredCheck(Plane().RequiredCheck());
    fLijst->PasTermijnRegelToe();
    SetModified(false);
}

bool ExtraStortingenPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    const bool goed = fLijst->ValidateDetail();
    // The shown record is stored, also when its check failed.
    fLijst->StoreCurrent();
    if (!goed)
        return false;
    bool storting = false;
    for (int i = 0; fLijstVeld && i < fLijstVeld->getCount(); ++i)
    {
        const ExtraStortingDataT &item = fLijstVeld->getExtraStortingen(i);
        storting = storting || (!item.OpnameStorting.isNull() && item.OpnameStorting.getValue() == kStorting);
    }
    if (!storting) {
        ShowErrorText(kMinstensEenStorting);
        return false;
    }
    return true;
}
