#include "reports/framework/XmlDocument.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The XML declaration as Qt's own parser keeps it, so a part read and
// written again is the same text.
QString xmlVerklaring(const QXmlStreamReader &aLezer)
{
    QString data = QStringLiteral("version='%1'").arg(aLezer.documentVersion());
    if (!aLezer.documentEncoding().isEmpty())
        data += QStringLiteral(" encoding='%1'").arg(aLezer.documentEncoding());
    if (aLezer.isStandaloneDocument())
        data += QStringLiteral(" standalone='yes'");
    return data;
}

QDomElement xmlElement(QDomDocument &aDocument, const QXmlStreamReader &aLezer)
{
    QDomElement e = aDocument.createElement(aLezer.qualifiedName().toString());
    for (const QXmlStreamNamespaceDeclaration &ns : aLezer.namespaceDeclarations())
        e.setAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                             : QStringLiteral("xmlns:") + ns.prefix().toString(),
                       ns.namespaceUri().toString());
    for (const QXmlStreamAttribute &a : aLezer.attributes())
        e.setAttribute(a.qualifiedName().toString(), a.value().toString());
    return e;
}

// Blanks beside element children are layout: removed, deep.
void verwijderOpmaakWitruimte(QDomNode aKnoop)
{
    bool heeftElementen = false;
    for (QDomNode k = aKnoop.firstChild(); !k.isNull() && !heeftElementen; k = k.nextSibling())
        heeftElementen = k.isElement();
    for (QDomNode k = aKnoop.firstChild(); !k.isNull();) {
        const QDomNode volgende = k.nextSibling();
        if (k.isElement())
            verwijderOpmaakWitruimte(k);
        else if (heeftElementen && k.isText() && !k.isCDATASection() && k.nodeValue().trimmed().isEmpty())
            aKnoop.removeChild(k);
        k = volgende;
    }
}

} // namespace

bool LeesXmlDocument(QDomDocument &aDocument, const QByteArray &aBytes, QString *aFout, int *aRegel)
{
    QXmlStreamReader lezer(aBytes);
    lezer.setNamespaceProcessing(false);
    QDomDocument doc;
    // Qt makes a document's body with its first node; a handle to the
    // document taken before then stays null.
    doc.createElement(QStringLiteral("x"));
    // Null while at the top level.
    QDomNode huidig;
    auto ouder = [&]() -> QDomNode { return huidig.isNull() ? QDomNode(doc) : huidig; };
    while (!lezer.atEnd()) {
        switch (lezer.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!lezer.documentVersion().isEmpty())
                doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), xmlVerklaring(lezer)));
            break;
        case QXmlStreamReader::StartElement:
            huidig = ouder().appendChild(xmlElement(doc, lezer));
            break;
        case QXmlStreamReader::EndElement:
            huidig = huidig.parentNode();
            if (huidig.isDocument())
                huidig = QDomNode();
            break;
        case QXmlStreamReader::Characters:
            if (lezer.isCDATA())
                ouder().appendChild(doc.createCDATASection(lezer.text().toString()));
            else if (!huidig.isNull())
                huidig.appendChild(doc.createTextNode(lezer.text().toString()));
            break;
        case QXmlStreamReader::Comment:
            ouder().appendChild(doc.createComment(lezer.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            ouder().appendChild(doc.createProcessingInstruction(lezer.processingInstructionTarget().toString(),
                                                                lezer.processingInstructionData().toString()));
            break;
        default:
            break;
        }
    }
    if (lezer.hasError() || doc.documentElement().isNull()) {
        if (aFout)
            *aFout = lezer.hasError() ? lezer.errorString() : QStringLiteral("geen documentelement");
        if (aRegel)
            *aRegel = int(lezer.lineNumber());
        return false;
    }
    verwijderOpmaakWitruimte(doc);
    aDocument = doc;
    return true;
}

namespace {

// The text of a value element's content when it holds nothing but base64
// characters, line feeds and escaped line ends (a picture's lines as the
// description writes them); none otherwise, and then the XML reader reads it.
std::optional<QString> base64Inhoud(QByteArrayView aInhoud)
{
    static const std::array<bool, 256> kGewoon = [] {
        std::array<bool, 256> t{};
        for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\n"))
            t[uchar(c)] = true;
        return t;
    }();
    static constexpr std::pair<std::string_view, char> kRegelTekens[] = {
        {"&#13;", '\r'}, {"&#xd;", '\r'}, {"&#xD;", '\r'}, {"&#10;", '\n'}, {"&#xa;", '\n'}, {"&#xA;", '\n'}};
    QByteArray tekst;
    tekst.reserve(aInhoud.size());
    const char *p = aInhoud.data();
    const char *einde = p + aInhoud.size();
    while (p < einde) {
        const char *begin = p;
        while (p < einde && kGewoon[uchar(*p)])
            ++p;
        tekst.append(begin, p - begin);
        if (p == einde)
            break;
        const std::string_view rest(p, size_t(einde - p));
        const auto teken = std::find_if(std::begin(kRegelTekens), std::end(kRegelTekens),
                                        [&](const auto &t) { return rest.substr(0, t.first.size()) == t.first; });
        if (teken == std::end(kRegelTekens))
            return std::nullopt;
        tekst += teken->second;
        p += teken->first.size();
    }
    return QString::fromLatin1(tekst);
}

} // namespace

bool LeesBeschrijvingXml(QDomDocument &aDocument, const QByteArray &aBytes, QString *aFout, int *aRegel)
{
    constexpr qsizetype kLang = 1024;
    const QByteArray kMerk = QByteArrayLiteral("tarvoplaatjewaarde");
    if (aBytes.contains(kMerk))
        return LeesXmlDocument(aDocument, aBytes, aFout, aRegel);
    static const QByteArray kBegin = QByteArrayLiteral("<value>");
    QByteArray kort;
    std::vector<QString> waarden;
    qsizetype van = 0;
    for (qsizetype begin = aBytes.indexOf(kBegin); begin >= 0; begin = aBytes.indexOf(kBegin, begin + 1)) {
        const qsizetype inhoud = begin + kBegin.size();
        const qsizetype einde = aBytes.indexOf('<', inhoud);
        if (einde < 0)
            break;
        if (einde - inhoud < kLang)
            continue;
        std::optional<QString> tekst = base64Inhoud(QByteArrayView(aBytes).sliced(inhoud, einde - inhoud));
        if (!tekst)
            continue;
        kort += QByteArrayView(aBytes).sliced(van, inhoud - van);
        // The line feeds stay, so a fault further on names its own line.
        kort += kMerk + QByteArray::number(qsizetype(waarden.size()))
                + QByteArray(std::count(aBytes.begin() + inhoud, aBytes.begin() + einde, '\n'), '\n');
        waarden.push_back(std::move(*tekst));
        van = einde;
    }
    if (waarden.empty())
        return LeesXmlDocument(aDocument, aBytes, aFout, aRegel);
    kort += QByteArrayView(aBytes).sliced(van);
    QDomDocument doc;
    if (!LeesXmlDocument(doc, kort, aFout, aRegel))
        return false;
    // Taken out of the live list first: a list of the document searches it
    // again after every change.
    std::vector<QDomElement> elementen;
    {
        const QDomNodeList lijst = doc.elementsByTagName(QStringLiteral("value"));
        elementen.reserve(size_t(lijst.size()));
        for (int i = 0; i < lijst.size(); ++i)
            elementen.push_back(lijst.at(i).toElement());
    }
    const QString merk = QString::fromLatin1(kMerk);
    for (QDomElement &e : elementen) {
        const QDomNode kind = e.firstChild();
        if (!kind.isText() || !kind.nextSibling().isNull() || !kind.nodeValue().startsWith(merk))
            continue;
        bool ok = false;
        const qsizetype nummer = kind.nodeValue().mid(merk.size()).trimmed().toLongLong(&ok);
        if (!ok || nummer < 0 || nummer >= qsizetype(waarden.size()))
            continue;
        e.replaceChild(doc.createTextNode(waarden[size_t(nummer)]), kind);
    }
    aDocument = doc;
    return true;
}

