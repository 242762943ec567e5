// The HDN process in the running program on the reference household (the
// reference advice dossier, whose client has a job): its
// dossier opened from the browse window with HDN validation on, the advice
// item, then the tab "HDN" as the adviser picks it. The process lands on
// the header page HDN.2 with the remarks and loan-part rows of the shipped
// arrangement "KL"; the adviser goes on to the collateral page HDN.3, the
// applicant page HDN.1 and, the client having a job, the employer page
// HDN.5 with the employer's name from the income pages, where the
// employer's postcode typed key by key fills street and place from the
// shipped postcode data, and reaches the send page HDN.4. What the pages ask is stored in the dossier.

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "pages/hdn/HDNProces.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/VeldInBeeld.h"
#include "ui/wizard/WizardView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <utility>

#include "tests/shell/startup/HDNPaginasWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace program_hdn_paginas_test {

class ProgramHDNPaginas : public ProgramWizardTest
{
protected:
    ProgramHDNPaginas() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Referentie HDN"), QStringLiteral("Referentie"), [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::referentieAdviesDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            aDossier.HDNActief.setValue(true);
        });
    }

    // The forward button with what the shown page asks filled in first; the
    // page that follows, and no message on the way.
    void verder()
    {
        dialogs.clear();
        forward();
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    }

    VerscheeptProductDbT fVerscheept;
};

// HDN.3 in the window on a laptop, every field filled but the renovation
// deposit's choice and the page scrolled down to its last fields:
// "Volgende" stops with the message that names the choice, and the choice
// is scrolled back into sight, has the focus and its outline, so the
// adviser sees which field is meant.
TEST_F(ProgramHDNPaginas, TheDepositChoiceThatStopsNextIsShownOutlinedInSight)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_TRUE(wizard->GetRequiredCheck()) << "HDN validation is on";
    WizardViewT &view = *wizard->View();
    view.resize(page_layout::kLaptopBreedte - 20, page_layout::kLaptopHoogte - 120);
    dialogs.clear();
    selectTab(tabHDN);
    auto *header = page<HDNHeaderPageControllerT>();
    ASSERT_NE(header, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    header->Plane().Adviesmatch->SetValue(0);
    header->Changed(header->Plane().Adviesmatch);
    hdn_walk::vulHDNPagina(header, *wizard->GetDossierData());
    verder();
    auto *onderpand = page<HDNOnderpandPageControllerT>();
    ASSERT_NE(onderpand, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    HDNOnderpandViewPlaneT &o = onderpand->Plane();
    o.MutatieMelding->SetValue(0);
    o.GemeenteNaam->SetText(QStringLiteral("almere"));
    onderpand->ControlExit(o.GemeenteNaam);
    hdn_walk::vulHDNPagina(onderpand, *wizard->GetDossierData());
    o.VerbouwDepot->Clear();
    auto *depot = o.Form().Controls().get<QComboBox>(QStringLiteral("cmbbxVerbouwDepot"));
    ASSERT_NE(depot, nullptr);
    QScrollArea *scroll = nullptr;
    for (QWidget *w = depot->parentWidget(); w && !scroll; w = w->parentWidget())
        scroll = qobject_cast<QScrollArea *>(w);
    ASSERT_NE(scroll, nullptr) << "the page scrolls in the window";
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const auto inBeeld = [&] {
        return scroll->viewport()->rect().contains(QRect(depot->mapTo(scroll->viewport(), QPoint(0, 0)), depot->size()));
    };
    ASSERT_FALSE(inBeeld()) << "the choice lies above the window's edge at the page's end";

    dialogs.clear();
    forward();
    EXPECT_NE(page<HDNOnderpandPageControllerT>(), nullptr) << "the page stays";
    // The choice is a required field: with the HDN validation on, the
    // required-field check names it before the page's own check would.
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("Het veld [Verbouwingsdepot] dient ingevuld te worden.")))
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    QApplication::processEvents();
    EXPECT_TRUE(inBeeld());
    EXPECT_EQ(view.focusWidget(), depot);
    QWidget *omlijning = OmlijningVan(depot);
    ASSERT_NE(omlijning, nullptr);
    EXPECT_TRUE(omlijning->isVisible());
    schermafdruk(QStringLiteral("-hdn3-depot"));
}

TEST_F(ProgramHDNPaginas, TheTabHDNWalksTheHeaderCollateralApplicantAndEmployerPagesToTheSendPage)
{
    openFromBrowseWithoutMessages();
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_TRUE(wizard->GetRequiredCheck()) << "HDN validation is on";
    WizardViewT &view = *wizard->View();
    view.resize(1280, 900);
    ASSERT_TRUE(view.IsTabVisible(tabHDN));
    dialogs.clear();
    selectTab(tabHDN);
    EXPECT_EQ(view.Tabs()->currentIndex(), tabHDN);

    // HDN.2: the shipped arrangement is found, its loan parts open their
    // commission amounts.
    auto *header = page<HDNHeaderPageControllerT>();
    ASSERT_NE(header, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    HDNHeaderViewPlaneT &h = header->Plane();
    EXPECT_EQ(h.getPageCode(), QStringLiteral("HDN.2"));
    EXPECT_EQ(h.TitleCaption->GetCaption(), QStringLiteral("Offerteaanvraag"));
    EXPECT_TRUE(h.GetProvisiebedragLD(0)->GetEnabled());
    EXPECT_TRUE(h.GetProvisiebedragLD(2)->GetEnabled());
    EXPECT_FALSE(h.GetProvisiebedragLD(4)->GetEnabled()) << "the fifth loan part is not used";
    EXPECT_TRUE(h.WelkeFDGroep->GetVisible());
    EXPECT_EQ(h.VoorlopigeOfferte->GetValueName(), QStringLiteral("Nee"));
    schermafdruk(QStringLiteral("-hdn2"));
    h.Tekstregels[0]->SetText(QStringLiteral("Graag een offerte met rentebedenktijd"));
    h.Adviesmatch->SetValue(0);
    header->Changed(h.Adviesmatch);
    hdn_walk::vulHDNPagina(header, *wizard->GetDossierData());
    verder();

    // HDN.3 on the purchase of an existing home.
    auto *onderpand = page<HDNOnderpandPageControllerT>();
    ASSERT_NE(onderpand, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    HDNOnderpandViewPlaneT &o = onderpand->Plane();
    EXPECT_EQ(o.getPageCode(), QStringLiteral("HDN.3"));
    EXPECT_TRUE(o.AchterstalligOnderhoudbdrHS->GetEnabled()) << "a purchase of an existing home";
    EXPECT_EQ(o.AchterstalligOnderhoudbdrHS->IsRequired(), wizard->GetDossierData()->getHypotheekBerekening()->getNHG())
        << "required in an NHG calculation";
    EXPECT_FALSE(o.AchterstalligOnderhoudbdrTS->GetEnabled());
    EXPECT_TRUE(o.MutatieMelding->IsRequired());
    schermafdruk(QStringLiteral("-hdn3"));
    o.VerbouwDepot->SetValue(1);
    onderpand->Changed(o.VerbouwDepot);
    o.MutatieMelding->SetValue(0);
    o.GemeenteNaam->SetText(QStringLiteral("almere"));
    onderpand->ControlExit(o.GemeenteNaam);
    hdn_walk::vulHDNPagina(onderpand, *wizard->GetDossierData());
    verder();

    // HDN.1: the household has a partner; the client's job runs on.
    auto *aanvrager = page<HDNAanvragerPageControllerT>();
    ASSERT_NE(aanvrager, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    HDNAanvragerViewPlaneT &a = aanvrager->Plane();
    EXPECT_EQ(a.getPageCode(), QStringLiteral("HDN.1"));
    EXPECT_TRUE(a.Partner.Geboorteplaats->GetEnabled());
    EXPECT_EQ(a.Client.Inkomenduur->GetValue(), 999);
    EXPECT_FALSE(a.Client.Inkomenduur->GetEnabled());
    schermafdruk(QStringLiteral("-hdn1"));
    for (HDNAanvragerPersoonT *p : {&a.Client, &a.Partner}) {
        p->HDNLXSoortPartij->SetValue(0);
        aanvrager->Changed(p->HDNLXSoortPartij);
    }
    hdn_walk::vulHDNPagina(aanvrager, *wizard->GetDossierData());
    // The two columns share their labels: a required field left empty is
    // named with its person, "Volgende" staying on the page.
    for (const auto &[persoon, van] : {std::pair{&a.Client, "de cliënt"}, std::pair{&a.Partner, "de partner"}}) {
        SCOPED_TRACE(van);
        persoon->HDNLXSoortPartij->Clear();
        dialogs.clear();
        forward();
        EXPECT_EQ(page<HDNAanvragerPageControllerT>(), aanvrager) << "the page stays";
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Het veld [Soort partij] van %1 dient ingevuld te worden.")
                                                   .arg(QString::fromUtf8(van))});
        persoon->HDNLXSoortPartij->SetValue(0);
        aanvrager->Changed(persoon->HDNLXSoortPartij);
    }
    verder();
    HypotheekBerekeningItemDataT *b = wizard->GetDossierData()->getHypotheekBerekening();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->HDNgevalideerd.getValue()) << "the applicant page validated the application";

    // HDN.5: the client's employer from the income pages.
    auto *werkgever = page<HDNWerkgeverPageControllerT>();
    ASSERT_NE(werkgever, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    HDNWerkgeverViewPlaneT &w = werkgever->Plane();
    EXPECT_EQ(w.getPageCode(), QStringLiteral("HDN.5"));
    EXPECT_TRUE(w.Client[0].groep->GetVisible());
    EXPECT_FALSE(w.Client[0].naam->GetEnabled());
    const InkomenItemDataT &loon = wizard->GetDossierData()
                                       ->HuidigeSituatie.getHuidigeSituatie()
                                       .InkomenGegevens.getAnalyseInkomen()
                                       .LoonInkomensClient.getItems(0);
    EXPECT_EQ(w.Client[0].naam->GetText(), loon.NaamWerkgever.getValue());
    // The adviser types the employer's house number and then, key by key,
    // its postcode into the masked edit; leaving it, the shipped postcode
    // data fills street and place without a question.
    w.Client[0].straat->SetText(QString());
    w.Client[0].plaats->SetText(QString());
    w.Client[0].huisnummer->SetText(QStringLiteral("10"));
    w.Client[0].huisnummer->DoExit();
    auto *postcode = w.Form().Controls().get<QLineEdit>(QStringLiteral("edtClientPostcodeWerkgever1"));
    ASSERT_NE(postcode, nullptr);
    postcode->setFocus();
    postcode->selectAll();
    QTest::keyClick(postcode, Qt::Key_Delete);
    postcode->home(false);
    dialogs.clear();
    QTest::keyClicks(postcode, QStringLiteral("6229ga"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(postcode->text(), QStringLiteral("6229 GA"));
    w.Client[0].postcode->DoExit();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.Client[0].straat->GetText(), QStringLiteral("Limburglaan"));
    EXPECT_EQ(w.Client[0].plaats->GetText(), QStringLiteral("Maastricht"));
    schermafdruk(QStringLiteral("-hdn5"));
    hdn_walk::vulHDNPagina(werkgever, *wizard->GetDossierData());
    verder();

    auto *verzenden = page<HDNVerzendenPageControllerT>();
    ASSERT_NE(verzenden, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(verzenden->Plane().getPageCode(), QStringLiteral("HDN.4"));

    // What the pages asked is in the dossier.
    NewDossierDataT &dossier = *wizard->GetDossierData();
    EXPECT_EQ(dossier.Status.getObject().statusHDN.getObject().HDN.getHDNHeader().Tekstregel1.getValue(),
              QStringLiteral("Graag een offerte met rentebedenktijd"));
    EXPECT_EQ(dossier.HuidigeSituatie.getHuidigeSituatie()
                  .OnderpandGegevens.getAnalyseOnderpand()
                  .Onderpand.getOnderpandItem()
                  .HOGemeenteNaam.getValue(),
              QStringLiteral("Almere"));
    EXPECT_EQ(loon.HOStraatnaamWerkgever.getValue(), QStringLiteral("Limburglaan"));
    EXPECT_EQ(loon.HOPostcodeWerkgever.getValue(), QStringLiteral("6229 GA"));
    EXPECT_EQ(loon.PLaatsWerkgever.getValue(), QStringLiteral("Maastricht"));
    EXPECT_TRUE(dossier.HuidigeSituatie.getHuidigeSituatie()
                    .AlgemeneGegevens.getAnalyseAlgemeen()
                    .ClientGegevens.HOHoofdAansprakelijk.getValue());
}

} // namespace program_hdn_paginas_test
