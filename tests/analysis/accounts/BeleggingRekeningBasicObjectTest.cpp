#include "analysis/accounts/BeleggingRekeningBasicObject.h"

#include "analysis/factory/FactoryExtensions.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A reference account: ten years, 100 a month, no growth and no costs, so
// year k holds 1200 × k, and a withdrawal of 10 a quarter.
std::unique_ptr<BeleggingsrekeningDataT> brObjReferentie()
{
    auto r = std::make_unique<BeleggingsrekeningDataT>();
    r->Product.setValue(QStringLiteral("BRTEST"));
    r->Looptijd.setValue(10);
    r->StortingTermijn.setValue(static_cast<TermijnT>(1));
    r->UitgangsSituatie.setValue(16);
    const auto voegToe = [&](int aSoort, int aTermijn, double aBedrag) {
        ExtraStortingDataT &e = r->ExtraStortingen.addNew();
        e.OpnameStorting.setValue(aSoort);
        e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        e.Bedrag.setValue(aBedrag);
    };
    voegToe(0, 0, 0);
    voegToe(0, 1, 100);
    voegToe(1, 3, 10);
    return r;
}

BeleggenSparenParametersT brObjParameters()
{
    BeleggenSparenParametersT p;
    p.startDatum = MakeDate(1, 1, 2026);
    p.eindDatum = AddMonths(120, p.startDatum);
    p.naam = QStringLiteral("Beleggingsrekening");
    p.eigenaarAandeel = 100;
    return p;
}

std::unique_ptr<BeleggenBeleggingRekeningBasicCalculationObjectT>
brObjMaak(const BeleggingsrekeningDataT &aRekening)
{
    auto basis = maakBasisBeleggingsrekening(aRekening, brObjParameters());
    auto *object = dynamic_cast<BeleggenBeleggingRekeningBasicCalculationObjectT *>(basis.get());
    EXPECT_NE(object, nullptr);
    basis.release();
    return std::unique_ptr<BeleggenBeleggingRekeningBasicCalculationObjectT>(object);
}

std::optional<double> brObjPost(const CalculationYearResultsT &aJaar, int aCategorie,
                                const QString &aTekst)
{
    std::optional<double> som;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &item = aJaar.getResultItems(i);
        if (item.getCategorie() == aCategorie && item.getTekst() == aTekst)
            som = som.value_or(0) + item.getBedrag();
    }
    return som;
}

} // namespace

TEST(BeleggingRekeningBasicObject, TheValueFollowsTheCapitalOfTheYearTimesTheShare)
{
    const auto rekening = brObjReferentie();
    auto object = brObjMaak(*rekening);
    const auto &kapitaal = object->getCalculator()->getKapitaal();
    object->beforeStep(MakeDate(1, 1, 2026));
    object->doTerm(MakeDate(1, 6, 2028));
    EXPECT_EQ(object->getJaarIndex(), 2);
    EXPECT_DOUBLE_EQ(object->getWaarde(), kapitaal[2]);
    object->onIndexatie(3);
    object->doTerm(MakeDate(1, 7, 2030));
    EXPECT_DOUBLE_EQ(object->getWaarde(), kapitaal[4] * 0.97);
    // The dossier's account is left as entered; the run has the result.
    EXPECT_DOUBLE_EQ(rekening->Einddoel.getValue(), 0);
    EXPECT_DOUBLE_EQ(object->getEinddoel(), object->getCalculator()->getEndCapital());
}

TEST(BeleggingRekeningBasicObject, TheEndMonthTakesTheTarget)
{
    const auto rekening = brObjReferentie();
    const TDateTime eind = brObjParameters().eindDatum;
    struct Geval
    {
        TDateTime datum;
        bool einddoel;
    };
    for (const Geval g : {Geval{eind, true}, Geval{eind + 14, true}, Geval{eind - 1, false},
                          Geval{AddMonths(1, eind), false}}) {
        auto object = brObjMaak(*rekening);
        object->doTerm(g.datum);
        const int index = YearOfDate(g.datum) - 2026;
        const double tabel = g.datum < eind ? object->getCalculator()->getKapitaal()[index] : 0.0;
        EXPECT_DOUBLE_EQ(object->getWaarde(), g.einddoel ? object->getEinddoel() : tabel)
            << g.datum;
    }
}

TEST(BeleggingRekeningBasicObject, AYearCollectsTheDepositsAndWithdrawalsOfTheProjection)
{
    const auto rekening = brObjReferentie();
    auto object = brObjMaak(*rekening);
    object->setGemarkeerd(true);
    object->beforeStep(MakeDate(1, 1, 2026));
    object->doTerm(MakeDate(1, 3, 2029));
    CalculationYearResultsT jaar(2029);
    object->collectYear(jaar);
    const auto *calc = object->getCalculator();
    EXPECT_DOUBLE_EQ(calc->getStortingen()[3], 1200);
    EXPECT_DOUBLE_EQ(calc->getOnttrekkingen()[3], 40);
    EXPECT_EQ(brObjPost(jaar, Categorie::Uitgaven, QStringLiteral("Storting in beleggingrekening")),
              1200);
    EXPECT_EQ(brObjPost(jaar, Categorie::Inkomen,
                        QStringLiteral("Onttrekking uit beleggingrekening")),
              40);
    // The inherited deposits of other objects (none) and the projection's.
    EXPECT_EQ(brObjPost(jaar, Categorie::Inleg, QStringLiteral("Inleg Beleggingsrekening")), 1200);
    EXPECT_EQ(brObjPost(jaar, Categorie::Opname, QStringLiteral("Opname Beleggingsrekening")), 40);
    EXPECT_EQ(brObjPost(jaar, Categorie::WaardeRekening, QStringLiteral("Beleggingsrekening")),
              calc->getKapitaal()[3]);
}

TEST(BeleggingRekeningBasicObject, StartUpMakesItTheFactorysStandardAccount)
{
    installeerBasisBeleggingsrekening();
    const auto rekening = brObjReferentie();
    const auto bouwer = FactoryExtensions::instance().getRekeningBouwer(QStringLiteral("BRTEST"));
    auto object = bouwer(*rekening, brObjParameters());
    EXPECT_NE(dynamic_cast<BeleggenBeleggingRekeningBasicCalculationObjectT *>(object.get()),
              nullptr);
    // Codes with a builder of their own keep it.
    EXPECT_TRUE(FactoryExtensions::instance().heeftEigenBouwer(QStringLiteral("VSMOBL")));
    FactoryExtensions::instance().setStandaardRekeningBouwer({});
    auto standaard = FactoryExtensions::instance().getRekeningBouwer(QStringLiteral("BRTEST"))(
        *rekening, brObjParameters());
    EXPECT_EQ(dynamic_cast<BeleggenBeleggingRekeningBasicCalculationObjectT *>(standaard.get()),
              nullptr);
}
