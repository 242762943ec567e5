#include "reports/docx/Word97Controller.h"
#include "reports/framework/XmlDocument.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocxEngine.h"
#include "reports/docx/DocxVuller.h"
#include "reports/docx/PngSchrijver.h"
#include "reports/framework/Word97Line.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QImage>

#include <functional>
#include <vector>

namespace {

const char *const kWordNamen =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"";
constexpr qint64 kWordEmuPerPixel = 9525; // at 96 pixels per inch
constexpr qint64 kWordEmuPerTwip = 635;

// The elements a paragraph's w:tabs comes before, in the schema's order.
const char *const kNaTabs[] = {"w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap", "w:overflowPunct",
                               "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
                               "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents",
                               "w:suppressOverlap", "w:jc", "w:textDirection", "w:textAlignment",
                               "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr", "w:sectPr",
                               "w:pPrChange"};

struct WordTabT
{
    int punten;
    const char *soort;
};

// The tab stops of a paragraph of lines by its layout, in points.
std::vector<WordTabT> wordTabs(int aLayout)
{
    switch (aLayout) {
    case 4:
        return {{210, "decimal"}, {212, "left"}, {230, "right"}, {280, "right"},
                {310, "right"},   {328, "right"}, {346, "decimal"}, {386, "decimal"}};
    case 3:
        return {{0, "left"}, {121, "left"}, {256, "left"}};
    default:
        return {{210, "left"}};
    }
}

// XML made as text, taken into the part's document.
std::vector<QDomNode> wordFragment(QDomDocument &aDoc, const QString &aXml)
{
    QDomDocument fragment;
    if (!LeesXmlDocument(fragment, QStringLiteral("<wortel %1>%2</wortel>").arg(QLatin1String(kWordNamen), aXml).toUtf8()))
        throw ETarvoError(QStringLiteral("Interne fout: ongeldige XML voor het document"));
    std::vector<QDomNode> knopen;
    for (QDomNode n = fragment.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
        knopen.push_back(aDoc.importNode(n, true));
    return knopen;
}

QDomElement wordRun(QDomDocument &aDoc, const QDomElement &anRPr)
{
    QDomElement run = aDoc.createElement(QStringLiteral("w:r"));
    if (!anRPr.isNull())
        run.appendChild(anRPr.cloneNode(true));
    return run;
}

// The runs of a text: a tab a w:tab, a line break a w:br.
std::vector<QDomElement> wordRuns(QDomDocument &aDoc, const QString &aTekst, const QDomElement &anRPr)
{
    std::vector<QDomElement> runs;
    QString tekst = aTekst;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList regels = tekst.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (i > 0)
            runs.emplace_back(wordRun(aDoc, anRPr)).appendChild(aDoc.createElement(QStringLiteral("w:br")));
        const QStringList stukken = regels[i].split(QLatin1Char('\t'));
        for (qsizetype j = 0; j < stukken.size(); ++j) {
            if (j > 0)
                runs.emplace_back(wordRun(aDoc, anRPr)).appendChild(aDoc.createElement(QStringLiteral("w:tab")));
            if (stukken[j].isEmpty())
                continue;
            QDomElement t = aDoc.createElement(QStringLiteral("w:t"));
            t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            t.appendChild(aDoc.createTextNode(BedragenBijeen(stukken[j])));
            runs.emplace_back(wordRun(aDoc, anRPr)).appendChild(t);
        }
    }
    return runs;
}

// Empties the bookmark (what stands between its start and its end in the
// paragraph); answers the look of its first run.
QDomElement wordLeegBladwijzer(QDomElement &aStart)
{
    const QString id = aStart.attribute(QStringLiteral("w:id"));
    QDomElement rPr;
    QDomNode n = aStart.nextSibling();
    while (!n.isNull()) {
        const QDomElement e = n.toElement();
        if (e.tagName() == QLatin1String("w:bookmarkEnd") && e.attribute(QStringLiteral("w:id")) == id)
            break;
        if (rPr.isNull() && e.tagName() == QLatin1String("w:r"))
            rPr = e.firstChildElement(QStringLiteral("w:rPr")).cloneNode(true).toElement();
        const QDomNode volgende = n.nextSibling();
        n.parentNode().removeChild(n);
        n = volgende;
    }
    return rPr;
}

// Word's InsertParagraph on the bookmark's range: the paragraph is broken
// at the bookmark. Answers the first half (what stood before the
// bookmark), a new paragraph with the same properties before the old one.
QDomElement wordBreekAlinea(QDomDocument &aDoc, QDomElement &aStart)
{
    QDomElement alinea = aStart.parentNode().toElement();
    QDomElement eerste = aDoc.createElement(QStringLiteral("w:p"));
    const QDomElement pPr = alinea.firstChildElement(QStringLiteral("w:pPr"));
    if (!pPr.isNull())
        eerste.appendChild(pPr.cloneNode(true));
    for (QDomNode n = alinea.firstChild(); !n.isNull() && n != aStart;) {
        const QDomNode volgende = n.nextSibling();
        if (n.nodeName() != QLatin1String("w:pPr"))
            eerste.appendChild(n);
        n = volgende;
    }
    alinea.parentNode().insertBefore(eerste, alinea);
    return eerste;
}

// The first child of a paragraph after its properties (null: none).
QDomNode wordNaEigenschappen(const QDomElement &anAlinea)
{
    QDomNode n = anAlinea.firstChild();
    if (!n.isNull() && n.nodeName() == QLatin1String("w:pPr"))
        n = n.nextSibling();
    return n;
}

void wordZetTabs(QDomDocument &aDoc, QDomElement &anAlinea, int aLayout)
{
    QDomElement pPr = anAlinea.firstChildElement(QStringLiteral("w:pPr"));
    if (pPr.isNull()) {
        pPr = aDoc.createElement(QStringLiteral("w:pPr"));
        anAlinea.insertBefore(pPr, anAlinea.firstChild());
    }
    QDomElement tabs = pPr.firstChildElement(QStringLiteral("w:tabs"));
    if (tabs.isNull()) {
        tabs = aDoc.createElement(QStringLiteral("w:tabs"));
        QDomElement later;
        for (QDomElement e = pPr.firstChildElement(); !e.isNull() && later.isNull(); e = e.nextSiblingElement())
            for (const char *naam : kNaTabs)
                if (e.tagName() == QLatin1String(naam))
                    later = e;
        if (later.isNull())
            pPr.appendChild(tabs);
        else
            pPr.insertBefore(tabs, later);
    }
    for (const WordTabT &tab : wordTabs(aLayout)) {
        QDomElement stop = aDoc.createElement(QStringLiteral("w:tab"));
        stop.setAttribute(QStringLiteral("w:val"), QLatin1String(tab.soort));
        stop.setAttribute(QStringLiteral("w:pos"), tab.punten * 20);
        tabs.appendChild(stop);
    }
}

QDomElement wordLijnOpmaak(QDomDocument &aDoc, const AbstactLineT &aLijn)
{
    if (!aLijn.isBold() && !aLijn.isItalic() && !aLijn.isUnderline())
        return {};
    QDomElement rPr = aDoc.createElement(QStringLiteral("w:rPr"));
    if (aLijn.isBold())
        rPr.appendChild(aDoc.createElement(QStringLiteral("w:b")));
    if (aLijn.isItalic())
        rPr.appendChild(aDoc.createElement(QStringLiteral("w:i")));
    if (aLijn.isUnderline()) {
        QDomElement u = aDoc.createElement(QStringLiteral("w:u"));
        u.setAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
        rPr.appendChild(u);
    }
    return rPr;
}

QString wordTabelXml(const ReportTableT &aTabel, int anAlignment)
{
    std::vector<int> zichtbaar;
    for (int c = 0; c < aTabel.getColumnCount(); ++c)
        if (!aTabel.isColumnHidden(c))
            zichtbaar.push_back(c);
    const char *uitlijning = anAlignment == 1 ? "right" : anAlignment == 2 ? "center" : "left";
    const int breedte = zichtbaar.empty() ? 0 : 9638 / int(zichtbaar.size());
    QString xml = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>");
    for (const char *kant : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>").arg(QLatin1String(kant));
    xml += QStringLiteral("</w:tblBorders></w:tblPr><w:tblGrid>");
    for (size_t i = 0; i < zichtbaar.size(); ++i)
        xml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(breedte);
    xml += QStringLiteral("</w:tblGrid>");
    for (int r = 0; r < aTabel.getRowCount(); ++r) {
        xml += QStringLiteral("<w:tr>");
        for (int c : zichtbaar)
            xml += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr><w:p><w:pPr><w:jc w:val=\"%2\"/>"
                                  "</w:pPr><tarvo-cel k=\"%3\" r=\"%4\"/></w:p></w:tc>")
                       .arg(breedte)
                       .arg(QLatin1String(uitlijning))
                       .arg(c)
                       .arg(r);
        xml += QStringLiteral("</w:tr>");
    }
    return xml + QStringLiteral("</w:tbl>");
}

QByteArray wordPng(const QImage &aPlaatje, const QString &aBladwijzer)
{
    QByteArray png = SnellePng(aPlaatje);
    if (png.isEmpty())
        throw ETarvoError(QStringLiteral("Het plaatje voor bladwijzer %1 kan niet worden opgeslagen").arg(aBladwijzer));
    return png;
}

} // namespace

// ---- Word97ApplicationControllerT

Word97ApplicationControllerT::Word97ApplicationControllerT(const QString &aServer)
{
    if (!aServer.isEmpty())
        qInfo().noquote() << QStringLiteral("dcom.ini noemt computer %1; de documenten worden op deze computer gemaakt")
                                 .arg(aServer);
}

std::unique_ptr<AbstractDocumentControllerT> Word97ApplicationControllerT::OpenDocument(const QString &aTemplate)
{
    try {
        return std::make_unique<Word97DocumentControllerT>(aTemplate);
    } catch (const ETarvoError &fout) {
        TTarvoDialog::MessageBox(QString(), kNietAanTeMaken + QStringLiteral("ETarvoError] ") + fout.message(), MB_OK);
        return nullptr;
    }
}

// ---- Word97DocumentControllerT

Word97DocumentControllerT::Word97DocumentControllerT(const QString &aTemplate)
{
    const QString soort = QFileInfo(aTemplate).suffix().toLower();
    if (soort == QLatin1String("dot") || soort == QLatin1String("doc"))
        throw ETarvoError(QStringLiteral("%1 is een Word 97-bestand; alleen OpenXML-sjablonen kunnen worden gelezen")
                              .arg(QDir::toNativeSeparators(aTemplate)));
    fPakket = DocxPakketT::lees(aTemplate);
    fBookmarks = DocxEngineT::Bookmarks(aTemplate);
}

bool Word97DocumentControllerT::atBookmark(
    const QString &aBookmark, const std::function<void(QDomDocument &, QDomElement &, const QString &)> &aDo)
{
    fVariabelen.reset();
    if (!Contains(aBookmark))
        return false;
    for (const QString &deel : DocxVullerT::TekstDelen(fPakket)) {
        if (!fPakket.heeft(deel))
            continue;
        QDomDocument doc = DocxVullerT::LeesDeel(fPakket, deel);
        const QDomNodeList starts = doc.elementsByTagName(QStringLiteral("w:bookmarkStart"));
        for (int i = 0; i < starts.size(); ++i) {
            QDomElement start = starts.at(i).toElement();
            if (start.attribute(QStringLiteral("w:name")).compare(aBookmark, Qt::CaseInsensitive) != 0)
                continue;
            if (start.parentNode().nodeName() != QLatin1String("w:p"))
                return false;
            QDomElement wortel = doc.documentElement();
            for (const char *prefix : {"xmlns:r", "xmlns:wp"})
                if (!wortel.hasAttribute(QLatin1String(prefix)))
                    wortel.setAttribute(QLatin1String(prefix), QLatin1String(prefix) == QLatin1String("xmlns:r")
                                                                  ? QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships")
                                                                  : QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"));
            aDo(doc, start, deel);
            DocxVullerT::SchrijfDeel(fPakket, deel, doc);
            return true;
        }
    }
    return false;
}

void Word97DocumentControllerT::InsertMetafile(const QString &aBookmark, const QImage &aPicture)
{
    fVariabelen.reset();
    if (!Contains(aBookmark))
        return;
    const QByteArray png = wordPng(aPicture, aBookmark);
    atBookmark(aBookmark, [&](QDomDocument &aDoc, QDomElement &aStart, const QString &aDeel) {
        // A frame around the bookmark gives the picture its size.
        const QDomElement frame = aStart.parentNode().firstChildElement(QStringLiteral("w:pPr")).firstChildElement(
            QStringLiteral("w:framePr"));
        const int frameW = frame.attribute(QStringLiteral("w:w")).toInt();
        const int frameH = frame.attribute(QStringLiteral("w:h")).toInt();
        const bool inFrame = frameW > 0 && frameH > 0;
        const qint64 cx = inFrame ? frameW * kWordEmuPerTwip : aPicture.width() * kWordEmuPerPixel;
        const qint64 cy = inFrame ? frameH * kWordEmuPerTwip : aPicture.height() * kWordEmuPerPixel;
        wordLeegBladwijzer(aStart);
        const QString run = DocxVullerT::VoegPlaatjeToe(fPakket, aDeel, png, aBookmark, cx, cy);
        QDomNode na = aStart;
        for (QDomNode knoop : wordFragment(aDoc, run))
            na = aStart.parentNode().insertAfter(knoop, na);
    });
}

void Word97DocumentControllerT::InsertPictureFile(const QString &aBookmark, const QString &aFile)
{
    fVariabelen.reset();
    if (!Contains(aBookmark))
        return;
    const QImage plaatje(aFile);
    if (plaatje.isNull())
        throw ETarvoError(QStringLiteral("Het bestand %1 is geen plaatje").arg(QDir::toNativeSeparators(aFile)));
    InsertMetafile(aBookmark, plaatje);
}

void Word97DocumentControllerT::InsertPictureFileFrom(const QString &aFile, const QString &aBookmark)
{
    InsertPictureFile(aBookmark, aFile);
}

void Word97DocumentControllerT::InsertParagraph(const QString &aBookmark, LineListT aLines, int aLayout, bool aFlag)
{
    fVariabelen.reset();
    Q_UNUSED(aFlag);
    // aLines is freed when this call ends, with or without the bookmark.
    atBookmark(aBookmark, [&](QDomDocument &aDoc, QDomElement &aStart, const QString &) {
        wordLeegBladwijzer(aStart);
        QDomElement laatste = wordBreekAlinea(aDoc, aStart);
        wordZetTabs(aDoc, laatste, aLayout);
        const QDomElement pPr = laatste.firstChildElement(QStringLiteral("w:pPr"));
        for (const auto &lijn : aLines) {
            if (!lijn || lijn->Hidden)
                continue;
            QDomElement alinea = aDoc.createElement(QStringLiteral("w:p"));
            alinea.appendChild(pPr.cloneNode(true));
            const QString tekst = Word97LineT::WordTextOf(*lijn).chopped(2); // without CR LF
            for (const QDomElement &run : wordRuns(aDoc, tekst, wordLijnOpmaak(aDoc, *lijn)))
                alinea.appendChild(run);
            laatste.parentNode().insertBefore(alinea, laatste);
        }
    });
}

void Word97DocumentControllerT::SetBookmarkText(const QString &aBookmark, const QString &aText)
{
    fVariabelen.reset();
    atBookmark(aBookmark, [&](QDomDocument &aDoc, QDomElement &aStart, const QString &) {
        const QDomElement rPr = wordLeegBladwijzer(aStart);
        QDomElement eerste = wordBreekAlinea(aDoc, aStart);
        const QDomNode voor = wordNaEigenschappen(eerste);
        for (const QDomElement &run : wordRuns(aDoc, aText, rPr)) {
            if (voor.isNull())
                eerste.appendChild(run);
            else
                eerste.insertBefore(run, voor);
        }
    });
}

void Word97DocumentControllerT::InsertTable(const QString &aBookmark, const ReportTableT &aTable, bool anAutoFit,
                                            int anAlignment)
{
    fVariabelen.reset();
    Q_UNUSED(anAutoFit); // Word's autofit is never asked for this Word
    atBookmark(aBookmark, [&](QDomDocument &aDoc, QDomElement &aStart, const QString &) {
        wordLeegBladwijzer(aStart);
        const QDomNode alinea = aStart.parentNode();
        for (QDomNode knoop : wordFragment(aDoc, wordTabelXml(aTable, anAlignment))) {
            const QDomElement tabel = alinea.parentNode().insertBefore(knoop, alinea).toElement();
            // The cells' texts as runs, in place of their markers.
            const QDomNodeList cellen = tabel.elementsByTagName(QStringLiteral("tarvo-cel"));
            std::vector<QDomElement> markers;
            for (int i = 0; i < cellen.size(); ++i)
                markers.push_back(cellen.at(i).toElement());
            for (QDomElement &marker : markers) {
                const QString tekst = aTable.getCellTexts(marker.attribute(QStringLiteral("k")).toInt(),
                                                          marker.attribute(QStringLiteral("r")).toInt());
                QDomNode ouder = marker.parentNode();
                for (const QDomElement &run : wordRuns(aDoc, tekst, QDomElement()))
                    ouder.insertBefore(run, marker);
                ouder.removeChild(marker);
            }
        }
    });
}

void Word97DocumentControllerT::SetVariable(const QString &aName, const QVariant &aValue)
{
    // The fields are read once: a variable is set hundreds of times per
    // document, and setting one adds no field.
    if (!fVariabelen)
        fVariabelen = DocxVullerT::Variabelen(fPakket);
    for (const QString &naam : *fVariabelen)
        if (naam.compare(aName, Qt::CaseInsensitive) == 0) {
            const bool leeg = !aValue.isValid() || aValue.isNull();
            DocxVullerT::ZetVariabele(fPakket, naam, leeg ? QString() : aValue.toString());
            return;
        }
}

void Word97DocumentControllerT::SetCheckBox(const QString &aName, bool aChecked)
{
    for (const QString &deel : DocxVullerT::TekstDelen(fPakket)) {
        if (!fPakket.heeft(deel))
            continue;
        QDomDocument doc = DocxVullerT::LeesDeel(fPakket, deel);
        bool gewijzigd = false;
        const QDomNodeList velden = doc.elementsByTagName(QStringLiteral("w:ffData"));
        for (int i = 0; i < velden.size(); ++i) {
            QDomElement veld = velden.at(i).toElement();
            QDomElement vakje = veld.firstChildElement(QStringLiteral("w:checkBox"));
            if (vakje.isNull()
                || veld.firstChildElement(QStringLiteral("w:name")).attribute(QStringLiteral("w:val")).compare(
                       aName, Qt::CaseInsensitive)
                       != 0)
                continue;
            QDomElement aangevinkt = vakje.firstChildElement(QStringLiteral("w:checked"));
            if (aangevinkt.isNull()) {
                aangevinkt = doc.createElement(QStringLiteral("w:checked"));
                vakje.appendChild(aangevinkt);
            }
            aangevinkt.setAttribute(QStringLiteral("w:val"), aChecked ? QStringLiteral("1") : QStringLiteral("0"));
            gewijzigd = true;
        }
        if (gewijzigd)
            DocxVullerT::SchrijfDeel(fPakket, deel, doc);
    }
}

void Word97DocumentControllerT::UpdateFields()
{
    fVariabelen.reset();
    DocxVullerT::WerkVeldenBij(fPakket);
}

void Word97DocumentControllerT::SetOutputFile(const QString &aFile)
{
    if (Contains(kPersoonlijkFinancieelAdvies))
        UpdateTablesOfContents();
    DocxPakketT document = fPakket;
    DocxVullerT::MaakDocument(document);
    document.schrijf(aFile);
}

void Word97DocumentControllerT::GeneratePdf()
{
    throw ETarvoError(QStringLiteral("Abstracte fout: een PDF-formulier kan niet via Word worden gevuld"));
}

void Word97DocumentControllerT::UpdateTablesOfContents()
{
    fVariabelen.reset();
    DocxVullerT::VerversInhoudsopgaven(fPakket);
}

bool Word97DocumentControllerT::Contains(const QString &aName) const
{
    return fBookmarks.contains(aName, Qt::CaseInsensitive);
}

void Word97DocumentControllerT::LockFields()
{
    fVariabelen.reset();
    DocxVullerT::VergrendelVelden(fPakket);
}
