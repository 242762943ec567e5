// The income walker: which income each occurrence of the "Inkomsten" entity
// stands for, how it is numbered, what the resolvers of its kind are handed,
// and which date sub-entities go along.

#include "calculation/engine/Instellingen.h"
#include "core/base/Dates.h"
#include "tests/hdn/walkers/HDNAanvragerWalkerTestSupport.h"

#include <functional>

namespace {

class HDNInkomenWalkerTest : public HDNAanvragerWalkerFixtureT
{
public:
    HDNInkomenWalkerTest()
    {
        // A loan that ends before the state pension, unless a test moves it.
        berekening().MaximaalhypLooptijd.setValue(10);
        uitgefaseerd = true;
    }

    // An "Inkomsten" entity with the occurrences named, each with the date
    // sub-entities of its kind.
    static std::unique_ptr<HDNEntiteitT> inkomsten(const QStringList &someSubs)
    {
        static const std::map<QString, QStringList> kDatums = {
            {QStringLiteral("DienstBetrekking"),
             {QStringLiteral("IngangsDtDienstBetrekking"), QStringLiteral("ProeftijdVerstrekenJN"),
              QStringLiteral("EindDtDienstBetrekking")}},
            {QStringLiteral("Onderneming"), {QStringLiteral("IngangsDtOnderneming"), QStringLiteral("EindDtOnderneming")}},
            {QStringLiteral("Uitkering"), {QStringLiteral("IngangsDtUitkering"), QStringLiteral("EindDtUitkering")}},
            {QStringLiteral("Pensioen"), {QStringLiteral("IngangsDtPensioen"), QStringLiteral("EindDtPensioen")}},
            {QStringLiteral("Overige"),
             {QStringLiteral("AlimenOntvEindDt"), QStringLiteral("EindDtOverigeInkomsten"),
              QStringLiteral("IngangsDtOverigeInkomsten")}},
            {QStringLiteral("Vermogen"),
             {QStringLiteral("IngangsDtBrutoJaarInkBoxDrie"), QStringLiteral("EindDtBrutoJaarInkBoxDrie")}},
        };
        auto e = entiteit(QStringLiteral("Inkomsten"));
        for (const QString &naam : someSubs) {
            HDNEntiteitT &s = sub(*e, naam);
            const auto it = kDatums.find(naam);
            if (it != kDatums.end())
                subs(s, it->second);
        }
        return e;
    }
    static QStringList keer(const QString &aNaam, int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << aNaam;
        return l;
    }

    void walk(HDNEntiteitT &anInkomsten, int anIndex = 0, bool aLeven = false, int anEigenaar = 0)
    {
        HDNWandelingT &w = wandeling();
        fAanvrager = entiteit(QStringLiteral("Hypotheekgever"));
        HDNWandelInvoerT in = invoer(anIndex);
        in.aParent = fAanvrager.get();
        in.aPad = QStringLiteral("Inkomsten");
        WalkInkomsten(anInkomsten, w, in, 0, aLeven, anEigenaar);
    }

    // What an occurrence stands for: "weg" when dropped, else its number
    // and what its resolver was handed.
    QString wat(const HDNEntiteitT &e) const
    {
        if (!e.Opnemen)
            return QStringLiteral("weg");
        const HDNWalkOpgenomenT *o = opnameVan(e);
        if (!o || !o->inkomen)
            return QStringLiteral("%1 niet gewalkt").arg(staat(e));
        const HDNInkomenInvoerT &i = *o->inkomen;
        QString s;
        if (i.aow)
            s = QStringLiteral("aow");
        else if (i.upo)
            s = QStringLiteral("upo%1 %2").arg(i.upoNummer).arg(i.vroegPensioen ? "vroeg" : "oud");
        else if (i.plaatshouder)
            s = QStringLiteral("plaatshouder");
        else if (e.Naam == QLatin1String("Overige"))
            s = i.overigInkomen ? QStringLiteral("overig%1").arg(overigNummer(i.overigInkomen))
                                : QStringLiteral("alimentatie");
        else if (e.Naam == QLatin1String("Vermogen"))
            s = QStringLiteral("overig%1").arg(overigNummer(i.overigInkomen));
        else
            s = QStringLiteral("loon%1").arg(i.inkomenIndex);
        return staat(e) + QLatin1Char(' ') + s;
    }
    QStringList wat(const HDNEntiteitT &anInkomsten, const QString &aNaam) const
    {
        QStringList l;
        for (const HDNEntiteitT *e : alle(anInkomsten, aNaam))
            l << wat(*e);
        return l;
    }
    int overigNummer(const OverigInkomenFieldT *anEntry) const
    {
        const BijAfVerItemDataT &b = *wandelingBijAfVer;
        return anEntry == &b.OverigInkomen1 ? 1 : (anEntry == &b.OverigInkomen2 ? 2 : (anEntry == &b.OverigInkomen3 ? 3 : 0));
    }

    UPODataT &upo(int anIndex, int i)
    {
        UPOArrayFieldT &lijst = anIndex == 0 ? inkomen().UPOCL : inkomen().UPOPA;
        while (lijst.getCount() <= i)
            lijst.addNew();
        return lijst.getItems(i);
    }
    TDateTime aowDatum(int anIndex) { return InstellingenObjectT::getInstance().getAOWDatum(persoon(anIndex).GeboorteDatum.getValue()); }

    const BijAfVerItemDataT *wandelingBijAfVer = nullptr;

private:
    std::unique_ptr<HDNEntiteitT> fAanvrager;
};

} // namespace

TEST_F(HDNInkomenWalkerTest, DienstBetrekkingenStaanVoorHunEigenInkomen)
{
    // Entry 0 employment, 1 benefit, 2 employment.
    lonen(0, {0, 5, 2});
    auto e = inkomsten(keer(QStringLiteral("DienstBetrekking"), 3) + keer(QStringLiteral("Uitkering"), 2));
    walk(*e);
    EXPECT_EQ(wat(*e, QStringLiteral("DienstBetrekking")), (QStringList{"1 loon0", "weg", "2 loon2"}));
    EXPECT_EQ(wat(*e, QStringLiteral("Uitkering")), (QStringList{"1 loon1", "weg"}));
    // Each under its own name as path, with the applicant as parent.
    const HDNWalkOpgenomenT *o = opnameVan(eerste(*e, QStringLiteral("DienstBetrekking")));
    EXPECT_EQ(o->soort, kHDNDienstBetrekkingResolver);
    EXPECT_EQ(o->pad, QStringLiteral("DienstBetrekking"));
    EXPECT_EQ(o->inkomen->inkomen, &loon(0, 0));
}

TEST_F(HDNInkomenWalkerTest, AOWUitkeringAlleenAlsDeLeningLangerLoopt)
{
    lonen(0, {8, 17});
    const TDateTime aow = aowDatum(0);
    berekening().MaximaalhypLooptijd.setValue(30);
    struct GevalT
    {
        const char *naam;
        TDateTime ingang;
        QStringList uitkeringen;
    };
    const GevalT kGevallen[] = {
        {"lening eindigt precies op de AOW-datum", AddMonths(-360, aow), {"1 loon0", "2 loon1", "weg", "weg"}},
        {"lening eindigt een maand na de AOW-datum", AddMonths(-359, aow),
         {"1 aow", "2 loon0", "3 loon1", "weg"}},
    };
    for (const GevalT &g : kGevallen) {
        berekening().Ingangsdatum.setValue(g.ingang);
        auto e = inkomsten(keer(QStringLiteral("Uitkering"), 4));
        walk(*e);
        EXPECT_EQ(wat(*e, QStringLiteral("Uitkering")), g.uitkeringen) << g.naam;
    }
    // The state pension's end date is never sent; the benefit's when it has one.
    loon(0, 0).EindDatum.setValue(MakeDate(1, 1, 2030));
    auto e = inkomsten(keer(QStringLiteral("Uitkering"), 2));
    walk(*e);
    const auto u = alle(*e, QStringLiteral("Uitkering"));
    EXPECT_FALSE(eerste(*u[0], QStringLiteral("EindDtUitkering")).Opnemen);
    EXPECT_TRUE(eerste(*u[1], QStringLiteral("EindDtUitkering")).Opnemen);
    EXPECT_EQ(opnameVan(eerste(*u[1], QStringLiteral("EindDtUitkering")))->pad,
              QStringLiteral("Uitkering.EindDtUitkering"));
}

TEST_F(HDNInkomenWalkerTest, PensioenenEnPensioenoverzichten)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(HDNInkomenWalkerTest &)> zet;
        QStringList pensioenen;
    };
    const GevalT kGevallen[] = {
        {"pensioen op plaats 1 en 2", [](HDNInkomenWalkerTest &t) { t.lonen(0, {0, 7, 20}); },
         {"1 loon1", "2 loon2", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"overzicht met beide bedragen en een met alleen ouderdomspensioen",
         [](HDNInkomenWalkerTest &t) {
             t.lonen(0, {0});
             t.upo(0, 0).UpoVroegPensioen.setValue(4000.0);
             t.upo(0, 0).UpoOP.setValue(12000.0);
             t.upo(0, 1).UpoOP.setValue(3000.0);
         },
         {"1 upo1 vroeg", "2 upo1 oud", "3 upo2 oud", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"vijf overzichten met beide bedragen: acht items",
         [](HDNInkomenWalkerTest &t) {
             t.lonen(0, {0});
             for (int i = 0; i < 5; ++i) {
                 t.upo(0, i).UpoVroegPensioen.setValue(1000.0);
                 t.upo(0, i).UpoOP.setValue(2000.0);
             }
         },
         {"1 upo1 vroeg", "2 upo1 oud", "3 upo2 vroeg", "4 upo2 oud", "5 upo3 vroeg", "6 upo3 oud", "7 upo4 vroeg",
          "8 upo4 oud", "weg", "weg"}},
        {"overzicht zonder bedragen", [](HDNInkomenWalkerTest &t) { t.upo(0, 0).UpoDienstVerband.setValue(1); },
         {"weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"AOW-leeftijd bereikt met een inkomen",
         [](HDNInkomenWalkerTest &t) {
             t.lonen(0, {});
             t.spec(0).Inkomen.setValue(24000.0);
             t.client().GeboorteDatum.setValue(MakeDate(1, 1, 1950));
             t.upo(0, 0).UpoOP.setValue(3000.0);
         },
         {"1 aow", "2 upo1 oud", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"OVB met NHG zonder pensioen: plaatshouder",
         [](HDNInkomenWalkerTest &t) {
             t.lonen(0, {0});
             t.berekening().ArrangementId.setValue(QStringLiteral("OVB"));
         },
         {"1 plaatshouder", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"NN met NHG zonder pensioen",
         [](HDNInkomenWalkerTest &t) {
             t.lonen(0, {0});
             t.berekening().ArrangementId.setValue(QStringLiteral("NN"));
         },
         {"weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
    };
    for (const GevalT &g : kGevallen) {
        dossier = MaakHDNReferentieDossier();
        opties.aDossier = dossier.get();
        berekening().MaximaalhypLooptijd.setValue(10);
        g.zet(*this);
        auto e = inkomsten(keer(QStringLiteral("Pensioen"), 10));
        walk(*e);
        EXPECT_EQ(wat(*e, QStringLiteral("Pensioen")), g.pensioenen) << g.naam;
    }
}

TEST_F(HDNInkomenWalkerTest, EinddatumVanEenPensioen)
{
    // Entry 0 early retirement (kind 20), entry 1 a pension (kind 7) with
    // and without an end date; statements: early, then old-age.
    lonen(0, {20, 7});
    upo(0, 0).UpoVroegPensioen.setValue(1000.0);
    upo(0, 0).UpoOP.setValue(2000.0);
    for (bool eind : {false, true}) {
        loon(0, 1).EindDatum.setValue(eind ? MakeDate(1, 1, 2040) : 0.0);
        auto e = inkomsten(keer(QStringLiteral("Pensioen"), 4));
        walk(*e);
        QStringList s;
        for (const HDNEntiteitT *p : alle(*e, QStringLiteral("Pensioen")))
            s << staat(eerste(*p, QStringLiteral("EindDtPensioen"))) + QLatin1Char('/') +
                     staat(eerste(*p, QStringLiteral("IngangsDtPensioen")));
        EXPECT_EQ(s, (QStringList{"=/=", eind ? "=/=" : "weg/=", "=/=", "weg/="})) << eind;
    }
}

TEST_F(HDNInkomenWalkerTest, OverigeInkomstenEnVermogen)
{
    spec(0).BijtellingAlimentatie.setValue(true);
    spec(0).InkomenOverig.setValue(true);
    bijAfVer(0).OverigInkomen1.Soort.setValue(12);
    bijAfVer(0).OverigInkomen2.Soort.setValue(21);
    bijAfVer(0).OverigInkomen3.Soort.setValue(17);
    wandelingBijAfVer = &bijAfVer(0);
    struct GevalT
    {
        const char *naam;
        const char *arrangement;
        bool inkomenOverig;
        QStringList overige;
        QStringList vermogen;
    };
    const GevalT kGevallen[] = {
        {"alimentatie, soort 12 en 21", "XX", true, {"1 alimentatie", "2 overig2", "weg"}, {"1 overig3", "weg"}},
        {"bij SNSB alleen alimentatie", "SNSB", true, {"1 alimentatie", "weg", "weg"}, {"1 overig3", "weg"}},
        {"zonder overig inkomen geen vermogen", "XX", false, {"1 alimentatie", "weg", "weg"}, {"weg", "weg"}},
    };
    for (const GevalT &g : kGevallen) {
        berekening().ArrangementId.setValue(QString::fromLatin1(g.arrangement));
        spec(0).InkomenOverig.setValue(g.inkomenOverig);
        auto e = inkomsten(keer(QStringLiteral("Overige"), 3) + keer(QStringLiteral("Vermogen"), 2));
        walk(*e);
        EXPECT_EQ(wat(*e, QStringLiteral("Overige")), g.overige) << g.naam;
        EXPECT_EQ(wat(*e, QStringLiteral("Vermogen")), g.vermogen) << g.naam;
    }
    // Income from assets hangs under the incomes entity.
    spec(0).InkomenOverig.setValue(true);
    auto e = inkomsten({QStringLiteral("Vermogen")});
    walk(*e);
    EXPECT_EQ(eerste(*e, QStringLiteral("Vermogen")).Ouder, e.get());
}

TEST_F(HDNInkomenWalkerTest, EinddatumsVanOverigeInkomsten)
{
    spec(0).BijtellingAlimentatie.setValue(true);
    spec(0).InkomenOverig.setValue(true);
    bijAfVer(0).OverigInkomen1.Soort.setValue(10);
    struct GevalT
    {
        const char *naam;
        int alimentatieDuur;
        int entryDuur;
        const char *code;
        QStringList einde; // alimony, entry
    };
    const GevalT kGevallen[] = {
        {"zonder duur", 0, 0, "XX", {"weg", "weg"}},
        {"met duur", 60, 24, "XX", {"=", "="}},
        {"zonder duur bij IN", 0, 0, "IN", {"=", "="}},
    };
    for (const GevalT &g : kGevallen) {
        code = QString::fromLatin1(g.code);
        bijAfVer(0).AlimentatieOntvangsten.Duur.setValue(g.alimentatieDuur);
        bijAfVer(0).OverigInkomen1.Duur.setValue(g.entryDuur);
        auto e = inkomsten(keer(QStringLiteral("Overige"), 2));
        walk(*e);
        QStringList s;
        for (const HDNEntiteitT *o : alle(*e, QStringLiteral("Overige"))) {
            s << staat(eerste(*o, QStringLiteral("EindDtOverigeInkomsten")));
            EXPECT_TRUE(eerste(*o, QStringLiteral("AlimenOntvEindDt")).Opnemen) << g.naam;
            EXPECT_TRUE(eerste(*o, QStringLiteral("IngangsDtOverigeInkomsten")).Opnemen) << g.naam;
        }
        EXPECT_EQ(s, g.einde) << g.naam;
    }
}

TEST_F(HDNInkomenWalkerTest, DatumsVanEenDienstBetrekking)
{
    struct GevalT
    {
        const char *naam;
        int soort;
        int proeftijd;
        const char *arrangement;
        TDateTime contractEinde;
        const char *proef;
        const char *einde;
    };
    const GevalT kGevallen[] = {
        {"vast", 0, 2, "XX", 0.0, "weg", "weg"},
        {"tijdelijk zonder einddatum", 13, 1, "XX", 0.0, "=", "="},
        {"seizoen bij NN met contracteinde", 16, 2, "NN", MakeDate(1, 10, 2026), "weg", "="},
        {"seizoen bij NN zonder contracteinde", 16, 2, "NN", 0.0, "weg", "weg"},
        {"seizoen bij WFV", 16, 2, "WFV", 0.0, "weg", "="},
        {"seizoen elders", 16, 2, "XX", MakeDate(1, 10, 2026), "weg", "weg"},
    };
    for (const GevalT &g : kGevallen) {
        lonen(0, {g.soort});
        loon(0, 0).Proeftijd.setValue(g.proeftijd);
        loon(0, 0).ContractEindDatum.setValue(g.contractEinde);
        berekening().ArrangementId.setValue(QString::fromLatin1(g.arrangement));
        auto e = inkomsten({QStringLiteral("DienstBetrekking"), QStringLiteral("Onderneming")});
        walk(*e);
        const HDNEntiteitT &d = eerste(*e, QStringLiteral("DienstBetrekking"));
        EXPECT_EQ(staat(d), QStringLiteral("1")) << g.naam;
        EXPECT_EQ(staat(eerste(d, QStringLiteral("IngangsDtDienstBetrekking"))), QStringLiteral("=")) << g.naam;
        EXPECT_EQ(staat(eerste(d, QStringLiteral("ProeftijdVerstrekenJN"))), QString::fromLatin1(g.proef)) << g.naam;
        EXPECT_EQ(staat(eerste(d, QStringLiteral("EindDtDienstBetrekking"))), QString::fromLatin1(g.einde)) << g.naam;
    }
}

TEST_F(HDNInkomenWalkerTest, OndernemingEnDePersoonVanDeWandeling)
{
    // The partner's walk: her business, her data as walk values.
    lonen(1, {0});
    spec(1).InkomenZelfstandige.setValue(true);
    spec(0).InkomenZelfstandige.setValue(false);
    auto e = inkomsten({QStringLiteral("VerminderdInkDt"), QStringLiteral("BoxTwee"), QStringLiteral("Onderneming"),
                        QStringLiteral("Onbekend")});
    walk(*e, 1);
    const HDNWandelingT &w = huidigeWandeling();
    EXPECT_EQ(w.HuidigPersoon, &partner());
    EXPECT_EQ(w.HuidigeInkomenSpecificatie, &spec(1));
    EXPECT_EQ(w.HuidigeBijAfVer, &bijAfVer(1));
    EXPECT_EQ(w.HuidigeZelfstandigeGegevens, &zelfstandig(1));
    const HDNEntiteitT &o = eerste(*e, QStringLiteral("Onderneming"));
    EXPECT_EQ(staat(o), QStringLiteral("1"));
    EXPECT_EQ(staat(eerste(o, QStringLiteral("IngangsDtOnderneming"))), QStringLiteral("="));
    EXPECT_EQ(staat(eerste(o, QStringLiteral("EindDtOnderneming"))), QStringLiteral("weg"));
    EXPECT_FALSE(eerste(*e, QStringLiteral("VerminderdInkDt")).Opnemen);
    EXPECT_FALSE(eerste(*e, QStringLiteral("BoxTwee")).Opnemen);
    // A name the walker does not know stays as loaded, unwalked.
    EXPECT_EQ(staat(eerste(*e, QStringLiteral("Onbekend"))), QStringLiteral("="));
    EXPECT_EQ(opnameVan(eerste(*e, QStringLiteral("Onbekend"))), nullptr);
    // The client's walk drops it.
    walk(*(e = inkomsten({QStringLiteral("Onderneming")})), 0);
    EXPECT_FALSE(eerste(*e, QStringLiteral("Onderneming")).Opnemen);
}

TEST_F(HDNInkomenWalkerTest, PersoonVanEenLevenAanvraag)
{
    // A life application walks the owner of the policy; the partner's
    // pension statements go with her.
    lonen(0, {0});
    lonen(1, {0});
    // The client's statement has an early pension, the partner's an old-age one.
    upo(0, 0).UpoVroegPensioen.setValue(1000.0);
    upo(1, 0).UpoOP.setValue(2000.0);
    struct GevalT
    {
        int index;
        bool leven;
        int eigenaar;
        bool partner;
        QStringList pensioenen;
    };
    const GevalT kGevallen[] = {
        {0, false, 0, false, {"1 upo1 vroeg"}},
        {1, false, 0, true, {"1 upo1 oud"}},
        {0, true, 1, true, {"1 upo1 oud"}},
        {1, true, 0, true, {"weg"}},
    };
    for (const GevalT &g : kGevallen) {
        auto e = inkomsten({QStringLiteral("Pensioen"), QStringLiteral("DienstBetrekking")});
        walk(*e, g.index, g.leven, g.eigenaar);
        EXPECT_EQ(huidigeWandeling().HuidigPersoon, g.partner ? &partner() : &client()) << g.index << g.leven << g.eigenaar;
        EXPECT_EQ(wat(*e, QStringLiteral("Pensioen")), g.pensioenen) << g.index << g.leven << g.eigenaar;
        const HDNWalkOpgenomenT *d = opnameVan(eerste(*e, QStringLiteral("DienstBetrekking")));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->inkomen->inkomen, &loon(g.partner ? 1 : 0, 0));
        EXPECT_EQ(d->inkomen->levenAanvraag, g.leven);
        EXPECT_EQ(d->inkomen->eigenaar, g.eigenaar);
    }
}

TEST(HDNInkomenWalkerRegels, CategorieenVanSoortDienstverband)
{
    using C = HDNInkomenCategorieT;
    const std::pair<C, std::vector<int>> kCategorieen[] = {
        {C::DienstBetrekking, {0, 1, 2, 3, 12, 13, 14, 16}},
        {C::Uitkering, {5, 8, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27}}, // 25 "WW" is a benefit too
        {C::Pensioen, {7, 20}},
        {C::Geen, {4, 6, 9, 10, 11, 15, -1, 28}},
    };
    for (const auto &[categorie, soorten] : kCategorieen)
        for (int soort : soorten)
            EXPECT_EQ(HDNInkomenCategorie(soort), categorie) << soort;
}

TEST(HDNInkomenWalkerRegels, WiensPensioenoverzichten)
{
    using B = HDNUpoBronT;
    struct GevalT
    {
        int index;
        bool leven;
        int eigenaar;
        B bron;
    };
    const GevalT kGevallen[] = {
        {0, false, 0, B::Client}, {1, false, 0, B::Partner}, {0, true, 0, B::Client}, {0, true, 1, B::Partner},
        {0, true, 2, B::Client},  {1, true, 1, B::Partner},  {1, true, 0, B::Geen},   {1, true, 2, B::Partner},
    };
    for (const GevalT &g : kGevallen)
        EXPECT_EQ(HDNUpoBron(g.index, g.leven, g.eigenaar), g.bron) << g.index << g.leven << g.eigenaar;
}
