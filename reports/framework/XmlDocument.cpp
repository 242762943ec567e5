#include "reports/framework/XmlDocument.h"

#include <QXmlStreamReader>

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
