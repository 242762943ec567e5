#include "pages/results/scenario/ScenarioKolomHint.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

ScenarioKolomHintT::ScenarioKolomHintT(QHeaderView &aKop, std::function<QString(const QString &)> aHintVan)
    : QObject(&aKop), fKop(&aKop), fKopVak(aKop.viewport()), fHintVan(std::move(aHintVan)), fVenster(new QLabel),
      fTimer(new QTimer(this))
{
    fVenster->setWindowFlags(Qt::ToolTip);
    fVenster->setObjectName(QStringLiteral("ScenarioKolomHint"));
    fVenster->setStyleSheet(QStringLiteral("background: #FFFFE1; color: black; border: 1px solid black; padding: 2px;"));
    fVenster->setWordWrap(true);
    fVenster->setMaximumWidth(kMaxBreedte);
    fTimer->setSingleShot(true);
    fTimer->setInterval(kDuurMs);
    connect(fTimer, &QTimer::timeout, this, [this] { fVenster->hide(); });
    aKop.setMouseTracking(true);
    aKop.viewport()->setMouseTracking(true);
    aKop.viewport()->installEventFilter(this);
}

ScenarioKolomHintT::~ScenarioKolomHintT()
{
    fTimer->stop();
    delete fVenster;
}

void ScenarioKolomHintT::beweeg(int aSectie, const QPoint &aGlobaal)
{
    if (aSectie < 0 || !fKop) {
        verberg();
        return;
    }
    if (aSectie == fSectie)
        return;
    fVenster->hide();
    fSectie = aSectie;
    const QString kop = fKop->model() ? fKop->model()->headerData(aSectie, Qt::Horizontal).toString() : QString();
    fVenster->setText(fHintVan(kop));
    fVenster->adjustSize();
    fVenster->move(aGlobaal + QPoint(2, 16));
    fVenster->show();
    fTimer->start();
}

void ScenarioKolomHintT::verberg()
{
    fTimer->stop();
    fVenster->hide();
    fSectie = -1;
}

bool ScenarioKolomHintT::eventFilter(QObject *anObject, QEvent *anEvent)
{
    if (fKopVak && anObject == fKopVak.data()) {
        if (anEvent->type() == QEvent::MouseMove && fKop) {
            const auto *muis = static_cast<QMouseEvent *>(anEvent);
            beweeg(fKop->logicalIndexAt(muis->position().toPoint()), muis->globalPosition().toPoint());
        } else if (anEvent->type() == QEvent::Leave) {
            verberg();
        }
    }
    return QObject::eventFilter(anObject, anEvent);
}
