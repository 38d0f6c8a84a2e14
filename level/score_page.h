#pragma once

#include "level/level_scene.h"
#include "level/scoring.h"
#include "play/count_up.h"

namespace gullywump {

/// The overlay at the end of a job. It settles the high score at once, then counts up the bonuses
/// and the total, one after the other, and only then shows the high score and offers the ways on.
class ScorePage : public Group {
public:
    ScorePage(LevelScene& level, ScoreSummary summary);

private:
    struct Field {
        Text& text;
        CountUp value;
    };

    Text& addRow(const char* label, int value, float y, float size);
    void updateFields();
    void finish();
    void celebrateHighScore();
    void offerPost(const Post& post, Vec2 promptAt, Vec2 buttonAt);

    LevelScene& level_;
    App& app_;
    ScoreSummary summary_;
    std::vector<Field> fields_;
    std::optional<std::int64_t> best_;  ///< Before this job.
    std::size_t counted_ = 0;
    Ticket counting_;
};

}  // namespace gullywump
