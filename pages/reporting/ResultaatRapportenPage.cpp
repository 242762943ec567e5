#include "pages/reporting/ResultaatRapportenPage.h"

#include "pages/reporting/DocumentGeneratie.h"
#include "reports/framework/DossierDocumenten.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/WizardController.h"
#include "ui/controls/GridTeksten.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace rapportenpagina {

bool programmaRaw(const QString &aPad, QString &aReden)
{
    // The spooler takes the file as it is; the path is one argument.
    if (QProcess::startDetached(QStringLiteral("lp"), {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"),
                                                       RapportenTeksten::kRawTaak, QStringLiteral("--"), aPad}))
        return true;
    aReden = QStringLiteral("de printopdracht kon niet worden gestart");
    return false;
}

QPushButton *knop(QWidget *aOuder, const QString &aNaam, const QString &aTekst)
{
    auto *k = new QPushButton(aTekst, aOuder);
    k->setObjectName(aNaam);
    return k;
}

} // namespace rapportenpagina

// --- form ---------------------------------------------------------------------------

TfrmRapporten::TfrmRapporten(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmRapporten"));
    setWindowTitle(QStringLiteral("Gegenereerde rapporten"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        stapel = new QVBoxLayout(referentiePanel());
    lblMap = new QLabel(referentiePanel());
    lblMap->setObjectName(QStringLiteral("lblMap"));
    lblMap->setWordWrap(true);
    lblMap->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stapel->addWidget(lblMap);
    lstvwBestanden = new QTreeWidget(referentiePanel());
    lstvwBestanden->setObjectName(QStringLiteral("lstvwBestanden"));
    lstvwBestanden->setColumnCount(3);
    lstvwBestanden->setHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Wijzigingsdatum"), QStringLiteral("Grootte")});
    RichtDocumentenLijstIn(*lstvwBestanden);
    lstvwBestanden->setRootIsDecorated(false);
    lstvwBestanden->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstvwBestanden->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvwBestanden->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvwBestanden->setSortingEnabled(false);
    lstvwBestanden->setMinimumHeight(300);
    stapel->addWidget(lstvwBestanden, 1);
    auto *knoppen = new QHBoxLayout;
    btnBewerken = rapportenpagina::knop(referentiePanel(), QStringLiteral("btnBewerken"), QStringLiteral("&Openen"));
    btnVerwijderen =
        rapportenpagina::knop(referentiePanel(), QStringLiteral("btnVerwijderen"), QStringLiteral("&Verwijderen"));
    btnAfdrukken = rapportenpagina::knop(referentiePanel(), QStringLiteral("btnAfdrukken"), QStringLiteral("&Afdrukken"));
    btnHernoem = rapportenpagina::knop(referentiePanel(), QStringLiteral("btnHernoem"), QStringLiteral("&Hernoemen"));
    btnMapOpenen = rapportenpagina::knop(referentiePanel(), QStringLiteral("btnMapOpenen"), QStringLiteral("&Map openen"));
    for (QPushButton *k : {btnBewerken, btnVerwijderen, btnAfdrukken, btnHernoem})
        knoppen->addWidget(k);
    knoppen->addStretch(1);
    knoppen->addWidget(btnMapOpenen);
    stapel->addLayout(knoppen);
    btnBewerken->setEnabled(false);
    btnVerwijderen->setEnabled(false);
    btnHernoem->setEnabled(false);
}

ResultaatRapportenViewPlaneT::ResultaatRapportenViewPlaneT()
    : ViewPlaneT(new TfrmRapporten, true, QStringLiteral("R.2"))
{
    fForm = static_cast<TfrmRapporten *>(ViewPlaneT::Form());
    btnBewerken = AddAction(fForm->btnBewerken);
    btnVerwijderen = AddAction(fForm->btnVerwijderen);
    btnAfdrukken = AddAction(fForm->btnAfdrukken);
    btnHernoem = AddAction(fForm->btnHernoem);
}

// --- listing ------------------------------------------------------------------------

std::vector<RapportBestandT> RapportBestanden(const QString &aRapportMap, const QString &anOrientatieMap,
                                              QStringList &aFouten)
{
    std::vector<RapportBestandT> lijst;
    const auto voegToe = [&](const QString &aMap, const QString &aVoorvoegsel) {
        if (aMap.isEmpty() || !QFileInfo(aMap).isDir())
            return;
        std::vector<DossierDocumentenT::DocumentT> documenten;
        if (!DossierDocumentenT(aMap).lijst(documenten)) {
            aFouten << DossierDocumentTeksten::kGeenMap.arg(aMap);
            return;
        }
        // The folder's list is newest first already; each goes before the
        // first listed document that is older.
        for (const DossierDocumentenT::DocumentT &d : documenten) {
            auto plek = lijst.begin();
            while (plek != lijst.end() && plek->gewijzigd >= d.gewijzigd)
                ++plek;
            lijst.insert(plek, RapportBestandT{aVoorvoegsel + d.naam, QDir(aMap).filePath(d.naam), d.gewijzigd, d.grootte});
        }
    };
    voegToe(aRapportMap, QString());
    voegToe(anOrientatieMap, RapportenTeksten::kOrientatie);
    return lijst;
}

// --- page ---------------------------------------------------------------------------

ResultaatRapportenPageControllerT::ResultaatRapportenPageControllerT(RapportenDienstenT aDiensten)
    : PlanePageControllerT(RapportenTeksten::kTitel, RapportenTeksten::kOmschrijving), fDiensten(std::move(aDiensten))
{
    if (!fDiensten.bureaublad)
        fDiensten.bureaublad = [](const QString &aWerkwoord, const QString &aPad) {
            // Printing goes through LibreOffice, else the print spooler.
            if (aWerkwoord == QLatin1String("print"))
                return DocumentPrinterT().print(aPad);
            if (aWerkwoord == QLatin1String("map"))
                return QDesktopServices::openUrl(QUrl::fromLocalFile(aPad));
            return DocumentOpenerT().open(aPad);
        };
    if (!fDiensten.rawAfdrukken)
        fDiensten.rawAfdrukken = &rapportenpagina::programmaRaw;
    if (!fDiensten.bevestig)
        fDiensten.bevestig = [this](const QString &aTekst, const QString &aTitel) {
            QWidget *ouder = HasView() ? Plane().getForm().window() : nullptr;
            return QMessageBox::question(ouder, aTitel, aTekst, QMessageBox::Yes | QMessageBox::No)
                   == QMessageBox::Yes;
        };
    if (!fDiensten.vraagNaam)
        fDiensten.vraagNaam = [this](const QString &aTitel, const QString &aVraag, QString &aNaam) {
            bool ok = false;
            QWidget *ouder = HasView() ? Plane().getForm().window() : nullptr;
            const QString antwoord = QInputDialog::getText(ouder, aTitel, aVraag, QLineEdit::Normal, aNaam, &ok);
            if (ok)
                aNaam = antwoord;
            return ok;
        };
}

ResultaatRapportenPageControllerT::~ResultaatRapportenPageControllerT()
{
    if (HasView())
        QObject::disconnect(Plane().getForm().lstvwBestanden, nullptr, nullptr, nullptr);
}

std::unique_ptr<WizardPageViewT> ResultaatRapportenPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<ResultaatRapportenViewPlaneT>());
    auto &plane = static_cast<ResultaatRapportenViewPlaneT &>(view->Plane());
    QTreeWidget *lijst = plane.getForm().lstvwBestanden;
    QObject::connect(lijst, &QTreeWidget::itemSelectionChanged, lijst, [this] { werkKnoppenBij(); });
    QObject::connect(lijst, &QTreeWidget::itemDoubleClicked, lijst, [this] { Openen(); });
    plane.btnBewerken->OnClick = [this](ControlAdapterT *) { Openen(); };
    plane.btnVerwijderen->OnClick = [this](ControlAdapterT *) { Verwijderen(); };
    plane.btnAfdrukken->OnClick = [this](ControlAdapterT *) { Afdrukken(); };
    plane.btnHernoem->OnClick = [this](ControlAdapterT *) { Hernoemen(); };
    QObject::connect(plane.getForm().btnMapOpenen, &QPushButton::clicked, lijst, [this] { MapOpenen(); });
    return view;
}

void ResultaatRapportenPageControllerT::ZetDossier(const QString &anUitvoerRoot, const QString &aDossierSleutel)
{
    fRapportMap = DossierDocumentenMap(anUitvoerRoot, aDossierSleutel);
    fOrientatieMap = fRapportMap.isEmpty() ? QString() : QDir::cleanPath(fRapportMap + QStringLiteral("/Orientatie"));
}

void ResultaatRapportenPageControllerT::werkKnoppenBij()
{
    const bool iets = !geselecteerd().isEmpty();
    TfrmRapporten &form = Plane().getForm();
    for (QPushButton *k : {form.btnBewerken, form.btnVerwijderen, form.btnAfdrukken, form.btnHernoem})
        k->setEnabled(iets);
}

void ResultaatRapportenPageControllerT::ToonRapportBestanden(const QString &aNavigatorArgument)
{
    Q_UNUSED(aNavigatorArgument);
    BeginWait();
    TfrmRapporten &form = Plane().getForm();
    form.lblMap->setText(fRapportMap.isEmpty() ? QString()
                                               : RapportenTeksten::kMap.arg(QDir::toNativeSeparators(fRapportMap)));
    form.lblMap->setVisible(!fRapportMap.isEmpty());
    form.btnMapOpenen->setEnabled(!fRapportMap.isEmpty());
    QTreeWidget *lijst = form.lstvwBestanden;
    lijst->clear();
    lijst->setSortingEnabled(false);
    QStringList fouten;
    fBestanden = RapportBestanden(fRapportMap, fOrientatieMap, fouten);
    for (const RapportBestandT &b : fBestanden) {
        auto *rij = new QTreeWidgetItem(lijst);
        rij->setText(0, b.caption);
        rij->setText(1, b.gewijzigd.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
        rij->setText(2, BestandsGrootteTekst(b.grootte));
        rij->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        rij->setData(0, Qt::UserRole, b.gewijzigd.toMSecsSinceEpoch());
    }
    EndWait();
    werkKnoppenBij();
    for (const QString &fout : fouten)
        ShowErrorText(fout);
}

QString ResultaatRapportenPageControllerT::PadVan(int aRij) const
{
    return aRij >= 0 && aRij < int(fBestanden.size()) ? fBestanden[std::size_t(aRij)].pad : QString();
}

QList<int> ResultaatRapportenPageControllerT::geselecteerd() const
{
    QList<int> rijen;
    auto *self = const_cast<ResultaatRapportenPageControllerT *>(this);
    QTreeWidget *lijst = self->Plane().getForm().lstvwBestanden;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (lijst->topLevelItem(i)->isSelected())
            rijen << i;
    return rijen;
}

void ResultaatRapportenPageControllerT::Openen()
{
    // "Openen" without a choice: the one document there is, or a word of
    // what to do; never nothing at all.
    QList<int> rijen = geselecteerd();
    if (rijen.isEmpty() && fBestanden.size() == 1)
        rijen << 0;
    if (rijen.isEmpty() && !fBestanden.empty()) {
        ShowErrorText(RapportenTeksten::kSelecteerDocument);
        return;
    }
    for (int rij : rijen) {
        const QString pad = PadVan(rij);
        if (!fDiensten.bureaublad(QStringLiteral("open"), pad))
            ShowErrorText(DossierDocumentTeksten::NietGeopendTekst(pad));
    }
}

void ResultaatRapportenPageControllerT::MapOpenen()
{
    if (fRapportMap.isEmpty())
        return;
    // A calculation without documents yet has no folder, and none is made
    // empty just to be shown: the adviser reads where they will come.
    if (!QFileInfo(fRapportMap).isDir()) {
        ShowErrorText(RapportenTeksten::kNogGeenMap.arg(QDir::toNativeSeparators(fRapportMap)));
        return;
    }
    if (!fDiensten.bureaublad(QStringLiteral("map"), fRapportMap))
        ShowErrorText(DossierDocumentTeksten::kMapNietGeopend.arg(QDir::toNativeSeparators(fRapportMap)));
}

void ResultaatRapportenPageControllerT::Verwijderen()
{
    const QList<int> rijen = geselecteerd();
    if (rijen.isEmpty()
        || !fDiensten.bevestig(DossierDocumentTeksten::kVerwijderVraag, RapportenTeksten::kBevestiging))
        return;
    for (int rij : rijen)
        QFile::remove(PadVan(rij));
    ToonRapportBestanden();
}

void ResultaatRapportenPageControllerT::Afdrukken()
{
    for (int rij : geselecteerd()) {
        const QString pad = PadVan(rij);
        // Only the exact lower-case extension goes to the spooler raw.
        if (pad.endsWith(QStringLiteral(".prn"), Qt::CaseSensitive)) {
            QString reden;
            if (!fDiensten.rawAfdrukken(pad, reden))
                ShowErrorText(RapportGeneratieTeksten::kFout + QFileInfo(pad).fileName() + QStringLiteral(": ") + reden);
        } else if (!fDiensten.bureaublad(QStringLiteral("print"), pad)) {
            ShowErrorText(DossierDocumentTeksten::NietAfgedruktTekst(pad));
        }
    }
}

void ResultaatRapportenPageControllerT::Hernoemen()
{
    const QList<int> rijen = geselecteerd();
    if (rijen.size() != 1) {
        ShowErrorText(DossierDocumentTeksten::kEenTegelijk);
        return;
    }
    const QFileInfo info(PadVan(rijen.first()));
    QString naam = info.fileName();
    if (!fDiensten.vraagNaam(RapportenTeksten::kHernoemTitel, RapportenTeksten::kHernoemVraag, naam))
        return;
    if (DossierDocumentenT(info.absolutePath()).hernoem(info.fileName(), naam))
        ToonRapportBestanden();
    else
        ShowErrorText(DossierDocumentTeksten::kHernoemenMislukt);
}
