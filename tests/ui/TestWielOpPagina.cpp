// The mouse wheel over a scrolling page: a choice list, a spin box or a date
// field the adviser has not clicked into passes the wheel to the page and
// keeps its value; the field with the focus turns its value as before.

#include "ui/controls/WielOpPagina.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A page taller than its scroll box, with the fields at its top.
struct PaginaT
{
    PaginaT()
    {
        LaatWielDePaginaScrollen();
        auto *kolom = new QVBoxLayout(&venster);
        kolom->addWidget(&box);
        auto *inhoud = new QWidget;
        auto *rijen = new QVBoxLayout(inhoud);
        keuze = new QComboBox(inhoud);
        keuze->addItems({QStringLiteral("Annuïteitenhypotheek"),
                         QStringLiteral("Bankspaarhypotheek"),
                         QStringLiteral("Lineaire hypotheek")});
        getal = new QSpinBox(inhoud);
        getal->setRange(0, 100);
        getal->setValue(30);
        datum = new QDateEdit(QDate(2026, 6, 1), inhoud);
        tekst = new QLineEdit(inhoud);
        for (QWidget *w : {static_cast<QWidget *>(keuze), static_cast<QWidget *>(getal),
                           static_cast<QWidget *>(datum), static_cast<QWidget *>(tekst)})
            rijen->addWidget(w);
        rijen->addSpacing(2000);
        box.setWidget(inhoud);
        box.setWidgetResizable(true);
        venster.resize(300, 200);
        venster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&venster));
        venster.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&venster));
    }

    // One notch of the wheel down over the field's middle.
    void wiel(QWidget &aVeld)
    {
        const QPointF midden = QRectF(aVeld.rect()).center();
        QWheelEvent wiel(midden, aVeld.mapToGlobal(midden), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&aVeld, &wiel);
    }
    int schuif() const { return box.verticalScrollBar()->value(); }

    QWidget venster;
    QScrollArea box;
    QComboBox *keuze = nullptr;
    QSpinBox *getal = nullptr;
    QDateEdit *datum = nullptr;
    QLineEdit *tekst = nullptr;
};

} // namespace

TEST(WielOpPagina, AFieldWithoutTheFocusScrollsThePageAndKeepsItsValue)
{
    PaginaT p;
    p.tekst->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), p.tekst);
    const struct
    {
        const char *naam;
        QWidget *veld;
        std::function<QString()> waarde;
    } velden[] = {
        {"keuzelijst", p.keuze, [&p] { return p.keuze->currentText(); }},
        {"getal", p.getal, [&p] { return p.getal->text(); }},
        {"datum", p.datum, [&p] { return p.datum->text(); }},
    };
    for (const auto &veld : velden) {
        SCOPED_TRACE(veld.naam);
        p.box.verticalScrollBar()->setValue(0);
        const QString vooraf = veld.waarde();
        p.wiel(*veld.veld);
        EXPECT_EQ(veld.waarde(), vooraf);
        EXPECT_GT(p.schuif(), 0) << "the page did not scroll";
        EXPECT_EQ(QApplication::focusWidget(), p.tekst) << "the wheel took the focus";
        // Qt would give a field of wheel focus the focus before the wheel.
        EXPECT_EQ(veld.veld->focusPolicy(), Qt::StrongFocus);
    }
}

TEST(WielOpPagina, TheFieldWithTheFocusTurnsItsValueAndThePageStays)
{
    PaginaT p;
    p.keuze->setFocus();
    ASSERT_TRUE(p.keuze->hasFocus());
    p.wiel(*p.keuze);
    EXPECT_EQ(p.keuze->currentIndex(), 1);
    EXPECT_EQ(p.schuif(), 0);

    // A spin box has the focus in its text.
    p.getal->setFocus();
    ASSERT_TRUE(p.getal->hasFocus());
    p.wiel(*p.getal);
    EXPECT_EQ(p.getal->value(), 29);
    EXPECT_EQ(p.schuif(), 0);
}
