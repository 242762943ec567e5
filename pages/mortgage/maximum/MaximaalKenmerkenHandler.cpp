#include "pages/mortgage/maximum/MaximaalKenmerkenHandler.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/catalogue/LoanEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/ScenarioItemProcess.h"
#include "pages/mortgage/maximum/MaximaalKenmerkenForm.h"
#include "products/productdb/ValWaarden.h"
#include "ui/controls/DravelinControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <cmath>
#include <set>

namespace {

// The numbered values the tab reads.
constexpr int kWaardeMaandenPasseren = 165;
constexpr int kMaandenPasserenStandaard = 3;

bool isPaneel(const KenmerkPaneelT &aPaneel, const char *aNaam)
{
    return qstrcmp(aPaneel.naam, aNaam) == 0;
}

bool vanPaneel(const KenmerkOptieT &anOptie, const KenmerkPaneelT &aPaneel)
{
    return qstrcmp(anOptie.paneel, aPaneel.naam) == 0;
}

bool heeftLabel(const KenmerkOptieT &anOptie)
{
    return *anOptie.aan || *anOptie.uit;
}

} // namespace

MaximaalKenmerkenT::MaximaalKenmerkenT(const MaximaalKenmerkWidgetsT &aWidgets, QListWidget *aLijst,
                                       MaximaalKenmerkDienstenT aDiensten)
    : fWidgets(aWidgets), fLijst(aLijst), fDiensten(std::move(aDiensten))
{
    if (!fDiensten.waarde)
        fDiensten.waarde = [](int anId, double aStandaard) {
            return ValWaardenT::Instance().GetWaarde(anId, aStandaard);
        };
    for (const KenmerkOptieT &optie : kKenmerkOpties)
        if (optie.soort == KenmerkControlT::Keuze)
            vulKeuze(fWidgets.get<QComboBox>(QString::fromLatin1(optie.naam)), optie.lijst);
    verbind();
}

double MaximaalKenmerkenT::Waarde(int anId, double aStandaard) const
{
    return fDiensten.waarde(anId, aStandaard);
}

QWidget *MaximaalKenmerkenT::widget(const char *aNaam) const
{
    return fWidgets.find(QString::fromLatin1(aNaam));
}

QCheckBox *MaximaalKenmerkenT::vinkje(const char *aNaam) const
{
    return qobject_cast<QCheckBox *>(widget(aNaam));
}

void MaximaalKenmerkenT::vulKeuze(QComboBox *aKeuze, KenmerkKeuzeLijstT aLijst)
{
    const EnumerationT *lijst = nullptr;
    ValueSetT waarden;
    switch (aLijst) {
    case KenmerkKeuzeLijstT::MoneYou:
        lijst = &MoneYouEasyOptiesEnumerationT::getInstance();
        waarden = lijst->allValues();
        break;
    case KenmerkKeuzeLijstT::OfferteRente:
        lijst = &OfferteRenteTypeEnumerationT::getInstance();
        waarden = lijst->allValues();
        break;
    case KenmerkKeuzeLijstT::ProductModel:
        lijst = &ZLBVHkeuzeEnumerationT::getInstance();
        waarden = ValueSetT{1, 2, 3}; // "onbekend" is not a choice
        break;
    case KenmerkKeuzeLijstT::TypeOnderpand: // filled by the form
    case KenmerkKeuzeLijstT::Geen:
        return;
    }
    const QSignalBlocker stil(aKeuze);
    aKeuze->clear();
    for (int i = 0; i < lijst->count(); ++i)
        if (waarden.contains(lijst->valueForIndex(i)))
            aKeuze->addItem(lijst->displayNameForIndex(i), lijst->valueForIndex(i));
}

void MaximaalKenmerkenT::verbind()
{
    for (const KenmerkOptieT &optie : kKenmerkOpties) {
        const KenmerkPaneelT *paneel = KenmerkPaneel(QString::fromLatin1(optie.paneel));
        QWidget *w = widget(optie.naam);
        auto verwerk = [this, paneel] { Verwerk(*paneel); };
        switch (optie.soort) {
        case KenmerkControlT::Vinkje:
            QObject::connect(static_cast<QCheckBox *>(w), &QCheckBox::clicked, &fOntvanger, verwerk);
            break;
        case KenmerkControlT::Keuze:
            QObject::connect(static_cast<QComboBox *>(w), &QComboBox::activated, &fOntvanger, verwerk);
            break;
        case KenmerkControlT::Bedrag:
            QObject::connect(static_cast<QLineEdit *>(w), &QLineEdit::editingFinished, &fOntvanger, verwerk);
            break;
        case KenmerkControlT::Tekst:
            break;
        }
    }
    QObject::connect(fLijst, &QListWidget::currentItemChanged, &fOntvanger, [this](QListWidgetItem *anItem) {
        if (anItem)
            ArrangementGekozen(anItem->data(Qt::UserRole).toString());
        else
            VerbergPanelen();
    });
}

// --- the list and the panels ---------------------------------------------------------------------

void MaximaalKenmerkenT::BouwLijst(const MaximaalCalculationResultInfoT *aResultaten)
{
    const QSignalBlocker stil(fLijst);
    fLijst->clear();
    const bool extraLenen = fBerekening && fBerekening->ExtraLenenVoorBeleggen.getValue();
    for (int i = 0; aResultaten && i < aResultaten->Count(); ++i) {
        const MaximaalCalculationResultT &r = *aResultaten->GetResult(i);
        if (!ScenarioItemProcessControllerT::HeeftProductKenmerken(r.ArrangementCode, extraLenen))
            continue;
        auto *regel = new QListWidgetItem(r.ProductNaam(), fLijst);
        regel->setData(Qt::UserRole, r.ArrangementCode);
        regel->setData(Qt::UserRole + 1, i); // the result's position
    }
}

void MaximaalKenmerkenT::VerbergPanelen()
{
    for (QGroupBox *paneel : fWidgets.panelen())
        paneel->hide();
    fGetoond = nullptr;
}

bool MaximaalKenmerkenT::ArrangementGekozen(const QString &aCode)
{
    VerbergPanelen();
    const bool extraLenen = fBerekening && fBerekening->ExtraLenenVoorBeleggen.getValue();
    fGetoond = KenmerkPaneelVan(aCode, extraLenen, fDiensten.waarde);
    if (!fGetoond)
        return false;
    fWidgets.get<QGroupBox>(QString::fromLatin1(fGetoond->naam))->show();
    return true;
}

// --- one option ----------------------------------------------------------------------------------

int MaximaalKenmerkenT::waardeVan(const KenmerkOptieT &anOptie) const
{
    QWidget *w = widget(anOptie.naam);
    switch (anOptie.soort) {
    case KenmerkControlT::Vinkje:
        return static_cast<QCheckBox *>(w)->isChecked() ? 1 : 0;
    case KenmerkControlT::Keuze: {
        auto *keuze = static_cast<QComboBox *>(w);
        if (anOptie.lijst == KenmerkKeuzeLijstT::TypeOnderpand)
            return int(kTypenOnderpand.indexOf(keuze->currentText()));
        return keuze->currentIndex() < 0 ? -1 : keuze->currentData().toInt();
    }
    case KenmerkControlT::Bedrag:
    case KenmerkControlT::Tekst:
        break;
    }
    return 0;
}

void MaximaalKenmerkenT::zetWaarde(const KenmerkOptieT &anOptie, int aWaarde)
{
    QWidget *w = widget(anOptie.naam);
    const QSignalBlocker stil(w);
    if (anOptie.soort == KenmerkControlT::Vinkje) {
        static_cast<QCheckBox *>(w)->setChecked(aWaarde != 0);
    } else if (anOptie.soort == KenmerkControlT::Keuze) {
        auto *keuze = static_cast<QComboBox *>(w);
        keuze->setCurrentIndex(anOptie.lijst == KenmerkKeuzeLijstT::TypeOnderpand ? aWaarde
                                                                                  : keuze->findData(aWaarde));
    }
}

void MaximaalKenmerkenT::laad(const KenmerkOptieT &anOptie)
{
    HypotheekBerekeningItemDataT &b = *fBerekening;
    if (*anOptie.vervolgVeld) {
        auto *veld = static_cast<DataFloatFieldT *>(b.getScenariosVervolg().getFieldForPath(QString::fromLatin1(anOptie.vervolgVeld)));
        auto *bedrag = static_cast<TEuroControlEx *>(widget(anOptie.naam));
        const QSignalBlocker stil(bedrag);
        bedrag->SetFloatValue(veld->getValue());
        return;
    }
    int waarde = 0;
    if (*anOptie.veld) {
        DataFieldT *veld = b.getFieldForPath(QString::fromLatin1(anOptie.veld));
        if (auto *tekst = dynamic_cast<DataStringFieldT *>(veld)) {
            // The property type is kept as its text; none is the regular one.
            waarde = std::max(0, int(kTypenOnderpand.indexOf(tekst->getValue())));
        } else if (auto *vlag = dynamic_cast<DataBooleanFieldT *>(veld)) {
            waarde = vlag->getValue() != anOptie.omgekeerd ? 1 : 0;
        }
    } else if (anOptie.kenmerk != 0) {
        if (anOptie.kenmerkReeks > 0) {
            for (int i = 0; i < anOptie.kenmerkReeks; ++i)
                if (b.heeftProductKenmerk(anOptie.kenmerk + i))
                    waarde = i + 1;
        } else if (anOptie.soort == KenmerkControlT::Keuze) {
            waarde = b.getProductKenmerk(anOptie.kenmerk);
        } else {
            waarde = b.heeftProductKenmerk(anOptie.kenmerk) != anOptie.omgekeerd ? 1 : 0;
        }
    } else {
        return; // kept on the form only
    }
    if (anOptie.lijst == KenmerkKeuzeLijstT::ProductModel && waarde == 0)
        waarde = 1;
    zetWaarde(anOptie, waarde);
}

void MaximaalKenmerkenT::schrijf(const KenmerkOptieT &anOptie)
{
    if (!fBerekening)
        return;
    HypotheekBerekeningItemDataT &b = *fBerekening;
    if (*anOptie.vervolgVeld) {
        auto *veld = static_cast<DataFloatFieldT *>(b.getScenariosVervolg().getFieldForPath(QString::fromLatin1(anOptie.vervolgVeld)));
        veld->setValue(static_cast<TEuroControlEx *>(widget(anOptie.naam))->Value());
        return;
    }
    if (anOptie.soort == KenmerkControlT::Tekst)
        return;
    const int waarde = waardeVan(anOptie);
    if (*anOptie.veld) {
        DataFieldT *veld = b.getFieldForPath(QString::fromLatin1(anOptie.veld));
        if (auto *tekst = dynamic_cast<DataStringFieldT *>(veld))
            tekst->setValue(static_cast<QComboBox *>(widget(anOptie.naam))->currentText());
        else if (auto *vlag = dynamic_cast<DataBooleanFieldT *>(veld))
            vlag->setValue((waarde != 0) != anOptie.omgekeerd);
    } else if (anOptie.kenmerk != 0) {
        if (anOptie.kenmerkReeks > 0) {
            for (int i = 0; i < anOptie.kenmerkReeks; ++i)
                b.setProductKenmerk(anOptie.kenmerk + i, waarde == i + 1);
        } else if (anOptie.soort == KenmerkControlT::Keuze) {
            b.setProductKenmerk(anOptie.kenmerk, std::max(0, waarde));
        } else {
            b.setProductKenmerk(anOptie.kenmerk, (waarde != 0) != anOptie.omgekeerd);
        }
    }
}

void MaximaalKenmerkenT::pasRegelsToe(const KenmerkOptieT &anOptie)
{
    QCheckBox *eigen = vinkje(anOptie.naam);
    if (!eigen)
        return;
    if (anOptie.stand == KenmerkStandT::AltijdUit || anOptie.stand == KenmerkStandT::AltijdAan) {
        const QSignalBlocker stil(eigen);
        eigen->setChecked(anOptie.stand == KenmerkStandT::AltijdAan);
    }
    bool zichtbaar = true;
    if (*anOptie.alleenMet) {
        const QCheckBox *poort = vinkje(anOptie.alleenMet);
        zichtbaar = poort && poort->isChecked();
    }
    if (anOptie.alleenBijWaarde != 0)
        zichtbaar = std::lround(Waarde(anOptie.alleenBijWaarde, 0)) == 1;
    if (!*anOptie.alleenMet && anOptie.alleenBijWaarde == 0)
        return;
    if (!zichtbaar) {
        const QSignalBlocker stil(eigen);
        eigen->setChecked(false);
    }
    eigen->setVisible(zichtbaar);
    if (QWidget *label = fWidgets.find(KenmerkLabelNaam(anOptie)))
        label->setVisible(zichtbaar);
}

// --- the handlers --------------------------------------------------------------------------------

void MaximaalKenmerkenT::Verwerk(const KenmerkPaneelT &aPaneel)
{
    if (isPaneel(aPaneel, "pnlINV"))
        invRegels();
    double totaal = 0;
    QString keuzeLabel;
    for (const KenmerkOptieT &optie : kKenmerkOpties) {
        if (!vanPaneel(optie, aPaneel))
            continue;
        pasRegelsToe(optie);
        auto *label = qobject_cast<QLabel *>(fWidgets.find(KenmerkLabelNaam(optie)));
        KenmerkBijdrageT bijdrage;
        if (optie.soort == KenmerkControlT::Vinkje && heeftLabel(optie))
            bijdrage = VinkjeBijdrage(optie, waardeVan(optie) != 0, fDiensten.waarde);
        else if (optie.soort == KenmerkControlT::Keuze)
            bijdrage = KeuzeBijdrage(optie, waardeVan(optie), fDiensten.waarde);
        if (label)
            label->setText(bijdrage.label);
        totaal += bijdrage.effect;
        if (optie.soort == KenmerkControlT::Keuze)
            keuzeLabel = bijdrage.label;
        schrijf(optie);
    }
    if (isPaneel(aPaneel, "PnlZwitserlevenBestedingsvrijheid")) {
        const QStringList teksten = ProductModelTeksten(waardeVan(*KenmerkOptie(QStringLiteral("cmbbxZLBVkeuze"))));
        for (int i = 0; i < int(kProductModelLabels.size()); ++i)
            fWidgets.get<QLabel>(QString::fromLatin1(kProductModelLabels[size_t(i)].naam))->setText(teksten.value(i));
        keuzeLabel = teksten.value(0);
    }
    if (*aPaneel.totaal)
        fWidgets.get<QLabel>(QString::fromLatin1(aPaneel.totaal))
            ->setText(KenmerkTotaalTekst(aPaneel.opmaak, totaal, keuzeLabel));
    for (const KenmerkOptieT &optie : kKenmerkOpties)
        if (vanPaneel(optie, aPaneel))
            spiegel(optie);
    if (!fLaden && (isPaneel(aPaneel, "pnlWU") || isPaneel(aPaneel, "pnlWUmaatwerk")) && fDiensten.gewijzigd)
        fDiensten.gewijzigd();
    if (!fLaden && fBerekening && fDiensten.tabActief && fDiensten.tabActief())
        meldingen(aPaneel);
}

void MaximaalKenmerkenT::spiegel(const KenmerkOptieT &anOptie)
{
    for (const KenmerkSpiegelT &s : kKenmerkSpiegels) {
        const char *ander = qstrcmp(s.een, anOptie.naam) == 0 ? s.ander : qstrcmp(s.ander, anOptie.naam) == 0 ? s.een
                                                                                                              : nullptr;
        if (!ander)
            continue;
        const KenmerkOptieT &doel = *KenmerkOptie(QString::fromLatin1(ander));
        if (anOptie.soort == KenmerkControlT::Bedrag) {
            auto *naar = static_cast<TEuroControlEx *>(widget(ander));
            const QSignalBlocker stil(naar);
            naar->SetFloatValue(static_cast<TEuroControlEx *>(widget(anOptie.naam))->Value());
        } else {
            zetWaarde(doel, waardeVan(anOptie));
        }
        // The other panel's gating and labels follow, without copying back.
        const KenmerkPaneelT &paneel = *KenmerkPaneel(QString::fromLatin1(doel.paneel));
        for (const KenmerkOptieT &optie : kKenmerkOpties)
            if (vanPaneel(optie, paneel)) {
                pasRegelsToe(optie);
                if (optie.soort == KenmerkControlT::Vinkje && heeftLabel(optie))
                    if (auto *label = qobject_cast<QLabel *>(fWidgets.find(KenmerkLabelNaam(optie))))
                        label->setText(VinkjeBijdrage(optie, waardeVan(optie) != 0, fDiensten.waarde).label);
            }
    }
}

INVInvoerT MaximaalKenmerkenT::invInvoer() const
{
    INVInvoerT invoer;
    if (!fBerekening)
        return invoer;
    invoer.hypotheekbedrag = fBerekening->getHypotheekbedrag();
    invoer.soortScenario = fBerekening->SoortScenario.getValue();
    invoer.leeftijdClient = 99; // no birth date: not a starter by age
    invoer.leeftijdPartner = 99;
    if (!fHuidigeSituatie)
        return invoer;
    const HuidigeSituatieDataT &h = fHuidigeSituatie->getHuidigeSituatie();
    const TDateTime vandaag = Today();
    auto leeftijd = [vandaag](const PersoonsGegevensFieldT &aPersoon) {
        const TDateTime geboren = aPersoon.GeboorteDatum.getValue();
        return geboren > 0 ? WholeYearsBetween(vandaag, geboren) : 99;
    };
    constexpr int kJa = 1;
    invoer.verledenClient = h.HypVerledenClient.getAnalyseHypotheekverleden().HeeftHypotheekverleden.getValue() == kJa;
    invoer.leeftijdClient = leeftijd(h.AlgemeneGegevens.getClientGegevens());
    invoer.heeftPartner = h.heeftPartner();
    if (invoer.heeftPartner) {
        invoer.verledenPartner =
            h.HypVerledenPartner.getAnalyseHypotheekverleden().HeeftHypotheekverleden.getValue() == kJa;
        invoer.leeftijdPartner = leeftijd(h.AlgemeneGegevens.getPartnerGegevens());
    }
    return invoer;
}

void MaximaalKenmerkenT::invRegels()
{
    const int soort = fBerekening ? fBerekening->SoortScenario.getValue() : ssAankoopNieuwbouw;
    widget("lblINV2deHypotheek")->setVisible(soort == ssTweedeHypotheek);
    std::vector<QCheckBox *> pakketten;
    for (const char *naam : kINVPakketten)
        pakketten.push_back(vinkje(naam));
    std::vector<bool> beschikbaar(pakketten.size(), false);
    if (vinkje("chkINVSalarisrek")->isChecked() && soort != ssTweedeHypotheek) {
        const INVBeschikbaarT b = INVPakkettenBeschikbaar(invInvoer());
        beschikbaar = {b.starters, b.nieuwbouw, b.extra, false};
    }
    QCheckBox *gekozen = nullptr;
    for (size_t i = 0; i < pakketten.size(); ++i) {
        if (beschikbaar[i] && !gekozen && pakketten[i]->isChecked())
            gekozen = pakketten[i];
    }
    for (size_t i = 0; i < pakketten.size(); ++i) {
        // One package excludes the others; one that is not available is off.
        const bool aan = beschikbaar[i] && (!gekozen || gekozen == pakketten[i]);
        const QSignalBlocker stil(pakketten[i]);
        pakketten[i]->setEnabled(aan);
        if (!aan)
            pakketten[i]->setChecked(false);
    }
}

void MaximaalKenmerkenT::meldingen(const KenmerkPaneelT &aPaneel)
{
    if (!fDiensten.meld)
        return;
    const double percentage = fBerekening->getAfsluitprovisie();
    auto meld = [this](const QString &aTekst) {
        if (!aTekst.isEmpty())
            fDiensten.meld(aTekst);
    };
    if (isPaneel(aPaneel, "PnlZwitserlevenBestedingsvrijheid"))
        meld(ProductModelAfsluitMelding(waardeVan(*KenmerkOptie(QStringLiteral("cmbbxZLBVkeuze"))), percentage));
    if (isPaneel(aPaneel, "pnlMoneYouEasy"))
        meld(GeenAfsluitprovisieMelding(vinkje("chkbxMYEgeenAfsluitprovisie")->isChecked(), percentage));
    if (isPaneel(aPaneel, "pnlWoonMatchTransparantHyp") && vinkje("chkWoonMatchZero")->isChecked() &&
        vinkje("chkWoonMatchTransparantHypOfferteLengte")->isChecked()) {
        meld(kZeroZonderVierMaanden);
        zetWaarde(*KenmerkOptie(QStringLiteral("chkWoonMatchZero")), 0);
        schrijf(*KenmerkOptie(QStringLiteral("chkWoonMatchZero")));
    }
    for (const char *zero : {"chkWoonMatchZero", "chkWoonMatchBasicZero", "chkmoTvateZero"}) {
        const KenmerkOptieT &optie = *KenmerkOptie(QString::fromLatin1(zero));
        if (vanPaneel(optie, aPaneel))
            meld(ZeroAfsluitMelding(vinkje(zero)->isChecked(), percentage));
    }
}

void MaximaalKenmerkenT::zetOfferteRente(const char *aNaam, const OfferteRenteKeuzeT &aKeuze)
{
    auto *keuze = fWidgets.get<QComboBox>(QString::fromLatin1(aNaam));
    const QSignalBlocker stil(keuze);
    keuze->clear();
    const EnumerationT &lijst = OfferteRenteTypeEnumerationT::getInstance();
    for (int i = 0; i < lijst.count(); ++i)
        if (aKeuze.toegestaan.contains(lijst.valueForIndex(i)))
            keuze->addItem(lijst.displayNameForIndex(i), lijst.valueForIndex(i));
    keuze->setCurrentIndex(keuze->findData(aKeuze.waarde));
}

// --- loading and storing -------------------------------------------------------------------------

void MaximaalKenmerkenT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                 const HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    if (!fBerekening)
        return;
    const QScopedValueRollback laden(fLaden, true);
    HypotheekBerekeningItemDataT &b = *fBerekening;
    b.NNBoetevrij.setValue(true);
    b.SNSRegioBudgetWoonlastenVerz.setValue(false);
    b.SNSRegioBudgetGeenBoete.setValue(false);
    for (const KenmerkOptieT &optie : kKenmerkOpties)
        laad(optie);
    // Passing soon is likely when the mortgage starts within the months the
    // lender counts.
    const int maanden = int(std::lround(Waarde(kWaardeMaandenPasseren, kMaandenPasserenStandaard)));
    if (b.getIngangsdatum() < AddMonths(maanden, Today()))
        zetWaarde(*KenmerkOptie(QStringLiteral("chkbxSNSPasseren3maanden")), 1);
    zetOfferteRente("cmbxAEGRenteOfferteKeuze", AegonOfferteRente(b));
    zetOfferteRente("cmbxHWRenteOfferteKeuze", HWOfferteRente(b));
    zetOfferteRente("cmbxBLGRenteOfferteKeuze", BLGOfferteRente(b));
    for (const KenmerkPaneelT &paneel : kKenmerkPanelen)
        Verwerk(paneel);
}

void MaximaalKenmerkenT::GetData(HypotheekBerekeningItemDataT &aBerekening)
{
    HypotheekBerekeningItemDataT *gebonden = fBerekening;
    fBerekening = &aBerekening;
    for (const KenmerkOptieT &optie : kKenmerkOpties)
        pasRegelsToe(optie);
    invRegels();
    std::set<QString> geschreven;
    for (const KenmerkBewaarStapT &stap : kKenmerkBewaarVolgorde) {
        if (*stap.optie) {
            schrijf(*KenmerkOptie(QString::fromLatin1(stap.optie)));
            geschreven.insert(QString::fromLatin1(stap.optie));
        } else if (*stap.veldUit) {
            static_cast<DataBooleanFieldT *>(aBerekening.getFieldForPath(QString::fromLatin1(stap.veldUit)))
                ->setValue(false);
        } else {
            aBerekening.setProductKenmerk(stap.kenmerk, stap.waarde);
        }
    }
    for (const KenmerkOptieT &optie : kKenmerkOpties)
        if (!geschreven.contains(QString::fromLatin1(optie.naam)))
            schrijf(optie);
    fBerekening = gebonden;
}
