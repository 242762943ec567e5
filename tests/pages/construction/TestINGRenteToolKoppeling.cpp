// The rate tool behind the construction pages' seam: what a page's request
// becomes in the price tool's question, the relay's list as the page's
// periods, and the one switch that "Nee" to the retry question turns off for
// both seams.

#include "calculation/maximum/INGRenteService.h"
#include "core/platform/SecretStore.h"
#include "exchange/rates/INGRenteTool.h"
#include "model/ModelKantoorGeheimen.h"
#include "pages/construction/INGRenteToolKoppeling.h"
#include "pages/construction/LeningdeelRente.h"
#include "ui/controls/TarvoShowMessage.h"


#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct KoppelingRelayStandT
{
    ingrelay::RenteInfoUitT info;
    QString lijst;
    std::vector<bool> lijstVariabel;
};

class KoppelingRelayT : public ingrelay::IINGpricetoolProxy
{
public:
    explicit KoppelingRelayT(KoppelingRelayStandT &aStand) : fStand(aStand) {}
    ingrelay::RenteInfoUitT GetRenteInfo(const QString &) override { return fStand.info; }
    ingrelay::RentelijstUitT GetRentelijst(const QString &, bool aVariabel, bool) override
    {
        fStand.lijstVariabel.push_back(aVariabel);
        return {aVariabel ? QString() : fStand.lijst, fStand.info.error};
    }

private:
    KoppelingRelayStandT &fStand;
};

class INGRenteToolKoppelingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ingrente::INGrenteWS::VergeetAntwoorden();
        ZetINGRenteToolActief(true);
        omgeving.relay = [this] { return std::make_unique<KoppelingRelayT>(stand); };
        omgeving.apiKey = QStringLiteral("sleutel");
        KantoorGeheimFieldT::setSecretStore(&store);
    }
    void TearDown() override
    {
        KantoorGeheimFieldT::setSecretStore(nullptr);
        VerwijderINGRenteTool();
        ZetINGRenteToolActief(true);
        ingrente::INGrenteWS::VergeetAntwoorden();
    }

    static INGRenteAanvraagT aanvraag()
    {
        INGRenteAanvraagT a;
        a.productSoort = 2;
        a.restschuld = true;
        a.nietKenmerk75 = true;
        a.kenmerk41 = false;
        a.nhg = true;
        a.kenmerk76 = true;
        a.marktwaarde = 400000;
        a.hypotheekTotaal = 300000;
        a.leningdeelBedrag = 120000;
        return a;
    }

    KoppelingRelayStandT stand;
    ingrente::INGRenteToolOmgevingT omgeving;
    QTemporaryDir geheimen;
    SecretStoreT store{geheimen.path()};
};

} // namespace

TEST_F(INGRenteToolKoppelingTest, ThePagesRequestBecomesThePriceToolsQuestion)
{
    INGRenteToolPaginaT client(omgeving, aanvraag());
    client.StartVerzoek(1500);
    client.VoegLeningdeelToe(3, 60, 80000, 0, false, 0, 0, 0);
    client.GetRentelijst(1500);
    const pricetool::MortgageInput &m = client.client().Aanvraag().data.calculation.mortgage;
    EXPECT_TRUE(m.nhg);
    EXPECT_DOUBLE_EQ(m.totalPrincipalAmount, 300000);
    EXPECT_DOUBLE_EQ(m.value, 400000);
    // Not feature 75: the payment-account discount; feature 76 with a bonus:
    // the loyalty discount.
    ASSERT_EQ(m.discount.size(), 2u);
    EXPECT_EQ(m.discount[0].code, QStringLiteral("ABK"));
    EXPECT_EQ(m.discount[1].code, QStringLiteral("LBSR"));
    ASSERT_EQ(m.loanPart.size(), 2u);
    // The residual-debt part is the kind's variant.
    EXPECT_EQ(m.loanPart[0].productType, QStringLiteral("IN017"));
    EXPECT_DOUBLE_EQ(m.loanPart[0].principalAmount, 120000);
    EXPECT_EQ(m.loanPart[1].productType, QStringLiteral("IN003"));
    EXPECT_EQ(stand.lijstVariabel, (std::vector<bool>{true, false}));
    // The LBSR discount of the page's button is there once already.
    client.VoegLBSRKortingToe();
    EXPECT_EQ(client.client().Aanvraag().data.calculation.mortgage.discount.size(), 2u);
}

TEST_F(INGRenteToolKoppelingTest, TheRelaysListBecomesThePagesPeriods)
{
    stand.lijst = QStringLiteral(
        "<priceinfo><rente><a>4350</a><b>4100</b><c>150</c><d>-100</d><e>-250</e><f>250</f><g>0</g><h>120</h>"
        "<i>10 jaar vast</i><j>5400</j></rente></priceinfo>");
    INGRenteToolPaginaT client(omgeving, aanvraag());
    const INGRentelijstT lijst = client.GetRentelijst(0);
    ASSERT_TRUE(lijst.fout.isEmpty());
    ASSERT_EQ(lijst.perioden.size(), 1);
    const INGRentePeriodeT &p = lijst.perioden.first();
    EXPECT_EQ(p.naam, QStringLiteral("10 jaar vast"));
    EXPECT_EQ(p.maanden, 120);
    EXPECT_EQ(p.soort, 1);
    EXPECT_DOUBLE_EQ(p.rente, 4.35);
    EXPECT_DOUBLE_EQ(p.standaardRente, 4.1);
    EXPECT_DOUBLE_EQ(p.ltvOpslag, 0.15);
    EXPECT_DOUBLE_EQ(p.loyaliteitsAanpassing, -0.1);
    EXPECT_DOUBLE_EQ(p.actieveBetaalrekening, -0.25);
    EXPECT_DOUBLE_EQ(p.dagrenteOpslag, 0.25);

    stand.info.error = QStringLiteral("Geen rentes beschikbaar");
    ingrente::INGrenteWS::VergeetAntwoorden();
    EXPECT_EQ(client.GetRentelijst(0).fout, QStringLiteral("Geen rentes beschikbaar"));
}

TEST_F(INGRenteToolKoppelingTest, ACurrentLoanPartsFutureRateCarriesItsLoyaltyAdjustment)
{
    stand.info.Rente = 4.4;
    stand.info.Loyaliteitsfactor = -0.1;
    INGRenteToolPaginaT client(omgeving, aanvraag());
    client.VoegLoyaliteitskortingToe();
    const INGRenteInfoT info = client.GetRenteInfo(120, 4.5, 1000);
    EXPECT_DOUBLE_EQ(info.rente, 4.4);
    EXPECT_DOUBLE_EQ(info.aanpassing, -0.1);
    EXPECT_TRUE(info.melding.isEmpty());
    const pricetool::LoanPartInput &deel = client.client().Aanvraag().data.calculation.mortgage.loanPart.at(0);
    EXPECT_EQ(deel.loanPartType, QStringLiteral("LEGACY_AVERAGED"));
    EXPECT_DOUBLE_EQ(deel.averagedInterestRate.value_or(0), 0.045);

    ingrente::INGrenteWS::VergeetAntwoorden();
    stand.info.error = QStringLiteral("Middelrente onbekend");
    EXPECT_EQ(client.GetRenteInfo(120, 4.5, 1000).melding, QStringLiteral("Middelrente onbekend"));
}

TEST_F(INGRenteToolKoppelingTest, NoToTheRetryQuestionStopsBothSeamsUntilRestart)
{
    // Without the workstation's key the tool is not configured.
    EXPECT_FALSE(InstalleerINGRenteTool(QUrl(QStringLiteral("http://127.0.0.1:1"))));
    EXPECT_FALSE(INGrenteWS::inGebruik());
    ASSERT_TRUE(store.put(ingrente::kApiKeyNaam, QStringLiteral("sleutel")));
    // Nothing listens on port 1 of this machine.
    ASSERT_TRUE(InstalleerINGRenteTool(QUrl(QStringLiteral("http://127.0.0.1:1"))));
    ASSERT_TRUE(INGrenteWS::inGebruik());
    ASSERT_TRUE(INGRenteWST::isBeschikbaar());
    ScriptedDialogServiceT dialogs;
    dialogs.addAnswer(IDNO);
    std::unique_ptr<INGrenteWS> client = INGrenteWS::Create(aanvraag());
    ASSERT_TRUE(client);
    const INGRentelijstT lijst = client->GetRentelijst(0);
    EXPECT_EQ(lijst.fout, INGrenteWS::kGeenVerbinding);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts().at(0), INGrenteWS::VraagOpnieuw(INGrenteWS::lenerNaam()));
    EXPECT_FALSE(INGrenteWS::inGebruik());
    EXPECT_FALSE(INGRenteWST::isBeschikbaar());
    // The bridging page's rate: none rather than 0.
    ZetINGRenteToolActief(true);
    dialogs.addAnswer(IDNO);
    EXPECT_DOUBLE_EQ(INGrenteWS::Create(aanvraag())->GetOverbruggingsRente(), -1);

    VerwijderINGRenteTool();
    EXPECT_FALSE(INGrenteWS::Create(aanvraag()));
    EXPECT_FALSE(INGRenteWST::maak({}));
}

TEST(INGRenteRegels, AStandardRateLessItsSurchargeShowsAsTheRateItIs)
{
    // Dutch whatever the system's language, two decimals as rates are quoted.
    const std::pair<double, const char *> gevallen[] = {
        {4.1 - 0.25, "3,85"}, {-0.1, "-0,10"}, {4.125, "4,125"}, {3.95, "3,95"}, {5.1, "5,10"}, {4, "4,00"}};
    for (const auto &[rente, tekst] : gevallen)
        EXPECT_EQ(RenteGetal(rente), QString::fromUtf8(tekst)) << rente;
}
