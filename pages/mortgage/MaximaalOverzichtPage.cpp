#include "pages/mortgage/MaximaalOverzichtPage.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

const QString MaximaalOverzichtPageControllerT::kTitel = QStringLiteral("Maximale hypotheek");
const QString MaximaalOverzichtPageControllerT::kOmschrijving =
    QStringLiteral("De maximale hypotheek per arrangement dat deze transactie aanbiedt");
const QString MaximaalOverzichtPageControllerT::kGeenResultaten =
    QStringLiteral("Er zijn geen constructies die mogelijk zijn.");

TfrmMaximaalOverzicht::TfrmMaximaalOverzicht(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmMaximaalOverzicht"));
    setWindowTitle(QStringLiteral("M.1 Maximale hypotheek"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        stapel = new QVBoxLayout(referentiePanel());

    auto *groep = new QGroupBox(QStringLiteral("Maximale hypotheek"), referentiePanel());
    groep->setObjectName(QStringLiteral("grpbxMaximaal"));
    auto *inhoud = new QVBoxLayout(groep);
    lstResultaten = new QTreeWidget(groep);
    lstResultaten->setObjectName(QStringLiteral("lstResultaten"));
    lstResultaten->setColumnCount(kolAantal);
    lstResultaten->setHeaderLabels({QStringLiteral("Geldverstrekker"), QStringLiteral("Arrangement"),
                                    QStringLiteral("Max. leenbedrag"), QStringLiteral("Status"),
                                    QStringLiteral("Informatie")});
    lstResultaten->setRootIsDecorated(false);
    lstResultaten->setSelectionMode(QAbstractItemView::SingleSelection);
    lstResultaten->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstResultaten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstResultaten->setIconSize(QSize(16, 16));
    lstResultaten->setMinimumHeight(200);
    lstResultaten->setColumnWidth(kolGeldverstrekker, 180);
    lstResultaten->setColumnWidth(kolArrangement, 220);
    lstResultaten->setColumnWidth(kolMaximaal, 110);
    lstResultaten->setColumnWidth(kolStatus, 50);
    inhoud->addWidget(lstResultaten, 1);
    lblMelding = new QLabel(groep);
    lblMelding->setObjectName(QStringLiteral("lblMelding"));
    lblMelding->setWordWrap(true);
    lblMelding->hide();
    inhoud->addWidget(lblMelding);
    btnHerberekenen = new QPushButton(QStringLiteral("&Herberekenen"), groep);
    btnHerberekenen->setObjectName(QStringLiteral("btnHerberekenen"));
    inhoud->addWidget(btnHerberekenen, 0, Qt::AlignLeft);
    stapel->addWidget(groep, 1);

    auto *uitleg = new QGroupBox(QStringLiteral("Toelichting"), referentiePanel());
    uitleg->setObjectName(QStringLiteral("grpbxToelichting"));
    auto *uitlegRij = new QVBoxLayout(uitleg);
    txtToelichting = new QTextBrowser(uitleg);
    txtToelichting->setObjectName(QStringLiteral("txtToelichting"));
    txtToelichting->setMinimumHeight(160);
    uitlegRij->addWidget(txtToelichting);
    stapel->addWidget(uitleg, 1);
}

MaximaalOverzichtViewPlaneT::MaximaalOverzichtViewPlaneT()
    : ViewPlaneT(new TfrmMaximaalOverzicht, true, QStringLiteral("M.1"))
{
    fForm = static_cast<TfrmMaximaalOverzicht *>(ViewPlaneT::Form());
    btnHerberekenen = AddAction(fForm->btnHerberekenen);
}

MaximaalOverzichtPageControllerT::MaximaalOverzichtPageControllerT(DienstenT aDiensten)
    : PlanePageControllerT(kTitel, kOmschrijving), fDiensten(aDiensten)
{
}

MaximaalOverzichtPageControllerT::~MaximaalOverzichtPageControllerT() = default;

std::unique_ptr<WizardPageViewT> MaximaalOverzichtPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<MaximaalOverzichtViewPlaneT>());
    auto &p = static_cast<MaximaalOverzichtViewPlaneT &>(view->Plane());
    TfrmMaximaalOverzicht &f = p.Form();
    QObject::connect(f.lstResultaten, &QTreeWidget::itemSelectionChanged, &f, [this] { toonToelichting(); });
    p.btnHerberekenen->OnClick = [this](ControlAdapterT *) { Bereken(); };
    return view;
}

void MaximaalOverzichtPageControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                               const HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fVerouderd = true;
}

void MaximaalOverzichtPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    if (fVerouderd)
        Bereken();
}

void MaximaalOverzichtPageControllerT::Bereken()
{
    fVerouderd = false;
    TfrmMaximaalOverzicht &f = Plane().Form();
    fResultaten.reset();
    f.lstResultaten->clear();
    f.txtToelichting->clear();
    f.lblMelding->hide();
    if (!fBerekening || !fHuidigeSituatie) {
        vulLijst({});
        return;
    }
    try {
        std::unique_ptr<MaximaleHypotheekCalculationT> c = MaximaleHypotheekCalculationT::Create(
            *fHuidigeSituatie, *fBerekening, true, false, false, fDiensten.productDb);
        std::shared_ptr<MaximaalCalculationResultInfoT> info =
            c->BerekenAlleMaatschappijen(fDiensten.voortgang, -1);
        if (!info)
            return; // a pass is running already; its page shows the figures
        QStringList geldverstrekkers;
        for (int i = 0; i < info->Count(); ++i) {
            QString naam;
            for (const MaximaleHypotheekCalculationT::TmaxData &a : c->ArrangementenLijst())
                if (a.ArrangementCode == info->GetResult(i)->ArrangementCode)
                    naam = a.MaatschappijNaam;
            geldverstrekkers << naam;
        }
        fResultaten = std::move(info);
        vulLijst(geldverstrekkers);
    } catch (const std::exception &fout) {
        f.lblMelding->setText(QStringLiteral("De maximale hypotheek kon niet worden berekend: ") +
                              QString::fromUtf8(fout.what()));
        f.lblMelding->show();
    }
}

void MaximaalOverzichtPageControllerT::vulLijst(const QStringList &aGeldverstrekkers)
{
    TfrmMaximaalOverzicht &f = Plane().Form();
    const int aantal = fResultaten ? fResultaten->Count() : 0;
    for (int i = 0; i < aantal; ++i) {
        const MaximaalCalculationResultT &r = *fResultaten->GetResult(i);
        auto *rij = new QTreeWidgetItem(f.lstResultaten);
        rij->setText(TfrmMaximaalOverzicht::kolGeldverstrekker, aGeldverstrekkers.value(i));
        if (!r.Logo.isNull())
            rij->setIcon(TfrmMaximaalOverzicht::kolGeldverstrekker, QIcon(QPixmap::fromImage(r.Logo)));
        rij->setText(TfrmMaximaalOverzicht::kolArrangement, r.ArrangementNaam);
        // The maximum means nothing where the test could not run.
        const bool zonderBedrag = r.Status == 8 || r.Status == 9 || r.Status == 15;
        rij->setText(TfrmMaximaalOverzicht::kolMaximaal, zonderBedrag ? QString() : FormatBedragKaal(r.MaxHypotheek, true));
        rij->setTextAlignment(TfrmMaximaalOverzicht::kolMaximaal, Qt::AlignRight | Qt::AlignVCenter);
        rij->setText(TfrmMaximaalOverzicht::kolStatus, QString::number(r.Status));
        rij->setText(TfrmMaximaalOverzicht::kolInformatie, r.StatusTekst);
    }
    if (aantal == 0) {
        f.lblMelding->setText(kGeenResultaten);
        f.lblMelding->show();
    } else {
        f.lstResultaten->setCurrentItem(f.lstResultaten->topLevelItem(0));
    }
}

QString MaximaalOverzichtPageControllerT::Toelichting(int aRij) const
{
    const MaximaalCalculationResultT *r = fResultaten ? fResultaten->GetResult(aRij) : nullptr;
    if (!r)
        return QString();
    QString html = QStringLiteral("<p><b>") + r->ArrangementNaam.toHtmlEscaped() + QStringLiteral("</b>");
    if (!r->StatusTekst.isEmpty())
        html += QStringLiteral(": ") + r->StatusTekst.toHtmlEscaped();
    html += QStringLiteral("</p>");
    // The test's explanation lines are HTML fragments, shown in order.
    for (const QStringList *lijst : {&r->StatusUitleg, &r->Uitleg, &r->InkomenUitleg, &r->GedragscodeUitleg})
        if (!lijst->isEmpty())
            html += QStringLiteral("<p>") + lijst->join(QString()) + QStringLiteral("</p>");
    return html;
}

void MaximaalOverzichtPageControllerT::toonToelichting()
{
    TfrmMaximaalOverzicht &f = Plane().Form();
    const int rij = f.lstResultaten->indexOfTopLevelItem(f.lstResultaten->currentItem());
    f.txtToelichting->setHtml(Toelichting(rij));
}
