// A count's word looked up with its count, and a text with %n that a helper passes on.
QString totals(int n) { return tn(this, "复习卡", n); }
QString learners(const QString& figure) { return counted(this, figure, "%n人已学"); }
