#pragma once

#include "JavaHost.h"

#include <jni.h>

// Calls static Java methods through a real virtual machine. A class or method that cannot be
// found is skipped: the pending Java exception is cleared and call() answers false.
class JniJavaHost : public JavaHost {
  public:
    explicit JniJavaHost(JavaVM* vm) : vm_(vm) {}

    bool call(const std::string& className, const std::string& method, const std::string& signature,
              const std::vector<std::string>& args) override;

  private:
    JavaVM* vm_;
};
