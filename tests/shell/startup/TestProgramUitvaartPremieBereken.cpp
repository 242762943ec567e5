// The premium page with a calculate button in the running program: the
// reference household in the browse window, "&Uitvaart" >
// "&Uitvaartverzekering", an insurer chosen on UV.4, the cover page UV.2
// answered, and on UV.93 "Bereken" prices the insured against the
// demonstration services: Klaverblad's premium service over TLS with a
// certificate authority of the test's own, Dela's message through the
// universal calculation service, and the Onderlinge engine. The premiums
// and total are shown, leaving is allowed after the calculation, and the
// premiums are in the stored dossier.

#include "core/base/Dates.h"
#include "core/platform/Registry.h"
#include "model/ModelDossier.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartDekkingPage.h"
#include "modules/funeral/UitvaartPremieBerekenPage.h"
#include "modules/funeral/UitvaartProces.h"
#include "modules/funeral/UitvaartVerzekeraarPage.h"
#include "modules/funeral/UitvaartWizardController.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/insurers/SoapTestSupport.h"
#include "ui/controls/DravelinControls.h"
#include "ui/wizard/WizardView.h"

#include <QComboBox>
#include <QDir>
#include <QLockFile>
#include <QPushButton>
#include <QTimer>

#include <optional>

#include "tests/shell/startup/ProgramVoorzieningenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace program_voorzieningen;

// A setting under the product key for the life of one test.
class InstellingT
{
public:
    InstellingT(const QString &aSleutel, const QString &aNaam, const QString &aWaarde) : fSleutel(aSleutel), fNaam(aNaam)
    {
        RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + fSleutel, true);
        fVorige = reg.readString(fNaam);
        EXPECT_TRUE(reg.writeString(fNaam, aWaarde));
    }
    // The setting as it was found: the earlier value, or none.
    ~InstellingT()
    {
        RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + fSleutel, true);
        if (fVorige)
            reg.writeString(fNaam, *fVorige);
        else
            reg.deleteValue(fNaam);
    }
    InstellingT(const InstellingT &) = delete;
    InstellingT &operator=(const InstellingT &) = delete;

private:
    QString fSleutel;
    QString fNaam;
    std::optional<QString> fVorige;
};

class ProgramUitvaartPremieBereken : public ProgramWizardTest
{
protected:
    explicit ProgramUitvaartPremieBereken(TDateTime aNu = referentie::referentieVandaag() + 0.4) : ProgramWizardTest(aNu)
    {
    }

    void SetUp() override
    {
        // The settings below live in the program folder's file, which the
        // test program's shards running side by side share: one walk of
        // this fixture at a time, or one would price against the other's
        // service.
        fSlot = std::make_unique<QLockFile>(QDir::temp().filePath(QStringLiteral("tarvo-uitvaart-premiedienst.lock")));
        ASSERT_TRUE(fSlot->tryLock(180000));
        ASSERT_TRUE(fCa.goed());
        fDienst = std::make_unique<soaptest::TlsDienstT>(fCa);
        fVertrouw = std::make_unique<soaptest::TestCaT::VertrouwT>(fCa);
        fAdres = std::make_unique<InstellingT>(QStringLiteral("Klaverblad"), QStringLiteral("Adres"), fDienst->https(""));
        fCid = std::make_unique<InstellingT>(QStringLiteral("Klaverblad"), QStringLiteral("CallerId"),
                                             QStringLiteral("4711000042"));
        fUws = std::make_unique<InstellingT>(QStringLiteral("UWS"), QStringLiteral("Adres"), fDienst->https("/UWS.svc"));
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [this](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::referentieDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            fHypotheekId = id;
        });
    }

    void TearDown() override
    {
        fGelezen.reset();
        ProgramWizardTest::TearDown();
        fUws.reset();
        fCid.reset();
        fAdres.reset();
        fVertrouw.reset();
        fDienst.reset();
        fSlot.reset();
    }

    // Runs anAction once the funeral window is current and settled.
    void wanneer(std::function<bool(UitvaartWizardControllerT &)> aVoorwaarde,
                 std::function<void(UitvaartWizardControllerT &)> anAction, int aRonden = 3000)
    {
        QTimer::singleShot(0, [=, this] {
            auto *w = dynamic_cast<UitvaartWizardControllerT *>(ActiveWizardController());
            if (w && w->View() && w->View()->isVisible() && w->CurrentPage() && w->PendingCommands() == 0
                && aVoorwaarde(*w))
                anAction(*w);
            else if (aRonden > 0)
                wanneer(aVoorwaarde, anAction, aRonden - 1);
            else {
                ADD_FAILURE() << "stopped on " << (w && w->CurrentPage() ? code(*w).toStdString() : "-");
                if (w && w->View()) {
                    dialogs.addAnswer(IDYES);
                    w->View()->CloseButton()->click();
                }
            }
        });
    }

    static QString code(UitvaartWizardControllerT &w) { return w.CurrentPage()->GetView().Plane().getPageCode(); }

    static void foto(UitvaartWizardControllerT &aWizard, const QString &aSuffix)
    {
        QApplication::processEvents();
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(aWizard.View()->grab().save(
                QString(file).replace(QStringLiteral(".png"), aSuffix + QStringLiteral(".png"))));
        }
    }

    // What the walk saw on UV.93.
    struct GezienT
    {
        QStringList paginas;
        QStringList namen;
        std::vector<double> premies;
        double totaal = -1;
        QString volgende;
        bool geweigerdVoorBerekening = false;
    };

    // UV.4 with the insurer, UV.2 answered, UV.93: aVoor on the page, then
    // "Bereken", the figures read, forward, and the window closed.
    GezienT loop(int aVerzekeraar, const QString &aSuffix,
                 std::function<void(TfrmUitvaartPremieMetBerekenKnop &)> aVoor = {})
    {
        GezienT gezien;
        wanneer([](UitvaartWizardControllerT &w) { return code(w) == QStringLiteral("UV.4"); },
                [&, this](UitvaartWizardControllerT &w) {
                    w.View()->resize(1400, 900);
                    gezien.paginas << code(w);
                    kies(*w.Proces().Verzekeraar()->Plane().Verzekeraar, aVerzekeraar);
                    w.View()->ForwardButton()->click();
                    wanneer([](UitvaartWizardControllerT &x) { return code(x) == QStringLiteral("UV.2"); },
                            [&, this](UitvaartWizardControllerT &x) {
                                gezien.paginas << code(x);
                                TfrmUitvaartDekking &f = x.Proces().Dekking()->Plane().Form();
                                for (auto &rij : f.Rijen) {
                                    for (QComboBox *antwoord : rij.antwoord)
                                        if (antwoord->isEnabled())
                                            antwoord->setCurrentIndex(2); // Nee
                                    if (rij.gewenst->isEnabled() && !(rij.gewenst->EditValue().value_or(0) > 0)
                                        && !rij.achternaam->text().isEmpty()) {
                                        rij.gewenst->setEditValue(6000);
                                        rij.gewenst->postEditValue();
                                    }
                                }
                                foto(x, aSuffix + QStringLiteral("-uv2"));
                                if (aVerzekeraar == 3)
                                    dialogs.addAnswer(IDOK); // Klaverblad's reminder
                                x.View()->ForwardButton()->click();
                                wanneer([](UitvaartWizardControllerT &y) { return code(y) == QStringLiteral("UV.93"); },
                                        [&, this](UitvaartWizardControllerT &y) {
                                            gezien.paginas << code(y);
                                            auto *pagina = dynamic_cast<UitvaartPremieMetBerekenKnopPageControllerT *>(
                                                y.CurrentPage());
                                            ASSERT_NE(pagina, nullptr);
                                            TfrmUitvaartPremieMetBerekenKnop &f = pagina->Plane().Form();
                                            if (aVoor)
                                                aVoor(f);
                                            foto(y, aSuffix + QStringLiteral("-uv93"));
                                            // Not calculated yet after a change: leaving is refused.
                                            if (pagina->Stand().herberekenen) {
                                                y.View()->ForwardButton()->click();
                                                run();
                                                gezien.geweigerdVoorBerekening = code(y) == QStringLiteral("UV.93");
                                            }
                                            f.btnBereken->click();
                                            for (const auto &rij : f.Rijen)
                                                if (!rij.edtNaam->text().isEmpty()) {
                                                    gezien.namen << rij.edtNaam->text();
                                                    gezien.premies.push_back(rij.edtPremie->EditValue().value_or(-1));
                                                }
                                            gezien.totaal = f.edtPremie->EditValue().value_or(-1);
                                            foto(y, aSuffix + QStringLiteral("-uv93-berekend"));
                                            y.View()->ForwardButton()->click();
                                            wanneer([](UitvaartWizardControllerT &z) {
                                                        return code(z) != QStringLiteral("UV.93");
                                                    },
                                                    [&, this](UitvaartWizardControllerT &z) {
                                                        gezien.volgende = code(z);
                                                        dialogs.addAnswer(IDYES); // the close question
                                                        z.View()->CloseButton()->click();
                                                    });
                                        });
                            });
                });
        browse->form()->grid()->setCurrentIndex(browse->model().index(0, 0));
        QAction *uitvaart = browse->form()->action(QStringLiteral("&Uitvaart"), QStringLiteral("&Uitvaartverzekering"));
        EXPECT_NE(uitvaart, nullptr);
        if (uitvaart)
            uitvaart->trigger();
        return gezien;
    }

    // The funeral policy of the stored dossier.
    const UitvaartVerzekeringDataT &polis()
    {
        fGelezen = HypotheekDatabaseT::getInstance().openDossier(fHypotheekId);
        EXPECT_TRUE(fGelezen);
        return static_cast<NewDossierDataT &>(*fGelezen->getObject()).LosseProducten.getLosseProducten().getUitvaartVerzekering();
    }

    VerscheeptProductDbT fVerscheept;
    std::unique_ptr<QLockFile> fSlot;
    soaptest::TestCaT fCa;
    std::unique_ptr<soaptest::TlsDienstT> fDienst;
    std::unique_ptr<soaptest::TestCaT::VertrouwT> fVertrouw;
    std::unique_ptr<InstellingT> fAdres, fCid, fUws;
    QString fHypotheekId;
    decltype(HypotheekDatabaseT::getInstance().openDossier(QString())) fGelezen;
};

// The Onderlinge library accepts the shipped product database's rate from
// 1 December 2026 for 40 days.
class ProgramUitvaartOnderlinge : public ProgramUitvaartPremieBereken
{
protected:
    ProgramUitvaartOnderlinge() : ProgramUitvaartPremieBereken(MakeDate(15, 12, 2026) + 0.4) {}
};

} // namespace

TEST_F(ProgramUitvaartPremieBereken, KlaverbladPricesBothInsuredOverTls)
{
    const GezienT g = loop(3, QStringLiteral("-klaverblad"), [](TfrmUitvaartPremieMetBerekenKnop &f) {
        // The quarterly term: the premiums must be asked again.
        f.cmbBetalingsTermijn->setCurrentIndex(f.cmbBetalingsTermijn->findText(QStringLiteral("Kwartaal")));
    });
    EXPECT_EQ(g.paginas, (QStringList{QStringLiteral("UV.4"), QStringLiteral("UV.2"), QStringLiteral("UV.93")}))
        << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(g.geweigerdVoorBerekening);
    ASSERT_EQ(g.premies.size(), 2u) << g.namen.join('|').toStdString();
    EXPECT_GT(g.premies[0], 0) << dialogs.texts().join('|').toStdString();
    EXPECT_GT(g.premies[1], 0);
    EXPECT_NEAR(g.totaal, g.premies[0] + g.premies[1], 0.005);
    EXPECT_NE(g.volgende, QString());
    const UitvaartVerzekeringDataT &p = polis();
    EXPECT_EQ(p.Product.getValue(), QStringLiteral("KBUV"));
    EXPECT_EQ(int(p.termijn.getValue()), 2);
    EXPECT_NEAR(p.totaalPremie.getValue(), g.totaal, 0.005);
    ASSERT_GE(p.UitvaartDekkingPerVerzekerde.getCount(), 1);
    EXPECT_NEAR(p.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0).PremiePM65.getValue(), g.premies[0],
                0.005);
}

TEST_F(ProgramUitvaartPremieBereken, DelaPricesEveryInsuredThroughTheUniversalService)
{
    const GezienT g = loop(4, QStringLiteral("-dela"), [](TfrmUitvaartPremieMetBerekenKnop &f) {
        f.cmbxPremieLooptijd->setCurrentIndex(f.cmbxPremieLooptijd->findText(QStringLiteral("Levenslang")));
        f.Rijen[0].cbDiensten->setChecked(true);
    });
    EXPECT_EQ(g.paginas, (QStringList{QStringLiteral("UV.4"), QStringLiteral("UV.2"), QStringLiteral("UV.93")}))
        << dialogs.texts().join('|').toStdString();
    ASSERT_GE(g.premies.size(), 1u);
    double som = 0;
    for (double premie : g.premies) {
        EXPECT_GT(premie, 0) << g.namen.join('|').toStdString() << dialogs.texts().join('|').toStdString();
        som += premie;
    }
    EXPECT_NEAR(g.totaal, som, 0.005);
    const UitvaartVerzekeringDataT &p = polis();
    EXPECT_EQ(p.Product.getValue(), QStringLiteral("DLUV"));
    EXPECT_EQ(int(p.premieduur.getValue()), 11);
    EXPECT_TRUE(p.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0).Diensten.getValue());
}

TEST_F(ProgramUitvaartOnderlinge, OnderlingePricesTheFirstInsured)
{
    const GezienT g = loop(5, QStringLiteral("-onderlinge"), [](TfrmUitvaartPremieMetBerekenKnop &f) {
        f.cmbBetalingsTermijn->setCurrentIndex(f.cmbBetalingsTermijn->findText(QStringLiteral("Maand")));
    });
    EXPECT_EQ(g.paginas, (QStringList{QStringLiteral("UV.4"), QStringLiteral("UV.2"), QStringLiteral("UV.93")}))
        << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(g.premies.size(), 1u) << g.namen.join('|').toStdString();
    EXPECT_GT(g.premies[0], 0) << dialogs.texts().join('|').toStdString();
    EXPECT_NEAR(g.totaal, g.premies[0], 0.005);
    EXPECT_EQ(polis().Product.getValue(), QStringLiteral("OGUV"));
}
