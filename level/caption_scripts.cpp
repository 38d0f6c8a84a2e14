#include "level/caption_scripts.h"

#include "play/floating_text.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

// Beside the hero there is room for about sixteen letters.
constexpr Vec2 toTheRight{125, 0};
constexpr Vec2 toTheLeft{-125, 0};
constexpr Vec2 above{0, -100};
constexpr Vec2 below{0, 100};

}  // namespace

const std::map<std::string, std::vector<Caption>>& captionScripts() {
    static const std::map<std::string, std::vector<Caption>> scripts{
        {"scn_level1_5script", {}},
        {"scn_level1_1script",
         {
             {2, toTheRight, "Howdy there!|The name's|Blorbert.| |I'm a jellyfish!"},
             {100, toTheLeft, "Hold a finger|on the screen|and off I swim."},
             {200, toTheRight, "Wherever that|finger goes,|I tag along!"},
             {400, toTheLeft, "I gather coral|seeds with my|tentacles."},
             {450, toTheRight, "Just brush one|over a seed,|and it sticks|like molasses."},
             {600, toTheLeft, "Tap my head|and I let go."},
             {650, toTheRight, "Careful, now!|Bump my noggin|by mistake and|I drop it too."},
             {700, toTheLeft, "Land a seed on|a coral head, and|new coral grows!", 5500ms},
             {800, toTheRight, "Growin' coral...| | |That's my job!"},
             {1200, toTheLeft, "Grow enough|coral and the|job is done."},
             {1300, toTheRight, "That bar at the|bottom shows|how much coral|we still need."},
             {1500, toTheLeft, "Let's get to it!"},
         }},
        {"scn_level1_2script",
         {
             {2, toTheRight, "I can tote more|than just seeds."},
             {100, toTheLeft, "Tap my head|to let 'er go."},
         }},
        {"scn_level1_4script",
         {
             {2, toTheLeft, "Starfish are|on our crew."},
             {100, toTheRight, "They gobble|up urchins..."},
             {200, toTheLeft, "...and out pop|coral seeds!"},
             {400, toTheLeft, "I may have to|carry one to|its supper."},
             {450, toTheRight, "Five arms and|not one clue."},
         }},
        {"scn_level1_8script",
         {
             {2, toTheRight, "Whoa, there!|Urchins ahead!"},
             {100, toTheLeft, "Those spines|snip tentacles."},
             {200, toTheLeft, "My noggin's|tough, though."},
             {400, toTheLeft, "Crabs, barnacles|and clams will|snip 'em too."},
             {450, toTheRight, "No tentacles,|and I'm just a|floatin' hat."},
             {500, toTheLeft, "If so, pause|and restart."},
         }},
        {"scn_level1_Testscript",
         {
             {2, toTheRight, "Welcome to the|Practice Pool!"},
             {100, toTheLeft, "All the plankton|you can eat!"},
             {200, above, "Touch up here|and up I go."},
             {250, toTheRight, "Touch over|here and I|scoot right."},
             {300, toTheLeft, "Touch here|to mosey left."},
             {350, below, "Touch down here|and down I dive."},
             {450, toTheRight, "Once I've had|some plankton..."},
             {600, toTheLeft, "...drag from|my head to aim,|and let go to|fire a bubble!"},
         }},
        {"scn_level3_1script",
         {
             {2, toTheLeft, "Plankton gives|me awful gas."},
             {75, toTheRight, "Catch some|with my|tentacles..."},
             {150, toTheLeft, "...and I can|fire bubbles|at them crabs!"},
             {225, toTheRight, "After I eat,|touch my head,|drag out to aim,|then let go|to fire!",
              7000ms},
             {300, toTheLeft,
              "Want to train?|Take a dip in the|Practice Pool,|over on the|Options screen."},
             {400, toTheLeft, "Touch!|Drag!|Let go!", 4000ms, 30},
         }},
        {"scn_level8_1script",
         {
             {2, toTheLeft, "Welcome to|Atlantis!", 4000ms, 35},
             {75, toTheRight, "There's a secret|to growing|coral here..."},
         }},
    };
    return scripts;
}

TimedScript newScript(const std::string& scriptModule, PlayScene& scene) {
    TimedScript script;
    for (const Caption& caption : captionScripts().at(scriptModule)) {
        script.set(caption.frame, scene, [&scene, &caption] {
            newMultiLineText(*scene.gameScreen, {.at = scene.hero->position() + caption.offset,
                                                 .text = caption.text,
                                                 .fontsize = caption.fontsize,
                                                 .delay = caption.delay});
        });
    }
    return script;
}

}  // namespace gullywump
