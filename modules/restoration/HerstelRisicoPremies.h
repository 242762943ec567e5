#pragma once

// The term-life premiums of the restoration page: every term-life product
// module (product kind 4) asked for the monthly premium of the cover the
// page describes, as lines of the premium list "Risicoverzekeringen".
// Its RisInfoT (premium, name, message, code) is this page's own; the
// cheapest-construction generator has another.

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class BlackboxControllerT;
class VerzekeringBlackboxT;

namespace herstel {

struct RisInfoT
{
    double premie = 0;
    QString productNaam;
    QString melding; // the module's message; empty when the premium was computed
    QString code;
};

// Products the restoration page never offers.
bool IsUitgeslotenRisicoProduct(const QString &aCode);

// One insured person.
struct RisicoPersoonInvoerT
{
    int geslacht = 0; // 0 man, 1 woman
    TDateTime geboorteDatum = 0;
    bool roker = false;
    int dekkingsmethode = 0; // OverlijdensdekkingMethode; 0 none chosen
    double bedrag = 0;
    double daaltNaar = 0;
    double percentage = 0;
};

struct RisicoPremieInvoerT
{
    int eigenaar = 0; // 0 client, 1 partner, 2 both, 3 nobody
    TDateTime ingangsDatum = 0;
    int looptijdJaren = 0;
    bool verpand = true;
    RisicoPersoonInvoerT client;
    RisicoPersoonInvoerT partner;
};

// Where the modules come from: the term-life codes, a module per code
// (none when it cannot be made), and whether the product's row exists and
// takes part in premium comparison.
struct RisicoModuleBronT
{
    std::function<QStringList()> codes;
    std::function<std::unique_ptr<VerzekeringBlackboxT>(const QString &aCode)> maak;
    std::function<bool(const QString &aCode)> vergelijkbaar;

    // The product layer's term-life modules and product rows.
    static RisicoModuleBronT van(BlackboxControllerT &aController);
};

// The lines sorted, each product at the index of its line.
struct RisicoPremieRegelsT
{
    std::vector<RisInfoT> producten;
    QStringList regels;
};

// The premium of each product, or of the one product by that name.
RisicoPremieRegelsT berekenRisicoPremies(const RisicoModuleBronT &aBron, const RisicoPremieInvoerT &anInvoer,
                                         const QString &aProductNaam = QString());

// The module's first cover for a death-cover method; empty when none fits.
QString DekkingVoorMethode(VerzekeringBlackboxT &aModule, int aMethode);
// The death-cover methods the module's covers allow (1, 3, 5, 6).
std::vector<int> ToegestaneDekkingsmethoden(VerzekeringBlackboxT &aModule);
// A list line: "%7m   %-60s   %-50s", or "_" in place of the premium.
QString RisicoRegel(const RisInfoT &anInfo, bool aBerekend);

// The term-life products of the page's list, by product name with their code.
std::vector<RisInfoT> RisicoProductLijst(const RisicoModuleBronT &aBron);

} // namespace herstel
