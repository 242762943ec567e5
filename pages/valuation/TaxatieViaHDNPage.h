#pragma once

// "HDN Taxatie aanvraag" (T.4): the valuation request through HDN to one of
// five valuers (TaxatieVia 3 to 7). The page keeps the request data in the
// valuation record's Tax fields; " Aanvragen " looks the valuer up in
// "Taxatiebureau", has the TX message prepared, written and placed in the
// HDN client's out folder, records the request and counts it on the maker's
// usage counter. Only a message that was placed is recorded and counted: a
// message that went nowhere leaves the earlier status, date and version.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "pages/valuation/TaxatieDiensten.h"
#include "pages/valuation/TaxatieProces.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>

class HypotheekWizardControllerT;
class NewDossierDataT;
class QPushButton;
class TaxatieDataT;

// The values of the choices the rules read.
namespace TaxatieKeuze {
// Paying client and key holder.
inline constexpr int kGeen = 0;
inline constexpr int kClient = 1;
inline constexpr int kBeiden = 2;
inline constexpr int kTussenpersoon = 3;
inline constexpr int kMakelaar = 4;
inline constexpr int kNotaris = 5;
inline constexpr int kAnders = 6;
// "Taxatie doel:" 6 and "Taxatie Type:" 9 ask for an explanation; a
// renovation specification 13 "Anders" for a description.
inline constexpr int kDoelAnders = 6;
inline constexpr int kTypeAnders = 9;
inline constexpr int kSpecAnders = 13;
} // namespace TaxatieKeuze

inline constexpr int kVerbouwingsRijen = 5;

class TfrmTaxatieViaHDN : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmTaxatieViaHDN(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnAanvragen;

private:
    PageFormControlsT fControls;
};

class TaxatieViaHDNViewPlaneT : public ViewPlaneT
{
public:
    TaxatieViaHDNViewPlaneT();
    TfrmTaxatieViaHDN &Form() const { return *fForm; }

    EnumerationControlAdapterT *BetOpdrachtgever, *Doel, *Type, *StraatNaamToev;
    DateTimeControlAdapterT *AanvraagDatum, *DatumGereed;
    StringControlAdapterT *DoelOmsch, *TypeOmsch, *Financier, *LocatieAanduiding, *HeaderTaxatie;
    BooleanControlAdapterT *Spoed, *Object, *BouwjaarCirca;
    FloatControlAdapterT *Executiewaarde, *ExecutiewaardeNaVerb, *VOVwaarde, *VOVwaardeNaVerb,
        *HypBedrag;

    BooleanControlAdapterT *VerbSpecOpnemen;
    struct VerbouwingRijT
    {
        EnumerationControlAdapterT *spec;
        StringControlAdapterT *omsch;
        FloatControlAdapterT *bedrag;
    };
    // Row 1 to 5 at 0 to 4.
    std::array<VerbouwingRijT, kVerbouwingsRijen> Verbouwing{};
    std::array<CaptionControlAdapterT *, 3> VerbouwingKoppen{};

    BooleanControlAdapterT *MakelaarOpnemen;
    StringControlAdapterT *Makelaar;
    EnumerationControlAdapterT *RolMakelaar;
    BooleanControlAdapterT *NotarisOpnemen;
    StringControlAdapterT *Notaris;
    DateTimeControlAdapterT *PasseerDt;
    EnumerationControlAdapterT *Sleutelhouder;
    StringControlAdapterT *NaamSleutelhouder, *TelNrSleutelhouder;
    ActionControlAdapterT *Aanvragen;

private:
    TfrmTaxatieViaHDN *fForm;
};

class TaxatieViaHDNPageControllerT : public PlanePageControllerT<TaxatieViaHDNViewPlaneT>,
                                     public TaxatiePaginaT
{
public:
    explicit TaxatieViaHDNPageControllerT(
        TaxatieDienstenT aDiensten = TaxatieDienstenT::programma());

    static const QString kTitel;
    static const QString kFoutTaxateur;
    static const QString kFoutVersturen;
    static const QString kGelukt;
    static const QString kOpnieuwDocument;
    // "Hier kunt u extra gegevens invullen voor de taxatieaanvraag " + name + " via HDN."
    static QString Omschrijving(const QString &aTaxateur);
    // The repeat question for a request made at the moment given.
    static QString OpnieuwVraag(TDateTime aVerzonden);

    void LoadFromModel(HypotheekBerekeningItemDataT &aBerekening,
                       HuidigeSituatieFieldT &aSituatie) override;
    void StoreToModel() override;

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The send button.
    void Versturen();
    // The valuer record of a key in "Taxatiebureau".
    std::optional<TaxatiebureauT> ZoekTaxateur(const QString &aSleutel) const;
    // Writes and delivers the TX message for the valuer.
    TXUitkomstT WriteTX(const TaxatiebureauT &aTaxateur);
    // Whether the key holder's name and telephone number are asked; when
    // not, both are emptied.
    bool SleutelhouderGegevensNodig();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(TransferDirectionT aRichting);
    void vulLijst(StringControlAdapterT &aLijst, const char *aNaam, const QStringList &someItems);
    void regelVerbouwing();
    void regelRijen(int aVanaf);
    void regelOmschrijvingen();
    void regelToelichtingen();
    void regelMakelaarNotaris();
    void regelSleutelhouder();
    bool controleerKantoor();
    int taxatieVia() const;
    HypotheekWizardControllerT *wizard() const;
    NewDossierDataT *dossier() const;
    void bewaar();

    TaxatieDienstenT fDiensten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fSituatie = nullptr;
    std::optional<TaxatieKantoorT> fKantoor;
};
