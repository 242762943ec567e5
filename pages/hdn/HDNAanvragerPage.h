#pragma once

// The applicant page of the HDN process ("HDN.1"): per person (the partner
// only in a household with one) what an application needs beyond the
// inventory pages: joint liability, birthplace and country, an earlier
// divorce, customer segment, income and overtime duration, residence
// permit, party kind, graduation date, staff number. Which fields are
// required follows the arrangement and its lender's HDN version. Its
// validation switches the calculation's HDN validation on again.

#include "pages/hdn/HDNPaginaDiensten.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"

#include <array>
#include <vector>

class HypotheekBerekeningItemDataT;
class InkomenItemDataT;
class NewDossierDataT;
class PersoonsGegevensFieldT;
class SpecificatieInkomenFieldT;

class TfrmHDNAanvrager : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHDNAanvrager(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

// The twenty adapters of one person, in row order.
struct HDNAanvragerPersoonT
{
    BooleanControlAdapterT *HoofdAanspr = nullptr;
    StringControlAdapterT *Geboorteplaats = nullptr;
    EnumerationControlAdapterT *GeboorteLand = nullptr;
    IntegerControlAdapterT *Kinderaantal = nullptr;
    BooleanControlAdapterT *Huwelijkontb = nullptr;
    DateTimeControlAdapterT *DatumHuwelijkOntbonden = nullptr;
    EnumerationControlAdapterT *Klantsegment = nullptr;
    StringControlAdapterT *NationaliteitOmschrijving = nullptr;
    IntegerControlAdapterT *Inkomenduur = nullptr;
    IntegerControlAdapterT *Overwerkduur = nullptr;
    BooleanControlAdapterT *Ambtenaar = nullptr;
    EnumerationControlAdapterT *Branche = nullptr;
    EnumerationControlAdapterT *SoortVerblijfsVergunning = nullptr;
    DateTimeControlAdapterT *VerblijfsVergunningDt = nullptr;
    StringControlAdapterT *VerblijfsVergunningNummer = nullptr;
    EnumerationControlAdapterT *OoitHypoGehad = nullptr;
    EnumerationControlAdapterT *HDNLXSoortPartij = nullptr;
    StringControlAdapterT *HDNLXBedrijfsnaam = nullptr;
    DateTimeControlAdapterT *DatumAfstudeer = nullptr;
    StringControlAdapterT *Personeelsnummer = nullptr;

    // Every row with its field: on the person, or (rows 9 and 10) on the
    // person's first employment income.
    struct RijT
    {
        SimpleDataControlAdapterT *adapter;
        QString veld;
        bool opInkomen;
    };
    std::vector<RijT> rijen;
};

class HDNAanvragerViewPlaneT : public ViewPlaneT
{
public:
    HDNAanvragerViewPlaneT();
    TfrmHDNAanvrager &Form() const { return *fForm; }

    HDNAanvragerPersoonT Client;
    HDNAanvragerPersoonT Partner;

private:
    TfrmHDNAanvrager *fForm;
};

class HDNAanvragerPageControllerT : public PlanePageControllerT<HDNAanvragerViewPlaneT>
{
public:
    explicit HDNAanvragerPageControllerT(HDNPaginaDienstenT aDiensten = {});

    void Enter(NewDossierDataT *aDossier);
    void Leave();
    // aRichting 1 loads, 0 stores the twenty rows of one person.
    void TransferClient(int aRichting);
    void TransferPartner(int aRichting);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    QString VeldVan(const ControlAdapterT &anAdapter) override;
    QString VeldLabel(const ControlAdapterT &anAdapter) override;

    // Whether a loan part of the calculation's construction has the
    // arrangement.
    bool HeeftLeningdeelArrangement(const QString &aCode) const;
    bool LeningdeelHeeftArrangement(int anIndex, const QString &aCode) const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    struct PersoonT
    {
        HDNAanvragerPersoonT &rij;
        PersoonsGegevensFieldT &gegevens;
        SpecificatieInkomenFieldT &spec;
        InkomenItemDataT *loon; // none without an employment income
    };
    bool heeftPartner() const;
    HypotheekBerekeningItemDataT *berekening() const;
    QString arrangement() const;
    PersoonT persoon(bool aClient) const;
    // The client, and the partner when there is one.
    std::vector<PersoonT> personen() const;
    void transfer(bool aClient, int aRichting);
    void inkomenduur(PersoonT &p, TDateTime aVandaag);
    void personeelsnummer(HDNAanvragerPersoonT &r);
    bool opslaanGevalideerd(bool aWaarde);

    HDNPaginaDienstenT fDiensten;
    NewDossierDataT *fDossier = nullptr;
};
