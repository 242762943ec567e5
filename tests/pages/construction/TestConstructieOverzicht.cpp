// The construction overview C.1: which loan products, policies and accounts
// it offers (the rules as tables of cases), and the page itself: rows kept
// without gaps, the single loan part that takes the whole mortgage, the
// blocked choices, lender 167's day codes, the new application after a
// changed policy and the NN fund products after the office's setting.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "core/enum/Enumerations.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/construction/ConstructieKeuzes.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieProcess.h"
#include "products/bridge/KantoorBron.h"

#include <QComboBox>

#include <vector>

namespace {

using namespace page_test;
using namespace constructie_test;

QStringList codesVan(const ConstructieKeuzesT &aKeuzes)
{
    QStringList codes;
    for (const ConstructieKeuzeT &k : aKeuzes)
        codes << k.code;
    return codes;
}

TProductInfo product(const char *aCode, int aSoort, bool aPartner = false)
{
    TProductInfo p;
    p.code = QString::fromLatin1(aCode);
    p.naam = p.code + QStringLiteral(" polis");
    p.soort = aSoort;
    p.partner = aPartner;
    return p;
}

const QList<TProductInfo> kVerzekeringen = {
    product("SPAAR", 2), product("RIS", 4), product("BSP", 8), product("BSPP", 8, true),
    product("UL", 1),    product("AAMG", 1), product("FORV", 4), product("FORVN", 4),
    product("ARLORV", 4), product("DGI", 4), product("ASRVBO", 4),
};

TEST(ConstructieKeuzes, TheLoanProductsOfferedPerArrangement)
{
    struct GevalT
    {
        const char *waarom;
        QString arrangement;
        int maatschappij;
        bool beleggers;
        bool fondsenmix;
        QStringList levenPolissen;
        QString code;
        bool aangeboden;
    };
    const std::vector<GevalT> gevallen = {
        {"an ordinary product", "KL", 86, false, false, {}, "KLANN", true},
        {"lender 167 offers no OFF code", "ZB", 167, false, false, {}, "ZBANOFF", false},
        {"lender 167 in other case", "ZB", 167, false, false, {}, "zbanoff", false},
        {"its DAG code is offered", "ZB", 167, false, false, {}, "ZBANDAG", true},
        {"OFF of another lender", "KL", 86, false, false, {}, "KLOFF", true},
        {"extra-loan investment codes need the setting", "IN", 272, false, false, {}, "INBELEL", false},
        {"with the investors' setting the EL code", "IN", 272, true, false, {}, "INBELEL", true},
        {"with the investors' setting not the plain one", "IN", 272, true, false, {}, "INBEL", false},
        {"with the investors' setting no fund mix EL", "IN", 272, true, false, {}, "INFMEL", false},
        {"with the fund-mix setting the fund-mix EL", "IN", 272, false, true, {}, "INWFMEL", true},
        {"with the fund-mix setting not the plain fund mix", "IN", 272, false, true, {}, "INWFM", false},
        {"with the fund-mix setting no investment EL", "IN", 272, false, true, {}, "INVBELEL", false},
        {"ASR life product without an ASR policy", "ASRB", 320, false, false, {"Polder"}, "ASRB_PAMLEV", false},
        {"ASR life product with one", "ASRB", 320, false, false, {"Polder", " asr "}, "ASRB_PAMLEV", true},
    };
    for (const GevalT &g : gevallen) {
        ConstructieKeuzeContextT c;
        c.arrangement = g.arrangement;
        c.maatschappij = g.maatschappij;
        c.extraLenenBeleggers = g.beleggers;
        c.extraLenenFondsenMix = g.fondsenmix;
        c.levenPolissen = g.levenPolissen;
        EXPECT_EQ(ConstructieLeningAangeboden(c, g.code), g.aangeboden) << g.waarom;
    }
}

TEST(ConstructieKeuzes, TheNNFundProductsFollowTheThirdCharacterOfTheOfficeSetting)
{
    const QStringList fondsen = {"NNFONDS", "NNBFONDS", "NNFONDSL", "NNBFONDSL", "NNFONDSEL", "NNBFONDSEL", "NNAN"};
    const std::vector<std::pair<QString, QStringList>> gevallen = {
        {QString(), {"NNFONDS", "NNBFONDS", "NNAN"}}, // no entry counts as "0"
        {"01", {"NNFONDS", "NNBFONDS", "NNAN"}},      // too short, likewise
        {"000", {"NNFONDS", "NNBFONDS", "NNAN"}},
        {"001", {"NNFONDSL", "NNBFONDSL", "NNAN"}},
        {" 002 ", {"NNFONDSEL", "NNBFONDSEL", "NNAN"}},
        {"009", {"NNAN"}},
    };
    for (const auto &[doorlopend, verwacht] : gevallen)
        for (const char *arrangement : {"NN", "nnb"}) {
            ConstructieKeuzeContextT c;
            c.arrangement = QString::fromLatin1(arrangement);
            c.nnDoorlopend = doorlopend;
            QStringList aangeboden;
            for (const QString &code : fondsen)
                if (ConstructieLeningAangeboden(c, code))
                    aangeboden << code;
            EXPECT_EQ(aangeboden, verwacht) << "Doorlopend '" << doorlopend.toStdString() << "'";
        }
}

TEST(ConstructieKeuzes, MixedInsurancesFollowTheLoanForm)
{
    ConstructieKeuzeContextT c;
    c.arrangement = QStringLiteral("KL");
    c.maatschappij = 86;
    struct GevalT
    {
        const char *waarom;
        int vorm;
        bool partner;
        int maatschappij;
        QString lening;
        QStringList codes;
        bool open;
        QString standaard;
    };
    const std::vector<GevalT> gevallen = {
        {"savings mortgage: savings policies only", 4, false, 86, "X", {"SPAAR"}, true, "SPAAR"},
        {"bank savings: accounts, the partner's with a partner", 10, true, 86, "X", {"BSP", "BSPP"}, true, ""},
        {"bank savings without partner", 10, false, 86, "X", {"BSP"}, true, "BSP"},
        {"life mortgage: no savings, term-life or bank savings; AAMG only at ABN AMRO", 5, false, 86, "X", {"UL"},
         true, "UL"},
        {"AAMG at an ABN AMRO lender", 7, false, 169, "X", {"UL", "AAMG"}, true, ""},
        {"annuity: blocked", 2, false, 86, "X", {"UL"}, false, ""},
        {"ASR life loan: nothing", 5, false, 86, "ASRB_PAMLEV", {}, true, ""},
    };
    for (const GevalT &g : gevallen) {
        c.heeftPartner = g.partner;
        c.maatschappij = g.maatschappij;
        const ConstructieRijKeuzesT r = ConstructieGemengdeKeuzes(c, g.lening, g.vorm, kVerzekeringen, {});
        EXPECT_EQ(codesVan(r.keuzes), g.codes) << g.waarom;
        EXPECT_EQ(r.open, g.open) << g.waarom;
        EXPECT_EQ(r.standaard, g.standaard) << g.waarom;
    }
    // Demanded insurances are offered alone, never a term-life one.
    c.maatschappij = 86;
    const ConstructieRijKeuzesT verplicht =
        ConstructieGemengdeKeuzes(c, QStringLiteral("X"), 2, kVerzekeringen, {product("EIGEN", 1), product("R", 4)});
    EXPECT_EQ(codesVan(verplicht.keuzes), QStringList{QStringLiteral("EIGEN")});
}

TEST(ConstructieKeuzes, ExistingPoliciesAndAccountsAreLinkedThroughTheirChoices)
{
    ConstructieKeuzeContextT c;
    c.arrangement = QStringLiteral("KL");
    c.maatschappij = 86;
    c.soortScenario = 1;
    c.levenPolissen = {QStringLiteral("Polder")};
    c.spaarPolissen = {{true, QStringLiteral("Zuid")}, {false, QStringLiteral("Zuid")}};
    c.risicoPolissen = {QStringLiteral("ASR"), QStringLiteral("Polder")};
    c.rekeningen = {3, 5};
    const QList<TProductInfo> geen;
    // A life mortgage with one existing policy: the one linking choice makes
    // two entries and the combo is blocked.
    ConstructieRijKeuzesT leven = ConstructieGemengdeKeuzes(c, QStringLiteral("X"), 5, geen, {});
    EXPECT_EQ(codesVan(leven.keuzes), QStringList{QStringLiteral("XXXXLEV")});
    EXPECT_FALSE(leven.open);
    EXPECT_EQ(codesVan(ConstructieGemengdeKeuzes(c, QStringLiteral("X"), 4, geen, {}).keuzes),
              QStringList{QStringLiteral("XXXXSP")});
    EXPECT_EQ(codesVan(ConstructieGemengdeKeuzes(c, QStringLiteral("X"), 10, geen, {}).keuzes),
              QStringList{QStringLiteral("XXXXBSP")});
    EXPECT_EQ(codesVan(ConstructieRisicoKeuzes(c, geen, {}).keuzes), QStringList{QStringLiteral("XXXXRIS")});
    EXPECT_EQ(codesVan(ConstructieRekeningKeuzes(c, 6, {}, {}).keuzes), QStringList{QStringLiteral("XXXXBEL")});
    EXPECT_EQ(codesVan(ConstructieRekeningKeuzes(c, 11, {}, {}).keuzes), QStringList{QStringLiteral("XXXXBEW")});
    EXPECT_EQ(ConstructieRekeningKeuzes(c, 11, {}, {}).standaard, QStringLiteral("XXXXBEW"));
    // The ASR group links each ASR policy of its own.
    c.maatschappij = 320;
    c.levenPolissen = {QStringLiteral("ASR"), QStringLiteral("ASR"), QStringLiteral("Polder")};
    leven = ConstructieGemengdeKeuzes(c, QStringLiteral("X"), 5, geen, {});
    EXPECT_EQ(codesVan(leven.keuzes), (QStringList{QStringLiteral("XXXXLEV"), QStringLiteral("XXXXLEV")}));
    EXPECT_TRUE(leven.open);
    EXPECT_EQ(codesVan(ConstructieRisicoKeuzes(c, geen, {}).keuzes), QStringList{QStringLiteral("XXXXRIS")});
    EXPECT_TRUE(ConstructieGemengdeKeuzes(c, QStringLiteral("X"), 4, geen, {}).keuzes.isEmpty())
        << "no ASR savings policy";
    // A refinancing of another kind links nothing.
    c.soortScenario = 2;
    EXPECT_TRUE(ConstructieRisicoKeuzes(c, geen, {}).keuzes.isEmpty());
}

TEST(ConstructieKeuzes, SavingsAndBankSavingsMortgagesNeverGetAnAccount)
{
    ConstructieKeuzeContextT c;
    c.soortScenario = 1;
    c.rekeningen = {5, 2};
    const ConstructieKeuzesT alle = {{QStringLiteral("Kustlicht"), QStringLiteral("KLBR")}};
    for (int vorm : {4, 10}) {
        const ConstructieRijKeuzesT r = ConstructieRekeningKeuzes(c, vorm, alle, alle);
        EXPECT_TRUE(r.keuzes.isEmpty()) << "form " << vorm;
        EXPECT_TRUE(r.standaard.isEmpty());
    }
    EXPECT_EQ(codesVan(ConstructieRekeningKeuzes(c, 2, alle, {}).keuzes), QStringList{QStringLiteral("KLBR")});
}

TEST(ConstructieKeuzes, TermLifeInTheRowsAndFreeStanding)
{
    ConstructieKeuzeContextT c;
    c.arrangement = QStringLiteral("KL");
    c.maatschappij = 86;
    EXPECT_EQ(codesVan(ConstructieRisicoKeuzes(c, kVerzekeringen, {}).keuzes),
              (QStringList{"RIS", "FORV", "DGI", "ASRVBO"}))
        << "FORVN for other lenders than ASR, ARLORV outside its arrangements";
    c.maatschappij = 320;
    c.arrangement = QStringLiteral("ARSL");
    EXPECT_EQ(codesVan(ConstructieRisicoKeuzes(c, kVerzekeringen, {}).keuzes),
              (QStringList{"RIS", "FORVN", "ARLORV", "DGI", "ASRVBO"}));
    c.arrangement = QStringLiteral("NN");
    EXPECT_EQ(codesVan(ConstructieRisicoKeuzes(c, kVerzekeringen, {}).keuzes),
              (QStringList{"RIS", "FORVN", "ASRVBO"}));
    c.arrangement = QStringLiteral("ASRWT_PAM");
    EXPECT_EQ(codesVan(ConstructieRisicoKeuzes(c, kVerzekeringen, {}).keuzes), QStringList{"ASRVBO"});
    const ConstructieRijKeuzesT verplicht = ConstructieRisicoKeuzes(c, kVerzekeringen, {product("EIGENRIS", 4)});
    EXPECT_EQ(codesVan(verplicht.keuzes), QStringList{"EIGENRIS"});
    EXPECT_EQ(verplicht.standaard, QStringLiteral("EIGENRIS"));

    const std::vector<std::pair<QString, QStringList>> los = {
        {"KL", {"RIS", "FORV", "FORVN", "DGI", "ASRVBO"}},
        {"ARSL", {"RIS", "FORV", "FORVN", "ARLORV", "DGI", "ASRVBO"}},
        {"WLZARGORV", {"ARLORV"}},
        {"NNB", {"RIS", "FORV", "FORVN", "ASRVBO"}},
    };
    for (const auto &[arrangement, codes] : los) {
        c.arrangement = arrangement;
        EXPECT_EQ(codesVan(ConstructieLosseRisicoKeuzes(c, kVerzekeringen)), codes) << arrangement.toStdString();
    }
}

TEST(ConstructieKeuzes, Lender167ShowsItsOffCodesAsDayCodes)
{
    EXPECT_EQ(ConstructieGetoondeLening(167, QStringLiteral("ZBANOFF")), QStringLiteral("ZBANDAG"));
    EXPECT_EQ(ConstructieGetoondeLening(167, QStringLiteral("OFFZBOFF")), QStringLiteral("DAGZBOFF"))
        << "the first occurrence";
    EXPECT_EQ(ConstructieGetoondeLening(86, QStringLiteral("ZBANOFF")), QStringLiteral("ZBANOFF"));
    EXPECT_EQ(ConstructieGetoondeLening(167, QStringLiteral("ZBAN")), QStringLiteral("ZBAN"));
}

// --- the page ------------------------------------------------------------------------

// Beside the construction tests' products: day and "OFF" codes of lender
// 167, a savings mortgage there, a loan product that allows no term-life
// insurance, and an NN arrangement with its six fund products.
const QString kOverzichtSql = QStringLiteral(R"(
INSERT INTO Lening VALUES ('ZBANDAG', 'SNS Bank Annuiteit dagrente', 167, 1, 2, 46350,
  0, 0, 0, 0, 'ZB', 'Annuiteit', 'ZBANDAG', 0, 0, 0);
INSERT INTO Lening VALUES ('ZBANOFF', 'SNS Bank Annuiteit offerterente', 167, 1, 2, 46350,
  0, 0, 0, 0, 'ZB', 'Annuiteit', 'ZBANOFF', 0, 0, 0);
INSERT INTO Lening VALUES ('ZBSPAAR', 'SNS Bank Spaarhypotheek', 167, 1, 4, 46350,
  0, 0, 0, 0, 'ZB', 'Spaar', 'ZBSPAAR', 0, 0, 0);
INSERT INTO Lening VALUES ('KLZR', 'Kustlicht zonder risicoverzekering', 86, 1, 1, 46350,
  0, 0, 1, 0, 'KL', 'Aflossingsvrij', 'KLZR', 0, 0, 0);
INSERT INTO ArrangementLening VALUES ('ZB', 'ZBANOFF', 2);
INSERT INTO ArrangementLening VALUES ('ZB', 'ZBANDAG', 3);
INSERT INTO ArrangementLening VALUES ('ZB', 'ZBSPAAR', 4);
INSERT INTO ArrangementLening VALUES ('KL', 'KLZR', 3);
INSERT INTO Arrangement VALUES ('NN', 'NN Hypotheek', 355, 355, 1, 'TP-NN', '',
  'NN', 'NN Hypotheek', 'VH', 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Lening VALUES ('NNAN', 'NN Annuiteit', 355, 1, 2, 46350, 0, 0, 0, 0, 'VH', 'Annuiteit', 'NNAN', 0, 0, 0);
INSERT INTO Lening VALUES ('NNFONDS', 'NN Fonds', 355, 1, 6, 46350, 0, 0, 0, 0, 'VH', 'Belegging', 'NNFONDS', 0, 0, 0);
INSERT INTO Lening VALUES ('NNBFONDS', 'NN B Fonds', 355, 1, 6, 46350, 0, 0, 0, 0, 'VH', 'Belegging', 'NNBFONDS', 0, 0, 0);
INSERT INTO Lening VALUES ('NNFONDSL', 'NN Fonds L', 355, 1, 6, 46350, 0, 0, 0, 0, 'VH', 'Belegging', 'NNFONDSL', 0, 0, 0);
INSERT INTO Lening VALUES ('NNBFONDSL', 'NN B Fonds L', 355, 1, 6, 46350, 0, 0, 0, 0, 'VH', 'Belegging', 'NNBFONDSL', 0, 0, 0);
INSERT INTO Lening VALUES ('NNFONDSEL', 'NN Fonds EL', 355, 1, 6, 46350, 0, 0, 0, 0, 'VH', 'Belegging', 'NNFONDSEL', 0, 0, 0);
INSERT INTO Lening VALUES ('NNBFONDSEL', 'NN B Fonds EL', 355, 1, 6, 46350, 0, 0, 0, 0, 'VH', 'Belegging', 'NNBFONDSEL', 0, 0, 0);
INSERT INTO ArrangementLening VALUES ('NN', 'NNAN', 1);
INSERT INTO ArrangementLening VALUES ('NN', 'NNFONDS', 2);
INSERT INTO ArrangementLening VALUES ('NN', 'NNBFONDS', 3);
INSERT INTO ArrangementLening VALUES ('NN', 'NNFONDSL', 4);
INSERT INTO ArrangementLening VALUES ('NN', 'NNBFONDSL', 5);
INSERT INTO ArrangementLening VALUES ('NN', 'NNFONDSEL', 6);
INSERT INTO ArrangementLening VALUES ('NN', 'NNBFONDSEL', 7);
INSERT INTO Arrangement VALUES ('INGVPH2', 'ING VPH2 Hypotheek', 272, 272, 1, 'TP-VPH2', '',
  'VPH2', 'ING VPH2 Hypotheek', 'OB', 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO Lening VALUES ('INGVPH2AF', 'ING VPH2 aflossingsvrij', 272, 1, 1, 46350,
  0, 0, 0, 0, 'OB', 'Aflossingsvrij', 'INGVPH2AF', 0, 0, 0);
INSERT INTO ArrangementLening VALUES ('INGVPH2', 'INGVPH2AF', 1);
INSERT INTO ArrangementLening VALUES ('INGVPH2', 'INGVPH2BEL', 2);
INSERT INTO Beleggingrekening (code, Naam, MaatschappijID) VALUES ('INGVPH2', 'ING VPH2 Beleggingsrekening', 272);
)");

LeningdeelProductenT &overzichtProducten()
{
    static TestProductDbT theDb(kExtraSql + kOverzichtSql);
    static LeningdeelProductenT theProducten(theDb.db(), [] { return TDateTime(kTestVandaag); });
    return theProducten;
}

// An office with one commission entry for "NNFH"; counts the entries made.
class NNKantoorT : public KantoorBronT
{
public:
    explicit NNKantoorT(QString aDoorlopend) : fDoorlopend(std::move(aDoorlopend)) {}
    std::optional<KantoorGegevensT> kantoor() override { return KantoorGegevensT{}; }
    std::optional<ProvisieGegevensT> provisie(const QString &aCode) override
    {
        if (aCode.compare(QLatin1String("NNFH"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        ProvisieGegevensT p;
        p.productCode = QStringLiteral("NNFH");
        p.Doorlopend = fDoorlopend;
        return p;
    }
    ProvisieGegevensT provisieAanmaken(const QString &aCode) override
    {
        ++aangemaakt;
        ProvisieGegevensT p;
        p.productCode = aCode;
        p.Doorlopend = QStringLiteral("0");
        return p;
    }
    int aangemaakt = 0;

private:
    QString fDoorlopend;
};

class ConstructieOverzichtPagina : public ::testing::Test
{
protected:
    ConstructieOverzichtPagina()
    {
        (void)productDb();
        berekening().SoortScenario.setValue(1);
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            auto stap = std::make_unique<ConstructieProcessControllerT>(constructieServices(overzichtProducten()));
            aSituatie.AddTab(tabConstructie, std::move(stap));
        };
    }
    ~ConstructieOverzichtPagina() override { SetKantoorBron(nullptr); }

    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &deel(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }
    ConstructieLeningDeelPageControllerT *overzicht() { return t.page<ConstructieLeningDeelPageControllerT>(); }
    ConstructieLeningDeelViewPlaneT &p() { return overzicht()->Plane(); }
    std::string meldingen() const { return t.dialogs.texts().join('|').toStdString(); }
    void open(const QString &anArrangement)
    {
        berekening().ArrangementId.setValue(anArrangement);
        zetHypotheek(berekening(), 155000.0);
        t.openAndEnter(dmHypotheekberekening);
        ASSERT_NE(overzicht(), nullptr) << meldingen();
    }
    void verlaat()
    {
        t.forward();
        ASSERT_EQ(overzicht(), nullptr) << "C.1 was left; " << meldingen();
    }
    // Leaves C.1 backwards, which stores the rows as leaving forwards does
    // but without the checks of going on: for rows those checks hold (a
    // savings or investment part without its policy or account).
    void verlaatTerug()
    {
        t.back();
        ASSERT_EQ(overzicht(), nullptr) << "C.1 was left; " << meldingen();
    }

    PageWizardT t;
};

TEST_F(ConstructieOverzichtPagina, OnlyTheFirstEmptyRowIsOpenAndAGapClosesOnStoring)
{
    open(QStringLiteral("KL"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Hypotheekconstructie"));
    EXPECT_EQ(p().DescriptionCaption->GetCaption(),
              QStringLiteral("Definieer hier uw hypotheekconstructie op basis van 'Kustlicht Woonhypotheek'"));
    const auto open = [this] {
        QList<bool> rijen;
        for (int rij = 0; rij < 5; ++rij)
            rijen << p().GetLening(rij)->GetEnabled();
        return rijen;
    };
    EXPECT_EQ(open(), (QList<bool>{true, false, false, false, false}));
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(p().GetPanel(i)->Tag, 0xF4DAC3) << "panel " << i << " has the required-field colour";
    overzicht()->KiesLening(0, QStringLiteral("KLANN"));
    overzicht()->KiesLening(1, QStringLiteral("KLAF"));
    overzicht()->KiesLening(2, QStringLiteral("KLZR"));
    EXPECT_EQ(overzicht()->GevuldeRijen(), 3);
    EXPECT_EQ(open(), (QList<bool>{true, true, true, true, false}));
    // The adviser empties row 2: row 3 stays where it is until storing,
    // and the empty row 2 is the one that can be chosen.
    overzicht()->KiesLening(1, QString());
    EXPECT_EQ(open(), (QList<bool>{true, true, true, false, false}));
    EXPECT_EQ(overzicht()->GekozenCode(p().GetLening(2)), QStringLiteral("KLZR"));
    // (The amounts are not what moves: the last part takes the remainder.)
    deel(3).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    verlaat();
    EXPECT_EQ(deel(1).Arrangement.getValue(), QStringLiteral("KLANN"));
    EXPECT_EQ(deel(2).Arrangement.getValue(), QStringLiteral("KLZR"));
    EXPECT_EQ(deel(2).RentevastPeriode.getValue(), QStringLiteral("10 jaar vast")) << "the loan part moved with its row";
    EXPECT_EQ(int(deel(2).Soort.getValue()), int(shAflossingsvrijeHypotheek));
    EXPECT_TRUE(deel(3).isLeeg());
}

TEST_F(ConstructieOverzichtPagina, ASingleLoanPartTakesTheWholeMortgageSplitOverTheBoxes)
{
    berekening().BijzondereFiscaleSituatie.setValue(true);
    berekening().OverruledBox3.setValue(5000.0);
    // An interest-only part alone: the client's box-1 balance under the old
    // rules covers the need.
    t.hs().HypVerledenClient.getObject().OudRegimeSaldo.setValue(150000.0);
    open(QStringLiteral("KL"));
    overzicht()->KiesLening(0, QStringLiteral("KLAF"));
    deel(1).BedragBox1.setValue(1.0);
    verlaat();
    EXPECT_EQ(deel(1).BedragBox3.getValue(), 5000.0);
    EXPECT_EQ(deel(1).BedragBox1.getValue(), 150000.0);
}

TEST_F(ConstructieOverzichtPagina, TheLoanProductBlocksTermLifeOrAccountsItDoesNotAllow)
{
    open(QStringLiteral("KL"));
    overzicht()->KiesLening(0, QStringLiteral("KLZR"));
    EXPECT_FALSE(p().GetRis(0)->GetEnabled()) << "KLZR allows no term-life insurance";
    EXPECT_TRUE(p().GetBelRek(0)->GetEnabled());
    EXPECT_GT(p().GetBelRek(0)->GetItemCount(), 1);
    overzicht()->KiesLening(0, QStringLiteral("KLANN"));
    EXPECT_TRUE(p().GetRis(0)->GetEnabled());
    EXPECT_FALSE(p().GetBelRek(0)->GetEnabled()) << "KLANN allows no investment account";
    EXPECT_EQ(p().GetBelRek(0)->GetText(), ConstructieLeningDeelPageControllerT::kGeenSelectie);
}

TEST_F(ConstructieOverzichtPagina, Lender167ShowsAStoredOffCodeAsItsDayCodeAndSavingsGetNoAccount)
{
    berekening().HypotheekConstructie.getHypConstructie().WoonAOV.getAOV().Product.setValue(8);
    deel(1).Arrangement.setValue(QStringLiteral("ZBANOFF"));
    deel(2).Arrangement.setValue(QStringLiteral("ZBSPAAR"));
    deel(3).Arrangement.setValue(QStringLiteral("ZBBSP"));
    open(QStringLiteral("ZB"));
    EXPECT_FALSE(overzicht()->LeningCodes().contains(QStringLiteral("ZBANOFF")));
    EXPECT_TRUE(overzicht()->LeningCodes().contains(QStringLiteral("ZBANDAG")));
    EXPECT_EQ(overzicht()->GekozenCode(p().GetLening(0)), QStringLiteral("ZBANDAG"));
    for (int rij : {1, 2}) {
        EXPECT_EQ(p().GetBelRek(rij)->GetItemCount(), 1) << "row " << rij + 1;
        EXPECT_FALSE(p().GetBelRek(rij)->GetEnabled());
    }
    EXPECT_TRUE(overzicht()->Codes(p().GetGemVerz(2)).contains(QStringLiteral("ZBBSR")))
        << "the bank-savings accounts beside a bank-savings mortgage";
    EXPECT_EQ(p().cmbxWoonAOV->GetItemCount(), 1) << "lender 167 offers no income protection";
    EXPECT_FALSE(p().cmbxWoonAOV->GetEnabled());
    verlaatTerug();
    EXPECT_EQ(deel(1).Arrangement.getValue(), QStringLiteral("ZBANDAG"));
    EXPECT_EQ(int(deel(2).Soort.getValue()), int(shSpaarHypotheek));
    EXPECT_EQ(int(deel(3).Soort.getValue()), int(shBankspaar));
    EXPECT_EQ(berekening().HypotheekConstructie.getHypConstructie().WoonAOV.getAOV().Product.getValue(), 0);
}

TEST_F(ConstructieOverzichtPagina, AChangedLinkedProductNeedsANewApplication)
{
    deel(1).Arrangement.setValue(QStringLiteral("ZBBSP"));
    deel(1).BedragBox1.setValue(155000.0);
    GemengdeVerzekeringDataT &polis = deel(1).GemengdeVerzekeringen.getItems(0);
    polis.Product.setValue(QStringLiteral("ZBBSR"));
    polis.HDNLXGemAanvraagVersieNr.setValue(3);
    RisicoVerzekeringDataT &risico = deel(1).RisicoVerzekering.getRisicoVerzekering();
    risico.Product.setValue(QStringLiteral("PLRIS"));
    risico.HDNLXORVaanvraagVersieNr.setValue(4);
    RisicoVerzekeringDataT &los = berekening().HypotheekConstructie.getHypConstructie().RisicoVerzekering
                                      .getRisicoVerzekering();
    los.HDNLXORVaanvraagVersieNr.setValue(5);
    open(QStringLiteral("ZB"));
    EXPECT_EQ(overzicht()->GekozenCode(p().GetGemVerz(0)), QStringLiteral("ZBBSR"));
    EXPECT_EQ(overzicht()->GekozenCode(p().GetRis(0)), QStringLiteral("PLRIS"));
    overzicht()->KiesProduct(p().GetRis(5), QStringLiteral("PLRIS"));
    overzicht()->KiesProduct(p().GetGemVerz(0), QString());
    verlaatTerug();
    EXPECT_EQ(polis.HDNLXGemAanvraagVersieNr.getValue(), 0);
    EXPECT_TRUE(polis.Product.getValue().isEmpty());
    EXPECT_EQ(risico.HDNLXORVaanvraagVersieNr.getValue(), 4) << "the term-life policy did not change";
    EXPECT_EQ(risico.Product.getValue(), QStringLiteral("PLRIS"));
    EXPECT_EQ(los.HDNLXORVaanvraagVersieNr.getValue(), 0);
    EXPECT_EQ(los.Product.getValue(), QStringLiteral("PLRIS"));
}

TEST_F(ConstructieOverzichtPagina, TheNNFundProductsFollowTheOfficesEntryWhichDoesNotGrow)
{
    auto kantoor = std::make_shared<NNKantoorT>(QStringLiteral("001"));
    SetKantoorBron(kantoor);
    open(QStringLiteral("NN"));
    EXPECT_EQ(overzicht()->LeningCodes(),
              (QStringList{QStringLiteral("NNAN"), QStringLiteral("NNFONDSL"), QStringLiteral("NNBFONDSL")}));
    overzicht()->KiesLening(0, QStringLiteral("NNFONDSL"));
    verlaatTerug();
    t.forward();
    ASSERT_NE(overzicht(), nullptr) << meldingen();
    EXPECT_EQ(overzicht()->GekozenCode(p().GetLening(0)), QStringLiteral("NNFONDSL"));
    EXPECT_EQ(kantoor->aangemaakt, 0) << "the page only reads the office's entry";
}

TEST_F(ConstructieOverzichtPagina, INGVPH2FixesItsInvestmentPartAndItsInterestOnlyPart)
{
    berekening().AankoopBestaandeBouw.getBestaandeBouw().ING_VPH2_Aflosvrij.setValue(40000.0);
    open(QStringLiteral("INGVPH2"));
    EXPECT_EQ(overzicht()->GekozenCode(p().GetLening(0)), QStringLiteral("INGVPH2BEL"));
    EXPECT_EQ(overzicht()->GekozenCode(p().GetBelRek(0)), QStringLiteral("INGVPH2"));
    EXPECT_EQ(overzicht()->GekozenCode(p().GetLening(1)), QStringLiteral("INGVPH2AF"));
    for (StringControlAdapterT *vast : {p().GetLening(0), p().GetGemVerz(0), p().GetBelRek(0), p().GetLening(1)})
        EXPECT_FALSE(vast->GetEnabled()) << vast->Name.toStdString();
    EXPECT_TRUE(p().GetLening(2)->GetEnabled());
    EXPECT_FALSE(overzicht()->Modified());
}

TEST_F(ConstructieOverzichtPagina, INGVPH2WithoutAnInterestOnlyAmountLeavesTheSecondRowOpen)
{
    open(QStringLiteral("INGVPH2"));
    EXPECT_EQ(overzicht()->GekozenCode(p().GetLening(0)), QStringLiteral("INGVPH2BEL"));
    EXPECT_TRUE(overzicht()->GekozenCode(p().GetLening(1)).isEmpty());
    EXPECT_TRUE(p().GetLening(1)->GetEnabled());
}

} // namespace
