#include "pages/repayments/SpecialeUitgavenPage.h"

#include "core/base/Clock.h"
#include "model/ModelDossier.h"
#include "pages/inventory/BronRijen.h"
#include "pages/support/JaarLijst.h"
#include "pages/support/ShownListItems.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DravelinControls.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QString kOmschrijvingVeld = QStringLiteral("edtSUomschrijving%1");
const QString kVanJaar = QStringLiteral("cbSUvanjaar%1");
const QString kTotJaar = QStringLiteral("cbSUtotjaar%1");
const QString kUitgaveBedrag = QStringLiteral("edtSUbedrag%1");
const QString kUitgaveBron = QStringLiteral("cbSUbron%1");
const QString kUitgaveBodembedrag = QStringLiteral("edtSUbodembedrag%1");

const QString kNietAlles = QStringLiteral("Niet alle gegevens zijn ingevuld.");

} // namespace

// --- form ---------------------------------------------------------------------------

static_assert(TfrmSpecialeUitgaven::kBronnen == BronRijenT::kRijen);

const PageFormSpecT &TfrmSpecialeUitgaven::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT onttrekkingen;
        onttrekkingen.name = QStringLiteral("grpOnttrekkingen");
        onttrekkingen.caption = QStringLiteral("Onttrekkingen");
        onttrekkingen.layout = PageGroupSpecT::LayoutT::Numbered;
        onttrekkingen.count = kOnttrekkingen;
        onttrekkingen.columns = {
            {QStringLiteral("Omschrijving"), {PageControlKindT::Text, kOmschrijvingVeld, 260}, {}},
            {QStringLiteral("Van Jaar"), {PageControlKindT::List, kVanJaar, 80}, {}},
            {QStringLiteral("Tot Jaar"), {PageControlKindT::List, kTotJaar, 80}, {}},
            {QStringLiteral("Bedrag"), AmountFromZero(kUitgaveBedrag), {}},
        };
        const PageGroupSpecT bronnen = BronnenGroep(
            QStringLiteral("Aan te wenden bronnen t.b.v. onttrekkingen"), kUitgaveBron, kUitgaveBodembedrag);
        return PageFormSpecT{onttrekkingen, bronnen};
    }();
    return spec;
}

TfrmSpecialeUitgaven::TfrmSpecialeUitgaven(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmSpecialeUitgaven"));
    for (int n = 0; n < kOnttrekkingen; ++n)
        onttrekkingen[size_t(n)] = {fControls.get<QLineEdit>(kOmschrijvingVeld, n + 1),
                                    fControls.get<QComboBox>(kVanJaar, n + 1),
                                    fControls.get<QComboBox>(kTotJaar, n + 1),
                                    fControls.get<TEuroControlEx>(kUitgaveBedrag, n + 1)};
    for (int n = 0; n < kBronnen; ++n) {
        cbSUbron[size_t(n)] = fControls.get<QComboBox>(kUitgaveBron, n + 1);
        edtSUbodembedrag[size_t(n)] = fControls.get<TEuroControlEx>(kUitgaveBodembedrag, n + 1);
    }
}

// --- view ---------------------------------------------------------------------------

SpecialeUitgavenViewPlaneT::SpecialeUitgavenViewPlaneT()
    : ViewPlaneT(new TfrmSpecialeUitgaven, true, QStringLiteral("TA.1"))
{
    fForm = static_cast<TfrmSpecialeUitgaven *>(ViewPlaneT::Form());
    for (size_t n = 0; n < fRijen.size(); ++n) {
        const TfrmSpecialeUitgaven::OnttrekkingRijT &rij = fForm->onttrekkingen[n];
        fRijen[n] = {AddString(rij.omschrijving), AddString(rij.vanJaar), AddString(rij.totJaar),
                     AddFloat(rij.bedrag)};
    }
    for (size_t n = 0; n < fBronnen.size(); ++n) {
        fBronnen[n] = AddString(fForm->cbSUbron[n]);
        fBodems[n] = AddFloat(fForm->edtSUbodembedrag[n]);
    }
}

// --- page ---------------------------------------------------------------------------

const QString SpecialeUitgavenPageControllerT::kTitel = QStringLiteral("Onttrekkeningen");
const QString SpecialeUitgavenPageControllerT::kOmschrijving = QStringLiteral(
    "Hier kunt u aangeven welke onttrekkeningen u in de loop van de tijd gepland heeft.");

SpecialeUitgavenPageControllerT::SpecialeUitgavenPageControllerT()
    : PlanePageControllerT(kTitel, kOmschrijving),
      fTmpBron(std::make_unique<SpecialeUitgavenBronnenArrayFieldT>(QStringLiteral("tmpbron"))),
      fGetoond(std::make_unique<ShownListItemsT>())
{
}

SpecialeUitgavenPageControllerT::~SpecialeUitgavenPageControllerT() = default;

std::unique_ptr<WizardPageViewT> SpecialeUitgavenPageControllerT::CreateView()
{
    auto plane = std::make_unique<SpecialeUitgavenViewPlaneT>();
    fBronRijen = std::make_unique<BronRijenT>(plane->Bronnen(), plane->Bodems());
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void SpecialeUitgavenPageControllerT::AfterChange()
{
    pasInschakelingToe();
}

void SpecialeUitgavenPageControllerT::LoadData(NewDossierDataT &aDossier,
                                               HypotheekBerekeningItemDataT *aBerekening)
{
    fDossier = &aDossier;
    fBerekening = aBerekening;
    fHuidigeSituatie = &aDossier.HuidigeSituatie;
    SpecialeUitgavenViewPlaneT &plane = Plane();
    const int ditJaar = CurrentYear();
    for (int n = 0; n < TfrmSpecialeUitgaven::kOnttrekkingen; ++n) {
        VulJaarLijst(*plane.Rij(n).vanJaar, ditJaar, ditJaar + TfrmSpecialeUitgaven::kJaren - 1);
        VulJaarLijst(*plane.Rij(n).totJaar, ditJaar, ditJaar + TfrmSpecialeUitgaven::kJaren - 1);
    }
    fBronRijen->Vul(*fTmpBron,
                    &fHuidigeSituatie->getHuidigeSituatie()
                         .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen());
    transfer(true);
    pasInschakelingToe();
}

void SpecialeUitgavenPageControllerT::StoreData()
{
    transfer(false);
}

void SpecialeUitgavenPageControllerT::transfer(bool aLoad)
{
    if (!fDossier)
        return;
    if (aLoad)
        laad();
    else
        bewaar();
}

void SpecialeUitgavenPageControllerT::laad()
{
    SpecialeUitgavenViewPlaneT &plane = Plane();
    ScenarioSpecialeUitgavenDataT &scenario =
        fDossier->ScenarioSpecialeUitgaven.getScenarioSpecialeUitgaven();
    fGetoond->Clear();
    for (int n = 0; n < TfrmSpecialeUitgaven::kOnttrekkingen; ++n) {
        const SpecialeUitgavenViewPlaneT::RijT &rij = plane.Rij(n);
        rij.omschrijving->Clear();
        rij.vanJaar->SetItemIndex(0);
        rij.totJaar->SetItemIndex(0);
        rij.bedrag->Clear();
        if (n >= scenario.SpecialeUitgaven.getCount())
            continue;
        SpecialeUitgavenItemDataT &uitgave = scenario.SpecialeUitgaven.getItems(n);
        fGetoond->Add(uitgave);
        TransferAdapterValue(*rij.omschrijving, uitgave.Omschrijving,
                             TransferDirectionT::FieldToControl);
        KiesJaar(*rij.vanJaar, uitgave.VanJaar.getValue());
        KiesJaar(*rij.totJaar, uitgave.TotJaar.getValue());
        TransferAdapterValue(*rij.bedrag, uitgave.Bedrag, TransferDirectionT::FieldToControl);
    }
    fBronRijen->Laad(scenario.SpecialeUitgavenBronnen, *fTmpBron);
}

void SpecialeUitgavenPageControllerT::bewaar()
{
    SpecialeUitgavenViewPlaneT &plane = Plane();
    ScenarioSpecialeUitgavenDataT &scenario =
        fDossier->ScenarioSpecialeUitgaven.getScenarioSpecialeUitgaven();
    QList<int> rijen;
    for (int n = 0; n < TfrmSpecialeUitgaven::kOnttrekkingen; ++n) {
        const SpecialeUitgavenViewPlaneT::RijT &rij = plane.Rij(n);
        if (rij.omschrijving->IsEmpty()) {
            rij.vanJaar->SetItemIndex(0);
            rij.totJaar->SetItemIndex(0);
            rij.bedrag->Clear();
        }
        if (GekozenJaar(*rij.vanJaar))
            rijen << n;
    }
    fGetoond->Store(scenario.SpecialeUitgaven, int(rijen.size()), [&](DataObjectT &anItem, int i) {
        auto &uitgave = static_cast<SpecialeUitgavenItemDataT &>(anItem);
        const SpecialeUitgavenViewPlaneT::RijT &rij = plane.Rij(rijen.at(i));
        const int van = *GekozenJaar(*rij.vanJaar);
        // Without a last year, or with one before the first, the withdrawal
        // is one of that first year only.
        const int tot = std::max(van, GekozenJaar(*rij.totJaar).value_or(van));
        uitgave.VanJaar.setValue(van);
        uitgave.TotJaar.setValue(tot);
        TransferAdapterValue(*rij.omschrijving, uitgave.Omschrijving,
                             TransferDirectionT::ControlToField);
        TransferAdapterValue(*rij.bedrag, uitgave.Bedrag, TransferDirectionT::ControlToField);
    });
    fBronRijen->Bewaar(scenario.SpecialeUitgavenBronnen, *fTmpBron);
    SetModified(false);
}

bool SpecialeUitgavenPageControllerT::rijKlaar(int aRij)
{
    const SpecialeUitgavenViewPlaneT::RijT &rij = Plane().Rij(aRij);
    return rij.vanJaar->GetEnabled() && GekozenJaar(*rij.vanJaar) && !rij.omschrijving->IsEmpty() &&
           rij.bedrag->GetValue() > 0;
}

void SpecialeUitgavenPageControllerT::pasInschakelingToe()
{
    SpecialeUitgavenViewPlaneT &plane = Plane();
    const SpecialeUitgavenViewPlaneT::RijT &eerste = plane.Rij(0);
    eerste.vanJaar->SetEnabled(true);
    eerste.totJaar->SetEnabled(true);
    eerste.bedrag->SetEnabled(true);
    for (int n = 0; n + 1 < TfrmSpecialeUitgaven::kOnttrekkingen; ++n) {
        const bool aan = rijKlaar(n);
        const SpecialeUitgavenViewPlaneT::RijT &volgende = plane.Rij(n + 1);
        volgende.vanJaar->SetEnabled(aan);
        volgende.totJaar->SetEnabled(aan);
        volgende.bedrag->SetEnabled(aan);
    }
    // Source 3 follows source 2 as it was chosen before this pass.
    const bool tweedeWasGekozen = fBronRijen->Gekozen(1);
    plane.Bron(0).SetEnabled(true);
    plane.Bron(1).SetEnabled(fBronRijen->Gekozen(0));
    plane.Bron(2).SetEnabled(tweedeWasGekozen);
    for (int n = 1; n < BronRijenT::kRijen; ++n)
        if (!plane.Bron(n).GetEnabled())
            fBronRijen->MaakLeeg(n);
}

bool SpecialeUitgavenPageControllerT::Validate()
{
    SpecialeUitgavenViewPlaneT &plane = Plane();
    BronRijenT &bronnen = *fBronRijen;
    if (bronnen.Gekozen(1)) {
        // The pairs in the order they are compared; the focus goes to the
        // later source of the first equal pair.
        QList<std::pair<int, int>> paren;
        if (bronnen.Gekozen(2))
            paren << std::pair{2, 0} << std::pair{2, 1};
        paren << std::pair{1, 0};
        for (const auto &[later, eerder] : paren)
            if (bronnen.Keuze(later) == bronnen.Keuze(eerder)) {
                ShowError(BronRijenT::kDubbeleBron, &plane.Bron(later));
                return false;
            }
    }
    if (!bronnen.Gekozen(0))
        return true;
    const SpecialeUitgavenViewPlaneT::RijT &eerste = plane.Rij(0);
    if (!GekozenJaar(*eerste.vanJaar) || eerste.omschrijving->IsEmpty() ||
        eerste.bedrag->GetValue() == 0) {
        ShowError(kNietAlles, eerste.omschrijving);
        return false;
    }
    return true;
}
