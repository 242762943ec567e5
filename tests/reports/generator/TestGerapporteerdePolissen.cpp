// The reported policies of the advice-variable pass: which capital,
// savings, term-life and income-protection policy and which investment
// account a document describes, the presence variables, the Goudse Flexx
// set, and which product routines run with what.

#include "GeneratorTestSupport.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/documents/comparison/VerzekeringUitvoerKeuze.h"
#include "reports/generator/advice/GerapporteerdePolissen.h"
#include "reports/generator/advice/PolisStappen.h"
#include "reports/variables/DocVarSets.h"
#include "ui/controls/FormRunner.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace generator_test;

// A product module of a kind (2: savings) with a name and a version.
class SoortModuleT : public VerzekeringBlackboxT
{
public:
    SoortModuleT(QString aCode, int aVorm) : fCode(std::move(aCode)), fVorm(aVorm) {}
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = fCode;
        info.naam = QStringLiteral("Product ") + fCode;
        info.vorm = fVorm;
        return info;
    }
    QString GetVersie() const override { return QStringLiteral("versie-") + fCode; }

private:
    QString fCode;
    int fVorm;
};

class GerapporteerdePolissenTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        item = &dossier->Scenarios.addNew();
        item->ArrangementId.setValue(QStringLiteral("REF"));
        HypConstructieItemDataT &c = constructie();
        for (int i = 0; i < 5; ++i)
            c.LeningDelen.addNew().Arrangement.setValue(QStringLiteral("REF"));
        // The steps record what they were given.
        stappen.GemVerzekering = [this](ReportGeneratorT &, int i, const GemengdeVerzekeringDataT &p) {
            log << QStringLiteral("GemVerz(%1,%2)").arg(i).arg(p.Product.getValue());
        };
        stappen.SpaarHypotheek = [this](ReportGeneratorT &, const GemengdeVerzekeringDataT &p, int i) {
            log << QStringLiteral("Spaar(%1,%2)").arg(p.Product.getValue()).arg(i);
        };
        stappen.Flexx = [this](ReportGeneratorT &) { log << QStringLiteral("Flexx"); };
        stappen.Onderlinge = [this](ReportGeneratorT &, const GemengdeVerzekeringDataT &p) {
            log << QStringLiteral("Onderlinge(%1)").arg(p.Product.getValue());
        };
        stappen.NIABasisPolis = [this](ReportGeneratorT &, const GemengdeVerzekeringDataT &p) {
            log << QStringLiteral("NIA(%1)").arg(p.Product.getValue());
        };
        stappen.Aegon = [this](ReportGeneratorT &, const GemengdeVerzekeringDataT &p, LeningdeelDataT *d) {
            log << QStringLiteral("Aegon(%1,%2)").arg(p.Product.getValue(), deelNaam(d));
        };
        stappen.RisicoVerzekering = [this](ReportGeneratorT &, RisicoVerzekeringDataT &p, LeningdeelDataT *d) {
            log << QStringLiteral("Risico(%1,%2)").arg(p.Product.getValue(), deelNaam(d));
        };
        stappen.GoudseRisicoPolis = [this](ReportGeneratorT &g) {
            log << QStringLiteral("GoudseRisico(%1)").arg(g.HuidigeRisicoPolis->BedragClient.getValue());
        };
        stappen.AegonAVR = [this](ReportGeneratorT &, int i, LeningdeelDataT *d, const GemengdeVerzekeringDataT *p) {
            log << QStringLiteral("AVR(%1,%2,%3)").arg(i).arg(deelNaam(d), p ? p->Product.getValue() : "geen");
        };
        stappen.AOVVerzekering = [this](ReportGeneratorT &, AOVDataT &p) {
            log << QStringLiteral("AOV(%1)").arg(p.Looptijd.getValue());
        };
        stappen.Provisie = [](const QString &) { return PolisProvisieT{QStringLiteral(" 3,5 "), QString(), QString()}; };
    }

    HypConstructieItemDataT &constructie() { return item->HypotheekConstructie.getHypConstructie(); }
    LeningdeelDataT &deel(int n) { return constructie().LeningDelen.getItems(n - 1); }
    QString deelNaam(LeningdeelDataT *d) const
    {
        return d ? QStringLiteral("deel%1").arg(item->getLeningdeelIndex(*d) + 1) : QStringLiteral("geen");
    }
    GemengdeVerzekeringDataT &gemVerz(int n, const QString &aProduct)
    {
        GemengdeVerzekeringDataT &p = n == 0 ? constructie().GemengdeVerzekering.getGemengdeVerzekering()
                                             : deel(n).GemengdeVerzekeringen.getItems(0);
        p.Product.setValue(aProduct);
        return p;
    }
    RisicoVerzekeringDataT &risico(int n, const QString &aProduct, double aBedrag = 0)
    {
        RisicoVerzekeringDataT &p = n == 0 ? constructie().RisicoVerzekering.getRisicoVerzekering()
                                           : deel(n).RisicoVerzekering.getRisicoVerzekering();
        p.Product.setValue(aProduct);
        p.BedragClient.setValue(aBedrag);
        return p;
    }

    // Runs the block on a template holding the markers; the dialog, when it
    // opens, picks item aKies.
    DocVarT &vul(const QStringList &someMarkers, bool aPFA = false, bool aHuidig = false, int aKies = 0)
    {
        opname = std::make_unique<GeneratorOpnameT>(someMarkers);
        opname->diensten.MaakVerzekeringModule = [this](const QString &aCode) -> std::unique_ptr<VerzekeringBlackboxT> {
            ++modulesGemaakt;
            const auto it = soorten.find(aCode);
            if (it == soorten.end())
                return nullptr;
            return std::make_unique<SoortModuleT>(aCode, it->second);
        };
        generator = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, item);
        generator->PFAMode = aPFA;
        generator->IsHuidigeSituatie = aHuidig;
        generator->DocVar().Attach(&generator->Report(), nullptr);
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto &form = dynamic_cast<TfrmVerzekeringUitvoerKeuze &>(aForm);
            QStringList items;
            for (QRadioButton *knop : form.rgKeuzes->findChildren<QRadioButton *>())
                items << knop->text();
            dialogen << items;
            form.setItemIndex(aKies);
            form.btnOK->click();
            return form.result();
        });
        FillGerapporteerdePolissen(*generator, stappen);
        return generator->DocVar();
    }

    HypotheekBerekeningItemDataT *item = nullptr;
    PolisStappenT stappen;
    std::map<QString, int> soorten{{"KAP", 1}, {"KAP1", 1}, {"KAP2", 1}, {"KAP3", 1}, {"SPA", 2}, {"TUUL", 1}, {"ORV0", 4}, {"ORV2", 4}, {"GAT1", 4}};
    int modulesGemaakt = 0;
    QStringList log;
    QList<QStringList> dialogen;
    std::unique_ptr<GeneratorOpnameT> opname;
    std::unique_ptr<ReportGeneratorT> generator;
};

const QStringList kKapVerz{QStringLiteral("DocVarKapVerz")};

TEST_F(GerapporteerdePolissenTest, TheCallerFillingTheVariablesGetsTheHighestCapitalPolicyWithoutADialog)
{
    gemVerz(1, QStringLiteral("KAP1"));
    gemVerz(3, QStringLiteral("KAP3"));
    const DocVarT &v = vul(kKapVerz, true);
    EXPECT_TRUE(dialogen.isEmpty());
    EXPECT_EQ(log, QStringList{QStringLiteral("GemVerz(3,KAP3)")});
    EXPECT_TRUE(v.KapitaalVerzAanwezig);
    EXPECT_EQ(v.LeningdeelVerz, 3);
    EXPECT_EQ(generator->PolisSlots[1]->Product.getValue(), QStringLiteral("KAP3"));
    EXPECT_EQ(generator->PolisTellers[0], 3);
}

TEST_F(GerapporteerdePolissenTest, TheAdviserChoosesBetweenTwoCapitalPolicies)
{
    gemVerz(1, QStringLiteral("KAP1"));
    gemVerz(2, QStringLiteral("KAP2"));
    const DocVarT &v = vul(kKapVerz, false, false, 1);
    ASSERT_EQ(dialogen.size(), 1);
    EXPECT_EQ(dialogen[0], (QStringList{QStringLiteral("Product KAP1, behorende bij leningdeel 1"),
                                        QStringLiteral("Product KAP2, behorende bij leningdeel 2")}));
    EXPECT_EQ(log, QStringList{QStringLiteral("GemVerz(2,KAP2)")});
    EXPECT_EQ(v.LeningdeelVerz, 2);
}

TEST_F(GerapporteerdePolissenTest, AConstructionLevelPolicyNeedsNoModuleAndKeepsTheCurrentLoanPart)
{
    gemVerz(0, QStringLiteral("ONBEKEND"));
    const DocVarT &v = vul({QStringLiteral("DocVarKapVerz"), QStringLiteral("DocVarAegon")});
    EXPECT_EQ(modulesGemaakt, 0);
    EXPECT_TRUE(v.KapitaalVerzAanwezig);
    EXPECT_EQ(v.LeningdeelVerz, 0);
    EXPECT_EQ(log, (QStringList{QStringLiteral("GemVerz(0,ONBEKEND)"), QStringLiteral("Aegon(ONBEKEND,geen)")}));
}

TEST_F(GerapporteerdePolissenTest, ALoanPartPolicyWithASavingsModuleIsASavingsCandidateOnly)
{
    gemVerz(2, QStringLiteral("SPA"));
    gemVerz(3, QStringLiteral("ONBEKEND")); // unknown to the product layer: neither
    const DocVarT &v = vul({QStringLiteral("DocVarKapVerz"), QStringLiteral("DocVarSpaar")});
    EXPECT_FALSE(v.KapitaalVerzAanwezig);
    EXPECT_FALSE(generator->PolisVlaggen[0]);
    EXPECT_TRUE(v.SpaarVerzAanwezig);
    EXPECT_EQ(v.LeningdeelSpaarNr, 2);
    EXPECT_EQ(log, QStringList{QStringLiteral("Spaar(SPA,1)")});
    EXPECT_TRUE(dialogen.isEmpty());
}

TEST_F(GerapporteerdePolissenTest, WithoutTheCapitalMarkersOnlyTheSavingsSelectionRuns)
{
    gemVerz(1, QStringLiteral("KAP1"));
    gemVerz(2, QStringLiteral("SPA"));
    const DocVarT &v = vul({QStringLiteral("DocVarSpaar"), QStringLiteral("DocVarOL")});
    EXPECT_FALSE(v.KapitaalVerzAanwezig);
    EXPECT_FALSE(generator->PolisVlaggen[0]);
    EXPECT_TRUE(v.SpaarVerzAanwezig);
    EXPECT_EQ(log, QStringList{QStringLiteral("Spaar(SPA,1)")});
}

TEST_F(GerapporteerdePolissenTest, ACapitalAndASavingsPolicyRunNoCapitalRoutines)
{
    gemVerz(1, QStringLiteral("KAP1"));
    gemVerz(2, QStringLiteral("SPA"));
    vul({QStringLiteral("DocVarKapVerz"), QStringLiteral("DocVarSpaar"), QStringLiteral("DocVarOL"),
         QStringLiteral("DocVarNIABasisPolis"), QStringLiteral("DocVarAegon")});
    // The AEGON savings branch may run, with the savings policy.
    EXPECT_EQ(log, (QStringList{QStringLiteral("GemVerz(1,KAP1)"), QStringLiteral("Spaar(SPA,1)"),
                                QStringLiteral("Aegon(SPA,deel2)")}));
}

TEST_F(GerapporteerdePolissenTest, TheCapitalRoutinesRunForACapitalPolicyAlone)
{
    gemVerz(2, QStringLiteral("KAP2"));
    GemengdeVerzekeringDataT &tweede = deel(2).GemengdeVerzekeringen.getItems(1);
    tweede.Product.setValue(QStringLiteral("KAP2B"));
    vul({QStringLiteral("DocVarKapVerz"), QStringLiteral("DocVarOL"), QStringLiteral("DocVarNIABasisPolis"),
         QStringLiteral("DocVarAegon"), QStringLiteral("AEGllhlev1")});
    // The AEGON code takes item 1 of the current loan part.
    EXPECT_EQ(log, (QStringList{QStringLiteral("GemVerz(2,KAP2)"), QStringLiteral("Onderlinge(KAP2)"),
                                QStringLiteral("NIA(KAP2)"), QStringLiteral("Aegon(KAP2B,deel2)")}));
}

TEST_F(GerapporteerdePolissenTest, TermLifeCandidatesByDossierKind)
{
    risico(0, QStringLiteral("ORV0"));
    risico(2, QStringLiteral("ORV2"));
    ScenarioOverlijdenDataT &overlijden = item->ScenarioOverlijden.getScenarioOverlijden();
    overlijden.specGaten.ORVConstructieLening1.getRisicoVerzekering().Product.setValue(QStringLiteral("GAT1"));
    const QStringList risicoMarker{QStringLiteral("DocVarRisico")};

    // An advice: the construction's and the loan part's policy.
    DocVarT *v = &vul(risicoMarker, false, false, 1);
    ASSERT_EQ(dialogen.size(), 1);
    EXPECT_EQ(dialogen[0], (QStringList{QStringLiteral("Product ORV0, losse verzekering"),
                                        QStringLiteral("Product ORV2, behorende bij leningdeel 2")}));
    EXPECT_EQ(log, QStringList{QStringLiteral("Risico(ORV2,deel2)")});
    EXPECT_TRUE(v->HeeftRisicoVerzekering);

    // The current situation without the gap specification: only the separate one.
    log.clear();
    dialogen.clear();
    v = &vul(risicoMarker, false, true);
    EXPECT_TRUE(dialogen.isEmpty());
    EXPECT_EQ(log, QStringList{QStringLiteral("Risico(ORV0,geen)")});

    // With it: the gap policy too.
    log.clear();
    overlijden.specGatenEnabled.setValue(true);
    v = &vul(risicoMarker, false, true, 1);
    ASSERT_EQ(dialogen.size(), 1);
    EXPECT_EQ(dialogen[0].last(), QStringLiteral("Product GAT1, losse verzekering 1 om tekort op te lossen"));
    EXPECT_EQ(log, QStringList{QStringLiteral("Risico(GAT1,geen)")});
    EXPECT_EQ(generator->HuidigeRisicoPolis->Product.getValue(), QStringLiteral("GAT1"));
}

TEST_F(GerapporteerdePolissenTest, TwoGoudseTermLifePoliciesWarnOnceAndKeepTheFirst)
{
    risico(1, QStringLiteral("GDSRIS"), 100000);
    risico(3, QStringLiteral("GDSRIS"), 300000);
    vul({QStringLiteral("DocVarGoudseRisico")});
    EXPECT_EQ(opname->meldingen->waarschuwingen,
              QStringList{QStringLiteral("Twee Risico Polissen gevonden. Dit wordt nog niet ondersteund.")});
    EXPECT_EQ(log, QStringList{QStringLiteral("GoudseRisico(100000)")});
}

TEST_F(GerapporteerdePolissenTest, ASingleTermIncomeProtectionNotCoFinancedIsNotOffered)
{
    AOVDataT &koopsom = item->WoonAOVKoopsomPolis1.getAOV();
    koopsom.Product.setValue(8);
    const DocVarT &v = vul({QStringLiteral("DocVarGoudseAOV")});
    EXPECT_FALSE(v.HeeftAOV);
    EXPECT_FALSE(v.AOVIsAanwezig);
    EXPECT_TRUE(v.HeeftGeenVerzekering);
    EXPECT_TRUE(log.isEmpty());

    item->AOVKoopsomMeeFinancieren.setValue(true);
    koopsom.Looptijd.setValue(7);
    const DocVarT &w = vul({QStringLiteral("DocVarGoudseAOV")});
    EXPECT_TRUE(w.HeeftAOV);
    EXPECT_TRUE(w.AOVIsAanwezig);
    EXPECT_FALSE(w.HeeftGeenVerzekering);
    EXPECT_EQ(log, QStringList{QStringLiteral("AOV(7)")});
}

TEST_F(GerapporteerdePolissenTest, TheDistanceTextOnlyWithoutIncomeProtection)
{
    item->RapportageAdvies.getRapportageAdvies().TekstAfstandAOV.setValue(QStringLiteral("Geen AOV gewenst."));
    const DocVarT &v = vul({});
    EXPECT_EQ(v.TekstAfstandAOV, QStringLiteral("Geen AOV gewenst."));
    EXPECT_TRUE(v.TekstAfstandAOVIsAanwezig);

    constructie().WoonAOV2.getAOV().Product.setValue(8);
    const DocVarT &w = vul({});
    EXPECT_TRUE(w.TekstAfstandAOV.isEmpty());
    EXPECT_FALSE(w.TekstAfstandAOVIsAanwezig);
    EXPECT_TRUE(w.AOVIsAanwezig);
}

TEST_F(GerapporteerdePolissenTest, AnInvestmentAccountOnlyAtConstructionLevelSetsHeeftFondsen)
{
    constructie().BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("BEL"));
    const DocVarT &v = vul({});
    EXPECT_TRUE(v.HeeftFondsen);
    EXPECT_TRUE(generator->PolisVlaggen[3]);
    EXPECT_EQ(log, QStringList{QStringLiteral("AVR(0,geen,geen)")});
}

TEST_F(GerapporteerdePolissenTest, TheLastLoanPartWithAnAccountIsTheCurrentOne)
{
    deel(2).BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("BEL"));
    deel(4).BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("BEL"));
    gemVerz(1, QStringLiteral("KAP1"));
    vul(kKapVerz);
    EXPECT_EQ(generator->PolisTellers[2], 4);
    EXPECT_EQ(log, (QStringList{QStringLiteral("GemVerz(1,KAP1)"), QStringLiteral("AVR(1,deel4,KAP1)")}));
}

TEST_F(GerapporteerdePolissenTest, TheGoudseFlexxSetReadsTheCommissionWithoutChangingTheOffice)
{
    gemVerz(1, QStringLiteral("TUUL"));
    QStringList gevraagd;
    stappen.Provisie = [&](const QString &aCode) {
        gevraagd << aCode;
        return PolisProvisieT{QStringLiteral(" 3,5 "), QString(), QStringLiteral("  ")};
    };
    const DocVarT &v = vul({QStringLiteral("DocVarGoudse"), QStringLiteral("DocVarGoudseFlexx")});
    EXPECT_TRUE(v.HeeftFlexx);
    EXPECT_EQ(generator->PolisSlots[0], generator->PolisSlots[1]);
    EXPECT_EQ(log, (QStringList{QStringLiteral("GemVerz(1,TUUL)"), QStringLiteral("GemVerz(1,TUUL)"),
                                QStringLiteral("Flexx")}));
    DocVarFlexxT &flexx = *generator->DocVar().PrepareFlexx();
    EXPECT_EQ(flexx.bbversie, QStringLiteral("versie-TUUL"));
    EXPECT_EQ(flexx.VerzProvisiecode, QStringLiteral("UL31"));
    EXPECT_EQ(flexx.VerzProvisiePerc, QStringLiteral("3,5"));
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("TUUL")});
    // Written at once: the version, and the code as it was before.
    EXPECT_EQ(opname->waarden->value(QStringLiteral("goudsebbversie")).toString(), QStringLiteral("versie-TUUL"));
    // (an empty text reaches the document as one blank)
    EXPECT_EQ(opname->waarden->value(QStringLiteral("flexxVerzProvisiecode")).toString(), QStringLiteral(" "));

    stappen.Provisie = [](const QString &) { return PolisProvisieT{QString(), QString(), QStringLiteral("UL40")}; };
    vul({QStringLiteral("DocVarGoudse")});
    EXPECT_EQ(generator->DocVar().PrepareFlexx()->VerzProvisiecode, QStringLiteral("UL40"));
}

TEST_F(GerapporteerdePolissenTest, ReadingAPolicyListNeverAddsToIt)
{
    gemVerz(1, QStringLiteral("KAP1"));
    vul({QStringLiteral("DocVarKapVerz"), QStringLiteral("DocVarSpaar"), QStringLiteral("DocVarAegon"),
         QStringLiteral("AEGllhlev1pa")});
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(deel(n).GemengdeVerzekeringen.getCount(), n == 1 ? 1 : 0) << n;
    // The AEGON code names an item the loan part does not have: nothing to describe.
    EXPECT_EQ(log, QStringList{QStringLiteral("GemVerz(1,KAP1)")});
}

} // namespace

namespace {

TEST(GerapporteerdePolissenProgramma, TheProgramInstallsTheBlockAndItsProductModules)
{
    const ReportGeneratorDienstenT programma = ProgrammaGeneratorDiensten(nullptr);
    EXPECT_TRUE(programma.Blok(AdviesBlokT::Polissen));
    EXPECT_TRUE(programma.MaakVerzekeringModule);
    EXPECT_TRUE(programma.BeleggingsProductNaam);
    const PolisStappenT stappen = ProgrammaPolisStappen();
    EXPECT_TRUE(stappen.GemVerzekering);
    EXPECT_TRUE(stappen.Provisie);
}

TEST_F(GeneratorTest, AGeneratorWithoutItsOwnProductModulesGetsTheProgramsOnes)
{
    // Without them every mixed policy would be an unknown product.
    GeneratorOpnameT opname({});
    opname.diensten.MaakVerzekeringModule = nullptr;
    const std::unique_ptr<ReportGeneratorT> g =
        opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_TRUE(g->Diensten().MaakVerzekeringModule);
    EXPECT_TRUE(g->Diensten().BeleggingsProductNaam);
}

} // namespace
