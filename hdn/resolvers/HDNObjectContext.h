#pragma once

// What every rule of the property resolver reads of one field's call: the
// two sources (the property record and the current home), the kind of the
// calculation and of the message, the renovation amount and the three
// status flags it gives, the client-home and partner-home flags, the lender
// of the message, and the value forms of the cover tables.
//
// The flags are worked out once per call, before the field is looked up, so
// that every rule of a family sees the same frame. The lender or the
// arrangement may be absent: a rule asks mij() or arrangementCode() and
// each says what happens without one.

#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"

#include <initializer_list>
#include <optional>
#include <span>

struct HDNObjectContextT : HDNWaardeContextT
{
    HDNObjectContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);

    OnderpandItemDataT &onderpand;        // the property record
    HSKoopFieldT &huidig;                 // the current home (the joint one)
    TaxatieDataT &taxatie;
    SpecificatieOnderpandFieldT &specificatie;
    const int kind;                       // SoortScenario
    const bool tx;                        // a valuation request
    double verbouwing = 0.0;              // the renovation amount R of the kind
    bool bestaand = false;
    bool verbouw = false;
    bool nieuwbouw = false;
    bool clientWoning = false;
    bool partnerWoning = false;
    bool uitHuidigeWoning = false;        // the source of the path "Object"

    bool isKind(std::initializer_list<int> someKinden) const;
    // Kinds 2, 3, 4, 7 and 9: the calculation finances the home lived in.
    bool bestaandeWoningKind() const { return isKind({2, 3, 4, 7, 9}); }
    // "01 bestaand", "02 bestaand verbouw" or "03 nieuw".
    QString statusTekst() const;
    bool nhg() const { return berekening.getNHG(); }

    // The lender record of the message; none when the message has none.
    const BlackboxMaatschappijT *mij() const { return wandeling.HuidigeMaatschappij.get(); }
    // The lender is present and its code is one of someCodes.
    bool isMij(std::initializer_list<const char *> someCodes) const
    {
        return mij() && HDNCodeIn(mij()->MaatspCode, someCodes);
    }
    // The code of the arrangement's lender; none without an arrangement or
    // when its lender cannot be found.
    std::optional<QString> arrangementCode() const;

    // The financing object of an existing-home kind, with the fields the
    // value, price and renovation rules read of it: Verhogen for kinds 3
    // and 7, Oversluiten for 4, TweedeHypotheek for 2 and 9; none for every
    // other kind.
    struct VerbouwObjectT
    {
        DataFloatFieldT &verbouwingsbedrag;
        DataFloatFieldT &vovNaVerbouwing;
        DataFloatFieldT &ewNaVerbouwing;
        DataFloatFieldT &taxatiekosten;
        DataFloatFieldT &afkoopExPartner;
    };
    std::optional<VerbouwObjectT> verbouwObject() const;
    // The energy-saving provisions of the kind's financing object.
    double energieBesparend() const { return berekening.getEnergieBesparendeVoorzieningen(); }

    // The dossier field becomes required for the message.
    void verplicht(DataFieldT &aBron) const { aBron.setState(hdnVerplicht); }
    // Every blank removed, cut to 9.
    static QString postcodeTekst(const QString &aTekst);

    // The rule of a per-person field: first for the client with the client's
    // current home and personal data when the client-home flag is set, then
    // for the partner when the partner-home flag is set (whose outcome
    // replaces the client's). Without either flag the field is untouched.
    // The partner's rule sees the field as it arrived, so a client's field
    // left out cannot keep the partner's value from being written; when the
    // partner's rule leaves it as it arrived, the client's outcome stands.
    template <class F> void perPersoon(F aRegel) const
    {
        HuidigeSituatieDataT &hs = wandeling.HuidigeSituatie().getHuidigeSituatie();
        AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        const VeldStandT binnen = stand();
        if (clientWoning)
            aRegel(hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop, algemeen.ClientGegevens);
        if (!partnerWoning)
            return;
        const VeldStandT naClient = stand();
        herstel(binnen);
        aRegel(hs.HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop, algemeen.PartnerGegevens);
        if (stand() == binnen)
            herstel(naClient);
    }

    // The home a sub-entity reads: the current home for the existing-home
    // kinds, the property record for every other kind (in both kinds of
    // message).
    template <class F> void subBron(F aRegel) const
    {
        if (bestaandeWoningKind())
            aRegel(huidig);
        else
            aRegel(onderpand);
    }

    // Day, month or year of a date for "Dag", "Maand" and "Jaar".
    void datumDeel(const DataDateFieldT &aDatum) const;

private:
    // The field's value and leave-out flag at one moment of a call.
    struct VeldStandT
    {
        HDNWaardeT waarde;
        bool weglaten = false;
        bool operator==(const VeldStandT &) const = default;
    };
    VeldStandT stand() const { return {veld.Waarde, veld.Weglaten}; }
    void herstel(const VeldStandT &aStand) const
    {
        veld.Waarde = aStand.waarde;
        veld.Weglaten = aStand.weglaten;
    }
};

// ---- the rule tables of a family ----------------------------------------------------------

using HDNObjectRijT = HDNVeldRijT<HDNObjectContextT>;

// The fields of one sub-entity path ("Object.ErfpachtEindDt").
struct HDNObjectSubRijT
{
    const char *pad;
    std::span<const HDNObjectRijT> velden;
};

// One family of fields of the property: the rules of the path "Object" for
// the property record, for the current home and for both, and the rules of
// its sub-entity paths.
struct HDNObjectFamilieT
{
    std::span<const HDNObjectRijT> onderpand;
    std::span<const HDNObjectRijT> huidig;
    std::span<const HDNObjectRijT> gemeen;
    std::span<const HDNObjectSubRijT> subs;
};

// The families, each in its own source file.
const HDNObjectFamilieT &HDNObjectAdresFamilie();
const HDNObjectFamilieT &HDNObjectGebruikFamilie();
const HDNObjectFamilieT &HDNObjectErfpachtFamilie();
const HDNObjectFamilieT &HDNObjectSoortFamilie();
const HDNObjectFamilieT &HDNObjectWaardeFamilie();
const HDNObjectFamilieT &HDNObjectKoopsomFamilie();
const HDNObjectFamilieT &HDNObjectVerbouwingFamilie();

// Rules shared by the families: a rule of a per-person field on the current
// home, and a row that leaves its fields out.
template <void (*Regel)(const HDNObjectContextT &, HSKoopFieldT &)> void HDNObjPerPersoon(const HDNObjectContextT &c)
{
    c.perPersoon([&](HSKoopFieldT &koop, PersoonsGegevensFieldT &) { Regel(c, koop); });
}
inline void HDNObjWeg(const HDNObjectContextT &c) { c.laatWeg(); }
// The date parts of a date of the sub-entity's home (HDNObjectContextT::
// subBron); "Dag" marks the date field as defined. D::van(home) names the
// date on either kind of home.
template <class D> void HDNObjSubDatum(const HDNObjectContextT &c)
{
    c.subBron([&](auto &bron) {
        DataDateFieldT &datum = D::van(bron);
        if (c.veld.Naam == QLatin1String("Dag"))
            c.markeer(datum);
        c.datumDeel(datum);
    });
}

// Applies the first row of someRijen that names the field exactly; false
// when none does.
bool HDNPasObjectRij(std::span<const HDNObjectRijT> someRijen, const HDNObjectContextT &c);
