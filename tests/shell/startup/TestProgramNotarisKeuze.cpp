// The notary's choices on page H.1 kept from one opening of the calculation
// to the next, in the running program: a notary the dossier holds without a
// GUID (as older files and lists that gave none store it), and the role
// picked on an office without notaries. Each is seen on H.1, Next, the
// analysis closed, opened again from the browse window: H.1 shows the same.

#include "model/ModelAdressen.h"
#include "model/ModelOnderpand.h"
#include "model/databases/HypotheekDatabase.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QComboBox>

#include "tests/shell/startup/NieuwbouwWalk.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPasserendEnTransporterend = 4;
constexpr int kTransporterend = 2;

struct NotarisGevalT
{
    const char *naam;
    // The notary the calculation holds before the first opening (no GUID);
    // none when the company is empty.
    QString bedrijf;
    QString plaats;
    int opgeslagenRol;
    // The role the adviser picks on H.1 at the first opening; 0 leaves it.
    int gekozenRol;
    // What H.1 shows at the second opening.
    QString getoondeNotaris;
    int getoondeRol;
};

class ProgramNotarisKeuze : public ProgramNieuwbouwTest, public ::testing::WithParamInterface<NotarisGevalT>
{
protected:
    ProgramNotarisKeuze() : ProgramNieuwbouwTest(MakeDate(14, 6, 2026) + 0.4, MakeDate(1, 9, 2026)) {}

    void vulVerder(NewDossierDataT &d) override
    {
        d.HDNActief.setValue(true);
        const NotarisGevalT &geval = GetParam();
        if (geval.bedrijf.isEmpty())
            return;
        NotarisDataT &notaris = d.Scenarios.getHypotheekBerekening(0).NotarisID.getNotaris();
        notaris.BedrijfsNaam.setValue(geval.bedrijf);
        notaris.Plaatsnaam.setValue(geval.plaats);
        notaris.NotarisRol.setValue(geval.opgeslagenRol);
    }

    // From the browse window through the tab "Hypotheek" and the collateral
    // choice to H.1.
    ScenarioSelectiePageControllerT *naarH1()
    {
        openFromBrowse();
        pickAndGoForward(DossierNode::kAdviesItem);
        selectTab(tabHypotheek);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        if (!keuze)
            return nullptr;
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Bouwkavel")))
                keuze->KiesOnderpand(i);
        forward();
        return page<ScenarioSelectiePageControllerT>();
    }
};

TEST_P(ProgramNotarisKeuze, TheNotaryAndItsRoleAreShownAgainOnReopening)
{
    const NotarisGevalT &geval = GetParam();
    ScenarioSelectiePageControllerT *h1 = naarH1();
    ASSERT_NE(h1, nullptr) << dialogs.texts().join('|').toStdString();
    {
        ScenarioSelectieViewPlaneT &p = h1->Plane();
        EXPECT_EQ(p.NotarisLijst().currentText().toStdString(), geval.getoondeNotaris.toStdString()) << "first opening";
        if (geval.gekozenRol != 0) {
            p.cmbxRolNotaris->SetValue(geval.gekozenRol);
            p.cmbxRolNotaris->DoChange();
        }
    }
    dialogs.clear();
    forward();
    ASSERT_NE(page<AdviesVergoedingPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    closeAnalysis();

    h1 = naarH1();
    ASSERT_NE(h1, nullptr) << dialogs.texts().join('|').toStdString();
    ScenarioSelectieViewPlaneT &p = h1->Plane();
    EXPECT_EQ(p.NotarisLijst().currentText().toStdString(), geval.getoondeNotaris.toStdString());
    ASSERT_FALSE(p.cmbxRolNotaris->IsEmpty());
    EXPECT_EQ(p.cmbxRolNotaris->GetValue(), geval.getoondeRol);
    // Left once more: what the dossier then holds.
    const QString id = wizard->GetDossierData()->HypotheekId.getValue();
    forward();
    closeAnalysis();
    auto storage = HypotheekDatabaseT::getInstance().openDossier(id);
    ASSERT_NE(storage, nullptr);
    const auto &dossier = static_cast<const NewDossierDataT &>(*storage->getObject());
    const NotarisDataT &notaris = dossier.Scenarios.getHypotheekBerekening(0).NotarisID.getNotaris();
    EXPECT_EQ(notaris.BedrijfsNaam.getValue().toStdString(), geval.bedrijf.toStdString());
    EXPECT_EQ(int(notaris.NotarisRol.getValue()), geval.getoondeRol);
}

INSTANTIATE_TEST_SUITE_P(
    Keuzes, ProgramNotarisKeuze,
    ::testing::Values(
        // Stored without a GUID: shown as stored, its role kept.
        NotarisGevalT{"ZonderGUID", QStringLiteral("Notariaat Zuid"), QStringLiteral("Zwolle"), kTransporterend, 0,
                      QStringLiteral("Notariaat Zuid,, Zwolle"), kTransporterend},
        // Its role changed on H.1: the new role is kept.
        NotarisGevalT{"ZonderGUIDRolGewijzigd", QStringLiteral("Notariaat Zuid"), QStringLiteral("Zwolle"),
                      kTransporterend, kPasserendEnTransporterend, QStringLiteral("Notariaat Zuid,, Zwolle"),
                      kPasserendEnTransporterend},
        // The office has no notaries: the role picked without one is kept.
        NotarisGevalT{"GeenNotaris", {}, {}, 0, kPasserendEnTransporterend, {}, kPasserendEnTransporterend}),
    [](const ::testing::TestParamInfo<NotarisGevalT> &anInfo) { return std::string(anInfo.param.naam); });

} // namespace
