#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/productdb/BlackboxSettings.h"
#include "core/base/ProgramFormat.h"
#include "tests/insurers/aegon/AegonTestSupport.h"

#include <QDir>
#include <algorithm>
#include <functional>

using namespace aegontest;

namespace {

// The two-person case of the golden input: a smoking man with a premium
// waiver in occupation class 3-Klassen B and a woman without one, an
// own-home "Levensloop Wonen" policy of 25 years towards 200,000 at 5.5 %
// with an initial deposit, a premium deposit of kind 3, a loan and two funds.
void tweePersonen(AegonBaseBBT &m)
{
    m.set(&InvoerT::invoerClientVerzekerd, true);
    m.set(&InvoerT::invoerGeslachtClient, 0);
    m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(15, 3, 1980));
    m.set(&InvoerT::invoerRookgedragClient, 4);
    m.set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("9"));
    m.set(&InvoerT::invoerPremievrijstellingAOClient, true);
    m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend kapitaal. Min 110% fondswaarde"));
    m.set(&InvoerT::invoerClientBedrag, 150000.0);
    m.set(&InvoerT::invoerPartnerVerzekerd, true);
    m.set(&InvoerT::invoerGeslachtPartner, 1);
    m.set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(1, 7, 1982));
    m.set(&InvoerT::invoerRookgedragPartner, 1);
    m.set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("8"));
    m.set(&InvoerT::invoerLengtePartner, 168);
    m.set(&InvoerT::invoerGewichtPartner, 61);
    m.set(&InvoerT::invoerPartnerDekkingMethode, QStringLiteral("Fondswaarde bij overlijden"));
    m.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    m.set(&InvoerT::invoerMaandenLooptijd, 300);
    m.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 300);
    m.set(&InvoerT::invoerPremieTermijn, 1);
    m.set(&InvoerT::invoerRendement, 5.5);
    m.set(&InvoerT::invoerKapitaal, 200000.0);
    m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 10000.0);
    m.set(&InvoerT::invoerKEW, true);
    m.set(&InvoerT::invoerPremieDepot, true);
    m.set(&InvoerT::invoerDepotSoort, 3);
    m.set(&InvoerT::invoerDepotPremie, 250.0);
    m.set(&InvoerT::invoerPremieDepotRente, 2.5);
    m.set(&InvoerT::invoerPremieDepotLooptijdMaanden, 120);
    m.set(&InvoerT::invoerHypotheekAanwezig, true);
    m.set(&InvoerT::invoerHypotheekRente, 4.2);
    m.set(&InvoerT::invoerLeningBedrag, 300000.0);
    m.set(&InvoerT::invoerLeningLooptijdMaanden, 360);
    m.set(&InvoerT::invoerNHG, false);
    m.set(&InvoerT::invoerPolisSpecificatie, QStringLiteral("Spec A&B"));
    m.set(&InvoerT::invoerVermogenPercClient, 60.0);
    for (BlackBoxFondsT &fonds : m.GetFondsController().fondsen())
        fonds.Deelname = fonds.Naam == QLatin1String("Aegon Mixfonds") ? 60 : 40;
}

// The input the library receives for the two-person case from starting
// position 8 (situation 9).
const char *const kGoldenInvoer =
    "<qdw>\n"
    "  <session_id>123</session_id>\n"
    "  <aantalverzekerden>2</aantalverzekerden>\n"
    "  <aantalfondsen>2</aantalfondsen>\n"
    "  <verzekeringguid>AEGLLW</verzekeringguid>\n"
    "  <uitgangssituatie>9</uitgangssituatie>\n"
    "  <aanvangsdatum>2026-01-01</aanvangsdatum>\n"
    "  <rendement>5.5</rendement>\n"
    "  <doelkapitaal>200000</doelkapitaal>\n"
    "  <premietermijn>1</premietermijn>\n"
    "  <looptijdmaanden>300</looptijdmaanden>\n"
    "  <looptijdpremiemaanden>300</looptijdpremiemaanden>\n"
    "  <premie>0</premie>\n"
    "  <aanvangsstorting>10000</aanvangsstorting>\n"
    "  <ingebrachtafkoopwaarde>0</ingebrachtafkoopwaarde>\n"
    "  <fiscaalingebrachtafkoopwaarde>false</fiscaalingebrachtafkoopwaarde>\n"
    "  <premie_wissel>0</premie_wissel>\n"
    "  <premieverhouding>1</premieverhouding>\n"
    "  <aantal_jaar_premie_wissel>0</aantal_jaar_premie_wissel>\n"
    "  <is_kew>true</is_kew>\n"
    "  <garantiekapitaal>0</garantiekapitaal>\n"
    "  <spaarkapitaal>0</spaarkapitaal>\n"
    "  <premiedepot>\n"
    "    <depot_aanwezig>true</depot_aanwezig>\n"
    "    <bedrag>0</bedrag>\n"
    "    <rente>2.5</rente>\n"
    "    <premie>250</premie>\n"
    "    <soort>3</soort>\n"
    "    <looptijdmaanden>120</looptijdmaanden>\n"
    "  </premiedepot>\n"
    "  <hypotheek>\n"
    "    <hypotheekaanwezig>true</hypotheekaanwezig>\n"
    "    <rente>4.2</rente>\n"
    "    <leningbedrag>300000</leningbedrag>\n"
    "    <looptijdmaanden>360</looptijdmaanden>\n"
    "    <nhg>false</nhg>\n"
    "  </hypotheek>\n"
    "  <provisiecode>0.0;0</provisiecode>\n"
    "  <diversen>\n"
    "    <aegonpolisspecificatie>Spec A&amp;B</aegonpolisspecificatie>\n"
    "    <vermogenpercclient>60</vermogenpercclient>\n"
    "    <maxovrbedrag>0</maxovrbedrag>\n"
    "    <rvp_verzekering></rvp_verzekering>\n"
    "  </diversen>\n"
    "  <verzekerden>\n"
    "    <verzekerde>\n"
    "      <geboortedatum>1980-03-15</geboortedatum>\n"
    "      <geslacht>m</geslacht>\n"
    "      <roker>true</roker>\n"
    "      <beroepsklasse>3-Klassen B</beroepsklasse>\n"
    "      <orvdekkingsmethode>Gelijkblijvend kapitaal. Min 110% fondswaarde</orvdekkingsmethode>\n"
    "      <orvbedrag>150000</orvbedrag>\n"
    "      <orvbedragdaaltnaar>0</orvbedragdaaltnaar>\n"
    "      <orvpercentage>0</orvpercentage>\n"
    "      <premievrijstellingbijao>true</premievrijstellingbijao>\n"
    "      <lengtecm>180</lengtecm>\n"
    "      <gewichtkg>80</gewichtkg>\n"
    "      <levensstijl>false</levensstijl>\n"
    "    </verzekerde>\n"
    "    <verzekerde>\n"
    "      <geboortedatum>1982-07-01</geboortedatum>\n"
    "      <geslacht>v</geslacht>\n"
    "      <roker>false</roker>\n"
    "      <beroepsklasse></beroepsklasse>\n"
    "      <orvdekkingsmethode>Fondswaarde bij overlijden</orvdekkingsmethode>\n"
    "      <orvbedrag>0</orvbedrag>\n"
    "      <orvbedragdaaltnaar>0</orvbedragdaaltnaar>\n"
    "      <orvpercentage>0</orvpercentage>\n"
    "      <premievrijstellingbijao>false</premievrijstellingbijao>\n"
    "      <lengtecm>180</lengtecm>\n"
    "      <gewichtkg>80</gewichtkg>\n"
    "      <levensstijl>false</levensstijl>\n"
    "    </verzekerde>\n"
    "  </verzekerden>\n"
    "  <fondsen>\n"
    "    <fonds>\n"
    "      <naam>Aegon Mixfonds</naam>\n"
    "      <deelname>60</deelname>\n"
    "    </fonds>\n"
    "    <fonds>\n"
    "      <naam>Aegon Obligatiefonds</naam>\n"
    "      <deelname>40</deelname>\n"
    "    </fonds>\n"
    "  </fondsen>\n"
    "</qdw>";

// An answer with every element the module reads; numbers partly with a
// decimal comma, as some versions of the library write them.
const char *const kGoldenAntwoord = R"(<qdw>
  <premie>187,65</premie>
  <PremieWissel>0</PremieWissel>
  <Kapitaal>200000</Kapitaal>
  <AanvangsStorting>10000</AanvangsStorting>
  <ProductRendementHistorisch>5.9</ProductRendementHistorisch>
  <ProductRendement4bruto>3.5</ProductRendement4bruto>
  <ProductRendementKeuze>5</ProductRendementKeuze>
  <ProductRendementPessimistisch>1.5</ProductRendementPessimistisch>
  <HoogLaagVerhouding>5,44</HoogLaagVerhouding>
  <GarantieKapitaal>12500</GarantieKapitaal>
  <RekenmoduleVersie>Aegon 7.2</RekenmoduleVersie>
  <depot><DepotBedrag>26437.12</DepotBedrag><DepotPremie>250</DepotPremie><DepotDuurMaanden>120</DepotDuurMaanden></depot>
  <VerzPremieCumHistorisch>1100</VerzPremieCumHistorisch>
  <VerzPremieCum4bruto>1200</VerzPremieCum4bruto>
  <VerzPremieCumKeuze>1300</VerzPremieCumKeuze>
  <VerzPremieCumPessimistisch>1400</VerzPremieCumPessimistisch>
  <OverigKostenCumHistorisch>2100</OverigKostenCumHistorisch>
  <OverigKostenCum4bruto>2200</OverigKostenCum4bruto>
  <OverigKostenCumKeuze>2300</OverigKostenCumKeuze>
  <OverigKostenCumPessimistisch>2400</OverigKostenCumPessimistisch>
  <jaarresultaten>
    <jaarresultaat><jaar>1</jaar><eindkapitaalbijpremievrijmaken>11</eindkapitaalbijpremievrijmaken><kapitaalbijhistorischfondsrendement>12</kapitaalbijhistorischfondsrendement><kapitaalbijkeuzerendement>13</kapitaalbijkeuzerendement><kapitaalbij4procentrendement>14</kapitaalbij4procentrendement><kapitaalbijpessimistischrendement>15</kapitaalbijpessimistischrendement><restantdepotbedrag>16</restantdepotbedrag><sombetaaldepremies>17</sombetaaldepremies></jaarresultaat>
    <jaarresultaat><jaar>2</jaar><eindkapitaalbijpremievrijmaken>21</eindkapitaalbijpremievrijmaken><kapitaalbijhistorischfondsrendement>22</kapitaalbijhistorischfondsrendement><kapitaalbijkeuzerendement>23</kapitaalbijkeuzerendement><kapitaalbij4procentrendement>24</kapitaalbij4procentrendement><kapitaalbijpessimistischrendement>25</kapitaalbijpessimistischrendement><restantdepotbedrag>26</restantdepotbedrag><sombetaaldepremies>27</sombetaaldepremies></jaarresultaat>
  </jaarresultaten>
  <einddatumresultaat><jaar>25</jaar><eindkapitaalbijpremievrijmaken>91</eindkapitaalbijpremievrijmaken><kapitaalbijhistorischfondsrendement>92</kapitaalbijhistorischfondsrendement><kapitaalbijkeuzerendement>93</kapitaalbijkeuzerendement><kapitaalbij4procentrendement>94</kapitaalbij4procentrendement><kapitaalbijpessimistischrendement>95</kapitaalbijpessimistischrendement><restantdepotbedrag>96</restantdepotbedrag><sombetaaldepremies>97</sombetaaldepremies></einddatumresultaat>
  <fondsen>
    <fonds><naam>Onbekend fonds</naam><kapitaalhistorischrendement>1</kapitaalhistorischrendement></fonds>
    <fonds><naam>AEGON MIXFONDS</naam><kapitaalhistorischrendement>120000</kapitaalhistorischrendement><kapitaal4brutorendement>110000</kapitaal4brutorendement><kapitaalkeuzerendement>115000</kapitaalkeuzerendement><kapitaalpessimistischrendement>90000</kapitaalpessimistischrendement><nettorendementpessimistisch>1.1</nettorendementpessimistisch><nettorendement4bruto>3.4</nettorendement4bruto><nettorendementhistorisch>5.2</nettorendementhistorisch><nettorendementkeuze>4.9</nettorendementkeuze></fonds>
  </fondsen>
  <uitvoerspecifiek><GeldigheidsDatumBB>31-12-2026</GeldigheidsDatumBB><kostenprk>100</kostenprk><kosteneks>200</kosteneks><kostendla>300</kostendla></uitvoerspecifiek>
</qdw>)";

} // namespace


TEST(AegonBase, ChecksByProductCode)
{
    const QString kRendement = QStringLiteral("Rendement mag niet kleiner zijn dan 4%.");
    const QString kMax30 = QStringLiteral("De looptijd mag maximaal 30 jaar bedragen.");
    const QString kKewMin = QStringLiteral(
        "De looptijd moet minimaal 15 jaar bedragen als het een Kapitaalverzekering Eigen Woning betreft.");
    const QString kKewMax = QStringLiteral(
        "De looptijd mag maximaal 30 jaar bedragen als het een Kapitaalverzekering Eigen Woning betreft.");
    const QString kMin10 = QStringLiteral("De looptijd moet minimaal 10 jaar bedragen.");
    const QString kMax50 = QStringLiteral("De looptijd mag maximaal 50 jaar bedragen.");
    const QString kMinimum = QStringLiteral("Het minimaal te verzekeren bedrag is \u20AC 50.000,-");
    struct Row
    {
        const char *code;
        double rendement;
        bool kew;
        int maanden;
        double client;  // insured amount; 0: the client is not insured
        double partner; // 0: the partner is not insured
        QString fout;
    };
    const Row rows[] = {
        {"AEGLLW", 3.9, true, 240, 1, 0, kRendement},
        {"AEGLLW", 3.9, true, 179, 1, 0, kRendement}, // the return first
        {"AEGLLW", 4.0, true, 240, 1, 0, QString()},
        {"AEGLLW", 4.0, true, 179, 1, 0, kKewMin},
        {"AEGLLW", 4.0, true, 180, 1, 0, QString()},
        {"AEGLLW", 4.0, true, 360, 1, 0, QString()},
        {"AEGLLW", 4.0, true, 361, 1, 0, kKewMax},
        {"AEGLLW", 4.0, false, 119, 1, 0, kMin10},
        {"AEGLLW", 4.0, false, 120, 1, 0, QString()},
        {"AEGLLW", 4.0, false, 600, 1, 0, QString()},
        {"AEGLLW", 4.0, false, 601, 1, 0, kMax50},
        {"AEGLLH", 0.0, true, 360, 1, 0, QString()},
        {"AEGLLH", 0.0, true, 361, 1, 0, kMax30},
        {"AEGLHV", 0.0, false, 361, 1, 0, kMax30},
        {"AEGSPR", 0.0, true, 361, 1, 0, kMax30},
        {"AEGSPR", 0.0, true, 360, 1, 0, QString()},
        {"AEGVBW", 0.0, true, 700, 1, 0, QString()},
        {"AEGOVR", 0.0, true, 240, 50000, 49999.99, kMinimum},
        {"AEGOVR", 0.0, true, 240, 0, 49999.99, kMinimum},
        {"AEGOVR", 0.0, true, 240, 50000, 50000, QString()},
        {"AEGOVR", 0.0, true, 240, 49999.99, 0, kMinimum},
        {"AEGOVR_OUD", 0.0, true, 240, 49999.99, 0, kMinimum},
        {"AEGOVR_OUD", 0.0, true, 240, 0, 50000, QString()},
        {"AEGVBWG", 0.0, true, 240, 100, 0, QString()},
    };
    for (const Row &r : rows) {
        auto m = aegonModule(r.code);
        m->set(&InvoerT::invoerRendement, r.rendement);
        m->set(&InvoerT::invoerKEW, r.kew);
        m->set(&InvoerT::invoerMaandenLooptijd, r.maanden);
        m->set(&InvoerT::invoerClientVerzekerd, r.client > 0);
        m->set(&InvoerT::invoerClientBedrag, r.client);
        m->set(&InvoerT::invoerPartnerVerzekerd, r.partner > 0);
        m->set(&InvoerT::invoerPartnerBedrag, r.partner);
        EXPECT_EQ(m->ControleerInvoer(), r.fout.isEmpty() ? 0 : 1) << r.code << " " << r.maanden;
        EXPECT_EQ(m->foutmelding, r.fout) << r.code << " " << r.maanden;
    }
}

TEST(AegonBase, AFailingCheckNeverReachesTheLibrary)
{
    NepBibliotheekT bibliotheek;
    bibliotheek.staToe(QStringLiteral("AEGLLW"));
    auto m = aegonModule("AEGLLW");
    standaardGeval(*m);
    m->set(&InvoerT::invoerRendement, 3.9);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Rendement mag niet kleiner zijn dan 4%."));
    EXPECT_TRUE(bibliotheek.nep().metaVerzoeken.isEmpty());
    EXPECT_TRUE(bibliotheek.opener().geopend.isEmpty());
}

TEST(AegonBase, GoldenInputOfATwoPersonCase)
{
    for (const ProgramFormatSettingsT &settings : {ProgramFormatSettingsT::nederlands(), ProgramFormatSettingsT::metPunt()}) {
        // The record's numbers never follow the program's separators.
        const ScopedProgramFormatSettingsT scoped(settings);
        NepBibliotheekT bibliotheek;
        bibliotheek.staToe(QStringLiteral("AEGLLW"));
        auto m = aegonModule("AEGLLW");
        tweePersonen(*m);
        ASSERT_EQ(m->bereken(8), 0) << m->foutmelding;
        EXPECT_EQ(bibliotheek.nep().metaVerzoeken, QStringList{QStringLiteral("AEGLLW")});
        ASSERT_EQ(bibliotheek.nep().verzoeken.size(), 1);
        EXPECT_EQ(bibliotheek.nep().verzoeken.first(), QString::fromUtf8(kGoldenInvoer));
        EXPECT_EQ(m->Invoerdata()->XML(), QString::fromUtf8(kGoldenInvoer));
        // The module asks the net premium.
        EXPECT_EQ(m->invoer().invoerPremieSoort, 1);
    }
}

TEST(AegonBase, OnlyThePartnerInsured)
{
    NepBibliotheekT bibliotheek;
    bibliotheek.staToe(QStringLiteral("AEGLLW"));
    auto m = aegonModule("AEGLLW");
    tweePersonen(*m);
    m->set(&InvoerT::invoerClientVerzekerd, false);
    m->set(&InvoerT::invoerPremievrijstellingAOPartner, false);
    m->set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("7"));
    m->set(&InvoerT::invoerPartnerDekkingMethode, QStringLiteral("Gelijkblijvend kapitaal. Min 110% fondswaarde"));
    m->set(&InvoerT::invoerPartnerBedrag, 120000.0);
    m->set(&InvoerT::invoerRookgedragPartner, 3);
    ASSERT_EQ(m->bereken(8), 0) << m->foutmelding;
    const TInvoerData &d = *m->Invoerdata();
    EXPECT_EQ(d.aantalverzekerden, 1);
    ASSERT_EQ(d.verzekerden.size(), 1u);
    const TInvoerData::VerzekerdeT &v = d.verzekerden.front();
    EXPECT_EQ(v.geboortedatum, MakeDate(1, 7, 1982));
    EXPECT_EQ(v.geslacht, QStringLiteral("v"));
    EXPECT_TRUE(v.roker); // stopped less than two years ago
    EXPECT_EQ(v.orvdekkingsmethode, QStringLiteral("Gelijkblijvend kapitaal. Min 110% fondswaarde"));
    EXPECT_EQ(v.orvbedrag, 120000);
    EXPECT_EQ(v.lengtecm, 168);
    EXPECT_EQ(v.gewichtkg, 61);
    // The occupation class without a premium waiver.
    EXPECT_FALSE(v.premievrijstellingbijao);
    EXPECT_EQ(v.beroepsklasse, QStringLiteral("3-Klassen A"));
}

TEST(AegonBase, ABroughtInValueMakesTheLibrarysDepositSmaller)
{
    NepBibliotheekT bibliotheek;
    bibliotheek.staToe(QStringLiteral("AEGLLW"));
    TUitvoerData antwoord = eenvoudigAntwoord(25);
    antwoord.AanvangsStorting = 25000;
    bibliotheek.nep().antwoord = antwoord.XML();
    struct Row
    {
        double ingebracht;
        bool kew;
        bool isKew;
        double storting;
    };
    for (const Row &r : {Row{20000, true, false, 5000}, Row{0, true, true, 25000}, Row{0, false, false, 25000},
                         Row{0.01, true, false, 24999.99}}) {
        auto m = aegonModule("AEGLLW");
        tweePersonen(*m);
        m->set(&InvoerT::invoerKEW, r.kew);
        m->set(&InvoerT::invoerIngebrachteAfkoopwaarde, r.ingebracht);
        ASSERT_EQ(m->bereken(8), 0) << m->foutmelding;
        EXPECT_EQ(m->Invoerdata()->is_kew, r.isKew) << r.ingebracht;
        EXPECT_EQ(m->Invoerdata()->ingebrachtafkoopwaarde, r.ingebracht);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, r.storting) << r.ingebracht;
    }
}

TEST(AegonBase, YearResultsForThePolicyYearsTheAnswerHolds)
{
    NepBibliotheekT bibliotheek;
    bibliotheek.staToe(QStringLiteral("AEGSPR"));
    struct Row
    {
        int maanden;
        int inAntwoord;
        int rijen;
    };
    for (const Row &r : {Row{121, 12, 11}, Row{121, 10, 10}, Row{120, 12, 10}, Row{240, 20, 20}, Row{240, 0, 0}}) {
        bibliotheek.nep().antwoord = eenvoudigAntwoord(r.inAntwoord).XML();
        auto m = aegonModule("AEGSPR");
        standaardGeval(*m, r.maanden);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
        const auto &rijen = m->uitvoerJaarResultaten();
        ASSERT_EQ(int(rijen.size()), r.rijen) << r.maanden << " " << r.inAntwoord;
        for (int i = 0; i < r.rijen; ++i) {
            EXPECT_EQ(rijen[std::size_t(i)].Jaar, i + 1);
            EXPECT_EQ(rijen[std::size_t(i)].KapitaalKeuze, 1000.0 * (i + 1));
        }
    }
}

TEST(AegonBase, TheAnswerInTheOutputsEndDateRecordAndFunds)
{
    NepBibliotheekT bibliotheek;
    bibliotheek.staToe(QStringLiteral("AEGLLW"));
    bibliotheek.nep().antwoord = QString::fromUtf8(kGoldenAntwoord);
    auto m = aegonModule("AEGLLW");
    tweePersonen(*m);
    m->foutmelding = QStringLiteral("van een vorige berekening");
    ASSERT_EQ(m->BerekenAegon(), 0) << m->foutmelding;
    EXPECT_TRUE(m->foutmelding.isEmpty());

    const UitvoerT &u = m->uitvoer();
    EXPECT_DOUBLE_EQ(u.uitvoerPremie, 187.65);
    EXPECT_EQ(u.uitvoerPremieWissel, 0);
    EXPECT_EQ(u.uitvoerKapitaal, 200000);
    EXPECT_EQ(u.uitvoerAanvangsStorting, 10000);
    EXPECT_DOUBLE_EQ(u.uitvoerHoogLaagVerhouding, 5.44);
    EXPECT_DOUBLE_EQ(u.uitvoerProductRendementGemiddeld, 5.9);
    EXPECT_DOUBLE_EQ(u.uitvoerProductRendementStandaard, 3.5);
    EXPECT_DOUBLE_EQ(u.uitvoerProductRendementKeuze, 5);
    EXPECT_DOUBLE_EQ(u.uitvoerProductRendementPessimistisch, 1.5);
    EXPECT_EQ(m->GetVersie(), QStringLiteral("Aegon 7.2"));
    EXPECT_DOUBLE_EQ(u.uitvoerDepotBedrag, 26437.12);
    EXPECT_EQ(u.uitvoerDepotPremie, 250);
    EXPECT_EQ(u.uitvoerDepotDuurMaanden, 120);
    EXPECT_EQ(u.uitvoerGarantieKapitaal, 12500);
    EXPECT_EQ(u.uitvoerGeldigheidsDatum, QStringLiteral("31-12-2026"));
    EXPECT_EQ(u.uitvoerKostenPRK, 100);
    EXPECT_EQ(u.uitvoerKostenEKS, 200);
    EXPECT_EQ(u.uitvoerKostenDLA, 300);

    const auto &rijen = m->uitvoerJaarResultaten();
    ASSERT_EQ(rijen.size(), 2u);
    const BlackBoxJaarResultaatT &twee = rijen[1];
    EXPECT_EQ(twee.Jaar, 2);
    EXPECT_EQ(twee.EindkapitaalPremievrij, 21);
    EXPECT_EQ(twee.KapitaalGemiddeld, 22);
    EXPECT_EQ(twee.KapitaalKeuze, 23);
    EXPECT_EQ(twee.KapitaalStandaard, 24);
    EXPECT_EQ(twee.KapitaalPessimistisch, 25);
    EXPECT_EQ(twee.RestantDepot, 26);
    EXPECT_EQ(twee.SomBetaaldePremies, 27);
    EXPECT_EQ(twee.KapitaalGemiddeld2, 0);

    const BlackBoxJaarResultaatT &eind = m->uitvoerTotaalResultaat();
    EXPECT_EQ(eind.Jaar, 25);
    EXPECT_EQ(eind.EindkapitaalPremievrij, 91);
    EXPECT_EQ(eind.KapitaalGemiddeld, 92);
    EXPECT_EQ(eind.KapitaalGemiddeld2, 92);
    EXPECT_EQ(eind.KapitaalKeuze, 93);
    EXPECT_EQ(eind.KapitaalStandaard, 94);
    EXPECT_EQ(eind.KapitaalStandaard2, 94);
    EXPECT_EQ(eind.KapitaalPessimistisch, 95);
    EXPECT_EQ(eind.RestantDepot, 96);
    EXPECT_EQ(eind.SomBetaaldePremies, 97);
    EXPECT_EQ(eind.CumRisicoPremieGemiddeld, 1100);
    EXPECT_EQ(eind.CumRisicoPremieStandaard, 1200);
    EXPECT_EQ(eind.CumRisicoPremieKeuze, 1300);
    EXPECT_EQ(eind.CumRisicoPremiePessimistisch, 1400);
    EXPECT_EQ(eind.CumOverigeKostenGemiddeld, 2100);
    EXPECT_EQ(eind.CumOverigeKostenStandaard, 2200);
    EXPECT_EQ(eind.CumOverigeKostenKeuze, 2300);
    EXPECT_EQ(eind.CumOverigeKostenPessimistisch, 2400);

    // The fund found by name without regard to case; the other keeps nothing.
    using S = BlackBoxFondsT;
    const BlackBoxFondsT *mix = m->GetFondsController().ZoekOpNaam(QStringLiteral("Aegon Mixfonds"));
    const BlackBoxFondsT *obl = m->GetFondsController().ZoekOpNaam(QStringLiteral("Aegon Obligatiefonds"));
    ASSERT_TRUE(mix && obl);
    EXPECT_EQ(mix->KapitaalGemiddeld, 120000);
    EXPECT_EQ(mix->KapitaalStandaard, 110000);
    EXPECT_EQ(mix->KapitaalKeuze, 115000);
    EXPECT_EQ(mix->KapitaalPessimistisch, 90000);
    EXPECT_DOUBLE_EQ(mix->FondsRendement[S::Pessimistisch].netto, 1.1);
    EXPECT_DOUBLE_EQ(mix->FondsRendement[S::Standaard4].netto, 3.4);
    EXPECT_DOUBLE_EQ(mix->FondsRendement[S::Historisch].netto, 5.2);
    EXPECT_DOUBLE_EQ(mix->FondsRendement[S::Keuze].netto, 4.9);
    EXPECT_EQ(mix->FondsRendement[S::Pessimistisch].bruto, 0);
    EXPECT_EQ(mix->FondsRendement[S::Standaard4].bruto, 0);
    // The fund's historical return plus its management costs (5.4 + 0.65).
    EXPECT_DOUBLE_EQ(mix->FondsRendement[S::Historisch].bruto, 6.05);
    EXPECT_DOUBLE_EQ(mix->FondsRendement[S::Keuze].bruto, 5.5);
    EXPECT_EQ(obl->KapitaalKeuze, 0);
    EXPECT_EQ(obl->FondsRendement[S::Keuze].bruto, 0);
}

TEST(AegonBase, TheStartingSituationOfEachPosition)
{
    NepBibliotheekT bibliotheek;
    struct Row
    {
        const char *code;
        int positie;
        int situatie;
    };
    const Row rows[] = {
        {"AEGLLW", 0, 1}, {"AEGLLW", 1, 2}, {"AEGLLW", 2, 3},  {"AEGLLW", 7, 8}, {"AEGLLW", 8, 9},
        {"AEGLLW", 11, 12}, {"AEGLLW", 12, 13}, {"AEGOVR", 7, 8}, {"AEGOVR", 8, 8}, {"AEGOVR", 11, 8},
    };
    for (const Row &r : rows) {
        bibliotheek.staToe(QString::fromLatin1(r.code));
        auto m = aegonModule(r.code);
        standaardGeval(*m);
        m->set(&InvoerT::invoerPremie, 100.0);
        ASSERT_EQ(m->bereken(r.positie), 0) << r.code << " " << r.positie << ": " << m->foutmelding;
        EXPECT_EQ(m->Invoerdata()->uitgangssituatie, r.situatie) << r.code << " " << r.positie;
    }
    // Position 10 is offered, but no Aegon calculation serves it.
    auto spr = aegonModule("AEGSPR");
    standaardGeval(*spr);
    EXPECT_TRUE(spr->UitgangsPositie().mogelijk(10));
    EXPECT_EQ(spr->bereken(10), 1);
    EXPECT_EQ(spr->foutmelding, VerzekeringBlackboxT::nietBeschikbaarTekst());
}

TEST(AegonBase, TheMetaInfoCheckStopsTheCalculation)
{
    NepBibliotheekT bibliotheek;
    TmetaInfo meta = ruimeMeta(QStringLiteral("AEGSPR"));
    meta.UitgangsPosities = {9, 12};
    bibliotheek.nep().meta = meta.XML();
    auto m = aegonModule("AEGSPR");
    standaardGeval(*m);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("8 is geen mogelijke uitgangssituatie bij deze verzekering."));
    EXPECT_EQ(bibliotheek.nep().metaVerzoeken, QStringList{QStringLiteral("AEGSPR")});
    EXPECT_TRUE(bibliotheek.nep().verzoeken.isEmpty());
    EXPECT_EQ(m->GetUitvoerPremie(), 0);
}

TEST(AegonBase, FailureTexts)
{
    const auto fout = [](const std::function<void(NepBibliotheekT &)> &aOpzet) {
        NepBibliotheekT bibliotheek;
        bibliotheek.staToe(QStringLiteral("AEGSPR"));
        aOpzet(bibliotheek);
        auto m = aegonModule("AEGSPR");
        standaardGeval(*m);
        const int resultaat = m->bereken(7);
        EXPECT_EQ(resultaat, 1);
        EXPECT_EQ(m->GetUitvoerPremie(), 0);
        return std::make_pair(m->foutmelding, bibliotheek.map().map());
    };
    const QString aegon = QStringLiteral("aegon.dll");

    // No library in the module folder.
    auto [zonder, map] = fout([](NepBibliotheekT &b) { QFile::remove(b.map().map() + QStringLiteral("aegon.dll")); });
    EXPECT_EQ(zonder, kLaadFout + map);
    EXPECT_TRUE(map.endsWith(u'/'));
    // Either entry missing.
    for (const char *ingang : {AEGON_INGANG_METAINFO, AEGON_INGANG_STARTBEREKENING})
        EXPECT_EQ(fout([&](NepBibliotheekT &b) {
                      std::map<std::string, void *> ingangen = {
                          {AEGON_INGANG_METAINFO, reinterpret_cast<void *>(&nepMetaInfo)},
                          {AEGON_INGANG_STARTBEREKENING, reinterpret_cast<void *>(&nepStartBerekening)}};
                      ingangen.erase(ingang);
                      b.opener().voegToe(QStringLiteral("aegon.dll"), ingangen);
                  }).first.left(kLaadFout.size()),
                  kLaadFout)
            << ingang;
    // The library's refusal.
    EXPECT_EQ(fout([](NepBibliotheekT &b) {
                  TUitvoerData u;
                  u.error = QStringLiteral("De einddatum ligt na de 75e verjaardag van de verzekerde.");
                  b.nep().antwoord = u.XML();
              }).first,
              QStringLiteral("De einddatum ligt na de 75e verjaardag van de verzekerde."));
    // Answers that are no result.
    EXPECT_EQ(fout([](NepBibliotheekT &b) { b.nep().antwoord = QString(4 << 20, u'x'); }).first,
              AntwoordTeLangTekst(aegon, AegonBaseBBT::kAntwoordCapaciteit));
    EXPECT_EQ(fout([](NepBibliotheekT &b) { b.nep().meta = QString(1 << 16, u'x'); }).first,
              AntwoordTeLangTekst(aegon, AegonBaseBBT::kMetaCapaciteit));
    EXPECT_EQ(fout([](NepBibliotheekT &b) { b.nep().antwoordResultaat = TARVO_COMPONENT_FOUT; }).first,
              GeenAntwoordTekst(aegon));
    EXPECT_EQ(fout([](NepBibliotheekT &b) { b.nep().antwoord = QString(); }).first,
              OnleesbaarAntwoordTekst(aegon, QStringLiteral("het antwoord is leeg")));
    EXPECT_EQ(fout([](NepBibliotheekT &b) { b.nep().meta = QStringLiteral("<qdw/>"); }).first,
              OnleesbaarAntwoordTekst(aegon, QStringLiteral("het element Metainfo ontbreekt")));
    EXPECT_EQ(fout([](NepBibliotheekT &b) { b.nep().antwoord = QStringLiteral("<uitvoer/>"); }).first,
              OnleesbaarAntwoordTekst(aegon, QStringLiteral("het hoofdelement is geen qdw")));
    EXPECT_EQ(fout([](NepBibliotheekT &b) {
                  TUitvoerData u = eenvoudigAntwoord(20);
                  u.heeftPremie = false;
                  b.nep().antwoord = u.XML();
              }).first,
              OntbrekendAntwoordTekst(aegon, QStringLiteral("de premie")));
}

TEST(AegonBase, OneAegonCalculationAtATime)
{
    NepBibliotheekT bibliotheek;
    bibliotheek.staToe(QStringLiteral("AEGSPR"));
    auto m = aegonModule("AEGSPR");
    standaardGeval(*m);
    {
        const std::optional<BezigSlotT> bezig = BezigSlotT::neem(AegonBaseBBT::familieNaam());
        ASSERT_TRUE(bezig);
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, BezigTekst(QStringLiteral("Aegon")));
        EXPECT_TRUE(bibliotheek.nep().metaVerzoeken.isEmpty());
    }
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding;
}

TEST(AegonBase, EveryCalculationLoadsTheLibraryAfreshAndTheCurrentFolderStays)
{
    NepBibliotheekT bibliotheek;
    bibliotheek.staToe(QStringLiteral("AEGSPR"));
    const QString huidig = QDir::currentPath();
    auto een = aegonModule("AEGSPR");
    auto twee = aegonModule("AEGSPR");
    standaardGeval(*een);
    standaardGeval(*twee);
    EXPECT_FALSE(een->RekenmoduleGeladen);
    ASSERT_EQ(een->bereken(7), 0) << een->foutmelding;
    ASSERT_EQ(twee->bereken(7), 0) << twee->foutmelding;
    ASSERT_EQ(een->bereken(8), 0) << een->foutmelding;
    EXPECT_TRUE(een->RekenmoduleGeladen);
    EXPECT_EQ(bibliotheek.opener().geopend.size(), 3);
    EXPECT_EQ(bibliotheek.opener().geopend.first(), bibliotheek.map().map() + QStringLiteral("aegon.dll"));
    EXPECT_EQ(QDir::currentPath(), huidig);
    EXPECT_EQ(een->GetUitvoerPremie(), 123.45);
}

TEST(AegonBase, TheLibraryIsFoundWhateverTheCaseOfItsName)
{
    NepBibliotheekT bibliotheek;
    bibliotheek.staToe(QStringLiteral("AEGSPR"));
    QFile::rename(bibliotheek.map().map() + QStringLiteral("aegon.dll"), bibliotheek.map().map() + QStringLiteral("Aegon.DLL"));
    auto m = aegonModule("AEGSPR");
    standaardGeval(*m);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(bibliotheek.opener().geopend, QStringList{bibliotheek.map().map() + QStringLiteral("Aegon.DLL")});
}

TEST(AegonBase, ALoadFailureIsShownWithTheDebugSetting)
{
    NepBibliotheekT bibliotheek;
    QFile::remove(bibliotheek.map().map() + QStringLiteral("aegon.dll"));
    QStringList getoond;
    VerzekeringBlackboxT::setMeldingVenster(
        [&](const QString &aTekst, const QString &, VerzekeringBlackboxT::MeldingSoortT) { getoond << aTekst; });
    auto m = aegonModule("AEGSPR");
    standaardGeval(*m);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(getoond.isEmpty());
    BlackboxSettingsT::setDebug(true);
    EXPECT_EQ(m->bereken(7), 1);
    BlackboxSettingsT::setDebug(false);
    VerzekeringBlackboxT::setMeldingVenster({});
    ASSERT_EQ(getoond.size(), 1);
    EXPECT_TRUE(getoond.first().startsWith(kLaadFout + bibliotheek.map().map())) << getoond.first();
    EXPECT_TRUE(getoond.first().contains(QStringLiteral("niet gevonden")));
}

TEST(AegonBase, CoverDescriptionsAndComparisons)
{
    struct Row
    {
        const char *naam;
        bool bedrag, daaltNaar, percentage;
        int invoertype, type, volgorde;
    };
    const Row rows[] = {
        {"Gelijkblijvend kapitaal. Min 110% fondswaarde", true, false, false, 2, 0, 1},
        {"Fondswaarde bij overlijden", false, false, false, 0, 4, 2},
        {"Gelijkblijvend", true, false, false, 2, 0, 1},
        {"Lineair dalend", true, true, false, 3, 1, 1},
        {"Annuitair dalend", true, false, true, 4, 2, 2},
    };
    auto m = aegonModule("AEGSPR");
    int positie = 1;
    for (const Row &r : rows) {
        const QString naam = QString::fromUtf8(r.naam);
        EXPECT_EQ(AegonBaseBBT::ZoekDekkingMethode(naam), positie++);
        const auto d = m->GetRisicoDekking(naam);
        ASSERT_TRUE(d) << r.naam;
        EXPECT_EQ(d->naam, naam);
        EXPECT_EQ(d->bedrag, r.bedrag) << r.naam;
        EXPECT_EQ(d->bedragdaaltnaar, r.daaltNaar) << r.naam;
        EXPECT_EQ(d->percentage, r.percentage) << r.naam;
        EXPECT_EQ(d->dekkinginvoertype, r.invoertype) << r.naam;
        EXPECT_EQ(d->dekkingtype, r.type) << r.naam;
        EXPECT_EQ(d->volgorde, r.volgorde) << r.naam;
    }
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("gelijkblijvend")));
    EXPECT_EQ(AegonBaseBBT::ZoekDekkingMethode(QStringLiteral("gelijkblijvend")), -1);

    // Same cover method, same amounts: only "AEGOVR" (and "AEGVBWGHYP" for
    // the method).
    for (const char *code : {"AEGOVR", "AEGOVR_OUD", "AEGVBWGHYP", "AEGLLW"}) {
        auto a = aegonModule(code);
        const bool ovr = QLatin1String(code) == QLatin1String("AEGOVR");
        const bool garHyp = QLatin1String(code) == QLatin1String("AEGVBWGHYP");
        EXPECT_EQ(a->DekkingsMethodenGelijk(QStringLiteral("Gelijkblijvend")), ovr || garHyp) << code;
        EXPECT_EQ(a->VerzekerdeBedragenGelijk(QStringLiteral("Gelijkblijvend")), ovr) << code;
        EXPECT_EQ(a->BedragenGelijkHouden(QStringLiteral("Gelijkblijvend")), ovr) << code;
        EXPECT_FALSE(a->PercentagesGelijk(QStringLiteral("Gelijkblijvend"))) << code;
    }
    EXPECT_EQ(m->RekenbibliotheekNaam(), QStringLiteral("aegon.dll"));
    const VerzekeringModuleInfoT basis = AegonBaseBBT::klasseInfo();
    EXPECT_EQ(basis.naam, QStringLiteral("AegonBase"));
    EXPECT_EQ(basis.maatschappijNaam, QStringLiteral("Aegon Verzekeringen"));
    EXPECT_EQ(basis.maatschappijId, 128);
    EXPECT_EQ(basis.vorm, 1);
    AegonBaseBBT base(sharedTestProductDb());
    base.Create();
    EXPECT_EQ(base.StandaardProvisieCode(), QStringLiteral("0;0"));
    EXPECT_TRUE(base.info().infoRisicoDekkingen.isEmpty());
    for (int p : {7, 8, 11, 21})
        EXPECT_TRUE(base.UitgangsPositie().mogelijk(p)) << p;
    EXPECT_FALSE(base.UitgangsPositie().mogelijk(0));
}

namespace {

struct LidT
{
    const char *code;
    const char *naam;
    int vorm;
    const char *provisie;
    QStringList dekkingen;
    QStringList klassen;
    std::vector<int> posities;
};

const QString kK = QStringLiteral("Gelijkblijvend kapitaal. Min 110% fondswaarde");
const QString kF = QStringLiteral("Fondswaarde bij overlijden");
const QStringList kRisico = {QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"),
                             QStringLiteral("Annuitair dalend")};
const QStringList kAlleKlassen = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
const std::vector<int> kBeleggen = {0, 1, 2, 7, 8, 10, 11, 21};
const std::vector<int> kSparen = {7, 8, 10, 11, 21};

const LidT kLeden[] = {
    {"AEGSPR", "AEGON SpaarHypotheek Verzekering", 2, "0.0;0", {QStringLiteral("Gelijkblijvend")}, kAlleKlassen, kSparen},
    {"AEGLLW", "AEGON Levensloop Wonen Verzekering", 1, "0.0;0", {kK, kF}, kAlleKlassen, kBeleggen},
    {"AEGLLH", "AEGON Levensloop Hypotheek Verzekering", 1, "0.0;0", {kK}, kAlleKlassen, kSparen},
    {"AEGLHV", "AEGON LevenHypotheek Verzekering", 1, "0.0;0", {kK}, kAlleKlassen, kSparen},
    {"AEGVBW", "AEGON Verzekeren en Beleggen Wonen (oud)", 1, "0.0;0", {kK, kF}, kAlleKlassen, kBeleggen},
    {"AEGVBWG", "AEGON Verzekeren en Beleggen Wonen", 1, "0.0;0", {kF}, kAlleKlassen, kBeleggen},
    {"AEGVBWHYP", "AEGON Verzekeren en Beleggen Wonen (hyp)", 1, "0.0;0", {kK, kF}, kAlleKlassen, kBeleggen},
    {"AEGVBWGHYP", "AEGON Verzekeren en Beleggen Wonen met garantie (hyp)", 1, "0.0;0", {kF}, kAlleKlassen, kBeleggen},
    {"AEGOVR_OUD", "AEGON OverlijdensrisicoVerzekering Uitgebreid", 4, "0;0", kRisico,
     {QStringLiteral("7"), QStringLiteral("9")}, {7, 21}},
    {"AEGOVR", "AEGON Overlijdensrisicoverzekering", 4, "0;0", kRisico, {QStringLiteral("7")}, {7, 8, 11, 21}},
};

class AegonLeden : public ::testing::TestWithParam<LidT>
{
};

} // namespace

TEST_P(AegonLeden, EachMemberIsItsRow)
{
    const LidT &lid = GetParam();
    auto m = aegonModule(lid.code);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetCode(), QString::fromLatin1(lid.code));
    EXPECT_EQ(m->VerzekeringsNaam(), QString::fromUtf8(lid.naam));
    EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Aegon Verzekeringen"));
    EXPECT_EQ(m->MaatschappijID(), 128);
    EXPECT_EQ(m->VerzekeringsVorm(), lid.vorm);
    EXPECT_EQ(m->StandaardProvisieCode(), QString::fromLatin1(lid.provisie));
    EXPECT_EQ(m->info().infoRisicoDekkingen, lid.dekkingen);
    EXPECT_EQ(m->info().infoBeroepsKlassen, lid.klassen);
    EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(m->info().infoHoogTermijnen, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(m->info().infoPremieDepotMogelijk, lid.vorm != 4);
    std::vector<int> posities;
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        if (m->UitgangsPositie().mogelijk(p))
            posities.push_back(p);
    EXPECT_EQ(posities, lid.posities);
}

INSTANTIATE_TEST_SUITE_P(Tien, AegonLeden, ::testing::ValuesIn(kLeden),
                         [](const ::testing::TestParamInfo<LidT> &anInfo) {
                             std::string naam = anInfo.param.code;
                             std::replace(naam.begin(), naam.end(), '_', 'x');
                             return naam;
                         });
