// The NHG cost limit and the explanation of an exceeded NHG norm.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/NHGUitleg.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <algorithm>

namespace {

enum : std::uint8_t {
    kNieuwbouw = 1,
    kBestaand = 2,
    kOversluiten = 3,
    kTweedeWoning = 6,
    kOmzetten = 7,
};
constexpr std::uint8_t kStatusNHGUitleg = 17;
constexpr double kVrijOpNaam = 0.97; // the share of a "v.o.n." price that counts

QString bedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

QString procent(double aFractie)
{
    return QString::number(RoundHalfEven(aFractie * 100), 'f', 0);
}

const QString kBestaandeConsumptief = QStringLiteral(
    "<p>Bij NHG kan op geen enkele manier extra consumptief geleend worden. Bestaande consumptieve leningen kunnen "
    "ook niet worden afgelost mbv te hypotheek.<p>");

// The six cost items a refinancing, increase or second mortgage may finance.
const QStringList kKostenposten = {
    QStringLiteral("Kosten van kwaliteitsverbetering (verbouwkosten)"),
    QStringLiteral("Kosten van bouwkundigrapport en/of taxatierapport"),
    QStringLiteral("Kosten van de financiering"),
    QStringLiteral("Afkoopbedrag van erfpachtcanon"),
    QStringLiteral("Afkoopbedrag voor uitkopen ex-partner"),
    QStringLiteral("Bedrag voor eventuele overdrachtsbelasting"),
};

} // namespace

double BlackboxMaximaalT::BerekenNHGKostengrens(std::uint8_t aSoort, bool aKostenKoper, double &aMarktwaardeGrens,
                                                double aKoopsom, double aWoningwaarde, double aVerbouwing,
                                                double anAfkoopErfpacht, double aKosten, double aHuidigeHypotheek,
                                                double aRestschuld, double anAfkoopExPartner,
                                                double anOverdrachtsbelasting, double anEnergiebesparend,
                                                double aMarktwaarde)
{
    MaximaalProductDbT &db = productDb();
    const bool energiebesparend = aVerbouwing > 0 && anEnergiebesparend > 0;
    const double energie = energiebesparend ? anEnergiebesparend : 0;

    if (aSoort == kNieuwbouw) {
        aMarktwaardeGrens = NormWaarde::LeengrensOpWaarde(db, aWoningwaarde, energie);
        const double kosten = (1 + NormWaarde::Lees(db, NormWaarde::KostenNHGNieuwbouw)) *
                              (aKoopsom + anAfkoopErfpacht + aVerbouwing);
        // A new build's value is its price with the extra work, so its costs
        // would hold the loan at the value: the money for energy-saving
        // measures is lent above the costs as it is above the value, within
        // the one limit on the value the financing page checks too.
        if (energiebesparend)
            return aRestschuld + std::min(kosten + energie, aMarktwaardeGrens);
        return aRestschuld + kosten;
    }
    if (aSoort == kBestaand) {
        if (aKoopsom + aWoningwaarde == 0)
            return NormWaarde::Lees(db, NormWaarde::KostengrensNHG);
        aMarktwaardeGrens = NormWaarde::LeengrensOpWaarde(db, aWoningwaarde, energie);
        const double aankoop = aKostenKoper ? std::min(aKoopsom, aWoningwaarde)
                                            : std::min(aWoningwaarde, kVrijOpNaam * aKoopsom);
        const double basis = aVerbouwing + anAfkoopErfpacht + aankoop;
        const double kosten = (1 + NormWaarde::Lees(db, NormWaarde::KostenNHG)) * basis;
        return aRestschuld + std::min(aMarktwaardeGrens, kosten);
    }
    if (aSoort >= kOversluiten && aSoort <= kOmzetten) {
        aMarktwaardeGrens = (1 + NormWaarde::Lees(db, NormWaarde::KostenNHG)) * aMarktwaarde;
        double grens = anAfkoopErfpacht + aVerbouwing + aKosten + anOverdrachtsbelasting + anAfkoopExPartner +
                       std::min(aHuidigeHypotheek, aWoningwaarde);
        // The energy money lifts the limit on the value, never lowers the
        // limit the refinancing's own margin gives.
        if (energiebesparend)
            aMarktwaardeGrens = std::max(aMarktwaardeGrens, NormWaarde::LeengrensOpWaarde(db, aMarktwaarde, energie));
        return std::min(grens, aMarktwaardeGrens);
    }
    return 0;
}

std::uint8_t BlackboxMaximaalT::ToetsNHGNorm(double aMaxNHG, double aMarktwaardeGrens, double aRestschuld)
{
    MaximaalProductDbT &db = productDb();
    const double h = aMaxNHG;
    const double w = aMarktwaardeGrens;
    const double r = aRestschuld;
    const double s = Starterslening;
    const QString kop = Vet(QStringLiteral("NHG-norm overschreden.")) + QStringLiteral("<p>");
    const QString adviesKop = QStringLiteral("<p>") + Vet(QStringLiteral("Advies")) + QStringLiteral("<p>");
    // The market-value share of the loan, and with energy-saving measures.
    const QString marktwaardeDeel = procent(1 + NormWaarde::Lees(db, NormWaarde::MargeBovenMarktwaarde));
    const QString energieDeel = procent(1 + NormWaarde::Lees(db, NormWaarde::MargeEnergiebesparend));

    auto lijst = [this](const QStringList &aItems) {
        Uitleg << LijstBegin();
        for (const QString &item : aItems)
            Uitleg << LijstItem(item);
        Uitleg << LijstEinde();
    };
    auto starterslening = [this, s]() {
        Uitleg << (s > 0 ? QStringLiteral(" plus ") + bedrag(s) + QStringLiteral("  aan starterslening.<br/>")
                         : QStringLiteral(".<br/>"));
    };
    auto restschuldEnStarter = [this, r, s, w]() {
        if (r > 0)
            Uitleg << QStringLiteral("Hierbij wordt er vanuit gegaan dat de restschuld van  ") + bedrag(r) +
                          QStringLiteral(" meegefinancierd kan en mag worden.<br/>");
        if (s > 0)
            Uitleg << QStringLiteral("Ook hiervan is al ") + bedrag(s) +
                          QStringLiteral(" ingenomen door de starterslening, dus het maximum bedrag is ") + bedrag(w) +
                          QStringLiteral("<br/>");
    };
    // Without NHG the lender's own limit on the market value still holds:
    // the other way out is a lower loan, which the adviser reads here too.
    auto advies = [this, &adviesKop]() {
        Uitleg << adviesKop << QStringLiteral("<li>Vraag de hypotheek aan zonder NHG.<p>")
               << QStringLiteral("<li>Of verlaag de hypotheek tot het maximum onder NHG, bijvoorbeeld met meer eigen "
                                 "middelen bij de financiering.<p>");
    };

    // The limit on the value as the run computed it, in the one wording of
    // the maximum's explanations: where energy-saving measures lift it, the
    // money they add and the limit itself, not the value under its name.
    auto waardegrens = [&](const QString &aNaVerbouwing, double aMarktwaarde) {
        const double grens = w + s - r;
        const QString metEnergie = NHGWaardegrensTekst(aMarktwaarde, grens, db,
                                                       QStringLiteral("marktwaarde") + aNaVerbouwing);
        if (!metEnergie.isEmpty()) {
            Uitleg << QStringLiteral("Voorts geldt dat de lening niet meer mag bedragen dan ") + metEnergie +
                          QStringLiteral(".<br/>");
            return;
        }
        Uitleg << QStringLiteral("Voorts geldt dat de lening niet meer mag bedragen dan ") + marktwaardeDeel +
                      QStringLiteral("% van de marktwaarde") + aNaVerbouwing + QStringLiteral(" (") + marktwaardeDeel +
                      QStringLiteral("% = ") + bedrag(grens) +
                      QStringLiteral("). Indien er sprake is van energiebesparende voorzieningen dan mag de lening "
                                     "maximaal ") +
                      energieDeel + QStringLiteral("% van de marktwaarde zijn.<br/>");
    };

    switch (SoortTransactie) {
    case kNieuwbouw: {
        const double kosten = NormWaarde::Lees(db, NormWaarde::KostenNHGNieuwbouw);
        // The measures are lent above the costs as above the value.
        const bool energieErbij = NHGEnergieBovenWaarde(WoningwaardeGebruikt, w + s - r, db) > 0;
        Uitleg << kop;
        Uitleg << QStringLiteral("De maximale lening onder NHG is ") + procent(1 + kosten) +
                      QStringLiteral("% van de kosten van verkrijgen van eigendom van het onderpand");
        starterslening();
        Uitleg << QStringLiteral("De kosten van het verkrijgen van het onderpand volgens de NHG-normen zijn gelijk "
                                 "aan de som van <p>");
        QStringList posten{QStringLiteral("Koop-/aanneemsom"), QStringLiteral("Afkoop canon verplichting"),
                           QStringLiteral("Meerwerk")};
        if (energieErbij)
            posten << QStringLiteral("Energiebesparende voorzieningen (tot de leengrens op de marktwaarde)");
        lijst(posten);
        // Without a surcharge on the costs (the rule since 2013) there is no
        // step from the costs to the limit to explain.
        if (kosten > 0) {
            Uitleg << QStringLiteral("<p>In dit geval zijn de kosten van verkrijgen van eigendom gelijk aan ") +
                          bedrag((h + s) / (kosten + 1)) + QStringLiteral(",<br/>");
            Uitleg << QStringLiteral("vermeerderd met maximaal ") + procent(kosten) +
                          QStringLiteral("% voor bijkomende kosten, wordt dit ") + bedrag(h + s - r) +
                          QStringLiteral(".<br/>");
        } else {
            Uitleg << QStringLiteral("<p>In dit geval zijn de kosten van verkrijgen van eigendom gelijk aan ") +
                          bedrag(h + s - r) + QStringLiteral(".<br/>");
        }
        if (s > 0)
            Uitleg << QStringLiteral("Hiervan is ") + bedrag(s) +
                          QStringLiteral(" starterslening, dus het maximum bedrag is ") + bedrag(h) +
                          QStringLiteral("<br/>");
        waardegrens(QString(), WoningwaardeGebruikt);
        restschuldEnStarter();
        Uitleg << kBestaandeConsumptief;
        if (kosten > 0)
            Uitleg << QStringLiteral("NHG houdt géén rekening met de werkelijk kosten voor het in eigendom krijgen "
                                     "van het onderpand, maar rekent altijd met ") +
                          procent(kosten) + QStringLiteral("% bijkomende kosten.<p>");
        else
            Uitleg << QStringLiteral("Bijkomende kosten (notaris, advies, NHG-borgtochtprovisie) vallen niet onder "
                                     "de NHG-lening: die betaalt u uit eigen middelen.<p>");
        advies();
        return kStatusNHGUitleg;
    }
    case kBestaand: {
        const double kosten = NormWaarde::Lees(db, NormWaarde::KostenNHG);
        Uitleg << kop;
        if (KoopsomKostenKoper && Today() < MakeDate(31, 12, 2011))
            Uitleg << QStringLiteral("<br/>")
                   << QStringLiteral("HINT: wordt er gerekend met een overdrachtsbelasting van 2% ?<br/>")
                   << QStringLiteral("<br/>");
        // The share of the costs is 100 % plus the costs percentage.
        Uitleg << QStringLiteral("De maximale lening onder NHG is ") + procent(1 + kosten) +
                      QStringLiteral("% van de kosten van verkrijgen van eigendom van het onderpand");
        starterslening();
        Uitleg << QStringLiteral("De kosten van het verkrijgen van het onderpand volgens de NHG-normen zijn gelijk "
                                 "aan de som van <p>");
        lijst({KoopsomKostenKoper ? QStringLiteral("Minimum van de marktwaarde en de koopsom k.k.")
                                  : QStringLiteral("Minimum van de marktwaarde en de 97% van de koopsom v.o.n."),
               QStringLiteral("Verbouwings kosten"), QStringLiteral("Afkoop canon verplichting")});
        Uitleg << QStringLiteral("<p>Tevens geldt dat dit bedrag niet meer mag bedragen dan de marktwaarde en in "
                                 "combinatie met verbouwing, niet meer dan de marktwaarde NA verbouwing.");
        Uitleg << QStringLiteral("<p>In dit geval zijn de kosten van verkrijgen van eigendom gelijk aan ") +
                      bedrag((h + s - r) / (kosten + 1)) + QStringLiteral(",<br/>");
        Uitleg << QStringLiteral("vermeerderd met maximaal ") + procent(kosten) +
                      QStringLiteral("% voor bijkomende kosten, wordt dit ") + bedrag(h + s - r) +
                      QStringLiteral(".<br/>");
        if (s > 0)
            Uitleg << QStringLiteral("Hiervan is ") + bedrag(s) +
                          QStringLiteral(" starterslening, dus het maximum bedrag is ") + bedrag(h) +
                          QStringLiteral("<br/>");
        waardegrens(QStringLiteral(" (na verbouwing)"), Marktwaarde);
        restschuldEnStarter();
        Uitleg << QStringLiteral("<p><br/>Bij NHG kan op geen enkele manier extra consumptief geleend worden. "
                                 "Bestaande consumptieve leningen kunnen ook niet worden afgelost mbv te hypotheek.<p>");
        Uitleg << QStringLiteral("<p>NHG houdt géén rekening met de werkelijk kosten voor het in eigendom krijgen "
                                 "van het onderpand, maar rekent altijd met ") +
                      procent(kosten) + QStringLiteral("% bijkomende kosten.<p>");
        Uitleg << QStringLiteral("<p>");
        advies();
        return kStatusNHGUitleg;
    }
    case kOversluiten:
    case 4:
    case 5:
    case kTweedeWoning: {
        if (!(h < Hypotheekbedrag))
            return 0;
        Uitleg << kop;
        if (SoortTransactie == kOversluiten) {
            if (HuidigeHypotheek > Marktwaarde)
                Uitleg << QStringLiteral(
                    "<b>BIJ NHG mag de huidige hypotheek slechts tot maximaal de marktwaarde (voor "
                    "kwaliteitsverbetering) worden hergefinancieerd !<br>De aanwezig ONDERWAARDE op het onderpand "
                    "kan dus niet worden gefinancieerd en moet uit eigen middelen worden betaald.</b><p>");
            Uitleg << QStringLiteral("De maximale lening bij NHG in geval van oversluiten is de som van:<p>");
            lijst(QStringList{QStringLiteral("Restschuld van de huidige box 1 hypotheek en/of fiscale leningen tot "
                                             "een maximum van de marktwaarde, vrij van huur en vóór eventuele "
                                             "kwaliteitsverbetering."),
                              QStringLiteral("Kosten i.v.m het aflossen van de huidige hypotheek (boeterente)")} +
                  kKostenposten);
            Uitleg << QStringLiteral("tot een maximum van ") + bedrag(w) +
                          QStringLiteral(" (incl. huidige restschuld)<p>");
        } else {
            Uitleg << QStringLiteral("De maximale aanvullende lening bij NHG is ") +
                          bedrag(Verbouwingskosten + Kosten) + QStringLiteral(".<p>");
            Uitleg << QStringLiteral("Het maximaal gelijk aan de som van: <p>");
            lijst(kKostenposten);
            Uitleg << QStringLiteral("tot een maximum van ") + bedrag(w) +
                          QStringLiteral(" (incl. huidige restschuld box 1)<p>");
        }
        Uitleg << QStringLiteral("<p>Tevens geldt dat de lening niet meer mag bedragen dan ") + marktwaardeDeel +
                      QStringLiteral("% van de marktwaarde en in combinatie met verbouwing, niet meer dan ") +
                      marktwaardeDeel + QStringLiteral("% van de marktwaarde NA verbouwing.<p>");
        Uitleg << QStringLiteral("Indien er sprake is van energiebesparende voorzieningen dan mag de lening maximaal ") +
                      energieDeel + QStringLiteral("% van de marktwaarde zijn.<br/>");
        if (SoortTransactie == kOversluiten) {
            Uitleg << kBestaandeConsumptief;
            Uitleg << QStringLiteral("Het is wel mogelijk om bestaande hypothecaire leningen die in box 1 vallen, "
                                     "over te sluiten.<p>");
        } else {
            Uitleg << QStringLiteral("<p>Bij NHG kan op geen enkele manier extra consumptief geleend worden. "
                                     "Bestaande consumptieve kredieten kunnen ook niet worden afgelost mbv te "
                                     "hypotheek.<p>");
            Uitleg << QStringLiteral("<p>");
        }
        return kStatusNHGUitleg;
    }
    default:
        return 0;
    }
}
