// The obligation resolvers: consumer credits, alimony to the ex-partner and
// for a child, and the register obligations, per field.

#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

namespace {

class HDNVerplichtingResolverTest : public HDNAanvragerFixtureT
{
public:
    HDNVerplichtingResolverTest()
    {
        code = QStringLiteral("NN");
        versie = 70;
    }

    QString krediet(const QString &aVeld, const QString &aSoort = QStringLiteral("ClientCK2"),
                    const QString &aPad = kHDNVerplichtingenPad)
    {
        VerplichtingFieldT &k = aSoort.endsWith(QLatin1String("1")) ? bijAfVer().ConsumptiefKrediet1
                                                                    : bijAfVer().ConsumptiefKrediet2;
        return HDNPartijWaarde(resolve(aPad, aVeld, 0, [&k, aSoort](HDNVeldT &v, const HDNResolveAanroepT &r) {
            ResolveKredieten(v, r, k, aSoort);
        }));
    }
    QString bkr(const QString &aVeld, const QString &aSoort = QStringLiteral("ClientCK2"))
    {
        VerplichtingBKRDataT &v = register_();
        return HDNPartijWaarde(resolve(kHDNVerplichtingenPad, aVeld, 0,
                                       [&v, aSoort](HDNVeldT &f, const HDNResolveAanroepT &r) {
                                           ResolveVerplichtingen(f, r, v, aSoort);
                                       }));
    }
    VerplichtingBKRDataT &register_() { return inkomen().Verplichtingen.getVerplichtingenBKR(0); }
};

} // namespace

// What the mortgage pays off is the balance the financing need holds: 33
// instalments of 320 would be 10.560 with the interest still to come, the
// balance 9.600; without a balance the months times the instalment serve.
TEST_F(HDNVerplichtingResolverTest, AnInstalmentLoanPaidOffSendsItsBalance)
{
    const struct
    {
        double saldo;
        const char *verwacht;
    } gevallen[] = {{9600.0, "9600.00"}, {0.0, "10560.00"}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.verwacht);
        VerplichtingFieldT &k = bijAfVer().ConsumptiefKrediet2;
        k.Bedrag.setValue(320.0);
        k.Opgenomen.setValue(g.saldo);
        k.Duur.setValue(33);
        berekening().AflVerplClient2.setValue(2);
        EXPECT_EQ(krediet(QStringLiteral("Aflosbedrag")), QString::fromLatin1(g.verwacht));
    }
}

TEST_F(HDNVerplichtingResolverTest, AflopendKredietUitHypotheekAfgelost)
{
    VerplichtingFieldT &k = bijAfVer().ConsumptiefKrediet2;
    k.Bedrag.setValue(150.0);
    k.Opgenomen.setValue(2400.0);
    k.Duur.setValue(16);
    k.Limiet.setValue(3000.0);
    berekening().AflVerplClient2.setValue(2);

    const std::pair<const char *, const char *> kVersie70[] = {
        {"Verplichting", "04 Aflopend krediet of lening"},
        {"VerplichtingPerJaar", "1800.00"},
        {"VerplichtingBedrag", "2400.00"},
        {"LimietDoorlopendKrediet", "3000.00"},
        {"VerplichtingInMnd", "16"},
        {"Aflossing", "N Nee"},
        {"Aflosbedrag", "2400.00"},
        {"AfgelostDoorHypotheek", "J Ja"},
        {"AfgelostDoorHyp", "J Ja"},
        {"VerplichtingLopendJN", "N Nee"},
        {"PctConsumptief", "100.000"},
        {"ContractNr", "<weg>"},
        {"VerplichtingOmschr", "<weg>"},
    };
    for (const auto &[veld, waarde] : kVersie70)
        EXPECT_EQ(krediet(QString::fromLatin1(veld)), QString::fromUtf8(waarde)) << veld;
    EXPECT_EQ(k.Bedrag.getState(), hdnVerplicht);
    EXPECT_EQ(k.Opgenomen.getState(), hdnVerplicht);

    versie = 46;
    EXPECT_EQ(krediet(QStringLiteral("Aflosbedrag")), QStringLiteral("<weg>"));
    EXPECT_EQ(krediet(QStringLiteral("AfgelostDoorHyp")), QStringLiteral("02 Aflossen uit hypotheek"));

    // A field walked under another path keeps its load value.
    EXPECT_EQ(krediet(QStringLiteral("Verplichting"), QStringLiteral("ClientCK2"), QStringLiteral("Aanvrager")),
              QStringLiteral("<ongemoeid>"));
}

TEST_F(HDNVerplichtingResolverTest, DoorlopendKredietEnDeVerschillendeGeldverstrekkers)
{
    VerplichtingFieldT &k = bijAfVer().ConsumptiefKrediet1;
    k.Bedrag.setValue(0.0);
    k.Limiet.setValue(5000.0);
    k.Opgenomen.setValue(1200.0);
    EXPECT_EQ(krediet(QStringLiteral("Verplichting"), QStringLiteral("ClientCK1")), QStringLiteral("05 Doorlopend krediet"));
    EXPECT_EQ(krediet(QStringLiteral("VerplichtingPerJaar"), QStringLiteral("ClientCK1")), QStringLiteral("<weg>"));
    EXPECT_EQ(krediet(QStringLiteral("VerplichtingBedrag"), QStringLiteral("ClientCK1")), QStringLiteral("<weg>"));
    EXPECT_EQ(krediet(QStringLiteral("VerplichtingInMnd"), QStringLiteral("ClientCK1")), QStringLiteral("999"));
    EXPECT_EQ(k.Duur.getState(), hdnOptioneel);
    code = QStringLiteral("RG");
    EXPECT_EQ(krediet(QStringLiteral("VerplichtingPerJaar"), QStringLiteral("ClientCK1")), QStringLiteral("100.00"));
    // Without arrangement the yearly amount stays as loaded.
    zonderArrangement();
    EXPECT_EQ(krediet(QStringLiteral("VerplichtingPerJaar"), QStringLiteral("ClientCK1")), QStringLiteral("<ongemoeid>"));
    EXPECT_EQ(krediet(QStringLiteral("Aflossing"), QStringLiteral("ClientCK1")), QStringLiteral("<ongemoeid>"));
}

TEST_F(HDNVerplichtingResolverTest, RegisterDoorlopendZonderTermijnBijRG)
{
    VerplichtingBKRDataT &v = register_();
    v.Soort.setValue(0);
    v.Maandtermijn.setValue(0.0);
    v.UitstaandSaldo.setValue(0.0);
    v.Limiet.setValue(5000.0);
    code = QStringLiteral("RG");
    EXPECT_EQ(bkr(QStringLiteral("VerplichtingPerJaar"), QStringLiteral("ClientCK1")), QStringLiteral("100.00"));
    EXPECT_EQ(bkr(QStringLiteral("VerplichtingInMnd"), QStringLiteral("ClientCK1")), QStringLiteral("999"));
    EXPECT_EQ(bkr(QStringLiteral("LimietDoorlopendKrediet"), QStringLiteral("ClientCK1")), QStringLiteral("5000.00"));
    EXPECT_EQ(bkr(QStringLiteral("Verplichting"), QStringLiteral("ClientCK1")), QStringLiteral("05 Doorlopend krediet"));
}

TEST_F(HDNVerplichtingResolverTest, StudieleningPerGeldverstrekker)
{
    register_().Soort.setValue(7);
    code = QStringLiteral("DL");
    EXPECT_EQ(bkr(QStringLiteral("Verplichting")), QStringLiteral("99 Overig"));
    EXPECT_EQ(bkr(QStringLiteral("VerplichtingOmschr")), QStringLiteral("12 Studielening"));
    code = QStringLiteral("NN");
    EXPECT_EQ(bkr(QStringLiteral("Verplichting")), QStringLiteral("12 Studielening"));
    EXPECT_EQ(bkr(QStringLiteral("VerplichtingOmschr")), QStringLiteral("<weg>"));
    zonderArrangement();
    EXPECT_EQ(bkr(QStringLiteral("Verplichting")), QStringLiteral("12 Studielening"));
}

TEST_F(HDNVerplichtingResolverTest, RestschuldTeltDeMaandenTotDeEinddatum)
{
    VerplichtingBKRDataT &v = register_();
    v.Soort.setValue(8);
    v.UitstaandSaldo.setValue(9000.0);
    v.Maandtermijn.setValue(0.0);
    v.Einddatum.setValue(MakeDate(1, 3, 2030));
    vandaag = MakeDate(20, 1, 2026);
    EXPECT_EQ(bkr(QStringLiteral("VerplichtingInMnd")), QStringLiteral("50"));
    EXPECT_TRUE(geheel);
    EXPECT_EQ(bkr(QStringLiteral("Verplichting")), QStringLiteral("99 Overig"));
    EXPECT_EQ(bkr(QStringLiteral("VerplichtingOmschr")), QStringLiteral("restschuldfinanciering"));
    // Mended: without an end date there is no month count to make.
    v.Einddatum.setNull();
    EXPECT_EQ(bkr(QStringLiteral("VerplichtingInMnd")), QStringLiteral("999"));
}

TEST_F(HDNVerplichtingResolverTest, RegisterAflossenEnBox)
{
    VerplichtingBKRDataT &v = register_();
    v.Aflossen.setValue(2);
    EXPECT_EQ(bkr(QStringLiteral("Aflosbedrag")), QStringLiteral("6000.00"));
    EXPECT_EQ(bkr(QStringLiteral("AfgelostDoorHypotheek")), QStringLiteral("J Ja"));
    EXPECT_EQ(bkr(QStringLiteral("AfgelostDoorHyp")), QStringLiteral("02 Aflossen uit hypotheek"));
    EXPECT_EQ(bkr(QStringLiteral("Aflossing")), QStringLiteral("N Nee"));
    versie = 44;
    EXPECT_EQ(bkr(QStringLiteral("AfgelostDoorHyp")), QStringLiteral("J Ja"));
    v.Aflossen.setValue(1);
    EXPECT_EQ(bkr(QStringLiteral("Aflossing")), QStringLiteral("J Ja"));
    EXPECT_EQ(bkr(QStringLiteral("Aflosbedrag")), QStringLiteral("<weg>"));
    // The consumptive share is a percentage of the message: three decimals.
    EXPECT_EQ(bkr(QStringLiteral("PctConsumptief")), QStringLiteral("100.000"));
    v.Box1Box3.setValue(2);
    EXPECT_EQ(bkr(QStringLiteral("PctConsumptief")), QStringLiteral("0.000"));
}

TEST_F(HDNVerplichtingResolverTest, AlimentatieVoorKindEnExPartner)
{
    const auto kind = [this](const QString &aVeld) {
        return HDNPartijWaarde(resolve(kHDNVerplichtingenPad, aVeld, 0, [](HDNVeldT &v, const HDNResolveAanroepT &r) {
            ResolveAlimentatieKinderen(v, r, 216, QStringLiteral("ClientAVK"), 250.0);
        }));
    };
    EXPECT_EQ(kind(QStringLiteral("Verplichting")), QStringLiteral("01 Alimentatieverplichting t.g.v. kinderen"));
    EXPECT_EQ(kind(QStringLiteral("VerplichtingPerJaar")), QStringLiteral("3000.00"));
    EXPECT_EQ(kind(QStringLiteral("VerplichtingInMnd")), QStringLiteral("216"));
    EXPECT_EQ(kind(QStringLiteral("AfgelostDoorHypotheek")), QStringLiteral("N Nee"));
    EXPECT_EQ(kind(QStringLiteral("Aflossing")), QStringLiteral("<weg>"));

    DuurBedragFieldT &ali = bijAfVer().AlimentatieVerplichtingen;
    ali.Bedrag.setValue(6000.0);
    const auto partner = [this, &ali](const QString &aVeld) {
        return HDNPartijWaarde(resolve(kHDNVerplichtingenPad, aVeld, 0, [&ali](HDNVeldT &v, const HDNResolveAanroepT &r) {
            ResolveAlimentatiePartner(v, r, ali, QStringLiteral("ClientAV"));
        }));
    };
    EXPECT_EQ(partner(QStringLiteral("Verplichting")), QStringLiteral("02 Alimentatieverplichting t.g.v. partner"));
    EXPECT_EQ(partner(QStringLiteral("VerplichtingPerJaar")), QStringLiteral("6000.00"));
    EXPECT_EQ(partner(QStringLiteral("VerplichtingInMnd")), QStringLiteral("999"));
    ali.Duur.setValue(48);
    EXPECT_EQ(partner(QStringLiteral("VerplichtingInMnd")), QStringLiteral("48"));
    code = QStringLiteral("DL");
    EXPECT_EQ(partner(QStringLiteral("Aflossing")), QStringLiteral("N Nee"));
}
