#pragma once

// "OR.1": the first page of the orientation. The two applicants, their
// income (gross or net per month, holiday allowance, 13th month), credit
// limits and obligations, the reason for the orientation, the test rate,
// the term and the box-3 part; at once, for the first applicant, the second
// and both together, the responsible gross monthly burden and mortgage at
// four rates (the entered test rate, 4 %, the general norm's test rate and
// 6 %). The figures go into the dossier's orientation record and the
// process's result record.

#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "pages/orientation/OrientatiePagina.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <functional>
#include <map>

class OrientatieFaseDataT;
class QLabel;
class QToolButton;

class TfrmOrientatie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmOrientatie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    // The hand-placed buttons and captions by name.
    QWidget *Widget(const QString &aNaam) const;

private:
    PageFormControlsT fControls;
    std::map<QString, QWidget *> fEigen;
};

// The adapters of one applicant.
struct OrientatiePersoonT
{
    StringControlAdapterT *voorletters = nullptr;
    StringControlAdapterT *voornamen = nullptr;
    StringControlAdapterT *voorvoegsel = nullptr;
    StringControlAdapterT *achternaam = nullptr;
    DateTimeControlAdapterT *geboortedatum = nullptr;
    EnumerationControlAdapterT *geslacht = nullptr;
    FloatControlAdapterT *bruto = nullptr;
    FloatControlAdapterT *netto = nullptr;
    FloatControlAdapterT *verplichtingen = nullptr;
    FloatControlAdapterT *kredietlimiet = nullptr;
    BooleanControlAdapterT *vakantiegeld = nullptr;
    BooleanControlAdapterT *dertiendeMaand = nullptr;
    CaptionControlAdapterT *leeftijd = nullptr;
    CaptionControlAdapterT *brutoJaar = nullptr;
    CaptionControlAdapterT *nettoJaar = nullptr;
    ActionControlAdapterT *btnBruto = nullptr;
    ActionControlAdapterT *btnNetto = nullptr;
    // The explanations of the net and of the gross computation.
    ActionControlAdapterT *hulpNetto = nullptr;
    ActionControlAdapterT *hulpBruto = nullptr;
};

class OrientatieViewPlaneT : public ViewPlaneT
{
public:
    OrientatieViewPlaneT();
    TfrmOrientatie &Form() const { return *fForm; }

    enum KolomT : int
    {
        kClient,
        kPartner,
        kSamen
    };

    BooleanControlAdapterT *chkAankoopBestaand, *chkAankoopNieuw, *chkOversluiten,
        *chkAanvullendeFinanciering;
    OrientatiePersoonT client, partner;
    EnumerationControlAdapterT *cmbxBurgerlijkeStaat;
    FloatControlAdapterT *edtToetsRente, *edtBox3deel;
    IntegerControlAdapterT *edtLooptijd;
    BooleanControlAdapterT *chkbxOvergangsregeling;
    CaptionControlAdapterT *lblrekenrente, *lblCHFrente, *lblCHFrente2, *lblMet3Procent,
        *lblMet3Procent2;
    ActionControlAdapterT *btnHulpEWS2012;
    // [column][rate]: the burden and the mortgage captions; rate 0 is the
    // entered test rate.
    CaptionControlAdapterT *maandlast[3][4];
    CaptionControlAdapterT *hypotheek[3][4];

    // The reason boxes in the order of their numbers 1..4.
    std::array<BooleanControlAdapterT *, 4> Aanleidingen() const
    {
        return {chkAankoopBestaand, chkAankoopNieuw, chkOversluiten, chkAanvullendeFinanciering};
    }
    // Shows or hides the second applicant and the partner and joint results.
    void ToonPartner(bool aTonen);
    bool PartnerGetoond() const { return fPartnerGetoond; }

private:
    TfrmOrientatie *fForm;
    bool fPartnerGetoond = true;
};

class OrientatieGegevensPageControllerT : public PlanePageControllerT<OrientatieViewPlaneT>,
                                          public OrientatiePaginaT
{
public:
    struct DienstenT
    {
        // The general norm's test rate (default: the capital rate of the
        // product database, the user's own rate when set).
        std::function<double()> ghfToetsrente;
        std::function<VerantwoordT(const VerantwoordInvoerT &)> verantwoord;
        // A numbered value of the product database, or its default.
        std::function<double(int, double)> valWaarde;
    };
    explicit OrientatieGegevensPageControllerT(DienstenT aDiensten = {});

    static const QString kTitel;
    static const QString kNettoUitleg;
    static const QString kBrutoUitleg;
    static const QString kRegels2013;

    void SetData(NewDossierDataT *aDossier, HuidigeSituatieDataT *aHuidigeSituatie,
                 OrientatieResultset *aResultaat) override;
    void StoreData() override;
    // Loads (true) the page from the model or stores it (false).
    void TransferData(bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // Gross (true) or net (false) entry of the client (false) or partner.
    void WisselBrutoNetto(bool aPartner, bool aBruto);
    bool BrutoIngevoerd(bool aPartner) const { return fBrutoIngevoerd[aPartner]; }
    bool AOW(bool aPartner) const { return fAOW[aPartner]; }
    double NettoPerMaand(bool aPartner) const { return fNettoMaand[aPartner]; }
    double Jaarinkomen(bool aPartner) const { return fJaarinkomen[aPartner]; }
    double GhfToetsrente() const { return fGhfToetsrente; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    OrientatiePersoonT &persoon(bool aPartner);
    OrientatieFaseDataT *fase() const;
    bool heeftPartner() const;
    void berekenInkomen(bool aPartner);
    void berekenVerantwoordeLasten();
    void toonHulp(const QString &aTekst);
    bool isTabelVeld(ControlAdapterT *anAdapter);

    DienstenT fDiensten;
    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieDataT *fHuidigeSituatie = nullptr;
    OrientatieResultset *fResultaat = nullptr;
    bool fAOW[2] = {false, false};
    bool fBrutoIngevoerd[2] = {true, true};
    double fNettoMaand[2] = {0, 0};
    double fJaarinkomen[2] = {0, 0};
    // The pair at the entered test rate per column.
    VerantwoordT fBijToetsrente[3];
    double fGhfToetsrente = 0;
};
