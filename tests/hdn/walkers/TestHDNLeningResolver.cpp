// The loan resolver: amounts, kind of loan, costs and yes/no fields, the
// dates and the tailor-made solution; the lender, product, arrangement and
// loan codes, and the commission choice.

#include "hdn/walkers/HDNLeningResolver.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelVermogen.h"
#include "tests/hdn/HDNTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct LeningUitkomstT
{
    QString waarde;
    bool gezet = false;
    bool weglaten = false;
    bool isReferentie = false;
};

// The lender record of the message; none when code is empty.
struct LeningGeldgeverT
{
    QString code = QStringLiteral("XX");
    int versie = 150;
    int id = 911;
};

// The arrangement of the message; none when absent.
struct LeningArrangementT
{
    bool aanwezig = true;
    int maatschappijId = 911;
    QString productNaam = QStringLiteral("Demonstratie hypotheek");
    QString productCode = QStringLiteral("DEMO1");
    QString leningType = QStringLiteral("XX001 Demonstratie");
};

constexpr const char *kHuidigeGeldgever = "Demonstratie Bank";

class HDNLeningResolverTest : public ::testing::Test
{
protected:
    HDNLeningResolverTest()
    {
        b().getScenariosVervolg().HypotheekMeeverhuizen.setValue(false);
        koop().Geldverstrekker.setValue(QString::fromLatin1(kHuidigeGeldgever));
    }

    HypotheekBerekeningItemDataT &b() { return *dossier->getHypotheekBerekening(); }
    HuidigeSituatieDataT &hs() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    HSKoopFieldT &koop() { return hs().getHuidigeWoonsituatie().Koop; }
    OnderpandItemDataT &onderpand()
    {
        return hs().OnderpandGegevens.getAnalyseOnderpand().getOnderpand().getOnderpandItem();
    }
    LeningdeelArrayFieldT &delen()
    {
        return b().HypotheekConstructie.getHypConstructie().LeningDelen;
    }
    // The loan parts' arrangements, in order ("" for a part without one).
    void zetDelen(const QStringList &anArrangementen)
    {
        while (delen().getCount() < anArrangementen.size())
            delen().addNew();
        for (int i = 0; i < delen().getCount(); ++i)
            delen().getItems(i).Arrangement.setValue(
                i < anArrangementen.size() ? anArrangementen.at(i) : QString());
    }

    HDNProductGegevensT producten()
    {
        HDNProductGegevensT p;
        p.leningProduct = [this](const QString &aCode) -> std::shared_ptr<HypotheekBlackboxT> {
            opgezocht.append(aCode);
            const auto it = complex.find(aCode);
            if (it == complex.end())
                return nullptr;
            auto product = std::make_shared<HypotheekBlackboxT>();
            product->naam = aCode;
            product->IsComplexProduct = it->second;
            return product;
        };
        p.hdnMaatschappijCode = [this](const QString &aNaam) {
            return aNaam == QLatin1String(kHuidigeGeldgever) ? huidigeCode : QStringLiteral("ZZ");
        };
        p.maatwerkOplCode = [](int aMotivatie, QString &aCode) {
            if (aMotivatie == 5)
                aCode = QStringLiteral("MW005 Maatwerk vijf");
        };
        return p;
    }

    LeningUitkomstT los(const QString &aPad, const QString &aVeld,
                        std::uint8_t aVerplicht = hdnConditioneel)
    {
        HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
        omgeving.diensten = fKlok.diensten();
        omgeving.diensten.kantoor = [this](const QString &) { return &fKantoor.kantoor(); };
        const HDNProductGegevensT gegevens = producten();
        HDNWandelingT wandeling(*dossier, b(), dossier->HuidigeSituatie, omgeving, gegevens);
        if (arrangement.aanwezig) {
            auto a = std::make_shared<ArrangementBlackboxT>();
            a->GUID = b().ArrangementId.getValue();
            a->MaatschappijGUID = arrangement.maatschappijId;
            a->LeningMaatschappijID = geldgever.id;
            a->HDNProductnaam = arrangement.productNaam;
            a->HDNProductcode = arrangement.productCode;
            a->HDNCodeLeningMijType = arrangement.leningType;
            wandeling.HuidigArrangement = a;
        }
        if (!geldgever.code.isEmpty()) {
            auto m = std::make_shared<BlackboxMaatschappijT>();
            m->GUID = geldgever.id;
            m->Naam = QStringLiteral("Demonstratie ") + geldgever.code;
            m->MaatspCode = geldgever.code;
            m->HDNversie = geldgever.versie;
            m->HDNMaatschappijNaam =
                geldgever.code + QStringLiteral(" Demonstratie ") + geldgever.code;
            wandeling.HuidigeMaatschappij = m;
        }
        wandeling.IsABN = isABN;
        wandeling.IsStater = isStater;

        HDNEntiteitT entiteit;
        entiteit.Naam = aPad.section(QLatin1Char('.'), -1);
        HDNVeldT &veld = entiteit.Velden.Voegtoe(aVeld, std::make_unique<HDNVeldT>());
        veld.Naam = aVeld;
        veld.Verplicht = aVerplicht;
        HDNWandelInvoerT invoer;
        invoer.aPad = aPad;
        wandeling.Resolve(kHDNLeningResolver, veld,
                          HDNResolveAanroepT{entiteit, wandeling, invoer, 1});
        laatsteProduct = wandeling.HuidigLeningProduct;
        return {veld.Waarde.tekst(), veld.Waarde.isGezet(), veld.Weglaten, veld.IsReferentie};
    }
    LeningUitkomstT lening(const QString &aVeld) { return los(QStringLiteral("Lening"), aVeld); }
    QString waarde(const QString &aVeld) { return lening(aVeld).waarde; }

    // The office keeps its number at the lending lender under this name.
    void zetKantoorNaam(const QString &aNaam)
    {
        TPIDDataT &tpid = fKantoor.kantoor().TPIDs.addNew();
        tpid.mijdid.setValue(QStringLiteral("Demonstratie ") + geldgever.code);
        tpid.arrangementnaam.setValue(aNaam);
    }

    HDNVasteKlokT fKlok{MakeDate(15, 6, 2026) + 0.5};
    HDNKantoorT fKantoor;
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    LeningGeldgeverT geldgever;
    LeningArrangementT arrangement;
    bool isABN = false;
    bool isStater = false;
    QString huidigeCode = QStringLiteral("XX");
    std::map<QString, bool> complex;
    QStringList opgezocht;
    std::shared_ptr<HypotheekBlackboxT> laatsteProduct;
};

void expectWeg(const LeningUitkomstT &u)
{
    EXPECT_TRUE(u.weglaten);
    EXPECT_EQ(u.waarde, QString());
}

// ---- amounts -------------------------------------------------------------------------------

TEST_F(HDNLeningResolverTest, HypotheekBedragOmzettingTeltDeDelenMetArrangement)
{
    b().SoortScenario.setValue(7);
    zetDelen({QStringLiteral("XX1"), QString(), QStringLiteral("XX3")});
    const double box[3][2] = {{100000.0, 5000.0}, {40000.0, 9999.0}, {20000.0, 1234.5}};
    for (int i = 0; i < 3; ++i) {
        delen().getItems(i).BedragBox1.setValue(box[i][0]);
        delen().getItems(i).BedragBox3.setValue(box[i][1]);
    }
    EXPECT_EQ(waarde(QStringLiteral("HypotheekBedrag")),
              FloatToDotText(b().getHypotheekbedrag() + 126234.5));
}

TEST_F(HDNLeningResolverTest, BedragenMetTweeDecimalen)
{
    onderpand().Bankgarantie.setValue(true);
    const std::pair<double, const char *> kGevallen[] = {
        {150000.0, "150000.00"}, {1234.5, "1234.50"}, {0.004, "0.00"}};
    for (const auto &[bedrag, tekst] : kGevallen) {
        onderpand().Bankgarantiebedrag.setValue(bedrag);
        EXPECT_EQ(waarde(QStringLiteral("BankGarantieBedrag")), QLatin1String(tekst)) << bedrag;
    }
    onderpand().Bankgarantiebedrag.setValue(0.0);
    expectWeg(lening(QStringLiteral("BankGarantieBedrag")));
}

TEST_F(HDNLeningResolverTest, InschrijvingNooitLagerDanHypotheekEnMarkeertVierFinancieringen)
{
    BestaandeBouwDataT &bouw = b().AankoopBestaandeBouw.getBestaandeBouw();
    bouw.Koopsom.setValue(300000.0);
    bouw.HypothecaireInschrijving.setValue(50000.0);
    ASSERT_GT(b().getHypotheekbedrag(),
              b().getHypothecaireInschrijvingFT(dossier->HuidigeSituatie));
    EXPECT_EQ(
        los(QStringLiteral("Lening"), QStringLiteral("HypothecaireInschrijving"), hdnOptioneel)
            .waarde,
        FloatToDotText(b().getHypotheekbedrag()));
    EXPECT_EQ(b().AankoopNieuwbouw.getNieuwbouw().HypothecaireInschrijving.getState(),
              hdnOptioneel);
    EXPECT_EQ(bouw.HypothecaireInschrijving.getState(), hdnOptioneel);
    EXPECT_EQ(b().TweedeHypotheek.getTweedeHypotheek().HypothecaireInschrijving.getState(),
              hdnOptioneel);
    EXPECT_EQ(b().Oversluiten.getOversluiten().HypothecaireInschrijving.getState(), hdnOptioneel);

    bouw.HypothecaireInschrijving.setValue(900000.0);
    EXPECT_EQ(waarde(QStringLiteral("HypothecaireInschrijving")), QStringLiteral("900000.00"));
}

// An increase stays on the current home's deed: registered is what is owed
// now plus the room typed ("Ruimte hypothecaire inschrijving"), and never
// less than the debt after the advice, what is owed now plus the increase.
TEST_F(HDNLeningResolverTest, DeInschrijvingVanEenVerhogingDraagtDeSchuldNaHetAdvies)
{
    b().SoortScenario.setValue(ssVerhogen);
    b().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(60000.0);
    const double verhoging = b().getHypotheekbedrag();
    ASSERT_GT(verhoging, 0.0);
    for (int n = 1; n <= 4; ++n) {
        koop().deel(n).BedragBox1->setValue(n == 1 ? 173150.0 : 0.0);
        koop().deel(n).BedragBox3->setValue(0.0);
    }
    struct RijT
    {
        const char *naam;
        double ruimte;
        double inschrijving;
    };
    const RijT rijen[] = {
        {"room enough: the deed as registered", 141850.0, 315000.0},
        {"no room: the debt after the advice", 0.0, 173150.0 + verhoging},
        {"too little room: the debt after the advice", 10000.0, 173150.0 + verhoging},
    };
    for (const RijT &r : rijen) {
        koop().HypothecaireInschrijving.setValue(r.ruimte);
        EXPECT_EQ(waarde(QStringLiteral("HypothecaireInschrijving")), FloatToDotText(r.inschrijving)) << r.naam;
    }
}

TEST_F(HDNLeningResolverTest, VeldenZonderWaardeWordenWeggelaten)
{
    for (const char *veld : {"SoortAdvies", "LeningNr", "AfsluitKosten", "KlantGeenAdviesJN"})
        expectWeg(lening(QString::fromLatin1(veld)));
    // A field no rule names keeps its load value.
    EXPECT_FALSE(lening(QStringLiteral("OnbekendVeld")).gezet);
}

TEST_F(HDNLeningResolverTest, BoeteRenteBijNNVoorNHGOversluitingVanAndereGeldgever)
{
    geldgever.code = QStringLiteral("NN");
    b().SoortScenario.setValue(4);
    b().Oversluiten.getOversluiten().NHG.setValue(true);
    huidigeCode = QStringLiteral("AB");
    EXPECT_EQ(waarde(QStringLiteral("BoeteRente")), QStringLiteral("0.00"));
    huidigeCode = QStringLiteral("NN");
    expectWeg(lening(QStringLiteral("BoeteRente")));
    b().Oversluiten.getOversluiten().Boeterente.setValue(2500.0);
    EXPECT_EQ(waarde(QStringLiteral("BoeteRente")), QStringLiteral("2500.00"));
}

// ---- costs and fees -------------------------------------------------------------------------

TEST_F(HDNLeningResolverTest, AdvieskostenZonderProvisieEnZonderTotaal)
{
    b().Adviesvergoedingen.addNew().GeenProvisie.setValue(true);
    EXPECT_EQ(waarde(QStringLiteral("BetalingsmethodeAdvieskosten")),
              QStringLiteral("01 Voldoen uit eigen middelen"));
    geldgever.code = QStringLiteral("DL");
    EXPECT_EQ(waarde(QStringLiteral("BrutoAdvieskosten")), QStringLiteral("0.00"));
    EXPECT_EQ(waarde(QStringLiteral("NettoAdvieskosten")), QStringLiteral("0.00"));
    geldgever.code = QStringLiteral("SN");
    expectWeg(lening(QStringLiteral("BrutoAdvieskosten")));
    geldgever.code.clear();
    EXPECT_FALSE(lening(QStringLiteral("BrutoAdvieskosten")).gezet);
}

// ---- kind of loan ---------------------------------------------------------------------------

TEST_F(HDNLeningResolverTest, OversluitenBijDezelfdeOfEenAndereGeldgever)
{
    b().SoortScenario.setValue(4);
    koop().HypotheekNummer.setValue(QStringLiteral("H-4711"));
    EXPECT_EQ(waarde(QStringLiteral("Regeling")), QStringLiteral("07 interne oversluiting"));
    EXPECT_EQ(waarde(QStringLiteral("NrBestaandeHyp")), QStringLiteral("H-4711"));
    koop().HypotheekNummer.setValue(QString());
    EXPECT_EQ(waarde(QStringLiteral("NrBestaandeHyp")), QStringLiteral("onbekend"));

    huidigeCode = QStringLiteral("AB");
    EXPECT_EQ(waarde(QStringLiteral("Regeling")),
              QStringLiteral("08 oversluiting andere geldgever"));
    expectWeg(lening(QStringLiteral("NrBestaandeHyp")));
}

TEST_F(HDNLeningResolverTest, TweedeHypotheekNummerMetHoofdletterEnMarkering)
{
    b().SoortScenario.setValue(2);
    koop().HypotheekNummer.setValue(QString());
    EXPECT_EQ(waarde(QStringLiteral("NrBestaandeHyp")), QStringLiteral("Onbekend"));
    koop().HypotheekNummer.setValue(QStringLiteral("H-0123456789-0123456789"));
    EXPECT_EQ(waarde(QStringLiteral("NrBestaandeHyp")), QStringLiteral("H-0123456789-0123456"));
    EXPECT_EQ(koop().HypotheekNummer.getState(), hdnVerplicht);
    EXPECT_EQ(waarde(QStringLiteral("Regeling")),
              QStringLiteral("09 tweede of hoger in rang hypotheek"));
    EXPECT_EQ(lening(QStringLiteral("RangOrde")).waarde, QStringLiteral("2"));
}

TEST_F(HDNLeningResolverTest, MutatieNaarDeBronVanDeSoort)
{
    // Divorce release: the current home and the collateral spell it apart.
    b().SoortScenario.setValue(2);
    koop().HOCodeSoortMutatie.setValue(1);
    EXPECT_EQ(waarde(QStringLiteral("Mutatie")),
              QStringLiteral("02 Echtscheiding, ontslag uit hoofdelijke aansprakelijkheid"));
    EXPECT_EQ(koop().HOCodeSoortMutatie.getState(), hdnVerplicht);
    b().SoortScenario.setValue(1);
    onderpand().HOCodeSoortMutatie.setValue(1);
    EXPECT_EQ(waarde(QStringLiteral("Mutatie")),
              QStringLiteral("02 Echtscheiding, ontslag uit hoofdelijke aansprakelijk"));
    onderpand().HOCodeSoortMutatie.setValue(28);
    EXPECT_EQ(waarde(QStringLiteral("Mutatie")), QStringLiteral("29 Verwerving volle eigendom"));
    onderpand().HOCodeSoortMutatie.setNull();
    expectWeg(lening(QStringLiteral("Mutatie")));
    EXPECT_EQ(onderpand().HOCodeSoortMutatie.getState(), hdnVerplicht);
}

// ---- yes/no fields -------------------------------------------------------------------------

TEST_F(HDNLeningResolverTest, AOVNaarDekkingVanDeGefinancierdePolissen)
{
    geldgever.code = QStringLiteral("AE");
    AOVDataT &polis1 = b().WoonAOVKoopsomPolis1.getAOV();
    AOVDataT &polis2 = b().WoonAOVKoopsomPolis2.getAOV();
    b().AOVKoopsomMeeFinancieren.setValue(true);

    // Only policy 2, covering incapacity.
    polis1.Product.setValue(0);
    polis2.Product.setValue(1);
    polis2.Dekking.setValue(0);
    EXPECT_EQ(waarde(QStringLiteral("AOVJN")), QStringLiteral("J Ja"));
    // Policy 1 with incapacity and unemployment, policy 2 incapacity.
    polis1.Product.setValue(1);
    polis1.Dekking.setValue(1);
    EXPECT_EQ(waarde(QStringLiteral("AOVJN")), QStringLiteral("J Ja"));
    polis2.Dekking.setValue(5);
    EXPECT_EQ(waarde(QStringLiteral("AOVJN")), QStringLiteral("N Nee"));
    // Nothing financed, an existing policy of cover 0 continued unchanged.
    b().AOVKoopsomMeeFinancieren.setValue(false);
    AnalyseBestaandeVoorzieningenDataT &bestaand =
        hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    bestaand.AantalBestaandeAOVPolissen.setValue(1);
    AOVDataT &oud = bestaand.BestaandeAOVPolissen.getItems(0);
    oud.Product.setValue(2);
    oud.Dekking.setValue(0);
    oud.BestaandePolisVerwerking.setValue(1);
    EXPECT_EQ(waarde(QStringLiteral("AOVJN")), QStringLiteral("J Ja"));
    oud.BestaandePolisVerwerking.setValue(0);
    EXPECT_EQ(waarde(QStringLiteral("AOVJN")), QStringLiteral("N Nee"));
}

TEST_F(HDNLeningResolverTest, WoonlastenVerzekeringNaarGeldverstrekker)
{
    b().AOVKoopsomMeeFinancieren.setValue(true);
    b().WoonAOVKoopsomPolis1.getAOV().Product.setValue(1);
    b().WoonAOVKoopsomPolis1.getAOV().Dekking.setValue(1);
    EXPECT_EQ(waarde(QStringLiteral("WoonlastenVerzekeringJN")), QStringLiteral("J Ja"));
    geldgever.code = QStringLiteral("NN");
    EXPECT_EQ(waarde(QStringLiteral("WoonlastenVerzekeringJN")), QStringLiteral("N Nee"));
    geldgever.code.clear();
    EXPECT_FALSE(lening(QStringLiteral("WoonlastenVerzekeringJN")).gezet);
}

TEST_F(HDNLeningResolverTest, ComplexProductStoptBijHetEersteComplexeProduct)
{
    zetDelen({QStringLiteral("XXC"), QStringLiteral("XXP")});
    complex = {{QStringLiteral("XXC"), true}, {QStringLiteral("XXP"), false}};
    EXPECT_EQ(waarde(QStringLiteral("ComplexProductJN")), QStringLiteral("J Ja"));
    EXPECT_EQ(opgezocht, QStringList{QStringLiteral("XXC")});
    ASSERT_TRUE(laatsteProduct);
    EXPECT_EQ(laatsteProduct->naam, QStringLiteral("XXC"));

    zetDelen({QStringLiteral("XXP"), QStringLiteral("ONBEKEND")});
    EXPECT_EQ(waarde(QStringLiteral("ComplexProductJN")), QStringLiteral("N Nee"));
    EXPECT_FALSE(laatsteProduct) << "the last product looked up was not found";
    zetDelen({QStringLiteral("ONBEKEND")});
    EXPECT_FALSE(lening(QStringLiteral("ComplexProductJN")).gezet);
}

TEST_F(HDNLeningResolverTest, NHGEnMaatwerkOplossing)
{
    EXPECT_EQ(waarde(QStringLiteral("NhgJN")), QStringLiteral("J Ja"));
    EXPECT_EQ(waarde(QStringLiteral("MaatwerkOplossing")), QStringLiteral("N Nee"));
    b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
    EXPECT_EQ(waarde(QStringLiteral("NHG")), QStringLiteral("N Nee"));
    EXPECT_EQ(waarde(QStringLiteral("MaatwerkOplossing")), QStringLiteral("J Ja"));
    geldgever.id = 178;
    EXPECT_EQ(waarde(QStringLiteral("MaatwerkOplossing")), QStringLiteral("N Nee"));
}

// ---- the sub-entities ------------------------------------------------------------------------

TEST_F(HDNLeningResolverTest, ElkVeldVanDePasseerdatumMarkeertDeIngangsdatum)
{
    b().Ingangsdatum.setValue(MakeDate(1, 9, 2026));
    EXPECT_FALSE(los(QStringLiteral("Lening.PasseerDt"), QStringLiteral("Tijdstip")).gezet);
    EXPECT_EQ(b().Ingangsdatum.getState(), hdnVerplicht);
    EXPECT_EQ(los(QStringLiteral("Lening.PasseerDt"), QStringLiteral("Dag")).waarde,
              QStringLiteral("1"));
    EXPECT_EQ(los(QStringLiteral("Lening.IngangsDtHypotheek"), QStringLiteral("Maand")).waarde,
              QStringLiteral("9"));
    EXPECT_EQ(los(QStringLiteral("Lening.VoorlopigeVerstDt"), QStringLiteral("Jaar")).waarde,
              QStringLiteral("2026"));
}

TEST_F(HDNLeningResolverTest, MaatwerkOplossingVanDeVerzondenBerekening)
{
    b().MotivatieReden.setValue(5);
    EXPECT_EQ(
        los(QStringLiteral("Lening.MaatwerkOplSpec"), QStringLiteral("MaatwerkOplCodeMij")).waarde,
        QStringLiteral("MW005 Maatwerk vijf"));
    b().MotivatieReden.setValue(6);
    const LeningUitkomstT zonder =
        los(QStringLiteral("Lening.MaatwerkOplSpec"), QStringLiteral("MaatwerkOplCodeMij"));
    EXPECT_TRUE(zonder.gezet);
    EXPECT_FALSE(zonder.weglaten);
    EXPECT_EQ(zonder.waarde, QString());
    const LeningUitkomstT ref =
        los(QStringLiteral("Lening.MaatwerkOplSpec"), QStringLiteral("RefPartijNAWData"));
    EXPECT_TRUE(ref.isReferentie);
    EXPECT_EQ(ref.waarde, QStringLiteral("ref2"));
    expectWeg(
        los(QStringLiteral("Lening.MaatwerkOplSpec"), QStringLiteral("MaatwerkOplToelichting")));
    // The adviser's explanation is sent up to the element's 100 characters, not cut at 35.
    const QString toelichting = QStringLiteral("Inkomen stijgt aantoonbaar door vaste aanstelling per 1 april; ") +
                                QStringLiteral("werkgeversverklaring bijgevoegd bij de aanvraag, zie bijlage twee.");
    b().getScenariosVervolg().RedenMotivatieToelichtingTekst.setValue(toelichting);
    EXPECT_EQ(los(QStringLiteral("Lening.MaatwerkOplSpec"), QStringLiteral("MaatwerkOplToelichting")).waarde,
              toelichting.left(100));
}

// ---- lender, product and loan codes
// ----------------------------------------------------------------

TEST_F(HDNLeningResolverTest, EigenProductVanDeGeldverstrekkerBijKantoorNaam)
{
    arrangement.maatschappijId = 17;
    zetKantoorNaam(QStringLiteral("310"));
    EXPECT_EQ(waarde(QStringLiteral("ProduktNaam")), QStringLiteral("BFPLUS"));
    EXPECT_EQ(waarde(QStringLiteral("ProductNaam")), QStringLiteral("BFPLUS"));
    EXPECT_EQ(waarde(QStringLiteral("ProduktCodeNaam")), QStringLiteral("52"));
    EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")), QStringLiteral("BF006 BouwfondsPlus"));
}

TEST_F(HDNLeningResolverTest, AndereKantoorNaamStuurtDeEigenTeksten)
{
    arrangement.maatschappijId = 17;
    zetKantoorNaam(QStringLiteral("999"));
    EXPECT_EQ(waarde(QStringLiteral("ProduktNaam")), QStringLiteral("Demonstratie hypotheek"));
    EXPECT_EQ(waarde(QStringLiteral("ProduktCodeNaam")), QStringLiteral("DEMO1"));
    EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")), QStringLiteral("XX001 Demonstratie"));
    arrangement.maatschappijId = 404;
    expectWeg(lening(QStringLiteral("ProductNaam")));
    EXPECT_EQ(waarde(QStringLiteral("ProduktNaam")), QStringLiteral("Demonstratie hypotheek"));
}

TEST_F(HDNLeningResolverTest, ABNZonderProductgegevensNaarHetLeningdeel)
{
    b().ArrangementId.setValue(QStringLiteral("ABN"));
    arrangement.productNaam.clear();
    arrangement.productCode.clear();
    arrangement.leningType.clear();
    zetDelen({QStringLiteral("ABNSG")});
    EXPECT_EQ(waarde(QStringLiteral("ProduktNaam")), QStringLiteral("Spaargroeihypotheek"));
    EXPECT_EQ(waarde(QStringLiteral("ProduktCodeNaam")), QStringLiteral("AA002"));
    EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")), QStringLiteral("AA002Spaargroeihypotheek"));
}

// The override rows of the loan code: later rows win.
struct LeningCodeGevalT
{
    const char *arrangement;
    int maatschappijId;
    std::vector<int> kenmerken;
    bool transparant;
    double afsluitPercentage;
    const char *code;
};

TEST_F(HDNLeningResolverTest, LeningCodeVanDeGeldverstrekker)
{
    const LeningCodeGevalT kGevallen[] = {
        {"WOONMT", 911, {}, true, 1.0, "MN019 MNF WoonMatch TPH  (4 maanden)"},
        {"WOONMT", 911, {54}, true, 1.0, "MN027 MNF WoonMatch Zero TPH (2 maanden)"},
        {"WOONMT", 911, {}, false, 1.0, "MN018 MNF WoonMatch TPH (2 maanden)"},
        {"WOONMB", 911, {55}, false, 1.0, "MN028 MNF WoonMatch Basic Zero"},
        {"FLOR", 189, {}, false, 0.0, "FH008 Florius Profijt Vier (0% afsluitkosten)"},
        {"FLOR", 189, {}, false, 1.0, "XX001 Demonstratie"},
        {"BLG", 911, {}, false, 1.0, "BL001 BLG Hypotheek"},
    };
    for (const LeningCodeGevalT &g : kGevallen) {
        auto geval = MaakHDNReferentieDossier();
        dossier = std::move(geval);
        b().ArrangementId.setValue(QString::fromLatin1(g.arrangement));
        arrangement.maatschappijId = g.maatschappijId;
        for (int kenmerk : g.kenmerken)
            b().setProductKenmerk(kenmerk, 1);
        b().WoonMatchTransparantHypOfferteLengte.setValue(g.transparant);
        if (g.afsluitPercentage > 0)
            b().Adviesvergoedingen.addNew().AfsluitPercentage.setValue(g.afsluitPercentage);
        EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")), QString::fromUtf8(g.code))
            << g.arrangement;
    }
}

TEST_F(HDNLeningResolverTest, OverschrijvingenPasVanafVersie47)
{
    b().ArrangementId.setValue(QStringLiteral("BLG"));
    geldgever.versie = 46;
    EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")), QStringLiteral("XX001 Demonstratie"));
    geldgever.versie = 47;
    EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")), QStringLiteral("BL001 BLG Hypotheek"));
}

TEST_F(HDNLeningResolverTest, DrieSterrenAlleenOpPositiesDieErZijn)
{
    b().ArrangementId.setValue(QStringLiteral("DL"));
    geldgever.versie = 47;
    // A single part: positions 2 and 3 do not exist and do not match.
    zetDelen({QStringLiteral("DL3AFNB")});
    while (delen().getCount() > 1)
        delen().removeAt(delen().getCount() - 1);
    ASSERT_EQ(delen().getCount(), 1);
    EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")), QStringLiteral("XX001 Demonstratie"));
    zetDelen({QStringLiteral("DL3AFBB")});
    EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")),
              QStringLiteral("DL015 DrieSterrenHypotheek"));
    zetDelen({QStringLiteral("X"), QStringLiteral("DL3AFNB")});
    EXPECT_EQ(waarde(QStringLiteral("CodeLeningMij")),
              QStringLiteral("DL015 DrieSterrenHypotheek"));
}

TEST_F(HDNLeningResolverTest, ArrangementsNummers)
{
    // MoneYou without office name or feature: an empty element.
    b().ArrangementId.setValue(QStringLiteral("MYE"));
    const LeningUitkomstT leeg = lening(QStringLiteral("ArrangementsNr"));
    EXPECT_TRUE(leeg.gezet);
    EXPECT_FALSE(leeg.weglaten);
    EXPECT_EQ(leeg.waarde, QString());
    b().setProductKenmerk(32, 1);
    EXPECT_EQ(waarde(QStringLiteral("ArrangementsNr")), QStringLiteral("353"));

    // LeefMeer by the transparent flag, with and without office name.
    b().ArrangementId.setValue(QStringLiteral("LEEFM"));
    EXPECT_EQ(waarde(QStringLiteral("ArrangementsNr")), QStringLiteral("193"));
    b().TransparantHypOfferteLengte.setValue(true);
    EXPECT_EQ(waarde(QStringLiteral("ArrangementsNr")), QStringLiteral("194"));
    zetKantoorNaam(QStringLiteral("KANTOOR-ARR"));
    EXPECT_EQ(waarde(QStringLiteral("ArrangementsNr")), QStringLiteral("194"));

    // Sent under the office's name only after a successful validation.
    b().ArrangementId.setValue(QStringLiteral("GMAX"));
    expectWeg(lening(QStringLiteral("ArrangementsNr")));
    b().setValidatieUitkomst(true);
    EXPECT_EQ(waarde(QStringLiteral("ArrangementsNr")), QStringLiteral("KANTOOR-ARR"));
}

TEST_F(HDNLeningResolverTest, FinancierEnPropositie)
{
    EXPECT_EQ(waarde(QStringLiteral("Financier")), QStringLiteral("XX Demonstratie XX"));
    arrangement.maatschappijId = 320;
    EXPECT_EQ(waarde(QStringLiteral("Financier")),
              QStringLiteral("BN BNP Paribas Personal Finance"));
    arrangement.aanwezig = false;
    EXPECT_FALSE(lening(QStringLiteral("Financier")).gezet);
    expectWeg(lening(QStringLiteral("CodeLeningMij")));
    b().ArrangementId.setValue(QStringLiteral("SNSB"));
    EXPECT_EQ(waarde(QStringLiteral("LeningPropositie")),
              QStringLiteral("SN004 geen boete bij verhuizing, geen WLV+ privérekening"));
}

// ---- the commission choice
// ------------------------------------------------------------------------

TEST_F(HDNLeningResolverTest, ProvisieKeuzePercentages)
{
    const QString pad = QStringLiteral("Lening.ProvisieKeuze");
    geldgever.code = QStringLiteral("BL");
    EXPECT_EQ(los(pad, QStringLiteral("PercentageAfsluit")).waarde, QStringLiteral("0.000"));
    b().Adviesvergoedingen.addNew().AfsluitPercentage.setValue(1.25);
    EXPECT_EQ(los(pad, QStringLiteral("PercentageAfsluit")).waarde, QStringLiteral("1.250"));
    expectWeg(los(pad, QStringLiteral("PercentageDoorloop")));

    b().ArrangementId.setValue(QStringLiteral("BOS"));
    EXPECT_EQ(los(pad, QStringLiteral("ProvisieKeuzeAfwijkend")).waarde, QStringLiteral("N Nee"));
    b().setProductKenmerk(62, 1);
    EXPECT_EQ(los(pad, QStringLiteral("ProvisieKeuzeAfwijkend")).waarde, QStringLiteral("J Ja"));

    // Fields of the commission choice are served by path only.
    EXPECT_FALSE(lening(QStringLiteral("PercentageAfsluit")).gezet);
}

TEST_F(HDNLeningResolverTest, ProvisieCodeEnSpecificatieVanAV)
{
    geldgever.code = QStringLiteral("AV");
    const QString pad = QStringLiteral("Lening.ProvisieKeuze");
    EXPECT_EQ(los(pad, QStringLiteral("ProvisieCodeMij")).waarde,
              QStringLiteral("AV003 Geen provisie"));
    b().Adviesvergoedingen.addNew().AfsluitPercentage.setValue(0.8);
    EXPECT_EQ(los(pad, QStringLiteral("ProvisieCodeMij")).waarde,
              QStringLiteral("AV002 Percentage"));
    EXPECT_EQ(los(pad + QStringLiteral(".ProvisieKeuzeSpec"), QStringLiteral("ProvisiePercentage"))
                  .waarde,
              QStringLiteral("0.800"));
    b().AankoopBestaandeBouw.getBestaandeBouw().AfsluitprovisieBedragLeidend.setValue(true);
    EXPECT_EQ(los(pad, QStringLiteral("ProvisieCodeMij")).waarde, QStringLiteral("AV001 Bedrag"));
    expectWeg(
        los(pad + QStringLiteral(".ProvisieKeuzeSpec"), QStringLiteral("ProvisiePercentage")));
}

TEST_F(HDNLeningResolverTest, HetProgrammaKentDeLeningResolver)
{
    EXPECT_NE(HDNWandelOmgevingT::programma().resolvers.Zoek(kHDNLeningResolver), nullptr);
}

} // namespace

namespace {

// The program's lookups of the loan resolver read the product database.
TEST(HDNLeningProducten, ZoekenInDeProductDatabase)
{
    HDNProductDbT &db = GedeeldeHDNProductDb();
    const HDNProductGegevensT gegevens = db.gegevens();
    ASSERT_TRUE(gegevens.leningProduct && gegevens.hdnMaatschappijCode && gegevens.maatwerkOplCode);
    EXPECT_EQ(gegevens.leningProduct(QStringLiteral("GEEN-PRODUCT")), nullptr);
    EXPECT_EQ(gegevens.hdnMaatschappijCode(QStringLiteral("Geen geldverstrekker")),
              QStringLiteral("ZZ"));
    QString code = QStringLiteral("ongewijzigd");
    gegevens.maatwerkOplCode(-1, code);
    EXPECT_EQ(code, QStringLiteral("ongewijzigd"));
}

} // namespace
