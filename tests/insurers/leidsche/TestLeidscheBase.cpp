// The Leidsche term-life modules against an in-process fake of "LRM.DLL"
// and against the demonstration library the build writes.

#include "calculation/engine/CalculationUtils.h"
#include "core/base/ProgramFormat.h"
#include "insurers/leidsche/LRMBibliotheek.h"
#include "insurers/leidsche/LeidscheBase.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/TekstBibliotheekTestSupport.h"

#include <QRegularExpression>

using namespace tekstbibliotheektest;

namespace {

const QByteArray kPremie = "<?xml version=\"1.0\"?><lrm><premiegegevens><termijnpremie>12.34</termijnpremie>"
                           "</premiegegevens></lrm>";

QString ldvElement(const QString &aTekst, const QString &aNaam)
{
    const QRegularExpression re(QLatin1Char('<') + aNaam + QStringLiteral(">([^<]*)</") + aNaam + QLatin1Char('>'));
    const QRegularExpressionMatch m = re.match(aTekst);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
}

// A man born 15 March 1986, never smoked, 100,000 level for 20 years.
std::unique_ptr<VerzekeringBlackboxT> ldvGeval(const char *aCode = "LDVRIS")
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, MakeDate(15, 3, 1986), QStringLiteral("Gelijkblijvend"), 100000.4);
    m->set(&InvoerT::invoerRookgedragClient, 1);
    zetLooptijd(*m, 240);
    return m;
}

} // namespace

TEST(LeidscheBase, TheMembersAndTheirCapabilities)
{
    auto risico = maakModule("LDVRIS");
    auto sl = maakModule("LDVRISSL");
    auto *r = dynamic_cast<LeidscheBaseBBT *>(risico.get());
    auto *s = dynamic_cast<LeidscheBaseBBT *>(sl.get());
    ASSERT_TRUE(r && s);
    EXPECT_EQ(r->LeidscheProduct(), QStringLiteral("05"));
    EXPECT_EQ(s->LeidscheProduct(), QStringLiteral("01"));
    EXPECT_EQ(r->MaatschappijID(), 146);
    EXPECT_EQ(r->MaatschappijNaam(), QStringLiteral("Algemeen"));
    EXPECT_EQ(r->info().infoRisicoDekkingen, LeidscheBaseBBT::LeidscheDekkingen());
    EXPECT_EQ(r->info().AantalMogelijkeVerzekerden, 2);
    EXPECT_EQ(s->info().AantalMogelijkeVerzekerden, 1);
    EXPECT_FALSE(r->info().VariabelePremieMogelijk);
    EXPECT_TRUE(s->info().VariabelePremieMogelijk);
    EXPECT_EQ(r->info().infoTermijnen, std::vector<int>{1});
    EXPECT_FALSE(r->info().infoPremieDepotMogelijk);
    const auto ad = r->GetRisicoDekking(QStringLiteral("Annuitair dalend tot nul"));
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->percentage);
    EXPECT_EQ(ad->dekkinginvoertype, 4);
    EXPECT_EQ(ad->dekkingtype, 2);
    EXPECT_EQ(ad->volgorde, 3);
    EXPECT_FALSE(r->GetRisicoDekking(QStringLiteral("Gelijkblijvend met Ongevallen")));
    EXPECT_TRUE(r->DekkingsMethodenGelijk(QString()));
    EXPECT_TRUE(r->VerzekerdeBedragenGelijk(QString()));
}

TEST(LeidscheBase, TheRequestIsTheGoldenDocument)
{
    NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML, kPremie, TARVO_ANTWOORD_GEREED);
    auto m = ldvGeval();
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("7"));
    m->set(&InvoerT::invoerPremieSoort, 2);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(lib.laatste(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><aanvraag><verzekeringsgegevens><product>05</product>"
                             "<ingangsdatum>01012026</ingangsdatum><looptijd>20</looptijd><verzekerden>1</verzekerden>"
                             "<risicoperioden><risicoperiode><oplevenvan>1</oplevenvan><ubo>100000</ubo>"
                             "<dekkingtype>GB</dekkingtype></risicoperiode></risicoperioden>"
                             "<berekeningsmethode>1</berekeningsmethode><premiebetaling>12</premiebetaling>"
                             "<provisieperc>10</provisieperc><provisieperckps>10</provisieperckps><autincasso>J</autincasso>"
                             "</verzekeringsgegevens><verzekerdegegevens><geboortedatum>15031986</geboortedatum>"
                             "<geslacht>M</geslacht><rookgedrag>3</rookgedrag><zelfstandige>N</zelfstandige>"
                             "<metpva>J</metpva><aantalaoklassen>6</aantalaoklassen><beroep><beroepscode>5630</beroepscode>"
                             "</beroep></verzekerdegegevens></aanvraag>"));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 12.34);
    EXPECT_EQ(lib.nep().capaciteiten, QList<int>{50000});
}

TEST(LeidscheBase, AnnuityPercentageFollowsTheDecimalSeparator)
{
    NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML, kPremie, TARVO_ANTWOORD_GEREED);
    for (const auto &[settings, verwacht] : {std::pair{ProgramFormatSettingsT::nederlands(), "4,50"},
                                             std::pair{ProgramFormatSettingsT::metPunt(), "4.50"}}) {
        const ScopedProgramFormatSettingsT scope(settings);
        auto m = ldvGeval();
        m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend tot nul"));
        m->set(&InvoerT::invoerClientPercentage, 4.5);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        EXPECT_EQ(ldvElement(lib.laatste(), QStringLiteral("dekkingtype")), QStringLiteral("AD"));
        EXPECT_EQ(ldvElement(lib.laatste(), QStringLiteral("ubodalingperc")), QLatin1String(verwacht));
    }
}

TEST(LeidscheBase, SmokingTermAndPremiumTermCodes)
{
    NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML, kPremie, TARVO_ANTWOORD_GEREED);
    struct Geval
    {
        int rookgedrag;
        const char *code;
    };
    for (const Geval &g : {Geval{4, "1"}, Geval{2, "2"}, Geval{1, "3"}, Geval{5, ""}, Geval{3, ""}, Geval{0, ""}}) {
        auto m = ldvGeval();
        m->set(&InvoerT::invoerRookgedragClient, g.rookgedrag);
        m->set(&InvoerT::invoerMaandenLooptijd, 186); // 15 years and 6 months
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        EXPECT_EQ(ldvElement(lib.laatste(), QStringLiteral("rookgedrag")), QLatin1String(g.code)) << g.rookgedrag;
        EXPECT_EQ(ldvElement(lib.laatste(), QStringLiteral("looptijd")), QStringLiteral("15"));
    }
    for (const auto &[termijn, code] : {std::pair{0, "00"}, std::pair{3, "04"}, std::pair{4, "02"}, std::pair{5, "01"},
                                        std::pair{2, ""}}) {
        auto m = ldvGeval();
        m->set(&InvoerT::invoerPremieTermijn, termijn);
        ASSERT_EQ(m->bereken(7), 0);
        EXPECT_EQ(ldvElement(lib.laatste(), QStringLiteral("premiebetaling")), QLatin1String(code)) << termijn;
        EXPECT_EQ(ldvElement(lib.laatste(), QStringLiteral("provisieperc")), QStringLiteral("0"));
    }
}

TEST(LeidscheBase, BothInsuredOrThePartnerAlone)
{
    NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML, kPremie, TARVO_ANTWOORD_GEREED);
    auto m = ldvGeval();
    zetPartner(*m, 1, MakeDate(2, 2, 1988), QStringLiteral("Lineair dalend tot nul"), 80000);
    ASSERT_EQ(m->bereken(7), 0);
    QString v = lib.laatste();
    EXPECT_EQ(ldvElement(v, QStringLiteral("verzekerden")), QStringLiteral("2"));
    EXPECT_EQ(ldvElement(v, QStringLiteral("oplevenvan")), QStringLiteral("B"));
    EXPECT_TRUE(v.contains(QStringLiteral("<medeverzekerdegegevens><geboortedatum>02021988</geboortedatum><geslacht>F</geslacht>")));

    // The partner alone: the partner's data and amount, and the partner's
    // cover (the client's cover belongs to nobody insured).
    m->set(&InvoerT::invoerClientVerzekerd, false);
    ASSERT_EQ(m->bereken(7), 0);
    v = lib.laatste();
    EXPECT_EQ(ldvElement(v, QStringLiteral("verzekerden")), QStringLiteral("1"));
    EXPECT_EQ(ldvElement(v, QStringLiteral("oplevenvan")), QStringLiteral("1"));
    EXPECT_EQ(ldvElement(v, QStringLiteral("ubo")), QStringLiteral("80000"));
    EXPECT_EQ(ldvElement(v, QStringLiteral("dekkingtype")), QStringLiteral("LD"));
    EXPECT_TRUE(v.contains(QStringLiteral("<verzekerdegegevens><geboortedatum>02021988</geboortedatum>")));
    EXPECT_FALSE(v.contains(QStringLiteral("medeverzekerdegegevens")));
}

TEST(LeidscheBase, TheLibrarysMessageOrAMissingPremium)
{
    {
        NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML,
                                 "<lrm><premiegegevens><termijnpremie/></premiegegevens><fouten><fout_01>Leeftijd te hoog"
                                 "</fout_01></fouten></lrm>",
                                 TARVO_ANTWOORD_GEREED);
        auto m = ldvGeval();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("Leeftijd te hoog"));
    }
    {
        NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML,
                                 "<lrm><premiegegevens><termijnpremie>0</termijnpremie></premiegegevens></lrm>",
                                 TARVO_ANTWOORD_GEREED);
        auto m = ldvGeval();
        EXPECT_EQ(m->bereken(7), 0) << "a premium of 0 is a success";
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0);
    }
    {
        NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML, "<lrm/>", TARVO_ANTWOORD_GEREED);
        auto m = ldvGeval();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, OntbrekendAntwoordTekst(QStringLiteral("LRM.DLL"), QStringLiteral("termijnpremie")));
    }
    {
        NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML, QByteArray(60000, 'x'),
                                 TARVO_ANTWOORD_GEREED);
        lib.nep().teLangResultaat = TARVO_ANTWOORD_TE_LANG;
        auto m = ldvGeval();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, AntwoordTeLangTekst(QStringLiteral("LRM.DLL"), 50000));
    }
}

TEST(LeidscheBase, TheVariablePremiumReadsEveryYear)
{
    QByteArray verloop;
    for (int j = 1; j <= 25; ++j)
        verloop += "<eenjrispremdata><premie>" + QByteArray::number(j * 120) + "</premie></eenjrispremdata>";
    NepTekstBibliotheekT lib(QStringLiteral("LRM.DLL"), LRM_INGANG_BEREKENOFFERTEXML,
                             "<lrm><premiegegevens><termijnpremie>10,50</termijnpremie><verloop>" + verloop
                                 + "</verloop></premiegegevens></lrm>",
                             TARVO_ANTWOORD_GEREED);
    auto m = ldvGeval("LDVRISSL");
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 10.5);
    EXPECT_EQ(ldvElement(lib.laatste(), QStringLiteral("product")), QStringLiteral("01"));
    const JaarPremieWrapperT jaren(m->uitvoer().uitvoerJaarPremies);
    // At most term / 12 + 1 = 21 years, each divided by the 12 terms.
    EXPECT_EQ(jaren.getAantal(), 21);
    EXPECT_DOUBLE_EQ(jaren.getPremie(1), 10);
    EXPECT_DOUBLE_EQ(jaren.getPremie(21), 210);
    EXPECT_DOUBLE_EQ(jaren.getPremie(22), 0);
}

TEST(LeidscheBase, AMissingLibraryIsReportedEveryTime)
{
    bridgetest::ProgrammaMapT map;
    auto m = ldvGeval();
    const QString tekst = QStringLiteral("Het bestand ") + map.map() + QStringLiteral(
                              "LRM.DLL kan niet worden benaderd.\r\nHierdoor kunnen berekeningen voor Leidsche "
                              "Verzekeringen niet worden gemaakt.");
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, tekst);
    map.kopie(bridgetest::standin(QStringLiteral("LRM.DLL")), QStringLiteral("LRM.DLL"));
    EXPECT_EQ(m->bereken(7), 1) << "not tried again for the same object";
    EXPECT_EQ(m->foutmelding, tekst);
}

TEST(LeidscheStandin, TheDemonstrationLibraryPricesBothProducts)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("LRM.DLL")), QStringLiteral("LRM.DLL"));
    QTemporaryDir vang;
    const bridgetest::OmgevingT capture("SI_CAPTURE_DIR", vang.path().toUtf8());
    auto m = ldvGeval();
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const double gelijk = m->uitvoer().uitvoerPremie;
    EXPECT_GT(gelijk, 3);
    EXPECT_LT(gelijk, 60);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend tot nul"));
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_LT(m->uitvoer().uitvoerPremie, gelijk);
    EXPECT_EQ(bridgetest::gevangen(vang.path(), QStringLiteral("LRM"), QStringLiteral("BerekenOfferteXML")).last(),
              static_cast<LeidscheBaseBBT &>(*m).AanvraagTekst());

    auto sl = ldvGeval("LDVRISSL");
    ASSERT_EQ(sl->bereken(7), 0) << sl->foutmelding.toStdString();
    const JaarPremieWrapperT jaren(sl->uitvoer().uitvoerJaarPremies);
    EXPECT_EQ(jaren.getAantal(), 20);
    EXPECT_LE(jaren.getPremie(1), jaren.getPremie(20)) << "the one-year risk grows with age";

    const bridgetest::OmgevingT weigering("SI_SCENARIO", "weigering");
    auto w = ldvGeval();
    EXPECT_EQ(w->bereken(7), 1);
    EXPECT_EQ(w->foutmelding, QStringLiteral("Demonstratie: LRM weigert deze berekening."));
}
