#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

// Hands the result of `future` to `handler` on the thread of `context`, through that
// thread's event loop: never inside the call that started the work, even when the
// work ended before this is called, and not at all once `context` is gone.
// QFuture::then(context, ...) calls straight through when the future has already
// finished, so a caller could hear the answer before its own call returned.
// Call it on `context`'s thread.
template <class T, class Handler>
void answerLater(const QFuture<T>& future, QObject* context, Handler handler)
{
    // A child of the context: it goes with the context, and its answer with it.
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(
        watcher, &QFutureWatcherBase::finished, watcher, [watcher, handler = std::move(handler)]() mutable {
            watcher->deleteLater();
            handler(watcher->result());
        });
    // The watcher posts even an ended future's answer as an event.
    watcher->setFuture(future);
}

// The app's one way of doing slow work off the main thread: `work` runs on `pool`
// and its result reaches `handler` as answerLater says. Without a pool, the
// application's (which the app waits for before it ends, so a write under way at
// quit is finished).
template <class Work, class Handler>
void runLater(QThreadPool* pool, Work work, QObject* context, Handler handler)
{
    answerLater(QtConcurrent::run(pool, std::move(work)), context, std::move(handler));
}

template <class Work, class Handler> void runLater(Work work, QObject* context, Handler handler)
{
    runLater(QThreadPool::globalInstance(), std::move(work), context, std::move(handler));
}
