#include "shell/startup/Introductie.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "shell/startup/LoginSkin.h"
#include "ui/controls/SchermRuimte.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void stuurToets(QWidget *aTarget, int aKey, Qt::KeyboardModifiers aModifiers)
{
    QWidget *target = aTarget->focusWidget() ? aTarget->focusWidget() : aTarget;
    QKeyEvent down(QEvent::KeyPress, aKey, aModifiers);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, aKey, aModifiers);
    QCoreApplication::sendEvent(target, &up);
}

} // namespace

TfrmIntroductie::TfrmIntroductie(QWidget *aBrowseForm, const QString &aFaqServer, KeySenderFn aKeySender)
    : QWidget(aBrowseForm, Qt::Tool | Qt::WindowStaysOnTopHint)
    , fBrowseForm(aBrowseForm)
    , fFaqServer(aFaqServer)
    , fKeySender(aKeySender ? std::move(aKeySender) : KeySenderFn(stuurToets))
{
    setObjectName(QStringLiteral("TfrmIntroductie"));
    setWindowTitle(QStringLiteral("Introductie"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    fPages = new QStackedWidget(this);
    fPages->setObjectName(QStringLiteral("pcIntro"));
    layout->addWidget(fPages);

    fPages->addWidget(pagina(QStringLiteral("Welkom bij Tarvo!"),
                             {QStringLiteral("Deze korte introductie laat u de belangrijkste onderdelen van het "
                                             "overzichtsvenster zien.")},
                             0));
    fPages->addWidget(pagina(QStringLiteral("Kantoorgegevens"),
                             {QStringLiteral("De gegevens van uw kantoor en uw persoonlijke gegevens, en ook de "
                                             "HDN-gegevens, vult u in bij de kantoorinstellingen."),
                              QStringLiteral("U vindt ze in het hoofdmenu \"Instellingen\" onder \"Kantoor\".")},
                             1));
    fPages->addWidget(pagina(QStringLiteral("Documenten"),
                             {QStringLiteral("In het menu \"Documenten\" vindt u de documenten van Tarvo."),
                              QStringLiteral("Met de FAQ-knop in de werkbalk komt u bij de veelgestelde vragen.")},
                             2));
    fPages->addWidget(pagina(QStringLiteral("Importeren en exporteren"),
                             {QStringLiteral("Importeren en exporteren vindt u in het menu \"Bestand\" (of met de "
                                             "rechtermuisknop op een berekening)."),
                              QStringLiteral("Met deze knop in de werkbalk ziet u de gemaakte documenten van de "
                                             "gekozen berekening.")},
                             3));
    auto *tips = pagina(QStringLiteral("Wist u dat..."), {}, 4);
    auto *tip = new QLabel(tips);
    tip->setObjectName(QStringLiteral("lblFaqTip"));
    tip->setText(faqLink().isEmpty()
                     ? QStringLiteral("...wij voor backups en migraties een speciale tool op de FAQ pagina's aanbieden?")
                     : QStringLiteral("<a href=\"%1\">...wij voor backups en migraties een speciale tool op de FAQ "
                                      "pagina's aanbieden?</a>")
                           .arg(faqLink().toHtmlEscaped()));
    tip->setTextFormat(Qt::RichText);
    tip->setOpenExternalLinks(false);
    connect(tip, &QLabel::linkActivated, this, [](const QString &aLink) { OpenLink(aLink, QString()); });
    tips->layout()->addWidget(tip);
    tips->layout()->addWidget(new QLabel(QStringLiteral("...de bovenstaande tips ook linkjes zijn?"), tips));
    fPages->addWidget(tips);
    auto *finish = pagina(QStringLiteral("We zijn aan het einde van de introductie."),
                          {QStringLiteral("Alvast heel veel zakelijk succes gewenst!")}, 5);
    auto *sluitKnop = new QPushButton(QStringLiteral("Sluiten"), finish);
    finish->layout()->addWidget(sluitKnop);
    fPages->addWidget(finish);

    fVorige = new QAction(QStringLiteral("Vorige"), this);
    fVolgende = new QAction(QStringLiteral("Volgende"), this);
    fSluiten = new QAction(QStringLiteral("Sluiten"), this);
    connect(fVorige, &QAction::triggered, this, [this] { gaNaarPagina(fPages->currentIndex() - 1); });
    connect(fVolgende, &QAction::triggered, this, [this] { gaNaarPagina(fPages->currentIndex() + 1); });
    connect(fSluiten, &QAction::triggered, this, &QWidget::close);
    connect(sluitKnop, &QPushButton::clicked, fSluiten, &QAction::trigger);

    auto *onder = new QHBoxLayout;
    fNietMeerTonen = new QCheckBox(QStringLiteral("Niet meer tonen"), this);
    fNietMeerTonen->setChecked(EnvironmentInstellingenObjectT::getInstance().getIntoNietMeerTonen());
    connect(fNietMeerTonen, &QCheckBox::toggled, this,
            [](bool aChecked) { EnvironmentInstellingenObjectT::getInstance().setIntoNietMeerTonen(aChecked); });
    onder->addWidget(fNietMeerTonen);
    onder->addStretch();
    for (QAction *action : {fVorige, fVolgende, fSluiten}) {
        auto *knop = new QPushButton(action->text(), this);
        connect(knop, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, knop, [knop, action] { knop->setEnabled(action->isEnabled()); });
        onder->addWidget(knop);
    }
    layout->addLayout(onder);

    fBlinker = new QTimer(this);
    fBlinker->setInterval(kBlinkMilliseconds);
    connect(fBlinker, &QTimer::timeout, this, &TfrmIntroductie::knipper);
    werkKnoppenBij();
}

TfrmIntroductie::~TfrmIntroductie()
{
    // Closing released the buttons already; the browse form may be going
    // away together with this window, so its children are not touched here.
    fBlinker->stop();
}

QWidget *TfrmIntroductie::pagina(const QString &aTitel, const QStringList &aRegels, int aNummer)
{
    auto *page = new QWidget(fPages);
    auto *layout = new QVBoxLayout(page);
    auto *titel = new QLabel(aTitel, page);
    QFont font = titel->font();
    font.setBold(true);
    titel->setFont(font);
    layout->addWidget(titel);
    for (const QString &regel : aRegels) {
        auto *label = new QLabel(regel, page);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    if (aNummer >= 1 && aNummer <= 3) {
        auto *knop = new QPushButton(QStringLiteral("Laat mij zien!"), page);
        knop->setObjectName(QStringLiteral("btnLaatZien%1").arg(aNummer));
        connect(knop, &QPushButton::clicked, this, [this, aNummer] { laatZien(aNummer); });
        layout->addWidget(knop);
    }
    return page;
}

QString TfrmIntroductie::faqLink() const
{
    if (fFaqServer.isEmpty())
        return {};
    QString server = fFaqServer;
    if (!server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    return server + QStringLiteral("index.php?action=artikel&cat=3&id=45&artlang=nl");
}

QAbstractButton *TfrmIntroductie::faqKnop() const
{
    return fBrowseForm ? fBrowseForm->findChild<QAbstractButton *>(QStringLiteral("tlbtnFAQ")) : nullptr;
}

QAbstractButton *TfrmIntroductie::docDirKnop() const
{
    return fBrowseForm ? fBrowseForm->findChild<QAbstractButton *>(QStringLiteral("tlbtnDocDir")) : nullptr;
}

void TfrmIntroductie::werkKnoppenBij()
{
    fVorige->setEnabled(fPages->currentIndex() > 0);
    fVolgende->setEnabled(fPages->currentIndex() < fPages->count() - 1);
}

void TfrmIntroductie::gaNaarPagina(int anIndex)
{
    if (anIndex < 0 || anIndex >= fPages->count())
        return;
    fBlinker->stop();
    loslaten();
    fPages->setCurrentIndex(anIndex);
    werkKnoppenBij();
    if (anIndex >= 1 && anIndex <= 3)
        laatZien(anIndex);
}

void TfrmIntroductie::druk(int aKey, Qt::KeyboardModifiers aModifiers)
{
    if (fBrowseForm)
        fKeySender(fBrowseForm, aKey, aModifiers);
}

void TfrmIntroductie::laatZien(int aPagina)
{
    if (!fBrowseForm)
        return;
    fBrowseForm->activateWindow();
    fBrowseForm->setFocus();
    struct StapT
    {
        int letter;
        int pijl;
        int aantal;
    };
    static const StapT stappen[] = {{Qt::Key_N, Qt::Key_Down, 2}, {Qt::Key_D, Qt::Key_Up, 8}, {Qt::Key_B, Qt::Key_Down, 5}};
    if (aPagina < 1 || aPagina > 3)
        return;
    const StapT &stap = stappen[aPagina - 1];
    druk(stap.letter, Qt::AltModifier);
    for (int i = 0; i < stap.aantal; ++i)
        druk(stap.pijl);
    if (aPagina == 1)
        return;
    fBlinkKnop = aPagina == 2 ? faqKnop() : docDirKnop();
    fBlinkCount = 0;
    fBlinker->start();
}

void TfrmIntroductie::knipper()
{
    ++fBlinkCount;
    if (fBlinkKnop)
        fBlinkKnop->setDown(!fBlinkKnop->isDown());
    if (fBlinkCount >= kBlinkTicks) {
        fBlinker->stop();
        loslaten();
    }
}

void TfrmIntroductie::loslaten()
{
    for (QAbstractButton *knop : {faqKnop(), docDirKnop()})
        if (knop)
            knop->setDown(false);
}

void TfrmIntroductie::closeEvent(QCloseEvent *anEvent)
{
    fBlinker->stop();
    loslaten();
    QWidget::closeEvent(anEvent);
}

QPoint IntroductiePlek(const QWidget *aBrowseForm, const QSize &aSize, const QMargins &aKader)
{
    const QSize frame = aSize.grownBy(aKader);
    if (aBrowseForm == nullptr) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect gebied = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        return gebied.bottomRight() - QPoint(frame.width(), frame.height()) + QPoint(aKader.left() + 1, aKader.top() + 1);
    }
    // The introduction points at the browse window's menus and tool bar: it
    // stands in the lower middle of that window, under its menu bar (and
    // above its status bar where there is room), so that what it explains
    // stays in view. The screen rule keeps it on the screen after this.
    const QRect venster = aBrowseForm->geometry();
    int onder = venster.bottom() - kIntroductieOnderMarge;
    int boven = onder - frame.height() + 1;
    int menuOnder = venster.top();
    if (const auto *menu = aBrowseForm->findChild<QMenuBar *>(); menu && menu->isVisibleTo(aBrowseForm))
        menuOnder = menu->mapTo(aBrowseForm, QPoint(0, menu->height())).y() + venster.top();
    boven = std::max(boven, menuOnder + kIntroductieOnderMarge);
    const int links = venster.center().x() - frame.width() / 2;
    return QPoint(links + aKader.left(), boven + aKader.top());
}

TfrmIntroductie *ShowIntroductie(QWidget *aBrowseForm)
{
    auto *venster = new TfrmIntroductie(
        aBrowseForm, EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("FaqServer"), true));
    venster->adjustSize();
    venster->move(IntroductiePlek(aBrowseForm, venster->size(), KaderVan(*venster)));
    ToonOpScherm(venster);
    return venster;
}
