// The rate tool's client: the price-tool question it writes, the run's memory
// of the relay's answers, the retry after a failed call and the rate list.

#include "calculation/maximum/INGRenteService.h"
#include "exchange/rates/INGrenteWSController.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <deque>

using ingrente::INGrenteInfo;
using ingrente::INGrenteWS;

namespace {

// A relay that answers what the test scripts, or fails, and counts.
struct NepRelayStandT
{
    int renteInfo = 0;
    int rentelijst = 0;
    std::vector<bool> lijstVariabel;
    ingrelay::RenteInfoUitT info;
    QString variabeleLijst;
    QString vasteLijst;
    // Calls still to fail, from the first.
    int mislukt = 0;
};

class NepRelayT : public ingrelay::IINGpricetoolProxy
{
public:
    explicit NepRelayT(NepRelayStandT &aStand) : fStand(aStand) {}
    ingrelay::RenteInfoUitT GetRenteInfo(const QString &) override
    {
        ++fStand.renteInfo;
        faal();
        return fStand.info;
    }
    ingrelay::RentelijstUitT GetRentelijst(const QString &, bool aVariabel, bool) override
    {
        ++fStand.rentelijst;
        fStand.lijstVariabel.push_back(aVariabel);
        faal();
        return {aVariabel ? fStand.variabeleLijst : fStand.vasteLijst, fStand.info.error};
    }

private:
    void faal()
    {
        if (fStand.mislukt > 0) {
            --fStand.mislukt;
            throw ingrelay::RelayFoutT(QStringLiteral("Verbinding geweigerd"));
        }
    }
    NepRelayStandT &fStand;
};

class INGrenteWSTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        INGrenteWS::VergeetAntwoorden();
        ZetINGRenteToolActief(true);
        stand.info.Rente = 3.95;
        stand.info.Basistarief = 4.1;
        stand.info.LTVtarief = 0.15;
        stand.info.Loyaliteitsfactor = -0.1;
        stand.info.Overbrug = 5.4;
    }
    void TearDown() override
    {
        INGrenteWS::VergeetAntwoorden();
        ZetINGRenteToolActief(true);
    }

    ingrente::INGRenteToolOmgevingT omgeving()
    {
        ingrente::INGRenteToolOmgevingT o;
        o.relay = [this] { return std::make_unique<NepRelayT>(stand); };
        o.apiKey = QStringLiteral("sleutel");
        o.vraagOpnieuw = [this] {
            ++vragen;
            const bool ja = antwoorden.empty() ? false : antwoorden.front();
            if (!antwoorden.empty())
                antwoorden.pop_front();
            return ja;
        };
        o.vandaag = [] { return QDate(2026, 9, 1); };
        return o;
    }
    INGrenteWS client(int aSoort = 2, double aHoofdsom = 150000, double aTotaal = 250000, double aWaarde = 400000,
                      bool aLoyaliteit = true)
    {
        return INGrenteWS(omgeving(), aSoort, aHoofdsom, aTotaal, aWaarde, aLoyaliteit, false, false, false, false);
    }

    NepRelayStandT stand;
    std::deque<bool> antwoorden;
    int vragen = 0;
};

// The question's "mortgage" element, read back from the XML handed on.
QDomElement hypotheekVan(const QString &aBericht, QDomDocument &aDocument)
{
    EXPECT_TRUE(aDocument.setContent(aBericht, true));
    return aDocument.elementsByTagNameNS(QString::fromLatin1(pricetool::kNamespace), QStringLiteral("mortgage"))
        .at(0)
        .toElement();
}

QStringList kindNamen(const QDomElement &e)
{
    QStringList namen;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        namen << k.localName();
    return namen;
}

QString kindTekst(const QDomElement &e, const char *aNaam)
{
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        if (k.localName() == QLatin1String(aNaam))
            return k.text();
    return QStringLiteral("<ontbreekt>");
}

} // namespace

TEST_F(INGrenteWSTest, AClientWithAllAmountsZeroAsksForTwoHundredThousandOnAPropertyOfTheSame)
{
    INGrenteWS c = client(2, 0, 0, 0);
    QString fout;
    c.GetRente(120, false, 0, 0, fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    QDomDocument d;
    const QDomElement m = hypotheekVan(c.LaatsteAanvraag(), d);
    EXPECT_EQ(kindTekst(m, "totalPrincipalAmount"), QStringLiteral("200000.000"));
    EXPECT_EQ(kindTekst(m, "value"), QStringLiteral("200000.000"));
    EXPECT_EQ(kindTekst(m.firstChildElement(), "principalAmount"), QStringLiteral("200000.000"));
    EXPECT_EQ(kindTekst(m, "nhg"), QStringLiteral("false"));
    // The body is the question itself: the key, then the data.
    const QDomElement vraag = d.elementsByTagNameNS(QString::fromLatin1(pricetool::kNamespace),
                                                    QStringLiteral("getInterestRateRequest"))
                                  .at(0)
                                  .toElement();
    EXPECT_EQ(kindNamen(vraag), (QStringList{QStringLiteral("apiKey"), QStringLiteral("data")}));
    EXPECT_EQ(kindTekst(vraag, "apiKey"), QStringLiteral("sleutel"));
}

TEST_F(INGrenteWSTest, TheBridgeQuestionCarriesFiveThousandAndOneFixedPartOfTenYears)
{
    INGrenteWS c = client();
    c.VoegLeningdeelToe(2, 60, 100000, 0, 0, 0);
    EXPECT_DOUBLE_EQ(c.GetOverbruggingsRente(), 5.4);
    QDomDocument d;
    const QDomElement m = hypotheekVan(c.LaatsteAanvraag(), d);
    EXPECT_EQ(kindTekst(m, "bridgeLoanAmount"), QStringLiteral("5000.000"));
    EXPECT_EQ(kindNamen(m).count(QStringLiteral("loanPart")), 1);
    const QDomElement deel = m.firstChildElement();
    EXPECT_EQ(kindTekst(deel, "interestAgreement"), QStringLiteral("FIXED"));
    EXPECT_EQ(kindTekst(deel, "revisionPeriodMonths"), QStringLiteral("120"));
    // Without an answer there is no bridge rate (not 0).
    INGrenteWS::VergeetAntwoorden();
    stand.info.error = QStringLiteral("Onbekend product");
    EXPECT_DOUBLE_EQ(client().GetOverbruggingsRente(), -1);
}

TEST_F(INGrenteWSTest, LoanPartsOfUpToThirteenMonthsAreVariable)
{
    struct GevalT
    {
        int maanden;
        const char *afspraak;
    };
    for (const GevalT g : {GevalT{1, "VARIABLE"}, GevalT{13, "VARIABLE"}, GevalT{14, "FIXED"}, GevalT{120, "FIXED"}}) {
        INGrenteWS c = client();
        c.BouwAanvraag(0);
        c.VoegLeningdeelToe(3, g.maanden, 80000, 0, 0, 0);
        const pricetool::LoanPartInput &deel = c.Aanvraag().data.calculation.mortgage.loanPart.at(1);
        EXPECT_EQ(deel.interestAgreement, QLatin1String(g.afspraak)) << g.maanden;
        EXPECT_EQ(deel.revisionPeriodMonths, g.maanden);
        EXPECT_EQ(deel.productType, QStringLiteral("IN003"));
        EXPECT_EQ(deel.loanPartType, QStringLiteral("NEW"));
    }
}

TEST_F(INGrenteWSTest, AnAveragedRateGoesAsAFractionOnALegacyPart)
{
    INGrenteWS c = client();
    QString fout;
    c.GetRente(120, false, 0, 4.5, fout);
    QDomDocument d;
    const QDomElement deel = hypotheekVan(c.LaatsteAanvraag(), d).firstChildElement();
    EXPECT_EQ(kindTekst(deel, "averagedInterestRate"), QStringLiteral("0.045"));
    EXPECT_EQ(kindTekst(deel, "loanPartType"), QStringLiteral("LEGACY_AVERAGED"));
    EXPECT_EQ(kindTekst(deel, "date"), QStringLiteral("2026-09-01"));
    // The wire order of a loan part.
    EXPECT_EQ(kindNamen(deel), (QStringList{"date", "loanPartType", "principalAmount", "productType",
                                            "interestAgreement", "revisionPeriodMonths", "averagedInterestRate"}));
}

TEST_F(INGrenteWSTest, ALoyaltyAmountOfZeroSendsNoLoyaltyDiscount)
{
    INGrenteWS zonder = client();
    QString fout;
    zonder.GetRente(120, false, 0, 0, fout);
    EXPECT_FALSE(zonder.LaatsteAanvraag().contains(QStringLiteral("LBSR")));
    QDomDocument d;
    // No discount at all: no "discount" element.
    EXPECT_FALSE(kindNamen(hypotheekVan(zonder.LaatsteAanvraag(), d)).contains(QStringLiteral("discount")));

    INGrenteWS met = client();
    met.GetRente(120, false, 2500, 0, fout);
    const pricetool::MortgageInput &m = met.Aanvraag().data.calculation.mortgage;
    ASSERT_EQ(m.discount.size(), 1u);
    EXPECT_EQ(m.discount[0].code, QStringLiteral("LBSR"));
    ASSERT_EQ(m.loanPart[0].loanPartDiscount.size(), 1u);
    EXPECT_DOUBLE_EQ(m.loanPart[0].loanPartDiscount[0].amount, 2500);
    // Added once only.
    met.VoegLoyaliteitskortingToe();
    EXPECT_EQ(met.Aanvraag().data.calculation.mortgage.discount.size(), 1u);
}

TEST_F(INGrenteWSTest, TwoLoanPartsComeBeforeTheDiscounts)
{
    INGrenteWS c(omgeving(), 2, 150000, 250000, 400000, false, true, true, true, false);
    c.BouwAanvraag(0);
    c.VoegLeningdeelToe(2, 120, 100000, 0, 0, 0);
    QString fout;
    c.GetRente(60, false, 0, 0, fout);
    QDomDocument d;
    EXPECT_EQ(kindNamen(hypotheekVan(c.LaatsteAanvraag(), d)),
              (QStringList{"loanPart", "loanPart", "discount", "discount", "nhg", "totalPrincipalAmount", "value"}));
    EXPECT_NE(c.LaatsteAanvraag().indexOf(QStringLiteral(">ABK<")), -1);
    EXPECT_LT(c.LaatsteAanvraag().indexOf(QStringLiteral(">ABK<")), c.LaatsteAanvraag().indexOf(QStringLiteral(">DRO<")));
}

TEST_F(INGrenteWSTest, TheSameQuestionTwiceCallsTheRelayOnceAndTomorrowIsAnotherQuestion)
{
    QString fout;
    EXPECT_DOUBLE_EQ(client().GetRente(120, false, 0, 0, fout), 3.95);
    // Another client of the run asking the same: from memory.
    EXPECT_DOUBLE_EQ(client().GetRente(120, false, 0, 0, fout), 3.95);
    EXPECT_EQ(stand.renteInfo, 1);
    INGrenteWS c = client();
    EXPECT_DOUBLE_EQ(c.GetRenteMorgen(120, false, 0, fout), 3.95);
    EXPECT_EQ(stand.renteInfo, 2);
    EXPECT_TRUE(c.LaatsteAanvraag().contains(QStringLiteral("2026-09-02")));
    // Tomorrow's flag is down again.
    c.GetRente(120, false, 0, 0, fout);
    EXPECT_TRUE(c.LaatsteAanvraag().contains(QStringLiteral("2026-09-01")));
}

TEST_F(INGrenteWSTest, EveryValueOfTheRelayIsCopiedIncludingTheBaseRate)
{
    stand.info.Betaalklantfactor = -0.25;
    stand.info.Dagrentefactor = 0.25;
    stand.info.Variabelefactor = 0.05;
    QString fout;
    const INGrenteInfo info = client().GetRenteInfo(120, false, 0, 0, fout);
    EXPECT_DOUBLE_EQ(info.Rente, 3.95);
    EXPECT_DOUBLE_EQ(info.Basistarief, 4.1);
    EXPECT_DOUBLE_EQ(info.LTVtarief, 0.15);
    EXPECT_DOUBLE_EQ(info.Loyaliteitsfactor, -0.1);
    EXPECT_DOUBLE_EQ(info.Betaalklantfactor, -0.25);
    EXPECT_DOUBLE_EQ(info.Dagrentefactor, 0.25);
    EXPECT_DOUBLE_EQ(info.Variabelefactor, 0.05);
    EXPECT_DOUBLE_EQ(info.Overbrug, 5.4);
    // The remembered answer is a full copy too.
    const INGrenteInfo opnieuw = client().GetRenteInfo(120, false, 0, 0, fout);
    EXPECT_EQ(stand.renteInfo, 1);
    EXPECT_DOUBLE_EQ(opnieuw.Basistarief, 4.1);
}

TEST_F(INGrenteWSTest, TheRelaysErrorTextComesOutUnchangedAndIsNotRemembered)
{
    stand.info.error = QStringLiteral("Product IN002 niet bekend bij de prijstool");
    QString fout;
    EXPECT_DOUBLE_EQ(client().GetRente(120, false, 0, 0, fout), -1);
    EXPECT_EQ(fout, stand.info.error);
    const INGrenteInfo info = client().GetRenteInfo(120, false, 0, 0, fout);
    EXPECT_DOUBLE_EQ(info.Rente, -1);
    EXPECT_EQ(stand.renteInfo, 2);
    EXPECT_EQ(vragen, 0);
    EXPECT_TRUE(INGRenteToolActief());
}

TEST_F(INGrenteWSTest, NoToTheRetryQuestionTurnsTheToolOffForTheRun)
{
    stand.mislukt = 1;
    antwoorden = {false};
    QString fout;
    EXPECT_DOUBLE_EQ(client().GetRente(120, false, 0, 0, fout), -1);
    EXPECT_EQ(fout, INGrenteWS::kGeenVerbinding);
    EXPECT_EQ(vragen, 1);
    EXPECT_FALSE(INGRenteToolActief());
    // Both seams read the one switch.
    EXPECT_FALSE(INGRenteWST::isInGebruik());
    EXPECT_FALSE(INGRenteWST::isBeschikbaar());
}

TEST_F(INGrenteWSTest, KeepTryingAsksOnceMoreAndASecondFailureIsAnErrorText)
{
    // The second attempt answers.
    stand.mislukt = 1;
    antwoorden = {true};
    QString fout;
    EXPECT_DOUBLE_EQ(client().GetRente(120, false, 0, 0, fout), 3.95);
    EXPECT_TRUE(fout.isEmpty());
    EXPECT_EQ(stand.renteInfo, 2);

    // Both fail: the failure's text, nothing remembered, the tool stays on.
    INGrenteWS::VergeetAntwoorden();
    stand.mislukt = 2;
    antwoorden = {true};
    EXPECT_DOUBLE_EQ(client().GetRente(120, false, 0, 0, fout), -1);
    EXPECT_EQ(fout, QStringLiteral("Verbinding geweigerd"));
    EXPECT_EQ(vragen, 2);
    EXPECT_TRUE(INGRenteToolActief());
    EXPECT_DOUBLE_EQ(client().GetRente(120, false, 0, 0, fout), 3.95);
    EXPECT_EQ(stand.renteInfo, 5);
}

TEST_F(INGrenteWSTest, AListElementIsReadByPositionInThousandths)
{
    const QString lijst = QStringLiteral(
        "<priceinfo><r><a>4250</a><b>4100</b><c>200</c><d>-100</d><e>0</e><f>0</f><g>0</g><h>120</h>"
        "<i>10 jaar vast</i><j>5000</j></r></priceinfo>");
    std::vector<INGrenteInfo> records;
    INGrenteWS::LeesRentelijst(lijst, 1, records);
    ASSERT_EQ(records.size(), 1u);
    const INGrenteInfo &r = records[0];
    EXPECT_DOUBLE_EQ(r.Rente, 4.25);
    EXPECT_DOUBLE_EQ(r.Basistarief, 4.1);
    EXPECT_DOUBLE_EQ(r.LTVtarief, 0.2);
    EXPECT_DOUBLE_EQ(r.Loyaliteitsfactor, -0.1);
    EXPECT_DOUBLE_EQ(r.Betaalklantfactor, 0);
    EXPECT_EQ(r.Periode, 120);
    EXPECT_EQ(r.Omschrijving, QStringLiteral("10 jaar vast"));
    EXPECT_DOUBLE_EQ(r.Overbrug, 5);
    EXPECT_EQ(r.RenteSoort, 1);

    for (const QString &anders : {QStringLiteral("<prijzen><r><a>4250</a></r></prijzen>"), QStringLiteral("geen xml"),
                                  QString()}) {
        INGrenteWS::LeesRentelijst(anders, 1, records);
        EXPECT_EQ(records.size(), 1u) << anders.toStdString();
    }
}

TEST_F(INGrenteWSTest, TheListHoldsTheVariableRatesThenTheFixedAndIsRemembered)
{
    stand.variabeleLijst = QStringLiteral(
        "<priceinfo><r><a>4400</a><b>4400</b><c>0</c><d>0</d><e>0</e><f>0</f><g>0</g><h>1</h><i>Variabel</i>"
        "<j>5400</j></r></priceinfo>");
    stand.vasteLijst = QStringLiteral(
        "<priceinfo><r><a>3950</a><b>3950</b><c>0</c><d>0</d><e>0</e><f>0</f><g>0</g><h>60</h><i>5 jaar vast</i>"
        "<j>5400</j></r><r><a>4100</a><b>4100</b><c>0</c><d>0</d><e>0</e><f>0</f><g>0</g><h>120</h>"
        "<i>10 jaar vast</i><j>5400</j></r></priceinfo>");
    INGrenteWS c = client();
    QString fout;
    c.GetRentelijst(fout, 0);
    ASSERT_TRUE(fout.isEmpty());
    ASSERT_EQ(c.Rentelijst().size(), 3u);
    EXPECT_EQ(c.Rentelijst()[0].RenteSoort, 2);
    EXPECT_EQ(c.Rentelijst()[1].RenteSoort, 1);
    EXPECT_EQ(c.Rentelijst()[2].Omschrijving, QStringLiteral("10 jaar vast"));
    EXPECT_EQ(stand.lijstVariabel, (std::vector<bool>{true, false}));
    // The same page again: both lists from memory, the list not doubled.
    c.GetRentelijst(fout, 0);
    EXPECT_EQ(stand.rentelijst, 2);
    EXPECT_EQ(c.Rentelijst().size(), 3u);

    // An error on the variable pass stops before the fixed one.
    INGrenteWS::VergeetAntwoorden();
    stand.info.error = QStringLiteral("Geen rentes");
    c.GetRentelijst(fout, 0);
    EXPECT_EQ(fout, QStringLiteral("Geen rentes"));
    EXPECT_TRUE(c.Rentelijst().empty());
    EXPECT_EQ(stand.rentelijst, 3);
}

TEST(INGrenteWSProductType, ByKindAndVariant)
{
    struct GevalT
    {
        int soort;
        const char *zonder;
        const char *met;
    };
    for (const GevalT g : {GevalT{1, "IN001", "IN001"}, GevalT{2, "IN002", "IN017"}, GevalT{3, "IN003", "IN018"},
                           GevalT{4, "IN010", "IN010"}, GevalT{5, "IN006", "IN006"}, GevalT{8, "IN006", "IN006"},
                           GevalT{9, "IN006", "IN006"}, GevalT{6, "IN007", "IN007"}, GevalT{10, "IN016", "IN016"},
                           GevalT{12, "IN008", "IN008"}, GevalT{7, "", ""}, GevalT{0, "", ""}}) {
        EXPECT_EQ(INGrenteWS::ProductType(g.soort, false), QLatin1String(g.zonder)) << g.soort;
        EXPECT_EQ(INGrenteWS::ProductType(g.soort, true), QLatin1String(g.met)) << g.soort;
    }
}

TEST(INGpricetoolAntwoord, NamesAndPeriodsAreReadFromTheirOwnPlaces)
{
    const QString ns = QString::fromLatin1(pricetool::kNamespace);
    const QString xml = QStringLiteral(
        "<getInterestRateResponse xmlns='%1'><data><calculation><correlationId>c-1</correlationId><mortgage>"
        "<loanPart><interestRate revisionPeriodMonths='120'>4.125</interestRate><interestRate>4.4</interestRate>"
        "<interestRateChangeForLtv>0.150</interestRateChangeForLtv>"
        "<basicInterestRate revisionPeriodMonths='120'>3.850</basicInterestRate>"
        "<loanPartDiscount><code>LBSR</code><name>Loyaliteitsbonus</name>"
        "<interestRateChange revisionPeriodMonths='120'>-0.100</interestRateChange></loanPartDiscount>"
        "</loanPart><loanPart><errorMessage><errorCode>E12</errorCode><errorMessage>Onbekend product</errorMessage>"
        "</errorMessage></loanPart>"
        "<discount><code>ABK</code></discount><unassignedPrincipalAmount>0.000</unassignedPrincipalAmount>"
        "<bridgeLoanInterestRate>5.400</bridgeLoanInterestRate></mortgage></calculation></data>"
        "</getInterestRateResponse>")
                            .arg(ns);
    QDomDocument d;
    ASSERT_TRUE(d.setContent(xml, true));
    const pricetool::GetInterestRateResponse2 a = pricetool::leesGetInterestRateResponse(d.documentElement());
    const pricetool::CalculationOutput &c = a.data.calculation;
    EXPECT_EQ(c.correlationId, QStringLiteral("c-1"));
    ASSERT_EQ(c.mortgage.loanPart.size(), 2u);
    const pricetool::LoanPartOutput &deel = c.mortgage.loanPart[0];
    ASSERT_EQ(deel.interestRate.size(), 2u);
    EXPECT_DOUBLE_EQ(deel.interestRate[0].waarde, 4.125);
    EXPECT_EQ(deel.interestRate[0].revisionPeriodMonths, 120);
    EXPECT_FALSE(deel.interestRate[1].revisionPeriodMonths);
    EXPECT_DOUBLE_EQ(deel.interestRateChangeForLtv.value_or(-1), 0.15);
    ASSERT_EQ(deel.loanPartDiscount.size(), 1u);
    EXPECT_EQ(deel.loanPartDiscount[0].name_, QStringLiteral("Loyaliteitsbonus"));
    EXPECT_DOUBLE_EQ(deel.loanPartDiscount[0].interestRateChange.at(0).waarde, -0.1);
    ASSERT_EQ(c.mortgage.loanPart[1].errorMessage.size(), 1u);
    EXPECT_EQ(c.mortgage.loanPart[1].errorMessage[0].errorCode, QStringLiteral("E12"));
    EXPECT_FALSE(c.mortgage.loanPart[1].errorMessage[0].field);
    EXPECT_EQ(c.mortgage.discount.at(0).code, QStringLiteral("ABK"));
    EXPECT_DOUBLE_EQ(c.mortgage.bridgeLoanInterestRate.value_or(-1), 5.4);
}

TEST_F(INGrenteWSTest, ARateOutsideZeroToTwentyPercentIsRefusedWithAMessageAndNotRemembered)
{
    const struct
    {
        double rente;
        double overbrug;
        bool geweigerd;
    } gevallen[] = {
        {0.0, 5.4, false}, {20.0, 5.4, false}, {-0.01, 5.4, true}, {20.01, 5.4, true},
        {395, 5.4, true},  {3.95, 54, true},   {3.95, 0, false},
    };
    for (const auto &g : gevallen) {
        INGrenteWS::VergeetAntwoorden();
        stand.info.Rente = g.rente;
        stand.info.Overbrug = g.overbrug;
        const int voor = stand.renteInfo;
        QString fout;
        const double rente = client().GetRente(120, false, 0, 0, fout);
        if (g.geweigerd) {
            EXPECT_DOUBLE_EQ(rente, -1) << g.rente;
            EXPECT_TRUE(fout.contains(QStringLiteral("buiten 0 tot 20 %"))) << fout.toStdString();
            // Not remembered: the next question asks the relay again.
            client().GetRente(120, false, 0, 0, fout);
            EXPECT_EQ(stand.renteInfo, voor + 2) << g.rente;
        } else {
            EXPECT_DOUBLE_EQ(rente, g.rente);
            EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
        }
    }
}

TEST_F(INGrenteWSTest, AListRecordWithARateOutsideTheRangeIsLeftOut)
{
    const QString lijst = QStringLiteral(
        "<priceinfo><r><a>4250</a><b>4100</b><c>200</c><d>-100</d><e>0</e><f>0</f><g>0</g><h>120</h>"
        "<i>10 jaar vast</i><j>5000</j></r>"
        "<r><a>425000</a><b>4100</b><c>200</c><d>-100</d><e>0</e><f>0</f><g>0</g><h>60</h>"
        "<i>5 jaar vast</i><j>5000</j></r>"
        "<r><a>-250</a><b>4100</b><c>200</c><d>-100</d><e>0</e><f>0</f><g>0</g><h>12</h>"
        "<i>1 jaar vast</i><j>5000</j></r></priceinfo>");
    std::vector<INGrenteInfo> records;
    EXPECT_EQ(INGrenteWS::LeesRentelijst(lijst, 1, records), 2);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Omschrijving, QStringLiteral("10 jaar vast"));
}
