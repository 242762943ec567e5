#pragma once

// The adviser's road to an HDN application in the program walks: the
// office's details typed in the office settings of the browse window,
// "Volgende" through the calculation to page HDN.4 with each page answered
// as the adviser does, and the page's create button.

#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/clientprofile/KeurmerkPages.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/justification/CompliancePage.h"
#include "pages/justification/RapportageAdviesPage.h"
#include "pages/persons/PersoonAdapters.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "ui/controls/FormRunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QListWidget>

#include <functional>
#include <optional>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/HDNPaginasWalk.h"
#include "tests/shell/startup/HDNSchemaControle.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace hdn_aanvraag {

inline QString meldingen(const ProgramWizardTest &t)
{
    return t.dialogs.texts().join(QLatin1Char('|'));
}
inline QString code(const ProgramWizardTest &t)
{
    WizardPageControllerT *p = t.wizard ? t.wizard->CurrentPage() : nullptr;
    return p ? p->GetView().Plane().getPageCode() : QString();
}

// The office record as the walk found it, put back when the walk is done:
// the tests that follow in the same program see the installation's own.
class BewaardKantoorT
{
public:
    BewaardKantoorT()
    {
        if (KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData()) {
            fKopie.assign(*kantoor);
            fBewaard = true;
        }
    }
    ~BewaardKantoorT()
    {
        KantoorDatabaseT *kantoren = fBewaard ? KantoorDatabaseT::getInstance() : nullptr;
        if (KantoorDataT *kantoor = kantoren ? kantoren->getKantoorData() : nullptr) {
            kantoor->assign(fKopie);
            kantoren->saveKantoor();
        }
    }
    BewaardKantoorT(const BewaardKantoorT &) = delete;
    BewaardKantoorT &operator=(const BewaardKantoorT &) = delete;

private:
    KantoorDataT fKopie;
    bool fBewaard = false;
};

// The files a walk places below a folder (the demonstration installation's
// out folder): removed when the walk is done, so a later test that sends
// what it finds there sees only its own.
class GeplaatsteBestandenT
{
public:
    explicit GeplaatsteBestandenT(QString aMap) : fMap(std::move(aMap)), fVoor(bestanden()) {}
    ~GeplaatsteBestandenT()
    {
        for (const QString &bestand : bestanden())
            if (!fVoor.contains(bestand))
                QFile::remove(bestand);
    }
    GeplaatsteBestandenT(const GeplaatsteBestandenT &) = delete;
    GeplaatsteBestandenT &operator=(const GeplaatsteBestandenT &) = delete;

private:
    QStringList bestanden() const
    {
        QStringList lijst;
        for (QDirIterator it(fMap, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            lijst << it.next();
        return lijst;
    }
    QString fMap;
    QStringList fVoor;
};

// On the settings' tab "Communicatie", group "TP-nummer": the row of the
// company when the list holds one (a new office holds the demonstration
// numbers: the adviser types hers over them), else a new row with the
// company picked. The company list's names go to someMaatschappijen.
inline void kiesTPRij(TfrmKantoorInstellingen &f, const QString &aMaatschappij, QStringList &someMaatschappijen)
{
    for (int i = 0; i < f.cmbxTPIDMij->count(); ++i)
        someMaatschappijen << f.cmbxTPIDMij->itemText(i);
    const QList<QListWidgetItem *> rij = f.lstbxTPIDSelecteren->findItems(aMaatschappij, Qt::MatchExactly);
    if (rij.isEmpty()) {
        f.btnTPIDToevoegen->click();
        f.cmbxTPIDMij->setCurrentIndex(f.cmbxTPIDMij->findText(aMaatschappij));
        return;
    }
    QTabBar *tabs = f.pageControl->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QLatin1String("Communicatie"))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    f.lstbxTPIDSelecteren->scrollToItem(rij.first());
    QTest::mouseClick(f.lstbxTPIDSelecteren->viewport(), Qt::LeftButton, {},
                      f.lstbxTPIDSelecteren->visualItemRect(rij.first()).center());
    EXPECT_EQ(f.cmbxTPIDMij->currentText(), aMaatschappij);
}

// The office settings from the browse window's menu "Instellingen",
// "Kantoor": the office's name, address, AFM, HDN and SHS numbers, and
// the intermediary number at the lender of the calculation, typed into
// the settings' own fields; "OK" stores them.
inline void vulKantoorIn(ProgramWizardTest &t, const QString &aGeldverstrekker)
{
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_NE(kantoor, nullptr);
    // The adviser runs her own office: she logged in as the administrator
    // the installation made.
    const QString ik = EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam();
    GebruikerDataT *beheerder = kantoor->getGebruiker(ik);
    ASSERT_NE(beheerder, nullptr) << ik.toStdString();
    ASSERT_TRUE(beheerder->Beheerderrechten.getValue()) << ik.toStdString();
    QAction *item = t.browse->form()->action(QStringLiteral("I&nstellingen"), QStringLiteral("&Kantoor"));
    ASSERT_NE(item, nullptr);
    QStringList lenders;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto *f = qobject_cast<TfrmKantoorInstellingen *>(&aForm);
        if (!f)
            return aForm.result();
        for (auto [veld, tekst] : {std::pair{f->edtBedrijfsnaam, "Adviesbureau De Toekomst"},
                                   std::pair{f->edtBedrijfStraatnaam, "Marktplein"},
                                   std::pair{f->edtBedrijfHuisnummer, "12"},
                                   std::pair{f->edtBedrijfPostcode, "1315 AB"},
                                   std::pair{f->edtBedrijfWoonplaats, "Almere"},
                                   std::pair{f->edtBedrijfTelefoon, "036-1234567"},
                                   std::pair{f->edtAFMNummer, "12000345"},
                                   std::pair{f->edtHDNNummer, "123456"},
                                   std::pair{f->edtSHSNummer, "4711"}})
            veld->setText(QString::fromUtf8(tekst));
        // Her own name on the tab "Gebruikers", for the applications' contact.
        QListWidget *gebruikers = f->lstbxGebruikerSelecteren;
        QTabBar *tabs = f->pageControl->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QLatin1String("Gebruikers"))
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        const QList<QListWidgetItem *> rij = gebruikers->findItems(ik + QStringLiteral(" ("), Qt::MatchStartsWith);
        EXPECT_EQ(rij.size(), 1) << ik.toStdString();
        if (!rij.isEmpty()) {
            gebruikers->scrollToItem(rij.first());
            QTest::mouseClick(gebruikers->viewport(), Qt::LeftButton, {},
                              gebruikers->visualItemRect(rij.first()).center());
            for (auto [veld, tekst] : {std::pair{f->edtUserAchternaam, "Visser"},
                                       std::pair{f->edtUserVoorletters, "A."},
                                       std::pair{f->edtUserEmail, "a.visser@detoekomst.nl"},
                                       std::pair{f->edtUserTelefoon, "036-1234568"}})
                veld->setText(QString::fromUtf8(tekst));
            f->rdbtnVrouw->click();
        }
        kiesTPRij(*f, aGeldverstrekker, lenders);
        f->edtTPIDTPNr->setText(QStringLiteral("TP-4711"));
        f->btnOK->click();
        return f->result();
    });
    item->trigger();
    ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmKantoorInstellingen")}) << meldingen(t).toStdString();
    ASSERT_TRUE(lenders.contains(aGeldverstrekker)) << lenders.join(QLatin1Char('|')).toStdString();
    kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    ASSERT_EQ(kantoor->AFMNummer.getValue(), QStringLiteral("12000345")) << meldingen(t).toStdString();
    ASSERT_EQ(kantoor->TPIDs.getTPNummer(aGeldverstrekker), QStringLiteral("TP-4711"));
    ASSERT_EQ(kantoor->getGebruiker(ik)->Achternaam.getValue(), QStringLiteral("Visser")) << meldingen(t).toStdString();
}

// B.4, the insurance questions a life or term-life application asks: no
// insurance ever refused or cancelled, none with a higher premium or an
// exclusion, no other term-life insurance running.
inline void beantwoordVragenlijst(ProgramWizardTest &t)
{
    auto *b4 = t.page<CompliancePageControllerT>();
    ASSERT_NE(b4, nullptr) << code(t).toStdString();
    ComplianceViewPlaneT &p = b4->Plane();
    for (int vraag = 0; vraag < kComplianceVragen; ++vraag) {
        const ComplianceViewPlaneT::SectieT &s = p.Sectie(vraag);
        if (s.antwoordTekst) {
            s.antwoordTekst->SetItemIndex(int(s.antwoordTekst->GetItems().indexOf(QStringLiteral("Nee"))));
            s.antwoordTekst->DoChange();
        } else {
            s.antwoordKeuze->SetValue(2);
            s.antwoordKeuze->DoChange();
        }
        ASSERT_EQ(p.Antwoord(vraag), QStringLiteral("Nee")) << vraag;
    }
}

// "Volgende" until aDoel holds, answering each page as the adviser does: no
// mortgage interest relief before where it is asked, no valuation through
// the program, what the HDN data pages require, ten years fixed,
// the construction's checks passed over as a discussion case, the
// insurance questions of an insurance application, the quality-mark texts,
// the advice report without the AFM lists.
inline void volgendeTot(ProgramWizardTest &t, const std::function<bool()> &aDoel, const char *aDoelNaam)
{
    for (int stap = 0; stap < 40 && !aDoel(); ++stap) {
        if (auto *o6 = t.page<HypotheekAftrekVerledenPageControllerT>(); o6 && o6->Plane().HeeftAftrek->IsEmpty()) {
            o6->Plane().HeeftAftrek->SetValue(2);
            o6->Plane().HeeftAftrek->DoChange();
            ASSERT_EQ(o6->Plane().HeeftAftrek->GetValueName(), QStringLiteral("Nee"));
        }
        // A home bought without a valuation asked through the program.
        if (auto *woning = t.page<OnderpandItemPageControllerT>();
            woning && woning->Plane().TaxatieVia->GetVisible() && woning->Plane().TaxatieVia->IsEmpty()) {
            woning->Plane().TaxatieVia->SetValue(0);
            woning->Plane().TaxatieVia->DoChange();
            ASSERT_EQ(woning->Plane().TaxatieVia->GetValueName(), QStringLiteral("Geen taxatie aanvraag"));
        }
        if (auto *c2 = t.page<LeningdeelPageControllerT>()) {
            const QStringList perioden = c2->Plane().cmbxRentevastperiode->GetItems();
            c2->Plane().cmbxRentevastperiode->SetItemIndex(int(perioden.indexOf(QStringLiteral("10 jaar vast"))));
            c2->Plane().cmbxRentevastperiode->DoChange();
        }
        if (auto *cv = t.page<ConstructieValidatiePageControllerT>(); cv && !cv->Plane().chkNegeerValidatie->GetValue()) {
            cv->Plane().chkNegeerValidatie->SetValue(true);
            cv->Plane().chkNegeerValidatie->DoChange();
        }
        if (auto *rag = t.page<RapportageAdviesPageControllerT>()) {
            rag->Plane().cmbxAFMInPFAVerwerken->SetValue(2);
            rag->Plane().cmbxAFMInPFAVerwerken->DoChange();
        }
        constructie_walk::motiveerNormoverschrijding(t);
        // The HDN data pages: what the lender requires, through their controls.
        hdn_walk::vulHDNPagina(t.wizard->CurrentPage(), *t.wizard->GetDossierData());
        if (t.page<CompliancePageControllerT>()) {
            ASSERT_NO_FATAL_FAILURE(beantwoordVragenlijst(t));
        }
        if (auto *km = t.page<KeurmerkPageControllerT>())
            for (StringControlAdapterT *memo : km->Plane().memos)
                memo->SetText(QStringLiteral("Motivering van de adviseur"));
        const WizardPageControllerT *voor = t.wizard->CurrentPage();
        // "Wilt u toch doorgaan?" of a lender that may turn the loan down.
        t.dialogs.addAnswer(IDYES);
        t.forward();
        ASSERT_NE(t.wizard->CurrentPage(), voor) << code(t).toStdString() << ": " << meldingen(t).toStdString();
    }
    ASSERT_TRUE(aDoel()) << aDoelNaam << " not reached, on " << code(t).toStdString() << ": "
                         << meldingen(t).toStdString();
}

// "Volgende" until HDN.4.
inline void volgendeTotVerzenden(ProgramWizardTest &t)
{
    volgendeTot(t, [&t] { return t.page<HDNVerzendenPageControllerT>() != nullptr; }, "HDN.4");
}

// On the dossier page: menu "HDN", "Aanzetten valideren voor geldig HDN
// bericht", which shows the HDN data pages and the send group of HDN.4.
inline void zetHDNValidatieAan(ProgramWizardTest &t)
{
    QAction *item = t.wizard->View()->MenuItem(QStringLiteral("&HDN"), QStringLiteral("Valideer voor geldig HDN bericht"));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->text(), QStringLiteral("Aanzetten valideren voor geldig HDN bericht"));
    item->trigger();
    t.run();
    // A dossier without a calculation yet keeps the switch for the first
    // one; the menu then offers to switch it off.
    ASSERT_EQ(item->text(), QStringLiteral("Uitzetten valideren voor geldig HDN bericht")) << meldingen(t).toStdString();
    if (t.wizard->GetDossierData()->Scenarios.getCount() > 0) {
        ASSERT_TRUE(t.wizard->GetRequiredCheck()) << meldingen(t).toStdString();
    }
}

// The one message the walk placed in the demonstration installation's out
// folder since aVoor, its name and bytes; the errors libxml2 finds in it
// against the schema the installation generated for the definition the
// message was prepared from.
struct GeplaatstBerichtT
{
    QString naam;
    QByteArray bytes;
    QStringList schemaFouten;
};
inline void leesGeplaatstBericht(const QString &aDemonstratie, const QStringList &aVoor, const HDNObjectT &anObject,
                                 GeplaatstBerichtT &aBericht)
{
    const QDir outdir(QDir(aDemonstratie).filePath(HDNDemonstratie::kOutMap));
    QStringList nieuw = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    for (const QString &oud : aVoor)
        nieuw.removeAll(oud);
    ASSERT_EQ(nieuw.size(), 1) << nieuw.join(QLatin1Char('|')).toStdString();
    aBericht.naam = nieuw.first();
    QFile bericht(outdir.filePath(aBericht.naam));
    ASSERT_TRUE(bericht.open(QIODevice::ReadOnly));
    aBericht.bytes = bericht.readAll();
    QFile xsd(QDir(aDemonstratie).filePath(HDNDemonstratie::kSchemaMap + QLatin1Char('/') +
                                           QFileInfo(anObject.DefinitieBestand()).completeBaseName() +
                                           QStringLiteral(".xsd")));
    ASSERT_TRUE(xsd.open(QIODevice::ReadOnly)) << xsd.fileName().toStdString();
    aBericht.schemaFouten = hdn_schema::fouten(xsd.readAll(), aBericht.bytes);
}

// The message the open calculation's application placed, read as above.
inline void leesAangemaaktBericht(const ProgramWizardTest &t, const QString &aDemonstratie, const QStringList &aVoor,
                                  GeplaatstBerichtT &aBericht)
{
    auto *hdn = dynamic_cast<HDNObjectT *>(t.wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    ASSERT_NO_FATAL_FAILURE(leesGeplaatstBericht(aDemonstratie, aVoor, *hdn, aBericht));
}

// The dossier's own folder, where the writer keeps its copy of the message.
inline QString dossierMap(const NewDossierDataT &aDossier)
{
    return QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder())
        .filePath(aDossier.HypotheekId.getValue());
}

inline QAbstractButton *aanmaakKnop(const ProgramWizardTest &t)
{
    auto *verzenden = t.page<HDNVerzendenPageControllerT>();
    auto *knop = verzenden ? qobject_cast<QAbstractButton *>(
                                 verzenden->Plane().Form().control(QStringLiteral("btnHDNAanmaken")))
                           : nullptr;
    // Only a button the adviser sees can be pressed.
    return knop && knop->isVisible() && knop->isEnabled() ? knop : nullptr;
}

} // namespace hdn_aanvraag
