#pragma once

// The program's handler of the advice-fee pages' actions with EDR Works:
// the page's operations mapped onto the client's (EDRWerkT), in the
// program's surroundings (the office record and its secret store, the
// configured service and counter, the desktop). Start-up installs it with
// InstalleerEDRWerkHandler.

#include "exchange/creditcheck/EDRWerk.h"
#include "pages/mortgage/advicefee/EDRInfoHandler.h"

class EDRWerkHandlerT : public EDRInfoHandlerT
{
public:
    explicit EDRWerkHandlerT(EDRWerkOmgevingT anOmgeving);

    // The program's surroundings: the office database (none: demonstration
    // mode), the password from the office's secret store, the configured
    // addresses, the template folder and a temporary folder for the
    // downloaded agreement (the page moves it into the dossier's folder).
    static EDRWerkOmgevingT ProgrammaOmgeving();

    EDRFactuurAntwoordT CreateFactuur(const EDRDossierT &aDossier, int aSoort) override;
    EDRFactuurAntwoordT UpdateFactuur(const EDRDossierT &aDossier, int aSoort, int aNummer) override;
    EDRAanvraagAntwoordT CreateInvoice(const EDRDossierT &aDossier) override;
    EDRAanvraagAntwoordT UpdateInvoice(const EDRDossierT &aDossier, int aReferentie) override;
    QList<EDRTermijnT> CreditCheck(bool aVragen, const EDRDossierT &aDossier, QString &anAntwoord) override;
    QString GetCKContract(int aReferentie) override;
    bool PreCheck(const EDRDossierT &aDossier) override;
    QString GetInvoerSamenvatting(const EDRDossierT &aDossier) override;
    void ToonUpload(int aReferentie) override;

    EDRWerkT &werk() { return fWerk; }

private:
    EDRWerkT fWerk;
};

// Installs the program's handler factory.
void InstalleerEDRWerkHandler();
