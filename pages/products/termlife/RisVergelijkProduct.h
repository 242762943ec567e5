#pragma once

// One product of the term-life comparison ("Risico keuze"): the product's
// module gets the page's common inputs and the persons of the dossier and is
// asked for the net premium per month (starting situation 22). The outcome
// is one row of the comparison grid, or none for a product the comparison
// leaves out (no module, an excluded code, a two-lives product for one
// insured or the other way round, no active product record).

#include "core/base/Types.h"

#include <QString>

#include <optional>

class BlackboxControllerT;
class PersoonsGegevensFieldT;

// The page's common inputs.
struct RisVergelijkInvoerT
{
    // 0 the client, 1 the partner, 2 both.
    int verzekerden = 0;
    double uitkering = 0;
    // The death-cover method (1 level, 4 linear to zero, 6 annuity-shaped to
    // zero, 8 premium restitution); 0 when none is chosen.
    int dekkingsmethode = 0;
    double annuitairPercentage = 0;
    // Whole years.
    int looptijd = 0;
    int looptijdPremie = 0;
    // As typed; 0 takes the default of the person's sex.
    int lengteClient = 0;
    int gewichtClient = 0;
    int lengtePartner = 0;
    int gewichtPartner = 0;
    // The product comparer of the browse window: only the products marked
    // for it (column CompatibelPremieVergelijker) and none of the general
    // products, and the policy is not pledged to a loan.
    bool vergelijker = false;
};

// The dossier's client and partner.
struct RisVergelijkPersonenT
{
    const PersoonsGegevensFieldT &client;
    const PersoonsGegevensFieldT &partner;
};

// What the comparison takes from outside: the product layer, the folder of
// the insurers' pictures (ending in "/") and the start date of the policies.
struct RisVergelijkBronT
{
    BlackboxControllerT &producten;
    QString maatschappijMap;
    TDateTime aanvang = 0;
};

// The six cells of a grid row: the insurer's picture (a path), the insurer,
// the module's version, the premium text, the remark and the product code.
struct RisVergelijkRijT
{
    QString icoon;
    QString verzekering;
    QString versie;
    QString premie;
    QString opmerking;
    QString code;
    // The product's own name (the module's).
    QString product;
};

// The row of a product; none when the comparison leaves it out.
std::optional<RisVergelijkRijT> VergelijkRisicoProduct(const QString &aCode, const RisVergelijkInvoerT &anInvoer,
                                                       const RisVergelijkPersonenT &aPersonen,
                                                       const RisVergelijkBronT &aBron);

// The premium as the grid shows it: "€", one to three blanks so that the
// amounts below 1,000 line up, and the amount with two decimals (at most five
// significant digits) in the program's number format: "€   7,50",
// "€  42,10", "€ 123,46".
QString RisVergelijkPremieTekst(double aPremie);

// The name of the module's first cover whose course matches a death-cover
// method (4 linear, 6 annuity-shaped, 8 premium restitution, any other
// level); empty when the module has none.
class VerzekeringBlackboxT;
QString RisVergelijkDekking(VerzekeringBlackboxT &aModule, int aDekkingsmethode);

// The length (cm) and weight (kg) a module gets: the typed value, or for 0
// 171 and 70 for a woman and 185 and 85 for a man.
int RisVergelijkLengte(int aLengte, int aGeslacht);
int RisVergelijkGewicht(int aGewicht, int aGeslacht);

namespace ris_vergelijk {
inline const QString kEenVerzekerde = QStringLiteral("Slechts 1 verzekerde mogelijk");
inline const QString kDekkingsmethodeNiet = QStringLiteral("Ondersteunt dekkingsmethode niet");
inline const QString kGeenRekenkern = QStringLiteral("rekenkern niet aanwezig");
inline const QString kPremieduurGelijk =
    QStringLiteral("De looptijd van de premie moet gelijk zijn aan de looptijd van de verzekering");
inline const QString kVariabelePremie = QStringLiteral("Variabele jaar premie (stijgt jaarlijks)");
inline const QString kWinstdelendVerkort = QStringLiteral(
    "Winstdelend product, verkorte duur premiebetaling. Uitkering bij leven op de einddatum door winstdeling "
    "mogelijk.");
inline const QString kWinstdelend =
    QStringLiteral("Winstdelend product. Uitkering bij leven op de einddatum door winstdeling mogelijk.");
} // namespace ris_vergelijk
