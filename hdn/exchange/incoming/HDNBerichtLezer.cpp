#include "hdn/exchange/incoming/HDNBerichtLezer.h"

#include "core/base/Exceptions.h"
#include "hdn/exchange/HDNXml.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <limits>


namespace {

HDNGelezenT apart(const QString &aReden)
{
    HDNGelezenT gelezen;
    gelezen.uitkomst = HDNGelezenT::UitkomstT::Apart;
    gelezen.reden = aReden;
    return gelezen;
}

// The first required element of the kind that the message lacks; empty
// when none is missing.
QString ontbreekt(const QDomElement &aWortel, const QStringList &aPaden)
{
    for (const QString &pad : aPaden) {
        const qsizetype laatste = pad.lastIndexOf(QLatin1Char('/'));
        const QString ouderPad = laatste < 0 ? QString() : pad.left(laatste);
        const QString naam = pad.mid(laatste + 1);
        const QList<QDomElement> ouders = HDNElementen(aWortel, ouderPad);
        // A path of single steps must lead somewhere; one through "X*" may
        // find no X at all.
        if (ouders.isEmpty() && !ouderPad.contains(QLatin1Char('*')))
            return pad;
        for (const QDomElement &ouder : ouders)
            if (ouder.firstChildElement(naam).isNull())
                return pad;
    }
    return QString();
}

QString geenGetal(const QDomElement &aWortel, const QStringList &aPaden)
{
    for (const QString &pad : aPaden)
        for (const QDomElement &element : HDNElementen(aWortel, pad)) {
            const std::optional<qint64> waarde = hdn_xml::getal(element.text());
            if (!waarde || *waarde < std::numeric_limits<qint32>::min() || *waarde > std::numeric_limits<qint32>::max())
                return QStringLiteral("%1 is geen geheel getal: \"%2\"").arg(pad, element.text().trimmed());
        }
    return QString();
}

// The receiver the message names, compared with the office's number as
// numbers where both are numbers (leading zeros do not count).
bool isVoorKantoor(const QString &aOntvanger, const QString &anHDNnummer)
{
    if (aOntvanger.isEmpty() || anHDNnummer.trimmed().isEmpty())
        return true;
    bool okBericht = false;
    bool okKantoor = false;
    const qint64 bericht = aOntvanger.toLongLong(&okBericht);
    const qint64 kantoor = anHDNnummer.trimmed().toLongLong(&okKantoor);
    if (okBericht && okKantoor)
        return bericht == kantoor;
    return aOntvanger == anHDNnummer.trimmed();
}

} // namespace

HDNGelezenT LeesHDNBericht(const QString &aPad, const QString &anHDNnummer)
{
    HDNGelezenT gelezen;
    const QFileInfo info(aPad);
    if (info.size() > HDNLezerTeksten::kGrootsteBericht)
        return apart(QStringLiteral("het bestand is groter dan 50 MB"));
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        gelezen.reden = QStringLiteral("het bestand kan niet worden gelezen: ") + bestand.errorString();
        return gelezen;
    }
    // Read no more than the limit, whatever the file grew to meanwhile.
    const QByteArray inhoud = bestand.read(HDNLezerTeksten::kGrootsteBericht + 1);
    if (inhoud.size() > HDNLezerTeksten::kGrootsteBericht)
        return apart(QStringLiteral("het bestand is groter dan 50 MB"));

    if (const QString bezwaar = hdn_xml::xmlBezwaar(inhoud); !bezwaar.isEmpty())
        return apart(bezwaar);
    HDNBerichtT &bericht = gelezen.bericht;
    QString fout;
    int regel = 0;
    if (!bericht.document.setContent(inhoud, &fout, &regel))
        return apart(QStringLiteral("het bestand is geen geldige XML (regel %1: %2)").arg(regel).arg(fout));
    bericht.pad = aPad;
    bericht.naam = info.fileName();
    bericht.hash = QString::fromLatin1(QCryptographicHash::hash(inhoud, QCryptographicHash::Sha256).toHex());

    const QDomElement wortel = bericht.document.documentElement();
    bericht.soort = HDNBerichtSoort(wortel.tagName());
    if (!bericht.soort) {
        gelezen.uitkomst = HDNGelezenT::UitkomstT::AndereSoort;
        gelezen.reden = QStringLiteral("onbekend soort bericht (%1)").arg(wortel.tagName());
        return gelezen;
    }
    if (const QString pad = ontbreekt(wortel, bericht.soort->verplicht); !pad.isEmpty())
        return apart(QStringLiteral("het element %1 ontbreekt").arg(pad));
    if (const QString reden = geenGetal(wortel, bericht.soort->getallen); !reden.isEmpty())
        return apart(reden);
    const QString ontvanger = hdn_xml::tekst(wortel, QStringLiteral("Header/OntvangerNrHDN"));
    if (!isVoorKantoor(ontvanger, anHDNnummer))
        return apart(QStringLiteral("het bericht is bestemd voor HDN-nummer %1, niet voor dit kantoor (%2)")
                         .arg(ontvanger, anHDNnummer.trimmed()));
    try {
        bericht.verwerking = bericht.soort->lees(wortel);
    } catch (const ETarvoError &reden) {
        return apart(reden.message());
    }
    gelezen.uitkomst = HDNGelezenT::UitkomstT::Bericht;
    return gelezen;
}
