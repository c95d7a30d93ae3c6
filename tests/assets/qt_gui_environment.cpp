// Painting text needs the application object of Qt's GUI module: every art test program links
// this file, which makes one offscreen application for the whole run.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtGuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QGuiApplication::instance() == nullptr)
            app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "kelmot_art_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] const auto* const kQtGuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtGuiEnvironment);

} // namespace
