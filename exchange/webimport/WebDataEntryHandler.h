#pragma once

// The import of what a client stored online: the client profile or the
// expenses form. The handler connects to the matching data service (its
// address from GetWebLink), lets the adviser pick the client from a list
// filtered by period, fetches that client's stored data and hands it back as
// a dossier document, which the browse window reads into a dossier. Every
// failure ends the import after one message, without a document.

#include "exchange/webimport/WebDataServices.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One row of the pick list.
struct WebDataRijT
{
    int id = -1;
    QString naam;
    QString adres;
    QString postcode;
    QString plaats;
    QString aanmaakdatum; // "dd-MM-yyyy"
};

namespace webdata_teksten {
inline const QString kGeenKlant =
    QStringLiteral("Er is geen geldige klant voor de dataservice geselecteerd. De webimport is geannuleerd.");
inline const QString kGeenDienst = QStringLiteral("Geen dataservice beschikbaar. De webimport is geannuleerd.");
inline const QString kGeenGegevens =
    QStringLiteral("Geen opgeslagen gegevens voor de geselecteerde klant gevonden. De webimport is geannuleerd.");
inline const QString kException = QStringLiteral("De webimport geeft een exception: ");
inline const QString kTitelKlantProfiel = QStringLiteral("Selecteer de klant voor de import van het klantprofiel");
inline const QString kTitelUitgaven =
    QStringLiteral("Selecteer de klant voor de import van het budgetteringsformulier");
} // namespace webdata_teksten

class WebDataEntryHandlerT
{
public:
    // The pick list: shown with its caption, the rows of a period (0 "Alle
    // clienten" to 3 "Laatste maand") and the period to start with; the
    // chosen row's id, -1 when none.
    using KiezerT = std::function<int(const QString &aTitel,
                                      const std::function<std::vector<WebDataRijT>(int aPeriode)> &aRijen,
                                      int aPeriode)>;
    struct DienstenT
    {
        std::function<std::unique_ptr<KlantProfielDataServiceSoap>(const QString &anAdres)> klantProfiel;
        std::function<std::unique_ptr<UitgavenFormulierDataServiceSoap>(const QString &anAdres)> uitgaven;
        std::function<QString(const QString &aKey)> webLink;
        QString klantcode; // the office's registration with the maker
        KiezerT kiezer;
        std::function<void(const QString &aTekst)> melding;
    };

    explicit WebDataEntryHandlerT(DienstenT aDiensten);

    // The stored data of the chosen client as a dossier document (checked to
    // be well-formed XML); none after a message.
    std::optional<QByteArray> Import(bool aKlantProfiel);

    // The rows of the connected service for a period.
    std::vector<WebDataRijT> Rijen(int aPeriode);

    // The program's services: the real clients, GetWebLink and the office's
    // customer code ("Klantcode"); the pick list and the message box are
    // the caller's.
    static DienstenT ProgrammaDiensten(KiezerT aKiezer, std::function<void(const QString &)> aMelding);

private:
    DienstenT fDiensten;
    std::unique_ptr<KlantProfielDataServiceSoap> fKlantProfiel;
    std::unique_ptr<UitgavenFormulierDataServiceSoap> fUitgaven;
};
