// Reading an XML part keeps the text of blanks alone and drops only the
// layout between elements.

#include "reports/framework/XmlDocument.h"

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

} // namespace
