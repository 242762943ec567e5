// The Word back end without Word: each operation changes the template's
// package at once with Word's semantics, SetOutputFile writes a real .docx,
// and the same calls through it and through the OpenXML back end give the
// same texts.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/framework/SjabloonTestSupport.h"

#include "core/base/Exceptions.h"
#include "reports/docx/Word97Controller.h"
#include "reports/framework/LibreOffice.h"
#include "reports/framework/ReportMedium.h"
#include "reports/framework/Word97Line.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace docx_test;

// A field showing variable "Naam" and a check-box form field "Akkoord".
const QByteArray kVeldAlinea =
    "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> DOCVARIABLE Naam </w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>oud</w:t></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
    "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Akkoord\"/><w:checkBox><w:sizeAuto/>"
    "<w:default w:val=\"0\"/></w:checkBox></w:ffData></w:fldChar></w:r><w:r><w:instrText> FORMCHECKBOX </w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>";

// A bookmark in a frame of 100 x 50 points.
const QByteArray kFrameAlinea =
    "<w:p><w:pPr><w:framePr w:w=\"2000\" w:h=\"1000\" w:wrap=\"around\" w:vAnchor=\"text\" w:hAnchor=\"text\"/></w:pPr>"
    "<w:bookmarkStart w:id=\"20\" w:name=\"InFrame\"/><w:r><w:t>[InFrame]</w:t></w:r><w:bookmarkEnd w:id=\"20\"/></w:p>";

// The given attributes of every element of that name, in document order,
// as "a|b" (the order of attributes in the XML does not matter).
QStringList attributen(const QByteArray &aXml, const QString &anElement, const QStringList &aNamen)
{
    QStringList uit;
    QXmlStreamReader lezer(aXml);
    while (!lezer.atEnd())
        if (lezer.readNext() == QXmlStreamReader::StartElement && lezer.qualifiedName() == anElement) {
            QStringList waarden;
            for (const QString &naam : aNamen)
                waarden << lezer.attributes().value(naam).toString();
            uit << waarden.join(QLatin1Char('|'));
        }
    return uit;
}

// The tab stops ("left|4200"), not the tab characters of the runs.
QStringList tabStops(const QByteArray &aXml)
{
    QStringList stops = attributen(aXml, QStringLiteral("w:tab"), {QStringLiteral("w:val"), QStringLiteral("w:pos")});
    stops.removeAll(QStringLiteral("|"));
    return stops;
}

class Word97Back : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        sjabloon = map.filePath(QStringLiteral("brief.dotx"));
        schrijfSjabloon(sjabloon,
                        bladwijzerAlinea(QStringLiteral("Tekst"), 1) + bladwijzerAlinea(QStringLiteral("Tabel"), 2)
                            + bladwijzerAlinea(QStringLiteral("Regels"), 3) + bladwijzerAlinea(QStringLiteral("Plaatje"), 4)
                            + kFrameAlinea + kVeldAlinea,
                        bladwijzerAlinea(QStringLiteral("LogoMainHeader"), 9),
                        "<w:docVars><w:docVar w:name=\"Naam\" w:val=\"oud\"/></w:docVars>");
    }
    std::unique_ptr<Word97DocumentControllerT> open()
    {
        return std::make_unique<Word97DocumentControllerT>(sjabloon);
    }
    static QByteArray hoofd(const Word97DocumentControllerT &aDoc)
    {
        return aDoc.Package().deel(QStringLiteral("word/document.xml"));
    }

    QTemporaryDir map;
    QString sjabloon;
    ScriptedDialogServiceT dialogen;
};

// A line that tells when it is freed.
class TelLijnT : public AbstactLineT
{
public:
    explicit TelLijnT(bool &aWeg) : fWeg(aWeg) {}
    ~TelLijnT() override { fWeg = true; }

private:
    bool &fWeg;
};

TEST_F(Word97Back, ATableHoldsTheVisibleColumnsOnlyWithOneAlignment)
{
    auto doc = open();
    StoredReportTableT tabel(2, 4);
    for (int k = 0; k < 4; ++k) {
        tabel.setCellTexts(k, 0, QStringLiteral("k%1").arg(k));
        tabel.setCellTexts(k, 1, QStringLiteral("w%1").arg(k));
    }
    tabel.setColumnHidden(1, true);
    doc->InsertTable(QStringLiteral("Tabel"), tabel, false, 1);
    const QByteArray xml = hoofd(*doc);
    EXPECT_EQ(aantal(xml, QStringLiteral("w:tbl")), 1);
    EXPECT_EQ(aantal(xml, QStringLiteral("w:gridCol")), 3);
    EXPECT_EQ(aantal(xml, QStringLiteral("w:tc")), 6);
    EXPECT_EQ(attributen(xml, QStringLiteral("w:jc"), {QStringLiteral("w:val")}), QStringList(6, QStringLiteral("right")))
        << "every cell right-aligned";
    const QString tekst = docx_test::tekst(xml);
    EXPECT_TRUE(tekst.contains(QStringLiteral("k0k2k3w0w2w3"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("k1")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("[Tabel]"))) << "the bookmark's contents made way";
    EXPECT_FALSE(xml.contains("w:tblStyle")) << "no styles, widths or pictures in this back end";

    for (const auto &[uitlijning, jc] : {std::pair{0, "left"}, std::pair{2, "center"}}) {
        auto ander = open();
        ander->InsertTable(QStringLiteral("tabel"), tabel, false, uitlijning);
        EXPECT_EQ(attributen(hoofd(*ander), QStringLiteral("w:jc"), {QStringLiteral("w:val")}),
                  QStringList(6, QString::fromLatin1(jc)))
            << uitlijning;
    }
}

TEST_F(Word97Back, AVariableIsSetOnlyWhenTheTemplateHasIt)
{
    auto doc = open();
    const DocxPakketT voor = doc->Package();
    doc->SetVariable(QStringLiteral("Onbekend"), QStringLiteral("x"));
    for (const QString &naam : voor.namen())
        EXPECT_EQ(doc->Package().deel(naam), voor.deel(naam)) << naam.toStdString();
    EXPECT_EQ(doc->Package().namen(), voor.namen());
    EXPECT_TRUE(dialogen.texts().isEmpty());

    doc->SetVariable(QStringLiteral("Naam"), QStringLiteral("Jansen & Zn"));
    doc->UpdateFields();
    EXPECT_EQ(attributen(doc->Package().deel(QStringLiteral("word/settings.xml")), QStringLiteral("w:docVar"),
                         {QStringLiteral("w:name"), QStringLiteral("w:val")}),
              QStringList{QStringLiteral("Naam|Jansen & Zn")});
    const QString tekst = docx_test::tekst(hoofd(*doc));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Jansen & Zn"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("oud")));
    doc->SetVariable(QStringLiteral("Naam"), QVariant());
    doc->UpdateFields();
    EXPECT_FALSE(docx_test::tekst(hoofd(*doc)).contains(QStringLiteral("Jansen"))) << "null: an empty text";
}

TEST_F(Word97Back, LinesBecomeParagraphsWithTheLayoutsTabStops)
{
    auto doc = open();
    {
        bool weg = false;
        LineListT lijnen;
        lijnen.push_back(std::make_unique<TelLijnT>(weg));
        const DocxPakketT voor = doc->Package();
        doc->InsertParagraph(QStringLiteral("Ontbreekt"), std::move(lijnen), 4, false);
        EXPECT_TRUE(weg) << "the lines are freed without the bookmark too";
        EXPECT_EQ(hoofd(*doc), voor.deel(QStringLiteral("word/document.xml"))) << "nothing written";
    }
    LineListT lijnen;
    lijnen.push_back(Word97LineT::Create(QStringLiteral("Achternaam:"), QStringLiteral("Jansen"), QString(), 0, 2));
    lijnen.push_back(Word97LineT::CreateText(QStringLiteral("Leeg:"), QString(), 0, 0));
    lijnen.push_back(Word97LineT::Create(QStringLiteral("Totaal"), QString(), QString(), AbstactLineT::kBold, 0));
    doc->InsertParagraph(QStringLiteral("Regels"), std::move(lijnen), 4, false);
    const QByteArray xml = hoofd(*doc);
    EXPECT_TRUE(xml.contains("<w:t xml:space=\"preserve\">          Achternaam:</w:t></w:r><w:r><w:tab/></w:r>"
                             "<w:r><w:t xml:space=\"preserve\">Jansen</w:t>"))
        << "ten spaces, the label, a tab, the value: " << xml.toStdString();
    EXPECT_FALSE(xml.contains("Leeg:")) << "a hidden line is left out";
    EXPECT_TRUE(xml.contains("<w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Totaal</w:t>"));
    const QStringList tabs = {"decimal|4200", "left|4240",  "right|4600",   "right|5600",
                              "right|6200",   "right|6560", "decimal|6920", "decimal|7720"};
    // Both line paragraphs and the bookmark's own paragraph carry them.
    EXPECT_EQ(tabStops(xml), tabs + tabs + tabs);
    const QString tekst = docx_test::tekst(xml);
    EXPECT_LT(tekst.indexOf(QStringLiteral("Achternaam")), tekst.indexOf(QStringLiteral("Totaal"))) << "in list order";

    for (const auto &[indeling, verwacht] : {std::pair{3, QStringList{"left|0", "left|2420", "left|5120"}},
                                             std::pair{1, QStringList{"left|4200"}}}) {
        auto ander = open();
        LineListT een;
        een.push_back(Word97LineT::Create(QStringLiteral("a"), QString(), QString(), 0, 0));
        ander->InsertParagraph(QStringLiteral("Regels"), std::move(een), indeling, false);
        EXPECT_EQ(tabStops(hoofd(*ander)), verwacht + verwacht) << indeling;
    }
}

TEST_F(Word97Back, APictureInAFrameTakesTheFramesSizeElseItsOwn)
{
    auto doc = open();
    QImage plaatje(40, 20, QImage::Format_RGB32);
    plaatje.fill(Qt::red);
    doc->InsertMetafile(QStringLiteral("InFrame"), plaatje);
    doc->InsertMetafile(QStringLiteral("Plaatje"), plaatje);
    doc->InsertMetafile(QStringLiteral("LogoMainHeader"), plaatje);
    const QByteArray xml = hoofd(*doc);
    EXPECT_EQ(aantal(xml, QStringLiteral("wp:inline")), 2) << "inline, also in the frame";
    EXPECT_EQ(attributen(xml, QStringLiteral("wp:extent"), {QStringLiteral("cx"), QStringLiteral("cy")}),
              (QStringList{QStringLiteral("381000|190500"), QStringLiteral("1270000|635000")}))
        << "40 x 20 pixels; the frame's 100 x 50 points";
    EXPECT_FALSE(docx_test::tekst(xml).contains(QStringLiteral("[Plaatje]")));
    EXPECT_EQ(aantal(doc->Package().deel(QStringLiteral("word/header1.xml")), QStringLiteral("w:drawing")), 1);
    EXPECT_TRUE(doc->Package().deel(QStringLiteral("word/_rels/header1.xml.rels")).contains("media/word_"));
    EXPECT_TRUE(doc->Package().deel(QStringLiteral("[Content_Types].xml")).contains("image/png"));
}

TEST_F(Word97Back, TheSavedDocumentIsWellFormedAndConvertsToPdf)
{
    auto doc = open();
    doc->SetBookmarkText(QStringLiteral("Tekst"), QStringLiteral("Geachte heer Jansen,\rregel twee"));
    FilledInReportTableT tabel(1, 2);
    tabel.setCellTexts(0, 0, QStringLiteral("a"));
    doc->InsertTable(QStringLiteral("Tabel"), tabel, false, 0);
    QImage plaatje(40, 20, QImage::Format_RGB32);
    plaatje.fill(Qt::blue);
    doc->InsertMetafile(QStringLiteral("Plaatje"), plaatje);
    doc->SetCheckBox(QStringLiteral("Akkoord"), true);
    doc->LockFields();
    const QString uit = map.filePath(QStringLiteral("brief.docx"));
    doc->SetOutputFile(uit);
    for (const QString &naam : namen(uit)) {
        if (naam.endsWith(QLatin1String(".xml")) || naam.endsWith(QLatin1String(".rels"))) {
            EXPECT_EQ(xmlFout(deel(uit, naam)), QString()) << naam.toStdString();
        }
    }
    const QByteArray xml = deel(uit, QStringLiteral("word/document.xml"));
    EXPECT_EQ(attributen(xml, QStringLiteral("w:checked"), {QStringLiteral("w:val")}), QStringList{QStringLiteral("1")});
    EXPECT_EQ(attributen(xml, QStringLiteral("w:fldChar"), {QStringLiteral("w:fldLock")}).count(QStringLiteral("1")), 2);
    EXPECT_FALSE(deel(uit, QStringLiteral("[Content_Types].xml")).contains("template.main"));
    EXPECT_TRUE(docx_test::tekst(xml).contains(QStringLiteral("Geachte heer Jansen,regel twee"))) << xml.toStdString();
    EXPECT_THROW(doc->GeneratePdf(), ETarvoError);
    doc->Generate();
    doc->SaveDescription();
    doc->PasteIncomeExpenses();
    EXPECT_EQ(deel(uit, QStringLiteral("word/document.xml")), xml) << "these change nothing";

    const LibreOfficeT office;
    if (!office.Installed())
        TARVO_SKIP_OR_FAIL_IN_CI("LibreOffice (soffice) is not installed: the conversion is not tried");
    const QString pdf = office.ConvertToPdf(uit, map.path());
    QFile bestand(pdf);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bestand.read(5) == "%PDF-");
}

TEST_F(Word97Back, ATemplateThatIsNoPackageGivesWordsMessageAndNoDocument)
{
    Word97ApplicationControllerT word;
    QFile oud(map.filePath(QStringLiteral("oud.dot")));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("\xD0\xCF\x11\xE0 Word 97");
    oud.close();
    QFile kapot(map.filePath(QStringLiteral("kapot.dotx")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen zip");
    kapot.close();
    for (const QString &sjabloonPad : {oud.fileName(), kapot.fileName()}) {
        dialogen.clear();
        EXPECT_EQ(word.OpenDocument(sjabloonPad), nullptr) << sjabloonPad.toStdString();
        ASSERT_EQ(dialogen.count(), 1);
        EXPECT_TRUE(dialogen.texts().front().startsWith(
            QStringLiteral("Microsoft Word is niet in staat om dit document aan te maken.\r\nBericht: [ETarvoError] ")))
            << dialogen.texts().front().toStdString();
        EXPECT_EQ(dialogen.requests().front().caption, QString());
    }
    EXPECT_NE(word.OpenDocument(sjabloon), nullptr);
    EXPECT_EQ(Word97ApplicationControllerT::GetVersion(), 16);
}

TEST(Word97Medium, AvailableWhateverDcomIniSaysAndNothingTriesAnotherComputer)
{
    QTemporaryDir map;
    QStringList servers;
    const ReportMediumT::WordBackEndT standaard = ReportMediumT::WordBackEnd();
    ReportMediumT::WordBackEnd() = [&](const QString &aServer) {
        servers << aServer;
        return standaard(aServer);
    };
    const struct
    {
        const char *inhoud;
        const char *server;
    } gevallen[] = {{"[Default]\nEnabled=1\nServer=PC7\n", "PC7"}, {"[Default]\nEnabled=2\nServer=PC7\n", ""}, {"", ""}};
    int geval = 0;
    for (const auto &[inhoud, server] : gevallen) {
        // A folder per case: the settings reader keeps a file it read once.
        QDir(map.path()).mkdir(QString::number(++geval));
        const QString ini = map.filePath(QStringLiteral("%1/dcom.ini").arg(geval));
        if (*inhoud) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(inhoud);
        }
        EXPECT_EQ(ReportMediumT::WordServer(ini), QString::fromLatin1(server));
        // The program's own folder is not this one: the medium reads none.
        ReportMediumT medium(QStringLiteral("D1"));
        EXPECT_TRUE(medium.Available()) << inhoud;
        EXPECT_FALSE(medium.IsVisible());
        medium.Quit();
        const std::unique_ptr<AbstractApplicationControllerT> word = standaard(ReportMediumT::WordServer(ini));
        EXPECT_NE(dynamic_cast<Word97ApplicationControllerT *>(word.get()), nullptr);
    }
    ReportMediumT::WordBackEnd() = standaard;
    EXPECT_EQ(servers.size(), 3);
}

// One call of the comparison: what it does to a report.
struct VergelijkingT
{
    const char *wat;
    std::function<void(ReportT &)> doe;
};

TEST(Word97AndOpenXML, TheSameCallsGiveTheSameTextsAtTheBookmarks)
{
    QTemporaryDir map;
    ScriptedDialogServiceT dialogen;
    const QString sjabloon = map.filePath(QStringLiteral("brief.dotx"));
    schrijfSjabloon(sjabloon,
                    bladwijzerAlinea(QStringLiteral("Aanhef"), 1) + bladwijzerAlinea(QStringLiteral("Tabel"), 2)
                        + bladwijzerAlinea(QStringLiteral("Regels"), 3) + bladwijzerAlinea(QStringLiteral("Slot"), 4)
                        + kVeldAlinea,
                    QByteArray(), "<w:docVars><w:docVar w:name=\"Naam\" w:val=\"oud\"/></w:docVars>");
    const VergelijkingT aanroepen[] = {
        {"tekst", [](ReportT &r) { r.SetBookmarkText(QStringLiteral("Aanhef"), QStringLiteral("Geachte heer Jansen,")); }},
        {"tabel",
         [](ReportT &r) {
             FilledInReportTableT t(2, 2);
             t.setCellTexts(0, 0, QStringLiteral("Hypotheek"));
             t.setCellTexts(1, 0, QStringLiteral("€ 250.000,-"));
             t.setCellTexts(0, 1, QStringLiteral("Rente"));
             t.setCellTexts(1, 1, QStringLiteral("4,10 %"));
             r.InsertTable(QStringLiteral("Tabel"), &t, false, 0);
         }},
        {"regels",
         [](ReportT &r) {
             LineListT l;
             l.push_back(Word97LineT::Create(QStringLiteral("Achternaam:"), QStringLiteral("Jansen"), QString(), 0, 0));
             l.push_back(Word97LineT::Create(QStringLiteral("Woonplaats:"), QStringLiteral("Utrecht"), QString(), 2, 0));
             r.InsertParagraph(QStringLiteral("Regels"), std::move(l), 1, false);
         }},
        {"variabele", [](ReportT &r) { r.SetVariable(QStringLiteral("Naam"), QStringLiteral("Jansen")); }},
        {"velden", [](ReportT &r) { r.UpdateFields(); }},
        {"slot", [](ReportT &r) { r.SetBookmarkText(QStringLiteral("Slot"), QStringLiteral("Met vriendelijke groet")); }},
    };
    auto maak = [&](ReportMediumT &aMedium, const QString &aUit) {
        const std::unique_ptr<ReportT> report = aMedium.NewReport(sjabloon);
        EXPECT_TRUE(report->HasDocument());
        for (const VergelijkingT &a : aanroepen) {
            SCOPED_TRACE(a.wat);
            a.doe(*report);
        }
        report->SetOutputFile(aUit);
        report->SaveDescription();
        report->Generate();
        return docx_test::tekst(deel(aUit, QStringLiteral("word/document.xml")));
    };
    OpenXMLReportMediumT openxml(QStringLiteral("HYP1"), map.path());
    ReportMediumT word(QStringLiteral("HYP1"));
    ASSERT_TRUE(word.Available());
    const QString viaOpenXml = maak(openxml, map.filePath(QStringLiteral("openxml.docx")));
    const QString viaWord = maak(word, map.filePath(QStringLiteral("word.docx")));
    EXPECT_EQ(viaWord, viaOpenXml);
    EXPECT_TRUE(viaWord.contains(QStringLiteral("Geachte heer Jansen,Hypotheek€ 250.000,-Rente4,10 %")))
        << viaWord.toStdString();
    EXPECT_TRUE(viaWord.contains(QStringLiteral("Achternaam:Jansen"))) << viaWord.toStdString();
    EXPECT_TRUE(viaWord.contains(QStringLiteral("Met vriendelijke groet")));
    EXPECT_TRUE(dialogen.texts().isEmpty()) << dialogen.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
