#pragma once

// The introduction window: a short guided tour of the browse window for new
// users. Pages 1 to 3 open the menu they talk about by key presses sent to
// the browse window, and pages 2 and 3 make a toolbar button blink.

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QPushButton;
class QStackedWidget;
class QTimer;

// Sends one key press (down and up) with modifiers to a window; tests record.
using KeySenderFn = std::function<void(QWidget *aTarget, int aKey, Qt::KeyboardModifiers aModifiers)>;

class TfrmIntroductie : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBlinkMilliseconds = 800;
    static constexpr int kBlinkTicks = 11;
    // The pages: "Welkom", 1 to 4, "Finish".
    static constexpr int kPaginas = 6;

    explicit TfrmIntroductie(QWidget *aBrowseForm, const QString &aFaqServer = {}, KeySenderFn aKeySender = {});
    ~TfrmIntroductie() override;

    QStackedWidget *pcIntro() const { return fPages; }
    QAction *actVorige() const { return fVorige; }
    QAction *actVolgende() const { return fVolgende; }
    QAction *actSluiten() const { return fSluiten; }
    QCheckBox *chkNietMeerTonen() const { return fNietMeerTonen; }
    QTimer *tmrBlinker() const { return fBlinker; }
    int blinkCount() const { return fBlinkCount; }

    void gaNaarPagina(int anIndex);
    // One tick of the blink timer.
    void knipper();
    // The "Laat mij zien!" of pages 1 to 3.
    void laatZien(int aPagina);
    // The FAQ article page of page 4 ("" when no FAQ host is configured).
    QString faqLink() const;
    // The toolbar buttons of the browse window that blink.
    QAbstractButton *faqKnop() const;
    QAbstractButton *docDirKnop() const;

protected:
    void closeEvent(QCloseEvent *anEvent) override;

private:
    QWidget *pagina(const QString &aTitel, const QStringList &aRegels, int aNummer);
    void loslaten();
    void werkKnoppenBij();
    void druk(int aKey, Qt::KeyboardModifiers aModifiers = Qt::NoModifier);

    QPointer<QWidget> fBrowseForm;
    QString fFaqServer;
    KeySenderFn fKeySender;
    QStackedWidget *fPages;
    QAction *fVorige;
    QAction *fVolgende;
    QAction *fSluiten;
    QCheckBox *fNietMeerTonen;
    QTimer *fBlinker;
    int fBlinkCount = 0;
    QPointer<QAbstractButton> fBlinkKnop;
};

// Where the introduction's client area goes, for a window of aSize with
// frame aKader: its frame in the lower middle of the browse form, below the
// form's menu bar (the menus it explains stay visible), kIntroductieOnderMarge
// above the form's lower edge where the form is tall enough. Without a form:
// the lower right corner of the primary screen's free area.
inline constexpr int kIntroductieOnderMarge = 40;
QPoint IntroductiePlek(const QWidget *aBrowseForm, const QSize &aSize, const QMargins &aKader);

// Creates the window over the browse form (at IntroductiePlek, kept on the
// screen) and shows it, not modal; it frees itself when closed.
TfrmIntroductie *ShowIntroductie(QWidget *aBrowseForm);
