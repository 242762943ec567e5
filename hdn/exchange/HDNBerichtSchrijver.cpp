#include "hdn/exchange/HDNBerichtSchrijver.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNElementSchrijver.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNSchema.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"

#include <QDomNamedNodeMap>
#include <QDomProcessingInstruction>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

constexpr int kSchrijverKoopwoning = 1;
// Versions whose root names its schema, and the one that names the
// formatting namespaces instead.
constexpr int kSchrijverEersteZonderSchema = 61;
constexpr int kSchrijverVersieFo = 40;

// Collects the entities of one message in writing order.
class SchrijfVolgordeT
{
public:
    explicit SchrijfVolgordeT(const HDNObjectT &anObject) : o(anObject) {}

    void enkel(const HDNEntiteitT *anEntiteit)
    {
        if (anEntiteit)
            fDelen.push_back(anEntiteit);
    }
    // Every occurrence of a list.
    void elk(HDNBerichtLijstT aLijst)
    {
        for (int i = 0; i < o.getBRCount(aLijst); ++i)
            fDelen.push_back(&o.getBR(aLijst, i));
    }
    // Every occurrence that is present.
    void elkAanwezig(HDNBerichtLijstT aLijst)
    {
        for (int i = 0; i < o.getBRCount(aLijst); ++i)
            if (o.getBR(aLijst, i).Opnemen)
                fDelen.push_back(&o.getBR(aLijst, i));
    }
    // Every occurrence, when the first is present.
    void elkAlsEersteAanwezig(HDNBerichtLijstT aLijst)
    {
        if (eersteAanwezig(aLijst))
            elk(aLijst);
    }
    // The first occurrence, when present.
    void eerste(HDNBerichtLijstT aLijst)
    {
        if (eersteAanwezig(aLijst))
            fDelen.push_back(&o.getBR(aLijst, 0));
    }

    std::vector<const HDNEntiteitT *> delen() && { return std::move(fDelen); }

private:
    bool eersteAanwezig(HDNBerichtLijstT aLijst) const
    {
        return o.getBRCount(aLijst) > 0 && o.getBR(aLijst, 0).Opnemen;
    }

    const HDNObjectT &o;
    std::vector<const HDNEntiteitT *> fDelen;
};

bool woontInKoopwoning(const HDNObjectT &anObject)
{
    if (!anObject.HuidigeSituatie())
        return false;
    const SpecificatieOnderpandFieldT &spec = anObject.HuidigeSituatie()->getHuidigeSituatie().getSpecificatie();
    return int(spec.HuidigeWoonSituatieClient.getValue()) == kSchrijverKoopwoning
           || int(spec.HuidigeWoonSituatiePartner.getValue()) == kSchrijverKoopwoning;
}

void hypotheekAanvraag(SchrijfVolgordeT &aVolgorde, const HDNObjectT &anObject, int aVersie)
{
    using L = HDNBerichtLijstT;
    const HDNBerichtInhoudT inhoud = HDNBerichtInhoudT::vanGeldverstrekker(
        anObject.Geldverstrekker() ? anObject.Geldverstrekker()->HDNcode : QString());
    aVolgorde.enkel(anObject.Header());
    if (aVersie > 46 && woontInKoopwoning(anObject))
        aVolgorde.elk(L::BRHuidigObject);
    aVolgorde.elk(L::BRAanvrager);
    if (inhoud.borgsteller)
        aVolgorde.eerste(L::BRBorgsteller);
    aVolgorde.elk(L::BRPartijNAWData);
    if (inhoud.makelaar)
        aVolgorde.eerste(L::BRMakelaar);
    aVolgorde.elkAanwezig(L::BRNotaris);
    aVolgorde.enkel(anObject.TussenPersoon());
    aVolgorde.elk(L::BRObject);
    aVolgorde.enkel(anObject.Lening());
    aVolgorde.elkAlsEersteAanwezig(L::BRFinancieleDekking);
    if (aVersie > 40 && inhoud.woonVerzekeringen)
        aVolgorde.elkAlsEersteAanwezig(L::BRWoonAOV);
    if (aVersie > 70 && inhoud.woonVerzekeringen)
        aVolgorde.elkAlsEersteAanwezig(L::BRWLV);
}

void levenAanvraag(SchrijfVolgordeT &aVolgorde, const HDNObjectT &anObject)
{
    using L = HDNBerichtLijstT;
    aVolgorde.enkel(anObject.Header());
    aVolgorde.elk(L::BRVerzekeringNemer);
    aVolgorde.elk(L::BRVerzekerde);
    aVolgorde.elk(L::BRPremieBetaler);
    aVolgorde.elk(L::BRPartijNAWData);
    aVolgorde.elk(L::BRFinancieleDekking);
    aVolgorde.enkel(anObject.TussenPersoon());
}

void taxatieAanvraag(SchrijfVolgordeT &aVolgorde, const HDNObjectT &anObject)
{
    using L = HDNBerichtLijstT;
    aVolgorde.enkel(anObject.Header());
    aVolgorde.enkel(anObject.Taxatie());
    aVolgorde.elk(L::BROpdrachtgever);
    aVolgorde.elk(L::BRPartijNAWData);
    aVolgorde.eerste(L::BRMakelaar);
    aVolgorde.eerste(L::BRNotaris);
    aVolgorde.enkel(anObject.TussenPersoon());
    aVolgorde.elk(L::BRObject);
}

// The root's attributes of a mortgage or life application by version.
void schrijfWortelAttributen(QDomElement &aWortel, const HDNObjectT &anObject, int aVersie)
{
    if (aVersie == kSchrijverVersieFo) {
        aWortel.setAttribute(QStringLiteral("xmlns:fo"), QStringLiteral("http://www.w3.org/1999/XSL/Format"));
        aWortel.setAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
        return;
    }
    if (aVersie >= kSchrijverEersteZonderSchema)
        return;
    // The AEGON arrangements were certified against the 2001 schema-instance
    // namespace; every other lender's validator still expects the draft one.
    const QString arrangement =
        anObject.Berekening() ? anObject.Berekening()->ArrangementId.getValue() : QString();
    const bool schema2001 = arrangement == QLatin1String("AEG") || arrangement == QLatin1String("AEGCMB");
    aWortel.setAttribute(QStringLiteral("xmlns:xsi"), schema2001
                                                          ? QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")
                                                          : QStringLiteral("http://www.w3.org/2000/10/XMLSchema-instance"));
    aWortel.setAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"), QStringLiteral("AX.xsd"));
}

// An element with its attributes in a fixed order (the sequence number first,
// then by name): a document's attribute map keeps no order of its own, and
// the same message must give the same bytes.
void schrijfElement(QXmlStreamWriter &aXml, const QDomElement &anElement)
{
    aXml.writeStartElement(anElement.tagName());
    const QDomNamedNodeMap map = anElement.attributes();
    QStringList namen;
    for (int i = 0; i < map.count(); ++i)
        namen << map.item(i).nodeName();
    std::sort(namen.begin(), namen.end(), [](const QString &a, const QString &b) {
        const bool aEerst = a == QLatin1String("Volgnummer");
        const bool bEerst = b == QLatin1String("Volgnummer");
        return aEerst != bEerst ? aEerst : a < b;
    });
    for (const QString &naam : namen)
        aXml.writeAttribute(naam, anElement.attribute(naam));
    for (QDomNode kind = anElement.firstChild(); !kind.isNull(); kind = kind.nextSibling()) {
        if (kind.isElement())
            schrijfElement(aXml, kind.toElement());
        else if (kind.isText())
            aXml.writeCharacters(kind.nodeValue());
        else if (kind.isComment())
            aXml.writeComment(kind.nodeValue());
    }
    aXml.writeEndElement();
}

} // namespace

std::vector<const HDNEntiteitT *> HDNGeschrevenEntiteiten(const HDNObjectT &anObject, HDNBerichtSoortT aSoort,
                                                          int aVersie)
{
    SchrijfVolgordeT volgorde(anObject);
    switch (aSoort) {
    case HDNBerichtSoortT::AX:
        hypotheekAanvraag(volgorde, anObject, aVersie);
        break;
    case HDNBerichtSoortT::LX:
        levenAanvraag(volgorde, anObject);
        break;
    case HDNBerichtSoortT::TX:
        taxatieAanvraag(volgorde, anObject);
        break;
    }
    return std::move(volgorde).delen();
}

QDomDocument SchrijfHDNBericht(const HDNObjectT &anObject, HDNBerichtSoortT aSoort, int aVersie)
{
    QDomDocument bericht;
    bericht.appendChild(
        bericht.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement wortel = bericht.createElement(HDNBerichtRoot(aSoort));
    if (aSoort != HDNBerichtSoortT::TX)
        schrijfWortelAttributen(wortel, anObject, aVersie);
    bericht.appendChild(wortel);
    for (const HDNEntiteitT *entiteit : HDNGeschrevenEntiteiten(anObject, aSoort, aVersie))
        SchrijfHDNEntiteit(bericht, *entiteit, wortel);
    return bericht;
}

QByteArray HDNBerichtBytes(const QDomDocument &aBericht)
{
    QByteArray elementen;
    QXmlStreamWriter xml(&elementen);
    schrijfElement(xml, aBericht.documentElement());
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + elementen;
}

HDNGecontroleerdBerichtT SchrijfGecontroleerdHDNBericht(const HDNObjectT &anObject)
{
    HDNGecontroleerdBerichtT uit;
    if (anObject.DefinitieBestand().isEmpty() || !anObject.Header()) {
        uit.bevindingen << QStringLiteral("Er is geen voorbereid HDN-bericht om te schrijven.");
        uit.bevindingen << anObject.Bevindingen();
        return uit;
    }
    uit.bytes = HDNBerichtBytes(SchrijfHDNBericht(anObject, anObject.BerichtSoort(), anObject.HuidigeHDNVersie()));
    uit.bevindingen = anObject.Bevindingen();
    uit.waarschuwingen = anObject.Waarschuwingen();
    uit.bevindingen << ControleerHDNBericht(uit.bytes, anObject.DefinitieBestand());
    return uit;
}

HDNGecontroleerdBerichtT SchrijfGecontroleerdHDNBericht(QByteArray aBericht,
                                                        const QByteArray &aSchema)
{
    HDNGecontroleerdBerichtT uit;
    uit.bevindingen = ControleerHDNBericht(aBericht, aSchema);
    uit.bytes = std::move(aBericht);
    return uit;
}

QString HDNWeigeringTekst(const QStringList &someBevindingen)
{
    QString tekst = QStringLiteral("Het HDN-bericht is niet gemaakt en niet verstuurd:");
    for (const QString &bevinding : someBevindingen)
        tekst += QLatin1Char('\r') + bevinding;
    return tekst;
}
