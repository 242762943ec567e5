// The building itself: its dwelling kind, the hull of a houseboat, the year
// of construction, the apartment right and owner-occupiers, the state of
// maintenance and the energy label.

#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/resolvers/HDNObjectContext.h"

#include <cstddef>

namespace {

// ---- the code tables ----------------------------------------------------------------------

// The maintenance state by value (0 "Goed" to 5 "Onbekend").
const char *const kSrtOnderhoud[] = {
    "01 Goed", "02 Voldoende", "03 Matig", "04 Slecht", "05 Aanschrijving gemeente", "06 Onbekend",
};

// The energy label by value; 0 ("Geen") has no code.
const char *const kSrtEnergie[] = {
    nullptr, "09 G",   "08 F",    "07 E",     "06 D",      "05 C",
    "04 B",  "03 A",   "02 A+",   "01 A++",   "10 A+++",   "11 A++++",
    "12 Energie Neutraal",        "13 Nul-op-de-Meter",
};

// The hull of the three houseboat kinds, for the one lender that asks it.
struct SrtBouwaardT
{
    int soortWoning;
    const char *tekst;
};
const SrtBouwaardT kSrtBouwaarden[] = {
    {15, "99 Overig"},
    {16, "04 Beton"},
    {17, "05 Staal"},
};

constexpr int kSrtHoogsteSoort = 17;

// The text of a table by value; nullptr outside it.
template <std::size_t N> const char *srtUitTabel(const char *const (&aTabel)[N], int aWaarde)
{
    return aWaarde >= 0 && aWaarde < int(N) ? aTabel[aWaarde] : nullptr;
}

// The year as text; a year never entered (below 1) is no year and is left
// out rather than sent as "0", also where the rule requires it.
void srtJaartal(const HDNObjectContextT &c, int aJaar)
{
    if (aJaar < 1)
        c.laatWeg();
    else
        c.tekst(LeftChars(QString::number(aJaar), 4));
}

bool srtFlat(int aSoortWoning) { return aSoortWoning == 3 || aSoortWoning == 4; }

// ---- the rules on either source ------------------------------------------------------------

// The dwelling-kind code. A kind never recorded, or beyond the list, has no
// code and is left out rather than sent as an empty code.
template <class B> void srtCodeObject(const HDNObjectContextT &c, B &bron)
{
    const int soort = int(bron.SoortWoning.getValue());
    QString code;
    if (!bron.SoortWoning.isNull() && soort <= kSrtHoogsteSoort)
        HDNObjectSoortCode(soort, code);
    if (code.isEmpty())
        c.laatWeg();
    else
        c.tekst(code);
}

template <class B> void srtEigenaarBewoners(const HDNObjectContextT &c, B &bron)
{
    if (!c.nhg()) {
        c.laatWeg();
        return;
    }
    c.verplicht(bron.HOEigenaarBewonersaantal);
    c.tekst(LeftChars(QString::number(bron.HOEigenaarBewonersaantal.getValue()), 1));
}

// Sent only from a valuation report; the state is asked for either way.
template <class B> void srtOnderhoudTabel(const HDNObjectContextT &c, B &bron)
{
    c.markeer(bron.OnderhoudsToestandType);
    if (!bron.TaxatieRapportAanwezig.getValue()) {
        c.laatWeg();
        return;
    }
    if (const char *tekst = srtUitTabel(kSrtOnderhoud, int(bron.OnderhoudsToestandType.getValue())))
        c.tekst(QString::fromUtf8(tekst));
}

// Lender absent: untouched; a lender other than "NN": left out.
bool srtOnderhoudGevraagd(const HDNObjectContextT &c)
{
    if (!c.mij())
        return false;
    if (!c.isMij({"NN"})) {
        c.laatWeg();
        return false;
    }
    return true;
}

// ---- the property record -------------------------------------------------------------------

void srtOnderpandCode(const HDNObjectContextT &c) { srtCodeObject(c, c.onderpand); }

void srtOnderpandBouwjaar(const HDNObjectContextT &c)
{
    DataIntegerFieldT &jaar = c.onderpand.Bouwjaar;
    if (c.kind == 0) {
        c.laatWeg();
    } else if (c.kind == 1) {
        if (c.nhg()) {
            c.verplicht(jaar);
            c.verplicht(c.huidig.Bouwjaar);
        }
        srtJaartal(c, jaar.getValue());
    }
}

void srtOnderpandAppartement(const HDNObjectContextT &c)
{
    DataBooleanFieldT &recht = c.onderpand.HOAppartementsRecht;
    if (c.nhg())
        c.verplicht(recht);
    else if (!c.mij()) {
        c.laatWeg();
        return;
    } else if (!(c.isMij({"IN"}) && srtFlat(int(c.onderpand.SoortWoning.getValue()))))
        c.markeer(recht);
    c.jaNee(recht.getValue());
}

void srtOnderpandBewoners(const HDNObjectContextT &c) { srtEigenaarBewoners(c, c.onderpand); }

void srtOnderpandOnderhoud(const HDNObjectContextT &c)
{
    if (srtOnderhoudGevraagd(c))
        srtOnderhoudTabel(c, c.onderpand);
}

const HDNObjectRijT kSrtOnderpand[] = {
    {{"CodeObject"}, &srtOnderpandCode},
    {{"BouwJaar"}, &srtOnderpandBouwjaar},
    {{"AppartementsRecht"}, &srtOnderpandAppartement},
    {{"EigenaarBewonersAantal"}, &srtOnderpandBewoners},
    {{"OnderhoudsToestand"}, &srtOnderpandOnderhoud},
};

// ---- the current home ---------------------------------------------------------------------

void srtHuidigCode(const HDNObjectContextT &c, HSKoopFieldT &koop) { srtCodeObject(c, koop); }

void srtHuidigBouwjaar(const HDNObjectContextT &c)
{
    if (!c.mij())
        return;
    const bool verplicht = c.isMij({"DB"}) || c.nhg();
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) {
        if (verplicht)
            c.verplicht(koop.Bouwjaar);
        else if (koop.Bouwjaar.getValue() < 1)
            c.markeer(koop.Bouwjaar);
        srtJaartal(c, koop.Bouwjaar.getValue());
    });
}

// The right is the selected current home's; the flat test reads each
// person's own home.
void srtHuidigAppartement(const HDNObjectContextT &c)
{
    DataBooleanFieldT &recht = c.huidig.HOAppartementsRecht;
    if (c.nhg()) {
        c.verplicht(recht);
        c.jaNee(recht.getValue());
        return;
    }
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) {
        if (!(c.isMij({"IN"}) && srtFlat(int(koop.SoortWoning.getValue()))))
            c.markeer(recht);
        c.jaNee(recht.getValue());
    });
}

void srtHuidigBewoners(const HDNObjectContextT &c) { srtEigenaarBewoners(c, c.huidig); }

void srtHuidigOnderhoud(const HDNObjectContextT &c)
{
    if (srtOnderhoudGevraagd(c))
        c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { srtOnderhoudTabel(c, koop); });
}

// "Bouwaard" is left out here; the common rule is not reached.
const HDNObjectRijT kSrtHuidig[] = {
    {{"CodeObject"}, &HDNObjPerPersoon<&srtHuidigCode>},
    {{"Bouwaard"}, &HDNObjWeg},
    {{"BouwJaar"}, &srtHuidigBouwjaar},
    {{"AppartementsRecht"}, &srtHuidigAppartement},
    {{"EigenaarBewonersAantal"}, &srtHuidigBewoners},
    {{"OnderhoudsToestand"}, &srtHuidigOnderhoud},
};

// ---- both sources -------------------------------------------------------------------------

void srtCirca(const HDNObjectContextT &c) { c.jaNee(c.taxatie.TaxBouwjaarCirca.getValue()); }

void srtBouwaard(const HDNObjectContextT &c)
{
    const std::optional<QString> code = c.arrangementCode();
    if (!code)
        return;
    if (*code != QLatin1String("IN")) {
        c.laatWeg();
        return;
    }
    c.subBron([&](auto &bron) {
        const int soort = int(bron.SoortWoning.getValue());
        for (const SrtBouwaardT &b : kSrtBouwaarden)
            if (!bron.SoortWoning.isNull() && b.soortWoning == soort) {
                c.tekst(QString::fromUtf8(b.tekst));
                return;
            }
        c.laatWeg();
    });
}

// The label of the bought or built home only.
void srtEnergieKlasse(const HDNObjectContextT &c)
{
    const EnergielabelFieldT &label = c.onderpand.EnergieLabel;
    const char *tekst = srtUitTabel(kSrtEnergie, int(label.getValue()));
    if (!c.isKind({0, 1}) || label.getDisplayName().isEmpty() || !tekst)
        c.laatWeg();
    else
        c.tekst(QString::fromUtf8(tekst));
}

const HDNObjectRijT kSrtGemeen[] = {
    {{"ObjectOmschr", "AppartementsVolgNr", "EnergieIndex", "PercentageBedrijfsgedeelte",
      "PercentageBedrijfsGedeelteNaVerb"},
     &HDNObjWeg},
    {{"BouwJaarCircaJN"}, &srtCirca},
    {{"Bouwaard"}, &srtBouwaard},
    {{"EnergieKlasse"}, &srtEnergieKlasse},
};

} // namespace

const HDNObjectFamilieT &HDNObjectSoortFamilie()
{
    static const HDNObjectFamilieT familie{kSrtOnderpand, kSrtHuidig, kSrtGemeen, {}};
    return familie;
}
