#pragma once

#include "common/Expected.h"

#include <QStringList>

#include <functional>

class QWidget;

// Offers files to the user for sharing. The desktop has no system share sheet: a picture goes on the
// clipboard and a save dialog ("保存图片") lets the user keep a copy where they choose.
class ShareFiles
{
public:
    using Handler = std::function<Expected<void>(const QStringList& paths, QWidget* parent)>;

    static Expected<void> share(const QStringList& paths, QWidget* parent);

    // Replaces the desktop's sharing for as long as the guard lives (tests record the paths).
    class ScopedHandler
    {
    public:
        explicit ScopedHandler(Handler handler);
        ~ScopedHandler();
        ScopedHandler(const ScopedHandler&) = delete;
        ScopedHandler& operator=(const ScopedHandler&) = delete;

    private:
        Handler m_previous;
    };
};
