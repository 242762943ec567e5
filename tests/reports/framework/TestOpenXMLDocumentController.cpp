// The OpenXML back end: the bookmark lists of the work folder and the
// document description ("docvar.xml") in its grammar, read back as the
// document engine reads it.

#include "tests/reports/framework/SjabloonTestSupport.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocGenerator.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "reports/framework/Word97Line.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace docx_test;

QByteArray leesBestand(const QString &aPad)
{
    QFile f(aPad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList regelsVan(const QString &aPad)
{
    return QString::fromUtf8(leesBestand(aPad)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class OpenXMLController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        uitvoer = map.path() + QStringLiteral("/uitvoer");
        werk = uitvoer + QStringLiteral("/HYP1/");
        sjabloon = map.path() + QStringLiteral("/kinderen.dotx");
        schrijfSjabloon(sjabloon, bladwijzerAlinea(QStringLiteral("TabelKinderen"), 1),
                        bladwijzerAlinea(QStringLiteral("InventarisatieAlgemeen"), 2));
    }
    std::unique_ptr<AbstractDocumentControllerT> open(OpenXMLApplicationControllerT &aApp, const QString &aSjabloon)
    {
        return aApp.OpenDocument(aSjabloon);
    }
    // The elements live as long as the document read last.
    QDomElement beschrijving()
    {
        gelezen = QDomDocument();
        EXPECT_TRUE(gelezen.setContent(leesBestand(werk + QStringLiteral("docvar.xml"))));
        return gelezen.documentElement();
    }
    static QStringList kinderen(const QDomElement &anElement)
    {
        QStringList namen;
        for (QDomElement e = anElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            namen << e.tagName();
        return namen;
    }

    QTemporaryDir map;
    ScriptedDialogServiceT dialogen;
    QString uitvoer;
    QString werk;
    QString sjabloon;
    QDomDocument gelezen;
};

TEST_F(OpenXMLController, ADotxTemplateGathersItsBookmarksInTheWorkFolder)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto doc = open(app, sjabloon);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(regelsVan(werk + QStringLiteral("bookmark.txt")),
              (QStringList{QStringLiteral("TabelKinderen"), QStringLiteral("InventarisatieAlgemeen")}));
    EXPECT_FALSE(QFile::exists(werk + QStringLiteral("docbookmark.txt")));
    EXPECT_TRUE(doc->Contains(QStringLiteral("tabelkinderen")));
    EXPECT_TRUE(doc->Contains(QStringLiteral("InventarisatieAlgemeen"))) << "headers count";
    EXPECT_FALSE(doc->Contains(QStringLiteral("DocVarHypotheek")));
    EXPECT_EQ(dialogen.count(), 0);
}

TEST_F(OpenXMLController, APdfFormKnowsTheMarkerBookmarks)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto pdf = open(app, map.path() + QStringLiteral("/formulier.pdf"));
    ASSERT_NE(pdf, nullptr);
    EXPECT_TRUE(pdf->Contains(QStringLiteral("DocVarHypotheek")));
    EXPECT_TRUE(pdf->Contains(QStringLiteral("docvarrisico")));
    EXPECT_FALSE(pdf->Contains(QStringLiteral("TabelKinderen")));
    // After a template in the same run the form knows its bookmarks too.
    auto dotx = open(app, sjabloon);
    auto pdf2 = open(app, map.path() + QStringLiteral("/formulier.pdf"));
    EXPECT_TRUE(pdf2->Contains(QStringLiteral("TabelKinderen")));
}

TEST_F(OpenXMLController, TheDescriptionHasItsNineSectionsAndTheTemplate)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto doc = open(app, sjabloon);
    doc->SetOutputFile(map.path() + QStringLiteral("/uit.docx"));
    doc->SaveDescription();
    const QDomElement root = beschrijving();
    EXPECT_EQ(root.tagName(), QStringLiteral("ROOT"));
    EXPECT_EQ(kinderen(root), DocumentDescriptionT::sectionNames());
    EXPECT_EQ(root.firstChildElement(QStringLiteral("Texts")).firstChild().nodeValue(), QStringLiteral("Text voor het document"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("Files")).firstChildElement(QStringLiteral("File")).text(), sjabloon);
    EXPECT_EQ(root.firstChildElement(QStringLiteral("OutputFiles")).firstChildElement(QStringLiteral("OutputFile")).text(),
              map.path() + QStringLiteral("/uit.docx"));
}

TEST_F(OpenXMLController, VariablesAndBookmarkTextsAreEntityEncodedTableTextsAreNot)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto doc = open(app, sjabloon);
    doc->SetVariable(QStringLiteral("DocVarNaam"), QStringLiteral("A&B: <c>"));
    doc->SetVariable(QStringLiteral("DocVarJa"), true);
    doc->SetBookmarkText(QStringLiteral("InventarisatieAlgemeen"), QStringLiteral("A&B: <c>"));
    FilledInReportTableT tabel(1, 1);
    tabel.setCellTexts(0, 0, QStringLiteral("A&B: <c>"));
    doc->InsertTable(QStringLiteral("TabelKinderen"), tabel, true, 0);
    doc->SaveDescription();

    const QDomElement root = beschrijving();
    const QDomElement var = root.firstChildElement(QStringLiteral("DocVars")).firstChildElement(QStringLiteral("DocVar"));
    EXPECT_EQ(kinderen(var), (QStringList{QStringLiteral("name"), QStringLiteral("value")}));
    EXPECT_EQ(var.firstChildElement(QStringLiteral("value")).text(), QStringLiteral("A&amp;B&#58; &lt;c&gt;"));
    EXPECT_EQ(var.nextSiblingElement().firstChildElement(QStringLiteral("value")).text(), QStringLiteral("True"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("Bookmarks")).firstChildElement().firstChildElement(QStringLiteral("value")).text(),
              QStringLiteral("A&amp;B&#58; &lt;c&gt;"));
    const QDomElement cel = root.firstChildElement(QStringLiteral("Tables")).firstChildElement().firstChildElement(QStringLiteral("row"))
                                .firstChildElement(QStringLiteral("columns")).firstChildElement();
    EXPECT_EQ(cel.firstChildElement(QStringLiteral("value")).text(), QStringLiteral("A&B: <c>"));
    EXPECT_TRUE(leesBestand(werk + QStringLiteral("docvar.xml")).contains("A&amp;amp;B&amp;#58; &amp;lt;c&amp;gt;"))
        << "escaped once more by the XML writer";
}

TEST_F(OpenXMLController, ATableIsWrittenInTheGrammarsOrder)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto doc = open(app, sjabloon);
    struct VerborgenT : FilledIn2Col1FixedReportTableT
    {
        using FilledIn2Col1FixedReportTableT::FilledIn2Col1FixedReportTableT;
        bool isColumnHidden(int aColumn) const override { return aColumn == 0; }
    };
    MaxFilledInScenarioReportTableT tabel(2, 2);
    tabel.frame = true;
    tabel.fontsize = 9;
    tabel.width = 80;
    tabel.setCellTexts(0, 0, QStringLiteral("Kop"));
    tabel.setCellTextsBold(0, 0, true);
    tabel.setCellTextsColor(1, 0, 255);
    tabel.setCellFontSizeAdjustment(1, 1, -1);
    doc->InsertTable(QStringLiteral("TabelKinderen"), tabel, false, 0);
    FilledInReportTableT gewoon(1, 2);
    gewoon.basic = true;
    gewoon.width = 0;
    doc->InsertTable(QStringLiteral("gewoon"), gewoon, false, 0);
    VerborgenT verborgen(1);
    doc->InsertTable(QStringLiteral("verborgen"), verborgen, false, 0);
    doc->SaveDescription();

    const QDomElement t = beschrijving().firstChildElement(QStringLiteral("Tables")).firstChildElement(QStringLiteral("Table"));
    EXPECT_EQ(kinderen(t), (QStringList{QStringLiteral("name"), QStringLiteral("frame"), QStringLiteral("fontsize"),
                                        QStringLiteral("width"), QStringLiteral("columnwidths"), QStringLiteral("row"),
                                        QStringLiteral("row")}));
    EXPECT_EQ(t.firstChildElement(QStringLiteral("width")).text(), QStringLiteral("80"));
    EXPECT_EQ(kinderen(t.firstChildElement(QStringLiteral("columnwidths"))).size(), 2);
    const QDomElement rij0 = t.firstChildElement(QStringLiteral("row"));
    EXPECT_EQ(rij0.firstChildElement(QStringLiteral("volgnr")).text(), QStringLiteral("0"));
    const QDomElement kop = rij0.firstChildElement(QStringLiteral("columns")).firstChildElement();
    EXPECT_EQ(kinderen(kop), (QStringList{QStringLiteral("volgnr"), QStringLiteral("value"), QStringLiteral("alignment"),
                                          QStringLiteral("bold")}));
    const QDomElement rood = kop.nextSiblingElement();
    EXPECT_EQ(rood.firstChildElement(QStringLiteral("alignment")).text(), QStringLiteral("1"));
    EXPECT_EQ(rood.firstChildElement(QStringLiteral("color")).text(), QStringLiteral("FF0000"));
    EXPECT_TRUE(kop.firstChildElement(QStringLiteral("color")).isNull()) << "colour 0 writes nothing";
    const QDomElement klein = rij0.nextSiblingElement(QStringLiteral("row")).firstChildElement(QStringLiteral("columns"))
                                  .firstChildElement().nextSiblingElement();
    EXPECT_EQ(klein.firstChildElement(QStringLiteral("fontsizeadjustment")).text(), QStringLiteral("-1"));

    const QDomElement g = t.nextSiblingElement();
    EXPECT_EQ(kinderen(g), (QStringList{QStringLiteral("name"), QStringLiteral("basic"), QStringLiteral("row")}))
        << "no width, no column widths";
    const QDomElement v = g.nextSiblingElement();
    EXPECT_EQ(kinderen(v.firstChildElement(QStringLiteral("columnwidths"))).size(), 2) << "hidden columns keep their width";
    const QDomElement zichtbaar = v.firstChildElement(QStringLiteral("row")).firstChildElement(QStringLiteral("columns"));
    EXPECT_EQ(kinderen(zichtbaar).size(), 1);
    EXPECT_EQ(zichtbaar.firstChildElement().firstChildElement(QStringLiteral("volgnr")).text(), QStringLiteral("1"))
        << "a column keeps its own number";
}

TEST_F(OpenXMLController, AParagraphWritesItsVisibleLinesWithParts)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto doc = open(app, sjabloon);
    LineListT regels;
    regels.push_back(Word97LineT::CreateText(QStringLiteral("Achternaam:"), QStringLiteral("Jansen"), 6, 1));
    regels.push_back(Word97LineT::CreateText(QStringLiteral("Tussenvoegsel:"), QString(), 0, 0));
    regels.push_back(Word97LineT::CreateLabel(QStringLiteral("Kop"), 8, 0));
    regels.push_back(Word97LineT::Create(QStringLiteral("a"), QString(), QStringLiteral("c"), 0, 0));
    doc->InsertParagraph(QStringLiteral("InventarisatieAlgemeen"), std::move(regels), 0, false);
    doc->SaveDescription();
    const QDomElement p = beschrijving().firstChildElement(QStringLiteral("Paragraphs")).firstChildElement(QStringLiteral("Paragraph"));
    EXPECT_EQ(kinderen(p), (QStringList{QStringLiteral("name"), QStringLiteral("line"), QStringLiteral("line"), QStringLiteral("line")}));
    const QDomElement eerste = p.firstChildElement(QStringLiteral("line"));
    EXPECT_EQ(kinderen(eerste), (QStringList{QStringLiteral("part"), QStringLiteral("part"), QStringLiteral("style"), QStringLiteral("style")}));
    EXPECT_EQ(eerste.lastChildElement().text(), QStringLiteral("underline"));
    const QDomElement tweede = eerste.nextSiblingElement();
    EXPECT_EQ(kinderen(tweede), (QStringList{QStringLiteral("part"), QStringLiteral("style")}));
    EXPECT_EQ(tweede.lastChildElement().text(), QStringLiteral("italic"));
    EXPECT_EQ(kinderen(tweede.nextSiblingElement()), (QStringList{QStringLiteral("part"), QStringLiteral("part")}));
}

TEST_F(OpenXMLController, PicturesAreBase64InLinesOf76)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto doc = open(app, sjabloon);
    QImage beeld(120, 80, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    doc->InsertMetafile(QStringLiteral("Grafiek"), beeld);
    const QString bestand = map.path() + QStringLiteral("/logo.png");
    ASSERT_TRUE(beeld.save(bestand));
    doc->InsertPictureFile(QStringLiteral("LogoMain"), bestand);
    FilledInReportTableT tabel(1, 1);
    tabel.setCellImageTexts(0, 0, bestand);
    doc->InsertTable(QStringLiteral("TabelKinderen"), tabel, false, 0);
    doc->SaveDescription();

    const QDomElement root = beschrijving();
    const QString waarde = root.firstChildElement(QStringLiteral("Metafiles")).firstChildElement().firstChildElement(QStringLiteral("value")).text();
    for (const QString &regel : waarde.split(QStringLiteral("\r\n")))
        EXPECT_LE(regel.size(), 76);
    EXPECT_GT(waarde.split(QStringLiteral("\r\n")).size(), 1);
    EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(waarde.toLatin1())).isNull());
    const QDomElement bitmaps = root.firstChildElement(QStringLiteral("Bitmaps"));
    const QDomElement logo = bitmaps.firstChildElement(QStringLiteral("Bitmap"));
    EXPECT_EQ(kinderen(logo), (QStringList{QStringLiteral("name"), QStringLiteral("extention"), QStringLiteral("value")}));
    EXPECT_EQ(logo.firstChildElement(QStringLiteral("extention")).text(), QStringLiteral(".png"));
    const QString naam = root.firstChildElement(QStringLiteral("Tables")).firstChildElement().firstChildElement(QStringLiteral("row"))
                             .firstChildElement(QStringLiteral("columns")).firstChildElement().firstChildElement(QStringLiteral("imageValue")).text();
    EXPECT_EQ(naam.size(), 32);
    EXPECT_EQ(logo.nextSiblingElement().firstChildElement(QStringLiteral("name")).text(), naam);
}

TEST_F(OpenXMLController, AnUnreadablePictureLeavesNoHalfEntry)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto doc = open(app, sjabloon);
    FilledInReportTableT tabel(2, 1);
    tabel.setCellTexts(0, 0, QStringLiteral("eerst"));
    tabel.setCellImageTexts(0, 1, map.path() + QStringLiteral("/weg.png"));
    EXPECT_THROW(doc->InsertTable(QStringLiteral("TabelKinderen"), tabel, false, 0), ETarvoError);
    EXPECT_THROW(doc->InsertPictureFile(QStringLiteral("LogoMain"), map.path() + QStringLiteral("/weg.png")), ETarvoError);
    doc->SaveDescription();
    const QDomElement root = beschrijving();
    EXPECT_EQ(kinderen(root.firstChildElement(QStringLiteral("Tables"))).size(), 0);
    EXPECT_EQ(kinderen(root.firstChildElement(QStringLiteral("Bitmaps"))).size(), 0);
}

TEST_F(OpenXMLController, ReportsOfOneRunShareTheDescriptionANewRunStartsAfresh)
{
    {
        OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
        auto eerste = open(app, sjabloon);
        eerste->SetVariable(QStringLiteral("DocVarEen"), 1);
        eerste->SaveDescription();
        const QString tweedeSjabloon = map.path() + QStringLiteral("/tweede.dotx");
        schrijfSjabloon(tweedeSjabloon, bladwijzerAlinea(QStringLiteral("Handtekening"), 1));
        auto tweede = open(app, tweedeSjabloon);
        EXPECT_TRUE(tweede->Contains(QStringLiteral("TabelKinderen"))) << "the earlier template's bookmarks count";
        tweede->SetVariable(QStringLiteral("DocVarTwee"), 2);
        tweede->SaveDescription();
        const QDomElement root = beschrijving();
        EXPECT_EQ(kinderen(root.firstChildElement(QStringLiteral("Files"))).size(), 2);
        EXPECT_EQ(kinderen(root.firstChildElement(QStringLiteral("DocVars"))).size(), 2);
    }
    OpenXMLApplicationControllerT nieuw(QStringLiteral("HYP1"), uitvoer);
    EXPECT_FALSE(QFile::exists(werk + QStringLiteral("docvar.xml"))) << "a broken-off run's files are gone";
    EXPECT_FALSE(QFile::exists(werk + QStringLiteral("bookmark.txt")));
    auto derde = open(nieuw, map.path() + QStringLiteral("/formulier.pdf"));
    EXPECT_FALSE(derde->Contains(QStringLiteral("TabelKinderen")));
    derde->SaveDescription();
    EXPECT_EQ(kinderen(beschrijving().firstChildElement(QStringLiteral("Files"))).size(), 1);
}

TEST_F(OpenXMLController, FailuresAreShownAndNoDocumentIsOpened)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    QFile oud(map.path() + QStringLiteral("/oud.dot"));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("\xD0\xCF\x11\xE0 Word 97");
    oud.close();
    EXPECT_EQ(open(app, oud.fileName()), nullptr);
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_TRUE(dialogen.texts().front().startsWith(QStringLiteral("OpenXML fout: ")));
    EXPECT_TRUE(dialogen.texts().front().contains(QStringLiteral("OpenXML-sjablonen")));
    dialogen.clear();
    EXPECT_EQ(open(app, map.path() + QStringLiteral("/weg.dotx")), nullptr);
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_TRUE(dialogen.texts().front().startsWith(QStringLiteral("OpenXML fout: ")));

    // A file where the work folder's parent should be.
    QFile blokkade(map.path() + QStringLiteral("/bestand"));
    ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
    blokkade.close();
    OpenXMLApplicationControllerT geblokkeerd(QStringLiteral("HYP1"), blokkade.fileName());
    try {
        open(geblokkeerd, sjabloon);
        ADD_FAILURE() << "no error";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Kan de directory "))) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QStringLiteral(" niet aanmaken")));
    }
    for (const char *id : {"../buiten", "a/b", ""})
        EXPECT_THROW(OpenXMLApplicationControllerT(QString::fromLatin1(id), uitvoer), ETarvoError) << id;
}

TEST_F(OpenXMLController, AFailedGenerationIsShownAndRaised)
{
    OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), uitvoer);
    auto doc = open(app, sjabloon);
    ASSERT_TRUE(QFile::remove(sjabloon));
    const QString uit = map.path() + QStringLiteral("/uit.docx");
    doc->SetOutputFile(uit);
    doc->SaveDescription();
    EXPECT_THROW(doc->Generate(), ETarvoError);
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_TRUE(dialogen.texts().front().startsWith(QStringLiteral("OpenXML fout: ")));
    EXPECT_FALSE(QFile::exists(uit));
    dialogen.clear();
    EXPECT_THROW(doc->GeneratePdf(), ETarvoError);
    EXPECT_THROW(doc->Lock(uit), ETarvoError);
    ASSERT_EQ(dialogen.count(), 2);
    EXPECT_TRUE(dialogen.texts().back().startsWith(QStringLiteral("OpenXML lock fout: ")));
}

// A work file is written over in place: a shorter list leaves nothing of
// the longer one before it, and a file that cannot be written raises the
// message with its path and leaves no half file.
TEST(OpenXMLWorkFiles, AWorkFileIsWrittenOverWholeOrRaises)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString lijst = map.filePath(QStringLiteral("bookmark.txt"));
    WriteNameList(lijst, {QStringLiteral("Eerste"), QStringLiteral("Tweede"), QStringLiteral("Derde")});
    WriteNameList(lijst, {QStringLiteral("Vierde")});
    EXPECT_EQ(leesBestand(lijst), QByteArray("Vierde\n"));
    EXPECT_EQ(ReadNameList(lijst), QStringList{QStringLiteral("Vierde")});
    WriteNameList(lijst, {});
    EXPECT_TRUE(leesBestand(lijst).isEmpty());

    const QString nergens = map.filePath(QStringLiteral("bestaat-niet/docvar.xml"));
    try {
        WriteWorkFile(nergens, QByteArray("<ROOT/>"), QStringLiteral("De documentbeschrijving"));
        ADD_FAILURE() << "no failure";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("De documentbeschrijving %1 kan niet worden geschreven: ")
                                               .arg(QDir::toNativeSeparators(nergens))))
            << qPrintable(e.message());
    }
    EXPECT_FALSE(QFile::exists(nergens));
}

TEST(OpenXMLWorkFiles, DeleteWorkFilesClearsTheDossiersFolderOnly)
{
    QTemporaryDir uitvoer;
    ASSERT_TRUE(uitvoer.isValid());
    const QString map = uitvoer.path() + QStringLiteral("/HYP1");
    ASSERT_TRUE(QDir().mkpath(map));
    const QStringList werk = {QStringLiteral("docvar.xml"), QStringLiteral("bookmark.txt"),
                              QStringLiteral("docbookmark.txt"), QStringLiteral("missingdoc.txt")};
    for (const QString &naam : werk + QStringList(QStringLiteral("advies.docx"))) {
        QFile f(map + QLatin1Char('/') + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // An id that is no plain file name removes nothing.
    OpenXMLApplicationControllerT::DeleteWorkFiles(uitvoer.path(), QStringLiteral("../HYP1"));
    EXPECT_TRUE(QFile::exists(map + QStringLiteral("/docvar.xml")));
    OpenXMLApplicationControllerT::DeleteWorkFiles(uitvoer.path(), QStringLiteral("HYP1"));
    for (const QString &naam : werk)
        EXPECT_FALSE(QFile::exists(map + QLatin1Char('/') + naam)) << naam.toStdString();
    EXPECT_TRUE(QFile::exists(map + QStringLiteral("/advies.docx")));
}

} // namespace
