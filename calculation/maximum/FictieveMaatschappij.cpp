// The fictive lenders of the product database: the mortgage without
// validation (135) and the intermediary's services offered as lenders (158,
// 159, 160), whose maxima are a fixed frame.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"

#include <algorithm>

namespace {

constexpr int kFictiefZonderValidatie = 135;
constexpr double kFictiefOnbeperkt = 100000000;
constexpr double kFictiefReferentieRente = 6.0;
constexpr double kFictiefReferentiePercentage = 60;
constexpr std::uint8_t kFictiefBespreekgeval = 16;
constexpr std::uint8_t kFictiefBovenMaximum = 19;

// One service of the intermediary: the frame of its maximum and its lines.
struct FictieveDienstT
{
    int id;
    double maalInkomen;  // times the yearly income
    double maalOnderpand; // times the execution value
    double hoofdsom;      // the highest principal; 0 none
    const char *uitleg[8]; // the lines, the rest null
};

const FictieveDienstT kFictieveDiensten[] = {
    {158, 10, 1.5, 0,
     {"De <b>FM Maatwerk Hypotheek</b> is een fictieve geldverstrekker.<br/>",
      "Aan de hand van de door u opgegeven gegevens, zal De Vozezuvavo Videdazi op zoek gaan naar een (maatwerk) "
      "oplossing voor uw klant,",
      "welke zo dicht mogelijk bij de door u opgegeven wensen ligt. Hiervoor kan aanvullende informatie worden "
      "opgevraagd.<br/>",
      "U kunt deze maatschappij ook gebruiken voor aanvragen voor geldverstrekkers welke niet in dit programma "
      "verwerkt zijn.<p>",
      "Globaal kader:<br/>", "<li>Maximale lening op inkomen: 10 x jaarinkomen (ongeacht inkomensbron)<br/>",
      "<li>Maximaal op onderpand: 150% executiewaarde<br/>", "<li>Maximaal aflossingsvrij: 150% executiewaarde<br/>"}},
    {159, 6, 1.1, 1000000,
     {"De <b>FM Inkomensverklaring Hypotheek</b> is een fictieve geldverstrekker.<br/>",
      "Aan de hand van de door u opgegeven gegevens, zal De Vozezuvavo Videdazi op zoek gaan naar een maatschappij, "
      "waarbij volstaan kan worden met een (gedeeltelijke) eigen inkomensverklaring.<br/>",
      "Voor dit soort aanvragen kunnen aanvullende voorwaarden worden gesteld ten aanzien van het (soort) onderpand "
      "en debiteuren.<p>",
      "Globaal kader:<br/>", "<li>Maximale lening op inkomen: 6 x jaarinkomen (ongeacht inkomensbron)<br/>",
      "<li>Maximaal op onderpand: 110% executiewaarde<br/>", "<li>Maximaal aflossingsvrij: 110% executiewaarde<br/>"}},
    // No title of its own: the explanation starts with the line of 159.
    {160, 6, 1.25, 1000000,
     {"De <b>FM Inkomensverklaring Hypotheek</b> is een fictieve geldverstrekker.<br/>",
      "Aan de hand van de door u opgegeven gegevens, zal De Vozezuvavo Videdazi op zoek gaan naar een maatschappij, "
      "die ondanks de BKR codering, bereid is een hypotheekaanbieding te verzorgen.<br/>",
      "Voor dit soort aanvragen kunnen aanvullende voorwaarden worden gesteld ten aanzien van het (soort) onderpand "
      "en debiteuren.",
      "Globaal kader:<br/>", "<li>Maximale lening op inkomen: 6 x jaarinkomen (ongeacht inkomensbron)<br/>",
      "<li>Maximaal op onderpand: 125% executiewaarde<br/>", "<li>Maximaal aflossingsvrij: 125% executiewaarde<br/>",
      "<li>Maximale hoofdsom: 1 miljoen euro<br/>"}},
};

const FictieveDienstT *fictieveDienst(int anId)
{
    for (const FictieveDienstT &d : kFictieveDiensten)
        if (d.id == anId)
            return &d;
    return nullptr;
}

} // namespace

bool BlackboxMaximaalT::BerekenFictieveMaatschappij(std::int32_t aMaatschappijId, std::uint8_t &aCode)
{
    aCode = 7;
    MaximaalProductDbT &db = productDb();

    if (aMaatschappijId == kFictiefZonderValidatie) {
        // 1. Every construction goes: the maxima stand just above the loan.
        const double marge = 1 + NormWaarde::Lees(db, NormWaarde::MargeBovenMarktwaarde);
        if (Hypotheekbedrag != 0) {
            MaxHypotheekInkomen = MaxHypotheekInkomenNorm = MaxHypotheekOnderpand = MaxHypotheek =
                MaxHypotheekScenario = Hypotheekbedrag + 1;
            MaxHypotheekMarktwaarde = marge * Marktwaarde;
            if (SoortTransactie == 1)
                MaxHypotheekMarktwaarde = marge * (Koopsom + AfkoopErfpachtcanon + Meerwerk + VolumeMeerwerk);
            else if (SoortTransactie == 2)
                MaxHypotheekMarktwaarde = marge * (Marktwaarde > 0 ? Marktwaarde : Koopsom) +
                                          NormWaarde::Lees(db, NormWaarde::DeelOverdrachtsbelasting) /
                                              (Marktwaarde > 0 ? 1700 : 100) * Overdrachtsbelasting;
        } else {
            MaxHypotheekInkomen = MaxHypotheekInkomenNorm = MaxHypotheekOnderpand = MaxHypotheek =
                MaxHypotheekMarktwaarde = kFictiefOnbeperkt;
        }
        WoningwaardeGebruikt = Marktwaarde;
        WoonquoteGebruikt = 0;
        OverschrijdingVerplichtingen = 0;
        RenteMaatschappij = RenteMaatschappij2 = BespreekHypotheekRente;
        RenteNieuwLeningdeel = 0;
        const double kapitaalrente = getKapitaalrente(true);
        Toetsrente = kapitaalrente >= RenteMaatschappij && ToetsRVPMaanden < 120 ? kapitaalrente : RenteMaatschappij;
        ResterendeWoonlast = MaximaleWoonlast = ToetsinkomenTotaal = ExecutiewaardeGebruikt = RenteOpslag = 0;
        VerminderdInkomen = false;
        VerminderdInkomenGeenBezwaar = true;
        Uitleg.clear();
        Uitleg << QStringLiteral("De <b>\"geen validatie hypotheek\" </b> is een fictieve geldverstrekker.<br/>")
               << QStringLiteral("Deze hypotheek heeft het kenmerk dat elke hypotheekconstructie altijd kan omdat er "
                                 "geen validatie plaatstvindt.<br/>")
               << QStringLiteral("Het groene lampje geeft dus geen enkele informatie of de hypotheek wel of niet zal "
                                 "lukken.<p>")
               << QStringLiteral("Deze speciale hypotheek is bedoeld voor specialistische hypotheekconstructies die "
                                 "buiten de \"normale\" validatie-methoden van deze software vallen.<br/><p>")
               << QStringLiteral("<font color=\"red\" >De getoonde rente voor deze hypotheek is aan te passen in het "
                                 "tabblad \"Randvoorwaarden\".</font>");
        StatusTekst.clear();
        RenteOpslagBerekend = false;
        Status = 0;
        aCode = 0;
        return true;
    }

    const FictieveDienstT *dienst = fictieveDienst(aMaatschappijId);
    if (!dienst)
        return false;

    // 2. The frame of the service.
    MaatschappijId = aMaatschappijId;
    LaadRegels();
    const double v = SoortTransactie == 1 ? BerekenExecutiewaardeMaatschappij(aMaatschappijId, false) : Executiewaarde;
    MaxHypotheekInkomenNorm = WoonquoteGebruikt = OverschrijdingVerplichtingen = 0;
    auto referentie = [this](int aSoort) {
        const double rente = Maatschappij ? Maatschappij->getReferentieRente(ToetsRVPMaanden, false, aSoort,
                                                                             ArrangementCode,
                                                                             kFictiefReferentiePercentage,
                                                                             kFictiefReferentiePercentage)
                                          : 0.0;
        return rente > 0 ? rente : kFictiefReferentieRente;
    };
    RenteMaatschappij = referentie(0);
    RenteNieuwLeningdeel = 0;
    RenteMaatschappij2 = referentie(1);
    Toetsrente = RenteMaatschappij;
    ResterendeWoonlast = MaximaleWoonlast = ToetsinkomenTotaal = ExecutiewaardeGebruikt = RenteOpslag = 0;
    VerplichteRisicodekking = MaxAflossingsvrij = AflossingsvrijAandeel = MaxHypotheekVerminderdInkomen = 0;
    VerminderdInkomen = false;
    VerminderdInkomenGeenBezwaar = true;
    StatusTekst = QStringLiteral("Bespreekgeval");
    aCode = kFictiefBespreekgeval;

    BlackboxMaatschappijT eigen;
    eigen.GUID = aMaatschappijId;
    BlackboxMaatschappijT &record = Maatschappij ? *Maatschappij : eigen;
    double inkomen = InkomenVoorMaatschappij(record, false);
    if (MetPartner)
        inkomen += InkomenVoorMaatschappij(record, true);

    MaxHypotheekInkomen = dienst->maalInkomen * inkomen;
    MaxHypotheekOnderpand = dienst->maalOnderpand * v;
    MaxHypotheek = std::min(MaxHypotheekInkomen, MaxHypotheekOnderpand);
    if (dienst->hoofdsom > 0)
        MaxHypotheek = std::min(MaxHypotheek, dienst->hoofdsom);
    Uitleg.clear();
    for (const char *regel : dienst->uitleg)
        if (regel)
            Uitleg << QString::fromUtf8(regel);

    // 3.
    if (Hypotheekbedrag > MaxHypotheek) {
        aCode = kFictiefBovenMaximum;
        StatusTekst = QStringLiteral("Bespreekgeval");
    }
    return true;
}
