// The savings-check document's tables: which of them a dossier's savings
// record asks for.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/BespaarRapport.h"
#include "model/ModelLosseProducten.h"
#include "reports/framework/ReportTable.h"
#include "reports/pfa/PFABespaarcheck.h"
#include "reports/pfa/PFAGenerator.h"

namespace {

const QStringList kAltijd = {"TabelZBKantoor", "TabelZBKantoorUitleg",   "TabelZBBijlagen",
                             "TabelZBPersoon", "TabelZBGespreksverslag", "TabelZBWoonpakket"};

class PFABespaarcheck : public generator_test::GeneratorTest
{
protected:
    void besparing(const QString &aRapport, const QString &aVerslag = QString())
    {
        BesparingDataT &b = dossier->Besparingen.addNew();
        b.BespaarRapportXML.setValue(aRapport);
        b.GespreksverslagBespaar.setValue(aVerslag);
    }
    void zonderKinderen() { dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().KinderenGegevens.clear(); }
};

TEST(BespaarElement, TheTextBetweenTheTagsOfTheElement)
{
    const QString rapport = QStringLiteral("<Rapport><Auto>1</Auto><Motor>0</Motor><TV></TV></Rapport>");
    EXPECT_EQ(BespaarElement(rapport, QStringLiteral("Auto")), QStringLiteral("1"));
    EXPECT_EQ(BespaarElement(rapport, QStringLiteral("Motor")), QStringLiteral("0"));
    EXPECT_EQ(BespaarElement(rapport, QStringLiteral("TV")), QString());
    EXPECT_EQ(BespaarElement(rapport, QStringLiteral("Reis")), QString());
    EXPECT_EQ(BespaarElement(QStringLiteral("<Auto>1"), QStringLiteral("Auto")), QString());
}

TEST_F(PFABespaarcheck, ChildrenAndEachSwitchedOnElementAddTheirTable)
{
    const QString rapport = QStringLiteral("<Auto>1</Auto><Motor>0</Motor><Zorg>1</Zorg>");
    QStringList metKinderen = kAltijd;
    metKinderen.insert(4, QStringLiteral("TabelZBKinderen"));
    EXPECT_EQ(BespaarTabelBladwijzers(*dossier, rapport), metKinderen + QStringList({"TabelZBAuto", "TabelZBZorg"}));
    zonderKinderen();
    EXPECT_EQ(BespaarTabelBladwijzers(*dossier, rapport), kAltijd + QStringList({"TabelZBAuto", "TabelZBZorg"}));
    EXPECT_EQ(BespaarTabelBladwijzers(*dossier, QString()), kAltijd);
}

TEST_F(PFABespaarcheck, TheDocumentGetsTheTablesOfTheFirstSavingsRecord)
{
    zonderKinderen();
    besparing(QStringLiteral("<Auto>1</Auto><Motor>0</Motor>"), QStringLiteral("Besproken: autoverzekering"));
    besparing(QStringLiteral("<Motor>1</Motor>"));
    generator_test::GeneratorOpnameT opname(
        {"TabelZBAuto", "TabelZBMotor", "TabelZBKinderen", "TabelZBGespreksverslag"});
    PFAGeneratorT g(nullptr, *opname.medium, QStringLiteral("Bespaarcheck.dotx"), dossier->HuidigeSituatie, nullptr,
                    nullptr, QStringLiteral("TP1"), QStringLiteral("Bespaarcheck"), opname.diensten);
    QStringList gebouwd;
    QString verslag;
    ASSERT_TRUE(g.FillSavingsCheckTables([&](const QString &aBladwijzer, const QString &aVerslag) {
        gebouwd << aBladwijzer;
        if (aBladwijzer == QLatin1String("TabelZBGespreksverslag"))
            verslag = aVerslag;
        auto t = std::make_unique<FilledInReportTableT>(1, 1);
        t->setCellTexts(0, 0, aBladwijzer);
        return ReportT::TablePtr(std::move(t));
    }));
    // Only where the template has the bookmark.
    EXPECT_EQ(gebouwd, QStringList({"TabelZBGespreksverslag", "TabelZBAuto"}));
    EXPECT_EQ(verslag, QStringLiteral("Besproken: autoverzekering"));
    EXPECT_EQ(opname.callsBeginningWith(QStringLiteral("InsertTable(TabelZBAuto,1x1,0,1,")).size(), 1);
    EXPECT_EQ(dossier->Besparingen.getCount(), 2);
}

} // namespace

// The document reads the report as the pages write it: the main page's
// flags by their place, a free text holding an element's marks switches
// nothing on.
TEST_F(PFABespaarcheck, TablesFollowTheMainPageFlagsOfTheRecord)
{
    zonderKinderen();
    BespaarRapportXML record;
    record.SetValue(32, QStringLiteral("<Auto>1</Auto><Motor>1</Motor>"));
    record.SetValue(75, 0);
    record.SetValue(114, 1); // the travel page's legal-aid answer, also named "Reis"
    record.SetValue(77, 1);
    record.SetValue(111, 2);
    record.SetValue(149, 1);
    EXPECT_EQ(BespaarTabelBladwijzers(*dossier, record.ToXML()),
              kAltijd + QStringList({"TabelZBOngevallen", "TabelZBZorg"}));
    EXPECT_EQ(BespaarElement(record.ToXML(), QStringLiteral("Auto")), QString());
    EXPECT_EQ(BespaarElement(record.ToXML(), QStringLiteral("Reis")), QStringLiteral("0"));
}
