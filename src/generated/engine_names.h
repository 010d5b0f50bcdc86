#pragma once

namespace Engine {}

/// Game code uses the engine's names without a prefix.
namespace Pevrane {
using namespace Engine;
}
