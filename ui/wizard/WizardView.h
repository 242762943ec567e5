#pragma once

// The wizard window: the page tabs, the navigation buttons, a status bar and
// the page container. It stores its geometry in the user's settings when it
// goes and takes it back (kept on a work area) when it opens. Its width is
// settled once, at the first page it shows: as wide as the wizards' widest
// pages lay out, or as that page needs, as far as the screen has room. Later
// pages never resize it (a wider one scrolls sideways), so the navigation
// buttons stay where the adviser's hand is.

#include <QElapsedTimer>
#include <QString>
#include <QDialog>
#include <QWidget>

class QAction;
class QEventLoop;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class WizardControllerT;
class WizardPageViewT;
class EnvironmentInstellingenObjectT;

// The sheets of the window, by tab id.
int WizardTabCount();
QString WizardTabName(int aTabId);
QString WizardTabCaption(int aTabId);

class WizardViewT : public QWidget
{
    Q_OBJECT
public:
    WizardViewT(WizardControllerT &aWizard, EnvironmentInstellingenObjectT &aSettings);
    ~WizardViewT() override;

    void ShowPage(WizardPageViewT &aPageView);
    void SetNavigation(bool aBack, bool aForward, bool aHome);
    void SetCaption(const QString &aText) { setWindowTitle(aText); }
    void SetStatusText(const QString &aText);
    QString StatusText() const;
    // The six status panels: 0 messages (red), 1 version, 2 and 3 texts,
    // 4 red text, 5 keyboard state.
    void SetStatusPanel(int anIndex, const QString &aText);
    QString StatusPanel(int anIndex) const;
    static constexpr int kStatusPanelCount = 6;

    // The main menu; the wizards wire the items themselves. Menus and items
    // are found by their caption ("&HDN", "Valideer voor geldig HDN bericht").
    QMenuBar *MenuBar() const { return fMenuBar; }
    QMenu *Menu(const QString &aCaption) const;
    QAction *MenuItem(const QString &aMenuCaption, const QString &anItemCaption) const;

    // Tabs a wizard does not need are hidden; a hidden tab cannot be chosen.
    void SetTabVisible(int aTabId, bool aVisible);
    bool IsTabVisible(int aTabId) const;
    void SetTabCaption(int aTabId, const QString &aCaption);
    QString TabCaption(int aTabId) const;
    // Makes a sheet the page container without selecting it.
    void SetContainer(int aTabId);
    // A wizard without tabs: the tab control is hidden and a plain panel in
    // its place holds the pages from now on.
    void UsePlainContainer();

    // Loads "logo.bmp" (or "logo.png" when there is one) and "logo.ico" from
    // the folder; a damaged file is reported and left out, a missing one
    // left out without a word.
    void LoadLogoAndIcon(const QString &aFolder);
    bool HasLogo() const;

    // The modal loop of a modal wizard: runs until EndModal; gives its result.
    int ExecModal();
    void EndModal(int aResult);
    bool InModalLoop() const { return fModalLoop != nullptr; }
    static constexpr int kModalOk = 1;
    static constexpr int kModalCancel = 2;
    void SelectTab(int aTabId);
    int GetSelectedTab() const;
    // The tab id of a container; -1 for one that is none of the sheets.
    int TabIdOf(const QWidget *aContainer) const;
    QWidget *GetContainer() const { return fContainer; }
    void SetInstructionVisible(bool aVisible);
    // The geometry from the settings, moved onto the work area when it lies
    // outside it.
    void RestoreGeometry();
    void StoreGeometry();
    // This wizard's window lower by aPixels than the settings' (a part it
    // does not show); the height stored stays the settings' own, so that a
    // window of another wizard opens at it and this one shrinks no further.
    void ReduceHeight(int aPixels);

    QPushButton *BackButton() const { return fBack; }
    QLabel *Logo() const { return fLogo; }
    QPushButton *ForwardButton() const { return fForward; }
    QPushButton *HomeButton() const { return fHome; }
    QPushButton *CloseButton() const { return fClose; }
    QPushButton *InstructionButton() const { return fInstruction; }
    QTabWidget *Tabs() const { return fTabs; }

protected:
    void closeEvent(QCloseEvent *anEvent) override;
    void changeEvent(QEvent *anEvent) override;
    void showEvent(QShowEvent *anEvent) override;

private:
    void WidenForPage();

    WizardControllerT &fWizard;
    // Since the first page was shown: a scroll range that settles in this
    // while still widens the window, a later one (the adviser made the
    // window narrower herself) does not.
    QElapsedTimer fPageShown;
    // The first page has been shown on the screen; once a next one is, the
    // window's width is fixed.
    bool fFirstPageShown = false;
    bool fWidthFixed = false;
    // What ReduceHeight took off.
    int fHeightReduced = 0;
    EnvironmentInstellingenObjectT &fSettings;
    QTabWidget *fTabs;
    QWidget *fContainer;
    QPushButton *fBack, *fForward, *fClose, *fHome, *fInstruction;
    QMenuBar *fMenuBar;
    QLabel *fLogo;
    QLabel *fPanels[kStatusPanelCount];
    QLabel *fStatus; // panel 0
    QEventLoop *fModalLoop = nullptr;
    int fModalResult = kModalCancel;
    int fShownTab = 0;
    bool fSelecting = false;
};

// Shows an instruction page (an address or a piece of HTML); stays on top.
class TfrmInstructieViewer : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInstructieViewer(QWidget *aParent = nullptr);
    void ShowURL(const QString &anUrl);
    void ShowHTML(const QString &aHtml);
    QTextBrowser *Browser() const { return fBrowser; }

private:
    QTextBrowser *fBrowser;
};
