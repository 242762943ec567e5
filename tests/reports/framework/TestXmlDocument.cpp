// Reading an XML part keeps the text of blanks alone and drops only the
// layout between elements.

#include "reports/framework/DocumentDescription.h"
#include "reports/framework/XmlDocument.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(XmlDocument, BlanksAloneAreTextLayoutBetweenElementsIsNot)
{
    const struct
    {
        const char *xml;
        const char *geschreven;
    } gevallen[] = {
        {"<a><t xml:space=\"preserve\"> </t></a>", "<a><t xml:space=\"preserve\"> </t></a>"},
        {"<a><t>\t </t></a>", "<a><t>\t </t></a>"},
        {"<a>\n  <b/>\n  <t>x y</t>\n</a>", "<a><b/><t>x y</t></a>"},
        {"<w:d xmlns:w=\"urn:w\"><w:t>&amp;&#32;</w:t></w:d>", "<w:d xmlns:w=\"urn:w\"><w:t>&amp; </w:t></w:d>"},
        {"<a><![CDATA[ ]]><b/></a>", "<a><![CDATA[ ]]><b/></a>"},
    };
    for (const auto &g : gevallen) {
        QDomDocument doc;
        ASSERT_TRUE(LeesXmlDocument(doc, QByteArray(g.xml))) << g.xml;
        EXPECT_EQ(doc.toByteArray(-1), QByteArray(g.geschreven)) << g.xml;
    }
}

TEST(XmlDocument, APartWithoutBlankRunsReadsAsQtsOwnParserReadsIt)
{
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<w:document xmlns:w=\"urn:w\" xmlns=\"urn:d\"><!-- c --><?pi data?>"
                           "<w:p w:rsid=\"1\"><w:r><w:t>Tekst</w:t></w:r></w:p></w:document>";
    QDomDocument eigen;
    ASSERT_TRUE(LeesXmlDocument(eigen, xml));
    QDomDocument qt;
    ASSERT_TRUE(qt.setContent(xml, false));
    EXPECT_EQ(eigen.toByteArray(-1), qt.toByteArray(-1));
}

TEST(XmlDocument, BrokenXmlIsRefusedWithItsLineAndTheDocumentKept)
{
    QDomDocument doc;
    ASSERT_TRUE(LeesXmlDocument(doc, "<a/>"));
    QString fout;
    int regel = 0;
    EXPECT_FALSE(LeesXmlDocument(doc, "<a>\n<b></a>", &fout, &regel));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_EQ(regel, 2);
    EXPECT_FALSE(LeesXmlDocument(doc, "", &fout));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("a"));
}

// A description with pictures as the writer makes it, and texts around them.
QByteArray beschrijvingMetPlaatjes()
{
    QTemporaryDir map;
    DocumentDescriptionT d(map.filePath(QStringLiteral("docvar.xml")));
    d.addBookmark(QStringLiteral("Naam"), QStringLiteral("J. de Vries & Zn."));
    QByteArray plaatje;
    for (int i = 0; i < 6000; ++i)
        plaatje += char((i * 131 + i / 7) & 0xFF);
    d.addMetafile(QStringLiteral("Grafiek1"), plaatje);
    d.addBookmark(QStringLiteral("Tussen"), QStringLiteral("regel 1\nregel 2"));
    d.addMetafile(QStringLiteral("Grafiek2"), plaatje.left(900));
    d.addMetafile(QStringLiteral("Grafiek3"), plaatje.left(4000));
    d.addOutputFile(QStringLiteral("/tmp/uit.docx"));
    return d.toXml();
}

QByteArray gelezen(bool aBeschrijving, const QByteArray &aXml, bool *anOk = nullptr, int *aRegel = nullptr)
{
    QDomDocument doc;
    QString fout;
    const bool ok = aBeschrijving ? LeesBeschrijvingXml(doc, aXml, &fout, aRegel) : LeesXmlDocument(doc, aXml, &fout, aRegel);
    if (anOk)
        *anOk = ok;
    return doc.toByteArray(-1);
}

// Pictures taken out before the reader and put back after give the document
// the reader gives; so do values that cannot be taken out.
TEST(XmlDocument, ADescriptionReadsAsTheReaderReadsIt)
{
    const QByteArray xml = beschrijvingMetPlaatjes();
    ASSERT_GT(xml.size(), 8000);
    const QByteArray verwacht = gelezen(false, xml);
    ASSERT_FALSE(verwacht.isEmpty());
    EXPECT_EQ(gelezen(true, xml), verwacht);
    // The picture's text holds its line ends.
    QDomDocument doc;
    ASSERT_TRUE(LeesBeschrijvingXml(doc, xml));
    const QString waarde = doc.documentElement()
                               .firstChildElement(QStringLiteral("Metafiles"))
                               .firstChildElement(QStringLiteral("Metafile"))
                               .firstChildElement(QStringLiteral("value"))
                               .text();
    EXPECT_TRUE(waarde.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(waarde.size(), DocumentDescriptionT::base64Lines(QByteArray(6000, 'x')).size());

    const std::pair<const char *, QByteArray> anders[] = {
        {"een waarde met een ander teken", QByteArray("<ROOT><value>") + QByteArray(2000, 'A') + "&amp;B</value></ROOT>"},
        {"een waarde met blanco's", QByteArray("<ROOT><value>") + QByteArray(2000, 'A') + " B</value></ROOT>"},
        {"een lange gewone waarde", QByteArray("<ROOT><value>") + QByteArray(3000, 'z') + "</value></ROOT>"},
        {"de tekst van het merk zelf",
         QByteArray("<ROOT><b>tarvoplaatjewaarde0</b><value>") + QByteArray(2000, 'Q') + "</value></ROOT>"},
        {"een regeleinde dat de lezer omzet", QByteArray("<ROOT><value>") + QByteArray(2000, 'A') + "\r\nB</value></ROOT>"},
    };
    for (const auto &[naam, tekst] : anders) {
        SCOPED_TRACE(naam);
        bool ok = false;
        EXPECT_EQ(gelezen(true, tekst, &ok), gelezen(false, tekst));
        EXPECT_TRUE(ok);
    }
}

TEST(XmlDocument, ABrokenDescriptionNamesTheLineTheReaderNames)
{
    QByteArray xml = beschrijvingMetPlaatjes();
    xml.replace("<OutputFile>", "<OutputFile><kapot>");
    bool ok = true;
    int regel = 0;
    int regelLezer = 0;
    gelezen(true, xml, &ok, &regel);
    EXPECT_FALSE(ok);
    bool okLezer = true;
    gelezen(false, xml, &okLezer, &regelLezer);
    EXPECT_FALSE(okLezer);
    EXPECT_GT(regelLezer, 50);
    EXPECT_EQ(regel, regelLezer);
}

} // namespace
