#pragma once

// The operations with EDR Works on one dossier: the pre-check, the credit
// check, the credit request and the separate invoices, the sample credit
// agreement and the upload of scanned documents, each reported to the
// maker's usage counter after it succeeded (a failing report is only
// logged). Without an office record, and for an office on the firm's test
// server, the program is in demonstration mode:
// the pre-check accepts without a call, the credit check asks the firm's
// demonstration operation, no request is entered and nothing is counted.
//
// Failures are raised as ETarvoError with the Dutch text the adviser sees;
// a refusal by the firm comes back in the answer. The firm's password is
// sent only in the request and never appears in a message or log line.

#include "exchange/creditcheck/EDRResults.h"
#include "exchange/creditcheck/EDRWorksKlant.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class NewDossierDataT;

// What the office record says about the firm.
struct EDRKantoorGegevensT
{
    QString gebruikersnaam;
    QString wachtwoord;
    bool testserver = false;
};

struct EDRInloggegevensT
{
    QString gebruikersnaam;
    QString wachtwoord;
};

// Everything the operations reach outside the dossier; a test fills its own.
struct EDRWerkOmgevingT
{
    // The office record; none: demonstration mode.
    std::function<std::optional<EDRKantoorGegevensT>()> kantoor;
    // The firm's service for the server chosen; none: not configured.
    std::function<std::unique_ptr<IEdrWorksT>(bool aTestserver)> dienst;
    // The usage counter; none: not configured (reports skipped).
    std::function<std::unique_ptr<IEDRwebtellerT>()> teller;
    std::function<QDateTime()> klok;
    QLocale taal = QLocale(QLocale::Dutch, QLocale::Netherlands);
    // Information for the adviser (the demonstration's notes, success).
    std::function<void(const QString &)> melding;
    std::function<bool(const QString &aBestand)> openBestand;
    // The folder the dossier's documents are written to, the template folder.
    std::function<QString()> dossierMap;
    std::function<QString()> sjabloonMap;
    // The installation's licence number, as the counter reports it.
    QString licentie;
};

inline const QString kEDRGeenInlog =
    QStringLiteral("Er is nog geen gebruikersnaam voor EDR Works opgegeven bij Kantoor-instellingen.");
inline const QString kEDRGeenAdres = QStringLiteral(
    "Er is geen adres/postcode van de cliënt en/of partner (indien van toepassing) ingevuld. Dit zijn verplichte "
    "gegevens om te communiceren met EDR Works.");
inline const QString kEDRGeenRekening = QStringLiteral(
    "Er is geen rekeningnummer van de cliënt ingevuld. Dit zijn verplichte gegevens voor het downloaden van een "
    "contract.");
inline const QString kEDRAanroepMislukt = QStringLiteral("Aanroepen van de EDR webservice is mislukt.");
inline const QString kEDRDemoPreCheck = QStringLiteral("DEMO !!   De klant wordt geaccepteerd door EDR Works.");
inline const QString kEDRDemoAanvraag = QStringLiteral(
    "In de demo kan geen aanvraag worden ingeschoten in de systemen van EDR Works. Er wordt nu een voorbeeld "
    "contract getoond.");
inline const QString kEDRFactuurAangemaakt =
    QStringLiteral("De factuur is succesvol aangemaakt. Druk op de \"!\" voor meer informatie.");
inline const QString kEDRUploadMislukt =
    QStringLiteral("Er is iets misgegaan. Document is niet ge-upload. Systeemmelding:");
inline const QString kEDRNietIngesteld = QStringLiteral("Het adres van EDR Works is niet ingesteld.");
inline const QString kEDRDemoContract = QStringLiteral("DemoCKedr.pdf");

class EDRWerkT
{
public:
    explicit EDRWerkT(EDRWerkOmgevingT anOmgeving);

    bool IsDemo() const;
    // The firm's account; empty in demonstration mode. Raises kEDRGeenInlog
    // when the office's user name or password is missing.
    EDRInloggegevensT GetInloggegevens() const;

    static bool HeeftAdresGegevens(NewDossierDataT &aDossier);
    static bool HeeftRekeningnummer(NewDossierDataT &aDossier);
    static bool HeeftLegitimatie(NewDossierDataT &aDossier);

    bool PreCheck(NewDossierDataT &aDossier);
    // With aVragen the firm is asked and its answer text replaces
    // anAntwoord; without, the given text is read again (empty: no options).
    EDRResultCreditCheckT CreditCheck(bool aVragen, NewDossierDataT &aDossier, QString &anAntwoord);
    EDRResultCreateInvoiceT CreateInvoice(NewDossierDataT &aDossier);
    EDRResultCreateInvoiceT UpdateInvoice(NewDossierDataT &aDossier, int anOrderNo);
    // aSoort 2 the advice invoice, 3 the mediation invoice.
    EDRResultCreateInvoiceT CreateFactuur(NewDossierDataT &aDossier, int aSoort);
    EDRResultCreateInvoiceT UpdateFactuur(NewDossierDataT &aDossier, int aSoort, int aNummer);
    // Saves the firm's credit agreement of a workflow in the dossier's folder
    // as "yyMMMdd_hhmm kredietovereenkomst EDR Works.pdf"; in demonstration
    // mode the template folder's sample (empty name when it is missing).
    EDRResultCKContractT GetCKContract(int aWorkflowId);
    // Sends one scanned document; false, with the reason shown, when no file
    // was chosen, it cannot be read or the firm refuses it.
    bool AddAttachment(int anOrderNo, AttachmentTypeT aType, const QString &aBestand);

    // The contract's file name at a moment, in a locale.
    static QString ContractNaam(const QDateTime &aMoment, const QLocale &aTaal);

private:
    EdrWorksAntwoordT roep(EdrWorksVerzoekT aVerzoek, bool aDemo = false);
    EDRResultCreateInvoiceT verstuur(NewDossierDataT &aDossier, int aSoort, int aNummer);
    void tel(EDRwebtellerTellingT aTelling);
    void meld(const QString &aTekst) const;

    EDRWerkOmgevingT fOmgeving;
};
