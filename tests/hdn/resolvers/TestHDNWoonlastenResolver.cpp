// The housing-cost insurance resolver, one field at a time in the program's
// resolver table with the definition's field: a calculated policy (with and
// without the lender's record, split between the couple) and a continued
// existing one, its premium agreement and its insured amounts per cover.

#include "core/base/Numbers.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/ModelAOV.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

#include <functional>
#include <memory>

namespace {

const QString kWlv = QStringLiteral("WoonlastenVerzekering");
const QString kPremie = QStringLiteral("WoonlastenVerzekering.PremieAfspraken");
const QString kBedragen = QStringLiteral("WoonlastenVerzekering.VerzekerdeBedragen");

class HDNWoonlastenResolverTest : public HDNAanvragerFixtureT
{
public:
    // Field aVeld at aPad of the occurrence of the insured person
    // (0 client, 1 partner), inside insured amount aBedrag.
    QString w(const QString &aPad, const QString &aVeld, int aPersoon = 0, int aBedrag = 0)
    {
        HDNWandelInvoerT in = invoer(0);
        in.aPad = aPad;
        in.aPersoon = aPersoon;
        in.anAOVPolis = polis.get();
        in.aBestaandeAOVPolis = bestaand;
        HDNObjectResolveT stand;
        stand.aBedragTeller = aBedrag;
        HDNResolveExtraT extra;
        extra.object = &stand;
        const HDNVeldUitkomstT u = LosVeldOp(definitie(), aPad, aVeld, *dossier, omgeving(), producten(),
                                             kHDNWoonlastenVerzekeringResolver, in, extra);
        EXPECT_TRUE(u.gevonden) << aPad.toStdString() << " " << aVeld.toStdString();
        return HDNPartijWaarde(u);
    }

    // A calculated policy of a product and cover form.
    void nieuw(int aProduct, int aVorm)
    {
        bestaand = false;
        polis->Product.setValue(aProduct);
        polis->Dekking.setValue(aVorm);
        polis->VerzekerdBedrag.setValue(1000.0);
        polis->VerzekerdBedragWW.setValue(800.0);
        polis->VerzekerdKapitaalEA.setValue(500.0);
        polis->Contractduur.setValue(5);
        polis->ContractduurWW.setValue(2);
        polis->ContractduurEA.setValue(10);
    }
    // An existing policy of the dossier, insuring 600 and 400 a month.
    void bestaande(int aTermijn)
    {
        nieuw(1, 1);
        bestaand = true;
        polis->BestaandMaatschappij.setValue(QStringLiteral("Demonstratie Verzekeringen"));
        polis->BestaandLooptijd.setValue(4);
        polis->BestaandPremie.setValue(35.5);
        polis->PremieTermijn.setValue(TermijnT(aTermijn));
        polis->BestaandVerzekerdBedragClient.setValue(600.0);
        polis->BestaandVerzekerdBedragPartner.setValue(400.0);
    }
    // Product 9 or 10 for both, with a split key.
    void gedeeld(int aProduct, int aSleutel)
    {
        nieuw(aProduct, 1);
        polis->Verzekerden.setValue(2);
        polis->VerdeelSleutel.setValue(aSleutel);
    }

    std::unique_ptr<AOVDataT> polis = std::make_unique<AOVDataT>();
    bool bestaand = false;
};

} // namespace

TEST_F(HDNWoonlastenResolverTest, BestaandePolis)
{
    bestaande(1);
    EXPECT_EQ(w(kWlv, QStringLiteral("Maatschappij")), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(w(kWlv, QStringLiteral("MaatschappijOmschr")), QStringLiteral("Demonstratie Verzekeringen"));
    EXPECT_EQ(w(kWlv, QStringLiteral("MeeFinancierenJN")), QStringLiteral("N Nee"));
    EXPECT_EQ(w(kWlv, QStringLiteral("OffrerenWoonLastJN")), QStringLiteral("N Nee"));
    EXPECT_EQ(w(kWlv, QStringLiteral("LaterTeBeslissenJN")), QStringLiteral("<weg>"));
    EXPECT_EQ(w(kPremie, QStringLiteral("DuurInMnd")), QStringLiteral("48"));
    EXPECT_EQ(w(kPremie, QStringLiteral("PremieBedrag")), QStringLiteral("35.50"));
    EXPECT_EQ(w(kPremie, QStringLiteral("AanvangNaIngangsDtInMnd")), QStringLiteral("1"));
    for (int persoon : {0, 1}) {
        EXPECT_EQ(w(kBedragen, QStringLiteral("CodeWijzeUitkering"), persoon, 1), QStringLiteral("<weg>"));
        EXPECT_EQ(w(kBedragen, QStringLiteral("VerdeelSleutelUitkering"), persoon, 1), QStringLiteral("<weg>"));
        EXPECT_EQ(w(kBedragen, QStringLiteral("DuurInMnd"), persoon, 2), QStringLiteral("48"));
        EXPECT_EQ(w(kBedragen, QStringLiteral("CodeWoonLastDekking"), persoon, 2), QStringLiteral("02 Werkloosheid"));
    }
    EXPECT_EQ(w(kBedragen, QStringLiteral("VerzekerdJaarBedrag"), 0, 1), QStringLiteral("7200.00"));
    EXPECT_EQ(w(kBedragen, QStringLiteral("VerzekerdJaarBedrag"), 1, 1), QStringLiteral("4800.00"));
}

TEST_F(HDNWoonlastenResolverTest, BestaandePremieTermijnen)
{
    const struct
    {
        int termijn;
        const char *bedrag, *betaling;
    } gevallen[] = {
        {6, "0.00", "01 per maand"}, // premium-free
        {0, "35.50", "99 eenmalig"},
        {3, "35.50", "03 per kwartaal"},
        {5, "35.50", "12 per jaar"},
        {2, "35.50", "<weg>"}, // four-weekly: no code, the element is left out
    };
    for (const auto &g : gevallen) {
        bestaande(g.termijn);
        EXPECT_EQ(w(kPremie, QStringLiteral("PremieBedrag")), QLatin1String(g.bedrag)) << g.termijn;
        EXPECT_EQ(w(kPremie, QStringLiteral("BetalingsTermijn")), QLatin1String(g.betaling)) << g.termijn;
    }
}

TEST_F(HDNWoonlastenResolverTest, ZonderGeldverstrekkerRecord)
{
    code.clear(); // the arrangement's lender cannot be found
    nieuw(11, 3);
    EXPECT_EQ(w(kWlv, QStringLiteral("Maatschappij")), QStringLiteral("<ongemoeid>"));
    EXPECT_EQ(w(kPremie, QStringLiteral("DuurInMnd")), QStringLiteral("<ongemoeid>"));
    for (int k : {1, 2, 3})
        EXPECT_EQ(w(kBedragen, QStringLiteral("DuurInMnd"), 0, k), QStringLiteral("<ongemoeid>")) << k;
    // What needs no lender still goes.
    EXPECT_EQ(w(kPremie, QStringLiteral("BetalingsTermijn")), QStringLiteral("99 eenmalig"));
    EXPECT_EQ(w(kBedragen, QStringLiteral("VerzekerdJaarBedrag"), 0, 1), QStringLiteral("12000.00"));
    // Free input is "Anders" with or without lender.
    nieuw(8, 3);
    EXPECT_EQ(w(kWlv, QStringLiteral("Maatschappij")), QStringLiteral("ZZ Anders"));
    bestaande(1);
    EXPECT_EQ(w(kPremie, QStringLiteral("DuurInMnd")), QStringLiteral("48"));
    EXPECT_EQ(w(kBedragen, QStringLiteral("DuurInMnd"), 0, 1), QStringLiteral("48"));
}

TEST_F(HDNWoonlastenResolverTest, MaatschappijPerProduct)
{
    const struct
    {
        int product;
        const char *mij, *omschr;
    } gevallen[] = {
        {1, "GO Goudse Verzekeringen B.V.", "<weg>"}, {9, "CA Cardif", "<weg>"}, {10, "RA REAAL Leven", "<weg>"},
        {19, "IN ING Bank", "<weg>"},                 {20, "ZZ Anders", "Jubilee Europe B.V."},
        {22, "FH Florius", "<weg>"},                  {24, "SN SNS Bank", "<weg>"},
        {3, "XX maatschappij onbekend", "<weg>"},     {0, "XX maatschappij onbekend", "<weg>"},
    };
    for (const auto &g : gevallen) {
        nieuw(g.product, 1);
        EXPECT_EQ(w(kWlv, QStringLiteral("Maatschappij")), QLatin1String(g.mij)) << g.product;
        EXPECT_EQ(w(kWlv, QStringLiteral("MaatschappijOmschr")), QLatin1String(g.omschr)) << g.product;
        EXPECT_EQ(w(kWlv, QStringLiteral("MeeFinancierenJN")), QStringLiteral("J Ja"));
    }
}

TEST_F(HDNWoonlastenResolverTest, OmschrijvingGeknipt)
{
    const QString lang = QStringLiteral("Demonstratie Woonlastenverzekeraar met een bijzonder lange naam die niet past");
    ASSERT_GT(lang.size(), 69);
    nieuw(8, 1);
    polis->BestaandMaatschappij.setValue(lang);
    EXPECT_EQ(w(kWlv, QStringLiteral("MaatschappijOmschr")), lang.left(69));
    bestaande(1);
    polis->BestaandMaatschappij.setValue(lang);
    EXPECT_EQ(w(kWlv, QStringLiteral("MaatschappijOmschr")), lang.left(35));
}

TEST_F(HDNWoonlastenResolverTest, GedeeldePolisVanHetStel)
{
    const struct
    {
        int product, sleutel;
        const char *client, *partner, *sleutelClient, *sleutelPartner;
    } gevallen[] = {
        {9, 1, "8400.00", "3600.00", "70.000", "30.000"},
        {10, 1, "8400.00", "3600.00", "70.000", "30.000"},
        {10, 2, "6000.00", "6000.00", "50.000", "50.000"},
        {9, 0, "12000.00", "12000.00", "<weg>", "<weg>"},
        {11, 1, "12000.00", "12000.00", "<weg>", "<weg>"}, // only the two products split
    };
    for (const auto &g : gevallen) {
        gedeeld(g.product, g.sleutel);
        SCOPED_TRACE(std::to_string(g.product) + "/" + std::to_string(g.sleutel));
        EXPECT_EQ(w(kBedragen, QStringLiteral("VerzekerdJaarBedrag"), 0, 1), QLatin1String(g.client));
        EXPECT_EQ(w(kBedragen, QStringLiteral("VerzekerdJaarBedrag"), 1, 1), QLatin1String(g.partner));
        EXPECT_EQ(w(kBedragen, QStringLiteral("VerdeelSleutelUitkering"), 0, 1), QLatin1String(g.sleutelClient));
        EXPECT_EQ(w(kBedragen, QStringLiteral("VerdeelSleutelUitkering"), 1, 1), QLatin1String(g.sleutelPartner));
    }
    // The unemployment cover splits too: 800 a month at 70 %.
    gedeeld(9, 1);
    EXPECT_EQ(w(kBedragen, QStringLiteral("VerzekerdJaarBedrag"), 0, 2), QStringLiteral("6720.00"));
}

TEST_F(HDNWoonlastenResolverTest, DekkingenPerVorm)
{
    const struct
    {
        int vorm, bedrag;
        const char *code, *jaar, *duur;
    } gevallen[] = {
        {1, 1, "01 Arbeidsongeschiktheid", "12000.00", "60"},
        {1, 2, "02 Werkloosheid", "9600.00", "24"},
        {2, 2, "03 Ernstige aandoeningen", "6000.00", "120"},
        {3, 3, "03 Ernstige aandoeningen", "6000.00", "120"},
        {4, 1, "03 Ernstige aandoeningen", "6000.00", "120"},
        {5, 1, "02 Werkloosheid", "9600.00", "24"},
        // The survivors' cover: the serious-illness code, the AO amount, whole.
        {6, 2, "03 Ernstige aandoeningen", "12000.00", "120"},
        {7, 3, "03 Ernstige aandoeningen", "12000.00", "120"},
    };
    for (const auto &g : gevallen) {
        gedeeld(9, 1); // the survivors' and serious-illness amounts are not split
        polis->Dekking.setValue(g.vorm);
        SCOPED_TRACE(std::to_string(g.vorm) + "/" + std::to_string(g.bedrag));
        EXPECT_EQ(w(kBedragen, QStringLiteral("CodeWoonLastDekking"), 0, g.bedrag), QLatin1String(g.code));
        if (g.vorm == 6 || g.vorm == 7 || g.vorm == 2 || g.vorm == 3 || g.vorm == 4) {
            EXPECT_EQ(w(kBedragen, QStringLiteral("VerzekerdJaarBedrag"), 0, g.bedrag), QLatin1String(g.jaar));
        }
        EXPECT_EQ(w(kBedragen, QStringLiteral("DuurInMnd"), 0, g.bedrag), QLatin1String(g.duur));
    }
    nieuw(11, 1);
    polis->UitkeringType.setValue(1);
    EXPECT_EQ(w(kBedragen, QStringLiteral("CodeWijzeUitkering"), 0, 1), QStringLiteral("02 Pro rata"));
    polis->UitkeringType.setValue(0);
    EXPECT_EQ(w(kBedragen, QStringLiteral("CodeWijzeUitkering"), 0, 1), QStringLiteral("01 Volledig"));
    EXPECT_EQ(w(kBedragen, QStringLiteral("WachttijdInDagen"), 0, 1), QStringLiteral("<weg>"));
}

TEST_F(HDNWoonlastenResolverTest, PremieAfspraakVanEenBerekendePolis)
{
    nieuw(11, 1);
    polis->AOaftrekken.setValue(true);
    EXPECT_EQ(w(kPremie, QStringLiteral("DuurInMnd")), QStringLiteral("60"));
    EXPECT_EQ(w(kPremie, QStringLiteral("PremieBedrag")), FloatToDotText(polis->getKoopsomTotaal()));
    EXPECT_EQ(w(kPremie, QStringLiteral("BetalingsTermijn")), QStringLiteral("99 eenmalig"));
    EXPECT_EQ(w(kPremie, QStringLiteral("PremieAftrekbaarJN")), QStringLiteral("J Ja"));
    EXPECT_EQ(w(kPremie, QStringLiteral("PremieBetalingAan")), QStringLiteral("<weg>"));
    EXPECT_EQ(w(kPremie, QStringLiteral("RefDebiteurNAWData")), QStringLiteral("ref2"));
    EXPECT_EQ(w(kPremie, QStringLiteral("RefDebiteurNAWData"), 1), QStringLiteral("ref3"));
}
