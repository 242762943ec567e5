#pragma once

// The bank-guarantee request "BX BankGarantieAanvraag" for Nationale
// Waarborg: HDN vocabulary, but never validated against HDN nor sent over
// the HDN network. The writer fills one document from the calculation, the
// current situation (persons, income, collateral with its guarantee
// record), the calculation's notary, the office and the logged-in user;
// it checks nothing for completeness (BankgarantieOntbreekt does, before).

#include "core/base/Types.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

class BankgarantieDataT;
class GebruikerDataT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class KantoorDataT;
class PersoonsGegevensFieldT;

// What the writer takes from outside the dossier. The program's comes from
// HDNBXOmgevingT::programma; tests fix the clock and the version.
struct HDNBXOmgevingT
{
    // Not owned; none leaves the office's and the user's elements empty.
    const KantoorDataT *kantoor = nullptr;
    const GebruikerDataT *gebruiker = nullptr;
    // The lender's HDN company name; empty when the arrangement or its
    // lender is unknown ("XX maatschappij onbekend" is written).
    QString financier;
    TDateTime nu = 0;
    QString pakketNaam;
    // The program's version, major.minor.release.build.
    QString pakketVersie;
    // The leading comment's maker, help-desk address and telephone.
    QString maker;
    QString helpdeskEmail;
    QString helpdeskTelefoon;

    // The current office, its user of the login name, the arrangement's
    // lender from the product database, the clock and the installation's
    // settings ("PakketNaam", "MakerNaam", "HelpdeskEmail", "HelpdeskTelefoon").
    static HDNBXOmgevingT programma(const HypotheekBerekeningItemDataT &aBerekening);
};

// One party's name and address, written as a PartijNAWData.
struct NAWdataT
{
    QString achternaam;
    QString voorletters;
    QString tussenvoegsels;
    bool geslachtBekend = false;
    bool vrouw = false;
    QString straat;
    int huisnummer = 0;
    QString toevoeging;
    QString postcode;
    QString plaats;
    QString rekeningnummer;
};

class HDN_BX_xmlT
{
public:
    explicit HDN_BX_xmlT(HDNBXOmgevingT anOmgeving);

    // Builds the whole message; once per writer.
    void WriteBericht(const HypotheekBerekeningItemDataT &aBerekening, const HuidigeSituatieDataT &aHuidigeSituatie,
                      const QString &anAanvraagVolgNr);

    const QDomDocument &Document() const { return fDocument; }
    // The document as saved: UTF-8, indented.
    QByteArray Tekst() const;

    // The section writers, each appending one element to the root.
    void WriteHeader();
    void WriteHypotheekgever(int aVolgnummer, const QString &aRef);
    void WriteVerkopendePartij(int aVolgnummer, const BankgarantieDataT &aGarantie, const QString &aRef);
    void WritePartijNAWData(int aVolgnummer, const NAWdataT &aNAW, const QString &aRef);
    void WriteNotaris(const QString &aRef);
    void WriteTussenPersoon(const QString &aRef);
    void WriteObject();
    void WriteBankgarantie();

    // A child holding aWaarde; nothing for an empty text.
    QDomElement AddElement(QDomElement &aParent, const QString &aNaam, const QString &aWaarde);
    QDomElement AddElement(QDomElement &aParent, const QString &aNaam, int aWaarde);
    // Dag, Maand, Jaar (an empty date is 30-12-1899); Uur, Minuten, Seconden.
    QDomElement AddDatum(QDomElement &aParent, const QString &aNaam, TDateTime aDatum);
    QDomElement AddTijd(QDomElement &aParent, const QString &aNaam, TDateTime aTijd);

private:
    QDomElement nieuw(const QString &aNaam, int aVolgnummer);
    QDomElement ref(QDomElement &aParent, const QString &aNaam, const QString &aRef);
    const PersoonsGegevensFieldT &persoon(bool aClient) const;
    NAWdataT persoonNAW(bool aClient) const;
    NAWdataT verkoperNAW(int aVerkoper) const;
    NAWdataT notarisNAW() const;
    NAWdataT tussenpersoonNAW() const;
    double jaarLoon(bool aClient) const;

    HDNBXOmgevingT fOmgeving;
    QDomDocument fDocument;
    QDomElement fRoot;
    const HypotheekBerekeningItemDataT *fBerekening = nullptr;
    const HuidigeSituatieDataT *fHuidigeSituatie = nullptr;
    QString fAanvraagVolgNr;
};

namespace BankgarantieTeksten {
inline const QString kOntbreekt = QStringLiteral("De garantieopdracht kan niet worden verstuurd. Ontbreekt: %1.");
} // namespace BankgarantieTeksten

// What a guarantee order lacks to be sent, in the adviser's words: the
// client's birth date, the collateral's street, house number and postcode,
// a guarantee amount above 0, a notary with a role. Empty when complete.
QStringList BankgarantieOntbreekt(const HypotheekBerekeningItemDataT &aBerekening,
                                  const HuidigeSituatieDataT &aHuidigeSituatie);
