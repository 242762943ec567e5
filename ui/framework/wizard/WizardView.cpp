#include "ui/framework/wizard/WizardView.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "ui/framework/controls/TarvoShowMessage.h"
#include "ui/framework/wizard/WizardController.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

namespace {

struct TabT
{
    const char *name;
    const char *caption;
};

const TabT kTabs[] = {
    {"tbshtInventarisatie", "Inventarisatie"}, {"tbshtKlantProfiel", "Klantprofiel"},
    {"tbshtOrientatie", "Orientatie"},         {"tbshtPersoon", "Persoon"},
    {"tbshtInkomen", "Inkomen"},               {"tbshtVermogen", "Vermogen"},
    {"tbshtUitgaven", "Uitgaven"},             {"tbshtOnderpand", "Onderpand"},
    {"tbshtVoorzieningen", "Voorzieningen"},   {"tbshtBesparen", "Besparen"},
    {"tbshtHypotheek", "Hypotheek"},           {"tbshtConstructie", "Constructie"},
    {"tbshtEDR", "EDR"},                       {"tbshtpreResultaten", "Aflossen/Onttrekken"},
    {"tbshtDoelsparen", "Doelsparen"},         {"tbshtLijfrente", "Lijfrente"},
    {"tbshtLosseProducten", "Losse Producten"}, {"tbshtResultaten", "Scenario's"},
    {"tbshtHDN", "HDN"},                       {"tbshtNTS", "Taxatie"},
    {"tbshtRapportage", "Rapportage"},
};

QPushButton *button(QWidget *aParent, const char *aName, const QString &aText, const QString &aHint)
{
    auto *b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setToolTip(aHint);
    return b;
}

// An absent size gets the default that fits the screen, written back.
int sizeSetting(EnvironmentInstellingenObjectT &aSettings, const QString &aName, int aLarge, int aSmall, bool aFits)
{
    int value = aSettings.readInteger(aName);
    if (value <= 0) {
        value = aFits ? aLarge : aSmall;
        aSettings.writeInteger(aName, value);
    }
    return value;
}

const QString kHomeQuestion = QStringLiteral(
    "Weet u zeker dat u naar het beginscherm wilt gaan ?\r\rU kunt niet zomaar terug springen naar deze pagina en de "
    "gewijzigde gegevens van deze pagina worden niet gesaved !\rAls u de gegevens wel wilt saven, druk dan eerst "
    "\"Volgende\"");

} // namespace

int WizardTabCount()
{
    return int(std::size(kTabs));
}

QString WizardTabName(int aTabId)
{
    return aTabId >= 0 && aTabId < WizardTabCount() ? QString::fromLatin1(kTabs[aTabId].name) : QString();
}

QString WizardTabCaption(int aTabId)
{
    return aTabId >= 0 && aTabId < WizardTabCount() ? QString::fromUtf8(kTabs[aTabId].caption) : QString();
}

WizardViewT::WizardViewT(WizardControllerT &aWizard, EnvironmentInstellingenObjectT &aSettings)
    : fWizard(aWizard), fSettings(aSettings), fTabs(new QTabWidget(this))
{
    for (int i = 0; i < WizardTabCount(); ++i) {
        auto *sheet = new QWidget;
        sheet->setObjectName(WizardTabName(i));
        sheet->setLayout(new QVBoxLayout);
        fTabs->addTab(sheet, WizardTabCaption(i));
    }
    fContainer = fTabs->widget(0);
    fBack = button(this, "backButton", QStringLiteral("&R"), QStringLiteral("Vorig scherm"));
    fForward = button(this, "forwardButton", QStringLiteral("&L"), QStringLiteral("Volgend scherm"));
    fForward->setDefault(true);
    fClose = button(this, "SluitenButton", QString(), QStringLiteral("Berekening sluiten"));
    fHome = button(this, "btnHome", QStringLiteral("&H"), QStringLiteral("Ga naar het begin"));
    fInstruction = button(this, "btnInformatie", QStringLiteral("&Instructie"),
                          QStringLiteral("Bekijk de instructie of informatie van deze pagina."));
    fInstruction->setVisible(false);
    auto *statusBar = new QStatusBar(this);
    fStatus = new QLabel(statusBar);
    fStatus->setMinimumWidth(400);
    fStatus->setStyleSheet(QStringLiteral("color: red"));
    statusBar->addWidget(fStatus);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {fHome, fInstruction})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton *b : {fBack, fForward, fClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fTabs, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusBar);

    connect(fBack, &QPushButton::clicked, this, [this] { fWizard.PostAction(waBack); });
    connect(fForward, &QPushButton::clicked, this, [this] { fWizard.PostAction(waForward); });
    connect(fClose, &QPushButton::clicked, this, [this] { fWizard.Quit(); });
    connect(fHome, &QPushButton::clicked, this, [this] {
        if (MessageDlgEx(kHomeQuestion, TMsgDlgType::mtConfirmation, TMsgDlgButtons(TMsgDlgBtn::mbYes) | TMsgDlgBtn::mbNo)
            == IDYES)
            fWizard.SelectTabPage(0);
    });
    connect(fInstruction, &QPushButton::clicked, this, [this] { fWizard.ShowCurrentInstruction(); });
    connect(fTabs, &QTabWidget::currentChanged, this, [this](int anIndex) {
        fContainer = fTabs->widget(anIndex);
        if (!fSelecting)
            fWizard.SelectTabPage(anIndex);
    });
}

WizardViewT::~WizardViewT()
{
    StoreGeometry();
}

void WizardViewT::ShowPage(WizardPageViewT &aPageView)
{
    aPageView.ShowIn(fContainer);
}

void WizardViewT::SetNavigation(bool aBack, bool aForward, bool aHome)
{
    fBack->setEnabled(aBack);
    fForward->setEnabled(aForward);
    fHome->setEnabled(aHome);
}

void WizardViewT::SetStatusText(const QString &aText)
{
    fStatus->setText(aText);
}

QString WizardViewT::StatusText() const
{
    return fStatus->text();
}

void WizardViewT::SelectTab(int aTabId)
{
    if (aTabId < 0 || aTabId >= fTabs->count())
        return;
    fSelecting = true;
    fTabs->setCurrentIndex(aTabId);
    fSelecting = false;
    fContainer = fTabs->widget(aTabId);
}

int WizardViewT::GetSelectedTab() const
{
    return TabIdOf(fContainer);
}

int WizardViewT::TabIdOf(const QWidget *aContainer) const
{
    for (int i = 0; i < fTabs->count(); ++i)
        if (fTabs->widget(i) == aContainer)
            return i;
    return -1;
}

void WizardViewT::SetInstructionVisible(bool aVisible)
{
    fInstruction->setVisible(aVisible);
}

void WizardViewT::RestoreGeometry()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize full = screen ? screen->size() : QSize(1024, 768);
    const int width = sizeSetting(fSettings, QStringLiteral("Width wizard"), 1032, 790, full.width() >= 1024);
    int height = sizeSetting(fSettings, QStringLiteral("Height wizard"), 740, 565, full.height() >= 768);
    if (fSettings.readBool(QStringLiteral("Toon tabs"), false))
        height += 15;
    QRect r(fSettings.getLeftWizard(), fSettings.getTopWizard(), width, height);
    if (r.left() < 0 || r.top() < 0 || r.right() > work.right() || r.bottom() > work.bottom())
        r.moveTopLeft(QPoint(work.left() + (work.width() - width) / 2, work.top() + (work.height() - height) / 2));
    setGeometry(r);
    if (fSettings.getWizardMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void WizardViewT::StoreGeometry()
{
    const bool maximized = windowState() & Qt::WindowMaximized;
    if (!maximized && !(windowState() & Qt::WindowMinimized)) {
        fSettings.setTopWizard(y());
        fSettings.setLeftWizard(x());
        // The tab allowance is added on opening only, so it is taken off here.
        const int allowance = fSettings.readBool(QStringLiteral("Toon tabs"), false) ? 15 : 0;
        fSettings.writeInteger(QStringLiteral("Height wizard"), height() - allowance);
        fSettings.writeInteger(QStringLiteral("Width wizard"), width());
    }
    fSettings.setWizardMaximized(maximized);
}

void WizardViewT::closeEvent(QCloseEvent *anEvent)
{
    // A modeless wizard decides itself, after the close question.
    anEvent->ignore();
    fWizard.Quit();
}

void WizardViewT::changeEvent(QEvent *anEvent)
{
    if (anEvent->type() == QEvent::ActivationChange && isActiveWindow())
        SetActiveWizardController(&fWizard);
    QWidget::changeEvent(anEvent);
}

TfrmInstructieViewer::TfrmInstructieViewer(QWidget *aParent)
    : QDialog(aParent, Qt::Dialog | Qt::WindowStaysOnTopHint), fBrowser(new QTextBrowser(this))
{
    fBrowser->setObjectName(QStringLiteral("wbBrowser"));
    fBrowser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fBrowser);
}

void TfrmInstructieViewer::ShowURL(const QString &anUrl)
{
    fBrowser->setSource(QUrl::fromUserInput(anUrl));
}

void TfrmInstructieViewer::ShowHTML(const QString &aHtml)
{
    // Shown from memory: no temporary file that could be left behind.
    fBrowser->setHtml(aHtml);
}
