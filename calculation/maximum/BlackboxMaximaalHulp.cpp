// Small helpers of the maximum-mortgage test: ages, a lender's HDN number, the
// fingerprint of an income course and the general housing-cost ratio.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/Woonquote.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"
#include "products/productdb/BlackBoxDatabaseController.h"

#include <cmath>

namespace {

int leeftijdOp(TDateTime aGeboortedatum, TDateTime aPeildatum)
{
    int leeftijd = YearOfDate(aPeildatum) - YearOfDate(aGeboortedatum);
    const int maand = MonthOfDate(aGeboortedatum);
    const int peilMaand = MonthOfDate(aPeildatum);
    if (maand > peilMaand || (maand == peilMaand && DayOfDate(aGeboortedatum) > DayOfDate(aPeildatum)))
        --leeftijd;
    return leeftijd;
}

} // namespace

int BlackboxMaximaalT::getLeeftijdClient() const
{
    const TDateTime peil = Peildatum != 0 ? Peildatum
                           : Ingangsdatum != 0 ? Ingangsdatum
                                               : FirstDayOfMonth(Today() + 1);
    return leeftijdOp(GeboortedatumClient, peil);
}

int BlackboxMaximaalT::getLeeftijdPartner() const
{
    const TDateTime peil = Peildatum != 0 ? Peildatum
                           : Ingangsdatum != 0 ? Ingangsdatum
                                               : FirstDayOfMonth(Today() + 1);
    return leeftijdOp(GeboortedatumPartner, peil);
}

int BlackboxMaximaalT::getHDNnummer(const QString &aHDNCode)
{
    try {
        productdb::TControllerDB lezer(QStringLiteral("RazIvazidevizodUZ"), true, productDb().db());
        auto rs = lezer.OpenQuery(QStringLiteral("SELECT HDNnummer FROM HDNmaatschappijen WHERE code = ?"),
                                  {aHDNCode});
        return rs->Eof() ? 0 : rs->intValue(QStringLiteral("HDNnummer"));
    } catch (const std::exception &fout) {
        TDebug::Log(QStringLiteral("HDN-nummer van %1 niet te lezen: ").arg(aHDNCode) + QString::fromUtf8(fout.what()),
                    QStringLiteral("BlackboxMaximaalT"));
        return 0;
    }
}

std::int32_t BlackboxMaximaalT::getInkomenVerloopKenmerk(const InkomenVerloopLijstT &aVerloop)
{
    // Unsigned arithmetic wraps where a plain int would overflow.
    std::uint32_t kenmerk = std::uint32_t(aVerloop.getAantal());
    auto tel = [&kenmerk](double aBedrag) { kenmerk += std::uint32_t(std::int64_t(std::trunc(aBedrag))); };
    for (const TInkomenMaandData &m : aVerloop.Maanden) {
        kenmerk += std::uint32_t(m.VanafMaand);
        for (double bedrag : {m.Salaris, m.VeertiendeMaand, m.VariabelInkomen, m.Overwerk,
                              m.Onregelmatigheidstoeslag, m.Provisie, m.WAONa1993, m.WAOVoor1993, m.VEBToeslag,
                              m.Freelance, m.FreelanceOverig, m.VariabelInkomenOverig, m.AlimentatieOntvangen,
                              m.InkomenAftrek, m.AflopendKredietLast, m.DoorlopendKredietLimiet, m.Pensioen,
                              m.OndernemerInkomen, m.WWUitkering, m.Nabestaandenpensioen, m.IVAUitkering,
                              m.WGAUitkering, m.Lijfrente, m.Huurinkomsten, m.InkomenUitVermogen,
                              m.NonConformingOverigInkomen, m.Prepensioen})
            tel(bedrag);
    }
    return std::int32_t(kenmerk);
}

double BlackboxMaximaalT::getWoonquote(bool aNaAOW, bool aMetVerhoging, bool anEenInkomenUitgesloten,
                                       bool aMaatschappij900, bool aBox3, double aHoofdinkomen, double aToetsrente,
                                       double aToetsinkomen)
{
    return BepaalWoonquote(aNaAOW, aMetVerhoging, anEenInkomenUitgesloten, aMaatschappij900, aBox3, aHoofdinkomen,
                           aToetsrente, aToetsinkomen);
}
