#include "shell/startup/LoginSkin.h"

#include "core/base/Exceptions.h"
#include "core/platform/AntwoordWacht.h"
#include "core/platform/Log.h"
#include "core/platform/ProxyInstellingen.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/WebpaginaOpenen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace {

const QString kMain = QStringLiteral("Main");
const QString kPrefix = QStringLiteral("Prefix");
const QString kIniName = QStringLiteral("CustomLogin.ini");
const QString kDatumFormat = QStringLiteral("dd-MM-yyyy HH:mm:ss");

LinkOpenerFn &linkOpener()
{
    static LinkOpenerFn opener = [](const QUrl &aUrl) { return OpenWebpagina(aUrl); };
    return opener;
}

void log(const QString &aText)
{
    TDebug::Log(aText, QStringLiteral("LoginSkin"));
}

bool isInside(const QString &aFolder, const QString &aPath)
{
    const QString folder = QDir::cleanPath(QDir(aFolder).absolutePath());
    const QString path = QDir::cleanPath(QFileInfo(aPath).absoluteFilePath());
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

// ---- prefix and links ----

QString InstallatiePrefix(const QString &aKlantcode)
{
    const int dash = aKlantcode.indexOf(QLatin1Char('-'));
    const QString part = dash < 0 ? QString() : aKlantcode.left(dash).trimmed();
    return part.length() < 3 ? QStringLiteral("ALG") : part;
}

QString LinkTarget(const QString &aTarget, const QString &aPrefix, quint32 aRandom)
{
    QString target = aTarget;
    target.replace(QStringLiteral("%PREFIX%"), aPrefix);
    if (target.startsWith(QStringLiteral("HTTP:"), Qt::CaseInsensitive))
        target += QStringLiteral("&r=") + QStringLiteral("%1").arg(aRandom, 8, 16, QLatin1Char('0')).toUpper();
    return target;
}

bool IsOpenableLink(const QString &aTarget)
{
    const QUrl url(aTarget.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

void SetLinkOpener(LinkOpenerFn anOpener)
{
    linkOpener() = anOpener ? std::move(anOpener) : [](const QUrl &aUrl) { return OpenWebpagina(aUrl); };
}

bool OpenLink(const QString &aTarget, const QString &aPrefix)
{
    const quint32 random = QRandomGenerator::global()->bounded(2147483647u);
    const QString target = LinkTarget(aTarget, aPrefix, random);
    if (!IsOpenableLink(target)) {
        log(QStringLiteral("Link geweigerd (geen webadres): ") + target);
        return false;
    }
    HourglassGuardT hourglass;
    return linkOpener()(QUrl(target.trimmed()));
}

// ---- the skin ----

SkinIniT SkinIniT::fromText(const QString &aText)
{
    SkinIniT ini;
    SectionT *current = nullptr;
    for (QString line : aText.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            ini.fSections.append(SectionT{name, {}});
            current = &ini.fSections.last();
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || !current)
            continue;
        current->entries.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return ini;
}

bool SkinIniT::load(const QString &aFile)
{
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *this = fromText(QString::fromLatin1(file.readAll()));
    return true;
}

bool SkinIniT::save(const QString &aFile) const
{
    QString text;
    for (const SectionT &section : fSections) {
        text += QLatin1Char('[') + section.name + QStringLiteral("]\r\n");
        for (const auto &entry : section.entries)
            text += entry.first + QLatin1Char('=') + entry.second + QStringLiteral("\r\n");
    }
    QSaveFile file(aFile);
    return file.open(QIODevice::WriteOnly) && file.write(text.toLatin1()) >= 0 && file.commit();
}

const SkinIniT::SectionT *SkinIniT::find(const QString &aSection) const
{
    for (const SectionT &section : fSections)
        if (section.name.compare(aSection, Qt::CaseInsensitive) == 0)
            return &section;
    return nullptr;
}

QStringList SkinIniT::sections() const
{
    QStringList names;
    for (const SectionT &section : fSections)
        names << section.name;
    return names;
}

QStringList SkinIniT::keys(const QString &aSection) const
{
    QStringList names;
    if (const SectionT *section = find(aSection))
        for (const auto &entry : section->entries)
            names << entry.first;
    return names;
}

bool SkinIniT::hasSection(const QString &aSection) const
{
    return find(aSection) != nullptr;
}

QString SkinIniT::value(const QString &aSection, const QString &aKey, const QString &aDefault) const
{
    if (const SectionT *section = find(aSection))
        for (const auto &entry : section->entries)
            if (entry.first.compare(aKey, Qt::CaseInsensitive) == 0)
                return entry.second;
    return aDefault;
}

void SkinIniT::setValue(const QString &aSection, const QString &aKey, const QString &aValue)
{
    SectionT *target = const_cast<SectionT *>(find(aSection));
    if (!target) {
        fSections.append(SectionT{aSection, {}});
        target = &fSections.last();
    }
    for (auto &entry : target->entries) {
        if (entry.first.compare(aKey, Qt::CaseInsensitive) == 0) {
            entry.second = aValue;
            return;
        }
    }
    target->entries.append({aKey, aValue});
}

QString ExpandPicturePath(const QString &aPath, const QString &aDataDir)
{
    QString path = aPath;
    path.replace(QStringLiteral("%DATA%"), aDataDir, Qt::CaseInsensitive);
    path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

const QList<SkinPictureKeyT> &SkinPictureKeys()
{
    static const QList<SkinPictureKeyT> keys = [] {
        QList<SkinPictureKeyT> list{{QStringLiteral("Background"), QStringLiteral("Image")},
                                    {QStringLiteral("ButtonBackground"), QStringLiteral("Image")}};
        for (const char *section : {"ButtonReleaseNotes", "ButtonHelpdesk", "ButtonWebTools", "ButtonTraining",
                                    "ButtonBerichten", "LoginButton", "CancelButton"}) {
            list.append({QLatin1String(section), QStringLiteral("ImageNormal")});
            list.append({QLatin1String(section), QStringLiteral("ImageHighlight")});
        }
        return list;
    }();
    return keys;
}

QString LoginSkinPlaceT::iniFile() const
{
    return QDir(skinFolder).filePath(kIniName);
}

std::optional<QString> LoginSkinPlaceT::pictureFile(const QString &aSkinPath) const
{
    const QString expanded = ExpandPicturePath(aSkinPath, dataDir);
    if (expanded.trimmed().isEmpty())
        return std::nullopt;
    const QString path = QDir::isAbsolutePath(expanded) ? expanded : QDir(skinFolder).filePath(expanded);
    if (!isInside(skinFolder, path))
        return std::nullopt;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool IsSkinValid(const LoginSkinPlaceT &aPlace, const QString &aPrefix)
{
    SkinIniT ini;
    if (!QFileInfo::exists(aPlace.iniFile()) || !ini.load(aPlace.iniFile()))
        return false;
    if (ini.value(kMain, kPrefix).compare(aPrefix, Qt::CaseInsensitive) != 0)
        return false;
    for (const QString &section : ini.sections()) {
        for (const QString &key : ini.keys(section)) {
            if (key.compare(QLatin1String("Image"), Qt::CaseInsensitive) != 0
                && key.compare(QLatin1String("ImageNormal"), Qt::CaseInsensitive) != 0
                && key.compare(QLatin1String("ImageHighlight"), Qt::CaseInsensitive) != 0)
                continue;
            const QString file = ExpandPicturePath(ini.value(section, key), aPlace.dataDir);
            const QString path = QDir::isAbsolutePath(file) ? file : QDir(aPlace.skinFolder).filePath(file);
            const QFileInfo info(path);
            if (!info.exists() || info.size() <= 1 || QImageReader(path).read().isNull())
                return false;
        }
    }
    return true;
}

// ---- fetching ----

SkinFetcherT::SkinFetcherT(QNetworkAccessManager *aManager)
    : fManager(aManager ? aManager : new QNetworkAccessManager)
    , fOwnsManager(aManager == nullptr)
{
    if (fOwnsManager)
        ApplyProxySettings(*fManager);
}

SkinFetcherT::~SkinFetcherT()
{
    if (fOwnsManager)
        delete fManager;
}

std::optional<QByteArray> SkinFetcherT::get(const QUrl &aUrl)
{
    ++fAttempts;
    QNetworkRequest request(aUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply *reply = fManager->get(request);
    WachtOpAntwoord(*reply); // keeps the progress window painted while waiting
    std::optional<QByteArray> result;
    if (reply->error() == QNetworkReply::NoError)
        result = reply->readAll();
    reply->deleteLater();
    return result;
}

std::optional<QString> SkinFetcherT::fetchText(const QUrl &aUrl)
{
    log(QStringLiteral("## DoGetURL: TThreadObj"));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        log(QStringLiteral("## Retrieving content from ") + aUrl.toString());
        const auto data = get(aUrl);
        if (data && data->size() > 8) {
            log(QStringLiteral("## Content retrieved"));
            return QString::fromUtf8(*data);
        }
    }
    return std::nullopt;
}

bool SkinFetcherT::fetchFile(const QUrl &aUrl, const QString &aLocalFile)
{
    log(QStringLiteral("## DoGetURL: TThreadObjEx"));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        log(QStringLiteral("## Retrieving file from ") + aUrl.toString());
        const auto data = get(aUrl);
        if (!data || data->size() <= 7)
            continue;
        log(QStringLiteral("## File retrieved"));
        log(QStringLiteral("## Storing data in ") + aLocalFile);
        QDir().mkpath(QFileInfo(aLocalFile).absolutePath());
        QSaveFile file(aLocalFile);
        if (file.open(QIODevice::WriteOnly) && file.write(*data) == data->size() && file.commit())
            return true;
    }
    return false;
}

// ---- the download ----

QString LoginSkinDownloaderT::notFoundText()
{
    return QStringLiteral("Het benodigde bestand \".ini\" bestaat niet of kan niet worden gedownload!");
}

LoginSkinDownloaderT::LoginSkinDownloaderT(QUrl aServerFolder, LoginSkinPlaceT aPlace)
    : fServerFolder(std::move(aServerFolder))
    , fPlace(std::move(aPlace))
{
    if (!fServerFolder.path().endsWith(QLatin1Char('/')))
        fServerFolder.setPath(fServerFolder.path() + QLatin1Char('/'));
}

bool LoginSkinDownloaderT::download(const QString &aPrefix)
{
    fRefused.clear();
    std::unique_ptr<QWidget> window;
    QProgressBar *bar = nullptr;
    if (fShowProgress) {
        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
        window->setFixedWidth(300);
        window->setStyleSheet(QStringLiteral("background-color: #2C2C2C; color: white;")); // colour 2894892
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(new QLabel(QStringLiteral("Downloaden van logo-bestanden..."), window.get()));
        bar = new QProgressBar(window.get());
        bar->setRange(0, 16);
        bar->setValue(0);
        layout->addWidget(bar);
        window->show();
    }

    SkinFetcherT fetcher;
    const auto index = fetcher.fetchText(fServerFolder.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(aPrefix)) + QStringLiteral(".ini"))));
    if (!index) {
        window.reset();
        MessageBoxEx(notFoundText(), kFoutmelding, MB_OK | MB_ICONERROR);
        return false;
    }

    // The index reads name=path.
    QString path = index->section(QLatin1Char('='), 1).trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QUrl pictureBase = fServerFolder.resolved(QUrl(path.left(path.lastIndexOf(QLatin1Char('/')) + 1)));

    if (const auto skinText = fetcher.fetchText(fServerFolder.resolved(QUrl(path)))) {
        QDir().mkpath(fPlace.skinFolder);
        QSaveFile file(fPlace.iniFile());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(skinText->toLatin1());
            file.commit();
        }
    }
    if (!QFileInfo::exists(fPlace.iniFile()))
        throw ETarvoError(kIniNietGevonden);

    SkinIniT ini;
    ini.load(fPlace.iniFile());
    ini.setValue(kMain, kPrefix, aPrefix);
    ini.save(fPlace.iniFile());

    bool allFetched = true;
    for (const SkinPictureKeyT &key : SkinPictureKeys()) {
        const QString value = ini.value(key.section, key.key);
        if (!value.isEmpty()) {
            const auto local = fPlace.pictureFile(value);
            const QString fileName = QFileInfo(ExpandPicturePath(value, fPlace.dataDir)).fileName();
            if (!local || fileName.isEmpty()) {
                fRefused << value;
                log(QStringLiteral("Afbeelding buiten de skinmap geweigerd: ") + value);
                allFetched = false;
            } else if (!fetcher.fetchFile(pictureBase.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(fileName)))), *local)) {
                allFetched = false;
            }
        }
        if (bar)
            bar->setValue(std::min(bar->value() + 1, 16));
    }
    if (bar) {
        bar->setValue(16);
        QEventLoop pause;
        QTimer::singleShot(250, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return allFetched;
}

void EnsureLoginSkin(const QUrl &aServerFolder, const LoginSkinPlaceT &aPlace, const QString &aPrefix)
{
    if (!IsSkinValid(aPlace, aPrefix))
        LoginSkinDownloaderT(aServerFolder, aPlace).download(aPrefix);
    if (!QFileInfo::exists(aPlace.iniFile()))
        throw ETarvoError(aPlace.iniFile() + QStringLiteral(" niet gevonden!"));
}

// ---- the news ticker ----

QList<NewsItemT> ParseNewsFeed(const QByteArray &aRss, const QDateTime &aSince)
{
    QList<NewsItemT> items;
    QXmlStreamReader xml(aRss);
    NewsItemT current;
    bool inItem = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("item")) {
                inItem = true;
                current = NewsItemT{};
            } else if (inItem && name == QLatin1String("description")) {
                current.description = xml.readElementText();
            } else if (inItem && name == QLatin1String("pubDate")) {
                current.published = QDateTime::fromString(xml.readElementText().trimmed(), Qt::RFC2822Date);
            } else if (inItem && name == QLatin1String("link")) {
                const QString link = xml.readElementText().trimmed();
                current.link = IsOpenableLink(link) ? link : QString();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item")) {
            inItem = false;
            const bool recent = !aSince.isValid() || (current.published.isValid() && current.published >= aSince);
            if (recent && !current.description.trimmed().isEmpty())
                items.append(current);
        }
    }
    if (xml.hasError())
        return {};
    return items;
}

QUrl NewsFeedUrl(const QUrl &aFeedServer, const QString &aKlantcode)
{
    QUrl url = aFeedServer;
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    url = url.resolved(QUrl(QStringLiteral("Feed.aspx")));
    url.setQuery(QStringLiteral("LIC=") + QString::fromLatin1(QUrl::toPercentEncoding(aKlantcode)));
    return url;
}

NewsFeedFetcherT::NewsFeedFetcherT(QObject *aParent)
    : QObject(aParent)
    , fManager(new QNetworkAccessManager(this))
{
}

NewsFeedFetcherT::~NewsFeedFetcherT()
{
    if (fReply) {
        fReply->disconnect(this);
        fReply->abort();
    }
}

void NewsFeedFetcherT::start(const QUrl &aUrl, const QDateTime &aSince)
{
    ApplyProxySettings(*fManager);
    QNetworkRequest request(aUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(SkinFetcherT::kTimeoutMs);
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    fReply = fManager->get(request);
    connect(fReply, &QNetworkReply::finished, this, [this, reply = fReply.data(), timer, aSince] {
        TDebug::Log(QString::asprintf("Retrieving RSS data took %.3f sec", timer->elapsed() / 1000.0),
                    QStringLiteral("NewsFeedFetcherT"));
        QList<NewsItemT> items;
        if (reply->error() == QNetworkReply::NoError)
            items = ParseNewsFeed(reply->readAll(), aSince);
        reply->deleteLater();
        emit finished(items);
    });
}

// ---- the read marker ----

void TCustomInlogSettings::load(const QString &aFile)
{
    if (!QFileInfo::exists(aFile))
        return;
    QSettings ini(aFile, QSettings::IniFormat);
    // Top-level keys are the "General" section of the file.
    if (!ini.contains(QStringLiteral("Datum")) && !ini.contains(QStringLiteral("Gelezen")))
        return;
    Datum = QDateTime::fromString(ini.value(QStringLiteral("Datum")).toString(), kDatumFormat);
    Gelezen = ini.value(QStringLiteral("Gelezen")).toString().trimmed() == QLatin1String("1");
}

void TCustomInlogSettings::save(const QString &aFile)
{
    QSettings ini(aFile, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Datum"), Datum.toString(kDatumFormat));
    ini.setValue(QStringLiteral("Gelezen"), Gelezen ? 1 : 0);
    ini.sync();
    changed = false;
}
