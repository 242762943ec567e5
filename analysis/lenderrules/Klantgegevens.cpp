// The applicant, income and property checks of the validation engine: what
// the maximum-mortgage test and the scenario engine run alone, and the whole
// mortgage validation runs as one of its steps. Each check raises coded
// messages of the lender's catalogue (voegMeldingToe).

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/ValidatieControle.h"

#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/catalogue/PersonEnums.h"
#include "core/enum/Enumerations.h"
#include "products/constants/Constanten.h"
#include "products/productdb/ValWaarden.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using T = ValidatieInvoerT;

// Kinds of transaction (SoortTransactie).
constexpr int kTrNieuwbouw = 1;
constexpr int kTrBestaand = 2;
constexpr int kTrOversluiten = 3;
constexpr int kTrVerhogen = 4;
constexpr int kTrTweede = 5;
constexpr int kTrOmzetten = 7;

constexpr int kDienstverbandDGA = 12;
constexpr int kRekenwijzeZelfstandig = 2;

// An amount of the input for arithmetic: "not given" counts as 0.
double bedrag(double aWaarde)
{
    return T::isOpgegeven(aWaarde) ? aWaarde : 0.0;
}

bool bevat(std::initializer_list<int> aLijst, int aWaarde)
{
    return std::find(aLijst.begin(), aLijst.end(), aWaarde) != aLijst.end();
}

bool bevatTekst(std::initializer_list<const char *> aLijst, const QString &aWaarde)
{
    return std::any_of(aLijst.begin(), aLijst.end(),
                       [&aWaarde](const char *c) { return aWaarde == QLatin1String(c); });
}

// The nationality sets of the residence rules, as country codes.
bool inSetA(const QString &aLand)
{
    return bevatTekst({"AT", "BE", "BG", "CH", "CZ", "DE", "DK", "EE", "ES", "FR", "GB", "GI", "GR", "HU", "IE", "IT",
                       "LI", "LT", "LU", "MT", "NL", "NO", "PL", "PT", "RO", "SI", "SK", "CY", "FI", "IS", "LV", "SE"},
                      aLand);
}

bool inSetB(const QString &aLand)
{
    return inSetA(aLand) && !bevatTekst({"CH", "LI", "NO", "IS"}, aLand);
}

bool inSetC(const QString &aLand)
{
    return bevatTekst({"AT", "BE", "DE", "DK", "ES", "FR", "GB", "GI", "GR", "IE", "IT", "LU", "NL", "PT", "FI", "SE"},
                      aLand);
}

bool vergunningOnbepaald(int aVergunning)
{
    return aVergunning == 1 || aVergunning == 4;
}

// The income of the employments in use whose kind is one of aSoorten.
double inkomenVanSoorten(const InkomenT &anInkomen, std::initializer_list<int> aSoorten)
{
    double totaal = 0;
    const int aantal = std::clamp(int(anInkomen.AantalDienstverbanden), 0, InkomenT::kDienstverbanden);
    for (int i = 0; i < aantal; ++i) {
        const InkomenPartT &deel = anInkomen.Dienstverbanden[std::size_t(i)];
        if (bevat(aSoorten, deel.SoortDienstverband))
            totaal += deel.getTotaalInkomen();
    }
    return totaal;
}

// One row of a loan-to-value table by arrangement.
struct LTVTabelT
{
    double standaard;
    std::initializer_list<std::pair<const char *, double>> perArrangement;
    int melding;

    double maximum(const QString &anArrangement) const
    {
        for (const auto &[code, max] : perArrangement)
            if (anArrangement == QLatin1String(code))
                return max;
        return standaard;
    }
};

const LTVTabelT kLTV239Gewoon{95, {{"ELQWAL", 90}, {"ELQWAM", 90}, {"ELQWAH", 90}, {"ELQWAEH", 85}, {"ELQWASH", 80},
                                   {"ELQWAU", 75}}, 215};
const LTVTabelT kLTV239Zelfstandig{kLTV239Gewoon.standaard, kLTV239Gewoon.perArrangement, 216};
const LTVTabelT kLTV239Afwijkend{85, {{"ELQWAL", 80}, {"ELQWAM", 75}, {"ELQWAH", 70}, {"ELQWAEH", 70},
                                      {"ELQWASH", 70}, {"ELQWAU", 70}}, 217};
const LTVTabelT kLTV133Gewoon{95, {{"ELQWSA", 90}, {"ELQWSB", 90}, {"ELQWSC", 90}, {"ELQWSD", 85}, {"ELQWSE", 80},
                                   {"ELQWSF", 75}}, 218};
const LTVTabelT kLTV133Zelfstandig{kLTV133Gewoon.standaard, kLTV133Gewoon.perArrangement, 219};
const LTVTabelT kLTV133Afwijkend{85, {{"ELQWSA", 80}, {"ELQWSB", 75}, {"ELQWSC", 70}, {"ELQWSD", 70},
                                      {"ELQWSE", 70}, {"ELQWSF", 70}}, 220};

} // namespace

// The checks of one run on one engine; B is the mortgage in the test, EW the
// forced-sale value.
class KlantgegevensControleT : private ValidatieControleT
{
public:
    explicit KlantgegevensControleT(BlackboxHypotheekValidatieT &anEngine)
        : ValidatieControleT(anEngine), B(bedrag(anEngine.Hypotheekbedrag)), EW(anEngine.Executiewaarde)
    {
    }

    void voerUit();
    void minimaleWaarde();

private:
    bool tweeAanvragers() const { return T::isOpgegeven(e.AantalAanvragers) && e.AantalAanvragers >= 2; }
    // A forced-sale value to divide by: given and not 0.
    bool ewBruikbaar() const { return T::isOpgegeven(EW) && EW != 0; }
    bool isAankoop() const { return e.SoortTransactie == kTrNieuwbouw || e.SoortTransactie == kTrBestaand; }

    void zelfstandig();
    void verplichteInvoer();
    void nhgGrens();
    void leeftijden();
    void leeftijd(int aLeeftijd, bool aGescheiden, int aMeldingMin, int aMeldingMax);
    void opleiding();
    void verhogenEnTweede();
    void woningtypeDB();
    void lender128();
    void waarden();
    void hypotheekGrens();
    void lender227();
    void ltvTabellen();
    void aanvragersEnKoopsubsidie();
    void minimumWaarden();
    void bosKoopsom();
    void ouderen();
    void inkomenTest();
    void nieuwbouw();
    void taxatie();
    void woningtypes();
    void nationaliteit();
    void nationaliteitZonderNHG(int aNationaliteit, int aVergunning, int aMeldingC, int aMeldingBOnbepaald,
                                int aMeldingBAnders);
    void zelfstandigeLenders();
    void inkomenSoorten();
    void looptijd();

    double B;
    const double EW;
    bool S = false;
};

void KlantgegevensControleT::voerUit()
{
    zelfstandig();
    // 2.
    if (e.SNSPersoneel && mij != 283)
        melding(238);
    else if (!e.SNSPersoneel && mij == 283)
        melding(239);
    if (mij == 398 && !e.NHG)
        melding(267);
    verplichteInvoer();
    nhgGrens();
    leeftijden();
    opleiding();
    verhogenEnTweede();
    woningtypeDB();
    lender128();
    waarden();
    hypotheekGrens();
    lender227();
    ltvTabellen();
    aanvragersEnKoopsubsidie();
    minimumWaarden();
    // 18. A ground lease that ends within the term, before the lender's
    // least remaining months.
    if (T::isOpgegeven(e.ErfpachtResterendeMaanden) && e.ErfpachtResterendeMaanden >= 1 &&
        T::isOpgegeven(e.LooptijdMaanden) && e.ErfpachtResterendeMaanden < e.LooptijdMaanden)
        if (const BlackboxValidatieT *r = regel(65); r && e.ErfpachtResterendeMaanden < r->waardeFloat)
            melding(98, r->waardeFloat);
    bosKoopsom();
    ouderen();
    // 21.
    if (mij == 128 && !e.NHG &&
        (inkomenVanSoorten(e.InkomenClient, {5, 17, 18, 19}) > 0 ||
         (tweeAanvragers() && inkomenVanSoorten(e.InkomenPartner, {5, 17, 18, 19}) > 0)))
        melding(166);
    // 22.
    if (bevat({271, 190, 201, 200, 188, 189, 293}, mij) && !e.NHG &&
        ((T::isOpgegeven(e.LeeftijdClient) && e.LeeftijdClient >= 61) ||
         (T::isOpgegeven(e.LeeftijdPartner) && e.LeeftijdPartner >= 61)) &&
        T::isOpgegeven(EW) && bedrag(e.Financieringskosten) > EW)
        melding(193);
    // 23.
    const double verbouwing = bedrag(e.Verbouwing);
    const double marktwaarde = bedrag(e.Marktwaarde);
    if (verbouwing > 0 && marktwaarde > 0 && regel(133) &&
        e.vergelijkValidatieFloat(2, 133, 0, verbouwing / marktwaarde * 100))
        melding(150, regel(133)->waardeFloat);
    // 24.
    if (verbouwing > 0 && bedrag(e.ExecutiewaardeHuidig) != 0) {
        const double l2 = B / e.ExecutiewaardeHuidig * 100;
        if (const BlackboxValidatieT *r15 = regel(15)) {
            double max = r15->waardeFloat;
            if (e.AOVKoopsomMeegefinancierd)
                if (const BlackboxValidatieT *r104 = regel(104))
                    max += r104->waardeFloat;
            if (l2 > max) {
                e.Verbouwing125 = true;
                if (groep("NIB") && verbouwing > waarde(16, 2500) && verbouwing < waarde(17, 10000))
                    melding(119);
            }
        }
    }
    inkomenTest();
    nieuwbouw();
    taxatie();
    woningtypes();
    nationaliteit();
    zelfstandigeLenders();
    inkomenSoorten();
    looptijd();
    minimaleWaarde();
}

// 1. Self-employed: a business figure above 0 (client, or partner of two
// applicants), or a director-major-shareholder employment of the client.
void KlantgegevensControleT::zelfstandig()
{
    S = e.InkomenClient.Ondernemer.getGemiddeldDrieJaar() > 0 ||
        (tweeAanvragers() && e.InkomenPartner.Ondernemer.getGemiddeldDrieJaar() > 0);
    for (const InkomenPartT &deel : e.InkomenClient.Dienstverbanden)
        if (deel.SoortDienstverband == kDienstverbandDGA)
            S = true;
}

// 3.
void KlantgegevensControleT::verplichteInvoer()
{
    if (!T::isOpgegeven(e.LooptijdMaanden) || e.LooptijdMaanden < 1)
        melding(82);
    if (!T::isOpgegeven(e.AantalAanvragers) || e.AantalAanvragers == 0)
        melding(36);
    if (!ewBruikbaar())
        melding(29);
    if (!T::isOpgegeven(e.LeeftijdClient) || e.LeeftijdClient == 0)
        melding(38);
    if (!T::isOpgegeven(e.Hypotheekbedrag) || e.Hypotheekbedrag == 0)
        melding(43);
}

// 4. The NHG loan limit goes into rule 14 of the general set, where the
// mortgage validation compares it.
void KlantgegevensControleT::nhgGrens()
{
    if (e.NHG) {
        const bool metAfkoopOfBelasting =
            bedrag(e.AfkoopErfpacht) > 0 || bedrag(e.AfkoopExPartner) > 0 || bedrag(e.Overdrachtsbelasting) > 0;
        const double grens = isAankoop() || metAfkoopOfBelasting
                                 ? waarde(NormWaarde::KostengrensNHG, NormWaarde::Standaard(NormWaarde::KostengrensNHG))
                                 : waarde(NormWaarde::KostengrensNHGKostenKoper,
                                          NormWaarde::Standaard(NormWaarde::KostengrensNHGKostenKoper));
        if (TBlackboxHypotheekValidatieDB *algemeen = e.getNHGValidatieDB())
            algemeen->setValidatieWaarde(14, grens);
    }
    if (e.LoonbeslagClient || (tweeAanvragers() && e.LoonbeslagPartner))
        melding(266);
}

// 5.
void KlantgegevensControleT::leeftijden()
{
    leeftijd(e.LeeftijdClient, e.GescheidenClient, 46, 48);
    if (tweeAanvragers())
        leeftijd(e.LeeftijdPartner, e.GescheidenPartner, 47, 49);
}

// A dissolved marriage lifts a minimum age of 18; a minimum below 18 raises
// nothing.
void KlantgegevensControleT::leeftijd(int aLeeftijd, bool aGescheiden, int aMeldingMin, int aMeldingMax)
{
    if (!T::isOpgegeven(aLeeftijd))
        return;
    if (const BlackboxValidatieT *r34 = eigen(34)) {
        const int minimum = r34->waardeInteger;
        if (((minimum == 18 && !aGescheiden) || minimum >= 19) && aLeeftijd < minimum)
            melding(aMeldingMin, minimum - 1);
    }
    if (const BlackboxValidatieT *r35 = regel(35); r35 && aLeeftijd > r35->waardeInteger)
        melding(aMeldingMax, r35->waardeInteger);
}

// 6.
void KlantgegevensControleT::opleiding()
{
    if (mij != 215 && mij != 221)
        return;
    if (!bevat({4, 5, 6}, e.OpleidingClient))
        melding(201);
    if (tweeAanvragers() && !bevat({4, 5, 6}, e.OpleidingPartner))
        melding(202);
}

// 7. and 8. B grows by the current mortgage (increase, second mortgage) or
// the carried-over amount (purchases).
void KlantgegevensControleT::verhogenEnTweede()
{
    const int tr = e.SoortTransactie;
    if (tr == kTrTweede && e.vergelijkValidatieFloat(3, 5, 2, B))
        melding(68, regel(5)->waardeFloat);
    if (tr == kTrVerhogen && regel(88) && B < regel(88)->waardeFloat)
        melding(55, regel(88)->waardeFloat);
    if (tr == kTrVerhogen || tr == kTrTweede) {
        if (T::isOpgegeven(e.HuidigeHypotheek))
            B += e.HuidigeHypotheek;
        else
            melding(72);
    }
    if (isAankoop())
        B += bedrag(e.MeeverhuisdBedrag);

    if (tr == kTrTweede && mij == 281)
        melding(236);
    if (tr == kTrVerhogen)
        if (const BlackboxValidatieT *r124 = eigen(124); r124 && !r124->waardeBoolean)
            melding(107);
    if (mij == 185 && tr != kTrVerhogen && tr != kTrTweede)
        melding(240);
}

// 9. Loan-to-value by house type at the DB group and lenders 13 and 310.
void KlantgegevensControleT::woningtypeDB()
{
    if (e.NHG || !ewBruikbaar() || !(groep("DB") || mij == 13 || mij == 310))
        return;
    const int soort = e.SoortWoning;
    if ((soort == 3 || soort == 4) && !(EW >= waarde(8, 125000) && EW <= waarde(9, 500000))) {
        const double max = waarde(10, 115);
        if (B / EW * 100 > max)
            melding(125, max * EW / 100);
    } else if (soort == 14) {
        const double max = waarde(11, 100);
        if (B / EW > max / 100)
            melding(126, max * EW / 100);
    } else if (soort == 5) {
        const double max = waarde(12, 90);
        if (B / EW > max / 100)
            melding(126, max * EW / 100);
    }
}

// 10.
void KlantgegevensControleT::lender128()
{
    if (mij != 128)
        return;
    const double marktwaarde = bedrag(e.Marktwaarde);
    if (!e.NHG && marktwaarde < 125000)
        melding(264, 125000);
    if (marktwaarde != 0 && B / marktwaarde * 100 > 80 && e.Zelfstandige)
        melding(268, 80);
}

// 11. and 12.
void KlantgegevensControleT::waarden()
{
    if (!T::isOpgegeven(e.Marktwaarde))
        melding(41);
    if (e.SoortTransactie != kTrNieuwbouw && !T::isOpgegeven(e.WOZwaarde))
        melding(40);
    if (e.SoortTransactie >= kTrNieuwbouw && e.SoortTransactie <= kTrOversluiten) {
        if (const BlackboxValidatieT *r12 = eigen(12); r12 && r12->waardeFloat > B)
            melding(83, r12->waardeFloat);
        if (const BlackboxValidatieT *r77 = eigen(77); r77 && r77->waardeFloat > B)
            melding(42, r77->waardeFloat);
    }
}

// 13. The loan limit (the NHG limit under NHG) less a residual debt.
void KlantgegevensControleT::hypotheekGrens()
{
    const double restschuld = bedrag(e.Restschuld);
    const double kostengrens = bedrag(e.NHGKostengrens);
    if (e.vergelijkValidatieFloat(2, 14, 2, B - restschuld)) {
        if (!e.NHG)
            melding(24, regel(14)->waardeFloat);
        else if (e.SoortTransactie != kTrOmzetten)
            melding(108, kostengrens);
    }
    if (e.NHG && kostengrens + restschuld < B && restschuld > 0)
        melding(108, kostengrens + restschuld);
}

// 14.
void KlantgegevensControleT::lender227()
{
    if (mij != 227)
        return;
    if (B > 1000000 && e.ToetsRentevastperiode < 60)
        melding(213, 1000000);
    const double hypotheek = bedrag(e.Hypotheekbedrag);
    if (T::isOpgegeven(EW) && EW > 0 && RoundHalfEven(hypotheek / EW * 100, 1) > 90 && hypotheek > 1000000)
        melding(214, 0.9 * EW);
}

// 15. The loan-to-value tables of the arrangements of lenders 239 and 133;
// under NHG the registered credits instead.
void KlantgegevensControleT::ltvTabellen()
{
    if (e.NHG) {
        if (e.BKRCodering && !e.BKRAanvaardbaar)
            melding(146);
        return;
    }
    const double L = T::isOpgegeven(EW) && EW > 0 ? RoundHalfEven(B / EW * 100, 1) : 0.0;
    auto toets = [&](const LTVTabelT &aTabel) {
        const double max = aTabel.maximum(e.Arrangement);
        if (L > max)
            melding(aTabel.melding, max);
    };
    const bool gewoon = !e.Zelfstandige && !e.AfwijkendInkomensbewijs;
    if (mij == 239) {
        if (gewoon)
            toets(kLTV239Gewoon);
        if (e.Zelfstandige)
            toets(kLTV239Zelfstandig);
        if (e.AfwijkendInkomensbewijs)
            toets(kLTV239Afwijkend);
    } else if (mij == 133) {
        if (gewoon)
            toets(kLTV133Gewoon);
        if (e.Zelfstandige)
            toets(kLTV133Zelfstandig);
        if (e.AfwijkendInkomensbewijs)
            toets(kLTV133Afwijkend);
    }
}

// 16.
void KlantgegevensControleT::aanvragersEnKoopsubsidie()
{
    if (e.Koopsubsidie) {
        const BlackboxValidatieT *r147 = eigen(147);
        if (!r147 || !r147->waardeBoolean)
            melding(237);
    }
    if (T::isOpgegeven(e.AantalAanvragers) && e.vergelijkValidatieInteger(e.AantalAanvragers, 2, 31))
        melding(51, regel(31)->waardeInteger);
}

// 17.
void KlantgegevensControleT::minimumWaarden()
{
    if (e.SoortTransactie == kTrBestaand && T::isOpgegeven(e.WOZwaarde))
        if (const BlackboxValidatieT *r89 = regel(89); r89 && e.WOZwaarde < r89->waardeFloat)
            melding(56, r89->waardeFloat);
    const BlackboxValidatieT *r58 = regel(58);
    if (!r58 || !T::isOpgegeven(e.Marktwaarde))
        return;
    if (e.SoortTransactie != kTrNieuwbouw) {
        if (e.Marktwaarde < r58->waardeFloat)
            melding(97, r58->waardeFloat);
    } else if (e.Marktwaarde + bedrag(e.Meerwerk) < r58->waardeFloat) {
        melding(98, r58->waardeFloat);
    }
}

// 19. The BOS group lends on a purchase price that differs from the value at
// most a factor over the price.
void KlantgegevensControleT::bosKoopsom()
{
    if (!isAankoop() || !groep("BOS"))
        return;
    const double koopsom = bedrag(e.Koopsom);
    if (std::abs(bedrag(e.MarktwaardeHuidig) - koopsom) <= waarde(13, 5000))
        return;
    const double roerendGrens = waarde(14, 5000);
    const double factor = waarde(15, 1.12);
    const double roerend = bedrag(e.KoopsomRoerend);
    const double verbouwing = bedrag(e.Verbouwing);
    const double max = roerendGrens >= roerend ? factor * koopsom + verbouwing
                                               : factor * (roerendGrens + koopsom - roerend) + verbouwing;
    if (bedrag(e.Hypotheekbedrag) > max)
        melding(106, max);
}

// 20.
void KlantgegevensControleT::ouderen()
{
    if ((mij != 164 && mij != 170) || !ewBruikbaar())
        return;
    const bool oud = (T::isOpgegeven(e.LeeftijdClient) && e.LeeftijdClient >= 75) ||
                     (T::isOpgegeven(e.LeeftijdPartner) && e.LeeftijdPartner >= 76);
    if (!oud)
        return;
    double hypotheek = bedrag(e.Hypotheekbedrag);
    if (e.SoortTransactie == kTrVerhogen || e.SoortTransactie == kTrTweede)
        hypotheek += bedrag(e.HuidigeHypotheek);
    if (hypotheek / EW * 100 > 90)
        melding(163, 90);
}

// 25. The test incomes against the lender's least income.
void KlantgegevensControleT::inkomenTest()
{
    // Extra lending for investments counts at most a quarter of the value.
    if (mij == 272 || mij == 274)
        for (const double extra : {bedrag(e.ExtraLenenBeleggersHypotheek), bedrag(e.ExtraLenenFondsenMix)})
            if (extra > 0 && ewBruikbaar() && extra / EW * 100 > 25)
                melding(229);

    TBlackboxHypotheekValidatieDB *regels = e.getValidatieDB();
    const bool twee = tweeAanvragers();
    const TDateTime peildatum = T::isOpgegeven(e.Ingangsdatum) ? e.Ingangsdatum : Today();
    const int leeftijdClient = T::isOpgegeven(e.LeeftijdClient) ? e.LeeftijdClient : 0;
    const int leeftijdPartner = T::isOpgegeven(e.LeeftijdPartner) ? e.LeeftijdPartner : 0;
    // The other applicant's age decides whether the pension before the state
    // pension counts, as in the maximum test.
    const double client = e.InkomenClient.getToetsinkomen(regels, mij, twee ? leeftijdPartner : leeftijdClient,
                                                          peildatum, leeftijdClient >= 65, twee);
    if (twee) {
        const double partner =
            e.InkomenPartner.getToetsinkomen(regels, mij, leeftijdClient, peildatum, leeftijdPartner >= 65, twee);
        if (const BlackboxValidatieT *r79 = regel(79); r79 && client + partner < r79->waardeFloat)
            melding(109, r79->waardeFloat);
    } else if (const BlackboxValidatieT *r80 = regel(80); r80 && client < r80->waardeFloat) {
        melding(58, r80->waardeFloat);
    }
}

// 26. Interest lost during construction and extra work of a new build.
void KlantgegevensControleT::nieuwbouw()
{
    if (e.SoortTransactie != kTrNieuwbouw)
        return;
    TBlackboxHypotheekValidatieDB *regels = e.getValidatieDB();
    if (regels && e.isRegelLeeg(26))
        regels->setValidatieWaarde(26, 1.0);
    const double deler = e.getRegelFloat(26);
    const double ew = bedrag(EW);
    if ((deler != 0 ? ew / deler : ew) == 0)
        return;
    const double marktwaarde = bedrag(e.Marktwaarde);
    const double meerwerk = bedrag(e.Meerwerk);
    const double renteverlies = bedrag(e.Renteverlies);
    if (renteverlies != 0 && marktwaarde + meerwerk != 0 &&
        e.vergelijkValidatieFloat(6, 21, 2, renteverlies / (marktwaarde + meerwerk) * 100))
        melding(74, regel(21)->waardeFloat);
    if (meerwerk == 0)
        return;
    if (groep("NIB")) {
        if (marktwaarde > 300000) {
            const double max = (marktwaarde - 300000) * 0.15 + 75000;
            if (meerwerk > max)
                melding(194, max);
        }
        return;
    }
    if (fConstanten.IsSNSMij(mij))
        return;
    if (marktwaarde != 0 && e.vergelijkValidatieFloat(6, 110, 2, meerwerk / marktwaarde * 100))
        melding(75, regel(110)->waardeFloat);
}

// 27. The age of the valuation report.
void KlantgegevensControleT::taxatie()
{
    if (!e.TaxatieAanwezig || !T::isOpgegeven(e.Taxatiedatum))
        return;
    const BlackboxValidatieT *r149 = regel(149);
    if (!r149)
        return;
    const int maanden = r149->waardeInteger;
    if (!e.NHG && maanden < 1)
        return;
    if (e.Taxatiedatum < AddMonths(-maanden, Today()))
        melding(e.NHG ? 245 : 246, maanden);
}

// 28. The house types the lender accepts, with their loan-to-value limits.
void KlantgegevensControleT::woningtypes()
{
    TBlackboxHypotheekValidatieDB *regels = e.getValidatieDB();
    const BlackboxValidatieT *r258 = regels ? regels->getValidatie(258) : nullptr;
    if (!r258 || r258->items.empty())
        return;
    const bool toegestaan = std::any_of(r258->items.begin(), r258->items.end(), [this](const BlackboxValidatieArrayT &i) {
        return int(std::lround(i.Percentage)) == e.SoortWoning;
    });
    if (!toegestaan) {
        // The message names the type; the value is its display name.
        e.voegMeldingToe(94, SoortWoningEnumerationT::getInstance().displayNameForValue(e.SoortWoning));
        return;
    }
    if (e.NHG || !T::isOpgegeven(EW) || EW <= 0)
        return;
    const double ltv = B / EW * 100;
    for (const BlackboxValidatieArrayT &item : r258->items)
        if (int(std::lround(item.Percentage)) == e.SoortWoning && item.MaxBedrag < ltv)
            melding(160, item.MaxBedrag);
}

// 29. Nationality and residence permit.
void KlantgegevensControleT::nationaliteit()
{
    const QString client = NationaliteitTypeEnumerationT::getLandCode(e.NationaliteitClient);
    const QString partner = NationaliteitTypeEnumerationT::getLandCode(e.NationaliteitPartner);
    const QString nl = QStringLiteral("NL");
    if (!tweeAanvragers()) {
        if (client == nl)
            return;
        if (e.NHG) {
            if (!inSetA(client) && bevat({0, 2, 3}, e.VerblijfsvergunningClient))
                melding(112);
        } else {
            nationaliteitZonderNHG(e.NationaliteitClient, e.VerblijfsvergunningClient, 191, 185, 186);
        }
        return;
    }
    if (client == nl && partner == nl)
        return;
    if (e.NHG) {
        if (!inSetA(client) && !inSetA(partner) && !vergunningOnbepaald(e.VerblijfsvergunningClient) &&
            !vergunningOnbepaald(e.VerblijfsvergunningPartner))
            melding(187);
        return;
    }
    nationaliteitZonderNHG(e.NationaliteitClient, e.VerblijfsvergunningClient, 191, 185, 186);
    nationaliteitZonderNHG(e.NationaliteitPartner, e.VerblijfsvergunningPartner, 192, 189, 190);
}

void KlantgegevensControleT::nationaliteitZonderNHG(int aNationaliteit, int aVergunning, int aMeldingC,
                                                    int aMeldingBOnbepaald, int aMeldingBAnders)
{
    const QString land = NationaliteitTypeEnumerationT::getLandCode(aNationaliteit);
    if (inSetB(land)) {
        if (!inSetC(land))
            melding(aMeldingC);
    } else {
        melding(vergunningOnbepaald(aVergunning) ? aMeldingBOnbepaald : aMeldingBAnders);
    }
}

// 30. and 31. Lenders that refuse or restrict the self-employed.
void KlantgegevensControleT::zelfstandigeLenders()
{
    if (!S)
        return;
    if (groep("GOUDSE")) {
        if (mij != 170)
            melding(167, 90);
    } else if (!groep("NCM") && mij != 317 && e.InkomenZelfstandigRekenwijze != kRekenwijzeZelfstandig) {
        melding(tweeAanvragers() ? 115 : 114);
    }
    // Lender 170 needs a business figure: the three-year one under NHG, the
    // two-year one otherwise.
    if (mij == 170) {
        if (e.NHG) {
            if (e.InkomenClient.Ondernemer.getGemiddeldDrieJaar() == 0)
                melding(169);
        } else if (e.InkomenClient.Ondernemer.getGemiddeldTweeJaar() == 0) {
            melding(168);
        }
    }
}

// 32. Income kinds the checks refuse.
void KlantgegevensControleT::inkomenSoorten()
{
    const bool twee = tweeAanvragers();
    const InkomenT &c = e.InkomenClient;
    const InkomenT &p = e.InkomenPartner;
    if (!twee && c.BuitenlandsInkomen > 0)
        melding(116);
    else if (twee && (c.BuitenlandsInkomen > 0 || p.BuitenlandsInkomen > 0))
        melding(117);
    if (inkomenVanSoorten(c, {21, 27}) > 0 || (twee && inkomenVanSoorten(p, {21, 27}) > 0))
        melding(120);
    if (c.Huurinkomsten > 0 || (twee && p.Huurinkomsten > 0))
        melding(121);
    if (c.InkomenUitVermogen > 0 || (twee && p.InkomenUitVermogen > 0))
        melding(122);
}

// 33.
void KlantgegevensControleT::looptijd()
{
    if (!T::isOpgegeven(e.LooptijdMaanden))
        return;
    if (const BlackboxValidatieT *r10 = eigen(10); r10 && e.LooptijdMaanden < r10->waardeFloat)
        melding(2, r10->waardeFloat);
    if (const BlackboxValidatieT *r11 = eigen(11); r11 && e.LooptijdMaanden > r11->waardeFloat)
        melding(1, r11->waardeFloat);
}

// The regional minimum values. A test against the forced-sale value is
// skipped without one (message 29 said so).
void KlantgegevensControleT::minimaleWaarde()
{
    const int prov = e.Provincie;
    if (e.NHG || prov == 0)
        return;
    const bool ew = ewBruikbaar();
    const bool grootsteSteden = bevat({1, 2, 12, 14}, prov);
    const bool randstad = bevat({1, 2, 10, 12, 13, 14, 16}, prov);
    const bool appartement = e.SoortWoning == 3 || e.SoortWoning == 4;
    const double marktwaarde = bedrag(e.Marktwaarde);
    auto onder = [&](int aWaarde, double aDefault, int aMelding) {
        const double min = waarde(aWaarde, aDefault);
        if (ew && min > EW)
            melding(aMelding, min);
    };
    // The share of the value lent on a cheap home in the largest cities.
    auto duurVerhouding = [&](double aGrens) {
        if (!ew || !grootsteSteden || EW >= aGrens)
            return;
        double hypotheek = bedrag(e.Hypotheekbedrag);
        if (e.SoortTransactie == kTrVerhogen || e.SoortTransactie == kTrTweede)
            hypotheek += bedrag(e.HuidigeHypotheek);
        if (hypotheek / EW > 0.75)
            melding(162, 75);
    };

    if (groep("BOS") || mij == 137) {
        if (randstad)
            onder(19, 100000, 93);
        else
            onder(20, 60000, 57);
    }
    if (bevat({86, 241, 292, 328, 329, 338, 352, 384, 386, 387, 406, 407}, mij) && grootsteSteden && appartement &&
        marktwaarde < 100000)
        melding(165, 100000);
    if (mij == 202) {
        onder(22, 80000, 93);
        duurVerhouding(135000);
    } else if (groep("NIB")) {
        if (bevat({3, 4, 5, 7, 15}, prov))
            onder(21, 60000, 57);
        else
            onder(22, 80000, 93);
        duurVerhouding(150000);
    }
    if (mij == 102 && appartement && grootsteSteden)
        onder(23, 100000, 92);
    if (groep("GMAC")) {
        if (randstad)
            onder(24, 79500, 93);
        else
            onder(25, 60000, 57);
    }
    if (groep("FL") && appartement && grootsteSteden) {
        const double min = waarde(23, 100000);
        if (min > marktwaarde)
            melding(198, min);
    }
}

int BlackboxHypotheekValidatieT::ValideerKlantgegevens(bool aWisResultaat)
{
    if (aWisResultaat)
        wisResultaat();
    KlantgegevensControleT(*this).voerUit();
    // Any blocking message refuses, whatever level the catalogue gives it.
    if (AantalFouten > 0)
        return 2;
    return ErgsteNivo == 1 ? 1 : 0;
}

void BlackboxHypotheekValidatieT::ValideerMinimaleWaarde()
{
    KlantgegevensControleT(*this).minimaleWaarde();
}
