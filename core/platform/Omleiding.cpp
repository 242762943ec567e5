#include "core/platform/Omleiding.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

void VolgGeenOmleiding(QNetworkRequest &aVerzoek)
{
    aVerzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
}

QString OmleidingGeweigerd(const QNetworkReply &anAntwoord)
{
    const int status = anAntwoord.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant naar = anAntwoord.attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (status < 300 || status > 399 || !naar.isValid())
        return QString();
    const QUrl doel = anAntwoord.url().resolved(naar.toUrl());
    return QStringLiteral("De dienst op %1 verwijst door naar %2. Tarvo stuurt de gegevens niet door naar een "
                          "ander adres; controleer het adres van de dienst in de instellingen.")
        .arg(anAntwoord.url().host(), doel.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
}
