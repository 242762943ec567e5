#pragma once

// The column explanations of the scenario table: moving the mouse over a
// column header shows the catalogue's hint text of that column in a yellow
// window at the mouse (at most 250 pixels wide) for five seconds; moving off
// the headers hides it. The same header does not show its hint twice in a
// row.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QHeaderView;
class QLabel;
class QTimer;

class ScenarioKolomHintT : public QObject
{
public:
    static constexpr int kDuurMs = 5000;
    static constexpr int kMaxBreedte = 250;

    // aHintVan gives the hint of a header's caption.
    ScenarioKolomHintT(QHeaderView &aKop, std::function<QString(const QString &)> aHintVan);
    ~ScenarioKolomHintT() override;

    // The header under a point of the header's viewport; -1: none.
    void beweeg(int aSectie, const QPoint &aGlobaal);
    void verberg();

    QLabel *venster() const { return fVenster; }
    QTimer *timer() const { return fTimer; }
    int getoondeSectie() const { return fSectie; }

protected:
    bool eventFilter(QObject *anObject, QEvent *anEvent) override;

private:
    QPointer<QHeaderView> fKop;
    // The header's viewport, whose events come here: compared as an object,
    // so that its last events, while the header is being destroyed (and is
    // no header any more), never make the header be used.
    QPointer<QObject> fKopVak;
    std::function<QString(const QString &)> fHintVan;
    QLabel *fVenster;
    QTimer *fTimer;
    int fSectie = -1;
};
