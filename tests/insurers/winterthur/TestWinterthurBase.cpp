// The Winterthur "Windex" modules against an in-process fake of
// "WT_K_reken.dll" (it records the input record and answers a prepared
// output record) and against the demonstration library the build writes.

#include "core/base/Dates.h"
#include "insurers/winterthur/WinterthurBase.h"
#include "insurers/winterthur/WinterthurBibliotheek.h"
#include "insurers/winterthur/WinterthurRecord.h"
#include "products/bridge/RekenBibliotheek.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QtEndian>

#include <cstring>

namespace {

struct NepWTT
{
    int geldig = 1;
    QList<int> codes;
    QByteArray uitvoer = QByteArray(WT_UITVOER_GROOTTE, '\0');
    int rekenResultaat = 0;
    QList<QByteArray> gevalideerd;
    QList<QByteArray> gerekend;
    static NepWTT &huidig()
    {
        static NepWTT theNep;
        return theNep;
    }
};

int32_t nepValidate(const uint8_t *anInvoer, int32_t aGrootte, int32_t **aCodes, int32_t anAantal)
{
    NepWTT &n = NepWTT::huidig();
    n.gevalideerd << QByteArray(reinterpret_cast<const char *>(anInvoer), aGrootte);
    for (int i = 0; i < n.codes.size() && i < anAantal; ++i)
        (*aCodes)[i] = n.codes[i];
    return n.geldig;
}

int32_t nepReken(const uint8_t *anInvoer, int32_t aGrootte, uint8_t **aUitvoer, int32_t aUitvoerGrootte)
{
    NepWTT &n = NepWTT::huidig();
    n.gerekend << QByteArray(reinterpret_cast<const char *>(anInvoer), aGrootte);
    std::memcpy(*aUitvoer, n.uitvoer.constData(), std::size_t(std::min<int>(aUitvoerGrootte, int(n.uitvoer.size()))));
    return n.rekenResultaat;
}

class NepWTBibliotheekT
{
public:
    NepWTBibliotheekT() : fScope(fOpener)
    {
        NepWTT::huidig() = NepWTT{};
        fMap.leegBestand(QStringLiteral("WT_K_reken.dll"));
        fOpener.voegToe(QStringLiteral("WT_K_reken.dll"),
                        {{WT_INGANG_VALIDATE, reinterpret_cast<void *>(&nepValidate)},
                         {WT_INGANG_REKEN, reinterpret_cast<void *>(&nepReken)}});
    }
    NepWTT &nep() const { return NepWTT::huidig(); }
    const QByteArray &invoer() const { return nep().gevalideerd.last(); }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
};

// Raw fields at the offsets the library documents (written out here, not
// taken from the module's constants).
int32_t i32(const QByteArray &r, int anOffset)
{
    return qFromLittleEndian<qint32>(r.constData() + anOffset);
}

double f64(const QByteArray &r, int anOffset)
{
    const quint64 bits = qFromLittleEndian<quint64>(r.constData() + anOffset);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

void zetI32(QByteArray &r, int anOffset, int32_t v)
{
    qToLittleEndian<qint32>(v, r.data() + anOffset);
}

void zetF64(QByteArray &r, int anOffset, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian<quint64>(bits, r.data() + anOffset);
}

// A woman born 1 June 1980, 70% of the fund value, 240 months from
// 1 January 2026, 150 a month.
std::unique_ptr<VerzekeringBlackboxT> wtGeval(const char *aCode = "WTOPT")
{
    auto m = maakModule(aCode);
    zetClient(*m, 1, MakeDate(1, 6, 1980), QStringLiteral("70% van de fondswaarde"), 0);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerPremie, 150.0);
    m->set(&InvoerT::invoerKapitaal, 60000.0);
    m->set(&InvoerT::invoerRendement, 5.0);
    return m;
}

WinterthurBaseT &windex(VerzekeringBlackboxT &aModule)
{
    auto *w = dynamic_cast<WinterthurBaseT *>(&aModule);
    EXPECT_TRUE(w);
    return *w;
}

} // namespace

TEST(WinterthurBase, TheFourProductsAsRows)
{
    struct GevalT
    {
        const char *code;
        const char *naam;
        int letter, variant, garantie;
        bool positie23;
    };
    const GevalT gevallen[] = {
        {"WTOPT", "Winterthur Windex Optimaal", 65, 1, 0, false},
        {"WTACT", "Winterthur Windex Actief", 66, 0, 0, false},
        {"WTOPTG", "Winterthur Windex Optimaal met Lifestyle Garantie", 65, 1, 1, true},
        {"WTACTG", "Winterthur Windex Actief met Lifestyle Garantie", 66, 0, 1, true},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.code);
        auto m = maakModule(g.code);
        WinterthurBaseT &w = windex(*m);
        EXPECT_EQ(w.VerzekeringsNaam(), QLatin1String(g.naam));
        EXPECT_EQ(w.MaatschappijNaam(), QStringLiteral("Winterthur Verzekeringen"));
        EXPECT_EQ(w.MaatschappijID(), 79);
        EXPECT_EQ(w.VerzekeringsVorm(), 1);
        EXPECT_EQ(w.ProductLetter(), g.letter);
        EXPECT_EQ(w.ProductVariant(), g.variant);
        EXPECT_EQ(w.MetGarantie(), g.garantie);
        EXPECT_EQ(w.info().infoGarantieKapitaal, g.garantie == 1);
        EXPECT_EQ(w.info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
        EXPECT_EQ(w.info().infoBeroepsKlassen, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
        EXPECT_EQ(w.info().PremievrijstellingKeuze, 2);
        EXPECT_EQ(w.info().infoRisicoDekkingen.size(), 8);
        for (int p : {0, 1, 7, 8, 22})
            EXPECT_TRUE(w.UitgangsPositie().mogelijk(p)) << p;
        for (int p : {2, 3, 9, 21})
            EXPECT_FALSE(w.UitgangsPositie().mogelijk(p)) << p;
        EXPECT_EQ(w.UitgangsPositie().mogelijk(23), g.positie23);
        EXPECT_EQ(w.UitgangsPositie().mogelijk(24), g.positie23);
    }
    const auto ad = WinterthurBaseT(sharedTestProductDb()).GetRisicoDekking(QStringLiteral("Annuiteit dalend bedrag"));
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->bedrag);
    EXPECT_TRUE(ad->bedragdaaltnaar);
    EXPECT_TRUE(ad->percentage);
    EXPECT_EQ(ad->dekkinginvoertype, 5);
    EXPECT_TRUE(ad->naam.isEmpty());
    EXPECT_EQ(WinterthurBaseT::DekkingCode(QStringLiteral("Restitutie premies")), 5);
    EXPECT_EQ(WinterthurBaseT::DekkingCode(QStringLiteral("110% van de fondswaarde")), 6);
    EXPECT_EQ(WinterthurBaseT::FondsWaardeCode(QStringLiteral("110% van de fondswaarde")), 3);
    EXPECT_EQ(WinterthurBaseT::DekkingCode(QStringLiteral("Gelijkblijvend")), 0);
}

TEST(WinterthurBase, TheGoldenInputRecordOfAPremiumCalculation)
{
    NepWTBibliotheekT lib;
    auto m = wtGeval("WTOPTG");
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(15, 3, 2026));
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 228);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 2500.0);
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("1"));
    m->set(&InvoerT::invoerJaarSubstitutieClient, true);
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    m->set(&InvoerT::invoerClientPercentage, 3.5);
    m->set(&InvoerT::invoerPremieDepot, true);
    m->set(&InvoerT::invoerAantalWisselStortingen, 4);
    m->set(&InvoerT::invoerHoogLaagVerhouding, 1.5);
    m->GetFondsController().GetFondsByCode(QStringLiteral("WIMF"))->Deelname = 60;
    m->GetFondsController().GetFondsByCode(QStringLiteral("WIOF"))->Deelname = 40;
    ASSERT_EQ(m->bereken(8), 0) << m->foutmelding.toStdString();

    QByteArray verwacht(1344, '\0');
    const double start = MakeDate(1, 4, 2026);
    zetI32(verwacht, 0, 10000);
    zetI32(verwacht, 4, 1);
    zetI32(verwacht, 8, 1);      // Optimaal
    zetI32(verwacht, 12, 0);     // one insured
    zetI32(verwacht, 16, 1);     // Lifestyle Garantie
    zetI32(verwacht, 48, 1);
    zetI32(verwacht, 52, 1);     // a woman
    zetF64(verwacht, 56, MakeDate(1, 6, 1980));
    zetI32(verwacht, 68, 1);     // occupation class 1
    zetI32(verwacht, 72, 1);
    zetF64(verwacht, 672, start);
    zetI32(verwacht, 680, 240);
    zetI32(verwacht, 688, 3);    // position 8: the premium for a capital
    zetI32(verwacht, 696, 3);    // monthly
    zetI32(verwacht, 700, 228);
    zetF64(verwacht, 704, 60000);
    zetF64(verwacht, 712, 2500);
    zetI32(verwacht, 724, 1);
    zetF64(verwacht, 736, 1.5);
    zetI32(verwacht, 744, 4);
    zetI32(verwacht, 748, 1);
    zetF64(verwacht, 752, 3.5);
    // Block 1: the client's "70% van de fondswaarde".
    zetI32(verwacht, 760 + 0, 6);
    zetI32(verwacht, 760 + 4, 1);
    zetF64(verwacht, 760 + 8, start);
    zetI32(verwacht, 760 + 16, 240);
    zetI32(verwacht, 760 + 20, 228);
    zetI32(verwacht, 760 + 40, 1);
    zetI32(verwacht, 760 + 52, 12);
    zetI32(verwacht, 760 + 60, 1);
    zetI32(verwacht, 760 + 64, 2); // yearly substitution
    // Block 2: the premium waiver of the one insured.
    zetI32(verwacht, 848 + 0, 1);
    zetI32(verwacht, 848 + 4, 1);
    zetI32(verwacht, 848 + 16, 240);
    zetI32(verwacht, 848 + 20, 228);
    zetI32(verwacht, 848 + 44, 1);
    zetF64(verwacht, 1024, 5);
    // The funds with a share, in the product's list order.
    zetI32(verwacht, 1032, 2);
    zetF64(verwacht, 1032 + 8, 40);
    zetI32(verwacht, 1032 + 48, 3);
    zetF64(verwacht, 1032 + 48 + 8, 60);
    ASSERT_EQ(lib.invoer().size(), 1344);
    for (int o = 0; o < 1344; o += 4)
        EXPECT_EQ(lib.invoer().mid(o, 4).toHex(), verwacht.mid(o, 4).toHex()) << "offset " << o;
    EXPECT_EQ(lib.nep().gerekend.last(), lib.invoer()) << "the same record is computed";
}

TEST(WinterthurBase, TheStartDateMovesToTheFirstOfTheNextMonth)
{
    NepWTBibliotheekT lib;
    auto m = wtGeval();
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(15, 3, 2005));
    ASSERT_EQ(m->bereken(0), 0);
    EXPECT_DOUBLE_EQ(f64(lib.invoer(), 672), MakeDate(1, 4, 2005));
    EXPECT_DOUBLE_EQ(f64(lib.invoer(), 760 + 8), MakeDate(1, 4, 2005));
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2005));
    ASSERT_EQ(m->bereken(0), 0);
    EXPECT_DOUBLE_EQ(f64(lib.invoer(), 672), MakeDate(1, 3, 2005));
}

TEST(WinterthurBase, CoverBlocksOfOneOrTwoInsured)
{
    NepWTBibliotheekT lib;
    auto m = wtGeval();
    zetPartner(*m, 0, MakeDate(3, 3, 1978), QStringLiteral("Lineair dalend bedrag"), 90000);
    m->set(&InvoerT::invoerPartnerBedragDaaltNaar, 10000.0);
    m->set(&InvoerT::invoerPremievrijstellingAOPartner, true);
    m->set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("3"));
    ASSERT_EQ(m->bereken(0), 0);
    QByteArray r = lib.invoer();
    EXPECT_EQ(i32(r, 12), 1);
    EXPECT_EQ(i32(r, 360), 2);
    EXPECT_EQ(i32(r, 364), 0);
    EXPECT_DOUBLE_EQ(f64(r, 368), MakeDate(3, 3, 1978));
    EXPECT_EQ(i32(r, 380), 0) << "only occupation classes 0 and 1 are sent";
    EXPECT_EQ(i32(r, 384), 1);
    EXPECT_EQ(i32(r, 404), 1);
    EXPECT_EQ(i32(r, 848 + 0), 8) << "the partner's cover in block 2";
    EXPECT_EQ(i32(r, 848 + 4), 2);
    EXPECT_DOUBLE_EQ(f64(r, 848 + 24), 90000);
    EXPECT_DOUBLE_EQ(f64(r, 848 + 32), 10000);
    EXPECT_EQ(i32(r, 848 + 64), 1);
    EXPECT_EQ(i32(r, 936 + 0), 1) << "the premium waiver in block 3";
    EXPECT_EQ(i32(r, 936 + 4), 3);
    EXPECT_EQ(i32(r, 936 + 40), 1);
    EXPECT_EQ(i32(r, 936 + 44), 1);

    // Only the partner insured: person 1 is the partner, block 1 the
    // partner's fund-value cover.
    m->set(&InvoerT::invoerClientVerzekerd, false);
    m->set(&InvoerT::invoerPartnerDekkingMethode, QStringLiteral("70% van de fondswaarde"));
    ASSERT_EQ(m->bereken(0), 0);
    r = lib.invoer();
    EXPECT_EQ(i32(r, 12), 0);
    EXPECT_EQ(i32(r, 48), 1);
    EXPECT_DOUBLE_EQ(f64(r, 56), MakeDate(3, 3, 1978));
    EXPECT_EQ(i32(r, 360), 0);
    EXPECT_EQ(i32(r, 760 + 0), 6);
    EXPECT_EQ(i32(r, 760 + 60), 1);
    EXPECT_EQ(i32(r, 848 + 4), 1) << "the waiver block follows in block 2";
    EXPECT_EQ(i32(r, 936 + 0), 0) << "nothing left of the two-insured calculation";
}

TEST(WinterthurBase, ValidationMessagesAreNumberedLines)
{
    NepWTBibliotheekT lib;
    lib.nep().geldig = 0;
    lib.nep().codes = {3, 0, 5};
    auto m = wtGeval();
    EXPECT_EQ(m->bereken(0), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("3:  Minimale verzekeringsduur is 5 jaar\r\n"
                                             "5:  In geval van koopsom geen lifestyle garantie mogelijk\r\n"));
    EXPECT_TRUE(lib.nep().gerekend.isEmpty());

    // A refusal without codes never computes either.
    lib.nep().codes.clear();
    EXPECT_EQ(m->bereken(0), 1);
    EXPECT_FALSE(m->foutmelding.isEmpty());
    EXPECT_TRUE(lib.nep().gerekend.isEmpty());

    // Codes with a valid record are warnings only.
    lib.nep().geldig = 1;
    lib.nep().codes = {34};
    EXPECT_EQ(m->bereken(0), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(lib.nep().gerekend.size(), 1);
}

TEST(WinterthurBase, StatusCodesOfTheCalculation)
{
    struct GevalT
    {
        int status;
        int antwoord;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {0, 0, ""},
        {3, 1, " De beschikbare premie is te laag voor de gewenste (overlijdens)dekking "},
        {54, 1, "Lifestyle garantie geweigerd"},
        {19, 1, " Ergens is door nul gedeeld, waarschuw de helpdesk van Winterthur"},
        {25, 0, ""},
        {201, 1, "De Winterthur-rekenmodule gaf een onbekende status: 201."},
        {-1, 1, "De Winterthur-rekenmodule gaf een onbekende status: -1."},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.status);
        NepWTBibliotheekT lib;
        zetI32(lib.nep().uitvoer, 4, g.status);
        zetF64(lib.nep().uitvoer, 128, 150);
        auto m = wtGeval();
        EXPECT_EQ(m->bereken(0), g.antwoord);
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst));
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, g.antwoord == 0 ? 150 : 0);
    }
}

TEST(WinterthurBase, TheOutputsByStartingPosition)
{
    NepWTBibliotheekT lib;
    QByteArray &u = lib.nep().uitvoer;
    zetF64(u, 72, 1234);        // deposit
    zetF64(u, 128, 151.5);      // premium
    zetF64(u, 7796, 40000);     // guaranteed capital
    zetF64(u, 7900, 90000);     // end, historical
    zetF64(u, 7908, 5.5);
    zetF64(u, 8004, 50000);     // end, pessimistic
    zetF64(u, 8012, 1.5);
    zetF64(u, 8108, 70000);     // end, standard
    zetF64(u, 8116, 3.5);
    zetF64(u, 8212, 80000);     // end, chosen
    zetF64(u, 8220, 4.5);
    zetF64(u, 8812, 1.7);       // high-low ratio
    zetF64(u, 8860, 175);       // changed premium
    zetF64(u, 8868, 1200);      // premium per year
    for (int i = 0; i < 11; ++i) {
        zetF64(u, 1536 + 100 * i + 28, 1000.0 * i + 1);
        zetF64(u, 1536 + 100 * i + 36, 1000.0 * i + 2);
        zetF64(u, 1536 + 100 * i + 44, 1000.0 * i + 3);
        zetF64(u, 1536 + 100 * i + 52, 1000.0 * i + 4);
    }
    auto m = wtGeval();
    m->set(&InvoerT::invoerMaandenLooptijd, 125);
    ASSERT_EQ(m->bereken(0), 0);
    const UitvoerT &o = m->uitvoer();
    EXPECT_DOUBLE_EQ(o.uitvoerKapitaal, 80000);
    EXPECT_DOUBLE_EQ(o.uitvoerPremie, 151.5);
    EXPECT_DOUBLE_EQ(o.uitvoerDepotBedrag, 1234);
    EXPECT_DOUBLE_EQ(o.uitvoerProductRendementGemiddeld, 5.5);
    EXPECT_DOUBLE_EQ(o.uitvoerProductRendementPessimistisch, 1.5);
    EXPECT_DOUBLE_EQ(o.uitvoerProductRendementStandaard, 3.5);
    EXPECT_DOUBLE_EQ(o.uitvoerProductRendementKeuze, 4.5);
    EXPECT_DOUBLE_EQ(o.uitvoerGarantieKapitaal, 40000);
    // 125 months: years 0 to 10.
    const auto &jaren = m->uitvoerJaarResultaten();
    ASSERT_EQ(jaren.size(), 11u);
    EXPECT_EQ(jaren[10].Jaar, 10);
    EXPECT_DOUBLE_EQ(jaren[10].KapitaalGemiddeld, 10001);
    EXPECT_DOUBLE_EQ(jaren[10].KapitaalStandaard, 10002);
    EXPECT_DOUBLE_EQ(jaren[10].KapitaalPessimistisch, 10003);
    EXPECT_DOUBLE_EQ(jaren[10].KapitaalKeuze, 10004);
    EXPECT_EQ(m->uitvoerTotaalResultaat().Jaar, 11);
    EXPECT_DOUBLE_EQ(m->uitvoerTotaalResultaat().KapitaalStandaard, 70000);

    // Position 0 is the premium alone (it clears the deposit input).
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 500.0);
    ASSERT_EQ(m->bereken(8), 0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 151.5);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerHoogLaagVerhouding, 1.7);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, 500);

    // Position 9: the premium per year to the payment term.
    struct TermijnT
    {
        int termijn;
        double premie;
    };
    for (const TermijnT t : {TermijnT{1, 100}, TermijnT{3, 300}, TermijnT{4, 600}, TermijnT{5, 1200},
                             TermijnT{0, 1200 * 10}, TermijnT{2, 0}}) {
        SCOPED_TRACE(t.termijn);
        m->set(&InvoerT::invoerPremieTermijn, t.termijn);
        ASSERT_EQ(m->bereken(9), 0);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, t.premie);
    }
}

TEST(WinterthurBase, RecordsStartFromZeroEveryCalculation)
{
    NepWTBibliotheekT lib;
    auto m = wtGeval();
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 500.0);
    ASSERT_EQ(m->bereken(8), 0);
    EXPECT_DOUBLE_EQ(f64(lib.invoer(), 712), 500);
    EXPECT_DOUBLE_EQ(f64(lib.invoer(), 704), 60000);
    ASSERT_EQ(m->bereken(0), 0);
    EXPECT_DOUBLE_EQ(f64(lib.invoer(), 712), 0) << "no deposit for position 0";
    EXPECT_DOUBLE_EQ(f64(lib.invoer(), 704), 150) << "the premium given";
    m->set(&InvoerT::invoerPremieTermijn, 0);
    ASSERT_EQ(m->bereken(0), 0);
    EXPECT_EQ(i32(lib.invoer(), 696), 0) << "no frequency of an earlier calculation";
}

TEST(WinterthurBase, MoreThanSixFundsAreRefused)
{
    NepWTBibliotheekT lib;
    auto m = wtGeval();
    BlackBoxFondsControllerT &fondsen = m->GetFondsController();
    ASSERT_EQ(fondsen.Count(), 5);
    for (int i = 0; i < 2; ++i) {
        BlackBoxFondsT extra = fondsen.item(0);
        extra.Code = QStringLiteral("WIEXTRA%1").arg(i);
        fondsen.voegToe(extra);
    }
    for (BlackBoxFondsT &f : fondsen.fondsen())
        f.Deelname = 100.0 / 7;
    EXPECT_EQ(m->bereken(0), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Bij Winterthur kan in ten hoogste 6 fondsen worden belegd."));
    EXPECT_TRUE(lib.nep().gevalideerd.isEmpty());
}

TEST(WinterthurBase, TheLibraryOnlyFromTheProgramFolder)
{
    bridgetest::ProgrammaMapT map;
    MeldingRecorderT meldingen;
    auto m = wtGeval();
    ASSERT_EQ(meldingen.teksten.size(), 1);
    EXPECT_EQ(meldingen.teksten.first(), WinterthurBaseT::NietGevondenTekst());
    EXPECT_TRUE(windex(*m).BibliotheekMap().isEmpty());
    EXPECT_EQ(m->bereken(0), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand WT_K_reken.dll kan niet worden benaderd.\r"
                                             "Hierdoor kunnen berekeningen voor Winterthur niet worden gemaakt."));
    // A premium calculation first checks the contract's inputs.
    m->set(&InvoerT::invoerKapitaal, 0.0);
    EXPECT_EQ(m->bereken(7), 1);
}

TEST(WinterthurStandin, TheDemonstrationLibraryPricesTheProducts)
{
    QTemporaryDir vang;
    const bridgetest::OmgevingT capture("SI_CAPTURE_DIR", vang.path().toUtf8());
    for (const char *code : {"WTOPT", "WTACT", "WTOPTG", "WTACTG"}) {
        SCOPED_TRACE(code);
        auto m = wtGeval(code);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        EXPECT_GT(m->uitvoer().uitvoerPremie, 100);
        EXPECT_LT(m->uitvoer().uitvoerPremie, 250);
        EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, 60000, 100);
        EXPECT_EQ(m->uitvoerJaarResultaten().size(), 20u);
        EXPECT_GT(m->uitvoerJaarResultaten().back().KapitaalGemiddeld,
                  m->uitvoerJaarResultaten().back().KapitaalPessimistisch);
        EXPECT_EQ(m->uitvoer().uitvoerGarantieKapitaal > 0, QByteArray(code).endsWith('G'));
    }
    EXPECT_EQ(bridgetest::gevangen(vang.path(), QStringLiteral("WT_K_reken"), QStringLiteral("WTreken")).size(), 4);

    // The library's own checks: a four-year term.
    auto kort = wtGeval();
    kort->set(&InvoerT::invoerMaandenLooptijd, 48);
    kort->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 48);
    EXPECT_EQ(kort->bereken(7), 1);
    EXPECT_EQ(kort->foutmelding, QStringLiteral("3:  Minimale verzekeringsduur is 5 jaar\r\n"));
    const bridgetest::OmgevingT weigering("SI_SCENARIO", "weigering");
    auto w = wtGeval();
    EXPECT_EQ(w->bereken(7), 1);
    EXPECT_EQ(w->foutmelding, QStringLiteral(" De beschikbare premie is te laag voor de gewenste (overlijdens)dekking "));
}
