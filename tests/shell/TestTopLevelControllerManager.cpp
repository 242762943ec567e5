#include "shell/startup/TopLevelControllerManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

struct RegistryFixture : ::testing::Test
{
    int terminations = 0;
    TopLevelControllerManagerT registry{[this] { ++terminations; }};
};

} // namespace

TEST_F(RegistryFixture, ClosingTheLastWindowEndsTheProgram)
{
    auto *browse = new QObject;
    auto *dossier = new QObject;
    QPointer<QObject> browseWatch(browse), dossierWatch(dossier);
    registry.registerController(browse);
    registry.registerController(dossier);
    EXPECT_EQ(registry.getControllers(), 2);

    registry.unregisterController(browse);
    EXPECT_TRUE(browseWatch.isNull()); // disposed of at once
    EXPECT_EQ(terminations, 0);

    registry.unregisterController(dossier);
    EXPECT_TRUE(dossierWatch.isNull());
    EXPECT_EQ(terminations, 1);
}

TEST_F(RegistryFixture, UnregisteringAnUnknownObjectStillTestsForEmptiness)
{
    QObject stranger;
    registry.unregisterController(&stranger); // not disposed of: it lives on the stack
    EXPECT_EQ(terminations, 1);
}

TEST_F(RegistryFixture, RemainingItemsAreFreedAtTheEndFormsReleasedLater)
{
    auto *controller = new QObject;
    auto *form = new QWidget;
    QPointer<QObject> controllerWatch(controller);
    QPointer<QWidget> formWatch(form);
    registry.registerController(controller);
    registry.registerController(form);
    registry.clear();
    EXPECT_TRUE(controllerWatch.isNull());
    EXPECT_FALSE(formWatch.isNull()); // released after its pending events
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(formWatch.isNull());
    EXPECT_EQ(terminations, 0);
}

TEST_F(RegistryFixture, RegisteringTwiceListsTwiceAndIsFreedOnce)
{
    auto *controller = new QObject;
    registry.registerController(controller);
    registry.registerController(controller);
    EXPECT_EQ(registry.getControllers(), 2);
    registry.clear(); // a double delete would crash here
    EXPECT_EQ(registry.getControllers(), 0);
}
