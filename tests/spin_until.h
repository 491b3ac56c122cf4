#pragma once
// Runs the Qt event loop until a condition holds, for tests that wait on
// real sockets and timers.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace ravi::test {

// Runs the event loop until done() holds or ms have passed; false on time out.
template <class P> bool spin_until(P done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace ravi::test
