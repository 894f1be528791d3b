#include "QtAudioRecorder.h"

#include <gtest/gtest.h>

// The recorder writes AAC into MPEG-4 files: the media backend installed by scripts/setup.sh must
// offer that encoder, or every recording fails at its start.
TEST(RecorderBackend, OffersAacInMpeg4ForEncoding)
{
    EXPECT_TRUE(QtAudioRecorder::canEncodeAacInMpeg4());
}
