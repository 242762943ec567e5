#pragma once

// Page SC.4, "Unigarant": the package insurer's additional questions and the
// button "Versturen naar Unigarant". The button writes the application file
// and uploads it to the insurer, or, when the application cannot go the
// automatic way (a cover starting on another day, co-insurance elsewhere),
// makes the application document for manual handling. The moment is kept in
// the calculation (VerstuurdDatum); a second sending asks first.

#include "modules/nonlife/exchange/FTPUnigarantProcessor.h"
#include "modules/nonlife/exchange/SchadeUnigarantGenAscii.h"
#include "modules/nonlife/pages/SchadePaginaBasis.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/NonLifeControlAdapters.h"
#include "ui/controls/BaseForm.h"

#include <functional>

class QPushButton;

class TfrmSchadeUnigarantEx : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSchadeUnigarantEx(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    QPushButton *bntSendToUnigarant;

private:
    PageFormControlsT fControls;
};

class SchadeUnigarantExViewPlaneT : public ViewPlaneT
{
public:
    SchadeUnigarantExViewPlaneT();
    TfrmSchadeUnigarantEx &Form() const { return *fForm; }

    BouwkundigeStaatSoortControlAdapterT *cboBouwkundigeStaat;
    BooleanControlAdapterT *chkPandBewoond;
    BooleanControlAdapterT *chkHuisAanBedrijfspand;
    BooleanControlAdapterT *chkWoningVerhuurd;
    StringControlAdapterT *edtCoAssWhsMaatschappij;
    StringControlAdapterT *edtCoAssWhsPolisnummer;
    DateTimeControlAdapterT *dtpCoAssWhsEinddatum;
    StringControlAdapterT *edtCoAssInbMaatschappij;
    StringControlAdapterT *edtCoAssInbPolisnummer;
    DateTimeControlAdapterT *dtpCoAssInbEinddatum;
    BooleanControlAdapterT *chkRechtJuridischGeschil;
    BeveiligingSoortControlAdapterT *cboAlarm;
    StringControlAdapterT *edtAlarmAnders;
    BeveiligingSoortControlAdapterT *cboAlarmCentrale;
    StringControlAdapterT *edtAlarmCentraleAnders;
    ActionControlAdapterT *btnVersturen;

private:
    TfrmSchadeUnigarantEx *fForm;
};

// What the sending uses of the program; empty members take the program's own.
struct UnigarantVerzendDienstenT
{
    UnigarantBestandDienstenT bestand;
    FTPUnigarantDienstenT ftp = FTPUnigarantDienstenT::programma();
    // Makes the application document for manual handling under the name;
    // answers its path, empty when none was made (the reason was shown).
    std::function<QString(const QString &aNaam, SchadeDataT &aSchade)> maakDocument;
};

class SchadeUnigarantExPageControllerT : public SchadePaginaBasisT<SchadeUnigarantExViewPlaneT>
{
public:
    explicit SchadeUnigarantExPageControllerT(UnigarantVerzendDienstenT aDiensten = {});

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The button: stores the page, writes the file and sends it or makes the
    // document; every outcome is told on the wizard.
    void sendToUnigarant();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    SchadeKoppelingenT koppelingen(SchadeDataT &aSchade) override;

private:
    void volgAlarm();
    // The end date is enabled and not after today: refused with the focus on it.
    bool eindeInVerleden(DateTimeControlAdapterT &aDatum);
    // Every cover starts on the package's date and nothing is insured elsewhere.
    bool viaFtp() const;
    // The office's own calculation would go out with the demonstration
    // number while the server is not the one on this machine.
    bool demonstratieNummerNaarEchteServer() const;

    UnigarantVerzendDienstenT fDiensten;
};

namespace SchadeUnigarantExTeksten {
inline const QString kTitel = QStringLiteral("Unigarant");
inline const QString kKnop = QStringLiteral("Versturen naar Unigarant");
inline const QString kNietMogelijk = QStringLiteral("Het versturen naar Unigarant is daardoor niet mogelijk");
inline const QString kNietGevonden = QStringLiteral("Kan bestand: %1niet vinden\r\nHet versturen is mislukt");
inline const QString kVraagTitel = QStringLiteral("Versturen");
inline const QString kAlVerstuurd =
    QStringLiteral("Het bestand is al verstuurd naar unigarant\r\nWilt u het bestand nogmaals versturen?");
inline const QString kVerstuurd = QStringLiteral("Het bestand is succesvol verstuurd naar Unigarant");
inline const QString kKlaargezet = QStringLiteral("Het bestand is klaargezet");
inline const QString kDocumentNiet = QStringLiteral("Het unigarant schadedocument kan niet worden aangemaakt");
inline const QString kNietKlaargezet = QStringLiteral("Het bestand is NIET klaargezet \r\n");
inline const QString kNietVerstuurd = QStringLiteral("Het bestand is niet verstuurd naar Unigarant\r\n");
inline const QString kEindeVerleden = QStringLiteral("De einddatum kan niet in het verleden liggen");
inline const QString kDemonstratieNummer = QStringLiteral(
    "Het TP-nummer van het kantoor bij Unigarant is nog het nummer van de demonstratie, terwijl de aanvraag naar "
    "een echte server gaat.\r\nDe beheerder vult het eigen nummer in onder Instellingen → Kantoor, tabblad "
    "\"Communicatie\", groep \"TP-nummer\": maatschappij \"Unigarant\", \"TP nummer Leven\".");
inline const QString kSjabloon = QStringLiteral("Unigarant_Schade");
} // namespace SchadeUnigarantExTeksten

// Places SC.4 in its slot of the non-life wizard. The program calls it once
// at start-up.
void RegistreerSchadeUnigarantVerzending();
