#pragma once

// The rules of the non-life pages that need no window: the account test of
// the property page, the postcode as the premium calculators read it, and
// the two rebuild-value meters. The pages call these; the tests check them
// directly.

#include <QString>

#include <array>
#include <optional>

class SchadeAllHerbouwwaardemeterDataT;
class SchadeDataT;

// ---- property page ------------------------------------------------------------------------------

// The account of the premium: a text under 9 characters passes (a giro
// number); a sound IBAN passes; otherwise its digits must be exactly nine
// and pass the eleven-test (9·d1 + 8·d2 + … + 1·d9 divisible by 11).
bool IsGeldigRekeningnummer(const QString &aRekening);

// The postcode as the page writes it back: "_" read as a blank, trimmed and
// padded with blanks (or cut) to 7 characters.
QString SchadePostcodeTekst(const QString &aTekst);
// 7 characters, the first four a number with a zone of the separately
// priced insurer.
bool IsGeldigeSchadePostcode(const QString &aPostcode);

// ---- the package's rebuild-value class -------------------------------------------------------------

// The smallest class of the package's rebuild value ("t/m € 100.000" = 1 to
// "t/m € 600.000" = 11) that holds the amount; above € 600.000 the highest.
int HerbouwwaardeKlasse(double aBedrag);

// An empty choice starts at "t/m € 200.000", whatever the home; the page
// then says what the calculation knows of the home's worth: the rebuild
// value a meter or the home cover computed, else the home's WOZ value (the
// best it knows of a new home), and the class that holds it.
inline constexpr int kStandaardHerbouwwaardeKlasse = 3;
struct HerbouwwaardeVoorstelT
{
    enum class BronT
    {
        Geen,
        Herbouwwaarde,
        WOZWaarde
    };
    int klasse = kStandaardHerbouwwaardeKlasse;
    BronT bron = BronT::Geen;
    double bedrag = 0;
};
HerbouwwaardeVoorstelT HerbouwwaardeVoorstel(const SchadeDataT &aSchade);
// The line beside the preset choice: what is known of the home and the class
// that fits it; empty when nothing is known or the preset already fits.
QString HerbouwwaardeVoorstelTekst(const HerbouwwaardeVoorstelT &aVoorstel);

// ---- rebuild-value meters -----------------------------------------------------------------------

// The contents of the seven parts of a house in m³ (none: left empty).
using HerbouwInhoudenT = std::array<std::optional<int>, 7>;
// Their sum; none when it is 0 or less (the total is then left empty).
std::optional<int> HerbouwInhoudTotaal(const HerbouwInhoudenT &someInhouden);

// The price per m³ of a type of house (0 A … 3 D) in ten-thousandths of a
// euro: 420,00, 425,00, 526,50 and 585,00.
long long HerbouwPrijsPerM3(int aTypeWoning);
// The first page's estimate: contents × price, whole euros, no surcharges.
long long HerbouwSchatting(int anInhoudTotaal, int aTypeWoning);

// The finish of kitchen, bathroom and living room (0 Standaard, 1
// Hoogwaardig, 2 Luxe) and the two regional questions.
struct HerbouwAfwerkingT
{
    int keuken = 0;
    int badkamer = 0;
    int woonkamer = 0;
    bool locatie = false;   // Groningen, Friesland, Drente or Zeeland
    bool logistiek = false; // repairs hard to reach
};
// The surcharge in percent from the meter's six flags, the answers and the
// size of the house.
int HerbouwOpslagProcent(const SchadeAllHerbouwwaardemeterDataT &aMeter, const HerbouwAfwerkingT &anAfwerking);
// The rebuild value: base = contents × price rounded to euros, plus base ×
// p / 100, rounded half to even; 0 for contents under 1 m³.
long long BerekenHerbouwwaarde(const SchadeAllHerbouwwaardemeterDataT &aMeter, const HerbouwAfwerkingT &anAfwerking);

// The limit the separately priced insurer accepts a home up to.
inline constexpr long long kGoudseAcceptatieLimiet = 450000;

// ---- contents ------------------------------------------------------------------------------------

// The five answers of the contents-value meter, each the enumeration's value
// (household 0..3, age 0..6, income 0..6, WOZ 0..6, tenant's interest 0..4).
struct InboedelMeterAntwoordenT
{
    int huishouden = 0;
    int leeftijd = 0;
    int inkomen = 0;
    int woz = 0;
    int huurdersbelang = 0;
};
// The points of the insurers' association's meter; an answer outside its
// list counts 0.
int InboedelMeterPunten(const InboedelMeterAntwoordenT &someAntwoorden);
// The contents value: points × 1140 euros.
inline constexpr double kInboedelEuroPerPunt = 1140;
double InboedelMeterWaarde(const InboedelMeterAntwoordenT &someAntwoorden);

// The sums of the contents cover the meter already counts up to an amount:
// what the cover adds of a sum (the full sum without the meter).
enum class InboedelVrijstellingT { Sieraden, Audio, Huurdersbelang, KunstAntiek };
double InboedelBovenVrijstelling(InboedelVrijstellingT aSoort, double aBedrag, bool aMetMeter);

// The limit up to which the separately priced insurer accepts contents.
inline constexpr double kGoudseInboedelLimiet = 100000;
// Jewellery and audio-visual equipment are insured up to this share of the
// contents sum.
inline constexpr double kInboedelMaxAandeel = 0.20;

// ---- summary ------------------------------------------------------------------------------------

// What the summary of the separately priced covers shows.
struct GoudseSamenvattingT
{
    double subTotaal = 0;
    double korting = 0;      // the discount the premiums already hold, in %
    double kostenBelasting = 0;
    double totaal = 0;
};
// From the amounts of the covers in the order home, contents, liability
// (none: the cover is not chosen) and the payment kind: sub-total S,
// discount 0 / 3 / 5 by the number of covers, costs and tax (S + the
// summary's policy costs) × the insurance tax, total S + costs + tax.
GoudseSamenvattingT BerekenGoudseSamenvatting(const std::array<std::optional<double>, 3> &someBedragen, bool aKoopsom);

namespace SchadePaginaTeksten {
inline const QString kAcceptatieLimiet =
    QStringLiteral("Acceptatie limiet van € 450.000 is bereikt,\r\nneem s.v.p. contact op met De Goudse Verzekeringen");
inline const QString kInboedelLimiet =
    QStringLiteral("Acceptatie limiet van € 100.000 is bereikt,\r\nneem s.v.p. contact op met De Goudse Verzekeringen");
} // namespace SchadePaginaTeksten
