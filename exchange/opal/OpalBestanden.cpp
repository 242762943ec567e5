#include "exchange/opal/OpalBestanden.h"

#include "core/base/Dates.h"
#include "core/base/Windows1252.h"
#include "core/platform/PlatformPaths.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>

#include <cmath>

OpalMapT::OpalMapT(QString aRapportMap, QString aHypotheekId)
{
    if (aRapportMap.trimmed().isEmpty()) {
        fFout = QStringLiteral("Er is geen uitvoermap voor rapporten ingesteld.");
        return;
    }
    if (!PlatformPathsT::isPlainFileName(aHypotheekId)) {
        fFout = QStringLiteral("Het dossiernummer \"%1\" is geen geldige mapnaam; Opal kan niet worden gebruikt.")
                    .arg(aHypotheekId);
        return;
    }
    fDossierMap = QDir::cleanPath(QDir(aRapportMap).filePath(aHypotheekId));
}

QString OpalMapT::getOpalMap() const
{
    if (!isGeldig())
        return QString();
    const QString map = fDossierMap + QStringLiteral("/Opal/");
    QDir().mkpath(map);
    return map;
}

QString OpalMapT::bestand(const QString &aNaam) const
{
    return isGeldig() ? getOpalMap() + aNaam : QString();
}

QString OpalMapT::rapportKopie(const QString &aRapport) const
{
    return isGeldig() ? fDossierMap + QStringLiteral("/Opal_") + aRapport : QString();
}

// ---------------------------------------------------------------------------

namespace OpalTekst {

QString getal(double aWaarde)
{
    if (!std::isfinite(aWaarde))
        aWaarde = 0.0;
    QString tekst = QString::number(aWaarde, 'g', 15);
    tekst.replace(QLatin1Char('.'), QLatin1Char(','));
    return tekst;
}

std::optional<double> leesGetal(const QString &aTekst)
{
    QString tekst = aTekst.trimmed();
    if (tekst.isEmpty())
        return 0.0;
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double waarde = tekst.toDouble(&ok);
    if (!ok || !std::isfinite(waarde))
        return std::nullopt;
    return waarde;
}

QString datum(TDateTime aDatum)
{
    if (aDatum < 1.0)
        return QString();
    return QDateFromDate(aDatum).toString(QStringLiteral("yyyy-MM-dd"));
}

QString naarBase64(const QByteArray &aXml)
{
    return QString::fromLatin1(aXml.toBase64());
}

std::optional<QByteArray> uitBase64(const QString &aBase64)
{
    const auto gelezen = QByteArray::fromBase64Encoding(aBase64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!gelezen)
        return std::nullopt;
    const QByteArray &bytes = *gelezen;
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8(bytes);
    if (!utf8.hasError())
        return bytes;
    // An older copy in the ANSI code page: bring it to UTF-8, declaration
    // included, so the document reads it as it was written.
    QString oud = Windows1252T::decode(bytes);
    oud.replace(QRegularExpression(QStringLiteral("encoding\\s*=\\s*([\"'])[^\"']*\\1")),
                QStringLiteral("encoding=\"utf-8\""));
    return oud.toUtf8();
}

} // namespace OpalTekst

int OpalDoeljaar(TDateTime aIngangsdatum, int aLooptijd, int aLooptijdInMnd)
{
    const int jaar = aIngangsdatum >= 1.0 ? YearOfDate(aIngangsdatum) : 0;
    const int maand = aIngangsdatum >= 1.0 ? MonthOfDate(aIngangsdatum) : 0;
    return jaar + aLooptijd + (maand + aLooptijdInMnd > 12 ? 1 : 0);
}

int OpalDoeljaar(const HypotheekBerekeningItemDataT &aBerekening, const LeningdeelDataT &aLeningdeel)
{
    return OpalDoeljaar(aBerekening.Ingangsdatum.getValue(), aLeningdeel.Looptijd.getValue(),
                        aLeningdeel.LooptijdInMnd.getValue());
}

void ZetOpalBestandApart(const QString &aPad)
{
    const QString apart = aPad + QStringLiteral(".afgekeurd");
    QFile::remove(apart);
    if (!QFile::rename(aPad, apart))
        QFile::remove(aPad);
}

bool LaadOpalBestand(const QString &aPad, QDomDocument &aDocument, QString &aMelding)
{
    aMelding.clear();
    const QFileInfo info(aPad);
    if (!info.exists())
        return false;
    const QString naam = info.fileName();
    if (info.size() > OpalBestanden::kMaxBestandsGrootte) {
        ZetOpalBestandApart(aPad);
        aMelding = QStringLiteral("Het bestand %1 van Opal is te groot en is apart gezet.").arg(naam);
        return false;
    }
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        aMelding = QStringLiteral("Het bestand %1 van Opal kan niet worden gelezen.").arg(naam);
        return false;
    }
    QString fout;
    int regel = 0;
    if (!aDocument.setContent(bestand.readAll(), false, &fout, &regel)) {
        bestand.close();
        ZetOpalBestandApart(aPad);
        aMelding = QStringLiteral("Het bestand %1 van Opal is onleesbaar (regel %2: %3) en is apart gezet.")
                       .arg(naam)
                       .arg(regel)
                       .arg(fout);
        return false;
    }
    return true;
}

bool SchrijfOpalBestand(const QString &aPad, const QDomDocument &aDocument)
{
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray tekst = aDocument.toByteArray(2);
    if (!tekst.startsWith("<?xml"))
        tekst.prepend("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    return bestand.write(tekst) == tekst.size();
}

QDomElement OpalKind(const QDomElement &aOuder, const QString &aNaam)
{
    return aOuder.isNull() ? QDomElement() : aOuder.firstChildElement(aNaam);
}
