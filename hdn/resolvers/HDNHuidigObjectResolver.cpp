#include "hdn/resolvers/HDNHuidigObjectResolver.h"

#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kHoKoopwoning = 1;
constexpr int kHoTweedeHypotheek = 2;
constexpr int kHoVerhogen = 3;
constexpr int kHoOversluiten = 4;
constexpr int kHoAantalDelen = 4;
// Lenders above this HDN version take the newer repayment forms and a "no"
// for a repayment without a present mortgage.
constexpr int kHoNieuweVersie = 100;
constexpr int kHoRangOrdeVersie = 91;

const QString kHoOnbekend = QStringLiteral("XX maatschappij onbekend");
const QString kHoAnders = QStringLiteral("ZZ Anders");
const QString kHoOverbruggingHypothecair = QStringLiteral("01 Overbruggingskrediet met hypothecaire lening");

// What every rule reads of one call: the person whose home it is, the home,
// the calculation's kind and the message lender, with the three conditions
// the rules share.
struct HoContextT : HDNWaardeContextT
{
    HoContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
        : HDNWaardeContextT(aVeld, anAanroep), partner(anAanroep.invoer.vanPartner),
          situatie(anAanroep.wandeling.HuidigeSituatie()),
          persoon(partner ? situatie.getAlgemeneGegevens().getObject().PartnerGegevens
                          : situatie.getAlgemeneGegevens().getObject().ClientGegevens),
          koop((partner ? situatie.getHuidigeWoonsituatiePartner() : situatie.getHuidigeWoonsituatieClient())
                   .getHuidigeWoonsituatie()
                   .Koop),
          soortScenario(int(berekening.SoortScenario.getValue()))
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
        arrangement = wandeling.HuidigArrangement != nullptr;
        mij = arrangementMaatschappij();
        const SpecificatieOnderpandFieldT &spec = situatie.getHuidigeSituatie().getSpecificatie();
        const int woonsituatie =
            int((partner ? spec.HuidigeWoonSituatiePartner : spec.HuidigeWoonSituatieClient).getValue());
        const bool koopwoning = woonsituatie == kHoKoopwoning;
        teVerkopen = (soortScenario == 0 || soortScenario == 1) && koopwoning;
        onbelast = koop.HypothecairOnbelast.getValue() && koopwoning;
        const KoopLeningdeelVeldenT &deel1 = koop.deel(1);
        huidigeHypotheek = (koopwoning && (deel1.BedragBox1->getValue() > 0 || deel1.BedragBox3->getValue() > 0)) ||
                           deel1.RVP->getValue() > 0 || !deel1.SoortHypotheek->getDisplayName().isEmpty();
    }

    const bool partner;
    HuidigeSituatieFieldT &situatie;
    PersoonsGegevensFieldT &persoon;
    HSKoopFieldT &koop;
    const int soortScenario;
    bool arrangement = false;
    BlackboxMaatschappijP mij;
    bool teVerkopen = false;
    bool onbelast = false;
    bool huidigeHypotheek = false;

    QString mijCode() const { return mij ? mij->MaatspCode : QString(); }
    bool mijIs(std::initializer_list<const char *> someCodes) const { return mij && HDNCodeIn(mij->MaatspCode, someCodes); }
    // Without a lender record the older column applies: no version above it.
    bool nieuweVersie() const { return mij && mij->HDNversie > kHoNieuweVersie; }
    bool verkocht() const { return koop.Verkocht.getValue(); }
    // The present balance of all parts (box 1 and box 3).
    double saldo() const
    {
        double s = 0.0;
        for (int n = 1; n <= kHoAantalDelen; ++n)
            s += koop.deel(n).getBedrag();
        return s;
    }
    // The part an occurrence of "HuidigLeningdeel" describes: 1..4 from
    // either counter, else 0.
    int deelNummer() const
    {
        const HDNObjectResolveT *stand = aanroep.extra.object;
        if (!stand)
            return 0;
        for (int n : {stand->aLeningdeelTeller, stand->aMeeverhuisNummer})
            if (n >= 1 && n <= kHoAantalDelen)
                return n;
        return 0;
    }
    // The present lender as HDN code and name ("ZZ Anders" for a name the
    // HDN table lacks); empty without a lookup.
    QString financierTekst() const
    {
        const HDNProductGegevensT &p = wandeling.Producten();
        return p.hdnMaatschappijCodeEnNaam ? p.hdnMaatschappijCodeEnNaam(koop.Geldverstrekker.getValue()) : QString();
    }
    static bool accepteert(const QString &aCode, const QString &aTekst)
    {
        return HDNDekkingRegelsT::programma().Accepteert(aCode, aTekst);
    }
    // An amount with the requirement of its dossier field.
    void bedragVan(DataFloatFieldT &aBron) const
    {
        bedrag(aBron.getValue());
        markeer(aBron);
    }
};

using HoRegelT = void (*)(const HoContextT &);
struct HoRijT
{
    const char *naam;
    HoRegelT regel;
};

template <std::size_t N>
bool hoPasToe(const HoContextT &c, const std::array<HoRijT, N> &someRijen)
{
    for (const HoRijT &rij : someRijen)
        if (c.veld.Naam == QLatin1String(rij.naam)) {
            rij.regel(c);
            return true;
        }
    return false;
}

// ---- the home itself -------------------------------------------------------------------

const QString &hoConstructie(int aType)
{
    static const std::array<QString, 15> kCodes = {
        QString(),
        QStringLiteral("01 Maatschappelijk Gebonden Eigendom (MGE)"),
        QStringLiteral("02 Maatschappelijk Verantwoord Eigendom (MVE)"),
        QStringLiteral("03 Koopgarant"),
        QStringLiteral("04 Koopzeker"),
        QStringLiteral("05 Koop Goedkoop"),
        QStringLiteral("06 Slimmer Kopen (voorheen: Profijtwoning)"),
        QStringLiteral("07 Beterkoop"),
        QStringLiteral("08 Betaalbaar Koopwoning Systeem"),
        QStringLiteral("09 KmK-woning (Kopen met Korting)"),
        QStringLiteral("10 Koop Voordeel-woningen"),
        QStringLiteral("11 Koopcomfort-bepalingen (versie 1 april 2007, of later)"),
        QStringLiteral("12 Verrassend Wonen"),
        QStringLiteral("13 Betaalbare Koopwoningen Zaanstad (BKZ)"),
        QStringLiteral("99 Anders"),
    };
    static const QString kGeen;
    return aType > 0 && aType < int(kCodes.size()) ? kCodes[std::size_t(aType)] : kGeen;
}

void hoOverbruggingsSoort(const HoContextT &c)
{
    if (!c.arrangement)
        return;
    if (!c.mij || !c.teVerkopen) {
        c.laatWeg();
        return;
    }
    const HypotheekBerekeningItemDataT &b = c.berekening;
    if (b.Overbrugging.getValue()) {
        if (b.OverbruggingsSoort.getDisplayName().isEmpty())
            c.laatWeg();
        else
            c.tekst(int(b.OverbruggingsSoort.getValue()) == 1
                        ? QStringLiteral("02 Overbruggingskrediet met pos/neg hypotheekverklaring")
                        : kHoOverbruggingHypothecair);
    } else if (c.mijCode() == QLatin1String("AU")) {
        c.tekst(kHoOverbruggingHypothecair);
    } else {
        c.laatWeg();
    }
}

void hoAflossen(const HoContextT &c)
{
    if (!c.arrangement || !c.mij) {
        c.laatWeg();
        return;
    }
    if (c.mijIs({"SN", "RG", "BL"})) {
        if (c.teVerkopen)
            c.laatWeg();
        else
            c.jaNee(c.soortScenario != kHoTweedeHypotheek && c.soortScenario != kHoVerhogen);
    } else if (c.mijIs({"AV", "NN", "WF"}) && c.huidigeHypotheek) {
        c.jaNee(c.soortScenario == kHoOversluiten);
    } else {
        c.laatWeg();
    }
}

const std::array kHoEigenVelden = {
    HoRijT{"CodeObject",
           [](const HoContextT &c) {
               QString code;
               HDNObjectSoortCode(int(c.koop.SoortWoning.getValue()), code);
               // Written also when the kind has no code.
               c.tekst(code);
               c.markeer(c.koop.SoortWoning);
           }},
    HoRijT{"ObjectOmschr", [](const HoContextT &c) { c.laatWeg(); }},
    HoRijT{"Gemeente", [](const HoContextT &c) { c.laatWeg(); }},
    HoRijT{"Land", [](const HoContextT &c) { c.laatWeg(); }},
    HoRijT{"RenteBijschrijving", [](const HoContextT &c) { c.laatWeg(); }},
    HoRijT{"CodeVerhuur", [](const HoContextT &c) { c.laatWeg(); }},
    HoRijT{"Huurinkomsten", [](const HoContextT &c) { c.laatWeg(); }},
    HoRijT{"VerpandenHuur", [](const HoContextT &c) { c.laatWeg(); }},
    // An address part the adviser left empty is no value: it stays out
    // rather than being sent blank.
    HoRijT{"StraatNaam", [](const HoContextT &c) { c.geknipt(c.persoon.Straat.getValue(), 24); }},
    HoRijT{"HuisNr",
           [](const HoContextT &c) {
               const QString nummer = c.persoon.Huisnummer.getValue();
               c.geknipt(nummer, int(nummer.size()));
           }},
    HoRijT{"HuisNrToevoeging", [](const HoContextT &c) { c.geknipt(c.persoon.Huisnummertoevoeging.getValue(), 4); }},
    HoRijT{"Postcode",
           [](const HoContextT &c) {
               if (!c.mij)
                   return;
               QString postcode = c.persoon.Postcode.getValue();
               postcode.remove(QLatin1Char(' '));
               c.geknipt(postcode, 9);
           }},
    HoRijT{"PlaatsNaam", [](const HoContextT &c) { c.geknipt(c.persoon.Plaats.getValue(), 30); }},
    HoRijT{"TeVerkopen", [](const HoContextT &c) { c.jaNee(c.teVerkopen); }},
    HoRijT{"VerkochtJN", [](const HoContextT &c) { c.jaNee(c.verkocht()); }},
    HoRijT{"VerkoopakteJN",
           [](const HoContextT &c) {
               if (c.verkocht())
                   c.jaNee(c.koop.VerkoopakteAanwezig.isJa());
               else
                   c.laatWeg();
           }},
    HoRijT{"VerkoopPrijs",
           [](const HoContextT &c) {
               if (c.teVerkopen || c.verkocht())
                   c.bedragVan(c.koop.VVW);
               else
                   c.laatWeg();
           }},
    HoRijT{"ExecWaarde",
           [](const HoContextT &c) {
               if (c.teVerkopen && c.verkocht())
                   c.laatWeg();
               else
                   c.bedragVan(c.koop.Executiewaarde);
           }},
    HoRijT{"MarktWaarde",
           [](const HoContextT &c) {
               if (c.teVerkopen && c.verkocht())
                   c.laatWeg();
               else
                   c.bedragVan(c.koop.VVW);
           }},
    HoRijT{"VOVWaarde",
           [](const HoContextT &c) {
               if (!c.teVerkopen && c.verkocht())
                   c.laatWeg();
               else
                   c.bedragVan(c.koop.VVW);
           }},
    HoRijT{"OverbruggingJN", [](const HoContextT &c) { c.jaNee(c.berekening.Overbrugging.getValue()); }},
    HoRijT{"OverbruggingsBedrag",
           [](const HoContextT &c) {
               if (c.berekening.Overbrugging.getValue())
                   c.bedrag(c.berekening.OverbruggingBedrag.getValue());
               else
                   c.laatWeg();
           }},
    HoRijT{"OverbruggingsKosten",
           [](const HoContextT &c) {
               const double kosten = c.berekening.OverbruggingKosten.getValue();
               if (c.berekening.Overbrugging.getValue() && kosten > 0)
                   c.bedrag(kosten);
               else
                   c.laatWeg();
           }},
    HoRijT{"OverbruggingsRente",
           [](const HoContextT &c) {
               if (c.berekening.Overbrugging.getValue())
                   c.tekst(QStringLiteral("02 Variabele rente"));
               else
                   c.laatWeg();
           }},
    HoRijT{"OverbruggingsSoort", &hoOverbruggingsSoort},
    HoRijT{"HuidigeFinancieringJN", [](const HoContextT &c) { c.jaNee(!c.onbelast); }},
    HoRijT{"Aflossen", &hoAflossen},
    HoRijT{"AanvragerBestaandeHypotheek",
           [](const HoContextT &c) {
               if (c.onbelast) {
                   c.laatWeg();
                   return;
               }
               c.veld.IsReferentie = true;
               c.tekst(c.partner ? QStringLiteral("ref3") : QStringLiteral("ref2"));
           }},
    HoRijT{"VerkoopOnderVoorwaardenJN",
           [](const HoContextT &c) { c.jaNee(c.koop.VerkoopOnderVoorwaardenAanwezig.getValue()); }},
    HoRijT{"VerkoopOnderVoorwaardenConstructie",
           [](const HoContextT &c) {
               const QString &code = hoConstructie(int(c.koop.VerkoopOnderVoorwaardeType.getValue()));
               if (c.koop.VerkoopOnderVoorwaardenAanwezig.getValue() && !code.isEmpty())
                   c.tekst(code);
               else
                   c.laatWeg();
           }},
};

// ---- the present financing ------------------------------------------------------------

// A "yes/no" on repaying the present mortgage when it fails the test: the
// newer versions say no, the older leave the field out (so does a message
// without a lender record).
void hoAflossenZonderHypotheek(const HoContextT &c)
{
    if (c.nieuweVersie())
        c.jaNee(false);
    else
        c.laatWeg();
}

void hoFinancierBestaandeHyp(const HoContextT &c)
{
    if (!c.huidigeHypotheek) {
        c.tekst(kHoOnbekend);
        return;
    }
    const QString t = c.financierTekst();
    if (t.isEmpty()) {
        c.tekst(kHoOnbekend);
        return;
    }
    if (!c.arrangement || !c.mij)
        return;
    if (c.mijCode() == QLatin1String("OV")) {
        c.tekst(HoContextT::accepteert(c.mijCode(), t) ? t : kHoAnders);
        return;
    }
    c.tekst(t);
    c.situatie.getHuidigeSituatie().getHuidigeWoonsituatie().Koop.Geldverstrekker.setState(0);
}

void hoOmschrFinancier(const HoContextT &c)
{
    if (!c.huidigeHypotheek) {
        c.laatWeg();
        return;
    }
    const QString t = c.financierTekst();
    const QString naam = LeftChars(c.koop.Geldverstrekker.getValue(), 35);
    if (t == kHoAnders) {
        c.tekst(naam);
        c.koop.Geldverstrekker.setState(0);
    } else if (c.arrangement && c.mij && c.mijCode() == QLatin1String("OV") &&
               !HoContextT::accepteert(c.mijCode(), t)) {
        c.tekst(naam);
    } else {
        c.laatWeg();
    }
}

const std::array kHoFinanciering = {
    HoRijT{"AflossenJN",
           [](const HoContextT &c) {
               if (!c.huidigeHypotheek)
                   hoAflossenZonderHypotheek(c);
               else if (c.soortScenario == kHoOversluiten)
                   c.jaNee(true);
               else if (c.berekening.getScenariosVervolg().HypotheekMeeverhuizen.getValue())
                   c.jaNee(false);
               else
                   c.jaNee(c.soortScenario == 0 || c.soortScenario == 1);
           }},
    HoRijT{"FinancierBestaandeHyp", &hoFinancierBestaandeHyp},
    HoRijT{"OmschrFinancier", &hoOmschrFinancier},
    HoRijT{"SaldoBestaandeHyp",
           [](const HoContextT &c) {
               if (c.huidigeHypotheek)
                   c.bedrag(c.saldo());
               else if (c.arrangement && c.mijIs({"SN", "IN"}))
                   c.bedrag(0.0);
               else
                   c.laatWeg();
           }},
    HoRijT{"OorsprHoofdsom",
           [](const HoContextT &c) {
               double s = 0.0;
               for (int n = 1; n <= kHoAantalDelen; ++n)
                   s += c.koop.deel(n).OorsprBedrag->getValue();
               c.bedrag(s);
           }},
    HoRijT{"AflossingsvrijDeel",
           [](const HoContextT &c) {
               if (c.arrangement && c.mijIs({"IN", "NN"}) && c.huidigeHypotheek)
                   c.bedrag(c.situatie.getHuidigeSituatie().getBestaandeVoorzieningenBedrag(!c.partner));
               else
                   c.laatWeg();
           }},
    // The deed as registered: what is owed on it now plus the room the
    // adviser typed as "Ruimte hypothecaire inschrijving" (the same sum the
    // calculation takes for the registration of an increase).
    HoRijT{"BedragInschrijving",
           [](const HoContextT &c) { c.bedrag(c.saldo() + std::max(0.0, c.koop.HypothecaireInschrijving.getValue())); }},
    HoRijT{"NrBestaandeHyp",
           [](const HoContextT &c) {
               const QString nummer = c.koop.HypotheekNummer.getValue();
               if (!nummer.isEmpty())
                   c.tekst(LeftChars(nummer, 20));
               else if (c.soortScenario == kHoTweedeHypotheek || c.soortScenario == kHoVerhogen ||
                        (c.arrangement && c.mijCode() == QLatin1String("AU")))
                   c.tekst(QStringLiteral("onbekend"));
           }},
    HoRijT{"EigenWonSchuld",
           [](const HoContextT &c) {
               double s = 0.0;
               for (int n = 1; n <= kHoAantalDelen; ++n)
                   s += c.koop.deel(n).BedragBox1->getValue();
               c.bedrag(s);
           }},
    HoRijT{"Garantie",
           [](const HoContextT &c) {
               c.tekst(c.koop.NHGgarantie.getValue() ? QStringLiteral("01 NHG-garantie")
                                                     : QStringLiteral("03 geen garantie"));
           }},
    HoRijT{"RangOrde",
           [](const HoContextT &c) {
               if (c.arrangement && c.mij && (c.mijIs({"AV", "WF"}) || c.mij->HDNversie > kHoRangOrdeVersie))
                   c.geheel(c.soortScenario == kHoTweedeHypotheek ? 2 : 1);
               else
                   c.laatWeg();
           }},
    HoRijT{"HuidigRenteBedrag",
           [](const HoContextT &c) {
               const HuidigeSituatieDataT &s = c.situatie.getHuidigeSituatie();
               c.bedrag(c.partner ? s.getRenteHuidigeHypotheekPartner() : s.getRenteHuidigeHypotheekClient());
           }},
    HoRijT{"HuidigInlegBedrag", [](const HoContextT &c) { c.laatWeg(); }},
    HoRijT{"OVBRenteverlies", [](const HoContextT &c) { c.laatWeg(); }},
};

// ---- a present loan part ----------------------------------------------------------------

// The repayment form of a part by its kind (0..10), in the newer and the
// older column.
struct HoAflossingsVormT
{
    const char *nieuw;
    const char *oud;
};
constexpr std::array<HoAflossingsVormT, 11> kHoAflossingsVormen = {{
    {"05 Aflossingsvrij", "05 Aflossingsvrij"},
    {"01 Annuiteit", "01 Annuiteit"},
    {"02 Lineair", "02 Lineair"},
    {"03 Levensverzekering", "04 Spaarverzekering"},
    {"03 Levensverzekering", "03 Levensverzekering"},
    {"09 Krediet of bankhypotheek", "09 Krediet of bankhypotheek"},
    {"10 Beleggingshypotheek", "10 Beleggingshypotheek"},
    {"03 Levensverzekering", "11 Hybride hypotheek"},
    {"03 Levensverzekering", "12 Unit Linked"},
    {"13 Spaarrekening", "13 Spaarrekening"},
    {"10 Beleggingshypotheek", "10 Beleggingshypotheek"},
}};
constexpr int kHoKredietHypotheek = 5;

struct HoDeelContextT
{
    const HoContextT &c;
    const int nummer;
    const KoopLeningdeelVeldenT &deel;
};
using HoDeelRegelT = void (*)(const HoDeelContextT &);
struct HoDeelRijT
{
    const char *naam;
    HoDeelRegelT regel;
};

const std::array kHoLeningdeel = {
    HoDeelRijT{"AflossenJN",
               [](const HoDeelContextT &d) {
                   const HoContextT &c = d.c;
                   const bool meeverhuizen = c.berekening.getScenariosVervolg().HypotheekMeeverhuizen.getValue();
                   if (d.deel.Meeverhuizen->getValue())
                       c.jaNee(false);
                   else if (!c.huidigeHypotheek)
                       hoAflossenZonderHypotheek(c);
                   else if (c.soortScenario == kHoOversluiten)
                       c.jaNee(true);
                   else if (c.partner)
                       c.jaNee(meeverhuizen);
                   else
                       c.jaNee(meeverhuizen || c.soortScenario == 0 || c.soortScenario == 1);
               }},
    HoDeelRijT{"AflossingsVormHuidigLeningdeel",
               [](const HoDeelContextT &d) {
                   const int soort = int(d.deel.SoortHypotheek->getValue());
                   if (soort < 0 || soort >= int(kHoAflossingsVormen.size())) {
                       d.c.laatWeg();
                       return;
                   }
                   const HoAflossingsVormT &vorm = kHoAflossingsVormen[std::size_t(soort)];
                   if (d.c.arrangement && d.c.mijCode() == QLatin1String("AE") && soort == kHoKredietHypotheek)
                       d.c.tekst(QStringLiteral("05 Aflossingsvrij"));
                   else
                       d.c.tekst(QString::fromLatin1(d.c.nieuweVersie() ? vorm.nieuw : vorm.oud));
               }},
    HoDeelRijT{"RenteVastInMndHuidigLeningdeel",
               [](const HoDeelContextT &d) {
                   // The first two parts report the period agreed at the start.
                   if (d.deel.RVP->getValue() <= 0)
                       d.c.laatWeg();
                   else
                       d.c.geheel(d.nummer <= 2 ? d.deel.OorsprRVP->getValue() : d.deel.RVP->getValue());
               }},
    HoDeelRijT{"NrHuidigLeningdeel", [](const HoDeelContextT &d) { d.c.geknipt(d.deel.Nummer->getValue(), 35); }},
    HoDeelRijT{"DuurInMndHuidigLeningdeel",
               [](const HoDeelContextT &d) {
                   if (d.deel.Looptijd->getValue() <= 0)
                       d.c.laatWeg();
                   else
                       d.c.geheel(d.deel.Looptijd->getValue());
               }},
    HoDeelRijT{"BedragHuidigLeningdeel", [](const HoDeelContextT &d) { d.c.bedrag(d.deel.getBedrag()); }},
    HoDeelRijT{"RestantSaldoHuidigLeningdeel", [](const HoDeelContextT &d) { d.c.bedrag(d.deel.getBedrag()); }},
    HoDeelRijT{"RentePctHuidigLeningdeel", [](const HoDeelContextT &d) { d.c.percentage(d.deel.Rente->getValue()); }},
    HoDeelRijT{"PctConsumptiefHuidigLeningdeel",
               [](const HoDeelContextT &d) {
                   const double box1 = d.deel.BedragBox1->getValue();
                   const double box3 = d.deel.BedragBox3->getValue();
                   if (box1 <= 0 && box3 <= 0)
                       d.c.laatWeg();
                   else
                       d.c.percentage(box3 / (box1 + box3) * 100.0);
               }},
};

void hoLeningdeel(const HoContextT &c)
{
    const int n = c.deelNummer();
    if (n == 0)
        return;
    const HoDeelContextT d{c, n, c.koop.deel(n)};
    for (const HoDeelRijT &rij : kHoLeningdeel)
        if (c.veld.Naam == QLatin1String(rij.naam)) {
            rij.regel(d);
            return;
        }
}

} // namespace

void ResolveHuidigObject(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HoContextT c(aVeld, anAanroep);
    c.wandeling.HuidigPersoon = &c.persoon;
    const QString wie = QStringLiteral("de huidige woning");
    const QString &pad = anAanroep.invoer.aPad;
    // The entity's own names occur in none of its sub-entities.
    if (hoPasToe(c, kHoEigenVelden))
        return;
    if (pad == QLatin1String("HuidigObject.VerkoopDt") || pad == QLatin1String("HuidigObject.OntbVwdnDt")) {
        HDNDatumDeel(c, c.koop.EinddatumOntbVwd.getValue(), wie);
    } else if (pad == QLatin1String("HuidigObject.HuidigeFinanciering.OorspronkelijkeIngDt")) {
        HDNDatumDeel(c, c.koop.deel(1).IngangsDatum->getValue(), wie);
    } else if (pad == QLatin1String("HuidigObject.AanvragerBestaandeHyp")
               && aVeld.Naam == QLatin1String("RefPartijNAWData")) {
        aVeld.IsReferentie = true;
        c.tekst(c.partner ? QStringLiteral("ref3") : QStringLiteral("ref2"));
    } else if (pad == QLatin1String("HuidigObject.HuidigeFinanciering")) {
        hoPasToe(c, kHoFinanciering);
    } else if (pad == QLatin1String("HuidigObject.HuidigeFinanciering.HuidigLeningdeel")) {
        hoLeningdeel(c);
    }
}
