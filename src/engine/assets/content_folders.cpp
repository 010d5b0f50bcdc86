#include "engine/assets/content_folders.h"

namespace Engine {

ContentFolders ContentFolders::OfThisBuild() {
    return {{CONTENT_FOLDER}, BAKED_FOLDER};
}

}  // namespace Engine
