// The address and identity of the property and its cadastral designation.
// The current home's address is the owner's own: it comes from the personal
// data, not from the home record.

#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/resolvers/HDNObjectContext.h"

namespace {

// ---- the property record ------------------------------------------------------------------

// Street or house number of the property record: a new build of a mortgage
// application often has none yet, and then leaves it out; the one typed
// with the collateral goes along, as the documents show it.
void adrDeel(const HDNObjectContextT &c, DataStringFieldT &aBron, int aLengte)
{
    if (c.kind != 0) {
        c.tekst(LeftChars(aBron.getValue(), aLengte));
        c.verplicht(aBron);
    } else if (!aBron.getValue().trimmed().isEmpty()) {
        c.tekst(LeftChars(aBron.getValue(), aLengte));
    } else {
        c.laatWeg();
    }
}

void adrStraat(const HDNObjectContextT &c) { adrDeel(c, c.onderpand.Straat, 35); }
void adrHuisNr(const HDNObjectContextT &c) { adrDeel(c, c.onderpand.Huisnummer, 5); }

void adrToevoeging(const HDNObjectContextT &c)
{
    DataStringFieldT &bron = c.onderpand.HuisnummerToevoeging;
    if (c.kind != 0) {
        c.markeer(bron);
        c.geknipteTekst(bron.getValue(), 10);
    } else if (c.tx && !bron.getValue().isEmpty()) {
        c.tekst(LeftChars(bron.getValue(), 4));
    } else {
        c.laatWeg();
    }
}

void adrPostcode(const HDNObjectContextT &c)
{
    DataStringFieldT &bron = c.onderpand.Postcode;
    if (c.kind != 0) {
        c.tekst(HDNObjectContextT::postcodeTekst(bron.getValue()));
        c.verplicht(bron);
    } else if (c.tx || !HDNObjectContextT::postcodeTekst(bron.getValue()).isEmpty()) {
        c.geknipteTekst(HDNObjectContextT::postcodeTekst(bron.getValue()), 9);
    } else if (!c.mij()) {
        return;
    } else if (c.isMij({"RG"})) {
        // This lender takes a new build only with a postcode, known or not.
        const QString tekst = HDNObjectContextT::postcodeTekst(bron.getValue());
        c.tekst(tekst.isEmpty() ? QStringLiteral("9999XX") : tekst);
    } else {
        c.laatWeg();
    }
}

void adrPlaats(const HDNObjectContextT &c)
{
    c.markeer(c.onderpand.Plaats);
    c.tekst(LeftChars(c.onderpand.Plaats.getValue(), 30));
}

// The valuation's street suffix: on board or a caravan.
bool adrToevTekst(const HDNObjectContextT &c)
{
    const int toev = int(c.taxatie.TaxStraatNaamToev.getValue());
    if (toev == 1)
        c.tekst(QStringLiteral("01 Aan boord"));
    else if (toev == 2)
        c.tekst(QStringLiteral("02 Woonwagen"));
    else
        return false;
    return true;
}

void adrStraatNaamToev(const HDNObjectContextT &c)
{
    if (c.tx)
        adrToevTekst(c);
}

const HDNObjectRijT kAdrOnderpand[] = {
    {{"StraatNaam"}, &adrStraat},
    {{"HuisNr"}, &adrHuisNr},
    {{"HuisNrToevoeging"}, &adrToevoeging},
    {{"Postcode"}, &adrPostcode},
    {{"PlaatsNaam"}, &adrPlaats},
    {{"StraatNaamToev"}, &adrStraatNaamToev},
};

// ---- the current home: the owners' own address ---------------------------------------------

// A valuation request takes the client's address, a mortgage application
// that of each owner (per person).
template <class F> void adrEigenaar(const HDNObjectContextT &c, F aRegel)
{
    if (c.tx) {
        aRegel(c.wandeling.HuidigeSituatie().getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens);
        return;
    }
    c.perPersoon([&](HSKoopFieldT &, PersoonsGegevensFieldT &p) { aRegel(p); });
}

void adrHuidigStraat(const HDNObjectContextT &c)
{
    adrEigenaar(c, [&](PersoonsGegevensFieldT &p) { c.tekst(LeftChars(p.Straat.getValue(), 35)); });
}
void adrHuidigHuisNr(const HDNObjectContextT &c)
{
    adrEigenaar(c, [&](PersoonsGegevensFieldT &p) { c.tekst(LeftChars(p.Huisnummer.getValue(), 5)); });
}
void adrHuidigToevoeging(const HDNObjectContextT &c)
{
    adrEigenaar(c, [&](PersoonsGegevensFieldT &p) { c.geknipteTekst(p.Huisnummertoevoeging.getValue(), 10); });
}
void adrHuidigPostcode(const HDNObjectContextT &c)
{
    adrEigenaar(c, [&](PersoonsGegevensFieldT &p) { c.tekst(HDNObjectContextT::postcodeTekst(p.Postcode.getValue())); });
}
void adrHuidigPlaats(const HDNObjectContextT &c)
{
    adrEigenaar(c, [&](PersoonsGegevensFieldT &p) { c.tekst(LeftChars(p.Plaats.getValue(), 30)); });
}

void adrHuidigStraatNaamToev(const HDNObjectContextT &c)
{
    if (!c.tx || c.taxatie.TaxStraatNaamToev.getDisplayName().isEmpty())
        c.laatWeg();
    else
        adrToevTekst(c);
}

const HDNObjectRijT kAdrHuidig[] = {
    {{"StraatNaam"}, &adrHuidigStraat},
    {{"HuisNr"}, &adrHuidigHuisNr},
    {{"HuisNrToevoeging"}, &adrHuidigToevoeging},
    {{"Postcode"}, &adrHuidigPostcode},
    {{"PlaatsNaam"}, &adrHuidigPlaats},
    {{"StraatNaamToev"}, &adrHuidigStraatNaamToev},
};

// ---- both sources -----------------------------------------------------------------------

void adrLand(const HDNObjectContextT &c) { c.tekst(QStringLiteral("NL Nederland")); }
void adrWeg(const HDNObjectContextT &c) { c.laatWeg(); }

void adrLocatie(const HDNObjectContextT &c)
{
    if (c.tx)
        c.geknipteTekst(c.taxatie.TaxLocatieAanduiding.getValue(), 69);
    else
        c.laatWeg();
}

// The municipality is asked for an NHG guarantee only; the current home's
// is required whatever the kind.
void adrGemeente(const HDNObjectContextT &c)
{
    if (!c.nhg()) {
        c.laatWeg();
        return;
    }
    c.verplicht(c.huidig.HOGemeenteNaam);
    const DataStringFieldT &bron = c.isKind({0, 1}) ? c.onderpand.HOGemeenteNaam : c.huidig.HOGemeenteNaam;
    c.tekst(LeftChars(bron.getValue(), 24));
}

// The building-plan and situation numbers of a new build.
void adrNieuwbouwNr(const HDNObjectContextT &c, DataStringFieldT &aBron)
{
    c.verplicht(aBron);
    if (c.nieuwbouw)
        c.tekst(LeftChars(aBron.getValue(), 35));
    else
        c.laatWeg();
}
void adrBouwPlanNr(const HDNObjectContextT &c)
{
    c.verplicht(c.onderpand.Opleverdatum);
    adrNieuwbouwNr(c, c.onderpand.BouwPlanNr);
}
void adrSituatieNr(const HDNObjectContextT &c) { adrNieuwbouwNr(c, c.onderpand.SituatieNr); }

const HDNObjectRijT kAdrGemeen[] = {
    {{"Land"}, &adrLand},
    {{"LandOmschr"}, &adrWeg},
    {{"LocatieAanduiding"}, &adrLocatie},
    {{"Gemeente"}, &adrGemeente},
    {{"BouwPlanNr"}, &adrBouwPlanNr},
    {{"SituatieNr"}, &adrSituatieNr},
};

// ---- the cadastral designation ----------------------------------------------------------

void adrCodeObject(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) {
        c.markeer(bron.SoortWoning);
        QString code;
        if (!bron.SoortWoning.isNull())
            HDNObjectSoortCode(int(bron.SoortWoning.getValue()), code);
        if (!code.isEmpty())
            c.tekst(code);
    });
}

// Section and number: one lender takes them empty, the others only filled
// in; without an arrangement neither is sent.
void adrKadasterTekst(const HDNObjectContextT &c, const QString &aWaarde)
{
    const std::optional<QString> code = c.arrangementCode();
    if (!code)
        c.laatWeg();
    else if (*code == QLatin1String("SY"))
        c.tekst(LeftChars(aWaarde, 35));
    else
        c.geknipteTekst(aWaarde, 35);
}
void adrSectie(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) { adrKadasterTekst(c, bron.KadasterSectie.getValue()); });
}
void adrNr(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) { adrKadasterTekst(c, bron.KadasterNummer.getValue()); });
}

void adrGrootte(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) {
        const int grootte = bron.KadasterOppervlakte.getValue();
        if (grootte < 1)
            c.laatWeg();
        else
            c.tekst(LeftChars(QString::number(grootte), 35));
    });
}

void adrKadastraleGemeente(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) { c.geknipteTekst(bron.KadasterGemeente.getValue(), 35); });
}

const HDNObjectRijT kAdrKadaster[] = {
    {{"CodeObject"}, &adrCodeObject},
    {{"Sectie"}, &adrSectie},
    {{"Nr"}, &adrNr},
    {{"AppartementsVolgNr"}, &adrWeg},
    {{"Grootte"}, &adrGrootte},
    {{"KadastraleGemeente"}, &adrKadastraleGemeente},
};

const HDNObjectSubRijT kAdrSubs[] = {
    {"Object.KadastraleAanduiding", kAdrKadaster},
};

} // namespace

const HDNObjectFamilieT &HDNObjectAdresFamilie()
{
    static const HDNObjectFamilieT familie{kAdrOnderpand, kAdrHuidig, kAdrGemeen, kAdrSubs};
    return familie;
}
