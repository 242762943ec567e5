// Generali's SpaarToekomst against an in-process fake of
// "generali/APGEN01.DLL": the savings part and its death-cover checks, the
// inputs in their order with the corrected fund shares, and the premium.

#include "core/base/Dates.h"
#include "insurers/generali/APGEN01.h"
#include "insurers/generali/GeneraliSpaarToekomst.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

namespace {

QString apgenTekst(const TarvoUtf16 *aTekst)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(aTekst));
}

// What the fake calculator was given: "name=value" with the kind of value
// ("t" text, "i" integer, "r" real).
struct NepApgenT
{
    QString label;
    QStringList invoer;
    int gemaakt = 0, vrijgegeven = 0;
    int berekenResultaat = 0;
    bool maakNiets = false;

    static NepApgenT &huidig()
    {
        static NepApgenT theNep;
        return theNep;
    }
};

int gApgenObject = 0;

void *nepApgenMaak()
{
    if (NepApgenT::huidig().maakNiets)
        return nullptr;
    ++NepApgenT::huidig().gemaakt;
    return &gApgenObject;
}
void nepApgenVrij(void *)
{
    ++NepApgenT::huidig().vrijgegeven;
}
int32_t nepApgenLabel(void *, const TarvoUtf16 *aLabel)
{
    NepApgenT::huidig().label = apgenTekst(aLabel);
    return 0;
}
int32_t nepApgenTekst(void *, const TarvoUtf16 *aNaam, const TarvoUtf16 *aWaarde)
{
    NepApgenT::huidig().invoer << apgenTekst(aNaam) + QStringLiteral("=t:") + apgenTekst(aWaarde);
    return 0;
}
int32_t nepApgenGeheel(void *, const TarvoUtf16 *aNaam, int32_t aWaarde)
{
    NepApgenT::huidig().invoer << apgenTekst(aNaam) + QStringLiteral("=i:") + QString::number(aWaarde);
    return 0;
}
int32_t nepApgenReeel(void *, const TarvoUtf16 *aNaam, double aWaarde)
{
    NepApgenT::huidig().invoer << apgenTekst(aNaam) + QStringLiteral("=r:") + QString::number(aWaarde);
    return 0;
}
int32_t nepApgenBereken(void *)
{
    return NepApgenT::huidig().berekenResultaat;
}
int32_t nepApgenLees(void *, const TarvoUtf16 *aNaam, double *aWaarde)
{
    const QString naam = apgenTekst(aNaam);
    if (naam == QLatin1String("Termijnpremie"))
        *aWaarde = 100.25;
    else if (naam == QLatin1String("SthTermijnPremie"))
        *aWaarde = 50.5;
    else
        return int32_t(0x80020006u);
    return 0;
}

class NepApgenBibliotheekT
{
public:
    NepApgenBibliotheekT() : fScope(fOpener)
    {
        NepApgenT::huidig() = NepApgenT{};
        fMap.leegBestand(QStringLiteral("Generali/APGEN01.DLL"));
        fOpener.voegToe(QStringLiteral("APGEN01.DLL"),
                        {{APGEN_INGANG_MAAK, reinterpret_cast<void *>(&nepApgenMaak)},
                         {APGEN_INGANG_VRIJ, reinterpret_cast<void *>(&nepApgenVrij)},
                         {APGEN_INGANG_LABEL, reinterpret_cast<void *>(&nepApgenLabel)},
                         {APGEN_INGANG_TEKST, reinterpret_cast<void *>(&nepApgenTekst)},
                         {APGEN_INGANG_GEHEEL, reinterpret_cast<void *>(&nepApgenGeheel)},
                         {APGEN_INGANG_REEEL, reinterpret_cast<void *>(&nepApgenReeel)},
                         {APGEN_INGANG_BEREKEN, reinterpret_cast<void *>(&nepApgenBereken)},
                         {APGEN_INGANG_LEES, reinterpret_cast<void *>(&nepApgenLees)}});
    }
    NepApgenT &nep() const { return NepApgenT::huidig(); }
    // The value sent for a name (the last one), or "<none>".
    QString waarde(const QString &aNaam) const
    {
        QString gevonden = QStringLiteral("<none>");
        for (const QString &regel : nep().invoer)
            if (regel.startsWith(aNaam + QLatin1Char('=')))
                gevonden = regel.mid(aNaam.size() + 1);
        return gevonden;
    }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
};

std::unique_ptr<GeneraliSpaarToekomstBBT> spaarModule(const char *aCode = "GVST")
{
    auto m = maakModule(aCode);
    auto *g = dynamic_cast<GeneraliSpaarToekomstBBT *>(m.get());
    EXPECT_TRUE(g) << aCode;
    if (!g)
        return nullptr;
    m.release();
    return std::unique_ptr<GeneraliSpaarToekomstBBT>(g);
}

// The shares of the savings fund "11" and the investment funds "21" to "23".
void zetDeelnames(GeneraliSpaarToekomstBBT &m, double aSpaar, double a21, double a22, double a23)
{
    BlackBoxFondsControllerT &f = m.GetFondsController();
    ASSERT_EQ(f.Count(), 4);
    f.GetFondsByCode(QStringLiteral("11"))->Deelname = aSpaar;
    f.GetFondsByCode(QStringLiteral("21"))->Deelname = a21;
    f.GetFondsByCode(QStringLiteral("22"))->Deelname = a22;
    f.GetFondsByCode(QStringLiteral("23"))->Deelname = a23;
}

// A woman of 40 alone, level risk capital 150,000, a capital of 100,000 over
// 20 years, return 6 %, mortgage rate 4.5 %.
void spaarGeval(VerzekeringBlackboxT &m, double aDekkingSpaardeel)
{
    zetClient(m, 1, MakeDate(3, 4, 1986), QStringLiteral("gelijkblijvend risicokapitaal"), 150000);
    zetLooptijd(m, 240);
    m.set(&InvoerT::invoerKapitaal, 100000.0);
    m.set(&InvoerT::invoerRendement, 6.0);
    m.set(&InvoerT::invoerHypotheekRente, 4.5);
    m.set(&InvoerT::invoerOverlijdensdekkingSpaardeel, aDekkingSpaardeel);
}

} // namespace

TEST(GeneraliSpaarToekomst, TheRowsGiveIdentityAndCovers)
{
    auto gv = spaarModule("GVST");
    auto ht = spaarModule("HTST");
    ASSERT_TRUE(gv && ht);
    EXPECT_EQ(gv->VerzekeringsNaam(), QStringLiteral("Generali SpaarToekomst"));
    EXPECT_EQ(ht->VerzekeringsNaam(), QStringLiteral("Hypotrust SpaarToekomst"));
    EXPECT_EQ(gv->MaatschappijID(), 282);
    EXPECT_EQ(ht->MaatschappijID(), 41);
    EXPECT_EQ(ht->MaatschappijNaam(), QStringLiteral("Generali"));
    EXPECT_EQ(gv->VerzekeringsVorm(), 1);
    EXPECT_TRUE(gv->DekkingsMethodenGelijk(QString()));
    EXPECT_TRUE(gv->VerzekerdeBedragenGelijk(QString()));
    EXPECT_FALSE(gv->PercentagesGelijk(QString()));
    EXPECT_TRUE(gv->UitgangsPositie().mogelijk(7));
    EXPECT_FALSE(gv->info().infoPartnerAlleenMogelijk);
    struct DekkingVerwachtT
    {
        const char *naam, *omschrijving;
        bool bedrag;
        int invoerType, type, volgorde;
    };
    QStringList namen;
    for (const DekkingVerwachtT &d :
         {DekkingVerwachtT{"geen overlijdensdekking", "01 Geen overlijdensdekking", false, 0, 6, 1},
          DekkingVerwachtT{"som betaalde premies", "01 Geen overlijdensdekking", false, 0, 4, 2},
          DekkingVerwachtT{"gelijkblijvend risicokapitaal", "07 Gelijkblijvend risicokapitaal", true, 2, 0, 3},
          DekkingVerwachtT{"lineair dalend risicokapitaal", "10 Lineair dalend risicokapitaal", true, 2, 1, 4}}) {
        namen << QString::fromLatin1(d.naam);
        const auto dekking = gv->GetRisicoDekking(QString::fromLatin1(d.naam));
        ASSERT_TRUE(dekking) << d.naam;
        EXPECT_EQ(dekking->naam, QString::fromLatin1(d.omschrijving));
        EXPECT_EQ(dekking->bedrag, d.bedrag) << d.naam;
        EXPECT_FALSE(dekking->percentage || dekking->bedragdaaltnaar) << d.naam;
        EXPECT_EQ(dekking->dekkinginvoertype, d.invoerType) << d.naam;
        EXPECT_EQ(dekking->dekkingtype, d.type) << d.naam;
        EXPECT_EQ(dekking->volgorde, d.volgorde) << d.naam;
    }
    EXPECT_EQ(gv->info().infoRisicoDekkingen, namen);
    EXPECT_FALSE(gv->GetRisicoDekking(QStringLiteral("Gelijkblijvend")));
}

TEST(GeneraliSpaarToekomst, TheFourExampleReturns)
{
    struct GevalT
    {
        double bruto, rendement, voorbeeld;
    };
    for (const GevalT &g : {GevalT{3.5, 6, 3.5}, GevalT{3.5, 2, 2}, GevalT{5, 2, 3}, GevalT{5, 4.5, 4.5},
                            GevalT{1.5, 1, 1}, GevalT{-1, -2, -1}, GevalT{4, 4, 4}})
        EXPECT_DOUBLE_EQ(GeneraliSpaarToekomstBBT::voorbeeldRendement(g.bruto, g.rendement), g.voorbeeld)
            << g.bruto << " / " << g.rendement;
}

TEST(GeneraliSpaarToekomst, TheSharesAreCorrectedToAHundredAndTheInputsGoInOrder)
{
    NepApgenBibliotheekT lib;
    auto m = spaarModule();
    spaarGeval(*m, 10000);
    zetDeelnames(*m, 10, 30, 30, 30);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    // S = 10,000; F = 100,000 / 90,000: three times 33, the last made 34.
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.21")), QStringLiteral("i:33"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.22")), QStringLiteral("i:33"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.23")), QStringLiteral("i:34"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.11")), QStringLiteral("<none>"));
    // Gross returns 3.8, 5.55 and 7.1 against 6 %.
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsVoorbeeld.21")), QStringLiteral("r:3.8"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsVoorbeeld.22")), QStringLiteral("r:5.55"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsVoorbeeld.23")), QStringLiteral("r:6"));
    EXPECT_EQ(lib.nep().label, QStringLiteral("Generali GTV"));

    const QStringList verwacht = {
        QStringLiteral("PRLabelbestand=t:Generali GTV"), QStringLiteral("Provisieregeling=t:NPWL10"),
        QStringLiteral("Productkeuze=t:SpaarToekomstHypotheek"), QStringLiteral("Berekeningswijze=t:kapitaal"),
        QStringLiteral("InvoerViaLfdDatum=t:datum"), QStringLiteral("EindeVerzekering=t:duur"),
        QStringLiteral("LfdGerechtigde=i:0"), QStringLiteral("LfdPartner=i:0"), QStringLiteral("Partner=t:nee"),
        QStringLiteral("DekkingOpLeven=t:verzekerde 1"), QStringLiteral("AfwijkendeDuurDekking=t:standaard"),
        QStringLiteral("OverlijdensDekking=t:één overlijdensdekking op beider levens"),
        QStringLiteral("Zelfde2eDekking=t:ja"), QStringLiteral("AfwLinDalRisKap1=t:standaard"),
        QStringLiteral("DalRisKap1=i:0"), QStringLiteral("Dekking1Max=t:niets"),
        QStringLiteral("AfwLinDalRisKap2=t:standaard"), QStringLiteral("DalRisKap2=i:0"),
        QStringLiteral("Dekking2Max=t:niets"), QStringLiteral("GbtDat=t:03-04-1986"),
        QStringLiteral("Geslacht=t:vrouw"), QStringLiteral("Roker=t:nee"),
        QStringLiteral("Ingangsdatum=t:01-01-2026"), QStringLiteral("EinddatumVerzekering=t:01-01-2046"),
        QStringLiteral("DuurVerzekering=r:20"), QStringLiteral("VerzekerdKapitaal=r:90000"),
        QStringLiteral("STHEindkapitaal=r:10000"), QStringLiteral("SthRiskap=r:10000"),
        QStringLiteral("PremiedepotHypotheek=t:nee"), QStringLiteral("SthDepotBedrag=i:0"),
        QStringLiteral("SthBandbreedte=t:1:1"), QStringLiteral("STHHogeStortingVia=t:opgeven"),
        QStringLiteral("SthAantalHS=i:0"), QStringLiteral("WOSpaarvariant=i:0"),
        QStringLiteral("AOVerzekering=t:nee"), QStringLiteral("AOVerzekering2=t:nee"),
        QStringLiteral("SthHypRente=r:4.5"), QStringLiteral("EinddatumOverlijdensdekking=t:01-01-2046"),
        QStringLiteral("OverlijdensDekking1=t:gelijkblijvend risicokapitaal"),
        QStringLiteral("GelijkRisKap1=r:140000"), QStringLiteral("LinDalRisKap1=r:140000"),
        QStringLiteral("FondsInleg.21=i:33"), QStringLiteral("FondsVoorbeeld.21=r:3.8"),
        QStringLiteral("FondsInleg.22=i:33"), QStringLiteral("FondsVoorbeeld.22=r:5.55"),
        QStringLiteral("FondsInleg.23=i:34"), QStringLiteral("FondsVoorbeeld.23=r:6")};
    EXPECT_EQ(lib.nep().invoer, verwacht);
    // The premium is the sum of both outputs; the capital the target.
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 150.75);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_EQ(lib.nep().vrijgegeven, lib.nep().gemaakt);
}

TEST(GeneraliSpaarToekomst, ThePartnerFollowsTheClientsInputs)
{
    NepApgenBibliotheekT lib;
    auto m = spaarModule("HTST");
    ASSERT_TRUE(m);
    spaarGeval(*m, 5000);
    zetPartner(*m, 0, MakeDate(9, 9, 1984), QStringLiteral("lineair dalend risicokapitaal"), 120000);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    BlackBoxFondsControllerT &f = m->GetFondsController();
    ASSERT_EQ(f.Count(), 3);
    f.GetFondsByCode(QStringLiteral("11"))->Deelname = 10;
    f.GetFondsByCode(QStringLiteral("22"))->Deelname = 45;
    f.GetFondsByCode(QStringLiteral("23"))->Deelname = 45;
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    const QStringList &invoer = lib.nep().invoer;
    const qsizetype start = invoer.indexOf(QStringLiteral("LinDalRisKap1=r:145000"));
    ASSERT_GE(start, 0);
    EXPECT_EQ(invoer.mid(start + 1, 8),
              (QStringList{QStringLiteral("Partner=t:ja"), QStringLiteral("GbtDatPartner=t:09-09-1984"),
                           QStringLiteral("GeslachtPartner=t:man"), QStringLiteral("Roker2=t:ja"),
                           QStringLiteral("DekkingOpLeven=t:beide verzekerde"),
                           QStringLiteral("OverlijdensDekking2=t:lineair dalend risicokapitaal"),
                           QStringLiteral("GelijkRisKap2=r:115000"), QStringLiteral("LinDalRisKap2=r:115000")}));
    // 45 x 100,000 / 90,000 = 50 each: nothing to correct.
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.22")), QStringLiteral("i:50"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.23")), QStringLiteral("i:50"));
}

TEST(GeneraliSpaarToekomst, WithoutInvestmentTheFirstFundTakesAllAtTheMortgageRate)
{
    NepApgenBibliotheekT lib;
    auto m = spaarModule();
    spaarGeval(*m, 60000);
    zetDeelnames(*m, 100, 0, 0, 0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.21")), QStringLiteral("i:100"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.22")), QStringLiteral("i:0"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsVoorbeeld.22")), QStringLiteral("r:0"));
    EXPECT_DOUBLE_EQ(m->invoer().invoerRendement, 4.5);
    // Gross 3.8 against 4.5: the fund's own.
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsVoorbeeld.21")), QStringLiteral("r:3.8"));
    EXPECT_EQ(lib.waarde(QStringLiteral("VerzekerdKapitaal")), QStringLiteral("r:0"));

    // Without a savings fund: S is 0, sent as integers.
    zetDeelnames(*m, 0, 50, 50, 0);
    m->set(&InvoerT::invoerOverlijdensdekkingSpaardeel, 0.0);
    lib.nep().invoer.clear();
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(lib.waarde(QStringLiteral("STHEindkapitaal")), QStringLiteral("i:0"));
    EXPECT_EQ(lib.waarde(QStringLiteral("SthRiskap")), QStringLiteral("i:0"));
    EXPECT_EQ(lib.waarde(QStringLiteral("VerzekerdKapitaal")), QStringLiteral("r:100000"));
    EXPECT_EQ(lib.waarde(QStringLiteral("FondsInleg.21")), QStringLiteral("i:50"));
}

TEST(GeneraliSpaarToekomst, TheDeathCoverOfTheSavingsPartIsChecked)
{
    NepApgenBibliotheekT lib;
    struct GevalT
    {
        double spaar, belegging, dekking;
        bool partner;
        const char *tekst; // empty: passes
    };
    const GevalT gevallen[] = {
        {10, 30, 4999, false,
         "De overlijdensrisicodekking die betrekking hebben op het spaardeel (€ 4.999) moet minimaal gelijk zijn aan "
         "50% van het spaarkapitaal (€ 10.000)."},
        {100, 0, 49999, false,
         "De overlijdensrisicodekking (€ 49.999) moet minimaal gelijk zijn aan 50% van het doelkapitaal (€ 100.000)."},
        {10, 30, 5000, false, ""},
        {10, 30, 20000, false, ""},
        {10, 30, 10001, true,
         "De overlijdensrisicodekking die betrekking hebben op het spaardeel (€ 10.001) mag niet groter zijn dan het "
         "spaarkapitaal (€ 10.000)."},
        {100, 0, 100001, true,
         "De overlijdensrisicodekking (€ 100.001)  mag niet groter zijn dan het doelkapitaal (€ 100.000)."},
        {10, 30, 10000, true, ""},
    };
    for (const GevalT &g : gevallen) {
        auto m = spaarModule();
        spaarGeval(*m, g.dekking);
        if (g.partner)
            zetPartner(*m, 0, MakeDate(9, 9, 1984), QStringLiteral("gelijkblijvend risicokapitaal"), 150000);
        zetDeelnames(*m, g.spaar, g.belegging, g.belegging, g.belegging);
        lib.nep().gemaakt = 0;
        const QString tekst = QString::fromUtf8(g.tekst);
        EXPECT_EQ(m->bereken(7), tekst.isEmpty() ? 0 : 1) << g.dekking;
        EXPECT_EQ(m->foutmelding, tekst) << g.dekking;
        // A refusal comes before the calculator is made.
        EXPECT_EQ(lib.nep().gemaakt, tekst.isEmpty() ? 1 : 0) << g.dekking;
    }
}

TEST(GeneraliSpaarToekomst, AMissingOrFailingCalculatorIsReportedInDutch)
{
    auto m = spaarModule();
    {
        bridgetest::ProgrammaMapT leeg;
        spaarGeval(*m, 10000);
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("De DLL (SpaarToekomst) is niet geregistreerd "
                                                 "(\\generali\\APGEN01.DLL). Berekeningen kunnen niet worden gemaakt."));
    }
    NepApgenBibliotheekT lib;
    spaarGeval(*m, 10000);
    zetDeelnames(*m, 10, 30, 30, 30);
    lib.nep().maakNiets = true;
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, GeneraliSpaarToekomstBBT::nietGeregistreerdTekst());
    lib.nep().maakNiets = false;
    lib.nep().berekenResultaat = int(0x80004005u);
    int antwoord = -1;
    EXPECT_NO_THROW(antwoord = m->bereken(7));
    EXPECT_EQ(antwoord, 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De rekenmodule van Generali (SpaarToekomst) gaf een fout bij de "
                                             "berekening (code -2147467259). Berekeningen kunnen niet worden gemaakt."));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0);
}
