#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <QtTest/QTest>

#include <memory>

// A shown, active window that owns the controls of one test, with a spare
// edit to move the focus to.
class AdapterWindowT
{
public:
    AdapterWindowT()
    {
        window.resize(600, 400);
        other = new QLineEdit(&window);
        other->setObjectName(QStringLiteral("other"));
        other->setGeometry(500, 350, 80, 20);
    }

    template <class W>
    W *add(const QString &aName, int aLeft = 10, int aTop = 10, int aWidth = 120, int aHeight = 22)
    {
        auto *widget = new W(&window);
        widget->setObjectName(aName);
        widget->setGeometry(aLeft, aTop, aWidth, aHeight);
        return widget;
    }

    bool showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    void leaveTo() { other->setFocus(Qt::TabFocusReason); }

    QWidget window;
    QLineEdit *other;
};

// Counts the events an adapter reports.
struct EventCountsT
{
    int changes = 0;
    int exits = 0;
    int enters = 0;

    template <class A>
    void watch(A &anAdapter)
    {
        anAdapter.OnChange = [this](ControlAdapterT *) { ++changes; };
        anAdapter.OnExit = [this](ControlAdapterT *) { ++exits; };
        anAdapter.OnEnter = [this](ControlAdapterT *) { ++enters; };
    }
};
