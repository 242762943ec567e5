#pragma once

// The orientation step in the page-test wizard, with its pages on services
// the test controls: a responsible-mortgage rule that shows its input, a
// fixed general test rate, no premium table and a term-life module source.

#include "tests/pages/PageTestSupport.h"

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOrientatie.h"
#include "pages/orientation/OrientatieFinancieringPage.h"
#include "pages/orientation/OrientatieGegevensPage.h"
#include "pages/orientation/OrientatieProcess.h"
#include "pages/orientation/OrientatieResultset.h"
#include "ui/advice/AdviceDossier.h"

#include <vector>

namespace orientatie_test {

using namespace page_test;

// Burden = income / 100 (+ the rate), mortgage = 100 x the burden.
inline VerantwoordT spiegelRegel(const VerantwoordInvoerT &v)
{
    const double last = std::trunc((v.inkomenEerste + v.inkomenTweede) / 100 + v.rentePercentage);
    return {last, 100 * last};
}

struct OrientatieOpzetT
{
    std::vector<VerantwoordInvoerT> vragen;
    orientatie::OrvPremieTabelT tabel;
    int modulesGevraagd = 0;
    // A third page after OR.2 when set.
    OrientatieProcessControllerT::PaginaFabriekT rapport;
    OrientatieProcessControllerT *process = nullptr;

    OrientatieGegevensPageControllerT::DienstenT gegevensDiensten()
    {
        OrientatieGegevensPageControllerT::DienstenT d;
        d.ghfToetsrente = [] { return 5.0; };
        d.verantwoord = [this](const VerantwoordInvoerT &v) {
            vragen.push_back(v);
            return spiegelRegel(v);
        };
        d.valWaarde = [](int, double aStandaard) { return aStandaard; };
        return d;
    }
    OrientatieFinancieringGegevensPageControllerT::DienstenT financieringDiensten()
    {
        OrientatieFinancieringGegevensPageControllerT::DienstenT d;
        d.verantwoord = spiegelRegel;
        d.valWaarde = [](int, double aStandaard) { return aStandaard; };
        d.orvTabel = [this] { return tabel; };
        d.orvModules = [this](const QString &) -> std::unique_ptr<VerzekeringBlackboxT> {
            ++modulesGevraagd;
            return nullptr;
        };
        d.bankspaarInleg = [](double aDoel, int aJaren, double) { return aDoel / (aJaren * 12); };
        d.cijfer = [](const QString &) { return 70000.0; };
        return d;
    }
    // Places the step on the tab as the program does, with these services.
    void plaats(HuidigeSituatieProcessControllerT &aSituatie)
    {
        OrientatieProcessControllerT::PaginasT paginas;
        paginas.gegevens = [this] {
            return std::make_unique<OrientatieGegevensPageControllerT>(gegevensDiensten());
        };
        paginas.financiering = [this] {
            return std::make_unique<OrientatieFinancieringGegevensPageControllerT>(
                financieringDiensten());
        };
        paginas.rapport = rapport;
        auto stap = std::make_unique<OrientatieProcessControllerT>(paginas);
        process = stap.get();
        aSituatie.AddTab(tabOrientatie, std::move(stap));
    }
};

// A household: the client born 1 March 1980 (44 on the test day), a man;
// with a partner born 1 March 1985, a woman.
inline void vulHuishouden(PageWizardT &t, bool aPartner)
{
    AnalyseAlgemeenDataT &a = t.hs().AlgemeneGegevens.getAnalyseAlgemeen();
    a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1980));
    a.ClientGegevens.Geslacht.setValue(0);
    a.ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
    a.BurgerlijkeStaat.setValue(aPartner ? 1 : 2);
    if (aPartner) {
        a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1985));
        a.PartnerGegevens.Geslacht.setValue(1);
    }
    OrientatieFaseDataT &o = t.dossier().OrientatieFase.getOrientatieFase();
    o.BrutoInkomenClient.setValue(4000);
    o.Toetsrente.setValue(5);
    o.Looptijd.setValue(30);
    o.Aanleiding.setValue(1);
    if (aPartner)
        o.BrutoInkomenPartner.setValue(2000);
}

} // namespace orientatie_test
