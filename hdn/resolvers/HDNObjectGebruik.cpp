// How the property is used (own residence, letting), the transaction the
// mortgage serves (the mutation code), the guarantees and a sale under
// conditions.

#include "hdn/resolvers/HDNObjectContext.h"

#include <iterator>

namespace {

// ---- the code tables ----------------------------------------------------------------------

const char *const kGebVerhuur[] = {
    "01 geen verhuur",
    "02 tijdelijke verhuur",
    "03 gedeeltelijke tijdelijke verhuur (kamer, etage)",
    "04 gedeeltelijke verhuur (kamer, etage)",
    "05 permanente verhuur",
};

// The mutation text by value (the code is the value plus one); the current
// home has a text of its own where the second column is set.
struct GebMutatieT
{
    const char *onderpand;
    const char *huidig;
};
const GebMutatieT kGebMutaties[] = {
    {"01 Aankoop woning", nullptr},
    {"02 Echtscheiding, ontslag uit hoofdelijke aansprakelijk",
     "02 Echtscheiding, ontslag uit hoofdelijke aansprakelijkheid"},
    {"03 Echtscheiding: nieuwe lening", nullptr},
    {"04 Verwerving uit onverdeelde boedel", nullptr},
    {"05 Oversluiting bij huidige financier", nullptr},
    {"06 Oversluiting bij nieuwe financier", nullptr},
    {"07 Afkoop erfpacht", nullptr},
    {"08 Kwaliteitsverbetering: nieuwe lening", nullptr},
    {"09 Kwaliteitsverbetering: aanvullende lening", nullptr},
    {"10 Aankoop woning onder voorwaarden(NHG)", nullptr},
    {"11 Grond-aankoop", nullptr},
    {"12 Opname kredietruimte", nullptr},
    {"13 Lening met consumptieve doeleinden", nullptr},
    {"14 Verhoging bestaande lening", nullptr},
    {"15 Verbouw van eigen woning", nullptr},
    {"16 Krediet- of PL-aflossing", nullptr},
    {"17 Ontbinding geregistreerd partnerschap, ontslag uit hoofdelijke aansprakelijkheid", nullptr},
    {"18 Ontbinding geregistreerd partnerschap, nieuwe lening", nullptr},
    {"19 Aankoop bestaande woning", nullptr},
    {"20 Aankoop huurwoning", nullptr},
    {"21 Afkoop erfpacht: aanvullende lening", nullptr},
    {"22 Echtscheiding: aanvullende lening", nullptr},
    {"23 Verkrijgen volle eigendom van de grond: aanvullende lening", nullptr},
    {"24 Verkrijgen volle eigendom van de grond: nieuwe lening", nullptr},
    {"25 Verwerving van onverdeelde boedel: aanvullende lening", nullptr},
    {"26 Zelfbouw", nullptr},
    {"27 Echtscheiding", nullptr},
    {"28 Kwaliteitsverbetering", nullptr},
    {"29 Verwerving volle eigendom", nullptr},
};

// The construction of a sale under conditions, from value 1.
const char *const kGebConstructies[] = {
    "01 Maatschappelijk Gebonden Eigendom (MGE)",
    "02 Maatschappelijk Verantwoord Eigendom (MVE)",
    "03 Koopgarant",
    "04 Koopzeker",
    "05 Koop Goedkoop",
    "06 Slimmer Kopen (voorheen: Profijtwoning)",
    "07 Beterkoop",
    "08 Betaalbaar Koopwoning Systeem",
    "09 KmK-woning (Kopen met Korting)",
    "10 Koop Voordeel-woningen",
    "11 Koopcomfort-bepalingen (versie 1 april 2007, of later)",
    "12 Verrassend Wonen",
    "13 Betaalbare Koopwoningen Zaanstad (BKZ)",
    "99 Anders",
};

// The lenders that take the mutation code also without NHG.
bool gebMutatieMij(const HDNObjectContextT &c)
{
    return c.isMij({"AE", "WU", "AU", "IN", "DB", "AV", "WF", "DL"});
}

// ---- the rules on either source ------------------------------------------------------------

// Own use: the main residence and a second home in own use.
template <class B> void gebEigenBewoning(const HDNObjectContextT &c, B &bron)
{
    const int bewoning = int(bron.Bewoning.getValue());
    c.jaNee(bewoning == 0 || bewoning == 1);
}

// The letting text of a value; a value outside the table (or none) leaves
// the field untouched.
template <class B> void gebVerhuurTabel(const HDNObjectContextT &c, B &bron)
{
    if (bron.HOVerhuurType.isNull())
        return;
    const int v = int(bron.HOVerhuurType.getValue());
    if (v >= 0 && v < int(std::size(kGebVerhuur)))
        c.tekst(QString::fromUtf8(kGebVerhuur[v]));
}

// The letting code; lender absent: untouched. aGeenVerhuur: the lenders
// that are sent "no letting" whatever is recorded (null: left out instead).
template <class B>
void gebCodeVerhuur(const HDNObjectContextT &c, B &bron, std::initializer_list<const char *> aGeenVerhuur,
                    bool aWeglaten)
{
    if (!c.mij())
        return;
    if (c.isMij({"IN"})) {
        c.verplicht(bron.HOVerhuurType);
        gebVerhuurTabel(c, bron);
        return;
    }
    c.markeer(bron.HOVerhuurType);
    if (bron.HOVerhuurType.isNull())
        c.laatWeg();
    else if (c.isMij(aGeenVerhuur) && aWeglaten)
        c.laatWeg();
    else if (c.isMij(aGeenVerhuur))
        c.tekst(QStringLiteral("01 geen verhuur"));
    else
        gebVerhuurTabel(c, bron);
}

// The let share of a partial letting, for two lenders.
template <class B> void gebPercVerhuur(const HDNObjectContextT &c, B &bron)
{
    if (!c.mij())
        return;
    const int soort = int(bron.HOVerhuurType.getValue());
    if (!c.isMij({"SN", "BL"}) || bron.HOVerhuurType.isNull() || (soort != 2 && soort != 3)) {
        c.laatWeg();
        return;
    }
    c.markeer(bron.HOVerhuurdeOppervlakte);
    c.percentage(bron.HOVerhuurdeOppervlakte.getValue());
}

template <class B> void gebMutatie(const HDNObjectContextT &c, B &bron, bool aHuidig)
{
    if (!c.mij())
        return;
    if (!gebMutatieMij(c) && !c.nhg()) {
        c.laatWeg();
        return;
    }
    c.verplicht(bron.HOCodeSoortMutatie);
    if (bron.HOCodeSoortMutatie.getDisplayName().isEmpty()) {
        c.laatWeg();
        return;
    }
    const int v = int(bron.HOCodeSoortMutatie.getValue());
    if (v < 0 || v >= int(std::size(kGebMutaties)))
        return;
    const GebMutatieT &m = kGebMutaties[v];
    c.tekst(QString::fromUtf8(aHuidig && m.huidig ? m.huidig : m.onderpand));
}

template <class B> void gebVoorwaardenJN(const HDNObjectContextT &c, B &bron)
{
    c.jaNee(bron.VerkoopOnderVoorwaardenAanwezig.getValue());
}

template <class B> void gebVoorwaardenConstructie(const HDNObjectContextT &c, B &bron)
{
    const int v = int(bron.VerkoopOnderVoorwaardeType.getValue());
    if (!bron.VerkoopOnderVoorwaardenAanwezig.getValue() || bron.VerkoopOnderVoorwaardeType.isNull() || v < 1 ||
        v > int(std::size(kGebConstructies)))
        c.laatWeg();
    else
        c.tekst(QString::fromUtf8(kGebConstructies[v - 1]));
}

// ---- the property record -------------------------------------------------------------------

void gebOnderpandBewoning(const HDNObjectContextT &c) { gebEigenBewoning(c, c.onderpand); }
void gebOnderpandVerhuur(const HDNObjectContextT &c) { gebCodeVerhuur(c, c.onderpand, {"AE"}, true); }
void gebOnderpandPerc(const HDNObjectContextT &c) { gebPercVerhuur(c, c.onderpand); }
void gebOnderpandMutatie(const HDNObjectContextT &c) { gebMutatie(c, c.onderpand, false); }
void gebOnderpandGIW(const HDNObjectContextT &c)
{
    if (c.kind == 0)
        c.jaNee(c.onderpand.GIWGarantie.getValue());
    else
        c.laatWeg();
}
void gebOnderpandVoorwaarden(const HDNObjectContextT &c) { gebVoorwaardenJN(c, c.onderpand); }
void gebOnderpandConstructie(const HDNObjectContextT &c) { gebVoorwaardenConstructie(c, c.onderpand); }
void gebWeg(const HDNObjectContextT &c) { c.laatWeg(); }

const HDNObjectRijT kGebOnderpand[] = {
    {{"EigenBewoning", "HoofdVerblijf"}, &gebOnderpandBewoning},
    {{"CodeVerhuur"}, &gebOnderpandVerhuur},
    {{"PercVerhuur"}, &gebOnderpandPerc},
    {{"Mutatie"}, &gebOnderpandMutatie},
    {{"GIWgarantie"}, &gebOnderpandGIW},
    {{"VerkoopOnderVoorwaardenJN"}, &gebOnderpandVoorwaarden},
    {{"VerkoopOnderVoorwaardenConstructie"}, &gebOnderpandConstructie},
};

// ---- the current home ---------------------------------------------------------------------

void gebHuidigBewoning(const HDNObjectContextT &c)
{
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { gebEigenBewoning(c, koop); });
}
void gebHuidigVerhuur(const HDNObjectContextT &c) { gebCodeVerhuur(c, c.huidig, {"AE", "TL"}, false); }
void gebHuidigPerc(const HDNObjectContextT &c) { gebPercVerhuur(c, c.huidig); }
void gebHuidigMutatie(const HDNObjectContextT &c) { gebMutatie(c, c.huidig, true); }
void gebHuidigVoorwaarden(const HDNObjectContextT &c)
{
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { gebVoorwaardenJN(c, koop); });
}
void gebHuidigConstructie(const HDNObjectContextT &c)
{
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { gebVoorwaardenConstructie(c, koop); });
}

const HDNObjectRijT kGebHuidig[] = {
    {{"EigenBewoning", "HoofdVerblijf"}, &gebHuidigBewoning},
    {{"CodeVerhuur"}, &gebHuidigVerhuur},
    {{"PercVerhuur"}, &gebHuidigPerc},
    {{"Mutatie"}, &gebHuidigMutatie},
    {{"GIWgarantie"}, &gebWeg},
    {{"VerkoopOnderVoorwaardenJN"}, &gebHuidigVoorwaarden},
    {{"VerkoopOnderVoorwaardenConstructie"}, &gebHuidigConstructie},
};

// ---- both sources -------------------------------------------------------------------------

void gebKoperHuurder(const HDNObjectContextT &c) { c.jaNee(c.kind == 5); }
// The guarantee of the home lived in, also when another home is bought.
void gebGarantieBestaand(const HDNObjectContextT &c)
{
    c.tekst(c.huidig.NHGgarantie.getValue() ? QStringLiteral("01 NHG-garantie")
                                            : QStringLiteral("03 geen garantie"));
}
void gebNHG(const HDNObjectContextT &c) { c.jaNee(c.nhg()); }

const HDNObjectRijT kGebGemeen[] = {
    {{"Huurinkomsten", "VerpandenHuur", "Vruchtgebruik", "Herbestemming"}, &gebWeg},
    {{"KoperHuurder"}, &gebKoperHuurder},
    {{"GarantieBestaand"}, &gebGarantieBestaand},
    {{"NHG"}, &gebNHG},
};

// ---- the end of the letting ---------------------------------------------------------------

void gebEindVerhuur(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) {
        if (c.veld.Naam == QLatin1String("Dag"))
            c.markeer(bron.HOVerhuurEinddatum);
        c.datumDeel(bron.HOVerhuurEinddatum);
    });
}

const HDNObjectRijT kGebEindVerhuur[] = {
    {{"Dag", "Maand", "Jaar"}, &gebEindVerhuur},
};

const HDNObjectSubRijT kGebSubs[] = {
    {"Object.EindVerhuurDt", kGebEindVerhuur},
};

} // namespace

const HDNObjectFamilieT &HDNObjectGebruikFamilie()
{
    static const HDNObjectFamilieT familie{kGebOnderpand, kGebHuidig, kGebGemeen, kGebSubs};
    return familie;
}
