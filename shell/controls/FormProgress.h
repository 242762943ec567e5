#pragma once

// The progress windows of long runs on the GUI thread. Neither window stops a
// run: the running code reads Cancelled() between its steps.

#include "core/platform/Voortgang.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QFrame;

// The clock of the repaint throttle, in milliseconds; shared by all progress
// windows of the process (tests put their own in; none: the monotonic clock).
using ProgressClockFn = std::function<qint64()>;
void SetProgressClock(ProgressClockFn aClock);
// Forgets the time of the last repaint (0, as at the start of the process).
void ResetProgressRepaintTime();

// The progress window of the program; long runs below the windows drive it
// through VoortgangT.
class TfrmProgress : public QDialog, public VoortgangT
{
    Q_OBJECT
public:
    static constexpr int kMinRepaintMs = 50;
    static inline const QString kAfbreken = QStringLiteral("Afbreken");
    static inline const QString kWordtAfgebroken = QStringLiteral("Het proces wordt afgebroken...");

    TfrmProgress(QWidget *anOwner, bool aWithCancel, bool aWithDetail, int aMainMax);

    // The client height for the two options.
    static int clientHeightFor(bool aWithCancel, bool aWithDetail);
    // count / maximum as whole percents, "##0 %".
    static QString formatPercent(int aCount, int aMax);

    void StepMain() override;
    void StepDetail() override;
    void StartMain(int aMax) override;
    void StartDetail(int aMax, const QString &aTitle) override;
    void CompleteMain();
    void ResetDetail();
    void SetDetailTitle(const QString &aText) override;
    void SetTopTitle(const QString &aText) override;
    // A new maximum for a bar; the steps made stay.
    void SetMainMax(int aMax) override { setMax(fMain, aMax); }
    void SetDetailMax(int aMax) override { setMax(fDetail, aMax); }
    void SetCaption(const QString &aText) override { setWindowTitle(aText); }
    void ShowAndRepaint() override;
    void ShowDocumentName(const QString &aText);
    bool Cancelled() const { return fCancelled; }
    bool Afgebroken() const override { return fCancelled; }

    // The parts, for the running code's own use and for tests.
    QProgressBar *mainBar() const { return ProgressBar1a; }
    QProgressBar *detailBar() const { return ProgressBar1b; }
    QLabel *mainPercent() const { return Panel2a; }
    QLabel *detailPercent() const { return Panel2b; }
    QLabel *detailTitle() const { return LabelTitel; }
    QLabel *topTitle() const { return labeltiteltop; }
    QPushButton *cancelButton() const { return btnCancel; }
    QFrame *documentStrip() const { return pnlDocumentnaam; }

public slots:
    void btnCancelClick();

protected:
    void showEvent(QShowEvent *anEvent) override;

private:
    struct BarT
    {
        QProgressBar *bar;
        QLabel *percent;
        int max = 0;
        int count = 0;
    };
    void step(BarT &aBar);
    void setMax(BarT &aBar, int aMax);
    void repaintNow();

    QFrame *pnlDocumentnaam;
    QLabel *lblDocumentnaam;
    QLabel *labeltiteltop;
    QProgressBar *ProgressBar1a;
    QLabel *Panel2a;
    QLabel *LabelTitel;
    QProgressBar *ProgressBar1b;
    QLabel *Panel2b;
    QPushButton *btnCancel;
    BarT fMain;
    BarT fDetail;
    bool fCancelled = false;
};

// One bar and a cancel button; a run drives it directly or through
// VoortgangT (the main bar is its bar; it has no detail bar). What the run
// does stands in the window itself, above the bar, not only in the title
// bar, where a long caption was cut off; under the bar a line says why
// the other windows wait and that "Afbreken" stops the run.
class TfrmSimpleProgressBar : public QDialog, public VoortgangT
{
    Q_OBJECT
public:
    static inline const QString kWachtRegel = QStringLiteral(
        "Wacht tot dit klaar is, of kies Afbreken. De andere vensters van het programma wachten zolang.");

    explicit TfrmSimpleProgressBar(QWidget *anOwner = nullptr);

    QProgressBar *cxProgressBar;
    QPushButton *cxButton1;
    bool Cancelled = false;

    // The caption names the run in the window too, until a title line
    // says what it does now.
    void SetCaption(const QString &aText) override;
    void SetTopTitle(const QString &aText) override;
    void SetWachtRegel(const QString &aText) override;
    QLabel *tekst() const { return fTekst; }
    QLabel *wachtRegel() const { return fWachtRegel; }
    // Starts the bar at 0 of aMax steps; no steps (0): a busy bar for a
    // step whose length nobody knows.
    void StartMain(int aMax) override;
    void SetMainMax(int aMax) override;
    void StepMain() override;
    void StartDetail(int, const QString &) override {}
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &) override {}
    void StepDetail() override {}
    void ShowAndRepaint() override;
    bool Afgebroken() const override { return Cancelled; }

public slots:
    void cxButton1Click();

private:
    QLabel *fTekst;
    QLabel *fWachtRegel;
    bool fEigenTitel = false;
};

// Makes TfrmProgress (main bar only, over the active window) the progress
// window, TfrmSimpleProgressBar the window of runs the adviser may stop, and
// the hourglass the busy cursor, of the runs below the windows.
void InstalleerVoortgangVensters();
