# The fuzz targets built without libFuzzer into the test build (tests/CMakeLists.txt includes this file):
# each target's source with the plain driver ReplayMain.cpp, linked with the product's libraries, and one
# ctest test per target (label fuzz_replay) that gives it every input of its seed corpus once, the inputs
# that fuzzing runs found faults with among them, under the sanitizers of the test build. Fuzzing itself
# (fuzz/build.sh's clang build, fuzz/run.sh's fixed-count and timed runs) carries the label libfuzzer
# (tests/CMakeLists.txt), which the test command leaves out.
set(QOR_FUZZ_DIR "${CMAKE_CURRENT_LIST_DIR}")

# qor_fuzz_replay(<target without _fuzz> LIBS ...)
function(qor_fuzz_replay target)
    cmake_parse_arguments(R "" "" "LIBS" ${ARGN})
    set(name ${target}_replay)
    add_executable(${name} "${QOR_FUZZ_DIR}/${target}_fuzz.cpp" "${QOR_FUZZ_DIR}/ReplayMain.cpp")
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${R_LIBS})
    # The targets hold no Qt classes of their own.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    qor_test_settings(${name})
    # The driver declares the target's optional entry points weak, which the target defines.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    add_test(NAME fuzz_replay.${target} COMMAND ${name} "${QOR_FUZZ_DIR}/corpus/${target}")
    set_tests_properties(fuzz_replay.${target} PROPERTIES LABELS fuzz_replay ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

foreach(target archive item_data vehicle_file model_file app_state norm_params picture_size)
    qor_fuzz_replay(${target} LIBS qor_model)
endforeach()
foreach(target mime_message maildir vcard language_module)
    qor_fuzz_replay(${target} LIBS qor_platform)
endforeach()
qor_fuzz_replay(exchange_file LIBS qor_reports)
qor_fuzz_replay(settings_record LIBS qor_view3d)
# The whole way of a vehicle file: the document, the three painters and the English language module of
# the program folder.
qor_fuzz_replay(document_paint LIBS qor_loadsecuring)
target_compile_definitions(document_paint_replay PRIVATE QOR_FUZZ_MODULE_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
add_dependencies(document_paint_replay resource_en)
