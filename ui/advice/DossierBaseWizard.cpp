#include "ui/advice/DossierBaseWizard.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossierLijst.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/BaseForm.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

// --- the end page's form ---------------------------------------------------------------

class TfrmEinde : public TbaseForm
{
public:
    TfrmEinde()
    {
        setWindowTitle(QStringLiteral("Einde van de assistent"));
        lblMain = new QLabel(QStringLiteral("Einde"), referentiePanel());
        lblMain->setObjectName(QStringLiteral("lblMain"));
        lblMain->setWordWrap(true);
        lblMain->setAlignment(Qt::AlignCenter);
        auto *layout = new QVBoxLayout(referentiePanel());
        layout->addWidget(lblMain, 1);
    }
    QLabel *lblMain;
};

// --- navigator and process ----------------------------------------------------------------

UselessNavigatorT::UselessNavigatorT(WizardControllerT *aWizard) : NavigatorT(aWizard, nullptr)
{
    setObjectName(QStringLiteral("UselessNavigator"));
    hide();
}

DossierBaseProcessControllerT::DossierBaseProcessControllerT(DossierBaseWizardControllerT &aWizard)
    : fWizard(aWizard)
{
    SetWizardController(&aWizard);
}

// --- the wizard -----------------------------------------------------------------------------

DossierBaseWizardControllerT::DossierBaseWizardControllerT(BDEObjectTreeStorageT &aStorage) : fStorage(aStorage) {}

DossierBaseWizardControllerT::~DossierBaseWizardControllerT()
{
    EnvironmentInstellingenObjectT::getInstance().setNavigatorFloating(false);
    // The pages go before the window they were shown in.
    fRoot.reset();
    SetNavigator(nullptr);
    fNavigator.reset();
}

void DossierBaseWizardControllerT::SetRootProcess(std::unique_ptr<DossierBaseProcessControllerT> aRoot)
{
    fRoot = std::move(aRoot);
}

DossierDataT &DossierBaseWizardControllerT::GetDossier() const
{
    auto *dossier = dynamic_cast<DossierDataT *>(fStorage.getObject());
    if (!dossier)
        throw ETarvoError(QStringLiteral("De assistent heeft geen dossier."));
    return *dossier;
}

void DossierBaseWizardControllerT::ShowWizard(const QIcon &anIcon)
{
    fIcon = anIcon.isNull() ? QApplication::windowIcon() : anIcon;
    fVorigeActief = ActiveWizardController();
    SetActiveWizardController(this);
    ShowModal();
}

bool DossierBaseWizardControllerT::Save()
{
    try {
        HourglassGuardT busy;
        DossierDataT::saveOpened(fStorage);
        return true;
    } catch (...) {
        MessageBoxEx(kOpslaanMislukt + ExceptionText(std::current_exception()), QStringLiteral("Tarvo"),
                     MB_OK | MB_ICONWARNING);
        return false;
    }
}

void DossierBaseWizardControllerT::SetCustomClose(bool anOn, const QString &aMessage, const QString &aQuestion)
{
    fCustomClose = anOn;
    fCustomCloseMessage = aMessage;
    fCustomCloseQuestion = aQuestion;
}

QString DossierBaseWizardControllerT::GetCloseQuestionModified() const
{
    return fCustomClose ? fCustomCloseQuestion : WizardControllerT::GetCloseQuestionModified();
}

void DossierBaseWizardControllerT::Start()
{
    if (!fIcon.isNull())
        View()->setWindowIcon(fIcon);
    View()->SetStatusPanel(2, EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
    if (fRoot)
        fRoot->SetDossier(&GetDossier());
    fNavigator = std::make_unique<UselessNavigatorT>(this);
    if (QAction *navigator = View()->MenuItem(QStringLiteral("Beel&d"), QStringLiteral("&Navigator tonen"))) {
        navigator->disconnect();
        navigator->setChecked(false);
    }
    reduceWindow();
    if (Modal()) {
        if (fRoot)
            DoStartProcess(fRoot.get());
        Show();
    } else {
        StartProcess(fRoot.get());
        PostShow();
    }
}

void DossierBaseWizardControllerT::reduceWindow()
{
    WizardViewT &view = *View();
    view.UsePlainContainer();
    view.ReduceHeight(20);
    view.Logo()->clear();
    view.Logo()->hide();
    for (QAction *top : view.MenuBar()->actions()) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        const QString caption = top->text();
        top->setVisible(caption == QLatin1String("&Bestand") || caption == QLatin1String("&Info"));
    }
    // "Pagina herladen" and "Hulp op afstand" stay, without an action.
    if (QAction *sluiten = view.MenuItem(QStringLiteral("&Bestand"), QStringLiteral("&Sluiten"))) {
        sluiten->setVisible(true);
        connect(sluiten, &QAction::triggered, this, [this] { Quit(); });
    }
    if (QAction *info = view.MenuItem(QStringLiteral("&Info"), QStringLiteral("&Info"))) {
        info->setVisible(true);
        connect(info, &QAction::triggered, this, [this] {
            if (fInfo)
                fInfo(View());
        });
    }
}

void DossierBaseWizardControllerT::Show()
{
    if (!View())
        return;
    if (!Modal()) {
        View()->show();
        return;
    }
    // The close box (or Escape) asks the question while the window stays
    // (MayCloseModalWindow); the loop ends once the adviser let it go.
    View()->ExecModal();
    SetActiveWizardController(fVorigeActief.data());
    Terminate();
    if (fRoot && fRoot->Dossier() && !fRoot->Dossier()->DossierID.getValue().isEmpty())
        fRoot->WizardClosed();
    PostTerminateWizard(this);
}

bool DossierBaseWizardControllerT::MayCloseModalWindow()
{
    return MessageDlgEx(GetCloseQuestionModified(), TMsgDlgType::mtWarning,
                        TMsgDlgButtons(TMsgDlgBtn::mbYes) | TMsgDlgBtn::mbNo)
           == IDYES;
}

void DossierBaseWizardControllerT::Terminate()
{
    WizardControllerT::Terminate();
    if (View() && View()->InModalLoop())
        View()->EndModal(WizardViewT::kModalOk);
}

void DossierBaseWizardControllerT::CloseRequest()
{
    if (!fCustomClose) {
        WizardControllerT::CloseRequest();
        return;
    }
    if (!fCustomCloseMessage.isEmpty())
        ShowMessageEx(fCustomCloseMessage);
    if (Modal() && View() && View()->InModalLoop())
        View()->EndModal(WizardViewT::kModalOk);
    else
        Terminate();
}

// --- the end page ---------------------------------------------------------------------------

WizardEindeViewPlaneT::WizardEindeViewPlaneT()
    : ViewPlaneT(new TfrmEinde, true, QStringLiteral("DosEnd.1")), fForm(static_cast<TfrmEinde *>(ViewPlaneT::Form()))
{
    fForm->setTitle(QStringLiteral("Einde van de assistent"));
    fForm->setPageCode(getPageCode());
    fMain = AddCaption(fForm->lblMain);
}

void WizardEindePageControllerT::SetTekst(const QString &aTekst)
{
    fTekst = aTekst;
    GetView();
    if (fPlane)
        fPlane->Main().SetCaption(aTekst);
}

std::unique_ptr<WizardPageViewT> WizardEindePageControllerT::CreateView()
{
    auto plane = std::make_unique<WizardEindeViewPlaneT>();
    fPlane = plane.get();
    return std::make_unique<WizardPageViewT>(std::move(plane));
}
