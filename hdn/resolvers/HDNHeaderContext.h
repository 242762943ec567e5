#pragma once

// What the Header and intermediary resolvers read of one field's call: the
// options and kind of the message, the calculation being sent, the office,
// the header data, and the way a value is stored, left out or marked.

#include "core/base/Texts.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNWandeling.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelKantoor.h"
#include "model/ModelRisicoVerzekering.h"

struct HDNHeaderContextT
{
    HDNHeaderContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
        : veld(aVeld), aanroep(anAanroep), wandeling(anAanroep.wandeling), opties(anAanroep.invoer.opties),
          berekening(anAanroep.wandeling.Berekening()), soort(anAanroep.invoer.opties.Soort())
    {
    }

    HDNVeldT &veld;
    const HDNResolveAanroepT &aanroep;
    HDNWandelingT &wandeling;
    const HDNBerichtOptiesT &opties;
    HypotheekBerekeningItemDataT &berekening;
    HDNBerichtSoortT soort;
    // Whether giving a value also writes a field that the definition or an
    // earlier rule left out. The rules of the header, the covers and the
    // other entities do; the property's rules never do (their one exception
    // says so itself), so the property's context clears this.
    bool waardeSchrijftWeggelaten = true;

    void zet(const HDNWaardeT &aWaarde) const { veld.Waarde = aWaarde; }
    void laatWeg() const
    {
        veld.Waarde = QString();
        veld.Weglaten = true;
    }
    // A value given; see waardeSchrijftWeggelaten for a field left out.
    void schrijfWaarde(const HDNWaardeT &aWaarde) const
    {
        if (waardeSchrijftWeggelaten)
            veld.Weglaten = false;
        zet(aWaarde);
    }
    // A text value.
    void tekstWaarde(const QString &aTekst) const { schrijfWaarde(aTekst); }
    // A dossier text cut to aLengte; left out when empty.
    void geknipteTekst(const QString &aTekst, int aLengte) const
    {
        if (aTekst.isEmpty())
            laatWeg();
        else
            tekstWaarde(LeftChars(aTekst, aLengte));
    }
    // The dossier or office field the value came from takes the HDN field's
    // requirement.
    void markeer(DataFieldT &aBron) const { aBron.setState(veld.Verplicht); }

    // The office of the field (its own office id, else the current one).
    KantoorDataT *kantoor() const
    {
        const HDNWandelDienstenT &diensten = wandeling.Diensten();
        return diensten.kantoor ? diensten.kantoor(veld.KantoorId) : nullptr;
    }
    const HDNHeaderGegevensT *header() const
    {
        if (opties.aHDNHeader)
            return opties.aHDNHeader;
        if (aanroep.entiteit.HDNHeader)
            return aanroep.entiteit.HDNHeader;
        return wandeling.HuidigeHDNHeader;
    }
    const DataStringFieldT *aanvraagVolgNr() const
    {
        return opties.anAanvraagVolgNr ? opties.anAanvraagVolgNr : aanroep.entiteit.AanvraagVolgNrVeld;
    }
    // The product of the policy of a life application.
    QString polisProduct() const
    {
        if (opties.aRisicoAanvraag)
            return opties.aRisicoVerzekering ? opties.aRisicoVerzekering->Product.getValue() : QString();
        return opties.aGemengdeVerzekering ? opties.aGemengdeVerzekering->Product.getValue() : QString();
    }
    // The company record of the current arrangement.
    BlackboxMaatschappijP arrangementMaatschappij() const
    {
        const ArrangementBlackboxP &arrangement = wandeling.HuidigArrangement;
        if (!arrangement)
            return nullptr;
        if (arrangement->maatschappij)
            return arrangement->maatschappij;
        const HDNProductGegevensT &producten = wandeling.Producten();
        return producten.maatschappij ? producten.maatschappij(arrangement->MaatschappijGUID) : nullptr;
    }
    // The company name of the office's intermediary the dossier being sent
    // belongs to; empty when it has none.
    QString tussenpersoonBedrijfsnaam() const
    {
        KantoorDataT *k = kantoor();
        const QString nummer = wandeling.Dossier().HKTPTPNR.getValue();
        if (!k || nummer.isEmpty())
            return QString();
        const HKTPTussenpersoonDataT *tussenpersoon = k->getTussenpersoon(nummer);
        return tussenpersoon ? tussenpersoon->bedrijfsnaam.getValue() : QString();
    }
    // The office user of the program's login name (in capitals), else the
    // first; none without users.
    GebruikerDataT *gebruiker() const
    {
        KantoorDataT *k = kantoor();
        if (!k || k->Gebruikers.getCount() == 0)
            return nullptr;
        const HDNWandelDienstenT &diensten = wandeling.Diensten();
        const QString naam = diensten.gebruikersnaam ? diensten.gebruikersnaam().toUpper() : QString();
        for (int i = 0; i < k->Gebruikers.getCount(); ++i)
            if (k->Gebruikers.getItems(i).Inlognaam.getValue().toUpper() == naam)
                return &k->Gebruikers.getItems(i);
        return &k->Gebruikers.getItems(0);
    }
};

// Sets the walk values of the message (lender arrangement and record, Stater
// and ABN flags, message version) from the calculation being sent.
void ZetHeaderWandelWaarden(const HDNHeaderContextT &c);

// Day, month or year of a date for a field named "Dag", "Maand" or "Jaar"
// (other names are left alone). A date never entered leaves the date's
// element out rather than sending 30-12-1899; a required one is reported as a
// date of aWie ("de aanvrager").
void HDNDatumDeel(const HDNHeaderContextT &c, TDateTime aDatum, const QString &aWie);
