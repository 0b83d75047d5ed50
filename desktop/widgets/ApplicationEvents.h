// The idle event: raised each time the event loop is about to wait for the next event.
#pragma once

#include <QObject>

class TApplicationEvents : public QObject {
    Q_OBJECT

public:
    explicit TApplicationEvents(QObject* Parent = nullptr);

signals:
    // Done starts true; the loop waits for the next event whatever a handler leaves in it.
    void Idle(bool& Done);
};
