# Precompiled headers: the Qt, standard library and test framework headers most of our sources include.
# Applied from the top level once every target exists, so that a new library or test folder needs no edit here.

set(CORVALE_PCH_STD <algorithm> <atomic> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional> <utility>
    <vector>)
set(CORVALE_PCH_CORE ${CORVALE_PCH_STD}
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QJsonValue> <QList> <QMap> <QObject> <QPointer> <QString> <QStringList> <QTimer> <QUrl> <QVariant>
    <QVariantMap>)
# Widgets only for the targets that link them: the core library must keep failing to build on a widget include.
set(CORVALE_PCH_UI ${CORVALE_PCH_CORE} <QWidget> <QPainter> <QPainterPath> <QMouseEvent> <QApplication>)
set(CORVALE_PCH_TEST ${CORVALE_PCH_UI} <gtest/gtest.h> <gmock/gmock.h> <httplib.h> <thread>)
set(CORVALE_PCH_DEVSERVER ${CORVALE_PCH_CORE} <httplib.h> <thread> <QSettings>)

function(corvale_precompile_headers)
  if(NOT CORVALE_PCH)
    return()
  endif()
  target_precompile_headers(corvale_platform PRIVATE ${CORVALE_PCH_CORE})
  target_precompile_headers(corvale_core PRIVATE ${CORVALE_PCH_CORE})
  target_precompile_headers(corvale_platform_ui PRIVATE ${CORVALE_PCH_UI})
  target_precompile_headers(corvale_ui PRIVATE ${CORVALE_PCH_UI})
  target_precompile_headers(corvale-devserver PRIVATE ${CORVALE_PCH_DEVSERVER})
  # One header for every test executable: they share their flags with the support library, so its header is
  # built once and reused.
  target_precompile_headers(corvale_test_support PRIVATE ${CORVALE_PCH_TEST})
  get_property(test_targets DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS test_targets)
    get_target_property(type ${target} TYPE)
    # Test executables only: helper programs built beside them (the screen grabber) link no widgets.
    if(type STREQUAL "EXECUTABLE" AND target MATCHES "_tests$")
      target_precompile_headers(${target} REUSE_FROM corvale_test_support)
    endif()
  endforeach()
endfunction()
