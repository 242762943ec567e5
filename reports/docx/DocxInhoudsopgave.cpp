#include "reports/docx/DocxInhoudsopgave.h"

#include "reports/docx/DocxPakket.h"
#include "reports/docx/DocxVuller.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString kHoofddeel = QStringLiteral("word/document.xml");
// The text width of an A4 page with margins of 2.5 cm, in twentieths of a
// point: where the page numbers stand when the section names no size.
constexpr int kStandaardTekstbreedte = 9072;
// The indent of each level below the first.
constexpr int kInspringing = 220;

std::vector<QDomElement> elementen(const QDomNode &aWortel, const QString &aNaam)
{
    std::vector<QDomElement> uit;
    const QDomNodeList lijst = aWortel.toElement().elementsByTagName(aNaam);
    uit.reserve(size_t(lijst.size()));
    for (int i = 0; i < lijst.size(); ++i)
        uit.push_back(lijst.at(i).toElement());
    return uit;
}

QString tekstVan(const QDomElement &anAlinea)
{
    QString tekst;
    for (const QDomElement &t : elementen(anAlinea, QStringLiteral("w:t")))
        tekst += t.text();
    return tekst.simplified();
}

// The heading level of a paragraph's style, 0 for none.
int kopNiveau(const QDomElement &anAlinea)
{
    static const QRegularExpression kop(QStringLiteral("^(?:Heading|Kop)(\\d)$"));
    const QDomElement stijl =
        anAlinea.firstChildElement(QStringLiteral("w:pPr")).firstChildElement(QStringLiteral("w:pStyle"));
    const auto m = kop.match(stijl.attribute(QStringLiteral("w:val")));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The page breaks a paragraph starts with (1 or 0) and ends with.
std::pair<int, int> paginaGrenzen(const QDomElement &anAlinea)
{
    const QDomElement pPr = anAlinea.firstChildElement(QStringLiteral("w:pPr"));
    const int ervoor = pPr.firstChildElement(QStringLiteral("w:pageBreakBefore")).isNull() ? 0 : 1;
    int erna = 0;
    for (const QDomElement &br : elementen(anAlinea, QStringLiteral("w:br")))
        if (br.attribute(QStringLiteral("w:type")) == QLatin1String("page"))
            ++erna;
    const QDomElement sectie = pPr.firstChildElement(QStringLiteral("w:sectPr"));
    if (!sectie.isNull()) {
        const QString soort =
            sectie.firstChildElement(QStringLiteral("w:type")).attribute(QStringLiteral("w:val"), QStringLiteral("nextPage"));
        if (soort != QLatin1String("continuous"))
            ++erna;
    }
    return {ervoor, erna};
}

// The levels "\o "1-3"" of a TOC instruction; 1 to 3 without it.
std::pair<int, int> niveaus(const QString &anInstructie)
{
    static const QRegularExpression o(QStringLiteral("\\\\o\\s+\"(\\d)-(\\d)\""));
    if (const auto m = o.match(anInstructie); m.hasMatch())
        return {m.captured(1).toInt(), m.captured(2).toInt()};
    return {1, 3};
}

int tekstbreedte(const QDomElement &aBody)
{
    const QDomElement sectie = aBody.lastChildElement(QStringLiteral("w:sectPr"));
    const int pagina = sectie.firstChildElement(QStringLiteral("w:pgSz")).attribute(QStringLiteral("w:w")).toInt();
    const QDomElement marge = sectie.firstChildElement(QStringLiteral("w:pgMar"));
    const int breedte = pagina - marge.attribute(QStringLiteral("w:left")).toInt()
                      - marge.attribute(QStringLiteral("w:right")).toInt();
    return pagina > 0 && breedte > 0 ? breedte : kStandaardTekstbreedte;
}

QDomElement run(QDomDocument &aDoc, const QString &aTekst, bool aVet = false)
{
    QDomElement r = aDoc.createElement(QStringLiteral("w:r"));
    if (aVet) {
        QDomElement rPr = aDoc.createElement(QStringLiteral("w:rPr"));
        rPr.appendChild(aDoc.createElement(QStringLiteral("w:b")));
        r.appendChild(rPr);
    }
    QDomElement t = aDoc.createElement(QStringLiteral("w:t"));
    t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    t.appendChild(aDoc.createTextNode(aTekst));
    r.appendChild(t);
    return r;
}

QDomElement veldTeken(QDomDocument &aDoc, const QString &aSoort)
{
    QDomElement r = aDoc.createElement(QStringLiteral("w:r"));
    QDomElement teken = aDoc.createElement(QStringLiteral("w:fldChar"));
    teken.setAttribute(QStringLiteral("w:fldCharType"), aSoort);
    r.appendChild(teken);
    return r;
}

QDomElement instructie(QDomDocument &aDoc, const QString &aTekst)
{
    QDomElement r = aDoc.createElement(QStringLiteral("w:r"));
    QDomElement t = aDoc.createElement(QStringLiteral("w:instrText"));
    t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    t.appendChild(aDoc.createTextNode(aTekst));
    r.appendChild(t);
    return r;
}

QDomElement regelAlinea(QDomDocument &aDoc, int aNiveau, int aBreedte)
{
    QDomElement p = aDoc.createElement(QStringLiteral("w:p"));
    QDomElement pPr = aDoc.createElement(QStringLiteral("w:pPr"));
    QDomElement tabs = aDoc.createElement(QStringLiteral("w:tabs"));
    QDomElement tab = aDoc.createElement(QStringLiteral("w:tab"));
    tab.setAttribute(QStringLiteral("w:val"), QStringLiteral("right"));
    tab.setAttribute(QStringLiteral("w:leader"), QStringLiteral("dot"));
    tab.setAttribute(QStringLiteral("w:pos"), QString::number(aBreedte));
    tabs.appendChild(tab);
    pPr.appendChild(tabs);
    if (aNiveau > 1) {
        QDomElement ind = aDoc.createElement(QStringLiteral("w:ind"));
        ind.setAttribute(QStringLiteral("w:left"), QString::number((aNiveau - 1) * kInspringing));
        pPr.appendChild(ind);
    }
    p.appendChild(pPr);
    return p;
}

struct KopT
{
    QDomElement alinea;
    DocxInhoudsopgaveT::RegelT regel;
};

// The lines a paragraph or table takes on the page, roughly: its text over
// the characters of a line of 10 pt text, its pictures by their height, a
// table a line per row and its cells' text over their share of the width.
constexpr double kRegelsPerPagina = 56.0;
constexpr double kTekensPerRegel = 95.0;
constexpr double kEmuPerRegel = 12700.0 * 12.5;

double plaatjesRegels(const QDomElement &anElement)
{
    double regels = 0;
    for (const QDomElement &maat : elementen(anElement, QStringLiteral("wp:extent")))
        regels += maat.attribute(QStringLiteral("cy")).toDouble() / kEmuPerRegel;
    return regels;
}

double alineaRegels(const QDomElement &anAlinea, int aNiveau)
{
    const double tekens = tekstVan(anAlinea).size();
    double regels = std::max(1.0, std::ceil(tekens / kTekensPerRegel)) + 0.5;
    if (aNiveau > 0)
        regels += 1.5;
    return regels + plaatjesRegels(anAlinea);
}

double tabelRegels(const QDomElement &aTabel)
{
    double regels = 0.5;
    for (const QDomElement &rij : elementen(aTabel, QStringLiteral("w:tr"))) {
        const std::vector<QDomElement> cellen = elementen(rij, QStringLiteral("w:tc"));
        const double breedte = kTekensPerRegel / double(std::max<size_t>(1, cellen.size()));
        double hoogste = 1;
        for (const QDomElement &cel : cellen)
            hoogste = std::max(hoogste, std::ceil(double(tekstVan(cel).size()) / breedte) + plaatjesRegels(cel));
        regels += hoogste;
    }
    return regels;
}

// The headings of the body in the levels asked, with their pages: a page
// ends at a hard break or when its lines are full.
std::vector<KopT> koppen(const QDomElement &aBody, std::pair<int, int> aNiveaus)
{
    std::vector<KopT> uit;
    int pagina = 1;
    double regels = 0; // on the page so far
    const auto vul = [&](double aRegels) {
        regels += aRegels;
        while (regels > kRegelsPerPagina) {
            ++pagina;
            regels -= kRegelsPerPagina;
        }
    };
    for (QDomElement e = aBody.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("w:tbl")) {
            vul(tabelRegels(e));
            continue;
        }
        if (e.tagName() != QLatin1String("w:p"))
            continue;
        const auto [ervoor, erna] = paginaGrenzen(e);
        if (ervoor && regels > 0) {
            ++pagina;
            regels = 0;
        }
        const int niveau = kopNiveau(e);
        const QString tekst = tekstVan(e);
        const double hoogte = alineaRegels(e, niveau);
        // A heading does not stand alone at the foot of a page.
        if (niveau > 0 && regels + hoogte + 2 > kRegelsPerPagina) {
            ++pagina;
            regels = 0;
        }
        if (niveau >= aNiveaus.first && niveau <= aNiveaus.second && !tekst.isEmpty())
            uit.push_back({e, {niveau, tekst, pagina}});
        if (erna) {
            pagina += erna;
            regels = 0;
        } else {
            vul(hoogte);
        }
    }
    return uit;
}

// Bookmark ids and names the part holds already.
void bestaandeBladwijzers(const QDomElement &aBody, int &aHoogsteId, QSet<QString> &someNamen)
{
    for (const QDomElement &b : elementen(aBody, QStringLiteral("w:bookmarkStart"))) {
        aHoogsteId = std::max(aHoogsteId, b.attribute(QStringLiteral("w:id")).toInt());
        someNamen.insert(b.attribute(QStringLiteral("w:name")));
    }
}

QString markeerKop(QDomDocument &aDoc, QDomElement &aKop, int &aId, QSet<QString> &someNamen)
{
    QString naam;
    for (int n = aId + 1; naam.isEmpty() || someNamen.contains(naam); ++n)
        naam = QStringLiteral("_Toc%1").arg(100000000 + n);
    someNamen.insert(naam);
    ++aId;
    QDomElement begin = aDoc.createElement(QStringLiteral("w:bookmarkStart"));
    begin.setAttribute(QStringLiteral("w:id"), QString::number(aId));
    begin.setAttribute(QStringLiteral("w:name"), naam);
    QDomElement eind = aDoc.createElement(QStringLiteral("w:bookmarkEnd"));
    eind.setAttribute(QStringLiteral("w:id"), QString::number(aId));
    const QDomElement pPr = aKop.firstChildElement(QStringLiteral("w:pPr"));
    if (pPr.isNull())
        aKop.insertBefore(begin, aKop.firstChild());
    else
        aKop.insertAfter(begin, pPr);
    aKop.appendChild(eind);
    return naam;
}

} // namespace

const QString &DocxInhoudsopgaveT::Hoofddeel() { return kHoofddeel; }

std::vector<DocxInhoudsopgaveT::RegelT> DocxInhoudsopgaveT::Bouw(DocxPakketT &aPakket)
{
    if (!aPakket.heeft(kHoofddeel))
        return {};
    QDomDocument doc = DocxVullerT::LeesDeel(aPakket, kHoofddeel);
    std::vector<RegelT> geschreven = Bouw(doc);
    if (!geschreven.empty())
        DocxVullerT::SchrijfDeel(aPakket, kHoofddeel, doc);
    return geschreven;
}

std::vector<DocxInhoudsopgaveT::RegelT> DocxInhoudsopgaveT::Bouw(QDomDocument &doc)
{
    std::vector<RegelT> geschreven;
    QDomElement body = doc.documentElement().firstChildElement(QStringLiteral("w:body"));
    std::vector<QDomElement> velden;
    for (const QDomElement &veld : elementen(body, QStringLiteral("w:fldSimple")))
        if (veld.attribute(QStringLiteral("w:instr")).simplified().startsWith(QLatin1String("TOC"))
            && veld.parentNode().nodeName() == QLatin1String("w:p"))
            velden.push_back(veld);
    if (velden.empty())
        return geschreven;

    int hoogsteId = 0;
    QSet<QString> namen;
    bestaandeBladwijzers(body, hoogsteId, namen);
    const int breedte = tekstbreedte(body);
    for (QDomElement &veld : velden) {
        const QString instr = veld.attribute(QStringLiteral("w:instr"));
        std::vector<KopT> lijst = koppen(body, niveaus(instr));
        if (lijst.empty())
            continue;
        QDomElement plaats = veld.parentNode().toElement();
        QDomNode ouder = plaats.parentNode();
        // The heading of the page, outside the field: refreshing the field
        // replaces only its entries.
        QDomElement titel = doc.createElement(QStringLiteral("w:p"));
        titel.appendChild(run(doc, QStringLiteral("Inhoudsopgave"), true));
        ouder.insertBefore(titel, plaats);
        for (size_t i = 0; i < lijst.size(); ++i) {
            const QString anker = markeerKop(doc, lijst[i].alinea, hoogsteId, namen);
            QDomElement p = regelAlinea(doc, lijst[i].regel.niveau, breedte);
            if (i == 0) {
                p.appendChild(veldTeken(doc, QStringLiteral("begin")));
                p.appendChild(instructie(doc, instr));
                p.appendChild(veldTeken(doc, QStringLiteral("separate")));
            }
            QDomElement link = doc.createElement(QStringLiteral("w:hyperlink"));
            link.setAttribute(QStringLiteral("w:anchor"), anker);
            link.setAttribute(QStringLiteral("w:history"), QStringLiteral("1"));
            link.appendChild(run(doc, lijst[i].regel.tekst));
            QDomElement tab = doc.createElement(QStringLiteral("w:r"));
            tab.appendChild(doc.createElement(QStringLiteral("w:tab")));
            link.appendChild(tab);
            link.appendChild(run(doc, QString::number(lijst[i].regel.pagina)));
            p.appendChild(link);
            if (i + 1 == lijst.size())
                p.appendChild(veldTeken(doc, QStringLiteral("end")));
            ouder.insertBefore(p, plaats);
            geschreven.push_back(lijst[i].regel);
        }
        ouder.removeChild(plaats);
    }
    return geschreven;
}
