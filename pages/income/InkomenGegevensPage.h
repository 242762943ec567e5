#pragma once

// "Inkomsten uit dienstverband" (I.2): one employment or benefit of the
// client and, beside it, one of the partner: salary and its period, holiday
// pay, thirteenth and fourteenth month and the other parts of the yearly
// income, pension, employer, dates, hours, occupation, probation, wage
// garnishment and expected income growth. The income step holds three of
// these pages; page i edits employment i of each person and is shown when
// either person has employment i ticked on the specification page.
//
// The kind of income decides which fields apply, their captions and which
// must be filled; the yearly income follows the typing; a temporary
// employment without a declaration of intent needs the income of the last
// three years (the history dialog). The help button shows an explanation of
// the income parts in the advice viewer.

#include "pages/income/InkomenProcess.h"
#include "pages/income/InkomensverledenDialog.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <vector>

class AnalyseAlgemeenFieldT;
class AnalyseInkomenFieldT;
class InkomenItemDataT;
class PersoonsGegevensFieldT;
class QPushButton;

class TfrmInkomen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmInkomen(QWidget *aParent = nullptr);

    // A control of a person's column: aBasis + "Client" or "Partner", as
    // "edtInkomenClient".
    static QString Naam(const char *aBasis, bool isClient);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnHelp;

private:
    PageFormControlsT fControls;
};

using JaNeeKeuzeAdapterT = EnumerationControlAdapterOfT<JaNeeEnumerationT>;

class InkomenViewPlaneT : public ViewPlaneT
{
public:
    InkomenViewPlaneT();

    TfrmInkomen &Form() const { return *fForm; }

    // The controls of one person's column.
    struct KolomT
    {
        ContainerControlAdapterT *groep;
        SoortDienstverbandControlAdapterT *soort;
        FloatControlAdapterT *inkomen;
        TermijnBetalenControlAdapterT *termijn;
        BooleanControlAdapterT *maand13;
        BooleanControlAdapterT *maand14;
        FloatControlAdapterT *vakantiegeld;
        FloatControlAdapterT *vastEindeJaar;
        FloatControlAdapterT *overwerk;
        CaptionControlAdapterT *overwerkTermijn;
        FloatControlAdapterT *onregelmatig;
        CaptionControlAdapterT *onregelmatigTermijn;
        FloatControlAdapterT *provisie;
        FloatControlAdapterT *tantieme;
        FloatControlAdapterT *bonus;
        FloatControlAdapterT *veb;
        FloatControlAdapterT *pensioen;
        // The amount label beside "Jaarinkomen" (its caption goes with it).
        CaptionControlAdapterT *jaarinkomen;
        DateTimeControlAdapterT *datumInDienst;
        DateTimeControlAdapterT *contractEinde;
        CaptionControlAdapterT *contractLeeftijd;
        DateTimeControlAdapterT *eindDatum;
        CaptionControlAdapterT *eindLeeftijd;
        StringControlAdapterT *naamWerkgever;
        StringControlAdapterT *plaatsWerkgever;
        IntegerControlAdapterT *uren;
        BooleanControlAdapterT *gekeurd;
        StringControlAdapterT *beroep;
        JaNeeKeuzeAdapterT *flexwerk;
        JaNeeKeuzeAdapterT *proeftijd;
        DateTimeControlAdapterT *eindProeftijd;
        BooleanControlAdapterT *loonbeslag;
        FloatControlAdapterT *loonbeslagBedrag;
        DateTimeControlAdapterT *loonbeslagTot;
        BooleanControlAdapterT *loonbeslagNegeren;
        FloatControlAdapterT *stijging;
        IntegerControlAdapterT *stijgingsDuur;
        // "Inkomensverleden": the summary label and the "..." button.
        CaptionControlAdapterT *verleden;
        ActionControlAdapterT *verledenKnop;
    };
    const KolomT &Kolom(int aPersoon) const { return fKolommen[size_t(aPersoon)]; }
    // The data controls of one column (0 the client, 1 the partner).
    std::vector<ControlAdapterT *> Gegevens(int aPersoon) const;
    ActionControlAdapterT &Help() const { return *fHelp; }

    // Clear the required mark of every data control of one column.
    void ResetHDNmantatoryClient() { resetVerplicht(0); }
    void ResetHDNmantatoryPartner() { resetVerplicht(1); }

private:
    void resetVerplicht(int aPersoon);

    TfrmInkomen *fForm;
    std::array<KolomT, 2> fKolommen;
    ActionControlAdapterT *fHelp;
};

class InkomenGegevensPageControllerT : public PlanePageControllerT<InkomenViewPlaneT>,
                                       public InkomenKindPaginaT
{
public:
    // The page of employment anIndex (0 to 2).
    InkomenGegevensPageControllerT(int anIndex, bool aDossierWizard);

    static QString Titel(int anIndex);
    static QString Omschrijving(int anIndex);
    static const QString kHelpTitel;
    static const QString kUrenWaarschuwingClient;
    static const QString kUrenWaarschuwingPartner;
    static const QString kMeerdereDienstverbanden;

    int Index() const { return fIndex; }

    // Binds the page and loads the client's employment with the page's index
    // and, when the partner is active, the partner's.
    void SetData(AnalyseInkomenFieldT &anInkomen, AnalyseAlgemeenFieldT &anAlgemeen,
                 HuidigeSituatieDataT *aSituatie);
    // Stores the client's column and, when the partner is active and an item
    // is given, the partner's.
    void StoreData(InkomenItemDataT &aClient, InkomenItemDataT *aPartner);
    void TransferClient(InkomenItemDataT &anItem, TransferDirectionT aRichting);
    void TransferPartner(InkomenItemDataT &anItem, TransferDirectionT aRichting);
    void UpdateControls();

    // The history dialog for a person's column (0 client, 1 partner), then
    // both summaries; with -1 only the summaries.
    void OpenInkomensverleden(int aPersoon);
    // The explanation of the income parts in the advice viewer.
    void ToonHelp();
    // The lines of the explanation's HTML document.
    static QStringList HelpDocument();

    bool ClientActief() const { return fActief[0]; }
    bool PartnerActief() const { return fActief[1]; }
    // The yearly income last shown for a person.
    double Jaarinkomen(int aPersoon) const { return fJaarinkomen[size_t(aPersoon)]; }
    const InkomensverledenT &Verleden(int aPersoon) const { return fVerleden[size_t(aPersoon)]; }

    bool Validate() override;
    QString VeldVan(const ControlAdapterT &anAdapter) override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;

    void LaadInkomen(const InkomenKindDataT &aData) override;
    void BewaarInkomen(const InkomenKindDataT &aData) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    const InkomenViewPlaneT::KolomT &kolom(int aPersoon) { return Plane().Kolom(aPersoon); }
    const PersoonsGegevensFieldT *persoon(int aPersoon) const;
    // Whole years of the person today; -1 without a birth date.
    int leeftijd(int aPersoon) const;
    TDateTime aowDatum(int aPersoon) const;
    int aantalDienstverbanden(int aPersoon) const;
    int soort(int aPersoon);

    void transfer(int aPersoon, InkomenItemDataT &anItem, TransferDirectionT aRichting);
    void berekenJaarinkomen(int aPersoon);
    void soortRegels(int aPersoon);
    void proeftijd(int aPersoon);
    void loonbeslag(int aPersoon);
    void termijn(int aPersoon);
    void leeftijdLabel(int aPersoon, bool aContract);
    void verledenTonen(int aPersoon, bool aTonen);
    void samenvattingen();
    void normaliseerWerkgevers();
    // The person of an adapter of a column, or -1.
    int persoonVan(const ControlAdapterT *anAdapter);

    // Whose a column is, as the messages name the person: "cliënt" or
    // "partner".
    QString wie(int aKolom) const;
    // A rule's message for a field of a column, named by the label the
    // page shows (after aLabelVooraf) and whose it is.
    QString melding(const QString &aRegel, ControlAdapterT &anAdapter, const QString &aLabelVooraf = {});
    QString verplicht(ControlAdapterT &anAdapter);
    // An amount that must be typed and may not be negative.
    bool checkBedrag(FloatControlAdapterT &anAdapter);
    // The caption of the question whether to stop the income at the AOW date.
    QString stopdatumTitel(int aPersoon);

    bool valideerClient(bool anOk);
    bool valideerPartner(bool anOk);
    bool valideerLoonbeslag(int aPersoon);
    bool valideerPensioendatum(int aPersoon);
    void vraagStopdatum(int aPersoon, const QString &aCaption);
    void waarschuwOverwerk(int aPersoon, bool aKleineLetters);
    void toonFout(const QString &aText, SimpleDataControlAdapterT *anAdapter);

    const int fIndex;
    const bool fDossierWizard;
    // The dossier wizard's partner page holds the partner in the first column.
    bool fPersoonIsClient = true;
    AnalyseInkomenFieldT *fInkomen = nullptr;
    AnalyseAlgemeenFieldT *fAlgemeen = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    std::array<bool, 2> fActief{};
    std::array<double, 2> fJaarinkomen{};
    std::array<InkomensverledenT, 2> fVerleden{};
};
