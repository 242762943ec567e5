#include "hdn/exchange/messages/AdviesPortaal.h"

#include "core/base/Exceptions.h"
#include "core/platform/AntwoordWacht.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/SecretStore.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "core/platform/EenmaligePost.h"
#include "core/platform/Wachttijd.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <memory>

bool IsXMLText(const QString &aText)
{
    return aText.left(6).toUpper() == QStringLiteral("<?XML ");
}

bool AdviesPortaalInstellingenT::ingesteld() const
{
    return !afm.trimmed().isEmpty() && !licentie.trimmed().isEmpty() && !wachtwoord.isEmpty() && url().isValid();
}

QUrl AdviesPortaalInstellingenT::url() const
{
    // A host name or address with an optional port: nothing that changes the
    // path or the scheme.
    static const QRegularExpression geldig(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$"));
    const QString h = host.trimmed();
    if (!geldig.match(h).hasMatch())
        return QUrl();
    return QUrl(QStringLiteral("https://") + h + QLatin1Char('/'), QUrl::StrictMode);
}

AdviesPortaalInstellingenT AdviesPortaalInstellingenT::programma()
{
    AdviesPortaalInstellingenT instellingen;
    EnvironmentInstellingenObjectT &omgeving = EnvironmentInstellingenObjectT::getInstance();
    instellingen.host = omgeving.readString(AdviesPortaalTeksten::kInstellingHost, true).trimmed();
    instellingen.licentie = omgeving.readString(AdviesPortaalTeksten::kInstellingLicentie, true).trimmed();
    instellingen.wachtwoord = SecretStoreT::instance().get(AdviesPortaalTeksten::kKluisNaam);
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    if (KantoorDataT *kantoor = database ? database->getKantoor() : nullptr)
        instellingen.afm = kantoor->AFMNummer.getValue().trimmed();
    return instellingen;
}

QStringList AdviesPortaalRegels(bool aFetchOnly, const QString &aXml, const AdviesPortaalInstellingenT &anInstellingen)
{
    QStringList regels{QStringLiteral("username=tarvo"), QStringLiteral("password=") + anInstellingen.wachtwoord,
                       QStringLiteral("method=hdn")};
    if (!aFetchOnly)
        regels << QStringLiteral("action=import") << QStringLiteral("xml=") + aXml;
    regels << QStringLiteral("afm=") + anInstellingen.afm << QStringLiteral("license=") + anInstellingen.licentie;
    return regels;
}

void PostAdviesPortaal(const QUrl &anUrl, const QStringList &someRegels, QString &aReply, const QString &aCaBestand,
                       int aTijdLimietMs)
{
    aReply.clear();
    if (anUrl.scheme() != QLatin1String("https"))
        throw ETarvoError(AdviesPortaalTeksten::kFoutVerbinding + QStringLiteral("alleen https is toegestaan"));
    QByteArray body;
    for (const QString &regel : someRegels) {
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(is < 0 ? regel : regel.left(is)) + '=' +
                QUrl::toPercentEncoding(is < 0 ? QString() : regel.mid(is + 1));
    }
    QNetworkRequest verzoek(anUrl);
    verzoek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    verzoek.setTransferTimeout(BegrensdeWachttijdMs(aTijdLimietMs));
    // The form holds the password: it goes to this address only.
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!aCaBestand.isEmpty()) {
        QFile ca(aCaBestand);
        if (!ca.open(QIODevice::ReadOnly))
            throw ETarvoError(AdviesPortaalTeksten::kFoutVerbinding + QStringLiteral("het certificaatbestand %1 kan niet "
                                                                                     "worden gelezen")
                                                                          .arg(aCaBestand));
        ssl.addCaCertificates(QSslCertificate::fromData(ca.readAll(), QSsl::Pem));
    }
    verzoek.setSslConfiguration(ssl);

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> antwoord(PostEenmalig(manager, verzoek, body));
    WachtOpAntwoord(*antwoord);
    const int status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (antwoord->error() != QNetworkReply::NoError)
        throw ETarvoError(AdviesPortaalTeksten::kFoutVerbinding + VerbindingsFoutTekst(*antwoord));
    if (status < 200 || status >= 300)
        throw ETarvoError(AdviesPortaalTeksten::kFoutVerbinding + QStringLiteral("HTTP-status %1").arg(status));
    aReply = QString::fromUtf8(antwoord->readAll());
}

bool CallAdviesPortaalHDN(bool aFetchOnly, const QString &aXml, QString &aReply,
                          const AdviesPortaalInstellingenT &anInstellingen)
{
    aReply.clear();
    if (!anInstellingen.ingesteld())
        return false;
    PostAdviesPortaal(anInstellingen.url(), AdviesPortaalRegels(aFetchOnly, aXml, anInstellingen), aReply,
                      anInstellingen.caBestand, anInstellingen.tijdLimietMs);
    return true;
}
