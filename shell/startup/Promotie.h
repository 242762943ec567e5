#pragma once

// The maker's promotion for the offices of one installation prefix: a small
// XML description per prefix on the promotion server says whether and what
// to show; the window (TfrmPromo) shows the page once when the browse window
// opens and reports to the maker's statistics service (IPromoData) when it
// was shown, how long, whether the user turned it off and how long the user
// was idle meanwhile. "promo_cfg.ini" remembers that the user turned the
// current promotion off.

#include "core/base/Types.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TfrmPromo;

// The promotion description, read from XML through its published properties.
class TPromoSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString URL MEMBER URL)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(bool Enabled MEMBER Enabled)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(QString StartDate MEMBER StartDate)
    Q_PROPERTY(QString EndDate MEMBER EndDate)
    Q_PROPERTY(QString ImgRechts MEMBER ImgRechts)
    Q_PROPERTY(QString ImgLinks MEMBER ImgLinks)
    Q_PROPERTY(int ButtonStartHoogte MEMBER ButtonStartHoogte)
    Q_PROPERTY(QString SluitenTekst MEMBER SluitenTekst)
public:
    TPromoSettings();

    // Reads the description; raises on XML that does not fit it.
    void loadFromXML(const QString &aText);
    QString toXML();
    // The XML it was last loaded from (its own defaults at first).
    const QString &xml() const { return fXml; }

    QString URL;
    QString Title;
    bool Enabled = false;
    int Height = 0;
    int Width = 0;
    QString StartDate;
    QString EndDate;
    QString ImgRechts;
    QString ImgLinks;
    int ButtonStartHoogte = 0;
    QString SluitenTekst;

private:
    QString fXml;
};

// What the user decided about the promotion: "LaatsteDatum" (0: nothing).
class TPromoLocalSettings
{
public:
    explicit TPromoLocalSettings(QString aFile) : fFile(std::move(aFile)) {}

    // Only when the file exists.
    void load();
    // Writes the key, flushes and clears the changed flag; errors ignored.
    void save();

    TDateTime LaatsteDatum() const { return fLaatsteDatum; }
    void setLaatsteDatum(TDateTime aValue);
    bool changed() const { return fChanged; }

private:
    QString fFile;
    TDateTime fLaatsteDatum = 0;
    bool fChanged = false;
};

// The maker's statistics service (SOAP, service "IPromoDataservice", port
// "IPromoDataPort"). Only DoPromo is called by the workstation.
class IPromoData
{
public:
    virtual ~IPromoData() = default;
    // Records one event; errors are for the caller to ignore.
    virtual void DoPromo(const QString &aPrefix, int aCode, const QString &aParameters) = 0;
};

// The SOAP client of IPromoData on the maker's web-service host.
class TPromoDataClient : public IPromoData
{
public:
    static constexpr const char *kEndpointPath = "scripts/PromoData.exe/soap/IPromoData";
    static constexpr const char *kNamespace = "urn:PromoDataIntf-IPromoData";

    // aHost: "https://host/" (the endpoint path is appended).
    explicit TPromoDataClient(QString aHost, int aTimeoutMs = 5000);
    void DoPromo(const QString &aPrefix, int aCode, const QString &aParameters) override;

    // The request's envelope (SOAP 1.1, RPC encoded).
    static QByteArray envelope(const QString &aPrefix, int aCode, const QString &aParameters);
    QString endpoint() const;

private:
    QString fHost;
    int fTimeoutMs;
};

struct PromotieServicesT
{
    // The promotion server ("https://host/"); the description is
    // "client/<prefix>.xml" below it. Empty: no promotion.
    QString promoServer;
    // The statistics client (none: no statistics).
    std::function<std::unique_ptr<IPromoData>()> statistiek;
    // "promo_cfg.ini" and the folder the page's images are kept in.
    QString localSettingsFile;
    QString tempFolder;
    int readTimeoutMs = 15000;
    // Shows the window modally (exec when empty); tests answer it.
    std::function<void(TfrmPromo &aWindow)> showModal;
    // Opens a link of the page in the desktop browser.
    std::function<void(const QString &anAddress)> openUrl;
    // Milliseconds of a steady clock, for the idle time (the system's when empty).
    std::function<qint64()> milliseconds;
};

namespace Promotie {
// The part of the customer code before the first "-" (the whole code when
// it has none).
QString Prefix(const QString &aKlantcode);
// "dd-mm-yyyy[ hh:nn[:ss]]" or ISO; none when unreadable.
std::optional<TDateTime> ReadMoment(const QString &aText);
// The description asks to show it now: an address, enabled, and now within
// start and end (an unreadable start or end counts as satisfied).
bool IsDue(const TPromoSettings &aSettings, TDateTime aNow);
// The user did not turn this promotion off.
bool LocalAllows(const TPromoSettings &aSettings, TDateTime aLaatsteDatum, TDateTime aNow);
// Only http and https addresses are fetched or opened.
bool IsWebAddress(const QString &anAddress);
// The local file of an image address: the temporary folder and the
// address's last segment; empty when that is no plain file name.
QString ImageFile(const QString &aTempFolder, const QString &anAddress);
// A GET of an http(s) address with a read time-out; none on any failure or
// a status other than 200.
std::optional<QByteArray> HttpGet(const QString &anAddress, int aTimeoutMs);
// HEAD, and a GET when the server's modification time differs from the
// local file's; the file gets the server's time. True when fetched.
bool FetchImage(const QString &anAddress, const QString &aTempFolder, int aTimeoutMs);
} // namespace Promotie

// Fetches the description for the customer code and, when due, shows the
// window modally; any failure ends it silently.
void ShowPromotie(const QString &aKlantcode, const PromotieServicesT &aServices);
