// A text looked up under a meaning the English table lacks, and two under meanings it holds.
QString progress() { return translated("删除", "progress of a deck being deleted"); }
QString button() { return t(this, "删除", "button"); }
QString count(int n) { return tn(this, "%n张", n, "a count on its own") + t(this, "删除"); }
