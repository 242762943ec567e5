#pragma once

// The parts of the current mortgage that continue in the new construction:
// those carried along to the new home, or, beside a conversion, those that
// are not converted. For each of the (at most four) current parts page
// HLIC.1 shows the part as it stands (form, amounts, rate, fixed period,
// remaining term) and asks what changes: the future rate, the lender's part
// number and the name of the current fixed-rate period. For a part of ING
// the future rate comes from ING's rate tool, asked with the average rate
// the lender's desk gave and the loyalty bonus. After each page the
// existing policies tied to that current part follow.

#include "pages/construction/ConstructieProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class AnalyseBestaandeVoorzieningenDataT;
class BestaandePolisInConstructieProcessControllerT;
class HSKoopFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class INGrenteWS;
class ProductDb;
struct INGRenteAanvraagT;

class TfrmHuidigLeningdeelInConstructie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHuidigLeningdeelInConstructie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class HuidigLeningdeelInConstructieViewPlaneT : public ViewPlaneT
{
public:
    HuidigLeningdeelInConstructieViewPlaneT();
    TfrmHuidigLeningdeelInConstructie &getForm() const { return *fForm; }

    StringControlAdapterT *edtDeelnummer;
    FloatControlAdapterT *edtHuidigeRente;
    IntegerControlAdapterT *edtHuidigeRVP;
    StringControlAdapterT *cmbbxHuidigeRVPstring;
    IntegerControlAdapterT *edtRVP;
    CaptionControlAdapterT *lblLooptijd;
    CaptionControlAdapterT *lblIngangsDatum;
    BooleanControlAdapterT *chkbxToekomstRenteIdentiek;
    FloatControlAdapterT *edtToekomstRente;
    CaptionControlAdapterT *lblHypVorm;
    FloatControlAdapterT *edtBedragBox1;
    FloatControlAdapterT *edtBedragBox3;
    CaptionControlAdapterT *lblTotaalbedrag;
    CaptionControlAdapterT *lblEWperc;
    // The part for ING's rate tool.
    CaptionControlAdapterT *lblINGtekstbericht;
    FloatControlAdapterT *edtMiddelrente;
    FloatControlAdapterT *edtINGLoyaliteitsbonus;
    StringControlAdapterT *memINGrente;

private:
    TfrmHuidigLeningdeelInConstructie *fForm;
};

// The line that sends the adviser to the current lender's mortgage desk for
// the average rate; the lender as the current loan names it (none: "the
// lender's desk").
QString HlicHypotheekdeskTekst(const QString &aLener);

// The product-database lookups of the page, every value bound.
// The lender id (as text) of a lender name, compared whole with letter case
// ignored; empty when the name is not listed.
QString ZoekMaatschappijId(ProductDb &aDb, const QString &aNaam);
// The first loan product (its key) of the lender with the form code, only
// active ones when asked; empty when none, the id is not a number or the
// database cannot be read.
QString ZoekLeningProduct(ProductDb &aDb, const QString &aMaatschappij, int aVorm, bool aAlleenActief = false);
inline QString ZoekActiefLeningProduct(ProductDb &aDb, const QString &aMaatschappij, int aVorm)
{
    return ZoekLeningProduct(aDb, aMaatschappij, aVorm, true);
}

// What the page asks outside itself; the program's defaults read the
// process-wide product database.
struct HuidigLeningdeelServicesT
{
    std::function<QString(const QString &aNaam)> zoekMaatschappijId;
    std::function<QString(const QString &aMaatschappij, int aVorm, bool anAlleenActief)> zoekLeningProduct;
    std::function<QStringList(const QString &aProduct)> rvpNamen;
    // The months of a product's fixed-rate period (aStandaard without one).
    std::function<int(const QString &aProduct, const QString &aPeriode, int aStandaard)> rvpLooptijd;
    // The form code of a loan product; -1 when it is unknown.
    std::function<int(const QString &aProduct)> leningVorm;
    // ING's rate tool: a new client (none while none is installed) and
    // whether the service may be used now.
    std::function<std::unique_ptr<INGrenteWS>(const INGRenteAanvraagT &)> ingClient;
    std::function<bool()> ingInGebruik;
};

class HuidigLeningdeelInConstructiePageControllerT : public WizardPageControllerT
{
public:
    // aNummer: the current part (1..4).
    explicit HuidigLeningdeelInConstructiePageControllerT(int aNummer, HuidigLeningdeelServicesT aServices = {});
    ~HuidigLeningdeelInConstructiePageControllerT() override;

    HuidigLeningdeelInConstructieViewPlaneT &Plane()
    {
        return static_cast<HuidigLeningdeelInConstructieViewPlaneT &>(GetView().Plane());
    }

    int Nummer() const { return fNummer; }
    // Chooses the current home whose parts are carried or converted and
    // shows part n of it; without such a home the page stays empty.
    void LoadData(HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening,
                  double aMarktwaarde);
    // Writes what the adviser gave into part n of the chosen home.
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The lender is ING's and its rate tool is in use: the future rate comes
    // from the average rate and the loyalty bonus.
    bool INGModus() const { return fING; }

    // The chosen home; none when no part of a home is carried or converted.
    HSKoopFieldT *Woning() const { return fWoning; }
    // The lender id used for the part (never empty after Activate) and the
    // loan product whose period names are listed.
    QString Maatschappij() const { return fMaatschappij; }
    QString ProductSleutel() const { return fProductSleutel; }

    // The product database's form code of a SoortHypotheekT value.
    static int VormCode(int aSoortHypotheek);
    // "<y> jaar en <m> maand(en)" for the months left from aNu on a part
    // that started on aIngang and runs aLooptijd months; 0 when it ended.
    static QString ResterendeLooptijd(TDateTime anIngang, int aLooptijd, TDateTime aNu);

    static QString Titel(int aNummer);
    static const QString kOmschrijving;
    static const QString kRenteVerplicht;
    static const QString kNummerVerplicht;
    static const QString kRVPVerplicht;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void VulRVPLijst(const QString &aMaatschappij, int aSoortHypotheek, const QString &aPeriode);
    void startINGVerzoek();
    void vraagINGRente();
    bool ingActief() const;

    int fNummer;
    HuidigLeningdeelServicesT fServices;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HSKoopFieldT *fWoning = nullptr;
    double fMarktwaarde = 0;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    bool fING = false;
    std::unique_ptr<INGrenteWS> fClient;
    QString fMaatschappij;
    QString fProductSleutel;
};

// The four pages, each followed by the existing policies tied to that
// current part.
class HuidigeLeningdelenInConstructieProcessControllerT : public SerialProcessControllerT
{
public:
    explicit HuidigeLeningdelenInConstructieProcessControllerT(HuidigLeningdeelServicesT aServices = {});
    ~HuidigeLeningdelenInConstructieProcessControllerT() override;

    void SetData(HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening,
                 double aMarktwaarde);

    // A policy or investment account of the current situation is tied to
    // current part n (its processing value is 21 + n).
    static bool IsGekoppeldAanLeningdeel(const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen, int aNummer);

    HuidigLeningdeelInConstructiePageControllerT &Pagina(int aNummer) const
    {
        return *fPaginas[size_t(aNummer - 1)];
    }
    BestaandePolisInConstructieProcessControllerT &Polissen(int aNummer) const
    {
        return *fPolissen[size_t(aNummer - 1)];
    }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    int paginaNummer(const WizardChildT &aChild) const;
    int polisNummer(const WizardChildT &aChild) const;

    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    double fMarktwaarde = 0;
    std::array<HuidigLeningdeelInConstructiePageControllerT *, 4> fPaginas{};
    std::array<BestaandePolisInConstructieProcessControllerT *, 4> fPolissen{};
};

// The process in its slot of the construction.
class HuidigeLeningdelenKindT : public HuidigeLeningdelenInConstructieProcessControllerT, public ConstructieKindT
{
public:
    using HuidigeLeningdelenInConstructieProcessControllerT::HuidigeLeningdelenInConstructieProcessControllerT;
    void BindConstructie(const ConstructieKindDataT &aData) override;
};
