#include "modules/restoration/HerstelAdviesWizard.h"

#include "core/base/Clock.h"
#include "core/platform/Utility.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/provisions/BestaandeLevenPolisPage.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

using namespace HerstelAdviesWizardTeksten;

namespace {

HerstelAdviesWizardControllerT::InfoSchermT &infoScherm()
{
    static HerstelAdviesWizardControllerT::InfoSchermT scherm;
    return scherm;
}

} // namespace

// ---- the process -----------------------------------------------------------------------------

HerstelAdviesProcessControllerT::HerstelAdviesProcessControllerT(WizardControllerT *aWizard,
                                                                 const HerstelAdviesResultDienstenT &aDiensten)
{
    if (aWizard)
        SetWizardController(aWizard);
    fGeneriekProduct = static_cast<HerstelAdviesGeneriekProductPageControllerT *>(
        AddChild(std::make_unique<HerstelAdviesGeneriekProductPageControllerT>()));
    fResult4 = static_cast<HerstelAdviesResult4PageControllerT *>(
        AddChild(std::make_unique<HerstelAdviesResult4PageControllerT>(aDiensten)));
    fResultReeel = static_cast<HerstelAdviesResultReeelPageControllerT *>(
        AddChild(std::make_unique<HerstelAdviesResultReeelPageControllerT>(aDiensten)));
}

HerstelAdviesProcessControllerT::~HerstelAdviesProcessControllerT() = default;

void HerstelAdviesProcessControllerT::SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening,
                                              GemengdeVerzekeringDataT *aPolis)
{
    fDossier = aDossier;
    fSituatie = aDossier ? &aDossier->HuidigeSituatie.getHuidigeSituatie() : nullptr;
    fBerekening = aBerekening;
    fPolis = aPolis;
}

QString HerstelAdviesProcessControllerT::getCaption() const
{
    const QString naam =
        fSituatie ? fSituatie->AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.getVolledigeNaam() : QString();
    return HYPApplicationT::getTitle() + QStringLiteral(" (HerstelAdvies) - ") + naam;
}

void HerstelAdviesProcessControllerT::AppendCaption(QString &aCaption) const
{
    aCaption += getCaption();
}

bool HerstelAdviesProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (!fPolis || fPolis->HerstelAdvies.getCount() == 0)
        return true;
    fPolis->HerstelAdvies.getItems(0).AanpakKeuze.setValue(kHerstelAanpakZelfdePremie);
    return SerialProcessControllerT::SkipChild(aChild);
}

void HerstelAdviesProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (!fPolis)
        return;
    if (aChild.page() == fGeneriekProduct)
        fGeneriekProduct->SetData(fSituatie, fBerekening, *fPolis);
    else if (auto *resultaat = dynamic_cast<HerstelAdviesResult4PageControllerT *>(aChild.page()))
        resultaat->SetData(fDossier, fBerekening, *fPolis);
}

void HerstelAdviesProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    auto *wizard = dynamic_cast<HerstelAdviesWizardControllerT *>(FindWizardController());
    if (fPolis && aChild.page() == fGeneriekProduct)
        fGeneriekProduct->StoreData(*fPolis);
    else if (auto *resultaat = dynamic_cast<HerstelAdviesResult4PageControllerT *>(aChild.page()))
        resultaat->StoreData(wizard ? wizard->HypotheekId()
                                    : fDossier ? fDossier->HypotheekId.getValue() : QString());
    if (wizard)
        wizard->Opslaan();
}

// ---- the wizard ------------------------------------------------------------------------------

void HerstelAdviesWizardControllerT::InstalleerInfoScherm(InfoSchermT anInfo)
{
    infoScherm() = std::move(anInfo);
}

HerstelAdviesWizardControllerT::HerstelAdviesWizardControllerT(BDEObjectTreeStorageT &aStorage) : fStorage(aStorage)
{
    fHypotheekId = Dossier().HypotheekId.getValue();
    fProces = std::make_unique<HerstelAdviesProcessControllerT>(this);
}

HerstelAdviesWizardControllerT::~HerstelAdviesWizardControllerT()
{
    // The pages' views live in the window; the process goes before it.
    fProces.reset();
}

NewDossierDataT &HerstelAdviesWizardControllerT::Dossier() const
{
    return static_cast<NewDossierDataT &>(*fStorage.getObject());
}

WizardViewT &HerstelAdviesWizardControllerT::CreateView()
{
    ShowModalAsCurrent();
    return *View();
}

void HerstelAdviesWizardControllerT::Start()
{
    NewDossierDataT &dossier = Dossier();
    fProces->SetData(&dossier, dossier.getHypotheekBerekening(), fPolis);
    DoStartProcess(fProces.get());
    Show();
}

void HerstelAdviesWizardControllerT::richtVensterIn()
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
    static const QStringList kVerborgen{QStringLiteral("Beel&d"), QStringLiteral("&HDN"),
                                        QStringLiteral("H&ulpberekeningen"), QStringLiteral("Rentes"),
                                        QStringLiteral("Besparing")};
    for (QAction *menu : view.MenuBar()->actions())
        if (kVerborgen.contains(menu->text()))
            menu->setVisible(false);
    if (QAction *info = view.MenuItem(QStringLiteral("&Info"), QStringLiteral("&Info")))
        connect(info, &QAction::triggered, this, [this] {
            if (infoScherm())
                infoScherm()(View());
        });
    view.move(view.pos() + QPoint(30, 30));
}

void HerstelAdviesWizardControllerT::Show()
{
    richtVensterIn();
    WizardControllerT::Show();
    Terminate();
}

void HerstelAdviesWizardControllerT::Terminate()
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

bool HerstelAdviesWizardControllerT::Opslaan()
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

QString HerstelAdviesWizardControllerT::GetCloseQuestionModified() const
{
    return kSluitenGewijzigd;
}

QString HerstelAdviesWizardControllerT::GetCloseQuestion() const
{
    return kSluiten;
}

// ---- the start -------------------------------------------------------------------------------

void StartHerstelAdviesWizard(GemengdeVerzekeringDataT &aPolis, BDEObjectTreeStorageT *aStorage)
{
    if (!aStorage || !aStorage->getObject())
        return;
    HerstelAdviesWizardControllerT wizard(*aStorage);
    wizard.SetPolis(&aPolis);
    wizard.CreateView();
}

void InstalleerHerstelAdviesWizard()
{
    BestaandePolisPageControllerT::SetHerstelAdviesWizard(&StartHerstelAdviesWizard);
}
