#pragma once

// What the tests of the build-up and payout pages share: a product layer
// whose modules compute by a simple rule, for the product codes the pages
// treat apart and for ordinary products.

#include "tests/products/ProductDbTestSupport.h"

#include "insurers/generic/GeneriekeFamilie.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <optional>

namespace lijfrente_fase_test {

// An annuity module of the tests: the end capital is the purchase sum plus
// ten premiums (position 31), the premium of a target a tenth of it
// (position 32); the yearly payout a twentieth of the purchase sum
// (position 33), the purchase sum of a payout twenty times it (34); with a
// fixed result set, that result.
inline std::optional<double> gVasteUitkomst;

class FaseTestBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT i;
        i.code = QStringLiteral("TSTOPB");
        i.naam = QStringLiteral("Lijfrente test");
        i.maatschappijNaam = QStringLiteral("Polder Leven");
        i.maatschappijId = 320;
        i.vorm = 9;
        return i;
    }
    int berekenLijfrenteEindkapitaal() override
    {
        const InvoerT &in = invoer();
        UitvoerT &uit = uitvoerDirect();
        if (berekenUitgangspositie() == 31)
            uit.uitvoerLijfrenteEindkapitaal =
                gVasteUitkomst.value_or(in.invoerLijfrenteKoopsom + 10 * in.invoerLijfrentePeriodiekeInleg);
        else
            uit.uitvoerLijfrentePeriodiekeInleg = gVasteUitkomst.value_or(in.invoerLijfrenteDoelkapitaal / 10);
        return 0;
    }
    int berekenLijfrenteKoopsom() override
    {
        const InvoerT &in = invoer();
        UitvoerT &uit = uitvoerDirect();
        if (berekenUitgangspositie() == 33)
            uit.uitvoerLijfrenteUitkering = gVasteUitkomst.value_or(in.invoerLijfrenteKoopsom / 20);
        else
            uit.uitvoerLijfrenteKoopsom = gVasteUitkomst.value_or(in.invoerLijfrenteUitkering * 20);
        return 0;
    }
};

// The codes the pages know by name and ordinary products (insurances and
// bank annuities, building up and paying out); the free-input ones are the
// general family's.
struct FaseProductT
{
    const char *code;
    bool bancair;
};
inline constexpr FaseProductT kFaseProducten[] = {
    {"AEGGK", false}, {"OLLYF", false}, {"NNBSO", false}, {"TSTOV", false}, {"TSTOB", true},
    {"RGHUR", false}, {"AEGGI", false}, {"TSTUV", false}, {"TSTUB", true},
};

inline BlackboxControllerT &faseController()
{
    static TestProductDbT theDb([] {
        // The demonstration database has the free-input products and may
        // have the named ones.
        QString sql = QStringLiteral("INSERT OR IGNORE INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, "
                                     "isBancair) VALUES ");
        for (const FaseProductT &p : kFaseProducten)
            sql += QStringLiteral("%3('%1', 'Lijfrente %1', 9, 320, 1, %2)")
                       .arg(QLatin1String(p.code))
                       .arg(p.bancair ? 1 : 0)
                       .arg(&p == kFaseProducten ? QString() : QStringLiteral(", "));
        return sql + QLatin1Char(';');
    }());
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerGeneriekeFamilie});
        for (const FaseProductT &p : kFaseProducten) {
            VerzekeringModuleInfoT info;
            info.code = QLatin1String(p.code);
            info.vorm = 9;
            registry.voegToe(info, [](ProductDb &aDb) { return std::make_unique<FaseTestBBT>(aDb); });
        }
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

// The adviser's hand on a choice, a date and an amount.
inline void kiesFase(EnumerationControlAdapterT &anAdapter, int aWaarde)
{
    anAdapter.SetValue(aWaarde);
    anAdapter.DoChange();
}
inline void datum(DateTimeControlAdapterT &aDatum, TDateTime aWaarde)
{
    aDatum.SetValue(aWaarde);
    aDatum.DoChange();
}
inline void bedrag(FloatControlAdapterT &aBedrag, double aWaarde)
{
    aBedrag.SetValue(aWaarde);
    aBedrag.DoChange();
}

} // namespace lijfrente_fase_test
