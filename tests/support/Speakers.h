#pragma once

#include <string>
#include <vector>

namespace test {

/// Lets a test hear the real mix. While it lives, sounds play; time passes for them only in `listen`.
class Speakers {
public:
    static constexpr int kFramesPerSecond = 44100;

    struct Recording {
        std::vector<float> left;
        std::vector<float> right;

        /// The root mean square of both sides.
        float loudness() const;
    };

    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    Recording listen(float seconds);
};

/// The root mean square.
float loudnessOf(const std::vector<float>& samples);

struct Tone {
    float seconds = 1;
    float hertz = 440;
    int channels = 1;
};

/// Writes a sine wave of amplitude 0.25 to a path that ends in ".ogg" or ".mp3", making its folder if need be.
void writeTone(const std::string& path, Tone tone = {});

} // namespace test
