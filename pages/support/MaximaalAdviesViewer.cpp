#include "pages/support/MaximaalAdviesViewer.h"

#include "ui/controls/FormRunner.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

struct KnopT
{
    const char *caption;
    const char *prefix;
};

const KnopT kKnopTabel[TfrmMaximaalAdvies::kKnoppen] = {
    {"Validatie", "val"},           {"Maatschappijnorm", "norm"}, {"Gedragscode GHF", "chf"},
    {"Selectiecriteria", "sel"},   {"Toetsinkomen", "toets"},    {"Rente-Alert", "nr"},
};

} // namespace

QString TfrmMaximaalAdvies::Prefix(int aKnop)
{
    if (aKnop < 1 || aKnop > kKnoppen)
        return {};
    return QString::fromLatin1(kKnopTabel[aKnop - 1].prefix);
}

QString TfrmMaximaalAdvies::PrefixVal() { return Prefix(1); }
QString TfrmMaximaalAdvies::PrefixNorm() { return Prefix(2); }
QString TfrmMaximaalAdvies::PrefixChf() { return Prefix(3); }
QString TfrmMaximaalAdvies::PrefixSel() { return Prefix(4); }
QString TfrmMaximaalAdvies::PrefixToets() { return Prefix(5); }
QString TfrmMaximaalAdvies::PrefixNr() { return Prefix(6); }

TfrmMaximaalAdvies::TfrmMaximaalAdvies(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmMaximaalAdvies"));
    setWindowTitle(QStringLiteral("Adviezen voor de tussenpersoon"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(865, 617);

    auto *stapel = new QVBoxLayout(this);
    fKnoppenRij = new QWidget(this);
    fKnoppenRij->setObjectName(QStringLiteral("pnlKnoppen"));
    auto *rij = new QHBoxLayout(fKnoppenRij);
    rij->setContentsMargins(0, 0, 0, 0);
    fGroep = new QButtonGroup(this);
    fGroep->setExclusive(true);
    for (int k = 1; k <= kKnoppen; ++k) {
        auto *knop = new QToolButton(fKnoppenRij);
        knop->setObjectName(QStringLiteral("SpeedButton%1").arg(k));
        knop->setText(QString::fromUtf8(kKnopTabel[k - 1].caption));
        knop->setCheckable(true);
        knop->setEnabled(false);
        fGroep->addButton(knop, k);
        rij->addWidget(knop);
        fKnoppen[size_t(k - 1)] = knop;
        connect(knop, &QToolButton::clicked, this, [this, k] { KnopGeklikt(k); });
    }
    rij->addStretch(1);
    stapel->addWidget(fKnoppenRij);

    fBrowser = new QTextBrowser(this);
    fBrowser->setObjectName(QStringLiteral("WebBrowser1"));
    fBrowser->setOpenExternalLinks(false);
    stapel->addWidget(fBrowser, 1);

    auto *onder = new QHBoxLayout;
    onder->addStretch(1);
    fPrinten = new QPushButton(QStringLiteral("Printen"), this);
    fPrinten->setObjectName(QStringLiteral("btnPrint"));
    fPrinten->setAutoDefault(false);
    fSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    fSluiten->setObjectName(QStringLiteral("Button1"));
    fSluiten->setDefault(true);
    onder->addWidget(fPrinten);
    onder->addWidget(fSluiten);
    stapel->addLayout(onder);
    connect(fPrinten, &QPushButton::clicked, this, &TfrmMaximaalAdvies::Printen);
    connect(fSluiten, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmMaximaalAdvies::~TfrmMaximaalAdvies() = default;

void TfrmMaximaalAdvies::SetMap(const QString &aMap)
{
    fMap = aMap;
    if (!fMap.isEmpty() && !fMap.endsWith(QLatin1Char('/')) && !fMap.endsWith(QDir::separator()))
        fMap += QLatin1Char('/');
}

QString TfrmMaximaalAdvies::PaginaBestand(int aKnop) const
{
    return fMap + Prefix(aKnop) + Bestandsnaam;
}

void TfrmMaximaalAdvies::SetKnoppenZichtbaar(bool aZichtbaar)
{
    fKnoppenRij->setVisible(aZichtbaar);
}

void TfrmMaximaalAdvies::BijTonen()
{
    fGetoond = 0;
    for (QToolButton *knop : fKnoppen)
        knop->setEnabled(false);
    if (!fHtml.isEmpty()) {
        fBrowser->setHtml(fHtml);
        return;
    }
    for (int k = 1; k <= kKnoppen; ++k)
        SpeedButton(k)->setEnabled(QFileInfo(PaginaBestand(k)).isFile());
    for (int k = 1; k <= kKnoppen; ++k)
        if (SpeedButton(k)->isEnabled()) {
            KnopGeklikt(k);
            return;
        }
}

void TfrmMaximaalAdvies::KnopGeklikt(int aKnop)
{
    if (aKnop < 1 || aKnop > kKnoppen || fGetoond == aKnop)
        return;
    fBrowser->setSource(QUrl::fromLocalFile(PaginaBestand(aKnop)));
    fGetoond = aKnop;
    SpeedButton(aKnop)->setChecked(true);
}

void TfrmMaximaalAdvies::Printen()
{
    if (fPrinter) {
        fBrowser->document()->print(fPrinter);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    fBrowser->document()->print(&printer);
}

int TfrmMaximaalAdvies::execute()
{
    return GetFormRunner().run(*this);
}

void TfrmMaximaalAdvies::showEvent(QShowEvent *anEvent)
{
    QDialog::showEvent(anEvent);
    BijTonen();
}
