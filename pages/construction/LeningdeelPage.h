#pragma once

// Page C.2 ("Leningdeel"): one loan part of the new mortgage. Its amounts in
// box 1 and box 3, its term, its fixed-rate period and its rate, with the
// lender's rate list and the product's rate texts beside it, and a few
// lender blocks (staff conditions, ING loyalty bonus). The lender and the
// loan product (the loan part's Arrangement) are chosen on the construction
// overview; this page reads them. Each loan-part process shows it first.

#include "pages/construction/LeningdeelRestschuld.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/advice/BewaardBijTabWissel.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ConstructieVragenT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekBlackboxT;
class INGrenteWS;
class LeningdeelDataT;
struct LeningdeelRestantT;
class LeningdeelProductenT;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTextBrowser;
class WWWlinkControlAdapterT;
enum class LeningdeelVeldT;
struct INGRenteAanvraagT;
struct LeningdeelControleInvoerT;
struct INGRentePeriodeT;
struct INGRentelijstT;
struct RenteContextT;

class TfrmLeningdeel : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmLeningdeel(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnRestantBox1;
    QPushButton *btnRestantBox3;
    QPushButton *btnNettoLasten;
    QPushButton *btnWURenteCalculator;
    QWidget *pnlRentelijst;
    QTabWidget *PageControl1;
    QScrollArea *scrRenteTarieven;
    // The rows of the rate list are placed on this widget inside the
    // scroll box.
    QWidget *scrRenteTarievenInhoud;
    QTextBrowser *MemRenteTeksten;
    // The help values, side by side in the group box "Hulpwaarden".
    QPlainTextEdit *memLeftInfo;
    QPlainTextEdit *memRightInfo;

private:
    PageFormControlsT fControls;
};

class LeningdeelViewPlaneT : public ViewPlaneT
{
public:
    LeningdeelViewPlaneT();
    TfrmLeningdeel &getForm() const { return *fForm; }

    FloatControlAdapterT *edtBedragBox1;
    FloatControlAdapterT *edtBedragBox3;
    ActionControlAdapterT *btnRestantBox1;
    ActionControlAdapterT *btnRestantBox3;
    CaptionControlAdapterT *lblTotaalbedrag;
    CaptionControlAdapterT *lblEWperc;
    IntegerControlAdapterT *edtLooptijdInJaren;
    IntegerControlAdapterT *edtLooptijdInMnd;
    StringControlAdapterT *cmbxRentevastperiode;
    FloatControlAdapterT *edtRente;
    FloatControlAdapterT *edtRenteNa1rvp;
    CaptionControlAdapterT *lblDuurRVPtekst;
    FloatControlAdapterT *edtKorting;
    ContainerControlAdapterT *pnlSpaarverzekering;
    StringControlAdapterT *cmbxVerzRVP;
    FloatControlAdapterT *edtVerzRente;
    ActionControlAdapterT *btnNettoLasten;
    ContainerControlAdapterT *pnlHypotheekOpties;
    BooleanControlAdapterT *chkSNSBudgetBoete;
    CaptionControlAdapterT *lblSNSBudgetboete;
    CaptionControlAdapterT *lblSNSBudget1;
    CaptionControlAdapterT *lblSNSBudget2;
    CaptionControlAdapterT *lblSNSBudgetMelding;
    ContainerControlAdapterT *grpbxSNSpersoneel;
    BooleanControlAdapterT *chkbkSNSpersoneelCondities;
    ContainerControlAdapterT *pnlNNProvisieInstelling;
    EnumerationControlAdapterT *cmbbxNNProvisieInstelling;
    FloatControlAdapterT *edtPercProvisieUitruil;
    ContainerControlAdapterT *pnlProvisieUitruil;
    BooleanControlAdapterT *chkbkProvisieKeuzeJN;
    FloatControlAdapterT *edtUitruilAfsluitkostenPerc;
    FloatControlAdapterT *edtUitruilLooptijd;
    FloatControlAdapterT *edtWUUitruilRVPPerc;
    FloatControlAdapterT *edtRenteInruilLooptijdPerc;
    FloatControlAdapterT *edtWURenteInruilRVPPerc;
    CaptionControlAdapterT *lblTotaalUitruilPerc;
    CaptionControlAdapterT *lblTotaalRenteKortingPerc;
    ActionControlAdapterT *btnWURenteCalculator;
    ContainerControlAdapterT *grpbxASRpersoneel;
    BooleanControlAdapterT *chkbkASRpersoneelClient;
    BooleanControlAdapterT *chkbkASRpersoneelPartner;
    CaptionControlAdapterT *lblASRkorting;
    ContainerControlAdapterT *grpbxING;
    FloatControlAdapterT *edtINGLoyaliteitsbonus;
    StringControlAdapterT *memINGrente;
    ContainerControlAdapterT *pnlRestschuld;
    CaptionControlAdapterT *lblrestschuld;
    ContainerControlAdapterT *PnlVerminderdInkomen;
    CaptionControlAdapterT *lblVerminderdInkomen;
    WWWlinkControlAdapterT *lblArgentaSpecialInfo;
    StringControlAdapterT *memLeftInfo;
    StringControlAdapterT *memRightInfo;
    ScrollControlAdapterT *scrRenteTarieven;

    // The help page behind lblArgentaSpecialInfo.
    static const QString kHelpAdres;

private:
    TfrmLeningdeel *fForm;
};

// What the page asks outside itself; the program's defaults read the
// process-wide product database and the installed ING client.
struct LeningdeelPageServicesT
{
    LeningdeelProductenT *producten = nullptr;
    // A new ING rate client, or none.
    std::function<std::unique_ptr<INGrenteWS>(const INGRenteAanvraagT &)> ingClient;
    // Whether the ING rate service may be used now.
    std::function<bool()> ingInGebruik;
    // The housing costs the maximum-mortgage test leaves for the residual
    // debt at a lender; none when that lender's calculation is refused.
    RestschuldWoonlastBronT restschuldWoonlast;
    // The ten-year capital rate (percent).
    std::function<double()> kapitaalrente;
};

class LeningdeelPageControllerT : public WizardPageControllerT, public BewaardBijTabWisselT
{
public:
    explicit LeningdeelPageControllerT(int aNummer, LeningdeelPageServicesT aServices = {});
    ~LeningdeelPageControllerT() override;

    int Nummer() const { return fNummer; }
    LeningdeelViewPlaneT &Plane() { return static_cast<LeningdeelViewPlaneT &>(GetView().Plane()); }

    // The construction that answers the last-loan-part question and the
    // totals; none outside one (the calculation's figures are taken).
    void SetConstructie(const ConstructieVragenT *aConstructie) { fConstructie = aConstructie; }

    // Binds the loan part before the page is shown (the percentage is not
    // used).
    void SetData(LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening, double aPercentage);
    // Stores the page into the loan part and clears the modified flag.
    void GetData();
    // 0: controls to the loan part, 1: loan part to the controls.
    void TransferData(int aRichting);
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    // The framework's check, then the amount chain, the general rules and
    // the lender and product rules (LeningdeelControle.h); each finding is
    // shown with the focus on its field, warnings let the page go. The ING
    // VPH2 rule corrects the amounts shown and keeps the page once.
    bool Validate() override;
    // What the checks read: the controls for this loan part, the stored
    // loan parts and the construction for the rest.
    LeningdeelControleInvoerT ControleInvoer();

    // The "Restant" buttons: what the construction leaves over for box 1 or
    // box 3 of this loan part, never below 0, whole euros.
    void RestantBox1Click();
    void RestantBox3Click();
    // Refreshes the total and percentage labels when the adapter is one of
    // the two amounts.
    void ToonTotaalEnPercentage(ControlAdapterT *anAdapter);
    // The staff rates of the staff-discount lenders (377 to 379, 374 to
    // 376) with the page's staff boxes and the applicants' part-time shares.
    double PersoneelsrenteTweeDerde(double aRente) const;
    double PersoneelsrenteKorting(double aRente) const;

    // The help values beside the rate list: the box totals and the value
    // limits of the property, as they stand on entering.
    void VulHulpwaarden();
    // The residual-debt help of the residual-debt loan part: the longest
    // term (months, -1 when none) and its text in lblrestschuld.
    void BerekenRestschuldLooptijd();
    int MaxRestschuldLooptijd() const { return fMaxRestschuldLooptijd; }
    // The NN commission block and the commission and rate exchange block
    // are never edited here: emptied (NN) and hidden.
    void ToonNNProvisie();
    void ToonProvisieUitruil();

    // Fills the list and selects the first entry equal to the text (none
    // when there is none).
    static void SelecteerItem(StringControlAdapterT &aLijst, const QStringList &aItems, const QString &aTekst);

    // Rebuilds the rate list and the period combo.
    void VulRentetarieven();
    double GetRentegarantieRente(const QString &aNaam);

    // What the page worked out on entering.
    double HypotheekTotaal() const { return fHypotheekTotaal; }
    double PercentageEW() const { return fPercEW; }
    double PercentageMW() const { return fPercMW; }
    bool ToontMarktwaarde() const { return fToonMW; }
    double HuidigeRente() const { return fHuidigeRente; }
    int RVPMaanden() const { return fRVPMaanden; }
    // The rate before the staff discount; -1 until worked out.
    double Personeelsrente() const { return fPersoneelsrente; }
    bool IsLaatsteLeningdeel() const { return fLaatste; }
    QString PaginaNummer() const;
    // The texts of the rate list's rows ("name" and "rate") and of its
    // remark labels, as shown.
    QStringList RentelijstTeksten() const;
    // The HTML shown on "Rente informatie"; empty when the product has no
    // rate texts.
    const QString &RenteTekstHtml() const { return fRenteTekstHtml; }
    INGrenteWS *INGClient() const { return fING.get(); }

    static const QString kTitelBegin;
    static const QString kOmschrijvingBegin;
    static const QString kRestschuldOmschrijving;
    static QString ProductNietGevonden(const QString &aCode);
    // The heading of the lender's own options ("<lender> specialiteiten").
    static QString SpecialiteitenKop(const QString &aLener);
    // The message of a failing rate service of the lender.
    static QString RenteServiceFout(const QString &aLener, const QString &aFout);
    // The same error once the adviser stopped the service for this run: the
    // page goes on with the product database's rates.
    static QString RenteServiceUit(const QString &aLener, const QString &aFout);
    // Whether the rate service's error says it refused the office's key:
    // the adviser can mend that in the office settings.
    static bool IsSleutelGeweigerd(const QString &aFout);
    // The message that says so and where the key is entered.
    static QString SleutelGeweigerd(const QString &aLener, const QString &aFout);
    // The line above the rate list while the rate tool gives no rates: the
    // rates are the sheet's, and what the adviser can do about it.
    static QString RentetoolZonderRentes(const QString &aLener, const QString &aFout);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool isING() const;
    // The name of the loan part's lender in the product database.
    QString lenerNaam() const;
    bool ingService() const;
    // The rate tool answers this page: its periods and rates are the part's.
    // While it refuses (fINGFout) the page works from the lender's sheet.
    bool ingRentes() const;
    // Asks the tool for its list; an error is shown and kept in fINGFout,
    // an answer clears it.
    INGRentelijstT vraagINGRentelijst();
    RenteContextT renteContext() const;
    double hypotheekTotaalConstructie() const;
    double bedragBox3Berekening() const;
    LeningdeelRestantT restant() const;
    void verbergBudgetOpties();
    void toonRenteTeksten();
    // Shows the rate service's error and keeps it in fINGFout: the page goes
    // on with the lender's sheet.
    void toonINGFout(const QString &aFout);
    QStringList periodeNamen();
    // The change rules, also applied by the page itself while it is built.
    void wijziging(ControlAdapterT *anAdapter);
    // The first of the product's periods lasting the calculation's test
    // period, of form 1 or 2; empty when there is none.
    QString standaardPeriode();
    // The period chosen: its rate becomes edtRente's default, the rate after
    // the first period follows, and the length text is updated.
    void herberekenRente();
    void toonINGRegels(const INGRentePeriodeT &aPeriode);
    void verzekeringsperiodeGekozen();
    double deeltijd(bool aClient);
    void duurTekst();
    void toonTotaalEnPercentage();
    void vulStandaardLooptijd();
    // Writes the proposed rate, the rate after the first period and the
    // period's months into the part (a rate typed over stays the adviser's).
    void bewaarVoorgesteldeRente();
    SimpleDataControlAdapterT *veld(LeningdeelVeldT aVeld);

    int fNummer;
    LeningdeelPageServicesT fServices;
    const ConstructieVragenT *fConstructie = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    std::shared_ptr<HypotheekBlackboxT> fProduct;
    int fMaatschappij = 0;
    double fHypotheekTotaal = 0;
    bool fNHG = false;
    double fPercEW = 0;
    double fPercMW = 0;
    bool fToonMW = false;
    double fHuidigeRente = 0;
    int fRVPMaanden = 0;
    // 0 none, 1 guarantee, 2 policy, 3 NN policy.
    int fVerzekeringModus = 0;
    QString fVerzekeringLabel;
    bool fASR = false;
    bool fAMEV = false;
    bool fRekenMetKorting = false;
    double fPersoneelsrente = -1;
    // PercentageDeeltijd of the first employment income of client and
    // partner, read on entering.
    double fDeeltijdClient = 0;
    double fDeeltijdPartner = 0;
    bool fLaatste = false;
    bool fRestschuld = false;
    // The refused key's error already told on this page: the period list
    // and the rate ask the service again on every change.
    QString fSleutelFoutGemeld;
    // The tool's error on its last question from this page; empty while it
    // answers.
    QString fINGFout;
    int fMaxRestschuldLooptijd = -1;
    bool fRenteOverride = false;
    bool fRenteNa1Override = false;
    bool fVerzRenteOverride = false;
    bool fOpbouwen = false;
    QString fRenteTekstHtml;
    std::unique_ptr<INGrenteWS> fING;
};
