#pragma once

// What the tests of the existing-provisions step share: the advice wizard of
// the page tests opened on the current situation, a product layer of their
// own (the demonstration product database with one test capital product
// registered beside the general modules), the fixture of a page test and a
// capital policy that passes every check of its page.

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/provisions/FocusVeld.h"

#include <QLabel>

#include <functional>

#include "insurers/generic/GeneriekeFamilie.h"
#include "model/ModelDossier.h"
#include "pages/provisions/BestaandePolisBasePage.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "tests/products/ProductDbTestSupport.h"

namespace voorzieningen_test {

// A capital product of an insurer that has an HDN name (id 320).
class TestKapitaalBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    static VerzekeringModuleInfoT klasseInfo()
    {
        VerzekeringModuleInfoT info;
        info.code = QStringLiteral("TSTKAP");
        info.naam = QStringLiteral("Testpolis Kapitaal");
        info.maatschappijNaam = QStringLiteral("Polder Leven");
        info.maatschappijId = 320;
        info.vorm = 1;
        return info;
    }
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
};

// The product layer of the tests, built once.
inline BlackboxControllerT &testController()
{
    static TestProductDbT theDb(QStringLiteral(
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES "
        "('TSTKAP', 'Testpolis Kapitaal', 1, 320, 1), ('TSTLOOS', 'Zonder module', 1, 320, 1);"));
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerGeneriekeFamilie});
        registry.registreer<TestKapitaalBBT>();
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

// The wizard of the page tests with the test product layer in place.
class VoorzieningenWizardT : public page_test::PageWizardT
{
public:
    using PageWizardT::PageWizardT;
    // Opens the wizard on the current situation and goes to the tab
    // "Voorzieningen" as the adviser does by its tab, past whatever steps
    // stand before it.
    void naarVoorzieningen()
    {
        open(dmHuidigeSituatie);
        wizard->SelectTabPage(tabVoorzieningen);
        run();
    }
    AnalyseBestaandeVoorzieningenDataT &voorzieningen() const
    {
        return hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }

private:
    PolisControllerOverrideT fProducten{testController()};
};

// The adviser's choice in a list.
inline void kies(EnumerationControlAdapterT &aLijst, int aWaarde)
{
    aLijst.SetValue(aWaarde);
    aLijst.DoChange();
}

// The same for a value the list must offer.
inline void kiesAangeboden(EnumerationControlAdapterT &aLijst, int aWaarde)
{
    aLijst.SetValue(aWaarde);
    ASSERT_EQ(aLijst.GetValue(), aWaarde) << aWaarde << " is not offered";
    aLijst.DoChange();
}

inline void datum(DateTimeControlAdapterT &aDatum, TDateTime aWaarde)
{
    aDatum.SetValue(aWaarde);
    aDatum.DoChange();
}

// One case of a page's checks: what the adviser changes on the page, the
// message that follows (empty: the page passes) and the field that then has
// the focus (none: not looked at).
template <class PlaneT> struct ControleGevalT
{
    const char *naam;
    std::function<void(PlaneT &)> zet;
    QString melding;
    const char *veld;
};

// The fixture of a page test of the step: the wizard on 20 June 2024, the
// step's data, and the walk to the page of kind P.
template <class P> class VoorzieningenPaginaTest : public ::testing::Test
{
protected:
    AnalyseBestaandeVoorzieningenDataT &v() const { return t.voorzieningen(); }
    // The dossier with the counts and the items as they are now, saved; the
    // wizard opened on the tab "Voorzieningen" and forward aStappen times,
    // without a message on the way.
    template <class Q = P> Q *naarPagina(int aStappen = 1)
    {
        t.store().storage->save();
        t.naarVoorzieningen();
        for (int i = 0; i < aStappen; ++i)
            t.forward();
        EXPECT_TRUE(t.dialogs.texts().isEmpty()) << t.dialogs.texts().join('|').toStdString();
        return t.page<Q>();
    }
    // The page's checks, with the messages of earlier steps cleared.
    bool valideer()
    {
        t.dialogs.clear();
        return t.page<P>()->Validate();
    }
    // Every case from the item as aVul makes it, read again by the page:
    // the checks pass, or show the case's message with the focus on its
    // field.
    template <class PlaneT>
    void controleer(const QList<ControleGevalT<PlaneT>> &someGevallen, const std::function<void()> &aVul)
    {
        P *pagina = t.page<P>();
        ASSERT_NE(pagina, nullptr);
        for (const ControleGevalT<PlaneT> &c : someGevallen) {
            SCOPED_TRACE(c.naam);
            aVul();
            pagina->SetProcesData(pagina->Data());
            pagina->Activate();
            c.zet(pagina->Plane());
            EXPECT_EQ(valideer(), c.melding.isEmpty());
            EXPECT_EQ(t.dialogs.texts().join('|').toStdString(), c.melding.toStdString());
            if (c.veld) {
                EXPECT_EQ(veldMetFocus(t.focus()).toStdString(), c.veld);
            }
        }
    }
    // The page stores and, with the dossier read again, shows its item.
    void herlaad(BestaandePolisBasePageT &aPagina)
    {
        aPagina.SetProcesData(aPagina.Data());
        aPagina.Activate();
        t.dialogs.clear();
    }

    VoorzieningenWizardT t{MakeDate(20, 6, 2024) + 0.4};
};

// A box-3 capital policy of the client that every check of the page passes
// (started 1 March 2015, 20 years).
inline void vulGeldigePolis(GemengdeVerzekeringDataT &aPolis, const QString &aNummer)
{
    aPolis.Verzekerden.setValue(0);
    aPolis.KapitaalBijLeven.setValue(50000);
    aPolis.BestaandePolisNummer.setValue(aNummer);
    aPolis.VrijeProduktnaam.setValue(QStringLiteral("Kapitaalpolis"));
    aPolis.VrijeMaatschappijNaam.setValue(QStringLiteral("ING"));
    aPolis.BestaandePolisWaarde.setValue(12000);
    aPolis.FiscaleBehandeling.setValue(5);
    aPolis.DekkingsmethodeClient.setValue(QStringLiteral("Verzekerd gelijkblijvend Kapitaal"));
    aPolis.BedragClient.setValue(25000);
    aPolis.Premie.setValue(100);
    aPolis.Termijn.setValue(TermijnT(1));
    aPolis.BestaandePolisDatum.setValue(MakeDate(1, 3, 2015));
    aPolis.BestaandePolisGeschatDoelvermogen.setValue(45000);
    aPolis.Looptijd.setValue(20);
    aPolis.LooptijdPremie.setValue(20);
}

} // namespace voorzieningen_test
