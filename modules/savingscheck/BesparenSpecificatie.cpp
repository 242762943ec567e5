#include "modules/savingscheck/BesparenSpecificatie.h"

#include "core/base/Numbers.h"
#include "model/BespaarRapport.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelUitgaven.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/AdapterValueTransfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Savings-report values the page reads and writes besides its cost rows.
constexpr int kPremieWoonpakket = 1;
constexpr int kWoonpakketPremieTermijn = 150;
constexpr int kWonen = 137;
constexpr int kLetselschade = 258;
constexpr int kBespZonnepanelen = 290;
constexpr int kNieuwZonnepanelen = 291;
constexpr int kBespKostenLasten = 292;
constexpr int kNieuwKostenLasten = 293;
constexpr int kBespBankpakketten = 294;
constexpr int kNieuwBankpakketten = 295;

} // namespace

const std::vector<BesparenKostenRijT> &BesparenKostenRijen()
{
    static const std::vector<BesparenKostenRijT> rijen = {
        {"Inboedel", "Inboedel / Woonhuis", {74, 76}, {{209, 210}}, false, 296, 297, 261, 273},
        {"AV", "Aansprakelijkheid", {78}, {{103, 151}}, false, 298, 299, 262, 274},
        {"DRV", "Doorlopende reis", {75}, {{106, 152}}, false, 300, 301, 263, 275},
        {"OV", "Ongevallen", {77}, {{128, 153}}, false, 302, 303, 264, 276},
        {"RV", "Rechtsbijstand", {79}, {{132, 154}}, false, 304, 305, 265, 277},
        {"Auto", "Auto", {136}, {{37, 146}, {56, 147}}, false, 306, 307, 266, 278},
        {"Motor", "Motor", {148}, {{165, 167}, {166, 168}}, false, 308, 309, 267, 279},
        {"Zorg", "Zorg", {149}, {{198, 199}, {217, 218}}, false, 310, 311, 268, 280},
        {"Energie", "Energie", {134}, {{213, 214}}, false, 312, 313, 269, 281},
        {"TV", "TV, Internet, Vast bellen", {135}, {{84, 155}, {85, 156}, {86, 157}, {87, 158}}, true, 314, 315, 270,
         282},
        {"Mobiel",
         "Mobiel",
         {257},
         {{231, 237}, {232, 238}, {233, 239}, {234, 240}, {235, 241}, {236, 242}},
         false,
         316,
         317,
         271,
         283},
    };
    return rijen;
}

// ---- the form ------------------------------------------------------------

QWidget *TfrmBesparenSpecificatie::bedrag(const QString &aNaam, QWidget *aOuder)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam};
    spec.digits = 12;
    spec.decimals = 2;
    spec.currency = true;
    spec.width = 110;
    return PageFormBuilderT::MakeControl(spec, aOuder);
}

TfrmBesparenSpecificatie::TfrmBesparenSpecificatie(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmBesparenSpecificatie"));
    setWindowTitle(QStringLiteral("Besparen specificatie"));
    QWidget *paneel = referentiePanel();
    auto *stapel = qobject_cast<QBoxLayout *>(paneel->layout());
    if (!stapel)
        stapel = new QVBoxLayout(paneel);

    const auto label = [](const QString &aNaam, const QString &aTekst, QWidget *aOuder) {
        auto *l = new QLabel(aTekst, aOuder);
        l->setObjectName(aNaam);
        return l;
    };
    const auto vink = [](const QString &aNaam, const QString &aTekst, QWidget *aOuder) {
        auto *c = new QCheckBox(aTekst, aOuder);
        c->setObjectName(aNaam);
        return c;
    };

    grpGebruiken = new QGroupBox(QStringLiteral("Vink aan welke onderdelen u wilt gebruiken"), paneel);
    grpGebruiken->setObjectName(QStringLiteral("grpGebruiken"));
    auto *g1 = new QGridLayout(grpGebruiken);
    lblKopTotaleKosten = label(QStringLiteral("lblKopTotaleKosten"), QStringLiteral("Totale kosten per jaar"), grpGebruiken);
    lblKopBesparingen = label(QStringLiteral("lblKopBesparingen"), QStringLiteral("Besparingen"), grpGebruiken);
    lblKopNieuwTotaal = label(QStringLiteral("lblKopNieuwTotaal"), QStringLiteral("Nieuw totaal per jaar"), grpGebruiken);
    lblKopPercentage = label(QStringLiteral("lblKopPercentage"), QStringLiteral("Percentage"), grpGebruiken);
    g1->addWidget(lblKopTotaleKosten, 0, 2);
    g1->addWidget(lblKopBesparingen, 0, 3);
    g1->addWidget(lblKopNieuwTotaal, 0, 4);
    g1->addWidget(lblKopPercentage, 0, 5);

    chkbxZonnepanelen = vink(QStringLiteral("chkbxZonnepanelen"), QStringLiteral("Voordeel door zonnepanelen berekenen"), grpGebruiken);
    edtBespZonnepanelen = bedrag(QStringLiteral("edtBespZonnepanelen"), grpGebruiken);
    edtNieuwZonnepanelen = bedrag(QStringLiteral("edtNieuwZonnepanelen"), grpGebruiken);
    lblPercZonnepanelen = label(QStringLiteral("lblPercZonnepanelen"), QString(), grpGebruiken);
    g1->addWidget(chkbxZonnepanelen, 1, 0, 1, 2);
    g1->addWidget(edtBespZonnepanelen, 1, 3);
    g1->addWidget(edtNieuwZonnepanelen, 1, 4);
    g1->addWidget(lblPercZonnepanelen, 1, 5);

    chkbxKostenLasten = vink(QStringLiteral("chkbxKostenLasten"), QStringLiteral("Besparen op vaste lasten"), grpGebruiken);
    lblTotaleKostenLasten = label(QStringLiteral("lblTotaleKostenLasten"), QStringLiteral("Totale kosten per jaar"), grpGebruiken);
    edtTotKostenLasten = bedrag(QStringLiteral("edtTotKostenLasten"), grpGebruiken);
    edtBespKostenLasten = bedrag(QStringLiteral("edtBespKostenLasten"), grpGebruiken);
    edtNieuwKostenLasten = bedrag(QStringLiteral("edtNieuwKostenLasten"), grpGebruiken);
    lblPercKostenLasten = label(QStringLiteral("lblPercKostenLasten"), QString(), grpGebruiken);
    g1->addWidget(chkbxKostenLasten, 2, 0);
    g1->addWidget(lblTotaleKostenLasten, 2, 1);
    g1->addWidget(edtTotKostenLasten, 2, 2);
    g1->addWidget(edtBespKostenLasten, 2, 3);
    g1->addWidget(edtNieuwKostenLasten, 2, 4);
    g1->addWidget(lblPercKostenLasten, 2, 5);

    chkbxBankpakketten = vink(QStringLiteral("chkbxBankpakketten"), QStringLiteral("Vergelijken persoonlijke bankpakketten"), grpGebruiken);
    edtBespBankpakketten = bedrag(QStringLiteral("edtBespBankpakketten"), grpGebruiken);
    edtNieuwBankpakketten = bedrag(QStringLiteral("edtNieuwBankpakketten"), grpGebruiken);
    g1->addWidget(chkbxBankpakketten, 3, 0, 1, 2);
    g1->addWidget(edtBespBankpakketten, 3, 3);
    g1->addWidget(edtNieuwBankpakketten, 3, 4);
    chkbxBankpakkettenZakelijk = vink(QStringLiteral("chkbxBankpakkettenZakelijk"), QStringLiteral("Vergelijken zakelijke bankpakketten"), grpGebruiken);
    g1->addWidget(chkbxBankpakkettenZakelijk, 4, 0, 1, 2);
    g1->setColumnStretch(6, 1);
    stapel->addWidget(grpGebruiken);

    grpRapport = new QGroupBox(QStringLiteral("Vink aan welke onderdelen u in een BespaarRapport wilt opnemen:"), paneel);
    grpRapport->setObjectName(QStringLiteral("grpRapport"));
    auto *g2 = new QGridLayout(grpRapport);
    g2->addWidget(label(QStringLiteral("lblKopRijTotaal"), QStringLiteral("Totaal per jaar"), grpRapport), 0, 2);
    g2->addWidget(label(QStringLiteral("lblKopRijBesparingen"), QStringLiteral("Besparingen"), grpRapport), 0, 3);
    g2->addWidget(label(QStringLiteral("lblKopRijNieuw"), QStringLiteral("Nieuw totaal per jaar"), grpRapport), 0, 4);
    chkbxWonen = vink(QStringLiteral("chkbxWonen"), QStringLiteral("Wonen"), grpRapport);
    g2->addWidget(chkbxWonen, 1, 0);
    int regel = 2;
    const auto &rijen = BesparenKostenRijen();
    for (int i = 0; i < int(rijen.size()); ++i) {
        const QString sleutel = QString::fromLatin1(rijen[i].sleutel);
        RijT rij;
        rij.vink = vink(QStringLiteral("chkbx") + sleutel, QString::fromUtf8(rijen[i].tekst), grpRapport);
        rij.datum = label(QStringLiteral("lblDatum") + sleutel, QString(), grpRapport);
        rij.huidig = bedrag(QStringLiteral("edtHuidig") + sleutel, grpRapport);
        rij.besparing = bedrag(QStringLiteral("edtBesp") + sleutel, grpRapport);
        rij.nieuw = bedrag(QStringLiteral("edtNieuw") + sleutel, grpRapport);
        // The parts of "Wonen" stand indented under it.
        if (i < BesparenSpecificatieViewPlaneT::kWoonDelen)
            rij.vink->setContentsMargins(20, 0, 0, 0);
        g2->addWidget(rij.vink, regel, 0);
        g2->addWidget(rij.datum, regel, 1);
        g2->addWidget(rij.huidig, regel, 2);
        g2->addWidget(rij.besparing, regel, 3);
        g2->addWidget(rij.nieuw, regel, 4);
        Rijen.push_back(rij);
        ++regel;
        if (i == BesparenSpecificatieViewPlaneT::kWoonDelen - 1) {
            lblPremieWoonpakket = label(QStringLiteral("lblPremieWoonpakket"), QStringLiteral("Huidige premie woonpakket"), grpRapport);
            edtPremieWoonpakket = bedrag(QStringLiteral("edtPremieWoonpakket"), grpRapport);
            lblTermijnWoonpakket = label(QStringLiteral("lblTermijnWoonpakket"), QStringLiteral("Termijn"), grpRapport);
            cmbxTermijnWoonpakket = new QComboBox(grpRapport);
            cmbxTermijnWoonpakket->setObjectName(QStringLiteral("cmbxTermijnWoonpakket"));
            cmbxTermijnWoonpakket->addItems(BespaarRapportXML::Lijst(1));
            cmbxTermijnWoonpakket->setCurrentIndex(-1);
            g2->addWidget(lblPremieWoonpakket, regel, 0);
            g2->addWidget(edtPremieWoonpakket, regel, 2);
            g2->addWidget(lblTermijnWoonpakket, regel, 3, Qt::AlignRight);
            g2->addWidget(cmbxTermijnWoonpakket, regel, 4);
            ++regel;
        }
    }
    chkbxLetselschade = vink(QStringLiteral("chkbxLetselschade"), QStringLiteral("Letselschade"), grpRapport);
    g2->addWidget(chkbxLetselschade, regel, 0);
    g2->setColumnMinimumWidth(1, 190);
    g2->setColumnStretch(5, 1);
    stapel->addWidget(grpRapport);
    stapel->addStretch(1);
}

// ---- the view plane ------------------------------------------------------

BesparenSpecificatieViewPlaneT::BesparenSpecificatieViewPlaneT()
    : ViewPlaneT(new TfrmBesparenSpecificatie, true, QStringLiteral("BESP.1"))
{
    fForm = static_cast<TfrmBesparenSpecificatie *>(ViewPlaneT::Form());
    TfrmBesparenSpecificatie &f = *fForm;
    const auto bedrag = [this](QWidget *aControl) {
        FloatControlAdapterT *a = AddFloat(aControl);
        a->SetShowDecimals(true);
        return a;
    };
    grpRapport = AddContainer(f.grpRapport);
    chkbxZonnepanelen = AddBoolean(f.chkbxZonnepanelen);
    chkbxKostenLasten = AddBoolean(f.chkbxKostenLasten);
    chkbxBankpakketten = AddBoolean(f.chkbxBankpakketten);
    chkbxBankpakkettenZakelijk = AddBoolean(f.chkbxBankpakkettenZakelijk);
    lblKopBesparingen = AddCaption(f.lblKopBesparingen);
    lblKopNieuwTotaal = AddCaption(f.lblKopNieuwTotaal);
    lblKopPercentage = AddCaption(f.lblKopPercentage);
    edtBespZonnepanelen = bedrag(f.edtBespZonnepanelen);
    edtNieuwZonnepanelen = bedrag(f.edtNieuwZonnepanelen);
    lblPercZonnepanelen = AddCaption(f.lblPercZonnepanelen);
    lblTotaleKostenLasten = AddCaption(f.lblTotaleKostenLasten);
    edtTotKostenLasten = bedrag(f.edtTotKostenLasten);
    edtBespKostenLasten = bedrag(f.edtBespKostenLasten);
    edtNieuwKostenLasten = bedrag(f.edtNieuwKostenLasten);
    lblPercKostenLasten = AddCaption(f.lblPercKostenLasten);
    edtBespBankpakketten = bedrag(f.edtBespBankpakketten);
    edtNieuwBankpakketten = bedrag(f.edtNieuwBankpakketten);
    chkbxWonen = AddBoolean(f.chkbxWonen);
    edtPremieWoonpakket = AddFloat(f.edtPremieWoonpakket, f.lblPremieWoonpakket);
    edtPremieWoonpakket->SetShowDecimals(true);
    cmbxTermijnWoonpakket = AddString(f.cmbxTermijnWoonpakket, f.lblTermijnWoonpakket);
    chkbxLetselschade = AddBoolean(f.chkbxLetselschade);
    for (const TfrmBesparenSpecificatie::RijT &rij : f.Rijen)
        Rijen.push_back({AddBoolean(rij.vink), AddCaption(rij.datum), bedrag(rij.huidig), bedrag(rij.besparing),
                         bedrag(rij.nieuw)});
}

// ---- the page ------------------------------------------------------------

namespace {

// An amount edit: empty stays empty, otherwise its amount.
QVariant bedragWaarde(const FloatControlAdapterT &anEdit)
{
    return anEdit.IsEmpty() ? QVariant(QString()) : QVariant(anEdit.GetValue());
}

// Sets an amount edit from a report value; an empty or unreadable value
// leaves it as it is.
void zetBedrag(FloatControlAdapterT &anEdit, const BespaarRapportXML &aRapport, int aNummer)
{
    double waarde = 0;
    if (BespaarRapportXML::AlsGetal(aRapport.getText(aNummer), waarde))
        anEdit.SetValue(waarde);
}

double bedragOfNul(const FloatControlAdapterT &anEdit) { return anEdit.IsEmpty() ? 0.0 : anEdit.GetValue(); }

void toon(ControlAdapterT *anAdapter, bool aZichtbaar) { anAdapter->SetVisible(aZichtbaar); }

} // namespace

BesparenPageControllerT::BesparenPageControllerT()
    : PlanePageControllerT(QStringLiteral("Besparen specificatie"), QStringLiteral("Geef aan wat u wilt specificeren"))
{
}

std::unique_ptr<WizardPageViewT> BesparenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<BesparenSpecificatieViewPlaneT>());
}

BesparingDataT *BesparenPageControllerT::besparing() const
{
    if (!fDossier)
        return nullptr;
    if (fDossier->Besparingen.getCount() == 0)
        fDossier->Besparingen.addNew();
    return &fDossier->Besparingen.getItems(0);
}

double BesparenPageControllerT::electriciteit() const
{
    if (!fDossier)
        return 0;
    return fDossier->HuidigeSituatie.getHuidigeSituatie()
        .UitgavenGegevens.getAnalyseUitgaven()
        .Electriciteit.getValue();
}

void BesparenPageControllerT::SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening)
{
    fDossier = aDossier;
    fBerekening = aBerekening;
    GetView();
    TransferData(RichtingT::Laden);
    SetModified(false);
}

void BesparenPageControllerT::GetData() { TransferData(RichtingT::Bewaren); }

void BesparenPageControllerT::TransferData(RichtingT aRichting)
{
    BesparingDataT *item = besparing();
    if (!item)
        return;
    BesparenSpecificatieViewPlaneT &p = Plane();
    const TransferDirectionT richting =
        aRichting == RichtingT::Laden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    TransferAdapterValue(*p.chkbxZonnepanelen, fDossier->ZonnePanelenSpecificatie, richting);
    TransferAdapterValue(*p.chkbxKostenLasten, fDossier->BesparenSpecificatie, richting);
    TransferAdapterValue(*p.chkbxBankpakketten, fDossier->BankpakketSpecificatie, richting);
    TransferAdapterValue(*p.chkbxBankpakkettenZakelijk, fDossier->BankpakketZakelijkSpecificatie, richting);

    BespaarRapportXML rapport;
    rapport.FromXML(item->BespaarRapportXML.getValue());
    const auto &rijen = BesparenKostenRijen();

    // The group flags; contents reads 74 and then 76.
    struct VlagT
    {
        BooleanControlAdapterT *vink;
        std::vector<int> nummers;
    };
    std::vector<VlagT> vlaggen = {{p.chkbxWonen, {kWonen}}, {p.chkbxLetselschade, {kLetselschade}}};
    for (size_t i = 0; i < rijen.size(); ++i)
        vlaggen.push_back({p.Rijen[i].vink, rijen[i].vlaggen});
    // The amounts the page keeps.
    std::vector<std::pair<FloatControlAdapterT *, int>> bedragen = {
        {p.edtPremieWoonpakket, kPremieWoonpakket},     {p.edtBespZonnepanelen, kBespZonnepanelen},
        {p.edtNieuwZonnepanelen, kNieuwZonnepanelen},   {p.edtBespKostenLasten, kBespKostenLasten},
        {p.edtNieuwKostenLasten, kNieuwKostenLasten},   {p.edtBespBankpakketten, kBespBankpakketten},
        {p.edtNieuwBankpakketten, kNieuwBankpakketten},
    };
    for (size_t i = 0; i < rijen.size(); ++i) {
        bedragen.push_back({p.Rijen[i].besparing, rijen[i].besparing});
        bedragen.push_back({p.Rijen[i].nieuw, rijen[i].nieuw});
    }

    if (aRichting == RichtingT::Laden) {
        for (const VlagT &vlag : vlaggen)
            for (int nummer : vlag.nummers)
                if (!rapport.getText(nummer).isEmpty())
                    vlag.vink->SetValue(rapport.getWhole(nummer) == 1);
        for (const auto &[edit, nummer] : bedragen)
            zetBedrag(*edit, rapport, nummer);
        if (!rapport.getText(kWoonpakketPremieTermijn).isEmpty()) {
            const int termijn = rapport.getIndex(kWoonpakketPremieTermijn);
            p.cmbxTermijnWoonpakket->SetItemIndex(termijn >= 0 && termijn < p.cmbxTermijnWoonpakket->GetItemCount() ? termijn : -1);
        }
    } else {
        for (const VlagT &vlag : vlaggen)
            for (int nummer : vlag.nummers)
                rapport.SetValue(nummer, vlag.vink->GetValue() ? 1 : 0);
        for (const auto &[edit, nummer] : bedragen)
            rapport.SetValue(nummer, bedragWaarde(*edit));
        rapport.SetValue(kWoonpakketPremieTermijn, p.cmbxTermijnWoonpakket->GetItemIndex());
        item->PremieWoonpakketND.setValue(p.edtPremieWoonpakket->DeviatesFromDefault());
    }
    item->BespaarRapportXML.setValue(rapport.ToXML());
    p.edtPremieWoonpakket->SetDeviatesFromDefault(item->PremieWoonpakketND.getValue());
}

double BesparenPageControllerT::getJaarbedrag(const QString &anAmount, int aTermijn)
{
    double bedrag = 0;
    if (anAmount.trimmed().isEmpty() || aTermijn == -1 || !BespaarRapportXML::AlsGetal(anAmount, bedrag))
        return 0;
    switch (aTermijn) {
    case 0:
        return bedrag * 12;
    case 1:
        return bedrag * 4;
    case 2:
        return bedrag * 2;
    case 3:
        return bedrag;
    default:
        return 0;
    }
}

double BesparenPageControllerT::JaarkostenVan(const BespaarRapportXML &aRapport, const BesparenKostenRijT &aRij)
{
    const auto post = [&](const BesparenKostenRijT::PostT &aPost) {
        return getJaarbedrag(aRapport.getText(aPost.bedrag), aRapport.getIndex(aPost.termijn));
    };
    size_t begin = 0;
    if (aRij.alleenEersteAlsGevuld) {
        // The all-in-one cost replaces the separate ones when it is filled.
        const double alles = post(aRij.posten.front());
        if (alles > 0)
            return alles;
        begin = 1;
    }
    double totaal = 0;
    for (size_t i = begin; i < aRij.posten.size(); ++i)
        totaal += post(aRij.posten[i]);
    return totaal;
}

QString BesparenPageControllerT::PercentageTekst(double aDeel, double aGeheel)
{
    const double p = aGeheel > 0 ? RoundHalfEven(aDeel / aGeheel * 100.0, 1) : 0.0;
    return BespaarRapportXML::NaarTekst(p) + QLatin1Char('%');
}

double BesparenPageControllerT::getTotaalHuidig()
{
    double totaal = 0;
    for (const auto &rij : Plane().Rijen)
        if (rij.vink->GetValue())
            totaal += bedragOfNul(*rij.huidig);
    return totaal;
}

double BesparenPageControllerT::getTotaalBesparing()
{
    double totaal = 0;
    for (const auto &rij : Plane().Rijen)
        if (rij.vink->GetValue())
            totaal += bedragOfNul(*rij.besparing);
    return totaal;
}

double BesparenPageControllerT::getNieuwTotaal() { return getTotaalHuidig() - getTotaalBesparing(); }

QString BesparenPageControllerT::getPercentageKostenLasten()
{
    return PercentageTekst(getTotaalBesparing(), getTotaalHuidig());
}

QString BesparenPageControllerT::getPercentageZonnepanelen()
{
    const double stroom = electriciteit();
    if (!(stroom > 0))
        return QStringLiteral("n.v.t.");
    return PercentageTekst(bedragOfNul(*Plane().edtBespZonnepanelen), stroom);
}

void BesparenPageControllerT::toonKoppen()
{
    BesparenSpecificatieViewPlaneT &p = Plane();
    const bool aan = p.chkbxZonnepanelen->GetValue() || p.chkbxKostenLasten->GetValue();
    toon(p.lblKopBesparingen, aan);
    toon(p.lblKopNieuwTotaal, aan);
    toon(p.lblKopPercentage, aan);
}

void BesparenPageControllerT::zetDatumLabel(int aRij, const BespaarRapportXML &aRapport)
{
    const BesparenKostenRijT &rij = BesparenKostenRijen()[aRij];
    // A stamp a workstation wrote in its own date form shows in the
    // program's; one that reads as no date shows as it is.
    const auto stempel = [&](int aNummer) {
        const QString tekst = aRapport.getText(aNummer);
        const QDate datum = BespaarRapportXML::AlsDatum(tekst);
        return datum.isValid() ? BespaarRapportXML::DatumTekst(datum) : tekst;
    };
    const QString laatste = stempel(rij.laatsteWijziging);
    const QString eerste = stempel(rij.eersteInvoer);
    QString tekst;
    if (!laatste.isEmpty() && !eerste.isEmpty())
        tekst = QStringLiteral("Aangepast op ") + laatste;
    else if (!eerste.isEmpty())
        tekst = QStringLiteral("Eerste aanpassing op ") + eerste;
    Plane().Rijen[aRij].datum->SetCaption(tekst);
}

void BesparenPageControllerT::herberekenTotalen()
{
    BesparenSpecificatieViewPlaneT &p = Plane();
    p.edtTotKostenLasten->SetValue(getTotaalHuidig());
    p.edtBespKostenLasten->SetValue(getTotaalBesparing());
    p.edtNieuwKostenLasten->SetValue(getNieuwTotaal());
    p.lblPercKostenLasten->SetCaption(getPercentageKostenLasten());
}

void BesparenPageControllerT::volgKostenLasten()
{
    BesparenSpecificatieViewPlaneT &p = Plane();
    const bool aan = p.chkbxKostenLasten->GetValue();
    toon(p.grpRapport, aan);
    toon(p.lblTotaleKostenLasten, aan);
    toon(p.edtTotKostenLasten, aan);
    toon(p.edtBespKostenLasten, aan);
    toon(p.edtNieuwKostenLasten, aan);
    toon(p.lblPercKostenLasten, aan);
    toonKoppen();
    p.edtTotKostenLasten->SetReadOnly(true);
    p.edtBespKostenLasten->SetEnabled(false);
    p.edtNieuwKostenLasten->SetEnabled(false);
}

void BesparenPageControllerT::volgWonen()
{
    BesparenSpecificatieViewPlaneT &p = Plane();
    const bool aan = p.chkbxWonen->GetValue();
    for (int i = 0; i < BesparenSpecificatieViewPlaneT::kWoonDelen; ++i) {
        p.Rijen[i].vink->SetEnabled(aan);
        if (!aan && p.Rijen[i].vink->GetValue()) {
            p.Rijen[i].vink->SetValue(false);
            volgRij(i);
        }
    }
    p.edtPremieWoonpakket->SetEnabled(aan);
    p.cmbxTermijnWoonpakket->SetEnabled(aan);
    if (!aan) {
        p.edtPremieWoonpakket->Clear();
        if (p.edtPremieWoonpakket->HasDefault() && p.edtPremieWoonpakket->DefaultValue() != 0)
            p.edtPremieWoonpakket->SetDeviatesFromDefault(true);
    }
}

void BesparenPageControllerT::volgRij(int aRij)
{
    auto &rij = Plane().Rijen[aRij];
    const bool aan = rij.vink->GetValue();
    toon(rij.datum, aan);
    toon(rij.huidig, aan);
    toon(rij.besparing, aan);
    toon(rij.nieuw, aan);
}

void BesparenPageControllerT::Activate()
{
    fBezig = true;
    PlanePageControllerT::Activate();
    BesparenSpecificatieViewPlaneT &p = Plane();
    BesparingDataT *item = besparing();
    BespaarRapportXML rapport;
    if (item)
        rapport.FromXML(item->BespaarRapportXML.getValue());

    toon(p.edtBespBankpakketten, false);
    toon(p.edtNieuwBankpakketten, false);
    toonKoppen();

    // Solar panels: the total saving over the financing term as a yearly
    // saving. A loss keeps its sign: it shows as a negative saving, a new
    // total above the electricity cost and a negative percentage.
    const QString zonTotaal = item ? item->BesparingZonnepanelen.getValue() : QString();
    const bool zon = p.chkbxZonnepanelen->GetValue() && !zonTotaal.trimmed().isEmpty();
    toon(p.edtBespZonnepanelen, zon);
    toon(p.edtNieuwZonnepanelen, zon);
    toon(p.lblPercZonnepanelen, zon);
    if (zon) {
        const int looptijd = item->LooptijdInMnd.getValue();
        double totaal = 0;
        if (looptijd >= 1 && BespaarRapportXML::AlsGetal(zonTotaal, totaal))
            p.edtBespZonnepanelen->SetValue(totaal / (looptijd / 12.0));
        const double besparing = bedragOfNul(*p.edtBespZonnepanelen);
        if (besparing != 0) {
            const double stroom = electriciteit();
            p.edtNieuwZonnepanelen->SetValue(stroom > 0 ? stroom - besparing : 0.0);
            p.lblPercZonnepanelen->SetCaption(getPercentageZonnepanelen());
        }
        p.edtNieuwZonnepanelen->SetEnabled(false);
    }

    const auto &rijen = BesparenKostenRijen();
    for (int i = 0; i < int(rijen.size()); ++i) {
        auto &rij = p.Rijen[i];
        volgRij(i);
        if (!rij.vink->GetValue())
            continue;
        zetDatumLabel(i, rapport);
        rij.huidig->SetValue(JaarkostenVan(rapport, rijen[i]));
        rij.huidig->SetReadOnly(true);
        const double besparing = bedragOfNul(*rij.besparing);
        if (besparing > 0)
            rij.nieuw->SetValue(rij.huidig->GetValue() - besparing);
        rij.nieuw->SetEnabled(false);
    }

    volgKostenLasten();
    if (p.chkbxKostenLasten->GetValue()) {
        p.edtTotKostenLasten->SetValue(getTotaalHuidig());
        p.edtBespKostenLasten->SetValue(getTotaalBesparing());
        if (p.edtBespKostenLasten->GetValue() > 0) {
            p.edtNieuwKostenLasten->SetValue(getNieuwTotaal());
            p.lblPercKostenLasten->SetCaption(getPercentageKostenLasten());
        }
    }

    // The home package defaults to the sum of its parts' current costs.
    if (p.chkbxWonen->GetValue()) {
        double som = 0;
        for (int i = 0; i < BesparenSpecificatieViewPlaneT::kWoonDelen; ++i)
            som += bedragOfNul(*p.Rijen[i].huidig);
        const bool afwijkend = p.edtPremieWoonpakket->DeviatesFromDefault();
        p.edtPremieWoonpakket->SetDefaultValue(som);
        if (!afwijkend)
            p.edtPremieWoonpakket->SetValue(som);
        p.edtPremieWoonpakket->SetDeviatesFromDefault(afwijkend);
    }
    volgWonen();
    fBezig = false;
}

void BesparenPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    if (fBezig || !fDossier)
        return;
    fBezig = true;
    BesparenSpecificatieViewPlaneT &p = Plane();
    GetData();
    if (OnKeuzesGewijzigd)
        OnKeuzesGewijzigd();

    if (anAdapter == p.chkbxZonnepanelen) {
        const bool aan = p.chkbxZonnepanelen->GetValue();
        toon(p.edtBespZonnepanelen, aan);
        toon(p.edtNieuwZonnepanelen, aan);
        toon(p.lblPercZonnepanelen, aan);
        toonKoppen();
    } else if (anAdapter == p.edtBespZonnepanelen) {
        const double stroom = electriciteit();
        const double besparing = bedragOfNul(*p.edtBespZonnepanelen);
        if (besparing == 0)
            p.edtNieuwZonnepanelen->Clear();
        else
            p.edtNieuwZonnepanelen->SetValue(stroom > 0 ? stroom - besparing : 0.0);
        p.lblPercZonnepanelen->SetCaption(getPercentageZonnepanelen());
        p.edtNieuwZonnepanelen->SetEnabled(false);
    } else if (anAdapter == p.chkbxKostenLasten) {
        volgKostenLasten();
    } else if (anAdapter == p.edtBespKostenLasten) {
        if (bedragOfNul(*p.edtBespKostenLasten) == 0)
            p.edtNieuwKostenLasten->Clear();
        else
            p.edtNieuwKostenLasten->SetValue(getNieuwTotaal());
        p.lblPercKostenLasten->SetCaption(getPercentageKostenLasten());
        p.edtNieuwKostenLasten->SetEnabled(false);
    } else if (anAdapter == p.chkbxWonen) {
        volgWonen();
    } else {
        for (int i = 0; i < int(p.Rijen.size()); ++i) {
            auto &rij = p.Rijen[i];
            if (anAdapter == rij.vink) {
                volgRij(i);
                if (rij.vink->GetValue()) {
                    BespaarRapportXML rapport;
                    rapport.FromXML(besparing()->BespaarRapportXML.getValue());
                    rij.huidig->SetValue(JaarkostenVan(rapport, BesparenKostenRijen()[i]));
                    rij.huidig->SetReadOnly(true);
                    rij.nieuw->SetEnabled(false);
                    zetDatumLabel(i, rapport);
                }
                herberekenTotalen();
            } else if (anAdapter == rij.besparing) {
                const double besparing = bedragOfNul(*rij.besparing);
                if (besparing == 0)
                    rij.nieuw->Clear();
                else
                    rij.nieuw->SetValue(bedragOfNul(*rij.huidig) - besparing);
                rij.nieuw->SetEnabled(false);
                herberekenTotalen();
            }
        }
    }
    GetData();
    fBezig = false;
}

bool BesparenPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    BesparenSpecificatieViewPlaneT &p = Plane();
    if (p.chkbxWonen->GetValue()) {
        bool eenDeel = false;
        for (int i = 0; i < BesparenSpecificatieViewPlaneT::kWoonDelen; ++i)
            eenDeel = eenDeel || p.Rijen[i].vink->GetValue();
        if (!eenDeel) {
            ShowErrorText(QStringLiteral("U dient nog een van de onderdelen van Wonen aan te vinken."));
            return false;
        }
    }
    if (bedragOfNul(*p.edtPremieWoonpakket) > 0 && p.cmbxTermijnWoonpakket->GetItemIndex() < 0) {
        ShowErrorText(QStringLiteral("U dient nog het termijn van de pakketpremie in te vullen."));
        return false;
    }
    return true;
}
