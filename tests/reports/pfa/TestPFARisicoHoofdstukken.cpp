// The shipped chapters of the advice on the three risks (disability, death,
// unemployment) argue this household's advice: built from the program's own
// templates, filled by the advice-motivation generator and the client
// profile's memo as the personal financial advice fills them, written as a
// Word document and read back. Each holds the household's figures, the
// policy chosen in the scenario pages and the adviser's own motivation
// of that risk, once.

#include "model/ModelAOV.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/KlantProfielTeksten.h"
#include "reports/variables/DocVarSets.h"
#include "tests/reports/afteradvice/MotivatieTestSupport.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTemporaryDir>

namespace {

using motivatie_test::MotivatieFixture;

struct RisicoHoofdstukT
{
    const char *sjabloon;
    const char *kop;
    const char *memo;     // the memo field of the results page's motivation tab
    const char *getypt;   // what the adviser typed there
    const char *vraag;    // the question printed before it
    std::vector<const char *> zinnen; // the generator's sentences with this household's figures
};

class PFARisicoHoofdstukken : public MotivatieFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        metPartner();
        // Disability: Jan's remaining income carries less than the mortgage,
        // and the policy chosen in the scenario does not close the gap (no
        // variant shown on the scenario tab: full disability, kind 1).
        beide(ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen, 0, {150000, 200000, 3200, 3500},
              {180000, 200000, 3000, 3500});
        beide(ScenarioSoort::AO, ScenarioSoort::AOZonderVoorzieningen, 1, {260000, 200000, 4000, 3500},
              {250000, 200000, 3900, 3500});
        // Death: without Jan, Marie's income carries € 170.000.
        beide(ScenarioSoort::Overlijden, ScenarioSoort::OverlijdenZonderVoorzieningen, 0, {170000, 200000, 2900, 3500},
              {170000, 200000, 2900, 3500});
        beide(ScenarioSoort::Overlijden, ScenarioSoort::OverlijdenZonderVoorzieningen, 1, {230000, 200000, 3700, 3500},
              {230000, 200000, 3700, 3500});
        // Unemployment of Jan.
        beide(ScenarioSoort::WW, ScenarioSoort::WWZonderVoorzieningen, 0, {190000, 200000, 3300, 3500},
              {190000, 200000, 3300, 3500});
        beide(ScenarioSoort::WW, ScenarioSoort::WWZonderVoorzieningen, 1, {240000, 200000, 3800, 3500},
              {240000, 200000, 3800, 3500});

        AOVDataT &aov = item.ScenarioZAO.getScenarioZAO().specGaten.AOVConstructieLos1.getAOV();
        aov.Product.setValue(9);
        aov.VerzekerdBedrag.setValue(1500);
        aov.Contractduur.setValue(10);
        aov.EigenRisicoDuur.setValue(3);
        aov.Premie.setValue(42.5);
        aov.PremieWW.setValue(12.25);
        aov.Verzekerden.setValue(0);
        aov.BestaandUitkeringduurWWClient.setValue(24);
        aov.ContractduurWW.setValue(5);
        aov.VerzekerdBedragWW.setValue(1200);
        polis = aov.Product.getDisplayName();
        ASSERT_FALSE(polis.isEmpty());

        ScenarioOverlijdenDataT &overlijden = item.ScenarioOverlijden.getScenarioOverlijden();
        overlijden.specGatenEnabled.setValue(true);
        RisicoVerzekeringDataT &orv = overlijden.specGaten.ORVConstructieLening1.getRisicoVerzekering();
        orv.Product.setValue(QStringLiteral("ORV7"));
        orv.BestaandMaatschappij.setValue(QStringLiteral("Verzekeraar Noord"));
        orv.Verzekerden.setValue(0);
        orv.BedragClient.setValue(30000);
        orv.Looptijd.setValue(20);
        orv.Premie.setValue(11);

        KlantProfielMemoDataT &memo = algemeen().KlantProfiel.getKlantProfiel().KlantProfielMemo.getKlantProfielMemo();
        for (const RisicoHoofdstukT &h : hoofdstukken()) {
            auto *veld = dynamic_cast<DataStringFieldT *>(memo.getFieldForPath(QString::fromLatin1(h.memo)));
            ASSERT_NE(veld, nullptr) << h.memo;
            veld->setValue(QString::fromUtf8(h.getypt));
        }
    }

    static const std::vector<RisicoHoofdstukT> &hoofdstukken()
    {
        static const std::vector<RisicoHoofdstukT> h = {
            {"Advies Motivatie Arbeidsongeschiktheid",
             "Ons advies bij arbeidsongeschiktheid",
             "KHBAflossingsvrijdeel",
             "Jan wil zijn inkomen bij ziekte niet zelf opvangen.",
             "Waarom is een AO dekking wel/niet geadviseerd?",
             {"1Bij AO van Jan Jansen is op basis van het resterende inkomen de maximale hypotheek volgens "
              "de GHF norm € 180.000,-,  hetgeen een tekort geeft van € 20.000,-.",
              "een aanvullend bruto inkomen van € 300,- per maand nodig."}},
            {"Advies Motivatie Overlijden",
             "Ons advies bij overlijden",
             "KHBRentevastperiode",
             "Marie moet in het huis kunnen blijven wonen.",
             "Waarom is een overlijdensrisicoverzekering wel/niet geadviseerd?",
             {"1Bij het overlijden van Jan Jansen is op basis van het resterende inkomen de maximale hypotheek "
              "volgens de GHF norm € 170.000,-,  hetgeen een tekort geeft voor Marie Jansen van € 30.000,-.",
              "€ 30.000,- op het leven van Jan Jansen.",
              ", bij verzekeraar Verzekeraar Noord.",
              "De premie voor deze verzekering bedraagt € 11,- en heeft een looptijd van 240 maanden."}},
            {"Advies Motivatie Werkloosheid",
             "Ons advies bij werkloosheid",
             "KHBCCHFNorm",
             "Een WW-dekking past niet bij Jans vaste aanstelling.",
             "Waarom is een WW dekking wel niet geadviseerd?",
             {"1Bij WW van Jan Jansen is op basis van het resterende inkomen de maximale hypotheek volgens "
              "de GHF norm € 190.000,-,  hetgeen een tekort geeft van € 10.000,- (gemiddeld bedrag over het jaar).",
              "De maximale uitkeringsduur voor de verzekering van Jan Jansen is 24 maanden"}},
        };
        return h;
    }

    // The chapter made from the shipped template as the personal financial
    // advice fills it: its paragraphs.
    QStringList maak(const RisicoHoofdstukT &aHoofdstuk)
    {
        const QString sjabloon =
            InstalleerSjabloon(map.path(), QStringLiteral("PFANew/") + QString::fromUtf8(aHoofdstuk.sjabloon) + ".dotx");
        OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
        std::unique_ptr<ReportT> document = medium.NewReport(sjabloon);
        EXPECT_TRUE(document && document->HasDocument()) << aHoofdstuk.sjabloon;
        if (!document || !document->HasDocument())
            return {};
        UitvoerCacheT uitvoer;
        DocVarKlantProfielT *profiel = uitvoer.DocVar().PrepareKlantProfiel();
        const AnalyseAlgemeenDataT &a = algemeen();
        VulKlantProfielVariabelen(*profiel, {a.KlantProfiel.getKlantProfiel(), a.KlantProfielNew.getKlantProfielNew(),
                                             true, false, false});
        profiel->Attach(document.get(), nullptr);
        profiel->FillAll();
        adviesMotivatieGeneratorT(diensten()).Fill(dossier, risico(), *document, uitvoer, item, dossier.HuidigeSituatie);
        const QString uit = map.path() + QLatin1Char('/') + QString::fromUtf8(aHoofdstuk.sjabloon) + ".docx";
        document->SetOutputFile(uit);
        document->SaveDescription();
        document->Generate();
        EXPECT_EQ(dialogen.count(), 0) << dialogen.texts().join(QLatin1Char('|')).toStdString();
        const QByteArray body = docx_test::deel(uit, QStringLiteral("word/document.xml"));
        EXPECT_EQ(docx_test::xmlFout(body), QString());
        QStringList alineas;
        const QDomDocument dom = docx_test::dom(body);
        for (const QDomElement &p : docx_test::elementen(dom.documentElement(), QStringLiteral("w:p"))) {
            QString tekst;
            for (const QDomElement &t : docx_test::elementen(p, QStringLiteral("w:t")))
                tekst += t.text().replace(QChar(0x00A0), QLatin1Char(' '));
            if (!tekst.trimmed().isEmpty())
                alineas << tekst.trimmed();
        }
        return alineas;
    }

    QTemporaryDir map;
    ScriptedDialogServiceT dialogen;
    QString polis;
};

TEST_F(PFARisicoHoofdstukken, EachRiskChapterArguesTheHouseholdsOwnFiguresPolicyAndMotivation)
{
    for (const RisicoHoofdstukT &h : hoofdstukken()) {
        SCOPED_TRACE(h.sjabloon);
        const QStringList alineas = maak(h);
        ASSERT_FALSE(alineas.isEmpty());
        const QString tekst = alineas.join(QLatin1Char('\n'));
        EXPECT_EQ(alineas.value(0), QString::fromUtf8(h.kop));
        for (const char *zin : h.zinnen)
            EXPECT_TRUE(tekst.contains(QString::fromUtf8(zin))) << zin << "\n" << tekst.toStdString();
        EXPECT_EQ(alineas.count(QString::fromUtf8(h.getypt)), 1) << tekst.toStdString();
        EXPECT_EQ(alineas.indexOf(QString::fromUtf8(h.getypt)) - 1, alineas.indexOf(QString::fromUtf8(h.vraag)))
            << "the question stands before the typed motivation\n"
            << tekst.toStdString();
        // No other risk's motivation in this chapter.
        for (const RisicoHoofdstukT &ander : hoofdstukken()) {
            if (&ander != &h) {
                EXPECT_FALSE(tekst.contains(QString::fromUtf8(ander.getypt))) << ander.memo;
            }
        }
        EXPECT_FALSE(tekst.contains(QLatin1Char('\t')));
        EXPECT_FALSE(tekst.contains(QStringLiteral("-999")));
    }
}

// The disability chapter names the policy chosen in the scenario pages
// with its terms and premiums; the unemployment chapter its unemployment
// cover.
TEST_F(PFARisicoHoofdstukken, TheChosenPoliciesStandWithTheirTermsAndPremiums)
{
    const QString ao = maak(hoofdstukken()[0]).join(QLatin1Char('\n'));
    EXPECT_TRUE(ao.contains(QStringLiteral("Wij adviseren u de arbeidsongeschiktheidsverzekering ") + polis +
                            QStringLiteral(", met een contractduur van 10 jaar en een eigen risico van 3 maanden. De "
                                           "premie voor de dekking bij arbeidsongeschiktheid bedraagt € 42,50, voor de "
                                           "hele verzekering € 54,75.")))
        << ao.toStdString();
    EXPECT_FALSE(ao.contains(QStringLiteral("Daarnaast adviseren wij"))) << "no second policy was chosen";
    const QString ww = maak(hoofdstukken()[2]).join(QLatin1Char('\n'));
    EXPECT_TRUE(ww.contains(QStringLiteral("Wij adviseren u een nieuwe verzekering, ") + polis)) << ww.toStdString();
    EXPECT_TRUE(ww.contains(QStringLiteral("De geadviseerde periode is 5 jaar."))) << ww.toStdString();
}

} // namespace
