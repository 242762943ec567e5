#include "pages/construction/KoppelingBestaandePage.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "pages/construction/KoppelingBestaandeOvername.h"
#include "pages/construction/LeningdeelProducten.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct KbTabT
{
    const char *naam;
    const char *titel;
    const char *label;   // object name of the row labels, number appended
    const char *combo;   // object name of the combos
    const char *caption; // first caption of a row, number appended
    int rijen;
};

// One line per tab, in the page order of the rows.
const KbTabT kKbTabs[] = {
    {"tbsLeven", "Levenpolissen", "lbllevenpolis", "cmbbxlevenpolis", "Levenpolis ", 4},
    {"tbsSpaar", "Spaarpolissen", "lblspaarpolis", "cmbbxspaarpolis", "Spaarpolis ", 4},
    {"tbsRisico", "Risicopolissen", "lblrisicopolis", "cmbbxrisicopolis", "Risicopolis ", 4},
    {"tbsBelegging", "Beleggingsrekeningen", "lblrekening", "cmbbxrekening", "Belegingsrekening ",
     4},
    {"tbsAOV", "AOV-polissen", "lblaov", "cmbbxAOV", "AOV-polis ", 2},
};

// The label of a row without a product.
const char *const kKbLegeRij[] = {"Levenpolis ", "Spaarpolis/sew ", "Ovl.risicopolis ",
                                  "Bel. rekening ", "WoonAOV-polis "};

QString kbNaamMetMij(const QString &aProduct, const QString &aMaatschappij)
{
    return aProduct + QStringLiteral(" (") + aMaatschappij + QStringLiteral(")");
}

} // namespace

// --- form ---------------------------------------------------------------------------

TfrmKoppelingBestaande::TfrmKoppelingBestaande(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmKoppelingBestaande"));
    setWindowTitle(QStringLiteral("Koppeling bestaande producten"));
    auto *inhoud = new QVBoxLayout(referentiePanel());
    GroupBox1 =
        new QGroupBox(QStringLiteral(" Verwerking van bestaande producten "), referentiePanel());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *groep = new QVBoxLayout(GroupBox1);
    pgBVkoppelControl = new QTabWidget(GroupBox1);
    pgBVkoppelControl->setObjectName(QStringLiteral("pgBVkoppelControl"));
    int rij = 0;
    for (size_t t = 0; t < std::size(kKbTabs); ++t) {
        const KbTabT &tab = kKbTabs[t];
        auto *blad = new QWidget;
        blad->setObjectName(QLatin1String(tab.naam));
        auto *raster = new QGridLayout(blad);
        for (int i = 1; i <= tab.rijen; ++i, ++rij) {
            auto *label = new QLabel(QLatin1String(tab.caption) + QString::number(i), blad);
            label->setObjectName(QLatin1String(tab.label) + QString::number(i));
            QWidget *combo = PageFormBuilderT::MakeControl(
                {PageControlKindT::List, QLatin1String(tab.combo) + QString::number(i), 400}, blad);
            raster->addWidget(label, i - 1, 0);
            raster->addWidget(combo, i - 1, 1);
            labels[size_t(rij)] = label;
            combos[size_t(rij)] = combo;
        }
        if (t == 1) {
            lblWaarschuwingSpaar =
                new QLabel(QStringLiteral("LET OP: spaarpolissen en/of bankspaarrekeningen kunnen "
                                          "over het algemeen niet zomaar naar een andere "
                                          "geldverstrekker worden overgeheveld."),
                           blad);
            lblWaarschuwingSpaar->setObjectName(QStringLiteral("lblWaarschuwingSpaar"));
            lblWaarschuwingSpaar->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
            lblWaarschuwingSpaar->setWordWrap(true);
            raster->addWidget(lblWaarschuwingSpaar, tab.rijen, 0, 1, 2);
        }
        raster->setRowStretch(tab.rijen + 1, 1);
        raster->setColumnStretch(2, 1);
        tabs[t] = blad;
        pgBVkoppelControl->addTab(blad, QLatin1String(tab.titel));
    }
    groep->addWidget(pgBVkoppelControl);
    btnOK = new QPushButton(QStringLiteral("  Uitleg termen"), GroupBox1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setIcon(dmGlyphsEnIconen().GetLargeButtonIcons().icon(4));
    groep->addWidget(btnOK, 0, Qt::AlignLeft);
    inhoud->addWidget(GroupBox1);

    auto *noot = new QWidget(referentiePanel());
    noot->setObjectName(QStringLiteral("pnlNoot"));
    auto *nootRij = new QHBoxLayout(noot);
    auto *beeld = new QLabel(noot);
    beeld->setObjectName(QStringLiteral("imgNoot"));
    beeld->setPixmap(dmGlyphsEnIconen().GetLargeSignImages().pixmap(0));
    nootRij->addWidget(beeld);
    Label17 = new QLabel(
        QStringLiteral("Dit programma faciliteert op geen enkele manier het werkelijk stopzetten, "
                       "verpanden en/of geruisloos voortzetten van een bestaand product. Dit soort "
                       "beheersacties moeten buiten dit programma om gebeuren."),
        noot);
    Label17->setObjectName(QStringLiteral("Label17"));
    Label17->setAlignment(Qt::AlignCenter);
    Label17->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Label17->setWordWrap(true);
    nootRij->addWidget(Label17, 1);
    inhoud->addWidget(noot);
    inhoud->addStretch(1);
}

// --- view ---------------------------------------------------------------------------

KoppelingBestaandeViewPlaneT::KoppelingBestaandeViewPlaneT()
    : ViewPlaneT(new TfrmKoppelingBestaande, true, QStringLiteral("kb.0"))
{
    fForm = static_cast<TfrmKoppelingBestaande *>(ViewPlaneT::Form());
    for (int rij = 0; rij < kKoppelingRijen; ++rij)
        cmbbx[size_t(rij)] =
            AddControl(EnumerationControlAdapterDecoratorT::make<KoppelingBestaandControlAdapterT>(
                fForm->combos[size_t(rij)], nullptr, nullptr));
    for (int rij = 0; rij < kKoppelingRijen; ++rij)
        lbl[size_t(rij)] = AddCaption(fForm->labels[size_t(rij)]);
    lblWaarschuwingSpaar = AddCaption(fForm->lblWaarschuwingSpaar);
    btnOK = AddAction(fForm->btnOK);
}

// --- page ---------------------------------------------------------------------------

const QString KoppelingBestaandePageControllerT::kTitel =
    QStringLiteral("Bestaande verzekeringpolissen en/of beleggingsrekeningen");
const QString KoppelingBestaandePageControllerT::kOmschrijving =
    QStringLiteral("Geef aan wat er met elke opgegeven bestaand verzekeringpolis/rekening "
                   "rekentechnisch moet gebeuren");
const QString KoppelingBestaandePageControllerT::kUitlegTitel =
    QStringLiteral("Informatie over de mogelijkheden van het verwerken van bestaande producten");

QString KoppelingBestaandePageControllerT::UitlegHtml()
{
    const QStringList regels{
        QStringLiteral("<HTML><BODY  STYLE=\"font-family: sans-serif; font-size: 10pt;\">"),
        QStringLiteral("<H2>Ongewijzigd voortzetten, koppelen aan leningdeel X</H2>"),
        QStringLiteral("Met \"Ongewijzigd voortzetten, koppelen aan leningdeel X\" wordt "
                       "uitsluitend bedoeld dat, in "
                       "diverse berekeningen, het doelkapitaal gebruikt zal wordt ter aflossing "
                       "van het betreffende "
                       "leningdeel X.Of het product daadwerkelijk worden verpand aan de "
                       "geldverstrekker, of dat de "
                       "opbrengst in de toekomst werkelijk wordt gebruikt ter aflossing van dit "
                       "leningdeel, wordt "
                       "buiten beschouwing gelaten."),
        QStringLiteral("<p>"),
        QStringLiteral("<H2>Geruisloos/fiscaal voortzetten in de polis van leningdeel X</H2>"),
        QStringLiteral("Bij \"Geruisloos/fiscaal voortzetten in de polis van leningdeel X\" ook "
                       "fiscaal voortzetten "
                       "genoemd, wordt de huidige product geroyeerd, en wordt de afkoopwaarde "
                       "overgeheveld naar een "
                       "nieuw af te sluiten product. Er zijn meerdere beperkingen waaraan de "
                       "constructie moet voldoen, "
                       "om dit te mogen doen. Niet op alle beperkingen wordt gecontroleerd binnen "
                       "Tarvo. De over te "
                       "hevelen afkoopwaarde heeft geen invloed op de hooglaag-verhouding."),
        QStringLiteral("<p>"),
        QStringLiteral("<H2>Afkoopwaarde als storting in de polis van leningdeel X</h2>"),
        QStringLiteral("Met \"Afkoopwaarde als storting in de polis van leningdeel X\" wordt "
                       "bedoeld dat de huidige "
                       "polis wordt stopgezet, en dat de afkoopwaarde (volledig) wordt gestort in "
                       "de nieuw af te "
                       "sluiten polis."),
        QStringLiteral("<p>"),
        QStringLiteral("<H2>Stopzetten</h2>"),
        QStringLiteral("Met \"stopzetten\" wordt bedoeld dat het product zal worden geroyeerd. Er "
                       "zal verder geen "
                       "rekening worden gehouden met dit product in de berekeningen."),
        QStringLiteral("<p>"),
        QStringLiteral("<H2>Niet gebruiken in advies</h2>"),
        QStringLiteral("Het product wordt niet meegenomen in de berekeningen."),
        QStringLiteral("<p>"),
        QStringLiteral("<H2>Ongewijzigd voortzetten, uitkering naar spaarrekening</h2>"),
        QStringLiteral("Het product blijft naast de hypotheek doorlopen. Eventuele periodieke "
                       "premie en/of inleg moet "
                       "worden voldaan en wordt opgeteld bij de maandlast. Het product is niet "
                       "verpand en na de "),
        QStringLiteral("looptijd komt het opgebouwde kapitaal vrij en wordt op een denkbeeldige "
                       "spaarrekening gestort "
                       "waarna het belast wordt als Box 3 vermogen."),
        QStringLiteral("<p>"),
        QStringLiteral("<b>Dit programma faciliteert op geen enkele manier het werkelijk "
                       "stopzetten, verpanden en/of "
                       "geruisloos voortzetten van een product.</b>"),
        QStringLiteral("<b>Dit soort beheersacties moeten buiten dit programma om gebeuren.</b>"),
        QStringLiteral("</BODY></HTML>"),
    };
    return regels.join(QLatin1Char('\n'));
}

KoppelingBestaandePageControllerT::KoppelingBestaandePageControllerT(
    KoppelingBestaandeServicesT aServices)
    : PlanePageControllerT(kTitel, kOmschrijving), fServices(std::move(aServices))
{
    if (!fServices.vorm)
        fServices.vorm = [](const QString &aLening) {
            const auto lening = LeningdeelProductenT::programma().lening(aLening);
            return lening ? lening->Hypotheekvorm : 0;
        };
}

KoppelingBestaandePageControllerT::~KoppelingBestaandePageControllerT() = default;

std::unique_ptr<WizardPageViewT> KoppelingBestaandePageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<KoppelingBestaandeViewPlaneT>());
    static_cast<KoppelingBestaandeViewPlaneT &>(view->Plane()).btnOK->OnClick =
        [this](ControlAdapterT *) { ToonUitleg(); };
    return view;
}

AnalyseBestaandeVoorzieningenDataT *KoppelingBestaandePageControllerT::voorzieningen() const
{
    return fHuidigeSituatie ? &fHuidigeSituatie->getBestaandeVoorzieningenGegevens()
                                   .getAnalyseBestaandeVoorzieningen()
                            : nullptr;
}

KoppelingBestaandeSituatieT KoppelingBestaandePageControllerT::situatie() const
{
    if (!fBerekening)
        return {};
    return KoppelingBestaandeSituatie(*fBerekening, fHuidigeSituatie, fServices.vorm);
}

void KoppelingBestaandePageControllerT::LoadData(HypotheekBerekeningItemDataT *aBerekening,
                                                 HuidigeSituatieFieldT *aHuidigeSituatie)
{
    GetView();
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    if (AnalyseBestaandeVoorzieningenDataT *v = voorzieningen())
        for (int rij = 0; rij < kKoppelingRijen; ++rij) {
            const KoppelingModelRijT m = KoppelingModelRij(*v, rij);
            if (m.keuze && m.voortzetten->getValue() && m.keuze->getValue() == 0)
                m.keuze->setValue(KoppelingKiestZelf(rij) ? 2 : 1);
        }
    // Every value may come back; Activate narrows the offer again.
    for (KoppelingBestaandControlAdapterT *combo : Plane().cmbbx)
        combo->setAllowedValues(KoppelingBestaandEnumerationT::getInstance().allValues());
    TransferChoices(1);
    SetModified(false);
}

void KoppelingBestaandePageControllerT::StoreData()
{
    CarryIntoConstructie();
    TransferChoices(0);
    SetModified(false);
}

void KoppelingBestaandePageControllerT::TransferChoices(int aRichting)
{
    AnalyseBestaandeVoorzieningenDataT *v = voorzieningen();
    if (!v || !HasView())
        return;
    for (int rij = 0; rij < kKoppelingRijen; ++rij) {
        const KoppelingModelRijT m = KoppelingModelRij(*v, rij);
        if (!m.keuze)
            continue;
        KoppelingBestaandControlAdapterT &combo = *Plane().cmbbx[size_t(rij)];
        if (aRichting == 0)
            m.keuze->setValue(combo.getValue());
        else
            combo.setValue(m.keuze->getValue());
    }
}

KoppelingKeuzesT KoppelingBestaandePageControllerT::Keuzes()
{
    KoppelingKeuzesT keuzes{};
    for (int rij = 0; rij < kKoppelingRijen; ++rij)
        keuzes[size_t(rij)] = Plane().cmbbx[size_t(rij)]->getValue();
    return keuzes;
}

void KoppelingBestaandePageControllerT::CarryIntoConstructie()
{
    if (AnalyseBestaandeVoorzieningenDataT *v = voorzieningen(); v && fBerekening && HasView())
        ::CarryIntoConstructie(*fBerekening, *v, Keuzes());
}

QString KoppelingBestaandePageControllerT::rijTekst(int aRij) const
{
    const KoppelingRijT r = KoppelingRij(aRij);
    const int i = r.nummer - 1;
    const QString nr = QString::number(r.nummer) + QLatin1Char(' ');
    const AnalyseBestaandeVoorzieningenDataT *v = voorzieningen();
    switch (r.soort) {
    case KoppelingSoortT::Leven:
        if (const GemengdeVerzekeringDataT *p = v ? v->getLevenPolis(i) : nullptr)
            return QStringLiteral("Levenpolis ") + nr +
                   kbNaamMetMij(p->VrijeProduktnaam.getValue(),
                                p->VrijeMaatschappijNaam.getValue());
        break;
    case KoppelingSoortT::Spaar:
        if (const GemengdeVerzekeringDataT *p = v ? v->getSpaarPolis(i) : nullptr)
            return (p->IsBankspaar.getValue() ? QStringLiteral("Bankspaarrekening ")
                                              : QStringLiteral("Spaarpolis ")) +
                   nr +
                   kbNaamMetMij(p->VrijeProduktnaam.getValue(),
                                p->VrijeMaatschappijNaam.getValue());
        break;
    case KoppelingSoortT::Risico:
        if (const RisicoVerzekeringDataT *p = v ? v->getRisicoPolis(i) : nullptr)
            return QStringLiteral("Ovl.risicopolis ") + nr +
                   kbNaamMetMij(p->Product.getValue(), p->BestaandMaatschappij.getValue());
        break;
    case KoppelingSoortT::Rekening:
        if (const BeleggingsrekeningDataT *p = v ? v->getBeleggingsRekening(i) : nullptr)
            return QStringLiteral("Bel. rekening ") + nr +
                   kbNaamMetMij(p->VrijeProductNaam.getValue(),
                                p->VrijeMaatschappijNaam.getValue());
        break;
    case KoppelingSoortT::AOV:
        if (const AOVDataT *p = v ? v->getAOVPolis(i) : nullptr)
            return QStringLiteral("WoonAOV-polis ") + nr +
                   kbNaamMetMij(p->BestaandProduct.getValue(), p->BestaandMaatschappij.getValue());
        break;
    }
    return QLatin1String(kKbLegeRij[size_t(r.soort)]) + QString::number(r.nummer);
}

void KoppelingBestaandePageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    KoppelingBestaandeViewPlaneT &p = Plane();
    const KoppelingBestaandeSituatieT s = situatie();
    for (int rij = 0; rij < kKoppelingRijen; ++rij) {
        KoppelingBestaandControlAdapterT &combo = *p.cmbbx[size_t(rij)];
        CaptionControlAdapterT &label = *p.lbl[size_t(rij)];
        const bool bestaat = s.producten[size_t(rij)].bestaat;
        combo.SetEnabled(bestaat);
        label.SetEnabled(bestaat);
        if (bestaat)
            combo.Highlight();
        else
            combo.Unhighlight();
        label.SetCaption(rijTekst(rij));
        const ValueSetT keuzes = KoppelingBestaandeKeuzes(s, rij);
        combo.setAllowedValues(keuzes);
        if (const int enige = KoppelingEnigeKeuze(keuzes); enige >= 0 && KoppelingKiestZelf(rij))
            combo.setValue(enige);
    }
    TfrmKoppelingBestaande &form = p.getForm();
    int eerste = -1;
    for (int t = 0; t < 5; ++t) {
        const bool zichtbaar = s.aantal[size_t(t)] > 0;
        form.pgBVkoppelControl->setTabVisible(t, zichtbaar);
        if (zichtbaar && eerste < 0)
            eerste = t;
    }
    if (eerste >= 0)
        form.pgBVkoppelControl->setCurrentIndex(eerste);
    toonWaarschuwing();
    SetModified(false);
}

void KoppelingBestaandePageControllerT::toonWaarschuwing()
{
    Plane().lblWaarschuwingSpaar->SetVisible(KoppelingSpaarWaarschuwing(Keuzes()));
}

void KoppelingBestaandePageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    toonWaarschuwing();
}

bool KoppelingBestaandePageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    const QStringList meldingen = KoppelingBestaandeControle(situatie(), Keuzes());
    for (const QString &melding : meldingen)
        ShowErrorText(melding);
    return meldingen.isEmpty();
}

void KoppelingBestaandePageControllerT::ToonUitleg()
{
    TfrmMaximaalAdvies viewer;
    viewer.setWindowTitle(kUitlegTitel);
    viewer.SetKnoppenZichtbaar(false);
    viewer.SetHtml(UitlegHtml());
    viewer.execute();
}

// --- in the construction ----------------------------------------------------------

void KoppelingBestaandeKindT::BindConstructie(const ConstructieKindDataT &aData)
{
    LoadData(aData.berekening, aData.huidigeSituatie);
}

void KoppelingBestaandeKindT::VerlaatConstructie(const ConstructieKindDataT &)
{
    StoreData();
}
