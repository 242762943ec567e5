#include "products/calculationservice/SoapBericht.h"

#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace soap {

namespace {

// Prefixes of the namespaces a message uses, declared once on the envelope.
class VoorvoegselsT
{
public:
    void verzamel(const WaardeT &aWaarde)
    {
        neem(aWaarde.ns);
        neem(aWaarde.typeNs);
        for (const WaardeT &k : aWaarde.kinderen)
            verzamel(k);
    }
    QString van(const QString &aNs) const { return fPrefixen.value(aNs); }
    void declareer(QXmlStreamWriter &w) const
    {
        for (auto it = fVolgorde.cbegin(); it != fVolgorde.cend(); ++it)
            w.writeAttribute(QStringLiteral("xmlns:") + fPrefixen.value(*it), *it);
    }
    QString gekwalificeerd(const QString &aNs, const QString &aNaam) const
    {
        return aNs.isEmpty() ? aNaam : van(aNs) + QLatin1Char(':') + aNaam;
    }

private:
    void neem(const QString &aNs)
    {
        // The schema types keep their own prefix "xsd".
        if (aNs.isEmpty() || aNs == QLatin1String(kXsdNs) || fPrefixen.contains(aNs))
            return;
        fPrefixen.insert(aNs, QStringLiteral("NS%1").arg(fVolgorde.size() + 1));
        fVolgorde << aNs;
    }
    QMap<QString, QString> fPrefixen;
    QStringList fVolgorde;
};

// The fragment's tokens copied one by one, so it arrives as markup.
void schrijfFragment(QXmlStreamWriter &w, const QString &aMarkup)
{
    QXmlStreamReader r(QStringLiteral("<f>") + aMarkup + QStringLiteral("</f>"));
    int diepte = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && diepte++ == 0)
            continue;
        if (r.isEndElement() && --diepte == 0)
            continue;
        if (diepte > 0 && !r.isStartDocument() && !r.isEndDocument())
            w.writeCurrentToken(r);
    }
}

bool isElementInhoud(const QString &aMarkup)
{
    QXmlStreamReader r(QStringLiteral("<f>") + aMarkup + QStringLiteral("</f>"));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isProcessingInstruction() || r.isDTD())
            return false;
    }
    return !r.hasError();
}

void schrijf(QXmlStreamWriter &w, const VoorvoegselsT &p, const WaardeT &v)
{
    w.writeStartElement(p.gekwalificeerd(v.ns, v.naam));
    if (v.nil) {
        w.writeAttribute(QStringLiteral("xsi:nil"), QStringLiteral("true"));
        w.writeEndElement();
        return;
    }
    if (!v.itemType.isEmpty()) {
        w.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("SOAP-ENC:Array"));
        w.writeAttribute(QStringLiteral("SOAP-ENC:arrayType"),
                         p.gekwalificeerd(v.typeNs, v.itemType) + QStringLiteral("[%1]").arg(v.kinderen.size()));
    } else if (!v.type.isEmpty()) {
        w.writeAttribute(QStringLiteral("xsi:type"), v.typeNs == QLatin1String(kXsdNs)
                                                         ? QStringLiteral("xsd:") + v.type
                                                         : p.gekwalificeerd(v.typeNs, v.type));
    }
    if (!v.bijlageId.isEmpty())
        w.writeAttribute(QStringLiteral("href"), QStringLiteral("cid:") + v.bijlageId);
    for (const auto &[naam, waarde] : v.attributen)
        w.writeAttribute(naam, waarde);
    if (!v.fragmentInhoud.isEmpty())
        schrijfFragment(w, v.fragmentInhoud);
    else if (v.kinderen.empty())
        w.writeCharacters(v.tekst);
    for (const WaardeT &k : v.kinderen)
        schrijf(w, p, k);
    w.writeEndElement();
}

QByteArray schrijfEnvelop(const std::vector<WaardeT> &aBody, bool anEncoded, SoapVersieT aVersie,
                          const std::vector<WaardeT> &aKoppen = {})
{
    const bool v12 = aVersie == SoapVersieT::V12;
    VoorvoegselsT p;
    for (const WaardeT &v : aKoppen)
        p.verzamel(v);
    for (const WaardeT &v : aBody)
        p.verzamel(v);
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("SOAP-ENV:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:SOAP-ENV"), QLatin1String(v12 ? kEnvelop12Ns : kEnvelopNs));
    w.writeAttribute(QStringLiteral("xmlns:xsd"), QLatin1String(kXsdNs));
    w.writeAttribute(QStringLiteral("xmlns:xsi"), QLatin1String(kXsiNs));
    if (anEncoded)
        w.writeAttribute(QStringLiteral("xmlns:SOAP-ENC"), QLatin1String(v12 ? kCodering12Ns : kCoderingNs));
    p.declareer(w);
    if (!aKoppen.empty()) {
        w.writeStartElement(QStringLiteral("SOAP-ENV:Header"));
        for (const WaardeT &v : aKoppen)
            schrijf(w, p, v);
        w.writeEndElement();
    }
    w.writeStartElement(QStringLiteral("SOAP-ENV:Body"));
    // SOAP 1.2 puts the encoding style on the elements it applies to.
    if (anEncoded && !v12)
        w.writeAttribute(QStringLiteral("SOAP-ENV:encodingStyle"), QLatin1String(kCoderingNs));
    for (const WaardeT &v : aBody) {
        if (anEncoded && v12) {
            w.writeStartElement(p.gekwalificeerd(v.ns, v.naam));
            w.writeAttribute(QStringLiteral("SOAP-ENV:encodingStyle"), QLatin1String(kCodering12Ns));
            for (const WaardeT &k : v.kinderen)
                schrijf(w, p, k);
            w.writeEndElement();
            continue;
        }
        schrijf(w, p, v);
    }
    w.writeEndDocument();
    return uit;
}

} // namespace

WaardeT WaardeT::xsd(const QString &aNaam, const QString &aTekst, const QString &anXsdType)
{
    WaardeT v;
    v.naam = aNaam;
    v.tekst = aTekst;
    v.typeNs = QLatin1String(kXsdNs);
    v.type = anXsdType;
    return v;
}

WaardeT WaardeT::letterlijk(const QString &aNaam, const QString &aTekst, const QString &aNs)
{
    WaardeT v;
    v.naam = aNaam;
    v.ns = aNs;
    v.tekst = aTekst;
    return v;
}

WaardeT WaardeT::nilWaarde(const QString &aNaam, const QString &aNs)
{
    WaardeT v = letterlijk(aNaam, QString(), aNs);
    v.nil = true;
    return v;
}

WaardeT WaardeT::bytes(const QString &aNaam, const QByteArray &aBytes)
{
    return xsd(aNaam, QString::fromLatin1(aBytes.toBase64()), QStringLiteral("base64Binary"));
}

WaardeT WaardeT::enumeratie(const QString &aNaam, const QString &aTypeNs, const QString &aType,
                            const QString &aWaardeNaam)
{
    WaardeT v;
    v.naam = aNaam;
    v.typeNs = aTypeNs;
    v.type = aType;
    v.tekst = aWaardeNaam;
    return v;
}

WaardeT WaardeT::fragment(const QString &aNaam, const QString &aMarkup, const QString &aNs)
{
    if (!isElementInhoud(aMarkup))
        throw std::invalid_argument("XML fragment is no well-formed element content");
    WaardeT v = letterlijk(aNaam, QString(), aNs);
    v.fragmentInhoud = aMarkup;
    return v;
}

WaardeT WaardeT::bijlage(const QString &aNaam, const QString &aContentId)
{
    WaardeT v;
    v.naam = aNaam;
    v.bijlageId = aContentId;
    return v;
}

WaardeT WaardeT::record(const QString &aNaam, const QString &aTypeNs, const QString &aType, std::vector<WaardeT> aKinderen)
{
    WaardeT v;
    v.naam = aNaam;
    v.typeNs = aTypeNs;
    v.type = aType;
    v.kinderen = std::move(aKinderen);
    return v;
}

QByteArray rpcVerzoek(const QString &anOperatieNs, const QString &anOperatie, const std::vector<WaardeT> &aParameters,
                      SoapVersieT aVersie)
{
    WaardeT operatie;
    operatie.naam = anOperatie;
    operatie.ns = anOperatieNs;
    operatie.kinderen = aParameters;
    return schrijfEnvelop({operatie}, true, aVersie);
}

QByteArray documentVerzoek(const WaardeT &aBodyElement, SoapVersieT aVersie)
{
    return schrijfEnvelop({aBodyElement}, false, aVersie);
}

QByteArray documentVerzoek(const WaardeT &aBodyElement, const std::vector<WaardeT> &aKoppen, SoapVersieT aVersie)
{
    return schrijfEnvelop({aBodyElement}, false, aVersie, aKoppen);
}

QByteArray envelop(const std::vector<WaardeT> &aBody, bool anEncoded, SoapVersieT aVersie)
{
    return schrijfEnvelop(aBody, anEncoded, aVersie);
}

QByteArray foutEnvelop(const QString &aTekst, const QString &aCode, SoapVersieT aVersie)
{
    WaardeT fout;
    fout.naam = QStringLiteral("Fault");
    if (aVersie == SoapVersieT::V12) {
        const QString ns = QLatin1String(kEnvelop12Ns);
        fout.ns = ns;
        WaardeT code = WaardeT::letterlijk(QStringLiteral("Code"), QString(), ns);
        code.voegToe(WaardeT::letterlijk(QStringLiteral("Value"), QStringLiteral("SOAP-ENV:Receiver"), ns));
        WaardeT reden = WaardeT::letterlijk(QStringLiteral("Reason"), QString(), ns);
        reden.voegToe(WaardeT::letterlijk(QStringLiteral("Text"), aTekst, ns));
        fout.voegToe(std::move(code));
        fout.voegToe(std::move(reden));
        return schrijfEnvelop({fout}, false, aVersie);
    }
    fout.ns = QLatin1String(kEnvelopNs);
    fout.voegToe(WaardeT::letterlijk(QStringLiteral("faultcode"), aCode));
    fout.voegToe(WaardeT::letterlijk(QStringLiteral("faultstring"), aTekst));
    return schrijfEnvelop({fout}, false, aVersie);
}

std::optional<EnvelopAntwoordT> leesEnvelop(const QByteArray &aTekst)
{
    EnvelopAntwoordT a;
    if (!a.document.setContent(aTekst, true))
        return std::nullopt;
    const QDomElement envelop = a.document.documentElement();
    if (envelop.localName() != QLatin1String("Envelope"))
        return std::nullopt;
    if (envelop.namespaceURI() == QLatin1String(kEnvelop12Ns))
        a.versie = SoapVersieT::V12;
    else if (envelop.namespaceURI() != QLatin1String(kEnvelopNs))
        return std::nullopt;
    const QString envelopNs = envelop.namespaceURI();
    const QDomElement body = kindNaam(envelop, QStringLiteral("Body"));
    if (body.isNull())
        return std::nullopt;
    const QDomElement eerste = body.firstChildElement();
    if (eerste.localName() == QLatin1String("Fault") && eerste.namespaceURI() == envelopNs) {
        a.fout = true;
        a.foutTekst = a.versie == SoapVersieT::V12
            ? kindNaam(kindNaam(eerste, QStringLiteral("Reason")), QStringLiteral("Text")).text()
            : kindNaam(eerste, QStringLiteral("faultstring")).text();
        return a;
    }
    a.resultaat = eerste;
    return a;
}

QDomElement kindNaam(const QDomElement &anOuder, const QString &aLokaleNaam)
{
    for (QDomElement e = anOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if ((e.localName().isEmpty() ? e.tagName() : e.localName()) == aLokaleNaam)
            return e;
    return {};
}

std::vector<QDomElement> kinderenNaam(const QDomElement &anOuder, const QString &aLokaleNaam)
{
    std::vector<QDomElement> uit;
    for (QDomElement e = anOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if ((e.localName().isEmpty() ? e.tagName() : e.localName()) == aLokaleNaam)
            uit.push_back(e);
    return uit;
}

bool isNil(const QDomElement &anElement)
{
    const QString nil = anElement.attributeNS(QLatin1String(kXsiNs), QStringLiteral("nil"));
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

double getal(const QDomElement &anElement)
{
    bool ok = false;
    const double d = anElement.text().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

bool janee(const QDomElement &anElement)
{
    const QString t = anElement.text().trimmed();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

QByteArray bytesVan(const QDomElement &anElement)
{
    return QByteArray::fromBase64(anElement.text().trimmed().toLatin1());
}

int enumeratieVan(const QDomElement &anElement, std::span<const char *const> aNamen)
{
    const QString t = anElement.text().trimmed();
    for (std::size_t i = 0; i < aNamen.size(); ++i)
        if (t == QLatin1String(aNamen[i]))
            return int(i);
    return -1;
}

void neemTerug(const EnvelopAntwoordT &anAntwoord, const QString &aNaam, QString &aWaarde)
{
    const QDomElement e = kindNaam(anAntwoord.resultaat, aNaam);
    if (!e.isNull())
        aWaarde = isNil(e) ? QString() : e.text();
}

std::optional<QByteArray> EnvelopAntwoordT::bijlageVan(const QDomElement &anElement) const
{
    QString href = anElement.attribute(QStringLiteral("href"));
    if (!href.startsWith(QLatin1String("cid:")))
        return std::nullopt;
    href = href.mid(4);
    for (const auto &[id, inhoud] : bijlagen)
        if (id == href)
            return inhoud;
    return std::nullopt;
}

} // namespace soap
