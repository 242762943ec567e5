#include "reports/framework/DocumentDescription.h"
#include "reports/framework/XmlDocument.h"
#include "reports/docx/DocGenerator.h"

#include "core/base/Exceptions.h"
#include "core/base/ProgramFormat.h"
#include "core/base/UtilityTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

struct DescriptionSectionT
{
    const char *name;
    const char *text;
};

constexpr DescriptionSectionT kDescriptionSections[] = {
    {"DocVars", "Document variables voor het document"},
    {"Texts", "Text voor het document"},
    {"Tables", "Tables voor het document"},
    {"Paragraphs", "Paragraphs voor het document"},
    {"Metafiles", "Metafiles voor het document"},
    {"Bookmarks", "Alle mogelijke bookmarks"},
    {"Bitmaps", "Bitmaps voor het document"},
    {"Files", "Inputfiles voor het document"},
    {"OutputFiles", "Outputfile voor het document"},
};

QByteArray readPictureFile(const QString &aFile)
{
    QFile bestand(aFile);
    if (!bestand.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het plaatje %1 kan niet worden gelezen: %2")
                              .arg(QDir::toNativeSeparators(aFile), bestand.errorString()));
    return bestand.readAll();
}

} // namespace

QStringList DocumentDescriptionT::sectionNames()
{
    QStringList namen;
    for (const DescriptionSectionT &s : kDescriptionSections)
        namen << QLatin1String(s.name);
    return namen;
}

DocumentDescriptionT::DocumentDescriptionT(QString aFile) : fFile(std::move(aFile))
{
    QFile bestaand(fFile);
    if (bestaand.open(QIODevice::ReadOnly) && LeesXmlDocument(fDoc, bestaand.readAll())
        && fDoc.documentElement().tagName() == QLatin1String("ROOT")) {
        // Sections a damaged file lacks are added at the end.
        for (const DescriptionSectionT &s : kDescriptionSections)
            if (section(QLatin1String(s.name)).isNull())
                fDoc.documentElement().appendChild(element(QLatin1String(s.name), QLatin1String(s.text)));
        return;
    }
    fDoc = QDomDocument();
    fDoc.appendChild(fDoc.createProcessingInstruction(QStringLiteral("xml"),
                                                      QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = fDoc.createElement(QStringLiteral("ROOT"));
    fDoc.appendChild(root);
    for (const DescriptionSectionT &s : kDescriptionSections)
        root.appendChild(element(QLatin1String(s.name), QLatin1String(s.text)));
}

QDomElement DocumentDescriptionT::section(const QString &aName) const
{
    return fDoc.documentElement().firstChildElement(aName);
}

QDomElement DocumentDescriptionT::element(const QString &aName, const QString &aText)
{
    QDomElement e = fDoc.createElement(aName);
    if (!aText.isEmpty())
        e.appendChild(fDoc.createTextNode(aText));
    return e;
}

QString DocumentDescriptionT::variantText(const QVariant &aValue)
{
    switch (aValue.typeId()) {
    case QMetaType::Bool:
        return aValue.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return ProgramFormatT().algemeen(aValue.toDouble());
    default:
        return aValue.toString();
    }
}

QString DocumentDescriptionT::colorText(unsigned int aColor)
{
    const unsigned int rood = aColor & 0xFFu;
    const unsigned int groen = (aColor >> 8) & 0xFFu;
    const unsigned int blauw = (aColor >> 16) & 0xFFu;
    return QStringLiteral("%1%2%3")
        .arg(rood, 2, 16, QLatin1Char('0'))
        .arg(groen, 2, 16, QLatin1Char('0'))
        .arg(blauw, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString DocumentDescriptionT::base64Lines(const QByteArray &aBytes)
{
    const QByteArray b64 = aBytes.toBase64();
    QByteArray regels;
    regels.reserve(b64.size() + b64.size() / 38 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        if (i > 0)
            regels += "\r\n";
        regels += b64.mid(i, 76);
    }
    return QString::fromLatin1(regels);
}

void DocumentDescriptionT::addDocVar(const QString &aName, const QVariant &aValue)
{
    QDomElement e = element(QStringLiteral("DocVar"));
    e.appendChild(element(QStringLiteral("name"), aName));
    e.appendChild(element(QStringLiteral("value"), TUtilityTexts::EncodeHTML(variantText(aValue))));
    section(QStringLiteral("DocVars")).appendChild(e);
}

void DocumentDescriptionT::addBookmark(const QString &aName, const QString &aText)
{
    QDomElement e = element(QStringLiteral("Bookmark"));
    e.appendChild(element(QStringLiteral("name"), aName));
    e.appendChild(element(QStringLiteral("value"), TUtilityTexts::EncodeHTML(aText)));
    section(QStringLiteral("Bookmarks")).appendChild(e);
}

void DocumentDescriptionT::addFile(const QString &aTemplate)
{
    QDomElement e = element(QStringLiteral("File"));
    e.appendChild(element(QStringLiteral("value"), aTemplate));
    section(QStringLiteral("Files")).appendChild(e);
}

void DocumentDescriptionT::addOutputFile(const QString &aFile)
{
    QDomElement e = element(QStringLiteral("OutputFile"));
    e.appendChild(element(QStringLiteral("value"), aFile));
    section(QStringLiteral("OutputFiles")).appendChild(e);
}

QDomElement DocumentDescriptionT::pictureValue(const QByteArray &aBytes)
{
    // How the XML writer writes a line break of a text, asked once.
    static const QByteArray regelEinde = [] {
        QDomDocument d;
        QDomElement e = d.createElement(QStringLiteral("v"));
        d.appendChild(e);
        e.appendChild(d.createTextNode(QStringLiteral("\r\n")));
        const QByteArray xml = d.toByteArray(-1);
        const qsizetype begin = xml.indexOf("<v>") + 3;
        return xml.mid(begin, xml.indexOf("</v>") - begin);
    }();
    // A comment cannot come from any text: the writer escapes "<" there.
    const QString merk = QStringLiteral("tarvo-plaatje %1").arg(fPictureValues.size() + 1);
    QByteArray waarde = base64Lines(aBytes).toLatin1();
    waarde.replace("\r\n", regelEinde);
    fPictureValues.emplace_back("<!--" + merk.toLatin1() + "-->", std::move(waarde));
    QDomElement e = element(QStringLiteral("value"));
    e.appendChild(fDoc.createComment(merk));
    return e;
}

void DocumentDescriptionT::addMetafile(const QString &aBookmark, const QByteArray &aPicture)
{
    QDomElement e = element(QStringLiteral("Metafile"));
    e.appendChild(element(QStringLiteral("name"), aBookmark));
    e.appendChild(pictureValue(aPicture));
    section(QStringLiteral("Metafiles")).appendChild(e);
}

QDomElement DocumentDescriptionT::bitmapEntry(const QString &aName, const QString &aFile)
{
    const QByteArray bytes = readPictureFile(aFile);
    const QString extensie = QFileInfo(aFile).suffix();
    QDomElement e = element(QStringLiteral("Bitmap"));
    e.appendChild(element(QStringLiteral("name"), aName));
    e.appendChild(element(QStringLiteral("extention"), extensie.isEmpty() ? QString() : QLatin1Char('.') + extensie));
    e.appendChild(pictureValue(bytes));
    return e;
}

void DocumentDescriptionT::addBitmap(const QString &aName, const QString &aFile)
{
    section(QStringLiteral("Bitmaps")).appendChild(bitmapEntry(aName, aFile));
}

void DocumentDescriptionT::addParagraph(const QString &aBookmark, const LineListT &aLines)
{
    QDomElement e = element(QStringLiteral("Paragraph"));
    e.appendChild(element(QStringLiteral("name"), aBookmark));
    for (const auto &line : aLines) {
        if (!line || line->Hidden)
            continue;
        QDomElement regel = element(QStringLiteral("line"));
        regel.appendChild(element(QStringLiteral("part"), line->Part1));
        if (!line->Part2.isEmpty())
            regel.appendChild(element(QStringLiteral("part"), line->Part2));
        if (!line->Part3.isEmpty())
            regel.appendChild(element(QStringLiteral("part"), line->Part3));
        if (line->isBold())
            regel.appendChild(element(QStringLiteral("style"), QStringLiteral("bold")));
        if (line->isUnderline())
            regel.appendChild(element(QStringLiteral("style"), QStringLiteral("underline")));
        if (line->isItalic())
            regel.appendChild(element(QStringLiteral("style"), QStringLiteral("italic")));
        e.appendChild(regel);
    }
    section(QStringLiteral("Paragraphs")).appendChild(e);
}

void DocumentDescriptionT::addTable(const QString &aBookmark, const ReportTableT &aTable, bool anAchterVorige)
{
    std::vector<QDomElement> plaatjes;
    QDomElement e = element(QStringLiteral("Table"));
    e.appendChild(element(QStringLiteral("name"), aBookmark));
    if (aTable.basic)
        e.appendChild(element(QStringLiteral("basic"), QStringLiteral("true")));
    if (aTable.frame)
        e.appendChild(element(QStringLiteral("frame"), QStringLiteral("true")));
    if (aTable.fontsize > 0)
        e.appendChild(element(QStringLiteral("fontsize"), QString::number(aTable.fontsize)));
    if (const int breedte = aTable.passedWidth(); breedte > 0)
        e.appendChild(element(QStringLiteral("width"), QString::number(breedte)));
    const int kolommen = aTable.getColumnCount();
    if (aTable.hasColumnWidths()) {
        QDomElement breedtes = element(QStringLiteral("columnwidths"));
        for (int c = 0; c < kolommen; ++c)
            breedtes.appendChild(element(QStringLiteral("width"), QString::number(aTable.getColumnWidthInPercentage(c))));
        e.appendChild(breedtes);
    }
    for (int r = 0; r < aTable.getRowCount(); ++r) {
        QDomElement rij = element(QStringLiteral("row"));
        rij.appendChild(element(QStringLiteral("volgnr"), QString::number(r)));
        QDomElement cellen = element(QStringLiteral("columns"));
        for (int c = 0; c < kolommen; ++c) {
            if (aTable.isColumnHidden(c))
                continue;
            QDomElement cel = element(QStringLiteral("column"));
            cel.appendChild(element(QStringLiteral("volgnr"), QString::number(c)));
            if (const QString plaatje = aTable.getCellImageTexts(c, r); !plaatje.isEmpty()) {
                const QString naam = TUtilityTexts::NewGUIDText();
                plaatjes.push_back(bitmapEntry(naam, plaatje));
                cel.appendChild(element(QStringLiteral("imageValue"), naam));
            } else {
                QDomElement waarde = fDoc.createElement(QStringLiteral("value"));
                waarde.appendChild(fDoc.createTextNode(aTable.getCellTexts(c, r)));
                cel.appendChild(waarde);
            }
            cel.appendChild(element(QStringLiteral("alignment"), QString::number(int(aTable.getCellAlignments(c, r)))));
            if (aTable.getCellTextsBold(c, r))
                cel.appendChild(element(QStringLiteral("bold")));
            if (aTable.getCellTextsItalic(c, r))
                cel.appendChild(element(QStringLiteral("italic")));
            if (aTable.getCellTextsUnderline(c, r))
                cel.appendChild(element(QStringLiteral("underline")));
            if (const TColor kleur = aTable.getCellTextsColor(c, r); kleur != 0)
                cel.appendChild(element(QStringLiteral("color"), colorText(kleur)));
            if (const int aanpassing = aTable.getCellFontSizeAdjustment(c, r); aanpassing != 0)
                cel.appendChild(element(QStringLiteral("fontsizeadjustment"), QString::number(aanpassing)));
            cellen.appendChild(cel);
        }
        rij.appendChild(cellen);
        e.appendChild(rij);
    }
    QDomElement tabellen = section(QStringLiteral("Tables"));
    if (!anAchterVorige)
        for (QDomElement t = tabellen.firstChildElement(QStringLiteral("Table")); !t.isNull();) {
            const QDomElement volgende = t.nextSiblingElement(QStringLiteral("Table"));
            if (t.firstChildElement(QStringLiteral("name")).text() == aBookmark)
                tabellen.removeChild(t);
            t = volgende;
        }
    tabellen.appendChild(e);
    QDomElement bitmaps = section(QStringLiteral("Bitmaps"));
    for (const QDomElement &p : plaatjes)
        bitmaps.appendChild(p);
}

QByteArray DocumentDescriptionT::toXml() const
{
    QByteArray xml = fDoc.toByteArray(2);
    // Each marker with the indentation around it inside its element
    // becomes the picture's lines.
    for (const auto &[merk, waarde] : fPictureValues) {
        const qsizetype plek = xml.indexOf(merk);
        if (plek < 0)
            continue;
        qsizetype begin = plek;
        while (begin > 0 && (xml[begin - 1] == ' ' || xml[begin - 1] == '\n'))
            --begin;
        qsizetype einde = plek + merk.size();
        while (einde < xml.size() && (xml[einde] == ' ' || xml[einde] == '\n'))
            ++einde;
        xml.replace(begin, einde - begin, waarde);
    }
    return xml;
}

void DocumentDescriptionT::save() const
{
    WriteWorkFile(fFile, toXml(), QStringLiteral("De documentbeschrijving"));
}
