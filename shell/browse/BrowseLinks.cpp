#include "shell/browse/BrowseLinks.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

const QList<BrowseDocumentT> &BrowseDocuments()
{
    const QString d = QStringLiteral("&Documenten");
    static const QList<BrowseDocumentT> documents{
        {d, QStringLiteral("Klantprofiel"), QStringLiteral("klantprofiel_met_hypotheek.doc")},
        {d, QStringLiteral("Klantprofiel - geen hypotheek"), QStringLiteral("klantprofiel_zonder_hypotheek.doc")},
        {d, QStringLiteral("Klantprofiel vrij"), QStringLiteral("Klantprofiel_Vrij_met_hypotheek.doc")},
        {d, QStringLiteral("Klantprofiel vrij - geen hypotheek"), QStringLiteral("Klantprofiel_Vrij_zonder_hypotheek.doc")},
        {d, QStringLiteral("Gedragscode GHF augustus 2011"), QStringLiteral("gedragscodehypothecairefinancieringen_2011.pdf")},
        {d, QStringLiteral("NHG &Werkgeversverklaring"), QStringLiteral("NHG_Werkgeversverklaring.pdf")},
        {d, QStringLiteral("Aanvraag bankgarantie"), QStringLiteral("EDC aanvraag bankgarantie.doc")},
        {d, QStringLiteral("NIBUD-uitgavenformulier"), QStringLiteral("uitgavenNIBUD.doc")},
        {d, QStringLiteral("Handleiding Tarvo"), QStringLiteral("Handleiding Tarvo 1.0.pdf")},
        {d, QStringLiteral("Handleiding dossier"), QStringLiteral("Handleiding Dossier.pdf")},
        {QStringLiteral("Dossier"), QStringLiteral("Handleiding dossier"), QStringLiteral("Handleiding Dossier.pdf")},
        {d, QStringLiteral("Handleiding HDN"), QStringLiteral("HDN in Tarvo.pdf")},
        {QStringLiteral("&HDN"), QStringLiteral("Handleiding HDN"), QStringLiteral("HDN in Tarvo.pdf")},
        {d, QStringLiteral("Handleiding DA/DX"), QStringLiteral("Handleiding  DA-DX.pdf")},
        {QStringLiteral("&HDN"), QStringLiteral("Handleiding DA/DX"), QStringLiteral("Handleiding  DA-DX.pdf")},
        {d, QStringLiteral("&Handleiding bestaande voorzieningen"), QStringLiteral("Handleiding bestaande voorzieningen.pdf")},
        {d, QStringLiteral("Handleiding diverse onderwerpen"), QStringLiteral("Handleiding diverse onderwerpen.pdf")},
        {d, QStringLiteral("Scenario Arbeidsongeschiktheid"), QStringLiteral("Scenario Arbeidsongeshiktheid.pdf")},
        {d, QStringLiteral("Scenario lang leven"), QStringLiteral("Scenario Lang Leven.pdf")},
        {d, QStringLiteral("Scenario Overlijden"), QStringLiteral("Scenario Overlijden.pdf")},
        {d, QStringLiteral("Scenario Werkloosheid"), QStringLiteral("Scenario Werkloosheid.pdf")},
    };
    return documents;
}

const QList<SchadeKnopT> &SchadeKnoppen()
{
    const QString pakket = QStringLiteral("prod=VWP&afspr=A443_VWP_X74299");
    static const QList<SchadeKnopT> knoppen{
        {QStringLiteral("Autoverzekering tot 15.000 km"), QStringLiteral("prod=VOW&afspr=A443_VOW_X74299"), QString()},
        {QStringLiteral("Autoverzekering meer dan 15.000 km"), QStringLiteral("prod=VOW&afspr=A443_VOW_X74298"), QString()},
        {QStringLiteral("Woonhuisverzekeringen (inboedel, glas, aansprakelijkheid, woonhuis)"), pakket,
         QStringLiteral("keuzeWonen=YES&groepPakketsamenstellingTonen=NO")},
        {QStringLiteral("Rechtsbijstandverzekering"), pakket,
         QStringLiteral("keuzeRechtsbijstand=YES&groepPakketsamenstellingTonen=NO")},
        {QStringLiteral("Doorlopende reisverzekering"), pakket,
         QStringLiteral("keuzeDoorlopendeReis=YES&groepPakketsamenstellingTonen=NO")},
        {QStringLiteral("Veelgestelde vragen en antwoorden"), QString(), QString(), true},
    };
    return knoppen;
}

QString SchadeKnopAdres(const SchadeKnopT &aKnop, const QString &aHost, const QString &aVragenPagina)
{
    if (aKnop.vragenPagina)
        return aVragenPagina.trimmed();
    QString host = aHost.trimmed();
    if (host.isEmpty())
        return {};
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    QString adres = host + QStringLiteral("/internet/MaintainApplicationINTFM?tp=A443&dialoog=offerte&") + aKnop.product +
                    QStringLiteral("&logo=0&tfc=FFFFFF&tbc=113388&gfc=113388&qbc=FFFFFF&gbc=FFFFFF&abc=FFFFFF&pbc=FFFFFF");
    if (!aKnop.extra.isEmpty())
        adres += QLatin1Char('&') + aKnop.extra;
    return adres;
}

QString EDRAdres(const QString &aHost, const QString &aPath)
{
    QString host = aHost.trimmed();
    if (host.isEmpty())
        return {};
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host + aPath;
}

bool IsWebAddress(const QString &anAddress)
{
    const QUrl url(anAddress.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString FileInsideFolder(const QString &aFolder, const QString &aFileName)
{
    if (aFolder.isEmpty() || !PlatformPathsT::isPlainFileName(aFileName))
        return {};
    const QString folder = QFileInfo(aFolder).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    const QFileInfo file(QDir(folder).filePath(aFileName));
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || !file.isFile())
        return {};
    // A link inside the folder may point anywhere: the real file counts.
    if (!real.startsWith(folder + QLatin1Char('/')))
        return {};
    return file.absoluteFilePath();
}
