// The "RISIC" term lives of the Reaal group: the "OVL_IN" request through the
// universal calculation service and the reading of its "OVL_UIT" answer.

#include "core/base/ProgramFormat.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/insurers/reaal/ReaalTestSupport.h"

using namespace reaaltest;
using namespace uwstest;

namespace {

QString ovlUit(const QString &aPremie, const QString &anEinddatum)
{
    return envelop(QStringLiteral("<OVL_UIT><RESULTAAT><PREMIES><ALGEMEEN><PREMIE_LAAG>%1</PREMIE_LAAG>"
                                  "<EINDDATUM_PREMIE>%2</EINDDATUM_PREMIE></ALGEMEEN></PREMIES></RESULTAAT></OVL_UIT>")
                       .arg(aPremie, anEinddatum));
}

std::unique_ptr<ReaalBaseBBT> combiRisico()
{
    auto m = reaalModule("REALHYPRIS");
    standaardGeval(*m);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    return m;
}

} // namespace

TEST(ReaalCombiWs, AGoldenRequestForAnAnnuityCover)
{
    NepUwsT dienst;
    dienst.antwoord = ovlUit(QStringLiteral("21.37"), QStringLiteral("20460101"));
    auto m = combiRisico();
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(15, 1, 2026));
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 4.5);
    m->set(&InvoerT::invoerClientBedrag, 123456.5);
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    ASSERT_EQ(dienst.functies, QStringList{QStringLiteral("AANVRAAG_REAAL_COMBI")});
    const QString verwacht = QStringLiteral(
        "<OVL_IN><ALGEMEEN><PRODUCTCODE>REAR1</PRODUCTCODE><INGANGSDATUM_VERZ>20260201</INGANGSDATUM_VERZ>"
        "<EINDDATUM_VERZ>20460201</EINDDATUM_VERZ><BETAALTERMIJN>3</BETAALTERMIJN><RISICOVORM>5</RISICOVORM>"
        "<ANNUITEITPERC>4.50</ANNUITEITPERC></ALGEMEEN><VERZEKERDEN><VERZEKERDE VOLGNR=\"1\">"
        "<GEBOORTEDATUM>19860101</GEBOORTEDATUM><GESLACHT>0</GESLACHT><ROKER>0</ROKER><RISICODEKKING>"
        "<RISKAP_BEGIN>123456,5</RISKAP_BEGIN><RISKAP_EIND>0</RISKAP_EIND></RISICODEKKING><PVA>"
        "<UITGANGSPUNT_AO>0</UITGANGSPUNT_AO></PVA></VERZEKERDE></VERZEKERDEN><PROVISIES><PROVISIEVRIJ>1</PROVISIEVRIJ>"
        "</PROVISIES></OVL_IN>");
    EXPECT_EQ(m->InvoerTekst(), verwacht);
    QDomDocument verzoek = dienst.laatste();
    EXPECT_EQ(dienst.invoer(), verwacht);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 21.37);
}

TEST(ReaalCombiWs, BothInsuredSendThePartnersPercentage)
{
    NepUwsT dienst;
    dienst.antwoord = ovlUit(QStringLiteral("30.00"), QStringLiteral("20460101"));
    auto m = combiRisico();
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 4.5);
    zetPartner(*m, 1, MakeDate(1, 1, 1988), QStringLiteral("Annuitair dalend"), 100000);
    m->set(&InvoerT::invoerPartnerPercentage, 4.5);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    QDomDocument d;
    ASSERT_TRUE(d.setContent(m->InvoerTekst()));
    EXPECT_EQ(tekst(d, QStringLiteral("ALGEMEEN/ANNUITEITPERC")), QStringLiteral("4.50"));
    EXPECT_EQ(element(d.documentElement(), QStringLiteral("VERZEKERDEN/VERZEKERDE[1]")).attribute(QStringLiteral("VOLGNR")),
              QStringLiteral("2"));
    EXPECT_EQ(tekst(d, QStringLiteral("VERZEKERDEN/VERZEKERDE[1]/GESLACHT")), QStringLiteral("1"));
    // A smoker of no cigarettes is sent with one, and the input is one after.
    EXPECT_EQ(tekst(d, QStringLiteral("VERZEKERDEN/VERZEKERDE[1]/ROKER")), QStringLiteral("1"));
    EXPECT_EQ(tekst(d, QStringLiteral("VERZEKERDEN/VERZEKERDE[1]/AANTALSIGARETTEN")), QStringLiteral("1"));
    EXPECT_EQ(m->invoer().invoerAantalSigarettenPartner, 1);
}

TEST(ReaalCombiWs, SmokingValuesTermsAndCoverForms)
{
    NepUwsT dienst;
    dienst.antwoord = ovlUit(QStringLiteral("30.00"), QStringLiteral("20460101"));
    struct Geval
    {
        int rookgedrag;
        const char *roker;
        int termijn;
        const char *betaaltermijn; // empty: no element
        const char *dekking;
        const char *vorm;
    };
    for (const Geval &g : {Geval{0, "0", 1, "3", "Gelijkblijvend", "1"}, Geval{1, "0", 3, "2", "Lineair dalend tot nul", "2"},
                           Geval{2, "2", 4, "1", "Gelijkblijvend", "1"}, Geval{3, "2", 5, "0", "Gelijkblijvend", "1"},
                           Geval{6, "2", 2, "", "Gelijkblijvend", "1"}, Geval{5, "0", 1, "3", "Vaste termijn", ""}}) {
        auto m = combiRisico();
        m->set(&InvoerT::invoerRookgedragClient, g.rookgedrag);
        m->set(&InvoerT::invoerRookStopDatumClient, MakeDate(1, 5, 2020));
        m->set(&InvoerT::invoerPremieTermijn, g.termijn);
        m->set(&InvoerT::invoerClientDekkingMethode, QString::fromUtf8(g.dekking));
        m->set(&InvoerT::invoerClientBedragDaaltNaar, 0.0);
        m->bereken(7);
        QDomDocument d;
        ASSERT_TRUE(d.setContent(m->InvoerTekst()));
        const QDomElement algemeen = element(d.documentElement(), QStringLiteral("ALGEMEEN"));
        EXPECT_EQ(tekst(d, QStringLiteral("VERZEKERDEN/VERZEKERDE/ROKER")), QLatin1String(g.roker)) << g.rookgedrag;
        EXPECT_EQ(aantal(element(d.documentElement(), QStringLiteral("VERZEKERDEN/VERZEKERDE")), QStringLiteral("STOPDATUM_ROKEN")),
                  QLatin1String(g.roker) == QLatin1String("2") ? 1 : 0);
        EXPECT_EQ(aantal(algemeen, QStringLiteral("BETAALTERMIJN")), *g.betaaltermijn ? 1 : 0) << g.termijn;
        EXPECT_EQ(algemeen.firstChildElement(QStringLiteral("BETAALTERMIJN")).text(), QLatin1String(g.betaaltermijn));
        EXPECT_EQ(algemeen.firstChildElement(QStringLiteral("RISICOVORM")).text(), QLatin1String(g.vorm)) << g.dekking;
        // A level cover sends no end amount; a decreasing one its end.
        EXPECT_EQ(aantal(element(d.documentElement(), QStringLiteral("VERZEKERDEN/VERZEKERDE/RISICODEKKING")),
                         QStringLiteral("RISKAP_EIND")),
                  QLatin1String(g.dekking) == QLatin1String("Gelijkblijvend") ? 0 : 1);
    }
}

TEST(ReaalCombiWs, ThePremiumTermInAverageMonthsRoundedHalfToEven)
{
    NepUwsT dienst;
    const TDateTime start = MakeDate(1, 1, 2026);
    struct Geval
    {
        int dagen;
        int maanden;
    };
    for (const Geval &g : {Geval{547, 12}, Geval{563, 24}, Geval{int(MakeDate(1, 1, 2046) - start), 240}}) {
        dienst.antwoord = ovlUit(QStringLiteral("30.00"), ProgramFormatT().datum(start + g.dagen, QStringLiteral("yyyymmdd")));
        auto m = combiRisico();
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
        EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, g.maanden) << g.dagen;
        // Written without the setter: the premium stays.
        EXPECT_EQ(m->uitvoer().uitvoerPremie, 30.0);
    }
}

TEST(ReaalCombiWs, TheServicesErrorsReachTheAdviser)
{
    NepUwsT dienst;
    auto m = combiRisico();
    dienst.antwoord = envelop(QString(), {QStringLiteral("TFout: sError=Ingangsdatum ligt te ver in de toekomst")});
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Ingangsdatum ligt te ver in de toekomst"));

    dienst.antwoord = envelop(QString(), {QStringLiteral("Fout: 12 zonder voorvoegsel")});
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("12 zonder voorvoegsel"));

    // The commission refusal comes with the answer document.
    dienst.antwoord = envelop(QStringLiteral("<OVL_UIT/>"), {QStringLiteral("sError=De maximale afsluitprovisie voor Overlijdensrisicoverzekering "
                                                         "bedraagt 1500")});
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("Afsluitprovisie te hoog. Alleen netto mogelijk.")));

    dienst.succes = false;
    dienst.melding = QStringLiteral("De webservice voor de berekening kon niet worden bereikt. Controleer of u online bent.");
    dienst.antwoord.clear();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, dienst.melding);
}

TEST(ReaalCombiWs, AnAnswerWithoutAPremiumFailsWithAMessage)
{
    NepUwsT dienst;
    auto m = combiRisico();
    dienst.antwoord = envelop(QStringLiteral("<OVL_UIT><RESULTAAT><PREMIES><ALGEMEEN/></PREMIES></RESULTAAT></OVL_UIT>"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_FALSE(m->foutmelding.isEmpty());
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0.0);

    dienst.antwoord = ovlUit(QStringLiteral("0"), QStringLiteral("20460101"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Kan de berekening niet uitvoeren!"));
}
