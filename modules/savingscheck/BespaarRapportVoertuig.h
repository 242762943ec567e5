#pragma once

// Pages BR.a, "Specificatie auto's", and BR.m, "Specificatie motor's": the
// household's car and motorcycle insurances. For up to two vehicles the
// current supplier, licence plate, report code, premium and term; per person
// (client, partner) the damage history and the driving licence; per vehicle
// the facts an insurer asks. One vehicle page built from a question set;
// the car and the motorcycle are two sets of data. All of it in the savings
// report; see BespaarRapportPagina.h.

#include "modules/savingscheck/BespaarRapportPagina.h"

#include <array>
#include <span>
#include <vector>

// One question of a vehicle page, in its two columns (vehicle 1 and 2, or
// client and partner).
struct BespaarVraagT
{
    enum WidgetT { Regel, Memo, Keuze, Bedrag, Geheel, Paar, Vink, Datum };
    WidgetT widget;
    BespaarVeldSoortT soort;
    const char *tekst; // the caption (empty: none)
    std::array<const char *, 2> naam;
    std::array<int, 2> element;
    // Radio pairs: the second buttons.
    std::array<const char *, 2> tweede = {};
    int maat = 0;  // text length, digits, or an amount's decimals
    int lijst = 0; // choice lists: the record's list
    // Radio pairs: the buttons' texts; check boxes: the box's text per column.
    const char *tekst1 = "Ja";
    const char *tekst2 = "Nee";
};

// What makes a vehicle page a car or a motorcycle page.
struct BespaarVoertuigSetT
{
    const char *soort;    // "Auto" or "Motor": in the names and the messages
    const char *formNaam; // the form's object name
    const char *venster;  // the form's caption
    const char *subtitel;
    const char *code;
    const char *groepAantal, *titelAantal;     // the vehicles' group
    const char *groepGegevens, *titelGegevens; // the questions' group
    std::array<const char *, 2> panelen;       // the vehicles' question panels
    std::span<const BespaarVraagT> aantal;     // per vehicle: box, supplier, plate, code, premium, term
    std::span<const BespaarVraagT> persoon;    // per person; the damage box and its explanation first
    std::span<const BespaarVraagT> voertuig;   // in the vehicles' panels
    std::span<const BespaarStempelT> stempels;
    // The accessories pairs and amounts (motorcycle only: empty names else).
    std::array<const char *, 2> accessoiresJa, accessoiresNee, accessoiresBedrag;
};

class TfrmBespaarVoertuig : public TfrmBespaarRapport
{
    Q_OBJECT
public:
    explicit TfrmBespaarVoertuig(const BespaarVoertuigSetT &aSet, QWidget *aParent = nullptr);

private:
    void kolom(const BespaarVraagT &aVraag, int aKolom, bool aLabels);
};

class TfrmBespaarRapportAuto : public TfrmBespaarVoertuig
{
    Q_OBJECT
public:
    explicit TfrmBespaarRapportAuto(QWidget *aParent = nullptr);
};

class TfrmBespaarRapportMotor : public TfrmBespaarVoertuig
{
    Q_OBJECT
public:
    explicit TfrmBespaarRapportMotor(QWidget *aParent = nullptr);
};

class BespaarRapportVoertuigViewPlaneT : public BespaarRapportViewPlaneT
{
public:
    BespaarRapportVoertuigViewPlaneT(TfrmBespaarVoertuig *aForm, const BespaarVoertuigSetT &aSet);
    // The field table of a set: its questions in order.
    static std::vector<BespaarVeldT> Velden(const BespaarVoertuigSetT &aSet);
};

class BespaarRapportAutoViewPlaneT : public BespaarRapportVoertuigViewPlaneT
{
public:
    BespaarRapportAutoViewPlaneT();
};

class BespaarRapportMotorViewPlaneT : public BespaarRapportVoertuigViewPlaneT
{
public:
    BespaarRapportMotorViewPlaneT();
};

class BespaarRapportVoertuigPageControllerT : public BespaarRapportPageControllerT
{
public:
    explicit BespaarRapportVoertuigPageControllerT(const BespaarVoertuigSetT &aSet);
    BespaarRapportVoertuigViewPlaneT &Plane()
    {
        return static_cast<BespaarRapportVoertuigViewPlaneT &>(RapportPlane());
    }
    const BespaarVoertuigSetT &Set() const { return fSet; }

    // The header; the partner column only with a partner (without one both
    // main drivers are the client); then the vehicle and damage boxes' rules.
    void Activate() override;
    // A vehicle box: its five answers required, or emptied and disabled,
    // and its panel of questions shown or hidden. A damage box: its
    // explanation required, or emptied and disabled.
    void Changed(ControlAdapterT *anAdapter) override;
    // Per vehicle ticked: supplier, plate, report code, premium, term (and
    // the accessories amount on the motorcycle page); then the damage
    // explanations. The first that fails shows its message and takes the
    // focus.
    bool Validate() override;

    // The alarm button's text.
    static QString AlarmTekst();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    virtual std::unique_ptr<BespaarRapportVoertuigViewPlaneT> MaakPlane() = 0;

private:
    void volgVoertuig(int aNr);
    void volgSchade(int aNr);
    const BespaarVoertuigSetT &fSet;
};

class BespaarRapportAutoPageControllerT : public BespaarRapportVoertuigPageControllerT
{
public:
    BespaarRapportAutoPageControllerT();
    static const BespaarVoertuigSetT &AutoSet();

protected:
    std::unique_ptr<BespaarRapportVoertuigViewPlaneT> MaakPlane() override;
};

class BespaarRapportMotorPageControllerT : public BespaarRapportVoertuigPageControllerT
{
public:
    BespaarRapportMotorPageControllerT();
    static const BespaarVoertuigSetT &MotorSet();

protected:
    std::unique_ptr<BespaarRapportVoertuigViewPlaneT> MaakPlane() override;
};
