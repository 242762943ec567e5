#include "shell/controls/FormProgress.h"

#include "ui/controls/Hourglass.h"
#include "ui/controls/SchermRuimte.h"
#include "ui/controls/ScreenScaling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

ProgressClockFn &progressClock()
{
    static ProgressClockFn fn;
    return fn;
}

qint64 &lastRepaint()
{
    static qint64 value = 0;
    return value;
}

qint64 now()
{
    if (progressClock())
        return progressClock()();
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    // A tick count: far from 0 so that the first repaint of the process happens.
    return timer.elapsed() + 1000000;
}

bool throttleAllows()
{
    return now() - lastRepaint() > TfrmProgress::kMinRepaintMs;
}

constexpr Qt::WindowFlags kProgressFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowStaysOnTopHint;

} // namespace

void SetProgressClock(ProgressClockFn aClock)
{
    progressClock() = std::move(aClock);
}

void ResetProgressRepaintTime()
{
    lastRepaint() = 0;
}

TfrmProgress::TfrmProgress(QWidget *anOwner, bool aWithCancel, bool aWithDetail, int aMainMax)
    : QDialog(anOwner, kProgressFlags)
{
    // A run keeps the program's windows painted between its steps; while its
    // window shows, the adviser waits or stops it: a click on the window the
    // run works for (its forward, a tab, its close box) would reach that
    // window halfway through the run.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Voortgang..."));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);

    pnlDocumentnaam = new QFrame(this);
    lblDocumentnaam = new QLabel(pnlDocumentnaam);
    (new QHBoxLayout(pnlDocumentnaam))->addWidget(lblDocumentnaam);
    pnlDocumentnaam->hide();
    layout->addWidget(pnlDocumentnaam);

    auto makeStrip = [&](QLabel *&aTitle, QProgressBar *&aBar, QLabel *&aPercent) {
        auto *strip = new QFrame(this);
        auto *v = new QVBoxLayout(strip);
        v->setContentsMargins(0, 0, 0, 0);
        aTitle = new QLabel(strip);
        auto *h = new QHBoxLayout;
        aBar = new QProgressBar(strip);
        aBar->setTextVisible(false);
        aPercent = new QLabel(strip);
        aPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        aPercent->setMinimumWidth(40);
        h->addWidget(aBar, 1);
        h->addWidget(aPercent);
        v->addWidget(aTitle);
        v->addLayout(h);
        layout->addWidget(strip);
        return strip;
    };
    makeStrip(labeltiteltop, ProgressBar1a, Panel2a);
    QFrame *detailStrip = makeStrip(LabelTitel, ProgressBar1b, Panel2b);
    detailStrip->setVisible(aWithDetail);

    btnCancel = new QPushButton(kAfbreken, this);
    btnCancel->setVisible(aWithCancel);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter | Qt::AlignBottom);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmProgress::btnCancelClick);

    setFixedHeight(clientHeightFor(aWithCancel, aWithDetail));
    setMinimumWidth(ScaleToDPI(400));

    fMain = BarT{ProgressBar1a, Panel2a};
    fDetail = BarT{ProgressBar1b, Panel2b};
    ProgressBar1a->setRange(0, 0);
    ProgressBar1b->setRange(0, 0);
    ProgressBar1a->setValue(0);
    ProgressBar1b->setValue(0);
    setMax(fMain, aMainMax);
    setMax(fDetail, 0);
    show();
}

int TfrmProgress::clientHeightFor(bool aWithCancel, bool aWithDetail)
{
    int height = ScaleToDPI(49);
    if (aWithDetail)
        height += ScaleToDPI(49);
    if (aWithCancel)
        height += ScaleToDPI(65) + 32;
    return height;
}

QString TfrmProgress::formatPercent(int aCount, int aMax)
{
    // Whole percents, halves away from zero as the number format rounds.
    const double percent = double(aCount) / double(aMax) * 100.0;
    return QString::number(static_cast<qint64>(std::round(percent))) + QStringLiteral(" %");
}

void TfrmProgress::setMax(BarT &aBar, int aMax)
{
    aBar.max = aMax;
    aBar.bar->setRange(0, std::max(aMax, 1));
}

void TfrmProgress::step(BarT &aBar)
{
    ++aBar.count;
    if (!throttleAllows() || aBar.max == 0)
        return;
    const QString text = formatPercent(aBar.count, aBar.max);
    if (text == aBar.percent->text())
        return;
    aBar.bar->setValue(std::min(aBar.count, aBar.bar->maximum()));
    aBar.percent->setText(text);
    repaintNow();
}

void TfrmProgress::StepMain()
{
    step(fMain);
}

void TfrmProgress::StepDetail()
{
    step(fDetail);
}

void TfrmProgress::StartMain(int aMax)
{
    if (aMax != fMain.max)
        setMax(fMain, aMax);
    if (fMain.max != 0)
        Panel2a->setText(formatPercent(fMain.count, fMain.max));
}

void TfrmProgress::StartDetail(int aMax, const QString &aTitle)
{
    ProgressBar1b->setValue(0);
    setMax(fDetail, aMax);
    fDetail.count = 0;
    Panel2b->setText(aMax > 0 ? formatPercent(0, aMax) : QString());
    LabelTitel->setText(aTitle);
}

void TfrmProgress::ShowAndRepaint()
{
    show();
    repaintNow();
}

void TfrmProgress::CompleteMain()
{
    ProgressBar1a->setValue(ProgressBar1a->maximum());
}

void TfrmProgress::ResetDetail()
{
    ProgressBar1b->setValue(0);
    LabelTitel->clear();
    Panel2b->clear();
}

void TfrmProgress::SetDetailTitle(const QString &aText)
{
    if (LabelTitel->text() == aText)
        return;
    LabelTitel->setText(aText);
    ProgressBar1b->setValue(0);
    repaintNow();
}

void TfrmProgress::SetTopTitle(const QString &aText)
{
    if (labeltiteltop->text() == aText)
        return;
    labeltiteltop->setText(aText);
    repaintNow();
}

void TfrmProgress::ShowDocumentName(const QString &aText)
{
    lblDocumentnaam->setText(aText);
    pnlDocumentnaam->show();
}

void TfrmProgress::repaintNow()
{
    if (!throttleAllows())
        return;
    Panel2a->repaint();
    Panel2b->repaint();
    LabelTitel->repaint();
    labeltiteltop->repaint();
    // This is where a click on the cancel button gets handled.
    QCoreApplication::processEvents();
    lastRepaint() = now();
}

void TfrmProgress::showEvent(QShowEvent *anEvent)
{
    btnCancel->setText(kAfbreken);
    btnCancel->setEnabled(true);
    FixFormFonts(this);
    QDialog::showEvent(anEvent);
}

void TfrmProgress::btnCancelClick()
{
    btnCancel->setText(kWordtAfgebroken);
    btnCancel->setEnabled(false);
    btnCancel->repaint();
    fCancelled = true;
    QCoreApplication::processEvents();
}

TfrmSimpleProgressBar::TfrmSimpleProgressBar(QWidget *anOwner)
    : QDialog(anOwner, kProgressFlags)
{
    // A run keeps the program's windows painted between its steps; while its
    // window shows, the adviser waits or stops it: a click on the window the
    // run works for (its forward, a tab, its close box) would reach that
    // window halfway through the run.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Voortgang..."));
    auto *layout = new QHBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    fTekst = new QLabel(windowTitle(), this);
    fTekst->setWordWrap(true);
    cxProgressBar = new QProgressBar(this);
    fWachtRegel = new QLabel(kWachtRegel, this);
    fWachtRegel->setWordWrap(true);
    auto *midden = new QVBoxLayout;
    midden->addWidget(fTekst);
    midden->addWidget(cxProgressBar);
    midden->addWidget(fWachtRegel);
    cxButton1 = new QPushButton(QStringLiteral("Afbreken"), this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(midden, 1);
    layout->addWidget(cxButton1, 0, Qt::AlignVCenter);
    connect(cxButton1, &QPushButton::clicked, this, &TfrmSimpleProgressBar::cxButton1Click);
    // Wide enough for the longest line a run puts in it, on one line or two.
    setMinimumWidth(ScaleToDPI(480));
    FixFormFonts(this);
}

void TfrmSimpleProgressBar::SetCaption(const QString &aText)
{
    setWindowTitle(aText);
    if (!fEigenTitel)
        fTekst->setText(aText);
}

void TfrmSimpleProgressBar::SetTopTitle(const QString &aText)
{
    fEigenTitel = !aText.isEmpty();
    fTekst->setText(fEigenTitel ? aText : windowTitle());
}

void TfrmSimpleProgressBar::SetWachtRegel(const QString &aText)
{
    fWachtRegel->setText(aText);
}

void TfrmSimpleProgressBar::cxButton1Click()
{
    Cancelled = true;
    // Seen at once, also while the run waits for another program.
    cxButton1->setText(TfrmProgress::kWordtAfgebroken);
    cxButton1->setEnabled(false);
}

void TfrmSimpleProgressBar::StartMain(int aMax)
{
    cxProgressBar->setRange(0, std::max(aMax, 0));
    cxProgressBar->setValue(0);
}

void TfrmSimpleProgressBar::SetMainMax(int aMax)
{
    cxProgressBar->setMaximum(std::max(aMax, 1));
}

void TfrmSimpleProgressBar::StepMain()
{
    cxProgressBar->setValue(std::min(cxProgressBar->value() + 1, cxProgressBar->maximum()));
}

void TfrmSimpleProgressBar::ShowAndRepaint()
{
    show();
    repaint();
}

namespace {

// A run's progress window belongs to the run that made it, not to the window
// that was active then: as that window's child it went with it when the
// window closed during the run, and the run went on writing to a deleted
// window. It stays on top, and opens over the active window.
template <class VensterT, class... ArgsT>
std::unique_ptr<VoortgangT> maakOverActiefVenster(ArgsT... someArgs)
{
    auto venster = std::make_unique<VensterT>(nullptr, someArgs...);
    if (const QWidget *actief = QApplication::activeWindow()) {
        venster->adjustSize();
        CentreerOver(venster.get(), actief);
    }
    return venster;
}

} // namespace

void InstalleerVoortgangVensters()
{
    InstalleerVoortgangDiensten(
        {[]() -> std::unique_ptr<VoortgangT> { return maakOverActiefVenster<TfrmProgress>(false, false, 0); },
         [] { BeginHourglass(); }, [] { EndHourglass(); },
         []() -> std::unique_ptr<VoortgangT> { return maakOverActiefVenster<TfrmSimpleProgressBar>(); }});
}
