#pragma once

#include <QByteArray>

// A tiny MP3 of our own: `frames` silent MPEG-2 Layer III frames (16 kHz, 32 kbit/s, mono; 36 ms
// each), every one a valid header followed by empty side information and zero padding.
QByteArray silentMp3(int frames = 4);
