#include "shell/login/LoginWindow.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "exchange/webimport/WebLinks.h"
#include "shell/controls/SmallControls.h"
#include "ui/controls/ScreenScaling.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTimer>

#include <tuple>

namespace {

const QString kWachtBerichtStandaard = QStringLiteral("Nieuws wordt opgehaald...");
const QString kGeenBerichtStandaard = QStringLiteral("Geen nieuws");
const char *const kLinkSecties[] = {"ButtonReleaseNotes", "ButtonHelpdesk", "ButtonWebTools", "ButtonTraining",
                                    "ButtonBerichten"};

void logVenster(const QString &aText)
{
    TDebug::Log(aText, QStringLiteral("TfrmInlogCustom"));
}

std::optional<int> skinGetal(const SkinIniT &anIni, const QString &aSection, const QString &aKey)
{
    const QString text = anIni.value(aSection, aKey).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = text.startsWith(QLatin1Char('$')) ? text.mid(1).toInt(&ok, 16) : text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QColor> kleur(const SkinIniT &anIni, const QString &aSection, const QString &aKey)
{
    const auto value = skinGetal(anIni, aSection, aKey);
    if (!value || *value < 0)
        return std::nullopt;
    return QColorFromColor(TColor(*value));
}

// Places a control from the keys of its section; a key that is absent keeps
// the designed value.
void plaats(QWidget *aWidget, const SkinIniT &anIni, const QString &aSection)
{
    QRect rect = aWidget->geometry();
    if (const auto v = skinGetal(anIni, aSection, QStringLiteral("Top")))
        rect.moveTop(ScaleToDPI(*v));
    if (const auto v = skinGetal(anIni, aSection, QStringLiteral("Left")))
        rect.moveLeft(ScaleToDPI(*v));
    if (const auto v = skinGetal(anIni, aSection, QStringLiteral("Width")))
        rect.setWidth(ScaleToDPI(*v));
    if (const auto v = skinGetal(anIni, aSection, QStringLiteral("Height")))
        rect.setHeight(ScaleToDPI(*v));
    aWidget->setGeometry(rect);
}

void zichtbaar(QWidget *aWidget, const SkinIniT &anIni, const QString &aSection)
{
    if (const auto v = skinGetal(anIni, aSection, QStringLiteral("Visible")))
        aWidget->setVisible(*v == 1);
}

void kleuren(QWidget *aWidget, const SkinIniT &anIni, const QString &aSection)
{
    QPalette palette = aWidget->palette();
    if (const auto c = kleur(anIni, aSection, QStringLiteral("Color"))) {
        palette.setColor(QPalette::Base, *c);
        palette.setColor(QPalette::Window, *c);
        aWidget->setAutoFillBackground(true);
    }
    if (const auto c = kleur(anIni, aSection, QStringLiteral("TextColor"))) {
        palette.setColor(QPalette::Text, *c);
        palette.setColor(QPalette::WindowText, *c);
    }
    aWidget->setPalette(palette);
}

QString eersteLetter(const QString &aText)
{
    const QString text = aText.trimmed();
    return text.isEmpty() ? QString() : text.left(1).toUpper();
}

} // namespace

// ---- configuration ----

LoginVensterConfigT LoginVensterConfigT::uitInstellingen()
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const auto lees = [&](const char *aName) { return instellingen.readString(QLatin1String(aName), true).trimmed(); };
    LoginVensterConfigT config;
    config.klantcode = lees("Klantcode");
    config.softwareServer = QUrl(lees("SoftwareServer"));
    config.nieuwsServer = QUrl(lees("NieuwsServer"));
    config.webServer = lees("WebServer");
    // The web tools' address as the browse window has it ("weblinks.xml"
    // may override it); the older setting when that has none.
    config.webToolsLogin = GetWebLink(weblinks::kWebToolsLogin);
    if (config.webToolsLogin.isEmpty())
        config.webToolsLogin = lees("WebToolsLogin");
    config.opleidingen = lees("OpleidingenPagina");
    config.skinFolder = QDir(PlatformPathsT::userDataFolder()).filePath(QStringLiteral("loginskin"));
    config.markerFile = QDir(PlatformPathsT::userConfigFolder()).filePath(QStringLiteral("lichtkrant.xml"));
    return config;
}

QString LoginVensterConfigT::standaardLink(int aTag) const
{
    QString server = webServer;
    if (!server.isEmpty() && !server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    switch (aTag) {
    case 1:
        return server.isEmpty() ? QString() : server + QStringLiteral("release.php?pfx=%PREFIX%&doc=Actueel");
    case 2:
        return server.isEmpty() ? QString() : server + QStringLiteral("default.aspx?pfx=%PREFIX%&doc=Helpdesk");
    case 3:
        return webToolsLogin;
    case 4:
        return opleidingen;
    case 5:
        return server.isEmpty() ? QString() : server + QStringLiteral("default.aspx?pfx=%PREFIX%&doc=Berichten");
    default:
        return {};
    }
}

// ---- the ticker ----

TLichtkrant::TLichtkrant(QWidget *aParent)
    : QWidget(aParent)
    , fTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("Lichtkrant"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    fTimer->setInterval(10);
    connect(fTimer, &QTimer::timeout, this, &TLichtkrant::step);
}

void TLichtkrant::setItems(const QList<NewsItemT> &anItems)
{
    fItems.clear();
    for (const NewsItemT &item : anItems)
        fItems.append({QTextDocumentFragment::fromHtml(item.description).toPlainText().simplified(),
                       IsOpenableLink(item.link) ? item.link : QString()});
    fOffset = 0;
    update();
}

void TLichtkrant::setTekst(const QString &aText)
{
    fItems = {{aText, QString()}};
    fOffset = 0;
    update();
}

void TLichtkrant::clear()
{
    fItems.clear();
    update();
}

QStringList TLichtkrant::texts() const
{
    QStringList list;
    for (const ItemT &item : fItems)
        list << item.text;
    return list;
}

void TLichtkrant::setActive(bool anActive)
{
    if (anActive)
        fTimer->start();
    else
        fTimer->stop();
}

bool TLichtkrant::isActive() const { return fTimer->isActive(); }
void TLichtkrant::setInterval(int aMilliseconds) { fTimer->setInterval(std::max(1, aMilliseconds)); }
int TLichtkrant::interval() const { return fTimer->interval(); }

void TLichtkrant::setTextColor(const QColor &aColor)
{
    fTextColor = aColor;
    update();
}

int TLichtkrant::itemLength(int anIndex) const
{
    const QFontMetrics metrics(font());
    if (fVertical)
        return metrics.boundingRect(QRect(0, 0, std::max(1, width()), 10000), Qt::TextWordWrap | Qt::AlignHCenter,
                                    fItems[anIndex].text).height();
    return metrics.horizontalAdvance(fItems[anIndex].text);
}

int TLichtkrant::totalLength() const
{
    int total = 0;
    for (int i = 0; i < fItems.size(); ++i)
        total += itemLength(i) + (i + 1 < fItems.size() ? fSpacing : fLoopSpacing);
    return total;
}

void TLichtkrant::houdRegelhoogte()
{
    const int regel = QFontMetrics(font()).height() + 2;
    if (height() < regel)
        resize(width(), regel);
}

bool TLichtkrant::staatStil() const
{
    const int total = totalLength();
    return total > 0 && total - fLoopSpacing <= (fVertical ? height() : width());
}

// Two rounds, so the start of the loop follows its end without a gap; what
// fits stands whole in the middle, once.
int TLichtkrant::rondes() const { return staatStil() ? 1 : 2; }

int TLichtkrant::eerstePositie() const
{
    const int ruimte = fVertical ? height() : width();
    return staatStil() ? (ruimte - (totalLength() - fLoopSpacing)) / 2 : ruimte - fOffset;
}

void TLichtkrant::step()
{
    const int total = totalLength();
    if (total <= 0)
        return;
    if (staatStil()) {
        fOffset = 0;
        return;
    }
    fOffset = (fOffset + 1) % total;
    update();
}

void TLichtkrant::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (fTextColor.isValid())
        painter.setPen(fTextColor);
    const int total = totalLength();
    if (total <= 0)
        return;
    int position = eerstePositie();
    for (int round = 0; round < rondes(); ++round) {
        for (int i = 0; i < fItems.size(); ++i) {
            const int length = itemLength(i);
            if (fVertical)
                painter.drawText(QRect(0, position, width(), length), Qt::TextWordWrap | Qt::AlignHCenter,
                                 fItems[i].text);
            else
                painter.drawText(QRect(position, 0, length, height()), Qt::AlignVCenter, fItems[i].text);
            position += length + (i + 1 < fItems.size() ? fSpacing : fLoopSpacing);
        }
    }
}

void TLichtkrant::mouseReleaseEvent(QMouseEvent *anEvent)
{
    const int total = totalLength();
    if (total <= 0)
        return;
    const int at = fVertical ? anEvent->position().toPoint().y() : anEvent->position().toPoint().x();
    int position = eerstePositie();
    for (int round = 0; round < rondes(); ++round) {
        for (int i = 0; i < fItems.size(); ++i) {
            const int length = itemLength(i);
            if (at >= position && at < position + length && !fItems[i].link.isEmpty()) {
                emit linkClicked(fItems[i].link);
                return;
            }
            position += length + (i + 1 < fItems.size() ? fSpacing : fLoopSpacing);
        }
    }
}

// ---- the window ----

TfrmInlogCustom::TfrmInlogCustom(LoginVensterConfigT aConfig, QWidget *aParent)
    : QDialog(aParent)
    , fConfig(std::move(aConfig))
{
    setObjectName(QStringLiteral("TfrmInlogCustom"));
    resize(ScaleToDPI(420), ScaleToDPI(320));

    fImgInlog = new QLabel(this);
    fImgInlog->setObjectName(QStringLiteral("imgInlog"));
    fImgInlog->setGeometry(0, 0, width(), height());
    fImgInlog->setScaledContents(true);
    fImgInlog->installEventFilter(this);
    fImgBtnBackground = new QLabel(this);
    fImgBtnBackground->setObjectName(QStringLiteral("imgBtnBackground"));
    fImgBtnBackground->setScaledContents(true);
    fImgBtnBackground->hide();

    fLblKantoor = new QLabel(QStringLiteral("Kantoor"), this);
    fLblKantoor->setObjectName(QStringLiteral("lblKantoor"));
    fLblKantoor->setGeometry(ScaleToDPI(40), ScaleToDPI(164), ScaleToDPI(90), ScaleToDPI(21));
    fEdtKantoor = new QLineEdit(this);
    fEdtKantoor->setObjectName(QStringLiteral("edtKantoor"));
    fEdtKantoor->setGeometry(ScaleToDPI(139), ScaleToDPI(164), ScaleToDPI(180), ScaleToDPI(21));

    // 1. The read box reacts only once news has arrived.
    fChkGelezen = new QCheckBox(QStringLiteral("Nieuws gelezen!"), this);
    fChkGelezen->setObjectName(QStringLiteral("chkGelezen"));
    fChkGelezen->setGeometry(ScaleToDPI(139), ScaleToDPI(290), ScaleToDPI(180), ScaleToDPI(21));
    fChkGelezen->hide();

    // 2. The two edits, user name before password.
    fEdtGebruikersnaam = new TDefEdit(this);
    fEdtGebruikersnaam->edit()->setObjectName(QStringLiteral("edtGebruikersnaam"));
    fEdtGebruikersnaam->edit()->setGeometry(ScaleToDPI(139), ScaleToDPI(100), ScaleToDPI(180), ScaleToDPI(21));
    fEdtWachtwoord = new TDefEdit(this);
    fEdtWachtwoord->edit()->setObjectName(QStringLiteral("edtWachtwoord"));
    fEdtWachtwoord->edit()->setGeometry(ScaleToDPI(139), ScaleToDPI(132), ScaleToDPI(180), ScaleToDPI(21));
    // The plain layout names its fields beside them, in line with "Kantoor";
    // a skin draws its own and hides these.
    fLblGebruiker = new QLabel(QStringLiteral("Gebruiker"), this);
    fLblGebruiker->setObjectName(QStringLiteral("lblGebruiker"));
    fLblGebruiker->setGeometry(ScaleToDPI(40), ScaleToDPI(100), ScaleToDPI(90), ScaleToDPI(21));
    fLblGebruiker->setBuddy(fEdtGebruikersnaam->edit());
    fLblWachtwoord = new QLabel(QStringLiteral("Wachtwoord"), this);
    fLblWachtwoord->setObjectName(QStringLiteral("lblWachtwoord"));
    fLblWachtwoord->setGeometry(ScaleToDPI(40), ScaleToDPI(132), ScaleToDPI(90), ScaleToDPI(21));
    fLblWachtwoord->setBuddy(fEdtWachtwoord->edit());
    fLblKantoor->setBuddy(fEdtKantoor);
    setTabOrder(fEdtGebruikersnaam->edit(), fEdtWachtwoord->edit());
    setTabOrder(fEdtWachtwoord->edit(), fEdtKantoor);

    fBtnOk = new QPushButton(QStringLiteral("Inloggen"), this);
    fBtnOk->setObjectName(QStringLiteral("btnOk"));
    fBtnOk->setDefault(true);
    fBtnOk->setGeometry(ScaleToDPI(139), ScaleToDPI(200), ScaleToDPI(85), ScaleToDPI(25));
    fBtnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    fBtnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    fBtnAnnuleren->setGeometry(ScaleToDPI(234), ScaleToDPI(200), ScaleToDPI(85), ScaleToDPI(25));
    connect(fBtnOk, &QPushButton::clicked, this, &TfrmInlogCustom::clickLogin);
    connect(fBtnAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    // 4.
    fBtnOk->setCursor(Qt::PointingHandCursor);
    fBtnAnnuleren->setCursor(Qt::PointingHandCursor);

    // 3. The five link buttons with their default targets.
    for (int tag = 1; tag <= 5; ++tag) {
        auto *button = new TImgButton(this);
        button->setParent(this);
        button->setTag(tag);
        button->image()->setObjectName(QLatin1String(kLinkSecties[tag - 1]));
        button->image()->setCursor(Qt::PointingHandCursor);
        button->image()->hide();
        connect(button, &TImgButton::clicked, this, [this, tag] { linkGeklikt(tag); });
        fLinkButtons << button;
        fLinkTargets << fConfig.standaardLink(tag);
    }

    // 5. The ticker.
    fLichtkrant = new TLichtkrant(this);
    fLichtkrant->setGeometry(ScaleToDPI(20), ScaleToDPI(236), ScaleToDPI(380), ScaleToDPI(50));
    fLichtkrant->setLoopSpacing(ScaleToDPI(50));
    fLichtkrant->setSpacing(ScaleToDPI(80));
    fLichtkrant->setInterval(10);
    connect(fLichtkrant, &TLichtkrant::linkClicked, this,
            [this](const QString &aLink) { OpenLink(aLink, prefix()); });
    connect(fChkGelezen, &QCheckBox::clicked, this, &TfrmInlogCustom::gelezenGeklikt);

    // 6.
    FixFormFonts(this);
    fLichtkrant->houdRegelhoogte();
    QMetaObject::invokeMethod(this, &TfrmInlogCustom::startLichtkrant, Qt::QueuedConnection);
}

TfrmInlogCustom::~TfrmInlogCustom()
{
    delete fFetcher.data();
}

QString TfrmInlogCustom::Gebruikersnaam() const { return fEdtGebruikersnaam->text(); }
void TfrmInlogCustom::setGebruikersnaam(const QString &aText) { fEdtGebruikersnaam->setText(aText); }
QString TfrmInlogCustom::Wachtwoord() const { return fEdtWachtwoord->text(); }
void TfrmInlogCustom::setWachtwoord(const QString &aText) { fEdtWachtwoord->setText(aText); }
QString TfrmInlogCustom::Kantoor() const { return fEdtKantoor->text(); }
void TfrmInlogCustom::setKantoor(const QString &aText) { fEdtKantoor->setText(aText); }

TImgButton *TfrmInlogCustom::linkButton(int aTag) const
{
    return aTag >= 1 && aTag <= fLinkButtons.size() ? fLinkButtons[aTag - 1] : nullptr;
}

QString TfrmInlogCustom::prefix()
{
    if (!fPrefixKnown) {
        fPrefix = InstallatiePrefix(fConfig.klantcode);
        fPrefixKnown = true;
    }
    return fPrefix;
}

QString TfrmInlogCustom::picturePath(const QString &aSkinPath) const
{
    const QString path = ExpandPicturePath(aSkinPath, fDataDir);
    return QDir::isAbsolutePath(path) ? path : QDir(fConfig.skinFolder).filePath(path);
}

void TfrmInlogCustom::applySkin(const QString &aFile)
{
    const LoginSkinPlaceT place{fConfig.skinFolder, fDataDir};
    if (fConfig.softwareServer.isValid() && !fConfig.softwareServer.isEmpty()) {
        QUrl folder = fConfig.softwareServer;
        folder.setPath(folder.path() + (folder.path().endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                       + QStringLiteral("software/customlogins/"));
        EnsureLoginSkin(folder, place, prefix());
    }
    const QString file = QDir(fConfig.skinFolder).filePath(aFile);
    SkinIniT ini;
    if (!QFileInfo::exists(file) || !ini.load(file))
        throw ETarvoError(file + QStringLiteral(" niet gevonden!"));

    setWindowFlag(Qt::FramelessWindowHint, true);
    fLblGebruiker->hide();
    fLblWachtwoord->hide();
    const QString main = QStringLiteral("Main");
    QSize size = this->size();
    if (const auto v = skinGetal(ini, main, QStringLiteral("Width")))
        size.setWidth(ScaleToDPI(*v));
    if (const auto v = skinGetal(ini, main, QStringLiteral("Height")))
        size.setHeight(ScaleToDPI(*v));
    resize(size);
    if (const auto c = kleur(ini, main, QStringLiteral("Color"))) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, *c);
        setPalette(palette);
        setAutoFillBackground(true);
    }
    fWaitForFeed = skinGetal(ini, main, QStringLiteral("WaitForFeed")).value_or(0) == 1;
    fWachtBericht = ini.value(main, QStringLiteral("WachtBericht"), fWachtBericht);
    fGeenBericht = ini.value(main, QStringLiteral("GeenBericht"), fGeenBericht);

    for (const auto &[section, label] : {std::pair{QStringLiteral("Background"), fImgInlog},
                                         std::pair{QStringLiteral("ButtonBackground"), fImgBtnBackground}}) {
        if (!ini.hasSection(section))
            continue;
        plaats(label, ini, section);
        zichtbaar(label, ini, section);
        const QString image = ini.value(section, QStringLiteral("Image"));
        if (!image.isEmpty()) {
            try {
                label->setPixmap(QPixmap::fromImage(TImgButton::LoadScaledImage(picturePath(image))));
            } catch (const ETarvoError &error) {
                logVenster(error.message());
            }
        }
    }

    const QString kantoorSectie = QStringLiteral("KantoorInput");
    if (!ini.hasSection(kantoorSectie) || !skinGetal(ini, kantoorSectie, QStringLiteral("Visible"))) {
        fEdtKantoor->hide();
        fLblKantoor->hide();
    } else {
        plaats(fEdtKantoor, ini, kantoorSectie);
        kleuren(fEdtKantoor, ini, kantoorSectie);
        zichtbaar(fEdtKantoor, ini, kantoorSectie);
        zichtbaar(fLblKantoor, ini, kantoorSectie);
    }
    for (const auto &[section, edit] : {std::pair{QStringLiteral("LoginInput"), fEdtGebruikersnaam},
                                        std::pair{QStringLiteral("PasswordInput"), fEdtWachtwoord}}) {
        if (!ini.hasSection(section))
            continue;
        plaats(edit->edit(), ini, section);
        kleuren(edit->edit(), ini, section);
        if (const auto c = kleur(ini, section, QStringLiteral("TextColor")))
            edit->setTextColor(*c);
    }

    for (int tag = 1; tag <= 5; ++tag) {
        const QString section = QLatin1String(kLinkSecties[tag - 1]);
        TImgButton *button = fLinkButtons[tag - 1];
        if (!ini.hasSection(section)) {
            button->image()->hide();
            button->setGeometry(-1, -1, 0, 0);
            continue;
        }
        plaats(button->image(), ini, section);
        try {
            const QString normal = ini.value(section, QStringLiteral("ImageNormal"));
            const QString highlight = ini.value(section, QStringLiteral("ImageHighlight"));
            if (!normal.isEmpty())
                button->setImageNormal(picturePath(normal));
            if (!highlight.isEmpty())
                button->setImageHighlight(picturePath(highlight));
        } catch (const ETarvoError &error) {
            logVenster(error.message());
        }
        const QString url = ini.value(section, QStringLiteral("URL"));
        if (!url.isEmpty())
            fLinkTargets[tag - 1] = url;
        button->image()->show();
    }

    for (const auto &[section, designed, picture] :
         {std::tuple{QStringLiteral("LoginButton"), fBtnOk, &fImgLogin},
          std::tuple{QStringLiteral("CancelButton"), fBtnAnnuleren, &fImgAnnuleren}}) {
        if (!ini.hasSection(section))
            continue;
        plaats(designed, ini, section);
        const QString normal = ini.value(section, QStringLiteral("ImageNormal"));
        if (normal.isEmpty())
            continue;
        auto button = std::make_unique<TImgButton>();
        button->setParent(this);
        try {
            button->setImageNormal(picturePath(normal));
            const QString highlight = ini.value(section, QStringLiteral("ImageHighlight"));
            if (!highlight.isEmpty())
                button->setImageHighlight(picturePath(highlight));
        } catch (const ETarvoError &error) {
            logVenster(error.message());
        }
        button->image()->setGeometry(designed->geometry());
        button->image()->setCursor(Qt::PointingHandCursor);
        QPushButton *target = designed;
        connect(button.get(), &TImgButton::clicked, this, [target] { target->click(); });
        designed->hide();
        *picture = std::move(button);
    }

    const QString gelezen = QStringLiteral("GelezenCheckbox");
    if (ini.hasSection(gelezen)) {
        plaats(fChkGelezen, ini, gelezen);
        zichtbaar(fChkGelezen, ini, gelezen);
        kleuren(fChkGelezen, ini, gelezen);
        if (const auto size = skinGetal(ini, gelezen, QStringLiteral("FontSize"))) {
            QFont font = fChkGelezen->font();
            font.setPointSize(std::max(1, *size));
            fChkGelezen->setFont(font);
        }
        const QString label = ini.value(gelezen, QStringLiteral("Label"));
        if (!label.isEmpty())
            fChkGelezen->setText(label);
        const QString alignment = eersteLetter(ini.value(gelezen, QStringLiteral("LabelAlignment")));
        if (alignment == QLatin1String("L"))
            fChkGelezen->setLayoutDirection(Qt::RightToLeft); // caption left of the box
        else if (alignment == QLatin1String("R"))
            fChkGelezen->setLayoutDirection(Qt::LeftToRight);
    }

    const QString krant = QStringLiteral("Lichtkrant");
    if (ini.hasSection(krant)) {
        plaats(fLichtkrant, ini, krant);
        zichtbaar(fLichtkrant, ini, krant);
        kleuren(fLichtkrant, ini, krant);
        if (const auto c = kleur(ini, krant, QStringLiteral("TextColor")))
            fLichtkrant->setTextColor(*c);
        QFont font = fLichtkrant->font();
        if (const auto size = skinGetal(ini, krant, QStringLiteral("FontSize")))
            font.setPointSize(std::max(1, *size));
        const QString name = ini.value(krant, QStringLiteral("FontName")).trimmed();
        if (!name.isEmpty()) {
            QString family = QStringLiteral("Arial");
            for (const QString &installed : QFontDatabase::families())
                if (installed.compare(name, Qt::CaseInsensitive) == 0)
                    family = installed;
            font.setFamily(family);
        }
        fLichtkrant->setFont(font);
        fLichtkrant->houdRegelhoogte();
        if (const auto v = skinGetal(ini, krant, QStringLiteral("Interval")))
            fLichtkrant->setInterval(*v);
        if (const auto v = skinGetal(ini, krant, QStringLiteral("Spacing")))
            fLichtkrant->setSpacing(ScaleToDPI(*v));
        if (const auto v = skinGetal(ini, krant, QStringLiteral("LoopSpacing")))
            fLichtkrant->setLoopSpacing(ScaleToDPI(*v));
        fLichtkrant->setVertical(eersteLetter(ini.value(krant, QStringLiteral("Orientation"))) != QLatin1String("H"));
        fGelezenAangeboden = !fLichtkrant->isHidden();
    }
    if (fWaitForFeed && !fFeedHandled)
        setLoginEnabled(false);
    fSkinned = true;
}

void TfrmInlogCustom::setLoginEnabled(bool anEnabled)
{
    fBtnOk->setEnabled(anEnabled);
    if (fImgLogin)
        fImgLogin->image()->setEnabled(anEnabled);
}

bool TfrmInlogCustom::loginEnabled() const
{
    return fBtnOk->isEnabled();
}

void TfrmInlogCustom::clickLogin()
{
    if (!loginEnabled())
        return;
    if (fLoginAction)
        fLoginAction();
    else
        accept();
}

void TfrmInlogCustom::startLichtkrant()
{
    if (fWachtBericht.isEmpty())
        fWachtBericht = kWachtBerichtStandaard;
    if (fGeenBericht.isEmpty())
        fGeenBericht = kGeenBerichtStandaard;
    fLichtkrant->setActive(!fLichtkrant->isHidden() && fLichtkrant->width() > 0 && fLichtkrant->height() > 0);

    TCustomInlogSettings marker;
    const bool bekend = QFileInfo::exists(fConfig.markerFile);
    if (bekend)
        marker.load(fConfig.markerFile);
    fChkGelezen->setChecked(bekend && marker.Gelezen);
    if (fChkGelezen->isChecked())
        fChkGelezen->hide();
    fLaatsteLeesDatum = bekend ? marker.Datum : QDateTime();

    const bool feed = fConfig.nieuwsServer.isValid() && !fConfig.nieuwsServer.isEmpty();
    if (!fLichtkrant->isHidden() && feed) {
        fLichtkrant->setTekst(fWachtBericht);
        fFetcher = new NewsFeedFetcherT(this);
        connect(fFetcher, &NewsFeedFetcherT::finished, this, &TfrmInlogCustom::feedOntvangen);
        fFetcher->start(NewsFeedUrl(fConfig.nieuwsServer, fConfig.klantcode), fLaatsteLeesDatum);
    } else {
        QMetaObject::invokeMethod(this, [this] { feedOntvangen({}); }, Qt::QueuedConnection);
    }
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TfrmInlogCustom::feedOntvangen(const QList<NewsItemT> &anItems)
{
    if (fFetcher) {
        fFetcher->deleteLater();
        fFetcher = nullptr;
    }
    fFeedHandled = true;
    if (!anItems.isEmpty()) {
        fLichtkrant->setItems(anItems);
        if (fGelezenAangeboden) {
            fChkGelezen->setChecked(false);
            fChkGelezen->show();
        }
    } else {
        fLichtkrant->setTekst(fGeenBericht);
    }
    setLoginEnabled(true);
}

void TfrmInlogCustom::gelezenGeklikt(bool aChecked)
{
    if (!aChecked)
        return;
    fChkGelezen->hide();
    fLaatsteLeesDatum = QDateTimeFromDate(Now());
    TCustomInlogSettings marker;
    marker.Datum = fLaatsteLeesDatum;
    marker.Gelezen = true;
    QDir().mkpath(QFileInfo(fConfig.markerFile).absolutePath());
    marker.save(fConfig.markerFile);
    fLichtkrant->clear();
}

void TfrmInlogCustom::linkGeklikt(int aTag)
{
    const QString target = fLinkTargets.value(aTag - 1);
    if (!target.isEmpty())
        OpenLink(target, prefix());
}

void TfrmInlogCustom::keyPressEvent(QKeyEvent *anEvent)
{
    if (anEvent->key() == Qt::Key_Return || anEvent->key() == Qt::Key_Enter) {
        clickLogin();
        anEvent->accept();
        return;
    }
    if (anEvent->key() == Qt::Key_Escape) {
        reject();
        anEvent->accept();
        return;
    }
    QDialog::keyPressEvent(anEvent);
}

void TfrmInlogCustom::showEvent(QShowEvent *anEvent)
{
    QDialog::showEvent(anEvent);
    fEdtGebruikersnaam->setDefaultText(QStringLiteral("Gebruikersnaam"));
    fEdtWachtwoord->setDefaultText(QStringLiteral("Wachtwoord"));
    fEdtWachtwoord->setHideCharacters(true);
    if (!fEdtGebruikersnaam->text().isEmpty())
        fEdtWachtwoord->edit()->setFocus();
}

void TfrmInlogCustom::hideEvent(QHideEvent *anEvent)
{
    // A fetch still running is stopped; its answer is no longer wanted.
    delete fFetcher.data();
    fLichtkrant->setActive(false);
    QDialog::hideEvent(anEvent);
}

bool TfrmInlogCustom::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (aWatched == fImgInlog) {
        if (anEvent->type() == QEvent::MouseButtonPress) {
            auto *event = static_cast<QMouseEvent *>(anEvent);
            fDragging = event->button() == Qt::LeftButton;
            fDragStart = event->globalPosition().toPoint() - frameGeometry().topLeft();
        } else if (anEvent->type() == QEvent::MouseMove && fDragging) {
            move(static_cast<QMouseEvent *>(anEvent)->globalPosition().toPoint() - fDragStart);
        } else if (anEvent->type() == QEvent::MouseButtonRelease) {
            fDragging = false;
        }
    }
    return QDialog::eventFilter(aWatched, anEvent);
}
