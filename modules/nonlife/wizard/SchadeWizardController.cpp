#include "modules/nonlife/wizard/SchadeWizardController.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Utility.h"
#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/SchadePremies.h"
#include "pages/persons/PersoonPage.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/ModaalMelding.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QVBoxLayout>

#include <cmath>
#include <map>

using namespace SchadeWizardTeksten;

namespace {

std::map<SchadeSlotT, SchadePaginaMakerT> &makers()
{
    static std::map<SchadeSlotT, SchadePaginaMakerT> m;
    return m;
}

std::map<SchadeSlotT, SchadeProcesMakerT> &procesMakers()
{
    static std::map<SchadeSlotT, SchadeProcesMakerT> m;
    return m;
}

// The navigator window's place and size when it is first built.
constexpr int kNavigatorTop = 10, kNavigatorLeft = 10, kNavigatorHoogte = 457, kNavigatorBreedte = 168;

} // namespace

// ---- the makers of the places ----------------------------------------------------------------

void SchadePaginaMakersT::registreer(SchadeSlotT aSlot, SchadePaginaMakerT aMaker)
{
    procesMakers().erase(aSlot);
    makers()[aSlot] = std::move(aMaker);
}

void SchadePaginaMakersT::registreerProces(SchadeSlotT aSlot, SchadeProcesMakerT aMaker)
{
    makers().erase(aSlot);
    procesMakers()[aSlot] = std::move(aMaker);
}

const SchadeProcesMakerT &SchadePaginaMakersT::procesMaker(SchadeSlotT aSlot)
{
    static const SchadeProcesMakerT geen;
    const auto it = procesMakers().find(aSlot);
    return it == procesMakers().end() ? geen : it->second;
}

const SchadePaginaMakerT &SchadePaginaMakersT::maker(SchadeSlotT aSlot)
{
    static const SchadePaginaMakerT geen;
    const auto it = makers().find(aSlot);
    return it == makers().end() ? geen : it->second;
}

// ---- navigator -------------------------------------------------------------------------------

SchadeNavigatorT::SchadeNavigatorT(WizardControllerT *aWizard, QWidget *anOwner) : NavigatorT(aWizard, anOwner)
{
    setObjectName(QStringLiteral("SchadeNavigator"));
}

void SchadeNavigatorT::SetSchade(SchadeDataT *aSchade)
{
    fSchade = aSchade;
    clear();
    if (!fSchade)
        return;
    QTreeWidgetItem *wortel = AddNode(nullptr, QStringLiteral("Schadeberekening"), fSchade);
    RebuildNode(fSchade, wortel);
}

void SchadeNavigatorT::RebuildNode(const void *anObject, QTreeWidgetItem *aNode)
{
    if (!fSchade || anObject != fSchade || !aNode)
        return;
    qDeleteAll(aNode->takeChildren());
    AnalyseAlgemeenDataT &algemeen = fSchade->Algemeen.getAnalyseAlgemeen();
    AddNode(aNode, QStringLiteral("Cliënt: ") + algemeen.ClientGegevens.getVolledigeNaam(), &algemeen.ClientGegevens);
    if (algemeen.heeftPartner())
        AddNode(aNode, QStringLiteral("Partner: ") + algemeen.PartnerGegevens.getVolledigeNaam(),
                &algemeen.PartnerGegevens);
    aNode->setExpanded(true);
}

// ---- page process ----------------------------------------------------------------------------

SchadeProcessControllerT::SchadeProcessControllerT(SchadeWizardControllerT &aWizard) : fWizard(aWizard)
{
    SetWizardController(&aWizard);
    for (SchadeSlotT slot : SchadeSlots()) {
        std::unique_ptr<WizardPageControllerT> pagina;
        if (slot == SchadeSlotT::Client || slot == SchadeSlotT::Partner) {
            auto persoon = std::make_unique<PersoonPageControllerT>(true, false);
            (slot == SchadeSlotT::Client ? fClient : fPartner) = persoon.get();
            pagina = std::move(persoon);
        } else if (const SchadePaginaMakerT &maker = SchadePaginaMakersT::maker(slot)) {
            pagina = maker();
        } else if (const SchadeProcesMakerT &procesMaker = SchadePaginaMakersT::procesMaker(slot)) {
            if (std::unique_ptr<WizardProcessControllerT> proces = procesMaker())
                fProcessen[size_t(slot)] = AddChild(std::move(proces));
        }
        if (pagina)
            fPaginas[size_t(slot)] = AddChild(std::move(pagina));
    }
}

SchadeProcessControllerT::~SchadeProcessControllerT() = default;

void SchadeProcessControllerT::SetSchade(SchadeDataT *aSchade)
{
    fSchade = aSchade;
    fBasis = aSchade ? &aSchade->SchadeAllBasis.getSchadeAllBasis() : nullptr;
}

QString SchadeProcessControllerT::getCaption() const
{
    const QString naam = fSchade ? fSchade->Algemeen.getClientGegevens().getVolledigeNaam() : QString();
    return HYPApplicationT::getTitle() + kCaptionSchade + naam;
}

SchadeSlotT SchadeProcessControllerT::SlotVan(const WizardChildT &aChild) const
{
    for (SchadeSlotT slot : SchadeSlots())
        if ((fPaginas[size_t(slot)] && fPaginas[size_t(slot)] == aChild.page()) ||
            (fProcessen[size_t(slot)] && fProcessen[size_t(slot)] == aChild.process()))
            return slot;
    return SchadeSlotT::Documenten;
}

bool SchadeProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (!fSchade)
        return SerialProcessControllerT::SkipChild(aChild);
    return SlaSchadeSlotOver(SlotVan(aChild), *fSchade) || SerialProcessControllerT::SkipChild(aChild);
}

void SchadeProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (!fSchade)
        return;
    if (!fNavigatorGevuld) {
        if (auto *navigator = dynamic_cast<SchadeNavigatorT *>(fWizard.GetNavigator()))
            navigator->SetSchade(fSchade);
        fNavigatorGevuld = true;
    }
    AnalyseAlgemeenDataT &algemeen = fSchade->Algemeen.getAnalyseAlgemeen();
    if (aChild.page() == fClient) {
        fClient->LoadPersoon(algemeen, nullptr, 0, true, false);
    } else if (aChild.page() == fPartner) {
        fPartner->LoadPersoon(algemeen, nullptr, int(algemeen.ClientGegevens.Geslacht.getValue()), false, false);
    } else if (auto *pagina = dynamic_cast<SchadePaginaT *>(aChild.page())) {
        pagina->enterPage(*fSchade);
    } else if (auto *proces = dynamic_cast<SchadePaginaT *>(aChild.process())) {
        proces->enterPage(*fSchade);
    }
}

void SchadeProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (!fSchade)
        return;
    if (aChild.page() == fClient || aChild.page() == fPartner)
        static_cast<PersoonPageControllerT *>(aChild.page())->StorePersoon();
    else if (auto *pagina = dynamic_cast<SchadePaginaT *>(aChild.page()))
        pagina->leavePage(*fSchade);
    fWizard.Opslaan();
}

// ---- wizard ----------------------------------------------------------------------------------

SchadeWizardControllerT::SchadeWizardControllerT(BDEObjectTreeStorageT &aStorage) : fStorage(aStorage)
{
    fHypotheekId = getSchadeData().HypotheekId.getValue();
    fProces = std::make_unique<SchadeProcessControllerT>(*this);
}

SchadeWizardControllerT::~SchadeWizardControllerT()
{
    bewaarNavigatorInstellingen();
    // The pages' views live in the window; the process goes before it.
    fProces.reset();
}

SchadeDataT &SchadeWizardControllerT::getSchadeData() const
{
    return static_cast<SchadeDataT &>(*fStorage.getObject());
}

WizardViewT &SchadeWizardControllerT::CreateView()
{
    ShowModalAsCurrent();
    return *View();
}

void SchadeWizardControllerT::Start()
{
    fProces->SetSchade(&getSchadeData());
    if (QAction *navigator = View()->MenuItem(QStringLiteral("Beel&d"), QStringLiteral("&Navigator tonen"))) {
        navigator->disconnect();
        navigator->setCheckable(true);
        navigator->setChecked(!EnvironmentInstellingenObjectT::getInstance().getToonNavigator());
        connect(navigator, &QAction::triggered, this, [this, navigator] { ToonNavigator(navigator); });
        ToonNavigator(nullptr);
    }
    DoStartProcess(fProces.get());
    Show();
}

void SchadeWizardControllerT::richtVensterIn()
{
    if (fVensterIngericht)
        return;
    fVensterIngericht = true;
    WizardViewT &view = *View();
    view.UsePlainContainer();
    view.resize(view.width(), view.height() - 20);
    view.Logo()->clear();
    view.Logo()->hide();
    if (QAction *sluiten = view.MenuItem(QStringLiteral("&Bestand"), QStringLiteral("&Sluiten")))
        connect(sluiten, &QAction::triggered, this, [this] { Quit(); });
    for (const char *item : {"&Driedimensionale grafieken", "&Staafgrafieken", "L&ijn-grafieken", "&Navigator tonen"})
        if (QAction *a = view.MenuItem(QStringLiteral("Beel&d"), QString::fromUtf8(item)))
            a->setVisible(false);
    for (QAction *top : view.MenuBar()->actions())
        if (top->text() == QLatin1String("&HDN") || top->text() == QLatin1String("H&ulpberekeningen"))
            top->setVisible(false);
}

void SchadeWizardControllerT::Show()
{
    richtVensterIn();
    {
        // The wizard is modal: the windows behind it say why they wait.
        const ModaalMeldingT melding(View(), SchadeWizardTeksten::kAndereVenstersWachten);
        WizardControllerT::Show();
    }
    Terminate();
    if (fTerugmelding)
        fTerugmelding(PremieInEuros(getTotalePremie(getSchadeData(), {})));
}

void SchadeWizardControllerT::Terminate()
{
    if (fBeeindigd)
        return;
    fBeeindigd = true;
    SchadeDataT &schade = getSchadeData();
    if (!fSlotVrijgave) {
        schade.LockedBy.setNull();
        schade.LockedSince.setNull();
    }
    try {
        // Saved while the lock is still this opening's.
        fStorage.save();
    } catch (const std::exception &error) {
        ShowWarning(kOpslaanMislukt + QString::fromUtf8(error.what()));
    }
    // Only this opening's lock is given up, also when the save failed.
    if (fSlotVrijgave)
        fSlotVrijgave();
    if (View() && View()->InModalLoop())
        View()->EndModal(WizardViewT::kModalOk);
    WizardControllerT::Terminate();
}

QString SchadeWizardControllerT::BrowseNaam(const QString &anAchternaam, const QString &aVoornaam,
                                            const QString &aVoorvoegsel)
{
    QString naam = anAchternaam.trimmed();
    if (!aVoornaam.trimmed().isEmpty())
        naam += QStringLiteral(", ") + aVoornaam.trimmed();
    naam += QLatin1Char(' ') + aVoorvoegsel.trimmed();
    return naam.trimmed();
}

int SchadeWizardControllerT::PremieInEuros(double aTotaal)
{
    return int(std::trunc(aTotaal));
}

bool SchadeWizardControllerT::Opslaan()
{
    HourglassGuardT wacht;
    try {
        SchadeDataT &schade = getSchadeData();
        schade.WijzigingsDatum.setValue(Now());
        const PersoonsGegevensFieldT &client = schade.Algemeen.getClientGegevens();
        schade.BrowseOnlyNaamClient.setValue(
            BrowseNaam(client.Achternaam.getValue(), client.Voornaam.getValue(), client.Voorvoegsel.getValue()));
        schade.BrowseOnlyGeboorteDatumClient.assign(client.GeboorteDatum);
        fStorage.save();
        return true;
    } catch (const std::exception &error) {
        ShowWarning(kOpslaanMislukt + QString::fromUtf8(error.what()));
        return false;
    }
}

void SchadeWizardControllerT::ToonNavigator(QAction *anEntry)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    if (anEntry) {
        anEntry->setChecked(!anEntry->isChecked());
        instellingen.setToonNavigator(anEntry->isChecked());
    }
    if (!fNavigatorVenster) {
        fNavigatorVenster = new QDockWidget(QStringLiteral("Navigator"), View());
        fNavigatorVenster->setObjectName(QStringLiteral("SchadeNavigatorVenster"));
        fNavigatorVenster->setGeometry(kNavigatorLeft, kNavigatorTop, kNavigatorBreedte, kNavigatorHoogte);
        fNavigator = new SchadeNavigatorT(this, fNavigatorVenster);
        fNavigatorVenster->setWidget(fNavigator);
        SetNavigator(fNavigator);
        if (instellingen.getNavigatorFloating()) {
            fNavigatorVenster->setFloating(true);
            const int breedte = instellingen.getBreedteNavigator(), hoogte = instellingen.getHoogteNavigator();
            fNavigatorVenster->setGeometry(instellingen.getLeftNavigator(), instellingen.getTopNavigator(),
                                           breedte > 0 ? breedte : kNavigatorBreedte,
                                           hoogte > 0 ? hoogte : kNavigatorHoogte);
        }
        fNavigatorVenster->hide();
    }
    fNavigatorVenster->setVisible(anEntry && anEntry->isChecked());
}

void SchadeWizardControllerT::bewaarNavigatorInstellingen()
{
    if (!fNavigatorVenster)
        return;
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setNavigatorFloating(fNavigatorVenster->isFloating());
    if (fNavigatorVenster->isFloating()) {
        const QRect g = fNavigatorVenster->geometry();
        instellingen.setBreedteNavigator(g.width());
        instellingen.setHoogteNavigator(g.height());
        instellingen.setTopNavigator(g.top());
        instellingen.setLeftNavigator(g.left());
    }
}

QString SchadeWizardControllerT::GetCloseQuestionModified() const
{
    return kSluitenGewijzigd;
}

QString SchadeWizardControllerT::GetCloseQuestion() const
{
    return kSluiten;
}
