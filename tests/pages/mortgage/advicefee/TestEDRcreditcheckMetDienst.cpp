// The credit-check page with the program's own handler against the
// demonstration EDR Works: in demonstration mode (no office record) the
// check asks the firm's demonstration operation and the page shows its
// three terms.

#include "pages/mortgage/advicefee/EDRcreditcheckPage.h"
#include "pages/mortgage/advicefee/EDRWerkHandler.h"

#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/pages/mortgage/advicefee/ScriptedEDRHandler.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace edr_test;

TEST(EDRcreditcheckMetDienst, TheCheckShowsTheThreeTermsOfTheDemonstrationService)
{
    centraaltest::CentraalDienstT si(nullptr, QString(), QString(), {}, QStringLiteral("standins/si-edr"));
    ASSERT_GT(si.poort(), 0);
    QUrl adres(si.host());
    adres.setPath(QString::fromLatin1(kEdrWorksPad));

    ScopedClockOverrideT klok(MakeDate(14, 12, 2026) + 0.5);
    ScriptedDialogServiceT dialogs;
    QTemporaryDir map;
    OmgevingT omgeving;
    omgeving.uitvoerMap = map.path();
    omgeving.kantoorAanwezig = false;
    QStringList meldingen;
    EDRDienstenT diensten = omgeving.diensten();
    diensten.handler = [&]() -> std::unique_ptr<EDRInfoHandlerT> {
        EDRWerkOmgevingT o;
        o.kantoor = [] { return std::optional<EDRKantoorGegevensT>(); };
        o.dienst = [adres](bool) { return MaakEdrWorks(adres); };
        o.melding = [&](const QString &aTekst) { meldingen << aTekst; };
        return std::make_unique<EDRWerkHandlerT>(o);
    };
    MeldingenHostT host;
    NewDossierDataT dossier;
    EDRcreditcheckPageControllerT pagina(diensten);
    pagina.SetHost(&host);
    HypotheekBerekeningItemDataT &berekening = dossier.getTijdelijkAdvies();
    berekening.SoortScenario.setValue(1);
    berekening.AankoopBestaandeBouw.getBestaandeBouw().EDRgefinancieerdBox1.setValue(3000.0);
    dossier.HypotheekId.setValue(QStringLiteral("H2026-0042"));
    // The address the firm needs, in demonstration mode as well.
    PersoonsGegevensFieldT &client =
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    client.Postcode.setValue(QStringLiteral("1071AB"));
    client.Straat.setValue(QStringLiteral("Museumplein"));
    client.Huisnummer.setValue(QStringLiteral("6"));
    pagina.SetData(&berekening, &dossier.HuidigeSituatie, &dossier);
    pagina.Activate();
    EDRcreditcheckViewPlaneT &p = pagina.Plane();
    p.EDRadviesfactuur->SetValue(500);
    p.EDRadviesfactuur->DoChange();
    p.EDRadviesfactuur->DoExit();
    p.BetaalTermijnKrediet->SetValue(3);

    p.ButtonCheck->Click();

    EXPECT_TRUE(host.meldingen.isEmpty()) << host.meldingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(pagina.CheckGedaan());
    EXPECT_TRUE(p.GroupResultaten->GetVisible());
    // The credit 2500 by the service's factors: × 1.06 / 12, × 1.10 / 24,
    // × 1.15 / 36.
    const double bedragen[] = {220.83, 114.58, 79.86};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(p.Termijnen[i].kies->GetEnabled()) << i;
        EXPECT_EQ(p.Termijnen[i].bedrag->GetCaption(), FormatBedragCenten(bedragen[i])) << i;
    }
    EXPECT_TRUE(pagina.Antwoord().contains(QStringLiteral("<Termijnen>")));

    // A picture of the page for the review, when a folder is given.
    const QString plaatjes = qEnvironmentVariable("TARVO_SCHERMAFDRUKKEN");
    if (!plaatjes.isEmpty()) {
        QWidget &form = p.Form();
        form.resize(1200, 800);
        form.show();
        QCoreApplication::processEvents();
        form.grab().save(QDir(plaatjes).filePath(QStringLiteral("edr-creditcheck-demonstratie.png")));
    }
}

} // namespace
