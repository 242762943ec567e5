// Templates written as readable text: built into a .dotx, listed and
// filled by the document engine, and the templates the program ships.

#include "tests/reports/framework/DocxTestSupport.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocxEngine.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/SjabloonBron.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace docx_test;

const char *const kHandtekening =
    "# De ondertekening.\n"
    "[[DocVarBasis]]\n"
    "= Advies\n"
    "== Ondertekening\n"
    "{{inhoudsopgave}}\n"
    "Aldus opgemaakt te {DocVarPlaats}.\n"
    "[Handtekeningen] tabs 4819 7000\n"
    "---\n"
    "?DocVarPartner: Handtekening partner\n"
    "?DocVarGeenPartner: Geen partner\n"
    "?!DocVarPartner: Alleen zonder partner\n"
    "?!DocVarGeenPartner: Niet zonder partner\n"
    "?!DocVarOnbekend: Zonder die variabele\n"
    "[TabelKinderen]\n"
    "kop: [LogoMainHeader]\n"
    "voet: Pagina van {DocVarKantoor}\n";

const QByteArray kStijlen =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:style w:type=\"table\" w:styleId=\"Tabel\"><w:name w:val=\"Tabel\"/></w:style></w:styles>";

TEST(SjabloonBron, TheInstalledNameOfASource)
{
    EXPECT_EQ(SjabloonBronT::SjabloonNaam(QStringLiteral("PFANew/Handtekening.sjabloon")), QStringLiteral("PFANew/Handtekening.dotx"));
    EXPECT_EQ(SjabloonBronT::SjabloonNaam(QStringLiteral("orientatie.sjabloon")), QStringLiteral("orientatie.dotx"));
}

TEST(SjabloonBron, ATemplateBuiltFromItsSourceIsListedAndFilled)
{
    QTemporaryDir map;
    const QString sjabloon = map.path() + QStringLiteral("/Handtekening.dotx");
    SjabloonBronT::Bouw(QString::fromUtf8(kHandtekening), kStijlen, QByteArray()).schrijf(sjabloon);
    for (const char *deelNaam : {"word/document.xml", "word/header1.xml", "word/footer1.xml", "word/settings.xml"})
        EXPECT_EQ(xmlFout(deel(sjabloon, QString::fromLatin1(deelNaam))), QString()) << deelNaam;
    EXPECT_EQ(DocxEngineT::Bookmarks(sjabloon),
              (QStringList{QStringLiteral("DocVarBasis"), QStringLiteral("Handtekeningen"), QStringLiteral("TabelKinderen"),
                           QStringLiteral("LogoMainHeader")}));

    ScriptedDialogServiceT dialogen;
    const QString uit = map.path() + QStringLiteral("/uit.docx");
    {
        OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), map.path());
        auto doc = app.OpenDocument(sjabloon);
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(doc->Contains(QStringLiteral("docvarbasis")));
        doc->SetVariable(QStringLiteral("DocVarPlaats"), QStringLiteral("Utrecht"));
        doc->SetVariable(QStringLiteral("DocVarKantoor"), QStringLiteral("Kantoor & Co"));
        doc->SetVariable(QStringLiteral("DocVarPartner"), true);
        doc->SetVariable(QStringLiteral("DocVarGeenPartner"), false);
        doc->SetBookmarkText(QStringLiteral("Handtekeningen"), QStringLiteral("Cliënt\tPartner"));
        FilledInReportTableT tabel(1, 2);
        tabel.setCellTexts(0, 0, QStringLiteral("Kind"));
        doc->InsertTable(QStringLiteral("TabelKinderen"), tabel, false, 0);
        doc->SetOutputFile(uit);
        doc->SaveDescription();
        doc->Generate();
        doc->Lock(uit);
    }
    EXPECT_EQ(dialogen.count(), 0);
    const QByteArray body = deel(uit, QStringLiteral("word/document.xml"));
    EXPECT_EQ(xmlFout(body), QString());
    const QString tekst = docx_test::tekst(body);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Aldus opgemaakt te Utrecht."))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Handtekening partner")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Geen partner"))) << "kept only when its variable is True";
    EXPECT_FALSE(tekst.contains(QStringLiteral("Alleen zonder partner"))) << "kept only when its variable is not True";
    EXPECT_TRUE(tekst.contains(QStringLiteral("Niet zonder partner")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Zonder die variabele"))) << "a variable not written is not True";
    EXPECT_TRUE(tekst.contains(QStringLiteral("Cliënt")));
    EXPECT_FALSE(tekst.contains(QLatin1Char('['))) << tekst.toStdString();
    EXPECT_FALSE(body.contains("Als_")) << "the condition's bookmark is gone";
    EXPECT_TRUE(body.contains("<w:tblStyle w:val=\"Tabel\"/>"));
    EXPECT_TRUE(body.contains("w:type=\"page\""));
    EXPECT_TRUE(body.contains("w:fldLock=\"1\""));
    EXPECT_TRUE(docx_test::tekst(deel(uit, QStringLiteral("word/footer1.xml"))).contains(QStringLiteral("Kantoor & Co")));
    const QByteArray instellingen = deel(uit, QStringLiteral("word/settings.xml"));
    EXPECT_TRUE(instellingen.contains("w:docVars"));
    EXPECT_TRUE(instellingen.contains("<w:updateFields w:val=\"true\"/>")) << "the table of contents is refreshed on opening";
}

TEST(SjabloonBron, AnEmptyParagraphKeepsTablesAtConsecutiveBookmarksApart)
{
    for (const bool apart : {false, true}) {
        QTemporaryDir map;
        const QString sjabloon = map.path() + QStringLiteral("/Twee.dotx");
        const QString bron = apart ? QStringLiteral("[TabelA]\n~\n[TabelB]") : QStringLiteral("[TabelA]\n[TabelB]");
        SjabloonBronT::Bouw(bron, kStijlen, QByteArray()).schrijf(sjabloon);
        const QString uit = map.path() + QStringLiteral("/uit.docx");
        {
            OpenXMLApplicationControllerT app(QStringLiteral("HYP1"), map.path());
            auto doc = app.OpenDocument(sjabloon);
            ASSERT_NE(doc, nullptr);
            FilledInReportTableT tabel(1, 1);
            tabel.setCellTexts(0, 0, QStringLiteral("Cel"));
            doc->InsertTable(QStringLiteral("TabelA"), tabel, false, 0);
            doc->InsertTable(QStringLiteral("TabelB"), tabel, false, 0);
            doc->SetOutputFile(uit);
            doc->SaveDescription();
            doc->Generate();
            doc->Lock(uit);
        }
        const QByteArray body = deel(uit, QStringLiteral("word/document.xml"));
        EXPECT_EQ(body.count("<w:tbl>"), 2) << apart;
        EXPECT_EQ(body.contains("</w:tbl><w:tbl>"), !apart) << body.toStdString();
    }
}

TEST(SjabloonBron, AHeadingKeptOnlyWithItsVariable)
{
    QTemporaryDir map;
    const QString sjabloon = map.path() + QStringLiteral("/Zon.dotx");
    SjabloonBronT::Bouw(QStringLiteral("?PFAZon: == Zonnepanelen\n?PFAZon: Tekst over zon.\n== Altijd\nTekst.\n"),
                        kStijlen, QByteArray())
        .schrijf(sjabloon);
    const QByteArray xml = deel(sjabloon, QStringLiteral("word/document.xml"));
    EXPECT_EQ(xmlFout(xml), QString());
    // The heading keeps its style inside its condition.
    EXPECT_TRUE(xml.contains("<w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:bookmarkStart w:id=\"1\" w:name=\"Als_PFAZon_1\"/>"))
        << xml.toStdString();
    for (const bool zon : {true, false}) {
        ScriptedDialogServiceT dialogen;
        OpenXMLApplicationControllerT app(QStringLiteral("HYP9"), map.path() + QStringLiteral("/uit"));
        auto doc = app.OpenDocument(sjabloon);
        ASSERT_NE(doc, nullptr);
        doc->SetVariable(QStringLiteral("PFAZon"), zon);
        const QString uit = map.path() + (zon ? QStringLiteral("/met.docx") : QStringLiteral("/zonder.docx"));
        doc->SetOutputFile(uit);
        doc->SaveDescription();
        doc->Generate();
        const QString tekstUit = tekst(deel(uit, QStringLiteral("word/document.xml")));
        EXPECT_EQ(tekstUit.contains(QStringLiteral("Zonnepanelen")), zon) << tekstUit.toStdString();
        EXPECT_EQ(tekstUit.contains(QStringLiteral("Tekst over zon.")), zon);
        EXPECT_TRUE(tekstUit.contains(QStringLiteral("Altijd")));
    }
}

TEST(SjabloonBron, AnUnreadableLineIsReportedWithItsNumber)
{
    try {
        SjabloonBronT::Bouw(QStringLiteral("= Titel\n[Geen bladwijzer!]\n"), kStijlen, QByteArray());
        ADD_FAILURE() << "no error";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Regel 2: "))) << e.message().toStdString();
    }
    EXPECT_THROW(SjabloonBronT::Bouw(QStringLiteral("==== Te diep"), kStijlen, QByteArray()), ETarvoError);
}

TEST(Sjablonen, TheShippedTemplatesAreInstalledWithoutOverwriting)
{
    EXPECT_TRUE(MeegeleverdeSjablonen().contains(QStringLiteral("orientatie.dotx")));
    QTemporaryDir map;
    const QString pad = InstalleerSjabloon(map.path() + QStringLiteral("/template"), QStringLiteral("orientatie.dotx"));
    ASSERT_TRUE(QFile::exists(pad));
    EXPECT_TRUE(DocxEngineT::Bookmarks(pad).contains(QStringLiteral("tabelinkomen")));
    EXPECT_TRUE(DocxEngineT::Bookmarks(pad).contains(QStringLiteral("LogoMainHeader")));
    QFile eigen(pad);
    ASSERT_TRUE(eigen.open(QIODevice::WriteOnly));
    eigen.write("van het kantoor");
    eigen.close();
    EXPECT_EQ(InstalleerSjabloon(map.path() + QStringLiteral("/template"), QStringLiteral("orientatie.dotx")), pad);
    ASSERT_TRUE(eigen.open(QIODevice::ReadOnly));
    EXPECT_EQ(eigen.readAll(), QByteArray("van het kantoor")) << "an office's own file stays";
}

// A copy an earlier version installed (built by this program, never saved
// by a word processor) gets the template this version ships; one the office
// saved in its word processor (with document properties) stays.
TEST(Sjablonen, AnUnchangedCopyOfAnEarlierVersionIsReplaced)
{
    QTemporaryDir map;
    const QString pad = map.path() + QStringLiteral("/template/orientatie.dotx");
    QDir().mkpath(QFileInfo(pad).path());
    SjabloonBronT::Bouw(QStringLiteral("== Oude kop\n"), kStijlen, QByteArray()).schrijf(pad);
    ASSERT_TRUE(IsOngewijzigdMeegeleverd(pad));
    InstalleerSjabloon(map.path() + QStringLiteral("/template"), QStringLiteral("orientatie.dotx"));
    EXPECT_TRUE(DocxEngineT::Bookmarks(pad).contains(QStringLiteral("tabelinkomen"))) << "the shipped template";

    DocxPakketT kantoor = SjabloonBronT::Bouw(QStringLiteral("== Kop van het kantoor\n"), kStijlen, QByteArray());
    kantoor.zet(QStringLiteral("docProps/app.xml"), "<Properties><Application>Microsoft Office Word</Application></Properties>");
    QFile::remove(pad);
    kantoor.schrijf(pad);
    EXPECT_FALSE(IsOngewijzigdMeegeleverd(pad));
    InstalleerSjabloon(map.path() + QStringLiteral("/template"), QStringLiteral("orientatie.dotx"));
    EXPECT_FALSE(DocxEngineT::Bookmarks(pad).contains(QStringLiteral("tabelinkomen"))) << "the office's own stays";
}

} // namespace
