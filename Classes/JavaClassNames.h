#pragma once

// The Java side's classes as JNI names them; the Java host and the tests use the same names.
namespace java_names {
inline constexpr const char* kMainActivity = "org/vantrelle/app/MainActivity";
inline constexpr const char* kGameActivity = "org/vantrelle/app/GameActivity";
inline constexpr const char* kNativeBridge = "org/vantrelle/app/NativeBridge";
inline constexpr const char* kAnalyticsBridge = "org/vantrelle/app/AnalyticsBridge";
} // namespace java_names
