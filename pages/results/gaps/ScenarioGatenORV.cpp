#include "pages/results/gaps/ScenarioGatenORV.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/products/termlife/RisicoverzekeringProcess.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/Navigator.h"

#include <algorithm>

namespace {

// The kind of product and of module that is term life.
constexpr int kGatenORVSoort = 4;

const PageFormSpecT &orvGatenFormulier()
{
    static const PageFormSpecT spec =
        GatenKeuzeFormulier(QStringLiteral("grpORV"), QStringLiteral("Toevoegen overlijdensrisicoverzekeringen"),
                            QStringLiteral("cmbxRis1"), QStringLiteral("cmbxRis2"));
    return spec;
}

} // namespace

std::vector<ORVGatenProductT> ProgrammaORVGatenProducten()
{
    std::vector<ORVGatenProductT> producten;
    BlackboxControllerT &controller = PolisBlackboxController();
    for (const QString &code : controller.GetVerzekeringCodes(kGatenORVSoort, true)) {
        const std::unique_ptr<VerzekeringBlackboxT> module = controller.CreateVerzekeringBlackbox(code, false);
        if (module && module->VerzekeringsVorm() == kGatenORVSoort)
            producten.push_back({module->GetCode().isEmpty() ? code : module->GetCode(), module->VerzekeringsNaam()});
    }
    return producten;
}

// --- the form and its plane -----------------------------------------------------------

TfrmScenarioLosORVGatenSelectie::TfrmScenarioLosORVGatenSelectie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, orvGatenFormulier()))
{
    setObjectName(QStringLiteral("frmScenarioLosORVGatenSelectie"));
    ZetGatenKeuzeTeksten(fControls, QStringLiteral("cmbxRis1"), QStringLiteral("cmbxRis2"),
                         QStringLiteral("Hier kunt u wijzigingen doorvoeren mbt dit scenario.. Nadat u de "
                                        "verzekering(en) heeft toegevoegd zal dit automatisch worden doorgerekend "
                                        "voor dit scenario. "));
}

ScenarioLosORVGatenViewPlaneT::ScenarioLosORVGatenViewPlaneT()
    : ViewPlaneT(new TfrmScenarioLosORVGatenSelectie, true, QStringLiteral("SGOL.1"))
{
    fForm = static_cast<TfrmScenarioLosORVGatenSelectie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    cmbxRis1 = AddString(c.find(QStringLiteral("cmbxRis1")), c.label(QStringLiteral("cmbxRis1")));
    cmbxRis2 = AddString(c.find(QStringLiteral("cmbxRis2")), c.label(QStringLiteral("cmbxRis2")));
}

// --- the choice page ------------------------------------------------------------------

const QString SpecScenarioLosGatenORVPageControllerT::kGeenSelectie = QStringLiteral("(Geen selectie)");
const QString SpecScenarioLosGatenORVPageControllerT::kTitel =
    QStringLiteral("Toevoegen overlijdensrisicoverzekeringen");
const QString SpecScenarioLosGatenORVPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de ORV's aangeven die u wilt gebruiken om de dekking uit te breiden.");

SpecScenarioLosGatenORVPageControllerT::SpecScenarioLosGatenORVPageControllerT(ProductenT aProducten)
    : PlanePageControllerT(kTitel, kOmschrijving), fProductenBron(std::move(aProducten))
{
}

std::unique_ptr<WizardPageViewT> SpecScenarioLosGatenORVPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ScenarioLosORVGatenViewPlaneT>());
}

void SpecScenarioLosGatenORVPageControllerT::SetData(SpecificatieORVGatenFieldT *aGaten)
{
    fGaten = aGaten;
    ScenarioLosORVGatenViewPlaneT &p = Plane();
    if (fGevuld)
        return;
    fGevuld = true;
    fProducten = fProductenBron ? fProductenBron() : std::vector<ORVGatenProductT>{};
    std::stable_sort(fProducten.begin(), fProducten.end(), [](const ORVGatenProductT &a, const ORVGatenProductT &b) {
        return QString::localeAwareCompare(a.naam, b.naam) < 0;
    });
    for (StringControlAdapterT *lijst : {p.cmbxRis1, p.cmbxRis2}) {
        lijst->ClearItems();
        lijst->AddItem(kGeenSelectie);
        for (const ORVGatenProductT &product : fProducten)
            lijst->AddItem(product.naam);
        lijst->ItemsChanged();
    }
    if (!fGaten)
        return;
    kies(*p.cmbxRis1, fGaten->ORVConstructieLening1.getRisicoVerzekering().Product.getValue());
    kies(*p.cmbxRis2, fGaten->ORVConstructieLening2.getRisicoVerzekering().Product.getValue());
}

void SpecScenarioLosGatenORVPageControllerT::kies(StringControlAdapterT &aLijst, const QString &aCode)
{
    aLijst.SetItemIndex(0);
    for (size_t i = 0; i < fProducten.size(); ++i)
        if (!aCode.isEmpty() && fProducten[i].code == aCode)
            aLijst.SetItemIndex(int(i) + 1);
}

QString SpecScenarioLosGatenORVPageControllerT::code(StringControlAdapterT &aLijst) const
{
    const int index = aLijst.GetItemIndex() - 1;
    return index >= 0 && size_t(index) < fProducten.size() ? fProducten[size_t(index)].code : QString();
}

void SpecScenarioLosGatenORVPageControllerT::StoreData()
{
    if (!fGaten)
        return;
    ScenarioLosORVGatenViewPlaneT &p = Plane();
    fGaten->ORVConstructieLening1.getRisicoVerzekering().Product.setValue(code(*p.cmbxRis1));
    fGaten->ORVConstructieLening2.getRisicoVerzekering().Product.setValue(code(*p.cmbxRis2));
    if (NavigatorT *navigator = GetNavigator())
        navigator->MarkCurrent(fGaten);
}

void SpecScenarioLosGatenORVPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    Plane().cmbxRis1->SetEnabled(true);
}

void SpecScenarioLosGatenORVPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (fInWijziging)
        return;
    fInWijziging = true;
    PlanePageControllerT::Changed(anAdapter);
    fInWijziging = false;
}

// --- the result page ------------------------------------------------------------------

const SpecificatieORVGatenFieldT *ResultaatScenarioGatenORVPageControllerT::getORVGaten() const
{
    HypotheekBerekeningItemDataT *advies = const_cast<ResultaatScenarioGatenORVPageControllerT *>(this)->getAdviesItem();
    return advies ? &advies->ScenarioOverlijden.getScenarioOverlijden().specGaten : nullptr;
}

// --- the process ----------------------------------------------------------------------

ScenarioLosGatenORVProcessControllerT::ScenarioLosGatenORVProcessControllerT(
    SpecScenarioLosGatenORVPageControllerT::ProductenT aProducten)
    : ScenarioLosGatenProcessControllerT(kTitel)
{
    fKeuze = voegKindToe(std::make_unique<SpecScenarioLosGatenORVPageControllerT>(std::move(aProducten)));
    fPolis1 = voegKindToe(std::make_unique<RisicoverzekeringProcessControllerT>());
    fPolis2 = voegKindToe(std::make_unique<RisicoverzekeringProcessControllerT>());
    fResultaat = voegKindToe(std::make_unique<ResultaatScenarioGatenORVPageControllerT>());
}

ScenarioLosGatenORVProcessControllerT::~ScenarioLosGatenORVProcessControllerT() = default;

SpecificatieORVGatenFieldT *ScenarioLosGatenORVProcessControllerT::gaten() const
{
    return adviesItem() ? &adviesItem()->ScenarioOverlijden.getScenarioOverlijden().specGaten : nullptr;
}

bool ScenarioLosGatenORVProcessControllerT::heeftPolis(int aNummer) const
{
    const SpecificatieORVGatenFieldT *g = gaten();
    return g && !(aNummer == 1 ? g->ORVConstructieLening1 : g->ORVConstructieLening2).getRisicoVerzekering().isLeeg();
}

void ScenarioLosGatenORVProcessControllerT::vulKeuze()
{
    fKeuze->SetData(gaten());
}

void ScenarioLosGatenORVProcessControllerT::bewaarKeuze()
{
    fKeuze->StoreData();
}

void ScenarioLosGatenORVProcessControllerT::bindPolis(int aNummer)
{
    if (SpecificatieORVGatenFieldT *g = gaten())
        polis(aNummer).SetData(
            &(aNummer == 1 ? g->ORVConstructieLening1 : g->ORVConstructieLening2).getRisicoVerzekering(), nullptr,
            adviesItem(), huidigeSituatieField());
}

void ScenarioLosGatenORVProcessControllerT::verlaatPolis(int aNummer)
{
    polis(aNummer).ClearData();
}
