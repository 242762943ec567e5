#include "pages/results/gaps/ScenarioGatenZAO.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/products/incomeprotection/AOVProcess.h"
#include "pages/products/incomeprotection/AOVSelectiePage.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"
#include "ui/wizard/WizardController.h"

namespace {

// The housing-cost products that close a gap: "(Geen selectie)", Cardif,
// free input, Waerdevol, TAF Credit Life, Callas and SNS WoonZeker; TAF
// Quantum Leben pays on disability only.
constexpr int kZAOGatenProducten[] = {0, 2, 8, 12, 14, 23, 24};
constexpr int kZAOGatenAlleenAO = 13;
// The income-protection pages of policies that may be paid periodically.
constexpr int kZAOGatenPaginaModus = 1;

const PageFormSpecT &zaoGatenFormulier()
{
    static const PageFormSpecT spec =
        GatenKeuzeFormulier(QStringLiteral("grpAOV"), QStringLiteral("Toevoegen woonlastenverzekeringen"),
                            QStringLiteral("cmbxAOV1"), QStringLiteral("cmbxAOV2"));
    return spec;
}

AOVDataT &zaoGatenPolis(SpecificatieAOVGatenFieldT &aGaten, int aNummer)
{
    return (aNummer == 1 ? aGaten.AOVConstructieLos1 : aGaten.AOVConstructieLos2).getAOV();
}

} // namespace

// --- the form and its plane -----------------------------------------------------------

TfrmScenarioLosZAOGatenSelectie::TfrmScenarioLosZAOGatenSelectie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, zaoGatenFormulier()))
{
    setObjectName(QStringLiteral("frmScenarioLosZAOGatenSelectie"));
    ZetGatenKeuzeTeksten(fControls, QStringLiteral("cmbxAOV1"), QStringLiteral("cmbxAOV2"),
                         QStringLiteral("Hier kunt u wijzigingen doorvoeren mbt dit scenario. Nadat u de verzekering "
                                        "heeft ingevoerd zal automatisch de aangebrachte wijzigingen worden "
                                        "doorgerekend voor dit scenario. "));
}

ScenarioLosZAOGatenViewPlaneT::ScenarioLosZAOGatenViewPlaneT()
    : ViewPlaneT(new TfrmScenarioLosZAOGatenSelectie, true, QStringLiteral("SGZL.1"))
{
    fForm = static_cast<TfrmScenarioLosZAOGatenSelectie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto keuze = [this, &c](const QString &aNaam) {
        auto *adapter = AddControl(EnumerationControlAdapterDecoratorT::make<AOVProductControlAdapterT>(
            c.get<QWidget>(aNaam), c.label(aNaam), nullptr));
        adapter->setAllowedValues(SpecScenarioLosGatenZAOPageControllerT::AangebodenProducten(ScenarioSoort::AO));
        return adapter;
    };
    cmbxAOV1 = keuze(QStringLiteral("cmbxAOV1"));
    cmbxAOV2 = keuze(QStringLiteral("cmbxAOV2"));
}

// --- the choice page ------------------------------------------------------------------

const QString SpecScenarioLosGatenZAOPageControllerT::kTitel = QStringLiteral("Toevoegen woonlastenverzekeringen");
const QString SpecScenarioLosGatenZAOPageControllerT::kOmschrijving = QStringLiteral(
    "Hier kunt u de woonlastenverzekeringen aangeven die u wilt gebruiken om de dekking uit te breiden.");

SpecScenarioLosGatenZAOPageControllerT::SpecScenarioLosGatenZAOPageControllerT()
    : PlanePageControllerT(kTitel, kOmschrijving)
{
}

std::unique_ptr<WizardPageViewT> SpecScenarioLosGatenZAOPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ScenarioLosZAOGatenViewPlaneT>());
}

ValueSetT SpecScenarioLosGatenZAOPageControllerT::AangebodenProducten(int aScenarioSoort)
{
    ValueSetT producten;
    for (const int product : kZAOGatenProducten)
        producten.include(product);
    if (aScenarioSoort != ScenarioSoort::WW)
        producten.include(kZAOGatenAlleenAO);
    return producten;
}

void SpecScenarioLosGatenZAOPageControllerT::SetData(SpecificatieAOVGatenFieldT *aGaten, int aScenarioSoort)
{
    fGaten = aGaten;
    ScenarioLosZAOGatenViewPlaneT &p = Plane();
    for (AOVProductControlAdapterT *keuze : {p.cmbxAOV1, p.cmbxAOV2})
        keuze->setAllowedValues(AangebodenProducten(aScenarioSoort));
    if (!fGaten)
        return;
    TransferAdapterValue(*p.cmbxAOV1, zaoGatenPolis(*fGaten, 1).Product, TransferDirectionT::FieldToControl);
    TransferAdapterValue(*p.cmbxAOV2, zaoGatenPolis(*fGaten, 2).Product, TransferDirectionT::FieldToControl);
}

void SpecScenarioLosGatenZAOPageControllerT::StoreData()
{
    if (!fGaten)
        return;
    ScenarioLosZAOGatenViewPlaneT &p = Plane();
    const struct
    {
        AOVProductControlAdapterT *keuze;
        int nummer;
    } polissen[] = {{p.cmbxAOV1, 1}, {p.cmbxAOV2, 2}};
    for (const auto &rij : polissen) {
        AOVDataT &polis = zaoGatenPolis(*fGaten, rij.nummer);
        const int voor = polis.Product.getValue();
        polis.Product.setValue(rij.keuze->IsEmpty() ? 0 : rij.keuze->getValue());
        if (polis.Product.getValue() != voor)
            WisAOVBedragen(polis);
    }
    if (NavigatorT *navigator = GetNavigator())
        navigator->MarkCurrent(fGaten);
}

void SpecScenarioLosGatenZAOPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    ScenarioLosZAOGatenViewPlaneT &p = Plane();
    p.cmbxAOV1->SetEnabled(true);
    Changed(p.cmbxAOV1);
    for (AOVProductControlAdapterT *keuze : {p.cmbxAOV1, p.cmbxAOV2})
        if (keuze->IsEmpty())
            keuze->setValue(0);
}

void SpecScenarioLosGatenZAOPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    ScenarioLosZAOGatenViewPlaneT &p = Plane();
    if (anAdapter == p.cmbxAOV1)
        AOVTweedeVolgtEerste(*p.cmbxAOV1, *p.cmbxAOV2);
}

// --- the result page ------------------------------------------------------------------

ResultaatScenarioGatenAOVPageControllerT::ResultaatScenarioGatenAOVPageControllerT() = default;
ResultaatScenarioGatenAOVPageControllerT::~ResultaatScenarioGatenAOVPageControllerT() = default;

const SpecificatieAOVGatenFieldT *ResultaatScenarioGatenAOVPageControllerT::getAOVGaten() const
{
    // The run's copy carries the marked policies in its construction and only
    // the separate ones among its gap policies.
    if (fKopie)
        return &fKopie->ScenarioZAO.getScenarioZAO().specGaten;
    const HypotheekBerekeningItemDataT *advies = gegevenAdvies();
    return advies ? &advies->ScenarioZAO.getScenarioZAO().specGaten : nullptr;
}

std::unique_ptr<HypotheekBerekeningItemDataT>
ResultaatScenarioGatenAOVPageControllerT::AdviesKopie(const HypotheekBerekeningItemDataT &anAdvies)
{
    auto kopie = std::make_unique<HypotheekBerekeningItemDataT>();
    kopie->assign(anAdvies);
    const SpecificatieAOVGatenFieldT &gaten = anAdvies.ScenarioZAO.getScenarioZAO().specGaten;
    SpecificatieAOVGatenFieldT &kopieGaten = kopie->ScenarioZAO.getScenarioZAO().specGaten;
    HypConstructieItemDataT &constructie = kopie->HypotheekConstructie.getHypConstructie();
    // A marked policy takes the construction's place and runs with it; among
    // the copy's gap policies it is left out, or it would count twice.
    const AOVDataT leeg;
    if (gaten.ConstructieLos1.getValue()) {
        constructie.WoonAOV.getAOV().assign(gaten.AOVConstructieLos1.getAOV());
        kopieGaten.AOVConstructieLos1.getAOV().assign(leeg);
    }
    if (gaten.ConstructieLos2.getValue()) {
        constructie.WoonAOV2.getAOV().assign(gaten.AOVConstructieLos2.getAOV());
        kopieGaten.AOVConstructieLos2.getAOV().assign(leeg);
    }
    return kopie;
}

void ResultaatScenarioGatenAOVPageControllerT::voorBerekening()
{
    // The copy of the former run goes; this run gets a fresh one.
    fKopie.reset();
    if (const HypotheekBerekeningItemDataT *advies = gegevenAdvies())
        fKopie = AdviesKopie(*advies);
}

HypotheekBerekeningItemDataT *ResultaatScenarioGatenAOVPageControllerT::getAdviesItem()
{
    if (!fKopie)
        voorBerekening();
    return fKopie.get();
}

// --- the process ----------------------------------------------------------------------

ScenarioLosGatenZAOProcessControllerT::ScenarioLosGatenZAOProcessControllerT(const AOVKinderenT *aKinderen)
    : ScenarioLosGatenProcessControllerT(kTitel)
{
    const AOVKinderenT &kinderen = aKinderen ? *aKinderen : AOVKinderenT::programma();
    fKeuze = voegKindToe(std::make_unique<SpecScenarioLosGatenZAOPageControllerT>());
    fPolis1 = voegKindToe(std::make_unique<AOVProcessControllerT>(kZAOGatenPaginaModus, 1, kinderen));
    fPolis2 = voegKindToe(std::make_unique<AOVProcessControllerT>(kZAOGatenPaginaModus, 2, kinderen));
    fResultaat = voegKindToe(std::make_unique<ResultaatScenarioGatenAOVPageControllerT>());
}

ScenarioLosGatenZAOProcessControllerT::~ScenarioLosGatenZAOProcessControllerT() = default;

SpecificatieAOVGatenFieldT *ScenarioLosGatenZAOProcessControllerT::gaten() const
{
    return adviesItem() ? &adviesItem()->ScenarioZAO.getScenarioZAO().specGaten : nullptr;
}

bool ScenarioLosGatenZAOProcessControllerT::heeftPolis(int aNummer) const
{
    SpecificatieAOVGatenFieldT *g = gaten();
    return g && !zaoGatenPolis(*g, aNummer).isLeeg();
}

void ScenarioLosGatenZAOProcessControllerT::vulKeuze()
{
    const WizardControllerT *wizard = FindWizardController();
    fKeuze->SetData(gaten(), wizard ? wizard->ScenarioKind() : ScenarioSoort::AO);
}

void ScenarioLosGatenZAOProcessControllerT::bewaarKeuze()
{
    fKeuze->StoreData();
}

void ScenarioLosGatenZAOProcessControllerT::bindPolis(int aNummer)
{
    SpecificatieAOVGatenFieldT *g = gaten();
    polis(aNummer).SetData(g ? &zaoGatenPolis(*g, aNummer) : nullptr, huidigeSituatieField(), adviesItem(),
                           adviesItem() ? adviesItem()->getIngangsdatum() : TDateTime(0));
}

void ScenarioLosGatenZAOProcessControllerT::verlaatPolis(int aNummer)
{
    polis(aNummer).RondBedragenAf();
}
