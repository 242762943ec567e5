#pragma once

// The homes of a household as the adviser types them, through the pages'
// own controls:
//
// - the current home: the living situation chosen on the person pages
//   (tab "Persoon"), then tab "Onderpand" of the current situation: the
//   rent (O.3) or the own home with its mortgage (o.2), and each person's
//   past mortgage-interest deduction (o.6); the old regime's exemption that
//   deduction leaves is asked later, on the calculation's H.1;
// - the home bought (o.4), an existing home or a new build: on the road
//   right after the dashboard's choice of a purchase, or, with the HDN
//   validation on, at the end of the calculation's tab "Onderpand".
//
// o.2 has no control for a loan part's number: the HDN send asks the
// mortgage's number on o.2 itself when it needs it.
//
// No model field is set here: every value goes in through a control adapter
// (SetText/SetValue, then DoChange and DoExit, as the adviser's typing and
// leaving the field do) or a click on the real button. With
// TARVO_PAGES_SCREENSHOT set, each page typed leaves a picture beside it.

#include "core/base/Dates.h"
#include "core/base/Types.h"
#include "pages/housing/HSKoopPage.h"
#include "pages/housing/HuurPage.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/housing/OnderpandProcess.h"
#include "pages/housing/WoningPaginaHulp.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/persons/PersoonAdapters.h"
#include "pages/persons/PersoonForm.h"
#include "pages/persons/PersoonPage.h"
#include "shell/advice/NewDossierMain.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/wizard/WizardView.h"

#include <QRadioButton>
#include <QTabWidget>

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/VeldInvoer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace woning_invoer {

// "Identiek aan woning cliënt" on the partner's page.
inline constexpr int kIdentiekAanClient = Woonsituatie::kIdentiekAanClient;

// One loan part of the current mortgage as o.2 asks it.
struct LeningdeelInvoerT
{
    double oorspronkelijk = 0;
    double box1 = 0;
    double rente = 0;
    int vorm = 1; // "Annuïteitenhypotheek"
    TDateTime ingangsdatum = 0;
    int looptijdMaanden = 0;
    int rvpResterend = 0;
    int rvpOorspronkelijk = 0;
};

// The client's own home and its mortgage (o.2).
struct KoopwoningT
{
    double marktwaarde = 0;
    double wozWaarde = 0;
    double executiewaarde = 0;
    int soortWoning = woning_pagina::kEengezinswoning;
    double eigendomClient = 100;
    // The partner's share, where the page asks it (a couple married on
    // prenuptial terms types both); none leaves the field as it is.
    std::optional<double> eigendomPartner;
    // "Kosten bij eventuele verkoop woning", typed when given.
    double verkoopkosten = 0;
    double hypothecaireInschrijving = 0;
    QString geldverstrekker;
    // "Huidig hypotheeknummer", typed when given.
    QString hypotheeknummer;
    // The energy label's value (EnergielabelEnumerationT), typed when given.
    std::optional<int> energielabel;
    // "Bouwjaar:", typed when given (an HDN application asks for it).
    int bouwjaar = 0;
    std::vector<LeningdeelInvoerT> delen;
};

struct HuidigeWoningT
{
    // The radio buttons of the client's page (Woonsituatie::…).
    int woonsituatieClient = Woonsituatie::kHuurwoning;
    // The partner's page, where there is a partner.
    int woonsituatiePartner = kIdentiekAanClient;
    // O.3, for a rented home.
    double huurPerMaand = 0;
    // o.2, for an owned home.
    std::optional<KoopwoningT> koop;
};

// The couple renting for € 1.150 a month.
inline HuidigeWoningT huurwoningDeVries()
{
    HuidigeWoningT w;
    w.woonsituatieClient = Woonsituatie::kHuurwoning;
    w.huurPerMaand = 1150;
    return w;
}

// Eva's own home with its one annuity part at Kustlicht.
inline HuidigeWoningT koopwoningJansen()
{
    HuidigeWoningT w;
    w.woonsituatieClient = Woonsituatie::kKoopwoning;
    KoopwoningT k;
    k.marktwaarde = 350000;
    k.wozWaarde = 350000;
    k.executiewaarde = 315000;
    k.soortWoning = woning_pagina::kEengezinswoning;
    k.eigendomClient = 100;
    k.hypothecaireInschrijving = 250000;
    k.geldverstrekker = QStringLiteral("Kustlicht");
    LeningdeelInvoerT deel;
    deel.oorspronkelijk = 240000;
    deel.box1 = 200000;
    deel.rente = 3.2;
    deel.vorm = 1;
    deel.ingangsdatum = MakeDate(1, 3, 2017);
    deel.looptijdMaanden = 360;
    deel.rvpResterend = 36;
    deel.rvpOorspronkelijk = 120;
    k.delen.push_back(deel);
    w.koop = k;
    return w;
}

// The De Boers' own home (WOZ € 430.000) with its one annuity part of
// € 210.000 at 4,80 %, two months of its fixed period left.
inline HuidigeWoningT koopwoningDeBoer()
{
    HuidigeWoningT w;
    w.woonsituatieClient = Woonsituatie::kKoopwoning;
    KoopwoningT k;
    k.marktwaarde = 430000;
    k.wozWaarde = 430000;
    k.executiewaarde = 387000;
    k.soortWoning = woning_pagina::kEengezinswoning;
    k.eigendomClient = 50; // the other half is his
    k.hypothecaireInschrijving = 250000;
    k.geldverstrekker = QStringLiteral("Kustlicht");
    LeningdeelInvoerT deel;
    deel.oorspronkelijk = 240000;
    deel.box1 = 210000;
    deel.rente = 4.8;
    deel.vorm = 1;
    deel.ingangsdatum = MakeDate(1, 3, 2017);
    deel.looptijdMaanden = 360;
    deel.rvpResterend = 2;
    deel.rvpOorspronkelijk = 120;
    k.delen.push_back(deel);
    w.koop = k;
    return w;
}

// The home bought, as o.4 asks it.
struct GekochteWoningT
{
    QString straat;
    QString huisnummer;
    QString postcode; // empty: not typed
    QString plaats;
    double marktwaarde = 0;
    // Empty: the page's own proposal (the market value) stays.
    std::optional<double> wozWaarde;
    // Typed where the page lets the adviser change it: with a partner
    // married in community of property the page holds 50 % itself.
    double eigendomspercentage = 100;
    bool nieuwbouw = false;
    int soortWoning = woning_pagina::kEengezinswoning;
    // Asked where the HDN validation is on: "Geen taxatie aanvraag".
    int taxatieVia = 0;
    // "Bouwjaar:", typed when given (an HDN application of an existing
    // home asks for it).
    int bouwjaar = 0;
};

// The couple's new build at its plot in Almere.
inline GekochteWoningT nieuwbouwAlmere()
{
    GekochteWoningT w;
    w.straat = QStringLiteral("Bouwkavel");
    w.huisnummer = QStringLiteral("7");
    w.postcode = QStringLiteral("1315 AB");
    w.plaats = QStringLiteral("Almere");
    w.marktwaarde = 425000;
    w.wozWaarde = 425000;
    w.nieuwbouw = true;
    return w;
}

// The existing home Eva buys.
inline GekochteWoningT kerkstraatUtrecht()
{
    GekochteWoningT w;
    w.straat = QStringLiteral("Kerkstraat");
    w.huisnummer = QStringLiteral("3");
    w.plaats = QStringLiteral("Utrecht");
    w.marktwaarde = 400000;
    return w;
}

inline QString meldingen(const ProgramWizardTest &t)
{
    return t.dialogs.texts().join(QLatin1Char('|'));
}

using veld_invoer::typ;
using veld_invoer::vink;

inline int huidigeTab(const ProgramWizardTest &t)
{
    return t.wizard->View()->Tabs()->currentIndex();
}

// The radio button of a living situation on a person's page.
inline QRadioButton *woonKnop(TfrmPersoon &aForm, int aWoonsituatie)
{
    switch (aWoonsituatie) {
    case Woonsituatie::kKoopwoning:
        return aForm.rbtnKoopwoning;
    case Woonsituatie::kHuurwoning:
        return aForm.rbtnHuurwoning;
    case Woonsituatie::kInwonend:
        return aForm.rbtnInwonend;
    default:
        return aForm.rbtnIdentiek;
    }
}

// The living situation on the person pages of the current situation: from
// the main page through "Huidige situatie", else by the tab "Persoon". The
// adviser clicks the choice on the client's page, goes forward, does the
// same on the partner's page where there is one, and goes forward again;
// the wizard then stands on the first page after the person pages (the
// children's page), still on tab "Persoon".
inline void kiesWoonsituatie(ProgramWizardTest &t, const HuidigeWoningT &aWoning)
{
    if (dynamic_cast<NewDossierMainPageControllerT *>(t.wizard->CurrentPage())) {
        ASSERT_NO_FATAL_FAILURE(t.pickAndGoForward(DossierNode::kHuidigeSituatie));
    } else {
        ASSERT_NO_FATAL_FAILURE(t.selectTab(tabPersoon));
    }
    for (int i = 0; i < 2; ++i) {
        auto *persoon = t.page<PersoonPageControllerT>();
        if (!persoon)
            break;
        TfrmPersoon &form = persoon->Plane().Form();
        QRadioButton *knop =
            woonKnop(form, persoon->IsClient() ? aWoning.woonsituatieClient : aWoning.woonsituatiePartner);
        ASSERT_TRUE(knop->isVisible()) << knop->objectName().toStdString();
        knop->click();
        t.run();
        EXPECT_TRUE(knop->isChecked()) << knop->objectName().toStdString();
        const WizardPageControllerT *voor = t.wizard->CurrentPage();
        t.forward();
        ASSERT_NE(t.wizard->CurrentPage(), voor) << meldingen(t).toStdString();
    }
    ASSERT_EQ(t.page<PersoonPageControllerT>(), nullptr) << meldingen(t).toStdString();
}

// O.3: the client's rent (when both rent, the page carries the partner's
// group as well; the couple rents one home, on the client's name).
inline void typHuur(HuurGegevensPageControllerT &aPagina, const HuidigeWoningT &aWoning)
{
    const HuurGegevensViewPlaneT::GroepT &client = aPagina.Plane().Groep(0);
    ASSERT_TRUE(client.huur->GetVisible());
    typ(*client.huur, aWoning.huurPerMaand);
}

// o.2: the values of the home first (the forced-sale and WOZ values follow
// the market value until typed over), then the mortgage and its parts.
inline void typKoop(HSKoopGegevensPageControllerT &aPagina, const KoopwoningT &aKoop)
{
    HSKoopViewPlaneT &o = aPagina.Plane();
    typ(*o.VVW, aKoop.marktwaarde);
    typ(*o.WOZwaarde, aKoop.wozWaarde);
    typ(*o.Executiewaarde, aKoop.executiewaarde);
    typ(*o.SoortWoning, aKoop.soortWoning);
    typ(*o.PercentageClient, aKoop.eigendomClient);
    if (aKoop.eigendomPartner)
        typ(*o.PercentagePartner, *aKoop.eigendomPartner);
    if (aKoop.verkoopkosten > 0)
        typ(*o.VerkoopKosten, aKoop.verkoopkosten);
    typ(*o.Geldverstrekker, aKoop.geldverstrekker);
    if (!aKoop.hypotheeknummer.isEmpty())
        typ(*o.HypotheekNummer, aKoop.hypotheeknummer);
    if (aKoop.energielabel)
        typ(*o.Energielabel, *aKoop.energielabel);
    if (aKoop.bouwjaar != 0)
        typ(*o.Bouwjaar, aKoop.bouwjaar);
    typ(*o.HypothecaireInschrijving, aKoop.hypothecaireInschrijving);
    ASSERT_LE(aKoop.delen.size(), size_t(TfrmHSKoop::kDelen));
    for (size_t d = 0; d < aKoop.delen.size(); ++d) {
        const LeningdeelInvoerT &deel = aKoop.delen[d];
        const HSKoopViewPlaneT::DeelT &c = o.Deel(int(d));
        typ(*c.oorsprBedrag, deel.oorspronkelijk);
        typ(*c.box1, deel.box1);
        typ(*c.rente, deel.rente);
        typ(*c.vorm, deel.vorm);
        // A start date not given is left empty, as an adviser who does not
        // have it at hand leaves it.
        if (deel.ingangsdatum > 0)
            typ(*c.ingangsdatum, deel.ingangsdatum);
        typ(*c.looptijd, deel.looptijdMaanden);
        typ(*c.rvp, deel.rvpResterend);
        typ(*c.oorsprRvp, deel.rvpOorspronkelijk);
    }
}

// o.6: a person with a mortgage today has had the deduction (the page
// itself answers "Ja" and fills the rows of the current mortgage from o.2);
// a person without one answers "Nee".
inline void beantwoordAftrekVerleden(HypotheekAftrekVerledenPageControllerT &aPagina)
{
    JaNeeControlAdapterT &vraag = *aPagina.Plane().HeeftAftrek;
    if (vraag.IsEmpty())
        typ(vraag, woning_pagina::kNee);
}

// o.4 as the adviser fills it in: the address key by key in the page's
// order without a pause (a postcode the shipped postcode data knows fills
// street and place, which the adviser then types over as she has them; one
// it does not know is said in the line under the postcode, never in a
// question that would take the keys typed next), whether it is a new build,
// the market value and the WOZ value, the kind of home, the share and,
// where asked, through whom a valuation is requested. The page stays shown.
inline void vulGekochteWoning(ProgramWizardTest &t, OnderpandItemPageControllerT &aPagina,
                              const GekochteWoningT &aWoning)
{
    OnderpandViewPlaneT &o = aPagina.Plane();
    const PageFormControlsT &c = o.Form().Controls();
    const auto edit = [&c](const char *aNaam) -> QLineEdit & { return *c.get<QLineEdit>(QLatin1String(aNaam)); };
    t.dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(typ(edit("edtPostcode"), *o.Postcode, aWoning.postcode));
    ASSERT_NO_FATAL_FAILURE(typ(edit("edtHuisnummer"), *o.Huisnummer, aWoning.huisnummer));
    EXPECT_TRUE(t.dialogs.texts().isEmpty()) << meldingen(t).toStdString();
    const QString getypt = QString(aWoning.postcode).remove(QLatin1Char(' ')).toUpper();
    // With its blank, however it was typed: as the field shows it and the
    // message names it.
    const QString postcode = getypt.isEmpty() ? QString() : getypt.left(4) + u' ' + getypt.mid(4);
    const QString regel = veld_invoer::postcodeRegel(o.PostcodeMelding().Regel());
    // A new build's plot is not yet in the postcode data.
    if (!regel.isEmpty()) {
        EXPECT_TRUE(regel.contains(veld_invoer::kPostcodeOnbekend) && regel.contains(postcode))
            << regel.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(typ(edit("edtStraatnaam"), *o.Straatnaam, aWoning.straat));
    ASSERT_NO_FATAL_FAILURE(typ(edit("edtPlaats"), *o.Plaats, aWoning.plaats));
    EXPECT_EQ(o.Postcode->GetText(), postcode);
    EXPECT_EQ(o.Huisnummer->GetText(), aWoning.huisnummer);
    EXPECT_EQ(o.Straatnaam->GetText(), aWoning.straat);
    EXPECT_EQ(o.Plaats->GetText(), aWoning.plaats);
    if (o.Nieuwbouw->GetVisible())
        vink(*o.Nieuwbouw, aWoning.nieuwbouw);
    typ(*o.VVW, aWoning.marktwaarde);
    if (aWoning.wozWaarde)
        typ(*o.WOZwaarde, *aWoning.wozWaarde);
    typ(*o.SoortWoning, aWoning.soortWoning);
    if (aWoning.bouwjaar != 0)
        typ(*o.Bouwjaar, aWoning.bouwjaar);
    if (o.Eigendomspercentage->GetVisible() && o.Eigendomspercentage->GetEnabled())
        typ(*o.Eigendomspercentage, aWoning.eigendomspercentage);
    if (o.TaxatieVia->GetVisible() && o.TaxatieVia->GetEnabled() && o.TaxatieVia->IsEmpty())
        typ(*o.TaxatieVia, aWoning.taxatieVia);
    EXPECT_TRUE(t.dialogs.texts().isEmpty()) << meldingen(t).toStdString();
}

// o.4 on the road right after the dashboard's choice of a purchase, filled
// in and left with "Volgende": the wizard then stands on the collateral
// choice, which lists the home.
inline void typGekochteWoning(ProgramWizardTest &t, const GekochteWoningT &aWoning)
{
    auto *pagina = t.page<OnderpandItemPageControllerT>();
    ASSERT_NE(pagina, nullptr) << meldingen(t).toStdString();
    ASSERT_NO_FATAL_FAILURE(vulGekochteWoning(t, *pagina, aWoning));
    t.schermafdruk(QStringLiteral("-o.4-gekocht"));
    t.forward();
    ASSERT_NE(t.page<OnderpandKeuzePageControllerT>(), nullptr) << meldingen(t).toStdString();
}

// The pages of tab "Onderpand" from the one shown, each typed and left with
// "Volgende", until the wizard leaves the tab: in the current situation it
// then stands on the first page of the tab "Voorzieningen". In a
// calculation with the HDN validation on, whose inventory steps come before
// its own, the tab ends with o.4, the property to finance: aGekocht fills
// it in.
inline void typOnderpandTab(ProgramWizardTest &t, const HuidigeWoningT &aWoning,
                            const GekochteWoningT *aGekocht = nullptr)
{
    ASSERT_EQ(huidigeTab(t), tabOnderpand);
    for (int i = 0; i < 8 && huidigeTab(t) == tabOnderpand; ++i) {
        if (auto *huur = t.page<HuurGegevensPageControllerT>()) {
            ASSERT_NO_FATAL_FAILURE(typHuur(*huur, aWoning));
        }
        if (auto *koop = t.page<HSKoopGegevensPageControllerT>()) {
            ASSERT_TRUE(aWoning.koop.has_value()) << "o.2 shows for a rented home";
            ASSERT_NO_FATAL_FAILURE(typKoop(*koop, *aWoning.koop));
        }
        if (auto *aftrek = t.page<HypotheekAftrekVerledenPageControllerT>())
            beantwoordAftrekVerleden(*aftrek);
        if (auto *gekocht = t.page<OnderpandItemPageControllerT>()) {
            ASSERT_NE(aGekocht, nullptr) << "o.4 asks the property to finance";
            ASSERT_NO_FATAL_FAILURE(vulGekochteWoning(t, *gekocht, *aGekocht));
        }
        WizardPageControllerT *voor = t.wizard->CurrentPage();
        t.schermafdruk(QStringLiteral("-") + voor->GetView().Plane().getPageCode());
        t.dialogs.clear();
        t.forward();
        ASSERT_NE(t.wizard->CurrentPage(), voor)
            << voor->GetView().Plane().getPageCode().toStdString() << ": " << meldingen(t).toStdString();
    }
    ASSERT_NE(huidigeTab(t), tabOnderpand) << meldingen(t).toStdString();
}

// The current home from the main page or any page of the current
// situation: the living situation on tab "Persoon", then tab "Onderpand"
// typed until the wizard leaves it.
inline void typHuidigeWoning(ProgramWizardTest &t, const HuidigeWoningT &aWoning)
{
    ASSERT_NO_FATAL_FAILURE(kiesWoonsituatie(t, aWoning));
    ASSERT_NO_FATAL_FAILURE(t.selectTab(tabOnderpand));
    ASSERT_NO_FATAL_FAILURE(typOnderpandTab(t, aWoning));
}

// H.1, the calculation's first page: the exemption of the old regime that
// the past deduction leaves ("Bedrag vrijstelling nieuwe regime"), which
// the page asks and does not let empty. The wizard stays on H.1.
inline void typVrijstellingOudRegime(ProgramWizardTest &t, double aBedrag)
{
    auto *h1 = t.page<ScenarioSelectiePageControllerT>();
    ASSERT_NE(h1, nullptr) << meldingen(t).toStdString();
    ASSERT_TRUE(h1->Plane().edtOudRegimeSaldo->GetVisible());
    typ(*h1->Plane().edtOudRegimeSaldo, aBedrag);
}

} // namespace woning_invoer
