/*
 * Catches start-up a quarter of a second in, waiting for no element.
 */
#include "gallery/scene.h"

namespace bw::gallery {
namespace {

const Rows<Scene> StartScenes{
    {"start_loading", [](Driver& game) { game.Wait(0.25); }},
};

}  // namespace
}  // namespace bw::gallery
