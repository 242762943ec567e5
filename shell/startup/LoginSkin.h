#pragma once

// The login window's skin ("CustomLogin.ini" with its pictures, per
// installation prefix, downloaded from the maker's software server), the
// links of its buttons, and the news ticker's feed and read marker.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QMetaType>
#include <QPair>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// ---- prefix and links ----

// The part of the customer code before the first "-", trimmed; "ALG" when that
// is shorter than three characters or there is no "-".
QString InstallatiePrefix(const QString &aKlantcode);

// "%PREFIX%" replaced; a target that begins with "HTTP:" (any case) gets
// "&r=" and the random number as 8 hexadecimal digits.
QString LinkTarget(const QString &aTarget, const QString &aPrefix, quint32 aRandom);

// Links from a skin or a feed are opened only when they are web addresses.
bool IsOpenableLink(const QString &aTarget);

// Opens links; tests put their own opener in. False when refused or failed.
using LinkOpenerFn = std::function<bool(const QUrl &)>;
void SetLinkOpener(LinkOpenerFn anOpener);
bool OpenLink(const QString &aTarget, const QString &aPrefix);

// ---- the skin ----

// The skin file as the maker writes it: "[Section]" and "Key=Value" lines,
// names without regard to case, values taken as they are (backslashes are
// path separators, not escapes).
class SkinIniT
{
public:
    // False when the file cannot be read.
    bool load(const QString &aFile);
    bool save(const QString &aFile) const;
    static SkinIniT fromText(const QString &aText);

    QStringList sections() const;
    QStringList keys(const QString &aSection) const;
    bool hasSection(const QString &aSection) const;
    QString value(const QString &aSection, const QString &aKey, const QString &aDefault = {}) const;
    void setValue(const QString &aSection, const QString &aKey, const QString &aValue);

private:
    struct SectionT
    {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    const SectionT *find(const QString &aSection) const;
    QList<SectionT> fSections;
};

// Picture paths of a skin: "%DATA%" replaced (any case) by the data folder,
// doubled backslashes made single, backslashes turned into "/".
QString ExpandPicturePath(const QString &aPath, const QString &aDataDir);

// The keys of a skin that name pictures, in download order.
struct SkinPictureKeyT
{
    QString section;
    QString key;
};
const QList<SkinPictureKeyT> &SkinPictureKeys();

// Where the skin lives and where its pictures may be written.
struct LoginSkinPlaceT
{
    QString skinFolder; // holds "CustomLogin.ini"; every downloaded file stays inside it
    QString dataDir;    // replaces "%DATA%"

    QString iniFile() const;
    // The local file a picture path of the skin names, when it lies inside
    // the skin folder (relative paths are taken from the skin folder); none
    // when it would leave it.
    std::optional<QString> pictureFile(const QString &aSkinPath) const;
};

// Valid for the prefix: the file exists, "Main"/"Prefix" matches (any case),
// and every picture it names exists, is larger than 1 byte and loads.
bool IsSkinValid(const LoginSkinPlaceT &aPlace, const QString &aPrefix);

// One fetch with up to four attempts; the caller waits for the result while
// events keep being processed.
class SkinFetcherT
{
public:
    static constexpr int kAttempts = 4;
    static constexpr int kTimeoutMs = 30000;

    explicit SkinFetcherT(QNetworkAccessManager *aManager = nullptr);
    ~SkinFetcherT();

    // Text longer than 8 characters, or none.
    std::optional<QString> fetchText(const QUrl &aUrl);
    // More than 7 bytes stored in aLocalFile (its folder made first); false
    // otherwise.
    bool fetchFile(const QUrl &aUrl, const QString &aLocalFile);
    int attempts() const { return fAttempts; }

private:
    std::optional<QByteArray> get(const QUrl &aUrl);

    QNetworkAccessManager *fManager;
    bool fOwnsManager;
    int fAttempts = 0;
};

// Downloads the skin of a prefix from the server folder
// "<server>/software/customlogins/".
class LoginSkinDownloaderT
{
public:
    static inline const QString kFoutmelding = QStringLiteral("Foutmelding");
    static QString notFoundText();
    static inline const QString kIniNietGevonden =
        QStringLiteral("Kan het bestand CustomLogin.ini niet vinden of downloaden!");

    LoginSkinDownloaderT(QUrl aServerFolder, LoginSkinPlaceT aPlace);

    // True when the skin and its pictures were fetched. A failure to fetch the
    // index shows the error box and leaves the local skin as it was; a missing
    // skin file afterwards raises ETarvoError. Picture names that would leave
    // the skin folder are refused (logged) and not written.
    bool download(const QString &aPrefix);
    // Picture names refused in the last download.
    const QStringList &refused() const { return fRefused; }
    void setShowProgress(bool aShow) { fShowProgress = aShow; }

private:
    QUrl fServerFolder;
    LoginSkinPlaceT fPlace;
    QStringList fRefused;
    bool fShowProgress = true;
};

// Makes sure the skin is there and valid for the prefix, downloading it when
// needed; raises when the skin file is missing in the end.
void EnsureLoginSkin(const QUrl &aServerFolder, const LoginSkinPlaceT &aPlace, const QString &aPrefix);

// ---- the news ticker ----

struct NewsItemT
{
    QDateTime published;
    QString description; // HTML
    QString link;        // empty unless http or https
};
Q_DECLARE_METATYPE(NewsItemT)

// The items of an RSS text published at or after aSince with a description
// that is not blank; none when the text is no feed.
QList<NewsItemT> ParseNewsFeed(const QByteArray &aRss, const QDateTime &aSince);

// "Feed.aspx?LIC=" + customer code on the feed server.
QUrl NewsFeedUrl(const QUrl &aFeedServer, const QString &aKlantcode);

// Fetches the feed without blocking the GUI thread; reports once with
// finished (no items on any error). Deleting the fetcher (the window hides)
// aborts a fetch still running.
class NewsFeedFetcherT : public QObject
{
    Q_OBJECT
public:
    explicit NewsFeedFetcherT(QObject *aParent = nullptr);
    ~NewsFeedFetcherT() override;

    void start(const QUrl &aUrl, const QDateTime &aSince);
    bool running() const { return !fReply.isNull(); }

signals:
    void finished(const QList<NewsItemT> &anItems);

private:
    QNetworkAccessManager *fManager;
    QPointer<QNetworkReply> fReply;
};

// The read marker "lichtkrant.xml" (an INI file despite its name).
class TCustomInlogSettings
{
public:
    QDateTime Datum;
    bool Gelezen = false;
    bool changed = false;

    // Reads only when the file and its section exist.
    void load(const QString &aFile);
    void save(const QString &aFile);
};
