#pragma once

// The person page (P.1, shown as "P.1.C" for the client and "P.1.P" for the
// partner): the personal data of one person of a household, the household's
// civil state, the person's current housing, and on the client page whether
// there are children. The general-data step shows it for the client and for
// the partner; other wizards load it the same way.

#include "pages/persons/PersoonAdapters.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class AnalyseAlgemeenDataT;
class AnalyseOnderpandFieldT;
class KeuzeKnoppenAdapterT;
class PersoonsGegevensFieldT;
class PostcodeMeldingRegelT;
class QTimer;
class TfrmPersoon;

class PersoonViewPlaneT : public ViewPlaneT
{
public:
    PersoonViewPlaneT();
    ~PersoonViewPlaneT() override;

    TfrmPersoon &Form() const { return *fForm; }

    StringControlAdapterT *Achternaam, *Voorletters, *Voorvoegsel, *Geboortenaam, *VoornamenVoluit;
    KeuzeKnoppenAdapterT *Geslacht;
    DateTimeControlAdapterT *Geboortedatum;
    StringControlAdapterT *Straat, *Huisnummer, *Toevoeging, *Postcode, *Woonplaats;
    NationaliteitTypeControlAdapterT *Nationaliteit;
    VerblijfsVergunningTypeControlAdapterT *Verblijfsvergunning;
    BurgerlijkeStaatControlAdapterT *BurgerlijkeStaat;
    BurgerlijkeStaatToekomstControlAdapterT *BurgerlijkeStaatToekomst;
    BooleanControlAdapterT *HuwelijkOntbonden;
    SoortontbondenTypeControlAdapterT *SoortOntbonden;
    DateTimeControlAdapterT *DatumOntbonden;
    BooleanControlAdapterT *Kinderen;
    IntegerControlAdapterT *KortingsjarenAOW;
    KeuzeKnoppenAdapterT *WoningSituatie;
    BooleanControlAdapterT *IsAdresClient;
    StringControlAdapterT *Sofinummer, *EMail, *TelPrive, *TelWerk;
    LegitimatieSoortControlAdapterT *LegitimatieType;
    StringControlAdapterT *LegitimatieNummer, *LegitimatiePlaats;
    DateTimeControlAdapterT *LegitimatieDatum;
    StringControlAdapterT *Bankgironummer, *IBAN, *Tnv, *BankPlaats, *Geboorteplaats;
    OpleidingsNiveauTypeControlAdapterT *Opleiding;
    BooleanControlAdapterT *Roker;
    JaNeeControlAdapterT *OoitGerookt;
    DateTimeControlAdapterT *GerooktTot;
    BooleanControlAdapterT *NonConforming, *SNSPersoneel, *ASRPersoneel;
    BooleanControlAdapterT *Faillissement, *FaillissementLopend;
    FaillissementRechtsvormControlAdapterT *FaillissementRechtsvorm;
    DateTimeControlAdapterT *FaillissementUitspraakDatum;
    CaptionControlAdapterT *Leeftijd, *Gefeliciteerd, *BIC, *BICLabel, *CheckBank, *NonConfUitleg;
    ActionControlAdapterT *Kopieer, *NaarIBAN, *CheckBankKnop;
    ContainerControlAdapterT *NAW, *Aanvullend, *NonConfBox, *PersoneelBox, *FaillissementBox;

    // The one-shot timer (20 ms) after which the flag picture follows the
    // nationality.
    QTimer &VlagTimer() const { return *fVlagTimer; }
    // The postcode lookup's line under the postcode.
    PostcodeMeldingRegelT &PostcodeMelding() const { return *fPostcodeMelding; }

private:
    TfrmPersoon *fForm;
    std::unique_ptr<QTimer> fVlagTimer;
    std::unique_ptr<PostcodeMeldingRegelT> fPostcodeMelding;
};

class PersoonPageControllerT : public WizardPageControllerT
{
public:
    // aSchade: the page runs in the non-life wizard (no non-conforming box).
    // The second option has no effect.
    explicit PersoonPageControllerT(bool aSchade = false, bool aTweedeOptie = false);
    ~PersoonPageControllerT() override;

    PersoonViewPlaneT &Plane() { return static_cast<PersoonViewPlaneT &>(GetView().Plane()); }

    // Binds the page to the client (aIsClient) or the partner of the
    // household and shows that person. aOnderpand is the current housing
    // (none in wizards without one); aGeslachtClient the client's sex value,
    // from which an empty partner's sex is proposed; aVerzekeringnemer makes
    // the client the policy holder of a funeral policy.
    void LoadPersoon(AnalyseAlgemeenDataT &aHuishouden, AnalyseOnderpandFieldT *aOnderpand,
                     int aGeslachtClient, bool aIsClient, bool aVerzekeringnemer);
    // The page into the model; the navigator's node of the household is
    // rebuilt.
    void StorePersoon();
    // Kept for the wizards that pass them; the copy button takes the
    // client's stored bank data instead.
    void SetBankDefaults(const QString &anIBAN, const QString &aRekeningnummer,
                         const QString &aTenNameVan, const QString &aPlaats);

    bool IsClient() const { return fIsClient; }
    AnalyseAlgemeenDataT *Huishouden() const { return fHuishouden; }
    PersoonsGegevensFieldT &Persoon() const;
    // The check state: the wizard's required-field check at activation.
    bool ChecksAan() const { return fChecks; }

    // Where the office setting for SNS personnel is read; the office
    // database by default.
    void SetSNSInstelling(std::function<bool()> aBron) { fSNSInstelling = std::move(aBron); }
    // The general layout folder the flags are found beside; the program's
    // by default.
    void SetLayoutAlgemeen(const QString &aFolder) { fLayoutAlgemeen = aFolder; }
    // Shows the flag of the nationality now (what the timer does).
    void ToonVlag();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;
    // The person the page shows: every required-field message names them.
    QString VeldVan(const ControlAdapterT &anAdapter) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    void transferKinderen(bool aLaden);
    void wijzigRegels(ControlAdapterT *anAdapter);
    void verlaatRegels(ControlAdapterT *anAdapter);
    void burgerlijkeStaatRegel();
    void ontbondenRegel();
    void gescheidenRegel();
    // The bankruptcy's details only with a bankruptcy.
    void faillissementRegel();
    void vergunningRegel();
    void rookRegels(ControlAdapterT *anAdapter);
    void adresClientRegel();
    // Looks the postcode up as it is typed, asking nothing; the lookup's
    // message for the adviser.
    QString postcodeOpgezocht();
    // Shows that message once the adviser has left the address with both
    // postcode and house number, once per postcode and number.
    void postcodeMeldingRegel();
    void leeftijdRegel();
    void bicRegel();
    bool valideerPersoon();
    void herschrijfNamen(bool aMetAfkappen);
    void kopieerClick();
    void naarIBANClick();
    void checkBankClick();
    QString layoutAlgemeen() const;

    AnalyseAlgemeenDataT *fHuishouden = nullptr;
    AnalyseOnderpandFieldT *fOnderpand = nullptr;
    bool fIsClient = true;
    bool fSchade = false;
    int fGeslachtClient = 1;
    bool fVerzekeringnemer = false;
    bool fChecks = false;
    std::array<QString, 4> fBankDefaults;
    std::function<bool()> fSNSInstelling;
    QString fLayoutAlgemeen;
};
