// Ties the idle event to the event dispatcher, so it runs in nested loops (message boxes) too.
#include "ApplicationEvents.h"

#include <QAbstractEventDispatcher>
#include <QThread>

TApplicationEvents::TApplicationEvents(QObject* Parent) : QObject(Parent) {
    if (auto* Dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread())) {
        connect(Dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            bool Done = true;
            emit Idle(Done);
        });
    }
}
