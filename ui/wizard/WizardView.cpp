#include "ui/wizard/WizardView.h"

#include "ui/wizard/GlyphsEnIconen.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "ui/controls/SchermRuimte.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardController.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QKeySequence>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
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

// The main menu of the wizard window, in menu order.
struct MenuT
{
    const char *caption;
    const char *items[15]; // ends at the first null
};

const MenuT kMenus[] = {
    {"&Bestand", {"Pagina herladen", "&Sluiten"}},
    {"Beel&d", {"&Driedimensionale grafieken", "&Staafgrafieken", "L&ijn-grafieken", "&Navigator tonen"}},
    {"&HDN", {"Valideer voor geldig HDN bericht", "&Status naar opnieuw versturen"}},
    {"H&ulpberekeningen",
     {"&Sneltoets maximale hypotheek", "Sneltoets consumptieve hypotheek", "&Premiedepot",
      "&Courtage en taxatiekosten", "&Notariskosten", "&Annuïteiten lening", "&Lineaire lening",
      "&Executiewaarde bij Nieuwbouw", "(Bank)spaar- en beleggingsrekening", "Jaarruimte/reserveringsruimte",
      "Lijfrente uitkering", "&Boeteberekening", "M&iddelrente", "&Oversluiten sneltoets"}},
    {"Rentes",
     {"Bekijk rentetarieven", "Bekijk aangekondigde rentetarieven", "Vergelijk rentetarieven", "Rentehistorie"}},
    {"Besparing", {"Bespaartool Zonnepanelen", "Documenten"}},
    {"&Info", {"&Info", "Hulp op afstand"}},
};

// An icon file loads as an icon, anything else as a picture of any format.
bool isLoadableImage(const QString &aFile)
{
    if (QFileInfo(aFile).suffix().toUpper() == QStringLiteral("ICO"))
        return !QIcon(aFile).isNull() && !QPixmap(aFile).isNull();
    return !QPixmap(aFile).isNull();
}

QString damagedText(const QString &aFile)
{
    return QStringLiteral("Een of meerdere bestanden zijn beschadigd.\r\n\r\nStart de applicatie opnieuw op om deze "
                          "bestanden opnieuw te downloaden\r\nBestand: ")
        + aFile;
}

// The program's file version, empty when it has none.
QString versionText()
{
    try {
        return FileVersionInfoRetrieverT(PlatformPathsT::programFile()).getFileVersionText();
    } catch (const std::exception &) {
        return QString();
    }
}

const QString kHomeQuestion = QStringLiteral(
    "Weet u zeker dat u naar het beginscherm wilt gaan?\r\rU kunt niet zomaar terug springen naar deze pagina en de "
    "gewijzigde gegevens van deze pagina worden niet opgeslagen!\rAls u de gegevens wel wilt opslaan, druk dan eerst "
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
    // The navigation buttons show their icons; their captions stay the
    // keyboard accelerators (Alt+R, Alt+L, Alt+H).
    const TImageListT &navigatie = dmGlyphsEnIconen().GetNavButtonIcons();
    const std::pair<QPushButton *, int> iconen[] = {{fHome, 0}, {fBack, 1}, {fForward, 2}, {fClose, 5}};
    for (const auto &[knop, index] : iconen) {
        const QKeySequence toets = QKeySequence::mnemonic(knop->text());
        knop->setText(QString());
        knop->setShortcut(toets);
        knop->setAccessibleName(knop->toolTip());
        knop->setIcon(navigatie.icon(index));
        knop->setIconSize(QSize(navigatie.imageSize(), navigatie.imageSize()));
    }
    fLogo = new QLabel(this);
    fLogo->setObjectName(QStringLiteral("logo"));
    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    for (int i = 0; i < kStatusPanelCount; ++i) {
        fPanels[i] = new QLabel(statusBar);
        statusBar->addWidget(fPanels[i]);
    }
    fStatus = fPanels[0];
    fStatus->setMinimumWidth(400);
    fStatus->setStyleSheet(QStringLiteral("color: red"));
    fPanels[4]->setStyleSheet(QStringLiteral("color: red"));
    fPanels[1]->setText(QStringLiteral("V") + versionText());

    fMenuBar = new QMenuBar(this);
    for (const MenuT &m : kMenus) {
        QMenu *menu = fMenuBar->addMenu(QString::fromUtf8(m.caption));
        for (const char *item : m.items)
            if (item)
                // The name keeps the first caption when a wizard changes the text.
                menu->addAction(QString::fromUtf8(item))->setObjectName(QString::fromUtf8(item));
    }

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {fHome, fInstruction})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(fLogo);
    for (QPushButton *b : {fBack, fForward, fClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(fMenuBar);
    layout->addWidget(fTabs, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusBar);

    connect(fBack, &QPushButton::clicked, this, [this] { fWizard.PostClick(waBack); });
    connect(fForward, &QPushButton::clicked, this, [this] { fWizard.PostClick(waForward); });
    connect(fClose, &QPushButton::clicked, this, [this] { fWizard.Quit(); });
    connect(fHome, &QPushButton::clicked, this, [this] {
        // A tab change leaves the current page: never halfway through a
        // command (a run that makes the documents while it leaves its page).
        if (fWizard.CommandRunning())
            return;
        if (MessageDlgEx(kHomeQuestion, TMsgDlgType::mtConfirmation, TMsgDlgButtons(TMsgDlgBtn::mbYes) | TMsgDlgBtn::mbNo)
            == IDYES)
            fWizard.SelectTabPage(0);
    });
    connect(fInstruction, &QPushButton::clicked, this, [this] { fWizard.ShowCurrentInstruction(); });
    connect(fTabs, &QTabWidget::currentChanged, this, [this](int anIndex) {
        if (fSelecting) {
            fShownTab = anIndex;
            return;
        }
        // The user's change is allowed only when the wizard agrees; a refused
        // change puts the previous sheet back without a second event.
        if (fWizard.CommandRunning() || !fWizard.CanChangeTab()) {
            fSelecting = true;
            fTabs->setCurrentIndex(fShownTab);
            fSelecting = false;
            return;
        }
        fShownTab = anIndex;
        fContainer = fTabs->widget(anIndex);
        fSelecting = true;
        fWizard.SelectTabPage(anIndex);
        fSelecting = false;
    });
}

WizardViewT::~WizardViewT()
{
    StoreGeometry();
}

void WizardViewT::ShowPage(WizardPageViewT &aPageView)
{
    aPageView.ShowIn(fContainer);
    if (isVisible() && fFirstPageShown)
        fWidthFixed = true;
    WidenForPage();
}

namespace {
// Marks a scroll bar whose range already widens the window.
constexpr const char *kVolgtBreedte = "tarvoVolgtBreedte";
constexpr qint64 kPageSettleMs = 1000;
// The width the widest pages of the wizards lay out at (the calculation's
// scenario results): a window opened at it rarely meets a page that
// would scroll sideways, and it is taken at the first page, not grown into
// page by page under the adviser's hand.
constexpr int kWidestPagesWidth = 1290;
} // namespace

void WizardViewT::WidenForPage()
{
    // Once the first page is laid out the window takes its width for good:
    // the widest pages' width, or more where this page needs it, as far as
    // the screen has room; it never narrows. A later page keeps that width,
    // so that Next and Back do not move between pages.
    if (fWidthFixed || !isVisible())
        return;
    fFirstPageShown = true;
    fPageShown.start();
    // The widest pages' width at once, before a next page could be asked
    // for; what this page lacks beyond it once its layout has settled.
    VerbreedVoorPaginas(this, kWidestPagesWidth);
    QTimer::singleShot(0, this, [this] {
        // A page's scroll range may settle only in a later round of layout,
        // or change with the widening itself (a vertical scroll bar that
        // appears takes width from the page): followed from before the
        // first widening, and widened again a moment later.
        for (QScrollArea *box : findChildren<QScrollArea *>()) {
            QScrollBar *balk = box->horizontalScrollBar();
            if (balk->property(kVolgtBreedte).toBool())
                continue;
            balk->setProperty(kVolgtBreedte, true);
            connect(balk, &QScrollBar::rangeChanged, this, [this](int, int aMaximum) {
                if (aMaximum > 0 && isVisible() && !fWidthFixed && fPageShown.isValid()
                    && fPageShown.elapsed() < kPageSettleMs)
                    QTimer::singleShot(0, this, [this] {
                        if (isVisible() && !fWidthFixed)
                            VerbreedVoorPaginas(this, kWidestPagesWidth);
                    });
            });
        }
        if (isVisible() && !fWidthFixed)
            VerbreedVoorPaginas(this, kWidestPagesWidth);
    });
}

void WizardViewT::SetNavigation(bool aBack, bool aForward, bool aHome)
{
    fBack->setEnabled(aBack);
    fForward->setEnabled(aForward);
    fHome->setEnabled(aHome);
    fHome->setVisible(fWizard.CanGoHome());
}

void WizardViewT::SetStatusText(const QString &aText)
{
    fStatus->setText(aText);
}

QString WizardViewT::StatusText() const
{
    return fStatus->text();
}

void WizardViewT::SetStatusPanel(int anIndex, const QString &aText)
{
    if (anIndex >= 0 && anIndex < kStatusPanelCount)
        fPanels[anIndex]->setText(aText);
}

QString WizardViewT::StatusPanel(int anIndex) const
{
    return anIndex >= 0 && anIndex < kStatusPanelCount ? fPanels[anIndex]->text() : QString();
}

QMenu *WizardViewT::Menu(const QString &aCaption) const
{
    for (QAction *action : fMenuBar->actions())
        if (action->menu() && action->text() == aCaption)
            return action->menu();
    return nullptr;
}

QAction *WizardViewT::MenuItem(const QString &aMenuCaption, const QString &anItemCaption) const
{
    QMenu *menu = Menu(aMenuCaption);
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == anItemCaption || action->objectName() == anItemCaption)
            return action;
    return nullptr;
}

void WizardViewT::SetTabVisible(int aTabId, bool aVisible)
{
    if (aTabId >= 0 && aTabId < fTabs->count())
        fTabs->setTabVisible(aTabId, aVisible);
}

bool WizardViewT::IsTabVisible(int aTabId) const
{
    return aTabId >= 0 && aTabId < fTabs->count() && fTabs->isTabVisible(aTabId);
}

void WizardViewT::SetTabCaption(int aTabId, const QString &aCaption)
{
    if (aTabId >= 0 && aTabId < fTabs->count())
        fTabs->setTabText(aTabId, aCaption);
}

QString WizardViewT::TabCaption(int aTabId) const
{
    return aTabId >= 0 && aTabId < fTabs->count() ? fTabs->tabText(aTabId) : QString();
}

void WizardViewT::SetContainer(int aTabId)
{
    if (aTabId >= 0 && aTabId < fTabs->count())
        fContainer = fTabs->widget(aTabId);
}

void WizardViewT::UsePlainContainer()
{
    auto *layout = qobject_cast<QVBoxLayout *>(this->layout());
    if (!layout || fTabs->isHidden())
        return;
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlPages"));
    panel->setLayout(new QVBoxLayout);
    panel->layout()->setContentsMargins(0, 0, 0, 0);
    layout->insertWidget(layout->indexOf(fTabs), panel, 1);
    fTabs->hide();
    fContainer = panel;
}

void WizardViewT::LoadLogoAndIcon(const QString &aFolder)
{
    const QString folder = aFolder.isEmpty() || aFolder.endsWith(QLatin1Char('/')) ? aFolder : aFolder + QLatin1Char('/');
    QString logo = folder + QStringLiteral("logo.bmp");
    const QString png = folder + QStringLiteral("logo.png");
    if (QFileInfo::exists(png))
        logo = png;
    // An absent file is no fault (an installation without an office logo
    // shows none); only a file that is there and does not load is reported.
    bool logoFailed = false;
    if (QFileInfo::exists(logo)) {
        if (isLoadableImage(logo)) {
            fLogo->setPixmap(QPixmap(logo));
        } else {
            logoFailed = true;
            TTarvoDialog::MessageBox(QStringLiteral("Fout bij inladen van logo afbeelding"), damagedText(logo),
                                     MB_ICONWARNING);
        }
    }
    const QString icon = folder + QStringLiteral("logo.ico");
    if (!QFileInfo::exists(icon))
        return;
    if (isLoadableImage(icon))
        setWindowIcon(QIcon(icon));
    else if (!logoFailed)
        TTarvoDialog::MessageBox(QStringLiteral("Fout bij inladen van icoon bestand"), damagedText(icon),
                                 MB_ICONWARNING);
}

bool WizardViewT::HasLogo() const
{
    return !fLogo->pixmap().isNull();
}

int WizardViewT::ExecModal()
{
    QEventLoop loop;
    fModalLoop = &loop;
    fModalResult = kModalCancel;
    setWindowModality(Qt::ApplicationModal);
    show();
    loop.exec(QEventLoop::DialogExec);
    fModalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return fModalResult;
}

void WizardViewT::EndModal(int aResult)
{
    fModalResult = aResult;
    if (fModalLoop)
        fModalLoop->exit(aResult);
}

void WizardViewT::SelectTab(int aTabId)
{
    if (aTabId < 0 || aTabId >= fTabs->count())
        return;
    fSelecting = true;
    fTabs->setCurrentIndex(aTabId);
    fSelecting = false;
    fShownTab = aTabId;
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
    // The place stored is that of the window's frame (StoreGeometry keeps
    // x() and y()); where the frame would not lie wholly on the free area the
    // window opens in its middle, and larger than the area it is made to fit.
    const QMargins kader = KaderVan(*this);
    const QPoint hoek(fSettings.getLeftWizard(), fSettings.getTopWizard());
    setGeometry(QRect(hoek + QPoint(kader.left(), kader.top()), QSize(width, height)));
    if (!work.contains(geometry() + kader))
        CentreerOpScherm(this);
    HoudOpSchermBijTonen(this);
    if (fSettings.getWizardMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void WizardViewT::ReduceHeight(int aPixels)
{
    fHeightReduced += aPixels;
    resize(width(), height() - aPixels);
}

void WizardViewT::StoreGeometry()
{
    const bool maximized = windowState() & Qt::WindowMaximized;
    if (!maximized && !(windowState() & Qt::WindowMinimized)) {
        // The frame's corner as the opening reads it back, so that the
        // window reopens where it was.
        const QMargins kader = KaderVan(*this);
        fSettings.setTopWizard(geometry().top() - kader.top());
        fSettings.setLeftWizard(geometry().left() - kader.left());
        // The tab allowance is added on opening only, so it is taken off here.
        const int allowance = fSettings.readBool(QStringLiteral("Toon tabs"), false) ? 15 : 0;
        fSettings.writeInteger(QStringLiteral("Height wizard"), height() + fHeightReduced - allowance);
        fSettings.writeInteger(QStringLiteral("Width wizard"), width());
    }
    fSettings.setWizardMaximized(maximized);
}

void WizardViewT::closeEvent(QCloseEvent *anEvent)
{
    // A modal wizard's window closes with its modal result once its wizard
    // lets it; a modeless one decides itself, after the close question.
    if (fModalLoop) {
        if (!fWizard.MayCloseModalWindow()) {
            anEvent->ignore();
            return;
        }
        anEvent->accept();
        EndModal(fModalResult);
        return;
    }
    anEvent->ignore();
    fWizard.Quit();
}

void WizardViewT::showEvent(QShowEvent *anEvent)
{
    QWidget::showEvent(anEvent);
    WidenForPage();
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
