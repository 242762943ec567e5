#include "hdn/exchange/documents/DABericht.h"

#include "core/base/Exceptions.h"
#include "hdn/exchange/HDNXml.h"

#include <algorithm>

namespace {

[[noreturn]] void weigerDA(const QString &aReden) { throw ETarvoError(aReden); }

QString tekstOfSpatie(const QDomElement &aKop, const char *aNaam)
{
    const QString waarde = hdn_xml::tekst(aKop, QString::fromLatin1(aNaam));
    return waarde.isEmpty() ? QStringLiteral(" ") : waarde;
}

qint64 kopGetal(const QDomElement &aKop, const QString &aPad)
{
    const QString tekst = hdn_xml::tekst(aKop, aPad);
    const std::optional<qint64> waarde = hdn_xml::getal(tekst);
    if (!waarde)
        weigerDA(QStringLiteral("Header/%1 is geen geheel kopGetal: \"%2\"").arg(aPad, tekst));
    return *waarde;
}

// aOuder's place in the message goes before aPad in a refusal.
QString daPlaats(const QString &aOuder, const QString &aPad)
{
    return aOuder.isEmpty() ? aPad : aOuder + QLatin1Char('/') + aPad;
}

QDate verplichteDatum(const QDomElement &aOuder, const QString &aPad, const QString &aOuderNaam = {})
{
    const std::optional<QDate> d = hdn_xml::datum(hdn_xml::element(aOuder, aPad));
    if (!d)
        weigerDA(QStringLiteral("%1 ontbreekt of is geen geldige datum").arg(daPlaats(aOuderNaam, aPad)));
    return *d;
}

QTime verplichteTijd(const QDomElement &aOuder, const QString &aPad, const QString &aOuderNaam = {})
{
    const std::optional<QTime> t = hdn_xml::tijd(hdn_xml::element(aOuder, aPad));
    if (!t)
        weigerDA(QStringLiteral("%1 ontbreekt of is geen geldige tijd").arg(daPlaats(aOuderNaam, aPad)));
    return *t;
}

// A date the message may leave out (aZonder then); one it gives must be valid.
QDate datumOf(const QDomElement &aOuder, const QString &aPad, const QDate &aZonder, const QString &aOuderNaam)
{
    const QDomElement element = hdn_xml::element(aOuder, aPad);
    return element.isNull() ? aZonder : verplichteDatum(aOuder, aPad, aOuderNaam);
}

const QString kDAKenmerk = QStringLiteral("DocumentKenmerk");

DADocumentT leesDocument(const QDomElement &anElement)
{
    using hdn_xml::tekst;
    DADocumentT document;
    document.SoortDocument = tekst(anElement, QStringLiteral("SoortDocument"));
    document.SoortDocumentOmschr = tekst(anElement, QStringLiteral("SoortDocumentOmschr"));
    document.DocumentMijNr = tekst(anElement, QStringLiteral("DocumentMijNr"));
    document.DocumentStatus = tekst(anElement, QStringLiteral("DocumentStatus"));
    document.DocumentStatusOmschr = tekst(anElement, QStringLiteral("DocumentStatusOmschr"));
    document.OriginelenAanleverenJN = tekst(anElement, QStringLiteral("OriginelenAanleverenJN"));
    document.BestandType = tekst(anElement, QStringLiteral("BestandType"));
    // The party is referred to by the first child of "Hypotheekgever".
    const QDomElement gever = anElement.firstChildElement(QStringLiteral("Hypotheekgever"));
    document.RefPartijNAWData_IDREF = gever.firstChildElement().attribute(QStringLiteral("IDREF")).trimmed();
    document.DocumentStatusDt = verplichteDatum(anElement, QStringLiteral("DocumentStatusDt"), kDAKenmerk);
    document.DocumentStatusTijd = verplichteTijd(anElement, QStringLiteral("DocumentStatusTijd"), kDAKenmerk);
    document.UitersteAanleverDt = datumOf(anElement, QStringLiteral("UitersteAanleverDt"),
                                          DATeksten::kGeenUitersteAanleverDt, kDAKenmerk);
    document.GeboorteDt = datumOf(anElement, QStringLiteral("Hypotheekgever/GeboorteDt"),
                                  DATeksten::kGeenGeboorteDt, kDAKenmerk);
    return document;
}

DAPartijRijT leesPartij(const QDomElement &anElement)
{
    using hdn_xml::tekst;
    DAPartijRijT partij;
    partij.ID = anElement.attribute(QStringLiteral("ID")).trimmed();
    partij.AchterNaam = tekst(anElement, QStringLiteral("AchterNaam"));
    partij.TussenVoegsels = tekst(anElement, QStringLiteral("TussenVoegsels"));
    partij.GebAchterNaam = tekst(anElement, QStringLiteral("GebAchterNaam"));
    partij.GebTussenVoegsels = tekst(anElement, QStringLiteral("GebTussenVoegsels"));
    partij.VoorLetters = tekst(anElement, QStringLiteral("VoorLetters"));
    partij.Geslacht = tekst(anElement, QStringLiteral("Geslacht")) == QLatin1String("V vrouwelijk") ? 1 : 0;
    return partij;
}

} // namespace

bool DABerichtT::afgerond() const
{
    static const QStringList kAfgerond{QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("07"),
                                       QStringLiteral("08")};
    return std::all_of(documenten.begin(), documenten.end(), [](const DADocumentT &d) {
        return kAfgerond.contains(d.DocumentStatus.left(2));
    });
}

DABerichtT LeesDABericht(const QDomElement &aWortel)
{
    const QDomElement kop = aWortel.firstChildElement(QStringLiteral("Header"));
    DABerichtT bericht;
    DAKopT &k = bericht.kop;
    k.AanvraagVolgNr = hdn_xml::tekst(kop, QStringLiteral("AanvraagVolgNr"));
    if (k.AanvraagVolgNr.isEmpty())
        weigerDA(QStringLiteral("Header/AanvraagVolgNr ontbreekt"));
    k.VerzenderNrHDN = kopGetal(kop, QStringLiteral("VerzenderNrHDN"));
    k.VerzenderNaam = tekstOfSpatie(kop, "VerzenderNaam");
    k.OntvangerNrHDN = kopGetal(kop, QStringLiteral("OntvangerNrHDN"));
    k.OntvangerNaam = tekstOfSpatie(kop, "OntvangerNaam");
    k.BerichtSoort = tekstOfSpatie(kop, "BerichtSoort");
    k.BerichtVersie = kopGetal(kop, QStringLiteral("BerichtVersie"));
    k.OntvangerCode = tekstOfSpatie(kop, "OntvangerCode");
    k.AanvraagVersie = kopGetal(kop, QStringLiteral("AanvraagVersie"));
    k.PakketNaam = tekstOfSpatie(kop, "PakketNaam");
    k.PakketVersie = tekstOfSpatie(kop, "PakketVersie");
    k.Valuta = tekstOfSpatie(kop, "Valuta");
    k.VerzendDt = verplichteDatum(aWortel, QStringLiteral("Header/VerzendDt"));
    k.VerzendTijd = verplichteTijd(aWortel, QStringLiteral("Header/VerzendTijd"));
    bericht.kenmerk = hdn_xml::tekst(aWortel, QStringLiteral("DocumentData/Kenmerk"));

    // Documents and parties wherever they stand among the root's children.
    for (QDomElement kind = aWortel.firstChildElement(); !kind.isNull(); kind = kind.nextSiblingElement()) {
        if (kind.tagName() == QLatin1String("DocumentKenmerk"))
            bericht.documenten << leesDocument(kind);
        else if (kind.tagName() == QLatin1String("PartijNAWData"))
            bericht.partijen << leesPartij(kind);
    }
    return bericht;
}
