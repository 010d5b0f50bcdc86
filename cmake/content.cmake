# The programs find their content from where their executable is, so that a copied or moved checkout plays its own
# content and an installation can go under any prefix.

# Below the installation's prefix.
set(KELVRIM_INSTALL_PROGRAMS games CACHE STRING "Where the installed programs go, below the prefix")
set(KELVRIM_INSTALL_CONTENT share/games/kelvrim CACHE STRING
    "Where the installed content and baked data go, below the prefix")
file(RELATIVE_PATH KELVRIM_CONTENT_FROM_PROGRAMS /${KELVRIM_INSTALL_PROGRAMS} /${KELVRIM_INSTALL_CONTENT})

# The programs of the build folder, and of its subfolders, read this file to find the checkout's content.
file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/content-folders.yaml CONTENT [[
# Where the programs of this build folder find their content, relative to this file.
assets: ${assets_from_build}
baked: baked
]])
