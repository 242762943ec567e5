#include "standins/core/SiTekst.h"

#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"

#include <QXmlStreamReader>
#include <cmath>
#include <cstring>

namespace si {

namespace {

template <class Element>
int schrijf(const Element *aBron, int anAantal, Element *aBuffer, int aCapaciteit, int *aLengte)
{
    if (aLengte)
        *aLengte = anAantal;
    if (!aBuffer || anAantal + 1 > aCapaciteit)
        return TARVO_ANTWOORD_TE_LANG;
    std::memcpy(aBuffer, aBron, sizeof(Element) * std::size_t(anAantal));
    aBuffer[anAantal] = Element(0);
    return TARVO_ANTWOORD_GEREED;
}

} // namespace

QString leesUtf16(const TarvoUtf16 *aTekst)
{
    return aTekst ? QString::fromUtf16(reinterpret_cast<const char16_t *>(aTekst)) : QString();
}

QString leesAnsi(const char *aTekst)
{
    return aTekst ? Windows1252T::decode(QByteArray(aTekst)) : QString();
}

int schrijfUtf16(const QString &aTekst, TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte)
{
    return schrijf(reinterpret_cast<const TarvoUtf16 *>(aTekst.utf16()), int(aTekst.size()), aBuffer, aCapaciteit,
                   aLengte);
}

int schrijfAnsi(const QString &aTekst, char *aBuffer, int aCapaciteit, int *aLengte)
{
    const QByteArray bytes = Windows1252T::encode(aTekst);
    return schrijf(bytes.constData(), int(bytes.size()), aBuffer, aCapaciteit, aLengte);
}

std::optional<XmlKnoopT> XmlKnoopT::lees(const QString &aTekst)
{
    QXmlStreamReader xml(aTekst);
    std::vector<XmlKnoopT> stapel;
    std::optional<XmlKnoopT> wortel;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            XmlKnoopT knoop;
            knoop.naam = xml.name().toString();
            stapel.push_back(std::move(knoop));
        } else if (xml.isCharacters() && !stapel.empty()) {
            stapel.back().tekst += xml.text();
        } else if (xml.isEndElement() && !stapel.empty()) {
            XmlKnoopT klaar = std::move(stapel.back());
            stapel.pop_back();
            klaar.tekst = klaar.tekst.trimmed();
            if (stapel.empty())
                wortel = std::move(klaar);
            else
                stapel.back().kinderen.push_back(std::move(klaar));
        }
    }
    if (xml.hasError() || !wortel)
        return std::nullopt;
    return wortel;
}

const XmlKnoopT *XmlKnoopT::kind(const QString &aNaam) const
{
    for (const XmlKnoopT &k : kinderen)
        if (k.naam == aNaam)
            return &k;
    return nullptr;
}

std::vector<const XmlKnoopT *> XmlKnoopT::alle(const QString &aNaam) const
{
    std::vector<const XmlKnoopT *> gevonden;
    for (const XmlKnoopT &k : kinderen)
        if (k.naam == aNaam)
            gevonden.push_back(&k);
    return gevonden;
}

QString XmlKnoopT::waarde(const QString &aPad) const
{
    const XmlKnoopT *knoop = this;
    for (const QString &deel : aPad.split(u'/', Qt::SkipEmptyParts)) {
        knoop = knoop->kind(deel);
        if (!knoop)
            return QString();
    }
    return knoop->tekst;
}

double XmlKnoopT::getal(const QString &aPad) const
{
    return ProgramFormatT::leesGetalOf0(waarde(aPad));
}

int XmlKnoopT::geheel(const QString &aPad) const
{
    return int(std::lround(getal(aPad)));
}

bool XmlKnoopT::janee(const QString &aPad) const
{
    const QString w = waarde(aPad).trimmed().toLower();
    return w == QLatin1String("true") || w == QLatin1String("1") || w == QLatin1String("j")
           || w == QLatin1String("ja");
}

} // namespace si
