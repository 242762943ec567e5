// The comparison tables in a document: the list handed over by the
// comparison document, or built for a template that asks for the
// comparison, and none for an ordinary advice report.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Exceptions.h"
#include "reports/docx/Sjablonen.h"
#include "reports/documents/comparison/ScenarioUitvoer.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/VergelijkTabellen.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

const QStringList kVtBladwijzers = {
    "vergelijkLastenOverzichtTable", "vergelijkLastenOverzichtTotaalTable", "vergelijkLeningdelenTable",
    "vergelijkKredietenTable",       "vergelijkAdviesTable",                "vergelijkAlgemeenTable",
    "vergelijkMotivatieTable",       "vergelijkZachteCriteriaDiffTable"};

std::unique_ptr<ScenarioUitvoerLijstT> vtLijst(int anAantal)
{
    auto lijst = std::make_unique<ScenarioUitvoerLijstT>();
    lijst->HuidigeSituatie.Jaren.resize(2);
    for (int i = 0; i < anAantal; ++i) {
        ScenarioUitvoerT s;
        s.Jaren.resize(2);
        s.Jaren[0].Jaar = QStringLiteral("2026");
        s.Jaren[1].Jaar = QStringLiteral("2027");
        ScenarioInfoLeningT deel;
        deel.Omschrijving = QStringLiteral("Berekening ") + QString::number(i + 1);
        s.Info.Leningdelen.push_back(deel);
        lijst->Scenarios.push_back(s);
    }
    return lijst;
}

class VergelijkTabellenTest : public GeneratorTest
{
protected:
    // A builder that counts its calls and answers a list of two.
    VergelijkLijstBouwerT telBouwer()
    {
        return [this](NewDossierDataT &, const QList<int> &anIndexes) {
            gevraagd << anIndexes;
            return vtLijst(2);
        };
    }
    QList<QList<int>> gevraagd;
};

TEST_F(VergelijkTabellenTest, ATemplateAskingForTheComparisonGetsTheTablesOfAllCalculations)
{
    GeneratorOpnameT opname(kVtBladwijzers);
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    InsertVergelijkTables(*g, telBouwer());

    QList<int> alle;
    for (int i = 0; i < dossier->Scenarios.getCount(); ++i)
        alle << i;
    ASSERT_EQ(gevraagd, QList<QList<int>>{alle});
    // Kept by the generator for the rest of the generation.
    ASSERT_TRUE(g->VergelijkLijst);
    EXPECT_EQ(g->VergelijkLijst, g->EigenVergelijkLijst.get());

    // In their order; no credits, so no credits table.
    QStringList geplaatst;
    for (const QString &c : opname.callsBeginningWith(QStringLiteral("InsertTable(")))
        geplaatst << c.section(QLatin1Char(','), 0, 0).mid(12);
    EXPECT_EQ(geplaatst, (QStringList{"vergelijkLastenOverzichtTable", "vergelijkLastenOverzichtTotaalTable",
                                      "vergelijkLeningdelenTable", "vergelijkAdviesTable", "vergelijkAlgemeenTable",
                                      "vergelijkMotivatieTable", "vergelijkZachteCriteriaDiffTable"}));
    EXPECT_EQ(opname.log->table(QStringLiteral("vergelijkLastenOverzichtTotaalTable"))->getColumnCount(), 7);
    EXPECT_EQ(opname.log->table(QStringLiteral("vergelijkAdviesTable"))->getCellTexts(0, 1),
              QStringLiteral("Advies 2: Berekening 2"));
    EXPECT_EQ(opname.log->table(QStringLiteral("vergelijkMotivatieTable"))->getCellTexts(0, 1),
              QStringLiteral("N.v.t."));
    EXPECT_TRUE(opname.calls().filter(QStringLiteral("InsertTable(vergelijkAdviesTable,2x1,1,0,")).size() == 1);

    // A second call uses the kept list.
    InsertVergelijkTables(*g, telBouwer());
    EXPECT_EQ(gevraagd.size(), 1);
}

TEST_F(VergelijkTabellenTest, AnOrdinaryAdviceReportGetsNoneOfTheTables)
{
    QStringList zonderAdvies = kVtBladwijzers;
    zonderAdvies.removeAll(QStringLiteral("vergelijkAdviesTable"));
    GeneratorOpnameT opname(zonderAdvies);
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    InsertVergelijkTables(*g, telBouwer());
    EXPECT_TRUE(gevraagd.isEmpty());
    // The pass of the program's services neither.
    EXPECT_TRUE(g->FillAdviceVariables(false));
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertTable(vergelijk")).isEmpty());
    EXPECT_FALSE(g->VergelijkLijst);
}

TEST_F(VergelijkTabellenTest, TheComparisonDocumentsListAndMotivationAreUsedInThePass)
{
    GeneratorOpnameT opname(kVtBladwijzers);
    const auto g = opname.generator(QStringLiteral("Vergelijking.dotx"), *dossier, &advies());
    const auto lijst = vtLijst(3);
    g->VergelijkLijst = lijst.get();
    ASSERT_TRUE(g->Fill(67, -1, QStringLiteral("Advies 2 heeft de laagste lasten.")));
    EXPECT_FALSE(g->EigenVergelijkLijst);
    EXPECT_EQ(opname.log->table(QStringLiteral("vergelijkLastenOverzichtTotaalTable"))->getColumnCount(), 11);
    EXPECT_EQ(opname.log->table(QStringLiteral("vergelijkMotivatieTable"))->getCellTexts(0, 1),
              QStringLiteral("Advies 2 heeft de laagste lasten."));
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(vergelijk")).size(), 7);
}

TEST_F(VergelijkTabellenTest, AListThatCannotBeBuiltIsToldAndPlacesNothing)
{
    GeneratorOpnameT opname(kVtBladwijzers);
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    InsertVergelijkTables(*g, [](NewDossierDataT &, const QList<int> &) -> std::unique_ptr<ScenarioUitvoerLijstT> {
        throw ETarvoError(QStringLiteral("geen rente"));
    });
    EXPECT_EQ(opname.meldingen->waarschuwingen,
              QStringList{QStringLiteral("De vergelijking van de berekeningen kon niet worden gemaakt: geen rente")});
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertTable(")).isEmpty());

    // A list without calculations places nothing either.
    GeneratorOpnameT leeg(kVtBladwijzers);
    const auto h = leeg.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    InsertVergelijkTables(*h, [](NewDossierDataT &, const QList<int> &) { return vtLijst(0); });
    EXPECT_TRUE(leeg.callsBeginningWith(QStringLiteral("InsertTable(")).isEmpty());
}

} // namespace

// The shipped comparison template filled on the OpenXML medium and read back
// from the document made.
namespace {

TEST_F(VergelijkTabellenTest, TheComparisonDocumentShowsTheTablesInItsText)
{
    QTemporaryDir mappen;
    ASSERT_TRUE(mappen.isValid());
    const QString sjabloon =
        InstalleerSjabloon(mappen.filePath(QStringLiteral("sjablonen")),
                           QStringLiteral("PFANew/Hypotheek VergelijkingsDocument.dotx"));
    ASSERT_TRUE(QFileInfo::exists(sjabloon)) << sjabloon.toStdString();
    OpenXMLReportMediumT medium(QStringLiteral("D1"), mappen.filePath(QStringLiteral("uitvoer")));
    ASSERT_TRUE(medium.Available());
    GeneratorOpnameT opname({});
    ReportGeneratorT g(nullptr, medium, sjabloon, 1, dossier->HuidigeSituatie, &advies(), 0, nullptr, QString(),
                       nullptr, QStringLiteral("Vergelijking"), 0, false, opname.diensten);
    auto lijst = vtLijst(2);
    lijst->Scenarios[0].Jaren[0].NettoRente = 1234.5;
    lijst->HuidigeSituatie.Jaren[0].NettoRente = 1000.4;
    g.VergelijkLijst = lijst.get();
    ASSERT_TRUE(g.Fill(67, -1, QStringLiteral("Advies 1 past het best.")));
    const QString uitvoer = mappen.filePath(QStringLiteral("vergelijking.docx"));
    g.Report().SetOutputFile(uitvoer);
    g.Report().SaveDescription();
    g.Report().Generate();

    const QByteArray xml = docx_test::deel(uitvoer, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(xml.isEmpty());
    const QString tekst = docx_test::tekst(xml);
    for (const char *verwacht : {"Advies 1: Berekening 1", "Advies 2: Berekening 2", "Vergelijkend lasten overzicht",
                                 "hs vs 1", "1 vs 2", "-234", "Zachte Criteria", "Gekozen in adv 2", "Leningdelen",
                                 "Advies 1 past het best."})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(verwacht))) << verwacht << "\n" << tekst.toStdString();
    // No credits: no credits table.
    EXPECT_FALSE(tekst.contains(QStringLiteral("Hoofdsom krediet")));
    EXPECT_GE(docx_test::aantal(xml, QStringLiteral("w:tbl")), 7);
}

} // namespace
