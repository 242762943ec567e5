#pragma once

// The wizard window: the page tabs, the navigation buttons, a status bar and
// the page container. It stores its geometry in the user's settings when it
// goes and takes it back (kept on a work area) when it opens.

#include <QString>
#include <QDialog>
#include <QWidget>

class QLabel;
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

    QPushButton *BackButton() const { return fBack; }
    QPushButton *ForwardButton() const { return fForward; }
    QPushButton *HomeButton() const { return fHome; }
    QPushButton *CloseButton() const { return fClose; }
    QPushButton *InstructionButton() const { return fInstruction; }
    QTabWidget *Tabs() const { return fTabs; }

protected:
    void closeEvent(QCloseEvent *anEvent) override;
    void changeEvent(QEvent *anEvent) override;

private:
    WizardControllerT &fWizard;
    EnvironmentInstellingenObjectT &fSettings;
    QTabWidget *fTabs;
    QWidget *fContainer;
    QPushButton *fBack, *fForward, *fClose, *fHome, *fInstruction;
    QLabel *fStatus;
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
