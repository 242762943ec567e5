// The applicant walker: which dates and details an applicant carries, the
// work situations numbered against the incomes, the other incomes, the
// incomes entity, and one obligation occurrence per obligation of the person.

#include "hdn/definitions/HDNObject.h"
#include "model/ModelDossier.h"
#include "tests/hdn/walkers/HDNAanvragerWalkerTestSupport.h"

#include <QTemporaryDir>

#include <functional>

namespace {

class HDNAanvragerWalkerTest : public HDNAanvragerWalkerFixtureT
{
public:
    HDNAanvragerWalkerTest()
    {
        // No obligations unless a test gives them.
        for (int i : {0, 1}) {
            spec(i).VerplichtingAliKind.setValue(false);
            spec(i).VerplichtingDK.setValue(false);
            spec(i).VerplichtingenOverig.setValue(false);
        }
    }

    // An applicant definition with the sub-entities named, in that order.
    static std::unique_ptr<HDNEntiteitT> aanvrager(const QStringList &someSubs)
    {
        auto a = entiteit(QStringLiteral("Hypotheekgever"));
        subs(*a, someSubs);
        return a;
    }
    // An applicant with four work situations (each with its start date).
    static std::unique_ptr<HDNEntiteitT> metWerkSituaties()
    {
        auto a = aanvrager({});
        for (int i = 0; i < 4; ++i)
            sub(sub(*a, QStringLiteral("Werksituatie")), QStringLiteral("IngangsDtDienstVerband"));
        subs(*a, {QStringLiteral("IngangsDtDienstVerband"), QStringLiteral("Inkomsten")});
        sub(*a->Entiteiten.Zoek(QStringLiteral("Inkomsten")), QStringLiteral("VerminderdInkDt"));
        return a;
    }
    // The obligation definition, with the fields the tests read.
    static void verplichtingen(HDNEntiteitT &anAanvrager)
    {
        HDNEntiteitT &v = sub(anAanvrager, QStringLiteral("Verplichtingen"));
        for (const char *naam : {"Verplichting", "VerplichtingInMnd"}) {
            auto veld = std::make_unique<HDNVeldT>();
            veld->Naam = QString::fromLatin1(naam);
            veld->Positie = v.Velden.Count() + 1;
            v.Velden.Voegtoe(QString::fromLatin1(naam), std::move(veld));
        }
    }

    // Walks the occurrence of applicant anIndex; the filling's obligation
    // flag is cleared before, as the filling does per applicant.
    void walk(HDNEntiteitT &anAanvrager, int anIndex = 0)
    {
        HDNWandelingT &w = wandeling();
        HDNWandelInvoerT in = invoer(anIndex);
        in.aPad = anAanvrager.Naam;
        vlaggen.verplichting = false;
        in.vlaggen = &vlaggen;
        WalkAanvrager(anAanvrager, w, in);
    }

    // The working values a work situation's fields were resolved with.
    QString waarden(const HDNEntiteitT &aSub) const
    {
        const HDNWalkOpgenomenT *o = opnameVan(aSub);
        if (!o || !o->aanvrager)
            return QStringLiteral("niet gewalkt");
        return QStringLiteral("%1%2").arg(o->aanvrager->inkomenIndex).arg(o->aanvrager->zelfstandig ? "z" : "");
    }

    // The obligation occurrences: "number:code" in list order, dropped ones
    // left out.
    static QStringList verplichtingenVan(const HDNEntiteitT &anAanvrager, const char *aVeld = "Verplichting")
    {
        QStringList s;
        for (const HDNEntiteitT *v : alle(anAanvrager, QStringLiteral("Verplichtingen")))
            if (v->Opnemen)
                s << QStringLiteral("%1:%2").arg(v->Volgnummer).arg(v->Velden.Zoek(QString::fromLatin1(aVeld))->Waarde.tekst());
        return s;
    }

    VerplichtingBKRDataT &register_(int i)
    {
        while (inkomen().Verplichtingen.getCount() <= i)
            inkomen().Verplichtingen.addNew();
        return inkomen().Verplichtingen.getItems(i);
    }
    KindDataT &kind() { return algemeen().KinderenGegevens.getItems(0); }

    QString krediet1() const { return QStringLiteral("05 Doorlopend krediet"); }
    QString alimentatiePartner() const { return QStringLiteral("02 Alimentatieverplichting t.g.v. partner"); }
    QString alimentatieKind() const { return QStringLiteral("01 Alimentatieverplichting t.g.v. kinderen"); }
};

struct HDNWerkSituatieGevalT
{
    const char *naam;
    std::initializer_list<int> lonen;
    bool zelfstandige;
    double inkomen;
    QStringList staten;
    // Per kept occurrence: income index, "z" with the self-employed flag.
    QStringList waarden;
};

} // namespace

TEST_F(HDNAanvragerWalkerTest, WerkSituatiesVolgenDeInkomens)
{
    const HDNWerkSituatieGevalT kGevallen[] = {
        {"twee dienstverbanden en een onderneming", {0, 2}, true, 0.0, {"1", "2", "3", "weg"}, {"0", "1", "2z"}},
        {"alleen een onderneming", {}, true, 0.0, {"1", "weg", "weg", "weg"}, {"0z"}},
        {"een onderneming en een inkomen", {}, true, 30000.0, {"1", "1", "weg", "weg"}, {"0z", "1z"}},
        {"een dienstverband en een inkomen", {0}, false, 30000.0, {"1", "2", "weg", "weg"}, {"0", "1"}},
        {"niets", {}, false, 0.0, {"weg", "weg", "weg", "weg"}, {}},
    };
    for (const HDNWerkSituatieGevalT &g : kGevallen) {
        lonen(0, g.lonen);
        spec(0).InkomenZelfstandige.setValue(g.zelfstandige);
        spec(0).Inkomen.setValue(g.inkomen);
        auto a = metWerkSituaties();
        walk(*a);
        EXPECT_EQ(staten(*a, QStringLiteral("Werksituatie")), g.staten) << g.naam;
        QStringList waardenGewalkt;
        for (const HDNEntiteitT *ws : alle(*a, QStringLiteral("Werksituatie")))
            if (ws->Opnemen)
                waardenGewalkt << waarden(*ws);
        EXPECT_EQ(waardenGewalkt, g.waarden) << g.naam;
    }
}

TEST_F(HDNAanvragerWalkerTest, OndernemingZonderDienstverbandHeeftGeenHuidigInkomen)
{
    // Two employments and a business: the third work situation stands for
    // the business, at an index without an employment entry.
    lonen(0, {0, 2});
    spec(0).InkomenZelfstandige.setValue(true);
    auto a = metWerkSituaties();
    walk(*a);
    const auto ws = alle(*a, QStringLiteral("Werksituatie"));
    ASSERT_EQ(ws.size(), 4u);
    EXPECT_EQ(opnameVan(*ws[0])->huidigInkomen, &loon(0, 0));
    EXPECT_EQ(opnameVan(*ws[1])->huidigInkomen, &loon(0, 1));
    EXPECT_EQ(opnameVan(*ws[2])->huidigInkomen, nullptr);
    // The business's start date goes along: the person has a business.
    EXPECT_TRUE(eerste(*ws[2], QStringLiteral("IngangsDtDienstVerband")).Opnemen);
}

TEST_F(HDNAanvragerWalkerTest, GeldverstrekkerZonderWerksituatiesKrijgtInkomsten)
{
    lonen(0, {0});
    struct GevalT
    {
        const char *naam;
        bool metMij;
        bool uitgefaseerd;
        QStringList werkSituaties;
        QString ingangsDt;
        QString inkomsten;
    };
    const GevalT kGevallen[] = {
        {"met WerksituatieUitgefaseerdJN", true, true, {"weg", "weg", "weg", "weg"}, "weg", "1"},
        {"zonder WerksituatieUitgefaseerdJN", true, false, {"1", "weg", "weg", "weg"}, "=", "weg"},
        {"zonder geldverstrekker", false, false, {"=", "=", "=", "="}, "=", "="},
    };
    for (const GevalT &g : kGevallen) {
        metMij = g.metMij;
        uitgefaseerd = g.uitgefaseerd;
        auto a = metWerkSituaties();
        walk(*a);
        EXPECT_EQ(staten(*a, QStringLiteral("Werksituatie")), g.werkSituaties) << g.naam;
        EXPECT_EQ(staten(*a, QStringLiteral("IngangsDtDienstVerband")), QStringList{g.ingangsDt}) << g.naam;
        const HDNEntiteitT &inkomsten = eerste(*a, QStringLiteral("Inkomsten"));
        EXPECT_EQ(staat(inkomsten), g.inkomsten) << g.naam;
        // Walked: its fields to the income resolver under the bare path,
        // its reduced-income date dropped.
        const HDNWalkOpgenomenT *o = opnameVan(inkomsten);
        EXPECT_EQ(o != nullptr, g.uitgefaseerd) << g.naam;
        if (o) {
            EXPECT_EQ(o->soort, kHDNInkomstenResolver);
            EXPECT_EQ(o->pad, QStringLiteral("Inkomsten"));
            EXPECT_FALSE(eerste(inkomsten, QStringLiteral("VerminderdInkDt")).Opnemen);
        }
    }
}

TEST_F(HDNAanvragerWalkerTest, DatumsEnDetailsVanDePersoon)
{
    const QStringList namen = {"GeboorteDt",          "AfstudeerDt",          "IngangsDtOverigeInk",
                               "BezittingenBoxDrie",  "HuidigAdresDt",        "Faillissement",
                               "VerblijfsVergunningEindDt", "HuwelijkOntbondenDt", "LegitimatieAfgifteDt",
                               "AlimenOntvEindDt"};
    struct GevalT
    {
        const char *naam;
        std::function<void(HDNAanvragerWalkerTest &)> zet;
        QStringList staten;
    };
    const GevalT kGevallen[] = {
        {"zonder bijzonderheden", [](HDNAanvragerWalkerTest &) {},
         {"=", "=", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"zonder geldverstrekker", [](HDNAanvragerWalkerTest &t) { t.metMij = false; },
         {"=", "=", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "="}},
        {"WerksituatieUitgefaseerdJN", [](HDNAanvragerWalkerTest &t) { t.uitgefaseerd = true; },
         {"=", "=", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"faillissement, vergunning, scheiding, alimentatie",
         [](HDNAanvragerWalkerTest &t) {
             t.client().HOFaillissement.setValue(true);
             t.client().HOVerblijfsVergunning.setValue(2);
             t.client().HOHuwelijkOntbondenscheiding.setValue(true);
             t.spec(0).BijtellingAlimentatie.setValue(true);
         },
         {"=", "=", "weg", "weg", "weg", "1", "=", "=", "weg", "="}},
        {"ontvangen alimentatie tot versie 46: met duur en NHG",
         [](HDNAanvragerWalkerTest &t) {
             t.versie = 46;
             t.spec(0).BijtellingAlimentatie.setValue(true);
             t.bijAfVer(0).AlimentatieOntvangsten.Duur.setValue(24);
         },
         {"=", "=", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "="}},
        {"ontvangen alimentatie tot versie 46: zonder duur",
         [](HDNAanvragerWalkerTest &t) {
             t.versie = 46;
             t.spec(0).BijtellingAlimentatie.setValue(true);
         },
         {"=", "=", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"geen legitimatie gekozen bij BL",
         [](HDNAanvragerWalkerTest &t) {
             t.code = QStringLiteral("BL");
             t.client().LegitimatieType.setValue(0);
         },
         {"=", "=", "weg", "weg", "weg", "weg", "weg", "weg", "weg", "weg"}},
        {"legitimatie bij SN", [](HDNAanvragerWalkerTest &t) {
             t.code = QStringLiteral("SN");
             t.client().LegitimatieType.setValue(1);
         },
         {"=", "=", "weg", "weg", "weg", "weg", "weg", "weg", "=", "weg"}},
    };
    for (const GevalT &g : kGevallen) {
        dossier = MaakHDNReferentieDossier();
        opties.aDossier = dossier.get();
        metMij = true;
        uitgefaseerd = false;
        code = QStringLiteral("XX");
        versie = 150;
        g.zet(*this);
        auto a = aanvrager(namen);
        sub(*a->Entiteiten.Zoek(QStringLiteral("Faillissement")), QStringLiteral("UitspraakDt"));
        walk(*a);
        QStringList s;
        for (const QString &naam : namen)
            s << staat(eerste(*a, naam));
        EXPECT_EQ(s, g.staten) << g.naam;
        // A kept date is walked: its fields under the longer path.
        const HDNWalkOpgenomenT *geboren = opnameVan(eerste(*a, QStringLiteral("GeboorteDt")));
        ASSERT_NE(geboren, nullptr) << g.naam;
        EXPECT_EQ(geboren->pad, QStringLiteral("Hypotheekgever.GeboorteDt")) << g.naam;
        // The date a marriage ended shows as required on the input pages.
        EXPECT_EQ(client().HOHuwelijkOntbondenDatum.getState(), std::uint8_t(hdnVerplicht)) << g.naam;
        const HDNEntiteitT &faillissement = eerste(*a, QStringLiteral("Faillissement"));
        EXPECT_EQ(eerste(faillissement, QStringLiteral("UitspraakDt")).Opnemen && faillissement.Opnemen,
                  client().HOFaillissement.getValue())
            << g.naam;
    }
}

TEST_F(HDNAanvragerWalkerTest, IngangsdatumVanHetDienstverband)
{
    // The start date goes along for an employment of a kind with a start
    // date, and always for a person with a business.
    struct GevalT
    {
        const char *naam;
        std::initializer_list<int> lonen;
        bool zelfstandige;
        bool verwacht;
    };
    const GevalT kGevallen[] = {
        {"vast dienstverband", {0}, false, true},
        {"uitkering", {8}, false, true},
        {"zelfstandig als dienstverband", {4}, false, false},
        {"flexwerker", {15}, false, false},
        {"geen dienstverband", {}, false, false},
        {"onderneming", {}, true, true},
        {"flexwerker met onderneming", {15}, true, true},
    };
    for (const GevalT &g : kGevallen) {
        lonen(0, g.lonen);
        spec(0).InkomenZelfstandige.setValue(g.zelfstandige);
        auto a = aanvrager({QStringLiteral("IngangsDtDienstVerband")});
        walk(*a);
        EXPECT_EQ(eerste(*a, QStringLiteral("IngangsDtDienstVerband")).Opnemen, g.verwacht) << g.naam;
    }
}

TEST_F(HDNAanvragerWalkerTest, OverigeInkomstenPerGeldverstrekker)
{
    spec(0).InkomenOverig.setValue(true);
    // Lender AA: the person's own other-income entries (two filled).
    bijAfVer(0).OverigInkomen1.Soort.setValue(10);
    bijAfVer(0).OverigInkomen2.Soort.setValue(21);
    // Lender EQ: the non-conforming entries with an amount, the client's.
    const struct
    {
        double bedrag;
        bool partner;
    } kEntries[] = {{5000.0, false}, {0.0, false}, {3000.0, true}, {2000.0, false}};
    for (const auto &e : kEntries) {
        AnalyseNonConformingInkomenOverigDataT &nc = inkomen().NonConformingInkomenOverigGegevens.addNew();
        nc.Jaarbedrag.setValue(e.bedrag);
        nc.partner.setValue(e.partner);
    }
    struct GevalT
    {
        const char *code;
        QStringList staten;
        QStringList walks; // "kind:path:ordinal" of each kept occurrence
    };
    const GevalT kGevallen[] = {
        {"AA", {"1", "2", "weg"},
         {"Aanvrager:Hypotheekgever.OverigeInkomsten:1", "Aanvrager:Hypotheekgever.OverigeInkomsten:2"}},
        {"EQ", {"1", "2", "weg"},
         {"OverigeInkomsten:Hypotheekgever.OverigeInkomsten:5000", "OverigeInkomsten:Hypotheekgever.OverigeInkomsten:2000"}},
        {"XX", {"weg", "weg", "weg"}, {}},
    };
    for (const GevalT &g : kGevallen) {
        code = QString::fromLatin1(g.code);
        auto a = aanvrager({QStringLiteral("OverigeInkomsten"), QStringLiteral("OverigeInkomsten"),
                            QStringLiteral("OverigeInkomsten")});
        for (const HDNEntiteitT *o : alle(*a, QStringLiteral("OverigeInkomsten"))) {
            HDNEntiteitT &oi = const_cast<HDNEntiteitT &>(*o);
            sub(oi, QStringLiteral("EindDtOverigeInk"));
            sub(oi, QStringLiteral("IngangsDtOverigeInk"));
        }
        walk(*a);
        EXPECT_EQ(staten(*a, QStringLiteral("OverigeInkomsten")), g.staten) << g.code;
        QStringList walks;
        for (const HDNEntiteitT *o : alle(*a, QStringLiteral("OverigeInkomsten"))) {
            if (!o->Opnemen)
                continue;
            const HDNWalkOpgenomenT *r = opnameVan(*o);
            ASSERT_NE(r, nullptr) << g.code;
            const QString wat = r->aanvrager ? QString::number(r->aanvrager->overigInkomenNr)
                                             : QString::number(r->inkomen->nonConforming->Jaarbedrag.getValue());
            walks << QStringLiteral("%1:%2:%3").arg(r->soort, r->pad, wat);
            // EQ: the end date walked, the start date never sent.
            if (code == QLatin1String("EQ")) {
                EXPECT_EQ(opnameVan(eerste(*o, QStringLiteral("EindDtOverigeInk")))->pad,
                          QStringLiteral("Hypotheekgever.OverigeInkomsten.EindDtOverigeInk"));
                EXPECT_FALSE(eerste(*o, QStringLiteral("IngangsDtOverigeInk")).Opnemen);
            }
        }
        EXPECT_EQ(walks, g.walks) << g.code;
    }
}

TEST_F(HDNAanvragerWalkerTest, VerplichtingenVanDeClientInVolgorde)
{
    spec(0).VerplichtingDK.setValue(true);
    spec(0).AftrekpostAlimentatie.setValue(true);
    spec(0).VerplichtingenOverig.setValue(true);
    bijAfVer(0).ConsumptiefKrediet1.Bedrag.setValue(3000.0);
    bijAfVer(0).AlimentatieVerplichtingen.Bedrag.setValue(6000.0);
    register_(0).Soort.setValue(0);
    register_(0).Contractant.setValue(0);
    register_(1).Soort.setValue(6);
    register_(1).Contractant.setValue(0);

    auto a = aanvrager({QStringLiteral("GeboorteDt")});
    verplichtingen(*a);
    sub(*a, QStringLiteral("AfstudeerDt"));
    walk(*a);

    const QString registerCode = HDNVerplichtingCode(0, code);
    EXPECT_EQ(verplichtingenVan(*a), (QStringList{QStringLiteral("1:") + krediet1(),
                                                  QStringLiteral("2:") + alimentatiePartner(),
                                                  QStringLiteral("3:") + registerCode}));
    EXPECT_TRUE(vlaggen.verplichting);

    // All three reach the written message, in that order, where the
    // definition stands (before the graduation date that follows it).
    QDomDocument doc;
    const QDomElement e = schrijf(doc, *a);
    QStringList geschreven;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
        if (k.tagName() == QLatin1String("Verplichtingen"))
            geschreven << k.attribute(QStringLiteral("Volgnummer")) + QLatin1Char(':') +
                              k.firstChildElement(QStringLiteral("Verplichting")).text();
        else
            geschreven << k.tagName();
    }
    EXPECT_EQ(geschreven, (QStringList{QStringLiteral("Veld"), QStringLiteral("GeboorteDt"),
                                       QStringLiteral("1:") + krediet1(), QStringLiteral("2:") + alimentatiePartner(),
                                       QStringLiteral("3:") + registerCode, QStringLiteral("AfstudeerDt")}));
}

TEST_F(HDNAanvragerWalkerTest, RegisterEnKinderenPerPersoon)
{
    // A register obligation of each owner and a child paid for by both.
    const int kContractanten[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        register_(i).Soort.setValue(1);
        register_(i).Contractant.setValue(kContractanten[i]);
        register_(i).Maandtermijn.setValue(100.0 * (i + 1));
    }
    kind().AlimentatieBetaler.setValue(2);
    kind().GeboorteDatum.setValue(MakeDate(1, 6, 2020));
    kind().AlimentatieEinddatum.setValue(MakeDate(1, 6, 2038));
    kind().AlimentatieBedrag.setValue(300.0);
    vandaag = MakeDate(1, 3, 2026);

    struct GevalT
    {
        const char *naam;
        bool clientRegister, partnerRegister, clientKind, partnerKind;
        int index;
        int verwacht;
    };
    const GevalT kGevallen[] = {
        // Only the partner's own switch: the partner's obligation is sent.
        {"partner met eigen schakelaar", false, true, false, false, 1, 1},
        {"partner met alleen de schakelaar van de client", true, false, false, false, 1, 0},
        // The client's own and the joint one.
        {"client", true, false, false, false, 0, 2},
        // The child paid for by both: once, with the client.
        {"kind van beiden bij de client", false, false, true, false, 0, 1},
        {"kind van beiden bij de partner", false, false, false, true, 1, 0},
    };
    for (const GevalT &g : kGevallen) {
        spec(0).VerplichtingenOverig.setValue(g.clientRegister);
        spec(1).VerplichtingenOverig.setValue(g.partnerRegister);
        spec(0).VerplichtingAliKind.setValue(g.clientKind);
        spec(1).VerplichtingAliKind.setValue(g.partnerKind);
        auto a = aanvrager({});
        verplichtingen(*a);
        walk(*a, g.index);
        EXPECT_EQ(verplichtingenVan(*a).size(), qsizetype(g.verwacht)) << g.naam;
        EXPECT_EQ(eerste(*a, QStringLiteral("Verplichtingen")).Opnemen, g.verwacht > 0) << g.naam;
    }

    // The child's months run from today to the end of the alimony (not from
    // its birth, which would give 216).
    spec(0).VerplichtingenOverig.setValue(false);
    spec(0).VerplichtingAliKind.setValue(true);
    auto a = aanvrager({});
    verplichtingen(*a);
    walk(*a, 0);
    EXPECT_EQ(verplichtingenVan(*a), QStringList{QStringLiteral("1:") + alimentatieKind()});
    EXPECT_EQ(verplichtingenVan(*a, "VerplichtingInMnd"), QStringList{QStringLiteral("1:147")});
}

TEST_F(HDNAanvragerWalkerTest, TweedeAanvragerBegintZijnEigenVerplichtingen)
{
    // The filling clears the flag per applicant: each person's first
    // obligation fills that person's own definition occurrence.
    spec(0).VerplichtingDK.setValue(true);
    bijAfVer(0).ConsumptiefKrediet1.Bedrag.setValue(1000.0);
    spec(1).VerplichtingDK.setValue(true);
    bijAfVer(1).ConsumptiefKrediet1.Bedrag.setValue(2000.0);
    spec(1).AftrekpostAlimentatie.setValue(true);
    bijAfVer(1).AlimentatieVerplichtingen.Bedrag.setValue(4000.0);
    auto client_ = aanvrager({});
    verplichtingen(*client_);
    walk(*client_, 0);
    auto partner_ = aanvrager({});
    verplichtingen(*partner_);
    walk(*partner_, 1);
    EXPECT_EQ(verplichtingenVan(*client_), QStringList{QStringLiteral("1:") + krediet1()});
    EXPECT_EQ(verplichtingenVan(*partner_),
              (QStringList{QStringLiteral("1:") + krediet1(), QStringLiteral("2:") + alimentatiePartner()}));
}

TEST(HDNAanvragerWalkerProgramma, AanvragersGenummerdEnMetHunEigenGegevens)
{
    // The program's walker on the program's definition: a single applicant,
    // then a couple, the partner's occurrence walked with her own data.
    static QTemporaryDir theMap;
    HDNVasteKlokT klok(MakeDate(1, 3, 2026) + 0.5);
    for (bool partner : {false, true}) {
        HDNObjectT object(QString(), {}, GedeeldeHDNProductDb().gegevens(), theMap.path());
        HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
        omgeving.diensten.nu = klok.diensten().nu;
        object.setWandelOmgeving(omgeving);
        std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
        if (!partner)
            dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(2);
        HDNBerichtOptiesT opties;
        opties.aDossier = dossier.get();
        ASSERT_TRUE(object.PrepareMessage(opties));
        ASSERT_EQ(object.getBRCount(HDNBerichtLijstT::BRAanvrager), partner ? 2 : 1);
        const QString geboorteDag[] = {QStringLiteral("12"), QStringLiteral("3")};
        for (int i = 0; i < object.getBRCount(HDNBerichtLijstT::BRAanvrager); ++i) {
            const HDNEntiteitT &a = object.getBR(HDNBerichtLijstT::BRAanvrager, i);
            EXPECT_TRUE(a.Genummerd);
            EXPECT_EQ(a.Volgnummer, i + 1);
            const HDNEntiteitT *geboren = a.Entiteiten.Zoek(QStringLiteral("GeboorteDt"));
            ASSERT_NE(geboren, nullptr);
            EXPECT_TRUE(geboren->Opnemen);
            EXPECT_EQ(geboren->Velden.Zoek(QStringLiteral("Dag"))->Waarde.tekst(), geboorteDag[i]);
        }
    }
}
