// The premium and deposit agreements: the base agreements of an insurance
// (single deposit, regular and high premium), its extra entries, the common
// rows, the risk premium of a term-life insurance and the entries of an
// investment account.

#include "hdn/resolvers/HDNPremieAfspraakResolver.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

namespace {

const QString kPremAfsPad = QStringLiteral("FinancieleDekking.PremieAfspraken");

class HDNPremieAfspraakTest : public HDNAanvragerFixtureT
{
public:
    HDNPremieAfspraakTest()
    {
        extraProducten = [this](HDNProductGegevensT &p) {
            auto lener = p.maatschappij;
            const bool bancair = bancaireDekking;
            p.maatschappij = [lener, bancair](int anId) -> BlackboxMaatschappijP {
                BlackboxMaatschappijP m = lener(anId);
                if (m)
                    m->BancaireDekkingJN = bancair;
                return m;
            };
        };
        verz.Product.setValue(QStringLiteral("DEMOSP"));
        verz.Premie.setValue(100.0);
        verz.Termijn.setValue(TermijnT(1));
        verz.LooptijdPremie.setValue(30);
        verz.LooptijdPremieInMnd.setValue(6);
        in.aDekking = &verz;
        in.aReguliere = true;
        risico.Product.setValue(QStringLiteral("DEMORV"));
        ris.aDekking = &risico;
        ont.aDekking = &rekening;
    }

    HDNVeldUitkomstT uitkomst(const char *aVeld, const ResolveT &aResolve)
    {
        return resolve(kPremAfsPad, QString::fromLatin1(aVeld), 0, aResolve);
    }
    // A field of agreement anAfspraak of the insurance.
    QString p(const char *aVeld, int anAfspraak = 0)
    {
        HDNPremieInlegInvoerT invoer = in;
        invoer.anAfspraak = anAfspraak;
        return HDNPartijWaarde(uitkomst(aVeld, [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
            ResolvePremieInleg(v, a, invoer);
        }));
    }
    QString r(const char *aVeld)
    {
        const HDNRisicoPremieInvoerT invoer = ris;
        return HDNPartijWaarde(uitkomst(aVeld, [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
            ResolveRisicoPremie(v, a, invoer);
        }));
    }
    QString o(const char *aVeld, int anAfspraak = 0)
    {
        HDNPremieOnttrekkingInvoerT invoer = ont;
        invoer.anAfspraak = anAfspraak;
        return HDNPartijWaarde(uitkomst(aVeld, [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
            ResolvePremieOnttrekking(v, a, invoer);
        }));
    }
    // The reference of agreement anAfspraak: its value, "" when it is not a
    // reference.
    QString ref(int anAfspraak = 0)
    {
        HDNPremieInlegInvoerT invoer = in;
        invoer.anAfspraak = anAfspraak;
        const HDNVeldUitkomstT u = uitkomst("RefDebiteurNAWData", [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
            ResolvePremieInleg(v, a, invoer);
        });
        return u.isReferentie ? u.waarde : QString();
    }

    static ExtraStortingDataT &entry(ExtraStortingenFieldT &aLijst, int aSoort, int aTermijn, double aBedrag)
    {
        ExtraStortingDataT &e = aLijst.addNew();
        e.OpnameStorting.setValue(aSoort);
        e.Termijn.setValue(TermijnT(aTermijn));
        e.Bedrag.setValue(aBedrag);
        return e;
    }

    void alleenKoopsom()
    {
        in.aReguliere = false;
        in.aEenmalig = true;
        verz.Aanvangsstorting.setValue(10000.0);
        verz.BestaandePolisAfkoopwaarde.setValue(2500.0);
    }
    void hoogLaag()
    {
        in.aHoogLaag = true;
        in.anAantal = 2;
        verz.LooptijdPremieInMnd.setValue(0);
        verz.AantalHoog.setValue(5);
        verz.PremieHoog.setValue(300.0);
        verz.TermijnHoog.setValue(TermijnT(3));
    }

    bool bancaireDekking = false;
    GemengdeVerzekeringDataT verz;
    RisicoVerzekeringDataT risico;
    BeleggingsrekeningDataT rekening;
    HDNPremieInlegInvoerT in;
    HDNRisicoPremieInvoerT ris;
    HDNPremieOnttrekkingInvoerT ont;
};

TEST_F(HDNPremieAfspraakTest, EenKoopsomIsEenEenmaligeInlegVanStortingEnAfkoopwaarde)
{
    alleenKoopsom();
    EXPECT_EQ(p("Premie"), "07 Aanvangsstorting / eenmalige inleg");
    EXPECT_EQ(p("SoortPremie"), "05 Storting");
    EXPECT_EQ(p("DuurInMnd"), "1");
    EXPECT_EQ(p("BetalingsTermijn"), "99 eenmalig");
    EXPECT_EQ(p("AanvangNaIngangsDtInMnd"), "0");
    EXPECT_EQ(p("PremieBedrag"), "12500.00");
    EXPECT_EQ(p("InlegBedrag"), "12500.00");
    bancaireDekking = true;
    EXPECT_EQ(p("Premie"), "02 Eenmalige inleg");
    verz.IsBankspaar.setValue(true);
    EXPECT_EQ(p("SoortInleg"), "02 Eenmalige inleg");
}

TEST_F(HDNPremieAfspraakTest, EenVoortTeZettenPolisTeltAlleenMeeAlsHijWordtVoortgezet)
{
    alleenKoopsom();
    verz.Product.setValue(QStringLiteral("INGSEWV2"));
    EXPECT_EQ(p("PremieBedrag"), "10000.00");
    verz.AfkoopwaardeDoorVoortzetting.setValue(true);
    EXPECT_EQ(p("PremieBedrag"), "12500.00");
}

TEST_F(HDNPremieAfspraakTest, AlleenEenReguliereMaandpremie)
{
    EXPECT_EQ(p("Premie"), "03 Premie totaal normaal");
    EXPECT_EQ(p("SoortPremie"), "03 Premie totaal normaal");
    EXPECT_EQ(p("PremieBedrag"), "100.00");
    EXPECT_EQ(p("BetalingsTermijn"), "01 per maand");
    EXPECT_EQ(p("DuurInMnd"), "366");
    EXPECT_EQ(p("BerekeningsUitgangspunt"), "<weg>");
    in.aBancair = true;
    EXPECT_EQ(p("SoortInleg"), "01 Periodieke inleg");
}

// Each agreement's kind code goes with its own amount, duration and term.
TEST_F(HDNPremieAfspraakTest, HoogLaagGeeftEerstDeHogePremieDanDeNormale)
{
    hoogLaag();
    struct Geval
    {
        const char *veld;
        const char *eerste;
        const char *tweede;
    };
    const Geval gevallen[] = {
        {"Premie", "04 Premie totaal hoog", "03 Premie totaal normaal"},
        {"PremieBedrag", "300.00", "100.00"},
        {"DuurInMnd", "60", "300"},
        {"AanvangNaIngangsDtInMnd", "0", "60"},
        {"BetalingsTermijn", "03 per kwartaal", "01 per maand"},
    };
    for (const Geval &g : gevallen) {
        EXPECT_EQ(p(g.veld, 0), QString::fromLatin1(g.eerste)) << g.veld;
        EXPECT_EQ(p(g.veld, 1), QString::fromLatin1(g.tweede)) << g.veld;
    }
    // At an NN lender a bank product's second agreement starts at once.
    mijId = 7;
    in.aBancair = true;
    EXPECT_EQ(p("AanvangNaIngangsDtInMnd", 1), "0");
}

TEST_F(HDNPremieAfspraakTest, EenStortingMetRegulierePremieGaatVoorDePremie)
{
    in.aEenmalig = true;
    in.anAantal = 2;
    verz.Aanvangsstorting.setValue(5000.0);
    EXPECT_EQ(p("Premie", 0), "07 Aanvangsstorting / eenmalige inleg");
    EXPECT_EQ(p("PremieBedrag", 0), "5000.00");
    EXPECT_EQ(p("Premie", 1), "03 Premie totaal normaal");
    EXPECT_EQ(p("PremieBedrag", 1), "100.00");
    EXPECT_EQ(p("DuurInMnd", 1), "366");
    EXPECT_EQ(p("AanvangNaIngangsDtInMnd", 1), "0");
    EXPECT_EQ(p("AanvangsInlegMeeFinancieren", 1), "<weg>");
    mijId = 256;
    EXPECT_EQ(p("AanvangsInlegMeeFinancieren", 1), "N Nee");
    verz.Product.setValue(QStringLiteral("INGSEWV1"));
    EXPECT_EQ(p("AanvangNaIngangsDtInMnd", 1), "1");
}

TEST_F(HDNPremieAfspraakTest, HalfjaarTermijnVerschiltTussenLXEnAX)
{
    verz.Termijn.setValue(TermijnT(4));
    EXPECT_EQ(p("BetalingsTermijn"), "06 per halfjaar");
    in.aLevenAanvraag = true;
    EXPECT_EQ(p("BetalingsTermijn"), "06 per half jaar");
    // The single deposit stays a single payment in a life application.
    in.aEenmalig = true;
    EXPECT_EQ(p("BetalingsTermijn", 0), "99 eenmalig");
    EXPECT_EQ(p("BetalingsTermijn", 1), "06 per half jaar");
}

// Extra entries follow the base agreements actually present.
TEST_F(HDNPremieAfspraakTest, ExtraStortingenEnOnttrekkingen)
{
    struct Geval
    {
        int soort;
        int termijn;
        const char *premie;
        const char *soortPremie;
    };
    const Geval gevallen[] = {
        {1, 0, "11 Onttrekking ten behoeven van overig", "05 Storting"},
        {1, 3, "11 Onttrekking ten behoeven van overig", "05 Storting"},
        {0, 0, "07 Aanvangsstorting / eenmalige inleg", "05 Storting"},
        {0, 1, "06 Periodieke inleg", "03 Premie totaal normaal"},
        {0, 6, "<ongemoeid>", "<ongemoeid>"},
    };
    for (const Geval &g : gevallen) {
        verz.ExtraStortingen.clear();
        entry(verz.ExtraStortingen, g.soort, g.termijn, 750.0);
        in.anAantal = 2;
        EXPECT_EQ(p("Premie", 1), QString::fromLatin1(g.premie)) << g.soort << g.termijn;
        EXPECT_EQ(p("SoortPremie", 1), QString::fromLatin1(g.soortPremie)) << g.soort << g.termijn;
        EXPECT_EQ(p("PremieBedrag", 1), "750.00");
        EXPECT_EQ(p("DuurInMnd", 1), "1");
    }
    // The regular premium keeps its own agreement.
    EXPECT_EQ(p("Premie", 0), "03 Premie totaal normaal");
    EXPECT_EQ(p("PremieBedrag", 0), "100.00");
}

TEST_F(HDNPremieAfspraakTest, EenPeriodeVanMGMWPPTeltKalendermaanden)
{
    verz.Product.setValue(QStringLiteral("MGMWPP"));
    berekening().Ingangsdatum.setValue(MakeDate(1, 1, 2016));
    ExtraStortingDataT &e = entry(verz.ExtraStortingen, 0, 1, 50.0);
    e.BeginDatum.setValue(MakeDate(1, 3, 2016));
    e.EindDatum.setValue(MakeDate(1, 3, 2018));
    in.anAantal = 2;
    EXPECT_EQ(p("DuurInMnd", 1), "24");
    EXPECT_EQ(p("AanvangNaIngangsDtInMnd", 1), "2");
    e.BeginDatum.setValue(MakeDate(20, 1, 2016));
    EXPECT_EQ(p("AanvangNaIngangsDtInMnd", 1), "1");
    e.EindDatum.setNull();
    EXPECT_EQ(p("DuurInMnd", 1), "<weg>");
    mijId = 7;
    in.aBancair = true;
    EXPECT_EQ(p("AanvangNaIngangsDtInMnd", 1), "0");
    EXPECT_EQ(p("AanvangsInlegMeeFinancieren", 1), "N Nee");
    code.clear();
    EXPECT_EQ(p("AanvangNaIngangsDtInMnd", 1), "<ongemoeid>");
}

TEST_F(HDNPremieAfspraakTest, HoogLaagVerhouding)
{
    struct Geval
    {
        double verhouding;
        int versie;
        const char *premie;
        const char *inleg;
    };
    const Geval gevallen[] = {
        {10.0, 150, "10.000", "<weg>"}, {1.0, 150, "<weg>", "<weg>"}, {4.0, 150, "4.000", "4.000"},
        {6.0, 62, "<weg>", "6.000"},    {10.5, 150, "<weg>", "<weg>"},
    };
    for (const Geval &g : gevallen) {
        verz.HoogLaagVerhouding.setValue(g.verhouding);
        versie = g.versie;
        EXPECT_EQ(p("PremieVerhouding"), QString::fromLatin1(g.premie)) << g.verhouding;
        EXPECT_EQ(p("InlegVerhouding"), QString::fromLatin1(g.inleg)) << g.verhouding;
    }
}

TEST_F(HDNPremieAfspraakTest, DeBetalerVerwijstNaarDePartijVanDeVerzekeringnemer)
{
    struct Geval
    {
        int nemers;
        int dekkingNummer;
        const char *ref;
    };
    const Geval gevallen[] = {{0, 1, "ref2"}, {1, 1, "ref3"}, {4, 1, "ref2"}, {4, 2, "ref3"}, {2, 2, "ref2"}};
    for (const Geval &g : gevallen) {
        verz.Verzekeringnemers.setValue(g.nemers);
        in.aDekkingNummer = g.dekkingNummer;
        EXPECT_EQ(ref(), QString::fromLatin1(g.ref)) << g.nemers << g.dekkingNummer;
    }
}

// A split policy carries the same agreements again for the second insured.
TEST_F(HDNPremieAfspraakTest, DeTweedeVerzekerdeVanEenGesplitstePolis)
{
    const char *const producten[] = {"AAMG", "AASG", "AASZ", "AAVG"};
    for (const char *product : producten) {
        verz.Product.setValue(QString::fromLatin1(product));
        verz.DekkingsmethodePartner.setValue(QStringLiteral("Polissplitsing, Gelijkblijvend, of 110% poliswaarde"));
        hoogLaag();
        in.anAantal = 4;
        EXPECT_EQ(ref(0), "ref2") << product;
        EXPECT_EQ(ref(2), "ref3") << product;
        EXPECT_EQ(p("Premie", 2), "04 Premie totaal hoog") << product;
        EXPECT_EQ(p("Premie", 3), "03 Premie totaal normaal") << product;
        EXPECT_EQ(p("DuurInMnd", 3), "300") << product;
    }
    verz.DekkingsmethodePartner.setValue(QStringLiteral("Gelijkblijvend"));
    EXPECT_EQ(ref(2), "ref2");
}

TEST_F(HDNPremieAfspraakTest, GemeenschappelijkeVelden)
{
    EXPECT_EQ(p("PremieUitDepot"), "<weg>");
    verz.Premiedepot.setValue(true);
    verz.Depotbedrag.setValue(1234.5);
    EXPECT_EQ(p("InlegUitDepot"), "1234.50");
    EXPECT_EQ(p("BetalingAchteraf"), "N Nee");
    EXPECT_EQ(p("AanvangsstortingMeeFinancieren"), "<weg>");
    EXPECT_EQ(p("PremieBetalingAan"), "03 Rechtstreeks aan verzekeraar");
    EXPECT_EQ(p("PremieBetaalWijze"), "02 Via automatische afschrijving");
    EXPECT_EQ(p("PremieViaBSRJN"), "<weg>");
    verz.Product.setValue(QStringLiteral("OL76"));
    EXPECT_EQ(p("PremieViaBSRJN"), "N Nee");
    verz.BedrijfsSparen.setValue(true);
    EXPECT_EQ(p("PremieViaBSRJN"), "J Ja");
}

TEST_F(HDNPremieAfspraakTest, RisicopremieBijStaterPerMaand)
{
    risico.Premie.setValue(240.0);
    risico.Termijn.setValue(TermijnT(5));
    risico.LooptijdPremie.setValue(20);
    EXPECT_EQ(r("PremieBedrag"), "240.00");
    EXPECT_EQ(r("BetalingsTermijn"), "12 per jaar");
    EXPECT_EQ(r("Premie"), "01 Risicopremie normaal");
    EXPECT_EQ(r("DuurInMnd"), "240");
    EXPECT_EQ(r("AanvangNaIngangsDtInMnd"), "1");
    stater = true;
    EXPECT_EQ(r("PremieBedrag"), "20.00");
    EXPECT_EQ(r("BetalingsTermijn"), "01 per maand");
    zonderArrangement();
    EXPECT_EQ(r("PremieBedrag"), "240.00");
    EXPECT_EQ(r("BetalingsTermijn"), "<ongemoeid>");
}

TEST_F(HDNPremieAfspraakTest, RisicopremieTermijnEnVerwijzing)
{
    risico.Termijn.setValue(TermijnT(4));
    EXPECT_EQ(r("BetalingsTermijn"), "06 per halfjaar");
    ris.aRisicoAanvraag = true;
    EXPECT_EQ(r("BetalingsTermijn"), "06 per half jaar");
    risico.Verzekerden.setValue(1);
    EXPECT_EQ(r("RefDebiteurNAWData"), "ref3");
    risico.Product.setValue(QStringLiteral("LGORV"));
    EXPECT_EQ(r("AanvangNaIngangsDtInMnd"), "0");
    EXPECT_EQ(r("PremieViaBSRJN"), "N Nee");
    EXPECT_EQ(r("BetalingAchterafJN"), "N Nee");
    code.clear();
    EXPECT_EQ(r("RefDebiteurNAWData"), "<ongemoeid>");
}

TEST_F(HDNPremieAfspraakTest, OnttrekkingVoorDePremieVanEenGekoppeldeVerzekering)
{
    risico.Premie.setValue(35.0);
    risico.Termijn.setValue(TermijnT(1));
    risico.Looptijd.setValue(10);
    risico.LooptijdInMnd.setValue(2);
    rekening.Looptijd.setValue(25);
    entry(rekening.ExtraStortingen, 1, 1, 80.0).OpnameStortingObject.link(risico);
    EXPECT_EQ(o("Premie"), "09 Onttrekking ten behoeven van premie");
    EXPECT_EQ(o("SoortPremie"), "03 Premie totaal normaal");
    EXPECT_EQ(o("SoortInleg"), "03 Periodieke onttrekking");
    EXPECT_EQ(o("PremieBedrag"), "35.00");
    EXPECT_EQ(o("DuurInMnd"), "122");
    EXPECT_EQ(o("AanvangNaIngangsDtInMnd"), "1");
    EXPECT_EQ(o("BetalingsTermijn"), "01 per maand");
    EXPECT_EQ(o("AanvangsstortingMeefinancieren"), "<ongemoeid>");

    // Linked to a mixed insurance.
    GemengdeVerzekeringDataT gemengd;
    gemengd.Premie.setValue(60.0);
    gemengd.Termijn.setValue(TermijnT(3));
    entry(rekening.ExtraStortingen, 1, 3, 80.0).OpnameStortingObject.link(gemengd);
    EXPECT_EQ(o("PremieBedrag", 1), "60.00");
    EXPECT_EQ(o("BetalingsTermijn", 1), "03 per kwartaal");
    EXPECT_EQ(o("AanvangsstortingMeefinancieren", 1), "<weg>");
}

TEST_F(HDNPremieAfspraakTest, StortingenEnOnttrekkingenVanDeRekening)
{
    rekening.Looptijd.setValue(25);
    struct Geval
    {
        int soort;
        int termijn;
        const char *premie;
        const char *soortPremie;
        const char *soortInleg;
        const char *duur;
        const char *termijnTekst;
    };
    const Geval gevallen[] = {
        {0, 0, "07 Aanvangsstorting / eenmalige inleg", "05 Storting", "02 Eenmalige inleg", "1", "99 eenmalig"},
        {0, 4, "06 Periodieke inleg", "03 Premie totaal normaal", "01 Periodieke inleg", "300", "06 per halfjaar"},
        {1, 1, "11 Onttrekking ten behoeven van overig", "05 Storting", "03 Periodieke onttrekking", "300",
         "01 per maand"},
    };
    for (const Geval &g : gevallen) {
        rekening.ExtraStortingen.clear();
        entry(rekening.ExtraStortingen, g.soort, g.termijn, 125.0);
        EXPECT_EQ(o("Premie"), QString::fromLatin1(g.premie)) << g.soort << g.termijn;
        EXPECT_EQ(o("SoortPremie"), QString::fromLatin1(g.soortPremie)) << g.soort << g.termijn;
        EXPECT_EQ(o("SoortInleg"), QString::fromLatin1(g.soortInleg)) << g.soort << g.termijn;
        EXPECT_EQ(o("DuurInMnd"), QString::fromLatin1(g.duur)) << g.soort << g.termijn;
        EXPECT_EQ(o("BetalingsTermijn"), QString::fromLatin1(g.termijnTekst)) << g.soort << g.termijn;
        EXPECT_EQ(o("InlegBedrag"), "125.00");
    }
    EXPECT_EQ(o("AanvangsInlegMeeFinancieren"), "<weg>");
    EXPECT_EQ(o("RefDebiteurNAWData"), "ref2");
    mijId = 7;
    EXPECT_EQ(o("AanvangsInlegMeeFinancieren"), "N Nee");
    ont.aBancair = true;
    EXPECT_EQ(o("AanvangNaIngangsDtInMnd"), "0");
    // An entry the list does not hold is left alone.
    EXPECT_EQ(o("Premie", 5), "<ongemoeid>");
}

} // namespace
