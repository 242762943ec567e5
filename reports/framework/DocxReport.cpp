#include "reports/framework/DocxReport.h"

#include "core/base/Exceptions.h"
#include "reports/framework/DocxPakket.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

// The parts are handled with their prefixes as written ("w:p"): the
// package's own conventions, which every Word-made file follows.
const QString kInhoudTypen = QStringLiteral("[Content_Types].xml");
const QString kSjabloonType = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml");
const QString kDocumentType = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kRNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kWpNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString kPlaatjeRel = kRNs + QStringLiteral("/image");
const QString kCoreRel = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");
const QString kCoreType = QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml");
const QString kCoreDeel = QStringLiteral("docProps/core.xml");
// The text width of an A4 page with 2 cm margins, in twentieths of a point.
constexpr int kTekstbreedteTwips = 9638;
constexpr qint64 kEmuPerPixel = 9525; // at 96 pixels per inch

QDomDocument leesXml(const DocxPakketT &aPakket, const QString &aDeel)
{
    QDomDocument doc;
    QString fout;
    int regel = 0;
    if (!doc.setContent(aPakket.deel(aDeel), false, &fout, &regel))
        throw ETarvoError(QStringLiteral("Het deel %1 van het sjabloon is geen geldige XML (regel %2: %3)")
                              .arg(aDeel)
                              .arg(regel)
                              .arg(fout));
    return doc;
}

QByteArray schrijfXml(const QDomDocument &aDoc)
{
    QByteArray tekst = aDoc.toByteArray(-1);
    if (!tekst.startsWith("<?xml"))
        tekst.prepend("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    return tekst;
}

QString xmlTekst(const QString &aTekst)
{
    return aTekst.toHtmlEscaped();
}

// Runs of text; each line break of the text becomes a break in the runs.
QString runs(const QString &aTekst, const QString &anRPr)
{
    QString tekst = aTekst;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString xml;
    const QStringList regels = tekst.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (i > 0)
            xml += QStringLiteral("<w:r>%1<w:br/></w:r>").arg(anRPr);
        const QStringList stukken = regels[i].split(QLatin1Char('\t'));
        for (qsizetype j = 0; j < stukken.size(); ++j) {
            if (j > 0)
                xml += QStringLiteral("<w:r>%1<w:tab/></w:r>").arg(anRPr);
            if (!stukken[j].isEmpty())
                xml += QStringLiteral("<w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>").arg(anRPr, xmlTekst(stukken[j]));
        }
    }
    return xml;
}

// The look of a cell's runs: bold, italic, underline, colour (a Windows
// value, $00BBGGRR) and a size adjusted from the body's.
QString celOpmaak(const ReportTableT &aTabel, int aKolom, int aRij)
{
    QString rPr;
    if (aTabel.getCellTextsBold(aKolom, aRij))
        rPr += QStringLiteral("<w:b/>");
    if (aTabel.getCellTextsItalic(aKolom, aRij))
        rPr += QStringLiteral("<w:i/>");
    if (aTabel.getCellTextsUnderline(aKolom, aRij))
        rPr += QStringLiteral("<w:u w:val=\"single\"/>");
    if (const TColor kleur = aTabel.getCellTextsColor(aKolom, aRij); kleur != 0)
        rPr += QStringLiteral("<w:color w:val=\"%1%2%3\"/>")
                   .arg(kleur & 0xFFu, 2, 16, QLatin1Char('0'))
                   .arg((kleur >> 8) & 0xFFu, 2, 16, QLatin1Char('0'))
                   .arg((kleur >> 16) & 0xFFu, 2, 16, QLatin1Char('0'))
                   .toUpper();
    const int basis = aTabel.fontsize > 0 ? aTabel.fontsize : DocxReportT::kBasisPunten;
    if (const int aanpassing = aTabel.getCellFontSizeAdjustment(aKolom, aRij); aanpassing != 0 || aTabel.fontsize > 0) {
        const int halvePunten = std::max(2, (basis + aanpassing) * 2);
        rPr += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(halvePunten);
    }
    return rPr.isEmpty() ? rPr : QStringLiteral("<w:rPr>") + rPr + QStringLiteral("</w:rPr>");
}

QString celUitlijning(CellAlignmentT anUitlijning)
{
    switch (anUitlijning) {
    case catRightJustify:
        return QStringLiteral("<w:jc w:val=\"right\"/>");
    case catCenter:
        return QStringLiteral("<w:jc w:val=\"center\"/>");
    case catLeftJustify:
        break;
    }
    return {};
}

QString tabelXml(const ReportT::InhoudT &anInhoud)
{
    const ReportTableT &t = *anInhoud.tabel;
    const std::vector<double> &breedtes = anInhoud.kolomBreedtes;
    std::vector<int> zichtbaar;
    double totaal = 0;
    for (int c = 0; c < t.getColumnCount(); ++c)
        if (!t.isColumnHidden(c)) {
            zichtbaar.push_back(c);
            totaal += breedtes[size_t(c)];
        }
    // Hidden columns give their width to the others; a table narrower than
    // the page takes its own share of it.
    const double schaal = (totaal > 0 ? 100.0 / totaal : 1.0) * (t.passedWidth() > 0 ? t.passedWidth() / 100.0 : 1.0);
    auto twips = [&](int aKolom) { return qRound(kTekstbreedteTwips * breedtes[size_t(aKolom)] * schaal / 100.0); };
    QString xml = QStringLiteral("<w:tbl><w:tblPr>");
    xml += QStringLiteral("<w:tblW w:w=\"%1\" w:type=\"pct\"/><w:tblLayout w:type=\"fixed\"/>")
               .arg(t.passedWidth() > 0 ? t.passedWidth() * 50 : 5000);
    QStringList kanten;
    if (t.frame)
        kanten = {QStringLiteral("top"), QStringLiteral("left"), QStringLiteral("bottom"), QStringLiteral("right")};
    else if (!t.basic && anInhoud.opmaak1 == 0)
        kanten = {QStringLiteral("top"), QStringLiteral("left"), QStringLiteral("bottom"), QStringLiteral("right"),
                  QStringLiteral("insideH"), QStringLiteral("insideV")};
    if (!kanten.isEmpty()) {
        xml += QStringLiteral("<w:tblBorders>");
        for (const QString &kant : kanten)
            xml += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"808080\"/>").arg(kant);
        xml += QStringLiteral("</w:tblBorders>");
    }
    xml += QStringLiteral("<w:tblCellMar><w:left w:w=\"57\" w:type=\"dxa\"/><w:right w:w=\"57\" w:type=\"dxa\"/>"
                          "</w:tblCellMar></w:tblPr><w:tblGrid>");
    for (int c : zichtbaar)
        xml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(twips(c));
    xml += QStringLiteral("</w:tblGrid>");
    for (int r = 0; r < t.getRowCount(); ++r) {
        xml += QStringLiteral("<w:tr>");
        if (r == 0 && anInhoud.opmaak2 == 1)
            xml += QStringLiteral("<w:trPr><w:tblHeader/></w:trPr>");
        for (int c : zichtbaar) {
            xml += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>"
                                  "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\"/>%2</w:pPr>%3</w:p></w:tc>")
                       .arg(twips(c))
                       .arg(celUitlijning(t.getCellAlignments(c, r)), runs(t.getCellTexts(c, r), celOpmaak(t, c, r)));
        }
        xml += QStringLiteral("</w:tr>");
    }
    return xml + QStringLiteral("</w:tbl>");
}

QString plaatjeXml(const QString &aRelatie, int anId, const QString &aNaam, const QSize &aGrootte)
{
    const qint64 cx = qint64(aGrootte.width()) * kEmuPerPixel;
    const qint64 cy = qint64(aGrootte.height()) * kEmuPerPixel;
    return QStringLiteral(
               "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
               "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
               "<wp:docPr id=\"%3\" name=\"%4\"/>"
               "<wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
               "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
               "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"%4.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
               "<pic:blipFill><a:blip r:embed=\"%5\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
               "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
               "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
               "</wp:inline></w:drawing></w:r>")
        .arg(cx)
        .arg(cy)
        .arg(anId)
        .arg(xmlTekst(aNaam), aRelatie);
}

// Parses a fragment written with the package's prefixes into nodes of aDoc.
QList<QDomNode> fragment(QDomDocument &aDoc, const QString &aXml)
{
    QDomDocument los;
    QString fout;
    if (!los.setContent(QStringLiteral("<fragment>") + aXml + QStringLiteral("</fragment>"), false, &fout))
        throw ETarvoError(QStringLiteral("Interne fout bij het opbouwen van het document: ") + fout);
    QList<QDomNode> nodes;
    for (QDomNode n = los.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
        nodes << aDoc.importNode(n, true);
    return nodes;
}

// The relationships of one part, read when first needed and written back
// at the end.
// The relationships part of a part: "word/document.xml" has
// "word/_rels/document.xml.rels".
QString relatiesVan(const QString &aDeel)
{
    const QFileInfo deel(aDeel);
    const QString map = deel.path() == QLatin1String(".") ? QString() : deel.path() + QLatin1Char('/');
    return map + QStringLiteral("_rels/") + deel.fileName() + QStringLiteral(".rels");
}

class RelatiesT
{
public:
    // aNaam: the relationships part itself ("word/_rels/document.xml.rels").
    RelatiesT(DocxPakketT &aPakket, QString aNaam) : fPakket(aPakket), fNaam(std::move(aNaam))
    {
        if (fPakket.heeft(fNaam)) {
            fDoc = leesXml(fPakket, fNaam);
        } else {
            fDoc.setContent(QStringLiteral("<Relationships xmlns=\"%1\"/>").arg(kRelNs));
        }
    }
    QString voegToe(const QString &aType, const QString &aDoel)
    {
        QStringList ids;
        const QDomNodeList lijst = fDoc.documentElement().elementsByTagName(QStringLiteral("Relationship"));
        for (int i = 0; i < lijst.size(); ++i)
            ids << lijst.at(i).toElement().attribute(QStringLiteral("Id"));
        int n = ids.size() + 1;
        while (ids.contains(QStringLiteral("rIdTarvo%1").arg(n)))
            ++n;
        const QString id = QStringLiteral("rIdTarvo%1").arg(n);
        QDomElement rel = fDoc.createElement(QStringLiteral("Relationship"));
        rel.setAttribute(QStringLiteral("Id"), id);
        rel.setAttribute(QStringLiteral("Type"), aType);
        rel.setAttribute(QStringLiteral("Target"), aDoel);
        fDoc.documentElement().appendChild(rel);
        fGewijzigd = true;
        return id;
    }
    bool heeftType(const QString &aType) const
    {
        const QDomNodeList lijst = fDoc.documentElement().elementsByTagName(QStringLiteral("Relationship"));
        for (int i = 0; i < lijst.size(); ++i)
            if (lijst.at(i).toElement().attribute(QStringLiteral("Type")) == aType)
                return true;
        return false;
    }
    void bewaar()
    {
        if (fGewijzigd)
            fPakket.zet(fNaam, schrijfXml(fDoc));
    }

private:
    DocxPakketT &fPakket;
    QString fNaam;
    QDomDocument fDoc;
    bool fGewijzigd = false;
};

// What a filled package shares between its parts: pictures get unique
// names and drawing ids across the document.
struct VulStaatT
{
    DocxPakketT &pakket;
    std::map<QString, const ReportT::InhoudT *> inhoud;
    int volgendPlaatje = 1;
    int volgendId = 1000;
    bool pngNodig = false;
};

QString plaatjeInvoegen(VulStaatT &aStaat, RelatiesT &aRelaties, const QString &aDeel,
                        const ReportT::InhoudT &anInhoud)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (anInhoud.plaatje.isNull() || !anInhoud.plaatje.save(&buffer, "PNG"))
        throw ETarvoError(QStringLiteral("Het plaatje voor bladwijzer %1 kan niet worden opgeslagen").arg(anInhoud.bookmark));
    const int nummer = aStaat.volgendPlaatje++;
    const QString bestand = QStringLiteral("media/tarvo_%1.png").arg(nummer);
    // The media folder beside the part (word/ for the main part and headers).
    const QString map = QFileInfo(aDeel).path();
    aStaat.pakket.zet((map == QLatin1String(".") ? QString() : map + QLatin1Char('/')) + bestand, png);
    aStaat.pngNodig = true;
    const QString rel = aRelaties.voegToe(kPlaatjeRel, bestand);
    return plaatjeXml(rel, aStaat.volgendId++, anInhoud.bookmark, anInhoud.plaatje.size());
}

bool alleenOpmaak(const QDomElement &aParagraaf)
{
    for (QDomNode n = aParagraaf.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QString naam = n.nodeName();
        if (naam != QLatin1String("w:pPr") && naam != QLatin1String("w:bookmarkStart")
            && naam != QLatin1String("w:bookmarkEnd"))
            return false;
    }
    return true;
}

void vulDeel(VulStaatT &aStaat, const QString &aDeel)
{
    QDomDocument doc = leesXml(aStaat.pakket, aDeel);
    RelatiesT relaties(aStaat.pakket, relatiesVan(aDeel));
    QDomElement wortel = doc.documentElement();
    for (const auto &[prefix, ns] : {std::pair{QStringLiteral("xmlns:r"), kRNs}, std::pair{QStringLiteral("xmlns:wp"), kWpNs}})
        if (!wortel.hasAttribute(prefix))
            wortel.setAttribute(prefix, ns);

    const QDomNodeList gevonden = doc.elementsByTagName(QStringLiteral("w:bookmarkStart"));
    std::vector<QDomElement> starts;
    for (int i = 0; i < gevonden.size(); ++i)
        starts.push_back(gevonden.at(i).toElement());
    bool gewijzigd = false;
    for (QDomElement start : starts) {
        const QString naam = start.attribute(QStringLiteral("w:name"));
        const QString id = start.attribute(QStringLiteral("w:id"));
        if (naam.startsWith(QLatin1Char('_')))
            continue; // Word's own hidden bookmarks
        // The placeholder between the start and the end within the
        // paragraph goes; its first run lends its look to the new runs.
        QString rPr;
        QDomNode n = start.nextSibling();
        while (!n.isNull()) {
            const QDomElement e = n.toElement();
            if (e.tagName() == QLatin1String("w:bookmarkEnd") && e.attribute(QStringLiteral("w:id")) == id)
                break;
            if (rPr.isEmpty() && e.tagName() == QLatin1String("w:r")) {
                const QDomElement eigen = e.firstChildElement(QStringLiteral("w:rPr"));
                if (!eigen.isNull()) {
                    QString tekst;
                    QTextStream stroom(&tekst);
                    eigen.save(stroom, -1);
                    rPr = tekst;
                }
            }
            const QDomNode volgende = n.nextSibling();
            n.parentNode().removeChild(n);
            n = volgende;
        }
        gewijzigd = true;
        QDomElement paragraaf = start.parentNode().toElement();
        const auto it = aStaat.inhoud.find(naam);
        const ReportT::InhoudT *inhoud = it == aStaat.inhoud.end() ? nullptr : it->second;
        if (inhoud && inhoud->soort == ReportT::SoortT::Tabel) {
            if (paragraaf.tagName() != QLatin1String("w:p"))
                throw ETarvoError(QStringLiteral("De bladwijzer %1 staat niet in een alinea").arg(naam));
            for (const QDomNode &tabel : fragment(doc, tabelXml(*inhoud)))
                paragraaf.parentNode().insertBefore(tabel, paragraaf);
            paragraaf.parentNode().removeChild(paragraaf);
            continue;
        }
        QString xml;
        if (inhoud && inhoud->soort == ReportT::SoortT::Tekst && inhoud->enabled)
            xml = runs(inhoud->tekst, rPr);
        else if (inhoud && inhoud->soort == ReportT::SoortT::Plaatje)
            xml = plaatjeInvoegen(aStaat, relaties, aDeel, *inhoud);
        if (xml.isEmpty()) {
            // An unfilled bookmark alone in its paragraph takes the
            // paragraph with it; a table cell keeps its paragraph.
            const QString ouder = paragraaf.parentNode().nodeName();
            if (paragraaf.tagName() == QLatin1String("w:p") && alleenOpmaak(paragraaf) && ouder != QLatin1String("w:tc"))
                paragraaf.parentNode().removeChild(paragraaf);
            continue;
        }
        QDomNode na = start;
        for (const QDomNode &node : fragment(doc, xml))
            na = paragraaf.insertAfter(node, na);
    }
    if (gewijzigd)
        aStaat.pakket.zet(aDeel, schrijfXml(doc));
    relaties.bewaar();
}

// The parts that hold text: the main part (switched from template to
// document), headers and footers. Also makes sure PNG has a content type.
QStringList tekstDelen(DocxPakketT &aPakket, bool aPngNodig)
{
    QDomDocument typen = leesXml(aPakket, kInhoudTypen);
    QDomElement wortel = typen.documentElement();
    QStringList delen;
    const QDomNodeList overrides = wortel.elementsByTagName(QStringLiteral("Override"));
    for (int i = 0; i < overrides.size(); ++i) {
        QDomElement o = overrides.at(i).toElement();
        QString type = o.attribute(QStringLiteral("ContentType"));
        if (type == kSjabloonType) {
            type = kDocumentType;
            o.setAttribute(QStringLiteral("ContentType"), type);
        }
        if (type == kDocumentType || type.endsWith(QLatin1String(".header+xml"))
            || type.endsWith(QLatin1String(".footer+xml")))
            delen << o.attribute(QStringLiteral("PartName")).mid(1);
    }
    if (aPngNodig) {
        bool heeftPng = false;
        const QDomNodeList defaults = wortel.elementsByTagName(QStringLiteral("Default"));
        for (int i = 0; i < defaults.size(); ++i)
            heeftPng |= defaults.at(i).toElement().attribute(QStringLiteral("Extension")).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
        if (!heeftPng) {
            QDomElement png = typen.createElement(QStringLiteral("Default"));
            png.setAttribute(QStringLiteral("Extension"), QStringLiteral("png"));
            png.setAttribute(QStringLiteral("ContentType"), QStringLiteral("image/png"));
            wortel.insertBefore(png, wortel.firstChild());
        }
    }
    aPakket.zet(kInhoudTypen, schrijfXml(typen));
    return delen;
}

} // namespace

void DocxReportT::Vul(DocxPakketT &aPakket, const std::vector<InhoudT> &anInhoud)
{
    VulStaatT staat{aPakket, {}};
    bool plaatjes = false;
    for (const InhoudT &i : anInhoud) {
        staat.inhoud[i.bookmark] = &i;
        plaatjes |= i.soort == SoortT::Plaatje;
    }
    const QStringList delen = tekstDelen(aPakket, plaatjes);
    bool hoofddeel = false;
    for (const QString &deel : delen) {
        if (!aPakket.heeft(deel))
            continue;
        vulDeel(staat, deel);
        hoofddeel = true;
    }
    if (!hoofddeel)
        throw ETarvoError(QStringLiteral("Het sjabloon heeft geen hoofddocument"));
}

void DocxReportT::ZetBeschrijving(DocxPakketT &aPakket, const QString &aTitel, const QString &anAuteur,
                                  const QDateTime &aMoment)
{
    const QString core =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                       "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                       "<dc:title>%1</dc:title><dc:creator>%2</dc:creator>"
                       "<dcterms:created xsi:type=\"dcterms:W3CDTF\">%3</dcterms:created>"
                       "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">%3</dcterms:modified>"
                       "</cp:coreProperties>")
            .arg(xmlTekst(aTitel), xmlTekst(anAuteur), aMoment.toUTC().toString(Qt::ISODate));
    aPakket.zet(kCoreDeel, core.toUtf8());

    QDomDocument typen = leesXml(aPakket, kInhoudTypen);
    bool bekend = false;
    const QDomNodeList overrides = typen.documentElement().elementsByTagName(QStringLiteral("Override"));
    for (int i = 0; i < overrides.size(); ++i)
        bekend |= overrides.at(i).toElement().attribute(QStringLiteral("PartName")) == QLatin1Char('/') + kCoreDeel;
    if (!bekend) {
        QDomElement o = typen.createElement(QStringLiteral("Override"));
        o.setAttribute(QStringLiteral("PartName"), QLatin1Char('/') + kCoreDeel);
        o.setAttribute(QStringLiteral("ContentType"), kCoreType);
        typen.documentElement().appendChild(o);
        aPakket.zet(kInhoudTypen, schrijfXml(typen));
    }
    RelatiesT pakketRelaties(aPakket, QStringLiteral("_rels/.rels"));
    if (!pakketRelaties.heeftType(kCoreRel))
        pakketRelaties.voegToe(kCoreRel, kCoreDeel);
    pakketRelaties.bewaar();
}

void DocxReportT::Generate()
{
    if (OutputFile().isEmpty())
        throw ETarvoError(QStringLiteral("Er is geen uitvoerbestand voor het rapport opgegeven"));
    if (!QFileInfo(Template()).isFile())
        throw ETarvoError(QStringLiteral("Het sjabloon %1 is niet gevonden").arg(QDir::toNativeSeparators(Template())));
    DocxPakketT pakket = DocxPakketT::lees(Template());
    Vul(pakket, Inhoud());
    if (const auto &beschrijving = Description())
        ZetBeschrijving(pakket, beschrijving->title, beschrijving->author, beschrijving->moment);
    pakket.schrijf(OutputFile());
}
