#include "modules/funeral/UitvaartWizardController.h"
#include "modules/funeral/UitvaartRunner.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "modules/funeral/UitvaartProces.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include <cmath>

using namespace UitvaartWizardTeksten;

namespace {

UitvaartWizardControllerT::InfoSchermT &infoScherm()
{
    static UitvaartWizardControllerT::InfoSchermT scherm;
    return scherm;
}

} // namespace

void UitvaartWizardControllerT::InstalleerInfoScherm(InfoSchermT anInfo)
{
    infoScherm() = std::move(anInfo);
}

UitvaartWizardControllerT::UitvaartWizardControllerT(BDEObjectTreeStorageT &aStorage) : fStorage(aStorage)
{
    fHypotheekId = Dossier().HypotheekId.getValue();
    fProces = std::make_unique<UitvaartProcessControllerT>(this);
}

UitvaartWizardControllerT::~UitvaartWizardControllerT()
{
    // The pages' views live in the window; the process goes before it.
    fProces.reset();
}

NewDossierDataT &UitvaartWizardControllerT::Dossier() const
{
    return static_cast<NewDossierDataT &>(*fStorage.getObject());
}

WizardViewT &UitvaartWizardControllerT::CreateView()
{
    ShowModalAsCurrent();
    return *View();
}

void UitvaartWizardControllerT::Start()
{
    NewDossierDataT &dossier = Dossier();
    fProces->SetData(&dossier.HuidigeSituatie.getHuidigeSituatie(),
                     &dossier.LosseProducten.getLosseProducten().getUitvaartVerzekering(), fCalculator,
                     dossier.getHypotheekBerekening());
    // The navigator is not shown in this window: the menu entry only keeps
    // the user's preference.
    if (QAction *navigator = View()->MenuItem(QStringLiteral("Beel&d"), QStringLiteral("&Navigator tonen"))) {
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        navigator->disconnect();
        navigator->setCheckable(true);
        navigator->setChecked(instellingen.getToonNavigator());
        instellingen.setToonNavigator(navigator->isChecked());
        connect(navigator, &QAction::toggled, this,
                [](bool anAan) { EnvironmentInstellingenObjectT::getInstance().setToonNavigator(anAan); });
    }
    // The cover page's calculator: the cost pages in a window of their own
    // over the same dossier, their total handed back to the page.
    if (!fCalculator) {
        BDEObjectTreeStorageT &storage = fStorage;
        fProces->SetCalculatorStart([&storage](std::function<void(double)> aTerug) {
            StartUitvaartWizard(storage, QStringLiteral("UitvaartCalculator"), true, true,
                                [aTerug](void *, double aBedrag) { aTerug(aBedrag); });
        });
    }
    DoStartProcess(fProces.get());
    Show();
}

void UitvaartWizardControllerT::richtVensterIn()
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
    // The second to the fifth menu (view, HDN, tools, rates) do not apply.
    const QList<QAction *> menus = view.MenuBar()->actions();
    for (int i = 1; i <= 4 && i < menus.size(); ++i)
        menus[i]->setVisible(false);
    if (QAction *info = view.MenuItem(QStringLiteral("&Info"), QStringLiteral("&Info")))
        connect(info, &QAction::triggered, this, [this] { ShowInfo(); });
}

void UitvaartWizardControllerT::ShowInfo()
{
    if (infoScherm())
        infoScherm()(View());
}

void UitvaartWizardControllerT::Show()
{
    richtVensterIn();
    WizardControllerT::Show();
    Terminate();
    fProces->Leave();
    if (fResultaat) {
        const double grafkosten =
            Dossier().LosseProducten.getLosseProducten().getUitvaartVerzekering().UitvaartCalculator.getUitvaart()
                .Grafkosten.getValue();
        fResultaat(fResultaatData, Resultaat(fCalculator, grafkosten));
    }
}

void UitvaartWizardControllerT::Terminate()
{
    if (fBeeindigd)
        return;
    fBeeindigd = true;
    try {
        fStorage.save();
    } catch (const std::exception &error) {
        ShowWarning(kOpslaanMislukt + QString::fromUtf8(error.what()));
    }
    if (View() && View()->InModalLoop())
        View()->EndModal(WizardViewT::kModalOk);
    WizardControllerT::Terminate();
}

bool UitvaartWizardControllerT::SaveDossier()
{
    BeginWait();
    try {
        Dossier().WijzigingsDatum.setValue(Now());
        fStorage.save();
        EndWait();
        return true;
    } catch (const std::exception &error) {
        EndWait();
        ShowWarning(kOpslaanMislukt + QString::fromUtf8(error.what()));
        return false;
    }
}

double UitvaartWizardControllerT::Resultaat(bool aCalculator, double aGrafkosten)
{
    return aCalculator ? std::trunc(aGrafkosten) : 0.0;
}

QString UitvaartWizardControllerT::GetCloseQuestionModified() const
{
    return kSluitenGewijzigd;
}

QString UitvaartWizardControllerT::GetCloseQuestion() const
{
    return kSluiten;
}
