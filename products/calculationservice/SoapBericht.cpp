#include "products/calculationservice/SoapBericht.h"

#include <QMap>
#include <QXmlStreamWriter>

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
    if (v.kinderen.empty())
        w.writeCharacters(v.tekst);
    for (const WaardeT &k : v.kinderen)
        schrijf(w, p, k);
    w.writeEndElement();
}

QByteArray schrijfEnvelop(const std::vector<WaardeT> &aBody, bool anEncoded)
{
    VoorvoegselsT p;
    for (const WaardeT &v : aBody)
        p.verzamel(v);
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("SOAP-ENV:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:SOAP-ENV"), QLatin1String(kEnvelopNs));
    w.writeAttribute(QStringLiteral("xmlns:xsd"), QLatin1String(kXsdNs));
    w.writeAttribute(QStringLiteral("xmlns:xsi"), QLatin1String(kXsiNs));
    if (anEncoded)
        w.writeAttribute(QStringLiteral("xmlns:SOAP-ENC"), QLatin1String(kCoderingNs));
    p.declareer(w);
    w.writeStartElement(QStringLiteral("SOAP-ENV:Body"));
    if (anEncoded)
        w.writeAttribute(QStringLiteral("SOAP-ENV:encodingStyle"), QLatin1String(kCoderingNs));
    for (const WaardeT &v : aBody)
        schrijf(w, p, v);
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

WaardeT WaardeT::record(const QString &aNaam, const QString &aTypeNs, const QString &aType, std::vector<WaardeT> aKinderen)
{
    WaardeT v;
    v.naam = aNaam;
    v.typeNs = aTypeNs;
    v.type = aType;
    v.kinderen = std::move(aKinderen);
    return v;
}

QByteArray rpcVerzoek(const QString &anOperatieNs, const QString &anOperatie, const std::vector<WaardeT> &aParameters)
{
    WaardeT operatie;
    operatie.naam = anOperatie;
    operatie.ns = anOperatieNs;
    operatie.kinderen = aParameters;
    return schrijfEnvelop({operatie}, true);
}

QByteArray documentVerzoek(const WaardeT &aBodyElement)
{
    return schrijfEnvelop({aBodyElement}, false);
}

QByteArray envelop(const std::vector<WaardeT> &aBody, bool anEncoded)
{
    return schrijfEnvelop(aBody, anEncoded);
}

QByteArray foutEnvelop(const QString &aTekst, const QString &aCode)
{
    WaardeT fout;
    fout.naam = QStringLiteral("Fault");
    fout.ns = QLatin1String(kEnvelopNs);
    fout.voegToe(WaardeT::letterlijk(QStringLiteral("faultcode"), aCode));
    fout.voegToe(WaardeT::letterlijk(QStringLiteral("faultstring"), aTekst));
    return schrijfEnvelop({fout}, false);
}

std::optional<EnvelopAntwoordT> leesEnvelop(const QByteArray &aTekst)
{
    EnvelopAntwoordT a;
    if (!a.document.setContent(aTekst, true))
        return std::nullopt;
    const QDomElement envelop = a.document.documentElement();
    if (envelop.localName() != QLatin1String("Envelope") || envelop.namespaceURI() != QLatin1String(kEnvelopNs))
        return std::nullopt;
    const QDomElement body = kindNaam(envelop, QStringLiteral("Body"));
    if (body.isNull())
        return std::nullopt;
    const QDomElement eerste = body.firstChildElement();
    if (eerste.localName() == QLatin1String("Fault") && eerste.namespaceURI() == QLatin1String(kEnvelopNs)) {
        a.fout = true;
        a.foutTekst = kindNaam(eerste, QStringLiteral("faultstring")).text();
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

} // namespace soap
