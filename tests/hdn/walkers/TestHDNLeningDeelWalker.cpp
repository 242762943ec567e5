// The loan-part walker: which cover walker fills which cover occurrence of a
// new and of a carried-over part, the lenders' product options, the
// commission choice and its specifications, the discount arrangement and the
// sub-entities a loan part never sends.

#include "hdn/walkers/HDNLeningDeelWalker.h"
#include "hdn/walkers/HDNLeningWalker.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVermogen.h"
#include "tests/hdn/walkers/HDNLeningWalkerTestSupport.h"

#include <map>
#include <vector>

namespace {

struct HDNLdwtPolisT
{
    const char *product;
    bool bankspaar;
};

class HDNLeningDeelWalkerTest : public HDNLeningWalkerFixtureT
{
public:
    HDNLeningDeelWalkerTest()
    {
        extraOpnameSoorten = {kHDNLeningDeelResolver, kHDNHypotheekOptiesMijResolver};
        for (const char *p : {"POLIS", "INGSEWV2X2", "ING2", "ING3", "BANKSP", "AEGBSX2"})
            productModules[QLatin1String(p)].verzekeringsVorm = 8;
        extraProducten = [this](HDNProductGegevensT &p) {
            const auto maatschappij = p.maatschappij;
            const bool bank = bankMij;
            p.maatschappij = [maatschappij, bank](int anId) -> BlackboxMaatschappijP {
                BlackboxMaatschappijP m = maatschappij(anId);
                if (m)
                    m->BancaireDekkingJN = bank;
                return m;
            };
            const BlackboxRVPT periode = rvp;
            p.leningProduct = [periode](const QString &) {
                auto product = std::make_shared<HypotheekBlackboxT>();
                product->rvps.push_back(periode);
                return product;
            };
            if (passeerMaanden > 0) {
                const int maanden = passeerMaanden;
                p.waardeInt = [maanden](int anId, int aDefault) { return anId == 165 ? maanden : aDefault; };
            }
        };
        rvp.Naam = QStringLiteral("10 jaar vast");
    }

    // A new loan part of its own, with its policies, term life and account.
    LeningdeelDataT &nieuwDeel(std::initializer_list<HDNLdwtPolisT> somePolissen, const char *aRisico,
                               const char *aRekening)
    {
        fDeel = std::make_unique<LeningdeelDataT>();
        namen.clear();
        int i = 0;
        for (const HDNLdwtPolisT &p : somePolissen) {
            GemengdeVerzekeringDataT &polis = fDeel->GemengdeVerzekeringen.addNew();
            polis.Product.setValue(QLatin1String(p.product));
            polis.IsBankspaar.setValue(p.bankspaar);
            namen[&polis] = QStringLiteral("polis%1").arg(i++);
        }
        fDeel->RisicoVerzekering.getRisicoVerzekering().Product.setValue(QLatin1String(aRisico));
        fDeel->BelegingsRekening.getBeleggingsrekening().Product.setValue(QLatin1String(aRekening));
        namen[&fDeel->RisicoVerzekering.getRisicoVerzekering()] = QStringLiteral("risico");
        namen[&fDeel->BelegingsRekening.getBeleggingsrekening()] = QStringLiteral("rekening");
        fDeel->RentevastPeriode.setValue(rvp.Naam);
        fDeel->Arrangement.setValue(QStringLiteral("PRODUCT"));
        return *fDeel;
    }
    LeningdeelDataT &huidigDeel() { return *fDeel; }

    HDNLeningDeelInvoerT nieuw() const
    {
        HDNLeningDeelInvoerT d;
        d.aLeningdeel = fDeel.get();
        return d;
    }
    static HDNLeningDeelInvoerT overgenomen(int aNummer)
    {
        HDNLeningDeelInvoerT d;
        d.aBestaandDeel = true;
        d.aBestaandVanClient = true;
        d.aBestaandDeelNr = aNummer;
        return d;
    }

    std::unique_ptr<HDNEntiteitT> walkDeel(const QStringList &someSubs, const HDNLeningDeelInvoerT &aDeel)
    {
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("LeningDeel"));
        subs(*e, someSubs);
        HDNWandelInvoerT in = invoer(0);
        in.aParent = &fLening;
        in.aPad = QStringLiteral("LeningDeel");
        in.aVolgnummer = 2;
        WalkLeningDeel(*e, w, in, aDeel);
        return e;
    }

    // Every sub-entity in list order: "weg", "=", or its number with the
    // resolver kind and the named cover it was filled with.
    QStringList dekkingen(const HDNEntiteitT &e) const
    {
        QStringList l;
        for (const auto &item : e.Entiteiten) {
            const HDNEntiteitT &s = *item.second;
            QString t = staat(s);
            const HDNDkwOpnameT *o = van(s);
            if (s.Opnemen && o && o->record) {
                const void *dekking = o->record->gemengd ? static_cast<const void *>(o->record->gemengd)
                                      : o->record->risico ? static_cast<const void *>(o->record->risico)
                                                          : static_cast<const void *>(o->record->belegging);
                const auto naam = namen.find(dekking);
                t += QLatin1Char(' ') + o->soort + QLatin1Char(' ') +
                     (naam == namen.end() ? QStringLiteral("?") : naam->second);
                // A cover is handed this occurrence as parent and its own name as path.
                EXPECT_EQ(o->ouder, &e) << s.Naam.toStdString();
                EXPECT_EQ(o->pad, s.Naam);
            }
            l << t;
        }
        return l;
    }

    AnalyseBestaandeVoorzieningenDataT &bestaand()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    HSKoopFieldT &koopClient()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    }
    bool bankMij = false;
    BlackboxRVPT rvp;
    int passeerMaanden = 0;
    std::map<const void *, QString> namen;

private:
    std::unique_ptr<LeningdeelDataT> fDeel;
    HDNEntiteitT fLening;
};

TEST_F(HDNLeningDeelWalkerTest, ANewPartHandsItsCoversToTheCoverWalkersInOrder)
{
    struct GevalT
    {
        const char *naam;
        bool bank;
        const char *mij;
        std::initializer_list<HDNLdwtPolisT> polissen;
        const char *risico;
        const char *rekening;
        QStringList subs;
        QStringList verwacht;
    };
    const QString fd = QStringLiteral("FinancieleDekking");
    const QString bd = QStringLiteral("BancaireDekking");
    const GevalT gevallen[] = {
        {"policy, term life and account: one per cover, a fourth dropped",
         false, "XX", {{"POLIS", false}}, "RIS", "REK", {fd, fd, fd, fd},
         {"1 FinancieleDekking polis0", "2 RisicoDekking risico", "3 FinancieleDekkingSNS rekening", "weg"}},
        {"ING savings at a lender without bank covers: every policy, then the term life",
         false, "XX", {{"INGSEWV2X2", false}, {"ING2", false}, {"ING3", false}}, "RIS", "", {fd, fd, fd, fd, fd},
         {"1 FinancieleDekking polis0", "2 FinancieleDekking polis1", "3 FinancieleDekking polis2",
          "4 RisicoDekking risico", "weg"}},
        {"bank-cover lender: the bank-savings policy is a bank cover",
         true, "XX", {{"BANKSP", true}}, "RIS", "", {fd, fd, bd, bd},
         {"1 RisicoDekking risico", "weg", "1 BancaireDekking polis0", "weg"}},
        {"bank-cover lender: its own investment accounts are financial covers",
         true, "XX", {}, "", "OBVBEL", {fd, bd}, {"1 FinancieleDekkingSNS rekening", "weg"}},
        {"bank-cover lender: another account is a bank cover",
         true, "XX", {}, "", "REK", {fd, bd}, {"weg", "1 BancaireDekkingBeleggen rekening"}},
        {"Aegon bank savings: every policy a bank cover, none a financial cover",
         true, "XX", {{"AEGBSX2", true}, {"AEGBSX2", true}}, "", "", {bd, bd, bd, fd},
         {"1 BancaireDekking polis0", "2 BancaireDekking polis1", "weg", "weg"}},
        {"lender without bank covers: bank covers dropped",
         false, "XX", {{"POLIS", false}}, "", "", {bd, fd}, {"weg", "1 FinancieleDekking polis0"}},
        {"no lender: bank covers keep their load values", false, "", {{"BANKSP", true}}, "", "", {bd}, {"="}},
        {"an empty policy list is no policy", false, "XX", {}, "", "", {fd}, {"weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        bankMij = g.bank;
        code = QLatin1String(g.mij);
        metMij = !code.isEmpty();
        nieuwDeel(g.polissen, g.risico, g.rekening);
        const auto e = walkDeel(g.subs, nieuw());
        EXPECT_EQ(dekkingen(*e), g.verwacht);
        // The policies go out as covers of this new part.
        for (const HDNDkwOpnameT &o : dkw)
            if (o.record && o.record->gemengd && o.soort == kHDNFinancieleDekkingResolver) {
                EXPECT_EQ(o.record->financieleDekking.aLeningdeel, &huidigDeel());
                EXPECT_FALSE(o.record->financieleDekking.aBestaandLeningdeel);
            }
    }
}

TEST_F(HDNLeningDeelWalkerTest, ACarriedOverPartTakesThePoliciesLinkedToItOnePerCover)
{
    struct GevalT
    {
        const char *naam;
        SoortHypotheekT soort;
        std::initializer_list<std::pair<int, bool>> spaar; // linking and bank savings
        std::initializer_list<int> leven;
        std::initializer_list<int> rekeningen;
        QStringList subs;
        QStringList verwacht;
    };
    const QString fd = QStringLiteral("FinancieleDekking");
    const QString bd = QStringLiteral("BancaireDekking");
    // Part 2 of the current home: linking value 23.
    const GevalT gevallen[] = {
        {"savings part: each linked savings policy its own cover", shSpaarHypotheek,
         {{23, false}, {22, false}, {23, false}}, {}, {}, {fd, fd, fd},
         {"1 FinancieleDekking spaar0", "2 FinancieleDekking spaar2", "weg"}},
        {"life part: the life policies; the bank cover dropped", shLevenHypotheek, {{23, false}}, {23}, {},
         {fd, bd}, {"1 FinancieleDekking leven0", "weg"}},
        {"annuity part: both cover kinds dropped", shAnnuiteitenHypotheek, {{23, false}}, {23}, {23}, {fd, bd},
         {"weg", "weg"}},
        {"bank-savings part: the linked bank-savings policy", shBankspaar, {{23, true}, {23, false}}, {}, {},
         {fd, bd, bd}, {"weg", "1 BancaireDekking spaar0", "weg"}},
        {"investment part: the linked account", shEffectenHypotheek, {}, {}, {22, 23}, {bd, fd},
         {"1 BancaireDekkingBeleggen rekening1", "weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        namen.clear();
        koopClient().Deel2.SoortHypotheek->setValue(g.soort);
        AnalyseBestaandeVoorzieningenDataT &b = bestaand();
        int i = 0;
        for (const auto &[koppeling, bankspaar] : g.spaar) {
            GemengdeVerzekeringDataT &p = b.BestaandeSpaarPolissen.getItems(i);
            p.BestaandePolisVerwerking.setValue(koppeling);
            p.IsBankspaar.setValue(bankspaar);
            namen[&p] = QStringLiteral("spaar%1").arg(i++);
        }
        b.AantalBestaandeSpaarPolissen.setValue(i);
        i = 0;
        for (int koppeling : g.leven) {
            GemengdeVerzekeringDataT &p = b.BestaandeLevenPolissen.getItems(i);
            p.BestaandePolisVerwerking.setValue(koppeling);
            namen[&p] = QStringLiteral("leven%1").arg(i++);
        }
        b.AantalBestaandeLevenPolissen.setValue(i);
        i = 0;
        for (int koppeling : g.rekeningen) {
            BeleggingsrekeningDataT &r = b.BestaandeBeleggingsRekeningen.getItems(i);
            r.BestaandeRekeningVerwerking.setValue(koppeling);
            namen[&r] = QStringLiteral("rekening%1").arg(i++);
        }
        b.AantalBestaandeBeleggingsRekeningen.setValue(i);

        const auto e = walkDeel(g.subs, overgenomen(2));
        EXPECT_EQ(dekkingen(*e), g.verwacht);
        for (const HDNDkwOpnameT &o : dkw)
            if (o.record && o.soort == kHDNFinancieleDekkingResolver) {
                EXPECT_TRUE(o.record->financieleDekking.aGekoppeldBestaand);
                EXPECT_TRUE(o.record->financieleDekking.aBestaandLeningdeel);
                EXPECT_EQ(o.record->financieleDekking.aLeningdeel, nullptr);
            }
    }
}

TEST_F(HDNLeningDeelWalkerTest, TheLendersProductOptionsByArrangement)
{
    struct GevalT
    {
        const char *naam;
        const char *arrangement;
        std::initializer_list<int> kenmerken;
        bool voordeelrente;
        // The private account: "SNSSpaarrekening" and "SNSRegioBudgetPriverekening".
        bool priverekening;
        int vorm;
        int maanden;
        int passeerMaanden;
        bool overgenomen;
        int knopen;
        QStringList verwacht;
    };
    const GevalT gevallen[] = {
        {"IN, features 37 and 38 with the option flag", "IN", {37, 38}, true, false, 1, 120, 0, false, 2,
         {"1 IN003 Voordeelrente optie 3: Offerterente = Passeerrente + Wel boete bij verkoop", "weg"}},
        {"INV, feature 37 only", "INV", {37}, true, false, 1, 120, 0, false, 1,
         {"1 IN002 Voordeelrente optie 2: Wel boete bij verkoop"}},
        {"INW, feature 40 only", "INW", {40}, true, false, 1, 120, 0, false, 1,
         {"1 IN001 Voordeelrente optie 1: Offerterente = Passeerrente"}},
        {"IN without the option flag", "IN", {37, 38}, false, false, 1, 120, 0, false, 1, {"weg"}},
        {"SNSB, feature 72 and the savings account, damping of 120 months", "SNSB", {72}, false, true, 3, 120, 0,
         false, 3, {"1 SN012 Passeren op korte termijn", "2 SN016 SNS Privérekening", "weg"}},
        {"SNSB of 240 months", "SNSB", {72}, false, true, 3, 240, 0, false, 2, {"weg", "weg"}},
        {"SNSB fixed rate", "SNSB", {72}, false, true, 1, 120, 0, false, 1, {"weg"}},
        {"SNSB carried over", "SNSB", {72}, false, true, 3, 120, 0, true, 1, {"weg"}},
        {"SNSRB starting within three months", "SNSRB", {}, false, false, 1, 120, 0, false, 2,
         {"1 RG002 Passeren op korte termijn", "weg"}},
        {"SNSRB within three months with the private account", "SNSRB", {}, false, true, 1, 120, 0, false, 3,
         {"1 RG002 Passeren op korte termijn", "2 RG004 RegioBank Privérekening", "weg"}},
        {"SNSRB starting after the months of the product database", "SNSRB", {}, false, false, 1, 120, 1, false, 1,
         {"weg"}},
        {"SNSRB damping", "SNSRB", {77}, false, false, 3, 120, 0, false, 1, {"weg"}},
        {"FOASRB without the calculation's flags: both", "FOASRB", {}, false, false, 1, 120, 0, true, 3,
         {"1 AU002 ASR Basisrente korting bij boete bij vrijwillige verkoop",
          "2 AU001 ASR Basisrente korting bij afzien van dalrente", "weg"}},
        {"PBV", "PBV", {72}, true, true, 3, 120, 0, false, 2, {"weg", "weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        berekening().ArrangementId.setValue(QLatin1String(g.arrangement));
        berekening().SNSSpaarrekening.setValue(g.priverekening);
        berekening().SNSRegioBudgetPriverekening.setValue(g.priverekening);
        // The part starts a month after the fixture's today.
        berekening().Ingangsdatum.setValue(MakeDate(1, 9, 2026));
        kenmerken(g.kenmerken);
        rvp.Vorm = g.vorm;
        rvp.LooptijdInMaanden = g.maanden;
        passeerMaanden = g.passeerMaanden;
        nieuwDeel({}, "", "").INGVoordeelrenteHypotheekOptie.setValue(g.voordeelrente);
        const auto e = walkDeel(herhaald("HypotheekOpties", g.knopen), g.overgenomen ? overgenomen(1) : nieuw());
        EXPECT_EQ(optieTeksten(*e, QStringLiteral("LeningDeel.HypotheekOpties")), g.verwacht);
    }
}

TEST_F(HDNLeningDeelWalkerTest, CommissionChoiceSpecificationsAndDiscount)
{
    struct GevalT
    {
        const char *naam;
        const char *arrangement;
        bool afwijkend;
        double rvpPerc;
        double looptijdPerc;
        double afsluitPerc;
        double bonus;
        QStringList subs;
        QStringList staten;
        // The specification each walked one was given: code and percentage.
        QStringList specs;
    };
    const QString pk = QStringLiteral("ProvisieKeuze");
    const QString spec = QStringLiteral("ProvisieKeuzeSpec");
    const QString kr = QStringLiteral("KortingsRegeling");
    const GevalT gevallen[] = {
        {"WUH, only the closing commission exchanged", "WUH", true, 0, 0, 0.5, 0, {pk, spec, spec},
         {"1", "1", "weg"}, {"WU003 Uitruilpercentage ten gunste van afsluitprovisie klant 0.5"}},
        {"WUBM, all three exchanges", "WUBM", true, 0.2, 0.3, 0.4, 0, {spec, spec, spec, spec},
         {"1", "2", "3", "weg"},
         {"WU001 Uitruilpercentage eerste rente vast periode 0.2",
          "WU002 Uitruilpercentage gehele looptijd leningdeel 0.3",
          "WU003 Uitruilpercentage ten gunste van afsluitprovisie klant 0.4"}},
        {"NN with a term exchange", "NN", true, 0, 1.0, 0, 0, {pk, spec, spec}, {"1", "1", "weg"},
         {"NN007 perc prov uitruilen voor rentekort gehele looptijd 1"}},
        {"NN without exchange: no commission choice", "NNB", true, 0, 0, 0, 0, {pk, spec}, {"weg", "weg"}, {}},
        {"WUH without deviating choice", "WUH", false, 0, 0, 0.5, 0, {pk, spec}, {"1", "weg"}, {}},
        {"another lender", "SNSB", true, 0, 0, 0.5, 100, {pk, spec, kr}, {"weg", "weg", "weg"}, {}},
        {"IN with a loyalty bonus", "IN", false, 0, 0, 0, 100, {kr}, {"1"}, {}},
        {"IN without bonus", "IN", false, 0, 0, 0, 0, {kr}, {"weg"}, {}},
        {"INV: no discount arrangement", "INV", false, 0, 0, 0, 100, {kr}, {"weg"}, {}},
        {"never sent, and one the walker does not know",
         "IN", false, 0, 0, 0, 0,
         {"RenteAftrekEindDt", "ExtraAflossing", "KredietAfspraak", "AORente", "Onbekend"},
         {"weg", "weg", "weg", "weg", "="}, {}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        berekening().ArrangementId.setValue(QLatin1String(g.arrangement));
        LeningdeelDataT &d = nieuwDeel({}, "", "");
        d.ProvisiekeuzeAfwijkendJN.setValue(g.afwijkend);
        d.WUHUitruilPercRVP.setValue(g.rvpPerc);
        d.UitruilPercLooptijd.setValue(g.looptijdPerc);
        d.UitruilPercAfsluitprovisie.setValue(g.afsluitPerc);
        d.INGloyaliteitsbonus.setValue(g.bonus);
        const auto e = walkDeel(g.subs, nieuw());
        QStringList staten;
        QStringList specs;
        for (const auto &item : e->Entiteiten) {
            const HDNEntiteitT &s = *item.second;
            staten << staat(s);
            const HDNDkwOpnameT *o = van(s);
            if (!s.Opnemen) {
                EXPECT_EQ(o, nullptr) << s.Naam.toStdString();
                continue;
            }
            if (s.Naam == QLatin1String("Onbekend")) {
                EXPECT_EQ(o, nullptr);
                continue;
            }
            // Walked by the loan-part walker itself, its fields to the part's resolver.
            ASSERT_NE(o, nullptr) << s.Naam.toStdString();
            EXPECT_EQ(o->soort, kHDNLeningDeelResolver);
            EXPECT_EQ(o->pad, QStringLiteral("LeningDeel.") + s.Naam);
            EXPECT_EQ(o->volgnummer, 2);
            ASSERT_TRUE(o->leningDeel);
            EXPECT_EQ(o->leningDeel->aLeningdeel, &d);
            if (s.Naam == spec)
                specs << o->leningDeel->aProvisieSpecCode + QLatin1Char(' ') +
                             QString::number(o->leningDeel->aProvisieSpecPct);
        }
        EXPECT_EQ(staten, g.staten);
        EXPECT_EQ(specs, g.specs);
    }
}

TEST_F(HDNLeningDeelWalkerTest, ACarriedOverPartsDiscountFollowsItsLoyaltyAmount)
{
    struct GevalT
    {
        const char *naam;
        int deelNr;
        double loyaliteit;
        QString verwacht;
    };
    const GevalT gevallen[] = {
        {"part 3 with a loyalty amount", 3, 250.0, QStringLiteral("1")},
        {"part 3 without", 3, 0.0, QStringLiteral("weg")},
        {"a number outside the home's parts: untouched", 5, 250.0, QStringLiteral("=")},
    };
    berekening().ArrangementId.setValue(QStringLiteral("INW"));
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        koopClient().Deel3.INGloyaliteits->setValue(g.loyaliteit);
        const auto e = walkDeel({QStringLiteral("KortingsRegeling")}, overgenomen(g.deelNr));
        EXPECT_EQ(staten(*e, QStringLiteral("KortingsRegeling")), QStringList{g.verwacht});
    }
}

// The loan-part resolver is handed the walker's inputs for every field.
TEST_F(HDNLeningDeelWalkerTest, EveryFieldGoesToTheLoanPartResolverWithTheWalkersInputs)
{
    nieuwDeel({}, "", "");
    HDNLeningDeelInvoerT d = overgenomen(4);
    d.aBestaandVanClient = false;
    const auto e = walkDeel({}, d);
    const HDNDkwOpnameT *o = van(*e);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->soort, kHDNLeningDeelResolver);
    EXPECT_EQ(o->veld, QStringLiteral("Veld"));
    EXPECT_EQ(o->pad, QStringLiteral("LeningDeel"));
    EXPECT_EQ(o->volgnummer, 2);
    ASSERT_TRUE(o->leningDeel);
    EXPECT_TRUE(o->leningDeel->aBestaandDeel);
    EXPECT_FALSE(o->leningDeel->aBestaandVanClient);
    EXPECT_EQ(o->leningDeel->aBestaandDeelNr, 4);
    EXPECT_EQ(o->leningDeel->aLeningdeel, nullptr);
}

} // namespace
