#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The directions the service offers when it asks for one (all three flags of its 1501 reply).
struct SyncDirectionFlags
{
    bool upload = false;
    bool download = false;
    bool merge = false;
};

struct SyncDirectionOption
{
    QString title;
    QString subtitle;
    QString direction; // "upload", "download", "merge"
};

// The screen around a sync: it asks the user for a direction and answers with the index of the option
// picked among `options`, or nullopt when the choice was dismissed.
class SyncHost
{
public:
    virtual ~SyncHost() = default;
    virtual void chooseDirection(const QString& info, const SyncDirectionFlags& flags,
                                 const QList<SyncDirectionOption>& options,
                                 std::function<void(std::optional<int>)> answer) = 0;

    // The options of a direction choice, in the order upload, download, merge, translated.
    static QList<SyncDirectionOption> directionOptions(const SyncDirectionFlags& flags);
};
