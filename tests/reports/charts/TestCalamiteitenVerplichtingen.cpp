// The risk tables of both documents read every calamity's NBI from the run
// that also gives the line without a calamity, so a charge the household
// pays beside its housing costs (DUO's instalment) lowers each row exactly as
// it lowers the line: no calamity can seem to leave more because its NBI
// left out a charge the line counts. The one exception is the borrower's own
// death: DUO remits the loan, so the survivor no longer pays it.

#include "reports/charts/CalamiteitenInkomstenTabellen.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingMaandtermijn.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CalamiteitenVerplichtingen : public scenarios_test::ResultaatTest
{
protected:
    // The household, with DUO's 18.000 on SF15 at 2,29 % on the client when
    // asked: 118,25 a month in every year of the scenarios.
    static std::unique_ptr<NewDossierDataT> huishouden(const NewDossierDataT &aBron,
                                                       bool aMetStudielening)
    {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(aBron);
        if (aMetStudielening) {
            AnalyseInkomenDataT &inkomen =
                d->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject();
            VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
            duo.Soort.setValue(7);
            duo.Contractant.setValue(0);
            duo.UitstaandSaldo.setValue(18000.0);
            duo.Limiet.setValue(18000.0);
            duo.Rente.setValue(2.29);
            duo.StudieAflossysteem.setValue(1);
            inkomen.SpecInkomenClient.VerplichtingenOverig.setValue(true);
        }
        return d;
    }

    static CalamiteitenWaardenT waarden(NewDossierDataT &aDossier, bool aPartner, bool aHuidig)
    {
        return VerzamelCalamiteitenWaarden(
            aDossier, aPartner, aHuidig,
            ScenarioCalamiteitBron(aDossier, nullptr, nullptr,
                                   &referentie::referentieAdvies(aDossier)));
    }

    ScopedClockOverrideT fKlok{referentie::referentieVandaag()};
};

struct CalamiteitGevalT
{
    const char *naam;
    const NewDossierDataT &(*bron)();
    bool huidig;
    bool partner;
};

// The reference couple now, for either person; the single client buying,
// now and after her advice.
const CalamiteitGevalT kGevallen[] = {
    {"stel, cliënt", &referentie::referentieAdviesDossier, true, false},
    {"stel, partner", &referentie::referentieAdviesDossier, true, true},
    {"alleen, huidig", &referentie::aankoopHuishouden, true, false},
    {"alleen, na advies", &referentie::aankoopHuishouden, false, false},
};

TEST_F(CalamiteitenVerplichtingen, EveryCalamityButTheBorrowersDeathPaysTheStudentLoansChargeAsTheLineDoes)
{
    for (const CalamiteitGevalT &g : kGevallen) {
        SCOPED_TRACE(g.naam);
        const auto zonder = huishouden(g.bron(), false);
        const auto met = huishouden(g.bron(), true);
        // The household's own credits come first; the loan is the last one.
        const VerplichtingenBKRFieldT &lijst =
            met->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject().Verplichtingen;
        const double termijn =
            VerplichtingMaandtermijn(lijst.getItems(lijst.getCount() - 1), Today());
        ASSERT_NEAR(termijn, 118.25, 0.005);
        const CalamiteitenWaardenT a = waarden(*zonder, g.partner, g.huidig);
        const CalamiteitenWaardenT b = waarden(*met, g.partner, g.huidig);
        ASSERT_TRUE(a.maandinkomen && b.maandinkomen);
        if (!g.huidig) {
            const CalamiteitenWaardenT nu = waarden(*zonder, g.partner, true);
            ASSERT_TRUE(nu.maandinkomen);
            EXPECT_NE(*nu.maandinkomen, *a.maandinkomen) << "the advice changes the line";
        }
        // Each NBI is rounded to whole euros: a euro either way.
        EXPECT_NEAR(*a.maandinkomen - *b.maandinkomen, termijn, 1.0) << "the line";
        ASSERT_EQ(a.regels.size(), b.regels.size());
        int vergeleken = 0;
        int kwijtgescholden = 0;
        for (std::size_t r = 0; r < a.regels.size(); ++r)
            for (std::size_t k = 0; k < a.regels[r].nbi.size(); ++k) {
                const auto &x = a.regels[r].nbi[k];
                const auto &y = b.regels[r].nbi[k];
                ASSERT_EQ(x.has_value(), y.has_value()) << a.regels[r].omschrijving.toStdString();
                if (!x)
                    continue;
                // A single client's death leaves no household: nothing to pay.
                if (*x == 0.0 && *y == 0.0)
                    continue;
                // The loan is the client's: her death remits it, the
                // partner's death leaves it to her.
                const bool kwijt = !g.partner && a.regels[r].omschrijving == QStringLiteral("Overlijden");
                EXPECT_NEAR(*x - *y, kwijt ? 0.0 : termijn, 1.0)
                    << a.regels[r].omschrijving.toStdString() << " " << k;
                kwijtgescholden += kwijt ? 1 : 0;
                ++vergeleken;
            }
        // Unemployment and the four disabilities at least, each in three years.
        EXPECT_GE(vergeleken, 15);
        // The couple's client's death is read in its three years.
        if (g.bron == &referentie::referentieAdviesDossier && !g.partner) {
            EXPECT_EQ(kwijtgescholden, 3);
        }
    }
}

} // namespace
