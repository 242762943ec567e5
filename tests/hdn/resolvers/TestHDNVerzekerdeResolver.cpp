// The insured-person and policyholder resolvers of the three product
// families: whose data an occurrence describes, its reference, work
// situation, statements, premium, the lenders' own fields and the
// policyholder's numbers, profiles and acceptance statements.

#include "hdn/resolvers/HDNVerzekerdeContext.h"
#include "hdn/resolvers/HDNVerzekerdeResolver.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

#include <optional>

namespace {

const QString kVerzd = QStringLiteral("Verzekerde");
const QString kNemer = QStringLiteral("VerzekeringNemer");

// The resolvers by family and role.
enum class VerzdFamT
{
    Gemengd,
    Risico,
    Rekening
};
enum class VerzdRolT
{
    Verzekerde,
    Nemer
};

struct VerzdGevalT
{
    VerzdFamT fam;
    VerzdRolT rol;
};

class HDNVerzekerdeResolverTest : public HDNAanvragerFixtureT
{
public:
    HDNVerzekerdeResolverTest()
    {
        extraProducten = [this](HDNProductGegevensT &p) {
            const std::optional<HDNProductModuleT> m = module;
            p.productModule = [m](const QString &aProduct) {
                return aProduct.isEmpty() ? std::nullopt : m;
            };
            p.hdnMaatschappijCodeEnNaam = [](const QString &aNaam) {
                return aNaam == QLatin1String("Demonstratie Leven")
                           ? QStringLiteral("DL1 Demonstratie Leven NV")
                           : QStringLiteral("ZZ Anders");
            };
            const int sns = snsId;
            p.isSNSMij = [sns](int anId) { return anId == sns; };
        };
        gemengd.Product.setValue(QStringLiteral("DEMOGEM"));
        risico.Product.setValue(QStringLiteral("DEMORIS"));
        // Client and partner differ in every person-bound value.
        partner().Roker.setValue(true);
        partner().Ooitgerookt.setValue(1);
        client().Ooitgerookt.setValue(2);
        loon(0).SoortDienstverband.setValue(2);
        loon(1).Beroep.setValue(QStringLiteral("Ontwerper"));
        // Monthly salaries: the household has an income.
        loon(0).InkomenTermijn.setValue(1);
        loon(1).InkomenTermijn.setValue(1);
    }

    // The family's resolver of a role.
    void roep(VerzdFamT aFam, VerzdRolT aRol, HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
              const HDNVerzekerdeInvoerT &anInvoer)
    {
        if (aRol == VerzdRolT::Verzekerde) {
            if (aFam == VerzdFamT::Gemengd)
                ResolveVerzekerdeDebiteur(aVeld, anAanroep, gemengd, anInvoer);
            else if (aFam == VerzdFamT::Risico)
                ResolveVerzekerde(aVeld, anAanroep, risico, anInvoer);
            else
                ResolveVerzekerdeKort(aVeld, anAanroep, rekening, anInvoer);
        } else {
            if (aFam == VerzdFamT::Gemengd)
                ResolveVerzekeringNemerContractant(aVeld, anAanroep, gemengd, anInvoer);
            else if (aFam == VerzdFamT::Risico)
                ResolveVerzekeringNemer(aVeld, anAanroep, risico, anInvoer);
            else
                ResolveVerzekeringNemerSNS(aVeld, anAanroep, rekening, anInvoer);
        }
    }

    // A field of an occurrence of a family's insured person or policyholder.
    QString v(VerzdFamT aFam, VerzdRolT aRol, const QString &aPad, const QString &aVeld,
              const HDNVerzekerdeInvoerT &anInvoer, std::uint8_t aVerplicht = hdnConditioneel)
    {
        return HDNPartijWaarde(resolve(
            aPad, aVeld, anInvoer.anIndex,
            [&](HDNVeldT &f, const HDNResolveAanroepT &a) { roep(aFam, aRol, f, a, anInvoer); },
            aVerplicht));
    }

    // A field resolved on one walk that the test's calls share, so a call
    // sees the walk values the calls before it left.
    QString opWandeling(VerzdFamT aFam, VerzdRolT aRol, const QString &aPad, const QString &aVeld,
                        const HDNVerzekerdeInvoerT &anInvoer)
    {
        if (!fGedeeld) {
            fGedeeldeOmgeving = omgeving();
            fGedeeldeProducten = producten();
            extraProducten(fGedeeldeProducten);
            fGedeeld =
                std::make_unique<HDNWandelingT>(*dossier, berekening(), dossier->HuidigeSituatie,
                                                fGedeeldeOmgeving, fGedeeldeProducten);
        }
        HDNEntiteitT entiteit;
        entiteit.Naam = aPad.section(QLatin1Char('.'), -1);
        HDNVeldT veld;
        veld.Naam = aVeld;
        HDNWandelInvoerT in = invoer(anInvoer.anIndex);
        in.aPad = aPad;
        roep(aFam, aRol, veld, HDNResolveAanroepT{entiteit, *fGedeeld, in, 1}, anInvoer);
        return veld.Waarde.tekst();
    }
    HDNWandelingT &gedeeld() { return *fGedeeld; }

    QString v(const VerzdGevalT &aGeval, const QString &aPad, const QString &aVeld,
              const HDNVerzekerdeInvoerT &anInvoer)
    {
        return v(aGeval.fam, aGeval.rol, aPad, aVeld, anInvoer);
    }
    // An insured person's field; the policyholder's.
    QString g(const QString &aPad, const QString &aVeld, HDNVerzekerdeInvoerT anInvoer = {})
    {
        return v(VerzdFamT::Gemengd, VerzdRolT::Verzekerde, aPad, aVeld, anInvoer);
    }
    QString r(const QString &aPad, const QString &aVeld, HDNVerzekerdeInvoerT anInvoer = {})
    {
        return v(VerzdFamT::Risico, VerzdRolT::Verzekerde, aPad, aVeld, anInvoer);
    }
    QString k(const QString &aPad, const QString &aVeld, HDNVerzekerdeInvoerT anInvoer = {})
    {
        return v(VerzdFamT::Rekening, VerzdRolT::Verzekerde, aPad, aVeld, anInvoer);
    }
    QString n(VerzdFamT aFam, const QString &aPad, const QString &aVeld,
              HDNVerzekerdeInvoerT anInvoer = {})
    {
        return v(aFam, VerzdRolT::Nemer, aPad, aVeld, anInvoer);
    }

    static HDNVerzekerdeInvoerT wie(int aVerzekerden, int anIndex)
    {
        HDNVerzekerdeInvoerT in;
        in.aVerzekerden = aVerzekerden;
        in.anIndex = anIndex;
        return in;
    }

    GemengdeVerzekeringDataT gemengd;
    RisicoVerzekeringDataT risico;
    BeleggingsrekeningDataT rekening;
    std::optional<HDNProductModuleT> module;
    int snsId = -1;

private:
    HDNWandelOmgevingT fGedeeldeOmgeving;
    HDNProductGegevensT fGedeeldeProducten;
    std::unique_ptr<HDNWandelingT> fGedeeld;
};

const VerzdGevalT kVerzdAlleGevallen[] = {
    {VerzdFamT::Gemengd, VerzdRolT::Verzekerde},  {VerzdFamT::Risico, VerzdRolT::Verzekerde},
    {VerzdFamT::Rekening, VerzdRolT::Verzekerde}, {VerzdFamT::Gemengd, VerzdRolT::Nemer},
    {VerzdFamT::Risico, VerzdRolT::Nemer},        {VerzdFamT::Rekening, VerzdRolT::Nemer},
};

QString verzdEntiteit(const VerzdGevalT &aGeval)
{
    return aGeval.rol == VerzdRolT::Verzekerde ? kVerzd : kNemer;
}

} // namespace

TEST(HDNVerzekerdePersoon, EenRegelVoorIederePersoon)
{
    struct GevalT
    {
        int verzekerden;
        int index;
        bool client;
    };
    const GevalT gevallen[] = {
        {hdnVerzekerdenClient, 0, true},   {hdnVerzekerdenClient, 1, true},
        {hdnVerzekerdenPartner, 0, false}, {hdnVerzekerdenPartner, 1, false},
        {hdnVerzekerdenBeiden, 0, true},   {hdnVerzekerdenBeiden, 1, false},
        {hdnVerzekerdenNiemand, 0, true},  {hdnVerzekerdenNiemand, 1, false},
        {hdnVerzekerdenApart, 0, true},    {hdnVerzekerdenApart, 1, false},
    };
    for (const GevalT &geval : gevallen)
        EXPECT_EQ(HDNVerzekerdeIsClient(geval.verzekerden, geval.index), geval.client)
            << geval.verzekerden << " " << geval.index;
}

// Both insured, and the three choices that take the occurrence's place:
// occurrence 0 is the client with the client's party, occurrence 1 the
// partner with the partner's, in every resolver.
TEST_F(HDNVerzekerdeResolverTest, TweeVoorkomensClientEnPartner)
{
    for (const int verzekerden : {hdnVerzekerdenBeiden, hdnVerzekerdenApart, hdnVerzekerdenNiemand})
        for (const VerzdGevalT &geval : kVerzdAlleGevallen) {
            const QString entiteit = verzdEntiteit(geval);
            const QString geboorte = entiteit + QStringLiteral(".GeboorteDt");
            SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                             .arg(verzekerden)
                             .arg(int(geval.fam))
                             .arg(entiteit)
                             .toStdString());
            EXPECT_EQ(v(geval, entiteit, QStringLiteral("RefPartijNAWData"), wie(verzekerden, 0)),
                      QStringLiteral("ref2"));
            EXPECT_EQ(v(geval, geboorte, QStringLiteral("Jaar"), wie(verzekerden, 0)),
                      QStringLiteral("1980"));
            EXPECT_EQ(v(geval, entiteit, QStringLiteral("RefPartijNAWData"), wie(verzekerden, 1)),
                      QStringLiteral("ref3"));
            EXPECT_EQ(v(geval, geboorte, QStringLiteral("Jaar"), wie(verzekerden, 1)),
                      QStringLiteral("1982"));
        }
}

// Mended: a partner-only product refers to the partner's own party, which
// stands third in a mortgage application and second in the partner's own
// life application.
TEST_F(HDNVerzekerdeResolverTest, AlleenPartner)
{
    berekening().VerzekeringGeweigerd.setValue(QStringLiteral("Ja"));
    berekening().AntwoordRedenGeweigerd.setValue(1);
    berekening().AndereOVR.setValue(1);
    berekening().AntwoordOVR.setValue(1);
    berekening().VerzekeringMetUitsluiting.setValue(QStringLiteral("Ja"));
    berekening().AntwoordRedenUitsluiting.setValue(1);
    const HDNVerzekerdeInvoerT partnerAlleen = wie(hdnVerzekerdenPartner, 0);
    const QString werk = QStringLiteral("Verzekerde.Werksituatie");
    for (const VerzdFamT fam : {VerzdFamT::Gemengd, VerzdFamT::Risico}) {
        SCOPED_TRACE(int(fam));
        const auto w = [&](const QString &aPad, const char *aVeld, HDNVerzekerdeInvoerT anInvoer) {
            return v(fam, VerzdRolT::Verzekerde, aPad, QString::fromLatin1(aVeld), anInvoer);
        };
        EXPECT_EQ(w(kVerzd, "RefPartijNAWData", partnerAlleen), QStringLiteral("ref3"));
        EXPECT_EQ(w(kVerzd, "BeroepsOmschr", partnerAlleen), QStringLiteral("Ontwerper"));
        EXPECT_EQ(w(kVerzd, "Roker", partnerAlleen), QStringLiteral("J Ja"));
        EXPECT_EQ(w(kVerzd, "OoitGerooktJN", partnerAlleen), QStringLiteral("J Ja"));
        EXPECT_EQ(w(werk, "DienstVerband", partnerAlleen),
                  QStringLiteral("01 loondienst fulltime vast"));
        EXPECT_EQ(w(werk, "BeroepsOmschrijving", partnerAlleen), QStringLiteral("Ontwerper"));
        for (const char *verklaring : {"GeweigerdJN", "AndereOVRJN", "UitsluitingJN"}) {
            EXPECT_EQ(w(kVerzd, verklaring, partnerAlleen), QStringLiteral("J Ja")) << verklaring;
            EXPECT_EQ(w(kVerzd, verklaring, wie(hdnVerzekerdenClient, 0)), QStringLiteral("N Nee"))
                << verklaring;
        }
        // The client's own values, for contrast.
        EXPECT_EQ(w(kVerzd, "BeroepsOmschr", {}), QStringLiteral("Adviseur"));
        EXPECT_EQ(w(werk, "DienstVerband", {}), QStringLiteral("03 loondienst parttime vast"));
        EXPECT_EQ(w(kVerzd, "Roker", {}), QStringLiteral("N Nee"));
    }
    EXPECT_EQ(k(kVerzd, QStringLiteral("RefDebiteurNAWData"), partnerAlleen),
              QStringLiteral("ref3"));
    EXPECT_EQ(n(VerzdFamT::Risico, kNemer, QStringLiteral("RefPartijNAWData"), partnerAlleen),
              QStringLiteral("ref3"));

    // The partner's own life application: the partner is its second party.
    gemengd.Verzekerden.setValue(hdnVerzekerdenPartner);
    opties.aLevenAanvraag = true;
    opties.aGemengdeVerzekering = &gemengd;
    EXPECT_EQ(g(kVerzd, QStringLiteral("RefPartijNAWData"), partnerAlleen), QStringLiteral("ref2"));
    EXPECT_EQ(n(VerzdFamT::Gemengd, kNemer, QStringLiteral("RefPartijNAWData"), partnerAlleen),
              QStringLiteral("ref2"));
    // Without a lender record the reference keeps the definition's value.
    code.clear();
    EXPECT_EQ(g(kVerzd, QStringLiteral("RefPartijNAWData"), partnerAlleen),
              QStringLiteral("<ongemoeid>"));
}

// Mended: a call for nobody or apart no longer describes whoever an
// earlier call of the same message left as the current person.
TEST_F(HDNVerzekerdeResolverTest, GeenPersoonVanEenEerdereAanroep)
{
    for (const int verzekerden : {hdnVerzekerdenNiemand, hdnVerzekerdenApart}) {
        EXPECT_EQ(opWandeling(VerzdFamT::Risico, VerzdRolT::Verzekerde, kVerzd,
                              QStringLiteral("Roker"), wie(hdnVerzekerdenPartner, 0)),
                  QStringLiteral("J Ja"));
        EXPECT_EQ(gedeeld().HuidigPersoon, &partner());
        EXPECT_EQ(opWandeling(VerzdFamT::Risico, VerzdRolT::Verzekerde,
                              QStringLiteral("Verzekerde.GeboorteDt"), QStringLiteral("Jaar"),
                              wie(verzekerden, 0)),
                  QStringLiteral("1980"));
        EXPECT_EQ(gedeeld().HuidigPersoon, &client());
        EXPECT_EQ(gedeeld().HuidigeInkomenSpecificatie, &spec(0));
    }
}

TEST_F(HDNVerzekerdeResolverTest, WerksituatieStudentEnEigenBedrijf)
{
    const QString werk = QStringLiteral("Verzekerde.Werksituatie");
    for (const VerzdFamT fam : {VerzdFamT::Gemengd, VerzdFamT::Risico}) {
        SCOPED_TRACE(int(fam));
        const auto w = [&](const char *aVeld, HDNVerzekerdeInvoerT anInvoer) {
            return v(fam, VerzdRolT::Verzekerde, werk, QString::fromLatin1(aVeld), anInvoer);
        };
        loon(0).SoortDienstverband.setValue(6);
        spec(0).GeenInkomensbescheiden.setValue(false);
        EXPECT_EQ(w("DienstVerband", {}), QStringLiteral("<ongemoeid>"));
        spec(0).GeenInkomensbescheiden.setValue(true);
        EXPECT_EQ(w("DienstVerband", {}), QStringLiteral("20 Zonder Inkomens bescheiden"));
        spec(0).GeenInkomensbescheiden.setValue(false);

        // The own business: the partner's second work situation, whose
        // employment flag (InkomenLoon1) is not set.
        HDNVerzekerdeInvoerT eigen = wie(hdnVerzekerdenPartner, 0);
        eigen.werk.zelfstandig = true;
        eigen.werk.inkomenIndex = 1;
        EXPECT_EQ(w("DienstVerband", eigen), QStringLiteral("05 zelfstandig"));
        EXPECT_EQ(w("Beroep", eigen), QStringLiteral("X100 Beroep onbekend"));
        EXPECT_EQ(w("BeroepsOmschrijving", eigen), QStringLiteral("<weg>"));
        eigen.werk.inkomenIndex = 0;
        EXPECT_EQ(w("DienstVerband", eigen), QStringLiteral("05 zelfstandig"));
        EXPECT_EQ(w("Beroep", eigen), QStringLiteral("9999 overig"));
        // Without any employment or income the work situation has no
        // occupation and no income.
        HDNVerzekerdeInvoerT tweede = wie(hdnVerzekerdenPartner, 0);
        tweede.werk.inkomenIndex = 1;
        EXPECT_EQ(w("DienstVerband", tweede), QStringLiteral("11 geen beroep"));
        EXPECT_EQ(w("Beroep", tweede), QStringLiteral("<weg>"));
    }
    // The start of the business and of the employment.
    HDNVerzekerdeInvoerT eigen = wie(hdnVerzekerdenPartner, 0);
    eigen.werk.zelfstandig = true;
    const QString start = QStringLiteral("Verzekerde.Werksituatie.IngangsDtDienstVerband");
    EXPECT_EQ(g(start, QStringLiteral("Jaar"), eigen), QStringLiteral("2018"));
    EXPECT_EQ(g(start, QStringLiteral("Jaar"), wie(hdnVerzekerdenPartner, 0)),
              QStringLiteral("2010"));
    EXPECT_EQ(r(start, QStringLiteral("Jaar"), eigen), QStringLiteral("<ongemoeid>"));
}

// The insured person's own business with its occupation chosen from the
// program's occupation table: its work situation names it under "9999 overig", where it
// was "Beroep onbekend"; a salary entry's work situation keeps its own.
TEST_F(HDNVerzekerdeResolverTest, WerksituatieVanDeZaakMetGekozenBeroep)
{
    const QString werk = QStringLiteral("Verzekerde.Werksituatie");
    zelfstandig(1).Beroep.setValue(QStringLiteral("Timmerman"));
    for (const VerzdFamT fam : {VerzdFamT::Gemengd, VerzdFamT::Risico}) {
        SCOPED_TRACE(int(fam));
        const auto w = [&](const char *aVeld, HDNVerzekerdeInvoerT anInvoer) {
            return v(fam, VerzdRolT::Verzekerde, werk, QString::fromLatin1(aVeld), anInvoer);
        };
        HDNVerzekerdeInvoerT eigen = wie(hdnVerzekerdenPartner, 0);
        eigen.werk.zelfstandig = true;
        eigen.werk.inkomenIndex = 1;
        EXPECT_EQ(w("Beroep", eigen), QStringLiteral("9999 overig"));
        EXPECT_EQ(w("BeroepsOmschrijving", eigen), QStringLiteral("Timmerman"));
        eigen.werk.inkomenIndex = 0;
        EXPECT_EQ(w("Beroep", eigen), QStringLiteral("9999 overig"));
        EXPECT_NE(w("BeroepsOmschrijving", eigen), QStringLiteral("Timmerman"));
    }
}

TEST_F(HDNVerzekerdeResolverTest, PremieMaandelijksVoorStater)
{
    struct GevalT
    {
        bool stater;
        bool depot;
        const char *gemengd;
        const char *risico;
    };
    const GevalT gevallen[] = {
        {true, false, "100.00", "100.00"},
        {true, true, "300.00", "100.00"},
        {false, false, "300.00", "300.00"},
        {false, true, "300.00", "300.00"},
    };
    gemengd.Premie.setValue(300.0);
    gemengd.Termijn.setValue(TermijnT(3));
    risico.Premie.setValue(300.0);
    risico.Termijn.setValue(TermijnT(3));
    for (const GevalT &geval : gevallen) {
        stater = geval.stater;
        gemengd.Premiedepot.setValue(geval.depot);
        EXPECT_EQ(g(kVerzd, QStringLiteral("PremieBedrag")), QString::fromLatin1(geval.gemengd))
            << geval.stater << geval.depot;
        EXPECT_EQ(r(kVerzd, QStringLiteral("PremieBedrag")), QString::fromLatin1(geval.risico))
            << geval.stater << geval.depot;
    }
    stater = true;
    gemengd.Premiedepot.setValue(false);
    gemengd.Termijn.setValue(TermijnT(5));
    EXPECT_EQ(g(kVerzd, QStringLiteral("PremieBedrag")), QStringLiteral("25.00"));
    gemengd.Termijn.setValue(TermijnT(0));
    EXPECT_EQ(g(kVerzd, QStringLiteral("PremieBedrag")), QStringLiteral("300.00"));
    EXPECT_EQ(k(kVerzd, QStringLiteral("PremieBedrag")), QStringLiteral("<weg>"));
}

TEST_F(HDNVerzekerdeResolverTest, BurgerlijkeStaatTot50Tekens)
{
    const QString lang =
        QStringLiteral("Geregistreerd partnerschap met uitgebreide voorwaarden en meer");
    ASSERT_GT(lang.size(), 47);
    const QString code = HDNBurgerlijkeStaatCode(6, lang);
    EXPECT_EQ(code.size(), 50);
    EXPECT_EQ(code, QStringLiteral("07 ") + lang.left(47));
    EXPECT_EQ(HDNBurgerlijkeStaatCode(2, QString()), QString());

    algemeen().BurgerlijkeStaat.setValue(6);
    EXPECT_EQ(k(kVerzd, QStringLiteral("BurgerlijkeStaat")),
              QStringLiteral("07 Partnerregistratie onder registratievoorwaarden"));
    // HDN knows no divorced status: "Gescheiden" goes as "Alleenstaand".
    algemeen().BurgerlijkeStaat.setValue(8);
    EXPECT_EQ(k(kVerzd, QStringLiteral("BurgerlijkeStaat")), QStringLiteral("03 Alleenstaand"));
    algemeen().BurgerlijkeStaat.setValue(0);
    EXPECT_EQ(g(kVerzd, QStringLiteral("BurgerlijkeStaat"), wie(hdnVerzekerdenPartner, 0)),
              QStringLiteral("01 Gehuwd (gemeenschap van goederen)"));
}

TEST_F(HDNVerzekerdeResolverTest, VerklaringenEnMaatschappij)
{
    berekening().VerzekeringGeweigerd.setValue(QStringLiteral("Ja"));
    berekening().RedenGeweigerd.setValue(QStringLiteral("Hoge bloeddruk"));
    berekening().NaamVerzekeraarGeweigerd.setValue(QStringLiteral("Een verzekeraar"));
    berekening().AntwoordRedenGeweigerd.setValue(1);
    const QString geweigerd = QStringLiteral("Verzekerde.Geweigerd");
    const HDNVerzekerdeInvoerT clientIn = wie(hdnVerzekerdenBeiden, 0);
    const HDNVerzekerdeInvoerT partnerIn = wie(hdnVerzekerdenBeiden, 1);
    for (const VerzdFamT fam : {VerzdFamT::Gemengd, VerzdFamT::Risico}) {
        SCOPED_TRACE(int(fam));
        const auto w = [&](const QString &aPad, const char *aVeld, HDNVerzekerdeInvoerT anInvoer) {
            return v(fam, VerzdRolT::Verzekerde, aPad, QString::fromLatin1(aVeld), anInvoer);
        };
        berekening().AntwoordRedenGeweigerd.setValue(1);
        EXPECT_EQ(w(kVerzd, "GeweigerdJN", clientIn), QStringLiteral("N Nee"));
        EXPECT_EQ(w(kVerzd, "GeweigerdJN", partnerIn), QStringLiteral("J Ja"));
        EXPECT_EQ(w(geweigerd, "GeweigerdRedenOmschr", clientIn), QStringLiteral("<weg>"));
        EXPECT_EQ(w(geweigerd, "GeweigerdRedenOmschr", partnerIn),
                  QStringLiteral("Hoge bloeddruk"));
        berekening().AntwoordRedenGeweigerd.setValue(2);
        EXPECT_EQ(w(kVerzd, "GeweigerdJN", clientIn), QStringLiteral("J Ja"));
        EXPECT_EQ(w(kVerzd, "GeweigerdJN", partnerIn), QStringLiteral("J Ja"));
        berekening().VerzekeringGeweigerd.setValue(QStringLiteral("Nee"));
        EXPECT_EQ(w(kVerzd, "GeweigerdJN", partnerIn), QStringLiteral("N Nee"));
        berekening().VerzekeringGeweigerd.setValue(QStringLiteral("Ja"));

        EXPECT_EQ(w(geweigerd, "WelkeVerzekeraarOmschr", clientIn),
                  QStringLiteral("Een verzekeraar"));
        berekening().getScenariosVervolg().VerzekeraarGeweigerd.setValue(QStringLiteral("Anders"));
        EXPECT_EQ(w(geweigerd, "CodeWelkeVerzekeraar", clientIn), QStringLiteral("ZZ Anders"));
        berekening().getScenariosVervolg().VerzekeraarGeweigerd.setValue(
            QStringLiteral("Demonstratie Leven"));
        EXPECT_EQ(w(geweigerd, "CodeWelkeVerzekeraar", clientIn),
                  QStringLiteral("DL1 Demonstratie Leven NV"));
        berekening().getScenariosVervolg().VerzekeraarOVR.setValue(
            QStringLiteral("Demonstratie Leven"));
        berekening().OVRBedrag.setValue(125000.0);
        EXPECT_EQ(w(QStringLiteral("Verzekerde.AndereOVR"), "CodeMaatschappijAndereOVR", clientIn),
                  QStringLiteral("DL1 Demonstratie Leven NV"));
        EXPECT_EQ(w(QStringLiteral("Verzekerde.AndereOVR"), "AndereOVRBedrag", clientIn),
                  QStringLiteral("125000.00"));
        berekening().WanneerGeweigerd.setValue(MakeDate(5, 2, 2019));
        EXPECT_EQ(w(QStringLiteral("Verzekerde.Geweigerd.GeweigerdDt"), "Maand", clientIn),
                  QStringLiteral("2"));
    }
}

TEST_F(HDNVerzekerdeResolverTest, RokenEnSchalenPerFamilie)
{
    client().RookAantal.setValue(0);
    EXPECT_EQ(g(kVerzd, QStringLiteral("RokenAantalPerDag")), QStringLiteral("<weg>"));
    code = QStringLiteral("NN");
    EXPECT_EQ(g(kVerzd, QStringLiteral("RokenAantalPerDag")), QStringLiteral("1"));
    EXPECT_EQ(k(kVerzd, QStringLiteral("RokenAantalPerDag")), QStringLiteral("1"));
    EXPECT_EQ(r(kVerzd, QStringLiteral("RokenAantalPerDag")), QStringLiteral("1"));
    client().RookAantal.setValue(12);
    EXPECT_EQ(r(kVerzd, QStringLiteral("RokenAantalPerDag")), QStringLiteral("12"));
    EXPECT_EQ(g(kVerzd, QStringLiteral("RokenAantalPerDag")), QStringLiteral("1"));

    EXPECT_EQ(g(kVerzd, QStringLiteral("SchalenSysteemklasse")), QStringLiteral("<weg>"));
    module = HDNProductModuleT{4, 1};
    EXPECT_EQ(g(kVerzd, QStringLiteral("SchalenSysteemklasse")), QStringLiteral("4"));
    EXPECT_EQ(r(kVerzd, QStringLiteral("SchalenSysteemKlasse")), QStringLiteral("4"));
    EXPECT_EQ(k(kVerzd, QStringLiteral("SchalenSysteemklasse")), QStringLiteral("<weg>"));
    module = HDNProductModuleT{4, 8};
    EXPECT_EQ(g(kVerzd, QStringLiteral("SchalenSysteemklasse")), QStringLiteral("<weg>"));
    EXPECT_EQ(r(kVerzd, QStringLiteral("SchalenSysteemklasse")), QStringLiteral("4"));
    // The account resolver serves neither the statements nor RokerJN.
    EXPECT_EQ(k(kVerzd, QStringLiteral("RokerJN")), QStringLiteral("<ongemoeid>"));
    EXPECT_EQ(k(kVerzd, QStringLiteral("GeweigerdJN")), QStringLiteral("<ongemoeid>"));
}

TEST_F(HDNVerzekerdeResolverTest, HandenArbeidBijPremievrijstelling)
{
    struct GevalT
    {
        bool vrijAO;
        int pvi;
        int klasse;
        const char *premievrijstelling;
        const char *aov;
    };
    const GevalT gevallen[] = {
        {true, 0, 1, "J Ja", "J Ja"},
        {true, 0, 0, "N Nee", "N Nee"},
        {true, 0, 2, "<ongemoeid>", "<ongemoeid>"},
        {false, 1, 1, "J Ja", "<ongemoeid>"},
        {false, 0, 1, "<ongemoeid>", "<ongemoeid>"},
    };
    const QString vrijstelling = QStringLiteral("Verzekerde.PremieVrijstelling");
    for (const GevalT &geval : gevallen) {
        risico.VrijAOClient.setValue(geval.vrijAO);
        risico.PVIdekkingClient.setValue(geval.pvi);
        risico.BeroepklasClient.setValue(geval.klasse);
        EXPECT_EQ(r(vrijstelling, QStringLiteral("HandenArbeidJN")),
                  QString::fromLatin1(geval.premievrijstelling))
            << geval.vrijAO << geval.pvi << geval.klasse;
        EXPECT_EQ(r(QStringLiteral("Verzekerde.AOV"), QStringLiteral("HandenArbeidJN")),
                  QString::fromLatin1(geval.aov))
            << geval.vrijAO << geval.pvi << geval.klasse;
        // The partner's side has no cover.
        EXPECT_EQ(r(vrijstelling, QStringLiteral("HandenArbeidJN"), wie(hdnVerzekerdenPartner, 0)),
                  QStringLiteral("<ongemoeid>"));
    }
    EXPECT_EQ(r(vrijstelling, QStringLiteral("CodePremieVrijstelling")),
              QStringLiteral("02 3-klassen "));
    EXPECT_EQ(g(vrijstelling, QStringLiteral("CodePremieVrijstelling")),
              QStringLiteral("<ongemoeid>"));
}

// Mended: the account has no smoking end date; no date is invented.
TEST_F(HDNVerzekerdeResolverTest, RekeningZonderRookDatum)
{
    client().GerooktTotDatum.setValue(MakeDate(1, 1, 2015));
    const QString pad = QStringLiteral("Verzekerde.RokenDtTotWanneer");
    for (const char *deel : {"Dag", "Maand", "Jaar"}) {
        EXPECT_EQ(v(VerzdFamT::Rekening, VerzdRolT::Verzekerde, pad, QString::fromLatin1(deel), {},
                    hdnVerplicht),
                  QStringLiteral("<weg>"));
        EXPECT_FALSE(opgenomen);
        EXPECT_TRUE(bevindingen.isEmpty());
    }
    EXPECT_EQ(g(pad, QStringLiteral("Jaar")), QStringLiteral("2015"));
    // Without a product the term-life resolver takes the stop date.
    client().RookStop.setValue(MakeDate(1, 1, 2016));
    EXPECT_EQ(r(pad, QStringLiteral("Jaar")), QStringLiteral("2015"));
    risico.Product.setValue(QString());
    EXPECT_EQ(r(pad, QStringLiteral("Jaar")), QStringLiteral("2016"));
    // An empty date gives no date parts either.
    client().GerooktTotDatum.setNull();
    EXPECT_EQ(g(pad, QStringLiteral("Jaar")), QStringLiteral("<weg>"));
    EXPECT_FALSE(opgenomen);
}

TEST_F(HDNVerzekerdeResolverTest, RelatieEnLevenAanvraag)
{
    HDNVerzekerdeInvoerT leven = wie(hdnVerzekerdenBeiden, 1);
    leven.aLevenAanvraag = true;
    EXPECT_EQ(g(kVerzd, QStringLiteral("RelTotVerzNemer"), leven),
              QStringLiteral("07 Verzekerde is verzekeringnemer"));
    gemengd.Product.setValue(QStringLiteral("OLGEM"));
    EXPECT_EQ(g(kVerzd, QStringLiteral("RelTotVerzNemer"), leven), QStringLiteral("01 Echtgenote"));
    algemeen().BurgerlijkeStaat.setValue(3);
    EXPECT_EQ(g(kVerzd, QStringLiteral("RelTotVerzNemer"), leven),
              QStringLiteral("04 Partner/samenwonend/geregistreerd partnerschap"));
    leven.anIndex = 0;
    EXPECT_EQ(g(kVerzd, QStringLiteral("RelTotVerzNemer"), leven),
              QStringLiteral("07 Verzekerde is verzekeringnemer"));
    EXPECT_EQ(g(kVerzd, QStringLiteral("RelTotVerzNemer")), QStringLiteral("<weg>"));
    gemengd.Product.setValue(QStringLiteral("OBVSEW"));
    EXPECT_EQ(g(kVerzd, QStringLiteral("RelTotVerzNemer")),
              QStringLiteral("07 Verzekeringnemer is verzekerde"));
    EXPECT_EQ(r(kVerzd, QStringLiteral("RelTotVerzNemer"), leven),
              QStringLiteral("07 Verzekerde is verzekeringnemer"));

    risico.Product.setValue(QStringLiteral("DLORVWS"));
    risico.VrijAOClient.setValue(true);
    EXPECT_EQ(r(kVerzd, QStringLiteral("PremieVrijstellingJN")), QStringLiteral("J Ja"));
    EXPECT_EQ(r(kVerzd, QStringLiteral("PremieVrijstellingJN"), leven), QStringLiteral("N Nee"));
    EXPECT_EQ(r(kVerzd, QStringLiteral("VoorlopigeDekkingJN"), leven), QStringLiteral("N Nee"));
    EXPECT_EQ(r(kVerzd, QStringLiteral("VoorlopigeDekkingJN")), QStringLiteral("<weg>"));
}

TEST_F(HDNVerzekerdeResolverTest, KlantProfielPerGeldverstrekker)
{
    struct GevalT
    {
        const char *code;
        int antwoord;
        const char *waarde;
    };
    const GevalT gevallen[] = {
        {"IN", 1, "J Ja"}, {"IN", 2, "N Nee"}, {"IN", 0, "<ongemoeid>"},
        {"XX", 1, "J Ja"}, {"XX", 0, "<weg>"},
    };
    for (const GevalT &geval : gevallen) {
        code = QString::fromLatin1(geval.code);
        berekening().AfwijkendKlantprofiel.setValue(geval.antwoord);
        EXPECT_EQ(r(kVerzd, QStringLiteral("AfwKlantProfielJN")), QString::fromLatin1(geval.waarde))
            << geval.code << geval.antwoord;
    }
    zonderArrangement();
    EXPECT_EQ(g(kVerzd, QStringLiteral("AfwKlantProfielJN")), QStringLiteral("<weg>"));
}

TEST_F(HDNVerzekerdeResolverTest, NemerBurgerServiceNummer)
{
    for (const VerzdFamT fam : {VerzdFamT::Gemengd, VerzdFamT::Risico, VerzdFamT::Rekening}) {
        SCOPED_TRACE(int(fam));
        client().Sofinummer.setValue(QStringLiteral(" 123.456 .789"));
        EXPECT_EQ(n(fam, kNemer, QStringLiteral("BSN")), QStringLiteral("123456789"));
        EXPECT_EQ(n(fam, kNemer, QStringLiteral("SociaalFiscaalNr")),
                  QStringLiteral("123.456.789"));
        client().Sofinummer.setValue(QStringLiteral("1234567890.1234567890.1234567890"));
        EXPECT_EQ(n(fam, kNemer, QStringLiteral("BSN")),
                  QStringLiteral("1234567890123456789012345"));
        EXPECT_EQ(n(fam, kNemer, QStringLiteral("SociaalFiscaalNr")),
                  QStringLiteral("1234567890.1234567890.123"));
        client().Sofinummer.setValue(QString());
        EXPECT_EQ(n(fam, kNemer, QStringLiteral("BSN")), QStringLiteral("<weg>"));
        partner().Sofinummer.setValue(QStringLiteral("987.654.321"));
        EXPECT_EQ(n(fam, kNemer, QStringLiteral("BSN"), wie(hdnVerzekerdenBeiden, 1)),
                  QStringLiteral("987654321"));
    }
}

TEST_F(HDNVerzekerdeResolverTest, NemerBeleggingsprofielen)
{
    const QString sns = QStringLiteral("BeleggingprofielUitkomstMij");
    const QString wu = QStringLiteral("BeleggingprofielUitkomst");
    const QString contractant = QStringLiteral("Contractant");
    // Neither an SNS nor a Westland Utrecht lender.
    EXPECT_EQ(n(VerzdFamT::Rekening, contractant, sns), QStringLiteral("<weg>"));
    EXPECT_EQ(n(VerzdFamT::Rekening, contractant, wu), QStringLiteral("<weg>"));

    snsId = 950;
    EXPECT_EQ(n(VerzdFamT::Rekening, contractant, sns), QStringLiteral("SN004 Oranje (neutraal)"));
    struct GevalT
    {
        int profiel;
        const char *sns;
        const char *wu;
    };
    const GevalT gevallen[] = {
        {0, "<ongemoeid>", "<ongemoeid>"},
        {1, "SN003 Geel (defensief)", "01 Zeer defensief"},
        {4, "SN004 Oranje (neutraal)", "04 Neutraal"},
        {6, "SN005 Rood (offensief)", "06 Offensief"},
        {8, "SN006 Paars (zeer offensief)", "<ongemoeid>"},
    };
    for (const GevalT &geval : gevallen) {
        rekening.BeleggingProfiel.setValue(geval.profiel);
        mijId = 950;
        EXPECT_EQ(n(VerzdFamT::Rekening, kNemer, sns), QString::fromLatin1(geval.sns))
            << geval.profiel;
        mijId = 80;
        EXPECT_EQ(n(VerzdFamT::Rekening, kNemer, wu), QString::fromLatin1(geval.wu))
            << geval.profiel;
        EXPECT_EQ(n(VerzdFamT::Rekening, kNemer, sns), QStringLiteral("<weg>")) << geval.profiel;
    }
    rekening.BeleggingProfiel.setNull();
    EXPECT_EQ(n(VerzdFamT::Rekening, kNemer, wu), QStringLiteral("04 Neutraal"));
    // The mixed resolver sends neither; the term-life one does not serve them.
    EXPECT_EQ(n(VerzdFamT::Gemengd, kNemer, wu), QStringLiteral("<weg>"));
    EXPECT_EQ(n(VerzdFamT::Risico, kNemer, wu), QStringLiteral("<ongemoeid>"));
}

TEST_F(HDNVerzekerdeResolverTest, NemerAcceptatie)
{
    const QString acceptatie = QStringLiteral("VerzekeringNemer.Acceptatie");
    const QString digitaal = QStringLiteral("DigitaleCommunicatieKlantJN");
    risico.Product.setValue(QStringLiteral("DLORVWS"));
    EXPECT_EQ(n(VerzdFamT::Risico, acceptatie, digitaal), QStringLiteral("N Nee"));
    risico.DigitalePolisJN.setValue(1);
    EXPECT_EQ(n(VerzdFamT::Risico, acceptatie, digitaal), QStringLiteral("J Ja"));
    risico.Product.setValue(QStringLiteral("FLRR2L"));
    EXPECT_EQ(n(VerzdFamT::Risico, acceptatie, digitaal), QStringLiteral("N Nee"));
    risico.Product.setValue(QStringLiteral("DEMORIS"));
    EXPECT_EQ(n(VerzdFamT::Risico, acceptatie, digitaal), QStringLiteral("<weg>"));
    EXPECT_EQ(n(VerzdFamT::Risico, acceptatie, QStringLiteral("AkkoordSlotverklaringJN")),
              QStringLiteral("J Ja"));
    EXPECT_EQ(n(VerzdFamT::Risico, acceptatie, QStringLiteral("WijzigingWerkkringJN")),
              QStringLiteral("<weg>"));
    EXPECT_EQ(n(VerzdFamT::Gemengd, acceptatie, QStringLiteral("AkkoordSlotverklaringJN")),
              QStringLiteral("<ongemoeid>"));
}

// The policyholder makes its person the current one and leaves the income
// data the insured person's call chose.
TEST_F(HDNVerzekerdeResolverTest, NemerLaatInkomenStaan)
{
    opWandeling(VerzdFamT::Gemengd, VerzdRolT::Verzekerde, kVerzd, QStringLiteral("Roker"), {});
    ASSERT_EQ(gedeeld().HuidigeInkomenSpecificatie, &spec(0));
    EXPECT_EQ(opWandeling(VerzdFamT::Gemengd, VerzdRolT::Nemer, kNemer, QStringLiteral("BSN"),
                          wie(hdnVerzekerdenPartner, 0)),
              QString());
    EXPECT_EQ(gedeeld().HuidigPersoon, &partner());
    EXPECT_EQ(gedeeld().HuidigeInkomenSpecificatie, &spec(0));
    EXPECT_EQ(gedeeld().HuidigInkomen, &loon(0));
}

// The program's lookups the insured-person and policyholder resolvers use
// read the product database.
TEST(HDNVerzekerdeProducten, ZoekenInDeProductDatabase)
{
    const HDNProductGegevensT gegevens = GedeeldeHDNProductDb().gegevens();
    ASSERT_TRUE(gegevens.productModule && gegevens.hdnMaatschappijCodeEnNaam && gegevens.isSNSMij);
    EXPECT_FALSE(gegevens.productModule(QStringLiteral("GEEN-PRODUCT")).has_value());
    EXPECT_EQ(gegevens.hdnMaatschappijCodeEnNaam(QStringLiteral("Geen verzekeraar")),
              QStringLiteral("ZZ Anders"));
    EXPECT_TRUE(gegevens.isSNSMij(283));
    EXPECT_FALSE(gegevens.isSNSMij(950));
}

// The fields the lender needs are marked in the dossier: the occupation as
// required, the birth date (mixed policies) and the business start with the
// field's requirement.
TEST_F(HDNVerzekerdeResolverTest, MarkeringenInHetDossier)
{
    loon(1).Beroep.setState(hdnOptioneel);
    partner().GeboorteDatum.setState(hdnOptioneel);
    zelfstandig(1).StartDatumOnderneming.setState(hdnOptioneel);
    g(kVerzd, QStringLiteral("BeroepsOmschr"), wie(hdnVerzekerdenPartner, 0));
    EXPECT_EQ(loon(1).Beroep.getState(), hdnVerplicht);
    r(QStringLiteral("Verzekerde.GeboorteDt"), QStringLiteral("Dag"), wie(hdnVerzekerdenPartner, 0));
    EXPECT_EQ(partner().GeboorteDatum.getState(), hdnOptioneel);
    g(QStringLiteral("Verzekerde.GeboorteDt"), QStringLiteral("Dag"), wie(hdnVerzekerdenPartner, 0));
    EXPECT_EQ(partner().GeboorteDatum.getState(), hdnConditioneel);
    HDNVerzekerdeInvoerT eigen = wie(hdnVerzekerdenPartner, 0);
    eigen.werk.zelfstandig = true;
    g(QStringLiteral("Verzekerde.Werksituatie.IngangsDtDienstVerband"), QStringLiteral("Maand"), eigen);
    EXPECT_EQ(zelfstandig(1).StartDatumOnderneming.getState(), hdnConditioneel);
}
