// The loan-part process: which product pages a loan part shows (the skip
// rule over its products and accounts), the existing policies that repay a
// loan part, the investment product's standard flag, and the walk in the
// advice wizard with stand-in pages in the slots, saving after every child.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"

namespace {

using namespace page_test;
using namespace constructie_test;

// --- the skip rule --------------------------------------------------------------

struct SkipGevalT
{
    const char *naam;
    LeningdeelSkipInvoerT invoer;
    std::vector<int> getoond;
};

template <class F> LeningdeelSkipInvoerT met(F aZet)
{
    LeningdeelSkipInvoerT i;
    i.arrangement = QStringLiteral("KLANN");
    aZet(i);
    return i;
}

LeningdeelSkipInvoerT rekening(const char *aCode, bool aStandaard = false, bool aGekoppeld = false)
{
    return met([&](auto &i) {
        i.rekeningCode = QLatin1String(aCode);
        i.standaardRekening = aStandaard;
        i.rekeningGekoppeld = aGekoppeld;
    });
}

LeningdeelSkipInvoerT polissen(const char *a1, const char *a2, const char *a3 = "", const char *a4 = "")
{
    return met([&](auto &i) {
        i.polisProduct = {QLatin1String(a1), QLatin1String(a2), QLatin1String(a3), QLatin1String(a4)};
    });
}

const SkipGevalT kSkipGevallen[] = {
    {"EenKaalLeningdeelToontAlleenC2", met([](auto &) {}), {1}},
    {"NNMetStandaardVlagToontNNEnNietBasic", rekening("BRNNEK", true), {1, 17}},
    {"BasicGekoppeldAanBestaandeRekeningToontGeenBelegging", rekening("BRBASIC", false, true), {1}},
    {"Basic", rekening("BRBASIC"), {1, 13}},
    {"StandaardRekeningVanEenAndereAanbiederToontBeide", rekening("BRAEG", true), {1, 9, 13}},
    {"AlgemeneRekening", rekening("BRALG"), {1, 8}},
    {"AlgemeneRekeningGekoppeld", rekening("BRALG", false, true), {1}},
    {"VSM", rekening("VSMOBL"), {1, 10}},
    {"MaxNav", rekening("MAXNAV"), {1, 11}},
    {"INGVPH1", rekening("INGVPH1"), {1, 12}},
    {"INGVPH3", rekening("INGVPH3"), {1, 12}},
    {"SNSRekening", rekening("SNSBR"), {1, 14}},
    {"LMBF", rekening("BRLMBF"), {1, 15}},
    {"Vierlander", rekening("BR4LAND"), {1, 16}},
    {"CodesWordenExactVergeleken", rekening("brnnek"), {1}},
    {"Polis2GelijkAanPolis1AEGBSX2WordtOvergeslagen", polissen("AEGBSX2", "AEGBSX2"), {1, 2}},
    {"Polis2GelijkAanPolis1INGSEWV2X2WordtOvergeslagen", polissen("INGSEWV2X2", "", "INGSEWV2X2"), {1, 2}},
    {"Polis2AEGBSX2BijEenAnderePolis1WordtGetoond", polissen("AEGSP", "AEGBSX2"), {1, 2, 3}},
    {"GelijkeAnderePolissenWordenGetoond", polissen("AEGSP", "AEGSP", "AEGSP", "AEGSP"), {1, 2, 3, 4, 5}},
    {"AlleenPolis1VervaltAlsGekoppeldeBestaandePolis",
     met([](auto &i) {
         i.polisProduct = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
         i.polis1Gekoppeld = true;
     }),
     {1, 3, 4, 5}},
    {"SNSBEIHToontSNS3", met([](auto &i) { i.arrangement = QStringLiteral("SNSBEIH"); }), {1, 6}},
    {"SNSEIHToontSNS3", met([](auto &i) { i.arrangement = QStringLiteral("SNSEIH"); }), {1, 6}},
    {"SNSEIHMetEenSpatieErachterToontGeenSNS3", met([](auto &i) { i.arrangement = QStringLiteral("SNSEIH "); }), {1}},
    {"Risicoverzekering", met([](auto &i) { i.risicoProduct = QStringLiteral("GDSRIS"); }), {1, 7}},
    {"GekoppeldeRisicoverzekering",
     met([](auto &i) {
         i.risicoProduct = QStringLiteral("GDSRIS");
         i.risicoGekoppeld = true;
     }),
     {1}},
    {"BestaandePolisVoorDitLeningdeel", met([](auto &i) { i.bestaandePolis = true; }), {1, 18}},
};

class LeningdeelSkipTabel : public ::testing::TestWithParam<SkipGevalT>
{
};

TEST_P(LeningdeelSkipTabel, ShowsThePagesTheLoanPartCarries)
{
    std::vector<int> getoond;
    for (int slot = 1; slot <= kLeningdeelSlots; ++slot)
        if (!LeningdeelSlotOvergeslagen(slot, GetParam().invoer))
            getoond.push_back(slot);
    EXPECT_EQ(getoond, GetParam().getoond);
}

INSTANTIATE_TEST_SUITE_P(LeningdeelProcess, LeningdeelSkipTabel, ::testing::ValuesIn(kSkipGevallen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(LeningdeelProcessBestaand, AnExistingSavingsPolicyWithValue3RepaysLoanPart2Only)
{
    AnalyseBestaandeVoorzieningenDataT v;
    v.BestaandeSpaarPolissen.getItems(1).BestaandePolisVerwerking.setValue(3);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(HeeftBestaandePolisVoorLeningdeel(v, n), n == 2) << n;
}

TEST(LeningdeelProcessBestaand, EachListCountsItsFirstFourItems)
{
    struct
    {
        const char *naam;
        std::function<void(AnalyseBestaandeVoorzieningenDataT &)> zet;
        bool gevonden;
    } gevallen[] = {
        {"leven", [](auto &v) { v.BestaandeLevenPolissen.getItems(0).BestaandePolisVerwerking.setValue(6); }, true},
        {"risico", [](auto &v) { v.BestaandeRisicoPolissen.getItems(3).BestaandePolisVerwerking.setValue(6); }, true},
        {"rekening",
         [](auto &v) { v.BestaandeBeleggingsRekeningen.getItems(2).BestaandeRekeningVerwerking.setValue(6); },
         true},
        {"vijfdeTeltNiet", [](auto &v) { v.BestaandeSpaarPolissen.getItems(4).BestaandePolisVerwerking.setValue(6); }, false},
        {"onveranderdIsGeenLeningdeel",
         [](auto &v) { v.BestaandeLevenPolissen.getItems(0).BestaandePolisVerwerking.setValue(1); },
         false},
    };
    for (const auto &g : gevallen) {
        AnalyseBestaandeVoorzieningenDataT v;
        g.zet(v);
        EXPECT_EQ(HeeftBestaandePolisVoorLeningdeel(v, 5), g.gevonden) << g.naam;
    }
}

// --- the walk in the wizard -------------------------------------------------------

class LeningdeelProcess : public ::testing::Test
{
protected:
    LeningdeelProcess()
    {
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &deel(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }
    void plaats()
    {
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            LeningdeelProcessServicesT services;
            services.producten = &producten();
            services.beleggingModule = [this](const QString &aCode, LeningdeelProcessServicesT::BeleggingModuleT &m) {
                gevraagd << aCode;
                if (aCode != QLatin1String("BRAEG"))
                    return false;
                m.isStandaardRekening = true;
                m.beleggingsprofiel = QStringLiteral("P7");
                return true;
            };
            auto stap = std::make_unique<ProefConstructieT>(kinderen, services);
            stap->somBox1 = somBox1;
            constructie = stap.get();
            aSituatie.AddTab(tabConstructie, std::move(stap));
        };
        t.openAndEnter(dmHypotheekberekening);
    }
    // The slot the wizard shows: 1 for C.2, the stand-in's slot, 0 outside.
    int getoond()
    {
        if (t.page<LeningdeelPageControllerT>())
            return slotLeningdeelPagina;
        if (auto *kind = t.page<NepKindT>())
            return kind->Slot();
        return 0;
    }

    // Forward until the wizard leaves the step or stays where it is; the
    // slots shown and the saves of each step forward.
    std::vector<int> doorloop(std::vector<int> *anOpslagen = nullptr)
    {
        std::vector<int> weg{getoond()};
        for (int i = 0; i < 25; ++i) {
            WizardPageControllerT *voor = t.wizard->CurrentPage();
            const int opslagen = t.saves;
            t.forward();
            if (t.wizard->CurrentPage() == voor || getoond() == 0)
                break;
            if (anOpslagen)
                anOpslagen->push_back(t.saves - opslagen);
            weg.push_back(getoond());
        }
        return weg;
    }

    std::vector<int> log;
    LeningdeelKinderenT kinderen = nepKinderen(log);
    QStringList gevraagd;
    // The stored box-1 sum the construction answers.
    double somBox1 = 0;
    PageWizardT t;
    ProefConstructieT *constructie = nullptr;
};

// Loan part 1 with a policy, a term-life policy and an Aegon account whose
// product is a standard account: C.2, the policy, the term-life policy, the
// Aegon pages and the basic account pages; each forward saves once.
TEST_F(LeningdeelProcess, ALoanPartWalksItsProductPagesAndSavesAfterEachChild)
{
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(1).GemengdeVerzekeringen.getItems(0).Product.setValue(QStringLiteral("AEGSP"));
    deel(1).RisicoVerzekering.getRisicoVerzekering().Product.setValue(QStringLiteral("GDSRIS"));
    deel(1).BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("BRAEG"));
    deel(1).BedragBox1.setValue(300000.0);
    somBox1 = 300000;
    plaats();
    ASSERT_EQ(getoond(), slotLeningdeelPagina) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("BRAEG")});
    EXPECT_TRUE(constructie->processen[0]->StandaardRekening());
    EXPECT_EQ(deel(1).BelegingsRekening.getBeleggingsrekening().BeleggingsProfielID.getValue(), QStringLiteral("P7"));

    std::vector<int> opslagen;
    const std::vector<int> weg = doorloop(&opslagen);
    EXPECT_EQ(weg, (std::vector<int>{1, 2, 7, 9, 13})) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(opslagen, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(log, (std::vector<int>{2, 7, 9, 13}));
}

TEST_F(LeningdeelProcess, TheChildrenReceiveTheirOwnObjects)
{
    deel(2).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(2).GemengdeVerzekeringen.getItems(1).Product.setValue(QStringLiteral("AEGSP"));
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(1).BedragBox1.setValue(100000.0);
    deel(2).BedragBox1.setValue(200000.0);
    somBox1 = 300000;
    plaats();
    t.forward();
    ASSERT_EQ(getoond(), slotLeningdeelPagina) << "loan part 1 has only C.2; loan part 2 follows";
    EXPECT_EQ(t.page<LeningdeelPageControllerT>()->Nummer(), 2);
    t.forward();
    auto *polis = t.page<NepKindT>();
    ASSERT_NE(polis, nullptr) << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(polis->Slot(), slotGemVerz2);
    EXPECT_EQ(polis->data.nummer, 2);
    EXPECT_EQ(polis->data.leningdeel, &deel(2));
    EXPECT_EQ(polis->data.polis, &deel(2).GemengdeVerzekeringen.getItems(1));
    EXPECT_EQ(polis->data.berekening, &berekening());
}

// An existing savings policy repaying loan part 2 shows the existing
// policies there and not in loan part 1.
TEST_F(LeningdeelProcess, TheExistingPoliciesFollowTheirLoanPart)
{
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    deel(2).Arrangement.setValue(QStringLiteral("KLANN"));
    t.hs()
        .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
        .BestaandeSpaarPolissen.getItems(0)
        .BestaandePolisVerwerking.setValue(3);
    deel(1).BedragBox1.setValue(100000.0);
    deel(2).BedragBox1.setValue(200000.0);
    somBox1 = 300000;
    plaats();
    const std::vector<int> weg = doorloop();
    EXPECT_EQ(weg, (std::vector<int>{1, 1, 18})) << t.dialogs.texts().join('|').toStdString();
}

TEST_F(LeningdeelProcess, AnUnknownInvestmentProductLeavesTheFlagAndProfile)
{
    deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
    BeleggingsrekeningDataT &rekening = deel(1).BelegingsRekening.getBeleggingsrekening();
    rekening.Product.setValue(QStringLiteral("ONBEKEND"));
    rekening.BeleggingsProfielID.setValue(QStringLiteral("oud"));
    plaats();
    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("ONBEKEND")});
    EXPECT_FALSE(constructie->processen[0]->StandaardRekening());
    EXPECT_EQ(rekening.BeleggingsProfielID.getValue(), QStringLiteral("oud"));
}

} // namespace
