#include "hdn/exchange/transport/HDNKanaal.h"

#include "core/platform/AntwoordWacht.h"
#include "core/platform/EenmaligePost.h"
#include "core/platform/Registry.h"
#include "core/platform/Wachttijd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QSslConfiguration>
#include <QThread>

#include <memory>

namespace {

constexpr int kKanaalTijdslimietMs = 60000;

bool kanaalIsLoopback(const QString &aHost)
{
    if (aHost.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress adres(aHost);
    return !adres.isNull() && adres.isLoopback();
}

// A name in aMap not yet taken: the answer never replaces an answer that is
// still waiting there.
QString kanaalVrijeNaam(const QString &aMap, const QString &aBasis)
{
    QString naam = aBasis + QStringLiteral(".xml");
    for (int n = 2; QFileInfo::exists(QDir(aMap).filePath(naam)); ++n)
        naam = aBasis + QStringLiteral("_%1.xml").arg(n);
    return naam;
}

bool kanaalSchrijfHeel(const QString &aPad, const QByteArray &anInhoud)
{
    // Written aside and renamed: the in folder's processor never reads half
    // an answer.
    QSaveFile bestand(aPad);
    return bestand.open(QIODevice::WriteOnly) && bestand.write(anInhoud) == anInhoud.size() &&
           bestand.commit();
}

QString kanaalReden(const HDNKanaalAntwoordT &anAntwoord)
{
    if (!anAntwoord.fout.isEmpty())
        return anAntwoord.fout;
    QString tekst =
        QStringLiteral("het HDN-kanaal antwoordde met HTTP-status %1").arg(anAntwoord.status);
    const QString body = QString::fromUtf8(anAntwoord.inhoud.left(200)).simplified();
    if (!body.isEmpty())
        tekst += QStringLiteral(" (") + body + QLatin1Char(')');
    return tekst;
}

} // namespace

QUrl HDNKanaalAdres(const QString &anHDNMap)
{
    const RegistryT sleutel(ProductRegistryRoot(),
                            QString::fromLatin1(TarvoProductKey) + HDNKanaalTeksten::kSleutel,
                            false);
    QString adres = sleutel.readString(HDNKanaalTeksten::kAdres).value_or(QString()).trimmed();
    if (adres.isEmpty() && !anHDNMap.trimmed().isEmpty()) {
        const QString bestand = QDir(anHDNMap).filePath(HDNKanaalTeksten::kInstallatieBestand);
        if (QFileInfo(bestand).isFile())
            adres =
                QSettings(bestand, QSettings::IniFormat)
                    .value(HDNKanaalTeksten::kSleutel + QLatin1Char('/') + HDNKanaalTeksten::kAdres)
                    .toString()
                    .trimmed();
    }
    return adres.isEmpty() ? QUrl() : QUrl(adres, QUrl::StrictMode);
}

QString HDNKanaalAdresGeweigerd(const QUrl &anAdres)
{
    const QString schema = anAdres.scheme().toLower();
    if (anAdres.isValid() && !anAdres.host().isEmpty() &&
        (schema == QLatin1String("https") ||
         (schema == QLatin1String("http") && kanaalIsLoopback(anAdres.host()))))
        return QString();
    return HDNKanaalTeksten::kAdresOngeldig.arg(anAdres.toString());
}

HDNKanaalAntwoordT HDNKanaalPost(const QUrl &anAdres, const QByteArray &aBericht)
{
    HDNKanaalAntwoordT uit;
    QNetworkRequest verzoek(anAdres);
    verzoek.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/xml; charset=utf-8"));
    verzoek.setTransferTimeout(BegrensdeWachttijdMs(kKanaalTijdslimietMs));
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    verzoek.setSslConfiguration(ssl);

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> antwoord(PostEenmalig(manager, verzoek, aBericht));
    WachtOpAntwoord(*antwoord);
    uit.status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    uit.inhoud = antwoord->readAll();
    // An HTTP error status is the channel's answer, read by the caller; any
    // other failure means no answer came.
    if (antwoord->error() != QNetworkReply::NoError && uit.status == 0)
        uit.fout =
            QStringLiteral("het HDN-kanaal is niet bereikt: ") + VerbindingsFoutTekst(*antwoord);
    return uit;
}

HDNKanaalVerslagT VerzendHDNBerichten(const QString &anOutdir, const QString &anIndir,
                                      const QUrl &anAdres, const HDNKanaalPostT &aPost,
                                      const HDNKanaalVerloopT &aVerloop)
{
    HDNKanaalVerslagT verslag;
    const QDir outdir(anOutdir);
    const QStringList berichten =
        outdir.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDir::Name);
    if (berichten.isEmpty())
        return verslag;
    const QString geweigerd = HDNKanaalAdresGeweigerd(anAdres);
    if (!geweigerd.isEmpty()) {
        verslag.blijven = int(berichten.size());
        verslag.meldingen << QStringLiteral("De HDN-berichten zijn niet verzonden: ") + geweigerd +
                                 QLatin1Char('.');
        return verslag;
    }
    const QString verzondenMap = QDir::cleanPath(
        outdir.absoluteFilePath(QStringLiteral("../") + HDNKanaalTeksten::kVerzondenMap));
    // Each message counts as done however its turn ends.
    struct NaBerichtT
    {
        const HDNKanaalVerloopT &verloop;
        ~NaBerichtT()
        {
            if (verloop.naBericht)
                verloop.naBericht();
        }
    };
    for (qsizetype i = 0; i < berichten.size(); ++i) {
        if ((aVerloop.stop && aVerloop.stop->load()) || QThread::currentThread()->isInterruptionRequested()) {
            // What was not reached waits for the next pass, unsaid: the
            // window is closing or the program stopping.
            verslag.blijven += int(berichten.size() - i);
            break;
        }
        const NaBerichtT naBericht{aVerloop};
        const QString naam = berichten.at(i);
        const QString pad = outdir.filePath(naam);
        QFile bestand(pad);
        if (!bestand.open(QIODevice::ReadOnly)) {
            ++verslag.blijven;
            verslag.meldingen << HDNKanaalTeksten::kNietVerzonden.arg(
                naam, QStringLiteral("het bestand kan niet worden gelezen"));
            continue;
        }
        const QByteArray inhoud = bestand.readAll();
        bestand.close();
        const HDNKanaalAntwoordT antwoord = aPost(anAdres, inhoud);
        if (!antwoord.fout.isEmpty()) {
            // The channel is out of reach: the others would fail the same way.
            verslag.blijven += int(berichten.size() - i);
            verslag.meldingen << HDNKanaalTeksten::kNietVerzonden.arg(naam, antwoord.fout);
            break;
        }
        if (antwoord.status < 200 || antwoord.status >= 300) {
            ++verslag.blijven;
            verslag.meldingen << HDNKanaalTeksten::kNietVerzonden.arg(naam, kanaalReden(antwoord));
            continue;
        }
        ++verslag.verzonden;
        // The message went: it leaves the out folder whatever happens to the
        // answer, or the next pass would place the application twice.
        QDir().mkpath(verzondenMap);
        const QString bewaard =
            QDir(verzondenMap)
                .filePath(kanaalVrijeNaam(verzondenMap, QFileInfo(naam).completeBaseName()));
        if (!QFile::rename(pad, bewaard) && !QFile::remove(pad))
            verslag.meldingen
                << QStringLiteral(
                       "Het verzonden HDN-bericht %1 kan niet uit %2 worden gehaald; verwijder "
                       "het daar, anders wordt het opnieuw verzonden.")
                       .arg(naam, QDir::toNativeSeparators(anOutdir));
        if (antwoord.inhoud.trimmed().isEmpty())
            continue;
        const QString antwoordPad = QDir(anIndir).filePath(kanaalVrijeNaam(
            anIndir, QFileInfo(naam).completeBaseName() + QStringLiteral("_antwoord")));
        if (kanaalSchrijfHeel(antwoordPad, antwoord.inhoud))
            ++verslag.antwoorden;
        else
            verslag.meldingen
                << QStringLiteral(
                       "Het antwoord op HDN-bericht %1 kan niet in %2 worden geschreven.")
                       .arg(naam, QDir::toNativeSeparators(anIndir));
    }
    return verslag;
}
