#include "SilentMp3.h"

#include <algorithm>
#include <iterator>

QByteArray silentMp3(int frames)
{
    // 72 * 32000 / 16000 = 144 bytes per frame without padding.
    constexpr int kFrameBytes = 144;
    // Sync, MPEG-2, Layer III, no CRC; 32 kbit/s, 16 kHz, no padding; mono.
    static const char header[] = {char(0xFF), char(0xF3), char(0x48), char(0xC0)};
    QByteArray out;
    out.reserve(frames * kFrameBytes);
    for (int i = 0; i < frames; ++i) {
        QByteArray frame(kFrameBytes, '\0');
        std::copy(std::begin(header), std::end(header), frame.begin());
        out += frame;
    }
    return out;
}
