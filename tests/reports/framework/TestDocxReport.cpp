// The report written as a Word document through the OpenXML back end and
// the document engine: a small template with bookmarks in its body and
// header is filled with a text, a table, a picture and left-over
// bookmarks, and the written .docx is read back as another program would
// read it.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/framework/SjabloonTestSupport.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/DocxVuller.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/BaseReportGenerator.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace docx_test;

const char *const kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

QByteArray bladwijzer(const char *aNaam, int anId)
{
    return QStringLiteral("<w:p><w:bookmarkStart w:id=\"%2\" w:name=\"%1\"/><w:r><w:rPr><w:i/></w:rPr><w:t>[%1]</w:t></w:r>"
                          "<w:bookmarkEnd w:id=\"%2\"/></w:p>")
        .arg(QLatin1String(aNaam))
        .arg(anId)
        .toUtf8();
}

// A template as Word writes one: the main part typed as a template, a
// header with its own bookmark, the report table style "Tabel", no picture
// content type yet.
QString maakSjabloon(const QString &aMap)
{
    DocxPakketT p;
    p.zet(QStringLiteral("[Content_Types].xml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml\"/>"
          "<Override PartName=\"/word/header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
          "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
          "</Types>");
    p.zet(QStringLiteral("_rels/.rels"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
          "</Relationships>");
    p.zet(QStringLiteral("word/_rels/document.xml.rels"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>"
          "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
          "</Relationships>");
    p.zet(QStringLiteral("word/styles.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles xmlns:w=\"") + kW
                                                 + "\"><w:style w:type=\"table\" w:styleId=\"Tabel\"><w:name w:val=\"Tabel\"/>"
                                                   "</w:style></w:styles>");
    QByteArray body = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"") + kW + "\"><w:body>"
                      + "<w:p><w:r><w:t>Vast</w:t></w:r></w:p>" + bladwijzer("reden", 1) + bladwijzer("tabel", 2)
                      + bladwijzer("grafiek", 3) + bladwijzer("leeg", 4) + bladwijzer("uit", 5)
                      + "<w:tbl><w:tr><w:tc>" + bladwijzer("incel", 6) + "</w:tc></w:tr></w:tbl>"
                      + "<w:sectPr/></w:body></w:document>";
    p.zet(QStringLiteral("word/document.xml"), body);
    p.zet(QStringLiteral("word/header1.xml"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:hdr xmlns:w=\"") + kW
                                                  + "\">" + bladwijzer("LogoMainHeader", 9) + "</w:hdr>");
    const QString pad = aMap + QStringLiteral("/sjabloon.dotx");
    p.schrijf(pad);
    return pad;
}

QImage plaatje(int aBreedte, int aHoogte)
{
    QImage beeld(aBreedte, aHoogte, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    return beeld;
}

class DocxReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        sjabloon = maakSjabloon(map.path());
        uit = map.path() + QStringLiteral("/uit.docx");
    }
    // A report on the template through the OpenXML medium of dossier "HYP1".
    std::unique_ptr<ReportT> nieuw(const QString &aSjabloon)
    {
        return medium.NewReport(aSjabloon);
    }
    // Fills the report as a generator does and writes it; "uit" and "leeg"
    // are left unfilled.
    void vulEnMaak(ReportT &aReport)
    {
        aReport.SetBookmarkText(QStringLiteral("reden"), QStringLiteral("Eerste regel & <meer>\rTweede"));
        FilledInReportTableT tabel(2, 3);
        tabel.setCellTexts(0, 0, QStringLiteral("Kop"));
        tabel.setCellTextsBold(0, 0, true);
        tabel.setCellFontSizeAdjustment(0, 0, 2);
        tabel.setCellTexts(2, 1, QStringLiteral("€ 1.000,-"));
        aReport.InsertTable(QStringLiteral("tabel"), &tabel, false, 0);
        aReport.InsertMetafile(QStringLiteral("grafiek"), plaatje(601, 180));
        aReport.InsertMetafile(QStringLiteral("LogoMainHeader"), plaatje(40, 20));
        aReport.SetOutputFile(uit);
        aReport.SaveDescription();
        aReport.Generate();
    }

    QTemporaryDir map;
    ScriptedDialogServiceT dialogen;
    OpenXMLReportMediumT medium{QStringLiteral("HYP1"), map.path()};
    QString sjabloon;
    QString uit;
};

TEST_F(DocxReport, EveryBookmarkGetsItsContentsAndNoPlaceholderIsLeft)
{
    const auto report = nieuw(sjabloon);
    ASSERT_TRUE(report->HasDocument());
    vulEnMaak(*report);
    const QByteArray document = deel(uit, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(document.isEmpty()) << "the document holds its main part";
    EXPECT_EQ(xmlFout(document), QString());
    const QString tekst = docx_test::tekst(document);
    EXPECT_TRUE(tekst.contains(QStringLiteral("VastEerste regel & <meer>Tweede"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Kop€ 1.000,-"))) << "the table's cells in order";
    EXPECT_FALSE(tekst.contains(QLatin1Char('['))) << "no placeholder is left: " << tekst.toStdString();
    EXPECT_TRUE(document.contains("<w:i/></w:rPr><w:t xml:space=\"preserve\">Eerste"))
        << "the text takes the placeholder's look";
    EXPECT_EQ(aantal(document, QStringLiteral("w:br")), 1) << "the line break of the text";
    EXPECT_EQ(aantal(document, QStringLiteral("w:tbl")), 2) << "the table took its paragraph's place";
    EXPECT_TRUE(document.contains("<w:tblStyle w:val=\"Tabel\"/>")) << "the grid of the report style";
    EXPECT_TRUE(document.contains("<w:b/><w:sz w:val=\"24\"/>")) << "bold and 10 + 2 points";
    EXPECT_TRUE(document.contains("<w:tblHeader/>")) << "the heading row repeats";
    EXPECT_EQ(aantal(document, QStringLiteral("w:drawing")), 1);
    EXPECT_TRUE(document.contains("cx=\"5724525\"") && document.contains("cy=\"1714500\""))
        << "601 x 180 pixels at 96 per inch";
    EXPECT_FALSE(document.contains("w:name=\"leeg\"")) << "an unfilled bookmark's paragraph goes";
    EXPECT_FALSE(document.contains("w:name=\"uit\""));
    EXPECT_TRUE(document.contains("w:name=\"incel\"")) << "a table cell keeps its paragraph";
    // "Vast", the text, the picture, the cell's own and the six of the table.
    EXPECT_EQ(aantal(document, QStringLiteral("w:p")), 10);
    EXPECT_TRUE(dialogen.texts().isEmpty()) << dialogen.texts().join(QLatin1Char('|')).toStdString();
}

// A run of a blank alone (the space between two fields of a template line
// such as "{Voornaam} {Achternaam}") stays in the document.
TEST_F(DocxReport, ARunOfABlankAloneIsKept)
{
    const QString pad = map.path() + QStringLiteral("/spatie.dotx");
    docx_test::schrijfSjabloon(pad, QByteArray("<w:p><w:r><w:t>Jan</w:t></w:r><w:r><w:t xml:space=\"preserve\"> </w:t>"
                                               "</w:r><w:r><w:t>Jansen</w:t></w:r></w:p>")
                                        + docx_test::bladwijzerAlinea(QStringLiteral("reden"), 1));
    const auto report = nieuw(pad);
    ASSERT_TRUE(report->HasDocument());
    report->SetBookmarkText(QStringLiteral("reden"), QStringLiteral("Tekst"));
    report->SetOutputFile(uit);
    report->SaveDescription();
    report->Generate();
    const QString tekst = docx_test::tekst(deel(uit, QStringLiteral("word/document.xml")));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Jan Jansen"))) << tekst.toStdString();
}

// A short table (a heading and two assets) keeps its rows together: split
// over a page, its heading would repeat over the last row alone. Every cell
// of a row but the last keeps with the next; a long table runs over pages
// as it must.
TEST_F(DocxReport, AShortTableKeepsItsRowsOnOnePage)
{
    for (const int rijen : {3, 11}) {
        SCOPED_TRACE(rijen);
        const QString pad = map.path() + QStringLiteral("/tabel%1.dotx").arg(rijen);
        docx_test::schrijfSjabloon(pad, docx_test::bladwijzerAlinea(QStringLiteral("tabel"), 1));
        const auto report = nieuw(pad);
        ASSERT_TRUE(report->HasDocument());
        FilledInReportTableT tabel(rijen, 2);
        for (int r = 0; r < rijen; ++r)
            tabel.setCellTexts(0, r, QStringLiteral("Rij %1").arg(r));
        report->InsertTable(QStringLiteral("tabel"), &tabel, false, 0);
        report->SetOutputFile(uit);
        report->SaveDescription();
        report->Generate();
        const QByteArray document = deel(uit, QStringLiteral("word/document.xml"));
        EXPECT_EQ(xmlFout(document), QString());
        EXPECT_EQ(aantal(document, QStringLiteral("w:keepNext")), rijen == 3 ? (rijen - 1) * 2 : 0);
        if (rijen == 3) {
            const qsizetype laatste = document.lastIndexOf("<w:tr>");
            ASSERT_GE(laatste, 0);
            EXPECT_FALSE(document.mid(laatste).contains("<w:keepNext/>")) << "the last row ends the group";
        }
    }
}

// Two tables given one bookmark (a scenario's figures and the note below
// them) both stand there, in the order given and kept apart by a paragraph;
// the first is never lost under the second.
TEST_F(DocxReport, TwoTablesAtOneBookmarkStandThereBothInTheirOrder)
{
    const QString pad = map.path() + QStringLiteral("/twee.dotx");
    docx_test::schrijfSjabloon(pad, docx_test::bladwijzerAlinea(QStringLiteral("tabel"), 1) +
                                        docx_test::bladwijzerAlinea(QStringLiteral("reden"), 2));
    const auto report = nieuw(pad);
    ASSERT_TRUE(report->HasDocument());
    FilledInReportTableT cijfers(2, 2);
    cijfers.setCellTexts(0, 0, QStringLiteral("Netto besteedbaar inkomen"));
    cijfers.setCellTexts(1, 1, QStringLiteral("€ 2.766"));
    FilledInReportTableT notitie(1, 1);
    notitie.setCellTexts(0, 0, QStringLiteral("Uitgegaan van 100%"));
    report->InsertTable(QStringLiteral("tabel"), &cijfers, false, 0);
    report->InsertTable(QStringLiteral("tabel"), &notitie, false, 0);
    // A text given twice: the last one stands, as before.
    report->SetBookmarkText(QStringLiteral("reden"), QStringLiteral("Eerste"));
    report->SetBookmarkText(QStringLiteral("reden"), QStringLiteral("Tweede"));
    report->SetOutputFile(uit);
    report->SaveDescription();
    report->Generate();
    const QByteArray document = deel(uit, QStringLiteral("word/document.xml"));
    EXPECT_EQ(xmlFout(document), QString());
    EXPECT_EQ(aantal(document, QStringLiteral("w:tbl")), 2);
    const QString tekst = docx_test::tekst(document);
    const qsizetype cijfer = tekst.indexOf(QStringLiteral("€ 2.766"));
    const qsizetype opmerking = tekst.indexOf(QStringLiteral("Uitgegaan van 100%"));
    EXPECT_GE(cijfer, 0) << tekst.toStdString();
    EXPECT_GT(opmerking, cijfer) << tekst.toStdString();
    EXPECT_TRUE(document.contains("</w:tbl><w:p/><w:tbl>")) << "a paragraph between the two tables";
    EXPECT_TRUE(tekst.contains(QStringLiteral("Tweede")) && !tekst.contains(QStringLiteral("Eerste")))
        << tekst.toStdString();

    // A later document of the same description (its template joins the
    // first's) that puts a table there replaces the earlier two: the
    // earlier document's tables are not this one's to stack on.
    const auto volgend = nieuw(pad);
    ASSERT_TRUE(volgend->HasDocument());
    FilledInReportTableT eigen(1, 1);
    eigen.setCellTexts(0, 0, QStringLiteral("Volgend document"));
    volgend->InsertTable(QStringLiteral("tabel"), &eigen, false, 0);
    volgend->SetOutputFile(uit);
    volgend->SaveDescription();
    volgend->Generate();
    const QByteArray tweede = deel(uit, QStringLiteral("word/document.xml"));
    const QString tweedeTekst = docx_test::tekst(tweede);
    EXPECT_EQ(aantal(tweede, QStringLiteral("w:tbl")), tweedeTekst.count(QStringLiteral("Volgend document")))
        << tweedeTekst.toStdString();
    EXPECT_FALSE(tweedeTekst.contains(QStringLiteral("Uitgegaan van 100%"))) << tweedeTekst.toStdString();
    EXPECT_FALSE(tweedeTekst.contains(QStringLiteral("€ 2.766")));
}

TEST_F(DocxReport, PicturesAreStoredWithTheirRelationAndContentType)
{
    const auto report = nieuw(sjabloon);
    vulEnMaak(*report);
    const QByteArray typen = deel(uit, QStringLiteral("[Content_Types].xml"));
    EXPECT_TRUE(typen.contains("wordprocessingml.document.main+xml"));
    EXPECT_FALSE(typen.contains("template.main+xml")) << "the main part is a document now";
    EXPECT_TRUE(typen.contains("ContentType=\"image/png\""));
    const QByteArray relaties = deel(uit, QStringLiteral("word/_rels/document.xml.rels"));
    EXPECT_TRUE(relaties.contains("Target=\"media/tarvo_1.png\"")) << relaties.toStdString();
    EXPECT_TRUE(relaties.contains("Target=\"header1.xml\"")) << "the template's own relations stay";
    const QImage grafiek = QImage::fromData(deel(uit, QStringLiteral("word/media/tarvo_1.png")), "PNG");
    EXPECT_EQ(grafiek.size(), QSize(601, 180));
    const QByteArray kop = deel(uit, QStringLiteral("word/header1.xml"));
    EXPECT_EQ(xmlFout(kop), QString());
    EXPECT_EQ(aantal(kop, QStringLiteral("w:drawing")), 1) << "the header's bookmark got the logo";
    EXPECT_TRUE(deel(uit, QStringLiteral("word/_rels/header1.xml.rels")).contains("media/tarvo_2.png"));
    EXPECT_EQ(namen(uit).first(), QStringLiteral("[Content_Types].xml")) << "the content types come first";
}

TEST_F(DocxReport, TheDescriptionGoesIntoTheDocumentProperties)
{
    DocxPakketT pakket = DocxPakketT::lees(sjabloon);
    DocxVullerT::ZetBeschrijving(pakket, QStringLiteral("Oriëntatie"), QStringLiteral("Jan"),
                                 QDateTime(QDate(2024, 6, 14), QTime(9, 36)));
    pakket.schrijf(uit);
    const QByteArray core = deel(uit, QStringLiteral("docProps/core.xml"));
    EXPECT_EQ(xmlFout(core), QString());
    EXPECT_TRUE(QString::fromUtf8(core).contains(QStringLiteral("<dc:title>Oriëntatie</dc:title>")));
    EXPECT_TRUE(deel(uit, QStringLiteral("_rels/.rels")).contains("docProps/core.xml"));
    EXPECT_TRUE(deel(uit, QStringLiteral("[Content_Types].xml")).contains("/docProps/core.xml"));
}

TEST_F(DocxReport, FailuresAreShownRaiseTheirReasonAndWriteNothing)
{
    // A template that is missing or no package opens no document; the
    // adviser is told why and the report ignores what follows.
    QFile kapot(map.path() + QStringLiteral("/kapot.dotx"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen zip");
    kapot.close();
    for (const QString &fout : {map.path() + QStringLiteral("/weg.dotx"), kapot.fileName()}) {
        dialogen.clear();
        const auto report = nieuw(fout);
        EXPECT_FALSE(report->HasDocument()) << fout.toStdString();
        ASSERT_EQ(dialogen.count(), 1);
        EXPECT_TRUE(dialogen.texts().front().startsWith(QStringLiteral("OpenXML fout: ")));
        report->SetOutputFile(uit);
        report->Generate();
    }
    {
        const auto report = nieuw(sjabloon);
        report->SetOutputFile(map.path() + QStringLiteral("/geen/map/uit.docx"));
        report->SaveDescription();
        EXPECT_THROW(report->Generate(), ETarvoError);
    }
    {
        OpenXMLReportMediumT ander(QStringLiteral("HYP2"), map.path());
        const auto report = ander.NewReport(sjabloon);
        report->SaveDescription();
        try {
            report->Generate();
            ADD_FAILURE() << "no output file";
        } catch (const ETarvoError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("OpenXML fout: "))) << e.message().toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(uit));
}

TEST_F(DocxReport, TheWorkerThreadGeneratesAndPassesAnErrorOnWithoutAWindow)
{
    const auto report = nieuw(sjabloon);
    report->SetBookmarkText(QStringLiteral("reden"), QStringLiteral("Achtergrond"));
    report->SetOutputFile(uit);
    report->SaveDescription();
    BaseReportGeneratorT::GenerateInBackground(*report);
    EXPECT_TRUE(tekst(deel(uit, QStringLiteral("word/document.xml"))).contains(QStringLiteral("Achtergrond")));

    // No message window can open on the worker thread: the error reaches
    // the caller, who shows it.
    OpenXMLReportMediumT ander(QStringLiteral("HYP2"), map.path());
    const auto zonder = ander.NewReport(sjabloon);
    zonder->SaveDescription();
    dialogen.clear();
    try {
        BaseReportGeneratorT::GenerateInBackground(*zonder);
        ADD_FAILURE() << "no output file";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("OpenXML fout: "))) << e.message().toStdString();
    }
    EXPECT_TRUE(dialogen.texts().isEmpty()) << dialogen.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DocxReport, LibreOfficeConvertsTheDocumentToPdf)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        TARVO_SKIP_OR_FAIL_IN_CI("LibreOffice (soffice) is not installed");
    const auto report = nieuw(sjabloon);
    vulEnMaak(*report);
    QProcess soffice;
    soffice.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                           QStringLiteral("--outdir"), map.path(), uit});
    ASSERT_TRUE(soffice.waitForFinished(120000));
    EXPECT_EQ(soffice.exitCode(), 0) << soffice.readAllStandardError().toStdString();
    EXPECT_GT(QFileInfo(map.path() + QStringLiteral("/uit.pdf")).size(), 0);
}

TEST(ReportTable, ColumnsWithoutOwnWidthShareTheRest)
{
    struct EersteKwartT : FilledInReportTableT
    {
        using FilledInReportTableT::FilledInReportTableT;
        int getColumnWidthInPercentage(int aColumn) const override { return aColumn == 0 ? 25 : 0; }
    };
    const EersteKwartT tabel(1, 4);
    EXPECT_EQ(tabel.columnWidths(), (std::vector<double>{25, 25, 25, 25}));
    EXPECT_EQ(FilledInReportTableT(1, 4).columnWidths(), (std::vector<double>{25, 25, 25, 25}));
    EXPECT_EQ(EersteKwartT(1, 3).columnWidths(), (std::vector<double>{25, 37.5, 37.5}));
    FilledInReportTableT klein(1, 1);
    EXPECT_THROW(klein.setCellTexts(1, 0, QStringLiteral("x")), ETarvoError);
}

TEST(ReportMedium, TheDossierIdMustNameAFolderOfItsOwn)
{
    QTemporaryDir map;
    for (const char *id : {"../buiten", "..\\buiten", "a/b", ""}) {
        const OpenXMLReportMediumT medium(QString::fromLatin1(id), map.path());
        EXPECT_FALSE(medium.Available()) << id;
        EXPECT_FALSE(medium.Reason().isEmpty()) << id;
    }
    OpenXMLReportMediumT medium(QStringLiteral("HYP123"), map.path());
    EXPECT_TRUE(medium.Available()) << medium.Reason().toStdString();
    ScriptedDialogServiceT dialogen;
    medium.NewReport(maakSjabloon(map.path()));
    EXPECT_TRUE(QDir(map.path() + QStringLiteral("/HYP123")).exists()) << "the work folder is made";

    QFile werk(map.path() + QStringLiteral("/HYP123/docvar.xml"));
    ASSERT_TRUE(werk.open(QIODevice::WriteOnly));
    werk.close();
    OpenXMLApplicationControllerT::DeleteWorkFiles(map.path(), QStringLiteral("HYP123"));
    EXPECT_FALSE(werk.exists());
}

TEST(ReportGenerator, TheLogoGoesToTheTemplatesLogoBookmarksOnlyWhenTheOfficeHasOne)
{
    QTemporaryDir map;
    const QString sjabloon = maakSjabloon(map.path());
    OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
    const QString uit = map.path() + QStringLiteral("/uit.docx");
    {
        BaseReportGeneratorT met(medium, sjabloon, [] { return plaatje(30, 10); });
        met.InsertLogo(true);
        met.Report().SetOutputFile(uit);
        met.Report().SaveDescription();
        met.Report().Generate();
    }
    EXPECT_EQ(aantal(deel(uit, QStringLiteral("word/header1.xml")), QStringLiteral("w:drawing")), 1);
    EXPECT_EQ(aantal(deel(uit, QStringLiteral("word/document.xml")), QStringLiteral("w:drawing")), 0)
        << "the body has no logo bookmark";
    OpenXMLReportMediumT tweede(QStringLiteral("HYP2"), map.path());
    {
        BaseReportGeneratorT zonder(tweede, sjabloon, [] { return QImage(); });
        zonder.InsertLogo(true);
        zonder.Report().SetOutputFile(uit);
        zonder.Report().SaveDescription();
        zonder.Report().Generate();
    }
    const QByteArray kop = deel(uit, QStringLiteral("word/header1.xml"));
    EXPECT_EQ(aantal(kop, QStringLiteral("w:drawing")), 0);
    EXPECT_FALSE(tekst(kop).contains(QLatin1Char('['))) << "emptied, not a picture";
}

} // namespace
