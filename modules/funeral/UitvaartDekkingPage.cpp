#include "modules/funeral/UitvaartDekkingPage.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using uitvaart_pagina::kJa;
using uitvaart_pagina::kNee;

// Reports the row of a control that receives the focus.
class RijFocusT : public QObject
{
public:
    RijFocusT(QObject *aOuder, int aRij, std::function<void(int)> aMelding)
        : QObject(aOuder), fRij(aRij), fMelding(std::move(aMelding))
    {
    }
    bool eventFilter(QObject *aObject, QEvent *anEvent) override
    {
        if (anEvent->type() == QEvent::FocusIn)
            fMelding(fRij);
        return QObject::eventFilter(aObject, anEvent);
    }

private:
    int fRij;
    std::function<void(int)> fMelding;
};

TEuroControlEx *bedragVak(QWidget *aOuder, const QString &aNaam)
{
    auto *edit = new TEuroControlEx(aOuder);
    edit->setObjectName(aNaam);
    edit->setShowCurrency(true);
    edit->setThousandsSeparator(true);
    edit->setDecimals(2);
    edit->setShowDecimals(true);
    edit->setShowCalculator(false);
    edit->setMaximumWidth(110);
    return edit;
}

QComboBox *keuze(QWidget *aOuder, const QString &aNaam, const QStringList &aItems)
{
    auto *combo = new QComboBox(aOuder);
    combo->setObjectName(aNaam);
    combo->addItems(aItems);
    return combo;
}

// The links of the Onderlinge group; the addresses are configuration.
struct OnderlingeLinkT
{
    const char *tekst;
    const char *sleutel;
};
constexpr OnderlingeLinkT kOnderlingeLinks[] = {
    {"Naar de offertesoftware van de Onderlinge 's-Gravenhage", "offerte"},
    {"Flyer Samen Zeker met handige premietabel", "flyer"},
    {"Brochure Begrafenisverzekering", "brochure"},
    {"Productkaart Begrafenisverzekering", "productkaart"},
};

} // namespace

// ---- form ------------------------------------------------------------------------------------

TfrmUitvaartDekking::TfrmUitvaartDekking(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmUitvaartDekking"));
    QWidget *p = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(p->layout());
    if (!stapel)
        stapel = new QVBoxLayout(p);

    auto *rijen = new QHBoxLayout;
    gbVerzekerden = new QGroupBox(QStringLiteral("Verzekerden"), p);
    gbGezondheid = new QGroupBox(QStringLiteral("Gezondheid"), p);
    auto *gbWaarde = new QGroupBox(QStringLiteral("Verzekerde waarde"), p);
    auto *gVerz = new QGridLayout(gbVerzekerden);
    auto *gGez = new QGridLayout(gbGezondheid);
    auto *gWaarde = new QGridLayout(gbWaarde);
    const QStringList koppen1{QStringLiteral("Achternaam"), QStringLiteral("Initialen"),
                              QStringLiteral("Geboortedatum"), QStringLiteral("Geslacht")};
    for (int k = 0; k < koppen1.size(); ++k)
        gVerz->addWidget(new QLabel(koppen1[k], gbVerzekerden), 0, k);
    for (int k = 0; k < 2; ++k)
        gGez->addWidget(new QLabel(QString(QChar(u'A' + k)), gbGezondheid), 0, k);
    lblC = new QLabel(QStringLiteral("C"), gbGezondheid);
    lblC->setObjectName(QStringLiteral("lblC"));
    gGez->addWidget(lblC, 0, 2);
    const QStringList koppen3{QStringLiteral("Gewenst"), QStringLiteral("Geregeld"), QStringLiteral("Nog te doen")};
    for (int k = 0; k < koppen3.size(); ++k)
        gWaarde->addWidget(new QLabel(koppen3[k], gbWaarde), 0, k);

    const QStringList geslachten{QString(), QStringLiteral("Man"), QStringLiteral("Vrouw")};
    const QStringList antwoorden{QString(), QStringLiteral("Ja"), QStringLiteral("Nee")};
    for (int r = 0; r < kUitvaartDekkingRijen; ++r) {
        UitvaartDekkingRijWidgetsT &w = Rijen[r];
        const QString n = QString::number(r);
        w.achternaam = new QLineEdit(gbVerzekerden);
        w.achternaam->setObjectName(QStringLiteral("edtAchternaam") + n);
        w.voorletters = new QLineEdit(gbVerzekerden);
        w.voorletters->setObjectName(QStringLiteral("edtInitialen") + n);
        w.voorletters->setMaximumWidth(90);
        w.geboorte = new TQDWDateEdit(gbVerzekerden);
        w.geboorte->setObjectName(QStringLiteral("edtGeboortedatum") + n);
        w.geslacht = keuze(gbVerzekerden, QStringLiteral("cmbGeslacht") + n, geslachten);
        gVerz->addWidget(w.achternaam, r + 1, 0);
        gVerz->addWidget(w.voorletters, r + 1, 1);
        gVerz->addWidget(w.geboorte, r + 1, 2);
        gVerz->addWidget(w.geslacht, r + 1, 3);
        for (int v = 0; v < 3; ++v) {
            w.antwoord[v] = keuze(gbGezondheid, QStringLiteral("cmbGezondheid%1").arg(QChar(u'A' + v)) + n, antwoorden);
            gGez->addWidget(w.antwoord[v], r + 1, v);
        }
        w.acceptatie = new QCheckBox(gbGezondheid);
        w.acceptatie->setObjectName(QStringLiteral("cbAcceptatie") + n);
        gGez->addWidget(w.acceptatie, r + 1, 3);
        w.gewenst = bedragVak(gbWaarde, QStringLiteral("edtGewenst") + n);
        w.geregeld = bedragVak(gbWaarde, QStringLiteral("edtGeregeld") + n);
        w.teDoen = bedragVak(gbWaarde, QStringLiteral("edtTeDoen") + n);
        w.teDoen->setReadOnly(true);
        gWaarde->addWidget(w.gewenst, r + 1, 0);
        gWaarde->addWidget(w.geregeld, r + 1, 1);
        gWaarde->addWidget(w.teDoen, r + 1, 2);
    }
    rijen->addWidget(gbVerzekerden, 4);
    rijen->addWidget(gbGezondheid, 2);
    rijen->addWidget(gbWaarde, 3);
    stapel->addLayout(rijen);

    gbVragen = new QGroupBox(QStringLiteral("Gezondheidsvragen"), p);
    auto *vragen = new QVBoxLayout(gbVragen);
    for (int v = 0; v < 3; ++v) {
        lblVraag[v] = new QLabel(gbVragen);
        lblVraag[v]->setObjectName(QStringLiteral("lblVraag%1").arg(QChar(u'A' + v)));
        lblVraag[v]->setWordWrap(true);
        vragen->addWidget(lblVraag[v]);
    }
    stapel->addWidget(gbVragen);

    gbOnderlinge = new QGroupBox(p);
    gbOnderlinge->setObjectName(QStringLiteral("gbOnderlinge"));
    auto *info = new QVBoxLayout(gbOnderlinge);
    info->addWidget(new QLabel(QStringLiteral("Wilt u meer weten over de winstdelende begrafenisverzekering van de "
                                              "Onderlinge 's-Gravenhage?"),
                               gbOnderlinge));
    for (const OnderlingeLinkT &link : kOnderlingeLinks) {
        if (QLatin1String(link.sleutel) == QLatin1String("flyer"))
            info->addWidget(new QLabel(QStringLiteral("Downloads:"), gbOnderlinge));
        const QString adres = UitvaartOnderlingeAdres(QString::fromLatin1(link.sleutel));
        auto *label = new QLabel(gbOnderlinge);
        label->setObjectName(QStringLiteral("lnk") + QString::fromLatin1(link.sleutel));
        label->setText(adres.isEmpty() ? QString::fromUtf8(link.tekst)
                                       : QStringLiteral("<a href=\"%1\">%2</a>")
                                             .arg(adres.toHtmlEscaped(), QString::fromUtf8(link.tekst)));
        label->setOpenExternalLinks(true);
        info->addWidget(label);
    }
    gbOnderlinge->hide();
    stapel->addWidget(gbOnderlinge);

    btCalculator = new QPushButton(QStringLiteral("Uitvaartrekenhulp"), p);
    btCalculator->setObjectName(QStringLiteral("btCalculator"));
    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(btCalculator);
    knoppen->addStretch(1);
    stapel->addLayout(knoppen);
    stapel->addStretch(1);
}

// ---- view ------------------------------------------------------------------------------------

UitvaartDekkingVerzekerdenViewPlaneT::UitvaartDekkingVerzekerdenViewPlaneT()
    : ViewPlaneT(new TfrmUitvaartDekking, true, QStringLiteral("UV.2"))
{
    fForm = static_cast<TfrmUitvaartDekking *>(ViewPlaneT::Form());
}

// ---- page ------------------------------------------------------------------------------------

std::unique_ptr<WizardPageViewT> UitvaartDekkingVerzekerdenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<UitvaartDekkingVerzekerdenViewPlaneT>());
}

void UitvaartDekkingVerzekerdenPageControllerT::verbind()
{
    if (fVerbonden)
        return;
    fVerbonden = true;
    TfrmUitvaartDekking &f = Plane().Form();
    const auto wijzig = [this] { gewijzigd(); };
    for (int r = 0; r < kUitvaartDekkingRijen; ++r) {
        UitvaartDekkingRijWidgetsT &w = f.Rijen[r];
        auto *filter = new RijFocusT(&f, r, [this](int aRij) { focus(aRij); });
        const std::initializer_list<QWidget *> alle = {w.achternaam, w.voorletters, w.geboorte, w.geslacht,
                                                       w.antwoord[0], w.antwoord[1], w.antwoord[2],
                                                       w.gewenst,     w.geregeld,    w.teDoen};
        for (QWidget *widget : alle)
            widget->installEventFilter(filter);
        QObject::connect(w.achternaam, &QLineEdit::editingFinished, &f, [this, r] { verlaatNaam(r); });
        QObject::connect(w.voorletters, &QLineEdit::editingFinished, &f, [this, r] { verlaatNaam(r); });
        QObject::connect(w.achternaam, &QLineEdit::textEdited, &f, wijzig);
        QObject::connect(w.voorletters, &QLineEdit::textEdited, &f, wijzig);
        QObject::connect(w.geboorte, &TQDWDateEdit::OnChange, &f, wijzig);
        QObject::connect(w.geslacht, &QComboBox::currentIndexChanged, &f, wijzig);
        for (QComboBox *antwoord : w.antwoord)
            QObject::connect(antwoord, &QComboBox::currentIndexChanged, &f, wijzig);
        QObject::connect(w.gewenst, &TEuroControlEx::OnChange, &f, wijzig);
        QObject::connect(w.geregeld, &TEuroControlEx::OnChange, &f, wijzig);
    }
    QObject::connect(f.btCalculator, &QPushButton::clicked, &f, [this] { StartCalculator(); });
}

void UitvaartDekkingVerzekerdenPageControllerT::SetData(UitvaartVerzekeringDataT &aPolis,
                                                        HuidigeSituatieDataT *aSituatie)
{
    bindPolis(aPolis);
    fSituatie = aSituatie;
    fVerwijderenAkkoord = false;
    verbind();
    fStand = {};
    fStand.bind(aPolis);
    LaadDekking(fStand, aPolis);
    TfrmUitvaartDekking &f = Plane().Form();
    const std::array<QString, 3> vragen = UitvaartGezondheidsVragen(fStand.code);
    for (int v = 0; v < 3; ++v)
        f.lblVraag[v]->setText(vragen[v]);
    toon();
}

void UitvaartDekkingVerzekerdenPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    toonKop();
    TfrmUitvaartDekking &f = Plane().Form();
    const bool onderlinge = fPolis && int(fPolis->Maatschappij.getValue()) == 5;
    f.gbGezondheid->setVisible(!onderlinge);
    f.gbVragen->setVisible(!onderlinge);
    f.gbOnderlinge->setVisible(onderlinge);
    if (fPolis) {
        for (UitvaartDekkingRijT &rij : fStand.rijen)
            rij.persoonAan = true;
        if (fSituatie)
            VulDekkingVoor(fStand, fSituatie->AlgemeneGegevens.getAnalyseAlgemeen());
        else
            fStand.rijen[0].persoonAan = false;
        LaadDekking(fStand, *fPolis);
    }
    PasDekkingRegelsToe(fStand);
    toon();
    f.Rijen[0].achternaam->setFocus();
    SetModified(false);
}

void UitvaartDekkingVerzekerdenPageControllerT::lees()
{
    TfrmUitvaartDekking &f = Plane().Form();
    for (int r = 0; r < kUitvaartDekkingRijen; ++r) {
        const UitvaartDekkingRijWidgetsT &w = f.Rijen[r];
        UitvaartDekkingRijT &rij = fStand.rijen[r];
        rij.achternaam = w.achternaam->text();
        rij.voorletters = w.voorletters->text();
        rij.geboorte = w.geboorte->IsNull() ? 0 : w.geboorte->Datum();
        rij.geslacht = w.geslacht->currentIndex();
        for (int v = 0; v < 3; ++v)
            rij.antwoord[v] = w.antwoord[v]->currentIndex();
        if (w.gewenst->isEnabled())
            rij.gewenst = w.gewenst->EditValue();
        if (w.geregeld->isEnabled())
            rij.geregeld = w.geregeld->EditValue();
    }
}

void UitvaartDekkingVerzekerdenPageControllerT::toon()
{
    fBezig = true;
    TfrmUitvaartDekking &f = Plane().Form();
    const auto zetBedrag = [](TEuroControlEx *anEdit, const std::optional<double> &aWaarde) {
        if (anEdit->EditValue() != aWaarde)
            anEdit->setEditValue(aWaarde);
    };
    for (int r = 0; r < kUitvaartDekkingRijen; ++r) {
        UitvaartDekkingRijWidgetsT &w = f.Rijen[r];
        const UitvaartDekkingRijT &rij = fStand.rijen[r];
        if (w.achternaam->text() != rij.achternaam)
            w.achternaam->setText(rij.achternaam);
        if (w.voorletters->text() != rij.voorletters)
            w.voorletters->setText(rij.voorletters);
        if ((w.geboorte->IsNull() ? 0 : w.geboorte->Datum()) != rij.geboorte)
            w.geboorte->setDatum(rij.geboorte);
        w.geslacht->setCurrentIndex(rij.geslacht);
        for (QWidget *persoon : std::initializer_list<QWidget *>{w.achternaam, w.voorletters, w.geboorte, w.geslacht})
            persoon->setEnabled(rij.persoonAan);
        for (int v = 0; v < 3; ++v) {
            w.antwoord[v]->setCurrentIndex(rij.antwoord[v]);
            w.antwoord[v]->setEnabled(rij.antwoordenAan);
        }
        w.antwoord[2]->setVisible(fStand.vraagC);
        w.acceptatie->setChecked(rij.acceptatie);
        w.acceptatie->setEnabled(false);
        w.gewenst->setEnabled(rij.bedragenAan);
        w.geregeld->setEnabled(rij.bedragenAan);
        w.teDoen->setEnabled(rij.bedragenAan);
        zetBedrag(w.gewenst, rij.gewenst);
        zetBedrag(w.geregeld, rij.geregeld);
        zetBedrag(w.teDoen, rij.teDoen);
    }
    f.lblC->setVisible(fStand.vraagC);
    f.btCalculator->setEnabled(fStand.calculatorAan);
    fBezig = false;
}

void UitvaartDekkingVerzekerdenPageControllerT::gewijzigd()
{
    if (fBezig)
        return;
    lees();
    PasDekkingRegelsToe(fStand);
    toon();
    SetModified(true);
}

void UitvaartDekkingVerzekerdenPageControllerT::focus(int aRij)
{
    fStand.gefocust = aRij;
    PasDekkingRegelsToe(fStand);
    Plane().Form().btCalculator->setEnabled(fStand.calculatorAan);
}

void UitvaartDekkingVerzekerdenPageControllerT::verlaatNaam(int aRij)
{
    if (fBezig)
        return;
    UitvaartDekkingRijT &rij = fStand.rijen[aRij];
    lees();
    rij.achternaam = UitvaartAchternaam(rij.achternaam);
    rij.voorletters = UitvaartVoorletters(rij.voorletters);
    PasDekkingRegelsToe(fStand);
    toon();
}

void UitvaartDekkingVerzekerdenPageControllerT::CalculatorBedrag(double aBedrag)
{
    lees();
    VulCalculatorBedrag(fStand, aBedrag);
    toon();
    SetModified(true);
}

void UitvaartDekkingVerzekerdenPageControllerT::StartCalculator()
{
    if (!fCalculatorStart || !fStand.calculatorAan)
        return;
    fCalculatorStart([this](double aBedrag) { CalculatorBedrag(aBedrag); });
}

bool UitvaartDekkingVerzekerdenPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    lees();
    const std::optional<UitvaartDekkingFoutT> fout = ValideerDekking(fStand);
    // The names are tidied whatever the outcome.
    for (UitvaartDekkingRijT &rij : fStand.rijen) {
        rij.achternaam = UitvaartAchternaam(rij.achternaam);
        rij.voorletters = UitvaartVoorletters(rij.voorletters);
    }
    toon();
    if (fout) {
        if (!fout->tekst.isEmpty()) {
            ShowErrorText(fout->tekst);
            const UitvaartDekkingRijWidgetsT &w = Plane().Form().Rijen[fout->rij];
            using V = UitvaartDekkingFoutT::VeldT;
            QWidget *doel = fout->veld == V::Achternaam ? static_cast<QWidget *>(w.achternaam)
                            : fout->veld == V::Geboorte ? static_cast<QWidget *>(w.geboorte)
                            : fout->veld == V::AntwoordA ? static_cast<QWidget *>(w.antwoord[0])
                                                         : static_cast<QWidget *>(w.gewenst);
            doel->setFocus();
        }
        return false;
    }
    if (fStand.code == QLatin1String("KBUV"))
        ShowMessageEx(kKlaverbladHerinnering);
    return true;
}

bool UitvaartDekkingVerzekerdenPageControllerT::CanLeave()
{
    if (!fPolis || fVerwijderenAkkoord)
        return true;
    lees();
    // Records beyond this insurer's limit are deleted only when agreed.
    if (DekkingTeVerwijderen(fStand, *fPolis) > 0
        && fPolis->UitvaartDekkingPerVerzekerde.getCount() > UitvaartDekkingRijLimiet(fStand.code)) {
        if (MessageDlgEx(DekkingVerwijderVraag(UitvaartDekkingRijLimiet(fStand.code)),
                         TMsgDlgType::mtConfirmation, mbYes | mbNo)
            != IDYES)
            return false;
    }
    fVerwijderenAkkoord = true;
    return true;
}

bool UitvaartDekkingVerzekerdenPageControllerT::StoreData()
{
    if (!fPolis)
        return true;
    if (!CanLeave())
        return false;
    lees();
    BewaarDekking(fStand, *fPolis);
    fVerwijderenAkkoord = false;
    SetModified(false);
    return true;
}
