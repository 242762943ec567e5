#include "modules/funeral/UitvaartEndPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

using uitvaart_pagina::kJa;
constexpr int kTermijnJaar = 4;
constexpr int kTot65 = 1;

// The tax authority's site unless the product settings name another.
QString belastingdienstAdres()
{
    const QString adres =
        EnvironmentInstellingenObjectT::getInstance().readString(QStringLiteral("BelastingdienstURL"), true).trimmed();
    return adres.isEmpty() ? QStringLiteral("https://www.belastingdienst.nl") : adres;
}

QLabel *label(const QString &aTekst, const char *aNaam, QWidget *aParent)
{
    auto *l = new QLabel(aTekst, aParent);
    if (aNaam)
        l->setObjectName(QString::fromLatin1(aNaam));
    return l;
}

QComboBox *combo(const char *aNaam, QWidget *aParent)
{
    auto *c = new QComboBox(aParent);
    c->setObjectName(QString::fromLatin1(aNaam));
    c->setMinimumWidth(90);
    return c;
}

QGroupBox *memo(const QString &aTitel, const char *aNaam, const QStringList &someRegels, QWidget *aParent)
{
    auto *groep = new QGroupBox(aTitel, aParent);
    groep->setObjectName(QString::fromLatin1(aNaam));
    auto *tekst = new QPlainTextEdit(someRegels.join(QLatin1Char('\n')), groep);
    tekst->setReadOnly(true);
    tekst->setMinimumHeight(60 + 16 * int(someRegels.size()));
    (new QVBoxLayout(groep))->addWidget(tekst);
    return groep;
}

double rondAfOpCenten(double aBedrag)
{
    return RoundHalfEven(aBedrag, 2);
}

} // namespace

// ---- form ------------------------------------------------------------------------------------

QStringList TfrmEndUitvaart::FiscaleAftrekbaarheid()
{
    return {QStringLiteral("Binnen box 1 zijn, onder buitengewone uitgaven, de kosten voor uitvaart aftrekbaar voor de "),
            QStringLiteral("belastingplichtige zelf, zijn partner en zijn kinderen tot 27 jaar. Dat geldt bij verzekeringen"),
            QStringLiteral("alleen voor een echte naturaverzekering en niet voor een kapitaalverzekering. Alleen die kosten "),
            QStringLiteral("die boven een bepaalde drempel uitkomen komen voor aftrek in aanmerking."),
            QStringLiteral("De drempel is inkomensafhankelijk en wordt berekend door een vastgesteld percentage van"),
            QStringLiteral("het (verzamel) inkomen (van box 1, 2 en 3). Als aftrekbare kosten zijn aan te merken de betaalde"),
            QStringLiteral("premies en vooral de gestorte koopsommen voor de naturaverzekering."),
            QStringLiteral("De aftrek kan worden opgevoerd in het jaar dat de koopsommen daadwerkelijk zijn gestort."),
            QString(),
            QStringLiteral("Als aanvullende actuele informatie raadpleeg de internetsite van de belastingdienst "),
            belastingdienstAdres()};
}

QStringList TfrmEndUitvaart::FiscaleClausule()
{
    return {QStringLiteral("Op de polis kan op verzoek van verzekeringnemer/verzekerde een fiscale clausule worden "),
            QStringLiteral("geplaatst om aan te geven dat in het jaar van storting, meestal van koopsommen, de kosten "),
            QStringLiteral("als aftrekpost voor de belastingen zullen worden opgevoerd. Door het plaatsen van een "),
            QStringLiteral("fiscale clausule ziet verzekeringnemer af van het recht op tussentijdse afkoop.")};
}

TfrmEndUitvaart::TfrmEndUitvaart(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmEndUitvaart"));
    QWidget *p = referentiePanel();
    auto *stack = qobject_cast<QVBoxLayout *>(p->layout());
    if (!stack)
        stack = new QVBoxLayout(p);

    Label1 = label(QString(), "Label1", p);
    Label1->setWordWrap(true);
    stack->addWidget(Label1);

    auto *totaal = new QHBoxLayout;
    lblTotaal = label(QStringLiteral("De totale kosten van de aangegeven uitvaart bedragen"), "lblTotaal", p);
    Label7 = label(QString(), "Label7", p);
    totaal->addWidget(lblTotaal);
    totaal->addWidget(Label7);
    totaal->addStretch(1);
    stack->addLayout(totaal);

    // The single-premium line stands where the premium lines begin.
    pnlKoopsom = new QWidget(p);
    pnlKoopsom->setObjectName(QStringLiteral("pnlKoopsom"));
    auto *koopsom = new QHBoxLayout(pnlKoopsom);
    koopsom->setContentsMargins(0, 0, 0, 0);
    koopsom->addWidget(
        label(QStringLiteral("Dit bedrag kunt u verzekeren tegen een eenmalige koopsomstorting van"), "lblKoopsom", pnlKoopsom));
    Label10 = label(QString(), "Label10", pnlKoopsom);
    koopsom->addWidget(Label10);
    koopsom->addStretch(1);
    stack->addWidget(pnlKoopsom);

    pnlPremie = new QWidget(p);
    pnlPremie->setObjectName(QStringLiteral("pnlPremie"));
    auto *premie = new QVBoxLayout(pnlPremie);
    premie->setContentsMargins(0, 0, 0, 0);
    auto *regel1 = new QHBoxLayout;
    regel1->addWidget(label(QStringLiteral("Dit bedrag kunt u verzekeren tegen een premie per"), "lblPremiePer", pnlPremie));
    cmbUitvaartPremieTermijn = combo("cmbUitvaartPremieTermijn", pnlPremie);
    regel1->addWidget(cmbUitvaartPremieTermijn);
    regel1->addWidget(label(QStringLiteral("van"), "lblVan", pnlPremie));
    Label8 = label(QString(), "Label8", pnlPremie);
    regel1->addWidget(Label8);
    regel1->addStretch(1);
    auto *regel2 = new QHBoxLayout;
    regel2->addWidget(label(QStringLiteral("Deze premie bent u verschuldigt tot het bereiken van de leeeftijd van"),
                            "lblTotLeeftijd", pnlPremie));
    cmbUitvaartPremieTotLeeftijd = combo("cmbUitvaartPremieTotLeeftijd", pnlPremie);
    regel2->addWidget(cmbUitvaartPremieTotLeeftijd);
    regel2->addWidget(label(QStringLiteral("jaar."), "lblJaar", pnlPremie));
    regel2->addStretch(1);
    premie->addLayout(regel1);
    premie->addLayout(regel2);
    stack->addWidget(pnlPremie);

    grpAftrekbaarheid = memo(QStringLiteral("Fiscale aftrekbaarheid"), "grpAftrekbaarheid", FiscaleAftrekbaarheid(), p);
    grpClausule = memo(QStringLiteral("Fiscale clausule"), "grpClausule", FiscaleClausule(), p);
    stack->addWidget(grpAftrekbaarheid);
    stack->addWidget(grpClausule);
    stack->addStretch(1);
}

// ---- view ------------------------------------------------------------------------------------

UitvaartEndViewPlaneT::UitvaartEndViewPlaneT() : ViewPlaneT(new TfrmEndUitvaart, true, QStringLiteral("UV.91"))
{
    fForm = static_cast<TfrmEndUitvaart *>(ViewPlaneT::Form());
    Melding = AddCaption(fForm->Label1);
    PremieTermijn = AddControl(EnumerationControlAdapterDecoratorT::make<UitvaartPremieTermijnControlAdapterT>(
        fForm->cmbUitvaartPremieTermijn, nullptr, nullptr));
    PremieTotLeeftijd = AddControl(EnumerationControlAdapterDecoratorT::make<UitvaartPremieTotLeeftijdControlAdapterT>(
        fForm->cmbUitvaartPremieTotLeeftijd, nullptr, nullptr));
}

// ---- page ------------------------------------------------------------------------------------

std::unique_ptr<WizardPageViewT> UitvaartEndPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<UitvaartEndViewPlaneT>());
}

bool UitvaartEndPageControllerT::Ongeschikt(const UitvaartDataT &aBerekening)
{
    return int(aBerekening.Specialist.getValue()) == kJa
        && (int(aBerekening.Kanker.getValue()) == kJa || int(aBerekening.Hartaanval.getValue()) == kJa);
}

UitvaartDataT &UitvaartEndPageControllerT::berekening() const
{
    return fPolis->UitvaartCalculator.getUitvaart();
}

TDateTime UitvaartEndPageControllerT::geboortedatum() const
{
    return fSituatie ? fSituatie->AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.getValue() : 0;
}

void UitvaartEndPageControllerT::berekenPeriodiek()
{
    UitvaartEndViewPlaneT &plane = Plane();
    const bool tot65 = !plane.PremieTotLeeftijd->IsEmpty() && plane.PremieTotLeeftijd->getValue() == kTot65;
    const bool perJaar = !plane.PremieTermijn->IsEmpty() && plane.PremieTermijn->getValue() == kTermijnJaar;
    fPeriodiek = rondAfOpCenten(berekening().berekenPeriodiekePremie(tot65, perJaar, geboortedatum()));
}

void UitvaartEndPageControllerT::SetData(UitvaartVerzekeringDataT &aPolis, HuidigeSituatieDataT &aSituatie,
                                         HypotheekBerekeningItemDataT *aBerekening)
{
    Q_UNUSED(aBerekening);
    fPolis = &aPolis;
    fSituatie = &aSituatie;
    UitvaartEndViewPlaneT &plane = Plane();
    TfrmEndUitvaart &form = plane.Form();
    UitvaartDataT &calc = berekening();

    if (Ongeschikt(calc)) {
        plane.Melding->SetCaption(kOngeschikt);
        form.Label1->setEnabled(true);
        form.Label1->setVisible(true);
        for (QWidget *w : {static_cast<QWidget *>(form.lblTotaal), static_cast<QWidget *>(form.Label7), form.pnlPremie,
                           form.pnlKoopsom, static_cast<QWidget *>(form.grpAftrekbaarheid),
                           static_cast<QWidget *>(form.grpClausule)})
            w->setVisible(false);
        plane.PremieTermijn->SetEnabled(false);
        plane.PremieTotLeeftijd->SetEnabled(false);
        return;
    }

    form.Label1->setVisible(false);
    form.Label1->setEnabled(false);
    form.lblTotaal->setVisible(true);
    form.Label7->setVisible(true);
    form.Label7->setText(FormatBedragKaal(calc.Grafkosten.getValue(), true));
    // The combos as the calculation has them, before the premium is read
    // from them.
    plane.PremieTermijn->setValue(int(calc.UitvaartPremieTermijn.getValue()));
    plane.PremieTotLeeftijd->setValue(int(calc.UitvaartPremieTotLeeftijd.getValue()));
    if (calc.koopsomModus) {
        form.grpAftrekbaarheid->setVisible(true);
        form.grpClausule->setVisible(true);
        form.pnlKoopsom->setVisible(true);
        form.pnlPremie->setVisible(false);
        plane.PremieTermijn->SetEnabled(false);
        plane.PremieTotLeeftijd->SetEnabled(false);
        fPeriodiek = 0;
        // Whole euros, halves to the even euro.
        fKoopsom = RoundHalfEven(calc.berekenKoopsom(geboortedatum()));
        form.Label10->setText(FormatBedragKaal(fKoopsom, true));
    } else {
        form.grpAftrekbaarheid->setVisible(false);
        form.grpClausule->setVisible(false);
        form.pnlKoopsom->setVisible(false);
        form.pnlPremie->setVisible(true);
        plane.PremieTermijn->SetEnabled(true);
        plane.PremieTotLeeftijd->SetEnabled(true);
        fKoopsom = 0;
        berekenPeriodiek();
        form.Label8->setText(UitvaartPremieTekst(fPeriodiek));
    }
    fProduct = aPolis.Product.getValue();
}

void UitvaartEndPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    toonKop();
    SetModified(false);
    UitvaartEndViewPlaneT &plane = Plane();
    plane.PremieTermijn->setAllowedValues(ValueSetT{1, 2, 4});
    if (fPolis && !Ongeschikt(berekening()))
        plane.PremieTermijn->setValue(int(berekening().UitvaartPremieTermijn.getValue()));
    Changed(plane.PremieTermijn);
    Changed(plane.PremieTotLeeftijd);
    SetModified(false);
}

void UitvaartEndPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (!fPolis || Ongeschikt(berekening()))
        return;
    if (!berekening().koopsomModus) {
        fKoopsom = 0;
        berekenPeriodiek();
    }
    Plane().Form().Label8->setText(UitvaartPremieTekst(fPeriodiek));
}

void UitvaartEndPageControllerT::StoreData()
{
    if (!fPolis)
        return;
    UitvaartEndViewPlaneT &plane = Plane();
    UitvaartDataT &calc = berekening();
    const int termijn = plane.PremieTermijn->IsEmpty() ? 0 : plane.PremieTermijn->getValue();
    const int totLeeftijd = plane.PremieTotLeeftijd->IsEmpty() ? 0 : plane.PremieTotLeeftijd->getValue();
    calc.UitvaartPremieTermijn.setValue(termijn);
    calc.UitvaartPremieTotLeeftijd.setValue(totLeeftijd);
    fPolis->totaalKoopsom.setValue(fKoopsom);
    fPolis->totaalPremie.setValue(fPeriodiek);
    fPolis->PremieTotLeeftijd.setValue(totLeeftijd);
    fPolis->termijn.setValue(termijn);
    UitvaartDekkingPerVerzekerdeArrayFieldT &verzekerden = fPolis->UitvaartDekkingPerVerzekerde;
    if (verzekerden.getCount() == 0)
        verzekerden.addNew();
    UitvaartDekkingPerVerzekerdeDataT &eerste = verzekerden.getUitvaartDekkingPerVerzekerde(0);
    eerste.Geregeld.setValue(0);
    eerste.Gewenst.setValue(calc.Grafkosten.getValue());
    eerste.TeDoen.setValue(calc.Grafkosten.getValue());
    eerste.Koopsom.setValue(fKoopsom);
    eerste.PremiePM65.setValue(fPeriodiek);
    eerste.PremiePM85.setValue(fPeriodiek);
    SetModified(false);
}
