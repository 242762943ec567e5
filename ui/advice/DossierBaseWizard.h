#pragma once

// The base of the small wizards that edit a person dossier (DossierDataT)
// itself: a modal window without tabs and without a navigator, with only
// "&Bestand|&Sluiten" and "&Info|&Info" in its menu, driven by one root
// process. Closing the window with its close box asks the close question;
// "Nee" shows the window again with its page. After the window has closed
// the root hears of it (WizardClosed) when the dossier has an id, and the
// wizard releases itself through the command queue.
//
// It lives beside the advice wizard because it knows the dossier model; the
// generic wizard framework below does not.

#include "ui/wizard/Navigator.h"
#include "ui/wizard/WizardController.h"
#include "ui/view/ViewFramework.h"

#include <QIcon>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class DossierDataT;
class QLabel;
class TbaseForm;

// The navigator of a wizard that has none: it shows nothing and every
// request to mark or rebuild a node finds nothing.
class UselessNavigatorT : public NavigatorT
{
    Q_OBJECT
public:
    explicit UselessNavigatorT(WizardControllerT *aWizard);
};

class DossierBaseWizardControllerT;

// The root process of a dossier-level wizard: a serial process that knows
// its wizard and the dossier it edits.
class DossierBaseProcessControllerT : public SerialProcessControllerT
{
public:
    explicit DossierBaseProcessControllerT(DossierBaseWizardControllerT &aWizard);

    virtual void SetDossier(DossierDataT *aDossier) { fDossier = aDossier; }
    // After the window closed on a dossier that has a "DossierID".
    virtual void WizardClosed() {}

    DossierDataT *Dossier() const { return fDossier; }
    DossierBaseWizardControllerT &Wizard() const { return fWizard; }

private:
    DossierBaseWizardControllerT &fWizard;
    DossierDataT *fDossier = nullptr;
};

class DossierBaseWizardControllerT : public WizardControllerT
{
    Q_OBJECT
public:
    static inline const QString kOpslaanMislukt = QStringLiteral("Opslaan mislukt: ");

    // The storage stays the creator's: a modal wizard never frees it.
    explicit DossierBaseWizardControllerT(BDEObjectTreeStorageT &aStorage);
    ~DossierBaseWizardControllerT() override;

    // The root process; set by the subclass before the wizard is shown.
    void SetRootProcess(std::unique_ptr<DossierBaseProcessControllerT> aRoot);
    DossierBaseProcessControllerT *RootProcess() const { return fRoot.get(); }

    // Builds the window and runs it; modal: returns when it has closed (the
    // wizard is then released from the event loop, not before).
    void ShowWizard(const QIcon &anIcon = QIcon());
    // Saves the storage under the busy cursor; a failure is shown as
    // "Opslaan mislukt: " + its message and gives false.
    bool Save();
    DossierDataT &GetDossier() const;
    BDEObjectTreeStorageT &Storage() const { return fStorage; }

    // Closing without a question, showing aMessage first when it is filled;
    // the close box then asks aQuestion.
    void SetCustomClose(bool anOn, const QString &aMessage = {}, const QString &aQuestion = {});
    bool CustomClose() const { return fCustomClose; }
    // What "&Info|&Info" opens (the program's information box).
    void SetInfoHandler(std::function<void(QWidget *)> aHandler) { fInfo = std::move(aHandler); }
    // Whether the wizard's last page was reached (the dossier was saved).
    bool Completed() const { return fCompleted; }
    void SetCompleted(bool aValue) { fCompleted = aValue; }

    QString GetCloseQuestionModified() const override;
    // The close box asks the close question over the window, which stays.
    bool MayCloseModalWindow() override;

protected:
    void Start() override;
    void Show() override;
    void Terminate() override;
    void CloseRequest() override;
    bool NavigationFollowsProcess() const override { return true; }

private:
    void reduceWindow();

    std::unique_ptr<DossierBaseProcessControllerT> fRoot;
    BDEObjectTreeStorageT &fStorage;
    std::unique_ptr<UselessNavigatorT> fNavigator;
    bool fCustomClose = false;
    QIcon fIcon;
    QString fCustomCloseMessage;
    QString fCustomCloseQuestion;
    std::function<void(QWidget *)> fInfo;
    bool fCompleted = false;
    // The wizard that was active before this one was shown.
    QPointer<WizardControllerT> fVorigeActief;
};

// The end page of a dossier-level wizard ("DosEnd.1"): one text.
class TfrmEinde;

class WizardEindeViewPlaneT : public ViewPlaneT
{
public:
    WizardEindeViewPlaneT();
    TfrmEinde &Form() const { return *fForm; }
    CaptionControlAdapterT &Main() const { return *fMain; }

private:
    TfrmEinde *fForm;
    CaptionControlAdapterT *fMain;
};

class WizardEindePageControllerT : public WizardPageControllerT
{
public:
    void SetTekst(const QString &aTekst);
    const QString &Tekst() const { return fTekst; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    QString fTekst;
    WizardEindeViewPlaneT *fPlane = nullptr;
};
