#pragma once

#include "common/Expected.h"

#include <QString>

#include <vector>

// Outline files (OPML, as outliners and mind-map tools write them) read into a tree of titles. Outlines
// come from outside, so the reading is bounded: the file is capped before it is read, it must be UTF-8,
// a DTD that declares entities refuses it (their expansion has no useful bound), nothing is ever
// fetched, and nesting deeper than an import can use is walked over without being built.
namespace OpmlOutline {

// One outline node: its title and its children in document order, no two siblings with one title.
struct Node
{
    QString title;
    std::vector<Node> children;
};
using Nodes = std::vector<Node>;

enum ErrorCode : int {
    // Not UTF-8, not well-formed, entities declared, no `body` or no outline in it.
    kBadContent = 2,
    // Over the file cap.
    kTooLarge = 3,
};

// The notices (untranslated) of the two refusals.
inline constexpr const char* kBadContentText = "文件内容出错~";
inline constexpr const char* kTooLargeText = "文件过大，无法导入~";

// The notice (untranslated) for a refusal of readFile or parseOpml.
QString noticeFor(const Error& error);

inline constexpr qint64 kMaxFileBytes = qint64(16) << 20;
// Outline levels kept: an import uses its root and seven levels below it.
inline constexpr int kKeptLevels = 8;

// The direct `outline` children of the first `body`. A node's title is its `title` attribute, else its
// `text` attribute, else "Untitled". Siblings with one title become one node, placed where the first
// of them stood, with their children merged the same way, since each title becomes one deck name.
Expected<Nodes> parseOpml(const QString& text, int keptLevels = kKeptLevels);

// The file at `path`, read as UTF-8 within `maxBytes`.
Expected<Nodes> readFile(const QString& path, qint64 maxBytes = kMaxFileBytes);

// Levels of the tree, the nodes themselves counting as one (0 for none).
int depthOf(const Nodes& nodes);

} // namespace OpmlOutline
