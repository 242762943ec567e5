// Templates joined into one document: the master's frame, the bodies in
// order, styles merged by id, pictures and their relationships copied under
// new names, and the document engine joining the templates a description
// lists.

#include "tests/reports/framework/DocxTestSupport.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocxEngine.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/DocxSamenvoeger.h"
#include "reports/docx/DocxVuller.h"
#include "reports/docx/SjabloonBron.h"
#include "reports/framework/DocumentDescription.h"
#include "reports/framework/LibreOffice.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace docx_test;

QByteArray samenStijlen(const char *anExtraStijl)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles "
                      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                      "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/></w:style>")
         + anExtraStijl + "</w:styles>";
}

QByteArray samenPng(QRgb aKleur)
{
    QImage plaatje(8, 6, QImage::Format_RGB32);
    plaatje.fill(aKleur);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    plaatje.save(&buffer, "PNG");
    return png;
}

// A template of one heading, one bookmark and one picture after them.
DocxPakketT samenSjabloon(const QString &aKop, const QString &aBladwijzer, const char *anExtraStijl, QRgb aKleur)
{
    DocxPakketT pakket = SjabloonBronT::Bouw(QStringLiteral("== %1\n[%2]\n").arg(aKop, aBladwijzer),
                                             samenStijlen(anExtraStijl), QByteArray());
    const QString run = DocxVullerT::VoegPlaatjeToe(pakket, QStringLiteral("word/document.xml"), samenPng(aKleur),
                                                    aKop, 9525 * 8, 9525 * 6);
    QString body = QString::fromUtf8(pakket.deel(QStringLiteral("word/document.xml")));
    body.replace(QStringLiteral("<w:sectPr>"), QStringLiteral("<w:p>") + run + QStringLiteral("</w:p><w:sectPr>"));
    if (!body.contains(QStringLiteral("xmlns:wp=")))
        body.replace(QStringLiteral("<w:document "),
                     QStringLiteral("<w:document xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/"
                                    "wordprocessingDrawing\" "));
    pakket.zet(QStringLiteral("word/document.xml"), body.toUtf8());
    return pakket;
}

// A part's XML with every element's attributes in name order, so two
// writings of the same tree compare equal whatever order the writer chose.
QString kanoniek(const QDomNode &aKnoop)
{
    if (aKnoop.isText())
        return aKnoop.nodeValue().toHtmlEscaped();
    QString uit;
    if (aKnoop.isElement()) {
        const QDomNamedNodeMap attributen = aKnoop.attributes();
        QStringList paren;
        for (int i = 0; i < attributen.count(); ++i)
            paren << attributen.item(i).nodeName() + QStringLiteral("=\"") + attributen.item(i).nodeValue() + QLatin1Char('"');
        paren.sort();
        uit = QLatin1Char('<') + aKnoop.nodeName() + QLatin1Char(' ') + paren.join(QLatin1Char(' ')) + QLatin1Char('>');
    }
    for (QDomNode kind = aKnoop.firstChild(); !kind.isNull(); kind = kind.nextSibling())
        uit += kanoniek(kind);
    return aKnoop.isElement() ? uit + QStringLiteral("</") + aKnoop.nodeName() + QLatin1Char('>') : uit;
}

QString kanoniek(const QByteArray &aXml)
{
    QDomDocument doc;
    if (!doc.setContent(aXml))
        return QStringLiteral("geen XML");
    return kanoniek(doc.documentElement());
}

class DocxSamenvoeger : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        eerste = map.path() + QStringLiteral("/Eerste.dotx");
        tweede = map.path() + QStringLiteral("/Tweede.dotx");
        samenSjabloon(QStringLiteral("Hoofdstuk Een"), QStringLiteral("TekstEen"),
                      "<w:style w:type=\"paragraph\" w:styleId=\"Citaat\"><w:name w:val=\"Citaat een\"/></w:style>",
                      qRgb(200, 0, 0))
            .schrijf(eerste);
        samenSjabloon(QStringLiteral("Hoofdstuk Twee"), QStringLiteral("TekstTwee"),
                      "<w:style w:type=\"paragraph\" w:styleId=\"Citaat\"><w:name w:val=\"Citaat twee\"/></w:style>"
                      "<w:style w:type=\"paragraph\" w:styleId=\"Voetnoot\"><w:name w:val=\"Voetnoot\"/></w:style>",
                      qRgb(0, 0, 200))
            .schrijf(tweede);
    }

    QTemporaryDir map;
    QString eerste;
    QString tweede;
};

TEST_F(DocxSamenvoeger, TwoTemplatesBecomeOneWellFormedPackage)
{
    DocxPakketT pakket = DocxPakketT::lees(eerste);
    DocxSamenvoegerT::VoegToe(pakket, DocxPakketT::lees(tweede));
    const QString uit = map.path() + QStringLiteral("/samen.dotx");
    pakket.schrijf(uit);

    for (const QString &naam : namen(uit)) {
        if (naam.endsWith(QLatin1String(".xml")) || naam.endsWith(QLatin1String(".rels"))) {
            EXPECT_EQ(xmlFout(deel(uit, naam)), QString()) << naam.toStdString();
        }
    }

    // Both bodies, the master's first, and one closing section.
    const QByteArray document = deel(uit, QStringLiteral("word/document.xml"));
    const QString tekstInhoud = tekst(document);
    ASSERT_TRUE(tekstInhoud.contains(QStringLiteral("Hoofdstuk Een")));
    ASSERT_TRUE(tekstInhoud.contains(QStringLiteral("Hoofdstuk Twee")));
    EXPECT_LT(tekstInhoud.indexOf(QStringLiteral("Hoofdstuk Een")), tekstInhoud.indexOf(QStringLiteral("Hoofdstuk Twee")));
    EXPECT_EQ(aantal(document, QStringLiteral("w:sectPr")), 1);
    EXPECT_EQ(DocxEngineT::Bookmarks(uit), (QStringList{QStringLiteral("TekstEen"), QStringLiteral("TekstTwee")}));

    // Two pictures, every picture reference resolving to its own part.
    QStringList media;
    for (const QString &naam : namen(uit))
        if (naam.startsWith(QLatin1String("word/media/")))
            media << naam;
    EXPECT_EQ(media.size(), 2);
    QDomDocument rels;
    ASSERT_TRUE(rels.setContent(deel(uit, QStringLiteral("word/_rels/document.xml.rels"))));
    QSet<QString> ids;
    QHash<QString, QString> doelen;
    const QDomNodeList relaties = rels.elementsByTagName(QStringLiteral("Relationship"));
    for (int i = 0; i < relaties.size(); ++i) {
        const QDomElement r = relaties.at(i).toElement();
        EXPECT_FALSE(ids.contains(r.attribute(QStringLiteral("Id")))) << "duplicate relationship id";
        ids.insert(r.attribute(QStringLiteral("Id")));
        doelen[r.attribute(QStringLiteral("Id"))] = r.attribute(QStringLiteral("Target"));
    }
    static const QRegularExpression kEmbed(QStringLiteral("r:embed=\"([^\"]+)\""));
    QSet<QString> plaatjes;
    for (auto it = kEmbed.globalMatch(QString::fromUtf8(document)); it.hasNext();) {
        const QString id = it.next().captured(1);
        ASSERT_TRUE(doelen.contains(id)) << id.toStdString();
        EXPECT_TRUE(media.contains(QStringLiteral("word/") + doelen[id])) << doelen[id].toStdString();
        plaatjes.insert(doelen[id]);
    }
    EXPECT_EQ(plaatjes.size(), 2) << "each body keeps its own picture";

    // Bookmark and drawing ids occur once.
    static const QRegularExpression kStart(QStringLiteral("<w:bookmarkStart w:id=\"(\\d+)\""));
    QSet<QString> bladwijzers;
    for (auto it = kStart.globalMatch(QString::fromUtf8(document)); it.hasNext();) {
        const QString id = it.next().captured(1);
        EXPECT_FALSE(bladwijzers.contains(id)) << "bookmark id " << id.toStdString() << " twice";
        bladwijzers.insert(id);
    }

    // Styles by id, the master's first: one "Citaat" (the master's), the new "Voetnoot".
    const QString stijlen = QString::fromUtf8(deel(uit, QStringLiteral("word/styles.xml")));
    EXPECT_EQ(stijlen.count(QStringLiteral("w:styleId=\"Citaat\"")), 1);
    EXPECT_TRUE(stijlen.contains(QStringLiteral("Citaat een")));
    EXPECT_FALSE(stijlen.contains(QStringLiteral("Citaat twee")));
    EXPECT_EQ(stijlen.count(QStringLiteral("w:styleId=\"Voetnoot\"")), 1);
}

TEST_F(DocxSamenvoeger, TheEngineJoinsTheTemplatesOfTheDescriptionInOrderAndFillsBoth)
{
    const QString beschrijving = map.path() + QStringLiteral("/docvar.xml");
    const QString uit = map.path() + QStringLiteral("/document.docx");
    {
        DocumentDescriptionT d(beschrijving);
        d.addFile(tweede);
        d.addOutputFile(map.path() + QStringLiteral("/tussen.docx"));
        d.addFile(eerste);
        d.addBookmark(QStringLiteral("TekstEen"), QStringLiteral("gevuld een"));
        d.addBookmark(QStringLiteral("TekstTwee"), QStringLiteral("gevuld twee"));
        d.addOutputFile(uit);
        d.save();
    }
    DocxEngineT engine;
    engine.Generate(beschrijving);
    EXPECT_FALSE(QFileInfo::exists(map.path() + QStringLiteral("/tussen.docx"))) << "only the last output file is written";
    const QString inhoud = tekst(deel(uit, QStringLiteral("word/document.xml")));
    EXPECT_LT(inhoud.indexOf(QStringLiteral("Hoofdstuk Twee")), inhoud.indexOf(QStringLiteral("Hoofdstuk Een")));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("gevuld een")));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("gevuld twee")));

    const LibreOfficeT office;
    if (!office.Installed())
        TARVO_SKIP_OR_FAIL_IN_CI("LibreOffice (soffice) is not installed: the joined document was not converted to PDF");
    const QString pdf = office.ConvertToPdf(uit, map.path() + QStringLiteral("/pdf"));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// A chapter that is only its heading says so; one with a text, a bookmark
// or a part heading (a title) does not.
TEST_F(DocxSamenvoeger, AChapterOfOnlyAHeadingSaysItHasNoText)
{
    struct GevalT
    {
        const char *naam;
        const char *bron;
        bool melding;
    };
    const GevalT gevallen[] = {
        {"only a heading", "== Inkomsten\n", true},
        {"a heading and a text", "== Inkomsten\nUw inkomen.\n", false},
        {"a heading and a bookmark", "== Inkomsten\n[TabelInkomen]\n", false},
        {"a part heading", "---\n= Hypotheek\n", false},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        DocxPakketT pakket = DocxPakketT::lees(eerste);
        DocxSamenvoegerT::VoegToe(pakket, SjabloonBronT::Bouw(QString::fromUtf8(g.bron), samenStijlen(""), QByteArray()));
        const QString inhoud = tekst(pakket.deel(QStringLiteral("word/document.xml")));
        EXPECT_EQ(inhoud.count(DocxSamenvoegerT::kGeenHoofdstukTekst), g.melding ? 1 : 0) << inhoud.toStdString();
        if (g.melding) {
            EXPECT_TRUE(inhoud.endsWith(QStringLiteral("Inkomsten") + DocxSamenvoegerT::kGeenHoofdstukTekst));
        }
    }
}

TEST_F(DocxSamenvoeger, ADamagedTemplateIsRefusedAndTheMasterStaysAsItWas)
{
    DocxPakketT pakket = DocxPakketT::lees(eerste);
    const QByteArray voor = pakket.deel(QStringLiteral("word/document.xml"));
    DocxPakketT kapot = DocxPakketT::lees(tweede);
    kapot.zet(QStringLiteral("word/document.xml"), QByteArray("<w:document><w:body><w:p>"));
    EXPECT_THROW(DocxSamenvoegerT::VoegToe(pakket, kapot), ETarvoError);
    EXPECT_EQ(pakket.deel(QStringLiteral("word/document.xml")), voor);

    // A body that refers to a relationship the template lacks.
    DocxPakketT verwijzing = DocxPakketT::lees(tweede);
    QString body = QString::fromUtf8(verwijzing.deel(QStringLiteral("word/document.xml")));
    body.replace(QRegularExpression(QStringLiteral("r:embed=\"[^\"]+\"")), QStringLiteral("r:embed=\"rIdOnbekend\""));
    verwijzing.zet(QStringLiteral("word/document.xml"), body.toUtf8());
    EXPECT_THROW(DocxSamenvoegerT::VoegToe(pakket, verwijzing), ETarvoError);
    EXPECT_EQ(pakket.deel(QStringLiteral("word/document.xml")), voor);
}

// Many chapters joined by one joiner make the package that joining them one
// at a time makes, part for part; the ids stay unique over every chapter.
TEST_F(DocxSamenvoeger, OneJoinerForManyChaptersMakesWhatJoinsOneByOneMake)
{
    const DocxPakketT meester = DocxPakketT::lees(eerste);
    std::vector<DocxPakketT> delen = {DocxPakketT::lees(tweede), DocxPakketT::lees(eerste),
                                      SjabloonBronT::Bouw(QStringLiteral("== Alleen een kop\n"), samenStijlen(""), QByteArray()),
                                      DocxPakketT::lees(tweede)};
    DocxPakketT stapsgewijs = meester;
    for (const DocxPakketT &d : delen)
        DocxSamenvoegerT::VoegToe(stapsgewijs, d);
    DocxSamenvoegerT samen(meester);
    for (const DocxPakketT &d : delen)
        samen.voegToe(d);
    const DocxPakketT ineens = samen.resultaat();

    ASSERT_EQ(ineens.namen(), stapsgewijs.namen());
    for (const QString &naam : ineens.namen()) {
        SCOPED_TRACE(naam.toStdString());
        if (naam.endsWith(QLatin1String(".xml")) || naam.endsWith(QLatin1String(".rels"))) {
            const QString xml = kanoniek(ineens.deel(naam));
            EXPECT_NE(xml, QStringLiteral("geen XML"));
            EXPECT_EQ(xml, kanoniek(stapsgewijs.deel(naam)));
        } else
            EXPECT_EQ(ineens.deel(naam), stapsgewijs.deel(naam));
    }
    const QString document = QString::fromUtf8(ineens.deel(QStringLiteral("word/document.xml")));
    EXPECT_EQ(tekst(document.toUtf8()).count(DocxSamenvoegerT::kGeenHoofdstukTekst), 1);
    for (const char *patroon : {"<w:bookmarkStart [^>]*w:id=\"(\\d+)\"", "<wp:docPr [^>]*\\bid=\"(\\d+)\""}) {
        QSet<QString> ids;
        int gevonden = 0;
        for (auto it = QRegularExpression(QString::fromLatin1(patroon)).globalMatch(document); it.hasNext(); ++gevonden)
            ids.insert(it.next().captured(1));
        EXPECT_EQ(ids.size(), gevonden) << patroon;
        EXPECT_GE(gevonden, 4) << patroon;
    }

    // Asked again without a join in between: the same package.
    const DocxPakketT nogmaals = samen.resultaat();
    EXPECT_EQ(nogmaals.namen(), ineens.namen());
    EXPECT_EQ(nogmaals.deel(QStringLiteral("word/document.xml")), ineens.deel(QStringLiteral("word/document.xml")));
}

// A joiner without a join hands the master back as it came.
TEST_F(DocxSamenvoeger, AJoinerWithoutAJoinLeavesTheMasterAsItWas)
{
    const DocxPakketT meester = DocxPakketT::lees(eerste);
    DocxSamenvoegerT samen(meester);
    const DocxPakketT uit = samen.resultaat();
    ASSERT_EQ(uit.namen(), meester.namen());
    for (const QString &naam : meester.namen())
        EXPECT_EQ(uit.deel(naam), meester.deel(naam)) << naam.toStdString();
}

} // namespace
