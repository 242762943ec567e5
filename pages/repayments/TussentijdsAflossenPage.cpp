#include "pages/repayments/TussentijdsAflossenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelDossier.h"
#include "pages/inventory/BronRijen.h"
#include "pages/support/JaarLijst.h"
#include "pages/support/ShownListItems.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QString kAflossingJaar = QStringLiteral("cbTAjaar%1jaar");
const QString kLeningdeel = QStringLiteral("cbTAjaar%1leningdeel");
const QString kAflossingBedrag = QStringLiteral("edtTAjaar%1bedrag");
const QString kBoetebedrag = QStringLiteral("edtTAjaar%1boetebedrag");
const QString kBronOnbekend = QStringLiteral("cbTAjaar%1bron");
const QString kAflossingBron = QStringLiteral("cbTAbron%1");
const QString kAflossingBodembedrag = QStringLiteral("edtTAbodembedrag%1");

// The information buttons and their texts ("\r" is a line break).
struct InfoT
{
    const char *knop;
    const char *tekst;
};
constexpr InfoT kInfo[] = {
    {"btnTAbox3box1",
     "Let op:\rindien er een box3 gedeelte bestaat wordt deze automatisch\rals eerste afgelost."},
    {"btnTAbrononbekend", "Let op:\rindien voor bron onbekend wordt gekozen is de aflossing\rwel "
                          "zichtbaar, maar niet te herleiden naar een "
                          "bron."},
    {"btnTAboetebedrag",
     "Let op:\rhet boetebedrag is inbegrepen in het opgegeven aflossingsbedrag."},
    {"btnTAbodembedrag", "Let op:\rbodembedrag is het bedrag, wanneer opgegeven,\rwelke niet wordt "
                         "gebruikt t.b.v. aflossen."},
};

const QString kGeefLeningdeel =
    QStringLiteral("Geef aan wanneer welk leningdeel afgelost moet worden.");
const QString kBoeteTeHoog =
    QStringLiteral("Aflossingsbedrag moet groter of gelijk zijn aan het boetebedrag.");
const QString kGeefBron = QStringLiteral("Geef een bron aan, of kies voor bron onbekend.");

// The part number of a loan-part text of the current home ("Bestaand 2 - ...");
// 0 for another text.
int bestaandDeel(const QString &aTekst)
{
    static const QRegularExpression kBestaand(QStringLiteral("^Bestaand (\\d+)(\\s|$)"));
    const QRegularExpressionMatch match = kBestaand.match(aTekst);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

// --- form ---------------------------------------------------------------------------

static_assert(TfrmTussentijdsAflossen::kBronnen == BronRijenT::kRijen);

const PageFormSpecT &TfrmTussentijdsAflossen::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT aflossingen;
        aflossingen.name = QStringLiteral("grpAflossingen");
        aflossingen.caption = QStringLiteral("Aflossingen");
        aflossingen.layout = PageGroupSpecT::LayoutT::Numbered;
        aflossingen.count = kAflossingen;
        aflossingen.columns = {
            {QStringLiteral("Jaar"), {PageControlKindT::List, kAflossingJaar, 80}, {}},
            {QStringLiteral("Leningdeel"),
             {PageControlKindT::List, kLeningdeel, 280},
             QStringLiteral("btnTAbox3box1")},
            {QStringLiteral("Bedrag"), AmountFromZero(kAflossingBedrag), {}},
            {QStringLiteral("Boetebedrag"), AmountFromZero(kBoetebedrag),
             QStringLiteral("btnTAboetebedrag")},
            {QStringLiteral("Bron onbekend"),
             {PageControlKindT::Check, kBronOnbekend},
             QStringLiteral("btnTAbrononbekend")},
        };
        const PageGroupSpecT bronnen =
            BronnenGroep(QStringLiteral("Aan te wenden bronnen t.b.v. tussentijds aflossen"), kAflossingBron,
                         kAflossingBodembedrag, QStringLiteral("btnTAbodembedrag"));
        return PageFormSpecT{aflossingen, bronnen};
    }();
    return spec;
}

TfrmTussentijdsAflossen::TfrmTussentijdsAflossen(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmTussentijdsAflossen"));
    for (int n = 0; n < kAflossingen; ++n)
        aflossingen[size_t(n)] = {fControls.get<QComboBox>(kAflossingJaar, n + 1),
                                  fControls.get<QComboBox>(kLeningdeel, n + 1),
                                  fControls.get<TEuroControlEx>(kAflossingBedrag, n + 1),
                                  fControls.get<TEuroControlEx>(kBoetebedrag, n + 1),
                                  fControls.get<QCheckBox>(kBronOnbekend, n + 1)};
    for (int n = 0; n < kBronnen; ++n) {
        cbTAbron[size_t(n)] = fControls.get<QComboBox>(kAflossingBron, n + 1);
        edtTAbodembedrag[size_t(n)] = fControls.get<TEuroControlEx>(kAflossingBodembedrag, n + 1);
    }
    btnTAbox3box1 = fControls.get<QPushButton>(QStringLiteral("btnTAbox3box1"));
    btnTAbrononbekend = fControls.get<QPushButton>(QStringLiteral("btnTAbrononbekend"));
    btnTAboetebedrag = fControls.get<QPushButton>(QStringLiteral("btnTAboetebedrag"));
    btnTAbodembedrag = fControls.get<QPushButton>(QStringLiteral("btnTAbodembedrag"));
}

// --- view ---------------------------------------------------------------------------

TussentijdsAflossenViewPlaneT::TussentijdsAflossenViewPlaneT()
    : ViewPlaneT(new TfrmTussentijdsAflossen, true, QStringLiteral("TA.1"))
{
    fForm = static_cast<TfrmTussentijdsAflossen *>(ViewPlaneT::Form());
    for (size_t n = 0; n < fRijen.size(); ++n) {
        const TfrmTussentijdsAflossen::AflossingRijT &rij = fForm->aflossingen[n];
        fRijen[n] = {AddString(rij.jaar), AddString(rij.leningdeel), AddFloat(rij.bedrag),
                     AddFloat(rij.boetebedrag), AddBoolean(rij.bron)};
    }
    for (size_t n = 0; n < fBronnen.size(); ++n) {
        fBronnen[n] = AddString(fForm->cbTAbron[n]);
        fBodems[n] = AddFloat(fForm->edtTAbodembedrag[n]);
    }
    for (QPushButton *knop : {fForm->btnTAbox3box1, fForm->btnTAbrononbekend,
                              fForm->btnTAboetebedrag, fForm->btnTAbodembedrag}) {
        ActionControlAdapterT *adapter = AddAction(knop);
        adapter->Name = knop->objectName();
        fInfo << adapter;
    }
}

ActionControlAdapterT *TussentijdsAflossenViewPlaneT::Info(const QString &aButtonName) const
{
    for (ActionControlAdapterT *adapter : fInfo)
        if (adapter->Name == aButtonName)
            return adapter;
    return nullptr;
}

// --- page ---------------------------------------------------------------------------

const QString TussentijdsAflossenPageControllerT::kTitel = QStringLiteral("Tussentijds aflossen");
const QString TussentijdsAflossenPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u aangeven welke leningdelen tussentijds afgelost worden.");

TussentijdsAflossenPageControllerT::TussentijdsAflossenPageControllerT()
    : PlanePageControllerT(kTitel, kOmschrijving),
      fTmp(std::make_unique<TussentijdsAflossenArrayFieldT>(QStringLiteral("tmp"))),
      fTmpBron(std::make_unique<TussentijdsAflossenBronnenArrayFieldT>(QStringLiteral("tmpbron"))),
      fGetoond(std::make_unique<ShownListItemsT>())
{
}

TussentijdsAflossenPageControllerT::~TussentijdsAflossenPageControllerT() = default;

std::unique_ptr<WizardPageViewT> TussentijdsAflossenPageControllerT::CreateView()
{
    auto plane = std::make_unique<TussentijdsAflossenViewPlaneT>();
    fBronRijen = std::make_unique<BronRijenT>(plane->Bronnen(), plane->Bodems());
    for (const InfoT &info : kInfo)
        if (ActionControlAdapterT *knop = plane->Info(QString::fromLatin1(info.knop)))
            knop->OnClick = [tekst = QString::fromUtf8(info.tekst)](ControlAdapterT *) {
                ShowMessageEx(tekst);
            };
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void TussentijdsAflossenPageControllerT::AfterChange()
{
    pasInschakelingToe();
}

void TussentijdsAflossenPageControllerT::LoadData(NewDossierDataT &aDossier,
                                                  HypotheekBerekeningItemDataT *aBerekening)
{
    fDossier = &aDossier;
    fBerekening = aBerekening;
    fHuidigeSituatie = &aDossier.HuidigeSituatie;
    GetView();
    vulLijsten();
    StoreData(true);
    pasInschakelingToe();
}

void TussentijdsAflossenPageControllerT::vulLijsten()
{
    TussentijdsAflossenViewPlaneT &plane = Plane();
    auto &tmp = static_cast<TussentijdsAflossenArrayFieldT &>(*fTmp);
    tmp.clear();
    for (int n = 0; n < TfrmTussentijdsAflossen::kAflossingen; ++n) {
        plane.Rij(n).leningdeel->ClearItems();
        plane.Rij(n).leningdeel->AddItem(QString());
    }
    HuidigeSituatieDataT &situatie = fHuidigeSituatie->getHuidigeSituatie();
    const HSKoopFieldT &koop = situatie.getHuidigeWoonsituatie().Koop;
    const int ditJaar = CurrentYear();
    int resterend = 0;
    for (int k = 1; k <= 4; ++k) {
        const KoopLeningdeelVeldenT &deel = koop.deel(k);
        if (!(deel.getBedrag() > 0))
            continue;
        TussentijdsAflossenItemDataT &kandidaat = tmp.addNew();
        kandidaat.LinkedObject.setObject(&situatie);
        kandidaat.Omschrijving.setValue(
            QStringLiteral("Bestaand %1 - ").arg(k) +
            SoortHypotheekEnumerationT::getInstance().displayNameForValue(
                int(deel.SoortHypotheek->getValue())));
        kandidaat.Jaar.setValue(0);
        kandidaat.Bedrag.setValue(0);
        kandidaat.Boetebedrag.setValue(0);
        kandidaat.BronNN.setValue(false);
        const double maanden = deel.Looptijd->getValue() -
                               12.0 * (ditJaar - YearOfDate(deel.IngangsDatum->getValue()));
        resterend = std::max(resterend, int(std::ceil(maanden / 12.0)));
    }
    for (int n = 0; n < TfrmTussentijdsAflossen::kAflossingen; ++n) {
        VulJaarLijst(*plane.Rij(n).jaar, ditJaar, ditJaar + resterend);
        for (int k = 0; k < tmp.getCount(); ++k)
            plane.Rij(n).leningdeel->AddItem(tmp.getItems(k).Omschrijving.getValue());
        plane.Rij(n).leningdeel->SetItemIndex(0);
    }
    fBronRijen->Vul(*fTmpBron,
                    &situatie.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen());
}

void TussentijdsAflossenPageControllerT::StoreData(bool aLoad)
{
    if (!fDossier)
        return;
    if (aLoad)
        laad();
    else
        bewaar();
}

void TussentijdsAflossenPageControllerT::resetRij(int aRij)
{
    const TussentijdsAflossenViewPlaneT::RijT &rij = Plane().Rij(aRij);
    rij.jaar->SetItemIndex(0);
    rij.leningdeel->SetItemIndex(0);
    rij.bedrag->Clear();
    rij.boetebedrag->Clear();
    rij.bron->Clear();
}

void TussentijdsAflossenPageControllerT::laad()
{
    TussentijdsAflossenViewPlaneT &plane = Plane();
    auto &tmp = static_cast<TussentijdsAflossenArrayFieldT &>(*fTmp);
    TussentijdsAflossenArrayFieldT &aflossingen =
        fDossier->ScenarioTussentijdsAflossen.getScenarioTussentijdsAflossen().TussentijdsAflossen;
    for (int n = 0; n < TfrmTussentijdsAflossen::kAflossingen; ++n)
        resetRij(n);
    // A repayment on a loan part of a construction cannot be chosen here: it
    // takes no row and is kept as it is.
    fGetoond->Clear();
    for (int i = 0;
         i < aflossingen.getCount() && fGetoond->Count() < TfrmTussentijdsAflossen::kAflossingen;
         ++i) {
        TussentijdsAflossenItemDataT &aflossing = aflossingen.getItems(i);
        if (dynamic_cast<LeningdeelDataT *>(aflossing.LinkedObject.getObject()))
            continue;
        const TussentijdsAflossenViewPlaneT::RijT &rij = plane.Rij(fGetoond->Count());
        fGetoond->Add(aflossing);
        KiesJaar(*rij.jaar, aflossing.Jaar.getValue());
        // A loan part of the current home is found by its number: its text
        // follows the part's kind of mortgage, which may have changed.
        const int deel = bestaandDeel(aflossing.Omschrijving.getValue());
        int entry = -1;
        for (int k = 0; k < tmp.getCount() && entry < 0; ++k) {
            const QString kandidaat = tmp.getItems(k).Omschrijving.getValue();
            if (deel > 0 ? bestaandDeel(kandidaat) == deel
                         : kandidaat.trimmed().compare(aflossing.Omschrijving.getValue().trimmed(),
                                                       Qt::CaseInsensitive) == 0)
                entry = k + 1;
        }
        rij.leningdeel->SetItemIndex(std::max(entry, 0));
        TransferAdapterValue(*rij.bedrag, aflossing.Bedrag, TransferDirectionT::FieldToControl);
        TransferAdapterValue(*rij.boetebedrag, aflossing.Boetebedrag,
                             TransferDirectionT::FieldToControl);
        TransferAdapterValue(*rij.bron, aflossing.BronNN, TransferDirectionT::FieldToControl);
    }
    ScenarioTussentijdsAflossenDataT &scenario =
        fDossier->ScenarioTussentijdsAflossen.getScenarioTussentijdsAflossen();
    fBronRijen->Laad(scenario.TussentijdsAflossenBronnen, *fTmpBron);
}

int TussentijdsAflossenPageControllerT::leningdeelKeuze(int aRij)
{
    const int entry = Plane().Rij(aRij).leningdeel->GetItemIndex();
    return entry > 0 && entry <= fTmp->getCount() ? entry : 0;
}

void TussentijdsAflossenPageControllerT::bewaar()
{
    TussentijdsAflossenViewPlaneT &plane = Plane();
    auto &tmp = static_cast<TussentijdsAflossenArrayFieldT &>(*fTmp);
    // A row without a loan part is emptied (its "Bron onbekend" stays).
    for (int n = 0; n < TfrmTussentijdsAflossen::kAflossingen; ++n) {
        if (leningdeelKeuze(n) > 0)
            continue;
        const TussentijdsAflossenViewPlaneT::RijT &rij = plane.Rij(n);
        rij.jaar->SetItemIndex(0);
        rij.leningdeel->SetItemIndex(0);
        rij.bedrag->Clear();
        rij.boetebedrag->Clear();
    }
    QList<int> rijen;
    for (int n = 0; n < TfrmTussentijdsAflossen::kAflossingen; ++n)
        if (GekozenJaar(*plane.Rij(n).jaar))
            rijen << n;
    ScenarioTussentijdsAflossenDataT &scenario =
        fDossier->ScenarioTussentijdsAflossen.getScenarioTussentijdsAflossen();
    fGetoond->Store(
        scenario.TussentijdsAflossen, int(rijen.size()), [&](DataObjectT &anItem, int i) {
            auto &aflossing = static_cast<TussentijdsAflossenItemDataT &>(anItem);
            const int n = rijen.at(i);
            const TussentijdsAflossenViewPlaneT::RijT &rij = plane.Rij(n);
            aflossing.Jaar.setValue(*GekozenJaar(*rij.jaar));
            aflossing.Omschrijving.setValue(rij.leningdeel->GetText());
            TransferAdapterValue(*rij.bedrag, aflossing.Bedrag, TransferDirectionT::ControlToField);
            TransferAdapterValue(*rij.boetebedrag, aflossing.Boetebedrag,
                                 TransferDirectionT::ControlToField);
            TransferAdapterValue(*rij.bron, aflossing.BronNN, TransferDirectionT::ControlToField);
            const int entry = leningdeelKeuze(n);
            aflossing.LinkedObject.setObject(
                entry > 0 ? tmp.getItems(entry - 1).LinkedObject.getObject() : nullptr);
        });
    fBronRijen->Bewaar(scenario.TussentijdsAflossenBronnen, *fTmpBron);
    SetModified(false);
}

bool TussentijdsAflossenPageControllerT::compleet(int aRij)
{
    const TussentijdsAflossenViewPlaneT::RijT &rij = Plane().Rij(aRij);
    return GekozenJaar(*rij.jaar) && leningdeelKeuze(aRij) > 0 && rij.bedrag->GetValue() > 0;
}

void TussentijdsAflossenPageControllerT::pasInschakelingToe()
{
    TussentijdsAflossenViewPlaneT &plane = Plane();
    const TussentijdsAflossenViewPlaneT::RijT &eerste = plane.Rij(0);
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             eerste.jaar, eerste.leningdeel, eerste.bedrag, eerste.boetebedrag, eerste.bron})
        adapter->SetEnabled(true);
    for (int n = 0; n + 1 < TfrmTussentijdsAflossen::kAflossingen; ++n) {
        const bool verder = compleet(n);
        const TussentijdsAflossenViewPlaneT::RijT &rij = plane.Rij(n);
        const TussentijdsAflossenViewPlaneT::RijT &volgende = plane.Rij(n + 1);
        volgende.jaar->SetEnabled(verder && rij.jaar->GetEnabled());
        volgende.leningdeel->SetEnabled(verder && rij.leningdeel->GetEnabled());
        volgende.bedrag->SetEnabled(verder && rij.bedrag->GetEnabled());
        volgende.boetebedrag->SetEnabled(verder && rij.boetebedrag->GetEnabled());
        volgende.bron->SetEnabled(verder && rij.bron->GetEnabled());
    }
    // Values of a disabled row never survive.
    for (int n = 1; n < TfrmTussentijdsAflossen::kAflossingen; ++n)
        if (!plane.Rij(n).jaar->GetEnabled())
            resetRij(n);
    plane.Bron(0).SetEnabled(true);
    for (int n = 1; n < BronRijenT::kRijen; ++n) {
        const bool aan = fBronRijen->Gekozen(n - 1);
        plane.Bron(n).SetEnabled(aan);
        if (!aan)
            fBronRijen->MaakLeeg(n);
    }
}

bool TussentijdsAflossenPageControllerT::Validate()
{
    TussentijdsAflossenViewPlaneT &plane = Plane();
    BronRijenT &bronnen = *fBronRijen;
    if (bronnen.Gekozen(1) && bronnen.Keuze(1) == bronnen.Keuze(0)) {
        ShowError(BronRijenT::kDubbeleBron, &plane.Bron(1));
        return false;
    }
    if (bronnen.Gekozen(2) &&
        (bronnen.Keuze(2) == bronnen.Keuze(0) || bronnen.Keuze(2) == bronnen.Keuze(1))) {
        ShowError(BronRijenT::kDubbeleBron, &plane.Bron(2));
        return false;
    }
    const TussentijdsAflossenViewPlaneT::RijT &eerste = plane.Rij(0);
    if (bronnen.Gekozen(0) &&
        (!GekozenJaar(*eerste.jaar) || leningdeelKeuze(0) == 0 || eerste.bedrag->GetValue() == 0)) {
        ShowError(kGeefLeningdeel, eerste.leningdeel);
        return false;
    }
    for (int n = 0; n < TfrmTussentijdsAflossen::kAflossingen; ++n) {
        const TussentijdsAflossenViewPlaneT::RijT &rij = plane.Rij(n);
        if (!rij.boetebedrag->IsEmpty() && rij.bedrag->GetValue() < rij.boetebedrag->GetValue()) {
            ShowError(kBoeteTeHoog, rij.bedrag);
            return false;
        }
    }
    if (bronnen.Gekozen(0))
        return true;
    for (int n = 0; n < TfrmTussentijdsAflossen::kAflossingen; ++n)
        if (compleet(n) && !plane.Rij(n).bron->GetValue()) {
            ShowError(kGeefBron, &plane.Bron(0));
            return false;
        }
    return true;
}
