// The document-variable sets: how a variable is named and formatted by its
// kind and type prefix, the client-profile answers, the person sets'
// validation by the template's markers, the sets written under two names,
// the person sets within the term-life set, the progress of a run, Reset,
// and the number of variables of every set against its catalogue.

#include "tests/reports/variables/DocVarTestSupport.h"

#include "core/platform/Voortgang.h"
#include "reports/variables/DocVar.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using docvar_test::RecordedReportT;

TEST(DocVarSets, LoanPartAmountCarriesTheSetPrefixAndNumber)
{
    RecordedReportT r;
    DocVarLeningdeelT set(2);
    set.Attach(&r.report, nullptr);
    set.b_Bedrag = 250000;
    set.FillVariable(QStringLiteral("b_Bedrag"));
    set.ShowCurrencySign = false;
    set.FillVariable(QStringLiteral("b_Bedrag"));
    set.b_Bedrag = -999;
    set.FillVariable(QStringLiteral("b_Bedrag"));
    EXPECT_EQ(r.calls(), (QStringList{QStringLiteral("SetVariable(lening2Bedrag=€ 250.000,-)"),
                                      QStringLiteral("SetVariable(lening2Bedrag=250.000,-)"),
                                      QStringLiteral("SetVariable(lening2Bedrag= )")}));
}

// One variable of a set, its value and the call it gives.
struct DocVarFormatCaseT
{
    const char *what;
    std::function<void(RecordedReportT &)> run;
    QString expected;
};

template <class SetT, class... Args>
void docVarWriteOne(RecordedReportT &r, const char *aName, const std::function<void(SetT &)> &aSet,
                    Args... anArgs)
{
    SetT set(anArgs...);
    set.Attach(&r.report, nullptr);
    aSet(set);
    set.FillVariable(QString::fromLatin1(aName));
}

TEST(DocVarSets, EachKindAndTypePrefixHasItsFormat)
{
    const DocVarFormatCaseT cases[] = {
        {"p2_ empty loses its prefix",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarZonnepaneelT>(r, "p2_StijgingPrijsElek",
                                                [](auto &s) { s.p2_StijgingPrijsElek = -999; });
         },
         QStringLiteral("SetVariable(ZonStijgingPrijsElek= )")},
        {"p2_ two decimals",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarZonnepaneelT>(r, "p2_StijgingPrijsElek",
                                                [](auto &s) { s.p2_StijgingPrijsElek = 2.5; });
         },
         QStringLiteral("SetVariable(ZonStijgingPrijsElek=2,50)")},
        {"d_ zero is empty",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarLeningdeelT>(
                 r, "d_Einddatum", [](auto &s) { s.d_Einddatum = 0; }, 1);
         },
         QStringLiteral("SetVariable(lening1Einddatum= )")},
        {"d_ a day count as a date",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarLeningdeelT>(
                 r, "d_Einddatum", [](auto &s) { s.d_Einddatum = 46000; }, 1);
         },
         QStringLiteral("SetVariable(lening1Einddatum=09-12-2025)")},
        {"c_ cents always with the sign",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarBankgarantieT>(r, "c_Bankgarantiekosten", [](auto &s) {
                 s.ShowCurrencySign = false;
                 s.c_Bankgarantiekosten = 1234.5;
             });
         },
         QStringLiteral("SetVariable(Bankgarantiekosten=€ 1.234,50)")},
        {"whole number empty",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarLeningdeelT>(
                 r, "duur", [](auto &s) { s.duur = -999; }, 3);
         },
         QStringLiteral("SetVariable(lening3duur= )")},
        {"whole number",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarLeningdeelT>(
                 r, "duur", [](auto &s) { s.duur = 30; }, 3);
         },
         QStringLiteral("SetVariable(lening3duur=30)")},
        {"number without prefix grouped, up to two decimals",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarLeningdeelT>(
                 r, "BedragZonderEuroteken", [](auto &s) { s.BedragZonderEuroteken = 1250000.5; },
                 1);
         },
         QStringLiteral("SetVariable(lening1BedragZonderEuroteken=1.250.000,5)")},
        {"number without prefix, whole",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarLeningdeelT>(
                 r, "rente", [](auto &s) { s.rente = 4; }, 1);
         },
         QStringLiteral("SetVariable(lening1rente=4)")},
        {"empty text is one space",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarLeningdeelT>(
                 r, "Naam", [](auto &) {}, 1);
         },
         QStringLiteral("SetVariable(lening1Naam= )")},
        {"a whole number keeps a c_ in its name",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarGoudsePriveT>(r, "c_AVWoonhuizenEx",
                                                [](auto &s) { s.c_AVWoonhuizenEx = 2; });
         },
         QStringLiteral("SetVariable(AVPc_AVWoonhuizenEx=2)")},
        {"type prefix in capitals",
         [](RecordedReportT &r) {
             docVarWriteOne<DocVarSpaarHypotheekT>(r, "C_Premie", [](auto &s) { s.C_Premie = 12; });
         },
         QStringLiteral("SetVariable(spaarPremie=€ 12,00)")},
    };
    for (const DocVarFormatCaseT &c : cases) {
        RecordedReportT r;
        c.run(r);
        EXPECT_EQ(r.calls(), QStringList{c.expected}) << c.what;
    }
}

TEST(DocVarSets, ABooleanIsPassedAsABooleanUnderItsFullName)
{
    RecordedReportT r;
    DocVarLeningdeelT set(2);
    set.Attach(&r.report, nullptr);
    set.HeeftRentekortingText = true;
    set.FillVariable(QStringLiteral("HeeftRentekortingText"));
    ASSERT_TRUE(r.wrote(QStringLiteral("lening2HeeftRentekortingText")));
    EXPECT_EQ(r.value(QStringLiteral("lening2HeeftRentekortingText")).typeId(), QMetaType::Bool);
    EXPECT_TRUE(r.value(QStringLiteral("lening2HeeftRentekortingText")).toBool());
}

TEST(DocVarSets, AnUnansweredClientProfileQuestionIsWrittenAsSuch)
{
    RecordedReportT r;
    DocVarKlantProfielT set;
    set.Attach(&r.report, nullptr);
    set.NewInkomenVraag1 = QStringLiteral("  ");
    set.FillVariable(QStringLiteral("NewInkomenVraag1"));
    set.FillVariable(QStringLiteral("NewInkomenVraag2a"));
    EXPECT_EQ(r.calls(),
              (QStringList{QStringLiteral("SetVariable(KPNewInkomenVraag1=niet beantwoord)"),
                           QStringLiteral("SetVariable(KPNewInkomenVraag2a= )")}));
    EXPECT_TRUE(set.NeedsAnswer(QStringLiteral("NewInkomenVraag1")));
    EXPECT_FALSE(set.NeedsAnswer(QStringLiteral("KHBLangLeven")));
}

TEST(DocVarSets, TheBlankAnswerRuleBelongsToTheClientProfileOnly)
{
    RecordedReportT r;
    DocVarLeningdeelT set(1);
    set.Attach(&r.report, nullptr);
    set.FillVariable(QStringLiteral("Naam"));
    EXPECT_EQ(r.calls(), QStringList{QStringLiteral("SetVariable(lening1Naam= )")});
}

struct DocVarPersonCaseT
{
    bool isClient;
    QStringList markers;
    std::function<void(DocVarPersoonT &)> fill;
    bool ok;
    QString message;
};

TEST(DocVarSets, APersonSetRequiresWhatTheTemplatesMarkersAskFor)
{
    const auto complete = [](DocVarPersoonT &p) {
        p.Naam = QStringLiteral("Jansen");
        p.Adres = QStringLiteral("Dorpsstraat 1");
        p.Postcode = QStringLiteral("1234 AB");
        p.Woonplaats = QStringLiteral("Ede");
        p.Sofinummer = QStringLiteral("123456782");
    };
    const DocVarPersonCaseT cases[] = {
        {false,
         {QStringLiteral("DocVarNAWverplicht")},
         [&](DocVarPersoonT &p) {
             complete(p);
             p.Adres = QStringLiteral(" ");
         },
         false,
         QStringLiteral("Het adres van de partner is een verplicht gegeven voor dit document.")},
        {true,
         {QStringLiteral("DocVarSofiVerplicht")},
         [&](DocVarPersoonT &p) {
             complete(p);
             p.Sofinummer.clear();
         },
         false,
         QStringLiteral(
             "Het burgerservicenummer van de cliënt is een verplicht gegeven voor dit document.")},
        // A later finding replaces an earlier one.
        {true,
         {QStringLiteral("DocVarSofiVerplicht"), QStringLiteral("DocVarNAWverplicht")},
         [](DocVarPersoonT &p) { p.Naam = QStringLiteral("Jansen"); },
         false,
         QStringLiteral("Het adres van de cliënt is een verplicht gegeven voor dit document.")},
        {true,
         {QStringLiteral("DocVarNaamVerplicht")},
         [](DocVarPersoonT &) {},
         false,
         QStringLiteral("De naam van de cliënt is een verplicht gegeven voor dit document.")},
        {true, {QStringLiteral("DocVarNAWverplicht")}, complete, true, QString()},
        {false, {}, [](DocVarPersoonT &) {}, true, QString()},
        {false,
         {QStringLiteral("DocVarNAWverplicht"), QStringLiteral("DocVarSofiVerplicht")},
         [](DocVarPersoonT &p) { p.Absent = true; },
         true,
         QString()},
    };
    for (const DocVarPersonCaseT &c : cases) {
        RecordedReportT r(c.markers);
        DocVarPersoonT person(c.isClient);
        person.Attach(&r.report, nullptr);
        c.fill(person);
        QString message = QStringLiteral("oud");
        EXPECT_EQ(person.Validate(message), c.ok) << c.markers.join(',').toStdString();
        EXPECT_EQ(message, c.message);
    }
}

TEST(DocVarSets, APartnerIncomeIsWrittenPlainlyAndNumbered)
{
    RecordedReportT r;
    DocVarInkomenT income(false, 0);
    income.Attach(&r.report, nullptr);
    income.NaamWerkgever = QStringLiteral("Bouwbedrijf");
    income.FillAll();
    const int names = static_cast<int>(income.VariableNames().size());
    EXPECT_EQ(names, 43);
    ASSERT_EQ(r.calls().size(), 2 * names);
    for (int k = 0; k < names; ++k) {
        const QString plain = r.calls()[2 * k];
        const QString numbered = r.calls()[2 * k + 1];
        EXPECT_EQ(numbered, QString(plain).replace(QStringLiteral("SetVariable("),
                                                   QStringLiteral("SetVariable(inkPa1")));
    }
    EXPECT_EQ(r.value(QStringLiteral("inkPa1NaamWerkgever")).toString(),
              QStringLiteral("Bouwbedrijf"));
    EXPECT_EQ(r.value(QStringLiteral("NaamWerkgever")).toString(), QStringLiteral("Bouwbedrijf"));
}

TEST(DocVarSets, SetsWrittenUnderTwoNames)
{
    RecordedReportT r;
    DocVarBestaandeSpaarTegoedT savings(3);
    savings.Attach(&r.report, nullptr);
    savings.Omschrijving = QStringLiteral("Spaarrekening");
    savings.FillVariable(QStringLiteral("Omschrijving"));
    DocVarMotivatieT motivation;
    motivation.Attach(&r.report, nullptr);
    motivation.b_BrutoInkomenClient = 48000;
    motivation.FillVariable(QStringLiteral("b_BrutoInkomenClient"));
    EXPECT_EQ(r.calls(),
              (QStringList{QStringLiteral("SetVariable(Omschrijving=Spaarrekening)"),
                           QStringLiteral("SetVariable(BST3Omschrijving=Spaarrekening)"),
                           QStringLiteral("SetVariable(BrutoInkomenClient=€ 48.000,-)"),
                           QStringLiteral("SetVariable(ORBrutoInkomenClient=€ 48.000,-)")}));
}

TEST(DocVarSets, TheTermLifeSetWritesItsPersonsUnderItsOwnPrefixes)
{
    RecordedReportT r;
    DocVarPersoonT client(true);
    DocVarPersoonT partner(false);
    client.Attach(&r.report, nullptr);
    partner.Attach(&r.report, nullptr);
    client.Naam = QStringLiteral("Jansen");
    partner.Naam = QStringLiteral("De Vries");
    DocVarRisicoVerzekeringT termLife;
    termLife.Attach(&r.report, nullptr);
    termLife.ProductNaam = QStringLiteral("Overlijdensrisico");
    termLife.FillAll();
    EXPECT_EQ(r.value(QStringLiteral("RisProductNaam")).toString(),
              QStringLiteral("Overlijdensrisico"));
    EXPECT_FALSE(r.wrote(QStringLiteral("RisClientNaam")));

    termLife.ClientSet = &client;
    termLife.PartnerSet = &partner;
    r.log->calls.clear();
    termLife.FillAll();
    EXPECT_EQ(r.value(QStringLiteral("RisClientNaam")).toString(), QStringLiteral("Jansen"));
    EXPECT_EQ(r.value(QStringLiteral("RisPartnerNaam")).toString(), QStringLiteral("De Vries"));
    EXPECT_EQ(r.calls().size(), 83 + 2 * 211);

    DocVarLijfrenteT annuity;
    annuity.Attach(&r.report, nullptr);
    annuity.ClientSet = &client;
    annuity.FillAll();
    EXPECT_EQ(r.value(QStringLiteral("LRClientNaam")).toString(), QStringLiteral("Jansen"));
}

// A progress window that keeps what it was told.
class DocVarProgressLogT : public VoortgangT
{
public:
    QStringList calls;
    void SetCaption(const QString &) override {}
    void SetTopTitle(const QString &) override {}
    void StartMain(int) override {}
    void SetMainMax(int) override {}
    void StepMain() override {}
    void StartDetail(int aMax, const QString &aTitle) override
    {
        calls << QStringLiteral("start %1 %2").arg(aMax).arg(aTitle);
    }
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &) override {}
    void StepDetail() override { calls << QStringLiteral("step"); }
    void ShowAndRepaint() override {}
};

TEST(DocVarSets, FillAllStepsTheDetailBarOncePerVariableAndClearsIt)
{
    RecordedReportT r;
    DocVarProgressLogT progress;
    DocVarLeningdeelT set(1);
    set.Attach(&r.report, &progress);
    set.FillAll();
    ASSERT_EQ(progress.calls.size(), 21 + 2);
    EXPECT_EQ(progress.calls.first(), QStringLiteral("start 21 Gegevens verzamelen en verwerken"));
    EXPECT_EQ(progress.calls.count(QStringLiteral("step")), 21);
    EXPECT_EQ(progress.calls.last(), QStringLiteral("start 0 "));
    EXPECT_EQ(r.calls().size(), 21);
}

TEST(DocVarSets, TheTermLifeSetRunsTheDetailBarOncePerSetItWrites)
{
    RecordedReportT r;
    DocVarProgressLogT progress;
    DocVarPersoonT client(true);
    client.Attach(&r.report, nullptr);
    DocVarRisicoVerzekeringT termLife;
    termLife.Attach(&r.report, &progress);
    termLife.ClientSet = &client;
    termLife.FillAll();
    EXPECT_EQ(progress.calls.filter(QStringLiteral("start ")),
              (QStringList{QStringLiteral("start 83 Gegevens verzamelen en verwerken"),
                           QStringLiteral("start 0 "),
                           QStringLiteral("start 211 Gegevens verzamelen en verwerken"),
                           QStringLiteral("start 0 ")}));
    EXPECT_EQ(progress.calls.count(QStringLiteral("step")), 83 + 211);
}

TEST(DocVarSets, ResetEmptiesEveryVariableAndTheFilledFlag)
{
    DocVarLeningdeelT set(1);
    set.Naam = QStringLiteral("Deel 1");
    set.b_Bedrag = 100;
    set.duur = 30;
    set.HeeftSNSPC = true;
    set.Filled = true;
    set.Reset();
    EXPECT_TRUE(set.Naam.isEmpty());
    EXPECT_EQ(set.b_Bedrag, -999);
    EXPECT_EQ(set.duur, -999);
    EXPECT_FALSE(set.HeeftSNSPC);
    EXPECT_FALSE(set.Filled);
}

TEST(DocVarSets, ASetWithoutReportOrAnUnknownNameWritesNothing)
{
    DocVarLeningdeelT set(1);
    set.FillAll(); // no report: nothing to write to, and no crash
    RecordedReportT r;
    set.Attach(&r.report, nullptr);
    set.SetVariable(QStringLiteral("GeenVariabele"), QString());
    EXPECT_TRUE(r.calls().isEmpty());
}

// The own variables of a set: its table less its base set's.
struct DocVarCountCaseT
{
    const char *set;
    std::function<int()> own;
    int expected;
};

template <class SetT, class... Args> int docVarTableSize(Args... anArgs)
{
    SetT set(anArgs...);
    return static_cast<int>(set.Properties().size());
}

TEST(DocVarSets, EverySetHasTheVariablesOfItsCatalogue)
{
    const DocVarCountCaseT cases[] = {
        {"DocVarPersoonT", [] { return docVarTableSize<DocVarPersoonT>(true); }, 211},
        {"DocVarInkomenT", [] { return docVarTableSize<DocVarInkomenT>(true, 0); }, 43},
        {"DocVarLeningdeelT", [] { return docVarTableSize<DocVarLeningdeelT>(1); }, 21},
        {"DocVarGemVerzekeringT", [] { return docVarTableSize<DocVarGemVerzekeringT>(1); }, 168},
        {"DocVarFlexxT",
         [] { return docVarTableSize<DocVarFlexxT>() - docVarTableSize<DocVarGemVerzekeringT>(1); },
         72},
        {"DocVarGoudseRisicoVerzekeringT",
         [] { return docVarTableSize<DocVarGoudseRisicoVerzekeringT>(); }, 37},
        {"DocVarRisicoVerzekeringT", [] { return docVarTableSize<DocVarRisicoVerzekeringT>(); },
         83},
        {"DocVarAOVVerzekeringT", [] { return docVarTableSize<DocVarAOVVerzekeringT>(); }, 112},
        {"DocVarLijfrenteT", [] { return docVarTableSize<DocVarLijfrenteT>(); }, 40},
        {"DocVarGoudseBeleggingT", [] { return docVarTableSize<DocVarGoudseBeleggingT>(); }, 26},
        {"DocVarBeleggingsrekeningT", [] { return docVarTableSize<DocVarBeleggingsrekeningT>(); },
         82},
        {"DocVarSpaarHypotheekT", [] { return docVarTableSize<DocVarSpaarHypotheekT>(); }, 89},
        {"DocVarOnderlingeT", [] { return docVarTableSize<DocVarOnderlingeT>(); }, 113},
        {"DocVarTaxatieT", [] { return docVarTableSize<DocVarTaxatieT>(); }, 55},
        {"DocVarKlantProfielT", [] { return docVarTableSize<DocVarKlantProfielT>(); }, 383},
        {"DocVarMotivatieT", [] { return docVarTableSize<DocVarMotivatieT>(); }, 93},
        {"DocVarNIABasisPolisT", [] { return docVarTableSize<DocVarNIABasisPolisT>(); }, 12},
        {"DocVarABNAMROT", [] { return docVarTableSize<DocVarABNAMROT>(); }, 21},
        {"DocVarAegonT", [] { return docVarTableSize<DocVarAegonT>(); }, 45},
        {"DocVarAegonAVRT", [] { return docVarTableSize<DocVarAegonAVRT>(); }, 116},
        {"DocVarGoudsePriveT", [] { return docVarTableSize<DocVarGoudsePriveT>(); }, 155},
        {"DocVarUnigarantSchadeT", [] { return docVarTableSize<DocVarUnigarantSchadeT>(); }, 88},
        {"DocVarSchadeAllBasisT", [] { return docVarTableSize<DocVarSchadeAllBasisT>(); }, 1},
        {"DocVarUitvaartT", [] { return docVarTableSize<DocVarUitvaartT>(); }, 124},
        {"DocVarBankgarantieT", [] { return docVarTableSize<DocVarBankgarantieT>(); }, 7},
        {"DocVarZonnepaneelT", [] { return docVarTableSize<DocVarZonnepaneelT>(); }, 5},
        {"DocVarBestaandeAOVT", [] { return docVarTableSize<DocVarBestaandeAOVT>(1); }, 34},
        {"DocVarBestaandeBelRekT", [] { return docVarTableSize<DocVarBestaandeBelRekT>(1); }, 37},
        {"DocVarBestaandeLevenT", [] { return docVarTableSize<DocVarBestaandeLevenT>(1); }, 58},
        {"DocVarBestaandeRisicoT", [] { return docVarTableSize<DocVarBestaandeRisicoT>(1); }, 33},
        {"DocVarBestaandeSpaarT", [] { return docVarTableSize<DocVarBestaandeSpaarT>(1); }, 41},
        {"DocVarBestaandeLijfrenteT", [] { return docVarTableSize<DocVarBestaandeLijfrenteT>(1); },
         15},
        {"DocVarBestaandeLijfrenteuitkeringT",
         [] { return docVarTableSize<DocVarBestaandeLijfrenteuitkeringT>(1); }, 14},
        {"DocVarBestaandeBancaireLijfrenteT",
         [] { return docVarTableSize<DocVarBestaandeBancaireLijfrenteT>(1); }, 10},
        {"DocVarBestaandeSpaarTegoedT",
         [] { return docVarTableSize<DocVarBestaandeSpaarTegoedT>(1); }, 12},
        {"DocVarBestaandeAandelenTegoedT",
         [] { return docVarTableSize<DocVarBestaandeAandelenTegoedT>(1); }, 12},
        {"DocVarBestaandeOnroerendGoedT",
         [] { return docVarTableSize<DocVarBestaandeOnroerendGoedT>(1); }, 8},
        {"PdfVarT", [] { return docVarTableSize<PdfVarT>(); }, 7},
        {"PdfAovVarT", [] { return docVarTableSize<PdfAovVarT>() - docVarTableSize<PdfVarT>(); },
         48},
        {"PdfOrvVarT", [] { return docVarTableSize<PdfOrvVarT>() - docVarTableSize<PdfVarT>(); },
         122},
        {"DocVarT", [] { return docVarTableSize<DocVarT>(); }, 1022},
    };
    for (const DocVarCountCaseT &c : cases)
        EXPECT_EQ(c.own(), c.expected) << c.set;
}

TEST(DocVarSets, TheFlexxSetNamesEachVariableOnceInheritedFirst)
{
    DocVarFlexxT flexx;
    DocVarGemVerzekeringT mixed(1);
    // Three variables of the Flexx list are the mixed insurance's own.
    EXPECT_EQ(flexx.VariableNames().size(), 168 + 72 - 3);
    EXPECT_EQ(flexx.VariableNames().mid(0, 168), mixed.VariableNames());
    EXPECT_EQ(flexx.VariableNames().count(QStringLiteral("HeeftAanvangststorting")), 1);
    QStringList names{QStringLiteral("vooraf")};
    CollectPublishedNames(flexx, names);
    EXPECT_EQ(names, flexx.VariableNames());

    RecordedReportT r;
    flexx.Attach(&r.report, nullptr);
    flexx.HeeftAanvangststorting = true;
    flexx.FillVariable(QStringLiteral("HeeftAanvangststorting"));
    EXPECT_TRUE(r.value(QStringLiteral("flexxHeeftAanvangststorting")).toBool());
}

TEST(DocVarSets, TheGoudseVersionMarks)
{
    RecordedReportT r;
    DocVarFlexxT flexx;
    flexx.Attach(&r.report, nullptr);
    flexx.bbversie = QStringLiteral("7.1");
    flexx.VerzProvisiecode = QStringLiteral("A");
    WriteGoudseFlexxVersion(flexx);
    DocVarGoudseRisicoVerzekeringT termLife;
    termLife.Attach(&r.report, nullptr);
    termLife.bbversie = QStringLiteral("3");
    WriteGoudseVersion(termLife);
    EXPECT_EQ(r.calls(), (QStringList{QStringLiteral("SetVariable(goudsebbversie=7.1)"),
                                      QStringLiteral("SetVariable(flexxVerzProvisiecode=A)"),
                                      QStringLiteral("SetVariable(goudsebbversie=3)")}));
}

} // namespace
