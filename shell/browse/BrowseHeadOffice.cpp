// The browse window's side of the exchange between a head office and its
// intermediaries: the two role menus, the acceptant checks, the assignment
// of an acceptant, the history dialog, the printed intermediary information
// and the periodic check of the head office.

#include "shell/browse/BaseBrowseController.h"

#include "core/base/Clock.h"
#include "core/platform/Log.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/browse/IntermediaryPrintout.h"
#include "shell/open/AanvraagToewijzen.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QPrinter>
#include <QTabWidget>

using namespace HeadOfficeTeksten;

namespace {

const QString kHoofdkantoorMenu = QStringLiteral("HKTP Hoofdkantoor");
const QString kTussenpersoonMenu = QStringLiteral("HKTP Tussenpersoon");
const QString kEenmalig = QStringLiteral("Controle hoofdkantoor (eenmalig)");
const QString kPeriodiek = QStringLiteral("Controle hoofdkantoor (periodiek)");

QString pollKey() { return BrowseSettingsT::productKey() + QStringLiteral("/TP"); }

HKTPDataT *application(BDEObjectTreeStorageT &aStorage)
{
    return dynamic_cast<HKTPDataT *>(aStorage.getObject());
}

// The calculation the offer process concerns: the one selected in the
// dossier, else its first.
const HypotheekBerekeningItemDataT *currentCalculation(const HKTPDataT &anApplication)
{
    const auto *dossier = dynamic_cast<const NewDossierDataT *>(&anApplication);
    if (!dossier)
        return nullptr;
    if (const HypotheekBerekeningItemDataT *current = dossier->getHypotheekBerekening())
        return current;
    if (dossier->Scenarios.getCount() == 0)
        return nullptr;
    return &const_cast<NewDossierDataT *>(dossier)->Scenarios.getHypotheekBerekening(0);
}

// Switches the periodic check on for the offer process (the poll thread
// started or resumed) and back off afterwards (paused, not waited for),
// however the process ends.
class TijdelijkePollT
{
public:
    explicit TijdelijkePollT(BaseBrowseControllerT &aController) : fController(aController)
    {
        fAangezet = !aController.isPolling();
        if (fAangezet)
            aController.togglePeriodicPolling();
    }
    ~TijdelijkePollT()
    {
        if (fAangezet && fController.isPolling())
            fController.togglePeriodicPolling();
    }
    TijdelijkePollT(const TijdelijkePollT &) = delete;
    TijdelijkePollT &operator=(const TijdelijkePollT &) = delete;

private:
    BaseBrowseControllerT &fController;
    bool fAangezet = false;
};

} // namespace

// ---- frames and checks -------------------------------------------------------------------------

void BaseBrowseControllerT::runFramed(FrameT aFrame, bool aRefresh, const std::function<void()> &aStep)
{
    {
        HourglassGuardT busy;
        try {
            aStep();
        } catch (const TPExceptionT &e) {
            MessageBoxEx(e.message(), kMededeling, MB_OK);
        } catch (...) {
            const QString text = SafetyNet::AdviserText(std::current_exception(), QStringLiteral("BaseBrowseControllerT.runFramed"));
            MessageBoxEx(aFrame == FrameT::Full ? kHoofdkantoorFout + text : text, kMededeling, MB_OK);
        }
    }
    if (aRefresh)
        refresh();
}

bool BaseBrowseControllerT::checkAcceptant(const HKTPDataT &anApplication)
{
    const QString acceptant = anApplication.HKAcceptantHK.getValue();
    if (acceptant.compare(fServices.userName, Qt::CaseInsensitive) == 0 && !acceptant.isEmpty())
        return true;
    if (!acceptant.isEmpty())
        showMessage(kAlleenAcceptant + acceptant + QStringLiteral(")."));
    else
        showMessage(kGeenAcceptant);
    return false;
}

std::unique_ptr<BDEObjectTreeStorageT> BaseBrowseControllerT::selectedTree(int aFlags)
{
    if (!isRowSelected())
        return nullptr;
    HourglassGuardT busy;
    return loadStorage(fModel->objectIdAt(fForm->currentRow()), aFlags);
}

std::unique_ptr<BDEObjectTreeStorageT> BaseBrowseControllerT::loadStorage(int, int) { return nullptr; }

bool BaseBrowseControllerT::editLocked(int, const std::function<void(BDEObjectTreeStorageT &)> &) { return false; }

std::function<void(NewDossierHistoryDataT &, NewDossierHistoryDataT &)>
BaseBrowseControllerT::historyComparison(BDEObjectTreeStorageT &)
{
    return {};
}

QStringList BaseBrowseControllerT::filteredKeys()
{
    QStringList keys;
    for (const BrowseWatchRowT &row : fServices.store->watchRows(fColumns->getFilter()))
        keys << row.hypotheekId;
    return keys;
}

// ---- the menus ---------------------------------------------------------------------------------

void BaseBrowseControllerT::registerHeadOfficeCommands()
{
    using C = BrowseCommandT;
    registerCommand(C::AssignAcceptant, [this] { assignAcceptant(); });
    registerCommand(C::ShowHistoryHK, [this] { showHistory(true); });
    registerCommand(C::ShowHistoryTP, [this] { showHistory(false); });
    registerCommand(C::ShowAccompanyingInfo, [this] { showAccompanyingInfo(); });
    registerCommand(C::PrintIntermediaryInfo, [this] { printIntermediaryInfo(); });
    if (fServices.askInformation)
        registerCommand(C::MakeSnapshot, [this] { makeSnapshot(); });

    if (getHoofdkantoorHandler()) {
        registerCommand(C::MeldOfferteGereed, [this] {
            headOfficeReport([](BaseHKTPHoofdkantoorHandlerT &h, BDEObjectTreeStorageT &s) { h.MeldOfferteGereed(s); });
        });
        registerCommand(C::MeldAfgewezen, [this] {
            headOfficeReport([](BaseHKTPHoofdkantoorHandlerT &h, BDEObjectTreeStorageT &s) { h.MeldAfgewezen(s); });
        });
        registerCommand(C::MeldAangepast, [this] {
            headOfficeReport([](BaseHKTPHoofdkantoorHandlerT &h, BDEObjectTreeStorageT &s) { h.MeldAangepast(s); });
        });
        registerCommand(C::DocumentsToIntermediary, [this] {
            headOfficeReport([](BaseHKTPHoofdkantoorHandlerT &h, BDEObjectTreeStorageT &s) {
                QString text;
                h.SendDocument(s, text);
            });
        });
        registerCommand(C::DocumentsFromIntermediary, [this] {
            if (!isRowSelected())
                return;
            const BrowseRowT *row = fModel->rowAt(fForm->currentRow());
            const QString surname = row ? row->text(bfAchternaamClient) : QString();
            getHoofdkantoorHandler()->ProcessReceivedDocuments(getSelectedKey(), surname);
            refresh();
        });
        if (fServices.managementInfo) {
            // The overview over the rows the list shows: per intermediary in
            // head-office mode (1), the intermediary's total otherwise (0).
            const auto overzicht = [this](int aMode) {
                try {
                    fServices.managementInfo->Build(*getHoofdkantoorHandler(), filteredKeys(), aMode);
                } catch (...) {
                    MessageBoxEx(SafetyNet::AdviserText(std::current_exception(),
                                                        QStringLiteral("BaseBrowseControllerT.managementInfo")),
                                 kMededeling, MB_OK);
                }
            };
            registerCommand(C::ManagementInfo, [overzicht] { overzicht(1); });
            registerCommand(C::TotalOverview, [overzicht] { overzicht(0); });
        }
    }

    if (getTussenpersoonHandler()) {
        registerCommand(C::OfferProcess, [this] { offerProcess(); });
        registerCommand(C::SetHandled, [this] {
            auto storage = selectedTree();
            if (!storage)
                return;
            // A refusal is the adviser's message, never an escaped exception.
            runFramed(FrameT::Plain, true, [&] { getTussenpersoonHandler()->SetAfgehandeld(*storage); });
        });
        registerCommand(C::DocumentsToHeadOffice, [this] {
            auto storage = selectedTree();
            if (!storage)
                return;
            runFramed(FrameT::Plain, true, [&] {
                QString text;
                getTussenpersoonHandler()->SendDocument(*storage, text);
            });
        });
        registerCommand(C::DocumentsFromHeadOffice, [this] { fetchDocuments(); });
        registerCommand(C::CheckHeadOfficeOnce,
                        [this] { runFramed(FrameT::Full, true, [this] { getTussenpersoonHandler()->CheckStatus(); }); });
        registerCommand(C::CheckHeadOfficePeriodic, [this] { togglePeriodicPolling(); });
        registerCommand(C::HeadOfficeMessages, [this] { getTussenpersoonHandler()->ShowMededelingen(false); });
    }
}

void BaseBrowseControllerT::showRoleMenus(int aView)
{
    if (QMenu *hk = fForm->topMenu(kHoofdkantoorMenu))
        hk->menuAction()->setVisible(aView == kViewHoofdkantoor);
    if (QMenu *tp = fForm->topMenu(kTussenpersoonMenu))
        tp->menuAction()->setVisible(aView == kViewTussenpersoon);
}

void BaseBrowseControllerT::switchView(int aView)
{
    // Activating a tab reports back here through the tab change; the switch
    // already under way needs no second one.
    if (fSwitching)
        return;
    fSwitching = true;
    QTabWidget *pages = fForm->pageController();
    switch (aView) {
    case kViewHoofdkantoor:
        fForm->showListOn(fForm->listTabIndex());
        pages->setCurrentIndex(fForm->listTabIndex());
        fColumns->setView(kViewHoofdkantoor);
        break;
    case kViewTussenpersoon:
        fForm->showListOn(fForm->tussenpersoonTabIndex());
        pages->setCurrentIndex(fForm->tussenpersoonTabIndex());
        fColumns->setView(kViewTussenpersoon);
        break;
    default:
        fColumns->setView(kViewAlgemeen);
        fForm->showListOn(fForm->listTabIndex());
        break;
    }
    showRoleMenus(fColumns->view());
    fSwitching = false;
    updateActionState();
    refreshView();
}

// ---- head-office commands ----------------------------------------------------------------------

void BaseBrowseControllerT::headOfficeReport(
    const std::function<void(BaseHKTPHoofdkantoorHandlerT &, BDEObjectTreeStorageT &)> &aStep)
{
    BaseHKTPHoofdkantoorHandlerT *handler = getHoofdkantoorHandler();
    auto storage = selectedTree();
    HKTPDataT *app = storage ? application(*storage) : nullptr;
    if (!handler || !app || !checkAcceptant(*app))
        return;
    runFramed(FrameT::Plain, true, [&] { aStep(*handler, *storage); });
}

void BaseBrowseControllerT::assignAcceptant()
{
    if (!fServices.environment.administrator) {
        showMessage(kBeheerder);
        return;
    }
    if (!isRowSelected())
        return;
    const int objectId = fModel->objectIdAt(fForm->currentRow());
    auto storage = selectedTree();
    HKTPDataT *app = storage ? application(*storage) : nullptr;
    if (!app)
        return;
    if (app->TPAcceptantHK.getValue().trimmed().isEmpty()) {
        showMessage(kNietVanTussenpersoon);
        return;
    }
    QStringList logins;
    if (KantoorDataT *office = fServices.kantoor ? fServices.kantoor() : nullptr)
        for (int i = 0; i < office->Gebruikers.getCount(); ++i)
            logins << office->Gebruikers.getGebruiker(i).Inlognaam.getValue();
    const QString current =
        app->HKAcceptantHK.getValue().isEmpty() ? fServices.userName : app->HKAcceptantHK.getValue();
    const std::optional<QString> chosen = KiesAcceptant(app->BrowseOnlyNaamClient.getValue(), logins, current);
    storage.reset();
    if (!chosen)
        return;
    try {
        // Written under the calculation's own lock, taken by one conditional
        // update and released on every way out: an adviser who opened the
        // calculation in the meantime keeps it, and nothing stays locked.
        editLocked(objectId, [&](BDEObjectTreeStorageT &aLocked) {
            HKTPDataT *locked = application(aLocked);
            if (!locked)
                return;
            const TDateTime moment = Now();
            locked->HKAcceptantHK.setValue(*chosen);
            locked->HKTPStatusDatumHK.setValue(moment);
            HKTPHandlerT().AddHistory(*locked, kAcceptantToegewezen, hmOngemoeid, moment, true, false,
                                      [&aLocked] { aLocked.save(); });
        });
    } catch (...) {
        MessageBoxEx(SafetyNet::AdviserText(std::current_exception(), QStringLiteral("BaseBrowseControllerT.assignAcceptant")),
                     QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
    }
    refresh();
}

void BaseBrowseControllerT::showAccompanyingInfo()
{
    auto storage = selectedTree(1);
    HKTPDataT *app = storage ? application(*storage) : nullptr;
    if (!app)
        return;
    auto *history = dynamic_cast<HistoryArrayFieldT *>(app->getFieldForPath(QStringLiteral("HistoryHK")));
    if (!history || history->getCount() == 0) {
        showMessage(kGeenBegeleidendeInformatie);
        return;
    }
    DataObjectT &last = history->getObjects(history->getCount() - 1);
    const auto *info = dynamic_cast<const DataStringFieldT *>(last.getFieldForPath(QStringLiteral("Info")));
    showMessage(kBegeleidendeInformatie + (info ? info->getValue() : QString()));
}

// ---- intermediary commands ---------------------------------------------------------------------

void BaseBrowseControllerT::offerProcess()
{
    BaseHKTPTussenpersoonHandlerT *handler = getTussenpersoonHandler();
    auto storage = selectedTree(1);
    HKTPDataT *app = storage ? application(*storage) : nullptr;
    if (!handler || !app)
        return;
    if (app->HKAcceptantHK.isNull() && !app->HKStatusHK.isNull()) {
        showMessage(kEerstAcceptant);
        return;
    }
    if (const HypotheekBerekeningItemDataT *calculation = currentCalculation(*app))
        if (calculation->VerzendenNaarInkoopCombinatievinkje.getValue()) {
            showMessage(kInkoopcombinatie);
            return;
        }
    if (!app->LockedBy.getValue().trimmed().isEmpty())
        showMessage(kReedsGeopend);
    // The offer process is a window of its own: no busy cursor over it.
    try {
        TijdelijkePollT poll(*this);
        handler->RunOfferteTraject(*storage);
    } catch (const TPExceptionT &e) {
        MessageBoxEx(e.message(), kMededeling, MB_OK);
    } catch (...) {
        MessageBoxEx(kHoofdkantoorFout +
                         SafetyNet::AdviserText(std::current_exception(), QStringLiteral("BaseBrowseControllerT.offerProcess")),
                     kMededeling, MB_OK);
    }
    refresh();
}

void BaseBrowseControllerT::fetchDocuments()
{
    BaseHKTPTussenpersoonHandlerT *handler = getTussenpersoonHandler();
    const QString key = getSelectedKey();
    if (!handler || key.isEmpty())
        return;
    try {
        const QStringList names = SplitDocumentList(handler->ListDocuments(key));
        if (names.isEmpty()) {
            MessageBoxEx(kGeenDocumenten, kMededeling, MB_OK);
            return;
        }
        if (MessageBoxEx(kDocumentenVoor + names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n") +
                             kDocumentenVraag,
                         QStringLiteral("Bevestiging"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        HourglassGuardT busy;
        for (const QString &name : names)
            handler->GetDocument(key, name);
    } catch (...) {
        MessageBoxEx(SafetyNet::AdviserText(std::current_exception(), QStringLiteral("BaseBrowseControllerT.fetchDocuments")),
                     kMededeling, MB_OK);
    }
}

void BaseBrowseControllerT::makeSnapshot()
{
    if (!isRowSelected())
        return;
    const int objectId = fModel->objectIdAt(fForm->currentRow());
    const HKTPHandlerT handler(fServices.askInformation);
    runFramed(FrameT::Plain, false, [&] {
        const std::optional<QString> info = handler.AskHistory(kMaakSnapshot);
        if (!info)
            return;
        editLocked(objectId, [&](BDEObjectTreeStorageT &aLocked) {
            if (HKTPDataT *locked = application(aLocked))
                handler.AddHistory(*locked, *info, hmOngemoeid, Now(), false, true, [&aLocked] { aLocked.save(); });
        });
    });
}

// ---- history and printout ----------------------------------------------------------------------

void BaseBrowseControllerT::showHistory(bool aHoofdkantoor)
{
    auto storage = selectedTree(1);
    HKTPDataT *app = storage ? application(*storage) : nullptr;
    if (!app)
        return;
    auto *history = dynamic_cast<HistoryArrayFieldT *>(
        app->getFieldForPath(aHoofdkantoor ? QStringLiteral("HistoryHK") : QStringLiteral("HistoryTP")));
    if (!history)
        return;
    TGeschiedenisDlg dialog(fForm);
    {
        HourglassGuardT busy;
        dialog.onShowDifferences = historyComparison(*storage);
        dialog.fill(*history);
        dialog.setCalculation(app->BrowseOnlyNaamClient.getValue(), app->BrowseOnlyOmschrijving.getValue());
    }
    dialog.execute();
    dialog.onShowDifferences = nullptr;
}

void BaseBrowseControllerT::printIntermediaryInfo(QPrinter *aPrinter)
{
    HourglassGuardT busy;
    auto storage = selectedTree(1);
    HKTPDataT *app = storage ? application(*storage) : nullptr;
    if (!app)
        return;
    KantoorDataT *office = fServices.kantoor ? fServices.kantoor() : nullptr;
    const bool schade = dynamic_cast<NewDossierDataT *>(app) == nullptr;
    const QList<PrintLineT> lines =
        IntermediaryInfoLines(*app, office, app->BrowseOnlyNaamClient.getValue(), schade, Now());
    if (aPrinter) {
        PrintLines(*aPrinter, lines);
        return;
    }
    QPrinter printer;
    PrintLines(printer, lines);
}

// ---- the periodic check ------------------------------------------------------------------------

bool BaseBrowseControllerT::readAutoPollFlag()
{
    try {
        return fServices.settings->readBool(pollKey(), kAutoPollFlag).value_or(false);
    } catch (...) {
        return false;
    }
}

void BaseBrowseControllerT::writeAutoPollFlag(bool aValue)
{
    try {
        fServices.settings->writeBool(pollKey(), kAutoPollFlag, aValue);
        fServices.settings->sync();
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("BaseBrowseControllerT.writeAutoPollFlag"));
    }
}

void BaseBrowseControllerT::togglePeriodicPolling()
{
    QAction *item = fForm->action(kTussenpersoonMenu, kPeriodiek);
    const bool on = !fPolling;
    if (item) {
        item->setCheckable(true);
        item->setChecked(on);
    }
    writeAutoPollFlag(on);
    setPeriodicPolling(on);
}

void BaseBrowseControllerT::setPeriodicPolling(bool anOn)
{
    BaseHKTPTussenpersoonHandlerT *handler = getTussenpersoonHandler();
    QAction *once = fForm->action(kTussenpersoonMenu, kEenmalig);
    HourglassGuardT busy;
    fPolling = anOn;
    if (anOn) {
        if (once)
            once->setEnabled(false);
        if (handler)
            runFramed(FrameT::Full, false, [this, handler] {
                // The poll thread reaches the window only by queued calls on
                // the GUI thread; the check stops before the window goes.
                handler->StartPolling(
                    [this](const QString &aText) {
                        QMetaObject::invokeMethod(this, [this, aText] { setStatusText(aText); }, Qt::QueuedConnection);
                    },
                    [this] { QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection); });
            });
        return;
    }
    // Paused without waiting: a pass under way finishes its application.
    if (handler)
        runFramed(FrameT::Full, false, [handler] { handler->PausePollingIfRunning(false); });
    if (once)
        once->setEnabled(hasCommand(BrowseCommandT::CheckHeadOfficeOnce));
}

void BaseBrowseControllerT::showHeadOfficeMessages()
{
    BaseHKTPTussenpersoonHandlerT *handler = getTussenpersoonHandler();
    if (!handler || fMessagesShown)
        return;
    fMessagesShown = true;
    runFramed(FrameT::Full, false, [handler] { handler->ShowMededelingen(true); });
}
