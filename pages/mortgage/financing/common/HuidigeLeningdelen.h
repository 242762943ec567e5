#pragma once

// What the pages on the loan parts of the current mortgage share (porting
// and conversion): which of the four parts a page shows, the read-only
// captions of a part, the entry and date checks of a part that is ported
// or converted, and the form's panels, one per part under a line of column
// headings, each with the part's caption ("Leningdeel 1") in front.

#include "core/base/Types.h"
#include "pages/support/PageFormBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>

class BooleanControlAdapterT;
class CaptionControlAdapterT;
class ContainerControlAdapterT;
class DataBooleanFieldT;
class FloatControlAdapterT;
class HSKoopFieldT;
class HuidigeSituatieFieldT;
class IntegerControlAdapterT;
class QGroupBox;
class QVBoxLayout;
class StringControlAdapterT;
class ViewPlaneT;
class WizardPageControllerT;

namespace huidige_leningdelen {

inline constexpr int kAantalDelen = 4;

// Part 1 always; parts 2 to 4 when their box-1 plus box-3 amount is above 0.
bool Getoond(const HSKoopFieldT &aKoop, int aDeel);
// "€ 12.345".
QString BedragTekst(double aBedrag);
// "4,50 %".
QString RenteTekst(double aRente);
// The display name of the part's loan form.
QString VormTekst(const HSKoopFieldT &aKoop, int aDeel);
// The sum of box 1 and box 3 over the parts given.
double Totaal(const HSKoopFieldT &aKoop, const std::array<bool, kAantalDelen> &aDelen);

// The date checks of one ported or converted part, in order: its end
// (start date plus the original term in months) lies before now, with the
// hint about months; the remaining fixed-rate period from now runs past
// that end. Both may fail; none when the part passes.
QStringList EinddatumFouten(int aDeel, TDateTime anIngang, int aLooptijd, int aRvp, TDateTime aNu);

// The purchase part of the current home the conversion edits (the
// partner's when it becomes the joint home, else the client's).
HSKoopFieldT &HuidigeKoop(HuidigeSituatieFieldT &aHuidig);

// The conversion switch of a part (1 to 4), writable.
DataBooleanFieldT &OmzetVeld(HSKoopFieldT &aKoop, int aDeel);

// One column of the panels; "%1" in the control's name is the part number.
struct KolomT
{
    QString kop;
    PageControlSpecT control;
    QString eenheid = {};
};

// The heading line and the four panels "pnlDeel1".."pnlDeel4", stacked in
// a group of the form. Every column has the same width in every panel, so
// the panels line up under the headings.
class LeningdeelPanelenT
{
public:
    // aTitels: the object names of the four part captions.
    LeningdeelPanelenT(QGroupBox &aGroep, const QList<KolomT> &aKolommen,
                       const std::array<QString, kAantalDelen> &aTitels);

    QWidget *paneel(int aDeel) const { return fPanelen[std::size_t(aDeel - 1)]; }
    QWidget *titel(int aDeel) const { return fTitels[std::size_t(aDeel - 1)]; }
    // The control of a column in a part's panel; none for an unknown name.
    QWidget *find(const QString &aPatroon, int aDeel) const;
    // Stacks the shown panels again from the top, in part order.
    void Herschik();

private:
    QVBoxLayout *fStapel = nullptr;
    QWidget *fKoppen = nullptr;
    std::array<QWidget *, kAantalDelen> fPanelen{};
    std::array<QWidget *, kAantalDelen> fTitels{};
    std::map<QString, QWidget *> fControls;
};

// The adapters of one part on a view; the future rate and the loan-part
// number only where the page has them.
struct DeelAdaptersT
{
    ContainerControlAdapterT *Group = nullptr;
    CaptionControlAdapterT *Label = nullptr;
    CaptionControlAdapterT *BedragBox1 = nullptr;
    CaptionControlAdapterT *BedragBox3 = nullptr;
    CaptionControlAdapterT *Rente = nullptr;
    CaptionControlAdapterT *SoortHypotheek = nullptr;
    IntegerControlAdapterT *RVP = nullptr;
    IntegerControlAdapterT *Looptijd = nullptr;
    BooleanControlAdapterT *Vinkje = nullptr;
    FloatControlAdapterT *ToekomstRente = nullptr;
    StringControlAdapterT *Nummer = nullptr;

    // The amount, rate and form captions of the part.
    void VulCaptions(const HSKoopFieldT &aKoop, int aDeel) const;
};

// The names of a part's controls on a form, "%1" for the part number.
struct DeelNamenT
{
    QString bedragBox1;
    QString bedragBox3;
    QString rente;
    QString vorm;
    QString rvp;
    QString looptijd;
    QString vinkje;
    QString toekomstRente = {};
    QString nummer = {};
};

// Registers the adapters of a part's controls on the view.
DeelAdaptersT VoegDeelToe(ViewPlaneT &aView, const LeningdeelPanelenT &aPanelen, const DeelNamenT &aNamen,
                          int aDeel);

// The entries of the chosen parts in part order, each named with " Leningdeel
// n" after its caption: the remaining fixed-rate period and the original
// term above 0, and, where the page has them, the future rate above 0 and
// the loan-part number filled in. The first that fails shows its message
// on the page and ends the checks: false.
bool ControleerDeelInvoer(WizardPageControllerT &aPagina, const std::array<bool, kAantalDelen> &aGekozen,
                          const std::function<const DeelAdaptersT &(int)> &aDeel);

// The end dates of the chosen parts against today, with the term and the
// remaining fixed-rate period on their controls; each finding goes to
// aMelding. True when there is none.
bool ControleerEinddata(const std::array<bool, kAantalDelen> &aGekozen, const HSKoopFieldT &aKoop,
                        const std::function<const DeelAdaptersT &(int)> &aDeel,
                        const std::function<void(const QString &)> &aMelding);

} // namespace huidige_leningdelen
