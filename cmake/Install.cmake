# `cmake --install` lays out a folder that can be moved anywhere:
#
#   bin/        the programs and the skin file
#   lib/        ONNX Runtime
#   models/     the starter models, which the local services serve
#   licenses/   of what is bundled

set_target_properties(quarnel brisvane PROPERTIES INSTALL_RPATH $ORIGIN/../lib)
install(TARGETS Sonaro quarnel brisvane sonaro-services DESTINATION bin)
install(PROGRAMS tools/services/sonaro-local DESTINATION bin)
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/zelkskin.dll DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/models DESTINATION .)

file(REAL_PATH ${ONNXRUNTIME_LIBRARY} onnxruntime_file)
install(FILES ${onnxruntime_file} DESTINATION lib RENAME libonnxruntime.so.1)

cmake_path(GET ONNXRUNTIME_LIBRARY PARENT_PATH onnxruntime_lib_dir)
find_file(ONNXRUNTIME_LICENSE NAMES LICENSE copyright REQUIRED NO_DEFAULT_PATH
    PATHS ${onnxruntime_lib_dir}/.. /usr/share/doc/libonnxruntime-dev)
install(FILES ${ONNXRUNTIME_LICENSE} DESTINATION licenses RENAME ONNX-Runtime.txt)
install(FILES ${SONARO_DEPS_DIR}/lucide/LICENSE DESTINATION licenses RENAME Lucide.txt)
install(FILES ${SONARO_DEPS_DIR}/poppins/LICENSE_FONT DESTINATION licenses RENAME Poppins.txt)
install(FILES /usr/share/doc/fonts-lato/copyright DESTINATION licenses RENAME Lato.txt)
install(FILES /usr/share/doc/fonts-open-sans/copyright DESTINATION licenses RENAME Open-Sans.txt)
# The notice of Open Sans only refers to this text.
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION licenses RENAME Apache-2.0.txt)
