find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(sdl_ttf REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(ogg REQUIRED IMPORTED_TARGET ogg)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(fluidsynth REQUIRED IMPORTED_TARGET fluidsynth)

find_library(KARAOKE_SIMPLEINI simpleini REQUIRED)
add_library(simpleini INTERFACE)
target_link_libraries(simpleini INTERFACE ${KARAOKE_SIMPLEINI})
target_compile_definitions(simpleini INTERFACE SI_NO_CONVERSION)

find_file(KARAOKE_FONT Roboto-Medium.ttf
          PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF REQUIRED)
