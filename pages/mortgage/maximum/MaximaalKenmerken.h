#pragma once

// The product features of the arrangements on page M.1 as data: the conditions
// an adviser states per arrangement that change the offered interest rate (a
// paid current account, giving up penalty-free repayment, a shorter offer
// validity, a pledged securities deposit, the rate type at passing ...).
//
// Every arrangement code with features has one panel (kKenmerkPanelen); every
// panel holds options (kKenmerkOpties), each with its rate effect in
// percentage points, the label that shows it and where the calculation keeps
// it: a field of the calculation (by its model name), a field of the
// calculation's follow-up, or a numbered product feature in its
// ProductKenmerken text. The panel shows the total of its effects. Effects
// that come from the product database's numbered values name the value and
// keep the effect given here as its default.
//
// Besides the tables: the rules of the salary-account packages of "INV", the
// rate-offer type of three lenders with the rewrite of their loan-part
// codes, and the closing-cost warnings. Nothing here touches a widget.

#include "core/enum/Enumeration.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class HypotheekBerekeningItemDataT;

// ---- Panels ---------------------------------------------------------------------------------

// How a panel's total is written: "#0.0%" or "#0.00%" (decimal comma); the
// rule: two decimals unless the total is 0; the text of the panel's choice
// (rate-offer type, product model); no total.
enum class KenmerkTotaalT
{
    Geen,
    EenDecimaal,
    TweeDecimalen,
    Regel,
    AlsKeuze,
};

struct KenmerkPaneelT
{
    const char *naam;
    // The arrangement codes the panel belongs to, separated by blanks.
    const char *codes;
    const char *totaal; // the total's label; none without a total
    KenmerkTotaalT opmaak;
    // Codes that use the panel only when the calculation lends extra for
    // investing.
    const char *codesMetExtraLenen = "";
    // The panel is offered only when this numbered value is 1 (0: always).
    int alleenBijWaarde = 0;
};

extern const std::span<const KenmerkPaneelT> kKenmerkPanelen;

// The panel of an arrangement code; none when the code has no panel (or its
// condition is not met).
const KenmerkPaneelT *KenmerkPaneelVan(const QString &aCode, bool anExtraLenen,
                                       const std::function<double(int, double)> &aWaarde);
const KenmerkPaneelT *KenmerkPaneel(const QString &aNaam);

// ---- Options --------------------------------------------------------------------------------

enum class KenmerkControlT
{
    Vinkje,      // a check box with its own caption
    Keuze,       // a choice among the values of KenmerkKeuzeLijstT
    Bedrag,      // an amount in euros
    Tekst,       // an explanatory line
};

enum class KenmerkKeuzeLijstT
{
    Geen,
    TypeOnderpand, // the four texts of kTypenOnderpand, stored as text
    MoneYou,       // MoneYouEasyOptiesEnumerationT
    OfferteRente,  // OfferteRenteTypeEnumerationT
    ProductModel,  // ZLBVHkeuzeEnumerationT
};

// Options that are not the adviser's to set.
enum class KenmerkStandT
{
    Vrij,
    Verborgen, // hidden, kept as it is
    AltijdUit, // hidden and always unchecked
    AltijdAan, // hidden and always checked
};

struct KenmerkOptieT
{
    const char *paneel;
    const char *naam;
    const char *tekst = "";
    KenmerkControlT soort = KenmerkControlT::Vinkje;
    KenmerkKeuzeLijstT lijst = KenmerkKeuzeLijstT::Geen;
    // The effect when the option counts: checked, or unchecked with bijUit.
    double effect = 0;
    // The numbered value that gives the effect, the effect above its default.
    int effectWaarde = 0;
    bool bijUit = false;
    // The option's label when it counts and when not; "%w" stands for the
    // effect with two decimals. No label when both are empty.
    const char *aan = "";
    const char *uit = "";
    // Where it is kept: a field of the calculation, of its follow-up, or a
    // product feature; inverted: the stored value is the opposite.
    const char *veld = "";
    const char *vervolgVeld = "";
    int kenmerk = 0;
    // Choices kept as a run of features from kenmerk: value n sets feature
    // kenmerk + n - 1, the others of the run cleared.
    int kenmerkReeks = 0;
    bool omgekeerd = false;
    KenmerkStandT stand = KenmerkStandT::Vrij;
    // Shown only while that check box of the panel is checked; cleared
    // otherwise.
    const char *alleenMet = "";
    // Shown only when this numbered value is 1; cleared otherwise.
    int alleenBijWaarde = 0;
};

extern const std::span<const KenmerkOptieT> kKenmerkOpties;

const KenmerkOptieT *KenmerkOptie(const QString &aNaam);
// The object name of an option's label: "lbl" + the name without the
// control's prefix + "Effect".
QString KenmerkLabelNaam(const KenmerkOptieT &anOptie);

// The effect of a choice value and the label that shows it.
struct KenmerkKeuzeEffectT
{
    const char *naam;
    int waarde;
    double effect;
    int effectWaarde = 0;
    const char *label = "";
};

extern const std::span<const KenmerkKeuzeEffectT> kKenmerkKeuzeEffecten;

// The property types of "ABN" (choice values 0 to 3); the first is the
// regular one.
extern const QStringList kTypenOnderpand;

// What one option contributes: whether it counts, its effect and its label.
struct KenmerkBijdrageT
{
    bool telt = false;
    double effect = 0;
    QString label;
};

// A check box's contribution.
KenmerkBijdrageT VinkjeBijdrage(const KenmerkOptieT &anOptie, bool aGekozen,
                                const std::function<double(int, double)> &aWaarde);
// A choice's contribution: the row of its value; an empty choice (-1) or a
// value without a row counts nothing and shows the label of the first row.
KenmerkBijdrageT KeuzeBijdrage(const KenmerkOptieT &anOptie, int aKeuze,
                               const std::function<double(int, double)> &aWaarde);

// The total's text; aKeuzeLabel for KenmerkTotaalT::AlsKeuze. A total within
// rounding of 0 is 0.
QString KenmerkTotaalTekst(KenmerkTotaalT anOpmaak, double aTotaal, const QString &aKeuzeLabel = {});

// ---- The product model of Zwitserleven ("ZLBV") -------------------------------------------------

// The five labels per model 1 to 3; the first is also the panel's total.
struct ProductModelLabelT
{
    const char *naam;
    const char *tekst;
};
extern const std::span<const ProductModelLabelT> kProductModelLabels;
// The label texts of a model (1 to 3); model 1's for any other.
QStringList ProductModelTeksten(int aModel);

// ---- Argenta SpecialLine -----------------------------------------------------------------------

struct ArgentaStaffelT
{
    const char *spaarbedrag;
    const char *korting;
};
extern const std::span<const ArgentaStaffelT> kArgentaStaffel;
extern const QString kArgentaUitleg;
extern const QString kArgentaInformatie; // the link's caption
extern const QString kArgentaPagina;     // the page on the help-desk server

// ---- Storing on leaving -----------------------------------------------------------------------

// One step of storing all options: an option (by name), a feature with a
// fixed value or a boolean field of the calculation made false.
struct KenmerkBewaarStapT
{
    const char *optie = "";
    int kenmerk = 0;
    int waarde = 0;
    const char *veldUit = "";
};

// The order in which leaving stores the options; options not listed follow
// in table order.
extern const std::span<const KenmerkBewaarStapT> kKenmerkBewaarVolgorde;

// Options of two panels that show the same value: changing one changes the
// other.
struct KenmerkSpiegelT
{
    const char *een;
    const char *ander;
};
extern const std::span<const KenmerkSpiegelT> kKenmerkSpiegels;

// ---- The salary-account packages of "INV" -----------------------------------------------------

struct INVInvoerT
{
    double hypotheekbedrag = 0;
    int soortScenario = 0;
    bool verledenClient = false;
    int leeftijdClient = 0;
    bool heeftPartner = false;
    bool verledenPartner = false;
    int leeftijdPartner = 0;
};

struct INVBeschikbaarT
{
    bool starters = false;
    bool nieuwbouw = false;
    bool extra = false;
};

// Which of the starters, new-build and extra packages the calculation may
// take (the plus package never).
INVBeschikbaarT INVPakkettenBeschikbaar(const INVInvoerT &anInvoer);

// The packages in the order in which a checked one excludes the others.
extern const std::span<const char *const> kINVPakketten;

// ---- Rate-offer type and loan-part codes ------------------------------------------------------

// The values a lender's rate-offer choice offers and the one it shows.
struct OfferteRenteKeuzeT
{
    ValueSetT toegestaan;
    int waarde = 0;
};

// For "AEG" and "AEGCMB", "HW" and "BLG": the rate-offer type that follows
// from the first loan part's code, and every loan part's code rewritten to
// the lender's current product of its loan form. Other arrangements keep
// their codes and get the feature's value when it is offered, else the
// default.
OfferteRenteKeuzeT AegonOfferteRente(HypotheekBerekeningItemDataT &aBerekening);
OfferteRenteKeuzeT HWOfferteRente(HypotheekBerekeningItemDataT &aBerekening);
OfferteRenteKeuzeT BLGOfferteRente(HypotheekBerekeningItemDataT &aBerekening);

// ---- Closing-cost warnings ------------------------------------------------------------------------

// The percentage is the calculation's closing fee; an empty text: no warning.
QString ProductModelAfsluitMelding(int aModel, double aPercentage);
QString GeenAfsluitprovisieMelding(bool aGeenProvisie, double aPercentage);
QString ZeroAfsluitMelding(bool aZero, double aPercentage);
extern const QString kZeroZonderVierMaanden;
