#include "shell/startup/Promotie.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/AntwoordWacht.h"
#include "core/platform/Log.h"
#include "core/platform/Omleiding.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/ProxyInstellingen.h"
#include "core/platform/Utility.h"
#include "core/platform/EenmaligePost.h"
#include "shell/startup/PromoForm.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

namespace {

struct PromoHttpAnswerT
{
    bool reached = false;
    int status = 0;
    QByteArray body;
    QDateTime lastModified;
};

enum class PromoVerbT { Get, Head, Post };

// One request on the calling (GUI) thread, waiting in a loop of its own;
// only http and https addresses are asked.
PromoHttpAnswerT promoRequest(PromoVerbT aVerb, const QString &anAddress, int aTimeoutMs,
                              const QByteArray &aBody = QByteArray(), const QByteArray &aSoapAction = QByteArray())
{
    PromoHttpAnswerT answer;
    if (!Promotie::IsWebAddress(anAddress))
        return answer;
    QNetworkAccessManager manager;
    ApplyProxySettings(manager);
    QNetworkRequest request{QUrl(anAddress)};
    request.setTransferTimeout(aTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = nullptr;
    switch (aVerb) {
    case PromoVerbT::Get: reply = manager.get(request); break;
    case PromoVerbT::Head: reply = manager.head(request); break;
    case PromoVerbT::Post:
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
        request.setRawHeader("SOAPAction", '"' + aSoapAction + '"');
        VolgGeenOmleiding(request);
        reply = PostEenmalig(manager, request, aBody);
        break;
    }
    std::unique_ptr<QNetworkReply> owner(reply);
    WachtOpAntwoord(*reply, {.lus = QEventLoop::AllEvents});
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.reached = answer.status > 0;
    answer.body = reply->readAll();
    answer.lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    return answer;
}

// A key outside any group is written in the file's [General] section.
const QString kLaatsteDatumSleutel = QStringLiteral("LaatsteDatum");

QString xmlEscapedPromo(const QString &aText)
{
    return aText.toHtmlEscaped();
}

} // namespace

// ---- the description -------------------------------------------------------------------------

TPromoSettings::TPromoSettings()
{
    setObjectName(QStringLiteral("TPromoSettings"));
    fXml = toXML();
}

void TPromoSettings::loadFromXML(const QString &aText)
{
    TUtility::XMLToObject(this, aText);
    fXml = aText;
}

QString TPromoSettings::toXML() { return TUtility::ObjectToXML(this, true); }

// ---- the local settings ----------------------------------------------------------------------

void TPromoLocalSettings::load()
{
    if (!QFileInfo::exists(fFile))
        return;
    QSettings ini(fFile, QSettings::IniFormat);
    const std::optional<TDateTime> moment =
        Promotie::ReadMoment(ini.value(kLaatsteDatumSleutel).toString());
    fLaatsteDatum = moment.value_or(0);
    fChanged = false;
}

void TPromoLocalSettings::setLaatsteDatum(TDateTime aValue)
{
    if (MillisecondsSinceEpoch(aValue) != MillisecondsSinceEpoch(fLaatsteDatum))
        fChanged = true;
    fLaatsteDatum = aValue;
}

void TPromoLocalSettings::save()
{
    QDir().mkpath(QFileInfo(fFile).absolutePath());
    QSettings ini(fFile, QSettings::IniFormat);
    ini.setValue(kLaatsteDatumSleutel,
                 fLaatsteDatum > 0 ? QDateTimeFromDate(fLaatsteDatum).toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))
                                   : QStringLiteral("0"));
    ini.sync();
    fChanged = false;
}

// ---- the statistics service ------------------------------------------------------------------

TPromoDataClient::TPromoDataClient(QString aHost, int aTimeoutMs) : fHost(std::move(aHost)), fTimeoutMs(aTimeoutMs)
{
    if (!fHost.isEmpty() && !fHost.endsWith(QLatin1Char('/')))
        fHost += QLatin1Char('/');
}

QString TPromoDataClient::endpoint() const { return fHost + QString::fromLatin1(kEndpointPath); }

QByteArray TPromoDataClient::envelope(const QString &aPrefix, int aCode, const QString &aParameters)
{
    const QString ns = QString::fromLatin1(kNamespace);
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                       "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                       "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                       "<NS1:DoPromo xmlns:NS1=\"%1\">"
                       "<Prefix xsi:type=\"xsd:string\">%2</Prefix>"
                       "<Code xsi:type=\"xsd:int\">%3</Code>"
                       "<Parameters xsi:type=\"xsd:string\">%4</Parameters>"
                       "</NS1:DoPromo></SOAP-ENV:Body></SOAP-ENV:Envelope>")
            .arg(ns, xmlEscapedPromo(aPrefix), QString::number(aCode), xmlEscapedPromo(aParameters));
    return text.toUtf8();
}

void TPromoDataClient::DoPromo(const QString &aPrefix, int aCode, const QString &aParameters)
{
    const PromoHttpAnswerT answer =
        promoRequest(PromoVerbT::Post, endpoint(), fTimeoutMs, envelope(aPrefix, aCode, aParameters),
                     QByteArray(kNamespace) + "#DoPromo");
    if (answer.status != 200)
        throw ETarvoError(QStringLiteral("DoPromo: HTTP ") + QString::number(answer.status));
}

// ---- the rules -------------------------------------------------------------------------------

namespace Promotie {

QString Prefix(const QString &aKlantcode)
{
    const QString code = aKlantcode.trimmed();
    const int dash = code.indexOf(QLatin1Char('-'));
    return dash < 0 ? code : code.left(dash);
}

std::optional<TDateTime> ReadMoment(const QString &aText)
{
    const QString text = aText.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const char *format : {"dd-MM-yyyy hh:mm:ss", "dd-MM-yyyy hh:mm", "d-M-yyyy h:mm:ss", "d-M-yyyy h:mm",
                               "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd hh:mm:ss"}) {
        const QDateTime moment = QDateTime::fromString(text, QString::fromLatin1(format));
        if (moment.isValid())
            return DateTimeFromQDateTime(moment);
    }
    for (const char *format : {"dd-MM-yyyy", "d-M-yyyy", "yyyy-MM-dd"}) {
        const QDate day = QDate::fromString(text, QString::fromLatin1(format));
        if (day.isValid())
            return DateFromQDate(day);
    }
    return std::nullopt;
}

bool IsDue(const TPromoSettings &aSettings, TDateTime aNow)
{
    if (aSettings.URL.trimmed().isEmpty() || !aSettings.Enabled)
        return false;
    const qint64 now = MillisecondsSinceEpoch(aNow);
    const std::optional<TDateTime> start = ReadMoment(aSettings.StartDate);
    const std::optional<TDateTime> end = ReadMoment(aSettings.EndDate);
    return (!start || MillisecondsSinceEpoch(*start) <= now) && (!end || now <= MillisecondsSinceEpoch(*end));
}

bool LocalAllows(const TPromoSettings &aSettings, TDateTime aLaatsteDatum, TDateTime aNow)
{
    const std::optional<TDateTime> end = ReadMoment(aSettings.EndDate);
    const qint64 laatste = MillisecondsSinceEpoch(aLaatsteDatum);
    // The promotion the user turned off: only once it has passed.
    if (MillisecondsSinceEpoch(end.value_or(aNow)) == laatste && MillisecondsSinceEpoch(aNow) <= laatste)
        return false;
    if (aLaatsteDatum > 0 && laatste > MillisecondsSinceEpoch(end.value_or(0)))
        return false;
    return true;
}

bool IsWebAddress(const QString &anAddress)
{
    const QUrl url(anAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString ImageFile(const QString &aTempFolder, const QString &anAddress)
{
    const QString path = QUrl(anAddress).path();
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Only a plain name inside the temporary folder, never a path of the server's choosing.
    if (!PlatformPathsT::isPlainFileName(name))
        return QString();
    return QDir(aTempFolder).filePath(name);
}

std::optional<QByteArray> HttpGet(const QString &anAddress, int aTimeoutMs)
{
    const PromoHttpAnswerT answer = promoRequest(PromoVerbT::Get, anAddress, aTimeoutMs);
    if (answer.status != 200)
        return std::nullopt;
    return answer.body;
}

bool FetchImage(const QString &anAddress, const QString &aTempFolder, int aTimeoutMs)
{
    const QString local = ImageFile(aTempFolder, anAddress);
    if (local.isEmpty() || !IsWebAddress(anAddress))
        return false;
    const PromoHttpAnswerT head = promoRequest(PromoVerbT::Head, anAddress, aTimeoutMs);
    if (head.status != 200)
        return false;
    const QFileInfo file(local);
    const QDateTime server = head.lastModified.toUTC();
    const QDateTime mine = file.exists() ? file.lastModified().toUTC() : QDateTime();
    // Whole seconds: the server's time has no finer grain.
    if (server.isValid() && mine.isValid() && server.toSecsSinceEpoch() == mine.toSecsSinceEpoch())
        return false;
    const PromoHttpAnswerT image = promoRequest(PromoVerbT::Get, anAddress, aTimeoutMs);
    if (image.status != 200 || image.body.size() <= 4)
        return false;
    QDir().mkpath(aTempFolder);
    QFile out(local);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    out.write(image.body);
    // Written out first: a later flush would stamp the file with now.
    out.flush();
    if (server.isValid())
        out.setFileTime(server, QFileDevice::FileModificationTime);
    return true;
}

} // namespace Promotie

// ---- showing ---------------------------------------------------------------------------------

void ShowPromotie(const QString &aKlantcode, const PromotieServicesT &aServices)
{
    try {
        const QString prefix = Promotie::Prefix(aKlantcode);
        if (prefix.isEmpty() || aServices.promoServer.trimmed().isEmpty())
            return;
        QString server = aServices.promoServer.trimmed();
        if (!server.endsWith(QLatin1Char('/')))
            server += QLatin1Char('/');
        const QString address = server + QStringLiteral("client/") +
                                QString::fromLatin1(QUrl::toPercentEncoding(prefix)) + QStringLiteral(".xml");
        const std::optional<QByteArray> xml = Promotie::HttpGet(address, aServices.readTimeoutMs);
        if (!xml)
            return;
        TPromoSettings settings;
        settings.loadFromXML(QString::fromUtf8(*xml));
        if (!Promotie::IsDue(settings, Now()))
            return;
        TfrmPromo window(settings, prefix, aServices);
        if (!window.mayShow())
            return;
        window.prepare();
        if (aServices.showModal)
            aServices.showModal(window);
        else
            window.exec();
    } catch (...) {
        // A promotion never stands in the adviser's way.
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("ShowPromotie"));
    }
}
