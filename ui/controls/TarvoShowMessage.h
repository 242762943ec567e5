#pragma once

#include "core/platform/MiscClasses.h" // ShowTarvoMessage and its sink

#include <QDialog>
#include <QFlags>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QFontMetrics;
class QGroupBox;
class QInputDialog;
class QLabel;
class QPushButton;
class QFrame;

// The one message dialog of the program. Every message, warning, error and
// question meant for the user goes through DialogServiceT, which a test
// replaces (ScriptedDialogServiceT) so that no test ever waits on a window.

// Flags of MessageBoxEx: the platform message box's bit values.
constexpr int MB_OK = 0;
constexpr int MB_OKCANCEL = 1;
constexpr int MB_YESNOCANCEL = 3; // shows "Ok" and "Annuleren": only bit 1 counts
constexpr int MB_YESNO = 4;
constexpr int MB_YESNO_CANCEL = 5; // "Ja", "Nee" and "Annuleren"
constexpr int MB_ICONERROR = 16;
constexpr int MB_ICONQUESTION = 32;
constexpr int MB_ICONWARNING = 48;
constexpr int MB_ICONINFORMATION = 64;

// Results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDTIMEOUT = 32000; // the timed box closed itself

// The timed confirmation closes itself after this many milliseconds.
constexpr int kTimedBoxMilliseconds = 10000;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
    mbClose = 0x800,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// Which buttons and which picture a flags word gives.
struct DialogButtonsT
{
    bool ok = false;
    bool cancel = false;
    bool yes = false;
    bool no = false;
    int count() const { return int(ok) + int(cancel) + int(yes) + int(no); }
};
enum class DialogPictureT { None, Warning, Error, Question, Information };

DialogButtonsT DialogButtonsForFlags(int aFlags);
DialogPictureT DialogPictureForFlags(int aFlags);
// The flags word MessageDlgEx passes for a dialog type and a button set.
int FlagsForMessageDlg(TMsgDlgType aType, TMsgDlgButtons aButtons);

// One dialog to show.
enum class DialogKindT {
    MessageBox,  // buttons and picture from the flags
    ShowMessage, // "Ok" only, no picture
    TimedBox,    // buttons and picture from the flags; closes itself after timeoutMs
    InputBox,    // the caption, the text as prompt and an empty edit; "Ok" and "Annuleren"
};
struct DialogRequestT
{
    DialogKindT kind = DialogKindT::MessageBox;
    QString caption;
    QString text;
    int flags = MB_OK;
    int timeoutMs = 0;
    // InputBox: receives the typed text when the box is confirmed (IDOK).
    QString *input = nullptr;
};

// The result a dialog gives when the user just presses Enter (or, for the
// timed box, does nothing).
int DefaultAnswerFor(const DialogRequestT &aRequest);

class DialogServiceT
{
public:
    virtual ~DialogServiceT() = default;
    // Shows the dialog and returns its result (IDOK, IDCANCEL, IDYES, IDNO or
    // IDTIMEOUT).
    virtual int execute(const DialogRequestT &aRequest) = 0;
};

// The service in use: the real dialog unless replaced.
DialogServiceT &GetDialogService();
// Replaces the service (nullptr restores the real dialog); returns the one
// that was in use. The caller keeps ownership.
DialogServiceT *SetDialogService(DialogServiceT *aService);

// Puts a service in place for the lifetime of the guard.
class ScopedDialogServiceT
{
public:
    explicit ScopedDialogServiceT(DialogServiceT &aService);
    ~ScopedDialogServiceT();
    ScopedDialogServiceT(const ScopedDialogServiceT &) = delete;
    ScopedDialogServiceT &operator=(const ScopedDialogServiceT &) = delete;

private:
    DialogServiceT *fPrevious;
};

// Answers from a script and records every request. Without a scripted answer
// it gives DefaultAnswerFor. Installs itself while it lives.
class ScriptedDialogServiceT : public DialogServiceT
{
public:
    ScriptedDialogServiceT();
    ~ScriptedDialogServiceT() override;

    void addAnswer(int aResult);
    // The next input box is confirmed with this text (an IDOK answer).
    void addInput(const QString &aText);
    int execute(const DialogRequestT &aRequest) override;

    const QList<DialogRequestT> &requests() const { return fRequests; }
    QStringList texts() const;
    int count() const { return int(fRequests.size()); }
    void clear();

private:
    QList<int> fAnswers;
    QList<QString> fInputs;
    QList<DialogRequestT> fRequests;
    DialogServiceT *fPrevious;
};

// The entry points. The caption is "Tarvo" unless given.
int MessageDlgEx(const QString &aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext = 0);
void ShowMessageEx(const QString &aText);
int MessageBoxEx(const QString &aText, const QString &aCaption, int aFlags);
void ShowMelding(const QString &aText);
// Asks for a text with a caption, a prompt and an empty edit: true with the
// typed text in aText when confirmed; false (aText untouched) when cancelled.
bool InputBoxEx(const QString &aCaption, const QString &aPrompt, QString &aText);
// Lets ShowTarvoMessage (of the platform layer, which the model and the
// calculations also call) show its text in the message box above.
void InstallTarvoMessageDialog();

// A box that closes itself after aTimeoutMs milliseconds, with the
// information picture and the caller's buttons (flags as for MessageBoxEx;
// "Ja"/"Nee" unless given): returns the button pressed (IDOK, IDYES, ...)
// or IDTIMEOUT. ConfirmTimed asks for 10 seconds and counts the time-out as
// yes; ShowTimedMessage shows a text with "Ok" only.
int TimedMessageBox(const QString &aText, const QString &aCaption,
                    int aTimeoutMs = kTimedBoxMilliseconds, int aButtons = MB_YESNO);
bool ConfirmTimed(const QString &aText, const QString &aCaption);
void ShowTimedMessage(const QString &aText, const QString &aCaption, int aTimeoutMs);

// The program's title for message boxes that show it ("Tarvo" when unset).
QString ApplicationTitle();

// The input box of a request: its title, text, the caller's text in the
// edit, Dutch buttons, and at least the width its title needs.
std::unique_ptr<QInputDialog> MaakInvoerVenster(const DialogRequestT &aRequest, QWidget *aParent);
// The width a window needs for its title not to be cut by the window
// manager.
int InvoerVensterMinimumBreedte(const QFontMetrics &aLetters, const QString &aTitel);

class TTarvoDialog
{
public:
    TTarvoDialog() = delete;
    static void ShowMessage(const QString &aCaption, const QString &aText);
    static int MessageBox(const QString &aCaption, const QString &aText, int aFlags);
};

// A title bar from the window manager, without a close button: every
// answer is one of the box's buttons (Escape the cancelling one). Above
// other windows, also when it has no window to belong to.
inline constexpr Qt::WindowFlags kDialoogVensterVlaggen =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

// The dialog window itself: the window manager's title bar, on top, also
// draggable by its body.
class TformTarvoDialogbox : public QDialog
{
    Q_OBJECT
public:
    explicit TformTarvoDialogbox(const DialogRequestT &aRequest, QWidget *aParent = nullptr);

    QPushButton *btnOK() const { return fBtnOK; }
    QPushButton *btnJa() const { return fBtnJa; }
    QPushButton *btnCancel() const { return fBtnCancel; }
    QPushButton *btnNee() const { return fBtnNee; }
    QLabel *messageLabel() const { return fLabel; }
    QGroupBox *groupBox() const { return fGroupBox; }
    DialogPictureT picture() const { return fPicture; }
    // Which picture widget shows (for checks: exactly one or none).
    QList<QLabel *> pictures() const { return fPictures; }

protected:
    void keyPressEvent(QKeyEvent *anEvent) override;
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    void placeButtons();
    void fitToScreen(bool aAlways);
    int labelHeightFor(int aFormWidth) const;
    QPushButton *makeButton(const QString &aCaption, int aResult);

    QGroupBox *fGroupBox = nullptr;
    QFrame *fPanel2 = nullptr;
    QLabel *fLabel = nullptr;
    QList<QLabel *> fPictures;
    QPushButton *fBtnOK = nullptr;
    QPushButton *fBtnJa = nullptr;
    QPushButton *fBtnCancel = nullptr;
    QPushButton *fBtnNee = nullptr;
    DialogPictureT fPicture = DialogPictureT::None;
    bool fDragging = false;
    QPoint fDragStart;
};
