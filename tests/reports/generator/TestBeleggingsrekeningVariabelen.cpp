// The investment-account set and the investor-profile questionnaire: the
// questionnaire's variables by the rules of the three routines that print
// it, the account chosen among the loan parts, its deposits, funds, bonds
// and MAXNAV answers, and the ABN AMRO fund models of a mixed policy.

#include "GeneratorTestSupport.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/records/BeleggingsProfiel.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/documents/comparison/VerzekeringUitvoerKeuze.h"
#include "reports/generator/advice/BeleggersProfiel.h"
#include "reports/generator/advice/BeleggingsrekeningVariabelen.h"
#include "reports/generator/advice/GemVerzekeringVariabelen.h"
#include "reports/variables/DocVarSets.h"
#include "ui/controls/FormRunner.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

// A questionnaire of n questions "V1".."Vn", each with m answers worth 10,
// 20, ... points; profile 2 is "Behoedzaam", profile 4 "Gemiddeld".
BeleggingsProfielDataT maakDefinitie(int aVragen, int anAntwoorden = 3)
{
    BeleggingsProfielDataT d;
    d.Titel = QStringLiteral("Testprofiel");
    d.MaatschappijNaam = QStringLiteral("Testbank");
    d.Profielen = {{QStringLiteral("Behoedzaam"), 0, 20, 2}, {QStringLiteral("Gemiddeld"), 21, 60, 4}};
    for (int i = 1; i <= aVragen; ++i) {
        BeleggingsProfielVraagDataT vraag;
        vraag.VraagGUID = QStringLiteral("V%1").arg(i);
        vraag.VraagNummer = QString::number(i);
        vraag.VolledigeVraag = QStringLiteral("Vraag %1?").arg(i);
        for (int j = 1; j <= anAntwoorden; ++j)
            vraag.Antwoorden.push_back({QStringLiteral("Antwoord %1").arg(j), j, j * 10, QString()});
        d.Vragen.push_back(vraag);
    }
    return d;
}

QHash<QString, QVariant> alsHash(const BeleggersProfielVariabelenT &someVariabelen)
{
    QHash<QString, QVariant> h;
    for (const auto &[naam, waarde] : someVariabelen)
        h.insert(naam, waarde);
    return h;
}

TEST(BeleggersProfielAntwoord, TheKeyCountsAtTheStartOrAfterAHash)
{
    struct GevalT
    {
        const char *antwoorden;
        const char *vraag;
        const char *antwoord;
    };
    const GevalT gevallen[] = {
        {"V1=2#V2=3#", "V2", "3"}, {"V1=2#V2=3#", "V1", "2"}, {"V10=4#V1=2#", "V1", "2"},
        {"XV1=2#", "V1", ""},      {"V1=", "V1", ""},         {"", "V1", ""},
        {"V1=2#", "", ""},
    };
    for (const GevalT &g : gevallen)
        EXPECT_EQ(BeleggersProfielOpgeslagenAntwoord(QString::fromLatin1(g.antwoorden), QString::fromLatin1(g.vraag)),
                  QString::fromLatin1(g.antwoord))
            << g.antwoorden << " " << g.vraag;
}

TEST(BeleggersProfielVariabelen, QuestionsAnswersAndTheirLetters)
{
    const QHash<QString, QVariant> v =
        alsHash(BeleggersProfielVariabelen(maakDefinitie(3), QStringLiteral("V1=2#V2=3#"),
                                           BeleggersProfielBronT::BelegProfiel));
    EXPECT_EQ(v.value("ProfielTitel").toString(), QStringLiteral("Testprofiel"));
    EXPECT_EQ(v.value("ProfielMaatschappij").toString(), QStringLiteral("Testbank"));
    EXPECT_EQ(v.value("ProfielMaxVraag").toString(), QStringLiteral("C"));
    EXPECT_TRUE(v.value("ProfielvraagCBestaat").toBool());
    EXPECT_FALSE(v.value("ProfielvraagDBestaat").toBool());
    ASSERT_TRUE(v.contains("ProfielvraagZBestaat"));
    EXPECT_FALSE(v.contains("ProfielvraagD"));
    EXPECT_EQ(v.value("ProfielvraagnrB").toString(), QStringLiteral("2"));
    EXPECT_EQ(v.value("ProfielvraagA").toString(), QStringLiteral("Vraag 1?\r"));
    EXPECT_EQ(v.value("ProfielMaxAntwoordA").toString(), QStringLiteral("c"));
    EXPECT_EQ(v.value("ProfielvraagAantwoordA").toString(), QStringLiteral("a)\tAntwoord 1"));
    EXPECT_EQ(v.value("ProfielvraagAantwoordC").toString(), QStringLiteral("c)\tAntwoord 3"));
    EXPECT_EQ(v.value("ProfielvraagAantwoordD").toString(), QStringLiteral(" "));
    EXPECT_EQ(v.value("ProfielvraagAantwoordJ").toString(), QStringLiteral(" "));
    EXPECT_FALSE(v.contains("ProfielvraagAantwoordK"));
    EXPECT_EQ(v.value("ProfielAntwoordOpVraagA").toString(), QStringLiteral("B (20 punten)"));
    EXPECT_EQ(v.value("ProfielAntwoordnrOpVraagA").toString(), QStringLiteral("B"));
    EXPECT_EQ(v.value("ProfielAntwoordOpVraagB").toString(), QStringLiteral("C (30 punten)"));
    // No stored answer for the third question: no text, letter or points.
    EXPECT_EQ(v.value("ProfielAntwoordOpVraagC").toString(), QString());
    EXPECT_EQ(v.value("ProfielAntwoordnrOpVraagC").toString(), QString());
    EXPECT_EQ(v.value("ProfielTotaalAantalPunten").toString(), QStringLiteral("50"));
}

TEST(BeleggersProfielVariabelen, AStoredCharacterWithoutAnswerIsPrintedAsItIs)
{
    const QHash<QString, QVariant> v = alsHash(
        BeleggersProfielVariabelen(maakDefinitie(2), QStringLiteral("V1=7#V2=1#"), BeleggersProfielBronT::Beleggingsrekening));
    EXPECT_EQ(v.value("ProfielAntwoordOpVraagA").toString(), QStringLiteral("7"));
    EXPECT_EQ(v.value("ProfielAntwoordnrOpVraagA").toString(), QString());
    EXPECT_EQ(v.value("ProfielvraagAntwoord1").toString(), QStringLiteral("7"));
    EXPECT_EQ(v.value("ProfielvraagAntwoord2").toString(), QStringLiteral("A (10 punten)"));
    EXPECT_EQ(v.value("ProfielTotaalAantalPunten").toString(), QStringLiteral("10"));
}

// The second question's second answer has no points: the account prints
// only its letter and leaves the total; the mixed-policy routines count it.
TEST(BeleggersProfielVariabelen, TheThreeRoutinesDifferByTheirRow)
{
    struct GevalT
    {
        BeleggersProfielBronT bron;
        const char *antwoordB;
        const char *totaal;
        bool letter;
        bool perNummer;
    };
    const GevalT gevallen[] = {
        {BeleggersProfielBronT::Beleggingsrekening, "B", "10", true, true},
        {BeleggersProfielBronT::ABNAMRO, "B (-999 punten)", "-989", false, false},
        {BeleggersProfielBronT::BelegProfiel, "B (-999 punten)", "-989", true, false},
    };
    BeleggingsProfielDataT definitie = maakDefinitie(2);
    definitie.Vragen[1].Antwoorden[1].Punten = kBeleggersProfielGeenPunten;
    for (const GevalT &g : gevallen) {
        const QHash<QString, QVariant> v =
            alsHash(BeleggersProfielVariabelen(definitie, QStringLiteral("V1=1#V2=2#"), g.bron));
        EXPECT_EQ(v.value("ProfielAntwoordOpVraagB").toString(), QString::fromUtf8(g.antwoordB)) << int(g.bron);
        EXPECT_EQ(v.value("ProfielTotaalAantalPunten").toString(), QString::fromUtf8(g.totaal)) << int(g.bron);
        EXPECT_EQ(v.contains("ProfielAntwoordnrOpVraagB"), g.letter) << int(g.bron);
        EXPECT_EQ(v.contains("ProfielvraagAntwoord2"), g.perNummer) << int(g.bron);
        if (g.letter) {
            EXPECT_EQ(v.value("ProfielAntwoordnrOpVraagB").toString(), QStringLiteral("B"));
        }
        if (g.perNummer) {
            EXPECT_EQ(v.value("ProfielvraagAntwoord2").toString(), QStringLiteral("B"));
        }
    }
}

TEST(BeleggersProfielVariabelen, TheLastQuestionsLetterAndAnUnreadQuestionnaire)
{
    const QHash<QString, QVariant> vijf = alsHash(
        BeleggersProfielVariabelen(maakDefinitie(5), QString(), BeleggersProfielBronT::Beleggingsrekening));
    EXPECT_EQ(vijf.value("ProfielMaxVraag").toString(), QStringLiteral("E"));
    EXPECT_TRUE(vijf.value("ProfielvraagEBestaat").toBool());
    EXPECT_FALSE(vijf.value("ProfielvraagFBestaat").toBool());

    // A questionnaire the product database could not give: no title, no
    // questions, nothing counted.
    const QHash<QString, QVariant> leeg = alsHash(
        BeleggersProfielVariabelen(BeleggingsProfielDataT(), QString(), BeleggersProfielBronT::Beleggingsrekening));
    EXPECT_EQ(leeg.value("ProfielTitel").toString(), QString());
    EXPECT_EQ(leeg.value("ProfielMaxVraag").toString(), QStringLiteral("@"));
    EXPECT_EQ(leeg.value("ProfielTotaalAantalPunten").toString(), QStringLiteral("0"));
    for (char l = 'A'; l <= 'Z'; ++l)
        EXPECT_FALSE(leeg.value(QStringLiteral("Profielvraag%1Bestaat").arg(QChar(l))).toBool()) << l;
}

TEST(BeleggingsrekeningRegels, BondsAfterPurchaseCostsRoundHalfToEven)
{
    EXPECT_DOUBLE_EQ(BeleggingAantalObligaties(10000, 2), 98.04);
    EXPECT_DOUBLE_EQ(BeleggingAantalObligaties(10000, 0), 100);
    // 2,50 euros less costs is a half: to the even 2.
    EXPECT_DOUBLE_EQ(BeleggingAantalObligaties(2.525, 1), 0.02);
    EXPECT_DOUBLE_EQ(BeleggingAantalObligaties(0, 2), 0);
}

TEST(BeleggingsrekeningRegels, MaxNavAnswersMustBeExact)
{
    struct GevalT
    {
        const char *opgeslagen;
        const char *antwoord1; // null: not written
        const char *antwoord2;
    };
    const GevalT gevallen[] = {
        {"MNAV1=1#MNAV2=3#", "Ik beschouw mezelf als een ervaren belegger", "Beleggen voor een grote aanschaf"},
        {"MNAV1=0#MNAV2=0#", "Ik heb geen of weinig ervaring met beleggen", "Aflossing Hypotheek"},
        {"MNAV1=0#MNAV2=5#", "Ik heb geen of weinig ervaring met beleggen", "Anders"},
        // More text after the second answer: the second is not written.
        {"MNAV1=0#MNAV2=5#meer", "Ik heb geen of weinig ervaring met beleggen", nullptr},
        {"MNAV1=2#MNAV2=6#", nullptr, nullptr},
        {"MNAV1=1#MNAV2=1#", "Ik beschouw mezelf als een ervaren belegger", "Aanvulling op mijn oudedagvoorziening"},
        // The second answer is read after the first "#": without the first
        // answer neither is known.
        {"MNAV2=1#", nullptr, nullptr},
        {"MNAV1=1", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const GevalT &g : gevallen) {
        const MaxNavAntwoordenT a = MaxNavAntwoorden(QString::fromLatin1(g.opgeslagen));
        EXPECT_EQ(a.Antwoord1.has_value(), g.antwoord1 != nullptr) << g.opgeslagen;
        EXPECT_EQ(a.Antwoord2.has_value(), g.antwoord2 != nullptr) << g.opgeslagen;
        if (g.antwoord1 && a.Antwoord1) {
            EXPECT_EQ(*a.Antwoord1, QString::fromUtf8(g.antwoord1));
        }
        if (g.antwoord2 && a.Antwoord2) {
            EXPECT_EQ(*a.Antwoord2, QString::fromUtf8(g.antwoord2));
        }
    }
}

// ---- The set as the advice pass fills it.

// An advice with loan parts 1 to 5; accounts are added per test.
class BeleggingsrekeningTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        item = &dossier->Scenarios.addNew();
        item->ArrangementId.setValue(QStringLiteral("REF"));
        HypConstructieItemDataT &c = item->HypotheekConstructie.getHypConstructie();
        for (int n = 1; n <= 5; ++n)
            c.LeningDelen.addNew().Arrangement.setValue(QStringLiteral("ARR%1").arg(n));
    }

    BeleggingsrekeningDataT &rekening(int aDeel, const QString &aProduct)
    {
        LeningdeelDataT &deel = item->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aDeel - 1);
        BeleggingsrekeningDataT &r = deel.BelegingsRekening.getBeleggingsrekening();
        r.Product.setValue(aProduct);
        return r;
    }
    static void storting(BeleggingsrekeningDataT &r, int aSoort, int aTermijn, double aBedrag)
    {
        ExtraStortingDataT &e = r.ExtraStortingen.addNew();
        e.OpnameStorting.setValue(aSoort);
        e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        e.Bedrag.setValue(aBedrag);
    }

    // Fills the set on a template with these markers; the product layer
    // knows "BR" with funds F1..F12 and "VSMOBL" and "MAXNAV" without funds,
    // and the questionnaire "PROF" has three questions.
    BeleggingsrekeningVariabelenT &vul(QStringList someMarkers = {}, bool aPFA = false)
    {
        opname = std::make_unique<GeneratorOpnameT>(std::move(someMarkers));
        installeerBronnen(*opname);
        generator = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, item);
        generator->PFAMode = aPFA;
        FillBeleggingsrekeningVariables(*generator);
        return *generator->DocVar().PrepareBeleggingsrekening();
    }
    void installeerBronnen(GeneratorOpnameT &anOpname)
    {
        anOpname.diensten.BeleggingsProduct = [](const QString &aCode) -> std::shared_ptr<const BeleggingsProductT> {
            if (aCode != QLatin1String("BR") && aCode != QLatin1String("VSMOBL") && aCode != QLatin1String("MAXNAV") &&
                aCode != QLatin1String("XXXXBEL"))
                return nullptr;
            auto p = std::make_shared<BeleggingsProductT>();
            // The basic account has no name.
            if (aCode != QLatin1String("XXXXBEL"))
                p->Naam = QStringLiteral("Rekening ") + aCode;
            p->HeeftFondsen = aCode == QLatin1String("BR");
            for (int i = 1; p->HeeftFondsen && i <= 12; ++i) {
                BlackBoxFondsT f;
                f.GUID = QStringLiteral("F%1").arg(i);
                f.Naam = QStringLiteral("Fonds %1").arg(i);
                f.Type = QStringLiteral("Aandelen");
                f.Profiel = 6;
                p->Fondsen.push_back(f);
            }
            return p;
        };
        anOpname.diensten.BeleggingsProductNaam = [](const QString &aCode) { return QStringLiteral("Rekening ") + aCode; };
        anOpname.diensten.LaadBeleggingsProfiel = [this](const QString &anID, BeleggingsProfielDataT &aDefinitie) {
            geladen << anID;
            if (anID != QLatin1String("PROF"))
                return false;
            aDefinitie = maakDefinitie(3);
            return true;
        };
    }
    QVariant waarde(const char *aNaam) const { return opname->waarden->value(QString::fromLatin1(aNaam)); }

    HypotheekBerekeningItemDataT *item = nullptr;
    std::unique_ptr<GeneratorOpnameT> opname;
    std::unique_ptr<ReportGeneratorT> generator;
    QStringList geladen;
};

TEST_F(BeleggingsrekeningTest, WithoutAccountsNothingIsWritten)
{
    opname = std::make_unique<GeneratorOpnameT>(QStringList{});
    generator = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, item);
    FillBeleggingsrekeningVariables(*generator);
    EXPECT_EQ(generator->DocVar().SubSet(DocVarT::kSlotBeleggingsrekening), nullptr);
    EXPECT_TRUE(opname->waarden->isEmpty());
}

TEST_F(BeleggingsrekeningTest, OneAccountWithItsDepositsProfilesAndQuestionnaire)
{
    BeleggingsrekeningDataT &r = rekening(3, QStringLiteral("BR"));
    r.Rente.setValue(1.5);
    r.Dividend.setValue(2);
    r.DividendHerbeleggen.setValue(true);
    r.Aankoopkosten.setValue(0.5);
    r.JaarlijkseKosten.setValue(0.75);
    r.Koerswinst.setValue(4);
    r.Looptijd.setValue(20);
    r.LooptijdInMnd.setValue(6);
    r.Einddoel.setValue(100000);
    r.BeleggingProfiel.setValue(4);
    r.BeleggingProfielGekozen.setValue(2);
    r.EigenBeleggingProfiel.setValue(6);
    r.BeleggingsProfielID.setValue(QStringLiteral("PROF"));
    r.AntwoordenRisicoProfiel.setValue(QStringLiteral("V1=1#V2=2#V3=3#"));
    storting(r, 0, 0, 5000);   // single deposit
    storting(r, 0, 0, 7500);   // a later one replaces it
    storting(r, 0, 1, 100);    // monthly
    storting(r, 1, 3, 250);    // quarterly withdrawal
    storting(r, 1, 0, 999);    // a single withdrawal is not printed
    r.Fondsenkeuze.addNew().FondsId.setValue(QStringLiteral("f2"));
    r.Fondsenkeuze.getItems(0).Verdeling.setValue(60);
    r.Fondsenkeuze.addNew().FondsId.setValue(QStringLiteral("F1"));
    r.Fondsenkeuze.getItems(1).Verdeling.setValue(40);
    r.Fondsenkeuze.addNew().FondsId.setValue(QStringLiteral("F3"));
    r.Fondsenkeuze.getItems(2).Verdeling.setValue(0);

    const BeleggingsrekeningVariabelenT &s = vul();
    EXPECT_EQ(s.naam, QStringLiteral("Rekening BR"));
    EXPECT_DOUBLE_EQ(s.rente, 1.5);
    EXPECT_TRUE(s.dividendHerbeleggen);
    EXPECT_DOUBLE_EQ(s.Beheerkosten, 0.75);
    EXPECT_DOUBLE_EQ(s.Rendement, 4);
    EXPECT_EQ(s.LooptijdMaanden, 246);
    EXPECT_EQ(s.LooptijdJaren, 20);
    EXPECT_DOUBLE_EQ(s.b_Einddoel, 100000);
    EXPECT_DOUBLE_EQ(s.b_Aanvangststorting, 7500);
    EXPECT_TRUE(s.IsAanvangsStorting);
    EXPECT_DOUBLE_EQ(s.c_StortingPerTermijn, 100);
    EXPECT_EQ(s.StortingTermijn, QStringLiteral("Maand"));
    EXPECT_TRUE(s.IsStortingTermijn);
    EXPECT_DOUBLE_EQ(s.c_OnttrekkingPerTermijn, 250);
    EXPECT_EQ(s.OnttrekkingTermijn, QStringLiteral("Kwartaal"));
    EXPECT_TRUE(s.IsOnttrekkingTermijn);
    // The questionnaire names profile 4 of the account.
    EXPECT_EQ(s.BeleggingProfiel, QStringLiteral("Gemiddeld"));
    EXPECT_EQ(s.BeleggingProfielKarakter, QStringLiteral("Neutraal"));
    EXPECT_EQ(s.BeleggingProfielGekozen, QStringLiteral("Defensief"));
    EXPECT_TRUE(s.BeleggingProfiel4);
    EXPECT_FALSE(s.BeleggingProfiel2);
    EXPECT_TRUE(s.IsVierlanderOpal);
    EXPECT_TRUE(s.HeeftFondsen);
    EXPECT_EQ(s.AantalFondsen, 2);
    EXPECT_EQ(s.AantalFondsenStr, QStringLiteral("2"));
    // The GUID is found whatever its case.
    EXPECT_EQ(s.Fonds1naam, QStringLiteral("Fonds 2"));
    EXPECT_DOUBLE_EQ(s.Fonds1perc, 60);
    EXPECT_EQ(s.Fonds1type, QStringLiteral("Aandelen"));
    EXPECT_EQ(s.Fonds1profiel, QStringLiteral("Offensief"));
    EXPECT_EQ(s.Fonds2naam, QStringLiteral("Fonds 1"));
    EXPECT_EQ(s.Fonds3naam, QString());

    EXPECT_EQ(geladen, QStringList{QStringLiteral("PROF")});
    EXPECT_EQ(waarde("ProfielTitel").toString(), QStringLiteral("Testprofiel"));
    EXPECT_EQ(waarde("ProfielvraagAntwoord3").toString(), QStringLiteral("C (30 punten)"));
    EXPECT_EQ(waarde("ProfielTotaalAantalPunten").toString(), QStringLiteral("60"));
    EXPECT_EQ(waarde("EigenProfielAntwoord").toString(), QStringLiteral("D"));
}

TEST_F(BeleggingsrekeningTest, OwnProfilesWithoutALetterAreNotWritten)
{
    const std::pair<int, const char *> gevallen[] = {{1, "A"}, {2, "B"}, {3, nullptr}, {4, "C"}, {5, nullptr},
                                                     {6, "D"}, {7, "E"}, {8, nullptr}, {0, nullptr}};
    for (const auto &[profiel, letter] : gevallen) {
        BeleggingsrekeningDataT &r = rekening(1, QStringLiteral("BR"));
        r.BeleggingsProfielID.setValue(QStringLiteral("PROF"));
        r.EigenBeleggingProfiel.setValue(profiel);
        vul();
        EXPECT_EQ(opname->waarden->contains(QStringLiteral("EigenProfielAntwoord")), letter != nullptr) << profiel;
        if (letter) {
            EXPECT_EQ(waarde("EigenProfielAntwoord").toString(), QString::fromLatin1(letter)) << profiel;
        }
    }
}

TEST_F(BeleggingsrekeningTest, WithoutQuestionnaireOrProductTheAccountIsStillDescribed)
{
    BeleggingsrekeningDataT &r = rekening(1, QStringLiteral("XXXXBEL"));
    EXPECT_EQ(vul().naam, QStringLiteral("beleggingsrekening"));
    r.Product.setValue(QStringLiteral("ONBEKEND"));
    r.BeleggingProfiel.setValue(4);
    const BeleggingsrekeningVariabelenT &s = vul();
    EXPECT_EQ(s.naam, QStringLiteral("beleggingsrekening"));
    EXPECT_FALSE(s.HeeftFondsen);
    EXPECT_EQ(s.AantalFondsen, 0);
    EXPECT_EQ(s.AantalFondsenStr, QStringLiteral("0"));
    EXPECT_EQ(s.BeleggingProfiel, QString());
    EXPECT_DOUBLE_EQ(s.b_Aanvangststorting, 0);
    EXPECT_FALSE(s.IsAanvangsStorting);
    EXPECT_TRUE(geladen.isEmpty());
    EXPECT_FALSE(opname->waarden->contains(QStringLiteral("ProfielTitel")));
}

TEST_F(BeleggingsrekeningTest, ElevenFundsCountElevenAndListTen)
{
    BeleggingsrekeningDataT &r = rekening(2, QStringLiteral("BR"));
    // Fund 4 is not in the product's list: it still takes its number.
    const QStringList guids{"F1", "F2", "F3", "ONBEKEND", "F5", "F6", "F7", "F8", "F9", "F10", "F11"};
    for (const QString &guid : guids) {
        FondsDataT &f = r.Fondsenkeuze.addNew();
        f.FondsId.setValue(guid);
        f.Verdeling.setValue(9);
    }
    const BeleggingsrekeningVariabelenT &s = vul();
    EXPECT_EQ(s.AantalFondsen, 11);
    EXPECT_EQ(s.AantalFondsenStr, QStringLiteral("A"));
    EXPECT_EQ(s.Fonds3naam, QStringLiteral("Fonds 3"));
    EXPECT_EQ(s.Fonds4naam, QString());
    EXPECT_EQ(s.Fonds5naam, QStringLiteral("Fonds 5"));
    EXPECT_EQ(s.Fonds10naam, QStringLiteral("Fonds 10"));
    EXPECT_DOUBLE_EQ(s.Fonds10perc, 9);
    EXPECT_EQ(BeleggingAantalFondsenTekst(9), QStringLiteral("9"));
    EXPECT_EQ(BeleggingAantalFondsenTekst(10), QStringLiteral("A"));
}

TEST_F(BeleggingsrekeningTest, BondsOfTheVSMOBLAccountByPurchaseCosts)
{
    const std::pair<double, double> gevallen[] = {{2, 98.04}, {0, 100}};
    for (const auto &[kosten, obligaties] : gevallen) {
        BeleggingsrekeningDataT &r = rekening(1, QStringLiteral("VSMOBL"));
        r.ExtraStortingen.clear();
        storting(r, 1, 0, 3000); // a withdrawal is no deposit
        storting(r, 0, 0, 10000);
        r.Aankoopkosten.setValue(kosten);
        EXPECT_DOUBLE_EQ(vul({QStringLiteral("DocVarVSM")}).AantalObligaties, obligaties) << kosten;
    }
    // Without the marker the bonds are not counted.
    EXPECT_EQ(vul().AantalObligaties, -999);
}

TEST_F(BeleggingsrekeningTest, MaxNavAnswersAndCommissionForItsMarker)
{
    BeleggingsrekeningDataT &r = rekening(1, QStringLiteral("MAXNAV"));
    r.ProvisieAanvangsstorting.setValue(450);
    r.AntwoordenRisicoProfiel.setValue(QStringLiteral("MNAV1=1#MNAV2=2#extra"));
    const BeleggingsrekeningVariabelenT &s = vul({QStringLiteral("DocVarMaxNav88")});
    EXPECT_DOUBLE_EQ(s.BemiddelingsProvisie, 450);
    EXPECT_EQ(s.MaxNavRisicoAntwoord1, QStringLiteral("Ik beschouw mezelf als een ervaren belegger"));
    EXPECT_EQ(s.MaxNavRisicoAntwoord2, QString());

    r.AntwoordenRisicoProfiel.setValue(QStringLiteral("MNAV1=0#MNAV2=4#"));
    EXPECT_EQ(vul({QStringLiteral("DocVarMaxNav88")}).MaxNavRisicoAntwoord2, QStringLiteral("Geen bijzonder doel"));
    EXPECT_EQ(vul().BemiddelingsProvisie, -999);
}

TEST_F(BeleggingsrekeningTest, TheDialogListsBothAccountsAndTheChoiceIsDescribed)
{
    BeleggingsrekeningDataT &twee = rekening(2, QStringLiteral("BR"));
    storting(twee, 0, 0, 20000);
    rekening(4, QStringLiteral("VSMOBL"));
    QStringList items;
    int getoond = 0;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto &form = dynamic_cast<TfrmVerzekeringUitvoerKeuze &>(aForm);
        ++getoond;
        for (QRadioButton *knop : form.rgKeuzes->findChildren<QRadioButton *>())
            items << knop->text();
        form.show();
        form.setItemIndex(0);
        form.btnOK->click();
        return form.result();
    });
    const BeleggingsrekeningVariabelenT &s = vul();
    EXPECT_EQ(getoond, 1);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Rekening BR, behorende bij leningdeel 2"),
                                  QStringLiteral("Rekening VSMOBL, behorende bij leningdeel 4")}));
    EXPECT_EQ(s.naam, QStringLiteral("Rekening BR"));
    EXPECT_DOUBLE_EQ(s.b_Aanvangststorting, 20000);
}

TEST_F(BeleggingsrekeningTest, TheCallerFillingItselfGetsTheHigherLoanPartWithoutADialog)
{
    BeleggingsrekeningDataT &twee = rekening(2, QStringLiteral("VSMOBL"));
    storting(twee, 0, 0, 10000);
    twee.Aankoopkosten.setValue(2);
    rekening(5, QStringLiteral("BR"));
    int getoond = 0;
    ScopedFormRunnerT runner([&](QDialog &) {
        ++getoond;
        return 0;
    });
    const BeleggingsrekeningVariabelenT &s = vul({QStringLiteral("DocVarVSM")}, true);
    EXPECT_EQ(getoond, 0);
    EXPECT_EQ(s.naam, QStringLiteral("Rekening BR"));
    // The bonds come from the VSMOBL account; the described account has no
    // single deposit of its own.
    EXPECT_DOUBLE_EQ(s.AantalObligaties, 98.04);
    EXPECT_DOUBLE_EQ(s.b_Aanvangststorting, 0);
    EXPECT_FALSE(s.IsAanvangsStorting);
}

TEST_F(BeleggingsrekeningTest, TheProgramInstallsTheAccountsBlockAndItsLookups)
{
    const ReportGeneratorDienstenT d = ProgrammaGeneratorDiensten(nullptr);
    EXPECT_TRUE(static_cast<bool>(d.Blok(AdviesBlokT::Beleggingsrekening)));
    EXPECT_TRUE(static_cast<bool>(d.BeleggingsProduct));
    EXPECT_TRUE(static_cast<bool>(d.LaadBeleggingsProfiel));
}

TEST_F(BeleggingsrekeningTest, ThePassRunsTheAccountsBlockAndClearsItsTitle)
{
    rekening(1, QStringLiteral("BR"));
    opname = std::make_unique<GeneratorOpnameT>(QStringList{});
    opname->diensten.Blok(AdviesBlokT::Beleggingsrekening) =
        ProgrammaGeneratorDiensten(nullptr).Blok(AdviesBlokT::Beleggingsrekening);
    generator = opname->generator(QStringLiteral("Adviesrapport.dotx"), *dossier, item);
    OpnameVoortgangT voortgang;
    generator->Progress = &voortgang;
    generator->FillAdviceVariables(false);
    const auto *s = generator->DocVar().PrepareBeleggingsrekening();
    EXPECT_EQ(s->naam, QStringLiteral("beleggingsrekening"));
    const qsizetype i = voortgang.titels.indexOf(QStringLiteral("Berekenen beleggingsrekening"));
    ASSERT_GE(i, 0);
    ASSERT_LT(i + 1, voortgang.titels.size());
    EXPECT_EQ(voortgang.titels[i + 1], QString());
}

// The shipped demonstration template, filled as the documents page fills it
// and read back from the written file.
TEST_F(BeleggingsrekeningTest, TheShippedTemplateShowsTheAccountAndTheQuestionnaire)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString naam = QStringLiteral("Beleggingsrekening Demonstratie.dotx");
    ASSERT_TRUE(MeegeleverdeSjablonen().contains(naam));
    GeneratorOpnameT o{QStringList()};
    installeerBronnen(o);

    HypotheekBerekeningItemDataT &adv = advies();
    LeningdeelDataT &deel = adv.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    ASSERT_FALSE(deel.isLeeg());
    BeleggingsrekeningDataT &r = deel.BelegingsRekening.getBeleggingsrekening();
    r.Product.setValue(QStringLiteral("BR"));
    r.BeleggingsProfielID.setValue(QStringLiteral("PROF"));
    r.AntwoordenRisicoProfiel.setValue(QStringLiteral("V1=1#V2=2#V3=3#"));
    storting(r, 0, 1, 150);
    const MeegeleverdDocumentT gemaakt = MaakMeegeleverdDocument(map.path(), naam, *dossier, &adv, o.diensten);
    ASSERT_TRUE(gemaakt.gevuld);
    ASSERT_FALSE(gemaakt.document.isEmpty());
    EXPECT_TRUE(docx_test::xmlFout(gemaakt.document).isEmpty());
    const QString tekst = gemaakt.tekst();
    for (const char *deelTekst : {"Rekening BR", "Periodieke storting: € 150,00 per Maand", "Testprofiel", "Vraag 2?",
                                  "Uw antwoord: B (20 punten)", "Totaal aantal punten: 60"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deelTekst))) << deelTekst << '\n' << tekst.toStdString();
    // Only the questions the questionnaire has.
    EXPECT_FALSE(tekst.contains(QStringLiteral("Eenmalige storting")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("ProfielvraagD")));
    EXPECT_EQ(tekst.count(QStringLiteral("Uw antwoord:")), 3);
}

// ---- The mixed-policy routines.

// A calculated module whose funds are the ABN AMRO models "Model 1".."Model 7".
class AbnModuleT : public VerzekeringBlackboxT
{
public:
    AbnModuleT()
    {
        GetFondsController().fondsen().clear();
        for (int i = 1; i <= 7; ++i) {
            BlackBoxFondsT f;
            f.GUID = QStringLiteral("M%1").arg(i);
            f.Naam = QStringLiteral("Model %1").arg(i);
            GetFondsController().voegToe(f);
        }
    }
    int bereken(int) override { return 0; }
};

class ABNAMROProfielTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        polis.Product.setValue(QStringLiteral("AAMG"));
        polis.BeleggingsProfielID.setValue(QStringLiteral("PROF"));
        polis.AntwoordenRisicoProfiel.setValue(QStringLiteral("V1=1#V2=1#V3=1#"));
        opname.diensten.LaadBeleggingsProfiel = [](const QString &, BeleggingsProfielDataT &aDefinitie) {
            aDefinitie = maakDefinitie(3);
            aDefinitie.Vragen[0].Antwoorden[0].Punten = kBeleggersProfielGeenPunten;
            return true;
        };
        opname.diensten.MaakVerzekeringModule = [](const QString &) { return std::make_unique<AbnModuleT>(); };
    }
    void kies(const QString &aFonds, int aVerdeling)
    {
        FondsDataT &f = polis.Fondskeuze.addNew();
        f.FondsId.setValue(aFonds);
        f.Verdeling.setValue(aVerdeling);
    }
    DocVarABNAMROT &vul(const GemengdeVerzekeringDataT *aPolis)
    {
        generator = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), &cache);
        cache.KapitaalModule = std::make_shared<AbnModuleT>();
        FillABNAMROProfielVariables(*generator, aPolis);
        return *cache.DocVar().PrepareABNAMRO();
    }

    GemengdeVerzekeringDataT polis;
    GeneratorOpnameT opname{{}};
    UitvoerCacheT cache;
    std::unique_ptr<ReportGeneratorT> generator;
};

TEST_F(ABNAMROProfielTest, NeutralAdvisesNoModelSoAChosenModelDeviates)
{
    polis.BeleggingProfiel.setValue(4);
    kies(QStringLiteral("m3"), 100);
    const DocVarABNAMROT &s = vul(&polis);
    EXPECT_EQ(s.BeleggingsProfiel, QStringLiteral("Neutraal"));
    EXPECT_EQ(s.FondsModelGeadviseerd, QString());
    EXPECT_EQ(s.FondsModelGekozen, QStringLiteral("3"));
    EXPECT_TRUE(s.FondsIsAfgeweken);
    EXPECT_TRUE(s.Filled);
    // The questionnaire counts the answer without points.
    EXPECT_EQ(opname.waarden->value(QStringLiteral("ProfielAntwoordOpVraagA")).toString(),
              QStringLiteral("A (-999 punten)"));
    EXPECT_FALSE(opname.waarden->contains(QStringLiteral("ProfielAntwoordnrOpVraagA")));
    EXPECT_FALSE(opname.waarden->contains(QStringLiteral("EigenProfielAntwoord")));
}

TEST_F(ABNAMROProfielTest, TheLastChosenModelWithAShareCounts)
{
    polis.BeleggingProfiel.setValue(5);
    kies(QStringLiteral("M4"), 50);
    kies(QStringLiteral("M6"), 0);
    const DocVarABNAMROT &s = vul(&polis);
    EXPECT_EQ(s.FondsModelGeadviseerd, QStringLiteral("4"));
    EXPECT_EQ(s.FondsModelGekozen, QStringLiteral("4"));
    EXPECT_FALSE(s.FondsIsAfgeweken);

    const std::pair<int, const char *> modellen[] = {{0, ""}, {1, "1"}, {2, "2"}, {3, "3"}, {4, ""},
                                                     {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}};
    for (const auto &[profiel, model] : modellen)
        EXPECT_EQ(ABNAMROFondsModel(profiel), QString::fromLatin1(model)) << profiel;
}

TEST_F(ABNAMROProfielTest, WithoutAPolicyTheSetIsOnlyMarkedFilled)
{
    const DocVarABNAMROT &s = vul(nullptr);
    EXPECT_TRUE(s.Filled);
    EXPECT_EQ(s.BeleggingsProfiel, QString());
    EXPECT_FALSE(s.FondsIsAfgeweken);
    EXPECT_TRUE(opname.waarden->isEmpty());
}

TEST_F(ABNAMROProfielTest, TheMixedPolicySetRunsTheProfileRoutinesByMarker)
{
    struct GevalT
    {
        QStringList markers;
        QString product;
        bool abn;
        bool profiel;
    };
    const GevalT gevallen[] = {
        {{QStringLiteral("DocVarABNAMRO")}, QStringLiteral("AAMG"), true, true},
        {{QStringLiteral("DocVarABNAMRO")}, QStringLiteral("AASG"), false, false},
        {{QStringLiteral("DocVarBelegProfiel")}, QStringLiteral("AASG"), false, true},
        {{}, QStringLiteral("AAMG"), false, false},
    };
    polis.BeleggingProfiel.setValue(2);
    kies(QStringLiteral("M2"), 100);
    for (const GevalT &g : gevallen) {
        polis.Product.setValue(g.product);
        GeneratorOpnameT o(g.markers);
        o.diensten.LaadBeleggingsProfiel = opname.diensten.LaadBeleggingsProfiel;
        o.diensten.MaakVerzekeringModule = opname.diensten.MaakVerzekeringModule;
        UitvoerCacheT c;
        auto gen = o.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), &c);
        FillGemVerzekeringVariables(*gen, 0, polis);
        ASSERT_TRUE(c.DocVar().PrepareGemVerzekering(1)->Filled);
        const DocVarABNAMROT *abn = c.DocVar().PrepareABNAMRO();
        EXPECT_EQ(abn->Filled, g.abn) << g.product.toStdString();
        EXPECT_EQ(o.waarden->contains(QStringLiteral("ProfielTitel")), g.profiel) << g.product.toStdString();
        // A second call with the set filled runs them again.
        o.waarden->clear();
        FillGemVerzekeringVariables(*gen, 0, polis);
        EXPECT_EQ(o.waarden->contains(QStringLiteral("ProfielTitel")), g.profiel) << g.product.toStdString();
        if (g.abn) {
            EXPECT_EQ(abn->FondsModelGekozen, QStringLiteral("2"));
        }
        if (g.profiel && !g.abn) {
            EXPECT_EQ(o.waarden->value(QStringLiteral("ProfielAntwoordnrOpVraagA")).toString(), QStringLiteral("A"));
        }
    }
}

} // namespace
