// The demonstration "prdf_og.dll" the build writes into the program folder,
// run through the Onderlinge modules.

#include "insurers/onderlinge/OnderlingeKapitaal.h"
#include "insurers/onderlinge/OnderlingeSessie.h"
#include "insurers/onderlinge/OnderlingeTekst.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenBibliotheek.h"
#include "tests/insurers/onderlinge/OnderlingeTestSupport.h"

#include <gtest/gtest.h>

namespace ogtest {
using namespace bridgetest;

namespace {

typedef int32_t (*OpenSessiesF)();

// The demonstration library in a module folder of the test's own, with its
// data source unless told otherwise, the clock at the test moment.
class DemonstratieT
{
public:
    explicit DemonstratieT(bool aMetGegevensbron = true) : fKlok(testMoment())
    {
        fPad = fMap.kopie(standin(QStringLiteral("prdf_og.dll")), QStringLiteral("prdf_og.dll"));
        if (aMetGegevensbron)
            fMap.kopie(standin(QStringLiteral("prdf_og.dsn")), QStringLiteral("prdf_og.dsn"));
        const char *const *namen = onderlinge::ingangNamen();
        EXPECT_TRUE(fBibliotheek.laad(fPad, {namen[0], namen[1], namen[2], namen[3], namen[4], namen[5], namen[6],
                                             namen[7], "SI_OpenSessies"}))
            << fBibliotheek.reden().toStdString();
    }
    // The sessions the library holds open.
    int openSessies() const { return fBibliotheek.functie<OpenSessiesF>("SI_OpenSessies")(); }
    const RekenBibliotheekT &bibliotheek() const { return fBibliotheek; }

private:
    ProgrammaMapT fMap;
    ScopedClockOverrideT fKlok;
    QString fPad;
    RekenBibliotheekT fBibliotheek;
};

std::unique_ptr<OnderlingeBaseBBT> demoTermLeven(const char *aDekking, bool aTwee = false)
{
    auto m = maakOnderlinge(risicoRij());
    standaardGeval(*m, QString::fromUtf8(aDekking), 150000);
    m->set(&InvoerT::invoerClientPercentage, 4.0);
    if (aTwee)
        zetPartner(*m, 1, MakeDate(1, 3, 1987), QString::fromUtf8(aDekking), 150000);
    return m;
}

std::unique_ptr<OnderlingeBaseBBT> demoKapitaal()
{
    auto m = maakOnderlinge(kapitaalRij());
    standaardGeval(*m, QStringLiteral("Gelijkblijvend overlijdensrisico"), 100000);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerRendement, 6.1);
    return m;
}

} // namespace

TEST(OnderlingeStandin, TermLifeAndFuneral)
{
    DemonstratieT demo;
    QTemporaryDir vang;
    const OmgevingT capture("SI_CAPTURE_DIR", vang.path().toUtf8());
    auto gelijk = demoTermLeven("Gelijkblijvend");
    ASSERT_EQ(gelijk->bereken(7), 0) << gelijk->foutmelding.toStdString();
    EXPECT_GT(gelijk->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(gelijk->uitvoer().uitvoerPremie, 100);
    EXPECT_EQ(gelijk->GetVersie(), QStringLiteral("Demonstratie prdf_og 1.0"));
    // The library received the module's texts: the session's arguments, the
    // rate check and the input of the template's fields.
    EXPECT_EQ(gevangen(vang.path(), QStringLiteral("prdf_og"), QStringLiteral(PD_INGANG_INITIALISEER)),
              QStringList{QStringLiteral("Dravelin|OGOS_Onderlinge|prdf_og.dsn|69|0|-1")});
    EXPECT_EQ(gevangen(vang.path(), QStringLiteral("prdf_og"), QStringLiteral(PD_INGANG_REKENRENTE)),
              QStringList{tekst("VERSIE_NR=Demonstratie prdf_og 1.0|DATUM_INGANG=20261201|PERC_REKENRENTE=3.0000|"
                                "CONTROLE_GETAL=6119")});
    const QStringList invoer = gevangen(vang.path(), QStringLiteral("prdf_og"), QStringLiteral(PD_INGANG_BEREKEN));
    ASSERT_EQ(invoer.size(), 1);
    EXPECT_EQ(leesbaar(invoer.first()),
              leesbaar(tekst("|DATUM_INGANG=20260101|DATUM_EIND=20460101|CODE_UITGANGSPUNT=KAP|"
                             "BEDRAG_UITGANGSPUNT=150000.00|CODE_TERMIJN=1|VLAG_IS_VZ1=0|VLAG_IS_VZ2=0|"
                             "PERC_INBOUW_PROV=0.000|PERC_AFSL_PROV_KETEN=0.000|ROOKGEDRAG_VZ1=N|ROOKGEDRAG_VZ2=R|"
                             "PERC_ANNUITEIT=4.00|PERC_KAP_DALEND=100.00|")));

    // A decreasing cover costs less, two lives cost more.
    for (const char *dalend : {"Lineair dalend", "Annuitair dalend"}) {
        auto m = demoTermLeven(dalend);
        ASSERT_EQ(m->bereken(7), 0) << dalend << m->foutmelding.toStdString();
        EXPECT_LT(m->uitvoer().uitvoerPremie, gelijk->uitvoer().uitvoerPremie) << dalend;
        EXPECT_GT(m->uitvoer().uitvoerPremie, 0) << dalend;
    }
    auto twee = demoTermLeven("Gelijkblijvend", true);
    ASSERT_EQ(twee->bereken(7), 0) << twee->foutmelding.toStdString();
    EXPECT_EQ(twee->TariefSleutel(), QStringLiteral("2-20"));
    EXPECT_GT(twee->uitvoer().uitvoerPremie, gelijk->uitvoer().uitvoerPremie * 1.5);

    // The funeral cover: a single premium above a monthly one.
    double premies[2] = {};
    for (int termijn : {0, 1}) {
        auto m = maakOnderlinge(kOnderlingeUitvaartRij);
        standaardGeval(*m, QString(), 7500);
        zetLooptijd(*m, 240, termijn);
        ASSERT_EQ(m->bereken(7), 0) << termijn << m->foutmelding.toStdString();
        premies[termijn] = m->uitvoer().uitvoerPremie;
    }
    EXPECT_GT(premies[0], 1000);
    EXPECT_GT(premies[1], 0);
    EXPECT_GT(premies[0], premies[1] * 50);
    EXPECT_EQ(demo.openSessies(), 0);
}

TEST(OnderlingeStandin, TheCapitalInsuranceMeetsItsTarget)
{
    DemonstratieT demo;
    auto m = demoKapitaal();
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    // The example capital at 6.1 % within 1 % of the target, the guaranteed
    // capital (at 3 %) well below it; the death cover above the capital
    // makes the key "31".
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, 100000, 1000);
    EXPECT_LT(m->uitvoer().uitvoerGarantieKapitaal, 90000);
    EXPECT_GT(m->uitvoer().uitvoerGarantieKapitaal, 50000);
    EXPECT_EQ(m->TariefSleutel(), QStringLiteral("31"));
    EXPECT_GT(m->uitvoer().uitvoerPremie, 150);
    EXPECT_LT(m->uitvoer().uitvoerPremie, 450);
    EXPECT_GT(m->uitvoer().uitvoerKapitaal2, m->onderlingeUitvoer().voorbeeldKapitaal4);
    // The NHG example has its own prognosis: below the 60 % one, above 4.0 %.
    EXPECT_LT(m->onderlingeUitvoer().voorbeeldKapitaal2, m->uitvoer().uitvoerKapitaal2);
    EXPECT_GT(m->onderlingeUitvoer().voorbeeldKapitaal2, m->onderlingeUitvoer().voorbeeldKapitaal4);
    // Without commission settings the module sent none and reports none.
    EXPECT_EQ(m->onderlingeUitvoer().ketenCode, QStringLiteral("NKETEN"));
    EXPECT_EQ(m->onderlingeUitvoer().inbouwProvisiePercentage, 0.0);
    EXPECT_TRUE(m->onderlingeUitvoer().winstdelingAan);
    EXPECT_TRUE(m->onderlingeUitvoer().dekkingWIBL);
    // Twenty years from January: 21 results, each with the library's values
    // or the interpolation's.
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 21u);
    const BlackBoxJaarResultaatT &laatste = m->uitvoerJaarResultaten().back();
    EXPECT_NEAR(laatste.KapitaalKeuze, m->uitvoer().uitvoerKapitaal, 1000);
    EXPECT_GT(m->uitvoerJaarResultaten()[12].AfkoopWaarde, m->uitvoerJaarResultaten()[11].AfkoopWaarde);
    EXPECT_EQ(m->uitvoerJaarResultaten()[0].DatumBerekeningAfkoop, 20261201);
    EXPECT_EQ(demo.openSessies(), 0);
}

TEST(OnderlingeStandin, TargetSavingAndTheAnnuityBuildUp)
{
    DemonstratieT demo;
    auto d = lid<OnderlingeDoelsparenBBT>("OLSV");
    standaardGeval(*d, QString(), 0);
    zetLooptijd(*d, 180);
    d->set(&InvoerT::invoerKapitaal, 25000.0);
    d->set(&InvoerT::invoerRendement, 4.0);
    ASSERT_EQ(d->bereken(7), 0) << d->foutmelding.toStdString();
    // 25,000 in 15 years at 4 %: about 105 a month, with the death cover.
    EXPECT_GT(d->uitvoer().uitvoerPremie, 95);
    EXPECT_LT(d->uitvoer().uitvoerPremie, 140);
    EXPECT_NEAR(d->onderlingeUitvoer().voorbeeldKapitaal4, 25000, 1);
    EXPECT_LT(d->uitvoer().uitvoerGarantieKapitaal, 25000);
    ASSERT_EQ(d->uitvoerJaarResultaten().size(), 16u);
    EXPECT_EQ(d->uitvoerJaarResultaten()[14].KapitaalKeuze, d->uitvoerJaarResultaten()[14].AfkoopWaarde);

    // Premium given, capital asked, and back.
    auto l = lid<OnderlingeLijfrenteBBT>("OLLYF");
    InvoerT &in = l->invoerDirect();
    l->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    in.invoerlijfrenteBegindatumOpbouw = MakeDate(1, 1, 2026);
    in.invoerLijfrenteEinddatumOpbouw = MakeDate(1, 1, 2046);
    in.invoerLijfrentePeriodiekeInleg = 1200;
    in.invoerLijfrenteSoort = 1;
    in.invoerOpbouwTermijn = 1;
    in.invoerLijfrenteGeboorteDatum1 = MakeDate(10, 5, 1980);
    ASSERT_EQ(l->bereken(31), 0) << l->foutmelding.toStdString();
    const double kapitaal = l->uitvoer().uitvoerLijfrenteEindkapitaal;
    EXPECT_GT(kapitaal, 24000 * 0.97);
    EXPECT_LT(kapitaal, 40000);
    in.invoerLijfrenteDoelkapitaal = kapitaal;
    ASSERT_EQ(l->bereken(32), 0) << l->foutmelding.toStdString();
    EXPECT_NEAR(l->uitvoer().uitvoerLijfrentePeriodiekeInleg, 1200, 0.5);
    EXPECT_EQ(demo.openSessies(), 0);
}

TEST(OnderlingeStandin, ScriptedFailuresAndMessagesLeaveNoSessionOpen)
{
    struct Geval
    {
        const char *naam;
        const char *waarde;
        bool kapitaalGeval;
        int resultaat;
        QString tekst;
    };
    const Geval gevallen[] = {
        {"SI_SCENARIO", "weigering", false, 1, QStringLiteral("Demonstratie: prdf_og weigert deze berekening.")},
        {"SI_SCENARIO", "te-lang", false, 1, AntwoordTeLangTekst(QStringLiteral("prdf_og.dll"), 10240)},
        {"SI_SCENARIO", "ontbrekend", false, 1,
         OntbrekendAntwoordTekst(QStringLiteral("prdf_og.dll"), QStringLiteral("BEDRAG_PREMIE_PERIODIEK"))},
        {"SI_SCENARIO", "leeg", true, 1, OnderlingeKapitaalT::voorbeeldKapitaalNulTekst()},
        {"SI_FOUT_INGANG", PD_INGANG_PRODUCTINVOER, false, 1,
         QStringLiteral("Fout tijdens de aanroep van de onderlinge rekenmodule.(BepaalInvoerFunction)")},
        {"SI_FOUT_INGANG", PD_INGANG_BEEINDIG, false, 1,
         QStringLiteral("Fout tijdens het afsluiten van de onderlinge rekenmodule.")},
        {"SI_MELDINGNIVEAU", "2", true, 1, QStringLiteral("Demonstratie: melding van niveau 2.")},
        {"SI_MELDINGNIVEAU", "1", true, 0, QString()},
    };
    for (const Geval &g : gevallen) {
        DemonstratieT demo;
        MeldingenT meldingen;
        const OmgevingT omgeving(g.naam, g.waarde);
        auto m = g.kapitaalGeval ? demoKapitaal() : demoTermLeven("Gelijkblijvend");
        EXPECT_EQ(m->bereken(7), g.resultaat) << g.naam << "=" << g.waarde;
        EXPECT_EQ(m->foutmelding, g.tekst) << g.naam << "=" << g.waarde;
        EXPECT_EQ(demo.openSessies(), 0) << g.naam << "=" << g.waarde;
        // Only the warning is shown, once.
        EXPECT_EQ(meldingen.teksten.size(), g.resultaat == 0 ? 1 : 0) << g.naam << "=" << g.waarde;
    }
}

TEST(OnderlingeStandin, WithoutItsDataSourceTheSessionDoesNotOpen)
{
    DemonstratieT demo(false);
    auto m = demoTermLeven("Gelijkblijvend");
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Fout tijdens de initialisatie van de onderlinge rekenmodule. (Initfunction)"));
    EXPECT_EQ(demo.openSessies(), 0);
}

TEST(OnderlingeStandin, EveryValueTheModuleReadsIsItsOwnField)
{
    // The demonstration answer of a capital insurance, read as the module
    // reads it (first or second occurrence, plain or at a field's start),
    // against the fields it is made of.
    DemonstratieT demo;
    auto m = demoKapitaal();
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    const RekenBibliotheekT &b = demo.bibliotheek();
    QByteArray melding(onderlinge::kGebiedGrootte, '\0');
    QByteArray codes(onderlinge::kGebiedGrootte, '\0');
    QByteArray waarden(onderlinge::kGebiedGrootte, '\0');
    int32_t s1 = 0, s2 = 0;
    ASSERT_EQ(b.functie<PDInitialiseerSessieF>(PD_INGANG_INITIALISEER)("Dravelin", "OGOS_Onderlinge", "prdf_og.dsn", 69, 0,
                                                                        -1, &s1, &s2, melding.data(), int32_t(melding.size())),
              0);
    const QByteArray product = Windows1252T::encode(
        m->ProductInvoer(tekst("CODE_TARIEF_WINST|DATUM_INGANG|DATUM_EIND|BEDRAG_UITGANGSPUNT|CODE_TERMIJN|VLAG_IS_VZ1|"
                               "ROOKGEDRAG_VZ1|"),
                         0, 100000, true));
    const QByteArray personen = Windows1252T::encode(m->PersonenInvoer());
    ASSERT_EQ(b.functie<PDBerekenProductExternF>(PD_INGANG_BEREKEN)(s1, s2, "301", product.constData(), personen.constData(),
                                                                     codes.data(), int32_t(codes.size()), waarden.data(),
                                                                     int32_t(waarden.size()), melding.data(), int32_t(melding.size())),
              0);
    ASSERT_EQ(b.functie<PDBeeindigSessieF>(PD_INGANG_BEEINDIG)(&s1, s2, melding.data(), int32_t(melding.size())), 0);

    const QString tekstWaarden = onderlinge::uitGebied(waarden);
    const onderlinge::AntwoordT a(tekstWaarden);
    QHash<QString, QString> velden;
    for (const QString &deel : tekstWaarden.split(kEsc)) {
        const qsizetype is = deel.indexOf(QLatin1Char('='));
        if (is > 0 && !velden.contains(deel.left(is)))
            velden.insert(deel.left(is), deel.mid(is + 1));
    }
    const char *eerste[] = {
        "BEDRAG_PREMIE_PERIODIEK", "PREMIE_IS_1E_VERZEKERDE", "PREMIE_IS_2E_VERZEKERDE",
        "VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE", "VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE",
        "BEDRAG_NHG_VOORBEELD_RENDEMENT_PROGNOSE", "GEGARANDEERD_KAPITAAL", "GEM_HIST_WINST_PERCENTAGE_60_PROCENT",
        "PRODUCTRENDEMENT_60_PROCENT_GEM_HIST_WINST_PERCENTAGE", "GEM_HIST_WINST_PERCENTAGE", "PREMIE_KINDERDEKKING",
        "VOORBEELDWINSTKAPITAAL_GEM_HIST_WINST_PERCENTAGE", "VOORBEELDWINSTKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE",
        "VOORBEELDWINSTKAPITAAL_WINST_PERCENTAGE_FB", "PRODUCTRENDEMENT_WINST_PERCENTAGE_FB",
        "PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB", "PERCENTAGE_VOORBEELDKAPITAAL_GEM_HIST_WINST",
        "PERCENTAGE_VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST", "TOTALE_INLEG_VERZEKERING",
        "BRUTORENDEMENT_GEM_HIST_WINST_PERCENTAGE", "BRUTORENDEMENT_60_PROCENT_GEM_HIST_WINST_PERCENTAGE",
        "BRUTORENDEMENT_WINST_PERCENTAGE_FB", "BRUTORENDEMENT_GEGARANDEERD_KAPITAAL", "KOSTEN_VERZEKERING",
        "AFSLUITPROVISIE_TP_BELONINGSTRANSPARANTIE", "DOORLOPENDE_PROVISIE_TP_BELONINGSTRANSPARANTIE",
        "AANTAL_KEREN_DOORLPROV_TP", "AFSLUITPROVISIE_KETEN_BELONINGSTRANSPARANTIE",
        "DOORLOPENDE_PROVISIE_KETEN_BELONINGSTRANSPARANTIE", "AANTAL_KEREN_DOORLPROV_KETEN", "EERSTE_KOSTEN_AANBIEDER",
        "EERSTE_KOSTEN_BEMIDDELAAR", "DOORLOPENDE_KOSTEN_AANBIEDER", "DOORLOPENDE_KOSTEN_BEMIDDELAAR",
        "NETTORENDEMENT_ZONDER_KOSTEN", "GEMIDDELDE_JAARLIJKSE_KOSTENPERCENTAGE", "PREMIE_DUBO_1E_VERZEKERDE",
        "PREMIE_DUBO_2E_VERZEKERDE", "PREMIE_DUBO", "PERCENTAGE_PRODUCTRENDEMENT_REKENRENTE",
        "PERCENTAGE_PREMIE_REKENRENTE", "PRODUCTRENDEMENT_GEM_HIST_WINST_PERCENTAGE"};
    for (const char *naam : eerste) {
        const QString n = QString::fromLatin1(naam);
        ASSERT_TRUE(velden.contains(n)) << naam;
        EXPECT_DOUBLE_EQ(a.waarde(n), onderlinge::leesPuntGetal(velden.value(n))) << naam;
    }
    for (const char *naam : {"VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB", "WINST_PERCENTAGE_FB", "TOTALE_KOSTEN"}) {
        const QString n = QString::fromLatin1(naam);
        ASSERT_TRUE(velden.contains(n)) << naam;
        EXPECT_DOUBLE_EQ(a.tweedeWaarde(n), onderlinge::leesPuntGetal(velden.value(n))) << naam;
    }
    for (const char *naam : {"VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB", "VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE"}) {
        const QString n = QString::fromLatin1(naam);
        EXPECT_DOUBLE_EQ(a.waarde(kEsc + n), onderlinge::leesPuntGetal(velden.value(n))) << naam;
    }
    EXPECT_GT(a.waarde(QStringLiteral("PREMIE_IS_1E_VERZEKERDE")), 0);
    EXPECT_EQ(demo.openSessies(), 0);
}

} // namespace ogtest
