// The whole-mortgage validation against a lender's rules: the applicant
// checks plus the checks of the construction (terms, loan-to-value,
// interest-only share, variable-rate share, lender specials, death cover,
// NHG fee and the bridging loan). The construction validation page runs it.

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/ValidatieControle.h"

#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/maximum/Aflossingsvrij.h"
#include "calculation/maximum/VerplichteRisicodekking.h"
#include "core/base/Numbers.h"
#include "products/constants/Constanten.h"
#include "products/productdb/BlackboxSettings.h"
#include "products/productdb/ValWaarden.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace hypotheekcontrole {

using T = ValidatieInvoerT;

enum : int { TrNieuwbouw = 1, TrBestaand = 2, TrOversluiten = 3, TrVerhogen = 4, TrTweede = 5, TrOmzetten = 7 };

double of0(double aWaarde)
{
    return T::isOpgegeven(aWaarde) ? aWaarde : 0.0;
}

bool eenVan(std::initializer_list<int> aLijst, int aWaarde)
{
    return std::find(aLijst.begin(), aLijst.end(), aWaarde) != aLijst.end();
}

// A cover that is not given counts as too low.
bool dekkingTeLaag(double aDekking, double aNodig)
{
    return !T::isOpgegeven(aDekking) || aDekking < aNodig;
}

QString getal(double aWaarde)
{
    return QString::number(aWaarde, 'g', 12);
}

// "Hypotheek € 392.568 tegen een executiewaarde van € 378.000: maximaal
// € 378.000 (100%), € 14.568 te veel."
QString ltvCijfers(double aLening, double aWaarde, double aPercentage)
{
    const double maximum = aWaarde * aPercentage / 100;
    return QStringLiteral("Hypotheek ") + FormatBedragKaal(aLening, true)
           + QStringLiteral(" tegen een executiewaarde van ") + FormatBedragKaal(aWaarde, true)
           + QStringLiteral(": maximaal ") + FormatBedragKaal(maximum, true) + QStringLiteral(" (")
           + QString::number(aPercentage, 'g', 6).replace(u'.', u',') + QStringLiteral("%), ")
           + FormatBedragKaal(std::max(0.0, aLening - maximum), true) + QStringLiteral(" te veel.");
}

} // namespace hypotheekcontrole

// One run of the mortgage checks on one engine, in the order they are
// specified. H is the mortgage in the test, A the interest-only amount, EW
// the forced-sale value.
class HypotheekControleT : private ValidatieControleT
{
public:
    explicit HypotheekControleT(BlackboxHypotheekValidatieT &anEngine)
        : ValidatieControleT(anEngine), EW(hypotheekcontrole::of0(anEngine.Executiewaarde))
    {
    }

    void voerUit();

private:
    using T = ValidatieInvoerT;

    double regelWaarde(int aValID)
    {
        const BlackboxValidatieT *r = regel(aValID);
        return r ? r->waardeFloat : 0.0;
    }
    int aantalDelen() const
    {
        return T::isOpgegeven(e.AantalLeningdelen)
                   ? std::clamp(e.AantalLeningdelen, 0, BlackboxHypotheekValidatieT::kAantalLeningdelen)
                   : 0;
    }
    const BlackboxHypotheekValidatieT::LeningdeelInvoerT &deel(int i) const { return e.fLeningdelen[size_t(i)]; }
    bool aankoop123() const
    {
        return e.SoortTransactie == hypotheekcontrole::TrNieuwbouw || e.SoortTransactie == hypotheekcontrole::TrBestaand
               || e.SoortTransactie == hypotheekcontrole::TrOversluiten;
    }
    bool nieuwbouw() const { return e.SoortTransactie == hypotheekcontrole::TrNieuwbouw; }
    bool tweeAanvragers() const { return T::isOpgegeven(e.AantalAanvragers) && e.AantalAanvragers > 1; }
    bool AGegeven() const { return T::isOpgegeven(A) && A > 0; }

    void invoer();
    void looptijden();
    void hypotheekEnAflossingsvrij();
    void executiewaarde();
    void maximaleHypotheek();
    void leningdelen();
    void jaarlastenEnRendement();
    void bijzonderArrangement();
    void aflossingsvrijDeel();
    void variabeleRente();
    void maatschappijen();
    void aflossingsvrijMarktwaarde();
    void rentevastperioden();
    void nieuwbouwMaatschappijen();
    void kapitaal();
    void overlijdensdekking();
    void overlijdensdekkingNIB();
    void minimaleDekking(double U, double V);
    // Keeps the cover the lender asks for the documents of the advice.
    void vereisteDekking(double aBedrag, bool aBeideLevens)
    {
        e.NodigeOverlijdensdekking = std::max(0.0, aBedrag);
        e.NodigeOverlijdensdekkingBeideLevens = aBedrag > 0 && aBeideLevens;
    }
    void nhgProvisie();
    void overbrugging();
    // A loan-to-value message with the amounts it compares beside it.
    void ltvMelding(int aCode, double aRegel, double aLening, double aWaarde, double aPercentage)
    {
        const qsizetype voor = e.Meldingen.size();
        melding(aCode, aRegel);
        if (e.Meldingen.size() > voor)
            e.MeldingCijfers.last() = hypotheekcontrole::ltvCijfers(aLening, aWaarde, aPercentage);
    }

    const double EW;
    double H = 0;
    double A = T::kNietOpgegeven;
};

void HypotheekControleT::voerUit()
{
    invoer();
    // 3.
    e.ValideerKlantgegevens(false);
    e.Verbouwing125 = false;
    looptijden();
    hypotheekEnAflossingsvrij();
    if (EW != 0)
        executiewaarde();
    maximaleHypotheek();
    leningdelen();
    jaarlastenEnRendement();
    bijzonderArrangement();
    aflossingsvrijDeel();
    variabeleRente();
    maatschappijen();
    aflossingsvrijMarktwaarde();
    rentevastperioden();
    nieuwbouwMaatschappijen();
    kapitaal();
    overlijdensdekking();
    if (e.NHG)
        nhgProvisie();
    // 27.
    if (e.Zeventigvijfprocentcontrole && EW != 0 && H / EW >= 0.75)
        melding(159, std::ceil((H - 0.75 * EW) * 0.1));
    if (e.Overbrugging)
        overbrugging();
}

// 2.
void HypotheekControleT::invoer()
{
    if (!T::isOpgegeven(e.AantalLeningdelen) || e.AantalLeningdelen == 0)
        melding(33);
    if (!T::isOpgegeven(e.Aflossingsvrij))
        melding(60);
    if (tweeAanvragers() && !T::isOpgegeven(e.LeeftijdPartner))
        melding(50);
    if (e.SoortTransactie == 0)
        melding(71);
}

// 4. The applicant checks already compare the whole term with the lender's
// own limits; the same line is not shown twice.
void HypotheekControleT::looptijden()
{
    auto eenmaal = [this](int aCode, double aWaarde) {
        const int voor = int(e.Meldingen.size());
        const QStringList eerder = e.Meldingen;
        const int fouten = e.AantalFouten;
        melding(aCode, aWaarde);
        if (int(e.Meldingen.size()) > voor && eerder.contains(e.Meldingen.last())) {
            e.Meldingen.removeLast();
            e.MeldingCodes.removeLast();
            e.MeldingCijfers.removeLast();
            e.AantalFouten = fouten;
        }
    };
    if (T::isOpgegeven(e.LooptijdMaanden)) {
        if (const BlackboxValidatieT *r10 = regel(10); r10 && e.LooptijdMaanden < r10->waardeFloat)
            eenmaal(2, r10->waardeFloat);
        if (const BlackboxValidatieT *r11 = regel(11); r11 && e.LooptijdMaanden > r11->waardeFloat)
            eenmaal(1, r11->waardeFloat);
    }
    if (const BlackboxValidatieT *r10 = eigen(10))
        for (int i = 0; i < aantalDelen(); ++i)
            if (T::isOpgegeven(deel(i).LooptijdMaanden) && deel(i).LooptijdMaanden < r10->waardeFloat)
                melding(8, r10->waardeFloat);
}

// 5.
void HypotheekControleT::hypotheekEnAflossingsvrij()
{
    H = hypotheekcontrole::of0(e.Hypotheekbedrag);
    A = e.Aflossingsvrij;
    if (e.SoortTransactie == hypotheekcontrole::TrVerhogen || e.SoortTransactie == hypotheekcontrole::TrTweede) {
        if (T::isOpgegeven(e.HuidigeHypotheek))
            H += e.HuidigeHypotheek;
        else
            melding(72);
        if (T::isOpgegeven(e.BestaandeVoorzieningen))
            A = hypotheekcontrole::of0(e.Aflossingsvrij) + e.BestaandeVoorzieningen;
    }
}

// 6. Loan-to-value.
void HypotheekControleT::executiewaarde()
{
    using namespace hypotheekcontrole;
    const double verbouwing = of0(e.Verbouwing);
    const double ewHuidig = of0(e.ExecutiewaardeHuidig);
    const bool omzettingOfVerhoging = eenVan({TrVerhogen, TrTweede, TrOmzetten}, e.SoortTransactie);
    double ltv = (H - of0(e.Restschuld)) / EW * 100;
    double ltvWaarde = EW; // the value ltv is a share of
    const double regel15 = regelWaarde(15);
    const double aovOpslag = e.AOVKoopsomMeegefinancierd ? regelWaarde(104) : 0.0;

    const double elFM = of0(e.ExtraLenenFondsenMix);
    const double elBH = of0(e.ExtraLenenBeleggersHypotheek);
    if (groep("ING") && e.Aftrekbedrag > 0) {
        if ((H - e.Aftrekbedrag) / EW * 100 > 125)
            melding(184, regel15);
        if (H / EW * 100 > 150)
            melding(183, regel15);
        if (verbouwing > 0 && ewHuidig != 0 && (H - e.Aftrekbedrag) / ewHuidig * 100 > 125) {
            melding(118, verbouwing);
            e.Verbouwing125 = true;
        }
    } else if ((ConstantenT::IsINGMij(mij) && elFM > 0) || elBH > 0) {
        for (double extra : {elFM, elBH}) {
            if (extra <= 0)
                continue;
            if ((H - extra) / EW * 100 > 125)
                melding(228, regel15);
            if (H / EW * 100 > 150)
                melding(227, regel15);
        }
    } else {
        // Without a loan-to-value limit nothing is compared: a limit of 0
        // would refuse every renovation.
        if (regel(15)) {
            const double maximum = regel15 + aovOpslag;
            if (RoundHalfEven(ltv) > maximum)
                ltvMelding(omzettingOfVerhoging ? 69 : 3, regel15, H - of0(e.Restschuld), EW, maximum);
            if (verbouwing > 0 && ewHuidig != 0) {
                ltv = H / ewHuidig * 100;
                ltvWaarde = ewHuidig;
                if (ltv > maximum) {
                    melding(118, verbouwing);
                    e.Verbouwing125 = true;
                }
            }
        }
    }
    if (e.Zelfstandige) {
        if (const BlackboxValidatieT *r16 = regel(16); r16 && ltv > r16->waardeFloat + aovOpslag)
            ltvMelding(omzettingOfVerhoging ? 69 : 37, r16->waardeFloat, ltv * ltvWaarde / 100, ltvWaarde,
                       r16->waardeFloat + aovOpslag);
    }
}

// 7.
void HypotheekControleT::maximaleHypotheek()
{
    if (e.SoortTransactie != hypotheekcontrole::TrNieuwbouw && e.SoortTransactie != hypotheekcontrole::TrBestaand)
        return;
    const BlackboxValidatieT *eigen14 = eigen(14);
    if (!eigen14)
        return;
    double grens = eigen14->waardeFloat;
    if (e.NHG) {
        TBlackboxHypotheekValidatieDB *algemeen = e.getNHGValidatieDB();
        const BlackboxValidatieT *r = algemeen ? algemeen->getValidatie(14) : nullptr;
        if (!r || r->isLeeg())
            return;
        grens = r->waardeFloat;
    }
    if (H > grens)
        melding(24, eigen14->waardeFloat);
}

// 8.
void HypotheekControleT::leningdelen()
{
    if (T::isOpgegeven(e.LooptijdMaanden))
        for (int i = 0; i < aantalDelen(); ++i)
            if (T::isOpgegeven(deel(i).LooptijdMaanden) && deel(i).LooptijdMaanden > e.LooptijdMaanden)
                melding(4);
    if (const BlackboxValidatieT *r13 = eigen(13); r13 && aantalDelen() > 0
                                                   && e.getKleinsteLeningdeelBedrag() < r13->waardeFloat)
        melding(10, r13->waardeFloat);
}

// 9., 10.
void HypotheekControleT::jaarlastenEnRendement()
{
    if (T::isOpgegeven(e.Jaarlasten) && T::isOpgegeven(e.MaximaleJaarlasten) && e.getRegelBoolean(103)
        && e.Jaarlasten > e.MaximaleJaarlasten)
        melding(84, e.Jaarlasten);
    if (hypotheekcontrole::of0(e.EinddoelBeleggingen) > 0 && T::isOpgegeven(e.Rendement)
        && e.vergelijkValidatieFloat(2, 19, 2, e.Rendement))
        melding(172, regelWaarde(19));
}

// 11.
void HypotheekControleT::bijzonderArrangement()
{
    if (!e.BijzonderArrangement) {
        e.KapitaalEisVoldaan = false;
        return;
    }
    e.KapitaalEisVoldaan = true;
    double P = 0;
    double L = 0;
    if (e.SoortBijzonderArrangement == 1) {
        P = waarde(1, 0.4);
        L = waarde(2, 70000);
    } else if (e.SoortBijzonderArrangement == 2) {
        P = waarde(3, 0.6);
        L = waarde(4, 100000);
    } else {
        return;
    }
    const double hypotheek = hypotheekcontrole::of0(e.Hypotheekbedrag);
    const double kapitaal = hypotheekcontrole::of0(e.KapitaalVerzekeringen);
    if (P != 0 && L / P >= hypotheek) {
        if (P * hypotheek > kapitaal) {
            melding(88, P * hypotheek);
            e.KapitaalEisVoldaan = false;
        }
    } else if (L > kapitaal) {
        melding(88, L);
        e.KapitaalEisVoldaan = false;
    }
}

// 12. The interest-only share of the forced-sale value.
void HypotheekControleT::aflossingsvrijDeel()
{
    using namespace hypotheekcontrole;
    if (EW == 0 || !AGegeven())
        return;
    const bool eenDeel = aantalDelen() == 1 && eenVan({0, 5}, deel(0).Vorm);
    const int R = aankoop123() && eenDeel ? 17 : 18;
    const double aflossingsvrij = of0(e.Aflossingsvrij);
    const double bestaand = of0(e.BestaandeVoorzieningen);
    BlackboxLog(QStringLiteral("Aangepast Aflossingvrijedeel: ") + getal(A));

    if (e.NHG) {
        TBlackboxHypotheekValidatieDB *algemeen = e.getNHGValidatieDB();
        if (algemeen) {
            bool vlag = false;
            const double verbouwingMeerwerk = std::max(0.0, of0(e.Verbouwing)) + std::max(0.0, of0(e.Meerwerk));
            const double X = getMaximaalAflossingsvrijNHG(nieuwbouw(), *algemeen, verbouwingMeerwerk,
                                                          of0(e.OudRegimeSaldo), bestaand, EW, mij,
                                                          of0(e.MarktwaardeHuidig), H, vlag);
            if (!aankoop123()) {
                if (aflossingsvrij > X)
                    melding(258, X);
            } else if (!vlag && aflossingsvrij > X) {
                melding(257, X);
            }
        }
    } else if (T::isOpgegeven(e.MaximaleHypotheek)) {
        // Only against a maximum the test gave: "not given" would make a
        // negative limit of half a billion.
        const double Y = RoundHalfEven(e.MaximaleHypotheek / 2);
        if (!aankoop123()) {
            if (Y >= bestaand) {
                if (A > Y)
                    melding(262, A - Y);
            } else if (std::max(0.0, Y - bestaand) < aflossingsvrij) {
                melding(261, std::max(0.0, Y - bestaand));
            }
        } else if (A > Y) {
            melding(260, A - Y);
        }
    }

    const bool uitgezonderd = nieuwbouw() && (eenVan({10, 178, 359}, mij) || ConstantenT::IsABNAMROMij(mij));
    if (uitgezonderd)
        return;
    const double percentage = A / EW * 100;
    BlackboxLog(QStringLiteral("percentage EW: ") + getal(percentage));
    BlackboxLog(QStringLiteral("Max aflosvrij percentage: ") + getal(regelWaarde(R)));
    if (e.vergelijkValidatieFloat(2, R, 5, percentage) && (!groep("BOS") || H > EW))
        melding(59, regelWaarde(R));
    else
        BlackboxLog(QStringLiteral("Aflosvrije deel is oke"));
}

// 13., 14.
void HypotheekControleT::variabeleRente()
{
    const bool ing = ConstantenT::IsINGMij(mij);
    const double hypotheek = hypotheekcontrole::of0(e.Hypotheekbedrag);
    if (ing || mij == 293) {
        const double aandeel = mij == 293 ? 0.5 : 0.25;
        double S = 0;
        for (int i = 0; i < aantalDelen(); ++i)
            if (deel(i).RentevastPeriodeSoort && deel(i).RentevastPeriodeSoort->Vorm == 2)
                S += hypotheekcontrole::of0(deel(i).Bedrag);
        if (S > 0) {
            if (S > aandeel * hypotheek)
                melding(ing ? 263 : 226, aandeel * hypotheek);
            if (ing) {
                for (int i = 0; i < aantalDelen(); ++i) {
                    const auto &d = deel(i);
                    const bool variabel = d.RentevastPeriodeSoort && d.RentevastPeriodeSoort->Vorm == 2;
                    if (T::isOpgegeven(d.RentevastPeriode) && d.RentevastPeriode < 60 && !variabel) {
                        melding(244);
                        break;
                    }
                }
            }
        }
    }
    if (!e.NHG && ing && e.SoortWoning == 9 && EW != 0) {
        double totaal = 0;
        bool aanwezig = false;
        for (int i = 0; i < aantalDelen(); ++i)
            if (hypotheekcontrole::eenVan({0, 5}, deel(i).Vorm)) {
                aanwezig = true;
                totaal += hypotheekcontrole::of0(deel(i).Bedrag);
            }
        if (aanwezig && totaal / EW * 100 > 50)
            melding(231, 50);
    }
}

// 15. to 17.
void HypotheekControleT::maatschappijen()
{
    const double hypotheek = hypotheekcontrole::of0(e.Hypotheekbedrag);
    if (groep("UCB")) {
        double aflossend = 0;
        for (int i = 0; i < aantalDelen(); ++i)
            if (deel(i).Vorm == 1 || deel(i).Vorm == 2)
                aflossend += hypotheekcontrole::of0(deel(i).Bedrag);
        if (aflossend > hypotheek / 3)
            melding(182);
    }
    if (hypotheekcontrole::eenVan({126, 85, 105, 106}, mij) && EW != 0 && AGegeven() && !e.NHG) {
        const double percentage = A / EW * 100;
        const int R = aankoop123() && aantalDelen() == 1 && hypotheekcontrole::eenVan({0, 5}, deel(0).Vorm) ? 17 : 18;
        if (percentage > waarde(6, 75) && percentage <= waarde(7, 90) && A == hypotheek)
            melding(103, regelWaarde(R));
    }
    if (mij == 174) {
        const double E = hypotheek - 0.75 * EW;
        const double einddoel = hypotheekcontrole::of0(e.EinddoelBeleggingen);
        if (E > 0) {
            if (einddoel >= 10000) {
                if (E > einddoel)
                    melding(170);
            } else {
                melding(171);
            }
        }
    }
}

// 18. The interest-only share of the market value.
void HypotheekControleT::aflossingsvrijMarktwaarde()
{
    using namespace hypotheekcontrole;
    const double marktwaarde = of0(e.Marktwaarde);
    if (marktwaarde == 0 || !AGegeven())
        return;
    const int Tn = aankoop123() && aantalDelen() == 1 ? 111 : 112;
    if (e.NHG) {
        BlackboxLog(QStringLiteral("Bij NHG is maximaal aflossingsvrij deel: 50% van de waarde van de woning."));
        const double kosten = of0(e.Verwervingskosten);
        if (kosten != 0 && e.vergelijkValidatieFloat(2, Tn, 5, of0(e.Aflossingsvrij) / kosten * 100))
            melding(89, regelWaarde(97));
        return;
    }
    const double einddoel = of0(e.EinddoelBeleggingen);
    if (!e.vergelijkValidatieFloat(2, Tn, 5, A / marktwaarde * 100) || einddoel <= 0)
        return;
    BlackboxLog(QStringLiteral("Prognose rendement: ") + getal(of0(e.PrognoseRendement)));
    BlackboxLog(QStringLiteral("Maximaal rendement: ") + getal(regelWaarde(19)));
    if (T::isOpgegeven(e.PrognoseRendement) && e.vergelijkValidatieFloat(2, 19, 2, e.PrognoseRendement)) {
        melding(87, regelWaarde(19));
        return;
    }
    const double opgebouwd = (A - einddoel) / marktwaarde * 100;
    BlackboxLog(QStringLiteral("Opgebouwd doelvermogen percentage: ") + getal(opgebouwd));
    if (const BlackboxValidatieT *r97 = regel(97); r97 && opgebouwd > r97->waardeFloat)
        melding(90, r97->waardeFloat);
}

// 19. to 21.
void HypotheekControleT::rentevastperioden()
{
    using namespace hypotheekcontrole;
    if (groep("HT") || (mij >= 298 && mij <= 300)) {
        for (int i = 1; i < aantalDelen(); ++i)
            if (!deel(i).Arrangement.isEmpty() && deel(i).RentevastPeriode != deel(0).RentevastPeriode) {
                melding(222);
                break;
            }
    }
    const double hypotheek = of0(e.Hypotheekbedrag);
    if (eenVan({267, 268}, mij) || ConstantenT::IsNNMij(mij)) {
        double kort = 0;
        for (int i = 0; i < aantalDelen(); ++i)
            if (!deel(i).Arrangement.isEmpty() && T::isOpgegeven(deel(i).RentevastPeriode)
                && deel(i).RentevastPeriode < 12)
                kort += of0(deel(i).Bedrag);
        if (kort > 0.5 * hypotheek)
            melding(226, 0.5 * hypotheek);
    }
    if (eenVan({275, 276}, mij) && e.SoortWoning == 17 && EW != 0)
        for (int i = 0; i < aantalDelen(); ++i)
            if (eenVan({0, 5}, deel(i).Vorm) && of0(deel(i).Bedrag) / EW * 100 > 50)
                melding(230, 50);
}

// 22., 23.
void HypotheekControleT::nieuwbouwMaatschappijen()
{
    using namespace hypotheekcontrole;
    if (e.NHG || !nieuwbouw())
        return;
    const double koopsom = of0(e.Koopsom);
    const double meerwerk = of0(e.Meerwerk);
    const double aflossingsvrij = of0(A);
    if (eenVan({10, 178, 359}, mij)) {
        double C = of0(e.Renteverlies);
        if (const BlackboxValidatieT *r125 = regel(125))
            C = std::min(C, r125->waardeFloat / 100 * (koopsom + meerwerk));
        if (aflossingsvrij > koopsom + C + meerwerk)
            melding(255, koopsom + C + meerwerk);
    }
    if (ConstantenT::IsABNAMROZonderProvisieMij(mij)) {
        const double hypotheek = of0(e.Hypotheekbedrag);
        const double K = koopsom + of0(e.Renteverlies) + of0(e.Financieringskosten) + of0(e.Aankoopkosten);
        if (e.SoortWoning == 9 && (0.9 * K < hypotheek || hypotheek > EW))
            melding(174, 90);
        if (aflossingsvrij > K)
            melding(176, K);
        if (e.SoortWoning == 9 && of0(e.Marktwaarde) < 150000)
            melding(173, 150000);
    }
}

// 24.
void HypotheekControleT::kapitaal()
{
    const double hypotheek = hypotheekcontrole::of0(e.Hypotheekbedrag);
    if (groep("FL") && hypotheek / 2 > hypotheekcontrole::of0(e.KapitaalEigenVerzekering))
        melding(199, hypotheek / 2);
    if (mij == 214 && hypotheek / 2 > hypotheekcontrole::of0(e.KapitaalEigenVerzekering))
        melding(200, hypotheek / 2);
    if ((mij == 255 || mij == 206) && hypotheek / 4 > hypotheekcontrole::of0(e.KapitaalFOSH))
        melding(256, hypotheek / 4);
}

// 25. Required death cover.
void HypotheekControleT::overlijdensdekking()
{
    using namespace hypotheekcontrole;
    if (!e.NHG && groep("NIB") && mij != 202 && EW != 0) {
        overlijdensdekkingNIB();
        return;
    }
    TBlackboxHypotheekValidatieDB *eigenSet = e.getMaatschappijValidatieDB();
    TBlackboxHypotheekValidatieDB *set = e.NHG ? e.getNHGValidatieDB() : eigenSet;
    if (!set)
        return;
    VerplichteDekkingInvoerT invoer;
    invoer.MaatschappijID = mij;
    invoer.NHGStortingen = of0(e.NHGStortingMeeFin) + of0(e.NHGStortingEigenGeld);
    invoer.Nieuwbouw = nieuwbouw();
    invoer.NHG = e.NHG;
    invoer.Hypotheek = of0(e.Hypotheekbedrag) + of0(e.Starterslening);
    invoer.AfkoopErfpacht = of0(e.AfkoopErfpacht);
    invoer.Verbouwing = of0(e.Verbouwing);
    invoer.Meerwerk = of0(e.Meerwerk);
    invoer.MarktwaardeHuidig = of0(e.MarktwaardeHuidig);
    invoer.Marktwaarde = of0(e.Marktwaarde);
    invoer.Leeftijd = std::max(0, T::isOpgegeven(e.LeeftijdClient) ? e.LeeftijdClient : 0);
    double U = BlackboxHypotheekValidatieT::berekenVerplichteDekking(*set, invoer);
    invoer.Leeftijd = std::max(0, T::isOpgegeven(e.LeeftijdPartner) ? e.LeeftijdPartner : 0);
    double V = tweeAanvragers() ? BlackboxHypotheekValidatieT::berekenVerplichteDekking(*set, invoer) : 0.0;
    const double X0 = U;

    if (regel(2) || regel(128)) {
        if (mij == 132)
            U = of0(deel(0).Bedrag);
        const double X = X0;
        if (U > 0) {
            const BlackboxValidatieT *r4 = regel(4);
            const int leeftijdClient = T::isOpgegeven(e.LeeftijdClient) ? e.LeeftijdClient : 0;
            const int leeftijdPartner = T::isOpgegeven(e.LeeftijdPartner) ? e.LeeftijdPartner : 0;
            auto client = [&](int aCode) {
                if (!r4)
                    melding(aCode, X);
                else if (r4->waardeFloat < leeftijdClient)
                    melding(65, X);
            };
            auto partner = [&](int aCode, double aWaarde) {
                if (!r4)
                    melding(aCode, aWaarde);
                else if (r4->waardeFloat < leeftijdPartner)
                    melding(104, aWaarde);
            };
            const double D1 = e.DekkingOverlijdenClient;
            const double D2 = e.DekkingOverlijdenPartner;
            // Two applicants whose second income does not carry the loan
            // alone need the cover on both lives; the cover-too-low message
            // on one insured names the figure of the first loan part then.
            if (tweeAanvragers() && !e.TweedeMaximumtoetsVoldoet)
                vereisteDekking(e.AantalVerzekerden == 1 ? U : X, true);
            else
                vereisteDekking(X, false);
            if (e.AantalVerzekerden == 1 && !tweeAanvragers()) {
                V = 0;
                if (dekkingTeLaag(D1, X))
                    client(61);
            } else if (e.AantalVerzekerden == 1 && e.TweedeMaximumtoetsVoldoet) {
                V = 0;
                if (dekkingTeLaag(D1, X))
                    client(63);
            } else if (e.AantalVerzekerden == 1) {
                V = X;
                partner(62, U);
            } else if (e.AantalVerzekerden == 2) {
                if (!e.TweedeMaximumtoetsVoldoet)
                    V = X;
                if (dekkingTeLaag(D1, X))
                    client(63);
                if (!e.TweedeMaximumtoetsVoldoet && dekkingTeLaag(D2, X))
                    partner(64, X);
            }
        }
    }
    minimaleDekking(U, V);
}

// 25.1: the NIB lenders without NHG.
void HypotheekControleT::overlijdensdekkingNIB()
{
    using namespace hypotheekcontrole;
    const double hypotheek = of0(e.Hypotheekbedrag);
    if (hypotheek / EW * 100 <= 100)
        return;
    const double aandeel = of0(A) / EW * 100;
    double B = 0.9 * EW;
    if (aandeel > 90) {
        B = EW;
        if (aandeel <= 100)
            melding(161);
    }
    const double X = hypotheek - B;
    vereisteDekking(X, tweeAanvragers() && !e.TweedeMaximumtoetsVoldoet);
    const double D1 = e.DekkingOverlijdenClient;
    const double D2 = e.DekkingOverlijdenPartner;
    if (e.AantalVerzekerden == 1) {
        if (tweeAanvragers() && !e.TweedeMaximumtoetsVoldoet)
            melding(62, X);
        else if (tweeAanvragers() && X > 0 && dekkingTeLaag(D1, X))
            melding(63, X);
        else if (!tweeAanvragers() && X > 0 && dekkingTeLaag(D1, X))
            melding(61, X);
    } else if (e.AantalVerzekerden == 2) {
        if (e.TweedeMaximumtoetsVoldoet) {
            if (X > 0 && dekkingTeLaag(D1, X))
                melding(63, X);
        } else if (X > 0 && dekkingTeLaag(D1, X) && dekkingTeLaag(D2, X)) {
            melding(62, X);
        }
    }
}

// 25.3.
void HypotheekControleT::minimaleDekking(double U, double V)
{
    using namespace hypotheekcontrole;
    const BlackboxValidatieT *r3 = regel(3);
    if (!r3)
        return;
    const double minimum = r3->waardeFloat;
    const double hypotheek = H;
    const double grens202 = waarde(167, 500000);
    const double Q = waarde(166, 90);
    const bool boven202 = mij == 202 && EW > grens202 && hypotheek != 0 && EW / hypotheek > Q / 100;
    if (U > 0) {
        if (boven202) {
            const double I = hypotheek - 0.9 * EW;
            if (dekkingTeLaag(e.DekkingOverlijdenClient, I))
                melding(195, I);
        } else if (minimum > U) {
            melding(110, minimum);
        }
    }
    if (V > 0) {
        if (boven202) {
            const double I = hypotheek - 0.9 * EW;
            if (dekkingTeLaag(e.DekkingOverlijdenPartner, I))
                melding(196, I);
        } else if (minimum > V) {
            melding(111, minimum);
        }
    }
}

// 26. The NHG fee and deposits.
void HypotheekControleT::nhgProvisie()
{
    using namespace hypotheekcontrole;
    const double inleg = of0(e.Inleg);
    if (of0(e.NHGStortingMeeFin) + of0(e.NHGStortingEigenGeld) != inleg) {
        melding(223, inleg);
        return;
    }
    if (e.SoortTransactie == TrOmzetten)
        return;
    const double tarief = HypInstellingenT::getInstance().BorgtochtprovisieNHG;
    const double hypotheek = of0(e.Hypotheekbedrag);
    const bool tweede = e.SoortTransactie == TrTweede && !e.HuidigeNHG;
    const double F = tweede ? tarief * (hypotheek + of0(e.HuidigeHypotheek) - inleg)
                            : tarief * (std::min(hypotheek, waarde(383, 245000)) - inleg + of0(e.MeeverhuisdBedrag));
    const double afgerondF = RoundHalfEven(F + 0.0045);
    const double provisie = RoundHalfEven(of0(e.BorgtochtprovisieNHG) + 0.0045);
    e.BorgtochtprovisieNHG = provisie;
    if (afgerondF != provisie)
        melding(tweede ? 225 : 124, afgerondF);
}

// 28.
void HypotheekControleT::overbrugging()
{
    if (!T::isOpgegeven(e.OverbruggingBedrag)) {
        melding(80);
        return;
    }
    const int duurRegel = nieuwbouw() ? 74 : 73;
    if (const BlackboxValidatieT *r = regel(duurRegel);
        r && T::isOpgegeven(e.OverbruggingDuur) && e.OverbruggingDuur > r->waardeFloat)
        melding(nieuwbouw() ? 76 : 77, r->waardeFloat);
    if (e.vergelijkValidatieFloat(2, 71, 2, e.OverbruggingBedrag))
        melding(78, regelWaarde(71));
    if (e.vergelijkValidatieFloat(3, 72, 2, e.OverbruggingBedrag))
        melding(79, regelWaarde(72));
}

int BlackboxHypotheekValidatieT::ValideerHypotheek()
{
    wisResultaat();
    if (NHG)
        NHGRegels = true;
    int resultaat = 0;
    try {
        // 1.
        if (!isValidatieAanwezig()) {
            ErgsteTekst = kGeenValidatiegegevens;
            return 1;
        }
        HypotheekControleT(*this).voerUit();
        resultaat = AantalFouten > 0 ? 2 : (ErgsteNivo >= 1 ? 1 : 0);
    } catch (const std::exception &anError) {
        ErgsteTekst = QStringLiteral("Vreemde foutmelding: \r") + QString::fromUtf8(anError.what());
        return 2;
    }
    if (ErgsteNivo == 0)
        ErgsteTekst = kValidatieSuccesvol;
    if (AantalFouten > 1)
        ErgsteNivo += 4;
    return resultaat;
}
