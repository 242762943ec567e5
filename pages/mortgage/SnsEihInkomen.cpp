#include "pages/mortgage/SnsEihInkomen.h"

#include "ui/controls/TarvoShowMessage.h"

#include <QString>

#include <cmath>
#include <exception>

const char *const kSnsEihBerekeningMislukt =
    "De berekening is niet goed verlopen. Een inkomen kan niet worden berekend.";

double BerekenEindsaldoInkomensrekening(int aJaren, double aPercentage, double aBeginsaldo, double aOnttrekking)
{
    double saldo = aBeginsaldo;
    double rentepot = 0;
    const double perMaand = aOnttrekking / 12;
    for (int maand = 1; maand <= 12 * aJaren; ++maand) {
        rentepot += saldo * aPercentage / 1200;
        saldo -= perMaand;
        if (maand % 12 == 0) {
            saldo += rentepot;
            rentepot = 0;
        }
    }
    return saldo;
}

namespace {

double snsInkomenMislukt()
{
    ShowTarvoMessage(QString::fromUtf8(kSnsEihBerekeningMislukt));
    return -1;
}

} // namespace

double BerekenVerwachtInkomen(int aJaren, double aOntvangenRente, double aStorting, double aHoofdsom)
{
    // Without a term every withdrawal leaves the deposit whole, so the
    // search for an upper bound would never end: no income then.
    if (!(aHoofdsom > 0) || aStorting < aHoofdsom / 2 || !(aOntvangenRente > 0) || aJaren <= 0)
        return -1;
    try {
        auto eindsaldo = [&](double anOnttrekking) {
            return BerekenEindsaldoInkomensrekening(aJaren, aOntvangenRente, aStorting, anOnttrekking);
        };
        // The loan's yearly interest at the loan rate.
        const double rente = (aOntvangenRente + 1) * aHoofdsom / 100;
        if (eindsaldo(rente) < 0)
            return -1;
        double onder = rente;
        double saldoOnder = eindsaldo(onder);
        double boven = 2 * rente;
        double saldoBoven = eindsaldo(boven);
        for (int l = 3; saldoBoven >= 0; ++l) {
            boven = l * rente;
            saldoBoven = eindsaldo(boven);
        }
        for (int stap = 1;; ++stap) {
            const double midden = onder + (boven - onder) / 2;
            if (std::fabs(saldoOnder) > std::fabs(saldoBoven)) {
                onder = midden;
                saldoOnder = eindsaldo(onder);
            } else {
                boven = midden;
                saldoBoven = eindsaldo(boven);
            }
            if (stap > 100)
                return snsInkomenMislukt();
            if (std::fabs(boven - onder) < 0.01)
                return ((onder + boven) / 2 - rente) / 12;
        }
    } catch (const std::exception &) {
        return snsInkomenMislukt();
    }
}

QString SnsEihStortingMelding(double aStorting, double aHoofdsom, bool anInkomenOnbekend)
{
    if (aStorting > aHoofdsom)
        return QStringLiteral("De storting kan niet groter zijn dan de hoofdsom.");
    if (aStorting < aHoofdsom / 2)
        return QStringLiteral("De storting moet minimaal 50% van de hoofdsom zijn.");
    if (anInkomenOnbekend)
        return QStringLiteral("De storting is onvoldoende om de rentelast te betalen. Er kan dus geen inkomen "
                              "onttrokken worden uit de rekening.\rVerhoog de storting en/of de hoofdsom.");
    return {};
}
