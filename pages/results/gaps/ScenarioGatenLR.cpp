#include "pages/results/gaps/ScenarioGatenLR.h"

#include "ui/wizard/WizardController.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelVermogen.h"
#include "pages/products/annuities/LijfrenteUitkeringScenarioPage.h"
#include "pages/products/annuities/LijfrentesProcess.h"
#include "ui/wizard/Navigator.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// --- the form and its plane -----------------------------------------------------------

TfrmScenarioLRGatenSelectie::TfrmScenarioLRGatenSelectie(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmScenarioLRGatenSelectie"));
    QGroupBox *panel = referentiePanel();
    auto *groep = new QGroupBox(panel);
    groep->setObjectName(QStringLiteral("grpLijfrente"));
    auto *rooster = new QGridLayout(groep);
    const struct
    {
        QAbstractButton **knop;
        QLabel **label;
        const char *knopNaam;
        const char *labelNaam;
        const char *tekst;
    } rijen[] = {
        {&btnVerzekering, &lbVerzekering, "btnVerzekering", "lbVerzekering",
         "Toevoegen van nieuwe lijfrente verzekeringen"},
        {&btnBancair, &lblBancair, "btnBancair", "lblBancair", "Toevoegen van nieuwe bancaire lijfrente"},
        {&btnDefinitie, &lblDefinitie, "btnDefinitie", "lblDefinitie",
         "Uitkering definieren voor huidige lijfrente opbouw producten "},
    };
    int rij = 0;
    for (const auto &r : rijen) {
        auto *knop = new QPushButton(groep);
        knop->setObjectName(QLatin1String(r.knopNaam));
        // The pressed button stays down.
        knop->setCheckable(true);
        knop->setFixedSize(40, 40);
        auto *label = new QLabel(QString::fromUtf8(r.tekst), groep);
        label->setObjectName(QLatin1String(r.labelNaam));
        rooster->addWidget(knop, rij, 0);
        rooster->addWidget(label, rij, 1);
        *r.knop = knop;
        *r.label = label;
        ++rij;
    }
    rooster->setColumnStretch(1, 1);
    auto *stapel = new QVBoxLayout(panel);
    stapel->addWidget(groep);
    stapel->addStretch(1);
}

QAbstractButton *TfrmScenarioLRGatenSelectie::knop(int aSelectie) const
{
    return aSelectie == lgsBancair ? btnBancair : aSelectie == lgsVerzekering ? btnVerzekering : btnDefinitie;
}

QLabel *TfrmScenarioLRGatenSelectie::label(int aSelectie) const
{
    return aSelectie == lgsBancair ? lblBancair : aSelectie == lgsVerzekering ? lbVerzekering : lblDefinitie;
}

ScenarioLRGatenViewPlaneT::ScenarioLRGatenViewPlaneT()
    : ViewPlaneT(new TfrmScenarioLRGatenSelectie, true, QStringLiteral("SGLR.1"))
{
    fForm = static_cast<TfrmScenarioLRGatenSelectie *>(ViewPlaneT::Form());
}

// --- the choice page ------------------------------------------------------------------

const QString SpecScenarioGatenLRPageControllerT::kTitel = QStringLiteral("Lijfrente specificatie");
const QString SpecScenarioGatenLRPageControllerT::kOmschrijving =
    QStringLiteral("Voor hier eventueel nieuwe lijfrentes toe of kies voor alleen de uitkeringspecificatie van de "
                   "bestaande opbouw lijfrentes");

SpecScenarioGatenLRPageControllerT::SpecScenarioGatenLRPageControllerT() : PlanePageControllerT(kTitel, kOmschrijving)
{
}

std::unique_ptr<WizardPageViewT> SpecScenarioGatenLRPageControllerT::CreateView()
{
    auto plane = std::make_unique<ScenarioLRGatenViewPlaneT>();
    TfrmScenarioLRGatenSelectie &form = plane->Form();
    for (const int selectie : {lgsBancair, lgsVerzekering, lgsDefinitie})
        QObject::connect(form.knop(selectie), &QAbstractButton::clicked, &form, [this, selectie] {
            Druk(selectie);
            SetModified(true);
        });
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void SpecScenarioGatenLRPageControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening, bool aBestaandeLijfrentes)
{
    fBerekening = aBerekening;
    fSelectie = aBerekening ? aBerekening->getScenariosVervolg().LijfrenteSelectie.getValue() : lgsBancair;
    TfrmScenarioLRGatenSelectie &f = Plane().Form();
    f.btnDefinitie->setEnabled(aBestaandeLijfrentes);
    toonKnoppen();
}

void SpecScenarioGatenLRPageControllerT::toonKnoppen()
{
    TfrmScenarioLRGatenSelectie &f = Plane().Form();
    for (const int selectie : {lgsBancair, lgsVerzekering, lgsDefinitie}) {
        // A disabled button is never shown pressed.
        const bool gedrukt = selectie == fSelectie && f.knop(selectie)->isEnabled();
        f.knop(selectie)->setChecked(gedrukt);
        f.label(selectie)->setEnabled(gedrukt);
    }
}

void SpecScenarioGatenLRPageControllerT::Druk(int aSelectie)
{
    if (!Plane().Form().knop(aSelectie)->isEnabled())
        return;
    fSelectie = aSelectie;
    toonKnoppen();
}

void SpecScenarioGatenLRPageControllerT::StoreData()
{
    if (!fBerekening)
        return;
    HypotheekBerekeningVervolgItemDataT &vervolg = fBerekening->getScenariosVervolg();
    vervolg.LijfrenteSelectie.setValue(fSelectie);
    LijfrenteDataT &lijfrente = vervolg.Lijfrente.getLijfrente();
    if (fSelectie == lgsDefinitie) {
        lijfrente.OpbouwProductID.setValue(QString());
        lijfrente.UitkeringProductID.setValue(QString());
    } else {
        lijfrente.isBancair.setValue(fSelectie == lgsBancair);
    }
    if (NavigatorT *navigator = GetNavigator())
        navigator->MarkCurrent(&vervolg.LijfrenteSelectie);
}

// --- the process ----------------------------------------------------------------------

ScenarioGatenLRProcessControllerT::ScenarioGatenLRProcessControllerT(const LijfrentesKinderenT *aKinderen)
{
    const LijfrentesKinderenT &kinderen = aKinderen ? *aKinderen : LijfrentesKinderenT::programma();
    fKeuze = static_cast<SpecScenarioGatenLRPageControllerT *>(
        AddChild(std::make_unique<SpecScenarioGatenLRPageControllerT>()));
    fVerzekering = static_cast<LijfrentesProcessControllerT *>(
        AddChild(std::make_unique<LijfrentesProcessControllerT>(false, kinderen)));
    fBancair = static_cast<LijfrentesProcessControllerT *>(
        AddChild(std::make_unique<LijfrentesProcessControllerT>(true, kinderen)));
    fUitkering = static_cast<LijfrenteUitkeringPageControllerT *>(
        AddChild(std::make_unique<LijfrenteUitkeringPageControllerT>()));
}

ScenarioGatenLRProcessControllerT::~ScenarioGatenLRProcessControllerT() = default;

void ScenarioGatenLRProcessControllerT::Initialiseer(HuidigeSituatieFieldT *aHuidigeSituatieField,
                                                     HypotheekBerekeningItemDataT *aBerekening)
{
    fHuidigeSituatieField = aHuidigeSituatieField;
    fBerekening = aBerekening;
}

void ScenarioGatenLRProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    Initialiseer(aData.huidigeSituatieField, aData.berekening);
}

bool ScenarioGatenLRProcessControllerT::bestaandeLijfrentes() const
{
    return fHuidigeSituatieField && fHuidigeSituatieField->getHuidigeSituatie()
                                            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                                            .AantalBestaandeLijfrentesNew.getValue() > 0;
}

bool ScenarioGatenLRProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    if (aChild.page() == fKeuze)
        return false;
    // In the wizard's single-page mode (right after a jump to the tab) only
    // the choice page is offered.
    if (const WizardControllerT *wizard = FindWizardController(); wizard && wizard->TabJumpMode())
        return true;
    if (!fBerekening)
        return true;
    const HypotheekBerekeningVervolgItemDataT &vervolg = fBerekening->getScenariosVervolg();
    const int selectie = vervolg.LijfrenteSelectie.getValue();
    if (aChild.process() == fVerzekering)
        return selectie != lgsVerzekering;
    if (aChild.process() == fBancair)
        return selectie != lgsBancair;
    if (aChild.page() == fUitkering)
        return !bestaandeLijfrentes() && vervolg.Lijfrente.getLijfrente().OpbouwProductID.getValue().isEmpty();
    return false;
}

void ScenarioGatenLRProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fKeuze) {
        fKeuze->SetData(fBerekening, bestaandeLijfrentes());
    } else if (fBerekening && (aChild.process() == fVerzekering || aChild.process() == fBancair)) {
        static_cast<LijfrentesProcessControllerT *>(aChild.process())
            ->SetData(&fBerekening->getScenariosVervolg().Lijfrente.getLijfrente(), fHuidigeSituatieField,
                      fBerekening);
    } else if (aChild.page() == fUitkering) {
        fUitkering->SetData(fHuidigeSituatieField, fBerekening);
    }
}

void ScenarioGatenLRProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::StoreChild(aChild, aBackward);
    if (aChild.page() == fKeuze)
        fKeuze->StoreData();
    else if (aChild.process() == fVerzekering || aChild.process() == fBancair)
        static_cast<LijfrentesProcessControllerT *>(aChild.process())->ClearData();
    else if (aChild.page() == fUitkering)
        fUitkering->StoreData();
}

void AddLijfrenteGatenStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabLijfrente, std::make_unique<ScenarioGatenLRProcessControllerT>());
}
