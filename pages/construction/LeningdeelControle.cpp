#include "pages/construction/LeningdeelControle.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"
#include "products/records/MijDBLookups.h"
#include "ui/wizard/VerplichtVeld.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace leningdeelcontrole {

bool in(std::initializer_list<int> aLijst, int aWaarde)
{
    return std::find(aLijst.begin(), aLijst.end(), aWaarde) != aLijst.end();
}

bool in(std::initializer_list<const char *> aLijst, const QString &aWaarde)
{
    return std::any_of(aLijst.begin(), aLijst.end(), [&aWaarde](const char *c) { return aWaarde == QLatin1String(c); });
}

QString euro(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

QString veldNietNegatief(const QString &aVeld)
{
    return QStringLiteral("Het veld [%1] dient groter of gelijk aan nul te zijn.").arg(aVeld);
}

QString veldPositief(const QString &aVeld)
{
    return QStringLiteral("Het veld [%1] moet groter dan nul zijn.").arg(aVeld);
}

QString veldLeegOfNietNegatief(const QString &aVeld)
{
    return QStringLiteral("Het veld [%1] dient leeg dan wel groter of gelijk aan nul te zijn.").arg(aVeld);
}

// Amounts of euros and cents compared as such.
bool verschilt(double a, double b)
{
    return RoundHalfEven(a - b, 2) != 0;
}


using V = LeningdeelVeldT;

// One validation: the findings in order and whether one of them blocked.
class LeningdeelControleT
{
public:
    explicit LeningdeelControleT(const LeningdeelControleInvoerT &anInvoer)
        : i(anInvoer), box1(anInvoer.box1.value_or(0)), box3(anInvoer.box3.value_or(0)),
          maanden(anInvoer.jaren.value_or(0) * 12 + anInvoer.maanden)
    {
    }

    LeningdeelControleUitkomstT voerUit();

private:
    void blokkeer(const QString &aTekst, V aVeld = V::Geen) { u.bevindingen.append({aTekst, aVeld, true}); u.geldig = false; }
    void waarschuw(const QString &aTekst, V aVeld = V::Geen) { u.bevindingen.append({aTekst, aVeld, false}); }
    double bedrag() const { return box1 + box3; }
    bool product(std::initializer_list<const char *> aCodes) const { return leningdeelcontrole::in(aCodes, i.product); }

    void bedragen();
    void algemeen();
    // A rate below the page's own: said, not refused.
    void renteOnderTabel();
    // L1 to L15; S1.
    void maatschappijEnProduct();
    void spaardeel();
    // L16 to L20; false when a rule ends the validation.
    bool slotregels();
    void abnAmro();
    bool snsExtraInkomen();
    // S2, S3, L21.
    void afsluiting();
    void vph2();

    const LeningdeelControleInvoerT &i;
    double box1;
    double box3;
    const int maanden;
    LeningdeelControleUitkomstT u;
};

LeningdeelControleUitkomstT LeningdeelControleT::voerUit()
{
    bedragen();
    algemeen();
    maatschappijEnProduct();
    if (slotregels())
        afsluiting();
    if (u.geldig)
        renteOnderTabel();
    return u;
}

// An adviser may have agreed a discount with the lender, so a lower rate is
// kept; but a typing slip would go into the whole advice unseen, so the
// page names both rates and which one the advice uses.
void LeningdeelControleT::renteOnderTabel()
{
    if (!i.rente || !i.tabelRente || !(*i.tabelRente > 0) || !(*i.rente < *i.tabelRente - 0.005))
        return;
    const QString getypt = FixedText(*i.rente, 2) + QStringLiteral(" %");
    const QString tabel = FixedText(*i.tabelRente, 2) + QStringLiteral(" %");
    waarschuw(QStringLiteral("De rente van leningdeel ") + QString::number(i.nummer) + QStringLiteral(" (") + getypt +
                  QStringLiteral(") is lager dan de rente van de geldverstrekker voor \"") + i.periode +
                  QStringLiteral("\": ") + tabel +
                  QStringLiteral(".\rHet advies rekent met de ingevulde ") + getypt +
                  QStringLiteral(". Is dit geen afgesproken korting, vul dan bij \"Rente:\" ") +
                  FixedText(*i.tabelRente, 2) + QStringLiteral(" in."),
              V::Rente);
}

// The amount chain: the first rule that fires ends it.
void LeningdeelControleT::bedragen()
{
    const double box1Totaal = i.hypotheekTotaal - i.box3Totaal;
    const double somBox3 = i.somBox3 - i.eigenBox3 + box3;
    const double verschil =
        i.laatste ? i.hypotheekTotaal - (i.somBox1 + i.somBox3 - (i.eigenBox1 + i.eigenBox3)) - box3 - box1 : 0.0;
    const QString box3Tekst = QStringLiteral("Het in totaal aan box 3 opgegeven leningbedragen (") + euro(somBox3);

    if (box1 > box1Totaal)
        return blokkeer(QStringLiteral("Het bedrag box 1 is hoger dan het totale hypotheekbedrag box 1 (")
                            + euro(box1Totaal) + QLatin1Char(')'),
                        V::Box1);
    if (box3 > i.box3Totaal)
        return blokkeer(QStringLiteral("Het bedrag box 3 is hoger dan het totale hypotheekbedrag box 3 (")
                            + euro(i.box3Totaal) + QLatin1Char(')'),
                        V::Box3);
    if (i.laatste && verschilt(somBox3, i.box3Totaal)) {
        const bool hoger = somBox3 > i.box3Totaal;
        return blokkeer(box3Tekst + (hoger ? QStringLiteral(") is groter dan") : QStringLiteral(") is lager dan"))
                            + QStringLiteral(" het totale hypotheekbedrag box 3 (") + euro(i.box3Totaal)
                            + QStringLiteral(") \r\n")
                            + (hoger ? QStringLiteral("Verlaag") : QStringLiteral("Verhoog"))
                            + QStringLiteral(" het box3-bedrag van een van de andere leningdelen. Dit laatste "
                                             "leningdeel krijgt automatisch het restant toebedeeld."),
                        V::Box3);
    }
    if (verschilt(verschil, 0))
        return blokkeer(QStringLiteral("Het totaal van de leningdelen (") + euro(i.hypotheekTotaal - verschil)
                            + QStringLiteral(") komt niet overeen met het hypotheekbedrag (")
                            + euro(i.hypotheekTotaal)
                            + QStringLiteral(") \r\nDruk de knoppen <Restant box1> EN <Restant box3> om het goede "
                                             "bedrag te krijgen."),
                        V::Box1);
    if (!i.box1)
        return blokkeer(VerplichtVeldMelding(QStringLiteral("Bedrag Box 1")), V::Box1);
    if (box1 < 0)
        return blokkeer(veldNietNegatief(QStringLiteral("Bedrag Box 1")), V::Box1);
    if (!i.box3)
        return blokkeer(VerplichtVeldMelding(QStringLiteral("Bedrag Box 3")), V::Box3);
    if (box3 < 0)
        return blokkeer(veldNietNegatief(QStringLiteral("Bedrag Box 3")), V::Box3);
    if (box1 == 0 && box3 == 0)
        return blokkeer(QStringLiteral("Het veld [Bedrag Box 1] of het veld [Bedrag Box 3] dient groter dan nul te zijn."),
                        V::Box1);
    if (!i.jaren)
        return blokkeer(VerplichtVeldMelding(QStringLiteral("Looptijd")), V::LooptijdJaren);
    if (*i.jaren < 1 && i.maanden < 1)
        return blokkeer(veldPositief(QStringLiteral("Looptijd")), V::LooptijdJaren);
    if (i.periode.isEmpty())
        return blokkeer(VerplichtVeldMelding(QStringLiteral("Rentevastperiode")), V::Rentevastperiode);
    if (!i.rente)
        return blokkeer(VerplichtVeldMelding(QStringLiteral("Rente")), V::Rente);
    if (*i.rente <= 0)
        return blokkeer(veldPositief(QStringLiteral("Rente")), V::Rente);
    if (i.renteNa1rvp && *i.renteNa1rvp < 0)
        return blokkeer(veldLeegOfNietNegatief(i.renteNa1rvpLabel), V::RenteNa1rvp);
}

// G1 to G3.
void LeningdeelControleT::algemeen()
{
    if (maanden < i.periodeMaanden)
        waarschuw(QStringLiteral("WAARSCHUWING: De gekozen rentevastperiode is langer dan de looptijd van de lening."));
    if (i.starterslening && i.periodeMaanden < 120)
        blokkeer(QStringLiteral("U heeft een hypotheek met starterslening gekozen. De rentevastperiode van alle "
                                "leningdelen moet derhalve minimaal 10 jaar zijn."),
                 V::LooptijdJaren);
    if (MijDBLookupsT::Is2plusX(i.periode)) {
        if (i.soortScenario == 4 && i.huidigeGeldverstrekkerAegon)
            waarschuw(QStringLiteral("LET OP:  Bestaande AEGON-klanten hebben bij oversluiten niet de keuze voor géén "
                                     "gebruik maken van het 2+X tarief ! (deze waarschuwing is niet stoppend)"));
        else if (i.soortScenario == 1 && i.soortWoning == 9)
            blokkeer(QStringLiteral("Het 2+X tarief is niet mogelijk bij een recreatiewoning"));
    }
}

void LeningdeelControleT::maatschappijEnProduct()
{
            const int mij = i.maatschappij;
    const bool ing = in({272, 274, 275, 276}, mij);
    // L1.
    if (u.geldig && in({8, 91, 102, 103, 105, 106, 132}, mij) && i.rente
        && std::abs(*i.rente - i.officieleRente) > 0.2 + 1e-9)
        blokkeer(QStringLiteral("De gekozen rente mag maximaal 0,2% afwijken van de officiele rente."), V::Rente);
    // L2, L3.
    if (in({167, 235}, mij) && product({"SNSBSEWDAG", "SNSBSEWOFF", "SNSRBSEWDAG", "SNSRBSEWOFF"}) && box3 > 0)
        blokkeer(QStringLiteral("In deze spaarrekeninghypotheek is het niet toegestaan om box 3 te financieren."),
                 V::Box3);
    if (mij == 167 && i.product == QLatin1String("SNSBERH") && box1 > 0)
        blokkeer(QStringLiteral("De Extra Ruimte Hypotheek mag alleen box3 bevatten."), V::Box1);
    // L4.
    if (i.restschuld && i.nhg && i.maxRestschuldLooptijd >= 1 && i.maxRestschuldLooptijd < maanden)
        waarschuw(QStringLiteral("Waarschuwing: De looptijd van dit restschuld leningdeel zou volgens de normen van "
                                 "NHG niet langer mogen zijn dan ")
                  + QString::number(i.maxRestschuldLooptijd) + QStringLiteral(" maanden.\r")
                  + QStringLiteral("Bij die looptijd wordt de beschikbare woonlast volledig benut om de restschuld zo "
                                   "snel mogelijk af te lossen.\r\r")
                  + QStringLiteral("(Deze melding is niet stoppend)"));
    // L5.
    if (in({259, 260, 261, 262, 303}, mij) && i.restschuld) {
        if (maanden >= 181)
            blokkeer(QStringLiteral("Bij Delta Lloyd mag de looptijd van dit restschuld leningdeel niet groter zijn "
                                    "dan 15 jaar."));
        if (i.periode != QLatin1String("10 jaar vast") && i.periode != QLatin1String("15 jaar vast"))
            blokkeer(QStringLiteral("Bij Delta Lloyd moet bij een restschuld leningdeel de rentevastperiode 10 jaar "
                                    "rentevast of 15 jaar rentevast zijn."));
    }
    // L6.
    if (u.geldig && i.verzekeringPeriodeMaanden && maanden < *i.verzekeringPeriodeMaanden)
        blokkeer(QStringLiteral("De gekozen rentevastperiode is langer dan de looptijd van de lening."));
    // L7.
    if (u.geldig && i.arrangementId == QLatin1String("UCB2") && i.hypotheekbedrag > 265000 && i.gekozenPeriode
        && i.gekozenPeriode->vorm == 2)
        blokkeer(QStringLiteral("Let op: U heeft gekozen voor variable rente hierdoor vervalt de rente korting als "
                                "gevolg van de hoogte van uw financieringsbehoeft.\rIn de gekozen rente is hier geen "
                                "rekening meegehouden."));
    // L8.
    if (product({"INBEL", "INVBEL", "INWBEL", "INWVBEL", "INBELEL", "INVBELEL", "INWBELEL", "INWVBELEL"})
        && bedrag() < 20000)
        blokkeer(QStringLiteral("Bij de Beleggershypotheek moet het leningdeel minimaal ") + euro(20000)
                 + QStringLiteral(" bedragen."));
    if (product({"INSEWTWEE", "INVSEWEEN", "INVSEWTWEE", "INWSEWTWEE", "INWVSEWEEN", "INWVSEWTWEE"})) {
        if (box3 > 0)
            blokkeer(QStringLiteral("Een bankspaar-leningdeel kan geen box3-lening bevatten."));
        if (box1 < 25000)
            blokkeer(QStringLiteral("Elk bankspaar-leningdeel moet minimaal ") + euro(25000)
                     + QStringLiteral(" groot zijn."));
    }
    if (product({"INFM", "INVFM", "INWFM", "INWVFM", "INFMEL", "INVFMEL", "INWFMEL", "INWVFMEL"}) && bedrag() < 20000)
        blokkeer(QStringLiteral("Bij de Fondsenmix moet het leningdeel minimaal ") + euro(20000)
                 + QStringLiteral(" bedragen."));
    if (product({"INUL", "INVUL", "INWUL", "INWVUL"}) && bedrag() < 20000)
        blokkeer(QStringLiteral("Bij de Maatwerkhypotheek moet elk leningdeel minimaal ") + euro(20000)
                 + QStringLiteral(" bedragen."));
    // L9.
    if (ing && i.gekozenPeriode && i.gekozenPeriode->vorm == 1 && i.gekozenPeriode->rentebedenktijdVorm == 2) {
        if (i.soortScenario == 3)
            blokkeer(QStringLiteral("Bij verhoging is geen orientatierente mogelijk. Kies een andere rentevastperiode."));
        if (mij == 274 || mij == 276)
            blokkeer(QStringLiteral("Voordeelrente is niet mogelijk in combinatie met orientatierente. Kies een andere "
                                    "rentevastperiode of zet de voordeelrente uit."));
    }
    // L10.
    if (product({"INKRT", "INWKRT"}) && bedrag() < 10000)
        blokkeer(QStringLiteral("Bij de Krediethypotheek moet het leningdeel minimaal ") + euro(10000)
                 + QStringLiteral(" bedragen."));
    // L11.
    if (product({"INAF", "INVAF", "INWAF", "INWVAF"}) && (i.extraLenenBeleggersHypotheek || i.extraLenenFondsenMix)) {
        if (i.extraLenenBeleggersHypotheek) {
            if (i.extraLenenBedragBeleggersHypotheek > bedrag())
                blokkeer(QStringLiteral("Bij de Beleggingshypotheek (Extra Lenen) moet het aflossingsvrij "
                                        "leningdeelbedrag minimaal het extra lening bedrag zijn (")
                         + euro(i.extraLenenBedragBeleggersHypotheek) + QStringLiteral(")."));
        } else if (i.extraLenenBedragFondsenMix > bedrag()) {
            blokkeer(QStringLiteral("Bij de Fondsenmix Hypotheek (Extra Lenen) moet het aflossingsvrij "
                                    "leningdeelbedrag minimaal het extra lening bedrag zijn (")
                     + euro(i.extraLenenBedragFondsenMix) + QStringLiteral(")."));
        }
    }
    // L12, L13.
    if (in({275, 276}, mij) && i.soortScenario != 0 && (i.soortWoning == 15 || i.soortWoning == 17) && maanden >= 301)
        blokkeer(QStringLiteral("U heeft gekozen voor een woonschip met een niet betonnen casco. De maximale looptijd "
                                "in deze situatie is 25 jaar"));
    if (ing && i.soortWoning == 9 && maanden >= 301)
        blokkeer(QStringLiteral("U heeft gekozen voor een Recreatiewoning. De maximale looptijd in deze situatie is 25 "
                                "jaar"));
    // L14.
    if (i.product == QLatin1String("DBDLH") && bedrag() < 15000)
        blokkeer(QStringLiteral("De Direktbank Doorloophypotheek moet minimaal 15.000 euro zijn."));
    // L15.
    if (u.geldig && i.regiobank && box1 > 0 && box3 > 0)
        blokkeer(QStringLiteral("Let op: Het is bij Regiobank niet mogelijk om zowel een Box 1 als een box 3 bedrag "
                                "in één leningdeel te stoppen\rMaak van dit leningdeel 2 aparte leningdelen. "));
    // S1.
    if (i.garantie)
        spaardeel();
}

// The savings part of the guarantee mode: its amounts and its rate.
void LeningdeelControleT::spaardeel()
{
    if (leningdeelcontrole::verschilt(bedrag(), i.spaardeel))
        return blokkeer(QStringLiteral("De som van de bedragen in Box1 en Box3 moet gelijk zijn aan het opgegeven "
                                       "spaardeel (")
                            + leningdeelcontrole::euro(i.spaardeel) + QLatin1Char(')'),
                        V::Box1);
    const double rente = i.verzekeringRente.value_or(0);
    if (std::abs(rente - i.officieleVerzekeringRente) > 0.2 + 1e-9)
        blokkeer(QStringLiteral("De gekozen rente op het spaardeel mag maximaal 0,2% afwijken van de officiële rente."),
                 V::VerzekeringRente);
}

bool LeningdeelControleT::slotregels()
{
            // L16: an additional loan ends no later than the current mortgage; without
    // a current part with an amount there is nothing to end before.
    if ((in({186, 248, 285, 286, 320, 319}, i.maatschappij) || i.ucb) && i.laatsteEindeHuidig
        && AddMonths(maanden, i.ingangsdatum) > *i.laatsteEindeHuidig) {
        blokkeer(QStringLiteral("BNP validatie: de einddatum van de aanvullende lening mag niet verder liggen dan de "
                                "einddatum van de huidige hypotheek (")
                     + DateToText(*i.laatsteEindeHuidig) + QStringLiteral(").\rDeze regel geldt vanaf juni 2012"),
                 V::LooptijdJaren);
        return false;
    }
    // L17.
    if (i.arrangementId == QLatin1String("AEGCMB") && bedrag() < 2500)
        blokkeer(QStringLiteral("Elk leningdeel moet minimaal ") + euro(2500) + QStringLiteral(" bedragen."));
    // L18.
    if (u.geldig)
        abnAmro();
    // L19.
    if (product({"ABNAF", "ABNBAF"}) && i.gekozenPeriode) {
        const QString id = i.gekozenPeriode->id.toUpper();
        if ((id == QLatin1String("ABNAFVAR2") || id == QLatin1String("ABNBAFVAR2")) && bedrag() < i.euriborMinimum)
            blokkeer(QStringLiteral("De variabele rente gebaseerd op Euribor is niet mogelijk bij leningdelen kleiner "
                                    "dan ")
                     + euro(i.euriborMinimum));
    }
    // L20.
    if (product({"SNSEIH", "SNSBEIH"}))
        return snsExtraInkomen();
    return true;
}

void LeningdeelControleT::abnAmro()
{
    const bool winkel = i.soortWoning >= 5 && i.soortWoning <= 8;
    const bool recreatie = i.soortWoning == 9;
    const int jaren = i.jaren.value_or(0);
    auto grenzen = [&] {
        if (winkel && maanden >= 301)
            blokkeer(QStringLiteral("U heeft gekozen voor een Woon-winkelpand. De maximale looptijd in deze situatie is "
                                    "25 jaar"));
        else if (recreatie && maanden >= 241)
            blokkeer(QStringLiteral("U heeft gekozen voor een recreatiewoning. De maximale looptijd in deze situatie "
                                    "is 20 jaar"));
    };
    if (product({"ABNSG", "ABNBSG"})) {
        if (jaren < 15)
            blokkeer(QStringLiteral("U heeft gekozen voor een Spaargroeihypotheek. De minimale looptijd in deze "
                                    "situatie is 15 jaar"));
        else
            grenzen();
    } else if (product({"ABNMG", "ABNBMG"})) {
        if (jaren < 15)
            blokkeer(QStringLiteral("U heeft gekozen voor een Meegroeihypotheek. De minimale looptijd in deze situatie "
                                    "is 15 jaar"));
        else
            grenzen();
    } else if (product({"ABNAF", "ABNBAF", "ABNBZAF", "ABNWZAF"})) {
        if (winkel)
            blokkeer(QStringLiteral("Een combinatie tussen een aflossingsvrije leningdeel en een Woon-winkelpand is "
                                    "niet mogelijk."));
        else if (recreatie)
            blokkeer(QStringLiteral("Een combinatie tussen een aflossingsvrije leningdeel en een recreatiewoning is "
                                    "niet mogelijk."));
    } else if (product({"ABNAN", "ABNBAN", "ABNBZAN", "ABNWZAN", "ABNLIN", "ABNBLIN", "ABNBZLIN", "ABNWZLIN"})) {
        grenzen();
    }
}

// False when one of its rules fired: that ends the validation.
bool LeningdeelControleT::snsExtraInkomen()
{
    if (box1 > 0 || leningdeelcontrole::verschilt(box3, i.snsEihHoofdsom)) {
        blokkeer(QStringLiteral("Het bedrag van dit leningdeel moet gelijk zijn aan de eerder opgegeven hoofdsom van de "
                                "SNS Extra Inkomen Hypotheek (")
                 + leningdeelcontrole::euro(i.snsEihHoofdsom) + QStringLiteral(").\r")
                 + QStringLiteral("Bovendien moet dit volledige bedrag in box3 zijn geplaatst, bedrag box1 moet nul "
                                  "zijn."));
        return false;
    }
    if (!i.snsEihUitzondering)
        return true;
    if (i.periode != i.snsEihRentevastperiode) {
        blokkeer(QStringLiteral("De rentevastperiode moet gelijk zijn aan de eerder opgegeven rentevastperiode (")
                 + i.snsEihRentevastperiode + QStringLiteral(")."));
        return false;
    }
    if (RoundHalfEven(i.rente.value_or(0) - i.snsEihRente, 6) != 0) {
        blokkeer(QStringLiteral("De rente moet gelijk zijn aan de eerder opgegeven rente (")
                 + FixedText(i.snsEihRente, 2) + QStringLiteral("%)."));
        return false;
    }
    if (maanden != i.periodeMaanden) {
        blokkeer(QStringLiteral("De looptijd van de lening moet gelijk zijn aan de gekozen rentevastperiode (vanwege de "
                                "uitzonderingsregel van de SNS Extra Inkomen Hypotheek)."));
        return false;
    }
    return true;
}

void LeningdeelControleT::afsluiting()
{
    // S2: with it the residual-debt and VPH2 rules are not tested.
    if (i.koopsubsidie && i.periodeMaanden < 120) {
        blokkeer(QStringLiteral("Om in aanmerking te komen voor koopsubsidie dienen alle rentevastperiodes 10 jaar of "
                                "langer te zijn."));
        return;
    }
    // S3 ends the validation.
    if (i.restschuld && (leningdeelcontrole::verschilt(box1, i.teFinancierenRestschuld) || box3 != 0)) {
        blokkeer(QStringLiteral("Het box1 deel van dit leningdeel moet gelijk zijn aan de meegefinancieerde restschuld. "
                                "Er mag geen box3 zijn."));
        return;
    }
    if (i.nummer == 1 && i.product == QLatin1String("INGVPH2BEL"))
        vph2();
}

// L21: the VPH2 loan part takes the mortgage less the interest-free part;
// the amounts are corrected and the page stays once, so the adviser sees
// them.
void LeningdeelControleT::vph2()
{
        if (!i.vph2Aflosvrij)
        throw ETarvoError(QStringLiteral("Hier nog wat toevoegen!"));
    const double aflosvrij = *i.vph2Aflosvrij;
    const double vereist = i.hypotheekbedrag - aflosvrij;
    if (!leningdeelcontrole::verschilt(bedrag(), vereist))
        return;
    const QString regels = QStringLiteral("Dit VPH2 leningdeel moet een grootte hebben van ") + euro(vereist)
                           + QStringLiteral("\r")
                           + QStringLiteral("want u heeft eerder aangegeven dat u een aflossingsvrije deel wilt "
                                            "hebben ter grootte van ")
                           + euro(aflosvrij);
    bool box1Aanpassen = true;
    if (box3 != 0) {
        box1Aanpassen = i.vraag && i.vraag(regels + QStringLiteral(".\r\r")
                                           + QStringLiteral("Wilt u dat het bedrag in Box 1 wordt aangepast? (bij nee "
                                                            "wordt box 3 aangepast)"));
        if (!box1Aanpassen) {
            if (vereist - box1 >= 0) {
                box3 = vereist - box1;
            } else {
                box1 = vereist;
                box3 = 0;
            }
        }
    } else {
        u.bevindingen.append({regels + QStringLiteral(".\r\r") + QStringLiteral("Het bedrag Box 1 wordt aangepast."),
                              V::Box1, true});
    }
    if (box1Aanpassen) {
        if (vereist - box3 >= 0) {
            box1 = vereist - box3;
        } else {
            box3 = vereist;
            box1 = 0;
        }
    }
    u.geldig = false;
    u.nieuwBox1 = box1;
    u.nieuwBox3 = box3;
}

} // namespace leningdeelcontrole

LeningdeelControleUitkomstT ControleerLeningdeel(const LeningdeelControleInvoerT &anInvoer)
{
    return leningdeelcontrole::LeningdeelControleT(anInvoer).voerUit();
}
