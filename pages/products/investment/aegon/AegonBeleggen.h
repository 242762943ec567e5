#pragma once

// The Aegon investment account of a loan part ("BRAEG", page B.5) and its
// process: the investor-profile questionnaire "AEGBEL", then the page on
// the basic account form. Aegon's own calculation gives the end capital or
// the deposit by starting situation, at a net return derived from the
// profile's gross return and yearly costs. A pledged deposit that brings
// the loan down to a lower risk class earns an interest discount on the
// whole mortgage; it is kept as one entry "Storting voor Rentekorting" of
// the account's deposits.

#include "core/enum/Enumeration.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/BeleggingAanbiederPagina.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <functional>

class BeleggingProfielGeneriekProcessControllerT;
class TRadioGroup;

namespace enumeration_tables {
inline constexpr EnumerationTableItemT kAEGONrisicoKlasseTable[] = {
    {"Geen verlaging risicoklasse", 0},
    {"Risicoklasse 75% executiewaarde", 1},
    {"Risicoklasse 90% executiewaarde", 2},
    {"Risicoklasse 125% executiewaarde", 3},
};
} // namespace enumeration_tables

// The risk class a pledged deposit brings the loan down to.
class AEGONrisicoKlasseEnumerationT final
    : public TableEnumerationOfT<AEGONrisicoKlasseEnumerationT, enumeration_tables::kAEGONrisicoKlasseTable>
{
};
using AEGONrisicoKlasseControlAdapterT = EnumerationControlAdapterOfT<AEGONrisicoKlasseEnumerationT>;

// The deposit a risk class needs (the mortgage above the class's share of
// the forced-sale value, never below 0) and the interest discount it earns
// (percent on the whole mortgage) at the loan's loan-to-value.
struct AegonRentekortingT
{
    double storting = 0;
    double korting = 0;
};
AegonRentekortingT AegonRentekorting(int aRisicoKlasse, double aHypotheekbedrag, double anExecutiewaarde);

// Aegon's profile names (40 "Terughoudend" .. 44 "Zeer offensief") and the
// investor profile each is stored as; 0 for none.
int AegonProfielVanNaam(int aNaam);
int AegonNaamVanProfiel(int aProfiel);

// The net return of a gross return r and yearly costs c (percent): the
// monthly return less a twelfth of the costs, compounded over the year.
double AegonNettoRendement(double aBruto, double aKosten);

struct AegonBeleggenServicesT
{
    // A numbered value of the product database, or the default.
    std::function<double(int anId, double aDefault)> waarde;
    // The forced-sale value after renovation that Aegon uses.
    std::function<double(const HypotheekBerekeningItemDataT &, HuidigeSituatieFieldT *)> executiewaarde;
};

class TFrmBeleggingAegon : public TFrmBeleggingRekeningBasic
{
    Q_OBJECT
public:
    explicit TFrmBeleggingAegon(QWidget *aParent = nullptr);

    QGroupBox *grpRentekorting;
    TRadioGroup *rgRisicoklasse;
};

class AegonBeleggingViewPlaneT : public BeleggingRekeningBasicViewPlaneT
{
public:
    AegonBeleggingViewPlaneT();
    // Aegon's profile names take the place of the basic profile list.
    void ToonRekening(bool aZichtbaar) override;
    TFrmBeleggingAegon &Form() const { return static_cast<TFrmBeleggingAegon &>(getForm()); }

    EnumerationControlAdapterT *cmbxProfielNaam;
    FloatControlAdapterT *edtNettoRente;
    ContainerControlAdapterT *grpRentekorting;
    CaptionControlAdapterT *lblFinBehoefte;
    CaptionControlAdapterT *lblExecutiewaarde;
    EnumerationControlAdapterT *rgRisicoklasse;
    FloatControlAdapterT *edtVerpandRenteKorting;
};

class AegonBeleggenItemPageControllerT : public BeleggingAanbiederPageControllerT
{
public:
    static const QString kTitel;
    // The NHG limit on the gross return.
    static constexpr double kMaximumNHG = 8;

    explicit AegonBeleggenItemPageControllerT(AegonBeleggenServicesT aServices = {});
    ~AegonBeleggenItemPageControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    bool Bereken() override;

    AegonBeleggingViewPlaneT &View() { return static_cast<AegonBeleggingViewPlaneT &>(Plane()); }
    double Rentekorting() const { return fKorting; }
    double Executiewaarde() const { return fExecutiewaarde; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void TransferData(bool aLaden) override;

private:
    bool nhg() const;
    void pasSituatieToe();
    void risicoKlasseGewijzigd();
    // Caps the return by profile and NHG and shows the net return; then
    // calculates.
    void rendementControle();
    double nettoRendement();
    void doelControle();

    AegonBeleggenServicesT fServices;
    double fExecutiewaarde = 0;
    double fKorting = 0;
};

class AegonBeleggenItemProcessControllerT : public SerialProcessControllerT
{
public:
    static const QString kProfielCode;

    explicit AegonBeleggenItemProcessControllerT(AegonBeleggenServicesT aServices = {},
                                                 BeleggingProfielLaderT aLader = {});
    ~AegonBeleggenItemProcessControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel);
    void AppendCaption(QString &aCaption) const override;

    BeleggingProfielGeneriekProcessControllerT &Vragenlijst() const { return *fVragenlijst; }
    AegonBeleggenItemPageControllerT &Pagina() const { return *fPagina; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    BeleggingProfielGeneriekProcessControllerT *fVragenlijst;
    AegonBeleggenItemPageControllerT *fPagina;
    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
};
