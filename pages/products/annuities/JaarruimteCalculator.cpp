#include "pages/products/annuities/JaarruimteCalculator.h"

#include "pages/products/annuities/JaarruimteDialoog.h"
#include "ui/controls/FormRunner.h"

#include <algorithm>

const QString JaarruimteCalculatorT::kMaxPremiegrondslag = QStringLiteral("(gemaximeerd obv maximale premiegrondslag)");
const QString JaarruimteCalculatorT::kJaarruimteJaar =
    QStringLiteral("(gemaximeerd obv jaarruimte desbetreffende jaar)");
const QString JaarruimteCalculatorT::kMaxReservering55Plus =
    QStringLiteral("(gemaximeerd obv maximale reserveringsruimte 55+)");
const QString JaarruimteCalculatorT::kMaxReservering55Min =
    QStringLiteral("(gemaximeerd obv maximale reserveringsruimte 55-)");

JaarruimteCalculatorT::JaarruimteCalculatorT() : JaarruimteCalculatorT(JaarruimteCijfersT::programma()) {}

JaarruimteCalculatorT::JaarruimteCalculatorT(JaarruimteCijfersT aCijfers) : fCijfers(std::move(aCijfers)) {}

double JaarruimteCalculatorT::berekenJaarruimte(int aJaar, QString &aMelding, double anAFactor, double anInkomen,
                                                double anOverige) const
{
    aMelding.clear();
    const std::optional<JaarruimteJaarcijferT> jaar = fCijfers.vanJaar(aJaar);
    if (!jaar)
        return -1;
    const double max = jaar->maxPremiegrondslag();
    const double grondslag = std::min(max, anInkomen - jaar->franchise);
    if (grondslag == max)
        aMelding = kMaxPremiegrondslag;
    const double ruimte = grondslag * jaar->percentage / 100 - anAFactor * jaar->aFactorVermenigvuldiger - anOverige;
    return ruimte >= 0 ? ruimte : -1;
}

double JaarruimteCalculatorT::berekenReserveringsruimte(int aJaar, int aHuidigJaar, QString &aMelding,
                                                        double anInkomen, double anOverige, bool is55Plus,
                                                        double aBenut) const
{
    aMelding.clear();
    // The earlier year on its table row, also when it is the current one (a
    // year the table has no row of yet: the yearly figures of that year).
    const auto gevonden = std::find_if(fCijfers.jaren.begin(), fCijfers.jaren.end(),
                                       [aJaar](const JaarruimteJaarcijferT &r) { return r.jaar == aJaar; });
    const std::optional<JaarruimteJaarcijferT> rij =
        gevonden != fCijfers.jaren.end() ? std::optional(*gevonden) : fCijfers.vanJaar(aJaar);
    if (!rij)
        return -1;
    const double jaarRuimte =
        std::min(rij->maxPremiegrondslag(), anInkomen - rij->franchise) * rij->percentage / 100 - anOverige;
    const double nuRuimte = berekenJaarruimte(aHuidigJaar, aMelding, 0, anInkomen, anOverige);
    aMelding.clear();
    if (nuRuimte < jaarRuimte)
        aMelding = kJaarruimteJaar;
    double ruimte = std::min(nuRuimte, jaarRuimte);
    const double max = is55Plus ? fCijfers.maxReservering55 : fCijfers.maxReservering;
    ruimte = std::min(max, ruimte);
    if (ruimte == max)
        aMelding = is55Plus ? kMaxReservering55Plus : kMaxReservering55Min;
    const double resultaat = ruimte - aBenut;
    return resultaat >= 0 ? resultaat : -1;
}

void JaarruimteCalculatorT::toonDialoog() const
{
    TFormJaarRuimte dialoog(*this);
    GetFormRunner().run(dialoog);
}
