#pragma once

// The NorthWest funeral application through the universal calculation
// service ("AANVRAAG_NORTHWEST"): USERNAME and PASSWORD of the service's
// login, then AANVRAAG with the intermediary, the insured (each a PERSOON
// with the policy terms) and the policy holder. The tree is filled by the
// funeral send page; this class only holds and writes it.

#include "products/calculationservice/KPRObject.h"
#include "products/calculationservice/KPRRequest.h"

#include <memory>
#include <optional>

// The login of the universal calculation service: the user from the
// setting "Gebruiker" under the product key's "UWS" key, the password from
// the secret store ("UWS/Wachtwoord"). Nothing when either is missing.
struct UwsAanmeldingT
{
    QString gebruiker;
    QString wachtwoord;

    static inline const char *const kGeheim = "UWS/Wachtwoord";
    static std::optional<UwsAanmeldingT> lees();
};

// The demonstration intermediary for an office that has no NorthWest number
// of its own: the setting "NorthWestTussenpersoon" under the product key's
// "UWS" key (the demonstration service registers it), only while the service
// is the one on this machine; empty otherwise, so an application to the real
// service never goes out under a number the office did not enter.
QString UwsDemonstratieTussenpersoon();

class TKPRNorthWest : public TBaseKPRRequestObject
{
public:
    explicit TKPRNorthWest(const UwsAanmeldingT &anAanmelding);
    ~TKPRNorthWest() override;

    QString ServiceFunctie() const override { return QStringLiteral("AANVRAAG_NORTHWEST"); }

    // TussenpersoonId, LabelId, AanvraagReferentie, AanvraagId,
    // Verzekerden* (Persoon, IsVerzekeringnemer, BetaalwijzeId, Indexatie,
    // Premie, PeriodiciteitId, ProductId, Verzekerdbedrag,
    // ProvisieregelingId, Rekeningnummer, Ingangsdatum, PolisReferentie,
    // LooptijdId) and VerzekeringNemer (Persoon, Adres, Huisnummer,
    // Huisnummertoevoeging, Postcode, Plaats, Land, Telefoon, Mobiel,
    // Email). A Persoon: Achternaam, Voorletters, Voornaam, Tussenvoegsel,
    // Burgerservicenummer, BurgerlijkestaatId, Geboortedatum, GeslachtId.
    KPRObjectT &Aanvraag() { return *fAanvraag; }
    const KPRObjectT &Aanvraag() const { return *fAanvraag; }

protected:
    QString tag() const override { return QStringLiteral("KPRNorthWest"); }
    QString eigenschappenXML() const override;

private:
    QString fGebruiker;
    QString fWachtwoord;
    std::unique_ptr<KPRObjectT> fAanvraag;
};
