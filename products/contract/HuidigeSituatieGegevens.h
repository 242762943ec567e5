#pragma once

#include "core/base/Types.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

// The dossier's current situation as some product modules read it directly:
// the persons' details, the civil status and the income. A plain record, so
// that the product layer needs nothing of the dossier model; the model fills
// it (model/HuidigeSituatieGegevensLezer.h) and the product page hands it to
// the module before a calculation.
struct HuidigeSituatieGegevensT
{
    struct PersoonT
    {
        QString Voornaam;
        QString Voorvoegsel;
        QString Achternaam;
        QString Straat;
        QString Huisnummer;
        QString Huisnummertoevoeging;
        QString Postcode;
        QString Plaats;
        QString Sofinummer;
        bool Roker = false;
        TDateTime GeboorteDatum = 0;
        QString Nationaliteit;
        QString EMailAdres;
        // 1 passport, 2 Dutch driving licence, 5 and 6 European identity card.
        int LegitimatieType = 0;
        QString LegitimatieNummer;
        QString LegitimatiePlaats;
        TDateTime LegitimatieDatum = 0;
        QString IBAN;
        QString BankgiroNummer;
        QString BankgiroNummerTnv;
        QString BankgiroNummerPlaats;

        // First name, prefix and surname joined by blanks (a blank only
        // between two filled parts).
        QString volledigeNaam() const { return metSpaties({Voornaam, Voorvoegsel, Achternaam}); }
        // Street, number and addition joined the same way.
        QString adresregel() const { return metSpaties({Straat, Huisnummer, Huisnummertoevoeging}); }
        // The IBAN, else the giro number.
        QString rekeningnummer() const { return IBAN.trimmed().isEmpty() ? BankgiroNummer : IBAN; }

        static QString metSpaties(std::initializer_list<QString> aDelen)
        {
            QStringList gevuld;
            for (const QString &d : aDelen)
                if (!d.trimmed().isEmpty())
                    gevuld << d.trimmed();
            return gevuld.join(QLatin1Char(' '));
        }
    };

    // One person's income as the insurers ask for it.
    struct InkomenT
    {
        // The yearly income of all items.
        double totaal = 0;
        // The variable part of it (overtime, bonus, commission and the like).
        double variabel = 0;
        // An item is still in its probation period.
        bool proeftijd = false;
        // SoortDienstverband of the first item; -1 without an item.
        int dienstverband = -1;
        // Hours a week of all items.
        double urenPerWeek = 0;
    };

    // BurgerlijkeStaat, 0..6.
    int BurgerlijkeStaat = -1;
    PersoonT client;
    PersoonT partner;
    InkomenT inkomenClient;
    InkomenT inkomenPartner;
};
