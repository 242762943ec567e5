#include "tests/shell/startup/PageLayoutCheck.h"

#include "ui/controls/SchermRuimte.h"
#include "ui/controls/StatusPaneel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QGroupBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include <gtest/gtest.h>

namespace page_layout {

namespace {

std::string naamVan(const QWidget &aWidget)
{
    return (aWidget.objectName().isEmpty() ? QStringLiteral("regel") : aWidget.objectName())
        .toStdString();
}

// A row panel: an unnamed frame placed straight in the group, whose own
// controls are laid out in it.
bool isRij(const QWidget &aWidget, const QGroupBox &aGroup)
{
    return aWidget.parentWidget() == &aGroup && aWidget.objectName().isEmpty();
}

void expectGrootGenoeg(const QWidget &aWidget)
{
    const QSize nodig = aWidget.minimumSizeHint();
    EXPECT_GE(aWidget.width(), nodig.width()) << naamVan(aWidget) << " is cut off";
    EXPECT_GE(aWidget.height(), nodig.height()) << naamVan(aWidget) << " is cut off";
}

void expectInBeeld(const QWidget &aWidget, const QWidget &aViewport, InBeeldT anInBeeld)
{
    const QRect inView(aWidget.mapTo(&aViewport, QPoint(0, 0)), aWidget.size());
    if (anInBeeld == InBeeldT::Geheel) {
        EXPECT_TRUE(aViewport.rect().contains(inView)) << naamVan(aWidget) << " is out of view";
        return;
    }
    EXPECT_GE(inView.left(), 0) << naamVan(aWidget) << " is out of view";
    EXPECT_LE(inView.right(), aViewport.width()) << naamVan(aWidget) << " is out of view";
}

void expectTekstHeel(const QLabel &aLabel)
{
    if (aLabel.wordWrap()) {
        // A wrapping label needs the height of its text at its width.
        EXPECT_GE(aLabel.height(), aLabel.heightForWidth(aLabel.width()))
            << aLabel.text().toStdString() << " is cut off";
    } else {
        EXPECT_GE(aLabel.width(), aLabel.sizeHint().width())
            << aLabel.text().toStdString() << " is cut off";
    }
}

void expectGroepNetjes(const QGroupBox &aGroup, const QWidget *aViewport, InBeeldT anInBeeld)
{
    SCOPED_TRACE(aGroup.objectName().toStdString());
    const QRect inside = aGroup.contentsRect();
    QList<QPair<std::string, QRect>> placed;
    for (QWidget *w : aGroup.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        QWidget *ouder = w->parentWidget();
        if (ouder == &aGroup) {
            const QRect r = w->geometry();
            EXPECT_TRUE(inside.contains(r)) << naamVan(*w) << " outside its group";
            for (const auto &[ander, rect] : placed)
                EXPECT_FALSE(r.intersects(rect)) << naamVan(*w) << " over " << ander;
            placed.append({naamVan(*w), r});
        } else if (isRij(*ouder, aGroup)) {
            EXPECT_TRUE(ouder->rect().contains(w->geometry())) << naamVan(*w) << " outside its row";
        } else {
            // The parts of a compound control (a date's calendar button)
            // are its own business.
            continue;
        }
        expectGrootGenoeg(*w);
        if (aViewport)
            expectInBeeld(*w, *aViewport, anInBeeld);
    }
    for (QLabel *label : aGroup.findChildren<QLabel *>())
        if (label->isVisible())
            expectTekstHeel(*label);
}

} // namespace

void expectTidy(const QList<QGroupBox *> &someGroups, const QWidget *aViewport, InBeeldT anInBeeld)
{
    for (QGroupBox *group : someGroups) {
        ASSERT_NE(group, nullptr);
        if (group->isVisible())
            expectGroepNetjes(*group, aViewport, anInBeeld);
    }
}

namespace {

QString tekstNaam(const QWidget &aWidget, const QString &aTekst)
{
    return (aWidget.objectName().isEmpty() ? QString::fromLatin1(aWidget.metaObject()->className())
                                           : aWidget.objectName())
           + QStringLiteral(": ") + aTekst;
}

// The widest line of a plain text; a mnemonic's "&" takes no room.
int tekstBreedte(const QFontMetrics &aMaat, QString aTekst, bool aMnemonic)
{
    if (aMnemonic)
        aTekst.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    int breedte = 0;
    for (const QString &regel : aTekst.split(u'\n'))
        breedte = std::max(breedte, aMaat.horizontalAdvance(regel));
    return breedte;
}

bool getoond(const QWidget &aWidget, const QWidget &aWortel)
{
    return aWidget.isVisibleTo(&aWortel) && aWidget.width() > 0;
}

} // namespace

QStringList afgekapteTeksten(const QWidget &aWortel)
{
    QStringList afgekapt;
    for (const QLabel *label : aWortel.findChildren<QLabel *>()) {
        if (!getoond(*label, aWortel) || label->wordWrap() || label->text().trimmed().isEmpty())
            continue;
        // A status pane ends a long text in "…" and shows it whole on hover.
        if (dynamic_cast<const TStatusPaneel *>(label) != nullptr)
            continue;
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;
        const int ruimte = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        if (tekstBreedte(label->fontMetrics(), label->text(), label->buddy() != nullptr) > ruimte)
            afgekapt << tekstNaam(*label, label->text());
    }
    for (const QAbstractButton *knop : aWortel.findChildren<QAbstractButton *>()) {
        if (!qobject_cast<const QCheckBox *>(knop) && !qobject_cast<const QRadioButton *>(knop))
            continue;
        if (!getoond(*knop, aWortel) || knop->text().trimmed().isEmpty())
            continue;
        if (knop->width() < knop->minimumSizeHint().width())
            afgekapt << tekstNaam(*knop, knop->text());
    }
    // A list box shows its choice whole: the text, the frame and the arrow.
    for (const QComboBox *lijst : aWortel.findChildren<QComboBox *>()) {
        if (!getoond(*lijst, aWortel) || lijst->isEditable() || lijst->currentText().trimmed().isEmpty())
            continue;
        QStyleOptionComboBox optie;
        optie.initFrom(lijst);
        const QRect tekstVak =
            lijst->style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, lijst);
        const int ruimte = tekstVak.width() - (lijst->itemIcon(lijst->currentIndex()).isNull() ? 0 : lijst->iconSize().width() + 4);
        if (lijst->fontMetrics().horizontalAdvance(lijst->currentText()) > ruimte)
            afgekapt << tekstNaam(*lijst, lijst->currentText());
    }
    for (const QGroupBox *groep : aWortel.findChildren<QGroupBox *>()) {
        if (!getoond(*groep, aWortel) || groep->title().trimmed().isEmpty())
            continue;
        if (tekstBreedte(groep->fontMetrics(), groep->title(), true) > groep->width())
            afgekapt << tekstNaam(*groep, groep->title());
    }
    for (const QTableView *tabel : aWortel.findChildren<QTableView *>()) {
        if (!getoond(*tabel, aWortel) || !tabel->model())
            continue;
        const QHeaderView *kop = tabel->horizontalHeader();
        if (!kop || kop->isHidden())
            continue;
        const QFontMetrics maat(kop->font());
        for (int k = 0; k < kop->count(); ++k) {
            if (kop->isSectionHidden(k) || kop->sectionSize(k) <= 0)
                continue;
            const QString tekst = tabel->model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
            if (tekst.trimmed().isEmpty())
                continue;
            // The header's own margins take a few pixels of the section.
            if (tekstBreedte(maat, tekst, false) > kop->sectionSize(k) - 4)
                afgekapt << tekstNaam(*tabel, tekst)
                                + QStringLiteral(" (%1 px for %2)").arg(kop->sectionSize(k)).arg(tekstBreedte(maat, tekst, false));
        }
    }
    return afgekapt;
}

QStringList afgebrokenRegels(const QPlainTextEdit &aMemo)
{
    QStringList afgebroken;
    for (QTextBlock blok = aMemo.document()->begin(); blok.isValid(); blok = blok.next())
        if (blok.layout() && blok.layout()->lineCount() > 1)
            afgebroken << blok.text();
    return afgebroken;
}

void expectTekstenHeel(const QWidget &aWortel, const QString &aPagina)
{
    const QStringList afgekapt = afgekapteTeksten(aWortel);
    EXPECT_TRUE(afgekapt.isEmpty()) << aPagina.toStdString() << " at " << aWortel.width() << " x "
                                    << aWortel.height() << " cuts off: " << afgekapt.join(QStringLiteral(" | ")).toStdString();
}

QStringList knoppenZonderUitleg(const QWidget &aWortel)
{
    QStringList stom;
    const auto knoppen = aWortel.findChildren<QAbstractButton *>();
    for (const QAbstractButton *knop : knoppen) {
        if (!knop->isVisible() || !(qobject_cast<const QToolButton *>(knop) || qobject_cast<const QPushButton *>(knop)))
            continue;
        if (!knop->text().remove(QLatin1Char('&')).trimmed().isEmpty() || !knop->toolTip().trimmed().isEmpty())
            continue;
        // A tool button of a toolbar or a menu speaks through its action.
        if (const auto *gereedschap = qobject_cast<const QToolButton *>(knop);
            gereedschap && gereedschap->defaultAction() && !gereedschap->defaultAction()->toolTip().trimmed().isEmpty())
            continue;
        stom << knop->objectName() + QStringLiteral(" (") +
                    (knop->parentWidget() ? knop->parentWidget()->objectName() : QString()) + QLatin1Char(')');
    }
    return stom;
}

void expectKnoppenMetUitleg(const QWidget &aWortel, const QString &aPagina)
{
    const QStringList stom = knoppenZonderUitleg(aWortel);
    EXPECT_TRUE(stom.isEmpty()) << aPagina.toStdString() << ": buttons without text or tooltip: "
                                << stom.join(QStringLiteral(" | ")).toStdString();
}

void expectTidy(QScrollArea &aScroll, const QStringList &someGroepen, InBeeldT anInBeeld)
{
    QList<QGroupBox *> groups;
    for (const QString &naam : someGroepen) {
        auto *group = aScroll.widget()->findChild<QGroupBox *>(naam);
        ASSERT_NE(group, nullptr) << naam.toStdString();
        groups.append(group);
    }
    expectTidy(groups, aScroll.viewport(), anInBeeld);
}

// ---- the window sweep -----------------------------------------------------------------------

namespace {

// What the view shows in a cell: its delegate's text where the delegate is
// a styled one, else the model's.
QString getoondeTekst(const QAbstractItemView &aView, const QModelIndex &anIndex)
{
    const QVariant waarde = anIndex.data(Qt::DisplayRole);
    if (const auto *d = qobject_cast<const QStyledItemDelegate *>(aView.itemDelegateForIndex(anIndex)))
        return d->displayText(waarde, aView.locale());
    return waarde.toString();
}

int kolomBreedte(const QAbstractItemView &aView, int aKolom)
{
    if (const auto *tabel = qobject_cast<const QTableView *>(&aView))
        return tabel->columnWidth(aKolom);
    if (const auto *boom = qobject_cast<const QTreeView *>(&aView))
        return boom->columnWidth(aKolom);
    return aView.viewport()->width();
}

bool kolomVerborgen(const QAbstractItemView &aView, int aKolom)
{
    if (const auto *tabel = qobject_cast<const QTableView *>(&aView))
        return tabel->isColumnHidden(aKolom);
    if (const auto *boom = qobject_cast<const QTreeView *>(&aView))
        return boom->isColumnHidden(aKolom);
    return false;
}

template <class F> void elkeCel(const QWidget &aWortel, F aDoe)
{
    for (const QAbstractItemView *view : aWortel.findChildren<QAbstractItemView *>()) {
        if (!getoond(*view, aWortel) || !view->model() || qobject_cast<const QHeaderView *>(view))
            continue;
        const QAbstractItemModel &m = *view->model();
        for (int r = 0; r < std::min(50, m.rowCount()); ++r)
            for (int k = 0; k < m.columnCount(); ++k)
                if (!kolomVerborgen(*view, k) && kolomBreedte(*view, k) > 0)
                    aDoe(*view, m.index(r, k), k);
    }
}

} // namespace

QStringList afgekapteCellen(const QWidget &aWortel)
{
    QStringList afgekapt;
    elkeCel(aWortel, [&](const QAbstractItemView &aView, const QModelIndex &anIndex, int aKolom) {
        const QString tekst = getoondeTekst(aView, anIndex);
        if (tekst.trimmed().isEmpty() || aView.indexWidget(anIndex) != nullptr)
            return;
        // The cell's own margins and, in a list, a check box take a few
        // pixels; a decoration is left out of the measure.
        const int ruimte = kolomBreedte(aView, aKolom) - 8 -
                           (anIndex.data(Qt::CheckStateRole).isValid() ? 20 : 0);
        if (tekstBreedte(aView.fontMetrics(), tekst, false) > ruimte)
            afgekapt << tekstNaam(aView, tekst);
    });
    for (const QTreeView *boom : aWortel.findChildren<QTreeView *>()) {
        const QHeaderView *kop = boom->header();
        if (!getoond(*boom, aWortel) || !boom->model() || !kop || kop->isHidden())
            continue;
        const QFontMetrics maat(kop->font());
        for (int k = 0; k < kop->count(); ++k) {
            if (kop->isSectionHidden(k) || kop->sectionSize(k) <= 0)
                continue;
            const QString tekst = boom->model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
            if (tekst.trimmed().isEmpty())
                afgekapt << tekstNaam(*boom, QStringLiteral("(a column without a caption)"));
            else if (tekstBreedte(maat, tekst, false) > kop->sectionSize(k) - 4)
                afgekapt << tekstNaam(*boom, tekst);
        }
    }
    return afgekapt;
}

QStringList bedragenZonderPunten(const QWidget &aWortel)
{
    return bedragenZonderPunten(aWortel, true);
}

QStringList bedragenZonderPunten(const QWidget &aWortel, bool aMetCellen)
{
    static const QRegularExpression kEuro(QStringLiteral("€\\s?-?\\d{4,}"));
    static const QRegularExpression kKaal(QStringLiteral("^\\s*-?\\d{5,}(,\\d+)?\\s*$"));
    QStringList zonder;
    const auto kijk = [&](const QWidget &aWidget, const QString &aTekst, bool aKaalTelt) {
        if (kEuro.match(aTekst).hasMatch() || (aKaalTelt && kKaal.match(aTekst).hasMatch()))
            zonder << tekstNaam(aWidget, aTekst);
    };
    for (const QLabel *label : aWortel.findChildren<QLabel *>())
        if (getoond(*label, aWortel))
            kijk(*label, label->text(), false);
    // A number that names something is no amount: an edit whose name says it
    // holds a citizen service, telephone, account, policy or registration number.
    static const QRegularExpression kKenmerk(QStringLiteral("sofi|bsn|telefoon|nummer|nr|iban|giro|rekening|kvk|polis"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (const QLineEdit *edit : aWortel.findChildren<QLineEdit *>())
        if (getoond(*edit, aWortel) && !edit->hasFocus() && !kKenmerk.match(edit->objectName()).hasMatch())
            kijk(*edit, edit->text(), true);
    if (aMetCellen)
        elkeCel(aWortel, [&](const QAbstractItemView &aView, const QModelIndex &anIndex, int) {
            kijk(aView, getoondeTekst(aView, anIndex), true);
        });
    return zonder;
}

namespace {

// The texts of the items shown and of the menus under them.
void menuTeksten(const QList<QAction *> &someActies, QStringList &someTeksten)
{
    for (const QAction *actie : someActies) {
        if (actie->isSeparator() || !actie->isVisible())
            continue;
        someTeksten << QString(actie->text()).remove(u'&');
        if (actie->menu() != nullptr)
            menuTeksten(actie->menu()->actions(), someTeksten);
    }
}

} // namespace

QStringList woordenIn(const QWidget &aWortel, const QStringList &someWoorden)
{
    QStringList teksten{aWortel.windowTitle()};
    for (const QLabel *label : aWortel.findChildren<QLabel *>())
        if (getoond(*label, aWortel))
            teksten << label->text();
    for (const QAbstractButton *knop : aWortel.findChildren<QAbstractButton *>())
        if (getoond(*knop, aWortel))
            teksten << QString(knop->text()).remove(u'&');
    for (const QGroupBox *groep : aWortel.findChildren<QGroupBox *>())
        if (getoond(*groep, aWortel))
            teksten << groep->title();
    for (const QTabWidget *tabs : aWortel.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            teksten << QString(tabs->tabText(i)).remove(u'&');
    for (const QAbstractItemView *view : aWortel.findChildren<QAbstractItemView *>())
        if (view->model() && getoond(*view, aWortel))
            for (int k = 0; k < view->model()->columnCount(); ++k)
                teksten << view->model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    for (const QMenuBar *balk : aWortel.findChildren<QMenuBar *>())
        if (getoond(*balk, aWortel))
            menuTeksten(balk->actions(), teksten);
    QStringList gevonden;
    for (const QString &tekst : teksten)
        for (const QString &woord : someWoorden)
            if (tekst.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(woord)))))
                gevonden << tekst;
    return gevonden;
}

namespace {

// What a window shows, at the size it has on a screen of that size: no page
// scrolls sideways but one of the exceptions, no text or cell cut off, no
// amount without its thousands points and no English word of the list.
void expectInhoudPast(QWidget &aVenster, const QSize &aScherm, const QSize &aRuimte, const QString &aNaam,
                      const std::string &aCheck, const QStringList &someEngelseWoorden, bool aMetCellen)
{
    const QStringList opzij = zijwaartsGescrold(aVenster);
    const bool mag = aVenster.width() >= aRuimte.width() &&
                     std::any_of(bredePaginas().begin(), bredePaginas().end(),
                                 [&](const BredePaginaT &p) {
                                     return aScherm.width() == p.schermBreedte && aNaam.startsWith(QLatin1String(p.pagina));
                                 });
    EXPECT_TRUE(opzij.isEmpty() || mag) << aCheck << " scrolls sideways: " << opzij.join(QStringLiteral(" | ")).toStdString()
                                  << " (window " << aVenster.width() << " px wide)";
    QStringList teksten = afgekapteTeksten(aVenster);
    if (aMetCellen)
        teksten += afgekapteCellen(aVenster);
    EXPECT_TRUE(teksten.isEmpty()) << aCheck << " cuts off: " << teksten.join(QStringLiteral(" | ")).toStdString();
    const QStringList bedragen = bedragenZonderPunten(aVenster, aMetCellen);
    EXPECT_TRUE(bedragen.isEmpty()) << aCheck << " shows amounts without thousands points: "
                                    << bedragen.join(QStringLiteral(" | ")).toStdString();
    QStringList engels = woordenIn(aVenster, someEngelseWoorden);
    engels.removeIf([&](const QString &aTekst) {
        return std::any_of(engelseUitzonderingen().begin(), engelseUitzonderingen().end(),
                           [&](const EngelseUitzonderingT &u) {
                               return aVenster.objectName() == QLatin1String(u.venster) && aTekst == QString::fromUtf8(u.tekst);
                           });
    });
    EXPECT_TRUE(engels.isEmpty()) << aCheck << " speaks English: " << engels.join(QStringLiteral(" | ")).toStdString();
}

std::string schermNaam(const QString &aNaam, const QSize &aScherm)
{
    return aNaam.toStdString() + " at " + std::to_string(aScherm.width()) + " x " + std::to_string(aScherm.height());
}

// A title bar and borders as common window managers draw them: the lower
// border that of a resizable window, whose grip the walks' window manager
// (Openbox) draws 5 px high below it; a window of fixed size has no grip.
const QMargins kTitelbalkEnRanden(4, 30, 4, 8);
constexpr int kOnderrandVasteMaat = 4;

// The least frame the window gets: a common one, without the grip for a
// window of fixed size.
QMargins kaderVan(const QWidget &aVenster)
{
    QMargins kader = kTitelbalkEnRanden;
    if (aVenster.minimumSize() == aVenster.maximumSize())
        kader.setBottom(kOnderrandVasteMaat);
    return kader;
}

// As long as the dossier window keeps widening itself after a page is shown.
constexpr int kPaginaRustMs = 1000;

} // namespace

void expectVensterPast(QWidget &aVenster, const QSize &aScherm, const QString &aNaam,
                       const QStringList &someEngelseWoorden, bool aMetCellen)
{
    // Room kept for the title bar and the borders of a common frame.
    const QSize ruimte = aScherm.shrunkBy(kaderVan(aVenster));
    const QSize minimum = aVenster.minimumSizeHint().expandedTo(aVenster.minimumSize());
    const std::string naam = schermNaam(aNaam, aScherm);
    EXPECT_LE(minimum.width(), ruimte.width()) << naam << " asks " << minimum.width() << " px wide";
    EXPECT_LE(minimum.height(), ruimte.height()) << naam << " asks " << minimum.height() << " px high";
    // The size the window gives itself (else the one it asks), as far as the
    // screen has room.
    const QSize eigen = aVenster.testAttribute(Qt::WA_Resized) ? aVenster.size() : aVenster.sizeHint();
    aVenster.resize(eigen.boundedTo(ruimte).expandedTo(minimum.boundedTo(ruimte)));
    aVenster.show();
    QApplication::processEvents();
    // The dossier window widens itself for a wide page as far as the screen
    // has room; the test platform's screen is not the one looked at here.
    // The page's scroll range may settle only after the first round of
    // layout, as the window's own widening after the page is shown sees it:
    // widen until nothing is lacking that the room allows.
    if (aVenster.inherits("WizardViewT")) {
        for (int ronde = 0; ronde < 3; ++ronde) {
            const int breedte = BreedteVoorPaginas(aVenster, ruimte.width());
            if (breedte == aVenster.width() && ronde > 0)
                break;
            aVenster.resize(breedte, aVenster.height());
            QApplication::processEvents();
        }
    }
    expectInhoudPast(aVenster, aScherm, ruimte, aNaam, naam, someEngelseWoorden, aMetCellen);
}

QRect frameOpScherm(const QWidget &aVenster)
{
    const QRect binnen = aVenster.geometry();
    if (aVenster.windowFlags() & Qt::FramelessWindowHint)
        return binnen;
    const QRect buiten = aVenster.frameGeometry();
    const QMargins kader = kaderVan(aVenster);
    return binnen.adjusted(-std::max(binnen.left() - buiten.left(), kader.left()),
                           -std::max(binnen.top() - buiten.top(), kader.top()),
                           std::max(buiten.right() - binnen.right(), kader.right()),
                           std::max(buiten.bottom() - binnen.bottom(), kader.bottom()));
}

QString buitenScherm(const QWidget &aVenster)
{
    const QScreen *scherm = aVenster.screen() ? aVenster.screen() : QGuiApplication::primaryScreen();
    if (scherm == nullptr)
        return QStringLiteral("no screen");
    const QRect gebied = scherm->availableGeometry();
    const QRect frame = frameOpScherm(aVenster);
    if (gebied.contains(frame))
        return QString();
    return QStringLiteral("frame %1,%2 %3 × %4 on %5 × %6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(gebied.width())
        .arg(gebied.height());
}

void expectVensterOpLaptop(QWidget &aVenster, const QString &aNaam, bool aMetCellen)
{
    const QScreen *scherm = aVenster.screen() ? aVenster.screen() : QGuiApplication::primaryScreen();
    ASSERT_NE(scherm, nullptr);
    const QSize maat = scherm->geometry().size();
    ASSERT_EQ(maat, QSize(kLaptopBreedte, kLaptopHoogte))
        << aNaam.toStdString() << ": the laptop suites run on a screen of 1366 x 768 (CTest's test \"<program>/laptop\")";
    const std::string naam = schermNaam(aNaam, maat);
    // As the adviser sees it: shown, and laid out after what changed last.
    if (!aVenster.isVisible())
        aVenster.show();
    QApplication::processEvents();
    // A text set by what ran just now is laid out only in a later round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A window that widens itself for a wide page does so once the page's
    // scroll range has settled, a moment after the page is shown: judged
    // after that moment, as the adviser sees it.
    (void)QTest::qWaitFor([&] { return zijwaartsGescrold(aVenster).isEmpty(); }, kPaginaRustMs);
    const QString buiten = buitenScherm(aVenster);
    EXPECT_TRUE(buiten.isEmpty()) << naam << " opens off the screen: " << buiten.toStdString();
    const QSize nodig = aVenster.minimumSizeHint().expandedTo(aVenster.minimumSize());
    EXPECT_GE(aVenster.width(), nodig.width()) << naam << " is " << aVenster.width() << " px wide of " << nodig.width();
    EXPECT_GE(aVenster.height(), nodig.height()) << naam << " is " << aVenster.height() << " px high of " << nodig.height();
    expectInhoudPast(aVenster, maat, scherm->availableGeometry().size().shrunkBy(kaderVan(aVenster)), aNaam, naam,
                     engelseWoorden(), aMetCellen);
}

namespace {

// The windows shown while a LaptopVenstersT lives, judged once each time
// they open: after the program placed them and their own show handler ran
// (a queued look), or when hidden before that.
class GeopendeVenstersT : public QObject
{
public:
    static GeopendeVenstersT &instance()
    {
        static auto *volger = new GeopendeVenstersT;
        return *volger;
    }

    bool fAan = false;
    QStringList fGetoond;
    QStringList fBuiten;

protected:
    bool eventFilter(QObject *anObject, QEvent *anEvent) override
    {
        if (!fAan || (anEvent->type() != QEvent::Show && anEvent->type() != QEvent::Hide) || !anObject->isWidgetType())
            return false;
        auto *venster = static_cast<QWidget *>(anObject);
        if (!venster->isWindow() || venster->testAttribute(Qt::WA_DontShowOnScreen))
            return false;
        switch (venster->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Drawer:
        case Qt::Tool:
            break;
        default:
            return false;
        }
        if (anEvent->type() == QEvent::Show) {
            fWachtend.insert(venster);
            QTimer::singleShot(0, venster, [this, venster] { beoordeel(venster); });
        } else {
            beoordeel(venster);
        }
        return false;
    }

private:
    void beoordeel(QWidget *aVenster)
    {
        if (!fWachtend.remove(aVenster))
            return;
        const QRect r = aVenster->geometry();
        const QString naam = QStringLiteral("%1 (%2) %3 × %4 at %5,%6")
                                 .arg(aVenster->objectName().isEmpty() ? QString::fromLatin1(aVenster->metaObject()->className())
                                                                       : aVenster->objectName(),
                                      aVenster->windowTitle())
                                 .arg(r.width())
                                 .arg(r.height())
                                 .arg(r.x())
                                 .arg(r.y());
        fGetoond << naam;
        schrijfKlasse(*aVenster);
        const QString buiten = buitenScherm(*aVenster);
        if (!buiten.isEmpty())
            fBuiten << naam + QStringLiteral(": ") + buiten;
    }

    // The window's own class, for the check that every window class of the
    // program opens in the laptop suites (tests/scripts/TestVenstersOpLaptop.py).
    static void schrijfKlasse(const QWidget &aVenster)
    {
        const QString pad = qEnvironmentVariable("TARVO_LAPTOP_VENSTERS_LOG");
        if (pad.isEmpty())
            return;
        // Written afresh by each run of the suites.
        static const bool leeg = [&pad] { return QFile::remove(pad) || !QFile::exists(pad); }();
        (void)leeg;
        int fout = 0;
        char *naam = abi::__cxa_demangle(typeid(aVenster).name(), nullptr, nullptr, &fout);
        QFile log(pad);
        if (log.open(QIODevice::Append | QIODevice::Text))
            log.write(QByteArray(fout == 0 && naam ? naam : typeid(aVenster).name()) + '\n');
        std::free(naam);
    }

    QSet<QWidget *> fWachtend;
};

} // namespace

LaptopVenstersT::LaptopVenstersT()
{
    GeopendeVenstersT &volger = GeopendeVenstersT::instance();
    // Filters run last installed first: the program's placement is installed
    // after this one, so that the window is judged where it was placed.
    static const bool geinstalleerd = [&volger] {
        QCoreApplication::instance()->installEventFilter(&volger);
        return true;
    }();
    (void)geinstalleerd;
    BewaakVensterPlaatsing();
    volger.fGetoond.clear();
    volger.fBuiten.clear();
    volger.fAan = true;
}

LaptopVenstersT::~LaptopVenstersT()
{
    QApplication::processEvents();
    GeopendeVenstersT &volger = GeopendeVenstersT::instance();
    volger.fAan = false;
    EXPECT_TRUE(volger.fBuiten.isEmpty()) << "windows that opened off the screen: "
                                          << volger.fBuiten.join(QStringLiteral(" | ")).toStdString();
    if (qEnvironmentVariableIsSet("TARVO_LAPTOP_VENSTERS"))
        std::fprintf(stderr, "Windows opened: %s\n", qPrintable(volger.fGetoond.join(QStringLiteral(" | "))));
}

QStringList LaptopVenstersT::getoond() const
{
    QApplication::processEvents();
    return GeopendeVenstersT::instance().fGetoond;
}

QStringList LaptopVenstersT::buiten() const
{
    QApplication::processEvents();
    return GeopendeVenstersT::instance().fBuiten;
}

QStringList zijwaartsGescrold(const QWidget &aWortel)
{
    QStringList opzij;
    for (const QScrollArea *box : aWortel.findChildren<QScrollArea *>())
        if (box->widget() != nullptr && box->isVisibleTo(&aWortel) && box->horizontalScrollBar()->maximum() > 0)
            opzij << QStringLiteral("%1 lacks %2 px").arg(box->objectName()).arg(box->horizontalScrollBar()->maximum());
    return opzij;
}

const std::vector<BredePaginaT> &bredePaginas()
{
    // None today: every page the sweeps walk fits the laptop's screen, the
    // dossier window widened.
    static const std::vector<BredePaginaT> uitzonderingen = {};
    return uitzonderingen;
}

const QStringList &engelseWoorden()
{
    static const QStringList woorden = {"Lock",     "Unlock",  "View",  "view",     "Wizard",  "Template",
                                        "Break Even", "MS-Word", "Export", "Close",  "Cancel",  "Save",
                                        "Settings", "Refresh", "Finish"};
    return woorden;
}

const std::vector<EngelseUitzonderingT> &engelseUitzonderingen()
{
    static const std::vector<EngelseUitzonderingT> uitzonderingen = {
        {"TfrmHoofdkantoorKeuze", "Save",
         "the head-office choice of the settings menu names its buttons \"Save\" and \"Annuleren\""},
        {"frmMaximaalServiceResultaat", "Export", "S.11, the quick test's results, names its button \"Export\""},
        {"TLosProductDlg", "Cancel", "the main page's choice of a new loose product names its buttons \"OK\" and \"Cancel\""},
    };
    return uitzonderingen;
}

void expectVensterPastOpBeide(QWidget &aVenster, const QString &aNaam, bool aMetCellen)
{
    // The size it opened at on the laptop (once shown, as the program placed
    // it) is the one it gets back.
    QSize vorige;
    const QString map = qEnvironmentVariable("TARVO_SWEEP_SCREENSHOTS");
    for (const QSize scherm : {QSize(kLaptopBreedte, kLaptopHoogte), QSize(1600, 1000)}) {
        if (scherm == QSize(kLaptopBreedte, kLaptopHoogte)) {
            expectVensterOpLaptop(aVenster, aNaam, aMetCellen);
            vorige = aVenster.size();
        } else {
            expectVensterPast(aVenster, scherm, aNaam, engelseWoorden(), aMetCellen);
        }
        if (!map.isEmpty()) {
            QString bestand = aNaam;
            bestand.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("_"));
            EXPECT_TRUE(aVenster.grab().save(
                QStringLiteral("%1/%2-%3x%4.png").arg(map, bestand).arg(scherm.width()).arg(scherm.height())));
        }
    }
    aVenster.resize(vorige);
    QApplication::processEvents();
}

void expectVensterPastOpElkeTab(QWidget &aVenster, const QString &aNaam, bool aMetCellen,
                                const QWidget *aTabsOnder)
{
    expectVensterPastOpBeide(aVenster, aNaam, aMetCellen);
    for (QTabWidget *tabs : (aTabsOnder ? aTabsOnder : &aVenster)->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(&aVenster) || tabs->tabBar()->isHidden())
            continue;
        const int eigen = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == eigen || !tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            expectVensterPastOpBeide(aVenster, aNaam + QStringLiteral(" / ") + QString(tabs->tabText(i)).remove(u'&'),
                                     aMetCellen);
        }
        tabs->setCurrentIndex(eigen);
        QApplication::processEvents();
    }
}

} // namespace page_layout
