// The income-protection resolver: the values of a financed new policy and
// of a continued existing one, by lender version, cover, product, premium
// term and insured person, and the premium agreement under either entity
// name.

#include "hdn/resolvers/HDNWoonAOVResolver.h"
#include "model/ModelAOV.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

#include <functional>
#include <memory>

namespace {

class HDNWoonAOVResolverTest : public HDNAanvragerFixtureT
{
public:
    // The field aVeld at aPad of the occurrence of the insured person
    // (0 client, 1 partner) for the test's policy.
    QString w(const QString &aPad, const QString &aVeld, int aPersoon = 0, bool aMetPolis = true)
    {
        return HDNPartijWaarde(
            resolve(aPad, aVeld, aPersoon, [&](HDNVeldT &v, const HDNResolveAanroepT &r) {
                HDNWandelInvoerT in = r.invoer;
                in.aPersoon = aPersoon;
                in.anAOVPolis = aMetPolis ? polis.get() : nullptr;
                in.aBestaandeAOVPolis = bestaand;
                ResolveWoonAOV(v, HDNResolveAanroepT{r.entiteit, r.wandeling, in, r.veldNummer});
            }));
    }

    void nieuw(int aProduct, int aDekking, double aUitkering)
    {
        bestaand = false;
        polis->Product.setValue(aProduct);
        polis->Dekking.setValue(aDekking);
        polis->VerzekerdBedrag.setValue(aUitkering);
    }

    std::unique_ptr<AOVDataT> polis = std::make_unique<AOVDataT>();
    bool bestaand = false;
};

struct HDNAovGevalT
{
    const char *naam;
    std::function<void(HDNWoonAOVResolverTest &)> zet;
    int persoon;
    const char *pad;
    const char *veld;
    const char *verwacht;
};

void hdnAovToets(HDNWoonAOVResolverTest &t, const HDNAovGevalT &g)
{
    SCOPED_TRACE(std::string(g.naam) + " " + g.pad + "." + g.veld);
    t.polis = std::make_unique<AOVDataT>();
    t.bestaand = false;
    t.versie = 150;
    t.code = QStringLiteral("XX");
    if (g.zet)
        g.zet(t);
    EXPECT_EQ(t.w(QLatin1String(g.pad), QLatin1String(g.veld), g.persoon),
              QLatin1String(g.verwacht));
}

// A couple's policy of product 10 split 70/30, cover 0, benefit 1000.
void hdnAovGedeeld(HDNWoonAOVResolverTest &t)
{
    t.nieuw(10, 0, 1000.0);
    t.polis->Verzekerden.setValue(2);
    t.polis->VerdeelSleutel.setValue(1);
    t.polis->Contractduur.setValue(5);
    t.versie = 60;
}

TEST_F(HDNWoonAOVResolverTest, NewPolicyByLenderVersionShareAndCover)
{
    const auto oud = [](HDNWoonAOVResolverTest &t) {
        hdnAovGedeeld(t);
        t.versie = 46;
    };
    const auto zonderMij = [](HDNWoonAOVResolverTest &t) {
        hdnAovGedeeld(t);
        t.code.clear();
    };
    const HDNAovGevalT gevallen[] = {
        {"70/30 client", &hdnAovGedeeld, 0, "AOV", "AORenteBedrag", "700.00"},
        {"70/30 partner", &hdnAovGedeeld, 1, "AOV", "AORenteBedrag", "300.00"},
        {"50/50 partner",
         [](HDNWoonAOVResolverTest &t) {
             hdnAovGedeeld(t);
             t.polis->VerdeelSleutel.setValue(2);
         },
         1, "AOV", "AORentebedrag", "500.00"},
        {"another product is not split",
         [](HDNWoonAOVResolverTest &t) {
             hdnAovGedeeld(t);
             t.polis->Product.setValue(11);
         },
         1, "AOV", "AORenteBedrag", "1000.00"},
        {"version 46: no benefit", oud, 0, "AOV", "AORenteBedrag", "<weg>"},
        {"version 46: no accident benefit", oud, 0, "AOV", "OngevallenBedrag", "<weg>"},
        {"version 46: no term", oud, 0, "AOV", "BetalingsTermijn", "<weg>"},
        {"version 46: other occupation", oud, 0, "AOV", "Beroep", "9999 overig"},
        {"version 46: the agreement keeps its term", oud, 0, "AOV.PremieAfspraken",
         "BetalingsTermijn", "99 eenmalig"},
        {"version 60: single term", &hdnAovGedeeld, 0, "AOV", "BetalingsTermijn", "99 eenmalig"},
        {"cover 4: no benefit",
         [](HDNWoonAOVResolverTest &t) {
             hdnAovGedeeld(t);
             t.polis->Dekking.setValue(4);
         },
         0, "AOV", "AORenteBedrag", "<weg>"},
        {"cover 4: the accident benefit",
         [](HDNWoonAOVResolverTest &t) {
             hdnAovGedeeld(t);
             t.polis->Dekking.setValue(4);
         },
         0, "AOV", "OngevallenBedrag", "1000.00"},
        {"five years", &hdnAovGedeeld, 0, "AOV", "DuurInMnd", "60"},
        {"financed", &hdnAovGedeeld, 0, "AOV", "MeeFinancieren", "J Ja"},
        {"single premium", &hdnAovGedeeld, 0, "AOV", "Premie",
         "07 Aanvangsstorting / eenmalige inleg"},
        {"deposit", &hdnAovGedeeld, 0, "AOV", "SoortPremie", "05 Storting"},
        {"no policy number for a new policy", &hdnAovGedeeld, 0, "AOV", "AOVPolisNr", "<weg>"},
        {"insurer of product 10", &hdnAovGedeeld, 0, "AOV", "Maatschappij", "RA REAAL Leven"},
        {"the partner's party", &hdnAovGedeeld, 1, "AOV", "RefPartijNAWData", "ref3"},
        {"the partner as debtor", &hdnAovGedeeld, 1, "AOV", "RefDebiteurNAWData", "ref3"},
        {"the client's party", &hdnAovGedeeld, 0, "AOV", "RefPartijNAWData", "ref2"},
        {"no lender: the party is still referred to", zonderMij, 0, "AOV", "RefPartijNAWData",
         "ref2"},
        {"no lender: no debtor", zonderMij, 0, "AOV", "RefDebiteurNAWData", "<ongemoeid>"},
        {"no lender: occupation as loaded", zonderMij, 0, "AOV", "Beroep", "<ongemoeid>"},
        {"no lender: term as loaded", zonderMij, 0, "AOV", "DuurInMnd", "<ongemoeid>"},
        {"a field of no rule", &hdnAovGedeeld, 0, "AOV", "Onbekend", "<ongemoeid>"},
        {"kind of cover", &hdnAovGedeeld, 0, "WoonAOV", "SoortAOV", "01 WoonAOV"},
    };
    for (const HDNAovGevalT &g : gevallen)
        hdnAovToets(*this, g);
}

TEST_F(HDNWoonAOVResolverTest, InsurerAndProductTexts)
{
    const auto product = [](int p, const char *maatschappij, const char *productTekst) {
        return [p, maatschappij, productTekst](HDNWoonAOVResolverTest &t) {
            t.nieuw(p, 0, 500.0);
            t.polis->BestaandMaatschappij.setValue(QLatin1String(maatschappij));
            t.polis->BestaandProduct.setValue(QLatin1String(productTekst));
        };
    };
    const QString lang69 = QString(69, QLatin1Char('m'));
    const std::string lang = QString(80, QLatin1Char('m')).toStdString();
    const std::string product40 = QString(40, QLatin1Char('p')).toStdString();
    const std::string lang69s = lang69.toStdString();
    const std::string product35 = QString(35, QLatin1Char('p')).toStdString();
    const HDNAovGevalT gevallen[] = {
        {"free input", product(8, lang.c_str(), product40.c_str()), 0, "AOV", "Maatschappij",
         "ZZ Anders"},
        {"free input: own insurer up to 69", product(8, lang.c_str(), product40.c_str()), 0, "AOV",
         "MaatschappijOmschr", lang69s.c_str()},
        {"free input: own product up to 35", product(8, lang.c_str(), product40.c_str()), 0, "AOV",
         "CodeAov", product35.c_str()},
        {"product 20", product(20, "", ""), 0, "AOV", "Maatschappij", "ZZ Anders"},
        {"product 20 names its insurer", product(20, "", ""), 0, "AOV", "MaatschappijOmschr",
         "Jubilee Europe B.V."},
        {"product 12", product(12, "", ""), 0, "AOV", "Maatschappij", "XX maatschappij onbekend"},
        {"product 12 by its name", product(12, "", ""), 0, "AOV", "CodeAov",
         "Waerdevol Woonlastenverzekering"},
        {"product 12 has no insurer text", product(12, "", ""), 0, "AOV", "MaatschappijOmschr",
         "<weg>"},
        {"product 24", product(24, "", ""), 0, "AOV", "Maatschappij", "SN SNS Bank"},
        {"no lender leaves the insurer",
         [product](HDNWoonAOVResolverTest &t) {
             product(1, "", "")(t);
             t.code.clear();
         },
         0, "AOV", "Maatschappij", "<ongemoeid>"},
    };
    for (const HDNAovGevalT &g : gevallen)
        hdnAovToets(*this, g);
    EXPECT_EQ(HDNWoonAOVMaatschappij(1), QStringLiteral("GO Goudse Verzekeringen B.V."));
    EXPECT_EQ(HDNWoonAOVMaatschappij(18), QStringLiteral("CA Cardif"));
    EXPECT_EQ(HDNWoonAOVMaatschappij(14), QStringLiteral("TF T@F"));
    EXPECT_EQ(HDNWoonAOVMaatschappij(99), QStringLiteral("XX maatschappij onbekend"));
}

TEST_F(HDNWoonAOVResolverTest, ExistingPolicyByPremiumTermAndInsuredPerson)
{
    const auto bestaandePolis = [](int aTermijn) {
        return [aTermijn](HDNWoonAOVResolverTest &t) {
            t.bestaand = true;
            t.polis->Product.setValue(3);
            t.polis->Dekking.setValue(2);
            t.polis->PartnerDekking.setValue(5);
            t.polis->PremieTermijn.setValue(TermijnT(aTermijn));
            t.polis->Premie.setValue(40.0);
            t.polis->BestaandPremie.setValue(35.5);
            t.polis->BestaandLooptijd.setValue(10);
            t.polis->BestaandPolisnr.setValue(QStringLiteral("AOV-778"));
            t.polis->BestaandVerzekerdBedragClient.setValue(1200.0);
            t.polis->BestaandVerzekerdBedragPartner.setValue(800.0);
            t.polis->VerzekerdBedrag.setValue(2000.0);
        };
    };
    const auto vierWeken = bestaandePolis(2);
    const auto premievrij = bestaandePolis(6);
    const auto kwartaal = bestaandePolis(3);
    const HDNAovGevalT gevallen[] = {
        {"four-weekly: premium as loaded", vierWeken, 0, "AOV", "Premie", "<ongemoeid>"},
        {"four-weekly: kind as loaded", vierWeken, 0, "AOV", "SoortPremie", "<ongemoeid>"},
        {"four-weekly: term as loaded", vierWeken, 0, "AOV", "BetalingsTermijn", "<ongemoeid>"},
        {"premium-free: nothing paid", premievrij, 0, "AOV", "PremieBedrag", "0.00"},
        {"premium-free: monthly", premievrij, 0, "AOV", "BetalingsTermijn", "01 per maand"},
        {"premium-free: periodic", premievrij, 0, "AOV", "Premie", "06 Periodieke inleg"},
        {"quarterly", kwartaal, 0, "AOV", "BetalingsTermijn", "03 per kwartaal"},
        {"quarterly agreement", kwartaal, 0, "AOV.PremieAfspraken", "BetalingsTermijn",
         "03 per kwartaal"},
        {"normal premium", kwartaal, 0, "AOV", "SoortPremie", "03 Premie totaal normaal"},
        {"premium of a cover other than 0", kwartaal, 0, "AOV", "PremieBedrag", "35.50"},
        {"not financed", kwartaal, 0, "AOV", "MeeFinancieren", "N Nee"},
        {"another insurer", kwartaal, 0, "AOV", "Maatschappij", "ZZ Anders"},
        {"its policy number", kwartaal, 0, "AOV", "AOVPolisNr", "AOV-778"},
        {"ten years", kwartaal, 0, "AOV", "DuurInMnd", "120"},
        {"the client's benefit", kwartaal, 0, "AOV", "AORenteBedrag", "1200.00"},
        {"the client's accident benefit", kwartaal, 0, "AOV", "OngevallenBedrag", "1200.00"},
        {"the partner's cover has no benefit", kwartaal, 1, "AOV", "AORenteBedrag", "<weg>"},
        {"the policy's benefit", kwartaal, 1, "AOV", "Uitkering", "2000.00"},
    };
    for (const HDNAovGevalT &g : gevallen)
        hdnAovToets(*this, g);
}

TEST_F(HDNWoonAOVResolverTest, PremiumAgreementUnderEitherEntityName)
{
    // A definition naming the entity "WoonAOV" gets its agreement filled
    // like one named "AOV".
    for (const char *entiteit : {"AOV", "WoonAOV"}) {
        SCOPED_TRACE(entiteit);
        hdnAovGedeeld(*this);
        const QString pad = QLatin1String(entiteit) + QStringLiteral(".PremieAfspraken");
        EXPECT_EQ(w(pad, QStringLiteral("SoortPremie")), QStringLiteral("05 Storting"));
        EXPECT_EQ(w(pad, QStringLiteral("BetalingsTermijn")), QStringLiteral("99 eenmalig"));
        EXPECT_EQ(w(pad, QStringLiteral("DuurInMnd")), QStringLiteral("60"));
        EXPECT_EQ(w(pad, QStringLiteral("PremieVerhouding")), QStringLiteral("<weg>"));
        // Fields of the occurrence itself are not served below it.
        EXPECT_EQ(w(pad, QStringLiteral("SoortAOV")), QStringLiteral("<ongemoeid>"));
    }
}

TEST_F(HDNWoonAOVResolverTest, OccupationAndDateOfBirthOfTheInsured)
{
    // New format without income: no occupation gives "Geen beroep", and the
    // occupation is marked as required on the input page.
    hdnAovGedeeld(*this);
    spec(0).Inkomen.setValue(0.0);
    loon(0, 0).Beroep.setValue(QString());
    loon(0, 0).Beroep.setState(hdnOptioneel);
    EXPECT_EQ(w(QStringLiteral("AOV"), QStringLiteral("BeroepsOmschr")),
              QStringLiteral("Geen beroep"));
    EXPECT_EQ(loon(0, 0).Beroep.getState(), hdnVerplicht);
    EXPECT_EQ(w(QStringLiteral("AOV"), QStringLiteral("Beroep")), QStringLiteral("9999 overig"));
    loon(0, 0).Beroep.setValue(QStringLiteral("Timmerman"));
    EXPECT_EQ(w(QStringLiteral("AOV"), QStringLiteral("BeroepsOmschrijving")),
              QStringLiteral("Timmerman"));
    // With an income the lender hears the occupation is unknown.
    spec(0).Inkomen.setValue(42000.0);
    EXPECT_EQ(w(QStringLiteral("AOV"), QStringLiteral("Beroep")),
              QStringLiteral("X100 Beroep onbekend"));
    EXPECT_EQ(w(QStringLiteral("AOV"), QStringLiteral("BeroepsOmschr")),
              QStringLiteral("Beroep onbekend"));

    partner().GeboorteDatum.setValue(MakeDate(17, 9, 1988));
    const std::pair<const char *, const char *> delen[] = {
        {"Dag", "17"}, {"Maand", "9"}, {"Jaar", "1988"}};
    for (const char *entiteit : {"AOV", "WoonAOV"})
        for (const auto &[veld, waarde] : delen)
            EXPECT_EQ(
                w(QLatin1String(entiteit) + QStringLiteral(".GeboorteDt"), QLatin1String(veld), 1),
                QLatin1String(waarde))
                << entiteit << "." << veld;
}

TEST_F(HDNWoonAOVResolverTest, WithoutAPolicyThePolicyFieldsStayAsLoaded)
{
    hdnAovGedeeld(*this);
    for (const char *veld :
         {"Maatschappij", "CodeAov", "PremieBedrag", "Uitkering", "AORenteBedrag"})
        EXPECT_EQ(w(QStringLiteral("AOV"), QLatin1String(veld), 0, false),
                  QStringLiteral("<ongemoeid>"))
            << veld;
    EXPECT_EQ(w(QStringLiteral("AOV"), QStringLiteral("SoortAOV"), 0, false),
              QStringLiteral("01 WoonAOV"));
}

} // namespace
