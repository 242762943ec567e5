// The contents page of a finished document, read from the .docx itself as a
// reader that never refreshes fields sees it: one entry per heading, linked
// to a bookmark on the heading, with the page counted from the breaks.

#include "tests/reports/framework/DocxTestSupport.h"

#include "reports/docx/DocxInhoudsopgave.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/DocxVuller.h"
#include "reports/docx/SjabloonBron.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace docx_test;

const QByteArray kInhoudStijlen =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:style w:type=\"table\" w:styleId=\"Tabel\"><w:name w:val=\"Tabel\"/></w:style></w:styles>";

// A document as the personal financial advice is put together: a title and
// the contents, then chapters, some starting on a new page.
const char *const kInhoudDocument = "= Persoonlijk Financieel Advies\n"
                              "{{inhoudsopgave}}\n"
                              "---\n"
                              "== Huidige situatie\n"
                              "Uw situatie nu.\n"
                              "=== Inkomsten\n"
                              "Uw inkomen.\n"
                              "---\n"
                              "== Lastenoverzicht\n"
                              "Tekst.\n"
                              "---\n"
                              "---\n"
                              "== Motivatie van het hypotheekadvies\n";

DocxPakketT inhoudGebouwd(const char *aBron)
{
    return SjabloonBronT::Bouw(QString::fromUtf8(aBron), kInhoudStijlen, QByteArray());
}

// The entries between the field's separator and its end: text and page.
QStringList regelsVan(const QByteArray &anXml)
{
    QStringList uit;
    const QDomDocument doc = dom(anXml);
    for (const QDomElement &link : elementen(doc.documentElement(), QStringLiteral("w:hyperlink"))) {
        QStringList delen;
        for (const QDomElement &t : elementen(link, QStringLiteral("w:t")))
            delen << t.text();
        uit << delen.join(QLatin1Char('|'));
    }
    return uit;
}

TEST(DocxInhoudsopgave, EachHeadingGetsAnEntryWithItsPage)
{
    DocxPakketT pakket = inhoudGebouwd(kInhoudDocument);
    const std::vector<DocxInhoudsopgaveT::RegelT> regels = DocxInhoudsopgaveT::Bouw(pakket);
    const struct
    {
        int niveau;
        const char *tekst;
        int pagina;
    } verwacht[] = {
        {1, "Huidige situatie", 2},
        {2, "Inkomsten", 2},
        {1, "Lastenoverzicht", 3},
        // Two breaks in a row leave an empty page between.
        {1, "Motivatie van het hypotheekadvies", 5},
    };
    ASSERT_EQ(regels.size(), std::size(verwacht));
    for (size_t i = 0; i < regels.size(); ++i) {
        EXPECT_EQ(regels[i].niveau, verwacht[i].niveau) << i;
        EXPECT_EQ(regels[i].tekst, QString::fromUtf8(verwacht[i].tekst)) << i;
        EXPECT_EQ(regels[i].pagina, verwacht[i].pagina) << i;
    }

    const QByteArray xml = pakket.deel(QStringLiteral("word/document.xml"));
    EXPECT_EQ(xmlFout(xml), QString());
    EXPECT_EQ(regelsVan(xml), (QStringList{QStringLiteral("Huidige situatie|2"), QStringLiteral("Inkomsten|2"),
                                            QStringLiteral("Lastenoverzicht|3"),
                                            QStringLiteral("Motivatie van het hypotheekadvies|5")}));
    // Every entry links to a bookmark that stands on its heading.
    const QDomDocument doc = dom(xml);
    for (const QDomElement &link : elementen(doc.documentElement(), QStringLiteral("w:hyperlink"))) {
        const QString anker = link.attribute(QStringLiteral("w:anchor"));
        bool gevonden = false;
        for (const QDomElement &b : elementen(doc.documentElement(), QStringLiteral("w:bookmarkStart")))
            if (b.attribute(QStringLiteral("w:name")) == anker) {
                gevonden = true;
                const QDomElement kop = b.parentNode().toElement();
                EXPECT_TRUE(link.text().startsWith(
                    kop.text().left(std::min<qsizetype>(kop.text().size(), 8))))
                    << anker.toStdString();
            }
        EXPECT_TRUE(gevonden) << anker.toStdString();
    }
    EXPECT_TRUE(bladwijzerFouten(xml).isEmpty()) << bladwijzerFouten(xml).join('\n').toStdString();
    // A field with its entries as its result, one field begin and one end;
    // the simple field is gone.
    EXPECT_EQ(xml.count("w:fldCharType=\"begin\""), 1);
    EXPECT_EQ(xml.count("w:fldCharType=\"separate\""), 1);
    EXPECT_EQ(xml.count("w:fldCharType=\"end\""), 1);
    EXPECT_FALSE(xml.contains("w:fldSimple"));
    EXPECT_TRUE(xml.contains("w:leader=\"dot\""));
}

TEST(DocxInhoudsopgave, TextRunningOverAPageMovesTheNextHeadingOn)
{
    // Thirty short paragraphs fill most of a page; twenty more run over it.
    QString bron = QStringLiteral("= Advies\n{{inhoudsopgave}}\n---\n== Eerste\n");
    for (int i = 0; i < 30; ++i)
        bron += QStringLiteral("Regel %1.\n").arg(i);
    bron += QStringLiteral("== Tweede\n");
    for (int i = 0; i < 20; ++i)
        bron += QStringLiteral("Regel %1.\n").arg(i);
    bron += QStringLiteral("== Derde\n");
    DocxPakketT pakket = SjabloonBronT::Bouw(bron, kInhoudStijlen, QByteArray());
    const std::vector<DocxInhoudsopgaveT::RegelT> regels = DocxInhoudsopgaveT::Bouw(pakket);
    ASSERT_EQ(regels.size(), 3u);
    EXPECT_EQ(regels[0].pagina, 2);
    EXPECT_EQ(regels[1].pagina, 2);
    EXPECT_EQ(regels[2].pagina, 3);
}

TEST(DocxInhoudsopgave, LockingTheFinishedDocumentWritesTheEntriesOnceAndAsksARefresh)
{
    QTemporaryDir map;
    const QString pad = map.path() + QStringLiteral("/advies.docx");
    DocxPakketT pakket = inhoudGebouwd(kInhoudDocument);
    DocxVullerT::VergrendelVelden(pakket);
    // Locked again (the program locks a document it opens once more): the
    // contents are not written twice.
    DocxVullerT::VergrendelVelden(pakket);
    pakket.schrijf(pad);
    const QByteArray xml = deel(pad, QStringLiteral("word/document.xml"));
    EXPECT_EQ(regelsVan(xml).size(), 4);
    EXPECT_EQ(tekst(xml).count(QStringLiteral("Inhoudsopgave")), 1);
    EXPECT_TRUE(deel(pad, QStringLiteral("word/settings.xml")).contains("<w:updateFields w:val=\"true\"/>"));
}

TEST(DocxInhoudsopgave, WithoutHeadingsOrWithoutAFieldNothingChanges)
{
    for (const char *bron : {"= Titel\n{{inhoudsopgave}}\nAlleen tekst.\n", "= Titel\n== Kop\nTekst.\n"}) {
        DocxPakketT pakket = inhoudGebouwd(bron);
        const QByteArray voor = pakket.deel(QStringLiteral("word/document.xml"));
        EXPECT_TRUE(DocxInhoudsopgaveT::Bouw(pakket).empty()) << bron;
        EXPECT_EQ(pakket.deel(QStringLiteral("word/document.xml")), voor) << bron;
    }
}

} // namespace
