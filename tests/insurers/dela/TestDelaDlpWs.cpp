// The DELA LeefDoorPlan module: its acceptance rules, the PL69 message, the
// premium of the chosen term, its failures, and a run through the
// demonstration service.

#include "core/base/Dates.h"
#include "insurers/dela/DelaDlpWs.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

#include <gtest/gtest.h>

namespace {

QString plAntwoord(const QString &aPolis)
{
    return uwstest::envelop(QStringLiteral("<DELA><PL69_OUT><POLISBLOK>") + aPolis
                            + QStringLiteral("</POLISBLOK></PL69_OUT></DELA>"));
}

const QString kPremies = QStringLiteral(
    "<KOOPSOMPREMIE_POL>4321.5</KOOPSOMPREMIE_POL><MAANDPREMIE_POL>12.34</MAANDPREMIE_POL>"
    "<KWARTAALPREMIE_POL>37.02</KWARTAALPREMIE_POL><HALFJAARPREMIE_POL>74.04</HALFJAARPREMIE_POL>"
    "<JAARPREMIE_POL>148.08</JAARPREMIE_POL>");

// A man born 1 January 1965, insured for 100,000 over 120 months from 1
// January 2030.
std::unique_ptr<DelaDLPwsBBT> dela(TDateTime aStart = MakeDate(1, 1, 2030))
{
    auto m = std::make_unique<DelaDLPwsBBT>(sharedTestProductDb());
    m->Create();
    zetClient(*m, 0, MakeDate(1, 1, 1965), QStringLiteral("Gelijkblijvend"), 100000);
    m->set(&InvoerT::invoerAanvangstDatum, aStart);
    m->set(&InvoerT::invoerMaandenLooptijd, 120);
    m->set(&InvoerT::invoerPremieTermijn, 1);
    return m;
}

const QString kEinde75 = QStringLiteral("De einddatum van de verzekering dient te liggen voor de 75e verjaardag van de cliënt.");

} // namespace

TEST(DelaDlpWs, AcceptanceRules)
{
    struct Geval
    {
        const char *naam;
        std::function<void(DelaDLPwsBBT &)> zet;
        QString fout;
    };
    for (const Geval &g : {
             Geval{"eind op 75e verjaardag", [](DelaDLPwsBBT &) {}, QString()},
             Geval{"een dag later", [](DelaDLPwsBBT &m) { m.set(&InvoerT::invoerAanvangstDatum, MakeDate(2, 1, 2030)); },
                   kEinde75},
             Geval{"119 maanden", [](DelaDLPwsBBT &m) { m.set(&InvoerT::invoerMaandenLooptijd, 119); },
                   QStringLiteral("De looptijd dient minimaal 10 jaar te zijn.")},
             Geval{"leeftijdsverschil 21",
                   [](DelaDLPwsBBT &m) {
                       m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 2000));
                       zetPartner(m, 1, MakeDate(1, 1, 1979), QStringLiteral("Gelijkblijvend"), 100000);
                   },
                   QStringLiteral("Het verschil in leeftijd tussen verzekerden moet kleiner of gelijk aan 20 jaar zijn.")},
             Geval{"leeftijdsverschil 20",
                   [](DelaDLPwsBBT &m) {
                       m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 2000));
                       zetPartner(m, 1, MakeDate(1, 1, 1980), QStringLiteral("Gelijkblijvend"), 100000);
                   },
                   QString()},
             Geval{"9999.99", [](DelaDLPwsBBT &m) { m.set(&InvoerT::invoerClientBedrag, 9999.99); },
                   QStringLiteral("Het te verzekeren bedrag moet tussen de 10.000 en 500.000 euro liggen.")},
             Geval{"10000", [](DelaDLPwsBBT &m) { m.set(&InvoerT::invoerClientBedrag, 10000.0); }, QString()},
             Geval{"500000", [](DelaDLPwsBBT &m) { m.set(&InvoerT::invoerClientBedrag, 500000.0); }, QString()},
             Geval{"12 %",
                   [](DelaDLPwsBBT &m) {
                       m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
                       m.set(&InvoerT::invoerClientPercentage, 12.0);
                   },
                   QString()},
             Geval{"12.5 %",
                   [](DelaDLPwsBBT &m) {
                       m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
                       m.set(&InvoerT::invoerClientPercentage, 12.5);
                   },
                   QStringLiteral("Annuitair percentage dient tussen de 1% en 12% te liggen.")},
             Geval{"15 jaar", [](DelaDLPwsBBT &m) { m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(2, 1, 2014)); },
                   QStringLiteral("De begindatum van de verzekering dient te liggen op of na de 16e verjaardag van de "
                                  "cliënt.")},
             Geval{"alleen partner te oud",
                   [](DelaDLPwsBBT &m) {
                       m.set(&InvoerT::invoerClientVerzekerd, false);
                       zetPartner(m, 1, MakeDate(1, 6, 1964), QStringLiteral("Gelijkblijvend"), 100000);
                   },
                   QStringLiteral("De einddatum van de verzekering dient te liggen voor de 75e verjaardag van de "
                                  "partner.")},
             Geval{"alleen partner, bedrag van de partner",
                   [](DelaDLPwsBBT &m) {
                       m.set(&InvoerT::invoerClientVerzekerd, false);
                       zetPartner(m, 1, MakeDate(1, 1, 1980), QStringLiteral("Gelijkblijvend"), 5000);
                   },
                   QStringLiteral("Het te verzekeren bedrag moet tussen de 10.000 en 500.000 euro liggen.")},
         }) {
        uwstest::NepUwsT nep;
        nep.antwoord = plAntwoord(kPremies);
        auto m = dela();
        g.zet(*m);
        EXPECT_EQ(m->bereken(22), g.fout.isEmpty() ? 0 : 1) << g.naam;
        EXPECT_EQ(m->foutmelding, g.fout) << g.naam;
        EXPECT_EQ(nep.verzoeken.size(), g.fout.isEmpty() ? 1 : 0) << g.naam;
    }
}

TEST(DelaDlpWs, TheMessageStartsOnTheFirstOfTheNextMonth)
{
    uwstest::NepUwsT nep;
    nep.antwoord = plAntwoord(kPremies);
    auto m = dela(MakeDate(15, 3, 2030));
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1980));
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 4.5);
    m->set(&InvoerT::invoerClientBedrag, 123456.78);
    m->set(&InvoerT::invoerClausule, true);
    zetPartner(*m, 1, MakeDate(3, 4, 1982), QStringLiteral("Annuitair dalend"), 123456.78);
    m->set(&InvoerT::invoerRookgedragPartner, 3);
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(m->Polisingang(), MakeDate(1, 4, 2030));
    EXPECT_EQ(nep.functies, QStringList{QStringLiteral("AANVRAAG_DELA_DLP")});
    EXPECT_EQ(m->laatsteBericht(),
              QStringLiteral("<DELA><PL69_IN><INPUTBLOK><BERICHTTYPE>PL69</BERICHTTYPE><INITIATOR_ID>ATP</INITIATOR_ID>"
                             "<RESPONDENT_ID>DELA</RESPONDENT_ID><BEDRIJFSCODE>ATP</BEDRIJFSCODE></INPUTBLOK><POLISBLOK>"
                             "<INSCHRIJVERNUMMER>10005</INSCHRIJVERNUMMER><BEREKENING_ID>2</BEREKENING_ID>"
                             "<COMMERCIEEL_PRODUCT>L</COMMERCIEEL_PRODUCT><INGANGSDATUM_POLISMUTATIE>01-04-2030"
                             "</INGANGSDATUM_POLISMUTATIE><POLISCLAUSULEBLOK><CLAUSULE_ID>08</CLAUSULE_ID>"
                             "<INGANGS_DATUM>01-04-2030</INGANGS_DATUM><EIND_DATUM>01-04-2040</EIND_DATUM>"
                             "</POLISCLAUSULEBLOK><DEKKINGBLOK><DEKKING_ID_DEK>1</DEKKING_ID_DEK>"
                             "<ELEMENTAIR_PRODUCT_ID>416</ELEMENTAIR_PRODUCT_ID><INGANGSDATUM_DEKKING>01-04-2030"
                             "</INGANGSDATUM_DEKKING><EXPIRATIEDATUM_DEKKING>01-04-2040</EXPIRATIEDATUM_DEKKING>"
                             "<EXPIRATIEDATUM_BETALING></EXPIRATIEDATUM_BETALING><KAPITAAL_VERZEKERD>123456"
                             "</KAPITAAL_VERZEKERD><DALING_PERC>4.5</DALING_PERC><VERZEKERDEBLOK><GEB_DAT>01-01-1980"
                             "</GEB_DAT><ROKEN_JN>N</ROKEN_JN><GESLACHT>M</GESLACHT></VERZEKERDEBLOK><VERZEKERDEBLOK>"
                             "<GEB_DAT>03-04-1982</GEB_DAT><ROKEN_JN>J</ROKEN_JN><GESLACHT>V</GESLACHT>"
                             "</VERZEKERDEBLOK></DEKKINGBLOK></POLISBLOK></PL69_IN></DELA>"));
    // A decreasing cover pays premium for the term less five years.
    EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, 60);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 12.34);
}

TEST(DelaDlpWs, OnlyThePartnerInsuredFillsThePolicyWithThePartnersInputs)
{
    uwstest::NepUwsT nep;
    nep.antwoord = plAntwoord(kPremies);
    auto m = dela();
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(3, 4, 1982), QStringLiteral("Evenredig dalend"), 75000);
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    const QString b = m->laatsteBericht();
    EXPECT_TRUE(b.contains(QStringLiteral("<ELEMENTAIR_PRODUCT_ID>412</ELEMENTAIR_PRODUCT_ID>")));
    EXPECT_TRUE(b.contains(QStringLiteral("<KAPITAAL_VERZEKERD>75000</KAPITAAL_VERZEKERD>")));
    EXPECT_EQ(b.count(QStringLiteral("<VERZEKERDEBLOK>")), 1);
    EXPECT_TRUE(b.contains(QStringLiteral("<GEB_DAT>03-04-1982</GEB_DAT><ROKEN_JN>N</ROKEN_JN><GESLACHT>V</GESLACHT>")));
}

TEST(DelaDlpWs, ThePremiumOfTheChosenTerm)
{
    for (const auto &[termijn, premie] : {std::pair{0, 4321.5}, std::pair{1, 12.34}, std::pair{3, 37.02},
                                          std::pair{4, 74.04}, std::pair{5, 148.08}}) {
        uwstest::NepUwsT nep;
        nep.antwoord = plAntwoord(kPremies);
        auto m = dela();
        m->set(&InvoerT::invoerPremieTermijn, termijn);
        ASSERT_EQ(m->bereken(22), 0) << termijn;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, premie) << termijn;
        EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, 0) << "level cover: not shortened";
    }
}

TEST(DelaDlpWs, FailuresEndWithATextAndNoPremium)
{
    std::vector<QString> getoond;
    VerzekeringBlackboxT::setMeldingVenster(
        [&](const QString &aTekst, const QString &, VerzekeringBlackboxT::MeldingSoortT) { getoond.push_back(aTekst); });
    struct Geval
    {
        const char *naam;
        bool succes;
        QString antwoord;
        QString fout;
        bool getoond;
    };
    for (const Geval &g : {
             Geval{"niet bereikt", false, QString(), UwsNietBereiktTekst(), true},
             // Mended: the service's errors fail the calculation.
             Geval{"fouten", true, uwstest::envelop(QString(), {QStringLiteral("Leeftijd buiten acceptatie")}),
                   QStringLiteral("Leeftijd buiten acceptatie"), true},
             Geval{"geen PL69_OUT", true, uwstest::envelop(QStringLiteral("<DELA/>")),
                   QStringLiteral("Node \"PL69_OUT\" niet gevonden in de uitvoer van de webservice"), false},
             Geval{"geen POLISBLOK", true, uwstest::envelop(QStringLiteral("<DELA><PL69_OUT/></DELA>")),
                   QStringLiteral("Node \"POLISBLOK\" niet gevonden in de uitvoer van de webservice"), false},
             Geval{"geen premie", true, plAntwoord(QStringLiteral("<JAARPREMIE_POL>1</JAARPREMIE_POL>")),
                   QStringLiteral("Node \"MAANDPREMIE_POL\" niet gevonden in de uitvoer van de webservice"), false},
             Geval{"premie 0", true, plAntwoord(QStringLiteral("<MAANDPREMIE_POL>0</MAANDPREMIE_POL>")),
                   QStringLiteral("Kan de berekening niet uitvoeren!"), false},
         }) {
        getoond.clear();
        uwstest::NepUwsT nep;
        nep.succes = g.succes;
        nep.melding = UwsNietBereiktTekst();
        nep.antwoord = g.antwoord;
        auto m = dela();
        EXPECT_EQ(m->bereken(22), 1) << g.naam;
        EXPECT_EQ(m->foutmelding, g.fout) << g.naam;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0) << g.naam;
        EXPECT_EQ(getoond.size(), g.getoond ? 1u : 0u) << g.naam;
    }
    VerzekeringBlackboxT::setMeldingVenster({});
}

TEST(DelaDlpWs, TheDemonstrationServicePricesIt)
{
    uwstest::UwsDienstT dienst;
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    auto m = dela();
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1980));
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    const double maand = m->uitvoer().uitvoerPremie;
    EXPECT_GT(maand, 1);
    m->set(&InvoerT::invoerPremieTermijn, 5);
    ASSERT_EQ(m->bereken(22), 0);
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, 12 * maand, 0.1);
}
