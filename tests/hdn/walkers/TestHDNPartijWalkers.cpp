// The party list of a message and the walkers of the parties, the estate
// agent and the notary: which party stands where, which sub-entities a
// party carries, and the references of the estate agent and notary.

#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "tests/hdn/resolvers/HDNPartijTestSupport.h"

#include <QTemporaryDir>

#include <functional>

namespace {

using R = HDNPartijRolT;

class HDNPartijWalkerTest : public HDNPartijFixtureT
{
public:
    QStringList rollen() { return HDNPartijLijstT::van(opties, berekening(), dossier->HuidigeSituatie.getHuidigeSituatie()).Rollen(); }

    GemengdeVerzekeringDataT &gemengdePolis()
    {
        return berekening().HypotheekConstructie.getHypConstructie().GemengdeVerzekering.getGemengdeVerzekering();
    }
    RisicoVerzekeringDataT &risicoPolis()
    {
        return berekening().HypotheekConstructie.getHypConstructie().RisicoVerzekering.getRisicoVerzekering();
    }
    void levenAanvraag(bool aRisico, int aVerzekerden, const QString &aProduct = QStringLiteral("XXXXRIS"))
    {
        opties.aLevenAanvraag = true;
        opties.aRisicoAanvraag = aRisico;
        if (aRisico) {
            risicoPolis().Verzekerden.setValue(aVerzekerden);
            risicoPolis().Product.setValue(aProduct);
            opties.aRisicoVerzekering = &risicoPolis();
        } else {
            gemengdePolis().Verzekerden.setValue(aVerzekerden);
            opties.aGemengdeVerzekering = &gemengdePolis();
        }
    }
    void zonderNotaris() { berekening().NotarisID.getNotaris().NotarisGUID.setValue(QString()); }

    std::unique_ptr<HDNEntiteitT> partijWalk(int anIndex)
    {
        return walk(HDNSlotT::PartijNAWData, &WalkPartijNAWData, anIndex);
    }
    static const HDNEntiteitT &sub(const HDNEntiteitT &anEntiteit, const QString &aPad)
    {
        const HDNEntiteitT *e = &anEntiteit;
        for (const QString &naam : aPad.split(QLatin1Char('.'))) {
            e = e ? e->Entiteiten.Zoek(naam) : nullptr;
        }
        if (!e)
            throw std::runtime_error(aPad.toStdString());
        return *e;
    }
    static QString veld(const HDNEntiteitT &anEntiteit, const QString &aNaam)
    {
        const HDNVeldT *v = anEntiteit.Velden.Zoek(aNaam);
        if (!v)
            return QStringLiteral("<geen veld>");
        return v->Weglaten ? QStringLiteral("<weg>") : v->Waarde.tekst();
    }
};

struct HDNPartijLijstGevalT
{
    const char *naam;
    std::function<void(HDNPartijWalkerTest &t)> zet;
    QStringList verwacht;
};

} // namespace

TEST_F(HDNPartijWalkerTest, PartijLijstPerSoortBericht)
{
    // The reference dossier: a couple, with a notary.
    const HDNPartijLijstGevalT kGevallen[] = {
        {"hypotheek zonder partner met notaris", [](HDNPartijWalkerTest &t) { t.zonderPartner(); },
         {R::Tussenpersoon, R::Client, R::Notaris}},
        {"hypotheek met partner zonder notaris", [](HDNPartijWalkerTest &t) { t.zonderNotaris(); },
         {R::Tussenpersoon, R::Client, R::Partner}},
        {"hypotheek met partner en notaris", [](HDNPartijWalkerTest &) {},
         {R::Tussenpersoon, R::Client, R::Partner, R::Notaris}},
        {"leven van de partner", [](HDNPartijWalkerTest &t) { t.levenAanvraag(false, 1); },
         {R::Tussenpersoon, R::Partner}},
        {"leven van beiden", [](HDNPartijWalkerTest &t) { t.levenAanvraag(false, 2); },
         {R::Tussenpersoon, R::Client, R::Partner}},
        {"leven van beiden zonder partner",
         [](HDNPartijWalkerTest &t) {
             t.zonderPartner();
             t.levenAanvraag(false, 2);
         },
         {R::Tussenpersoon, R::Client, R::Notaris}},
        {"risico van beiden met een verzekerde", [](HDNPartijWalkerTest &t) { t.levenAanvraag(true, 2, QStringLiteral("FLRR")); },
         {R::Tussenpersoon, R::Client}},
        {"taxatie voor beiden met makelaar en notaris", [](HDNPartijWalkerTest &t) { t.taxatieAanvraag(2, true, true); },
         {R::Tussenpersoon, R::Client, R::Partner, R::Makelaar, R::Notaris}},
        {"taxatie voor de tussenpersoon met notaris", [](HDNPartijWalkerTest &t) { t.taxatieAanvraag(3, false, true); },
         {R::Tussenpersoon, R::Notaris}},
        {"taxatie voor de client met makelaar", [](HDNPartijWalkerTest &t) { t.taxatieAanvraag(1, true, false); },
         {R::Tussenpersoon, R::Client, R::Makelaar}},
    };
    for (const HDNPartijLijstGevalT &geval : kGevallen) {
        HDNPartijWalkerTest &t = *this;
        dossier = MaakHDNReferentieDossier();
        opties = HDNBerichtOptiesT{};
        opties.aDossier = dossier.get();
        geval.zet(t);
        EXPECT_EQ(rollen(), geval.verwacht) << geval.naam;
    }
}

TEST_F(HDNPartijWalkerTest, ReferentiesVolgenDeLijst)
{
    zonderPartner();
    const HDNPartijLijstT lijst = HDNPartijLijstT::van(opties, berekening(), dossier->HuidigeSituatie.getHuidigeSituatie());
    EXPECT_EQ(lijst.Referentie(R::Tussenpersoon), QStringLiteral("ref1"));
    EXPECT_EQ(lijst.Referentie(R::Client), QStringLiteral("ref2"));
    EXPECT_EQ(lijst.Referentie(R::Notaris), QStringLiteral("ref3"));
    EXPECT_EQ(lijst.Referentie(R::Partner), QString());
    EXPECT_EQ(lijst.Rol(3), QString());
}

TEST_F(HDNPartijWalkerTest, HuidigePersoonPerRol)
{
    partijWalk(2);
    EXPECT_EQ(wandeling().HuidigPersoon, &partner());
    partijWalk(1);
    EXPECT_EQ(wandeling().HuidigPersoon, &client());
    partijWalk(0);
    EXPECT_EQ(wandeling().HuidigPersoon, nullptr);
}

TEST_F(HDNPartijWalkerTest, TussenpersoonDraagtGeenSubEntiteiten)
{
    client().LegitimatieType.setValue(1);
    const std::unique_ptr<HDNEntiteitT> t = partijWalk(0);
    ASSERT_TRUE(t);
    ASSERT_GT(t->Entiteiten.Count(), 0);
    for (int i = 0; i < t->Entiteiten.Count(); ++i)
        EXPECT_FALSE(t->Entiteiten[i].Opnemen) << t->Entiteiten[i].Naam.toStdString();
    EXPECT_EQ(veld(*t, QStringLiteral("SoortPartij")), QStringLiteral("02 rechtspersoon"));
}

TEST_F(HDNPartijWalkerTest, ClientZonderLegitimatieGeenIdentificatie)
{
    std::unique_ptr<HDNEntiteitT> c = partijWalk(1);
    EXPECT_FALSE(sub(*c, QStringLiteral("Identificatie")).Opnemen);
    EXPECT_FALSE(sub(*c, QStringLiteral("BurgerlijkeStaatDt")).Opnemen);
    EXPECT_TRUE(sub(*c, QStringLiteral("GeboorteDt")).Opnemen);
    EXPECT_EQ(veld(sub(*c, QStringLiteral("GeboorteDt")), QStringLiteral("Jaar")), QStringLiteral("1980"));
    EXPECT_EQ(veld(sub(*c, QStringLiteral("GeboorteDt")), QStringLiteral("Maand")), QStringLiteral("4"));

    // "(Geen selectie)" is no document either; a passport is.
    client().LegitimatieType.setValue(0);
    c = partijWalk(1);
    EXPECT_FALSE(sub(*c, QStringLiteral("Identificatie")).Opnemen);
    client().LegitimatieType.setValue(1);
    client().LegitimatieDatum.setValue(MakeDate(2, 2, 2022));
    c = partijWalk(1);
    const HDNEntiteitT &id = sub(*c, QStringLiteral("Identificatie"));
    EXPECT_TRUE(id.Opnemen);
    EXPECT_TRUE(id.Genummerd);
    EXPECT_EQ(id.Volgnummer, 1);
    EXPECT_EQ(veld(id, QStringLiteral("LegitimatieSoort")), QStringLiteral("PP Paspoort"));
    EXPECT_EQ(veld(id, QStringLiteral("BSN")), QStringLiteral("Onbekend"));
    EXPECT_EQ(veld(sub(id, QStringLiteral("LegitimatieAfgifteDt")), QStringLiteral("Jaar")), QStringLiteral("2022"));
}

TEST_F(HDNPartijWalkerTest, VerblijfsvergunningEinddatumAlleenVoorBepaaldeTijd)
{
    client().LegitimatieType.setValue(1);
    client().HOVerblijfsVergunning.setValue(1);
    std::unique_ptr<HDNEntiteitT> c = partijWalk(1);
    EXPECT_FALSE(sub(*c, QStringLiteral("VerblijfsVergunningEindDt")).Opnemen);
    EXPECT_FALSE(sub(*c, QStringLiteral("Identificatie.VerblijfsVergunningEindDt")).Opnemen);

    client().HOVerblijfsVergunning.setValue(2);
    client().HOVerblijfsVergunningEindDatum.setValue(MakeDate(31, 12, 2027));
    c = partijWalk(1);
    EXPECT_TRUE(sub(*c, QStringLiteral("VerblijfsVergunningEindDt")).Opnemen);
    EXPECT_EQ(veld(sub(*c, QStringLiteral("VerblijfsVergunningEindDt")), QStringLiteral("Jaar")), QStringLiteral("2027"));
    EXPECT_EQ(veld(sub(*c, QStringLiteral("Identificatie.VerblijfsVergunningEindDt")), QStringLiteral("Dag")),
              QStringLiteral("31"));
}

TEST_F(HDNPartijWalkerTest, NotarisAlleenRekeningMetNummer)
{
    std::unique_ptr<HDNEntiteitT> n = partijWalk(3);
    for (const char *naam : {"GeboorteDt", "Identificatie", "VerblijfsVergunningEindDt", "RekeningNummer"})
        EXPECT_FALSE(sub(*n, QString::fromLatin1(naam)).Opnemen) << naam;
    EXPECT_EQ(veld(*n, QStringLiteral("BedrijfsNaam")), QStringLiteral("<weg>"));
    // The notary's walk never sends the identity date of the person walked
    // before it.
    client().LegitimatieDatum.setValue(MakeDate(2, 2, 2022));
    partner().LegitimatieDatum.setValue(MakeDate(3, 3, 2023));
    n = partijWalk(3);
    EXPECT_FALSE(sub(*n, QStringLiteral("LegitimatieAfgifteDt")).Opnemen);
    EXPECT_EQ(veld(sub(*n, QStringLiteral("LegitimatieAfgifteDt")), QStringLiteral("Jaar")), QStringLiteral("<weg>"));

    berekening().NotarisID.getNotaris().Rekeningnummer.setValue(QStringLiteral(" NL91DEMO0123456789 "));
    n = partijWalk(3);
    const HDNEntiteitT &rekening = sub(*n, QStringLiteral("RekeningNummer"));
    EXPECT_TRUE(rekening.Opnemen);
    EXPECT_TRUE(rekening.Genummerd);
    EXPECT_EQ(veld(rekening, QStringLiteral("RekeningNr")), QStringLiteral("NL91DEMO0123456789"));
}

TEST_F(HDNPartijWalkerTest, PersoonRekeningAlleenMetNummer)
{
    std::unique_ptr<HDNEntiteitT> c = partijWalk(1);
    EXPECT_FALSE(sub(*c, QStringLiteral("RekeningNummer")).Opnemen);
    client().IBAN.setValue(QStringLiteral("NL02DEMO0987654321"));
    c = partijWalk(1);
    EXPECT_TRUE(sub(*c, QStringLiteral("RekeningNummer")).Opnemen);
    EXPECT_EQ(veld(sub(*c, QStringLiteral("RekeningNummer")), QStringLiteral("RekeningNr")),
              QStringLiteral("NL02DEMO0987654321"));
}

// Mended: a birth date never entered sends no date of 30-12-1899.
TEST_F(HDNPartijWalkerTest, LegeGeboortedatumLaatDatumWeg)
{
    client().GeboorteDatum.setNull();
    std::unique_ptr<HDNEntiteitT> c = partijWalk(1);
    const HDNEntiteitT &geboorte = sub(*c, QStringLiteral("GeboorteDt"));
    EXPECT_FALSE(geboorte.Opnemen);
    for (const char *deel : {"Dag", "Maand", "Jaar"})
        EXPECT_EQ(veld(geboorte, QString::fromLatin1(deel)), QStringLiteral("<weg>")) << deel;
}

// ---- estate agent and notary -------------------------------------------------------------

TEST_F(HDNPartijWalkerTest, NotarisReferentieEnRolInHypotheekaanvraag)
{
    std::unique_ptr<HDNEntiteitT> n = walk(HDNSlotT::Notaris, &WalkNotaris, 0);
    EXPECT_EQ(veld(*n, QStringLiteral("RefContactPersoonData")), QStringLiteral("ref4"));
    EXPECT_TRUE(n->Velden.Zoek(QStringLiteral("RefContactPersoonData"))->IsReferentie);
    EXPECT_EQ(veld(*n, QStringLiteral("CodeNotaris")), QStringLiteral("1 Passerend"));
    EXPECT_EQ(veld(*n, QStringLiteral("BedrijfsNaam")), QStringLiteral("Notariskantoor Beide"));
    n = walk(HDNSlotT::Notaris, &WalkNotaris, 1);
    EXPECT_EQ(veld(*n, QStringLiteral("CodeNotaris")), QStringLiteral("2 Transporterend"));

    zonderPartner();
    n = walk(HDNSlotT::Notaris, &WalkNotaris, 0);
    EXPECT_EQ(veld(*n, QStringLiteral("RefContactPersoonData")), QStringLiteral("ref3"));
}

TEST_F(HDNPartijWalkerTest, NotarisNummerEnPasseerdatum)
{
    NotarisDataT &notaris = berekening().NotarisID.getNotaris();
    notaris.Notarisnummer.setValue(1234567);
    taxatie().TaxNotarisPasseerDt.setValue(MakeDate(15, 10, 2026));
    std::unique_ptr<HDNEntiteitT> n = walk(HDNSlotT::Notaris, &WalkNotaris, 0);
    EXPECT_EQ(veld(*n, QStringLiteral("NotarisNummer")), QStringLiteral("123456"));
    EXPECT_EQ(veld(*n, QStringLiteral("TelefoonNrWerk")), QStringLiteral("<weg>"));
    const HDNEntiteitT &passeer = sub(*n, QStringLiteral("PasseerDt"));
    EXPECT_TRUE(passeer.Opnemen);
    EXPECT_EQ(veld(passeer, QStringLiteral("Dag")), QStringLiteral("15"));
    EXPECT_EQ(veld(passeer, QStringLiteral("Maand")), QStringLiteral("10"));
    EXPECT_EQ(veld(passeer, QStringLiteral("Jaar")), QStringLiteral("2026"));

    // Mended: no passing date entered, no date element.
    notaris.Notarisnummer.setValue(0);
    taxatie().TaxNotarisPasseerDt.setNull();
    n = walk(HDNSlotT::Notaris, &WalkNotaris, 0);
    EXPECT_EQ(veld(*n, QStringLiteral("NotarisNummer")), QStringLiteral("<weg>"));
    EXPECT_FALSE(sub(*n, QStringLiteral("PasseerDt")).Opnemen);
}

struct HDNTaxatieReferentieT
{
    int opdrachtgever;
    bool makelaar;
    bool notaris;
    const char *makelaarRef;
    const char *notarisRef;
};

TEST_F(HDNPartijWalkerTest, TaxatieReferentiesVanMakelaarEnNotaris)
{
    const HDNTaxatieReferentieT kGevallen[] = {
        {2, true, true, "ref4", "ref5"}, {4, false, true, nullptr, "ref2"}, {1, true, true, "ref3", "ref4"},
        {5, true, true, "ref2", "ref3"}, {3, true, false, "ref2", nullptr},
        // Mended: without a commissioning party the notary is the second
        // party, where the list puts it.
        {0, false, true, nullptr, "ref2"},
    };
    for (const HDNTaxatieReferentieT &g : kGevallen) {
        taxatieAanvraag(g.opdrachtgever, g.makelaar, g.notaris);
        if (g.makelaarRef) {
            std::unique_ptr<HDNEntiteitT> m = walk(HDNSlotT::Makelaar, &WalkMakelaar, 1);
            EXPECT_EQ(veld(*m, QStringLiteral("RefContactPersoonData")), QString::fromLatin1(g.makelaarRef))
                << g.opdrachtgever;
        }
        if (g.notarisRef) {
            std::unique_ptr<HDNEntiteitT> n = walk(HDNSlotT::Notaris, &WalkNotaris, 0);
            EXPECT_EQ(veld(*n, QStringLiteral("RefContactPersoonData")), QString::fromLatin1(g.notarisRef))
                << g.opdrachtgever;
            EXPECT_EQ(veld(*n, QStringLiteral("BedrijfsNaam")), QStringLiteral("Notariskantoor Passerend"));
        }
    }
    // The company of the office's notary of the request, also when the
    // calculation has no notary of its own.
    berekening().NotarisID.getNotaris().NotarisGUID.setValue(QString());
    std::unique_ptr<HDNEntiteitT> n = walk(HDNSlotT::Notaris, &WalkNotaris, 0);
    EXPECT_EQ(veld(*n, QStringLiteral("BedrijfsNaam")), QStringLiteral("Notariskantoor Passerend"));
}

TEST_F(HDNPartijWalkerTest, MakelaarBuitenDeLijstEnZijnRol)
{
    taxatieAanvraag(2, true, false);
    taxatie().TaxRolMakelaar.setValue(0);
    std::unique_ptr<HDNEntiteitT> m = walk(HDNSlotT::Makelaar, &WalkMakelaar, 1);
    EXPECT_EQ(veld(*m, QStringLiteral("BedrijfsNaam")), QStringLiteral("Demonstratie Makelaardij"));
    EXPECT_FALSE(m->Velden.Zoek(QStringLiteral("CodeMakelaar"))->Waarde.isGezet());

    taxatie().TaxRolMakelaar.setValue(2);
    taxatie().TaxMakelaar.setValue(QStringLiteral("Onbekende Makelaar"));
    const std::pair<const char *, const char *> kCodes[] = {{"OV", "Onbekend"}, {"XX", "<weg>"}};
    for (const auto &[mij, verwacht] : kCodes) {
        code = QString::fromLatin1(mij);
        m = walk(HDNSlotT::Makelaar, &WalkMakelaar, 1);
        EXPECT_EQ(veld(*m, QStringLiteral("BedrijfsNaam")), QString::fromUtf8(verwacht)) << mij;
        EXPECT_EQ(veld(*m, QStringLiteral("CodeMakelaar")), QStringLiteral("2 Verkopende partij"));
        EXPECT_EQ(veld(*m, QStringLiteral("TelefoonNrWerk")), QStringLiteral("<weg>"));
    }
    // Without a lender record the name is left as it was.
    code.clear();
    m = walk(HDNSlotT::Makelaar, &WalkMakelaar, 1);
    EXPECT_FALSE(m->Velden.Zoek(QStringLiteral("BedrijfsNaam"))->Waarde.isGezet());
}

// A whole mortgage application of the reference dossier, as the program
// prepares it: four parties in list order, each walked for its role, and the
// two notary occurrences pointing to the fourth.
TEST_F(HDNPartijWalkerTest, BerichtVultDePartijenInLijstvolgorde)
{
    using L = HDNBerichtLijstT;
    QTemporaryDir map;
    QStringList fouten;
    HDNObjectT object(QString(), [&fouten](const QString &t) { fouten << t; }, GedeeldeHDNProductDb().gegevens(),
                      map.path());
    object.setWandelOmgeving(omgeving());
    ASSERT_TRUE(object.PrepareMessage(opties)) << fouten.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(object.getBRCount(L::BRPartijNAWData), 4);
    const char *const kSoorten[] = {"02 rechtspersoon", "01 natuurlijk persoon", "01 natuurlijk persoon",
                                    "02 rechtspersoon"};
    for (int i = 0; i < 4; ++i) {
        const HDNEntiteitT &partij = object.getBR(L::BRPartijNAWData, i);
        EXPECT_EQ(partij.Volgnummer, i + 1);
        EXPECT_EQ(veld(partij, QStringLiteral("SoortPartij")), QString::fromLatin1(kSoorten[i])) << i;
    }
    EXPECT_EQ(veld(object.getBR(L::BRPartijNAWData, 2), QStringLiteral("VoorLetters")), QStringLiteral("Anna"));
    ASSERT_EQ(object.getBRCount(L::BRNotaris), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(veld(object.getBR(L::BRNotaris, i), QStringLiteral("RefContactPersoonData")), QStringLiteral("ref4"));
    for (const QString &bevinding : object.Bevindingen())
        EXPECT_FALSE(bevinding.contains(QLatin1String("PartijNAWData")) || bevinding.contains(QLatin1String("Notaris")))
            << bevinding.toStdString();
}
