#pragma once

// The advice wizard: the window in which an adviser works on one calculation
// dossier. Its root process has one child, the current-situation process,
// whose children are the tabs. It saves the dossier after every successful
// leave of a page, shows only the tabs and menus the dossier's mode needs
// (and of those only the tabs whose pages exist), jumps between tabs by
// unwinding the open processes, switches HDN validation and re-sends HDN
// applications.

#include "ui/advice/AdviceDossier.h"
#include "ui/advice/AdviceHDNObject.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardController.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class BDEObjectTreeStorageT;
class DataLinkFieldT;
class HypotheekBerekeningArrayFieldT;
class HypotheekBerekeningItemDataT;
class HuidigeSituatieFieldT;
class HypotheekWizardControllerT;
class NewDossierDataT;

// The tab ids of the wizard window.
enum AdviceTabT : int {
    tabInventarisatie = 0,
    tabKlantProfiel = 1,
    tabOrientatie = 2,
    tabPersoon = 3,
    tabInkomen = 4,
    tabVermogen = 5,
    tabUitgaven = 6,
    tabOnderpand = 7,
    tabVoorzieningen = 8,
    tabBesparen = 9,
    tabHypotheek = 10,
    tabConstructie = 11,
    tabEDR = 12,
    tabPreResultaten = 13,
    tabDoelsparen = 14,
    tabLijfrente = 15,
    tabLosseProducten = 16,
    tabResultaten = 17,
    tabHDN = 18,
    tabNTS = 19,
    tabRapportage = 20,
};

// --- tabs, menus and caption per dossier mode ---------------------------------

struct TabsForModeT
{
    // Every tab but the first is hidden before the listed ones are shown.
    bool hidesOthers = true;
    // The sheet that receives the pages; -1 leaves it as it is.
    int container = -1;
    QList<int> visible;
};

// What the dossier needs of the tab table.
struct TabsForModeInputT
{
    int mode = dmNvt;
    int tweedeMode = 0;
    bool edrFinanciering = false;
    bool taxatieViaGekozen = false;
};

TabsForModeT TabsForDossierMode(const TabsForModeInputT &anInput);

// The menus of the window, by caption, and which of them a mode shows.
struct MenusForModeT
{
    // Menu captions shown and hidden; menus in neither keep their state.
    QSet<QString> shown;
    QSet<QString> hidden;
    // Only "Valideer voor geldig HDN bericht" stays in the HDN menu.
    bool hdnValidationOnly = false;
};

MenusForModeT MenusForDossierMode(int aStoredMode, int aMode);

// " [Financieel advies: ...]" after the dossier title, one space apart as
// every part of the caption is; empty for other modes.
QString CaptionSuffixForMode(int aMode);

// --- re-sending an HDN application --------------------------------------------

// What re-sending does for one combination of statuses. The rules are tried
// in order; the first that matches decides.
struct HDNResendRuleT
{
    enum class MessageT { None, AlreadyPrepared, MarkedForResend };
    enum class HistoryT { None, PreparedText, FileNameOfFirst };

    // Matching: -1 matches any value; statuses is any of the listed ones.
    QList<int> statuses;
    int axHdnStatus = -1;
    // Matches only a lender that is not served over FTP.
    bool onlyNotOverFtp = false;

    // Acting.
    bool asksConfirmation = false;
    int newHdnStatus = -1; // -1 keeps it
    int newAxHdnStatus = -1;
    bool bumpsVersion = false;
    HistoryT history = HistoryT::None;
    bool deletesAxFiles = false;
    bool saves = false;
    MessageT message = MessageT::None;
};

// The rule for a dossier; nullptr when re-sending does nothing.
const HDNResendRuleT *HDNResendRuleFor(int anHdnStatus, int anAxHdnStatus, bool aNotServedOverFtp);
const QList<HDNResendRuleT> &HDNResendRules();

// --- processes ----------------------------------------------------------------

// The base of the advice wizard's page processes: after a page was left
// successfully the wizard saves the dossier.
class AdviceProcessControllerT : public SerialProcessControllerT
{
protected:
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;
    // Stores the page into the model; called before the save.
    virtual void StoreChild(const WizardChildT &aChild, bool aBackward)
    {
        Q_UNUSED(aChild);
        Q_UNUSED(aBackward);
    }
};

// Marks the dossier's main page (the first page of the wizard), on which
// alone HDN validation can be switched.
class AdviceMainPageT
{
public:
    virtual ~AdviceMainPageT() = default;
};

// --- the steps of the current-situation process -------------------------------

// What the skip rules of the steps read of the dossier and the wizard.
struct StepSkipInputT
{
    // The part of the dossier the wizard was opened for ("WizardMode").
    int mode = 0;
    // The adviser picked a tab and no process has started since.
    bool tabJumpPending = false;
    bool hdnActief = false;
    bool edrFinanciering = false;
    // The valuation request's "TaxatieVia" is set and not 0.
    bool taxatieVia = false;
    // The wizard's required-field check (off in modes 2, 3 and 12).
    bool checksOn = false;
    bool klantprofielGevraagd = false;
    bool lijfrentegaten = false;
};

// Whether the step of a tab is passed over. The mode rule decides first;
// only a step it keeps is asked its own rule. Step 0 is never skipped.
bool IsStepSkipped(int aStep, const StepSkipInputT &anInput);

// The housing-choice flags for the mode and the current housing of client
// and partner ("WoonsituatieEnumerationT" values; 1 is "Koopwoning").
WoonKeuzesT WoonKeuzesVoorMode(int aMode, int aWoonsituatieClient, int aWoonsituatiePartner);

// The current-situation process: the wizard's steps, one per tab, kept in
// tab order whichever order they are placed in. A tab without a step is
// never entered (and the wizard hides it). Which steps are passed over
// follows from the dossier's mode and switches (IsStepSkipped). Entering a
// step shows its tab and hands the step its data (HuidigeSituatieStapT);
// leaving it tells the step, and leaving the reporting step drops the
// cached scenario results.
//
// A tab the adviser picks is the jump target: the next step goes straight
// to that tab's step, whatever the skip rules say, entering it going forward
// when it lies after the current step and going back otherwise. Asking for
// the next or previous step (the buttons do, also while the wizard winds
// down nested processes) leaves the target in place; the step that goes to
// it uses it up.
class HuidigeSituatieProcessControllerT : public AdviceProcessControllerT
{
public:
    HuidigeSituatieProcessControllerT();
    ~HuidigeSituatieProcessControllerT() override;

    // Places the step of a tab; a tab takes one step.
    void AddTab(int aTabId, std::unique_ptr<WizardProcessControllerT> aProcess);
    void AddTab(int aTabId, std::unique_ptr<WizardPageControllerT> aPage);
    bool HasTab(int aTabId) const { return ChildOfTab(aTabId) >= 0; }
    QSet<int> Tabs() const;
    // The tab of a child, the child of a tab; -1 for none.
    int TabOfChild(int anIndex) const;
    int ChildOfTab(int aTabId) const;

    void SetJumpTarget(int aTabId) { fJumpTarget = aTabId; }
    int JumpTarget() const { return fJumpTarget; }

    // The dossier the steps work on: its storage, whose root is the dossier.
    // Called each time the wizard's root enters this process.
    void SetData(BDEObjectTreeStorageT *aStorage);
    // Forgets the current situation and the calculations (when the root
    // leaves this process).
    void ClearData();
    NewDossierDataT *Dossier() const { return fDossier; }
    // What the step of the tab receives when it is entered (the
    // construction's lender lookup and the first target-savings item
    // included).
    HuidigeSituatieStapDataT StapData(int aTabId);
    // The skip rules' view of the dossier and the wizard now.
    StepSkipInputT SkipInput() const;

    void Navigate(int anAction) override;
    void ChildEnded(WizardProcessControllerT *aChild, bool aBackward) override;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    int NextIndex() const override;
    int PreviousIndex() const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    void placeTab(int aTabId, const std::function<void(int)> &anInsert);
    HuidigeSituatieStapDataT gemeenschappelijkeData(int aTabId) const;
    ConstructieStapDataT constructieData(const HuidigeSituatieStapDataT &aData);
    bool jumpToTarget(bool aBackward);

    // The tab of each child, ascending.
    std::vector<int> fTabs;
    int fJumpTarget = -1;
    BDEObjectTreeStorageT *fStorage = nullptr;
    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningArrayFieldT *fScenarios = nullptr;
};

// The root: its only child is the current-situation process; leaving that
// child saves the dossier.
class HypotheekItemControllerT : public SerialProcessControllerT
{
public:
    HypotheekItemControllerT(HypotheekWizardControllerT &aWizard,
                             std::unique_ptr<HuidigeSituatieProcessControllerT> aSituation);
    HuidigeSituatieProcessControllerT &Situatie() const { return *fSituatie; }
    void SetDossier(AdviceDossierT *aDossier) { fDossier = aDossier; }
    AdviceDossierT *Dossier() const { return fDossier; }

    void AppendCaption(QString &aCaption) const override;
    // Its end asks whether the analysis may close (or its changes go).
    bool AsksBeforeItEnds() const override { return true; }

protected:
    // Hands the current-situation process the wizard's dossier.
    void EnterChild(const WizardChildT &aChild) override;
    // Saves, then the current-situation process forgets its data.
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;
    bool CanEnd(bool aBackward) const override;

private:
    HypotheekWizardControllerT &fWizard;
    HuidigeSituatieProcessControllerT *fSituatie;
    AdviceDossierT *fDossier = nullptr;
};

// --- the wizard ---------------------------------------------------------------

class HypotheekWizardControllerT : public WizardControllerT
{
    Q_OBJECT
public:
    // The dossier and the current-situation process with the tabs that exist.
    HypotheekWizardControllerT(AdviceDossierT &aDossier, AdviceServicesT aServices,
                               std::unique_ptr<HuidigeSituatieProcessControllerT> aSituation);
    ~HypotheekWizardControllerT() override;

    AdviceDossierT &Dossier() const { return fDossier; }
    HypotheekItemControllerT &Root() const { return *fRoot; }
    // The dossier's storage; its root is the dossier. None in a wizard that
    // works on a dossier held elsewhere.
    void SetStorage(BDEObjectTreeStorageT *aStorage) { fStorage = aStorage; }
    BDEObjectTreeStorageT *Storage() const { return fStorage; }
    // The root of the storage; none without storage.
    NewDossierDataT *GetDossierData() const;
    // The dossier root's current calculation; none without one.
    HypotheekBerekeningItemDataT *GetBerekeningItem() const;
    const AdviceServicesT &Services() const { return fServices; }
    // The advice item the adviser just added to this dossier (the main page's
    // "Nieuwe hypotheekberekening"): a new calculation as one opened new,
    // until a page after the main page is kept. Closing before that asks
    // whether to keep it, and Nee takes the item out of the dossier again.
    void NieuwAdviesItem(HypotheekBerekeningItemDataT &anItem);
    // The wizard's HDN message object, made on first use with ShowWarning as
    // its error callback; none when the program installed no factory.
    AdviceHDNObjectT *GetHDNObject();

    // Writes the save fields and the storage; a failure is shown and the
    // wizard stays open with its data in memory. False on failure. The
    // change date becomes now only when something changed since the
    // calculation was opened or last saved with a change (MarkeerGewijzigd):
    // opening, looking and closing move none.
    bool Bewaar();
    // Saves a change made outside a page's controls (a menu, a dialog, a
    // page's own action): Bewaar with the change marked.
    bool Save();
    // Saves after aPage was left. A page of the adviser's makes a new
    // calculation hers: closing no longer asks whether to keep it. The main
    // page is none: its tree only chooses what to work on (a new advice item
    // included), so a calculation left there is still the first try.
    // aGewijzigd: the adviser changed something on the page.
    bool SaveAfterLeaving(WizardPageControllerT &aPage, bool aGewijzigd);
    // Something of the calculation changed that the next save stamps with
    // its change date.
    void MarkeerGewijzigd() { fGewijzigd = true; }

    bool GetRequiredCheck() const override;
    bool IsMainPage(WizardPageControllerT *aPage) const override;
    bool CanChangeTab() override;
    void SelectTabPage(int aTabId) override;
    bool CanGoHome() const override { return true; }
    // A page asked for a value that is typed on tab aTabId and sends the
    // adviser there. Clicking the asking page's tab from there stores the
    // page shown as "Volgende" does (refused when it does not validate)
    // instead of warning that it is not saved: the jump back loses nothing.
    void JumpToTabForInput(int aTabId);
    // The process-stack depth a tab jump unwinds to.
    int TargetDepth() const { return fTargetDepth; }
    bool RecalculationNeeded() const { return fRecalculate; }
    void SetRecalculationNeeded(bool aValue) { fRecalculate = aValue; }
    // The maximum mortgage no longer fits the calculation: set when a page
    // that changes it is entered, read and cleared by the maximum page.
    bool MaximaalVerouderd() const { return fMaximaalVerouderd; }
    void SetMaximaalVerouderd(bool aValue) { fMaximaalVerouderd = aValue; }

    void ShowTabsForDossierMode(int aMode);
    void ShowMenusForDossierMode(int aMode);
    // The main page chose another part of the dossier: tabs, menus and
    // caption follow the mode; once a mode is set (not 0) the back and
    // forward buttons follow the process on top.
    void DossierModeChanged(int aMode);
    void UpdateConstructieTab(bool aConstructieVanToepassing, bool anExistingPolicies);
    void UpdateHypotheekTab();
    void SetMortgageTabsVisible(bool anOn);
    // The dashboard's HDN tile sets the dossier's HDN validation. Switching
    // it off takes the HDN menu off the menu bar, and the status line says
    // which tile brings it back, since the menu's own switch is gone with it;
    // the tile on brings the menu back. The state the wizard already holds
    // applied again (a choice of advice, the dashboard's first application)
    // leaves the menu as it is. The menu bar is one for all tabs: the menus of
    // the dossier's mode leave the tile's choice alone.
    void ApplyHDNTile(bool anOn);
    void ToggleHDNValidation();
    void ResendHDNStatus();
    void ReloadPage();

    static const QString kHDNValidatieAan;
    static const QString kHDNValidatieUit;
    static const QString kHDNMenuVerborgen;
    // Asked before a change of tab would lose what was typed (%1: which
    // data); it says how to keep it.
    static const QString kTabVerlatenVraag;

protected:
    void Start() override;
    void Terminate() override;
    // A calculation of which nothing is kept yet (opened new, or a new
    // advice item of NieuwAdviesItem), or whose page holds changes not
    // saved, asks Ja / Nee / Annuleren, and the answer does what the question
    // says: Ja stores the page (one that does not validate keeps the window
    // open on it; a new calculation's page also when nothing was typed on
    // it) and saves; Nee closes without saving, a new calculation the list
    // stored for this opening goes again and a new advice item leaves the
    // dossier again; Annuleren stays. Otherwise the wizard's own question.
    void CloseRequest() override;
    bool ContinueUnwinding() const override;
    bool HidesWindowOnClose() const override { return true; }

private:
    void applyHDNDisplay(bool anOn);
    void applyHDNMenu(bool anOn);
    bool returnsToAskingTab() const;
    bool storeCurrentPage();
    void removeNewCalculation();
    void removeNewAdviesItem();
    // A new calculation or a new advice item nothing of which is kept yet.
    bool isNieuw() const;
    void deleteAxFiles();
    TDateTime now() const;
    QString userName() const;

    AdviceDossierT &fDossier;
    AdviceServicesT fServices;
    BDEObjectTreeStorageT *fStorage = nullptr;
    std::unique_ptr<HypotheekItemControllerT> fRoot;
    // The tab the last JumpToTabForInput went to and the tab it came from;
    // -1 when the adviser changed tab otherwise since.
    int fInputTab = -1;
    int fAskingTab = -1;
    int fTargetDepth = 2;
    bool fRecalculate = true;
    bool fMaximaalVerouderd = false;
    bool fHDNMenuHiddenByTile = false;
    // The mode the menus were last set for: only a calculation offers the
    // HDN menu's "Status naar opnieuw versturen".
    int fMenuMode = 0;
    // A calculation opened new and nothing of it kept yet: closing asks
    // whether to keep it at all. fNietBewaren: the adviser closed without
    // keeping what is not saved yet; fVerwijderen: nor the new calculation.
    bool fNieuweBerekening = false;
    // See MarkeerGewijzigd.
    bool fGewijzigd = false;
    // The advice item NieuwAdviesItem named, while nothing of it is kept; a
    // link, so that an item removed otherwise is forgotten.
    std::unique_ptr<DataLinkFieldT> fNieuwAdviesItem;
    bool fNietBewaren = false;
    bool fVerwijderen = false;
    std::unique_ptr<AdviceHDNObjectT> fHDNObject;
};
