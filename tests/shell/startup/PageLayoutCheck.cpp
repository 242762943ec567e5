#include "tests/shell/startup/PageLayoutCheck.h"

#include "ui/controls/StatusPaneel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>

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

} // namespace page_layout
