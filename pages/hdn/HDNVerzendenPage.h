#pragma once

// The controller of the HDN send page: what the process hands it on entry,
// the five stored values, the leave check, the panels of every channel on
// each showing, and the creation of the HDN mortgage application (AX).
//
// Creating the application sets the send date, raises the version and
// marks the application prepared (AXHDNStatus 1) and saves before the
// message is written; when the writer reports that it placed nothing, the
// three values go back to what they were and are saved again, so a retry is
// not refused as "reeds aangevraagd".

#include "pages/hdn/HDNExportActies.h"
#include "pages/hdn/HDNLevenAanvraag.h"
#include "pages/hdn/HDNVerzendDiensten.h"
#include "pages/hdn/HDNverzendenView.h"
#include "pages/support/PlanePageController.h"
#include "pages/support/AchtergrondVerzending.h"

class DataFieldT;
class DataStringFieldT;
class GemengdeVerzekeringDataT;
class FTPBerichtProcessorT;
class HDNBerichtProcessorT;
class HDNHeaderItemFieldT;
class HDNMXHeaderItemFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekWizardControllerT;
class NewDossierDataT;
class RisicoVerzekeringDataT;
class TCommTotalGiro;

namespace HDNVerzendTeksten {
inline const QString kTitel = QStringLiteral("Offerteaanvraag creëren en klaarzetten");
inline const QString kOmschrijving = QStringLiteral("Het gecreërde bestand wordt op de daarvoor bestemde plaats neergezet.");
extern const QString kDoorgaan;
extern const QString kNietAangemaakt;
// The refusal after questions the adviser declined, with their reasons;
// kNietAangemaakt alone without any.
QString NietAangemaakt(const QStringList &aRedenen);
extern const QString kNaarHoofdkantoor;
// An application made before is not made again: when it was, and how a
// changed one for the same client and lender goes out (the wizard's menu
// "HDN", then the create button again).
QString ReedsAangevraagd(const QString &aVerzonden);
} // namespace HDNVerzendTeksten

class HDNVerzendenPageControllerT : public PlanePageControllerT<HDNverzendenViewPlaneT>
{
public:
    explicit HDNVerzendenPageControllerT(HDNVerzendDienstenT aDiensten = {});
    ~HDNVerzendenPageControllerT() override;

    // Called by the process each time the page is entered.
    void Enter(HDNHeaderItemFieldT *aHeader, NewDossierDataT *aDossier, bool aGevalideerd,
               HDNMXHeaderItemFieldT *aHDNMXHeader, DataFieldT *anExtra, DataFieldT *anExtra2);
    void StorePage() { TransferValues(0); }
    // 0 stores the five values, 1 loads them.
    void TransferValues(int aRichting);
    void SetDoorgaan(bool aWaarde);

    void Activate() override;
    bool Validate() override;

    bool HeeftLeningdeelProduct(const QString &aCode) const;
    bool LeningdeelHeeftProduct(int anIndex, const QString &aCode) const;
    static bool IsHDNMaatschappijCode(const QString &aCode);

    // The send gate: true when the application may go. It may ask
    // questions, send the wizard to a tab and raise (ETarvoError) to stop
    // the calling action. See HDNVerzendControle.h.
    bool CheckVerzending();

    // The mortgage application (button "Aanmaken HDN Hypotheek bericht").
    void SendHDNAanvraag();
    // The Vierlander (TotalGiro) account application of the calculation:
    // the questions, then VerstuurVierlander; "Doorgaan" ends ticked.
    void SendVierlander();
    // The texts for the adviser are added to someTeksten.
    void VerstuurVierlander(TCommTotalGiro &aGiro, QStringList &someTeksten);

    // The guarantee order to Nationale Waarborg (HDNVerzendenGarantie.cpp):
    // the confirmation, the e-mail address, the bank-guarantee message in a
    // temporary file (removed on every path) and the central service. An
    // incomplete order is refused with what it lacks.
    void SendGarantieOpdracht();

    // Through purchasing combinations and head offices
    // (HDNVerzendenHoofdkantoor.cpp): the message file in the dossier's HDN
    // folder and the hand-over through the head-office exchange, with the
    // dossier's lock fields cleared for it and always put back.
    void SendNaarWelkeFD();
    void SendNaarVUN();
    // The head-office and DAK buttons: the head office chosen in the list.
    void SendNaarHoofdkantoorClick();
    void SendViaHoofdkantoor(const HDNHoofdkantoorKeuzeT &aHoofdkantoor);
    void ShowHoofdkantoorPicture();

    // The office's own tools (HDNVerzendenExport.cpp, HDNExportActies.h):
    // the back-office tool, the four administration programs, CRM ToDo.
    void SendNaarBackoffice();
    void ExportNaarTool(HDNToolExportT aTool);
    void ExportNaarCRMToDo();
    void SetExportDiensten(HDNExportDienstenT aDiensten);

    // The life and risk applications (HDNVerzendenLeven.cpp,
    // HDNLevenAanvraag.h) and their checks; a check that answers no ends
    // the run.
    void SendHDNLevenAanvraag();
    bool CheckLevenTPNummer(GemengdeVerzekeringDataT &aVerzekering);
    bool CheckRisicoAanvraag(RisicoVerzekeringDataT &aVerzekering);
    void SetLevenDiensten(HDNLevenDienstenT aDiensten);

    // The exchange objects, made on first use for the office with the page's
    // warnings as their reports; the program's served-over-FTP answer and
    // settings checks go through them.
    FTPBerichtProcessorT &GetFTPBerichtProcessor();
    HDNBerichtProcessorT &GetHDNBerichtProcessor();

    bool HeeftLevenAanvraag() const { return fLeven; }
    bool HeeftRisicoAanvraag() const { return fRisico; }
    bool HeeftLosseRisicoAanvraag() const { return fLosseRisico; }
    bool Gevalideerd() const { return fGevalideerd; }
    // The findings of the last prepared message.
    const QStringList &Bevindingen() const { return fBevindingen; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;
    void AfterChange() override;

private:
    HypotheekBerekeningItemDataT *berekening() const;
    void vierlanderMelding(const QString &aTekst);
    AchtergrondVerzendingT fVierlanderVerzending;
    void vulInkoopCombinaties();
    void toonHoofdkantoor();
    void toonGevalideerd();
    void toonVerzonden(HDNKanaalT aKanaal, bool aVerzonden, double aDatum, const QString &aNaar);
    // The checks and the creation.
    void maakAanvraag();
    // Prepares the message of an action: true when it may be written. The
    // reasons a message could not be prepared are shown one by one; a
    // prepared message with findings is refused with all of them at once.
    bool bereidBerichtVoor(const HDNVerzendDienstenT &aDiensten, const HDNBerichtOptiesT &anOpties);
    // The preparation's warnings on the page; they do not stop the send.
    void toonWaarschuwingen(const HDNVerzendDienstenT &aDiensten);
    // The services with the wizard's HDN object, storage and tabs filled in,
    // and the writer judged by HDNBerichtGeplaatst.
    HDNVerzendDienstenT wizardDiensten();
    void vulWizardDiensten(HDNVerzendDienstenT &d, HypotheekWizardControllerT &aWizard);

    // The frame of the tool and life actions: their stop and raised errors
    // end them, the busy cursor ends and "Doorgaan" is ticked.
    void alsActie(const std::function<void()> &anActie);
    void beginWacht();
    HDNExportDienstenT exportDiensten();
    std::optional<HDNArrangementT> exportStart();
    void controleerExportNummers(const std::optional<HDNArrangementT> &anArrangement,
                                 const HDNKantoorGegevensT &aKantoor);
    bool bereidExportVoor(bool aToolExport, bool aCRMToDo);
    HDNLevenDienstenT levenDiensten();
    HDNLevenControleT levenControle(const QString &aProduct);
    // The send's question for the contact person's name (asked, checked
    // and stored; false when cancelled); empty when it cannot be stored.
    std::function<bool(const HDNContactpersoonT &aHuidig)> contactpersoonVraag();
    // The life and risk messages name the contact person too: a missing
    // name is asked as the mortgage's send asks it; raises (ETarvoError)
    // when it stays missing.
    void vraagLevenContactpersoon();
    void stuurLevenAanvraag(GemengdeVerzekeringDataT &aVerzekering, bool aViaFTP);
    void stuurRisicoAanvraag(RisicoVerzekeringDataT &aVerzekering, bool aLos);
    bool bereidLevenVoor(const HDNBerichtOptiesT &anOpties);
    DataStringFieldT *levenVolgNr(DataStringFieldT &aNul);
    // The application number of an AX: the field the process hands in, the
    // forwarded application's own number, else the dossier's key, which
    // the lender's answers carry back.
    DataStringFieldT *aanvraagVolgNr() const;

    // The purchasing-combination and head-office sends.
    enum class HKKanaalT
    {
        WelkeFD,
        VUN
    };
    void sendNaarInkoopCombinatie(HKKanaalT aKanaal);
    void hoofdkantoorActie(const std::function<bool()> &anActie);
    std::optional<HDNArrangementT> hoofdkantoorControles(const QString &anAdminTekst);
    QString maakHoofdkantoorBericht(const std::optional<HDNArrangementT> &anArrangement, bool aViaHoofdkantoor,
                                    bool aViaInkoopcombinatie);
    // The dossier to the head office with its locks cleared; the error text.
    QString geefOver(HDNHoofdkantoorOverdrachtT &anOverdracht);
    void meldHoofdkantoorFout(const QString &aNaam, const QString &aFout);

    HDNVerzendDienstenT fDiensten;
    HDNExportDienstenT fExportDiensten = HDNExportDienstenT{}.metStandaarden();
    HDNLevenDienstenT fLevenDiensten = HDNLevenDienstenT{}.metStandaarden();
    HDNHeaderItemFieldT *fHeader = nullptr;
    NewDossierDataT *fDossier = nullptr;
    HDNMXHeaderItemFieldT *fHDNMXHeader = nullptr;
    DataFieldT *fExtra = nullptr;
    DataFieldT *fExtra2 = nullptr;
    bool fGevalideerd = false;
    bool fLeven = false;
    bool fRisico = false;
    bool fLosseRisico = false;
    QStringList fBevindingen;
    std::unique_ptr<FTPBerichtProcessorT> fFTP;
    std::unique_ptr<HDNBerichtProcessorT> fHDN;
    // The busy cursor is on (from the already-applied check to the end).
    bool fWacht = false;
};
