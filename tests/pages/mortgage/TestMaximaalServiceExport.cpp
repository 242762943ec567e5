// The HTML page of window S.11: the title, the inputs of client and
// partner, the mortgage rows, the result table and the notes.

#include "pages/mortgage/MaximaalServiceExport.h"

#include "tests/pages/mortgage/MaximaalServiceTestSupport.h"

#include <gtest/gtest.h>

using namespace maximaal_service;

namespace {

class MaximaalServiceExport : public MaximaalServiceTestT, public ::testing::Test
{
protected:
    MaximaalServiceExport()
    {
        test.GeboortedatumClient = MakeDate(1, 5, 1990);
        InkomenPartT &client = test.InkomenClient.GetInkomenUitVerband(0);
        client.Salaris = 52000;
        client.Overwerk = 2400;
        client.Provisie = 1200;
        test.DoorlopendKredietClient = 2500;
        test.AlimentatieClient = 3600;
        test.LooptijdJaren = 30;
        test.ToetsRVPMaanden = 120;
        test.Koopsom = 350000;
        test.Kosten = 21000;
        test.MarktwaardeVoorVerbouwing = 360000;
        test.Executiewaarde = 320000;
        test.PremieVerzekeringenPerJaar = 600;
        test.HypotheekBox3 = 10000;
        test.PercentageMarktwaarde = 65;
    }
    // A partner who reached the state pension long ago.
    void gepensioneerdePartner()
    {
        test.MetPartner = true;
        test.GeboortedatumPartner = MakeDate(1, 2, 1950);
        test.InkomenPartner.GetInkomenUitVerband(0).Pensioen = 31000;
        test.InkomenPartner.GetInkomenUitVerband(0).Overwerk = 999; // not shown once retired
        test.AflopendKredietPartner = 8000;
        test.AlimentatiePartner = 1200;
    }
    QString html(const MaximaalServiceLijstT &aLijst = {})
    {
        return MaximaalServiceExportHtml(test, aLijst, QStringLiteral("4.2.0.17"), MakeDate(15, 3, 2026) + 0.5);
    }
    QStringList regels(const MaximaalServiceLijstT &aLijst = {}) { return html(aLijst).split(QLatin1Char('\n')); }
};

} // namespace

TEST_F(MaximaalServiceExport, TheTitleNamesTheJulyNormsAndTheDisclaimerTheVersion)
{
    const QStringList zonder = regels();
    EXPECT_EQ(zonder.value(0), QStringLiteral("<HTML><BODY STYLE=\"font-family: sans-serif; font-size: 10pt;\">"));
    EXPECT_EQ(zonder.value(1), QStringLiteral("<h1>Resultaten van de indicatieve maximaalberekening</h1>"));
    EXPECT_TRUE(zonder.contains(QStringLiteral(
        "Uw adviseur noch de geldverstrekkers, noch de producent van de software (&lt;tarvo 4.2.0.17&gt;) is "
        "verantwoordelijk voor onderstaand overzicht.")));
    EXPECT_TRUE(zonder.contains(QStringLiteral("<h2>Invoergegevens</h2><p>")));

    test.NHG = true;
    test.NHGNormToets = true;
    test.Erfpachtcanon = 1800;
    const QStringList juli = regels();
    EXPECT_EQ(juli.value(1),
              QStringLiteral("<h1>Resultaten van de indicatieve maximaalberekening volgens de normen van NHG Juli 2026 </h1>"));
    EXPECT_TRUE(juli.contains(QStringLiteral("<Tr><td>NHG</td><td>: Ja, volgens NHG-normen Juli 2026</td></Tr>")));
    // The July norms name the ground rent instead of the life premium.
    EXPECT_TRUE(juli.contains(QStringLiteral("<Tr><td>Erfpachtcanon</td><td>: € 1.800 per jaar</td><td></td></Tr>")));
    EXPECT_FALSE(html().contains(QStringLiteral("Jaarpremie levensverzekering")));
    EXPECT_EQ(juli.last(), QString());
    EXPECT_EQ(juli.value(juli.size() - 2), QStringLiteral("</Body></html>"));
}

TEST_F(MaximaalServiceExport, ACoupleWithOneRetiredPartner)
{
    gepensioneerdePartner();
    const QStringList r = regels();
    const QStringList verwacht = {
        "<Tr><td><u>Gegevens Cliënt</u></td><td></td> <td></td> <td> | </td> <td><u>Gegevens Partner</u></td></Tr>",
        "<Tr><td>Vast jaar inkomen </td><td>: € 52.000</td><td></td><td> | </td><td>Pensioeninkomen </td>"
        "<td>: € 31.000</td></Tr>",
        "<Tr><td>Overwerk per jaar </td><td>: € 2.400</td><td></td><td> | </td></Tr>",
        "<Tr><td>Provisie per jaar </td><td>: € 1.200</td><td></td><td> | </td></Tr>",
        "<Tr><td>Kredietlimiet DK</td><td>: € 2.500</td><td></td><td> | </td><td>Doorlopende kredieten</td>"
        "<td>: geen</td></Tr>",
        "<Tr><td>Persoonlijke kredieten</td><td>: geen</td><td></td><td> | </td>"
        "<td>Oorspronkelijke schuld persoonlijk krediet</td><td>: € 8.000</td></Tr>",
        "<Tr><td>Te betalen alimentatie<br><small>&nbsp&nbsp&nbsp&nbsp per jaar aan ex-partner(s)</small></td>"
        "<td>: € 3.600</td><td></td><td> | <br> | </td><td>Te betalen alimentatie<br><small>&nbsp&nbsp&nbsp&nbsp per "
        "jaar aan ex-partner(s)</small></td><td>: € 1.200</td></Tr>",
    };
    const int begin = int(r.indexOf(verwacht.first()));
    ASSERT_GE(begin, 0) << html().toStdString();
    EXPECT_EQ(r.mid(begin, verwacht.size()), verwacht);
}

TEST_F(MaximaalServiceExport, ARetiredClientShowsNoWork)
{
    test.GeboortedatumClient = MakeDate(1, 2, 1950);
    test.InkomenClient.GetInkomenUitVerband(0).Pensioen = 28000;
    const QString h = html();
    EXPECT_TRUE(h.contains(QStringLiteral("<Tr><td>Pensioeninkomen </td><td>: € 28.000</td></Tr>")));
    EXPECT_TRUE(h.contains(QStringLiteral("<Tr><td>&nbsp</td><td>&nbsp</td></Tr>")));
    EXPECT_FALSE(h.contains(QStringLiteral("Overwerk per jaar")));
    EXPECT_FALSE(h.contains(QStringLiteral("Gegevens Partner")));
}

TEST_F(MaximaalServiceExport, TheMortgageRows)
{
    const QStringList r = regels();
    const QStringList verwacht = {
        "<Tr><Td><br><u>Hypotheek gegevens</u></td></Tr>",
        "<Tr><td>Jaarpremie levensverzekering</td><td>: € 600</td></Tr>",
        "<Tr><td>Koopsom woning</td><td>: € 350.000</td></Tr>",
        "<Tr><td>Getaxeerde marktwaarde woning</td><td>: € 360.000</td></Tr>",
        "<Tr><td>Executiewaarde</td><td>: € 320.000</td></Tr>",
        "<Tr><td>Looptijd hypotheek in jaar </td><td>: 30</td><td></td></Tr>",
        "<Tr><td>NHG</td><td>: Nee</td></Tr>",
        "<Tr><td>Rentevastperiode</td><td>: 10 jaar</td></Tr>",
        "<Tr><td>Rente percentage </td><td>:  65% marktwaarde en/of executiewaarde tussen 75%-89%</td></Tr>",
        "<Tr><td>Box3 deel v/d hypotheek</td><td>: € 10.000</td></Tr>",
        "<Tr><td>Datum berekening</td><td>: 15 mrt 2026</td><td>12:00:00</td></Tr>",
        "</Table>",
        "<p><hr>",
    };
    const int begin = int(r.indexOf(verwacht.first()));
    ASSERT_GE(begin, 0) << html().toStdString();
    EXPECT_EQ(r.mid(begin, verwacht.size()), verwacht);

    // A variable rate, an entered rate, a new build without a price, NHG.
    test.ToetsRVPMaanden = 1;
    test.ToetsrenteVast = true;
    test.ToetsrenteOpgegeven = 4.25;
    test.Koopsom = 0;
    test.Kosten = 0;
    test.NHG = true;
    const QString h = html();
    EXPECT_TRUE(h.contains(QStringLiteral("<Tr><td>Rentevastperiode</td><td>: Variabel</td></Tr>")));
    EXPECT_TRUE(h.contains(QStringLiteral("<Tr><td>Rente percentage </td><td>: 4,25%</td></Tr>")));
    EXPECT_TRUE(h.contains(QStringLiteral("<Tr><td>Koopsom woning</td><td>: niet opgegeven</td></Tr>\n"
                                          "<Tr><td>Nieuwbouw woning</td></Tr>")));
    EXPECT_TRUE(h.contains(QStringLiteral("<Tr><td>NHG</td><td>: Ja</td></Tr>")));
    // Under NHG the lenders' rates are those of the NHG class.
    test.ToetsrenteVast = false;
    EXPECT_TRUE(html().contains(QStringLiteral("<Tr><td>Rente percentage </td><td>: NHG</td></Tr>")));
}

TEST_F(MaximaalServiceExport, TheLoanToValueClasses)
{
    const std::vector<std::pair<int, const char *>> klassen = {
        {0, ": NHG"},
        {49, ":  49% marktwaarde en/of tot 60% executiewaarde"},
        {59, ":  59% marktwaarde en/of executiewaarde tussen 60%-74%"},
        {65, ":  65% marktwaarde en/of executiewaarde tussen 75%-89%"},
        {80, ":  80% marktwaarde en/of executiewaarde tussen 90%-99%"},
        {94, ":  94% marktwaarde en/of executiewaarde tussen 100%-109%"},
        {100, ": 100% marktwaarde en/of executiewaarde tussen 110%-124%"},
        {105, ": 105% marktwaarde en/of executiewaarde groter 124%"},
        {99, ": onbekend"},
    };
    for (const auto &[klasse, tekst] : klassen)
        EXPECT_EQ(MaximaalServiceRenteKlasse(klasse), QString::fromUtf8(tekst)) << klasse;
}

TEST_F(MaximaalServiceExport, TheResultTableEscapesEveryTextAndTheNotesFollowWithoutNHG)
{
    MaximaalServiceLijstT lijst;
    lijst.koppen = {"Maatschappij", "Max lening", "*Max. lening eigen rekenwijze", "Max lening obv GHF", "**Minimaal OVL-dekking",
                    "Maximaal aflossingsvrij", "Rente (Ann)"};
    lijst.rijen = {{"Zeebank <Noord> & Co", "  250000", "  260000", "  240000", " 80 % MW", "50% marktwaarde", "4,50%"}};
    const QStringList r = regels(lijst);
    const QStringList verwacht = {
        "<h2>Resultaten</h2><p>Alle bedragen zijn in euro<br>",
        "<Table border=\"1\">",
        "<Tr BGCOLOR=\"black\">",
        "<Td><font color=\"white\"><b>Maatschappij</b></font></td><Td><font color=\"white\"><b>Max lening</b></font></td>"
        "<Td><font color=\"white\"><b>*Max. lening eigen rekenwijze</b></font></td><Td><font color=\"white\"><b>Max lening obv "
        "GHF</b></font></td><Td><font color=\"white\"><b>**Minimaal OVL-dekking</b></font></td><Td><font "
        "color=\"white\"><b>Maximaal aflossingsvrij</b></font></td><Td><font color=\"white\"><b>Rente "
        "(Ann)</b></font></td>",
        "</Tr>",
        "<Tr>",
        "<Td><font size=\"-1\">Zeebank &lt;Noord&gt; &amp; Co</font></td><Td><font size=\"-1\">  250000</font></td>"
        "<Td><font size=\"-1\">  260000</font></td><Td><font size=\"-1\">  240000</font></td><Td><font size=\"-1\"> 80 "
        "% MW</font></td><Td><font size=\"-1\">50% marktwaarde</font></td><Td><font size=\"-1\">4,50%</font></td>",
        "</Tr>",
        "</Table><br>",
        "<Table>",
    };
    const int begin = int(r.indexOf(verwacht.first()));
    ASSERT_GE(begin, 0) << html(lijst).toStdString();
    EXPECT_EQ(r.mid(begin, verwacht.size()), verwacht);
    EXPECT_TRUE(r.contains(QStringLiteral("<td>**</td><td>Minimaal OVL-dekking geeft het percentage EW aan waarboven "
                                          "overlijdensdekking moet bestaan.</td>")));

    test.NHG = true;
    const QStringList nhg = regels(lijst);
    EXPECT_EQ(nhg.value(nhg.indexOf(QStringLiteral("</Table><br>")) + 1), QStringLiteral("</Body></html>"));
}
