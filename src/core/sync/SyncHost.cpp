/*
 * Builds the list of direction choices, with one option for each flag that is set.
 */
#include "SyncHost.h"

#include "common/Translate.h"

QList<SyncDirectionOption> SyncHost::directionOptions(const SyncDirectionFlags& flags)
{
    // Positions depend on the flags: with upload unset and the others set, merge is at index 1.
    QList<SyncDirectionOption> options;
    if (flags.upload)
        options.append({translated("上传本地数据"), translated("以本地数据为基准进行操作"), QStringLiteral("upload")});
    if (flags.download)
        options.append(
            {translated("下载云端数据"), translated("以云端数据为基准进行操作"), QStringLiteral("download")});
    if (flags.merge)
        options.append(
            {translated("合并两端的数据（推荐）"), translated("合并云端与本地数据"), QStringLiteral("merge")});
    return options;
}
