#include "hdn/exchange/HDNOfferte.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QDomElement kind(const QDomElement &anElement, const char *aName)
{
    return anElement.firstChildElement(QString::fromLatin1(aName));
}

int getal(const QDomElement &anElement, const char *aName)
{
    return kind(anElement, aName).text().trimmed().toInt();
}

// "Dag", "Maand" and "Jaar" joined by "-", as the message gives them.
QString datumTekst(const QDomElement &aDatum)
{
    if (aDatum.isNull())
        return QString();
    return kind(aDatum, "Dag").text().trimmed() + QLatin1Char('-') + kind(aDatum, "Maand").text().trimmed() +
           QLatin1Char('-') + kind(aDatum, "Jaar").text().trimmed();
}

TDateTime datum(const QDomElement &aDatum)
{
    const QDate d(getal(aDatum, "Jaar"), getal(aDatum, "Maand"), getal(aDatum, "Dag"));
    return d.isValid() ? DateFromQDate(d) : 0;
}

} // namespace

QString GetDossierHDNDir(const QString &anOutputFolder, const QString &aHypotheekId)
{
    // The key names a folder inside the output folder and nothing else.
    if (!PlatformPathsT::isPlainFileName(aHypotheekId))
        throw ETarvoError(QStringLiteral("Ongeldige sleutel van de berekening: ") + aHypotheekId);
    const QString folder = QDir(QDir(anOutputFolder).filePath(aHypotheekId)).filePath(QStringLiteral("HDN"));
    if (!QDir().mkpath(folder))
        throw ETarvoError(QStringLiteral("Kan de directory ") + folder + QStringLiteral(" niet aanmaken"));
    return folder;
}

QStringList FilesByTime(const QString &aFolder, const QString &aPattern)
{
    QFileInfoList files = QDir(aFolder).entryInfoList({aPattern}, QDir::Files);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        if (ta != tb)
            return ta < tb;
        return a.fileName() < b.fileName();
    });
    QStringList paths;
    for (const QFileInfo &file : std::as_const(files))
        paths << file.absoluteFilePath();
    return paths;
}

std::optional<OfferteBerichtT> LeesOfferte(const QString &aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het bestand kan niet worden gelezen: ") + file.errorString());
    QDomDocument document;
    QString fout;
    if (!document.setContent(&file, &fout))
        throw ETarvoError(QStringLiteral("Geen geldig XML-bericht: ") + fout);
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Offerte"))
        return std::nullopt;
    const QDomElement header = kind(root, "Header");
    const QDomElement data = kind(root, "OfferteData");
    OfferteBerichtT offerte;
    offerte.verzenderNaam = kind(header, "VerzenderNaam").text().trimmed();
    offerte.verzenderNrHDN = getal(header, "VerzenderNrHDN");
    offerte.aanvraagVolgNr = kind(header, "AanvraagVolgNr").text().trimmed();
    offerte.aanvraagVersie = getal(header, "AanvraagVersie");
    offerte.verzendDatum = datum(kind(header, "VerzendDt"));
    offerte.acceptatieDatum = datumTekst(kind(data, "AcceptatieDt"));
    offerte.geldigheidsDatum = datumTekst(kind(data, "GeldigheidsDt"));
    return offerte;
}
